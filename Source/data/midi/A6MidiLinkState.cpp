#include "data/midi/A6MidiLinkState.h"

namespace
{
// A window is open from its send until its deadline, never longer than the
// 900 ms it was armed for; so neither the counter's wrap nor a deadline that
// lies 2^31 ms in the past can make one look open.
bool isBefore (juce::uint32 nowMs, juce::int64 deadline) noexcept
{
    const auto remaining = static_cast<juce::int32> (static_cast<juce::uint32> (deadline) - nowMs);
    return remaining > 0 && remaining <= A6MidiLinkState::echoWindowMs;
}
} // namespace

A6MidiLinkState::A6MidiLinkState (const std::atomic<bool>& logEnabledFlag)
    : logEnabled (logEnabledFlag)
    , monitorLines (logEnabledFlag)
{
}

int A6MidiLinkState::getSendChannel() const noexcept
{
    const auto chosen = a6OutputSendChannel.load();
    if (chosen >= 1)
        return juce::jmin (chosen, 16);
    return juce::jlimit (1, 16, lastReceivedNrpnChannel.load());
}

void A6MidiLinkState::recordEnvelopeSend (int nrpn, juce::uint32 nowMs) noexcept
{
    lastSentEnvelopeNrpn.store (nrpn);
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
    while (current < untilMs && ! interfaceNrpnHoldOffUntilMs.compare_exchange_weak (current, untilMs))
    {
    }
}

void A6MidiLinkState::setPendingEditBufferRequestId (int requestId) noexcept
{
    pendingEditBufferRequestId.store (requestId);
}

int A6MidiLinkState::getPendingEditBufferRequestId() const noexcept
{
    return pendingEditBufferRequestId.load();
}

int A6MidiLinkState::takePendingEditBufferRequestId() noexcept
{
    return pendingEditBufferRequestId.exchange (-1);
}

bool A6MidiLinkState::clearPendingEditBufferRequestIdIf (int requestId) noexcept
{
    return pendingEditBufferRequestId.compare_exchange_strong (requestId, -1);
}

void A6MidiLinkState::clearPendingInterfaceNrpns()
{
    const juce::ScopedLock lock (pendingInterfaceNrpnLock);
    pendingInterfaceNrpns.clear();
}

void A6MidiLinkState::resetA6NrpnStates() noexcept
{
    a6NrpnStates.fill ({});
}
