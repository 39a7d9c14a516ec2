#include "data/util/SettingsFileText.h"

#include "data/util/A6Preferences.h"
#include "data/util/OrvanePaths.h"
#include "data/util/OutsideFile.h"
#include "data/util/OutsideXml.h"
#include "data/util/SafeFile.h"
#include "data/util/Utf8Check.h"
#include "data/util/XmlEscapes.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SettingsFileText
{
namespace
{
constexpr const char* rootTag = "PROPERTIES";
constexpr const char* valueTag = "VALUE";
// The two binary forms JUCE's properties file reads, told apart by their
// first four bytes.
constexpr int binaryMagic = (int) juce::ByteOrder::makeInt ('P', 'R', 'O', 'P');
constexpr int compressedBinaryMagic = (int) juce::ByteOrder::makeInt ('C', 'P', 'R', 'P');

// Values by key: a key that comes again takes the later value, as
// StringPairArray::set gives it, without a search of every key per value.
using ValuesByKey = std::map<juce::String, juce::String>;

// A value that is not UTF-8 (a folder named in another encoding: a
// juce::String holds a file name's bytes as they are) cannot be XML text.
// Its "val" shows it with U+FFFD for each byte that is not UTF-8, which is
// what JUCE's reader and earlier builds read, and this attribute holds its
// bytes in hexadecimal, so the value reads back as the same bytes and the
// folder is still found.
constexpr const char* bytesAttribute = "bytes";

std::string_view bytesOf (const juce::String& text)
{
    return { text.toRawUTF8(), std::strlen (text.toRawUTF8()) };
}

bool isUtf8 (std::string_view bytes)
{
    return ! Utf8Check::firstProblem (bytes.data(), bytes.size());
}

// The bytes of a "bytes" attribute as the writer writes them: two
// lower-case hexadecimal digits each; none when the text is anything else.
std::optional<std::string> hexToBytes (std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    const auto digit = [] (char c) { return c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1); };
    std::string bytes;
    bytes.reserve (hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        const auto high = digit (hex[i]), low = digit (hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += (char) (high * 16 + low);
    }
    return bytes;
}

// The value of a VALUE element without content: its bytes when the element
// holds them as the writer wrote them, its "val" otherwise (a "val" changed
// by hand since wins over bytes it no longer shows).
juce::String valueOf (const pugi::xml_node& element)
{
    const auto* val = element.attribute ("val").value();
    if (const auto stored = element.attribute (bytesAttribute))
        if (const auto bytes = hexToBytes (stored.value());
            bytes && bytes->find ('\0') == std::string::npos && ! isUtf8 (*bytes)
            && Utf8Check::withReplacementCharacters (bytes->data(), bytes->size()) == val)
            // Copied as they are: JUCE's other constructors decode them.
            return { juce::CharPointer_UTF8 (bytes->data()), juce::CharPointer_UTF8 (bytes->data() + bytes->size()) };
    return OutsideXml::toString (val);
}

juce::String tooManyValues()
{
    return "it holds more than " + juce::String (maxValues) + " values";
}

// A count, then each key and value up to a zero byte (or the end), as JUCE
// reads them; a text that is not UTF-8 refuses the file.
juce::String readBinary (const char* bytes, size_t numBytes, ValuesByKey& values)
{
    if (numBytes < 4)
        return {};
    const auto* end = bytes + numBytes;
    auto count = (int) juce::ByteOrder::littleEndianInt (bytes);
    bytes += 4;
    const auto readText = [&bytes, end] (juce::String& text) -> juce::String
    {
        const auto* zero = static_cast<const char*> (std::memchr (bytes, 0, (size_t) (end - bytes)));
        const auto* textEnd = zero != nullptr ? zero : end;
        if (const auto wrong = Utf8Check::firstProblem (bytes, (size_t) (textEnd - bytes)))
            return juce::String ("a text in it is not valid UTF-8 (") + wrong->what + ")";
        text = juce::String::fromUTF8 (bytes, (int) (textEnd - bytes));
        bytes = zero != nullptr ? zero + 1 : end;
        return {};
    };
    for (int read = 0; --count >= 0 && bytes < end; ++read)
    {
        if (read >= maxValues)
            return tooManyValues();
        juce::String key, value;
        if (auto problem = readText (key); problem.isNotEmpty())
            return problem;
        if (auto problem = readText (value); problem.isNotEmpty())
            return problem;
        if (key.isNotEmpty())
            values.insert_or_assign (key, value);
    }
    return {};
}

juce::String readXml (const juce::MemoryBlock& bytes, ValuesByKey& values)
{
    const auto document = OutsideXml::parse (bytes.getData(), bytes.getSize(), maxNesting);
    if (document->problem.isNotEmpty())
        return document->problem;
    if (! OutsideXml::hasTag (document->root, rootTag))
        return juce::String ("its root element is not ") + rootTag;
    auto read = 0;
    for (const auto& element : document->root.children())
    {
        if (! OutsideXml::hasTag (element, valueTag))
            continue;
        const auto name = OutsideXml::attribute (element, "name");
        if (name.isEmpty())
            continue;
        if (++read > maxValues)
            return tooManyValues();
        // A value JUCE's writer stored as an element (or text) reads as the
        // line JUCE's reader makes of it.
        const auto content = OutsideXml::firstContent (element);
        values.insert_or_assign (name, content ? OutsideXml::oneLineText (content) : valueOf (element));
    }
    return {};
}

// The file as JUCE's properties file writes it (JUCE's XML writer with its
// defaults: a header, a line and two spaces before each VALUE, its "val"
// attribute on a line of its own, indented, when "name" took more than 60
// bytes), every value as its "val" attribute.
template <typename Sink>
void writeDocument (Sink& sink, const juce::StringPairArray& properties)
{
    const auto put = [&sink] (const char* text) { sink.put (text, std::strlen (text)); };
    put ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<");
    put (rootTag);
    if (properties.size() == 0)
    {
        put ("/>\r\n");
        return;
    }
    put (">");
    for (int i = 0; i < properties.size(); ++i)
    {
        const auto* name = properties.getAllKeys()[i].toRawUTF8();
        put ("\r\n  <");
        put (valueTag);
        put (" name=\"");
        XmlEscapes::write (sink, name, true);
        put ("\"");
        XmlEscapes::CountSink nameBytes;
        XmlEscapes::write (nameBytes, name, true);
        if (nameBytes.count + 8 > 60)
            put ("\r\n        ");
        put (" val=\"");
        const auto value = bytesOf (properties.getAllValues()[i]);
        if (isUtf8 (value))
        {
            XmlEscapes::write (sink, value.data(), true);
            put ("\"/>");
            continue;
        }
        XmlEscapes::write (sink, Utf8Check::withReplacementCharacters (value.data(), value.size()).c_str(), true);
        put ("\" ");
        put (bytesAttribute);
        put ("=\"");
        put (juce::String::toHexString (value.data(), (int) value.size(), 0).toRawUTF8());
        put ("\"/>");
    }
    put ("\r\n</");
    put (rootTag);
    put (">\r\n");
}

juce::int64 writtenBytes (const juce::StringPairArray& properties)
{
    XmlEscapes::CountSink count;
    writeDocument (count, properties);
    return (juce::int64) count.count;
}

// The part of the file the window's own values take, up to their room.
juce::int64 windowValuesBytes (const juce::StringPairArray& properties)
{
    static const auto ownKeys = []
    {
        std::vector<juce::String> keys (std::begin (A6Preferences::Keys::writtenByTheWindow),
                                        std::end (A6Preferences::Keys::writtenByTheWindow));
        std::sort (keys.begin(), keys.end());
        return keys;
    }();
    juce::StringPairArray own (false);
    for (int i = 0; i < properties.size(); ++i)
        if (const auto& key = properties.getAllKeys()[i]; std::binary_search (ownKeys.begin(), ownKeys.end(), key))
            own.set (key, properties.getAllValues()[i]);
    return juce::jmin ((juce::int64) roomForWindowValues,
                       writtenBytes (own) - writtenBytes (juce::StringPairArray (false)));
}

juce::String sizeProblemOf (const juce::StringPairArray& properties, juce::int64 fileBytes)
{
    if (properties.size() > maxValues)
        return tooManyValues();
    if (fileBytes - windowValuesBytes (properties) > (juce::int64) maxStoredBytes)
        return "its values take more than " + OutsideFile::describeSize (maxStoredBytes)
               + " as the settings file holds them, besides the window's own";
    return {};
}
} // namespace

juce::File location()
{
    return OrvanePaths::configFolder().getChildFile ("Orvane.settings");
}

Stored read (const juce::File& file)
{
    const auto read = OutsideFile::read (file, maxFileBytes);
    if (read.outcome == OutsideFile::Outcome::missing)
        return {};
    if (! read.wasRead())
    {
        Stored refused;
        refused.problem = read.problem;
        return refused;
    }
    return parse (read.bytes);
}

Stored parse (const juce::MemoryBlock& bytes)
{
    Stored stored;
    if (bytes.getSize() > maxFileBytes)
    {
        stored.problem = "it is larger than " + OutsideFile::describeSize (maxFileBytes);
        return stored;
    }
    const auto* text = static_cast<const char*> (bytes.getData());
    const auto magic = bytes.getSize() >= 4 ? (int) juce::ByteOrder::littleEndianInt (text) : 0;
    ValuesByKey values;
    if (magic == binaryMagic)
        stored.problem = readBinary (text + 4, bytes.getSize() - 4, values);
    else if (magic == compressedBinaryMagic)
    {
        // Inflated whole, within its limit, before any of it is read.
        const auto inflated = OutsideFile::inflate (text + 4, bytes.getSize() - 4, maxInflatedBytes);
        stored.problem = inflated.wasRead() ? readBinary (static_cast<const char*> (inflated.bytes.getData()),
                                                          inflated.bytes.getSize(), values)
                                            : inflated.problem;
    }
    else
        stored.problem = readXml (bytes, values);
    if (stored.problem.isNotEmpty())
        return stored;

    juce::StringPairArray properties (false);
    properties.addMap (values);
    // Only what could be written back is taken.
    stored.problem = sizeProblem (properties);
    if (stored.problem.isEmpty())
        stored.properties = std::move (properties);
    return stored;
}

juce::int64 storedBytes (const juce::StringPairArray& properties)
{
    return writtenBytes (properties) - windowValuesBytes (properties);
}

juce::String sizeProblem (const juce::StringPairArray& properties)
{
    return sizeProblemOf (properties, writtenBytes (properties));
}

void addAll (juce::StringPairArray& to, const juce::StringPairArray& from)
{
    ValuesByKey values;
    for (int i = 0; i < from.size(); ++i)
        values.insert_or_assign (from.getAllKeys()[i], from.getAllValues()[i]);
    to.addMap (values);
}

juce::MemoryBlock fileText (const juce::StringPairArray& properties)
{
    XmlEscapes::TextSink text;
    writeDocument (text, properties);
    return { text.text.data(), text.text.size() };
}

juce::Result write (const juce::File& file, const juce::StringPairArray& properties)
{
    if (properties.size() > maxValues)
        return juce::Result::fail ("the settings hold more than " + juce::String (maxValues) + " values");
    // Every key is the window's own or one a file held, which the reader
    // took only as UTF-8; one that is not would cost the whole file.
    for (const auto& key : properties.getAllKeys())
        if (! isUtf8 (bytesOf (key)))
            return juce::Result::fail ("a key of the settings is not UTF-8");
    XmlEscapes::TextSink text;
    writeDocument (text, properties);
    if (sizeProblemOf (properties, (juce::int64) text.text.size()).isNotEmpty())
        return juce::Result::fail ("the settings are larger than the settings file may be");
    return SafeFile::replaceWithData (file, text.text.data(), text.text.size());
}

juce::String findValueInDamagedText (const juce::MemoryBlock& damaged, const juce::String& key)
{
    // Only the one element is given to the parser: the rest of the text is
    // what could not be read.
    const std::string text (static_cast<const char*> (damaged.getData()), damaged.getSize());
    const auto marker = ("<VALUE name=\"" + key + "\" val=\"").toStdString();
    const auto start = text.find (marker);
    if (start == std::string::npos)
        return {};
    const auto end = text.find ("\"/>", start + marker.size());
    if (end == std::string::npos)
        return {};
    const auto element = OutsideXml::parse (text.data() + start, end + 3 - start, 1);
    return element->problem.isEmpty() ? valueOf (element->root) : juce::String();
}
} // namespace SettingsFileText
