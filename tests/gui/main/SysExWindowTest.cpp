/*
 * Drives a real MainComponent through SysEx import, SysEx export and the librarian menu, checking
 * the dialogs, alerts, log lines and bytes on disk. A harness owns the window with a fake clock,
 * fake MIDI ports and temporary folders, and records file dialogs in a vector instead of showing
 * them. A test runs a librarian action, presses a button of the resulting alert, pumps messages
 * until an effect shows, then calls the recorded dialog's answer with a file of its choice. Most
 * cases share one window that is reset between them, so library slots and files written by one
 * case are still there for the next. The A6 export case builds its own window, because it needs
 * one without a host output.
 */
#include "A6MixPayloadBuilder.h"
#include "FakeA6MidiDevices.h"
#include "LibraryTestSupport.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "MouseEvents.h"
#include "SimulatedA6.h"
#include "SimulatedTimeSource.h"
#include "TemporaryXdgFolders.h"
#include "WindowSnapshots.h"

#include "data/library/A6LibrarianNames.h"
#include "data/menus/A6MenuTexts.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/SafeFile.h"

// IMPORT SYSEX, EXPORT SYSEX and the LIBRARIAN menu as a musician works them:
// through the menu's buttons, the alerts' buttons and the file dialogs, which
// the tests answer through the window's dialog seam.

namespace
{
using Access = MainComponentTestAccess;
using FileCallback = std::function<void (const juce::File&)>;

// Indexes of the librarian actions, which are also the indexes of the menu's buttons; the last
// test checks that 8 opens the import dialog and 9 the export alert.
constexpr int importAction = 8;
constexpr int exportAction = 9;

// A file dialog the window asked for, kept until the test plays the user. Nothing further happens
// in that flow until the test calls answer with the file or folder the user would have picked.
struct SysExDialogRequest
{
    bool save = false;
    juce::String title;
    juce::File initial;
    juce::String patterns;
    FileCallback answer;
    int flags = 0; // the juce::FileBrowserComponent flags of the dialog
};

// One window with its folders, clock and ports, and the file dialogs it
// opened (answered by the test through the window's dialog seam).
struct SysExWindowHarness
{
    // withHost false: a standalone window, whose only output is the A6 port.
    explicit SysExWindowHarness (bool withHost)
    {
        // The device and clock pointers are handed over raw, so both must exist before the window
        // and outlive it. The lambda discards what it is sent but still counts as a host output,
        // while the empty HostMidiSend leaves the window without one.
        window = std::make_unique<MainComponent> (
            true,
            withHost ? MainComponent::HostMidiSend ([] (const juce::MidiMessage&) {}) : MainComponent::HostMidiSend {},
            false, nullptr, A6MidiLinkServices { &midiDevices, &clock });
        Access::showMonitorTool (*window);
        // The callback keeps this, so the harness has to stay at its address while the window
        // lives; the tests hold it by unique_ptr for that.
        Access::librarianFileDialogOverride (*window) = [this] (int flags, const juce::String& title,
                                                                const juce::File& initial, const juce::String& patterns,
                                                                FileCallback answer) {
            // The flags are a bit mask that can carry more than the mode, so the save bit is
            // picked out here and the whole mask is stored as well for tests that look at other
            // bits.
            const auto save = (flags & juce::FileBrowserComponent::saveMode) != 0;
            dialogs.push_back ({ save, title, initial, patterns, std::move (answer), flags });
        };
    }

    // The synth's MIDI out reaches the input "a6-in", "a6-out" reaches its MIDI in.
    SimulatedA6& connectSynth()
    {
        synth = std::make_unique<SimulatedA6> (clock);
        midiDevices.addInput ("A6 MIDI In", "a6-in");
        midiDevices.addOutput ("A6 MIDI Out", "a6-out");
        midiDevices.connectInputToSynth ("a6-in", *synth);
        midiDevices.connectOutputToSynth ("a6-out", *synth);
        // The ports are registered and wired to the synth first, because the window opens them by
        // identifier. This is an EXPECT and not an ASSERT since the function returns a value, and
        // GoogleTest's ASSERT macros need a void function.
        EXPECT_TRUE (Access::openA6Ports (*window, "a6-in", "a6-out"));
        return *synth;
    }

    // Members are destroyed in reverse order, so this order matters: the window goes first, while
    // the dialogs, devices, synth and clock it may still use are alive, and the folders go last.
    // They also come first into being, before the constructor body builds the window.
    TemporaryXdgFolders folders;
    SimulatedTimeSource clock;
    std::unique_ptr<SimulatedA6> synth;
    FakeA6MidiDevices midiDevices { clock };
    std::vector<SysExDialogRequest> dialogs;
    // Keep this the last member. It holds pointers to the clock and the devices above, and its
    // dialog callback writes into the vector above.
    std::unique_ptr<MainComponent> window;
};

// Building a window is the costly part: one serves the suite, and each case
// starts from USER 000 with an empty log, no alert and no dialog.
class SysExWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { shared = std::make_unique<SysExWindowHarness> (true); }
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override
    {
        harness = shared.get();
        resetWindow();
    }

    // Clears what a case can see of the one before: alert, dialogs, log and selection. Program
    // slots, tags and files on disk are not reset, so cases that need an absent file or an empty
    // slot use names and slots of their own.
    void resetWindow()
    {
        auto& w = window();
        // A case may end with its last alert still open, as the import and export failures do. It
        // is closed before the clears below, so that what closing it adds to the log or the
        // dialogs at once is wiped too.
        if (openAlert (w) != nullptr)
        {
            ASSERT_TRUE (Access::answerOpenAlert (w, 0));
        }
        harness->dialogs.clear();
        Access::logPane (w).clear();
        Access::library (w).selectedBankIndex = 0;
        Access::library (w).setSelectedProgramSlot (0);
    }

