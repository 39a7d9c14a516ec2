/*
 * Drives a real main window through start-up, saves, loads and changes of storage folder, then
 * checks the files on disk, the log and the alerts that result. The fixture collects the file
 * dialogs the window asks for in a list, and a test plays the musician by calling a collected
 * answer with a file. Whatever a start is meant to find has to be on disk before the window is
 * built, and a save has to be waited for, or the window closed, before the file is read. Two
 * derived fixtures add a selected Mix slot with a simulated synth behind it, and a library folder
 * whose drive is absent.
 */
#include "A6MixPayloadBuilder.h"
#include "LibraryTestSupport.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"

#include "BinaryData.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibraryFolders.h"
#include "data/util/SettingsFileText.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

// The window's side of the librarian: the environment at start-up and after
// changes, the data folder tree, the array apply through the real controls,
// SAVE PROGRAM and SAVE MIX with the Mix read, the file dialogs and SET
// STORAGE. The dialogs are answered through the window's dialog seam.

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;
using FileCallback = std::function<void (const juce::File&)>;

// Compared whole with the sent messages, so a request that differs in one byte is not counted. The
// sixth byte, 0x07, is the opcode the timeout test filters on to keep this request from the synth.
const Bytes librarianMixRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 };

// Standard error, taken for as long as the object lives.
class CapturedStandardError
{
public:
    // Giving the stream a new buffer returns the old one, so one expression both redirects
    // standard error and remembers where it went.
    CapturedStandardError()
        : previous (std::cerr.rdbuf (captured.rdbuf()))
    {
    }
    // The old buffer goes back before the members are destroyed. Without this, standard error
    // would go on writing into a buffer that no longer exists.
    ~CapturedStandardError() { std::cerr.rdbuf (previous); }
    juce::String text() const { return captured.str(); }

private:
    // Has to stay declared before the saved pointer: members are initialised in declaration order,
    // and the initialiser of the pointer already uses this stream's buffer.
    std::stringstream captured;
    std::streambuf* previous;
};

// One file dialog the window asked for, kept instead of being shown. Calling the answer with a
// file stands for choosing it; calling it with an empty file stands for cancelling.
struct DialogRequest
{
    bool save = false;
    juce::String title;
    juce::File initial;
    juce::String patterns;
    FileCallback answer;
};

// Shared ground for the librarian tests. The recorded dialogs belong to the fixture and not to the
// window, so they survive a window that is reset and built again within one test.
struct LibrarianWindowTest : MainWindowFixture
{
    // Builds the window and puts a recorder in place of its file dialogs. Nothing is answered by
    // itself: a command that opens a dialog stays pending until the test calls the answer, which
    // lets a test change the library between the two.
    MainComponent& buildWithDialogs()
    {
        auto& w = build();
        Access::showMonitorTool (w);
        Access::librarianFileDialogOverride (w) = [this] (int flags, const juce::String& title,
                                                          const juce::File& initial, const juce::String& patterns,
                                                          FileCallback answer) {
            // The flags are a bit set, so the save bit is masked out and the other bits are
            // ignored.
            const auto save = (flags & juce::FileBrowserComponent::saveMode) != 0;
            dialogs.push_back ({ save, title, initial, patterns, std::move (answer) });
        };
        return w;
    }

    // A failed assertion leaves this helper but not the test that called it, so the caller carries
    // on without open ports and fails at its later checks.
    void openSynthPorts (MainComponent& w)
    {
        addSynthPorts();
        ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    }

    // The default data folder. It does not follow the storage setting, so tests that move the
    // library build the new paths themselves and use this one to check that the default folder was
    // left alone.
    juce::File dataFolder() const { return folders.orvaneDataFolder(); }
    juce::File environmentFile() const { return dataFolder().getChildFile ("Environments/Default.a6x"); }
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }

    // Counts messages that are equal from the first byte to the last; one that merely contains the
    // bytes does not count.
    int countSent (const Bytes& bytes) const
    {
        int count = 0;
        for (const auto& message : midiDevices.getSentMessages())
            count += message.bytes == bytes ? 1 : 0;
        return count;
    }

    std::vector<DialogRequest> dialogs;
};

// Text that does not parse gives a void value. Looking up a property by name in that gives another
// void value, so a missing or broken file shows up as a failed comparison with an empty string.
juce::var readJson (const juce::File& file)
{
    return juce::JSON::parse (file.loadFileAsString());
}
} // namespace

//==============================================================================
TEST_F (LibrarianWindowTest, AFirstStartWritesTheGeneratedEnvironmentAndTheWholeTree)
{
    build();

    const auto text = environmentFile().loadFileAsString();
    // The environment is written as compact JSON on a single line.
    EXPECT_FALSE (text.containsChar ('\n'));
    const auto document = juce::JSON::parse (text);
    EXPECT_EQ (document["format"].toString(), "A6Exchange");
    // The sizes are asserted, not just expected, because indexing a JSON value by number needs a
    // real array and an index inside it. Going on after a wrong size would read out of range.
    ASSERT_EQ (document["banks"].size(), 5);
    ASSERT_EQ (document["banks"][0]["slots"].size(), 128);
    EXPECT_EQ (document["banks"][0]["slots"][0]["name"].toString(), "Astrology Sweep");
    EXPECT_EQ (Access::library (*window).currentExchangeFile, environmentFile());

    for (const auto* folder :
         { "Programs", "Mixes", "Banks", "Environments", "Layouts", "Sync Captures", "Generator Intake/Atmosphere",
           "Generator Intake/BassFeedback", "Generator Intake/GenerationFeedback/SeqArp",
           "Generator Intake/FilterMappingVerification" })
        EXPECT_TRUE (dataFolder().getChildFile (folder).isDirectory()) << folder;

    const auto tags = LibraryTestSupport::readBytes (dataFolder().getChildFile ("KnownProgramTags.json"));
    // The tag file is compared byte for byte with the resource built into the program, so even a
    // change of white space on the way to disk would fail.
    EXPECT_EQ (tags, juce::MemoryBlock (BinaryData::A6KnownProgramTags_json,
                                        (size_t) BinaryData::A6KnownProgramTags_jsonSize));
}

