#include "LibraryTestSupport.h"
#include "data/library/A6DocumentWriter.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibraryFolders.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace DocumentWriterTestFile
{
using namespace A6Librarian;
using namespace LibraryTestSupport;

namespace
{
ExchangeSave saveOf (const juce::File& file, const juce::String& state)
{
    auto* document = new juce::DynamicObject();
    document->setProperty ("state", state);
    return { file, juce::var (document) };
}

// What a write was handed, in the order the writer wrote them.
struct Recorder
{
    std::mutex lock;
    std::vector<juce::String> written;

    A6DocumentWriter::Write write()
    {
        return [this] (const ExchangeSave& save)
        {
            const std::scoped_lock guard (lock);
            written.push_back (save.file.getFileName() + ":" + save.document["state"].toString());
            return juce::String();
        };
    }
};

juce::String nameInFile (const juce::File& file, int slot)
{
    return readLibrarianDocument (file, environmentDocumentLimits)
        .document["banks"][0]["slots"][slot]["name"]
        .toString();
}

A6DocumentWriter::Write libraryWrite (A6Library& library)
{
    return [&library] (const ExchangeSave& save)
    { return writeExchangeSave (save, library.documentFileVersions, library.exchangeSaveFailureReported); };
}
} // namespace

// Saves are written in the order they were asked for. One still waiting is
// the whole environment, so a newer save of the same file takes its place;
// a save of another file between them keeps both.
TEST (DocumentWriter, KeepsTheOrderAndANewerWaitingSaveReplacesTheOlder)
{
    Recorder recorder;
    A6DocumentWriter writer (recorder.write());
    writer.hold();
    const juce::File a ("/nowhere/A.a6x"), b ("/nowhere/B.a6x");
    writer.enqueue (saveOf (a, "1"));
    writer.enqueue (saveOf (a, "2"));
    writer.enqueue (saveOf (b, "3"));
    writer.enqueue (saveOf (a, "4"));
    writer.enqueue (saveOf (a, "5"));
    EXPECT_TRUE (writer.hasPendingSaves());
    EXPECT_EQ (writer.getSavesWritten(), 0) << "a held writer starts nothing";

    // Waiting writes them, held or not.
    writer.waitForPendingSaves();
    EXPECT_FALSE (writer.hasPendingSaves());
    EXPECT_EQ (recorder.written, (std::vector<juce::String> { "A.a6x:2", "B.a6x:3", "A.a6x:5" }));
}

// The save being written is never replaced: the one after it is written too.
TEST (DocumentWriter, NeverReplacesTheSaveBeingWritten)
{
    Recorder recorder;
    std::promise<void> started, go;
    auto goSignal = go.get_future().share();
    auto first = true;
    A6DocumentWriter writer (
        [&, record = recorder.write()] (const ExchangeSave& save)
        {
            if (std::exchange (first, false))
            {
                started.set_value();
                goSignal.wait();
            }
            return record (save);
        });
    const juce::File a ("/nowhere/A.a6x");
    writer.enqueue (saveOf (a, "1"));
    started.get_future().wait();
    writer.enqueue (saveOf (a, "2"));
    writer.enqueue (saveOf (a, "3"));
    go.set_value();
    writer.waitForPendingSaves();
    EXPECT_EQ (recorder.written, (std::vector<juce::String> { "A.a6x:1", "A.a6x:3" }));
}

// Waiting while a save is being written, with none waiting after it, waits
// for that save: whoever then reads or replaces the file finds it written.
TEST (DocumentWriter, WaitingWaitsForTheSaveBeingWritten)
{
    std::promise<void> started, go;
    auto goSignal = go.get_future().share();
    std::atomic<bool> written { false };
    A6DocumentWriter writer (
        [&] (const ExchangeSave&)
        {
            started.set_value();
            goSignal.wait();
            written = true;
            return juce::String();
        });
    writer.enqueue (saveOf (juce::File ("/nowhere/A.a6x"), "1"));
    started.get_future().wait();
    EXPECT_TRUE (writer.hasPendingSaves());

    auto waited = std::async (std::launch::async, [&] { writer.waitForPendingSaves(); });
    // A wait that returned now would have returned before the save was
    // written; one that still waits is released by the save's end.
    EXPECT_EQ (waited.wait_for (std::chrono::milliseconds (200)), std::future_status::timeout)
        << "the wait returned while the save was being written";
    go.set_value();
    waited.get();
    EXPECT_TRUE (written);
    EXPECT_FALSE (writer.hasPendingSaves());
}

// The writer's end writes every save still waiting, held or not: nothing
// asked for is lost when the editor closes.
TEST (DocumentWriter, ItsEndWritesTheLastSaveStillWaiting)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    A6Library library;
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    startCurrentExchangeEnvironment (library, file, {});
    {
        A6DocumentWriter writer (libraryWrite (library));
        writer.hold();
        for (const auto* name : { "First", "Second", "Last" })
        {
            library.currentProgramNames[0][0] = name;
            writer.enqueue (*takeExchangeSave (library, {}, file));
        }
        EXPECT_NE (nameInFile (file, 0), "Last") << "held, nothing is written yet";
    }
    EXPECT_EQ (nameInFile (file, 0), "Last");
}

