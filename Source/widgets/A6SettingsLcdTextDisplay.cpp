#include "widgets/A6SettingsLcdTextDisplay.h"

#include <cmath>

namespace
{
using LineStyle = A6SettingsLcdTextDisplay::ParameterDetailsLineStyle;
using ExpandedLine = A6SettingsLcdTextDisplay::ExpandedDetailsLine;

constexpr float disabledTextAlpha = 0.45f;
constexpr juce::uint8 valueUnlitAlpha = 0x09;
constexpr float fittedTextMinimumScale = 0.82f;
constexpr int leftAndVerticallyCentred = juce::Justification::centredLeft;

// Line heights and fonts of the details layout (normal) and the help layout
// (compact), in design pixels before the fit-to-height scale.
struct LineSize
{
    float lineHeight;
    float fontHeight;
};

LineSize detailsLineSize (LineStyle style, bool emphasised, bool compact)
{
    switch (style)
    {
        case LineStyle::heading:
            return compact ? LineSize{14.0f, 11.8f} : LineSize{15.0f, 12.5f};
        case LineStyle::value:
            return compact ? LineSize{35.0f, 0.0f} : LineSize{36.0f, 0.0f};
        case LineStyle::rawValue:
            return compact ? LineSize{16.0f, 14.8f} : LineSize{18.0f, 16.0f};
        case LineStyle::body:
            break;
    }
    if (emphasised)
        return compact ? LineSize{14.5f, 12.0f} : LineSize{18.0f, 15.0f};
    return compact ? LineSize{12.0f, 10.4f} : LineSize{14.0f, 12.4f};
}

float detailsSpaceAbove (const A6SettingsLcdTextDisplay::StyledParameterDetailsLine& line, LineStyle previous,
                         bool compact)
{
    auto pick = [compact] (float normal, float compactSpace) { return compact ? compactSpace : normal; };
    if (line.continuation)
        return 1.0f;
    if (line.style == LineStyle::body && line.emphasised)
    {
        if (previous == LineStyle::body)
            return pick (6.0f, 4.0f);
        if (previous == LineStyle::rawValue)
            return pick (13.0f, 9.0f);
        return 1.0f;
    }
    if (line.style == LineStyle::heading && previous == LineStyle::value)
        return pick (8.0f, 7.0f);
    if (line.style == LineStyle::body && previous == LineStyle::rawValue)
        return pick (12.0f, 8.0f);
    if (line.style == LineStyle::body && previous == LineStyle::body)
        return pick (4.0f, 3.0f);
    return 1.0f;
}

LineSize expandedLineSize (int kind)
{
    if (kind == ExpandedLine::headingLine)
        return {22.0f, 15.5f};
    if (kind == ExpandedLine::textLine)
        return {18.5f, 14.5f};
    return {14.0f, 0.0f};
}

constexpr float expandedTextFontHeight = 14.5f;

juce::Font settingsLcdBoldFont (float height) { return juce::Font (height, juce::Font::bold); }
} // namespace

A6SettingsLcdTextDisplay::A6SettingsLcdTextDisplay()
{
    setTextStyle (13.0f, juce::Justification::centredLeft, 2);
}

A6SettingsLcdTextDisplay::~A6SettingsLcdTextDisplay() = default;

void A6SettingsLcdTextDisplay::setTextStyle (float fontHeight, juce::Justification newJustification, int maxLines)
{
    const auto newFont = settingsLcdBoldFont (fontHeight);
    if (getFont() != newFont)
        setFont (newFont);
    if (getJustificationType() != newJustification)
        setJustificationType (newJustification);
    maxTextLines = juce::jmax (1, maxLines);
    repaint();
}

void A6SettingsLcdTextDisplay::setTextPadding (int horizontal, int vertical)
{
    textPaddingHorizontal = horizontal;
    textPaddingVertical = vertical;
    repaint();
}

void A6SettingsLcdTextDisplay::setReservedBottomHeight (int height)
{
    reservedBottomHeight = height;
    repaint();
}

void A6SettingsLcdTextDisplay::setLcdFontVariant (A6LcdLargeFont::Variant variant)
{
    lcdFontVariant = variant;
    repaint();
}

void A6SettingsLcdTextDisplay::setParameterDetailsLayout (bool shouldUse)
{
    parameterDetailsLayout = shouldUse;
    repaint();
}

