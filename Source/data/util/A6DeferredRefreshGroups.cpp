/*
 * Collapses repeated refresh requests into posted calls of one callback. schedule claims an atomic
 * flag per group and posts the work; deliver releases the flag where told to, then runs the
 * callback.
 */
#include "data/util/A6DeferredRefreshGroups.h"

A6DeferredRefreshGroups::A6DeferredRefreshGroups (A6TimeSource& timeToUse, RunGroup runGroupToUse)
    : time (timeToUse)
    , runGroup (std::move (runGroupToUse))
    , self (std::make_shared<A6DeferredRefreshGroups*> (this))
{
}

A6DeferredRefreshGroups::~A6DeferredRefreshGroups()
{
    // Queued deliveries see an expired token and do nothing.
    self.reset();
}

void A6DeferredRefreshGroups::schedule (Group group)
{
    if (group < 0 || group >= groupCount)
        return;

    // The exchange tests and sets the flag in one step, so of several threads asking at once only
    // one posts.
    auto expected = false;
    if (! pending[(size_t) group].compare_exchange_strong (expected, true))
        return;

    const std::weak_ptr<A6DeferredRefreshGroups*> weak = self;
    const auto post = [weak, group] (bool clearsPending)
    {
        return [weak, group, clearsPending]
        {
            // The locked token holds a pointer to this object, not the object itself, so it does
            // not extend the object's life.
            if (const auto alive = weak.lock())
                (*alive)->deliver (group, clearsPending);
        };
    };

    if (group == oscillatorWaves)
    {
        time.postToMessageThread (post (false));
        time.callAfterDelay (waveDelayMs, post (false));
        // Only this delivery clears the flag, so it must keep the longest delay.
        time.callAfterDelay (lastWaveDelayMs, post (true));
        return;
    }
    time.postToMessageThread (post (true));
}

bool A6DeferredRefreshGroups::isPending (Group group) const
{
    return group >= 0 && group < groupCount && pending[(size_t) group].load();
}

void A6DeferredRefreshGroups::deliver (Group group, bool clearsPending)
{
    // Cleared first: a request made by the refresh itself posts a new one.
    if (clearsPending)
        pending[(size_t) group].store (false);
    if (runGroup)
        runGroup (group);
}
