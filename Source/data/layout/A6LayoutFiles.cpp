#include "data/layout/A6LayoutFiles.h"

namespace A6LayoutFiles
{
juce::File getDefaultLayoutFile (const juce::File& dataFolder)
{
    return dataFolder.getChildFile ("Layouts").getChildFile ("Default.layout.json");
}

juce::Array<juce::File> listNewestFirst (const juce::File& layoutFolder)
{
    juce::Array<juce::File> files;
    if (! layoutFolder.isDirectory())
        return files;
    for (const auto& file : layoutFolder.findChildFiles (juce::File::findFiles, false, "*.layout.json"))
        if (file.existsAsFile() && file.getFileName().endsWithIgnoreCase (".layout.json"))
            files.add (file);

    // A time that cannot be read counts as 0, so such a file comes last.
    const auto timeOf = [] (const juce::File& f) { return f.getLastModificationTime().toMilliseconds(); };
    std::stable_sort (files.begin(), files.end(),
                      [&timeOf] (const juce::File& a, const juce::File& b) { return timeOf (a) > timeOf (b); });
    return files;
}

bool loadInto (LayoutOverrideModel& store, const juce::File& file, juce::String& error)
{
    const auto path = file.getFullPathName();
    if (! file.existsAsFile())
    {
        error = "The selected layout file does not exist: " + path;
        return false;
    }

    juce::String problem;
    const auto document = LayoutOverrideModel::parseDocumentText (file.loadFileAsString(), problem);
    const auto* object = document.getDynamicObject();
    const auto format = object != nullptr ? object->getProperty ("format").toString() : juce::String();
    if (problem.isNotEmpty() || object == nullptr
        || (format.isNotEmpty() && format != LayoutOverrideModel::documentFormat)
        || ! object->getProperty ("targets").isArray())
    {
        error = "The selected file is not an A6 layout file: " + path;
        return false;
    }

    LayoutOverrideModel scratch;
    if (! scratch.loadFromDocument (document))
    {
        error = "The selected layout file could not be read: " + path;
        return false;
    }
    return store.loadFromDocument (document);
}
} // namespace A6LayoutFiles
