/*
 * Feeds Global, Program bank, edit buffer and Mix dumps to the MIDI input router and checks what
 * they leave in the link state, the program library, the monitor text and the posted
 * continuations. The fixture joins a harness, which holds the router, the link and the clock, to a
 * simulated synth running on that same clock. A test raises the request or sync flags on the link,
 * lets a dump arrive, then reads the results. Continuations of dumps handed over with send wait
 * until runPosted or an advance of the clock.
 */
#include "A6GlobalDumpBuilder.h"
#include "A6MixPayloadBuilder.h"
#include "MidiInputHarness.h"
#include "SimulatedA6.h"
#include "data/sysex/A6Sysex.h"

#include <gtest/gtest.h>

// The synth's SysEx dumps through the input path: the simulated synth answers
// on its wire, and every delivery reaches the router as the synth's hardware
// input would hand it over.

namespace
{
using Fault = SimulatedA6::FaultRule;

const Bytes sysexEditBufferRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };
const Bytes sysexMixRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 };

Bytes bankRequest (int bank)
{
    return { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, (uint8_t) bank, 0xF7 };
}

// The fixture is itself the listener on the synth's wire, registered by address, so it signs off
// in the destructor body, which runs while the synth member still exists.
struct MidiInputSysexTest : ::testing::Test, SimulatedA6::Listener
{
    // Declared before the synth, which is built on this clock: members are destroyed in reverse
    // order, so the clock outlives the synth.
    MidiInputHarness input;
    SimulatedA6 synth { input.clock };

    MidiInputSysexTest() { synth.addListener (this); }
    ~MidiInputSysexTest() override { synth.removeListener (this); }

    void receiveWireBytes (const uint8_t* data, int size, double) override
    {
        input.router.handleMidiMessage (A6MidiInputSource::synthInput, data, size);
    }

    // Puts bytes on the synth's wire without a request. At MIDI's 3125 bytes a second the longest
    // dump here, a Global of 18122 bytes, takes about 5.8 seconds, so ten seconds of clock time
    // cover it.
    void deliver (const Bytes& message)
    {
        synth.sendRawBytes (message);
        input.clock.advanceBy (10000);
    }

    // Asks the synth for a whole bank and lets the 128 dumps arrive.
    void readBank (int bank, int mode)
    {
        // The read has to be opened before the request goes out: dumps are filed only while a read
        // of their bank is running.
        input.router.beginBankRead (bank, mode);
        synth.sendToSynth (bankRequest (bank));
        // 128 dumps of 2350 bytes are 300800 bytes, about 96 seconds at MIDI's rate, so 100
        // seconds let the last one in.
        input.clock.advanceBy (100000);
    }

    struct Flags
    {
        bool capture, systemSyncDone, tagHashDone, compareReady;
        bool operator== (const Flags&) const = default;
    };
    Flags completionFlags() const
    {
        // Aggregate initialisation goes by position and all four fields are bool, so this order
        // must match capture, systemSyncDone, tagHashDone, compareReady; a swap would still
        // compile.
        return { input.link.bankCaptureRequested.load(), input.link.systemSyncBankDone.load(),
                 input.link.tagHashBankDone.load(), input.link.bankCompareReady.load() };
    }
};

//==============================================================================
TEST_F (MidiInputSysexTest, AGlobalDumpSetsTheSelectSettingsThatAreInRange)
{
    struct Case
    {
        const char* what;
        int mixChannel, programChannel, bankType;
        int expectedMix, expectedProgram, expectedType;
    };
    // The link starts with both channels at 1 and type 0, and a refused field keeps that. Fields
    // are judged one by one: type 3 leaves 0 while channels 3 and 4 of the same dump are taken,
    // and in the last row both channels of 17 leave 1 while type 1 is taken.
    for (const auto& c : { Case { "all in range", 3, 4, 2, 3, 4, 2 },
                           Case { "bank-select type 3", 3, 4, 3, 3, 4, 0 },
                           Case { "Program channel 0", 3, 0, 1, 3, 1, 1 },
                           Case { "Program channel 17", 17, 17, 1, 1, 1, 1 } })
    {
        // A fresh harness for each row, since a refused value shows as the untouched default. With
        // a shared one, the second row would still find type 2 from the first instead of 0.
        MidiInputHarness h;
        A6GlobalDumpBuilder global;
        global.mixSelectChannel = c.mixChannel;
        global.programSelectChannel = c.programChannel;
        global.bankSelectType = c.bankType;
        h.send (global.dump());

        EXPECT_EQ (h.link.mixSelectChannel.load(), c.expectedMix) << c.what;
        EXPECT_EQ (h.link.programSelectChannel.load(), c.expectedProgram) << c.what;
        EXPECT_EQ (h.link.bankSelectType.load(), c.expectedType) << c.what;
        // Logging was off: nothing reached the monitor.
        EXPECT_EQ (h.link.monitorLines.size(), 0) << c.what;
    }
}

