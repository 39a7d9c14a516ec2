/*
 * Keeps the records that sending code, the MIDI input path and the message thread share, mostly as
 * separate atomics. Sends note the NRPN and a deadline, and the echo tests later compare received
 * NRPNs with that note. Received values and selections travel the other way: they are queued or
 * published, then taken once, which leaves the empty value behind. Requests carry a serial or
 * generation so that a late time-out cannot cancel a newer request. The constructor puts
 * everything handed over at its idle value, and the same reset can be run again while no input
 * runs.
 */
#include "data/midi/A6MidiLinkState.h"

#include <array>
#include <bitset>

namespace
{
// A window is open from its send until its deadline, never longer than the
// 900 ms it was armed for; so neither the counter's wrap nor a deadline that
// lies 2^31 ms in the past can make one look open.
bool isBefore (juce::uint32 nowMs, juce::int64 deadline) noexcept
{
    // The subtraction is done in unsigned 32 bits, so it stays right across the wrap. Armed at
    // 4294967000, the deadline is 4294967900, whose low 32 bits are 604; at counter 100, after the
    // wrap, 504 ms remain and the window is open. At the moment of sending exactly 900 remain,
    // hence the inclusive upper limit; at 0 the window is closed.
    const auto remaining = static_cast<juce::int32> (static_cast<juce::uint32> (deadline) - nowMs);
    return remaining > 0 && remaining <= A6MidiLinkState::echoWindowMs;
}

// Removes every value a later value of the same NRPN replaces; the rest keep
// their arrival order. Nothing is lost by it: each control still ends on its
// newest value. Works in place, without the heap.
void dropReplacedInterfaceValues (std::vector<A6MidiLinkState::PendingInterfaceNrpn>& queue) noexcept
{
    constexpr size_t nrpnValues = 16384;
    std::bitset<nrpnValues> newer;
    std::array<bool, A6MidiLinkState::pendingInterfaceNrpnCapacity> replaced {};
    const auto size = juce::jmin (queue.size(), replaced.size());
    // Walks from newest to oldest, so the first sight of an NRPN is its newest value and each
    // further one is marked as replaced. With 10=1, 20=5, 10=2 queued, only 10=1 is marked, which
    // leaves 20=5, 10=2.
    for (auto i = size; i-- > 0;)
    {
        const auto nrpn = queue[i].nrpn;
        // An NRPN outside 0..16383 has no bit in the set; its entry stays unmarked and is
        // therefore kept.
        if (nrpn < 0 || (size_t) nrpn >= nrpnValues)
            continue;
        replaced[i] = newer.test ((size_t) nrpn);
        newer.set ((size_t) nrpn);
    }
    // The write position never passes the read position, so no entry is overwritten before it has
    // been looked at. Entries beyond the marker array are kept as they are.
    size_t kept = 0;
    for (size_t i = 0; i < queue.size(); ++i)
        if (i >= size || ! replaced[i])
            queue[kept++] = queue[i];
    queue.resize (kept);
}
} // namespace

// The flag is held by reference, so it must outlive this object.
A6MidiLinkState::A6MidiLinkState (const std::atomic<bool>& logEnabledFlag)
    : logEnabled (logEnabledFlag)
    , monitorLines (logEnabledFlag)
{
    // Built before any input runs: the hand-off starts idle.
    resetHandOffToIdle();

    // The input thread appends without ever growing the vector.
    pendingInterfaceNrpns.reserve (pendingInterfaceNrpnCapacity);
}

int A6MidiLinkState::getSendChannel() const noexcept
{
    // Loaded once, so the test and the result use the same value even if the setting changes
    // meanwhile. A choice of 20 gives 16; a choice of 0 uses the last received channel, also
    // forced into 1..16.
    const auto chosen = a6OutputSendChannel.load();
    if (chosen >= 1)
        return juce::jmin (chosen, 16);
    return juce::jlimit (1, 16, lastReceivedNrpnChannel.load());
}

void A6MidiLinkState::recordEnvelopeSend (int nrpn, juce::uint32 nowMs) noexcept
{
    lastSentEnvelopeNrpn.store (nrpn);
    // The sum is made in 64 bits and does not wrap here; isBefore cuts it back to the counter's 32
    // bits.
    envelopeEchoDeadlineMs.store ((juce::int64) nowMs + echoWindowMs);
}

