/*
 * Runs layout mode, saving, loading, reverting and the storage folder switch against one real
 * window whose files live in temporary folders. The harness builds the window once for the suite,
 * notes what the first start wrote, and records file dialogs so that a test can answer them
 * itself. SetUp brings the shared window back to a known state before each case. It does not undo
 * changes to the layout store, the layout path or the files, so a case that alters those puts them
 * back itself. Results are read from the alert, the log pane, the store and the file on disk.
 */
#include "FakeA6MidiDevices.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "SimulatedTimeSource.h"
#include "TemporaryXdgFolders.h"
#include "WindowManagerAtoms.h"
#include "BinaryData.h"
#include "main/MainComponent.h"

#include <gtest/gtest.h>

// Layout mode, the layout files and the layout tool's commands on one window
// on a desktop, as a musician in diagnostic mode works them.

namespace
{
using Access = MainComponentTestAccess;
using LayoutFileCallback = std::function<void (const juce::File&)>;

// A file dialog the window asked for, recorded instead of shown. The test plays the user by
// calling answer with the chosen file.
struct LayoutDialogRequest
{
    bool save = false;
    juce::String title;
    juce::File initial;
    juce::String patterns;
    LayoutFileCallback answer;
};

// Owns the window and everything it is built on. It is not to be copied or moved, because the
// dialog override keeps a pointer to it.
struct LayoutWindowHarness
{
    LayoutWindowHarness()
    {
        ensureWindowManagerAtoms();
        // What a fresh start left, before any test saved over it.
        const auto file = folders.orvaneDataFolder().getChildFile ("Layouts/Default.layout.json");
        window = std::make_unique<MainComponent> (true, MainComponent::HostMidiSend {}, false, nullptr,
                                                  A6MidiLinkServices { &midiDevices, &clock });
        startDefaultFile = file;
        file.loadFileAsData (startDefaultBytes);
        // Taken as copies, since later cases save, load and revert through the same store.
        startPageHeights = Access::layoutStore (*window).pageHeights.size();
        startGroups = Access::layoutStore (*window).groups;
        window->addToDesktop (0);
        window->setVisible (true);
        pumpMessagesFor (300);
        Access::librarianFileDialogOverride (*window) = [this] (int flags, const juce::String& title,
                                                                const juce::File& initial, const juce::String& patterns,
                                                                LayoutFileCallback answer)
        {
            // The flags are a bit mask, so only the save bit is tested; whatever else the window
            // sets in them does not matter here.
            const auto save = (flags & juce::FileBrowserComponent::saveMode) != 0;
            dialogs.push_back ({ save, title, initial, patterns, std::move (answer) });
        };
    }

    // The window leaves the desktop before any member is destroyed, while the clock and the MIDI
    // devices it was given still exist.
    ~LayoutWindowHarness()
    {
        if (window != nullptr && window->isOnDesktop())
            window->removeFromDesktop();
    }

    // Members are built from top to bottom and destroyed in reverse. The folders come first so
    // that they are in place when the window looks for its files, and the clock precedes the
    // devices that are built on it.
    TemporaryXdgFolders folders;
    SimulatedTimeSource clock;
    FakeA6MidiDevices midiDevices { clock };
    std::vector<LayoutDialogRequest> dialogs;
    juce::File startDefaultFile;
    juce::MemoryBlock startDefaultBytes;
    size_t startPageHeights = 0;
    std::vector<LayoutOverrideModel::Group> startGroups;
    // Last, so that it is destroyed first: it holds pointers to the clock and the devices above.
    std::unique_ptr<MainComponent> window;
};

// All cases work on one window, built before the first and destroyed after the last. They may run
// in any order only as long as each puts back what SetUp does not reset.
class LayoutModeWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { shared = std::make_unique<LayoutWindowHarness>(); }
    static void TearDownTestSuite() { shared.reset(); }