// The same dump is delivered twice. The first delivery uses up the PROGRAM mode flag and publishes
// the active program as a selection; the second finds the flag down and leaves only log lines.
TEST_F (MidiInputSysexTest, AGlobalDumpReportsTheActiveProgramOnlyWhilePROGRAMModeWasAsserted)
{
    input.setMonitoring (true, false);
    synth.setGlobalSettings ({ 5, 6, 1 });
    synth.selectProgram (1, 42);

    // The initial sync asserted PROGRAM mode and asks for a bank comparison.
    input.link.a6ProgramModeSelected = true;
    input.link.a6SyncAwaitingGlobal = true;
    input.link.a6SyncBankReadRequested = true;
    input.link.a6SyncAwaitingEditBuffer = true;
    deliver (synth.makeGlobalDump());

    // Taking the selection also empties it, which is why pendingIncomingProgram must still read -1
    // after the second delivery.
    const auto report = input.link.takeIncomingSelection();
    EXPECT_EQ (report.bank, 1);
    EXPECT_EQ (report.program, 42);
    EXPECT_TRUE (report.startsBankSync);
    EXPECT_FALSE (report.refreshesEditBuffer);
    EXPECT_FALSE (input.link.a6ProgramModeSelected.load());
    EXPECT_FALSE (input.link.a6SyncAwaitingGlobal.load());
    EXPECT_EQ (input.link.a6SyncStage.load(), 2);
    EXPECT_EQ (input.link.programSelectChannel.load(), 5);
    const auto text = input.takeMonitorText();
    // The sizes fit seven bytes packed into eight: 15850 is 2264 groups of seven and 2 over,
    // giving 2264 * 8 + 3 = 18115 bytes, and F0, four id bytes, the opcode and F7 make 18122.
    EXPECT_TRUE (text.startsWith ("SYNC: received A6 Global dump raw-bytes=18122 unpacked-bytes=15850\n"
                                  "SYNC: A6 MIDI select settings program-channel=5 mix-channel=6 "
                                  "bank-select-type=1.\n"
                                  "SYNC: PROGRAM mode was explicitly selected. Applying active Program bank=1 "
                                  "program=042 to the editor.\n"))
        << text;
    EXPECT_TRUE (text.endsWith (".\n\n")) << text;

    // Without PROGRAM mode asserted the same report is only logged.
    input.link.a6SyncBankReadRequested = true;
    deliver (synth.makeGlobalDump());
    EXPECT_EQ (input.link.pendingIncomingProgram.load(), -1);
    EXPECT_TRUE (input.takeMonitorText().contains (
        "SYNC: A6 Global reports last selected Program bank=1 program=042. Ignoring this selector field because "
        "PROGRAM mode was not asserted for this request.\nSYNC: skipped Program-bank comparison because the active A6 "
        "mode is not confirmed.\n"));
}

// PROGRAM mode is asserted here too, yet a Global that also names a last selected Mix bank is not
// taken as a Program selection: both selectors are logged, nothing is published, and a bank sync
// flag left from earlier is withdrawn.
TEST_F (MidiInputSysexTest, AGlobalDumpReportingAMixBankPublishesNothing)
{
    input.setMonitoring (true, false);
    A6GlobalDumpBuilder global;
    global.programBank = 3;
    global.program = 9;
    global.mixBank = 1;
    global.mix = 4;
    input.link.a6ProgramModeSelected = true;
    input.link.pendingSelectionStartsBankSync = true;
    deliver (global.dump());

    EXPECT_EQ (input.link.pendingIncomingProgramBank.load(), -1);
    EXPECT_FALSE (input.link.pendingSelectionStartsBankSync.load());
    const auto text = input.takeMonitorText();
    EXPECT_TRUE (text.contains ("bank=3 program=009. Ignoring this selector field")) << text;
    EXPECT_TRUE (text.contains ("SYNC: A6 Global also reports last selected Mix bank=1 mix=004.\n")) << text;
}

