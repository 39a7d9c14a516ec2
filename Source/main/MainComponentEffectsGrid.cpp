/*
 * Turns one stored effect index into what the effects page shows, tells the host and sends.
 * Selecting an effect stores the index, fills the name box, aligns the other boxes, rebuilds the
 * rows, reports the cells to the host, then sends the selection if asked and books a relayout.
 * Helpers read the index again on each call instead of receiving it, so it has to be stored before
 * they run. Postponed callbacks hold a SafePointer, and request counters or a pending flag keep
 * outdated and duplicate ones from doing work. A scoped flag marks control changes that come from
 * code.
 */
#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/layout/LayoutTargetIds.h"

// The digital-effect grid and the selection of the effect it shows. The grid
// is rebuilt from the selected effect on every selection and relayout: names,
// blank placeholders, fonts, ranges, value texts and the two CONFIG mirror
// sliders. A rebuild changes no value and never sends: every cell keeps the
// raw value its knob holds, the knob only moves to where that value stands in
// its new range, and the value texts are written from the values held. A
// selection from a dropdown is queued and applied on a later turn of the
// message loop, newest only, and lays the window out once however many
// selections came before it.

namespace
{
using A6EffectValueText::digitalEffectDisplayValueToRaw;
using A6EffectValueText::digitalEffectRawToDisplayValue;
using A6EffectValueText::getDigitalEffectParameterDisplayName;
using A6EffectValueText::isDigitalEffectBlankParameterName;
using A6EffectValueText::isDigitalEffectSendParameterName;
using A6EffectValueText::isDigitalPanParameterName;
using A6EffectValueText::normaliseDigitalEffectParameterKey;

// Zero-based. The effect boxes use this index plus one as item id, because JUCE keeps id 0 for no
// selection.
constexpr int maximumEffectIndex = A6DigitalEffects::numEffects - 1;

// Pins any index into the range that effectNames can be indexed with: -3 becomes 0, and a number
// past the end becomes the last effect.
int clampEffect (int index)
{
    return juce::jlimit (0, maximumEffectIndex, index);
}

// Without sending: the box shows the item, or nothing when it has no such item.
void selectItemSilently (juce::ComboBox& box, int id)
{
    // An id the box does not hold changes nothing here; a caller that wants an empty box sets id 0
    // itself.
    if (box.indexOfItemId (id) < 0)
        return;
    if (box.getSelectedId() != id)
    {
        // Both steps are silent: id 0 empties the box, then the wanted id fills it, and no change
        // handler hears of either.
        box.setSelectedId (0, juce::dontSendNotification);
        box.setSelectedId (id, juce::dontSendNotification);
    }
    box.repaint();
}

juce::Font gridFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}

// The new normal range of a grid cell, from its old one: skew and mapping
// functions stay.
juce::NormalisableRange<double> cellRange (const A6CustomRangeSlider& slider, bool pan, double step)
{
    // Works on a copy, so the caller can still compare the knob's old range with the result. A
    // knob without a normal range starts from the limits, interval and skew of the slider itself.
    auto range = slider.normalRange.value_or (juce::NormalisableRange<double> (
        slider.getMinimum(), slider.getMaximum(), slider.getInterval(), slider.getSkewFactor()));
    // Pan cells have two sides and run from -100 to 100; the other cells run from 0 to 100.
    range.start = pan ? -100.0 : 0.0;
    range.end = 100.0;
    range.interval = step;
    return range;
}

// Skew is left out, since cellRange carries it over from the old range. Exact comparison of
// doubles works for the bounds because they are assigned from the same literals each time.
bool sameSpan (const juce::NormalisableRange<double>& a, const juce::NormalisableRange<double>& b)
{
    return a.start == b.start && a.end == b.end && a.interval == b.interval;
}

void setRangeKeepingSkew (juce::Slider& slider, double step)
{
    // A slider already on this span is left alone, so repeated rebuilds do not set its range
    // again.
    if (slider.getMinimum() == 0.0 && slider.getMaximum() == 100.0 && slider.getInterval() == step)
        return;
    slider.setNormalisableRange ({ 0.0, 100.0, step, slider.getSkewFactor() });
}
} // namespace

//==============================================================================
// The grid's rules.

juce::String MainComponent::getCanonicalDigitalEffectParameterLabel (size_t row, size_t column) const
{
    // Reads the atomic index afresh, so labels fetched one after another belong together only
    // while no selection is stored in between.
    return A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (selectedDigitalEffectIndex.load(), row, column);
}

A6EffectsPageLayout::GridLabels MainComponent::getSelectedDigitalEffectGridLabels() const
{
    A6EffectsPageLayout::GridLabels labels;
    for (size_t row = 0; row < labels.size(); ++row)
        for (size_t column = 0; column < labels[row].size(); ++column)
        {
            // Row 0 is the CONFIG row and the only one upper-cased here; labels of the other rows
            // keep their case once trimmed.
            const auto label = getCanonicalDigitalEffectParameterLabel (row, column).trim();
            labels[row][column] = row == 0 ? label.toUpperCase() : label;
        }
    return labels;
}

