/*
 * Drives a transfer as a chain of timed steps: start arms the guard and sends the effect
 * selection, processNextChunk reschedules itself until the settings are out, selectConfigScreen
 * sends the SysEx, and finish reports and clears the state. The steps share activePreset and
 * nextSetting, and each carries the generation it was started with. Both start and cancel raise
 * the generation, which turns steps still waiting in the timer into no-ops.
 */
#include "data/effects/WedgePresetTransfer.h"

#include <cmath>

WedgePresetTransfer::WedgePresetTransfer (WedgePresetEchoGuard& echoGuard, A6TimeSource& timeSource,
                                          Environment& environmentToUse)
    : guard (echoGuard)
    , time (timeSource)
    , environment (environmentToUse)
{
}

int WedgePresetTransfer::selectionValueFor (int effectOrderIndex)
{
    if (effectOrderIndex <= 0)
        return 0;
    const auto e = juce::jmin (effectOrderIndex, 28);
    // Adding 28 before the integer division by 29 rounds up: effect 1 gives 4123 / 29 = 142, and
    // effect 28 gives 114688 / 29 = 3954.
    return (e * 4095 + 28) / 29;
}

juce::String WedgePresetTransfer::formatSettingsStatus (int sent, int count)
{
    // The number of chunks is count / 3 rounded up. For 16 settings that is 6 chunks, so 6 * 18 +
    // 80 = 188 ms, shown as 0.2 seconds.
    const auto seconds = (double) (((count + 2) / 3) * stepDelayMs + firstStepDelayMs) / 1000.0;
    return "Sending setting " + juce::String (sent) + " of " + juce::String (count)
           + juce::String (juce::CharPointer_UTF8 (" \xc2\xb7 about ")) + juce::String (seconds, 1) + " seconds total";
}

juce::String WedgePresetTransfer::noRecordLogLine (int presetNumber)
{
    return "WEDGE PRESET " + A6WedgePresets::formatWedgePresetNumber (presetNumber)
           + ": captured A6 settings have not been embedded yet; nothing was sent.\n";
}

void WedgePresetTransfer::cancel()
{
    // Raising the generation also invalidates the delayed hide of a transfer that has already
    // finished, so the overlay is hidden here directly.
    ++generation;
    activePreset = nullptr;
    guard.disarm();
    nextSetting = 0;
    environment.hideTransferOverlay();
}

bool WedgePresetTransfer::start (const A6WedgePresets::WedgeA6Preset& record)
{
    const auto number = A6WedgePresets::formatWedgePresetNumber (record.index);
    // Checked before any state changes, so a refused start leaves the generation, the guard and
    // the overlay as they were.
    if (! environment.isMidiOutputAvailable())
    {
        environment.appendLog ("WEDGE PRESET " + number + " " + record.name
                               + " applied to the editor; MIDI output is not open, so nothing was sent to the A6.\n");
        return false;
    }

    const auto g = ++generation;
    // Only the address is kept and later steps read the settings through it, so the record must
    // outlive the transfer.
    activePreset = &record;
    nextSetting = 0;
    startMs = time.getMillisecondCounterHiRes();

    environment.showTransferOverlay ("Sending Wedge " + number);

    const auto selection = selectionValueFor (record.effectOrderIndex);
    // Armed before the first send, because the echo can reach the MIDI input thread as soon as the
    // value is out.
    guard.arm (record.settings, selection, time.currentTimeMillis());
    // The transfer is running by now, so this send keeps the slot's
    // assignment and arms no settled re-send.
    environment.sendInterfaceNrpn ("WEDGE PRESET DIGITAL EFFECT", WedgePresetEchoGuard::selectionNrpn, selection);

    const auto count = (int) record.settings.size();
    // The bar counts the selection and the CONFIG screen as one unit each besides the settings:
    // with 16 settings it starts at 1/18.
    environment.setTransferOverlayProgress (juce::jmin (1.0, 1.0 / (count + 2)),
                                            "A6 effect selected; sending settings...");
    scheduleStep (firstStepDelayMs, &WedgePresetTransfer::processNextChunk, g);
    return true;
}

