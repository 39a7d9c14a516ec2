/*
 * Requests the synth's edit buffer for a reference or mapping capture, and passes received dumps
 * to the writers together with what the window shows. A request raises its own pending flag,
 * lowers the other two, asks for the buffer and arms a time-out; the savers add slot, name and
 * time to the dump and its decoded controls. Both checklists write to the same three labels, and
 * each one's step index decides its lines and whether its button is enabled. The status line also
 * sets generationBusy, which blocks new requests and the menu, so a request that has started must
 * end with a status that is not busy.
 */
#include "main/MainComponent.h"

#include "data/effects/A6EffectValueText.h"
#include "data/util/OrvanePaths.h"

// The capture and verification tools as far as a received Program edit
// buffer needs them: the savers it calls, the two checklists, the envelope
// loop diagnostics and the GENERATION status line. The writers themselves
// are GUI-free (Source/data/capture); the window hands them what only it
// knows: the selected slot, the shown name, the controls and the folders.

const std::vector<MainComponent::EffectMappingCaptureStep>& MainComponent::getEffectMappingCaptureSteps()
{
    return A6CaptureChecklists::getEffectMappingCaptureSteps();
}

const std::vector<MainComponent::FilterMappingCaptureStep>& MainComponent::getFilterMappingCaptureSteps()
{
    return A6CaptureChecklists::getFilterMappingCaptureSteps();
}

// The clock is the window's time seam, like every other stamp it writes.
A6Capture::CaptureContext MainComponent::getCaptureContext() const
{
    // Everything is read at the moment of the call. The savers call this when they write, so a
    // capture is filed under the slot and name shown then, not those shown when the request was
    // made.
    return { library.selectedBankIndex.load(), library.getSelectedProgramSlot(), patchNameDisplay.getText(),
             juce::Time (timeSource.currentTimeMillis()), {} };
}

A6Capture::CaptureResult
MainComponent::saveBassReferenceCapture (const juce::MemoryBlock& dump,
                                         const A6ProgramDumpMappings::AppliedProgramControls& controls)
{
    return A6Capture::saveBassReferenceCapture (dump, controls, getGeneratorIntakeDirectory(), getCaptureContext());
}

A6Capture::CaptureResult
MainComponent::saveEffectMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls)
{
    const auto attempt = A6CaptureChecklists::saveEffectMappingVerificationCapture (
        dump, controls, effectMappingCaptureStepIndex, getGeneratorIntakeDirectory(), getCaptureContext());
    // The redraw depends on refreshLines and not on saved, so an attempt that saved nothing can
    // still change the lines. The lines are built from the step index as it stands after the
    // attempt.
    if (attempt.refreshLines)
        updateEffectMappingCaptureStepLabel();
    return { attempt.text, attempt.saved };
}

A6Capture::CaptureResult
MainComponent::saveFilterMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls)
{
    const auto attempt = A6CaptureChecklists::saveFilterMappingVerificationCapture (
        dump, controls, filterMappingCaptureStepIndex, getGeneratorIntakeDirectory(), getCaptureContext());
    // The filter checklist has its own index but shares the labels with the FX map, so this redraw
    // replaces whatever the other checklist had put there.
    if (attempt.refreshLines)
        updateFilterMappingCaptureStepLabel();
    return { attempt.text, attempt.saved };
}

// The report's editor columns are what the effects grid shows after the
// readback.
juce::String
MainComponent::saveDigitalEffectReadbackCheck (const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                               const juce::MemoryBlock& dump)
{
    // Gives the writer one grid cell at a time without exposing the sliders to it. Rows and
    // columns run from 0 to 5; -1 or 6 yields no cell instead of an index outside the arrays.
    const auto shownCell = [this] (int row, int column) -> std::optional<A6Capture::ReadbackGridCell>
    {
        if (row < 0 || row >= 6 || column < 0 || column >= 6)
            return std::nullopt;
        const auto label = getCanonicalDigitalEffectParameterLabel ((size_t) row, (size_t) column);
        // A position whose parameter name counts as blank yields no cell, so the value its slider
        // happens to hold does not enter the report as an editor value.
        if (A6EffectValueText::isDigitalEffectBlankParameterName (label))
            return std::nullopt;
        return A6Capture::ReadbackGridCell { digitalFxSliders[(size_t) row][(size_t) column].getHeldRaw(),
                                             digitalFxValueLabels[(size_t) row][(size_t) column].getText() };
    };
    return A6Capture::saveDigitalEffectReadbackCheck (
        controls, dump, OrvanePaths::documentsFolder().getChildFile ("A6DisplayMapperRuns"),
        { getCaptureContext(), selectedDigitalEffectIndex.load(), shownCell });
}

