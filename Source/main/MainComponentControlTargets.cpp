#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"

// What the details sidebar needs of the control pages and the capture
// tools: which targets MIDI control and macros may take, the details of the
// selected target, the macro and morph mirrors and assignments, and the
// verification tool's label. The tool panes that show and edit this state
// (MACROS, MORPH KNOB, MIDI CONTROL) come with the control pages; until then
// no macro or morph slot can wait for a parameter.

bool MainComponent::isMidiControlAssignableTargetId (const juce::String& targetId) const
{
    if (targetId == "__morph")
        return true;
    for (int macro = 1; macro <= (int) macroTargetIds.size(); ++macro)
        if (targetId == "__macro" + juce::String (macro))
            return true;
    if (targetId.startsWith (A6MidiControlTargets::modPrefix))
        return A6MidiControlTargets::getMidiControlModTarget (targetId).has_value();
    if (targetId.startsWith (A6MidiControlTargets::interfacePrefix))
    {
        const auto nrpn = A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (targetId);
        return nrpn.has_value() && A6MidiControlTargets::getMidiControlInterfaceTargetName (*nrpn).isNotEmpty();
    }
    if (targetId.startsWith (A6MidiControlTargets::effectPrefix))
        return A6MidiControlTargets::isValidMidiControlEffectTargetId (targetId);
    return targetId.isNotEmpty() && findControlById (targetId) != nullptr;
}

bool MainComponent::refreshSelectedMidiControlTargetParameterDetails()
{
    const auto& target = selectedMidiControlTargetId;

    // A digital-effect cell from what its control shows now, while the
    // selected effect still has that cell.
    if (target.startsWith (A6MidiControlTargets::effectPrefix)
        && A6MidiControlTargets::isValidMidiControlEffectTargetId (target))
    {
        const auto parts = juce::StringArray::fromTokens (
            target.fromFirstOccurrenceOf (A6MidiControlTargets::effectPrefix, false, false), ":", {});
        const auto nrpn = parts[0].getIntValue();
        const auto row = (size_t) parts[1].getIntValue();
        const auto column = (size_t) parts[2].getIntValue();
        const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
        if (! A6EffectValueText::isDigitalEffectBlankParameterName (label) && getDigitalEffectCellNrpn (row, column) == nrpn)
        {
            const auto effectIndex =
                juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
            const auto value = digitalFxSliders[row][column].getValue();
            setParameterDetailsText (buildDigitalEffectParameterDetailsText (
                label, A6DigitalEffects::getCanonicalDigitalEffectRowLabel (effectIndex, row), nrpn,
                A6EffectValueText::digitalEffectDisplayValueToRaw (row, label, value),
                A6EffectValueText::formatDigitalEffectParameterValue (effectIndex, label, value, nrpn), effectIndex));
            return true;
        }
    }

    // An effects-page setting from the page's state.
    if (target.startsWith (A6MidiControlTargets::interfacePrefix))
        if (const auto nrpn = A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (target))
            if (const auto value = getEffectsInterfaceValue (*nrpn))
            {
                setParameterDetailsText (buildInterfaceParameterDetailsText (value->name, value->nrpn, value->raw,
                                                                             value->minRaw, value->maxRaw,
                                                                             value->valueText));
                return true;
            }

    const auto isTargetWithDetails = target.startsWith (A6MidiControlTargets::modPrefix)
                                     || target.startsWith (A6MidiControlTargets::interfacePrefix)
                                     || target.startsWith (A6MidiControlTargets::effectPrefix);
    // Any other target shows the value last shown for it: mod and the other
    // interface values have no store of their own in the window yet.
    if (! isTargetWithDetails || target != shownInterfaceValue.targetId)
        return false;
    const auto& shown = shownInterfaceValue;
    setParameterDetailsText (buildInterfaceParameterDetailsText (shown.name, shown.nrpn, shown.raw, shown.minRaw,
                                                                 shown.maxRaw, shown.valueText));
    return true;
}

//==============================================================================
// Macros

