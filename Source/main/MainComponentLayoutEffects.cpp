#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/layout/LayoutCuts.h"

// The EFFECTS page: the voice mix and analog distortion strips, the digital
// effects banner and selectors, and the six-by-six grid of the selected
// digital effect, whose rows and cells follow the effect's labels. The
// layout also records where it put the grid's labels, so that the relayout
// can bring back a label a layout override shrank away.

namespace
{
using namespace A6EffectsPageLayout;

void place (MainComponent::KnobBlock& block, const KnobGroup& group)
{
    place (block.captionLabel, group.caption);
    place (block.knob, group.knob);
    place (block.slider, group.slider);
    place (block.valueLabel, group.valueBox);
}

void place (MainComponent::MenuBlock& block, const CaptionedDropdown& cell)
{
    place (block.captionLabel, cell.caption);
    place (block.menu, cell.dropdown);
}

void place (MainComponent::LedButtonBlock& block, const ButtonColumn& column)
{
    place (block.captionLabel, column.caption);
    place (block.button, column.button);
    place (block.led, column.led);
}

void place (juce::TextButton& button, juce::Label& caption, std::array<juce::ImageComponent, 3>& leds,
            std::array<juce::Label, 3>& labels, const OutputBlock& block)
{
    place (button, block.button);
    place (caption, block.caption);
    for (size_t i = 0; i < leds.size(); ++i)
    {
        place (leds[i], block.leds[i]);
        place (labels[i], block.labels[i]);
    }
}
} // namespace

juce::String MainComponent::getCanonicalDigitalEffectParameterLabel (size_t row, size_t column) const
{
    return A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (selectedDigitalEffect, row, column);
}

A6EffectsPageLayout::GridLabels MainComponent::getSelectedDigitalEffectGridLabels() const
{
    GridLabels labels;
    for (size_t row = 0; row < labels.size(); ++row)
        for (size_t column = 0; column < labels[row].size(); ++column)
        {
            const auto label = getCanonicalDigitalEffectParameterLabel (row, column).trim();
            labels[row][column] = row == 0 ? label.toUpperCase() : label;
        }
    return labels;
}

bool MainComponent::selectedDigitalEffectRowHasActiveParameters (size_t row) const
{
    return rowHasActiveParameters (getSelectedDigitalEffectGridLabels(), row);
}

// REMOVAL (or nothing chosen) collapses rows without parameters; GREYED OUT
// keeps them. While the layout editor works on the shared grid (LAYOUT EDIT
// without DIGITAL FX CONFIG) the rows collapse only when the DIGITAL FX CONFIG
// effect dropdown shows, and greyed-out rows follow the removal rule while
// DIGITAL FX CONFIG is in use.
bool MainComponent::shouldRemoveUnusedDigitalEffectParameters() const
{
    const auto onEffectsPage = currentPage == 6;
    const auto configToolShown = eitherSidebarToolIs (11);
    const auto configDropdownShown = fxConfigEffect.menu.isVisible();
    const auto removalRule = [&]
    {
        if (onEffectsPage && eitherSidebarToolIs (8) && ! configToolShown)
            return configDropdownShown;
        return true;
    };

    if (digitalFxVisibility.menu.getSelectedId() == 2)
        return onEffectsPage && (configToolShown || configDropdownShown) && removalRule();
    return removalRule();
}

bool MainComponent::isDigitalFxGridLayoutEditing() const
{
    return currentPage == 6 && eitherSidebarToolIs (8) && ! eitherSidebarToolIs (11)
           && ! fxConfigEffect.menu.isVisible();
}

// The grid's texts for the selected effect: the catalogue's row names and
// cell labels; a cell without a parameter is greyed out.
void MainComponent::updateEffectParameterRows()
{
    const auto labels = getSelectedDigitalEffectGridLabels();
    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        const auto rowName = A6DigitalEffects::getCanonicalDigitalEffectRowLabel (selectedDigitalEffect, row);
        if (digitalFxRowLabels[row].getText() != rowName)
            digitalFxRowLabels[row].setText (rowName, juce::dontSendNotification);
        for (size_t column = 0; column < labels[row].size(); ++column)
        {
            auto& name = digitalFxNameLabels[row][column];
            if (name.getText() != labels[row][column])
                name.setText (labels[row][column], juce::dontSendNotification);
            const auto active = ! isBlankCellLabel (labels[row][column]);
            for (juce::Component* part : { static_cast<juce::Component*> (&name),
                                           static_cast<juce::Component*> (&digitalFxSliders[row][column]),
                                           static_cast<juce::Component*> (&digitalFxValueLabels[row][column]) })
                part->setEnabled (active);
        }
    }
}

