/*
 * Checks how modulation tabs, sources and destinations translate between menu ids, display texts
 * and raw values. A tab is named by its exact title, and that title selects both the source coding
 * and the destination rule. Sources are (category, type) pairs, destinations are ids counted from
 * 1, and levels and offsets are percentages around raw 2048. Most tests run a conversion forwards
 * and back, then try values outside the range, where the functions clamp, return a fallback text,
 * or report -1 or an empty optional.
 */
#include "data/params/A6ModRouting.h"
#include "data/params/A6ModSources.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ModRoutingTestFile
{

using namespace A6ModRouting;

TEST (ModRoutingTabs, SetsShowConsecutiveTabsUnderTheirTitles)
{
    // insert reports false for a name already present, so a repeated title fails here. Titles must
    // be unique because getTabIndex looks a tab up by its title alone.
    std::set<juce::String> names;
    for (const auto* name : tabNames)
        EXPECT_TRUE (names.insert (name).second) << name;

    const auto lfos = getTabSet (lfoMods);
    EXPECT_STREQ (lfos.title, "LFO MODS");
    // The last tab of a set is firstTab + tabCount - 1, which is index 12 for this set.
    EXPECT_STREQ (tabNames[(size_t) lfos.firstTab + (size_t) lfos.tabCount - 1], "S&H MOD");
    EXPECT_STREQ (tabNames[(size_t) getTabSet (performanceMods).firstTab], "CLOCK MOD");

    // The two nearest values outside the valid range 0 to tabSetCount - 1. Both give a usable set
    // of nine tabs instead of an error.
    for (auto outside : {-1, tabSetCount})
    {
        const auto fallback = getTabSet (outside);
        EXPECT_STREQ (fallback.title, "MODS");
        EXPECT_EQ (fallback.firstTab, 0);
        EXPECT_EQ (fallback.tabCount, 9);
    }

    EXPECT_EQ (getTabIndex ("S&H MOD"), 12);
    EXPECT_EQ (getTabIndex ("SEQUENCER MOD"), 46);
    // The lookup is case-sensitive and answers -1 when no title matches.
    EXPECT_EQ (getTabIndex ("s&h mod"), -1);
    EXPECT_EQ (getControlFieldName (ControlField::destination), "destination");
    EXPECT_EQ (getControlFieldName (static_cast<ControlField> (9)), "");
}

//==============================================================================
TEST (ModRoutingSources, TextsFallBackToTheCategoryOrUnknown)
{
    // A category of 0 or 13, or a type of 0 or 22, gives UNKNOWN. Pair 3/4 is within both ranges
    // but is no source, so it falls back to its category's name.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 1, "UNKNOWN"},     {13, 1, "UNKNOWN"},
        {1, 22, "UNKNOWN"},    {1, 0, "UNKNOWN"},
        {3, 4, "LFOS"},        {12, 21, "ENV 3 END"},
        {1, 1, "OFFSET ONLY"}, {5, 1, "SAMPLE AND HOLD LVL"},
        {11, 10, "MIDI CC H"}, {6, 21, "TRACKING GENERATOR"},
    };
    for (const auto& [category, type, text] : cases)
        EXPECT_EQ (getModSourceText (category, type).toStdString(), text) << category << "/" << type;
}

TEST (ModRoutingSources, SampleHoldCodingRoundTripsEverySource)
{
    // Starts below the lowest raw value, so that a first source coded as 0 still passes the
    // strictly rising check.
    int previousRaw = -1;
    for (int index = 0; index < sourceCount; ++index)
    {
        const auto [category, type] = getSourceIdsForIndex (index);
        ASSERT_EQ (getSourceIndex (category, type), index);

        // Raw values must rise with the menu index, because this coding follows the menu order.
        // The S&H MOD tab has to return the same number as the direct function.
        const auto raw = getSampleHoldModSourceRawValue (category, type);
        ASSERT_TRUE (raw.has_value()) << index;
        EXPECT_GT (*raw, previousRaw) << index;
        EXPECT_LE (*raw, 4095);
        EXPECT_EQ (getSampleHoldModSourceIdsForRawValue (*raw), std::make_pair (category, type)) << index;
        EXPECT_EQ (getModSourceRawValue ("S&H MOD", category, type), raw);
        previousRaw = *raw;
    }

    EXPECT_EQ (getSampleHoldModSourceRawValue (1, 2), 52);
    EXPECT_EQ (getSampleHoldModSourceRawValue (1, 6), 260); // MIDI AFTERTOUCH
    EXPECT_EQ (getSampleHoldModSourceRawValue (12, 21), 4044);
    // Decoding clamps at both ends: anything above the last band's start, even 9000, gives the
    // last source, and a negative value gives the first.
    EXPECT_EQ (getSampleHoldModSourceIdsForRawValue (260), std::make_pair (1, 6));
    EXPECT_EQ (getSampleHoldModSourceIdsForRawValue (4095), std::make_pair (12, 21));
    EXPECT_EQ (getSampleHoldModSourceIdsForRawValue (9000), std::make_pair (12, 21));
    EXPECT_EQ (getSampleHoldModSourceIdsForRawValue (-5), std::make_pair (1, 1));

    // Pairs that name no source have no raw value. That includes 3/4, although it has a display
    // text.
    for (const auto& [category, type] : {std::pair (3, 4), std::pair (0, 1), std::pair (13, 1), std::pair (1, 0)})
        EXPECT_FALSE (getSampleHoldModSourceRawValue (category, type).has_value()) << category << "/" << type;
}

