#include "FileSizeLimit.h"
#include "FuseDriveCalls.h"
#include "TemporaryFolder.h"
#include "Watchdog.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct TempDir
{
    TemporaryFolder scratch { "orvane-safefile" };
    juce::File dir = scratch.root;
};

// More than any file these tests copy.
constexpr size_t copyLimit = (size_t) 1024 * 1024;
} // namespace

TEST (SafeFile, WritesNewFileAndCreatesParentFolders)
{
    TempDir tmp;
    const auto target = tmp.dir.getChildFile ("Banks/User.a6b");
    ASSERT_TRUE (SafeFile::replaceWithText (target, "first"));
    EXPECT_EQ (target.loadFileAsString(), "first");
    EXPECT_FALSE (SafeFile::backupFileFor (target).exists());
}

TEST (SafeFile, KeepsPreviousContentsAsBackupWhenAsked)
{
    TempDir tmp;
    const auto target = tmp.dir.getChildFile ("Default.a6x");
    ASSERT_TRUE (SafeFile::replaceWithText (target, "old"));
    ASSERT_TRUE (SafeFile::replaceWithText (target, "new", true));
    EXPECT_EQ (target.loadFileAsString(), "new");
    EXPECT_EQ (SafeFile::backupFileFor (target).loadFileAsString(), "old");
    // No temporary file is left beside the target.
    EXPECT_EQ (tmp.dir.getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, "*"), 2);
}

TEST (SafeFile, RefusesToReplaceAFolderAndLeavesItAlone)
{
    TempDir tmp;
    const auto folder = tmp.dir.getChildFile ("Programs");
    ASSERT_TRUE (folder.createDirectory());
    EXPECT_FALSE (SafeFile::replaceWithText (folder, "x"));
    EXPECT_TRUE (folder.isDirectory());
}

TEST (SafeFile, BinaryBytesArriveUnchanged)
{
    TempDir tmp;
    const auto target = tmp.dir.getChildFile ("dump.syx");
    const unsigned char bytes[] = { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0xF7 };
    ASSERT_TRUE (SafeFile::replaceWithData (target, bytes, sizeof (bytes)));
    juce::MemoryBlock read;
    ASSERT_TRUE (target.loadFileAsData (read));
    ASSERT_EQ (read.getSize(), sizeof (bytes));
    EXPECT_EQ (std::memcmp (read.getData(), bytes, sizeof (bytes)), 0);
}

TEST (SafeFile, AWriterThatFailsLeavesTheTargetAsItWas)
{
    TempDir tmp;
    const auto target = tmp.dir.getChildFile ("Default.a6x");
    ASSERT_TRUE (SafeFile::replaceWithText (target, "kept"));
    EXPECT_FALSE (SafeFile::replaceWithWriter (target,
                                               [] (juce::OutputStream& out)
                                               {
                                                   out.writeText ("half", false, false, nullptr);
                                                   return false;
                                               }));
    EXPECT_EQ (target.loadFileAsString(), "kept");
    EXPECT_EQ (tmp.dir.getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, "*"), 1);
}

TEST (SafeFile, CopiesAFileByteForByte)
{
    TempDir tmp;
    const auto source = tmp.dir.getChildFile ("Default.a6x");
    const unsigned char bytes[] = { 'g', 0x00, 0xFF, 'e' };
    ASSERT_TRUE (SafeFile::replaceWithData (source, bytes, sizeof (bytes)));
    const auto copy = tmp.dir.getChildFile ("kept/Default.a6x.unreadable");
    ASSERT_TRUE (SafeFile::copyFile (source, copy, copyLimit));
    juce::MemoryBlock read;
    ASSERT_TRUE (copy.loadFileAsData (read));
    EXPECT_EQ (read, juce::MemoryBlock (bytes, sizeof (bytes)));
    EXPECT_FALSE (SafeFile::copyFile (tmp.dir.getChildFile ("missing"), copy, copyLimit));
    EXPECT_FALSE (SafeFile::copyFile (source, source, copyLimit));
}

//==============================================================================
// A disk that fills up part-way through a write (see FileSizeLimit.h): the
// system takes the first bytes and says nothing; the next write fails.

namespace SafeFileTestFile
{
juce::String bytesOf (int size, char fill)
{
    return juce::String::repeatedString (juce::String::charToString (fill), size);
}

// Every file of the folder, hidden ones (temporary files) included.
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*"))
        names.add (file.getFileName());
    names.sort (false);
    return names;
}

std::string outcome (const juce::Result& result)
{
    return result.wasOk() ? "ok" : result.getErrorMessage().toStdString();
}
} // namespace SafeFileTestFile

