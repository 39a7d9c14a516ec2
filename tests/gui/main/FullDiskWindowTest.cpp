/*
 * Drives a main window through its saves and its start on the fixture's folders and compares the
 * files byte for byte or by their text. The four save tests share one pattern: write a good copy
 * with room, note the file's text, the folder listing and in places the log, save again inside the
 * scope of a ScopedFileSizeLimit, then compare after that scope has ended. The two start-up tests
 * work the other way round: they plant or cut files first, build the window on them, and read its
 * log pane before and after the simulated clock passes the port scan.
 */
#include "AssertionWatch.h"
#include "BinaryData.h"
#include "FileSizeLimit.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/util/A6Preferences.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

// The window's saves on a disk that fills up part-way through a write (see
// FileSizeLimit.h; the limit stands for the free space): each save leaves its
// stored file and its backup whole, old or new, and the log says which save
// failed and why. And what start-up finds wrong with its files is still in the
// log after the MIDI port scan that follows it.

namespace FullDiskWindowTestFile
{
using Access = MainComponentTestAccess;

// The paths are worked out from the fixture's folders at each call, so they can be used before
// build() has made a window, as the start-up tests do to plant their files.
struct FullDiskWindow : MainWindowFixture
{
    juce::File dataFolder() const { return folders.orvaneDataFolder(); }
    juce::File environmentFile() const { return dataFolder().getChildFile ("Environments/Default.a6x"); }
    juce::File settingsFile() const { return folders.orvaneConfigFolder().getChildFile ("Orvane.settings"); }
    static juce::String logOf (MainComponent& w) { return Access::logPane (w).getText(); }

    // Counts matches that do not overlap, since the search goes on behind the last match: "aa" in
    // "aaaa" is found at 0 and 2 and gives 2.
    static int occurrences (const juce::String& text, const juce::String& part)
    {
        auto count = 0;
        for (auto at = text.indexOf (part); at >= 0; at = text.indexOf (at + part.length(), part))
            ++count;
        return count;
    }

    // The hidden temporary files and everything else in a folder.
    static juce::StringArray filesIn (const juce::File& folder)
    {
        juce::StringArray names;
        // Subfolders are neither listed nor entered, which is why the layout test lists its
        // Backups folder separately. Without the ignoreHiddenFiles flag, names starting with a dot
        // are included, so a leftover temporary file shows up as a difference.
        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*"))
            names.add (file.getFileName());
        // A directory is read in no fixed order; sorting lets two listings be compared with ==.
        names.sort (false);
        return names;
    }
};
} // namespace FullDiskWindowTestFile

using namespace FullDiskWindowTestFile;

TEST_F (FullDiskWindow, ALibrarianChangeKeepsTheEnvironmentAndItsBackupWhole)
{
    auto& w = build();
    // An environment of the size the musicians' are (72 to 123 KB).
    auto& library = Access::library (w);
    // A note in every slot brings the file above the largest limit tried below.
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
        for (int slot = 0; slot < A6Library::slotCount; ++slot)
            library.currentProgramNotes[(size_t) bank][(size_t) slot] = "Played live at the spring tour, keep";
    // Saved twice so that the backup is of full size too: the second save turns the first one's
    // file into the backup.
    Access::saveCurrentExchangeEnvironmentAndWait (w);
    Access::saveCurrentExchangeEnvironmentAndWait (w);
    // 72 KB is 73728 bytes, and the largest limit below is 65536, so a save fails in all three
    // rounds. With a smaller file the last round could succeed and prove nothing.
    ASSERT_GT (environmentFile().getSize(), 72 * 1024);

    for (const rlim_t free : { 4 * 1024, 32 * 1024, 64 * 1024 })
    {
        SCOPED_TRACE (free);
        // Read anew in each round, because the save with room at the end of the previous round
        // replaced both files. In the 32 KB round this text already holds "Changed at 4096".
        const auto stored = environmentFile().loadFileAsString();
        const auto backup = SafeFile::backupFileFor (environmentFile()).loadFileAsString();
        const auto before = filesIn (environmentFile().getParentDirectory());
        const auto logBefore = logOf (w);

        // Has to exist before the failing saves, as their message is looked for in its text
        // further down.
        AssertionWatch standardError;
        // The name differs in each round, so a save that did get through would change the text
        // compared below.
        library.currentProgramNames[0][0] = "Changed at " + juce::String ((int) free);
        {
            // The limit ends with this block; the last save of the round needs it gone.
            const ScopedFileSizeLimit limit (free);
            Access::saveCurrentExchangeEnvironmentAndWait (w);
            // Reported once until a save succeeds again.
            Access::saveCurrentExchangeEnvironmentAndWait (w);
        }

        EXPECT_EQ (environmentFile().loadFileAsString(), stored);
        EXPECT_EQ (SafeFile::backupFileFor (environmentFile()).loadFileAsString(), backup);
        // An equal listing also means that the failed saves left no temporary file behind.
        EXPECT_EQ (filesIn (environmentFile().getParentDirectory()), before);
        // The backup takes no room: it is the replaced file itself.
        const auto line =
            "Could not save the environment file: " + environmentFile().getFullPathName() + ": file too large\n";
        // Compared as a whole and not with contains(): two failed saves may add exactly this one
        // line and nothing else.
        EXPECT_EQ (logOf (w), logBefore + line);
        EXPECT_NE (standardError.text().find (line.toStdString()), std::string::npos);

        // With room again the change is written, the previous file its backup.
        Access::saveCurrentExchangeEnvironmentAndWait (w);
        // No new edit is made here: the name stayed in the library through the failed saves, and
        // the next save carries it to disk.
        EXPECT_TRUE (environmentFile().loadFileAsString().contains ("Changed at " + juce::String ((int) free)));
        // The backup is the last file that was stored whole. In the 32 KB round it holds "Changed
        // at 4096" while the environment file holds "Changed at 32768".
        EXPECT_EQ (SafeFile::backupFileFor (environmentFile()).loadFileAsString(), stored);
    }
}

