#include "data/util/JsonTextCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// Every JSON text from outside meets the check before the parser: what it
// lets through must be text the parser reads safely, bracket by bracket and
// byte by byte, and nothing a musician's files hold may be refused by it.
TEST (JsonTextCheck, RefusesStrayClosersNulBytesAndTextThatIsNotUtf8)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* problem; // empty: the text passes
    };
    using namespace std::string_literals;
    const Case cases[] = {
        { "a closer with nothing open, then an opener", "}{", "closes nothing" },
        { "a lone list closer", "]", "closes nothing" },
        { "one closer too many", "{}}", "after the end" },
        { "many closers, then an opener", std::string (5000, '}') + "{", "closes nothing" },
        { "a closer inside a scalar's text", "1]", "closes nothing" },
        { "a list closed as an object", "[}", "'}' at byte 1 does not match" },
        { "an object closed as a list", R"({"a": [1, 2}])", "'}' at byte 11 does not match" },
        { "a NUL inside a text", "{\"a\": \"x\0y\"}"s, "NUL byte at byte 8" },
        { "a NUL after the value", "{\"a\": 1}\0"s, "NUL byte at byte 8" },
        { "a NUL, then bytes that are not UTF-8", "{}\0\xff\xf0"s, "NUL byte at byte 2" },
        { "a NUL before the value", "\0{}"s, "NUL byte at byte 0" },
        { "a stray continuation byte", "{\"a\": \"\x80\"}", "not UTF-8 at byte 7" },
        { "a byte UTF-8 never uses", "[\"\xff\"]", "not UTF-8 at byte 2" },
        { "overlong '/' in two bytes", "[\"\xc0\xaf\"]", "not UTF-8 at byte 2" },
        { "overlong quote outside a text", "[1,\xc0\xa2]", "not UTF-8 at byte 3" },
        { "overlong in three bytes", "[\"\xe0\x80\xaf\"]", "not UTF-8 at byte 2" },
        { "overlong in four bytes", "[\"\xf0\x80\x80\xaf\"]", "not UTF-8 at byte 2" },
        { "a high surrogate", "[\"\xed\xa0\x80\"]", "not UTF-8 at byte 2" },
        { "a low surrogate", "[\"\xed\xbf\xbf\"]", "not UTF-8 at byte 2" },
        { "U+110000", "[\"\xf4\x90\x80\x80\"]", "not UTF-8 at byte 2" },
        { "a five-byte lead", "[\"\xf8\x88\x80\x80\x80\"]", "not UTF-8 at byte 2" },
        { "a sequence cut by a quote", "[\"\xe2\x82\"]", "not UTF-8 at byte 2" },
        { "a sequence cut by the end", "[\"\xf0\x9f\x98", "not UTF-8 at byte 2" },
        { "a sequence cut after the value", "{}\xe2", "not UTF-8 at byte 2" },

        { "names in three scripts",
          "{\"a\": [\"Zo\xc3\xab\", \"\xd0\x9c\xd0\xb0\xd1\x80\xd0\xb8\xd1\x8f\", "
          "\"\xe9\x9f\xb3\xe6\xa5\xbd\"]}",
          "" },
        { "the edges of each length",
          "[\"\xc2\x80\", \"\xdf\xbf\", \"\xe0\xa0\x80\", \"\xed\x9f\xbf\", \"\xee\x80\x80\", \"\xef\xbf\xbf\", "
          "\"\xf0\x90\x80\x80\", \"\xf4\x8f\xbf\xbf\"]",
          "" },
        { "an emoji and a euro sign", "{\"n\": \"\xf0\x9f\x98\x80 \xe2\x82\xac\"}", "" },
        { "a byte-order mark", "\xef\xbb\xbf{}", "" },
        { "brackets inside texts", R"({"a": "}{][", "b": ['}', "]"]})", "" },
        { "matched nesting", R"([{"a": [{}, []]}, [[{"b": {}}]]])", "" },
        { "an unclosed text, left to the parser", "{\"a\": \"", "" },
        // The parser reads an exponent into an int.
        { "an exponent of ten digits", "[1.5e-0617283928]", "exponent of a number at byte 15 has more than 9 digits" },
        { "an exponent of ten digits after a sign", "[2E+1234567890]",
          "exponent of a number at byte 13 has more than" },
        // After a '-' (and white space) the parser takes any character as a
        // number's first digit, and gathers the digits after it.
        { "a '-' before a character that is no digit",
          "[-\x7f"
          "123456789012345678]",
          "'-' at byte 1 is not followed by a digit" },
        { "a '-' before a letter", "[1, -x]", "'-' at byte 4 is not followed by a digit" },
        { "a '-' before a character of two bytes",
          "[-\xc3\xa9"
          "1]",
          "'-' at byte 1 is not followed by a digit" },
        { "a '-' at the end", "[-", "'-' at byte 1 is not followed by a digit" },
        { "negative numbers", "[-0, -1.5e-7, - 12, -\t3, 1e-5, -123456789012345678]", "" },
        { "exponents of nine digits", "[1.5e-061728392, 2E+123456789, 3e999999999, 12345678901.5]", "" },
    };
    for (const auto& c : cases)
    {
        const auto result = JsonTextCheck::check (c.bytes.data(), c.bytes.size());
        if (*c.problem == 0)
            EXPECT_EQ (result.problem, "") << c.name;
        else
            EXPECT_TRUE (result.problem.contains (c.problem)) << c.name << ": \"" << result.problem << "\"";
    }

    // A text made into a juce::String is checked by its bytes as well.
    EXPECT_TRUE (JsonTextCheck::check (juce::String ("}{")).problem.contains ("closes nothing"));
    EXPECT_EQ (JsonTextCheck::check (juce::String::fromUTF8 ("{\"a\": \"Zo\xc3\xab\"}")).firstSignificant, '{');
}

