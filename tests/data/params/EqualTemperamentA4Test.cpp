/*
 * Pins the A4 tuning maths and its limits, first through the free function and then through a
 * default-built model's prediction. The three offsets add up to one semitone count, and A4 is 440
 * Hz times two to the power of that count over 12, held between 21.83 and 14078.61 Hz. The
 * frequency before the limit is reported as well, so a caller can tell how far a tuning
 * overshoots.
 */
#include "data/params/A6A4EqualsModel.h"
#include "data/params/A6EqualTemperamentA4.h"

#include <gtest/gtest.h>

TEST (EqualTemperamentA4, FollowsTheTuningAndHoldsToTheSynthsRange)
{
    struct Case
    {
        double semitones, cents, fine;
        double hz, unclampedHz;
        bool low, high;
    };
    const Case cases[] = {
        { 0, 0, 0, 440.0, 440.0, false, false },
        { 12, 0, 0, 880.0, 880.0, false, false },
        { -48, 0, 0, 27.5, 27.5, false, false },
        { 0, 100, 0, 466.1638, 466.1638, false, false },  // 100 cents is a semitone
        { 0, 0, 1000, 466.1638, 466.1638, false, false }, // and so are 1000 fine steps
        { 60, 0, 0, 14078.61, 14080.0, false, true },
        { -60, -100, -100, 21.83, 12.9035, true, false },
        { -60, -100, 0, 21.83, 12.9783, true, false },
    };
    for (const auto& c : cases)
    {
        const auto a4 = a6EqualTemperamentA4 (c.semitones, c.cents, c.fine);
        EXPECT_NEAR (a4.hz, c.hz, 1.0e-3) << c.semitones << " " << c.cents << " " << c.fine;
        EXPECT_NEAR (a4.unclampedHz, c.unclampedHz, 1.0e-3) << c.semitones << " " << c.cents << " " << c.fine;
        EXPECT_EQ (a4.clampedLow, c.low);
        EXPECT_EQ (a4.clampedHigh, c.high);
        EXPECT_DOUBLE_EQ (a4.effectiveSemitones, c.semitones + c.cents / 100.0 + c.fine / 1000.0);
    }
}

TEST (EqualTemperamentA4, IsWhatThePredictionGivesWithoutAModel)
{
    const A6A4EqualsModel noModel;
    // Raw 2048 is 0 on all three; semitone raw 0 is -60 and clamps low.
    EXPECT_EQ (noModel.predict (2048, 2048, 2048).a4CentiHz, 44000);
    // Centihertz, so 2183 is the 21.83 Hz floor: -60 semitones alone would give 13.75 Hz.
    EXPECT_EQ (noModel.predict (0, 2048, 2048).a4CentiHz, 2183);
    EXPECT_EQ (noModel.predict (4095, 4095, 4095).a4CentiHz, 1407861);
}
