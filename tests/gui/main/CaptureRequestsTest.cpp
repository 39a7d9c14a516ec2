/*
 * Fires the capture buttons' handlers and follows a request to its end: status text and colour,
 * log entries, pending flags and files below the intake directory. request() starts a capture, and
 * runFor() then moves the simulated clock and calls the window's timer until a reply or the
 * time-out has been dealt with. Fault rules added to the synth beforehand decide whether the reply
 * comes whole, late, cut short or not at all. No result arrives by waiting in real time, so a test
 * has to pump before it checks one. The busy flag and the checklist step indexes live in the
 * window and carry over between requests within a test.
 */
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/sysex/A6Sysex.h"

// TAG REF, CAPTURE FX MAP and CAPTURE FILTER MAP on a headless window whose
// ports reach the simulated synth, on the simulated clock: the request, the
// reply saved as the capture, the time-out, the refusals and the FX MAP
// last-edit line. The tests drive the pump.

namespace
{
using Access = MainComponentTestAccess;

// Status background while a request waits for its reply. The amber below marks an end without a
// full capture: a time-out, a missing MIDI output, a reply kept as raw data, or a failed save.
const juce::Colour captureWaitingYellow { 0xffe1d94d };
const juce::Colour captureAmber { 0xffe7a35a };

struct CaptureRequestsTest : MainWindowFixture
{
    enum class Kind
    {
        bass,
        fxMap,
        filterMap
    };

    // A click on the research button, as a musician starts it.
    static void request (MainComponent& w, Kind kind)
    {
        // The last branch takes whatever is neither bass nor fxMap, so a new Kind would click the
        // filter map button until it gets a branch of its own.
        auto& button = kind == Kind::bass    ? Access::captureBassReferenceButton (w)
                       : kind == Kind::fxMap ? Access::captureProgramDumpVerificationButton (w)
                                             : Access::captureFilterMapButton (w);
        // A GoogleTest ASSERT returns from the function it stands in, so a missing handler ends
        // this helper but not the calling test. It also obliges request() to return void.
        ASSERT_TRUE (button.onClick != nullptr);
        // Calling the handler directly passes over the button's visible and enabled state. Tests
        // can therefore click while the tools are hidden or when a finished checklist would have
        // dimmed the button, and the refusal has to come from the handler itself.
        button.onClick();
    }

    static juce::String logOf (MainComponent& w) { return Access::logPane (w).getText(); }
    static const juce::Label& status (MainComponent& w) { return Access::generationStatusLabel (w); }
    static juce::Colour statusBackground (MainComponent& w)
    {
        return status (w).findColour (juce::Label::backgroundColourId);
    }

    // A window whose ports reach the simulated synth, which holds the real
    // fixture Program in its edit buffer, with the log shown.
    MainComponent& buildWithSynth()
    {
        auto& w = buildStill();
        addSynthPorts();
        // The ports have to exist before they can be opened by identifier, hence addSynthPorts()
        // first. EXPECT is used because ASSERT does not compile in a function that returns a
        // value.
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
        // The synth is given the unpacked Program, not the SysEx message of the fixture file. The
        // name stored in it, Brain Activity, is what the tests later look for in file names and in
        // the log.
        synth().setEditBuffer (A6Sysex::unpackProgramDumpPayload (bytes.data(), (int) bytes.size()));
        Access::showMonitorTool (w);
        return w;
    }

    // Moves time on in steps and lets the window look at the clock after each one. The clock goes
    // first, so the last callback sees the full time: 2000 ms at 100 ms makes 20 callbacks. A
    // length that is no multiple of the step is rounded up, so 250 ms would run for 300, and
    // stepMs must be above zero or the loop does not end.
    void runFor (MainComponent& w, double milliseconds, double stepMs = 100.0)
    {
        for (double elapsed = 0.0; elapsed < milliseconds; elapsed += stepMs)
        {
            clock.advanceBy (stepMs);
            w.timerCallback();
        }
    }

