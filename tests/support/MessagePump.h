#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace juce
{
// JUCE's own step of the message loop; the public loop functions are compiled
// out because the project forbids modal loops, and the test binaries run no
// dispatch loop of their own, so deferred work is driven by hand.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// Dispatches messages (timer callbacks and delayed calls included) until `done`
// holds or the time runs out; returns whether `done` held. A healthy run ends
// as soon as `done` holds; the bound is for a machine loaded with test
// processes side by side, where a deferred step can wait for seconds.
// Whatever was posted before the call (a button's click) is dispatched before
// the time is first looked at: a thread held back past the bound before its
// first step would otherwise return without delivering it.
inline bool pumpMessagesUntil (const std::function<bool()>& done, int timeoutMs = 20000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! done())
    {
        // One step runs every message waiting on the queue.
        const auto dispatched = juce::dispatchNextMessageOnSystemQueue (true);
        if (done())
            break;
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        if (! dispatched)
            juce::Thread::sleep (1);
    }
    return true;
}

// Dispatches what was posted before the call and whatever arrives during
// `milliseconds`.
inline void pumpMessagesFor (int milliseconds)
{
    pumpMessagesUntil ([] { return false; }, milliseconds);
}

// Keeps a shown window alive for `milliseconds`, sleeping in the message
// loop's own wait between messages rather than polling: a held window is what
// idle CPU is measured on, and a 1 ms poll would cost more than the window.
// Only for a shown window, whose repaint timer wakes the loop several times a
// second, so the deadline is seen in time.
inline void holdShownWindowFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

// Runs what is already waiting on the queue and stops when nothing is. The
// GUI test binary calls it after each test: a window posts a few thousand
// messages as it builds (its labels' and sliders' value listeners), and JUCE's
// queue moves every waiting message at each pop, so a backlog left by tests
// that never pump makes the first test that does pay for all of them at once.
inline void dispatchWhatIsWaiting()
{
    for (int round = 0; round < 64 && juce::dispatchNextMessageOnSystemQueue (true); ++round)
    {
    }
}
