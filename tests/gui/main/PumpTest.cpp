/*
 * Drives the window's timer callback by hand and checks what a tick does with the work waiting for
 * it: parameter values, interface NRPNs, monitor lines, edit-buffer answers, bank comparisons and
 * captures. A test builds a window, parks input in the MIDI link or has the simulated synth answer
 * a request, and then advances the clock before it ticks. That order matters, because the clock
 * step delivers the synth's messages and delayed callbacks, while the tick applies what has
 * arrived. Outcomes are read from the controls, the log pane, the values reported to the host, the
 * bytes sent and the files written. Some tests skip the tick and pass a decoded dump straight to
 * its handler, which lets them set the record's fields exactly.
 */
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"

#include <map>

// The 33 ms pump on a headless window with real parameter controls, fake
// ports, the simulated synth and the simulated clock; the tests call
// timerCallback() themselves between clock steps.

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;

struct PumpTest : MainWindowFixture
{
    // The id must name a control of this window, because the result of the lookup is dereferenced
    // without a check.
    static ParameterControl& control (MainComponent& w, const char* id)
    {
        return *Access::findControlById (w, id);
    }

    // Stands in for decoded MIDI input by writing into the parameter's own pending slot, so no
    // port is needed. There is one slot per parameter: a second call before the next tick
    // overwrites the first value. The id must exist in the parameter table, since its index is
    // used directly as the row.
    static void receive (MainComponent& w, const char* id, int raw, bool highlight = false)
    {
        const auto row = (size_t) findA6ParameterIndexById (id);
        Access::midiLink (w).pendingIncomingRawValues[row] = raw;
        if (highlight)
            Access::midiLink (w).pendingIncomingHighlightFlags[row] = true;
    }

    // Counts the reports instead of looking for one, so that a test can tell a single report from
    // a repeated one.
    int reportsOf (const char* id) const
    {
        return (int) std::count_if (reportedToHost.begin(), reportedToHost.end(),
                                    [id] (const auto& report) { return report.first == id; });
    }

    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }

    // Makes the synth's ports known first, then scans, because the menu choice below is made from
    // the scanned device lists. The helper returns void because ASSERT_TRUE can only be used in a
    // function that does.
    void openSynthPorts (MainComponent& w)
    {
        addSynthPorts();
        Access::scanMidiDevices (w);
        for (auto* block : { &Access::midiInput (w), &Access::midiOutput (w) })
        {
            const auto& devices = block == &Access::midiInput (w) ? Access::availableMidiInputs (w)
                                                                   : Access::availableMidiOutputs (w);
            // Menu item ids are the device index plus one, as JUCE keeps id 0 for "nothing
            // selected"; device 0 is therefore item 1. The choice is made without a notification,
            // and the ports are opened by the explicit calls after the loop.
            for (int i = 0; i < devices.size(); ++i)
                if (devices[i].identifier == synthInputId || devices[i].identifier == synthOutputId)
                    block->menu.setSelectedId (i + 1, juce::dontSendNotification);
        }
        ASSERT_TRUE (Access::openSelectedInput (w));
        ASSERT_TRUE (Access::openSelectedOutput (w));
    }

    // The synth's NRPN traffic to it, as (NRPN, value) pairs.
    int nrpnsReceivedBySynth()
    {
        auto count = 0;
        // Counts control changes with controller number 99, the upper half of an NRPN number,
        // which comes once in a fully spelled-out NRPN. The mask 0xF0 strips the channel, so 0xB0
        // and 0xB5 both count. Tests compare this number before and after an action to show that
        // nothing was sent.
        for (const auto& message : synth().getReceived())
            if (message.bytes.size() == 3 && (message.bytes[0] & 0xF0) == 0xB0 && message.bytes[1] == 99)
                ++count;
        return count;
    }

    // The file is read at the first call and kept for the life of the process, so the returned
    // reference and its data pointer stay valid across calls.
    static const Bytes& fixtureEditBuffer()
    {
        static const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
        return bytes;
    }

    // The fixture is a packed SysEx dump, while the synth's edit buffer takes the unpacked
    // payload, hence the conversion.
    void loadFixtureIntoSynth()
    {
        const auto& bytes = fixtureEditBuffer();
        synth().setEditBuffer (A6Sysex::unpackProgramDumpPayload (bytes.data(), (int) bytes.size()));
    }

    // A window whose ports reach the simulated synth, which holds the fixture
    // program, with the log shown.
    MainComponent& buildWithSynthHoldingFixture()
    {
        auto& w = buildStill();
        openSynthPorts (w);
        loadFixtureIntoSynth();
        Access::showMonitorTool (w);
        return w;
    }

    // The synth's edit-buffer answers arrive cut after 1000 bytes.
    void truncateEditBufferAnswers()
    {
        SimulatedA6::FaultRule cut;
        cut.select = SimulatedA6::FaultRule::Select::sysexOpcode;
        cut.opcode = 0x02;
        cut.action = SimulatedA6::FaultRule::Action::truncate;
        cut.truncateTo = 1000;
        // The closing F7 is added to the 1000 bytes kept, so the answer still ends as a SysEx
        // message and measures 1001 bytes. The export test checks that size.
        cut.closeWithF7 = true;
        synth().addFault (cut);
    }

    static void select (MainComponent& w, int bank, int slot)
    {
        Access::library (w).selectedBankIndex = bank;
        Access::library (w).setSelectedProgramSlot (slot);
    }
};
} // namespace

