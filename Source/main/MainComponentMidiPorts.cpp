/*
 * Connects the window to MIDI hardware through device lists, menu selections and stored settings.
 * scanMidiDevices fills the lists and the menus together, and an item's id is its device's list
 * index plus one, so a selection makes sense only against the lists of the latest scan. Opening
 * the synth's input or output clears the mode and prompt state, then calls
 * maybeShowStartupSyncPrompt, which goes on once both are open. The answer stores the pair and may
 * start requestA6Sync, which sets midiLink's sync state before it sends its requests. The
 * controller input is opened and stored apart from that chain.
 */
#include "main/MainComponent.h"

#include "data/util/A6Preferences.h"

// Hardware MIDI ports: the lists, opening what the MIDI SETUP menu selects,
// remembering the synth's pair, reopening it on the first scan, and the
// initial sync once both of the synth's ports are open. The host's MIDI
// routing needs none of this; the ports are a fallback next to it, and an
// open hardware output takes precedence over the host.

namespace Keys = A6Preferences::Keys;

namespace
{
constexpr const char* noOutputSentence = "No MIDI output is open. Open the A6 MIDI output first.\n";

// Complete SysEx messages, from the F0 start byte to the F7 end byte. requestA6Sync spells the
// same bytes out in its log lines by hand, so a change here needs the same change there.
const std::array<uint8_t, 8> selectProgramMode { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };
const std::array<uint8_t, 8> requestGlobalState { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 };

// The printed numbers start at 1 and so equal the item ids that fillDeviceBox gives the same list:
// the device at index 2 is "[3]" in the log and id 3 in the menu.
juce::String describeDevices (const juce::Array<juce::MidiDeviceInfo>& devices, const char* noneFound)
{
    if (devices.isEmpty())
        return noneFound;

    juce::String text;
    for (int i = 0; i < devices.size(); ++i)
        text << "  [" << (i + 1) << "] " << devices[i].name << "\n      ID: " << devices[i].identifier << "\n\n";
    return text;
}

// Ids start at 1 because a JUCE combo box uses id 0 for "nothing selected". The box must have been
// cleared first, since ids have to be unique within a box.
void fillDeviceBox (juce::ComboBox& box, const juce::Array<juce::MidiDeviceInfo>& devices)
{
    for (int i = 0; i < devices.size(); ++i)
        box.addItem (devices[i].name, i + 1);
}

} // namespace

// Turns a menu selection into a copy of its device. Both refusals write their own log line, so a
// caller that gets nullopt only has to return false.
std::optional<juce::MidiDeviceInfo>
MainComponent::getSelectedDeviceToOpen (const juce::ComboBox& box, const juce::Array<juce::MidiDeviceInfo>& devices,
                                        const juce::String& portKind)
{
    if (! directHardwareMidiAllowed)
    {
        appendLog ("Plugin mode: direct hardware MIDI " + portKind + " is disabled.\n");
        return std::nullopt;
    }

    // The id is 0 when nothing is selected. With three devices, ids 1 to 3 pass and id 3 gives
    // devices[2]; the upper bound keeps the index inside the list.
    const auto id = box.getSelectedId();
    if (id < 1 || id > devices.size())
    {
        appendLog ("No MIDI " + portKind + " selected.\n");
        return std::nullopt;
    }
    return devices[id - 1];
}

//==============================================================================
std::optional<A6MidiPortMatching::StoredEndpoint> MainComponent::readStoredMidiEndpoint (const char* identifierKey,
                                                                                         const char* nameKey) const
{
    // Without a settings store there is no stored endpoint. The look-ups below all read through
    // this method, so they get nullopt in that case too.
    if (settingsStore == nullptr)
        return std::nullopt;
    return A6MidiPortMatching::makeStoredEndpoint (settingsStore->getValue (identifierKey),
                                                   settingsStore->getValue (nameKey));
}

// The result is in the menu's terms: callers take 0 as "not found" and use a positive value
// directly as the item id to select.
int MainComponent::findStoredA6MidiDeviceId (const juce::Array<juce::MidiDeviceInfo>& devices,
                                             const char* identifierKey, const char* nameKey) const
{
    return A6MidiPortMatching::findStoredDeviceId (devices, readStoredMidiEndpoint (identifierKey, nameKey));
}