    // Counts the messages that equal the request byte for byte, so other traffic from the window
    // does not disturb the number. It reads the synth's whole record, which means a test counts
    // from its start and not from the last click.
    int editBufferRequestsReceived()
    {
        const std::vector<uint8_t> request { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };
        const auto received = synth().getReceived();
        return (int) std::count_if (received.begin(), received.end(),
                                    [&] (const auto& message) { return message.bytes == request; });
    }

    // Adds one rule for the synth's messages with opcode 0x02, the edit-buffer reply. The cut
    // length and the closing F7 are filled in whatever the action is, but they matter for
    // truncate: 1000 bytes are kept and F7 is put behind them, which gives the 1001 raw bytes
    // checked in the cut-short test.
    void addEditBufferFault (SimulatedA6::FaultRule::Action action, double delayMs = 0.0)
    {
        SimulatedA6::FaultRule rule;
        rule.select = SimulatedA6::FaultRule::Select::sysexOpcode;
        rule.opcode = 0x02;
        rule.action = action;
        rule.delayMs = delayMs;
        rule.truncateTo = 1000;
        rule.closeWithF7 = true;
        synth().addFault (rule);
    }

    // Looks at plain files directly in the folder and does not descend. A folder that does not
    // exist gives an empty array, so a size of 0 holds both when nothing was created and when the
    // folder is empty.
    static juce::Array<juce::File> capturesIn (MainComponent& w, const char* folder, const juce::String& pattern = "*")
    {
        return Access::getGeneratorIntakeDirectory (w).getChildFile (folder).findChildFiles (juce::File::findFiles,
                                                                                            false, pattern);
    }
};
} // namespace

TEST_F (CaptureRequestsTest, ANewWindowShowsTheResearchButtonsAndTheFirstFxMapStep)
{
    auto& w = buildStill();
    EXPECT_EQ (Access::captureBassReferenceButton (w).getButtonText(), "TAG REF");
    EXPECT_EQ (Access::captureProgramDumpVerificationButton (w).getButtonText(), "CAPTURE FX MAP");
    EXPECT_EQ (Access::captureFilterMapButton (w).getButtonText(), "CAPTURE FILTER MAP");
    EXPECT_EQ (Access::captureDumpStepLabel (w).getText(), "FX MAP 001/137: BASELINE");
    EXPECT_EQ (Access::captureExpectedParameterLabel (w).getText(), "Do: Save plain patch: effect sends low/off");
    EXPECT_EQ (Access::captureCurrentParameterLabel (w).getText(), "Target: All effects neutral");
    // The three lines already carry their text and LCD colour while hidden, so showing the tools
    // later has nothing left to fill in.
    for (const juce::Label* label : { &Access::captureDumpStepLabel (w), &Access::captureExpectedParameterLabel (w),
                                      &Access::captureCurrentParameterLabel (w) })
    {
        EXPECT_EQ (label->findColour (juce::Label::backgroundColourId), Access::palette (w).a6LcdActiveBackground);
        EXPECT_FALSE (label->isVisible());
    }

    // Diagnostic mode shows the tools; a finished FX MAP checklist dims its
    // button.
    Access::diagnosticMode (w) = true;
    // The flag has to be set before the menu click, since the click is what brings the tools into
    // view here.
    Access::handleTopBarMenuButtonClicked (w, 4);
    auto& fxMap = Access::captureProgramDumpVerificationButton (w);
    EXPECT_TRUE (fxMap.isVisible() && fxMap.isEnabled());
    EXPECT_TRUE (Access::captureDumpStepLabel (w).isVisible());
    // Step indexes count from 0 while the label counts from 1: index 0 reads 001/137 and index 136
    // would be the last step, so 137 means that none is left. The index is written directly, which
    // is why the button state has to be refreshed by hand on the next line.
    Access::effectMappingCaptureStepIndex (w) = 137;
    Access::updateGenerationCategoryButtonInteractivity (w);
    EXPECT_FALSE (fxMap.isEnabled());
    // JUCE keeps a component's alpha in eight bits. 0.55 becomes 140 of 255, which reads back as
    // about 0.549, so an exact comparison would fail.
    EXPECT_NEAR (fxMap.getAlpha(), 0.55f, 0.005f);
    EXPECT_TRUE (Access::captureBassReferenceButton (w).isEnabled());
}

