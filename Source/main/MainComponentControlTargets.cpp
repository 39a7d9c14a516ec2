/*
 * Turns a target id into what the window holds for it at that moment, and turns a raw value
 * arriving for such a target into an edit of the window. Ids fall into mod-tab fields,
 * digital-effect grid cells and effects-interface settings, and each kind has its own lookup and
 * its own apply method. Lookups hand back copies in an optional, empty when the id names nothing
 * now, so a target describes the moment it was fetched. Apply methods limit the raw value before
 * passing it on. The selected digital effect is shared state beneath it all: it decides which grid
 * cells exist and which NRPN each one carries.
 */
#include "main/MainComponent.h"

#include "data/effects/A6EffectValueText.h"

// The targets of the control pages in the window: which ids MIDI control,
// macros and host automation may drive, the details of the selected target,
// raw values applied to grid cells and mod tabs and read back from them, and
// the verification tool's label. The macro and morph mirrors and assignments
// are the MACROS and MORPH KNOB tools' (MainComponentMacros.cpp,
// MainComponentMorph.cpp).

A6MidiControlTargets::TargetLookup MainComponent::getMidiControlTargetLookup() const
{
    A6MidiControlTargets::TargetLookup lookup;
    // Both callbacks capture this and read the controls when they are called, so the lookup must
    // not outlive the window and its answers can differ from one call to the next.
    lookup.parameterDisplayName = [this] (const juce::String& id) -> std::optional<juce::String>
    {
        if (const auto* control = findControlById (id))
            return getParameterDetailsDisplayName (control->info);
        return std::nullopt;
    };
    lookup.effectCell = [this] (size_t row, size_t column) -> std::optional<std::pair<int, juce::String>>
    {
        if (const auto cell = getMidiControlEffectTarget (row, column))
            return std::pair { cell->nrpn, cell->displayName };
        return std::nullopt;
    };
    return lookup;
}

// The same predicate is handed to A6ControlPages when MIDI assignments are written to their
// document and read back, so a change to what it accepts reaches stored assignments too.
bool MainComponent::isMidiControlAssignableTargetId (const juce::String& targetId) const
{
    return A6MidiControlTargets::isMidiControlAssignableTargetId (targetId, getMidiControlTargetLookup());
}

std::optional<size_t> MainComponent::getParameterIndexById (const char* id) const
{
    // parameterControls[i] belongs to row i of the table.
    const auto index = id != nullptr ? findA6ParameterIndexById (id) : -1;
    // The lookup gives -1 for a null or unknown id, so the sign is tested before the cast to
    // size_t. The upper bound covers a table with more rows than there are controls: with 10
    // controls, index 9 is returned and index 10 gives nullopt.
    if (index < 0 || index >= (int) parameterControls.size())
        return std::nullopt;
    return (size_t) index;
}

// The result tells the caller whether the details text was written here. False means that nothing
// is selected or that the id belongs to none of the three kinds, and the text is then left as it
// was.
bool MainComponent::refreshSelectedMidiControlTargetParameterDetails()
{
    const auto& targetId = selectedMidiControlTargetId;
    if (targetId.isEmpty())
        return false;
    if (const auto mod = getMidiControlModTarget (targetId))
    {
        // A target whose tab has no routing in the overlay is still shown, with raw 0 and an empty
        // value text.
        setParameterDetailsText (buildInterfaceParameterDetailsText (mod->displayName, mod->nrpn,
                                                                     getModControlCurrentRawValue (*mod).value_or (0),
                                                                     mod->minRaw, mod->maxRaw,
                                                                     getModControlCurrentValueText (*mod)));
        return true;
    }
    if (const auto cell = getMidiControlEffectTarget (targetId))
    {
        const auto effectIndex = selectedDigitalEffectIndex.load();
        setParameterDetailsText (buildDigitalEffectParameterDetailsText (
            cell->parameterLabel, A6DigitalEffects::getCanonicalDigitalEffectRowLabel (effectIndex, cell->row),
            cell->nrpn, cell->rawValue, cell->valueText, effectIndex));
        return true;
    }
    if (const auto setting = getMidiControlInterfaceTarget (targetId))
    {
        setParameterDetailsText (buildInterfaceParameterDetailsText (setting->name, setting->nrpn,
                                                                     setting->currentRaw, setting->minRaw,
                                                                     setting->maxRaw, setting->valueText));
        return true;
    }
    // Parameters have details of their own.
    return false;
}

//==============================================================================
// Effects-interface targets

