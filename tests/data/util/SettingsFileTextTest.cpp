#include "DamagedXmlTexts.h"
#include "FileSizeLimit.h"
#include "TemporaryFolder.h"
#include "Watchdog.h"
#include "data/util/SettingsFileText.h"
#include "data/util/XmlTextCheck.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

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
    // Just too deep to be written as XML: written as text, all entities.
    properties.set ("XML too deep to write as XML", nested (XmlTextCheck::maxNesting - 1));
    properties.set ("notes", juce::String::fromUTF8 ("caf\xc3\xa9 & <more>"));
    ASSERT_TRUE (SettingsFileText::write (file, properties));
    const auto stored = SettingsFileText::read (file);
    EXPECT_TRUE (stored.problem.isEmpty()) << stored.problem;
    EXPECT_EQ (stored.properties, properties);

    ASSERT_TRUE (file.deleteFile());
    EXPECT_EQ (SettingsFileText::read (file).properties.size(), 0);
    EXPECT_TRUE (SettingsFileText::read (file).problem.isEmpty()) << "no file is a first start";
}

// Every limit the read keeps, each just past and at it: the read answers at
// once, a refused file gives no value and says why, and a file within the
// limits reads whole (a repeated key taking its later value, as JUCE's reader
// gives it). A FIFO is never opened (a hang fails the whole binary).
TEST (SettingsFileText, ReadStaysWithinItsLimits)
{
    TemporaryFolder scratch ("orvane-settings-limits");
    const auto file = scratch.root.getChildFile ("Orvane.settings");
    const auto xmlWithValues = [] (int count, const std::string& value)
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>";
        for (int i = 0; i < count; ++i)
            text += "<VALUE name=\"k" + std::to_string (i) + "\" val=\"" + value + "\"/>";
        return text + "</PROPERTIES>";
    };
    const auto binaryWithValues = [] (const char* magic, int count, const std::string& value)
    {
        std::string body (4, '\0');
        body[0] = (char) (count & 0xff);
        body[1] = (char) ((count >> 8) & 0xff);
        for (int i = 0; i < count; ++i)
            body += "k" + std::to_string (i) + '\0' + value + '\0';
        if (std::string (magic) == "PROP")
            return std::string (magic) + body;
        juce::MemoryOutputStream out;
        {
            juce::GZIPCompressorOutputStream zipped (out);
            zipped.write (body.data(), body.size());
        }
        return std::string (magic) + std::string (static_cast<const char*> (out.getData()), out.getDataSize());
    };
    // Plain text, then entity references: each costs the parser a walk of
    // the value so far.
    const auto entityHeavy = [] (size_t plain, int entities)
    {
        std::string value (plain, 'x');
        for (int i = 0; i < entities; ++i)
            value += "&amp;";
        return value;
    };
    const auto entitiesPastTheBound = (int) (SettingsFileText::maxAttributeEntityWork / (1024 * 1024)) + 1;

    struct Case
    {
        const char* name;
        std::string bytes;
        const char* problem; // empty: read whole
        int values;
    };
    const Case cases[] {
        { "as many values as the limit", xmlWithValues (SettingsFileText::maxValues, "v"), "",
          SettingsFileText::maxValues },
        { "one value more", xmlWithValues (SettingsFileText::maxValues + 1, "v"), "more than 4096 values", 0 },
        { "binary, one value more", binaryWithValues ("PROP", SettingsFileText::maxValues + 1, "v"),
          "more than 4096 values", 0 },
        { "compressed, one value more", binaryWithValues ("CPRP", SettingsFileText::maxValues + 1, "v"),
          "more than 4096 values", 0 },
        { "compressed, a key inflating past the limit",
          binaryWithValues ("CPRP", 1, std::string (SettingsFileText::maxInflatedBytes, 'x')),
          "inflates to more than 4 MB", 0 },
        { "compressed, a key inflating to the limit's edge",
          binaryWithValues ("CPRP", 1, std::string (SettingsFileText::maxInflatedBytes - 16, 'x')), "", 1 },
        { "larger than the limit", xmlWithValues (1, std::string (SettingsFileText::maxFileBytes, 'x')),
          "larger than 4 MB", 0 },
        { "entity references past the bound", xmlWithValues (1, entityHeavy (1024 * 1024, entitiesPastTheBound)),
          "escaped characters", 0 },
        { "entity references within it", xmlWithValues (1, entityHeavy (1024 * 1024, entitiesPastTheBound - 20)), "",
          1 },
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size())) << c.name;
        const auto stored = finishesWithin (std::chrono::seconds (60), c.name, [&] { return SettingsFileText::read (file); });
        if (*c.problem != 0)
            EXPECT_TRUE (stored.problem.contains (c.problem)) << c.name << ": " << stored.problem;
        else
            EXPECT_TRUE (stored.problem.isEmpty()) << c.name << ": " << stored.problem;
        EXPECT_EQ (stored.properties.size(), c.values) << c.name;
    }

    const std::string repeated = "<PROPERTIES><VALUE name=\"a\" val=\"1\"/><VALUE name=\"b\" val=\"2\"/>"
                                 "<VALUE name=\"a\" val=\"3\"/></PROPERTIES>";
    ASSERT_TRUE (file.replaceWithData (repeated.data(), repeated.size()));
    const auto stored = SettingsFileText::read (file);
    EXPECT_EQ (stored.properties.size(), 2);
    EXPECT_EQ (stored.properties["a"], "3");

    ASSERT_TRUE (file.deleteFile());
    ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
    const auto fifo = finishesWithin (std::chrono::seconds (10), "reading a FIFO named Orvane.settings",
                                      [&] { return SettingsFileText::read (file); });
    EXPECT_TRUE (fifo.problem.contains ("FIFO")) << fifo.problem;
    // Nothing is written over it.
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "3");
    EXPECT_FALSE (SettingsFileText::write (file, properties));
    struct stat status {};
    ASSERT_EQ (::lstat (file.getFullPathName().toRawUTF8(), &status), 0);
    EXPECT_TRUE (S_ISFIFO (status.st_mode));
}
