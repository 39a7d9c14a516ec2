#include "AssertionWatch.h"
#include "TemporaryConfigHome.h"
#include "WindowManagerAtoms.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// JUCE's GUI is started once for the whole binary: components may only be
// created while a MessageManager exists.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // After the result printer, so that the printer hears of the failure.
    ::testing::UnitTest::GetInstance()->listeners().Append (new AssertionWatchListener());
    const auto configHome = useTemporaryConfigHome();
    // Before JUCE opens the display, so that test windows can open on a bare
    // X server.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    const auto result = RUN_ALL_TESTS();
    std::filesystem::remove_all (configHome);
    return result;
}
