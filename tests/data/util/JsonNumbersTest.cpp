/*
 * Pins how loosely typed document values turn into numbers and texts: var values, members of
 * parsed objects, style properties and raw texts are converted and compared with known results.
 * Two outcomes recur. A finite number too large for its target is held at the target's limit,
 * while null, infinite and not-a-number values give no number, which makes a member reader return
 * the caller's fallback.
 */
#include "data/util/JsonNumbers.h"
#include "data/layout/A6StyleProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
constexpr auto intMax = std::numeric_limits<int>::max();
constexpr auto intMin = std::numeric_limits<int>::min();
} // namespace

// What a document may hold where an integer is expected, and what it reads as.
TEST (JsonNumbers, IntegersFollowTheVarRulesAndSaturate)
{
    struct Case
    {
        const char* name;
        juce::var value;
        std::optional<int> expected;
    };
    // Text without a number reads as 0, but null reads as nothing, so a caller can tell a missing
    // value from a poor one. 2^40 must end at the int maximum; keeping only its low 32 bits would
    // give 0.
    const Case cases[] = {
        { "int", 5, 5 },
        { "int64 beyond int", (juce::int64) 1 << 40, intMax },
        { "fraction truncates", 7.9, 7 },
        { "negative fraction truncates toward zero", -7.9, -7 },
        { "huge", 1e300, intMax },
        { "huge negative", -1e300, intMin },
        { "numeric text", "8", 8 },
        { "text starting with a number", "12abc", 12 },
        { "text of a huge number", "99999999999999999999999", intMax },
        { "text without a number", "abc", 0 },
        { "true", true, 1 },
        { "false", false, 0 },
        { "missing or null", juce::var(), std::nullopt },
        { "infinite", std::numeric_limits<double>::infinity(), std::nullopt },
        { "not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt },
    };
    // Compares optionals, so an expected nullopt is not met by a 0.
    for (const auto& c : cases)
        EXPECT_EQ (JsonNumbers::toInt (c.value), c.expected) << c.name;
}

TEST (JsonNumbers, FloatsAreHeldInsideTheFloatRange)
{
    // 1e300 is far above the largest float, about 3.4e38, and has to stop there instead of
    // becoming infinite.
    EXPECT_EQ (JsonNumbers::toFloat (1e300), std::numeric_limits<float>::max());
    EXPECT_EQ (JsonNumbers::toFloat (-1e300), -std::numeric_limits<float>::max());
    EXPECT_EQ (JsonNumbers::toFloat (0.84), 0.84f);
    EXPECT_FALSE (JsonNumbers::toFloat (juce::var()).has_value());
}

// JUCE's parser turns an exponent beyond the double range into infinity: such
// a member counts as missing rather than as a number.
TEST (JsonNumbers, MemberReaderFallsBackForMissingNullAndOverflowingMembers)
{
    const auto parsed = juce::JSON::parse (R"({"a": 2.5, "b": null, "c": 1e999, "d": "3"})");
    // The pointer belongs to the parsed var, which must stay alive while the members are read.
    const auto* object = parsed.getDynamicObject();
    ASSERT_NE (object, nullptr);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "a", -1.0), 2.5);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "b", -1.0), -1.0);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "c", -1.0), -1.0);
    // A quoted number counts as a number here, so the text "3" gives 3 and not the fallback.
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "d", -1.0), 3.0);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "missing", -1.0), -1.0);
    // A null object acts like one without the member, so callers may pass the result of
    // getDynamicObject unchecked.
    EXPECT_EQ (JsonNumbers::getJsonNumber (nullptr, "a", -1.0), -1.0);
}

// Component properties come from layout files too: the style readers take the
// same conversion.
TEST (JsonNumbers, StylePropertyReadersSaturateAndSkipNonFiniteValues)
{
    juce::NamedValueSet properties;
    const juce::Identifier number ("number");
    properties.set (number, 1e300);
    EXPECT_EQ (A6StyleProperties::readInt (properties, number), intMax);
    // Setting the same name replaces the value before it, so each check sees just the latest one.
    properties.set (number, std::numeric_limits<double>::infinity());
    EXPECT_FALSE (A6StyleProperties::readInt (properties, number).has_value());
    EXPECT_FALSE (A6StyleProperties::readNumber (properties, number).has_value());
    properties.set (number, juce::var());
    EXPECT_FALSE (A6StyleProperties::readInt (properties, number).has_value());
}

