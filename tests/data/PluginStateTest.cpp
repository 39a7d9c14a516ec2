/*
 * Tests two ways of keeping the plug-in's state: a small XML file that remembers the window size,
 * and the binary chunk that wraps a size and a JSON document in framed XML. The tests write bytes
 * or files by hand, pass them to the reader or decoder, and compare the resulting size, document
 * or problem text. Rejected input matters as much as accepted input, so most refusals are tables
 * of named cases, with limits probed on both sides. The last test calls the JSON counting check
 * directly, whose member and value limits the chunk tests meet through decode. Hand-made chunks
 * come from chunkWithText, which lets a test break one part of the frame and leave the rest
 * correct.
 */
#include "AssertionWatch.h"
#include "DamagedXmlTexts.h"
#include "Watchdog.h"
#include "TemporaryFolder.h"
#include "data/util/PluginStateChunk.h"
#include "data/util/PluginWindowState.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

using PluginWindowState::EditorSize;

namespace
{
// Builds a frame without going through the encoder: magic, text length, UTF-8 text, one zero byte.
// JUCE writes integers little-endian, so the default magic 0x21324356 is stored as 56 43 32 21,
// which reads "VC2!". The length counts UTF-8 bytes and leaves out the header and the final zero,
// so a text of n bytes gives a chunk of n + 9.
juce::MemoryBlock chunkWithText (const juce::String& xmlText, juce::uint32 magic = 0x21324356)
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt ((int) xmlText.getNumBytesAsUTF8());
    out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
    out.writeByte (0);
    return out.getMemoryBlock();
}

// The returned var takes shared ownership of the new DynamicObject through its reference count, so
// the raw pointer needs no delete.
juce::var documentWith (const juce::String& key, const juce::var& value)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("schema", "orvane.plugin-state.v1");
    object->setProperty (key, value);
    return juce::var (object);
}

// Hands out paths inside one temporary folder. file() only composes a path and creates nothing, so
// a test decides itself whether a file exists there. Keep the object alive in the test for as long
// as its paths are used.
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
    // The height follows from the width at 5:4, after the width is limited to 750..2560. For 751
    // the height is 751 * 4 / 5 = 600.8, rounded to 601; 3000 is lowered to 2560, giving 2048; 500
    // is raised to 750, giving 600.
    for (const auto& c : { Case { 1000, { 1000, 800 } }, Case { 751, { 751, 601 } }, Case { 3000, { 2560, 2048 } },
                           Case { 500, { 750, 600 } }, Case { 1280, { 1280, 1024 } } })
        EXPECT_EQ (PluginWindowState::constrainEditorSize (c.width), c.expected) << c.width;
}