void A6SettingsLcdTextDisplay::setParameterHelpLayout (bool shouldUse)
{
    parameterHelpLayout = shouldUse;
    repaint();
}

void A6SettingsLcdTextDisplay::setExpandedDetailsLayout (bool shouldUse)
{
    expandedDetailsLayout = shouldUse;
    repaint();
}

void A6SettingsLcdTextDisplay::setShowCopyPasteAndIdLines (bool shouldShow)
{
    showCopyPasteAndIdLines = shouldShow;
    repaint();
}

void A6SettingsLcdTextDisplay::setEmphasiseLinesAfterRawValue (bool shouldEmphasise)
{
    emphasiseLinesAfterRawValue = shouldEmphasise;
    repaint();
}

//==============================================================================
juce::StringArray A6SettingsLcdTextDisplay::wrapTextLine (const juce::String& text, const juce::Font& measuringFont,
                                                          int width)
{
    if (width < 1)
        return {text};

    juce::StringArray tokens;
    tokens.addTokens (text, " ", "");
    tokens.trim();
    tokens.removeEmptyStrings (true);
    if (tokens.isEmpty())
        return {text};

    juce::StringArray lines;
    juce::String running;
    for (const auto& token : tokens)
    {
        const auto candidate = running.isEmpty() ? token : running + " " + token;
        if (running.isNotEmpty() && measuringFont.getStringWidthFloat (candidate) > (float) width)
        {
            lines.add (running);
            running = token;
        }
        else
        {
            running = candidate;
        }
    }
    if (running.isNotEmpty())
        lines.add (running);
    return lines;
}

std::vector<A6SettingsLcdTextDisplay::ExpandedDetailsLine>
A6SettingsLcdTextDisplay::getExpandedDetailsLines (int width) const
{
    std::vector<ExpandedDetailsLine> lines;
    for (const auto& source : juce::StringArray::fromLines (getText()))
    {
        if (source.isEmpty())
        {
            if (!lines.empty())
                lines.push_back ({{}, ExpandedDetailsLine::blankLine, false});
        }
        else if (source == "DETAILS:")
        {
            lines.push_back ({source, ExpandedDetailsLine::headingLine, false});
        }
        else
        {
            const auto pieces = wrapTextLine (source, settingsLcdBoldFont (expandedTextFontHeight), width);
            for (int i = 0; i < pieces.size(); ++i)
                lines.push_back ({pieces[i], ExpandedDetailsLine::textLine, i > 0});
        }
    }
    while (!lines.empty() && lines.back().kind == ExpandedDetailsLine::blankLine)
        lines.pop_back();
    return lines;
}

std::vector<A6SettingsLcdTextDisplay::StyledParameterDetailsLine>
A6SettingsLcdTextDisplay::getParameterDetailsLines (int width) const
{
    const bool compact = parameterHelpLayout;
    std::vector<StyledParameterDetailsLine> lines;
    bool valuePending = false;
    bool rawValueSeen = false;

    for (const auto& source : juce::StringArray::fromLines (getText()))
    {
        if (source.isEmpty())
            continue;
        if (!showCopyPasteAndIdLines &&
            (source.startsWithIgnoreCase ("COPY/PASTE:") || source.startsWithIgnoreCase ("ID:")))
            continue;

        auto style = LineStyle::body;
        if (source == "NAME:" || source == "VALUE:" || source == "PARAMETER NAME:" || source == "SELECTED PARAMETER:")
        {
            style = LineStyle::heading;
            valuePending = true;
        }
        else if (source == "DESCRIPTION:" || source == "TIPS:" || source == "DETAILS:")
        {
            style = LineStyle::heading;
        }
        else if (valuePending)
        {
            style = LineStyle::value;
            valuePending = false;
        }
        else if (source.startsWithIgnoreCase ("RAW VALUE:"))
        {
            style = LineStyle::rawValue;
        }

        const bool emphasised = style == LineStyle::body && emphasiseLinesAfterRawValue && rawValueSeen;
        if (style == LineStyle::body)
        {
            const auto bodyFont = settingsLcdBoldFont (detailsLineSize (style, emphasised, compact).fontHeight);
            const auto pieces = wrapTextLine (source, bodyFont, width);
            for (int i = 0; i < pieces.size(); ++i)
                lines.push_back ({pieces[i], style, i > 0, emphasised});
        }
        else
        {
            lines.push_back ({source, style, false, false});
        }

        if (style == LineStyle::rawValue)
            rawValueSeen = true;
    }
    return lines;
}

