/*
 * Drives saving, loading and sending of Program banks through a real main window, with a simulated
 * synth, fake MIDI devices and a simulated clock. A test fills the library's cached dumps, opens a
 * file dialog that is answered at once, answers the alert that follows, and then advances the
 * clock to let the transfer run. Results are read from the library, the log pane, the progress
 * overlay, the recorded MIDI messages and the synth's stored Programs. Because time moves only
 * when a test advances the clock, the send times and overlay delays can be checked to within
 * milliseconds. Ports must be added and opened before anything can be sent.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "data/sysex/A6Sysex.h"

#include <filesystem>

// SAVE BANK and LOAD BANK in the window, and the transfer of a loaded bank to
// the synth on the simulated clock. The dialogs are answered through the
// window's dialog seam.

namespace
{
using Access = MainComponentTestAccess;

struct BankLoadAndTransferTest : MainWindowFixture
{
    // The ports are added before they are opened, and the dialog override goes in last because it
    // needs the finished window.
    MainComponent& buildWithSynth()
    {
        auto& w = buildStill();
        Access::showMonitorTool (w);
        addSynthPorts();
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        // Until a test names a file, a dialog is recorded but left without an answer.
        answerDialogsWith ({});
        return w;
    }

    // Every dialog the window opens is answered with `file` at once.
    void answerDialogsWith (const juce::File& file)
    {
        // Replaces the previous override and holds its own copy of the file. The answer is given
        // inside the call that opens the dialog, so a test can look for the resulting alert or
        // file on its next line.
        Access::librarianFileDialogOverride (*window) =
            [file, this] (int, const juce::String& title, const juce::File& initial, const juce::String& patterns,
                          std::function<void (const juce::File&)> answer)
        {
            dialogTitles.add (title + "|" + initial.getFileName() + "|" + patterns);
            if (file != juce::File())
                answer (file);
        };
    }

    static juce::String logOf (MainComponent& w) { return Access::logPane (w).getText(); }
    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    // In these tests 0 cancels the open alert and 1 takes its first choice: loading the bank, or
    // USER as the transfer's destination.
    static void answer (MainComponent& w, int result) { ASSERT_TRUE (Access::answerOpenAlert (w, result)); }


    // Every slot of PRESET1 holding the synth's own Program.
    void cacheWholeBank (MainComponent& w, int bank)
    {
        // The bank passed in is both the one read from the synth and the one filled in the
        // library; slots run from 0 to 127.
        for (int slot = 0; slot < 128; ++slot)
        {
            const auto dump = synth().makeStoredProgramDump (bank, slot);
            ASSERT_TRUE (Access::library (w).setProgramSlotRawSysEx (bank, slot, dump.data(), dump.size()));
        }
    }

    // One entry for each dialog in the order opened, as title, initial file name and patterns
    // joined by "|"; the tests read it by index.
    juce::StringArray dialogTitles;
};
} // namespace

// SAVE BANK writes the selected bank and makes its file the bank's source;
// LOAD BANK asks first, also with an output open, and CANCEL changes nothing.
TEST_F (BankLoadAndTransferTest, SaveBankThenLoadBankAsksFirstAndRestoresTheBank)
{
    auto& w = buildWithSynth();
    auto& library = Access::library (w);
    library.selectedBankIndex = 1;
    library.currentBankDisplayNames[1] = "Studio";
    library.currentProgramNames[1][8] = "Saved Eight";
    library.currentProgramNotes[1][8] = "warm";
    cacheWholeBank (w, 1);

    const auto file = Access::getOrvaneDataDirectory (w).getChildFile ("Banks/Studio.a6b");
    answerDialogsWith (file);
    Access::chooseLibrarianBankFileToSave (w);
    // The suggested file name comes from the bank's display name set above.
    EXPECT_EQ (dialogTitles[0], "Save Bank|Studio.a6b|*.a6b");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_TRUE (logOf (w).contains ("Saved Bank file: " + file.getFullPathName() + "\n"));
    EXPECT_EQ (library.currentLibrarianBankSourceFiles[1], file.getFullPathName());
    EXPECT_TRUE (library.currentLibrarianSourceIsBankFile[1][8]);

    // The name is changed and the cached dumps are dropped after saving, so that the old name and
    // a cached dump can later come only from the file.
    library.currentProgramNames[1][8] = "Changed";
    library.releaseProgramSlotSysExForBank (1);
    const auto environment = Access::getDefaultExchangeFile (w);
    // Waits until the environment is on disk before taking the copy, so that a save still under
    // way cannot make the comparison after CANCEL fail.
    Access::saveCurrentExchangeEnvironmentAndWait (w);
    const auto environmentBefore = environment.loadFileAsString();

    Access::chooseLibrarianBankFileToLoad (w);
    EXPECT_EQ (dialogTitles[1], "Load Bank|Banks|*.a6b");
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Load Bank");
    EXPECT_EQ (openAlert (w)->getMessage(), "Bank File Loaded.  Would you like to load this bank locally for editing?");
    answer (w, 0);
    EXPECT_TRUE (logOf (w).contains ("Bank file load cancelled: " + file.getFullPathName() + "\n"));
    EXPECT_EQ (library.currentProgramNames[1][8], "Changed");
    EXPECT_EQ (environment.loadFileAsString(), environmentBefore);

    // With a Mix bank selected, the Program bank goes back to its own bank,
    // PRESET1, and the selector shows it.
    library.selectedBankIndex = 3;
    // The index was written straight into the library, so the display has to be refreshed by hand
    // before the load changes it again.
    Access::refreshLibrarianSelectionDisplay (w);
    Access::chooseLibrarianBankFileToLoad (w);
    answer (w, 1);
    EXPECT_EQ (library.selectedBankIndex.load(), 1);
    EXPECT_EQ (Access::bankNameDisplay (w).getText(), "PRESET1");
    EXPECT_EQ (library.currentProgramNames[1][8], "Saved Eight");
    EXPECT_EQ (library.currentProgramNotes[1][8], "warm");
    juce::MemoryBlock cached;
    // The last slot stands for the bank: its dump was released above, so finding it shows that the
    // load filled the cache up to the end.
    EXPECT_TRUE (library.getCachedProgramDumpForSlot (1, 127, cached));
    EXPECT_TRUE (logOf (w).contains ("Loaded Bank file into PRESET1: " + file.getFullPathName()
                                     + " (128 cached Program dumps)\n"));
    // The load leads to a save of the environment, which has to finish before the file is read.
    Access::waitForPendingExchangeSaves (w);
    EXPECT_TRUE (environment.loadFileAsString().contains ("Saved Eight"));
}

// A load resets the bank-read buffer, so it waits for no read: it is refused
// while one runs, also when the read started while the question was open.
TEST_F (BankLoadAndTransferTest, LoadBankIsRefusedWhileABankReadRuns)
{
    auto& w = buildWithSynth();
    auto& library = Access::library (w);
    const auto file = Access::getOrvaneDataDirectory (w).getChildFile ("Banks/User.a6b");
    answerDialogsWith (file);
    Access::chooseLibrarianBankFileToSave (w);
    ASSERT_TRUE (file.existsAsFile());
    const juce::String refusal ("Could not load Bank file while an A6 bank read is running: " + file.getFullPathName()
                                + "\n");

    // The question is opened first and the read started behind it, so the refusal has to come from
    // a second check made when the question is answered.
    Access::chooseLibrarianBankFileToLoad (w);
    ASSERT_NE (openAlert (w), nullptr);
    Access::requestA6ProgramBankForEnvironmentCheck (w, 0, (int) A6MidiLinkState::bankSync);
    // Twenty simulated seconds bring in some dumps but do not finish the read, as the last line of
    // the test confirms.
    clock.advanceBy (20000.0);
    const auto received = library.bankReadReceivedCount.load();
    ASSERT_GT (received, 0);
    answer (w, 1);
    EXPECT_TRUE (logOf (w).contains (refusal));
    // The clock stands still between the two readings, so an equal count means that the load did
    // not reset the buffer.
    EXPECT_EQ (library.bankReadReceivedCount.load(), received);

    // Emptied so that the comparison below can demand the refusal as the only text in the log.
    Access::logPane (w).clear();
    Access::chooseLibrarianBankFileToLoad (w);
    // With the read already running, the refusal comes straight after the file is chosen and no
    // question is asked.
    EXPECT_EQ (openAlert (w), nullptr);
    EXPECT_EQ (logOf (w), refusal);
    EXPECT_TRUE (Access::midiLink (w).bankReadInProgress.load());
}

// LOAD PROGRAM, LOAD MIX and LOAD BANK name the reader's own reason for a
// file they refuse, and change nothing.
TEST_F (BankLoadAndTransferTest, ALoadNamesTheReasonItsFileIsRefused)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    auto& library = Access::library (w);
    // A marker the refused files do not contain; it must survive each attempt.
    library.currentProgramNotes[0][0] = "kept";
    const auto folder = Access::getOrvaneDataDirectory (w).getChildFile ("Refused");
    ASSERT_TRUE (folder.createDirectory());
    const auto sparseFile = [&folder] (const char* name, size_t size)
    {
        const auto file = folder.getChildFile (name);
        // The comma operator creates the file before its path is used, as resize_file needs an
        // existing file. Resizing gives the length without the test writing megabytes of data.
        std::filesystem::resize_file ((file.create(), file.getFullPathName().toStdString()), size);
        return file;
    };
    const auto textFile = [&folder] (const char* name, const char* text)
    {
        const auto file = folder.getChildFile (name);
        file.replaceWithText (text);
        return file;
    };
    struct Case
    {
        const char* kind;
        juce::File file;
        // Only the beginning of the reason: "the JSON text" stands for a longer message about the
        // cut-off document.
        const char* reason;
    };
    // The large files are one byte over the limit named in their reason, so they also pin where
    // the limit lies.
    const Case cases[] = {
        { "Program", sparseFile ("large.a6p", (size_t) 16 * 1024 * 1024 + 1),
          "it is larger than 16 MB, more than Orvane ever writes there" },
        { "Program", textFile ("text.a6p", "a few words"), "the document is not a JSON object" },
        { "Program", textFile ("cut.a6p", "{\"schema\": \"a6.program.v1\", \"name\": \"Cut"),
          "the JSON text" },
        { "Mix", sparseFile ("large.a6m", (size_t) 16 * 1024 * 1024 + 1), "it is larger than 16 MB" },
        { "Bank", sparseFile ("large.a6b", (size_t) 64 * 1024 * 1024 + 1),
          "it is larger than 64 MB, more than Orvane ever writes there" },
        { "Bank", textFile ("empty.a6b", ""), "the file is empty" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file.getFileName());
        Access::logPane (w).clear();
        const juce::String kind (c.kind);
        // The files are handed over directly, with no dialog involved. Programs and Mixes share
        // one loader, told apart by a flag.
        if (kind == "Bank")
            Access::loadLibrarianBankFile (w, c.file);
        else
            Access::loadLibrarianSlotFile (w, c.file, kind == "Mix", kind);
        const auto said = logOf (w);
        // The log is cleared for each case, so the refusal must also be the first thing written.
        EXPECT_TRUE (said.startsWith ("Could not load " + kind + " file. The selected file cannot be read: "
                                      + juce::String (c.reason)))
            << said;
        EXPECT_TRUE (said.contains (c.file.getFullPathName())) << said;
        EXPECT_FALSE (said.contains ("is not an Orvane")) << said;
        // A refused Bank file must not get as far as the question whether to load it.
        EXPECT_EQ (openAlert (w), nullptr);
        EXPECT_EQ (library.currentProgramNotes[0][0], "kept");
    }
}

//==============================================================================
namespace
{
// Expected once for a transfer, ahead of the first dump.
const SimulatedA6::Bytes bankTransferModeSelect { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };

// The length is tested first, so byte 5 is not read from a shorter message. In a message that
// passes, the tests below find the bank in byte 6 and the slot in byte 7.
bool isStoredDump (const std::vector<uint8_t>& bytes)
{
    return bytes.size() == 2350 && bytes[5] == 0x00;
}
} // namespace

// Adds a recognisable source bank and counters over the recorded MIDI traffic to the fixture
// above.
struct BankTransferTest : BankLoadAndTransferTest
{
    using MidiSentMessage = FakeA6MidiDevices::SentMessage;

    // PRESET1 in the editor holds the synth's PRESET1 Programs, renamed so
    // that a written USER slot shows where it came from.
    void cacheRenamedPreset1 (MainComponent& w)
    {
        for (int slot = 0; slot < 128; ++slot)
        {
            auto payload = synth().getStoredProgram (1, slot);
            // The name is written into the payload before the copy is kept, so the kept payload
            // equals what the synth should store later.
            A6Sysex::writeProgramName (payload, ("From P1 " + juce::String (slot)).toStdString());
            preset1Payloads.push_back (payload);
            // The header addresses bank 1, so a transfer to another bank has to change it on the
            // way out.
            const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0, 1, slot);
            ASSERT_TRUE (Access::library (w).setProgramSlotRawSysEx (1, slot, bytes.data(), bytes.size()));
        }
    }

    // Includes messages sent exactly at startMs, which matters because the mode select leaves at
    // that moment. Tests advance the clock before taking the start time, which keeps earlier
    // traffic out.
    std::vector<MidiSentMessage> sentSince (double startMs) const
    {
        std::vector<MidiSentMessage> sent;
        for (const auto& message : midiDevices.getSentMessages())
            if (message.timeMs >= startMs)
                sent.push_back (message);
        return sent;
    }

    // Leaves out the mode select and other messages that are not stored dumps.
    int storedDumpsSince (double startMs) const
    {
        int count = 0;
        for (const auto& message : sentSince (startMs))
            count += isStoredDump (message.bytes) ? 1 : 0;
        return count;
    }

    // Indexed by slot. Filling appends, so the index and the slot agree as long as the bank is
    // cached once in a test.
    std::vector<std::vector<uint8_t>> preset1Payloads;
};

// LOAD BANK with an output open: the bank is loaded, then sent into USER on
// the simulated clock, paced, with its progress.
TEST_F (BankTransferTest, ALoadedBankIsSentIntoTheChosenBankPacedAndReAddressed)
{
    auto& w = buildWithSynth();
    auto& library = Access::library (w);
    library.selectedBankIndex = 1;
    cacheRenamedPreset1 (w);
    const auto file = Access::getOrvaneDataDirectory (w).getChildFile ("Banks/Preset1.a6b");
    answerDialogsWith (file);
    Access::chooseLibrarianBankFileToSave (w);
    // Dropped after saving, so the dumps sent later must come from the loaded file.
    library.releaseProgramSlotSysExForBank (1);

    // This slot is not needed for the load; the activation after the transfer comes back to it.
    library.setSelectedProgramSlot (37);
    Access::chooseLibrarianBankFileToLoad (w);
    // Accepting the load opens the second alert, which asks for the destination.
    answer (w, 1);
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Transfer Loaded Bank");
    EXPECT_EQ (Access::openAlertButtonTexts (w), "USER|PRESET 1|PRESET 2|CANCEL");
    EXPECT_EQ (openAlert (w)->getMessage(), "Bank File Loaded.  Would you like to transfer this bank to the Andromeda?  "
                                            "(Loading may take a couple of minutes).");
    clock.advanceBy (1000.0);
    const auto start = clock.nowMs();
    answer (w, 1);

    auto& overlay = Access::bankTransferProgressOverlay (w);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.progressTitle, "Sending Bank to A6");
    EXPECT_EQ (overlay.statusText, "Preparing 128 Program dumps for USER (A6 bank byte 0)...");
    EXPECT_TRUE (overlay.cancelButton.isVisible() && overlay.cancelButton.isEnabled());
    EXPECT_TRUE (logOf (w).contains ("Starting loaded Bank transfer to A6 USER (A6 bank byte 0): 128 Program dumps. "
                                     "Keep A6 SysEx receive enabled; transfer will take about two minutes.\n"));

    // Dumps leave at 100 + 900 * slot ms. Slot 66 goes at 59500 and slot 67 at 60400, so after
    // 60000 ms the 67th Program is the latest one.
    clock.advanceBy (60000.0);
    EXPECT_TRUE (overlay.statusText.startsWith ("Sending Program 67 of 128 to USER (A6 bank byte 0)..."))
        << overlay.statusText;
    // This brings the clock to 116000 ms, 1600 ms after the last dump at 114400, so the transfer
    // is complete but its overlay still shows.
    clock.advanceBy (56000.0);

    const auto sent = sentSince (start);
    // One mode select and 128 dumps.
    ASSERT_EQ (sent.size(), 129u);
    EXPECT_EQ (sent[0].bytes, bankTransferModeSelect);
    EXPECT_DOUBLE_EQ (sent[0].timeMs, start);
    for (int slot = 0; slot < 128; ++slot)
    {
        const auto& dump = sent[(size_t) slot + 1];
        ASSERT_TRUE (isStoredDump (dump.bytes)) << slot;
        // The cached dumps named bank 1; a 0 here shows that they were re-addressed to USER, with
        // the slot unchanged.
        EXPECT_EQ (dump.bytes[6], 0);
        EXPECT_EQ (dump.bytes[7], slot);
        EXPECT_NEAR (dump.timeMs - start, 100.0 + 900.0 * slot, 0.5) << slot;
        EXPECT_EQ (synth().getStoredProgram (0, slot), preset1Payloads[(size_t) slot]) << slot;
    }
    EXPECT_NEAR (sent.back().timeMs - start, 114400.0, 0.5);

    const auto log = logOf (w);
    int progressLines = 0;
    // Counts each occurrence by searching again one character after the last hit. The final "sent
    // 128/128" line is among the nine, so progress is logged far less often than dumps are sent.
    for (auto at = log.indexOf ("Loaded Bank transfer to A6 USER (A6 bank byte 0): sent "); at >= 0;
         at = log.indexOf (at + 1, "Loaded Bank transfer to A6 USER (A6 bank byte 0): sent "))
        ++progressLines;
    EXPECT_EQ (progressLines, 9);
    EXPECT_TRUE (log.contains ("Loaded Bank transfer to A6 USER (A6 bank byte 0): sent 128/128 Program dumps.\n"
                               "Loaded Bank transfer to A6 USER (A6 bank byte 0) complete.\n"));
    EXPECT_DOUBLE_EQ (overlay.progress, 1.0);
    EXPECT_EQ (overlay.statusText, "Bank transfer complete: sent 128 of 128 Programs.");
    EXPECT_FALSE (overlay.cancelButton.isVisible());

    // Hidden 1800 ms after the last dump; then the slot the editor had
    // selected is activated on the synth through its neighbour.
    const auto untilHidden = 114400.0 + 1800.0 - (clock.nowMs() - start);
    // At 116000 ms, 200 ms remain until the overlay goes at 116200: after 195 ms it still shows,
    // and 10 ms later it is gone.
    clock.advanceBy (untilHidden - 5.0);
    EXPECT_TRUE (overlay.isVisible());
    clock.advanceBy (10.0);
    EXPECT_FALSE (overlay.isVisible());
    clock.advanceBy (1000.0);
    EXPECT_TRUE (logOf (w).contains ("Activated loaded Bank on A6 USER 037 by briefly selecting USER 036 and returning "
                                     "to the transferred slot.\n"));
    EXPECT_EQ (synth().getCurrentBank(), 0);
    EXPECT_EQ (synth().getCurrentProgram(), 37);
    // The buffer matches the renamed Program, so the synth has taken up the new contents of slot
    // 37.
    EXPECT_EQ (synth().getEditBuffer(), preset1Payloads[37]);
}

// A bank with a slot missing and a slot that cannot be re-addressed is
// refused with both counts before anything leaves, the mode select included.
TEST_F (BankTransferTest, AnIncompleteBankIsRefusedBeforeAnythingIsSent)
{
    auto& w = buildWithSynth();
    auto& library = Access::library (w);
    cacheRenamedPreset1 (w);
    {
        // The cached dumps are guarded by this lock; the block releases it before the transfer
        // starts.
        const juce::ScopedLock lock (library.programDumpLock);
        // Slot 3 keeps its bytes but no longer counts as cached, which makes it the missing one.
        // Slot 9 stays cached, but its byte 5 no longer marks a stored dump, which makes it the
        // invalid one.
        library.currentProgramSlotSysExCached[1][3] = false;
        static_cast<uint8_t*> (library.currentProgramSlotSysEx[1][9].getData())[5] = 0x01;
    }
    clock.advanceBy (1000.0);
    const auto start = clock.nowMs();

    // Called directly with source bank 1, destination 0 and the label for messages, which skips
    // the file and both questions.
    Access::startLoadedProgramBankTransferToA6 (w, 1, 0, "USER (A6 bank byte 0)");
    const juce::String message ("The loaded Bank cannot be transferred because it does not contain 128 valid A6 "
                                "Program SysEx dumps.\n\nMissing Program dumps: 1\nInvalid Program dumps: 1");
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Transfer Loaded Bank");
    EXPECT_EQ (openAlert (w)->getMessage(), message);
    EXPECT_TRUE (logOf (w).contains ("Loaded Bank transfer to A6 cancelled: " + message + "\n"));
    // At the normal pace, 5000 ms would have brought the mode select and the dumps of slots 0 to
    // 5.
    clock.advanceBy (5000.0);
    EXPECT_TRUE (sentSince (start).empty());
    EXPECT_FALSE (Access::bankTransferProgressOverlay (w).isVisible());
}

// CANCEL after 50 dumps: those stay written, nothing more leaves, and the
// overlay goes 1800 ms later.
TEST_F (BankTransferTest, CancelAfterFiftyDumpsLeavesThemWrittenAndSendsNoMore)
{
    auto& w = buildWithSynth();
    cacheRenamedPreset1 (w);
    // Kept before the transfer, to show later that the first slot after the cancel was not
    // touched.
    const auto originalFifty = synth().getStoredProgram (0, 50);
    clock.advanceBy (1000.0);
    const auto start = clock.nowMs();
    Access::startLoadedProgramBankTransferToA6 (w, 1, 0, "USER (A6 bank byte 0)");

    // The fiftieth dump, slot 49, leaves at 44200 ms. The clock stops 10 ms after it, well before
    // the next one at 45100.
    clock.advanceBy (100.0 + 49 * 900.0 + 10.0);
    ASSERT_EQ (storedDumpsSince (start), 50);
    auto& overlay = Access::bankTransferProgressOverlay (w);
    overlay.cancel();
    EXPECT_EQ (overlay.statusText, "Bank transfer cancelled.");
    EXPECT_DOUBLE_EQ (overlay.progress, 0.0);
    EXPECT_FALSE (overlay.cancelButton.isVisible());
    EXPECT_TRUE (logOf (w).contains ("Loaded Bank transfer to A6 cancelled by user.\n"));

    // 1795 ms after the cancel the overlay still shows; the next 10 ms pass the 1800 ms mark.
    clock.advanceBy (1795.0);
    EXPECT_TRUE (overlay.isVisible());
    clock.advanceBy (10.0);
    EXPECT_FALSE (overlay.isVisible());
    // The 78 remaining dumps would need about 70 seconds, so this wait would show a transfer that
    // had gone on.
    clock.advanceBy (100000.0);
    EXPECT_EQ (storedDumpsSince (start), 50);
    // Slot 49 is the last one written and slot 50 the first one spared.
    EXPECT_EQ (synth().getStoredProgram (0, 49), preset1Payloads[49]);
    EXPECT_EQ (synth().getStoredProgram (0, 50), originalFifty);
    EXPECT_FALSE (logOf (w).contains ("complete"));
}

// The output closed half-way, with no host to take over: the transfer stops
// with the reason and the overlay goes 2600 ms later.
TEST_F (BankTransferTest, AnOutputLostMidWayStopsTheTransfer)
{
    // Built here instead of through buildWithSynth, so the monitor tool and the ports are set up
    // again below. The window works with the fixture's devices and clock through the pointers
    // passed in.
    window = std::make_unique<MainComponent> (true, nullptr, false, nullptr, A6MidiLinkServices { &midiDevices, &clock });
    auto& w = *window;
    w.stopTimer();
    Access::showMonitorTool (w);
    addSynthPorts();
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    cacheRenamedPreset1 (w);
    clock.advanceBy (1000.0);
    const auto start = clock.nowMs();
    Access::startLoadedProgramBankTransferToA6 (w, 1, 2, "PRESET 2 (A6 bank byte 2)");

    // The tenth dump, slot 9, leaves at 8200 ms, 10 ms before the clock stops.
    clock.advanceBy (100.0 + 9 * 900.0 + 10.0);
    ASSERT_EQ (storedDumpsSince (start), 10);
    // Drops the output without telling the transfer, which notices it at its next step, due at
    // 9100 ms; the clock then goes on to 9110.
    Access::a6MidiOutput (w).reset();
    clock.advanceBy (900.0);
    EXPECT_TRUE (logOf (w).contains ("Loaded Bank transfer to A6 stopped because the MIDI output was closed.\n"));
    auto& overlay = Access::bankTransferProgressOverlay (w);
    EXPECT_EQ (overlay.statusText, "Transfer stopped: the MIDI output was closed.");
    EXPECT_DOUBLE_EQ (overlay.progress, 0.0);
    // Stopped at the step due 900 ms after the tenth dump, 10 ms ago.
    clock.advanceBy (2580.0);
    // Now 2590 ms have passed since the stop; the next 20 ms pass the 2600 ms at which the overlay
    // goes.
    EXPECT_TRUE (overlay.isVisible());
    clock.advanceBy (20.0);
    EXPECT_FALSE (overlay.isVisible());
    // The last dump sent before the output closed has reached the destination, bank 2.
    EXPECT_EQ (synth().getStoredProgram (2, 9), preset1Payloads[9]);
}
