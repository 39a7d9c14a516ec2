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

A6Capture::CaptureContext MainComponent::getCaptureContext() const
{
    return { library.selectedBankIndex.load(), library.getSelectedProgramSlot(), patchNameDisplay.getText(),
             juce::Time::getCurrentTime() };
}

juce::String MainComponent::saveBassReferenceCapture (const juce::MemoryBlock& dump,
                                                      const A6ProgramDumpMappings::AppliedProgramControls& controls)
{
    return A6Capture::saveBassReferenceCapture (dump, controls, getGeneratorIntakeDirectory(), getCaptureContext());
}

juce::String
MainComponent::saveEffectMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls)
{
    const auto attempt = A6CaptureChecklists::saveEffectMappingVerificationCapture (
        dump, controls, effectMappingCaptureStepIndex, getGeneratorIntakeDirectory(), getCaptureContext());
    if (attempt.refreshLines)
        updateEffectMappingCaptureStepLabel();
    return attempt.text;
}

juce::String
MainComponent::saveFilterMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls)
{
    const auto attempt = A6CaptureChecklists::saveFilterMappingVerificationCapture (
        dump, controls, filterMappingCaptureStepIndex, getGeneratorIntakeDirectory(), getCaptureContext());
    if (attempt.refreshLines)
        updateFilterMappingCaptureStepLabel();
    return attempt.text;
}

// The report's editor columns are what the effects grid shows after the
// readback.
juce::String
MainComponent::saveDigitalEffectReadbackCheck (const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                               const juce::MemoryBlock& dump)
{
    const auto shownCell = [this] (int row, int column) -> std::optional<A6Capture::ReadbackGridCell>
    {
        if (row < 0 || row >= 6 || column < 0 || column >= 6)
            return std::nullopt;
        const auto label = getCanonicalDigitalEffectParameterLabel ((size_t) row, (size_t) column);
        if (A6EffectValueText::isDigitalEffectBlankParameterName (label))
            return std::nullopt;
        const auto value = digitalFxSliders[(size_t) row][(size_t) column].getValue();
        return A6Capture::ReadbackGridCell { A6EffectValueText::digitalEffectDisplayValueToRaw ((size_t) row, label, value),
                                             value, digitalFxValueLabels[(size_t) row][(size_t) column].getText() };
    };
    return A6Capture::saveDigitalEffectReadbackCheck (
        controls, dump, OrvanePaths::documentsFolder().getChildFile ("A6DisplayMapperRuns"),
        { getCaptureContext(), selectedDigitalEffectIndex.load(), shownCell });
}

namespace
{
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

//==============================================================================
A6Capture::ControlStateLookup MainComponent::makeControlStateLookup() const
{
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
    context.selectedEnvelopeTab = selectedEnvelopeIndex;
    context.controls = makeControlStateLookup();
    return A6Capture::saveEnvelopeLoopTraceCapture (
        dump, controls, source, getSyncCapturesRootDirectory().getChildFile ("EnvelopeLoopTrace"), context);
}

//==============================================================================
void MainComponent::showGenerationStatus (const juce::String& text, bool busy, double progress, juce::Colour background)
{
    generationBusy = busy;
    generationProgress = progress;
    generationProgressBar.repaint();
    generationStatusLabel.setText (text, juce::dontSendNotification);
    generationStatusLabel.setColour (juce::Label::backgroundColourId, background);
    generationStatusLabel.setColour (juce::Label::textColourId, palette.a6LcdActiveText);
    updateGenerationCategoryButtonInteractivity();
}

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
    for (size_t i = 1; i < generationCategoryButtons.size(); ++i)
        setState (generationCategoryButtons[i], ! blocked, 0.45f);
    const auto tagHashEnabled = ! blocked && ! midiLink.bankReadInProgress.load();
    setState (createTagHashFileButton, tagHashEnabled, tagHashEnabled ? 1.0f : 0.55f);
    setState (captureBassReferenceButton, ! blocked, blocked ? 0.55f : 1.0f);
    const auto filterMapEnabled =
        ! blocked && filterMappingCaptureStepIndex < (int) getFilterMappingCaptureSteps().size();
    setState (captureFilterMapButton, filterMapEnabled, filterMapEnabled ? 1.0f : 0.55f);
    const auto fxMapEnabled =
        ! blocked && effectMappingCaptureStepIndex < (int) getEffectMappingCaptureSteps().size();
    setState (captureProgramDumpVerificationButton, fxMapEnabled, fxMapEnabled ? 1.0f : 0.55f);
    updateBassGenerationFeedbackButtonInteractivity();
}

void MainComponent::updateBassGenerationFeedbackButtonInteractivity()
{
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
