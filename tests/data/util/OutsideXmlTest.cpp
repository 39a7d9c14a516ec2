#include "DamagedXmlTexts.h"
#include "Watchdog.h"
#include "data/util/OutsideXml.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>

namespace OutsideXmlTestFile
{
std::unique_ptr<OutsideXml::Document> parseText (const std::string& text, int nestingLimit = 64)
{
    return OutsideXml::parse (text.data(), text.size(), nestingLimit);
}

std::string repeated (const char* piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Runs `step` on a thread whose stack is 256 KB: a reader that recursed once
// per level of the text would run off it long before a million levels.
void onASmallStack (const std::function<void()>& step)
{
    pthread_attr_t attributes;
    ASSERT_EQ (pthread_attr_init (&attributes), 0);
    ASSERT_EQ (pthread_attr_setstacksize (&attributes, 256 * 1024), 0);
    pthread_t thread;
    auto* job = const_cast<std::function<void()>*> (&step);
    ASSERT_EQ (pthread_create (
                   &thread, &attributes,
                   [] (void* s) -> void*
                   {
                       (*static_cast<std::function<void()>*> (s))();
                       return nullptr;
                   },
                   job),
               0);
    pthread_attr_destroy (&attributes);
    pthread_join (thread, nullptr);
}
} // namespace OutsideXmlTestFile

// Nothing of the reading recurses on the text: the parse, the nesting count,
// the one-line text, every text of the tree and the tree's end each walk a
// million levels on a small stack. Past a reader's nesting limit the text is
// refused, however deep.
TEST (OutsideXml, NothingOfTheReadingRecursesOnTheText)
{
    using namespace OutsideXmlTestFile;
    const auto deep = repeated ("<a>", 1000000) + "text" + repeated ("</a>", 1000000);
    const auto deepDoctype = "<!DOCTYPE r [" + repeated ("<!x ", 300000) + repeated (">", 300000) + "]><r/>";
    const auto deepIgnored = "<!DOCTYPE r [" + repeated ("<![ IGNORE [", 300000) + repeated ("]]>", 300000) + "]><r/>";
    onASmallStack (
        [&]
        {
            auto document = parseText (deep, 2000000);
            EXPECT_TRUE (document->problem.isEmpty()) << document->problem;
            EXPECT_EQ (OutsideXml::allText (document->root), "text");
            EXPECT_EQ (OutsideXml::oneLineText (document->root).length(), 7000004);
            document.reset();
            EXPECT_TRUE (parseText (deep, 64)->problem.contains ("nested more than 64 elements deep"));
            EXPECT_TRUE (parseText (deepDoctype)->problem.isEmpty());
            EXPECT_TRUE (parseText (deepIgnored)->problem.isEmpty());
            EXPECT_TRUE (parseText (repeated ("<a>", 1000000))->problem.contains ("does not parse"));
        });
    // A text as deep as the limit reads.
    EXPECT_TRUE (parseText (repeated ("<a>", 64) + repeated ("</a>", 64))->problem.isEmpty());
    EXPECT_FALSE (parseText (repeated ("<a>", 65) + repeated ("</a>", 65))->problem.isEmpty());
}

// Escapes are read in one pass: megabytes of them in one attribute value, or
// in one text, read at once. No entity is ever expanded: a document type's
// entities, internal or external, are not applied, and a reference to one
// stays as it stands.
TEST (OutsideXml, ReadsEscapesInOnePassAndExpandsNoEntity)
{
    using namespace OutsideXmlTestFile;
    const auto references = repeated ("&amp;&quot;&#233;&#x1F600;", 200000);
    const auto inAttribute = finishesWithin (std::chrono::seconds (30), "4 MB of references in an attribute",
                                             [&] { return parseText ("<r a=\"" + references + "\"/>"); });
    ASSERT_TRUE (inAttribute->problem.isEmpty()) << inAttribute->problem;
    EXPECT_EQ (OutsideXml::attribute (inAttribute->root, "a"),
               juce::String::repeatedString (juce::String::fromUTF8 ("&\"\xc3\xa9\xf0\x9f\x98\x80"), 200000));
    const auto inText = finishesWithin (std::chrono::seconds (30), "4 MB of references in a text",
                                        [&] { return parseText ("<r>" + references + "</r>"); });
    EXPECT_EQ (OutsideXml::allText (inText->root).length(), 800000);

    const auto withEntities = parseText (R"(<!DOCTYPE r [<!ENTITY e "<a>expanded</a>"><!ENTITY x SYSTEM "file:///etc/hostname">]>)"
                                         R"(<r a="&e;&x;">&e;&x;&lt;</r>)");
    ASSERT_TRUE (withEntities->problem.isEmpty()) << withEntities->problem;
    EXPECT_EQ (OutsideXml::attribute (withEntities->root, "a"), "&e;&x;");
    EXPECT_EQ (OutsideXml::allText (withEntities->root), "&e;&x;<");
    EXPECT_FALSE (withEntities->root.first_child().first_child()) << "no element came of an entity";
}

// What is refused, each with a sentence for the log; a refused text gives no
// root element.
TEST (OutsideXml, RefusesWhatIsNotOneWellFormedDocumentOfUnicode)
{
    using namespace OutsideXmlTestFile;
    struct Case
    {
        const char* name;
        std::string text;
        const char* problem; // empty: read
    };
    const Case cases[] {
        { "a root alone", "<r/>", "" },
        { "a byte order mark, a declaration, comments and instructions around it",
          "\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- c --><?p x?><r/><!-- after --><?q?>\n", "" },
        { "markup and text around elements", "<r>t<!--c--><?p?><a/><![CDATA[<b>]]>u</r>", "" },
        { "text after an instruction", "<r><?orvane?>text</r>", "" },
        { "not UTF-8", DamagedXmlTexts::settingsWithInvalidUtf8(), "not valid UTF-8 (a sequence cut short" },
        { "an overlong '<'", "<r>\xc0\xbc" "a></r>", "an overlong form" },
        { "a zero byte", std::string ("<r/>\0<s/>", 9), "a zero byte at byte 4" },
        { "a reference to a surrogate", "<r a=\"&#xD800;\"/>", "names no Unicode character" },
        { "a reference past U+10FFFF", "<r>&#x110000;</r>", "names no Unicode character" },
        { "two roots", "<r/><s/>", "more than one root element" },
        { "no root", "<?xml version=\"1.0\"?><!-- c -->", "does not parse" },
        { "a byte order mark alone", "\xef\xbb\xbf", "does not parse" },
        { "empty", "", "it is empty" },
        { "cut short", "<r><a b=\"1\">", "does not parse" },
        { "closing another element", "<r><a></b></r>", "does not parse" },
        { "an instruction inside a start tag", DamagedXmlTexts::nestedThroughInstructionsInTags ("r", 10),
          "does not parse (error parsing start element tag at byte 3)" },
    };
    for (const auto& c : cases)
    {
        const auto document = parseText (c.text);
        if (*c.problem == 0)
        {
            EXPECT_TRUE (document->problem.isEmpty()) << c.name << ": " << document->problem;
            EXPECT_TRUE (OutsideXml::hasTag (document->root, "R")) << c.name;
        }
        else
        {
            EXPECT_TRUE (document->problem.contains (c.problem)) << c.name << ": " << document->problem;
            EXPECT_FALSE (document->root) << c.name;
        }
    }
}

// A value JUCE's properties file stored as an element reads as the line
// JUCE's own reader gives it: wherever JUCE's one-line writer does not crash
// the two agree, whatever JUCE's file writer made of the element's layout;
// where it crashes (an element after text, a long attribute there), the
// line is the value as it was given.
TEST (OutsideXml, AnElementReadsAsTheLineJucesReaderMakesOfIt)
{
    const char* values[] {
        "<a/>",
        "<ASSIGNMENTS><CC number=\"7\" target=\"a&amp;b\"/><CC number=\"8\"/></ASSIGNMENTS>",
        "<a x=\"&lt;&gt;&quot;&amp;'&#9;&#10;&#13;&#233;&#128512;\">t &amp; &lt;u&gt;\nv&#9;</a>",
        "<a><b><c>deep</c></b><d/>tail</a>",
        "<a>   spaced text   </a>",
        "<a><![CDATA[<raw> & ]]></a>",
        // JUCE's one-line writer crashes on these: text before an element,
        // and a long attribute after text.
        "<a>t<b><c/></b></a>",
        "<a>t<b first=\"0123456789012345678901234567890123456789012345678901234567890123\" second=\"x\"/></a>",
        "<a>x<b>y<c/>z</b>w</a>",
    };
    for (const juce::String value : values)
    {
        const auto juces = juce::parseXML (value);
        ASSERT_NE (juces, nullptr) << value;
        // As JUCE's file writer lays it out: indented, on lines of its own.
        const auto laidOut = juces->toString (juce::XmlElement::TextFormat().withoutHeader());
        const auto bytes = laidOut.toStdString();
        const auto document = OutsideXml::parse (bytes.data(), bytes.size(), 64);
        ASSERT_TRUE (document->problem.isEmpty()) << document->problem;
        const auto line = OutsideXml::oneLineText (document->root);

        const auto cdata = value.contains ("CDATA");
        const auto crashesJuce = value.startsWith ("<a>t<b") || value.startsWith ("<a>x<b");
        if (! crashesJuce)
        {
            EXPECT_EQ (line, juces->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())) << value;
        }
        if (! cdata)
        {
            EXPECT_EQ (line, value) << laidOut;
        }
    }
    const auto cdata = OutsideXmlTestFile::parseText ("<a><![CDATA[<raw> & ]]></a>");
    EXPECT_EQ (OutsideXml::oneLineText (cdata->root), "<a>&lt;raw&gt; &amp; </a>");
    const auto text = OutsideXmlTestFile::parseText ("<a>only &amp; text</a>");
    EXPECT_EQ (OutsideXml::oneLineText (OutsideXml::firstContent (text->root)), "only &amp; text");
}