TEST_F (CaptureRequestsTest, TagRefAsksForTheEditBufferAndSavesTheReplyAsTheBassReference)
{
    auto& w = buildWithSynth();
    // With no development repository set, the intake directory lies below the fixture's own root.
    // The checks stand before the first click because the captures are written there.
    EXPECT_TRUE (Access::getDevelopmentRepositoryDirectory (w).getFullPathName().isEmpty());
    EXPECT_TRUE (Access::getGeneratorIntakeDirectory (w).isAChildOf (folders.root));
    // Stems come from the simulated clock, a few seconds into its minute.
    const auto minute = juce::Time (clock.currentTimeMillis()).formatted ("%Y%m%d-%H%M");

    request (w, Kind::bass);
    EXPECT_EQ (status (w).getText(), "BASS intake waiting for A6 Program data...");
    EXPECT_EQ (statusBackground (w), captureWaitingYellow);
    EXPECT_TRUE (Access::generationBusy (w));
    EXPECT_DOUBLE_EQ (Access::generationProgress (w), 0.08);
    // The pending flag tells the link what the next edit-buffer reply is for. It is atomic, hence
    // the load().
    EXPECT_TRUE (Access::midiLink (w).pendingBassReferenceCapture.load());
    // Both lines are searched as one string, which also proves that they follow each other
    // directly and in this order.
    EXPECT_TRUE (logOf (w).contains ("BASS INTAKE: requesting current A6 Program edit buffer for reference capture.\n"
                                     "Requested A6 Program edit buffer for bass reference capture.\n"));

    // A second click while it waits starts nothing.
    request (w, Kind::bass);
    // A different kind is refused as well, because the busy state is shared by the three captures.
    request (w, Kind::fxMap);
    // The clock moves without a timer callback: 20 ms let whatever was sent reach the synth before
    // it is counted. Three clicks must have left one request.
    clock.advanceBy (20.0);
    EXPECT_EQ (editBufferRequestsReceived(), 1);

    runFor (w, 2000.0);
    const auto files = capturesIn (w, "Bass");
    // One capture makes three files with a common stem. The unpacked one needs its own test below
    // because getFileExtension() gives just the last part: for a name ending in .unpacked.bin the
    // first test would look for -Brain-Activity.bin.
    ASSERT_EQ (files.size(), 3);
    for (const auto& file : files)
        EXPECT_TRUE (file.getFileName().endsWith ("-Brain-Activity" + file.getFileExtension())
                     || file.getFileName().endsWith ("-Brain-Activity.unpacked.bin"))
            << file.getFileName();
    EXPECT_EQ (status (w).getText(), "BASS reference captured.");
    EXPECT_EQ (statusBackground (w), Access::palette (w).a6LcdActiveBackground);
    EXPECT_FALSE (Access::generationBusy (w));
    EXPECT_TRUE (logOf (w).contains ("BASS INTAKE: saved reference \"Brain Activity\""));
    EXPECT_TRUE (files[0].getFileName().startsWith (minute)) << files[0].getFileName();
}

TEST_F (CaptureRequestsTest, NoReplyTimesOutAtEightSecondsAndALateOneSavesNothing)
{
    auto& w = buildWithSynth();
    addEditBufferFault (SimulatedA6::FaultRule::Action::drop);

    request (w, Kind::filterMap);
    // 79 callbacks bring the clock to 7900 ms, still inside the limit. The single callback after
    // that lands on 8000 ms and must already report the time-out.
    runFor (w, 7900.0);
    EXPECT_EQ (status (w).getText(), "Filter map waiting for A6 Program data...");
    runFor (w, 100.0);
    EXPECT_EQ (status (w).getText(), "Filter map timed out waiting for A6 Program data.");
    EXPECT_EQ (statusBackground (w), captureAmber);
    EXPECT_FALSE (Access::generationBusy (w));
    EXPECT_FALSE (Access::midiLink (w).pendingFilterMappingCapture.load());
    // The general refresh flag has to fall together with the capture's own flag. The busy flag is
    // released too, and the bass request further down depends on that.
    EXPECT_FALSE (Access::midiLink (w).editBufferRefreshPending.load());
    EXPECT_TRUE (logOf (w).contains ("FILTER MAP: timed out waiting for the A6 Program edit-buffer response.\n\n"));
    EXPECT_EQ (capturesIn (w, "FilterMappingVerification").size(), 0);
    // A time-out does not use up the step, so the next click asks for the same one again.
    EXPECT_EQ (Access::filterMappingCaptureStepIndex (w), 0);

    // A reply 9 s late arrives after the time-out took the request.
    addEditBufferFault (SimulatedA6::FaultRule::Action::delay, 9000.0);
    request (w, Kind::bass);
    // The time-out falls at 8 s and the reply at 9 s, so the run goes on for about 3 s in which a
    // late reply could still be saved by mistake.
    runFor (w, 12000.0);
    EXPECT_EQ (status (w).getText(), "BASS intake timed out waiting for A6 Program data.");
    EXPECT_EQ (capturesIn (w, "Bass").size(), 0);
    EXPECT_FALSE (logOf (w).contains ("BASS INTAKE: saved reference"));
}

