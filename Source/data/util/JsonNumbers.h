#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Numbers read from documents and component properties. JUCE's own var
// conversions cast a double straight to int or float, which is undefined once
// the value lies outside the target's range (a coordinate of 1e300 in a damaged
// file), and wrap digit runs of numeric text silently. These readers follow the
// var rules otherwise: integers, doubles and booleans convert as numbers, text by
// its leading number (0 when it starts with none), any other kind as 0. A void
// value (a missing member, a JSON null) and a value that is not finite count as
// not present.
namespace JsonNumbers
{
std::optional<double> toNumber (const juce::var& value);

// The number a text starts with, in the grammar juce::String::getDoubleValue
// reads (leading blanks, one sign, digits with one '.', an exponent when
// digits follow its 'e'); 0 for a text that starts with none. Not present when
// the text says "nan" or "inf", when the value is not finite, or when the
// exponent has more than JsonTextCheck::maxExponentDigits digits after its
// leading zeros: getDoubleValue gathers those in an int, which such a text
// overflows. Every text from outside read as a number comes here instead:
// getDoubleValue also reads the wrong value for more than 1,017 digits
// before the '.' and for more than 17 zeros after it (1e-19 in full reads
// as 0), which this reader takes whole, as strtod in the C locale does.
std::optional<double> leadingNumber (const juce::String& text);

// Truncated toward zero, then held inside the int range.
std::optional<int> toInt (const juce::var& value);

// Held inside the float range before it is narrowed.
std::optional<float> toFloat (const juce::var& value);

// A finite double truncated toward zero and held inside the int range.
int saturateToInt (double value) noexcept;

// The integer a text starts with: leading blanks, one sign and the digits up
// to the first other character, held inside the int range; 0 for a text
// without leading digits. Unlike juce::String::getIntValue a long digit run
// never wraps round to a small number.
int leadingInteger (const juce::String& text) noexcept;

// The tolerant member reader of the document readers: the member converted as
// above, or the fallback when the object is null or the member is missing,
// null or not finite.
double getJsonNumber (const juce::DynamicObject* object, const juce::Identifier& key, double fallback);

// The text reader beside it: a present member as its string form (numbers and
// booleans included), the fallback when the object is null or the member is
// missing or null.
juce::String getJsonString (const juce::DynamicObject* object, const juce::Identifier& key,
                            const juce::String& fallback);

// The number rounded to the nearest integer, halves away from zero, then held
// inside the int range.
int roundToSaturatedInt (double value) noexcept;
} // namespace JsonNumbers
