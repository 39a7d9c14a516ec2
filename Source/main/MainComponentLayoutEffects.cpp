/*
 * Turns the state of the effects grid into bounds and visibility for the page's components.
 * layoutEffectsPage fills a GridInput, lets A6EffectsPageLayout::layoutPage compute the
 * rectangles, and hands them to the place overloads, which split each group into its parts.
 * Visibility is settled in two steps: the whole page is shown first, then the row labels, cells
 * and CONFIG sliders follow their own results.
 */
#include "main/MainComponent.h"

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

// Fits any block type that has captionLabel and menu members, so dropdown blocks need no overload
// of their own.
template <typename Block>
void place (Block& block, const CaptionedDropdown& cell)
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

// Each LED shares its index with its label, so the arrays in the block must use the same order as
// the components.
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

void MainComponent::layoutEffectsPage (juce::Rectangle<int>& area)
{
    // The rows bring the routing screens' values up to date as well.
    updateEffectParameterRows();
    // Has to come before the grid loop and the CONFIG sliders. Run after them, it could show again
    // the parts they had just hidden.
    setEffectsPageControlsVisible (true);

    GridInput grid;
    // The index is read once from the atomic and forced into 0 to 28: -1 becomes 0 and 40 becomes
    // 28. The layout therefore never sees an index outside that range.
    grid.selectedEffect = juce::jlimit (0, 28, selectedDigitalEffectIndex.load());
    grid.labels = getSelectedDigitalEffectGridLabels();
    grid.removeUnusedRows = shouldRemoveUnusedDigitalEffectParameters();
    grid.layoutEdit = isDigitalFxGridLayoutEditing();

    // layoutPage works on rest, and area is written back from it afterwards, so a change the
    // layout makes to the rectangle reaches the caller.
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
    // Uses the bounds the header received on the line above, so the header must be placed first.
    placeSectionPresetsButton (effectsPresetButton, digitalFxHeader.getBounds());
    place (wedgePresetNoticeLabel, p.wedgeNotice);
    // Raised above its siblings so that none of them covers it; false keeps it from taking the
    // keyboard focus.
    wedgePresetNoticeLabel.toFront (false);
    place (routingHeader, p.routingBanner);
    place (analogRoutingDisplay, p.analogRouting);
    place (digitalRoutingDisplay, p.digitalRouting);
    place (wedgePreset, p.wedgePreset);
    place (fxCategory, p.category);
    place (fxEffect, p.effect);
    place (digitalFxMod, p.digitalMod);

    // An empty rectangle means the row has no label, so the label is hidden. The rectangle is
    // recorded either way, which replaces what the previously selected effect left there.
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
            // Name, knob and value box appear and vanish together. The casts give the list's three
            // different component types one common pointer type.
            for (juce::Component* part : { static_cast<juce::Component*> (&name),
                                           static_cast<juce::Component*> (&digitalFxSliders[row][column]),
                                           static_cast<juce::Component*> (&digitalFxValueLabels[row][column]) })
                part->setVisible (cell.shown);
            // A hidden cell records an empty rectangle, so no name bounds from an earlier effect
            // stay behind as if they were still valid.
            effectGridCellNameBounds (row, column) = cell.shown ? toRectangle (cell.name) : juce::Rectangle<int>();
        }
    }

    // The wide CONFIG cells' sliders: only where a cell needs them.
    place (fxConfigSendSlider, p.configSendSlider);
    place (fxConfigOutputSlider, p.configOutputSlider);
    fxConfigSendSlider.setVisible (! LayoutCuts::isEmpty (p.configSendSlider));
    fxConfigOutputSlider.setVisible (! LayoutCuts::isEmpty (p.configOutputSlider));
}
