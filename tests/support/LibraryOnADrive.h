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

#include <fcntl.h>
#include <sys/stat.h>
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
} // namespace LibraryOnADrive