// A controller is looked up among the inputs, the same list that fills the synth's input menu.
int MainComponent::findStoredControllerInputDeviceId (const juce::Array<juce::MidiDeviceInfo>& devices) const
{
    return findStoredA6MidiDeviceId (devices, Keys::controllerInputIdentifier, Keys::controllerInputName);
}

bool MainComponent::hasStoredA6MidiEndpoint (const char* identifierKey, const char* nameKey) const
{
    return A6MidiPortMatching::hasStoredEndpoint (readStoredMidiEndpoint (identifierKey, nameKey));
}

juce::String MainComponent::getStoredA6MidiEndpointName (const char* identifierKey, const char* nameKey) const
{
    return A6MidiPortMatching::getStoredEndpointName (readStoredMidiEndpoint (identifierKey, nameKey));
}

bool MainComponent::a6MidiDeviceMatchesStoredEndpoint (const juce::MidiDeviceInfo& device, const char* identifierKey,
                                                       const char* nameKey) const
{
    return A6MidiPortMatching::deviceMatchesStoredEndpoint (device, readStoredMidiEndpoint (identifierKey, nameKey));
}

// The open flags are tested first because the device infos are written only after a successful
// open: after a failed reopening they still describe the previous port.
bool MainComponent::currentA6MidiConnectionMatchesStored() const
{
    return a6InputOpen && a6OutputOpen
           && a6MidiDeviceMatchesStoredEndpoint (a6InputDeviceInfo, Keys::a6InputIdentifier, Keys::a6InputName)
           && a6MidiDeviceMatchesStoredEndpoint (a6OutputDeviceInfo, Keys::a6OutputIdentifier, Keys::a6OutputName);
}

// For each direction the stored name goes first and the open port's name second. It has to be
// built before answerStartupSyncPrompt stores the new pair, or both names would be the same.
juce::String MainComponent::buildA6MidiConnectionChangeMessage() const
{
    return A6MidiPortMatching::buildConnectionChangeMessage (
        getStoredA6MidiEndpointName (Keys::a6InputIdentifier, Keys::a6InputName), a6InputDeviceInfo.name,
        getStoredA6MidiEndpointName (Keys::a6OutputIdentifier, Keys::a6OutputName), a6OutputDeviceInfo.name);
}

