#include "BoundSocket.h"
#include "LibraryTestSupport.h"
#include "Watchdog.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6LibraryFolders.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LibraryFoldersTestFile
{

using namespace A6Librarian;
using namespace LibraryTestSupport;

TEST (LibraryFolders, TheDataFolderSetting)
{
    const auto fallback = juce::File ("/home/musician/.local/share/Orvane");
    bool refused = true;
    EXPECT_EQ (getOrvaneDataDirectory ("", fallback, &refused), fallback);
    EXPECT_FALSE (refused);
    EXPECT_EQ (getOrvaneDataDirectory ("   ", fallback, &refused), fallback);
    EXPECT_EQ (getOrvaneDataDirectory ("  /srv/Library  ", fallback, &refused), juce::File ("/srv/Library"));
    EXPECT_FALSE (refused);
    // A relative path never reaches juce::File.
    EXPECT_EQ (getOrvaneDataDirectory ("Music/Orvane", fallback, &refused), fallback);
    EXPECT_TRUE (refused);
}

// A settings file that cannot be read takes with it the storage folder SET
// STORAGE chose: the start says where the library is read from now, and
// names the lost folder when the damaged text still shows it.
TEST (LibraryFolders, WhereTheLibraryIsReadFromAfterTheSettingsFileWasLost)
{
    const juce::File now ("/home/me/.local/share/Orvane");
    const juce::String readFrom = "the library is now read from /home/me/.local/share/Orvane";
    struct Case
    {
        const char* what;
        juce::String damaged;
        juce::String sentence;
    };
    const Case cases[] = {
        { "cut after the folder",
          R"(<?xml version="1.0" encoding="UTF-8"?>)"
          "\n"
          R"(<PROPERTIES><VALUE name="defaultPage" val="3"/>)"
          R"(<VALUE name="libraryRootDirectory" val="/mnt/Music/A6 &amp; more"/><VALUE name="lcd)",
          "The storage folder chosen with SET STORAGE, /mnt/Music/A6 & more, was lost with the settings file: "
              + readFrom + ". Choose the folder again with SET STORAGE to go back to it." },
        { "a name in another script",
          juce::String::fromUTF8 ("<PROPERTIES><VALUE name=\"libraryRootDirectory\" "
                                  "val=\"/home/me/J&#252;rgen/&#38899;&#27005;\"/>"),
          juce::String::fromUTF8 (
              "The storage folder chosen with SET STORAGE, /home/me/J\xc3\xbcrgen/\xe9\x9f\xb3\xe6\xa5\xbd, "
              "was lost with the settings file: ")
              + readFrom + ". Choose the folder again with SET STORAGE to go back to it." },
        { "cut inside the folder's name", R"(<PROPERTIES><VALUE name="libraryRootDirectory" val="/mnt/Mu)",
          "A storage folder chosen with SET STORAGE, if there was one, was lost with the settings file: " + readFrom
              + "." },
        { "no folder named", "\x01\x02garbage",
          "A storage folder chosen with SET STORAGE, if there was one, was lost with the settings file: " + readFrom
              + "." },
        { "the folder in use all along",
          R"(<PROPERTIES><VALUE name="libraryRootDirectory" val="/home/me/.local/share/Orvane"/>)",
          "The library is read from /home/me/.local/share/Orvane, as before." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto utf8 = c.damaged.toStdString();
        EXPECT_EQ (describeStorageAfterUnreadableSettings (juce::MemoryBlock (utf8.data(), utf8.size()), now),
                   c.sentence);
    }
}

TEST (LibraryFolders, FixedPaths)
{
    const LibraryFolders folders { juce::File ("/data/Orvane"), {} };
    EXPECT_EQ (getDefaultExchangeFile (folders).getFullPathName(), "/data/Orvane/Environments/Default.a6x");
    EXPECT_EQ (getLatestProgramBankCaptureDirectory (folders, 2).getFullPathName(),
               "/data/Orvane/Sync Captures/LatestProgramBank/bank-02");
    EXPECT_EQ (getLatestProgramBankCaptureDirectory (folders, 20).getFileName(), "bank-15");
    EXPECT_EQ (getLatestProgramBankCaptureDirectory (folders, -1).getFileName(), "bank-15");
    EXPECT_EQ (getGenerationFeedbackDirectory (folders, 0).getFullPathName(),
               "/data/Orvane/Generator Intake/BassFeedback");
    EXPECT_EQ (getGenerationFeedbackDirectory (folders, 11).getFullPathName(),
               "/data/Orvane/Generator Intake/GenerationFeedback/Atmosphere");
    for (const auto kind : { 12, -3 })
        EXPECT_EQ (getGenerationFeedbackDirectory (folders, kind).getFullPathName(),
                   "/data/Orvane/Generator Intake/GenerationFeedback/Program");
    EXPECT_EQ (getGenerationCategoryIntakeDirectory (folders, 7).getFileName(), "StringsChoir");

    const LibraryFolders development { juce::File ("/data/Orvane"), juce::File ("/src/orvane") };
    EXPECT_EQ (getSyncCapturesRootDirectory (development).getFullPathName(), "/src/orvane/SyncCaptures");
    EXPECT_EQ (getGeneratorIntakeDirectory (development).getFullPathName(), "/src/orvane/GeneratorIntake");
}

