#pragma once

#include "data/util/JsonTextCheck.h"
#include "data/util/PluginWindowState.h"

#include <juce_core/juce_core.h>

#include <optional>

// The state chunk the host keeps in its project: JUCE's binary XML wrapping
// ("VC2!", a little-endian length, one line of XML, a zero byte) around the
// element "OrvanePluginState", which carries the editor size and, when there
// is one, the editor-state document as JSON text. Byte-compatible with
// juce::AudioProcessor::copyXmlToBinary, so projects saved by either read back.
namespace PluginStateChunk
{
// A state larger than this is refused before anything of it is read; a test
// keeps the largest state the window writes (every target assigned to a MIDI
// controller, every morph slot and macro set, a host value kept for every
// grid cell) well inside it.
inline constexpr size_t maxChunkBytes = 1024 * 1024;

// What the editor document may hold, checked before it is parsed: the parser's
// time grows with the square of an object's members, so a hostile document
// within the size limit could otherwise hold the host for seconds. The same
// test keeps the largest state's counts well inside these.
inline constexpr JsonTextCheck::Limits documentLimits { 4096, 32768 };

// The state is two levels deep (its document is the text of an element).
inline constexpr int maxNesting = 8;

juce::MemoryBlock encode (PluginWindowState::EditorSize, const juce::var& editorStateDocument);

struct Restored
{
    // Constrained, or the 1280 x 1024 design size when the chunk gives no
    // usable size.
    PluginWindowState::EditorSize editorSize;
    // The parsed JSON object, or void when the chunk carries no document
    // (what an instance whose window never existed saves): a restore then
    // keeps whatever document was already waiting.
    juce::var editorStateDocument;
};

struct Decoded
{
    // Set when the chunk may be restored.
    std::optional<Restored> restored;
    // Why it may not, as a sentence fragment for the log; empty when it may.
    juce::String problem;
};

// The chunk is taken whole or not at all: too short, another magic, a
// non-positive length, a size other than its length announces (cut short, or
// followed by bytes that are not its own), larger than maxChunkBytes, text
// that OutsideXml refuses (not UTF-8, nested deeper than maxNesting, not
// parsing), another root element, or a
// document element whose text is not a JSON object the parser may be given
// within documentLimits are all refused. Whether the document holds the
// members it must, of their types, is the caller's to check
// (EditorStateDocument).
Decoded decode (const void* data, size_t numBytes);
} // namespace PluginStateChunk