//==============================================================================
void MainComponent::scanMidiDevices()
{
    // Refreshes lists and menus first, then logs, then reconnects. The reconnection reads the
    // menus and lists, so it cannot move ahead of the refill.
    JUCE_ASSERT_MESSAGE_THREAD
    auto& inputBox = midiInput.menu;
    auto& outputBox = midiOutput.menu;
    auto& controllerBox = midiControllerInput.menu;

    // The lists are emptied along with the menus, so no id can refer to an old device. This return
    // comes before the auto-connect flags are touched.
    if (! directHardwareMidiAllowed)
    {
        availableMidiInputs.clear();
        availableMidiOutputs.clear();
        for (auto* box : { &inputBox, &outputBox, &controllerBox })
            box->clear (juce::dontSendNotification);
        appendLog ("Plugin mode: use the DAW's MIDI routing. Direct hardware MIDI scanning is disabled for this "
                   "build.\n\n");
        return;
    }

    availableMidiInputs = midiDevices.getAvailableInputs();
    availableMidiOutputs = midiDevices.getAvailableOutputs();
    // The menus are cleared and preselected without notification, so a refill does not pass for a
    // choice made by the user.
    for (auto* box : { &inputBox, &outputBox, &controllerBox })
        box->clear (juce::dontSendNotification);

    juce::String listing ("MIDI Inputs:\n");
    listing << describeDevices (availableMidiInputs, "  No MIDI input devices found.\n");
    fillDeviceBox (inputBox, availableMidiInputs);
    fillDeviceBox (controllerBox, availableMidiInputs);
    if (! availableMidiInputs.isEmpty())
    {
        // This only selects the stored device and opens nothing, so a later scan can show the
        // stored pair without disturbing the ports. If the device is absent the menu stays without
        // a selection.
        if (const auto stored =
                findStoredA6MidiDeviceId (availableMidiInputs, Keys::a6InputIdentifier, Keys::a6InputName);
            stored > 0)
            inputBox.setSelectedId (stored, juce::dontSendNotification);
        if (const auto stored = findStoredControllerInputDeviceId (availableMidiInputs); stored > 0)
            controllerBox.setSelectedId (stored, juce::dontSendNotification);
    }

    listing << "\nMIDI Outputs:\n" << describeDevices (availableMidiOutputs, "  No MIDI output devices found.\n");
    fillDeviceBox (outputBox, availableMidiOutputs);
    if (! availableMidiOutputs.isEmpty())
        if (const auto stored =
                findStoredA6MidiDeviceId (availableMidiOutputs, Keys::a6OutputIdentifier, Keys::a6OutputName);
            stored > 0)
            outputBox.setSelectedId (stored, juce::dontSendNotification);

    listing << "\nInstructions:\n"
            << "  1. Select the MIDI input and output connected to your A6.\n"
            << "  2. Open both ports.\n"
            << "  3. Keep MIDI monitor off for best performance.\n"
            << "  4. Enable MIDI INPUT or MIDI OUTPUT in the monitor only while tracing message flow.\n"
            << "  5. Hover over a parameter name to see NRPN details.\n"
            << "  6. Hover over estimated Hz readouts to see effective semitones and other pitch details.\n"
            << "  7. Use Program Settings > SQR Width Fix if your unit's pure square wave occurs near 52%.\n"
            << "  8. Move OSC tuning, OSC waveform, or FILTERS controls on the A6.\n"
            << "  9. Move a software knob, slider, toggle, or button to transmit NRPN back to the A6.\n\n";

    // The listing is added to the log, never put in its place: what start-up
    // reported a second earlier (a damaged file, a failed save, a backup
    // loaded) stays there. The first listing goes above those reports: the
    // pane shows its end, where they stay in view instead of scrolling off
    // above the help.
    if (! a6PortsAutoConnectTried && logEnabled.load())
    {
        // The earlier reports must be read before the pane is cleared, since clearing drops them.
        // They are then written back below the listing.
        const auto reported = logPane.getText();
        handleClearLogClicked();
        appendLogUnchecked (listing + reported);
    }
    else
    {
        appendLog (listing);
    }

    // Only the first scan of the window's life reopens the stored pair.
    if (! a6PortsAutoConnectTried)
    {
        // Set before the attempt, so a missing device or a failed open uses up the one try as
        // well. It must stay below the listing step, which tests the same flag to know the first
        // scan.
        a6PortsAutoConnectTried = true;

        // Both halves of the pair must be stored. An input stored without an output counts as no
        // saved pair, and nothing is opened.
        if (! hasStoredA6MidiEndpoint (Keys::a6InputIdentifier, Keys::a6InputName)
            || ! hasStoredA6MidiEndpoint (Keys::a6OutputIdentifier, Keys::a6OutputName))
        {
            appendLog ("No saved A6 MIDI ports. Select the MIDI input and output connected to your A6, then open "
                       "both ports.\n\n");
        }
        else
        {
            const auto input =
                findStoredA6MidiDeviceId (availableMidiInputs, Keys::a6InputIdentifier, Keys::a6InputName);
            const auto output =
                findStoredA6MidiDeviceId (availableMidiOutputs, Keys::a6OutputIdentifier, Keys::a6OutputName);
            // With neither port present there is nothing to open. If just one is found it is still
            // opened, and the alert further down tells the user that the pair is incomplete.
            if (input == 0 && output == 0)
            {
                appendLog ("Previously opened A6 MIDI ports were not found for auto-connect.\n\n");
                showA6InfoAlert ("A6 MIDI Setup", "The previously opened A6 MIDI ports were not found. Select the "
                                                  "correct MIDI input and output, then open both ports.");
            }
            else
            {
                appendLog ("Auto-connecting saved A6 MIDI ports...\n");
                if (input == 0)
                {
                    appendLog ("Previously opened A6 MIDI input was not found.\n");
                }
                else
                {
                    // openSelectedInput takes its device from the menu, so the selection has to be
                    // set before the call.
                    inputBox.setSelectedId (input, juce::dontSendNotification);
                    openSelectedInput();
                }

                if (output == 0)
                {
                    appendLog ("Previously opened A6 MIDI output was not found.\n");
                }
                else
                {
                    outputBox.setSelectedId (output, juce::dontSendNotification);
                    // With both ports found, this second open is the one that brings up the sync
                    // prompt: after the input's open the output flag was still false and
                    // maybeShowStartupSyncPrompt returned early.
                    openSelectedOutput();
                }
                appendLog ("\n");

                // This concerns ports that were not found. A port that was found but would not
                // open has been reported in the log by its open method.
                if (input == 0 || output == 0)
                    showA6InfoAlert ("A6 MIDI Setup", "One previously opened A6 MIDI port was found, but the "
                                                      "matching input/output pair is incomplete. Check the MIDI "
                                                      "selections.");
            }
        }
    }

    // The controller has its own single try, independent of the synth's pair. If a controller is
    // already open the flag stays false, so a later scan with none open may still try.
    if (! controllerAutoConnectTried && controllerMidiInput == nullptr)
    {
        controllerAutoConnectTried = true;
        if (hasStoredA6MidiEndpoint (Keys::controllerInputIdentifier, Keys::controllerInputName))
        {
            if (const auto controller = findStoredControllerInputDeviceId (availableMidiInputs); controller == 0)
            {
                appendLog ("Previously opened MIDI controller input was not found for auto-connect.\n\n");
            }
            else
            {
                controllerBox.setSelectedId (controller, juce::dontSendNotification);
                appendLog ("Auto-connecting MIDI controller input...\n");
                openSelectedControllerInput();
            }
        }
    }
}

