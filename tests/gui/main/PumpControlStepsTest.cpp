/*
 * Feeds controller moves, received parameter values and typed notes into a window, then calls its
 * timer by hand and looks at what a single tick did. Results are read at three places: the
 * control's raw value, the changes reported to the host, and the NRPNs sent to the host, which
 * differ by where a change came from. Time moves when a test advances the simulated clock, so the
 * 34 ms wait for a 14-bit partner and the 750 ms quiet periods are tested to either side of their
 * limits. Most tests fill the queues directly, and one sends raw MIDI bytes through a controller
 * port.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

// The pump's controller steps (MIDI learn, controller events) and its
// quiet-period saves on a headless window with the simulated clock; the
// tests fill the MIDI-control queues as the controller input would and call
// timerCallback() themselves.

namespace
{
using Access = MainComponentTestAccess;

struct PumpControlSteps : MainWindowFixture
{
    // The id must name an existing control, and for info() an existing parameter, because the
    // returned pointer is dereferenced unchecked.
    static ParameterControl& control (MainComponent& w, const char* id) { return *Access::findControlById (w, id); }
    static const A6ParameterInfo& info (const char* id) { return *findA6ParameterById (id); }

    // dataMsb is the 7-bit data byte and value the same position on the 14-bit scale. A 7-bit
    // position is multiplied by 129, so 127 becomes 16383; a 14-bit pair gives MSB * 128 + LSB, so
    // 64 and 0 become 8192.
    void queueEvent (MainComponent& w, int type, int channel, int controller, int lsb, int dataMsb, int value)
    {
        Access::midiControlQueues (w).queueEvent (
            A6MidiControl::makeEvent (type, channel, controller, lsb, dataMsb, value, clock.getMillisecondCounter()));
    }

    // Set mayBeFourteenBitHalf for a controller that could be the MSB of a pair. Such a candidate
    // waits for its LSB before it is learned, counted from the clock time stamped here.
    void queueCandidate (MainComponent& w, A6MidiControl::Assignment assignment, bool mayBeFourteenBitHalf = false)
    {
        Access::midiControlQueues (w).queueLearnCandidate (assignment, {}, mayBeFourteenBitHalf,
                                                          clock.getMillisecondCounter());
    }

    // Counts over the whole test, since reportedToHost is not cleared in between. A report is
    // separate from the NRPNs in sentToHost: a received value causes the first but not the second.
    int reportsOf (const char* id) const
    {
        return (int) std::count_if (reportedToHost.begin(), reportedToHost.end(),
                                    [id] (const auto& report) { return report.first == id; });
    }

    // The NRPNs the window sent the host for one parameter, in order.
    std::vector<int> sentValuesOf (const char* id) const
    {
        std::vector<int> values;
        for (const auto& [nrpn, value] : SentNrpns::in (sentToHost))
            if (nrpn == info (id).nrpn)
                values.push_back (value);
        return values;
    }

    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }

    // Typing: the editor tells its listener of a change on the message loop,
    // which these tests do not run, so the change is delivered here.
    static void typeNotes (MainComponent& w, const juce::String& text)
    {
        // The text is set without a message so that the change is delivered exactly once, by the
        // direct call below.
        auto& editor = Access::notesEditor (w);
        editor.setText (text, false);
        ASSERT_TRUE (editor.onTextChange != nullptr);
        editor.onTextChange();
    }

    juce::File environmentFile() const
    {
        return folders.orvaneDataFolder().getChildFile ("Environments/Default.a6x");
    }
};

constexpr int pumpControlCc7 = A6MidiControl::Assignment::sevenBitCc;
constexpr int pumpControlCc14 = A6MidiControl::Assignment::fourteenBitCc;
constexpr int pumpControlNrpn = A6MidiControl::Assignment::nrpn;
} // namespace

TEST_F (PumpControlSteps, ATickThatLearnsLeavesItsControllerEventsForTheNextTick)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    auto& frequency = control (w, "filter1.frequency");
    // Starts from a known value without reporting it, so the counts below begin at zero.
    frequency.setCurrentRawSilently (0);
    Access::selectedMidiControlTargetId (w) = "filter1.frequency";
    Access::midiControlQueues (w).learnArmed = true;
    Access::midiControlLearnButton (w).setToggleState (true, juce::dontSendNotification);

    // The fields are input type, channel, controller and LSB controller. The event queued next is
    // the same knob at full travel.
    queueCandidate (w, { pumpControlCc7, 1, 20, 32 });
    queueEvent (w, pumpControlCc7, 1, 20, 32, 127, 16383);
    w.timerCallback();

    const auto learned = Access::midiControlAssignmentStore (w).assignments.find ("filter1.frequency");
    ASSERT_NE (learned, Access::midiControlAssignmentStore (w).assignments.end());
    EXPECT_EQ (learned->second.controller, 20);
    EXPECT_FALSE (Access::midiControlQueues (w).learnArmed.load());
    EXPECT_FALSE (Access::midiControlLearnButton (w).getToggleState());
    // Remembered so that a 14-bit move of the same controller soon afterwards can still turn this
    // 7-bit assignment into a pair, as the next test does.
    EXPECT_EQ (Access::recentSevenBitLearnTargetId (w), "filter1.frequency");
    EXPECT_TRUE (log (w).contains ("MIDI CONTROL assigned CC 7-BIT CH 1 20 to "));
    EXPECT_TRUE (Access::midiControlTargetDisplay (w).getText().endsWith ("MIDI CONTROL: CC 7-BIT CH 1 20"));
    // The assignment is stored at once, one line per target: id, type, channel, controller and LSB
    // controller.
    EXPECT_EQ (Access::settingsStore (w)->getValue ("midiControl.ccAssignments"),
               "filter1.frequency=7bitCc,1,20,32\n");
    // The move that taught the assignment is still queued. It is delayed by one tick, not lost,
    // and the second callback applies it.
    EXPECT_EQ (Access::midiControlQueues (w).getEventCount(), 1u);
    EXPECT_EQ (frequency.getCurrentRaw(), 0);
    EXPECT_EQ (reportsOf ("filter1.frequency"), 0);

    w.timerCallback();
    EXPECT_EQ (frequency.getCurrentRaw(), frequency.info.rawMax);
    EXPECT_EQ (reportsOf ("filter1.frequency"), 1);
    EXPECT_EQ (sentValuesOf ("filter1.frequency"), std::vector<int> { frequency.info.rawMax });
}

TEST_F (PumpControlSteps, HeldHalvesOfAFourteenBitPairHoldTheEventsBackToo)
{
    auto& w = buildStill();
    auto& resonance = control (w, "filter1.resonance");
    resonance.setCurrentRawSilently (0);
    // Channel 0 accepts any channel, so the channel 1 event below matches. Resonance is already
    // assigned, so it would move at once if the waiting candidate did not hold the events back.
    Access::midiControlAssignmentStore (w).assignments["filter1.resonance"] = { pumpControlCc7, 0, 5, 32 };
    Access::selectedMidiControlTargetId (w) = "filter1.frequency";
    Access::midiControlQueues (w).learnArmed = true;

    // CC 1 pairs with CC 33, 32 higher, so it cannot be learned as a 7-bit control until that
    // partner has had time to arrive.
    queueCandidate (w, { pumpControlCc7, 1, 1, 32 }, true);
    queueEvent (w, pumpControlCc7, 1, 5, 32, 127, 16383);
    w.timerCallback();
    EXPECT_EQ (Access::midiControlQueues (w).getLearnCandidateCount(), 1u);
    EXPECT_TRUE (Access::midiControlQueues (w).learnArmed.load());
    EXPECT_EQ (Access::midiControlQueues (w).getEventCount(), 1u);

    // No LSB followed within 34 ms: CC 1 is learned as the 7-bit control it is.
    clock.advanceBy (35);
    w.timerCallback();
    EXPECT_EQ (Access::midiControlAssignmentStore (w).assignments.at ("filter1.frequency").inputType, pumpControlCc7);
    // This tick learned something, so it too leaves the event alone. Resonance moves on the tick
    // after.
    EXPECT_EQ (resonance.getCurrentRaw(), 0);

    w.timerCallback();
    EXPECT_EQ (resonance.getCurrentRaw(), resonance.info.rawMax);

    // A 14-bit move of CC 1 within a second upgrades the 7-bit learn.
    queueEvent (w, pumpControlCc14, 1, 1, 33, 64, 8192);
    w.timerCallback();
    const auto upgraded = Access::midiControlAssignmentStore (w).assignments.at ("filter1.frequency");
    EXPECT_EQ (upgraded.inputType, pumpControlCc14);
    EXPECT_EQ (upgraded.controllerLsb, 33);
    EXPECT_TRUE (Access::recentSevenBitLearnTargetId (w).isEmpty());
}

TEST_F (PumpControlSteps, AControllerMovedParameterIsSentAndReportedAReceivedOneOnlyReported)
{
    auto& w = buildStill();
    auto& frequency = control (w, "filter1.frequency");
    frequency.setCurrentRawSilently (0);
    Access::midiControlAssignmentStore (w).assignments["filter1.frequency"] = { pumpControlNrpn, 0, 1, 2 };

    queueEvent (w, pumpControlNrpn, 4, 1, 2, 64, 8192);
    w.timerCallback();
    // Leaves rawMin out, so it holds for a range that starts at 0. With a rawMax of 4095, 8192 /
    // 16383 gives 2047.6, which rounds to 2048.
    const auto expected = (int) std::lround (8192.0 / 16383.0 * frequency.info.rawMax);
    EXPECT_EQ (frequency.getCurrentRaw(), expected);
    EXPECT_EQ (reportsOf ("filter1.frequency"), 1);
    EXPECT_EQ (sentValuesOf ("filter1.frequency"), std::vector<int> { expected });
    EXPECT_EQ (Access::selectedParameterId (w), "filter1.frequency");

    // Cleared so that the last check sees just what the received value causes. Sending that value
    // out again would return it to where it came from.
    sentToHost.clear();
    // Stands for a value received from the synth: the slot is found by parameter index, and the
    // next tick picks the value up.
    Access::midiLink (w).pendingIncomingRawValues[(size_t) findA6ParameterIndexById ("filter1.frequency")] = 100;
    w.timerCallback();
    EXPECT_EQ (frequency.getCurrentRaw(), 100);
    EXPECT_EQ (reportsOf ("filter1.frequency"), 2);
    EXPECT_TRUE (SentNrpns::in (sentToHost).empty());
}

TEST_F (PumpControlSteps, TenEventsOfOneKnobInATickApplyOnlyTheLastAndOverflowIsReported)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    auto& frequency = control (w, "filter1.frequency");
    // A legacy assignment holds a controller number and no channel, so the events on channel 9
    // still match.
    Access::midiControlAssignmentStore (w).legacyCcAssignments["filter1.frequency"] = 20;

    // The last event has data 90 and value 90 * 129 = 11610. Since 16383 is 127 * 129, that is the
    // same fraction as the 90 / 127 expected below.
    for (int value = 0; value < 10; ++value)
        queueEvent (w, pumpControlCc7, 9, 20, 32, value * 10, value * 10 * 129);
    w.timerCallback();
    const auto expected = A6MidiControl::getRawForFraction (frequency.info.rawMin, frequency.info.rawMax, 90.0 / 127.0);
    EXPECT_EQ (frequency.getCurrentRaw(), expected);
    EXPECT_EQ (reportsOf ("filter1.frequency"), 1);
    EXPECT_EQ (sentValuesOf ("filter1.frequency"), std::vector<int> { expected });

    // The tick above emptied the queue, so 130 events exceed the 128 places by two. CC 100 has no
    // assignment here, so the events that fit move nothing.
    for (int i = 0; i < 130; ++i)
        queueEvent (w, pumpControlCc7, 1, 100, 32, 1, 129);
    w.timerCallback();
    EXPECT_TRUE (log (w).contains ("MIDI control: discarded 2 queued controller events because more than 128 were "
                                   "waiting.\n"));
}

TEST_F (PumpControlSteps, TheMorphKnobAndAMacroFollowTheirControllers)
{
    auto& w = buildStill();
    auto& store = Access::midiControlAssignmentStore (w);
    store.assignments["__morph"] = { pumpControlCc7, 0, 30, 32 };
    store.assignments["__macro3"] = { pumpControlCc7, 0, 31, 32 };
    // Macro indexes start at 0, so index 2 is the macro addressed as __macro3.
    Access::macroTargetIds (w)[2] = "filter1.resonance";
    auto& resonance = control (w, "filter1.resonance");
    resonance.setCurrentRawSilently (0);

    // Two different controllers in one tick both take effect; the rule that the last event wins
    // applies to repeated moves of the same one.
    queueEvent (w, pumpControlCc7, 1, 30, 32, 127, 16383);
    queueEvent (w, pumpControlCc7, 1, 31, 32, 127, 16383);
    w.timerCallback();
    EXPECT_DOUBLE_EQ (Access::morphKnob (w).getValue(), 100.0);
    EXPECT_DOUBLE_EQ (Access::macroKnobs (w)[2].getValue(), 100.0);
    // The macro passes its position on: at 100 its target goes to rawMax, and that change is sent
    // and reported like a direct controller move.
    EXPECT_EQ (resonance.getCurrentRaw(), resonance.info.rawMax);
    EXPECT_EQ (reportsOf ("filter1.resonance"), 1);
    EXPECT_EQ (sentValuesOf ("filter1.resonance"), std::vector<int> { resonance.info.rawMax });
    // Turning a macro selects it, for the MIDI CONTROL tool too.
    EXPECT_EQ (Access::selectedMidiControlTargetId (w), "__macro3");
}

TEST_F (PumpControlSteps, FollowIncomingOffStillFeedsTheMacrosAndTheCaptureLine)
{
    auto& w = buildStill();
    Access::followIncomingToggle (w).setToggleState (false, juce::dontSendNotification);
    auto& frequency = control (w, "filter1.frequency");
    frequency.setCurrentRawSilently (0);
    // Two macros are set up: index 0 already follows the frequency, while index 1 is waiting to be
    // given a target by the next parameter that moves.
    Access::macroTargetIds (w)[0] = "filter1.frequency";
    Access::macroAssignMode (w) = true;
    Access::macroState (w).selectedMacroIndex = 1;
    Access::macroState (w).macroWaitingForAssignment = true;

    Access::midiLink (w).pendingIncomingRawValues[(size_t) findA6ParameterIndexById ("filter1.frequency")] = 4095;
    w.timerCallback();

    // The control stays put and the host hears nothing, yet the same value moves macro 0, becomes
    // the target of macro 1 and shows in the capture line. Raw 4095 is the top of the range, so
    // both macros read 100.
    EXPECT_EQ (frequency.getCurrentRaw(), 0);
    EXPECT_TRUE (reportedToHost.empty());
    EXPECT_DOUBLE_EQ (Access::macroKnobs (w)[0].getValue(), 100.0);
    EXPECT_EQ (Access::macroTargetIds (w)[1], "filter1.frequency");
    EXPECT_DOUBLE_EQ (Access::macroKnobs (w)[1].getValue(), 100.0);
    EXPECT_TRUE (Access::captureCurrentParameterLabel (w).getText().endsWith ("/ raw 4095"));
}

TEST_F (PumpControlSteps, NotesAndToolsAreSavedAfter750MsOfQuietAndNotBefore)
{
    const auto programFile = folders.root.getChildFile ("Lead.a6p");
    ASSERT_TRUE (programFile.replaceWithText (R"({"schema":"a6.program.v1","name":"Lead","sysexBase64":"AAAA"})"));
    auto& w = buildStill();
    Access::autoSaveToolsEnabled (w) = true;
    // Ties the notes of bank 0, slot 0 to this file, which is where the tools save later writes
    // them.
    Access::library (w).currentLibrarianSourceFiles[0][0] = programFile.getFullPathName();

    typeNotes (w, "first");
    clock.advanceBy (500);
    w.timerCallback();
    // Typing again restarts the quiet period. The tick 749 ms later is 1249 ms after the first
    // text and must still save nothing.
    typeNotes (w, "first draft");
    clock.advanceBy (749);
    w.timerCallback();
    EXPECT_TRUE (Access::notesPending (w));
    EXPECT_TRUE (Access::library (w).currentProgramNotes[0][0].isEmpty());

    clock.advanceBy (1);
    w.timerCallback();
    EXPECT_EQ (Access::library (w).currentProgramNotes[0][0], "first draft");
    // The environment file is written by a save that may still be pending, so it must finish
    // before the file is read.
    Access::waitForPendingExchangeSaves (w);
    EXPECT_TRUE (environmentFile().loadFileAsString().contains ("first draft"));
    // Storing the notes starts a second quiet period of 750 ms for the Program file. That file is
    // therefore written 2000 ms after the first text: 500 + 750 + 750.
    EXPECT_TRUE (Access::toolsAutoSave (w).pending);

    clock.advanceBy (749);
    w.timerCallback();
    EXPECT_FALSE (programFile.loadFileAsString().contains ("first draft"));
    clock.advanceBy (1);
    w.timerCallback();
    const auto document = juce::JSON::parse (programFile.loadFileAsString());
    EXPECT_EQ (document["notes"].toString(), "first draft");
    // Saving the notes updates the existing document and must leave its other entries as they
    // were.
    EXPECT_EQ (document["sysexBase64"].toString(), "AAAA");
    EXPECT_FALSE (Access::toolsAutoSave (w).pending);
}

TEST_F (PumpControlSteps, ClosingTheWindowWritesNotesThatStillWait)
{
    auto& w = buildStill();
    Access::notesScope (w) = 3;
    typeNotes (w, "written at close");
    // 100 ms is well short of the quiet period, so the text is still waiting when the window goes.
    clock.advanceBy (100);
    w.timerCallback();
    EXPECT_FALSE (environmentFile().loadFileAsString().contains ("written at close"));

    // Destroys the window, so w must not be used after this. The file is read straight away, which
    // means the notes have to be on disk before the destructor returns.
    window.reset();
    EXPECT_TRUE (environmentFile().loadFileAsString().contains ("written at close"));
}

TEST_F (PumpControlSteps, TheLastNrpnLineInDiagnosticMode)
{
    auto& w = buildStill();
    Access::diagnosticMode (w) = true;
    w.timerCallback();
    EXPECT_EQ (Access::lastNrpnLabel (w).getText(), "Last NRPN: none");

    auto& link = Access::midiLink (w);
    link.lastReceivedNrpnChannel = 2;
    // A number that belongs to no parameter, so the label has to say so instead of naming one.
    link.lastReceivedNrpn = 16000;
    link.lastReceivedNrpnValue = 5;
    w.timerCallback();
    EXPECT_EQ (Access::lastNrpnLabel (w).getText(), "Last NRPN: ch 2 / 16000 = 5 (unmapped)");

    // The channel and value stay as they were. Changing the number alone must turn the unmapped
    // note into something else in the brackets.
    link.lastReceivedNrpn = info ("filter1.frequency").nrpn;
    w.timerCallback();
    EXPECT_TRUE (Access::lastNrpnLabel (w).getText().endsWith (")"));
    EXPECT_FALSE (Access::lastNrpnLabel (w).getText().contains ("unmapped"));
}

TEST_F (PumpControlSteps, AKnobOnTheControllerInputIsLearnedAndThenDrivesItsParameter)
{
    auto& w = buildStill();
    midiDevices.addInput ("Controller", "controller-in");
    ASSERT_TRUE (Access::openControllerInput (w, "controller-in"));

    auto& frequency = control (w, "filter1.frequency");
    frequency.setCurrentRawSilently (0);
    Access::selectedMidiControlTargetId (w) = "filter1.frequency";
    Access::midiControlQueues (w).learnArmed = true;

    // CC 20 might be the MSB of a 14-bit pair: it is held for a tick first.
    midiDevices.deliverToInput ("controller-in", { 0xB0, 20, 5 });
    w.timerCallback();
    EXPECT_TRUE (Access::midiControlAssignmentStore (w).assignments.empty());
    // 40 ms is past the 34 ms wait for an LSB, so this tick learns CC 20 as a 7-bit control.
    clock.advanceBy (40);
    w.timerCallback();
    ASSERT_EQ (Access::midiControlAssignmentStore (w).assignments.count ("filter1.frequency"), 1u);

    midiDevices.deliverToInput ("controller-in", { 0xB0, 20, 127 });
    w.timerCallback();
    EXPECT_EQ (frequency.getCurrentRaw(), frequency.info.rawMax);
    // The position 5 that taught the knob never shows up among the sent values; the list holds the
    // final position alone.
    EXPECT_EQ (sentValuesOf ("filter1.frequency"), std::vector<int> { frequency.info.rawMax });

    // A 14-bit knob: its LSB 10 ms after the MSB makes the pair the learned control.
    Access::showMonitorTool (w);
    Access::sendImmediatelyToggle (w).setToggleState (true, juce::dontSendNotification);
    auto& resonance = control (w, "filter1.resonance");
    Access::selectedMidiControlTargetId (w) = "filter1.resonance";
    Access::midiControlQueues (w).learnArmed = true;
    // Status 0xB2 is a controller on channel 3, because MIDI counts channels from 0 in the status
    // byte. No tick runs between the two halves, and the 10 ms gap is inside the wait for the LSB.
    midiDevices.deliverToInput ("controller-in", { 0xB2, 1, 64 });
    clock.advanceBy (10);
    midiDevices.deliverToInput ("controller-in", { 0xB2, 33, 10 });
    w.timerCallback();
    const auto learned = Access::midiControlAssignmentStore (w).assignments.at ("filter1.resonance");
    EXPECT_EQ (learned.inputType, pumpControlCc14);
    EXPECT_EQ (learned.controller, 1);
    EXPECT_EQ (learned.controllerLsb, 33);
    EXPECT_TRUE (log (w).contains ("MIDI CONTROL assigned CC 14-BIT CH 3 1 / 33 to "
                                   + A6ParameterDetails::getParameterDetailsDisplayName (resonance.info).toUpperCase()
                                   + ".\n"));
    EXPECT_FALSE (Access::midiControlQueues (w).learnArmed.load());
    EXPECT_FALSE (Access::midiControlLearnButton (w).getToggleState());

    // Moving the pair sends the parameter once per tick, however often it moved.
    for (int tick = 1; tick <= 3; ++tick)
    {
        // Three moves are six messages per tick. In the first tick the last pair is MSB 22 and LSB
        // 20, so the value is 22 * 128 + 20 = 2836 out of 16383.
        for (int step = 0; step < 3; ++step)
        {
            midiDevices.deliverToInput ("controller-in", { 0xB2, 1, (uint8_t) (20 * tick + step) });
            midiDevices.deliverToInput ("controller-in", { 0xB2, 33, (uint8_t) (10 * step) });
        }
        clock.advanceBy (33);
        w.timerCallback();
        const auto sent = sentValuesOf ("filter1.resonance");
        // The list grows over the whole loop, so its size equals the tick number if there was one
        // send per tick. It also shows that learning the pair sent nothing beforehand.
        ASSERT_EQ (sent.size(), (size_t) tick);
        const auto expected = A6MidiControl::getRawForFraction (resonance.info.rawMin, resonance.info.rawMax,
                                                                ((20 * tick + 2) * 128 + 20) / 16383.0);
        EXPECT_EQ (sent.back(), expected);
        EXPECT_EQ (resonance.getCurrentRaw(), expected);
    }
}

TEST_F (PumpControlSteps, ArmingLearnDropsWhatTheControllerSentBefore)
{
    auto& w = buildStill();
    auto& frequency = control (w, "filter1.frequency");
    frequency.setCurrentRawSilently (0);
    Access::midiControlAssignmentStore (w).assignments["filter1.frequency"] = { pumpControlCc7, 0, 20, 32 };
    // Queued for an assigned controller before learn is armed, so an ordinary tick would take the
    // frequency to its maximum.
    queueEvent (w, pumpControlCc7, 1, 20, 32, 127, 16383);

    // A click toggles the button, then its handler runs.
    auto& learn = Access::midiControlLearnButton (w);
    learn.setToggleState (true, juce::dontSendNotification);
    learn.onClick();
    EXPECT_TRUE (Access::midiControlQueues (w).learnArmed.load());
    // Arming empties the queue at once, without waiting for a tick.
    EXPECT_EQ (Access::midiControlQueues (w).getEventCount(), 0u);

    learn.setToggleState (false, juce::dontSendNotification);
    learn.onClick();
    w.timerCallback();
    EXPECT_FALSE (Access::midiControlQueues (w).learnArmed.load());
    // Learn is off again and a tick has run, so the old event was dropped and not merely held
    // back.
    EXPECT_EQ (frequency.getCurrentRaw(), 0);
}

TEST_F (PumpControlSteps, SwitchingAutoSaveToolsOffDropsTheQueuedWrite)
{
    const auto programFile = folders.root.getChildFile ("Pad.a6p");
    const juce::String padText (R"({"schema":"a6.program.v1","name":"Pad"})");
    ASSERT_TRUE (programFile.replaceWithText (padText));
    auto& w = buildStill();
    Access::library (w).currentLibrarianSourceFiles[0][0] = programFile.getFullPathName();
    // Set directly instead of typed, so no notes save is waiting and the tools save is the one
    // thing being timed.
    Access::library (w).currentProgramNotes[0][0] = "kept in memory";

    auto& button = Access::autoSaveToolsSetting (w).button;
    button.setToggleState (true, juce::dontSendNotification);
    Access::handleAutoSaveToolsChanged (w);
    // Switching the setting on queues a write of the slot straight away, without any edit.
    EXPECT_TRUE (Access::toolsAutoSave (w).pending);
    clock.advanceBy (300);
    button.setToggleState (false, juce::dontSendNotification);
    Access::handleAutoSaveToolsChanged (w);
    // Far beyond the 750 ms at which the write was due. The text is then compared whole, so even a
    // rewrite with the same content in another layout would fail.
    clock.advanceBy (1000);
    w.timerCallback();
    EXPECT_EQ (programFile.loadFileAsString(), padText);

    // On again, the slot is written after the quiet period.
    button.setToggleState (true, juce::dontSendNotification);
    Access::handleAutoSaveToolsChanged (w);
    // The quiet period counts from the second switching on, so exactly 750 ms is enough, and the
    // notes kept in memory reach the file.
    clock.advanceBy (750);
    w.timerCallback();
    EXPECT_EQ (juce::JSON::parse (programFile.loadFileAsString())["notes"].toString(), "kept in memory");
}
