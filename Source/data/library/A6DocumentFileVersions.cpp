/*
 * Judges whether a document file still holds the bytes last read or written, by setting a new stat
 * and, when needed, a new digest against a remembered Version. The static functions work on the
 * disk and leave the map alone; the members keep versions by full path under the mutex. An empty
 * identity marks a Version as unusable, which is how a failed stat or read reaches the callers.
 */
#include "data/library/A6DocumentFileVersions.h"

#include "data/library/A6LibrarianDocumentReader.h"
#include "data/util/ContentDigest.h"
#include "data/util/OutsideFile.h"

#include <algorithm>
#include <ctime>

#include <sys/stat.h>

namespace
{
// The largest document whose version a library keeps: a file past it is
// never one Orvane wrote.
constexpr size_t largestDocumentBytes = std::max ({ A6Librarian::environmentDocumentLimits.bytes,
                                                    A6Librarian::bankDocumentLimits.bytes,
                                                    A6Librarian::programDocumentLimits.bytes });

// Callers test identity first: when it is empty, no regular file was found and the numbers mean
// nothing.
struct Status
{
    juce::String identity;
    juce::int64 size = 0;
    juce::int64 changedSeconds = 0;
};

Status statusOf (const juce::File& file)
{
    struct stat status {};
    if (file.getFullPathName().isEmpty() || ::stat (file.getFullPathName().toRawUTF8(), &status) != 0
        || ! S_ISREG (status.st_mode))
        return {};
    const auto identity = juce::String ((juce::uint64) status.st_dev) + ":" + juce::String ((juce::uint64) status.st_ino)
                          + ":" + juce::String ((juce::int64) status.st_size) + ":"
                          + juce::String ((juce::int64) status.st_mtim.tv_sec) + "."
                          + juce::String ((juce::int64) status.st_mtim.tv_nsec) + ":"
                          + juce::String ((juce::int64) status.st_ctim.tv_sec) + "."
                          + juce::String ((juce::int64) status.st_ctim.tv_nsec);
    return { identity, (juce::int64) status.st_size, (juce::int64) status.st_ctim.tv_sec };
}

// The wall clock the file systems stamp change times from.
juce::int64 wallClockSeconds()
{
    struct timespec now {};
    ::clock_gettime (CLOCK_REALTIME, &now);
    return (juce::int64) now.tv_sec;
}
} // namespace

A6DocumentFileVersions::Version A6DocumentFileVersions::versionOf (const juce::File& file)
{
    // Taken before the stat and the read, so the margin counts from the start of the reading. With
    // a change time of 100, a reading that starts at 105 lets the identity vouch, one at 104 does
    // not.
    const auto readingStarts = wallClockSeconds();
    // The stat comes before the read: a file replaced between them has another identity later, so
    // holds cannot accept it by identity.
    const auto status = statusOf (file);
    if (status.identity.isEmpty())
        return {};
    const auto read = OutsideFile::read (file, largestDocumentBytes);
    if (! read.wasRead())
        return {};
    return { status.identity, status.size, ContentDigest::of (read.bytes.getData(), read.bytes.getSize()),
             status.changedSeconds + identityMarginSeconds <= readingStarts };
}

A6DocumentFileVersions::Version A6DocumentFileVersions::versionOfWritten (const juce::File& file, const void* bytes,
                                                                          size_t size)
{
    const auto status = statusOf (file);
    // Another size shows that the path no longer holds what was written, so no version is given.
    if (status.identity.isEmpty() || status.size != (juce::int64) size)
        return {};
    return { status.identity, status.size, ContentDigest::of (bytes, size), false };
}

// Reads nothing and checks just the size; the caller must know that the bytes are the same.
A6DocumentFileVersions::Version A6DocumentFileVersions::versionHolding (const juce::File& file,
                                                                        const Version& sameBytes)
{
    const auto status = statusOf (file);
    if (sameBytes.isEmpty() || status.identity.isEmpty() || status.size != sameBytes.size)
        return {};
    return { status.identity, status.size, sameBytes.digest, false };
}

bool A6DocumentFileVersions::holds (const juce::File& file, const Version& version)
{
    if (version.isEmpty())
        return false;
    const auto status = statusOf (file);
    if (status.identity.isEmpty() || status.size != version.size)
        return false;
    // The cheap tests come first: size, then a vouching identity, and the file is read only when
    // neither settles it.
    if (version.identityVouches && status.identity == version.identity)
        return true;
    const auto read = OutsideFile::read (file, largestDocumentBytes);
    // The size is compared again because the file may have changed since the stat.
    return read.wasRead() && (juce::int64) read.bytes.getSize() == version.size
           && ContentDigest::of (read.bytes.getData(), read.bytes.getSize()) == version.digest;
}

void A6DocumentFileVersions::remember (const juce::File& file)
{
    remember (file, versionOf (file));
}

void A6DocumentFileVersions::remember (const juce::File& file, const Version& version)
{
    if (version.isEmpty())
    {
        // An empty version drops the old entry. forget locks the mutex itself, and std::mutex is
        // not recursive, so this must run before the guard below.
        forget (file);
        return;
    }
    const std::scoped_lock guard (lock);
    versions[file.getFullPathName()] = version;
}

void A6DocumentFileVersions::forget (const juce::File& file)
{
    const std::scoped_lock guard (lock);
    versions.erase (file.getFullPathName());
}

A6DocumentFileVersions::Version A6DocumentFileVersions::rememberedVersionOf (const juce::File& file) const
{
    const std::scoped_lock guard (lock);
    const auto found = versions.find (file.getFullPathName());
    // Returned by value, so callers can read the file with the lock already released.
    return found != versions.end() ? found->second : Version();
}

bool A6DocumentFileVersions::isUnchanged (const juce::File& file) const
{
    return holds (file, rememberedVersionOf (file));
}

bool A6DocumentFileVersions::isChangedElsewhere (const juce::File& file) const
{
    const auto remembered = rememberedVersionOf (file);
    // For a path not remembered, or with no regular file there, both this and isUnchanged are
    // false.
    return ! remembered.isEmpty() && statusOf (file).identity.isNotEmpty() && ! holds (file, remembered);
}
