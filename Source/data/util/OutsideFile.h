#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

#include <sys/stat.h>

// The one door through which Orvane reads a file it did not just make itself:
// anything in a user's folders (the library, layouts, presets, tags, the
// settings and window-state files, backups, captures, imports). Such a path
// may hold anything another program or a user put there: a FIFO whose open()
// would wait for a writer forever, a device, a folder, a socket, or a file of
// gigabytes. Only a regular file (through links) is opened, without blocking,
// and only up to a limit its reader gives; anything else is refused with a
// sentence for the log and left where it is.
namespace OutsideFile
{
enum class Outcome
{
    read,        // every byte, within the limit
    missing,     // nothing is there (or a link leads nowhere)
    notAFile,    // a FIFO, a device, a socket or a folder
    tooLarge,    // more bytes than the reader's limit
    unreadable   // the system refused to open or read it
};

struct Bytes
{
    juce::MemoryBlock bytes;
    Outcome outcome = Outcome::missing;
    // Why the bytes are not there, to follow "<the file> cannot be used: ";
    // empty when they are.
    juce::String problem;

    bool wasRead() const noexcept { return outcome == Outcome::read; }
};

// The whole file, when it is a regular file of at most `byteLimit` bytes. A
// file that grows past the limit while it is read is refused as well.
Bytes read (const juce::File& file, size_t byteLimit);

// An open descriptor of a regular file, for a reader that streams (a copy
// of a file of any size). Closed with this object.
class Opened
{
public:
    explicit Opened (const juce::File& file);
    ~Opened();
    Opened (const Opened&) = delete;
    Opened& operator= (const Opened&) = delete;

    int descriptor() const noexcept { return fd; }
    const struct stat& status() const noexcept { return fileStatus; }
    Outcome outcome() const noexcept { return result; }
    const juce::String& problem() const noexcept { return why; }
    bool isOpen() const noexcept { return fd >= 0; }

private:
    int fd = -1;
    struct stat fileStatus {};
    Outcome result = Outcome::missing;
    juce::String why;
};

// A regular file is there (through links). juce::File::existsAsFile() says
// yes to a FIFO or a device as well, which no reader may open.
bool isRegularFile (const juce::File& file);

// A folder is there (through links). juce::File::isDirectory() says yes to a
// socket as well (it tests a bit of the mode that a socket's kind shares).
bool isFolder (const juce::File& file);

// Something is there, of any kind; a link that leads nowhere counts as
// nothing (see SafeFile::brokenLinkOnTheWay for what stands behind it).
bool isThere (const juce::File& file);

// Why the file is not one to read, in the words of Bytes::problem ("it is a
// FIFO (a named pipe), not a regular file", "it is not there"); empty when
// it is a regular file. Nothing is opened.
juce::String whyNotARegularFile (const juce::File& file);

// "a FIFO", "a folder", "a character device", ... for a mode that is not a
// regular file's; "a file" for one that is.
juce::String describeKind (mode_t mode);

// The bytes a zlib stream (JUCE's compressed forms) inflates to, read in
// blocks, when they are at most `inflatedLimit`; a stream that inflates past
// the limit is refused (tooLarge) before more than the limit is held. A few
// hundred kilobytes can inflate to gigabytes. Inflating stops where the
// stream's data end or are damaged, as JUCE's own readers stop.
Bytes inflate (const void* compressed, size_t numBytes, size_t inflatedLimit);

// "64 MB", "512 KB" or "300 bytes": a limit as a reader's refusal names it.
juce::String describeSize (size_t bytes);
} // namespace OutsideFile
