/*
 * Turns a width into an editor size and keeps a size in a small XML file. readFile fetches the
 * bytes and leaves the judging to readText; writeFile stores the size as given, so the limits
 * apply on reading.
 */
#include "data/util/PluginWindowState.h"

#include "data/util/JsonNumbers.h"
#include "data/util/OrvanePaths.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"
#include "data/util/OutsideXml.h"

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
    // Both limits have the 5:4 shape, so a clamped width gives a height within range. 1001 gives
    // 800.8, rounded to 801.
    const auto h = juce::jlimit (minimumHeight, maximumHeight, (int) std::round (w / 1.25));
    return { w, h };
}

juce::File defaultFile() { return OrvanePaths::configFolder().getChildFile ("PluginWindowState.xml"); }

std::optional<EditorSize> readFile (const juce::File& file)
{
    const auto read = OutsideFile::read (file, maxFileBytes);
    if (! read.wasRead())
        return std::nullopt;
    return readText (read.bytes);
}

std::optional<EditorSize> readText (const juce::MemoryBlock& bytes)
{
    // Any program can put a file here: read by the parser made for it.
    if (bytes.getSize() > maxFileBytes)
        return std::nullopt;
    const auto xml = OutsideXml::parse (bytes.getData(), bytes.getSize(), maxNesting);
    if (xml->problem.isNotEmpty() || ! OutsideXml::hasTag (xml->root, rootTag))
        return std::nullopt;

    const auto& root = xml->root;
    const auto width = JsonNumbers::leadingInteger (OutsideXml::attribute (root, widthAttribute));
    // Too small is refused here, not raised, and the height is only tested: 740 x 700 gives
    // nothing, 3000 x 600 gives 2560 x 2048.
    if (width < minimumWidth || ! root.attribute (heightAttribute)
        || JsonNumbers::leadingInteger (OutsideXml::attribute (root, heightAttribute)) < minimumHeight)
        return std::nullopt;

    return constrainEditorSize (width);
}

bool writeFile (const juce::File& file, EditorSize size)
{
    juce::XmlElement xml (rootTag);
    xml.setAttribute (widthAttribute, size.width);
    xml.setAttribute (heightAttribute, size.height);
    // False can also mean that the new file is in place but its folder could not be synced.
    return SafeFile::replaceWithText (file, xml.toString());
}
} // namespace PluginWindowState
