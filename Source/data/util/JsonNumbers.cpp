/*
 * Turns JSON values and loose text into finite numbers, and into integers or floats held within
 * their type's range. toNumber is the entry for JSON values: it hands strings to leadingNumber,
 * and toInt, toFloat and getJsonNumber build on its optional result. leadingInteger reads digits
 * by itself and has no way to report a failure; it shares saturateToInt with the other integer
 * conversions.
 */
#include "data/util/JsonNumbers.h"

#include "data/util/JsonTextCheck.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <locale.h>

namespace JsonNumbers
{
std::optional<double> toNumber (const juce::var& value)
{
    if (value.isVoid() || value.isUndefined())
        return std::nullopt;

    // An array or object matches no branch below and so counts as 0, not as no number.
    double number = 0.0;
    if (value.isInt() || value.isInt64())
        number = (double) static_cast<juce::int64> (value);
    else if (value.isDouble())
        number = static_cast<double> (value);
    else if (value.isBool())
        number = static_cast<bool> (value) ? 1.0 : 0.0;
    else if (value.isString())
        return leadingNumber (value.toString());

    if (! std::isfinite (number))
        return std::nullopt;
    return number;
}

// Reads the number a text begins with and ignores the rest: " -3.5e2x" gives -350. Text without
// digits gives 0; an empty result is kept for nan, inf, an exponent that is too long, and
// overflow.
std::optional<double> leadingNumber (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;

    // What strtod is given: the number's own characters, ASCII only.
    std::string number;
    if (*p == '-' || *p == '+')
    {
        if (*p == '-')
            number += '-';
        ++p;
    }
    const auto isDigit = [] (juce::juce_wchar c) { return c >= '0' && c <= '9'; };
    const auto startsWord = [&p] (const char* word)
    {
        // Works on a copy, so a failed match consumes nothing. Only the beginning is compared:
        // "Infinity" matches "inf".
        auto q = p;
        for (; *word != 0; ++word, ++q)
            if (juce::CharacterFunctions::toLowerCase (*q) != (juce::juce_wchar) *word)
                return false;
        return true;
    };
    if (startsWord ("nan") || startsWord ("inf"))
        return std::nullopt;

    size_t digits = 0;
    for (; isDigit (*p); ++p, ++digits)
        number += (char) *p;
    if (*p == '.')
    {
        number += '.';
        for (++p; isDigit (*p); ++p, ++digits)
            number += (char) *p;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers while
    // "." and "-" give 0.
    if (digits == 0)
        return 0.0;

    if (*p == 'e' || *p == 'E')
    {
        // A second cursor, because the exponent joins the number only if digits follow: "3em"
        // stays 3.
        auto q = p + 1;
        std::string exponent ("e");
        if (*q == '-' || *q == '+')
            exponent += (char) *q++;
        int significant = 0;
        bool any = false;
        for (; isDigit (*q); ++q)
        {
            any = true;
            // Leading zeros do not count towards the digit limit: "1e0005" is passed on as "1e5".
            if (significant == 0 && *q == '0')
                continue;
            if (++significant > JsonTextCheck::maxExponentDigits)
                return std::nullopt;
            exponent += (char) *q;
        }
        // An 'e' without digits is not part of the number.
        if (any)
            number += significant == 0 ? std::string ("e0") : exponent;
    }

    // Made once and kept, so that the point is the decimal sign whatever locale the host has set.
    static const auto cLocale = newlocale (LC_ALL_MASK, "C", (locale_t) nullptr);
    const auto value = strtod_l (number.c_str(), nullptr, cLocale);
    if (! std::isfinite (value))
        return std::nullopt;
    return value;
}

int saturateToInt (double value) noexcept
{
    // Both limits are exact as doubles. They are tested before the cast, since casting a double
    // outside the int range is undefined.
    constexpr auto lowest = (double) std::numeric_limits<int>::min();
    constexpr auto highest = (double) std::numeric_limits<int>::max();
    if (std::isnan (value))
        return 0;
    const auto truncated = std::trunc (value);
    if (truncated <= lowest)
        return std::numeric_limits<int>::min();
    if (truncated >= highest)
        return std::numeric_limits<int>::max();
    return (int) truncated;
}

int leadingInteger (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();
    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;

    // Past 1e12 the int limit is passed either way; stopping there keeps the
    // sum exact.
    double value = 0.0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = juce::jmin (value * 10.0 + (double) (*p - '0'), 1e12);
    return saturateToInt (negative ? -value : value);
}

std::optional<int> toInt (const juce::var& value)
{
    if (const auto number = toNumber (value))
        return saturateToInt (*number);
    return std::nullopt;
}

std::optional<float> toFloat (const juce::var& value)
{
    if (const auto number = toNumber (value))
    {
        // Converting 1e300 straight to float would leave its range; it becomes the largest float
        // instead.
        constexpr auto largest = (double) std::numeric_limits<float>::max();
        return (float) juce::jlimit (-largest, largest, *number);
    }
    return std::nullopt;
}

double getJsonNumber (const juce::DynamicObject* object, const juce::Identifier& key, double fallback)
{
    if (object == nullptr)
        return fallback;
    // A missing key takes the fallback, but a string without digits gives 0.
    return toNumber (object->getProperty (key)).value_or (fallback);
}

juce::String getJsonString (const juce::DynamicObject* object, const juce::Identifier& key,
                            const juce::String& fallback)
{
    if (object == nullptr)
        return fallback;
    const auto& value = object->getProperty (key);
    // Only a missing value takes the fallback; a stored empty string is returned as it is.
    return value.isVoid() || value.isUndefined() ? fallback : value.toString();
}

int roundToSaturatedInt (double value) noexcept
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return saturateToInt (std::round (value));
}
} // namespace JsonNumbers