//==============================================================================
bool MainComponent::openSelectedInput()
{
    // Replaces the synth's input port. True means that the new port is open and started; false can
    // mean either that nothing was touched or that the old port is closed and no new one took its
    // place.
    JUCE_ASSERT_MESSAGE_THREAD
    const auto device = getSelectedDeviceToOpen (midiInput.menu, availableMidiInputs, "input");
    // Without a usable selection the method leaves before it closes anything, so the port in use
    // keeps working.
    if (! device.has_value())
        return false;

    // The old port is stopped before it is destroyed and before the new one is opened, so
    // selecting the same device again does not meet a handle this window still holds.
    if (a6MidiInput != nullptr)
    {
        a6MidiInput->stop();
        a6MidiInput.reset();
    }
    // Cleared before the open is tried, so a failure leaves the port marked closed. Clearing the
    // prompt flag lets a new connection ask for its own initial sync.
    a6InputOpen = false;
    startupSyncPromptShown = false;
    midiLink.a6ModeConfirmed = false;
    // The selector shows that the synth's mode is unknown now.
    refreshProgramSelectionMetadataEditors (true);
    updateProgramMixLeds();

    a6MidiInput = midiDevices.openInput (device->identifier, A6MidiPortRole::synth, *this);
    if (a6MidiInput == nullptr)
    {
        appendLog ("Could not open MIDI input: " + device->name + "\n");
        return false;
    }

    // Nothing half-assembled from the previous port may complete on this one.
    midiLink.resetA6NrpnStates();
    // Messages can arrive on the MIDI thread from here on, which is why the NRPN states are reset
    // before the start and not after it.
    a6MidiInput->start();
    a6InputDeviceInfo = *device;
    a6InputOpen = true;
    appendLog ("Opened MIDI input: " + device->name + "\n" + "Move a mapped A6 control.\n\n");
    // Does nothing while the output is still closed; whichever port opens last raises the prompt.
    maybeShowStartupSyncPrompt();
    return true;
}

// Follows the same steps as the input, without a start or a decoder reset because nothing arrives
// here. As there, a missing selection leaves the current port alone.
bool MainComponent::openSelectedOutput()
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto device = getSelectedDeviceToOpen (midiOutput.menu, availableMidiOutputs, "output");
    if (! device.has_value())
        return false;

    // While this pointer is null, sendMidiMessageNow falls back to the host if there is one, and
    // that remains so when the open below fails.
    a6MidiOutput.reset();
    a6OutputOpen = false;
    startupSyncPromptShown = false;
    midiLink.a6ModeConfirmed = false;
    refreshProgramSelectionMetadataEditors (true);
    updateProgramMixLeds();

    a6MidiOutput = midiDevices.openOutput (device->identifier);
    if (a6MidiOutput == nullptr)
    {
        appendLog ("Could not open MIDI output: " + device->name + "\n");
        return false;
    }

    a6OutputDeviceInfo = *device;
    a6OutputOpen = true;
    appendLog ("Opened MIDI output: " + device->name + "\n\n");
    maybeShowStartupSyncPrompt();
    return true;
}

