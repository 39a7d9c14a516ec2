/*
 * Checks how a panel built on its own carries the record of the chosen envelope into the one set
 * of widgets, LEDs and displays that the three envelopes share. A test writes to envelopeTabStates
 * or acts on a widget, then compares widgets, displays, record and callback log. A direct write to
 * a record shows up once a restore or a tab switch loads it. The log is compared as an exact,
 * ordered list, so an extra report fails a test just as a lost one does. The playback tests attach
 * a clock before the first press, and positions then follow from the ticks at half a unit per
 * millisecond.
 */
#include "EnvelopePanelTestSupport.h"

#include "style/A6Palette.h"

// Switching envelopes, the loop controls and their LEDs, the time response,
// and the TEST playback on a simulated clock.

namespace
{
// Reads the loop LEDs as flags in row order. juce::Image equality means sharing the same pixel
// data, so images.giveTo must have run on this panel first. An LED that shows a colour of its own,
// such as red, comes out as false.
std::array<bool, 7> litLoopLeds (const EnvelopePanel& panel, const LedImageSet& images)
{
    std::array<bool, 7> lit {};
    for (size_t i = 0; i < lit.size(); ++i)
        lit[i] = panel.stageRows[i].loopLed.getImage() == images.on;
    return lit;
}
} // namespace

// The two combos number the stages differently: ATTACK is start id 2 but end id 1. An end id below
// the start id therefore names a stage at or before the start, and it is replaced by the id equal
// to the start, one stage later. With end 3 (DECAY 2) and start 5 (SUSTAIN), the end becomes 5
// (RELEASE 1).
TEST (EnvelopePanelLoop, ALoopStartReplacesAnEndBeforeIt)
{
    struct Case
    {
        int endBefore, start, endAfter;
        bool reported;
    };
    // The first four cases have an end below the start and get corrected. Equal ids are already
    // valid, as 5 and 5 show, and a later end such as 6 with start 4 is not pulled in.
    const Case cases[] = {
        { 1, 2, 2, true },  { 2, 4, 4, true },  { 3, 4, 4, true },  { 3, 5, 5, true },
        { 5, 5, 5, false }, { 6, 4, 6, false }, { 4, 3, 4, false }, { 1, 1, 1, false },
    };
    for (const auto& c : cases)
    {
        EnvelopePanel panel;
        EnvelopeCallbackLog log (panel);
        // The silent selection skips the combo's handler, so the record is set by hand on the next
        // line to agree with it.
        panel.loopEndCombo.setSelectedId (c.endBefore, juce::dontSendNotification);
        panel.envelopeTabStates[0].loopEndId = c.endBefore;
        // A new panel already has start 1 selected, and a JUCE combo reports only a changed
        // selection. Moving it to 2 first makes choosing 1 a real change.
        if (c.start == 1)
            panel.loopStartCombo.setSelectedId (2, juce::dontSendNotification);
        chooseEnvelopeItem (panel.loopStartCombo, c.start);

        // The corrected end must be logged ahead of the start. For end 2 and start 4, a listener
        // hears end 4 first and so does not get start 4 while it still holds end 2.
        Entries expected;
        if (c.reported)
            expected.push_back ("loopEnd " + juce::String (c.endAfter));
        expected.push_back ("loopStart " + juce::String (c.start));
        EXPECT_EQ (log.take(), expected) << c.endBefore << " " << c.start;
        EXPECT_EQ (panel.loopEndCombo.getSelectedId(), c.endAfter) << c.endBefore << " " << c.start;
        EXPECT_EQ (panel.envelopeTabStates[0].loopEndId, c.endAfter) << c.endBefore << " " << c.start;
        EXPECT_EQ (panel.envelopeTabStates[0].loopStartId, c.start);
        // Ends that the start rules out are greyed: start 4 disables ids 1 to 3 and leaves 4.
        // Start 1 leaves them all open.
        for (int id = 1; id <= 4; ++id)
            EXPECT_EQ (panel.loopEndCombo.isItemEnabled (id), c.start == 1 || id >= c.start) << c.start << " " << id;
        // The highest start id is 5, so the two release stages can be chosen with every start.
        EXPECT_TRUE (panel.loopEndCombo.isItemEnabled (5));
        EXPECT_TRUE (panel.loopEndCombo.isItemEnabled (6));
    }
}

