/*
 * Drives bank reads from a button or start call to their end and checks the outcome in the log,
 * the library, the files on disk and the messages that reached the simulated synth. One window,
 * one synth and one clock are shared: a request goes out, advancing the clock brings the dumps in,
 * and timerCallback lets the window act on them. A result that depends on the synth therefore has
 * to be preceded by clock steps and ticks. Renames and fault rules go onto the synth before the
 * read they are meant to affect. Alerts are answered by number: 1 for the first button, 2 for the
 * second of three, 0 for CANCEL or a lone OK.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "WindowSnapshots.h"
#include "data/library/A6FactorySlotNames.h"
#include "data/sysex/A6Sysex.h"

// Bank reads on a headless window with the simulated synth on the simulated
// clock: System Sync with its captures and pauses, CANCEL in a pause, and the
// tag-hash export's time-out and continuation. The tests drive the pump.

namespace
{
using Access = MainComponentTestAccess;

// Adds helpers for this group of tests on top of the shared window fixture. The helpers keep no
// state of their own; what they change lives in the window, the clock or the synth.
struct BankReadSyncTest : MainWindowFixture
{
    static juce::String logOf (MainComponent& w) { return Access::logPane (w).getText(); }

    // Uses EXPECT rather than ASSERT because ASSERT_TRUE returns without a value and cannot stand
    // in a function that returns a reference. If the ports fail to open, the test is marked failed
    // but still runs on. The monitor tool is shown because the tests read its log pane.
    MainComponent& buildWithSynthPorts()
    {
        auto& w = buildStill();
        addSynthPorts();
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        Access::showMonitorTool (w);
        return w;
    }

    // Clock steps of `stepMs`, one pump tick after each, until `done` or the
    // time is up.
    template <typename Done>
    bool runPumpUntil (MainComponent& w, double limitMs, Done done, double stepMs = 250.0)
    {
        // The condition is looked at after a tick, not before the first one, so even a condition
        // that already holds costs one step. A limit of 2000 ms at 250 ms gives 8 ticks; a limit
        // that is no multiple of the step is overrun by less than one step. Callers that pass a
        // condition fixed at false use this to let time go by and ignore the result.
        for (double elapsed = 0.0; elapsed < limitMs; elapsed += stepMs)
        {
            clock.advanceBy (stepMs);
            w.timerCallback();
            if (done())
                return true;
        }
        return false;
    }

    // Null when no alert is open. The tests ask again after each answer instead of keeping the
    // pointer, since answering may close one alert and open another.
    A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    // The ASSERT leaves just this helper, not the calling test, so a failed answer is recorded and
    // the test continues with its next line.
    static void answer (MainComponent& w, int result) { ASSERT_TRUE (Access::answerOpenAlert (w, result)); }


    // The bank's payload of `slot` on the synth, renamed.
    void renameOnSynth (int bank, int slot, const char* name)
    {
        // The payload is a local copy: changing the name in it has no effect on the synth until
        // setStoredProgram puts it back. The library is not touched, which is how the tests create
        // a difference between synth and environment.
        auto payload = synth().getStoredProgram (bank, slot);
        ASSERT_TRUE (A6Sysex::writeProgramName (payload, name));
        synth().setStoredProgram (bank, slot, payload);
    }

    // A stored dump of the synth's current program of a slot, renamed.
    juce::MemoryBlock dumpNamed (int bank, int slot, const char* name)
    {
        // Leaves the synth as it is; the new name goes into the copy and from there into the dump.
        // The MemoryBlock takes its own copy of the bytes, which is needed because the built dump
        // ends with this function.
        auto payload = synth().getStoredProgram (bank, slot);
        A6Sysex::writeProgramName (payload, name);
        const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0, bank, slot);
        return { bytes.data(), bytes.size() };
    }

    // Runs a Bank Sync of the selected bank through BANK SYNC and START BANK
    // SYNC, until the comparison's notice or prompt is open.
    bool runBankSync (MainComponent& w)
    {
        // Calls the click handler directly, so the question is open as soon as it returns. Answer
        // 1 closes that question, and therefore the next alert seen by the pump is the result of
        // the read. The limit of 150000 ms allows 600 ticks of 250 ms. On true the result alert is
        // still open, and the caller has to answer it before starting another sync.
        Access::bankSyncButton (w).onClick();
        if (openAlert (w) == nullptr || openAlert (w)->getTitle() != "Bank Sync")
            return false;
        answer (w, 1);
        return runPumpUntil (w, 150000.0, [&] { return openAlert (w) != nullptr; });
    }

    int bankRequestsFor (int bank)
    {
        // The seventh byte carries the bank; the other seven are the same for each bank. Whole
        // messages are compared over everything the synth has received so far, so a count of 1
        // proves both that the bank was asked for and that it was not asked for twice.
        const std::vector<uint8_t> request { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, (uint8_t) bank, 0xF7 };
        auto count = 0;
        for (const auto& message : synth().getReceived())
            if (message.bytes == request)
                ++count;
        return count;
    }
};
} // namespace

TEST_F (BankReadSyncTest, ASystemSyncCapturesEachBankAndGoesOnPastAFolderItCannotWrite)
{
    auto& w = buildWithSynthPorts();
    const auto root = Access::getSyncCapturesRootDirectory (w);
    // A plain file where USER's latest capture folder belongs.
    ASSERT_TRUE (root.getChildFile ("LatestProgramBank").createDirectory().wasOk());
    // The parent folder has to exist before a file can be written in it, hence the order of these
    // two steps. With a file at this path, no folder can be created there. The text is read again
    // at the end of the test to show that the sync did not replace it.
    ASSERT_TRUE (Access::getLatestProgramBankCaptureDirectory (w, 0).replaceWithText ("in the way"));

    Access::systemSyncButton (w).onClick();
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getMessage(), "System Sync will read every Program in USER, PRESET1, and PRESET2 from "
                                            "the A6 into the editor library. This may take several minutes.");
    answer (w, 1);
    // The backup comes before the first request.
    {
        const auto log = logOf (w);
        const auto backedUp = log.indexOf ("SYSTEM SYNC: saved current environment backup before syncing: ");
        // indexOf gives -1 for a line that is absent. Without this check, a missing backup line
        // would let the order check below pass, as any found position is greater than -1.
        EXPECT_GE (backedUp, 0);
        EXPECT_GT (log.indexOf ("SYSTEM SYNC: requested A6 Program bank 0: F0 00 00 0E 1D 0A 00 F7\n"), backedUp);
        EXPECT_EQ (Access::getOrvaneDataDirectory (w)
                       .getChildFile ("Environments")
                       .findChildFiles (juce::File::findFiles, false, "Before A6 Sync *.a6x")
                       .size(),
                   1);
    }
    // Half of PRESET1: the second bank of three, half received.
    auto& overlay = Access::syncProgressOverlay (w);
    // Bank 1 is the second of three. One finished bank plus 64 of 128 dumps is 1.5 / 3 = 0.5, and
    // the range of 0.45 to 0.55 checked below leaves room for dumps that arrive within the same
    // 250 ms step.
    ASSERT_TRUE (runPumpUntil (w, 250000.0,
                               [&] {
                                   return Access::library (w).bankReadBank.load() == 1
                                          && Access::library (w).bankReadReceivedCount.load() >= 64;
                               }));
    EXPECT_TRUE (overlay.statusText.startsWith ("System Sync 2 of 3: PRESET1 ")) << overlay.statusText;
    EXPECT_GT (overlay.progress, 0.45);
    EXPECT_LT (overlay.progress, 0.55);
    writeWindowSnapshot (w, "bank-reads", "system-sync-preset1");
    // Each committed bank shows the selected slot again, so the log of the
    // first bank is read before the bounded pane lets it go.
    const auto firstBankLog = logOf (w);
    EXPECT_TRUE (firstBankLog.contains ("SYSTEM SYNC: requesting next Program bank: PRESET1.\n"));
    // Equal first and last positions mean the line occurs at most once, since both are -1 when it
    // is missing. The contains check that follows rules out the missing case; together they say
    // exactly once.
    EXPECT_EQ (firstBankLog.indexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"),
               firstBankLog.lastIndexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"));
    EXPECT_TRUE (firstBankLog.contains ("SYNC CAPTURE: one or more capture manifests could not be written.\n"));

    // The limit counts from here, not from the start of the sync, so it has to cover just the rest
    // of PRESET1, the pause and PRESET2.
    ASSERT_TRUE (runPumpUntil (w, 400000.0, [&] { return logOf (w).contains ("SYSTEM SYNC: complete."); }));

    const auto log = logOf (w);
    const auto preset2 = log.indexOf ("SYSTEM SYNC: requesting next Program bank: PRESET2.\n");
    // Guards the order check below in the same way as for the backup: with -1 here, the completion
    // line would count as later than a request that was never logged.
    EXPECT_GE (preset2, 0);
    EXPECT_GT (log.indexOf ("SYSTEM SYNC: complete. Synced USER, PRESET1, and PRESET2 Program banks from the A6.\n\n"),
               preset2);
    // Exactly one request per bank: none was skipped after the failed capture and none was
    // repeated.
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ (bankRequestsFor (bank), 1) << bank;

    // One time-stamped capture per bank, each whole.
    auto stamped = root.findChildFiles (juce::File::findDirectories, false, "ProgramBank-*");
    stamped.sort();
    ASSERT_EQ (stamped.size(), 3);
    // The ends of the folder names vary, so they are matched by prefix. The count of three above
    // together with three different prefixes leaves exactly one folder per bank.
    for (const auto* prefix : { "ProgramBank-PRESET1-", "ProgramBank-PRESET2-", "ProgramBank-USER-" })
        EXPECT_TRUE (std::any_of (stamped.begin(), stamped.end(),
                                  [prefix] (const juce::File& f) { return f.getFileName().startsWith (prefix); }))
            << prefix;
    // USER's folder is included: the blocked latest folder has no effect on the time-stamped
    // capture, which still reports all 128 Programs.
    for (const auto& folder : stamped)
        EXPECT_EQ ((int) juce::JSON::parse (folder.getChildFile ("manifest.json").loadFileAsString())["savedPrograms"],
                   128);

    // USER's latest capture failed and said so once; the others were written.
    EXPECT_EQ (Access::getLatestProgramBankCaptureDirectory (w, 0).loadFileAsString(), "in the way");
    EXPECT_EQ (log.indexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"),
               log.lastIndexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"));
    // File numbers start at 0 and are padded to three digits, so 127 is the last slot of the bank.
    EXPECT_TRUE (Access::getLatestProgramBankCaptureDirectory (w, 2).getChildFile ("program-127.syx").existsAsFile());

    // Each bank was committed, and the selected slot shows its Program.
    {
        auto& library = Access::library (w);
        // The cache flags are read under the library's dump lock, and the enclosing braces release
        // it before the pump is ticked again. The two flags sampled are the first slot of the
        // first bank and the last slot of the last bank.
        const juce::ScopedLock lock (library.programDumpLock);
        EXPECT_TRUE (library.currentProgramSlotSysExCached[0][0]);
        EXPECT_TRUE (library.currentProgramSlotSysExCached[2][127]);
    }
    EXPECT_TRUE (log.contains ("Applied OSC1 tuning from cached Program dump: semitone="));
    EXPECT_FALSE (Access::midiLink (w).systemSyncActive.load());

    // runPumpUntil stopped in the very tick that logged the completion. The overlay is looked at
    // after one more tick, when its progress has to stand at exactly 1.0.
    w.timerCallback();
    EXPECT_DOUBLE_EQ (Access::syncProgressOverlay (w).progress, 1.0);
}

TEST_F (BankReadSyncTest, CancelDuringThePauseBetweenBanksSendsNoFurtherRequest)
{
    auto& w = buildWithSynthPorts();
    // Called directly, so no START question has to be answered first.
    Access::startA6SystemSync (w);
    ASSERT_TRUE (runPumpUntil (
        w, 150000.0, [&] { return logOf (w).contains ("SYSTEM SYNC: requesting next Program bank: PRESET1."); }));

    // The log line announces the next bank before its request is sent, and this is the gap the
    // cancel has to hit. The request counts below show that it did: one for USER and none for
    // PRESET1.
    Access::cancelRunningSyncByUser (w);
    // Eight more ticks let a request that was still waiting come due. Without them the zero for
    // PRESET1 would prove nothing, because the pause might simply not have ended yet.
    runPumpUntil (w, 2000.0, [] { return false; });
    EXPECT_EQ (bankRequestsFor (0), 1);
    EXPECT_EQ (bankRequestsFor (1), 0);
    EXPECT_FALSE (Access::midiLink (w).systemSyncActive.load());
    EXPECT_FALSE (Access::midiLink (w).bankReadInProgress.load());
}

TEST_F (BankReadSyncTest, ATagHashBankThatNeverArrivesIsGivenUpAfterThreeMinutesAndTheExportGoesOn)
{
    auto& w = buildWithSynthPorts();
    Access::revealFile (w) = nullptr;
    auto& library = Access::library (w);
    // The tags decide which banks are read: banks 0 and 1 have a tagged slot, PRESET2 has none,
    // and so the export's list is { 0, 1 }. The capital letter in "Lead" matters too, as the
    // record at the end has to hold "lead".
    library.currentProgramTags[0][5] = { "bass" };
    library.currentProgramTags[1][6] = { "Lead", "favorite" };

    SimulatedA6::FaultRule drop;
    drop.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    drop.opcode = 0x00;
    // One bank's worth of dumps. The rule is used up by the answer for bank 0, so the dumps of
    // bank 1 come through and the export has something to continue with.
    drop.count = 128;
    drop.action = SimulatedA6::FaultRule::Action::drop;
    synth().addFault (drop);

    // Taken before the export starts, so that the waiting time further down can be measured from
    // the request and not from a later step.
    const auto requestedAt = clock.getMillisecondCounterHiRes();
    Access::startTagHashFileExport (w);
    ASSERT_TRUE (Access::tagHashExportActive (w));
    EXPECT_EQ (Access::tagHashExportBanks (w), (std::vector<int> { 0, 1 }));
    // At MIDI's 31250 baud a byte takes 0.32 ms, so 8 bytes need about 2.56 ms and 10 ms is enough
    // for the request to arrive.
    clock.advanceBy (10.0); // the request's 8 bytes on the wire
    EXPECT_EQ (bankRequestsFor (0), 1);
    EXPECT_FALSE (Access::syncProgressOverlay (w).cancelButton.isVisible());

    // 10 ms have passed since the request, leaving 179940 ms. In steps of 50 ms that takes 3599
    // ticks, or 179950 ms, so the clock ends 179960 ms after the request, 40 ms short of three
    // minutes. The coarser default step of 250 ms could not stop this close to the limit.
    runPumpUntil (
        w, 179950.0 - (clock.getMillisecondCounterHiRes() - requestedAt), [] { return false; }, 50.0);
    EXPECT_FALSE (logOf (w).contains ("timed out"));
    EXPECT_EQ (Access::tagHashExportBankIndex (w), 0u);

    // Moves the clock to 180060 ms after the request, just past three minutes. The time-out is
    // noticed by the tick that follows.
    clock.advanceBy (100.0);
    w.timerCallback();
    EXPECT_TRUE (logOf (w).contains ("TAG HASH EXPORT: timed out after receiving 0 of 128 Programs from bank 0; "
                                     "continuing automatically.\n"));
    EXPECT_EQ (Access::tagHashExportBankIndex (w), 1u);
    // 340 ms after the time-out nothing has arrived; 20 ms later the request has, which places the
    // pause between those two values. There is no tick in between, so the delayed request is
    // carried by the clock itself and not by timerCallback.
    clock.advanceBy (340.0);
    EXPECT_EQ (bankRequestsFor (1), 0);
    clock.advanceBy (20.0);
    EXPECT_EQ (bankRequestsFor (1), 1);
    w.timerCallback();
    // The text counts banks from 1 while the index checked above counts from 0, so index 1 reads
    // as "bank 2 of 2".
    EXPECT_TRUE (Access::syncProgressOverlay (w).statusText.startsWith ("Creating tag hash file: bank 2 of 2, "));

    ASSERT_TRUE (runPumpUntil (w, 120000.0, [&] { return ! Access::tagHashExportActive (w); }));
    const auto files = Access::getOrvaneDataDirectory (w)
                           .getChildFile ("Exports/Tag Hash Files")
                           .findChildFiles (juce::File::findFiles, false, "A6-Tag-Hashes-*.json");
    ASSERT_EQ (files.size(), 1);
    const auto document = juce::JSON::parse (files[0].loadFileAsString());
    // Two slots were tagged. The one in bank 0 never arrived and is counted under
    // skippedUnavailable; the one in bank 1 is the single record. Together the summary accounts
    // for both.
    ASSERT_EQ (document["records"].size(), 1);
    EXPECT_EQ (document["records"][0]["tags"][0].toString(), "lead");
    EXPECT_EQ ((int) document["summary"]["skippedUnavailable"], 1);
    EXPECT_EQ ((int) document["summary"]["exportedProgramRecords"], 1);

    // The export's reads never became library data.
    juce::MemoryBlock cached;
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (1, 6, cached));
    auto* alert = Access::alertOverlay (w).getOpenAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "Tag Hash Export");
}

TEST_F (BankReadSyncTest, ABankSyncReplacesTheLatestCaptureAndTheCacheOnlyWhenItsNamesAreAdopted)
{
    auto& w = buildWithSynthPorts();
    auto payload = synth().getStoredProgram (0, 4);
    // The rename happens on the synth before the read, so the environment still has the old name
    // for slot 4 when the two are compared.
    A6Sysex::writeProgramName (payload, "Renamed Four");
    synth().setStoredProgram (0, 4, payload);
    // The environment names the slots as the synth stores them (16 characters).
    auto& library = Access::library (w);
    // With the other 127 names equal on both sides, slot 4 is the one difference left, and the
    // prompt has to say "1 of 128". substring returns a new string, which is why the result is
    // assigned back through the reference.
    for (auto& name : library.currentProgramNames[0])
        name = name.substring (0, 16);

    // Starts the read without the button and its question, so the first alert to open is already
    // the result of the comparison.
    Access::requestA6ProgramBankForEnvironmentCheck (w, 0, (int) A6MidiLinkState::bankSync);
    ASSERT_TRUE (runPumpUntil (w, 150000.0, [&] { return Access::alertOverlay (w).getOpenAlert() != nullptr; }));

    const auto root = Access::getSyncCapturesRootDirectory (w);
    const auto latest = Access::getLatestProgramBankCaptureDirectory (w, 0);
    // The time-stamped capture is written as soon as the read is complete, whatever the answer
    // will be. The latest capture and the cache wait for the answer, and the checks after this one
    // look at them while the prompt is still open.
    EXPECT_EQ (root.findChildFiles (juce::File::findDirectories, false, "ProgramBank-USER-*").size(), 1);
    EXPECT_FALSE (latest.getChildFile ("manifest.json").existsAsFile());
    juce::MemoryBlock cached;
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (0, 4, cached));

    auto* alert = Access::alertOverlay (w).getOpenAlert();
    EXPECT_TRUE (alert->getMessage().contains ("1 of 128 patches have mismatched names."));
    // 2 adopts the names without saving a backup. The alert pointer must not be used from here on,
    // as the alert is on its way out.
    alert->deliverResult (2);
    // Runs the message loop until the overlay has no open alert, so that the names, files and
    // cache are looked at after the answer has been handled.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return Access::alertOverlay (w).getOpenAlert() == nullptr; }));

    EXPECT_EQ (library.currentProgramNames[0][4], "Renamed Four");
    EXPECT_TRUE (latest.getChildFile ("manifest.json").existsAsFile());
    EXPECT_TRUE (logOf (w).contains ("SYNC CAPTURE: latest folder: " + latest.getFullPathName() + "\n"));
    // An ASSERT, because the next check decodes the block and would have nothing to decode if no
    // dump were cached.
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (0, 4, cached));
    // The cached block is a packed dump, so it has to be unpacked before the name can be read from
    // it. trim removes surrounding spaces, leaving the bare name to compare.
    EXPECT_EQ (juce::String (A6Sysex::readPatchName (A6Sysex::unpackProgramDumpPayload (
                                 static_cast<const uint8_t*> (cached.getData()), (int) cached.getSize())))
                   .trim(),
               "Renamed Four");
}

TEST_F (BankReadSyncTest, TheSelectedSlotIsAppliedFromItsCaptureElseItsStoredValuesElseNothingChanges)
{
    // No ports are opened: what is applied in this test comes from local files and values alone.
    auto& w = buildStill();
    Access::showMonitorTool (w);
    auto& library = Access::library (w);
    library.selectedBankIndex = 1;

    // No cache, but the latest capture holds the slot.
    auto payload = synth().getStoredProgram (1, 7);
    const auto dump = A6Sysex::buildProgramDumpWithHeader (payload, 0, 1, 7);
    // Bank 1 and slot 7 appear both in the dump and in the path. The file name pads the slot to
    // three digits, so slot 7 becomes 007.
    const auto capture = Access::getLatestProgramBankCaptureDirectory (w, 1).getChildFile ("program-007.syx");
    ASSERT_TRUE (capture.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (capture.replaceWithData (dump.data(), dump.size()));
    // The slot is selected before the apply call, which takes bank and slot from the library and
    // has no argument for them.
    library.setSelectedProgramSlot (7);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (logOf (w).contains ("Applied OSC1 tuning from cached Program dump: semitone="));

    // The object is reference counted and is taken over by the juce::var below, so it is not
    // deleted here.
    auto* values = new juce::DynamicObject();
    values->setProperty ("id", "filter1.frequency");
    values->setProperty ("rawValue", 1234);
    library.currentProgramSlotParameterValues[1][9] = juce::Array<juce::var> { juce::var (values) };
    // Slot 9 has neither a cached dump nor a capture file, so the stored values are next in line.
    // One value was stored, hence "Applied 1" in the log.
    library.setSelectedProgramSlot (9);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (logOf (w).contains ("Applied 1 stored editor parameter values for PRESET1 009.\n"));
    EXPECT_EQ (Access::findControlById (w, "filter1.frequency")->getCurrentRaw(), 1234);

    // Slot 8 has no dump, no capture and no stored values. The control still shows 1234
    // afterwards, the value left by slot 9, which proves that an empty slot neither resets nor
    // changes it.
    library.setSelectedProgramSlot (8);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (logOf (w).contains ("No local Program data available for PRESET1 008; mapped Program controls were "
                                     "not changed. Load/sync a Program dump or save editor parameter values for this "
                                     "slot.\n"));
    EXPECT_EQ (Access::findControlById (w, "filter1.frequency")->getCurrentRaw(), 1234);
    // Covers all three apply calls: none of them sent anything to the host.
    EXPECT_TRUE (sentToHost.empty());
}

//==============================================================================
// BANK SYNC and SYSTEM SYNC refuse without an output, BANK SYNC also without
// a Program bank, checked again when START is chosen; nothing is sent.
TEST_F (BankReadSyncTest, TheSyncButtonsRefuseWithTheirLinesAndSendNothing)
{
    // No host to send through, and no port open yet.
    window = std::make_unique<MainComponent> (true, nullptr, false, nullptr, A6MidiLinkServices { &midiDevices, &clock });
    auto& w = *window;
    // Stops the window's own timer, so that a tick happens when the test calls for one and at no
    // other time.
    w.stopTimer();
    Access::showMonitorTool (w);
    auto& library = Access::library (w);

    Access::bankSyncButton (w).onClick();
    Access::systemSyncButton (w).onClick();
    // Without an output both buttons answer with a log line alone. With a port open, as in the
    // cases below, a refusal or question comes as an alert.
    EXPECT_EQ (openAlert (w), nullptr);
    EXPECT_TRUE (logOf (w).contains ("No MIDI output is open. Open the A6 MIDI output before starting Bank Sync.\n"));
    EXPECT_TRUE (logOf (w).contains ("No MIDI output is open. Open the A6 MIDI output before starting System Sync.\n"));

    addSynthPorts();
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    // Lets anything sent while the ports were opened arrive first. The count taken next is the
    // baseline that has to be unchanged after each case.
    clock.advanceBy (100.0);
    const auto receivedBefore = synth().getReceived().size();

    // run does the clicks and answers of one case, and line is the log text it has to leave
    // behind. The functions capture by reference and are called within this test, while the window
    // and library they refer to still exist.
    struct Case
    {
        const char* name;
        std::function<void()> run;
        const char* line;
    };
    const juce::String refusal ("Bank Sync reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.");
    const Case cases[] = {
        { "MIX (USER) selected",
          [&]
          {
              // Program banks have the indexes 0 to 2; 3 and 4 are used here as Mix banks, which
              // Bank Sync refuses.
              library.selectedBankIndex = 3;
              Access::bankSyncButton (w).onClick();
              ASSERT_NE (openAlert (w), nullptr);
              EXPECT_EQ (openAlert (w)->getTitle(), "Bank Sync");
              EXPECT_EQ (openAlert (w)->getMessage(), refusal);
              EXPECT_EQ (Access::openAlertButtonTexts (w), "OK");
              answer (w, 0);
          },
          "Bank Sync reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.\n" },
        { "a Mix bank selected while the question is open",
          [&]
          {
              library.selectedBankIndex = 1;
              Access::bankSyncButton (w).onClick();
              ASSERT_NE (openAlert (w), nullptr);
              EXPECT_EQ (openAlert (w)->getMessage(), "Bank Sync will read all 128 Programs from the currently "
                                                      "selected A6 Program bank. This may take a minute or two.");
              EXPECT_EQ (Access::openAlertButtonTexts (w), "START BANK SYNC|CANCEL");
              // The bank was valid when the question opened and is changed before START is chosen.
              // Had the check been made at the click alone, answer 1 would start a read for an
              // index outside 0 to 2.
              library.selectedBankIndex = 4;
              answer (w, 1);
              ASSERT_NE (openAlert (w), nullptr);
              EXPECT_EQ (openAlert (w)->getMessage(), refusal);
              answer (w, 0);
          },
          "Bank Sync reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.\n" },
        { "CANCEL",
          [&]
          {
              library.selectedBankIndex = 0;
              Access::bankSyncButton (w).onClick();
              answer (w, 0);
          },
          "Bank Sync cancelled.\n" },
        { "CANCEL on SYSTEM SYNC",
          [&]
          {
              Access::systemSyncButton (w).onClick();
              ASSERT_NE (openAlert (w), nullptr);
              EXPECT_EQ (openAlert (w)->getTitle(), "System Sync");
              EXPECT_EQ (Access::openAlertButtonTexts (w), "START SYSTEM SYNC|CANCEL");
              answer (w, 0);
          },
          "System Sync cancelled.\n" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The first two cases expect the same line. Clearing the pane makes sure that the line
        // found was written by the current case and not left by the one before.
        Access::logPane (w).clear();
        c.run();
        EXPECT_TRUE (logOf (w).contains (c.line)) << logOf (w);
        EXPECT_EQ (openAlert (w), nullptr);
        // 100 ms is far more than a short request needs on the wire, so a message sent by mistake
        // would have arrived before the count is compared.
        clock.advanceBy (100.0);
        EXPECT_EQ (synth().getReceived().size(), receivedBefore);
        EXPECT_FALSE (Access::midiLink (w).bankReadInProgress.load());
    }
}

// START BANK SYNC asks the synth for the selected bank; a fresh environment
// and a fresh synth agree, names the synth cuts to 16 characters included.
TEST_F (BankReadSyncTest, StartBankSyncReadsTheSelectedBankAndAFreshSynthMatchesAFreshEnvironment)
{
    auto& w = buildWithSynthPorts();
    Access::library (w).selectedBankIndex = 0;
    // The number of messages so far is also the index of the next one, which has to be the bank
    // request. The ASSERT_GT further down ensures that this index exists before it is used.
    const auto requestedFrom = synth().getReceived().size();

    ASSERT_TRUE (runBankSync (w));
    const auto received = synth().getReceived();
    ASSERT_GT (received.size(), requestedFrom);
    EXPECT_EQ (received[requestedFrom].bytes, (SimulatedA6::Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x00, 0xF7 }));
    EXPECT_TRUE (logOf (w).contains ("BANK SYNC: requested A6 Program bank 0: F0 00 00 0E 1D 0A 00 F7\n"));

    EXPECT_EQ (openAlert (w)->getTitle(), "A6 Environment Check");
    EXPECT_EQ (openAlert (w)->getMessage(), "The current A6 bank matches the loaded environment names.");
    // The expected name begins with a quotation mark and has no closing one; the backslash is just
    // the C++ escape for it.
    EXPECT_EQ (Access::library (w).currentProgramNames[0][25], "\"Boards, Eh?");
}

// SYSTEM SYNC backs the environment up before anything is asked of the synth;
// without that copy it says so and sends nothing.
TEST_F (BankReadSyncTest, SystemSyncWithoutABackupShowsTheAlertAndSendsNothing)
{
    auto& w = buildWithSynthPorts();
    const auto environments = Access::getOrvaneDataDirectory (w).getChildFile ("Environments");
    // The folder is deleted first because a plain file cannot take the place of an existing
    // folder. With the file there, a backup has nowhere to go.
    ASSERT_TRUE (environments.deleteRecursively());
    ASSERT_TRUE (environments.replaceWithText ("in the way"));
    clock.advanceBy (100.0);
    const auto receivedBefore = synth().getReceived().size();

    Access::systemSyncButton (w).onClick();
    // There is no tick between this answer and the checks: the backup is tried, and its failure
    // reported, while START is being handled.
    answer (w, 1);
    const juce::String sentence ("System Sync could not save a local environment backup, so it was cancelled.");
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "System Sync");
    EXPECT_EQ (openAlert (w)->getMessage(), sentence);
    EXPECT_TRUE (logOf (w).contains (sentence + "\n"));
    clock.advanceBy (100.0);
    EXPECT_EQ (synth().getReceived().size(), receivedBefore);
    EXPECT_FALSE (Access::midiLink (w).systemSyncActive.load());
}

namespace
{
juce::var bankSyncEnvironmentSlot (const juce::File& environment, const char* bankId, int slot)
{
    // A file that cannot be parsed, or one without the wanted bank, gives an empty var. Its text
    // is then empty too, so the caller's comparison fails instead of passing by accident. The slot
    // is a position in the bank's slots array, counted from 0, and has to exist there.
    const auto document = juce::JSON::parse (environment.loadFileAsString());
    if (const auto* banks = document["banks"].getArray())
        for (const auto& bank : *banks)
            if (bank["id"].toString() == bankId)
                return bank["slots"][slot];
    return {};
}

void reorderStoredDumps (SimulatedA6& synth, std::initializer_list<int> slots)
{
    // Adds one rule per slot. The test calls this before each read that is to have its dumps out
    // of order and leaves it out for the third one, which therefore runs in plain order.
    for (const auto slot : slots)
    {
        SimulatedA6::FaultRule rule;
        rule.select = SimulatedA6::FaultRule::Select::storedProgram;
        rule.slot = slot;
        rule.action = SimulatedA6::FaultRule::Action::reorder;
        synth.addFault (rule);
    }
}
} // namespace

// A Bank Sync of PRESET2 whose synth renamed three slots, its dumps arriving
// out of order: the prompt, then each of its three answers. CANCEL leaves
// the library and the environment file exactly as they were.
TEST_F (BankReadSyncTest, TheDifferencePromptAndItsThreeAnswers)
{
    auto& w = buildWithSynthPorts();
    auto& library = Access::library (w);
    library.selectedBankIndex = 2;
    // Gives slot 3 a cached dump under its environment name, cut to 16 characters. CANCEL has to
    // keep exactly these bytes, and the backup has to contain them. The pointer from toRawUTF8
    // belongs to a temporary string that lives until dumpNamed has returned.
    const auto oldThree = dumpNamed (2, 3, a6FactorySlotName (2, 3).substring (0, 16).toRawUTF8());
    ASSERT_TRUE (library.setProgramSlotRawSysEx (2, 3, oldThree));
    auto* values = new juce::DynamicObject();
    values->setProperty ("id", "filter1.frequency");
    values->setProperty ("rawValue", 777);
    library.currentProgramSlotParameterValues[2][40] = juce::Array<juce::var> { juce::var (values) };
    // Writes the prepared state to disk and waits for it. The file text read below would otherwise
    // be taken from an earlier state, and the comparison after CANCEL would fail for the wrong
    // reason.
    Access::saveCurrentExchangeEnvironmentAndWait (w);

    const auto environment = Access::getDefaultExchangeFile (w);
    const auto data = Access::getOrvaneDataDirectory (w);
    const auto environmentBefore = environment.loadFileAsString();
    const auto namesBefore = library.currentProgramNames;
    // Kept as text because a juce::var holding an object shares it when copied: a change made in
    // place would show up in the copy as well and go unnoticed.
    const auto valuesBefore = juce::JSON::toString (library.currentProgramSlotParameterValues[2][40]);

    // The three slots differ in what the library has for them: slot 3 a cached dump, slot 40
    // stored parameter values and slot 99 neither.
    renameOnSynth (2, 3, "Renamed A");
    renameOnSynth (2, 40, "Renamed B");
    renameOnSynth (2, 99, "Renamed C");

    // CANCEL.
    reorderStoredDumps (synth(), { 3, 40, 99 });
    ASSERT_TRUE (runBankSync (w));
    // Shows that the disorder really happened: one fault for each of the three slots. Without
    // this, the prompt could be right merely because the dumps came in order.
    EXPECT_EQ (synth().getInjectedFaults().size(), 3u);
    EXPECT_EQ (openAlert (w)->getTitle(), "A6 Environment Differences");
    EXPECT_EQ (openAlert (w)->getMessage(),
               "The current A6 bank differs from the loaded environment.\n\n1 bank has differences: PRESET2\n3 of 128 "
               "patches have mismatched names.\n\nYou can save a backup of the current environment before syncing, "
               "sync without a backup, or cancel and leave the loaded environment unchanged.");
    EXPECT_EQ (Access::openAlertButtonTexts (w), "SAVE CURRENT ENVIRONMENT AND SYNC|SYNC WITHOUT SAVING|CANCEL");
    writeWindowSnapshot (w, "bank-reads", "bank-sync-differences");
    answer (w, 0);

    EXPECT_TRUE (logOf (w).contains ("SYNC: environment differences left unchanged.\n\n"));
    EXPECT_EQ (library.currentProgramNames, namesBefore);
    juce::MemoryBlock cached;
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (2, 3, cached));
    EXPECT_EQ (cached, oldThree);
    // Slot 50 was read as well and its name matched. It is not cached either, so CANCEL discards
    // the whole read and not just the slots that differ.
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (2, 50, cached));
    EXPECT_EQ (juce::JSON::toString (library.currentProgramSlotParameterValues[2][40]), valuesBefore);
    // A save that was still under way would reach the file after the comparison and be missed.
    // Waiting first makes the unchanged text a real proof.
    Access::waitForPendingExchangeSaves (w);
    EXPECT_EQ (environment.loadFileAsString(), environmentBefore);
    EXPECT_EQ (data.getChildFile ("Programs").getNumberOfChildFiles (juce::File::findFiles), 0);

    // SAVE CURRENT ENVIRONMENT AND SYNC: the backup holds slot 3 as it was.
    reorderStoredDumps (synth(), { 3, 40, 99 });
    // The same three slots differ again, because CANCEL adopted nothing.
    ASSERT_TRUE (runBankSync (w));
    EXPECT_TRUE (openAlert (w)->getMessage().contains ("3 of 128 patches have mismatched names."));
    answer (w, 1);
    const auto backups = data.getChildFile ("Environments").findChildFiles (juce::File::findFiles, false,
                                                                             "Before A6 Sync *.a6x");
    ASSERT_EQ (backups.size(), 1);
    // The backup still has the old dump of slot 3 while the library, checked below, already has
    // the new name. The copy was thus made before the names were adopted.
    EXPECT_EQ (bankSyncEnvironmentSlot (backups[0], "PRESET2", 3)["sysexBase64"].toString(),
               juce::Base64::toBase64 (oldThree.getData(), oldThree.getSize()));
    EXPECT_TRUE (logOf (w).contains ("SYNC: saved current environment before syncing: " + backups[0].getFullPathName()
                                     + "\n"));
    EXPECT_EQ (library.currentProgramNames[2][3], "Renamed A");
    EXPECT_EQ (library.currentProgramNames[2][99], "Renamed C");

    // SYNC WITHOUT SAVING: names, cache, the library files and the
    // environment, no backup.
    renameOnSynth (2, 5, "Second A");
    renameOnSynth (2, 60, "Second B");
    renameOnSynth (2, 127, "Second C");
    ASSERT_TRUE (runBankSync (w));
    EXPECT_TRUE (openAlert (w)->getMessage().contains ("3 of 128 patches have mismatched names."));
    answer (w, 2);
    EXPECT_EQ (library.currentProgramNames[2][60], "Second B");
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (2, 60, cached));
    // The synth already has this name in slot 60, so writing it once more changes nothing and the
    // rebuilt dump has to equal the cached one byte for byte.
    EXPECT_EQ (cached, dumpNamed (2, 60, "Second B"));
    // The file is named after the Program, with a hyphen in place of the space. The bank file
    // refers to it by that same name.
    EXPECT_TRUE (data.getChildFile ("Programs/Second-B.a6p").existsAsFile());
    const auto bankDocument = juce::JSON::parse (data.getChildFile ("Banks/PRESET2.a6b").loadFileAsString());
    EXPECT_EQ (bankDocument["slots"][60]["programFile"].toString(), "Second-B.a6p");
    // The environment file is written in the background, so it is read once the pending saves are
    // done.
    Access::waitForPendingExchangeSaves (w);
    EXPECT_EQ (bankSyncEnvironmentSlot (environment, "PRESET2", 60)["name"].toString(), "Second B");
    // The one backup is from the second sync. SYNC WITHOUT SAVING must not add another, so the
    // count stays at 1.
    EXPECT_EQ (data.getChildFile ("Environments")
                   .findChildFiles (juce::File::findFiles, false, "Before A6 Sync *.a6x")
                   .size(),
               1);
    EXPECT_TRUE (logOf (w).contains ("SYNC: updated 3 names in PRESET2 and saved the current environment.\n\n"));
}

namespace
{
SimulatedA6::FaultRule storedDumpFault (int slot, SimulatedA6::FaultRule::Action action)
{
    // Returns the rule without adding it to the synth, so that a caller can set further fields,
    // such as a byte position or a length, before passing it to addFault.
    SimulatedA6::FaultRule rule;
    rule.select = SimulatedA6::FaultRule::Select::storedProgram;
    rule.slot = slot;
    rule.action = action;
    return rule;
}
} // namespace

// A Bank Sync has no time-out of its own: with dump 17 lost it waits at 127
// until the musician cancels, and nothing reaches the library.
TEST_F (BankReadSyncTest, ALostDumpLeavesTheReadAt127UntilCancelledAndTheLibraryUnchanged)
{
    auto& w = buildWithSynthPorts();
    auto& library = Access::library (w);
    // Gives the read a difference it could adopt. If an unfinished read leaked into the library,
    // slot 40 would show it in its name or its cached dump.
    renameOnSynth (0, 40, "Renamed");
    synth().addFault (storedDumpFault (17, SimulatedA6::FaultRule::Action::drop));
    const auto environment = Access::getDefaultExchangeFile (w).loadFileAsString();
    const auto names = library.currentProgramNames;

    Access::bankSyncButton (w).onClick();
    answer (w, 1);
    // 480 ticks of 250 ms. The 127 dumps that do arrive fit into this time, as the count checked
    // next shows, and the rest is spent waiting for the lost one.
    runPumpUntil (w, 120000.0, [] { return false; });
    EXPECT_EQ (library.bankReadReceivedCount.load(), 127);
    EXPECT_TRUE (Access::midiLink (w).bankReadInProgress.load());
    EXPECT_TRUE (Access::syncProgressOverlay (w).statusText.contains ("127 of 128 patches"));
    // The comparison needs the complete bank, so at 127 dumps there is neither a notice nor a
    // prompt.
    EXPECT_EQ (openAlert (w), nullptr);

    // Cancels through the progress overlay, the way open to the user while a read is running.
    Access::syncProgressOverlay (w).cancel();
    EXPECT_TRUE (logOf (w).contains ("BANK SYNC: cancelled by user after receiving 127 of 128 Programs in the current "
                                     "bank. Late A6 responses will be ignored.\n\n"));
    EXPECT_FALSE (Access::syncProgressOverlay (w).isVisible());
    EXPECT_EQ (library.currentProgramNames, names);
    juce::MemoryBlock cached;
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (0, 40, cached));
    EXPECT_EQ (Access::getDefaultExchangeFile (w).loadFileAsString(), environment);
}

// A damaged dump 17, whatever the damage, is counted so the read completes,
// but says nothing about its slot: the slot keeps its cached dump and name
// and is left out of the comparison, the adoption and the library files.
TEST_F (BankReadSyncTest, ADamagedDumpNeverReplacesTheSlotsProgramOrName)
{
    auto& w = buildWithSynthPorts();
    auto& library = Access::library (w);
    const auto data = Access::getOrvaneDataDirectory (w);
    // Slot 17 gets one name in the cache and the name list, and another on the synth. If anything
    // from the damaged dump were used, "Damaged Name" would appear in the library or "Kept
    // Seventeen" would be gone.
    const auto cachedSeventeen = dumpNamed (0, 17, "Kept Seventeen");
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 17, cachedSeventeen));
    library.currentProgramNames[0][17] = "Kept Seventeen";
    renameOnSynth (0, 17, "Damaged Name");

    using Action = SimulatedA6::FaultRule::Action;
    struct Case
    {
        const char* name;
        SimulatedA6::FaultRule fault;
    };
    // The shortened message is closed with F7, so it still arrives as a complete SysEx message.
    // Its framing gives no hint of the damage, which shows up when the payload is unpacked.
    auto cut = storedDumpFault (17, Action::truncate);
    cut.truncateTo = 1200;
    cut.closeWithF7 = true;
    auto tooLong = storedDumpFault (17, Action::interrupt);
    tooLong.byteIndex = 100;
    tooLong.interruptStatus = 0x11; // a data byte: the dump is one byte longer
    // Position 7 holds the slot number, as the check on delivered[7] confirms, so position 8 is
    // the first byte behind it. It is replaced by 0x00 while the slot stays readable: the dump can
    // be assigned to slot 17, yet its payload cannot be unpacked.
    auto header = storedDumpFault (17, Action::corrupt);
    header.byteIndex = 8;
    header.setTopBit = false;
    header.newValue = 0x00;
    const Case cases[] = { { "cut short with F7", cut }, { "one byte too long", tooLong }, { "payload header", header } };

    // Each case renames another slot, 5, then 6, then 7. The rename of the case before has been
    // adopted by then, so exactly one slot differs each time.
    auto renamed = 5;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        renameOnSynth (0, renamed, "Really Renamed");
        synth().addFault (c.fault);
        Access::logPane (w).clear();
        ASSERT_TRUE (runBankSync (w));

        // The fault was added last, so the last injected fault is this case's. What it delivered
        // still names slot 17 and ends in F7, and yet unpacking gives an empty payload: these
        // checks prove that the damage is of the intended kind.
        const auto delivered = synth().getInjectedFaults().back().delivered.front();
        EXPECT_EQ (delivered[7], 17);
        EXPECT_EQ (delivered.back(), 0xF7);
        EXPECT_TRUE (A6Sysex::unpackProgramDumpPayload (delivered.data(), (int) delivered.size()).empty());
        EXPECT_TRUE (logOf (w).contains ("BANK SYNC: 1 of 128 Program dumps could not be read; the cached copies of "
                                         "those slots were kept.\n"));
        // Slot 17 is left out of the comparison, so the total is 127 and not 128. The line break
        // in front pins the number to the start of its line; without it, "11 of 127" would match
        // as well.
        EXPECT_TRUE (openAlert (w)->getMessage().contains ("\n1 of 127 patches have mismatched names.")) << openAlert (w)->getMessage();
        answer (w, 2);

        EXPECT_EQ (library.currentProgramNames[0][(size_t) renamed], "Really Renamed");
        EXPECT_EQ (library.currentProgramNames[0][17], "Kept Seventeen");
        juce::MemoryBlock cached;
        ASSERT_TRUE (library.getCachedProgramDumpForSlot (0, 17, cached));
        EXPECT_EQ (cached, cachedSeventeen);
        const auto bank = juce::JSON::parse (data.getChildFile ("Banks/USER.a6b").loadFileAsString());
        // The bank file leaves out slot 17 instead of writing an empty entry. The entries behind
        // it move up by one, so position 17 holds the entry with index 18.
        EXPECT_EQ (bank["slots"].size(), 127);
        EXPECT_EQ ((int) bank["slots"][17]["index"], 18);
        EXPECT_FALSE (data.getChildFile ("Programs/Damaged-Name.a6p").exists());
        ++renamed;
    }
}

// A bank none of whose dumps could be read is no match: nothing is committed.
TEST_F (BankReadSyncTest, ABankOfUnreadableDumpsIsNotReportedAsAMatch)
{
    auto& w = buildWithSynthPorts();
    SimulatedA6::FaultRule damage;
    damage.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    damage.opcode = 0x00;
    // Covers one whole bank. Each dump keeps its slot number and is counted, so the read
    // completes, but none of the 128 payloads can be unpacked.
    damage.count = 128;
    damage.action = SimulatedA6::FaultRule::Action::corrupt;
    damage.byteIndex = 8;
    damage.setTopBit = false;
    damage.newValue = 0x00;
    synth().addFault (damage);

    ASSERT_TRUE (runBankSync (w));
    // A matching bank uses the same title, so it is the message below that tells the two outcomes
    // apart.
    EXPECT_EQ (openAlert (w)->getTitle(), "A6 Environment Check");
    EXPECT_EQ (openAlert (w)->getMessage(), "None of the Program dumps the A6 sent for this bank could be read. The "
                                            "loaded environment is unchanged.");
    EXPECT_FALSE (Access::library (w).isBankReadLibraryData());
    juce::MemoryBlock cached;
    EXPECT_FALSE (Access::library (w).getCachedProgramDumpForSlot (0, 0, cached));
}

// In a System Sync, a bank whose dumps could none be read keeps its names and
// its synced files; the sync goes on with the next bank.
TEST_F (BankReadSyncTest, ASystemSyncLeavesABankOfUnreadableDumpsAsItWas)
{
    auto& w = buildWithSynthPorts();
    auto& library = Access::library (w);
    // The name before the sync, taken as a copy to compare with afterwards.
    const auto userName = library.currentProgramNames[0][3];
    SimulatedA6::FaultRule damage;
    damage.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    damage.opcode = 0x00;
    damage.count = 128; // all of USER, the first bank asked for
    damage.action = SimulatedA6::FaultRule::Action::corrupt;
    damage.byteIndex = 8;
    damage.setTopBit = false;
    damage.newValue = 0x00;
    synth().addFault (damage);

    Access::startA6SystemSync (w);
    ASSERT_TRUE (runPumpUntil (w, 400000.0, [&] { return logOf (w).contains ("SYSTEM SYNC: complete."); }));

    const auto log = logOf (w);
    EXPECT_TRUE (log.contains ("SYSTEM SYNC: none of the Program dumps the A6 sent for USER could be read; its names "
                               "and library files are unchanged.\n"));
    EXPECT_EQ (library.currentProgramNames[0][3], userName);
    juce::StringArray syncedBanks;
    // Reads the bank id from inside each file. The list is sorted because a folder search promises
    // no order; USER is missing from it as no file was written for that bank.
    for (const auto& file : Access::getOrvaneDataDirectory (w).getChildFile ("Banks").findChildFiles (
             juce::File::findFiles, false, "*.a6b"))
        syncedBanks.add (juce::JSON::parse (file.loadFileAsString())["bankId"].toString());
    syncedBanks.sort (false);
    EXPECT_EQ (syncedBanks.joinIntoString (","), "PRESET1,PRESET2");
}

// What is not part of the read is never counted: a second copy of a slot,
// another bank's dump, or dumps that arrive after a cancel.
TEST_F (BankReadSyncTest, StrayDumpsAreNotCounted)
{
    auto& w = buildWithSynthPorts();
    auto& library = Access::library (w);
    using Action = SimulatedA6::FaultRule::Action;

    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        // How long the pump runs before the count is looked at. The third case alone cancels at
        // that point, and its expected count of 0 is what marks it.
        double cancelAfterMs;
        int expectedCount;
    };
    const Case cases[] = {
        { "a duplicate counts once",
          [&]
          {
              // Slot 127 is dropped to keep the read open. The synth's 128 dumps, plus one copy,
              // minus one lost make 128 arrivals but 127 different slots. If the copy were
              // counted, the read would reach 128 and finish.
              synth().addFault (storedDumpFault (30, Action::duplicate));
              synth().addFault (storedDumpFault (127, Action::drop));
          },
          120000.0, 127 },
        { "another bank's dump is ignored",
          [&]
          {
              // The stray dump has the same slot number as the one that is lost. If the bank were
              // not compared, it would fill the last gap and complete the read with a Program of
              // PRESET1.
              synth().addFault (storedDumpFault (127, Action::drop));
              // Sent once the bank's answer is on the wire, so it arrives
              // behind it, while the read still waits for slot 127.
              clock.callAfterDelay (10, [&] { synth().sendRawBytes (synth().makeStoredProgramDump (1, 127)); });
          },
          120000.0, 127 },
        { "a dump after a cancel is not filed", [] {}, 40000.0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.arrange();
        Access::bankSyncButton (w).onClick();
        answer (w, 1);
        runPumpUntil (w, c.cancelAfterMs, [] { return false; });
        if (c.expectedCount == 0)
        {
            // Proves that the cancel falls into a running read: some dumps are in, and the rest
            // are still to come during the 80 seconds that follow.
            ASSERT_GT (library.bankReadReceivedCount.load(), 20);
            Access::syncProgressOverlay (w).cancel();
            runPumpUntil (w, 80000.0, [] { return false; });
        }
        EXPECT_EQ (library.bankReadReceivedCount.load(), c.expectedCount);
        EXPECT_EQ (openAlert (w), nullptr);
        {
            const juce::ScopedLock lock (library.programDumpLock);
            // The count and the flags per slot are kept separately and have to agree. The flags
            // are read under the dump lock.
            EXPECT_EQ ((int) std::count (library.bankReadReceived.begin(), library.bankReadReceived.end(), true),
                       c.expectedCount);
        }
        EXPECT_FALSE (logOf (w).contains ("received all 128 Program dumps"));
        // The first two cases are still waiting for slot 127 here. They have to be cancelled so
        // that the next case can start its own read.
        if (Access::syncProgressOverlay (w).isVisible())
            Access::syncProgressOverlay (w).cancel();
        clock.advanceBy (1000.0);
    }
}

// CREATE TAG HASH FILE: the GENERATION buttons wait while the export reads
// a bank, and the read leaves the library as it was.
TEST_F (BankReadSyncTest, CreateTagHashFileHoldsTheGenerationButtonsWhileItReads)
{
    auto& w = buildWithSynthPorts();
    Access::revealFile (w) = nullptr;
    auto& library = Access::library (w);
    // A single tagged slot in bank 0 means that one bank is read, which keeps the export short.
    library.currentProgramTags[0][5] = { "bass" };
    const auto names = library.currentProgramNames;
    std::vector<juce::Button*> buttons { &Access::generationCategoryButtons (w)[0],
                                         &Access::captureBassReferenceButton (w),
                                         &Access::createTagHashFileButton (w) };
    EXPECT_EQ (Access::createTagHashFileButton (w).getButtonText(), "CREATE TAG HASH FILE");
    for (auto* button : buttons)
        EXPECT_TRUE (button->isEnabled());

    Access::createTagHashFileButton (w).onClick();
    // 200 ticks, a point at which the read is still under way, as the next line confirms.
    runPumpUntil (w, 50000.0, [] { return false; });
    ASSERT_TRUE (Access::tagHashExportActive (w));
    for (auto* button : buttons)
    {
        EXPECT_FALSE (button->isEnabled()) << button->getButtonText();
        // JUCE stores the alpha of a component in eight bits, so a value read back can be off by a
        // few thousandths. The tolerance of 0.01 covers that.
        EXPECT_NEAR (button->getAlpha(), 0.55f, 0.01f) << button->getButtonText();
    }

    ASSERT_TRUE (runPumpUntil (w, 100000.0, [&] { return ! Access::tagHashExportActive (w); }));
    for (auto* button : buttons)
        EXPECT_TRUE (button->isEnabled()) << button->getButtonText();
    const auto files = Access::getOrvaneDataDirectory (w)
                           .getChildFile ("Exports/Tag Hash Files")
                           .findChildFiles (juce::File::findFiles, false, "A6-Tag-Hashes-*.json");
    ASSERT_EQ (files.size(), 1);
    EXPECT_EQ ((int) juce::JSON::parse (files[0].loadFileAsString())["summary"]["exportedProgramRecords"], 1);

    EXPECT_EQ (library.currentProgramNames, names);
    juce::MemoryBlock cached;
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (0, 5, cached));
    // Gives the progress overlay two seconds after the end of the export to disappear.
    runPumpUntil (w, 2000.0, [] { return false; });
    EXPECT_FALSE (Access::syncProgressOverlay (w).isVisible());
}

// Without an output the export takes the cached dumps at once; one Program in
// two slots is one record carrying both slots' tags.
TEST_F (BankReadSyncTest, WithoutAnOutputTheSameProgramInTwoSlotsIsOneRecord)
{
    window = std::make_unique<MainComponent> (true, nullptr, false, nullptr, A6MidiLinkServices { &midiDevices, &clock });
    auto& w = *window;
    w.stopTimer();
    Access::revealFile (w) = nullptr;
    auto& library = Access::library (w);
    // The synth serves here just as a source for a valid payload; no port to it is opened in this
    // test.
    auto payload = synth().getStoredProgram (0, 3);
    A6Sysex::writeProgramName (payload, "Shared");
    // One payload goes into two dumps that differ in bank and slot. The raw bytes are therefore
    // not identical, and the export has to recognise the Program by its content.
    for (auto [bank, slot, tag] : { std::tuple { 0, 3, "pad" }, std::tuple { 1, 10, "keys" } })
    {
        const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0, bank, slot);
        ASSERT_TRUE (library.setProgramSlotRawSysEx (bank, slot, bytes.data(), bytes.size()));
        library.currentProgramNames[(size_t) bank][(size_t) slot] = "Shared";
        library.currentProgramTags[(size_t) bank][(size_t) slot] = { tag };
    }

    Access::createTagHashFileButton (w).onClick();
    // Checked right after the click, with no clock step and no tick: with cached dumps alone the
    // export is finished before the click handler returns.
    EXPECT_FALSE (Access::tagHashExportActive (w));
    const auto files = Access::getOrvaneDataDirectory (w)
                           .getChildFile ("Exports/Tag Hash Files")
                           .findChildFiles (juce::File::findFiles, false, "A6-Tag-Hashes-*.json");
    ASSERT_EQ (files.size(), 1);
    const auto document = juce::JSON::parse (files[0].loadFileAsString());
    ASSERT_EQ (document["records"].size(), 1);
    // Both tags end up in the one record, in the order of the slots: "pad" from bank 0 slot 3,
    // then "keys" from bank 1 slot 10. The second slot is what duplicateProgramSlots counts as 1.
    EXPECT_EQ (juce::JSON::toString (document["records"][0]["tags"], true), R"(["pad", "keys"])");
    EXPECT_EQ ((int) document["summary"]["duplicateProgramSlots"], 1);
    EXPECT_TRUE (Access::createTagHashFileButton (w).isEnabled());
}
