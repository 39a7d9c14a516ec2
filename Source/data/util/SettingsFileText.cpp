#include "data/util/SettingsFileText.h"

#include "data/util/OrvanePaths.h"
#include "data/util/SafeFile.h"
#include "data/util/Utf8Check.h"
#include "data/util/XmlTextCheck.h"

#include <cstring>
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

// A count, then each key and value up to a zero byte, as JUCE reads them; a
// text that is not UTF-8 refuses the file.
juce::String readBinary (juce::InputStream& in, juce::StringPairArray& properties)
{
    const auto readText = [&in] (juce::String& text) -> juce::String
    {
        juce::MemoryOutputStream bytes;
        for (auto c = in.readByte(); c != 0; c = in.readByte())
            bytes.writeByte (c);
        if (const auto wrong =
                Utf8Check::firstProblem (static_cast<const char*> (bytes.getData()), bytes.getDataSize()))
            return juce::String ("a text in it is not valid UTF-8 (") + wrong->what + ")";
        text = bytes.toUTF8();
        return {};
    };
    for (auto count = in.readInt(); --count >= 0 && ! in.isExhausted();)
    {
        juce::String key, value;
        if (auto problem = readText (key); problem.isNotEmpty())
            return problem;
        if (auto problem = readText (value); problem.isNotEmpty())
            return problem;
        if (key.isNotEmpty())
            properties.set (key, value);
    }
    return {};
}

juce::String readXml (const juce::MemoryBlock& bytes, juce::StringPairArray& properties)
{
    if (auto problem = XmlTextCheck::problemWithBytes (static_cast<const char*> (bytes.getData()), bytes.getSize());
        problem.isNotEmpty())
        return problem;
    // After a byte order mark, as JUCE's reader of the file did.
    juce::XmlDocument parser (XmlTextCheck::textToParse (static_cast<const char*> (bytes.getData()), bytes.getSize()));
    const auto document = parser.getDocumentElementIfTagMatches (rootTag);
    if (document == nullptr)
        return parser.getLastParseError().isNotEmpty() ? "its XML does not parse (" + parser.getLastParseError() + ")"
                                                       : juce::String ("its root element is not ") + rootTag;
    for (auto* element : document->getChildWithTagNameIterator (valueTag))
    {
        const auto name = element->getStringAttribute ("name");
        if (name.isEmpty())
            continue;
        const auto* child = element->getFirstChildElement();
        properties.set (name, child != nullptr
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
    if (! file.exists())
        return stored;
    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes))
    {
        stored.problem = "it cannot be read";
        return stored;
    }

    const auto magic = bytes.getSize() >= 4 ? (int) juce::ByteOrder::littleEndianInt (bytes.getData()) : 0;
    if (magic == binaryMagic || magic == compressedBinaryMagic)
    {
        juce::MemoryInputStream afterMagic (static_cast<const char*> (bytes.getData()) + 4, bytes.getSize() - 4, false);
        if (magic == binaryMagic)
            stored.problem = readBinary (afterMagic, stored.properties);
        else
        {
            juce::GZIPDecompressorInputStream unzipped (afterMagic);
            stored.problem = readBinary (unzipped, stored.properties);
        }
    }
    else
        stored.problem = readXml (bytes, stored.properties);

    if (stored.problem.isNotEmpty())
        stored.properties.clear();
    return stored;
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
    const auto document = createDocument (properties);
    return SafeFile::replaceWithWriter (file,
                                        [&document] (juce::OutputStream& out)
                                        {
                                            document->writeTo (out, {});
                                            return true;
                                        });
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