TEST_F (PumpTest, TwoValuesInOneTickApplyAndReportOnlyTheLaterOne)
{
    auto& w = buildStill();
    receive (w, "filter1.frequency", 1000);
    receive (w, "filter1.frequency", 3000);
    w.timerCallback();

    EXPECT_EQ (control (w, "filter1.frequency").getCurrentRaw(), 3000);
    // This has to be an ASSERT: with no report at all, back() on the next line would read from an
    // empty list.
    ASSERT_EQ (reportsOf ("filter1.frequency"), 1);
    EXPECT_EQ (reportedToHost.back().second, 3000);

    // The same value again is still reported.
    receive (w, "filter1.frequency", 3000);
    w.timerCallback();
    EXPECT_EQ (reportsOf ("filter1.frequency"), 2);
}

TEST_F (PumpTest, WithFollowIncomingOffNothingMovesNothingIsReportedAndTheInterfaceQueueIsDropped)
{
    auto& w = buildStill();
    Access::followIncomingToggle (w).setToggleState (false, juce::dontSendNotification);
    const auto before = control (w, "filter1.frequency").getCurrentRaw();
    // The incoming value must differ from the one shown, otherwise an unmoved control would prove
    // nothing. If the control stands at 100 the test sends 200, and in other cases 100.
    receive (w, "filter1.frequency", before == 100 ? 200 : 100);
    Access::midiLink (w).queuePendingInterfaceNrpn (2337, 1);
    w.timerCallback();

    EXPECT_EQ (control (w, "filter1.frequency").getCurrentRaw(), before);
    EXPECT_TRUE (reportedToHost.empty());
    EXPECT_TRUE (Access::midiLink (w).pendingInterfaceNrpns.empty());
    EXPECT_FALSE (Access::filterBypassButton (w).getToggleState());
    // A slot holding -1 is empty. The value was taken out and dropped, not kept, so switching the
    // toggle on later cannot replay it.
    EXPECT_EQ (Access::midiLink (w).pendingIncomingRawValues[(size_t) findA6ParameterIndexById ("filter1.frequency")]
                   .load(),
               -1);
}

TEST_F (PumpTest, DuringTheSettleWindowOnlyTheEnvelopeLoopSmoothingAndShapeValuesMove)
{
    auto& w = buildStill();
    // Sets the countdown directly instead of sending a program change. A tick lowers it by one, so
    // the first tick below leaves 119.
    Access::midiLink (w).programChangeSettleTicks = 120;
    const auto frequency = control (w, "filter1.frequency").getCurrentRaw();
    receive (w, "filter1.frequency", frequency == 5 ? 6 : 5);
    receive (w, "env2.shape", 1367);
    Access::midiLink (w).queuePendingInterfaceNrpn (2337, 1);
    w.timerCallback();

    EXPECT_EQ (control (w, "filter1.frequency").getCurrentRaw(), frequency);
    EXPECT_EQ (control (w, "env2.shape").getCurrentRaw(), 1367);
    EXPECT_TRUE (Access::envelopeStageCurvesKnown (w));
    // The first index counts envelopes from zero, so the curves decoded from env2.shape appear at
    // index 1.
    EXPECT_EQ (Access::envelopeStageCurves (w)[1][1], 3);
    EXPECT_EQ (Access::envelopeStageCurves (w)[1][4], 0);
    EXPECT_FALSE (Access::filterBypassButton (w).getToggleState());
    EXPECT_EQ (Access::midiLink (w).programChangeSettleTicks.load(), 119);

    // These ticks take the countdown from 119 to 0. The frequency is then sent again, and the
    // following tick is the first one outside the settle window, so the control moves.
    for (int tick = 0; tick < 119; ++tick)
        w.timerCallback();
    receive (w, "filter1.frequency", frequency == 5 ? 6 : 5);
    w.timerCallback();
    EXPECT_NE (control (w, "filter1.frequency").getCurrentRaw(), frequency);
}

TEST_F (PumpTest, HighlightingLastsEightTicksInDiagnosticModeOnlyAndTheRequestsAreClearedAnyway)
{
    auto& w = buildStill();
    auto& name = control (w, "filter1.frequency").nameLabel;
    const auto normal = control (w, "filter1.frequency").textColour;
    const auto row = (size_t) findA6ParameterIndexById ("filter1.frequency");

    receive (w, "filter1.frequency", 100, true);
    w.timerCallback();
    EXPECT_EQ (name.findColour (juce::Label::textColourId), normal);
    // The request is consumed even though nothing was highlighted. Otherwise switching diagnostic
    // mode on later would light up a label for an old value.
    EXPECT_FALSE (Access::midiLink (w).pendingIncomingHighlightFlags[row].load());

    Access::diagnosticMode (w) = true;
    receive (w, "filter1.frequency", 200, true);
    w.timerCallback();
    const auto highlighted = control (w, "filter1.frequency").nameHighlightColour;
    EXPECT_EQ (name.findColour (juce::Label::textColourId), highlighted);
    // The tick that applied the value is the first of the eight. Seven more pass here with the
    // highlight still on, and the ninth tick restores the normal colour.
    for (int tick = 1; tick < 8; ++tick)
        w.timerCallback();
    EXPECT_EQ (name.findColour (juce::Label::textColourId), highlighted);
    w.timerCallback();
    EXPECT_EQ (name.findColour (juce::Label::textColourId), normal);
}

