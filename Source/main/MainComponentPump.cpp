#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"

// The 33 ms message-thread pump: the one place where what the MIDI input
// threads published reaches the window. Every step runs once per tick, in a
// fixed order, with no early exit; a step with nothing to do costs a few
// atomic loads.

void MainComponent::timerCallback()
{
    if (beforeEachPumpTick != nullptr)
        beforeEachPumpTick();

    // 1-2. One reading of "Follow incoming" and of the highlight permission
    // for the whole tick.
    const auto follow = followIncomingToggle.getToggleState();
    const auto highlight = diagnosticMode && midiLink.diagnosticHighlightEnabled.load();

    // 3. The window-size line, 500 ms after a burst of resizes.
    if (const auto line = windowSizeLog.takeDueLine (timeSource.getMillisecondCounter(), logEnabled.load()))
        appendLog (*line);

    // 4. A program selection the synth reported.
    applyPendingA6GlobalProgramSelection();

    // 5. The SYNC CAPTURE of a completed bank read.
    maybeSaveCompletedBankReadCapture();

    // 6. The System Sync continuation.
    maybeContinueA6SystemProgramSync();

    // 7-8. The tag-hash export's time-out and continuation.
    maybeContinueTagHashExport();

    // 9. A completed Bank Sync read against the environment's names.
    maybeShowPendingA6BankMismatchPrompt();

    // 10. The sync progress overlay.
    if (syncProgressOverlay.isVisible())
        updateSyncProgressOverlay();

    // 11-12. MIDI learn, then the controller events; a tick that learned
    // something, or holds candidates back, leaves its events for the next.
    if (runMidiLearnStep())
        applyPendingMidiControlEvents();
    // A morph knob change its pace held back goes out now.
    applyPacedMorphKnobChange();

    // 13. The settle window after a program change, and the app-selection guard.
    const auto settle = midiLink.programChangeSettleTicks.load();
    if (settle > 0)
        midiLink.programChangeSettleTicks.store (settle - 1);
    if (midiLink.appSelectionGuardActive.load()
        && timeSource.currentTimeMillis() >= midiLink.appSelectionGuardDeadlineMs.load())
        midiLink.clearAppSelectionGuard();

    {
        const juce::ScopedValueSetter<bool> fromTheSynth (applyingValuesFromTheSynth, true);

        // 14. Received parameter values.
        applyReceivedParameterValues (follow, settle > 0 && follow, highlight);

        // 15. Received interface values.
        applyOrDiscardQueuedInterfaceNrpns (settle, follow);
    }

    // 16. Notes and tool state, once they have been quiet for 750 ms.
    savePendingToolStateAfterQuietPeriod();

    // What the environment's saves said once the writer wrote them.
    logFinishedExchangeSaves();

    // 17. The last-NRPN line, in diagnostic mode.
    if (diagnosticMode)
        updateLastReceivedNrpnLabel();

    // 18. Monitor lines, in one append however many arrived.
    appendQueuedMonitorLinesToLog();
    reportInputOverflows();
}

//==============================================================================
void MainComponent::applyReceivedParameterValues (bool follow, bool held, bool highlight)
{
    auto anyApplied = false;
    const auto count = juce::jmin ((int) parameterControls.size(), (int) a6ParameterCount);

    for (int i = 0; i < count; ++i)
    {
        auto& control = *parameterControls[(size_t) i];
        const auto& info = control.info;
        const auto received = midiLink.pendingIncomingRawValues[(size_t) i].exchange (-1);

        // Whether or not the value moves the control, the capture tools'
        // current-parameter line, a waiting macro and the macro mirrors see it.
        if (received >= 0)
        {
            updateProgramDumpVerificationCurrentParameterLabel (info, received);
            maybeAssignMacroFromParameter (info, received);
            updateMacroMirrorForParameter (info, received);
        }

        if (received >= 0 && A6PumpRules::shouldApplyReceivedValue (follow, held, info.id))
        {
            control.setCurrentRawSilently (A6PumpRules::rawForReceivedValue (info, control.getCurrentRaw(), received));

            updateEnvelopeStageCurvesForReceivedValue (control);

            // A value from the synth is reported to the host, never sent back.
            const auto stored = clampA6ParameterRaw (info, control.getCurrentRaw());
            if (reportToHost != nullptr && info.id != nullptr && info.id[0] != 0)
                reportToHost (info.id, stored);
            // The details and the morph mirror show the value as stored, not
            // as received; the three above have seen it already.
            {
                const juce::ScopedValueSetter<bool> mirrored (receivedValueAlreadyMirrored, true);
                updateSelectedParameterInfo (info, stored, ParameterDetailsControlSource::app, true);
            }
            anyApplied = true;
        }

        const auto requested = midiLink.pendingIncomingHighlightFlags[(size_t) i].exchange (false);
        if (incomingHighlights[(size_t) i].tick (received >= 0, requested, highlight))
        {
            control.nameLabel.setColour (juce::Label::textColourId, incomingHighlights[(size_t) i].shown
                                                                        ? control.nameHighlightColour
                                                                        : control.textColour);
            control.repaint();
        }
    }

    if (anyApplied)
        refreshDisplaysAfterReceivedValues();
}

