/*
 * Drives a real main window against a simulated synth and a simulated clock, so delays are stepped
 * to the exact millisecond instead of waited for. The fixture opens the ports, gives the synth a
 * stored program as its edit buffer and clears the record of sent messages. Each test then acts
 * through the page's own menus or the access helper and moves the clock. The checks compare the
 * overlay, the log, the knobs and the timed list of outgoing messages. Times in the checks count
 * from the user's action, so a changed delay in the page code shows up here as a failed number.
 */
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"
#include "data/effects/A6DigitalEffectStoredBytes.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/effects/A6WedgePresets.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"

// The effects page's two timed jobs against the simulated synth on the
// simulated clock: reading a selected effect's values back, and sending a
// Wedge preset. The steps' own timing is checked without a window
// (DigitalEffectReadbackTest, WedgePresetTransferTest); here the wire, the
// page and the log.

using Access = MainComponentTestAccess;

namespace
{
using TransferBytes = std::vector<uint8_t>;

struct EffectsTransfers : MainWindowFixture
{
    // Order matters: the ports and the edit buffer are in place before any effect is chosen, so a
    // readback has something to return. The sent messages are cleared last, after 100 ms for the
    // setup's own traffic, so tests count only what they cause.
    MainComponent& buildWithSynth()
    {
        auto& w = buildStill();
        addSynthPorts();
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        const auto& dump = fixtureEditBuffer();
        synth().setEditBuffer (A6Sysex::unpackProgramDumpPayload (dump.data(), (int) dump.size()));
        Access::showMonitorTool (w);
        Access::selectPageTab (w, 5);
        Access::fxCategory (w).menu.setSelectedId (1, juce::sendNotificationSync);
        clock.advanceBy (100);
        midiDevices.clearSentMessages();
        return w;
    }

    // Loaded once and kept for the whole run. Callers take data() from the returned reference, so
    // it must refer to storage that outlives the call.
    static const TransferBytes& fixtureEditBuffer()
    {
        static const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
        return bytes;
    }

    static A6ProgramDumpMappings::AppliedProgramControls fixtureProgram()
    {
        A6ProgramDumpMappings::AppliedProgramControls program;
        // A failed parse is reported with EXPECT because googletest's ASSERT macros need a void
        // return type. The caller then still gets a program, with whatever was filled in.
        EXPECT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (fixtureEditBuffer().data(),
                                                                           (int) fixtureEditBuffer().size(), program));
        return program;
    }

    // Finds the effect selection (NRPN 3603) among the program's values and turns its raw value
    // into an effect index. Without such a value the result is -1, which callers must not use as
    // an index.
    static int fixtureEffect()
    {
        for (const auto& value : fixtureProgram().interfaceValues)
            if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::nrpnValue && value.nrpn == 3603)
                return A6DigitalEffects::digitalEffectIndexForSelectionRaw (value.value);
        return -1;
    }

    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }

    // What left on the synth's port since `fromMs`: NRPNs and SysEx with
    // their time relative to `fromMs`.
    struct Sent
    {
        double atMs;
        // An entry is either an NRPN, with an empty sysex, or a SysEx, with nrpn and value left at
        // -1.
        int nrpn = -1, value = -1;
        TransferBytes sysex;
    };
    // Rebuilds NRPNs from the raw messages, in sending order. An NRPN takes several short
    // messages, so an entry is added only when the decoder's list grows, and it carries the time
    // of the message that completed it. The decoder starts fresh on each call and skips messages
    // before fromMs, so fromMs must not fall inside an NRPN.
    std::vector<Sent> sentSince (double fromMs) const
    {
        std::vector<Sent> sent;
        SentNrpns nrpns;
        for (const auto& message : midiDevices.getSentMessages())
        {
            if (message.timeMs < fromMs)
                continue;
            // MIDI channel messages have at most three bytes, so anything longer is taken as SysEx
            // and kept whole.
            if (message.bytes.size() > 3)
            {
                sent.push_back ({ message.timeMs - fromMs, -1, -1, message.bytes });
                continue;
            }
            const auto before = nrpns.get().size();
            nrpns.take (message.bytes);
            if (nrpns.get().size() > before)
                sent.push_back ({ message.timeMs - fromMs, nrpns.get().back().first, nrpns.get().back().second, {} });
        }
        return sent;
    }

    static bool isEditBufferRequest (const Sent& sent)
    {
        // Compares the whole message, so NRPN entries, whose sysex is empty, can never match.
        return sent.sysex == TransferBytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };
    }
};
} // namespace

