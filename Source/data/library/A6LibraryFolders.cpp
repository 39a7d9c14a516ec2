/*
 * Works out where the library, its environment file, the sync captures and the generator intake
 * live on disk, then makes and tidies those folders. The storage setting goes through
 * getOrvaneDataDirectory, which falls back to the default folder. Two finders build on its result
 * to pick out a chosen folder that holds no library, or one whose name does not survive a UTF-8
 * round trip, and a matching describer words each case. The path getters only join names onto
 * LibraryFolders; creation is left to ensureOrvaneLibraryDirectories. The one piece of shared
 * state is the provider of the embedded tag table, which must be registered before that call for
 * the table to be written.
 */
#include "data/library/A6LibraryFolders.h"

#include "data/util/A6LogText.h"
#include "data/util/A6Preferences.h"
#include "data/util/FolderWalk.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"
#include "data/util/SettingsFileText.h"

#include <array>
#include <atomic>
#include <cstring>

namespace A6Librarian
{
namespace
{
// Null until a provider is registered; getEmbeddedKnownProgramTags then returns an empty span.
std::atomic<KnownProgramTagsResourceProvider> knownTagsProvider { nullptr };

// The position is the category number used by the intake and feedback getters (0 is Bass, 11 is
// Atmosphere), so reordering the names would send existing numbers to other folders. The range
// checks and creation loops take their limit from the array's size.
constexpr std::array<const char*, 12> categoryFolderNames { "Bass",  "Lead", "Pad",        "Pluck",
                                                            "Bell",  "FX",   "Percussion", "StringsChoir",
                                                            "Brass", "Keys", "SeqArp",     "Atmosphere" };

// Tests only that a path was given, not that the folder exists; a default-constructed juce::File
// has an empty path and means no repository.
bool hasDevelopmentRepository (const LibraryFolders& folders)
{
    return folders.developmentRepository.getFullPathName().isNotEmpty();
}
} // namespace

// Gives the folder named by the setting without checking that it exists. A blank setting quietly
// means the default folder, while a relative one such as "Music/Orvane" also gives the default but
// sets settingRefused, so the caller can tell the two apart.
juce::File getOrvaneDataDirectory (const juce::String& libraryRootSetting, const juce::File& defaultFolder,
                                   bool* settingRefused)
{
    const auto value = libraryRootSetting.trim();
    // Cleared first, so that a value left over from the caller cannot pass for a refusal on the
    // paths that return without setting it.
    if (settingRefused != nullptr)
        *settingRefused = false;
    if (value.isEmpty())
        return defaultFolder;
    if (! juce::File::isAbsolutePath (value))
    {
        if (settingRefused != nullptr)
            *settingRefused = true;
        return defaultFolder;
    }
    return juce::File (value);
}

bool holdsOrvaneLibrary (const juce::File& folder)
{
    // The repository is left empty because the environment path depends on the data folder alone.
    const auto environment = getDefaultExchangeFile ({ folder, {} });
    // Whatever stands there (a damaged file, a FIFO, a link to a drive not
    // mounted) is the musician's: the start reads it, or says what it is.
    return OutsideFile::isFolder (folder)
           && (OutsideFile::isThere (environment) || environment.isSymbolicLink()
               || OutsideFile::isThere (SafeFile::backupFileFor (environment))
               || SafeFile::backupFileFor (environment).isSymbolicLink());
}

// Returns an empty File when there is nothing to report. The default folder is exempt even when
// the setting spells it out, so a first start with no library there is not taken for a missing
// drive. A refused setting is exempt too, since it already resolved to the default.
juce::File findMissingStorageFolder (const juce::String& libraryRootSetting, const juce::File& defaultFolder)
{
    bool refused = false;
    const auto folder = getOrvaneDataDirectory (libraryRootSetting, defaultFolder, &refused);
    if (refused || folder == defaultFolder || holdsOrvaneLibrary (folder))
        return {};
    return folder;
}

juce::String describeMissingStorageFolder (const juce::File& folder)
{
    if (OutsideFile::isFolder (folder))
        return "The library folder " + folder.getFullPathName()
               + " chosen with SET STORAGE holds no library (a drive not mounted, a sync folder not synced yet?). "
                 "Orvane runs on a generated library kept in memory and creates or writes nothing there, even once "
                 "the library appears, until the folder is chosen again: CREATE FOLDER saves this library there, SET "
                 "STORAGE chooses a folder.";
    return "The library folder " + folder.getFullPathName()
           + " chosen with SET STORAGE is missing (a drive not mounted?). Orvane runs on a generated library kept in "
             "memory and creates or writes nothing there, even once the folder appears, until it is chosen again: "
             "CREATE FOLDER makes it and saves this library there, SET STORAGE chooses a folder.";
}

// Decodes the path one character at a time, encodes it again and demands the same bytes. "é" as C3
// A9 passes: the lead byte claims 2 bytes and writing U+00E9 gives the same 2. The overlong form
// C0 AF fails, because its character "/" is written as a single byte. An empty path passes.
bool isCarriedAsItIs (const juce::String& path)
{
    const auto* bytes = path.toRawUTF8();
    for (juce::CharPointer_UTF8 next (bytes); ! next.isEmpty();)
    {
        const auto* start = next.getAddress();
        // The bytes CharPointer_UTF8's operator++ steps over: the lead byte's
        // count, whatever follows (worked out here: it would step past the
        // end of a text cut inside a sequence).
        auto stepped = 1;
        // Counts the set bits below the top one, stopping at the first clear bit and at 4 bytes in
        // total. A Latin-1 E9 (1110 1001) claims 3 bytes, so standing last in a name it cannot
        // match what is really there.
        if (const auto lead = (unsigned char) *start; lead >= 0x80)
            for (unsigned char bit = 0x40; (lead & bit) != 0 && bit > 0x8; bit = (unsigned char) (bit >> 1))
                ++stepped;
        const auto character = next.getAndAdvance();
        const auto read = (int) (next.getAddress() - start);
        char written[8] {};
        juce::CharPointer_UTF8 writer (written);
        writer.write (character);
        // The lengths are compared before the bytes, so memcmp only runs when exactly `read` bytes
        // were written to the buffer.
        if (read != stepped || (int) (writer.getAddress() - written) != read
            || std::memcmp (written, start, (size_t) read) != 0)
            return false;
    }
    return true;
}

// Follows the same exemptions as findMissingStorageFolder, but looks only at the spelling of the
// path and not at what is on disk.
juce::File findStorageFolderNotCarried (const juce::String& libraryRootSetting, const juce::File& defaultFolder)
{
    bool refused = false;
    const auto folder = getOrvaneDataDirectory (libraryRootSetting, defaultFolder, &refused);
    if (refused || folder == defaultFolder || isCarriedAsItIs (folder.getFullPathName()))
        return {};
    return folder;
}

juce::String describeStorageFolderNotCarried (const juce::File& folder)
{
    return "The library folder " + A6LogText::shownPath (folder) + " named in the settings has a name that is not UTF-8 (a name from another system's encoding?), which "
             "Orvane cannot save under as it is. Its library is not read: Orvane runs on a generated library kept in "
             "memory and creates or writes nothing there. Rename the folder with a UTF-8 name (or copy its library "
             "to such a folder), then choose it with SET STORAGE.";
}

// A clause rather than a sentence: it has to follow words that name the folder.
juce::String whyStorageFolderNotCarriedIsWithheld()
{
    return "whose name is not UTF-8 and cannot be saved under as it is: nothing is written there";
}

// Three outcomes: no value can be recovered from the damaged bytes, the recovered value leads to
// the default folder so nothing changes, or it names another folder that the musician has to
// choose again. A relative value falls in the second case, as it would have been refused before
// the damage too.
juce::String describeStorageAfterUnreadableSettings (const juce::MemoryBlock& damagedSettings,
                                                     const juce::File& defaultFolder)
{
    const auto readFrom = "the library is now read from " + defaultFolder.getFullPathName();
    const auto setting =
        SettingsFileText::findValueInDamagedText (damagedSettings, A6Preferences::Keys::libraryRootDirectory);
    if (setting.trim().isEmpty())
        return "A storage folder chosen with SET STORAGE, if there was one, was lost with the settings file: "
               + readFrom + ".";
    const auto chosen = getOrvaneDataDirectory (setting, defaultFolder);
    if (chosen == defaultFolder)
        return "The library is read from " + defaultFolder.getFullPathName() + ", as before.";
    return "The storage folder chosen with SET STORAGE, " + chosen.getFullPathName()
           + ", was lost with the settings file: " + readFrom
           + ". Choose the folder again with SET STORAGE to go back to it.";
}

// Climbs from start towards the root, examining at most 12 folders with start itself as the first,
// and returns the nearest one holding both marker files. An empty File means none was found, which
// sends captures and intake to the data folder.
juce::File findDevelopmentRepository (const juce::File& start)
{
    constexpr int foldersExamined = 12;
    auto folder = start;
    for (int examined = 0; examined < foldersExamined; ++examined)
    {
        if (folder.getFullPathName().isEmpty())
            break;
        if (folder.getChildFile ("CMakeLists.txt").existsAsFile()
            && folder.getChildFile ("Source").getChildFile ("plugin").getChildFile ("Main.cpp").existsAsFile())
            return folder;
        // The root is its own parent, so an unchanged path means the top was reached. From /a/b
        // the folders examined are /a/b, /a and /, and then the climb ends.
        const auto parent = folder.getParentDirectory();
        if (parent.getFullPathName().equalsIgnoreCase (folder.getFullPathName()))
            break;
        folder = parent;
    }
    return {};
}

juce::File getEnvironmentsDirectory (const LibraryFolders& folders)
{
    return folders.dataFolder.getChildFile ("Environments");
}

// An empty string means the folder could be listed, so callers can test the result before
// reporting it.
juce::String describeUnreadableEnvironmentsFolder (const LibraryFolders& folders)
{
    const auto folder = getEnvironmentsDirectory (folders);
    const auto problem = FolderWalk::problemListing (folder);
    if (problem.isEmpty())
        return {};
    return "The Environments folder " + folder.getFullPathName() + " cannot be read: " + problem
           + ". The environment, its backup and the copies kept there cannot be read or saved.";
}

juce::File getDefaultExchangeFile (const LibraryFolders& folders)
{
    return getEnvironmentsDirectory (folders).getChildFile ("Default.a6x");
}

juce::File getSyncCapturesRootDirectory (const LibraryFolders& folders)
{
    return hasDevelopmentRepository (folders) ? folders.developmentRepository.getChildFile ("SyncCaptures")
                                              : folders.dataFolder.getChildFile ("Sync Captures");
}

juce::File getLatestProgramBankCaptureDirectory (const LibraryFolders& folders, int bank)
{
    // The cast turns a negative bank into a huge number, so it is capped like any other large one:
    // 3 gives "bank-03", while 200 and -1 both give "bank-15".
    const auto capped = juce::jmin (15u, (unsigned int) bank);
    return getSyncCapturesRootDirectory (folders)
        .getChildFile ("LatestProgramBank")
        .getChildFile ("bank-" + juce::String (capped).paddedLeft ('0', 2));
}

juce::File getGeneratorIntakeDirectory (const LibraryFolders& folders)
{
    return hasDevelopmentRepository (folders) ? folders.developmentRepository.getChildFile ("GeneratorIntake")
                                              : folders.dataFolder.getChildFile ("Generator Intake");
}

juce::File getGenerationCategoryIntakeDirectory (const LibraryFolders& folders, int category)
{
    const auto inRange = category >= 0 && category < (int) categoryFolderNames.size();
    return getGeneratorIntakeDirectory (folders).getChildFile (inRange ? categoryFolderNames[(size_t) category]
                                                                       : "Program");
}

// Kind 0 has its own folder directly in the intake, outside GenerationFeedback. Kind 1 gives
// GenerationFeedback/Lead, and a kind outside 0 to 11 gives GenerationFeedback/Program.
juce::File getGenerationFeedbackDirectory (const LibraryFolders& folders, int kind)
{
    const auto intake = getGeneratorIntakeDirectory (folders);
    if (kind == 0)
        return intake.getChildFile ("BassFeedback");
    const auto inRange = kind >= 1 && kind < (int) categoryFolderNames.size();
    return intake.getChildFile ("GenerationFeedback")
        .getChildFile (inRange ? categoryFolderNames[(size_t) kind] : "Program");
}

// Can run at every start, since an existing tag table is kept. The results of making folders and
// writing the table are not reported, so a caller cannot conclude from its return that they exist.
void ensureOrvaneLibraryDirectories (const LibraryFolders& folders)
{
    const auto& data = folders.dataFolder;
    // A library folder the start found missing gets nothing, the tag table
    // included, until it is chosen again.
    if (SafeFile::withheldFolderOnTheWay (data).isNotEmpty())
        return;
    for (const auto* name : { "Programs", "Mixes", "Banks", "Environments" })
        SafeFile::makeFolder (data.getChildFile (name));

    // An existing file is never touched: the musician may have edited it. A
    // folder of that name is left alone too; the table is then read from the
    // embedded copy.
    const auto table = data.getChildFile (knownProgramTagsFileName);
    if (! table.exists())
    {
        const auto embedded = getEmbeddedKnownProgramTags();
        // With no embedded table nothing is written, which avoids leaving an empty file that later
        // starts would keep as the musician's own.
        if (! embedded.empty())
            SafeFile::replaceWithData (table, embedded.data(), embedded.size());
    }

    SafeFile::makeFolder (data.getChildFile ("Layouts"));
    SafeFile::makeFolder (getSyncCapturesRootDirectory (folders));
    SafeFile::makeFolder (getGeneratorIntakeDirectory (folders));
    for (int category = 0; category < (int) categoryFolderNames.size(); ++category)
        SafeFile::makeFolder (getGenerationCategoryIntakeDirectory (folders, category));
    // Made separately because the feedback loop starts at kind 1; this is the folder
    // getGenerationFeedbackDirectory gives for kind 0.
    SafeFile::makeFolder (getGeneratorIntakeDirectory (folders).getChildFile ("BassFeedback"));
    for (int kind = 1; kind < (int) categoryFolderNames.size(); ++kind)
        SafeFile::makeFolder (getGenerationFeedbackDirectory (folders, kind));
    for (const auto* name : { "ProgramDumpVerification", "EffectMappingVerification", "FilterMappingVerification" })
        SafeFile::makeFolder (getGeneratorIntakeDirectory (folders).getChildFile (name));
}

// Returns the number of files removed over all the folders visited. The settings and user presets
// folders are tidied even when the library folder is withheld, because that test covers the data
// folder alone.
int removeStaleTemporaryFiles (const LibraryFolders& folders, const juce::File& settingsFolder,
                               const juce::File& userPresetsFolder, juce::Time now)
{
    // A save in progress holds its file locked; the age only spares one that
    // another start has just begun to write, before its lock.
    const auto since = now - juce::RelativeTime::minutes (1.0);
    const auto& data = folders.dataFolder;
    auto removed = 0;
    // A withheld library folder gets nothing, not even a removal.
    if (SafeFile::withheldFolderOnTheWay (data).isEmpty())
    {
        removed += SafeFile::removeStaleTemporaryFiles (data, since);
        for (const auto* name : { "Environments", "Programs", "Mixes", "Banks", "Layouts", "Layouts/Backups" })
            removed += SafeFile::removeStaleTemporaryFiles (data.getChildFile (name), since);
    }
    removed += SafeFile::removeStaleTemporaryFiles (settingsFolder, since);
    if (userPresetsFolder.isDirectory())
    {
        removed += SafeFile::removeStaleTemporaryFiles (userPresetsFolder, since);
        // User presets can sit in subfolders of any name, so these are found by walking, unlike
        // the fixed list used for the library.
        for (const auto& folder : FolderWalk::foldersBelow (userPresetsFolder))
            removed += SafeFile::removeStaleTemporaryFiles (folder, since);
    }
    return removed;
}

void setKnownProgramTagsResourceProvider (KnownProgramTagsResourceProvider provider)
{
    knownTagsProvider.store (provider);
}

std::span<const std::uint8_t> getEmbeddedKnownProgramTags()
{
    // Loaded once into a local, so the null test and the call use the same pointer even if another
    // thread registers a provider in between. The span owns nothing: the provider's bytes must
    // outlive its use.
    const auto provider = knownTagsProvider.load();
    return provider == nullptr ? std::span<const std::uint8_t>() : provider();
}
} // namespace A6Librarian
