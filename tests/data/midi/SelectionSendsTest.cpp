/*
 * Checks the bytes that a Program selection sends and the guard that protects the selection
 * afterwards. A capturing callback stands in for the MIDI output, so whole messages and their
 * order can be compared. The guard tests share one link state per test: arming writes the slot and
 * a deadline into it, and the restore query reads them back against a time passed in.
 */
#include "data/midi/A6SelectionSends.h"

#include <gtest/gtest.h>

// The selection messages on the wire and the app selection guard they arm.

namespace SelectionSendsTestFile
{
using namespace A6SelectionSends;
using Bytes = std::vector<uint8_t>;

// Gathers the messages in the order they are sent, copying the bytes of each one, so that a
// missing, extra or misplaced message makes the comparison fail.
std::vector<Bytes> selectionSendsOf (bool mix, int channel, int bankValue, int type, int program)
{
    std::vector<Bytes> sent;
    sendSelection ([&sent] (const uint8_t* bytes, int size) { sent.emplace_back (bytes, bytes + size); }, mix,
                   channel, bankValue, type, program);
    return sent;
}

TEST (SelectionSends, TheSelectionLeavesAsModeBankSelectAndProgramChange)
{
    struct Case
    {
        const char* what;
        std::vector<Bytes> got, expected;
    };
    // The byte before 0xF7 in the first message is 1 for a mix and 0 otherwise. Type 0 sends both
    // bank controllers, CC 0 and then CC 32, type 1 sends CC 0 alone and type 2 CC 32 alone.
    // Channels count from 1, so channel 3 gives 0xB2 and 0xC2. In the last case channel 0 is held
    // to 1 and bank 200 to 127, but program 130 wraps to 130 - 128 = 2.
    const Case cases[] {
        { "PRESET2 127 before any Global dump", selectionSendsOf (false, 1, 2, 0, 127),
          { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 }, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x02 }, { 0xC0, 0x7F } } },
        { "MIX (USER) 5 on channel 3, type 1", selectionSendsOf (true, 3, 0, 1, 5),
          { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x01, 0xF7 }, { 0xB2, 0x00, 0x00 }, { 0xC2, 0x05 } } },
        { "type 2 sends CC 32 alone", selectionSendsOf (false, 16, 1, 2, 10),
          { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 }, { 0xBF, 0x20, 0x01 }, { 0xCF, 0x0A } } },
        { "channels out of range are held", selectionSendsOf (false, 0, 200, 1, 130),
          { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 }, { 0xB0, 0x00, 0x7F }, { 0xC0, 0x02 } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.got, c.expected) << c.what;

    // The upper end is held too: channel 17 becomes 16, whose status byte is 0xCF.
    EXPECT_EQ (programChange (17, 3)[0], 0xCF);

    // The arguments are the selector index, the Program channel and the mix channel. Index 2 keeps
    // its number as the bank value, while index 4 is the second mix entry and so gives bank value
    // 1 on the mix channel.
    const auto preset = selectionTarget (2, 4, 9);
    EXPECT_FALSE (preset.mix);
    EXPECT_EQ (preset.channel, 4);
    EXPECT_EQ (preset.bankValue, 2);
    const auto mix = selectionTarget (4, 4, 9);
    EXPECT_TRUE (mix.mix);
    EXPECT_EQ (mix.channel, 9);
    EXPECT_EQ (mix.bankValue, 1);
}

TEST (SelectionSends, ArmingTheGuardDropsTheWaitingReportAndHoldsForEightSeconds)
{
    std::atomic<bool> logging { false };
    A6MidiLinkState link (logging);
    // Leaves a report waiting with both of its follow-up flags set, so the checks below can see
    // arming clear them.
    link.publishIncomingSelection ({ 1, 9, true, true });

    armAppSelectionGuard (link, 2, 40, 1000);
    EXPECT_EQ (link.pendingIncomingProgramBank.load(), -1);
    EXPECT_EQ (link.pendingIncomingProgram.load(), -1);
    EXPECT_FALSE (link.pendingSelectionStartsBankSync.load());
    EXPECT_FALSE (link.pendingSelectionRefreshesEditBuffer.load());
    EXPECT_TRUE (link.appSelectionGuardActive.load());
    EXPECT_EQ (link.appSelectionGuardBank.load(), 2);
    EXPECT_EQ (link.appSelectionGuardProgram.load(), 40);
    // The deadline is the time of arming plus 8000 ms: 1000 + 8000 = 9000.
    EXPECT_EQ (link.appSelectionGuardDeadlineMs.load(), 9000);

    // A send 7.9 s later renews the deadline from then.
    armAppSelectionGuard (link, 2, 41, 8900);
    EXPECT_EQ (link.appSelectionGuardDeadlineMs.load(), 16900);
}

TEST (SelectionSends, TheSelectorIsPutBackOnlyWhileTheGuardHoldsAnotherSlot)
{
    std::atomic<bool> logging { false };
    A6MidiLinkState link (logging);
    EXPECT_EQ (appOwnedSelectionToRestore (link, 0, 0, 0), std::nullopt) << "no guard";

    armAppSelectionGuard (link, 1, 12, 0);
    // Armed at 0, the guard still holds at 7999 and has run out at 8000, so the deadline itself no
    // longer counts as guarded.
    const auto restore = appOwnedSelectionToRestore (link, 0, 3, 7999);
    ASSERT_TRUE (restore.has_value());
    EXPECT_EQ (restore->bank, 1);
    EXPECT_EQ (restore->program, 12);
    EXPECT_EQ (appOwnedSelectionToRestore (link, 1, 12, 100), std::nullopt) << "already there";
    EXPECT_EQ (appOwnedSelectionToRestore (link, 0, 3, 8000), std::nullopt) << "at the deadline";

    link.appSelectionGuardBank = 5;
    EXPECT_EQ (appOwnedSelectionToRestore (link, 0, 3, 100), std::nullopt) << "a bank outside the selector";
}
} // namespace SelectionSendsTestFile