TEST_F (EffectsTransfers, ASelectedEffectIsReadBackAndShown)
{
    auto& w = buildWithSynth();
    auto& overlay = Access::effectReadbackProgressOverlay (w);
    const auto effect = fixtureEffect();
    ASSERT_GE (effect, 0);

    const auto start = clock.nowMs();
    // JUCE combo boxes reserve id 0 for "nothing selected", so item ids run one above the effect
    // index.
    Access::fxEffect (w).menu.setSelectedId (effect + 1, juce::sendNotificationSync);
    clock.runPending();
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_DOUBLE_EQ (overlay.progress, 0.12);
    EXPECT_EQ (overlay.statusText,
               "Waiting for the A6 to load " + juce::String (A6DigitalEffects::effectNames[(size_t) effect]) + "...");

    clock.advanceBy (2000);
    w.timerCallback();
    EXPECT_EQ (overlay.statusText, "Effect parameters loaded from the A6.");
    EXPECT_DOUBLE_EQ (overlay.progress, 1.0);
    const auto readLine = log (w).fromLastOccurrenceOf ("\nRead ", false, false);
    // getIntValue reads only the leading digits, so a line going on with "12 ..." gives 12, and
    // text that doesn't start with a number gives 0 and fails.
    EXPECT_GT (readLine.getIntValue(), 0) << readLine;

    // Every stored byte of the effect is on its cell.
    const auto program = fixtureProgram();
    auto shown = 0;
    for (const auto& value : program.interfaceValues)
    {
        if (value.kind != A6ProgramDumpMappings::InterfaceValueKind::digitalEffectParameterByte)
            continue;
        const auto decoded = A6DigitalEffectStoredBytes::decode (effect, value.index, value.value);
        // Bytes that do not decode to a cell of this effect have no knob to compare with.
        if (decoded.outcome != A6DigitalEffectStoredBytes::Outcome::applied)
            continue;
        const auto& cell = decoded.cell;
        // The knobs move in their steps; the value texts are exact.
        const auto& knob = Access::digitalFxSliders (w)[(size_t) cell.row][(size_t) cell.column];
        // A knob snaps to its interval, so it may sit up to half a step from the exact value: 2.4
        // on a knob with steps of 0.5 rests at 2.5, which is 0.1 off and within 0.25. The tiny
        // extra term absorbs floating-point rounding.
        EXPECT_NEAR (knob.getValue(),
                     A6EffectValueText::digitalEffectRawToDisplayValue ((size_t) cell.row, cell.label, cell.raw),
                     knob.getInterval() / 2 + 1.0e-9)
            << cell.label;
        ++shown;
    }
    // Without this the loop could skip every value and the test would still pass.
    EXPECT_GT (shown, 0);

    // The comparison report has the grid's values beside the dump's.
    const auto reportPath =
        log (w).fromLastOccurrenceOf (" CHECK: ", false, false).upToFirstOccurrenceOf ("\n", false, false);
    const auto report = juce::JSON::parse (juce::File (reportPath));
    ASSERT_TRUE (report.isObject()) << reportPath;
    const auto* rows = report["parameters"].getArray();
    ASSERT_NE (rows, nullptr);
    ASSERT_FALSE (rows->isEmpty());
    for (const auto& row : *rows)
    {
        EXPECT_GE ((int) row["editorRawAfterApply"], 0);
        EXPECT_TRUE (row["editorDisplay"].toString().isNotEmpty());
    }

    // The overlay goes 220 ms after the success; nothing but the selection and
    // the request ever left.
    clock.advanceBy (220);
    EXPECT_FALSE (overlay.isVisible());
    clock.advanceBy (2000);
    w.timerCallback();
    const auto sent = sentSince (start);
    // Counted after another two seconds, so a knob that sent its value back when the readback
    // moved it would show up as a third message.
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (sent[0].nrpn, 3603);
    EXPECT_EQ (sent[0].value, A6DigitalEffects::digitalEffectSelectionRawForIndex (effect));
    EXPECT_TRUE (isEditBufferRequest (sent[1]));
    // The request waits 320 ms after the selection. The timeout and the double selection in the
    // next test build on this delay.
    EXPECT_NEAR (sent[1].atMs, 320.0, 1.0);
}

