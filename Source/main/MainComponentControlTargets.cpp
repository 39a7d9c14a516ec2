#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"

// What the details sidebar needs of the control pages and the capture
// tools: which targets MIDI control and macros may take, the details of the
// selected target, and the verification tool's label. The macro and morph
// mirrors and assignments are the MACROS and MORPH KNOB tools'
// (MainComponentMacros.cpp, MainComponentMorph.cpp).

bool MainComponent::isMidiControlAssignableTargetId (const juce::String& targetId) const
{
    if (targetId == "__morph")
        return true;
    for (int macro = 1; macro <= A6Macros::macroCount; ++macro)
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
// Capture tools

void MainComponent::updateProgramDumpVerificationCurrentParameterLabel (const A6ParameterInfo& info, int raw)
{
    // No verification step runs before the capture tools exist, so neither
    // MATCH nor NOT EXPECTED can follow.
    captureCurrentParameterLabel.setText ("Editing: " + juce::String (info.name) + " / " + juce::String (info.id)
                                              + " / raw " + juce::String (raw),
                                          juce::dontSendNotification);
}
