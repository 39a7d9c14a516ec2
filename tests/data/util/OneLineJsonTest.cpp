#include "data/util/OneLineJson.h"
#include "AssertionWatch.h"
#include "FullLibrary.h"
#include "LibraryTestSupport.h"
#include "data/library/A6BankDocument.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/util/A6Preferences.h"
#include "data/util/PluginStateChunk.h"
#include "data/util/SettingsFileText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace OneLineJsonTestFile
{
std::string juceWriterText (const juce::var& value)
{
    juce::MemoryOutputStream out;
    juce::JSON::writeToStream (out, value, true, 15);
    return { static_cast<const char*> (out.getData()), out.getDataSize() };
}

std::string oneLineText (const juce::var& value)
{
    const auto bytes = OneLineJson::write (value);
    return { static_cast<const char*> (bytes.getData()), bytes.getSize() };
}

// Byte for byte, told by where the texts part (a whole library's text is too
// long to print).
testing::AssertionResult writesAsJuceDoes (const juce::var& value)
{
    const auto expected = juceWriterText (value);
    const auto written = oneLineText (value);
    if (written == expected)
        return testing::AssertionSuccess();
    size_t at = 0;
    while (at < written.size() && at < expected.size() && written[at] == expected[at])
        ++at;
    const auto from = at < 40 ? 0 : at - 40;
    return testing::AssertionFailure() << "the texts part at byte " << at << " of " << expected.size() << " ("
                                       << written.size() << " written): JUCE's \"" << expected.substr (from, 80)
                                       << "\", this writer's \"" << written.substr (from, 80) << "\"";
}

// A text of exactly these bytes, malformed UTF-8 included: JUCE copies them
// as they are.
juce::var rawText (const std::string& bytes)
{
    return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()));
}

juce::var objectOf (std::initializer_list<std::pair<const char*, juce::var>> members)
{
    auto* object = new juce::DynamicObject();
    for (const auto& [key, value] : members)
        object->setProperty (key, value);
    return juce::var (object);
}

// A subclass that writes itself its own way, and one that does not.
struct SelfWritingObject : juce::DynamicObject
{
    void writeAsJSON (juce::OutputStream& out, int indentLevel, bool allOnOneLine, int decimals) override
    {
        out << "<own " << indentLevel << " " << (allOnOneLine ? "line" : "lines") << " " << decimals << " \xc3\xa9>";
    }
};

struct PlainSubclassObject : juce::DynamicObject
{
};

struct NotADynamicObject : juce::ReferenceCountedObject
{
};
} // namespace OneLineJsonTestFile

using namespace OneLineJsonTestFile;

// Every kind of value a var holds, and the texts JUCE's writer treats
// character by character: what this writer writes is what JUCE's writes.
TEST (OneLineJson, EveryKindOfValueWritesAsJucesWriterWritesIt)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<const char*, juce::var>> cases {
        { "void", juce::var() },
        { "undefined", juce::var::undefined() },
        { "true", true },
        { "false", false },
        { "int 0", 0 },
        { "int -1", -1 },
        { "int min", std::numeric_limits<int>::min() },
        { "int max", std::numeric_limits<int>::max() },
        { "int64 0", (juce::int64) 0 },
        { "int64 min", std::numeric_limits<juce::int64>::min() },
        { "int64 max", std::numeric_limits<juce::int64>::max() },
        { "int64 -1234567890123", (juce::int64) -1234567890123 },
        { "double 0", 0.0 },
        { "double -0", -0.0 },
        { "double 1", 1.0 },
        { "double -3", -3.0 },
        { "double 0.1", 0.1 },
        { "double 1/3", 1.0 / 3.0 },
        { "double -2/3", -2.0 / 3.0 },
        { "double 1e-5", 1.0e-5 },
        { "double just over 1e-5", 1.0000001e-5 },
        { "double 0.00012345", 0.00012345 },
        { "double 999999.5", 999999.5 },
        { "double 999999", 999999.0 },
        { "double 1e6", 1.0e6 },
        { "double 2^31", 2147483648.0 },
        { "double 123456.789", 123456.789 },
        { "double 4095.0001", 4095.0001 },
        { "double 1e300", 1.0e300 },
        { "double -1e-300", -1.0e-300 },
        { "double smallest subnormal", std::numeric_limits<double>::denorm_min() },
        { "double max", std::numeric_limits<double>::max() },
        { "double lowest", std::numeric_limits<double>::lowest() },
        { "double 1.5e-7", 1.5e-7 },
        { "double 3.14159265358979", 3.14159265358979 },
        { "NaN", nan },
        { "inf", inf },
        { "-inf", -inf },
        { "empty text", "" },
        { "plain text", "Brain Activity  " },
        { "quote and backslash", "say \"hi\" \\ there\\" },
        { "named escapes", "\a\b\f\t\r\n" },
        { "vertical tab, escape, delete", rawText ("\x0b\x1b\x7f") },
        { "two-byte", juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9")) },
        { "three-byte", juce::String (juce::CharPointer_UTF8 ("\xe2\x82\xac 5 \xe9\x9f\xb3")) },
        { "four-byte", juce::String (juce::CharPointer_UTF8 ("\xf0\x9f\x98\x80!")) },
        { "last of the first plane", rawText ("\xef\xbf\xbf") },
        { "last code point", rawText ("\xf4\x8f\xbf\xbf") },
        { "surrogate encoded alone", rawText ("a\xed\xa0\x80z") },
        { "stray continuation byte ends the text", rawText ("ab\x80zz") },
        { "cut sequence", rawText ("\xe2\x82z") },
        { "lead byte at the end", rawText ("z\xe2") },
        { "overlong A", rawText ("\xc1\x81") },
        { "overlong quote", rawText ("\xc0\xa2") },
        { "overlong NUL ends the text", rawText ("ab\xc0\x80zz") },
        { "five-byte lead", rawText ("\xf8\x88\x80\x80\x80") },
        { "past the last plane", rawText ("\xf7\xbf\xbf\xbf") },
        { "0xff", rawText ("\xff\xbf\xbf\xbfq") },
    };

    for (const auto& [name, value] : cases)
    {
        EXPECT_TRUE (writesAsJuceDoes (value)) << name;
        EXPECT_TRUE (writesAsJuceDoes (juce::Array<juce::var> { value, value })) << name << " in an array";
        auto* object = new juce::DynamicObject();
        object->setProperty (juce::Identifier (rawText (std::string ("k\"") + name + "\xc3\xa9").toString()), value);
        EXPECT_TRUE (writesAsJuceDoes (juce::var (object))) << name << " as a member, under a key to escape";
    }
}