// Twelve folders are examined: the start and eleven above it.
TEST (LibraryFolders, TheDevelopmentTreeIsFoundWithinTwelveFolders)
{
    ScratchFolder scratch;
    const auto tree = scratch.root.getChildFile ("orvane");
    ASSERT_TRUE (tree.createDirectory() && tree.getChildFile ("CMakeLists.txt").replaceWithText ("project (Orvane)"));
    ASSERT_TRUE (tree.getChildFile ("Source/plugin/Main.cpp").create().wasOk());

    auto eleven = tree;
    for (int depth = 0; depth < 11; ++depth)
        eleven = eleven.getChildFile ("d" + juce::String (depth));
    ASSERT_TRUE (eleven.getChildFile ("deeper").createDirectory().wasOk());
    EXPECT_EQ (findDevelopmentRepository (tree), tree);
    EXPECT_EQ (findDevelopmentRepository (eleven), tree);
    EXPECT_EQ (findDevelopmentRepository (eleven.getChildFile ("deeper")), juce::File());

    // Marker names taken by folders do not count.
    for (const auto* taken : { "CMakeLists.txt", "Source/plugin/Main.cpp" })
    {
        const auto other = scratch.root.getChildFile (juce::String ("other-") + juce::String (taken).getLastCharacters (3));
        ASSERT_TRUE (other.createDirectory() && other.getChildFile ("CMakeLists.txt").replaceWithText ("x"));
        ASSERT_TRUE (other.getChildFile ("Source/plugin/Main.cpp").create().wasOk());
        ASSERT_TRUE (other.getChildFile (taken).deleteFile());
        ASSERT_TRUE (other.getChildFile (taken).createDirectory().wasOk());
        EXPECT_EQ (findDevelopmentRepository (other), juce::File()) << taken;
    }
    EXPECT_EQ (findDevelopmentRepository (juce::File()), juce::File());
}

TEST (LibraryFolders, TheTreeAndTheSeededTagTable)
{
    installEmbeddedKnownTags();
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    ensureOrvaneLibraryDirectories (folders);

    const auto& data = folders.dataFolder;
    for (const auto* path :
         { "Programs", "Mixes", "Banks", "Environments", "Layouts", "Sync Captures", "Generator Intake",
           "Generator Intake/Bass", "Generator Intake/Atmosphere", "Generator Intake/BassFeedback",
           "Generator Intake/GenerationFeedback/Lead", "Generator Intake/GenerationFeedback/Atmosphere",
           "Generator Intake/ProgramDumpVerification", "Generator Intake/EffectMappingVerification",
           "Generator Intake/FilterMappingVerification" })
        EXPECT_TRUE (data.getChildFile (path).isDirectory()) << path;
    EXPECT_FALSE (data.getChildFile ("Exports").exists());

    const auto table = data.getChildFile ("KnownProgramTags.json");
    const auto embedded = embeddedKnownTags();
    ASSERT_EQ (readBytes (table), juce::MemoryBlock (embedded.data(), embedded.size()));

    // The musician's edit survives a second run, byte for byte.
    const juce::String edited = "{\"programs\": [ ] , \"mine\": true}\n";
    ASSERT_TRUE (SafeFile::replaceWithText (table, edited));
    ensureOrvaneLibraryDirectories (folders);
    EXPECT_EQ (table.loadFileAsString(), edited);

    // A deleted table is written again from the embedded bytes.
    ASSERT_TRUE (table.deleteFile());
    ensureOrvaneLibraryDirectories (folders);
    EXPECT_EQ (readBytes (table), juce::MemoryBlock (embedded.data(), embedded.size()));
}