    MainComponent& window() { return *harness->window; }
    std::vector<SysExDialogRequest>& dialogs() { return harness->dialogs; }
    TemporaryXdgFolders& folders() { return harness->folders; }
    juce::File dataFolder() { return folders().orvaneDataFolder(); }
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }
    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    // Presses the open alert's button with that result and runs the message
    // loop until `done` holds.
    static void answerAlert (MainComponent& w, int result, const std::function<bool()>& done)
    {
        // An ASSERT that fails in a helper leaves the helper and not the test, so a missing alert
        // is recorded here and the calling test still runs on.
        auto* alert = openAlert (w);
        ASSERT_NE (alert, nullptr);
        alert->deliverResult (result);
        // What a button leads to can arrive through the message loop, so the effect is waited for
        // instead of being checked straight after the press.
        ASSERT_TRUE (pumpMessagesUntil (done));
    }

    // Opens EXPORT SYSEX and picks a source.
    void exportFrom (MainComponent& w, int source, const std::function<bool()>& done)
    {
        // The source is the result value of a button in the export alert. The tests use 0 to
        // cancel, 1 for the editor envelopes, 2 for the A6's edit buffer, 3 for the cached Program
        // and 4 for the current bank.
        Access::runLibrarianAction (w, exportAction);
        ASSERT_NE (openAlert (w), nullptr);
        EXPECT_EQ (openAlert (w)->getTitle(), "Export SysEx");
        answerAlert (w, source, done);
    }

    // A ".syx" file outside the data folder with these bytes, from long ago.
    juce::File writeSysExFile (const juce::String& name, const juce::MemoryBlock& bytes)
    {
        auto file = folders().root.getChildFile ("Downloads").getChildFile (name);
        file.getParentDirectory().createDirectory();
        EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        // The old date makes a later write visible: a file written again during the test would
        // carry the present time, even if its bytes came out the same.
        EXPECT_TRUE (file.setLastModificationTime (sourceTime));
        return file;
    }

    // Checks the bytes and the modification time, since the bytes alone would not reveal a file
    // rewritten with its own content.
    static void expectUntouched (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        EXPECT_EQ (LibraryTestSupport::readBytes (file), bytes);
        EXPECT_EQ (file.getLastModificationTime(), sourceTime);
    }

    // Starts IMPORT SYSEX on the file; the import alert (or failure) is open.
    void import (MainComponent& w, const juce::File& file)
    {
        // The count is taken first because a test may have opened other dialogs already; the
        // import must add exactly one to them.
        const auto before = dialogs().size();
        Access::runLibrarianAction (w, importAction);
        ASSERT_EQ (dialogs().size(), before + 1);
        EXPECT_FALSE (dialogs().back().save);
        EXPECT_EQ (dialogs().back().title, "Import SysEx File");
        EXPECT_EQ (dialogs().back().initial, dataFolder().getChildFile ("Programs"));
        EXPECT_EQ (dialogs().back().patterns, "*.syx");
        dialogs().back().answer (file);
        // A file that cannot be imported raises an alert with this same title, so the helper
        // serves both outcomes and the caller tells them apart by message or buttons.
        ASSERT_NE (openAlert (w), nullptr);
        EXPECT_EQ (openAlert (w)->getTitle(), "Import SysEx File");
    }

    // Compares with the total since the last reset, not with the newest dialog. An import's file
    // dialog counts too, so the save dialog that follows a test's first import makes the total 2
    // and sits at index 1.
    bool dialogOpened (size_t count) { return dialogs().size() == count; }

    // juce::Time counts months from 0, so the 5 is June: 6 June 2021, 07:08 local time.
    inline static const juce::Time sourceTime { 2021, 5, 6, 7, 8 };
    // Built once for the suite and freed after its last case. The harness pointer below does not
    // own it; SetUp points it either here or at a fixture's own window, and the helpers go through
    // that pointer.
    inline static std::unique_ptr<SysExWindowHarness> shared;
    SysExWindowHarness* harness = nullptr;
};

// A window of its own, without a host: the A6 port is its only output.
class SysExA6ProgramExportTest : public SysExWindowTest
{
protected:
    // These hide the base class's pair, which GoogleTest would otherwise call for this suite too,
    // building a shared window that no case here uses.
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}

    // Does not call the base SetUp, which would take the shared harness that this suite never
    // builds. No reset is needed either, since the window is new for each case.
    void SetUp() override
    {
        own = std::make_unique<SysExWindowHarness> (false);
        harness = own.get();
    }
    void TearDown() override { own.reset(); }

    std::unique_ptr<SysExWindowHarness> own;
};

// Appends the blocks in order with nothing between them, so a test can lay out a file with several
// messages, stray bytes or a cut-off message.
juce::MemoryBlock joinedBytes (std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryBlock all;
    for (const auto& part : parts)
        all.append (part.getData(), part.getSize());
    return all;
}

// A valid A6 message that is not a Program dump, used to check that an import skips it or refuses
// a file holding nothing else.
juce::MemoryBlock mixEditBuffer()
{
    const auto bytes = A6MixPayloadBuilder::editBufferDump (A6MixPayloadBuilder().defaultChannels().payload());
    // The MemoryBlock copies the bytes, so the result stays valid after the local container is
    // gone.
    return { bytes.data(), bytes.size() };
}
} // namespace

