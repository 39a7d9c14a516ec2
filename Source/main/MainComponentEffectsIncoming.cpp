#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffectStoredBytes.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/params/A6InterfaceValueRules.h"

// Values that reach the EFFECTS page from elsewhere: the synth, a loaded
// program or preset, the readback, the morph knob. Each moves the control
// that shows its NRPN without notification, so no handler of the page runs
// and nothing is sent back; only the host hears of it, and the morph slots
// and the signal-flow readouts follow.

namespace
{
using A6EffectValueText::formatDigitalEffectParameterRawValue;
using A6EffectValueText::isDigitalEffectBlankParameterName;
using A6EffectValueText::isDigitalEffectSendParameterName;

constexpr std::array<int, 3> programOutputRaws { 1365, 2730, 4095 };
constexpr std::array<int, 4> distortionTypeRaws { 1011, 2039, 3067, 4095 };

// An amount group from a raw value: the knob holds it, knob and slider move
// to where it stands in their steps, the value box shows the value itself.
void setEffectAmountFromRaw (MainComponent::KnobBlock& block, int raw, bool isPan)
{
    block.knob.setHeldRaw (raw);
    block.slider.setValue (block.knob.getHeldPosition(), juce::dontSendNotification);
    block.valueLabel.setText (A6EffectValueText::formatEffectAmountRawValue (raw, isPan), juce::dontSendNotification);
}

int routeBitForNrpn (int nrpn)
{
    switch (nrpn)
    {
        case 3336:
            return 1;
        case 3334:
            return 2;
        case 3335:
            return 4;
        default:
            return 0;
    }
}
} // namespace

//==============================================================================
bool MainComponent::applyIncomingEffectNrpn (int nrpn, int value, bool readbackOnEffectChange)
{
    const auto v = juce::jlimit (0, 4095, value);
    const auto handled = updateVisibleEffectInterfaceForNrpn (nrpn, v, readbackOnEffectChange);
    if (handled)
    {
        refreshMidiControlDetailsForInterfaceNrpn (nrpn);
        updateSignalFlowDisplayValues();
    }
    mirrorInterfaceValueToMorphSlots (nrpn, v);
    return handled;
}

// The byte shows only while its effect is the one on the page: a program of
// another effect loaded beside DIGITAL FX CONFIG keeps the page's effect, and
// its bytes would land in cells that mean something else.
bool MainComponent::applyProgramDumpDigitalEffectStoredByte (int effectIndex, int storedIndex, int storedByte)
{
    const auto decoded = A6DigitalEffectStoredBytes::decode (effectIndex, storedIndex, storedByte);
    if (decoded.outcome == A6DigitalEffectStoredBytes::Outcome::unsupported && diagnosticMode)
        appendLog ("PROGRAM DIGITAL EFFECT: skipped unsupported stored parameter " + decoded.cell.label + " (effect "
                   + juce::String (effectIndex) + ", NRPN " + juce::String (decoded.cell.nrpn) + ", curve family '"
                   + decoded.cell.family + "').\n");
    if (decoded.outcome != A6DigitalEffectStoredBytes::Outcome::applied
        || effectIndex != juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load()))
        return false;

    const auto& cell = decoded.cell;
    const auto row = (size_t) cell.row;
    const auto column = (size_t) cell.column;
    showIncomingEffectCellValue (row, column, cell.raw, cell.valueTextOverride);
    return true;
}

void MainComponent::showIncomingEffectCellValue (std::size_t row, std::size_t column, int raw,
                                                 const juce::String& measuredText)
{
    if (row >= 6 || column >= 6)
        return;
    const auto r = juce::jlimit (0, 4095, raw);
    updateEffectGridParameterFromIncoming (row, column, r, measuredText);
    if (const auto target = getMidiControlEffectTarget (row, column); target.has_value() && reportToHost != nullptr)
        reportToHost (A6MidiControlTargets::getMidiControlEffectTargetId (row, column, target->nrpn), r);
    mirrorInterfaceValueToMorphSlots (getDigitalEffectCellNrpn (row, column), r);
}

void MainComponent::mirrorInterfaceValueToMorphSlots (int nrpn, int raw)
{
    if (A6MorphSlots::mirrorInterfaceValue (morphState, nrpn, raw))
        updateMorphSlotVisuals();
}

