#include "data/layout/LayoutFieldText.h"

#include "data/util/JsonNumbers.h"

#include <cmath>
#include <limits>

namespace LayoutFieldText
{
juce::String fromText (const juce::String& text)
{
    return text.replace ("\r\n", "\\n").replace ("\n", "\\n").replace ("\r", "\\n");
}

juce::String toText (const juce::String& field)
{
    return field.replace ("\\n", "\n");
}

int leadingInteger (const juce::String& field)
{
    auto p = field.getCharPointer();
    while (*p == ' ')
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;

    double value = 0.0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = juce::jmin (value * 10.0 + (double) (*p - '0'), 1e12);
    return JsonNumbers::saturateToInt (negative ? -value : value);
}

float leadingNumber (const juce::String& field)
{
    const auto value = field.getDoubleValue();
    if (! std::isfinite (value))
        return 0.0f;
    constexpr auto largest = (double) std::numeric_limits<float>::max();
    return (float) juce::jlimit (-largest, largest, value);
}
} // namespace LayoutFieldText
