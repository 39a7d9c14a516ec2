/*
 * Drives the refresh groups on a simulated clock, so the tests wait for nothing real. The fixture
 * builds the groups with that clock and a callback that records each delivered group with the time
 * it ran. A test then schedules groups, advances the clock and counts what was recorded.
 */
#include "data/util/A6DeferredRefreshGroups.h"

#include "SimulatedTimeSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Groups = A6DeferredRefreshGroups;

struct DeferredRefreshes : ::testing::Test
{
    // Members are destroyed in reverse order, so the clock and the list the callback writes to
    // must stay declared above groups: both then outlive it.
    SimulatedTimeSource clock;
    // Each delivery with the simulated time it ran at.
    std::vector<std::pair<Groups::Group, double>> deliveries;
    std::unique_ptr<Groups> groups = std::make_unique<Groups> (clock, [this] (Groups::Group group)
                                                               { deliveries.emplace_back (group, clock.nowMs()); });

    int count (Groups::Group group) const
    {
        int n = 0;
        for (const auto& [delivered, at] : deliveries)
            n += delivered == group ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F (DeferredRefreshes, ABurstOfRequestsRunsEachGroupOnce)
{
    // Twenty requests per group must collapse into one delivery. The oscillator waves are left out
    // because a single request for them is delivered three times.
    for (int repeat = 0; repeat < 20; ++repeat)
        for (int group = 0; group < Groups::groupCount; ++group)
            if (group != Groups::oscillatorWaves)
                groups->schedule ((Groups::Group) group);
    // Scheduling delivers nothing by itself, even what is due at once: the callback waits for the
    // clock to move.
    EXPECT_TRUE (deliveries.empty());
    EXPECT_TRUE (groups->isPending (Groups::envelope));

    clock.advanceBy (1.0);
    for (int group = 0; group < Groups::groupCount; ++group)
        EXPECT_EQ (count ((Groups::Group) group), group == Groups::oscillatorWaves ? 0 : 1) << group;
    EXPECT_FALSE (groups->isPending (Groups::envelope));

    // Once one has run, the next request posts a new one.
    groups->schedule (Groups::envelope);
    clock.advanceBy (1.0);
    EXPECT_EQ (count (Groups::envelope), 2);
}

TEST_F (DeferredRefreshes, OscillatorWavesAreDeliveredThreeTimesAndOnlyTheLastEndsThePendingState)
{
    groups->schedule (Groups::oscillatorWaves);
    // At 100 ms the deliveries at 0 and 80 ms have run and the one at 240 ms is still due. A
    // request that started its own series here would push the count past three.
    clock.advanceBy (100.0);
    // A second request 100 ms later falls into the pending period.
    groups->schedule (Groups::oscillatorWaves);
    clock.advanceBy (500.0);

    // Stops the test on a wrong count, since the lines below index three entries.
    ASSERT_EQ (count (Groups::oscillatorWaves), 3);
    EXPECT_NEAR (deliveries[0].second, 0.0, 1.0);
    EXPECT_NEAR (deliveries[1].second, 80.0, 1.0);
    EXPECT_NEAR (deliveries[2].second, 240.0, 1.0);
    EXPECT_FALSE (groups->isPending (Groups::oscillatorWaves));
}

TEST_F (DeferredRefreshes, RefreshesQueuedForADestroyedOwnerDoNothing)
{
    for (int group = 0; group < Groups::groupCount; ++group)
        groups->schedule ((Groups::Group) group);
    groups.reset();
    // Runs well past 240 ms, the latest delivery, so a callback that survived its owner would show
    // up.
    clock.advanceBy (1000.0);
    EXPECT_TRUE (deliveries.empty());
}
