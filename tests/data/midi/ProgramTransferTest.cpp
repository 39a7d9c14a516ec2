/*
 * Tests the building of stored program dumps and the timed sequence that writes one to a USER
 * slot. The first half feeds byte vectors to the builder and compares either the rebuilt dump or
 * the exact error text. The second half runs the sequencer on a simulated clock, with a recorder
 * in place of the MIDI output and log. Its steps follow in a fixed order: select the slot, send
 * the dump, select a neighbouring slot, return. Time passes only through advanceBy, so each test
 * decides what changes between two steps.
 */
#include "Fixtures.h"
#include "SimulatedTimeSource.h"
#include "data/midi/A6ProgramTransfer.h"
#include "data/sysex/A6Sysex.h"

#include <gtest/gtest.h>

// Re-addressing a program dump to a bank and slot of the synth, and the
// reasons a dump is refused.

namespace
{
juce::MemoryBlock programTransferBlock (const std::vector<uint8_t>& bytes) { return { bytes.data(), bytes.size() }; }

std::vector<uint8_t> programTransferBytes (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return { data, data + block.getSize() };
}

TEST (ProgramTransfer, AStoredOrEditBufferDumpIsReaddressedWithItsPayloadUnchanged)
{
    const auto stored = Fixtures::realStoredDump();
    const auto editBuffer = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    // The two sizes differ by the header. 2048 payload bytes in 7-bit form need 2341 bytes, as
    // 2048 * 8 / 7 is rounded up. Adding F7 and the eight header bytes of a stored dump gives
    // 2350, while the edit-buffer form has no bank and program bytes but one other byte in their
    // place, which makes 2349.
    ASSERT_EQ (stored.size(), 2350u);
    ASSERT_EQ (editBuffer.size(), 2349u);
    const auto payload = Fixtures::loadBytes ("a6-program-user-000.payload.bin");
    ASSERT_EQ (payload.size(), 2048u);

    struct Case
    {
        const char* what;
        std::vector<uint8_t> input;
        int bank, program;
    };
    const std::vector<Case> cases {
        { "USER 000 back to itself", stored, 0, 0 },
        { "USER 000 to PRESET2 040", stored, 2, 40 },
        { "the edit buffer to USER 010", editBuffer, 0, 10 },
        { "the edit buffer to USER 127", editBuffer, 0, 127 },
    };
    for (const auto& c : cases)
    {
        // Starts with old text so that the check below proves a successful build clears the error.
        juce::String error = "stale";
        const auto built = programTransferBytes (
            A6ProgramTransfer::buildStoredProgramDumpForA6Slot (programTransferBlock (c.input), c.bank, c.program, error));
        ASSERT_EQ (built.size(), 2350u) << c.what;
        EXPECT_TRUE (error.isEmpty()) << c.what;
        // The bank and program are the seventh and eighth bytes. For PRESET2 040 the header
        // therefore ends in 00 02 28. An edit-buffer input must come out with the stored opcode
        // 0x00 as well.
        EXPECT_EQ ((std::vector<uint8_t> (built.begin(), built.begin() + 8)),
                   (std::vector<uint8_t> { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, static_cast<uint8_t> (c.bank),
                                           static_cast<uint8_t> (c.program) }))
            << c.what;
        EXPECT_EQ (built.back(), 0xF7) << c.what;
        EXPECT_EQ (A6Sysex::unpackProgramDumpPayload (built.data(), static_cast<int> (built.size())), payload) << c.what;
    }

    juce::String error;
    EXPECT_EQ (programTransferBytes (
                   A6ProgramTransfer::buildStoredProgramDumpForA6Slot (programTransferBlock (stored), 0, 0, error)),
               stored)
        << "the synth's own dump comes back byte for byte";
}

TEST (ProgramTransfer, ADumpThatCannotBeReaddressedGivesItsReason)
{
    const auto stored = Fixtures::realStoredDump();
    ASSERT_EQ (stored.size(), 2350u);

    auto longer = stored;
    // Inserting before the last byte keeps F7 at the end, so the length of 2351 is the only thing
    // wrong.
    longer.insert (longer.end() - 1, 0x00);
    auto editBufferOpcodeWithStoredSize = stored;
    // Header, size and end byte are each plausible alone, but this opcode belongs to the shorter
    // edit-buffer form. Opcode and length have to agree.
    editBufferOpcodeWithStoredSize[5] = 0x02;
    auto brokenSignature = stored;
    // Byte 8 is the first one after the header. The framing stays valid, so the dump passes the
    // layout check and is refused only when it is unpacked.
    brokenSignature[8] = 0x7F;
    auto noEnd = stored;
    noEnd.back() = 0x00;

    const juce::String range = "The selected Program number is outside the A6 Program range.";
    const juce::String layout = "The Program SysEx dump does not match the documented A6 Program dump layout.";
    const juce::String unpack = "The Program SysEx payload could not be unpacked.";
    const juce::String rebuild = "The Program SysEx payload could not be rebuilt as an A6 stored Program dump.";

    struct Case
    {
        const char* what;
        std::vector<uint8_t> input;
        int bank, program;
        juce::String error;
    };
    // The expected text shows how far each input gets. Bank 200 passes the program range, layout
    // and unpacking, and fails at the rebuild, since a SysEx data byte can't exceed 127.
    const std::vector<Case> cases {
        { "program 128", stored, 0, 128, range },
        { "program -1", stored, 0, -1, range },
        { "2351 bytes", longer, 0, 3, layout },
        { "edit-buffer opcode at the stored size", editBufferOpcodeWithStoredSize, 0, 3, layout },
        { "no F7 at the end", noEnd, 0, 3, layout },
        { "empty", {}, 0, 3, layout },
        { "seven bytes", { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0xF7 }, 0, 3, layout },
        { "a payload without the program signature", brokenSignature, 0, 3, unpack },
        { "bank byte 200", stored, 200, 3, rebuild },
    };
    for (const auto& c : cases)
    {
        juce::String error;
        const auto built =
            A6ProgramTransfer::buildStoredProgramDumpForA6Slot (programTransferBlock (c.input), c.bank, c.program, error);
        EXPECT_EQ (built.getSize(), 0u) << c.what;
        EXPECT_EQ (error, c.error) << c.what;
    }
}
} // namespace

