/*
 * Checks and rebuilds Program dumps, and runs the timed chain that writes one into a USER slot and
 * then has the synth load it. The chain is select, dump, neighbour select, return select; each
 * step schedules the next through the time source, so a step that stops early ends everything
 * after it. The steps share the link state: the selection guard is armed at the first select and
 * cleared after the last, and the expected echoes are recorded before the neighbour is selected. A
 * refresh can also be scheduled without a write and then enters the chain at its delay.
 */
#include "A6ProgramTransfer.h"

#include "data/midi/A6MidiInputRouter.h"
#include "data/midi/A6SelectionSends.h"
#include "data/sysex/A6Sysex.h"

namespace A6ProgramTransfer
{
namespace
{
// One byte shorter than a stored dump: after the five header bytes it carries opcode and 0x10,
// where a stored dump carries opcode, bank and program. The 2341 packed bytes and the closing F7
// are common to both.
constexpr int editBufferDumpSize = 2349;
} // namespace

bool followsProgramDumpLayout (const juce::MemoryBlock& dump)
{
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const auto size = dump.getSize();
    // The size test must come first: it keeps the fixed indexes and size - 1 inside the block, and
    // rejects an empty one before any byte is read.
    if (size < 8 || bytes[0] != 0xF0 || bytes[1] != 0x00 || bytes[2] != 0x00 || bytes[3] != 0x0E
        || bytes[4] != 0x1D || bytes[size - 1] != 0xF7)
        return false;

    if (bytes[5] == 0x00)
        return size == static_cast<size_t> (storedProgramDumpSize);
    return bytes[5] == 0x02 && bytes[6] == 0x10 && size == static_cast<size_t> (editBufferDumpSize);
}

juce::MemoryBlock buildStoredProgramDumpForA6Slot (const juce::MemoryBlock& dump, int bank, int program,
                                                   juce::String& error)
{
    error.clear();
    // The number is checked before the dump, so when both are wrong the error names the number.
    if (program < 0 || program > 127)
    {
        error = "The selected Program number is outside the A6 Program range.";
        return {};
    }

    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const auto size = dump.getSize();
    if (! followsProgramDumpLayout (dump))
    {
        error = "The Program SysEx dump does not match the documented A6 Program dump layout.";
        return {};
    }

    // The body is unpacked and packed again under a new header instead of overwriting bytes in
    // place, because an edit buffer has no room for the bank and program bytes.
    const auto payload = A6Sysex::unpackProgramDumpPayload (bytes, static_cast<int> (size));
    if (payload.empty())
    {
        error = "The Program SysEx payload could not be unpacked.";
        return {};
    }

    const auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, bank, program);
    if (rebuilt.size() != static_cast<size_t> (storedProgramDumpSize))
    {
        error = "The Program SysEx payload could not be rebuilt as an A6 stored Program dump.";
        return {};
    }
    // MemoryBlock copies the bytes, so the result does not depend on rebuilt, which ends with this
    // function.
    return { rebuilt.data(), rebuilt.size() };
}
} // namespace A6ProgramTransfer

