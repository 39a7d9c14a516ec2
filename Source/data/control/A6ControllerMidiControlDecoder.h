#pragma once

#include "data/control/A6MidiControlQueues.h"
#include "data/midi/A6MidiInputHandOff.h"
#include "data/midi/A6MidiLinkState.h"
#include "data/util/A6TimeSource.h"

#include <array>
#include <atomic>

// The external controller's messages turned into MIDI-control events, or,
// while MIDI learn is armed, into learn candidates: 7-bit CCs, 14-bit CC
// pairs, NRPN and RPN data entry, under the decode mode and listen channel
// MIDI SETTINGS chose. Runs on the controller input's thread (the learn
// candidates of the synth's own NRPNs on the synth input's); touches no
// component, and hands everything on through the queues.
class A6ControllerMidiControlDecoder final : public A6ControllerMidiDecoder
{
public:
    // Decode modes, as the MIDI SETTINGS items store them.
    static constexpr int autoMode = 1;
    static constexpr int sevenBitMode = 2;
    static constexpr int fourteenBitMode = 3;
    static constexpr int nrpnMode = 4;
    static constexpr int rpnMode = 5;

    // The synth input's NRPN states are the link's; learn reads them.
    A6ControllerMidiControlDecoder (A6MidiControlQueues& queues, const A6TimeSource& time,
                                    const std::atomic<int>& listenChannel, const std::atomic<int>& decodeMode,
                                    const A6MidiLinkState& link);

    void handleControllerMidiMessage (const uint8_t* bytes, int size) override;
    bool isMidiLearnArmed() const override { return queues.learnArmed.load(); }
    void queueMidiControlLearnCandidate (const A6MidiControlAssignment& assignment, const juce::String& targetHint,
                                         bool mayBeFourteenBitHalf) override;

    // A new controller input: nothing half-assembled on the old one carries
    // over, and nothing queued from it is applied. No input may run.
    void reset();

    // The assignment an event proposes when it is learned, from what this
    // decoder has seen on the event's channel.
    A6MidiControl::Assignment getAssignmentFromEvent (const A6MidiControl::PendingEvent& event) const;

private:
    using NrpnState = A6MidiLinkState::NrpnState;
    static constexpr int dataEntryNone = 0;
    static constexpr int dataEntryNrpn = 1;
    static constexpr int dataEntryRpn = 2;

    void runPlayPath (int channel, int controller, int value);
    void runLearnPath (int channel, int controller, int value);
    bool updateControllerDataEntryMidiControlState (int channel, int controller, int value, bool nrpnEnabled,
                                                    bool rpnEnabled);
    bool emitControllerDataEntryMidiControlEvent (int channel, int inputType, NrpnState& state, int controller,
                                                  int value);
    bool updateFourteenBitCcMidiControlState (int channel, int controller, int value);
    void queueSevenBitCcMidiControlEvent (int channel, int controller, int value, bool mayBeFourteenBitHalf);
    bool queueMidiControlLearnDataEntryEventFromState (int inputType, int channel, const NrpnState& state,
                                                       int controller, int value);
    bool queueFourteenBitMidiControlLearnEvent (int channel, int controller, int value);
    void queueMidiControlEvent (A6MidiControl::PendingEvent event);
    A6MidiControl::PendingEvent makeEvent (int inputType, int channel, int controller, int controllerLsb,
                                           int dataMsb, int value) const;

    A6MidiControlQueues& queues;
    const A6TimeSource& time;
    const std::atomic<int>& listenChannel;
    const std::atomic<int>& decodeMode;
    const A6MidiLinkState& link;

    // Per channel 1..16 (index channel - 1). Written by the controller's
    // thread only; atomics because the pump may read them to learn.
    std::array<NrpnState, 16> controllerNrpnStates;
    std::array<NrpnState, 16> controllerRpnStates;
    std::array<std::atomic<int>, 16> controllerDataEntryKinds {};
    std::array<std::array<std::atomic<int>, 32>, 16> fourteenBitCcMsbValues;
};