bool MainComponent::selectedDigitalEffectRowHasActiveParameters (size_t row) const
{
    // The bound is tested first, so a row of 6 or more answers false before the labels are built
    // or indexed.
    return row < 6 && A6EffectsPageLayout::rowHasActiveParameters (getSelectedDigitalEffectGridLabels(), row);
}

// REMOVAL (or nothing chosen) collapses rows without parameters; GREYED OUT
// keeps them. While the layout editor works on the shared grid (LAYOUT EDIT
// without DIGITAL FX CONFIG) no row collapses, and with DIGITAL FX CONFIG open
// the rows collapse whatever the preference says.
bool MainComponent::shouldRemoveUnusedDigitalEffectParameters() const
{
    if (isDigitalFxConfigPaneOpen())
        return true;
    if (isDigitalFxGridLayoutEditing())
        return false;
    // JUCE reports id 0 when nothing is selected, so 0 and 1 both remove rows, and 2 or more keeps
    // them.
    return digitalFxVisibility.menu.getSelectedId() < 2;
}

bool MainComponent::isDigitalFxGridLayoutEditing() const
{
    // All three conditions are needed: page 6 is the effects page, layout mode is on and the
    // config pane is closed. The override, seeding and visibility code below branches on this one
    // answer, so a change here shifts all of them together.
    return currentPage == 6 && isLayoutModeOn() && ! isDigitalFxConfigPaneOpen();
}

int MainComponent::getDigitalEffectCellNrpn (size_t row, size_t column) const
{
    return A6DigitalEffects::digitalEffectParameterNrpnForGridPosition (selectedDigitalEffectIndex.load(), row, column);
}

// The raw label upper-cased; a density cell reads DENSITY, or DEL. DENSITY
// where its help names a delay density.
juce::String MainComponent::getDigitalEffectGridDisplayName (size_t row, size_t column) const
{
    const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
    // Only density cells need the longer lookup with row label and NRPN; other labels leave here
    // as they are, trimmed and upper-cased.
    if (normaliseDigitalEffectParameterKey (label) != "DENS")
        return label.trim().toUpperCase();
    const auto effectIndex = clampEffect (selectedDigitalEffectIndex.load());
    const auto name = getDigitalEffectParameterDisplayName (
        effectIndex, label, A6DigitalEffects::getCanonicalDigitalEffectRowLabel (effectIndex, row),
        getDigitalEffectCellNrpn (row, column));
    // The exact text DEL. DENSITY is compared again where the name font is chosen, so a new
    // wording has to be changed there too.
    return name.equalsIgnoreCase ("DELAY DENSITY") ? "DEL. DENSITY" : "DENSITY";
}

// The first match from the left wins, and blank columns are not offered to the predicate. -1 means
// the effect has no such column, and callers must test for it before using the result as an index.
int MainComponent::findDigitalEffectConfigColumn (const std::function<bool (const juce::String&)>& predicate) const
{
    for (size_t column = 0; column < 6; ++column)
    {
        const auto label = getCanonicalDigitalEffectParameterLabel (0, column);
        if (! isDigitalEffectBlankParameterName (label) && predicate (label))
            return (int) column;
    }
    return -1;
}

// The number n counts from zero: callers ask for 0 to get the first output column and 1 for the
// second.
int MainComponent::findDigitalEffectConfigOutputColumn (int n) const
{
    std::array<juce::String, 6> labels;
    for (size_t column = 0; column < labels.size(); ++column)
        labels[column] = getCanonicalDigitalEffectParameterLabel (0, column);
    return A6EffectsPageLayout::findConfigOutputColumn (labels, n);
}

// On a dual effect both mirrors stand for outputs, the send slider for the first and the output
// slider for the second. On other effects the send slider looks for a send label and the output
// slider takes the first output. A result below 0 keeps the mirror hidden in
// setEffectsPageControlsVisible.
int MainComponent::getDigitalConfigSliderColumn (bool sendSlider) const
{
    const auto dual = A6EffectsPageLayout::isDualEffect (clampEffect (selectedDigitalEffectIndex.load()));
    if (sendSlider)
        return dual ? findDigitalEffectConfigOutputColumn (0)
                    : findDigitalEffectConfigColumn ([] (const juce::String& label)
                                                     { return isDigitalEffectSendParameterName (label); });
    return findDigitalEffectConfigOutputColumn (dual ? 1 : 0);
}

