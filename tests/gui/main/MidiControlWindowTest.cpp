/*
 * Checks the way from a chosen target to a stored controller assignment, and from a controller
 * message to the window, the synth and the host. The choosers edit the assignment of whichever
 * target id is selected; an id is either a parameter's own or starts with __mod:, __interface: or
 * __effect:. For the driving tests the ports are opened and the assignments made first, and then
 * moveKnob() delivers a control change, runs the window's timer work and advances the clock before
 * the results are read. The last test destroys one window and builds another, so its assignments
 * have to travel through the settings.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"
#include "data/effects/A6DigitalEffects.h"

// The MIDI CONTROL tool on a headless window, the targets that are no table
// parameter driven from the controller port, and the assignments a window
// keeps for the next one. The tests call timerCallback() themselves.

namespace
{
using Access = MainComponentTestAccess;
// Comes first in the Assignment initialisers, which run input type, channel, controller,
// controllerLsb. { windowCc7, 0, 7, 32 } is thus a 7-bit CC 7 on all channels, with the LSB left
// at the chooser's resting 32.
constexpr int windowCc7 = A6MidiControl::Assignment::sevenBitCc;

struct MidiControlWindowTest : MainWindowFixture
{
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }
    // Index 0 is the input type, 1 the channel, 2 the controller number and 3 the LSB. The caption
    // labels use the same positions.
    static juce::ComboBox& box (MainComponent& w, size_t index) { return Access::midiControlBoxes (w)[index]; }
    // The assignments are kept as text, one line each: id=type,channel,controller,lsb. An absent
    // key and an empty value both read as an empty string here.
    static juce::String setting (MainComponent& w)
    {
        return Access::settingsStore (w)->getValue ("midiControl.ccAssignments");
    }

    // The synth hears the window's output, and a controller is plugged in.
    void openSynthOutputAndController (MainComponent& w)
    {
        // The ports have to exist before they can be opened by identifier. A failed ASSERT only
        // leaves this helper, so the test that called it carries on.
        addSynthPorts();
        midiDevices.addInput ("Controller", "controller-in");
        ASSERT_TRUE (Access::openA6Output (w, synthOutputId));
        ASSERT_TRUE (Access::openControllerInput (w, "controller-in"));
    }

    void moveKnob (MainComponent& w, int controller, int value)
    {
        // Status 0xB0 is a control change on MIDI channel 1, which an assignment with channel 0
        // accepts like any other. Controller and value are data bytes and must stay within 0 to
        // 127.
        midiDevices.deliverToInput ("controller-in", { 0xB0, (uint8_t) controller, (uint8_t) value });
        w.timerCallback();
        // Gives the simulated synth time to take in what the window sent, so that its values can
        // be read right after the call.
        clock.advanceBy (50);
    }

    // An empty optional is unequal to every number, so comparing with 0 passes only if the synth
    // really holds a 0 for that NRPN.
    std::optional<int> synthValue (int nrpn) const { return simulatedSynth->getParameterValue (1, nrpn); }
};
} // namespace

TEST_F (MidiControlWindowTest, TheChoosersShowAndEditTheSelectionsAssignmentAndClearRemovesIt)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    Access::showMidiControlTool (w);
    // Tool auto-save is off by default. It is switched on here so that the pending flag can show
    // which actions count as a change to save.
    Access::autoSaveToolsEnabled (w) = true;
    auto& nrpnDisplay = Access::midiControlNrpnDisplay (w);

    // Nothing selected (the start selected its page's parameter): the
    // choosers rest.
    Access::selectMidiControlTarget (w, juce::String());
    EXPECT_TRUE (Access::midiControlTargetDisplay (w).getText().endsWith ("MIDI CONTROL: -"));
    EXPECT_FALSE (box (w, 0).isEnabled());
    // A ComboBox uses id 0 for no selection, so ALL cannot have the 0 that the assignment stores
    // for it. It takes 17, behind the channels, whose ids are their own numbers: id 5 stores
    // channel 5, and 17 stores 0.
    EXPECT_EQ (box (w, 1).getItemId (0), 17);
    EXPECT_EQ (box (w, 1).getItemText (0), "ALL");
    EXPECT_EQ (box (w, 1).getItemId (1), 1);
    EXPECT_EQ (box (w, 2).getNumItems(), 128);

    // The blanks around the id are trimmed: the assignment made below is found under
    // filter1.frequency.
    Access::selectMidiControlTarget (w, " filter1.frequency ");
    EXPECT_TRUE (Access::midiControlTargetDisplay (w).getText().endsWith ("MIDI CONTROL: NONE"));
    EXPECT_EQ (box (w, 0).getText(), "CC 7-BIT");
    EXPECT_EQ (box (w, 1).getText(), "ALL");
    EXPECT_EQ (box (w, 2).getText(), "0");
    EXPECT_EQ (box (w, 3).getText(), "32");
    EXPECT_TRUE (box (w, 0).isEnabled());
    // The LSB chooser already holds 32, but a 7-bit CC has no second number, so it stays hidden
    // until the type calls for one.
    EXPECT_FALSE (box (w, 3).isVisible());
    EXPECT_EQ (Access::midiControlCaptionLabels (w)[2].getText(), "CC NUMBER");
    EXPECT_TRUE (nrpnDisplay.getText().endsWith ("MAPPED: NO"));
    EXPECT_FALSE (Access::midiControlClearButton (w).isEnabled());

    // CLEAR without an assignment only refreshes the tool.
    const auto logBefore = log (w);
    // Calling the handler directly works although the button is disabled, so this reaches the
    // handler's own check for an assignment.
    Access::midiControlClearButton (w).onClick();
    EXPECT_EQ (log (w), logBefore);
    EXPECT_FALSE (Access::toolsAutoSave (w).pending);

    // A chooser assigns what the choosers show, without a log line.
    box (w, 0).setSelectedId (3, juce::sendNotificationSync);
    // Only the type was changed, yet the whole assignment is read from all four choosers: ALL
    // becomes channel 0, the number is 0 and the LSB 32.
    const auto assigned = Access::midiControlAssignmentStore (w).assignments.at ("filter1.frequency");
    EXPECT_EQ (assigned.inputType, A6MidiControl::Assignment::nrpn);
    EXPECT_EQ (assigned.channel, 0);
    EXPECT_EQ (assigned.controller, 0);
    EXPECT_EQ (assigned.controllerLsb, 32);
    EXPECT_EQ (log (w), logBefore);
    // The edit lays the window out again, which hides every tool's parts; the
    // pane's own layout shows them after refreshing the tool, as here.
    Access::updateMidiControlSelectedParameterDisplay (w);
    EXPECT_TRUE (box (w, 3).isVisible());
    EXPECT_EQ (Access::midiControlCaptionLabels (w)[3].getText(), "NRPN LSB");
    EXPECT_TRUE (Access::midiControlTargetDisplay (w).getText().endsWith ("MIDI CONTROL: NRPN ALL 0 / 32"));
    EXPECT_TRUE (nrpnDisplay.getText().endsWith ("MAPPED: YES"));
    EXPECT_EQ (setting (w), "filter1.frequency=nrpn,0,0,32\n");
    box (w, 1).setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (Access::midiControlAssignmentStore (w).assignments.at ("filter1.frequency").channel, 5);
    EXPECT_TRUE (Access::midiControlClearButton (w).isEnabled());

    // The chooser edits above also count as changes, so the flag is reset to make the later true
    // come from CLEAR alone.
    Access::toolsAutoSave (w).pending = false;
    // The log names the parameter by its details name in capitals, not by its id, so the expected
    // text is built the same way.
    const auto shownName =
        A6ParameterDetails::getParameterDetailsDisplayName (*findA6ParameterById ("filter1.frequency")).toUpperCase();
    Access::midiControlClearButton (w).onClick();
    EXPECT_TRUE (Access::midiControlAssignmentStore (w).assignments.empty());
    EXPECT_TRUE (log (w).endsWith ("MIDI CONTROL cleared for " + shownName + ".\n"));
    EXPECT_TRUE (Access::toolsAutoSave (w).pending);
    EXPECT_TRUE (setting (w).isEmpty());
    EXPECT_FALSE (box (w, 3).isVisible());

    // An id that names nothing leaves no selection to edit.
    Access::selectMidiControlTarget (w, "no.such.parameter");
    // A disabled box still notifies when its id is set from code, so the handler itself has to
    // refuse an edit without a valid selection.
    box (w, 0).setSelectedId (2, juce::sendNotificationSync);
    EXPECT_TRUE (Access::midiControlAssignmentStore (w).assignments.empty());
    EXPECT_FALSE (box (w, 0).isEnabled());
}

TEST_F (MidiControlWindowTest, AControllerDrivesAModControlAndItsDetailsFollow)
{
    auto& w = buildStill();
    openSynthOutputAndController (w);
    // A modulation target id is made of the prefix, the tab's name and the control within that
    // tab, separated by colons.
    const juce::String level ("__mod:OSC1 MOD1:level");
    ASSERT_TRUE (Access::assignMidiControlAssignmentToTarget (w, level, "OSC1 MOD1 LEVEL",
                                                              A6MidiControl::Assignment { windowCc7, 0, 7, 32 }, false));
    ASSERT_TRUE (Access::assignMidiControlAssignmentToTarget (w, "__mod:NOISE/EXT LEVEL MOD:offset", "ALIAS",
                                                              A6MidiControl::Assignment { windowCc7, 0, 8, 32 }, false));
    Access::selectMidiControlTarget (w, level);
    Access::refreshSelectedMidiControlTargetParameterDetails (w);
    // Forgets what the synth has heard so far, so the values read below come from the knob.
    simulatedSynth->clearRecords();

    moveKnob (w, 7, 127);
    const auto tab = (size_t) A6ModRouting::getTabIndex ("OSC1 MOD1");
    // The knob's range is spread over the whole bipolar level: 127 gives 100.0 and raw 4095, and 0
    // gives -100.0 and raw 0.
    EXPECT_DOUBLE_EQ (Access::modOverlay (w).tabSettings[tab].level, 100.0);
    EXPECT_EQ (synthValue (1983), 4095);
    EXPECT_TRUE (Access::midiControlNrpnDisplay (w).getText().startsWith ("A6 NRPN: 1983\nCURRENT VALUE: 100.00\n"));
    EXPECT_TRUE (Access::parameterDetailsDisplay (w).getText().contains ("100.00"));

    moveKnob (w, 7, 0);
    EXPECT_DOUBLE_EQ (Access::modOverlay (w).tabSettings[tab].level, -100.0);
    EXPECT_EQ (synthValue (1983), 0);
    EXPECT_TRUE (Access::parameterDetailsDisplay (w).getText().contains ("-100.00"));

    // A tab named by its alias resolves but takes nothing.
    const auto noise = (size_t) A6ModRouting::getTabIndex ("NOISE/EXTERNAL LEVEL MOD");
    // The synth's record still holds the traffic of CC 7. It has to be empty before the move, or
    // its being empty afterwards would prove nothing.
    simulatedSynth->clearRecords();
    moveKnob (w, 8, 127);
    EXPECT_DOUBLE_EQ (Access::modOverlay (w).tabSettings[noise].offset, 0.0);
    EXPECT_TRUE (simulatedSynth->getReceived().empty());

    // A level the synth sends reaches the host within the control's range.
    reportedToHost.clear();
    // 16383 is the largest value an NRPN's two 7-bit data bytes can carry. It lies above this
    // control's top, so the host is told 4095.
    Access::applyIncomingModNrpn (w, 1983, 16383);
    ASSERT_FALSE (reportedToHost.empty());
    EXPECT_EQ (reportedToHost.back(), std::make_pair (level, 4095));
}

TEST_F (MidiControlWindowTest, AControllerSelectsTheEffectAndMovesACellOfIt)
{
    auto& w = buildStill();
    openSynthOutputAndController (w);
    const auto assign = [&w] (const juce::String& id, int cc)
    {
        ASSERT_TRUE (Access::assignMidiControlAssignmentToTarget (w, id, id,
                                                                  A6MidiControl::Assignment { windowCc7, 0, cc, 32 },
                                                                  false));
    };
    assign ("__interface:3603", 9);
    assign ("__effect:3609:1:0", 10);
    // A CONFIG cell of Room Reverb that Hall Reverb has under another NRPN,
    // or not at all.
    juce::String otherEffectsCell;
    // Takes the first column where the two effects differ and then stops, as the id is no longer
    // empty. If no column differed, the id would stay empty and the ASSERT after the loop would
    // end the test.
    for (size_t column = 0; column < 6 && otherEffectsCell.isEmpty(); ++column)
        if (const auto room = A6DigitalEffects::getMidiControlEffectTarget (3, 0, column, 0))
            if (const auto hall = A6DigitalEffects::getMidiControlEffectTarget (1, 0, column, 0);
                ! hall.has_value() || hall->nrpn != room->nrpn)
                otherEffectsCell = A6MidiControlTargets::getMidiControlEffectTargetId (0, column, room->nrpn);
    ASSERT_TRUE (otherEffectsCell.isNotEmpty());
    assign (otherEffectsCell, 11);

    // 5 of 127 is raw 161, which reads as effect 1; the selection sends the
    // effect's own raw value.
    Access::selectMidiControlTarget (w, "__interface:3603");
    simulatedSynth->clearRecords();
    moveKnob (w, 9, 5);
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 1);
    // 142 is the lowest raw value that reads as effect 1, as the edge cases at the end show. The
    // synth therefore gets 142 and not the knob's 161.
    EXPECT_EQ (synthValue (3603), 142);
    EXPECT_TRUE (Access::midiControlNrpnDisplay (w).getText().contains ("CURRENT VALUE: HALL REVERB\n"));
    // The readback that follows a selection finds no input and gives up.
    clock.advanceBy (10000);

    Access::selectMidiControlTarget (w, "__effect:3609:1:0");
    simulatedSynth->clearRecords();
    moveKnob (w, 10, 127);
    // Fetched after the knob has moved, because the target carries the raw value and text of that
    // moment. The synth, the details and the tool's display are all compared with it.
    const auto cell = Access::getMidiControlEffectTarget (w, (size_t) 1, (size_t) 0);
    ASSERT_TRUE (cell.has_value());
    EXPECT_EQ (synthValue (3609), cell->rawValue);
    EXPECT_EQ (cell->rawValue, 4095);
    EXPECT_TRUE (Access::parameterDetailsDisplay (w).getText().contains (cell->valueText.toUpperCase()));
    EXPECT_TRUE (Access::midiControlNrpnDisplay (w).getText().startsWith ("A6 NRPN: 3609\nCURRENT VALUE: "
                                                                         + cell->valueText.toUpperCase()));

    simulatedSynth->clearRecords();
    // Hall Reverb is still selected from the CC 9 move, so the cell assigned to CC 11 is not part
    // of the current effect. The message is dropped instead of reaching whatever stands in that
    // column.
    moveKnob (w, 11, 127);
    EXPECT_TRUE (simulatedSynth->getReceived().empty());

    // The selection's raw values at the edge between two effects.
    const auto selection = Access::getMidiControlInterfaceTarget (w, 3603);
    ASSERT_TRUE (selection.has_value());
    // 141 is the last raw value of effect 0 and 142 the first of effect 1. 99999 is far beyond the
    // range and ends at the last effect, 28, and the call still reports success.
    for (const auto& [raw, effect] : { std::pair { 141, 0 }, std::pair { 142, 1 }, std::pair { 99999, 28 } })
    {
        EXPECT_TRUE (Access::applyRawValueToInterfaceTarget (w, *selection, raw));
        clock.advanceBy (1);
        EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), effect) << raw;
    }
}

TEST_F (MidiControlWindowTest, TheNextWindowStartsWithTheAssignmentsOfTheLast)
{
    {
        auto& first = buildStill();
        Access::assignMidiControlAssignmentToTarget (first, "performance.tempo", "TEMPO",
                                                     A6MidiControl::Assignment { A6MidiControl::Assignment::fourteenBitCc,
                                                                                 3, 1, 33 },
                                                     false);
        // This id contains blanks, colons and an ampersand, all of which must come back unchanged
        // from the stored text.
        Access::assignMidiControlAssignmentToTarget (first, "__mod:S&H MOD:enable", "S&H MOD ENABLE",
                                                     A6MidiControl::Assignment { windowCc7, 0, 20, 32 }, false);
        Access::assignMidiControlAssignmentToTarget (first, "__effect:3609:1:0", "CELL",
                                                     A6MidiControl::Assignment { A6MidiControl::Assignment::nrpn, 2, 0,
                                                                                 5 },
                                                     false);
        // Ends the first window before the second is built, so the assignments can only come from
        // what was stored. The reference called first is no longer valid after this.
        window.reset();
    }
    auto& second = buildStill();
    const auto& store = Access::midiControlAssignmentStore (second);
    ASSERT_EQ (store.assignments.size(), 3u);
    EXPECT_EQ (store.assignments.at ("performance.tempo").controllerLsb, 33);
    EXPECT_EQ (store.assignments.at ("performance.tempo").channel, 3);
    // A 7-bit CC on all channels is also listed in the older map, which holds just the controller
    // number for each id.
    EXPECT_EQ (store.legacyCcAssignments.at ("__mod:S&H MOD:enable"), 20);
    EXPECT_EQ (store.assignments.at ("__effect:3609:1:0").controllerLsb, 5);
}
