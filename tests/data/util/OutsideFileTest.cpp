/*
 * Runs OutsideFile against real entries in a scratch folder: regular files, links, a FIFO, a
 * folder, a socket and a device. A read or an inflate hands back one result with an outcome, the
 * bytes and a sentence naming the problem, and the tests check that these agree. The size tests
 * sit exactly on a limit and below the needed size, since the limit itself is still allowed.
 */
#include "BoundSocket.h"
#include "TemporaryFolder.h"
#include "data/util/OutsideFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace OutsideFileTestFile
{
struct OutsideFileFolder
{
    // Members are initialised in the order they are declared, so scratch has to stand before dir,
    // which is taken from it. The folder then lasts as long as this object.
    TemporaryFolder scratch { "orvane-outside-file" };
    juce::File dir = scratch.root;
};

juce::MemoryBlock zlibCompressed (const juce::MemoryBlock& plain)
{
    juce::MemoryOutputStream out;
    {
        // The compressor writes its last bytes when it is destroyed. The inner block ends its life
        // before the output is taken; without it the stream would be cut short.
        juce::GZIPCompressorOutputStream zipped (out);
        zipped.write (plain.getData(), plain.getSize());
    }
    return out.getMemoryBlock();
}
} // namespace OutsideFileTestFile

using namespace OutsideFileTestFile;

