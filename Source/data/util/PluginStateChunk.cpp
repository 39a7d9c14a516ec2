#include "data/util/PluginStateChunk.h"

#include "data/util/JsonNumbers.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/Utf8Check.h"
#include "data/util/XmlTextCheck.h"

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
    const auto* text = bytes + headerBytes;
    // Stricter than JUCE's own test, so that decoding the text below never
    // meets a byte sequence it asserts on, nor one it reads as a character the
    // XML check did not see (an overlong '<' nests as deep as a real one).
    if (const auto wrong = Utf8Check::firstProblem (text, textBytes))
        return refused (juce::String ("its text is not valid UTF-8 (") + wrong->what + " at byte "
                        + juce::String ((juce::int64) (headerBytes + wrong->at)) + ")");
    if (const auto problem = XmlTextCheck::problemWith (text, textBytes, XmlTextCheck::maxNesting, maxAttributeEntityWork);
        problem.isNotEmpty())
        return refused (problem);

    // Stricter than juce::parseXML, which hands back whatever it read before
    // an error: a chunk cut short in the middle must not restore half a state.
    juce::XmlDocument parser (juce::String::fromUTF8 (text, (int) textBytes));
    const auto xml = parser.getDocumentElement();
    if (xml == nullptr || parser.getLastParseError().isNotEmpty())
        return refused ("its XML does not parse (" + parser.getLastParseError() + ")");
    if (! xml->getTagName().equalsIgnoreCase (rootTag))
        return refused ("its root element is \"" + xml->getTagName().substring (0, 64) + "\"");

    Restored restored { PluginWindowState::designSize, {} };
    const auto width = JsonNumbers::leadingInteger (xml->getStringAttribute ("editorWidth"));
    if (xml->hasAttribute ("editorHeight") && width > 0
        && JsonNumbers::leadingInteger (xml->getStringAttribute ("editorHeight")) > 0)
        restored.editorSize = PluginWindowState::constrainEditorSize (width);

    for (auto* child : xml->getChildIterator())
    {
        if (! child->getTagName().equalsIgnoreCase (documentTag))
            continue;
        const auto json = child->getAllSubText().trim();
        if (const auto check = JsonTextCheck::check (json, documentLimits); check.problem.isNotEmpty())
            return refused ("its editor document cannot be read: " + check.problem);
        juce::var document;
        if (const auto result = juce::JSON::parse (json, document); result.failed())
            return refused ("its editor document is not JSON (" + result.getErrorMessage() + ")");
        if (document.getDynamicObject() == nullptr)
            return refused ("its editor document is not a JSON object");
        restored.editorStateDocument = document;
        break;
    }
    return { restored, {} };
}
} // namespace PluginStateChunk
