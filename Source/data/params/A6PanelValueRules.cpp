/*
 * Converts stored raw or display values into the items that panels show, and items back into
 * values. Reading uses lists of upper bounds or a nearest-entry search, while writing mostly picks
 * from the header's raw tables through rawForItem. The bounds and the raws are separate numbers,
 * so a changed raw must still fall inside its item's band for a value to survive the round trip.
 * The remaining functions choose parameter field names and build or parse mod tab names. Nothing
 * here keeps state between calls.
 */
#include "data/params/A6PanelValueRules.h"

#include "data/params/A6InterfaceValueRules.h"
#include "data/params/A6LfoValues.h"
#include "data/params/A6ModSources.h"
#include "data/params/A6NearestValue.h"
#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <cmath>

namespace A6PanelValueRules
{
namespace
{
int heldRaw (int raw) noexcept
{
    return std::clamp (raw, 0, 4095);
}

// The first item whose upper bound lies above the raw; the last item after them all.
template <std::size_t N>
int itemBelow (const std::array<int, N>& upperBounds, int raw) noexcept
{
    // The bounds must rise and are exclusive. With { 684, 2021 }, raw 683 gives item 1, raw 684
    // gives item 2 and raw 2021 gives item 3.
    const auto held = heldRaw (raw);
    for (std::size_t i = 0; i < N; ++i)
        if (held < upperBounds[i])
            return static_cast<int> (i) + 1;
    return static_cast<int> (N) + 1;
}

// Items count from 1 and the array from 0. `other` is what an item outside the table sends, so
// each caller picks its own fallback.
template <std::size_t N>
int rawForItem (const std::array<int, N>& raws, int item, int other) noexcept
{
    return item >= 1 && item <= static_cast<int> (N) ? raws[static_cast<std::size_t> (item - 1)] : other;
}

int roundHalfAway (double value) noexcept
{
    return A6ValueCurveMath::roundToIntHalfAwayFromZero (value);
}
} // namespace

//==============================================================================
int envelopePolarityItem (int raw, int envelope) noexcept
{
    // Envelope indices start at 0, so 2 is ENV 3 and its raw is ignored.
    if (envelope >= 2)
        return 1;
    return raw < 2048 ? 2 : 1;
}

int envelopeLoopStartItem (int raw) noexcept
{
    return itemBelow (std::array { 415, 1234, 2181, 3000 }, raw);
}

int envelopeLoopEndItem (int raw) noexcept
{
    return itemBelow (std::array { 411, 1232, 2050, 2862, 3680 }, raw);
}

int envelopeLoopCountItem (double display)
{
    // Item numbers do not follow the count, because SUSTAIN and INFINITE sit before the counts in
    // the menu: 0 gives item 1, 241 item 2, 255 item 3, and a count of 5 gives item 8. SUSTAIN has
    // to be tested for itself, as everything above it reads as INFINITE.
    const auto v = roundHalfAway (display);
    if (v == loopCountSustain)
        return 2;
    if (v <= 0)
        return 1;
    if (v > loopCountSustain)
        return 3;
    return v == 240 ? 243 : v + 3;
}

int envelopeLoopTypeItem (int raw) noexcept
{
    return itemBelow (std::array { 684, 2021 }, raw);
}

int envelopeResetItem (int raw) noexcept
{
    return itemBelow (std::array { 667, 2000, 3381 }, raw);
}

int envelopeKeyBaseItem (double display)
{
    return std::clamp (roundHalfAway (display), 0, 127) + 1;
}

bool envelopeSustainPedalOn (int raw) noexcept
{
    return raw > 2047;
}

int envelopeCurveForRaw (int raw) noexcept
{
    // Returns a curve number from 0, not an item from 1; envelopeCurveRaw adds the 1 back. Raw
    // 1000 is 87 from 913 and 367 from 1367, so it reads as curve 2.
    return a6NearestValueIndex (envelopeCurveRaws, heldRaw (raw));
}

int envelopePolarityRaw (int item) noexcept
{
    return rawForItem (envelopePolarityRaws, item, 4095);
}

int envelopeLoopStartRaw (int item) noexcept
{
    return rawForItem (envelopeLoopStartRaws, item, 0);
}

int envelopeLoopEndRaw (int item) noexcept
{
    // Unlike the other loop tables, the fallback here is not 0 but 2458, the raw of item 4.
    return rawForItem (envelopeLoopEndRaws, item, 2458);
}

int envelopeLoopTypeRaw (int item) noexcept
{
    return rawForItem (envelopeLoopTypeRaws, item, 0);
}

int envelopeResetRaw (int item) noexcept
{
    return rawForItem (envelopeResetRaws, item, 0);
}

int envelopeCurveRaw (int curve) noexcept
{
    return rawForItem (envelopeCurveRaws, curve + 1, 0);
}

double envelopeLoopCountDisplay (int item) noexcept
{
    if (item <= 1)
        return 0.0;
    if (item == 2)
        return loopCountSustain;
    if (item == 3)
        return loopCountInfinite;
    // Undoes the shift of three in envelopeLoopCountItem: item 8 gives 5 again, and items past 243
    // stay at 240.
    return std::min (item - 3, 240);
}

double envelopeKeyBaseDisplay (int item) noexcept
{
    return std::clamp (item - 1, 0, 127);
}

double clampEnvelopeStageTime (double raw, bool mayBeZero) noexcept
{
    return std::clamp (raw, mayBeZero ? 0.0 : 1.0, 4095.0);
}

double envelopeStageLevelLow (int stage, int envelope) noexcept
{
    constexpr int attack = 1, release2 = 6;
    if (stage == release2)
        return -100.0;
    // For envelope index 2 (ENV 3), only RELEASE 2 gets the negative range, through the test
    // above.
    return stage != attack && envelope <= 1 ? -100.0 : 0.0;
}

const char* envelopeStageTimeField (int stage) noexcept
{
    static constexpr std::array<const char*, 7> fields { "delaytime", "attacktime",   "decay1time",  "decay2time",
                                                         "",          "release1time", "release2time" };
    return stage >= 0 && stage < 7 ? fields[static_cast<std::size_t> (stage)] : "";
}

std::pair<const char*, bool> envelopeStageLevelField (int stage) noexcept
{
    // A row's level slot often edits the level its stage leads to, named after the following
    // stage: stage 2 edits "decay2level" and stage 3 "sustainlevel".
    static constexpr std::array<const char*, 7> fields { "smoothtime", "attacklevel",   "decay2level", "sustainlevel",
                                                         "",           "release2level", "offsetlevel" };
    if (stage < 0 || stage >= 7)
        return { "", false };
    return { fields[static_cast<std::size_t> (stage)], stage == 0 };
}

const char* envelopeDynamicsField (int index) noexcept
{
    static constexpr std::array<const char*, 4> fields { "keytrack", "leveltrack", "velocitymod", "releasemod" };
    return index >= 0 && index < 4 ? fields[static_cast<std::size_t> (index)] : "";
}

//==============================================================================
int lfoWaveNumber (int raw) noexcept
{
    return itemBelow (std::array { 683, 1365, 2048, 2730, 3411 }, raw);
}

int lfoPolarityItem (int raw) noexcept
{
    const auto held = heldRaw (raw);
    // Items run against the raw: the lowest band is item 3 and the highest item 1.
    return held < 1024 ? 3 : held < 3070 ? 2 : 1;
}

int lfoTriggerTypeItem (int raw) noexcept
{
    // The menu order differs from the raw order, so the band number is mapped through this list.
    // Raw 1300 lies in the third band, which is item 1; raw 4095 lies in the sixth, which is item
    // 4.
    static constexpr std::array<int, 6> items { 3, 2, 1, 6, 5, 4 };
    return items[static_cast<std::size_t> (itemBelow (std::array { 401, 1201, 2051, 2851, 3651 }, raw) - 1)];
}

int lfoSyncSourceItem (int raw) noexcept
{
    return itemBelow (std::array { 1025, 3073 }, raw);
}

int lfoPeriodItem (int raw)
{
    return a6NearestValueIndex (A6StepSizes::rawValues(), raw) + 1;
}

int lfoStartMode (int raw) noexcept
{
    return raw < 2048 ? 1 : 0;
}

bool lfoFreeRun (int raw) noexcept
{
    return raw >= 2048;
}

std::pair<int, int> lfoSourceIds (int raw)
{
    const auto& source = A6ModSources::getSourceForRawValue (raw);
    return { source.sourceCategory, source.sourceType };
}

double sampleHoldRateKnobRaw (double hz)
{
    return A6LfoValues::sampleHoldRateHzToRaw (hz);
}

//==============================================================================
int envelopeTriggerModeRaw (int modeId) noexcept
{
    return rawForItem (envelopeTriggerModeRaws, modeId, 0);
}

int envelopeTriggerModeItem (int raw) noexcept
{
    // Raw 350 is equally far from 0 and 700 and shows mode 1.
    return a6NearestValueIndex (envelopeTriggerModeRaws, heldRaw (raw)) + 1;
}

//==============================================================================
int filter2InputItem (int raw) noexcept
{
    return A6InterfaceValueRules::nearestSelectorId (A6InterfaceValueRules::filter2InputRaws, raw);
}

int noiseExtSourceItem (int raw) noexcept
{
    return A6InterfaceValueRules::nearestSelectorId (A6InterfaceValueRules::noiseExtSourceRaws, raw);
}

int filter2InputRaw (int item) noexcept
{
    return rawForItem (A6InterfaceValueRules::filter2InputRaws, item, 0);
}

int noiseExtSourceRaw (int item) noexcept
{
    return rawForItem (A6InterfaceValueRules::noiseExtSourceRaws, item, 0);
}

//==============================================================================
namespace
{
int numberAfterLastSpace (const juce::String& name)
{
    // A name without a space is parsed whole, and text that does not start with a number gives 0;
    // callers must clamp the result before using it as an index.
    return name.fromLastOccurrenceOf (" ", false, false).getIntValue();
}
} // namespace

juce::String oscillatorIdPrefix (int page)
{
    return page == 2 ? "osc2." : "osc1.";
}

int getEnvelopeIndexForModTabName (const juce::String& name)
{
    for (int e = 0; e < 3; ++e)
        if (name.startsWith ("ENV " + juce::String (e + 1) + " MOD "))
            return e;
    return -1;
}

int getEnvelopeModIndexForTabName (const juce::String& name)
{
    // "ENV 2 MOD 3" gives 2. A missing number would give -1 and is held to 0.
    return std::clamp (numberAfterLastSpace (name) - 1, 0, 2);
}

juce::String getEnvelopeModTabName (int envelope, int mod)
{
    return "ENV " + juce::String (std::clamp (envelope, 0, 2) + 1) + " MOD "
           + juce::String (std::clamp (mod, 0, 2) + 1);
}

juce::String getWavesModTabName (bool oscillator2, int modIndex)
{
    const juce::String oscillator (oscillator2 ? "OSC2" : "OSC1");
    // Tested before the clamp, which would otherwise turn index 3 into the third MOD tab.
    if (modIndex == 3)
        return oscillator + " PWM";
    return oscillator + " MOD" + juce::String (std::clamp (modIndex, 0, 2) + 1);
}

int getFilterModLedIndex (const juce::String& name)
{
    // Any name that does not start with "FILTER 2" counts as filter 1. The result stays within
    // 0..5: "FILTER 2 MOD 3" gives 3 * 1 + 3 - 1 = 5.
    const auto filter = name.startsWith ("FILTER 2") ? 2 : 1;
    auto mod = std::min (numberAfterLastSpace (name), 3);
    if (mod < 2)
        mod = 1;
    return 3 * (filter - 1) + mod - 1;
}
} // namespace A6PanelValueRules