TEST_F (LibrarianWindowTest, AnUnreadableEnvironmentIsKeptAsItWasAndTheEditorRunsOnTheGeneratedOne)
{
    // The broken file has to be there before the window is built, because the start is what reads
    // it.
    ASSERT_TRUE (environmentFile().getParentDirectory().createDirectory());
    ASSERT_TRUE (environmentFile().replaceWithText ("garbage"));

    juce::String standardError;
    {
        // The capture covers the start and nothing else. The text is copied out while the object
        // still lives, and the end of the block gives standard error back before the checks report
        // anything.
        const CapturedStandardError captured;
        build();
        standardError = captured.text();
    }
    auto& w = *window;

    const juce::String startupLine ("STARTUP: default exchange parse failed; generated fallback loaded at ");
    EXPECT_TRUE (standardError.startsWith (startupLine)) << standardError;
    EXPECT_TRUE (log (w).startsWith (startupLine));
    // The time taken differs from run to run, so the line is cut out of the log and only its
    // ending is checked.
    EXPECT_TRUE (log (w)
                     .fromFirstOccurrenceOf (startupLine, false, false)
                     .upToFirstOccurrenceOf ("\n", false, false)
                     .endsWith (" ms."));

    // Searches the folder again on every call, so the same lambda finds nothing after the start
    // and one copy after the save. The wildcard stands for a suffix the test does not know in
    // advance.
    const auto copies = [&]
    {
        return environmentFile().getParentDirectory().findChildFiles (juce::File::findFiles, false,
                                                                      "Default.a6x.unreadable-*");
    };
    EXPECT_TRUE (copies().isEmpty()) << "the start copies nothing";
    // Standard error gets the log's own line.
    EXPECT_TRUE (
        standardError.contains ("\nCould not load the environment file " + environmentFile().getFullPathName() + ": ")
        && standardError.contains (". It is left as it is, and kept beside it by the save that replaces it.\n"))
        << standardError;
    EXPECT_EQ (environmentFile().loadFileAsString(), "garbage");
    EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "Astrology Sweep");

    // The next change writes the environment; the garbage is kept beside it.
    Access::saveCurrentExchangeEnvironmentAndWait (w);
    EXPECT_EQ (readJson (environmentFile())["format"].toString(), "A6Exchange");
    // Asserted because the next line takes the first element.
    ASSERT_EQ (copies().size(), 1);
    EXPECT_EQ (copies()[0].loadFileAsString(), "garbage");
    EXPECT_TRUE (log (w).contains ("it was kept as " + copies()[0].getFullPathName() + " before it was replaced."));
}

