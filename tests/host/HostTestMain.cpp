#include "BareDisplayProbe.h"
#include "TemporaryXdgFolders.h"
#include "WindowManagerAtoms.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    // Settings, data and documents folders of the process's own for every
    // window that no test gives folders of its own, removed at the end.
    const TemporaryXdgFolders processFolders;
    if (const auto* mode = std::getenv ("ORVANE_BARE_DISPLAY_PROBE"))
    {
        juce::ScopedJuceInitialiser_GUI gui;
        return runBareDisplayProbe (mode);
    }
    ::testing::InitGoogleTest (&argc, argv);
    // Before JUCE (ours and the plug-in's) reads the atoms it caches.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    const auto result = RUN_ALL_TESTS();
    return result;
}
