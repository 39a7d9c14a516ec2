#pragma once

#include "SdkHostWithSynth.h"

// The plug-in in the SDK host, with its synth, and its editor's window on
// the screen, given input as a user gives it: through the X server (XTEST).
struct SdkHostWithWindow : SdkHostWithSynth
{
    using SdkHostWithSynth::SdkHostWithSynth;

    int synthHolds (int nrpn) const { return synth.getParameterValue (1, nrpn).value_or (-1); }

    // Presses on the LEVEL slider at the screen's x, moves `steps` times by dx
    // and releases. After each move it waits until the window holds the
    // slider's new value, so each move reaches the window as a step of the
    // drag.
    bool dragLevel (int x, int dx, int steps)
    {
        return movePointer (x, SdkHostWindow::levelY) && X11TestInput::pressButton (1, true)
               && moveLevelHeld (x, dx, steps) && X11TestInput::pressButton (1, false);
    }

    // With the button held on the LEVEL slider at the screen's x, `steps`
    // moves by dx, each waited for until the window holds the slider's new
    // value.
    bool moveLevelHeld (int x, int dx, int steps)
    {
        using namespace SdkHostWindow;
        for (int step = 0; step < steps; ++step)
        {
            const auto before = windowHolds (levelTarget);
            x += dx;
            if (! movePointer (x, levelY) || ! runBlocksUntilTheWindow ([&] { return windowHolds (levelTarget) != before; }))
                return false;
        }
        return true;
    }
};
