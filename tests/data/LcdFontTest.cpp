/*
 * Checks the two LCD glyph sets and the functions that measure, cut and place a line of their
 * text. Glyph rows are strings of '0' and '1', and text width is counted in units of one dot, with
 * each character adding its glyph's advance. The tests go from single glyphs through width and
 * cutting to layoutLine, which picks a dot size and so turns units into pixels. They share no
 * state, so their order does not matter.
 */
#include "data/layout/A6LcdLargeFont.h"

#include <gtest/gtest.h>

#include <vector>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LcdFontTestFile
{

namespace
{
using namespace A6LcdLargeFont;

// Copies the rows into std::string because the glyph holds C strings, and == on those would
// compare addresses instead of dots.
std::vector<std::string> rowsOf (const A6LcdGlyph& glyph)
{
    std::vector<std::string> rows;
    for (int r = 0; r < glyph.height; ++r)
        rows.emplace_back (glyph.rows[(size_t) r]);
    return rows;
}

// The answer is false only once a '1' is found, so a glyph of height zero counts as dark too.
bool isAllDark (const A6LcdGlyph& glyph)
{
    for (const auto& row : rowsOf (glyph))
        if (row.find ('1') != std::string::npos)
            return false;
    return true;
}
} // namespace

TEST (LcdFont, DrawsTheDocumentedCapitalAAndLowerCaseA)
{
    for (auto variant : {authentic, normalized})
    {
        const auto& capital = glyphFor (variant, 'A');
        EXPECT_EQ (rowsOf (capital),
                   (std::vector<std::string>{"001100", "011110", "011110", "110011", "110011", "110011", "111111",
                                             "111111", "110011", "110011", "110011", "110011"}));
        // Six columns with an advance of 7 leave one dark dot before the next character.
        EXPECT_EQ (capital.advance, 7);

        const auto& small = glyphFor (variant, 'a');
        // Starting four rows down, the eight rows of 'a' end level with the twelve rows of 'A'.
        EXPECT_EQ (small.yOffset, 4);
        EXPECT_EQ (rowsOf (small), (std::vector<std::string>{"011110", "111111", "000011", "011111", "110011", "110011",
                                                             "111111", "011101"}));
    }
}

TEST (LcdFont, AuthenticSetDiffersInExactlyTheSeventeenDocumentedGlyphs)
{
    // The tables are compared index by index, so both must list the characters in the same order.
    // Only the pattern and yOffset count as a difference; the advance is not looked at. The
    // expected string also fixes the order of these glyphs in the table.
    std::string differing;
    for (int i = 0; i < glyphCount; ++i)
        if (rowsOf (normalizedGlyphs[(size_t) i]) != rowsOf (authenticGlyphs[(size_t) i]) ||
            normalizedGlyphs[(size_t) i].yOffset != authenticGlyphs[(size_t) i].yOffset)
            differing += (char) normalizedGlyphs[(size_t) i].character;
    EXPECT_EQ (differing, "$%&0123456789;=@]");

    // The authentic digits repeat their bottom stroke one row lower.
    for (char digit = '0'; digit <= '9'; ++digit)
    {
        const auto& tall = glyphFor (authentic, digit);
        // Ends the test on any other height, so rows 11 and 12 are compared only for a glyph that
        // has 13 rows.
        ASSERT_EQ (tall.height, 13) << digit;
        EXPECT_STREQ (tall.rows[12], tall.rows[11]) << digit;
        EXPECT_EQ (glyphFor (normalized, digit).height, 12) << digit;
    }
}

TEST (LcdFont, GapGlyphsAreDarkOnlyWhereTheDisplayHasNoCharacter)
{
    for (auto variant : {authentic, normalized})
    {
        for (char gap : {'|', '~', ' '})
            EXPECT_TRUE (isAllDark (glyphFor (variant, gap))) << gap;
    }

    for (char missing : {'$', '='})
    {
        EXPECT_TRUE (isAllDark (glyphFor (authentic, missing))) << missing;
        EXPECT_FALSE (isAllDark (glyphFor (normalized, missing))) << missing;
        // A dark glyph still takes up room: these two move the text on by 7 units, not by the 5 of
        // a space.
        EXPECT_EQ (glyphFor (authentic, missing).advance, 7);
    }

    // Stops at '}' because the space and '~' are covered by the first loop.
    for (int code = '!'; code <= '}'; ++code)
    {
        const bool gap = code == '|' || code == '$' || code == '=';
        EXPECT_EQ (isAllDark (glyphFor (authentic, (juce::juce_wchar) code)), gap) << (char) code;
    }
}

TEST (LcdFont, CharactersWithoutAGlyphDrawAsTheSpace)
{
    for (juce::juce_wchar character : {(juce::juce_wchar) '\t', (juce::juce_wchar) 0, (juce::juce_wchar) 127,
                                       (juce::juce_wchar) 0xe9, (juce::juce_wchar) 0x20ac})
        EXPECT_EQ (glyphFor (normalized, character).character, ' ') << (int) character;

    // The last character is two bytes in UTF-8 but counts once, as a space of 5 units: 21 + 5 =
    // 26.
    EXPECT_EQ (textWidthInUnits (juce::String::fromUTF8 ("ace\xc3\xa9"), normalized), 7 * 3 + 5);
    EXPECT_EQ (textWidthInUnits ("M!l", authentic), 8 + 4 + 4);
}

TEST (LcdFont, FitTextToUnitsCutsAtTheLastWholeCharacter)
{
    struct Case
    {
        const char* text;
        int units;
        const char* expected;
    };
    // Widths add up advance by advance. In the last case 'a' takes 7 and the tab is measured as a
    // space of 5, which fills the 12 units exactly and leaves no room for 'b'. For "MMM", 16 units
    // fit in 20 but 24 do not.
    const Case cases[] = {
        {"A6", 14, "A6"},   // exactly fits
        {"A6", 13, "A"},    // one dot short
        {"A6", 6, ""},      // not even one glyph
        {"A6", 0, ""},      // no room at all
        {"A6", -3, ""},     //
        {"", 10, ""},       //
        {"MMM", 20, "MM"},  // advance 8 each
        {"a\tb", 12, "a\t"} // the tab is copied, not mapped
    };
    for (const auto& c : cases)
        EXPECT_EQ (fitTextToUnits (c.text, c.units, normalized), juce::String (c.expected))
            << c.text << " in " << c.units;
}

TEST (LcdFont, LineFillsTheHeightAndCentres)
{
    LineFit fit;
    fit.justification = 36; // centred
    fit.textScale = 1.0f;
    const auto line = layoutLine ("A6", 0.0f, 0.0f, 140.0f, 28.0f, fit, normalized);
    // A line is 14 dots high, so 28 pixels give a dot of 2. The text is then 14 * 2 = 28 pixels
    // wide and starts at (140 - 28) / 2 = 56.
    EXPECT_EQ (line.totalUnits, 14);
    EXPECT_FLOAT_EQ (line.unit, 2.0f);
    EXPECT_FLOAT_EQ (line.x, 56.0f);
    EXPECT_FLOAT_EQ (line.y, 0.0f);
}

TEST (LcdFont, LineShrinksToTheWidthThenCutsAtTheMinimumDotSize)
{
    LineFit fit;
    fit.minimumUnit = 1.0f;
    // 14 units in 21 pixels: dot 1.5, still above the minimum.
    auto line = layoutLine ("A6", 0.0f, 0.0f, 21.0f, 28.0f, fit, normalized);
    // The height alone would allow a dot of 2.0; the tighter limit, here the width, decides, and
    // the result is not rounded to whole pixels.
    EXPECT_FLOAT_EQ (line.unit, 1.5f);
    EXPECT_EQ (line.text, "A6");

    // 14 units in 10 pixels: at the minimum dot 1.0 only "A" (7) fits.
    line = layoutLine ("A6", 0.0f, 0.0f, 10.0f, 28.0f, fit, normalized);
    // 10 / 14 is about 0.71, below the minimum, so the dot stays at 1.0 and the text is cut to 10
    // units instead.
    EXPECT_FLOAT_EQ (line.unit, 1.0f);
    EXPECT_EQ (line.text, "A");
    EXPECT_EQ (line.totalUnits, 7);

    // Nothing fits: nothing is drawn.
    EXPECT_TRUE (layoutLine ("A6", 0.0f, 0.0f, 5.0f, 28.0f, fit, normalized).isEmpty());
}

TEST (LcdFont, ScaleAndFixedDotSizeAreClamped)
{
    LineFit fit;
    fit.textScale = 0.1f; // raised to 0.25
    // The height gives 28 / 14 = 2, and 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ (layoutLine ("A", 0.0f, 0.0f, 700.0f, 28.0f, fit, normalized).unit, 0.5f);

    // Back to the defaults, so the tiny textScale plays no part in the fixed-dot cases.
    fit = {};
    fit.fixedUnit = 0.05f; // raised to 0.1
    EXPECT_FLOAT_EQ (layoutLine ("A", 0.0f, 0.0f, 700.0f, 28.0f, fit, normalized).unit, 0.1f);

    fit.fixedUnit = 5.0f; // never taller than the area
    EXPECT_FLOAT_EQ (layoutLine ("A", 0.0f, 0.0f, 700.0f, 28.0f, fit, normalized).unit, 2.0f);

    fit.fixedUnit = 2.0f; // a fixed dot that overflows cuts the text
    // Thirty pixels hold 15 dots of size 2: two glyphs need 14, three would need 21. Unlike the
    // automatic size, a fixed dot is not reduced to fit the width.
    const auto cut = layoutLine ("AAAA", 0.0f, 0.0f, 30.0f, 28.0f, fit, normalized);
    EXPECT_EQ (cut.text, "AA");
    EXPECT_FLOAT_EQ (cut.unit, 2.0f);
}

TEST (LcdFont, VerticalPlacement)
{
    // The line is 14 dots of 1 pixel (fixed) in an area 10..50.
    LineFit fit;
    fit.fixedUnit = 1.0f;
    // Captures fit by reference: the fixed dot stays in force while each call overwrites both
    // placement fields. Justification 1 contains neither the 8 nor the 16 bit, so the line lands
    // in the middle.
    auto yFor = [&fit] (int justification, float offset)
    {
        fit.justification = justification;
        fit.verticalOffset = offset;
        return layoutLine ("A", 0.0f, 10.0f, 100.0f, 40.0f, fit, normalized).y;
    };
    // The area has 40 - 14 = 26 pixels to spare, half of them above the line: 10 + 13 = 23. The
    // offset is added before the limits apply, so 23 - 30 = -7 becomes 10 and 23 + 30 = 53 becomes
    // 36.
    EXPECT_FLOAT_EQ (yFor (1, 0.0f), 23.0f);   // centred
    EXPECT_FLOAT_EQ (yFor (8, 0.0f), 10.0f);   // top
    EXPECT_FLOAT_EQ (yFor (16, 0.0f), 36.0f);  // bottom
    EXPECT_FLOAT_EQ (yFor (1, 5.0f), 28.0f);   // offset applied
    EXPECT_FLOAT_EQ (yFor (1, -30.0f), 10.0f); // kept at the area's top
    EXPECT_FLOAT_EQ (yFor (1, 30.0f), 36.0f);  // bottom at the area's bottom
}

TEST (LcdFont, EmptyTextOrAreaDrawsNothing)
{
    const LineFit fit;
    EXPECT_TRUE (layoutLine ("", 0.0f, 0.0f, 100.0f, 28.0f, fit, normalized).isEmpty());
    EXPECT_TRUE (layoutLine ("A", 0.0f, 0.0f, 100.0f, 0.0f, fit, normalized).isEmpty());
    EXPECT_TRUE (layoutLine ("A", 0.0f, 0.0f, -4.0f, 28.0f, fit, normalized).isEmpty());
}

} // namespace LcdFontTestFile