    // Each case starts out of layout mode on PERFORMANCE, with MONITOR below,
    // diagnostic mode on, an empty log and no alert.
    void SetUp() override
    {
        auto& w = window();
        // Answering one alert can leave another open, so this goes on until none is left.
        while (Access::alertOverlay (w).getOpenAlert() != nullptr)
            Access::answerOpenAlert (w, 0);
        setDiagnostic (true);
        // The button's handler toggles, so it is called only when layout mode is on; an
        // unconditional call would enter it.
        if (Access::layoutEditOverlay (w).layoutModeActive)
            Access::handleLayoutModeButtonClicked (w);
        Access::selectPageTab (w, 0);
        // The tools are chosen after layout mode is left, because leaving it sets both tool boxes
        // itself.
        Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 1);
        Access::rebuildSidebarToolBoxItems (w, Access::sidebarBottomToolBox (w), 2);
        Access::showMonitorTool (w);
        w.resized();
        // Otherwise a pair of tools remembered in an earlier case could come back when this one
        // leaves layout mode.
        Access::layoutModeReturnToolsValid (w) = false;
        // The save test leaves its hook installed; without this line every later verified save
        // would have its file overwritten.
        Access::layoutSaveBeforeVerify (w) = nullptr;
        shared->dialogs.clear();
        // Cleared last, since the steps above can write to the log themselves, for example when
        // layout mode is switched off.
        Access::logPane (w).clear();
    }

    static MainComponent& window() { return *shared->window; }
    static juce::String log() { return Access::logPane (window()).getText(); }
    static juce::File layouts() { return shared->folders.orvaneDataFolder().getChildFile ("Layouts"); }

    // The button is set without a notification and the handler is called directly, so the change
    // is complete when this returns, with no message loop needed.
    static void setDiagnostic (bool on)
    {
        auto& w = window();
        Access::diagnosticModeSetting (w).button.setToggleState (on, juce::dontSendNotification);
        Access::handleDiagnosticModeChanged (w);
    }

    // The selected tool ids, top box first. In these tests 8 is the layout tool, 10 PARAMETER
    // PROPERTIES and 11 DIGITAL FX CONFIG; 1 and 2 are the defaults.
    static std::pair<int, int> tools()
    {
        return { Access::sidebarTopToolBox (window()).getSelectedId(),
                 Access::sidebarBottomToolBox (window()).getSelectedId() };
    }

    // The open alert's title and message, then the alert answered.
    static std::pair<juce::String, juce::String> takeAlert()
    {
        auto& w = window();
        auto* alert = Access::alertOverlay (w).getOpenAlert();
        // With no alert open the result is two empty strings, so a caller's comparison fails
        // instead of the test crashing.
        if (alert == nullptr)
            return {};
        // Title and message are copied before the answer, as the alert may be gone once it is
        // answered.
        std::pair<juce::String, juce::String> shown { alert->getTitle(), alert->getMessage() };
        Access::answerOpenAlert (w, 0);
        return shown;
    }

    // Returns whether the window took the key, which is not the same as whether it did anything.
    // JUCE's command modifier is Ctrl everywhere but on Apple systems.
    static bool pressCtrlL()
    {
        return window().keyPressed (juce::KeyPress ('l', juce::ModifierKeys::commandModifier, 0));
    }

    static inline std::unique_ptr<LayoutWindowHarness> shared;
};
} // namespace

// Compares only what the harness noted at construction, so it holds even when cases that save or
// load have run before it.
TEST_F (LayoutModeWindow, AFreshStartWritesAndLoadsTheEmbeddedDefault)
{
    EXPECT_EQ (shared->startDefaultBytes,
               juce::MemoryBlock (BinaryData::Default_layout_json, (size_t) BinaryData::Default_layout_jsonSize));
    EXPECT_EQ (shared->startPageHeights, 1u);
    ASSERT_EQ (shared->startGroups.size(), 1u);
    EXPECT_EQ (shared->startGroups[0].id, "association.effects.digital.grid");
    EXPECT_EQ (shared->startGroups[0].members.size(), 115u);
    EXPECT_FALSE (shared->startGroups[0].locked);
}

