/*
 * Carries host input to the message thread through two queues built on atomics. The MIDI queue
 * numbers each event, stores it as a header plus its bytes in a ring, and trims a backlog by
 * raising a mark that the consumer compares with each record's number. The automation queue keeps
 * one slot per row, so a newer value replaces an older one, and sorts the rows by stamp when
 * drained. In both, data is written first and published afterwards, and a discard moves a mark
 * while the stored data stays where it is.
 */
#include "plugin/HostInputQueues.h"

#include <algorithm>
#include <cstring>

HostMidiFifo::HostMidiFifo (int ringBytes)
    : fifo (ringBytes), ring ((size_t) ringBytes, true)
{
}

juce::uint64 HostMidiFifo::getNumWaiting() const noexcept
{
    const auto next = nextSequence.load (std::memory_order_acquire);
    const auto from = std::max (consumedUpTo.load (std::memory_order_acquire),
                                discardBefore.load (std::memory_order_acquire));
    // The counters are read at different moments, so a push and a drain in between can carry from
    // past next; the unsigned subtraction would then wrap to a huge count.
    return next > from ? next - from : 0;
}

void HostMidiFifo::push (const juce::MidiBuffer& block) noexcept
{
    juce::uint64 numEvents = 0;
    int recordBytes = 0;
    for (const auto metadata : block)
    {
        ++numEvents;
        recordBytes += (int) sizeof (RecordHeader) + juce::jmax (0, metadata.numBytes);
    }
    if (numEvents == 0)
        return;

    const auto first = nextSequence.load (std::memory_order_relaxed);
    const auto end = first + numEvents;
    auto oldestKept = discardBefore.load (std::memory_order_relaxed);
    const auto waiting = end - std::max (consumedUpTo.load (std::memory_order_acquire), oldestKept);

    // With 2000 events waiting from sequence 0, a block of 100 makes end and waiting 2100. That is
    // above 2048, so the mark moves to 1076 and 1076 events count as dropped.
    if (waiting > trimThreshold)
    {
        // Published before the new records, so the consumer never delivers an
        // event that this block has already pushed out.
        oldestKept = end - keptAfterTrim;
        dropped.fetch_add (waiting - keptAfterTrim, std::memory_order_relaxed);
        discardBefore.store (oldestKept, std::memory_order_release);
    }

    // The first test fails only when this block alone has more than 1024 events, so that its own
    // start lies below the mark. Trimmed records keep their bytes until the consumer reads past
    // them, so the ring can lack room even after a trim.
    if (oldestKept <= first && fifo.getFreeSpace() >= recordBytes)
    {
        // The usual case: the whole block goes in as one write.
        int start1, size1, start2, size2;
        fifo.prepareToWrite (recordBytes, start1, size1, start2, size2);
        auto sequence = first;
        int offset = 0;
        for (const auto metadata : block)
        {
            // An event without bytes becomes a bare header here, so that the bytes written match
            // the total counted above; the consumer steps over it.
            const RecordHeader header { sequence++, metadata.samplePosition, juce::jmax (0, metadata.numBytes) };
            copyIntoRing (start1, size1, start2, &header, offset, (int) sizeof (RecordHeader));
            offset += (int) sizeof (RecordHeader);
            copyIntoRing (start1, size1, start2, metadata.data, offset, header.numBytes);
            offset += header.numBytes;
        }
        // One call makes the whole block visible, so the consumer cannot meet a header whose
        // payload is still being copied.
        fifo.finishedWrite (recordBytes);
    }
    else
    {
        auto sequence = first;
        for (const auto metadata : block)
        {
            if (sequence >= oldestKept)
            {
                const RecordHeader header { sequence, metadata.samplePosition, metadata.numBytes };
                if (! writeRecord (header, metadata.data))
                    dropped.fetch_add (1, std::memory_order_relaxed);
            }
            ++sequence;
        }
    }
    nextSequence.store (end, std::memory_order_release);
}