TEST_F (FullDiskWindow, APresetThatDoesNotFitIsNotWrittenAndTheLogSaysWhy)
{
    auto& w = build();
    // Saved with room, to have a neighbour that must stay untouched and a length from which to
    // derive the limit.
    Access::saveCurrentSectionUserPreset (w, "portamento", "my glide");
    const auto folder = dataFolder().getChildFile ("User Presets/Sections/portamento");
    const auto mine = folder.getChildFile (A6UserPresetFiles::makeUserPresetFileName ("my glide"));
    ASSERT_TRUE (mine.existsAsFile());
    const auto stored = mine.loadFileAsString();
    const auto before = filesIn (folder);

    {
        // Half the length of a preset that did fit: 1000 characters would leave 500 bytes, too few
        // for another preset of about that size.
        const ScopedFileSizeLimit limit ((rlim_t) stored.length() / 2);
        Access::saveCurrentSectionUserPreset (w, "portamento", "other glide");
    }

    // Neither the new preset nor a part of it under a temporary name may appear.
    EXPECT_EQ (filesIn (folder), before);
    EXPECT_EQ (mine.loadFileAsString(), stored);
    const auto other = folder.getChildFile (A6UserPresetFiles::makeUserPresetFileName ("other glide"));
    EXPECT_TRUE (logOf (w).contains ("Could not write user preset file: " + other.getFullPathName()
                                     + ": file too large\n"))
        << logOf (w);
}

TEST_F (FullDiskWindow, ALayoutSaveThatDoesNotFitLeavesTheLayoutAndItsBackupsAsTheyWere)
{
    auto& w = build();
    // This save has room, so there is a stored layout to compare with and to take the limit from.
    ASSERT_TRUE (Access::saveLayoutOverrides (w, "Layout saved."));
    const auto file = juce::File (Access::layoutFilePath (w));
    const auto stored = file.loadFileAsString();
    // The backups lie in a folder beside the layout, which the listing of the layout's own folder
    // does not enter.
    const auto backups = file.getSiblingFile ("Backups");
    const auto layoutsBefore = filesIn (file.getParentDirectory());
    const auto backupsBefore = filesIn (backups);

    {
        const ScopedFileSizeLimit limit ((rlim_t) stored.length() / 2);
        // The caller learns of the failure from the result as well as from the log.
        EXPECT_FALSE (Access::saveLayoutOverrides (w, "Layout saved."));
    }

    EXPECT_EQ (file.loadFileAsString(), stored);
    EXPECT_EQ (filesIn (file.getParentDirectory()), layoutsBefore);
    EXPECT_EQ (filesIn (backups), backupsBefore);
    // The message names the backup and not the layout: the backup is made first, and when it fails
    // the layout is not touched.
    EXPECT_TRUE (logOf (w).contains (
        "LAYOUT SAVE FAILED: Could not create a backup (file too large), so the layout was not written.\n"))
        << logOf (w);
}

