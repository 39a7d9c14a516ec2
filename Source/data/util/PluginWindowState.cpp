#include "data/util/PluginWindowState.h"

#include "data/util/JsonNumbers.h"
#include "data/util/OrvanePaths.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"
#include "data/util/XmlTextCheck.h"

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
    const auto read = OutsideFile::read (file, maxFileBytes);
    if (! read.wasRead())
        return std::nullopt;
    // Any program can put a file here: the parser sees only what the check
    // has seen, read once.
    const auto& bytes = read.bytes;
    const auto* text = static_cast<const char*> (bytes.getData());
    if (XmlTextCheck::problemWithBytes (text, bytes.getSize(), XmlTextCheck::maxNesting, maxAttributeEntityWork)
            .isNotEmpty())
        return std::nullopt;

    // After a byte order mark, as the parser reading the file itself did.
    const auto xml = juce::parseXML (XmlTextCheck::textToParse (static_cast<const char*> (bytes.getData()), bytes.getSize()));
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (rootTag))
        return std::nullopt;

    const auto width = JsonNumbers::leadingInteger (xml->getStringAttribute (widthAttribute));
    if (width < minimumWidth || ! xml->hasAttribute (heightAttribute)
        || JsonNumbers::leadingInteger (xml->getStringAttribute (heightAttribute)) < minimumHeight)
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