TEST_F (EffectsTransfers, AFailedReadbackSaysWhyAndLeavesThePage)
{
    auto& w = buildWithSynth();
    auto& overlay = Access::effectReadbackProgressOverlay (w);
    const auto effect = fixtureEffect();
    // Snapshot of all knob values. They are compared exactly, because a failed readback must not
    // move any knob even by one step.
    const auto grid = [&w]
    {
        std::vector<double> values;
        for (auto& row : Access::digitalFxSliders (w))
            for (auto& slider : row)
                values.push_back (slider.getValue());
        return values;
    };

    struct Case
    {
        const char* name;
        // Runs after the page has settled on the effect and before the readback is queued, so the
        // fault meets only the dump under test.
        std::function<void()> arrange;
        int selected;
        const char* log;
        const char* status;
    };
    SimulatedA6::FaultRule late;
    late.select = SimulatedA6::FaultRule::Select::sysexOpcode;
    late.opcode = 0x02;
    late.action = SimulatedA6::FaultRule::Action::delay;
    // The request leaves at 320 ms, so this answer arrives at about 7320 ms, after the timeout at
    // 6320 ms.
    late.delayMs = 7000;
    SimulatedA6::FaultRule cut = late;
    cut.action = SimulatedA6::FaultRule::Action::truncate;
    cut.truncateTo = 1000;
    // The shortened dump still ends as a proper SysEx message, so it is received and fails only
    // when its contents are parsed.
    cut.closeWithF7 = true;
    const Case cases[] = {
        { "a silent synth, answering too late", [&] { synth().addFault (late); }, effect,
          "Digital Effects readback timed out waiting for the A6 Program edit buffer.\n",
          "Timed out waiting for effect data from the A6." },
        { "a cut answer", [&] { synth().addFault (cut); }, effect,
          "Digital Effects readback received an A6 Program dump that could not be parsed.\n",
          "The A6 responded, but its effect data could not be read." },
        { "another effect in the synth", [] {}, (effect + 1) % 29,
          "Digital Effects readback was not applied: expected algorithm ",
          "The returned effect data did not match the "
          "selected effect." },
    };
    // The third case needs no fault: the synth's dump keeps reporting the fixture's effect, so
    // selecting the next index is enough for a mismatch. The modulo wraps 28 to 0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Access::selectDigitalEffectByOrderIndex (w, c.selected, false, true);
        clock.advanceBy (100);
        Access::logPane (w).clear();
        c.arrange();
        const auto before = grid();
        Access::queueDigitalEffectSelectionFromDropdown (w, c.selected, true, false);
        clock.runPending();
        // One millisecond short of the timeout: 320 ms until the request plus 6000 ms of waiting
        // make 6320. The silent case must still be waiting here, while the other two have already
        // failed.
        clock.advanceBy (6319);
        w.timerCallback();
        const auto timedOut = juce::String (c.log).contains ("timed out");
        if (timedOut)
        {
            EXPECT_DOUBLE_EQ (overlay.progress, 0.52);
            clock.advanceBy (1);
        }
        EXPECT_TRUE (log (w).contains (c.log)) << log (w);
        EXPECT_EQ (overlay.statusText, c.status);
        EXPECT_DOUBLE_EQ (overlay.progress, 0.72);
        EXPECT_EQ (grid(), before);
        // This wait runs from 6320 to 7820 ms, so the delayed answer lands inside it, after the
        // readback has been given up.
        clock.advanceBy (1500);
        EXPECT_FALSE (overlay.isVisible());
        // A late answer is nobody's: it is not taken as a readback.
        clock.advanceBy (3000);
        w.timerCallback();
        EXPECT_FALSE (log (w).contains ("\nRead ")) << log (w);
        EXPECT_EQ (grid(), before);
        // Rules are added, not replaced, so a leftover delay would spoil the next case.
        synth().clearFaults();
    }

    // Two selections within 320 ms: only the second asks.
    Access::logPane (w).clear();
    const auto start = clock.nowMs();
    Access::queueDigitalEffectSelectionFromDropdown (w, 2, true, false);
    clock.advanceBy (100);
    Access::queueDigitalEffectSelectionFromDropdown (w, 5, true, false);
    clock.runPending();
    EXPECT_EQ (overlay.statusText, "Waiting for the A6 to load Ambience...");
    clock.advanceBy (3000);
    w.timerCallback();
    const auto sent = sentSince (start);
    EXPECT_EQ (std::count_if (sent.begin(), sent.end(), [] (const Sent& s) { return isEditBufferRequest (s); }), 1);
    // The second request goes out at 420 ms, 320 ms after the second selection. The expected
    // mismatch relies on the fixture's effect not being 5.
    EXPECT_TRUE (log (w).contains ("expected algorithm 5, but the A6 Program dump reported " + juce::String (effect)));
}