// Start 2 with end 1 is a pair that a user edit would correct to end 2. A restore shows it as
// stored instead, because correcting it would change the record and send a report nobody asked
// for.
TEST (EnvelopePanelLoop, ARestoredInvalidEndStaysWithoutAReport)
{
    EnvelopePanel panel;
    const LedImageSet images;
    images.giveTo (panel);
    EnvelopeCallbackLog log (panel);
    auto& record = panel.envelopeTabStates[0];
    record.loopStartId = 2;
    record.loopEndId = 1;
    // Count 8 turns the loop on, so the dark LEDs at the end come from the reversed pair and not
    // from a loop that is off.
    record.loopCountId = 8;

    panel.restoreEnvelopeTabState (0);
    EXPECT_TRUE (log.take().empty());
    EXPECT_EQ (panel.loopEndCombo.getSelectedId(), 1);
    // The item is greyed and selected at once: it stays on show, but the user could not pick it
    // again.
    EXPECT_FALSE (panel.loopEndCombo.isItemEnabled (1));
    EXPECT_EQ (record.loopEndId, 1);
    EXPECT_EQ (litLoopLeds (panel, images), (std::array<bool, 7> {}));
}

TEST (EnvelopePanelLoop, LoopLedsFollowTheCombos)
{
    EnvelopePanel panel;
    const LedImageSet images;
    images.giveTo (panel);
    EnvelopeCallbackLog log (panel);

    chooseEnvelopeItem (panel.loopCountCombo, 8); // DELAY to SUSTAIN, five passes
    // Start 1 is row 0. End 4 is SUSTAIN, which has no visible row of its own, so the lights stop
    // at row 3, "D2 / SUS".
    EXPECT_EQ (litLoopLeds (panel, images), (std::array<bool, 7> { true, true, true, true, false, false, false }));
    chooseEnvelopeItem (panel.loopCountCombo, 1);
    EXPECT_EQ (litLoopLeds (panel, images), (std::array<bool, 7> {}));
    chooseEnvelopeItem (panel.loopCountCombo, 3);
    chooseEnvelopeItem (panel.loopStartCombo, 5);
    chooseEnvelopeItem (panel.loopEndCombo, 6);
    // Start 5 is SUSTAIN and again shows on row 3, while end 6 is row 6. Index 4 stays dark
    // although it lies inside the loop.
    EXPECT_EQ (litLoopLeds (panel, images), (std::array<bool, 7> { false, false, false, true, false, true, true }));
    // Five choices give six entries. The end was still 4 from construction, so choosing start 5
    // first moves it to 5.
    EXPECT_EQ (log.take(),
               (Entries { "loopCount 8", "loopCount 1", "loopCount 3", "loopEnd 5", "loopStart 5", "loopEnd 6" }));

    // Loop end RELEASE 2 is drawn as RELEASE 1 while its LED still lights.
    EXPECT_EQ (panel.graphDisplay.loopEnd, 5);
    // The displays take the start counted from zero, so id 5 arrives as 4. The count arrives as
    // the combo id: 3 means INFINITE, not three passes.
    EXPECT_EQ (panel.loopPlaybackDisplay.loopStart, 4);
    EXPECT_EQ (panel.loopPlaybackDisplay.loopCount, 3);
    EXPECT_TRUE (panel.graphDisplay.loopEnabled);

    // A lit LED with a colour of its own shows that colour.
    panel.stageRows[5].loopLed.getProperties().set (LayoutEditorStyleProperties::ledColor, " red ");
    // The refresh looks the colour property up again, and the spaces around the name must not keep
    // it from matching.
    panel.updateLoopStageLeds();
    EXPECT_TRUE (panel.stageRows[5].loopLed.getImage() == images.red);
}

