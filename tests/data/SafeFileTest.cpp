#include "TemporaryFolder.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

namespace
{
struct TempDir
{
    TemporaryFolder scratch { "orvane-safefile" };
    juce::File dir = scratch.root;
};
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
    ASSERT_TRUE (SafeFile::copyFile (source, copy));
    juce::MemoryBlock read;
    ASSERT_TRUE (copy.loadFileAsData (read));
    EXPECT_EQ (read, juce::MemoryBlock (bytes, sizeof (bytes)));
    EXPECT_FALSE (SafeFile::copyFile (tmp.dir.getChildFile ("missing"), copy));
    EXPECT_FALSE (SafeFile::copyFile (source, source));
}