// Leaves the synth's ports, its mode and the sync prompt alone. The device is chosen from the
// input list, as for the synth's input.
bool MainComponent::openSelectedControllerInput()
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto device = getSelectedDeviceToOpen (midiControllerInput.menu, availableMidiInputs, "controller input");
    if (! device.has_value())
        return false;

    if (controllerMidiInput != nullptr)
    {
        controllerMidiInput->stop();
        controllerMidiInput.reset();
    }

    controllerMidiInput = midiDevices.openInput (device->identifier, A6MidiPortRole::controller, *this);
    if (controllerMidiInput == nullptr)
    {
        appendLog ("Could not open MIDI controller input: " + device->name + "\n");
        return false;
    }

    // Nothing half-assembled or queued from the previous controller carries over.
    controllerMidiControlDecoder.reset();
    controllerMidiInput->start();

    // The channel and decode mode as their boxes show them (channel item id =
    // channel + 1, 1 for all channels).
    const auto channelId = midiControllerChannel.menu.getSelectedId();
    // Id 1 gives 0, which stands for all channels; id 2 gives channel 1 and id 17 gives channel
    // 16. No selection also gives 0, and a higher id is held at 16.
    const auto listenChannel = channelId < 1 ? 0 : juce::jmin (channelId, 17) - 1;
    // An empty selection has id 0, which the limit raises to mode 1.
    const auto decodeMode = juce::jlimit (1, 5, midiControllerMode.menu.getSelectedId());
    // The controller is remembered as soon as it opens, whereas the synth's pair waits for the
    // answer to the sync prompt.
    if (settingsStore != nullptr)
    {
        settingsStore->setValue (Keys::controllerInputIdentifier, device->identifier);
        settingsStore->setValue (Keys::controllerInputName, device->name);
        settingsStore->setValue (Keys::controllerListenChannel, A6Preferences::clampChannel (listenChannel));
        settingsStore->setValue (Keys::controllerDecodeMode, decodeMode);
        settingsStore->saveIfNeeded();
    }

    appendLog ("Opened MIDI controller input: " + device->name + " on channel " + midiControllerChannel.menu.getText()
               + " in " + midiControllerMode.menu.getText() + " mode.\n\n");
    return true;
}

//==============================================================================
void MainComponent::maybeShowStartupSyncPrompt()
{
    // Called after each successful open of a synth port. a6OutputOpen is tested as well as
    // isMidiOutputAvailable because the latter is also true when only the host can take messages,
    // and the prompt is about the hardware pair.
    JUCE_ASSERT_MESSAGE_THREAD
    if (startupSyncPromptShown || diagnosticMode || a6MidiInput == nullptr || ! isMidiOutputAvailable() || ! a6InputOpen
        || ! a6OutputOpen)
        return;

    // Only a complete stored pair can have changed, so a first connection gets the plain message.
    // The comparison has to come before the answer, which overwrites the stored pair.
    const auto changed = hasStoredA6MidiEndpoint (Keys::a6InputIdentifier, Keys::a6InputName)
                         && hasStoredA6MidiEndpoint (Keys::a6OutputIdentifier, Keys::a6OutputName)
                         && ! currentA6MidiConnectionMatchesStored();

    // Raised before the alert is shown, so there is one prompt for a connection until one of the
    // two ports is opened again.
    startupSyncPromptShown = true;
    midiLink.a6ModeConfirmed = false;
    refreshProgramSelectionMetadataEditors (true);
    updateProgramMixLeds();

    juce::String message;
    if (changed)
        message << buildA6MidiConnectionChangeMessage() << "\n\n";
    message << "Initial Sync will switch the A6 to PROGRAM mode so the editor and synthesizer begin from a known "
               "state.\n\n"
            << "It will not load or store a different Program. The editor will read the active Program bank, "
               "Program number, and live edit buffer.";

    appendLog (changed ? "A6 MIDI connection changed. Initial sync is required to establish Program mode and bank "
                         "state.\n"
                       : "A6 MIDI ports are ready. Initial sync is required to establish Program mode and bank "
                         "state.\n");

    // The answer comes back later through the callback, when the window may already be gone; the
    // safe pointer is null then and the answer is dropped.
    showA6Alert ("Initial A6 Sync", message, { { "INITIAL SYNC", 1 }, { "NOT NOW", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this)] (int result)
                 {
                     if (window != nullptr)
                         window->answerStartupSyncPrompt (result);
                 });
}