TEST (EnvelopePanelTabs, Env3ForcesPositivePolarityAndEnv1GetsItsOwnBack)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    panel.envelopeTabStates[0].polarityId = 2;
    panel.envelopeTabStates[2].polarityId = 2;

    // Tab 0 is already the selected one, yet the call still loads its record: the combo goes from
    // the constructed 1 to the 2 written above.
    panel.setSelectedEnvelopeTabIndex (0);
    EXPECT_EQ (panel.polarityCombo.getSelectedId(), 2);
    EXPECT_TRUE (panel.polarityCombo.isEnabled());

    panel.setSelectedEnvelopeTabIndex (2);
    // The record of ENV 3 holds 2 as well, so the 1 shown here is forced and not read from it.
    EXPECT_EQ (panel.polarityCombo.getSelectedId(), 1);
    EXPECT_FALSE (panel.polarityCombo.isEnabled());
    // The dropdown's palette flag has to follow the enabled state, or a locked combo would still
    // be drawn as active.
    EXPECT_FALSE ((bool) panel.polarityCombo.getProperties()[a6DropdownPaletteActiveProperty]);
    EXPECT_EQ (panel.graphDisplay.title, "ENV 3 (AMP)");
    EXPECT_FALSE (panel.graphDisplay.invertPolarity);

    // ENV 1 must get its 2 back from its own record. If the forced 1 had been stored for it on the
    // way, this would show POSITIVE.
    panel.setSelectedEnvelopeTabIndex (0);
    EXPECT_EQ (panel.polarityCombo.getSelectedId(), 2);
    EXPECT_TRUE (panel.polarityCombo.isEnabled());
    EXPECT_TRUE (panel.graphDisplay.invertPolarity);
    EXPECT_EQ (panel.graphDisplay.title, "ENV 1 (PITCH)");
    EXPECT_TRUE (log.take().empty());

    // An index past the last envelope shows ENV 3.
    panel.setSelectedEnvelopeTabIndex (7);
    // The index itself is clamped to 2, so later lookups in the three records stay in range.
    EXPECT_EQ (panel.selectedEnvelopeTabIndex, 2);
    EXPECT_EQ (panel.graphDisplay.title, "ENV 3 (AMP)");
}

TEST (EnvelopePanelTabs, RockNRollTurnsTheSmoothControlsOff)
{
    EnvelopePanel panel;
    auto& delay = panel.stageRows[0];
    chooseEnvelopeItem (panel.loopTypeCombo, 3);
    // The casts give the list one element type; the widgets are of different classes and would not
    // deduce to a common pointer.
    for (const juce::Component* widget :
         { (juce::Component*) &delay.levelLabel, (juce::Component*) &delay.levelKnob,
           (juce::Component*) &delay.levelSlider, (juce::Component*) &delay.levelValueBox,
           (juce::Component*) &delay.curveDisplay })
        EXPECT_FALSE (widget->isEnabled());
    EXPECT_FALSE (delay.curveDisplay.isClickable());
    // Both flags start as true, so a false below must have been written by the call.
    bool interceptsSelf = true, interceptsChildren = true;
    delay.curveDisplay.getInterceptsMouseClicks (interceptsSelf, interceptsChildren);
    EXPECT_FALSE (interceptsSelf);
    EXPECT_FALSE (valueBoxIsActive (delay.levelValueBox));
    EXPECT_EQ (panel.loopPlaybackDisplay.loopType, 3);

    // REVERSE has to undo each part of the lock: the enabled state, the clicks on the curve and
    // the palette of the value box.
    chooseEnvelopeItem (panel.loopTypeCombo, 2);
    EXPECT_TRUE (delay.levelKnob.isEnabled());
    EXPECT_TRUE (delay.curveDisplay.isClickable());
    EXPECT_TRUE (valueBoxIsActive (delay.levelValueBox));

    // A record with ROCK N' ROLL turns them off on restore too.
    panel.envelopeTabStates[1].loopTypeId = 3;
    panel.setSelectedEnvelopeTabIndex (1);
    EXPECT_FALSE (delay.levelKnob.isEnabled());
}

