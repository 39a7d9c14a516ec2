#include "data/util/SettingsFileText.h"

#include "data/util/OrvanePaths.h"
#include "data/util/SafeFile.h"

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
} // namespace SettingsFileText
