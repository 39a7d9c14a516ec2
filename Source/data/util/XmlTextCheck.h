#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// JUCE's XML parser recurses once per nested element, and a document type
// declaration lets entities expand into more elements (and into each other)
// behind any count taken from the text. XML from outside (a host's saved
// state) is checked here before it reaches the parser, as JsonTextCheck does
// for JSON.
namespace XmlTextCheck
{
inline constexpr int maxNesting = 64;

// Empty when the parser may be given the text: elements nested no deeper
// than maxNesting, and no document type declaration. Malformed text that
// passes is left to the parser, which reports it; the scan stops at a zero
// byte, where the parser stops too.
juce::String problemWith (const char* utf8, size_t numBytes);
} // namespace XmlTextCheck
