#pragma once

#include "data/layout/LayoutOverrideModel.h"

#include <juce_core/juce_core.h>

#include "data/library/A6LibrarianDocumentReader.h"

#include <functional>
#include <utility>
#include <vector>

// The layout files of the data folder: "Layouts/*.layout.json", the default
// one among them, the checks a file passes before it replaces the overrides of
// a store, the corrections older layouts get after every load, and the save:
// a backup first, the write, then a read-back of every item it must hold.
namespace A6LayoutFiles
{
// A layout of the size of a full default layout (3,099 positions, 2,563
// styles) is 645 KB of JSON: 31,139 values, at most 8 members in an object,
// 52,078 member lookups (scripts/bench, LayoutDocumentLoad/baseline); an
// override of every one of the 3,868 targets is about a quarter more. The
// limits are 30 to 300 times that, and a layout at all of them at once
// (33 MB) reads in about 0.8 s in Release. A layout's backup is read with the same limits.
inline constexpr A6Librarian::DocumentLimits layoutDocumentLimits { (size_t) 32 * 1024 * 1024,
                                                                    { 1024, 2000000, 16000000 } };

// "Default.layout.json" in the "Layouts" folder of the data folder.
juce::File getDefaultLayoutFile (const juce::File& dataFolder);

// The folder's own files whose name ends with ".layout.json" (any case),
// newest first by modification time, equal times by name, so the start
// always picks the same file; none when the folder does not exist.
juce::Array<juce::File> listNewestFirst (const juce::File& layoutFolder);

// The entries of the file's "targets", "styles" and "pageHeights" arrays,
// whether or not the store took each of them.
struct LoadCounts
{
    int targets = 0;
    int styles = 0;
    int pageHeights = 0;
};

// Loads a layout file into the store, replacing all its overrides, after the
// file has been read into a scratch store. On failure the error names the
// file and the store is untouched. Migrations are the caller's next step.
bool loadInto (LayoutOverrideModel& store, const juce::File& file, juce::String& error,
               LoadCounts* counts = nullptr);

// Older layouts kept macros 5 and 6 as two bars in each sidebar pane; the
// bars are now macros 7 and 8, and 5 and 6 are knobs under their labels.
void migrateMacroSidebarPaneLayoutOverrides (LayoutOverrideModel& store, const juce::String& pane);
void migrateMacroSidebarLayoutOverrides (LayoutOverrideModel& store);

// Fourteen fixed corrections of rectangles that one release wrote wrongly.
// The four that place an id the layout leaves unplaced apply only when the
// neighbour each was written against sits, in the loaded layout, at the
// rectangle that release gave it.
void migrateRelease011LayoutOverrides (LayoutOverrideModel& store);

// Both migrations, in the order every load runs them.
void migrateLoadedLayout (LayoutOverrideModel& store);

// A LOAD of a backup tests it without making it the file SAVE writes.
bool isBackupFile (const juce::File& file);

// "Default.layout.json" gives "Default", "Studio.LAYOUT.JSON" "Studio",
// "notes.json" "notes".
juce::String getLayoutFileBaseName (const juce::File& file);

// The file SAVE AS writes for the name the user chose: always ".layout.json",
// in the chosen folder.
juce::File normaliseSaveAsFile (const juce::File& chosen);

// Local time as "%Y%m%d-%H%M%S", the stamp of backups and SAVE AS names.
juce::String fileTimeStamp (juce::Time time);

// Copies an existing file to "Backups" beside it under the first free name of
// base + ".backup-" + stamp [+ "-" + n from 2] + ".layout.json"; an empty
// file when there was nothing to back up or the copy failed (`failure`, when
// given, then says why).
juce::File createSaveBackup (const juce::File& file, juce::Time now, juce::String* failure = nullptr);

// The items a save must find in the written file, in the order they are
// checked.
using ExpectedTargets = std::vector<std::pair<juce::String, LayoutRect>>;

// Reads the written file back; false with the failure text when it lacks an
// item or holds other bounds for it.
bool verifySavedTargets (const juce::File& file, const ExpectedTargets& expected, juce::String& failure,
                         int& verifiedCount);

// The start's step before it loads the layouts. A first start writes the
// built-in layout as the default file; a default file that a full disk cut
// short at its first start holds nothing of the musician's and is written
// again whole. A default file behind a link that leads nowhere (a sync folder
// or a drive not mounted yet) is no first start: nothing is written there.
struct DefaultFilePreparation
{
    // For the log, when there is something to say.
    juce::String line;
    // There is no default file to load: when no other layout file loads, the
    // built-in layout is used from memory, as on a first start.
    bool builtInInMemory = false;
};
DefaultFilePreparation prepareDefaultFile (const juce::File& defaultFile, const void* builtIn, size_t builtInSize);

// Puts the backup's bytes back over the target (never deleting it first, so a
// failed copy still leaves a file); without a backup the file the save wrote
// goes (for a link, the file behind it: the link stays).
bool restoreAfterFailedSave (const juce::File& target, const juce::File& backup);

// Steps 6 to 9 of a save, shared by SAVE, SAVE AS and the Digital FX save.
struct SaveRequest
{
    juce::File target;
    ExpectedTargets expected;
    juce::Time now;
    // "layout" or "Digital FX layout", the subject of the failure texts.
    juce::String subject { "layout" };
    // A test's stand-in for another program changing the file between the
    // write and the read-back.
    std::function<void (const juce::File&)> beforeVerify {};
};

struct SaveResult
{
    bool saved = false;
    juce::String failure;
    juce::File backup;
    int verifiedCount = 0;
};

SaveResult writeAndVerify (const LayoutOverrideModel& store, const SaveRequest& request);
} // namespace A6LayoutFiles
