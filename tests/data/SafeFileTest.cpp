#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

namespace
{
struct TempDir
{
    juce::File dir = juce::File::createTempFile ("orvane-safefile");
    TempDir() { dir.createDirectory(); }
    ~TempDir() { dir.deleteRecursively(); }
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
