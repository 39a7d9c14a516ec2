/*
 * Finds, loads, corrects and saves the layout files of the data folder. A load parses the JSON,
 * checks its shape, tries it on a scratch store and only then fills the caller's store; the
 * migrations work on that filled store, so they must run after it. A save backs up the old file,
 * writes the new one, reads it back through the same reader as a load, and puts the old bytes back
 * when the read-back disagrees. A refused load or save returns its reason as text.
 */
#include "data/layout/A6LayoutFiles.h"

#include "data/library/A6LibrarianDocumentReader.h"
#include "data/util/CutShortFiles.h"
#include "data/util/JsonNumbers.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <array>

namespace A6LayoutFiles
{
namespace
{
// A missing key and a value that is not an array both count as 0, so a file without styles or page
// heights needs no special case.
int countArrayEntries (const juce::DynamicObject& object, const juce::Identifier& key)
{
    const auto* array = object.getProperty (key).getArray();
    return array != nullptr ? array->size() : 0;
}

// A file over the limit, a folder, a file that cannot be opened or whose bytes
// are not a JSON object reads as nothing; `problem` tells which.
juce::var readLayoutDocument (const juce::File& file, juce::String& problem, bool* fileRefused = nullptr)
{
    auto read = A6Librarian::readLibrarianDocument (file, layoutDocumentLimits);
    problem = read.problem;
    if (fileRefused != nullptr)
        *fileRefused = read.fileRefused;
    return read.document;
}
} // namespace

juce::File getDefaultLayoutFile (const juce::File& dataFolder)
{
    return dataFolder.getChildFile ("Layouts").getChildFile ("Default.layout.json");
}

// The search stays in this one folder, so the copies in its Backups subfolder are not listed.
juce::Array<juce::File> listNewestFirst (const juce::File& layoutFolder)
{
    juce::Array<juce::File> files;
    if (! layoutFolder.isDirectory())
        return files;
    for (const auto& file : layoutFolder.findChildFiles (juce::File::findFiles, false, "*.layout.json"))
        if (OutsideFile::isRegularFile (file) && file.getFileName().endsWithIgnoreCase (".layout.json"))
            files.add (file);

    // A time that cannot be read counts as 0, so such a file comes last.
    const auto timeOf = [] (const juce::File& f) { return f.getLastModificationTime().toMilliseconds(); };
    // Names settle equal times: A.layout.json and B.layout.json with the same time come back as A,
    // B, whatever order the folder search gave them.
    std::sort (files.begin(), files.end(), [&timeOf] (const juce::File& a, const juce::File& b) {
        const auto ta = timeOf (a), tb = timeOf (b);
        if (ta != tb)
            return ta > tb;
        return a.getFileName().compare (b.getFileName()) < 0;
    });
    return files;
}

// The checks go from the outside in: the file exists, it can be read, it has the shape of a
// layout, and a store accepts it. The caller's store is not touched before all of them have
// passed.
bool loadInto (LayoutOverrideModel& store, const juce::File& file, juce::String& error, LoadCounts* counts)
{
    const auto path = file.getFullPathName();
    if (! OutsideFile::isThere (file))
    {
        error = "The selected layout file does not exist: " + path;
        return false;
    }
    juce::String problem;
    auto fileRefused = false;
    const auto document = readLayoutDocument (file, problem, &fileRefused);
    if (fileRefused)
    {
        error = "The selected layout file could not be read (" + problem + "): " + path;
        return false;
    }
    // This pointer belongs to `document`, which must stay alive until the counts are taken at the
    // end.
    const auto* object = document.getDynamicObject();
    const auto format = object != nullptr ? object->getProperty ("format").toString() : juce::String();
    // A document that names no format is accepted, one that names another format is not. The
    // targets array must be present but may be empty, so a layout that moves nothing passes this
    // check.
    if (problem.isNotEmpty() || object == nullptr
        || (format.isNotEmpty() && format != LayoutOverrideModel::documentFormat)
        || ! object->getProperty ("targets").isArray())
    {
        error = "The selected file is not an A6 layout file: " + path;
        return false;
    }

    // The trial run comes first because a load replaces the overrides: a document refused only by
    // the caller's own store could cost it the layout it had.
    LayoutOverrideModel scratch;
    if (! scratch.loadFromDocument (document))
    {
        error = "The selected layout file could not be read: " + path;
        return false;
    }
    if (! store.loadFromDocument (document))
    {
        error = "The selected layout file could not be read: " + path;
        return false;
    }
    // Filled on success only; after a false return the caller's counts still hold what they held
    // before.
    if (counts != nullptr)
        *counts = { countArrayEntries (*object, "targets"), countArrayEntries (*object, "styles"),
                    countArrayEntries (*object, "pageHeights") };
    return true;
}

//==============================================================================
void migrateMacroSidebarPaneLayoutOverrides (LayoutOverrideModel& store, const juce::String& pane)
{
    // For the pane "top" the ids come out as sidebar.top.macros.control.5 and
    // sidebar.top.macros.label.5.
    const auto prefix = "sidebar." + pane + ".macros.";
    const auto control = [&prefix] (int n) { return prefix + "control." + juce::String (n); };
    const auto label = [&prefix] (int n) { return prefix + "label." + juce::String (n); };
    // Returns a copy, so a rectangle read here stays valid after its override is cleared or
    // replaced.
    const auto boundsOf = [&store] (const juce::String& id) -> std::optional<LayoutRect> {
        const auto found = store.boundsOverrides.find (id);
        return found != store.boundsOverrides.end() ? std::optional<LayoutRect> (found->second) : std::nullopt;
    };
    // A bar is at most 44 high and at least three times as wide as it is high: 132 by 44 passes,
    // 131 by 44 does not. A 60 by 60 knob, as placed further down, fails on both counts.
    const auto isBar = [] (const std::optional<LayoutRect>& r) {
        return r.has_value() && r->width >= 1 && r->height >= 1 && r->height <= 44 && r->width >= 3 * r->height;
    };

    const auto r5 = boundsOf (control (5));
    const auto r6 = boundsOf (control (6));
    // All conditions are tested before the first change, so a pane is converted or left alone, not
    // half moved. An override on 7 or 8 marks the newer arrangement, which also keeps a second run
    // from moving the bars again.
    if (boundsOf (control (7)) || boundsOf (control (8)) || ! isBar (r5) || ! isBar (r6))
        return;

    // The styles are fetched before the clears below, because they belong to the bars and go with
    // them to 7 and 8.
    const auto style5 = store.getStyleOverride (control (5));
    const auto style6 = store.getStyleOverride (control (6));
    store.clearOverride (control (5));
    store.clearOverride (control (6));

    store.setOverride (control (7), *r5, false, {});
    store.setOverride (control (8), *r6, false, {});
    if (style5)
        store.setStyleOverride (control (7), *style5, false);
    if (style6)
        store.setStyleOverride (control (8), *style6, false);

    // The knobs take their place under their labels.
    for (const int n : { 5, 6 })
    {
        // The knob is centred under its label: a label at 10, 100 of 80 by 18 puts it at x = 10 +
        // 40 - 30 = 20 and y = 100 + 18 + 2 = 120. Without a label override there is nothing to
        // line up with, and the control is left cleared.
        if (const auto l = boundsOf (label (n)))
        {
            store.setOverride (control (n), { l->x + l->width / 2 - 30, l->y + l->height + 2, 60, 60 }, false, {});
            LayoutOverrideModel::StyleOverride knob;
            knob.visualSize = 60;
            store.setStyleOverride (control (n), knob, false);
        }
    }
    // The bars keep their captions right above them.
    for (const auto& [n, bar] : { std::pair { 7, *r5 }, std::pair { 8, *r6 } })
        if (! boundsOf (label (n)))
            store.setOverride (label (n), { bar.x, bar.y - 18, bar.width, 18 }, false, {});
}

// Each pane is judged by its own ids, so one may be converted while the other stays as it is.
void migrateMacroSidebarLayoutOverrides (LayoutOverrideModel& store)
{
    migrateMacroSidebarPaneLayoutOverrides (store, "top");
    migrateMacroSidebarPaneLayoutOverrides (store, "bottom");
}

void migrateRelease011LayoutOverrides (LayoutOverrideModel& store)
{
    // A row for an id without an override places it beside the neighbour it
    // was written against, and only while that neighbour still sits where
    // the older layout kept it. A layout that leaves the neighbour to the
    // window, or has moved it, is a current one: the row would put the id on
    // top of the neighbour (the WEDGE PRESET menu on the category menu) or
    // far from its own place (TRACKING and CLEAR KNOBS at the right end of
    // the bottom bar), undoing the window's placement on every load.
    struct Correction
    {
        const char* id;
        std::optional<LayoutRect> whenEquals; // none: only when the id has no override
        const char* neighbour;                // for a none row: at `neighbourAt` in the loaded layout
        LayoutRect neighbourAt;
        LayoutRect bounds;
    };
    // The match is exact. With programUp at 1180, 936 and 52 by 20, the first row moves it to 189,
    // 961; at 1181, 936 it no longer matches and stays where it is.
    static const Correction corrections[] = {
        { "bottom.programUp", LayoutRect { 1180, 936, 52, 20 }, nullptr, {}, { 189, 961, 52, 20 } },
        { "bottom.programDown", LayoutRect { 1180, 970, 52, 20 }, nullptr, {}, { 189, 986, 52, 20 } },
        { "bottom.tracking", std::nullopt, "bottom.programUp", { 1180, 936, 52, 20 }, { 1150, 931, 112, 30 } },
        { "bottom.clearKnobs", std::nullopt, "bottom.programDown", { 1180, 970, 52, 20 }, { 1150, 965, 112, 30 } },
        { "editor.effects.digital.grid.header", LayoutRect { -3, 209, 630, 28 }, nullptr, {}, { 4, 209, 635, 28 } },
        { "editor.effects.digital.category.label", LayoutRect { 109, 241, 124, 18 }, nullptr, {},
          { 225, 241, 120, 18 } },
        { "editor.effects.digital.category.dropdown", LayoutRect { 65, 259, 213, 28 }, nullptr, {},
          { 216, 259, 140, 28 } },
        { "editor.effects.digital.effect.label", LayoutRect { 398, 241, 54, 18 }, nullptr, {}, { 444, 241, 54, 18 } },
        { "editor.effects.digital.effect.dropdown", LayoutRect { 289, 259, 272, 28 }, nullptr, {},
          { 371, 259, 200, 28 } },
        { "editor.effects.digital.mod.button", LayoutRect { 579, 260, 24, 24 }, nullptr, {}, { 581, 261, 24, 24 } },
        { "editor.effects.digital.mod.label", LayoutRect { 563, 242, 58, 17 }, nullptr, {}, { 564, 242, 58, 17 } },
        { "editor.effects.digital.mod.led", LayoutRect { 605, 276, 18, 18 }, nullptr, {}, { 607, 277, 18, 18 } },
        { "editor.effects.digital.wedgePreset.label", std::nullopt, "editor.effects.digital.category.label",
          { 109, 241, 124, 18 }, { 57, 241, 108, 18 } },
        { "editor.effects.digital.wedgePreset.dropdown", std::nullopt, "editor.effects.digital.category.dropdown",
          { 65, 259, 213, 28 }, { 19, 259, 184, 28 } },
    };
    // Every row is decided on the layout as it was loaded, before any row
    // changes it: the neighbours' own rows move them off those rectangles.
    const auto at = [&store] (const char* id) -> std::optional<LayoutRect>
    {
        const auto found = store.boundsOverrides.find (id);
        return found != store.boundsOverrides.end() ? std::optional<LayoutRect> (found->second) : std::nullopt;
    };
    // Sized by the table, so a new row needs no second change here.
    std::array<bool, std::size (corrections)> applies {};
    for (size_t i = 0; i < applies.size(); ++i)
    {
        const auto& row = corrections[i];
        const auto own = at (row.id);
        // With programUp at 1180, 936 and no override for tracking, both of their rows apply. Were
        // the rows carried out in this same loop, programUp would already sit at 189, 961 when
        // tracking is judged, and tracking would get no place. A row with `whenEquals` passes over
        // an id that has no override, since an empty optional does not equal a rectangle.
        applies[i] = row.whenEquals.has_value() ? own == row.whenEquals
                                                : ! own.has_value() && at (row.neighbour) == row.neighbourAt;
    }
    for (size_t i = 0; i < applies.size(); ++i)
        if (applies[i])
            store.setOverride (corrections[i].id, corrections[i].bounds, false, {});
}

void migrateLoadedLayout (LayoutOverrideModel& store)
{
    // The two migrations work on separate ids, "sidebar." in the first and "bottom." or "editor."
    // in the second, so neither feeds the other.
    migrateMacroSidebarLayoutOverrides (store);
    migrateRelease011LayoutOverrides (store);
}

//==============================================================================
bool isBackupFile (const juce::File& file)
{
    // Either sign is enough: a backup moved elsewhere is still known by its name, and one renamed
    // in place by its folder. Only the direct parent folder counts.
    return file.getParentDirectory().getFileName().equalsIgnoreCase ("Backups")
           || file.getFileName().containsIgnoreCase (".backup-");
}

juce::String getLayoutFileBaseName (const juce::File& file)
{
    // The double ending goes as a whole. Dropping just the last extension would turn
    // Default.layout.json into Default.layout, and backup names are built on this result.
    const auto name = file.getFileName();
    if (name.endsWithIgnoreCase (".layout.json"))
        return name.dropLastCharacters (juce::String (".layout.json").length());
    return file.getFileNameWithoutExtension();
}

juce::File normaliseSaveAsFile (const juce::File& chosen)
{
    const auto name = chosen.getFileName();
    const auto folder = chosen.getParentDirectory();
    // The full ending must be tested before plain .json, or Mine.layout.json would become
    // Mine.layout.layout.json. Further down, Mine.layout gains .json, Mine.json becomes
    // Mine.layout.json, and Mine or Mine.v2 gets the whole ending.
    if (name.endsWithIgnoreCase (".layout.json"))
        return chosen;
    if (name.endsWithIgnoreCase (".layout"))
        return folder.getChildFile (name + ".json");
    if (chosen.hasFileExtension (".json"))
        return folder.getChildFile (chosen.getFileNameWithoutExtension() + ".layout.json");
    return folder.getChildFile (name + ".layout.json");
}

juce::String fileTimeStamp (juce::Time time)
{
    // Fixed widths with the year first make the stamps sort by time as plain text. They go no
    // finer than a second, so a stamp alone does not make a name unique.
    return time.formatted ("%Y%m%d-%H%M%S");
}

juce::File createSaveBackup (const juce::File& file, juce::Time now, juce::String* failure)
{
    // An empty result with `failure` untouched means there was nothing to back up, which is not an
    // error.
    if (! file.existsAsFile())
        return {};
    const auto folder = file.getSiblingFile ("Backups");
    if (SafeFile::makeFolder (folder).failed())
    {
        if (failure != nullptr)
            *failure = "the folder " + folder.getFullPathName() + " could not be made";
        return {};
    }

    const auto stem = getLayoutFileBaseName (file) + ".backup-" + fileTimeStamp (now);
    auto backup = folder.getChildFile (stem + ".layout.json");
    // Two saves within one second share a stamp: the first takes the plain name, the next gets
    // "-2", then "-3", so an earlier backup is not overwritten.
    for (int n = 2; backup.exists(); ++n)
        backup = folder.getChildFile (stem + "-" + juce::String (n) + ".layout.json");
    const auto copied = SafeFile::copyFile (file, backup, layoutDocumentLimits.bytes);
    if (copied.failed() && failure != nullptr)
        *failure = copied.getErrorMessage();
    return copied ? backup : juce::File();
}

bool verifySavedTargets (const juce::File& file, const ExpectedTargets& expected, juce::String& failure,
                         int& verifiedCount)
{
    // Counts matches as they are found, so after a mismatch it tells how many items passed before
    // the one named in the failure.
    verifiedCount = 0;
    if (! file.existsAsFile())
    {
        failure = "The layout file was not created.";
        return false;
    }
    juce::String problem;
    const auto document = readLayoutDocument (file, problem);
    const auto* object = document.getDynamicObject();
    if (problem.isNotEmpty() || object == nullptr)
    {
        failure = "The saved layout file could not be parsed.";
        return false;
    }
    // With no items expected, a file that parses is enough, and the count stays 0.
    if (expected.empty())
        return true;

    // The first entry of each id counts, as it is the one a load keeps.
    std::map<juce::String, const juce::DynamicObject*> firstEntries;
    // The map borrows pointers into `document` and must not outlive it. Ids are trimmed here while
    // the expected ones are compared as given, so those must come without surrounding spaces.
    // emplace leaves an existing entry alone, which is what makes the first one count.
    if (const auto* entries = object->getProperty ("targets").getArray())
        for (const auto& entry : *entries)
            if (const auto* target = entry.getDynamicObject())
                firstEntries.emplace (target->getProperty ("id").toString().trim(), target);

    for (const auto& [id, rect] : expected)
    {
        const auto found = firstEntries.find (id);
        if (found == firstEntries.end())
        {
            failure = "Missing saved layout target: " + id;
            return false;
        }
        const auto read = [entry = found->second] (const char* key) {
            return JsonNumbers::toInt (entry->getProperty (key));
        };
        const auto x = read ("x"), y = read ("y"), w = read ("width"), h = read ("height");
        // All four numbers must be present before they are dereferenced; one that is missing or
        // does not convert is reported as a mismatch, like a wrong one.
        if (! (x && y && w && h) || LayoutRect { *x, *y, *w, *h } != rect)
        {
            failure = "Saved bounds did not match for " + id;
            return false;
        }
        ++verifiedCount;
    }
    return true;
}

DefaultFilePreparation prepareDefaultFile (const juce::File& defaultFile, const void* builtIn, size_t builtInSize)
{
    DefaultFilePreparation prepared;
    const auto path = defaultFile.getFullPathName();
    // The broken link has to be caught first: existsAsFile finds no file behind it, so it would
    // otherwise be taken for a first start and written to.
    if (const auto broken = SafeFile::brokenLinkOnTheWay (defaultFile); broken.isNotEmpty())
    {
        prepared.line = "The layout file " + path + " is not read: " + broken
                        + ". The built-in layout is used, kept in memory: nothing is written there while the link "
                          "leads nowhere. Once the link leads to the file, the next start reads it.";
    }
    else if (defaultFile.exists() && ! OutsideFile::isRegularFile (defaultFile))
    {
        // Not a first start: something of the user's (or another program's)
        // stands there. Nothing opens it, and nothing is written over it.
        prepared.line = "The layout file " + path + " is not read: " + OutsideFile::whyNotARegularFile (defaultFile)
                        + ". The built-in layout is used, kept in memory; the file is left where it is.";
        // Set here and returned at once, because existsAsFile only tells a file from a folder and
        // could say yes to something that must not be opened.
        prepared.builtInInMemory = true;
        return prepared;
    }
    else if (! defaultFile.existsAsFile())
    {
        // A failed write does not stop the start: the line goes to the log, and the flag set at
        // the end asks for the built-in layout from memory.
        if (const auto written = SafeFile::replaceWithData (defaultFile, builtIn, builtInSize); written.failed())
            prepared.line = SafeFile::failureLine ("Could not save the layout file: " + path, written);
    }
    else if (const auto repair =
                 CutShortFiles::rewriteIfCutShort (defaultFile, builtIn, builtInSize, "The layout file");
             repair.wasCutShort)
    {
        prepared.line = repair.line + ".";
    }
    // Asked of the disk after the branches, so it shows what they achieved: false once the file
    // has been written, true when the write failed or the link leads nowhere.
    prepared.builtInInMemory = ! defaultFile.existsAsFile();
    return prepared;
}

bool restoreAfterFailedSave (const juce::File& target, const juce::File& backup)
{
    if (backup != juce::File() && backup.existsAsFile())
        return SafeFile::copyFile (backup, target, layoutDocumentLimits.bytes);
    const auto written = SafeFile::fileBehindLinks (target);
    // A file that is already gone counts as success, since the aim is that none is left.
    return ! written.existsAsFile() || written.deleteFile();
}

SaveResult writeAndVerify (const LayoutOverrideModel& store, const SaveRequest& request)
{
    SaveResult result;
    const auto& target = request.target;
    SafeFile::makeFolder (target.getParentDirectory());

    // Noted before the backup, because an empty backup can mean either no earlier file or a failed
    // copy. Only the second stops the save, and it does so before the old file is replaced.
    const auto existed = target.existsAsFile();
    juce::String backupFailure;
    result.backup = createSaveBackup (target, request.now, &backupFailure);
    if (existed && result.backup == juce::File())
    {
        result.failure = "Could not create a backup"
                         + (backupFailure.isNotEmpty() ? " (" + backupFailure + ")" : juce::String())
                         + ", so the " + request.subject + " was not written.";
        return result;
    }

    // The write is atomic: when it fails the previous file is still in place,
    // untouched, and the backup just made of it is one copy too many (on a
    // full disk, it takes the space the next try needs).
    if (const auto written = store.writeDocumentFile (target); written.failed())
    {
        // The field is cleared only when the delete worked, so a backup that remains on disk is
        // still reported to the caller.
        if (result.backup != juce::File() && result.backup.deleteFile())
            result.backup = juce::File();
        result.failure = SafeFile::failureLine ("The " + request.subject + " file could not be written", written)
                         + (existed ? ". The previous layout file is unchanged." : ". No file was written.");
        return result;
    }

    if (request.beforeVerify)
        request.beforeVerify (target);
    juce::String failure;
    // A write that reported success does not count as saved until the expected items have been
    // read back from the file.
    if (verifySavedTargets (target, request.expected, failure, result.verifiedCount))
    {
        result.saved = true;
        return result;
    }

    // Only a save with nothing before it has no backup.
    const auto haveBackup = result.backup.existsAsFile();
    const auto restored = restoreAfterFailedSave (target, result.backup);
    // `saved` stays false on both paths, even when the old layout is back in place; the text adds
    // to the mismatch what now stands on disk.
    if (haveBackup)
        result.failure = failure
                         + (restored ? " The previous layout was restored from "
                                     : " The previous layout could not be restored; the backup is at ")
                         + result.backup.getFullPathName() + ".";
    else
        result.failure =
            failure + " There was no layout file before this save; the file it wrote "
            + (restored ? juce::String ("was removed.")
                        : "could not be removed: " + SafeFile::fileBehindLinks (target).getFullPathName() + ".");
    return result;
}
} // namespace A6LayoutFiles
