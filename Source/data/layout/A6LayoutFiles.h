#pragma once

#include "data/layout/LayoutOverrideModel.h"

#include <juce_core/juce_core.h>

// The layout files of the data folder: "Layouts/*.layout.json", the default
// one among them, and the checks a file passes before it replaces the
// overrides of a store. A file that fails leaves the store as it was.
namespace A6LayoutFiles
{
// "Default.layout.json" in the "Layouts" folder of the data folder.
juce::File getDefaultLayoutFile (const juce::File& dataFolder);

// The folder's own files whose name ends with ".layout.json" (any case),
// newest first by modification time; none when the folder does not exist.
juce::Array<juce::File> listNewestFirst (const juce::File& layoutFolder);

// Loads a layout file into the store, replacing all its overrides, after the
// file has been read into a scratch store. On failure the error names the
// file and the store is untouched.
bool loadInto (LayoutOverrideModel& store, const juce::File& file, juce::String& error);
} // namespace A6LayoutFiles
