#pragma once

#include "data/util/A6TimeSource.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>

// Coalesced refreshes of the window's section-panel groups. Code that changes
// many stored values at once (a received program, a librarian load, a burst
// of incoming NRPNs, a page switch) asks for a group's refresh instead of
// redrawing the panels after every value: the first request posts one
// refresh, and further requests are dropped until it has run, which is safe
// because the refresh reads the values as they are when it runs.
//
// The oscillator-wave group is delivered three times, at once and 80 ms and
// 240 ms later, because the wave panels settle in steps after a program
// arrives; only the last delivery ends the pending state, so requests made
// meanwhile add nothing.
//
// Posted work holds only a weak token of this object: once it is destroyed
// (with its window), whatever is still queued does nothing.
class A6DeferredRefreshGroups
{
public:
    enum Group : int
    {
        oscillatorTuning = 0,
        oscillatorWaves,
        oscillatorModulation,
        lfo,
        envelope,
        filter,
        performance,
    };
    static constexpr int groupCount = 7;

    // The oscillator-wave deliveries, in milliseconds after the request.
    static constexpr int waveDelayMs = 80;
    static constexpr int lastWaveDelayMs = 240;

    // Runs one delivery of a group's refresh on the message thread.
    using RunGroup = std::function<void (Group)>;

    A6DeferredRefreshGroups (A6TimeSource& timeToUse, RunGroup runGroupToUse);
    ~A6DeferredRefreshGroups();

    // Any number of times; one refresh per pending period.
    void schedule (Group group);
    bool isPending (Group group) const;

private:
    void deliver (Group group, bool clearsPending);

    A6TimeSource& time;
    RunGroup runGroup;
    std::array<std::atomic<bool>, groupCount> pending {};
    std::shared_ptr<A6DeferredRefreshGroups*> self;

    JUCE_DECLARE_NON_COPYABLE (A6DeferredRefreshGroups)
};