// The two ends of the range are treated differently. A stored size below 750 by 600 makes the
// whole file unusable, while one above the maximum is lowered to it. Callers get no size at all
// for a refused file, not a default.
TEST (PluginWindowState, ReadsOnlyUsableFiles)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> contents; // none: no file at all
        std::optional<EditorSize> expected;
    };
    // The root name is matched without regard to case. The stored height is checked but not
    // returned: 1000 by 700 comes back as 1000 by 800, since the height is derived again from the
    // width. A width of 740 or a height of 599 is refused, and so is a missing height.
    const Case cases[] {
        { "remembered size", R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280"/>)", EditorSize { 1600, 1280 } },
        { "after a byte order mark",
          "\xef\xbb\xbf" R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280"/>)",
          EditorSize { 1600, 1280 } },
        { "root in other case", R"(<orvanepluginwindowstate editorWidth="1000" editorHeight="700"/>)", EditorSize { 1000, 800 } },
        { "too large", R"(<OrvanePluginWindowState editorWidth="3000" editorHeight="2400"/>)", EditorSize { 2560, 2048 } },
        { "too narrow", R"(<OrvanePluginWindowState editorWidth="740" editorHeight="800"/>)", std::nullopt },
        { "too low", R"(<OrvanePluginWindowState editorWidth="1000" editorHeight="599"/>)", std::nullopt },
        { "no height", R"(<OrvanePluginWindowState editorWidth="1000"/>)", std::nullopt },
        { "other root", R"(<WindowState editorWidth="1000" editorHeight="800"/>)", std::nullopt },
        { "not XML", "editorWidth=1000", std::nullopt },
        { "missing", std::nullopt, std::nullopt },
        { "nested 100,000 deep",
          R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280">)"
              + DamagedXmlTexts::nestedElements (100000) + "</OrvanePluginWindowState>",
          std::nullopt },
        { "not UTF-8", "<OrvanePluginWindowState editorWidth=\"1600\" editorHeight=\"1280\" note=\"caf\xe9 au lait\"/>",
          std::nullopt },
        // Past its limits: nothing Orvane writes comes near them.
        { "larger than the limit",
          R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280"/>)"
              + std::string (PluginWindowState::maxFileBytes, ' '),
          std::nullopt },
        // Read in one pass, however many.
        { "a value of 2,400 escaped characters",
          R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280" note=")" + std::string (4000, 'x')
              + [] { std::string e; for (int i = 0; i < 2400; ++i) e += "&amp;"; return e; }() + "\"/>",
          EditorSize { 1600, 1280 } },
        { "nested 100,000 deep through instructions in its tags",
          DamagedXmlTexts::nestedThroughInstructionsInTags ("OrvanePluginWindowState", 100000), std::nullopt },
        // JUCE's decoder of a file's bytes reads one past a lone mark.
        { "a byte order mark alone", "\xef\xbb\xbf", std::nullopt },
    };
    const PluginStateFolder folder;
    for (const auto& c : cases)
    {
        const auto file = folder.file ("PluginWindowState.xml");
        // The cases share one path, so the file of the previous case must go first; otherwise
        // "missing" would read what its predecessor left behind.
        file.deleteFile();
        if (c.contents.has_value())
        {
            // Writes the bytes with an explicit length and no text conversion, so the byte order
            // mark and the invalid 0xe9 reach the reader unchanged.
            ASSERT_TRUE (file.replaceWithData (c.contents->data(), c.contents->size()));
        }
        EXPECT_EQ (PluginWindowState::readFile (file), c.expected) << c.name;
    }

    // A FIFO where the file belongs is never opened: opening it would wait
    // for a writer, and the editor with it (a hang fails the whole binary).
    const auto file = folder.file ("PluginWindowState.xml");
    // mkfifo fails when the path already exists, and the last case of the loop leaves a file
    // there.
    file.deleteFile();
    ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
    // The read runs under a ten-second limit because a reader that did open the FIFO would block
    // with no writer present. The expected answer is the same as for a missing file: no size.
    EXPECT_EQ (finishesWithin (std::chrono::seconds (10), "reading a FIFO as the window-state file",
                               [&] { return PluginWindowState::readFile (file); }),
               std::nullopt);
}

// The file sits in an "Orvane" subfolder that this test never creates, so the write has to succeed
// without the caller preparing the parent folder.
TEST (PluginWindowState, WritesTheActualSizeWithTheDefaultXmlLayout)
{
    const PluginStateFolder folder;
    const auto file = folder.file ("Orvane").getChildFile ("PluginWindowState.xml");
    ASSERT_TRUE (PluginWindowState::writeFile (file, { 1500, 1200 }));

    const auto text = file.loadFileAsString();
    // The declaration followed by CR LF is what JUCE's XML writer puts out with its default text
    // format, on Linux too. A change of newline or header options would show up here.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << text;
    EXPECT_TRUE (text.contains ("editorWidth=\"1500\"") && text.contains ("editorHeight=\"1200\"")) << text;
    // 1500 by 1200 is already 5:4 and within the limits, so the reader's own shaping changes
    // nothing and the round trip is exact.
    EXPECT_EQ (PluginWindowState::readFile (file), (EditorSize { 1500, 1200 }));
}

