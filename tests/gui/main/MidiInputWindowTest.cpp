/*
 * Drives a window built by the fixture with MIDI input and reads the outcome from its link state,
 * program library, log pane and alert overlay. Input takes three roads: a direct call to
 * handleHostMidiMessage, fake device ports fed by a simulated synth, and a plugin processor whose
 * blocks and timer are run by hand. The later tests skip the bytes, publish a selection on the
 * link and run the step that applies it. The window shares the fixture's clock, so port deliveries
 * and the selection guard's deadline depend on how far a test advances it.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SimulatedA6HostAttachment.h"
#include "plugin/A6PluginProcessor.h"
#include "plugin/OrvaneScaledHost.h"

// The window's side of the MIDI input: host MIDI and the hardware inputs
// reach the router, a dump split over several reads is filed once, and the
// pump's step that follows a selection reported by the synth.

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;

juce::MidiMessage message (const Bytes& bytes)
{
    return juce::MidiMessage (bytes.data(), (int) bytes.size());
}

struct MidiInputWindowTest : MainWindowFixture
{
    // Item ids are the device's index plus 1, because a ComboBox uses id 0 for "nothing selected".
    // The box's listeners are not told, so choosing a device here opens nothing; the caller does
    // that next. With no matching identifier the old selection stays.
    static void select (juce::ComboBox& box, const juce::Array<juce::MidiDeviceInfo>& devices, const char* id)
    {
        for (int i = 0; i < devices.size(); ++i)
            if (devices[i].identifier == id)
                box.setSelectedId (i + 1, juce::dontSendNotification);
    }

    // The synth's ports, opened without the initial-sync question.
    void openSynthPorts (MainComponent& w)
    {
        addSynthPorts();
        ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    }

    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }

    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    // Publishes the selection on the link and applies it in the same call, so the result can be
    // checked at once without waiting for a timer tick.
    static void report (MainComponent& w, int bank, int program)
    {
        Access::midiLink (w).publishIncomingSelection ({ bank, program, false, bank < 3 });
        Access::applyPendingA6GlobalProgramSelection (w);
    }

    // Puts the link in the state of a selection just made in the editor, with a deadline 8000 ms
    // ahead on the fake clock. The active flag is set last, once the bank, program and deadline it
    // refers to are in place.
    void armAppSelection (MainComponent& w, int bank, int program)
    {
        auto& link = Access::midiLink (w);
        link.appSelectionGuardBank = bank;
        link.appSelectionGuardProgram = program;
        link.appSelectionGuardDeadlineMs = clock.currentTimeMillis() + 8000;
        link.appSelectionGuardActive = true;
    }
};
} // namespace

TEST_F (MidiInputWindowTest, AnNrpnFromTheHostLeavesTheLastReceivedNrpnOnItsChannel)
{
    auto& w = build();
    // Controllers 99 and 98 carry the parameter number and 6 and 38 its value, 7 bits each, high
    // half first. Here 3 * 128 + 17 = 401 and 10 * 128 + 5 = 1285. The low nibble of status 0xB0
    // is 0, which is channel 1.
    for (const auto& bytes : { Bytes { 0xB0, 0x63, 0x03 }, Bytes { 0xB0, 0x62, 0x11 }, Bytes { 0xB0, 0x06, 0x0A },
                               Bytes { 0xB0, 0x26, 0x05 } })
        w.handleHostMidiMessage (message (bytes));

    const auto& link = Access::midiLink (w);
    EXPECT_EQ (link.lastReceivedNrpn.load(), 401);
    EXPECT_EQ (link.lastReceivedNrpnValue.load(), 1285);
    EXPECT_EQ (link.lastReceivedNrpnChannel.load(), 1);
}

TEST_F (MidiInputWindowTest, TheHardwareInputsNrpnsReachTheSameStateAndAControllerPortIsNotTheSynth)
{
    auto& w = build();
    openSynthPorts (w);
    synth().sendFrontPanelNrpn (3, 2304, 3000);
    // Nothing the synth sends reaches the window until the clock moves, so the checks below need
    // this step.
    clock.advanceBy (50);

    const auto row = (size_t) findA6ParameterIndexById ("filter1.frequency");
    EXPECT_EQ (Access::midiLink (w).pendingIncomingRawValues[row].load(), 3000);
    EXPECT_EQ (Access::midiLink (w).lastReceivedNrpnChannel.load(), 3);

    // The same bytes on the controller's input are the controller's: they
    // go to MIDI control, and nothing of the synth's state moves.
    midiDevices.addInput ("Controller", "controller-in");
    Access::scanMidiDevices (w);
    select (Access::midiControllerInput (w).menu, Access::availableMidiInputs (w), "controller-in");
    ASSERT_TRUE (Access::openSelectedControllerInput (w));
    // -1 lies outside the raw values an NRPN can carry, so a store of any value would show. The
    // bytes below spell NRPN 18 * 128 + 0 = 2304, the same parameter as above, with value 1 * 128
    // + 1 = 129.
    Access::midiLink (w).pendingIncomingRawValues[row] = -1;
    for (const auto& bytes : { Bytes { 0xB2, 99, 18 }, Bytes { 0xB2, 98, 0 }, Bytes { 0xB2, 6, 1 }, Bytes { 0xB2, 38, 1 } })
        midiDevices.deliverToInput ("controller-in", bytes);
    EXPECT_EQ (Access::midiLink (w).pendingIncomingRawValues[row].load(), -1);
    EXPECT_EQ (Access::midiLink (w).lastReceivedNrpnChannel.load(), 3);
}

TEST_F (MidiInputWindowTest, AStoredDumpSplitAcrossReadsIsFiledOnce)
{
    auto& w = build();
    openSynthPorts (w);
    // The bank read has to be open before the dump arrives: the count and the per-slot arrays
    // checked below belong to this read.
    Access::midiInputRouter (w).beginBankRead (0, A6MidiLinkState::bankSync);

    SimulatedA6::FaultRule split;
    split.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    split.opcode = 0x00;
    split.action = SimulatedA6::FaultRule::Action::split;
    // The cuts fall after 7, 607 and 1507 bytes, all inside the 2350-byte dump. MIDI allows a
    // real-time byte in the middle of a sysex message, and it must not end up in the stored data;
    // one byte too many would show in the size check.
    split.chunkSizes = { 7, 600, 900 };
    split.realtimeByteInside = true;
    synth().addFault (split);
    synth().sendRawBytes (synth().makeStoredProgramDump (0, 5));
    // At the MIDI wire rate of 0.32 ms a byte, 2350 bytes take 752 ms, so 2000 ms leaves room for
    // the whole dump.
    clock.advanceBy (2000);

    auto& library = Access::library (w);
    EXPECT_EQ (library.bankReadReceivedCount.load(), 1);
    // The received count is atomic and is read without the lock; the slot arrays and the dumps are
    // read while holding it.
    const juce::ScopedLock lock (library.programDumpLock);
    EXPECT_TRUE (library.bankReadReceived[5]);
    EXPECT_FALSE (library.bankReadUnreadable[5]);
    EXPECT_EQ (library.bankReadDumps[5].getSize(), 2350u);
    // Shows that the input really saw an unfinished sysex message, so the checks above did not
    // pass on a dump that came in one piece.
    EXPECT_GT (midiDevices.getPartialSysexCount (synthInputId), 0);
}

TEST_F (MidiInputWindowTest, ThePluginsHostMidiReachesTheInputStateThroughTheProcessorTimer)
{
    SimulatedA6 hostSynth (clock);
    // The factory wires the editor as the plugin does: its MIDI goes to sendMidiToHost and its
    // parameter reports to reportToHost. It must return an OrvaneScaledHost, since the surface is
    // cast to that type below without a check.
    A6PluginProcessor processor ([this] (A6PluginProcessor& p) -> std::unique_ptr<juce::Component>
                                 {
                                     return std::make_unique<OrvaneScaledHost> (
                                         true, [&p] (const juce::MidiMessage& m) { p.sendMidiToHost (m); }, false,
                                         [&p] (const juce::String& targetId, int raw, a6::HostReportOrigin origin)
                                         { p.reportToHost (targetId, raw, origin); },
                                         A6MidiLinkServices { &midiDevices, &clock });
                                 });
    processor.prepareToPlay (48000.0, 512);
    auto& w = static_cast<OrvaneScaledHost*> (processor.getOrCreateEditorSurface())->getMainComponent();
    SimulatedA6HostAttachment host (hostSynth);
    // Each round runs one audio block and then the timer callback by hand, in that order, so that
    // MIDI taken in by processBlock can be passed on to the editor in the same round. A block of
    // 512 samples at 48 kHz is about 10.7 ms.
    const auto runBlocks = [&] (int count)
    {
        for (int i = 0; i < count; ++i)
        {
            host.runBlock (
                [&processor] (juce::MidiBuffer& midi)
                {
                    juce::AudioBuffer<float> audio (2, 512);
                    processor.processBlock (audio, midi);
                });
            processor.timerCallback();
        }
    };

    // A front-panel NRPN.
    hostSynth.sendFrontPanelNrpn (2, 2304, 1234);
    runBlocks (10);
    const auto row = (size_t) findA6ParameterIndexById ("filter1.frequency");
    EXPECT_EQ (Access::midiLink (w).pendingIncomingRawValues[row].load(), 1234);
    EXPECT_EQ (Access::midiLink (w).lastReceivedNrpnChannel.load(), 2);

    // A Mix read: the request leaves through processBlock and the dump comes
    // back through the host's buffer and the processor's timer.
    Access::library (w).selectedBankIndex = 3;
    // Bank and slot are chosen before the request, because the Mix that comes back is expected
    // under the slot selected here.
    Access::library (w).setSelectedProgramSlot (9);
    Access::requestA6MixEditBufferRefresh (w, false);
    runBlocks (60);
    EXPECT_EQ (Access::currentMixPayload (w), hostSynth.getCurrentMix());
    EXPECT_EQ (Access::currentMixSlot (w), 9);
}

//==============================================================================
TEST_F (MidiInputWindowTest, AReportedBankTheSelectorDoesNotHaveIsLoggedAndDropped)
{
    auto& w = build();
    Access::showMonitorTool (w);
    // Disabled beforehand so that the last check can tell whether the dropped report still brought
    // the bank buttons up to date.
    Access::bankRightButton (w).setEnabled (false);
    report (w, 5, 3);

    EXPECT_TRUE (log (w).contains ("SYNC: A6 reported program bank 5, but this app does not have that bank in the "
                                   "selector yet.\n\n"));
    EXPECT_EQ (Access::library (w).selectedBankIndex.load(), 0);
    EXPECT_TRUE (Access::bankRightButton (w).isEnabled());
}

TEST_F (MidiInputWindowTest, WhileTheEditorsSelectionIsGuardedAnotherReportWaitsForTheDeadline)
{
    auto& w = build();
    Access::showMonitorTool (w);
    auto& library = Access::library (w);
    library.setSelectedProgramSlot (10);
    // The guard names the slot that is already selected. A report of slot 11 then disagrees with
    // it and is ignored, while a report of slot 10 agrees and is followed.
    armAppSelection (w, 0, 10);

    report (w, 0, 11);
    EXPECT_TRUE (log (w).contains ("SYNC: ignored incoming A6 selector update USER 011 because the app-selected "
                                   "bottom-bar program is USER 010.\n"));
    EXPECT_EQ (library.getSelectedProgramSlot(), 10);

    // The report equal to the guarded selection is followed.
    report (w, 0, 10);
    EXPECT_TRUE (log (w).contains ("SYNC: matched app to A6 Global state: USER 010.\n\n"));

    // Moves the clock exactly to the deadline set by armAppSelection, after which slot 11, refused
    // above, is accepted.
    clock.advanceBy (8000);
    report (w, 0, 11);
    EXPECT_EQ (library.getSelectedProgramSlot(), 11);
    EXPECT_TRUE (Access::midiLink (w).a6ModeConfirmed.load());

    // A program beyond 127 is followed as 127.
    report (w, 2, 200);
    EXPECT_EQ (library.selectedBankIndex.load(), 2);
    EXPECT_EQ (library.getSelectedProgramSlot(), 127);
    EXPECT_TRUE (log (w).contains ("SYNC: matched app to A6 Global state: PRESET2 127.\n\n"));
}

TEST_F (MidiInputWindowTest, UnsavedEditsAskBeforeAReportMovesTheSelection)
{
    auto& w = build();
    Access::showMonitorTool (w);
    // The accessor returns a reference, so this sets the window's own flag, as an edit in the
    // window would leave it.
    Access::programHasUnsavedEdits (w) = true;

    report (w, 1, 4);
    auto* alert = openAlert (w);
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "Unsaved Program Changes");
    EXPECT_EQ (Access::library (w).selectedBankIndex.load(), 0);

    // While the question is open another report is dropped.
    report (w, 1, 5);
    // The same pointer means that the first question is still the open one. The YES below
    // therefore leads to slot 4 of the first report and not to slot 5 of the second.
    EXPECT_EQ (openAlert (w), alert);

    alert->deliverResult (1);
    // The answer is posted to the message loop, not handled inside deliverResult, so messages have
    // to be pumped before its effect can be read.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return openAlert (w) == nullptr; }));
    EXPECT_EQ (Access::library (w).selectedBankIndex.load(), 1);
    EXPECT_EQ (Access::library (w).getSelectedProgramSlot(), 4);
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));

    // NO keeps the editor where it was.
    Access::programHasUnsavedEdits (w) = true;
    report (w, 0, 0);
    ASSERT_NE (openAlert (w), nullptr);
    openAlert (w)->deliverResult (0);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return openAlert (w) == nullptr; }));
    EXPECT_EQ (Access::library (w).selectedBankIndex.load(), 1);
    EXPECT_TRUE (log (w).contains ("Program change cancelled; current program has unsaved local edits.\n"));

    // The same slot never asks.
    report (w, 1, 4);
    // The unsaved flag was raised again above, so what keeps the question away is that the report
    // names bank 1, slot 4, where the editor already is.
    EXPECT_EQ (openAlert (w), nullptr);
}
