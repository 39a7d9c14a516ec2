/*
 * Connects the callbacks of the layout overlay and its panels to handlers that edit layoutStore,
 * mostly through A6LayoutCommands. configureLayoutEditTool installs the callbacks, and the methods
 * after it carry out the longer ones. The overlay holds the selection, and the panels are brought
 * into line with it. Resets, page fitting and undo end in resized(), while bounds, style and group
 * edits refresh only the looks, the panels and the overlay. layoutGestureUndoCaptured links the
 * start of a gesture to the bounds edits that follow it.
 */
#include "main/MainComponent.h"

#include "layout/A6LayoutCommands.h"

// The layout tool's commands: the overlay and the panels only collect
// gestures, and every change of the layout is made here, in the store first,
// then on the window. Nothing reaches disk before SAVE.

void MainComponent::configureLayoutEditTool()
{
    // These references only shorten the wiring. The lambdas capture this and name the members, so
    // no callback depends on the two locals after this method returns.
    auto& overlay = layoutEditOverlay;
    auto& panel = layoutEditPanel;

    overlay.onSelectionChanged = [this] (const juce::String& primaryId) { followLayoutSelection (primaryId); };
    // The undo state is captured once, before the gesture changes any bounds. The flag then goes
    // along with each bounds edit, telling the command that a state is already held, until
    // onEditFinished or an undo clears it.
    overlay.onEditStarted = [this] (const juce::String& id)
    {
        layoutStore.captureUndoState (id);
        layoutGestureUndoCaptured = true;
    };
    overlay.onEditFinished = [this] { layoutGestureUndoCaptured = false; };
    // The panel has to select the id before updateFieldsFromSelection, which would otherwise fill
    // the fields from the previous selection.
    overlay.onBoundsChanged = [this] (const juce::String& id, juce::Rectangle<int> bounds)
    {
        A6LayoutCommands::setBounds (layoutStore, id, bounds, layoutGestureUndoCaptured);
        layoutEditPanel.setSelectedTargetId (id);
        layoutEditPanel.updateFieldsFromSelection();
        layoutEditOverlay.selectTarget (id);
        refreshLayoutAttributesPanel();
        refreshParameterPropertiesPanel();
        layoutEditOverlay.repaint();
    };
    // The vector is passed on without conversion, which compiles only while BoundsEdit is the same
    // type as the id and rectangle pair that setLayoutOverrideBoundsBatch takes. The panel's batch
    // callback below relies on the same match.
    overlay.onBoundsBatchChanged = [this] (const std::vector<A6LayoutEditOverlay::BoundsEdit>& edits)
    { setLayoutOverrideBoundsBatch (edits, layoutEditOverlay.primaryTargetId); };
    overlay.onToggleLayoutMode = [this] { handleLayoutModeButtonClicked(); };

    // selectTarget comes first because both property panels are then given the overlay's
    // selectedTargetIds.
    panel.onTargetSelected = [this] (const juce::String& id)
    {
        layoutEditOverlay.selectTarget (id);
        layoutAttributesPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
        parameterPropertiesPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
        layoutEditOverlay.repaint();
    };
    panel.onGroupPresetSelected = [this] (const std::vector<juce::String>& members) { selectLayoutGroupPreset (members); };
    // A single edit from the panel travels as a batch of one, so typed and batched bounds share
    // the same undo and refresh path.
    panel.onBoundsChanged = [this] (const juce::String& id, juce::Rectangle<int> bounds)
    { setLayoutOverrideBoundsBatch ({ { id, bounds } }, layoutEditOverlay.primaryTargetId); };
    panel.onBoundsBatchChanged = [this] (const std::vector<A6LayoutEditPanel::BoundsEdit>& edits)
    { setLayoutOverrideBoundsBatch (edits, layoutEditOverlay.primaryTargetId); };
    panel.onStyleChanged = [this] (const juce::String& id, A6LayoutEditPanel::Style style)
    { setLayoutStyleOverride (id, std::move (style)); };
    parameterPropertiesPanel.onStyleOverrideChanged = [this] (const juce::String& id,
                                                              A6LayoutOverrideStore::StyleOverride style)
    { setLayoutStyleOverride (id, std::move (style)); };

    // An empty id stands for no selection. Overlay and panel are both cleared before the
    // refreshes, which then work with the empty selection.
    panel.onDeselect = [this]
    {
        layoutEditOverlay.selectTarget ({});
        layoutEditPanel.setSelectedTargetId ({});
        refreshLayoutAttributesPanel();
        refreshParameterPropertiesPanel();
        layoutEditOverlay.repaint();
    };
    panel.onUndo = [this] { undoLayoutEdit(); };
    panel.onFitPage = [this] { fitLayoutPageToVisibleItems(); };
    panel.onBringToFront = [this] (const juce::String& id) { restackLayoutTarget (id, true); };
    panel.onSendToBack = [this] (const juce::String& id) { restackLayoutTarget (id, false); };
    // A false result ends the command with no log line and no relayout. The handler for resetting
    // everything checks no result and relayouts each time.
    panel.onResetTarget = [this] (const juce::String& id)
    {
        if (! A6LayoutCommands::resetTarget (layoutStore, id))
            return;
        appendLog ("Layout override reset. Press SAVE to keep this layout.\n");
        resized();
    };
    panel.onResetAll = [this]
    {
        A6LayoutCommands::resetAll (layoutStore);
        appendLog ("All layout overrides reset. Press SAVE to keep this layout.\n");
        resized();
    };
    panel.onGroup = [this] (const juce::String& id) { groupLayoutTargets (id); };
    panel.onLockGroup = [this] (const juce::String& id) { setLayoutGroupLocked (id, true); };
    panel.onUnlockGroup = [this] (const juce::String& id) { setLayoutGroupLocked (id, false); };
    panel.onUngroup = [this] (const juce::String& id)
    {
        if (! A6LayoutCommands::ungroup (layoutStore, id))
            return;
        appendLog ("Layout group removed. Press SAVE to keep this layout.\n");
        refreshLayoutPanelsAfterCommand();
    };
    panel.onSave = [this] { saveLayoutOverrides ("Layout saved."); };
    panel.onSaveAs = [this] { chooseLayoutFileToSaveAs(); };
    panel.onLoad = [this] { chooseLayoutFileToLoad(); };
    panel.onRevert = [this] { revertLayoutOverrides(); };

    saveFxLayoutButton.onClick = [this] { saveDigitalFxLayout(); };

    // Runs after the callbacks are set, so that one raised by either call finds its handler.
    // Hidden targets leave the selection before the panel rebuilds its list.
    overlay.pruneSelectionToVisibleTargets();
    panel.refreshTargets();
}