//==============================================================================
void MainComponent::updateEffectParameterRows()
{
    // Runs again for an unchanged effect too, for instance after a relayout, so it has to be
    // repeatable. Within a cell the order counts: the range first, then the raw scale that places
    // the knob, and only then the value text and the mirrors, which read the knob. It ends by
    // setting visibility, so callers need not do that themselves.
    const auto effectIndex = clampEffect (selectedDigitalEffectIndex.load());
    // A custom knob range made for one effect never carries over to another.
    if (effectIndex != gridRangeEffectIndex)
    {
        // The remembered index tells whose ranges the knobs carry. A rebuild for the same effect
        // skips this, and the user's custom ranges survive it.
        for (auto& row : digitalFxSliders)
            for (auto& slider : row)
                slider.clearCustomRange();
        gridRangeEffectIndex = effectIndex;
    }

    // The mirrors get their ranges before the loop gives them values, because a JUCE slider clips
    // and snaps a value to the range it has at that moment. Effects 0, 1 and 2 step the send
    // mirror by 0.01, the others by 1.
    setRangeKeepingSkew (fxConfigSendSlider, effectIndex < 3 ? 0.01 : 1.0);
    setRangeKeepingSkew (fxConfigOutputSlider, 1.0);

    const auto* definition = A6DigitalEffects::getSelectedEffectDefinition (effectIndex);
    const auto dual = A6EffectsPageLayout::isDualEffect (effectIndex);
    const auto firstOutput = findDigitalEffectConfigOutputColumn (0);
    const auto secondOutput = findDigitalEffectConfigOutputColumn (1);
    const auto valueFont = gridFont (effectIndex <= 1 ? 12.0f : 14.0f);

    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        const auto rowName = A6DigitalEffects::getCanonicalDigitalEffectRowLabel (effectIndex, row);
        if (digitalFxRowLabels[row].getText() != rowName)
            digitalFxRowLabels[row].setText (rowName, juce::dontSendNotification);

        for (size_t column = 0; column < 6; ++column)
        {
            auto& slider = digitalFxSliders[row][column];
            auto& nameLabel = digitalFxNameLabels[row][column];
            auto& valueLabel = digitalFxValueLabels[row][column];
            const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
            const auto blank = isDigitalEffectBlankParameterName (label);
            // Blank cells still get placeholder texts, since layout editing shows them, although
            // disabled.
            const auto displayName = blank ? juce::String ("-") : getDigitalEffectGridDisplayName (row, column);
            if (nameLabel.getText() != displayName)
                nameLabel.setText (displayName, juce::dontSendNotification);
            const auto nameFont = gridFont (displayName == "DEL. DENSITY" ? 11.0f : 12.0f);
            if (nameLabel.getFont() != nameFont)
                nameLabel.setFont (nameFont);
            if (valueLabel.getFont() != valueFont)
                valueLabel.setFont (valueFont);

            const auto step = A6EffectValueText::digitalEffectKnobStep (effectIndex, row, label);
            const auto range = cellRange (slider, isDigitalPanParameterName (label), step);
            // Must be read before the bounds are touched: the notification further down compares
            // the custom state before and after.
            const auto hadCustom = slider.hasCustomState();
            // A knob that has no normal range yet counts as changed, so its first rebuild applies
            // the range in any case.
            const auto rangeChanged = ! slider.normalRange.has_value() || ! sameSpan (*slider.normalRange, range);
            slider.normalRange = range;

            // Custom bounds outside the new range, or spanning nothing, go
            // together; the response curve stays.
            const auto outside = [&range] (std::optional<double> bound)
            { return bound.has_value() && (*bound < range.start || *bound > range.end); };
            // A missing bound falls back to the end of the range. A custom minimum of 100 without
            // a maximum gives 100 <= 100, an empty window; 20 to 80 gives 80 <= 20, which is
            // false, and the window stays.
            const auto emptyWindow =
                slider.customMaximum.value_or (range.end) <= slider.customMinimum.value_or (range.start);
            // One bad bound removes both. With a custom window of -40 to 60, kept while the range
            // becomes 0 to 100, the -40 lies outside, so the 60 goes too although it would fit.
            const auto dropBounds =
                (slider.customMinimum.has_value() || slider.customMaximum.has_value())
                && (outside (slider.customMinimum) || outside (slider.customMaximum) || emptyWindow);
            if (dropBounds)
            {
                slider.customMinimum.reset();
                slider.customMaximum.reset();
            }
            if (rangeChanged || dropBounds)
            {
                slider.applyResolvedRange (false, false);
                slider.storeCurrentContextState();
                // Reported only when the knob had a custom state and has now lost all of it. If
                // something custom remains, or there was nothing custom before, no call is made.
                if (hadCustom && ! slider.hasCustomState() && slider.onCustomRangeChanged)
                    slider.onCustomRangeChanged();
            }
            // The cell keeps the raw value it holds, in this effect's meaning;
            // the knob only moves to where that value stands.
            slider.setRawScale (juce::String (effectIndex) + ":" + juce::String (row) + ":" + label,
                                { [row, label] (int raw) { return digitalEffectRawToDisplayValue (row, label, raw); },
                                  [row, label] (double v) { return digitalEffectDisplayValueToRaw (row, label, v); } });
            // Comes after the range is settled and is cheap to repeat, since the knob remembers
            // which cell its units were set for.
            showCellUnitsInRangePopup (slider, effectIndex, row, column, label);

            // The mirrors stand where their knob stands.
            const auto value = slider.getValue();
            // Taken after setRawScale, so the text describes the held value in the new effect's
            // meaning and not in the last one's.
            const auto valueText = blank ? juce::String ("--") : getDigitalEffectCellValueText (row, column);
            if (valueLabel.getText() != valueText)
                valueLabel.setText (valueText, juce::dontSendNotification);

            // The mirrors repeat CONFIG cells only, and those are in row 0; a blank one has no
            // value to repeat.
            if (row != 0 || blank)
                continue;
            if (dual)
            {
                // A dual effect is matched by position among the outputs and not by label, in line
                // with getDigitalConfigSliderColumn.
                if ((int) column == firstOutput)
                    fxConfigSendSlider.setValue (value, juce::dontSendNotification);
                else if ((int) column == secondOutput)
                    fxConfigOutputSlider.setValue (value, juce::dontSendNotification);
                continue;
            }
            // A definition row is shifted by one against the grid: grid column 0 reads entry 1 and
            // column 5 reads entry 6. The test for null and for no rows comes first, so neither
            // case is indexed.
            const auto configLabel = definition != nullptr && ! definition->rows.empty()
                                         ? definition->rows[0][column + 1].trim().toUpperCase()
                                         : juce::String();
            // Send is tested before output, so a label that passes both tests moves the send
            // mirror only.
            if (isDigitalEffectSendParameterName (configLabel))
                fxConfigSendSlider.setValue (value, juce::dontSendNotification);
            else if (configLabel.containsIgnoreCase ("OUT"))
                fxConfigOutputSlider.setValue (value, juce::dontSendNotification);
        }
    }

    // Which cells and mirrors are shown depends on the effect's labels, so visibility is set again
    // with each rebuild. Away from page 6 this hides the controls.
    setEffectsPageControlsVisible (currentPage == 6);
    updateSignalFlowDisplayValues();
    refreshSelectedMidiControlTargetParameterDetails();
}

