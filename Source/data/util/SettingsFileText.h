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
// The one settings file, "Orvane.settings" in the configuration folder,
// beside the window-state file. The app's window keeps it; the plug-in's
// processor only reads it.
juce::File location();

struct Stored
{
    // Every key with its value, in the file's order; none when the file is
    // not there or cannot be used.
    juce::StringPairArray properties { false };
    // Why the file cannot be used; empty when it is used or is not there.
    juce::String problem;
};

// The file as JUCE's properties file reads it (the XML form, or either binary
// form JUCE reads before trying XML), but from bytes read once and checked
// before a parser sees them: the XML form must pass
// XmlTextCheck::problemWithBytes and the binary form's texts must be UTF-8.
Stored read (const juce::File& file);

// A value is written as XML only when it passes the same check two elements
// deeper (inside PROPERTIES and VALUE), so the file it lands in reads back;
// any other value is written as text, which reads back as the same value.
std::unique_ptr<juce::XmlElement> createDocument (const juce::StringPairArray& properties);

// Writes the document through SafeFile: every byte reaches the disk or the
// file stays as it was; a failure says why.
juce::Result write (const juce::File& file, const juce::StringPairArray& properties);

// The value a settings file that JUCE could not read (cut short, or damaged
// after it) still shows for the key, as an attribute written the way
// createDocument writes it; empty when the text shows none whole.
juce::String findValueInDamagedText (const juce::MemoryBlock& damaged, const juce::String& key);
} // namespace SettingsFileText