// "Default.a6x" and the default layout file are links into a sync folder
// that is not mounted yet: the window opens on the generated library and the
// built-in layout, the log says which link leads where and that nothing is
// written there, and a librarian change creates nothing behind the links.
TEST_F (LibrarianWindowTest, ALibraryBehindALinkThatLeadsNowhereIsShownButNothingIsWrittenThere)
{
    // The folder that stands for the mount point exists but is empty, and the links lead into a
    // subfolder that was never made. A writer that followed a link and created the missing folders
    // would therefore succeed, and the count of children further down would show it.
    const auto mountPoint = folders.root.getChildFile ("Sync");
    const auto layoutFile = dataFolder().getChildFile ("Layouts/Default.layout.json");
    ASSERT_TRUE (mountPoint.createDirectory());
    // Makes both links before the start. A symbolic link may name a target that does not exist,
    // but the folder that holds the link has to be there first.
    for (const auto& [link, to] :
         { std::pair (environmentFile(), "Orvane/Default.a6x"), std::pair (layoutFile, "Orvane/Default.layout.json") })
    {
        ASSERT_TRUE (link.getParentDirectory().createDirectory());
        ASSERT_EQ (
            ::symlink (mountPoint.getChildFile (to).getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()),
            0);
    }

    juce::String standardError;
    {
        const CapturedStandardError captured;
        build();
        standardError = captured.text();
    }
    auto& w = *window;
    for (const auto& line :
         { "The environment file " + environmentFile().getFullPathName() + " is not read: it is a link to "
               + mountPoint.getFullPathName() + "/Orvane/Default.a6x, which is not there. The library shown is a "
               + "generated one, kept in memory: nothing is written there while Orvane runs.",
           "The layout file " + layoutFile.getFullPathName() + " is not read: it is a link to "
               + mountPoint.getFullPathName() + "/Orvane/Default.layout.json, which is not there. The built-in "
               + "layout is used, kept in memory: nothing is written there while the link leads nowhere." })
    {
        // Both places are checked for the same sentence, since a log pane alone would be lost with
        // the window.
        EXPECT_TRUE (log (w).contains (line)) << line;
        EXPECT_TRUE (standardError.contains (line)) << line;
    }
    EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "Astrology Sweep");
    const auto& heights = Access::layoutStore (w).pageHeights;
    // Asserted because the iterator is dereferenced next, which is not allowed when the page was
    // not found.
    ASSERT_TRUE (heights.find ("page0") != heights.end()) << "the built-in layout is in use";
    EXPECT_EQ (heights.find ("page0")->second, 644);

    // A real change, so that the save after it has something new to write and does not pass merely
    // because nothing differed.
    Access::library (w).currentProgramNames[0][0] = "Changed";
    Access::saveCurrentExchangeEnvironmentAndWait (w);
    EXPECT_EQ (mountPoint.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    // The one entry is the link itself. A temporary file or a kept copy beside it would raise the
    // count to two.
    EXPECT_EQ (environmentFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    EXPECT_FALSE (log (w).contains ("Could not save the environment file")) << "the start has said it";
}

TEST_F (LibrarianWindowTest, TheEnvironmentCarriesTheLibraryAndTheLiveValuesToTheNextStart)
{
    auto& w = build();
    auto* tempo = Access::findControlById (w, "performance.tempo");
    ASSERT_NE (tempo, nullptr);
    // Set without going through an edit, so the value reaches the file only if the save reads the
    // controls themselves.
    tempo->setCurrentRawSilently (1234);
    auto& library = Access::library (w);
    library.currentProgramNames[1][5] = "My Lead";
    library.currentProgramTags[1][5] = juce::StringArray ("bass");
    // Bank 2, slot 37 is selected but not made live. The save therefore files the control values
    // into bank 0, slot 0, which is still the live slot, and the next start takes the selection as
    // its live slot.
    library.selectedBankIndex = 2;
    library.setSelectedProgramSlot (37);
    Access::saveCurrentExchangeEnvironmentAndWait (w);

    // The first window has to be gone before the second is built, so that whatever the second one
    // knows came from the file.
    window.reset();
    auto& next = build();
    const auto& loaded = Access::library (next);
    EXPECT_EQ (loaded.currentProgramNames[1][5], "My Lead");
    EXPECT_EQ (loaded.currentProgramTags[1][5], juce::StringArray ("bass"));
    EXPECT_EQ (loaded.selectedBankIndex.load(), 2);
    EXPECT_EQ (loaded.getSelectedProgramSlot(), 37);
    EXPECT_EQ (loaded.liveSlotBank, 2);
    EXPECT_EQ (loaded.liveSlotProgram, 37);

    // The values were filed into the slot that was live when they were saved:
    // the controls' values, then the EFFECTS page's by their target ids.
    const auto* values = loaded.currentProgramSlotParameterValues[0][0].getArray();
    ASSERT_NE (values, nullptr);
    // More entries than there are controls proves that the effects values were appended; with the
    // controls alone the check of their ids below would prove nothing about them.
    ASSERT_GT (values->size(), (int) a6ParameterCount);
    // Checks both directions at once: an index below the control count must not carry an id that
    // begins with two underscores, and an index from that count on must.
    for (int i = 0; i < values->size(); ++i)
        EXPECT_EQ ((*values)[i]["id"].toString().startsWith ("__"), i >= (int) a6ParameterCount) << i;
    // Stays false if no entry has the tempo's id, so a missing entry fails just as a wrong value
    // does.
    bool found = false;
    for (const auto& entry : *values)
        if (entry["id"].toString() == "performance.tempo")
            found = (int) entry["rawValue"] == 1234;
    EXPECT_TRUE (found);
}

// A save is written off the message thread: while the writer is held the
// file is as it was; the window's close writes the last state before it
// goes, and a start that reads the file again waits for the save first.
TEST_F (LibrarianWindowTest, ClosingAndReloadingWaitForTheSavesStillWaiting)
{
    // Reads the file anew on each call, and looks at the same bank 1, slot 5 that the test renames
    // in memory.
    const auto nameOnDisk = [this] { return readJson (environmentFile())["banks"][1]["slots"][5]["name"].toString(); };
    {
        auto& w = build();
        // With the writer held, both saves are still waiting when the window closes. The file must
        // end up with the later name, so the close may neither drop the queue nor let the older
        // state win.
        Access::environmentWriter (w).hold();
        for (const auto* name : { "First", "Last" })
        {
            Access::library (w).currentProgramNames[1][5] = name;
            Access::saveCurrentExchangeEnvironment (w);
        }
        ASSERT_NE (nameOnDisk(), "Last") << "held, nothing is written yet";
        // The reference to this window is of no use from here on, which is why it lives in an
        // inner block and a new one is taken below.
        window.reset();
        EXPECT_EQ (nameOnDisk(), "Last");
    }

    auto& w = build();
    EXPECT_EQ (Access::library (w).currentProgramNames[1][5], "Last");
    Access::environmentWriter (w).hold();
    Access::library (w).currentProgramNames[1][5] = "Before the reload";
    Access::saveCurrentExchangeEnvironment (w);
    ASSERT_EQ (nameOnDisk(), "Last");
    // The writer is still held here, so the load itself has to see the waiting save through. If it
    // read the file first, it would bring back "Last" and the edit would be lost.
    Access::loadDefaultExchangeEnvironmentAtStartup (w);
    EXPECT_EQ (Access::library (w).currentProgramNames[1][5], "Before the reload");
    EXPECT_EQ (nameOnDisk(), "Before the reload");
}

TEST_F (LibrarianWindowTest, AnArrayIsShownInTheControlsWithoutSendingOrReporting)
{
    // Applies one array in both modes of the last argument and checks the returned count against
    // what the controls show.
    auto& w = build();
    auto* tempo = Access::findControlById (w, "performance.tempo");
    auto* pwm = Access::findControlById (w, "osc2.pwm");
    const auto pwmBefore = pwm->getCurrentRaw();

    juce::Array<juce::var> values;
    const auto entry = [] (const char* id, juce::var raw)
    {
        // The value returned below takes shared ownership of the new object, so nothing has to
        // delete it.
        auto* object = new juce::DynamicObject();
        object->setProperty ("id", id);
        if (! raw.isVoid())
            object->setProperty ("rawValue", raw);
        return juce::var (object);
    };
    // Four kinds of entry: a tempo far above its range, a valid value, an id that no control has,
    // and a plain number that is no object at all. The last two have to be passed over without
    // being counted.
    values.add (entry ("performance.tempo", 1.0e9), entry ("osc2.pwm", 3), entry ("no.such.parameter", 1),
                juce::var (5));

    // With true, the tempo alone is applied and osc2.pwm keeps its value, so the count is 1. With
    // false, both are applied and the count is 2. In the first case the tempo ends at its maximum,
    // so a value out of range is limited and still counts.
    EXPECT_EQ (Access::applyLibrarianParameterValueArray (w, &values, true), 1);
    EXPECT_EQ (tempo->getCurrentRaw(), tempo->info.rawMax);
    EXPECT_EQ (pwm->getCurrentRaw(), pwmBefore);

    EXPECT_EQ (Access::applyLibrarianParameterValueArray (w, &values, false), 2);
    EXPECT_EQ (pwm->getCurrentRaw(), 3);
    // A null array is allowed and applies nothing.
    EXPECT_EQ (Access::applyLibrarianParameterValueArray (w, nullptr, false), 0);

    // Showing stored values is not an edit: it must not reach the host, or mark the program as
    // having unsaved edits.
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_TRUE (reportedToHost.empty());
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));
}

