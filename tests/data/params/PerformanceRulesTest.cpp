/*
 * Checks how performance controls turn menu ids, list positions, trigger levels and curve picks
 * into raw values from 0 to 4095. The rules are plain functions of their arguments, so most tests
 * are tables of input and expected result. Much of their weight lies on input outside the valid
 * range, where some rules clamp and others fall back to a fixed value.
 */
#include "data/params/A6PerformanceRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace PerformanceRules = A6PerformanceRules;

TEST (PerformanceRules, IndexSpreadCoversTheWholeRangeWithHalvesAwayFromZero)
{
    struct Case
    {
        int items, index, value;
    };
    // The value is index / (items - 1) x 4095, so four items step by 1365. An index outside the
    // list is held to its nearest end. Fewer than two items give 0, as there is no step to divide
    // by.
    const Case cases[] = {
        { 3, 0, 0 },    { 3, 1, 2048 }, { 3, 2, 4095 },                    // 2047.5 rounds up
        { 4, 0, 0 },    { 4, 1, 1365 }, { 4, 2, 2730 }, { 4, 3, 4095 },
        { 2, 1, 4095 }, { 3, -1, 0 },   { 3, 7, 4095 },                    // no selection, out of range
        { 1, 0, 0 },    { 0, -1, 0 },                                      // too few items
    };
    for (const auto& c : cases)
        EXPECT_EQ (PerformanceRules::indexSpreadValue (c.items, c.index), c.value)
            << c.items << " items, index " << c.index;
}

TEST (PerformanceRules, MenusWithIdRulesTargetsAndStepSizes)
{
    // The two-item menus, with ASSIGN the inverted one.
    EXPECT_EQ (PerformanceRules::idTwoValue (2), 4095);
    // Only id 2 gives the high value, so id 0, no selection, reads like the first item.
    EXPECT_EQ (PerformanceRules::idTwoValue (1), 0);
    EXPECT_EQ (PerformanceRules::idTwoValue (0), 0);
    EXPECT_EQ (PerformanceRules::keyboardAssignValue (2), 0);    // LOWEST
    EXPECT_EQ (PerformanceRules::keyboardAssignValue (1), 4095); // ROTARY
    // Inverted as well for no selection: it reads as ROTARY, not as 0.
    EXPECT_EQ (PerformanceRules::keyboardAssignValue (0), 4095);

    // OSC / FILTER ENABLE: NONE, first, second, both; anything else 0.
    const std::pair<int, int> targets[] = { { 1, 0 }, { 2, 1024 }, { 3, 2048 }, { 4, 3072 }, { 0, 0 }, { 5, 0 } };
    // Steps of 1024 from id 1. Ids past the end are not clamped: 5 gives 0, not 3072.
    for (const auto& [id, value] : targets)
        EXPECT_EQ (PerformanceRules::targetValue (id), value) << "id " << id;

    // STEP SIZE: row id - 1, clamped into the table.
    EXPECT_EQ (PerformanceRules::stepSizeValue (10), 1327);
    EXPECT_EQ (PerformanceRules::stepSizeValue (1), 0);
    EXPECT_EQ (PerformanceRules::stepSizeValue (0), 0);
    EXPECT_EQ (PerformanceRules::stepSizeValue (51), 4059);
    EXPECT_EQ (PerformanceRules::stepSizeValue (99), 4059);
    // A rebuilt menu keeps a valid selection and falls back to QUARTER NOTE.
    EXPECT_EQ (PerformanceRules::stepSizeMenuIdAfterRebuild (17), 17);
    // 51 is the last valid id. Past it the menu goes back to 10, whereas stepSizeValue clamps to
    // the last row.
    EXPECT_EQ (PerformanceRules::stepSizeMenuIdAfterRebuild (51), 51);
    for (const auto invalid : { 0, -3, 52 })
        EXPECT_EQ (PerformanceRules::stepSizeMenuIdAfterRebuild (invalid), 10);
}

TEST (PerformanceRules, TriggerLevelIsSpreadOverTheRangeAndItsTextIsTheWholeLevel)
{
    // The value is (level + 100) / 200 x 4095, with the level clamped first: 0 gives 2047.5 and
    // rounds to 2048, 50 gives 3071.25 and becomes 3071.
    const std::pair<double, int> levels[] = { { -100.0, 0 }, { 0.0, 2048 },  { 100.0, 4095 },
                                              { -250.0, 0 }, { 300.0, 4095 }, { 50.0, 3071 } };
    for (const auto& [level, value] : levels)
        EXPECT_EQ (PerformanceRules::arpTriggerLevelValue (level), value) << level;
    // NaN fails every ordered comparison, so clamping alone may let it through, and converting it
    // to int is undefined.
    EXPECT_EQ (PerformanceRules::arpTriggerLevelValue (std::numeric_limits<double>::quiet_NaN()), 0);

    EXPECT_EQ (PerformanceRules::arpTriggerLevelText (-35.4), "-35");
    EXPECT_EQ (PerformanceRules::arpTriggerLevelText (-35.5), "-36");
    EXPECT_EQ (PerformanceRules::arpTriggerLevelText (12.5), "13");
}

TEST (PerformanceRules, CurvePickerStepsThroughTheNineCurvesAndWraps)
{
    // The gaps vary between 453 and 457 and the last value is 3641, so these come from a table and
    // not from the index spread.
    const std::pair<const char*, int> curves[] = {
        { "LINEAR", 0 },    { "EXP 1", 457 },  { "EXP 2", 913 },      { "EXP 3", 1367 },     { "LOG 1", 1820 },
        { "LOG 2", 2276 },  { "LOG 3", 2732 }, { "S-CURVE 1", 3187 }, { "S-CURVE 2", 3641 },
    };
    ASSERT_EQ (std::size (curves), (size_t) PerformanceRules::curveCount);
    int index = 0;
    for (int click = 0; click < PerformanceRules::curveCount; ++click)
    {
        EXPECT_EQ (PerformanceRules::curveName (index), curves[index].first);
        EXPECT_EQ (PerformanceRules::curveValue (index), curves[index].second);
        index = PerformanceRules::nextCurveIndex (index);
    }
    EXPECT_EQ (index, 0); // S-CURVE 2 wraps to LINEAR
    // An index outside the table counts as LINEAR, so the next one is 1.
    EXPECT_EQ (PerformanceRules::nextCurveIndex (-1), 1);
    EXPECT_EQ (PerformanceRules::curveName (12), "LINEAR");
    EXPECT_EQ (PerformanceRules::curveValue (12), 0);
}
