#include "DamagedXmlTexts.h"
#include "FileSizeLimit.h"
#include "TemporaryFolder.h"
#include "Watchdog.h"
#include "data/util/A6Preferences.h"
#include "data/util/SettingsFileText.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace SettingsFileTextTestFile
{
// The file JUCE's properties file writes of the values (its saveAsXml): a
// value that parses as XML becomes an element, laid out over lines of its
// own; an earlier build of Orvane wrote the same.
std::string writtenByJuce (const juce::StringPairArray& properties)
{
    juce::XmlElement document ("PROPERTIES");
    for (int i = 0; i < properties.size(); ++i)
    {
        auto* element = document.createNewChildElement ("VALUE");
        element->setAttribute ("name", properties.getAllKeys()[i]);
        if (auto child = juce::parseXML (properties.getAllValues()[i]))
            element->addChildElement (child.release());
        else
            element->setAttribute ("val", properties.getAllValues()[i]);
    }
    return document.toString().toStdString();
}

SettingsFileText::Stored readText (const std::string& text)
{
    return SettingsFileText::parse (juce::MemoryBlock (text.data(), text.size()));
}

juce::String legacyFixture (const char* name)
{
    return juce::File (ORVANE_FIXTURES_DIR).getChildFile ("earlier-build-settings").getChildFile (name).loadFileAsString();
}
} // namespace SettingsFileTextTestFile