// Two ways to fail: a byte whose set top bit cannot be SysEx data, and a dump whose Program bank
// is unusable. Both must end the sync's requests, so that these do not carry over to a later
// Global dump.
TEST_F (MidiInputSysexTest, ADamagedOrUnreadableGlobalDumpChangesNoSettingAndSaysItCouldNotParse)
{
    A6GlobalDumpBuilder global;
    global.mixSelectChannel = 7;
    global.programSelectChannel = 8;
    global.bankSelectType = 2;
    auto damaged = global.dump();
    damaged[100] |= 0x80;

    A6GlobalDumpBuilder unreadable;
    unreadable.programBank = -1;

    // settingsKept is true where the link must still hold its defaults 1, 1 and 0 in place of the
    // dump's 7, 8 and 2. For the second dump the settings are not checked.
    for (const auto& [what, dump, settingsKept] :
         { std::tuple { "a byte above 7F", damaged, true }, std::tuple { "no Program bank", unreadable.dump(), false } })
    {
        MidiInputHarness h;
        h.setMonitoring (true, false);
        h.link.a6ProgramModeSelected = true;
        h.link.a6SyncBankReadRequested = true;
        h.link.pendingSelectionStartsBankSync = true;
        h.send (dump);

        if (settingsKept)
        {
            EXPECT_EQ (h.link.mixSelectChannel.load(), 1) << what;
            EXPECT_EQ (h.link.programSelectChannel.load(), 1) << what;
            EXPECT_EQ (h.link.bankSelectType.load(), 0) << what;
        }
        EXPECT_FALSE (h.link.a6ProgramModeSelected.load()) << what;
        EXPECT_FALSE (h.link.a6SyncBankReadRequested.load()) << what;
        EXPECT_FALSE (h.link.pendingSelectionStartsBankSync.load()) << what;
        EXPECT_EQ (h.link.pendingIncomingProgram.load(), -1) << what;
        EXPECT_TRUE (h.takeMonitorText().contains (
            "SYNC: could not parse Program bank/program from A6 Global offsets 15842/15844.\n"))
            << what;
    }
}

//==============================================================================
TEST_F (MidiInputSysexTest, ACompleteBankReadRaisesExactlyTheFlagsOfItsModeAndPostsOneContinuation)
{
    struct Case
    {
        int mode;
        Flags flags;
        const char* line;
    };
    // Flags are listed as capture, systemSyncDone, tagHashDone, compareReady. Bank and system sync
    // both raise the capture, the tag hash export does not, and each mode raises one flag that the
    // other two leave down.
    for (const auto& c :
         { Case { A6MidiLinkState::bankSync, { true, false, false, true },
                  "BANK SYNC: received all 128 Program dumps for current bank. Comparing names with the loaded "
                  "environment.\n\n" },
           Case { A6MidiLinkState::systemSync, { true, true, false, false },
                  "SYSTEM SYNC: received all 128 Program dumps for PRESET1.\n\n" },
           Case { A6MidiLinkState::tagHashExport, { false, false, true, false },
                  "TAG HASH EXPORT: received all 128 Program dumps for PRESET1.\n\n" } })
    {
        // The three reads share one fixture. Without this reset, compareReady from the bank sync
        // would still be up after the system sync, and completedBankReads would count on from 1.
        input.link.bankCaptureRequested = false;
        input.link.systemSyncBankDone = false;
        input.link.tagHashBankDone = false;
        input.link.bankCompareReady = false;
        input.received.completedBankReads = 0;
        input.setMonitoring (true, false);

        readBank (1, c.mode);
        EXPECT_FALSE (input.link.bankReadInProgress.load()) << c.mode;
        EXPECT_EQ (input.library.bankReadReceivedCount.load(), 128) << c.mode;
        EXPECT_EQ (completionFlags(), c.flags) << c.mode;
        EXPECT_EQ (input.received.completedBankReads, 1) << c.mode;
        EXPECT_EQ (input.takeMonitorText(), c.line) << c.mode;
    }

    // Guards the library's bank read and slot cache arrays. The checks below look at the last of
    // the three reads, the tag hash export.
    const juce::ScopedLock lock (input.library.programDumpLock);
    EXPECT_EQ (input.library.bankReadNames[0], A6MidiInputRouter::readA6PatchName (synth.getStoredProgram (1, 0)));
    EXPECT_TRUE (input.library.bankReadNames[0].isNotEmpty());
    for (int slot = 0; slot < 128; ++slot)
    {
        const auto expected = synth.makeStoredProgramDump (1, slot);
        EXPECT_EQ (input.library.bankReadDumps[(size_t) slot], juce::MemoryBlock (expected.data(), expected.size()));
        EXPECT_FALSE (input.library.bankReadUnreadable[(size_t) slot]);
        // The cache is the commit's to fill, never the read's.
        EXPECT_FALSE (input.library.currentProgramSlotSysExCached[1][(size_t) slot]);
    }
}

