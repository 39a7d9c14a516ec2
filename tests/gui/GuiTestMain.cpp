#include "AssertionWatch.h"
#include "TemporaryXdgFolders.h"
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
    // Settings, data and documents folders of the process's own for every
    // window that no test gives folders of its own, removed at the end.
    const TemporaryXdgFolders processFolders;
    // Before JUCE opens the display, so that test windows can open on a bare
    // X server.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    const auto result = RUN_ALL_TESTS();
    return result;
}