// Stores a record whole or not at all. False means an empty event or too little room, and push
// counts it as dropped.
bool HostMidiFifo::writeRecord (const RecordHeader& header, const juce::uint8* data) noexcept
{
    const auto recordBytes = (int) sizeof (RecordHeader) + header.numBytes;
    if (header.numBytes <= 0 || fifo.getFreeSpace() < recordBytes)
        return false;

    int start1, size1, start2, size2;
    fifo.prepareToWrite (recordBytes, start1, size1, start2, size2);
    copyIntoRing (start1, size1, start2, &header, 0, (int) sizeof (RecordHeader));
    copyIntoRing (start1, size1, start2, data, (int) sizeof (RecordHeader), header.numBytes);
    fifo.finishedWrite (size1 + size2);
    return true;
}

// The offset counts from the start of the reserved space, which may wrap at the ring's end. With
// size1 10, a 16-byte header puts 10 bytes at start1 and 6 at start2; the payload at offset 16
// then clamps inFirst to 0 and starts at start2 + 6.
void HostMidiFifo::copyIntoRing (int start1, int size1, int start2, const void* source, int offset,
                                 int numBytes) noexcept
{
    const auto* src = static_cast<const juce::uint8*> (source);
    const auto inFirst = juce::jlimit (0, numBytes, size1 - offset);
    if (inFirst > 0)
        std::memcpy (ring + start1 + offset, src, (size_t) inFirst);
    if (numBytes > inFirst)
        std::memcpy (ring + start2 + (offset + inFirst - size1), src + inFirst, (size_t) (numBytes - inFirst));
}

// The reverse of copyIntoRing with the same split, so a header or payload that straddles the
// ring's end comes back in one piece.
void HostMidiFifo::copyFromRing (int start1, int size1, int start2, void* destination, int offset,
                                 int numBytes) const noexcept
{
    auto* dst = static_cast<juce::uint8*> (destination);
    const auto inFirst = juce::jlimit (0, numBytes, size1 - offset);
    if (inFirst > 0)
        std::memcpy (dst, ring + start1 + offset, (size_t) inFirst);
    if (numBytes > inFirst)
        std::memcpy (dst + inFirst, ring + start2 + (offset + inFirst - size1), (size_t) (numBytes - inFirst));
}

void HostMidiFifo::drainInto (std::vector<juce::MidiMessage>& out)
{
    constexpr auto headerBytes = (int) sizeof (RecordHeader);
    juce::HeapBlock<juce::uint8> bytes;
    size_t bytesAllocated = 0;

    while (fifo.getNumReady() >= headerBytes)
    {
        int start1, size1, start2, size2;
        RecordHeader header;
        fifo.prepareToRead (headerBytes, start1, size1, start2, size2);
        copyFromRing (start1, size1, start2, &header, 0, headerBytes);

        const auto recordBytes = headerBytes + header.numBytes;
        // The header was read without finishedRead, so the read position has not moved and this
        // span starts at the same header again.
        fifo.prepareToRead (recordBytes, start1, size1, start2, size2);
        jassert (size1 + size2 == recordBytes);

        if (header.numBytes > 0 && header.sequence >= discardBefore.load (std::memory_order_acquire))
        {
            if (bytesAllocated < (size_t) header.numBytes)
            {
                bytesAllocated = (size_t) header.numBytes;
                bytes.malloc (bytesAllocated);
            }
            copyFromRing (start1, size1, start2, bytes.get(), headerBytes, header.numBytes);
            out.emplace_back (bytes.get(), header.numBytes, (double) header.samplePosition);
        }
        // Skipped records are released too, which leaves the read position on the next header.
        fifo.finishedRead (recordBytes);
        consumedUpTo.store (header.sequence + 1, std::memory_order_release);
    }

    // Events the cap skipped, or the ring had no room for, were never stored;
    // they count as taken too, or the next push would see them as waiting and
    // cut (and count) again. The producer publishes nextSequence after its
    // records, so once the ring is empty every event below it has been dealt
    // with.
    const auto published = nextSequence.load (std::memory_order_acquire);
    auto taken = std::max (consumedUpTo.load (std::memory_order_relaxed),
                           discardBefore.load (std::memory_order_acquire));
    // published must be read before this test. In the other order, a push landing between the two
    // would have its events marked as taken while they still sit in the ring.
    if (fifo.getNumReady() == 0)
        taken = std::max (taken, published);
    if (consumedUpTo.load (std::memory_order_relaxed) < taken)
        consumedUpTo.store (taken, std::memory_order_release);
}

