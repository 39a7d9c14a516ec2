/*
 * Checks how the display turns a text, its layout flags and its line limit into one kind of
 * drawing, and how it then styles, wraps and places the lines. The layout tests set a size, pass
 * flags and text through configure() and read back the resulting lines without painting; the last
 * two tests also take snapshots to see what is drawn. Line areas follow from the component's
 * bounds, less 5 pixels at the sides and 4 at the top and bottom.
 */
#include "widgets/A6SettingsLcdTextDisplay.h"
#include "StyleTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Display = A6SettingsLcdTextDisplay;
using Style = Display::ParameterDetailsLineStyle;

// The empty third line yields no placed line, so these six lines give five, with extra space above
// VALUE: instead.
const char* sixLineDetails = "NAME:\nFILTER 1 CUTOFF\n\nVALUE:\n1.25 kHz\nPAGE: FILTERS";

// The tests fill this by position, so the order of the fields carries meaning: {true, false, true}
// is details plus expanded, and {false, false, false, 1} is a plain text limited to one line.
// Fields left out keep their defaults.
struct Configured
{
    bool details = false;
    bool help = false;
    bool expanded = false;
    int maxLines = 2;
};

void configure (Display& display, const Configured& c, const juce::String& text)
{
    display.setParameterDetailsLayout (c.details);
    display.setParameterHelpLayout (c.help);
    display.setExpandedDetailsLayout (c.expanded);
    display.setTextStyle (13.0f, juce::Justification::topLeft, c.maxLines);
    display.setText (text, juce::dontSendNotification);
}
} // namespace

TEST (SettingsLcdTextDisplay, StartsAsAnActiveTwoLineLcd)
{
    Display display;
    EXPECT_EQ (display.getMaxTextLines(), 2);
    EXPECT_EQ (display.getJustificationType(), juce::Justification (juce::Justification::centredLeft));
    EXPECT_TRUE (display.getFont().isBold());
    EXPECT_FLOAT_EQ (display.getFont().getHeight(), 13.0f);
    EXPECT_TRUE (A6StyleProperties::readFlag (display.getProperties(), a6LcdPaletteLabelProperty, false));
    EXPECT_TRUE (display.isEnabled());
}

TEST (SettingsLcdTextDisplay, MarkersInTheTextChooseTheDrawing)
{
    struct Case
    {
        const char* name;
        Configured flags;
        const char* text;
        Display::Drawing expected;
    };
    using D = Display::Drawing;
    // A flag alone is not enough: without the markers that go with it, the text gets the plain
    // drawing. In "expanded wins" both flags are set and the text has the markers of both, so the
    // case shows which one takes precedence.
    const Case cases[] = {
        {"details", {true}, sixLineDetails, D::parameterDetails},
        {"selected parameter", {true}, "SELECTED PARAMETER:\nTEMPO", D::parameterDetails},
        {"name without value", {true}, "NAME:\nFILTER 1 CUTOFF\nPAGE: FILTERS", D::plain},
        {"details text, flag off", {}, sixLineDetails, D::plain},
        {"help", {false, true}, "PARAMETER NAME:\nLFO 1 RATE\nDESCRIPTION:\nSpeed.", D::parameterDetails},
        {"help flag, details text", {false, true}, sixLineDetails, D::plain},
        {"expanded wins", {true, false, true}, "DETAILS:\nNAME:\nX\nVALUE:\n1", D::expandedDetails},
        {"heading needs its line break", {false, false, true}, "DETAILS:", D::plain},
        {"one line", {false, false, false, 1}, "PROGRAM 12", D::singleLine},
    };
    for (const auto& c : cases)
    {
        Display display;
        configure (display, c.flags, c.text);
        EXPECT_EQ (display.getDrawing(), c.expected) << c.name;
    }
}