// The dumps go in through send, without the synth's wire or the clock, so the posted continuation
// stays waiting and can be told apart from the completion of the read itself.
TEST_F (MidiInputSysexTest, ASlotSentTwiceCountsOnceAndAnotherBanksDumpIsNotFiled)
{
    input.setMonitoring (true, true);
    input.router.beginBankRead (0, A6MidiLinkState::bankSync);

    auto renamed = synth.getStoredProgram (0, 5);
    A6Sysex::writeProgramName (renamed, "Second Copy");
    input.send (synth.makeStoredProgramDump (0, 5));
    input.send (A6Sysex::buildProgramDumpWithHeader (renamed, 0, 0, 5));
    input.send (synth.makeStoredProgramDump (1, 6));

    // Three dumps went in: one counted, its repeat did not, and the third was of another bank. The
    // repeat still replaced the stored name.
    EXPECT_EQ (input.library.bankReadReceivedCount.load(), 1);
    {
        const juce::ScopedLock lock (input.library.programDumpLock);
        EXPECT_EQ (input.library.bankReadNames[5], "Second Copy");
        EXPECT_FALSE (input.library.bankReadReceived[6]);
    }
    EXPECT_TRUE (input.takeMonitorText().contains ("SYNC: received SysEx bytes=2350 A6=yes opcode=0x00"));

    // After the read completes, further dumps of the bank are not filed.
    for (int slot = 0; slot < 128; ++slot)
        input.send (synth.makeStoredProgramDump (0, slot));
    // Slot 5 was already in, so the loop added the other 127 and the count reached 128 with slot
    // 127. The continuation is posted at that point, not run.
    EXPECT_EQ (input.received.completedBankReads, 0);
    input.runPosted();
    EXPECT_EQ (input.received.completedBankReads, 1);
    input.send (A6Sysex::buildProgramDumpWithHeader (renamed, 0, 0, 7));
    const juce::ScopedLock lock (input.library.programDumpLock);
    EXPECT_NE (input.library.bankReadNames[7], "Second Copy");
}