// The custom range popup of a cell reads and takes the cell's own values
// and units ("0 TO 9" for 10MS, hertz for a damping), not the knob's
// positions.
void MainComponent::showCellUnitsInRangePopup (A6RawValueKnob& knob, int effectIndex, std::size_t row,
                                               std::size_t column, const juce::String& label)
{
    // For effect 7 and row 2 the key begins with 7:2: and ends with the label. The column is not
    // part of it, because the key is kept on the knob and each knob stays at its own grid
    // position.
    const auto key = juce::String (effectIndex) + ":" + juce::String (row) + ":" + label;
    if (knob.getProperties()["rangePopupUnitsOf"].toString() == key)
        return;
    // Stored for blank cells as well, so a cell without units is not looked up again on the next
    // rebuild.
    knob.getProperties().set ("rangePopupUnitsOf", key);
    const auto nrpn = A6DigitalEffects::digitalEffectParameterNrpnForGridPosition (effectIndex, row, column);
    const auto units = isDigitalEffectBlankParameterName (label)
                           ? std::nullopt
                           : A6EffectValueText::getDigitalEffectCellRangeUnits (effectIndex, row, label, nrpn);
    // All four fields are written in both cases. Without units they go back to null conversions,
    // -1 decimals and no unit text; skipping one would leave the last effect's units in this
    // cell's popup.
    knob.valueToDisplay = units.has_value() ? units->positionToNumber : nullptr;
    knob.displayToValue = units.has_value() ? units->numberToPosition : nullptr;
    knob.displayDecimals = units.has_value() ? units->decimals : -1;
    knob.displayUnit = units.has_value() ? units->unit : juce::String();
}

void MainComponent::normaliseActiveDigitalEffectGridLabels()
{
    // Works on the text each label shows at this point and does not fetch the name anew, so
    // wording that the layout overrides put there stays and is only upper-cased.
    for (size_t row = 0; row < 6; ++row)
        for (size_t column = 0; column < 6; ++column)
        {
            const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
            if (isDigitalEffectBlankParameterName (label))
                continue;
            auto& nameLabel = digitalFxNameLabels[row][column];
            auto text = nameLabel.getText().toUpperCase();
            if (normaliseDigitalEffectParameterKey (label) == "DENS")
            {
                // Punctuation is dropped before the comparison: Del. Density becomes DELDENSITY,
                // is found in the list and gives way to the grid's own name. A custom text such as
                // My Density becomes MYDENSITY, is not found and keeps its words.
                const auto compact = nameLabel.getText().trim().toUpperCase().removeCharacters (" .-_");
                if (juce::StringArray { "DENS", "DENSITY", "DELDENSITY", "DELAYDENSITY", "REVERBDENSITY" }.contains (
                        compact))
                {
                    text = getDigitalEffectGridDisplayName (row, column);
                    nameLabel.setFont (gridFont (text == "DEL. DENSITY" ? 11.0f : 12.0f));
                }
            }
            if (nameLabel.getText() != text)
                nameLabel.setText (text, juce::dontSendNotification);
        }
}

