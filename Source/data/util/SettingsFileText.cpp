#include "data/util/SettingsFileText.h"

#include "data/util/OrvanePaths.h"
#include "data/util/SafeFile.h"
#include "data/util/XmlTextCheck.h"

#include <string>

namespace SettingsFileText
{
juce::File location()
{
    return OrvanePaths::configFolder().getChildFile ("Orvane.settings");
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
        if (auto child = juce::parseXML (values[i]))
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
    if (! juce::CharPointer_UTF8::isValidString (element.data(), (int) element.size())
        || XmlTextCheck::problemWith (element.data(), element.size()).isNotEmpty())
        return {};
    const auto parsed = juce::parseXML (juce::String::fromUTF8 (element.data(), (int) element.size()));
    return parsed != nullptr ? parsed->getStringAttribute ("val") : juce::String();
}
} // namespace SettingsFileText