TEST_F (PumpTest, MonitorLinesReachTheLogInOneAppendAndTheWindowSizeLineComesOnceAfterABurst)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    for (int i = 0; i < 3; ++i)
        Access::queueMonitorLine (w, "line " + juce::String (i) + "\n");
    w.timerCallback();
    EXPECT_TRUE (log (w).contains ("line 0\nline 1\nline 2\n"));

    w.setSize (1000, 800);
    // The second resize restarts the 500 ms wait. At the first check 699 ms have passed since the
    // first resize but only 499 since the second, so nothing is logged; one more millisecond
    // completes the wait.
    clock.advanceBy (200);
    w.setSize (1100, 900);
    clock.advanceBy (499);
    w.timerCallback();
    EXPECT_FALSE (log (w).contains ("Window size"));
    clock.advanceBy (1);
    w.timerCallback();
    // Removing the line from the log shortens it by the length of the line times the number of
    // occurrences. The two lengths are equal only if the line, with the final size, occurs exactly
    // once.
    EXPECT_EQ (log (w).length() - log (w).replace ("Window size: width=1100 height=900.\n", "").length(),
               juce::String ("Window size: width=1100 height=900.\n").length());

    // This burst ends at the size that was logged last, so even after the full wait no second line
    // is written.
    w.setSize (1000, 800);
    w.setSize (1100, 900);
    clock.advanceBy (600);
    w.timerCallback();
    EXPECT_EQ (log (w).indexOf ("Window size"), log (w).lastIndexOf ("Window size"));
}

TEST_F (PumpTest, OverflowsOfTheInputQueuesAreReportedOnce)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    // More distinct settings than the queue holds: its oldest go.
    for (int i = 0; i < 300; ++i)
        Access::midiLink (w).queuePendingInterfaceNrpn (5000 + i, i);
    w.timerCallback();
    // The second tick shows that the count of discarded entries is reset once it has been
    // reported.
    w.timerCallback();
    const auto text = log (w);
    EXPECT_TRUE (text.contains ("MIDI input: discarded 128 queued A6 interface values because more than 256 were "
                                "waiting.\n"));
    EXPECT_EQ (text.indexOf ("MIDI input: discarded"), text.lastIndexOf ("MIDI input: discarded"));
}

TEST_F (PumpTest, AFrontPanelNrpnReachesTheControlAndTheHostAndNothingGoesBackToTheSynth)
{
    auto& w = buildStill();
    openSynthPorts (w);
    synth().setNrpnEcho (true);
    // Taken after the ports are open, so that traffic caused by opening them does not count
    // against the window.
    const auto sentBefore = nrpnsReceivedBySynth();
    const auto nrpn = a6Parameters[(size_t) findA6ParameterIndexById ("filter1.frequency")].nrpn;

    synth().sendFrontPanelNrpn (1, nrpn, 2222);
    clock.advanceBy (50);
    w.timerCallback();
    // The long second step gives a delayed send time to show up, since a value sent back to the
    // synth need not leave in the same tick.
    clock.advanceBy (1000);
    w.timerCallback();

    EXPECT_EQ (control (w, "filter1.frequency").getCurrentRaw(), 2222);
    EXPECT_EQ (reportsOf ("filter1.frequency"), 1);
    EXPECT_EQ (nrpnsReceivedBySynth(), sentBefore);
}