TEST (PluginWindowState, LivesInTheConfigFolderTheEnvironmentNames)
{
    const auto* previous = std::getenv ("XDG_CONFIG_HOME");
    // The text is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable. After that, the pointer is used only to tell "was set" from "was not
    // set".
    const std::string saved = previous != nullptr ? previous : "";

    ::setenv ("XDG_CONFIG_HOME", "/tmp/orvane-xdg", 1);
    // An absolute path is taken as the base, and the application folder and file name are appended
    // to it.
    EXPECT_EQ (PluginWindowState::defaultFile().getFullPathName(), "/tmp/orvane-xdg/Orvane/PluginWindowState.xml");
    ::setenv ("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ (PluginWindowState::defaultFile(), juce::File ("~/.config/Orvane/PluginWindowState.xml"));

    // The environment belongs to the whole process, so later tests would see the changed value. A
    // variable that was absent is removed again, not set to empty text. The checks above are
    // EXPECTs, which do not return early, so this restoration is reached even when one of them
    // fails.
    if (previous != nullptr)
        ::setenv ("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv ("XDG_CONFIG_HOME");
}

// Covers the encoder's exact layout first, then that decode undoes it, and last that a document is
// optional.
TEST (PluginStateChunk, WrapsOneLineOfXmlInTheBinaryFrame)
{
    const auto document = documentWith ("selectedPageTabIndex", 3);
    const auto chunk = PluginStateChunk::encode ({ 1000, 800 }, document);
    const auto* bytes = static_cast<const char*> (chunk.getData());

    // Nine bytes are the frame alone: four of magic, four of length and one closing zero. This
    // must stop the test, since the size arithmetic below subtracts nine and would wrap round on a
    // shorter chunk.
    ASSERT_GT (chunk.getSize(), 9u);
    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    // The announced length is that of the XML text only, without header or terminator, so it is
    // the chunk size less nine.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) chunk.getSize() - 9);
    EXPECT_EQ (bytes[chunk.getSize() - 1], 0);

    // One line of XML; only the JSON text inside keeps its own line breaks.
    const auto xml = juce::String::fromUTF8 (bytes + 8, (int) chunk.getSize() - 9);
    EXPECT_FALSE (xml.upToFirstOccurrenceOf ("<EditorStateJson>", false, false).containsChar ('\n'));
    EXPECT_TRUE (xml.contains ("<OrvanePluginState editorWidth=\"1000\" editorHeight=\"800\">")) << xml;
    EXPECT_TRUE (xml.contains ("<EditorStateJson>")) << xml;

    const auto decoded = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
    ASSERT_TRUE (decoded.restored.has_value()) << decoded.problem;
    EXPECT_TRUE (decoded.problem.isEmpty());
    EXPECT_EQ (decoded.restored->editorSize, (EditorSize { 1000, 800 }));
    // The documents are compared as JSON text because two vars holding objects are equal only when
    // they refer to the same object, and decoding makes a new one.
    EXPECT_EQ (juce::JSON::toString (decoded.restored->editorStateDocument), juce::JSON::toString (document));

    const auto again = PluginStateChunk::encode (decoded.restored->editorSize, decoded.restored->editorStateDocument);
    EXPECT_EQ (again, chunk) << "a restored chunk must save back byte for byte";

    // An empty var stands for "no document": the encoder then leaves the element out altogether.
    // An empty element would not do, because decode refuses an EditorStateJson without a JSON
    // object in it.
    const auto withoutDocument = PluginStateChunk::encode ({ 1280, 1024 }, {});
    EXPECT_FALSE (juce::String::fromUTF8 (static_cast<const char*> (withoutDocument.getData()) + 8,
                                          (int) withoutDocument.getSize() - 9)
                      .contains ("EditorStateJson"));
}

// Unlike the window-state file, a well-formed chunk is restored even when its size is poor. A
// height of 10 is ignored and 1000 still gives 1000 by 800. With the height missing, or a width of
// -5, the size falls back to 1280 by 1024.
TEST (PluginStateChunk, RestoresSizesLenientlyAndADocumentOnlyWhenItIsAnObject)
{
    struct Case
    {
        const char* xml;
        EditorSize size;
        bool hasDocument;
    };
    // The names of both the root and the document element are matched without regard to case, and
    // blanks around the JSON are accepted. The last row puts markup-like text in a comment and in
    // a CDATA section; neither may be taken for an element, nor the CDATA text for a document.
    const Case cases[] {
        { R"(<orvanepluginstate editorWidth="1600" editorHeight="1280"/>)", { 1600, 1280 }, false },
        { R"(<OrvanePluginState editorWidth="1000" editorHeight="10"/>)", { 1000, 800 }, false },
        { R"(<OrvanePluginState editorWidth="1000"/>)", { 1280, 1024 }, false },
        { R"(<OrvanePluginState editorWidth="-5" editorHeight="800"/>)", { 1280, 1024 }, false },
        { R"(<OrvanePluginState editorWidth="900" editorHeight="720"><editorstatejson> {"version": 1} </editorstatejson></OrvanePluginState>)",
          { 900, 720 }, true },
        { R"(<?xml version="1.0" encoding="UTF-8"?><!-- a <note> --><OrvanePluginState editorWidth="900" editorHeight="720"><![CDATA[</x>]]></OrvanePluginState>)",
          { 900, 720 }, false },
    };
    for (const auto& c : cases)
    {
        const auto chunk = chunkWithText (c.xml);
        const auto decoded = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
        ASSERT_TRUE (decoded.restored.has_value()) << c.xml << ": " << decoded.problem;
        EXPECT_EQ (decoded.restored->editorSize, c.size) << c.xml;
        EXPECT_EQ (decoded.restored->editorStateDocument.getDynamicObject() != nullptr, c.hasDocument) << c.xml;
    }
}

// Nothing of a damaged chunk is taken, not even its size: each is refused
// whole, with the reason, and without JUCE's decoders asserting on it.
TEST (PluginStateChunk, RefusesADamagedChunkWholeAndSaysWhy)
{
    // The undamaged chunk must decode first, otherwise the refusals of the copies damaged below
    // would prove nothing.
    const auto valid = chunkWithText (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"/>)");
    ASSERT_TRUE (PluginStateChunk::decode (valid.getData(), valid.getSize()).restored.has_value());

    auto negativeLength = valid;
    // Byte 7 is the highest byte of the little-endian length, so 0x80 there sets the sign bit and
    // the length reads as a negative number. The magic and the text stay intact.
    static_cast<char*> (negativeLength.getData())[7] = (char) 0x80;

    const auto withDocument = [] (const juce::String& json)
    {
        return chunkWithText (R"(<OrvanePluginState editorWidth="900" editorHeight="720"><EditorStateJson>)" + json
                              + "</EditorStateJson></OrvanePluginState>");
    };
    // Puts depth elements inside the root, so the deepest one stands at level depth + 1.
    const auto nested = [] (int depth)
    {
        return chunkWithText (R"(<OrvanePluginState editorWidth="900" editorHeight="720">)"
                              + juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth)
                              + "</OrvanePluginState>");
    };
    // Bytes that are not UTF-8 inside an attribute.
    auto badUtf8 = chunkWithText (R"(<OrvanePluginState editorWidth="1000" editorHeight="800" note="xx"/>)");
    // The header takes 8 bytes, and the two x characters of the note stand at positions 63 and 64
    // of the text. 0xff never occurs in UTF-8, and 0xc3 needs a continuation byte but is followed
    // by the quote. Overwriting in place keeps the announced length right. Changing the XML above
    // moves these positions.
    static_cast<unsigned char*> (badUtf8.getData())[8 + 63] = 0xff;
    static_cast<unsigned char*> (badUtf8.getData())[8 + 64] = 0xc3;
    const auto depth = 100000;
    // Nesting only a lenient decoder sees: it reads an overlong form of '<'
    // as '<'.
    juce::MemoryOutputStream overlongText;
    overlongText << R"(<OrvanePluginState editorWidth="900" editorHeight="720">)";
    // The bytes c0 bc are an overlong coding of 0x3c, the '<' character. The literal is split so
    // that the 'a' is not read as another digit of the hex escape. The root's start tag is 56
    // bytes long, so the first overlong form is at byte 56, as the expected problem text says.
    for (int i = 0; i < depth; ++i)
        overlongText.write ("\xc0\xbc" "a>", 4);
    overlongText << "</OrvanePluginState>";
    // This frame is written by hand because chunkWithText takes a juce::String, and here the raw
    // bytes have to reach the decoder as they are.
    juce::MemoryOutputStream overlongNesting;
    overlongNesting.writeInt (0x21324356);
    overlongNesting.writeInt ((int) overlongText.getDataSize());
    overlongNesting << overlongText.getMemoryBlock();
    overlongNesting.writeByte (0);
    // Takes its chunk by value, so the shared valid one is not changed. The header still announces
    // the old length while 19 bytes follow the terminator.
    const auto withBytesAfter = [] (juce::MemoryBlock chunk)
    {
        chunk.append ("\0\0\0\0JUCEPrivateData", 19);
        return chunk;
    };

    struct Case
    {
        const char* name;
        juce::MemoryBlock data;
        const char* problem;
    };
    // Each problem is a fragment that the reported text must contain. Each row aims at one stage:
    // the frame, the encoding, the XML structure, or the JSON document. The entity row expects a
    // complaint about the document: had the entity been expanded to {}, the state would have been
    // restored.
    const Case cases[] {
        { "eight bytes", juce::MemoryBlock (valid.getData(), 8), "holds only 8 bytes" },
        { "other magic", chunkWithText (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"/>)", 0x21324357),
          "not a state this plug-in writes" },
        { "zero length", chunkWithText (""), "text length is 0" },
        { "negative length", negativeLength, "text length is -" },
        { "XML cut short", chunkWithText (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"><EditorStateJson>{})"),
          "XML does not parse" },
        { "bytes cut off the end", juce::MemoryBlock (valid.getData(), valid.getSize() - 5),
          "bytes where its header announces" },
        { "bytes after the end", withBytesAfter (valid), "bytes where its header announces" },
        { "other root", chunkWithText (R"(<PluginState editorWidth="1000" editorHeight="800"/>)"), "root element is \"PluginState\"" },
        { "not UTF-8", badUtf8, "not valid UTF-8" },
        { "XML nested by overlong forms of '<'", overlongNesting.getMemoryBlock(), "not valid UTF-8 (an overlong form at byte 56)" },
        { "XML 30,000 elements deep", nested (30000), "nested more than 8 elements deep" },
        { "XML 30,000 elements deep through instructions in their tags, 300 KB",
          chunkWithText (DamagedXmlTexts::nestedThroughInstructionsInTags ("OrvanePluginState", 30000)),
          "its XML does not parse (error parsing start element tag at byte 19)" },
        { "a document's entity, never expanded",
          chunkWithText (R"(<!DOCTYPE x [<!ENTITY e "{}">]><OrvanePluginState editorWidth="1000" editorHeight="800">)"
                         R"(<EditorStateJson>&e;</EditorStateJson></OrvanePluginState>)"),
          "its editor document" },
        { "JSON damaged", withDocument (R"({"version": )"), "editor document is not JSON" },
        { "JSON a list", withDocument ("[1, 2]"), "not a JSON object" },
        { "JSON empty", withDocument (""), "not a JSON object" },
        { "JSON too deep", withDocument ("{\"a\": " + juce::String::repeatedString ("[", depth) + juce::String::repeatedString ("]", depth) + "}"),
          "nested more than 64 levels deep" },
        { "an overlong number", withDocument (R"({"a": 123456789012345678901234567890})"), "integer part larger than" },
    };
    for (const auto& c : cases)
    {
        // A new watch for each case covers only that one decode, so an assertion is reported under
        // the name of the input that caused it.
        const AssertionWatch watch;
        const auto decoded = PluginStateChunk::decode (c.data.getData(), c.data.getSize());
        EXPECT_FALSE (decoded.restored.has_value()) << c.name;
        EXPECT_TRUE (decoded.problem.contains (c.problem)) << c.name << ": " << decoded.problem;
        EXPECT_FALSE (watch.fired()) << c.name << ": " << watch.text();
    }

    // The counterpart of the refusals: moderate nesting passes, and so does an 18-digit integer,
    // which fits in 64 bits where the 30-digit one above does not.
    const auto shallow = withDocument (R"({"a": [[1, 2], {"b": 123456789012345678}]})");
    EXPECT_TRUE (PluginStateChunk::decode (shallow.getData(), shallow.getSize()).restored.has_value());
    // The root counts as one level, so maxNesting - 1 inner elements reach the limit exactly and
    // must still be accepted.
    const auto nestedAtTheLimit = nested (PluginStateChunk::maxNesting - 1);
    EXPECT_TRUE (PluginStateChunk::decode (nestedAtTheLimit.getData(), nestedAtTheLimit.getSize()).restored.has_value());
    // Well-formed, however JUCE's parser mishandled them: text after an
    // instruction held it in a loop, 900 KB of references in an attribute
    // took it seconds.
    for (const auto& text : { juce::String (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"><?x?>text</OrvanePluginState>)"),
                              R"(<OrvanePluginState editorWidth="1000" editorHeight="800" note=")"
                                  + juce::String::repeatedString ("&amp;", 180000) + "\"/>" })
    {
        const auto chunk = chunkWithText (text);
        const auto decoded = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
        ASSERT_TRUE (decoded.restored.has_value()) << decoded.problem;
        EXPECT_EQ (decoded.restored->editorSize, (PluginWindowState::EditorSize { 1000, 800 }));
    }
}

