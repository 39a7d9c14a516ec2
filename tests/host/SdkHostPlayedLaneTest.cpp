#include "SdkHostWithSynth.h"
#include "X11TestInput.h"

#include <gtest/gtest.h>

// A lane the host plays reaches the window as the user sees it, not only
// its state: while the transport rolls and the host plays VOICE MIX LEVEL
// down from 100 % point by point (as a lane recorded in Latch plays back),
// each value the window takes is painted, the slider and its value box
// changing on the screen, and the synth hears it.
TEST (SdkHostPlayedLane, EachValueALanePlaysReachesTheScreen)
{
    using namespace SdkHostReading;
    using namespace SdkHostWindow;
    SdkHostWithSynth hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.openEditorOnTheEffectsPage()) << "the editor did not open on the host's run loop";
    const auto level = vstIdOf ("a6_fx_voice_level");
    // The slider's track and its value box beside it.
    const auto shown = [&] { return X11TestInput::screenHash (levelZeroX - 10, levelY - 14, 180, 28); };

    hosted.host.setParameterFromHost (level, 1.0);
    hosted.host.setTransport (true);
    ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.windowHolds (levelTarget) == 4095; }));
    auto before = shown();
    for (int point = 1; point <= 12; ++point)
    {
        SCOPED_TRACE (point);
        hosted.host.setParameterFromHost (level, 1.0 - 0.055 * point);
        const auto raw = hosted.hostNames (level);
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.windowHolds (levelTarget) == raw; }))
            << "the window never took the lane's value";
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return shown() != before; }))
            << "the window took the lane's value but the screen still shows the one before";
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.synth.getParameterValue (1, 3072) == raw; }));
        // The slider and the box may be painted a frame apart.
        auto stillFor = 0;
        ASSERT_TRUE (hosted.runBlocksUntil ([&]
                                            {
                                                const auto now = shown();
                                                stillFor = now == before ? stillFor + 1 : 0;
                                                before = now;
                                                return stillFor >= 5;
                                            }));
    }
}
