/*
 * Runs the layout file functions on real files in a scratch folder and checks the files, the store
 * and the exact messages they leave behind. A load goes from listing through the checks into a
 * LayoutOverrideModel, and the migrations then change that store in place. A save goes the other
 * way: backup, write, read-back, and a restore if the read-back fails. Many tests put a known
 * value into the store or file first, so that a refused load or failed save can be shown to have
 * changed nothing. The disk faults are made with links, a FIFO, folders in the way and a file size
 * limit.
 */
#include "FileSizeLimit.h"
#include "TemporaryFolder.h"
#include "Watchdog.h"
#include "data/layout/A6LayoutFiles.h"
#include "data/util/OutsideFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

// The layout files of the data folder: which of them count, their order, and
// the checks a file passes before it replaces a store's overrides.

namespace
{
class LayoutFilesFolder
{
public:
    // Replaces a file of that name if there is one and dates it ageSeconds into the past, so a
    // larger age means an older file. The checks are EXPECTs because gtest's ASSERTs need a
    // function that returns void.
    juce::File write (const juce::String& name, const juce::String& text, int ageSeconds = 0) const
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithText (text));
        EXPECT_TRUE (
            file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::seconds (ageSeconds)));
        return file;
    }

    // The folder member is initialised from scratch.root, so scratch has to stay declared before
    // it.
    TemporaryFolder scratch { "orvane-layout-files" };
    juce::File folder = scratch.root;
};

// The smallest document these tests load as valid: the right format, version 6 and an empty target
// array.
const juce::String layoutFilesMinimalDocument = R"({"format":"A6LayoutOverrides","version":6,"targets":[]})";
} // namespace

TEST (LayoutFiles, OnlyTheFoldersOwnLayoutFilesNewestFirst)
{
    LayoutFilesFolder f;
    const auto older = f.write ("Default.layout.json", layoutFilesMinimalDocument, 100);
    // The extension counts in any case. The ages are 90 seconds apart, so the order does not hang
    // on how fast the two files were written.
    const auto newer = f.write ("Mine.LAYOUT.JSON", layoutFilesMinimalDocument, 10);
    f.write ("notes.json", "{}");
    f.folder.getChildFile ("Backups").createDirectory();
    // A backup has the right extension too, but lies one folder down, and the list does not go
    // into subfolders.
    f.folder.getChildFile ("Backups/Default.backup-1.layout.json").replaceWithText (layoutFilesMinimalDocument);

    EXPECT_EQ (A6LayoutFiles::listNewestFirst (f.folder), (juce::Array<juce::File> { newer, older }));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE (A6LayoutFiles::listNewestFirst (f.folder.getChildFile ("missing")).isEmpty());
    EXPECT_EQ (A6LayoutFiles::getDefaultLayoutFile (f.folder),
               f.folder.getChildFile ("Layouts").getChildFile ("Default.layout.json"));
}

TEST (LayoutFiles, AFileThatFailsItsChecksLeavesTheStoreAlone)
{
    LayoutFilesFolder f;
    LayoutOverrideModel store;
    juce::String error;
    // The good file puts page0 at 644 into the store. The refused files below must leave just
    // that.
    ASSERT_TRUE (A6LayoutFiles::loadInto (store,
                                          f.write ("Good.layout.json",
                                                   R"({"format":"A6LayoutOverrides","version":6,"targets":[],)"
                                                   R"("pageHeights":[{"id":"page0","height":644}]})"),
                                          error));
    EXPECT_TRUE (error.isEmpty());

    struct Case
    {
        const char* name;
        const char* text;
        const char* error;
    };
    // The message tells which check refused the file. Broken JSON, an array at the top, another
    // format name or targets that are no array fail the first check. Version 9 passes it, having
    // the right format and an array, and is refused by the store.
    const Case cases[] = {
        { "NotJson.layout.json", "{ not json", "The selected file is not an A6 layout file: " },
        { "Array.layout.json", "[1, 2]", "The selected file is not an A6 layout file: " },
        { "Other.layout.json", R"({"format":"Other","version":6,"targets":[]})",
          "The selected file is not an A6 layout file: " },
        { "TargetsObject.layout.json", R"({"format":"A6LayoutOverrides","version":6,"targets":{}})",
          "The selected file is not an A6 layout file: " },
        // Without a format it passes the first check and the store refuses it.
        { "NoFormat.layout.json", R"({"version":6,"targets":[]})", "The selected layout file could not be read: " },
        { "Version9.layout.json", R"({"format":"A6LayoutOverrides","version":9,"targets":[]})",
          "The selected layout file could not be read: " },
    };
    for (const auto& c : cases)
    {
        const auto file = f.write (c.name, c.text);
        EXPECT_FALSE (A6LayoutFiles::loadInto (store, file, error)) << c.name;
        // The same error string is used for each case, so loadInto has to replace the text of the
        // refusal before it, not add to it.
        EXPECT_EQ (error, c.error + file.getFullPathName()) << c.name;
        EXPECT_EQ (store.pageHeights, (LayoutOverrideModel::IdMap<int> { { "page0", 644 } })) << c.name;
    }

    const auto missing = f.folder.getChildFile ("Gone.layout.json");
    EXPECT_FALSE (A6LayoutFiles::loadInto (store, missing, error));
    EXPECT_EQ (error, "The selected layout file does not exist: " + missing.getFullPathName());
}

