/*
 * Builds the text that sets the previous input and output port names beside the current ones; the
 * names go in exactly as given, so an empty one leaves a blank after its label.
 */
#include "data/midi/A6MidiPortMatching.h"

namespace A6MidiPortMatching
{
juce::String buildConnectionChangeMessage (const juce::String& previousInputName, const juce::String& currentInputName,
                                           const juce::String& previousOutputName,
                                           const juce::String& currentOutputName)
{
    return "The A6 MIDI connection is different from the last opened ports.\n\nPrevious input: " + previousInputName
           + "\nCurrent input: " + currentInputName + "\n\nPrevious output: " + previousOutputName
           + "\nCurrent output: " + currentOutputName;
}
} // namespace A6MidiPortMatching
