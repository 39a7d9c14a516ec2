#include "main/MainComponent.h"

// MIDI from the synth's hardware input (on that input's thread) and from the
// host (on the message thread, with no source). The handling arrives with the
// MIDI input side of the link; until then incoming MIDI is not read.
void MainComponent::handleIncomingMidiMessage (A6MidiInputPort*, const juce::MidiMessage&) {}