TEST (SafeFile, AWriteTheDiskCutsShortLeavesTheFileAndItsBackupWhole)
{
    using namespace SafeFileTestFile;
    enum class Backup
    {
        none,
        previousBackup,
        previousFile
    };
    struct Case
    {
        const char* what;
        int oldSize;    // 0: no file yet
        int backupSize; // 0: no backup yet
        int newSize;
        bool keepBackup;
        const char* reason;
        Backup backupAfter;
        bool noLinks = false; // a file system that cannot link (FAT): the backup is copied
    };
    // The limit is 32 KB throughout, as on a disk with 32 KB free.
    const Case cases[] = {
        { "a first write", 0, 0, 95291, false, "file too large", Backup::none },
        // The backup is the replaced file itself; the new file does not fit.
        { "a small file replaced by a large one", 2000, 0, 40000, true, "file too large", Backup::none },
        // The backup takes no room at all.
        { "a large file replaced by a small one", 72000, 70000, 1000, true, "ok", Backup::previousFile },
        { "a small file replaced by a large one, no links", 2000, 0, 40000, true, "file too large", Backup::none,
          true },
        { "a large file whose backup cannot be copied", 72000, 70000, 1000, true,
          "file too large while keeping the backup Default.a6x.bak", Backup::previousBackup, true },
        { "a large file whose backup cannot be copied, none kept before", 72000, 0, 1000, true,
          "file too large while keeping the backup Default.a6x.bak", Backup::none, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TempDir tmp;
        const auto target = tmp.dir.getChildFile ("Default.a6x");
        const auto backup = SafeFile::backupFileFor (target);
        const auto old = bytesOf (c.oldSize, 'o');
        const auto kept = bytesOf (c.backupSize, 'b');
        if (c.oldSize > 0)
        {
            ASSERT_TRUE (target.replaceWithText (old));
        }
        if (c.backupSize > 0)
        {
            ASSERT_TRUE (backup.replaceWithText (kept));
        }

        const auto text = bytesOf (c.newSize, 'n');
        SafeFile::SystemCalls calls;
        if (c.noLinks)
            calls.linkFile = [] (const char*, const char*)
            {
                errno = EPERM;
                return -1;
            };
        const SafeFile::ScopedSystemCalls standIns (calls);
        const auto result = runWithFileSizeLimit (
            32 * 1024, [&] { return outcome (SafeFile::replaceWithText (target, text, c.keepBackup)); });

        EXPECT_EQ (result, c.reason);
        EXPECT_EQ (target.existsAsFile(), c.oldSize > 0);
        if (c.oldSize > 0)
        {
            EXPECT_EQ (target.loadFileAsString(), result == "ok" ? text : old);
        }
        EXPECT_EQ (backup.existsAsFile(), c.backupAfter != Backup::none);
        if (c.backupAfter != Backup::none)
        {
            EXPECT_EQ (backup.loadFileAsString(), c.backupAfter == Backup::previousFile ? old : kept);
        }
        // Nothing else: no temporary file is left behind.
        EXPECT_EQ (namesIn (tmp.dir).size(), (c.oldSize > 0 ? 1 : 0) + (c.backupAfter != Backup::none ? 1 : 0));
    }
}

TEST (SafeFile, AWriteThatFitsExactlyIsWhole)
{
    using namespace SafeFileTestFile;
    TempDir tmp;
    const auto target = tmp.dir.getChildFile ("Default.a6x");
    ASSERT_TRUE (target.replaceWithText ("old"));
    const auto text = bytesOf (4096, 'n');
    EXPECT_EQ (runWithFileSizeLimit (4096, [&] { return outcome (SafeFile::replaceWithText (target, text, true)); }),
               "ok");
    EXPECT_EQ (target.loadFileAsString(), text);
    EXPECT_EQ (SafeFile::backupFileFor (target).loadFileAsString(), "old");
    EXPECT_EQ (namesIn (tmp.dir).joinIntoString (" "), "Default.a6x Default.a6x.bak");
}

TEST (SafeFile, ACopyTheDiskCutsShortLeavesTheTargetAsItWas)
{
    using namespace SafeFileTestFile;
    TempDir tmp;
    const auto source = tmp.dir.getChildFile ("Default.a6x");
    const auto copy = tmp.dir.getChildFile ("Default.a6x.unreadable-20250101-120000");
    ASSERT_TRUE (source.replaceWithText (bytesOf (70000, 's')));
    EXPECT_EQ (runWithFileSizeLimit (64 * 1024, [&] { return outcome (SafeFile::copyFile (source, copy, copyLimit)); }),
               "file too large");
    EXPECT_FALSE (copy.exists());
    EXPECT_EQ (namesIn (tmp.dir).joinIntoString (" "), "Default.a6x");

    ASSERT_TRUE (copy.replaceWithText ("an earlier copy"));
    EXPECT_EQ (runWithFileSizeLimit (4096, [&] { return outcome (SafeFile::copyFile (source, copy, copyLimit)); }),
               "file too large");
    EXPECT_EQ (copy.loadFileAsString(), "an earlier copy");
}

TEST (SafeFile, FailuresSayWhyInTheLogsOwnWords)
{
    EXPECT_EQ (SafeFile::reasonForError (ENOSPC), "the disk is full");
    EXPECT_EQ (SafeFile::reasonForError (EDQUOT), "the disk is full");
    EXPECT_EQ (SafeFile::reasonForError (EACCES), "permission denied");
    EXPECT_EQ (SafeFile::reasonForError (EROFS), "read-only file system");
    EXPECT_EQ (SafeFile::failureLine ("Could not save the environment file: /x/Default.a6x",
                                      juce::Result::fail ("the disk is full")),
               "Could not save the environment file: /x/Default.a6x: the disk is full");

    TempDir tmp;
    const auto plain = tmp.dir.getChildFile ("plain");
    ASSERT_TRUE (plain.replaceWithText ("x"));
    EXPECT_EQ (SafeFile::replaceWithText (plain.getChildFile ("Lead.syx"), "y").getErrorMessage(),
               "a file stands where its folder belongs");
    EXPECT_EQ (SafeFile::replaceWithText (tmp.dir, "y").getErrorMessage(), "a folder of that name is in the way");
    EXPECT_EQ (plain.loadFileAsString(), "x");
}

TEST (SafeFile, ACopyCutShortByAFullDiskIsRecognised)
{
    const juce::String whole ("{\"format\": \"A6LayoutOverrides\", \"targets\": []}");
    struct Case
    {
        juce::String content;
        bool cut;
    };
    const Case cases[] = {
        { {}, true },
        { whole.substring (0, 10), true },
        { whole.dropLastCharacters (1), true },
        { whole, false },
        { whole + " ", false },
        { "{\"format\": \"Other", false },
    };
    TempDir tmp;
    const auto file = tmp.dir.getChildFile ("Default.layout.json");
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.content);
        ASSERT_TRUE (file.replaceWithText (c.content));
        EXPECT_EQ (SafeFile::isCutShortCopyOf (file, whole.toRawUTF8(), whole.getNumBytesAsUTF8()), c.cut);
    }
    EXPECT_FALSE (SafeFile::isCutShortCopyOf (tmp.dir.getChildFile ("missing"), whole.toRawUTF8(), 4));
}

