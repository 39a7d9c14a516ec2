/*
 * Drives a complete main window through tables of named actions and checks, after each, whether
 * the window's unsaved-edits flag was raised. The fixture owns the simulated clock, the fake MIDI
 * devices and the host that builds the window, and it calls the window's timer callback by hand,
 * so nothing depends on real time. An action enters by one of four ways: a control's own handler,
 * NRPN bytes from the synth, a queued controller event, or a host parameter change. Cases of one
 * test share one window, so the values a case leaves behind are the starting point of the next.
 */
#include "FakeA6MidiDevices.h"
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "SentNrpns.h"
#include "SimulatedTimeSource.h"
#include "TemporaryXdgFolders.h"

#include "data/control/A6MidiControlAssignments.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/params/A6ModRouting.h"
#include "plugin/OrvaneScaledHost.h"

#include <gtest/gtest.h>

#include <functional>

// Every edit of a value the Program holds marks the Program edited, so that
// choosing another Program asks first: the window's controls and pages, the
// mod overlay, the tools and presets, a controller through MIDI CONTROL.
// Values from the synth mark nothing, nor does host automation of the values
// outside the parameter table; the host's automation of a table parameter
// takes the raw-and-send route, which marks whoever calls it. The window is
// the one the plug-in shows, so host changes take the host's own entry.

namespace
{
using Access = MainComponentTestAccess;
using Field = A6ModRouting::ControlField;

// gtest builds a new fixture for each TEST_F, so window, clock and recorded messages start afresh
// per test but not per case.
struct UnsavedEdits : ::testing::Test
{
    UnsavedEdits()
    {
        // With the window's own timer stopped, timerCallback runs where a helper calls it, so a
        // tick cannot fall between an action and its check. Running the pending work next clears
        // what construction left queued, before the first case resets the flag.
        w.stopTimer();
        clock.runPending();
        Access::selectPageTab (w, 5);
    }

    // One row of a table: a label for the failure message, the action, and an optional check of
    // its result. Without a check, changed is an empty std::function, and calling that throws, so
    // a test that calls changed() needs it filled in for each row.
    struct Case
    {
        const char* what;
        std::function<void()> act;
        // For the cases that mark nothing: the change took place all the same.
        std::function<bool()> changed = {};
    };

    // Performs the action and reports whether it raised the flag. Clearing the flag first keeps a
    // mark left by an earlier case from counting for this one. The action's values are not undone.
    bool marks (const Case& c)
    {
        Access::programHasUnsavedEdits (w) = false;
        c.act();
        // Work the action put off onto the clock has to run before the flag is read, or a mark
        // made there would be missed.
        clock.runPending();
        return Access::programHasUnsavedEdits (w);
    }

    // NRPN bytes as the synth sends them, through the host's MIDI, and the
    // pump that takes them in.
    void fromSynth (int nrpn, int value)
    {
        // Controllers 99 and 98 choose the parameter and 6 and 38 carry its value, high seven bits
        // first, so the parameter must go ahead of the data. For NRPN 3072 with value 3071 the
        // four data bytes are 24, 0, 23 and 127.
        for (const auto& [controller, data] : { std::pair { 99, nrpn >> 7 }, std::pair { 98, nrpn & 0x7F },
                                                std::pair { 6, value >> 7 }, std::pair { 38, value & 0x7F } })
            host.handleHostMidiMessage (juce::MidiMessage::controllerEvent (1, controller, data));
        for (int tick = 0; tick < 4; ++tick)
        {
            // Time moves before each tick, so the callback sees 40 ms gone by; the four rounds
            // cover 160 ms.
            clock.advanceBy (40.0);
            w.timerCallback();
        }
    }

