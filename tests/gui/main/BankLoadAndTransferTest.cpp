#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "data/sysex/A6Sysex.h"

// SAVE BANK and LOAD BANK in the window, and the transfer of a loaded bank to
// the synth on the simulated clock. The dialogs are answered through the
// window's dialog seam.

namespace
{
using Access = MainComponentTestAccess;

struct BankLoadAndTransferTest : MainWindowFixture
{
    MainComponent& buildWithSynth()
    {
        auto& w = buildStill();
        Access::showMonitorTool (w);
        addSynthPorts();
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        answerDialogsWith ({});
        return w;
    }

    // Every dialog the window opens is answered with `file` at once.
    void answerDialogsWith (const juce::File& file)
    {
        Access::librarianFileDialogOverride (*window) =
            [file, this] (bool, const juce::String& title, const juce::File& initial, const juce::String& patterns,
                          std::function<void (const juce::File&)> answer)
        {
            dialogTitles.add (title + "|" + initial.getFileName() + "|" + patterns);
            if (file != juce::File())
                answer (file);
        };
    }

    static juce::String logOf (MainComponent& w) { return Access::logPane (w).getText(); }
    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    void answer (MainComponent& w, int result)
    {
        auto* alert = openAlert (w);
        ASSERT_NE (alert, nullptr);
        alert->deliverResult (result);
        ASSERT_TRUE (pumpMessagesUntil ([&] { return openAlert (w) != alert; }));
        pumpMessagesFor (20);
    }

    // Every slot of PRESET1 holding the synth's own Program.
    void cacheWholeBank (MainComponent& w, int bank)
    {
        for (int slot = 0; slot < 128; ++slot)
        {
            const auto dump = synth().makeStoredProgramDump (bank, slot);
            ASSERT_TRUE (Access::library (w).setProgramSlotRawSysEx (bank, slot, dump.data(), dump.size()));
        }
    }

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
    EXPECT_EQ (dialogTitles[0], "Save Bank|Studio.a6b|*.a6b");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_TRUE (logOf (w).contains ("Saved Bank file: " + file.getFullPathName() + "\n"));
    EXPECT_EQ (library.currentLibrarianBankSourceFiles[1], file.getFullPathName());
    EXPECT_TRUE (library.currentLibrarianSourceIsBankFile[1][8]);

    library.currentProgramNames[1][8] = "Changed";
    library.releaseProgramSlotSysExForBank (1);
    const auto environment = Access::getDefaultExchangeFile (w);
    Access::saveCurrentExchangeEnvironment (w);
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

    Access::chooseLibrarianBankFileToLoad (w);
    answer (w, 1);
    EXPECT_EQ (library.currentProgramNames[1][8], "Saved Eight");
    EXPECT_EQ (library.currentProgramNotes[1][8], "warm");
    juce::MemoryBlock cached;
    EXPECT_TRUE (library.getCachedProgramDumpForSlot (1, 127, cached));
    EXPECT_TRUE (logOf (w).contains ("Loaded Bank file into PRESET1: " + file.getFullPathName()
                                     + " (128 cached Program dumps)\n"));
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

    Access::chooseLibrarianBankFileToLoad (w);
    ASSERT_NE (openAlert (w), nullptr);
    Access::requestA6ProgramBankForEnvironmentCheck (w, 0, (int) A6MidiLinkState::bankSync);
    clock.advanceBy (20000.0);
    const auto received = library.bankReadReceivedCount.load();
    ASSERT_GT (received, 0);
    answer (w, 1);
    EXPECT_TRUE (logOf (w).contains (refusal));
    EXPECT_EQ (library.bankReadReceivedCount.load(), received);

    Access::logPane (w).clear();
    Access::chooseLibrarianBankFileToLoad (w);
    EXPECT_EQ (openAlert (w), nullptr);
    EXPECT_EQ (logOf (w), refusal);
    EXPECT_TRUE (Access::midiLink (w).bankReadInProgress.load());
}
