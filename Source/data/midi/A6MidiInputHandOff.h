#pragma once

#include "data/midi/A6MidiLinkState.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>
#include <vector>

// What the MIDI input path hands to the message thread, and the neighbours it
// may call from an input thread. The records carry values only; the window
// installs the continuations that receive them, and each continuation it
// installs holds a safe pointer to the window, so a record that arrives after
// the window has gone is dropped without touching anything.

// Where a message came from. Host MIDI always belongs to the synth's side.
enum class A6MidiInputSource
{
    synthInput,      // the synth's hardware input, on that input's thread
    host,            // the host's MIDI, on the message thread
    controllerInput, // the external controller's input, on that input's thread
};

// A Program edit buffer that answered a request (a refresh, the sync, a
// readback, an export or a capture).
struct ProgramEditBufferDumpHandOff
{
    // The decoded program; empty in the failure record.
    A6ProgramDumpMappings::AppliedProgramControls controls;
    // The message as received, F0 to F7.
    juce::MemoryBlock dump;
    bool bassReferenceCapture = false;
    bool effectMappingCapture = false;
    bool filterMappingCapture = false;
    // -1, or the digital effect a readback asked for.
    int requestId = -1;
    int readbackContext = -1;
    ProgramEditBufferExportRequest exportRequest;
    // Answered a refresh rather than the sync; false in the failure record.
    bool isRefresh = false;
    // The slot the request was made for; -1 when none is known.
    int requestedBank = -1;
    int requestedSlot = -1;
};

// The synth's current Mix, read in answer to a Mix request, with the slot
// that was selected when the request went out.
struct A6MixEditBufferDumpHandOff
{
    juce::String name; // trimmed
    std::vector<uint8_t> payload;
    int bank = -1;
    int slot = -1;
};

// The continuations the window installs. The input path posts each through
// the time seam's post to the message thread; one that is not installed is
// not posted.
struct A6MidiInputContinuations
{
    std::function<void (ProgramEditBufferDumpHandOff&&)> programEditBufferDecoded;
    std::function<void (ProgramEditBufferDumpHandOff&&)> programEditBufferFailed;
    std::function<void (A6MixEditBufferDumpHandOff&&)> mixEditBufferDecoded;
    std::function<void()> mixEditBufferFailed;
    std::function<void()> bankReadCompleted;
};

// One control or pair a controller message would drive, as MIDI learn
// proposes it. Input types: 0 7-bit CC, 1 14-bit CC, 2 NRPN, 3 RPN (stored in
// documents: append only).
struct A6MidiControlAssignment
{
    static constexpr int sevenBitCc = 0;
    static constexpr int fourteenBitCc = 1;
    static constexpr int nrpn = 2;
    static constexpr int rpn = 3;

    int inputType = sevenBitCc;
    int channel = 0;    // 0..16
    int controller = 0; // 0..127
    int controllerLsb = 0;
};

// The controller decoder: MIDI control's own handling of the external
// controller's messages (decode modes, learn, its queues). The input path
// hands it every message of the controller's input and, while learn is
// armed, every complete NRPN from the synth's side. Called on input threads;
// it never touches a component.
class A6ControllerMidiDecoder
{
public:
    virtual ~A6ControllerMidiDecoder() = default;

    // One whole message from the controller's input.
    virtual void handleControllerMidiMessage (const uint8_t* bytes, int size) = 0;
    virtual bool isMidiLearnArmed() const = 0;
    // While learn is armed: a candidate heard on the synth's side, with the
    // parameter id its NRPN belongs to (empty for none).
    virtual void queueMidiControlLearnCandidate (const A6MidiControlAssignment& assignment,
                                                 const juce::String& targetHint, bool mayBeFourteenBitHalf) = 0;
};
