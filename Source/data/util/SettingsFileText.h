#pragma once

#include <juce_core/juce_core.h>

// The settings file's own format, byte for byte what JUCE's properties file
// writes as XML (so users' "Orvane.settings" and files written by either stay
// readable by both): a PROPERTIES element with one VALUE per key, in the
// order the keys were added, the value as a "val" attribute or, when the
// value itself parses as XML, as a child element (JUCE's writer would also
// nest a value too deep for the file to read back; ours writes that as text).
namespace SettingsFileText
{
// What a settings file may hold. The window writes about thirty values; its
// largest file (a controller assigned to every target, the longest path and
// port names, all of them characters the file escapes) is 36 KB, 32 values
// and about 18,100,000 bytes of entity work (scripts/bench,
// SettingsRead/baseline).
// Past these limits a file is refused (kept as it is, the defaults used); a
// file at all of them (SettingsRead/atTheLimits: 2.7 MB, 4,096 values, the
// entity work at its bound) takes the app's start and every new plug-in
// instance about 35 to 45 ms in Release.
inline constexpr size_t maxFileBytes = (size_t) 4 * 1024 * 1024;
// JUCE's compressed binary form, inflated: a few hundred kilobytes of it can
// hold gigabytes.
inline constexpr size_t maxInflatedBytes = maxFileBytes;
inline constexpr int maxValues = 4096;
// The bytes JUCE's parser walks to read the entity references of the
// attribute values (XmlTextCheck::attributeEntityWork), 14 times the
// largest file's: about 6 ms in Release.
inline constexpr juce::int64 maxAttributeEntityWork = 256000000;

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
// OutsideFile (only a regular file, without blocking, up to maxFileBytes) and
// checked before a parser sees them: the XML form must pass
// XmlTextCheck::problemWithBytes and the entity bound, the binary form's
// texts must be UTF-8 and the compressed form inflate within
// maxInflatedBytes; more than maxValues values refuse the file. A key that
// comes again takes the later value, as in JUCE's reader.
Stored read (const juce::File& file);

// Adds every key and value of `from` to `to` as StringPairArray::addArray
// does (a key already there takes the new value, under `to`'s rule on the
// case of keys), without addArray's search of every key per key: new keys
// come in the order of their names.
void addAll (juce::StringPairArray& to, const juce::StringPairArray& from);

// A value is written as XML only when it passes the same check two elements
// deeper (inside PROPERTIES and VALUE), so the file it lands in reads back;
// any other value is written as text, which reads back as the same value.
std::unique_ptr<juce::XmlElement> createDocument (const juce::StringPairArray& properties);

// Writes the document through SafeFile: every byte reaches the disk or the
// file stays as it was; a failure says why. Settings the read would refuse
// (past maxValues, maxFileBytes or the entity bound) are not written.
juce::Result write (const juce::File& file, const juce::StringPairArray& properties);

// The value a settings file that JUCE could not read (cut short, or damaged
// after it) still shows for the key, as an attribute written the way
// createDocument writes it; empty when the text shows none whole.
juce::String findValueInDamagedText (const juce::MemoryBlock& damaged, const juce::String& key);
} // namespace SettingsFileText
