#include "data/effects/WedgePresetEchoGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
const std::vector<std::pair<int, int>> settings { { 3606, 1040 }, { 3609, 1760 }, { 3610, 416 }, { 3638, 7 } };
constexpr juce::int64 t0 = 1'700'000'000'000;
} // namespace

TEST (WedgePresetEchoGuard, NeverArmedSuppressesNothing)
{
    WedgePresetEchoGuard guard;
    EXPECT_FALSE (guard.shouldSuppressEcho (3603, -1, t0));
    EXPECT_FALSE (guard.shouldSuppressEcho (3609, -1, t0));
}

TEST (WedgePresetEchoGuard, SuppressesEverythingFirstThenOnlyExpectedValues)
{
    WedgePresetEchoGuard guard;
    guard.arm (settings, 142, t0);

    struct Case
    {
        int nrpn;
        int value;
        juce::int64 at;
        bool suppressed;
    };
    const Case cases[] = {
        { 3609, 99, t0, true },            { 3603, 0, t0 + 1200, true },       // any value up to 1.2 s, inclusive
        { 3609, 99, t0 + 1201, false },    { 3609, 1760, t0 + 1201, true },    // then only the expected value
        { 3603, 142, t0 + 5000, true },    { 3638, 7, t0 + 5000, true },       // up to 5 s, inclusive
        { 3603, 142, t0 + 5001, false },   { 3611, 0, t0 + 2000, false },      // a slot without expectation
        { 3606, 1040, t0, false },         { 3604, 0, t0, false },             // the CONFIG row is never guarded
        { 3602, 0, t0, false },            { 3639, 0, t0, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (guard.shouldSuppressEcho (c.nrpn, c.value, c.at), c.suppressed)
            << c.nrpn << "=" << c.value << " at +" << (c.at - t0);

    guard.disarm();
    EXPECT_FALSE (guard.shouldSuppressEcho (3609, 1760, t0 + 10));
}

TEST (WedgePresetEchoGuard, FinishingExtendsButNeverShortens)
{
    WedgePresetEchoGuard guard;
    guard.arm (settings, 142, t0);
    guard.extendAfterTransfer (t0 + 200);
    EXPECT_TRUE (guard.shouldSuppressEcho (3610, 1, t0 + 1400));
    EXPECT_FALSE (guard.shouldSuppressEcho (3610, 1, t0 + 1401));
    EXPECT_TRUE (guard.shouldSuppressEcho (3610, 416, t0 + 5200));

    guard.extendAfterTransfer (t0 - 10'000); // a clock step backwards keeps the later deadlines
    EXPECT_TRUE (guard.shouldSuppressEcho (3610, 416, t0 + 5200));

    // A finish after a disarm (a new selection without transfer) suppresses by time only.
    guard.disarm();
    guard.extendAfterTransfer (t0);
    EXPECT_TRUE (guard.shouldSuppressEcho (3609, 5, t0 + 1000));
    EXPECT_FALSE (guard.shouldSuppressEcho (3609, 1760, t0 + 2000));
}

// The MIDI input thread queries while the message thread arms and disarms; run under
// ThreadSanitizer (scripts/tsan-data) this shows any unguarded access.
TEST (WedgePresetEchoGuard, ConcurrentArmingAndQueries)
{
    WedgePresetEchoGuard guard;
    std::atomic<bool> stop { false };
    std::atomic<int> suppressed { 0 };
    std::atomic<int> queries { 0 };

    std::thread midiInput (
        [&]
        {
            while (! stop.load())
                for (int nrpn = 3603; nrpn <= 3638; ++nrpn)
                {
                    if (guard.shouldSuppressEcho (nrpn, 1760, t0 + 10))
                        suppressed.fetch_add (1);
                    queries.fetch_add (1);
                }
        });

    // Arming and disarming under the input thread's queries, for as long as
    // the scheduler lets both run side by side; which queries land while
    // armed is up to it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);
    for (int i = 0; i < 2000 || queries.load() < 20000; ++i)
    {
        if (std::chrono::steady_clock::now() > deadline)
            break;
        guard.arm (settings, i, t0);
        guard.extendAfterTransfer (t0 + 5);
        if (i % 3 == 0)
            guard.disarm();
    }

    // Then armed for good: a whole round of queries that began after the
    // arming is suppressed, however late the input thread runs.
    guard.arm (settings, 0, t0);
    guard.extendAfterTransfer (t0 + 5);
    const auto queriedBeforeArming = queries.load();
    while (queries.load() < queriedBeforeArming + 2 * 36)
        std::this_thread::yield();
    stop = true;
    midiInput.join();
    EXPECT_GT (suppressed.load(), 0);
}