//==============================================================================
bool MainComponent::updateVisibleEffectInterfaceForNrpn (int nrpn, int raw, bool readbackOnEffectChange)
{
    const auto r = juce::jmin (raw, 4095);
    // The host hears of a value the page shows; an NRPN it does not show
    // (another section's, or a blank cell's) is reported by no one here.
    const auto reportInterfaceValue = [this, nrpn, r]
    {
        if (nrpn >= 0 && reportToHost != nullptr)
            reportToHost (getMidiControlInterfaceTargetId (nrpn), r);
    };

    switch (nrpn)
    {
        case 3072:
            setEffectAmountFromRaw (voiceLevel, r, false);
            break;
        case 3331:
            setEffectAmountFromRaw (distortionSend, r, false);
            break;
        case 3332:
            setEffectAmountFromRaw (distortionOutput, r, false);
            break;
        case 3073:
            setEffectAmountFromRaw (voicePan, r, true);
            break;
        case 3077:
            effectVoiceOutputOn = raw > 0;
            setSwitchLed (voiceOutputLed, effectVoiceOutputOn);
            updateSignalFlowDisplayValues();
            break;
        case 3078:
            effectVoiceProgramOutputChoice = A6InterfaceValueRules::nearestSelectorId (programOutputRaws, r);
            updateEffectVoiceProgramOutputLeds();
            updateSignalFlowDisplayValues();
            break;
        case 3333:
        {
            const auto id = A6InterfaceValueRules::nearestSelectorId (distortionTypeRaws, r);
            if (distortionType.menu.getSelectedId() != id)
                distortionType.menu.setSelectedId (id, juce::dontSendNotification);
            break;
        }
        case 3334:
        case 3335:
        case 3336:
            effectDistortionRouteMask = raw > 0 ? (effectDistortionRouteMask | routeBitForNrpn (nrpn))
                                                : (effectDistortionRouteMask & ~routeBitForNrpn (nrpn));
            updateEffectDistortionRouteLeds();
            updateSignalFlowDisplayValues();
            break;
        case A6DigitalEffects::selectionNrpn:
        {
            const auto index = A6DigitalEffects::digitalEffectIndexForSelectionRaw (juce::jmax (0, r));
            // Beside DIGITAL FX CONFIG the page keeps the effect the tool works on.
            if (! isDigitalFxConfigPaneOpen())
            {
                const auto previous =
                    juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
                selectDigitalEffectByOrderIndex (index, false, true);
                if (index != previous && readbackOnEffectChange)
                    scheduleDigitalEffectParameterReadback (index);
            }
            break;
        }
        default:
        {
            // The CONFIG row first: a CONFIG column without a catalogue NRPN
            // takes 3604 + column, which can be a parameter row's NRPN too.
            for (size_t row = 0; row < 6; ++row)
                for (size_t column = 0; column < 6; ++column)
                {
                    if (isDigitalEffectBlankParameterName (getCanonicalDigitalEffectParameterLabel (row, column))
                        || getDigitalEffectCellNrpn (row, column) != nrpn)
                        continue;
                    reportInterfaceValue();
                    showIncomingEffectCellValue (row, column, r);
                    return true;
                }
            // The program's send or pan while the effect shows no cell for
            // it: an effect that has the cell shows it.
            digitalEffectProgramValues.hold (nrpn, r);
            return false;
        }
    }

    reportInterfaceValue();
    mirrorInterfaceValueToMorphSlots (nrpn, r);
    updateMacroMirrorForInterfaceParameter (nrpn, r);
    return true;
}

void MainComponent::updateEffectGridParameterFromIncoming (std::size_t row, std::size_t column, int raw,
                                                           const juce::String& measuredText)
{
    if (row >= 6 || column >= 6)
        return;
    auto& knob = digitalFxSliders[row][column];
    knob.setHeldRaw (juce::jlimit (0, 4095, raw));
    digitalEffectProgramValues.hold (getDigitalEffectCellNrpn (row, column), knob.getHeldRaw());
    // Before anything reads the cell's text: the measured text stays with the
    // value until the cell holds another.
    if (measuredText.isNotEmpty())
        knob.setTextForHeldRaw (measuredText);
    digitalFxValueLabels[row][column].setText (getDigitalEffectCellValueText (row, column), juce::dontSendNotification);
    syncDigitalEffectConfigSliderFromGridValue (row, column, knob.getValue());

    if (const auto target = getMidiControlEffectTarget (row, column))
    {
        const auto id = A6MidiControlTargets::getMidiControlEffectTargetId (row, column, target->nrpn);
        updateMacroMirrorForMidiControlTarget (id, knob.getHeldRaw(), 0, 4095);
        if (id.isNotEmpty() && id == selectedMidiControlTargetId)
        {
            refreshSelectedMidiControlTargetParameterDetails();
            updateMidiControlSelectedParameterDisplay();
        }
    }
}

juce::String MainComponent::getDigitalEffectCellValueText (std::size_t row, std::size_t column) const
{
    if (row >= 6 || column >= 6)
        return {};
    const auto& knob = digitalFxSliders[row][column];
    if (knob.getTextForHeldRaw().isNotEmpty())
        return knob.getTextForHeldRaw();
    return formatDigitalEffectParameterRawValue (selectedDigitalEffectIndex.load(), row,
                                                 getCanonicalDigitalEffectParameterLabel (row, column),
                                                 knob.getHeldRaw(), getDigitalEffectCellNrpn (row, column));
}

void MainComponent::syncDigitalEffectConfigSliderFromGridValue (std::size_t row, std::size_t column,
                                                                double displayValue)
{
    if (row != 0 || column >= 6)
        return;
    const auto effectIndex = juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
    juce::Slider* mirror = nullptr;
    if (A6EffectsPageLayout::isDualEffect (effectIndex))
    {
        if ((int) column == findDigitalEffectConfigOutputColumn (0))
            mirror = &fxConfigSendSlider;
        else if ((int) column == findDigitalEffectConfigOutputColumn (1))
            mirror = &fxConfigOutputSlider;
    }
    else
    {
        const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
        if (isDigitalEffectSendParameterName (label))
            mirror = &fxConfigSendSlider;
        else if (label.containsIgnoreCase ("OUT"))
            mirror = &fxConfigOutputSlider;
    }
    if (mirror != nullptr)
        mirror->setValue (displayValue, juce::dontSendNotification);
}

void MainComponent::updateEffectVoiceProgramOutputLeds()
{
    for (size_t i = 0; i < voiceProgramOutputLeds.size(); ++i)
        setSwitchLed (voiceProgramOutputLeds[i], effectVoiceProgramOutputChoice == (int) i + 1);
}

void MainComponent::updateEffectDistortionRouteLeds()
{
    for (size_t i = 0; i < distortionRouteLeds.size(); ++i)
        setSwitchLed (distortionRouteLeds[i], (effectDistortionRouteMask & (1 << i)) != 0);
}