// The settings file as JUCE's properties file writes it (the window's tests
// compare the two writers byte for byte), every value as its "val"
// attribute: one that is XML too, which JUCE's writer would store as an
// element.
TEST (SettingsFileText, EveryValueIsWrittenAsTheTextItIs)
{
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "5");
    properties.set ("libraryRootDirectory", "/home/me/A6 & more <stuff>");
    properties.set ("midiControl.ccAssignments", "<ASSIGNMENTS><CC number=\"7\"/></ASSIGNMENTS>");
    properties.set ("empty", "");

    properties.set ("a name longer than sixty bytes, whose value JUCE's writer puts on a line of its own", "x");

    EXPECT_EQ (SettingsFileText::fileText (properties).toString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n"
               "  <VALUE name=\"defaultPage\" val=\"5\"/>\r\n"
               "  <VALUE name=\"libraryRootDirectory\" val=\"/home/me/A6 &amp; more &lt;stuff&gt;\"/>\r\n"
               "  <VALUE name=\"midiControl.ccAssignments\" val=\"&lt;ASSIGNMENTS&gt;&lt;CC number=&quot;7&quot;/&gt;&lt;/ASSIGNMENTS&gt;\"/>\r\n"
               "  <VALUE name=\"empty\" val=\"\"/>\r\n"
               "  <VALUE name=\"a name longer than sixty bytes, whose value JUCE's writer puts on a line of its own\"\r\n"
               "         val=\"x\"/>\r\n"
               "</PROPERTIES>\r\n");
    EXPECT_EQ (SettingsFileText::fileText (juce::StringPairArray (false)).toString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES/>\r\n");

    // Byte for byte what JUCE's writer writes of the same values, characters
    // of every kind included.
    juce::Random random (82);
    for (int round = 0; round < 50; ++round)
    {
        juce::StringPairArray more (false);
        juce::XmlElement juces ("PROPERTIES");
        for (int i = 0; i < 20; ++i)
        {
            juce::String key, value;
            for (int c = random.nextInt (90); --c >= 0;)
                key << (juce::juce_wchar) (random.nextBool() ? 32 + random.nextInt (95) : 1 + random.nextInt (0x2ffff));
            // Every character but the surrogates: a value that is not UTF-8
            // is written otherwise (AValueThatIsNotUtf8ReadsBackAsItsBytes).
            for (int c = random.nextInt (200); --c >= 0;)
                if (const auto character = random.nextBool() ? 1 + random.nextInt (127) : 0x80 + random.nextInt (0x10f000);
                    character < 0xd800 || character > 0xdfff)
                    value << (juce::juce_wchar) character;
            if (key.isEmpty() || more.containsKey (key))
                continue;
            more.set (key, value);
            auto* element = juces.createNewChildElement ("VALUE");
            element->setAttribute ("name", key);
            element->setAttribute ("val", value);
        }
        EXPECT_EQ (SettingsFileText::fileText (more).toString(), juces.toString()) << round;
    }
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

// A value that is XML (a MIDI port may be named so) reads back as the text
// it was: written by Orvane's writer, and from the file JUCE's properties
// file (or an earlier build) wrote, where it stands as an element that
// JUCE's own one-line reader of it crashed on (text before an element, a
// long attribute there), every start of the app and every new plug-in
// instance with it.
TEST (SettingsFileText, AValueThatIsXmlReadsBackAsTheTextItWas)
{
    using namespace SettingsFileTextTestFile;
    const char* values[] {
        "<a>t<b><c/></b></a>",
        "<a>t<b first=\"0123456789012345678901234567890123456789012345678901234567890123\" second=\"x\"/></a>",
        "<ASSIGNMENTS><CC number=\"7\" target=\"a&amp;b\"/>text &lt;</ASSIGNMENTS>",
        "<a x=\"&#233;&#128512;&#10;\">&#233; &#128512;</a>",
        "<port name=\"A6\"/>",
        "<a>" "<a>" "<a>" "<a>" "<a>" "<a>" "<a>" "<a>deep</a>" "</a>" "</a>" "</a>" "</a>" "</a>" "</a>" "</a>",
    };
    for (const char* utf8 : values)
    {
        const auto value = juce::String::fromUTF8 (utf8);
        juce::StringPairArray properties (false);
        properties.set (A6Preferences::Keys::a6InputName, value);
        properties.set ("defaultPage", "3");

        const auto fromJuce = readText (writtenByJuce (properties));
        EXPECT_TRUE (fromJuce.problem.isEmpty()) << fromJuce.problem;
        EXPECT_EQ (fromJuce.properties[A6Preferences::Keys::a6InputName], value);

        TemporaryFolder scratch ("orvane-settings-text");
        const auto file = scratch.root.getChildFile ("Orvane.settings");
        ASSERT_TRUE (SettingsFileText::write (file, properties));
        const auto fromOrvane = SettingsFileText::read (file);
        EXPECT_TRUE (fromOrvane.problem.isEmpty()) << fromOrvane.problem;
        EXPECT_EQ (fromOrvane.properties, properties);
        EXPECT_FALSE (file.loadFileAsString().contains (utf8)) << "stored as the attribute's text";
    }

    const auto asTheFileHeldIt = readText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n"
                                           "  <VALUE name=\"a6Midi.inputName\"><a>t<b><c/></b></a></VALUE>\n</PROPERTIES>\n");
    EXPECT_TRUE (asTheFileHeldIt.problem.isEmpty()) << asTheFileHeldIt.problem;
    EXPECT_EQ (asTheFileHeldIt.properties["a6Midi.inputName"], "<a>t<b><c/></b></a>");
}