TEST (LayoutFiles, EqualTimesGoByNameAndALoadCountsTheFilesEntries)
{
    LayoutFilesFolder f;
    // One time for the three files: separate readings of the clock could differ and would then
    // decide the order.
    const auto stamp = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (30);
    juce::Array<juce::File> written;
    for (const auto* name : { "b.layout.json", "c.layout.json", "a.layout.json" })
    {
        written.add (f.write (name, layoutFilesMinimalDocument));
        // This has to follow write(), which sets a modification time of its own.
        ASSERT_TRUE (written.getLast().setLastModificationTime (stamp));
    }
    // Written as b, c, a and listed as a, b, c, so neither the order of writing nor its reverse
    // passes.
    EXPECT_EQ (A6LayoutFiles::listNewestFirst (f.folder),
               (juce::Array<juce::File> { written[2], written[0], written[1] }));

    LayoutOverrideModel store;
    juce::String error;
    A6LayoutFiles::LoadCounts counts;
    // The counts are of the file's entries, the refused one included.
    ASSERT_TRUE (A6LayoutFiles::loadInto (
        store,
        f.write ("Counted.layout.json",
                 R"({"format":"A6LayoutOverrides","version":6,"targets":[{"id":"a","x":1,"y":2,"width":30,"height":40},)"
                 R"({"x":1}],"styles":[{"id":"a","bold":true}],"pageHeights":{}})"),
        error, &counts));
    // The second target has no id. It is counted, but the store keeps only one rectangle.
    EXPECT_EQ (counts.targets, 2);
    EXPECT_EQ (counts.styles, 1);
    // Here pageHeights is an object where an array belongs. It counts as no entries and does not
    // make the load fail.
    EXPECT_EQ (counts.pageHeights, 0);
    EXPECT_EQ (store.boundsOverrides.size(), 1u);
}

TEST (LayoutFiles, OversizedAndDeeplyNestedFilesAreRefusedUnread)
{
    LayoutFilesFolder f;
    LayoutOverrideModel store;
    store.pageHeights["page0"] = 700;
    juce::String error;

    const auto huge = f.folder.getChildFile ("Huge.layout.json");
    ASSERT_TRUE (huge.replaceWithText (layoutFilesMinimalDocument));
    // The valid document is extended with zero bytes to one byte over the limit. The message below
    // must name the size, so the length has to be judged before the content.
    std::filesystem::resize_file (huge.getFullPathName().toStdString(),
                                  (std::uintmax_t) A6LayoutFiles::layoutDocumentLimits.bytes + 1);
    EXPECT_FALSE (A6LayoutFiles::loadInto (store, huge, error));
    EXPECT_EQ (error, "The selected layout file could not be read (it is larger than 32 MB, more than Orvane ever "
                      "writes there): "
                          + huge.getFullPathName());

    // These 5000 open brackets are only 5000 bytes, far below the size limit, yet a recursive
    // reader would go 5000 calls deep. The file gets the message for text that is no layout.
    const auto nested = f.write ("Nested.layout.json", juce::String::repeatedString ("[", 5000));
    EXPECT_FALSE (A6LayoutFiles::loadInto (store, nested, error));
    EXPECT_EQ (error, "The selected file is not an A6 layout file: " + nested.getFullPathName());
    EXPECT_EQ (store.pageHeights.at ("page0"), 700);
}

// A layout is read as the bytes on disk: a text decoded on a guess, or cut at
// a NUL byte, is not the file the user has, and a save would replace that file.
TEST (LayoutFiles, AFileWithANulByteOrBytesThatAreNotUtf8IsRefusedWithItsReason)
{
    LayoutFilesFolder f;
    // The text stops inside a string, after "caf", and each case adds its own ending.
    const std::string layout = R"({"format":"A6LayoutOverrides","version":6,"targets":[],"layerOrder":["caf)";
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The first case is a whole document, then a NUL byte and more text, so a reader that stops at
    // the NUL would accept it. The second ends the word with the Latin-1 byte for an accented e;
    // in UTF-8 that byte has to be followed by two continuation bytes, and a quote is none.
    const Case cases[] = {
        { "Nul.layout.json", layout + "e\"]}" + std::string (1, '\0') + "{}", "NUL byte" },
        { "Latin1.layout.json", layout + "\xe9\"]}", "not UTF-8" },
    };
    for (const auto& c : cases)
    {
        const auto file = f.folder.getChildFile (c.name);
        // The bytes are written with their length. As a C string the first case would end at its
        // NUL byte.
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size()));

        LayoutOverrideModel store;
        store.pageHeights["page0"] = 700;
        juce::String error;
        EXPECT_FALSE (A6LayoutFiles::loadInto (store, file, error)) << c.name;
        EXPECT_EQ (error, "The selected file is not an A6 layout file: " + file.getFullPathName());
        EXPECT_EQ (store.pageHeights, (LayoutOverrideModel::IdMap<int> { { "page0", 700 } })) << c.name;

        // The start's read says why.
        store.layoutFile = file;
        // The store reads from its own layoutFile, which is why it is set first. Both ways of
        // loading refuse the file, but only this report carries the reason; the message of
        // loadInto stays general.
        LayoutOverrideModel::DiskLoadReport report;
        EXPECT_FALSE (store.loadFromDisk (&report)) << c.name;
        EXPECT_EQ (report.failure, LayoutOverrideModel::DiskLoadFailure::unreadable) << c.name;
        EXPECT_TRUE (report.problem.contains (c.problem)) << c.name << ": " << report.problem;
        EXPECT_EQ (store.pageHeights, (LayoutOverrideModel::IdMap<int> { { "page0", 700 } })) << c.name;
    }
}

