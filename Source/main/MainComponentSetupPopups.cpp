#include "main/MainComponent.h"

// Set-up of the overlays, sidebar panes and popups. Each phase is filled in by
// the subsystem it belongs to.

void MainComponent::configureOverlayCallbacks()
{
    // The mix settings group, hidden until MIX SETTINGS opens it: the dismiss
    // overlay below the panel. Its looks and the panel's callbacks are set up
    // with the window's popups.
    addChildComponent (mixSettingsDismissOverlay);
    addChildComponent (mixSettingsOverlay);
}

void MainComponent::configureDigitalFxConfigPane() {}

void MainComponent::configureToolPanes() {}

void MainComponent::configureProgramSelectionPopup() {}

void MainComponent::configureLibrarianAndGenerationMenus() {}
