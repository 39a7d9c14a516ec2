#pragma once

#include "LibraryTestSupport.h"
#include "data/library/A6DocumentWriter.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6LibraryFolders.h"
#include "data/util/SafeFile.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A musician's library through its life on one drive: a first start, ten
// saves through the writer the window saves with, a start on a damaged
// library, and a version another program wrote. Every save succeeds and says
// only what it kept; every version (the damaged file, the other program's)
// is kept beside the file; a backup that reads is there after each save; and
// nothing else is left in the folder. The same run serves a plain disk, the
// stand-ins of a FUSE drive (FuseDriveCalls) and real FUSE images.
namespace LibraryOnADrive
{
// The name of slot `slot` of the first bank; empty when the file holds none.
inline juce::String slotNameIn (const juce::File& file, int slot)
{
    const auto document = A6Librarian::readLibrarianDocument (file, A6Librarian::environmentDocumentLimits).document;
    const auto* banks = document["banks"].getArray();
    const auto* slots = banks != nullptr && ! banks->isEmpty() ? banks->getReference (0)["slots"].getArray() : nullptr;
    return slots != nullptr && slot < slots->size() ? slots->getReference (slot)["name"].toString() : juce::String();
}

inline bool readsAsEnvironment (const juce::File& file)
{
    return A6Librarian::readLibrarianDocument (file, A6Librarian::environmentDocumentLimits)
               .document["format"]
               .toString()
           == "A6Exchange";
}

// The copies of `file` kept as "<name>.<kind>-<stamp>".
inline juce::Array<juce::File> copiesOf (const juce::File& file, const juce::String& kind)
{
    return file.getParentDirectory().findChildFiles (juce::File::findFiles, false,
                                                     file.getFileName() + "." + kind + "-*");
}

// Every name in the folder, hidden ones (temporary files) included.
inline juce::StringArray everyNameIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles | juce::File::findDirectories, false, "*"))
        names.add (file.getFileName());
    names.sort (false);
    return names;
}

// Another program's edit in place: the same file written again from its
// start and cut to its new length. (fusefat keeps a file's old length when
// it is opened with O_TRUNC, and refuses to cut a file to the length it has.)
inline void rewriteInPlace (const juce::File& file, const juce::String& text)
{
    const auto bytes = text.toStdString();
    const auto fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE (fd, 0) << file.getFullPathName();
    const auto written = ::write (fd, bytes.data(), bytes.size());
    struct stat status {};
    const auto cut = ::fstat (fd, &status) == 0 && status.st_size == (off_t) bytes.size()
                         ? 0
                         : ::ftruncate (fd, (off_t) bytes.size());
    ::close (fd);
    ASSERT_EQ (written, (ssize_t) bytes.size()) << file.getFullPathName();
    ASSERT_EQ (cut, 0) << file.getFullPathName();
    ASSERT_EQ (file.getSize(), (juce::int64) bytes.size()) << file.getFullPathName();
}

