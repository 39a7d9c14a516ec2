/*
 * Takes the window through finding, opening, remembering and closing its MIDI ports, using fake
 * devices and the settings store. The usual path is a scan, which fills the menus and on its first
 * run tries the stored pair, then the opening of an input and an output, and then the sync
 * question that appears once both are open. The answer decides whether requests go to the synth.
 * Most tests compare the end of the log pane, so they turn logging on first, and an open alert has
 * to be answered before the next one can be examined.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"

#include "data/util/A6Preferences.h"

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;
namespace Keys = A6Preferences::Keys;

struct MidiPortsTest : MainWindowFixture
{
    // Log lines are dropped while logging is off, so it is switched on before the test does
    // anything that it wants to read back.
    MainComponent& buildLogging()
    {
        auto& w = build();
        Access::setLogEnabled (w, true);
        return w;
    }

    // Writes the pair straight into the settings, as if an earlier session had left it there. To
    // affect the automatic connection it must be called before the first scan. The settings store
    // must exist, as it is dereferenced.
    void storePair (MainComponent& w, const juce::String& inputId, const juce::String& inputName,
                    const juce::String& outputId, const juce::String& outputName)
    {
        auto& store = *Access::settingsStore (w);
        store.setValue (Keys::a6InputIdentifier, inputId);
        store.setValue (Keys::a6InputName, inputName);
        store.setValue (Keys::a6OutputIdentifier, outputId);
        store.setValue (Keys::a6OutputName, outputName);
    }

    // The menus number their items from 1 in the order of the device list, so index i has id i +
    // 1. An identifier that is not listed leaves the selection as it was.
    static void select (juce::ComboBox& box, const juce::Array<juce::MidiDeviceInfo>& devices,
                        const juce::String& identifier)
    {
        for (int i = 0; i < devices.size(); ++i)
            if (devices[i].identifier == identifier)
                box.setSelectedId (i + 1, juce::dontSendNotification);
    }

    // Scans and opens the synth's pair as a user would.
    void openSynthPair (MainComponent& w)
    {
        Access::scanMidiDevices (w);
        select (Access::midiInput (w).menu, Access::availableMidiInputs (w), synthInputId);
        select (Access::midiOutput (w).menu, Access::availableMidiOutputs (w), synthOutputId);
        ASSERT_TRUE (Access::openSelectedInput (w));
        ASSERT_TRUE (Access::openSelectedOutput (w));
    }

    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    // Answers the open alert and runs the posted answer.
    static void answer (MainComponent& w, int result)
    {
        auto* alert = openAlert (w);
        ASSERT_NE (alert, nullptr);
        alert->deliverResult (result);
        ASSERT_TRUE (pumpMessagesUntil ([&] { return openAlert (w) == nullptr; }));
    }

    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }
};
} // namespace

TEST_F (MidiPortsTest, StoredEndpointsAreFoundByIdentifierThenByName)
{
    auto& w = build();
    juce::Array<juce::MidiDeviceInfo> devices;
    devices.add ({ "A6 Port", "alsa-20:0" });
    devices.add ({ "a6 port", "alsa-24:0" });
    // Returns the item id for the menu, which is the index plus 1, or 0 when nothing matches.
    const auto find = [&]
    { return Access::findStoredA6MidiDeviceId (w, devices, Keys::a6InputIdentifier, Keys::a6InputName); };

    storePair (w, "alsa-24:0", "Other", "", "");
    // The identifier decides although the stored name fits neither device: the match is the second
    // entry, so the id is 2.
    EXPECT_EQ (find(), 2);
    storePair (w, "alsa-99:0", "A6 PORT", "", "");
    // The identifier is unknown now, so the name is used, ignoring case. "A6 PORT" fits both
    // entries and the first one wins.
    EXPECT_EQ (find(), 1);
    EXPECT_TRUE (Access::hasStoredA6MidiEndpoint (w, Keys::a6InputIdentifier, Keys::a6InputName));
    storePair (w, " ", "", "", "");
    EXPECT_EQ (find(), 0);
    EXPECT_EQ (Access::getStoredA6MidiEndpointName (w, Keys::a6InputIdentifier, Keys::a6InputName), "None");

    // With the store gone the lookups must still answer, as if nothing were stored. storePair can
    // no longer be called from here on.
    Access::settingsStore (w).reset();
    EXPECT_EQ (find(), 0);
    EXPECT_FALSE (Access::hasStoredA6MidiEndpoint (w, Keys::a6InputIdentifier, Keys::a6InputName));
    EXPECT_FALSE (
        Access::a6MidiDeviceMatchesStoredEndpoint (w, devices[0], Keys::a6InputIdentifier, Keys::a6InputName));
}

TEST_F (MidiPortsTest, TheFirstScanReopensTheStoredPairAndOffersTheInitialSync)
{
    addSynthPorts();
    auto& w = buildLogging();
    storePair (w, synthInputId, synthInputName, synthOutputId, synthOutputName);

    // The scan alone opens both ports; the test never calls an open method. The log lines below
    // fix the order: input first, then output, then the offer to sync.
    Access::scanMidiDevices (w);
    EXPECT_TRUE (Access::a6InputOpen (w));
    EXPECT_TRUE (Access::a6OutputOpen (w));
    EXPECT_TRUE (midiDevices.isInputStarted (synthInputId));
    EXPECT_TRUE (log (w).endsWith ("Auto-connecting saved A6 MIDI ports...\n"
                                   "Opened MIDI input: A6 MIDI In\nMove a mapped A6 control.\n\n"
                                   "Opened MIDI output: A6 MIDI Out\n\n"
                                   "A6 MIDI ports are ready. Initial sync is required to establish Program "
                                   "mode and bank state.\n\n"));

    auto* alert = openAlert (w);
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "Initial A6 Sync");
    EXPECT_TRUE (alert->getMessage().startsWith ("Initial Sync will switch the A6 to PROGRAM mode"));
    ASSERT_EQ (alert->getNumButtons(), 2);
    EXPECT_EQ (alert->getButton (0).getButtonText(), "INITIAL SYNC");
    EXPECT_EQ (alert->getButton (1).getButtonText(), "NOT NOW");
}

TEST_F (MidiPortsTest, AMissingOutputStopsTheAutoConnectHalfWayWithAnAlert)
{
    addSynthPorts();
    auto& w = buildLogging();
    // The input exists but the output does not, so the automatic connection gets through its first
    // half only.
    storePair (w, synthInputId, synthInputName, "gone-out", "Gone Out");

    Access::scanMidiDevices (w);
    // The input that was found stays open even though the pair is incomplete.
    EXPECT_TRUE (Access::a6InputOpen (w));
    EXPECT_FALSE (Access::a6OutputOpen (w));
    EXPECT_TRUE (log (w).endsWith ("Auto-connecting saved A6 MIDI ports...\n"
                                   "Opened MIDI input: A6 MIDI In\nMove a mapped A6 control.\n\n"
                                   "Previously opened A6 MIDI output was not found.\n\n"));
    auto* alert = openAlert (w);
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "A6 MIDI Setup");
    EXPECT_EQ (alert->getMessage(), "One previously opened A6 MIDI port was found, but the matching input/output "
                                    "pair is incomplete. Check the MIDI selections.");
    // The prompt does not count as shown, so it can still appear once an output has been opened.
    EXPECT_FALSE (Access::startupSyncPromptShown (w));
}

TEST_F (MidiPortsTest, NeitherStoredPortFoundSaysSo)
{
    addSynthPorts();
    auto& w = buildLogging();
    storePair (w, "gone-in", "Gone In", "gone-out", "Gone Out");

    Access::scanMidiDevices (w);
    // With neither port present no open is attempted, and the message differs from the one for
    // half a pair.
    EXPECT_FALSE (Access::a6InputOpen (w));
    EXPECT_TRUE (log (w).endsWith ("Previously opened A6 MIDI ports were not found for auto-connect.\n\n"));
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getMessage(), "The previously opened A6 MIDI ports were not found. Select the "
                                            "correct MIDI input and output, then open both ports.");
}

TEST_F (MidiPortsTest, OnlyTheFirstScanReconnects)
{
    auto& w = buildLogging();
    storePair (w, synthInputId, synthInputName, synthOutputId, synthOutputName);
    Access::scanMidiDevices (w); // the ports are not there yet
    EXPECT_FALSE (Access::a6InputOpen (w));
    // The failed attempt left an alert open. It is closed here so that it plays no part in the
    // second scan.
    answer (w, 0);

    addSynthPorts();
    Access::scanMidiDevices (w);
    EXPECT_FALSE (Access::a6InputOpen (w));
    EXPECT_FALSE (Access::a6OutputOpen (w));
    // An open count of 0 shows that the second scan did not even try, rather than opening the port
    // and closing it again.
    EXPECT_EQ (midiDevices.getOpenCount (synthInputId), 0);
    // The boxes still show the stored pair.
    EXPECT_EQ (Access::midiInput (w).menu.getText(), synthInputName);
    EXPECT_EQ (Access::midiOutput (w).menu.getText(), synthOutputName);
}

TEST_F (MidiPortsTest, WithLoggingOffAScanStillConnectsButWritesNothing)
{
    addSynthPorts();
    auto& w = build();
    // Hiding the monitor turns logging off, and the pane is then cleared, so any text found at the
    // end was written by the scan.
    Access::hideMonitorTool (w);
    Access::logPane (w).clear();
    storePair (w, synthInputId, synthInputName, synthOutputId, synthOutputName);
    Access::scanMidiDevices (w);
    EXPECT_TRUE (Access::a6OutputOpen (w));
    EXPECT_TRUE (log (w).isEmpty());
}

TEST_F (MidiPortsTest, ThePromptWaitsForBothPortsAndStaysAwayInDiagnosticMode)
{
    addSynthPorts();
    auto& w = buildLogging();
    // Set before the ports are opened, because opening the second one would otherwise raise the
    // question.
    Access::diagnosticMode (w) = true;
    openSynthPair (w);
    EXPECT_EQ (openAlert (w), nullptr);

    // Leaving diagnostic mode re-arms it.
    Access::diagnosticMode (w) = false;
    // Clearing the flag shows nothing by itself; this call checks again whether both ports are
    // open and the question is due.
    Access::maybeShowStartupSyncPrompt (w);
    ASSERT_NE (openAlert (w), nullptr);
    answer (w, 0);

    // Opening the same input again re-arms the prompt; the output is still open.
    EXPECT_TRUE (Access::openSelectedInput (w));
    ASSERT_NE (openAlert (w), nullptr);
    // The count of 2 shows that the port was really opened a second time and the existing
    // connection was not simply kept.
    EXPECT_EQ (midiDevices.getOpenCount (synthInputId), 2);
}

TEST_F (MidiPortsTest, NotNowStoresThePairLikeInitialSync)
{
    addSynthPorts();
    auto& w = buildLogging();
    openSynthPair (w);
    answer (w, 0);

    // Nothing was stored before the ports were opened, so these four values come from this
    // session.
    auto& store = *Access::settingsStore (w);
    EXPECT_EQ (store.getValue (Keys::a6InputIdentifier), synthInputId);
    EXPECT_EQ (store.getValue (Keys::a6InputName), synthInputName);
    EXPECT_EQ (store.getValue (Keys::a6OutputIdentifier), synthOutputId);
    EXPECT_EQ (store.getValue (Keys::a6OutputName), synthOutputName);
    EXPECT_TRUE (Access::currentA6MidiConnectionMatchesStored (w));
    // NOT NOW still puts the selected slot's Program on the controls.
    // (The start filed the editor's values into the slot, so they are what
    // comes back.)
    EXPECT_TRUE (log (w).endsWith ("Initial A6 sync deferred. A6 mode remains unknown until sync or an editor "
                                   "bank/program selection establishes it.\nApplied 229 stored editor parameter "
                                   "values for USER 000.\n"))
        << log (w);
    // Saved at once, not when the w goes.
    juce::PropertiesFile reread (store.getFile(), juce::PropertiesFile::Options());
    EXPECT_EQ (reread.getValue (Keys::a6OutputName), synthOutputName);
    // The 229 values were applied to the editor's controls only. Deferring the sync sends nothing
    // to the synth.
    EXPECT_TRUE (midiDevices.getSentMessages().empty());
}

TEST_F (MidiPortsTest, ADifferentPairIsDescribedInThePrompt)
{
    addSynthPorts();
    midiDevices.addOutput ("Other Out", "other-out");
    auto& w = buildLogging();
    storePair (w, synthInputId, synthInputName, "other-out", "Other Out");
    Access::scanMidiDevices (w);
    // The pair opened by the scan raises its own question, which has to be closed before the one
    // about the changed pair can be examined.
    answer (w, 0); // the auto-connect opened the stored (other) pair

    select (Access::midiOutput (w).menu, Access::availableMidiOutputs (w), synthOutputId);
    ASSERT_TRUE (Access::openSelectedOutput (w));
    auto* alert = openAlert (w);
    ASSERT_NE (alert, nullptr);
    // Both sides are listed even where they agree: the input is the same in both lines and only
    // the output differs.
    EXPECT_TRUE (alert->getMessage().startsWith ("The A6 MIDI connection is different from the last opened "
                                                 "ports.\n\nPrevious input: A6 MIDI In\nCurrent input: A6 MIDI In"
                                                 "\n\nPrevious output: Other Out\nCurrent output: A6 MIDI Out\n\n"
                                                 "Initial Sync will switch"));
    EXPECT_TRUE (log (w).endsWith ("A6 MIDI connection changed. Initial sync is required to establish Program "
                                   "mode and bank state.\n"));
}

TEST_F (MidiPortsTest, APortThatWillNotOpenStaysClosed)
{
    addSynthPorts();
    auto& w = buildLogging();
    Access::scanMidiDevices (w);
    // The device is still listed by the scan and can be selected; only opening it fails. This
    // separates a refused port from a missing one.
    midiDevices.setOpenFails (synthInputId, true);
    select (Access::midiInput (w).menu, Access::availableMidiInputs (w), synthInputId);
    EXPECT_FALSE (Access::openSelectedInput (w));
    EXPECT_FALSE (Access::a6InputOpen (w));
    // A failed open leaves no input object behind, so the pointer and the open flag agree.
    EXPECT_EQ (Access::a6MidiInput (w), nullptr);
    EXPECT_TRUE (log (w).endsWith ("Could not open MIDI input: A6 MIDI In\n"));

    // Id 0 clears the selection, which takes the other early exit: no device chosen, hence nothing
    // to open.
    Access::midiOutput (w).menu.setSelectedId (0, juce::dontSendNotification);
    EXPECT_FALSE (Access::openSelectedOutput (w));
    EXPECT_TRUE (log (w).endsWith ("No MIDI output selected.\n"));
}

TEST_F (MidiPortsTest, WithoutDirectHardwareAccessEveryOperationRefuses)
{
    addSynthPorts();
    // Passing false builds the window without direct hardware access. The synth's ports exist on
    // the fake devices, yet the scan must list none of them.
    auto& w = build (false);
    Access::setLogEnabled (w, true);
    Access::scanMidiDevices (w);
    EXPECT_TRUE (Access::availableMidiInputs (w).isEmpty());
    EXPECT_EQ (Access::midiInput (w).menu.getNumItems(), 0);
    EXPECT_FALSE (Access::openSelectedInput (w));
    EXPECT_FALSE (Access::openSelectedOutput (w));
    EXPECT_FALSE (Access::openSelectedControllerInput (w));
    // The whole log is compared, so each of the four calls writes its own refusal once and nothing
    // else is logged.
    EXPECT_EQ (log (w), "Plugin mode: use the DAW's MIDI routing. Direct hardware MIDI scanning is disabled for "
                        "this build.\n\nPlugin mode: direct hardware MIDI input is disabled.\n"
                        "Plugin mode: direct hardware MIDI output is disabled.\n"
                        "Plugin mode: direct hardware MIDI controller input is disabled.\n");
}

TEST_F (MidiPortsTest, TheControllerInputIsRememberedWithItsChannelAndMode)
{
    midiDevices.addInput ("Faders", "faders-1");
    auto& w = buildLogging();
    Access::scanMidiDevices (w);
    auto& channelBox = Access::midiControllerChannel (w).menu;
    auto& modeBox = Access::midiControllerMode (w).menu;
    // The frame filled both boxes: id 4 is channel 3 and NRPN.
    ASSERT_EQ (channelBox.getItemText (channelBox.indexOfItemId (4)), "CH 3");
    ASSERT_EQ (modeBox.getItemText (modeBox.indexOfItemId (4)), "NRPN");
    channelBox.setSelectedId (4, juce::dontSendNotification);
    modeBox.setSelectedId (4, juce::dontSendNotification);
    Access::midiControllerInput (w).menu.setSelectedId (1, juce::dontSendNotification);

    ASSERT_TRUE (Access::openSelectedControllerInput (w));
    // The role is what keeps this input apart from the synth's: the port carries it from the
    // moment it is opened.
    EXPECT_EQ (Access::controllerMidiInput (w)->getRole(), A6MidiPortRole::controller);
    auto& store = *Access::settingsStore (w);
    EXPECT_EQ (store.getValue (Keys::controllerInputIdentifier), "faders-1");
    // The two boxes are stored differently. For the channel the setting is the channel number, 3,
    // which is the item id 4 minus 1; for the mode it is the item id itself, 4. Anything that
    // restores these boxes has to keep to that difference.
    EXPECT_EQ (store.getIntValue (Keys::controllerListenChannel), 3);
    EXPECT_EQ (store.getIntValue (Keys::controllerDecodeMode), 4);
    EXPECT_TRUE (log (w).endsWith ("Opened MIDI controller input: Faders on channel CH 3 in NRPN mode.\n\n"));
}

TEST_F (MidiPortsTest, TheSyncAsksForModeGlobalStateAndEditBufferAndTheAnswersArriveAtWireRate)
{
    addSynthPorts();
    auto& w = buildLogging();
    w.stopTimer(); // the overlay shows what the request set, before any tick
    openSynthPair (w);
    // Result 1 starts the sync, which sends its requests during the answer; the clock has not
    // moved yet.
    answer (w, 1);

    const auto sent = midiDevices.getSentMessages();
    ASSERT_EQ (sent.size(), 3u);
    // Byte 5 tells the messages apart: 0x0D selects Program mode, 0x09 asks for the Global state
    // and 0x03 for the edit buffer. The mode is selected first, so the synth is already in Program
    // mode when it answers the other two.
    EXPECT_EQ (sent[0].bytes, (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 }));
    EXPECT_EQ (sent[1].bytes, (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 }));
    EXPECT_EQ (sent[2].bytes, (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 }));

    auto& link = Access::midiLink (w);
    // With the window's timer stopped and the clock still, these values are exactly what the
    // request set. Both answers are outstanding, and stage 1 is the wait for the Global state, as
    // the overlay text says.
    EXPECT_TRUE (link.a6SyncAwaitingGlobal.load());
    EXPECT_TRUE (link.a6SyncAwaitingEditBuffer.load());
    EXPECT_TRUE (link.a6ProgramModeSelected.load());
    EXPECT_EQ (link.a6SyncStage.load(), 1);
    EXPECT_TRUE (Access::syncProgressOverlay (w).isVisible());
    EXPECT_EQ (Access::syncProgressOverlay (w).statusText, "Waiting for A6 Global state...");
    // The sync is not an edit-buffer refresh.
    EXPECT_FALSE (link.editBufferRefreshPending.load());
    EXPECT_TRUE (log (w).contains ("Selected A6 PROGRAM mode: F0 00 00 0E 1D 0D 00 F7\n"
                                   "Requested A6 Global state: F0 00 00 0E 1D 09 00 F7\n"
                                   "Requested A6 Program edit buffer: F0 00 00 0E 1D 03 10 F7\n"));

    // The Global request is in at 5.12 ms and its 18,122-byte answer takes
    // 5,799.04 ms; the edit buffer (751.68 ms) queues behind it.
    clock.advanceBy (10000.0);
    EXPECT_EQ (synth().getMode(), SimulatedA6::Mode::program);
    const auto delivered = midiDevices.getDeliveredMessages();
    ASSERT_EQ (delivered.size(), 2u);
    // 0x08 is the synth's answer to the 0x09 request. It comes first because the requests are
    // answered in the order they arrive.
    EXPECT_EQ (delivered[0].bytes[5], 0x08);
    EXPECT_EQ (delivered[0].bytes.size(), 18122u);
    EXPECT_NEAR (delivered[0].timeMs, 5.12 + 5799.04, 1.0e-6);
    EXPECT_EQ (delivered[1].bytes, synth().makeEditBufferDump());
    // The edit-buffer request is in after 24 bytes, at 7.68 ms, while the Global answer is still
    // going out. Its own answer starts only when that one ends, so the two durations add up.
    EXPECT_NEAR (delivered[1].timeMs, 5.12 + 5799.04 + 751.68, 1.0e-6);
}

TEST_F (MidiPortsTest, TheSyncNeedsAnOutput)
{
    // Built without a host function and with no port opened, so the request has nowhere to go.
    MainComponent w (true, {}, false, {}, A6MidiLinkServices { &midiDevices, &clock });
    removeStartHintFromLog (w);
    Access::setLogEnabled (w, true);
    Access::requestA6Sync (w, true);
    EXPECT_EQ (log (w), "No MIDI output is open. Open the A6 MIDI output first.\n");
    // The check for an output comes before any state is set. Otherwise the overlay would be left
    // waiting for an answer to a request that was never sent.
    EXPECT_FALSE (Access::syncProgressOverlay (w).isVisible());
    EXPECT_FALSE (Access::midiLink (w).a6SyncAwaitingGlobal.load());
}

TEST_F (MidiPortsTest, ClosingTheWindowStopsAndReleasesThePorts)
{
    addSynthPorts();
    auto& w = buildLogging();
    openSynthPair (w);
    answer (w, 0);
    ASSERT_TRUE (midiDevices.isInputOpen (synthInputId));

    // Destroys the window, so w is dangling from here on and only the fake devices and the synth
    // may be used.
    MainWindowFixture::window.reset();
    EXPECT_FALSE (midiDevices.isInputOpen (synthInputId));
    EXPECT_FALSE (midiDevices.isOutputOpen (synthOutputId));

    // The synth talking to a closed port reaches nobody.
    synth().sendRawBytes ({ 0xC0, 1 });
    clock.advanceBy (10.0);
    // The clock was advanced far enough for the two bytes to arrive, so an empty list means that
    // they were not delivered, not that they were still on their way.
    EXPECT_TRUE (midiDevices.getDeliveredMessages().empty());
}