//==============================================================================
TEST_F (SysExWindowTest, TheRealDumpImportsAsAProgramFileAndTheCachedProgramExportIsTheSameFile)
{
    auto& w = window();
    const auto bytes = LibraryTestSupport::fixtureBytes();
    const auto source = writeSysExFile ("Brain.syx", bytes);

    import (w, source);
    const auto* alert = openAlert (w);
    // Just the start of the message is compared, up to the name read from the dump. One Program
    // gives two buttons, while a file with several gives three.
    EXPECT_TRUE (alert->getMessage().startsWith ("Detected: A6 Program\n\nSysEx messages found: 1\nProgram name: "
                                                 "Brain Activity\n"));
    ASSERT_EQ (alert->getNumButtons(), 2);
    EXPECT_EQ (alert->getButton (0).getButtonText(), "CONTINUE");
    answerAlert (w, 1, [&] { return dialogOpened (2); });
    EXPECT_TRUE (dialogs()[1].save);
    EXPECT_EQ (dialogs()[1].title, "Save Imported Program");
    // The offered name comes from the source file, Brain.syx, and not from the Program's name,
    // Brain Activity. The test answers with a different name to show that the user's choice
    // decides.
    EXPECT_EQ (dialogs()[1].initial, dataFolder().getChildFile ("Programs/Brain.a6p"));
    EXPECT_EQ (dialogs()[1].patterns, "*.a6p");

    const auto document = dataFolder().getChildFile ("Programs/Brain Activity.a6p");
    dialogs()[1].answer (document);
    EXPECT_EQ (juce::JSON::parse (document.loadFileAsString())["source"].toString(), "orvane-sysex-import");
    EXPECT_TRUE (log (w).contains ("Saved Imported Program file: " + document.getFullPathName()
                                   + "\nImported SysEx file non-destructively. Original file was not modified: "
                                   + source.getFullPathName() + "\n"));
    expectUntouched (source, bytes);

    // LOAD PROGRAM puts it into USER 000; its cached dump exported again is
    // the file as it came.
    Access::runLibrarianAction (w, 1);
    ASSERT_EQ (dialogs().size(), 3u);
    EXPECT_EQ (dialogs()[2].title, "Load Program");
    dialogs()[2].answer (document);
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Transfer Loaded Program");
    ASSERT_TRUE (Access::answerOpenAlert (w, 0));
    // The name is in the library's slot after the transfer alert was answered with 0, and the
    // cached export below reads that slot.
    EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "Brain Activity");

    exportFrom (w, 3, [&] { return dialogOpened (4); });
    EXPECT_EQ (dialogs()[3].title, "Export Cached Program SysEx");
    // Here the name offered is the Program's own, with the space turned into a hyphen: Brain
    // Activity becomes Brain-Activity.syx.
    EXPECT_EQ (dialogs()[3].initial, dataFolder().getChildFile ("Programs/Brain-Activity.syx"));
    EXPECT_EQ (dialogs()[3].patterns, "*.syx");
    // Typed without an extension on purpose; the export has to add .syx, and the log has to name
    // the file as written.
    const auto exported = folders().root.getChildFile ("again");
    dialogs()[3].answer (exported);
    EXPECT_EQ (LibraryTestSupport::readBytes (exported.withFileExtension (".syx")), bytes);
    EXPECT_TRUE (log (w).contains ("Exported Cached Program SysEx file: "
                                   + exported.withFileExtension (".syx").getFullPathName() + " (2350 bytes)\n"));
}

TEST_F (SysExWindowTest, AMessyFileShowsWhatWasFoundAndWhatWasSkippedAndCancellingWritesNothing)
{
    auto& w = window();
    // The parts give the numbers in the alert: three whole messages, of which two are Programs and
    // one is the Mix, then 7 stray bytes, then a message that starts with F0 but has no closing
    // F7. The lengths are passed explicitly because the last literal contains zero bytes, which
    // would end it early as a C string.
    const auto bytes = joinedBytes ({ LibraryTestSupport::fixtureBytes(), mixEditBuffer(),
                                      juce::MemoryBlock ("garbage", 7), LibraryTestSupport::storedDump (0, 1, "Tail"),
                                      juce::MemoryBlock ("\xF0\x00\x00\x0E\x1D\x00\x00\x02\x11", 9) });
    const auto source = writeSysExFile ("Messy.syx", bytes);

    import (w, source);
    const auto* alert = openAlert (w);
    EXPECT_EQ (alert->getMessage(), "Detected: A6 Program Bank\n\nSysEx messages found: 3\nPrograms found: 2\nFirst "
                                    "Program: Brain Activity\nLast Program: Tail\nOther SysEx messages skipped: 1\n"
                                    "Incomplete messages ignored: 1\nBytes outside SysEx messages ignored: 7\n\nYou "
                                    "can save this as one Program Bank file (.a6b), or split it into individual "
                                    "Program files (.a6p).");
    ASSERT_EQ (alert->getNumButtons(), 3);
    writeWindowSnapshot (w, "sysex", "import-alert-messy-file");

    // The files are counted before and after, so the check holds whatever other cases left in the
    // shared data folder.
    const auto documentsBefore = dataFolder().findChildFiles (juce::File::findFiles, true).size();
    // Cancelling leaves no dialog or alert to wait for, so the log line marks the moment when the
    // import is over.
    answerAlert (w, 0, [&] { return log (w).contains ("SysEx import cancelled after file analysis.\n"); });
    EXPECT_EQ (dialogs().size(), 1u);
    expectUntouched (source, bytes);
    EXPECT_EQ (dataFolder().findChildFiles (juce::File::findFiles, true).size(), documentsBefore);

    // A file with nothing to import: the failure alert, and the log.
    const auto mixes = writeSysExFile ("Mixes.syx", mixEditBuffer());
    import (w, mixes);
    const auto failure = "Could not import SysEx file. The file contains A6 SysEx data, but not an importable "
                         "Program dump. It may be a Mix, Global, or unsupported bank file.\n"
                         + mixes.getFullPathName() + "\n";
    EXPECT_EQ (openAlert (w)->getMessage(), failure);
    EXPECT_TRUE (log (w).endsWith (failure));
}

