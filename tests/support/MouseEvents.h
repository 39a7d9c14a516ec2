#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A left-button release at the component's origin, for calling a widget's
// mouseUp directly: a headless test has no real pointer to click with.
inline juce::MouseEvent releaseOn (juce::Component& component)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
             &component, &component, now, {}, now, 1, false };
}

// An event of `target` at `position`, pressed at `down`, as the component
// and its mouse listeners receive it.
inline juce::MouseEvent mouseEventAt (juce::Component& target, juce::ModifierKeys mods, juce::Point<float> position,
                                      juce::Point<float> down, int clicks, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             mods,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &target,
             &target,
             now,
             down,
             now,
             clicks,
             dragged };
}

// An event at (5, 5) of `target` with the given buttons, keys and click
// count, as the component and its mouse listeners receive it.
inline juce::MouseEvent mouseEventOn (juce::Component& target, juce::ModifierKeys mods, int clicks = 1)
{
    const juce::Point<float> position (5.0f, 5.0f);
    return mouseEventAt (target, mods, position, position, clicks, false);
}

// A press at (5, 5) of `target` with the given buttons and keys.
inline juce::MouseEvent pressOn (juce::Component& target, juce::ModifierKeys mods)
{
    return mouseEventOn (target, mods);
}

// A drag of `target` with the given buttons, pressed at (5, 5) and now dx
// pixels to the right of it.
inline juce::MouseEvent dragOn (juce::Component& target, juce::ModifierKeys mods, float dx)
{
    const juce::Point<float> down (5.0f, 5.0f);
    return mouseEventAt (target, mods, down.translated (dx, 0.0f), down, 1, true);
}
