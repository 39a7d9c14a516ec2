// A library on real exFAT and FAT drives mounted through FUSE: CTest runs
// this binary through tests/support/on-fuse-drives, and the tests skip when
// run without the drives.
#include "LibraryOnADrive.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace LibraryOnFuseDriveTestFile
{
namespace
{
constexpr long fuseMagic = 0x65735546;

// A folder of the test's own on the drive of that kind ("exfat", "fat"),
// removed afterwards; empty when no drive was mounted for the run.
struct FolderOnTheDrive
{
    explicit FolderOnTheDrive (const std::string& driveKind) : kind (driveKind)
    {
        const auto* drive = std::getenv (kind == "fat" ? "ORVANE_FUSE_FAT_DRIVE" : "ORVANE_FUSE_EXFAT_DRIVE");
        if (drive == nullptr || *drive == 0)
            return;
        folder = juce::File (drive).getChildFile ("Orvane test " + juce::Uuid().toDashedString());
        if (! folder.createDirectory())
            folder = juce::File();
    }
    ~FolderOnTheDrive()
    {
        if (folder != juce::File())
            folder.deleteRecursively();
    }

    const std::string kind;
    juce::File folder;
};

int errorOf (int result)
{
    return result == 0 ? 0 : errno;
}

// Fills the drive with one file until at most `room` bytes are free there.
void fillLeaving (const juce::File& filler, juce::uint64 room)
{
    const auto fd = ::open (filler.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE (fd, 0);
    std::vector<char> zeros ((size_t) 1024 * 1024);
    for (;;)
    {
        struct statvfs drive {};
        ASSERT_EQ (::fstatvfs (fd, &drive), 0);
        const auto free = (juce::uint64) drive.f_bavail * drive.f_frsize;
        if (free <= room)
            break;
        const auto size = std::min ((juce::uint64) zeros.size(), std::max ((juce::uint64) 512, (free - room) / 2));
        if (::write (fd, zeros.data(), (size_t) size) <= 0)
            break;
    }
    ::close (fd);
}
} // namespace

class LibraryOnFuseDrive : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        if (drive.folder == juce::File())
            GTEST_SKIP() << "no FUSE drive was mounted for this run: CTest runs it through tests/support/on-fuse-drives";
    }

    FolderOnTheDrive drive { GetParam() };
};

// What the drive refuses is what FuseDriveCalls stands in for on any disk:
// no hard link, no rename with flags, and on FAT no mode at all. A plain
// rename works, so a kept file is a renamed one.
TEST_P (LibraryOnFuseDrive, RefusesWhatTheStandInsRefuse)
{
    struct statfs system {};
    ASSERT_EQ (::statfs (drive.folder.getFullPathName().toRawUTF8(), &system), 0);
    ASSERT_EQ ((long) system.f_type, fuseMagic) << "the folder is on no FUSE mount";

    const auto file = drive.folder.getChildFile ("Default.a6x");
    const auto second = drive.folder.getChildFile ("Default.a6x.second");
    ASSERT_TRUE (SafeFile::replaceWithText (file, "the library"));
    EXPECT_EQ (errorOf (::link (file.getFullPathName().toRawUTF8(), second.getFullPathName().toRawUTF8())), EPERM);
    EXPECT_EQ (errorOf (::renameat2 (AT_FDCWD, file.getFullPathName().toRawUTF8(), AT_FDCWD,
                                     second.getFullPathName().toRawUTF8(), RENAME_NOREPLACE)),
               EINVAL);
    if (drive.kind == "fat")
        EXPECT_EQ (errorOf (::chmod (file.getFullPathName().toRawUTF8(), 0644)), ENOSYS);
    else
        EXPECT_EQ (errorOf (::chmod (file.getFullPathName().toRawUTF8(), 04644)), EPERM);

    // A kept file is moved aside, and never over one kept before.
    ASSERT_TRUE (SafeFile::keepAside (file, second).wasOk());
    EXPECT_FALSE (file.exists());
    EXPECT_EQ (second.loadFileAsString(), "the library");
    ASSERT_TRUE (SafeFile::replaceWithText (file, "the next library", true));
    EXPECT_EQ (SafeFile::keepAside (file, second).getErrorMessage(), "file exists");
    EXPECT_EQ (second.loadFileAsString(), "the library");
    EXPECT_EQ (file.loadFileAsString(), "the next library");
}

TEST_P (LibraryOnFuseDrive, ALibraryThereSavesAndKeepsEveryVersion)
{
    LibraryOnADrive::savesAndKeepsEveryVersion ({ drive.folder.getChildFile ("Orvane"), {} });
}

// Another program's version, then a save on a drive with 40 KB free, or one
// killed at any step: the next start loads the newest whole version from the
// file's own name, and every other version is kept. (The failures of each
// step are those of the stand-ins, in ExchangeDocumentTest.)
TEST_P (LibraryOnFuseDrive, ASaveStoppedAfterAnotherProgramsVersionLeavesTheNewestAtItsName)
{
    using namespace A6Librarian;
    const LibraryFolders folders { drive.folder.getChildFile ("Orvane"), {} };
    LibraryOnADrive::keepsTheNewestVersionWhateverStepASaveStopsAt (folders, {}, true);

    const auto file = getDefaultExchangeFile (folders);
    A6Library library;
    LibraryOnADrive::theirVersionAfterASave (library, file, true);
    const auto filler = drive.folder.getChildFile ("filler");
    fillLeaving (filler, 40 * 1024);
    const auto said = saveCurrentExchangeEnvironment (library, {}, file);
    ASSERT_TRUE (filler.deleteFile());
    EXPECT_TRUE (said.contains ("Could not save the environment file: " + file.getFullPathName() + ": ")) << said;
    LibraryOnADrive::expectTheNewestVersionAtItsName (file, said);
    EXPECT_EQ (LibraryOnADrive::slotNameIn (file, 0), LibraryOnADrive::theirName);
}

INSTANTIATE_TEST_SUITE_P (Drives, LibraryOnFuseDrive, ::testing::Values ("exfat", "fat"),
                          [] (const auto& kind) { return kind.param; });
} // namespace LibraryOnFuseDriveTestFile