//==============================================================================
namespace A6ProgramTransfer
{
// The four references are kept for the object's whole life, so their targets must outlive it. The
// weak references in the delayed steps guard only against the sequencer itself being gone.
Sequencer::Sequencer (A6MidiLinkState& linkState, A6Library& libraryState, A6TimeSource& timeSource,
                      Environment& windowEnvironment)
    : link (linkState),
      library (libraryState),
      time (timeSource),
      environment (windowEnvironment)
{
}

// The bank select type is loaded at each send, so a change made between two steps applies from the
// next select on.
void Sequencer::sendSelect (int channel, int bank, int program)
{
    A6SelectionSends::sendSelection ([this] (const uint8_t* bytes, int size)
                                     { environment.sendMidiMessageNow (bytes, size); },
                                     false, channel, bank, link.bankSelectType.load(), program);
}

void Sequencer::selectUserSlotAndWriteDump (UserSlotWrite write)
{
    // Armed before the select goes out, so that a reply coming back at once already finds the
    // guard in place. Bank 0 is the USER bank.
    A6SelectionSends::armAppSelectionGuard (link, 0, write.slot, time.currentTimeMillis());
    sendSelect (write.channel, 0, write.slot);
    environment.appendLog (write.selectedLine);

    // The callback takes over write, dump included, so nothing after this statement may use it.
    time.callAfterDelay (dumpAfterSelectMs,
                         [sequencer = juce::WeakReference<Sequencer> (this), write = std::move (write)]
                         {
                             if (sequencer != nullptr)
                                 sequencer->sendDumpStep (write);
                         });
}

void Sequencer::sendDumpStep (const UserSlotWrite& write)
{
    // The output may have closed during the 220 ms wait. Returning here, or at the size check
    // below, leaves the library's cached slot as it was and schedules no refresh.
    if (! environment.isMidiOutputAvailable())
    {
        environment.appendLog (write.outputClosedLine);
        return;
    }
    if (write.dump.getSize() != (size_t) storedProgramDumpSize)
    {
        environment.appendLog (write.invalidLine);
        return;
    }

    environment.sendMidiMessageNow (static_cast<const uint8_t*> (write.dump.getData()), (int) write.dump.getSize());
    if (write.onSent != nullptr)
        write.onSent (write.dump);
    // Cached only once the dump has been handed to the output, so a refused write cannot replace
    // what the library holds for the slot.
    library.setProgramSlotRawSysEx (0, write.slot, write.dump);
    scheduleLoadedProgramActivationRefresh (write.channel, 0, write.slot, true, write.refreshSource);
    environment.appendLog (write.sentLine);
}

void Sequencer::scheduleLoadedProgramActivationRefresh (int channel, int bank, int program,
                                                        bool requireUnchangedSelection, const juce::String& source)
{
    // Bank and program are clamped as they are captured, and the later steps rely on that: the
    // neighbour calculation needs 0..127. The source text is captured by copy, since the caller's
    // string may be gone after 1800 ms.
    time.callAfterDelay (activationRefreshDelayMs,
                         [sequencer = juce::WeakReference<Sequencer> (this), channel, bank = juce::jlimit (0, 2, bank),
                          program = juce::jlimit (0, 127, program), requireUnchangedSelection, source]
                         {
                             if (sequencer != nullptr)
                                 sequencer->activationNeighbourStep (channel, bank, program, requireUnchangedSelection,
                                                                     source);
                         });
}

void Sequencer::activationNeighbourStep (int channel, int bank, int program, bool requireUnchangedSelection,
                                         const juce::String& source)
{
    if (! environment.isMidiOutputAvailable())
    {
        environment.appendLog ("Skipped " + source + " activation refresh because the MIDI output was closed.\n");
        return;
    }
    if (requireUnchangedSelection
        && (library.selectedBankIndex.load() != bank || library.getSelectedProgramSlot() != program))
    {
        environment.appendLog ("Skipped " + source
                               + " activation refresh because the editor selection changed after transfer.\n");
        return;
    }

    // Always a different slot inside 0..127: 0 gives 1, 64 gives 63 and 127 gives 126.
    const auto neighbour = program == 0 ? 1 : program - 1;
    link.clearIncomingSelection();
    link.activationEchoBank.store (bank);
    link.activationEchoProgramA.store (neighbour);
    link.activationEchoProgramB.store (program);
    // One deadline serves both selects. The return is sent about 260 ms from now, which leaves
    // about 4240 ms of the 4500 for its echo. The record is complete before the select below goes
    // out.
    link.activationEchoDeadlineMs.store (time.currentTimeMillis() + activationEchoMs);
    sendSelect (channel, bank, neighbour);

    time.callAfterDelay (activationReturnDelayMs,
                         [sequencer = juce::WeakReference<Sequencer> (this), channel, bank, program, neighbour, source]
                         {
                             if (sequencer != nullptr)
                                 sequencer->activationReturnStep (channel, bank, program, neighbour, source);
                         });
}

void Sequencer::activationReturnStep (int channel, int bank, int program, int neighbour, const juce::String& source)
{
    if (! environment.isMidiOutputAvailable())
    {
        // No return select will follow, so the echo record is withdrawn now instead of waiting for
        // its deadline.
        link.clearActivationEcho();
        environment.appendLog (source
                               + " activation refresh could not return to the target slot because the MIDI output was "
                                 "closed.\n");
        return;
    }

    // The editor selection is not tested again here: the synth already stands on the neighbour,
    // and skipping the return would leave it there.
    link.clearIncomingSelection();
    sendSelect (channel, bank, program);
    link.clearAppSelectionGuard();
    environment.appendLog ("Activated " + source + " on A6 " + A6MidiInputRouter::describeProgramSelection (bank, program)
                           + " by briefly selecting " + A6MidiInputRouter::describeProgramSelection (bank, neighbour)
                           + " and returning to the transferred slot.\n");
}
} // namespace A6ProgramTransfer
