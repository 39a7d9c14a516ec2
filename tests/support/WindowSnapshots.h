#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

// Writes a component as the window draws it to "<folder>/<name>.png" under
// the build's snapshot folder, for review; never into the source tree.
inline void writeWindowSnapshot (juce::Component& component, const juce::String& folderName, const juce::String& name)
{
    ASSERT_FALSE (component.getBounds().isEmpty()) << name;
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    const auto folder = juce::File (ORVANE_SNAPSHOT_OUTPUT_DIR).getChildFile (folderName);
    folder.createDirectory();
    auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    juce::PNGImageFormat().writeImageToStream (image, out);
}
