#include "main/MainComponent.h"

#include "data/library/A6DocumentTexts.h"
#include "data/library/A6NotesScopes.h"
#include "data/util/A6LogText.h"

// The control pages as one state: the morph knob and its slots, the macros
// and the controller assignments, written as the control-pages document and
// applied back from it. The live state belongs to one slot of the library,
// the live slot: it is captured into that slot's stored copy before anything
// replaces it, and a newly selected slot's copy is applied (or the tools are
// reset when it has none). The NOTES tool's scopes live here too.

namespace
{
constexpr const char* morphMemberKey = "morph";
constexpr const char* macrosMemberKey = "macros";
constexpr const char* midiControlMemberKey = "midiControl";
} // namespace

//==============================================================================
// The live state and its document

A6ControlPages::State MainComponent::getLiveControlPagesState() const
{
    A6ControlPages::State state;
    state.morphValue = morphKnob.getValue();
    state.morphSlots = morphState.slots;
    state.macroTargetIds = macroState.macroTargetIds;
    for (size_t macro = 0; macro < state.macroValues.size(); ++macro)
        state.macroValues[macro] = macroKnobs[macro].getValue();
    state.midiControl = midiControlAssignmentStore;
    return state;
}

juce::var MainComponent::createCurrentControlPagesStateDocument() const
{
    return A6ControlPages::createDocument (
        getLiveControlPagesState(), [this] (const juce::String& id) { return isMidiControlAssignableTargetId (id); },
        [this] (const juce::String& id) { return getMidiControlTargetDisplayName (id); });
}

juce::var MainComponent::createCurrentMorphControlStateDocument() const
{
    return A6ControlPages::createMorphMember (morphKnob.getValue(), morphState.slots);
}

juce::var MainComponent::createCurrentMacroControlStateDocument() const
{
    const auto state = getLiveControlPagesState();
    return A6ControlPages::createMacrosMember (state.macroTargetIds, state.macroValues);
}

juce::var MainComponent::createCurrentMidiControlStateDocument() const
{
    return A6ControlPages::createMidiControlMember (
        midiControlAssignmentStore, [this] (const juce::String& id) { return isMidiControlAssignableTargetId (id); },
        [this] (const juce::String& id) { return getMidiControlTargetDisplayName (id); });
}

A6Librarian::LiveControlPages MainComponent::getLiveControlPages() const
{
    const auto state = getLiveControlPagesState();
    return { createCurrentControlPagesStateDocument(), A6ControlPages::holdsAnyAssignment (state) };
}

void MainComponent::captureLiveSlotState()
{
    library.captureLiveSlot (createCurrentLibrarianParameterValueArray(), createCurrentControlPagesStateDocument(),
                             applyingControlPagesState);
}

//==============================================================================
// Applying a document

bool MainComponent::applyControlPagesStateDocument (const juce::var& document)
{
    if (! document.isObject())
        return false;
    const juce::ScopedValueSetter<bool> applying (applyingControlPagesState, true);
    // A member that is missing leaves its tool as it is.
    for (const auto* key : { morphMemberKey, macrosMemberKey, midiControlMemberKey })
    {
        const auto member = document.getProperty (key, {});
        if (member.isVoid())
            continue;
        if (key == morphMemberKey)
            applyMorphControlStateDocument (member);
        else if (key == macrosMemberKey)
            applyMacroControlStateDocument (member);
        else
            applyMidiControlStateDocument (member);
    }
    return true;
}

void MainComponent::applyMorphControlStateDocument (const juce::var& member)
{
    const auto read = A6ControlPages::readMorphMember (member, makeMorphTargetLookup().findParameter);
    if (! read.has_value())
        return;
    morphState.resetModes();
    // The knob moves without being applied: nothing is sent, nothing queued.
    morphKnob.setValue (read->value, juce::dontSendNotification);
    morphSendPacer.cancelPending();
    if (read->slots.has_value())
        morphState.slots = *read->slots;
    updateMorphSlotVisuals();
}

void MainComponent::applyMacroControlStateDocument (const juce::var& member)
{
    const auto read = A6ControlPages::readMacrosMember (member);
    if (! read.has_value())
        return;
    macroState.reset();
    macroState.macroTargetIds = read->targetIds;
    macroAssignModeButton.setToggleState (false, juce::dontSendNotification);
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
        setMacroKnobPosition (macro, read->values[(size_t) macro]);
    // A bound macro then shows its target's value; a stored position
    // survives only where the target has none to show.
    refreshAllMacroMirrors();
    updateMacroControlVisuals();
    refreshMacroInfoDisplay();
}