TEST (JsonNumbers, TextReaderTakesAnyPresentMemberAsText)
{
    const auto parsed = juce::JSON::parse (R"({"a": "x", "b": null, "c": 12, "d": true, "e": 2.5})");
    const auto* object = parsed.getDynamicObject();
    ASSERT_NE (object, nullptr);
    EXPECT_EQ (JsonNumbers::getJsonString (object, "a", "f"), "x");
    EXPECT_EQ (JsonNumbers::getJsonString (object, "b", "f"), "f");
    EXPECT_EQ (JsonNumbers::getJsonString (object, "c", "f"), "12");
    // A boolean takes JUCE's text form, "1" for true, not the JSON word.
    EXPECT_EQ (JsonNumbers::getJsonString (object, "d", "f"), "1");
    EXPECT_EQ (JsonNumbers::getJsonString (object, "e", "f"), "2.5");
    EXPECT_EQ (JsonNumbers::getJsonString (object, "missing", "f"), "f");
    EXPECT_EQ (JsonNumbers::getJsonString (nullptr, "a", "f"), "f");

    // Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ (JsonNumbers::roundToSaturatedInt (2.5), 3);
    EXPECT_EQ (JsonNumbers::roundToSaturatedInt (-2.5), -3);
    EXPECT_EQ (JsonNumbers::roundToSaturatedInt (1e300), intMax);
}

// A text read as a number never reaches juce::String::getDoubleValue, which
// gathers an exponent in an int (undefined past nine digits) and misreads long
// digit runs: each text reads as strtod reads its leading number, and a
// runaway exponent is refused.
TEST (JsonNumbers, TextsReadAsNumbersAreReadWholeAndRunawayExponentsRefused)
{
    struct Case
    {
        const char* name;
        juce::String text;
        std::optional<double> expected;
    };
    // A number of 1,100 digits is far beyond the double range, which ends near 1.8e308, so alone
    // it is refused.
    const auto manyOnes = juce::String::repeatedString ("1", 1100);
    // Digits and exponent must be combined before the range is judged: 1,100 ones with e-1090
    // leave ten digits before the point, an ordinary number. An 'e' without digits is not part of
    // the number, so "7e+x" is 7.
    const Case cases[] = {
        { "a runaway exponent", "1e99999999999", std::nullopt },
        { "a runaway negative exponent", "-2.5E-123456789012", std::nullopt },
        { "nine exponent digits overflow to infinity", "1e999999999", std::nullopt },
        { "leading zeros of an exponent count for nothing", "1e0000000000000005", 1e5 },
        { "a tiny exponent of nine digits reads as zero", "1e-999999999", 0.0 },
        { "18 zeros after the point", "0.0000000000000000001", 1e-19 },
        { "20 digits after the point", "0.00012345678901234567", 0.00012345678901234567 },
        { "1,100 digits before the point", manyOnes, std::nullopt },
        { "1,100 digits then an exponent", manyOnes + "e-1090", 1111111111.1111111 },
        { "blanks, a sign, a bare point and an exponent", "  -.5e3x", -500.0 },
        { "an 'e' without digits", "7e", 7.0 },
        { "an 'e' and a sign without digits", "7e+x", 7.0 },
        { "a trailing point", "8.", 8.0 },
        { "a plus sign", "+3", 3.0 },
        { "two signs", "+-3", 0.0 },
        { "no number", "abc", 0.0 },
        { "a point alone", ".", 0.0 },
        { "nan", "NaN", std::nullopt },
        { "infinity", "-inf", std::nullopt },
        { "a digit that is not ASCII", juce::String::fromUTF8 ("\xd9\xa3"), 0.0 },
    };
    for (const auto& c : cases)
    {
        const auto read = JsonNumbers::toNumber (c.text);
        // Has to stop the test on a mismatch, because the comparison below dereferences the
        // result.
        ASSERT_EQ (read.has_value(), c.expected.has_value()) << c.name;
        if (c.expected.has_value())
        {
            // The tolerance scales with the expected value. A fixed 1e-15 would let 1e-19 read as
            // 0 and still pass; where 0 is expected the tolerance is 0, so the match is exact.
            EXPECT_NEAR (*read, *c.expected, std::abs (*c.expected) * 1e-15) << c.name;
        }
        // Both entry points must agree exactly, including on which texts they refuse.
        EXPECT_EQ (JsonNumbers::leadingNumber (c.text), read) << c.name;
    }

    // A damaged bank number, through the readers of a document.
    const auto document = juce::JSON::parse (R"({"bankNumber": "1e99999999999"})");
    // The refused text gives no integer, not the 0 that text without a number gives.
    EXPECT_EQ (JsonNumbers::toInt (document["bankNumber"]), std::nullopt);
    EXPECT_EQ (JsonNumbers::getJsonNumber (document.getDynamicObject(), "bankNumber", -1.0), -1.0);
}
