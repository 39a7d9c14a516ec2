#include "overlays/ConstructionOverlayPanel.h"

#include "style/A6Palette.h"

#include <algorithm>

ConstructionOverlayPanel::ConstructionOverlayPanel (const juce::String& title, const juce::String& text)
    : accentColour (A6Palette().a6PanelBlue)
{
    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (juce::Font (22.0f, juce::Font::bold));
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (titleLabel);

    messageLabel.setText (text, juce::dontSendNotification);
    messageLabel.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
    messageLabel.setFont (juce::Font (22.0f, juce::Font::bold));
    messageLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (messageLabel);

    closeButton.setColour (juce::TextButton::buttonColourId, accentColour);
    closeButton.setColour (juce::TextButton::buttonOnColourId, accentColour.brighter (0.18f));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    closeButton.onClick = [this]
    {
        if (onClose)
            onClose();
    };
    addAndMakeVisible (closeButton);
}

void ConstructionOverlayPanel::setAccentColour (juce::Colour colour)
{
    if (colour == accentColour)
        return;
    accentColour = colour;
    closeButton.setColour (juce::TextButton::buttonColourId, colour);
    closeButton.setColour (juce::TextButton::buttonOnColourId, colour.brighter (0.18f));
    repaint();
}

void ConstructionOverlayPanel::paint (juce::Graphics& g)
{
    const auto w = std::max (0.0f, (float) getWidth() - 2.0f);
    const auto h = std::max (0.0f, (float) getHeight() - 2.0f);
    const juce::Rectangle<float> body (1.0f, 1.0f, w, h);
    g.setColour (juce::Colour (0xf5d7d9d2));
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (accentColour);
    g.drawRoundedRectangle (body, 6.0f, 2.0f);
    g.fillRoundedRectangle (1.0f, 1.0f, w, std::max (0.0f, std::min ((float) getHeight(), 50.0f) - 2.0f), 6.0f);
}

void ConstructionOverlayPanel::resized()
{
    const auto b = std::max (0, getWidth() - 88);
    const auto hh = getHeight() == 0 ? 0 : std::min (getHeight(), 50);
    const auto titleWidth = std::min (b, 240);
    titleLabel.setBounds (44, 0, titleWidth, hh);
    const auto r = std::min (b - titleWidth, 86);
    closeButton.setBounds (44 + b - r - (86 - r) / 2, (hh - 32) / 2, 86, 32);
    messageLabel.setBounds (18, hh + 12, std::max (0, getWidth() - 36), std::max (0, getHeight() - hh - 24));
}