void A6MidiLinkState::recordInterfaceSend (int nrpn, int value, juce::uint32 nowMs) noexcept
{
    lastSentInterfaceNrpn.store (nrpn);
    lastSentInterfaceNrpnValue.store (value);
    interfaceEchoDeadlineMs.store ((juce::int64) nowMs + echoWindowMs);
}

bool A6MidiLinkState::isEnvelopeEcho (int nrpn, juce::uint32 nowMs) const noexcept
{
    // The test for nrpn >= 0 keeps an unset -1 from matching the idle record, which is also -1.
    // The value is not compared, and a match does not use up the record, so several messages in
    // one window can match.
    return nrpn >= 0 && nrpn == lastSentEnvelopeNrpn.load() && isBefore (nowMs, envelopeEchoDeadlineMs.load());
}

bool A6MidiLinkState::isInterfaceEcho (int nrpn, int value, juce::uint32 nowMs) const noexcept
{
    return nrpn >= 0 && nrpn == lastSentInterfaceNrpn.load() && value == lastSentInterfaceNrpnValue.load()
           && isBefore (nowMs, interfaceEchoDeadlineMs.load());
}

void A6MidiLinkState::raiseInterfaceNrpnHoldOff (juce::int64 untilMs) noexcept
{
    auto current = interfaceNrpnHoldOffUntilMs.load();
    // A failed exchange reloads current, so the loop ends once the stored time is at least
    // untilMs. If 5000 is stored, a call with 4000 changes nothing; when 6000 and 7000 race, 7000
    // remains.
    while (current < untilMs && ! interfaceNrpnHoldOffUntilMs.compare_exchange_weak (current, untilMs))
    {
    }
}

juce::int64 A6MidiLinkState::packEditBufferRequest (int effectIndex, int readbackId) noexcept
{
    // The serial fills the upper 32 bits and the effect index the lower. Going through
    // juce::uint32 stops the sign of -1 from spreading over the serial: (-1, 0) becomes
    // 4294967295, and (3, 2) becomes 2 * 2^32 + 3 = 8589934595.
    return (juce::int64) (((juce::uint64) (juce::uint32) readbackId << 32) | (juce::uint32) effectIndex);
}

A6MidiLinkState::PendingEditBufferRequest A6MidiLinkState::unpackEditBufferRequest (juce::int64 word) noexcept
{
    const auto bits = (juce::uint64) word;
    return { (int) (juce::uint32) (bits & 0xffffffffu), (int) (juce::uint32) (bits >> 32) };
}

void A6MidiLinkState::setPendingEditBufferRequestId (int effectIndex, int readbackId) noexcept
{
    pendingEditBufferRequestId.store (packEditBufferRequest (effectIndex, readbackId));
}

int A6MidiLinkState::getPendingEditBufferRequestId() const noexcept
{
    return unpackEditBufferRequest (pendingEditBufferRequestId.load()).effectIndex;
}

A6MidiLinkState::PendingEditBufferRequest A6MidiLinkState::takePendingEditBufferRequestId() noexcept
{
    // One exchange both reads and empties the word, so of two callers racing for a request only
    // one gets it; the other sees effect index -1 and serial 0.
    return unpackEditBufferRequest (pendingEditBufferRequestId.exchange (packEditBufferRequest (-1, 0)));
}

bool A6MidiLinkState::clearPendingEditBufferRequestIdIf (int effectIndex, int readbackId) noexcept
{
    auto expected = packEditBufferRequest (effectIndex, readbackId);
    // The strong form is needed because there is no retry: a weak exchange may fail although the
    // words are equal, and the request would then stay stored.
    return pendingEditBufferRequestId.compare_exchange_strong (expected, packEditBufferRequest (-1, 0));
}

void A6MidiLinkState::clearPendingInterfaceNrpns()
{
    const juce::ScopedLock lock (pendingInterfaceNrpnLock);
    pendingInterfaceNrpns.clear();
}

void A6MidiLinkState::NrpnState::reset() noexcept
{
    for (auto* field : { &parameterMsb, &parameterLsb, &dataMsb, &dataLsb })
        field->store (-1, std::memory_order_relaxed);
}

bool A6MidiLinkState::NrpnState::hasParameter() const noexcept
{
    const auto msb = parameterMsb.load (std::memory_order_relaxed);
    const auto lsb = parameterLsb.load (std::memory_order_relaxed);
    // Both halves must have arrived. 127 with 5 is a usable parameter; only 127 with 127 counts as
    // none.
    return msb >= 0 && lsb >= 0 && ! (msb == 127 && lsb == 127);
}

