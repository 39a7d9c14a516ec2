#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Writes that can never leave a half-written document behind: the bytes go to a
// temporary file beside the target, which then replaces it in one rename. With
// a backup requested, the previous contents are first kept as "<name>.bak", so
// a musician's bank survives even a write whose new contents turn out wrong.
namespace SafeFile
{
bool replaceWithData (const juce::File& target, const void* data, size_t numBytes, bool keepBackup = false);
bool replaceWithText (const juce::File& target, const juce::String& text, bool keepBackup = false);
juce::File backupFileFor (const juce::File& target);

// Writes whatever the writer puts into the stream, the same way, without
// holding the whole text in memory first. A writer that returns false, or a
// stream that fails, leaves the target as it was.
bool replaceWithWriter (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer,
                        bool keepBackup = false);

// A write that its caller lets a test stand in for, so that one chosen file
// of a set fails (tests run as root: permissions cannot make one fail). An
// empty one is replaceWithData itself.
using DataWriter = std::function<bool (const juce::File& target, const void* data, size_t numBytes)>;
bool writeData (const DataWriter& writer, const juce::File& target, const void* data, size_t numBytes);
bool writeText (const DataWriter& writer, const juce::File& target, const juce::String& text);

// Copies a file's bytes to the target the same way: through a temporary file
// beside it and one rename. Streams, so a large file is never held in memory.
bool copyFile (const juce::File& source, const juce::File& target);
} // namespace SafeFile
