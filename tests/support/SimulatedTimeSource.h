#pragma once

#include "data/util/A6TimeSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

// A clock that moves only when a test says so. Delayed calls, posted
// continuations and the simulated synth's wire deliveries are all events on
// one schedule, run in time order (first scheduled first among equals) on the
// thread that advances the clock. Time is kept in whole microseconds, so a
// MIDI byte (320 us at 3,125 bytes per second) adds up without rounding.
//
// Clock reads are safe on any thread; so are scheduling and posting (the
// simulated synth's delivery thread posts continuations like a real MIDI
// input thread does). Advancing is for one thread at a time.
class SimulatedTimeSource : public A6TimeSource
{
public:
    // The millisecond counter starts at `counterStartMs` (a value just below
    // 2^32 puts the counter's wrap within reach of a test); the wall clock at
    // `wallClockStartMs`.
    explicit SimulatedTimeSource (juce::uint32 counterStartMs = 1000, juce::int64 wallClockStartMs = 1700000000000LL);

    juce::uint32 getMillisecondCounter() const override;
    juce::int64 currentTimeMillis() const override;
    double getMillisecondCounterHiRes() const override;
    void callAfterDelay (int milliseconds, std::function<void()> work) override;
    void postToMessageThread (std::function<void()> work) override;

    // Simulated time since construction.
    juce::int64 nowMicros() const;
    double nowMs() const { return (double) nowMicros() / 1000.0; }

    // Runs `work` when the clock reaches `atMicros` (at once on the next
    // advance when that has passed).
    void scheduleAt (juce::int64 atMicros, std::function<void()> work);

    // Moves the clock forward, running every event that falls due on the
    // way, events scheduled by those events included.
    void advanceBy (double milliseconds);
    void advanceToMicros (juce::int64 targetMicros);
    // Runs what is due now (posted continuations above all).
    void runPending() { advanceToMicros (nowMicros()); }

    int getNumPendingEvents() const;

private:
    const juce::uint32 counterStart;
    const juce::int64 wallClockStart;
    std::atomic<juce::int64> micros { 0 };

    mutable std::mutex scheduleLock;
    std::uint64_t nextSequence = 0;
    // Keyed by (due time, sequence): time order, then scheduling order.
    std::map<std::pair<juce::int64, std::uint64_t>, std::function<void()>> events;
};