A6MidiControlTargets::InterfaceSnapshot MainComponent::getMidiControlInterfaceSnapshot() const
{
    using Snapshot = A6MidiControlTargets::InterfaceSnapshot;
    // The item index counts from 0 and is -1 when nothing is selected. The distortion type below
    // is passed as an item id instead, where 0 means no selection, so the two are not
    // interchangeable.
    const auto selectorOf = [] (const juce::ComboBox& box)
    { return Snapshot::Selector { box.getNumItems(), box.getSelectedItemIndex(), box.getText() }; };

    Snapshot snapshot;
    snapshot.oscEngine = selectorOf (oscEngine.menu);
    snapshot.filterEngine = selectorOf (filterEngine.menu);
    snapshot.voiceMixLevelRaw = voiceLevel.knob.getHeldRaw();
    snapshot.voiceMixPanRaw = voicePan.knob.getHeldRaw();
    snapshot.voiceOutputOn = effectVoiceOutputOn;
    snapshot.voiceMixOutputRoute = effectVoiceProgramOutputChoice;
    snapshot.analogDistortionSendRaw = distortionSend.knob.getHeldRaw();
    snapshot.analogDistortionOutputRaw = distortionOutput.knob.getHeldRaw();
    snapshot.analogDistortionTypeId = distortionType.menu.getSelectedId();
    snapshot.analogDistortionTypeText = distortionType.menu.getText();
    snapshot.analogDistortionRouteBits = effectDistortionRouteMask;
    // Limited because it indexes effectNames directly: an index of -1 would be read as effect 0,
    // and one past the end as the last effect.
    const auto effectIndex = juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
    snapshot.selectedDigitalEffect = effectIndex;
    snapshot.selectedDigitalEffectName = A6DigitalEffects::effectNames[(size_t) effectIndex];
    return snapshot;
}

std::optional<MainComponent::MidiControlInterfaceTarget> MainComponent::getMidiControlInterfaceTarget (int nrpn) const
{
    // The snapshot is taken anew for each lookup, so the target's range, value and text belong
    // together and don't follow later edits.
    return A6MidiControlTargets::getMidiControlInterfaceTarget (nrpn, getMidiControlInterfaceSnapshot());
}

std::optional<MainComponent::MidiControlInterfaceTarget>
    MainComponent::getMidiControlInterfaceTarget (const juce::String& targetId) const
{
    const auto nrpn = getNrpnForMidiControlInterfaceTargetId (targetId);
    return nrpn.has_value() ? getMidiControlInterfaceTarget (*nrpn) : std::nullopt;
}

bool MainComponent::applyRawValueToInterfaceTarget (const MidiControlInterfaceTarget& target, int raw)
{
    // Refused before any control, mirror or send is touched.
    if (target.nrpn < 0)
        return false;
    const auto value = juce::jlimit (target.minRaw, target.maxRaw, raw);
    const auto targetId = getMidiControlInterfaceTargetId (target.nrpn);
    // This path returns early and leaves out the sendInterfaceNrpn call below, since the queued
    // selection does its own sending; falling through would send the choice a second time.
    if (target.nrpn == A6DigitalEffects::selectionNrpn)
    {
        // Selecting the effect sends it, as a pick from the page's dropdown.
        queueDigitalEffectSelectionFromDropdown (A6DigitalEffects::digitalEffectIndexForSelectionRaw (value), true,
                                                 true);
        updateMacroMirrorForMidiControlTarget (targetId, value, target.minRaw, target.maxRaw);
        return true;
    }
    // From here on the limited value is used, not the incoming one, so the page, the macro mirror
    // and the synth are all given the same number.
    applyGeneratedInterfaceEditToUi (target.nrpn, value, false);
    updateMacroMirrorForMidiControlTarget (targetId, value, target.minRaw, target.maxRaw);
    markProgramEdited();
    sendInterfaceNrpn (target.name, target.nrpn, value, false);
    updateSignalFlowDisplayValues();
    return true;
}

//==============================================================================
// Digital-effect grid targets

std::optional<MainComponent::MidiControlEffectTarget> MainComponent::getMidiControlEffectTarget (size_t row,
                                                                                                size_t column) const
{
    // The row is tested first because the second test indexes with it.
    if (row >= digitalFxSliders.size() || column >= digitalFxSliders[row].size())
        return std::nullopt;
    auto target = A6DigitalEffects::getMidiControlEffectTarget (selectedDigitalEffectIndex.load(), row, column,
                                                                digitalFxSliders[row][column].getHeldRaw());
    // The text is taken from the cell in the window and replaces whatever the target came with.
    if (target.has_value())
        target->valueText = getDigitalEffectCellValueText (row, column);
    return target;
}

std::optional<MainComponent::MidiControlEffectTarget>
    MainComponent::getMidiControlEffectTarget (const juce::String& targetId) const
{
    // After another effect is picked the same id names nothing.
    const auto parsed = A6MidiControlTargets::parseMidiControlEffectTargetId (targetId);
    if (! parsed.has_value())
        return std::nullopt;
    auto target = getMidiControlEffectTarget (parsed->row, parsed->column);
    // The id carries row, column and NRPN, and the position alone is not enough. If an id was made
    // for a cell with NRPN 300 and the effect now selected has 310 there, the lookup fails instead
    // of driving the wrong setting.
    if (! target.has_value() || target->nrpn != parsed->nrpn)
        return std::nullopt;
    return target;
}

