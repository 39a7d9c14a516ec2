/*
 * Takes the effects and envelope presets through the same round as the section presets: open an
 * overlay, save or apply from it, delete after a confirmation, close on a later turn. An effects
 * preset holds a digital effect and pairs of NRPN and value, which go out one by one; an envelope
 * preset holds pairs of control id and raw value and uses the shared parameter routine. There is
 * one effects list with one selection, but three envelope lists with a selection each. A single
 * overlay slot serves all three envelopes, so its index must be checked before the overlay is
 * refreshed.
 */
#include "main/MainComponent.h"

// The effects presets (the effects page's analog distortion and digital
// effect) and the envelope presets (one list per envelope), through the same
// overlay as the section presets.

namespace Collection = A6UserPresetCollection;
namespace PresetFiles = A6UserPresetFiles;

//==============================================================================
// Effects presets.

void MainComponent::showEffectsUserPresetOverlay()
{
    // The old overlay is destroyed before the new one is built, so two of this kind do not exist
    // at the same time.
    effectsUserPresetOverlay.reset();
    openUserPresetOverlay (effectsUserPresetOverlay,
                           std::make_unique<EffectsUserPresetOverlay> (
                               "EFFECTS", getUserPresetOverlayAccentColour(),
                               [this] (int i) { applyEffectsUserPreset (i); }, [] {},
                               [this] (int i) { requestDeleteEffectsUserPreset (i); },
                               [this] (juce::String name) { saveCurrentEffectsUserPreset (name); },
                               [this] { closeEffectsUserPresetOverlay(); }),
                           PresetFiles::namesOf (userPresets.effectsUserPresets), selectedEffectsUserPresetIndex);
}

// Copies the state of the effects page into plain values for collectEffectsPreset, without
// changing a control.
Collection::EffectsPageState MainComponent::snapshotEffectsPageState() const
{
    Collection::EffectsPageState state;
    state.digitalEffect = selectedDigitalEffectIndex.load();
    state.distortionSendRaw = distortionSend.knob.getHeldRaw();
    state.distortionOutputRaw = distortionOutput.knob.getHeldRaw();
    state.distortionTypeId = distortionType.menu.getSelectedId();
    state.distortionRouteBits = effectDistortionRouteMask;
    // Cells are listed row by row and each carries its own row, column and label, so the
    // collecting rule need not work out a cell's place from its position in the list.
    for (size_t row = 0; row < digitalFxSliders.size(); ++row)
        for (size_t column = 0; column < digitalFxSliders[row].size(); ++column)
            state.cells.push_back ({ row, column, getCanonicalDigitalEffectParameterLabel (row, column),
                                     digitalFxSliders[row][column].getHeldRaw() });
    return state;
}

// A name that is empty once normalised saves nothing. The list and the selection change before the
// write, and a failed write leaves both in place.
void MainComponent::saveCurrentEffectsUserPreset (juce::String name)
{
    name = PresetFiles::normalisePresetName (name);
    if (name.isEmpty())
        return;

    selectedEffectsUserPresetIndex = PresetFiles::replaceOrAppendByName (
        userPresets.effectsUserPresets, Collection::collectEffectsPreset (name, snapshotEffectsPageState()));
    reportUserPresetWrite (userPresets.persistEffectsUserPresets());

    // No check of what the overlay shows is needed, as there is just one effects list. The names
    // are renewed first so that the selected row exists when the list is shown.
    if (effectsUserPresetOverlay != nullptr)
    {
        effectsUserPresetOverlay->setPresetNames (PresetFiles::namesOf (userPresets.effectsUserPresets),
                                                  selectedEffectsUserPresetIndex);
        effectsUserPresetOverlay->showPresetList (selectedEffectsUserPresetIndex);
    }
}