// One knob serves three envelopes, so its custom range has to be put aside when the tab changes
// and brought back on return. Otherwise a range set for ENV 1 would also limit the times of ENV 2.
TEST (EnvelopePanelTabs, CustomRangesBelongToOneEnvelope)
{
    EnvelopePanel panel;
    auto& attackTime = panel.stageRows[1].timeKnob;
    // setCustomRange returns a text that is empty on success. ASSERT stops the test here, since
    // the checks below mean nothing without the range.
    ASSERT_TRUE (attackTime.setCustomRange (100.0, 2000.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_EQ (attackTime.getMaximum(), 2000.0);

    panel.setSelectedEnvelopeTabIndex (1);
    EXPECT_EQ (attackTime.getMaximum(), 4095.0);
    EXPECT_FALSE (attackTime.hasCustomState());
    // The slider beside the knob follows its range in both directions; with different ranges the
    // two could not show the same value.
    EXPECT_EQ (panel.stageRows[1].timeSlider.getMaximum(), 4095.0);

    panel.setSelectedEnvelopeTabIndex (0);
    EXPECT_EQ (attackTime.getMinimum(), 100.0);
    EXPECT_EQ (attackTime.getMaximum(), 2000.0);
    EXPECT_EQ (panel.stageRows[1].timeSlider.getMaximum(), 2000.0);
}

// ENV 3 has unipolar levels, so a stored -40 is shown as 0. The clamp belongs to the view: the
// record keeps -40 and no report goes out.
TEST (EnvelopePanelTabs, Env3ClampsBipolarLevelsWithoutAReport)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    for (auto& record : panel.envelopeTabStates)
        record.stages[2].level = -40.0;
    // Writing the records moves no widget, so the shown envelope is loaded again before its knob
    // is read.
    panel.restoreEnvelopeTabState (0);
    auto& d1 = panel.stageRows[2];
    EXPECT_EQ (d1.levelKnob.getValue(), -40.0);

    panel.setSelectedEnvelopeTabIndex (2);
    EXPECT_EQ (d1.levelKnob.getMinimum(), 0.0);
    EXPECT_EQ (d1.levelKnob.getValue(), 0.0);
    EXPECT_EQ (d1.levelSlider.getValue(), 0.0);
    EXPECT_EQ (d1.levelValueBox.getText(), "0.00");
    EXPECT_EQ (panel.envelopeTabStates[2].stages[2].level, -40.0);
    // The offset stays bipolar on every envelope.
    EXPECT_EQ (panel.stageRows[6].levelKnob.getMinimum(), -100.0);

    // Back on ENV 1 the level is its own again.
    panel.setSelectedEnvelopeTabIndex (0);
    EXPECT_EQ (d1.levelKnob.getMinimum(), -100.0);
    EXPECT_EQ (d1.levelKnob.getValue(), -40.0);
    EXPECT_EQ (d1.levelValueBox.getText(), "-40.00");
    EXPECT_TRUE (log.take().empty());
}

TEST (EnvelopePanelTabs, ACustomLevelRangeSurvivesEditsAndTabSwitches)
{
    EnvelopePanel panel;
    auto& attack = panel.stageRows[1];
    ASSERT_TRUE (attack.levelKnob.setCustomRange (20.0, 80.0, A6KnobResponseCurve::linear).isEmpty());
    // Both edits lie inside 20 to 80. They check that moving either widget of the pair does not
    // reset the range.
    moveEnvelopeSlider (attack.levelKnob, 50.0);
    moveEnvelopeSlider (attack.levelSlider, 60.0);
    EXPECT_EQ (attack.levelKnob.getMinimum(), 20.0);
    EXPECT_EQ (attack.levelKnob.getMaximum(), 80.0);
    EXPECT_TRUE (attack.levelKnob.hasCustomState());

    panel.setSelectedEnvelopeTabIndex (2);
    EXPECT_FALSE (attack.levelKnob.hasCustomState());
    EXPECT_EQ (attack.levelKnob.getMinimum(), 0.0);
    panel.setSelectedEnvelopeTabIndex (0);
    EXPECT_EQ (attack.levelKnob.getMinimum(), 20.0);
    EXPECT_EQ (attack.levelKnob.getMaximum(), 80.0);

    // A bipolar custom range on D1 keeps what fits ENV 3's unipolar range...
    auto& d1 = panel.stageRows[2];
    ASSERT_TRUE (d1.levelKnob.setCustomRange (-50.0, 60.0, A6KnobResponseCurve::linear).isEmpty());
    panel.envelopeTabStates[2].stages[2].level = 30.0;
    panel.setSelectedEnvelopeTabIndex (2);
    EXPECT_EQ (d1.levelKnob.getMinimum(), 0.0);
    EXPECT_FALSE (d1.levelKnob.hasCustomState()); // ENV 3 has none of its own
    panel.setSelectedEnvelopeTabIndex (0);
    EXPECT_EQ (d1.levelKnob.getMinimum(), -50.0);
    EXPECT_EQ (d1.levelKnob.getMaximum(), 60.0);
}

TEST (EnvelopePanelTabs, TimeResponseKeepsValuesAndTexts)
{
    EnvelopePanel panel;
    auto& d1 = panel.stageRows[2];
    auto& attack = panel.stageRows[1];
    moveEnvelopeSlider (d1.timeKnob, 1000.0);
    const auto text = d1.timeValueBox.getText();

    // Gives the value at half the travel, which is what the time response changes while the range
    // stays the same.
    const auto middle = [] (juce::Slider& slider) { return slider.proportionOfLengthToValue (0.5); };
    // At the initial response, D1 / D2 and ATTACK share the middle 128 although their minimums are
    // 0 and 1.
    EXPECT_NEAR (middle (d1.timeKnob), 128.0, 1e-6);
    EXPECT_NEAR (middle (attack.timeSlider), 128.0, 1e-6);

    panel.setEnvelopeTimeResponsiveness (1);
    // Response 1 is linear, so the middle is the mean of the two ends: (0 + 4095) / 2 is 2047.5,
    // and (1 + 4095) / 2 is 2048.
    EXPECT_NEAR (middle (d1.timeKnob), 2047.5, 1e-6);
    EXPECT_NEAR (middle (attack.timeKnob), 2048.0, 1e-6);
    EXPECT_NEAR (middle (panel.stageRows[0].levelKnob), 2048.0, 1e-6); // DELAY SMOOTH, from 1
    EXPECT_FALSE (d1.timeKnob.isSymmetricSkew());
    EXPECT_EQ (d1.timeKnob.getValue(), 1000.0);
    EXPECT_EQ (d1.timeSlider.getValue(), 1000.0);
    EXPECT_EQ (d1.timeValueBox.getText(), text);

    panel.setEnvelopeTimeResponsiveness (2);
    EXPECT_NEAR (middle (d1.timeKnob), 512.0, 1e-6);
    EXPECT_NEAR (middle (d1.timeSlider), 512.0, 1e-6);

    // Choosing the same response again changes nothing, not even a custom
    // range; a real change drops the shown envelope's.
    ASSERT_TRUE (d1.timeKnob.setCustomRange (100.0, 3000.0, A6KnobResponseCurve::linear).isEmpty());
    panel.setEnvelopeTimeResponsiveness (2);
    EXPECT_TRUE (d1.timeKnob.hasCustomState());
    // 9 is clamped to 3. That differs from the current 2, so it counts as a real change and drops
    // the custom range, while the value 1000 stays.
    panel.setEnvelopeTimeResponsiveness (9);
    EXPECT_EQ (panel.envelopeTimeResponsiveness, 3);
    EXPECT_FALSE (d1.timeKnob.hasCustomState());
    EXPECT_EQ (d1.timeKnob.getValue(), 1000.0);
}

TEST (EnvelopePanelTabs, RestoringFiresNothing)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    auto& record = panel.envelopeTabStates[1];
    // Each stage gets numbers of its own, so a row loaded from the wrong index shows up: row 3
    // must read 2003 and -23.
    for (size_t i = 0; i < 7; ++i)
        record.stages[i] = { 2000.0 + (double) i, -20.0 - (double) i, (int) i };
    record.dynamicsValues = { 10.0, -20.0, 30.0, -40.0 };
    record.polarityId = 2;
    // Start 3 with end 2 is a reversed pair on purpose; a restore that corrected it would fail the
    // checks on the log and on the end combo.
    record.loopStartId = 3;
    record.loopEndId = 2;
    record.loopCountId = 20;
    record.loopTypeId = 3;
    record.resetId = 4;
    record.keyBaseId = 1;
    record.sustainPedal = true;

    // The same record is loaded by a tab switch, on top of itself and after another envelope,
    // since a report could slip out when widgets change as well as when they already match.
    panel.setSelectedEnvelopeTabIndex (1);
    panel.restoreEnvelopeTabState (1);
    panel.restoreEnvelopeTabState (0);
    panel.restoreEnvelopeTabState (1);
    EXPECT_TRUE (log.take().empty());
    EXPECT_EQ (panel.stageRows[3].timeKnob.getValue(), 2003.0);
    EXPECT_EQ (panel.stageRows[3].levelSlider.getValue(), -23.0);
    // The record holds -21 for this stage; the knob clamps it to 0, and the last check shows that
    // the clamped value did not travel back.
    EXPECT_EQ (panel.stageRows[1].levelKnob.getValue(), 0.0); // ATTACK is unipolar
    EXPECT_EQ (panel.stageRows[5].curveDisplay.getCurve(), EnvelopeCurveDisplay::Curve::log2);
    EXPECT_EQ (panel.dynamicsGroups[3].slider.getValue(), -40.0);
    EXPECT_EQ (panel.keyBaseCombo.getText(), "C -1");
    EXPECT_EQ (panel.loopEndCombo.getSelectedId(), 2);
    EXPECT_TRUE (panel.sustainPedalLedOn);
    EXPECT_EQ (panel.graphDisplay.title, "ENV 2 (FILTER)");
    EXPECT_EQ (panel.dynamicsGroups[0].valueBox.getText(), "10.00");
    // restore never writes a record.
    EXPECT_EQ (record.stages[1].level, -21.0);
}