TEST (LayoutFiles, TheMacroBarsOfOlderLayoutsBecomeMacros7And8)
{
    using Rect = LayoutRect;
    LayoutOverrideModel store;
    // Builds the ids of both panes, for example "sidebar.top.macros.control.5".
    const auto id = [] (const char* pane, const char* rest) { return juce::String ("sidebar.") + pane + ".macros." + rest; };

    // Top pane: two bars, label 5 placed, label 8 placed; bottom: a knob-shaped control 5.
    store.boundsOverrides[id ("top", "control.5")] = Rect { 8, 100, 120, 30 };
    // Both controls of the top pane are 120 by 30, the bar shape. The bottom pane has that shape
    // only for control 6, which is not enough to move its pair.
    store.boundsOverrides[id ("top", "control.6")] = Rect { 8, 140, 120, 30 };
    // This label decides where knob 5 goes. The 60 wide knob is centred under it, 10 + (81 - 60) /
    // 2 = 20 in whole pixels, and starts 2 below it: 20 + 16 + 2 = 38.
    store.boundsOverrides[id ("top", "label.5")] = Rect { 10, 20, 81, 16 };
    store.boundsOverrides[id ("top", "label.8")] = Rect { 0, 0, 50, 10 };
    LayoutOverrideModel::StyleOverride bold;
    bold.bold = true;
    store.styleOverrides[id ("top", "control.5")] = bold;
    store.boundsOverrides[id ("bottom", "control.5")] = Rect { 8, 100, 60, 60 };
    store.boundsOverrides[id ("bottom", "control.6")] = Rect { 8, 140, 120, 30 };

    // Rectangles move from 5 to 7 and from 6 to 8 unchanged, and a style moves with its bar.
    // Caption 7 then gets the bar's x and width and sits directly above it with a height of 18:
    // 100 - 18 = 82.
    A6LayoutFiles::migrateLoadedLayout (store);

    EXPECT_EQ (store.boundsOverrides.at (id ("top", "control.7")), (Rect { 8, 100, 120, 30 }));
    EXPECT_EQ (store.boundsOverrides.at (id ("top", "control.8")), (Rect { 8, 140, 120, 30 }));
    EXPECT_EQ (store.getStyleOverride (id ("top", "control.7")), bold);
    // Control 6 had no style, so none is made up for control 8.
    EXPECT_FALSE (store.hasStyleOverride (id ("top", "control.8")));
    // Knob 5 sits under its label; 6 has no label override and no override at all.
    EXPECT_EQ (store.boundsOverrides.at (id ("top", "control.5")), (Rect { 20, 38, 60, 60 }));
    // The bold style left with the bar. Control 5 starts over with a style that sets only the
    // knob's size.
    EXPECT_EQ (store.getStyleOverride (id ("top", "control.5"))->visualSize, 60);
    EXPECT_FALSE (store.getStyleOverride (id ("top", "control.5"))->bold.has_value());
    EXPECT_FALSE (store.hasOverride (id ("top", "control.6")));
    // Caption 7 is derived from the bar; caption 8 was placed already.
    EXPECT_EQ (store.boundsOverrides.at (id ("top", "label.7")), (Rect { 8, 82, 120, 18 }));
    EXPECT_EQ (store.boundsOverrides.at (id ("top", "label.8")), (Rect { 0, 0, 50, 10 }));
    // A 60 x 60 control 5 is no bar: the bottom pane is left alone.
    EXPECT_EQ (store.boundsOverrides.at (id ("bottom", "control.5")), (Rect { 8, 100, 60, 60 }));
    EXPECT_FALSE (store.hasOverride (id ("bottom", "control.7")));
}