TEST_F (CaptureRequestsTest, AReplyCutShortIsSavedRawOnlyAndAFolderItCannotMakeIsSaidSo)
{
    auto& w = buildWithSynth();
    addEditBufferFault (SimulatedA6::FaultRule::Action::truncate);

    request (w, Kind::fxMap);
    runFor (w, 2000.0);
    EXPECT_EQ (status (w).getText(), "FX map capture saved with raw data only.");
    EXPECT_EQ (statusBackground (w), captureAmber);
    const auto log = logOf (w);
    EXPECT_TRUE (log.contains ("FX MAP: Program edit buffer was saved, but mapped controls could not be parsed.\n"
                               "FX MAP: saved reference"));
    const auto reports = capturesIn (w, "EffectMappingVerification", "*fxmap-000-baseline-*.json");
    // The file name carries the step as its index, 000, whereas the label calls the same step 001.
    ASSERT_EQ (reports.size(), 1);
    const auto report = juce::JSON::parse (reports[0].loadFileAsString());
    // 1000 bytes kept by the fault rule plus the closing F7. The unpacked length and both value
    // arrays stay empty, yet the report is written so that the raw data can still be traced to its
    // step.
    EXPECT_EQ ((int) report["rawByteLength"], 1001);
    EXPECT_EQ ((int) report["unpackedByteLength"], 0);
    EXPECT_EQ (report["unpackedByteValues"].size(), 0);
    EXPECT_EQ (report["mappedParameterValues"].size(), 0);
    // A raw-only capture counts as done and moves the checklist on, unlike a time-out.
    EXPECT_EQ (Access::effectMappingCaptureStepIndex (w), 1);

    // "Bass" taken by a plain file: the capture is not on disk, and says so.
    synth().clearFaults();
    const auto intake = Access::getGeneratorIntakeDirectory (w);
    // JUCE reports success for deleting something that does not exist, so this holds although no
    // bass capture was made before. The plain file that takes the name then keeps the directory
    // from being created.
    ASSERT_TRUE (intake.getChildFile ("Bass").deleteRecursively());
    ASSERT_TRUE (intake.getChildFile ("Bass").replaceWithText ("in the way"));
    request (w, Kind::bass);
    runFor (w, 2000.0);
    EXPECT_EQ (status (w).getText(), "BASS reference capture could not be saved.");
    EXPECT_EQ (statusBackground (w), captureAmber);
    EXPECT_FALSE (Access::generationBusy (w));
    EXPECT_TRUE (logOf (w).contains ("BASS INTAKE: could not create the bass intake directory.\n\n"));
}

