#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "WindowSnapshots.h"
#include "data/sysex/A6Sysex.h"

// Bank reads on a headless window with the simulated synth on the simulated
// clock: System Sync with its captures and pauses, CANCEL in a pause, and the
// tag-hash export's time-out and continuation. The tests drive the pump.

namespace
{
using Access = MainComponentTestAccess;

struct BankReadSyncTest : MainWindowFixture
{
    static juce::String logOf (MainComponent& w) { return Access::logPane (w).getText(); }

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
        for (double elapsed = 0.0; elapsed < limitMs; elapsed += stepMs)
        {
            clock.advanceBy (stepMs);
            w.timerCallback();
            if (done())
                return true;
        }
        return false;
    }

    int bankRequestsFor (int bank)
    {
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
    ASSERT_TRUE (Access::getLatestProgramBankCaptureDirectory (w, 0).replaceWithText ("in the way"));

    Access::startA6SystemSync (w);
    // Half of PRESET1: the second bank of three, half received.
    auto& overlay = Access::syncProgressOverlay (w);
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
    EXPECT_EQ (firstBankLog.indexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"),
               firstBankLog.lastIndexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"));
    EXPECT_TRUE (firstBankLog.contains ("SYNC CAPTURE: one or more capture manifests could not be written.\n"));

    ASSERT_TRUE (runPumpUntil (w, 400000.0, [&] { return logOf (w).contains ("SYSTEM SYNC: complete."); }));

    const auto log = logOf (w);
    const auto preset2 = log.indexOf ("SYSTEM SYNC: requesting next Program bank: PRESET2.\n");
    EXPECT_GE (preset2, 0);
    EXPECT_GT (log.indexOf ("SYSTEM SYNC: complete. Synced USER, PRESET1, and PRESET2 Program banks from the A6.\n\n"),
               preset2);
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ (bankRequestsFor (bank), 1) << bank;

    // One time-stamped capture per bank, each whole.
    auto stamped = root.findChildFiles (juce::File::findDirectories, false, "ProgramBank-*");
    stamped.sort();
    ASSERT_EQ (stamped.size(), 3);
    for (const auto* prefix : { "ProgramBank-PRESET1-", "ProgramBank-PRESET2-", "ProgramBank-USER-" })
        EXPECT_TRUE (std::any_of (stamped.begin(), stamped.end(),
                                  [prefix] (const juce::File& f) { return f.getFileName().startsWith (prefix); }))
            << prefix;
    for (const auto& folder : stamped)
        EXPECT_EQ ((int) juce::JSON::parse (folder.getChildFile ("manifest.json").loadFileAsString())["savedPrograms"],
                   128);

    // USER's latest capture failed and said so once; the others were written.
    EXPECT_EQ (Access::getLatestProgramBankCaptureDirectory (w, 0).loadFileAsString(), "in the way");
    EXPECT_EQ (log.indexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"),
               log.lastIndexOf ("SYNC CAPTURE: one or more capture manifests could not be written.\n"));
    EXPECT_TRUE (Access::getLatestProgramBankCaptureDirectory (w, 2).getChildFile ("program-127.syx").existsAsFile());

    // Each bank was committed, and the selected slot shows its Program.
    {
        auto& library = Access::library (w);
        const juce::ScopedLock lock (library.programDumpLock);
        EXPECT_TRUE (library.currentProgramSlotSysExCached[0][0]);
        EXPECT_TRUE (library.currentProgramSlotSysExCached[2][127]);
    }
    EXPECT_TRUE (log.contains ("Applied OSC1 tuning from cached Program dump: semitone="));
    EXPECT_FALSE (Access::midiLink (w).systemSyncActive.load());

    w.timerCallback();
    EXPECT_DOUBLE_EQ (Access::syncProgressOverlay (w).progress, 1.0);
}

TEST_F (BankReadSyncTest, CancelDuringThePauseBetweenBanksSendsNoFurtherRequest)
{
    auto& w = buildWithSynthPorts();
    Access::startA6SystemSync (w);
    ASSERT_TRUE (runPumpUntil (
        w, 150000.0, [&] { return logOf (w).contains ("SYSTEM SYNC: requesting next Program bank: PRESET1."); }));

    Access::cancelRunningSyncByUser (w);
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
    library.currentProgramTags[0][5] = { "bass" };
    library.currentProgramTags[1][6] = { "Lead", "favorite" };

    SimulatedA6::FaultRule drop;
    drop.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    drop.opcode = 0x00;
    drop.count = 128;
    drop.action = SimulatedA6::FaultRule::Action::drop;
    synth().addFault (drop);

    const auto requestedAt = clock.getMillisecondCounterHiRes();
    Access::startTagHashFileExport (w);
    ASSERT_TRUE (Access::tagHashExportActive (w));
    EXPECT_EQ (Access::tagHashExportBanks (w), (std::vector<int> { 0, 1 }));
    clock.advanceBy (10.0); // the request's 8 bytes on the wire
    EXPECT_EQ (bankRequestsFor (0), 1);
    EXPECT_FALSE (Access::syncProgressOverlay (w).cancelButton.isVisible());

    runPumpUntil (
        w, 179950.0 - (clock.getMillisecondCounterHiRes() - requestedAt), [] { return false; }, 50.0);
    EXPECT_FALSE (logOf (w).contains ("timed out"));
    EXPECT_EQ (Access::tagHashExportBankIndex (w), 0u);

    clock.advanceBy (100.0);
    w.timerCallback();
    EXPECT_TRUE (logOf (w).contains ("TAG HASH EXPORT: timed out after receiving 0 of 128 Programs from bank 0; "
                                     "continuing automatically.\n"));
    EXPECT_EQ (Access::tagHashExportBankIndex (w), 1u);
    clock.advanceBy (340.0);
    EXPECT_EQ (bankRequestsFor (1), 0);
    clock.advanceBy (20.0);
    EXPECT_EQ (bankRequestsFor (1), 1);
    w.timerCallback();
    EXPECT_TRUE (Access::syncProgressOverlay (w).statusText.startsWith ("Creating tag hash file: bank 2 of 2, "));

    ASSERT_TRUE (runPumpUntil (w, 120000.0, [&] { return ! Access::tagHashExportActive (w); }));
    const auto files = Access::getOrvaneDataDirectory (w)
                           .getChildFile ("Exports/Tag Hash Files")
                           .findChildFiles (juce::File::findFiles, false, "A6-Tag-Hashes-*.json");
    ASSERT_EQ (files.size(), 1);
    const auto document = juce::JSON::parse (files[0].loadFileAsString());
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
    A6Sysex::writeProgramName (payload, "Renamed Four");
    synth().setStoredProgram (0, 4, payload);
    // The environment names the slots as the synth stores them (16 characters).
    auto& library = Access::library (w);
    for (auto& name : library.currentProgramNames[0])
        name = name.substring (0, 16);

    Access::requestA6ProgramBankForEnvironmentCheck (w, 0, (int) A6MidiLinkState::bankSync);
    ASSERT_TRUE (runPumpUntil (w, 150000.0, [&] { return Access::alertOverlay (w).getOpenAlert() != nullptr; }));

    const auto root = Access::getSyncCapturesRootDirectory (w);
    const auto latest = Access::getLatestProgramBankCaptureDirectory (w, 0);
    EXPECT_EQ (root.findChildFiles (juce::File::findDirectories, false, "ProgramBank-USER-*").size(), 1);
    EXPECT_FALSE (latest.getChildFile ("manifest.json").existsAsFile());
    juce::MemoryBlock cached;
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (0, 4, cached));

    auto* alert = Access::alertOverlay (w).getOpenAlert();
    EXPECT_TRUE (alert->getMessage().contains ("1 of 128 patches have mismatched names."));
    alert->deliverResult (2);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return Access::alertOverlay (w).getOpenAlert() == nullptr; }));

    EXPECT_EQ (library.currentProgramNames[0][4], "Renamed Four");
    EXPECT_TRUE (latest.getChildFile ("manifest.json").existsAsFile());
    EXPECT_TRUE (logOf (w).contains ("SYNC CAPTURE: latest folder: " + latest.getFullPathName() + "\n"));
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (0, 4, cached));
    EXPECT_EQ (juce::String (A6Sysex::readPatchName (A6Sysex::unpackProgramDumpPayload (
                                 static_cast<const uint8_t*> (cached.getData()), (int) cached.getSize())))
                   .trim(),
               "Renamed Four");
}