// What start-up says of the tag table: a table a full disk cut short at its
// first writing is written again whole; any other unreadable one is left as
// it is and reported.
TEST (LibraryFolders, AnUnreadableTagTableIsReportedAndACutOneWrittenAgain)
{
    installEmbeddedKnownTags();
    ScratchFolder scratch;
    const auto data = scratch.folders().dataFolder;
    const auto table = data.getChildFile ("KnownProgramTags.json");
    const auto embedded = embeddedKnownTags();
    const juce::MemoryBlock whole (embedded.data(), embedded.size());

    EXPECT_EQ (checkKnownProgramTagsAtStartup (data), "") << "no table: nothing to say";
    ASSERT_TRUE (SafeFile::replaceWithData (table, embedded.data(), embedded.size()));
    EXPECT_EQ (checkKnownProgramTagsAtStartup (data), "");

    for (const size_t kept : { (size_t) 0, (size_t) 100, embedded.size() - 1 })
    {
        ASSERT_TRUE (SafeFile::replaceWithData (table, embedded.data(), kept));
        EXPECT_EQ (checkKnownProgramTagsAtStartup (data),
                   "The tag table " + table.getFullPathName()
                       + " was cut short when it was first written; it was written again whole.\n");
        EXPECT_EQ (readBytes (table), whole);
    }

    const juce::String edited ("{\"programs\": [ {\"name\": \"Mine\"");
    ASSERT_TRUE (SafeFile::replaceWithText (table, edited));
    EXPECT_EQ (checkKnownProgramTagsAtStartup (data),
               "Could not read the tag table " + table.getFullPathName()
                   + ": The tag association table is not valid JSON. The built-in table is used; the file is left "
                     "as it is.\n");
    EXPECT_EQ (table.loadFileAsString(), edited);

    // A FIFO is neither opened nor replaced: the built-in table is used.
    ASSERT_TRUE (table.deleteFile());
    ASSERT_EQ (::mkfifo (table.getFullPathName().toRawUTF8(), 0644), 0);
    EXPECT_EQ (finishesWithin (std::chrono::seconds (10), "checking a FIFO named KnownProgramTags.json",
                               [&] { return checkKnownProgramTagsAtStartup (data); }),
               "Could not read the tag table " + table.getFullPathName()
                   + ": The tag association table could not be read (it is a FIFO (a named pipe), not a regular "
                     "file). The built-in table is used; the file is left as it is.\n");
    finishesWithin (std::chrono::seconds (10), "loading a FIFO named KnownProgramTags.json",
                    [&] { return loadKnownProgramTagAssociations (data); });
    EXPECT_FALSE (OutsideFile::isRegularFile (table));

    // A socket (which JUCE takes for a folder) or a folder is named the same way.
    ASSERT_TRUE (table.deleteFile());
    {
        const BoundSocket socket (table);
        ASSERT_TRUE (socket.isBound());
        EXPECT_EQ (checkKnownProgramTagsAtStartup (data),
                   "Could not read the tag table " + table.getFullPathName()
                       + ": The tag association table could not be read (it is a socket, not a regular file). The "
                         "built-in table is used; the file is left as it is.\n");
    }
    // juce::File would try to remove the socket as a folder.
    ASSERT_EQ (::unlink (table.getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (table.createDirectory());
    EXPECT_TRUE (checkKnownProgramTagsAtStartup (data).contains ("(it is a folder, not a regular file)"));
    ensureOrvaneLibraryDirectories ({ data, {} });
    EXPECT_TRUE (OutsideFile::isFolder (table)) << "nothing is seeded over it";
}

TEST (LibraryFolders, StartUpSweepsTheTemporaryFilesOfInterruptedSaves)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    const auto settings = scratch.root.getChildFile ("config/Orvane");
    const auto presets = folders.dataFolder.getChildFile ("User Presets");
    const auto now = juce::Time::getCurrentTime();
    const auto leave = [&] (const juce::File& file, juce::RelativeTime age)
    {
        EXPECT_TRUE (SafeFile::replaceWithText (file, "cut"));
        EXPECT_TRUE (file.setLastModificationTime (now - age));
        return file;
    };
    const auto data = [&] (const char* path) { return folders.dataFolder.getChildFile (path); };
    const auto hour = juce::RelativeTime::hours (1);
    const juce::File swept[] = {
        leave (data ("Environments/.Default.a6x.orvane-tmp-66df2bc1deadbeef"), hour),
        leave (data (".KnownProgramTags.json.orvane-tmp-1234abcd1234abcd"), hour),
        leave (data ("Layouts/Backups/.Default.backup-20250101-101010.layout.json.orvane-tmp-0000000000000009"), hour),
        leave (data ("Banks/.USER.a6b.orvane-tmp-deadbeefdeadbeef"), hour),
        leave (settings.getChildFile (".Orvane.settings.orvane-tmp-00000000cafef00d"), hour),
        leave (presets.getChildFile (".Mine.a6preset.orvane-tmp-0123456789abcdef"), hour),
        leave (presets.getChildFile ("Sections/portamento/.Glide.a6preset.orvane-tmp-fedcba9876543210"), hour),
    };
    const auto writing =
        leave (data ("Environments/.Default.a6x.orvane-tmp-000000000000beef"), juce::RelativeTime::seconds (2));
    // The musician's own files, hidden ones with names like those of earlier
    // builds' temporary files among them, in every folder swept.
    const juce::File kept[] = { leave (data ("Environments/Default.a6x"), hour),
                                leave (data (".notes_tempcafe.txt"), hour),
                                leave (data ("Environments/.Default_temp66df2bc1.a6x"), hour),
                                leave (settings.getChildFile (".notes_tempcafe.txt"), hour),
                                leave (presets.getChildFile ("Sections/portamento/.notes_tempcafe.txt"), hour) };

    EXPECT_EQ (removeStaleTemporaryFiles (folders, settings, presets, now), (int) std::size (swept));
    for (const auto& file : swept)
        EXPECT_FALSE (file.exists()) << file.getFullPathName();
    EXPECT_TRUE (writing.exists());
    for (const auto& file : kept)
        EXPECT_TRUE (file.exists()) << file.getFullPathName();
}

// Links between the preset folders ("A/up -> ..", "B/up -> ..") would take a
// walk that follows them round for ever; one out of the tree would take the
// sweep into a folder that is not ours. The sweep enters neither.
TEST (LibraryFolders, TheSweepFollowsNoLinkToAFolder)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    const auto presets = folders.dataFolder.getChildFile ("User Presets");
    const auto elsewhere = scratch.root.getChildFile ("Elsewhere");
    const auto now = juce::Time::getCurrentTime();
    const auto leave = [&] (const juce::File& file)
    {
        EXPECT_TRUE (SafeFile::replaceWithText (file, "cut"));
        EXPECT_TRUE (file.setLastModificationTime (now - juce::RelativeTime::hours (1)));
        return file;
    };
    const auto link = [] (const juce::File& at, const char* to)
    { EXPECT_EQ (::symlink (to, at.getFullPathName().toRawUTF8()), 0) << at.getFullPathName(); };

    const auto inA = leave (presets.getChildFile ("A/.Mine.a6preset.orvane-tmp-0123456789abcdef"));
    const auto inB = leave (presets.getChildFile ("B/deeper/.Glide.a6preset.orvane-tmp-fedcba9876543210"));
    const auto outside = leave (elsewhere.getChildFile (".Other.a6preset.orvane-tmp-00000000cafef00d"));
    link (presets.getChildFile ("A/up"), "..");
    link (presets.getChildFile ("B/up"), "..");
    link (presets.getChildFile ("Out"), elsewhere.getFullPathName().toRawUTF8());

    const auto removed = finishesWithin (std::chrono::seconds (60), "The start-up sweep of two looping links",
                                         [&] { return removeStaleTemporaryFiles (folders, {}, presets, now); });
    EXPECT_EQ (removed, 2);
    EXPECT_FALSE (inA.exists());
    EXPECT_FALSE (inB.exists());
    EXPECT_TRUE (outside.exists()) << "a folder behind a link is not ours to sweep";
}

