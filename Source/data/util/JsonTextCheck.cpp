#include "data/util/JsonTextCheck.h"

#include "data/util/Utf8Check.h"

#include <optional>
#include <string>

namespace JsonTextCheck
{
namespace
{
bool isJsonWhitespace (char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

Result check (const char* text, size_t size, Limits limits)
{
    Result scan;
    char quote = 0;
    bool escaped = false;
    bool topLevelClosed = false;
    int depth = 0;
    int digitRun = 0;
    // 1 right after an 'e' or 'E', 2 after a sign that follows one: the
    // digits that come next are an exponent.
    int exponentStart = 0;
    bool inExponent = false;
    // The digits that come next follow a '.': the parser never gathers them.
    bool afterPoint = false;
    bool inFraction = false;
    // The integer part's digits after its leading zeros, and how they
    // compare with largestIntegerPart's first ones (-1 less, 0 the same, 1
    // greater) while there are no more of them.
    int integerDigits = 0;
    int integerComparison = 0;
    // Where a '-' that begins a number was: the parser takes whatever comes
    // next (after white space) as the number's first digit.
    std::optional<size_t> minusAt;

    // The open objects and lists, innermost last; depth never passes
    // maxNesting, which is checked before a level is entered.
    struct Level
    {
        bool isObject = false;
        bool empty = true;
        int members = 0;
    };
    Level levels[maxNesting + 1];

    // Called for each significant character outside a text, and for the
    // quote that opens one: counts the member or element it begins.
    const auto countValue = [&] (char c, size_t at) -> bool
    {
        if (depth <= 0 || depth > maxNesting)
            return true;
        auto& level = levels[depth - 1];
        auto begins = false;
        if (level.isObject)
            begins = (c == ':');
        else if (c == ',')
            begins = true;
        else if (level.empty && c != ']')
            begins = true;
        level.empty = false;
        if (! begins)
            return true;

        ++scan.valuesInTotal;
        if (level.isObject)
        {
            scan.memberComparisons += level.members;
            scan.mostMembersInAnObject = juce::jmax (scan.mostMembersInAnObject, ++level.members);
        }
        if (level.isObject && level.members > limits.membersPerObject)
        {
            scan.problem = "an object has more than " + juce::String (limits.membersPerObject) + " members (at byte "
                           + juce::String ((juce::int64) at) + ")";
            return false;
        }
        if (scan.valuesInTotal > limits.valuesInTotal)
        {
            scan.problem = "the text holds more than " + juce::String (limits.valuesInTotal) + " values";
            return false;
        }
        if (scan.memberComparisons > limits.memberComparisons)
        {
            scan.problem = "its objects hold more members together than can be read quickly (more than "
                           + juce::String (limits.memberComparisons) + " member lookups)";
            return false;
        }
        return true;
    };

    for (size_t i = 0; i < size; ++i)
    {
        const auto at = i;
        const auto c = text[i];

        // Checked as bytes, inside texts too: the parser's decoder takes any
        // byte sequence on a guess (an overlong form of a quote reads as a
        // quote), and a NUL ends the text it parses early.
        if (c == 0)
        {
            scan.problem = "the text holds a NUL byte at byte " + juce::String ((juce::int64) at);
            return scan;
        }
        if ((unsigned char) c >= 0x80)
        {
            size_t length = 1;
            const auto* sequence = reinterpret_cast<const unsigned char*> (text + i);
            if (const auto* what = Utf8Check::problemWithSequence (sequence, size - i, length))
            {
                scan.problem = "the text is not UTF-8 at byte " + juce::String ((juce::int64) at) + " (" + what + ")";
                return scan;
            }
            // The rest of the sequence: never one of JSON's own characters.
            i += length - 1;
        }

        if (quote != 0)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == quote)
                quote = 0;
            continue;
        }

        if (isJsonWhitespace (c))
        {
            digitRun = 0;
            exponentStart = 0;
            afterPoint = false;
            continue;
        }

        if (minusAt.has_value() && (c < '0' || c > '9'))
        {
            scan.problem = "a '-' at byte " + juce::String ((juce::int64) *minusAt) + " is not followed by a digit";
            return scan;
        }
        minusAt.reset();

        if (scan.firstSignificant == 0)
            scan.firstSignificant = c;

        if (topLevelClosed)
        {
            scan.problem = "unexpected text after the end of the JSON value at byte " + juce::String ((juce::int64) at);
            return scan;
        }

        if (! countValue (c, at))
            return scan;

        if (c >= '0' && c <= '9')
        {
            if (digitRun == 0)
            {
                inExponent = exponentStart != 0;
                inFraction = afterPoint && ! inExponent;
                integerDigits = 0;
                integerComparison = 0;
            }
            exponentStart = 0;
            afterPoint = false;
            ++digitRun;
            if (inExponent && digitRun > maxExponentDigits)
            {
                scan.problem = "the exponent of a number at byte " + juce::String ((juce::int64) at) + " has more than "
                               + juce::String (maxExponentDigits) + " digits";
                return scan;
            }
            if (! inExponent && ! inFraction && (integerDigits > 0 || c != '0'))
            {
                constexpr int largestDigits = (int) std::char_traits<char>::length (largestIntegerPart);
                if (integerDigits < largestDigits && integerComparison == 0)
                    integerComparison = (c > largestIntegerPart[integerDigits]) - (c < largestIntegerPart[integerDigits]);
                ++integerDigits;
                if (integerDigits > largestDigits || (integerDigits == largestDigits && integerComparison > 0))
                {
                    scan.problem = "a number at byte " + juce::String ((juce::int64) at)
                                   + " has an integer part larger than " + largestIntegerPart;
                    return scan;
                }
            }
            continue;
        }

        digitRun = 0;
        afterPoint = c == '.';
        if (c == '-' && exponentStart != 1)
            minusAt = at;
        exponentStart = (c == 'e' || c == 'E') ? 1 : ((c == '+' || c == '-') && exponentStart == 1 ? 2 : 0);

        if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '{' || c == '[')
        {
            if (++depth > maxNesting)
            {
                scan.problem = "the text is nested more than " + juce::String (maxNesting) + " levels deep";
                return scan;
            }
            levels[depth - 1] = Level { c == '{', true, 0 };
        }
        else if (c == '}' || c == ']')
        {
            const auto closer = [&]
            { return juce::String ("a '") + c + "' at byte " + juce::String ((juce::int64) at); };
            if (depth == 0)
            {
                scan.problem = closer() + " closes nothing";
                return scan;
            }
            if (levels[depth - 1].isObject != (c == '}'))
            {
                scan.problem =
                    closer() + " does not match the '" + (levels[depth - 1].isObject ? "{" : "[") + "' it would close";
                return scan;
            }
            if (--depth == 0 && (scan.firstSignificant == '{' || scan.firstSignificant == '['))
                topLevelClosed = true;
        }
    }
    if (minusAt.has_value())
        scan.problem = "a '-' at byte " + juce::String ((juce::int64) *minusAt) + " is not followed by a digit";
    return scan;
}

Result check (const juce::String& text, Limits limits)
{
    return check (text.toRawUTF8(), text.getNumBytesAsUTF8(), limits);
}
} // namespace JsonTextCheck
