#include "main/MainComponent.h"

#include "data/layout/A6PageTabs.h"

// The A6 HARDWARE SETUP buttons that bring the synth and the editor into
// agreement. PROGRAM SYNC is the edit-buffer read of the MIDI link; BANK SYNC
// and SYSTEM SYNC ask first and then start the bank reads.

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

//==============================================================================
// Refusals are reported here, so the callers only stop.
bool MainComponent::canSyncSelectedA6ProgramBank (const juce::String& actionName)
{
    if (! isMidiOutputAvailable())
    {
        appendLog ("No MIDI output is open. Open the A6 MIDI output before starting " + actionName + ".\n");
        return false;
    }

    if (A6Library::isProgramBank (library.selectedBankIndex.load()))
        return true;

    const auto sentence = actionName + " reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.";
    appendLog (sentence + "\n");
    showA6Alert (actionName, sentence, { { "OK", 0 } }, nullptr);
    return false;
}

void MainComponent::requestA6BankSyncWithWarning()
{
    if (! canSyncSelectedA6ProgramBank ("Bank Sync"))
        return;

    showA6Alert ("Bank Sync",
                 "Bank Sync will read all 128 Programs from the currently selected A6 Program bank. This may take a "
                 "minute or two.",
                 { { "START BANK SYNC", 1 }, { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this)] (int result)
                 {
                     if (window == nullptr)
                         return;
                     if (result != 1)
                     {
                         window->appendLog ("Bank Sync cancelled.\n");
                         return;
                     }
                     // The selection or the ports may have changed while the
                     // question was open.
                     if (! window->canSyncSelectedA6ProgramBank ("Bank Sync"))
                         return;
                     // A running System Sync stops after the read this one
                     // replaces.
                     window->midiLink.systemSyncActive = false;
                     window->midiLink.systemSyncBankDone = false;
                     window->requestA6ProgramBankForEnvironmentCheck (window->library.selectedBankIndex.load(),
                                                                      A6MidiLinkState::bankSync);
                 });
}

void MainComponent::requestA6SystemSyncWithWarning()
{
    if (! isMidiOutputAvailable())
    {
        appendLog ("No MIDI output is open. Open the A6 MIDI output before starting System Sync.\n");
        return;
    }

    showA6Alert ("System Sync",
                 "System Sync will read every Program in USER, PRESET1, and PRESET2 from the A6 into the editor "
                 "library. This may take several minutes.",
                 { { "START SYSTEM SYNC", 1 }, { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this)] (int result)
                 {
                     if (window == nullptr)
                         return;
                     if (result == 1)
                         window->startA6SystemSync();
                     else
                         window->appendLog ("System Sync cancelled.\n");
                 });
}
