#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <memory>
#include <vector>

// Host MIDI on its way from the audio thread to the message thread. One
// producer (processBlock) and one consumer (the processor's timer) share a
// preallocated byte ring, so the audio thread never allocates, waits or loses
// a block because the timer happened to be draining.
//
// When nobody drains (the message thread is stalled), the queue is bounded the
// way the plug-in always bounded it: once more than 2048 events wait, only the
// newest 1024 are kept. Every event dropped that way is counted.
class HostMidiFifo
{
public:
    static constexpr juce::uint64 trimThreshold = 2048;
    static constexpr juce::uint64 keptAfterTrim = 1024;

    // 2 MiB holds a whole bank of program dumps several times over.
    explicit HostMidiFifo (int ringBytes = 1 << 21);

    // Audio thread.
    void push (const juce::MidiBuffer&) noexcept;

    // Message thread: appends every waiting message, oldest first, with its
    // sample position as the timestamp.
    void drainInto (std::vector<juce::MidiMessage>&);

    // Events the cap dropped or the ring had no room for, since construction.
    juce::uint64 getNumDropped() const noexcept { return dropped.load (std::memory_order_relaxed); }

    // Events pushed and not yet taken; exact only while nobody is pushing.
    juce::uint64 getNumWaiting() const noexcept;

private:
    struct RecordHeader
    {
        juce::uint64 sequence;
        juce::int32 samplePosition;
        juce::int32 numBytes;
    };

    bool writeRecord (const RecordHeader&, const juce::uint8* data) noexcept;
    void copyIntoRing (int start1, int size1, int start2, const void* source, int offset, int numBytes) noexcept;
    void copyFromRing (int start1, int size1, int start2, void* destination, int offset, int numBytes) const noexcept;

    juce::AbstractFifo fifo;
    juce::HeapBlock<juce::uint8> ring;

    // Every event gets a sequence number, whether it is stored or not; the
    // consumer skips what lies below discardBefore, which is how the producer
    // drops the oldest events without touching the consumer's side.
    std::atomic<juce::uint64> nextSequence { 0 };
    std::atomic<juce::uint64> discardBefore { 0 };
    std::atomic<juce::uint64> consumedUpTo { 0 };
    std::atomic<juce::uint64> dropped { 0 };
};

// Host automation on its way to the message thread: the latest raw value of
// each row, with a dirty flag and an arrival stamp. Any thread may post; a
// busy consumer can delay a value, never lose the last one.
class HostAutomationInbox
{
public:
    explicit HostAutomationInbox (int numRows);

    void post (int row, int raw) noexcept;

    struct Change
    {
        int row;
        int raw;
        // Arrival order; a change below the last discard mark came before it.
        juce::uint64 stamp = 0;
    };

    // Message thread: appends the rows changed since the last drain, in the
    // order of their latest change, leaving out changes made before the last
    // discard.
    void drainInto (std::vector<Change>&);

    // Any thread: every change made until now is forgotten, whether it still
    // waits or a consumer has already drained it (see dropDiscarded). A change
    // posted from now on is kept.
    void discardAll() noexcept;

    // Message thread: removes drained changes that a discard has overtaken
    // since they were drained.
    void dropDiscarded (std::vector<Change>&) const;

    // Any thread: whether the row has a change not drained yet.
    bool isWaiting (int row) const noexcept;

private:
    struct Slot
    {
        std::atomic<int> raw { 0 };
        std::atomic<juce::uint64> stamp { 0 };
        std::atomic<bool> dirty { false };
    };

    struct Stamped
    {
        juce::uint64 stamp;
        Change change;
    };

    const int numRows;
    std::unique_ptr<Slot[]> slots;
    std::vector<Stamped> scratch;
    std::atomic<juce::uint64> nextStamp { 0 };
    // Stamps below this were discarded.
    std::atomic<juce::uint64> discardBelow { 0 };
    std::atomic<bool> anyDirty { false };
};
