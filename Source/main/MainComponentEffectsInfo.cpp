/*
 * Turns a click on a component into one update of the sidebar. The click handler tests the
 * component against groups of controls in a fixed order, and the first match ends the search. Grid
 * cells and the two CONFIG sliders go through updateDigitalEffectParameterInfo; the other controls
 * end in updateInterfaceParameterInfo, with name, raw and range taken from
 * getEffectsInterfaceValue or put together on the spot. The grid path stores the selection in
 * member fields first, because the CONFIG status text is built from those fields and not from
 * arguments.
 */
#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/effects/A6WedgePresets.h"
#include "data/help/ParameterHelp.h"

// What the sidebar says about the EFFECTS page: a click on any of its
// controls makes that control's value the selected parameter (details, help,
// MIDI-control target and a waiting macro follow it), and the DIGITAL FX
// CONFIG tool reports the selected grid parameter and its help.

namespace
{
using A6EffectValueText::getDigitalEffectParameterDisplayName;
using A6EffectValueText::isDigitalEffectBlankParameterName;

// Accepts the control itself or anything nested in it: a click on a slider's or menu's inner child
// component arrives as that child, and a plain pointer comparison would miss it.
bool isWithinEffectsControl (const juce::Component* clicked, std::initializer_list<const juce::Component*> controls)
{
    for (const auto* control : controls)
        if (control == clicked || control->isParentOf (clicked))
            return true;
    return false;
}

// Ordered by mask bit, not by number: entry i belongs to route LED i and to bit 1 << i of
// effectDistortionRouteMask. Entry 1 is 3334, whose bit is 2. Sorting the list would make a click
// on one LED report another route.
constexpr std::array<int, 3> routeNrpns { 3336, 3334, 3335 };
} // namespace

// Gives name, raw and range for one NRPN, or nullopt when there is nothing to show. 3077 is
// answered before the target lookup so that its range is 0 to 1, on or off.
std::optional<MainComponent::EffectsInterfaceValue> MainComponent::getEffectsInterfaceValue (int nrpn) const
{
    // The voice output reads as the switch it is; the engines are no part of
    // the page.
    if (nrpn == 3077)
        return EffectsInterfaceValue { "VOICE MIX VOICE OUTPUT", {}, nrpn, effectVoiceOutputOn ? 1 : 0, 0, 1 };
    if (nrpn == 1793 || nrpn == 1794)
        return std::nullopt;
    const auto target = getMidiControlInterfaceTarget (nrpn);
    if (! target.has_value())
        return std::nullopt;
    // The details word every other value themselves.
    return EffectsInterfaceValue { target->name, nrpn == 3333 ? target->valueText : juce::String(), nrpn,
                                   target->currentRaw, target->minRaw, target->maxRaw };
}

