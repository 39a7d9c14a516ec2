/*
 * Converts between a control's raw value and what its widgets and labels show. rawToDisplay and
 * displayToRaw are the two directions, and the value texts, widget positions and travel are built
 * on them. A gesture comes back through getRawForWidgetValue, which needs the same Travel that
 * placed the widget, because that says whether the widget's number is raw or display. No state is
 * kept between calls; the conversion curves come from A6ValueCurves.
 */
#include "data/params/A6ControlValues.h"

#include "data/params/A6CustomRangeRules.h"
#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace A6ControlValues
{
namespace
{
using A6ValueCurveMath::roundHalfAwayFromZero;
using A6ValueCurveMath::roundToIntHalfAwayFromZero;

constexpr double tinyTolerance = 1.0e-6;

bool idIs (const A6ParameterInfo& info, const char* id)
{
    // A row without an id matches no name; strcmp must not be given the null.
    return info.id != nullptr && std::strcmp (info.id, id) == 0;
}

bool isKind (const A6ParameterInfo& info, A6ParameterKind kind)
{
    return info.kind == static_cast<int> (kind);
}

bool isFilterFrequencyRow (const A6ParameterInfo& info)
{
    return idIs (info, "filter1.frequency") || idIs (info, "filter2.frequency");
}

// The rounding that keeps -0 out of every value text.
double withoutNegativeZero (double value)
{
    return value == 0.0 ? 0.0 : value;
}

double roundToStep (double value, double step)
{
    // The negated test also catches a NaN step, which like 0 or a negative one leaves the value
    // unrounded. Otherwise the grid counts from 0, not from the row's minimum: 3.3 at step 0.5
    // gives 6.6, then 7, then 3.5.
    if (! (step > 0.0))
        return value;
    return roundHalfAwayFromZero (value / step) * step;
}

// A bipolar control shows exactly its centre at its raw centre, so a row
// from -100 to 100 reads 0 (never 0.05 or -0) at raw 2047 and 2048.
double snapToCentre (const A6ParameterInfo& info, int raw, double value)
{
    if (info.valueCurveKind != static_cast<int> (A6ValueCurveKind::linear) || info.rawMin >= info.rawMax)
        return value;
    // Doubling avoids a half: for raw 0 to 4095 the difference is -1 at 2047 and 1 at 2048, but -3
    // at 2046. A raw range with a whole middle passes only that one raw.
    if (std::abs (2 * static_cast<long long> (raw) - info.rawMin - info.rawMax) > 1)
        return value;

    const auto step = info.displayStep;
    const auto middle = (info.displayMin + info.displayMax) / 2.0;
    if (std::abs (value - middle) > std::max (tinyTolerance, 2.0 * step))
        return value;
    if (step > 0.0)
    {
        // The middle must be a whole number of steps from displayMin, or the row would show a
        // value off its grid: 0 to 127 at step 1 has its middle 63.5 steps up and is left alone.
        // The sign of the range is not tested, so a linear 0 to 100 row can snap to 50 as well.
        const auto steps = (middle - info.displayMin) / step;
        if (std::abs (steps - std::round (steps)) > tinyTolerance)
            return value;
    }
    return middle;
}

bool isPortamentoTimeRow (const A6ParameterInfo& info)
{
    return idIs (info, "performance.portamento.time") || idIs (info, "performance.lowerportamento.time");
}

juce::String formatWithDecimals (double value, int decimals)
{
    if (decimals <= 0)
        return juce::String (roundToIntHalfAwayFromZero (value));

    // Rounding before the text is made settles halves away from zero, and lets -0.04 at one
    // decimal print as 0.0 without a minus sign.
    const auto scale = std::pow (10.0, decimals);
    const auto rounded = withoutNegativeZero (roundHalfAwayFromZero (value * scale) / scale);
    return juce::String (rounded, decimals);
}
} // namespace

DisplayBounds rowDisplayBounds (const A6ParameterInfo& info)
{
    // std::clamp needs its ends in order, so a row from 0 to -48 gives lower -48 and upper 0.
    return { std::min (info.displayMin, info.displayMax), std::max (info.displayMin, info.displayMax) };
}

double rawToDisplay (const A6ParameterInfo& info, int raw)
{
    // A row with one raw value converts to its display minimum, which lies on
    // its step grid and inside its range, so the steps below keep it.
    const auto clamped = clampA6ParameterRaw (info, raw);
    auto value = a6RawToDisplayValue (info, clamped);
    value = roundToStep (value, info.displayStep);
    value = snapToCentre (info, clamped, value);

    // The bounds come last because rounding to a step can overshoot an end: with a maximum of 7.5
    // and step 2, 7.5 becomes 8 and is brought back to 7.5.
    const auto bounds = rowDisplayBounds (info);
    return withoutNegativeZero (std::clamp (value, bounds.lower, bounds.upper));
}

int displayToRaw (const A6ParameterInfo& info, double display)
{
    return clampA6ParameterRaw (info, a6DisplayValueToRaw (info, display));
}

bool usesRawSliderTravel (const A6ParameterInfo& info)
{
    return isEnvelopeTimeControl (info) || isFilterFrequencyRow (info);
}

bool usesRawKnobTravel (const A6ParameterInfo& info)
{
    return usesRawSliderTravel (info) || info.valueCurveKind == static_cast<int> (A6ValueCurveKind::semitoneDeadZone);
}

bool isEnvelopeTimeControl (const A6ParameterInfo& info)
{
    return isA6EnvelopeTimeParameterId (info.id)
           || info.valueCurveKind == static_cast<int> (A6ValueCurveKind::a6EnvelopeTime);
}

juce::String formatDisplayValue (const A6ParameterInfo& info, double display)
{
    if (isPortamentoTimeRow (info) && display <= 0.0001)
        return "OFF";
    // Narrower than isEnvelopeTimeControl: a row that only shares the envelope-time curve is
    // printed with its decimals.
    if (isA6EnvelopeTimeParameterId (info.id))
        return formatA6TimeDisplayValue (display, isA6EnvelopeOffCapableStageId (info.id));
    return formatWithDecimals (display, info.decimals);
}

juce::String getValueText (const A6ParameterInfo& info, int raw)
{
    const auto clamped = clampA6ParameterRaw (info, raw);
    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::continuous:
            return formatDisplayValue (info, rawToDisplay (info, clamped));
        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            // Any raw other than offRaw reads "On", even one between the two states.
            return clamped == info.offRaw ? "Off" : "On";
        case A6ParameterKind::enumButtons:
            for (int i = 0; i < std::clamp (info.choiceCount, 0, 3); ++i)
                if (info.choices[(size_t) i].raw == clamped)
                    return info.choices[(size_t) i].label;
            return "Custom";
        case A6ParameterKind::momentaryButton:
            return "Press";
    }
    return {};
}