//==============================================================================
A6SettingsLcdTextDisplay::Drawing A6SettingsLcdTextDisplay::getDrawing() const
{
    const auto text = getText();
    if (expandedDetailsLayout && text.contains ("DETAILS:\n"))
        return Drawing::expandedDetails;
    const bool details = parameterDetailsLayout && ((text.contains ("NAME:\n") && text.contains ("VALUE:\n")) ||
                                                    text.contains ("SELECTED PARAMETER:\n"));
    const bool help = parameterHelpLayout && text.contains ("PARAMETER NAME:\n");
    if (details || help)
        return Drawing::parameterDetails;
    if (maxTextLines < 2)
        return Drawing::singleLine;
    return Drawing::plain;
}

int A6SettingsLcdTextDisplay::availableWidth() const { return getWidth() - 2 * textPaddingHorizontal; }

int A6SettingsLcdTextDisplay::availableHeight() const
{
    const auto padded = juce::jmax (0, getHeight() - 2 * textPaddingVertical);
    return padded - juce::jmin (padded, reservedBottomHeight);
}

std::vector<A6SettingsLcdTextDisplay::PlacedLine> A6SettingsLcdTextDisplay::getPlacedLines() const
{
    if (availableWidth() < 1 || availableHeight() < 1)
        return {};
    switch (getDrawing())
    {
        case Drawing::expandedDetails:
            return placeExpandedLines();
        case Drawing::parameterDetails:
            return placeParameterDetailsLines();
        case Drawing::singleLine:
        case Drawing::plain:
            break;
    }
    return {};
}

std::vector<A6SettingsLcdTextDisplay::PlacedLine> A6SettingsLcdTextDisplay::placeExpandedLines() const
{
    const auto aw = availableWidth();
    const auto ah = (float) availableHeight();
    const auto lines = getExpandedDetailsLines (aw);

    auto spaceBelow = [] (const ExpandedDetailsLine& line) { return line.continuation ? 1.0f : 2.0f; };
    float total = 0.0f;
    for (const auto& line : lines)
        total += expandedLineSize (line.kind).lineHeight + spaceBelow (line);
    const auto scale = lines.empty() ? 1.0f : juce::jlimit (0.86f, 1.0f, ah / total);

    std::vector<PlacedLine> placed;
    auto y = (float) textPaddingVertical;
    const auto bottom = (float) textPaddingVertical + ah;
    for (const auto& line : lines)
    {
        if (y > bottom)
            break;
        const auto height = expandedLineSize (line.kind).lineHeight;
        PlacedLine entry;
        entry.text = line.text;
        entry.expandedKind = line.kind;
        entry.area = {textPaddingHorizontal, juce::roundToInt (y), aw, (int) std::ceil (height * scale)};
        entry.scale = scale;
        placed.push_back (entry);
        y += height * scale + spaceBelow (line) * scale;
    }
    return placed;
}

std::vector<A6SettingsLcdTextDisplay::PlacedLine> A6SettingsLcdTextDisplay::placeParameterDetailsLines() const
{
    const bool compact = parameterHelpLayout;
    const auto aw = availableWidth();
    const auto ah = (float) availableHeight();
    const auto lines = getParameterDetailsLines (aw);
    if (lines.empty())
        return {};

    auto heightOf = [compact] (const StyledParameterDetailsLine& line)
    { return detailsLineSize (line.style, line.emphasised, compact).lineHeight; };

    float total = heightOf (lines.front());
    for (size_t i = 1; i < lines.size(); ++i)
        total += detailsSpaceAbove (lines[i], lines[i - 1].style, compact) + heightOf (lines[i]);
    const auto scale = juce::jlimit (0.7f, 1.0f, ah / total);

    auto place = [&] (const StyledParameterDetailsLine& line, float y)
    {
        PlacedLine entry;
        entry.text = line.text;
        entry.style = line.style;
        entry.emphasised = line.emphasised;
        entry.area = {textPaddingHorizontal, juce::roundToInt (y), aw, (int) std::ceil (heightOf (line) * scale)};
        entry.scale = scale;
        return entry;
    };

    std::vector<PlacedLine> placed;
    auto y = (float) textPaddingVertical;
    placed.push_back (place (lines.front(), y));
    y += heightOf (lines.front()) * scale;

    const auto bottom = (float) textPaddingVertical + ah;
    for (size_t i = 1; i < lines.size() && y <= bottom; ++i)
    {
        y += detailsSpaceAbove (lines[i], lines[i - 1].style, compact) * scale;
        placed.push_back (place (lines[i], y));
        y += heightOf (lines[i]) * scale;
    }
    return placed;
}