TEST_F (PumpTest, TheSynthsAnswerToARefreshShowsTheWholeProgramAndIsStoredIntoItsOwnSlot)
{
    auto& w = buildWithSynthHoldingFixture();
    const auto sentBefore = nrpnsReceivedBySynth();

    const auto environment = Access::getDefaultExchangeFile (w);
    // Removed before the request, so that the file's existence at the end proves that this answer
    // wrote it.
    environment.deleteFile();
    // The -1 says that no effect readback is wanted. The readback test passes an effect index in
    // this place, and that restricts what is applied.
    Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
    clock.advanceBy (2000);
    w.timerCallback();

    A6ProgramDumpMappings::AppliedProgramControls expected;
    ASSERT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (fixtureEditBuffer().data(),
                                                                       (int) fixtureEditBuffer().size(), expected));
    // Fixes the number of decoded controls, because the loop below would pass without checking
    // anything if the list were empty.
    EXPECT_EQ (expected.controls.size(), 227u);
    for (const auto& value : expected.controls)
    {
        auto& c = control (w, value.id.c_str());
        // The dump gives some values in display units and others as raw numbers. The first kind
        // goes through the control's own conversion and the second is clamped to the parameter's
        // range, so the comparison is made in raw units.
        const auto raw = value.isDisplayValue ? c.displayToRaw ((double) value.value)
                                              : clampA6ParameterRaw (c.info, value.value);
        EXPECT_EQ (c.getCurrentRaw(), raw) << value.id;
    }
    EXPECT_EQ (Access::envelopeStageCurvesKnown (w), expected.hasEnvelopeStageCurveIds);
    for (const auto& state : expected.modPanelStates)
    {
        const auto index = A6ModRouting::getTabIndex (state.tabName);
        ASSERT_GE (index, 0);
        EXPECT_EQ (Access::modOverlay (w).tabEnabled[(size_t) index], state.enabled) << state.tabName;
    }

    auto& library = Access::library (w);
    EXPECT_EQ (library.currentProgramNames[0][0], "Brain Activity");
    // The mode is not confirmed: the readout says so, the editor has the name.
    EXPECT_EQ (Access::patchNameDisplay (w).getText(), "MODE UNKNOWN - PLEASE SYNC");
    EXPECT_EQ (Access::programNameEditor (w).getText(), "Brain Activity");
    EXPECT_TRUE (log (w).contains ("Updated selected Program name from A6 sync: USER 000 Brain Activity.\n"));
    {
        // The cached flags are read under the dump lock. The inner block releases it again before
        // the later calls into the window.
        const juce::ScopedLock lock (library.programDumpLock);
        EXPECT_TRUE (library.currentProgramSlotSysExCached[0][0]);
    }

    // The slot's stored values are the controls' values, then the EFFECTS
    // page's, the interface settings' and the mod tabs' by their target ids,
    // and the environment file holds them.
    std::map<juce::String, int> shown;
    for (const auto& value : Access::getEffectsPageValues (w))
        shown[value.targetId] = value.raw;
    for (const auto& value : Access::getProgramTargetValues (w))
        shown[value.targetId] = value.raw;
    const auto* stored = library.currentProgramSlotParameterValues[0][0].getArray();
    ASSERT_NE (stored, nullptr);
    ASSERT_EQ (stored->size(), (int) (a6ParameterCount + shown.size()));
    for (int i = 0; i < stored->size(); ++i)
    {
        const auto id = (*stored)[i]["id"].toString();
        // The position decides how an entry is checked: the first a6ParameterCount entries belong
        // to controls, and the rest are looked up by target id. An id found in neither place gives
        // -1 and shows up as a mismatch, without asking for a control that does not exist.
        const auto held = i < (int) a6ParameterCount ? control (w, id.toRawUTF8()).getCurrentRaw()
                          : shown.count (id) > 0     ? shown[id]
                                                     : -1;
        EXPECT_EQ ((int) (*stored)[i]["rawValue"], held) << id;
    }
    ASSERT_TRUE (environment.existsAsFile());
    EXPECT_TRUE (environment.loadFileAsString().contains ("Brain Activity"));

    // The envelope loop diagnostics of every applied dump.
    EXPECT_TRUE (log (w).contains ("ENV LOOP MONITOR: A6 edit-buffer refresh USER 000 Brain Activity\n  ENV1 END byte "
                                   "1337="));
    EXPECT_TRUE (log (w).contains ("ENV LOOP TRACE: saved "));
    const auto trace = Access::getSyncCapturesRootDirectory (w).getChildFile ("EnvelopeLoopTrace");
    EXPECT_EQ (juce::JSON::parse (trace.getChildFile ("latest.json").loadFileAsString())["source"].toString(),
               "program-edit-buffer-refresh");

    // A whole program sends nothing and reports no parameter control.
    EXPECT_EQ (nrpnsReceivedBySynth(), sentBefore);
    // Ids that begin with two underscores are the only reports allowed here; a plain parameter id
    // such as osc1.pwm would fail the test.
    for (const auto& report : reportedToHost)
        EXPECT_TRUE (report.first.startsWith ("__")) << report.first;
}

TEST_F (PumpTest, AnAnswerForAnotherSlotOnlyShowsTheProgramAndAWindowGoneBeforeTheAnswerDoesNothing)
{
    auto& w = buildWithSynthHoldingFixture();

    select (w, 0, 5);
    auto& library = Access::library (w);
    const auto valuesBefore = library.currentProgramSlotParameterValues[0];
    const auto environment = Access::getDefaultExchangeFile (w);
    environment.deleteFile();
    Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
    // The request was made for slot 5, and the selection moves to 6 before the answer comes. The
    // dump may then be stored in neither slot: 5 is no longer selected, and 6 did not ask for it.
    select (w, 0, 6);
    clock.advanceBy (2000);
    w.timerCallback();

    EXPECT_TRUE (library.currentProgramSlotParameterValues[0] == valuesBefore);
    EXPECT_FALSE (environment.existsAsFile());
    EXPECT_NE (library.currentProgramNames[0][5], "Brain Activity");
    EXPECT_NE (library.currentProgramNames[0][6], "Brain Activity");
    {
        const juce::ScopedLock lock (library.programDumpLock);
        EXPECT_FALSE (library.currentProgramSlotSysExCached[0][5]);
        EXPECT_FALSE (library.currentProgramSlotSysExCached[0][6]);
    }
    EXPECT_TRUE (log (w).contains ("Applied the A6 Program edit buffer to the controls only: it was requested for "
                                   "USER 005 but USER 006 is selected now.\n"));

    // The answer arrives after the window has gone.
    Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
    clock.advanceBy (760);
    // From here on w and library refer to destroyed objects and must not be used. Reaching the end
    // is the check: callbacks still waiting on the clock have to notice that their window is gone.
    window.reset();
    clock.advanceBy (2000);
    SUCCEED();
}

