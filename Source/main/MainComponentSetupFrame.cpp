#include "main/MainComponent.h"

// Set-up of the frame: layout storage and the children of the page area,
// sidebar and bottom bar, the top-bar menus and the MIDI and A6 settings.
// Each phase is filled in by the subsystem it belongs to.

void MainComponent::startLayoutStorageAndAddChildren()
{
    // The order of adding is the drawing order. Still to come before these:
    // the top-bar popups and the header; after them the rest of the page
    // overlays and the sidebar.
    addAndMakeVisible (pageViewport);
    addAndMakeVisible (modOverlay);
}

void MainComponent::addSidebarChildren()
{
    // The details and help screens with EXPAND, then the expanded help view
    // above them; the rest of the sidebar's children join with the frame.
    // The relayout shows each as its tool or state asks.
    for (auto* child : std::initializer_list<juce::Component*> {
             &parameterDetailsDisplay, &parameterHelpDisplay, &parameterHelpExpandButton, &parameterHelpDismissOverlay,
             &parameterHelpBanner, &parameterHelpDetailsDisplay, &parameterHelpIllustration,
             &parameterHelpCloseButton })
        addChildComponent (child);
}

void MainComponent::addBottomBarChildren()
{
    configureClearKnobsButton();
}

void MainComponent::configureTopBarMenus() {}

void MainComponent::configureMidiSettingsMenu()
{
    // Received values follow from the start.
    followIncomingToggle.setButtonText ("Follow incoming");
    followIncomingToggle.setToggleState (true, juce::dontSendNotification);
}

void MainComponent::configureA6SettingsMenu() {}