// Whole documents of every shape, nested, and the values JSON has no form
// for, which JUCE writes as it can and asserts about (in a debug build).
TEST (OneLineJson, NestedDocumentsAndValuesWithoutAJsonFormWriteAsJucesWriterWritesThem)
{
    juce::var deep = juce::Array<juce::var> {};
    for (int level = 0; level < 300; ++level)
        deep = level % 2 == 0 ? juce::var (juce::Array<juce::var> { deep, level }) : objectOf ({ { "in", deep } });

    const auto document = objectOf ({ { "a", juce::Array<juce::var> { 1, 2.5, juce::var(), true } },
                                      { "b\xc3\xa9", juce::String (juce::CharPointer_UTF8 ("\xf0\x9f\x98\x80")) },
                                      { "empty", objectOf ({}) },
                                      { "none", juce::Array<juce::var> {} } });
    // The literal text, so that the comparison is known to compare texts.
    EXPECT_EQ (oneLineText (document),
               "{\"a\": [1, 2.5, null, true], \"b\\u00e9\": \"\\ud83d\\ude00\", \"empty\": {}, \"none\": []}");
    EXPECT_EQ (OneLineJson::toString (document), juce::JSON::toString (document, true));

    juce::MemoryBlock binary;
    binary.append ("\x00\x01\xfe\xff", 4);
    auto* selfWriting = new SelfWritingObject();
    selfWriting->setProperty ("x", 1);
    auto* plainSubclass = new PlainSubclassObject();
    plainSubclass->setProperty ("y", juce::Array<juce::var> { "z" });
    const std::vector<std::pair<const char*, juce::var>> cases {
        { "deep nesting", deep },
        { "a document", document },
        { "an object that writes itself",
          juce::Array<juce::var> { 1, objectOf ({ { "o", juce::var (selfWriting) } }) } },
        { "a subclass that does not", juce::var (plainSubclass) },
        { "binary data", juce::Array<juce::var> { juce::var (binary), juce::var (juce::MemoryBlock()) } },
        { "a method", objectOf ({ { "m", juce::var (juce::var::NativeFunction ([] (const juce::var::NativeFunctionArgs&)
                                                                               { return juce::var(); })) } }) },
        { "an object that is no DynamicObject", juce::Array<juce::var> { juce::var (new NotADynamicObject()), 2 } },
        { "that object alone", juce::var (new NotADynamicObject()) },
    };
    for (const auto& [name, value] : cases)
    {
        const AssertionWatch juceAsserts;
        EXPECT_TRUE (writesAsJuceDoes (value)) << name;
    }
    EXPECT_EQ (oneLineText (juce::Array<juce::var> { juce::var (selfWriting) }), "[<own 2 line 15 \xc3\xa9>]");
    EXPECT_TRUE (OneLineJson::write (juce::var (new NotADynamicObject())).isEmpty());
    EXPECT_TRUE (OneLineJson::toString (juce::var (new NotADynamicObject())).isEmpty());
}

