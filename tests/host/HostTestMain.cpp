#include "TemporaryXdgFolders.h"
#include "WindowManagerAtoms.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // Settings, data and documents folders of the process's own for every
    // window that no test gives folders of its own, removed at the end.
    const TemporaryXdgFolders processFolders;
    // Before JUCE (ours and the plug-in's) reads the atoms it caches.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    const auto result = RUN_ALL_TESTS();
    return result;
}
