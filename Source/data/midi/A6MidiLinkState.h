#pragma once

#include "data/midi/A6MonitorLines.h"
#include "data/util/A6TimeSource.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <vector>

// What the two sides of the MIDI link share: the sends record here what left,
// so that the MIDI input thread can tell the synth's echo of an edit from a
// real change made on the instrument, and the request state by which one
// answer satisfies one request. Every value the input thread reads is a
// separate atomic, written with plain stores; a pair like an NRPN and its
// value is not updated as one unit, and nothing here needs it to be. The two
// containers are guarded by their own locks, held only to append, swap or
// empty.
class A6MidiLinkState
{
public:
    // Digital-effect parameter NRPNs, each with its settled re-send.
    static constexpr int firstDigitalEffectNrpn = 3604;
    static constexpr int lastDigitalEffectNrpn = 3638;
    static constexpr int digitalEffectNrpnCount = lastDigitalEffectNrpn - firstDigitalEffectNrpn + 1;
    static constexpr int echoWindowMs = 900;

    struct PendingInterfaceNrpn
    {
        int nrpn = -1;
        int value = -1;
    };

    // The log's on/off flag belongs to the window (it follows the sidebar);
    // the monitor queue and the senders read it through this reference.
    explicit A6MidiLinkState (const std::atomic<bool>& logEnabled);

    //==== Log and monitor gates =============================================
    const std::atomic<bool>& logEnabled;
    std::atomic<bool> midiInputMonitorEnabled { false };
    std::atomic<bool> midiOutputMonitorEnabled { false };
    A6MonitorLineQueue monitorLines;

    //==== Send channel ======================================================
    // 1..16, or 0: follow the channel of the synth's last NRPN.
    std::atomic<int> a6OutputSendChannel { 0 };
    std::atomic<int> lastReceivedNrpnChannel { 1 };

    // The channel every NRPN to the synth goes out on, at the moment of sending.
    int getSendChannel() const noexcept;

    //==== Echo records ======================================================
    std::atomic<int> lastSentNrpn { -1 };
    std::atomic<int> lastSentNrpnValue { -1 };
    std::atomic<int> lastSentEnvelopeNrpn { -1 };
    // Millisecond-counter times, widened; compared by their signed 32-bit
    // difference so a window armed just before the counter wraps still ends.
    std::atomic<juce::int64> envelopeEchoDeadlineMs { 0 };
    std::atomic<int> lastSentInterfaceNrpn { -1 };
    std::atomic<int> lastSentInterfaceNrpnValue { -1 };
    std::atomic<juce::int64> interfaceEchoDeadlineMs { 0 };

    void recordEnvelopeSend (int nrpn, juce::uint32 nowMs) noexcept;
    void recordInterfaceSend (int nrpn, int value, juce::uint32 nowMs) noexcept;
    // A received NRPN is the synth's echo of the last envelope send: the same
    // NRPN within 900 ms of it.
    bool isEnvelopeEcho (int nrpn, juce::uint32 nowMs) const noexcept;
    // The same NRPN and value as the last interface send, within 900 ms of it.
    bool isInterfaceEcho (int nrpn, int value, juce::uint32 nowMs) const noexcept;

    //==== Settled re-sends of digital-effect values =========================
    // Index = NRPN - 3604; a newer send of the NRPN (or a new effect) moves
    // the counter on, and the older re-send then does nothing.
    std::array<std::atomic<int>, digitalEffectNrpnCount> digitalEffectResendGenerations {};

    //==== Program edit-buffer requests ======================================
    std::atomic<bool> editBufferRefreshPending { false };
    // Counts the requests, so that a request's safety time-out acts only
    // while that same request is the one pending.
    std::atomic<int> editBufferRequestGeneration { 0 };
    // Received interface values are dropped while this is above 0 (the pump
    // counts it down once per tick) ...
    std::atomic<int> programChangeSettleTicks { 0 };
    // ... and before this wall-clock time.
    std::atomic<juce::int64> interfaceNrpnHoldOffUntilMs { 0 };

    // Raises the hold-off to `untilMs`; never lowers it.
    void raiseInterfaceNrpnHoldOff (juce::int64 untilMs) noexcept;

    // The id of the request in flight: -1 for none or an ordinary refresh, 0
    // or more for a digital-effect readback. Kept behind these four so that
    // its encoding can grow in one place.
    void setPendingEditBufferRequestId (int requestId) noexcept;
    int getPendingEditBufferRequestId() const noexcept;
    // Taken once by the answer: returns the id and leaves -1.
    int takePendingEditBufferRequestId() noexcept;
    // Puts -1 back only while `requestId` is still the one stored.
    bool clearPendingEditBufferRequestIdIf (int requestId) noexcept;

    //==== Interface values received from the synth ==========================
    juce::CriticalSection pendingInterfaceNrpnLock;
    std::vector<PendingInterfaceNrpn> pendingInterfaceNrpns;

    void clearPendingInterfaceNrpns();

    //==== NRPN assembly of the synth's input ================================
    // Written only by the input's own thread, and reset while no input is
    // running (when the synth's input is opened).
    struct NrpnState
    {
        int parameterMsb = -1;
        int parameterLsb = -1;
        int dataMsb = -1;
        int dataLsb = -1;
    };
    std::array<NrpnState, 16> a6NrpnStates {};

    void resetA6NrpnStates() noexcept;

    //==== Mode and the initial sync =========================================
    // The synth is known to be in PROGRAM or MIX mode: set by a sync or by a
    // selection the editor sent, cleared when a port changes.
    std::atomic<bool> a6ModeConfirmed { false };
    // After applying a selection the synth reported, load the slot and
    // refresh the edit buffer.
    std::atomic<bool> pendingSelectionRefreshesEditBuffer { false };
    // The sync's waits and requests, taken by the input side as the Global
    // dump and the edit buffer arrive; the pump shows the stages.
    std::atomic<bool> a6SyncBankReadRequested { false };
    std::atomic<int> a6SyncEditBufferDumpCount { 0 };
    std::atomic<bool> a6SyncAwaitingGlobal { false };
    std::atomic<bool> a6SyncAwaitingEditBuffer { false };
    std::atomic<bool> a6ProgramModeSelected { false };
    std::atomic<bool> a6SyncOverlayActive { false };
    // 1 waiting for the Global state, 2 for the edit buffer, 4 receiving a
    // bank, 5 complete.
    std::atomic<int> a6SyncStage { 0 };
    // Message thread only.
    bool a6SyncOverlayHideScheduled = false;
    int a6SyncStageShown = -1;
    double a6SyncStageStartMs = 0.0;

private:
    std::atomic<int> pendingEditBufferRequestId { -1 };

    JUCE_DECLARE_NON_COPYABLE (A6MidiLinkState)
};
