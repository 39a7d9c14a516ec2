/*
 * One atomic microsecond count drives all the clock readings, and a mutex guards the schedule.
 * Scheduling only queues work. Nothing runs until `advanceToMicros` takes the due events one by
 * one, setting the time to each before calling it.
 */
#include "SimulatedTimeSource.h"

#include <cmath>

SimulatedTimeSource::SimulatedTimeSource (juce::uint32 counterStartMs, juce::int64 wallClockStartMs)
    : counterStart (counterStartMs)
    , wallClockStart (wallClockStartMs)
{
}

juce::int64 SimulatedTimeSource::nowMicros() const
{
    return micros.load();
}

juce::uint32 SimulatedTimeSource::getMillisecondCounter() const
{
    // Unsigned arithmetic wraps: a start of 4294967290 reads 4 after 10 ms, while the
    // high-resolution reading goes on to 4294967300.
    return counterStart + static_cast<juce::uint32> (nowMicros() / 1000);
}

juce::int64 SimulatedTimeSource::currentTimeMillis() const
{
    return wallClockStart + nowMicros() / 1000;
}

double SimulatedTimeSource::getMillisecondCounterHiRes() const
{
    return (double) counterStart + (double) nowMicros() / 1000.0;
}

void SimulatedTimeSource::callAfterDelay (int milliseconds, std::function<void()> work)
{
    scheduleAt (nowMicros() + (juce::int64) juce::jmax (0, milliseconds) * 1000, std::move (work));
}

void SimulatedTimeSource::postToMessageThread (std::function<void()> work)
{
    scheduleAt (nowMicros(), std::move (work));
}

void SimulatedTimeSource::scheduleAt (juce::int64 atMicros, std::function<void()> work)
{
    const std::lock_guard lock (scheduleLock);
    // The sequence number keeps keys unique; without it, `emplace` would drop a second event due
    // at the same microsecond.
    events.emplace (std::make_pair (atMicros, nextSequence++), std::move (work));
}

void SimulatedTimeSource::advanceBy (double milliseconds)
{
    advanceToMicros (nowMicros() + (juce::int64) std::llround (juce::jmax (0.0, milliseconds) * 1000.0));
}

void SimulatedTimeSource::advanceToMicros (juce::int64 targetMicros)
{
    for (;;)
    {
        std::function<void()> work;
        {
            const std::lock_guard lock (scheduleLock);
            if (events.empty() || events.begin()->first.first > targetMicros)
                break;
            const auto next = events.begin();
            // An event scheduled in the past runs at the current time, so the clock never steps
            // back.
            micros.store (juce::jmax (micros.load(), next->first.first));
            work = std::move (next->second);
            events.erase (next);
        }
        // Called with the lock released, since `work` may schedule more events, which the next
        // pass picks up if due.
        work();
    }
    micros.store (juce::jmax (micros.load(), targetMicros));
}

int SimulatedTimeSource::getNumPendingEvents() const
{
    const std::lock_guard lock (scheduleLock);
    return (int) events.size();
}