TEST (ModRoutingSources, EveryOtherTabUsesTheSynthsSourceOrderForAllSources)
{
    // The set proves that no two sources share a raw value; unlike in the S&H coding, the values
    // need not rise with the menu index. Encoding uses one tab and decoding another, so the round
    // trip passes only if both tabs use the same coding.
    std::set<int> raws;
    for (int index = 0; index < sourceCount; ++index)
    {
        const auto [category, type] = getSourceIdsForIndex (index);
        const auto raw = getModSourceRawValue ("OSC1 MOD1", category, type);
        ASSERT_TRUE (raw.has_value()) << getModSourceText (category, type);
        EXPECT_TRUE (raws.insert (*raw).second);
        EXPECT_EQ (getModSourceIdsForRawValue ("LFO 2 MOD", *raw), std::make_pair (category, type));
    }
    // The two codings agree only where the synth's order matches the menus'.
    EXPECT_EQ (getModSourceRawValue ("CLOCK MOD", 5, 1), 726);
    // With 79 bands over 4095, source 5/1 sits at position 14 in the synth's order and at 21 in
    // the menus: 14 * 4095 / 79 rounds up to 726 and 21 * 4095 / 79 rounds up to 1089.
    EXPECT_EQ (getModSourceRawValue ("S&H MOD", 5, 1), 1089);
    EXPECT_FALSE (getModSourceRawValue ("CLOCK MOD", 3, 4).has_value());
}

//==============================================================================
TEST (ModRoutingDestinations, ProportionalTabsSplitTheRawRangeEvenly)
{
    // Each expected value is (id - 1) * 4095 / count, rounded up and not to the nearest. With
    // eight destinations, id 6 gives 5 * 4095 / 8 = 2559.375 and so 2560. The vector's length is
    // also the expected number of menu entries.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"OSC1 MOD2", {0, 455, 910, 1365, 1820, 2275, 2730, 3185, 3640}},
        {"OSC2 MOD3", {0, 819, 1638, 2457, 3276}},
        {"FILTER 2 MOD 1", {0, 2048}},
        {"VOICE MIX MOD", {0, 2048}},
        {"ENV 3 MOD 2", {0, 512, 1024, 1536, 2048, 2560, 3072, 3584}},
        {"DIGITAL EFFECTS MOD", {0, 1024, 2048, 3072}},
        {"LFO 1 MOD", {0, 683, 1365, 2048, 2730, 3413}},
    };
    for (const auto& [tab, raws] : cases)
    {
        const auto count = (int) raws.size();
        EXPECT_EQ (getProportionalModDestinationCount (tab), count) << tab;
        EXPECT_EQ (getModDestinationMenuTexts (tab).size(), count) << tab;
        for (int id = 1; id <= count; ++id)
            EXPECT_EQ (getModDestinationRawValue (tab, id), raws[(size_t) id - 1]) << tab << " " << id;
        // Ids run from 1 to count; the neighbours on both sides must be refused with -1.
        EXPECT_EQ (getModDestinationRawValue (tab, count + 1), -1) << tab;
        EXPECT_EQ (getModDestinationRawValue (tab, 0), -1) << tab;
    }
}

