#include "data/effects/A6EffectValueText.h"
#include "data/params/A6HostAutomationTargets.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace
{
const HostAutomationTarget& rowWithId (const std::string& parameterId)
{
    for (const auto& row : hostAutomationTargets)
        if (parameterId == row.parameterId)
            return row;
    ADD_FAILURE() << "no row " << parameterId;
    return hostAutomationTargets[0];
}

int indexOf (const std::string& parameterId)
{
    for (size_t i = 0; i < hostAutomationTargets.size(); ++i)
        if (parameterId == hostAutomationTargets[i].parameterId)
            return (int) i;
    return -1;
}
} // namespace

TEST (HostAutomationTargets, HasTheFixedShapeHostsRelyOn)
{
    std::set<std::string> ids;
    int choiceRows = 0, keyBaseRows = 0;
    for (const auto& row : hostAutomationTargets)
    {
        ids.insert (row.parameterId);
        EXPECT_EQ (std::string (row.parameterId).rfind ("a6_", 0), 0u) << row.parameterId;
        if (HostAutomation::isChoiceRow (row))
        {
            ++choiceRows;
            EXPECT_NE (std::find (row.rawValues, row.rawValues + row.valueCount, row.defaultValue),
                       row.rawValues + row.valueCount)
                << row.parameterId << " default is not one of its choices";
        }
        else if (row.max == 127)
        {
            ++keyBaseRows;
            EXPECT_EQ (row.min, 0);
        }
        else
        {
            EXPECT_EQ (row.min, 0) << row.parameterId;
            EXPECT_EQ (row.max, 4095) << row.parameterId;
        }
    }
    EXPECT_EQ (ids.size(), 495u);
    EXPECT_EQ (choiceRows, 129);
    EXPECT_EQ (keyBaseRows, 3);
    EXPECT_STREQ (hostAutomationTargets[0].parameterId, "a6_performance_tempo");

    // Blocks in their fixed order: table parameters, interface, effect grid, modulation tabs.
    EXPECT_EQ (indexOf ("a6_fx_voice_level"), 231);
    EXPECT_EQ (indexOf ("a6_fx_config_1"), 242);
    EXPECT_EQ (indexOf ("a6_mod_osc1_mod1_enable"), 278);
    EXPECT_EQ (indexOf ("a6_osc2_sync"), indexOf ("a6_osc2_fine") + 1);
    EXPECT_STREQ (hostAutomationTargets.back().parameterId, "a6_mod_sequencer_mod_offset");
}

// Rows that the design gives only as patterns, spot-checked against its examples.
TEST (HostAutomationTargets, ExpandsThePatternedRows)
{
    struct Expected
    {
        const char* parameterId;
        const char* targetId;
        const char* shortName;
        int defaultValue;
        int valueCount;
    };
    const Expected cases[] {
        { "a6_osc2_semitone", "osc2.semitone", "O2 Semi", 2048, 0 },
        { "a6_osc2_env1_pitch_enable", "osc2.env1pitch.enable", "O2 Env On", 0, 2 },
        { "a6_filter2_env2_amount", "filter2.env2amount", "F2 Env2", 0, 0 },
        { "a6_lfo2_wave", "lfo2.shape", "L2 Wave", 0, 6 },
        { "a6_env2_decay1_time", "env2.decay1time", "E2 D1 Time", 0, 0 },
        { "a6_env3_key_base", "env3.keybase", "E3 KeyBase", 60, 0 },
        { "a6_fx_config_1", "__effect:3604:0:0", "FX Cfg1", 0, 0 },
        { "a6_fx_config_2", "__effect:3605:0:1", "FX Cfg2", 2048, 0 },
        { "a6_fx_config_6", "__effect:3609:0:5", "FX Cfg6", 0, 0 },
        { "a6_fx_grid_r1_c1", "__effect:3609:1:0", "FX R1C1", 0, 0 },
        { "a6_fx_grid_r5_c6", "__effect:3638:5:5", "FX R5C6", 0, 0 },
        { "a6_mod_osc1_mod1_source", "__mod:OSC1 MOD1:source", "M O1M1 Src", 0, 0 },
        { "a6_mod_osc1_mod1_destination", "__mod:OSC1 MOD1:destination", "M O1M1 Dst", 0, 0 },
        { "a6_mod_sh_mod_level", "__mod:S&H MOD:level", "M SH Lvl", 2048, 0 },
        { "a6_mod_sequencer_mod_enable", "__mod:SEQUENCER MOD:enable", "M Seq On", 0, 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameterId);
        const auto& row = rowWithId (c.parameterId);
        EXPECT_STREQ (row.targetId, c.targetId);
        EXPECT_STREQ (row.shortName, c.shortName);
        EXPECT_EQ (row.defaultValue, c.defaultValue);
        EXPECT_EQ (row.valueCount, c.valueCount);
    }
    EXPECT_EQ (indexOf ("a6_mod_sh_mod_destination"), -1) << "S&H MOD has no destination row";
    EXPECT_EQ (rowWithId ("a6_lfo3_enable").rawValues[1], 2069);
    EXPECT_EQ (rowWithId ("a6_lfo2_enable").rawValues[1], 2050);
    EXPECT_STREQ (rowWithId ("a6_fx_digital_effect").valueLabels[28], "Room > Delay");
    EXPECT_EQ (rowWithId ("a6_fx_digital_effect").rawValues[28], 3954);
}