// An Environments folder with something else in its place is said at the
// start; a missing one is a first start's, and a folder that lists is fine.
TEST (LibraryFolders, AnEnvironmentsFolderThatCannotBeListedIsSaid)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    const auto environments = getEnvironmentsDirectory (folders);
    EXPECT_EQ (describeUnreadableEnvironmentsFolder (folders), "");

    ASSERT_TRUE (folders.dataFolder.createDirectory().wasOk());
    ASSERT_EQ (::mkfifo (environments.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_EQ (describeUnreadableEnvironmentsFolder (folders),
               "The Environments folder " + environments.getFullPathName()
                   + " cannot be read: it is a FIFO (a named pipe), not a folder. The environment, its backup and "
                     "the copies kept there cannot be read or saved.");

    ASSERT_TRUE (environments.deleteFile());
    ASSERT_TRUE (environments.replaceWithText ("x"));
    EXPECT_TRUE (describeUnreadableEnvironmentsFolder (folders).contains ("it is a file, not a folder"));

    ASSERT_TRUE (environments.deleteFile());
    ASSERT_TRUE (environments.createDirectory().wasOk());
    EXPECT_EQ (describeUnreadableEnvironmentsFolder (folders), "");
}

// The folder SET STORAGE chose, missing at a start, is not a first start: the
// start withholds it, and neither the tree nor the environment is made there.
TEST (LibraryFolders, AChosenFolderThatIsMissingIsWithheldAndGetsNothing)
{
    installEmbeddedKnownTags();
    ScratchFolder scratch;
    const auto defaultFolder = scratch.root.getChildFile ("Default");
    const auto chosen = scratch.root.getChildFile ("Drive/A6 Library");
    const auto aFile = scratch.root.getChildFile ("a file");
    ASSERT_TRUE (aFile.replaceWithText ("x"));

    EXPECT_EQ (findMissingStorageFolder (chosen.getFullPathName(), defaultFolder), chosen);
    EXPECT_EQ (findMissingStorageFolder (aFile.getFullPathName(), defaultFolder), aFile);
    EXPECT_EQ (findMissingStorageFolder ("", defaultFolder), juce::File()) << "the default folder is made as before";
    EXPECT_EQ (findMissingStorageFolder (defaultFolder.getFullPathName(), defaultFolder), juce::File());
    EXPECT_EQ (findMissingStorageFolder ("relative/folder", defaultFolder), juce::File());

    // A folder is judged by the library in it: an empty one (the mount point
    // of a drive not mounted, a sync folder not synced yet), or one with an
    // empty "Environments", is missing; the environment or its backup alone,
    // of whatever kind, is a library.
    const auto mountPoint = scratch.root.getChildFile ("Mount point");
    const auto environments = mountPoint.getChildFile ("Environments");
    ASSERT_TRUE (environments.createDirectory());
    EXPECT_EQ (findMissingStorageFolder (mountPoint.getFullPathName(), defaultFolder), mountPoint);
    EXPECT_FALSE (holdsOrvaneLibrary (mountPoint));
    for (const auto* name : { "Default.a6x", "Default.a6x.bak" })
    {
        SCOPED_TRACE (name);
        const auto file = environments.getChildFile (name);
        ASSERT_TRUE (file.replaceWithText ("not even JSON"));
        EXPECT_EQ (findMissingStorageFolder (mountPoint.getFullPathName(), defaultFolder), juce::File());
        ASSERT_TRUE (file.deleteFile());
        ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
        EXPECT_TRUE (holdsOrvaneLibrary (mountPoint));
        ASSERT_TRUE (file.deleteFile());
    }
    ASSERT_EQ (::symlink ("/nonexistent/orvane/Default.a6x",
                          environments.getChildFile ("Default.a6x").getFullPathName().toRawUTF8()),
               0);
    EXPECT_TRUE (holdsOrvaneLibrary (mountPoint)) << "the start says where the link leads";

    const LibraryFolders folders { chosen, {} };
    const auto environment = getDefaultExchangeFile (folders);
    {
        const SafeFile::WithheldFolder hold (chosen);
        ensureOrvaneLibraryDirectories (folders);
        A6Library library;
        const auto startup = startCurrentExchangeEnvironment (library, environment, {});
        EXPECT_FALSE (startup.loaded || startup.refused || startup.writeFailed);
        EXPECT_TRUE (startup.folderWithheld.contains (chosen.getFullPathName()));
        EXPECT_EQ (describeEnvironmentStartup (startup, environment),
                   "The environment file " + environment.getFullPathName() + " is not read: " + startup.folderWithheld
                       + ". The library shown is a generated one, kept in memory.");
        EXPECT_EQ (library.currentProgramNames[0][0], "Astrology Sweep");
        library.currentProgramNames[0][0] = "Changed";
        EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, environment), "");
        EXPECT_FALSE (chosen.getParentDirectory().exists());
    }
    ensureOrvaneLibraryDirectories (folders);
    EXPECT_TRUE (chosen.getChildFile ("Environments").isDirectory()) << "chosen again, it is made";
}