TEST_F (PumpTest, ARenameIsWrittenUpTo5000MsAfterItsCommitAndOnlyWithAConfirmedMode)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    A6ProgramDumpMappings::AppliedProgramControls decoded;
    ASSERT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (fixtureEditBuffer().data(),
                                                                       (int) fixtureEditBuffer().size(), decoded));
    // Stamps a rename with the current time and lets afterMs pass before handing over the dump, so
    // afterMs is the age of the rename when the answer arrives. The record goes straight to the
    // handler, so neither ports nor a tick are involved.
    const auto answer = [&] (juce::uint32 afterMs, bool confirmed)
    {
        Access::midiLink (w).a6ModeConfirmed = confirmed;
        Access::pendingProgramRename (w) = { true, 0, "Renamed", clock.getMillisecondCounter() };
        clock.advanceBy (afterMs);
        ProgramEditBufferDumpHandOff record;
        record.controls = decoded;
        record.dump = juce::MemoryBlock (fixtureEditBuffer().data(), fixtureEditBuffer().size());
        record.requestedBank = 0;
        record.requestedSlot = 0;
        Access::handleA6ProgramEditBufferDump (w, std::move (record));
    };

    // Returns what was sent since the last call and empties the list. The checks below therefore
    // each see one stage of the sequence, and calling this twice in a row gives an empty second
    // result.
    const auto sentBytes = [this]
    {
        std::vector<Bytes> sent;
        for (const auto& message : sentToHost)
            sent.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
        sentToHost.clear();
        return sent;
    };
    const Bytes programMode { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };

    // Answered at 5000 ms: the slot is selected by the synth's bank-select
    // type, the stored dump follows 220 ms later, then the activation.
    Access::midiLink (w).bankSelectType = 2;
    answer (5000, true);
    EXPECT_TRUE (log (w).contains ("Prepared renamed Program dump for A6 USER slot: USER 000 Renamed.\n"));
    {
        const juce::ScopedLock lock (Access::library (w).programDumpLock);
        EXPECT_EQ (Access::library (w).currentProgramSlotSysEx[0][0].getSize(), 2350u);
    }
    EXPECT_EQ (Access::library (w).currentProgramNames[0][0], "Renamed");
    EXPECT_EQ (sentBytes(), (std::vector<Bytes> { programMode, { 0xB0, 0x20, 0x00 }, { 0xC0, 0x00 } }));
    // The pair of steps pins the delay: nothing may be sent after 219 ms, and the dump must be
    // there at 220.
    clock.advanceBy (219);
    EXPECT_TRUE (sentBytes().empty());
    clock.advanceBy (1);
    const auto dump = sentBytes();
    ASSERT_EQ (dump.size(), 1u);
    EXPECT_EQ (dump[0].size(), 2350u);
    // The activation first moves to the neighbouring program 1 and then, within another 260 ms,
    // returns to program 0, so the renamed slot is selected afresh after the dump has been sent.
    clock.advanceBy (1800);
    EXPECT_EQ (sentBytes(), (std::vector<Bytes> { programMode, { 0xB0, 0x20, 0x00 }, { 0xC0, 0x01 } }));
    clock.advanceBy (260);
    EXPECT_EQ (sentBytes(), (std::vector<Bytes> { programMode, { 0xB0, 0x20, 0x00 }, { 0xC0, 0x00 } }));

    // One millisecond over the limit, where the 5000 ms case above was still accepted.
    answer (5001, true);
    EXPECT_TRUE (log (w).contains ("Skipped Program name send to A6 because the edit-buffer response arrived too "
                                   "late.\n"));
    // The accepted sequence took 220 + 1800 + 260 = 2280 ms. Silence for 3000 ms therefore rules
    // out a late start of any of its stages.
    clock.advanceBy (3000);
    EXPECT_TRUE (sentBytes().empty());
    answer (10, false);
    EXPECT_TRUE (log (w).contains ("Program name was not sent to A6 because the A6 mode is not confirmed.\n"));
    // The rename is dropped, not kept for later, so confirming the mode afterwards does not send
    // an old name.
    EXPECT_FALSE (Access::pendingProgramRename (w).pending);
}

TEST_F (PumpTest, ATruncatedAnswerStillWritesAWaitingExportAndAReorderedSyncStoresNothingInTheWrongSlot)
{
    auto& w = buildWithSynthHoldingFixture();

    const auto exportFile = folders.root.getChildFile ("export.syx");
    // The export has to be registered before the request, because it is the arriving answer that
    // looks for it. It saves the raw bytes, which is why an answer that cannot be decoded still
    // produces a file.
    Access::midiLink (w).setPendingProgramEditBufferSysexExport (exportFile.getFullPathName(), "the edit buffer");
    truncateEditBufferAnswers();
    Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
    clock.advanceBy (2000);
    w.timerCallback();
    EXPECT_EQ (exportFile.getSize(), 1001);
    EXPECT_TRUE (log (w).contains ("Export SysEx: saved raw A6 Program edit-buffer response, but mapped controls "
                                   "could not be parsed.\n"));

    // The initial sync, with the edit buffer arriving before the Global dump
    // that says which slot it holds: nothing is stored anywhere.
    synth().selectProgram (0, 7);
    // Loaded again after the program selection, so that the edit buffer holds the fixture whatever
    // the selection did to it.
    loadFixtureIntoSynth();
    select (w, 0, 3);
    SimulatedA6::FaultRule swap;
    swap.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    swap.opcode = 0x08;
    swap.action = SimulatedA6::FaultRule::Action::reorder;
    synth().addFault (swap);
    Access::requestA6Sync (w, true);
    // 200 ticks of 33 ms give the sync 6600 ms of simulated time, with the pump running at its
    // normal pace.
    for (int i = 0; i < 200; ++i)
    {
        clock.advanceBy (33);
        w.timerCallback();
    }
    auto& library = Access::library (w);
    EXPECT_NE (library.currentProgramNames[0][3], "Brain Activity");
    const juce::ScopedLock lock (library.programDumpLock);
    EXPECT_FALSE (library.currentProgramSlotSysExCached[0][3]);
}