TEST (HostAutomation, TurnsHostValuesIntoRawValues)
{
    struct Case
    {
        const char* parameterId;
        float hostValue;
        int raw;
    };
    const Case cases[] {
        // Halves go to the even neighbour, as the host parameter itself
        // rounds: index 2.5 is 2, raw 2047.5 is 2048, 63.5 is 64, and the
        // tempo at 0.3 (1228.5 in single precision) is 1228.
        { "a6_lfo1_wave", 0.5f, 1600 },
        { "a6_lfo1_wave", 0.51f, 2400 },
        { "a6_lfo1_wave", 0.49f, 1600 },
        { "a6_performance_tempo", 0.5f, 2048 },
        { "a6_performance_tempo", 0.3f, 1228 },
        { "a6_env1_key_base", 0.5f, 64 },
        { "a6_osc1_saw", 0.25f, 0 }, // index 0.5
        { "a6_osc1_saw", 0.75f, 2 }, // index 1.5
        { "a6_fx_digital_effect", 1.0f / 28.0f, 142 },
        { "a6_performance_tempo", -1.0f, 0 },
        { "a6_performance_tempo", 2.0f, 4095 },
        { "a6_lfo1_polarity", 1.0f, 0 },
        // A broken host can send a value that is not a number; it reads as the bottom.
        { "a6_performance_tempo", std::numeric_limits<float>::quiet_NaN(), 0 },
        { "a6_lfo1_wave", std::numeric_limits<float>::quiet_NaN(), 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (HostAutomation::rawFromHostValue (rowWithId (c.parameterId), c.hostValue), c.raw)
            << c.parameterId << " at " << c.hostValue;
}

TEST (HostAutomation, TurnsReportedRawValuesIntoHostValues)
{
    struct Case
    {
        const char* targetId;
        int raw;
        float hostValue;
    };
    const Case cases[] {
        { "lfo1.triggertype", 2500, 0.6f },
        { "lfo1.triggertype", 2450, 0.6f }, // nearest choice
        { "lfo1.shape", 2000, 0.4f },        // a tie takes the lower index
        { "__interface:3603", 142, 1.0f / 28.0f },
        { "performance.tempo", 5000, 1.0f },
        { "performance.tempo", -7, 0.0f },
        { "env1.keybase", 127, 1.0f },
    };
    for (const auto& c : cases)
    {
        const auto row = HostAutomation::findRowForTarget (c.targetId);
        ASSERT_GE (row, 0) << c.targetId;
        EXPECT_FLOAT_EQ (HostAutomation::hostValueFromRaw (hostAutomationTargets[(size_t) row], c.raw), c.hostValue)
            << c.targetId << " raw " << c.raw;
    }
}

TEST (HostAutomation, FindsTargetsExactlyAndDefaultsToTheNearestChoice)
{
    EXPECT_EQ (HostAutomation::findRowForTarget ("performance.tempo"), 0);
    EXPECT_EQ (HostAutomation::findRowForTarget ("PERFORMANCE.TEMPO"), -1);
    EXPECT_EQ (HostAutomation::findRowForTarget ("performance.portamento.time"), -1);
    EXPECT_EQ (HostAutomation::findRowForTarget ("__effect:3609:1:0"), indexOf ("a6_fx_grid_r1_c1"));
    EXPECT_EQ (HostAutomation::findRowForTarget ("__effect:3609:0:5"), indexOf ("a6_fx_config_6"));

    EXPECT_EQ (HostAutomation::defaultHostValue (rowWithId ("a6_lfo1_polarity")), 0);
    EXPECT_EQ (HostAutomation::defaultHostValue (rowWithId ("a6_env1_loop_end")), 3);
    EXPECT_EQ (HostAutomation::defaultHostValue (rowWithId ("a6_fx_voice_output")), 0);
    EXPECT_EQ (HostAutomation::defaultHostValue (rowWithId ("a6_performance_transpose")), 2048);
}

// The effects page's amounts and grid cells hold every raw value they are
// given, as their host parameters do, so a host value names the raw value
// the parameter itself reads, under any selected effect. A row that holds
// fewer values than its range names the value its control holds.
TEST (HostAutomation, RowsWithFewerValuesThanTheirRangeNameOnlyValuesTheirControlHolds)
{
    struct Case
    {
        const char* parameterId;
        float hostValue;
        int raw;
    };
    const Case cases[] {
        { "a6_fx_voice_level", 0.333f, 1364 }, // between the knob's 33 and 34 %
        { "a6_fx_voice_level", 0.3f, 1229 },   // 1228.5 in single precision, a half up as the knob sends 30 %
        { "a6_fx_voice_level", 1.0f, 4095 },
        { "a6_fx_distortion_output", 0.004f, 16 },
        { "a6_fx_voice_pan", 0.5f, 2048 },
        { "a6_fx_voice_pan", 0.333f, 1364 },
        { "a6_fx_voice_pan", 0.0f, 0 },
        { "a6_fx_grid_r1_c2", 1230.0f / 4095.0f, 1230 }, // PING PONG DELAY's 10MS holds it
        { "a6_mod_osc1_pwm_destination", 0.43f, 0 },     // the tab has one destination
        { "a6_performance_tempo", 0.3f, 1228 },          // a control that holds every raw value
    };
    for (const auto& c : cases)
        for (const auto effect : { 0, 13, 28 })
            EXPECT_EQ (HostAutomation::rawFromHostValue (rowWithId (c.parameterId), c.hostValue, effect), c.raw)
                << c.parameterId << " at " << c.hostValue << " under effect " << effect;

    EXPECT_FLOAT_EQ (HostAutomation::hostValueFromRaw (rowWithId ("a6_fx_voice_level"), 1364), 1364.0f / 4095.0f);
    EXPECT_EQ (HostAutomation::defaultHostValue (rowWithId ("a6_fx_voice_pan")), 2048);
    EXPECT_EQ (HostAutomation::defaultHostValue (rowWithId ("a6_fx_voice_level")), 0);
}

// What a host reads back of any value it is told stays put: the value a row
// names is one its control holds, and told again it names itself (a host
// checks that its steps round-trip).
TEST (HostAutomation, ValuesTheRowsNameRoundTrip)
{
    for (const auto& row : hostAutomationTargets)
    {
        SCOPED_TRACE (row.parameterId);
        const auto isCell = juce::String (row.targetId).startsWith ("__effect:");
        for (const auto effect : isCell ? std::vector<int> { 0, 1, 12, 19, 28 } : std::vector<int> { 0 })
            for (int raw = row.min; raw <= row.max; raw += (row.max > 1000 ? 37 : 1))
            {
                const auto held = HostAutomation::heldRaw (row, raw, effect);
                ASSERT_EQ (HostAutomation::heldRaw (row, held, effect), held) << raw << " effect " << effect;
                ASSERT_EQ (HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, raw), effect),
                           held)
                    << raw << " effect " << effect;
            }
    }
}