// A value a juce::String holds that is not UTF-8: a folder named in an old
// encoding, whose bytes JUCE decodes to a lone surrogate (ED A0 80), past
// U+10FFFF (F5 80 80 80) or to another character than the bytes were (a
// Latin-1 letter before ASCII, a byte that starts nothing). It reads back as
// the same bytes (so the folder is still found), JUCE's reader and earlier
// builds read it with U+FFFD where a byte is not UTF-8, and a "val" changed
// by hand or bytes that are not the writer's own leave the value "val" says.
TEST (SettingsFileText, AValueThatIsNotUtf8ReadsBackAsItsBytes)
{
    using namespace SettingsFileTextTestFile;
    const auto bytesOf = [] (const juce::String& text) { return std::string (text.toRawUTF8()); };
    const auto replacements = [] (int count)
    {
        std::string text;
        while (--count >= 0)
            text += "\xef\xbf\xbd";
        return text;
    };
    const auto raw = [] (const std::string& bytes)
    { return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size())); };
    const std::pair<std::string, std::string> values[] {
        // bytes, as JUCE's reader and earlier builds read them
        { "/home/me/Library-\xed\xa0\x80", "/home/me/Library-" + replacements (3) },
        { "/media/A6 & <Sounds> \xf5\x80\x80\x80", "/media/A6 & <Sounds> " + replacements (4) },
        { "Caf\xe9 \"X\"/\xc3\xa9", "Caf\xef\xbf\xbd \"X\"/\xc3\xa9" },
        { "\x80\xbf\xc0\xaf\xfe\xff\xf8\x88\x80\x80", replacements (10) },
        { "\xc3", replacements (1) },
    };
    TemporaryFolder scratch ("orvane-settings-text");
    const auto file = scratch.root.getChildFile ("Orvane.settings");
    for (const auto& [bytes, shown] : values)
    {
        SCOPED_TRACE (juce::String::toHexString (bytes.data(), (int) bytes.size()));
        juce::StringPairArray properties (false);
        properties.set ("defaultPage", "3");
        properties.set (A6Preferences::Keys::libraryRootDirectory, raw (bytes));
        ASSERT_EQ (bytesOf (properties[A6Preferences::Keys::libraryRootDirectory]), bytes);
        ASSERT_TRUE (SettingsFileText::write (file, properties));
        const auto stored = SettingsFileText::read (file);
        EXPECT_TRUE (stored.problem.isEmpty()) << stored.problem;
        EXPECT_EQ (bytesOf (stored.properties[A6Preferences::Keys::libraryRootDirectory]), bytes);
        EXPECT_EQ (stored.properties["defaultPage"], "3");

        // As JUCE's properties file reads it.
        const auto juces = juce::parseXML (file);
        ASSERT_NE (juces, nullptr);
        const auto* element = juces->getChildByAttribute ("name", A6Preferences::Keys::libraryRootDirectory);
        ASSERT_NE (element, nullptr);
        EXPECT_EQ (bytesOf (element->getStringAttribute ("val")), shown);
        // A file cut short after the value still names the folder.
        juce::MemoryBlock text;
        ASSERT_TRUE (file.loadFileAsData (text));
        text.setSize (text.getSize() - 10);
        EXPECT_EQ (bytesOf (SettingsFileText::findValueInDamagedText (text, A6Preferences::Keys::libraryRootDirectory)),
                   bytes);
    }
    EXPECT_EQ (readText ("<PROPERTIES><VALUE name=\"a\" val=\"\xef\xbf\xbd\" bytes=\"ff\"/></PROPERTIES>")
                   .properties["a"]
                   .toRawUTF8(),
               std::string ("\xff"));
    // The value "val" gives, whatever "bytes" says: "val" changed by hand,
    // bytes that are UTF-8, hold a zero byte or are not the writer's digits.
    for (const char* element : { R"(<VALUE name="a" val="/home/me/Caf&#233;" bytes="ff"/>)",
                                 R"(<VALUE name="a" val="/home/me/Caf&#233;" bytes="c3a9"/>)",
                                 R"(<VALUE name="a" val="/home/me/Caf&#233;" bytes="00ff"/>)",
                                 R"(<VALUE name="a" val="/home/me/Caf&#233;" bytes="FF"/>)",
                                 R"(<VALUE name="a" val="/home/me/Caf&#233;" bytes="f"/>)" })
    {
        const auto stored = readText (std::string ("<PROPERTIES>") + element + "</PROPERTIES>");
        EXPECT_TRUE (stored.problem.isEmpty()) << element << ": " << stored.problem;
        EXPECT_EQ (stored.properties["a"], juce::String::fromUTF8 ("/home/me/Caf\xc3\xa9")) << element;
    }

    // A key that is not UTF-8 would cost the whole file at the next start:
    // the write fails and the file stays.
    juce::MemoryBlock before;
    ASSERT_TRUE (file.loadFileAsData (before));
    juce::StringPairArray badKey (false);
    badKey.set (raw ("key\xed\xa0\x80"), "1");
    EXPECT_FALSE (SettingsFileText::write (file, badKey));
    juce::MemoryBlock after;
    ASSERT_TRUE (file.loadFileAsData (after));
    EXPECT_EQ (after, before);
}

// The settings of a build that kept the effects presets inside them: up to
// 100 presets as one escaped value, refused whole by a bound on escaped
// characters in front of JUCE's parser (the SET STORAGE folder lost with
// the file). Each reads whole, its presets' JSON intact.
TEST (SettingsFileText, AnEarlierBuildsSettingsWithItsEffectsPresetsRead)
{
    using namespace SettingsFileTextTestFile;
    const std::pair<const char*, int> fixtures[] {
        { "legacy-presets-50x36-one-line.settings", 50 },
        { "legacy-presets-20x36-indented.settings", 20 },
        { "legacy-presets-100-factory-one-line.settings", 100 },
        { "legacy-presets-40-factory-indented.settings", 40 },
    };
    for (const auto& [name, presets] : fixtures)
    {
        const auto text = legacyFixture (name);
        ASSERT_TRUE (text.isNotEmpty()) << name;
        const auto stored = readText (text.toStdString());
        EXPECT_TRUE (stored.problem.isEmpty()) << name << ": " << stored.problem;
        EXPECT_EQ (stored.properties[A6Preferences::Keys::libraryRootDirectory], "/media/musician/A6 Library") << name;
        const auto legacy = juce::JSON::parse (stored.properties[A6Preferences::Keys::legacyEffectsUserPresets]);
        ASSERT_TRUE (legacy.isArray()) << name;
        EXPECT_EQ (legacy.size(), presets) << name;
        EXPECT_EQ (legacy[0]["parameters"].size(), juce::String (name).contains ("x36") ? 36 : 17) << name;
    }
}

// What the parser refuses, the read refuses, and a text of the binary form
// that is not UTF-8; a refused file gives no value at all. Texts the earlier
// check refused because JUCE's parser mishandled them read now: they are
// well-formed (a document type is passed over, its entities never applied).
TEST (SettingsFileText, ReadRefusesDamagedTextsAndReadsBackWhatWasWritten)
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
        const char* problem; // empty: read, with the square width fix on
    };
    const Case cases[] {
        { "nested 100,000 deep", DamagedXmlTexts::settingsNested100000Deep(), "nested more than 256 elements deep" },
        { "nested 100,000 deep through instructions in its tags",
          DamagedXmlTexts::settingsNestedThroughInstructionsInTags(), "its XML does not parse" },
        { "not UTF-8", DamagedXmlTexts::settingsWithInvalidUtf8(), "not valid UTF-8" },
        { "binary, a text not UTF-8", binary ("notes", "caf\xe9"), "a text in it is not valid UTF-8" },
        { "a byte order mark alone", "\xef\xbb\xbf", "its XML does not parse" },
        { "another root", "<SETTINGS><VALUE name=\"a6.oscSquareWidthCenter52\" val=\"1\"/></SETTINGS>",
          "root element is not PROPERTIES" },
        { "text after an instruction", DamagedXmlTexts::settingsWithTextAfterAnInstruction(), "" },
        { "a document type with an entity",
          R"(<!DOCTYPE PROPERTIES [<!ENTITY e "x">]><PROPERTIES><VALUE name="a6.oscSquareWidthCenter52" val="1"/>)"
          R"(<VALUE name="a" val="&e;"/></PROPERTIES>)",
          "" },
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size()));
        const auto stored = SettingsFileText::read (file);
        EXPECT_TRUE (stored.problem.contains (c.problem)) << c.name << ": " << stored.problem;
        if (*c.problem != 0)
            EXPECT_EQ (stored.properties.size(), 0) << c.name;
        else
            EXPECT_EQ (stored.properties["a6.oscSquareWidthCenter52"], "1") << c.name;
    }
    EXPECT_EQ (SettingsFileText::read (file).properties["a"], "&e;") << "the entity is not expanded";
    ASSERT_TRUE (file.replaceWithData (binary ("notes", "caf\xc3\xa9").data(), binary ("notes", "caf\xc3\xa9").size()));
    EXPECT_EQ (SettingsFileText::read (file).properties["notes"], juce::String::fromUTF8 ("caf\xc3\xa9"));

    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "3");
    properties.set ("XML 100,000 deep", juce::String (DamagedXmlTexts::nestedElements (100000)));
    properties.set ("notes", juce::String::fromUTF8 ("caf\xc3\xa9 & <more>\r\n\t\x01"));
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
    std::string references;
    for (int i = 0; i < 700000; ++i)
        references += "&amp;";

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
          "inflates to more than 4352 KB", 0 },
        { "compressed, a key inflating to 4 MB less 1,000 bytes",
          binaryWithValues ("CPRP", 1, std::string (SettingsFileText::maxStoredBytes - 1000 - 8, 'x')), "", 1 },
        { "compressed, a key inflating to the limit's edge, more than the file holds",
          binaryWithValues ("CPRP", 1, std::string (SettingsFileText::maxInflatedBytes - 16, 'x')),
          "take more than 4 MB as the settings file holds them", 0 },
        { "binary, 1 MB of quotes, 6 MB as the file holds them", binaryWithValues ("PROP", 1, std::string (1 << 20, '"')),
          "take more than 4 MB as the settings file holds them", 0 },
        { "larger than the limit", xmlWithValues (1, std::string (SettingsFileText::maxFileBytes, 'x')),
          "larger than 4352 KB", 0 },
        { "3.5 MB of references in one value", xmlWithValues (1, references), "", 1 },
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

