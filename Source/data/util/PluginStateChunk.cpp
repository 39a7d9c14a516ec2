/*
 * Packs the editor's size and its state document into one block of bytes and takes such a block
 * apart again. encode builds the XML first, then frames it with a header whose length is filled in
 * last. decode checks the frame, then the XML, then the JSON, and the first check that fails gives
 * a reason and no state.
 */
#include "data/util/PluginStateChunk.h"

#include "data/util/JsonNumbers.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/OutsideXml.h"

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
    // A void, or another value that is not an object, adds no element: decode would refuse the
    // whole chunk over a document of that kind.
    if (editorStateDocument.getDynamicObject() != nullptr)
        root.createNewChildElement (documentTag)->addTextElement (juce::JSON::toString (editorStateDocument));

    juce::MemoryBlock chunk;
    {
        // The stream grows its block ahead of need and trims it to the written size when it is
        // destroyed, so the chunk's size is read after this scope closes.
        juce::MemoryOutputStream out (chunk, false);
        out.writeInt ((int) magic);
        out.writeInt (0);
        root.writeTo (out, juce::XmlElement::TextFormat().singleLine());
        out.writeByte (0);
    }
    // Header and closing zero byte take 9 bytes: 100 bytes of XML make a chunk of 109 and a length
    // of 100, written over the placeholder at offset 4.
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (chunk.getSize() - 9));
    chunk.copyFrom (&length, 4, sizeof (length));
    return chunk;
}

Decoded decode (const void* data, size_t numBytes)
{
    const auto refused = [] (const juce::String& problem) { return Decoded { std::nullopt, problem }; };
    if (data == nullptr || numBytes <= headerBytes)
        return refused ("it holds only " + juce::String ((juce::int64) numBytes) + " bytes");
    if (numBytes > maxChunkBytes)
        return refused ("it is " + juce::String ((juce::int64) numBytes) + " bytes long, more than the "
                        + juce::String ((juce::int64) maxChunkBytes) + " bytes any state of this plug-in takes");

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != magic)
        return refused ("it is not a state this plug-in writes");

    // Read as signed, so a length with its top bit set comes out negative and is refused before
    // the cast to size_t could make it huge.
    const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (length <= 0)
        return refused ("its text length is " + juce::String (length));

    // Exactly the header, the text and its zero byte, as every chunk is
    // written: a state cut short, or one with bytes after it (a trailer of
    // JUCE's wrapper that it could not take off, being damaged), is not whole.
    const auto textBytes = (size_t) length;
    if (textBytes + headerBytes + 1 != numBytes)
        return refused ("it holds " + juce::String ((juce::int64) numBytes) + " bytes where its header announces "
                        + juce::String ((juce::int64) (textBytes + headerBytes + 1)));
    // Stricter than juce::parseXML, which hands back whatever it read before
    // an error: a chunk cut short in the middle must not restore half a state.
    const auto xml = OutsideXml::parse (bytes + headerBytes, textBytes, maxNesting);
    if (xml->problem.isNotEmpty())
        return refused (xml->problem);
    const auto& root = xml->root;
    if (! OutsideXml::hasTag (root, rootTag))
        return refused ("its root element is \"" + OutsideXml::toString (root.name()).substring (0, 64) + "\"");

    Restored restored { PluginWindowState::designSize, {} };
    const auto width = JsonNumbers::leadingInteger (OutsideXml::attribute (root, "editorWidth"));
    // The height must be present and positive, but its value is dropped: 1000 x 900 restores as
    // 1000 x 800. A small width is raised, not refused, so 100 x 100 gives 750 x 600.
    if (root.attribute ("editorHeight") && width > 0
        && JsonNumbers::leadingInteger (OutsideXml::attribute (root, "editorHeight")) > 0)
        restored.editorSize = PluginWindowState::constrainEditorSize (width);

    for (const auto& child : root.children())
    {
        if (! OutsideXml::hasTag (child, documentTag))
            continue;
        const auto json = OutsideXml::allText (child).trim();
        if (const auto check = JsonTextCheck::check (json, documentLimits); check.problem.isNotEmpty())
            return refused ("its editor document cannot be read: " + check.problem);
        juce::var document;
        if (const auto result = juce::JSON::parse (json, document); result.failed())
            return refused ("its editor document is not JSON (" + result.getErrorMessage() + ")");
        if (document.getDynamicObject() == nullptr)
            return refused ("its editor document is not a JSON object");
        restored.editorStateDocument = document;
        // The first document element decides; later ones are not looked at.
        break;
    }
    return { restored, {} };
}
} // namespace PluginStateChunk