// A path whose bytes JUCE's text steps over and writes back as they are is
// carried to the filesystem as it is, whatever their encoding; one with a
// byte that does not start the sequence it claims is not, and the setting
// that names it gives a folder the start withholds, held by its bytes: no
// write reaches it or anything below it.
TEST (LibraryFolders, AStorageFolderWhoseNameIsNotCarriedAsItIsIsWithheldByItsBytes)
{
    const auto raw = [] (const std::string& bytes)
    { return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size())); };
    ScratchFolder scratch;
    const auto defaultFolder = scratch.root.getChildFile ("Default");
    const std::string root (scratch.root.getFullPathName().toRawUTF8());
    const std::pair<std::string, bool> names[] {
        { "Library", true },
        { "Biblioth\xc3\xa8que", true },
        { "Library-\xed\xa0\x80", true },     // a lone surrogate, stepped whole
        { "Past \xf5\x80\x80\x80 it", true }, // past U+10FFFF, stepped whole
        { "Biblioth\xe8que", false },         // Latin-1 before ASCII
        { "Biblioth\xe8", false },
        { "A6 \xff Library", false },
        { "\x80 continues nothing", false },
        { "Over\xc0\xaflong", false },
        { "Cut \xe2\x82", false },
    };
    for (const auto& [name, carried] : names)
    {
        SCOPED_TRACE (juce::String::toHexString (name.data(), (int) name.size()));
        const auto path = raw (root + "/" + name);
        EXPECT_EQ (isCarriedAsItIs (path), carried);
        EXPECT_EQ (findStorageFolderNotCarried (path, defaultFolder), carried ? juce::File() : juce::File (path));
    }
    EXPECT_EQ (findStorageFolderNotCarried ("relative/Biblioth\xe8que", defaultFolder), juce::File());

    // The '/' after the Latin-1 letter is what JUCE's stepping skips.
    const juce::File chosen (raw (root + "/Biblioth\xe8"));
    {
        const SafeFile::WithheldFolder hold (chosen, whyStorageFolderNotCarriedIsWithheld());
        for (const auto* below : { "", "/Environments", "/Environments/Default.a6x" })
        {
            SCOPED_TRACE (below);
            const juce::File target (raw (root + "/Biblioth\xe8" + below));
            const auto refused = SafeFile::withheldFolderOnTheWay (target);
            // The name as the log shows it, the byte that is no UTF-8 as U+FFFD:
            // its own bytes would swallow the text after them.
            EXPECT_EQ (refused, "it is in the library folder "
                                    + juce::String::fromUTF8 ((root + "/Biblioth\xef\xbf\xbd").c_str()) + ", "
                                    + whyStorageFolderNotCarriedIsWithheld());
        }
        const auto written = SafeFile::replaceWithText (juce::File (raw (root + "/Biblioth\xe8/Environments/x")), "x");
        EXPECT_TRUE (written.failed());
        EXPECT_TRUE (written.getErrorMessage().contains (whyStorageFolderNotCarriedIsWithheld()))
            << written.getErrorMessage();
        EXPECT_TRUE (SafeFile::makeFolder (juce::File (raw (root + "/Biblioth\xe8/Layouts"))).failed());
        EXPECT_TRUE (SafeFile::withheldFolderOnTheWay (juce::File (raw (root + "/Biblioth\xe8 2/x"))).isEmpty());
        EXPECT_TRUE (SafeFile::withheldFolderOnTheWay (juce::File (raw (root + "/Biblioth\xc3\xa8"))).isEmpty());
    }
    struct stat status {};
    EXPECT_NE (::lstat ((root + "/Biblioth\xe8").c_str(), &status), 0) << "nothing was made there";
}

// What an interrupted save left in a withheld library folder (an empty mount
// point, a folder whose name cannot be saved under) is the start-up sweep's
// no more than anything else there; chosen again, the folder is swept.
TEST (LibraryFolders, TheSweepLeavesAWithheldFolderAlone)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    const auto leftOver = folders.dataFolder.getChildFile ("Environments/.Default.a6x.orvane-tmp-66df2bc1deadbeef");
    ASSERT_TRUE (SafeFile::replaceWithText (leftOver, "cut"));
    const auto now = juce::Time::getCurrentTime();
    ASSERT_TRUE (leftOver.setLastModificationTime (now - juce::RelativeTime::hours (1)));
    const auto settings = scratch.root.getChildFile ("config/Orvane");
    {
        const SafeFile::WithheldFolder hold (folders.dataFolder);
        EXPECT_EQ (removeStaleTemporaryFiles (folders, settings, {}, now), 0);
        EXPECT_TRUE (leftOver.existsAsFile());
    }
    EXPECT_EQ (removeStaleTemporaryFiles (folders, settings, {}, now), 1);
    EXPECT_FALSE (leftOver.exists());
}

} // namespace LibraryFoldersTestFile