void MainComponent::applyRawValueToEffectTarget (const MidiControlEffectTarget& target, int raw)
{
    // The target is a copy that may come from anywhere, so its position is checked again; one
    // outside the grid is dropped silently. The limits that follow are the same for every cell:
    // 5000 lands as 4095 and -3 as 0.
    if (target.row >= digitalFxSliders.size() || target.column >= digitalFxSliders[target.row].size())
        return;
    // The knob holds the raw value exactly; its own handler sends and shows it.
    digitalFxSliders[target.row][target.column].setHeldRawAndNotify (juce::jlimit (0, 4095, raw));
}

//==============================================================================
// Mod-tab targets

std::optional<A6MidiControlTargets::ModRouting> MainComponent::getModTabRouting (const juce::String& tabName) const
{
    const auto index = A6ModRouting::getTabIndex (tabName);
    if (index < 0)
        return std::nullopt;
    // The enabled flag is kept in an array apart from the settings, under the same tab index; the
    // two are joined here into one copy, filled by position, so the order of the fields matters.
    const auto& settings = modOverlay.tabSettings[(size_t) index];
    return A6MidiControlTargets::ModRouting { modOverlay.tabEnabled[(size_t) index], settings.sourceCategory,
                                             settings.sourceType, settings.destination, settings.level,
                                             settings.offset };
}

bool MainComponent::applyRawValueToModTarget (const MidiControlModTarget& target, int raw)
{
    // A tab named by its alias resolves as a target but has no routing of
    // its own here.
    const auto index = A6ModRouting::getTabIndex (target.tabName);
    const auto routing = getModTabRouting (target.tabName);
    if (index < 0 || ! routing.has_value())
        return false;

    using Field = A6ModRouting::ControlField;
    // A raw value addresses one field but a tab is written back whole, so the current routing goes
    // in as the base and the complete result is stored.
    const auto changed = A6MidiControlTargets::applyRawToModField (
        target.tabName, target.field, juce::jlimit (target.minRaw, target.maxRaw, raw), *routing);
    // Stored before the handlers below are told and before the details are refreshed, because the
    // refresh reads the routing back from the overlay.
    applyModTabSettings (index,
                         { changed.sourceCategory, changed.sourceType, changed.destination, changed.level,
                           changed.offset },
                         changed.enabled);
    if (target.field == Field::enable)
        handleModTabEnabledChanged (target.tabName, changed.enabled);
    else
        handleModSettingsChanged (target.tabName, A6ModRouting::getControlFieldName (target.field),
                                  changed.sourceCategory, changed.sourceType, changed.destination, changed.level,
                                  changed.offset);

    // The details are rebuilt only when the edited field is the selected target; an edit to
    // another field leaves the display alone.
    if (selectedMidiControlTargetId == A6MidiControlTargets::getMidiControlModTargetId (target.tabName, target.field))
    {
        refreshSelectedMidiControlTargetParameterDetails();
        updateMidiControlSelectedParameterDisplay();
    }
    return true;
}

std::optional<int> MainComponent::getModControlCurrentRawValue (const MidiControlModTarget& target) const
{
    const auto routing = getModTabRouting (target.tabName);
    const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName (target.tabName);
    if (! routing.has_value() || ! spec.has_value())
        return std::nullopt;
    // The on and off values come from the tab's own spec, so callers must not assume 1 and 0.
    if (target.field == A6ModRouting::ControlField::enable)
        return routing->enabled ? spec->enableOnValue : spec->enableOffValue;
    return A6MidiControlTargets::getModFieldRawValue (target.tabName, target.field, *routing);
}

juce::String MainComponent::getModControlCurrentValueText (const MidiControlModTarget& target) const
{
    const auto routing = getModTabRouting (target.tabName);
    return routing.has_value() ? A6MidiControlTargets::getModFieldValueText (target.tabName, target.field, *routing)
                               : juce::String();
}

void MainComponent::notifyHostAutomationModTargetChanged (const juce::String& tabName,
                                                         ModOverlayPanel::ControlField field, int fallbackRaw)
{
    const auto targetId = A6MidiControlTargets::getMidiControlModTargetId (tabName, field);
    const auto target = getMidiControlModTarget (targetId);
    // Without a host callback, or with a field that resolves to no target, nothing is reported.
    if (! target.has_value() || reportToHost == nullptr)
        return;
    // The value held now wins over the caller's; fallbackRaw serves only when the tab has no
    // routing or no spec. Either one is limited to the target's range before it is reported.
    const auto raw = getModControlCurrentRawValue (*target).value_or (fallbackRaw);
    reportToHost (targetId, juce::jlimit (target->minRaw, target->maxRaw, raw));
}

//==============================================================================
// Capture tools

void MainComponent::updateProgramDumpVerificationCurrentParameterLabel (const A6ParameterInfo& info, int raw)
{
    // The parameter last edited or received, set whether the GENERATION menu
    // shows or not; the checklists and the FX MAP last-edit line write the
    // same line, and whichever wrote last is seen. No verdict here: only an
    // interface send is judged against the FX MAP step.
    captureCurrentParameterLabel.setText ("Editing: " + juce::String (info.name) + " / " + juce::String (info.id)
                                              + " / raw " + juce::String (raw),
                                          juce::dontSendNotification);
}
