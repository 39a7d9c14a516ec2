#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The plug-in editor's size rule and the small file that remembers the size a
// user chose last, so that a new instance opens at that size.
namespace PluginWindowState
{
struct EditorSize
{
    int width = 0;
    int height = 0;

    bool operator== (const EditorSize&) const = default;
};

inline constexpr EditorSize designSize { 1280, 1024 };
inline constexpr int minimumWidth = 750, maximumWidth = 2560;
inline constexpr int minimumHeight = 600, maximumHeight = 2048;

// Only the width counts: the height follows the design's 5:4 shape, so a
// host that sends an odd height can never distort the surface.
EditorSize constrainEditorSize (int width);

// "PluginWindowState.xml" in the "Orvane" folder of the user's application
// data. On Linux that is $XDG_CONFIG_HOME (or ~/.config), which JUCE's own
// lookup does not consult.
juce::File defaultFile();

// The file Orvane writes is one element of two numbers, under 120 bytes;
// a file past these limits is not one and is not read (a few milliseconds at
// them).
inline constexpr size_t maxFileBytes = 16 * 1024;
inline constexpr int maxNesting = 8;

// The size the file asks for, already constrained; nothing when the file is
// missing, not a regular file (read through OutsideFile, never blocking),
// larger than maxFileBytes, refused by OutsideXml (not UTF-8, malformed,
// nested deeper than maxNesting), has another root or is below 750 x 600.
std::optional<EditorSize> readFile (const juce::File&);

// The same, for the bytes of a file already read.
std::optional<EditorSize> readText (const juce::MemoryBlock& bytes);

// Replaces the file with the given size (not constrained: the window's
// actual size). False when the folder or the file cannot be written.
bool writeFile (const juce::File&, EditorSize);
} // namespace PluginWindowState