// Another program's version that lands between two saves (the second one
// waiting while the first is written) is kept beside the file and said, while
// the message thread goes on remembering other documents' versions.
TEST (DocumentWriter, AnotherProgramsVersionBetweenTwoQueuedSavesIsKeptAndSaid)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    A6Library library;
    startCurrentExchangeEnvironment (library, file, {});
    const auto theirs = juce::String (R"({"format":"A6Exchange","banks":[],"notes":"another program"})");

    std::promise<void> started, go;
    auto goSignal = go.get_future().share();
    auto calls = 0;
    A6DocumentWriter writer (
        [&, write = libraryWrite (library)] (const ExchangeSave& save)
        {
            if (++calls != 1)
                return write (save);
            started.set_value();
            goSignal.wait();
            auto said = write (save);
            // A sync tool brings its version once the first save is in.
            const auto beside = file.getSiblingFile ("sync-download.tmp");
            beside.replaceWithText (theirs);
            beside.moveFileTo (file);
            return said;
        });

    library.currentProgramNames[0][0] = "One";
    writer.enqueue (*takeExchangeSave (library, {}, file));
    started.get_future().wait();
    library.currentProgramNames[0][0] = "Two";
    writer.enqueue (*takeExchangeSave (library, {}, file));
    go.set_value();
    // A Program file saved on the message thread meanwhile.
    const auto program = file.getSiblingFile ("Program.a6p");
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_TRUE (SafeFile::replaceWithText (program, "{\"n\":" + juce::String (i) + "}"));
        library.documentFileVersions.remember (program);
    }
    writer.waitForPendingSaves();

    const auto kept =
        file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.other-version-*");
    ASSERT_EQ (kept.size(), 1);
    EXPECT_EQ (kept[0].loadFileAsString(), theirs);
    EXPECT_EQ (writer.takeSaid(), describeOtherVersionKept (file, kept[0]));
    EXPECT_EQ (nameInFile (file, 0), "Two");
    EXPECT_TRUE (library.documentFileVersions.isUnchanged (program));
    EXPECT_TRUE (writer.takeSaid().isEmpty()) << "each line is taken once";
}

// The writer's thread remembers the environment's versions while the message
// thread remembers and looks up those of Program and Bank files.
TEST (DocumentWriter, BothThreadsRememberVersionsAtOnce)
{
    A6DocumentFileVersions versions;
    const juce::File environment ("/nowhere/Default.a6x"), program ("/nowhere/Lead.a6p");
    const auto versionNumbered = [] (int n)
    {
        A6DocumentFileVersions::Version version;
        version.identity = "1:2:3:4:" + juce::String (n);
        version.size = n;
        return version;
    };
    std::thread writerSide (
        [&]
        {
            for (int i = 1; i <= 2000; ++i)
            {
                versions.remember (environment, versionNumbered (i));
                versions.remember (environment.withFileExtension ("a6x.bak"), versionNumbered (i));
                versions.forget (environment.withFileExtension ("a6x.bak"));
            }
        });
    auto looked = 0;
    for (int i = 1; i <= 2000; ++i)
    {
        versions.remember (program, versionNumbered (i));
        looked += versions.rememberedVersionOf (environment).isEmpty() ? 0 : 1;
    }
    writerSide.join();
    EXPECT_EQ (versions.rememberedVersionOf (environment).size, 2000);
    EXPECT_EQ (versions.rememberedVersionOf (program).size, 2000);
    EXPECT_TRUE (versions.rememberedVersionOf (environment.withFileExtension ("a6x.bak")).isEmpty());
    EXPECT_LE (looked, 2000);
}

// A failing save says why once; the saves after it stay quiet until one
// succeeds, and the next failure is said again.
TEST (DocumentWriter, AFailingSaveIsSaidOnceUntilASaveSucceeds)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    const auto folder = file.getParentDirectory();
    ASSERT_TRUE (folder.getParentDirectory().createDirectory());
    A6Library library;
    A6DocumentWriter writer (libraryWrite (library));
    const auto failureLine = "Could not save the environment file: " + file.getFullPathName();
    const auto saveTwice = [&]
    {
        for (int i = 0; i < 2; ++i)
        {
            library.currentProgramNames[0][0] = "Save " + juce::String (i);
            writer.enqueue (*takeExchangeSave (library, {}, file));
            writer.waitForPendingSaves();
        }
        return writer.takeSaid();
    };
    const auto timesSaid = [&] (const juce::String& said)
    {
        int count = 0;
        for (auto at = said.indexOf (failureLine); at >= 0; at = said.indexOf (at + 1, failureLine))
            ++count;
        return count;
    };

    // A file where the folder belongs: nothing can be written below it.
    ASSERT_TRUE (folder.replaceWithText ("in the way"));
    EXPECT_EQ (timesSaid (saveTwice()), 1);
    ASSERT_TRUE (folder.deleteFile() && folder.createDirectory());
    EXPECT_TRUE (saveTwice().isEmpty());
    EXPECT_EQ (nameInFile (file, 0), "Save 1");
    ASSERT_TRUE (folder.deleteRecursively() && folder.replaceWithText ("in the way"));
    EXPECT_EQ (timesSaid (saveTwice()), 1);
}
} // namespace DocumentWriterTestFile
