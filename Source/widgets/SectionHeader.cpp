/*
 * Draws a rounded banner with one line of bold white text and passes mouse releases on to a
 * callback. Painting takes its geometry from two static functions of width and height, which clamp
 * sizes at zero.
 */
#include "widgets/SectionHeader.h"

SectionHeader::~SectionHeader() = default;

void SectionHeader::mouseUp (const juce::MouseEvent&)
{
    if (onClick)
        onClick();
}

juce::Rectangle<float> SectionHeader::getBannerArea (int width, int height)
{
    // The one pixel margin leaves room for the 1.5 pixel outline, whose stroke reaches 0.75 pixels
    // outside this rectangle.
    return {1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2)};
}

juce::Rectangle<int> SectionHeader::getTitleArea (int width, int height)
{
    return {10, 0, juce::jmax (0, width - 20), juce::jmax (0, height)};
}

void SectionHeader::paint (juce::Graphics& g)
{
    const auto banner = getBannerArea (getWidth(), getHeight());
    g.setColour (bannerColour);
    g.fillRoundedRectangle (banner, 4.0f);

    if (drawOutline)
    {
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xd6));
        g.drawRoundedRectangle (banner, 4.0f, 1.5f);
    }

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (16.0f, juce::Font::bold));
    g.drawFittedText (title, getTitleArea (getWidth(), getHeight()), juce::Justification::centredLeft, 1);
}
