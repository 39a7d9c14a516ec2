#pragma once

#include "data/control/A6MidiControlAssignments.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <vector>

// The hand-off of MIDI control from the input threads to the pump: the
// decoded controller events and, while MIDI learn is armed, the learn
// candidates, each kept to the newest 128 under one lock. The input threads
// only append; the pump takes a whole queue at once, and puts back the learn
// candidates it holds for another tick. The lock is held only to append,
// trim or swap, and never while memory is allocated or freed: each queue
// always has room for one entry beyond its bound, and whatever is taken out
// is replaced by a vector reserved beforehand.
class A6MidiControlQueues
{
public:
    static constexpr size_t capacity = 128;

    A6MidiControlQueues();

    // MIDI learn is armed: controller messages become candidates, and the
    // pump applies no event.
    std::atomic<bool> learnArmed { false };

    // Safe on any thread.
    void queueEvent (const A6MidiControl::PendingEvent& event);
    // While learn is armed: the normalised assignment with its priority; a
    // negative controller is dropped.
    void queueLearnCandidate (const A6MidiControl::Assignment& assignment, const juce::String& targetHint,
                              bool mayBeFourteenBitHalf, juce::uint32 nowMs);

    // The pump's side.
    std::vector<A6MidiControl::PendingEvent> takeEvents();
    std::vector<A6MidiControl::PendingLearnCandidate> takeLearnCandidates();
    // Held candidates go back in front of whatever arrived meanwhile; the
    // newest 128 are kept.
    void putBackLearnCandidates (std::vector<A6MidiControl::PendingLearnCandidate> held);
    // Empties both queues (a new controller input, LEARN switched).
    void clear();
    // The events the bound pushed out since the last call.
    int takeDroppedEventCount() noexcept { return droppedEvents.exchange (0); }

    size_t getEventCount() const;
    size_t getLearnCandidateCount() const;

private:
    mutable juce::CriticalSection lock;
    std::vector<A6MidiControl::PendingEvent> events;
    std::vector<A6MidiControl::PendingLearnCandidate> candidates;
    std::atomic<int> droppedEvents { 0 };
};