TEST_F (CaptureRequestsTest, RefusedRequestsSendNothing)
{
    // Without a hardware output or a host, no request can leave.
    {
        // Uses the fixture's devices and clock but opens no port. The block ends this window
        // before the connected one is built.
        MainComponent unconnected (true, nullptr, false, nullptr, A6MidiLinkServices { &midiDevices, &clock });
        // The tests call the timer by hand, so the window's own timer must not run beside them.
        unconnected.stopTimer();
        Access::showMonitorTool (unconnected);
        struct Case
        {
            Kind kind;
            const char* status;
            const char* log;
        };
        const Case cases[] {
            { Kind::bass, "Open the A6 MIDI output before capturing a bass reference.",
              "BASS INTAKE: no MIDI output is open, so the editor cannot request the current Program edit buffer.\n\n" },
            { Kind::fxMap, "Open the A6 MIDI output before capturing FX map data.",
              "FX MAP: no MIDI output is open, so the editor cannot request the current Program edit buffer.\n\n" },
            { Kind::filterMap, "Open the A6 MIDI output before capturing filter map data.",
              "FILTER MAP: no MIDI output is open, so the editor cannot request the current Program edit "
              "buffer.\n\n" },
        };
        for (const auto& c : cases)
        {
            request (unconnected, c.kind);
            EXPECT_EQ (status (unconnected).getText(), c.status);
            EXPECT_EQ (statusBackground (unconnected), captureAmber);
            EXPECT_FALSE (Access::generationBusy (unconnected));
            EXPECT_TRUE (logOf (unconnected).contains (c.log));
        }
        // One expression covers the four flags, and a single one left set would make the window
        // wait for a reply nobody asked for.
        const auto& link = Access::midiLink (unconnected);
        EXPECT_FALSE (link.pendingBassReferenceCapture || link.pendingEffectMappingCapture
                      || link.pendingFilterMappingCapture || link.editBufferRefreshPending);
    }

    auto& w = buildWithSynth();
    // A state that blocks requests, with the step that takes it away again so that the next case
    // starts from an idle window.
    struct Refusal
    {
        const char* what;
        std::function<void()> arrange, undo;
    };
    const Refusal refusals[] {
        { "busy", [&] { Access::generationBusy (w) = true; }, [&] { Access::generationBusy (w) = false; } },
        { "export running", [&] { Access::tagHashExportActive (w) = true; },
          [&] { Access::tagHashExportActive (w) = false; } },
    };
    // These refusals are silent, so the status must keep the text it had before the clicks. The
    // missing output above is different in that it explains itself.
    const auto before = status (w).getText();
    for (const auto& refusal : refusals)
    {
        refusal.arrange();
        for (const auto kind : { Kind::bass, Kind::fxMap, Kind::filterMap })
            request (w, kind);
        EXPECT_EQ (status (w).getText(), before) << refusal.what;
        refusal.undo();
    }

    // A complete checklist says so in the done colour.
    Access::effectMappingCaptureStepIndex (w) = 137;
    request (w, Kind::fxMap);
    EXPECT_EQ (status (w).getText(), "FX map checklist is complete.");
    EXPECT_EQ (statusBackground (w), Access::palette (w).a6LcdActiveBackground);
    EXPECT_EQ (Access::captureDumpStepLabel (w).getText(), "FX MAP COMPLETE");
    EXPECT_TRUE (
        logOf (w).contains ("FX MAP: effect mapping checklist is complete. No extra capture is needed.\n\n"));
    // The filter checklist has 29 steps, so index 29 is one past its last. Both checklists share
    // the one step label, which shows whichever was requested last.
    Access::filterMappingCaptureStepIndex (w) = 29;
    request (w, Kind::filterMap);
    EXPECT_EQ (status (w).getText(), "Filter map checklist is complete.");
    EXPECT_EQ (Access::captureDumpStepLabel (w).getText(), "FILTER MAP COMPLETE");

    clock.advanceBy (20.0);
    // Covers the whole test on this window: two blocked states with three kinds each and two
    // finished checklists make eight clicks, and none may reach the synth.
    EXPECT_EQ (editBufferRequestsReceived(), 0);
    const auto& link = Access::midiLink (w);
    EXPECT_FALSE (link.pendingBassReferenceCapture || link.pendingEffectMappingCapture
                  || link.pendingFilterMappingCapture);
}

