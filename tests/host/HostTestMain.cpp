#include "TemporaryConfigHome.h"
#include "WindowManagerAtoms.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    const auto configHome = useTemporaryConfigHome();
    // Before JUCE (ours and the plug-in's) reads the atoms it caches.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    const auto result = RUN_ALL_TESTS();
    std::filesystem::remove_all (configHome);
    return result;
}
