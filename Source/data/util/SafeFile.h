#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Writes that can never leave a half-written document behind: the bytes go to a
// temporary file beside the target, which then replaces it in one rename. With
// a backup requested, the previous contents are first kept as "<name>.bak", so
// a musician's bank survives even a write whose new contents turn out wrong.
//
// A write counts only when the system took every byte: a nearly full disk
// takes the first few kilobytes of a document and says nothing more, and a
// file cut there must never replace a whole one (nor its backup). The file is
// synced before the rename and its folder after it, so a power cut leaves the
// old file or the new one.
//
// Each operation answers with a juce::Result: on failure its message is the
// reason in a musician's words, "the disk is full" or the system's own, ready
// to follow "Could not save <what>: " (see failureLine). The target, its
// backup and every other file are then as they were.
namespace SafeFile
{
juce::Result replaceWithData (const juce::File& target, const void* data, size_t numBytes, bool keepBackup = false);
juce::Result replaceWithText (const juce::File& target, const juce::String& text, bool keepBackup = false);
juce::File backupFileFor (const juce::File& target);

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
juce::Result copyFile (const juce::File& source, const juce::File& target);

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
// The temporary files: ".<name>_temp<hex>.<extension>" beside the target. One
// that a crash or a power cut left behind holds no lock and is no longer
// written to.
bool isTemporaryFileName (const juce::String& fileName);

// Removes the temporary files of the folder (not of its subfolders) that no
// write holds and that were last written before `notWrittenSince`. Returns
// how many went.
int removeStaleTemporaryFiles (const juce::File& folder, juce::Time notWrittenSince);
} // namespace SafeFile
