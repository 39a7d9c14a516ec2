#pragma once

#include "data/midi/A6MonitorLines.h"
#include "data/params/A6Parameters.h"
#include "data/util/A6TimeSource.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <vector>

// A SysEx export of the next Program edit buffer, as it is taken.
struct ProgramEditBufferExportRequest
{
    bool pending = false;
    juce::String filePath;
    juce::String description;
};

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

    // The request in flight: the digital effect a readback asked for (-1 for
    // none or an ordinary refresh) and that readback's serial. Both live in
    // one word, so that whoever claims the request (the answer or a time-out)
    // claims exactly the one it names: an older readback's time-out can never
    // take a newer readback of the same effect.
    struct PendingEditBufferRequest
    {
        int effectIndex = -1;
        int readbackId = 0;
    };
    void setPendingEditBufferRequestId (int effectIndex, int readbackId = 0) noexcept;
    // The effect index of the request in flight (-1: none or a refresh).
    int getPendingEditBufferRequestId() const noexcept;
    // Taken once by the answer: returns the request and leaves none.
    PendingEditBufferRequest takePendingEditBufferRequestId() noexcept;
    // Leaves none only while that same request is still the one stored.
    bool clearPendingEditBufferRequestIdIf (int effectIndex, int readbackId = 0) noexcept;

    //==== Interface values received from the synth ==========================
    juce::CriticalSection pendingInterfaceNrpnLock;
    std::vector<PendingInterfaceNrpn> pendingInterfaceNrpns;

    void clearPendingInterfaceNrpns();

    //==== NRPN assembly of the synth's side ================================
    // One channel's assembly of CC 99, 98, 6 and 38; -1 is unset, and the
    // parameter 127/127 is the null parameter. Each source keeps its own
    // sixteen, so fragments of one source never complete another's NRPN. The
    // fields are written by their source's thread only; they are relaxed
    // atomics because the controller's learn path reads the synth input's
    // state from the controller's thread.
    struct NrpnState
    {
        std::atomic<int> parameterMsb { -1 };
        std::atomic<int> parameterLsb { -1 };
        std::atomic<int> dataMsb { -1 };
        std::atomic<int> dataLsb { -1 };

        void reset() noexcept;
        // A parameter is selected and it is not the null parameter.
        bool hasParameter() const noexcept;
    };
    // The synth's hardware input, and the host's MIDI (message thread).
    std::array<NrpnState, 16> a6NrpnStates;
    std::array<NrpnState, 16> hostNrpnStates;

    // The hardware input's states only: called when the synth's input is
    // opened, while no input runs.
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

    //==== What the input side publishes =====================================
    // Everything below is written by the MIDI input path (on a hardware
    // input's thread, or on the message thread for host MIDI) and taken on
    // the message thread; each value is one atomic, each request flag is
    // taken by exchange so that exactly one consumer acts on it.

    // Received values are highlighted (diagnostic mode).
    std::atomic<bool> diagnosticHighlightEnabled { true };
    // The synth side's control changes are heard on this channel only; 0 all.
    std::atomic<int> a6InputListenChannel { 0 };

    // The synth's MIDI select settings, from its Global dump.
    std::atomic<int> programSelectChannel { 1 }; // 1..16
    std::atomic<int> mixSelectChannel { 1 };     // 1..16
    std::atomic<int> bankSelectType { 0 };       // 0 CC 0 then CC 32, 1 CC 0 only, 2 CC 32 only

    // Bank selects per channel (index = channel - 1) since the channel's
    // last program change.
    std::array<std::atomic<int>, 16> receivedBankSelectMsb;
    std::array<std::atomic<int>, 16> receivedBankSelectLsb;
    std::array<std::atomic<bool>, 16> bankSelectReceived;

    // The newest mapped raw value per parameter-table row (-1 none), and
    // whether it is to be highlighted; the newest wins, the pump takes each
    // by exchange.
    std::array<std::atomic<int>, a6ParameterCount> pendingIncomingRawValues;
    std::array<std::atomic<bool>, a6ParameterCount> pendingIncomingHighlightFlags;

    // The last complete NRPN from the synth side, written channel, NRPN,
    // value, mapped (lastReceivedNrpnChannel is above, with the send channel).
    std::atomic<int> lastReceivedNrpn { -1 };
    std::atomic<int> lastReceivedNrpnValue { -1 };
    std::atomic<bool> lastReceivedNrpnMapped { false };

    // The interface queue holds at most this many values. Above 256, before
    // the next append, the values a newer value of the same NRPN replaces
    // go; when that leaves more than 256 (as many distinct NRPNs), the oldest
    // 128 go as well, and only those count as discarded.
    static constexpr size_t pendingInterfaceNrpnCapacity = 257;
    static constexpr size_t pendingInterfaceNrpnTrimAbove = 256;
    static constexpr size_t pendingInterfaceNrpnTrimCount = 128;
    // Values the queue's bound discarded (newest values of their NRPN), for
    // the pump to report.
    std::atomic<int> interfaceNrpnsDiscarded { 0 };
    // Appends one value under the lock, trimming first when full; never
    // allocates (the capacity is reserved up front).
    void queuePendingInterfaceNrpn (int nrpn, int value);
    // Moves the queued values into `destination` (cleared first) in arrival
    // order and empties the queue; both keep their capacity.
    void takePendingInterfaceNrpns (std::vector<PendingInterfaceNrpn>& destination);

    // A program selection the synth reported, for the pump; written bank,
    // program, then the two flags (pendingSelectionRefreshesEditBuffer is
    // above, with the sync), and taken in the same order.
    std::atomic<int> pendingIncomingProgramBank { -1 };
    std::atomic<int> pendingIncomingProgram { -1 };
    std::atomic<bool> pendingSelectionStartsBankSync { false };

    struct ReportedSelection
    {
        int bank = -1;
        int program = -1;
        bool startsBankSync = false;
        bool refreshesEditBuffer = false;
    };
    void publishIncomingSelection (const ReportedSelection&) noexcept;
    void clearIncomingSelection() noexcept;
    // Takes the report once: every field is exchanged with its empty value.
    ReportedSelection takeIncomingSelection() noexcept;

    // The selection the editor itself sent, held for 8000 ms (wall clock):
    // the synth's echo of it is not a selection made on the instrument.
    std::atomic<bool> appSelectionGuardActive { false };
    std::atomic<int> appSelectionGuardBank { -1 };
    std::atomic<int> appSelectionGuardProgram { -1 };
    std::atomic<juce::int64> appSelectionGuardDeadlineMs { 0 };
    void clearAppSelectionGuard() noexcept;

    // The two program changes of a loaded-program activation (wall clock).
    std::atomic<int> activationEchoBank { -1 };
    std::atomic<int> activationEchoProgramA { -1 };
    std::atomic<int> activationEchoProgramB { -1 };
    std::atomic<juce::int64> activationEchoDeadlineMs { 0 };
    void clearActivationEcho() noexcept;

    // Serial of the newest digital-effect readback, handed with its edit
    // buffer to the continuation, which acts only while it is unchanged.
    std::atomic<int> digitalEffectReadbackContext { 0 };

    // The next edit buffer is saved as a capture (set by the capture
    // commands, taken by exchange).
    std::atomic<bool> pendingBassReferenceCapture { false };
    std::atomic<bool> pendingEffectMappingCapture { false };
    std::atomic<bool> pendingFilterMappingCapture { false };

    // A SysEx export of the next Program edit buffer: stores the texts, then
    // raises the flag (message thread). Returns the export's generation.
    int setPendingProgramEditBufferSysexExport (const juce::String& filePath, const juce::String& description);
    // Takes the request once: pending only for the first taker after a set.
    ProgramEditBufferExportRequest consumePendingProgramEditBufferSysexExport();
    // Takes the export back (its time-out), but only while the export of that
    // generation is the one waiting: a later export is never touched. True
    // when it took it.
    bool cancelPendingProgramEditBufferSysexExport (int generation);
    bool isProgramEditBufferSysexExportPending() const noexcept { return exportRequestPending.load(); }

    // The slot a Program edit-buffer request was made for (-1: none known),
    // so that its answer is stored only into that slot: a refresh records
    // the selected slot, the initial sync the one its Global dump reports
    // with PROGRAM mode asserted. Written bank, then slot; taken by the answer.
    std::atomic<int> editBufferRequestBank { -1 };
    std::atomic<int> editBufferRequestSlot { -1 };
    void recordEditBufferRequestSlot (int bank, int slot) noexcept;

    // A bank read: 128 stored Program dumps of one bank (the bank and the
    // buffer are the library's).
    enum BankReadMode
    {
        bankSync = 1,
        systemSync = 2,
        tagHashExport = 3,
    };
    std::atomic<bool> bankReadInProgress { false };
    std::atomic<int> bankReadMode { 0 };
    // Completion flags for the pump.
    std::atomic<bool> bankCaptureRequested { false };
    std::atomic<bool> systemSyncBankDone { false };
    std::atomic<bool> tagHashBankDone { false };
    std::atomic<bool> bankCompareReady { false };
    // SYSTEM SYNC reads USER, PRESET1 and PRESET2 in turn; the step is the
    // index of the bank it reads.
    std::atomic<bool> systemSyncActive { false };
    std::atomic<int> systemSyncStep { 0 };

    // The Mix edit-buffer request: the bank and slot are stored before the
    // flag is raised, and the flag is taken by exchange by the dump or the
    // time-out, whichever comes first.
    std::atomic<bool> mixRequestPending { false };
    std::atomic<int> mixRequestGeneration { 0 };
    std::atomic<int> mixRequestBank { -1 };
    std::atomic<int> mixRequestSlot { -1 };

    //==== The hand-off at start ============================================
    // Everything the input side hands to the message thread back at its idle
    // value: pending values and selections, bank selects, requests, echo and
    // guard records, queued interface values and the NRPN assemblies. The
    // settings the window restored (channels, monitors, highlighting) and the
    // request counters stay. Called while no input runs.
    void resetHandOffToIdle() noexcept;

private:
    static juce::int64 packEditBufferRequest (int effectIndex, int readbackId) noexcept;
    static PendingEditBufferRequest unpackEditBufferRequest (juce::int64 word) noexcept;
    std::atomic<juce::int64> pendingEditBufferRequestId { packEditBufferRequest (-1, 0) };

    // The lock orders the set, the take and the cancel as wholes; the flag
    // lets the input thread pass by without it when nothing waits.
    juce::CriticalSection exportRequestLock;
    std::atomic<bool> exportRequestPending { false };
    int exportRequestGeneration = 0;
    juce::String exportRequestFilePath, exportRequestDescription;

    JUCE_DECLARE_NON_COPYABLE (A6MidiLinkState)
};