TEST (LayoutFiles, TheFourteenReleaseCorrections)
{
    using Rect = LayoutRect;
    LayoutOverrideModel store;
    // A rectangle is corrected only if it equals the older layout's in all four numbers. This one
    // does; programDown, one pixel to the right, counts as placed by the user.
    store.boundsOverrides["bottom.programUp"] = Rect { 1180, 936, 52, 20 };
    store.boundsOverrides["bottom.programDown"] = Rect { 1181, 970, 52, 20 }; // one pixel off: kept
    store.boundsOverrides["bottom.clearKnobs"] = Rect { 1, 2, 30, 40 };      // "none" row: kept
    store.boundsOverrides["editor.effects.digital.mod.led"] = Rect { 605, 276, 18, 18 };
    store.boundsOverrides["editor.effects.digital.category.dropdown"] = Rect { 65, 259, 213, 28 };

    A6LayoutFiles::migrateRelease011LayoutOverrides (store);

    EXPECT_EQ (store.boundsOverrides.at ("bottom.programUp"), (Rect { 189, 961, 52, 20 }));
    EXPECT_EQ (store.boundsOverrides.at ("bottom.programDown"), (Rect { 1181, 970, 52, 20 }));
    // The store had no entry for this id. It is added because programUp was at its older rectangle
    // when the migration began, although the same run moves programUp away, so the neighbour has
    // to be judged by its place before the correction.
    EXPECT_EQ (store.boundsOverrides.at ("bottom.tracking"), (Rect { 1150, 931, 112, 30 }));
    EXPECT_EQ (store.boundsOverrides.at ("bottom.clearKnobs"), (Rect { 1, 2, 30, 40 }));
    EXPECT_EQ (store.boundsOverrides.at ("editor.effects.digital.mod.led"), (Rect { 607, 277, 18, 18 }));
    EXPECT_EQ (store.boundsOverrides.at ("editor.effects.digital.category.dropdown"), (Rect { 216, 259, 140, 28 }));
    // The category dropdown at its older rectangle brings this one in the same way.
    EXPECT_EQ (store.boundsOverrides.at ("editor.effects.digital.wedgePreset.dropdown"), (Rect { 19, 259, 184, 28 }));
    // Its neighbour, the category caption, is the window's: the caption stays.
    EXPECT_FALSE (store.hasOverride ("editor.effects.digital.wedgePreset.label"));
    EXPECT_FALSE (store.hasOverride ("editor.effects.digital.grid.header"));
    // The five entries from above plus the two that were added, bottom.tracking and the
    // wedgePreset dropdown.
    EXPECT_EQ (store.boundsOverrides.size(), 7u);
    // A migration is no edit by the user, so it must not leave a step to undo.
    EXPECT_FALSE (store.undoSnapshot.has_value());
}

// A layout that places none of the neighbours (the embedded default places
// nothing; SAVE on the PERFORMANCE page places that page) gets none of the
// four ids, and neither does a current layout that has moved a neighbour:
// the window's own placement holds for the id. Only a neighbour still at the
// older layout's rectangle brings its id, and each brings its own only.
TEST (LayoutFiles, AnIdWithoutOverrideIsPlacedOnlyBesideANeighbourWhereTheOlderLayoutKeptIt)
{
    using Rect = LayoutRect;
    LayoutOverrideModel empty;
    A6LayoutFiles::migrateRelease011LayoutOverrides (empty);
    EXPECT_TRUE (empty.boundsOverrides.empty());

    LayoutOverrideModel performance;
    // An entry that none of the corrections concerns must not make the store look like an older
    // layout.
    performance.boundsOverrides["editor.performance.clock.tempo.knob"] = Rect { 40, 300, 60, 60 };
    A6LayoutFiles::migrateRelease011LayoutOverrides (performance);
    EXPECT_EQ (performance.boundsOverrides.size(), 1u);

    struct Case
    {
        const char* neighbour;
        Rect older;
        const char* id;
        Rect placed;
    };
    // Each row holds a neighbour, its rectangle in the older layout, the id it brings and the
    // rectangle that id gets.
    const Case cases[] = {
        { "bottom.programUp", { 1180, 936, 52, 20 }, "bottom.tracking", { 1150, 931, 112, 30 } },
        { "bottom.programDown", { 1180, 970, 52, 20 }, "bottom.clearKnobs", { 1150, 965, 112, 30 } },
        { "editor.effects.digital.category.label", { 109, 241, 124, 18 }, "editor.effects.digital.wedgePreset.label",
          { 57, 241, 108, 18 } },
        { "editor.effects.digital.category.dropdown", { 65, 259, 213, 28 },
          "editor.effects.digital.wedgePreset.dropdown", { 19, 259, 184, 28 } },
    };
    for (const auto& c : cases)
    {
        LayoutOverrideModel older;
        older.boundsOverrides[c.neighbour] = c.older;
        A6LayoutFiles::migrateRelease011LayoutOverrides (older);
        ASSERT_TRUE (older.hasOverride (c.id)) << c.neighbour;
        EXPECT_EQ (older.boundsOverrides.at (c.id), c.placed) << c.neighbour;
        // The neighbour and its one id. A third entry would mean that a neighbour also brings an
        // id of another row.
        EXPECT_EQ (older.boundsOverrides.size(), 2u) << c.neighbour;

        // The same neighbour where a current layout put it (one pixel off
        // the older rectangle, or elsewhere altogether): the id stays the
        // window's, on this load and on the next.
        for (const auto moved : { Rect { c.older.x + 1, c.older.y, c.older.width, c.older.height },
                                  Rect { 500, 500, 20, 20 }, Rect { 216, 259, 140, 28 }, Rect { 189, 961, 52, 20 } })
        {
            // Two of the moved rectangles are results of the corrections themselves: { 216, 259,
            // 140, 28 } for the category dropdown and { 189, 961, 52, 20 } for programUp. A layout
            // that was corrected and saved therefore loads again without gaining the id, and the
            // second run shows that the first left nothing for the next to act on.
            LayoutOverrideModel current;
            current.boundsOverrides[c.neighbour] = moved;
            A6LayoutFiles::migrateRelease011LayoutOverrides (current);
            A6LayoutFiles::migrateRelease011LayoutOverrides (current);
            EXPECT_FALSE (current.hasOverride (c.id)) << c.neighbour << " at " << moved.x << ", " << moved.y;
            EXPECT_EQ (current.boundsOverrides.at (c.neighbour), moved) << c.neighbour;
        }
    }
}