//==============================================================================
// The timed sends of a USER-slot write and of the activation refresh, on the
// simulated clock.

namespace ProgramTransferSequenceTestFile
{
// Stands in for the outside world of the sequencer. It stamps each message with the simulated
// time, and outputOpen lets a test close the port between two steps. The clock is held by
// reference and must outlive the recorder.
struct TransferRecorder final : A6ProgramTransfer::Sequencer::Environment
{
    explicit TransferRecorder (SimulatedTimeSource& c)
        : clock (c)
    {
    }

    bool isMidiOutputAvailable() const override { return outputOpen; }
    void sendMidiMessageNow (const uint8_t* bytes, int size) override
    {
        sent.push_back ({ clock.nowMs(), std::vector<uint8_t> (bytes, bytes + size) });
    }
    void appendLog (const juce::String& text) override { log << text; }

    std::vector<std::vector<uint8_t>> sentAt (double ms) const
    {
        std::vector<std::vector<uint8_t>> at;
        // Times are doubles, so they are compared with a small tolerance instead of exactly.
        for (const auto& [time, bytes] : sent)
            if (std::abs (time - ms) < 0.001)
                at.push_back (bytes);
        return at;
    }

    SimulatedTimeSource& clock;
    bool outputOpen = true;
    std::vector<std::pair<double, std::vector<uint8_t>>> sent;
    juce::String log;
};

struct ProgramTransferSequence : ::testing::Test
{
    // Fills in a complete write for bank 0 and the given slot. Each log line is a short distinct
    // word, so the recorded log shows which branch ran. The callback captures the fixture, which
    // therefore has to outlive the sequencer's use of it.
    A6ProgramTransfer::Sequencer::UserSlotWrite writeOfUserSlot (int slot)
    {
        juce::String error;
        const auto& stored = Fixtures::realStoredDump();
        A6ProgramTransfer::Sequencer::UserSlotWrite write;
        write.slot = slot;
        write.dump = A6ProgramTransfer::buildStoredProgramDumpForA6Slot ({ stored.data(), stored.size() }, 0, slot,
                                                                         error);
        write.channel = 1;
        write.selectedLine = "selected\n";
        write.outputClosedLine = "closed\n";
        write.invalidLine = "invalid\n";
        write.sentLine = "sent\n";
        write.refreshSource = "loaded Program";
        write.onSent = [this] (const juce::MemoryBlock& dump) { sentDumps.push_back (dump); };
        return write;
    }

    // Declaration order matters: link is built from logging and recorder from clock, so each must
    // come after what it refers to. The sequencer is not a member, which lets a test destroy it
    // early.
    std::atomic<bool> logging { true };
    A6MidiLinkState link { logging };
    A6Library library;
    SimulatedTimeSource clock;
    TransferRecorder recorder { clock };
    std::vector<juce::MemoryBlock> sentDumps;
};

using Bytes = std::vector<std::vector<uint8_t>>;
const std::vector<uint8_t> programModeForTransfer { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };

TEST_F (ProgramTransferSequence, AWriteSelectsTheSlotSendsTheDumpAndActivatesIt)
{
    library.selectedBankIndex = 0;
    library.setSelectedProgramSlot (10);
    auto sequencer = std::make_unique<A6ProgramTransfer::Sequencer> (link, library, clock, recorder);
    sequencer->selectUserSlotAndWriteDump (writeOfUserSlot (10));

    // The select goes out at once as four messages: program mode, the two bank select controllers
    // 0 and 32, then the program change, where 0x0A is slot 10. Channel 1 appears as 0 in the
    // status bytes. The selection guard is raised in the same step.
    EXPECT_EQ (recorder.sentAt (0), (Bytes { programModeForTransfer, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x00 }, { 0xC0, 0x0A } }));
    EXPECT_TRUE (link.appSelectionGuardActive.load());
    EXPECT_EQ (link.appSelectionGuardProgram.load(), 10);

