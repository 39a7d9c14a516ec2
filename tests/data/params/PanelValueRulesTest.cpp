/*
 * Checks how A6PanelValueRules turns stored raw values into selector items and back, and how
 * oscillator settings become an estimated pitch. One table probes the raws on both sides of a
 * threshold, a second sends each selector's items to raw and back. Several of those raws come from
 * A6LfoValues, A6StepSizes or A6ModSources, so the round trips also hold these tables to the
 * reading rules. The later tests cover limits, field and tab names, and the pitch estimate with
 * and without a model's prediction.
 */
#include "data/params/A6LfoValues.h"
#include "data/params/A6ModSources.h"
#include "data/params/A6PanelValueRules.h"
#include "data/params/A6PitchEstimate.h"
#include "data/params/A6StepSizes.h"

#include <gtest/gtest.h>

#include <functional>

namespace R = A6PanelValueRules;

namespace
{
// One row per raw value; std::function lets rules of different origin share the table as long as
// they take and return an int.
struct Threshold
{
    const char* rule;
    std::function<int (int)> item;
    int raw;
    int expected;
};
} // namespace

TEST (PanelValueRules, StoredRawsReadAsTheItemsTheirThresholdsGive)
{
    // Rows mostly come in pairs around a boundary, so a threshold moved by one fails. Item order
    // need not follow raw order: polarity counts down from item 3 at low raws, and trigger type
    // jumps from item 1 to item 6. There 2050 is the middle between the raws 1600 and 2500 and
    // still goes to the lower raw, while 2051 goes to the upper. Smooth slope gives a curve
    // counted from 0, the other selector items count from 1.
    const Threshold cases[] = {
        { "loop start", R::envelopeLoopStartItem, 414, 1 },
        { "loop start", R::envelopeLoopStartItem, 415, 2 },
        { "loop start", R::envelopeLoopStartItem, 2999, 4 },
        { "loop start", R::envelopeLoopStartItem, 3000, 5 },
        { "loop start", R::envelopeLoopStartItem, -50, 1 },
        { "loop end", R::envelopeLoopEndItem, 2861, 4 },
        { "loop end", R::envelopeLoopEndItem, 2862, 5 },
        { "loop end", R::envelopeLoopEndItem, 4095, 6 },
        { "loop type", R::envelopeLoopTypeItem, 683, 1 },
        { "loop type", R::envelopeLoopTypeItem, 684, 2 },
        { "loop type", R::envelopeLoopTypeItem, 2021, 3 },
        { "reset", R::envelopeResetItem, 666, 1 },
        { "reset", R::envelopeResetItem, 3381, 4 },
        { "smooth slope", R::envelopeCurveForRaw, 228, 0 },
        { "smooth slope", R::envelopeCurveForRaw, 229, 1 },
        { "smooth slope", R::envelopeCurveForRaw, 685, 1 }, // halfway: the lower curve
        { "smooth slope", R::envelopeCurveForRaw, 686, 2 },
        { "smooth slope", R::envelopeCurveForRaw, 9999, 8 },
        { "lfo shape", R::lfoWaveNumber, 682, 1 },
        { "lfo shape", R::lfoWaveNumber, 683, 2 },
        { "lfo shape", R::lfoWaveNumber, 3410, 5 },
        { "lfo shape", R::lfoWaveNumber, 3411, 6 },
        { "lfo polarity", R::lfoPolarityItem, 1023, 3 },
        { "lfo polarity", R::lfoPolarityItem, 1024, 2 },
        { "lfo polarity", R::lfoPolarityItem, 3069, 2 },
        { "lfo polarity", R::lfoPolarityItem, 3070, 1 },
        { "trigger type", R::lfoTriggerTypeItem, 2050, 1 },
        { "trigger type", R::lfoTriggerTypeItem, 2051, 6 },
        { "sync source", R::lfoSyncSourceItem, 1024, 1 },
        { "sync source", R::lfoSyncSourceItem, 3073, 3 },
        { "period", R::lfoPeriodItem, 2752, 31 }, // nearer 2751 than 2754
        { "start mode", R::lfoStartMode, 2047, 1 },
        { "start mode", R::lfoStartMode, 2048, 0 },
        { "filter 2 input", R::filter2InputItem, 1538, 2 }, // halfway: the lower item
        { "filter 2 input", R::filter2InputItem, 1539, 3 },
        { "noise/ext source", R::noiseExtSourceItem, 410, 1 },
        { "noise/ext source", R::noiseExtSourceItem, 411, 2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.item (c.raw), c.expected) << c.rule << " raw " << c.raw;

    // The second argument is the envelope, counted from 0. For index 2 the raw is ignored: raw 0
    // gives item 1 there but item 2 for ENV 1.
    EXPECT_EQ (R::envelopePolarityItem (0, 0), 2);
    EXPECT_EQ (R::envelopePolarityItem (2048, 1), 1);
    EXPECT_EQ (R::envelopePolarityItem (0, 2), 1); // ENV 3 has no polarity
}

TEST (PanelValueRules, EverySelectorItemRoundTripsThroughItsRaw)
{
    // Puts both directions of a selector behind the same signature, with items counted from 1.
    // Lambdas adapt the rules that count from 0 or need another argument.
    struct Selector
    {
        const char* name;
        int items;
        std::function<int (int)> toRaw;
        std::function<int (int)> toItem;
    };
    // The polarity row reads with envelope 0, since ENV 3 would answer 1 for both items. For the
    // LFO rows the raw comes from the menu tables and the item from the panel rules, so a change
    // to only one side shows up here.
    const Selector selectors[] = {
        { "polarity", 2, R::envelopePolarityRaw, [] (int raw) { return R::envelopePolarityItem (raw, 0); } },
        { "loop start", 5, R::envelopeLoopStartRaw, R::envelopeLoopStartItem },
        { "loop end", 6, R::envelopeLoopEndRaw, R::envelopeLoopEndItem },
        { "loop type", 3, R::envelopeLoopTypeRaw, R::envelopeLoopTypeItem },
        { "reset", 4, R::envelopeResetRaw, R::envelopeResetItem },
        { "curve", 9, [] (int item) { return R::envelopeCurveRaw (item - 1); },
          [] (int raw) { return R::envelopeCurveForRaw (raw) + 1; } },
        { "filter 2 input", 4, R::filter2InputRaw, R::filter2InputItem },
        { "noise/ext source", 5, R::noiseExtSourceRaw, R::noiseExtSourceItem },
        { "lfo wave", 6, [] (int item) { return A6LfoValues::waveTypeForId (item).raw; }, R::lfoWaveNumber },
        { "lfo polarity", 3, [] (int item) { return A6LfoValues::polarityForId (item).raw; }, R::lfoPolarityItem },
        { "lfo sync source", 3, A6LfoValues::syncSourceRawForId, R::lfoSyncSourceItem },
        { "lfo trigger type", 6, [] (int item) { return A6LfoValues::triggerTypes[(size_t) item - 1].raw; },
          R::lfoTriggerTypeItem },
        { "lfo period", A6StepSizes::count, [] (int item) { return A6StepSizes::rawForRow (item - 1); },
          R::lfoPeriodItem },
    };
    for (const auto& s : selectors)
        for (int item = 1; item <= s.items; ++item)
            EXPECT_EQ (s.toItem (s.toRaw (item)), item) << s.name << " item " << item;

    // Display-valued selectors.
    for (int item = 1; item <= 243; ++item)
        EXPECT_EQ (R::envelopeLoopCountItem (R::envelopeLoopCountDisplay (item)), item) << "loop count " << item;
    // The two special entries sit at items 2 and 3, ahead of the counts from 1 up, so a count is
    // found three places further on: 240 is item 243.
    EXPECT_EQ (R::envelopeLoopCountDisplay (2), 241.0); // SUSTAIN
    EXPECT_EQ (R::envelopeLoopCountDisplay (3), 255.0); // INFINITE
    // Item 250 is beyond the last one and is held at 243, which displays 240.
    EXPECT_EQ (R::envelopeLoopCountDisplay (250), 240.0);
    EXPECT_EQ (R::envelopeLoopCountItem (0), 1);
    EXPECT_EQ (R::envelopeLoopCountItem (240), 243);
    // The display value 250 is no count and neither special value; it reads as INFINITE.
    EXPECT_EQ (R::envelopeLoopCountItem (250), 3);
    for (int item = 1; item <= 128; ++item)
        EXPECT_EQ (R::envelopeKeyBaseItem (R::envelopeKeyBaseDisplay (item)), item);
}

TEST (PanelValueRules, TriggerSourcesReadAsTheNearestSource)
{
    // The parentheses around the pair are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ (R::lfoSourceIds (26), (std::pair { 1, 1 }));
    EXPECT_EQ (R::lfoSourceIds (27), (std::pair { 1, 2 }));
    EXPECT_EQ (R::lfoSourceIds (4095), (std::pair { 11, 10 }));

    // Every source, however it is coded, comes back as itself.
    for (int code = 1; code <= 79; ++code)
    {
        // Source codes count from 1 and the table from 0. The two raws of a row may differ by up
        // to 2, so both are tried, along with the raw derived from the code.
        const auto& source = a6NormalModSources[(size_t) code - 1];
        const std::pair expected { source.sourceCategory, source.sourceType };
        EXPECT_EQ (R::lfoSourceIds (source.synthRaw), expected) << source.name;
        EXPECT_EQ (R::lfoSourceIds (source.raw), expected) << source.name;
        EXPECT_EQ (R::lfoSourceIds (A6ModSources::getSynthRawForSourceCode (code)), expected) << source.name;
        EXPECT_EQ (getA6NormalModSourceIdsForRawValue (source.raw), expected) << source.name;
    }
}

TEST (PanelValueRules, SampleHoldRateFindsItsKnobPosition)
{
    EXPECT_EQ (R::sampleHoldRateKnobRaw (100.0), 4095.0);
    EXPECT_EQ (R::sampleHoldRateKnobRaw (0.02), 0.0);
    // The knob position keeps its fraction; rounding 328.5 to a whole raw would fail here.
    EXPECT_DOUBLE_EQ (R::sampleHoldRateKnobRaw (0.025), 328.5);
}

TEST (PanelValueRules, EnvelopeStagesHoldTheirTimesAndLevels)
{
    // The flag sets the lower limit, 0 when true and 1 when false. The upper limit is 4095.
    EXPECT_EQ (R::clampEnvelopeStageTime (0, true), 0.0);
    EXPECT_EQ (R::clampEnvelopeStageTime (0, false), 1.0);
    EXPECT_EQ (R::clampEnvelopeStageTime (5000, true), 4095.0);
    // ATTACK never goes below 0; the other levels of ENV 1 and 2 are bipolar,
    // those of ENV 3 are not; the RELEASE 2 offset is bipolar everywhere.
    EXPECT_EQ (R::envelopeStageLevelLow (1, 0), 0.0);
    EXPECT_EQ (R::envelopeStageLevelLow (3, 0), -100.0);
    EXPECT_EQ (R::envelopeStageLevelLow (3, 2), 0.0);
    EXPECT_EQ (R::envelopeStageLevelLow (6, 2), -100.0);
    EXPECT_STREQ (R::envelopeStageTimeField (4), "");
    EXPECT_STREQ (R::envelopeStageLevelField (0).first, "smoothtime");
    EXPECT_TRUE (R::envelopeStageLevelField (0).second);
    EXPECT_FALSE (R::envelopeStageLevelField (6).second);
}

TEST (PanelValueRules, TriggerModesAndTabNames)
{
    EXPECT_EQ (R::envelopeTriggerModeRaw (3), 1400);
    EXPECT_EQ (R::envelopeTriggerModeRaw (1), 0);
    // Modes run from 1 to 7; an unknown mode falls back to raw 0, the same as mode 1.
    EXPECT_EQ (R::envelopeTriggerModeRaw (8), 0);
    for (int mode = 1; mode <= 7; ++mode)
        EXPECT_EQ (R::envelopeTriggerModeItem (R::envelopeTriggerModeRaw (mode)), mode);
    // Mode 1 is at 0 and mode 3 at 1400; with mode 2 at 700, 350 is exactly in the middle.
    EXPECT_EQ (R::envelopeTriggerModeItem (350), 1); // halfway: the lower mode

    EXPECT_EQ (R::getEnvelopeIndexForModTabName ("ENV 2 MOD 3"), 1);
    // A tab of another section gives -1, while an unreadable mod number gives 0, the first mod.
    // Only the envelope lookup can therefore tell a caller that the name did not fit.
    EXPECT_EQ (R::getEnvelopeIndexForModTabName ("LFO 1 MOD"), -1);
    EXPECT_EQ (R::getEnvelopeModIndexForTabName ("ENV 2 MOD 3"), 2);
    EXPECT_EQ (R::getEnvelopeModIndexForTabName ("ENV 2 MOD X"), 0);
    // Indices outside the range are held at the nearest end: 7 becomes the third envelope and -2
    // the first mod.
    EXPECT_EQ (R::getEnvelopeModTabName (7, -2), "ENV 3 MOD 1");
    EXPECT_EQ (R::getWavesModTabName (true, 3), "OSC2 PWM");
    EXPECT_EQ (R::getWavesModTabName (true, 7), "OSC2 MOD3");
    EXPECT_EQ (R::getWavesModTabName (false, 0), "OSC1 MOD1");
    // The LEDs of both filters share one run of indices, three for each: filter 2, mod 1 is 1 * 3
    // + 0 = 3.
    EXPECT_EQ (R::getFilterModLedIndex ("FILTER 2 MOD 1"), 3);
    EXPECT_EQ (R::getFilterModLedIndex ("FILTER 1 MOD 3"), 2);
}

TEST (PitchEstimate, EqualTemperamentWithoutTheModel)
{
    const A6A4EqualsPrediction noModel;
    const auto centre = makeA6PitchEstimate (0, 0, 0, noModel);
    EXPECT_EQ (formatPitchEstimate ("OSC 1", centre), "OSC 1 estimated A4: 440.00 Hz");
    EXPECT_TRUE (formatPitchEstimateTooltip ("OSC 1", centre).endsWith ("\nFine: 0.00"));

    // -60 semitones and -100 fine make -61 semitones: 440 * 2^(-61 / 12) is about 12.98 Hz. That
    // figure stays in unclampedHz, while the text shows the limit of 21.83 Hz and marks it MIN.
    const auto low = makeA6PitchEstimate (-60, -100, 0, noModel);
    EXPECT_NEAR (low.unclampedHz, 12.98, 0.01);
    EXPECT_EQ (formatPitchEstimate ("OSC 2", low), "OSC 2 estimated A4: 21.83 Hz  MIN");
    EXPECT_TRUE (formatPitchEstimateTooltip ("OSC 2", low).endsWith ("\nStatus: clamped low"));

    // The same offset upwards would be about 14917 Hz, so the upper limit applies.
    const auto high = makeA6PitchEstimate (60, 100, 0, noModel);
    EXPECT_TRUE (formatPitchEstimate ("OSC 1", high).endsWith ("14078.61 Hz  MAX"));
}

TEST (PitchEstimate, TakesTheModelsPredictionWhenItHasOne)
{
    A6A4EqualsPrediction predicted;
    predicted.usedModel = true;
    // The prediction is in hundredths of a hertz: 88000 is 880 Hz, one octave above 440 Hz, hence
    // 12 effective semitones although all the settings are 0.
    predicted.a4CentiHz = 88000;
    const auto estimate = makeA6PitchEstimate (0, 0, 0, predicted);
    EXPECT_DOUBLE_EQ (estimate.estimatedHz, 880.0);
    EXPECT_NEAR (estimate.effectiveSemitones, 12.0, 1.0e-9);
    EXPECT_FALSE (estimate.clampedLow || estimate.clampedHigh);
}
