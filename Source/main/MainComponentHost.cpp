#include "main/MainComponent.h"

#include "data/layout/A6PageTabs.h"
#include "data/control/EditorStateDocument.h"
#include "data/control/HostStartValues.h"
#include "data/params/HostAutomationState.h"
#include "data/util/JsonNumbers.h"

#include <cmath>

// The main window's side of the host bridge. Host MIDI and host automation
// reach the window here; what they drive (the MIDI input handling, the
// parameter controls and the MIDI-control targets) is built in the files of
// those subsystems. A host change of a table parameter takes the panels'
// raw-and-send route (MainComponentParameters.cpp).

// A virtual call, so host MIDI takes exactly the path of MIDI from the synth's
// hardware input, with no source device.
void MainComponent::handleHostMidiMessage (const juce::MidiMessage& message)
{
    handleIncomingMidiMessage (nullptr, message);
}

// The targets without a parameter control, tried as the host names them:
// effects-interface settings, cells of the selected digital effect, and mod
// routing fields. Anything else is a parameter-table id, which the caller
// hands to the panels' path.
bool MainComponent::applyHostParameterChangeToMidiControlTarget (const juce::String& targetId, int raw)
{
    if (targetId.startsWith ("__interface:"))
    {
        // A number too large for an int reads as the largest int, which no
        // target has, never as a wrapped NRPN.
        const auto nrpn = getNrpnForMidiControlInterfaceTargetId (targetId);
        if (! nrpn.has_value())
            return false;
        const auto target = getMidiControlInterfaceTarget (*nrpn);
        return target.has_value() && applyRawValueToInterfaceTarget (*target, raw);
    }
    if (const auto target = getMidiControlEffectTarget (targetId))
    {
        applyRawValueToEffectTarget (*target, raw);
        return true;
    }
    if (const auto target = getMidiControlModTarget (targetId))
        return applyRawValueToModTarget (*target, raw);
    return false;
}

std::optional<int> MainComponent::getHostTargetCurrentRawValue (const juce::String& targetId) const
{
    using namespace A6MidiControlTargets;
    if (targetId.startsWith (interfacePrefix))
    {
        const auto target = getMidiControlInterfaceTarget (targetId);
        return target.has_value() ? std::optional<int> (target->currentRaw) : std::nullopt;
    }
    if (targetId.startsWith (effectPrefix))
    {
        const auto target = getMidiControlEffectTarget (targetId);
        return target.has_value() ? std::optional<int> (target->rawValue) : std::nullopt;
    }
    if (targetId.startsWith (modPrefix))
    {
        const auto target = getMidiControlModTarget (targetId);
        if (! target.has_value())
            return std::nullopt;
        const auto raw = getModControlCurrentRawValue (*target);
        return raw.has_value() ? std::optional<int> (juce::jlimit (target->minRaw, target->maxRaw, *raw))
                               : std::nullopt;
    }
    if (const auto* control = findControlById (targetId))
        return clampA6ParameterRaw (control->info, control->getCurrentRaw());
    return std::nullopt;
}

//==============================================================================
// The editor state a host project keeps: page, selection, the parameter
// values, the values of the targets host automation reaches besides them
// (effects interface, the selected effect's grid, mod routing), the program's
// interface settings no host row has, and the slot's Wedge preset. Nothing
// here talks to the synth: the selection is the editor's own, so neither a
// program change nor the guard for its echo is involved, and restored values
// are shown as values from the synth are.

// Interface settings first and the grid after them, so that a reader takes
// the effect before the cells that belong to it.
juce::var MainComponent::createEditorTargetValues() const
{
    auto* values = new juce::DynamicObject();
    const juce::var result (values);
    const auto addRows = [this, values] (const char* prefix)
    {
        for (const auto& row : hostAutomationTargets)
            if (juce::String (row.targetId).startsWith (prefix))
                if (const auto raw = getHostTargetCurrentRawValue (row.targetId))
                    values->setProperty (row.targetId, *raw);
    };

    // Every cell of the selected effect, not only those the host has rows for.
    for (const auto& value : getEffectsPageValues())
        values->setProperty (value.targetId, value.raw);
    addRows (A6MidiControlTargets::modPrefix);
    return result;
}

