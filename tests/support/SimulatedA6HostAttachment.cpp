/*
 * Turns the synth's bytes into per-block MIDI input and carries each block's output back. Received
 * bytes pass through the concatenator, whose finished messages queue in `arrivals` with their
 * timestamps. `runBlock` then moves queued messages into a buffer, has it processed and sends on
 * the result.
 */
#include "SimulatedA6HostAttachment.h"

#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>

#include <set>

SimulatedA6HostAttachment::SimulatedA6HostAttachment (SimulatedA6& target, double rate, int samplesPerBlock)
    : synth (target)
    , sampleRate (rate)
    , blockSize (samplesPerBlock)
    , concatenator (std::make_unique<juce::MidiDataConcatenator> (4096))
{
    synth.addListener (this);
}

SimulatedA6HostAttachment::~SimulatedA6HostAttachment()
{
    synth.removeListener (this);
}

void SimulatedA6HostAttachment::receiveWireBytes (const uint8_t* data, int size, double timeMs)
{
    concatenator->pushMidiData (data, size, timeMs, this, *this);
}

void SimulatedA6HostAttachment::handleIncomingMidiMessage (SimulatedA6HostAttachment*, const juce::MidiMessage& message)
{
    const std::lock_guard guard (arrivalLock);
    arrivals.push_back ({ message, message.getTimeStamp() });
}

void SimulatedA6HostAttachment::runBlock (const std::function<void (juce::MidiBuffer&)>& processBlock)
{
    auto& clock = synth.getClock();
    const auto blockStartMs = clock.nowMs();
    // Runs before `arrivalLock` is taken, because deliveries falling due during the advance take
    // that lock themselves.
    clock.advanceBy (getBlockDurationMs());

    juce::MidiBuffer midi;
    {
        const std::lock_guard guard (arrivalLock);
        std::set<int> controllersThisBlock;
        std::vector<Arrival> waiting;
        auto deferRest = false;
        for (auto& arrival : arrivals)
        {
            const auto& message = arrival.message;
            // The first repeat holds back everything behind it, notes included, to keep the order:
            // of controllers 99, 98, 6, 99, 98, the last two wait.
            if (! deferRest && oneValuePerController && message.isController()
                && ! controllersThisBlock.insert (message.getControllerNumber()).second)
                deferRest = true;

            if (deferRest)
            {
                waiting.push_back (std::move (arrival));
                continue;
            }

            // At 48 kHz a message 2.5 ms into the block lands on sample 120; one held over from an
            // earlier block comes out negative and is clamped to 0.
            const auto offset = juce::jlimit (0, blockSize - 1,
                                              (int) std::floor ((arrival.timeMs - blockStartMs) * sampleRate / 1000.0));
            midi.addEvent (message, offset);
        }
        arrivals = std::move (waiting);
    }

    lastInput = midi;
    processBlock (midi);
    lastOutput = midi;
    sendOutputToSynth (midi);
}

void SimulatedA6HostAttachment::sendOutputToSynth (const juce::MidiBuffer& output)
{
    // Sample positions are not passed on; messages go out in buffer order.
    for (const auto metadata : output)
        synth.sendToSynth (metadata.data, metadata.numBytes);
}