HostAutomationInbox::HostAutomationInbox (int rows)
    : numRows (rows), slots (std::make_unique<Slot[]> ((size_t) rows))
{
    // A drain adds at most one entry per row, so scratch never has to grow.
    scratch.reserve ((size_t) rows);
}

void HostAutomationInbox::post (int row, int raw) noexcept
{
    if (row < 0 || row >= numRows)
        return;
    auto& slot = slots[(size_t) row];
    slot.raw.store (raw, std::memory_order_relaxed);
    slot.stamp.store (nextStamp.fetch_add (1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    // Set after raw and stamp, so a drain that sees the flag sees this post's values or later
    // ones.
    slot.dirty.store (true, std::memory_order_release);
    anyDirty.store (true, std::memory_order_release);
}

void HostAutomationInbox::drainInto (std::vector<Change>& out)
{
    // Cleared before the scan, so a post that lands during it raises the flag again for the next
    // drain. Clearing it afterwards could strand a changed row until another post.
    if (! anyDirty.exchange (false, std::memory_order_acq_rel))
        return;

    scratch.clear();
    const auto discarded = discardBelow.load (std::memory_order_acquire);
    for (int row = 0; row < numRows; ++row)
    {
        auto& slot = slots[(size_t) row];
        if (! slot.dirty.exchange (false, std::memory_order_acq_rel))
            continue;
        const auto stamp = slot.stamp.load (std::memory_order_relaxed);
        if (stamp >= discarded)
            scratch.push_back ({ stamp, { row, slot.raw.load (std::memory_order_relaxed), stamp } });
    }
    // The scan runs in row order. If row 5 was posted with stamp 7 and row 2 with stamp 8, row 5
    // must come out first.
    std::sort (scratch.begin(), scratch.end(), [] (const auto& a, const auto& b) { return a.stamp < b.stamp; });
    for (const auto& s : scratch)
        out.push_back (s.change);
}

// A mark rather than clearing the rows: a change posted while this runs keeps
// its flag, and a consumer that drained before the mark can still tell which
// of its changes the discard overtook.
void HostAutomationInbox::discardAll() noexcept
{
    // Stamps start at 1, so after three posts the mark becomes 4: stamps 1 to 3 are discarded and
    // the next post, stamped 4, is kept.
    discardBelow.store (nextStamp.load (std::memory_order_acquire) + 1, std::memory_order_release);
}

void HostAutomationInbox::dropDiscarded (std::vector<Change>& changes) const
{
    const auto discarded = discardBelow.load (std::memory_order_acquire);
    changes.erase (std::remove_if (changes.begin(), changes.end(),
                                   [discarded] (const Change& c) { return c.stamp < discarded; }),
                   changes.end());
}

bool HostAutomationInbox::isWaiting (int row) const noexcept
{
    if (row < 0 || row >= numRows)
        return false;
    const auto& slot = slots[(size_t) row];
    // A discarded change keeps its dirty flag until the next drain, so the flag alone would report
    // it as waiting.
    return slot.dirty.load (std::memory_order_acquire)
           && slot.stamp.load (std::memory_order_relaxed) >= discardBelow.load (std::memory_order_acquire);
}