TEST_F (LayoutModeWindow, CtrlLAndTheLayoutButton)
{
    auto& w = window();
    auto& button = Access::layoutModeButton (w);

    // Without diagnostic mode the shortcut is taken and does nothing.
    setDiagnostic (false);
    EXPECT_FALSE (button.isVisible());
    EXPECT_EQ (button.getAlpha(), 0.0f);
    // True although nothing happens: the key counts as used even with diagnostic mode off.
    EXPECT_TRUE (pressCtrlL());
    EXPECT_FALSE (Access::layoutEditOverlay (w).layoutModeActive);
    EXPECT_FALSE (log().contains ("Layout mode"));

    setDiagnostic (true);
    EXPECT_TRUE (button.isVisible());
    EXPECT_EQ (button.getAlpha(), 1.0f);
    EXPECT_EQ (button.getButtonText(), "LAYOUT");
    EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff090a0b));

    EXPECT_TRUE (pressCtrlL());
    // Entering replaces only the top tool, 1 by 8; the bottom one stays 2.
    EXPECT_EQ (tools(), std::make_pair (8, 2));
    EXPECT_TRUE (Access::layoutEditOverlay (w).layoutModeActive);
    EXPECT_TRUE (Access::layoutEditOverlay (w).isVisible());
    EXPECT_TRUE (Access::layoutEditPanel (w).isVisible());
    EXPECT_EQ (button.getButtonText(), "EXIT LAYOUT");
    EXPECT_TRUE (button.getToggleState());
    EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff202326));
    EXPECT_TRUE (log().contains ("Layout mode enabled.\n"));

    EXPECT_TRUE (pressCtrlL());
    EXPECT_EQ (tools(), std::make_pair (1, 2));
    EXPECT_FALSE (Access::layoutEditOverlay (w).isVisible());
    EXPECT_TRUE (log().contains ("Layout mode disabled.\n"));
}

TEST_F (LayoutModeWindow, LeavingGivesBackTheRememberedToolsOrTheDefaults)
{
    auto& w = window();
    // Entered from a pane: nothing remembered, a stale pair is not reused.
    Access::layoutModeReturnTopTool (w) = 5;
    Access::layoutModeReturnBottomTool (w) = 4;
    Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 8);
    w.resized();
    // This click leaves layout mode, which choosing tool 8 had entered. SetUp marked the
    // remembered pair as invalid, so 5 and 4 are ignored and the defaults 1 and 2 appear.
    Access::handleLayoutModeButtonClicked (w);
    EXPECT_EQ (tools(), std::make_pair (1, 2));

    // DIGITAL FX CONFIG comes back on the effects page only.
    Access::selectPageTab (w, 5);
    Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 11);
    w.resized();
    // Entering by the button remembers the pair 11 and 2, and the next click brings it back. The
    // second round changes to page 3 in between, so 11 no longer fits and the top box falls back
    // to 1.
    Access::handleLayoutModeButtonClicked (w);
    EXPECT_EQ (tools(), std::make_pair (8, 2));
    Access::handleLayoutModeButtonClicked (w);
    EXPECT_EQ (tools(), std::make_pair (11, 2));
    Access::handleLayoutModeButtonClicked (w);
    Access::selectPageTab (w, 3);
    Access::handleLayoutModeButtonClicked (w);
    EXPECT_EQ (tools(), std::make_pair (1, 2));
}

