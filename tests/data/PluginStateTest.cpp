#include "TemporaryFolder.h"
#include "data/util/PluginStateChunk.h"
#include "data/util/PluginWindowState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using PluginWindowState::EditorSize;

namespace
{
juce::MemoryBlock chunkWithText (const juce::String& xmlText, juce::uint32 magic = 0x21324356)
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt ((int) xmlText.getNumBytesAsUTF8());
    out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
    out.writeByte (0);
    return out.getMemoryBlock();
}

juce::var documentWith (const juce::String& key, const juce::var& value)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("schema", "orvane.plugin-state.v1");
    object->setProperty (key, value);
    return juce::var (object);
}

class PluginStateFolder
{
public:
    juce::File file (const char* name) const { return folder.root.getChildFile (name); }

private:
    TemporaryFolder folder { "orvane-window-state" };
};
} // namespace

TEST (PluginWindowState, ConstrainsByWidthInTheDesignShape)
{
    struct Case
    {
        int width;
        EditorSize expected;
    };
    for (const auto& c : { Case { 1000, { 1000, 800 } }, Case { 751, { 751, 601 } }, Case { 3000, { 2560, 2048 } },
                           Case { 500, { 750, 600 } }, Case { 1280, { 1280, 1024 } } })
        EXPECT_EQ (PluginWindowState::constrainEditorSize (c.width), c.expected) << c.width;
}

TEST (PluginWindowState, ReadsOnlyUsableFiles)
{
    struct Case
    {
        const char* name;
        const char* contents; // nullptr: no file at all
        std::optional<EditorSize> expected;
    };
    const Case cases[] {
        { "remembered size", R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280"/>)", EditorSize { 1600, 1280 } },
        { "root in other case", R"(<orvanepluginwindowstate editorWidth="1000" editorHeight="700"/>)", EditorSize { 1000, 800 } },
        { "too large", R"(<OrvanePluginWindowState editorWidth="3000" editorHeight="2400"/>)", EditorSize { 2560, 2048 } },
        { "too narrow", R"(<OrvanePluginWindowState editorWidth="740" editorHeight="800"/>)", std::nullopt },
        { "too low", R"(<OrvanePluginWindowState editorWidth="1000" editorHeight="599"/>)", std::nullopt },
        { "no height", R"(<OrvanePluginWindowState editorWidth="1000"/>)", std::nullopt },
        { "other root", R"(<WindowState editorWidth="1000" editorHeight="800"/>)", std::nullopt },
        { "not XML", "editorWidth=1000", std::nullopt },
        { "missing", nullptr, std::nullopt },
    };
    const PluginStateFolder folder;
    for (const auto& c : cases)
    {
        const auto file = folder.file ("PluginWindowState.xml");
        file.deleteFile();
        if (c.contents != nullptr)
        {
            ASSERT_TRUE (file.replaceWithText (c.contents));
        }
        EXPECT_EQ (PluginWindowState::readFile (file), c.expected) << c.name;
    }
}

TEST (PluginWindowState, WritesTheActualSizeWithTheDefaultXmlLayout)
{
    const PluginStateFolder folder;
    const auto file = folder.file ("Orvane").getChildFile ("PluginWindowState.xml");
    ASSERT_TRUE (PluginWindowState::writeFile (file, { 1500, 1200 }));

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << text;
    EXPECT_TRUE (text.contains ("editorWidth=\"1500\"") && text.contains ("editorHeight=\"1200\"")) << text;
    EXPECT_EQ (PluginWindowState::readFile (file), (EditorSize { 1500, 1200 }));
}

TEST (PluginWindowState, LivesInTheConfigFolderTheEnvironmentNames)
{
    const auto* previous = std::getenv ("XDG_CONFIG_HOME");
    const std::string saved = previous != nullptr ? previous : "";

    ::setenv ("XDG_CONFIG_HOME", "/tmp/orvane-xdg", 1);
    EXPECT_EQ (PluginWindowState::defaultFile().getFullPathName(), "/tmp/orvane-xdg/Orvane/PluginWindowState.xml");
    ::setenv ("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ (PluginWindowState::defaultFile(), juce::File ("~/.config/Orvane/PluginWindowState.xml"));

    if (previous != nullptr)
        ::setenv ("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv ("XDG_CONFIG_HOME");
}

TEST (PluginStateChunk, WrapsOneLineOfXmlInTheBinaryFrame)
{
    const auto document = documentWith ("selectedPageTabIndex", 3);
    const auto chunk = PluginStateChunk::encode ({ 1000, 800 }, document);
    const auto* bytes = static_cast<const char*> (chunk.getData());

    ASSERT_GT (chunk.getSize(), 9u);
    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) chunk.getSize() - 9);
    EXPECT_EQ (bytes[chunk.getSize() - 1], 0);

    // One line of XML; only the JSON text inside keeps its own line breaks.
    const auto xml = juce::String::fromUTF8 (bytes + 8, (int) chunk.getSize() - 9);
    EXPECT_FALSE (xml.upToFirstOccurrenceOf ("<EditorStateJson>", false, false).containsChar ('\n'));
    EXPECT_TRUE (xml.contains ("<OrvanePluginState editorWidth=\"1000\" editorHeight=\"800\">")) << xml;
    EXPECT_TRUE (xml.contains ("<EditorStateJson>")) << xml;

    const auto restored = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
    ASSERT_TRUE (restored.has_value());
    EXPECT_EQ (restored->editorSize, (EditorSize { 1000, 800 }));
    EXPECT_EQ (juce::JSON::toString (restored->editorStateDocument), juce::JSON::toString (document));

    const auto again = PluginStateChunk::encode (restored->editorSize, restored->editorStateDocument);
    EXPECT_EQ (again, chunk) << "a restored chunk must save back byte for byte";

    const auto withoutDocument = PluginStateChunk::encode ({ 1280, 1024 }, {});
    EXPECT_FALSE (juce::String::fromUTF8 (static_cast<const char*> (withoutDocument.getData()) + 8,
                                          (int) withoutDocument.getSize() - 9)
                      .contains ("EditorStateJson"));
}