TEST (ModRoutingDestinations, FixedAndSingleDestinationTabs)
{
    // OSC1 OSC2FM has its own three values: an even split would give 1365 and 2730, not 1350 and
    // 2737. A tab with one destination accepts only id 1, at raw 0. CLOCK MOD and S&H MOD have no
    // destination value at all, and a title in the wrong case is an unknown tab.
    const std::tuple<const char*, int, int> cases[] = {
        {"OSC1 OSC2FM", 1, 0}, {"OSC1 OSC2FM", 2, 1350}, {"OSC1 OSC2FM", 3, 2737}, {"OSC1 OSC2FM", 4, -1},
        {"OSC2 PWM", 1, 0},    {"OSC2 PWM", 2, -1},      {"ENV 2 MOD 3", 1, 0},    {"CLOCK MOD", 1, -1},
        {"S&H MOD", 1, -1},    {"osc1 mod2", 1, -1},     {"OSC1 MOD2", 10, -1},    {"OSC1 MOD2", -3, -1},
    };
    for (const auto& [tab, id, raw] : cases)
        EXPECT_EQ (getModDestinationRawValue (tab, id), raw) << tab << " " << id;
}

TEST (ModRoutingDestinations, DetailsTextsFollowTheirOwnRules)
{
    // An id past the end still gives a text: 7 on the two-destination FILTER 2 MOD 1 gives the
    // frequency, and 99 on ENV 2 MOD 2 the delay time. PORTAMENTO MOD and its like use their title
    // without the final " MOD", so RING MOD LEVEL MOD keeps its first MOD. When nothing is left,
    // the text is DESTINATION.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"FILTER 2 MOD 1", 7, "FILTER 2 FREQUENCY"},
        {"FILTER 1 MOD 3", 2, "FILTER 1 RESONANCE"},
        {"ENV 1 MOD 1", 7, "ENV 1 DECAY 2 LEVEL"},
        {"ENV 3 MOD 3", 8, "ENV 3 SUSTAIN LEVEL"},
        {"ENV 2 MOD 2", 99, "ENV 2 DELAY TIME"},
        {"PORTAMENTO MOD", 1, "PORTAMENTO"},
        {"RING MOD LEVEL MOD", 1, "RING MOD LEVEL"},
        {"NOISE/EXTERNAL LEVEL MOD", 3, "NOISE/EXTERNAL LEVEL"},
        {"OSC1 PWM", 5, "OSC1 PULSE WIDTH"},
        {"OSC1 MOD1", 5, "OSC2 TO OSC1 LINEAR FM AMOUNT"},
        {"OSC1 OSC2FM", 0, "OSC2 TO OSC1 LINEAR FM AMOUNT"},
        {"VOICE MIX MOD", 3, "MAIN OUT PAN"},
        {"ANALOG DISTORTION MOD", 2, "DISTORTION SEND"},
        {"DIGITAL EFFECTS MOD", 3, "DFX SEND L&R"},
        {"S&H MOD", 4, "RATE"},
        {" MOD", 1, "DESTINATION"},
    };
    for (const auto& [tab, id, text] : cases)
        EXPECT_EQ (getModDestinationTextForId (tab, id).toStdString(), text) << tab << " " << id;

    // Index 6 is id 7, which the details text above calls "ENV 1 DECAY 2 LEVEL": menu and details
    // wording may differ for one id.
    EXPECT_EQ (getModDestinationMenuTexts ("ENV 1 MOD 1")[6], "ENV 1 LEVEL");
    EXPECT_EQ (getModDestinationMenuTexts ("FILTER 1 MIX LEVEL MOD"), juce::StringArray ("FILTER 1 MIX LEVEL"));
    EXPECT_EQ (getModDestinationMenuTexts ("OSC1 MOD3")[3], "OSC2 to OSC1 PWM Amount");
}