juce::String MainComponent::getSelectedDigitalFxLayoutTargetPrefix() const
{
    // An effect's own target ids are this prefix followed by the base id. The override pass builds
    // ids that way and the seeding takes them apart that way, so both depend on this shape.
    return LayoutTargetIds::digitalFxEffectPrefix (selectedDigitalEffectIndex.load());
}

// Each of the 29 effects may place its grid controls where it wants them:
// after the shared overrides, the selected effect's own bounds.
void MainComponent::applySelectedDigitalFxLayoutOverridesToRegisteredTargets()
{
    // While the shared grid is being edited nothing is applied, or the effect's own positions
    // would cover the shared ones under the editor.
    if (currentPage != 6 || isDigitalFxGridLayoutEditing())
        return;
    // The order matters: applied the other way round, shared bounds would overwrite the effect's
    // own.
    layoutStore.applyOverrides();
    normaliseActiveDigitalEffectGridLabels();

    const auto prefix = getSelectedDigitalFxLayoutTargetPrefix();
    for (const auto& target : layoutStore.targets)
    {
        if (target.component == nullptr)
            continue;
        juce::String key;
        // An id that already carries the prefix is used as it is, and this is tested first so that
        // it does not get the prefix twice. A shared grid target is looked up under prefix plus
        // id. Other targets are not touched.
        if (target.id.startsWith (prefix))
            key = target.id;
        else if (target.id.startsWith ("editor.effects.digital."))
            key = prefix + target.id;
        else
            continue;
        // Without an entry for this effect the component keeps the bounds it got from the shared
        // pass.
        if (const auto found = layoutStore.boundsOverrides.find (key); found != layoutStore.boundsOverrides.end())
            target.component->setBounds (toRectangle (found->second));
    }
}

// A per-effect grid starts from the shared grid's overrides: its targets take
// the base ids' bounds and styles where they have none of their own. Outside
// layout mode only, so the layout editor sees the shared positions.
void MainComponent::seedSelectedDigitalFxLayoutTargetsFromBaseOverrides()
{
    if (currentPage != 6)
        return;
    if (isDigitalFxGridLayoutEditing())
        return;

    const auto prefix = getSelectedDigitalFxLayoutTargetPrefix();
    // The ids are gathered first, so that overrides are written after the walk over the store's
    // targets has ended.
    std::vector<juce::String> ids;
    for (const auto& target : layoutStore.targets)
        if (target.id.startsWith (prefix))
            ids.push_back (target.id);

    for (const auto& id : ids)
    {
        // Cutting off the prefix gives the id of the shared target this one starts from.
        const auto base = id.substring (prefix.length());
        // Bounds the effect already has win, so a control placed for this effect is not pulled
        // back to the shared position when seeding runs again.
        if (layoutStore.boundsOverrides.find (id) == layoutStore.boundsOverrides.end())
            if (const auto found = layoutStore.boundsOverrides.find (base); found != layoutStore.boundsOverrides.end())
                layoutStore.setOverride (id, toRectangle (found->second), false);
        // Checked apart from the bounds: a target may have its own place and still take the shared
        // style.
        if (! layoutStore.getStyleOverride (id).has_value())
            if (const auto style = layoutStore.getStyleOverride (base))
                layoutStore.setStyleOverride (id, *style, false);
    }
}