// Parsing time grows faster than the text (every member of an object is
// checked against the ones before it), so a state far larger than any the
// plug-in writes is refused on its size, before a byte of it is parsed.
TEST (PluginStateChunk, RefusesAStateLargerThanTheLimitBeforeParsingIt)
{
    // The member names are all different, so the JSON itself is valid and only its size can be at
    // fault. Each member takes four characters plus its number twice, and a comma; 200,000 of them
    // come to about 3.2 MB.
    const auto members = [] (int count)
    {
        juce::MemoryOutputStream json;
        json << "{";
        for (int i = 0; i < count; ++i)
            json << (i > 0 ? "," : "") << "\"m" << i << "\":" << i;
        json << "}";
        return json.toString();
    };
    const auto huge = chunkWithText (R"(<OrvanePluginState editorWidth="900" editorHeight="720"><EditorStateJson>)"
                                     + members (200000) + "</EditorStateJson></OrvanePluginState>");
    // Guards the test itself: if the limit were raised above this chunk, the refusal below would
    // no longer be about size.
    ASSERT_GT (huge.getSize(), PluginStateChunk::maxChunkBytes);
    const auto decoded = PluginStateChunk::decode (huge.getData(), huge.getSize());
    EXPECT_FALSE (decoded.restored.has_value());
    EXPECT_TRUE (decoded.problem.contains ("more than the " + juce::String ((juce::int64) PluginStateChunk::maxChunkBytes)))
        << decoded.problem;
    // The limit is the size of the data, whatever its header claims.
    auto hugeWithoutMagic = huge;
    // With the magic broken as well, the reported problem is still the size, which fixes the order
    // of the checks: size before magic.
    static_cast<char*> (hugeWithoutMagic.getData())[0] = 'X';
    EXPECT_TRUE (PluginStateChunk::decode (hugeWithoutMagic.getData(), hugeWithoutMagic.getSize())
                     .problem.contains ("bytes any state of this plug-in takes"));
}

