/*
 * Reads a file, or inflates a compressed block, into memory without letting it grow past a limit
 * the caller sets. The path is first opened by Opened, which accepts only a regular file and owns
 * the descriptor until it is destroyed; read() then takes its size and bytes from that descriptor.
 * Refusals come back as an Outcome with a phrase beginning "it is" or "it could not", and carry no
 * bytes. The small predicates look at a path without opening it.
 */
#include "data/util/OutsideFile.h"

#include "data/util/SafeFile.h"

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace OutsideFile
{
namespace
{
constexpr size_t readBlockSize = 64 * 1024;

Bytes refuse (Outcome outcome, const juce::String& problem)
{
    Bytes result;
    result.outcome = outcome;
    result.problem = problem;
    return result;
}

// Room for `wanted` bytes, grown by doubling so that a long read copies
// what it holds only a few times.
void makeRoom (juce::MemoryBlock& block, size_t wanted)
{
    // For a 100,000-byte file the second round wants 131,072 bytes, so the block goes to 200,000
    // and the last round needs no further growth.
    if (block.getSize() < wanted)
        block.setSize (juce::jmax (wanted, block.getSize() * 2), false);
}

// A limit one byte past which still fits a size_t.
size_t heldBelowMaximum (size_t limit)
{
    // With the largest size_t as limit, the callers' limit + 1 would wrap to 0 and leave no room
    // to read into.
    return juce::jmin (limit, std::numeric_limits<size_t>::max() / 2);
}

juce::String tooLargeProblem (size_t byteLimit)
{
    return "it is larger than " + describeSize (byteLimit) + ", more than Orvane ever writes there";
}
} // namespace

juce::String describeKind (mode_t mode)
{
    if (S_ISREG (mode))
        return "a file";
    if (S_ISDIR (mode))
        return "a folder";
    if (S_ISFIFO (mode))
        return "a FIFO (a named pipe)";
    if (S_ISSOCK (mode))
        return "a socket";
    if (S_ISCHR (mode))
        return "a character device";
    if (S_ISBLK (mode))
        return "a block device";
    return "not a regular file";
}

// Only exact multiples use the larger unit, so nothing is rounded: 65,536 is "64 KB", 1,572,864 is
// "1536 KB" and 1,500 is "1500 bytes".
juce::String describeSize (size_t bytes)
{
    if (bytes >= (size_t) 1024 * 1024 && bytes % ((size_t) 1024 * 1024) == 0)
        return juce::String ((juce::int64) (bytes / ((size_t) 1024 * 1024))) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return juce::String ((juce::int64) (bytes / 1024)) + " KB";
    return juce::String ((juce::int64) bytes) + " bytes";
}

// stat follows symbolic links, so a link counts as what it points to, and one that leads nowhere
// fails all three of these tests.
bool isRegularFile (const juce::File& file)
{
    struct stat status {};
    const auto path = file.getFullPathName();
    return path.isNotEmpty() && ::stat (path.toRawUTF8(), &status) == 0 && S_ISREG (status.st_mode);
}

bool isFolder (const juce::File& file)
{
    struct stat status {};
    const auto path = file.getFullPathName();
    return path.isNotEmpty() && ::stat (path.toRawUTF8(), &status) == 0 && S_ISDIR (status.st_mode);
}

bool isThere (const juce::File& file)
{
    struct stat status {};
    const auto path = file.getFullPathName();
    return path.isNotEmpty() && ::stat (path.toRawUTF8(), &status) == 0;
}

Opened::Opened (const juce::File& file)
{
    const auto path = file.getFullPathName();
    if (path.isEmpty())
    {
        why = "it has no path";
        return;
    }

    // Looked at before it is opened: opening a FIFO for reading waits for a
    // writer, and opening some devices does something.
    if (::stat (path.toRawUTF8(), &fileStatus) != 0)
    {
        // Copied at once, because later calls may change errno. ENOTDIR means that a parent in the
        // path is no folder, so nothing can be there either.
        const auto error = errno;
        result = (error == ENOENT || error == ENOTDIR) ? Outcome::missing : Outcome::unreadable;
        why = result == Outcome::missing ? juce::String ("it is not there")
                                         : "it could not be read (" + SafeFile::reasonForError (error) + ")";
        return;
    }
    if (! S_ISREG (fileStatus.st_mode))
    {
        result = Outcome::notAFile;
        why = "it is " + describeKind (fileStatus.st_mode) + ", not a regular file";
        return;
    }

    // Without blocking all the same: something else may stand there by the
    // time it is opened.
    fd = ::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        const auto error = errno;
        result = error == ENOENT ? Outcome::missing : Outcome::unreadable;
        why = "it could not be opened (" + SafeFile::reasonForError (error) + ")";
        return;
    }
    // Asks the descriptor, not the path, so the kind and size kept from here on belong to the file
    // that is actually open.
    if (::fstat (fd, &fileStatus) != 0 || ! S_ISREG (fileStatus.st_mode))
    {
        result = Outcome::notAFile;
        why = "it is " + describeKind (fileStatus.st_mode) + ", not a regular file";
        ::close (fd);
        // Keeps the destructor from closing the same descriptor number twice.
        fd = -1;
        return;
    }
    result = Outcome::read;
}