    // A controller's CC on MIDI CONTROL, as the input hands it over.
    void fromController (const juce::String& targetId, int value)
    {
        // Replacing the whole map leaves targetId as the one assigned target, so an assignment
        // from an earlier case cannot react to the same CC.
        auto& assignments = Access::midiControlAssignmentStore (w).assignments;
        assignments.clear();
        assignments[targetId] = { A6MidiControl::Assignment::sevenBitCc, 0, 21, 53 };
        // The event repeats the assignment's kind, 21 and 53 so that the two match. It carries the
        // value twice, plain and times 128: 90 goes with 11520. Its time comes from the simulated
        // clock, the same one the window runs on.
        Access::midiControlQueues (w).queueEvent (A6MidiControl::makeEvent (
            A6MidiControl::Assignment::sevenBitCc, 1, 21, 53, value, value * 128, clock.getMillisecondCounter()));
        // The event stays in the queue until a timer callback takes it, hence the tick made by
        // hand.
        clock.advanceBy (40.0);
        w.timerCallback();
    }

    // The lookup result is dereferenced unchecked, so id has to name a control that exists in the
    // window.
    ParameterControl& control (const char* id) { return *Access::findControlById (w, id); }
    // Synchronous notification runs the listeners before the call returns. JUCE notifies only when
    // the value really changes, so a case must ask for a value the slider does not already hold;
    // the same goes for the menu choice below.
    static void turn (juce::Slider& slider, double value) { slider.setValue (value, juce::sendNotificationSync); }
    static void choose (juce::ComboBox& box, int id) { box.setSelectedId (id, juce::sendNotificationSync); }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse.
    // The host takes pointers to midiDevices and clock, and its callback writes to sentToHost, so
    // all of these must come before it and outlive it.
    TemporaryXdgFolders folders;
    SimulatedTimeSource clock;
    FakeA6MidiDevices midiDevices { clock };
    std::vector<juce::MidiMessage> sentToHost;
    OrvaneScaledHost host { true, [this] (const juce::MidiMessage& message) { sentToHost.push_back (message); }, false,
                            [] (const juce::String&, int, a6::HostReportOrigin) {},
                            A6MidiLinkServices { &midiDevices, &clock } };
    // The host owns the window; this is a reference into it and has to follow host.
    MainComponent& w = host.getMainComponent();
};
} // namespace