void MainComponent::applyEditorTargetValues (juce::DynamicObject& targetValues)
{
    using namespace A6MidiControlTargets;
    const auto forEachValue = [&targetValues] (const char* prefix, auto&& apply)
    {
        for (const auto& property : targetValues.getProperties())
        {
            const auto id = property.name.toString();
            if (! id.startsWith (prefix))
                continue;
            if (const auto number = JsonNumbers::toNumber (property.value))
                apply (id, juce::jlimit (0, 4095, JsonNumbers::roundToSaturatedInt (*number)));
        }
    };

    std::vector<std::pair<juce::String, int>> effectsPage;
    const auto takeEffectsPageValue = [&effectsPage] (const juce::String& id, int raw)
    { effectsPage.emplace_back (id, raw); };
    forEachValue (interfacePrefix, takeEffectsPageValue);
    forEachValue (effectPrefix, takeEffectsPageValue);
    applyEffectsPageValues (effectsPage, false);

    forEachValue (modPrefix, [this] (const juce::String& id, int raw) { applyModTargetValue (id, raw, true); });

    refreshAllModLedsFromStoredSettings();
    updateSignalFlowDisplayValues();
}

// In the order a Program document holds them, which is the order a load
// applies them in.
juce::var MainComponent::createEditorProgramValues() const
{
    auto* values = new juce::DynamicObject();
    const juce::var result (values);
    for (const auto& value : getProgramTargetValues())
        if (EditorStateDocument::isProgramValueId (value.targetId))
            values->setProperty (value.targetId, value.raw);
    return result;
}

void MainComponent::applyEditorProgramValues (juce::DynamicObject& programValues)
{
    std::vector<std::pair<juce::String, int>> values;
    for (const auto& property : programValues.getProperties())
        if (const auto id = property.name.toString(); EditorStateDocument::isProgramValueId (id))
            if (const auto number = JsonNumbers::toNumber (property.value))
                values.emplace_back (id, juce::jlimit (0, 4095, JsonNumbers::roundToSaturatedInt (*number)));
    applyProgramTargetValues (values);
}

juce::var MainComponent::createEditorStateDocument() const
{
    auto* document = new juce::DynamicObject();
    const juce::var result (document);
    const auto bank = library.getSelectedBank();
    const auto program = library.getSelectedProgramSlot();
    document->setProperty ("schema", HostAutomationState::documentSchema);
    document->setProperty ("version", HostAutomationState::documentVersion);
    document->setProperty ("selectedPageTabIndex", juce::jlimit (0, A6PageTabs::tabCount - 1, selectedPageTab));
    document->setProperty ("selectedBankIndex", bank);
    document->setProperty ("selectedProgramIndex", program);
    // The EFFECTS page's values and the mod fields are in "targetValues",
    // the program's other interface settings in "programValues".
    document->setProperty ("parameters", A6Librarian::createLibrarianParameterValueArray (getParameterControlValues()));
    document->setProperty (HostAutomationState::targetValuesKey, createEditorTargetValues());
    document->setProperty (EditorStateDocument::programValuesKey, createEditorProgramValues());
    document->setProperty ("controlPages", createCurrentControlPagesStateDocument());
    addWedgePresetAssignmentToObjectIfAvailable (document, bank, program);
    return result;
}

namespace
{
int readRoundedIndex (const juce::DynamicObject& document, const char* key, int fallback, int maximum)
{
    const auto value = std::round (JsonNumbers::getJsonNumber (&document, key, (double) fallback));
    return (int) juce::jlimit (0.0, (double) maximum, value);
}
} // namespace

bool MainComponent::applyEditorStateDocument (const juce::var& givenDocument)
{
    if (givenDocument.getDynamicObject() == nullptr)
        return false;
    // A value the document does not name (it came before the member that
    // holds it, or names it in a form no longer read) is the one the host
    // takes for it, so the window and the host end on the same values.
    const auto startRaws = HostStartValues::windowStartRaws (oscSquareWidthCenter52 ? 52.0 : 50.0);
    const auto document = HostAutomationState::withRestoredValuesForUnnamedRows (givenDocument, startRaws);
    const auto* object = document.getDynamicObject();

    const auto bank = readRoundedIndex (*object, "selectedBankIndex", library.getSelectedBank(), 4);
    const auto program = readRoundedIndex (*object, "selectedProgramIndex", library.getSelectedProgramSlot(), 127);
    library.selectedBankIndex.store (bank);
    library.setSelectedProgramSlot (program);

    storeWedgePresetAssignmentFromObject (bank, program, object);

    const auto parameters = object->getProperty ("parameters");
    const auto applied = applyLibrarianParameterValueArray (parameters.getArray(), false);
    if (auto* targetValues = object->getProperty (HostAutomationState::targetValuesKey).getDynamicObject())
        applyEditorTargetValues (*targetValues);
    // After the controls and the host's targets, as a Program load takes them
    // after its dump and its parameters.
    if (auto* programValues = object->getProperty (EditorStateDocument::programValuesKey).getDynamicObject())
        applyEditorProgramValues (*programValues);
    if (const auto controlPages = object->getProperty ("controlPages"); controlPages.isObject())
        applyControlPagesStateDocument (controlPages);

    library.setLiveSlotToSelection();
    refreshLibrarianSelectionDisplay();

    const auto page = readRoundedIndex (*object, "selectedPageTabIndex", selectedPageTab, A6PageTabs::tabCount - 1);
    selectPageTab (page);

    if (applied == 0)
        refreshEditorControlsAfterLibrarianLoad();

    if (diagnosticMode && logEnabled.load())
        appendLogUnchecked ("Restored VST editor state: bank=" + juce::String (bank) + " program="
                            + juce::String (program) + " page=" + juce::String (page)
                            + " parameters=" + juce::String (applied) + "\n");
    return true;
}

