#include "main/MainComponent.h"

// Set-up of the pages: program settings and page navigation, images and the
// bottom bar. Each phase is filled in by the subsystem it belongs to; the
// parameter controls are built in MainComponentParameters.cpp.

void MainComponent::configureProgramSettingsAndNavigation() {}

void MainComponent::configureImagesAndBottomBar()
{
    // The MIDI monitor's log pane.
    logPane.setMultiLine (true);
    logPane.setReadOnly (true);
    logPane.setScrollbarsShown (true);
    logPane.setCaretVisible (false);
    logPane.setFont (juce::Font (14.0f, juce::Font::bold));
    logPane.applyFontToAllText (juce::Font (14.0f, juce::Font::bold));
    setA6LcdTextEditorColours (logPane, true, palette);

    // The progress overlays, each added hidden.
    addChildComponent (syncProgressOverlay);
    syncProgressOverlay.setTitle ("Syncing A6");
}