namespace
{
// Without lines all three labels keep their text, so they are replaced together or not at all.
// Setting them sends no notification, so no label listener reacts to the change.
void showCaptureStepLines (const std::optional<A6CaptureChecklists::StepLines>& lines, juce::Label& dumpStep,
                           juce::Label& expected, juce::Label& current)
{
    if (! lines.has_value())
        return;
    dumpStep.setText (lines->dumpStep, juce::dontSendNotification);
    expected.setText (lines->expectedParameter, juce::dontSendNotification);
    current.setText (lines->currentParameter, juce::dontSendNotification);
}
} // namespace

void MainComponent::updateEffectMappingCaptureStepLabel()
{
    showCaptureStepLines (A6CaptureChecklists::effectMappingStepLines (effectMappingCaptureStepIndex),
                          captureDumpStepLabel, captureExpectedParameterLabel, captureCurrentParameterLabel);
}

void MainComponent::updateFilterMappingCaptureStepLabel()
{
    showCaptureStepLines (A6CaptureChecklists::filterMappingStepLines (filterMappingCaptureStepIndex),
                          captureDumpStepLabel, captureExpectedParameterLabel, captureCurrentParameterLabel);
}

// Only while the checklist is on screen: otherwise the line keeps what the
// checklist or the last edited parameter put there.
void MainComponent::updateEffectMappingCurrentNrpnLabel (const juce::String& name, int nrpn, int value)
{
    // The visibility of the FX map button stands for the checklist being on screen.
    if (! captureProgramDumpVerificationButton.isVisible())
        return;
    // The checklist decides from its current step and the edited parameter whether there is
    // something to show; without a text the label stays as it is.
    if (const auto text =
            A6CaptureChecklists::effectMappingCurrentNrpnText (effectMappingCaptureStepIndex, name, nrpn, value))
        captureCurrentParameterLabel.setText (*text, juce::dontSendNotification);
}

//==============================================================================
// Shown in diagnostic mode only; the menu code shows and hides them. The
// lines open on the FX MAP checklist's current step.
void MainComponent::configureGenerationResearchTools()
{
    // Each row ties a button to its caption and to the member function its click runs, so another
    // tool needs only another row.
    struct ResearchButton
    {
        juce::TextButton& button;
        const char* text;
        void (MainComponent::*request)();
    };
    const ResearchButton buttons[] = {
        { captureBassReferenceButton, "TAG REF", &MainComponent::captureCurrentA6ProgramAsBassReference },
        { captureProgramDumpVerificationButton, "CAPTURE FX MAP",
          &MainComponent::captureCurrentA6ProgramAsEffectMappingVerification },
        { captureFilterMapButton, "CAPTURE FILTER MAP",
          &MainComponent::captureCurrentA6ProgramAsFilterMappingVerification },
    };
    for (const auto& entry : buttons)
    {
        styleTopBarMenuButton (entry.button, entry.text);
        // The member pointer is copied into the callback because the table is a local that ends
        // with this method; a reference to entry would dangle by the first click.
        entry.button.onClick = [this, request = entry.request] { (this->*request)(); };
        // Their help shows on the menu's screen like every other item's.
        entry.button.removeMouseListener (this);
        // The false limits listening to the button itself, without nested child components.
        entry.button.addMouseListener (this, false);
    }

    for (auto* label : { &captureDumpStepLabel, &captureExpectedParameterLabel, &captureCurrentParameterLabel })
    {
        setA6LcdLabelColours (*label, true, palette);
        label->setVisible (false);
    }
    // Runs while the labels are still hidden, so they already hold their text when the menu shows
    // them.
    updateEffectMappingCaptureStepLabel();
}

