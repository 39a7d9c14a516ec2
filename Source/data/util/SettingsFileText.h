#pragma once

#include <juce_core/juce_core.h>

// The settings file's own format, JUCE's properties file as XML (so users'
// "Orvane.settings" and files written by either stay readable by both): a
// PROPERTIES element with one VALUE per key, in the order the keys were
// added, each value as its "val" attribute. JUCE's writer stores a value that
// parses as XML as a child element instead, which its own one-line reader of
// such an element may crash on; ours stores every value as the text it is,
// and reads a child element that JUCE's writer (or an earlier build of ours)
// stored back as the one line JUCE's reader makes of it. A value that is not
// UTF-8 (a juce::String holds a file name's bytes as they are, whatever their
// encoding) cannot be XML text: JUCE's writer writes references to
// characters that are none (a lone surrogate, a code point past U+10FFFF),
// which the reader refuses, or to other characters than the bytes were. Ours
// writes it as "val" with U+FFFD for each byte that is not UTF-8 (what JUCE's
// reader and earlier builds read) and its bytes in a "bytes" attribute, which
// the reader takes while "val" is still that text.
namespace SettingsFileText
{
// What a settings file may hold, one rule for the reader and the writer
// (sizeProblem): a file the reader takes can always be written back, and
// whatever the writer writes reads. At most maxValues values, and the file
// the writer makes of them at most maxStoredBytes once the values of the
// keys the window writes itself (A6Preferences::Keys::writtenByTheWindow)
// are given roomForWindowValues of their own: the window can always store
// its own values in a file read at the limit. The window's largest file (a
// controller assigned to every target, the longest path and port names, all
// of them characters the file escapes) is 36 KB and 32 values
// (scripts/bench, SettingsRead/baseline). No file the writer writes is larger
// than maxFileBytes, which is the most the reader reads of a file (or
// inflates of JUCE's compressed form); a file at the limits
// (SettingsRead/atTheLimits) takes the app's start and every new plug-in
// instance a few tens of milliseconds in Release.
inline constexpr size_t maxStoredBytes = (size_t) 4 * 1024 * 1024;
inline constexpr size_t roomForWindowValues = (size_t) 256 * 1024;
inline constexpr size_t maxFileBytes = maxStoredBytes + roomForWindowValues;
// JUCE's compressed binary form, inflated: a few hundred kilobytes of it can
// hold gigabytes. Its values take fewer bytes there than written as XML.
inline constexpr size_t maxInflatedBytes = maxFileBytes;
inline constexpr int maxValues = 4096;
// Elements nested in the XML form, PROPERTIES and VALUE included: the window
// writes two levels; a value JUCE's writer stored as XML adds its own.
inline constexpr int maxNesting = 256;

// The one settings file, "Orvane.settings" in the configuration folder,
// beside the window-state file. The app's window keeps it; the plug-in's
// processor only reads it.
juce::File location();

struct Stored
{
    // Every key with its value, in the order of the keys' names (a store of
    // thousands of values is not built one search of every key at a time);
    // none when the file is not there or cannot be used.
    juce::StringPairArray properties { false };
    // Why the file cannot be used; empty when it is used or is not there.
    juce::String problem;
};

// The file as JUCE's properties file reads it (the XML form, or either binary
// form JUCE reads before trying XML), but from bytes read once through
// OutsideFile (only a regular file, without blocking, up to maxFileBytes),
// the XML form through OutsideXml (nested at most maxNesting deep), the
// binary form's texts held to UTF-8 and the compressed form inflated within
// maxInflatedBytes; values past sizeProblem's rule refuse the file. A key
// that comes again takes the later value, as in JUCE's reader.
Stored read (const juce::File& file);

// The same, for the bytes of a file already read.
Stored parse (const juce::MemoryBlock& bytes);

// What the rule above counts of the values: the bytes of the file the
// writer makes of them, less those of the window's own values up to their
// room.
juce::int64 storedBytes (const juce::StringPairArray& properties);

// Why the values may not be stored (the rule above), as a fragment that
// follows "the settings file cannot be used: "; empty when they may.
juce::String sizeProblem (const juce::StringPairArray& properties);

// Adds every key and value of `from` to `to` as StringPairArray::addArray
// does (a key already there takes the new value, under `to`'s rule on the
// case of keys), without addArray's search of every key per key: new keys
// come in the order of their names.
void addAll (juce::StringPairArray& to, const juce::StringPairArray& from);

// The bytes the writer writes: JUCE's XML writer's layout of the properties
// file, byte for byte, every value as its "val" attribute (and one that is
// not UTF-8 with its "bytes" too).
juce::MemoryBlock fileText (const juce::StringPairArray& properties);

// Writes the document through SafeFile: every byte reaches the disk or the
// file stays as it was; a failure says why. Values sizeProblem refuses, and
// a key that is not UTF-8, are not written: the next start would refuse the
// file, and every value would be lost with it.
juce::Result write (const juce::File& file, const juce::StringPairArray& properties);

// The value a settings file that JUCE could not read (cut short, or damaged
// after it) still shows for the key, as an attribute written the way
// fileText writes it; empty when the text shows none whole.
juce::String findValueInDamagedText (const juce::MemoryBlock& damaged, const juce::String& key);
} // namespace SettingsFileText