TEST (LayoutFiles, NamesOfLayoutFilesBackupsAndSaveAsChoices)
{
    const juce::File folder ("/tmp/layouts");
    // The whole ".layout.json" goes, in any case; a plain ".json" goes alone.
    EXPECT_EQ (A6LayoutFiles::getLayoutFileBaseName (folder.getChildFile ("Default.layout.json")), "Default");
    EXPECT_EQ (A6LayoutFiles::getLayoutFileBaseName (folder.getChildFile ("Studio.LAYOUT.JSON")), "Studio");
    EXPECT_EQ (A6LayoutFiles::getLayoutFileBaseName (folder.getChildFile ("notes.json")), "notes");
    // Four spellings of one choice have to end in the same file. Otherwise "Studio" and
    // "Studio.json" would be saved side by side, and the latter would not appear in the list of
    // layouts.
    for (const auto* chosen : { "Studio.json", "Studio.layout", "Studio", "Studio.layout.json" })
        EXPECT_EQ (A6LayoutFiles::normaliseSaveAsFile (folder.getChildFile (chosen)),
                   folder.getChildFile ("Studio.layout.json"))
            << chosen;
    EXPECT_EQ (A6LayoutFiles::normaliseSaveAsFile (folder.getChildFile ("Live.JSON")),
               folder.getChildFile ("Live.layout.json"));

    // Either sign is enough: the parent folder "Backups" with any file name, or the backup mark in
    // the name itself, in any case.
    EXPECT_TRUE (A6LayoutFiles::isBackupFile (folder.getChildFile ("Backups/Anything.json")));
    EXPECT_TRUE (A6LayoutFiles::isBackupFile (folder.getChildFile ("My.BACKUP-copy.json")));
    EXPECT_FALSE (A6LayoutFiles::isBackupFile (folder.getChildFile ("Default.layout.json")));
    // juce::Time counts months from 0, so month 0 is written as 01.
    EXPECT_EQ (A6LayoutFiles::fileTimeStamp (juce::Time (2026, 0, 5, 7, 8, 9)), "20260105-070809");
}

TEST (LayoutFiles, BackupsTakeTheFirstFreeNameAndNoneIsMadeForANewFile)
{
    LayoutFilesFolder f;
    // Month 11 is December, hence 20261217 in the names below.
    const juce::Time now (2026, 11, 17, 4, 5, 6);
    const auto target = f.write ("Default.layout.json", layoutFilesMinimalDocument);
    const auto first = A6LayoutFiles::createSaveBackup (target, now);
    // The same second gives the same name, which is taken by now. The second backup gets "-2" and
    // the first is not overwritten.
    const auto second = A6LayoutFiles::createSaveBackup (target, now);
    EXPECT_EQ (first, f.folder.getChildFile ("Backups/Default.backup-20261217-040506.layout.json"));
    EXPECT_EQ (second, f.folder.getChildFile ("Backups/Default.backup-20261217-040506-2.layout.json"));
    EXPECT_EQ (second.loadFileAsString(), layoutFilesMinimalDocument);
    // An empty File means there was nothing to back up. A target that does not exist gives it, and
    // so does a folder.
    EXPECT_EQ (A6LayoutFiles::createSaveBackup (f.folder.getChildFile ("New.layout.json"), now), juce::File());
    EXPECT_EQ (A6LayoutFiles::createSaveBackup (f.folder, now), juce::File());
}

