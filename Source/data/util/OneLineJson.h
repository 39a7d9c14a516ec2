#pragma once

#include <juce_core/juce_core.h>

// The JSON text of a value exactly as juce::JSON::writeToStream (out, value,
// true, 15) writes it, byte for byte: one line, ", " and "\": " between
// members, every character outside printable ASCII escaped as \uXXXX (UTF-16
// surrogate pairs past the first plane), doubles in JUCE's own shortest form
// and non-finite ones as null, void as null, undefined as undefined, and
// whatever JUCE writes for the values JSON has no form for (an object that is
// no DynamicObject writes nothing; a method, "Method"; binary data, its base64
// text). Files written before keep comparing equal to the ones written now,
// and the digest of a save is the digest of the same bytes.
//
// It exists because JUCE's writer goes through one virtual stream call per
// character and a String per number, which made saving a full library's
// environment cost seconds: this one writes into one buffer that grows by
// doubling, copies plain runs of text whole, and formats integers in place.
// It keeps no state, so any thread may call it.
namespace OneLineJson
{
// The bytes. `expectedSize` (what the last save of the same document took,
// say) sizes the buffer up front; it grows past it when it must.
juce::MemoryBlock write (const juce::var& value, size_t expectedSize = 0);

// The same text as juce::JSON::toString (value, true).
juce::String toString (const juce::var& value);
} // namespace OneLineJson