void MainComponent::setEffectsPageControlsVisible (bool visible)
{
    // Collects the controls whose visibility follows the argument alone. The mirrors and the grid
    // are handled further down, because they also depend on the effect and the layout state. A new
    // control on this page that needs no such rule belongs in this list.
    std::vector<juce::Component*> components {
        &voiceMixHeader,           &voiceOutputLabel,        &voiceOutputButton,        &voiceOutputLed,
        &voiceProgramOutputButton, &voiceProgramOutputLabel, &distortionHeader,         &distortionRouteButton,
        &distortionRouteLabel,     &digitalFxHeader,         &effectsPresetButton,      &routingHeader,
        &analogRoutingDisplay,     &digitalRoutingDisplay,   &wedgePreset.captionLabel, &wedgePreset.menu
    };
    for (auto* block : { &voiceLevel, &voicePan, &distortionSend, &distortionOutput })
        components.insert (components.end(),
                           { &block->captionLabel, &block->knob, &block->slider, &block->valueLabel });
    for (auto* block : { &voiceMod, &distortionMod, &digitalFxMod })
        components.insert (components.end(), { &block->captionLabel, &block->button, &block->led });
    for (auto* block : { &distortionType, &fxCategory, &fxEffect })
        components.insert (components.end(), { &block->captionLabel, &block->menu });
    for (size_t i = 0; i < 3; ++i)
        components.insert (components.end(), { &voiceProgramOutputLeds[i], &voiceProgramOutputLedLabels[i],
                                               &distortionRouteLeds[i], &distortionRouteLedLabels[i] });
    for (auto* component : components)
        component->setVisible (visible);
    updateWedgePresetNotice();

    // The mirrors: hidden in layout mode (the grid shows every cell), else
    // shown where the effect has the column they stand for and the layout
    // gave them room.
    const auto layoutEdit = isDigitalFxGridLayoutEditing();
    const auto effectName =
        juce::String (A6DigitalEffects::effectNames[(size_t) clampEffect (selectedDigitalEffectIndex.load())]);
    const auto sendShown = visible && ! layoutEdit && getDigitalConfigSliderColumn (true) >= 0;
    // These two effects keep the output mirror hidden even when an output column is found for
    // them.
    const auto outputShown = visible && ! layoutEdit && ! effectName.equalsIgnoreCase ("Delay:Delay")
                             && ! effectName.equalsIgnoreCase ("Chorus:Chorus")
                             && getDigitalConfigSliderColumn (false) >= 0;
    // Empty bounds mean no room was given. The bounds are read as they stand now, so the answer
    // reflects the latest layout pass.
    fxConfigSendSlider.setVisible (sendShown && ! fxConfigSendSlider.getBounds().isEmpty());
    fxConfigOutputSlider.setVisible (outputShown && ! fxConfigOutputSlider.getBounds().isEmpty());

    const auto labels = getSelectedDigitalEffectGridLabels();
    const auto removeRows = shouldRemoveUnusedDigitalEffectParameters();
    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        // When unused rows are kept, a row without parameters shows its row label alone; its blank
        // cells appear only in layout editing.
        const auto rowShown = visible && (! removeRows || A6EffectsPageLayout::rowHasActiveParameters (labels, row));
        digitalFxRowLabels[row].setVisible (rowShown);
        for (size_t column = 0; column < labels[row].size(); ++column)
        {
            const auto active = ! A6EffectsPageLayout::isBlankCellLabel (labels[row][column]);
            const auto cellShown = rowShown && (active || layoutEdit);
            for (juce::Component* part : { static_cast<juce::Component*> (&digitalFxNameLabels[row][column]),
                                           static_cast<juce::Component*> (&digitalFxSliders[row][column]),
                                           static_cast<juce::Component*> (&digitalFxValueLabels[row][column]) })
            {
                part->setVisible (cellShown);
                // Follows the parameter and not the visibility, so a blank cell shown for layout
                // editing cannot be turned.
                part->setEnabled (active);
            }
        }
    }
}

//==============================================================================
// The selection.

void MainComponent::queueDigitalEffectSelectionFromDropdown (int index, bool sendToA6, bool updateCategory)
{
    // The index is stored at once, so code that reads it sees the new effect straight away, while
    // the rebuild and the send wait for the posted call.
    index = clampEffect (index);
    // Has to compare before the new index is stored below. Picking the same effect again keeps the
    // Wedge assignment, yet it still counts as an edit.
    if (sendToA6 && index != clampEffect (selectedDigitalEffectIndex.load()))
        clearCurrentWedgePresetAssignment ("digital-effect algorithm changed");
    // The choice is the edit; the send follows once the page has it.
    if (sendToA6)
        markProgramEdited();

    selectedDigitalEffectIndex.store (index);
    // If three quick picks take numbers 5, 6 and 7, the callbacks for 5 and 6 find 7 in the
    // counter and return, and only the last one is applied.
    const auto requestId = ++digitalEffectSelectionRequestId;
    timeSource.postToMessageThread (
        [window = juce::Component::SafePointer<MainComponent> (this), index, sendToA6, updateCategory, requestId]
        {
            // The pointer turns null once the window is deleted, so it is tested before the
            // counter is read through it.
            if (window == nullptr || window->digitalEffectSelectionRequestId != requestId)
                return;
            window->selectDigitalEffectByOrderIndex (index, sendToA6, updateCategory);
            // Booked after the selection call, so the readback is asked for once the new effect
            // has been handed to the send path.
            if (sendToA6)
                window->scheduleDigitalEffectParameterReadback (index);
        });
}