// Within the size limit, a document of many members in one object would take
// the parser seconds: it is refused on its counts before it is parsed.
TEST (PluginStateChunk, RefusesADocumentOfMoreMembersThanAnyStateHoldsBeforeParsingIt)
{
    const auto chunkOf = [] (const juce::String& json)
    {
        return chunkWithText (R"(<OrvanePluginState editorWidth="900" editorHeight="720"><EditorStateJson>)" + json
                              + "</EditorStateJson></OrvanePluginState>");
    };
    // from shifts the numbering of the names, so objects built with different starts share no
    // member name.
    const auto objectOf = [] (int count, int from = 0)
    {
        juce::MemoryOutputStream json;
        json << "{";
        for (int i = 0; i < count; ++i)
            json << (i > 0 ? "," : "") << "\"m" << (from + i) << "\":0";
        json << "}";
        return json.toString();
    };
    const auto limits = PluginStateChunk::documentLimits;
    // Puts the generated objects inside an otherwise ordinary state document. The root holds
    // schema, version and one member for each object, so its own member count stays small.
    const auto documentWithObjects = [&] (int objects, int members)
    {
        juce::MemoryOutputStream json;
        json << R"({"schema": "orvane.plugin-state.v1", "version": 1)";
        for (int i = 0; i < objects; ++i)
            json << ", \"o" << i << "\": " << objectOf (members, i * members);
        json << "}";
        return json.toString();
    };

    struct Case
    {
        const char* name;
        juce::String json;
        const char* problem; // empty: restored
    };
    // The counts follow from the limits. 32768 / 4000 + 1 is 9 objects of 4000 members, or 36,000
    // values, though no object exceeds 4096. The list repeats "0," 32768 times and adds one more
    // 0, which is exactly one value too many.
    const Case cases[] {
        { "94,000 members in one object, 1 MB", objectOf (94000), "more than 4096 members" },
        { "one member more than an object may hold", documentWithObjects (1, limits.membersPerObject + 1),
          "more than 4096 members" },
        { "as many as an object may hold", documentWithObjects (1, limits.membersPerObject), "" },
        { "more values than a document may hold, in objects within their limit",
          documentWithObjects (limits.valuesInTotal / 4000 + 1, 4000), "more than 32768 values" },
        { "a list of more values than a document may hold",
          "[" + juce::String::repeatedString ("0,", limits.valuesInTotal) + "0]", "more than 32768 values" },
    };
    for (const auto& c : cases)
    {
        const auto chunk = chunkOf (c.json);
        // Each chunk has to stay under the byte limit, or the size check would refuse it before
        // the counts are looked at.
        ASSERT_LT (chunk.getSize(), PluginStateChunk::maxChunkBytes) << c.name;
        const auto decoded = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
        EXPECT_EQ (decoded.restored.has_value(), juce::String (c.problem).isEmpty()) << c.name << ": " << decoded.problem;
        EXPECT_TRUE (decoded.problem.contains (c.problem)) << c.name << ": " << decoded.problem;
    }
}

