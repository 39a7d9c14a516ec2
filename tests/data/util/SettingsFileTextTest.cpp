#include "DamagedXmlTexts.h"
#include "FileSizeLimit.h"
#include "TemporaryFolder.h"
#include "data/util/SettingsFileText.h"
#include "data/util/XmlTextCheck.h"

#include <gtest/gtest.h>

#include <string>

// The settings file as JUCE's properties file writes it (the window's tests
// compare the two writers byte for byte), now through the checked writer.

TEST (SettingsFileText, ValuesAsAttributesAndXmlValuesAsElements)
{
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "5");
    properties.set ("libraryRootDirectory", "/home/me/A6 & more <stuff>");
    properties.set ("midiControl.ccAssignments", "<ASSIGNMENTS><CC number=\"7\"/></ASSIGNMENTS>");
    properties.set ("empty", "");

    const auto document = SettingsFileText::createDocument (properties);
    EXPECT_EQ (document->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<PROPERTIES><VALUE name=\"defaultPage\" val=\"5\"/>"
               "<VALUE name=\"libraryRootDirectory\" val=\"/home/me/A6 &amp; more &lt;stuff&gt;\"/>"
               "<VALUE name=\"midiControl.ccAssignments\"><ASSIGNMENTS><CC number=\"7\"/></ASSIGNMENTS></VALUE>"
               "<VALUE name=\"empty\" val=\"\"/></PROPERTIES>");
}

TEST (SettingsFileText, AFullDiskKeepsTheStoredFile)
{
    TemporaryFolder scratch ("orvane-settings-text");
    const auto file = scratch.root.getChildFile ("Orvane.settings");
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "3");
    ASSERT_TRUE (SettingsFileText::write (file, properties));
    const auto stored = file.loadFileAsString();
    EXPECT_TRUE (stored.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    properties.set ("libraryRootDirectory", juce::String::repeatedString ("/long", 2000));
    EXPECT_EQ (runWithFileSizeLimit (4096,
                                     [&]
                                     {
                                         const auto written = SettingsFileText::write (file, properties);
                                         return written ? std::string ("ok")
                                                        : written.getErrorMessage().toStdString();
                                     }),
               "file too large");
    EXPECT_EQ (file.loadFileAsString(), stored);
    EXPECT_EQ (scratch.root.getNumberOfChildFiles (juce::File::findFiles), 1);
}

// JUCE's parser recurses once per nested element: a value is written as XML
// only when the whole file it lands in (two elements deeper) still passes
// the XML check on its next read. Any other value is written as text, which
// reads back as the same value.
TEST (SettingsFileText, AValueIsWrittenAsXmlOnlyWhenItsFileWouldReadBack)
{
    const auto nested = [] (int depth) { return juce::String (DamagedXmlTexts::nestedElements (depth)); };
    const auto notUtf8Bytes = "<a></\x80" + std::string (32, '\xff') + ">";
    const auto notUtf8 = juce::String::fromUTF8 (notUtf8Bytes.data(), (int) notUtf8Bytes.size());
    struct Case
    {
        const char* name;
        juce::String value;
        bool asXml;
    };
    const Case cases[] {
        { "nested 100,000 deep", nested (100000), false },
        { "as deep as the file leaves room for", nested (XmlTextCheck::maxNesting - 2), true },
        { "one deeper", nested (XmlTextCheck::maxNesting - 1), false },
        // Not UTF-8 (a device's name may hold any bytes): JUCE counts the
        // bytes of "<a></" only, and its parser, stepping over four bytes
        // for each 0xff where it counted one, reads far past the text's end.
        { "a closing tag of bytes that are not UTF-8", notUtf8, false },
    };
    for (const auto& c : cases)
    {
        juce::StringPairArray properties (false);
        properties.set ("value", c.value);
        const auto document = SettingsFileText::createDocument (properties);
        const auto* element = document->getChildByName ("VALUE");
        ASSERT_NE (element, nullptr) << c.name;
        EXPECT_EQ (element->getFirstChildElement() != nullptr, c.asXml) << c.name;
        if (! c.asXml)
        {
            EXPECT_EQ (element->getStringAttribute ("val"), c.value) << c.name;
        }
    }
}

// The read refuses, before any parser sees it, what the XML check refuses,
// and a text of the binary form that is not UTF-8; a refused file gives no
// value at all. What the writer writes reads back whole, an XML value as
// deep as the writer takes included.
TEST (SettingsFileText, ReadRefusesUncheckedTextsAndReadsBackWhatWasWritten)
{
    TemporaryFolder scratch ("orvane-settings-text");
    const auto file = scratch.root.getChildFile ("Orvane.settings");
    const auto binary = [] (const std::string& key, const std::string& value)
    {
        std::string bytes ("PROP\x01\x00\x00\x00", 8);
        return bytes + key + '\0' + value + '\0';
    };
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    const Case cases[] {
        { "nested 100,000 deep", DamagedXmlTexts::settingsNested100000Deep(), "nested more than 64 elements deep" },
        { "nested 100,000 deep through instructions in its tags",
          DamagedXmlTexts::settingsNestedThroughInstructionsInTags(), "markup inside a tag" },
        { "text after an instruction", DamagedXmlTexts::settingsWithTextAfterAnInstruction(),
          "text after a processing instruction" },
        { "not UTF-8", DamagedXmlTexts::settingsWithInvalidUtf8(), "not valid UTF-8" },
        { "a document type",
          R"(<!DOCTYPE PROPERTIES [<!ENTITY e "x">]><PROPERTIES><VALUE name="a" val="&e;"/></PROPERTIES>)",
          "document type declaration" },
        { "binary, a text not UTF-8", binary ("notes", "caf\xe9"), "a text in it is not valid UTF-8" },
        // JUCE's decoder of a file's bytes reads one past a lone mark.
        { "a byte order mark alone", "\xef\xbb\xbf", "its XML does not parse" },
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size()));
        const auto stored = SettingsFileText::read (file);
        EXPECT_TRUE (stored.problem.contains (c.problem)) << c.name << ": " << stored.problem;
        EXPECT_EQ (stored.properties.size(), 0) << c.name;
    }
    ASSERT_TRUE (file.replaceWithData (binary ("notes", "caf\xc3\xa9").data(), binary ("notes", "caf\xc3\xa9").size()));
    EXPECT_EQ (SettingsFileText::read (file).properties["notes"], juce::String::fromUTF8 ("caf\xc3\xa9"));

    // JUCE writes an empty element as "<a/>": these values are written as it reads them back.
    const auto nested = [] (int depth)
    {
        return juce::String::repeatedString ("<a>", depth - 1) + "<a/>"
               + juce::String::repeatedString ("</a>", depth - 1);
    };
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "3");
    properties.set ("deepest XML the writer writes as XML", nested (XmlTextCheck::maxNesting - 2));
    properties.set ("XML too deep to write as XML", nested (100000));
    properties.set ("notes", juce::String::fromUTF8 ("caf\xc3\xa9 & <more>"));
    ASSERT_TRUE (SettingsFileText::write (file, properties));
    const auto stored = SettingsFileText::read (file);
    EXPECT_TRUE (stored.problem.isEmpty()) << stored.problem;
    EXPECT_EQ (stored.properties, properties);

    ASSERT_TRUE (file.deleteFile());
    EXPECT_EQ (SettingsFileText::read (file).properties.size(), 0);
    EXPECT_TRUE (SettingsFileText::read (file).problem.isEmpty()) << "no file is a first start";
}
