#pragma once

#include <juce_core/juce_core.h>

// The small rules behind the top-bar menus, the mouse and the keyboard, kept
// apart from the window so each can be checked without one.
namespace A6MenuRules
{
// GEN RANGE: the value clamped to 0..100, caught by 25, 50 and 75 within 2.
double snapGenerationRange (double value);

// The highlighted row of a LIMITED RED dropdown: the red brightened by 0.18,
// each of red, green and blue moving toward 255 (truncated). ARGB in and out.
juce::uint32 brightenedLimitedRed (juce::uint32 argb);

// OSC and FILTER ENGINE: item index i of n spread over 0..4095 as
// round(i x 4095 / (n - 1)); no selection counts as the first item.
inline constexpr int oscEngineNrpn = 1793;
inline constexpr int filterEngineNrpn = 1794;
int engineOptimizerValue (int selectedIndex, int itemCount);

// A channel box's item id as a channel: 1 OMNI is 0, "CH n" (id n + 1) is n.
int channelForBoxId (int itemId);

// The skew that puts a knob's midpoint at `centre` of minimum..maximum; 1
// (linear) when the centre is the plain 50 or lies outside the range.
double widthKnobSkewForCentre (double centre, double minimum, double maximum);

// The arrow nudge of the last received NRPN in diagnostic mode.
struct DiagnosticNudge
{
    enum class Outcome
    {
        skipped,  // no NRPN received yet
        noOutput, // nowhere to send it
        boundary, // already at 0 or 16383
        sent,
    };
    Outcome outcome = Outcome::skipped;
    int channel = 1;
    int nrpn = -1;
    int value = -1;
    juce::String logLine;
};
DiagnosticNudge planDiagnosticNudge (int lastNrpn, int lastValue, int direction, bool outputAvailable,
                                     int outputSendChannel, int lastReceivedChannel);

// A right-drag on a morph endpoint: one step per 7 pixels, computed from the
// press position so rounding never accumulates.
int morphDragSteps (double dxPixels);
// One step of a morph endpoint: the parameter's display step, else one unit
// of its last decimal (at most 6), else 1. Interface slots (no parameter)
// step by 1.
double morphDragStepSize (bool hasParameter, double displayStep, int decimals);
} // namespace A6MenuRules