// The reader and the writer hold one limit: whatever the reader takes, the
// window can write back with every value of its own at its largest, and
// whatever the writer writes reads again. A compressed file inflating to 4
// MB less 1,000 bytes read before and could never be saved again.
TEST (SettingsFileText, TheReaderAndTheWriterHoldOneLimit)
{
    TemporaryFolder scratch ("orvane-settings-limits");
    const auto file = scratch.root.getChildFile ("Orvane.settings");
    const auto compressed = DamagedXmlTexts::compressedSettingsOfOneNote (SettingsFileText::maxStoredBytes - 1000 - 11);
    const auto stored = SettingsFileText::parse (compressed);
    ASSERT_TRUE (stored.problem.isEmpty()) << stored.problem;

    // Every value the window writes, each at its largest: paths and port
    // names as long as the system gives them, of characters the file
    // escapes, a controller on every target.
    auto properties = stored.properties;
    for (const auto* key : A6Preferences::Keys::writtenByTheWindow)
        properties.set (key, "2");
    properties.set (A6Preferences::Keys::libraryRootDirectory, juce::String::repeatedString ("/A&B <\"C\">", 409));
    for (const auto* key : { A6Preferences::Keys::a6InputIdentifier, A6Preferences::Keys::a6InputName,
                             A6Preferences::Keys::a6OutputIdentifier, A6Preferences::Keys::a6OutputName,
                             A6Preferences::Keys::controllerInputIdentifier, A6Preferences::Keys::controllerInputName })
        properties.set (key, juce::String::repeatedString ("Port & \"Name\" ", 20));
    properties.set (A6Preferences::Keys::midiControlCcAssignments,
                    juce::String::repeatedString ("a6_filter_cutoff=cc7,1,7,32\n", 1300));
    ASSERT_TRUE (SettingsFileText::write (file, properties));
    const auto reread = SettingsFileText::read (file);
    EXPECT_TRUE (reread.problem.isEmpty()) << reread.problem;
    EXPECT_EQ (reread.properties, properties);

    // The writer's own edge: one byte more of another writer's value and the
    // values are neither written nor, from a file holding them, read.
    auto atTheEdge = properties;
    const auto room = (juce::int64) SettingsFileText::maxStoredBytes - SettingsFileText::storedBytes (properties);
    ASSERT_GT (room, 0);
    atTheEdge.set ("notes", atTheEdge["notes"] + juce::String::repeatedString ("y", (int) room));
    EXPECT_EQ (SettingsFileText::storedBytes (atTheEdge), (juce::int64) SettingsFileText::maxStoredBytes);
    ASSERT_TRUE (SettingsFileText::write (file, atTheEdge));
    EXPECT_TRUE (SettingsFileText::read (file).problem.isEmpty());
    auto pastTheEdge = atTheEdge;
    pastTheEdge.set ("notes", atTheEdge["notes"] + "y");
    EXPECT_TRUE (SettingsFileText::sizeProblem (pastTheEdge).contains ("take more than 4 MB"));
    EXPECT_FALSE (SettingsFileText::write (file, pastTheEdge));
    EXPECT_TRUE (SettingsFileText::parse (SettingsFileText::fileText (pastTheEdge)).problem.contains ("take more than 4 MB"));
}
