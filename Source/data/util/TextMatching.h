#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <initializer_list>

// Membership tests that the effect, help and mod-routing tables use to spell
// their rules as lists of labels or NRPNs.
namespace TextMatching
{
inline bool isOneOf (const juce::String& text, std::initializer_list<const char*> candidates)
{
    return std::any_of (candidates.begin(), candidates.end(), [&] (const char* c) { return text == c; });
}

inline bool isOneOf (int value, std::initializer_list<int> candidates)
{
    return std::find (candidates.begin(), candidates.end(), value) != candidates.end();
}
} // namespace TextMatching