TEST_F (FullDiskWindow, ASettingsChangeThatDoesNotFitKeepsTheFileAndSaysSoOnce)
{
    auto& w = build();
    const auto stored = settingsFile().loadFileAsString();
    // Building the window must already have written this key. With an empty text the limit would
    // be 0 and the comparisons below would say little.
    ASSERT_TRUE (stored.contains ("lcdColor"));
    const auto before = filesIn (settingsFile().getParentDirectory());
    const auto line = "Could not save the settings file " + settingsFile().getFullPathName()
                      + ": file too large. The changed setting applies until the editor closes.\n";

    // The menu is set without notifying its listeners and the handler is then called directly, so
    // the handling happens before choose() returns.
    const auto choose = [&w] (int id)
    {
        Access::lcdColorChoice (w).menu.setSelectedId (id, juce::dontSendNotification);
        Access::handleLcdColorChanged (w);
    };
    {
        const ScopedFileSizeLimit limit ((rlim_t) stored.length() / 2);
        choose (2);
        choose (3);
    }
    EXPECT_EQ (settingsFile().loadFileAsString(), stored);
    EXPECT_EQ (filesIn (settingsFile().getParentDirectory()), before);
    // Two changes failed, 2 and then 3, but the line may stand there once.
    EXPECT_EQ (occurrences (logOf (w), line), 1) << logOf (w);
    EXPECT_EQ (Access::lcdColorChoice (w).menu.getSelectedId(), 3) << "the choice stays applied";

    // With room again the next change is written whole; a later failure is said again.
    choose (2);
    // Reads the file from disk instead of asking the window, which would give its value in memory.
    // Nothing is set on this object, so it has nothing to write when it is destroyed.
    juce::PropertiesFile reread (settingsFile(), juce::PropertiesFile::Options());
    EXPECT_EQ (reread.getIntValue (A6Preferences::Keys::lcdColor), 2);
    {
        const ScopedFileSizeLimit limit ((rlim_t) stored.length() / 2);
        choose (1);
    }
    // The successful save of 2 lies between the failures, so the failure of 1 is reported anew and
    // the count goes from 1 to 2.
    EXPECT_EQ (occurrences (logOf (w), line), 2) << logOf (w);
}

// A start that finds every one of its files damaged (and the hidden temporary
// file of a save a crash cut short), in the standalone app, whose MIDI port
// scan follows a second later.
TEST_F (FullDiskWindow, WhatStartUpFindsIsStillInTheLogAfterThePortScan)
{
    // Uses EXPECT because the ASSERT macros return without a value, which a lambda returning the
    // file cannot do.
    const auto write = [] (const juce::File& file, const juce::String& text)
    {
        EXPECT_TRUE (file.getParentDirectory().createDirectory());
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    };
    const auto hourAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    // This and the files that follow must be in place before build(), since the window reads them
    // as it starts.
    write (settingsFile(), "<PROPERTIES><VALUE name=\"defaultPage\"");
    const auto preset = write (dataFolder().getChildFile ("User Presets/Sections/portamento/broken.a6preset"), "{");
    write (environmentFile(), "{\"format\": \"A6Exchange\", \"banks\": [");
    const auto tags = write (dataFolder().getChildFile ("KnownProgramTags.json"), "{\"programs\": [");
    const auto layouts = dataFolder().getChildFile ("Layouts");
    const auto defaultLayout = layouts.getChildFile ("Default.layout.json");
    const juce::MemoryBlock embeddedLayout (BinaryData::Default_layout_json,
                                            (size_t) BinaryData::Default_layout_jsonSize);
    ASSERT_TRUE (layouts.createDirectory());
    // The first 2048 bytes of the embedded layout, unchanged: a true beginning of it, as a write
    // that was cut short leaves behind. The start is expected to recognise that and restore the
    // rest.
    ASSERT_TRUE (defaultLayout.replaceWithData (embeddedLayout.getData(), 4096 / 2));
    const auto mine = write (layouts.getChildFile ("Mine.layout.json"), "{\"format\": \"A6LayoutOverrides\"");
    // Makes this layout newer than the default one. It cannot be read, so the window is still
    // expected on the default layout, as checked further down.
    ASSERT_TRUE (mine.setLastModificationTime (juce::Time::getCurrentTime() + juce::RelativeTime::minutes (1)));
    const auto stale =
        write (environmentFile().getSiblingFile (".Default.a6x.orvane-tmp-66df2bc1deadbeef"), "{\"format\"");
    ASSERT_TRUE (stale.setLastModificationTime (hourAgo));

    auto& w = build (true, true);
    ASSERT_TRUE (Access::logEnabled (w).load());
    // Taken before the clock moves, so it holds the start-up reports without the port listing.
    const auto atStart = logOf (w);
    for (const auto& report :
         { juce::String ("STARTUP: settings file unreadable; defaults used; it is kept as Orvane.settings.bak when a "
                         "setting is first saved at "),
           juce::String ("STARTUP: default exchange parse failed; generated fallback loaded at "),
           preset.getFullPathName(),
           "Could not read the tag table " + tags.getFullPathName() + ": ",
           "The layout file " + defaultLayout.getFullPathName()
               + " was cut short when it was first written; it was written again whole.\n",
           "The layout file " + mine.getFullPathName() + " is damaged and could not be read; it was kept as it is.\n" })
        EXPECT_TRUE (atStart.contains (report)) << report << "\nnot in\n" << atStart;

    // The port listing goes above the reports, which stay where the pane opens.
    clock.advanceBy (1000);
    const auto afterScan = logOf (w);
    EXPECT_TRUE (afterScan.startsWith ("MIDI Inputs:\n")) << afterScan;
    // The earlier log must follow the listing as one unbroken piece: reports R become the listing,
    // an empty line, then R.
    EXPECT_TRUE (afterScan.contains ("back to the A6.\n\n" + atStart)) << afterScan;

    EXPECT_FALSE (stale.exists());
    // Damaged files that may hold the user's own work keep their exact text; the default layout,
    // of which the program has a copy, is the one rewritten.
    EXPECT_EQ (tags.loadFileAsString(), "{\"programs\": [");
    EXPECT_EQ (mine.loadFileAsString(), "{\"format\": \"A6LayoutOverrides\"");
    juce::MemoryBlock layoutNow;
    ASSERT_TRUE (defaultLayout.loadFileAsData (layoutNow));
    EXPECT_EQ (layoutNow, embeddedLayout);
    EXPECT_EQ (juce::File (Access::layoutFilePath (w)), defaultLayout);

    // The next start finds the same environment, still left as it is.
    window.reset();
    build (true, true);
    // No copy under another name may have been made by either start: the damaged environment stays
    // where it is until a save replaces it.
    EXPECT_EQ (environmentFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFiles,
                                                                             "Default.a6x.unreadable-*"),
               0);
    EXPECT_TRUE (logOf (*window).contains ("It is left as it is, and kept beside it by the save that replaces it."));
}