TEST_F (LayoutModeWindow, PanelsBelowTheOverlayKeepTheirClicksAndOpenPopupsNarrowIt)
{
    auto& w = window();
    auto& overlay = Access::layoutEditOverlay (w);
    // PARAMETER PROPERTIES alone: its rectangle grown by 8.
    Access::rebuildSidebarToolBoxItems (w, Access::sidebarBottomToolBox (w), 10);
    w.resized();
    Access::updateLayoutEditModeState (w);
    // Read after resized, which lays the panel out; the overlay's area is compared with these
    // bounds grown by 8 on every side.
    const auto properties = Access::parameterPropertiesPanel (w).getBounds();
    ASSERT_EQ (overlay.passThroughAreas.size(), 1u);
    EXPECT_EQ (overlay.passThroughAreas[0], properties.expanded (8));
    EXPECT_FALSE (Access::layoutEditPanel (w).isVisible());

    // A top-bar menu open in layout mode narrows the overlay to it; none open, nothing.
    Access::handleLayoutModeButtonClicked (w);
    EXPECT_TRUE (overlay.popupAreas.empty());
    Access::handleTopBarMenuButtonClicked (w, 2);
    // The overlay's areas are worked out anew by this call, so it follows both the opening and the
    // closing of the menu.
    Access::updateLayoutEditModeState (w);
    ASSERT_EQ (overlay.popupAreas.size(), 1u);
    EXPECT_TRUE (overlay.popupAreas[0].contains (Access::topBarExpansionPanel (w).getBounds()));
    Access::closeTopBarMenu (w);
    Access::updateLayoutEditModeState (w);
    EXPECT_TRUE (overlay.popupAreas.empty());
}

TEST_F (LayoutModeWindow, SaveWithLayoutModeOffWritesTheStoreAsItIs)
{
    auto& w = window();
    // With layout mode off the alert carries just the given message, without the count of verified
    // items or the backup's name that a save in layout mode adds.
    EXPECT_TRUE (Access::saveLayoutOverrides (w, "Layout saved."));
    EXPECT_EQ (log(), "Layout saved.\n");
    EXPECT_EQ (takeAlert(), std::make_pair (juce::String ("Layout Saved"), juce::String ("Layout saved.")));
}

TEST_F (LayoutModeWindow, SaveInLayoutModeWritesAndVerifiesEveryShownControl)
{
    auto& w = window();
    Access::handleLayoutModeButtonClicked (w);
    auto& store = Access::layoutStore (w);
    // An override for a popup item that is not on screen. It is not among the visible items and is
    // reported on its own, as the "1 edited popup items" at the end.
    store.boundsOverrides["popup.programSelection.button.1"] = LayoutRect { 10, 20, 30, 40 };
    const auto file = juce::File (Access::layoutFilePath (w));
    // Counted beforehand because other cases leave backups too; only the one extra file belongs to
    // this save.
    const auto backupsBefore = layouts().getChildFile ("Backups").findChildFiles (juce::File::findFiles, false).size();

    ASSERT_TRUE (Access::saveLayoutOverrides (w, "Layout saved."));
    const auto [title, report] = takeAlert();
    EXPECT_EQ (title, "Layout Saved");
    EXPECT_TRUE (report.startsWith ("Layout saved. Verified ")) << report;
    EXPECT_TRUE (report.contains (" visible layout items in " + file.getFullPathName() + ". Backup: ")) << report;
    EXPECT_TRUE (report.endsWith (" Included 1 edited popup items.")) << report;
    EXPECT_EQ (layouts().getChildFile ("Backups").findChildFiles (juce::File::findFiles, false).size(),
               backupsBefore + 1);

    // Every shown control of the page is in the file with its bounds.
    const auto text = file.loadFileAsString();
    // The count guards the loop: if no target passed the conditions, not one check inside would
    // run and the test would prove nothing.
    int checked = 0;
    for (const auto& target : store.targets)
        if (target.component != nullptr && target.component->isShowing()
            && Access::pageContent (w).isParentOf (target.component))
        {
            // The quotes belong to the search text. Without them an id ending in "button.1" would
            // also be found inside one ending in "button.10".
            EXPECT_TRUE (text.contains ("\"" + target.id + "\"")) << target.id;
            ++checked;
        }
    EXPECT_GT (checked, 50);

    // Another program drops an item between the write and the read-back.
    const auto written = file.loadFileAsString();
    // Runs after the file is written and before it is read back. The replacement is valid JSON
    // with an empty target list, so the check fails on a missing target and not on a parse error.
    Access::layoutSaveBeforeVerify (w) = [] (const juce::File& f)
    { f.replaceWithText (R"({"format":"A6LayoutOverrides","version":8,"targets":[]})"); };
    EXPECT_FALSE (Access::saveLayoutOverrides (w, "Layout saved."));
    const auto [failTitle, failure] = takeAlert();
    EXPECT_EQ (failTitle, "Layout Save Failed");
    EXPECT_TRUE (failure.startsWith ("Missing saved layout target: ")) << failure;
    EXPECT_TRUE (failure.contains (" The previous layout was restored from " + layouts().getFullPathName()))
        << failure;
    EXPECT_TRUE (log().contains ("LAYOUT SAVE FAILED: Missing saved layout target: "));
    // The failed save has to put back the exact text that was there before it, not merely a
    // readable layout.
    EXPECT_EQ (file.loadFileAsString(), written);
    // The store is shared with the later cases, which would otherwise save this popup override
    // again.
    store.boundsOverrides.erase ("popup.programSelection.button.1");
}