TEST_F (SysExWindowTest, ABankFileRoundTripsThroughLoadBankAndTheCurrentBankExportOrSplitsIntoPrograms)
{
    auto& w = window();
    juce::MemoryBlock bytes;
    for (int slot = 0; slot < 128; ++slot)
    {
        // The pointer from toRawUTF8 belongs to a temporary string that ends with this statement,
        // so the name has to be used within the call.
        const auto dump = LibraryTestSupport::storedDump (0, slot, ("Program " + juce::String (slot)).toRawUTF8());
        bytes.append (dump.getData(), dump.getSize());
    }
    // 128 dumps of 2350 bytes each make 300800; a wrong size here would point at the test's own
    // input and not at the import.
    ASSERT_EQ (bytes.getSize(), 300800u);
    const auto source = writeSysExFile ("Whole Bank.syx", bytes);

    import (w, source);
    EXPECT_TRUE (openAlert (w)->getMessage().contains ("\nPrograms found: 128\nFirst Program: Program 0\nLast "
                                                       "Program: Program 127\n"));
    answerAlert (w, 1, [&] { return dialogOpened (2); });
    EXPECT_EQ (dialogs()[1].title, "Save Imported Program Bank");
    EXPECT_EQ (dialogs()[1].initial, dataFolder().getChildFile ("Banks/Whole-Bank.a6b"));
    EXPECT_EQ (dialogs()[1].patterns, "*.a6b");
    const auto bankFile = dataFolder().getChildFile ("Banks/Whole-Bank.a6b");
    dialogs()[1].answer (bankFile);
    const auto bank = juce::JSON::parse (bankFile.loadFileAsString());
    EXPECT_EQ (bank["type"].toString(), "program-bank");
    // All 128 slots must be there and the last must carry index 127, so neither a short file nor
    // an offset by one would pass.
    ASSERT_EQ (bank["slots"].size(), 128);
    EXPECT_EQ ((int) bank["slots"][127]["index"], 127);
    EXPECT_TRUE (log (w).contains (
        "Imported SysEx bank non-destructively. Original file was not modified: " + source.getFullPathName() + "\n"));

    // LOAD BANK puts it into USER; the CURRENT BANK export is the file again.
    Access::runLibrarianAction (w, 5);
    ASSERT_EQ (dialogs().size(), 3u);
    EXPECT_EQ (dialogs()[2].title, "Load Bank");
    dialogs()[2].answer (bankFile);
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Load Bank");
    // Slot 127 is the one waited for, with the name it had in the source file. The next alert,
    // which asks about the transfer, is then already open.
    answerAlert (w, 1, [&] { return Access::library (w).currentProgramNames[0][127] == "Program 127"; });
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Transfer Loaded Bank");
    ASSERT_TRUE (Access::answerOpenAlert (w, 0));
    exportFrom (w, 4, [&] { return dialogOpened (4); });
    EXPECT_EQ (dialogs()[3].title, "Export Current Bank SysEx");
    // This test does not create the Out folder, so the export has to be able to make it.
    const auto exported = folders().root.getChildFile ("Out/Bank again.syx");
    dialogs()[3].answer (exported);
    EXPECT_EQ (LibraryTestSupport::readBytes (exported), bytes);
    EXPECT_TRUE (log (w).contains ("Exported Current Bank SysEx file: " + exported.getFullPathName()
                                   + " (300800 bytes)\n"));

    import (w, source);
    // The second import's file dialog is the fifth and the folder chooser the sixth, so the
    // chooser sits at index 5. Result 2 splits the bank, where 1 saved it as one file.
    answerAlert (w, 2, [&] { return dialogOpened (6); });
    EXPECT_FALSE (dialogs()[5].save);
    EXPECT_EQ (dialogs()[5].title, "Choose Folder for Imported Programs");
    EXPECT_EQ (dialogs()[5].initial, dataFolder().getChildFile ("Programs/Whole-Bank"));
    EXPECT_TRUE (dialogs()[5].patterns.isEmpty());
    const auto folder = dataFolder().getChildFile ("Programs/Split");
    dialogs()[5].answer (folder);
    // The 128 Programs have different names, so each must become a file of its own. Program 127
    // turns into Program-127.a6p by the same hyphen rule as the other offered names.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*.a6p").size(), 128);
    EXPECT_TRUE (folder.getChildFile ("Program-127.a6p").existsAsFile());
    EXPECT_TRUE (
        log (w).contains ("Split imported Program Bank into 128 Program files in " + folder.getFullPathName() + "\n"));
    expectUntouched (source, bytes);
}

