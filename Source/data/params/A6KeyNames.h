#pragma once

#include <juce_core/juce_core.h>

// The names of the 128 MIDI keys as the synth prints them: "C -1" .. "B -1"
// (the lowest octave keeps a space before its minus sign), then "C0" .. "G9".
// Key k is item id k + 1 wherever keys fill a menu. One table for the
// envelope key base, the mix channel key ranges and the key-base texts.
namespace A6KeyNames
{
inline constexpr int count = 128;

// The name of key 0..127; keys outside the range take the nearer end.
const juce::String& name (int key);

// All 128 names, lowest key first.
const juce::StringArray& all();
} // namespace A6KeyNames