TEST_F (LayoutModeWindow, TheOtherPanesContentSitsAtAFixedOffset)
{
    // 1280 x 1024: sidebar inner area from the frames; worked by hand from
    // the pane split (10-pixel gap, 28-pixel title, 8-pixel gap).
    auto& w = window();
    const auto sidebar = Access::getLayoutFrames (w).sidebarInner;
    // Integer division: an inner height of 810 gives halves of 400 and offsets of 410 and -410,
    // and an odd remainder pixel is dropped.
    const auto half = (sidebar.getHeight() - 10) / 2;
    EXPECT_EQ (Access::getSidebarPaneContentOffset (w, true), half + 10);
    EXPECT_EQ (Access::getSidebarPaneContentOffset (w, false), -(half + 10));
}

TEST_F (LayoutModeWindow, SaveAsProposesAStampedNameAndAFailureKeepsTheFile)
{
    auto& w = window();
    // A copy, although the accessor gives access to the window's own path; the path changes below
    // and this value is needed to put it back.
    const auto previous = Access::layoutFilePath (w);
    Access::layoutEditPanel (w).onSaveAs();
    ASSERT_EQ (shared->dialogs.size(), 1u);
    // Good only until the next dialog is recorded, since push_back may move the elements. That is
    // why the second dialog is reached through back().
    const auto& dialog = shared->dialogs[0];
    EXPECT_TRUE (dialog.save);
    EXPECT_EQ (dialog.title, "Save Layout As");
    EXPECT_EQ (dialog.patterns, "*.layout.json");
    EXPECT_EQ (dialog.initial.getParentDirectory(), layouts());
    const auto name = dialog.initial.getFileName();
    EXPECT_TRUE (name.endsWith (".layout.json")) << name;
    // The part before the first space must be the current file's name up to its first dot:
    // "Default.layout.json" proposes "Default", a space, then the stamp.
    EXPECT_EQ (name.upToFirstOccurrenceOf (" ", false, false),
               juce::File (previous).getFileName().upToFirstOccurrenceOf (".", false, false));
    // Between the space and the first dot stand eight characters, a hyphen and six more, in the
    // form 20260101-000000. Each question mark matches any one character, so the length is checked
    // but not that they are digits.
    EXPECT_TRUE (name.fromFirstOccurrenceOf (" ", false, false)
                     .upToFirstOccurrenceOf (".", false, false)
                     .matchesWildcard (
                         juce::String::repeatedString ("?", 8) + "-" + juce::String::repeatedString ("?", 6), false))
        << name;

    // A folder taken by a plain file: the save fails and the path goes back.
    const auto blocker = shared->folders.orvaneDataFolder().getChildFile ("NotAFolder");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    // "Studio" would have to be created inside a plain file, which no file system allows, so the
    // failure does not depend on access rights.
    dialog.answer (blocker.getChildFile ("Studio"));
    EXPECT_EQ (Access::layoutFilePath (w), previous);
    EXPECT_EQ (takeAlert().first, "Layout Save Failed");

    Access::layoutEditPanel (w).onSaveAs();
    // The chosen ".json" ending is replaced by ".layout.json", not added to.
    shared->dialogs.back().answer (layouts().getChildFile ("Studio.json"));
    EXPECT_EQ (Access::layoutFilePath (w), layouts().getChildFile ("Studio.layout.json").getFullPathName());
    EXPECT_EQ (takeAlert().second, "Layout saved as Studio.layout.json.");
    // The window and the store each hold the file, so both go back; otherwise later cases would
    // work on Studio.layout.json.
    Access::layoutFilePath (w) = previous;
    Access::layoutStore (w).layoutFile = juce::File (previous);
}