TEST_F (EffectsTransfers, AWedgePresetIsSentInStepsAndItsEchoesStayOut)
{
    auto& w = buildWithSynth();
    synth().setNrpnEcho (true);
    auto& overlay = Access::wedgeTransferProgressOverlay (w);
    const auto* concertHall = A6WedgePresets::findEmbeddedWedgeA6Preset (0);
    ASSERT_NE (concertHall, nullptr);
    const auto count = (int) concertHall->settings.size();

    // Starts from a value the choice can't produce, so the 0 checked below must come from choosing
    // the preset.
    Access::library (w).currentWedgePresetAssignments[0][0] = -1;
    const auto start = clock.nowMs();
    Access::wedgePreset (w).menu.choose (1);
    EXPECT_EQ (Access::library (w).currentWedgePresetAssignments[0][0], 0);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.progressTitle, "Sending Wedge 000");
    // The total is the selection, the settings and the closing SysEx, so with 16 settings the
    // first message out gives 1/18.
    EXPECT_DOUBLE_EQ (overlay.progress, 1.0 / (count + 2));
    clock.advanceBy (80);
    EXPECT_TRUE (
        overlay.statusText.endsWith (juce::String (juce::CharPointer_UTF8 (" \xc2\xb7 about 0.2 seconds total"))))
        << overlay.statusText;
    // Completes 188 ms: the settings go out in six steps 18 ms apart, from 80 to 170 ms, and the
    // SysEx follows 18 ms later.
    clock.advanceBy (108);
    EXPECT_DOUBLE_EQ (overlay.progress, 1.0);
    EXPECT_EQ (overlay.statusText, juce::String (concertHall->name) + " sent to A6 in 188 ms.");

    // On the wire: the selection, 3,3,3,3,3,1 settings from 80 ms, the SysEx at 188 ms.
    clock.advanceBy (649);
    EXPECT_TRUE (overlay.isVisible());
    clock.advanceBy (1);
    EXPECT_FALSE (overlay.isVisible());
    // Ten rounds of clock and timer give the echoed NRPNs ample chance to be handled, so any reply
    // to them would be counted below.
    for (int tick = 0; tick < 10; ++tick)
    {
        clock.advanceBy (500);
        w.timerCallback();
    }
    const auto sent = sentSince (start);
    ASSERT_EQ (sent.size(), (size_t) count + 2) << "the echoes send nothing back";
    EXPECT_EQ (sent[0].nrpn, 3603);
    EXPECT_EQ (sent[0].value, 0);
    for (int i = 0; i < count; ++i)
    {
        // Integer division puts three settings in each step: indexes 0 to 2 at 80 ms, 3 to 5 at 98
        // ms and index 15 alone at 170 ms.
        EXPECT_NEAR (sent[(size_t) i + 1].atMs, 80 + 18 * (i / 3), 1.0) << i;
        EXPECT_EQ (std::make_pair (sent[(size_t) i + 1].nrpn, sent[(size_t) i + 1].value),
                   concertHall->settings[(size_t) i]);
    }
    EXPECT_NEAR (sent.back().atMs, 188, 1.0);
    EXPECT_EQ (sent.back().sysex,
               (TransferBytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x1C, 0x00, 0x00, 0x00, 0x01, 0xF7 }));

    // The page ends on the preset: its effect and every setting it sent.
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), concertHall->effectOrderIndex);
    for (const auto& [nrpn, value] : concertHall->settings)
        for (size_t row = 0; row < 6; ++row)
            for (size_t column = 0; column < 6; ++column)
            {
                const auto label = A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (0, row, column);
                // A setting is compared only on cells that use its NRPN and have a real label;
                // blank cells show nothing to check.
                if (Access::getDigitalEffectCellNrpn (w, row, column) != nrpn
                    || A6EffectValueText::isDigitalEffectBlankParameterName (label))
                    continue;
                const auto& knob = Access::digitalFxSliders (w)[row][column];
                EXPECT_NEAR (knob.getValue(), A6EffectValueText::digitalEffectRawToDisplayValue (row, label, value),
                             knob.getInterval() / 2 + 1.0e-9)
                    << label;
            }
    EXPECT_EQ (Access::library (w).currentWedgePresetAssignments[0][0], 0) << "no echo cleared the assignment";

    // Choosing it again sends it again, in full.
    midiDevices.clearSentMessages();
    Access::wedgePreset (w).menu.choose (1);
    clock.advanceBy (1000);
    // The record was just cleared, so counting from time 0 takes in the second transfer alone.
    EXPECT_EQ (sentSince (0).size(), (size_t) count + 2);
}

