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
