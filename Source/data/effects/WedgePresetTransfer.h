#pragma once

#include "data/effects/A6WedgePresets.h"
#include "data/effects/WedgePresetEchoGuard.h"
#include "data/util/A6TimeSource.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

// Sends a Wedge preset to the synth in timed steps: the effect selection at
// once, three settings every 18 ms from 80 ms on, then the SysEx that opens
// the synth's Digital Effects CONFIG screen, with the progress in an overlay.
// While it runs, and for a few seconds after, the echo guard keeps the
// synth's echoes of these values off the effects page. A new selection
// cancels a running transfer: every step of the old one finds the
// generation moved on and does nothing.
//
// Message thread only; the guard is shared with the MIDI input thread and
// takes its own lock. Times for the guard are the wall clock of the time
// seam, the same clock the input side asks it with.
class WedgePresetTransfer
{
public:
    static constexpr int firstStepDelayMs = 80;
    static constexpr int stepDelayMs = 18;
    static constexpr int settingsPerStep = 3;
    static constexpr int hideAfterSuccessMs = 650;
    static constexpr int hideAfterFailureMs = 1600;
    static constexpr std::array<uint8_t, 12> configScreenSysEx { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E,
                                                                 0x1C, 0x00, 0x00, 0x00, 0x01, 0xF7 };

    // What the transfer needs of the window: the output, the sends, the log
    // and the overlay.
    class Environment
    {
    public:
        virtual ~Environment() = default;

        // A hardware output is open or the host takes MIDI.
        virtual bool isMidiOutputAvailable() const = 0;
        // One interface value through the window's send path (no details,
        // no action, no target id).
        virtual void sendInterfaceNrpn (const juce::String& name, int nrpn, int value) = 0;
        virtual void sendMidiMessage (const uint8_t* bytes, int size) = 0;
        virtual bool isDiagnosticMode() const = 0;
        // Appends a log line when logging is on.
        virtual void appendLog (const juce::String& text) = 0;

        // The overlay: titled, CANCEL hidden and disabled, over the whole
        // window, in front (no focus).
        virtual void showTransferOverlay (const juce::String& title) = 0;
        virtual void setTransferOverlayProgress (double fraction, const juce::String& status) = 0;
        virtual void hideTransferOverlay() = 0;
    };

    WedgePresetTransfer (WedgePresetEchoGuard&, A6TimeSource&, Environment&);

    // Stops whatever runs: its remaining steps, its SysEx and its finish
    // never come; the guard is disarmed and the overlay hidden.
    void cancel();
    // Starts sending a record. Without an output path nothing is sent, the
    // log says so and false comes back.
    bool start (const A6WedgePresets::WedgeA6Preset& record);

    bool isRunning() const noexcept { return activePreset != nullptr; }
    int getGeneration() const noexcept { return generation; }

    // The steps, each for the transfer of one generation.
    void processNextChunk (int transferGeneration);
    void selectConfigScreen (int transferGeneration);
    void finish (int transferGeneration, bool succeeded, const juce::String& failureText);

    // NRPN 3603's value for an effect: 0, or index x 4095 / 29 rounded up.
    static int selectionValueFor (int effectOrderIndex);
    // "Sending setting 3 of 16 · about 0.2 seconds total".
    static juce::String formatSettingsStatus (int sent, int count);
    static juce::String noRecordLogLine (int presetNumber);

private:
    void scheduleStep (int delayMs, void (WedgePresetTransfer::*step) (int), int transferGeneration);

    WedgePresetEchoGuard& guard;
    A6TimeSource& time;
    Environment& environment;

    int generation = 0;
    const A6WedgePresets::WedgeA6Preset* activePreset = nullptr;
    size_t nextSetting = 0;
    double startMs = 0.0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (WedgePresetTransfer)
    JUCE_DECLARE_NON_COPYABLE (WedgePresetTransfer)
};