// The musician's own files keep their bytes whatever name the save dialog
// answers with: the dialog offers a name nothing has, asks about no file to
// replace, and a name that is taken sends the document beside it.
TEST_F (SysExWindowTest, AnImportNeverReplacesAProgramOrABankFile)
{
    auto& w = window();
    // Gives an empty string when no alert is open, so a missing alert shows up as a failed
    // comparison and not as a null access.
    const auto alertText = [&] { return openAlert (w) != nullptr ? openAlert (w)->getMessage() : juce::String(); };
    const auto closeAlert = [&] { ASSERT_TRUE (Access::answerOpenAlert (w, 0)); };

    // A Program saved from the window, with its tags and every value.
    Access::library (w).currentProgramTags[0][0] = juce::StringArray ("bass");
    Access::chooseLibrarianSlotFileToSave (w, false);
    const auto mine = dataFolder().getChildFile ("Programs/Keeper.a6p");
    dialogs().back().answer (mine);
    const auto kept = LibraryTestSupport::readBytes (mine);
    // Makes sure there is a full document to protect; comparing an empty or cut-off file later
    // would prove little.
    ASSERT_GT (kept.getSize(), 20000u);
    ASSERT_EQ (juce::JSON::parse (mine.loadFileAsString())["tags"][0].toString(), "bass");

    const auto bytes = LibraryTestSupport::fixtureBytes();
    const auto source = writeSysExFile ("Keeper.syx", bytes);
    // Runs one import up to the answered save dialog. It checks the offered name apart from the
    // answer, because the rule must hold even when the user picks something else than the free
    // name offered.
    const auto importInto = [&] (const juce::File& sourceFile, int button, const juce::File& expectedOffer,
                                 const juce::File& answer)
    {
        import (w, sourceFile);
        const auto count = dialogs().size();
        answerAlert (w, button, [&] { return dialogOpened (count + 1); });
        // The reference is taken after the wait, since another dialog added to the vector could
        // move its elements and leave the reference dangling.
        const auto& dialog = dialogs().back();
        EXPECT_TRUE (dialog.save);
        EXPECT_EQ (dialog.initial, expectedOffer);
        EXPECT_EQ (dialog.flags & juce::FileBrowserComponent::warnAboutOverwriting, 0) << "no dialog asks to replace";
        dialog.answer (answer);
    };

    // The offered name, the musician's file itself, then its name typed
    // without the extension.
    const auto second = dataFolder().getChildFile ("Programs/Keeper-2.a6p");
    const auto third = dataFolder().getChildFile ("Programs/Keeper-3.a6p");
    // Round one answers Keeper.a6p, which is taken, so the import lands in Keeper-2.a6p. Round two
    // answers plain Keeper, which gains its extension, meets the same file and lands in
    // Keeper-3.a6p, as Keeper-2 is now taken too. In both rounds the landing name is also the one
    // the dialog offered.
    for (const auto& [answer, landed] : { std::pair { mine, second }, std::pair { mine.withFileExtension ({}), third } })
    {
        importInto (source, 1, landed, answer);
        EXPECT_EQ (LibraryTestSupport::readBytes (mine), kept);
        // An existing backup would mean that the musician's file had gone through a replacing
        // save, even if its bytes were right again afterwards.
        EXPECT_FALSE (SafeFile::backupFileFor (mine).exists());
        EXPECT_EQ (juce::JSON::parse (landed.loadFileAsString())["source"].toString(), "orvane-sysex-import");
        const auto said = "Keeper.a6p already exists, and an import never replaces a file: the imported program "
                          "was saved as "
                          + landed.getFileName() + " beside it.";
        EXPECT_EQ (alertText(), said + "\n" + landed.getFullPathName());
        EXPECT_TRUE (log (w).contains ("Saved Imported Program file: " + landed.getFullPathName() + "\n" + said
                                       + "\nImported SysEx file non-destructively. Original file was not modified: "
                                       + source.getFullPathName() + "\n"));
        closeAlert();
    }

    // The offered name, taken by another program while the dialog is open.
    const auto offered = dataFolder().getChildFile ("Programs/Keeper-4.a6p");
    import (w, source);
    const auto count = dialogs().size();
    answerAlert (w, 1, [&] { return dialogOpened (count + 1); });
    ASSERT_EQ (dialogs().back().initial, offered);
    // The name was free when the dialog opened and is taken before the answer comes, so the import
    // has to look again at the time of saving.
    ASSERT_TRUE (offered.replaceWithText ("another program's"));
    dialogs().back().answer (offered);
    EXPECT_EQ (offered.loadFileAsString(), "another program's");
    EXPECT_TRUE (dataFolder().getChildFile ("Programs/Keeper-4-2.a6p").existsAsFile()) << "numbered from the name chosen";
    closeAlert();

    // A bank file of the same name as the bank's import.
    const auto bankSource = writeSysExFile (
        "Keeper Bank.syx", joinedBytes ({ LibraryTestSupport::storedDump (0, 0, "One"),
                                          LibraryTestSupport::storedDump (0, 1, "Two") }));
    const auto myBank = dataFolder().getChildFile ("Banks/Keeper-Bank.a6b");
    // The content need not be a complete bank, because the import must leave it alone without
    // reading anything from it; what counts is that the bytes stay the same.
    ASSERT_TRUE (myBank.replaceWithText ("{\"schema\": \"a6.bank.v1\", \"notes\": \"my own bank\"}"));
    const auto bankKept = LibraryTestSupport::readBytes (myBank);
    const auto bankLanded = myBank.getSiblingFile ("Keeper-Bank-2.a6b");
    importInto (bankSource, 1, bankLanded, myBank);
    EXPECT_EQ (LibraryTestSupport::readBytes (myBank), bankKept);
    EXPECT_FALSE (SafeFile::backupFileFor (myBank).exists());
    EXPECT_EQ (juce::JSON::parse (bankLanded.loadFileAsString())["type"].toString(), "program-bank");
    EXPECT_TRUE (alertText().startsWith ("Keeper-Bank.a6b already exists, and an import never replaces a file: the "
                                         "imported program bank was saved as Keeper-Bank-2.a6b beside it."));
    closeAlert();
    expectUntouched (source, bytes);
}