//==============================================================================
TEST_F (LibrarianWindowTest, SaveProgramWritesTheSlotIntoTheChosenFileAndRemembersIt)
{
    auto& w = buildWithDialogs();
    auto& library = Access::library (w);
    library.setSelectedProgramSlot (7);
    // No usable file name comes out of this program name, so the dialog proposes one made from the
    // slot number padded to three digits: slot 7 gives program-007. The name inside the saved file
    // is still the original one.
    library.currentProgramNames[0][7] = "%%%";
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 7, LibraryTestSupport::storedDump (0, 7)));

    // The wrong kind of bank for the command opens nothing.
    Access::chooseLibrarianSlotFileToSave (w, true);
    EXPECT_TRUE (log (w).contains ("Save Mix uses Mix slots. Select a Mix bank first.\n"));
    EXPECT_TRUE (dialogs.empty());

    Access::chooseLibrarianSlotFileToSave (w, false);
    ASSERT_EQ (dialogs.size(), 1u);
    EXPECT_TRUE (dialogs[0].save);
    EXPECT_EQ (dialogs[0].title, "Save Program");
    EXPECT_EQ (dialogs[0].initial, dataFolder().getChildFile ("Programs/program-007.a6p"));
    EXPECT_EQ (dialogs[0].patterns, "*.a6p");

    // What is saved is the slot as the dialog opened on it.
    library.currentProgramNames[0][7] = "Renamed Meanwhile";
    // Chosen without an extension on purpose. The save adds it, so the file to look for is
    // "Mine.a6p" and not "Mine".
    const auto chosen = folders.root.getChildFile ("Mine");
    dialogs[0].answer (chosen);
    const auto file = folders.root.getChildFile ("Mine.a6p");
    const auto document = readJson (file);
    EXPECT_EQ (document["schema"].toString(), "a6.program.v1");
    EXPECT_EQ (document["name"].toString(), "%%%");
    EXPECT_EQ ((int) document["rawByteLength"], 2350);
    // The file holds more than the controls: the values of the effects page and of the program
    // targets follow, so the expected size is the sum of the three.
    EXPECT_EQ (document["parameters"].size(), (int) (a6ParameterCount + Access::getEffectsPageValues (w).size()
                                                     + Access::getProgramTargetValues (w).size()));
    // Bank 0, slot 7 remembers the file it was saved to under its final name, with the extension
    // added.
    EXPECT_EQ (library.currentLibrarianSourceFiles[0][7], file.getFullPathName());
    EXPECT_TRUE (log (w).contains ("Saved Program file: " + file.getFullPathName() + "\n"));

    // Saving the slot the controls hold clears the unsaved-edits mark; a
    // save of another slot or of the environment does not.
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));
    // The accessor gives a reference, so the test sets the mark by hand. What follows is a save of
    // the environment, a save of slot 7 while slot 0 is live, and a save of slot 7 once it is
    // live; the last one alone clears the mark.
    Access::programHasUnsavedEdits (w) = true;
    Access::saveCurrentExchangeEnvironmentAndWait (w);
    Access::chooseLibrarianSlotFileToSave (w, false);
    // The newest request is taken from the end of the list, because each command appends one and
    // the earlier ones stay.
    dialogs.back().answer (folders.root.getChildFile ("Second"));
    EXPECT_TRUE (Access::programHasUnsavedEdits (w)) << "slot 7 is selected, slot 0 is live";
    // From here on the selected slot is also the one the controls hold, so saving it does save the
    // edits.
    library.setLiveSlotToSelection();
    Access::chooseLibrarianSlotFileToSave (w, false);
    dialogs.back().answer (folders.root.getChildFile ("Third"));
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));

    // A cancelled dialog writes nothing and says nothing.
    const auto before = log (w);
    Access::chooseLibrarianSlotFileToSave (w, false);
    dialogs.back().answer (juce::File());
    EXPECT_EQ (log (w), before);
}

TEST_F (LibrarianWindowTest, AForcedExtensionThatMeetsAnotherFileAsksBeforeReplacingIt)
{
    auto& w = buildWithDialogs();
    // The musician will choose "Other.txt", which does not exist, so a file dialog has no reason
    // to ask about replacing it. The extension is then changed to .a6p and the name meets this
    // file, so the window has to ask by itself.
    const auto other = folders.root.getChildFile ("Other.a6p");
    ASSERT_TRUE (other.replaceWithText ("the musician's own"));

    // Runs one whole save up to the question and gives it a result. The result is not the index of
    // the button: REPLACE is button 0 but gives 1, and CANCEL is button 1 but gives 0.
    const auto saveOver = [&] (int button)
    {
        Access::chooseLibrarianSlotFileToSave (w, false);
        dialogs.back().answer (folders.root.getChildFile ("Other.txt"));
        auto* alert = Access::alertOverlay (w).getOpenAlert();
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getTitle(), "Replace File");
        EXPECT_EQ (alert->getMessage(), "Other.a6p already exists. Replace it?");
        ASSERT_EQ (alert->getNumButtons(), 2);
        EXPECT_EQ (alert->getButton (0).getButtonText(), "REPLACE");
        EXPECT_EQ (alert->getButton (1).getButtonText(), "CANCEL");
        alert->deliverResult (button);
        // The alert does not go away within the call above, so messages are pumped until it has
        // closed. The next save would otherwise find the old alert still open.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return Access::alertOverlay (w).getOpenAlert() == nullptr; }));
    };

    saveOver (0);
    EXPECT_EQ (other.loadFileAsString(), "the musician's own");
    saveOver (1);
    EXPECT_EQ (readJson (other)["type"].toString(), "program");

    // The same name in another letter case is the dialog's own: no question.
    Access::chooseLibrarianSlotFileToSave (w, false);
    dialogs.back().answer (folders.root.getChildFile ("Other.A6P"));
    EXPECT_EQ (Access::alertOverlay (w).getOpenAlert(), nullptr);
}

TEST_F (LibrarianWindowTest, AReplacedDialogNeverAnswers)
{
    // Opens a load dialog while a save dialog is still unanswered, then answers both in order. The
    // older answer has to be dropped, or a choice made for one command would take effect after
    // another has replaced it.
    auto& w = buildWithDialogs();
    Access::chooseLibrarianSlotFileToSave (w, false);
    juce::File opened;
    Access::chooseLibrarianFileToLoad (w, "Load Program", dataFolder(), "*.a6p",
                                       [&] (const juce::File& file) { opened = file; });
    ASSERT_EQ (dialogs.size(), 2u);
    EXPECT_FALSE (dialogs[1].save);

    const auto stale = folders.root.getChildFile ("Stale.a6p");
    dialogs[0].answer (stale);
    EXPECT_FALSE (stale.exists());

    // The newer dialog still works, and the file it names does not exist: the choice is handed on
    // without a look at the disk.
    dialogs[1].answer (stale);
    EXPECT_EQ (opened, stale);
}

//==============================================================================
struct SaveMixTest : LibrarianWindowTest
{
    // Selects slot 12 of bank 3, which is a Mix bank, and gives the simulated synth the same
    // payload the tests later look for in the saved file. Nothing is cached in the library, so
    // each test decides whether the window already has a payload or has to read it.
    MainComponent& buildOnMixSlot()
    {
        auto& w = buildWithDialogs();
        Access::library (w).selectedBankIndex = 3;
        Access::library (w).setSelectedProgramSlot (12);
        mix.defaultChannels().name ("Stage Left");
        synth().setCurrentMix (mix.payload());
        openSynthPorts (w);
        return w;
    }

