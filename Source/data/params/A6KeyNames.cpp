/*
 * Builds the key name table once, on first use, and hands out references into that single table,
 * which live until the program ends.
 */
#include "data/params/A6KeyNames.h"

namespace A6KeyNames
{
const juce::StringArray& all()
{
    static const juce::StringArray names = []
    {
        static constexpr const char* noteNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        juce::StringArray built;
        for (int key = 0; key < count; ++key)
        {
            // Key 0 gives octave -1, key 60 gives 4 and so "C4".
            const auto octave = key / 12 - 1;
            built.add (juce::String (noteNames[key % 12]) + (octave < 0 ? " " : "") + juce::String (octave));
        }
        return built;
    }();
    return names;
}

const juce::String& name (int key)
{
    return all().getReference (juce::jlimit (0, count - 1, key));
}
} // namespace A6KeyNames