//==============================================================================
// What tells the three capture requests apart.
struct MainComponent::CaptureRequest
{
    // The flags are references, so a request changes the shared flags in midiLink and not copies.
    // Requests are filled by position: own flag first, the other two in either order, then the
    // texts. Two exchanged strings would still compile and end up in the wrong place.
    std::atomic<bool>& ownFlag;
    std::atomic<bool>& otherFlag1;
    std::atomic<bool>& otherFlag2;
    const char* noOutputStatus;
    const char* noOutputLog;
    const char* waitingStatus;
    const char* requestLog;
    const char* reason;
    const char* timeoutStatus;
    const char* timeoutLog;
    // A checklist's: its lines, shown while it waits, and what a complete
    // one says instead of asking.
    void (MainComponent::*refreshStepLines)() = nullptr;
    // A request that can set this must also supply refreshStepLines and both completion texts,
    // because the completed branch uses them without a null test. The defaults suit a request
    // without a checklist.
    bool checklistComplete = false;
    const char* completeStatus = nullptr;
    const char* completeLog = nullptr;
};

namespace
{
// Shared by a request refused for lack of an output and one that timed out.
const auto captureRefusalColour = juce::Colour (0xffe7a35a);
const auto captureWaitingColour = juce::Colour (0xffe1d94d);
} // namespace

// Leaves the checklist members at their defaults, so this capture has no completed state and can
// be repeated without limit.
void MainComponent::captureCurrentA6ProgramAsBassReference()
{
    startCaptureRequest ({ midiLink.pendingBassReferenceCapture, midiLink.pendingEffectMappingCapture,
                           midiLink.pendingFilterMappingCapture,
                           "Open the A6 MIDI output before capturing a bass reference.",
                           "BASS INTAKE: no MIDI output is open, so the editor cannot request the current Program "
                           "edit buffer.\n\n",
                           "BASS intake waiting for A6 Program data...",
                           "BASS INTAKE: requesting current A6 Program edit buffer for reference capture.\n",
                           "for bass reference capture", "BASS intake timed out waiting for A6 Program data.",
                           "BASS INTAKE: timed out waiting for the A6 Program edit-buffer response.\n\n" });
}

// The index is compared at the click. With 4 steps, indices 0 to 3 still ask the synth, while 4
// means that all are done and only the completion text is shown.
void MainComponent::captureCurrentA6ProgramAsEffectMappingVerification()
{
    startCaptureRequest ({ midiLink.pendingEffectMappingCapture, midiLink.pendingBassReferenceCapture,
                           midiLink.pendingFilterMappingCapture,
                           "Open the A6 MIDI output before capturing FX map data.",
                           "FX MAP: no MIDI output is open, so the editor cannot request the current Program edit "
                           "buffer.\n\n",
                           "FX map waiting for A6 Program data...",
                           "FX MAP: requesting current A6 Program edit buffer for effects mapping.\n",
                           "for effects mapping capture", "FX map timed out waiting for A6 Program data.",
                           "FX MAP: timed out waiting for the A6 Program edit-buffer response.\n\n",
                           &MainComponent::updateEffectMappingCaptureStepLabel,
                           effectMappingCaptureStepIndex >= (int) getEffectMappingCaptureSteps().size(),
                           "FX map checklist is complete.",
                           "FX MAP: effect mapping checklist is complete. No extra capture is needed.\n\n" });
}

// Has its own flag and step index, so completing this checklist leaves the FX map one open, and
// the other way round.
void MainComponent::captureCurrentA6ProgramAsFilterMappingVerification()
{
    startCaptureRequest ({ midiLink.pendingFilterMappingCapture, midiLink.pendingBassReferenceCapture,
                           midiLink.pendingEffectMappingCapture,
                           "Open the A6 MIDI output before capturing filter map data.",
                           "FILTER MAP: no MIDI output is open, so the editor cannot request the current Program "
                           "edit buffer.\n\n",
                           "Filter map waiting for A6 Program data...",
                           "FILTER MAP: requesting current A6 Program edit buffer for filter mapping.\n",
                           "for filter mapping capture", "Filter map timed out waiting for A6 Program data.",
                           "FILTER MAP: timed out waiting for the A6 Program edit-buffer response.\n\n",
                           &MainComponent::updateFilterMappingCaptureStepLabel,
                           filterMappingCaptureStepIndex >= (int) getFilterMappingCaptureSteps().size(),
                           "Filter map checklist is complete.",
                           "FILTER MAP: filter mapping checklist is complete. No extra capture is needed.\n\n" });
}