TEST_F (PumpTest, ABankSyncWithThreeRenamedSlotsAsksWhatToDoAndCancelLeavesTheNamesAlone)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    auto& library = Access::library (w);
    {
        const juce::ScopedLock lock (library.programDumpLock);
        for (int slot = 0; slot < 128; ++slot)
        {
            library.currentProgramNames[0][(size_t) slot] = "Name " + juce::String (slot);
            library.bankReadReceived[(size_t) slot] = true;
            // Slots 0 to 2 get a different name. The others differ only by surrounding spaces,
            // which the comparison has to ignore: counting them would report 128 mismatches
            // instead of 3.
            library.bankReadNames[(size_t) slot] = slot < 3 ? "Other" : " name " + juce::String (slot) + " ";
        }
    }
    library.bankReadBank = 0;
    // Raised last, because the next tick acts on this flag and needs the names, the received marks
    // and the bank number in place.
    Access::midiLink (w).bankCompareReady = true;
    w.timerCallback();

    auto* alert = Access::alertOverlay (w).getOpenAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "A6 Environment Differences");
    EXPECT_TRUE (alert->getMessage().contains ("3 of 128 patches have mismatched names."));
    ASSERT_EQ (alert->getNumButtons(), 3);
    EXPECT_EQ (alert->getButton (0).getButtonText(), "SAVE CURRENT ENVIRONMENT AND SYNC");
    EXPECT_EQ (alert->getButton (1).getButtonText(), "SYNC WITHOUT SAVING");
    EXPECT_EQ (alert->getButton (2).getButtonText(), "CANCEL");
    // The result code is not the button index: 0 stands for cancel here, although CANCEL is button
    // 2.
    alert->deliverResult (0);
    // The overlay closes through the message loop and not inside the call above, so messages are
    // pumped until it is gone.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return Access::alertOverlay (w).getOpenAlert() == nullptr; }));
    EXPECT_TRUE (log (w).contains ("SYNC: environment differences left unchanged.\n\n"));
    EXPECT_EQ (library.currentProgramNames[0][0], "Name 0");
}

TEST_F (PumpTest, AnInitialSyncWithoutAGlobalDumpEndsAfterTwelveSecondsAndProgressStaysCapped)
{
    auto& w = buildStill();
    openSynthPorts (w);
    Access::showMonitorTool (w);
    SimulatedA6::FaultRule drop;
    drop.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    drop.opcode = 0x08;
    drop.action = SimulatedA6::FaultRule::Action::drop;
    synth().addFault (drop);
    drop.opcode = 0x02;
    synth().addFault (drop);
    Access::requestA6Sync (w, true);

    auto& overlay = Access::syncProgressOverlay (w);
    // The bound is 12000 / 33 + 2 = 365 ticks, or 12045 ms, just enough to pass the twelve
    // seconds. The loop stops as soon as the timeout is logged, so the progress cap is checked up
    // to that point only.
    for (int i = 0; i < 12000 / 33 + 2 && ! log (w).contains ("timed out"); ++i)
    {
        clock.advanceBy (33);
        w.timerCallback();
        EXPECT_LE (overlay.progress, 0.94);
    }
    EXPECT_TRUE (log (w).contains ("SYNC: timed out waiting for A6 Global state. Sync cancelled before requesting "
                                   "Program-bank comparison.\n\n"));
    // The bar may reach 1.0 only after the sync has ended. The overlay then stays up for a moment
    // and is gone after 700 ms.
    w.timerCallback();
    EXPECT_DOUBLE_EQ (overlay.progress, 1.0);
    w.timerCallback();
    clock.advanceBy (700);
    EXPECT_FALSE (overlay.isVisible());
}

