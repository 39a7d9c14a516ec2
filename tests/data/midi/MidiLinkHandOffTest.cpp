/*
 * Fills the link state shared by the MIDI input side and the window with values that differ from
 * idle, calls the reset once, and checks each value against its idle reading. Three restored
 * settings are filled as well and must come through unchanged. The test drives the link alone,
 * with no router, output path or clock.
 */
#include "data/midi/A6MidiLinkState.h"

#include <gtest/gtest.h>

// The hand-off between the MIDI input side and the window at start: whatever
// an earlier moment left in it, the reset leaves a fresh run's idle state,
// and keeps what the window restored from its settings.

TEST (MidiLinkHandOff, TheResetLeavesEveryHandOffValueIdleAndKeepsTheSettings)
{
    std::atomic<bool> logEnabled { true };
    // The link works on the caller's logEnabled, so the atomic is declared first and outlives it.
    A6MidiLinkState link (logEnabled);

    for (auto& value : link.pendingIncomingRawValues)
        value.store (77);
    for (auto& flag : link.pendingIncomingHighlightFlags)
        flag.store (true);
    // Sixteen entries, one for each MIDI channel. The two NRPN states get just one part each,
    // which is enough to show that the reset reaches both the synth's and the host's array.
    for (size_t i = 0; i < 16; ++i)
    {
        link.receivedBankSelectMsb[i].store (1);
        link.receivedBankSelectLsb[i].store (2);
        link.bankSelectReceived[i].store (true);
        link.a6NrpnStates[i].parameterMsb.store (3);
        link.hostNrpnStates[i].dataLsb.store (4);
    }
    link.publishIncomingSelection ({ 1, 5, true, true });
    link.appSelectionGuardActive.store (true);
    link.appSelectionGuardBank.store (2);
    link.activationEchoProgramA.store (9);
    link.queuePendingInterfaceNrpn (3072, 100);
    link.lastSentNrpn.store (12);
    link.lastReceivedNrpn.store (13);
    link.editBufferRefreshPending.store (true);
    link.programChangeSettleTicks.store (4);
    link.setPendingEditBufferRequestId (3, 7);
    link.editBufferRequestBank.store (1);
    link.setPendingProgramEditBufferSysexExport ("/tmp/x.syx", "x");
    link.bankReadInProgress.store (true);
    link.a6SyncStage.store (4);
    link.pendingBassReferenceCapture.store (true);
    link.mixRequestPending.store (true);
    link.mixRequestSlot.store (3);
    // Restored settings, not hand-off.
    link.a6OutputSendChannel.store (5);
    link.a6InputListenChannel.store (7);
    link.midiInputMonitorEnabled.store (true);

    link.resetHandOffToIdle();

    for (size_t i = 0; i < link.pendingIncomingRawValues.size(); ++i)
    {
        EXPECT_EQ (link.pendingIncomingRawValues[i].load(), -1) << i;
        EXPECT_FALSE (link.pendingIncomingHighlightFlags[i].load()) << i;
    }
    for (size_t i = 0; i < 16; ++i)
    {
        EXPECT_EQ (link.receivedBankSelectMsb[i].load(), -1);
        EXPECT_EQ (link.receivedBankSelectLsb[i].load(), -1);
        EXPECT_FALSE (link.bankSelectReceived[i].load());
        EXPECT_FALSE (link.a6NrpnStates[i].hasParameter());
        EXPECT_EQ (link.hostNrpnStates[i].dataLsb.load(), -1);
    }
    // The take empties the selection, so its fields are all read from the one returned copy.
    const auto selection = link.takeIncomingSelection();
    EXPECT_EQ (selection.bank, -1);
    EXPECT_EQ (selection.program, -1);
    EXPECT_FALSE (selection.startsBankSync || selection.refreshesEditBuffer);
    EXPECT_FALSE (link.appSelectionGuardActive.load());
    EXPECT_EQ (link.appSelectionGuardBank.load(), -1);
    EXPECT_EQ (link.activationEchoProgramA.load(), -1);
    std::vector<A6MidiLinkState::PendingInterfaceNrpn> queued;
    link.takePendingInterfaceNrpns (queued);
    EXPECT_TRUE (queued.empty());
    EXPECT_EQ (link.lastSentNrpn.load(), -1);
    EXPECT_EQ (link.lastReceivedNrpn.load(), -1);
    EXPECT_FALSE (link.editBufferRefreshPending.load());
    // Counters and stages idle at 0. Banks, slots, programs, ids and NRPN numbers idle at -1
    // instead, because 0 is a valid value for them.
    EXPECT_EQ (link.programChangeSettleTicks.load(), 0);
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
    EXPECT_EQ (link.editBufferRequestBank.load(), -1);
    EXPECT_FALSE (link.consumePendingProgramEditBufferSysexExport().pending);
    EXPECT_FALSE (link.bankReadInProgress.load());
    EXPECT_EQ (link.a6SyncStage.load(), 0);
    EXPECT_FALSE (link.pendingBassReferenceCapture.load());
    EXPECT_FALSE (link.mixRequestPending.load());
    EXPECT_EQ (link.mixRequestSlot.load(), -1);

    // The channels were set to 5 and 7, so a reset that put either back to 0 or -1 would show
    // here.
    EXPECT_EQ (link.a6OutputSendChannel.load(), 5);
    EXPECT_EQ (link.a6InputListenChannel.load(), 7);
    EXPECT_TRUE (link.midiInputMonitorEnabled.load());
}