void WedgePresetTransfer::scheduleStep (int delayMs, void (WedgePresetTransfer::*step) (int), int transferGeneration)
{
    // The generation is captured now and compared when the step runs, so a step booked before a
    // cancel recognises itself as stale.
    time.callAfterDelay (delayMs,
                         [self = juce::WeakReference<WedgePresetTransfer> (this), step, transferGeneration]
                         {
                             if (auto* transfer = self.get())
                                 (transfer->*step) (transferGeneration);
                         });
}

void WedgePresetTransfer::processNextChunk (int transferGeneration)
{
    if (transferGeneration != generation || activePreset == nullptr)
        return;
    // The output can close between two steps, so each sending step checks it again and ends the
    // transfer as failed.
    if (! environment.isMidiOutputAvailable())
    {
        finish (transferGeneration, false, "MIDI output closed before the preset finished.");
        return;
    }

    const auto& record = *activePreset;
    const auto count = record.settings.size();
    // nextSetting persists between calls, so each chunk resumes where the last one stopped: 16
    // settings go out as five chunks of 3 and one of 1. An empty record sends nothing here and
    // goes straight on to the CONFIG screen step.
    for (auto sentNow = 0; nextSetting < count && sentNow < settingsPerStep; ++sentNow, ++nextSetting)
    {
        const auto& [nrpn, value] = record.settings[nextSetting];
        environment.sendInterfaceNrpn ("WEDGE PRESET " + juce::String (record.name), nrpn, value);
    }

    const auto sent = (int) nextSetting;
    const auto fraction = juce::jmin (1.0, (double) (sent + 1) / (double) (count + 2));
    if (nextSetting < count)
    {
        environment.setTransferOverlayProgress (fraction, formatSettingsStatus (sent, (int) count));
        scheduleStep (stepDelayMs, &WedgePresetTransfer::processNextChunk, transferGeneration);
        return;
    }
    environment.setTransferOverlayProgress (fraction, "Settings sent; opening the A6 Digital Effects CONFIG screen...");
    scheduleStep (stepDelayMs, &WedgePresetTransfer::selectConfigScreen, transferGeneration);
}

void WedgePresetTransfer::selectConfigScreen (int transferGeneration)
{
    if (transferGeneration != generation || activePreset == nullptr)
        return;
    if (! environment.isMidiOutputAvailable())
    {
        finish (transferGeneration, false, "MIDI output closed before the Digital Effects CONFIG screen selection.");
        return;
    }

    environment.sendMidiMessage (configScreenSysEx.data(), (int) configScreenSysEx.size());
    if (environment.isDiagnosticMode())
        environment.appendLog ("WEDGE PRESET: selected A6 Digital Effects CONFIG screen via MIDI-edit SysEx F0 00 00 "
                               "0E 1D 0E 1C 00 00 00 01 F7\n");
    finish (transferGeneration, true, {});
}

void WedgePresetTransfer::finish (int transferGeneration, bool succeeded, const juce::String& failureText)
{
    if (transferGeneration != generation)
        return;

    // The name is copied now because activePreset is cleared below, before the log line uses it.
    const auto name = activePreset != nullptr ? juce::String (activePreset->name) : juce::String ("Wedge preset");
    const auto elapsed = juce::jmax (0, (int) std::round (time.getMillisecondCounterHiRes() - startMs));
    if (succeeded)
        environment.setTransferOverlayProgress (1.0, name + " sent to A6 in " + juce::String (elapsed) + " ms.");
    else
        environment.setTransferOverlayProgress (0.0, failureText);

    // Echoes of the last values may still be on their way, so the guard's windows are counted
    // again from the end of the transfer.
    guard.extendAfterTransfer (time.currentTimeMillis());
    activePreset = nullptr;
    nextSetting = 0;

    environment.appendLog (succeeded
                               ? "WEDGE PRESET: " + name + " transfer complete in " + juce::String (elapsed) + " ms.\n"
                               : "WEDGE PRESET: " + failureText + "\n");

    time.callAfterDelay (succeeded ? hideAfterSuccessMs : hideAfterFailureMs,
                         [self = juce::WeakReference<WedgePresetTransfer> (this), transferGeneration]
                         {
                             // finish leaves the generation unchanged, so this matches unless a
                             // start or cancel came in between; then the overlay is no longer this
                             // transfer's to hide.
                             auto* transfer = self.get();
                             if (transfer != nullptr && transfer->generation == transferGeneration)
                                 transfer->environment.hideTransferOverlay();
                         });
}
