#pragma once

#include <juce_core/juce_core.h>

#include <functional>

#include <sys/types.h>

// Writes that can never leave a half-written document behind: the bytes go to a
// temporary file beside the target, which then replaces it in one rename. With
// a backup requested, the previous contents are kept as "<name>.bak", so a
// musician's bank survives even a write whose new contents turn out wrong. The
// backup is the replaced file itself, linked to that name the moment before
// the rename (nothing is copied, and it holds whatever the file held when it
// was replaced); a file system without links gets a copy of at most
// largestCopiedBackup bytes, made before the new file is written.
//
// A write counts only when the system took every byte: a nearly full disk
// takes the first few kilobytes of a document and says nothing more, and a
// file cut there must never replace a whole one (nor its backup). The file is
// synced before the rename and its folder after it, so a power cut leaves the
// old file or the new one.
//
// A save replaces the file the musician has, as they have it. A target that
// is a symbolic link (or a chain of them) stays one: the file it leads to is
// replaced, with its temporary file and its backup beside it, wherever that
// is (a library kept in a synced folder goes on being synced). A link that
// leads nowhere is not followed (see brokenLinkOnTheWay): the save fails and
// creates nothing. The replaced file keeps its mode, and a replaced backup
// its own, less any permission for the group or others that the file it
// keeps does not give; a new file gets the usual one (0644 less the umask), a
// new backup the mode of the file it keeps, as does a backup whose file has
// another name (a copy kept aside by keepAside, a link the musician made):
// that name's mode stays as it is. Modes are kept where the file system has
// them: on one without (FAT, exFAT) the save goes on, and a replaced file has
// the mode that file system gives, or at most its owner's. A file with no
// write permission for anyone was made read-only on purpose and is not
// replaced: the save fails with "the file is read-only".
//
// Each operation answers with a juce::Result: on failure its message is the
// reason in a musician's words, "the disk is full" or the system's own, ready
// to follow "Could not save <what>: " (see failureLine). The target, its
// backup and every other file are then as they were, except when only the
// folder could not be synced after the rename: the new file is then in place
// but a power cut may still take it, and the result says so.
namespace SafeFile
{
juce::Result replaceWithData (const juce::File& target, const void* data, size_t numBytes, bool keepBackup = false);
juce::Result replaceWithText (const juce::File& target, const juce::String& text, bool keepBackup = false);

// Writes a new file the same way, and never replaces one: when anything
// stands at `target` (a file, a link, one that leads nowhere included), or
// appears there while the bytes are written, the temporary file goes and the
// write fails with "a file of that name is there already". The folders on the
// way are made as for a save.
juce::Result createWithData (const juce::File& target, const void* data, size_t numBytes);
// Whether a createWithData failed because the name was taken.
bool failedAsAlreadyThere (const juce::Result& result);

// "<name>.bak" beside the file a save of `target` replaces: beside the file
// its links lead to, when it is one.
juce::File backupFileFor (const juce::File& target);

// The file a save of `target` replaces: `target` itself, or for a symbolic
// link the file at the end of its chain (a relative link counts from the
// folder the link is in), whether or not that file exists yet. A chain that
// goes round in circles or is too long gives `target` itself and sets
// `failure` to the reason when one is given.
juce::File fileBehindLinks (const juce::File& target, juce::String* failure = nullptr);

// Why nothing may be written at `target` because a symbolic link on its way
// leads nowhere: the target, or a folder above it, is a link whose file or
// folder is not there ("it is a link to /media/usb/Default.a6x, which is not
// there": a sync folder or a drive not mounted yet, a file a sync client has
// just taken away), or one that goes round in circles. Empty when no link on
// the way is broken. A save there would create that file, and the folders
// before it, where the musician's own copy is to appear; every write here
// refuses such a target with this reason instead.
juce::String brokenLinkOnTheWay (const juce::File& target);

// Writes whatever the writer puts into the stream, the same way, without
// holding the whole text in memory first. A writer that returns false, or a
// stream that fails, leaves the target as it was.
juce::Result replaceWithWriter (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer,
                                bool keepBackup = false);

// A write that its caller lets a test stand in for, so that one chosen file
// of a set fails (tests run as root: permissions cannot make one fail). An
// empty one is replaceWithData itself.
using DataWriter = std::function<bool (const juce::File& target, const void* data, size_t numBytes)>;
bool writeData (const DataWriter& writer, const juce::File& target, const void* data, size_t numBytes);
bool writeText (const DataWriter& writer, const juce::File& target, const juce::String& text);

// Copies a file's bytes to the target the same way: through a temporary file
// beside it and one rename. Streams, so a large file is never held in memory.
// A new copy is readable by no more people than its source and writable by
// its owner. A source that cannot be read to its end fails the copy with the
// source's own reason. A source of more than `byteLimit` bytes (or one that
// grows past it while it is read) is not copied: a file another program put
// there may be a sparse one of gigabytes, or one still growing.
juce::Result copyFile (const juce::File& source, const juce::File& target, size_t byteLimit);

// The most a backup is copied when the file system cannot keep it otherwise
// (see replaceWithData): more than any document Orvane writes.
inline constexpr size_t largestCopiedBackup = (size_t) 128 * 1024 * 1024;

// How keepAside kept a file: under a second name (a hard link, the file still
// in its place), by a copy (the file still in its place), or by moving it
// there (its place is empty until a save fills it, or putBack).
enum class KeptAs
{
    secondName,
    copy,
    movedAway
};

// Keeps the file under a second name beside it without copying a byte: a
// hard link, so the file stays where it is and the save that then replaces
// it leaves the kept name holding what it held. Where the file system has no
// links (FAT, exFAT), a file of at most `copyUpTo` bytes (when that is not 0)
// is copied there and stays in its place, so that a save that fails or is
// killed leaves it where it was; when no copy can be made (a full disk),
// nothing is kept and the keeping fails. Any other file is renamed, also
// where the rename takes no flags (FUSE), and then a save finds no file to
// replace: a file of any size, sparse or growing, costs nothing, and the
// caller puts it back when its save fails. Fails when `aside` is taken
// (unless `replaceKept`: a file kept there before is then replaced in one
// step), or `file` is no regular file. `keptAs`, when given, says how.
juce::Result keepAside (const juce::File& file, const juce::File& aside, bool replaceKept = false,
                        KeptAs* keptAs = nullptr, size_t copyUpTo = 0);

// Moves a file keepAside moved away back to the place of `file` (through its
// links), where nothing has taken that place since: a file another program
// made there meanwhile stays, and the kept one with it.
juce::Result putBack (const juce::File& aside, const juce::File& file);

// The one form every failed save takes in the log: the caller's own words for
// what could not be saved (its file included), then the reason.
// failureLine ("Could not save the environment file: /x/Default.a6x", r)
// gives "Could not save the environment file: /x/Default.a6x: the disk is full".
juce::String failureLine (const juce::String& whatCouldNotBeSaved, const juce::Result& failure);
juce::String failureLine (const juce::String& whatCouldNotBeSaved, const juce::String& reason);

// The reason for a system error number: "the disk is full" for a full disk or
// an exhausted quota, else the system's own text, starting in lower case.
juce::String reasonForError (int errorNumber);

// True when the file holds fewer bytes than `data` and they are its first
// ones: a copy of it that a full disk cut short when it was first written
// (only the bytes that reached the disk). Nothing of the musician's is in it, so
// it can be written again whole.
bool isCutShortCopyOf (const juce::File& file, const void* data, size_t numBytes);

//==============================================================================
// The temporary files: ".<name>.orvane-tmp-<16 lower-case hex digits>" beside
// the file they replace, a name no musician gives a file of their own. One
// that a crash or a power cut left behind holds no lock and is no longer
// written to. (Earlier builds named theirs ".<stem>_temp<hex>.<extension>";
// such names are not recognised: a musician may have chosen one, and a
// leftover of ours only takes a little room.)
bool isTemporaryFileName (const juce::String& fileName);

// Removes the temporary files of the folder (not of its subfolders) that no
// write holds and that were last written before `notWrittenSince`. Returns
// how many went.
int removeStaleTemporaryFiles (const juce::File& folder, juce::Time notWrittenSince);

//==============================================================================
// A library folder the settings name that was not there at the start (a drive
// not mounted, a sync folder not there yet) is not a first start: nothing may
// make a folder or write a file there, or anywhere below it, while a window
// that found it missing holds it withheld, even once it appears (a drive
// mounted later holds the musician's own library). Every write above, and
// makeFolder, then fails with the reason. A folder whose name JUCE's text
// cannot carry as it is is held the same way (a save there would reach
// another path). A folder and what lies below it are matched by their
// paths' bytes. A window holds one of these from its start until the
// musician chooses that folder again; another window's hold stays. Any
// thread.
class WithheldFolder
{
public:
    // `why` follows "it is in the library folder <folder>, " in every refusal;
    // by default, that it was missing when Orvane started.
    explicit WithheldFolder (const juce::File& folder, const juce::String& why = {});
    ~WithheldFolder();
    WithheldFolder (const WithheldFolder&) = delete;
    WithheldFolder& operator= (const WithheldFolder&) = delete;