TEST_F (EffectsTransfers, WithoutCapturedSettingsOrAnOutputNothingIsSent)
{
    auto& w = buildWithSynth();
    Access::diagnosticMode (w) = true;
    auto& overlay = Access::wedgeTransferProgressOverlay (w);
    auto& notice = Access::wedgePresetNoticeLabel (w);
    w.resized();

    // The dropdown's tooltip names the presets that send, and only those.
    const auto tooltip = Access::wedgePreset (w).menu.getTooltip();
    EXPECT_TRUE (tooltip.contains ("Only 000, 034, 100 and 124 carry captured A6 settings")) << tooltip;
    EXPECT_FALSE (tooltip.contains ("000-227")) << tooltip;

    // A preset without captured settings while another transfer runs: kept
    // and saved, nothing applied or sent, the running transfer finishes.
    Access::wedgePreset (w).menu.choose (1);
    const auto start = clock.nowMs();
    clock.advanceBy (50);
    // At 50 ms only the selection has left; the first settings are due at 80 ms, so the running
    // transfer still has nearly all its work ahead.
    Access::wedgePreset (w).menu.choose (6);
    EXPECT_EQ (Access::library (w).currentWedgePresetAssignments[0][0], 5);
    EXPECT_TRUE (
        log (w).contains ("WEDGE PRESET 005: captured A6 settings have not been embedded yet; nothing was sent.\n"));
    EXPECT_TRUE (notice.isVisible());
    EXPECT_EQ (notice.getText(), "WEDGE 005: NO CAPTURED A6 SETTINGS - NOTHING IS SENT");
    clock.advanceBy (1000);
    const auto sent = sentSince (start);
    ASSERT_FALSE (sent.empty());
    // Twelve bytes is the length of the transfer's closing SysEx; an edit buffer request has
    // eight.
    EXPECT_EQ (sent.back().sysex.size(), 12u) << "the first preset's transfer ran to its end";
    EXPECT_TRUE (overlay.statusText.endsWith (" ms."));
    // The saved environment holds the slot's preset.
    EXPECT_TRUE (Access::getDefaultExchangeFile (w).loadFileAsString().contains ("\"wedgePreset\""));

    // Another slot's preset takes the notice away.
    Access::library (w).currentWedgePresetAssignments[0][0] = 34;
    Access::refreshWedgePresetAssignmentForCurrentSelection (w);
    EXPECT_FALSE (notice.isVisible());

    // The output (here the host's) goes away between two steps, or before the SysEx.
    for (const auto& [loseAtMs, text] : { std::pair { 90.0, "MIDI output closed before the preset finished." },
                                          std::pair { 175.0, "MIDI output closed before the Digital Effects CONFIG "
                                                             "screen selection." } })
    {
        auto& again = buildStill();
        Access::showMonitorTool (again);
        Access::wedgePreset (again).menu.choose (1);
        clock.advanceBy (loseAtMs);
        // At 90 ms the next settings are due at 98 ms; at 175 ms all settings are out and only the
        // SysEx at 188 ms remains. Either way the next step falls within the following 100 ms and
        // finds no output.
        Access::sendToHost (again) = nullptr;
        clock.advanceBy (100);
        EXPECT_EQ (Access::wedgeTransferProgressOverlay (again).statusText, text);
        EXPECT_DOUBLE_EQ (Access::wedgeTransferProgressOverlay (again).progress, 0.0);
        EXPECT_TRUE (log (again).contains ("WEDGE PRESET: " + juce::String (text) + "\n")) << log (again);
    }

    // No output at all: the page shows the preset and the log says nothing left.
    auto& silent = *window;
    Access::logPane (silent).clear();
    // Moves away from effect 0 first, so ending on 0 proves that the preset was applied to the
    // page.
    Access::selectDigitalEffectByOrderIndex (silent, 20, false, true);
    Access::wedgePreset (silent).menu.choose (1);
    EXPECT_TRUE (
        log (silent).contains ("WEDGE PRESET 000 Concert Hall applied to the editor; MIDI output is not open, so "
                               "nothing was sent to the A6.\n"))
        << log (silent);
    EXPECT_EQ (Access::selectedDigitalEffectIndex (silent).load(), 0);
    EXPECT_FALSE (Access::wedgeTransferProgressOverlay (silent).isVisible());
}

// Passes by not crashing: callbacks that come due after the window is destroyed must not touch it.
TEST_F (EffectsTransfers, AClosedWindowLeavesItsPendingWorkHarmless)
{
    auto& w = buildWithSynth();
    Access::wedgePreset (w).menu.choose (1);
    Access::queueDigitalEffectSelectionFromDropdown (w, 4, true, false);
    clock.advanceBy (30);
    Access::scheduleDigitalEffectSelectionRelayout (w);
    // Destroyed at 30 ms, before the transfer's first settings at 80 ms and the readback request
    // at 320 ms. The reference w is dead from here on.
    window.reset();
    // Runs well past every delay seen in these tests, including the 6320 ms readback timeout.
    clock.advanceBy (20000);
    SUCCEED();
}