    // The dump follows 220 ms after the select. In the same step it is cached in the library and
    // passed to onSent, and both must hold the same bytes.
    clock.advanceBy (220);
    const auto atDump = recorder.sentAt (220);
    ASSERT_EQ (atDump.size(), 1u);
    ASSERT_EQ (atDump[0].size(), 2350u);
    EXPECT_EQ ((std::vector<uint8_t> (atDump[0].begin() + 5, atDump[0].begin() + 8)), (std::vector<uint8_t> { 0, 0, 10 }));
    ASSERT_EQ (sentDumps.size(), 1u);
    juce::MemoryBlock cached;
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (0, 10, cached));
    EXPECT_EQ (cached, sentDumps[0]);

    // Activation begins 1800 ms after the dump, at 2020 ms, by selecting the neighbouring slot 9.
    // The link then records both programs, 9 and 10, and a deadline 4500 ms ahead of the current
    // time.
    clock.advanceBy (1800);
    EXPECT_EQ (recorder.sentAt (2020), (Bytes { programModeForTransfer, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x00 }, { 0xC0, 0x09 } }));
    EXPECT_EQ (link.activationEchoBank.load(), 0);
    EXPECT_EQ (link.activationEchoProgramA.load(), 9);
    EXPECT_EQ (link.activationEchoProgramB.load(), 10);
    EXPECT_EQ (link.activationEchoDeadlineMs.load(), clock.currentTimeMillis() + 4500);

    // The return to slot 10 comes 260 ms later, at 2280 ms. The guard is released by then.
    clock.advanceBy (260);
    EXPECT_EQ (recorder.sentAt (2280), (Bytes { programModeForTransfer, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x00 }, { 0xC0, 0x0A } }));
    EXPECT_FALSE (link.appSelectionGuardActive.load());
    EXPECT_EQ (recorder.log, "selected\nsent\nActivated loaded Program on A6 USER 010 by briefly selecting USER 009 and "
                             "returning to the transferred slot.\n");
}

TEST_F (ProgramTransferSequence, SlotZeroUsesSlotOneAndAMovedSelectionOrAClosedOutputStopsTheSteps)
{
    auto sequencer = std::make_unique<A6ProgramTransfer::Sequencer> (link, library, clock, recorder);

    // Slot 0 has no lower neighbour, so the brief detour goes to slot 1.
    sequencer->scheduleLoadedProgramActivationRefresh (1, 0, 0, false, "loaded Bank");
    clock.advanceBy (1800);
    EXPECT_EQ (link.activationEchoProgramA.load(), 1);
    // Closing the output between the detour and the return shows that the port is checked again at
    // the later step. The echo deadline set by the detour must then be reset to 0.
    recorder.outputOpen = false;
    clock.advanceBy (260);
    EXPECT_EQ (link.activationEchoDeadlineMs.load(), 0);
    EXPECT_TRUE (recorder.log.endsWith (
        "loaded Bank activation refresh could not return to the target slot because the MIDI output was closed.\n"));

    recorder.outputOpen = true;
    recorder.log.clear();
    // Slot 4 is selected while the refresh targets slot 127. With true as the fourth argument, the
    // step compares the two when it falls due and gives up with a log line.
    library.setSelectedProgramSlot (4);
    sequencer->scheduleLoadedProgramActivationRefresh (1, 0, 127, true, "renamed Program");
    clock.advanceBy (1800);
    EXPECT_EQ (recorder.log,
               "Skipped renamed Program activation refresh because the editor selection changed after transfer.\n");

    recorder.log.clear();
    sequencer->selectUserSlotAndWriteDump (writeOfUserSlot (4));
    // The select has already gone out when the port closes. The dump step then logs the closed
    // line in place of the sent line, and onSent is not called.
    recorder.outputOpen = false;
    clock.advanceBy (220);
    EXPECT_EQ (recorder.log, "selected\nclosed\n");
    EXPECT_TRUE (sentDumps.empty());

    // A step whose sequencer is gone does nothing.
    recorder.outputOpen = true;
    // Clears the earlier sends so that the final count covers this write alone.
    recorder.sent.clear();
    sequencer->selectUserSlotAndWriteDump (writeOfUserSlot (4));
    sequencer.reset();
    // 5000 ms is well past the 220, 1800 and 260 ms delays added together, so any step still
    // pending on the clock falls due after the sequencer was destroyed. Only the four select
    // messages may remain.
    clock.advanceBy (5000);
    EXPECT_EQ (recorder.sent.size(), 4u) << "only the select";
}
} // namespace ProgramTransferSequenceTestFile