// The fields are filled from the selection the panel holds at this moment, so a caller that
// changes the selection must do so before calling.
void MainComponent::refreshLayoutPanelsAfterCommand()
{
    layoutEditPanel.updateFieldsFromSelection();
    refreshLayoutAttributesPanel();
    refreshParameterPropertiesPanel();
    layoutEditOverlay.repaint();
}

// Only the primary id comes in as an argument. The full selection is read from the overlay, whose
// selectedTargetIds must therefore be up to date before this runs.
void MainComponent::followLayoutSelection (const juce::String& primaryId)
{
    layoutEditPanel.setSelectedTargetId (primaryId);
    layoutEditPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
    layoutAttributesPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
    parameterPropertiesPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
}

// Rebuilds the overlay's selection from a preset, keeping the preset's order. Blank, repeated,
// unknown and hidden ids are dropped: " A ", "A" and "B" with B hidden leave just "A", which
// becomes the primary target. The overlay's fields are written directly instead of through
// selectTarget, so the panels have to be told here.
void MainComponent::selectLayoutGroupPreset (const std::vector<juce::String>& memberIds)
{
    auto& overlay = layoutEditOverlay;
    overlay.selectedTargetIds.clear();
    for (const auto& raw : memberIds)
    {
        const auto id = raw.trim();
        if (id.isEmpty() || std::find (overlay.selectedTargetIds.begin(), overlay.selectedTargetIds.end(), id)
                                != overlay.selectedTargetIds.end())
            continue;
        if (const auto* target = layoutStore.findTarget (id); target != nullptr && overlay.shouldShowTarget (*target))
            overlay.selectedTargetIds.push_back (id);
    }
    // The first id that survived is the primary one. The empty check is needed because front() on
    // an empty vector is undefined.
    overlay.primaryTargetId = overlay.selectedTargetIds.empty() ? juce::String() : overlay.selectedTargetIds.front();
    followLayoutSelection (overlay.primaryTargetId);
    overlay.repaint();
    layoutEditPanel.setSelectedTargetIds (overlay.selectedTargetIds);
    refreshLayoutAttributesPanel();
    refreshParameterPropertiesPanel();
    overlay.repaint();
}

void MainComponent::setLayoutOverrideBoundsBatch (const std::vector<std::pair<juce::String, juce::Rectangle<int>>>& edits,
                                                  const juce::String& primaryId)
{
    // The returned text serves both as the result and as an id: empty means there is nothing to
    // show, otherwise it names the target the panel can select.
    const auto label = A6LayoutCommands::setBoundsBatch (layoutStore, edits, primaryId, layoutGestureUndoCaptured);
    if (label.isEmpty())
        return;
    // With nothing selected in the overlay, the panel falls back to the id the command returned.
    // Otherwise the overlay's selection wins, so a batch edit does not reduce it to one target.
    if (layoutEditOverlay.selectedTargetIds.empty())
        layoutEditPanel.setSelectedTargetId (label);
    else
        layoutEditPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
    refreshLayoutPanelsAfterCommand();
}