// The flag is the one hand-over between the input thread and the time-out:
// whichever takes it first owns the outcome, and a reply after the time-out
// finds nothing to save.
void MainComponent::startCaptureRequest (const CaptureRequest& request)
{
    // One request, generation or tag-hash export at a time.
    if (generationBusy || tagHashExportActive)
        return;
    // Comes before the output test, so a completed checklist says so even when no MIDI output is
    // open. Neither this answer nor the next one touches a flag or arms a time-out.
    if (request.checklistComplete)
    {
        (this->*request.refreshStepLines)();
        showGenerationStatus (request.completeStatus, false, 1.0, palette.a6LcdActiveBackground);
        appendLog (request.completeLog);
        return;
    }
    if (! isMidiOutputAvailable())
    {
        showGenerationStatus (request.noOutputStatus, false, 1.0, captureRefusalColour);
        appendLog (request.noOutputLog);
        return;
    }

    // The other two go down before the own flag goes up, so a reply arriving in between does not
    // find two captures waiting.
    request.otherFlag1.exchange (false);
    request.otherFlag2.exchange (false);
    // Must be raised before the edit buffer is requested; otherwise a quick reply could arrive
    // while no capture is marked as waiting.
    request.ownFlag.exchange (true);
    if (request.refreshStepLines != nullptr)
        (this->*request.refreshStepLines)();

    // Busy stays true from here until a later status clears it, and that is what turns away a
    // second click at the top of this method.
    showGenerationStatus (request.waitingStatus, true, 0.08, captureWaitingColour);
    appendLog (request.requestLog);
    requestA6ProgramEditBufferRefresh (request.reason, -1);

    // The request is a temporary that is gone when the time-out fires. The flag reference
    // therefore binds to the atomic inside midiLink, and the texts are copied into strings of
    // their own.
    timeSource.callAfterDelay (captureRequestTimeoutMs,
                               [safeThis = juce::Component::SafePointer<MainComponent> (this), &flag = request.ownFlag,
                                status = juce::String (request.timeoutStatus),
                                log = juce::String (request.timeoutLog)]
                               {
                                   // The window is tested first because the flag lives inside it.
                                   // If exchange returns false, the flag was already lowered, by a
                                   // reply or by the start of a different capture, and the
                                   // time-out stays silent.
                                   if (safeThis == nullptr || ! flag.exchange (false))
                                       return;
                                   // Giving up the capture also gives up the refresh it asked for,
                                   // so the editor no longer counts that reply as outstanding.
                                   safeThis->midiLink.editBufferRefreshPending.store (false);
                                   safeThis->showGenerationStatus (status, false, 1.0, captureRefusalColour);
                                   safeThis->appendLog (log);
                               });
}

//==============================================================================
A6Capture::ControlStateLookup MainComponent::makeControlStateLookup() const
{
    // Values are read at each lookup and not when the lookup is made, so it follows later control
    // changes. It keeps a bare pointer to the window and must not outlive it. An unknown id yields
    // no state.
    return [this] (const juce::String& id) -> std::optional<A6Capture::ControlState>
    {
        const auto* control = findControlById (id);
        if (control == nullptr)
            return std::nullopt;
        return A6Capture::ControlState { control->getCurrentRaw(), control->rawToDisplay (control->getCurrentRaw()) };
    };
}

juce::String MainComponent::describeEnvelopeLoopControlState (const juce::String& parameterId, bool loopType) const
{
    return A6Capture::describeEnvelopeLoopControlState (makeControlStateLookup(), parameterId, loopType);
}

// Sets the dump beside the controls as they stand at the call. A caller that wants to see the
// result of applying a dump must apply it first, as applySelectedProgramDumpToMappedControls does.
juce::String MainComponent::makeEnvelopeLoopMonitorReport (const juce::MemoryBlock& dump,
                                                           const juce::String& source) const
{
    return A6Capture::makeEnvelopeLoopMonitorReport (dump, source, getCaptureContext(), makeControlStateLookup());
}

