#include "data/util/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

// The temporary file beside the target, created by this call alone and locked
// for as long as it is written, so that the start-up sweep leaves it alone.
struct TemporaryFile
{
    juce::File file;
    int fd = -1;
};

TemporaryFile createTemporaryFileBeside (const juce::File& target, juce::String& failure)
{
    const auto folder = target.getParentDirectory();
    const auto stem = "." + target.getFileNameWithoutExtension() + "_temp";
    const auto extension = target.getFileExtension();
    juce::Random random;
    for (int attempt = 0; attempt < 32; ++attempt)
    {
        const auto file = folder.getChildFile (stem + juce::String::toHexString (random.nextInt()) + extension);
        const auto fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
        {
            ::flock (fd, LOCK_EX);
            return { file, fd };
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

void discard (TemporaryFile& temporary)
{
    if (temporary.fd >= 0)
        ::close (temporary.fd);
    temporary.fd = -1;
    ::unlink (temporary.file.getFullPathName().toRawUTF8());
}

// After a rename the folder holds the new name only once the folder itself
// is on disk. A file system that cannot sync a folder has nothing to sync.
void syncFolder (const juce::File& folder)
{
    const auto fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync (fd);
    ::close (fd);
}

juce::String checkTarget (const juce::File& target)
{
    if (target == juce::File())
        return "no file was named";
    if (target.isDirectory())
        return "a folder of that name is in the way";
    const auto folder = target.getParentDirectory();
    if (folder.existsAsFile())
        return "a file stands where its folder belongs";
    if (const auto made = folder.createDirectory(); made.failed() && ! folder.isDirectory())
        return "its folder could not be made (" + lowerFirst (made.getErrorMessage()) + ")";
    if (! folder.isDirectory())
        return "its folder could not be made";
    return {};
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

juce::File backupFileFor (const juce::File& target)
{
    return target.getSiblingFile (target.getFileName() + ".bak");
}

juce::Result replaceWithWriter (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer,
                                bool keepBackup)
{
    if (const auto problem = checkTarget (target); problem.isNotEmpty())
        return failWith (problem);

    // The backup takes the same checked path: a cut backup never replaces a
    // whole one, and without a whole backup the target is not touched.
    if (keepBackup && target.existsAsFile())
    {
        const auto backup = backupFileFor (target);
        if (const auto kept = copyFile (target, backup); kept.failed())
            return failWith (kept.getErrorMessage() + " while keeping the backup " + backup.getFileName());
    }

    juce::String failure;
    auto temporary = createTemporaryFileBeside (target, failure);
    if (temporary.fd < 0)
        return failWith (failure);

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
        struct stat status {};
        if (::fstat (temporary.fd, &status) != 0 || (juce::int64) status.st_size != out.bytesHandedOver()
            || out.bytesWritten() != out.bytesHandedOver())
        {
            discard (temporary);
            return failWith ("only " + juce::String ((juce::int64) status.st_size) + " of "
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

    if (::rename (temporary.file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
    {
        const auto error = errno;
        discard (temporary);
        return failWith (reasonForError (error));
    }
    syncFolder (target.getParentDirectory());
    return juce::Result::ok();
}

juce::Result replaceWithData (const juce::File& target, const void* data, size_t numBytes, bool keepBackup)
{
    return replaceWithWriter (
        target, [data, numBytes] (juce::OutputStream& out) { return numBytes == 0 || out.write (data, numBytes); },
        keepBackup);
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

juce::Result copyFile (const juce::File& source, const juce::File& target)
{
    if (! source.existsAsFile())
        return failWith ("there is no file " + source.getFullPathName() + " to copy");
    if (source == target)
        return failWith ("a file cannot be copied onto itself");

    juce::FileInputStream in (source);
    if (in.failedToOpen())
        return failWith ("the file " + source.getFullPathName() + " could not be read ("
                         + lowerFirst (in.getStatus().getErrorMessage()) + ")");

    auto readFailed = false;
    auto result = replaceWithWriter (target,
                                     [&in, &readFailed] (juce::OutputStream& out)
                                     {
                                         const auto expected = in.getTotalLength();
                                         if (out.writeFromInputStream (in, -1) != expected)
                                             return false;
                                         readFailed = in.getStatus().failed() || ! in.isExhausted();
                                         return ! readFailed;
                                     });
    if (readFailed)
        return failWith ("the file " + source.getFullPathName() + " could not be read whole");
    return result;
}

juce::Result replaceWithText (const juce::File& target, const juce::String& text, bool keepBackup)
{
    const auto utf8 = text.toStdString();
    return replaceWithData (target, utf8.data(), utf8.size(), keepBackup);
}

bool isCutShortCopyOf (const juce::File& file, const void* data, size_t numBytes)
{
    if (! file.existsAsFile() || file.getSize() >= (juce::int64) numBytes)
        return false;
    juce::MemoryBlock bytes;
    return file.loadFileAsData (bytes) && bytes.getSize() < numBytes
           && (bytes.isEmpty() || std::memcmp (bytes.getData(), data, bytes.getSize()) == 0);
}

//==============================================================================
bool isTemporaryFileName (const juce::String& fileName)
{
    if (! fileName.startsWithChar ('.'))
        return false;
    const auto marker = fileName.lastIndexOf ("_temp");
    if (marker <= 1)
        return false;
    auto end = marker + 5;
    while (end < fileName.length() && juce::CharacterFunctions::getHexDigitValue (fileName[end]) >= 0)
        ++end;
    const auto digits = end - (marker + 5);
    return digits >= 1 && digits <= 8 && (end == fileName.length() || fileName[end] == '.');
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
        const auto fd = ::open (path.toRawUTF8(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A write in progress holds the lock; the file is its.
        if (::flock (fd, LOCK_EX | LOCK_NB) == 0 && ::unlink (path.toRawUTF8()) == 0)
            ++removed;
        ::close (fd);
    }
    return removed;
}
} // namespace SafeFile
