/*
 * Sends bank selects and program changes through the harness and reads the selection the router
 * publishes in the link state. A bank select is remembered per channel until a program change on
 * that channel uses it, and the two together make a report of bank, program and two follow-up
 * flags. Banks 0 to 2 are Program banks, 3 and 4 Mix banks. Two records stand between message and
 * report: the guard of the editor's own selection and the pair of program changes an activation
 * causes. The later tests call the decision step directly, with the selected bank and slot as
 * arguments.
 */
#include "MidiInputHarness.h"

#include <gtest/gtest.h>

// Bank selects and program changes from the synth: which editor bank and
// program they report, the echoes of the editor's own selections, and what
// the pump decides about a report.

namespace
{
using Wire = MidiInputHarness;
using Decision = A6MidiInputRouter::ReportedSelectionDecision;

struct MidiInputSelectionTest : ::testing::Test
{
    MidiInputHarness input;

    // Loads the four fields without clearing them, so a test can look at the same report
    // repeatedly; takeIncomingSelection would empty it.
    A6MidiLinkState::ReportedSelection reported()
    {
        return { input.link.pendingIncomingProgramBank.load(), input.link.pendingIncomingProgram.load(),
                 input.link.pendingSelectionStartsBankSync.load(),
                 input.link.pendingSelectionRefreshesEditBuffer.load() };
    }

