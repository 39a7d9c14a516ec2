/*
 * Checks the table that gives each (category, type) source a band of raw values from 0 to 4095,
 * and the two functions that convert between pair and raw value. Encoding returns the start of a
 * band, while decoding accepts any value inside it, so only band starts survive a round trip
 * unchanged.
 */
#include "data/params/A6ModSources.h"

#include <gtest/gtest.h>

#include <set>

TEST (ModSources, BandsStartWhereTheSynthCutsTheRange)
{
    std::set<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < a6NormalModSources.size(); ++i)
    {
        const auto& source = a6NormalModSources[i];
        // Adding 78 before the division rounds up. Row 1 gives 4173 / 79 = 52 and row 78 gives
        // 319488 / 79 = 4044.
        EXPECT_EQ (source.raw, static_cast<int> ((i * 4095 + 78) / 79)) << "row " << i;
        EXPECT_GE (source.sourceCategory, 1);
        EXPECT_LE (source.sourceCategory, 12);
        EXPECT_GE (source.sourceType, 1);
        EXPECT_LE (source.sourceType, 21);
        EXPECT_TRUE (pairs.insert ({source.sourceCategory, source.sourceType}).second) << "row " << i;
    }
    // The synth's order is not the categories' order.
    EXPECT_EQ (a6NormalModSources[14].sourceCategory, 5);
    EXPECT_EQ (a6NormalModSources[14].sourceType, 1);
    EXPECT_EQ (a6NormalModSources[71].sourceCategory, 11);
    EXPECT_EQ (a6NormalModSources[71].sourceType, 3);
}

TEST (ModSources, PairsAndRawValuesConvert)
{
    EXPECT_EQ (getA6NormalModSourceRawValue (1, 1), 0);
    EXPECT_EQ (getA6NormalModSourceRawValue (11, 10), 4044);
    EXPECT_EQ (getA6NormalModSourceRawValue (3, 4), -1);
    EXPECT_EQ (getA6NormalModSourceRawValue (13, 1), -1);

    // The cases sit on both sides of band edges: 51 still belongs to the first source, 52 to the
    // second. Values below 0 or above 4095 are clamped to the first or last source.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {1, 1}},      {51, {1, 1}},     {52, {1, 2}}, {362, {2, 1}},    {363, {2, 2}},
        {4044, {11, 10}}, {4095, {11, 10}}, {-7, {1, 1}}, {5000, {11, 10}},
    };
    for (const auto& [raw, ids] : cases)
        EXPECT_EQ (getA6NormalModSourceIdsForRawValue (raw), ids) << "raw " << raw;
}

TEST (ModSources, RoundTripsLandOnBandStarts)
{
    for (const auto& source : a6NormalModSources)
    {
        const auto raw = getA6NormalModSourceRawValue (source.sourceCategory, source.sourceType);
        EXPECT_EQ (raw, source.raw);
        EXPECT_EQ (getA6NormalModSourceIdsForRawValue (raw), std::make_pair (source.sourceCategory, source.sourceType));
    }
    for (int raw = 0; raw <= 4095; ++raw)
    {
        const auto [category, type] = getA6NormalModSourceIdsForRawValue (raw);
        const auto start = getA6NormalModSourceRawValue (category, type);
        ASSERT_LE (start, raw);
        // No band is wider than 52 values; the last one, 4044 to 4095, has exactly that width.
        ASSERT_GT (start + 52, raw);
        ASSERT_EQ (getA6NormalModSourceIdsForRawValue (start), std::make_pair (category, type));
    }
}
