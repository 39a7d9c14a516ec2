#pragma once

#include "SdkHostWithSynth.h"
#include "X11TestInput.h"

#include <functional>

// Where the window, at its design size (1280 x 1024) at the top left of the
// screen, has the EFFECTS page's tab and the LEVEL slider of VOICE MIX, whose
// track runs from x 470 (0 %) to 550 (100 %).
namespace EffectsPagePlaces
{
constexpr int effectsTabX = 1178, effectsTabY = 163;
constexpr int levelY = 268, levelZeroX = 470, levelFullX = 550;
// VOICE MIX's OUTPUT button.
constexpr int outputX = 942, outputY = 261;
constexpr int levelNrpn = 3072;
constexpr auto levelTarget = "__interface:3072";
} // namespace EffectsPagePlaces

// The plug-in in the SDK host, with its synth, and its editor's window on
// the screen, given input as a user gives it: through the X server (XTEST).
struct SdkHostWithWindow : SdkHostWithSynth
{
    using SdkHostWithSynth::SdkHostWithSynth;

    int synthHolds (int nrpn) const { return synth.getParameterValue (1, nrpn).value_or (-1); }

    // The editor on the host's run loop, its window on the screen and on the
    // EFFECTS page.
    bool openEditorOnTheEffectsPage()
    {
        using namespace EffectsPagePlaces;
        if (! host.openEditor())
            return false;
        const auto end = juce::Time::getMillisecondCounter() + 90000u;
        while (X11TestInput::windowDepthAt (levelFullX, levelY) < 2)
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            else
                runBlock();
        return movePointer (effectsTabX, effectsTabY) && X11TestInput::pressButton (1, true)
               && X11TestInput::pressButton (1, false);
    }

    bool movePointer (int x, int y)
    {
        pointerX = x;
        pointerY = y;
        return X11TestInput::movePointer (x, y);
    }

    // Waits for what the window does with input: JUCE takes its X events when
    // the display's connection has data, and an event another call has read
    // off the connection meanwhile (JUCE's tooltip asks the pointer's place
    // every few ticks) waits until the next arrives. A move of one pixel
    // down or up, which no control here takes, brings it in.
    bool runBlocksUntilTheWindow (const std::function<bool()>& done)
    {
        auto blocks = 0;
        return runBlocksUntil ([&]
                               {
                                   if (++blocks % 25 == 0)
                                       X11TestInput::movePointer (pointerX, pointerY + (blocks / 25) % 2);
                                   return done();
                               });
    }

    int windowHolds (const juce::String& targetId)
    {
        return SdkHostReading::windowRawIn (host.getComponentState(), targetId);
    }

    // Presses on the LEVEL slider at x, moves `steps` times by dx and
    // releases. After each move it waits until the window holds the slider's
    // new value, so each move reaches the window as a step of the drag.
    bool dragLevel (int x, int dx, int steps)
    {
        return movePointer (x, EffectsPagePlaces::levelY) && X11TestInput::pressButton (1, true)
               && moveLevelHeld (x, dx, steps) && X11TestInput::pressButton (1, false);
    }

    // With the button held on the LEVEL slider at x, `steps` moves by dx,
    // each waited for until the window holds the slider's new value.
    bool moveLevelHeld (int x, int dx, int steps)
    {
        using namespace EffectsPagePlaces;
        for (int step = 0; step < steps; ++step)
        {
            const auto before = windowHolds (levelTarget);
            x += dx;
            if (! movePointer (x, levelY) || ! runBlocksUntilTheWindow ([&] { return windowHolds (levelTarget) != before; }))
                return false;
        }
        return true;
    }

    int pointerX = 0, pointerY = 0;
};