    // Answers the one dialog that should be open and returns the saved file as JSON. A function
    // that returns a value cannot use the asserting macros, so an empty list is reported and then
    // left early with a void value, before the first element is touched.
    juce::var saveAnswered (MainComponent& w)
    {
        EXPECT_EQ (dialogs.size(), 1u);
        if (dialogs.empty())
            return {};
        EXPECT_EQ (dialogs[0].title, "Save Mix");
        EXPECT_EQ (dialogs[0].initial.getParentDirectory(), dataFolder().getChildFile ("Mixes"));
        const auto file = folders.root.getChildFile ("Mix.a6m");
        dialogs[0].answer (file);
        EXPECT_EQ (Access::library (w).currentLibrarianSourceFiles[3][12], file.getFullPathName());
        return readJson (file);
    }

    A6MixPayloadBuilder mix;
};

TEST_F (SaveMixTest, ACachedPayloadOfTheSlotIsSavedWithoutAskingTheSynth)
{
    auto& w = buildOnMixSlot();
    // Filed under bank 3, slot 12, exactly the selected slot; the save may then use it and has no
    // need of the synth.
    ASSERT_TRUE (Access::cacheA6MixPayloadForSlot (w, mix.payload(), 3, 12, "CURRENT MIX"));

    Access::chooseLibrarianSlotFileToSave (w, true);
    EXPECT_EQ (countSent (librarianMixRequest), 0);
    const auto document = saveAnswered (w);
    EXPECT_EQ (document["schema"].toString(), "a6.mix.v1");
    EXPECT_EQ ((int) document["mixPayloadByteLength"], 1024);
    EXPECT_TRUE (log (w).contains ("The .a6m file includes the complete 1,024-byte A6 Mix payload.\n"));
}

TEST_F (SaveMixTest, WithoutAPayloadTheMixIsReadFirst)
{
    auto& w = buildOnMixSlot();
    // A payload of another slot is not this one's.
    ASSERT_TRUE (Access::cacheA6MixPayloadForSlot (w, mix.payload(), 3, 13, "CURRENT MIX"));

    Access::chooseLibrarianSlotFileToSave (w, true);
    EXPECT_TRUE (log (w).contains (
        "Save Mix: reading the complete current Mix payload from the A6 before opening the save dialog.\n"));
    // The request goes out at once, but the dialog waits for the reply. The musician is not asked
    // for a file name before it is known what the file will hold.
    EXPECT_EQ (countSent (librarianMixRequest), 1);
    EXPECT_TRUE (dialogs.empty());

    // Time stands still until the test moves it, so the simulated reply arrives within this step
    // and not earlier.
    clock.advanceBy (1000);
    const auto document = saveAnswered (w);
    juce::MemoryOutputStream payload;
    ASSERT_TRUE (juce::Base64::convertFromBase64 (payload, document["mixPayloadBase64"].toString()));
    // Decodes the text in the file and compares it with the payload given to the synth, which
    // shows that all the bytes came through the read and the encoding unchanged.
    EXPECT_EQ (payload.getMemoryBlock(), juce::MemoryBlock (mix.payload().data(), mix.payload().size()));
}

TEST_F (SaveMixTest, AReadThatTimesOutSavesAnEditorSnapshot)
{
    auto& w = buildOnMixSlot();
    // Takes the Mix request away on its way to the synth. The synth never sees it and never
    // replies, which leaves the timeout as the only way out of the read.
    SimulatedA6::FaultRule drop;
    drop.direction = SimulatedA6::FaultRule::Direction::toSynth;
    drop.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    drop.opcode = 0x07;
    drop.count = -1;
    synth().addFault (drop);

    Access::chooseLibrarianSlotFileToSave (w, true);
    // Checks the timeout from both sides: at 4999 the save is still waiting, and the one further
    // step to 5000 ends it.
    clock.advanceBy (4999);
    EXPECT_TRUE (dialogs.empty());
    clock.advanceBy (1);
    EXPECT_TRUE (log (w).contains (
        "The current A6 Mix payload was unavailable. Continuing with an editor-only .a6m snapshot.\n"));
    const auto document = saveAnswered (w);
    // The payload is left out altogether, not written as an empty text, so a reader can tell a
    // snapshot from a complete Mix by the property alone.
    EXPECT_FALSE (document.hasProperty ("mixPayloadBase64"));
    EXPECT_TRUE (log (w).contains ("The .a6m file is an editor snapshot; no current A6 Mix payload was available.\n"));
}

TEST_F (SaveMixTest, ASelectionChangedDuringTheReadCancelsTheSave)
{
    auto& w = buildOnMixSlot();
    Access::chooseLibrarianSlotFileToSave (w, true);
    // The selection moves from slot 12 to slot 13 while the reply is on its way. The payload was
    // asked for on behalf of slot 12, so going on would save it under the wrong slot.
    Access::library (w).setSelectedProgramSlot (13);
    // The same step is enough for the reply in the test of a normal read, so here it is the
    // changed selection that stops the save and not a missing answer.
    clock.advanceBy (1000);

    EXPECT_TRUE (log (w).contains ("Save Mix cancelled because the selected Mix changed while its data was being "
                                   "read.\n"));
    EXPECT_TRUE (dialogs.empty());
}

TEST_F (LibrarianWindowTest, AMixSaveWithoutAnyOutputIsAnEditorSnapshot)
{
    // Built directly and without opening any synth ports, to get a window with no way to reach a
    // synth. That passes by the shared builder, so the dialog recorder has to be put in again
    // here.
    window =
        std::make_unique<MainComponent> (true, nullptr, false, nullptr, A6MidiLinkServices { &midiDevices, &clock });
    auto& w = *window;
    Access::showMonitorTool (w);
    Access::librarianFileDialogOverride (w) = [this] (int flags, const juce::String& title, const juce::File& initial,
                                                      const juce::String& patterns, FileCallback answer) {
        const auto save = (flags & juce::FileBrowserComponent::saveMode) != 0;
        dialogs.push_back ({ save, title, initial, patterns, std::move (answer) });
    };
    Access::library (w).selectedBankIndex = 4;

    Access::chooseLibrarianSlotFileToSave (w, true);
    EXPECT_TRUE (log (w).contains (
        "No current A6 Mix payload is cached, so Save Mix will create an editor-only .a6m snapshot.\n"));
    // The dialog is there without the clock having moved: with nowhere to send a request, the save
    // does not wait for a timeout.
    EXPECT_EQ (dialogs.size(), 1u);
}