void MainComponent::setEffectsPageControlsVisible (bool visible)
{
    std::vector<juce::Component*> components { &voiceMixHeader,          &voiceOutputLabel,
                                               &voiceOutputButton,       &voiceOutputLed,
                                               &voiceProgramOutputButton, &voiceProgramOutputLabel,
                                               &distortionHeader,        &distortionRouteButton,
                                               &distortionRouteLabel,    &digitalFxHeader,
                                               &effectsPresetButton,     &routingHeader,
                                               &fxConfigSendSlider,      &fxConfigOutputSlider };
    for (auto* block : { &voiceLevel, &voicePan, &distortionSend, &distortionOutput })
        components.insert (components.end(), { &block->captionLabel, &block->knob, &block->slider, &block->valueLabel });
    for (auto* block : { &voiceMod, &distortionMod, &digitalFxMod })
        components.insert (components.end(), { &block->captionLabel, &block->button, &block->led });
    for (auto* block : { &distortionType, &wedgePreset, &fxCategory, &fxEffect })
        components.insert (components.end(), { &block->captionLabel, &block->menu });
    for (size_t i = 0; i < 3; ++i)
        components.insert (components.end(), { &voiceProgramOutputLeds[i], &voiceProgramOutputLedLabels[i],
                                               &distortionRouteLeds[i], &distortionRouteLedLabels[i] });
    for (auto* component : components)
        component->setVisible (visible);

    // The grid: rows and cells without parameters stay hidden.
    const auto labels = getSelectedDigitalEffectGridLabels();
    const auto removeRows = shouldRemoveUnusedDigitalEffectParameters();
    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        const auto rowShown = visible && (! removeRows || rowHasActiveParameters (labels, row));
        digitalFxRowLabels[row].setVisible (rowShown);
        for (size_t column = 0; column < labels[row].size(); ++column)
        {
            const auto cellShown = rowShown && ! isBlankCellLabel (labels[row][column]);
            digitalFxNameLabels[row][column].setVisible (cellShown);
            digitalFxSliders[row][column].setVisible (cellShown);
            digitalFxValueLabels[row][column].setVisible (cellShown);
        }
    }
}

void MainComponent::layoutEffectsPage (juce::Rectangle<int>& area)
{
    updateEffectParameterRows();
    setEffectsPageControlsVisible (true);
    // The two routing screens are placed (and their readouts refreshed) here
    // once they are members of the effects page.

    GridInput grid;
    grid.selectedEffect = selectedDigitalEffect;
    grid.labels = getSelectedDigitalEffectGridLabels();
    grid.removeUnusedRows = shouldRemoveUnusedDigitalEffectParameters();
    grid.layoutEdit = isDigitalFxGridLayoutEditing();

    auto rest = toLayoutRect (area);
    const auto p = A6EffectsPageLayout::layoutPage (rest, grid);
    area = toRectangle (rest);

    place (voiceMixHeader, p.voiceBanner);
    place (voiceOutputLabel, p.voiceOutput.caption);
    place (voiceOutputButton, p.voiceOutput.button);
    place (voiceOutputLed, p.voiceOutput.led);
    place (voiceLevel, p.voiceLevel);
    place (voicePan, p.voicePan);
    place (voiceMod, p.voiceMod);
    place (voiceProgramOutputButton, voiceProgramOutputLabel, voiceProgramOutputLeds, voiceProgramOutputLedLabels,
           p.programOutput);

    place (distortionHeader, p.distortionBanner);
    place (distortionSend, p.distortionSend);
    place (distortionType, p.distortionType);
    place (distortionOutput, p.distortionOutput);
    place (distortionMod, p.distortionMod);
    place (distortionRouteButton, distortionRouteLabel, distortionRouteLeds, distortionRouteLedLabels,
           p.distortionRoute);

    place (digitalFxHeader, p.digitalBanner);
    placeSectionPresetsButton (effectsPresetButton, digitalFxHeader.getBounds());
    place (routingHeader, p.routingBanner);
    place (wedgePreset, p.wedgePreset);
    place (fxCategory, p.category);
    place (fxEffect, p.effect);
    place (digitalFxMod, p.digitalMod);

    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        place (digitalFxRowLabels[row], p.rowLabels[row]);
        digitalFxRowLabels[row].setVisible (! LayoutCuts::isEmpty (p.rowLabels[row]));
        effectGridRowLabelBounds (row) = toRectangle (p.rowLabels[row]);
        for (size_t column = 0; column < digitalFxNameLabels[row].size(); ++column)
        {
            const auto& cell = p.cells[row][column];
            auto& name = digitalFxNameLabels[row][column];
            place (name, cell.name);
            place (digitalFxSliders[row][column], cell.knob);
            place (digitalFxValueLabels[row][column], cell.valueBox);
            for (juce::Component* part : { static_cast<juce::Component*> (&name),
                                           static_cast<juce::Component*> (&digitalFxSliders[row][column]),
                                           static_cast<juce::Component*> (&digitalFxValueLabels[row][column]) })
                part->setVisible (cell.shown);
            effectGridCellNameBounds (row, column) = cell.shown ? toRectangle (cell.name) : juce::Rectangle<int>();
        }
    }

    // The wide CONFIG cells' sliders: only where a cell needs them.
    place (fxConfigSendSlider, p.configSendSlider);
    place (fxConfigOutputSlider, p.configOutputSlider);
    fxConfigSendSlider.setVisible (! LayoutCuts::isEmpty (p.configSendSlider));
    fxConfigOutputSlider.setVisible (! LayoutCuts::isEmpty (p.configOutputSlider));
}
