#pragma once

#include "data/library/A6Library.h"
#include "data/library/A6SlotObject.h"
#include "data/util/SafeFile.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <optional>

// The environment document ("format" "A6Exchange", ".a6x"): the saved image
// of the whole library, read once at start-up and rewritten after every
// librarian change. The document is built on the message thread; the
// editor's saves write it on its document writer's thread (A6DocumentWriter),
// which the editor waits for before it reads or replaces the file and when it
// closes.
namespace A6Librarian
{
juce::var createCurrentExchangeDocument (const A6Library& library, const LiveControlPages& live);

// Replaces the library with the document's content. False, with nothing
// changed, unless the document is an object whose "format" is exactly
// "A6Exchange" and whose "banks" is a list. The effects page's own Wedge
// selection is the caller's to clear.
bool loadExchangeDocument (A6Library& library, const juce::var& document);

// The generated environment: factory names, bank ids, everything else empty,
// bank 0 slot 0 selected and live.
void resetToGeneratedEnvironment (A6Library& library);

// One-line JSON written through a temporary file and a rename; with a backup,
// the previous file is kept as "<name>.bak" first, but only when it reads as
// a document of the same "format" (or `versions` knows it whole, its library
// having read or written it): a damaged file is instead kept once as
// "<name>.unreadable-<stamp>" and the backup is left as it is, so the backup
// is always the last whole copy. A backup about to be replaced that does not
// read is kept the same way first ("<name>.bak.unreadable-<stamp>"). Nothing
// is copied (see keepUnreadableCopyOf), and nothing is read past the
// environment's byte limit. After the rotation the backup is judged again
// for what it holds: a version another program wrote between the judgement
// and the rename is kept as "<name>.other-version-<stamp>" and said.
//
// With `versions`, a file that is no longer the one its library last read or
// wrote (another program replaced or edited it) is kept beside it as
// "<name>.other-version-<stamp>" before it is replaced (copied so where the
// file system has no links, the file staying at its name until the new one
// replaces it whole: the backup then stays as it was), and the file written
// is remembered. Nothing is replaced when a copy cannot be made. A damaged
// file or backup moved aside for want of links goes back when the write
// fails. `said` gets a log line for each copy this call made (also when the
// write then failed); a failure says why.
juce::Result writeDocumentFile (const juce::File& file, const juce::var& document, bool keepBackup,
                                A6DocumentFileVersions* versions = nullptr, juce::String* said = nullptr);

//==============================================================================
// Start-up

struct EnvironmentStartup
{
    // The file was read and taken.
    bool loaded = false;
    // Something stood where the file belongs and was not taken; the editor
    // runs on the backup or the generated environment and the STARTUP line
    // says so. It is left as it is: the save that replaces it first keeps it
    // beside it ("<name>.unreadable-<stamp>"), and a FIFO, a socket or a
    // folder is never replaced.
    bool refused = false;
    // Why it was not taken, or why it could not be written (for the log).
    juce::String problem;
    // The file was missing and the environment could not be written.
    bool writeFailed = false;
    // The file was damaged or missing and its backup ("<name>.bak") was
    // loaded in its place; empty otherwise. The time is the backup's.
    juce::File loadedBackup;
    juce::Time backupTime;
    // The file was damaged or missing and so was its backup (or something
    // else stands where the backup belongs): why the backup was not taken.
    // It is left as it is, as the file is.
    juce::String backupProblem;
    // The file lies behind a symbolic link that leads nowhere or in circles:
    // why (SafeFile::brokenLinkOnTheWay). Nothing was read or written; the
    // editor runs on the generated environment in memory, and no save of
    // this run writes the file. Empty otherwise.
    juce::String brokenLink;
    // The same for a file in a library folder the start withheld because it
    // was missing (SafeFile::withheldFolderOnTheWay): why. Empty otherwise.
    juce::String folderWithheld;
};

// Sets currentExchangeFile and reads it. Nothing is copied: a refused file
// (or backup) of any size costs the start one bounded read, and stays where
// it is until a save replaces it. Without the file, its backup is loaded when
// it reads as an environment (a missing file is then written from it), else
// the generated environment, written as the file only when nothing at all
// stands where the backup belongs (a first start).
// A file behind a link that leads nowhere is not missing: the musician's
// library is where the link leads (a drive or sync folder not mounted yet),
// so the generated environment is kept in memory only. A first write that
// fails is reported by the start alone: the saves after it stay quiet until
// one succeeds.
EnvironmentStartup startCurrentExchangeEnvironment (A6Library& library, const juce::File& exchangeFile,
                                                    const LiveControlPages& live);

juce::String describeEnvironmentStartup (const EnvironmentStartup& startup, const juce::File& exchangeFile);

// Keeps a damaged file beside it as "<name>.unreadable-<stamp>" before a save
// replaces it, unless such a copy of the same bytes is already there (the same
// file under that name, or the same size and digest). Nothing is copied: the
// file gets the second name (SafeFile::keepAside), and the save then puts the
// new file in its place. Any document's file, not only the environment's.
// `madeCopy` gets the name this call kept it under, or an empty path;
// `keptAs`, how it was kept (moved away, where the file system has no links).
juce::Result keepUnreadableCopyOf (const juce::File& file, juce::File* madeCopy = nullptr,
                                   SafeFile::KeptAs* keptAs = nullptr);

// Keeps the version of a file another program wrote beside it as
// "<name>.other-version-<stamp>" (stamped with the time it was written),
// unless such a copy of the same bytes is already there; as above, except
// that where the file system has no links, a file of at most
// SafeFile::largestCopiedBackup bytes is copied and stays at its name.
juce::Result keepOtherVersionOf (const juce::File& file, juce::File* madeCopy = nullptr,
                                 SafeFile::KeptAs* keptAs = nullptr);

// The log lines for those copies: "<what> <path> could not be read
// (<problem>); it was kept as <copy> before it was replaced." and "The file
// <path> was changed by another program since Orvane last read or wrote it;
// that version was kept as <copy> before it was replaced.", each with its
// line break.
juce::String describeUnreadableFileKept (const juce::String& what, const juce::File& file, const juce::String& problem,
                                         const juce::File& copy);
juce::String describeOtherVersionKept (const juce::File& file, const juce::File& copy);

//==============================================================================
// Saving

// One save of the environment, taken on the message thread: the file and the
// whole document. The document shares the library's stored parameter values,
// control pages and texts instead of copying them; the library replaces
// those, never changes them in place, so the document stays as it was taken
// while the library goes on changing.
struct ExchangeSave
{
    juce::File file;
    juce::var document;
};

// The save the library calls for now, to currentExchangeFile (set to
// defaultExchangeFile when empty); none when the start found the file behind
// a link that led nowhere (the start said so). The caller has captured the
// live slot.
std::optional<ExchangeSave> takeExchangeSave (A6Library& library, const LiveControlPages& live,
                                              const juce::File& defaultExchangeFile);

// Writes it, keeping the previous file as its backup, judged against
// `versions` (see writeDocumentFile). Returns the log lines to show: the
// copies the save kept aside, and the failure, once until a save succeeds
// again (`failureReported` is that rule's memory); empty otherwise. Runs on
// any thread, one save of a file at a time.
juce::String writeExchangeSave (const ExchangeSave& save, A6DocumentFileVersions& versions,
                                std::atomic<bool>& failureReported);

// Takes the save and writes it at once, on the calling thread.
// Writes the document to currentExchangeFile (set to defaultExchangeFile when
// empty), keeping the previous file as its backup. The caller has captured
// the live slot. Returns the log lines to show: the copies the save kept
// aside (see writeDocumentFile), and the failure, once until a save succeeds
// again; empty otherwise. Nothing is written to a file the start found behind
// a link that led nowhere (the start said so).
juce::String saveCurrentExchangeEnvironment (A6Library& library, const LiveControlPages& live,
                                             const juce::File& defaultExchangeFile);

// "Before A6 Sync YYYYMMDD-HHMMSS.a6x" in the folder, "-2", "-3" ... before
// ".a6x" while the name is taken.
juce::File getEnvironmentBackupFile (const juce::File& environmentsFolder, juce::Time now);

// Writes a backup of the environment; its file, or an empty path when the
// write failed. currentExchangeFile does not change.
juce::File saveCurrentEnvironmentBackup (const A6Library& library, const LiveControlPages& live,
                                         const juce::File& environmentsFolder, juce::Time now);

// Takes the received names of the last bank read into the bank's slots: a
// name that is not empty and differs from the slot's other than in case.
// A slot whose dump could not be read keeps its name. Returns how many
// names changed.
int adoptBankReadNames (A6Library& library, int bank);

// The received names of the last bank read against the bank's names, both
// trimmed and compared ignoring case. Slots that did not arrive, and slots
// whose dump could not be read (their name is unknown, not empty), are left
// out of both counts.
struct BankReadComparison
{
    int received = 0;
    int mismatches = 0;
};
BankReadComparison compareBankReadNames (const A6Library& library, int bank);
} // namespace A6Librarian