//==============================================================================
TEST_F (LibrarianWindowTest, SetStorageMovesTheDataFolderAndTakesTheEnvironmentAlongWhenTheFolderHasNone)
{
    auto& w = buildWithDialogs();
    // Kept to check at the end that the first folder still has its environment. Taking it along
    // means writing it to the new place, not moving it away from the old one.
    const auto previousEnvironment = environmentFile();

    Access::chooseLibrarianStorageLocation (w);
    ASSERT_EQ (dialogs.size(), 1u);
    EXPECT_EQ (dialogs[0].title, "Choose Orvane storage folder");
    EXPECT_EQ (dialogs[0].initial, dataFolder());

    const auto moved = folders.root.getChildFile ("Elsewhere");
    dialogs[0].answer (moved);
    EXPECT_EQ (Access::settingsStore (w)->getValue ("libraryRootDirectory"), moved.getFullPathName());
    // The new folder did not exist before the answer, so these folders show that the change of
    // storage made the whole tree.
    for (const auto* folder : { "Programs", "Mixes", "Banks", "Environments", "Layouts" })
        EXPECT_TRUE (moved.getChildFile (folder).isDirectory()) << folder;
    EXPECT_TRUE (log (w).contains ("Librarian storage location changed to " + moved.getFullPathName()
                                   + ". Programs, Mixes, Banks, Environments, and Layouts folders are ready "
                                     "there.\n"));

    const auto movedEnvironment = moved.getChildFile ("Environments/Default.a6x");
    EXPECT_EQ (Access::library (w).currentExchangeFile, movedEnvironment);
    EXPECT_EQ (readJson (movedEnvironment)["format"].toString(), "A6Exchange");

    // The next program save proposes the new folder.
    Access::chooseLibrarianSlotFileToSave (w, false);
    EXPECT_EQ (dialogs.back().initial.getParentDirectory(), moved.getChildFile ("Programs"));

    // A folder that has an environment of its own keeps it for the next start.
    const auto third = folders.root.getChildFile ("Third");
    ASSERT_TRUE (third.getChildFile ("Environments").createDirectory());
    // The content does not matter, only that the file exists. It must neither be read now nor
    // overwritten, so the running library goes on saving to the folder chosen before.
    ASSERT_TRUE (third.getChildFile ("Environments/Default.a6x").replaceWithText ("{}"));
    Access::chooseLibrarianStorageLocation (w);
    dialogs.back().answer (third);
    EXPECT_EQ (Access::library (w).currentExchangeFile, movedEnvironment);
    EXPECT_EQ (third.getChildFile ("Environments/Default.a6x").loadFileAsString(), "{}");
    EXPECT_TRUE (log (w).contains ("The environment stays in " + movedEnvironment.getFullPathName()
                                   + " until the next start, which will load "
                                   + third.getChildFile ("Environments/Default.a6x").getFullPathName() + ".\n"));
    EXPECT_TRUE (previousEnvironment.existsAsFile());
}

// SET STORAGE chose a folder on a drive that is not mounted at this start:
// nothing is made there, not even once the drive appears, the log and an alert
// say so, and only CREATE FOLDER makes the folder and saves the library there.
struct MissingStorageFolderTest : LibrarianWindowTest
{
    juce::File mountPoint() const { return folders.root.getChildFile ("Drive"); }
    juce::File chosen() const { return mountPoint().getChildFile ("A6 Library"); }

    // Writes the settings file by hand before the window is built, because the start reads the
    // storage folder from it. The mount point is created but a folder below it is not, which is
    // how a drive that is not mounted looks.
    MainComponent& buildWithChosenFolder (const juce::File& folder)
    {
        const auto settings = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
        EXPECT_TRUE (mountPoint().createDirectory());
        EXPECT_TRUE (settings.getParentDirectory().createDirectory());
        EXPECT_TRUE (settings.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>"
                                               "<VALUE name=\"libraryRootDirectory\" val=\""
                                               + folder.getFullPathName() + "\"/></PROPERTIES>\n"));
        return buildWithDialogs();
    }
    MainComponent& buildWithChosenFolder() { return buildWithChosenFolder (chosen()); }

    // Every file and folder below the mount point, with each file's bytes.
    juce::StringArray onTheDrive() const
    {
        // A folder gives its path, a file its path and content, so two equal lists mean that
        // nothing was added, removed or rewritten. They are sorted because the order of a
        // directory listing is not fixed.
        juce::StringArray lines;
        for (const auto& f : mountPoint().findChildFiles (juce::File::findFilesAndDirectories, true))
            lines.add (f.getFullPathName() + (f.isDirectory() ? juce::String() : " " + f.loadFileAsString()));
        lines.sort (false);
        return lines;
    }

    // Goes through the three ways the librarian writes to its folder: the environment save, the
    // making of the folder tree and the backup. The name goes into the first slot, so a later
    // check can tell which change reached the disk.
    void makeLibrarianChanges (MainComponent& w, const juce::String& name)
    {
        Access::library (w).currentProgramNames[0][0] = name;
        Access::saveCurrentExchangeEnvironmentAndWait (w);
        Access::ensureOrvaneLibraryDirectories (w);
        Access::saveCurrentEnvironmentBackup (w);
    }
};

TEST_F (MissingStorageFolderTest, NothingIsMadeOrWrittenThereUntilTheMusicianCreatesIt)
{
    auto& w = buildWithChosenFolder();
    EXPECT_EQ (onTheDrive(), juce::StringArray());
    const auto said = A6Librarian::describeMissingStorageFolder (chosen());
    // The expected text comes from the same function the window uses, so its content is checked
    // here once: it has to name the folder and hint at the cause.
    EXPECT_TRUE (said.contains (chosen().getFullPathName()) && said.contains ("a drive not mounted?"));
    EXPECT_TRUE (log (w).contains (said)) << log (w);
    auto* alert = Access::alertOverlay (w).getOpenAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "Library Folder Missing");
    EXPECT_EQ (alert->getMessage(), said);
    EXPECT_EQ (Access::openAlertButtonTexts (w), "CREATE FOLDER|SET STORAGE|OK");
    EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "Astrology Sweep");
    EXPECT_FALSE (dataFolder().getChildFile ("Environments/Default.a6x").exists())
        << "the library is not moved to the default folder either";

    makeLibrarianChanges (w, "While missing");
    EXPECT_EQ (onTheDrive(), juce::StringArray());

    // The drive is mounted while the window runs: its library is the musician's.
    ASSERT_TRUE (chosen().getChildFile ("Environments").createDirectory());
    // Not valid JSON, on purpose. The file has to be left alone because it is there, not because
    // it can be read.
    ASSERT_TRUE (chosen().getChildFile ("Environments/Default.a6x").replaceWithText ("the musician's library"));
    ASSERT_TRUE (chosen().getChildFile ("Environments/Default.a6x.bak").replaceWithText ("the musician's backup"));
    // Taken after the files were put in place, so it describes the drive as the musician left it.
    const auto mounted = onTheDrive();
    makeLibrarianChanges (w, "While mounted");
    EXPECT_EQ (onTheDrive(), mounted);

    // Gone again; the musician asks for the folder to be made.
    ASSERT_TRUE (chosen().deleteRecursively());
    // The alert has been open since the start. Its results count down from the left: CREATE FOLDER
    // gives 2 and SET STORAGE gives 1.
    ASSERT_TRUE (Access::answerOpenAlert (w, 2));
    const auto environment = chosen().getChildFile ("Environments/Default.a6x");
    // "While mounted" was the last change made while nothing could be written. It stayed in
    // memory, and creating the folder saves it.
    EXPECT_EQ (readJson (environment)["banks"][0]["slots"][0]["name"].toString(), "While mounted");
    for (const auto* folder : { "Programs", "Mixes", "Banks", "Layouts" })
        EXPECT_TRUE (chosen().getChildFile (folder).isDirectory()) << folder;
    EXPECT_TRUE (log (w).contains ("The library folder " + chosen().getFullPathName()
                                   + " was created; the library shown is saved there from now on."));
    // Shows that the folder is no longer withheld: an ordinary change now reaches the disk again.
    makeLibrarianChanges (w, "After");
    EXPECT_EQ (readJson (environment)["banks"][0]["slots"][0]["name"].toString(), "After");
}

