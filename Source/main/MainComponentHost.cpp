#include "main/MainComponent.h"

#include "data/layout/A6PageTabs.h"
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

//==============================================================================
// The editor state a host project keeps: page, selection, the parameter
// values and the slot's Wedge preset. Nothing here talks to the synth: the
// selection is the editor's own, so neither a program change nor the guard
// for its echo is involved.

juce::var MainComponent::createEditorStateDocument() const
{
    auto* document = new juce::DynamicObject();
    const juce::var result (document);
    const auto bank = library.getSelectedBank();
    const auto program = library.getSelectedProgramSlot();
    document->setProperty ("schema", "orvane.plugin-state.v1");
    document->setProperty ("version", 1);
    document->setProperty ("selectedPageTabIndex", juce::jlimit (0, A6PageTabs::tabCount - 1, selectedPageTab));
    document->setProperty ("selectedBankIndex", bank);
    document->setProperty ("selectedProgramIndex", program);
    document->setProperty ("parameters", createCurrentLibrarianParameterValueArray());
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

bool MainComponent::applyEditorStateDocument (const juce::var& document)
{
    const auto* object = document.getDynamicObject();
    if (object == nullptr)
        return false;

    const auto bank = readRoundedIndex (*object, "selectedBankIndex", library.getSelectedBank(), 4);
    const auto program = readRoundedIndex (*object, "selectedProgramIndex", library.getSelectedProgramSlot(), 127);
    library.selectedBankIndex.store (bank);
    library.setSelectedProgramSlot (program);

    storeWedgePresetAssignmentFromObject (bank, program, object);

    const auto parameters = object->getProperty ("parameters");
    const auto applied = applyLibrarianParameterValueArray (parameters.getArray(), false);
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
// (a few hundred numbers, no allocation), so no edit path has to remember to
// count.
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

    const auto mixText = [&mix] (const juce::String& text) { mix (text.hashCode64()); };
    const auto mixValue = [&mix] (double value) { mix (juce::roundToInt (value * 1.0e6)); };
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