TEST_F (LayoutModeWindow, SaveFxLayout)
{
    auto& w = window();
    const auto file = juce::File (Access::layoutFilePath (w));
    // Brings the file in line with the store first, so that a change seen later comes from the FX
    // save alone.
    ASSERT_TRUE (Access::saveLayoutOverrides (w, juce::String()));
    const auto before = file.loadFileAsString();

    Access::selectPageTab (w, 3);
    // Page 3 is not the Effects page, so the save is refused with an explanation and the file
    // keeps its text.
    Access::saveFxLayoutButton (w).onClick();
    EXPECT_EQ (takeAlert().second, "Open the Effects page before saving a Digital FX layout.");
    EXPECT_EQ (file.loadFileAsString(), before);

    // The button sits in DIGITAL FX CONFIG, beside the EFFECTS page.
    Access::selectPageTab (w, 5);
    Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 11);
    w.resized();
    const auto backups = layouts().getChildFile ("Backups");
    const auto backupCount = backups.findChildFiles (juce::File::findFiles, false).size();
    Access::saveFxLayoutButton (w).onClick();
    const auto [title, report] = takeAlert();
    EXPECT_EQ (title, "Digital FX Layout Saved");
    EXPECT_TRUE (report.startsWith ("Digital FX layout saved for ")) << report;
    EXPECT_TRUE (report.endsWith (" visible Digital FX items.")) << report;
    // A save that found no item to verify would still report success, so a count of zero is ruled
    // out separately.
    EXPECT_FALSE (report.contains ("Verified 0 ")) << report;
    EXPECT_EQ (backups.findChildFiles (juce::File::findFiles, false).size(), backupCount + 1);
    EXPECT_NE (file.loadFileAsString(), before);

    // "Backups" taken by a plain file: nothing written, the failure shown.
    const auto saved = file.loadFileAsString();
    const auto movedBackups = layouts().getChildFile ("BackupsKept");
    // The real folder is moved aside, not deleted, because other cases count the backups in it.
    ASSERT_TRUE (backups.moveFileTo (movedBackups));
    ASSERT_TRUE (backups.replaceWithText ("a file"));
    Access::saveFxLayoutButton (w).onClick();
    EXPECT_EQ (takeAlert().second, "Could not create a backup (the folder " + backups.getFullPathName()
                                       + " could not be made), so the Digital FX layout was not written.");
    EXPECT_EQ (file.loadFileAsString(), saved);
    // The plain file has to go first, as it occupies the name the folder is moved back to.
    ASSERT_TRUE (backups.deleteFile());
    ASSERT_TRUE (movedBackups.moveFileTo (backups));
}

