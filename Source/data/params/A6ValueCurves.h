#pragma once

#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

// Raw-to-display conversions of the synth's 12-bit parameter values. Where the synth
// computes its display with integer scales the result must match its hundredths
// exactly; where no formula is known, measured calibration tables are interpolated.
// Everything here is pure and runs on any thread, including the MIDI input thread.

// One measured calibration point: the synth showed `display` for `raw`.
struct A6GroundTruthPoint
{
    int raw;
    double display;
};

// Calibration tables, ordered by strictly rising raw. Flat runs at the ends are measured
// data (the synth stops moving there), not transcription slips.

// Filter 1 cut-off in kHz ("filter1.frequency"). The last point sits at raw 4096 so the top
// of the range is a flat run; display bounds 0.0218 and 22.3482.
inline constexpr auto a6Filter1FrequencyCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.0218},    {24, 0.0232},   {60, 0.0255},    {98, 0.0282},   {127, 0.0304},   {334, 0.0549},
    {545, 0.092},   {790, 0.1663},  {960, 0.2484},   {1066, 0.3204}, {1303, 0.5583},  {1512, 0.8936},
    {1732, 1.4323}, {1965, 2.3038}, {2076, 2.8451},  {2208, 3.6163}, {2413, 5.0944},  {2526, 6.0606},
    {2771, 8.6531}, {2971, 11.13},  {3261, 15.1637}, {3529, 19.189}, {3745, 22.3482}, {4096, 22.3482},
});
static_assert (a6Filter1FrequencyCurve.size() == 24);

// Filter 2 cut-off in kHz ("filter2.frequency"); display bounds 0.0218 and 44.696.
inline constexpr auto a6Filter2FrequencyCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.0218},     {24, 0.0236},   {65, 0.0263},    {90, 0.0283},    {139, 0.0325},  {206, 0.0393},  {311, 0.053},
    {421, 0.0723},   {580, 0.1126},  {664, 0.142},    {831, 0.224},    {1004, 0.356},  {1225, 0.6529}, {1430, 1.068},
    {1671, 1.9936},  {1812, 2.6616}, {1932, 3.3978},  {2045, 4.3971},  {2266, 6.7414}, {2398, 8.7709}, {2526, 10.6916},
    {2855, 17.7557}, {3016, 22.156}, {3358, 32.5941}, {3618, 40.8661}, {3745, 44.696}, {4095, 44.696},
});
static_assert (a6Filter2FrequencyCurve.size() == 27);

// Arpeggiator length in percent as the parameter control converts it ("performance.arp.length");
// display bounds 0 and 100.
inline constexpr auto a6ArpLengthCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.0},      {47, 0.0},     {82, 0.01},    {145, 0.02},   {256, 0.03},   {305, 0.04},   {389, 0.05},
    {424, 0.06},   {480, 0.07},   {522, 0.08},   {541, 0.09},   {589, 0.1},    {646, 0.12},   {714, 0.14},
    {764, 0.16},   {834, 0.19},   {876, 0.21},   {922, 0.23},   {993, 0.27},   {1067, 0.31},  {1142, 0.37},
    {1281, 0.49},  {1378, 0.6},   {1496, 0.76},  {1596, 0.93},  {1726, 1.2},   {1892, 1.65},  {2033, 2.16},
    {2185, 2.88},  {2315, 3.69},  {2430, 4.58},  {2578, 6.05},  {2775, 8.75},  {2925, 11.59}, {3108, 16.31},
    {3238, 20.8},  {3479, 32.61}, {3581, 39.45}, {3791, 68.35}, {3900, 71.51}, {4069, 97.61}, {4074, 98.9},
    {4095, 100.0},
});
static_assert (a6ArpLengthCurve.size() == 43);

// Envelope stage time in hardware units of 2 ms; display bounds 1 and 65535.
inline constexpr auto envelopeGroundTruthCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 1.0},        {22, 1.0},       {31, 2.0},       {33, 3.0},       {76, 5.0},       {80, 6.0},
    {97, 7.0},       {116, 8.0},      {135, 9.0},      {140, 10.0},     {159, 11.0},     {160, 12.0},
    {182, 13.0},     {186, 15.0},     {209, 16.0},     {240, 19.0},     {289, 24.0},     {321, 27.0},
    {360, 32.0},     {386, 35.0},     {417, 39.0},     {456, 44.0},     {473, 47.0},     {497, 51.0},
    {567, 62.0},     {599, 68.0},     {682, 84.0},     {718, 93.0},     {754, 103.0},    {800, 113.0},
    {854, 128.0},    {911, 146.0},    {965, 167.0},    {1047, 198.0},   {1107, 225.0},   {1228, 290.0},
    {1329, 357.0},   {1398, 411.0},   {1456, 462.0},   {1497, 500.0},   {1503, 505.0},   {1645, 670.0},
    {1770, 860.0},   {1933, 1175.0},  {2070, 1520.0},  {2193, 1920.0},  {2330, 2515.0},  {2469, 3265.0},
    {2601, 4140.0},  {2781, 5800.0},  {3013, 8955.0},  {3148, 11520.0}, {3458, 20670.0}, {3607, 27135.0},
    {3729, 34070.0}, {3871, 44395.0}, {3975, 53895.0}, {4041, 61290.0}, {4078, 65295.0}, {4095, 65535.0},
});
static_assert (envelopeGroundTruthCurve.size() == 60);

