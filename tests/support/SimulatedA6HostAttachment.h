#pragma once

#include "SimulatedA6.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace juce
{
class MidiDataConcatenator;
}

// The synth wired to a plug-in through a host, block by block: what the
// plug-in's processBlock leaves in its MIDI buffer goes to the synth, and what
// the synth sends arrives in the input buffer of the block during which its
// last byte came in, at that sample offset. The host's side of the wire always
// hands over whole messages.
//
// With one value per controller per block (JUCE's own VST3 hosting turns
// controllers into parameter changes and carries one value per controller per
// block), an input that would repeat a controller number in the same block
// waits for the next block, so at most one NRPN arrives per block.
class SimulatedA6HostAttachment : private SimulatedA6::Listener
{
public:
    explicit SimulatedA6HostAttachment (SimulatedA6& synth, double sampleRate = 48000.0, int blockSize = 512);
    ~SimulatedA6HostAttachment() override;

    void setOneValuePerControllerPerBlock (bool limited) { oneValuePerController = limited; }

    double getBlockDurationMs() const noexcept { return blockSize * 1000.0 / sampleRate; }

    // One audio block: the clock moves on by the block's length, the block's
    // input is filled, `processBlock` runs on it, and its output goes to the
    // synth.
    void runBlock (const std::function<void (juce::MidiBuffer&)>& processBlock);

    // What the last block's input held, and what processBlock left in it.
    const juce::MidiBuffer& getLastBlockInput() const noexcept { return lastInput; }
    const juce::MidiBuffer& getLastBlockOutput() const noexcept { return lastOutput; }

    // Sends a processBlock output to the synth, for a test that runs the block itself.
    void sendOutputToSynth (const juce::MidiBuffer& output);

    // Assembler callbacks (whole messages only reach the host's buffer).
    void handleIncomingMidiMessage (SimulatedA6HostAttachment*, const juce::MidiMessage& message);
    void handlePartialSysexMessage (SimulatedA6HostAttachment*, const juce::uint8*, int, double) {}

private:
    struct Arrival
    {
        juce::MidiMessage message;
        double timeMs;
    };

    void receiveWireBytes (const uint8_t* data, int size, double timeMs) override;

    SimulatedA6& synth;
    const double sampleRate;
    const int blockSize;
    bool oneValuePerController = false;

    std::mutex arrivalLock;
    std::vector<Arrival> arrivals;
    std::unique_ptr<juce::MidiDataConcatenator> concatenator;

    juce::MidiBuffer lastInput, lastOutput;
};
