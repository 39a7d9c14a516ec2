#include "main/MainComponent.h"

#include "data/util/A6Preferences.h"
#include "layout/A6LayoutCommands.h"

// Layout mode: on exactly while either sidebar pane shows LAYOUT EDIT. The
// LAYOUT button and its shortcut remember the panes' tools and give them back;
// the overlay follows the window through updateLayoutEditModeState.

void MainComponent::enterLayoutModeFromDiagnosticButton()
{
    if (! diagnosticMode || isLayoutModeOn())
        return;
    layoutModeReturnTopTool = sidebarTopToolBox.getSelectedId();
    layoutModeReturnBottomTool = sidebarBottomToolBox.getSelectedId();
    layoutModeReturnToolsValid = true;
    applySidebarToolSelectionFromLayoutModeButton (A6Preferences::layoutEditTool, sidebarBottomToolBox.getSelectedId());
    appendLog ("Layout mode enabled.\n");
}

void MainComponent::exitLayoutModeFromDiagnosticButton()
{
    if (! isLayoutModeOn())
        return;
    const auto [top, bottom] = A6LayoutCommands::toolsAfterLayoutMode (
        { layoutModeReturnTopTool, layoutModeReturnBottomTool, layoutModeReturnToolsValid }, diagnosticMode,
        currentPage == 6);
    layoutModeReturnToolsValid = false;
    applySidebarToolSelectionFromLayoutModeButton (top, bottom);
    appendLog ("Layout mode disabled.\n");
}

void MainComponent::applySidebarToolSelectionFromLayoutModeButton (int topTool, int bottomTool)
{
    // The items are rebuilt first: DIGITAL FX CONFIG is offered only while it
    // is chosen or layout mode is on.
    rebuildSidebarToolBoxItems (sidebarTopToolBox, topTool);
    rebuildSidebarToolBoxItems (sidebarBottomToolBox, bottomTool);
    updateSidebarToolAvailability();
    setLogEnabled (sidebarTopToolBox.getSelectedId() == A6Preferences::monitorTool
                   || sidebarBottomToolBox.getSelectedId() == A6Preferences::monitorTool);
    updateLayoutEditModeState();
    resized();
}

// LAYOUT is a diagnostic-mode button; it reads EXIT LAYOUT while layout mode
// is on.
void MainComponent::updateLayoutModeButtonState()
{
    const auto layoutMode = diagnosticMode && isLayoutModeOn();
    layoutModeButton.setVisible (diagnosticMode);
    layoutModeButton.setAlpha (diagnosticMode ? 1.0f : 0.0f);
    layoutModeButton.setButtonText (layoutMode ? "EXIT LAYOUT" : "LAYOUT");
    layoutModeButton.setToggleState (layoutMode, juce::dontSendNotification);
    layoutModeButton.setColour (juce::TextButton::buttonColourId,
                                layoutMode ? palette.a6TopBarButtonActive : palette.a6TopBarButton);
    layoutModeButton.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButtonActive);
    layoutModeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    layoutModeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}

std::array<juce::Component*, 3> MainComponent::getLayoutToolPanels()
{
    return { &layoutEditPanel, &layoutAttributesPanel, &parameterPropertiesPanel };
}

// The popups whose items alone are offered while one of them is open; the
// tracking notice is not among them, so it leaves the page editable.
std::vector<juce::Component*> MainComponent::getLayoutModePopups()
{
    return { &topBarExpansionPanel,    &bottomBarExpansionPanel, &modOverlay,          &envelopeTriggerOverlay,
             &envelopeRetriggerOverlay, &mixSettingsOverlay,     &sequencerOverlay,    &croutesOverlay,
             &creditsPanel,             &parameterHelpBanner,    &parameterHelpDetailsDisplay,
             &parameterHelpCloseButton };
}

void MainComponent::updateLayoutEditModeState()
{
    auto& overlay = layoutEditOverlay;
    const auto on = isLayoutModeOn();
    overlay.setBounds (getLocalBounds());

    // The panels below the overlay keep their clicks, with a margin.
    const auto grown = [] (juce::Rectangle<int> r, int by) {
        return juce::Rectangle<int> (r.getX() - by, r.getY() - by, juce::jmax (0, r.getWidth() + 2 * by),
                                     juce::jmax (0, r.getHeight() + 2 * by));
    };
    overlay.passThroughAreas.clear();
    for (auto* panel : getLayoutToolPanels())
        if (panel->isVisible())
            overlay.passThroughAreas.push_back (grown (panel->getBounds(), 8));
    if (fxConfigEffect.menu.isVisible() || fxParameterInfoDisplay.isVisible())
    {
        juce::Rectangle<int> tool;
        for (juce::Component* part : { static_cast<juce::Component*> (&fxConfigEffect.captionLabel),
                                       static_cast<juce::Component*> (&fxConfigEffect.menu),
                                       static_cast<juce::Component*> (&saveFxLayoutButton),
                                       static_cast<juce::Component*> (&fxParameterInfoDisplay) })
            if (! part->getBounds().isEmpty())
                tool = tool.isEmpty() ? part->getBounds() : tool.getUnion (part->getBounds());
        overlay.passThroughAreas.push_back (grown (tool, 8));
    }

    overlay.popupAreas.clear();
    for (auto* popup : getLayoutModePopups())
    {
        if (! popup->isVisible() || ! popup->isShowing() || popup->getParentComponent() == nullptr)
            continue;
        const auto area = getLocalArea (popup->getParentComponent(), popup->getBounds());
        if (! area.isEmpty())
            overlay.popupAreas.push_back (grown (area, 2));
    }

    overlay.pruneSelectionToVisibleTargets();
    overlay.repaint();
    if (overlay.layoutModeActive != on)
    {
        overlay.layoutModeActive = on;
        overlay.setVisible (on);
        // Keys reach the overlay once it is on screen; a window not yet shown
        // (the editor opened hidden by a host) cannot take focus.
        if (on && overlay.isShowing())
            overlay.grabKeyboardFocus();
        overlay.repaint();
    }
    updateLayoutModeButtonState();
    // Over an open popup the panels cover it with the pane's colour.
    const auto paneColour = overlay.popupAreas.empty() ? juce::Colours::transparentBlack
                            : isBlackLayoutTheme()     ? juce::Colours::black
                                                       : juce::Colour (0xffc9c9c5);
    layoutEditPanel.backgroundColour = paneColour;
    layoutAttributesPanel.backgroundColour = paneColour;
    parameterPropertiesPanel.backgroundColour = paneColour;
    for (auto* panel : getLayoutToolPanels())
        panel->repaint();
    if (on)
    {
        overlay.toFront (false);
        for (auto* panel : getLayoutToolPanels())
            if (panel->isVisible())
                panel->toFront (false);
    }
    if (layoutModeButton.isVisible())
        layoutModeButton.toFront (false);
}

void MainComponent::refreshLayoutAttributesPanel()
{
    layoutAttributesPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
    layoutAttributesPanel.refresh();
}

void MainComponent::refreshParameterPropertiesPanel()
{
    parameterPropertiesPanel.setSelectedTargetIds (layoutEditOverlay.selectedTargetIds);
    parameterPropertiesPanel.updateFieldsFromSelection();
}