TEST (ModRoutingDestinations, ReceivedRawValuesSelectTheNearestDestination)
{
    // Two rules are at work. LFO 3 MOD goes by where a band starts, so 682 is still FREQUENCY
    // although 683 is only one step away. OSC1 OSC2FM goes by distance: 675 is exactly halfway
    // between 0 and 1350, and 700 is nearer to 1350. Values outside the range select the first or
    // last destination.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"LFO 3 MOD", 4095, "OFFSET"},
        {"LFO 3 MOD", 682, "FREQUENCY"},
        {"LFO 3 MOD", 683, "DELAY"},
        {"LFO 3 MOD", -20, "FREQUENCY"},
        {"OSC1 OSC2FM", 600, "OSC2 TO OSC1 LINEAR FM AMOUNT"},
        {"OSC1 OSC2FM", 700, "OSC2 TO OSC1 EXPONENTIAL FM AMOUNT"},
        {"OSC1 OSC2FM", 675, "OSC2 TO OSC1 LINEAR FM AMOUNT"}, // a tie goes to the lower id
        {"OSC1 OSC2FM", 9999, "OSC2 TO OSC1 PWM AMOUNT"},
        {"S&H MOD", 3000, "RATE"},
        {"OSC2 PWM", 3000, "OSC2 PULSE WIDTH"},
        {"SEQUENCER MOD", 4095, "SEQUENCER"},
    };
    for (const auto& [tab, raw, text] : cases)
        EXPECT_EQ (getModDestinationTextForRawValue (tab, raw).toStdString(), text) << tab << " " << raw;

    // Every destination that has a raw value comes back from it, on every tab.
    for (const auto* tab : tabNames)
        for (int id = 1; id <= getModDestinationMenuTexts (tab).size(); ++id)
        {
            // Tabs without a destination value answer -1 and have nothing to convert back, so they
            // are skipped.
            if (const auto raw = getModDestinationRawValue (tab, id); raw >= 0)
            {
                EXPECT_EQ (getModDestinationIdForRawValue (tab, raw), id) << tab << " " << id;
            }
        }
}

//==============================================================================
TEST (ModRoutingLevels, PercentagesSnapToTheNearestRawValue)
{
    // Zero percent is raw 2048 and 12.5 percent lies 256 steps above it. Since 12.51 has no raw
    // value of its own, it lands on 2304 too. Percentages beyond 100 either way are clamped, and
    // NaN gives the centre.
    const std::pair<double, int> levelCases[] = {
        {0.0, 2048},   {12.5, 2304},  {12.51, 2304}, {50.0, 3072}, {99.99, 4095},
        {100.0, 4095}, {250.0, 4095}, {-100.0, 0},   {-300.0, 0},  {std::numeric_limits<double>::quiet_NaN(), 2048},
    };
    for (const auto& [percent, raw] : levelCases)
        EXPECT_EQ (getModLevelRawValue (percent), raw) << percent;

    EXPECT_DOUBLE_EQ (getModLevelPercentForRawValue (2304), 12.5);
    EXPECT_DOUBLE_EQ (getModLevelPercentForRawValue (2305), 12.55);
    // Both functions go through the same checks at the ends and the centre, where their different
    // divisors must not show.
    for (auto percentOf : {getModLevelPercentForRawValue, getModOffsetPercentForRawValue})
    {
        EXPECT_DOUBLE_EQ (percentOf (4095), 100.0);
        EXPECT_DOUBLE_EQ (percentOf (2048), 0.0);
        EXPECT_DOUBLE_EQ (percentOf (0), -100.0);
        EXPECT_DOUBLE_EQ (percentOf (-40), -100.0);
    }
}

TEST (ModRoutingLevels, EveryRawValueSurvivesTheRoundTripThroughItsPercentage)
{
    for (const auto divisor : {levelScaleDivisor, offsetScaleDivisor})
        for (int raw = 0; raw <= 4095; ++raw)
        {
            // The percentage is compared in whole hundredths, so the check does not depend on
            // floating-point equality. It asks that the displayed percentage stays the same, not
            // that back equals raw.
            const auto hundredths = getModPercentHundredthsForRawValue (raw, divisor);
            const auto back = getModPercentRawValue (hundredths / 100.0, divisor);
            ASSERT_EQ (getModPercentHundredthsForRawValue (back, divisor), hundredths) << divisor << " raw " << raw;
        }

    // The offset is scaled by 65535, not 65534: near the ends the two codings part company.
    EXPECT_EQ (getModPercentHundredthsForRawValue (2, levelScaleDivisor), -9991);
    // The expected numbers fit (raw - 2048) * 16 * 200 / divisor. Raw 2 gives -99.905 with 65534
    // and -99.904 with 65535, which round to -99.91 and -99.90. Going back, -99.88 is nearer to
    // raw 3 for the level and nearer to raw 2 for the offset.
    EXPECT_EQ (getModPercentHundredthsForRawValue (2, offsetScaleDivisor), -9990);
    EXPECT_EQ (getModLevelRawValue (-99.88), 3);
    EXPECT_EQ (getModOffsetRawValue (-99.88), 2);
}

} // namespace ModRoutingTestFile
