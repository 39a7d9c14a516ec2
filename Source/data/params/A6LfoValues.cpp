/*
 * Converts two rates between raw 0..4095 positions and hertz, and holds the menus whose items pair
 * an id or a text with a raw value. Raw to hertz goes through a shared curve helper, while hertz
 * to raw walks the same calibration points in rawForRate. The menu lookups scan small constant
 * tables and return a reference, with a fixed fallback entry for an unknown id or text. Nothing
 * here keeps changeable state, so calls may come in any order.
 */
#include "data/params/A6LfoValues.h"

#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <cmath>

namespace A6LfoValues
{
namespace
{
// The raw position of a rate on a rising calibration curve: rates at or
// below the curve's start (or not a number) give 0; above its top they are
// held to it. Otherwise the segment that ends at the first point (from the
// second on) at or above the rate is walked linearly; a flat segment gives
// its start.
template <std::size_t N>
double rawForRate (const std::array<A6GroundTruthPoint, N>& curve, double hz, double minHz, double maxHz)
{
    // The comparison is negated so that NaN, which compares false with everything, also leaves
    // here.
    if (! (hz > minHz))
        return 0.0;
    const auto rate = std::min (hz, maxHz);
    for (std::size_t k = 1; k < N; ++k)
    {
        if (curve[k].display < rate)
            continue;
        const auto& a = curve[k - 1];
        const auto& b = curve[k];
        // Keeps the division below from running on a zero or nearly zero difference when two
        // neighbouring points show the same rate.
        if (std::abs (b.display - a.display) < 1.0e-6)
            return a.raw;
        return a.raw + (b.raw - a.raw) * (rate - a.display) / (b.display - a.display);
    }
    return curve[N - 1].raw;
}
} // namespace

double rateRawToHz (int raw)
{
    return a6GroundTruthRawToDisplay (lfoRateCurve, raw, 0, 4095, minRateHz, maxRateHz);
}

double rateHzToRaw (double hz)
{
    return rawForRate (lfoRateCurve, hz, minRateHz, maxRateHz);
}

double sampleHoldRateRawToHz (int raw)
{
    return a6GroundTruthRawToDisplay (sampleHoldRateCurve, raw, 0, 4095, minSampleHoldRateHz, maxSampleHoldRateHz);
}

double sampleHoldRateHzToRaw (double hz)
{
    return rawForRate (sampleHoldRateCurve, hz, minSampleHoldRateHz, maxSampleHoldRateHz);
}

//==============================================================================
bool isDelayOff (double units)
{
    return ! (units > 0.0001);
}

double delayUnitsToSend (double units)
{
    if (isDelayOff (units))
        return 0.0;
    // The lower bound matters for a short delay that is on: 0.3 rounds to 0, which would mean off,
    // and is raised to 1.
    return std::clamp (std::round (std::min (units, 65535.0)), 1.0, 65535.0);
}

//==============================================================================
constinit const std::array<WaveType, 6> waveTypes { {
    { 1, "SQUARE", 0, 0, true },
    { 2, "SAW", 800, 1, true },
    { 3, "TRIANGLE", 1600, 2, true },
    { 4, "SINE", 2400, 3, false },
    { 5, "RANDOM", 3200, 4, false },
    { 6, "NOISE", 4095, 5, false },
} };

const WaveType& waveTypeForId (int id)
{
    for (const auto& wave : waveTypes)
        if (wave.id == id)
            return wave;
    // Static storage keeps the returned reference valid after the call ends.
    static constexpr WaveType none { 0, "", 0, 0, true };
    return none;
}

bool waveTextHasWidth (const juce::String& text)
{
    for (const auto& wave : waveTypes)
        if (text == wave.text)
            return wave.hasWidth;
    return true;
}

constinit const std::array<CodedItem, 3> polarities { {
    { 1, "POSITIVE", 4095, 0 },
    { 2, "BI-POLARIZED", 2050, 1 },
    { 3, "NEGATIVE", 0, 2 },
} };

const CodedItem& polarityForId (int id)
{
    for (const auto& polarity : polarities)
        if (polarity.id == id)
            return polarity;
    static constexpr CodedItem none { 0, "", 4095, 0 };
    return none;
}

int syncSourceRawForId (int id)
{
    // Id 1 falls to the 0 branch, which equals its table entry; id 2 reads element 1, 2050.
    return id >= 2 && id <= 3 ? syncSourceRaws[static_cast<size_t> (id - 1)] : 0;
}

//==============================================================================
constinit const std::array<CodedItem, 6> triggerTypes { {
    { 1, "POSITIVE", 1600, 0 },
    { 2, "BI-POLAR", 800, 2 },
    { 3, "NEGATIVE", 0, 1 },
    { 4, "ABSOLUTE POSITIVE", 4095, 3 },
    { 5, "ABSOLUTE BI-POLAR", 3200, 5 },
    { 6, "ABSOLUTE NEGATIVE", 2500, 4 },
} };

const CodedItem& triggerTypeForText (const juce::String& text)
{
    for (const auto& type : triggerTypes)
        if (text == type.text)
            return type;
    return triggerTypes.front();
}

constinit const std::array<const char*, 7> envelopeTriggerModeTexts {
    "NORMAL 1", "NORMAL 2", "FREERUN", "FR-SUSTAIN", "SUS-REL", "MOD TRIG", "MOD TRIG GATE",
};
constinit const std::array<const char*, 3> arpeggiatorTriggerVoxTexts { "FIRST", "OLDEST", "NEWEST" };
constinit const std::array<const char*, 2> arpeggiatorTriggerModeTexts { "NORMAL", "ADVANCE" };

int evenlySpreadItemRaw (int itemCount, int selectedId)
{
    if (itemCount < 2)
        return 0;
    const auto index = std::clamp (selectedId - 1, 0, itemCount - 1);
    // Multiplying by a double keeps the fraction for the rounding: item 2 of 7 lies at 682.5 and
    // gives 682, item 2 of 3 lies at 2047.5 and gives 2048.
    return std::clamp (juce::roundToInt (index * 4095.0 / (itemCount - 1)), 0, 4095);
}
} // namespace A6LfoValues