TEST (EnvelopePanelTabs, ModLedsShowTheShownEnvelope)
{
    EnvelopePanel panel;
    const LedImageSet images;
    images.giveTo (panel);
    // The first index is the envelope and the second the MOD slot, so this must stay dark while
    // ENV 1 is shown.
    panel.envelopeModActive[1][2] = true;
    panel.updateModLedImages();
    EXPECT_TRUE (panel.modLeds[2].getImage() == images.off);
    panel.setSelectedEnvelopeTabIndex (1);
    EXPECT_TRUE (panel.modLeds[2].getImage() == images.on);
    EXPECT_TRUE (panel.modLeds[0].getImage() == images.off);

    // A new default colour reaches a lit LED at once, without a separate refresh.
    panel.setDefaultLayoutLedColor ("white");
    EXPECT_TRUE (panel.modLeds[2].getImage() == images.white);
}

//==============================================================================
TEST (EnvelopePanelPlayback, TestButtonDrivesBothDisplaysOnTheSimulatedClock)
{
    EnvelopePanel panel;
    PlaybackClock clock;
    clock.attachTo (panel);
    auto& graph = panel.graphDisplay;
    auto& loop = panel.loopPlaybackDisplay;

    // Hovering from idle does nothing.
    panel.testButton.setState (juce::Button::buttonOver);
    EXPECT_EQ (graph.playbackMode, 0);
    EXPECT_FALSE (graph.isTimerRunning());
    panel.testButton.setState (juce::Button::buttonNormal);

    panel.testButton.setState (juce::Button::buttonDown);
    for (const auto* display : { (const juce::Timer*) &graph, (const juce::Timer*) &loop })
    {
        EXPECT_TRUE (display->isTimerRunning());
        EXPECT_EQ (display->getTimerInterval(), 16);
    }
    // Mode 0 is idle, 1 is the held gate and 2 is the release.
    EXPECT_EQ (graph.playbackMode, 1);
    EXPECT_EQ (loop.playbackMode, 1);
    EXPECT_EQ (graph.lastTickMs, clock.now);

    clock.tick (panel, 16.0);
    // 16 ms at half a unit per millisecond makes 8 units.
    EXPECT_DOUBLE_EQ (graph.gatePosition, 8.0);
    EXPECT_DOUBLE_EQ (loop.gatePosition, 8.0);
    clock.tick (panel, 10000.0); // a stall moves at most 0.1 s
    // The stall counts as 100 ms, which is 50 units on top of the 8.
    EXPECT_DOUBLE_EQ (graph.gatePosition, 58.0);
    EXPECT_DOUBLE_EQ (loop.gatePosition, 58.0);

    // A state message while the gate is held (still down) does not restart.
    panel.testButton.onStateChange();
    EXPECT_EQ (graph.playbackMode, 1);
    EXPECT_DOUBLE_EQ (graph.gatePosition, 58.0);

    // Released: the release runs from its start; hovering then changes nothing.
    panel.testButton.setState (juce::Button::buttonOver);
    EXPECT_EQ (graph.playbackMode, 2);
    EXPECT_EQ (loop.playbackMode, 2);
    EXPECT_EQ (graph.releasePosition, 0.0);
    panel.testButton.setState (juce::Button::buttonNormal);
    EXPECT_EQ (graph.playbackMode, 2);
    clock.tick (panel, 16.0);
    EXPECT_DOUBLE_EQ (graph.releasePosition, 8.0);
    // The gate position is kept during the release, which has a position of its own.
    EXPECT_DOUBLE_EQ (graph.gatePosition, 58.0);
}