bool parseDisplayValueText (const juce::String& text, double& out)
{
    std::optional<double> value;
    // The parser can succeed without a value, so both results are tested before out is written.
    if (! A6CustomRangeRules::parseOptionalValue (text, value) || ! value.has_value())
        return false;
    out = *value;
    return true;
}

//==============================================================================
Travel getTravel (const A6ParameterInfo& info, bool rawTravel, double activeMinimum, double activeMaximum)
{
    Travel travel;
    travel.inRawUnits = rawTravel;
    if (rawTravel)
    {
        // A row may map a higher display value to a lower raw, so the raw ends are put in order
        // again.
        const auto a = displayToRaw (info, activeMinimum);
        const auto b = displayToRaw (info, activeMaximum);
        travel.start = std::min (a, b);
        travel.end = std::max (a, b);
        travel.interval = 1.0;
    }
    else
    {
        travel.start = std::min (activeMinimum, activeMaximum);
        travel.end = std::max (activeMinimum, activeMaximum);
        travel.interval = info.displayStep > 0.0 ? info.displayStep : 0.0;
    }
    return travel;
}

double getWidgetValueForRaw (const A6ParameterInfo& info, const Travel& travel, int raw)
{
    const auto value =
        travel.inRawUnits ? static_cast<double> (clampA6ParameterRaw (info, raw)) : rawToDisplay (info, raw);
    // A raw beyond a narrowed range rests the widget at the nearer end and is itself unchanged:
    // with a travel of 20 to 60, a display value of 80 stands at 60.
    return std::clamp (value, travel.start, travel.end);
}

int getRawForWidgetValue (const A6ParameterInfo& info, const Travel& travel, double value)
{
    // std::clamp would pass a NaN through, so the travel's start replaces it first.
    const auto held = std::clamp (A6ValueCurveMath::finiteOr (value, travel.start), travel.start, travel.end);
    if (travel.inRawUnits)
        return clampA6ParameterRaw (info, roundToIntHalfAwayFromZero (held));
    return displayToRaw (info, held);
}

//==============================================================================
bool isPulseWidthRow (const A6ParameterInfo& info)
{
    return isKind (info, A6ParameterKind::continuous) && (idIs (info, "osc1.pwm") || idIs (info, "osc2.pwm"));
}