TEST (PluginStateChunk, IgnoresDataThatIsNotOurs)
{
    const auto valid = chunkWithText (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"/>)");
    ASSERT_TRUE (PluginStateChunk::decode (valid.getData(), valid.getSize()).has_value());

    auto negativeLength = valid;
    static_cast<char*> (negativeLength.getData())[7] = (char) 0x80;

    struct Case
    {
        const char* name;
        juce::MemoryBlock data;
    };
    const Case cases[] {
        { "eight bytes", juce::MemoryBlock (valid.getData(), 8) },
        { "other magic", chunkWithText (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"/>)", 0x21324357) },
        { "zero length", chunkWithText ("") },
        { "negative length", negativeLength },
        { "XML cut short", chunkWithText (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"><EditorStateJson>{})") },
        { "other root", chunkWithText (R"(<PluginState editorWidth="1000" editorHeight="800"/>)") },
    };
    for (const auto& c : cases)
        EXPECT_FALSE (PluginStateChunk::decode (c.data.getData(), c.data.getSize()).has_value()) << c.name;
}

TEST (PluginStateChunk, RestoresSizesAndDocumentsLeniently)
{
    struct Case
    {
        const char* xml;
        EditorSize size;
        bool hasDocument;
    };
    const Case cases[] {
        { R"(<orvanepluginstate editorWidth="1600" editorHeight="1280"/>)", { 1600, 1280 }, false },
        { R"(<OrvanePluginState editorWidth="1000" editorHeight="10"/>)", { 1000, 800 }, false },
        { R"(<OrvanePluginState editorWidth="1000"/>)", { 1280, 1024 }, false },
        { R"(<OrvanePluginState editorWidth="-5" editorHeight="800"/>)", { 1280, 1024 }, false },
        { R"(<OrvanePluginState editorWidth="900" editorHeight="720"><editorstatejson> {"version": 1} </editorstatejson></OrvanePluginState>)",
          { 900, 720 }, true },
        { R"(<OrvanePluginState editorWidth="900" editorHeight="720"><EditorStateJson>[1, 2]</EditorStateJson></OrvanePluginState>)",
          { 900, 720 }, false },
        { R"(<OrvanePluginState editorWidth="900" editorHeight="720"><EditorStateJson>{"version": </EditorStateJson></OrvanePluginState>)",
          { 900, 720 }, false },
    };
    for (const auto& c : cases)
    {
        const auto chunk = chunkWithText (c.xml);
        const auto restored = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
        ASSERT_TRUE (restored.has_value()) << c.xml;
        EXPECT_EQ (restored->editorSize, c.size) << c.xml;
        EXPECT_EQ (restored->editorStateDocument.getDynamicObject() != nullptr, c.hasDocument) << c.xml;
    }
}

// A damaged or hostile project must not crash the host: the JSON parser would
// recurse once per bracket and overflow a 64-bit integer on a long number.
TEST (PluginStateChunk, DropsADocumentTooDeepOrWithAnOverlongNumber)
{
    const auto withDocument = [] (const juce::String& json)
    {
        return chunkWithText (R"(<OrvanePluginState editorWidth="900" editorHeight="720"><EditorStateJson>)" + json
                              + "</EditorStateJson></OrvanePluginState>");
    };
    const auto depth = 1000000;
    const juce::String cases[] {
        "{\"a\": " + juce::String::repeatedString ("[", depth) + juce::String::repeatedString ("]", depth) + "}",
        R"({"a": 123456789012345678901234567890})",
    };
    for (const auto& json : cases)
    {
        const auto chunk = withDocument (json);
        const auto restored = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
        ASSERT_TRUE (restored.has_value());
        EXPECT_EQ (restored->editorSize, (EditorSize { 900, 720 }));
        EXPECT_EQ (restored->editorStateDocument.getDynamicObject(), nullptr) << json.substring (0, 40);
    }

    const auto shallow = withDocument (R"({"a": [[1, 2], {"b": 123456789012345678}]})");
    const auto restored = PluginStateChunk::decode (shallow.getData(), shallow.getSize());
    ASSERT_TRUE (restored.has_value());
    EXPECT_NE (restored->editorStateDocument.getDynamicObject(), nullptr);
}
