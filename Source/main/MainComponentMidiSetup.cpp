#include "main/MainComponent.h"

#include "data/menus/A6MenuRules.h"

// MIDI SETTINGS: the channels and decode mode the MIDI link reads, the port
// buttons with their results in the menu's info screen, the two editing
// behaviours, and the MONITOR tool's switches.

void MainComponent::handleMidiChannelBoxChanged (juce::ComboBox& box, std::atomic<int>& channel)
{
    channel.exchange (A6MenuRules::channelForBoxId (box.getSelectedId()));
    saveDefaultProgramSettings();
}

void MainComponent::handleControllerDecodeModeChanged()
{
    controllerDecodeMode.exchange (juce::jlimit (1, 5, midiControllerMode.menu.getSelectedId()));
    saveDefaultProgramSettings();
}

// A closed menu drops the text: a scan or an open started elsewhere (the
// start-up reconnection) must not rewrite a screen nobody sees.
void MainComponent::showMidiSettingsResult (const juce::String& text)
{
    if (activeTopBarMenuIndex != 2 || ! topBarExpansionPanel.isVisible())
        return;
    midiHoverInfo.setText (text, juce::dontSendNotification);
    layoutMidiSettingsControls();
}

void MainComponent::handleScanMidiDevicesClicked()
{
    scanMidiDevices();
    showMidiSettingsResult ("MIDI DEVICE SCAN\nDevice list refreshed.\n\nInputs found: "
                            + juce::String (availableMidiInputs.size())
                            + "\nOutputs found: " + juce::String (availableMidiOutputs.size())
                            + "\n\nSelect the A6 input and output above, then open each port when you are ready.");
}

void MainComponent::handleOpenInputClicked()
{
    if (openSelectedInput())
        showMidiSettingsResult ("MIDI INPUT\nOpened selected A6 input:\n" + a6InputDeviceInfo.name
                                + "\n\nInput receives knob, button, and NRPN changes from the Andromeda.");
    else
        showMidiSettingsResult (
            "MIDI INPUT\nCould not open the selected A6 input.\n\nCheck the selected device and try again.");
}

void MainComponent::handleOpenOutputClicked()
{
    if (openSelectedOutput())
        showMidiSettingsResult ("MIDI OUTPUT\nOpened selected A6 output:\n" + a6OutputDeviceInfo.name
                                + "\n\nOutput sends editor changes back to the Andromeda.");
    else
        showMidiSettingsResult (
            "MIDI OUTPUT\nCould not open the selected A6 output.\n\nCheck the selected device and try again.");
}

void MainComponent::handleOpenControllerInputClicked()
{
    if (openSelectedControllerInput())
        showMidiSettingsResult ("MIDI CONTROLLER\nOpened selected controller input:\n"
                                + midiControllerInput.menu.getText()
                                + "\n\nUse MIDI CONTROL in the sidebar to learn mappings.");
    else
        showMidiSettingsResult ("MIDI CONTROLLER\nCould not open the selected controller input.\n\nCheck the "
                                "selected device and try again.");
}

void MainComponent::handleSendImmediatelyClicked()
{
    const auto immediate = sendImmediatelyToggle.getToggleState();
    applyImmediateSendModeToControls();
    appendLog (juce::String ("Send slider changes immediately ") + (immediate ? "enabled" : "disabled") + ".\n");
}

void MainComponent::handleClearLogClicked()
{
    // Setting the text also empties the editor's undo history.
    logPane.setText ({}, false);
    logPane.repaint();
    logCharacterCount = 0;
}

// The text goes to the clipboard even when it is empty, so an old clipboard
// is never mistaken for the log.
void MainComponent::handleCopyLogClicked()
{
    const auto text = logPane.getText();
    textClipboard->setText (text);
    appendLog (text.isEmpty() ? "Log is empty; copied blank text to clipboard.\n" : "Copied log to clipboard.\n");
}

void MainComponent::handleMidiMonitorSwitchClicked (bool input)
{
    auto& button = input ? midiInMonitorButton : midiOutMonitorButton;
    const auto on = button.getToggleState();
    (input ? midiLink.midiInputMonitorEnabled : midiLink.midiOutputMonitorEnabled).exchange (on);
    updateMonitorLeds();
    appendLog (juce::String (input ? "MIDI input monitor " : "MIDI output monitor ") + (on ? "enabled" : "disabled")
               + ".\n");
}