void MainComponent::setMacroControlValueFromRaw (int macroIndex, int raw, int minimum, int maximum)
{
    if (macroIndex < 0 || macroIndex >= (int) macroKnobs.size())
        return;
    auto& knob = macroKnobs[(size_t) macroIndex];
    const auto span = maximum - minimum;
    const auto position = span == 0 ? 0.0 : juce::jlimit (0.0, 1.0, (double) (raw - minimum) / (double) span);
    knob.setValue (knob.getMinimum() + position * (knob.getMaximum() - knob.getMinimum()), juce::dontSendNotification);
}

void MainComponent::updateMacroMirrorForParameter (const A6ParameterInfo& info, int raw)
{
    updateMacroMirrorForMidiControlTarget (info.id, raw, info.rawMin, info.rawMax);
}

void MainComponent::updateMacroMirrorForMidiControlTarget (const juce::String& targetId, int raw, int minimum,
                                                           int maximum)
{
    if (targetId.isEmpty())
        return;
    for (size_t macro = 0; macro < macroTargetIds.size(); ++macro)
        if (macroTargetIds[macro] == targetId)
            setMacroControlValueFromRaw ((int) macro, raw, minimum, maximum);
}

void MainComponent::maybeAssignMacroFromParameter (const A6ParameterInfo& info, int raw)
{
    // A momentary button has no value for a macro to hold.
    if (info.kind != static_cast<int> (A6ParameterKind::momentaryButton))
        assignWaitingMacro (info.id, raw, info.rawMin, info.rawMax);
}

void MainComponent::maybeAssignMacroFromMidiControlTarget (const juce::String& targetId, int raw, int minimum,
                                                           int maximum)
{
    if (targetId != "__morph" && ! targetId.startsWith ("__macro"))
        assignWaitingMacro (targetId, raw, minimum, maximum);
}

void MainComponent::assignWaitingMacro (const juce::String& targetId, int raw, int minimum, int maximum)
{
    if (! macroAssignMode || macroWaitingIndex < 0 || macroWaitingIndex >= (int) macroTargetIds.size()
        || targetId.isEmpty())
        return;
    macroTargetIds[(size_t) macroWaitingIndex] = targetId;
    macroWaitingIndex = -1;
    updateMacroMirrorForMidiControlTarget (targetId, raw, minimum, maximum);
    macroInfoLabel.setText ("PARAMETER ASSIGNED.", juce::dontSendNotification);
    for (auto& knob : macroKnobs)
        knob.repaint();
    // Saving the tool state joins with the control pages' auto-save.
}

//==============================================================================
// Morph

void MainComponent::updateMorphMirrorForParameter (const A6ParameterInfo& info, int raw)
{
    A6MorphSlots::mirrorParameter (morphState, info, raw);
}

void MainComponent::applyMorphToAssignedParameters()
{
    const juce::ScopedValueSetter<bool> morphing (applyingMorph, true);
    const auto position = juce::jlimit (0.0, 100.0, morphKnob.getValue());
    for (auto& slot : morphState.slots)
    {
        const auto raw = A6MorphSlots::rawForKnobPosition (slot, position);
        if (slot.sourceKind == MorphSlot::SourceKind::parameter)
        {
            // The control's edit road stores, mirrors, reports and sends it.
            if (auto* control = findControlById (slot.parameterId))
            {
                control->commitRawValue (raw);
                if (! sendImmediatelyToggle.getToggleState())
                    sendParameterValue (control->info, control->getCurrentRaw());
            }
        }
        else if (slot.sourceKind == MorphSlot::SourceKind::interfaceNrpn && slot.interfaceNrpn >= 0)
        {
            slot.currentRaw = juce::jlimit (0, 4095, raw);
            // Shown first, as a value from elsewhere, then sent.
            updateVisibleEffectInterfaceForNrpn (slot.interfaceNrpn, slot.currentRaw, false);
            sendInterfaceNrpn (slot.interfaceName, slot.interfaceNrpn, slot.currentRaw, false);
        }
    }
}

//==============================================================================
// Capture tools

void MainComponent::updateProgramDumpVerificationCurrentParameterLabel (const A6ParameterInfo& info, int raw)
{
    // No verification step runs before the capture tools exist, so neither
    // MATCH nor NOT EXPECTED can follow.
    captureCurrentParameterLabel.setText ("Editing: " + juce::String (info.name) + " / " + juce::String (info.id)
                                              + " / raw " + juce::String (raw),
                                          juce::dontSendNotification);
}