// LFO rate in Hz.
inline constexpr auto lfoRateCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.0076295},   {20, 0.0095837}, {22, 0.0105472}, {85, 0.0413907}, {123, 0.064668}, {182, 0.0908265},
    {282, 0.1444252}, {496, 0.2674},   {767, 0.45},     {999, 0.6258},   {1394, 1.0081},  {1685, 1.3661},
    {1932, 1.7422},   {2182, 2.2321},  {2484, 3.0303},  {2751, 4.0},     {2970, 5.1546},  {3118, 6.1728},
    {3254, 7.5758},   {3481, 11.1111}, {3576, 13.5135}, {3665, 16.6666}, {3692, 17.8571}, {3718, 19.2308},
    {3720, 20.0},     {3744, 20.8333}, {3758, 21.7391}, {3771, 22.7273}, {3785, 23.8095}, {3814, 25.0},
    {4095, 25.0},
});
static_assert (lfoRateCurve.size() == 31);

// Sample-and-hold rate in Hz.
inline constexpr auto sampleHoldRateCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.02},     {200, 0.02},   {457, 0.03},   {792, 0.06},  {975, 0.09},   {1286, 0.16},  {1517, 0.25},
    {1781, 0.41},  {1992, 0.61},  {2266, 1.04},  {2522, 1.7},  {2723, 2.56},  {2953, 4.13},  {3168, 6.58},
    {3462, 13.16}, {3613, 20.83}, {3734, 31.25}, {3824, 50.0}, {3889, 71.43}, {4095, 100.0},
});
static_assert (sampleHoldRateCurve.size() == 20);

// The decoder's own tables live beside its other mappings.
namespace A6ProgramDumpMappings
{
// Tempo in BPM ("performance.tempo"); display bounds 0.458 and 500.
inline constexpr auto tempoCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.458},     {189, 12.131},   {289, 15.666},  {423, 18.61},    {505, 20.619},   {700, 25.316},
    {814, 28.222},  {949, 31.579},   {1015, 33.595}, {1118, 36.32},   {1275, 40.761},  {1387, 44.248},
    {1522, 48.86},  {1712, 56.285},  {1860, 63.291}, {2061, 72.639},  {2164, 78.74},   {2190, 80.0},
    {2264, 85.227}, {2445, 98.039},  {2469, 100.0},  {2503, 102.74},  {2590, 111.111}, {2641, 116.279},
    {2677, 120.0},  {2826, 138.889}, {2905, 150.0},  {3044, 175.439}, {3222, 222.222}, {3452, 309.278},
    {3589, 400.0},  {3625, 441.176}, {3654, 500.0},  {4095, 500.0},
});
static_assert (tempoCurve.size() == 34);

// Arpeggiator local tempo in BPM ("performance.arp.localbpm"); display bounds 0.46 and 600.
inline constexpr auto arpLocalBpmCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.46},      {34, 0.98},     {76, 2.22},     {159, 4.73},    {190, 5.7},     {238, 7.23},    {288, 8.87},
    {353, 11.05},   {391, 12.37},   {411, 13.07},   {459, 14.79},   {498, 16.22},   {529, 17.38},   {625, 21.11},
    {694, 23.92},   {819, 29.3},    {877, 31.95},   {963, 36.06},   {1045, 40.16},  {1109, 43.54},  {1198, 48.47},
    {1376, 59.29},  {1490, 67.11},  {1570, 72.99},  {1694, 82.87},  {1771, 89.29},  {1836, 95.24},  {1916, 103.09},
    {2000, 111.94}, {2171, 132.74}, {2305, 152.28}, {2400, 166.67}, {2546, 193.55}, {2718, 232.56}, {2931, 297.03},
    {3096, 365.85}, {3209, 428.57}, {3297, 483.87}, {3371, 545.45}, {3384, 566.04}, {3414, 588.24}, {3416, 600.0},
    {4095, 600.0},
});
static_assert (arpLocalBpmCurve.size() == 43);