// The effects page's amounts declared whole percent to hosts in earlier
// builds (the pan whole steps either side of the centre): a lane or project
// written then holds step k as k / 100 (the pan's s as (s + 100) / 200), and
// each still names the raw value the knob sends for that step, halves
// rounded up (30 % is 1228.5 and 1229), as every raw value still names itself.
TEST (HostAutomation, TheAmountsHostValuesOfWholeStepsNameTheRawsTheyNamedWhenTheyWereSteps)
{
    for (const auto& [parameterId, isPan] :
         { std::pair { "a6_fx_voice_level", false }, std::pair { "a6_fx_voice_pan", true },
           std::pair { "a6_fx_distortion_send", false }, std::pair { "a6_fx_distortion_output", false } })
    {
        const auto& row = rowWithId (parameterId);
        const auto first = isPan ? -100 : 0;
        for (int step = first; step <= 100; ++step)
        {
            // As a host parameter of first..100 gave it to the host.
            const auto hostValue = (float) (step - first) / (float) (100 - first);
            EXPECT_EQ (HostAutomation::rawFromHostValue (row, hostValue),
                       A6EffectValueText::effectAmountToRaw (step, isPan))
                << parameterId << " step " << step;
        }
        for (int raw = 0; raw <= 4095; ++raw)
            ASSERT_EQ (HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, raw)), raw)
                << parameterId;
    }
    std::vector<std::string> halvesUp;
    for (const auto& row : hostAutomationTargets)
        if (row.halvesRoundUp)
            halvesUp.push_back (row.parameterId);
    EXPECT_EQ (halvesUp, (std::vector<std::string> { "a6_fx_voice_level", "a6_fx_voice_pan", "a6_fx_distortion_send",
                                                     "a6_fx_distortion_output" }));
}