void MainComponent::updateEnvelopeStageCurvesForReceivedValue (const ParameterControl& control)
{
    int envelope = -1;
    const auto setting = A6PumpRules::curveSettingForId (control.info.id, envelope);
    if (setting == A6PumpRules::CurveSetting::none)
        return;

    if (! envelopeStageCurvesKnown)
    {
        for (int k = 0; k < A6PumpRules::envelopeCount; ++k)
        {
            const auto rawOf = [this, k] (const char* name)
            {
                const auto* other = findControlById ("env" + juce::String (k + 1) + "." + name);
                return other != nullptr ? other->getCurrentRaw() : 0;
            };
            A6PumpRules::writeCurve (envelopeStageCurves, k, A6PumpRules::CurveSetting::smoothSlope,
                                     A6PumpRules::curveForRaw (rawOf ("smoothslope")));
            A6PumpRules::writeCurve (envelopeStageCurves, k, A6PumpRules::CurveSetting::shape,
                                     A6PumpRules::curveForRaw (rawOf ("shape")));
        }
        envelopeStageCurvesKnown = true;
    }

    A6PumpRules::writeCurve (envelopeStageCurves, envelope, setting,
                             A6PumpRules::curveForRaw (control.getCurrentRaw()));
}

void MainComponent::refreshDisplaysAfterReceivedValues()
{
    // Pitch readouts and every oscillator panel, in their order.
    updateOscillatorPanels();
    updateEnvelopePanel();
    updateLfoPanels();
    updatePerformancePagePanels();
    refreshAllMacroMirrors();
    scheduleDeferredOscModulationPanelRefresh();
    scheduleDeferredEnvelopePanelRefresh();
}

void MainComponent::applyOrDiscardQueuedInterfaceNrpns (int settle, bool follow)
{
    const auto allowed = settle <= 0 && midiLink.programChangeSettleTicks.load() <= 0 && follow
                         && ! midiLink.editBufferRefreshPending.load()
                         && timeSource.currentTimeMillis() >= midiLink.interfaceNrpnHoldOffUntilMs.load();
    if (! allowed)
    {
        // Values that may not be applied now are dropped, never deferred.
        midiLink.clearPendingInterfaceNrpns();
        return;
    }

    midiLink.takePendingInterfaceNrpns (takenInterfaceNrpns);
    for (const auto& entry : takenInterfaceNrpns)
        applyGeneratedInterfaceEditToUi (entry.nrpn, entry.value, entry.nrpn == A6DigitalEffects::selectionNrpn);
    takenInterfaceNrpns.clear();
}

void MainComponent::reportInputOverflows()
{
    // Read (and reset) every tick so an old count is never reported late.
    const auto interfaceValues = midiLink.interfaceNrpnsDiscarded.exchange (0);
    const auto monitorLines = midiLink.monitorLines.takeDroppedLineCount();
    const auto controllerEvents = midiControlQueues.takeDroppedEventCount();
    if (interfaceValues > 0)
        appendLog (A6PumpRules::describeDiscardedInterfaceValues (interfaceValues));
    if (monitorLines > 0)
        appendLog (A6PumpRules::describeDiscardedMonitorLines (monitorLines));
    if (controllerEvents > 0)
        appendLog (A6PumpRules::describeDiscardedControllerEvents (controllerEvents));
}