//==============================================================================
juce::Colour A6SettingsLcdTextDisplay::currentTextColour() const
{
    const auto text = findColour (textColourId);
    return isEnabled() ? text : a6DimmedTextColour (text, disabledTextAlpha);
}

void A6SettingsLcdTextDisplay::drawScreen (juce::Graphics& g) const
{
    const juce::Rectangle<float> screen (0.5f, 0.5f, juce::jmax (0.0f, (float) getWidth() - 1.0f),
                                         juce::jmax (0.0f, (float) getHeight() - 1.0f));
    drawA6LcdScreenBackground (g, screen, findColour (backgroundColourId), findColour (textColourId),
                               findColour (outlineColourId), A6Palette::of (*this).a6UseRealisticLcdScreen);
}

void A6SettingsLcdTextDisplay::drawParameterDetailsTextLine (juce::Graphics& g, const juce::String& text,
                                                             juce::Rectangle<int> area, ParameterDetailsLineStyle style,
                                                             float scale, bool emphasised) const
{
    if (style == LineStyle::value)
    {
        if (area.getWidth() < 1 || area.getHeight() < 1 || text.isEmpty())
            return;
        A6LcdBitmapText::DrawOptions options;
        options.justification = leftAndVerticallyCentred;
        options.litColour = currentTextColour();
        options.unlitColour = findColour (textColourId).withAlpha (valueUnlitAlpha);
        options.variant = lcdFontVariant;
        options.drawUnlitCells = true;
        options.minimumUnit = juce::jmax (0.7f * (float) area.getHeight() / (float) A6LcdLargeFont::cellRows, 1.65f);
        options.unlitMinimumUnit = 2.0f;
        options.verticalOffset = 1.0f;
        options.textScale = 1.0f;
        options.fixedUnit = 0.0f;
        A6LcdBitmapText::drawTextLine (g, text, area, options);
        return;
    }

    g.setColour (currentTextColour());
    g.setFont (settingsLcdBoldFont (detailsLineSize (style, emphasised, parameterHelpLayout).fontHeight * scale));
    g.drawFittedText (text, area, leftAndVerticallyCentred, 1, fittedTextMinimumScale);
}

void A6SettingsLcdTextDisplay::paint (juce::Graphics& g)
{
    const auto drawing = getDrawing();
    if (drawing == Drawing::singleLine)
    {
        A6LcdLabel::paint (g);
        return;
    }

    if (drawing == Drawing::plain)
    {
        drawScreen (g);
        g.setColour (currentTextColour());
        g.setFont (getFont());
        g.drawFittedText (getText(),
                          {textPaddingHorizontal, textPaddingVertical, juce::jmax (0, availableWidth()),
                           juce::jmax (0, getHeight() - 2 * textPaddingVertical)},
                          getJustificationType(), maxTextLines, fittedTextMinimumScale);
        return;
    }

    if (availableWidth() < 1 || availableHeight() < 1)
        return;

    drawScreen (g);
    for (const auto& line : getPlacedLines())
    {
        if (drawing == Drawing::parameterDetails)
        {
            drawParameterDetailsTextLine (g, line.text, line.area, line.style, line.scale, line.emphasised);
        }
        else if (line.expandedKind != ExpandedDetailsLine::blankLine)
        {
            g.setColour (currentTextColour());
            g.setFont (settingsLcdBoldFont (expandedLineSize (line.expandedKind).fontHeight * line.scale));
            g.drawFittedText (line.text, line.area, leftAndVerticallyCentred, 1, fittedTextMinimumScale);
        }
    }
}