// Arpeggiator length as the program-dump decoder reads it. It differs from a6ArpLengthCurve in
// its last three points (98.9 comes before 97.61 here), exactly as measured; keep both.
inline constexpr auto arpLengthCurve = std::to_array<A6GroundTruthPoint> ({
    {0, 0.0},      {47, 0.0},     {82, 0.01},    {145, 0.02},   {256, 0.03},   {305, 0.04},   {389, 0.05},
    {424, 0.06},   {480, 0.07},   {522, 0.08},   {541, 0.09},   {589, 0.1},    {646, 0.12},   {714, 0.14},
    {764, 0.16},   {834, 0.19},   {876, 0.21},   {922, 0.23},   {993, 0.27},   {1067, 0.31},  {1142, 0.37},
    {1281, 0.49},  {1378, 0.6},   {1496, 0.76},  {1596, 0.93},  {1726, 1.2},   {1892, 1.65},  {2033, 2.16},
    {2185, 2.88},  {2315, 3.69},  {2430, 4.58},  {2578, 6.05},  {2775, 8.75},  {2925, 11.59}, {3108, 16.31},
    {3238, 20.8},  {3479, 32.61}, {3581, 39.45}, {3791, 68.35}, {3900, 71.51}, {4074, 98.9},  {4079, 97.61},
    {4095, 100.0},
});
static_assert (arpLengthCurve.size() == 43);

} // namespace A6ProgramDumpMappings

namespace A6ValueCurveMath
{
inline constexpr int rawLimit = 4095;

inline int clampRaw (int raw) { return std::clamp (raw, 0, rawLimit); }

// The synth's display rounds halves away from zero; std::round does the same.
// Non-finite inputs (from parsed text) become 0 so no conversion below can see NaN.
inline double roundHalfAwayFromZero (double value) { return std::isfinite (value) ? std::round (value) : 0.0; }

inline int roundToIntHalfAwayFromZero (double value)
{
    constexpr double limit = 1.0e9;
    return static_cast<int> (roundHalfAwayFromZero (std::clamp (value, -limit, limit)));
}

inline double finiteOr (double value, double fallback) { return std::isfinite (value) ? value : fallback; }
} // namespace A6ValueCurveMath

// Display value of a raw value by straight-line interpolation in a calibration table.
// rawMin and rawMax are accepted for symmetry with the other conversions and not used;
// displayMin and displayMax are the clamp bounds, in either order.
template <std::size_t N>
double a6GroundTruthRawToDisplay (const std::array<A6GroundTruthPoint, N>& table, int raw, int rawMin, int rawMax,
                                  double displayMin, double displayMax)
{
    static_assert (N > 0);
    juce::ignoreUnused (rawMin, rawMax);
    const auto r = std::clamp (raw, 0, A6ValueCurveMath::rawLimit);
    const auto lo = std::min (displayMin, displayMax);
    const auto hi = std::max (displayMin, displayMax);

    double result = table[N - 1].display;
    if (table[0].raw >= r)
    {
        result = table[0].display;
    }
    else
    {
        for (std::size_t i = 1; i < N; ++i)
        {
            if (table[i].raw < r)
                continue;
            const auto r0 = static_cast<double> (table[i - 1].raw);
            const auto r1 = static_cast<double> (table[i].raw);
            const auto d0 = table[i - 1].display;
            const auto d1 = table[i].display;
            result = std::abs (r1 - r0) < 1.0e-6 ? d0 : d0 + (d1 - d0) * ((static_cast<double> (r) - r0) / (r1 - r0));
            break;
        }
    }
    return std::clamp (result, lo, hi);
}