void MainComponent::handleEffectParameterMouseSelection (juce::Component* clicked)
{
    if (clicked == nullptr)
        return;
    // An NRPN without a value is passed over silently, so the earlier selection stays in the
    // sidebar.
    const auto showInterface = [this] (int nrpn)
    {
        if (const auto value = getEffectsInterfaceValue (nrpn))
            updateInterfaceParameterInfo (value->name, value->nrpn, value->raw, value->minRaw, value->maxRaw,
                                          value->valueText, {}, true);
    };
    const auto within = [clicked] (std::initializer_list<const juce::Component*> controls)
    { return isWithinEffectsControl (clicked, controls); };
    const auto withinBlock = [&within] (const KnobBlock& block) {
        return within ({ &block.captionLabel, &block.knob, &block.slider, &block.valueLabel });
    };
    // For the LED and label collections, where a hit on one element counts as a hit on the whole
    // group.
    const auto withinEach = [clicked] (const auto& controls)
    {
        for (const auto& control : controls)
            if (isWithinEffectsControl (clicked, { &control }))
                return true;
        return false;
    };

    if (within ({ &voiceOutputButton, &voiceOutputLabel, &voiceOutputLed }))
        return showInterface (3077);
    if (withinBlock (voiceLevel))
        return updateEffectAmountParameterInfo ("VOICE MIX LEVEL", 3072, voiceLevel.knob);
    if (withinBlock (voicePan))
        return updateEffectAmountParameterInfo ("VOICE MIX PAN", 3073, voicePan.knob);
    if (within ({ &voiceProgramOutputButton, &voiceProgramOutputLabel }) || withinEach (voiceProgramOutputLeds)
        || withinEach (voiceProgramOutputLedLabels))
        return showInterface (3078);
    if (withinBlock (distortionSend))
        return updateEffectAmountParameterInfo ("ANALOG DISTORTION SEND", 3331, distortionSend.knob);
    if (withinBlock (distortionOutput))
        return updateEffectAmountParameterInfo ("ANALOG DISTORTION OUTPUT", 3332, distortionOutput.knob);
    if (within ({ &distortionType.captionLabel, &distortionType.menu }))
        return showInterface (3333);
    // The button and its caption stand for all three routes together, so no single NRPN fits and
    // -1 is passed. The raw is the mask itself: with 3334 and 3335 on it is 2 | 4 = 6, within 0 to
    // 7.
    if (within ({ &distortionRouteButton, &distortionRouteLabel }))
        return updateInterfaceParameterInfo (
            "ANALOG DISTORTION OUTPUT ROUTE", -1, effectDistortionRouteMask, 0, 7,
            A6ParameterDetails::formatAnalogDistortionOutputRouteText (effectDistortionRouteMask), {}, true);
    // A single LED or its label reports only its own route's NRPN, unlike the button above.
    for (size_t i = 0; i < routeNrpns.size(); ++i)
        if (within ({ &distortionRouteLeds[i], &distortionRouteLedLabels[i] }))
            return showInterface (routeNrpns[i]);
    if (within ({ &fxCategory.menu }))
    {
        // Filter ids count from 1 while the list of names counts from 0, so the clamp to 1..7
        // keeps id - 1 within 0..6.
        const auto id = juce::jlimit (1, 7, digitalEffectCategoryFilterId);
        return updateInterfaceParameterInfo ("DIGITAL EFFECTS CATEGORY", -1, id, 1,
                                             juce::jmax (1, fxCategory.menu.getNumItems()),
                                             A6DigitalEffects::getA6DigitalEffectCategoryFilters()[id - 1], {}, true);
    }
    if (within ({ &wedgePreset.menu }))
    {
        // Only the upper end is clamped here, because a negative index means that no preset is
        // assigned. Below, any negative index is reported as -1, which is also the bottom of the
        // range.
        const auto index = juce::jmin (currentWedgePresetIndex, A6WedgePresets::numPresets - 1);
        return updateInterfaceParameterInfo (
            "WEDGE PRESET", -1, index < 0 ? -1 : index, -1, A6WedgePresets::numPresets - 1,
            index < 0 ? juce::String ("No Wedge preset assigned") : A6WedgePresets::getWedgeProgramName (index), {},
            true);
    }
    if (within ({ &fxEffect.menu }))
        return showInterface (A6DigitalEffects::selectionNrpn);
    for (const auto sendSlider : { true, false })
        if (within ({ sendSlider ? &fxConfigSendSlider : &fxConfigOutputSlider }))
        {
            // A negative column means the slider has no CONFIG cell to stand for in this effect;
            // the click then changes nothing. Otherwise it selects the cell in row 0, just as a
            // click in the grid would.
            if (const auto column = getDigitalConfigSliderColumn (sendSlider); column >= 0)
                updateDigitalEffectParameterInfo (0, (size_t) column);
            return;
        }
    for (size_t row = 0; row < 6; ++row)
        for (size_t column = 0; column < 6; ++column)
            if (within ({ &digitalFxSliders[row][column], &digitalFxValueLabels[row][column],
                          &digitalFxNameLabels[row][column] }))
            {
                // The result is ignored: a blank cell leaves the selection as it was, and the
                // search is over either way.
                updateDigitalEffectParameterInfo (row, column);
                return;
            }
}

// Reports the raw the knob holds rather than its position, which only tells where that raw stands
// in the knob's steps.
void MainComponent::updateEffectAmountParameterInfo (const juce::String& name, int nrpn, const A6RawValueKnob& knob)
{
    updateInterfaceParameterInfo (name, nrpn, knob.getHeldRaw(), 0, 4095, {}, {}, true);
}