TEST (SettingsLcdTextDisplay, DetailsLinesTakeTheirStylesAndSpacing)
{
    // Here compact is the help flag set beside the details flag: the text is still drawn as
    // details, but with tighter lines.
    for (bool compact : {false, true})
    {
        Display display;
        display.setSize (300, 400);
        configure (display, {true, compact}, sixLineDetails);

        const auto lines = display.getPlacedLines();
        ASSERT_EQ (lines.size(), 5u) << compact;
        const Style expected[] = {Style::heading, Style::value, Style::heading, Style::value, Style::body};
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ (lines[i].style, expected[i]) << compact << " line " << i;

        // 300 less 5 at each side leaves 290. The heading starts at 4, so the next line starts at
        // 4 + 15 + 1 = 20, or at 4 + 14 + 1 = 19 when compact.
        EXPECT_EQ (lines[0].area, juce::Rectangle<int> (5, 4, 290, compact ? 14 : 15));
        EXPECT_EQ (lines[1].area.getY(), compact ? 19 : 20); // one pixel below the heading
        // The VALUE: heading sits 8 (compact 7) pixels below the name line.
        EXPECT_EQ (lines[2].area.getY(), lines[1].area.getBottom() + (compact ? 7 : 8));
        EXPECT_EQ (lines[2].text, "VALUE:");
        EXPECT_EQ (lines[3].text, "1.25 kHz");
    }
}

TEST (SettingsLcdTextDisplay, LineClassificationRules)
{
    Display display;
    display.setSize (600, 600);
    configure (display, {true},
               "NAME: FILTER 1\nNAME:\nCUTOFF\nVALUE:\n12\nRAW VALUE: 2048\nAfter raw\n"
               "id: hidden\nCopy/Paste: 2048\nIDLE MODE\nDESCRIPTION:\nSomething");
    // Takes out "id: hidden" and "Copy/Paste: 2048", so the twelve lines become ten. The
    // lower-case id shows that the match ignores case.
    display.setShowCopyPasteAndIdLines (false);
    display.setEmphasiseLinesAfterRawValue (true);

    const auto lines = display.getParameterDetailsLines (590);
    std::vector<std::pair<juce::String, Style>> got;
    for (const auto& line : lines)
        got.emplace_back (line.text, line.style);
    const std::vector<std::pair<juce::String, Style>> expected = {
        {"NAME: FILTER 1", Style::body}, // heading and name on one line: a body line
        {"NAME:", Style::heading},
        {"CUTOFF", Style::value},
        {"VALUE:", Style::heading},
        {"12", Style::value},
        {"RAW VALUE: 2048", Style::rawValue},
        {"After raw", Style::body},
        {"IDLE MODE", Style::body}, // only "ID:" at the start hides a line
        {"DESCRIPTION:", Style::heading},
        {"Something", Style::body},
    };
    EXPECT_EQ (got, expected);
    EXPECT_FALSE (lines[0].emphasised);
    // Index 6 is the first line after RAW VALUE:, where the emphasis begins. The last line has it
    // too, although a heading comes between.
    EXPECT_TRUE (lines[6].emphasised);
    EXPECT_TRUE (lines.back().emphasised);
}

TEST (SettingsLcdTextDisplay, WrapsAtSpacesAndKeepsLongWordsWhole)
{
    const juce::Font font (12.0f, juce::Font::bold);
    // Rounded up so that one word fits; a pixel more still leaves no room for a space and a second
    // word.
    const auto wordWidth = (int) std::ceil (font.getStringWidthFloat ("WORD"));

    EXPECT_EQ (Display::wrapTextLine ("WORD    WORD", font, 10 * wordWidth), juce::StringArray ("WORD WORD"));
    EXPECT_EQ (Display::wrapTextLine ("WORD WORD WORD", font, wordWidth + 1),
               juce::StringArray ("WORD", "WORD", "WORD"));
    EXPECT_EQ (Display::wrapTextLine ("SUPERCALIFRAGILISTIC A", font, wordWidth),
               juce::StringArray ("SUPERCALIFRAGILISTIC", "A"));
    // Text made of spaces alone, like a width of zero below, gives the input back as a single
    // line.
    EXPECT_EQ (Display::wrapTextLine ("   ", font, 100), juce::StringArray ("   "));
    EXPECT_EQ (Display::wrapTextLine ("A B", font, 0), juce::StringArray ("A B"));
}