TEST (SafeFile, OnlyTheTemporaryFilesOfInterruptedSavesAreSweptAway)
{
    const std::pair<const char*, bool> names[] = {
        { ".Default.a6x.orvane-tmp-66df2bc1deadbeef", true },
        { ".Orvane.settings.orvane-tmp-0000000000000001", true },
        { ".Default.a6x.bak.orvane-tmp-abcdefabcdef0123", true },
        { "Default.a6x.orvane-tmp-66df2bc1deadbeef", false },   // not hidden
        { ".orvane-tmp-66df2bc1deadbeef", false },              // no name before it
        { ".Default.a6x.orvane-tmp-66df2bc1", false },          // shorter than a number of ours
        { ".Default.a6x.orvane-tmp-66df2bc1deadbeef0", false }, // longer
        { ".Default.a6x.orvane-tmp-66DF2BC1DEADBEEF", false },  // ours are lower case
        { ".Default.a6x.orvane-tmp-66df2bc1deadbeef.txt", false },
        // Names a musician might give a file, and those of earlier builds:
        // left alone, a leftover of ours is harmless, a file of theirs is not.
        { ".notes_tempcafe.txt", false },
        { ".my_temperature.txt", false },
        { ".Default_temp66df2bc1.a6x", false },
        { ".Lead_tempFFFFFFFF", false },
    };
    for (const auto& [name, temporary] : names)
        EXPECT_EQ (SafeFile::isTemporaryFileName (name), temporary) << name;

    TempDir tmp;
    const auto now = juce::Time::getCurrentTime();
    const auto make = [&] (const char* name, juce::RelativeTime age)
    {
        const auto file = tmp.dir.getChildFile (name);
        EXPECT_TRUE (file.replaceWithText ("cut"));
        EXPECT_TRUE (file.setLastModificationTime (now - age));
        return file;
    };
    const auto stale = make (".Default.a6x.orvane-tmp-66df2bc1deadbeef", juce::RelativeTime::hours (2));
    const auto recent = make (".Default.a6x.orvane-tmp-0badf00d0badf00d", juce::RelativeTime::seconds (5));
    const auto held = make (".Banks.a6b.orvane-tmp-1234567812345678", juce::RelativeTime::hours (2));
    const juce::File theirs[] = { make (".notes_tempcafe.txt", juce::RelativeTime::hours (2)),
                                  make (".Default_temp66df2bc1.a6x", juce::RelativeTime::hours (2)) };

    // A save in progress holds its file locked, however old the file looks.
    const auto fd = ::open (held.getFullPathName().toRawUTF8(), O_RDONLY);
    ASSERT_GE (fd, 0);
    ASSERT_EQ (::flock (fd, LOCK_EX), 0);
    EXPECT_EQ (SafeFile::removeStaleTemporaryFiles (tmp.dir, now - juce::RelativeTime::minutes (1)), 1);
    ::close (fd);

    EXPECT_FALSE (stale.exists());
    EXPECT_TRUE (recent.exists());
    EXPECT_TRUE (held.exists());
    for (const auto& file : theirs)
        EXPECT_TRUE (file.exists()) << file.getFileName();
}

TEST (SafeFile, TheTemporaryFileOfASaveIsOneTheSweepKnows)
{
    TempDir tmp;
    const auto target = tmp.dir.getChildFile ("Default.a6x");
    juce::StringArray seen;
    ASSERT_TRUE (SafeFile::replaceWithWriter (target,
                                              [&] (juce::OutputStream& out)
                                              {
                                                  seen = SafeFileTestFile::namesIn (tmp.dir);
                                                  return out.writeText ("new", false, false, nullptr);
                                              }));
    ASSERT_EQ (seen.size(), 1);
    EXPECT_TRUE (SafeFile::isTemporaryFileName (seen[0])) << seen[0];
    EXPECT_TRUE (seen[0].startsWith (".Default.a6x")) << seen[0];
}

//==============================================================================
// A save replaces the file the musician has, as they have it: through a link,
// with its mode.