// SET STORAGE chose the mount point itself, an empty folder while its drive
// is not mounted: it holds no library, so it is withheld as a missing one.
// The drive mounted later keeps its library byte for byte through librarian
// changes; an empty folder chosen with CREATE FOLDER gets this library.
TEST_F (MissingStorageFolderTest, AnEmptyMountPointIsWithheldUntilTheMusicianChoosesIt)
{
    // Here the setting names the mount point itself, which exists. A check for a missing folder
    // alone would let it through, and the generated library would be written into it.
    auto& w = buildWithChosenFolder (mountPoint());
    EXPECT_EQ (onTheDrive(), juce::StringArray());
    const auto said = A6Librarian::describeMissingStorageFolder (mountPoint());
    EXPECT_TRUE (said.contains ("holds no library")) << said;
    EXPECT_TRUE (log (w).contains (said)) << log (w);
    auto* alert = Access::alertOverlay (w).getOpenAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "Library Folder Missing");
    EXPECT_EQ (Access::openAlertButtonTexts (w), "CREATE FOLDER|SET STORAGE|OK");
    makeLibrarianChanges (w, "While empty");
    EXPECT_EQ (onTheDrive(), juce::StringArray());

    // The drive is mounted: two librarian changes leave its library as it is.
    const auto environments = mountPoint().getChildFile ("Environments");
    ASSERT_TRUE (environments.createDirectory());
    ASSERT_TRUE (environments.getChildFile ("Default.a6x").replaceWithText ("the musician's library"));
    ASSERT_TRUE (environments.getChildFile ("Default.a6x.bak").replaceWithText ("the musician's backup"));
    const auto mounted = onTheDrive();
    makeLibrarianChanges (w, "First");
    makeLibrarianChanges (w, "Second");
    EXPECT_EQ (onTheDrive(), mounted);

    // Empty again; the musician asks for the library to be made there.
    ASSERT_TRUE (environments.deleteRecursively());
    ASSERT_TRUE (Access::answerOpenAlert (w, 2));
    const auto environment = mountPoint().getChildFile ("Environments/Default.a6x");
    EXPECT_EQ (readJson (environment)["banks"][0]["slots"][0]["name"].toString(), "Second");
    EXPECT_TRUE (log (w).contains ("The library folder " + mountPoint().getFullPathName()
                                   + " held no library; the library shown is saved there from now on."))
        << log (w);
}

// The drive appeared before the musician chose the folder again: its library
// is read as a start reads it, and nothing of it is replaced.
TEST_F (MissingStorageFolderTest, AFolderThatAppearedIsReadWhenChosenAgainAndNothingOfItReplaced)
{
    auto& w = buildWithChosenFolder();
    // Unlike the plain text used in the tests above, this is a real environment document, because
    // here the library on the drive is to be read.
    A6Library theirs;
    theirs.currentProgramNames[0][0] = "On the drive";
    ASSERT_TRUE (chosen().getChildFile ("Environments").createDirectory());
    ASSERT_TRUE (chosen().getChildFile ("Environments/Default.a6x").replaceWithText (
        juce::JSON::toString (A6Librarian::createCurrentExchangeDocument (theirs, {}), true)));
    const auto mounted = onTheDrive();
    // The change stays in memory and is given up when the drive's library is read, which is why
    // the first slot must later show "On the drive" and not "Generated".
    makeLibrarianChanges (w, "Generated");
    EXPECT_EQ (onTheDrive(), mounted);

    ASSERT_TRUE (Access::answerOpenAlert (w, 1));
    ASSERT_FALSE (dialogs.empty());
    EXPECT_EQ (dialogs.back().title, "Choose Orvane storage folder");
    dialogs.back().answer (chosen());
    EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "On the drive");
    // The tree is completed around what the drive holds, which stays as it was.
    const auto now = onTheDrive();
    for (const auto& line : mounted)
        EXPECT_TRUE (now.contains (line)) << line;
    EXPECT_TRUE (log (w).contains ("is there now; its library is read, and nothing of it is replaced."));
}