    const juce::File& getFolder() const noexcept { return folder; }

private:
    juce::File folder;
};

// Why nothing may be written at `target`: it is a withheld folder or lies
// below one. Empty otherwise.
juce::String withheldFolderOnTheWay (const juce::File& target);

// Makes the folder and its missing parents, unless it lies in a withheld
// folder; a folder already there is fine.
juce::Result makeFolder (const juce::File& folder);

//==============================================================================
// Stand-ins for the system calls whose failures a test cannot bring about on
// a working disk, as root. Each one that is set is called in place of the
// system's own and answers as it would (-1 with errno set for a failure);
// an empty one is the system's. Only tests set them, on the thread that saves.
struct SystemCalls
{
    std::function<int (int fd)> lockTemporaryFile {};                         // flock (fd, LOCK_EX)
    std::function<int (const char* path)> openFolder {};                      // open (path, O_RDONLY | O_DIRECTORY)
    std::function<int (int fd)> syncFolder {};                                // fsync of that folder
    std::function<ssize_t (int fd, void* buffer, size_t size)> readSource {}; // the reads of copyFile's source
    std::function<int (const char* from, const char* to)> linkFile {};        // link (from, to)
    std::function<int (const char* from, const char* to, unsigned flags)> renameFile {}; // renameat2 (from, to, flags)
    std::function<int (int fd, mode_t mode)> changeMode {};                   // fchmod (fd, mode)
};

// Puts its stand-ins in place while it lives.
class ScopedSystemCalls
{
public:
    explicit ScopedSystemCalls (SystemCalls standIns);
    ~ScopedSystemCalls();
    ScopedSystemCalls (const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator= (const ScopedSystemCalls&) = delete;

private:
    SystemCalls previous;
};
} // namespace SafeFile