// Either answer remembers the pair that is open, so the next start reopens it.
void MainComponent::answerStartupSyncPrompt (int result)
{
    // The flags are tested again because a port may have been closed, or have failed to reopen,
    // while the prompt was up. Then there is no pair to remember.
    if (settingsStore != nullptr && a6InputOpen && a6OutputOpen)
    {
        settingsStore->setValue (Keys::a6InputIdentifier, a6InputDeviceInfo.identifier);
        settingsStore->setValue (Keys::a6InputName, a6InputDeviceInfo.name);
        settingsStore->setValue (Keys::a6OutputIdentifier, a6OutputDeviceInfo.identifier);
        settingsStore->setValue (Keys::a6OutputName, a6OutputDeviceInfo.name);
        settingsStore->saveIfNeeded();
    }

    // Only INITIAL SYNC gives 1. Every other result takes the deferred path below, which sends no
    // sync request.
    if (result == 1)
    {
        requestA6Sync (true);
        return;
    }

    appendLog ("Initial A6 sync deferred. A6 mode remains unknown until sync or an editor bank/program selection "
               "establishes it.\n");
    applySelectedProgramDumpToMappedControls();
}

// Starts a sync and returns without waiting for the synth: the wait is held in midiLink's flags
// and stage, and the overlay covers the window meanwhile. Without an output it changes nothing.
void MainComponent::requestA6Sync (bool)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isMidiOutputAvailable())
    {
        appendLog (noOutputSentence);
        return;
    }

    // The whole wait is set up before the first request leaves. A quick reply on the input thread
    // could otherwise find no flag raised, or have its dump counted and then wiped by the reset of
    // the count.
    midiLink.pendingSelectionRefreshesEditBuffer = false;
    midiLink.a6SyncBankReadRequested = false;
    midiLink.a6SyncEditBufferDumpCount = 0;
    midiLink.a6SyncAwaitingGlobal = true;
    midiLink.a6SyncAwaitingEditBuffer = true;
    // Which slot the synth's edit buffer holds is known only once its Global
    // dump reports it.
    midiLink.recordEditBufferRequestSlot (-1, -1);
    midiLink.a6ProgramModeSelected = true;
    midiLink.a6SyncOverlayHideScheduled = false;
    midiLink.a6SyncOverlayActive = true;
    midiLink.a6SyncStage = 1;
    // Differs from stage 1 set just above, so the new stage counts as not yet shown.
    midiLink.a6SyncStageShown = -1;
    midiLink.a6SyncStageStartMs = timeSource.getMillisecondCounterHiRes();

    syncProgressOverlay.cancelButton.setVisible (true);
    syncProgressOverlay.cancelButton.setEnabled (true);
    syncProgressOverlay.resized();
    syncProgressOverlay.setProgress (0.0, "Waiting for A6 Global state...");
    // Set on each sync, so the overlay covers the window at its present size.
    syncProgressOverlay.setBounds (getLocalBounds());
    syncProgressOverlay.setVisible (true);
    // Raised without taking the keyboard focus, which is asked for separately below.
    syncProgressOverlay.toFront (false);
    // A window that is not on screen (a closed plug-in editor) cannot take focus.
    if (syncProgressOverlay.isShowing())
        syncProgressOverlay.grabKeyboardFocus();

    // The order matters: the mode change goes first, so the two requests reach the synth after it.
    // All three are sent back to back, with no wait for a reply between them.
    for (const auto* request : { &selectProgramMode, &requestGlobalState, &A6MidiOutputPath::programEditBufferRequest })
        sendMidiMessageNow (juce::MidiMessage (request->data(), (int) request->size()));

    appendLog ("Selected A6 PROGRAM mode: F0 00 00 0E 1D 0D 00 F7\n");
    appendLog ("Requested A6 Global state: F0 00 00 0E 1D 09 00 F7\n");
    appendLog ("Requested A6 Program edit buffer: F0 00 00 0E 1D 03 10 F7\n");
    // The Mix is read elsewhere, by requestA6MixEditBufferRefresh when its overlay opens.
    appendLog ("Skipped A6 Mix edit-buffer request because that request/response shape is not verified on this "
               "hardware path.\n\n");
    appendLog ("PROGRAM SYNC: waiting for A6 Global dump for MIDI select settings. The bottom-bar selector follows "
               "Program Change messages, not the Global selected-program field.\n\n");
}