void MainComponent::applyEffectsUserPreset (int index)
{
    // A stale index returns here, before the wedge assignment, the selection or any value is
    // touched.
    if (index < 0 || index >= (int) userPresets.effectsUserPresets.size())
        return;

    clearCurrentWedgePresetAssignment ("Effects User Preset loaded");
    selectedEffectsUserPresetIndex = index;
    // A copy, so the sends below do not depend on the list staying as it is.
    const auto preset = userPresets.effectsUserPresets[(size_t) index];

    // The effect first (NRPN 3603, even when it is selected already), then
    // every stored value back to back; only the effects page's own values.
    selectDigitalEffectByOrderIndex (preset.digitalEffect, true, true);
    int leftOut = 0;
    for (const auto& [nrpn, value] : preset.parameters)
    {
        // Refused values are counted for the log and reach neither the page nor the synth.
        if (! Collection::effectsPresetMayHoldNrpn (nrpn))
        {
            ++leftOut;
            continue;
        }
        // The page is updated first and the same value is then sent, pair by pair in the stored
        // order.
        applyIncomingEffectNrpn (nrpn, value, false);
        sendInterfaceNrpn ("EFFECTS USER PRESET", nrpn, value, false, {}, {});
    }
    logLeftOutUserPresetValues ("EFFECTS USER PRESET \"" + preset.name + "\"", leftOut);

    // Marked and redrawn once, after the last value, instead of once per value.
    markProgramEdited();
    updateSignalFlowDisplayValues();
    resized();
}

void MainComponent::requestDeleteEffectsUserPreset (int index)
{
    if (index < 0 || index >= (int) userPresets.effectsUserPresets.size())
        return;

    // Kept by name, since the index may point to another preset by the time the alert is answered.
    const auto name = userPresets.effectsUserPresets[(size_t) index].name;
    confirmUserPresetDeletion ("DELETE EFFECTS USER PRESET", name,
                               [name] (MainComponent& window)
                               {
                                   auto& list = window.userPresets.effectsUserPresets;
                                   // Without a match the callback ends here, so nothing is written
                                   // for a preset that has already gone.
                                   const auto selection = PresetFiles::removeByName (list, name);
                                   if (! selection)
                                       return;
                                   window.selectedEffectsUserPresetIndex = *selection;
                                   window.reportUserPresetWrite (window.userPresets.persistEffectsUserPresets());
                                   if (window.effectsUserPresetOverlay != nullptr)
                                       window.effectsUserPresetOverlay->setPresetNames (PresetFiles::namesOf (list),
                                                                                        *selection);
                               });
}

void MainComponent::closeEffectsUserPresetOverlay()
{
    closeUserPresetOverlayLater (&MainComponentSurface::effectsUserPresetOverlay);
}

//==============================================================================
// Envelope presets.

void MainComponent::showEnvelopeUserPresetOverlay (int envelopeIndex)
{
    // Envelopes count from 0 to 2 in the code and from 1 to 3 on screen, so index 0 opens "ENV 1".
    // Another index opens nothing.
    if (envelopeIndex < 0 || envelopeIndex > 2)
        return;
    const auto e = envelopeIndex;
    // Remembers which envelope the one slot now shows; save and delete compare it with their own
    // index.
    envelopeUserPresetOverlayIndex = e;
    envelopeUserPresetOverlay.reset();
    // Each callback keeps a copy of the envelope index, so the overlay goes on working on the
    // envelope it was opened for, even if another tab is selected meanwhile.
    openUserPresetOverlay (envelopeUserPresetOverlay,
                           std::make_unique<EffectsUserPresetOverlay> (
                               "ENV " + juce::String (e + 1), getUserPresetOverlayAccentColour(),
                               [this, e] (int i) { applyEnvelopeUserPreset (e, i); }, [] {},
                               [this, e] (int i) { requestDeleteEnvelopeUserPreset (e, i); },
                               [this, e] (juce::String name) { saveCurrentEnvelopeUserPreset (e, name); },
                               [this] { closeEnvelopeUserPresetOverlay(); }),
                           PresetFiles::namesOf (userPresets.envelopeUserPresets[(size_t) e]),
                           selectedEnvelopeUserPresetIndices[(size_t) e]);
}

