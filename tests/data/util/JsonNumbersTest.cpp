#include "data/util/JsonNumbers.h"
#include "data/layout/A6StyleProperties.h"

#include <gtest/gtest.h>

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
    for (const auto& c : cases)
        EXPECT_EQ (JsonNumbers::toInt (c.value), c.expected) << c.name;
}

TEST (JsonNumbers, FloatsAreHeldInsideTheFloatRange)
{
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
    const auto* object = parsed.getDynamicObject();
    ASSERT_NE (object, nullptr);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "a", -1.0), 2.5);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "b", -1.0), -1.0);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "c", -1.0), -1.0);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "d", -1.0), 3.0);
    EXPECT_EQ (JsonNumbers::getJsonNumber (object, "missing", -1.0), -1.0);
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
    EXPECT_EQ (JsonNumbers::getJsonString (object, "d", "f"), "1");
    EXPECT_EQ (JsonNumbers::getJsonString (object, "e", "f"), "2.5");
    EXPECT_EQ (JsonNumbers::getJsonString (object, "missing", "f"), "f");
    EXPECT_EQ (JsonNumbers::getJsonString (nullptr, "a", "f"), "f");

    EXPECT_EQ (JsonNumbers::roundToSaturatedInt (2.5), 3);
    EXPECT_EQ (JsonNumbers::roundToSaturatedInt (-2.5), -3);
    EXPECT_EQ (JsonNumbers::roundToSaturatedInt (1e300), intMax);
}
