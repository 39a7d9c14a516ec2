#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// A file the program writes from a copy of its own (the default layout, the
// tag table) that a full disk cut short when it was first written holds
// nothing of the musician's: at start it is written again whole, and the log
// says so.
namespace CutShortFiles
{
struct Repair
{
    // When the file was no cut-short copy of the data, nothing was written
    // and there is no line.
    bool wasCutShort = false;
    bool rewritten = false;
    // For the log, without a line break: "<what> <path> was cut short when it
    // was first written; it was written again whole", or why it could not be.
    juce::String line;
};

// `what` names the file for the log: "The layout file", "The tag table".
Repair rewriteIfCutShort (const juce::File& file, const void* data, size_t numBytes, const juce::String& what);
} // namespace CutShortFiles
