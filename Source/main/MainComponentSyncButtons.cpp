#include "main/MainComponent.h"

#include "data/layout/A6PageTabs.h"

// The A6 HARDWARE SETUP buttons that bring the synth and the editor into
// agreement. PROGRAM SYNC is the edit-buffer read of the MIDI link; the bank
// reads behind BANK SYNC and SYSTEM SYNC come with their subsystem.

// Only table parameters: interface values have no control to read from.
void MainComponent::sendShownPageValues()
{
    for (const auto& control : parameterControls)
        if (A6PageTabs::isParameterPageShown (control->info.page, currentPage))
            sendParameterValue (control->info, control->getCurrentRaw());

    topBarExpansionPanel.titleLabel.setText ("Send Shown Values", juce::dontSendNotification);
    topBarExpansionPanel.bodyLabel.setText ("The editor sent every value currently shown on this page. Use this "
                                            "after changing pages or recalling a patch when you want the A6 to "
                                            "match the visible controls.",
                                            juce::dontSendNotification);
    topBarExpansionPanel.setVisible (true);
    topBarExpansionPanel.toFront (false);
    bringActiveTopBarExpansionLayerToFront();
}