TEST (OutsideFile, ReadsARegularFileAndALinkToOneWithinTheLimit)
{
    OutsideFileFolder tmp;
    const auto file = tmp.dir.getChildFile ("Default.a6x");
    ASSERT_TRUE (file.replaceWithText ("{\"a\":1}"));
    const auto link = tmp.dir.getChildFile ("link.a6x");
    ASSERT_EQ (::symlink (file.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

    for (const auto& path : { file, link })
    {
        // The text {"a":1} is 7 bytes long, so a limit of 7 shows that a file of exactly the limit
        // is read.
        const auto read = OutsideFile::read (path, 7);
        ASSERT_TRUE (read.wasRead()) << read.problem;
        EXPECT_EQ (read.bytes.toString(), "{\"a\":1}");
        EXPECT_TRUE (read.problem.isEmpty());
        EXPECT_TRUE (OutsideFile::isRegularFile (path));
    }

    // An empty file is read as empty; the reader of its kind decides.
    const auto empty = tmp.dir.getChildFile ("empty");
    ASSERT_TRUE (empty.create());
    const auto none = OutsideFile::read (empty, 10);
    EXPECT_TRUE (none.wasRead());
    EXPECT_TRUE (none.bytes.isEmpty());
}

// Opening a FIFO for reading waits for a writer that never comes: the read
// must answer at once (a hang here stops the test binary, which is the fault).
TEST (OutsideFile, RefusesWhatIsNotARegularFileWithoutOpeningIt)
{
    OutsideFileFolder tmp;
    const auto fifo = tmp.dir.getChildFile ("Orvane.settings");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    const auto folder = tmp.dir.getChildFile ("Default.a6x");
    ASSERT_TRUE (folder.createDirectory());
    // The link is expected to give the FIFO's own sentence, so the kind is judged on what a link
    // leads to, not on the link.
    const auto linkToFifo = tmp.dir.getChildFile ("Default.layout.json");
    ASSERT_EQ (::symlink (fifo.getFullPathName().toRawUTF8(), linkToFifo.getFullPathName().toRawUTF8()), 0);
    const auto socketFile = tmp.dir.getChildFile ("s");
    const BoundSocket socket (socketFile);
    // Without a bound socket the socket case would have nothing of its kind to look at, so the
    // test stops here.
    ASSERT_TRUE (socket.isBound());

    const struct
    {
        juce::File path;
        const char* said;
    } cases[] { { fifo, "it is a FIFO (a named pipe), not a regular file" },
                { linkToFifo, "it is a FIFO (a named pipe), not a regular file" },
                { folder, "it is a folder, not a regular file" },
                { socketFile, "it is a socket, not a regular file" },
                { juce::File ("/dev/null"), "it is a character device, not a regular file" } };
    // The same sentence must come from read and from whyNotARegularFile, so a caller may use
    // either for its message. Each entry also counts as there: a wrong kind is reported apart from
    // a missing file.
    for (const auto& c : cases)
    {
        const auto read = OutsideFile::read (c.path, 1024);
        EXPECT_EQ (read.outcome, OutsideFile::Outcome::notAFile) << c.path.getFullPathName();
        EXPECT_EQ (read.problem, c.said);
        EXPECT_FALSE (OutsideFile::isRegularFile (c.path));
        const OutsideFile::Opened opened (c.path);
        EXPECT_FALSE (opened.isOpen());
        EXPECT_EQ (OutsideFile::whyNotARegularFile (c.path), c.said);
        EXPECT_TRUE (OutsideFile::isThere (c.path));
        // JUCE takes a socket for a folder: its kind shares the folder's bit.
        EXPECT_EQ (OutsideFile::isFolder (c.path), c.path == folder) << c.path.getFullPathName();
    }
    EXPECT_TRUE (socketFile.isDirectory()) << "JUCE's own test, which the one above replaces";
    // Left where it is.
    struct stat status {};
    // lstat looks at the entry itself and follows no link, so this shows that the FIFO was neither
    // removed nor replaced by the refusals.
    ASSERT_EQ (::lstat (fifo.getFullPathName().toRawUTF8(), &status), 0);
    EXPECT_TRUE (S_ISFIFO (status.st_mode));

    const auto dangling = tmp.dir.getChildFile ("gone.a6x");
    ASSERT_EQ (::symlink ("/nonexistent/orvane/Default.a6x", dangling.getFullPathName().toRawUTF8()), 0);
    // A link whose target is gone gives the same answers as a name that was never made: missing,
    // not there and no folder.
    for (const auto& path : { dangling, tmp.dir.getChildFile ("never.a6x") })
    {
        EXPECT_EQ (OutsideFile::read (path, 1024).outcome, OutsideFile::Outcome::missing);
        EXPECT_FALSE (OutsideFile::isThere (path));
        EXPECT_FALSE (OutsideFile::isFolder (path));
    }
}

TEST (OutsideFile, RefusesAFileLargerThanItsReadersLimit)
{
    OutsideFileFolder tmp;
    const auto file = tmp.dir.getChildFile ("big.json");
    juce::MemoryBlock bytes (300 * 1024, true);
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

    // The file holds 307200 bytes and the limit is 262144. The refusal carries no bytes at all,
    // not the first 256 KB, so a caller cannot take a part for the whole.
    const auto refused = OutsideFile::read (file, 256 * 1024);
    EXPECT_EQ (refused.outcome, OutsideFile::Outcome::tooLarge);
    EXPECT_EQ (refused.problem, "it is larger than 256 KB, more than Orvane ever writes there");
    EXPECT_TRUE (refused.bytes.isEmpty());
    EXPECT_EQ (file.getSize(), 300 * 1024);

    const auto atTheLimit = OutsideFile::read (file, bytes.getSize());
    ASSERT_TRUE (atTheLimit.wasRead());
    EXPECT_EQ (atTheLimit.bytes, bytes);
}

TEST (OutsideFile, InflatesOnlyUpToItsLimit)
{
    juce::MemoryBlock plain (1024 * 1024, true);
    const auto compressed = zlibCompressed (plain);
    // A megabyte of equal bytes shrinks to under 8 KB, so the size of the input says little about
    // the output. That is why the limit applies to what comes out.
    ASSERT_LT (compressed.getSize(), (size_t) 8192);

    const auto whole = OutsideFile::inflate (compressed.getData(), compressed.getSize(), plain.getSize());
    ASSERT_TRUE (whole.wasRead());
    EXPECT_EQ (whole.bytes, plain);

    // One byte too few, 1048575 for 1048576, is enough to refuse, and nothing of the partly
    // inflated data is handed back.
    const auto refused = OutsideFile::inflate (compressed.getData(), compressed.getSize(), plain.getSize() - 1);
    EXPECT_EQ (refused.outcome, OutsideFile::Outcome::tooLarge);
    EXPECT_EQ (refused.problem, "it inflates to more than " + OutsideFile::describeSize (plain.getSize() - 1));
    EXPECT_TRUE (refused.bytes.isEmpty());

    // What is not a zlib stream inflates to nothing, as JUCE's reader sees it.
    const char notZlib[] = "PROP not compressed";
    // sizeof counts the closing zero, so 20 bytes go in. Only the empty result is checked here,
    // not the outcome.
    EXPECT_TRUE (OutsideFile::inflate (notZlib, sizeof (notZlib), 1024).bytes.isEmpty());
}