// Members and elements are counted where the parser meets them: per object,
// never inside a text, and nested objects each on their own.
TEST (JsonTextCheck, CountsMembersPerObjectAndValuesInTotal)
{
    struct Case
    {
        const char* text;
        int mostMembers;
        int values;
        // Each member is looked up among those before it in its object.
        juce::int64 lookups;
    };
    // The root itself is not counted as a value, so {} and [] give 0. An object of n members costs
    // n(n-1)/2 lookups: in the fourth row the outer object has 2 members, the next 3 and the inner
    // 1, giving 1 + 3 + 0 = 4 lookups and 6 values.
    const Case cases[] {
        { "{}", 0, 0, 0 },
        { "[]", 0, 0, 0 },
        { R"({"a": 1, "b": "x:y,z", "c": [1, 2, 3]})", 3, 6, 3 },
        { R"({"a": {"b": 1, "c": 2, "d": {"e": 3}}, "f": 4})", 3, 6, 4 },
        { R"([{"a": 1}, {"b": 2, "c": 3}, [], [[]], "s,t"])", 2, 9, 1 },
        { R"({"k\":,": [ "]", "[" ], "m": 1})", 2, 4, 1 },
    };
    for (const auto& c : cases)
    {
        const auto result = JsonTextCheck::check (juce::String (c.text));
        EXPECT_EQ (result.problem, "") << c.text;
        EXPECT_EQ (result.mostMembersInAnObject, c.mostMembers) << c.text;
        EXPECT_EQ (result.valuesInTotal, c.values) << c.text;
        EXPECT_EQ (result.memberComparisons, c.lookups) << c.text;
    }
    // The outer object has four members and the inner three, so the lookups are 6 + 3 = 9. A limit
    // of 9 accepts the text and one of 8 refuses it, though members and values are within bounds
    // both times.
    const auto fourAndThree = juce::String (R"({"a": {"b": 1, "c": 2, "d": 3}, "e": 1, "f": 1, "g": 1})");
    EXPECT_TRUE (JsonTextCheck::check (fourAndThree, { 4, 100, 9 }).problem.isEmpty());
    EXPECT_TRUE (JsonTextCheck::check (fourAndThree, { 4, 100, 8 }).problem.contains ("more than 8 member lookups"));

    // The outer object keeps to the limit of two members; the nested one, with three, causes the
    // refusal.
    const auto refused = JsonTextCheck::check (juce::String (R"({"a": {"b": 1, "c": 2, "d": 3}, "e": 1})"), { 2, 100 });
    EXPECT_TRUE (refused.problem.contains ("more than 2 members")) << refused.problem;
    EXPECT_TRUE (JsonTextCheck::check (juce::String ("[1, 2, 3]"), { 2, 3 }).problem.isEmpty());
    EXPECT_TRUE (JsonTextCheck::check (juce::String ("[1, 2, 3, 4]"), { 2, 3 }).problem.contains ("more than 3 values"));
}