juce::String whyNotARegularFile (const juce::File& file)
{
    if (isRegularFile (file))
        return {};
    // Opened looks before it opens: only a regular file would be opened.
    const Opened looked (file);
    // The file may have become a regular one since the first look; then there is nothing to
    // report.
    return looked.isOpen() ? juce::String() : looked.problem();
}

Opened::~Opened()
{
    if (fd >= 0)
        ::close (fd);
}

Bytes read (const juce::File& file, size_t byteLimit)
{
    const Opened opened (file);
    if (! opened.isOpen())
        return refuse (opened.outcome(), opened.problem());
    // Refused before any memory is taken for it, and compared in 64 bits so that a narrower size_t
    // can't cut the size short.
    if ((juce::uint64) opened.status().st_size > (juce::uint64) byteLimit)
        return refuse (Outcome::tooLarge, tooLargeProblem (byteLimit));

    Bytes result;
    result.bytes.setSize ((size_t) opened.status().st_size, false);
    size_t total = 0;
    // The reported size is only a first guess; the end is where a read returns 0. With a limit of
    // 100, the first round asks for 101 bytes: if 100 arrive, the next asks for 1, and getting it
    // means too large.
    for (;;)
    {
        // One byte past the limit is room enough to notice a file that grew.
        const auto room = juce::jmin (readBlockSize, heldBelowMaximum (byteLimit) + 1 - total);
        makeRoom (result.bytes, total + room);
        const auto got = ::read (opened.descriptor(), static_cast<char*> (result.bytes.getData()) + total, room);
        if (got < 0)
        {
            // A signal interrupted the read before it delivered anything, so the same read is
            // repeated with total unchanged.
            if (errno == EINTR)
                continue;
            return refuse (Outcome::unreadable, "it could not be read (" + SafeFile::reasonForError (errno) + ")");
        }
        if (got == 0)
            break;
        total += (size_t) got;
        if (total > byteLimit)
            return refuse (Outcome::tooLarge, tooLargeProblem (byteLimit));
    }
    // Cuts off the spare room, which also covers a file that shrank while it was read.
    result.bytes.setSize (total, false);
    result.outcome = Outcome::read;
    return result;
}

Bytes inflate (const void* compressed, size_t numBytes, size_t inflatedLimit)
{
    // Refers to the caller's bytes without copying them, and is declared before the decompressor
    // that reads from it so that it outlives it.
    juce::MemoryInputStream source (compressed, numBytes, false);
    juce::GZIPDecompressorInputStream inflating (source);
    Bytes result;
    size_t total = 0;
    for (;;)
    {
        // One byte past the limit is room enough to notice a stream that goes on.
        const auto room = juce::jmin (readBlockSize, heldBelowMaximum (inflatedLimit) + 1 - total);
        makeRoom (result.bytes, total + room);
        const auto got = inflating.read (static_cast<char*> (result.bytes.getData()) + total, (int) room);
        if (got <= 0)
            break;
        total += (size_t) got;
        if (total > inflatedLimit)
            return refuse (Outcome::tooLarge, "it inflates to more than " + describeSize (inflatedLimit));
    }
    result.bytes.setSize (total, false);
    result.outcome = Outcome::read;
    return result;
}
} // namespace OutsideFile
