/*
 * Checks the rules for a custom range typed by the user, from text to accepted bounds and back to
 * text. The parsing tests settle which texts count as a number, as no bound or as an error. The
 * resolve tests then compare the bounds with the normal range and decide between an error, a
 * custom range and clearing it. The last test covers how values are printed.
 */
#include "data/params/A6CustomRangeRules.h"

#include <gtest/gtest.h>

namespace customRangeRules = A6CustomRangeRules;

TEST (CustomRangeRules, TypedBoundsAreReadOnlyWhenTheyAreOneNumber)
{
    struct Case
    {
        const char* text;
        bool accepted;
        std::optional<double> value;
    };
    // Blank text is accepted and means no bound, which differs from a rejected text. One percent
    // sign may follow the number, with or without a space; exponents, inf and nan are refused
    // although common number parsers take them.
    const Case cases[] = {
        { "", true, std::nullopt },
        { "   ", true, std::nullopt },
        { "40", true, 40.0 },
        { "  40  ", true, 40.0 },
        { "12.5%", true, 12.5 },
        { "12.5 %", true, 12.5 },
        { "-48", true, -48.0 },
        { "+3", true, 3.0 },
        { ".5", true, 0.5 },
        { "5.", true, 5.0 },
        { "-0.25", true, -0.25 },
        { "%", false, {} },
        { "+", false, {} },
        { "-", false, {} },
        { ".", false, {} },
        { "1 2", false, {} },
        { "5%%", false, {} },
        { "%5", false, {} },
        { "1.2.3", false, {} },
        { "5-3", false, {} },
        { "+-5", false, {} },
        { "5abc", false, {} },
        { "1e3", false, {} },
        { "inf", false, {} },
        { "nan", false, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        // The starting 99 tells the outcomes apart: blank text must replace it with no value, and
        // rejected text must leave it alone.
        std::optional<double> out = 99.0;
        EXPECT_EQ (customRangeRules::parseOptionalValue (c.text, out), c.accepted);
        if (c.accepted)
            EXPECT_EQ (out, c.value);
        else
            EXPECT_EQ (out, 99.0) << "a rejected text leaves the previous value";
    }
}

TEST (CustomRangeRules, AFieldStillShowingTheNormalBoundIsNotGiven)
{
    // A field left at the text of the normal bound, spaces aside, means no custom bound, not a
    // custom bound of 0.333. Any other text has to parse as a number.
    std::optional<double> out;
    ASSERT_TRUE (customRangeRules::parseBoundField ("0.333", "0.333", out));
    EXPECT_FALSE (out.has_value());
    ASSERT_TRUE (customRangeRules::parseBoundField (" 0.333 ", "0.333", out));
    EXPECT_FALSE (out.has_value());

    ASSERT_TRUE (customRangeRules::parseBoundField ("0.334", "0.333", out));
    EXPECT_EQ (out, 0.334);
    EXPECT_FALSE (customRangeRules::parseBoundField ("0.3.3", "0.333", out));
}

TEST (CustomRangeRules, BoundsAreCheckedInOrder)
{
    struct Case
    {
        const char* name;
        std::optional<double> minimum, maximum;
        bool linear;
        const char* error;
        bool clears;
    };
    // The minimum is checked against the normal range first, then the maximum, and only then their
    // order. With 10 and -1 the bounds are also reversed, yet the error names the maximum, because
    // the range check comes before the order check. A minimum of 1.0e-8 counts as the normal
    // start, so rounding noise does not make a custom range.
    const Case cases[] = {
        { "both equal", 10.0, 10.0, true, customRangeRules::minimumNotBelowMaximum, false },
        { "reversed", 60.0, 40.0, true, customRangeRules::minimumNotBelowMaximum, false },
        { "bad minimum wins", 150.0, 200.0, true, customRangeRules::minimumOutsideNormalRange, false },
        { "bad maximum", 10.0, -1.0, true, customRangeRules::maximumOutsideNormalRange, false },
        { "maximum below the normal start", std::nullopt, -5.0, true, customRangeRules::maximumOutsideNormalRange,
          false },
        { "not finite minimum", std::numeric_limits<double>::quiet_NaN(), std::nullopt, true,
          customRangeRules::minimumOutsideNormalRange, false },
        { "nothing given", std::nullopt, std::nullopt, true, "", true },
        { "minimum at the normal start", 1.0e-8, std::nullopt, true, "", true },
        { "both at the normal ends", 0.0, 100.0, true, "", true },
        { "only a curve", std::nullopt, std::nullopt, false, "", false },
        { "minimum beside the end is a curve only", 0.0, std::nullopt, false, "", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto result = customRangeRules::resolve (0.0, 100.0, c.minimum, c.maximum, c.linear);
        EXPECT_EQ (result.error, juce::String (c.error));
        // Clearing needs both no remaining bound and a linear curve; a curve alone is still a
        // custom setting.
        EXPECT_EQ (result.clears, c.clears);
    }

    const auto accepted = customRangeRules::resolve (0.0, 100.0, 20.0, 100.0, true);
    EXPECT_TRUE (accepted.error.isEmpty());
    EXPECT_EQ (accepted.minimum, 20.0);
    EXPECT_FALSE (accepted.maximum.has_value()) << "a bound at the normal end is dropped";

    // A normal range without width leaves nothing to choose from, so it gets its own error.
    EXPECT_EQ (customRangeRules::resolve (5.0, 5.0, 5.0, std::nullopt, true).error,
               juce::String (customRangeRules::normalRangeUnavailable));
}

TEST (CustomRangeRules, ARangeWrittenFromItsHighEndIsReadSorted)
{
    // The normal range runs from 0 down to -48, but the custom bounds are still given as lower and
    // higher number, and the checks use the sorted range -48 to 0.
    const auto accepted = customRangeRules::resolve (0.0, -48.0, -30.0, -6.0, true);
    EXPECT_TRUE (accepted.error.isEmpty());
    EXPECT_EQ (accepted.minimum, -30.0);
    EXPECT_EQ (accepted.maximum, -6.0);

    EXPECT_TRUE (customRangeRules::resolve (0.0, -48.0, -48.0, 0.0, true).clears);
    EXPECT_EQ (customRangeRules::resolve (0.0, -48.0, 3.0, std::nullopt, true).error,
               juce::String (customRangeRules::minimumOutsideNormalRange));

    // checkDisplayBounds reports the same errors for a pair of plain numbers, also against the
    // sorted range.
    EXPECT_TRUE (customRangeRules::checkDisplayBounds (0.0, -48.0, -40.0, -10.0).isEmpty());
    EXPECT_EQ (customRangeRules::checkDisplayBounds (0.0, -48.0, -50.0, -10.0),
               juce::String (customRangeRules::minimumOutsideNormalRange));
    EXPECT_EQ (customRangeRules::checkDisplayBounds (0.0, -48.0, -40.0, 1.0),
               juce::String (customRangeRules::maximumOutsideNormalRange));
}

TEST (CustomRangeRules, ValuesArePrintedWithTheDecimalsOfTheirInterval)
{
    struct Case
    {
        double value, interval;
        const char* text;
    };
    // The interval sets the decimals: 0.5 gives one, 0.01 two and 1.5e-6 six. With a zero or
    // infinite interval there is nothing to derive them from, so 7.25 gets three decimals, while
    // the whole number 7 with interval 0 gets none.
    const Case cases[] = {
        { 12.0, 1.0, "12" },        { 12.5, 0.5, "12.5" },    { 0.25, 0.01, "0.25" },
        { 3.0, 0.001, "3.000" },    { 1.0, 1.5e-6, "1.000000" }, { 20000000.0, 1.0, "20000000" },
        { 7.0, 0.0, "7" },          { -7.0, 0.0, "-7" },      { 7.25, 0.0, "7.250" },
        { 0.5, std::numeric_limits<double>::infinity(), "0.500" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (customRangeRules::formatValue (c.value, c.interval), juce::String (c.text));
    }

    // A value that rounds to zero loses its minus sign: -0.01 with one decimal prints 0.0, not
    // -0.0.
    EXPECT_EQ (customRangeRules::formatFixed (-0.0, 1), "0.0");
    EXPECT_EQ (customRangeRules::formatFixed (-0.01, 1), "0.0");
    EXPECT_EQ (customRangeRules::formatFixed (-0.4, 0), "0");
    EXPECT_EQ (customRangeRules::formatFixed (-48.0, 3), "-48.000");
    EXPECT_EQ (customRangeRules::decimalsForInterval (0.1), 1);
    // -1 is the answer for an interval that gives no decimals, distinct from 0, which means whole
    // numbers.
    EXPECT_EQ (customRangeRules::decimalsForInterval (-1.0), -1);
}