juce::String MainComponent::saveEnvelopeLoopTraceCapture (const juce::MemoryBlock& dump,
                                                          const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                                          const juce::String& source)
{
    A6Capture::EnvelopeTraceContext context;
    context.capture = getCaptureContext();
    // The trace also records the selected envelope tab, which the monitor report above does not
    // receive.
    context.selectedEnvelopeTab = selectedEnvelopeIndex;
    context.controls = makeControlStateLookup();
    return A6Capture::saveEnvelopeLoopTraceCapture (
        dump, controls, source, getSyncCapturesRootDirectory().getChildFile ("EnvelopeLoopTrace"), context);
}

//==============================================================================
void MainComponent::showGenerationStatus (const juce::String& text, bool busy, double progress, juce::Colour background)
{
    // Set before the last call of this method, which reads it. With busy true the menu buttons are
    // disabled; with false they return, unless a tag-hash export is running.
    generationBusy = busy;
    generationProgress = progress;
    generationProgressBar.repaint();
    generationStatusLabel.setText (text, juce::dontSendNotification);
    generationStatusLabel.setColour (juce::Label::backgroundColourId, background);
    generationStatusLabel.setColour (juce::Label::textColourId, palette.a6LcdActiveText);
    updateGenerationCategoryButtonInteractivity();
}

// Works out every button anew from the current flags and indices, so it can be called after a
// change to any of them, in any order.
void MainComponent::updateGenerationCategoryButtonInteractivity()
{
    // A running tag-hash export blocks the menu like a generation does.
    const auto blocked = generationBusy || tagHashExportActive;
    const auto setState = [] (juce::Button& button, bool enabled, float alpha)
    {
        button.setEnabled (enabled);
        button.setAlpha (alpha);
    };

    setState (generationCategoryButtons[0], ! blocked, blocked ? 0.55f : 1.0f);
    // Only the first category brightens to 1.0 when nothing blocks it. The others keep 0.45 in
    // both states, although they can be clicked while unblocked.
    for (size_t i = 1; i < generationCategoryButtons.size(); ++i)
        setState (generationCategoryButtons[i], ! blocked, 0.45f);
    // A bank read in progress holds back this button alone; the capture buttons below do not look
    // at it.
    const auto tagHashEnabled = ! blocked && ! midiLink.bankReadInProgress.load();
    setState (createTagHashFileButton, tagHashEnabled, tagHashEnabled ? 1.0f : 0.55f);
    setState (captureBassReferenceButton, ! blocked, blocked ? 0.55f : 1.0f);
    // The button goes off once the last step is done: with 4 steps, index 3 keeps it enabled and
    // index 4 disables it. The FX map button follows the same rule with its own index.
    const auto filterMapEnabled =
        ! blocked && filterMappingCaptureStepIndex < (int) getFilterMappingCaptureSteps().size();
    setState (captureFilterMapButton, filterMapEnabled, filterMapEnabled ? 1.0f : 0.55f);
    const auto fxMapEnabled =
        ! blocked && effectMappingCaptureStepIndex < (int) getEffectMappingCaptureSteps().size();
    setState (captureProgramDumpVerificationButton, fxMapEnabled, fxMapEnabled ? 1.0f : 0.55f);
    // The feedback buttons depend on the same two flags, so they are refreshed here and callers
    // need not do it separately.
    updateBassGenerationFeedbackButtonInteractivity();
}

void MainComponent::updateBassGenerationFeedbackButtonInteractivity()
{
    // The snapshot affects the brightness and not this flag: unblocked with a valid snapshot gives
    // alpha 1.0, while a block gives 0.45 and a disabled button even if the snapshot is valid.
    const auto enabled = ! generationBusy && ! tagHashExportActive;
    // Without a generated Program the buttons stay clickable but dimmed; their
    // click says what to do first.
    const auto alpha = enabled && bassFeedbackSnapshot.valid ? 1.0f : 0.45f;
    for (auto* button : getBassGenerationFeedbackButtons())
    {
        button->setEnabled (enabled);
        button->setAlpha (alpha);
    }
}