// Each row must raise the flag and also cause at least one NRPN to be sent to the host. Buttons
// are pressed by calling their onClick handler directly.
TEST_F (UnsavedEdits, EveryEditOfAProgramValueMarksTheProgram)
{
    const auto gridCell = [this] (size_t row, size_t column) -> juce::Slider& {
        return Access::digitalFxSliders (w)[row][column];
    };
    const Case cases[] = {
        // The EFFECTS page.
        { "VOICE MIX LEVEL", [&] { turn (Access::voiceLevel (w).knob, 40.0); } },
        { "VOICE MIX LEVEL slider", [&] { turn (Access::voiceLevel (w).slider, 30.0); } },
        { "VOICE MIX PAN", [&] { turn (Access::voicePan (w).knob, -20.0); } },
        { "ANALOG DISTORTION SEND", [&] { turn (Access::distortionSend (w).knob, 35.0); } },
        { "ANALOG DISTORTION OUTPUT", [&] { turn (Access::distortionOutput (w).knob, 45.0); } },
        { "VOICE OUTPUT key", [&] { Access::voiceOutputButton (w).onClick(); } },
        { "PROGRAM OUTPUT key", [&] { Access::voiceProgramOutputButton (w).onClick(); } },
        { "DIST. TYPE", [&] { choose (Access::distortionType (w).menu, 3); } },
        { "DISTORTION ROUTE key", [&] { Access::distortionRouteButton (w).onClick(); } },
        { "digital effect", [&] { choose (Access::fxEffect (w).menu, 14); } },
        { "digital effect category", [&] { choose (Access::fxCategory (w).menu, 3); } },
        { "grid knob", [&] { turn (gridCell (1, 0), 60.0); } },
        { "CONFIG row knob", [&] { turn (gridCell (0, 0), 20.0); } },
        { "SEND mirror slider", [&] { turn (Access::fxConfigSendSlider (w), 70.0); } },
        { "Wedge preset", [&] { Access::wedgePreset (w).menu.setSelectedId (1, juce::sendNotificationSync); } },
        { "effects user preset", [&] { Access::applyEffectsUserPreset (w, 0); } },
        // The mod overlay.
        { "mod ENABLE",
          [&]
          {
              // Brings up the VOICE MIX MOD tab before using its button. The LEVEL and DESTINATION
              // rows that follow work on the overlay as this row leaves it, so they must stay
              // after it.
              Access::toggleModOverlay (w, "VOICE MIX MOD", ModOverlayPanel::TabSet::effectsMods);
              Access::modOverlay (w).enableButton.onClick();
          } },
        { "mod LEVEL", [&] { turn (Access::modOverlay (w).levelKnob, 33.0); } },
        { "mod DESTINATION", [&] { choose (Access::modOverlay (w).destinationBox, 2); } },
        // The PERFORMANCE page's interface values.
        { "PORTAMENTO ENABLE", [&] { Access::portamentoEnable (w).button.onClick(); } },
        { "PITCH WHEEL OSC 1", [&] { Access::wheelOsc1 (w).button.onClick(); } },
        { "ARP CHORD", [&] { Access::arpChord (w).button.onClick(); } },
        { "PORTAMENTO MODE", [&] { choose (Access::portamentoMode (w).menu, 2); } },
        { "PORTAMENTO CURVE", [&] { Access::portamentoCurveGroup (w).curveDisplay.onClick(); } },
        { "ARP TRIGGER RE-TRIGGER", [&] { Access::arpTriggerPanel (w).onFreeRunChanged (true); } },
        { "ARP TRIGGER LEVEL", [&] { turn (Access::arpTriggerPanel (w).levelGroup.knob, 25.0); } },
        // The FILTERS page's interface values.
        { "FILTER FEEDBACK", [&] { Access::filterFeedbackButton (w).onClick(); } },
        { "FILTER 2 INPUT", [&] { choose (Access::filter2Input (w).menu, 3); } },
        // Table parameters, by a control and by a panel.
        { "F1 FREQUENCY knob", [&] { control ("filter1.frequency").commitRawValue (1000); } },
        { "panel raw value", [&] { Access::setPanelParameterRawValue (w, "lfo1.rate", 700); } },
        // The tools and a controller.
        { "morph knob on VOICE MIX LEVEL",
          [&]
          {
              Access::morphState (w).slots[0] = { MorphSlot::SourceKind::interfaceNrpn, {}, "VOICE MIX LEVEL", 3072,
                                                  false, 0, 4095, 0 };
              // The knob moves silently, so the explicit handler call below is what applies the
              // morph.
              Access::morphKnob (w).setValue (80.0, juce::dontSendNotification);
              Access::handleMorphKnobValueChanged (w, false);
          } },
        { "macro on VOICE MIX PAN",
          [&]
          {
              // An interface target is named by its NRPN after the "__interface:" prefix, here
              // 3073 for VOICE MIX PAN.
              Access::macroTargetIds (w)[0] = "__interface:3073";
              turn (Access::macroKnobs (w)[0], 70.0);
          } },
        { "controller on DISTORTION SEND", [&] { fromController ("__interface:3331", 90); } },
        { "controller on a grid cell",
          [&]
          {
              const auto cell = Access::getMidiControlEffectTarget (w, (size_t) 1, (size_t) 1);
              // ASSERT_TRUE leaves just this lambda, not the test; it keeps the next line from
              // dereferencing an empty optional.
              ASSERT_TRUE (cell.has_value());
              fromController (A6MidiControlTargets::getMidiControlEffectTargetId (1, 1, cell->nrpn), 10);
          } },
        { "controller on a mod LEVEL",
          [&] { fromController (A6MidiControlTargets::getMidiControlModTargetId ("VOICE MIX MOD", Field::level), 100); } },
        { "controller on the digital effect", [&] { fromController ("__interface:3603", 40); } },
    };
    for (const auto& c : cases)
    {
        // Emptied per case, so an NRPN found below was sent by this case and not by the one
        // before.
        sentToHost.clear();
        EXPECT_TRUE (marks (c)) << c.what;
        // The edit went out, so the synth holds what the window now shows.
        clock.advanceBy (100.0);
        EXPECT_FALSE (SentNrpns::in (sentToHost).empty()) << c.what;
    }
}

