#include "main/MainComponent.h"

// Set-up of the pages: program settings and page navigation, images and the
// bottom bar, and the parameter controls. Each phase is filled in by the
// subsystem it belongs to.

void MainComponent::configureProgramSettingsAndNavigation() {}

void MainComponent::configureImagesAndBottomBar() {}

void MainComponent::buildParameterControls() {}