TEST (SettingsLcdTextDisplay, LongTextsShrinkToSeventyPercentThenRunPastTheBottom)
{
    Display display;
    display.setSize (300, 100);
    juce::String text ("NAME:\nENV 1 ATTACK\nVALUE:\n12 ms\n");
    // With the four lines above this makes 34, which would have less than 3 pixels each in a
    // height of 92.
    for (int i = 0; i < 30; ++i)
        text << "Body line " << i << "\n";
    configure (display, {true}, text);

    const auto lines = display.getPlacedLines();
    ASSERT_FALSE (lines.empty());
    EXPECT_FLOAT_EQ (lines.front().scale, 0.7f);
    const auto bottom = 4 + 92;
    EXPECT_GT (lines.back().area.getBottom(), bottom);
    // Placing ends with the line that crosses the bottom; the one before it may pass by one pixel
    // at most.
    EXPECT_LE (lines[lines.size() - 2].area.getBottom(), bottom + 1);
}

TEST (SettingsLcdTextDisplay, ExpandedLayoutKeepsInnerBlankLinesOnly)
{
    Display display;
    display.setSize (400, 600);
    // The empty lines at the start and end go, the two between First and Second stay. The line of
    // three spaces counts as text, so it is kept and ends the trimming.
    configure (display, {false, false, true}, "\n\nDETAILS:\nFirst\n\n\nSecond\n   \n\n");

    const auto lines = display.getExpandedDetailsLines (390);
    std::vector<int> kinds;
    for (const auto& line : lines)
        kinds.push_back (line.kind);
    using L = Display::ExpandedDetailsLine;
    EXPECT_EQ (kinds,
               (std::vector<int>{L::headingLine, L::textLine, L::blankLine, L::blankLine, L::textLine, L::textLine}));
    EXPECT_EQ (lines.back().text, "   ");

    const auto placed = display.getPlacedLines();
    ASSERT_EQ (placed.size(), lines.size());
    EXPECT_EQ (placed[3].area.getY() - placed[2].area.getY(), 16); // blank: 14 high + 2 below
}

TEST (SettingsLcdTextDisplay, NoRoomMeansNoStructuredDrawing)
{
    Display display;
    // 10 less 5 at each side leaves a text width of 0, although the height would do.
    display.setSize (10, 200);
    configure (display, {true}, sixLineDetails);
    EXPECT_TRUE (display.getPlacedLines().empty());

    const auto image = snapshot (display);
    EXPECT_FALSE (image.getPixelAt (5, 100).getAlpha() > 0); // not even the screen
}

TEST (SettingsLcdTextDisplay, DisabledTextIsDrawnAtFortyFivePercent)
{
    PaletteWindow window;
    window.palette.a6UseRealisticLcdScreen = false;
    Display display;
    window.add (display, {0, 0, 300, 200});
    configure (display, {true}, "NAME:\n888\nVALUE:\n888");
    paintBlackOnWhite (display);

    EXPECT_EQ (darkestRed (snapshot (display), display.getLocalBounds().reduced (2)), 0);
    display.setEnabled (false);
    // The grid leaves 255 - 9 = 246, and a dot of alpha 115 over it gives 246 * 140 / 255, about
    // 135.
    const auto dimmed = snapshot (display);
    // Value dots at alpha 0.45 (115) over their unlit grid, which stays at alpha 9.
    EXPECT_NEAR (darkestRed (dimmed, display.getLocalBounds().reduced (2)), blackOverWhite (115, 9), 1);
    EXPECT_TRUE (hasRed (dimmed, blackOverWhite (9)));
}
