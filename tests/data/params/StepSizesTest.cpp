/*
 * Checks the table of step sizes, whose labels and raw values share one row index, and the lookups
 * between row and raw value. Menu ids are one higher than rows, so the quarter note, id 10, sits
 * in row 9.
 */
#include "data/params/A6StepSizes.h"

#include <gtest/gtest.h>

TEST (StepSizes, FiftyOneRisingLengthsWithTheQuarterNoteAtIdTen)
{
    const auto& labels = A6StepSizes::labels();
    const auto& raws = A6StepSizes::rawValues();
    ASSERT_EQ (labels.size(), 51u);
    EXPECT_EQ (labels[A6StepSizes::quarterNoteId - 1], "QUARTER NOTE");
    EXPECT_EQ (raws[A6StepSizes::quarterNoteId - 1], 1327);
    EXPECT_EQ (labels.front(), "32ND TRIPLET");
    EXPECT_EQ (labels[15], "2 BARS");
    EXPECT_EQ (labels[37], "24 BARS");
    EXPECT_EQ (labels.back(), "124 BARS");
    EXPECT_EQ (raws.front(), 0);
    EXPECT_EQ (raws.back(), 4059);
    // Strictly rising, because two equal raws could not both map back to their own row.
    for (size_t i = 1; i < raws.size(); ++i)
        EXPECT_GT (raws[i], raws[i - 1]);
}

TEST (StepSizes, RowsAndRawsMapBothWays)
{
    struct Case
    {
        int raw, row;
    };
    // 2751 and 2754 are three apart: 2752 is nearer the first, 2753 the second.
    const Case nearest[] = { { -5, 0 },    { 0, 0 },     { 55, 0 },    { 56, 1 },   { 1327, 9 },
                             { 2752, 30 }, { 2753, 31 }, { 4059, 50 }, { 4095, 50 } };
    for (const auto& c : nearest)
        EXPECT_EQ (A6StepSizes::nearestRowForRaw (c.raw), c.row) << c.raw;

    // A raw halfway between two rows goes to the lower one.
    EXPECT_EQ (A6StepSizes::nearestRowForRaw ((762 + 808) / 2), 5);

    // Rows are clamped to 0 to 50, so 51 gives the last raw.
    EXPECT_EQ (A6StepSizes::rawForRow (-1), 0);
    EXPECT_EQ (A6StepSizes::rawForRow (9), 1327);
    EXPECT_EQ (A6StepSizes::rawForRow (51), 4059);
    // Each table value must find its own row again.
    for (int row = 0; row < A6StepSizes::count; ++row)
        EXPECT_EQ (A6StepSizes::nearestRowForRaw (A6StepSizes::rawForRow (row)), row);
}
