#include "main/MainComponent.h"

// Set-up of the overlays, sidebar panes and popups. Each phase is filled in by
// the subsystem it belongs to.

void MainComponent::configureOverlayCallbacks() {}

void MainComponent::configureDigitalFxConfigPane() {}

void MainComponent::configureToolPanes() {}

void MainComponent::configureProgramSelectionPopup() {}

void MainComponent::configureLibrarianAndGenerationMenus() {}