// Unreadable dumps have to count, otherwise a bank read with one bad slot would never reach 128
// and never end. They are marked instead, and their raw bytes are kept without a name.
TEST_F (MidiInputSysexTest, DamagedDumpsOfABankReadCountButAreMarkedUnreadableAndTheCacheIsKept)
{
    input.setMonitoring (true, false);
    const auto cached = synth.makeStoredProgramDump (0, 3);
    input.library.currentProgramSlotSysEx[0][3] = juce::MemoryBlock (cached.data(), cached.size());
    input.library.currentProgramSlotSysExCached[0][3] = true;

    // Cuts the dump to 1000 bytes but still ends it with F7, so it comes in as a finished message
    // that is too short.
    Fault truncate;
    truncate.select = Fault::Select::sysexOpcode;
    truncate.opcode = 0x00;
    truncate.action = Fault::Action::truncate;
    truncate.truncateTo = 1000;
    truncate.closeWithF7 = true;
    Fault corrupt;
    corrupt.select = Fault::Select::sysexOpcode;
    corrupt.opcode = 0x00;
    corrupt.action = Fault::Action::corrupt;
    corrupt.byteIndex = 500;
    // Slots 3 and 4 (the fourth and fifth dumps) arrive damaged.
    Fault passThree;
    passThree.select = Fault::Select::sysexOpcode;
    passThree.opcode = 0x00;
    passThree.count = 3;
    passThree.action = Fault::Action::delay;
    // Order matters: a dump falls to the earliest rule that still has matches left. The first rule
    // lets slots 0, 1 and 2 through, truncate then takes slot 3 and corrupt takes slot 4.
    synth.addFault (passThree);
    synth.addFault (truncate);
    synth.addFault (corrupt);

    readBank (0, A6MidiLinkState::systemSync);

    EXPECT_EQ (input.library.bankReadReceivedCount.load(), 128);
    EXPECT_EQ (input.received.completedBankReads, 1);
    EXPECT_EQ (input.library.countUnreadableBankReadSlots(), 2);
    {
        const juce::ScopedLock lock (input.library.programDumpLock);
        for (const auto slot : { 3, 4 })
        {
            EXPECT_TRUE (input.library.bankReadUnreadable[(size_t) slot]) << slot;
            EXPECT_TRUE (input.library.bankReadNames[(size_t) slot].isEmpty()) << slot;
            EXPECT_FALSE (input.library.bankReadDumps[(size_t) slot].isEmpty()) << slot;
        }
        EXPECT_EQ (input.library.currentProgramSlotSysEx[0][3], juce::MemoryBlock (cached.data(), cached.size()));
    }
    EXPECT_TRUE (input.takeMonitorText().endsWith (
        "SYSTEM SYNC: 2 of 128 Program dumps could not be read; the cached copies of those slots were kept.\n"));
}

//==============================================================================
TEST_F (MidiInputSysexTest, AnExportsTimeOutTakesBackOnlyItsOwnExport)
{
    auto& link = input.link;
    // The returned token identifies this one export, so a time-out can later withdraw it without
    // touching an export set up in the meantime.
    const auto first = link.setPendingProgramEditBufferSysexExport ("/tmp/a.syx", "first");
    EXPECT_TRUE (link.isProgramEditBufferSysexExportPending());
    EXPECT_EQ (link.consumePendingProgramEditBufferSysexExport().filePath, "/tmp/a.syx");
    EXPECT_FALSE (link.cancelPendingProgramEditBufferSysexExport (first)); // the answer took it

    const auto second = link.setPendingProgramEditBufferSysexExport ("/tmp/b.syx", "second");
    EXPECT_NE (first, second);
    EXPECT_FALSE (link.cancelPendingProgramEditBufferSysexExport (first));
    EXPECT_TRUE (link.isProgramEditBufferSysexExportPending());
    EXPECT_TRUE (link.cancelPendingProgramEditBufferSysexExport (second));
    EXPECT_FALSE (link.isProgramEditBufferSysexExportPending());
    EXPECT_FALSE (link.consumePendingProgramEditBufferSysexExport().pending);
}