namespace SafeFileTestFile
{
mode_t modeOf (const juce::File& file)
{
    struct stat status {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &status) == 0 ? status.st_mode & 07777 : (mode_t) 0;
}

bool isLink (const juce::File& file)
{
    struct stat status {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISLNK (status.st_mode);
}

void makeLink (const juce::File& link, const juce::String& to)
{
    ASSERT_TRUE (link.getParentDirectory().createDirectory());
    ASSERT_EQ (::symlink (to.toRawUTF8(), link.getFullPathName().toRawUTF8()), 0) << link.getFullPathName();
}

// Sets the process's umask while it lives.
struct ScopedUmask
{
    explicit ScopedUmask (mode_t mask)
        : previous (::umask (mask))
    {
    }
    ~ScopedUmask() { ::umask (previous); }
    mode_t previous;
};
} // namespace SafeFileTestFile

TEST (SafeFile, ASaveThroughALinkReplacesTheLinkedFileAndKeepsTheLink)
{
    using namespace SafeFileTestFile;
    struct Case
    {
        const char* what;
        bool relative;
        bool chain;      // Default.a6x -> Current.a6x -> the real file
        bool copy;       // copyFile in place of a save with a backup
    };
    const Case cases[] = {
        { "an absolute link", false, false, false },
        { "a relative link", true, false, false },
        { "a chain of links", true, true, false },
        { "a copy onto a link", true, false, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TempDir tmp;
        const auto synced = tmp.dir.getChildFile ("Sync");
        const auto real = synced.getChildFile ("My Library.a6x");
        const auto environments = tmp.dir.getChildFile ("Environments");
        const auto target = environments.getChildFile ("Default.a6x");
        ASSERT_TRUE (synced.createDirectory());
        ASSERT_TRUE (real.replaceWithText ("old"));
        const juce::String toReal = c.relative ? "../Sync/My Library.a6x" : real.getFullPathName();
        if (c.chain)
        {
            makeLink (target, "Current.a6x");
            makeLink (environments.getChildFile ("Current.a6x"), toReal);
        }
        else
        {
            makeLink (target, toReal);
        }

        if (c.copy)
        {
            const auto source = tmp.dir.getChildFile ("source.a6x");
            ASSERT_TRUE (source.replaceWithText ("new"));
            EXPECT_EQ (outcome (SafeFile::copyFile (source, target, copyLimit)), "ok");
        }
        else
        {
            EXPECT_EQ (outcome (SafeFile::replaceWithText (target, "new", true)), "ok");
        }

        EXPECT_TRUE (isLink (target));
        EXPECT_EQ (real.loadFileAsString(), "new");
        EXPECT_EQ (target.loadFileAsString(), "new");
        // The backup lies beside the real file, and says so.
        const auto backupKept = ! c.copy;
        EXPECT_EQ (SafeFile::backupFileFor (target), SafeFile::backupFileFor (real));
        EXPECT_EQ (SafeFile::backupFileFor (real).existsAsFile(), backupKept);
        if (backupKept)
        {
            EXPECT_EQ (SafeFile::backupFileFor (real).loadFileAsString(), "old");
        }
        // Nothing else in either folder: no backup beside the link, no temporary file.
        EXPECT_EQ (namesIn (environments).joinIntoString (" "), c.chain ? "Current.a6x Default.a6x" : "Default.a6x");
        EXPECT_EQ (namesIn (synced).size(), backupKept ? 2 : 1);
    }
}

TEST (SafeFile, ALinkThatLeadsInACircleIsNotReplaced)
{
    using namespace SafeFileTestFile;
    TempDir tmp;
    const auto first = tmp.dir.getChildFile ("Default.a6x");
    makeLink (first, "Other.a6x");
    makeLink (tmp.dir.getChildFile ("Other.a6x"), "Default.a6x");
    EXPECT_EQ (outcome (SafeFile::replaceWithText (first, "new", true)), "too many levels of symbolic links");
    EXPECT_TRUE (isLink (first));
    EXPECT_EQ (namesIn (tmp.dir).joinIntoString (" "), "Default.a6x Other.a6x");
}

// A link whose file is not there (a sync folder or a drive not mounted yet, a
// file the sync client has just taken away) leads to where the musician's own
// copy will appear: nothing is created or written behind it, whether the link
// is the target itself, a link of a chain, or a folder on the way.
TEST (SafeFile, NothingIsWrittenOrCreatedBehindALinkThatLeadsNowhere)
{
    using namespace SafeFileTestFile;
    struct Case
    {
        const char* what;
        const char* link;   // below the scratch folder
        const char* to;     // the link's text; "@" stands for the scratch folder
        const char* target; // what is saved, below the scratch folder
        const char* reason; // "@" stands for the scratch folder
        bool copy = false;  // copyFile onto the target in place of a save
    };
    const Case cases[] = {
        { "into a folder that is not there", "Environments/Default.a6x", "@/Sync/Orvane/Default.a6x",
          "Environments/Default.a6x", "it is a link to @/Sync/Orvane/Default.a6x, which is not there" },
        { "a relative link into a folder that is not there", "Environments/Default.a6x", "../Sync/Orvane/Default.a6x",
          "Environments/Default.a6x", "it is a link to @/Sync/Orvane/Default.a6x, which is not there" },
        { "to a file that is not there, in a folder that is", "Environments/Default.a6x", "../Sync/Default.a6x",
          "Environments/Default.a6x", "it is a link to @/Sync/Default.a6x, which is not there" },
        { "a copy onto such a link", "Environments/Default.a6x", "../Sync/Orvane/Default.a6x",
          "Environments/Default.a6x", "it is a link to @/Sync/Orvane/Default.a6x, which is not there", true },
        { "a folder on the way", "Environments", "Sync/Orvane", "Environments/Banks/USER.a6b",
          "it lies behind the link @/Environments to @/Sync/Orvane, which is not there" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TempDir tmp;
        const auto at = [&] (juce::String text) { return text.replace ("@", tmp.dir.getFullPathName()); };
        // The folder a drive is mounted on is there, empty, until it is.
        const auto mountPoint = tmp.dir.getChildFile ("Sync");
        ASSERT_TRUE (mountPoint.createDirectory());
        makeLink (tmp.dir.getChildFile (c.link), at (c.to));
        const auto target = tmp.dir.getChildFile (c.target);
        const auto source = tmp.dir.getChildFile ("source.a6x");
        ASSERT_TRUE (source.replaceWithText ("new"));
        const auto namesBefore = namesIn (tmp.dir).joinIntoString (" ");

        EXPECT_EQ (SafeFile::brokenLinkOnTheWay (target), at (c.reason));
        if (c.copy)
        {
            EXPECT_EQ (outcome (SafeFile::copyFile (source, target, copyLimit)), at (c.reason).toStdString());
        }
        else
        {
            EXPECT_EQ (outcome (SafeFile::replaceWithText (target, "new", true)), at (c.reason).toStdString());
        }
        EXPECT_EQ (mountPoint.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0)
            << "nothing was made in the folder the link leads into";
        EXPECT_TRUE (isLink (tmp.dir.getChildFile (c.link)));
        EXPECT_EQ (namesIn (tmp.dir).joinIntoString (" "), namesBefore);
    }

    // No link on the way, or a link to a file that is there: nothing to say.
    TempDir tmp;
    const auto real = tmp.dir.getChildFile ("Sync/My Library.a6x");
    ASSERT_TRUE (real.create());
    makeLink (tmp.dir.getChildFile ("Default.a6x"), "Sync/My Library.a6x");
    EXPECT_EQ (SafeFile::brokenLinkOnTheWay (tmp.dir.getChildFile ("Default.a6x")), "");
    EXPECT_EQ (SafeFile::brokenLinkOnTheWay (tmp.dir.getChildFile ("New/Folders/Default.a6x")), "");
    // A loop is a loop, not a missing file.
    makeLink (tmp.dir.getChildFile ("Loop.a6x"), "Round.a6x");
    makeLink (tmp.dir.getChildFile ("Round.a6x"), "Loop.a6x");
    EXPECT_EQ (SafeFile::brokenLinkOnTheWay (tmp.dir.getChildFile ("Loop.a6x")),
               "it is a link that goes round in circles (too many levels of symbolic links)");
    EXPECT_EQ (SafeFile::brokenLinkOnTheWay (tmp.dir.getChildFile ("Loop.a6x/inside.a6x")),
               "it lies behind the link " + tmp.dir.getChildFile ("Loop.a6x").getFullPathName()
                   + ", which goes round in circles (too many levels of symbolic links)");
}

TEST (SafeFile, ASaveKeepsTheModeOfTheFileAndOfItsBackup)
{
    using namespace SafeFileTestFile;
    const ScopedUmask umask (022);
    struct Case
    {
        const char* what;
        mode_t target; // 0: no file yet
        mode_t backup; // 0: no backup yet
        mode_t targetAfter;
        mode_t backupAfter; // 0: none
    };
    const Case cases[] = {
        { "a private file and its backup", 0600, 0640, 0600, 0600 },
        // A backup is never open to more people than the file it keeps.
        { "a private file, its backup open to all", 0600, 0644, 0600, 0600 },
        { "a file for its group, its backup open to all", 0640, 0666, 0640, 0640 },
        { "a backup more private than its file", 0644, 0600, 0644, 0600 },
        // A new backup has the mode of the file it keeps.
        { "a file shared wider than the umask", 0666, 0, 0666, 0666 },
        // A new backup is no more open than the file it keeps.
        { "a private file, no backup yet", 0600, 0, 0600, 0600 },
        { "a new file", 0, 0, 0644, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TempDir tmp;
        const auto target = tmp.dir.getChildFile ("Default.a6x");
        const auto backup = SafeFile::backupFileFor (target);
        if (c.target != 0)
        {
            ASSERT_TRUE (target.replaceWithText ("old"));
            ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), c.target), 0);
        }
        if (c.backup != 0)
        {
            ASSERT_TRUE (backup.replaceWithText ("older"));
            ASSERT_EQ (::chmod (backup.getFullPathName().toRawUTF8(), c.backup), 0);
        }
        EXPECT_EQ (outcome (SafeFile::replaceWithText (target, "new", true)), "ok");
        EXPECT_EQ (target.loadFileAsString(), "new");
        EXPECT_EQ (modeOf (target), c.targetAfter);
        EXPECT_EQ (modeOf (backup), c.backupAfter);
    }
}

TEST (SafeFile, AFileTheMusicianMadeReadOnlyIsNotReplaced)
{
    using namespace SafeFileTestFile;
    for (const mode_t mode : { 0444, 0400, 0440 })
    {
        SCOPED_TRACE (mode);
        TempDir tmp;
        const auto real = tmp.dir.getChildFile ("Sync/My Library.a6x");
        const auto target = tmp.dir.getChildFile ("Default.a6x");
        ASSERT_TRUE (real.getParentDirectory().createDirectory() && real.replaceWithText ("mine"));
        ASSERT_EQ (::chmod (real.getFullPathName().toRawUTF8(), mode), 0);
        makeLink (target, real.getFullPathName());
        const auto source = tmp.dir.getChildFile ("source.a6x");
        ASSERT_TRUE (source.replaceWithText ("new"));

        EXPECT_EQ (outcome (SafeFile::replaceWithText (real, "new", true)), "the file is read-only");
        EXPECT_EQ (outcome (SafeFile::replaceWithText (target, "new")), "the file is read-only");
        EXPECT_EQ (outcome (SafeFile::copyFile (source, target, copyLimit)), "the file is read-only");
        EXPECT_EQ (SafeFile::failureLine ("Could not save the environment file: " + target.getFullPathName(),
                                          SafeFile::replaceWithText (target, "new", true)),
                   "Could not save the environment file: " + target.getFullPathName() + ": the file is read-only");

        EXPECT_EQ (real.loadFileAsString(), "mine");
        EXPECT_EQ (modeOf (real), mode);
        EXPECT_TRUE (isLink (target));
        EXPECT_EQ (namesIn (real.getParentDirectory()).joinIntoString (" "), "My Library.a6x");
    }
}

// A file system without modes (FAT and exFAT through FUSE: fusefat has no
// chmod, the others refuse a mode they cannot keep) costs a save nothing:
// the mode is kept where there is one to keep. A file made read-only is still
// not replaced, and a failure that is not about modes still fails the save.
TEST (SafeFile, AFileSystemWithoutModesCostsTheSaveNothing)
{
    using namespace SafeFileTestFile;
    const struct
    {
        const char* what;
        int error;
        const char* reason;
    } cases[] = {
        { "no chmod (fusefat)", ENOSYS, "ok" },
        { "a mode refused (exfat-fuse, FAT)", EPERM, "ok" },
        { "modes not supported", EOPNOTSUPP, "ok" },
        { "the disk fails", EIO, "its mode could not be kept (input/output error)" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto saves = juce::String (c.reason) == "ok";
        TempDir tmp;
        const auto target = tmp.dir.getChildFile ("Default.a6x");
        const auto backup = SafeFile::backupFileFor (target);
        ASSERT_TRUE (SafeFile::replaceWithText (target, "save 0"));
        const SafeFile::ScopedSystemCalls standIns (FuseDriveCalls::withoutModes (c.error));
        for (int i = 1; i <= 10; ++i)
        {
            const auto text = "save " + juce::String (i);
            EXPECT_EQ (outcome (SafeFile::replaceWithText (target, text, true)), c.reason) << i;
            EXPECT_EQ (target.loadFileAsString(), saves ? text : "save 0");
            EXPECT_EQ (backup.loadFileAsString(), saves ? "save " + juce::String (i - 1) : "");
        }
        EXPECT_EQ (namesIn (tmp.dir).size(), saves ? 2 : 1) << "no temporary file is left";

        // A mode that could not be kept leaves the file its owner's alone.
        if (saves)
        {
            EXPECT_EQ (modeOf (target) & 0077, (mode_t) 0);
        }
        ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), 0444), 0);
        EXPECT_EQ (outcome (SafeFile::replaceWithText (target, "over a read-only file", true)),
                   "the file is read-only");
        EXPECT_NE (target.loadFileAsString(), "over a read-only file");
    }
}

