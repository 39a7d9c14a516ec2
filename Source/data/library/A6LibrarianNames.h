#pragma once

#include <juce_core/juce_core.h>

// The name rules every part of the librarian shares: what the synth accepts as
// a name, how two names are compared, and how a name becomes a file name.
// Pure functions; any thread.
namespace A6Librarian
{
inline constexpr int a6NameLength = 16;
inline constexpr int fileStemLength = 48;

// The A6 name rule: line breaks and tabs become spaces, only printable ASCII
// (0x20..0x7E) is kept, at most 16 characters, trimmed at both ends. The limit
// is the synth's, whatever maxLength asks.
juce::String sanitizeA6AsciiName (juce::String name, int maxLength = a6NameLength);

// The comparison key of a Program or bank name: lower case, runs of white
// space folded into one space, trimmed. "  Big   Bass " gives "big bass".
juce::String normalizeLibraryNameKey (juce::String name);

// An array var with one string var per element, in order.
juce::var stringArrayToVar (const juce::StringArray& values);

// The file-name stem of a name: ASCII letters and digits kept, spaces, '-' and
// '_' turned into single dashes, everything else dropped, at most 48
// characters, no dash at either end. The fallback, unchanged, when nothing
// remains. Only letters, digits and inner dashes survive, so a stem can never
// name a folder or leave the folder it is placed in.
juce::String makeLibraryFileStem (const juce::String& name, const juce::String& fallback);

// A slot number as three digits, "007"; larger numbers keep all their digits.
juce::String formatSlotNumber (int slot);
} // namespace A6Librarian
