#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// The editor shown on an X server with no window manager, in a process of
// its own (BareDisplayProbe.h) on a server of its own, where nothing has
// made the window manager's atoms (this binary makes them for its other
// tests). The host lives, whether it has an X error handler of its own or
// leaves Xlib's, which ends the process on any error: JUCE sets a property
// named by atom 0 there, and a window destroyed under the editor's makes
// JUCE's requests for it fail. A host's own handler hears of its own errors
// and of none of Orvane's, and is back in place once the plug-in has gone.
TEST (SdkHostBareDisplay, TheEditorOnADisplayWithoutAWindowManagerEndsNoHost)
{
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    for (const auto* mode : { "Xlib's handler", "own handler" })
    {
        SCOPED_TRACE (mode);
        juce::ChildProcess probe;
        ASSERT_TRUE (probe.start (juce::StringArray { "env", juce::String ("ORVANE_BARE_DISPLAY_PROBE=") + mode,
                                                      ORVANE_WITH_OWN_DISPLAY, self }));
        const auto output = probe.readAllProcessOutput();
        ASSERT_TRUE (probe.waitForProcessToFinish (300000));
        EXPECT_EQ (probe.getExitCode(), 0u) << output;
        EXPECT_TRUE (output.contains ("lived")) << output;
    }
}