double applyPulseWidthCatch (const A6ParameterInfo& info, double display, double squareWidthCenter, bool shiftHeld)
{
    if (! isPulseWidthRow (info))
        return display;
    const auto value = std::clamp (display, 0.0, 100.0);
    const auto centre = std::clamp (squareWidthCenter, 0.0, 100.0);
    // The edge counts: around 50, both 48 and 52 become 50, while 47.9 stays. Shift skips the
    // catch but not the limits of 0 to 100.
    if (! shiftHeld && std::abs (value - centre) <= 2.0)
        return centre;
    return value;
}

int nextSawModeRaw (int raw)
{
    if (raw == 1)
        return 2;
    if (raw == 2)
        return 0;
    return 1;
}

int getSourceCycleCode (int raw)
{
    // Codes lie 585 raw steps apart (4095 / 7) and the nearest wins: raw 292 reads 0, raw 293
    // reads 1.
    const auto code = roundToIntHalfAwayFromZero (std::clamp (raw, 0, 4095) * 7.0 / 4095.0);
    return std::clamp (code, 0, 7);
}

int nextSourceCycleRaw (int raw)
{
    const auto code = getSourceCycleCode (raw);
    const auto next = code >= 7 ? 0 : code + 1;
    // Gives the exact raw of the next code, whatever the old raw's offset: 1800 reads 3, so the
    // result is 4 * 585 = 2340.
    return roundToIntHalfAwayFromZero (next * 4095.0 / 7.0);
}

int getDefaultRaw (const A6ParameterInfo& info)
{
    if (isKind (info, A6ParameterKind::momentaryButton))
        return clampA6ParameterRaw (info, info.onRaw);
    // An enum row without choices falls through to offRaw.
    if (isKind (info, A6ParameterKind::enumButtons) && info.choiceCount > 0)
        return clampA6ParameterRaw (info, info.choices[0].raw);
    return clampA6ParameterRaw (info, info.offRaw);
}

double getStartingDisplayValue (const A6ParameterInfo& info, double squareWidthCenter)
{
    if (isPulseWidthRow (info))
        return squareWidthCenter;
    const auto bounds = rowDisplayBounds (info);
    // Zero must lie strictly inside: a row from -48 to 0 starts at -48.
    if (bounds.lower < 0.0 && bounds.upper > 0.0)
        return 0.0;
    if (info.displayMin == 0.0 && info.displayMax == 100.0)
        return 50.0;
    return info.displayMin;
}

int getStartingRaw (const A6ParameterInfo& info, double squareWidthCenter)
{
    if (info.kind != static_cast<int> (A6ParameterKind::continuous))
        return clampA6ParameterRaw (info, getDefaultRaw (info));
    const auto bounds = rowDisplayBounds (info);
    // squareWidthCenter comes from the caller, so the start is held to the row's range before it
    // is converted.
    return clampA6ParameterRaw (
        info, displayToRaw (info, juce::jlimit (bounds.lower, bounds.upper, getStartingDisplayValue (info, squareWidthCenter))));
}

std::optional<int> getKeyboardNudgeRaw (const A6ParameterInfo& info, int currentRaw, int direction)
{
    if (direction == 0)
        return std::nullopt;

    const auto current = clampA6ParameterRaw (info, currentRaw);
    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::continuous:
            // At either end of the range the clamp returns the current raw again, not nullopt.
            return clampA6ParameterRaw (info, current + (direction > 0 ? 1 : -1));
        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            // This tests onRaw where getValueText tests offRaw, so a raw between the two reads
            // "On" and still goes to onRaw, in either direction.
            return clampA6ParameterRaw (info, current != info.onRaw ? info.onRaw : info.offRaw);
        case A6ParameterKind::enumButtons:
        {
            const auto count = std::clamp (info.choiceCount, 0, 3);
            if (count == 0)
                return std::nullopt;
            // A raw that matches no choice counts as the first: down selects the first choice, up
            // the second if there is one.
            int index = 0;
            for (int i = 0; i < count; ++i)
                if (info.choices[(size_t) i].raw == current)
                {
                    index = i;
                    break;
                }
            // The list does not wrap: a step past either end stays on that choice.
            index = std::clamp (index + (direction > 0 ? 1 : -1), 0, count - 1);
            return clampA6ParameterRaw (info, info.choices[(size_t) index].raw);
        }
        case A6ParameterKind::momentaryButton:
            return std::nullopt;
    }
    return std::nullopt;
}
} // namespace A6ControlValues