// The store's styles on the components as they are placed: the texts, the
// button looks, the tab colours and the LED images.
void MainComponent::applyLayoutStylesWhereTheyAre()
{
    // The overrides go onto the components first, since the calls after it adjust the labels and
    // buttons they have touched.
    layoutStore.applyOverrides();
    if (currentPage == 6)
        normaliseActiveDigitalEffectGridLabels();
    applyLayoutButtonAppearanceOverrides();
    updatePageTabButtons();
    updateLfoTabButtons();
    updateEnvelopeTabButtons();
    recolourMorphButtonsAfterAppearance();
    refreshLayoutLedImages (true);
}

// Styles change no bounds, so no relayout follows: the looks and texts are
// applied where they are.
void MainComponent::setLayoutStyleOverride (const juce::String& id, A6LayoutOverrideStore::StyleOverride style)
{
    if (id.isEmpty())
        return;
    // The style is moved into the store, so nothing below may read it.
    layoutStore.setStyleOverride (id, std::move (style), true);
    applyLayoutStylesWhereTheyAre();
    layoutEditPanel.setSelectedTargetId (id);
    layoutEditPanel.updateFieldsFromSelection();
    layoutEditOverlay.selectTarget (id);
    refreshLayoutAttributesPanel();
    refreshParameterPropertiesPanel();
    layoutEditOverlay.repaint();
}

void MainComponent::restackLayoutTarget (const juce::String& id, bool toFront)
{
    if (! (toFront ? A6LayoutCommands::bringToFront (layoutStore, id) : A6LayoutCommands::sendToBack (layoutStore, id)))
        return;
    appendLog (toFront ? "Layout target brought to front. Press SAVE to keep this layout.\n"
                       : "Layout target sent to back. Press SAVE to keep this layout.\n");
    updateLayoutEditModeState();
    layoutEditOverlay.repaint();
}

void MainComponent::fitLayoutPageToVisibleItems()
{
    // The lowest bottom is measured on the components as they stand, so it has to be read before
    // resized() places them again. The viewport's height also enters the result, which is stored
    // for the selected tab.
    const auto lowest = A6LayoutCommands::lowestVisibleBottom (layoutStore, pageContent);
    A6LayoutCommands::fitPage (layoutStore, selectedPageTab,
                               A6LayoutCommands::fittedPageHeight (lowest, pageViewport.getHeight()));
    appendLog ("Layout page height fit to visible items. Press SAVE to keep this layout.\n");
    resized();
}

void MainComponent::undoLayoutEdit()
{
    // Cleared even when there is nothing to undo. A bounds edit arriving later in the same gesture
    // is then no longer told that an undo state is held for it.
    layoutGestureUndoCaptured = false;
    if (! layoutStore.restoreUndoState())
    {
        appendLog ("No layout edit is available to undo.\n");
        return;
    }
    layoutStore.applyOverrides();
    appendLog ("Layout edit undone. Press SAVE to keep this layout.\n");
    resized();
}

void MainComponent::groupLayoutTargets (const juce::String& primaryId)
{
    // Two or more selected targets form a manual group of exactly those. With none or one
    // selected, the group is derived from primaryId instead.
    const auto manual = layoutEditOverlay.selectedTargetIds.size() >= 2;
    const auto outcome = manual ? A6LayoutCommands::createManualGroup (layoutStore, layoutEditOverlay.selectedTargetIds,
                                                                       timeSource.getMillisecondCounterHiRes())
                                : A6LayoutCommands::createAssociationGroup (layoutStore, primaryId);
    // Logged before the check, so the outcome's message appears even when no group was made.
    appendLog (outcome.logLine);
    if (! outcome.changed)
        return;
    // A manual group leaves the overlay's selection alone. An association group may have another
    // id to select, so panel and overlay both move to outcome.selectId.
    if (manual)
    {
        layoutEditPanel.setSelectedTargetId (primaryId);
    }
    else
    {
        layoutEditPanel.setSelectedTargetId (outcome.selectId);
        layoutEditOverlay.selectTarget (outcome.selectId);
    }
    refreshLayoutPanelsAfterCommand();
}

void MainComponent::setLayoutGroupLocked (const juce::String& id, bool locked)
{
    if (! A6LayoutCommands::setGroupLocked (layoutStore, id, locked))
        return;
    appendLog (locked ? "Layout group locked. Press SAVE to keep this layout.\n"
                      : "Layout group unlocked. Press SAVE to keep this layout.\n");
    refreshLayoutPanelsAfterCommand();
}