// A library folder named in another encoding, with a byte JUCE's text steps
// over otherwise than the filesystem does (a Latin-1 letter before ASCII, a
// byte that starts nothing), named by the settings as their writer writes it:
// the start reads nothing of its library and writes nothing there, and the log
// and an alert say why. Its library was shown and every save of it failed
// ("its folder could not be made"), the edits lost at quit.
TEST_F (MissingStorageFolderTest, AFolderWhoseNameIsNotCarriedAsItIsIsNeitherReadNorWritten)
{
    // Every file and folder below `root` with each file's bytes, walked by
    // bytes: juce::File cannot walk these names.
    const auto below = [] (const std::string& root)
    {
        std::vector<std::string> lines;
        // A lambda cannot call itself by name, so the recursion goes through a function object
        // captured by reference.
        const std::function<void (const std::string&)> walk = [&] (const std::string& folder)
        {
            auto* listing = ::opendir (folder.c_str());
            if (listing == nullptr)
                return;
            while (const auto* entry = ::readdir (listing))
            {
                const std::string name (entry->d_name);
                if (name == "." || name == "..")
                    continue;
                const auto path = folder + "/" + name;
                // Does not follow links, so a link is never walked as if it were a folder. The
                // structure starts as zeros, so a failed call leaves an entry that is treated as a
                // file and still gets a line.
                struct stat status {};
                ::lstat (path.c_str(), &status);
                if (S_ISDIR (status.st_mode))
                {
                    lines.push_back (path + "/");
                    walk (path);
                    continue;
                }
                std::string bytes;
                if (const auto fd = ::open (path.c_str(), O_RDONLY); fd >= 0)
                {
                    char buffer[4096];
                    // Reads in pieces until the end of the file or an error, and keeps zero bytes,
                    // since the length is passed along with the buffer.
                    for (ssize_t got; (got = ::read (fd, buffer, sizeof (buffer))) > 0;)
                        bytes.append (buffer, (size_t) got);
                    ::close (fd);
                }
                lines.push_back (path + " " + bytes);
            }
            ::closedir (listing);
        };
        walk (root);
        std::sort (lines.begin(), lines.end());
        return lines;
    };
    // Makes a text from the bytes exactly as they are, between a start and an end pointer, with no
    // conversion that would repair the invalid ones.
    const auto raw = [] (const std::string& bytes)
    { return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size())); };

    A6Library theirs;
    theirs.currentProgramNames[0][0] = "On the drive";
    const auto document = juce::JSON::toString (A6Librarian::createCurrentExchangeDocument (theirs, {}), true);
    // In the first name 0xe8 announces a sequence of three bytes, but a plain letter follows. In
    // the second, 0xff can never occur in UTF-8. Each name gets a drive and a window of its own.
    for (const std::string name : { "Biblioth\xe8que", "A6 \xff Library" })
    {
        // Shown in hexadecimal, because the name itself cannot be printed as text.
        SCOPED_TRACE (juce::String::toHexString (name.data(), (int) name.size()));
        const auto folder = std::string (mountPoint().getFullPathName().toRawUTF8()) + "/" + name;
        ASSERT_TRUE (mountPoint().createDirectory());
        ASSERT_EQ (::mkdir (folder.c_str(), 0755), 0);
        ASSERT_EQ (::mkdir ((folder + "/Environments").c_str(), 0755), 0);
        const auto environment = folder + "/Environments/Default.a6x";
        const auto fd = ::open (environment.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE (fd, 0);
        ASSERT_EQ (::write (fd, document.toRawUTF8(), document.getNumBytesAsUTF8()),
                   (ssize_t) document.getNumBytesAsUTF8());
        ::close (fd);
        // What an interrupted save left there an hour ago is not swept either.
        const auto leftOver = folder + "/Environments/.Default.a6x.orvane-tmp-66df2bc1deadbeef";
        const auto cut = ::open (leftOver.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE (cut, 0);
        ::close (cut);
        // Access and modification time are both set back by 3600 seconds, so the file's age alone
        // would not spare it as a save still in progress.
        const struct timeval anHourAgo[2] { { ::time (nullptr) - 3600, 0 }, { ::time (nullptr) - 3600, 0 } };
        ASSERT_EQ (::utimes (leftOver.c_str(), anHourAgo), 0);
        // Taken last, with the left-over file included, and before the settings point the window
        // at this folder.
        const auto onTheDriveBefore = below (folder);

        juce::StringPairArray settings (false);
        settings.set ("libraryRootDirectory", raw (folder));
        ASSERT_TRUE (SettingsFileText::write (SettingsFileText::location(), settings));
        auto& w = buildWithDialogs();
        EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "Astrology Sweep") << "its library is not read";
        const auto said = A6Librarian::describeStorageFolderNotCarried (juce::File (raw (folder)));
        // What the message shows instead of the raw name: the one invalid byte becomes the
        // replacement character, which is the three bytes ef bf bd in UTF-8. The first letter
        // tells which of the two names this round uses.
        const auto shown = raw (std::string (mountPoint().getFullPathName().toRawUTF8()) + "/"
                                + (name[0] == 'B' ? "Biblioth\xef\xbf\xbdque" : "A6 \xef\xbf\xbd Library"));
        EXPECT_TRUE (said.contains ("The library folder " + shown + " named in the settings")) << said;
        EXPECT_TRUE (log (w).contains (said)) << log (w);
        auto* alert = Access::alertOverlay (w).getOpenAlert();
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getTitle(), "Library Folder Not Usable");
        EXPECT_EQ (alert->getMessage(), said);
        // There is no CREATE FOLDER here, unlike for a missing folder, because the folder exists
        // and creating it would not make its name usable.
        EXPECT_EQ (Access::openAlertButtonTexts (w), "SET STORAGE|OK");

        makeLibrarianChanges (w, "Changed");
        EXPECT_TRUE (log (w).contains ("whose name is not UTF-8 and cannot be saved under as it is")) << log (w);
        // Chosen again (as a settings file from elsewhere names it), it is
        // still not taken.
        Access::applyLibrarianStorageLocation (w, juce::File (raw (folder)));
        EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "Changed");
        // The window is closed before the folder is compared, so that a last save made on closing
        // would be noticed as well.
        window.reset();
        EXPECT_EQ (below (folder), onTheDriveBefore);
        EXPECT_FALSE (dataFolder().getChildFile ("Environments/Default.a6x").exists())
            << "the library is not moved to the default folder either";
        // Clears the drive for the second name; the loop makes the mount point again at its start.
        ASSERT_TRUE (mountPoint().deleteRecursively());
    }
}

TEST_F (LibrarianWindowTest, AStorageSettingThatIsNoAbsolutePathIsNotUsed)
{
    auto& w = buildWithDialogs();
    // The setting is changed after the window was built, and the next call already follows it, so
    // the folder is worked out on demand and not fixed at the start.
    Access::settingsStore (w)->setValue ("libraryRootDirectory", "relative/folder");
    EXPECT_EQ (Access::getOrvaneDataDirectory (w), dataFolder());

    // Called twice because the complaint should appear once. The first and the last place where
    // the line is found are then the same.
    Access::ensureOrvaneLibraryDirectories (w);
    Access::ensureOrvaneLibraryDirectories (w);
    const juce::String line ("The storage folder setting is not an absolute path; using "
                             + dataFolder().getFullPathName() + ".\n");
    EXPECT_TRUE (log (w).contains (line));
    EXPECT_EQ (log (w).indexOf (line), log (w).lastIndexOf (line));

    // Spaces around an absolute path are trimmed, so this value is accepted where the relative one
    // was not.
    Access::settingsStore (w)->setValue ("libraryRootDirectory", "  " + folders.root.getFullPathName() + "  ");
    EXPECT_EQ (Access::getOrvaneDataDirectory (w), folders.root);
}
