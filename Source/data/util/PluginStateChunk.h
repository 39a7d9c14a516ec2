#pragma once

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
juce::MemoryBlock encode (PluginWindowState::EditorSize, const juce::var& editorStateDocument);

struct Restored
{
    // Constrained, or the 1280 x 1024 design size when the chunk gives no
    // usable size.
    PluginWindowState::EditorSize editorSize;
    // A JSON object, or void when the chunk had no document object (JUCE's
    // var::isObject() is also true for arrays, so test getDynamicObject()): a restore
    // then keeps whatever document was already waiting.
    juce::var editorStateDocument;
};

// Nothing when the data is not one of our chunks: too short, another magic,
// a non-positive length, XML that does not parse, or another root element.
std::optional<Restored> decode (const void* data, size_t numBytes);
} // namespace PluginStateChunk
