/*
 * Converts raw parameter values to display values and back. The two general entry points at the
 * end choose a rule in the same order: a measured table matched by id, then an exact value curve,
 * then an envelope id, then the tuning curves or a straight line. Exact percent curves work in
 * integer hundredths, and their inverse searches near an estimate for the raw that displays
 * closest to the request. Nothing is kept between calls; results depend on the row and the
 * constant tables. A change to one direction needs the matching change in the other.
 */
#include "data/params/A6ValueCurves.h"

#include <cstdint>
#include <string_view>

using namespace A6ValueCurveMath;

namespace
{
// Integer division rounding towards negative infinity; the tuning bands below the
// dead zone count downwards from it.
int floorDiv (int numerator, int denominator)
{
    // C++ division truncates towards zero, so -1 / 32 gives 0; the correction makes it -1, which
    // puts raw 2023 in the -1 semitone band.
    const auto quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

// numerator / denominator rounded with halves away from zero, in exact integers: the synth's
// hundredths are integer quotients and double division could land a hair off a half.
std::int64_t roundDiv (std::int64_t numerator, std::int64_t denominator)
{
    // Adding half the denominator to the magnitude rounds halves up, and the sign goes back on
    // afterwards: 5 / 2 gives 3 and -5 / 2 gives -3. The denominator must be positive.
    const auto magnitude = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// A whole display value in the tuning rules' range; out-of-range input lands beyond the
// ends, which the rules map to the end raw values.
int wholeDisplayValue (double display) { return roundToIntHalfAwayFromZero (display); }

// Finds the first raw of the band that shows the wanted whole number, then moves to the band's
// middle so that small raw changes keep the same display. For +1 semitone, 32 + 2072 = 2104 starts
// the band and 2104 + 15 = 2119 is returned. `limit` is the last value with a band of its own;
// beyond it the end raws are used.
int tuningDisplayToRaw (double display, int limit, int step, int positiveBase, int negativeBase, int bandMiddle)
{
    const auto n = wholeDisplayValue (display);
    if (n < -limit)
        return 0;
    if (n > limit)
        return rawLimit;
    // Zero has no regular band. It covers a wider dead zone, and 2048 lies inside the dead zones
    // of the three tuning curves.
    if (n == 0)
        return 2048;
    const auto base = step * n + (n > 0 ? positiveBase : negativeBase);
    if (base < 0)
        return 0;
    return std::min (base + bandMiddle, rawLimit);
}

// Envelope times are counted in units of 2 ms, as formatA6TimeDisplayValue shows, so this range
// spans 2 ms to 131.07 s.
constexpr double envelopeUnitsMin = 1.0;
constexpr double envelopeUnitsMax = 65535.0;
constexpr double offThreshold = 0.0001;

double envelopeTableRawToUnits (int raw)
{
    return a6GroundTruthRawToDisplay (envelopeGroundTruthCurve, raw, 0, rawLimit, envelopeUnitsMin, envelopeUnitsMax);
}

// Id tests run on every conversion of every row, so they read the table's C strings in place
// instead of building a juce::String each time.
bool endsWithAny (std::string_view text, std::initializer_list<std::string_view> suffixes)
{
    for (const auto suffix : suffixes)
        if (text.ends_with (suffix))
            return true;
    return false;
}

bool isEnvelopeTimeId (std::string_view id)
{
    return id.starts_with ("env") && endsWithAny (id, {".delaytime", ".attacktime", ".decay1time", ".decay2time",
                                                       ".release1time", ".release2time", ".smoothtime"});
}

// The suffix has no leading dot, so names that merely end in "level" match too, unlike the time
// suffixes.
bool isEnvelopeLevelId (std::string_view id) { return id.starts_with ("env") && id.ends_with ("level"); }

// Attack, release 2 and smooth times are left out: on those stages the lowest raw is a real time,
// not OFF.
bool isOffCapableStageId (std::string_view id)
{
    return endsWithAny (id, {".delaytime", ".decay1time", ".decay2time", ".release1time"});
}

// The view borrows the string's bytes, so it must not outlive `text`.
std::string_view view (const juce::String& text) { return {text.toRawUTF8(), text.getNumBytesAsUTF8()}; }

// Display hundredths of value-curve kinds 4, 5, 6, 8 and 17. `a` is the raw value clamped to
// the row's range, `e` the same clamped to 0..4095.
std::int64_t exactHundredths (int kind, int a, int e)
{
    switch (static_cast<A6ValueCurveKind> (kind))
    {
        case A6ValueCurveKind::a6UnipolarPercent:
            // The formula alone gives 9998 hundredths at 4095, so the top raw is set to 100.00
            // explicitly. Raw 2048 gives 5000, or 50.00.
            return e == rawLimit ? 10000 : roundDiv (std::int64_t{e} * 160000, 65535);
        case A6ValueCurveKind::a6BipolarPercent:
            return a6BipolarPercentHundredths (e, a6BipolarPercentScaleDivisor);
        case A6ValueCurveKind::a6ModLevel:
            return a6BipolarPercentHundredths (e, a6ModLevelScaleDivisor);
        case A6ValueCurveKind::env3AttackLevel:
            // The scale reaches 10000 at raw 4094 already; the cap stops 4095 from showing 100.02.
            return std::min<std::int64_t> (roundDiv (std::int64_t{e} * 10000, 4094), 10000);
        case A6ValueCurveKind::filterResonance:
            // The added offset would make raw 0 show 0.02, so zero is handled apart. Raw 1 shows
            // 0.05, and 4095 rounds to 100.00 without a special case.
            return a <= 0 ? 0 : roundDiv (std::int64_t{std::min (a, rawLimit)} * 160000 + 140000, 65536);
        default:
            return 0;
    }
}

// Each measured table gets its own pair of instantiated functions; storing them as plain function
// pointers lets rows with different tables sit in one array.
struct CalibratedRow
{
    const char* id;
    double displayMin, displayMax;
    double (*rawToDisplay) (int raw, double displayMin, double displayMax);
    int (*displayToRaw) (double display, double displayMin, double displayMax);
};

template <const auto& table>
double calibratedRawToDisplay (int raw, double displayMin, double displayMax)
{
    return a6GroundTruthRawToDisplay (table, raw, 0, rawLimit, displayMin, displayMax);
}

template <const auto& table>
int calibratedDisplayToRaw (double display, double displayMin, double displayMax)
{
    return a6GroundTruthDisplayToRaw (table, display, 0, rawLimit, displayMin, displayMax);
}

// The display bounds are plain data rather than template arguments: floating-point
// template parameters are not taken by every compiler the plug-in is built with.
template <const auto& table>
constexpr CalibratedRow calibrated (const char* id, double displayMin, double displayMax)
{
    return { id, displayMin, displayMax, &calibratedRawToDisplay<table>, &calibratedDisplayToRaw<table> };
}

// The rows the synth displays through a measured table, recognised by id.
constexpr std::array<CalibratedRow, 5> calibratedRows { {
    calibrated<a6Filter1FrequencyCurve> ("filter1.frequency", 0.0218, 22.3482),
    calibrated<a6Filter2FrequencyCurve> ("filter2.frequency", 0.0218, 44.696),
    calibrated<A6ProgramDumpMappings::tempoCurve> ("performance.tempo", 0.458, 500.0),
    calibrated<A6ProgramDumpMappings::arpLocalBpmCurve> ("performance.arp.localbpm", 0.46, 600.0),
    calibrated<a6ArpLengthCurve> ("performance.arp.length", 0.0, 100.0),
} };

const CalibratedRow* findCalibratedRow (const A6ParameterInfo& info)
{
    // Wrapping the id in a string_view compares the characters; comparing two const char pointers
    // would compare addresses.
    for (const auto& row : calibratedRows)
        if (std::string_view (info.id) == row.id)
            return &row;
    return nullptr;
}

// The raw value near `estimate` whose shown hundredths come nearest `target`. The estimate
// can miss by a step or two where the synth's rounding bunches values; the nearest raw
// within four steps is the one whose display matches.
template <typename HundredthsOf>
int nearestRawShowing (std::int64_t target, double estimate, HundredthsOf hundredthsOf)
{
    // Distance is measured in shown hundredths, not in raw steps, because several raws can lie
    // near the estimate while their displays differ from the target.
    const auto distanceAt = [&] (int candidate)
    {
        const auto difference = static_cast<std::int64_t> (hundredthsOf (candidate)) - target;
        return difference < 0 ? -difference : difference;
    };
    auto best = clampRaw (roundToIntHalfAwayFromZero (estimate));
    auto bestDistance = distanceAt (best);
    // The window is cut at both raw ends, so hundredthsOf is never asked about a raw outside
    // 0..4095.
    for (int candidate = std::max (best - 4, 0), last = std::min (best + 4, rawLimit); candidate <= last; ++candidate)
    {
        const auto distance = distanceAt (candidate);
        // The strict comparison keeps the estimate on a tie; among other equal candidates the
        // lowest wins.
        if (distance < bestDistance)
        {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

double linearRawToDisplay (const A6ParameterInfo& info, int raw)
{
    // A row with a single raw value would divide by zero below.
    if (info.rawMax == info.rawMin)
        return info.displayMin;
    const auto proportion = static_cast<double> (raw - info.rawMin) / static_cast<double> (info.rawMax - info.rawMin);
    // The signed difference also serves rows whose display falls as the raw rises: from 100 down
    // to 0, a proportion of 0.75 gives 25.
    return info.displayMin + (info.displayMax - info.displayMin) * proportion;
}

int linearDisplayToRaw (const A6ParameterInfo& info, double display)
{
    if (info.displayMax == info.displayMin)
        return info.rawMin;
    // The ends are ordered for the clamp alone. The proportion still uses the signed range, so on
    // a row running from 100 down to 0 over raws 0..4095, display 25 gives 0.75 and raw 3071.
    const auto lo = std::min (info.displayMin, info.displayMax);
    const auto hi = std::max (info.displayMin, info.displayMax);
    const auto v = std::clamp (finiteOr (display, info.displayMin), lo, hi);
    const auto proportion = (v - info.displayMin) / (info.displayMax - info.displayMin);
    const auto raw = roundToIntHalfAwayFromZero (info.rawMin + proportion * (info.rawMax - info.rawMin));
    return clampA6ParameterRaw (info, raw);
}
} // namespace

//==============================================================================
double a6OscSemitoneRawToDisplay (int raw)
{
    const auto r = clampRaw (raw);
    // Below the dead zone the bands are 32 raws wide: 1992..2023 shows -1. The max holds the
    // lowest raws at -60, where the division would reach -64.
    if (r < 2024)
        return std::max (floorDiv (r - 2024, 32), -60);
    // The zero band covers raws 2024 to 2103, 80 values against 32 for an ordinary semitone.
    if (r <= 2103)
        return 0.0;
    // Raw 2104 is the first to show +1. From 3992 upwards the display stays at 60, though the
    // division reaches 63 at raw 4095.
    return std::min (floorDiv (r - 2072, 32), 60);
}

double a6OscCentsRawToDisplay (int raw)
{
    const auto r = clampRaw (raw);
    if (r < 440)
        return -100.0;
    // Bands of 16 raws count up from -99 at raw 440 to -1 at 2008..2023.
    if (r <= 2023)
        return floorDiv (r - 440, 16) - 99;
    if (r <= 2087)
        return 0.0;
    // Starts at +1 on raw 2088 and ends at +99 on 3656..3671; higher raws show 100.
    if (r <= 3671)
        return floorDiv (r - 2088, 16) + 1;
    return 100.0;
}

double a6OscFineRawToDisplay (int raw)
{
    const auto r = clampRaw (raw);
    if (r < 416)
        return -100.0;
    if (r <= 1999)
        return floorDiv (r - 416, 16) - 99;
    // The zero band runs from 2000 to 2111, 112 raws against 64 for cents, which is why the two
    // curves have different bases in the inverse.
    if (r <= 2111)
        return 0.0;
    if (r <= 3695)
        return floorDiv (r - 2112, 16) + 1;
    return 100.0;
}

// The bases must agree with the band edges in the raw-to-display functions. The positive base is
// one step below the first raw of the +1 band (2104 - 32 = 2072 here), and the negative base is
// the first raw of the dead zone. The limit is one less than the largest display, so 60 semitones
// or 100 cents goes to an end raw.
int a6OscSemitoneDisplayToRaw (double display) { return tuningDisplayToRaw (display, 59, 32, 2072, 2024, 15); }
int a6OscCentsDisplayToRaw (double display) { return tuningDisplayToRaw (display, 99, 16, 2072, 2024, 7); }
int a6OscFineDisplayToRaw (double display) { return tuningDisplayToRaw (display, 99, 16, 2096, 2000, 7); }

//==============================================================================
bool isA6EnvelopeParameterId (const juce::String& id)
{
    return id.startsWith ("env1.") || id.startsWith ("env2.") || id.startsWith ("env3.");
}

bool isA6EnvelopeTimeParameterId (const juce::String& id) { return isEnvelopeTimeId (view (id)); }

// Constructing a string_view from a null pointer is undefined, so null is answered here first.
bool isA6EnvelopeTimeParameterId (const char* id) { return id != nullptr && isEnvelopeTimeId (id); }

bool isA6EnvelopeLevelParameterId (const juce::String& id) { return isEnvelopeLevelId (view (id)); }

bool isA6EnvelopeOffCapableStageId (const juce::String& id) { return isOffCapableStageId (view (id)); }

bool isA6EnvelopeOffCapableStageId (const char* id) { return id != nullptr && isOffCapableStageId (id); }

int a6EnvelopeTimeUnitsToRaw (double units)
{
    return a6GroundTruthDisplayToRaw (envelopeGroundTruthCurve, units, 0, rawLimit, envelopeUnitsMin, envelopeUnitsMax);
}

double a6EnvelopeTimeRawToDisplayValue (const A6ParameterInfo& info, int raw)
{
    // Separates OFF from the shortest time; the table lookup by itself would give 1 unit for the
    // lowest raw.
    if (isOffCapableStageId (info.id) && raw <= info.rawMin)
        return 0.0;
    return envelopeTableRawToUnits (raw);
}

namespace
{
// On a stage that can be switched off the lowest raw value means off, while the time table
// also gives its lowest raw value for the shortest time (1 unit). A time that is not off
// therefore takes at least the first raw value above off, so typing 2 ms never switches
// the stage off.
int offCapableTimeToRaw (const A6ParameterInfo& info, double units)
{
    // Must come before the table lookup, which has no value for OFF and would treat 0 as the
    // shortest time.
    if (finiteOr (units, 0.0) <= offThreshold)
        return info.rawMin;
    return clampA6ParameterRaw (info, std::max (a6EnvelopeTimeUnitsToRaw (units), info.rawMin + 1));
}
} // namespace

int a6EnvelopeTimeDisplayValueToRaw (const A6ParameterInfo& info, double units)
{
    if (!isOffCapableStageId (info.id))
        return clampA6ParameterRaw (info, a6EnvelopeTimeUnitsToRaw (units));
    return offCapableTimeToRaw (info, units);
}

// Reuses the envelope time table as the shape of the level curve. The position in the row's raw
// range is scaled to 0..4095, looked up as 1..65535 units, brought to 0..1, and then stretched
// over the display range. The lowest raw gives 1 unit, proportion 0 and therefore displayMin.
double a6EnvelopeLevelRawToDisplayValue (const A6ParameterInfo& info, int raw)
{
    double proportion = 0.0;
    if (info.rawMax > info.rawMin)
    {
        const auto placed = raw < info.rawMin ? 0 : std::min (raw, info.rawMax) - info.rawMin;
        const auto scaled = roundToIntHalfAwayFromZero (placed * 4095.0 / (info.rawMax - info.rawMin));
        const auto units = envelopeTableRawToUnits (scaled);
        proportion = std::clamp ((units - 1.0) / 65534.0, 0.0, 1.0);
    }
    return info.displayMin + (info.displayMax - info.displayMin) * proportion;
}

int a6EnvelopeLevelDisplayValueToRaw (const A6ParameterInfo& info, double display)
{
    // A flat display range would divide by almost zero, and an empty or reversed raw range has
    // nothing to scale, so both give rawMin.
    if (std::abs (info.displayMax - info.displayMin) < 1.0e-6 || info.rawMax <= info.rawMin)
        return info.rawMin;
    const auto lo = std::min (info.displayMin, info.displayMax);
    const auto hi = std::max (info.displayMin, info.displayMax);
    const auto v = std::clamp (finiteOr (display, info.displayMin), lo, hi);
    const auto proportion = std::clamp ((v - info.displayMin) / (info.displayMax - info.displayMin), 0.0, 1.0);
    // Undoes the forward scaling: proportion 0 becomes 1 unit and proportion 1 becomes 65535, the
    // ends of the table.
    const auto tableRaw = a6EnvelopeTimeUnitsToRaw (proportion * 65534.0 + 1.0);
    const auto k = roundToIntHalfAwayFromZero (static_cast<double> (info.rawMax - info.rawMin) * tableRaw / 4095.0);
    return k < 0 ? info.rawMin : std::min (info.rawMin + k, info.rawMax);
}

juce::String formatA6TimeDisplayValue (double units, bool offAllowed)
{
    // Tested before the clamp below, which would raise 0 to 1 unit and show 2 ms.
    if (offAllowed && finiteOr (units, 0.0) <= offThreshold)
        return "OFF";
    const auto wholeUnits = std::clamp (roundHalfAwayFromZero (units), envelopeUnitsMin, envelopeUnitsMax);
    // 499 units print as 998 ms; 500 units make 1000 ms and print as 1.00 s.
    const auto milliseconds = static_cast<int> (wholeUnits) * 2;
    if (milliseconds < 1000)
        return juce::String (milliseconds) + " ms";
    return juce::String (milliseconds / 1000.0, 2) + " s";
}

//==============================================================================
bool isA6ExactValueCurveKind (int valueCurveKind)
{
    // This list decides which kinds skip the id-based envelope rules in the general conversions. A
    // kind added here needs a case in exactHundredths and an estimate in the inverse as well.
    switch (static_cast<A6ValueCurveKind> (valueCurveKind))
    {
        case A6ValueCurveKind::a6UnipolarPercent:
        case A6ValueCurveKind::a6BipolarPercent:
        case A6ValueCurveKind::a6ModLevel:
        case A6ValueCurveKind::a6EnvelopeTime:
        case A6ValueCurveKind::env3AttackLevel:
        case A6ValueCurveKind::filterResonance:
            return true;
        default:
            return false;
    }
}

double a6ExactValueCurveRawToDisplay (const A6ParameterInfo& info, int raw)
{
    if (!isA6ExactValueCurveKind (info.valueCurveKind))
        return info.displayMin;
    const auto a = clampA6ParameterRaw (info, raw);
    // Envelope time is handled apart because it comes from the table in time units, not
    // hundredths. For this kind the lowest raw is OFF whatever the row's id.
    if (info.valueCurveKind == static_cast<int> (A6ValueCurveKind::a6EnvelopeTime))
        return a <= info.rawMin ? 0.0 : envelopeTableRawToUnits (a);
    return static_cast<double> (exactHundredths (info.valueCurveKind, a, clampRaw (a))) / 100.0;
}

int a6ExactValueCurveDisplayToRaw (const A6ParameterInfo& info, double display)
{
    const auto kind = info.valueCurveKind;
    if (!isA6ExactValueCurveKind (kind))
        return info.rawMin;

    // Must come before the percent clamp below, which would cut times at 100 units.
    if (kind == static_cast<int> (A6ValueCurveKind::a6EnvelopeTime))
        return offCapableTimeToRaw (info, display);

    const auto bipolar = kind == static_cast<int> (A6ValueCurveKind::a6BipolarPercent) ||
                         kind == static_cast<int> (A6ValueCurveKind::a6ModLevel);
    const auto v = std::clamp (finiteOr (display, 0.0), bipolar ? -100.0 : 0.0, 100.0);
    if (bipolar)
    {
        const auto isModLevel = kind == static_cast<int> (A6ValueCurveKind::a6ModLevel);
        const auto divisor = isModLevel ? a6ModLevelScaleDivisor : a6BipolarPercentScaleDivisor;
        return clampA6ParameterRaw (info, a6BipolarPercentToRaw (v, divisor));
    }

    // The request is rounded to the two decimals the display can show, so 99.996 counts as 100.00
    // and takes the top raw without a search.
    const auto target = static_cast<std::int64_t> (roundHalfAwayFromZero (100.0 * v));
    if (target > 9999)
        return clampA6ParameterRaw (info, rawLimit);
    if (target <= 0)
        return clampA6ParameterRaw (info, 0);

    // The estimate keeps the unrounded request and inverts the matching formula in
    // exactHundredths. For unipolar 50, 5000 * 65535 / 160000 is about 2047.97, so the search
    // starts at raw 2048.
    const auto hundredths = 100.0 * v;
    double estimate = 0.0;
    switch (static_cast<A6ValueCurveKind> (kind))
    {
        case A6ValueCurveKind::a6UnipolarPercent:
            estimate = hundredths * 65535.0 / 160000.0;
            break;
        case A6ValueCurveKind::env3AttackLevel:
            estimate = hundredths * 4094.0 / 10000.0;
            break;
        default:
            // Inverts the resonance formula, with 140000 / 10000 = 14 and 160000 / 10000 = 16. For
            // 50 it gives 2047.125, and raw 2047 does show 50.00.
            estimate = (hundredths * 65536.0 / 10000.0 - 14.0) / 16.0;
            break;
    }

    // The candidate can stand for both raw arguments because the search stays within 0..4095; the
    // row's own range is applied to the result afterwards.
    const auto hundredthsAt = [kind] (int candidate) { return exactHundredths (kind, candidate, candidate); };
    return clampA6ParameterRaw (info, nearestRawShowing (target, estimate, hundredthsAt));
}

int a6BipolarPercentHundredths (int raw, int scaleDivisor)
{
    const auto e = clampRaw (raw);
    // The top raw is pinned to 100.00 whatever the divisor, while raw 2048 gives 0 for every
    // divisor.
    if (e == rawLimit)
        return 10000;
    return static_cast<int> (roundDiv (std::int64_t{e - 2048} * 320000, std::max (scaleDivisor, 1)));
}

int a6BipolarPercentToRaw (double percent, int scaleDivisor)
{
    // NaN would pass through std::clamp unchanged, so it becomes 0 first; infinities are held at
    // the ends by the clamp.
    const auto v = std::clamp (std::isnan (percent) ? 0.0 : percent, -100.0, 100.0);
    const auto target = static_cast<std::int64_t> (roundHalfAwayFromZero (100.0 * v));
    // Requests that round to 100.00 or -100.00 go straight to the end raws, without relying on the
    // estimate.
    if (target > 9999)
        return rawLimit;
    if (target < -9999)
        return 0;

    // Uses the same floor of 1 as the forward function, so the estimate and the displays it is
    // compared with share one scale and the division stays defined.
    const auto divisor = std::max (scaleDivisor, 1);
    return nearestRawShowing (target, 100.0 * v * divisor / 320000.0 + 2048.0,
                              [divisor] (int candidate) { return a6BipolarPercentHundredths (candidate, divisor); });
}

//==============================================================================
double a6RawToDisplayValue (const A6ParameterInfo& info, int raw)
{
    const auto a = clampA6ParameterRaw (info, raw);

    // Takes priority over the row's valueCurveKind, and uses the display bounds measured with the
    // table rather than those in the parameter row.
    if (const auto* row = findCalibratedRow (info))
        return row->rawToDisplay (a, row->displayMin, row->displayMax);

    // Checked before the envelope ids, so an envelope row with an exact kind follows its kind and
    // not the id-based rule.
    if (isA6ExactValueCurveKind (info.valueCurveKind))
        return a6ExactValueCurveRawToDisplay (info, a);

    if (isEnvelopeTimeId (info.id))
        return a6EnvelopeTimeRawToDisplayValue (info, a);
    if (isEnvelopeLevelId (info.id))
        return a6EnvelopeLevelRawToDisplayValue (info, a);

    switch (static_cast<A6ValueCurveKind> (info.valueCurveKind))
    {
        case A6ValueCurveKind::oscFineLowerDisplay:
            return a6OscFineRawToDisplay (a);
        case A6ValueCurveKind::oscCentsLowerDisplay:
            return a6OscCentsRawToDisplay (a);
        case A6ValueCurveKind::semitoneDeadZone:
            return a6OscSemitoneRawToDisplay (a);
        // Kinds without a case, such as portamentoTime or lfoRate, are drawn as a straight line
        // between the row's display ends.
        default:
            return linearRawToDisplay (info, a);
    }
}

int a6DisplayValueToRaw (const A6ParameterInfo& info, double display)
{
    // The table covers the full raw span, so its answer still has to be held to the row's own
    // range.
    if (const auto* row = findCalibratedRow (info))
        return clampA6ParameterRaw (info, row->displayToRaw (display, row->displayMin, row->displayMax));

    if (isA6ExactValueCurveKind (info.valueCurveKind))
        return a6ExactValueCurveDisplayToRaw (info, display);

    if (isEnvelopeTimeId (info.id))
        return a6EnvelopeTimeDisplayValueToRaw (info, display);
    if (isEnvelopeLevelId (info.id))
        return clampA6ParameterRaw (info, a6EnvelopeLevelDisplayValueToRaw (info, display));

    // The tuning inverses know nothing of the row and may return 0 or 4095, hence the clamp on
    // each result.
    switch (static_cast<A6ValueCurveKind> (info.valueCurveKind))
    {
        case A6ValueCurveKind::oscFineLowerDisplay:
            return clampA6ParameterRaw (info, a6OscFineDisplayToRaw (display));
        case A6ValueCurveKind::oscCentsLowerDisplay:
            return clampA6ParameterRaw (info, a6OscCentsDisplayToRaw (display));
        case A6ValueCurveKind::semitoneDeadZone:
            return clampA6ParameterRaw (info, a6OscSemitoneDisplayToRaw (display));
        default:
            return linearDisplayToRaw (info, display);
    }
}