void A6MidiLinkState::resetA6NrpnStates() noexcept
{
    for (auto& state : a6NrpnStates)
        state.reset();
}

void A6MidiLinkState::queuePendingInterfaceNrpn (int nrpn, int value)
{
    auto discarded = 0;
    {
        // The trim and the append share one lock, so a take cannot come between them. At 257
        // entries the reserved capacity is used up, and the trim makes room before push_back would
        // have to grow the vector.
        const juce::ScopedLock lock (pendingInterfaceNrpnLock);
        // A full queue first gives up the values that newer ones replace.
        // Only when it holds more distinct controls than it has room for do
        // the oldest go: a flood on one control never costs another control
        // its newest value.
        if (pendingInterfaceNrpns.size() > pendingInterfaceNrpnTrimAbove)
            dropReplacedInterfaceValues (pendingInterfaceNrpns);
        // 257 values of one NRPN have shrunk to 1 by now, so nothing is discarded. 257 distinct
        // NRPNs are all still there: 128 go, 129 stay, and the append makes 130.
        if (pendingInterfaceNrpns.size() > pendingInterfaceNrpnTrimAbove)
        {
            pendingInterfaceNrpns.erase (pendingInterfaceNrpns.begin(),
                                         pendingInterfaceNrpns.begin() + (long) pendingInterfaceNrpnTrimCount);
            discarded = (int) pendingInterfaceNrpnTrimCount;
        }
        pendingInterfaceNrpns.push_back ({ nrpn, value });
    }
    if (discarded > 0)
        interfaceNrpnsDiscarded.fetch_add (discarded, std::memory_order_relaxed);
}

void A6MidiLinkState::takePendingInterfaceNrpns (std::vector<PendingInterfaceNrpn>& destination)
{
    destination.clear();
    const juce::ScopedLock lock (pendingInterfaceNrpnLock);
    // Copies instead of swapping, so the queue keeps its own reserved capacity. The destination
    // may allocate here while the lock is held, until it has grown large enough; reusing the same
    // vector avoids that.
    destination.insert (destination.end(), pendingInterfaceNrpns.begin(), pendingInterfaceNrpns.end());
    pendingInterfaceNrpns.clear();
}

void A6MidiLinkState::publishIncomingSelection (const ReportedSelection& selection) noexcept
{
    pendingIncomingProgramBank.store (selection.bank);
    pendingIncomingProgram.store (selection.program);
    pendingSelectionStartsBankSync.store (selection.startsBankSync);
    pendingSelectionRefreshesEditBuffer.store (selection.refreshesEditBuffer);
}

void A6MidiLinkState::clearIncomingSelection() noexcept
{
    // A default ReportedSelection holds the empty values, -1 for bank and program and false for
    // both flags, so publishing it withdraws a report that was not yet taken.
    publishIncomingSelection ({});
}

A6MidiLinkState::ReportedSelection A6MidiLinkState::takeIncomingSelection() noexcept
{
    ReportedSelection taken;
    taken.bank = pendingIncomingProgramBank.exchange (-1);
    taken.program = pendingIncomingProgram.exchange (-1);
    taken.startsBankSync = pendingSelectionStartsBankSync.exchange (false);
    taken.refreshesEditBuffer = pendingSelectionRefreshesEditBuffer.exchange (false);
    return taken;
}

void A6MidiLinkState::clearAppSelectionGuard() noexcept
{
    // The flag goes down first, so it is never up over values this method has already emptied.
    appSelectionGuardActive.store (false);
    appSelectionGuardBank.store (-1);
    appSelectionGuardProgram.store (-1);
    appSelectionGuardDeadlineMs.store (0);
}

void A6MidiLinkState::clearActivationEcho() noexcept
{
    activationEchoBank.store (-1);
    activationEchoProgramA.store (-1);
    activationEchoProgramB.store (-1);
    activationEchoDeadlineMs.store (0);
}

