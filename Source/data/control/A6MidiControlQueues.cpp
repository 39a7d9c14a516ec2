/*
 * Buffers controller events and learn candidates between the threads that append them and the
 * caller that drains them, in two bounded vectors behind one lock. Appending trims from the front,
 * and draining swaps the full vector for an empty one reserved beforehand. Candidates that must
 * wait go back ahead of newer ones. Events lost to the bound are counted; lost candidates are not.
 */
#include "data/control/A6MidiControlQueues.h"

namespace
{
template <typename Entry>
size_t trimMidiControlQueue (std::vector<Entry>& entries, size_t capacity)
{
    if (entries.size() <= capacity)
        return 0;
    // New entries join at the back, so the front is the oldest: 129 entries against a capacity of
    // 128 lose the first. Erasing keeps the vector's storage, so the reserved room survives.
    const auto excess = entries.size() - capacity;
    entries.erase (entries.begin(), entries.begin() + (std::ptrdiff_t) excess);
    return excess;
}
// An empty queue with room for the bound and the one entry appended before
// a trim.
template <typename Entry>
std::vector<Entry> reservedMidiControlQueue (size_t room = A6MidiControlQueues::capacity + 1)
{
    std::vector<Entry> entries;
    entries.reserve (room);
    return entries;
}
} // namespace

A6MidiControlQueues::A6MidiControlQueues()
    : events (reservedMidiControlQueue<A6MidiControl::PendingEvent>())
    , candidates (reservedMidiControlQueue<A6MidiControl::PendingLearnCandidate>())
{
}

void A6MidiControlQueues::queueEvent (const A6MidiControl::PendingEvent& event)
{
    size_t dropped = 0;
    {
        const juce::ScopedLock scope (lock);
        events.push_back (event);
        dropped = trimMidiControlQueue (events, capacity);
    }
    // The counter is atomic, so it can be updated after the lock is released.
    if (dropped > 0)
        droppedEvents.fetch_add ((int) dropped);
}

void A6MidiControlQueues::queueLearnCandidate (const A6MidiControl::Assignment& assignment,
                                               const juce::String& targetHint, bool mayBeFourteenBitHalf,
                                               juce::uint32 nowMs)
{
    if (! learnArmed.load())
        return;
    A6MidiControl::PendingLearnCandidate candidate;
    // Normalising comes first because the negative check and the priority below both read the
    // result.
    candidate.assignment = A6MidiControl::normalise (assignment);
    if (candidate.assignment.controller < 0)
        return;
    candidate.targetHint = targetHint.trim();
    candidate.priority = A6MidiControl::getPriorityForInputType (candidate.assignment.inputType);
    candidate.mayBeFourteenBitHalf = mayBeFourteenBitHalf;
    candidate.timeMs = nowMs;

    // The candidate is complete by now, so only the move and the trim happen under the lock.
    const juce::ScopedLock scope (lock);
    candidates.push_back (std::move (candidate));
    trimMidiControlQueue (candidates, capacity);
}

std::vector<A6MidiControl::PendingEvent> A6MidiControlQueues::takeEvents()
{
    auto taken = reservedMidiControlQueue<A6MidiControl::PendingEvent>();
    {
        const juce::ScopedLock scope (lock);
        taken.swap (events);
    }
    return taken;
}

std::vector<A6MidiControl::PendingLearnCandidate> A6MidiControlQueues::takeLearnCandidates()
{
    auto taken = reservedMidiControlQueue<A6MidiControl::PendingLearnCandidate>();
    {
        const juce::ScopedLock scope (lock);
        taken.swap (candidates);
    }
    return taken;
}

void A6MidiControlQueues::putBackLearnCandidates (std::vector<A6MidiControl::PendingLearnCandidate> held)
{
    if (held.empty())
        return;
    // Room for everything the input thread may have queued meanwhile; the
    // queue that comes out is destroyed after the lock is released.
    held.reserve (held.size() + capacity + 1);
    {
        const juce::ScopedLock scope (lock);
        // The held candidates are the older ones and stay in front, so the trim drops them first:
        // 3 held and 127 queued make 130, and the first two held ones go.
        for (auto& candidate : candidates)
            held.push_back (std::move (candidate));
        trimMidiControlQueue (held, capacity);
        // The queue takes over the storage reserved above, so later appends still find room
        // without allocating.
        candidates.swap (held);
    }
}

void A6MidiControlQueues::clear()
{
    // Both vectors are declared before the lock guard and so are destroyed after it, which frees
    // the old entries once the lock is released.
    auto oldEvents = reservedMidiControlQueue<A6MidiControl::PendingEvent>();
    auto oldCandidates = reservedMidiControlQueue<A6MidiControl::PendingLearnCandidate>();
    const juce::ScopedLock scope (lock);
    oldEvents.swap (events);
    oldCandidates.swap (candidates);
}

size_t A6MidiControlQueues::getEventCount() const
{
    const juce::ScopedLock scope (lock);
    return events.size();
}

size_t A6MidiControlQueues::getLearnCandidateCount() const
{
    const juce::ScopedLock scope (lock);
    return candidates.size();
}