TEST (LayoutFiles, VerificationNamesTheFirstItemThatIsWrong)
{
    LayoutFilesFolder f;
    // The check goes through these in order and stops at the first that is wrong, so the count
    // says how many matched before it.
    const A6LayoutFiles::ExpectedTargets expected { { "a", { 1, 2, 30, 40 } }, { "b", { 5, 6, 70, 80 } } };
    struct Case
    {
        const char* text; // null: no file
        bool ok;
        const char* failure;
        int verified;
    };
    // Ids are compared without the spaces around them, as " a " matches. A target without its
    // height is a mismatch, not a missing target. Targets that are no array hold nothing, so "a"
    // is the first one missed.
    const Case cases[] = {
        { nullptr, false, "The layout file was not created.", 0 },
        { "[1]", false, "The saved layout file could not be parsed.", 0 },
        { "{ broken", false, "The saved layout file could not be parsed.", 0 },
        { R"({"targets":[{"id":" a ","x":1,"y":2,"width":30,"height":40},{"id":"b","x":5,"y":6,"width":70,"height":80}]})",
          true, "", 2 },
        { R"({"targets":[{"id":"a","x":1,"y":2,"width":30,"height":40}]})", false, "Missing saved layout target: b", 1 },
        { R"({"targets":{}})", false, "Missing saved layout target: a", 0 },
        // The first entry of an id counts.
        { R"({"targets":[{"id":"a","x":9,"y":2,"width":30,"height":40},{"id":"a","x":1,"y":2,"width":30,"height":40}]})",
          false, "Saved bounds did not match for a", 0 },
        { R"({"targets":[{"id":"a","x":1,"y":2,"width":30}]})", false, "Saved bounds did not match for a", 0 },
    };
    for (const auto& c : cases)
    {
        const auto file = f.folder.getChildFile ("Check.layout.json");
        // The file of the case before has to go, or the case without a text would find it.
        file.deleteFile();
        if (c.text != nullptr)
            f.write ("Check.layout.json", c.text);
        juce::String failure;
        // Starting at -1 shows that the count is set even when nothing was verified.
        int verified = -1;
        EXPECT_EQ (A6LayoutFiles::verifySavedTargets (file, expected, failure, verified), c.ok) << c.text;
        EXPECT_EQ (failure, c.failure) << c.text;
        EXPECT_EQ (verified, c.verified) << c.text;
    }
    juce::String failure;
    int verified = -1;
    // With nothing expected, a file without a target list passes.
    EXPECT_TRUE (A6LayoutFiles::verifySavedTargets (f.write ("Empty.layout.json", "{}"), {}, failure, verified));
    EXPECT_EQ (verified, 0);
}

TEST (LayoutFiles, AFailedSaveLeavesThePreviousFileInPlace)
{
    LayoutFilesFolder f;
    const juce::Time now (2026, 11, 17, 4, 5, 6);
    LayoutOverrideModel store;
    store.boundsOverrides["a"] = LayoutRect { 1, 2, 30, 40 };
    const auto previous = R"({"format":"A6LayoutOverrides","version":6,"targets":[{"id":"old","x":0,"y":0,"width":9,"height":9}]})";
    const auto target = f.write ("Default.layout.json", previous);

    // Saved and verified; the previous file went to "Backups".
    A6LayoutFiles::SaveRequest request { target, { { "a", { 1, 2, 30, 40 } } }, now };
    // The whole path of a save that works: the previous file is copied, the store is written over
    // it, and the one expected rectangle is read back.
    auto result = A6LayoutFiles::writeAndVerify (store, request);
    ASSERT_TRUE (result.saved) << result.failure;
    EXPECT_EQ (result.verifiedCount, 1);
    EXPECT_EQ (result.backup.loadFileAsString(), previous);
    // The document is written without line breaks.
    EXPECT_EQ (target.loadFileAsString().indexOfChar ('\n'), -1);

    // Another program drops the item between the write and the read-back: the backup comes back.
    const auto written = target.loadFileAsString();
    // The hook runs after the write and before the check. It leaves valid JSON without the target,
    // so the failure comes from the comparison and not from the parser.
    request.beforeVerify = [] (const juce::File& file) { file.replaceWithText (R"({"targets":[]})"); };
    result = A6LayoutFiles::writeAndVerify (store, request);
    EXPECT_FALSE (result.saved);
    EXPECT_EQ (result.failure, "Missing saved layout target: a The previous layout was restored from "
                                   + result.backup.getFullPathName() + ".");
    // The restore brings back the result of the save before, not the first file. Both saves use
    // the same time, so this backup must have a name of its own; sharing one would have lost the
    // earlier copy.
    EXPECT_EQ (target.loadFileAsString(), written);

    // A new file that fails its check is removed, as there is nothing to go back to.
    request.target = f.folder.getChildFile ("New.layout.json");
    // The hook is still set and spoils this file too. A new file has no backup, so removing it is
    // the way back to the state before the save.
    result = A6LayoutFiles::writeAndVerify (store, request);
    EXPECT_EQ (result.failure, "Missing saved layout target: a There was no layout file before this save; the file it "
                               "wrote was removed.");
    EXPECT_FALSE (request.target.exists());

    // "Backups" taken by a plain file: no backup, nothing written.
    request.beforeVerify = nullptr;
    request.target = target;
    // The subject replaces the plain "layout" in the messages, so the user reads which save
    // failed.
    request.subject = "Digital FX layout";
    ASSERT_TRUE (f.folder.getChildFile ("Backups").deleteRecursively());
    // This file now holds the name of the backup folder, so the folder cannot be made.
    ASSERT_TRUE (f.folder.getChildFile ("Backups").replaceWithText ("not a folder"));
    result = A6LayoutFiles::writeAndVerify (store, request);
    EXPECT_EQ (result.failure, "Could not create a backup (the folder " + f.folder.getChildFile ("Backups").getFullPathName()
                                   + " could not be made), so the Digital FX layout was not written.");
    // The backup comes before the write, so a save that cannot make one stops while the target is
    // still whole.
    EXPECT_EQ (target.loadFileAsString(), written);

    // A target taken by a folder cannot be written.
    request.target = f.folder.getChildFile ("Folder.layout.json");
    // "Backups" is still a plain file here, yet the message below speaks of the folder in the
    // target's place: such a target does not get as far as the backup failure.
    ASSERT_TRUE (request.target.createDirectory());
    result = A6LayoutFiles::writeAndVerify (store, request);
    EXPECT_EQ (result.failure, "The Digital FX layout file could not be written: a folder of that name is in the "
                               "way. No file was written.");
    EXPECT_TRUE (request.target.isDirectory());
}