//==============================================================================
// Failures of the system that a working disk, as root, never shows (see
// SafeFile::SystemCalls): each is reported with its own reason.

namespace SafeFileTestFile
{
// A stand-in for any of the calls that fails with `error`.
auto failingWith (int error)
{
    return [error] (auto...)
    {
        errno = error;
        return -1;
    };
}
} // namespace SafeFileTestFile

TEST (SafeFile, AFailureAroundTheRenameIsReportedWithItsReason)
{
    using namespace SafeFileTestFile;
    struct Case
    {
        const char* what;
        SafeFile::SystemCalls calls;
        const char* reason;
        bool replaced;
    };
    const Case cases[] = {
        { "the temporary file cannot be locked",
          { .lockTemporaryFile = failingWith (ENOLCK) },
          "its temporary file could not be locked (no locks available)",
          false },
        { "the folder cannot be opened after the rename",
          { .openFolder = failingWith (EACCES) },
          "the new file is in place, but its folder could not be put on disk (permission denied)",
          true },
        { "the folder cannot be synced",
          { .syncFolder = failingWith (EIO) },
          "the new file is in place, but its folder could not be put on disk (input/output error)",
          true },
        // Such a file system has nothing to sync.
        { "a file system that cannot sync a folder", { .syncFolder = failingWith (EINVAL) }, "ok", true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TempDir tmp;
        const auto target = tmp.dir.getChildFile ("Default.a6x");
        ASSERT_TRUE (target.replaceWithText ("old"));
        {
            const SafeFile::ScopedSystemCalls standIns (c.calls);
            EXPECT_EQ (outcome (SafeFile::replaceWithText (target, "new")), c.reason);
        }
        EXPECT_EQ (target.loadFileAsString(), c.replaced ? "new" : "old");
        EXPECT_EQ (namesIn (tmp.dir).joinIntoString (" "), "Default.a6x");
    }
}

TEST (SafeFile, ACopyWhoseSourceFailsPartWaySaysTheSourceCouldNotBeRead)
{
    using namespace SafeFileTestFile;
    TempDir tmp;
    const auto source = tmp.dir.getChildFile ("Default.a6x");
    const auto copy = tmp.dir.getChildFile ("Default.a6x.unreadable-20250101-120000");
    ASSERT_TRUE (source.replaceWithText (bytesOf (600 * 1024, 's')));
    ASSERT_TRUE (copy.replaceWithText ("an earlier copy"));

    struct Case
    {
        const char* what;
        ssize_t secondRead; // what the read after the first one gives
        juce::String reason;
    };
    const Case cases[] = {
        { "a read that fails", -1, "the file " + source.getFullPathName() + " could not be read (input/output error)" },
        { "a file that ends early", 0, "the file " + source.getFullPathName() + " could not be read whole" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto reads = 0;
        const SafeFile::ScopedSystemCalls standIns ({ .readSource = [&] (int fd, void* buffer, size_t size) -> ssize_t
                                                      {
                                                          if (++reads == 1)
                                                              return ::read (fd, buffer, size);
                                                          errno = EIO;
                                                          return c.secondRead;
                                                      } });
        EXPECT_EQ (outcome (SafeFile::copyFile (source, copy, copyLimit)), c.reason.toStdString());
        EXPECT_EQ (copy.loadFileAsString(), "an earlier copy");
        EXPECT_EQ (namesIn (tmp.dir).joinIntoString (" "), "Default.a6x Default.a6x.unreadable-20250101-120000");
    }
}

// Nothing is copied without a bound: a sparse file of gigabytes is refused
// before a byte is read, and one still growing (`yes '{' > file`) once the
// copy passes the limit. The target stays as it was.
TEST (SafeFile, ACopyOfAFileLargerThanItsLimitIsRefused)
{
    using namespace SafeFileTestFile;
    TempDir tmp;
    const auto source = tmp.dir.getChildFile ("Layout.layout.json");
    const auto copy = tmp.dir.getChildFile ("Layout.backup.layout.json");
    ASSERT_TRUE (copy.replaceWithText ("an earlier copy"));
    const auto refusal = "the file " + source.getFullPathName() + " is larger than 1 MB, more than is ever copied";

    ASSERT_TRUE (source.create());
    ASSERT_EQ (::truncate (source.getFullPathName().toRawUTF8(), (off_t) 10 * 1024 * 1024 * 1024), 0);
    auto reads = 0;
    {
        const SafeFile::ScopedSystemCalls counting ({ .readSource = [&] (int fd, void* buffer, size_t size)
                                                      {
                                                          ++reads;
                                                          return ::read (fd, buffer, size);
                                                      } });
        EXPECT_EQ (outcome (SafeFile::copyFile (source, copy, copyLimit)), refusal.toStdString());
    }
    EXPECT_EQ (reads, 0);

    ASSERT_TRUE (source.replaceWithText ("{"));
    {
        const SafeFile::ScopedSystemCalls growing ({ .readSource = [&] (int, void* buffer, size_t size) -> ssize_t
                                                     {
                                                         ++reads;
                                                         std::memset (buffer, '{', size);
                                                         return (ssize_t) size;
                                                     } });
        EXPECT_EQ (outcome (SafeFile::copyFile (source, copy, copyLimit)), refusal.toStdString());
    }
    EXPECT_LE (reads, (int) (copyLimit / (64 * 1024)) + 2);
    EXPECT_EQ (copy.loadFileAsString(), "an earlier copy");
    EXPECT_EQ (namesIn (tmp.dir).joinIntoString (" "), "Layout.backup.layout.json Layout.layout.json");
}

// A file kept aside gets a second name, costing nothing however large it is:
// a hard link, or where links are not to be had (FAT), a rename, also where
// the rename takes no flags (FAT and exFAT through FUSE). A name that is
// taken is not replaced unless asked; a backup is the replaced file itself.
TEST (SafeFile, AFileIsKeptAsideUnderASecondNameWithoutACopy)
{
    using namespace SafeFileTestFile;
    const auto inodeOf = [] (const juce::File& f)
    {
        struct stat status {};
        return ::stat (f.getFullPathName().toRawUTF8(), &status) == 0 ? status.st_ino : (ino_t) 0;
    };
    const FuseDriveCalls::System systems[] = {
        { "links", {} },
        { "no links", FuseDriveCalls::withoutLinks() },
        { "no links, no rename flags", FuseDriveCalls::withoutLinksOrRenameFlags() },
    };
    for (const auto& system : systems)
    {
        SCOPED_TRACE (system.what);
        const auto noLinks = system.calls.linkFile != nullptr;
        TempDir tmp;
        const SafeFile::ScopedSystemCalls standIns (system.calls);
        const auto file = tmp.dir.getChildFile ("Orvane.settings");
        const auto aside = tmp.dir.getChildFile ("Orvane.settings.bak");
        ASSERT_TRUE (file.create());
        ASSERT_EQ (::truncate (file.getFullPathName().toRawUTF8(), (off_t) 10 * 1024 * 1024 * 1024), 0);
        const auto inode = inodeOf (file);

        ASSERT_TRUE (aside.replaceWithText ("kept before"));
        EXPECT_EQ (outcome (SafeFile::keepAside (file, aside)), "file exists");
        EXPECT_EQ (aside.loadFileAsString(), "kept before");
        EXPECT_EQ (outcome (SafeFile::keepAside (file, aside, true)), "ok");
        EXPECT_EQ (inodeOf (aside), inode);
        EXPECT_EQ (file.exists(), ! noLinks) << "a link leaves the file in its place";
        EXPECT_EQ (outcome (SafeFile::replaceWithText (file, "new")), "ok");
        EXPECT_EQ (file.loadFileAsString(), "new");
        EXPECT_EQ (inodeOf (aside), inode);
        EXPECT_EQ (aside.getSize(), (juce::int64) 10 * 1024 * 1024 * 1024);

        // A name nothing has: the file takes it, and what is kept there is
        // never replaced by the next file kept under that name.
        const auto kept = tmp.dir.getChildFile ("Orvane.settings.refused-20250101-120000");
        EXPECT_EQ (outcome (SafeFile::keepAside (file, kept)), "ok");
        EXPECT_EQ (kept.loadFileAsString(), "new");
        EXPECT_EQ (file.exists(), ! noLinks);
        ASSERT_EQ (outcome (SafeFile::replaceWithText (file, "another")), "ok");
        EXPECT_EQ (outcome (SafeFile::keepAside (file, kept)), "file exists");
        EXPECT_EQ (kept.loadFileAsString(), "new");
        EXPECT_EQ (file.loadFileAsString(), "another");
        ASSERT_EQ (outcome (SafeFile::replaceWithText (file, "new")), "ok");

        const auto fifo = tmp.dir.getChildFile ("fifo");
        ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
        EXPECT_EQ (outcome (SafeFile::keepAside (fifo, tmp.dir.getChildFile ("fifo.kept"))),
                   "the file " + fifo.getFullPathName().toStdString()
                       + " cannot be kept: it is a FIFO (a named pipe), not a regular file");

        // The backup of a save: the replaced file, linked the moment before the rename.
        const auto backup = SafeFile::backupFileFor (file);
        const auto replaced = inodeOf (file);
        EXPECT_EQ (outcome (SafeFile::replaceWithText (file, "newer", true)), "ok");
        EXPECT_EQ (backup.loadFileAsString(), "new");
        EXPECT_EQ (inodeOf (backup) == replaced, ! noLinks);
    }
}

// Where the file system has neither links nor a rename that refuses to
// replace (FAT and exFAT through FUSE), a file that takes a name nothing has
// (a new file, a version kept aside) could only look before it renames. A
// program that makes a file only where none is, at the moment the rename is
// asked for, must find the name taken or keep its file.
TEST (SafeFile, WithoutLinksOrRenameFlagsANameTakenMeanwhileIsNeverReplaced)
{
    using namespace SafeFileTestFile;
    struct Case
    {
        const char* what;
        std::function<juce::Result (const juce::File& into)> move;
    };
    for (const auto& theirsComesFirst : { false, true })
    {
        TempDir tmp;
        const auto source = tmp.dir.getChildFile ("Default.a6x");
        ASSERT_TRUE (source.replaceWithText ("ours"));
        const Case cases[] = {
            { "a new file", [] (const juce::File& into) { return SafeFile::createWithData (into, "ours", 4); } },
            { "a file kept aside", [&] (const juce::File& into) { return SafeFile::keepAside (source, into); } },
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (c.what) + (theirsComesFirst ? ", theirs made first" : ", ours first"));
            const auto into = tmp.dir.getChildFile ("Default.a6x." + juce::String (c.what).replaceCharacter (' ', '-'));
            auto calls = FuseDriveCalls::withoutLinksOrRenameFlags();
            const auto plainRename = calls.renameFile;
            auto asked = false;
            auto theirsMade = false;
            calls.renameFile = [&] (const char* from, const char* to, unsigned flags)
            {
                if (flags == 0 && juce::String::fromUTF8 (to) == into.getFullPathName())
                {
                    asked = true;
                    const auto fd = ::open (to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    if (fd >= 0)
                    {
                        theirsMade = ::write (fd, "theirs", 6) == 6;
                        ::close (fd);
                    }
                }
                return plainRename (from, to, flags);
            };
            if (theirsComesFirst)
            {
                ASSERT_TRUE (into.replaceWithText ("theirs"));
            }
            const SafeFile::ScopedSystemCalls standIns (calls);
            const auto moved = c.move (into);
            if (theirsComesFirst)
            {
                EXPECT_TRUE (moved.failed());
                EXPECT_FALSE (asked) << "a name taken before is never renamed over";
                EXPECT_EQ (into.loadFileAsString(), "theirs");
                continue;
            }
            EXPECT_TRUE (asked) << "the file takes its name by a plain rename";
            if (theirsMade)
            {
                EXPECT_EQ (into.loadFileAsString(), "theirs") << "their file was replaced";
                EXPECT_TRUE (moved.failed());
            }
            else
            {
                EXPECT_EQ (outcome (moved), "ok");
                EXPECT_EQ (into.loadFileAsString(), "ours");
            }
            for (const auto& left : tmp.dir.findChildFiles (juce::File::findFiles, false, "*"))
                EXPECT_FALSE (SafeFile::isTemporaryFileName (left.getFileName()))
                    << "left behind: " << left.getFileName();
        }
    }
}

// A FIFO where a file of Orvane's belongs: opening it for reading waits for a
// writer that never comes, so every operation must answer at once (a hang
// fails the whole test binary). Nothing is copied from it, nothing written
// over it, and the sweep leaves one that has a temporary file's name: only
// a regular file is one of ours.
TEST (SafeFile, AFifoIsNeitherOpenedNorReplacedNorSwept)
{
    TempDir tmp;
    const auto fifoAt = [&] (const char* name)
    {
        const auto file = tmp.dir.getChildFile (name);
        EXPECT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
        return file;
    };
    const auto isFifo = [] (const juce::File& file)
    {
        struct stat status {};
        return ::lstat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISFIFO (status.st_mode);
    };
    const auto backup = fifoAt ("Default.a6x.bak");
    const auto layout = fifoAt ("Default.layout.json");
    const auto temporary = fifoAt (".Default.a6x.orvane-tmp-0123456789abcdef");
    const auto now = juce::Time::getCurrentTime();
    ASSERT_TRUE (temporary.setLastModificationTime (now - juce::RelativeTime::hours (1)));

    const auto copied =
        finishesWithin (std::chrono::seconds (10), "copying a FIFO",
                        [&] { return SafeFile::copyFile (backup, tmp.dir.getChildFile ("copy"), copyLimit); });
    EXPECT_TRUE (copied.getErrorMessage().contains ("it is a FIFO (a named pipe), not a regular file"))
        << copied.getErrorMessage();
    EXPECT_FALSE (tmp.dir.getChildFile ("copy").exists());

    const juce::String whole ("{\"format\": \"A6Layout\"}");
    EXPECT_FALSE (finishesWithin (std::chrono::seconds (10), "asking whether a FIFO is a copy cut short", [&]
                                  { return SafeFile::isCutShortCopyOf (layout, whole.toRawUTF8(), whole.getNumBytesAsUTF8()); }));

    const auto replaced = SafeFile::replaceWithText (layout, whole, true);
    EXPECT_TRUE (replaced.getErrorMessage().contains ("it is a FIFO (a named pipe), not a regular file"))
        << replaced.getErrorMessage();
    EXPECT_TRUE (isFifo (layout));
    EXPECT_FALSE (SafeFile::backupFileFor (layout).exists());

    EXPECT_EQ (finishesWithin (std::chrono::seconds (10), "sweeping a FIFO with a temporary file's name",
                               [&] { return SafeFile::removeStaleTemporaryFiles (tmp.dir, now - juce::RelativeTime::minutes (1)); }),
               0);
    EXPECT_TRUE (isFifo (temporary));
}

// A library folder the start found missing is withheld: no folder is made and
// no file written there or below it, even once it appears, until the last
// hold on it ends; other folders are not touched by it.
TEST (SafeFile, NothingIsMadeOrWrittenInAWithheldFolder)
{
    TempDir tmp;
    const auto withheld = tmp.dir.getChildFile ("Drive/A6 Library");
    const auto inside = withheld.getChildFile ("Environments/Default.a6x");
    const auto source = tmp.dir.getChildFile ("source.txt");
    ASSERT_TRUE (SafeFile::replaceWithText (source, "bytes"));
    {
        SafeFile::WithheldFolder hold (withheld);
        std::optional<SafeFile::WithheldFolder> second;
        second.emplace (withheld);
        const auto refusedEverywhere = [&]
        {
            for (const auto& result :
                 { SafeFile::makeFolder (withheld), SafeFile::makeFolder (withheld.getChildFile ("Layouts")),
                   SafeFile::replaceWithText (inside, "x"), SafeFile::replaceWithText (withheld, "x"),
                   SafeFile::copyFile (source, withheld.getChildFile ("copy.txt"), copyLimit) })
            {
                EXPECT_TRUE (result.failed());
                EXPECT_TRUE (result.getErrorMessage().contains ("library folder " + withheld.getFullPathName()))
                    << result.getErrorMessage();
            }
            EXPECT_FALSE (SafeFile::withheldFolderOnTheWay (inside).isEmpty());
        };
        refusedEverywhere();
        EXPECT_FALSE (withheld.exists());
        EXPECT_FALSE (withheld.getParentDirectory().exists());

        // The drive is mounted: what it holds stays as it is.
        ASSERT_TRUE (inside.getParentDirectory().createDirectory());
        ASSERT_TRUE (inside.replaceWithText ("the musician's"));
        refusedEverywhere();
        EXPECT_EQ (inside.loadFileAsString(), "the musician's");

        // A folder beside it, or one whose name only starts the same, is free.
        EXPECT_TRUE (SafeFile::replaceWithText (tmp.dir.getChildFile ("Drive/A6 Library 2/x.txt"), "x"));
        EXPECT_TRUE (SafeFile::withheldFolderOnTheWay (tmp.dir.getChildFile ("Drive/other.txt")).isEmpty());

        // One window's hold ends; the other's stays.
        second.reset();
        refusedEverywhere();
    }
    EXPECT_TRUE (SafeFile::withheldFolderOnTheWay (inside).isEmpty());
    EXPECT_TRUE (SafeFile::replaceWithText (inside, "chosen again"));
    EXPECT_TRUE (SafeFile::makeFolder (withheld.getChildFile ("Layouts")).wasOk());
}

// A new file is made only where nothing has the name: a file, a link (one
// that leads nowhere included), a FIFO or a folder stays as it is, nothing is
// created behind the link, and no temporary file is left.
TEST (SafeFile, ANewFileNeverTakesTheNameOfAnything)
{
    using namespace SafeFileTestFile;
    TempDir tmp;
    const auto folder = tmp.dir.getChildFile ("Programs");
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile ("Brain.a6p");
    ASSERT_TRUE (file.replaceWithText ("the musician's tagged program"));
    const auto dangling = folder.getChildFile ("Gone.a6p");
    ASSERT_EQ (::symlink (tmp.dir.getChildFile ("USB/Gone.a6p").getFullPathName().toRawUTF8(),
                          dangling.getFullPathName().toRawUTF8()),
               0);
    const auto fifo = folder.getChildFile ("Pipe.a6p");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0);
    const auto subfolder = folder.getChildFile ("Split.a6p");
    ASSERT_TRUE (subfolder.createDirectory());
    const auto namesBefore = namesIn (folder);

    for (const auto& taken : { file, dangling, fifo, subfolder })
    {
        const auto result = SafeFile::createWithData (taken, "new", 3);
        EXPECT_TRUE (SafeFile::failedAsAlreadyThere (result)) << taken.getFileName() << ": " << outcome (result);
    }
    EXPECT_EQ (file.loadFileAsString(), "the musician's tagged program");
    EXPECT_TRUE (dangling.isSymbolicLink());
    EXPECT_FALSE (tmp.dir.getChildFile ("USB").exists()) << "nothing is made behind the link";
    EXPECT_EQ (namesIn (folder), namesBefore);

    const auto fresh = folder.getChildFile ("Brain-2.a6p");
    ASSERT_EQ (outcome (SafeFile::createWithData (fresh, "new", 3)), "ok");
    EXPECT_EQ (fresh.loadFileAsString(), "new");
    EXPECT_FALSE (SafeFile::backupFileFor (fresh).exists());
    EXPECT_EQ (namesIn (folder).size(), namesBefore.size() + 1) << "no temporary file is left";

    // A full disk leaves no part of the new file.
    const auto cut = folder.getChildFile ("Cut.a6p");
    const auto large = bytesOf (40000, 'n');
    EXPECT_EQ (runWithFileSizeLimit (32 * 1024, [&]
                                     { return outcome (SafeFile::createWithData (cut, large.toRawUTF8(), 40000)); }),
               "file too large");
    EXPECT_FALSE (cut.exists());
    EXPECT_EQ (namesIn (folder).size(), namesBefore.size() + 1);

    // A link that leads nowhere on the way: nothing is written or made.
    const auto drive = tmp.dir.getChildFile ("Drive");
    ASSERT_EQ (::symlink (tmp.dir.getChildFile ("Unmounted").getFullPathName().toRawUTF8(),
                          drive.getFullPathName().toRawUTF8()),
               0);
    const auto behind = SafeFile::createWithData (drive.getChildFile ("Programs/New.a6p"), "x", 1);
    EXPECT_TRUE (behind.failed());
    EXPECT_FALSE (SafeFile::failedAsAlreadyThere (behind));
    EXPECT_FALSE (tmp.dir.getChildFile ("Unmounted").exists());
}
