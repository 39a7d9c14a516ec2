#include "data/util/SafeFile.h"

#include "data/util/A6LogText.h"
#include "data/util/OutsideFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace SafeFile
{
namespace
{
// Documents are written in many small pieces; they reach the system in large ones.
constexpr size_t writeBufferSize = 256 * 1024;

juce::String lowerFirst (const juce::String& text)
{
    return text.substring (0, 1).toLowerCase() + text.substring (1);
}

// An output stream over one open file that counts what the system took. A
// short write is tried again for the rest, so a full disk ends in the error
// that says why; from the first failure on, nothing more is written and the
// stream keeps that reason. (JUCE's FileOutputStream drops the result of the
// flush that empties its buffer and treats a short write as no error.)
class CheckedFileStream final : public juce::OutputStream
{
public:
    explicit CheckedFileStream (int fileDescriptor) : fd (fileDescriptor), buffer (writeBufferSize) {}

    bool write (const void* data, size_t numBytes) override
    {
        if (failure.isNotEmpty())
            return false;
        if (bytesInBuffer + numBytes > writeBufferSize)
        {
            if (! drain())
                return false;
            if (numBytes >= writeBufferSize)
            {
                position += (juce::int64) numBytes;
                return writeAll (data, numBytes);
            }
        }
        std::memcpy (buffer.getData() + bytesInBuffer, data, numBytes);
        bytesInBuffer += numBytes;
        position += (juce::int64) numBytes;
        return true;
    }

    void flush() override { drain(); }
    juce::int64 getPosition() override { return position; }
    bool setPosition (juce::int64 newPosition) override { return newPosition == position; }

    // Empties the buffer into the file; false once anything failed.
    bool drain()
    {
        if (failure.isNotEmpty())
            return false;
        const auto pending = std::exchange (bytesInBuffer, (size_t) 0);
        return pending == 0 || writeAll (buffer.getData(), pending);
    }

    // Every byte handed to the stream, and every byte the system took.
    juce::int64 bytesHandedOver() const { return position; }
    juce::int64 bytesWritten() const { return written; }
    const juce::String& getFailure() const { return failure; }

private:
    bool writeAll (const void* data, size_t numBytes)
    {
        const auto* bytes = static_cast<const char*> (data);
        while (numBytes > 0)
        {
            const auto result = ::write (fd, bytes, numBytes);
            if (result < 0)
            {
                if (errno == EINTR)
                    continue;
                failure = reasonForError (errno);
                return false;
            }
            if (result == 0)
            {
                failure = "the system took no more bytes";
                return false;
            }
            bytes += result;
            numBytes -= (size_t) result;
            written += result;
        }
        return true;
    }

    const int fd;
    juce::HeapBlock<char> buffer;
    size_t bytesInBuffer = 0;
    juce::int64 position = 0;
    juce::int64 written = 0;
    juce::String failure;
};

SystemCalls& systemCalls()
{
    static SystemCalls calls;
    return calls;
}

int lockTemporaryFile (int fd)
{
    const auto& calls = systemCalls();
    return calls.lockTemporaryFile != nullptr ? calls.lockTemporaryFile (fd) : ::flock (fd, LOCK_EX);
}

int openFolder (const char* path)
{
    const auto& calls = systemCalls();
    return calls.openFolder != nullptr ? calls.openFolder (path) : ::open (path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int fsyncFolder (int fd)
{
    const auto& calls = systemCalls();
    return calls.syncFolder != nullptr ? calls.syncFolder (fd) : ::fsync (fd);
}

ssize_t readSource (int fd, void* buffer, size_t size)
{
    const auto& calls = systemCalls();
    return calls.readSource != nullptr ? calls.readSource (fd, buffer, size) : ::read (fd, buffer, size);
}

// A hard link to the file a path leads to (through symbolic links).
int linkFile (const char* from, const char* to)
{
    const auto& calls = systemCalls();
    return calls.linkFile != nullptr ? calls.linkFile (from, to)
                                     : ::linkat (AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}

// A rename with flags (RENAME_NOREPLACE), which not every file system takes.
int renameFile (const char* from, const char* to, unsigned flags)
{
    const auto& calls = systemCalls();
    return calls.renameFile != nullptr ? calls.renameFile (from, to, flags)
                                       : ::renameat2 (AT_FDCWD, from, AT_FDCWD, to, flags);
}

int changeMode (int fd, mode_t mode)
{
    const auto& calls = systemCalls();
    return calls.changeMode != nullptr ? calls.changeMode (fd, mode) : ::fchmod (fd, mode);
}

// The file system keeps no second name for a file (FAT, some network and
// sync folders): what a link would keep is kept another way.
bool linksUnsupported (int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK || error == ENOSYS
           || error == EXDEV;
}

// The file system keeps no modes, or not the one asked for (FAT and exFAT,
// through FUSE or not): no chmod at all, or a mode refused. Our own new
// file's mode is refused for no other reason.
bool modesUnsupported (int error)
{
    return error == ENOSYS || error == EPERM || error == EOPNOTSUPP || error == ENOTSUP;
}

// What sets our temporary files apart from any file a musician names.
const juce::String temporaryMarker (".orvane-tmp-");
constexpr int temporaryDigits = 16;

// The temporary file beside the target, created by this call alone and locked
// for as long as it is written, so that the start-up sweep leaves it alone.
struct TemporaryFile
{
    juce::File file;
    int fd = -1;
};

void discard (TemporaryFile& temporary)
{
    if (temporary.fd >= 0)
        ::close (temporary.fd);
    temporary.fd = -1;
    ::unlink (temporary.file.getFullPathName().toRawUTF8());
}

// ".<name>.orvane-tmp-<16 hex digits>" beside the target, a new number each time.
juce::File temporaryNameBeside (const juce::File& target, juce::Random& random)
{
    // The marker and number must fit in a name of at most 255 bytes.
    auto name = target.getFileName();
    while (name.getNumBytesAsUTF8() > (size_t) (255 - 1 - temporaryMarker.length() - temporaryDigits))
        name = name.dropLastCharacters (1);
    const auto number = juce::String::toHexString (random.nextInt64()).paddedLeft ('0', temporaryDigits);
    return target.getParentDirectory().getChildFile ("." + name + temporaryMarker + number);
}

TemporaryFile createTemporaryFileBeside (const juce::File& target, mode_t mode, juce::String& failure)
{
    juce::Random random;
    for (int attempt = 0; attempt < 32; ++attempt)
    {
        TemporaryFile temporary { temporaryNameBeside (target, random) };
        temporary.fd =
            ::open (temporary.file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temporary.fd >= 0)
        {
            // Unlocked, the file could be swept away beneath a long write.
            auto locked = lockTemporaryFile (temporary.fd);
            while (locked != 0 && errno == EINTR)
                locked = lockTemporaryFile (temporary.fd);
            if (locked != 0)
            {
                failure = "its temporary file could not be locked (" + reasonForError (errno) + ")";
                discard (temporary);
                return {};
            }
            return temporary;
        }
        if (errno != EEXIST)
        {
            failure = reasonForError (errno);
            return {};
        }
    }
    failure = "no temporary file could be made beside it";
    return {};
}

// After a rename the folder holds the new name only once the folder itself
// is on disk. A file system that cannot sync a folder (EINVAL) has nothing to
// sync. Returns the reason when the folder may not be on disk.
juce::String syncFolder (const juce::File& folder)
{
    const auto fd = openFolder (folder.getFullPathName().toRawUTF8());
    if (fd < 0)
        return "the new file is in place, but its folder could not be put on disk (" + reasonForError (errno) + ")";
    auto synced = fsyncFolder (fd);
    while (synced != 0 && errno == EINTR)
        synced = fsyncFolder (fd);
    const auto error = errno;
    ::close (fd);
    if (synced != 0 && error != EINVAL)
        return "the new file is in place, but its folder could not be put on disk (" + reasonForError (error) + ")";
    return {};
}

std::mutex withheldFoldersLock;
// One entry per hold, with the refusal it gives: two windows may withhold
// the same folder.
std::vector<std::pair<juce::String, juce::String>> withheldFolders;

// Compared as bytes: a folder is withheld because of its name's bytes too
// (one JUCE's text steps over otherwise than the filesystem does), and
// File::isAChildOf walks parents that such a name gives wrongly.
bool isAtOrBelow (const juce::File& target, const juce::String& folderPath)
{
    const std::string_view path (target.getFullPathName().toRawUTF8());
    const std::string_view folder (folderPath.toRawUTF8());
    if (folder.empty() || path.substr (0, folder.size()) != folder)
        return false;
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

juce::String checkTarget (const juce::File& target)
{
    if (target == juce::File())
        return "no file was named";
    if (const auto withheld = withheldFolderOnTheWay (target); withheld.isNotEmpty())
        return withheld;
    if (OutsideFile::isFolder (target))
        return "a folder of that name is in the way";
    const auto folder = target.getParentDirectory();
    if (folder.exists() && ! OutsideFile::isFolder (folder))
        return "a file stands where its folder belongs";
    if (const auto made = folder.createDirectory(); made.failed() && ! OutsideFile::isFolder (folder))
        return "its folder could not be made (" + lowerFirst (made.getErrorMessage()) + ")";
    if (! OutsideFile::isFolder (folder))
        return "its folder could not be made";
    return {};
}

// The real folder a relative link counts from: the system resolves ".." in a
// link from where the folder really is, not from the path that led to it.
juce::File realFolder (const juce::File& folder)
{
    char* resolved = ::realpath (folder.getFullPathName().toRawUTF8(), nullptr);
    if (resolved == nullptr)
        return folder;
    const auto path = juce::String::fromUTF8 (resolved);
    std::free (resolved);
    return juce::File (path);
}

juce::Result failWith (const juce::String& reason)
{
    return juce::Result::fail (reason);
}
} // namespace

juce::String reasonForError (int errorNumber)
{
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        return "the disk is full";
    return lowerFirst (juce::String (std::generic_category().message (errorNumber)));
}

juce::String failureLine (const juce::String& whatCouldNotBeSaved, const juce::String& reason)
{
    return reason.isEmpty() ? whatCouldNotBeSaved : whatCouldNotBeSaved + ": " + reason;
}

juce::String failureLine (const juce::String& whatCouldNotBeSaved, const juce::Result& failure)
{
    return failureLine (whatCouldNotBeSaved, failure.getErrorMessage());
}

juce::File fileBehindLinks (const juce::File& target, juce::String* failure)
{
    // The system itself gives up after 40 links in a row.
    auto current = target;
    for (int hop = 0; hop <= 40; ++hop)
    {
        const auto path = current.getFullPathName();
        struct stat status {};
        if (::lstat (path.toRawUTF8(), &status) != 0 || ! S_ISLNK (status.st_mode))
            return current;
        char text[PATH_MAX];
        const auto length = ::readlink (path.toRawUTF8(), text, sizeof (text));
        if (length <= 0 || (size_t) length >= sizeof (text))
        {
            if (failure != nullptr)
                *failure = reasonForError (length < 0 ? errno : ENAMETOOLONG);
            return target;
        }
        auto to = juce::String::fromUTF8 (text, (int) length);
        if (to.startsWithChar ('/'))
        {
            current = juce::File (to);
            continue;
        }
        // A link's "~" is a folder of that name, not the home folder.
        if (to.startsWithChar ('~'))
            to = "./" + to;
        current = realFolder (current.getParentDirectory()).getChildFile (to);
    }
    if (failure != nullptr)
        *failure = reasonForError (ELOOP);
    return target;
}

juce::String brokenLinkOnTheWay (const juce::File& target)
{
    struct stat status {};
    const auto path = target.getFullPathName();
    if (path.isEmpty() || ::stat (path.toRawUTF8(), &status) == 0 || (errno != ENOENT && errno != ELOOP))
        return {};

    // The first link on the way that leads nowhere. A name missing before
    // any such link is a file or folder not made yet, which a save may make.
    auto prefixes = juce::Array<juce::File> { target };
    for (auto folder = target.getParentDirectory(); folder != prefixes.getLast(); folder = folder.getParentDirectory())
        prefixes.add (folder);
    for (int i = prefixes.size(); --i >= 0;)
    {
        const auto& prefix = prefixes.getReference (i);
        const auto prefixPath = prefix.getFullPathName();
        if (::lstat (prefixPath.toRawUTF8(), &status) != 0)
            return {};
        if (! S_ISLNK (status.st_mode) || ::stat (prefixPath.toRawUTF8(), &status) == 0)
            continue;
        const auto error = errno;
        const auto where =
            prefix == target ? juce::String ("it is a link") : "it lies behind the link " + prefix.getFullPathName();
        if (error == ELOOP)
            return where + (prefix == target ? " that goes" : ", which goes") + " round in circles ("
                   + reasonForError (ELOOP) + ")";
        if (error != ENOENT)
            return {};
        return where + " to " + fileBehindLinks (prefix).getFullPathName() + ", which is not there";
    }
    return {};
}

juce::File backupFileFor (const juce::File& target)
{
    const auto real = fileBehindLinks (target);
    return real.getSiblingFile (real.getFileName() + ".bak");
}

namespace
{
// The usual mode of a new file, before the umask.
constexpr mode_t newFileMode = 0644;

// The file behind the target's links, when a save may replace it; else the
// reason, in `failure`.
juce::File writableFileBehindLinks (const juce::File& target, juce::String& failure)
{
    const auto real = fileBehindLinks (target, &failure);
    if (failure.isEmpty() && ! real.exists())
        failure = brokenLinkOnTheWay (target);
    return real;
}

juce::Result copyFileOpenAtMost (const juce::File& source, const juce::File& target, mode_t openAtMost,
                                 size_t byteLimit, bool newFileOnly = false);

// Links the replaced file as its backup, through a temporary name and a
// rename, so that a backup already there is replaced in one step. Sets
// `unsupported` when the file system has no links (nothing was changed).
juce::String linkAsBackup (const juce::File& target, const juce::File& backup, bool& unsupported)
{
    juce::Random random;
    for (int attempt = 0; attempt < 32; ++attempt)
    {
        const auto name = temporaryNameBeside (backup, random);
        if (linkFile (target.getFullPathName().toRawUTF8(), name.getFullPathName().toRawUTF8()) != 0)
        {
            const auto error = errno;
            if (error == EEXIST)
                continue;
            unsupported = linksUnsupported (error);
            return reasonForError (error);
        }
        if (::rename (name.getFullPathName().toRawUTF8(), backup.getFullPathName().toRawUTF8()) != 0)
        {
            const auto error = errno;
            ::unlink (name.getFullPathName().toRawUTF8());
            return reasonForError (error);
        }
        return {};
    }
    return "no name for the backup could be made beside it";
}

const char* const alreadyThereReason = "a file of that name is there already";

// The file takes the new name only where nothing has it, in one step where
// the file system can: a file another program made there meanwhile stays.
// Returns 0 or the error.
int moveIntoPlaceWithoutReplacing (const juce::File& from, const juce::File& to)
{
    const auto source = from.getFullPathName();
    const auto destination = to.getFullPathName();
    if (renameFile (source.toRawUTF8(), destination.toRawUTF8(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // A file system without that rename: a second name, made only where none
    // is, then the temporary one goes.
    if (linkFile (source.toRawUTF8(), destination.toRawUTF8()) == 0)
    {
        ::unlink (source.toRawUTF8());
        return 0;
    }
    if (! linksUnsupported (errno))
        return errno;
    // Neither (a FAT drive has no links): the name is taken first by an empty
    // file only this call can make, which the rename then replaces. A look
    // before a plain rename would leave a moment in which a file another
    // program makes there is replaced.
    const auto reserved =
        ::open (destination.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, (mode_t) 0600);
    if (reserved < 0)
        return errno;
    struct stat reservation {};
    const auto known = ::fstat (reserved, &reservation) == 0;
    ::close (reserved);
    if (renameFile (source.toRawUTF8(), destination.toRawUTF8(), 0) == 0)
        return 0;
    const auto error = errno;
    // The reservation goes, unless something else has its name by now.
    if (struct stat now {}; known && ::lstat (destination.toRawUTF8(), &now) == 0 && now.st_dev == reservation.st_dev
                            && now.st_ino == reservation.st_ino && now.st_size == 0)
        ::unlink (destination.toRawUTF8());
    return error;
}

// Replaces `target` (no link: the caller resolved it) as the header says. A
// new file is made with `modeIfNew`; a replaced one keeps its mode, less the
// group's and others' permissions that `openAtMost` does not give. With
// `newFileOnly` nothing is replaced: anything at `target` fails the write.
juce::Result replaceFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer,
                          bool keepBackup, mode_t modeIfNew, mode_t openAtMost = 07777, bool newFileOnly = false)
{
    if (const auto problem = checkTarget (target); problem.isNotEmpty())
        return failWith (problem);
    if (newFileOnly)
    {
        struct stat any {};
        if (::lstat (target.getFullPathName().toRawUTF8(), &any) == 0)
            return failWith (alreadyThereReason);
        if (errno != ENOENT)
            return failWith (reasonForError (errno));
    }

    // The mode it has is the mode it keeps; without a write bit it stays.
    struct stat status {};
    const auto exists = ::stat (target.getFullPathName().toRawUTF8(), &status) == 0;
    if (! exists && errno != ENOENT)
        return failWith (reasonForError (errno));
    // A FIFO, a device or a socket where the file belongs is not the
    // musician's file, and is never replaced by one.
    if (exists && ! S_ISREG (status.st_mode))
        return failWith ("it is " + OutsideFile::describeKind (status.st_mode) + ", not a regular file");
    if (exists && (status.st_mode & 0222) == 0)
        return failWith ("the file is read-only");
    const auto keptMode = (mode_t) (status.st_mode & 07777 & (openAtMost | 07700));
    const auto backUp = keepBackup && exists;
    // The backup is replaced as any file is: through its links, never when
    // something else stands there or it was made read-only.
    juce::File backup;
    struct stat backupStatus {};
    auto backupExists = false;
    if (backUp)
    {
        const auto named = target.getSiblingFile (target.getFileName() + ".bak");
        juce::String failure;
        backup = writableFileBehindLinks (named, failure);
        if (failure.isEmpty())
            failure = withheldFolderOnTheWay (backup);
        backupExists = failure.isEmpty() && ::stat (backup.getFullPathName().toRawUTF8(), &backupStatus) == 0;
        if (failure.isEmpty() && backupExists && ! S_ISREG (backupStatus.st_mode))
            failure = "it is " + OutsideFile::describeKind (backupStatus.st_mode) + ", not a regular file";
        else if (failure.isEmpty() && backupExists && (backupStatus.st_mode & 0222) == 0)
            failure = "the file is read-only";
        if (failure.isNotEmpty())
            return failWith (failure + " while keeping the backup " + named.getFileName());
    }
    // The backup keeps its own mode, never open to more people than the file
    // it keeps; a new one has the file's.
    const auto backupMode = backupExists ? (mode_t) (backupStatus.st_mode & 07777 & ((status.st_mode & 0077) | 07700))
                                         : (mode_t) ((status.st_mode & 0666) | S_IWUSR);

    juce::String failure;
    auto temporary = createTemporaryFileBeside (target, exists ? (mode_t) 0600 : modeIfNew, failure);
    if (temporary.fd < 0)
        return failWith (failure);

    // Unlike the mode a file is made with, this one ignores the umask: the
    // file keeps exactly the mode it had. Where the file system keeps no
    // modes (FAT, exFAT), there is none to keep: the new file has the one
    // every file there has, or at most its owner's (it was made so).
    if (exists && changeMode (temporary.fd, keptMode) != 0 && ! modesUnsupported (errno))
    {
        const auto error = errno;
        discard (temporary);
        return failWith ("its mode could not be kept (" + reasonForError (error) + ")");
    }

    {
        CheckedFileStream out (temporary.fd);
        const auto wrote = writer (out);
        if (! out.drain() || ! wrote)
        {
            discard (temporary);
            return failWith (out.getFailure().isNotEmpty() ? out.getFailure()
                                                           : juce::String ("the document could not be put together"));
        }

        if (::fsync (temporary.fd) != 0)
        {
            const auto error = errno;
            discard (temporary);
            return failWith (reasonForError (error));
        }

        // What the file holds must be what was handed over, to the byte.
        struct stat written {};
        if (::fstat (temporary.fd, &written) != 0 || (juce::int64) written.st_size != out.bytesHandedOver()
            || out.bytesWritten() != out.bytesHandedOver())
        {
            discard (temporary);
            return failWith ("only " + juce::String ((juce::int64) written.st_size) + " of "
                             + juce::String (out.bytesHandedOver()) + " bytes reached the disk");
        }
    }

    // Some file systems report a failed write only when the file is closed.
    const auto closed = ::close (std::exchange (temporary.fd, -1));
    if (closed != 0)
    {
        const auto error = errno;
        discard (temporary);
        return failWith (reasonForError (error));
    }

    // The file about to be replaced becomes the backup as it is at this
    // moment, whatever wrote it last. Only a file system without links gets
    // a copy, of a bounded size: a cut backup never replaces a whole one, and
    // without a whole backup the target is not touched.
    auto backupLinked = false;
    if (backUp)
    {
        auto unsupported = false;
        if (const auto linked = linkAsBackup (target, backup, unsupported); linked.isEmpty())
            backupLinked = true;
        else if (! unsupported)
        {
            discard (temporary);
            return failWith (linked + " while keeping the backup " + backup.getFileName());
        }
        else if (const auto kept =
                     copyFileOpenAtMost (target, backup, (mode_t) (status.st_mode & 0077), largestCopiedBackup);
                 kept.failed())
        {
            discard (temporary);
            return failWith (kept.getErrorMessage() + " while keeping the backup " + backup.getFileName());
        }
    }

    auto moved = 0;
    if (newFileOnly)
        moved = moveIntoPlaceWithoutReplacing (temporary.file, target);
    else if (::rename (temporary.file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        moved = errno;
    if (moved != 0)
    {
        discard (temporary);
        return failWith (moved == EEXIST ? juce::String (alreadyThereReason) : reasonForError (moved));
    }
    // Only now may the backup's inode be the backup's alone. When another
    // name still has it (a version kept aside under a second name, a link
    // the musician made), that name keeps its mode, and the backup shares it.
    if (struct stat linked {};
        backupLinked && ::stat (backup.getFullPathName().toRawUTF8(), &linked) == 0 && linked.st_nlink == 1)
        ::chmod (backup.getFullPathName().toRawUTF8(), backupMode);
    if (const auto notSynced = syncFolder (target.getParentDirectory()); notSynced.isNotEmpty())
        return failWith (notSynced);
    return juce::Result::ok();
}

juce::Result replaceThroughLinks (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer,
                                  bool keepBackup, mode_t modeIfNew)
{
    // The path as the caller named it: the file behind a link is checked
    // again where it leads.
    if (const auto withheld = withheldFolderOnTheWay (target); withheld.isNotEmpty())
        return failWith (withheld);
    juce::String failure;
    const auto real = writableFileBehindLinks (target, failure);
    if (failure.isNotEmpty())
        return failWith (failure);
    return replaceFile (real, writer, keepBackup, modeIfNew);
}
} // namespace

juce::Result replaceWithWriter (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer,
                                bool keepBackup)
{
    return replaceThroughLinks (target, writer, keepBackup, newFileMode);
}

juce::Result replaceWithData (const juce::File& target, const void* data, size_t numBytes, bool keepBackup)
{
    return replaceWithWriter (
        target, [data, numBytes] (juce::OutputStream& out) { return numBytes == 0 || out.write (data, numBytes); },
        keepBackup);
}

juce::Result createWithData (const juce::File& target, const void* data, size_t numBytes)
{
    // Nothing is made behind a link that leads nowhere, nor in a withheld folder.
    if (const auto withheld = withheldFolderOnTheWay (target); withheld.isNotEmpty())
        return failWith (withheld);
    if (struct stat any {}; ::lstat (target.getFullPathName().toRawUTF8(), &any) == 0)
        return failWith (alreadyThereReason);
    if (const auto broken = brokenLinkOnTheWay (target); broken.isNotEmpty())
        return failWith (broken);
    return replaceFile (
        target, [data, numBytes] (juce::OutputStream& out) { return numBytes == 0 || out.write (data, numBytes); },
        false, newFileMode, 07777, true);
}

bool failedAsAlreadyThere (const juce::Result& result)
{
    return result.failed() && result.getErrorMessage() == alreadyThereReason;
}

bool writeData (const DataWriter& writer, const juce::File& target, const void* data, size_t numBytes)
{
    return writer != nullptr ? writer (target, data, numBytes) : replaceWithData (target, data, numBytes).wasOk();
}

bool writeText (const DataWriter& writer, const juce::File& target, const juce::String& text)
{
    const auto utf8 = text.toStdString();
    return writeData (writer, target, utf8.data(), utf8.size());
}

namespace
{
// copyFile, with a replaced target open to the group and others at most as
// `openAtMost` allows; with `newFileOnly`, a copy that replaces nothing (as
// createWithData).
juce::Result copyFileOpenAtMost (const juce::File& source, const juce::File& target, mode_t openAtMost,
                                 size_t byteLimit, bool newFileOnly)
{
    // Only a regular file is copied, opened without blocking: a FIFO left
    // where a backup belongs would hold the copy (and the start) forever.
    const OutsideFile::Opened opened (source);
    if (opened.outcome() == OutsideFile::Outcome::missing)
        return failWith ("there is no file " + source.getFullPathName() + " to copy");
    if (! opened.isOpen())
        return failWith ("the file " + source.getFullPathName() + " cannot be used: " + opened.problem());
    if (const auto withheld = withheldFolderOnTheWay (target); withheld.isNotEmpty())
        return failWith (withheld);
    juce::String failure;
    const auto real = writableFileBehindLinks (target, failure);
    if (failure.isNotEmpty())
        return failWith (failure);
    if (fileBehindLinks (source) == real)
        return failWith ("a file cannot be copied onto itself");

    const auto in = opened.descriptor();
    const auto& status = opened.status();
    const auto tooLarge = "the file " + source.getFullPathName() + " is larger than "
                          + OutsideFile::describeSize (byteLimit) + ", more than is ever copied";
    if ((juce::uint64) status.st_size > (juce::uint64) byteLimit)
        return failWith (tooLarge);

    // The file may change while it is read; the copy is then not the file.
    juce::String readFailure;
    const auto copyBytes = [&] (juce::OutputStream& out)
    {
        juce::HeapBlock<char> buffer (writeBufferSize);
        juce::int64 total = 0;
        for (;;)
        {
            const auto got = readSource (in, buffer.getData(), writeBufferSize);
            if (got < 0)
            {
                if (errno == EINTR)
                    continue;
                readFailure =
                    "the file " + source.getFullPathName() + " could not be read (" + reasonForError (errno) + ")";
                return false;
            }
            if (got == 0)
                break;
            total += got;
            // A file still growing is never copied to its end.
            if ((juce::uint64) total > (juce::uint64) byteLimit)
            {
                readFailure = tooLarge;
                return false;
            }
            if (! out.write (buffer.getData(), (size_t) got))
                return false;
        }
        if (total != (juce::int64) status.st_size)
        {
            readFailure = "the file " + source.getFullPathName() + " could not be read whole";
            return false;
        }
        return true;
    };
    // A new copy is as private as its source, and writable by its owner, so
    // that a later save can replace it.
    const auto result =
        replaceFile (real, copyBytes, false, (mode_t) ((status.st_mode & 0666) | S_IWUSR), openAtMost, newFileOnly);
    if (readFailure.isNotEmpty())
        return failWith (readFailure);
    return result;
}
} // namespace

juce::Result copyFile (const juce::File& source, const juce::File& target, size_t byteLimit)
{
    return copyFileOpenAtMost (source, target, 07777, byteLimit);
}

juce::Result keepAside (const juce::File& file, const juce::File& aside, bool replaceKept, KeptAs* keptAs,
                        size_t copyUpTo)
{
    if (keptAs != nullptr)
        *keptAs = KeptAs::secondName;
    if (const auto notAFile = OutsideFile::whyNotARegularFile (file); notAFile.isNotEmpty())
        return failWith ("the file " + file.getFullPathName() + " cannot be kept: " + notAFile);
    if (const auto withheld = withheldFolderOnTheWay (aside); withheld.isNotEmpty())
        return failWith (withheld);
    if (replaceKept && OutsideFile::isThere (aside) && ! OutsideFile::isRegularFile (aside))
        return failWith (OutsideFile::whyNotARegularFile (aside) + " (" + aside.getFullPathName() + ")");
    const auto from = fileBehindLinks (file);
    const auto to = aside.getFullPathName();
    auto unsupported = false;
    if (replaceKept)
    {
        if (const auto linked = linkAsBackup (from, aside, unsupported); linked.isNotEmpty() && ! unsupported)
            return failWith (linked);
    }
    else if (linkFile (from.getFullPathName().toRawUTF8(), to.toRawUTF8()) != 0)
    {
        const auto error = errno;
        if (! linksUnsupported (error))
            return failWith (reasonForError (error));
        unsupported = true;
    }
    if (! unsupported)
        return juce::Result::ok();
    // Without links a file small enough is copied, and stays at its name
    // until the save that follows replaces it whole: a save that fails, or a
    // kill at any step, leaves it there. A copy that cannot be made (a full
    // disk) fails the keeping, and with it that save.
    if (struct stat status {}; copyUpTo > 0 && ::stat (from.getFullPathName().toRawUTF8(), &status) == 0
                               && (juce::uint64) status.st_size <= (juce::uint64) copyUpTo)
    {
        const auto copied = copyFileOpenAtMost (from, aside, 07777, copyUpTo, ! replaceKept);
        if (failedAsAlreadyThere (copied))
            return failWith (reasonForError (EEXIST));
        if (copied.wasOk() && keptAs != nullptr)
            *keptAs = KeptAs::copy;
        return copied;
    }
    // Else the file leaves its place; the save about to replace it puts the
    // new one there (or putBack the file, when the save fails). A file kept
    // before is replaced only when asked, also where the rename takes no
    // flags (FAT and exFAT through FUSE).
    const auto moved = replaceKept ? (::rename (from.getFullPathName().toRawUTF8(), to.toRawUTF8()) == 0 ? 0 : errno)
                                   : moveIntoPlaceWithoutReplacing (from, aside);
    if (moved != 0)
        return failWith (reasonForError (moved));
    if (keptAs != nullptr)
        *keptAs = KeptAs::movedAway;
    // The save that follows puts the folder on disk with its new name.
    return juce::Result::ok();
}

juce::Result putBack (const juce::File& aside, const juce::File& file)
{
    const auto real = fileBehindLinks (file);
    if (const auto moved = moveIntoPlaceWithoutReplacing (aside, real); moved != 0)
        return failWith (moved == EEXIST ? juce::String (alreadyThereReason) : reasonForError (moved));
    // The folder may be on disk with the kept name only; a power cut then
    // leaves it so, and nothing is lost either way.
    syncFolder (real.getParentDirectory());
    return juce::Result::ok();
}

juce::Result replaceWithText (const juce::File& target, const juce::String& text, bool keepBackup)
{
    const auto utf8 = text.toStdString();
    return replaceWithData (target, utf8.data(), utf8.size(), keepBackup);
}

bool isCutShortCopyOf (const juce::File& file, const void* data, size_t numBytes)
{
    // A copy cut short holds fewer bytes than the whole: anything larger, and
    // anything that is not a regular file, is something else.
    if (numBytes == 0)
        return false;
    const auto read = OutsideFile::read (file, numBytes - 1);
    return read.wasRead()
           && (read.bytes.isEmpty() || std::memcmp (read.bytes.getData(), data, read.bytes.getSize()) == 0);
}

//==============================================================================
bool isTemporaryFileName (const juce::String& fileName)
{
    const auto marker = fileName.length() - temporaryDigits - temporaryMarker.length();
    if (! fileName.startsWithChar ('.') || marker <= 1
        || fileName.substring (marker, marker + temporaryMarker.length()) != temporaryMarker)
        return false;
    for (auto i = marker + temporaryMarker.length(); i < fileName.length(); ++i)
        if (! juce::CharacterFunctions::isDigit (fileName[i]) && (fileName[i] < 'a' || fileName[i] > 'f'))
            return false;
    return true;
}

int removeStaleTemporaryFiles (const juce::File& folder, juce::Time notWrittenSince)
{
    auto removed = 0;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
    {
        const auto& file = entry.getFile();
        if (! isTemporaryFileName (file.getFileName()) || entry.getModificationTime() >= notWrittenSince)
            continue;
        const auto path = file.getFullPathName();
        // Only a regular file is one of ours; a FIFO or a device of that name
        // is left alone, and nothing is opened in a way that could wait.
        struct stat status {};
        if (::lstat (path.toRawUTF8(), &status) != 0 || ! S_ISREG (status.st_mode))
            continue;
        const auto fd = ::open (path.toRawUTF8(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (struct stat opened {}; ::fstat (fd, &opened) != 0 || ! S_ISREG (opened.st_mode))
        {
            ::close (fd);
            continue;
        }
        // A write in progress holds the lock; the file is its.
        if (::flock (fd, LOCK_EX | LOCK_NB) == 0 && ::unlink (path.toRawUTF8()) == 0)
            ++removed;
        ::close (fd);
    }
    return removed;
}

//==============================================================================
ScopedSystemCalls::ScopedSystemCalls (SystemCalls standIns)
    : previous (std::exchange (systemCalls(), std::move (standIns)))
{
}

ScopedSystemCalls::~ScopedSystemCalls()
{
    systemCalls() = std::move (previous);
}

WithheldFolder::WithheldFolder (const juce::File& folderToWithhold, const juce::String& why)
    : folder (folderToWithhold)
{
    const auto path = folder.getFullPathName();
    const auto refusal = "it is in the library folder " + A6LogText::shownPath (folder) + ", "
                         + (why.isNotEmpty() ? why
                                             : juce::String ("which was missing when Orvane started (a drive not "
                                                             "mounted?): nothing is written there unless that folder "
                                                             "is chosen again"));
    const std::lock_guard<std::mutex> lock (withheldFoldersLock);
    withheldFolders.emplace_back (path, refusal);
}

WithheldFolder::~WithheldFolder()
{
    const std::lock_guard<std::mutex> lock (withheldFoldersLock);
    const auto path = folder.getFullPathName();
    if (const auto found = std::find_if (withheldFolders.begin(), withheldFolders.end(),
                                         [&path] (const auto& held) { return held.first == path; });
        found != withheldFolders.end())
        withheldFolders.erase (found);
}

juce::String withheldFolderOnTheWay (const juce::File& target)
{
    const std::lock_guard<std::mutex> lock (withheldFoldersLock);
    for (const auto& [path, refusal] : withheldFolders)
        if (isAtOrBelow (target, path))
            return refusal;
    return {};
}

juce::Result makeFolder (const juce::File& folder)
{
    if (const auto withheld = withheldFolderOnTheWay (folder); withheld.isNotEmpty())
        return failWith (withheld);
    if (OutsideFile::isFolder (folder))
        return juce::Result::ok();
    if (const auto made = folder.createDirectory(); made.failed() && ! OutsideFile::isFolder (folder))
        return failWith ("the folder " + folder.getFullPathName() + " could not be made (" + made.getErrorMessage()
                         + ")");
    return OutsideFile::isFolder (folder) ? juce::Result::ok()
                                          : failWith ("the folder " + folder.getFullPathName() + " could not be made");
}
} // namespace SafeFile
