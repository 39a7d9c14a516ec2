#pragma once

#include "data/util/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <sys/types.h>

// The system calls as a library on a FAT or exFAT drive mounted through FUSE
// (fusefat, exfat-fuse) answers them, on any disk: a hard link is refused
// (EPERM), a rename with flags is not understood (EINVAL), and a mode cannot
// be set: fusefat has no chmod (ENOSYS), exfat-fuse and the kernel's FAT
// refuse a mode they cannot keep (EPERM). A plain rename works.
namespace FuseDriveCalls
{
// One kind of file system, for a table of cases.
struct System
{
    const char* what;
    SafeFile::SystemCalls calls;
};

// No hard links, as on FAT and exFAT through the kernel too.
inline SafeFile::SystemCalls withoutLinks()
{
    SafeFile::SystemCalls calls;
    calls.linkFile = [] (const char*, const char*)
    {
        errno = EPERM;
        return -1;
    };
    return calls;
}

inline SafeFile::SystemCalls withoutLinksOrRenameFlags()
{
    auto calls = withoutLinks();
    calls.renameFile = [] (const char* from, const char* to, unsigned flags)
    {
        if (flags != 0)
        {
            errno = EINVAL;
            return -1;
        }
        return std::rename (from, to);
    };
    return calls;
}

// The same, and every fchmod answers `modeError`.
inline SafeFile::SystemCalls withoutModes (int modeError = ENOSYS)
{
    auto calls = withoutLinksOrRenameFlags();
    calls.changeMode = [modeError] (int, mode_t)
    {
        errno = modeError;
        return -1;
    };
    return calls;
}

// The drives without hard links a library may be on, as a table of cases.
inline std::vector<System> drivesWithoutLinks()
{
    return { { "no links", withoutLinks() }, { "no links, no rename flags, no modes", withoutModes() } };
}
} // namespace FuseDriveCalls
