#include "data/params/A6HeldRaw.h"

#include <gtest/gtest.h>

#include <cmath>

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
    EXPECT_EQ (held.moveTo (30.0), 1229) << "a later move to the same place is a move of its own";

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
