/*
 * Checks the timestamp text written for an instant: local date and time to the millisecond, then
 * the UTC offset, with Z for zero.
 */
#include "data/util/A6DocumentTime.h"

#include <gtest/gtest.h>

// 2024-03-05 14:07:09.042 UTC.
namespace
{
constexpr juce::int64 instant = 1709647629042;
}

TEST (DocumentTime, LocalTimeWithTheSignedOffset)
{
    struct Case
    {
        int offsetSeconds;
        const char* expected;
    };
    // The offset moves the clock fields as well as the suffix: 5 h 45 min added to 14:07 gives
    // 19:52 and +05:45.
    const Case cases[] = {
        { 3600, "2024-03-05T15:07:09.042+01:00" },
        { 0, "2024-03-05T14:07:09.042Z" },
        // West of UTC by less than an hour: the minus sign stays.
        { -1800, "2024-03-05T13:37:09.042-00:30" },
        { 5 * 3600 + 45 * 60, "2024-03-05T19:52:09.042+05:45" },
        { -(3 * 3600 + 30 * 60), "2024-03-05T10:37:09.042-03:30" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (A6DocumentTime::format (instant, c.offsetSeconds), c.expected) << c.offsetSeconds;
}

TEST (DocumentTime, DateChangesAndInstantsBeforeTheEpoch)
{
    // 15 hours before 14:07 is 23:07 on the previous day, so the date must be taken after the
    // offset is applied.
    EXPECT_EQ (A6DocumentTime::format (instant, -15 * 3600), "2024-03-04T23:07:09.042-15:00");
    // One millisecond before the epoch has to round down to the previous second; dividing toward
    // zero would leave a millisecond field of -1.
    EXPECT_EQ (A6DocumentTime::format (-1, 0), "1969-12-31T23:59:59.999Z");
}

TEST (DocumentTime, TheMachinesOwnZoneGivesTheSameFields)
{
    const auto time = juce::Time (instant);
    const auto text = A6DocumentTime::format (time);
    // The expected text is computed from the machine's own offset, so the test holds in whatever
    // zone it runs.
    EXPECT_EQ (text, A6DocumentTime::format (instant, A6DocumentTime::localUtcOffsetSeconds (time)));
    // The local fields JUCE reports are the ones written.
    EXPECT_TRUE (text.startsWith (time.formatted ("%Y-%m-%dT%H:%M:%S"))) << text;
}
