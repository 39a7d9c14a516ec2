#pragma once

#include "widgets/A6Widgets.h"

#include <vector>

// The multi-line LCD of the sidebar tools and settings panes. The owner only
// sets its text; markers in the text choose the layout at every paint:
//  - details layout ("NAME:" and "VALUE:", or "SELECTED PARAMETER:"): small
//    headings, the value in the dot-matrix font, a larger raw-value line and
//    wrapped body lines, scaled down together to fit;
//  - help layout ("PARAMETER NAME:"): the same in compact sizes;
//  - expanded layout ("DETAILS:"): every line wrapped, blank lines kept;
//  - otherwise plain fitted text, or a one-line LCD label below two lines.
// Nothing is cached: a new text, size, padding or flag shows at the next paint.
class A6SettingsLcdTextDisplay : public A6LcdLabel
{
public:
    enum class ParameterDetailsLineStyle
    {
        heading = 0,
        value = 1,
        rawValue = 2,
        body = 3
    };

    struct ExpandedDetailsLine
    {
        enum Kind
        {
            headingLine = 0,
            textLine = 1,
            blankLine = 2
        };

        juce::String text;
        int kind = textLine;
        bool continuation = false;
    };

    struct StyledParameterDetailsLine
    {
        juce::String text;
        ParameterDetailsLineStyle style = ParameterDetailsLineStyle::body;
        bool continuation = false;
        bool emphasised = false;
    };

    enum class Drawing
    {
        expandedDetails,
        parameterDetails,
        singleLine,
        plain
    };

    // A structured line with the rectangle it is drawn into.
    struct PlacedLine
    {
        juce::String text;
        ParameterDetailsLineStyle style = ParameterDetailsLineStyle::body;
        int expandedKind = ExpandedDetailsLine::textLine;
        bool emphasised = false;
        juce::Rectangle<int> area;
        float scale = 1.0f;
    };

    A6SettingsLcdTextDisplay();
    ~A6SettingsLcdTextDisplay() override;

    void setTextStyle (float fontHeight, juce::Justification newJustification, int maxLines);
    void setTextPadding (int horizontal, int vertical);
    void setReservedBottomHeight (int height);
    void setLcdFontVariant (A6LcdLargeFont::Variant variant);
    void setParameterDetailsLayout (bool shouldUse);
    void setParameterHelpLayout (bool shouldUse);
    void setExpandedDetailsLayout (bool shouldUse);
    void setShowCopyPasteAndIdLines (bool shouldShow);
    void setEmphasiseLinesAfterRawValue (bool shouldEmphasise);

    int getMaxTextLines() const noexcept { return maxTextLines; }
    int getTextPaddingHorizontal() const noexcept { return textPaddingHorizontal; }
    int getTextPaddingVertical() const noexcept { return textPaddingVertical; }
    int getReservedBottomHeight() const noexcept { return reservedBottomHeight; }

    // Greedy word wrap at spaces; a word wider than `width` keeps a line of
    // its own, and runs of spaces collapse to one.
    static juce::StringArray wrapTextLine (const juce::String& text, const juce::Font& measuringFont, int width);

    std::vector<ExpandedDetailsLine> getExpandedDetailsLines (int width) const;
    std::vector<StyledParameterDetailsLine> getParameterDetailsLines (int width) const;

    // Which drawing the current text, flags and line limit select.
    Drawing getDrawing() const;
    // The lines of the structured drawing and where they go, in paint order;
    // empty for the other drawings or when the padded area is empty.
    std::vector<PlacedLine> getPlacedLines() const;

    void drawParameterDetailsTextLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                                       ParameterDetailsLineStyle style, float scale, bool emphasised) const;

    void paint (juce::Graphics& g) override;

private:
    int maxTextLines = 1;
    int textPaddingHorizontal = 5;
    int textPaddingVertical = 4;
    int reservedBottomHeight = 0;
    A6LcdLargeFont::Variant lcdFontVariant = A6LcdLargeFont::authentic;
    bool parameterDetailsLayout = false;
    bool parameterHelpLayout = false;
    bool expandedDetailsLayout = false;
    bool showCopyPasteAndIdLines = true;
    bool emphasiseLinesAfterRawValue = false;

    int availableWidth() const;
    int availableHeight() const;
    juce::Colour currentTextColour() const;
    void drawScreen (juce::Graphics& g) const;
    std::vector<PlacedLine> placeExpandedLines() const;
    std::vector<PlacedLine> placeParameterDetailsLines() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6SettingsLcdTextDisplay)
};