void MainComponent::selectDigitalEffectByOrderIndex (int index, bool sendToA6, bool updateCategory)
{
    // The setter puts the former value back on leaving, so a nested call does not clear the flag
    // for the code around it.
    const juce::ScopedValueSetter<bool> updating (updatingDigitalEffectControls, true);
    index = clampEffect (index);
    selectedDigitalEffectIndex.store (index);

    if (updateCategory)
    {
        // The category moves before the name box is filled, because the box takes its items from
        // the filter. Clearing the user's mark also allows later syncs to move the filter to the
        // effect's category.
        digitalEffectCategoryChosenByUser = false;
        setEffectCategoryForOrderIndex (index);
    }
    // With false, an effect missing from the filtered list stays selected and is not replaced by
    // the first entry.
    populateEffectNameBox (false);
    selectItemSilently (fxEffect.menu, index + 1);

    selectedDigitalEffectIndex.store (index);
    syncMainDigitalFxEffectBoxToSelectedEffect();
    syncDigitalFxConfigEffectBoxToSelectedEffect();
    updateEffectParameterRows();
    // The grid now holds the new effect's cells; the host parameters of the
    // cells they share with the last one must not keep its values.
    reportDigitalEffectCellsToHost();

    // Sent only after the grid and the host hold the new effect's cells. The list index is not
    // sent directly but goes through digitalEffectSelectionRawForIndex.
    if (sendToA6 && fxEffect.menu.getNumItems() > 0)
    {
        sendInterfaceNrpn ("DIGITAL EFFECTS SELECTION", A6DigitalEffects::selectionNrpn,
                           A6DigitalEffects::digitalEffectSelectionRawForIndex (index), false, {}, {});
        refreshMidiControlDetailsForInterfaceNrpn (A6DigitalEffects::selectionNrpn);
    }

    updateSignalFlowDisplayValues();
    scheduleDigitalFxEffectComboBoxDisplayRefresh();
    scheduleDigitalEffectSelectionRelayout();
}

void MainComponent::reportDigitalEffectCellsToHost()
{
    // The callback is optional; when none is set the whole pass is skipped.
    if (reportToHost == nullptr)
        return;
    // Cells without a control target are passed over. Raw values are held to 0 to 4095, so 5000
    // would be reported as 4095.
    for (size_t row = 0; row < digitalFxSliders.size(); ++row)
        for (size_t column = 0; column < digitalFxSliders[row].size(); ++column)
            if (const auto cell = getMidiControlEffectTarget (row, column))
                reportToHost (A6MidiControlTargets::getMidiControlEffectTargetId (row, column, cell->nrpn),
                              juce::jlimit (0, 4095, cell->rawValue));
}

void MainComponent::setEffectCategoryForOrderIndex (int index)
{
    // An index outside the list takes the last effect's category: with 29 effects both -1 and 40
    // read as 28. This differs from clampEffect, which turns -1 into 0.
    const auto category = A6DigitalEffects::getA6DigitalEffectCategoryForOrderIndex (
        index < 0 || index > maximumEffectIndex - 1 ? maximumEffectIndex : index);
    // The category is matched by its text, ignoring case, and the id comes from the item found, so
    // the order of the menu does not matter.
    for (int i = 0; i < fxCategory.menu.getNumItems(); ++i)
        if (fxCategory.menu.getItemText (i).equalsIgnoreCase (category))
        {
            setSelectedDigitalEffectCategoryFilterId (fxCategory.menu.getItemId (i));
            return;
        }
    // No menu item carries the category's name, so the first filter is used.
    digitalEffectCategoryFilterId = 1;
    selectItemSilently (fxCategory.menu, 1);
}

void MainComponent::populateEffectNameBox (bool selectFirstWhenMissing)
{
    const auto& filters = A6DigitalEffects::getA6DigitalEffectCategoryFilters();
    // Filter ids run from 1 to 7 and the list from 0 to 6, so the id is limited before it is used
    // as an index.
    const auto filterId = juce::jlimit (1, 7, digitalEffectCategoryFilterId);
    const auto filter = filters[filterId - 1].trim();
    setSelectedDigitalEffectCategoryFilterId (filterId);

    auto& box = fxEffect.menu;
    box.clear (juce::dontSendNotification);
    // An item's id is the effect's order index plus one, not its place in the list. Effect 12 has
    // id 13 even when a filter puts it first, so an id means the same effect under each filter.
    const auto addEffects = [&box] (const juce::String& wanted)
    {
        for (int effectIndex = 0; effectIndex <= maximumEffectIndex; ++effectIndex)
            if (wanted.isEmpty() || wanted.equalsIgnoreCase ("All")
                || wanted.equalsIgnoreCase (A6DigitalEffects::getA6DigitalEffectCategoryForOrderIndex (effectIndex)))
                box.addItem (juce::String (A6DigitalEffects::effectNames[(size_t) effectIndex]).toUpperCase(),
                             effectIndex + 1);
    };
    addEffects (filter);
    // A filter that matches no effect would leave an empty box; the empty argument adds all
    // effects instead.
    if (box.getNumItems() == 0)
        addEffects ({});

    const auto wanted = clampEffect (selectedDigitalEffectIndex.load()) + 1;
    if (box.indexOfItemId (wanted) >= 0)
        box.setSelectedId (wanted, juce::dontSendNotification);
    else if (selectFirstWhenMissing && box.getNumItems() > 0)
    {
        // Only here does filling the box change the selection: a first item with id 13 stores
        // index 12. The caller has to ask for it.
        const auto first = box.getItemId (0);
        selectedDigitalEffectIndex.store (clampEffect (first - 1));
        box.setSelectedId (first, juce::dontSendNotification);
    }

    // The selected index may just have changed, so the rows and the config box are brought into
    // line before returning.
    updateEffectParameterRows();
    syncDigitalFxConfigEffectBoxToSelectedEffect();
}