// A save on a nearly full disk: the backup fits, the new layout does not. The
// file is as it was, no new backup is left behind, and the failure says so.
TEST (LayoutFiles, ASaveOnAFullDiskLeavesNoNewBackupAndSaysTheFileIsUnchanged)
{
    LayoutFilesFolder f;
    const auto previous =
        R"({"format":"A6LayoutOverrides","version":6,"targets":[{"id":"old","x":0,"y":0,"width":9,"height":9}]})";
    const auto target = f.write ("Default.layout.json", previous);
    const auto backups = f.folder.getChildFile ("Backups");
    // The folder exists beforehand, so the count of 0 at the end speaks of its contents and not of
    // a folder that was never made.
    ASSERT_TRUE (backups.createDirectory());
    LayoutOverrideModel store;
    // With their ids and four numbers each, 400 entries need far more than 8 KB, while the
    // previous file of about 100 bytes can still be copied. The limit therefore stops the layout
    // and not the backup.
    for (int i = 0; i < 400; ++i)
        store.boundsOverrides["page.control." + juce::String (i)] = LayoutRect { i, i, 30, 40 };

    // A limit on file size takes the place of the full disk. The result is turned into one string,
    // the failure and the backup's path with a bar between them.
    const auto failure = runWithFileSizeLimit (
        8 * 1024,
        [&]
        {
            const auto result =
                A6LayoutFiles::writeAndVerify (store, { target, {}, juce::Time (2026, 11, 17, 4, 5, 6) });
            return result.saved ? std::string ("saved")
                                : (result.failure + "|" + result.backup.getFullPathName()).toStdString();
        });
    // Nothing follows the bar: the result names no backup, since the one just made was taken away
    // again. It would only repeat a file that has not changed.
    EXPECT_EQ (failure,
               "The layout file could not be written: file too large. The previous layout file is unchanged.|");
    EXPECT_EQ (target.loadFileAsString(), previous);
    EXPECT_EQ (backups.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST (LayoutFiles, ARestoreThatFailsSaysSo)
{
    LayoutFilesFolder f;
    const auto backup = f.write ("b.layout.json", "{}");
    const auto folderTarget = f.folder.getChildFile ("t.layout.json");
    // The folder has something in it, so it cannot simply give way to the restored file.
    ASSERT_TRUE (folderTarget.getChildFile ("inside").createDirectory());
    EXPECT_FALSE (A6LayoutFiles::restoreAfterFailedSave (folderTarget, backup));
    const auto fileTarget = f.write ("u.layout.json", "new");
    // A true result has to mean that the backup's text is in the target, which the next line
    // reads.
    EXPECT_TRUE (A6LayoutFiles::restoreAfterFailedSave (fileTarget, backup));
    EXPECT_EQ (fileTarget.loadFileAsString(), "{}");
}

// Without a backup, what goes is the file the save wrote, never a link the
// musician made to it.
TEST (LayoutFiles, ARestoreWithoutABackupKeepsALinkToTheFile)
{
    LayoutFilesFolder f;
    ASSERT_TRUE (f.folder.getChildFile ("Elsewhere").createDirectory());
    const auto written = f.write ("Elsewhere/Studio.layout.json", "new");
    const auto link = f.folder.getChildFile ("Studio.layout.json");
    // The relative path is resolved from the folder the link lies in, so it leads to the file
    // written above.
    ASSERT_EQ (::symlink ("Elsewhere/Studio.layout.json", link.getFullPathName().toRawUTF8()), 0);

    // The empty File stands for a save that had no backup.
    EXPECT_TRUE (A6LayoutFiles::restoreAfterFailedSave (link, {}));
    struct stat status {};
    // lstat looks at the link itself. stat would follow it to the file that was just removed and
    // fail although the link is still there.
    EXPECT_EQ (::lstat (link.getFullPathName().toRawUTF8(), &status), 0) << "the link was removed";
    EXPECT_FALSE (written.exists());
}

// The default layout at start. A first start writes the built-in one, and
// one a full disk cut short at its first start is written again; a default
// file behind a link that leads nowhere (a sync folder or a drive not
// mounted yet) is no first start: nothing is written, the log says why, and
// the built-in layout is used from memory, as it is when the file cannot be
// written.
TEST (LayoutFiles, TheDefaultFileAtStart)
{
    const juce::String builtIn = layoutFilesMinimalDocument;
    struct Case
    {
        const char* what;
        // Sets up what the start finds. The data folder does not exist yet, so a case that needs
        // it makes it, and the first start leaves even that to the code under test.
        std::function<void (const juce::File& file)> prepare;
        const char* line; // "@" stands for the layout file, "#" for the scratch folder
        bool builtInInMemory;
        juce::String fileAfter; // "" for no file
    };
    // Returns a prepare step that makes the layout file a link to the given path. The step keeps
    // only the pointer, which is fine for the string literals passed here.
    const auto link = [] (const char* to)
    {
        return [to] (const juce::File& file)
        {
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            ASSERT_EQ (::symlink (to, file.getFullPathName().toRawUTF8()), 0);
        };
    };
    // An empty line means there is nothing to log. "mine" is no valid layout either, but it is the
    // user's text and stays. The first nine characters of the built-in text are what a write that
    // broke off leaves, and those are replaced.
    const Case cases[] = {
        { "a first start", [] (const juce::File&) {}, "", false, layoutFilesMinimalDocument },
        { "the musician's own file",
          [] (const juce::File& file) { ASSERT_TRUE (file.create() && file.replaceWithText ("mine")); }, "", false,
          "mine" },
        { "cut short at its first start",
          [&] (const juce::File& file)
          { ASSERT_TRUE (file.create() && file.replaceWithText (builtIn.substring (0, 9))); },
          "The layout file @ was cut short when it was first written; it was written again whole.", false,
          layoutFilesMinimalDocument },
        { "a link into a folder that is not there", link ("../../Sync/Orvane/Default.layout.json"),
          "The layout file @ is not read: it is a link to #/Sync/Orvane/Default.layout.json, which is not there. "
          "The built-in layout is used, kept in memory: nothing is written there while the link leads nowhere. Once "
          "the link leads to the file, the next start reads it.",
          true, "" },
        { "a link in circles", link ("Default.layout.json"),
          "The layout file @ is not read: it is a link that goes round in circles (too many levels of symbolic "
          "links). The built-in layout is used, kept in memory: nothing is written there while the link leads "
          "nowhere. Once the link leads to the file, the next start reads it.",
          true, "" },
        { "a file where the folder belongs",
          [] (const juce::File& file)
          {
              ASSERT_TRUE (file.getParentDirectory().getParentDirectory().createDirectory());
              // The plain file takes the name of the layout's own folder, so that folder cannot be
              // created. The built-in layout is then used from memory, and no layout file results.
              ASSERT_TRUE (file.getParentDirectory().replaceWithText ("not a folder"));
          },
          "Could not save the layout file: @: a file stands where its folder belongs", true, "" },
        // Not a first start: the FIFO is neither opened nor replaced.
        { "a FIFO where the file belongs",
          [] (const juce::File& file)
          {
              ASSERT_TRUE (file.getParentDirectory().createDirectory());
              // Opening a FIFO to read waits until something opens it to write, so a start that
              // tried would hang.
              ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
          },
          "The layout file @ is not read: it is a FIFO (a named pipe), not a regular file. The built-in layout is "
          "used, kept in memory; the file is left where it is.",
          true, "" },
    };
    for (const auto& c : cases)
    {
        // A failed ASSERT in a prepare step leaves only that step, and the case goes on. The trace
        // puts the name of the case on each failure that follows.
        SCOPED_TRACE (c.what);
        LayoutFilesFolder f;
        const auto file = A6LayoutFiles::getDefaultLayoutFile (f.folder.getChildFile ("Orvane"));
        // The first link leads into a subfolder of "Sync" that is not there, as if the sync had
        // not run. "Sync" itself exists, so code that made the path's last folder could write
        // there.
        ASSERT_TRUE (f.folder.getChildFile ("Sync").createDirectory());
        c.prepare (file);

        // The time limit turns a start that blocks, as on the FIFO, into a failure. The built-in
        // text is passed as bytes with their length.
        const auto prepared = finishesWithin (std::chrono::seconds (10), c.what, [&]
                                              { return A6LayoutFiles::prepareDefaultFile (file, builtIn.toRawUTF8(), builtIn.getNumBytesAsUTF8()); });
        EXPECT_EQ (
            prepared.line,
            juce::String (c.line).replace ("@", file.getFullPathName()).replace ("#", f.folder.getFullPathName()));
        EXPECT_EQ (prepared.builtInInMemory, c.builtInInMemory);
        // The file type is asked first, since reading the FIFO here would block the test itself. A
        // link that leads nowhere counts as no file.
        EXPECT_EQ (OutsideFile::isRegularFile (file) ? file.loadFileAsString() : juce::String(), c.fileAfter);
        // Nor does the folder's list offer it for a load.
        EXPECT_FALSE (A6LayoutFiles::listNewestFirst (file.getParentDirectory()).contains (file)
                      && ! OutsideFile::isRegularFile (file));
        // Nothing may have been made behind the link, neither the file nor a folder for it.
        EXPECT_EQ (f.folder.getChildFile ("Sync").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    }
}
