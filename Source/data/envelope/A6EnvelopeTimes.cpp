/*
 * Converts stage times between knob values, table units, seconds and display text. The knob
 * conversions first test for the off position, then round and clamp, so the curve table is read
 * with whole raw values within 0..4095. Typed seconds go the other way, through a units-to-raw
 * conversion.
 */
#include "data/envelope/A6EnvelopeTimes.h"

#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <cmath>

namespace A6EnvelopeTimes
{
namespace
{
constexpr int rawMaximum = 4095;
constexpr double unitsMinimum = 1.0;
constexpr double unitsMaximum = 65535.0;

double rawToUnits (int raw)
{
    return a6GroundTruthRawToDisplay (envelopeGroundTruthCurve, raw, 0, rawMaximum, unitsMinimum, unitsMaximum);
}

bool isOff (double value, bool zeroTimeAllowed)
{
    return zeroTimeAllowed && value <= zeroThreshold;
}
} // namespace

int knobValueToRaw (double knobValue, bool zeroTimeAllowed)
{
    if (isOff (knobValue, zeroTimeAllowed))
        return 0;
    return std::clamp (A6ValueCurveMath::roundToIntHalfAwayFromZero (knobValue), 1, rawMaximum);
}

double knobValueToUnits (double knobValue, bool zeroTimeAllowed)
{
    if (isOff (knobValue, zeroTimeAllowed))
        return 0.0;
    // Off is already handled, so passing false makes a nearly closed knob such as 0.3, which
    // rounds to 0, read as raw 1.
    return rawToUnits (knobValueToRaw (knobValue, false));
}

juce::String formatUnits (double units)
{
    const auto seconds = units < 1.0 ? secondsPerUnit : std::min (units, unitsMaximum) * secondsPerUnit;
    if (seconds < 1.0)
        return juce::String (A6ValueCurveMath::roundToIntHalfAwayFromZero (seconds * 1000.0)) + " ms";
    return juce::String (seconds, 2) + " s";
}

juce::String formatKnobValue (double knobValue, bool zeroTimeAllowed)
{
    if (isOff (knobValue, zeroTimeAllowed))
        return "OFF";
    return formatUnits (knobValueToUnits (knobValue, false));
}

double knobValueToSeconds (double knobValue, bool zeroTimeAllowed)
{
    if (isOff (knobValue, zeroTimeAllowed))
        return 0.0;
    const auto raw = std::clamp (A6ValueCurveMath::roundToIntHalfAwayFromZero (knobValue), 0, rawMaximum);
    return rawToUnits (raw) * secondsPerUnit;
}

double secondsToKnobValue (double seconds, bool zeroTimeAllowed)
{
    const auto s = A6ValueCurveMath::finiteOr (seconds, 0.0);
    if (isOff (s, zeroTimeAllowed))
        return 0.0;
    // The inner max asks for at least one unit; the outer one lifts a raw 0, which would read as
    // off, to 1.
    return std::max (a6EnvelopeTimeUnitsToRaw (std::max (s, secondsPerUnit) / secondsPerUnit), 1);
}

double responsivenessSkew (int responsiveness, double minimum)
{
    if (responsiveness == 1)
        return 1.0;
    // With minimum 0, 512 / 4095 is about 0.125, giving a skew of log 0.5 / log 0.125, about
    // 0.333; 128 gives about 0.2.
    const auto middle = responsiveness == 2 ? 512.0 : 128.0;
    // The framework's skew-from-mid-point rule: the skew that puts `middle`
    // at half the travel of minimum..4095.
    return std::log (0.5) / std::log ((middle - minimum) / ((double) rawMaximum - minimum));
}
} // namespace A6EnvelopeTimes