TEST (EnvelopePanelPlayback, ReleaseEndsBothTimers)
{
    EnvelopePanel panel;
    PlaybackClock clock;
    clock.attachTo (panel);
    auto& graph = panel.graphDisplay;
    auto& loop = panel.loopPlaybackDisplay;
    moveEnvelopeSlider (panel.stageRows[5].timeKnob, 1000.0); // R1: 180 units

    panel.testButton.setState (juce::Button::buttonDown);
    clock.tick (panel, 100.0);
    panel.testButton.setState (juce::Button::buttonNormal);
    EXPECT_EQ (graph.playbackMode, 2);
    EXPECT_EQ (loop.playbackMode, 2);
    EXPECT_EQ (graph.releasePosition, 0.0);
    EXPECT_TRUE (graph.isTimerRunning());
    EXPECT_TRUE (graph.getPlaybackPoint (graph.getGeometry()).has_value());

    // Without a loop the loop display plays a 24-unit release; the graph plays
    // R1 + R2.
    const auto graphRelease = graph.stageStates[5].time + graph.stageStates[6].time;
    // The checks below need a graph release longer than 24 units; with a shorter one both displays
    // would stop on the same tick.
    ASSERT_GT (graphRelease, 24.0);
    clock.tick (panel, 40.0);
    clock.tick (panel, 10.0); // 25 units
    EXPECT_EQ (loop.playbackMode, 0);
    EXPECT_FALSE (loop.isTimerRunning());
    EXPECT_EQ (graph.playbackMode, 2);
    // The limit of 1000 units ends the loop if the release does not stop by itself, so a failure
    // shows as a failed check and not as a hang.
    while (graph.playbackMode == 2 && graph.releasePosition < 1000.0)
        clock.tick (panel, 16.0);
    EXPECT_EQ (graph.playbackMode, 0);
    EXPECT_FALSE (graph.isTimerRunning());
    // The release ends on the first tick beyond its length. One tick adds 8 units, so the
    // overshoot lies above 0 and is at most 8.
    EXPECT_GT (graph.releasePosition, graphRelease);
    EXPECT_LE (graph.releasePosition, graphRelease + 8.0);
}