// A buffer sized ahead, too small or far too large, holds the same text.
TEST (OneLineJson, ASizeGivenAheadChangesNothingInTheText)
{
    juce::Array<juce::var> values;
    for (int i = 0; i < 5000; ++i)
        values.add (objectOf ({ { "id", "section.parameter" + juce::String (i) }, { "raw", i * 7 } }));
    const auto expected = juceWriterText (values);
    for (const size_t expectedSize : { (size_t) 0, (size_t) 1, (size_t) 1000, expected.size(), expected.size() * 3 })
    {
        const auto bytes = OneLineJson::write (values, expectedSize);
        EXPECT_EQ (std::string (static_cast<const char*> (bytes.getData()), bytes.getSize()), expected) << expectedSize;
    }
}

namespace OneLineJsonTestFile
{
// The editor document inside a state a host took through JUCE's VST3
// hosting: the component's chunk is the base64 text of the outer XML.
juce::var editorDocumentOfHostState (const char* name)
{
    juce::MemoryBlock state;
    if (! juce::File (ORVANE_FIXTURES_DIR)
              .getChildFile ("earlier-build-states")
              .getChildFile (name)
              .loadFileAsData (state)
        || state.getSize() < 8)
        return {};
    const auto* bytes = static_cast<const char*> (state.getData());
    const auto outer = juce::String::fromUTF8 (bytes + 8, (int) juce::ByteOrder::littleEndianInt (bytes + 4));
    const auto component = outer.fromFirstOccurrenceOf ("<IComponent>", false, false)
                               .upToFirstOccurrenceOf ("</IComponent>", false, false);
    juce::MemoryBlock chunk;
    if (! chunk.fromBase64Encoding (component.trim()) || chunk.getSize() < 8)
        return {};
    // Without the trailer JUCE's wrapper appends to the plug-in's own chunk.
    chunk.setSize (
        juce::jmin (chunk.getSize(),
                    (size_t) juce::ByteOrder::littleEndianInt (static_cast<const char*> (chunk.getData()) + 4) + 9));
    const auto decoded = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
    return decoded.restored ? decoded.restored->editorStateDocument : juce::var();
}
} // namespace OneLineJsonTestFile

// Documents as earlier builds and the synth gave them: the editor documents
// of hosts' states, the effects presets an earlier build kept in its
// settings, and a bank document around the real Program dump.
TEST (OneLineJson, RealDocumentsWriteAsJucesWriterWritesThem)
{
    for (const auto* state : { "264e24e-editor-1600x1280.state", "3c5e2ab-300-random-parameters.state",
                               "8a02a23-300-random-parameters.state" })
    {
        const auto document = editorDocumentOfHostState (state);
        ASSERT_TRUE (document.isObject()) << state;
        EXPECT_TRUE (writesAsJuceDoes (document)) << state;
    }

    for (const auto* settings :
         { "legacy-presets-50x36-one-line.settings", "legacy-presets-20x36-indented.settings",
           "legacy-presets-100-factory-one-line.settings", "legacy-presets-40-factory-indented.settings" })
    {
        const auto stored = SettingsFileText::read (
            juce::File (ORVANE_FIXTURES_DIR).getChildFile ("earlier-build-settings").getChildFile (settings));
        const auto text = stored.properties[A6Preferences::Keys::legacyEffectsUserPresets];
        const auto presets = juce::JSON::parse (text);
        ASSERT_TRUE (presets.isArray()) << settings;
        EXPECT_TRUE (writesAsJuceDoes (presets)) << settings;
        // An earlier build wrote the one-line ones with JUCE's writer: read
        // and written again, they are the very text it wrote.
        if (juce::String (settings).contains ("one-line"))
        {
            EXPECT_EQ (oneLineText (presets), text.toStdString()) << settings;
        }
    }

    auto library = FullLibrary::build (2);
    const auto bank = A6Librarian::createCurrentLibrarianBankDocument (*library, {}, {}, "2026-12-19T11:00:00Z");
    ASSERT_TRUE (bank.isObject());
    EXPECT_TRUE (writesAsJuceDoes (bank));
}

// The environment of a library of the largest one's shape (its first slots
// of every bank filled as the benchmark fills all 640), as the saves write
// it: the file holds JUCE's text, and the version remembered is that of its
// bytes.
TEST (OneLineJson, TheEnvironmentSaveWritesJucesTextOfTheLargestLibrarysShape)
{
    LibraryTestSupport::ScratchFolder scratch;
    auto library = FullLibrary::build (6);
    const auto document = A6Librarian::createCurrentExchangeDocument (*library, {});
    ASSERT_GT (juceWriterText (document).size(), (size_t) 3'000'000);
    EXPECT_TRUE (writesAsJuceDoes (document));

    const auto file = scratch.root.getChildFile ("Default.a6x");
    library->currentExchangeFile = file;
    EXPECT_TRUE (A6Librarian::saveCurrentExchangeEnvironment (*library, {}, file).isEmpty());
    juce::MemoryBlock saved;
    ASSERT_TRUE (file.loadFileAsData (saved));
    const auto expected = juceWriterText (A6Librarian::createCurrentExchangeDocument (*library, {}));
    EXPECT_TRUE (std::string (static_cast<const char*> (saved.getData()), saved.getSize()) == expected);
    EXPECT_TRUE (library->documentFileVersions.isUnchanged (file));
}