//==============================================================================
TEST_F (SysExWindowTest, ExportFailuresAreReportedAndAReplacedFileKeepsItsBackup)
{
    auto& w = window();
    auto& library = Access::library (w);

    exportFrom (w, 0, [&] { return log (w).contains ("SysEx export cancelled.\n"); });

    // A Mix bank: the Program form of the reason, no dialog.
    library.selectedBankIndex = 3;
    exportFrom (w, 3,
                [&]
                {
                    // The source chooser has the same title, so the title alone could match the
                    // alert just answered. The single button tells the refusal from the chooser.
                    return openAlert (w) != nullptr && openAlert (w)->getTitle() == "Export SysEx"
                           && openAlert (w)->getNumButtons() == 1;
                });
    const auto mixReason = "Could not export Cached Program SysEx.\n\nThe current selection is not a Program bank. "
                           "Select USER, PRESET 1, or PRESET 2 before exporting Program SysEx.";
    EXPECT_EQ (openAlert (w)->getMessage(), mixReason);
    EXPECT_TRUE (log (w).contains (juce::String (mixReason) + "\n"));
    EXPECT_TRUE (dialogs().empty());

    // An edit buffer cached in PRESET1 017 leaves as that slot's stored dump;
    // the file it replaces is kept as ".bak".
    library.selectedBankIndex = 1;
    library.setSelectedProgramSlot (17);
    // The cached message is in edit-buffer form, which names no slot. The export must turn it into
    // a stored dump for bank 1, program 17, which the comparison with storedDump below checks byte
    // for byte.
    ASSERT_TRUE (library.setProgramSlotRawSysEx (1, 17, LibraryTestSupport::editBufferDump()));
    const auto target = folders().root.getChildFile ("Out/Lead.syx");
    ASSERT_TRUE (target.getParentDirectory().createDirectory());
    ASSERT_TRUE (target.replaceWithText ("older export"));
    // The refused Mix export opened no dialog, so this is the first of the test and sits at index
    // 0.
    exportFrom (w, 3, [&] { return dialogOpened (1); });
    dialogs()[0].answer (target);
    const auto written = LibraryTestSupport::readBytes (target);
    ASSERT_EQ (written.getSize(), 2350u);
    EXPECT_EQ (written, LibraryTestSupport::storedDump (1, 17));
    EXPECT_EQ (SafeFile::backupFileFor (target).loadFileAsString(), "older export");

    // A folder that cannot be made: the save's own alert.
    const auto blocked = folders().root.getChildFile ("plain");
    // A plain file now stands where the target's folder would have to be, so creating the folder
    // fails on any platform, without relying on file permissions.
    ASSERT_TRUE (blocked.replaceWithText ("x"));
    exportFrom (w, 3, [&] { return dialogOpened (2); });
    dialogs()[1].answer (blocked.getChildFile ("Lead.syx"));
    ASSERT_NE (openAlert (w), nullptr);
    const auto failed = "Could not save Cached Program SysEx file:\n" + blocked.getChildFile ("Lead.syx").getFullPathName()
                        + ": a file stands where its folder belongs";
    EXPECT_EQ (openAlert (w)->getMessage(), failed);
    EXPECT_TRUE (log (w).endsWith (failed + "\n"));
}

TEST_F (SysExWindowTest, EditorEnvelopesAreWrittenOntoTheCachedDump)
{
    auto& w = window();
    auto& library = Access::library (w);
    // The slot must have no cached dump at this point, since the first export has to fail for lack
    // of a base. No other case here fills bank 2, program 5.
    library.selectedBankIndex = 2;
    library.setSelectedProgramSlot (5);

    exportFrom (w, 1, [&] { return openAlert (w) != nullptr && openAlert (w)->getNumButtons() == 1; });
    EXPECT_TRUE (openAlert (w)->getMessage().startsWith (
        "Could not export Current Editor Envelope SysEx.\n\nThe current Program does not have a cached A6 Program "
        "SysEx dump to use as the export base."));

    ASSERT_TRUE (library.setProgramSlotRawSysEx (2, 5, LibraryTestSupport::editBufferDump()));
    Access::findControlById (w, "env2.sustainlevel")->setCurrentRawSilently (4095);
    Access::envelopeStageCurvesKnown (w) = true;
    Access::envelopeStageCurves (w)[2][1] = 6;
    exportFrom (w, 1, [&] { return dialogOpened (1); });
    EXPECT_EQ (dialogs()[0].title, "Export Current Editor Envelope SysEx");
    // The expected name is built with the library's own function, because the slot's name comes
    // from the dump just cached; program-005 is the fallback passed along with it.
    EXPECT_EQ (dialogs()[0].initial,
               dataFolder()
                   .getChildFile ("Programs")
                   .getChildFile (A6Librarian::makeLibraryFileStem (library.currentProgramNames[2][5], "program-005")
                                  + "-editor-envelope.syx"));
    const auto file = folders().root.getChildFile ("env.syx");
    dialogs()[0].answer (file);

    const auto written = LibraryTestSupport::readBytes (file);
    ASSERT_EQ (written.getSize(), 2350u);
    const auto* bytes = static_cast<const uint8_t*> (written.getData());
    // The stored form puts 0x00 at byte 5, the bank at byte 6 and the program at byte 7, so the
    // cached edit buffer was addressed to bank 2, program 5 on its way out.
    EXPECT_EQ (bytes[5], 0x00);
    EXPECT_EQ (bytes[6], 2);
    EXPECT_EQ (bytes[7], 5);
    const auto payload = A6Sysex::unpackProgramDumpPayload (bytes, (int) written.getSize());
    // MIDI data bytes carry seven bits, so 2048 payload bytes need 2341 on the wire; with the
    // eight bytes up to the program number and the closing F7 that makes the 2350 checked above.
    ASSERT_EQ (payload.size(), 2048u);
    // The raw sustain level 4095 appears as 0xFF in both of its bytes, 1370 and 1371, and the
    // stage curve 6 in byte 1503. Neither was set in the cached dump, so they show that the
    // editor's values were written over it.
    EXPECT_EQ (payload[1360 + 10], 0xFF);
    EXPECT_EQ (payload[1360 + 11], 0xFF);
    EXPECT_EQ (payload[1448 + 55], 6);
    EXPECT_TRUE (log (w).contains ("Exported Current Editor Envelope SysEx file: " + file.getFullPathName()
                                   + " (2350 bytes)\n"));
}