TEST_F (CaptureRequestsTest, ChecklistRoundsMoveTheLinesOnAndTheLastEditIsJudgedAgainstTheStep)
{
    auto& w = buildWithSynth();
    // A reference to the live label, so each getText() below reads what the window shows at that
    // moment.
    auto& current = Access::captureCurrentParameterLabel (w);

    request (w, Kind::fxMap);
    EXPECT_EQ (Access::captureDumpStepLabel (w).getText(), "FX MAP 001/137: BASELINE");
    runFor (w, 2000.0);
    EXPECT_EQ (status (w).getText(), "FX map capture saved. Next step ready.");
    EXPECT_EQ (Access::captureDumpStepLabel (w).getText(), "FX MAP 002/137: VOICE MIX");
    EXPECT_EQ (Access::captureExpectedParameterLabel (w).getText(), "Do: Move voice mix level low");
    EXPECT_EQ (current.getText(), "Target: Level LOW / NRPN 3072");

    // The readout speaks only while CAPTURE FX MAP shows.
    Access::sendInterfaceNrpn (w, "", 3072, 2048, false, juce::String(), juce::String());
    EXPECT_EQ (current.getText(), "Target: Level LOW / NRPN 3072");
    Access::diagnosticMode (w) = true;
    Access::handleTopBarMenuButtonClicked (w, 4);
    ASSERT_TRUE (Access::captureProgramDumpVerificationButton (w).isVisible());
    struct Case
    {
        const char* name;
        int nrpn, value;
        const char* line;
    };
    // The step reached above has NRPN 3072 as its target, so 3072 gives MATCH and 3073 does not. A
    // parameter name, when there is one, goes between the value and the verdict, and an empty one
    // leaves no gap.
    const Case cases[] {
        { "", 3072, 2048, "Last edit: NRPN 3072 = 2048 / MATCH" },
        { "", 3073, 0, "Last edit: NRPN 3073 = 0 / CHECK TARGET" },
        { "Voice Pan", 3073, 100, "Last edit: NRPN 3073 = 100 / Voice Pan / CHECK TARGET" },
    };
    for (const auto& c : cases)
    {
        Access::sendInterfaceNrpn (w, c.name, c.nrpn, c.value, false, juce::String(), juce::String());
        EXPECT_EQ (current.getText(), c.line);
    }

    request (w, Kind::filterMap);
    runFor (w, 2000.0);
    EXPECT_EQ (status (w).getText(), "Filter map capture saved. Next step ready.");
    EXPECT_EQ (Access::captureDumpStepLabel (w).getText(), "FILTER MAP 002/029: POST FILTER MIX");
    // Three files again, this time with map, step index and step name in the stem before the
    // Program's name.
    EXPECT_EQ (capturesIn (w, "FilterMappingVerification", "*filtermap-000-baseline-Brain-Activity.*").size(), 3);

    // The baseline gives no verdict.
    Access::effectMappingCaptureStepIndex (w) = 0;
    Access::sendInterfaceNrpn (w, "", 3604, 10, false, juce::String(), juce::String());
    EXPECT_EQ (current.getText(), "Last edit: NRPN 3604 = 10");
}

TEST_F (CaptureRequestsTest, ABankSyncMissingOneDumpWritesNoCapture)
{
    auto& w = buildWithSynth();
    SimulatedA6::FaultRule drop;
    drop.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    drop.opcode = 0x00;
    // The rule is used up after one message, so a single dump is lost and the others pass.
    drop.count = 1;
    drop.action = SimulatedA6::FaultRule::Action::drop;
    synth().addFault (drop);

    Access::requestA6ProgramBankForEnvironmentCheck (w, 0, (int) A6MidiLinkState::bankSync);
    // 250 ms steps take 480 callbacks for the two minutes, where the usual 100 ms would take 1200.
    runFor (w, 120000.0, 250.0);
    // 127 of the bank's 128 Programs arrived. This shows that the sync really ran and came up one
    // short, without which the missing folder below would prove little.
    EXPECT_EQ (Access::library (w).bankReadReceivedCount.load(), 127);
    const auto root = Access::getSyncCapturesRootDirectory (w);
    EXPECT_EQ (root.findChildFiles (juce::File::findDirectories, false, "ProgramBank-*").size(), 0);
    EXPECT_FALSE (Access::getLatestProgramBankCaptureDirectory (w, 0).getChildFile ("manifest.json").exists());
}