void A6MidiLinkState::resetHandOffToIdle() noexcept
{
    // These arrays are declared without initial values, so the constructor's call gives them their
    // first ones. The -1 matters, because 0 would read as a received value.
    for (auto& value : pendingIncomingRawValues)
        value.store (-1);
    for (auto& flag : pendingIncomingHighlightFlags)
        flag.store (false);
    for (auto& value : receivedBankSelectMsb)
        value.store (-1);
    for (auto& value : receivedBankSelectLsb)
        value.store (-1);
    for (auto& flag : bankSelectReceived)
        flag.store (false);
    for (auto& state : a6NrpnStates)
        state.reset();
    for (auto& state : hostNrpnStates)
        state.reset();

    clearIncomingSelection();
    clearAppSelectionGuard();
    clearActivationEcho();
    {
        // Each lock is held in its own block, so this one is released before exportRequestLock is
        // taken and the two are never nested.
        const juce::ScopedLock lock (pendingInterfaceNrpnLock);
        pendingInterfaceNrpns.clear();
    }
    interfaceNrpnsDiscarded.store (0);

    lastSentNrpn.store (-1);
    lastSentNrpnValue.store (-1);
    lastSentEnvelopeNrpn.store (-1);
    envelopeEchoDeadlineMs.store (0);
    lastSentInterfaceNrpn.store (-1);
    lastSentInterfaceNrpnValue.store (-1);
    interfaceEchoDeadlineMs.store (0);
    lastReceivedNrpn.store (-1);
    lastReceivedNrpnValue.store (-1);
    lastReceivedNrpnMapped.store (false);

    editBufferRefreshPending.store (false);
    programChangeSettleTicks.store (0);
    interfaceNrpnHoldOffUntilMs.store (0);
    // Only the request is emptied. The generation counters are not set back, so a number given out
    // before the reset is not soon given out again.
    pendingEditBufferRequestId.store (packEditBufferRequest (-1, 0));
    editBufferRequestBank.store (-1);
    editBufferRequestSlot.store (-1);
    {
        const juce::ScopedLock lock (exportRequestLock);
        exportRequestPending.store (false);
        exportRequestFilePath.clear();
        exportRequestDescription.clear();
    }

    a6SyncBankReadRequested.store (false);
    a6SyncEditBufferDumpCount.store (0);
    a6SyncAwaitingGlobal.store (false);
    a6SyncAwaitingEditBuffer.store (false);
    a6SyncStage.store (0);
    pendingBassReferenceCapture.store (false);
    pendingEffectMappingCapture.store (false);
    pendingFilterMappingCapture.store (false);
    bankReadInProgress.store (false);
    bankReadMode.store (0);
    bankCaptureRequested.store (false);
    systemSyncBankDone.store (false);
    tagHashBankDone.store (false);
    bankCompareReady.store (false);
    systemSyncActive.store (false);
    systemSyncStep.store (0);
    mixRequestPending.store (false);
    mixRequestBank.store (-1);
    mixRequestSlot.store (-1);
}

int A6MidiLinkState::setPendingProgramEditBufferSysexExport (const juce::String& filePath,
                                                             const juce::String& description)
{
    const juce::ScopedLock lock (exportRequestLock);
    exportRequestFilePath = filePath;
    exportRequestDescription = description;
    exportRequestPending.store (true);
    // The generation is raised under the lock together with the texts. A second set before the
    // take replaces the first export, whose generation then no longer matches in a cancel.
    return ++exportRequestGeneration;
}

ProgramEditBufferExportRequest A6MidiLinkState::consumePendingProgramEditBufferSysexExport()
{
    ProgramEditBufferExportRequest request;
    if (! exportRequestPending.load())
        return request;

    const juce::ScopedLock lock (exportRequestLock);
    // Tested again under the lock, because a cancel or another taker may have lowered the flag
    // since the first look.
    if (! exportRequestPending.exchange (false))
        return request;
    request.pending = true;
    // The swap hands the texts over without copying them and leaves the request's empty strings in
    // the members.
    request.filePath.swapWith (exportRequestFilePath);
    request.description.swapWith (exportRequestDescription);
    return request;
}

bool A6MidiLinkState::cancelPendingProgramEditBufferSysexExport (int generation)
{
    const juce::ScopedLock lock (exportRequestLock);
    // The generation is compared first, so a mismatch leaves the flag up: with export 2 waiting,
    // the time-out of export 1 returns false and changes nothing. If the export was already taken,
    // the generation still matches but the flag is down, and the result is false too.
    if (generation != exportRequestGeneration || ! exportRequestPending.exchange (false))
        return false;
    exportRequestFilePath.clear();
    exportRequestDescription.clear();
    return true;
}

void A6MidiLinkState::recordEditBufferRequestSlot (int bank, int slot) noexcept
{
    // One slot is remembered at a time; a later request overwrites the slot of an earlier one.
    editBufferRequestBank.store (bank);
    editBufferRequestSlot.store (slot);
}