// An edit buffer that nobody asked for is logged and dropped. With a refresh pending, the same
// dump gives one record that carries everything waiting for it, and those requests are then
// cleared from the link.
TEST_F (MidiInputSysexTest, AnEditBufferIsTakenOnlyWhileRequestedOrDuringTheSync)
{
    input.setMonitoring (true, true);
    synth.sendEditBuffer();
    input.clock.advanceBy (1000);
    input.runPosted();
    EXPECT_TRUE (input.received.decodedEditBuffers.empty());
    EXPECT_TRUE (input.takeMonitorText().contains ("SYNC: received SysEx bytes=2349 A6=yes opcode=0x02 sub=0x10"));

    // A refresh: one continuation with the record's fields.
    input.link.editBufferRefreshPending = true;
    input.link.pendingBassReferenceCapture = true;
    input.link.setPendingProgramEditBufferSysexExport ("/tmp/x.syx", "edit buffer");
    // Queued before the dump, which holds the whole program and is newer, so the refresh must
    // throw this value out.
    input.link.queuePendingInterfaceNrpn (3072, 1);
    synth.sendToSynth (sysexEditBufferRequest);
    input.clock.advanceBy (1000);

    ASSERT_EQ (input.received.decodedEditBuffers.size(), 1u);
    const auto& record = input.received.decodedEditBuffers[0];
    const auto expected = synth.makeEditBufferDump();
    EXPECT_EQ (record.dump, juce::MemoryBlock (expected.data(), expected.size()));
    EXPECT_FALSE (record.controls.controls.empty());
    EXPECT_TRUE (record.isRefresh);
    EXPECT_TRUE (record.bassReferenceCapture);
    EXPECT_FALSE (record.effectMappingCapture);
    EXPECT_EQ (record.requestId, -1);
    EXPECT_EQ (record.readbackContext, -1);
    EXPECT_TRUE (record.exportRequest.pending);
    EXPECT_EQ (record.exportRequest.filePath, "/tmp/x.syx");
    EXPECT_FALSE (input.link.editBufferRefreshPending.load());
    EXPECT_FALSE (input.link.pendingBassReferenceCapture.load());
    EXPECT_TRUE (input.interfaceQueue().empty());
    // Interface values of the next four seconds would be older than the dump.
    EXPECT_GE (input.link.interfaceNrpnHoldOffUntilMs.load(), input.clock.currentTimeMillis() + 3000);
    // The hold-off runs from the dump's arrival. 2349 bytes need about 752 of the 1000 ms
    // advanced, so some 3750 of the 4000 ms are left, and the two bounds hold wherever in that
    // second the dump lands.
    EXPECT_LE (input.link.interfaceNrpnHoldOffUntilMs.load(), input.clock.currentTimeMillis() + 4000);
    EXPECT_TRUE (input.takeMonitorText().contains ("REFRESH: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H "
                                                   "UI refresh and bass reference capture and SysEx export.\n"));
    EXPECT_FALSE (input.link.consumePendingProgramEditBufferSysexExport().pending);
}

// The sync waits for an answer, not for a readable one: a damaged dump counts, ends the wait and
// moves the stage on, so the sync cannot hang on it.
TEST_F (MidiInputSysexTest, AnEditBufferAnsweringTheSyncEndsItsWaitEvenWhenItDoesNotDecode)
{
    input.link.a6SyncAwaitingEditBuffer = true;
    // Decides the stage after the edit buffer: 4 while a bank read is still running, 5 further
    // down where none is.
    input.link.bankReadInProgress = true;
    auto damaged = synth.makeEditBufferDump();
    damaged[300] |= 0x80;
    deliver (damaged);

    EXPECT_EQ (input.link.a6SyncEditBufferDumpCount.load(), 1);
    EXPECT_FALSE (input.link.a6SyncAwaitingEditBuffer.load());
    EXPECT_EQ (input.link.a6SyncStage.load(), 4);
    // Nothing waited for it: no continuation.
    EXPECT_TRUE (input.received.decodedEditBuffers.empty());
    EXPECT_TRUE (input.received.failedEditBuffers.empty());

    // The next one is not taken: the sync's wait is over.
    deliver (synth.makeEditBufferDump());
    EXPECT_EQ (input.link.a6SyncEditBufferDumpCount.load(), 1);

    input.link.a6SyncAwaitingEditBuffer = true;
    input.link.bankReadInProgress = false;
    deliver (synth.makeEditBufferDump());
    EXPECT_EQ (input.link.a6SyncStage.load(), 5);
    ASSERT_EQ (input.received.decodedEditBuffers.size(), 1u);
    EXPECT_FALSE (input.received.decodedEditBuffers[0].isRefresh);
}