// Whatever JUCE's own writer writes reads back through the check and the
// parser: every decade of doubles, both signs, subnormals, and integers at the
// int and int64 edges. The writer puts 19 or 20 digits after the '.' for
// 1e-5 <= |x| < 1e-3 and 19 digits in an int64's integer part.
TEST (JsonTextCheck, EveryNumberJucesWriterWritesReadsBack)
{
    const auto readBack = [] (const juce::var& value, juce::var& parsed) -> juce::String
    {
        const auto text = "[" + juce::JSON::toString (value, true) + "]";
        if (const auto problem = JsonTextCheck::check (text).problem; problem.isNotEmpty())
            return text + " was refused: " + problem;
        juce::var list;
        if (const auto outcome = juce::JSON::parse (text, list); outcome.failed())
            return text + " did not parse";
        parsed = list[0];
        return {};
    };

    int doubles = 0;
    for (int decade = -330; decade <= 308; ++decade)
        for (const auto mantissa : { 1.0, 1.2345678901234567, 3.0000000000000004, 9.87654321 })
            for (const auto sign : { 1.0, -1.0 })
            {
                const auto x = sign * mantissa * std::pow (10.0, decade);
                if (! std::isfinite (x))
                    continue;
                juce::var parsed;
                const auto problem = readBack (x, parsed);
                ASSERT_EQ (problem, "") << x;
                const auto y = (double) parsed;
                // The writer gives 15 or 16 significant digits, and the reader
                // keeps 18 after the '.' (14 of them significant below 1e-4);
                // below 1e-308 it reads 0.
                if (std::abs (x) >= 1e-307)
                {
                    EXPECT_LE (std::abs (y - x), std::abs (x) * 1e-13) << juce::JSON::toString (x, true);
                }
                else
                {
                    EXPECT_TRUE (y == 0.0 || std::abs (y - x) <= std::abs (x) * 1e-13) << x;
                }
                ++doubles;
            }
    EXPECT_GT (doubles, 5000);

    for (const auto x : { std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1e-5, 1e-3,
                          0.000123456789, -0.0000987654321, 0.0 })
    {
        juce::var parsed;
        EXPECT_EQ (readBack (x, parsed), "") << x;
    }

    for (const juce::int64 x : { std::numeric_limits<juce::int64>::max(), std::numeric_limits<juce::int64>::min() + 1,
                                 (juce::int64) std::numeric_limits<int>::max() + 1,
                                 (juce::int64) std::numeric_limits<int>::min() - 1, (juce::int64) 1 << 62 })
    {
        juce::var parsed;
        ASSERT_EQ (readBack (x, parsed), "") << x;
        EXPECT_EQ ((juce::int64) parsed, x);
    }
    for (const int x : { std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0, -1 })
    {
        juce::var parsed;
        ASSERT_EQ (readBack (x, parsed), "") << x;
        EXPECT_EQ ((int) parsed, x);
    }
}

// The parser gathers a number's integer part in an int64 and nothing after
// its '.': the check refuses exactly what would overflow.
TEST (JsonTextCheck, IntegerPartsAreHeldToWhatTheParserGathers)
{
    struct Case
    {
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        { "[9223372036854775807]", true },
        { "[-9223372036854775807]", true },
        // Gathered as 9223372036854775808 before it is negated.
        { "[-9223372036854775808]", false },
        { "[9223372036854775808]", false },
        { "[9300000000000000000]", false },
        { "[12345678901234567890]", false },
        { "[9223372036854775807.5]", true },
        { "[9223372036854775808.5]", false },
        { "[9223372036854775808e-3]", false },
        { "[00000000009223372036854775807]", true },
        { "[0.000012345678901234567890123456789]", true },
        { "[1.0000000000000000000000000000000000000001]", true },
        { "[0.5e12345678901]", false },
    };
    for (const auto& c : cases)
    {
        const auto problem = JsonTextCheck::check (juce::String (c.text)).problem;
        EXPECT_EQ (problem.isEmpty(), c.passes) << c.text << ": " << problem;
        if (c.passes)
        {
            EXPECT_TRUE (juce::JSON::parse (juce::String (c.text)).isArray()) << c.text;
        }
    }
}
