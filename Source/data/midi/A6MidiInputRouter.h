#pragma once

#include "data/effects/WedgePresetEchoGuard.h"
#include "data/library/A6Library.h"
#include "data/midi/A6MidiInputHandOff.h"
#include "data/midi/A6MidiLinkState.h"
#include "data/params/A6Parameters.h"
#include "data/util/A6TimeSource.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <vector>

// Everything the synth, the host and the external controller send enters
// here, one whole message at a time, and leaves as atomics, bounded queues
// and posted continuations (A6MidiLinkState, the library's bank-read buffer,
// A6MidiInputContinuations). It runs on each hardware input's own thread and,
// for host MIDI, on the message thread, possibly at the same time; it touches
// no component and takes one lock at a time, only to copy, append or swap.
//
// On the synth's side it recognises the A6 SysEx dumps (Global, a bank read's
// stored Programs, the Mix and Program edit buffers), assembles NRPNs per
// source and channel, routes each complete NRPN to its parameter row, the
// interface queue or a special rule, drops the synth's echoes of the editor's
// own sends, and turns bank selects and program changes into a reported
// selection. The controller's messages go to the controller decoder.
//
// NRPNs of table parameters and interface values cost no allocation while
// logging is off: the row of an NRPN comes from a table built once, monitor
// text is built only while it would be kept, and the interface queue never
// grows past the capacity it reserved.
class A6MidiInputRouter
{
public:
    static constexpr int osc2ToOsc1FmSoftAmountNrpn = 1932;
    static constexpr int arpLengthNrpn = 902;
    static constexpr int interfaceHoldOffAfterDumpMs = 4000;
    static constexpr int bankReadSlotCount = 128;

    A6MidiInputRouter (A6MidiLinkState& link, A6Library& library, A6TimeSource& time,
                       const WedgePresetEchoGuard& wedgePresetEchoGuard, A6MidiInputContinuations continuations);

    // Both are set before any input starts and stay for the router's life.
    // Without a decoder, controller messages are only logged and learn hears
    // nothing; without the ASSIGN value, NRPN 1932 reaches the soft amount only.
    void setControllerDecoder (A6ControllerMidiDecoder* decoder) noexcept { controllerDecoder = decoder; }
    void setOsc2ToOsc1AssignRawSource (const std::atomic<int>* currentRaw) noexcept { assignCurrentRaw = currentRaw; }
    // The effects page's digital effect, whose parameters the monitor lines
    // name; without it they name none.
    void setSelectedDigitalEffectSource (const std::atomic<int>* effectIndex) noexcept
    {
        selectedDigitalEffect = effectIndex;
    }

    // One whole MIDI message, running status resolved. Partial SysEx never
    // comes here.
    void handleMidiMessage (A6MidiInputSource source, const uint8_t* bytes, int size);

    //==== Lookups on the parameter table ====================================
    // The row whose NRPN this is, or -1; a table built once, no search.
    static int findParameterRowForNrpn (int nrpn) noexcept;
    // Every row with this NRPN, in table order (at most one).
    static std::vector<int> findControlIndicesByNrpn (int nrpn);
    // The raw value a received NRPN value stands for in this row.
    static int mapIncomingRawValueForControl (const A6ParameterInfo& parameter, int raw) noexcept;
    // The rows NRPN 1932 writes for an OSC2 TO OSC1 ASSIGN raw value `assign`
    // (a negative value when the ASSIGN control does not exist): bit 0 LIN
    // FM, bit 1 EXP FM, bit 2 PWM.
    static int getOsc2ToOsc1FmTargets (int assign) noexcept;

    // NRPN 1932: the soft amount and the FM targets ASSIGN chooses. True.
    bool queueIncomingOsc2ToOsc1FmSoftAmount (int value, bool highlight) noexcept;

    //==== Selections ========================================================
    // "<bank label> NNN"; banks outside 0..4 read "bank <n>", the program is
    // held to 0..127.
    static juce::String describeProgramSelection (int bank, int program);
    // The label of a bank alone: describeProgramSelection up to its last space.
    static juce::String describeBank (int bank);

    // An incoming selection contradicts the one the editor sent moments ago.
    // Changes nothing; says so in the monitor while logging.
    bool shouldIgnoreConflictingIncomingProgramSelection (int bank, int program, const char* source) const;

    // A bank select on the channel the synth selects Programs or Mixes by.
    void queueIncomingBankSelection (int channel, int value);

    // What the pump does with a reported selection it took.
    enum class ReportedSelectionDecision
    {
        nothing,                   // no report
        bankOutsideSelector,       // bank 5 or more
        differsFromSelectedSlot,   // the guard holds and the report is not the selected slot
        conflictsWithAppSelection, // the guard holds and the report is not the guarded selection
        follow,
    };
    ReportedSelectionDecision decideReportedSelection (const A6MidiLinkState::ReportedSelection& report,
                                                       int selectedBank, int selectedSlot) const;

    //==== Bank reads ========================================================
    // Arms a read of `bank`: the buffer is emptied first, then the bank,
    // count, mode and the in-progress flag are set, in that order.
    void beginBankRead (int bank, int mode);

    //==== Names =============================================================
    static juce::String readA6PatchName (const std::vector<uint8_t>& payload);

private:
    struct Gates
    {
        bool logging = false; // logEnabled, read once per message
        bool monitoring = false; // logging and the MIDI IN monitor
    };

    void handleSynthControlChange (A6MidiInputSource source, int channel, int controller, int value, Gates gates);
    void handleCompleteNrpn (const A6DecodedNrpn& decoded, Gates gates);
    void routeTableParameter (int row, const A6DecodedNrpn& decoded, bool highlight, Gates gates);
    void routeInterfaceValue (const A6DecodedNrpn& decoded, Gates gates);
    void publishLastReceivedNrpn (const A6DecodedNrpn& decoded, bool mapped) noexcept;
    void storeIncomingRawValue (int row, int value, bool highlight) noexcept;
    void logDecodedNrpn (const A6DecodedNrpn& decoded, Gates gates);
    void handleProgramChange (int channel, int program, Gates gates);
    int bankForProgramChange (int channel) noexcept;

    // The SysEx chain (A6MidiInputSysex.cpp).
    void handleSysex (const uint8_t* bytes, int size, Gates gates);
    void handleGlobalDump (const uint8_t* bytes, int size);
    void handleBankReadDump (const uint8_t* bytes, int size);
    void completeBankRead (int bank);
    void handleMixEditBuffer (const uint8_t* bytes, int size);
    void handleProgramEditBuffer (const uint8_t* bytes, int size, bool isRefresh);

    void queueMonitorLine (const juce::String& line) { link.monitorLines.queueMonitorLine (line); }

    template <typename Record>
    void post (const std::function<void (Record&&)>& handler, Record&& record)
    {
        if (handler == nullptr)
            return;
        time.postToMessageThread ([handler, record = std::move (record)]() mutable { handler (std::move (record)); });
    }

    A6MidiLinkState& link;
    A6Library& library;
    A6TimeSource& time;
    const WedgePresetEchoGuard& wedgePresetEchoGuard;
    const A6MidiInputContinuations continuations;
    A6ControllerMidiDecoder* controllerDecoder = nullptr;
    const std::atomic<int>* assignCurrentRaw = nullptr;
    const std::atomic<int>* selectedDigitalEffect = nullptr;

    JUCE_DECLARE_NON_COPYABLE (A6MidiInputRouter)
};