void MainComponent::syncMainDigitalFxEffectBoxToSelectedEffect()
{
    setSelectedDigitalEffectCategoryFilterId (juce::jlimit (1, 7, digitalEffectCategoryFilterId));
    auto& box = fxEffect.menu;
    if (box.getNumItems() == 0)
        return;
    // Three outcomes follow: a listed effect is shown; an unlisted one empties the box if the user
    // chose the filter; otherwise the filter moves to the effect's category and the list is filled
    // again.
    const auto wanted = clampEffect (selectedDigitalEffectIndex.load()) + 1;
    if (box.indexOfItemId (wanted) >= 0)
    {
        selectItemSilently (box, wanted);
        return;
    }
    // The user's own filter stays; the box then shows no effect.
    if (digitalEffectCategoryChosenByUser)
    {
        setSelectedDigitalEffectCategoryFilterId (digitalEffectCategoryFilterId);
        box.setSelectedId (0, juce::dontSendNotification);
        box.repaint();
        return;
    }
    // The category has to be set first, as the refill reads it; the effect can be selected only
    // once its item is back in the list.
    setEffectCategoryForOrderIndex (clampEffect (selectedDigitalEffectIndex.load()));
    populateEffectNameBox (false);
    selectItemSilently (box, clampEffect (selectedDigitalEffectIndex.load()) + 1);
}

void MainComponent::syncDigitalFxConfigEffectBoxToSelectedEffect()
{
    // A config box that has no items yet is left alone.
    if (fxConfigEffect.menu.getNumItems() > 0)
        selectItemSilently (fxConfigEffect.menu, clampEffect (selectedDigitalEffectIndex.load()) + 1);
}

void MainComponent::setSelectedDigitalEffectCategoryFilterId (int id)
{
    // Limits, stores and shows the filter in one place. The effect list is not refilled here, so a
    // caller that changes the filter must also call populateEffectNameBox.
    digitalEffectCategoryFilterId = juce::jlimit (1, 7, id);
    selectItemSilently (fxCategory.menu, digitalEffectCategoryFilterId);
}

// At once, on the next turn of the message loop and 80 ms later: the boxes
// can be reset by their own popup closing after a pick.
void MainComponent::scheduleDigitalFxEffectComboBoxDisplayRefresh()
{
    // A newer refresh raises the counter, and the delayed runs of older ones then return without
    // touching the boxes.
    const auto generation = ++digitalFxBoxRefreshGeneration;
    const auto refresh = [window = juce::Component::SafePointer<MainComponent> (this), generation]
    {
        if (window == nullptr || window->digitalFxBoxRefreshGeneration != generation)
            return;
        // Set inside the lambda because the two later runs happen when the caller's own setter has
        // long restored the flag.
        const juce::ScopedValueSetter<bool> updating (window->updatingDigitalEffectControls, true);
        window->syncMainDigitalFxEffectBoxToSelectedEffect();
        window->syncDigitalFxConfigEffectBoxToSelectedEffect();
    };
    refresh();
    timeSource.postToMessageThread (refresh);
    timeSource.callAfterDelay (80, refresh);
}

void MainComponent::scheduleDigitalEffectSelectionRelayout()
{
    // One booked relayout serves all selections made before it runs, since it reads the selected
    // index at that time and captures none.
    if (digitalEffectRelayoutPending)
        return;
    digitalEffectRelayoutPending = true;
    timeSource.postToMessageThread (
        [safe = juce::Component::SafePointer<MainComponent> (this)]
        {
            auto* window = safe.getComponent();
            if (window == nullptr)
                return;
            // Cleared before the work starts, so a selection made during this relayout can book
            // another one.
            window->digitalEffectRelayoutPending = false;
            {
                const juce::ScopedValueSetter<bool> updating (window->updatingDigitalEffectControls, true);
                window->syncMainDigitalFxEffectBoxToSelectedEffect();
                window->syncDigitalFxConfigEffectBoxToSelectedEffect();
            }
            // The rows are rebuilt first, so the layout pass meets the new effect's names and
            // visibility. The overrides come last, because bounds set by resized() would otherwise
            // replace them.
            window->updateEffectParameterRows();
            window->resized();
            window->applySelectedDigitalFxLayoutOverridesToRegisteredTargets();
        });
}

// After the overrides, on the effects page: the dropdowns show the selection
// and the slot's Wedge preset again, without running their handlers.
void MainComponent::refreshEffectSelectionAfterLayout()
{
    if (currentPage != 6)
        return;
    // Covers the Wedge refresh at the end as well, so changes that it makes to the controls also
    // count as coming from code.
    const juce::ScopedValueSetter<bool> updating (updatingDigitalEffectControls, true);
    setSelectedDigitalEffectCategoryFilterId (juce::jlimit (1, 7, digitalEffectCategoryFilterId));
    syncMainDigitalFxEffectBoxToSelectedEffect();
    syncDigitalFxConfigEffectBoxToSelectedEffect();
    refreshWedgePresetAssignmentForCurrentSelection();
}