//==============================================================================
TEST_F (SysExA6ProgramExportTest, SavesTheAnswerOrTimesOutAlone)
{
    auto& w = window();
    const auto refusedWith = [&] (const juce::String& text)
    { return openAlert (w) != nullptr && openAlert (w)->getMessage() == text; };

    const juce::String noOutput ("Open the A6 MIDI output before exporting the current A6 Program.");
    // No port is open yet and this window has no host, so the export has nowhere to send its
    // request. It must say so before it asks for a file name.
    exportFrom (w, 2, [&] { return refusedWith (noOutput); });
    EXPECT_TRUE (log (w).contains ("Export SysEx: " + noOutput + "\n"));
    EXPECT_TRUE (dialogs().empty());

    auto& synth = harness->connectSynth();
    auto& link = Access::midiLink (w);

    // Answered: the file holds the answer byte for byte.
    exportFrom (w, 2, [&] { return dialogOpened (1); });
    EXPECT_EQ (dialogs()[0].title, "Export Current A6 Program Edit Buffer SysEx");
    EXPECT_EQ (dialogs()[0].initial, dataFolder().getChildFile ("Programs/Astrology-Sweep-a6-edit-buffer.syx"));
    const auto first = folders().root.getChildFile ("first.syx");
    // The request goes out when the file is chosen and not when the dialog opens, so the waiting
    // time counts from here.
    dialogs()[0].answer (first);
    EXPECT_TRUE (log (w).contains ("Export SysEx: requesting current A6 Program edit buffer for file "
                                   + first.getFullPathName() + ".\n"));
    // The clock is simulated: moving it lets the synth's answer arrive and due timers run, without
    // any real waiting.
    harness->clock.advanceBy (2000);
    const auto answer = synth.makeEditBufferDump();
    // The answer is saved as it came, in the 2349-byte edit-buffer form, and is not turned into a
    // 2350-byte stored dump like the cached export.
    EXPECT_EQ (LibraryTestSupport::readBytes (first), juce::MemoryBlock (answer.data(), answer.size()));
    EXPECT_TRUE (log (w).contains ("Exported Current A6 Program Edit Buffer SysEx file: " + first.getFullPathName()
                                   + " (2349 bytes)\n"));

    // A second export within the first one's 8 s, its answer dropped: the
    // first time-out passes it by, its own reports it.
    SimulatedA6::FaultRule drop;
    drop.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    drop.opcode = 0x02;
    synth.addFault (drop);
    exportFrom (w, 2, [&] { return dialogOpened (2); });
    const auto second = folders().root.getChildFile ("second.syx");
    dialogs()[1].answer (second);
    // The first request is now 2000 + 6100 = 8100 ms old and past its limit, while the second is
    // 6100 ms old. A time-out that did not check which request it belongs to would end the second
    // export here.
    harness->clock.advanceBy (6100); // the first export's time-out
    EXPECT_TRUE (link.isProgramEditBufferSysexExportPending());
    EXPECT_TRUE (link.editBufferRefreshPending.load());
    EXPECT_EQ (openAlert (w), nullptr);

    // Waiting: refused before the dialog opens ...
    const juce::String waiting ("The editor is already waiting for A6 Program data. Try the export again after that "
                                "response arrives.");
    exportFrom (w, 2, [&] { return refusedWith (waiting); });
    EXPECT_EQ (dialogs().size(), 2u);
    ASSERT_TRUE (Access::answerOpenAlert (w, 0));

    // 6100 + 1900 = 8000 ms, exactly the second request's limit, so its own time-out is due now.
    harness->clock.advanceBy (1900); // 8,000 ms after the second request
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Export SysEx");
    EXPECT_EQ (openAlert (w)->getMessage(),
               "Timed out waiting for the A6 Program edit-buffer response. No A6 Program SysEx file was saved.");
    EXPECT_TRUE (log (w).contains ("Export SysEx: Timed out waiting for the A6 Program edit-buffer response. No A6 "
                                   "Program SysEx file was saved.\n"));
    EXPECT_FALSE (link.editBufferRefreshPending.load());
    ASSERT_TRUE (Access::answerOpenAlert (w, 0));

    // A late answer is nobody's.
    synth.sendEditBuffer();
    harness->clock.advanceBy (2000);
    EXPECT_FALSE (second.exists());

    // ... and after it, when a request went out while it was open.
    exportFrom (w, 2, [&] { return dialogOpened (3); });
    // The export passed its check when the dialog opened, and this refresh starts before the
    // answer. The check therefore has to be made again once the file is known, or two requests
    // would wait for the same kind of answer.
    Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
    const auto third = folders().root.getChildFile ("third.syx");
    dialogs()[2].answer (third);
    ASSERT_TRUE (refusedWith (waiting));
    EXPECT_FALSE (link.isProgramEditBufferSysexExportPending());
    // 9000 ms is longer than the 8 s limit, so the refresh has ended one way or the other and
    // still nothing was written to the refused file.
    harness->clock.advanceBy (9000);
    EXPECT_FALSE (third.exists());
}