// Makes one grid cell the selected parameter. Cells outside the 6 by 6 grid and blank cells return
// false before any selection field changes, so a refused call leaves the earlier selection whole.
bool MainComponent::updateDigitalEffectParameterInfo (std::size_t row, std::size_t column)
{
    if (row > 5 || column > 5)
        return false;
    const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
    if (isDigitalEffectBlankParameterName (label))
        return false;

    const auto effectIndex = juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
    const auto rowLabel = A6DigitalEffects::getCanonicalDigitalEffectRowLabel (effectIndex, row);
    const auto nrpn = getDigitalEffectCellNrpn (row, column);
    const auto raw = digitalFxSliders[row][column].getHeldRaw();
    const auto valueText = getDigitalEffectCellValueText (row, column);

    hideModOverlay();
    selectedParameterId.clear();
    const auto target = getMidiControlEffectTarget (row, column);
    // Left empty when the cell has no MIDI-control target, so that the id of the previously
    // selected parameter does not linger.
    selectedMidiControlTargetId = target.has_value()
                                      ? A6MidiControlTargets::getMidiControlEffectTargetId (row, column, target->nrpn)
                                      : juce::String();
    const auto* helpId = ParameterHelp::findDigitalEffectParameterHelpId (effectIndex, rowLabel, label, nrpn);
    // Without a help id of its own the cell gets a generic one, by row: row 0 is the CONFIG row.
    // Both generic ids begin with "effects.digital", which buildDigitalFxConfigStatusText needs to
    // recognise the selection.
    selectedHelpId = helpId != nullptr && *helpId != 0 ? juce::String (helpId)
                     : row == 0                        ? juce::String ("effects.digitalConfigParams")
                                                       : juce::String ("effects.digitalParams");
    selectedParameterControlSource = ParameterDetailsControlSource::app;
    selectedParameterDisplayName = getDigitalEffectParameterDisplayName (effectIndex, label, rowLabel, nrpn);
    setParameterDetailsText (
        buildDigitalEffectParameterDetailsText (label, rowLabel, nrpn, raw, valueText, effectIndex));
    maybeAssignMacroFromMidiControlTarget (selectedMidiControlTargetId, raw, 0, 4095);
    updateParameterHelpText();
    // Must come after the help id and display name are set, since the status text reads both from
    // the members.
    if (isDigitalFxConfigPaneOpen())
        fxParameterInfoDisplay.setText (buildDigitalFxConfigStatusText(), juce::dontSendNotification);
    updateMidiControlSelectedParameterDisplay();
    return true;
}

juce::String MainComponent::buildDigitalFxConfigStatusText() const
{
    const auto effectIndex = juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
    juce::String text;
    text << "EFFECT:\n" << juce::String (A6DigitalEffects::effectNames[(size_t) effectIndex]).toUpperCase() << "\n\n";
    // The prefix of the help id tells whether the current selection is a digital effect parameter.
    // With any other selection, or none, the text stops at NONE.
    if (! selectedHelpId.startsWithIgnoreCase ("effects.digital"))
        return text + "SELECTED PARAMETER:\nNONE\n\nHELP DESCRIPTION:\nSELECT A DIGITAL FX PARAMETER";

    const auto name = selectedParameterDisplayName.isEmpty() ? juce::String ("DIGITAL FX PARAMETER")
                                                             : selectedParameterDisplayName.toUpperCase();
    // Tested before the content lookup, so a parameter on a fallback id reads GENERIC ONLY even if
    // that id has content. MISSING means a specific id for which no content was found.
    const auto generic = selectedHelpId == "effects.digitalConfigParams" || selectedHelpId == "effects.digitalParams";
    const auto help = generic                                                               ? "GENERIC ONLY"
                      : ParameterHelp::findParameterHelpContent (selectedHelpId) != nullptr ? "YES"
                                                                                            : "MISSING";
    return text + "SELECTED PARAMETER:\n" + name + "\n\nHELP DESCRIPTION:\n" + help + "\n\nHELP ID:\n" + selectedHelpId;
}