TEST (EnvelopePanelPlayback, ThePointFoldsIntoTheLoopAndLeavesAfterTheDrawnPasses)
{
    EnvelopePanel panel;
    panel.setSize (1000, 622);
    PlaybackClock clock;
    clock.attachTo (panel);
    auto& loop = panel.loopPlaybackDisplay;

    chooseEnvelopeItem (panel.loopStartCombo, 2);
    chooseEnvelopeItem (panel.loopCountCombo, 243); // 240 passes: ten drawn
    const auto counted = loop.makeTimeline();
    // Ten of the 240 passes are drawn, which leaves 230 that have no place on the timeline.
    ASSERT_EQ (counted.remainingPasses, 230);

    panel.testButton.setState (juce::Button::buttonDown);
    // A tick is capped at 50 units and the last one starts more than 60 before the exit, so the
    // gate stops more than 10 units short of it and the point must still be visible.
    while (loop.gatePosition < counted.loopExitTime - 60.0)
        clock.tick (panel, 100.0);
    EXPECT_TRUE (loop.getPlaybackPoint().has_value());
    while (loop.gatePosition <= counted.loopExitTime)
        clock.tick (panel, 100.0);
    EXPECT_FALSE (loop.getPlaybackPoint().has_value());
    // The graph keeps looping (its passes are not drawn one by one).
    EXPECT_TRUE (panel.graphDisplay.isTimerRunning());

    // INFINITE folds the gate back into the drawn passes.
    chooseEnvelopeItem (panel.loopCountCombo, 3);
    const auto endless = loop.makeTimeline();
    ASSERT_TRUE (endless.endless);
    // The gate position carries over from the counted loop, so the new timeline may already have
    // been passed. The loop only makes sure that the gate lies more than 20 units beyond the drawn
    // exit.
    while (loop.gatePosition <= endless.loopExitTime + 20.0)
        clock.tick (panel, 100.0);
    const auto folded = A6LoopTimeline::getPlaybackTime (endless, 1, loop.gatePosition, 0.0);
    // The value is read through the optional next, so a missing point has to stop the test here.
    ASSERT_TRUE (folded.has_value());
    EXPECT_LT (*folded, endless.loopExitTime);
    EXPECT_GE (*folded, endless.loopEntryTime);
    EXPECT_TRUE (loop.getPlaybackPoint().has_value());

    // Without a loop the point stops on the plateau.
    chooseEnvelopeItem (panel.loopCountCombo, 1);
    const auto plain = loop.makeTimeline();
    EXPECT_EQ (A6LoopTimeline::getPlaybackTime (plain, 1, loop.gatePosition, 0.0), plain.holdStart);
}