void MainComponent::saveCurrentEnvelopeUserPreset (int envelopeIndex, juce::String name)
{
    if (envelopeIndex < 0 || envelopeIndex > 2)
        return;
    name = PresetFiles::normalisePresetName (name);
    if (name.isEmpty())
        return;

    const auto e = (size_t) envelopeIndex;
    // The snapshot covers all controls, and the collecting rule gets the envelope index to pick
    // from it.
    EnvelopeUserPreset preset { name, Collection::collectEnvelopeParameters (envelopeIndex, snapshotParameterValues()) };
    const auto position = PresetFiles::replaceOrAppendByName (userPresets.envelopeUserPresets[e], std::move (preset));
    selectedEnvelopeUserPresetIndices[e] = position;
    reportUserPresetWrite (userPresets.persistEnvelopeUserPresets (envelopeIndex));

    // The open overlay may belong to another envelope, whose names must not be replaced by these.
    if (envelopeUserPresetOverlay != nullptr && envelopeUserPresetOverlayIndex == envelopeIndex)
    {
        envelopeUserPresetOverlay->setPresetNames (PresetFiles::namesOf (userPresets.envelopeUserPresets[e]), position);
        envelopeUserPresetOverlay->showPresetList (position);
    }
}

// Both indices are checked before anything changes: the envelope first, because it picks the list
// that the preset index is measured against.
void MainComponent::applyEnvelopeUserPreset (int envelopeIndex, int index)
{
    if (envelopeIndex < 0 || envelopeIndex > 2)
        return;
    const auto& list = userPresets.envelopeUserPresets[(size_t) envelopeIndex];
    if (index < 0 || index >= (int) list.size())
        return;

    selectedEnvelopeUserPresetIndices[(size_t) envelopeIndex] = index;
    const auto preset = list[(size_t) index];
    // Index 1 gives the prefix "env2.", so ids of the other envelopes in a preset are left out and
    // counted. The dot ends the number, so an id starting with "env20" does not pass as envelope
    // 2.
    const auto prefix = "env" + juce::String (envelopeIndex + 1) + ".";
    const auto leftOut = applyUserPresetParameterValues (
        preset.parameters, [&prefix] (const juce::String& id) { return id.startsWith (prefix); });
    logLeftOutUserPresetValues ("ENV " + juce::String (envelopeIndex + 1) + " USER PRESET \"" + preset.name + "\"",
                                leftOut);

    markProgramEdited();
    // The envelopes page shows the loaded envelope.
    showEnvelopeTab (envelopeIndex);
    // Lays the page out again after the tab has been switched, not before.
    resized();
}

void MainComponent::requestDeleteEnvelopeUserPreset (int envelopeIndex, int index)
{
    if (envelopeIndex < 0 || envelopeIndex > 2)
        return;
    const auto& list = userPresets.envelopeUserPresets[(size_t) envelopeIndex];
    if (index < 0 || index >= (int) list.size())
        return;

    // The name is copied out of the list, because the reference to the list ends with this method
    // while the alert stays open.
    const auto name = list[(size_t) index].name;
    confirmUserPresetDeletion (
        "DELETE ENV " + juce::String (envelopeIndex + 1) + " USER PRESET", name,
        [envelopeIndex, name] (MainComponent& window)
        {
            // The list is fetched again from the window that is handed in, so the deletion works
            // on its state at the time of the answer.
            const auto e = (size_t) envelopeIndex;
            auto& presets = window.userPresets.envelopeUserPresets[e];
            const auto selection = PresetFiles::removeByName (presets, name);
            if (! selection)
                return;
            window.selectedEnvelopeUserPresetIndices[e] = *selection;
            window.reportUserPresetWrite (window.userPresets.persistEnvelopeUserPresets (envelopeIndex));
            // The user may have opened another envelope's overlay before answering; that one keeps
            // its names.
            if (window.envelopeUserPresetOverlay != nullptr && window.envelopeUserPresetOverlayIndex == envelopeIndex)
                window.envelopeUserPresetOverlay->setPresetNames (PresetFiles::namesOf (presets), *selection);
        });
}

void MainComponent::closeEnvelopeUserPresetOverlay()
{
    closeUserPresetOverlayLater (&MainComponentSurface::envelopeUserPresetOverlay);
}
