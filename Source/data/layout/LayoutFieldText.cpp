/*
 * Converts between layout values and one-line field text, leaving the number parsing to
 * JsonNumbers.
 */
#include "data/layout/LayoutFieldText.h"

#include "data/util/JsonNumbers.h"

#include <cmath>
#include <limits>

namespace LayoutFieldText
{
juce::String fromText (const juce::String& text)
{
    // The pair goes first, or "\r\n" would become two marks.
    return text.replace ("\r\n", "\\n").replace ("\n", "\\n").replace ("\r", "\\n");
}

juce::String toText (const juce::String& field)
{
    return field.replace ("\\n", "\n");
}

int leadingInteger (const juce::String& field)
{
    return JsonNumbers::leadingInteger (field);
}

float leadingNumber (const juce::String& field)
{
    const auto value = JsonNumbers::leadingNumber (field);
    if (! value.has_value())
        return 0.0f;
    // Limited while still a double, since casting 1e300 straight to float would be undefined.
    constexpr auto largest = (double) std::numeric_limits<float>::max();
    return (float) juce::jlimit (-largest, largest, *value);
}
} // namespace LayoutFieldText