// The host's snapshot of the document is rebuilt only when this moves. The
// values, selection and control tools are compared as they stand on each call
// (a few hundred numbers, the interface settings through one short list), so
// no edit path has to remember to count.
juce::uint64 MainComponent::getEditorStateChangeCount() const
{
    juce::uint64 fingerprint = 1469598103934665603ull;
    const auto mix = [&fingerprint] (juce::int64 value)
    {
        fingerprint ^= (juce::uint64) value;
        fingerprint *= 1099511628211ull;
    };
    const auto bank = library.getSelectedBank();
    const auto program = library.getSelectedProgramSlot();
    mix (selectedPageTab);
    mix (bank);
    mix (program);
    mix (library.currentWedgePresetAssignments[(size_t) bank][(size_t) program]);
    for (const auto& control : parameterControls)
        mix (control->getCurrentRaw());

    // The targets without a control, as the window keeps them.
    const auto mixValue = [&mix] (double value) { mix (juce::roundToInt (value * 1.0e6)); };
    for (size_t tab = 0; tab < modOverlay.tabSettings.size(); ++tab)
    {
        const auto& settings = modOverlay.tabSettings[tab];
        mix (modOverlay.tabEnabled[tab] ? 1 : 0);
        mix (settings.sourceCategory);
        mix (settings.sourceType);
        mix (settings.destination);
        mixValue (settings.level);
        mixValue (settings.offset);
    }
    mix (selectedDigitalEffectIndex.load());
    for (const auto& row : digitalFxSliders)
        for (const auto& knob : row)
            mix (knob.getHeldRaw());
    for (const auto* knob : { &voiceLevel.knob, &voicePan.knob, &distortionSend.knob, &distortionOutput.knob })
        mix (knob->getHeldRaw());
    mix (effectVoiceOutputOn ? 1 : 0);
    mix (effectVoiceProgramOutputChoice);
    mix (distortionType.menu.getSelectedId());
    mix (effectDistortionRouteMask);
    for (const auto& [nrpn, raw] :
         A6UserPresetCollection::collectProgramInterfaceValues (snapshotProgramInterfaceState()))
        mix (raw);

    const auto mixText = [&mix] (const juce::String& text) { mix (text.hashCode64()); };
    mixValue (morphKnob.getValue());
    for (const auto& slot : morphState.slots)
    {
        mix ((int) slot.sourceKind);
        mixText (slot.parameterId);
        mix (slot.interfaceNrpn);
        mix (slot.lowRaw);
        mix (slot.highRaw);
    }
    for (size_t macro = 0; macro < macroKnobs.size(); ++macro)
    {
        mixValue (macroKnobs[macro].getValue());
        mixText (macroState.macroTargetIds[macro]);
    }
    for (const auto& [targetId, assignment] : midiControlAssignmentStore.assignments)
    {
        mixText (targetId);
        mix (assignment.inputType);
        mix (assignment.channel);
        mix (assignment.controller);
        mix (assignment.controllerLsb);
    }
    for (const auto& [targetId, controller] : midiControlAssignmentStore.legacyCcAssignments)
    {
        mixText (targetId);
        mix (controller);
    }

    if (fingerprint != editorStateFingerprint)
    {
        editorStateFingerprint = fingerprint;
        ++editorStateChangeCount;
    }
    return editorStateChangeCount;
}