void MainComponent::applyMidiControlStateDocument (const juce::var& member)
{
    const auto read = A6ControlPages::readMidiControlMember (
        member, [this] (const juce::String& id) { return isMidiControlAssignableTargetId (id); });
    if (! read.has_value())
        return;
    midiControlAssignmentStore = *read;
    saveMidiControlCcAssignments();
    updateMidiControlSelectedParameterDisplay();
    refreshParameterDetailsDisplayForCurrentMode();
}

void MainComponent::resetLiveControlPagesToDefaults()
{
    const juce::ScopedValueSetter<bool> applying (applyingControlPagesState, true);
    morphKnob.setValue (A6MorphSlots::defaultKnobPosition, juce::dontSendNotification);
    morphSendPacer.cancelPending();
    morphState.resetModes();
    morphState.slots = {};
    macroState.reset();
    macroAssignModeButton.setToggleState (false, juce::dontSendNotification);
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
        setMacroKnobPosition (macro, 0.0);
    midiControlAssignmentStore = {};
    saveMidiControlCcAssignments();
    updateMorphSlotVisuals();
    updateMacroControlVisuals();
    refreshMacroInfoDisplay();
    updateMidiControlSelectedParameterDisplay();
    refreshParameterDetailsDisplayForCurrentMode();
}

//==============================================================================
// The owner slot

void MainComponent::moveControlPagesToSelectedSlot()
{
    // Pending changes are written for the slot they belong to.
    flushPendingAutoSaveTools();
    const auto previousBank = library.liveSlotBank;
    const auto previousSlot = library.liveSlotProgram;
    captureLiveSlotState();
    library.setLiveSlotToSelection();
    const auto moved = library.liveSlotBank != previousBank || library.liveSlotProgram != previousSlot;

    const auto stored = library.currentProgramSlotControlPages[(size_t) library.liveSlotBank]
                                                              [(size_t) library.liveSlotProgram];
    const auto applied = stored.isObject() && applyControlPagesStateDocument (stored);
    if (moved && ! applied)
        resetLiveControlPagesToDefaults();
    refreshAllMacroMirrors();
}

void MainComponent::adoptSelectedSlotControlPages (bool applyStored)
{
    library.setLiveSlotToSelection();
    const auto stored = library.currentProgramSlotControlPages[(size_t) library.liveSlotBank]
                                                              [(size_t) library.liveSlotProgram];
    if (applyStored && stored.isObject())
        applyControlPagesStateDocument (stored);
}

//==============================================================================
// NOTES scopes

void MainComponent::handleNotesScopeClicked (int scope)
{
    if (! A6NotesScopes::isScopeEnabled (scope, library.getSelectedBank()))
    {
        // Puts the buttons' toggle states back.
        updateNotesScopeButtons();
        return;
    }
    // Typed text goes to the scope it was typed in.
    savePendingNotesNow();
    notesScope = scope;
    updateNotesScopeButtons();
    syncNotesEditorTextFromSelectedScope();
}

void MainComponent::updateNotesScopeButtons()
{
    const auto bank = library.getSelectedBank();
    notesScope = A6NotesScopes::correctScopeForBank (notesScope, bank);
    const auto [buttonColour, activeColour] = getLayoutAccentColours();
    for (int scope = 0; scope < A6NotesScopes::count; ++scope)
    {
        auto& button = notesScopeButtons[(size_t) scope];
        const auto enabled = A6NotesScopes::isScopeEnabled (scope, bank);
        button.setEnabled (enabled);
        button.setAlpha (enabled ? 1.0f : 0.45f);
        button.setToggleState (scope == notesScope, juce::dontSendNotification);
        button.setColour (juce::TextButton::buttonColourId, scope == notesScope ? activeColour : buttonColour);
        button.setColour (juce::TextButton::buttonOnColourId, activeColour);
    }
}

void MainComponent::syncNotesEditorTextFromSelectedScope()
{
    const juce::ScopedValueSetter<bool> loading (loadingNotesEditorText, true);
    const auto* notes = getNotesForScope (notesScope);
    // A longer note than Orvane writes (another program's, an earlier
    // build's) is shown cut and said so; the stored note stays whole until
    // the box is edited.
    const auto shown = A6DocumentTexts::noteInBox (notes != nullptr ? *notes : juce::String());
    notesEditor.setText (shown.text, false);
    const auto bank = library.getSelectedBank();
    const auto where = notesScope == A6NotesScopes::environment ? juce::String ("environment's note")
                       : notesScope == A6NotesScopes::bank
                           ? "note of bank " + juce::String (A6Library::bankIds[(size_t) bank])
                           : "note of " + juce::String (A6Library::bankIds[(size_t) bank]) + " "
                                 + A6LogText::threeDigits (library.getSelectedProgramSlot());
    const auto notice = A6DocumentTexts::describeCutNote (shown, where);
    notesEditor.setTooltip (notice);
    if (notice.isNotEmpty() && notice != lastCutNoteNotice)
        appendLog (notice + "\n");
    lastCutNoteNotice = notice;
}
