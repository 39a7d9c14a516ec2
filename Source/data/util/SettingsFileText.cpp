#include "data/util/SettingsFileText.h"

#include "data/util/OrvanePaths.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"
#include "data/util/Utf8Check.h"
#include "data/util/XmlTextCheck.h"

#include <cstring>
#include <map>
#include <string>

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
    const auto* text = static_cast<const char*> (bytes.getData());
    if (auto problem =
            XmlTextCheck::problemWithBytes (text, bytes.getSize(), XmlTextCheck::maxNesting, maxAttributeEntityWork);
        problem.isNotEmpty())
        return problem;
    // After a byte order mark, as JUCE's reader of the file did.
    juce::XmlDocument parser (XmlTextCheck::textToParse (static_cast<const char*> (bytes.getData()), bytes.getSize()));
    const auto document = parser.getDocumentElementIfTagMatches (rootTag);
    if (document == nullptr)
        return parser.getLastParseError().isNotEmpty() ? "its XML does not parse (" + parser.getLastParseError() + ")"
                                                       : juce::String ("its root element is not ") + rootTag;
    auto read = 0;
    for (auto* element : document->getChildWithTagNameIterator (valueTag))
    {
        const auto name = element->getStringAttribute ("name");
        if (name.isEmpty())
            continue;
        if (++read > maxValues)
            return tooManyValues();
        const auto* child = element->getFirstChildElement();
        values.insert_or_assign (name, child != nullptr
                                           ? child->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                           : element->getStringAttribute ("val"));
    }
    return {};
}

bool holdsXmlThatReadsBack (const juce::String& value)
{
    // The bytes the parser reads, up to the zero byte: a value need not be
    // UTF-8 (a device's or a folder's name may hold any bytes), and JUCE
    // counts a text's bytes by decoding it, which stops early on some.
    const auto* bytes = value.toRawUTF8();
    return XmlTextCheck::problemWithBytes (bytes, std::strlen (bytes), XmlTextCheck::maxNesting - 2).isEmpty();
}
} // namespace

juce::File location()
{
    return OrvanePaths::configFolder().getChildFile ("Orvane.settings");
}

Stored read (const juce::File& file)
{
    Stored stored;
    const auto read = OutsideFile::read (file, maxFileBytes);
    if (read.outcome == OutsideFile::Outcome::missing)
        return stored;
    if (! read.wasRead())
    {
        stored.problem = read.problem;
        return stored;
    }

    const auto& bytes = read.bytes;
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

    if (stored.problem.isEmpty())
        stored.properties.addMap (values);
    return stored;
}

void addAll (juce::StringPairArray& to, const juce::StringPairArray& from)
{
    ValuesByKey values;
    for (int i = 0; i < from.size(); ++i)
        values.insert_or_assign (from.getAllKeys()[i], from.getAllValues()[i]);
    to.addMap (values);
}

std::unique_ptr<juce::XmlElement> createDocument (const juce::StringPairArray& properties)
{
    auto document = std::make_unique<juce::XmlElement> ("PROPERTIES");
    const auto& keys = properties.getAllKeys();
    const auto& values = properties.getAllValues();
    for (int i = 0; i < properties.size(); ++i)
    {
        auto* element = document->createNewChildElement ("VALUE");
        element->setAttribute ("name", keys[i]);
        if (auto child = holdsXmlThatReadsBack (values[i]) ? juce::parseXML (values[i]) : nullptr)
            element->addChildElement (child.release());
        else
            element->setAttribute ("val", values[i]);
    }
    return document;
}

juce::Result write (const juce::File& file, const juce::StringPairArray& properties)
{
    // A file the next start would refuse is not written: its values would
    // be lost with it.
    if (properties.size() > maxValues)
        return juce::Result::fail ("the settings hold more than " + juce::String (maxValues) + " values");
    juce::MemoryOutputStream text;
    createDocument (properties)->writeTo (text, {});
    if (text.getDataSize() > maxFileBytes
        || XmlTextCheck::attributeEntityWork (static_cast<const char*> (text.getData()), text.getDataSize())
               > maxAttributeEntityWork)
        return juce::Result::fail ("the settings are larger than the settings file may be");
    return SafeFile::replaceWithData (file, text.getData(), text.getDataSize());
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
    const auto element = text.substr (start, end + 3 - start);
    if (XmlTextCheck::problemWithBytes (element.data(), element.size()).isNotEmpty())
        return {};
    const auto parsed = juce::parseXML (juce::String::fromUTF8 (element.data(), (int) element.size()));
    return parsed != nullptr ? parsed->getStringAttribute ("val") : juce::String();
}
} // namespace SettingsFileText