// The raw value 0..4095 whose interpolated display comes nearest to `display`.
// Among candidates within 1e-6 of each other the earlier one wins, so flat runs
// resolve to their first raw value.
template <std::size_t N>
int a6GroundTruthDisplayToRaw (const std::array<A6GroundTruthPoint, N>& table, double display, int rawMin, int rawMax,
                               double displayMin, double displayMax)
{
    constexpr double epsilon = 1.0e-6;
    const auto lo = std::min (displayMin, displayMax);
    const auto hi = std::max (displayMin, displayMax);
    const auto v = std::clamp (A6ValueCurveMath::finiteOr (display, lo), lo, hi);

    if (v <= lo + epsilon)
        return 0;
    if (v >= hi - epsilon)
        return A6ValueCurveMath::rawLimit;

    for (const auto& point : table)
        if (std::abs (point.display - v) < epsilon)
            return std::clamp (point.raw, 0, A6ValueCurveMath::rawLimit);

    auto bestDistance = std::numeric_limits<double>::max();
    int bestRaw = 0;
    const auto consider = [&] (int candidate)
    {
        const auto distance =
            std::abs (a6GroundTruthRawToDisplay (table, candidate, rawMin, rawMax, displayMin, displayMax) - v);
        if (distance < bestDistance - epsilon)
        {
            bestDistance = distance;
            bestRaw = candidate;
        }
    };

    for (const auto& point : table)
        consider (std::clamp (point.raw, 0, A6ValueCurveMath::rawLimit));

    for (std::size_t i = 1; i < N; ++i)
    {
        const auto r0 = static_cast<double> (table[i - 1].raw);
        const auto r1 = static_cast<double> (table[i].raw);
        const auto d0 = table[i - 1].display;
        const auto d1 = table[i].display;
        if (std::abs (d1 - d0) < epsilon || v < std::min (d0, d1) - epsilon || v > std::max (d0, d1) + epsilon)
            continue;
        auto candidate = A6ValueCurveMath::roundToIntHalfAwayFromZero (r0 + (r1 - r0) * ((v - d0) / (d1 - d0)));
        if (candidate >= A6ValueCurveMath::rawLimit)
            candidate = A6ValueCurveMath::rawLimit;
        else if (candidate <= 0)
            candidate = 0;
        consider (candidate);
    }
    return bestRaw;
}

// Oscillator tuning. The synth reads semitone, cents and fine in integer bands with a
// dead zone around the centre; results are whole numbers. One fine unit is 0.1 cent.
double a6OscSemitoneRawToDisplay (int raw);
double a6OscCentsRawToDisplay (int raw);
double a6OscFineRawToDisplay (int raw);
// The middle of the display value's band (0 gives 2048, the dead zone's middle), so
// every whole display value survives display -> raw -> display.
int a6OscSemitoneDisplayToRaw (double display);
int a6OscCentsDisplayToRaw (double display);
int a6OscFineDisplayToRaw (double display);

// Envelopes. Times are in hardware units of 2 ms; 0 means a stage that is switched off.
bool isA6EnvelopeParameterId (const juce::String& id);
bool isA6EnvelopeTimeParameterId (const juce::String& id);
// The same for a table row's id, without building a juce::String on every text of every row.
bool isA6EnvelopeTimeParameterId (const char* id);
bool isA6EnvelopeLevelParameterId (const juce::String& id);
// Delay, decay 1, decay 2 and release 1 stages read their lowest raw value as off.
bool isA6EnvelopeOffCapableStageId (const juce::String& id);
bool isA6EnvelopeOffCapableStageId (const char* id);

int a6EnvelopeTimeUnitsToRaw (double units);
double a6EnvelopeTimeRawToDisplayValue (const A6ParameterInfo& info, int raw);
int a6EnvelopeTimeDisplayValueToRaw (const A6ParameterInfo& info, double units);
double a6EnvelopeLevelRawToDisplayValue (const A6ParameterInfo& info, int raw);
int a6EnvelopeLevelDisplayValueToRaw (const A6ParameterInfo& info, double display);
// "OFF", "<n> ms" below one second, "<s.ss> s" from one second on.
juce::String formatA6TimeDisplayValue (double units, bool offAllowed);

// The integer-scaled curves of the synth's percent-like parameters (value-curve kinds 4 to 8
// and 17). Any other kind gives displayMin / rawMin.
double a6ExactValueCurveRawToDisplay (const A6ParameterInfo& info, int raw);
int a6ExactValueCurveDisplayToRaw (const A6ParameterInfo& info, double display);
bool isA6ExactValueCurveKind (int valueCurveKind);

// Percentages -100.00..100.00 carried as 0..4095 with 2048 as zero. The synth scales
// bipolar percents and mod offsets by 65535, mod levels by 65534.
inline constexpr int a6BipolarPercentScaleDivisor = 65535;
inline constexpr int a6ModLevelScaleDivisor = 65534;
// The percentage a raw value (held to 0..4095) shows, in hundredths.
int a6BipolarPercentHundredths (int raw, int scaleDivisor);
// The raw value whose shown percentage lies nearest; percent is held to -100..100 and a
// value that is not a number counts as 0.
int a6BipolarPercentToRaw (double percent, int scaleDivisor);

// A row's full conversion: its calibration table when its id has one, else its exact
// curve, envelope time or level rule, tuning rule, or the straight line between its
// ends. The raw value is clamped to the row's range first and every raw result lies in
// it. Rounding to displayStep and custom display ranges are the control's business.
double a6RawToDisplayValue (const A6ParameterInfo& info, int raw);
int a6DisplayValueToRaw (const A6ParameterInfo& info, double display);