// Feeds values in from the synth and the host, and expects each to arrive with the flag still
// down.
TEST_F (UnsavedEdits, ValuesFromTheSynthAndHostAutomationOutsideTheTableMarkNothing)
{
    const auto voiceLevel = [this] { return Access::voiceLevel (w).knob.getValue(); };
    const auto effect = [this] { return Access::selectedDigitalEffectIndex (w).load(); };
    const auto cell = Access::getMidiControlEffectTarget (w, (size_t) 1, (size_t) 0);
    ASSERT_TRUE (cell.has_value());
    const auto cellId = A6MidiControlTargets::getMidiControlEffectTargetId (1, 0, cell->nrpn);
    // Asks for the target anew on each call, because a stored copy would keep the old raw value.
    // The check on it accepts anything less than 41 away from 3000.
    const auto cellRaw = [this] { return Access::getMidiControlEffectTarget (w, (size_t) 1, (size_t) 0)->rawValue; };
    const auto modLevelId = A6MidiControlTargets::getMidiControlModTargetId ("VOICE MIX MOD", Field::level);
    const auto voiceMod = (size_t) A6ModRouting::getTabIndex ("VOICE MIX MOD");
    const auto modLevel = [this, voiceMod] { return Access::modOverlay (w).tabSettings[voiceMod].level; };

    // The expected effect index differs from row to row, 2, then 13, then 14, so a value left by
    // an earlier row cannot pass for a new arrival. VOICE MIX LEVEL likewise goes to 75 from the
    // synth and to 25 from the host: 1024 of 4095 is about 25 percent.
    const Case cases[] = {
        // The synth first: a value the window sent waits for its echo, which it
        // would not take for the synth's own.
        { "synth: F1 FREQUENCY", [&] { fromSynth (control ("filter1.frequency").info.nrpn, 2222); },
          [&] { return control ("filter1.frequency").getCurrentRaw() == 2222; } },
        { "synth: VOICE MIX LEVEL", [&] { fromSynth (3072, 3071); },
          [&] { return std::abs (voiceLevel() - 75.0) < 0.1; } },
        { "synth: digital effect", [&] { fromSynth (3603, A6DigitalEffects::digitalEffectSelectionRawForIndex (2)); },
          [&] { return effect() == 2; } },
        { "synth: Program dump",
          [&]
          {
              // The dump must be in bank 0, slot 0, and that slot selected, before the last call,
              // which applies whichever Program is selected.
              const auto& dump = Fixtures::realStoredDump();
              Access::library (w).setProgramSlotRawSysEx (0, 0, dump.data(), dump.size());
              Access::library (w).selectedBankIndex = 0;
              Access::library (w).setSelectedProgramSlot (0);
              Access::applySelectedProgramDumpToMappedControls (w);
          },
          [&] { return effect() == 13; } },
        { "host: VOICE MIX LEVEL", [&] { host.handleHostParameterChange ("__interface:3072", 1024); },
          [&] { return std::abs (voiceLevel() - 25.0) < 0.1; } },
        { "host: digital effect", [&] { host.handleHostParameterChange ("__interface:3603", 2048); },
          [&] { return effect() == 14; } },
        { "host: grid cell", [&] { host.handleHostParameterChange (cellId, 3000); },
          [&] { return std::abs (cellRaw() - 3000) < 41; } },
        { "host: mod LEVEL", [&] { host.handleHostParameterChange (modLevelId, 3000); },
          [&, before = modLevel()] { return modLevel() != before; } },
    };
    for (const auto& c : cases)
    {
        // marks() performs the action, so it has to run before changed() looks at the outcome.
        EXPECT_FALSE (marks (c)) << c.what;
        EXPECT_TRUE (c.changed()) << c.what << ": the value did not arrive";
    }
}

// The counterpart to the host rows above: filter1.frequency is a table parameter, so the same host
// entry point does raise the flag here.
TEST_F (UnsavedEdits, HostAutomationOfATableParameterMarksAsTheRawAndSendRouteDoes)
{
    const Case hostFrequency { "host: F1 FREQUENCY", [&] { host.handleHostParameterChange ("filter1.frequency", 1111); },
                               [&] { return control ("filter1.frequency").getCurrentRaw() == 1111; } };
    EXPECT_TRUE (marks (hostFrequency));
    EXPECT_TRUE (hostFrequency.changed());
}