TEST_F (LayoutModeWindow, RevertLoadAndTheCommandsReportInTheLog)
{
    auto& w = window();
    auto& store = Access::layoutStore (w);
    auto& panel = Access::layoutEditPanel (w);
    // The first undo may still take back an edit left by an earlier case; the message is looked
    // for after both.
    panel.onUndo();
    panel.onUndo();
    EXPECT_TRUE (log().contains ("No layout edit is available to undo.\n"));

    // A rejected file keeps the layout in memory.
    const auto file = juce::File (Access::layoutFilePath (w));
    const auto kept = file.loadFileAsString();
    // A change made only in memory. It must outlive the failed revert, vanish with the good one,
    // and return with the undo, which shows that a revert can itself be undone.
    store.pageHeights["page4"] = 900;
    ASSERT_TRUE (file.replaceWithText ("{ broken"));
    Access::revertLayoutOverrides (w);
    EXPECT_TRUE (log().contains ("The saved layout file could not be read, so the layout was not reverted: "
                                 + file.getFullPathName() + "\n"));
    EXPECT_EQ (store.pageHeights.at ("page4"), 900);
    ASSERT_TRUE (file.replaceWithText (kept));
    Access::revertLayoutOverrides (w);
    EXPECT_TRUE (log().contains ("Layout reverted to last saved layout.\n"));
    EXPECT_EQ (store.pageHeights.count ("page4"), 0u);
    panel.onUndo();
    EXPECT_EQ (store.pageHeights.at ("page4"), 900);
    // Not part of the saved file, so it is removed before the load below.
    store.pageHeights.erase ("page4");

    // LOAD of a backup leaves the current file alone.
    const auto backup = layouts().getChildFile ("Backups/Mine.backup-20260101-000000.layout.json");
    // One target and two empty lists, which gives the counts 1, 0 and 0 in the report.
    ASSERT_TRUE (backup.replaceWithText (
        R"({"format":"A6LayoutOverrides","version":6,"targets":[{"id":"bottom.programUp","x":1180,"y":936,"width":52,"height":20}],"styles":[],"pageHeights":[]})"));
    panel.onLoad();
    ASSERT_EQ (shared->dialogs.size(), 1u);
    EXPECT_EQ (shared->dialogs[0].title, "Load Layout");
    shared->dialogs[0].answer (backup);
    const auto [title, report] = takeAlert();
    EXPECT_EQ (title, "Layout Loaded");
    EXPECT_EQ (report, "Loaded layout file: " + backup.getFullPathName()
                           + ". Read 1 saved positions, 0 style overrides, and 0 page height overrides."
                           + " Loaded backup for testing; SAVE writes to " + file.getFullPathName() + ".");
    // A backup is loaded for its content only: the path stays on the current file, so the next
    // SAVE does not overwrite the backup.
    EXPECT_EQ (Access::layoutFilePath (w), file.getFullPathName());
    // The release correction ran after the load.
    EXPECT_EQ (store.boundsOverrides.at ("bottom.programUp"), (LayoutRect { 189, 961, 52, 20 }));

    // Drops the loaded backup from the shared store by reading the current file again.
    Access::revertLayoutOverrides (w);
}

TEST_F (LayoutModeWindow, SetStorageReopensTheLayoutsOfTheNewFolder)
{
    auto& w = window();
    const auto original = shared->folders.orvaneDataFolder();
    const auto elsewhere = original.getSiblingFile ("OrvaneElsewhere");
    ASSERT_TRUE (elsewhere.getChildFile ("Layouts").createDirectory());
    // Written before the switch, with a page height the original layout does not have, so that
    // finding 777 proves which file was read.
    ASSERT_TRUE (elsewhere.getChildFile ("Layouts/Default.layout.json")
                     .replaceWithText (R"({"format":"A6LayoutOverrides","version":6,"targets":[],"pageHeights":[{"id":"page2","height":777}]})"));
    Access::applyLibrarianStorageLocation (w, elsewhere);
    const auto newFile = juce::File (Access::layoutFilePath (w));
    EXPECT_TRUE (newFile.isAChildOf (elsewhere)) << newFile.getFullPathName();
    EXPECT_EQ (Access::layoutStore (w).pageHeights.at ("page2"), 777);

    // With the heights emptied, 777 can only come from disk, so the revert too must read from the
    // new folder.
    Access::layoutStore (w).pageHeights.clear();
    Access::revertLayoutOverrides (w);
    EXPECT_EQ (Access::layoutStore (w).pageHeights.at ("page2"), 777);

    // The window goes back to the original folder before the other one is deleted, so it is never
    // left pointing at files that are gone.
    Access::applyLibrarianStorageLocation (w, original);
    elsewhere.deleteRecursively();
}
