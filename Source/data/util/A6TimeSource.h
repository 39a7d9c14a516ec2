#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Every clock read, delayed call and posted continuation of the MIDI link and
// the window's runtime goes through one of these, so that the timed behaviour
// (echo windows, settled re-sends, request time-outs, sync stages) can run on a
// simulated clock in tests instead of on real sleeps. The window uses the
// system's one unless it is handed another.
//
// The three clocks are the ones the synth conversation is specified in: the
// 32-bit millisecond counter for short quiet times and echo windows, the wall
// clock for deadlines shared with the MIDI input thread, and the
// high-resolution counter for sync stage times. The clock reads may be called
// on any thread; delayed and posted work runs on the message thread.
class A6TimeSource
{
public:
    virtual ~A6TimeSource() = default;

    // Milliseconds since start-up; wraps after about 49.7 days.
    virtual juce::uint32 getMillisecondCounter() const = 0;
    // Milliseconds since 1970.
    virtual juce::int64 currentTimeMillis() const = 0;
    virtual double getMillisecondCounterHiRes() const = 0;

    // One call of `work` on the message thread, `milliseconds` from now. There
    // is no cancel: work that a newer request makes obsolete checks a
    // generation it captured, and work that may outlive its owner holds a weak
    // reference.
    virtual void callAfterDelay (int milliseconds, std::function<void()> work) = 0;
    // One call of `work` on the message thread, as soon as it gets there. Safe
    // to call from any thread.
    virtual void postToMessageThread (std::function<void()> work) = 0;

    // A deadline on the millisecond counter has been reached. The signed
    // difference keeps this right across the counter's wrap.
    static bool hasReached (juce::uint32 now, juce::uint32 deadline) noexcept
    {
        return static_cast<juce::int32> (now - deadline) >= 0;
    }
};