    // Puts the link in the state it has after the editor selected a program itself. The deadline
    // counts from the harness clock, and the active flag is set last, once the fields it vouches
    // for are filled.
    void armAppSelection (int bank, int program, juce::int64 forMs = 8000)
    {
        input.link.appSelectionGuardBank = bank;
        input.link.appSelectionGuardProgram = program;
        input.link.appSelectionGuardDeadlineMs = input.clock.currentTimeMillis() + forMs;
        input.link.appSelectionGuardActive = true;
    }
};

TEST_F (MidiInputSelectionTest, BankSelectsChooseTheEditorBankByTheBankSelectTypeAndTheChannel)
{
    struct Case
    {
        const char* what;
        int programChannel, mixChannel, type;
        std::vector<Bytes> bankSelects;
        int programChangeChannel;
        int selectedBank;
        int expectedBank;
    };
    // Type 1 listens to CC 0 and type 2 to CC 32, while type 0 accepts either and the later one
    // wins. On the Mix channel the number is added to 3, so CC 32 = 1 gives bank 4. A number
    // outside the Program or Mix banks falls back to the selected bank.
    const std::vector<Case> cases {
        { "type 0: CC 0 = 1, CC 32 = 2", 1, 1, 0, { Wire::cc (1, 0, 1), Wire::cc (1, 32, 2) }, 1, 0, 2 },
        { "type 1: the same sequence", 1, 1, 1, { Wire::cc (1, 0, 1), Wire::cc (1, 32, 2) }, 1, 0, 1 },
        { "type 2: the same sequence", 1, 1, 2, { Wire::cc (1, 0, 1), Wire::cc (1, 32, 2) }, 1, 0, 2 },
        { "type 0: CC 0 alone", 1, 1, 0, { Wire::cc (1, 0, 1) }, 1, 0, 1 },
        { "no bank select keeps the selected bank", 1, 1, 0, {}, 1, 2, 2 },
        { "a Program bank above 2 keeps the selected bank", 1, 1, 2, { Wire::cc (1, 32, 3) }, 1, 1, 1 },
        { "Mix channel, CC 32 = 1, type 2", 1, 2, 2, { Wire::cc (2, 32, 1) }, 2, 0, 4 },
        { "Mix channel, CC 32 = 2 keeps the selected bank", 1, 2, 2, { Wire::cc (2, 32, 2) }, 2, 0, 0 },
        { "equal channels: the Program rule", 1, 1, 2, { Wire::cc (1, 32, 1) }, 1, 0, 1 },
    };

    for (const auto& c : cases)
    {
        MidiInputHarness h;
        h.link.programSelectChannel = c.programChannel;
        h.link.mixSelectChannel = c.mixChannel;
        h.link.bankSelectType = c.type;
        // This is the bank a report gets when no usable bank select came before the program
        // change.
        h.library.selectedBankIndex = c.selectedBank;
        for (const auto& message : c.bankSelects)
            h.send (message);
        h.send (Wire::programChange (c.programChangeChannel, 7));

        EXPECT_EQ (h.link.pendingIncomingProgramBank.load(), c.expectedBank) << c.what;
        EXPECT_EQ (h.link.pendingIncomingProgram.load(), 7) << c.what;
        EXPECT_FALSE (h.link.pendingSelectionStartsBankSync.load()) << c.what;
        // Mix banks have no Program edit buffer to refresh, so the flag follows the resulting
        // bank, not the channel.
        EXPECT_EQ (h.link.pendingSelectionRefreshesEditBuffer.load(), c.expectedBank < 3) << c.what;
        // The bank select is used by one program change only.
        EXPECT_FALSE (h.link.bankSelectReceived[(size_t) c.programChangeChannel - 1].load()) << c.what;
    }
}

TEST_F (MidiInputSelectionTest, ProgramChangesAreLoggedWithTheReasonNoDumpIsRequested)
{
    input.setMonitoring (true, false);
    input.link.mixSelectChannel = 2;
    input.send (Wire::cc (2, 32, 1));
    input.send (Wire::programChange (2, 5));
    input.send (Wire::programChange (1, 6));

    // The whole text is compared, so it also shows that with the second switch off the incoming
    // messages themselves are not written.
    EXPECT_EQ (input.takeMonitorText(),
               "Queued app Program selection from incoming A6 Program Change: ch=2 bank=4 program=005. No Program "
               "dump will be requested because Mix banks do not use the Program edit-buffer refresh.\n"
               "Queued app Program selection from incoming A6 Program Change: ch=1 bank=0 program=006.\n");

    input.setMonitoring (true, true);
    input.send (Wire::programChange (9, 6));
    EXPECT_TRUE (input.takeMonitorText().contains (
        "Ignored Program Change on ch=9 program=006 because it does not match the A6 Program or Mix select channel.\n"));
    EXPECT_EQ (input.link.pendingIncomingProgram.load(), 6);
}

TEST_F (MidiInputSelectionTest, TheEchoOfTheEditorsOwnSelectionIsIgnoredOnceThenTheGuardIsGone)
{
    input.setMonitoring (true, true);
    // The guarded bank matches because no bank select is sent and the program change falls back to
    // the selected bank 0.
    armAppSelection (0, 10);

    input.send (Wire::programChange (1, 10));
    EXPECT_EQ (reported().program, -1);
    EXPECT_FALSE (input.link.appSelectionGuardActive.load());
    EXPECT_TRUE (input.takeMonitorText().contains ("Ignored echoed A6 Program Change for app-selected USER 010.\n"));

    // The first echo used up the guard, so the same program change now counts as a choice made on
    // the synth.
    input.send (Wire::programChange (1, 10));
    EXPECT_EQ (reported().bank, 0);
    EXPECT_EQ (reported().program, 10);
}

TEST_F (MidiInputSelectionTest, AnotherSelectionMadeOnTheSynthDuringTheGuardOverridesIt)
{
    input.setMonitoring (true, true);
    armAppSelection (0, 10);
    // Program 11 is not the guarded 10, so it cannot be the echo. It is reported at once and the
    // guard is dropped together with its bank, which goes back to -1.
    input.send (Wire::programChange (1, 11));

    EXPECT_EQ (reported().program, 11);
    EXPECT_FALSE (input.link.appSelectionGuardActive.load());
    EXPECT_EQ (input.link.appSelectionGuardBank.load(), -1);
    EXPECT_TRUE (input.takeMonitorText().contains (
        "Accepted incoming A6 Program Change as a hardware selection override: USER 011.\n"));

    // A bank select for another bank also releases the guard, and waits for its program change.
    armAppSelection (0, 10);
    // Under type 1 the CC 0 alone names the bank: 2 against the guarded 0 is enough to release the
    // guard.
    input.link.bankSelectType = 1;
    input.send (Wire::cc (1, 0, 2));
    EXPECT_FALSE (input.link.appSelectionGuardActive.load());
    const auto text = input.takeMonitorText();
    EXPECT_TRUE (text.contains ("Accepted incoming A6 Bank Select as a hardware selection override.\n")) << text;
    EXPECT_TRUE (text.contains ("Received A6 Bank Select: ch=1 bank=2 -> PRESET2. Waiting for Program Change before "
                                "moving the bottom-bar selector.\n"))
        << text;
    // A bank select publishes nothing by itself, so the report is still the one from the earlier
    // program change.
    EXPECT_EQ (reported().program, 11);
}

TEST_F (MidiInputSelectionTest, TheTwoProgramChangesOfAnActivationAreDroppedUntilTheSecondOrTheDeadline)
{
    // A report is already waiting when the first echo comes in. Dropping the echo also withdraws
    // that report, hence the -1 below instead of 3.
    input.link.publishIncomingSelection ({ 0, 3, false, true });
    input.link.activationEchoBank = 0;
    input.link.activationEchoProgramA = 4;
    input.link.activationEchoProgramB = 3;
    input.link.activationEchoDeadlineMs = input.clock.currentTimeMillis() + 4500;

    input.send (Wire::programChange (1, 4));
    EXPECT_EQ (reported().program, -1);
    // Program A leaves the record in place because program B is still expected; B then closes it
    // by setting the deadline to 0.
    EXPECT_EQ (input.link.activationEchoBank.load(), 0);
    input.send (Wire::programChange (1, 3));
    EXPECT_EQ (reported().program, -1);
    EXPECT_EQ (input.link.activationEchoDeadlineMs.load(), 0);

    // With the record closed, the third program change is no longer an echo, although it equals
    // program B.
    input.send (Wire::programChange (1, 3));
    EXPECT_EQ (reported().program, 3);

    // Past its deadline the record is cleared and the program change counts.
    input.link.activationEchoBank = 0;
    input.link.activationEchoProgramA = 4;
    input.link.activationEchoDeadlineMs = input.clock.currentTimeMillis() + 4500;
    // The clock now stands exactly on the deadline, which already counts as expired, so program 4
    // is reported although it matches program A.
    input.clock.advanceBy (4500);
    input.send (Wire::programChange (1, 4));
    EXPECT_EQ (reported().program, 4);
    EXPECT_EQ (input.link.activationEchoBank.load(), -1);
}

TEST_F (MidiInputSelectionTest, SelectionsAreDescribedWithTheBankLabelAndThreeDigits)
{
    // The program is limited to 0 to 127 for display, so 200 reads 127 and -5 reads 000. A bank
    // without a label is written as its number.
    for (const auto& [bank, program, text] : { std::tuple { 0, 5, "USER 005" }, std::tuple { 4, 127, "MIX (PRESET) 127" },
                                               std::tuple { 7, 200, "bank 7 127" }, std::tuple { -1, -5, "bank -1 000" } })
        EXPECT_EQ (A6MidiInputRouter::describeProgramSelection (bank, program), text);
    EXPECT_EQ (A6MidiInputRouter::describeBank (3), "MIX (USER)");
}

TEST_F (MidiInputSelectionTest, ThePumpFollowsAReportOnlyWhereTheGuardAllows)
{
    input.setMonitoring (true, false);
    const auto decide = [this] (int bank, int program, int selectedBank, int selectedSlot)
    { return input.router.decideReportedSelection ({ bank, program, false, false }, selectedBank, selectedSlot); };

    // A negative bank or program means there is no report, and this is decided before the guard is
    // looked at.
    EXPECT_EQ (decide (-1, 3, 0, 0), Decision::nothing);
    EXPECT_EQ (decide (0, -1, 0, 0), Decision::nothing);
    EXPECT_EQ (decide (5, 3, 0, 0), Decision::bankOutsideSelector);
    // Without an active guard a report may differ from the selected slot; moving the selector
    // there is its purpose.
    EXPECT_EQ (decide (0, 11, 0, 10), Decision::follow);

    // The editor selected USER 010 a moment ago.
    armAppSelection (0, 10);
    // While the guard holds, a report is followed only if it names the selected slot and does not
    // contradict the guarded selection.
    EXPECT_EQ (decide (0, 11, 0, 10), Decision::differsFromSelectedSlot);
    EXPECT_EQ (decide (0, 10, 0, 10), Decision::follow);
    // The selected slot moved on meanwhile: the report equals it but not the guarded one.
    EXPECT_EQ (decide (0, 12, 0, 12), Decision::conflictsWithAppSelection);
    // Only the conflict with the guard writes a line; the decisions before it leave the monitor
    // empty.
    EXPECT_EQ (input.takeMonitorText(),
               "Ignored incoming queued A6 selection USER 012 because the app just selected USER 010.\n");
    // A report of the guarded program itself is no conflict, so it is not to be ignored.
    EXPECT_FALSE (input.router.shouldIgnoreConflictingIncomingProgramSelection (0, 10, "queued A6"));

    // A guard without a selection holds nothing against a report.
    input.link.appSelectionGuardProgram = -1;
    EXPECT_EQ (decide (0, 12, 0, 12), Decision::follow);

    // After 8000 ms the report is followed.
    armAppSelection (0, 10);
    // The guard ends exactly at its deadline: 8000 ms after arming, the report refused above with
    // the same numbers is followed.
    input.clock.advanceBy (8000);
    EXPECT_EQ (decide (0, 11, 0, 10), Decision::follow);
    // Deciding reads the expired guard but does not clear it, so the active flag alone does not
    // tell whether the guard still holds.
    EXPECT_TRUE (input.link.appSelectionGuardActive.load());
}

TEST_F (MidiInputSelectionTest, AReportIsTakenOnceFieldByField)
{
    input.link.publishIncomingSelection ({ 1, 20, true, true });
    const auto taken = input.link.takeIncomingSelection();
    EXPECT_EQ (taken.bank, 1);
    EXPECT_EQ (taken.program, 20);
    EXPECT_TRUE (taken.startsBankSync);
    EXPECT_TRUE (taken.refreshesEditBuffer);

    // The first take put the empty marks back, -1 for the numbers and false for the flags, so a
    // second take cannot act on the same report again.
    const auto again = input.link.takeIncomingSelection();
    EXPECT_EQ (again.bank, -1);
    EXPECT_EQ (again.program, -1);
    EXPECT_FALSE (again.startsBankSync);
    EXPECT_FALSE (again.refreshesEditBuffer);
}
} // namespace