// A cut environment beside its whole backup: the window starts on the backup,
// the log says so where the pane opens (not above the port help), and the
// librarian's saves leave the backup whole.
TEST_F (FullDiskWindow, ACutEnvironmentStartsOnItsBackupAndSaysSoInView)
{
    auto& first = build();
    Access::library (first).currentProgramNames[0][5] = "Mine";
    // Two saves again, so that the name is in the backup and not just in the file that is cut
    // below.
    Access::saveCurrentExchangeEnvironmentAndWait (first);
    Access::saveCurrentExchangeEnvironmentAndWait (first);
    window.reset();
    const auto backup = SafeFile::backupFileFor (environmentFile());
    ASSERT_TRUE (backup.loadFileAsString().contains ("\"Mine\""));
    // Keeps the first 4096 characters, which leaves the text without its end. The window was
    // closed beforehand, so the next one has to read this from disk.
    ASSERT_TRUE (environmentFile().replaceWithText (environmentFile().loadFileAsString().substring (0, 4096)));

    auto& w = build (true, true);
    EXPECT_EQ (Access::library (w).currentProgramNames[0][5], "Mine");
    clock.advanceBy (1000);
    const auto log = logOf (w);
    const auto report =
        log.indexOf ("The environment file " + environmentFile().getFullPathName() + " could not be read (");
    ASSERT_GE (report, 0) << log;
    // Looks at the rest of the report's own line; a mention of the backup in a later line does not
    // count.
    EXPECT_TRUE (log.substring (report).upToFirstOccurrenceOf ("\n", false, false).contains ("; its backup of "))
        << log;
    auto& pane = Access::logPane (w);
    ASSERT_GT (pane.getHeight(), 40);
    // The text positions at the pane's top and bottom edges enclose what is in view. With 900 at
    // the top and 1500 at the bottom, a report starting at 1000 is visible and one at 200 has
    // scrolled out above.
    EXPECT_LE (pane.getTextIndexAt (4, 4), report) << "the report is above the pane's first view";
    EXPECT_GE (pane.getTextIndexAt (4, pane.getHeight() - 4), report);

    // The first save replaces the cut file, which must not become the backup; the second replaces
    // a whole one. Slot 5 still holds "Mine" in memory, so a backup taken from a whole file has
    // the name in either case.
    for (const auto* change : { "First", "Second" })
    {
        Access::library (w).currentProgramNames[0][6] = change;
        Access::saveCurrentExchangeEnvironmentAndWait (w);
        EXPECT_TRUE (backup.loadFileAsString().contains ("\"Mine\"")) << change;
    }
}