//==============================================================================
TEST_F (SysExWindowTest, TheLibrarianMenuShowsItsButtonsAndEachReachesItsCommand)
{
    auto& w = window();
    auto& buttons = Access::librarianActionButtons (w);
    const auto texts = A6MenuTexts::librarianHoverTexts();
    // Buttons and help texts are matched by index, so both lists must keep the same order. Buttons
    // 6 and 7 are the disabled ones.
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        EXPECT_EQ (buttons[i].getButtonText(), texts[i].control);
        EXPECT_EQ (buttons[i].isEnabled(), i != 6 && i != 7) << i;
    }
    EXPECT_EQ (Access::librarianHeaderDisplay (w).getText(), "ORVANE FILES");
    EXPECT_EQ (Access::librarianSectionBanners (w)[4].getText(), "ENVIRONMENT");
    EXPECT_FALSE (Access::librarianSectionBanners (w)[4].isVisible());

    // What each index reaches: a dialog by its title, an alert by its title,
    // or a log line.
    struct Reach
    {
        int index;
        juce::String dialog, alert, logLine;
    };
    // Each row names the effect that is expected, and an empty field means that this effect must
    // not appear. The last four rows, two disabled buttons and one index on either side of the
    // range, must do nothing at all.
    const Reach reaches[] = {
        { 0, "Save Program", {}, {} },
        { 1, "Load Program", {}, {} },
        { 2, {}, {}, "Save Mix uses Mix slots. Select a Mix bank first.\n" },
        { 3, "Load Mix", {}, {} },
        { 4, "Save Bank", {}, {} },
        { 5, "Load Bank", {}, {} },
        { 8, "Import SysEx File", {}, {} },
        { 9, {}, "Export SysEx", {} },
        { 10, "Choose Orvane storage folder", {}, {} },
        { 6, {}, {}, {} },
        { 7, {}, {}, {} },
        { -1, {}, {}, {} },
        { 11, {}, {}, {} },
    };
    for (const auto& reach : reaches)
    {
        SCOPED_TRACE (reach.index);
        const auto dialogsBefore = dialogs().size();
        const auto logBefore = log (w);
        Access::runLibrarianAction (w, reach.index);
        if (reach.dialog.isNotEmpty())
        {
            ASSERT_EQ (dialogs().size(), dialogsBefore + 1);
            EXPECT_EQ (dialogs().back().title, reach.dialog);
        }
        else
        {
            EXPECT_EQ (dialogs().size(), dialogsBefore);
        }
        EXPECT_EQ (openAlert (w) != nullptr ? openAlert (w)->getTitle() : juce::String(), reach.alert);
        // Looks just at the text added by this action, so an unexpected extra log line fails the
        // row as well.
        EXPECT_EQ (log (w).substring (logBefore.length()), reach.logLine);
        if (openAlert (w) != nullptr)
        {
            // The alert is closed before the next row, which would otherwise find it still open
            // and take it for its own.
            ASSERT_TRUE (Access::answerOpenAlert (w, -1));
        }
    }

    // A click on each enabled button reaches its command; the disabled ones
    // take no click.
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        SCOPED_TRACE ((int) i);
        const auto dialogsBefore = dialogs().size();
        const auto logBefore = log (w);
        // triggerClick posts the click and returns, so the command runs later from the message
        // loop. That is why the effect is waited for below.
        buttons[i].triggerClick();
        const auto reached = [&]
        { return dialogs().size() > dialogsBefore || openAlert (w) != nullptr || log (w) != logBefore; };
        if (! buttons[i].isEnabled())
        {
            // An effect that must not come cannot be waited for, so the loop runs for 50 ms to
            // give a wrongly accepted click time to show.
            pumpMessagesFor (50);
            EXPECT_FALSE (reached());
            continue;
        }
        EXPECT_TRUE (pumpMessagesUntil (reached));
        if (openAlert (w) != nullptr)
        {
            ASSERT_TRUE (Access::answerOpenAlert (w, -1));
        }
    }

    // Hovering a button shows its help in the menu's screen.
    Access::handleTopBarMenuButtonClicked (w, 3);
    // The events go straight to the window, with the button as the component they happened on, so
    // no real mouse is needed. Leaving the button must bring back the general text and not keep
    // the last help.
    w.mouseEnter (mouseEventOn (buttons[8], {}));
    EXPECT_EQ (Access::librarianInfoDisplay (w).getText(), texts[8].text);
    w.mouseExit (mouseEventOn (buttons[8], {}));
    EXPECT_EQ (Access::librarianInfoDisplay (w).getText(), A6MenuTexts::librarianStructureText());
}