TEST (EnvelopePanelPlayback, APressDuringTheReleaseStartsOverAndHidingStopsAll)
{
    EnvelopePanel panel;
    panel.setVisible (true); // as the page shows it
    PlaybackClock clock;
    clock.attachTo (panel);
    auto& graph = panel.graphDisplay;

    panel.testButton.setState (juce::Button::buttonDown);
    clock.tick (panel, 50.0);
    panel.testButton.setState (juce::Button::buttonNormal);
    clock.tick (panel, 16.0);
    EXPECT_EQ (graph.releasePosition, 8.0);
    // A press in mode 2 must clear both positions: a release position left at 8 would make the
    // next release start late.
    panel.testButton.setState (juce::Button::buttonDown);
    EXPECT_EQ (graph.playbackMode, 1);
    EXPECT_EQ (graph.gatePosition, 0.0);
    EXPECT_EQ (graph.releasePosition, 0.0);
    EXPECT_EQ (panel.loopPlaybackDisplay.gatePosition, 0.0);

    panel.setVisible (false);
    EXPECT_EQ (graph.playbackMode, 0);
    EXPECT_EQ (panel.loopPlaybackDisplay.playbackMode, 0);
    EXPECT_FALSE (graph.isTimerRunning());
    EXPECT_FALSE (panel.loopPlaybackDisplay.isTimerRunning());

    // Taken off its window, too.
    panel.setVisible (true);
    juce::Component window;
    window.addAndMakeVisible (panel);
    // The button is still down from the earlier press, and JUCE reports only a changed state, so
    // it has to go up before it can be pressed again.
    panel.testButton.setState (juce::Button::buttonNormal);
    panel.testButton.setState (juce::Button::buttonDown);
    EXPECT_EQ (graph.playbackMode, 1);
    window.removeChildComponent (&panel);
    EXPECT_EQ (graph.playbackMode, 0);
    EXPECT_FALSE (graph.isTimerRunning());
}