TEST_F (PumpTest, CapturesWaitingForTheEditBufferWriteTheirFilesAndShowTheirStatusInItsStyle)
{
    auto& w = buildWithSynthHoldingFixture();
    auto& link = Access::midiLink (w);
    const auto intake = Access::getGeneratorIntakeDirectory (w);
    const auto& status = Access::generationStatusLabel (w);

    // The three captures are armed before a single request, and one answer has to serve them all.
    // The busy flag is set by hand so that its clearing can be seen.
    link.pendingBassReferenceCapture = true;
    link.pendingEffectMappingCapture = true;
    link.pendingFilterMappingCapture = true;
    Access::generationBusy (w) = true;
    Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
    clock.advanceBy (2000);
    w.timerCallback();

    EXPECT_EQ (intake.getChildFile ("Bass").findChildFiles (juce::File::findFiles, false, "*.json").size(), 1);
    EXPECT_EQ (intake.getChildFile ("EffectMappingVerification")
                   .findChildFiles (juce::File::findFiles, false, "*fxmap-000-baseline-Brain-Activity.json")
                   .size(),
               1);
    EXPECT_EQ (intake.getChildFile ("FilterMappingVerification")
                   .findChildFiles (juce::File::findFiles, false, "*filtermap-000-baseline-Brain-Activity.*")
                   .size(),
               3);
    EXPECT_TRUE (log (w).contains ("BASS INTAKE: saved reference \"Brain Activity\""));
    EXPECT_TRUE (log (w).contains ("FX MAP: step 00 baseline\n"));
    EXPECT_EQ (Access::effectMappingCaptureStepIndex (w), 1);
    EXPECT_EQ (Access::filterMappingCaptureStepIndex (w), 1);
    // The label counts from one while the index counts from zero, so index 1 reads 002.
    EXPECT_EQ (Access::captureDumpStepLabel (w).getText(), "FILTER MAP 002/029: POST FILTER MIX");
    // The last capture's status, in the success style, with nothing busy.
    EXPECT_EQ (status.getText(), "Filter map capture saved. Next step ready.");
    EXPECT_EQ (status.findColour (juce::Label::backgroundColourId), Access::palette (w).a6LcdActiveBackground);
    EXPECT_EQ (status.findColour (juce::Label::textColourId), Access::palette (w).a6LcdActiveText);
    EXPECT_FALSE (Access::generationBusy (w));
    EXPECT_EQ (Access::generationProgress (w), 1.0);
    EXPECT_TRUE (Access::captureFilterMapButton (w).isEnabled());

    // A truncated answer: the raw data only, in the raw-only style.
    truncateEditBufferAnswers();
    link.pendingBassReferenceCapture = true;
    link.pendingEffectMappingCapture = true;
    Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
    clock.advanceBy (2000);
    w.timerCallback();

    EXPECT_TRUE (log (w).contains ("BASS INTAKE: Program edit buffer was saved, but mapped controls could not be "
                                   "parsed.\nBASS INTAKE: saved reference"));
    EXPECT_TRUE (
        log (w).contains ("FX MAP: Program edit buffer was saved, but mapped controls could not be parsed.\n"));
    EXPECT_EQ (status.getText(), "FX map capture saved with raw data only.");
    EXPECT_EQ (status.findColour (juce::Label::backgroundColourId), juce::Colour (0xffe7a35a));
    // The step advances although only raw data could be saved, so a damaged answer does not hold
    // up the capture sequence.
    EXPECT_EQ (Access::effectMappingCaptureStepIndex (w), 2);
    EXPECT_EQ (intake.getChildFile ("EffectMappingVerification")
                   .findChildFiles (juce::File::findFiles, false, "*fxmap-001-voice-mix-level-low-*.unpacked.bin")[0]
                   .getSize(),
               0);
}

