#include "main/MainComponent.h"

// Set-up of the frame: layout storage and the children of the page area,
// sidebar and bottom bar, the top-bar menus and the MIDI and A6 settings.
// Each phase is filled in by the subsystem it belongs to.

void MainComponent::startLayoutStorageAndAddChildren() {}

void MainComponent::addSidebarChildren() {}

void MainComponent::addBottomBarChildren() {}

void MainComponent::configureTopBarMenus() {}

void MainComponent::configureMidiSettingsMenu() {}

void MainComponent::configureA6SettingsMenu() {}
