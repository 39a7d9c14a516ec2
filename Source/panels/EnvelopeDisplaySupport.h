#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>

// The TEST playback both envelope displays run: a held gate, then its
// release, advanced in real time (500 units per second) by a 16 ms timer that
// runs only while something plays. The displays keep the same public fields
// (playbackMode, gatePosition, releasePosition, lastTickMs, clock), so the
// steps are written once for both.
namespace EnvelopePlayback
{
inline constexpr int timerIntervalMs = 16;
inline constexpr int idle = 0;
inline constexpr int gateHeld = 1;
inline constexpr int released = 2;
inline constexpr double unitsPerSecond = 500.0;
// A tick after a long pause (a stalled message thread) moves the point by
// this much at most.
inline constexpr double longestTickSeconds = 0.1;

// One state change of the TEST button, at `nowMs`. Pressing starts from gate
// on unless the gate is already held; releasing a held gate starts the
// release from the start of R1. Anything else only records the time.
template <typename Display>
void setGate (Display& display, bool down, double nowMs)
{
    display.lastTickMs = nowMs;
    if (down)
    {
        if (display.playbackMode == gateHeld)
            return;
        display.playbackMode = gateHeld;
        display.gatePosition = 0.0;
        display.releasePosition = 0.0;
    }
    else
    {
        if (display.playbackMode != gateHeld)
            return;
        display.playbackMode = released;
        display.releasePosition = 0.0;
    }
    display.startTimer (timerIntervalMs);
    display.repaint();
}

// The units played since the last tick, read from the display's clock.
template <typename Display>
double takeStep (Display& display)
{
    const auto now = display.clock();
    const auto elapsed = std::clamp ((now - display.lastTickMs) / 1000.0, 0.0, longestTickSeconds);
    display.lastTickMs = now;
    return elapsed * unitsPerSecond;
}

// One timer tick: the gate or the release moves on by the time since the
// last tick; a release longer than `releaseLength()` units ends the playback
// and the timer. Idle displays only note the time.
template <typename Display, typename ReleaseLength>
void tick (Display& display, ReleaseLength releaseLength)
{
    const auto step = takeStep (display);
    if (display.playbackMode == gateHeld)
    {
        display.gatePosition += step;
        display.repaint();
    }
    else if (display.playbackMode == released)
    {
        display.releasePosition += step;
        if (display.releasePosition > releaseLength())
        {
            display.playbackMode = idle;
            display.stopTimer();
        }
        display.repaint();
    }
}

// Ends any playback at once (the panel was hidden or left its window).
template <typename Display>
void stop (Display& display)
{
    display.stopTimer();
    if (display.playbackMode == idle)
        return;
    display.playbackMode = idle;
    display.repaint();
}
} // namespace EnvelopePlayback

// What both envelope displays draw alike.
namespace EnvelopeDisplayDrawing
{
inline juce::Font boldFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}

// Text rectangles round each coordinate to the nearest integer, halves to even.
inline int roundHalfEven (double value)
{
    return (int) std::nearbyint (value);
}

inline int roundHalfEven (float value)
{
    return (int) std::nearbyint (value);
}

inline juce::Rectangle<int> textArea (float x, float y, float width, float height)
{
    return { roundHalfEven (x), roundHalfEven (y), roundHalfEven (width), roundHalfEven (height) };
}

// A round marker filled with `colour` at `alpha` and outlined in `colour`.
inline void drawMarker (juce::Graphics& g, juce::Point<float> centre, float diameter, juce::Colour colour,
                        juce::uint8 alpha, float outline)
{
    const auto area = juce::Rectangle<float> (diameter, diameter).withCentre (centre);
    g.setColour (colour.withAlpha (alpha));
    g.fillEllipse (area);
    g.setColour (colour);
    g.drawEllipse (area, outline);
}
} // namespace EnvelopeDisplayDrawing