// The outcome depends on what is waiting: a readback gets a failure record with the bytes as
// received, an ordinary refresh gets no record.
TEST_F (MidiInputSysexTest, AnUndecodableEditBufferPostsTheFailureOnlyToWhatWaitsForIt)
{
    input.setMonitoring (true, false);
    auto truncated = synth.makeEditBufferDump();
    truncated.resize (2000);
    truncated.back() = 0xF7;

    // A readback of effect 7 waits for it.
    input.link.editBufferRefreshPending = true;
    input.link.setPendingEditBufferRequestId (7, 12);
    // Differs from the 12 stored with the request, which shows that the record takes its context
    // from the request and not from this value.
    input.link.digitalEffectReadbackContext = 13;
    input.link.raiseInterfaceNrpnHoldOff (0);
    deliver (truncated);

    ASSERT_EQ (input.received.failedEditBuffers.size(), 1u);
    const auto& failed = input.received.failedEditBuffers[0];
    EXPECT_EQ (failed.requestId, 7);
    EXPECT_EQ (failed.readbackContext, 12);
    EXPECT_FALSE (failed.isRefresh);
    EXPECT_TRUE (failed.controls.controls.empty());
    EXPECT_EQ (failed.dump.getSize(), truncated.size());
    EXPECT_EQ (input.link.getPendingEditBufferRequestId(), -1);
    EXPECT_FALSE (input.link.editBufferRefreshPending.load());
    EXPECT_EQ (input.takeMonitorText(), "SYNC: received Program edit buffer, but the mapped controls could not be parsed.\n");

    // An ordinary refresh: nothing waits, nothing is posted.
    input.link.editBufferRefreshPending = true;
    deliver (truncated);
    EXPECT_EQ (input.received.failedEditBuffers.size(), 1u);
    EXPECT_TRUE (input.received.decodedEditBuffers.empty());

    // A readback that decodes keeps the interface values: it is not the whole program.
    input.link.editBufferRefreshPending = true;
    input.link.setPendingEditBufferRequestId (3);
    input.link.queuePendingInterfaceNrpn (3072, 1);
    deliver (synth.makeEditBufferDump());
    ASSERT_EQ (input.received.decodedEditBuffers.size(), 1u);
    EXPECT_EQ (input.received.decodedEditBuffers[0].requestId, 3);
    // Still queued, unlike in the refresh test, where the same entry for 3072 is thrown out.
    EXPECT_EQ (input.interfaceQueue().size(), 1u);
    EXPECT_TRUE (input.takeMonitorText().contains ("REFRESH: received Program edit buffer; queued Digital Effects "
                                                   "parameter readback.\n"));
}

//==============================================================================
TEST_F (MidiInputSysexTest, AMixDumpIsTakenOnceWhileRequestedWithTheSlotItWasRequestedFor)
{
    A6MixPayloadBuilder mix;
    // The outer spaces must be gone from the record's name but stay in its payload, which is
    // compared with what was set here.
    mix.defaultChannels().name ("  Live Set  ");
    synth.setCurrentMix (mix.payload());

    // Unrequested: ignored.
    synth.sendToSynth (sysexMixRequest);
    input.clock.advanceBy (1000);
    EXPECT_TRUE (input.received.decodedMixes.empty());

    // Bank and slot reach the record from the link, not from the dump. They are set before the
    // pending flag, because the dump is accepted on that flag.
    input.link.mixRequestBank = 3;
    input.link.mixRequestSlot = 17;
    input.link.mixRequestPending = true;
    synth.sendToSynth (sysexMixRequest);
    // Two answers arrive for one pending flag: the first takes it down and the second is ignored
    // like an unrequested dump.
    synth.sendToSynth (sysexMixRequest);
    input.clock.advanceBy (2000);

    ASSERT_EQ (input.received.decodedMixes.size(), 1u);
    const auto& record = input.received.decodedMixes[0];
    EXPECT_EQ (record.name, "Live Set");
    EXPECT_EQ (record.payload, mix.payload());
    EXPECT_EQ (record.bank, 3);
    EXPECT_EQ (record.slot, 17);
    EXPECT_FALSE (input.link.mixRequestPending.load());

    // A dump that does not decode still ends the request, through the failure.
    input.link.mixRequestPending = true;
    auto damaged = mix.editBufferDump();
    // The flag must come down even for this dump, or the request would stay open and take the next
    // unrelated Mix dump.
    damaged[40] |= 0x80;
    deliver (damaged);
    EXPECT_EQ (input.received.failedMixes, 1);
    EXPECT_FALSE (input.link.mixRequestPending.load());
}
} // namespace
