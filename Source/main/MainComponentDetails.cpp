#include "main/MainComponent.h"

#include "data/effects/A6ParameterDetailsDigitalEffects.h"

// The details sidebar's selection: whatever the user touches (a table
// parameter or a setting addressed by NRPN alone) becomes the selected
// parameter; its details, the help page, the MIDI-control target, the macro
// and morph mirrors and a waiting macro or morph assignment follow it.

void MainComponent::updateSelectedParameterInfo (const A6ParameterInfo& info, int raw,
                                                 ParameterDetailsControlSource source, bool allowAssignment)
{
    // A host change leaves the sidebar where the user put it; only the macro
    // and morph mirrors of the parameter follow it.
    if (applyingHostParameterChange)
    {
        updateMacroMirrorForParameter (info, raw);
        updateMorphMirrorForParameter (info, raw);
        return;
    }

    hideModOverlay();

    selectedParameterId = info.id;
    selectedHelpId = info.id;

    // A macro or the morph knob moving a parameter shows it, but neither
    // retargets MIDI control nor assigns anything.
    if (source == ParameterDetailsControlSource::macro || source == ParameterDetailsControlSource::morph)
    {
        selectedParameterControlSource = source;
    }
    else
    {
        selectedMidiControlTargetId = info.id;
        selectedParameterControlSource = source;

        const auto morph = A6MorphSlots::offerParameter (morphState, info, raw, source, allowAssignment);
        switch (morph.result)
        {
            case A6MorphSlots::AssignmentOutcome::Result::assigned:
                updateMorphSlotVisuals();
                appendLog (morph.logLine);
                // The new parameter takes the knob's position at once.
                applyMorphToAssignedParameters();
                queueCurrentProgramToolsAutoSave ("morph assignment changed");
                break;
            case A6MorphSlots::AssignmentOutcome::Result::refused:
                appendLog (morph.logLine);
                break;
            case A6MorphSlots::AssignmentOutcome::Result::notOffered:
                if (source == ParameterDetailsControlSource::app && allowAssignment && ! receivedValueAlreadyMirrored)
                    maybeAssignMacroFromParameter (info, raw);
                break;
        }
    }

    // The mirrors run after the assignment, so a new macro or slot shows the
    // parameter's value at once.
    // A value the synth sent has been shown to these by the pump already.
    if (! receivedValueAlreadyMirrored)
        updateMacroMirrorForParameter (info, raw);
    updateMorphMirrorForParameter (info, raw);
    if (! receivedValueAlreadyMirrored)
        updateProgramDumpVerificationCurrentParameterLabel (info, raw);

    selectedParameterDisplayName = getParameterDetailsDisplayName (info);
    setParameterDetailsText (buildParameterDetailsText (info, raw));
    updateParameterHelpText();
    updateMidiControlSelectedParameterDisplay();
}

void MainComponent::updateInterfaceParameterInfo (const juce::String& name, int nrpn, int raw, int minRaw, int maxRaw,
                                                  juce::String valueText, juce::String targetId, bool allowAssignment)
{
    selectedParameterId.clear();
    selectedHelpId = A6ParameterHelpPage::getInterfaceParameterHelpId (name, nrpn);
    if (selectedHelpId.isEmpty())
        selectedHelpId = name;

    auto target = targetId.trim();
    if (target.isEmpty() && nrpn >= 0)
        target = getMidiControlInterfaceTargetId (nrpn);

    // A mod-tab value is edited in the mod overlay, which stays open for it.
    if (! target.startsWith (A6MidiControlTargets::modPrefix))
        hideModOverlay();

    selectedMidiControlTargetId = isMidiControlAssignableTargetId (target) ? target : juce::String();
    selectedParameterControlSource = ParameterDetailsControlSource::app;

    setParameterDetailsText (buildInterfaceParameterDetailsText (name, nrpn, raw, minRaw, maxRaw, valueText));
    if (allowAssignment)
        maybeAssignMacroFromMidiControlTarget (selectedMidiControlTargetId, raw, minRaw, maxRaw);
    updateParameterHelpText();
    updateMidiControlSelectedParameterDisplay();
}

void MainComponent::refreshParameterDetailsDisplayForCurrentMode()
{
    if (selectedParameterId.isNotEmpty())
    {
        if (const auto* control = findControlById (selectedParameterId))
            setParameterDetailsText (buildParameterDetailsText (control->info, control->getCurrentRaw()));
        return;
    }
    refreshSelectedMidiControlTargetParameterDetails();
}

void MainComponent::setParameterDetailsText (const juce::String& text)
{
    if (parameterDetailsDisplay.getText() == text)
        return;
    parameterDetailsDisplay.setText (text, juce::dontSendNotification);
    parameterDetailsDisplay.repaint();
}

//==============================================================================
A6ParameterDetails::DetailsContext MainComponent::getParameterDetailsContext() const
{
    A6ParameterDetails::DetailsContext context;
    context.diagnosticMode = diagnosticMode;
    context.controlSource = selectedParameterControlSource;
    for (size_t tab = 0; tab < modTabRoutings.size(); ++tab)
    {
        const auto& routing = modOverlay.tabSettings[tab];
        modTabRoutings[tab] = { routing.sourceCategory, routing.sourceType, routing.destination };
    }
    context.modTabEnabled = modOverlay.tabEnabled;
    context.modTabSettings = modTabRoutings;
    // Rows without a label read the way their control shows them.
    context.controlText = [this] (const A6ParameterInfo& info, int raw) -> juce::String
    {
        if (const auto* control = findControlById (info.id))
            return control->getDisplayTextForRawValue (raw);
        return {};
    };
    return context;
}

juce::String MainComponent::buildParameterDetailsText (const A6ParameterInfo& info, int raw) const
{
    return A6ParameterDetails::buildParameterDetailsText (info, raw, getParameterDetailsContext());
}

juce::String MainComponent::buildInterfaceParameterDetailsText (const juce::String& name, int nrpn, int raw, int minRaw,
                                                                int maxRaw, const juce::String& valueText) const
{
    return A6ParameterDetails::buildInterfaceParameterDetailsText (name, nrpn, raw, minRaw, maxRaw, valueText,
                                                                   getParameterDetailsContext());
}

juce::String MainComponent::buildDigitalEffectParameterDetailsText (const juce::String& label,
                                                                    const juce::String& rowLabel, int nrpn, int raw,
                                                                    const juce::String& valueText,
                                                                    int selectedEffectIndex) const
{
    return A6ParameterDetails::buildDigitalEffectParameterDetailsText (
        label, rowLabel, nrpn, raw, valueText, selectedEffectIndex, getParameterDetailsContext());
}

juce::String MainComponent::formatParameterDisplayValueText (const A6ParameterInfo& info, int raw) const
{
    return A6ValueText::formatParameterDisplayValueText (info, raw, getParameterDetailsContext().controlText);
}

juce::String
MainComponent::getModSetTextForTargets (const std::vector<A6ParameterDetails::ParameterModTarget>& targets) const
{
    return A6ParameterDetails::getModSetTextForTargets (targets, getParameterDetailsContext());
}