TEST_F (PumpTest, AReadbackAppliesOnlyTheEffectsValuesOfTheEffectItWasRequestedFor)
{
    auto& w = buildWithSynthHoldingFixture();
    auto& link = Access::midiLink (w);
    auto& overlay = Access::effectReadbackProgressOverlay (w);
    A6ProgramDumpMappings::AppliedProgramControls decoded;
    ASSERT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (fixtureEditBuffer().data(),
                                                                       (int) fixtureEditBuffer().size(), decoded));
    std::optional<int> selection;
    for (const auto& value : decoded.interfaceValues)
        if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::nrpnValue && value.nrpn == 3603)
        {
            selection = value.value;
            break;
        }
    ASSERT_TRUE (selection.has_value());
    // Maps the selection value 0 to 4095 onto 29 effects, multiplying before the integer division.
    // 141 gives 4089 / 4095 = 0, 142 gives 1 and 2048 gives 14. The top value 4095 would give 29,
    // so the outer limit holds it at the last index, 28.
    const auto fixtureEffect = juce::jmin (28, juce::jmin (*selection, 4095) * 29 / 4095);
    // Raises the context number and sends the same number with the request, so an answer can be
    // matched to the readback that is current when it arrives. The selection is set first because
    // it is compared with the requested effect as well.
    const auto startReadback = [&] (int effect)
    {
        Access::selectedDigitalEffectIndex (w) = effect;
        link.digitalEffectReadbackContext = link.digitalEffectReadbackContext.load() + 1;
        overlay.setVisible (true);
        Access::requestA6ProgramEditBufferRefresh (w, "to read the selected Digital Effects parameters", effect,
                                                   link.digitalEffectReadbackContext.load());
    };
    const auto mismatch = juce::String ("The returned effect data did not match the selected effect.");

    // R1: the selection changed between request and answer.
    startReadback (fixtureEffect);
    // Changes the selection but not the context number, so it is the effect index that makes the
    // answer out of date. The remainder wraps effect 28 round to 0.
    Access::selectedDigitalEffectIndex (w) = (fixtureEffect + 1) % 29;
    clock.advanceBy (2000);
    w.timerCallback();
    EXPECT_TRUE (log (w).contains ("Ignored an older Digital Effects readback after the effect selection changed.\n"));
    EXPECT_EQ (overlay.statusText, mismatch);
    EXPECT_DOUBLE_EQ (overlay.progress, 0.72);
    clock.advanceBy (1500);
    EXPECT_FALSE (overlay.isVisible());

    // What a readback must never touch.
    auto& library = Access::library (w);
    auto& pulseWidth = control (w, "osc1.pwm");
    // Adding 100 and wrapping at 4000 cannot give back the same number, so the control now differs
    // from what it showed before and a value written by the readback would be noticed.
    const auto rawBefore = (pulseWidth.getCurrentRaw() + 100) % 4000;
    pulseWidth.setCurrentRawSilently (rawBefore);
    Access::pendingProgramRename (w) = { true, 0, "Renamed", clock.getMillisecondCounter() };
    const auto holdOffBefore = link.interfaceNrpnHoldOffUntilMs.load();
    const auto nameBefore = library.currentProgramNames[0][0];

    // R2: a dump without an effect selection reports -1.
    auto withoutSelection = decoded;
    std::erase_if (withoutSelection.interfaceValues, [] (const auto& value) { return value.nrpn == 3603; });
    Access::selectedDigitalEffectIndex (w) = 2;
    link.digitalEffectReadbackContext = link.digitalEffectReadbackContext.load() + 1;
    overlay.setVisible (true);
    ProgramEditBufferDumpHandOff record;
    record.controls = withoutSelection;
    record.dump = juce::MemoryBlock (fixtureEditBuffer().data(), fixtureEditBuffer().size());
    // Effect, context and refresh mark agree with the current selection, which leaves the missing
    // effect value as the reason for the rejection.
    record.requestId = 2;
    record.readbackContext = link.digitalEffectReadbackContext.load();
    record.isRefresh = true;
    Access::handleA6ProgramEditBufferDump (w, std::move (record));
    EXPECT_TRUE (log (w).contains ("Digital Effects readback was not applied: expected algorithm 2, but the A6 Program "
                                   "dump reported -1.\n"));
    EXPECT_EQ (overlay.statusText, mismatch);

    // A matching readback: only the effect's values, then the slot's stored
    // values and the success.
    startReadback (fixtureEffect);
    clock.advanceBy (2000);
    w.timerCallback();
    // The grid shows the effect, so its values are read.
    const auto readLine = log (w).fromLastOccurrenceOf ("\nRead ", false, false).upToFirstOccurrenceOf ("\n", true, false);
    EXPECT_GT (readLine.getIntValue(), 0) << readLine;
    EXPECT_TRUE (readLine.endsWith (" visible Digital Effects controls from the A6 for "
                                    + juce::String (A6DigitalEffects::effectNames[(size_t) fixtureEffect]) + ".\n"));
    EXPECT_TRUE (log (w).contains (juce::String (A6DigitalEffects::effectNames[(size_t) fixtureEffect]).toUpperCase()
                                   + " CHECK: saved "));
    EXPECT_EQ (overlay.statusText, "Effect parameters loaded from the A6.");
    EXPECT_DOUBLE_EQ (overlay.progress, 1.0);
    EXPECT_EQ (pulseWidth.getCurrentRaw(), rawBefore);
    EXPECT_TRUE (Access::pendingProgramRename (w).pending);
    EXPECT_EQ (link.interfaceNrpnHoldOffUntilMs.load(), holdOffBefore);
    EXPECT_EQ (library.currentProgramNames[0][0], nameBefore);
    {
        const juce::ScopedLock lock (library.programDumpLock);
        // A readback stores the slot's parameter values but does not mark its SysEx dump as
        // cached, because most of the dump was not applied.
        EXPECT_FALSE (library.currentProgramSlotSysExCached[0][0]);
    }
    const auto* stored = library.currentProgramSlotParameterValues[0][0].getArray();
    ASSERT_NE (stored, nullptr);
    const auto pwm = std::find_if (stored->begin(), stored->end(),
                                   [] (const juce::var& entry) { return entry["id"].toString() == "osc1.pwm"; });
    ASSERT_NE (pwm, stored->end());
    // The stored value comes from the control and not from the dump, so the change made above is
    // kept.
    EXPECT_EQ ((int) (*pwm)["rawValue"], rawBefore);
    // After a success the overlay closes within 220 ms; the failed readback above was given 1500
    // ms, long enough to read the message.
    clock.advanceBy (220);
    EXPECT_FALSE (overlay.isVisible());

    // An answer that cannot be read, with the readback waiting.
    startReadback (fixtureEffect);
    // Controls and dump stay empty, as for an answer that could not be decoded. The effect and
    // context still match, so the failure is shown on the overlay of the waiting readback.
    ProgramEditBufferDumpHandOff broken;
    broken.requestId = fixtureEffect;
    broken.readbackContext = link.digitalEffectReadbackContext.load();
    Access::handleA6ProgramEditBufferDumpFailure (w, std::move (broken));
    EXPECT_TRUE (log (w).contains ("Digital Effects readback received an A6 Program dump that could not be parsed.\n"));
    EXPECT_EQ (overlay.statusText, "The A6 responded, but its effect data could not be read.");
}
