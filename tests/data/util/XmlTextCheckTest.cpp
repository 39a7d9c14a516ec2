#include "DamagedXmlTexts.h"
#include "data/util/PluginStateChunk.h"
#include "data/util/PluginWindowState.h"
#include "data/util/SettingsFileText.h"
#include "data/util/XmlTextCheck.h"

#include <gtest/gtest.h>

#include <string>

// The check stands between every XML text from outside and JUCE's parser,
// which recurses once per element it opens: it must count nesting as the
// parser will descend, and refuse whatever the parser reads otherwise than
// the tags show, without ever refusing what Orvane writes.
namespace XmlTextCheckTestFile
{
juce::String problemOf (const std::string& text) { return XmlTextCheck::problemWithBytes (text.data(), text.size()); }

std::string repeated (const std::string& part, int times)
{
    std::string text;
    text.reserve (part.size() * (size_t) times);
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

std::string deep (int depth, const std::string& open, const std::string& close)
{
    return repeated (open, depth) + repeated (close, depth);
}

int depthOf (const juce::XmlElement& element)
{
    int deepest = 0;
    for (const auto* child : element.getChildIterator())
        deepest = juce::jmax (deepest, depthOf (*child));
    return element.isTextElement() ? 0 : deepest + 1;
}
} // namespace XmlTextCheckTestFile

TEST (XmlTextCheck, CountsNestingAsTheParserWillMeetIt)
{
    using namespace XmlTextCheckTestFile;
    struct Case
    {
        const char* name;
        std::string text;
        bool refused;
    };
    const auto limit = XmlTextCheck::maxNesting;
    const Case cases[] {
        { "at the limit", deep (limit, "<a>", "</a>"), false },
        { "one past it", deep (limit + 1, "<a>", "</a>"), true },
        { "siblings do not add up", "<r>" + repeated ("<a></a><b/>", 10000) + "</r>", false },
        { "self-closing elements", "<r>" + deep (limit - 1, "<a>", "</a>") + "<a/></r>", false },
        { "attributes holding brackets", deep (limit, "<a b=\"/>\" c='<d>'>", "</a>"), false },
        { "with attributes, one past", deep (limit + 1, "<a b=\"/>\">", "</a>"), true },
        { "comments and CDATA hide tags",
          "<a><!-- " + repeated ("<b>", 100) + " --><![CDATA[" + repeated ("<c>", 100) + "]]></a>", false },
        { "a closing tag of any name closes", deep (limit, "<a>", "</zz>"), false },
        { "a closing tag holding markup closes at its first '>'", deep (limit, "<a>", "</a <b c=\">"), false },
        { "a closing tag without '>' closes every element", deep (limit, "<a>", "") + "</a", false },
        { "elements after the root are not read", "<r/>" + deep (limit + 1, "<a>", "</a>"), false },
        { "a declaration", "<?xml version=\"1.0\"?><a/>", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (problemOf (c.text).isNotEmpty(), c.refused) << c.name << ": " << problemOf (c.text);

    // The parser stops at a zero byte, and so does the check.
    const auto beyondZero = "<r>" + std::string (1, '\0') + repeated ("<a>", limit + 1);
    EXPECT_EQ (XmlTextCheck::problemWith (beyondZero.data(), beyondZero.size()), "");
    // An empty file's bytes have no address.
    EXPECT_TRUE (XmlTextCheck::problemWithBytes (juce::MemoryBlock().begin(), 0).isEmpty());
}

// Each refused text is read by JUCE's parser otherwise than its tags show:
// it nests where the tags close, expands a name into elements, swallows a
// quote or the start of a comment, reads past the end of the text, or loops
// for ever. Each accepted one the parser reads as the check does, and the
// check lets through only what does not nest past the limit.
TEST (XmlTextCheck, RefusesWhatTheParserReadsOtherwiseThanTheTagsShow)
{
    using namespace XmlTextCheckTestFile;
    const auto past = XmlTextCheck::maxNesting + 10;
    struct Case
    {
        const char* name;
        std::string text;
        const char* problem; // empty: accepted
    };
    const Case cases[] {
        { "the settings file of 100,000 elements nested through instructions in their tags",
          DamagedXmlTexts::settingsNestedThroughInstructionsInTags(), "markup inside a tag at byte 32" },
        { "a comment in a start tag", deep (past, "<a<!-- -->>", "</a>"), "markup inside a tag" },
        { "an instruction between attributes", deep (past, "<a b='1' <?x?> c='2'>", "</a>"), "markup inside a tag" },
        { "a comment before '='", "<a b<!---->='1'/>", "markup inside a tag" },
        { "a comment after '='", "<a b=<!---->'1'/>", "markup inside a tag" },
        { "a gap after '<'", deep (past, "< a>", "</a>"), "a '<' that starts no element" },
        { "a comment between '<' and the name", deep (past, "<<!---->a>", "</a>"), "a '<' that starts no element" },
        { "a name beyond ASCII", "<r><\xc3\xa9/></r>", "a '<' that starts no element at byte 3" },
        { "a name running on beyond ASCII", "<r\xc3\xa9/>", "a malformed tag at byte 2" },
        { "an unquoted value", deep (past, "<a b=c>", "</a>"), "a malformed tag" },
        { "an attribute without a value", "<a b/>", "a malformed tag" },
        { "'/' not ending the tag", "<a / >", "a malformed tag" },
        { "an entity named as markup", "<r>&" + repeated ("<a>", past) + ";</r>", "no character reference at byte 3" },
        { "an entity named up to the start of a comment", "<r>&x<!--;" + deep (past, "<a>", "</a>") + "--></r>",
          "no character reference" },
        { "a decimal reference swallowing the start of a comment", "<r>&#1<!--" + deep (past, "<a>", "</a>") + "--></r>",
          "no character reference" },
        { "a hexadecimal reference swallowing a '<'", "<r>&#x1<a>x</a></r>", "no character reference" },
        { "a reference swallowing a quote", "<r a=\"&#1\"" + deep (past, "<a>", "</a>") + "\"/>",
          "no character reference at byte 6" },
        { "a reference cut short at the end", "<r>&#x1", "no character reference" },
        { "a reference without digits", "<r>&#x;</r>", "no character reference" },
        { "13 decimal digits", "<r>&#1234567890123;</r>", "no character reference" },
        { "9 hexadecimal digits", "<r>&#x123456789;</r>", "no character reference" },
        { "a bare '&'", "<r>fish & chips</r>", "no character reference" },
        { "text after an instruction", DamagedXmlTexts::settingsWithTextAfterAnInstruction(),
          "text after a processing instruction" },
        { "a reference after an instruction, a comment between", "<a><?p?> <!-- c -->&amp;</a>",
          "text after a processing instruction" },
        { "a document type", "<!DOCTYPE a [<!ENTITY e \"<a>\">]><a>&e;</a>", "a document type declaration at byte 0" },
        { "a declaration inside the root", "<a><!ENTITY e \"x\"></a>", "a declaration at byte 3" },
        { "CDATA before the root", "<![CDATA[x]]><a/>", "a declaration" },
        { "text before the root", "x<a/>", "text before its root element at byte 0" },
        { "a '<' alone at the end", "<a>x<", "a '<' that starts no element" },

        { "an instruction followed by an element", "<a><?p?> <b/>x</a>", "" },
        { "every form of reference", "<a b=\"&amp;&LT;&gt;&quot;&apos;&#10;&#x1F600;\">&amp;&#233;&#xe9;&#000000001234;&#x0010FFFF;</a>", "" },
        { "whitespace, comments and instructions before the root", "\xef\xbb\xbf <?xml version='1.0'?>\n<!-- c --><a/>", "" },
        { "names of every character the parser takes", "<_a-1.b:c d.e-f_:9 = \"1\" g='2'/>", "" },
        { "a tag cut short", "<a b=\"x", "" },
        { "a comment cut short", "<a><!-- " + deep (past, "<a>", "</a>"), "" },
        { "elements left open", repeated ("<a>", 10), "" },
    };
    for (const auto& c : cases)
    {
        const auto problem = problemOf (c.text);
        EXPECT_EQ (problem.isEmpty(), juce::String (c.problem).isEmpty()) << c.name << ": " << problem;
        EXPECT_TRUE (problem.contains (c.problem)) << c.name << ": " << problem;
        if (problem.isEmpty() && juce::String (c.problem).isEmpty())
        {
            // What passes the parser reads, as shallow as the check counted.
            const auto xml = juce::parseXML (juce::String::fromUTF8 (c.text.data(), (int) c.text.size()));
            EXPECT_LE (xml != nullptr ? depthOf (*xml) : 0, XmlTextCheck::maxNesting) << c.name;
        }
    }

    // The plug-in state a host was handed, 300 KB, refused at once.
    const auto state = DamagedXmlTexts::nestedThroughInstructionsInTags ("OrvanePluginState", 30000);
    EXPECT_TRUE (problemOf (state).contains ("markup inside a tag at byte 18")) << problemOf (state);
}

// Whatever Orvane writes reads back: the settings file (values as text and
// as XML, as deep as the writer takes them), the window-state file, the
// plug-in state, and the states earlier builds wrote into users' projects.
TEST (XmlTextCheck, PassesEveryTextOrvaneWrites)
{
    using namespace XmlTextCheckTestFile;
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "3");
    properties.set ("libraryRootDirectory", juce::String::fromUTF8 ("/home/zo\xc3\xab/A6 & \"more\" <stuff>\t\x01"));
    properties.set ("notes", juce::String::fromUTF8 ("caf\xc3\xa9 \xf0\x9f\x98\x80\nline\r\n'quoted'"));
    properties.set ("midiControl.ccAssignments", "<ASSIGNMENTS><CC number=\"7\" target=\"a&amp;b\"/>text &lt;</ASSIGNMENTS>");
    // Inside PROPERTIES and VALUE.
    properties.set ("deepest XML written as XML", "<r>" + deep (XmlTextCheck::maxNesting - 3, "<a x='1'>", "</a>") + "</r>");
    properties.set ("XML too deep to be written as XML", juce::String (deep (XmlTextCheck::maxNesting, "<a>", "</a>")));
    const auto settings = SettingsFileText::createDocument (properties)->toString();
    EXPECT_EQ (XmlTextCheck::problemWithBytes (settings.toRawUTF8(), settings.getNumBytesAsUTF8()), "");
    EXPECT_NE (settings.indexOf ("<a x=\"1\">"), -1) << "the deepest value is written as XML";

    juce::XmlElement windowState ("OrvanePluginWindowState");
    windowState.setAttribute ("editorWidth", 1600);
    const auto window = windowState.toString();
    EXPECT_EQ (XmlTextCheck::problemWithBytes (window.toRawUTF8(), window.getNumBytesAsUTF8()), "");

    auto* document = new juce::DynamicObject();
    const juce::var documentVar (document);
    document->setProperty ("schema", "orvane.plugin-state.v1");
    document->setProperty ("notes", juce::String::fromUTF8 ("\"caf\xc3\xa9\" & <more>\n\x01"));
    const auto chunk = PluginStateChunk::encode ({ 1600, 1280 }, documentVar);
    const auto decoded = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
    EXPECT_EQ (decoded.problem, "");

    juce::Array<juce::File> states;
    juce::File (ORVANE_FIXTURES_DIR).getChildFile ("earlier-build-states").findChildFiles (states, juce::File::findFiles, false, "*.state");
    EXPECT_EQ (states.size(), 3);
    for (const auto& file : states)
    {
        // The host's text around the plug-in's chunk, which it keeps in base 64.
        juce::MemoryBlock hostState, earlier;
        ASSERT_TRUE (file.loadFileAsData (hostState));
        const std::string hostText (static_cast<const char*> (hostState.getData()), hostState.getSize());
        const auto start = hostText.find ("<IComponent>"), end = hostText.find ("</IComponent>");
        ASSERT_LT (start, end) << file.getFileName();
        ASSERT_TRUE (earlier.fromBase64Encoding (hostText.substr (start + 12, end - start - 12))) << file.getFileName();
        ASSERT_GT (earlier.getSize(), 8u) << file.getFileName();
        // Without the trailer JUCE's wrapper appends and takes off again.
        const auto chunkBytes = juce::jmin (earlier.getSize(), (size_t) juce::ByteOrder::littleEndianInt (earlier.begin() + 4) + 9);
        EXPECT_EQ (PluginStateChunk::decode (earlier.getData(), chunkBytes).problem, "") << file.getFileName();
    }
}
