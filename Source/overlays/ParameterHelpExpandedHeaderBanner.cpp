/*
 * Draws a fixed caption with the parameter name below it, lit in dot-matrix cells on a dark
 * ground. The setters only store state and ask for a repaint, and paint works out the whole layout
 * again from the present size. The name's place comes from getNameArea, and getNameDotSize derives
 * the dot size from that same area, so the two stay in step when the banner is resized.
 */
#include "overlays/ParameterHelpExpandedHeaderBanner.h"

#include "style/A6LookAndFeel.h"
#include "style/A6Palette.h"

namespace
{
constexpr int widestNameCharacters = 22;
} // namespace

ParameterHelpExpandedHeaderBanner::~ParameterHelpExpandedHeaderBanner() = default;

void ParameterHelpExpandedHeaderBanner::setParameterName (const juce::String& name)
{
    // The banner never stands empty: with no name it shows the help page's default.
    auto shown = name.trim();
    if (shown.isEmpty())
        shown = "TEMPO";
    // Compared after trimming and defaulting, so an empty name causes no repaint while "TEMPO" is
    // already shown.
    if (shown == parameterName)
        return;
    parameterName = shown;
    repaint();
}

void ParameterHelpExpandedHeaderBanner::setUseWhiteName (bool shouldUseWhite)
{
    if (shouldUseWhite == useWhiteName)
        return;
    useWhiteName = shouldUseWhite;
    repaint();
}

juce::Rectangle<int> ParameterHelpExpandedHeaderBanner::getNameArea() const
{
    // A banner of 400 by 80 gives a content height of 60: 22 for the caption, 8 for the gap and a
    // name area of 364 by 30 at y 40. When height is short the name shrinks first, then the gap,
    // then the caption; the clamps keep each size from going negative.
    const auto contentWidth = juce::jmax (0, getWidth() - 36);
    const auto contentHeight = juce::jmax (0, getHeight() - 20);
    const auto captionHeight = juce::jmin (contentHeight, 22);
    const auto gap = juce::jmin (contentHeight - captionHeight, 8);
    return { 18, 10 + captionHeight + gap, contentWidth, contentHeight - captionHeight - gap };
}

float ParameterHelpExpandedHeaderBanner::getNameDotSize() const
{
    const auto area = getNameArea();
    const auto advanceOfW = A6LcdLargeFont::glyphFor (A6LcdLargeFont::normalized, 'W').advance;
    // The tighter of height and width decides. The text itself plays no part, so a short name is
    // not drawn larger than a long one.
    return juce::jmin ((float) area.getHeight() / (float) A6LcdLargeFont::cellRows,
                       (float) area.getWidth() / (float) (widestNameCharacters * advanceOfW));
}

void ParameterHelpExpandedHeaderBanner::paint (juce::Graphics& g)
{
    const auto rw = (float) juce::jmax (0, getWidth() - 1);
    const auto rh = (float) juce::jmax (0, getHeight() - 1);

    // Rounded at the top only: the help text continues below the banner.
    g.setColour (juce::Colour (0xff050607));
    g.fillRoundedRectangle (0.5f, 0.5f, rw, rh, 6.0f);
    // Squares off the lower corners: it starts below the 6 pixel corner radius and ends at the
    // same bottom edge as the rounded shape.
    g.fillRect (0.5f, 6.5f, rw, juce::jmax (0.0f, rh - 6.0f));

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x1f));
    g.drawLine (6.5f, 0.5f, rw - 5.5f, 0.5f, 1.0f);
    g.drawLine (0.5f, 6.5f, 0.5f, rh + 0.5f, 1.0f);
    g.drawLine (rw + 0.5f, 6.5f, rw + 0.5f, rh + 0.5f, 1.0f);

    const auto nameArea = getNameArea();
    // Must match the caption height in getNameArea, or the caption and the name drift apart.
    const auto captionHeight = juce::jmin (juce::jmax (0, getHeight() - 20), 22);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xd6));
    g.setFont (juce::Font (15.0f, juce::Font::bold));
    g.drawFittedText ("PARAMETER NAME:", 18, 10, juce::jmax (0, nameArea.getWidth() - 104), captionHeight,
                      juce::Justification::centredLeft, 1, 0.78f);

    const auto lit = useWhiteName ? juce::Colours::white : A6Palette::of (*this).a6LcdActiveBackground;
    A6LcdBitmapText::DrawOptions options;
    options.justification = juce::Justification::centredLeft;
    options.litColour = lit;
    options.unlitColour = lit.withAlpha ((juce::uint8) (useWhiteName ? 0x0f : 0x0b));
    options.variant = A6LcdLargeFont::normalized;
    options.drawUnlitCells = true;
    options.minimumUnit = 2.2f;
    options.unlitMinimumUnit = 2.0f;
    options.verticalOffset = 0.0f;
    options.textScale = 1.0f;
    options.fixedUnit = getNameDotSize();
    A6LcdBitmapText::drawTextLine (g, parameterName.toUpperCase(), nameArea, options);
}
