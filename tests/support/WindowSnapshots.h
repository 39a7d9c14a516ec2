#pragma once

#include "data/util/SafeFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

// Writes `image` as the PNG `file`, whole: through a file of its own beside it
// that then takes its place, because test processes running side by side may
// write the same picture at the same moment.
inline bool writeSnapshotPngFile (const juce::File& file, const juce::Image& image)
{
    // A folder that another process makes at the same moment serves as well.
    file.getParentDirectory().createDirectory();
    return SafeFile::replaceWithWriter (file, [&image] (juce::OutputStream& out)
                                        { return juce::PNGImageFormat().writeImageToStream (image, out); });
}

// Writes a component as the window draws it to "<folder>/<name>.png" under
// the build's snapshot folder, for review; never into the source tree.
inline void writeWindowSnapshot (juce::Component& component, const juce::String& folderName, const juce::String& name)
{
    ASSERT_FALSE (component.getBounds().isEmpty()) << name;
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    const auto file = juce::File (ORVANE_SNAPSHOT_OUTPUT_DIR).getChildFile (folderName).getChildFile (name + ".png");
    ASSERT_TRUE (writeSnapshotPngFile (file, image)) << file.getFullPathName();
}
