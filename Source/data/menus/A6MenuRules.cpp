/*
 * Pure calculations for menu, mouse and keyboard handling: each takes plain numbers and returns a
 * number, or for the diagnostic nudge a plan with its log line. Out-of-range input is mostly
 * clamped or given a neutral result. Nothing is sent or stored here, so acting on a result is up
 * to the caller.
 */
#include "data/menus/A6MenuRules.h"

#include <cmath>

namespace A6MenuRules
{
double snapGenerationRange (double value)
{
    const auto v = juce::jlimit (0.0, 100.0, value);
    // The catch zones do not overlap, so their order is free: 48.5 becomes 50, while 47.9 stays.
    for (const auto stop : { 25.0, 50.0, 75.0 })
        if (std::abs (v - stop) <= 2.0)
            return stop;
    return v;
}

juce::uint32 brightenedLimitedRed (juce::uint32 argb)
{
    // Shrinks the distance to 255, so a channel cannot overflow: 100 gives 255 - 131.36 = 123.64,
    // cut to 123.
    const auto lift = [] (juce::uint32 channel)
    { return (juce::uint32) (255.0 - 0.8474576 * (255.0 - (double) channel)); };
    const auto r = lift ((argb >> 16) & 0xff);
    const auto g = lift ((argb >> 8) & 0xff);
    const auto b = lift (argb & 0xff);
    return (argb & 0xff000000u) | (r << 16) | (g << 8) | b;
}

int engineOptimizerValue (int selectedIndex, int itemCount)
{
    // Fewer than two items would make the divisor below zero or negative.
    if (itemCount < 2)
        return 0;
    const auto i = juce::jlimit (0, itemCount - 1, selectedIndex);
    // With five items, index 1 is 1023.75 and gives 1024.
    return juce::jlimit (0, 4095, (int) std::lround (i * 4095.0 / (itemCount - 1)));
}

int channelForBoxId (int itemId)
{
    return itemId < 1 ? 0 : juce::jmin (itemId, 17) - 1;
}

double widthKnobSkewForCentre (double centre, double minimum, double maximum)
{
    if (std::abs (centre - 50.0) <= 0.001 || maximum <= minimum)
        return 1.0;
    // The skew solves proportion ^ skew = 0.5: a centre of 25 in 0..100 gives log 0.5 / log 0.25 =
    // 0.5. At proportion 0 or 1 the logarithms give no usable skew.
    const auto proportion = (centre - minimum) / (maximum - minimum);
    if (proportion <= 0.0 || proportion >= 1.0)
        return 1.0;
    return std::log (0.5) / std::log (proportion);
}

DiagnosticNudge planDiagnosticNudge (int lastNrpn, int lastValue, int direction, bool outputAvailable,
                                     int outputSendChannel, int lastReceivedChannel)
{
    DiagnosticNudge nudge;
    nudge.nrpn = lastNrpn;
    nudge.value = lastValue;
    // The tests run in order: a missing value is reported before a missing output. Each refusal
    // leaves the last value in the plan unchanged.
    if (lastNrpn < 0 || lastValue < 0)
    {
        nudge.logLine = "Diagnostic NRPN nudge skipped: no last NRPN value is available.\n";
        return nudge;
    }
    if (! outputAvailable)
    {
        nudge.outcome = DiagnosticNudge::Outcome::noOutput;
        nudge.logLine = "No MIDI output is open. Open the A6 MIDI output before using diagnostic NRPN nudges.\n";
        return nudge;
    }
    // A step past either end is clamped back onto the last value, which is how the boundary is
    // recognised.
    const auto next = juce::jlimit (0, 16383, lastValue + direction);
    if (next == lastValue)
    {
        nudge.outcome = DiagnosticNudge::Outcome::boundary;
        nudge.logLine = "Diagnostic NRPN nudge stopped at raw boundary: parameter=" + juce::String (lastNrpn)
                        + " value=" + juce::String (lastValue) + "\n";
        return nudge;
    }
    nudge.outcome = DiagnosticNudge::Outcome::sent;
    nudge.value = next;
    // A send channel of 0 or less means none is fixed, so the last received channel is used.
    nudge.channel =
        outputSendChannel > 0 ? juce::jmin (16, outputSendChannel) : juce::jlimit (1, 16, lastReceivedChannel);
    // Number and value are split into 7-bit halves, high first: NRPN 1793 is logged as 99:14 98:1.
    nudge.logLine = "Diagnostic NRPN nudge sent: ch=" + juce::String (nudge.channel)
                    + " parameter=" + juce::String (lastNrpn) + " value=" + juce::String (next)
                    + " cc=[99:" + juce::String ((lastNrpn >> 7) & 127) + " 98:" + juce::String (lastNrpn & 127)
                    + " 6:" + juce::String (next >> 7) + " 38:" + juce::String (next & 127) + "]\n";
    return nudge;
}

int morphDragSteps (double dxPixels)
{
    // Rounded twice: 3.5 pixels become 4, and 4 / 7 = 0.57 already makes one step.
    const auto dx = std::nearbyint (dxPixels); // halves to even under the default rounding mode
    return (int) std::round (dx / 7.0);        // halves away from zero
}

double morphDragStepSize (bool hasParameter, double displayStep, int decimals)
{
    if (! hasParameter)
        return 1.0;
    if (displayStep > 0.0)
        return displayStep;
    // Two decimals give a step of 0.01.
    if (decimals > 0)
        return std::pow (10.0, -juce::jmin (6, decimals));
    return 1.0;
}
} // namespace A6MenuRules
