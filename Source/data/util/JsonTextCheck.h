#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// JUCE's JSON parser recurses once per nesting level and gathers the digits of
// a number in a 64-bit integer without a bound: a hostile or damaged file could
// overflow either, so text from outside is checked before it reaches the parser.
namespace JsonTextCheck
{
inline constexpr int maxNesting = 64;
inline constexpr int maxNumberDigits = 18;

struct Result
{
    char firstSignificant = 0; // 0 when the text holds only white space
    juce::String problem;      // empty when the parser may be given the text
};

// Also refuses text after the end of the top-level object or list. A stray
// closing bracket is left to the parser, which reports it.
Result check (const char* utf8, size_t numBytes);
Result check (const juce::String& text);
} // namespace JsonTextCheck
