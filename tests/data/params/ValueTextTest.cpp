#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueText.h"

#include "ParameterRows.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ValueTextTestFile
{

using namespace A6ValueText;
using ParameterRows::row;

namespace
{
juce::String valueText (const char* id, int raw, const ControlTextLookup& control = nullptr)
{
    return formatParameterDisplayValueText (row (id), raw, control);
}
} // namespace

TEST (ValueText, NearestRawValueTakesTheEarlierEntryOnATieAndNeverClamps)
{
    constexpr std::array<int, 3> raws { 0, 2050, 4095 };
    constexpr std::array<const char*, 3> labels { "FIRST", "SECOND", nullptr };
    const std::pair<int, const char*> cases[] = {
        { 1025, "FIRST" }, // 1025 from both 0 and 2050
        { 1026, "SECOND" },
        { -500, "FIRST" },
        { 9000, "" }, // a null label reads empty
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ (getClosestMappedText (raw, raws, labels), expected) << raw;

    // The step sizes follow the same rule through the one step-size table: 1722 is 7 from
    // both 1 BAR (1715) and 2 BARS (1729).
    EXPECT_EQ (getLfoStepSizeText (1722), "1 BAR");
    EXPECT_EQ (getLfoStepSizeText (1723), "2 BARS");
    EXPECT_EQ (getLfoStepSizeText (-1), "32ND TRIPLET");
    EXPECT_EQ (getLfoStepSizeText (5000), "124 BARS");
    for (int r = 0; r < A6StepSizes::count; ++r)
        EXPECT_EQ (getLfoStepSizeText (A6StepSizes::rawForRow (r)),
                   juce::String (A6StepSizes::labels()[(size_t) r].data()));
}

// The value vocabulary of the labelled rows and the edges of the number and time rows.
TEST (ValueText, ParameterValueTexts)
{
    struct Case
    {
        const char* id;
        int raw;
        const char* text;
    };
    const Case cases[] = {
        // Nearest rule on the LFO polarity: 1025 is as far from 0 as from 2050.
        { "lfo1.polarity", 1025, "NEGATIVE" },
        { "lfo1.polarity", 1026, "BI-POLARIZED" },
        { "lfo2.shape", -40, "SQUARE" },
        { "lfo2.shape", 5000, "NOISE" },
        { "lfo3.periodsize", 1722, "1 BAR" },
        { "lfo1.syncsource", 2050, "A6 GLOBAL CLOCK" },
        { "sh.syncsource", 0, "LOCAL S&H CLOCK" },
        { "sh.triggertype", 2900, "ABSOLUTE BI-POLAR" },
        { "sh.periodsize", 1327, "QUARTER NOTE" },
        // The noise/external source takes the raw values programs and its panel use.
        { "osc.nzext.source", 0, "WHITE NOISE" },
        { "osc.nzext.source", 1026, "PINK NOISE" },
        { "osc.nzext.source", 2052, "RED NOISE" },
        { "osc.nzext.source", 3075, "OSC 1" },
        // Post-filter sources in eight equal steps: 7 x 293 / 4095 just passes one half.
        { "postfilter.noiseext", 292, "OFF" },
        { "postfilter.noiseext", 293, "OSC 1" },
        { "postfilter.noiseext", -3, "OFF" },
        { "postfilter.noiseext", 4095, "OSC 1 + OSC 2 + RING MOD" },
        // Loop counts over a display range of 0..255.
        { "env1.loopcount", 8, "OFF" },
        { "env1.loopcount", 9, "1" },
        { "env2.loopcount", 3870, "SUSTAIN" },
        { "env3.loopcount", 4095, "INFINITE" },
        // Key bases: a blank before the one negative octave only.
        { "env1.keybase", 0, "C -1" },
        { "env1.keybase", 11, "B -1" },
        { "env2.keybase", 12, "C0" },
        { "env2.keybase", 60, "C4" },
        { "env3.keybase", 127, "G9" },
        { "env3.keybase", 200, "G9" },
        // The switches at 2048.
        { "env1.trigselect", 2047, "TRIGGER" },
        { "env1.trigselect", 2048, "RE-TRIGGER" },
        { "env2.polarity", 2047, "NEGATIVE" },
        { "env2.polarity", 2048, "POSITIVE" },
        { "lfo1.startson", 2047, "TRIGGER" },
        { "lfo1.startson", 2048, "VOX" },
        // Envelope vocabulary.
        { "env1.shape", 685, "EXP 1" }, // between 457 and 913: the earlier wins
        { "env3.smoothslope", 3641, "S-CURVE 2" },
        { "env1.triggermode", 4095, "MOD TRIG GATE" },
        { "env2.triggerpolarity", 1600, "POSITIVE" },
        { "env1.loopstart", 3276, "SUSTAIN" },
        { "env1.loopstart", 4095, "SUSTAIN" },
        { "env2.loopend", 3265, "RELEASE 1" },
        { "env3.looptype", 2673, "ROCK N' ROLL" },
        { "env1.reset", 1333, "LEGATO" },
        // Envelope times and levels are upper case as values.
        { "env1.delaytime", 0, "OFF" },
        { "env1.attacktime", 0, "2 MS" },
        { "env3.release2time", 4095, "131.07 S" },
        { "env1.sustainlevel", 0, "-100.00" },
        { "env3.sustainlevel", 4095, "100.00" },
        // LFO delays in units of 2 ms.
        { "lfo1.delay", 0, "OFF" },
        { "lfo2.delay", 4095, "131.07 S" },
        // Portamento times read OFF at their minimum.
        { "performance.portamento.time", 0, "OFF" },
        { "performance.lowerportamento.time", -10, "OFF" },
        { "performance.lowerportamento.time", 4095, "32.77" },
        // Rows without a label: the straight line over the display range, to the row's
        // display step, with the two values beside the middle showing the exact middle.
        { "performance.wheel.scale", 2046, "49.96" },
        { "performance.wheel.scale", 2047, "50.00" },
        { "performance.wheel.scale", 2048, "50.00" },
        { "performance.wheel.scale", 2050, "50.06" },
        { "performance.tempo", 4095, "500.000" }, // linear here; the measured curve is the control's
        { "performance.tempo", 0, "0.458" },
        { "performance.wheel.bottomrange", 4095, "-48" },
        { "osc1.semitone", 2048, "0" },
        { "osc1.semitone", 0, "-60" },
        { "osc2.cents", 4095, "100" },
        { "osc1.fine", 2000, "0" },
        { "filter1.frequency", 0, "0.0218" },
        // Switches and choices by their kind.
        { "osc1.square", 1, "ON" },
        { "osc1.square", 9, "ON" },
        { "lfo1.enable", 0, "OFF" },
        { "lfo1.enable", 3000, "ON" },
        { "osc1.saw", 2, "NEG" },
        { "osc2.sync", 7, "CUSTOM" }, // a choice raw value is matched exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ (valueText (c.id, c.raw), c.text) << c.id << " at " << c.raw;
}

TEST (ValueText, TheControlsTextStandsInWhereARowHasNoLabel)
{
    int asked = 0;
    const ControlTextLookup control = [&] (const A6ParameterInfo& info, int raw)
    {
        ++asked;
        return juce::String (info.id) == "lfo1.rate" ? juce::String (raw / 100.0, 2) + " Hz" : juce::String();
    };

    // The LFO rate has no label text, so the control's text shows, upper case.
    EXPECT_EQ (formatPanelDropdownValueText (row ("lfo1.rate"), 250), "");
    EXPECT_EQ (valueText ("lfo1.rate", 250, control), "2.50 HZ");
    EXPECT_EQ (asked, 1);

    // A label text wins without asking; an empty control text falls back to the row's rules.
    EXPECT_EQ (valueText ("lfo1.shape", 0, control), "SQUARE");
    EXPECT_EQ (asked, 1);
    EXPECT_EQ (valueText ("osc1.square", 0, control), "OFF");
    EXPECT_EQ (asked, 2);
}

TEST (ValueText, RangeEndsNrpnsAndIndices)
{
    const std::tuple<const char*, double, const char*> ends[] = {
        { "performance.portamento.time", 0.0, "OFF" },
        { "performance.portamento.time", 32.77, "32.77" },
        { "env1.delaytime", 0.0, "OFF" },
        { "env1.attacktime", 0.0, "2 ms" }, // lower-case units in the RANGE item
        { "env1.attacktime", 65535.0, "131.07 s" },
        { "env2.release2time", 250.0, "500 ms" },
        { "filter2.frequency", 44.696, "44.6960" },
        { "performance.wheel.bottomrange", -48.0, "-48" },
        { "lfo1.delay", 65535.0, "65535" },
    };
    for (const auto& [id, value, text] : ends)
        EXPECT_EQ (formatParameterRangeDisplayValue (row (id), value), text) << id << " at " << value;

    EXPECT_EQ (formatParameterNrpnText (row ("postfilter.noiseext")), "NRPN 2610 / 2611 / 2612");
    EXPECT_EQ (formatParameterNrpnText (row ("performance.portamento.time")), "NOT WIRED");
    EXPECT_EQ (formatParameterNrpnText (row ("osc1.cents")), "NRPN 1921");

    const std::tuple<const char*, int, int> indices[] = {
        { "env1.attacktime", 1, 0 }, { "env3.", 3, 0 },     { "Env1.shape", 0, 0 }, { "env1", 0, 0 },
        { "env4.shape", 0, 0 },      { "lfo2.rate", 0, 2 }, { "lfo3.", 0, 3 },      { "sh.rate", 0, 0 },
    };
    for (const auto& [id, envelope, lfo] : indices)
    {
        EXPECT_EQ (getEnvelopeIndexFromParameterId (id), envelope) << id;
        EXPECT_EQ (getLfoIndexFromParameterId (id), lfo) << id;
    }
}

TEST (ValueText, LfoDelaysInUnitsOfTwoMilliseconds)
{
    const std::pair<double, const char*> cases[] = {
        { 0.0, "OFF" },      { 0.0001, "OFF" },       { 0.3, "2 M" },  { 250.0, "500 M" },       { 499.0, "998 M" },
        { 500.0, "1.00 S" }, { 70000.0, "131.07 S" }, { -4.0, "OFF" }, { std::nan (""), "OFF" },
    };
    for (const auto& [delay, text] : cases)
        EXPECT_EQ (formatLfoDelayTextBoxValue (delay), text) << delay;
}

TEST (ValueText, TriggerSourcesNameTheModSource)
{
    EXPECT_EQ (getTriggerSourceTextForRawValue (0), "OFFSET ONLY");
    EXPECT_EQ (getTriggerSourceTextForRawValue (-20), "OFFSET ONLY");
    EXPECT_EQ (getTriggerSourceTextForRawValue (580), "LFO 1");
    EXPECT_EQ (getTriggerSourceTextForRawValue (4095), "MIDI CC H");
    EXPECT_EQ (getTriggerSourceTextForRawValue (99999), "MIDI CC H");
    EXPECT_EQ (valueText ("sh.samplesource", 580), "LFO 1");
    EXPECT_EQ (valueText ("env2.triggersource", 580), "LFO 1");
}

// Every row reads as something at both ends and in the middle, in upper case; the
// lower-case time units belong to the RANGE item only.
TEST (ValueText, EveryRowHasAnUpperCaseValueText)
{
    for (const auto& info : a6Parameters)
        for (const int raw : { info.rawMin, (info.rawMin + info.rawMax) / 2, info.rawMax })
        {
            const auto text = formatParameterDisplayValueText (info, raw);
            EXPECT_TRUE (text.isNotEmpty()) << info.id << " at " << raw;
            EXPECT_EQ (text, text.toUpperCase()) << info.id << " at " << raw;
        }
}

} // namespace ValueTextTestFile