TEST_F (BankReadSyncTest, TheSelectedSlotIsAppliedFromItsCaptureElseItsStoredValuesElseNothingChanges)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    auto& library = Access::library (w);
    library.selectedBankIndex = 1;

    // No cache, but the latest capture holds the slot.
    auto payload = synth().getStoredProgram (1, 7);
    const auto dump = A6Sysex::buildProgramDumpWithHeader (payload, 0, 1, 7);
    const auto capture = Access::getLatestProgramBankCaptureDirectory (w, 1).getChildFile ("program-007.syx");
    ASSERT_TRUE (capture.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (capture.replaceWithData (dump.data(), dump.size()));
    library.setSelectedProgramSlot (7);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (logOf (w).contains ("Applied OSC1 tuning from cached Program dump: semitone="));

    auto* values = new juce::DynamicObject();
    values->setProperty ("id", "filter1.frequency");
    values->setProperty ("rawValue", 1234);
    library.currentProgramSlotParameterValues[1][9] = juce::Array<juce::var> { juce::var (values) };
    library.setSelectedProgramSlot (9);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (logOf (w).contains ("Applied 1 stored editor parameter values for PRESET1 009.\n"));
    EXPECT_EQ (Access::findControlById (w, "filter1.frequency")->getCurrentRaw(), 1234);

    library.setSelectedProgramSlot (8);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (logOf (w).contains ("No local Program data available for PRESET1 008; mapped Program controls were "
                                     "not changed. Load/sync a Program dump or save editor parameter values for this "
                                     "slot.\n"));
    EXPECT_EQ (Access::findControlById (w, "filter1.frequency")->getCurrentRaw(), 1234);
    EXPECT_TRUE (sentToHost.empty());
}
