#pragma once

#include "data/midi/A6MidiLinkState.h"
#include "data/params/A6Parameters.h"
#include "data/util/A6TimeSource.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

// Everything the editor sends to the synth as NRPN, and the Program
// edit-buffer request: which channel, which bytes, what is clamped, what is
// recorded for the input side's echo tests, which re-send is armed, and what
// the log says. The window owns one of these and hands it the one output
// path; every message leaves through Environment::sendMidiMessageNow, so no
// other sender can put its messages between the four of an NRPN. Message
// thread only, the delayed re-sends and time-outs included.
class A6MidiOutputPath
{
public:
    static constexpr int digitalEffectSelectionNrpn = 3603;
    static constexpr int firstDigitalEffectGridNrpn = 3609;
    static constexpr int maxNrpn = 16383;
    static constexpr int settledResendDelayMs = 1000;
    static constexpr int editBufferSettleTicks = 120;
    static constexpr int interfaceHoldOffMs = 4000;
    // Longer than every caller's own wait (readback 6 s, SysEx export and
    // captures 8 s), so it only ever ends a request nobody else is ending.
    static constexpr int editBufferSafetyTimeoutMs = 12000;

    static constexpr std::array<uint8_t, 8> programEditBufferRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };

    // What the rules need of the window: the output, the log, and the
    // neighbours a send informs.
    class Environment
    {
    public:
        virtual ~Environment() = default;

        // A hardware output is open or the host takes MIDI.
        virtual bool isMidiOutputAvailable() const = 0;
        virtual void sendMidiMessageNow (const uint8_t* bytes, int size) = 0;

        virtual bool isDiagnosticMode() const = 0;
        // Called only while logging is on.
        virtual void appendLogUnchecked (const juce::String& text) = 0;

        virtual bool isEmbeddedWedgePresetTransmissionRunning() const = 0;
        virtual void clearCurrentWedgePresetAssignment (const juce::String& reason) = 0;
        virtual void updateInterfaceParameterInfo (const juce::String& name, int nrpn, int raw, int minimum,
                                                   int maximum, const juce::String& valueText,
                                                   const juce::String& targetId, bool arm) = 0;
        virtual void updateMacroMirrorForInterfaceParameter (int nrpn, int raw) = 0;
        // Does nothing when the window has no host to report to.
        virtual void reportToHost (const juce::String& targetId, int raw) = 0;
        virtual void updateEffectMappingCurrentNrpnLabel (const juce::String& name, int nrpn, int value) = 0;
    };

    A6MidiOutputPath (A6MidiLinkState&, A6TimeSource&, Environment&);

    // One NRPN as four controller messages (99, 98, 6, 38), each with its own
    // status byte. A channel below 1 sends on channel 1, above 16 on 16; an
    // NRPN outside 0..16383 is not sent at all (masking it would address the
    // null parameter or another parameter); the value is held to 0..16383.
    void sendNrpn (int channel, int nrpn, int value);

    // One row of the parameter table on the send channel, its raw value held
    // to the row's range. "postfilter.noiseext" goes out as its three source
    // switches instead. The row's value is not reported to the host here.
    void sendParameterValue (const A6ParameterInfo& info, int raw);

    // A setting addressed by NRPN alone. Also informs the details sidebar
    // (when asked), the macros, the host and the Wedge preset assignment.
    void sendInterfaceNrpn (const juce::String& name, int nrpn, int value, bool updateDetails, juce::String valueText,
                            juce::String targetId);

    // While a digital-effect value is dragged, the value reached last goes
    // out once more 1000 ms after the last movement.
    void scheduleDigitalEffectFinalResend (int nrpn, int value);

    // Asks the synth for its current program. requestId is -1 except for a
    // digital-effect readback, which names its effect and its own serial.
    // Arms a safety time-out that ends the request if no answer ever comes,
    // so received interface values are not dropped for good behind a synth
    // that is switched off.
    void requestA6ProgramEditBufferRefresh (const juce::String& reason, int requestId, int readbackId = 0);

    //==== The rules, for tests and other senders ============================
    // Status byte of a controller message; the channel held to 1..16.
    static uint8_t controllerStatusFor (int channel) noexcept;
    using ShortMessage = std::array<uint8_t, 3>;
    static std::array<ShortMessage, 4> makeNrpnMessages (int channel, int nrpn, int value) noexcept;
    // "postfilter.noiseext": the source-switch index 0..7 of a raw value.
    static int postFilterSourceIndexForRaw (int raw) noexcept;

private:
    void appendLog (const juce::String& text);
    bool isLogging() const;
    bool sendNrpnIfValid (int channel, int nrpn, int value);
    void armEditBufferSafetyTimeout (const juce::String& reason, int requestId, int readbackId);

    A6MidiLinkState& link;
    A6TimeSource& time;
    Environment& environment;

    JUCE_DECLARE_WEAK_REFERENCEABLE (A6MidiOutputPath)
    JUCE_DECLARE_NON_COPYABLE (A6MidiOutputPath)
};
