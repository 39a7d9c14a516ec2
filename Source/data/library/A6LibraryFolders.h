#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <span>

// The data folder and the tree below it: every librarian file, and the
// capture, generator and layout files of other subsystems, lives there.
// Nothing here caches a path, so a new storage folder takes effect at the
// next call.
namespace A6Librarian
{
// Where the tree lives: the data folder, and the development source tree when
// one was found (its "SyncCaptures" and "GeneratorIntake" then take the
// captures and the generator's files); an empty path when there is none.
struct LibraryFolders
{
    juce::File dataFolder;
    juce::File developmentRepository;
};

// The data folder for a "libraryRootDirectory" setting: the value trimmed,
// when it is an absolute path; else `defaultFolder` (the "Orvane" folder of
// the user's data). A value that is not empty but no absolute path sets
// `settingRefused`: it never reaches juce::File, which cannot take it.
juce::File getOrvaneDataDirectory (const juce::String& libraryRootSetting, const juce::File& defaultFolder,
                                   bool* settingRefused = nullptr);

// The folder holds a library of Orvane's: something stands where its
// "Environments/Default.a6x" or that file's ".bak" belongs.
bool holdsOrvaneLibrary (const juce::File& folder);

// The folder the "libraryRootDirectory" setting names when it holds no
// library (holdsOrvaneLibrary): no folder is there (a drive not mounted, a
// sync folder not there yet, a file in its place), or an empty one (the
// mount point of a drive not mounted, a sync folder not synced yet). It is
// not a first start, and the start withholds it (SafeFile::WithheldFolder)
// rather than make a new library there. An empty path when the setting names
// none, names the default folder (which a first start makes), or names a
// folder that holds a library.
juce::File findMissingStorageFolder (const juce::String& libraryRootSetting, const juce::File& defaultFolder);

// What the log and the alert say of it.
juce::String describeMissingStorageFolder (const juce::File& folder);

// The path's bytes reach the filesystem as they are through juce::File: a
// juce::String holds a file name's bytes as given, but steps over them as
// UTF-8, and where a byte does not start the sequence it claims (a Latin-1
// letter before ASCII, 0xFF, a byte that only continues one, an overlong
// form), stepping forward skips other bytes than decoding reads, so a
// parent folder, a comparison or a folder made on the way reach another
// path. A sequence JUCE steps and writes back whole (a lone surrogate, a
// code point past U+10FFFF) is carried as it is.
bool isCarriedAsItIs (const juce::String& path);

// The folder the "libraryRootDirectory" setting names when its path is not
// carried as it is (SET STORAGE's chooser cannot pick one; a settings file
// from elsewhere can name it): whatever it holds could be read but nothing
// saved where it was read, so the start withholds it as a missing folder
// and reads nothing of its library. An empty path otherwise.
juce::File findStorageFolderNotCarried (const juce::String& libraryRootSetting, const juce::File& defaultFolder);

// What the log and the alert say of it, the path shown with U+FFFD for each
// byte that is not UTF-8.
juce::String describeStorageFolderNotCarried (const juce::File& folder);

// What every refusal to write there says after "it is in the library folder
// <path>, " (SafeFile::WithheldFolder).
juce::String whyStorageFolderNotCarriedIsWithheld();

// The start's sentence for a settings file that could not be read, about
// where the library is read from now (`defaultFolder`): the storage folder
// SET STORAGE chose was in that file and is lost with it. The folder is
// named when the damaged text still shows it, so it can be chosen again.
juce::String describeStorageAfterUnreadableSettings (const juce::MemoryBlock& damagedSettings,
                                                     const juce::File& defaultFolder);

// The source tree the program was built from, when it runs from there: the
// first of `start` and its parents (12 folders at most) that holds
// "CMakeLists.txt" and "Source/plugin/Main.cpp", both as files. An empty
// path when none does.
juce::File findDevelopmentRepository (const juce::File& start);

// "Environments/Default.a6x" in the data folder.
juce::File getDefaultExchangeFile (const LibraryFolders& folders);
juce::File getEnvironmentsDirectory (const LibraryFolders& folders);

// The start's sentence for an "Environments" folder that cannot be listed
// (FolderWalk::problemListing): the environment, its backup and the copies
// kept beside it are then out of reach. Empty when it lists or is missing.
juce::String describeUnreadableEnvironmentsFolder (const LibraryFolders& folders);

// The development tree's "SyncCaptures", else the data folder's "Sync Captures".
juce::File getSyncCapturesRootDirectory (const LibraryFolders& folders);

// "LatestProgramBank/bank-NN" below the captures root; the bank is capped at
// 15 as an unsigned value, so a negative bank gives "bank-15".
juce::File getLatestProgramBankCaptureDirectory (const LibraryFolders& folders, int bank);

// The development tree's "GeneratorIntake", else the data folder's "Generator Intake".
juce::File getGeneratorIntakeDirectory (const LibraryFolders& folders);

// The intake folder of a generation category 0..11 ("Bass" ... "Atmosphere"),
// "Program" for any other.
juce::File getGenerationCategoryIntakeDirectory (const LibraryFolders& folders, int category);

// Kind 0: "BassFeedback"; 1..11: "GenerationFeedback/<category>" ("Lead" ...
// "Atmosphere"); any other: "GenerationFeedback/Program".
juce::File getGenerationFeedbackDirectory (const LibraryFolders& folders, int kind);

// Creates the whole tree, each folder with its missing parents, failures
// ignored (what is then written there reports its own failure). Seeds
// "KnownProgramTags.json" from the embedded table only when no file of that
// name exists, so the musician's edits survive.
void ensureOrvaneLibraryDirectories (const LibraryFolders& folders);

// The start-up sweep: removes what saves that a crash or a power cut
// interrupted left behind, Orvane's own temporary files (see
// SafeFile::isTemporaryFileName) that no write holds and that nothing wrote
// to in the minute before `now`, from every folder of ours that holds saved
// files: the data folder and its "Environments", "Programs", "Mixes",
// "Banks", "Layouts" and "Layouts/Backups"; the settings folder; the user
// presets folder and every folder below it (no link to a folder is
// followed); nothing of a data folder the start withholds. Returns how many
// went.
int removeStaleTemporaryFiles (const LibraryFolders& folders, const juce::File& settingsFolder,
                               const juce::File& userPresetsFolder, juce::Time now);

//==============================================================================
// The embedded "A6KnownProgramTags.json". The data layer cannot see the
// plug-in's binary resources, so the plug-in installs a provider at start-up;
// without one the table is empty and nothing is seeded.
using KnownProgramTagsResourceProvider = std::span<const std::uint8_t> (*)();
void setKnownProgramTagsResourceProvider (KnownProgramTagsResourceProvider provider);
std::span<const std::uint8_t> getEmbeddedKnownProgramTags();

inline constexpr const char* knownProgramTagsFileName = "KnownProgramTags.json";
} // namespace A6Librarian
