#include "data/util/PluginStateChunk.h"

#include "data/util/JsonTextCheck.h"

namespace PluginStateChunk
{
namespace
{
constexpr juce::uint32 magic = 0x21324356; // "VC2!" as JUCE writes it, little-endian
constexpr size_t headerBytes = 8;
constexpr const char* rootTag = "OrvanePluginState";
constexpr const char* documentTag = "EditorStateJson";
} // namespace

juce::MemoryBlock encode (PluginWindowState::EditorSize size, const juce::var& editorStateDocument)
{
    juce::XmlElement root (rootTag);
    root.setAttribute ("editorWidth", size.width);
    root.setAttribute ("editorHeight", size.height);
    if (editorStateDocument.getDynamicObject() != nullptr)
        root.createNewChildElement (documentTag)->addTextElement (juce::JSON::toString (editorStateDocument));

    juce::MemoryBlock chunk;
    {
        juce::MemoryOutputStream out (chunk, false);
        out.writeInt ((int) magic);
        out.writeInt (0);
        root.writeTo (out, juce::XmlElement::TextFormat().singleLine());
        out.writeByte (0);
    }
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (chunk.getSize() - 9));
    chunk.copyFrom (&length, 4, sizeof (length));
    return chunk;
}

std::optional<Restored> decode (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes <= headerBytes)
        return std::nullopt;

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != magic)
        return std::nullopt;

    const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (length <= 0)
        return std::nullopt;

    const auto textBytes = juce::jmin ((size_t) length, numBytes - headerBytes);
    // Stricter than juce::parseXML, which hands back whatever it read before
    // an error: a chunk cut short in the middle must not restore half a state.
    juce::XmlDocument parser (juce::String::fromUTF8 (bytes + headerBytes, (int) textBytes));
    const auto xml = parser.getDocumentElement();
    if (xml == nullptr || parser.getLastParseError().isNotEmpty() || ! xml->getTagName().equalsIgnoreCase (rootTag))
        return std::nullopt;

    Restored restored { PluginWindowState::designSize, {} };
    const auto width = xml->getIntAttribute ("editorWidth", 0);
    if (xml->hasAttribute ("editorHeight") && width > 0 && xml->getIntAttribute ("editorHeight") > 0)
        restored.editorSize = PluginWindowState::constrainEditorSize (width);

    for (auto* child : xml->getChildIterator())
    {
        if (! child->getTagName().equalsIgnoreCase (documentTag))
            continue;
        const auto text = child->getAllSubText().trim();
        if (JsonTextCheck::check (text).problem.isNotEmpty())
            break;
        const auto document = juce::JSON::parse (text);
        if (document.getDynamicObject() != nullptr)
            restored.editorStateDocument = document;
        break;
    }
    return restored;
}
} // namespace PluginStateChunk