inline void savesAndKeepsEveryVersion (const A6Librarian::LibraryFolders& folders)
{
    using namespace A6Librarian;
    const auto file = getDefaultExchangeFile (folders);
    const auto folder = file.getParentDirectory();
    const auto backup = SafeFile::backupFileFor (file);

    // A first start writes the generated environment.
    A6Library library;
    const auto first = startCurrentExchangeEnvironment (library, file, {});
    ASSERT_FALSE (first.writeFailed) << first.problem;
    ASSERT_TRUE (readsAsEnvironment (file));

    {
        SCOPED_TRACE ("ten saves");
        A6DocumentWriter writer (
            [&library] (const ExchangeSave& save)
            { return writeExchangeSave (save, library.documentFileVersions, library.exchangeSaveFailureReported); });
        for (int i = 1; i <= 10; ++i)
        {
            library.currentProgramNames[0][0] = "Save " + juce::String (i);
            writer.enqueue (*takeExchangeSave (library, {}, file));
            writer.waitForPendingSaves();
            EXPECT_EQ (writer.takeSaid(), juce::String()) << "save " << i;
            EXPECT_EQ (slotNameIn (file, 0), "Save " + juce::String (i));
            EXPECT_TRUE (readsAsEnvironment (backup)) << "save " << i;
            if (i > 1)
            {
                EXPECT_EQ (slotNameIn (backup, 0), "Save " + juce::String (i - 1));
            }
        }
    }

    {
        SCOPED_TRACE ("a damaged library");
        const auto whole = file.loadFileAsString();
        const auto damaged = whole.substring (0, whole.length() / 2);
        rewriteInPlace (file, damaged);
        A6Library restarted;
        const auto start = startCurrentExchangeEnvironment (restarted, file, {});
        EXPECT_FALSE (start.loaded);
        EXPECT_EQ (start.loadedBackup, backup) << start.backupProblem;
        EXPECT_EQ (restarted.currentProgramNames[0][0], "Save 9");
        restarted.currentProgramNames[0][1] = "After the damage";
        const auto said = saveCurrentExchangeEnvironment (restarted, {}, file);
        const auto unreadable = copiesOf (file, "unreadable");
        ASSERT_EQ (unreadable.size(), 1) << said;
        EXPECT_EQ (unreadable[0].loadFileAsString(), damaged);
        EXPECT_TRUE (said.contains ("could not be read") && said.contains (unreadable[0].getFullPathName())) << said;
        EXPECT_FALSE (said.contains ("Could not save")) << said;
        EXPECT_EQ (slotNameIn (file, 1), "After the damage");
        EXPECT_EQ (slotNameIn (backup, 0), "Save 9") << "the damaged file never replaces the backup";

        SCOPED_TRACE ("another program's version");
        const juce::String theirs (R"({"format":"A6Exchange","banks":[],"notes":"another program's"})");
        rewriteInPlace (file, theirs);
        restarted.currentProgramNames[0][2] = "After the other program";
        const auto saidOther = saveCurrentExchangeEnvironment (restarted, {}, file);
        const auto others = copiesOf (file, "other-version");
        ASSERT_EQ (others.size(), 1) << saidOther;
        EXPECT_EQ (others[0].loadFileAsString(), theirs);
        EXPECT_EQ (saidOther, describeOtherVersionKept (file, others[0]));
        EXPECT_EQ (slotNameIn (file, 2), "After the other program");
        EXPECT_TRUE (readsAsEnvironment (backup));

        // The next save keeps nothing more and says nothing.
        restarted.currentProgramNames[0][3] = "Later";
        EXPECT_EQ (saveCurrentExchangeEnvironment (restarted, {}, file), juce::String());
        EXPECT_EQ (slotNameIn (backup, 2), "After the other program");
        EXPECT_EQ (copiesOf (file, "other-version").size(), 1);
        juce::StringArray expected { file.getFileName(), backup.getFileName(), others[0].getFileName(),
                                     unreadable[0].getFileName() };
        expected.sort (false);
        EXPECT_EQ (everyNameIn (folder), expected);
    }

    {
        SCOPED_TRACE ("a Program file");
        const auto program = folders.dataFolder.getChildFile ("Programs/Lead.a6p");
        const auto dump = LibraryTestSupport::storedDump (0, 0, "Lead");
        for (const auto* name : { "Lead", "Lead 2" })
        {
            juce::String line;
            EXPECT_TRUE (saveLibrarianDocumentToFile (
                program, createBankSyncProgramDocument (name, 0, 0, "2025-01-01T12:00:00Z", dump), "program", line,
                &library.documentFileVersions))
                << line;
        }
        EXPECT_TRUE (SafeFile::backupFileFor (program).existsAsFile());
        rewriteInPlace (program, juce::JSON::toString (
                                     createBankSyncProgramDocument ("Theirs", 0, 0, "2025-01-02T12:00:00Z", dump)));
        juce::String line;
        EXPECT_TRUE (saveLibrarianDocumentToFile (
            program, createBankSyncProgramDocument ("Lead 3", 0, 0, "2025-01-01T12:00:00Z", dump), "program", line,
            &library.documentFileVersions))
            << line;
        EXPECT_EQ (copiesOf (program, "other-version").size(), 1) << line;
        EXPECT_TRUE (SafeFile::backupFileFor (program).existsAsFile());
    }
}

//==============================================================================
// Another program's version, then a save that fails or is killed: whatever
// step it stops at, the next start loads the newest whole version from the
// file's own name, and every other version is kept.

// SafeFile's system calls, counted as a save makes them: the one numbered
// `at` fails with `error` or, with `kill`, ends the process there as a kill
// does. Every other call is `base`'s stand-in's, or the system's.
struct Interruption
{
    int at = 0;
    bool kill = false;
    int error = EIO;
    int made = 0;

    // True when this call is the one that fails (errno set).
    bool stopsHere()
    {
        if (++made != at)
            return false;
        if (kill)
            ::kill (::getpid(), SIGKILL);
        errno = error;
        return true;
    }
};

inline SafeFile::SystemCalls interruptedAt (Interruption& interruption, const SafeFile::SystemCalls& base)
{
    auto* stop = &interruption;
    SafeFile::SystemCalls calls;
    calls.lockTemporaryFile = [stop, base] (int fd)
    {
        if (stop->stopsHere())
            return -1;
        return base.lockTemporaryFile != nullptr ? base.lockTemporaryFile (fd) : ::flock (fd, LOCK_EX);
    };
    calls.openFolder = [stop, base] (const char* path)
    {
        if (stop->stopsHere())
            return -1;
        return base.openFolder != nullptr ? base.openFolder (path) : ::open (path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    };
    calls.syncFolder = [stop, base] (int fd)
    {
        if (stop->stopsHere())
            return -1;
        return base.syncFolder != nullptr ? base.syncFolder (fd) : ::fsync (fd);
    };
    calls.readSource = [stop, base] (int fd, void* buffer, size_t size)
    {
        if (stop->stopsHere())
            return (ssize_t) -1;
        return base.readSource != nullptr ? base.readSource (fd, buffer, size) : ::read (fd, buffer, size);
    };
    calls.linkFile = [stop, base] (const char* from, const char* to)
    {
        if (stop->stopsHere())
            return -1;
        return base.linkFile != nullptr ? base.linkFile (from, to)
                                        : ::linkat (AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
    };
    calls.renameFile = [stop, base] (const char* from, const char* to, unsigned flags)
    {
        if (stop->stopsHere())
            return -1;
        return base.renameFile != nullptr ? base.renameFile (from, to, flags)
                                          : ::renameat2 (AT_FDCWD, from, AT_FDCWD, to, flags);
    };
    calls.changeMode = [stop, base] (int fd, mode_t mode)
    {
        if (stop->stopsHere())
            return -1;
        return base.changeMode != nullptr ? base.changeMode (fd, mode) : ::fchmod (fd, mode);
    };
    return calls;
}

// The slot name of the version another program writes, and of the save after it.
inline const juce::String theirName ("Theirs");
inline const juce::String ourName ("Ours");

// A library large enough that a nearly full drive takes no copy of it: the
// stored dumps of one in eight Program slots.
inline void fillWithDumps (A6Library& library)
{
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
        if (A6Library::isProgramBank (bank))
            for (int slot = 0; slot < A6Library::slotCount; slot += 8)
                library.setProgramSlotRawSysEx (bank, slot, LibraryTestSupport::storedDump (bank, slot));
}

// A fresh folder with a started library saved once ("Before": the backup
// holds the generated environment of the start), then another program's
// version of the file ("Theirs"), rewritten in place. The library's first
// slot is then named "Ours", for the save to come. A `large` one holds
// stored dumps.
inline void theirVersionAfterASave (A6Library& library, const juce::File& file, bool large = false)
{
    using namespace A6Librarian;
    file.getParentDirectory().deleteRecursively();
    startCurrentExchangeEnvironment (library, file, {});
    if (large)
        fillWithDumps (library);
    library.currentProgramNames[0][0] = "Before";
    ASSERT_EQ (saveCurrentExchangeEnvironment (library, {}, file), juce::String());
    library.currentProgramNames[0][0] = theirName;
    rewriteInPlace (file, juce::JSON::toString (createCurrentExchangeDocument (library, {}), true));
    library.currentProgramNames[0][0] = ourName;
}

// What a start finds after that save stopped: the file at its own name, read
// whole, holding their version or (once the save's rename was made) ours, with
// theirs then kept beside it; a backup that reads.
inline void expectTheNewestVersionAtItsName (const juce::File& file, const juce::String& said = {})
{
    using namespace A6Librarian;
    A6Library next;
    const auto start = startCurrentExchangeEnvironment (next, file, {});
    ASSERT_TRUE (start.loaded) << describeEnvironmentStartup (start, file) << "\nthe save said: " << said
                               << "\nin the folder: " << everyNameIn (file.getParentDirectory()).joinIntoString (" ");
    const auto name = next.currentProgramNames[0][0];
    if (name == ourName)
    {
        auto theirsKept = false;
        for (const auto& copy : copiesOf (file, "other-version"))
            theirsKept = theirsKept || slotNameIn (copy, 0) == theirName;
        EXPECT_TRUE (theirsKept) << everyNameIn (file.getParentDirectory()).joinIntoString (" ");
    }
    else
    {
        EXPECT_EQ (name, theirName);
    }
    EXPECT_TRUE (readsAsEnvironment (SafeFile::backupFileFor (file)));
}

// Fails (unless `killsOnly`), then kills, the save after another program's
// version at each of its system calls in turn, until one runs whole; after
// each, a start finds the newest version at the file's own name. A kill is a
// real one, of a child process that makes the save.
inline void keepsTheNewestVersionWhateverStepASaveStopsAt (const A6Librarian::LibraryFolders& folders,
                                                           const SafeFile::SystemCalls& system, bool killsOnly = false)
{
    using namespace A6Librarian;
    const auto file = getDefaultExchangeFile (folders);
    for (const auto kill : { false, true })
        for (int step = 1; kill || ! killsOnly; ++step)
        {
            SCOPED_TRACE ((kill ? "killed at call " : "a failed call ") + juce::String (step));
            A6Library library;
            {
                const SafeFile::ScopedSystemCalls standIns (system);
                theirVersionAfterASave (library, file);
            }
            Interruption interruption { step, kill };
            auto reached = false;
            juce::String said;
            {
                const SafeFile::ScopedSystemCalls standIns (interruptedAt (interruption, system));
                if (kill)
                {
                    const auto child = ::fork();
                    ASSERT_GE (child, 0);
                    if (child == 0)
                    {
                        saveCurrentExchangeEnvironment (library, {}, file);
                        ::_exit (0);
                    }
                    int status = 0;
                    ASSERT_EQ (::waitpid (child, &status, 0), child);
                    reached = WIFSIGNALED (status) && WTERMSIG (status) == SIGKILL;
                    ASSERT_TRUE (reached || (WIFEXITED (status) && WEXITSTATUS (status) == 0));
                }
                else
                {
                    said = saveCurrentExchangeEnvironment (library, {}, file);
                    reached = interruption.made >= step;
                }
            }
            if (! reached)
            {
                // The whole save, after every step was tried.
                ASSERT_GT (step, 4);
                expectTheNewestVersionAtItsName (file);
                EXPECT_EQ (slotNameIn (file, 0), ourName);
                break;
            }
            const SafeFile::ScopedSystemCalls standIns (system);
            expectTheNewestVersionAtItsName (file, said);
            if (::testing::Test::HasFailure())
                break;
        }
}
} // namespace LibraryOnADrive
