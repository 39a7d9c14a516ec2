#include "data/util/PluginWindowState.h"

#include "data/util/OrvanePaths.h"
#include "data/util/SafeFile.h"

#include <cmath>

namespace PluginWindowState
{
namespace
{
constexpr const char* rootTag = "OrvanePluginWindowState";
constexpr const char* widthAttribute = "editorWidth";
constexpr const char* heightAttribute = "editorHeight";
} // namespace

EditorSize constrainEditorSize (int width)
{
    const auto w = juce::jlimit (minimumWidth, maximumWidth, width);
    const auto h = juce::jlimit (minimumHeight, maximumHeight, (int) std::round (w / 1.25));
    return { w, h };
}

juce::File defaultFile() { return OrvanePaths::configFolder().getChildFile ("PluginWindowState.xml"); }

std::optional<EditorSize> readFile (const juce::File& file)
{
    if (! file.existsAsFile())
        return std::nullopt;

    const auto xml = juce::XmlDocument::parse (file);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (rootTag))
        return std::nullopt;

    const auto width = xml->getIntAttribute (widthAttribute, 0);
    if (width < minimumWidth || ! xml->hasAttribute (heightAttribute)
        || xml->getIntAttribute (heightAttribute) < minimumHeight)
        return std::nullopt;

    return constrainEditorSize (width);
}

bool writeFile (const juce::File& file, EditorSize size)
{
    juce::XmlElement xml (rootTag);
    xml.setAttribute (widthAttribute, size.width);
    xml.setAttribute (heightAttribute, size.height);
    return SafeFile::replaceWithText (file, xml.toString());
}
} // namespace PluginWindowState
