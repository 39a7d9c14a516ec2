#pragma once

#include "data/library/A6Library.h"
#include "data/midi/A6MidiLinkState.h"
#include "data/util/A6TimeSource.h"

#include <juce_core/juce_core.h>

#include <functional>

// Writing programs into the synth's memory.
namespace A6ProgramTransfer
{
constexpr int storedProgramDumpSize = 2350;
// The synth switches to the slot before its stored dump arrives.
constexpr int dumpAfterSelectMs = 220;
// A written slot is activated by selecting a neighbour and returning to it.
constexpr int activationRefreshDelayMs = 1800;
constexpr int activationReturnDelayMs = 260;
constexpr juce::int64 activationEchoMs = 4500;

// The frame of a whole Program message of either form, by its length: a
// stored dump (opcode 00, 2350 bytes) or a program edit buffer (opcode 02,
// byte 6 = 0x10, 2349 bytes). The packed body is not looked at.
bool followsProgramDumpLayout (const juce::MemoryBlock& dump);

// The stored-dump form (opcode 00) of a program dump for bank byte `bank` and
// slot `program`: F0 00 00 0E 1D 00 <bank> <program> <2341 packed bytes> F7.
// Takes a stored dump (2350 bytes) or a program edit buffer (opcode 02 with
// byte 6 = 0x10, 2349 bytes); the input's own bank and program bytes are never
// carried over. Otherwise an empty block, with a one-sentence reason in
// `error` (which is cleared first).
juce::MemoryBlock buildStoredProgramDumpForA6Slot (const juce::MemoryBlock& dump, int bank, int program,
                                                   juce::String& error);

// The timed sends of a write into the synth's USER bank and of the refresh
// that makes the synth load a written slot. Each step runs on the message
// thread from the time source and checks the output again before it sends;
// a step whose sequencer (and so window) is gone does nothing.
class Sequencer
{
public:
    // What the steps need of the window.
    class Environment
    {
    public:
        virtual ~Environment() = default;
        virtual bool isMidiOutputAvailable() const = 0;
        virtual void sendMidiMessageNow (const uint8_t* bytes, int size) = 0;
        // Appended only while logging is on.
        virtual void appendLog (const juce::String& text) = 0;
    };

    Sequencer (A6MidiLinkState& link, A6Library& library, A6TimeSource& time, Environment& environment);

    // One write of a stored dump into a USER slot, with its log lines.
    struct UserSlotWrite
    {
        int slot = 0;
        juce::MemoryBlock dump;
        int channel = 1;
        juce::String selectedLine;     // after the select is sent
        juce::String outputClosedLine; // the output went away before the dump
        juce::String invalidLine;      // the dump is not 2350 bytes
        juce::String sentLine;         // after the dump left
        juce::String refreshSource;    // what the activation refresh names
        // Called with the dump once it has left, before the refresh is armed.
        std::function<void (const juce::MemoryBlock&)> onSent;
    };

    // Arms the app selection guard for USER `slot`, selects it on the synth,
    // and 220 ms later sends the dump, caches it for the slot and schedules
    // the activation refresh. The caller has checked the output.
    void selectUserSlotAndWriteDump (UserSlotWrite write);

    // 1800 ms from now: the neighbour slot is selected (its echo and the
    // target's recorded for 4500 ms), and 260 ms later the target itself,
    // which disarms the app selection guard. With `requireUnchangedSelection`
    // nothing happens when the editor has moved on meanwhile.
    void scheduleLoadedProgramActivationRefresh (int channel, int bank, int program, bool requireUnchangedSelection,
                                                 const juce::String& source);

private:
    void sendDumpStep (const UserSlotWrite& write);
    void activationNeighbourStep (int channel, int bank, int program, bool requireUnchangedSelection,
                                  const juce::String& source);
    void activationReturnStep (int channel, int bank, int program, int neighbour, const juce::String& source);
    void sendSelect (int channel, int bank, int program);

    A6MidiLinkState& link;
    A6Library& library;
    A6TimeSource& time;
    Environment& environment;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Sequencer)
    JUCE_DECLARE_NON_COPYABLE (Sequencer)
};
} // namespace A6ProgramTransfer
