#include "data/params/A6HeldRaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

// What a knob holds against where it stands: a knob of whole percent over
// 0..4095 shows raw 1230 at 30 and holds 1230, whatever moves it there.

namespace
{
A6HeldRaw percentKnob (int startRaw)
{
    A6HeldRaw held (0, 4095, startRaw);
    held.setScale ({ [] (int raw) { return raw / 4095.0 * 100.0; },
                     [] (double position) { return (int) std::lround (position / 100.0 * 4095.0); } });
    return held;
}
} // namespace

TEST (HeldRaw, AGivenValueIsHeldExactlyAndOnlyAGestureTakesThePositionsValue)
{
    auto held = percentKnob (0);
    held.hold (1230);
    EXPECT_EQ (held.get(), 1230);
    EXPECT_NEAR (held.getPosition(), 30.04, 0.01);
    held.hold (5000);
    EXPECT_EQ (held.get(), 4095) << "held to the range";
    held.hold (-3);
    EXPECT_EQ (held.get(), 0);

    // A move that is no gesture of the knob's own (a mirror without a drag)
    // takes the position's value.
    held.hold (1230);
    EXPECT_EQ (held.moveTo (31.0), 1269);

    // A new scale keeps the raw value.
    held.hold (2038);
    held.setScale ({ [] (int raw) { return raw / 40.0; }, [] (double position) { return (int) position * 40; } });
    EXPECT_EQ (held.get(), 2038);
    EXPECT_DOUBLE_EQ (held.getPosition(), 2038 / 40.0);
}

TEST (HeldRaw, AGestureBackWhereItBeganChangesNothing)
{
    auto held = percentKnob (1230);
    // The knob stands at 30 (its whole step nearest 30.04).
    held.beginGesture (30.0);
    EXPECT_EQ (held.moveTo (31.0), 1269);
    EXPECT_EQ (held.moveTo (29.0), 1188);
    EXPECT_EQ (held.moveTo (30.0), 1230) << "back at the start: the value it began with";
    held.endGesture();
    EXPECT_EQ (held.moveTo (31.0), 1269);
    EXPECT_EQ (held.moveTo (30.0), 1230) << "a later gesture counts from the same start";

    // A value given during a gesture ends what its start stood for.
    held.hold (1230);
    held.beginGesture (30.0);
    held.hold (2000);
    EXPECT_FALSE (held.isInGesture());
    EXPECT_EQ (held.moveTo (30.0), 1229);

    // Without a scale the position is the raw value.
    A6HeldRaw plain (0, 127, 60);
    EXPECT_DOUBLE_EQ (plain.getPosition(), 60.0);
    EXPECT_EQ (plain.moveTo (200.4), 127);
}

// The user's steps count from the value held, not from the step the knob
// snapped it to, and go on across gestures (every wheel notch is one) until a
// value comes from elsewhere.
TEST (HeldRaw, StepsCountFromTheValueHeldAcrossGesturesUntilAnotherValueComes)
{
    auto held = percentKnob (1230);
    // A knob of whole steps shows 1230 (30.04) at 30.
    held.placedAt (30.0, 1.0);
    std::vector<int> raws;
    auto at = 30.0;
    for (const auto position : { 33.0, 36.0, 39.0, 36.0, 33.0, 30.0 })
    {
        held.beginGesture (std::exchange (at, position));
        raws.push_back (held.moveTo (position));
        held.endGesture();
        EXPECT_DOUBLE_EQ (held.getKnobPosition(), position) << "where the knob is to stand for what it holds";
    }
    EXPECT_EQ (raws, (std::vector<int> { 1353, 1476, 1599, 1476, 1353, 1230 }))
        << "each step of 3 from 30.04, not from 30, and back to the value given";

    // The same value from elsewhere keeps the count; another one starts anew.
    held.moveTo (33.0);
    held.hold (1353);
    EXPECT_EQ (held.moveTo (30.0), 1230);
    held.moveTo (33.0);
    held.hold (1352);
    held.placedAt (33.0, 1.0);
    EXPECT_EQ (held.moveTo (30.0), 1229) << "three steps from 33.02";

    // A knob that stands elsewhere than the count left it (a narrower range
    // held it at its end) counts from where it stands.
    held.hold (4000);
    held.placedAt (50.0, 1.0);
    EXPECT_EQ (held.moveTo (49.0), 2007);
    EXPECT_EQ (held.moveTo (50.0), 4000);
    held.placedAt (40.0, 1.0);
    EXPECT_EQ (held.moveTo (41.0), 1679);

    // A new scale starts anew.
    held.hold (1230);
    held.placedAt (30.0, 1.0);
    held.moveTo (31.0);
    held.setScale ({ [] (int raw) { return raw / 40.0; }, [] (double position) { return (int) position * 40; } });
    EXPECT_EQ (held.moveTo (30.0), 1200);
}
