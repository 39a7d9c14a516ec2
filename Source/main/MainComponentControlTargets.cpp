#include "main/MainComponent.h"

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
    const auto isTargetWithDetails = target.startsWith (A6MidiControlTargets::modPrefix)
                                     || target.startsWith (A6MidiControlTargets::interfacePrefix)
                                     || target.startsWith (A6MidiControlTargets::effectPrefix);
    // The value a target shows is the one last shown for it: mod, interface
    // and grid values have no store of their own in the window yet.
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
