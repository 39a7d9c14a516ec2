#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// JUCE's XML parser recurses once per nested element, and a document type
// declaration lets entities expand into more elements (and into each other)
// behind any count taken from the text. XML from outside (a host's saved
// state, the settings and window-state files, a setting's value) is checked
// here before it reaches the parser, as JsonTextCheck does for JSON.
namespace XmlTextCheck
{
inline constexpr int maxNesting = 64;

// Empty when the parser may be given the text: elements nested no deeper
// than `nestingLimit`, and no document type declaration. Malformed text that
// passes is left to the parser, which reports it; the scan stops at a zero
// byte, where the parser stops too.
juce::String problemWith (const char* utf8, size_t numBytes, int nestingLimit = maxNesting);

// The same, with the bytes first held to strict UTF-8 (Utf8Check) all the
// way to the end: JUCE's parser steps over as many bytes as a lead byte
// announces without looking at them, so it would not read what the scan read.
juce::String problemWithBytes (const char* bytes, size_t numBytes, int nestingLimit = maxNesting);
} // namespace XmlTextCheck
