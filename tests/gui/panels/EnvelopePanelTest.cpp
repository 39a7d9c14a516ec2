/*
 * Checks what the constructor leaves behind, where resized places things, and what each handler
 * does with a user edit. A stage or dynamics edit passes from the moved widget to its twin, the
 * value box and the record of the selected envelope, then out through the callback log; stage
 * edits also refresh the displays. The updatingFromCode flag cuts this path, but at a different
 * point for each kind of control: sliders stop at once, combos still store and refresh, and MOD
 * buttons ignore it. Layout checks need setSize first, whereas the child order is checked before
 * any layout, because laying out moves one child.
 */
#include "EnvelopePanelTestSupport.h"

#include "data/layout/A6StyleProperties.h"
#include "style/A6Palette.h"

// The envelope panel built alone: its records, texts and children as
// constructed, its layout, and the handlers of the stage rows, the dynamics
// groups and the panel's own widgets as a callback log.

namespace
{
using Curve = EnvelopeCurveDisplay::Curve;
} // namespace

// The three envelopes share times, levels and combo ids and differ in their curve rows alone. A
// changed default therefore has to be changed in the tables here too.
TEST (EnvelopePanelConstruction, RecordsDifferOnlyInTheirCurves)
{
    EnvelopePanel panel;
    const int curves[3][7] = { { 3, 0, 2, 5, 0, 0, 5 }, { 3, 6, 5, 0, 0, 5, 4 }, { 4, 4, 2, 6, 0, 0, 4 } };
    // These are raw slider values and not milliseconds: a raw 18 is displayed as 2 ms.
    const double times[] = { 18, 45, 38, 24, 0, 38, 44 };
    const double levels[] = { 1, 100, 70, 45, 0, 18, 0 }; // DELAY holds its smooth time, R2 the offset
    for (size_t e = 0; e < 3; ++e)
    {
        const auto& record = panel.envelopeTabStates[e];
        for (size_t i = 0; i < 7; ++i)
        {
            EXPECT_EQ (record.stages[i].time, times[i]) << e << " " << i;
            EXPECT_EQ (record.stages[i].level, levels[i]) << e << " " << i;
            EXPECT_EQ (record.stages[i].curve, curves[e][i]) << e << " " << i;
        }
        EXPECT_EQ (record.dynamicsValues, (std::array<double, 4> {}));
        EXPECT_EQ (record.polarityId, 1);
        EXPECT_EQ (record.loopStartId, 1);
        EXPECT_EQ (record.loopEndId, 4);
        EXPECT_EQ (record.loopCountId, 1);
        EXPECT_EQ (record.loopTypeId, 1);
        EXPECT_EQ (record.resetId, 1);
        EXPECT_EQ (record.keyBaseId, 61);
        EXPECT_FALSE (record.sustainPedal);
    }

    EXPECT_EQ (panel.selectedEnvelopeTabIndex, 0);
    EXPECT_EQ (panel.graphDisplay.title, "ENV 1 (PITCH)");
    EXPECT_EQ (panel.envelopeTimeResponsiveness, 3);
    EXPECT_EQ (panel.armedCurveStage, -1);
    EXPECT_FALSE (panel.updatingFromCode);
    EXPECT_EQ (panel.defaultLayoutLedColor, "green");
    // Curve number 2 in the table above is exp2, so the first envelope's record has reached the
    // widget as well.
    EXPECT_EQ (panel.stageRows[2].curveDisplay.getCurve(), Curve::exp2);
    // The displays were given the shown envelope.
    EXPECT_EQ (panel.graphDisplay.stageStates[1].name, "ATTACK");
    EXPECT_EQ (panel.graphDisplay.stageStates[1].level, 100.0);
    // The displays use shorter stage names than the rows: "D2" here is the row titled "D2 / SUS".
    EXPECT_EQ (panel.loopPlaybackDisplay.stageStates[3].name, "D2");
    // Count id 1 is OFF, which is why the loop is disabled although it has a start and an end.
    EXPECT_FALSE (panel.loopPlaybackDisplay.loopEnabled);
    EXPECT_EQ (panel.loopPlaybackDisplay.loopEnd, 4);
    // The smooth curve comes from the DELAY row, where curve 3 is exp3.
    EXPECT_EQ (panel.loopPlaybackDisplay.smoothCurve, (int) Curve::exp3);
}

TEST (EnvelopePanelConstruction, ComboItems)
{
    EnvelopePanel panel;
    ASSERT_EQ (panel.keyBaseCombo.getNumItems(), 128);
    // An id is the MIDI note number plus one, since JUCE reserves 0 for no selection: 61 is note
    // 60, C4. Negative octaves have a space before the sign and the others do not.
    const std::pair<int, const char*> keys[] = {
        { 1, "C -1" }, { 12, "B -1" }, { 13, "C0" }, { 61, "C4" }, { 128, "G9" }
    };
    for (const auto& [id, text] : keys)
        EXPECT_EQ (panel.keyBaseCombo.getItemText (panel.keyBaseCombo.indexOfItemId (id)), text) << id;
    EXPECT_EQ (panel.keyBaseCombo.getSelectedId(), 61);

    ASSERT_EQ (panel.loopCountCombo.getNumItems(), 243);
    // The first three ids are modes, so a number of passes is the id minus 3: id 4 is one pass and
    // id 243 is 240.
    const std::pair<int, const char*> counts[] = {
        { 1, "OFF" }, { 2, "SUSTAIN" }, { 3, "INFINITE" }, { 4, "1" }, { 243, "240" }
    };
    for (const auto& [id, text] : counts)
        EXPECT_EQ (panel.loopCountCombo.getItemText (panel.loopCountCombo.indexOfItemId (id)), text) << id;

    // Puts ids and texts into one string, so that a wrong id, a wrong text and a changed order
    // each fail the same comparison.
    const auto texts = [] (const juce::ComboBox& combo)
    {
        juce::StringArray items;
        for (int i = 0; i < combo.getNumItems(); ++i)
            items.add (juce::String (combo.getItemId (i)) + " " + combo.getItemText (i));
        return items.joinIntoString (", ");
    };
    EXPECT_EQ (texts (panel.polarityCombo), "1 POSITIVE, 2 NEGATIVE");
    EXPECT_EQ (texts (panel.loopStartCombo), "1 DELAY, 2 ATTACK, 3 DECAY 1, 4 DECAY 2, 5 SUSTAIN");
    EXPECT_EQ (texts (panel.loopEndCombo), "1 ATTACK, 2 DECAY 1, 3 DECAY 2, 4 SUSTAIN, 5 RELEASE 1, 6 RELEASE 2");
    EXPECT_EQ (texts (panel.loopTypeCombo), "1 FORWARD, 2 REVERSE, 3 ROCK N' ROLL");
    EXPECT_EQ (texts (panel.resetCombo), "1 NORMAL, 2 LEGATO, 3 REASSIGN, 4 ANALOG");
}

// The sequence of children sets both the drawing order and the indices used below. The blocks hold
// 12, 9, 13, 16, 1, 77 and 6 children, 134 in all, so a child added early on shifts each index
// after it.
TEST (EnvelopePanelConstruction, ChildrenInTheirConstructionOrder)
{
    EnvelopePanel panel;
    std::vector<ManifestEntry> expected = {
        { "", "EnvelopeGraphDisplay" },
        { "", "LoopPlaybackDisplay" },
        { "", "Label" },
        { "", "ComboBox" },
        { "", "TextButton" },
        { "", "Label" },
        { "", "TextButton" },
        { "", "TextButton" },
        { "", "Label" },
        { "", "ComboBox" },
        { "", "Label" },
        { "", "ComboBox" },
    };
    // These nine children fill the indices 12 to 20, three for each MOD slot.
    for (int i = 0; i < 3; ++i)
        expected.insert (expected.end(), { { "", "TextButton" }, { "", "Label" }, { "", "ImageComponent" } });
    expected.insert (expected.end(), { { "", "Label" },
                                       { "", "ComboBox" },
                                       { "", "Label" },
                                       { "", "ComboBox" },
                                       { "", "SectionHeader" },
                                       { "Dynamics User Presets", "TextButton" },
                                       { "", "Label" },
                                       { "", "ComboBox" },
                                       { "", "Label" },
                                       { "", "ComboBox" },
                                       { "", "Label" },
                                       { "", "TextButton" },
                                       { "", "ImageComponent" } });
    // Each dynamics group creates its slider, including the two groups that keep it hidden.
    for (int g = 0; g < 4; ++g)
        expected.insert (expected.end(),
                         { { "", "Label" }, { "", "A6CustomRangeSlider" }, { "", "Slider" }, { "", "A6LcdLabel" } });
    expected.push_back ({ "", "Label" });
    // Seven rows of eleven children start at index 51. SUSTAIN gets its full set too, although
    // most of it stays invisible.
    for (int row = 0; row < 7; ++row)
        expected.insert (expected.end(), { { "", "ImageComponent" },
                                           { "", "Label" },
                                           { "", "Label" },
                                           { "", "Label" },
                                           { "", "A6CustomRangeSlider" },
                                           { "", "Slider" },
                                           { "", "A6CustomRangeSlider" },
                                           { "", "Slider" },
                                           { "", "A6LcdLabel" },
                                           { "", "A6LcdLabel" },
                                           { "", "EnvelopeCurveDisplay" } });
    // There are six captions for seven rows, and they come after all the rows instead of inside
    // them; the last one belongs to row 6.
    for (int caption = 0; caption < 6; ++caption)
        expected.push_back ({ "", "Label" });
    expectChildManifest (panel, expected);

    // Spot checks that the order is the panel's and not just the types'.
    EXPECT_EQ (panel.getChildComponent (2), &panel.polarityLabel);
    EXPECT_EQ (panel.getChildComponent (12), &panel.modButtons[0]);
    // The MOD block starts at 12 with three children per slot and the LED last, so slot 1 has its
    // LED at 12 + 3 + 2.
    EXPECT_EQ (panel.getChildComponent (17), &panel.modLeds[1]);
    EXPECT_EQ (panel.getChildComponent (50), &panel.loopLabel);
    EXPECT_EQ (panel.getChildComponent (51 + 11 * 4), &panel.stageRows[4].loopLed);
    EXPECT_EQ (panel.getChildComponent (133), &panel.stageRows[6].curveLabel);

    // The presets button stays out of the legacy layout order.
    EXPECT_TRUE ((bool) panel.userPresetsButton.getProperties()[a6LayoutExcludeFromLegacyOrderProperty]);
    EXPECT_EQ (panel.userPresetsButton.getTooltip(), "OPEN DYNAMICS USER PRESETS");
    EXPECT_EQ (panel.dynamicsHeader.title, "DYNAMICS");
    EXPECT_EQ (panel.dynamicsHeader.bannerColour, juce::Colour (0xff17457d));
}

TEST (EnvelopePanelConstruction, CaptionsAndRows)
{
    EnvelopePanel panel;
    const char* titles[] = { "DELAY", "ATTACK", "D1 / D2", "D2 / SUS", "SUSTAIN", "R1", "R2" };
    const char* curveCaptions[] = {
        "SMOOTH CURVE", "ATTACK CURVE", "D1 CURVE", "D2 CURVE", "", "R1 CURVE", "R2 CURVE"
    };
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ (panel.stageRows[i].titleLabel.getText(), titles[i]);
        EXPECT_EQ (panel.stageRows[i].curveLabel.getText(), curveCaptions[i]);
    }
    EXPECT_EQ (panel.loopStartLabel.getText(), "LOOP\nSTART");
    EXPECT_EQ (panel.sustainPedalLabel.getText(), "SUSTAIN\nPEDAL");
    EXPECT_EQ (panel.modLabels[2].getText(), "MOD 3");
    EXPECT_EQ (panel.triggerButton.getButtonText(), "TRIGGER");
    EXPECT_EQ (panel.retriggerButton.getButtonText(), "RE-TRIGGER");

    // The SUSTAIN row has only its title and loop LED; DELAY's level slot is
    // the smooth time (1..4095), R2's the offset (-100..100).
    const auto& sustain = panel.stageRows[4];
    EXPECT_FALSE (sustain.timeKnob.isVisible());
    EXPECT_FALSE (sustain.levelKnob.isVisible());
    EXPECT_FALSE (sustain.curveDisplay.isVisible());
    // The flags say how the level slot of a row is to be read. Without them the DELAY row would
    // take a raw time for a level.
    EXPECT_TRUE (panel.stageRows[0].levelIsSmoothTime);
    EXPECT_EQ (panel.stageRows[0].levelKnob.getMinimum(), 1.0);
    EXPECT_EQ (panel.stageRows[0].levelKnob.getMaximum(), 4095.0);
    EXPECT_TRUE (panel.stageRows[0].curveDisplay.isClickable());
    EXPECT_TRUE (panel.stageRows[6].levelIsOffset);
    EXPECT_EQ (panel.stageRows[6].levelKnob.getMinimum(), -100.0);
    EXPECT_EQ (panel.stageRows[1].levelKnob.getMinimum(), 0.0); // ATTACK
    EXPECT_EQ (panel.stageRows[2].levelKnob.getMinimum(), -100.0);
    // ATTACK cannot go below 1, so it has no OFF; D1 / D2 can reach 0, which is shown as OFF.
    EXPECT_EQ (panel.stageRows[1].timeKnob.getMinimum(), 1.0);
    EXPECT_EQ (panel.stageRows[2].timeKnob.getMinimum(), 0.0);
    EXPECT_FALSE (panel.dynamicsGroups[2].slider.isVisible());
    EXPECT_TRUE (panel.dynamicsGroups[1].slider.isVisible());

    EXPECT_EQ (panel.stageRows[0].timeValueBox.getText(), "2 ms"); // raw 18 is still one unit
    EXPECT_EQ (panel.stageRows[0].levelValueBox.getText(), "2 ms");
    EXPECT_EQ (panel.stageRows[2].levelValueBox.getText(), "70.00");
    EXPECT_EQ (panel.dynamicsGroups[0].valueBox.getText(), "0.00");
}

TEST (EnvelopePanelLayout, At1000By622)
{
    EnvelopePanel panel;
    panel.setSize (1000, 622);

    // A middle column of 92 px is taken out first and the rest is halved: (1000 - 92) / 2 is 454,
    // and the loop display starts at 454 + 92.
    EXPECT_EQ (panel.graphDisplay.getBounds(), juce::Rectangle<int> (0, 0, 454, 156));
    EXPECT_EQ (panel.loopPlaybackDisplay.getBounds(), juce::Rectangle<int> (546, 0, 454, 156));
    // The label keeps 10 px on each side of the 92 px column: 454 + 10 is 464, with a width of 72.
    EXPECT_EQ (panel.modLabels[1].getBounds(), juce::Rectangle<int> (464, 51, 72, 16));
    EXPECT_EQ (panel.modButtons[2].getBounds(), juce::Rectangle<int> (474, 120, 24, 24));
    EXPECT_EQ (panel.modLeds[0].getBounds(), juce::Rectangle<int> (507, 28, 15, 15));

    // The loop and polarity row.
    EXPECT_EQ (panel.loopTypeCombo.getBounds(), juce::Rectangle<int> (890, 162, 110, 28));
    EXPECT_EQ (panel.loopCountCombo.getBounds(), juce::Rectangle<int> (741, 162, 100, 28));
    EXPECT_EQ (panel.loopEndCombo.getBounds(), juce::Rectangle<int> (590, 162, 96, 28));
    EXPECT_EQ (panel.loopStartCombo.getBounds(), juce::Rectangle<int> (462, 162, 96, 28));
    EXPECT_EQ (panel.polarityCombo.getBounds(), juce::Rectangle<int> (44, 162, 90, 28));
    EXPECT_EQ (panel.triggerButton.getBounds(), juce::Rectangle<int> (140, 162, 74, 28));
    EXPECT_EQ (panel.testLabel.getBounds(), juce::Rectangle<int> (214, 156, 28, 12));
    EXPECT_EQ (panel.testButton.getBounds(), juce::Rectangle<int> (216, 170, 24, 24));
    EXPECT_EQ (panel.retriggerButton.getBounds(), juce::Rectangle<int> (245, 162, 161, 28));

    // Six stage rows of 40 from y 202, 10 apart; SUSTAIN is never laid out.
    // The last row's curve caption ends where the dynamics banner begins.
    const int rowTops[] = { 202, 252, 302, 352, -1, 402, 452 };
    // 452 plus a row of 40 plus a caption of 10 gives 502, the top of the banner, so no pixel is
    // left between them.
    EXPECT_EQ (panel.stageRows[6].curveLabel.getBottom(), panel.dynamicsHeader.getY());
    for (size_t i = 0; i < 7; ++i)
    {
        const auto& row = panel.stageRows[i];
        // A top of -1 marks the row without a layout. Its widgets must keep empty bounds, or they
        // would cover the rows around them.
        if (rowTops[i] < 0)
        {
            for (const juce::Component* widget :
                 { (juce::Component*) &row.loopLed, (juce::Component*) &row.titleLabel,
                   (juce::Component*) &row.timeKnob, (juce::Component*) &row.levelValueBox,
                   (juce::Component*) &row.curveDisplay, (juce::Component*) &row.curveLabel })
                EXPECT_TRUE (widget->getBounds().isEmpty());
            continue;
        }
        EXPECT_EQ (row.titleLabel.getBounds(), juce::Rectangle<int> (30, rowTops[i], 68, 40)) << i;
        EXPECT_EQ (row.timeLabel.getWidth(), 68) << i;
        // A knob of 32 in a row of 40 has 4 px above and below.
        EXPECT_EQ (row.timeKnob.getBounds(), juce::Rectangle<int> (108, rowTops[i] + 4, 32, 32)) << i;
        EXPECT_EQ (row.timeValueBox.getBounds(), juce::Rectangle<int> (428, rowTops[i] + 8, 72, 23)) << i;
        EXPECT_EQ (row.curveDisplay.getBounds(), juce::Rectangle<int> (508, rowTops[i] + 1, 90, 38)) << i;
        EXPECT_EQ (row.levelKnob.getBounds(), juce::Rectangle<int> (608, rowTops[i] + 4, 32, 32)) << i;
        EXPECT_EQ (row.levelValueBox.getRight(), 1000) << i;
        EXPECT_EQ (row.curveLabel.getBounds(), juce::Rectangle<int> (508, rowTops[i] + 40, 90, 10)) << i;
        EXPECT_TRUE (row.levelKnob.isVisible()) << i;
    }
    EXPECT_EQ (panel.stageRows[0].levelLabel.getText(), "SMOOTH");
    EXPECT_EQ (panel.stageRows[6].levelLabel.getText(), "OFFSET");
    EXPECT_EQ (panel.stageRows[1].levelLabel.getText(), "LEVEL");

    // The LOOP caption: 52 wide, centred on the DELAY row's loop LED but not
    // left of the panel, 15 px above its top.
    const auto led = panel.stageRows[0].loopLed.getBounds();
    // The LED is centred in its row: 202 + (40 - 16) / 2 is 214.
    EXPECT_EQ (led, juce::Rectangle<int> (8, 214, 16, 16));
    // The centre of the LED is x 16, and half the caption is 26, which would give -10; the left
    // edge is held at 0. The top is 214 - 15.
    EXPECT_EQ (panel.loopLabel.getBounds(), juce::Rectangle<int> (0, 199, 52, 12));

    // The dynamics section.
    EXPECT_EQ (panel.dynamicsHeader.getBounds(), juce::Rectangle<int> (0, 502, 1000, 22));
    EXPECT_EQ (panel.userPresetsButton.getBounds(), juce::Rectangle<int> (952, 503, 44, 20));
    // The layout brings the button to the front, from index 26 at construction to the last place,
    // so that the banner beneath it cannot cover it. Child indices from before a layout do not
    // hold after it.
    EXPECT_EQ (panel.getChildComponent (panel.getNumChildComponents() - 1), &panel.userPresetsButton);
    EXPECT_EQ (panel.resetCombo.getBounds(), juce::Rectangle<int> (75, 532, 122, 28));
    EXPECT_EQ (panel.keyBaseCombo.getBounds(), juce::Rectangle<int> (75, 577, 78, 28));
    EXPECT_EQ (panel.sustainPedalButton.getBounds(), juce::Rectangle<int> (233, 575, 24, 24));
    EXPECT_EQ (panel.sustainPedalLed.getBounds(), juce::Rectangle<int> (228, 598, 15, 15));
    for (const auto& group : panel.dynamicsGroups)
        EXPECT_EQ (group.titleLabel.getWidth(), 96);
    EXPECT_EQ (panel.dynamicsGroups[0].knob.getBounds(), juce::Rectangle<int> (218, 530, 32, 32));
    EXPECT_EQ (panel.dynamicsGroups[1].valueBox.getRight(), 1000);
    // VELOCITY MOD and RELEASE MOD have no slider: their box sits 5 px right
    // of the knob slot.
    for (size_t g : { 2u, 3u })
    {
        const auto& group = panel.dynamicsGroups[g];
        EXPECT_TRUE (group.slider.getBounds().isEmpty());
        EXPECT_FALSE (group.slider.isVisible());
        // The knob of 32 sits 3 px inside a slot of 38. Going back 3 px and on by 38 + 5 gives the
        // left edge of the box.
        EXPECT_EQ (group.valueBox.getX(), group.knob.getX() - 3 + 43);
    }
}

TEST (EnvelopePanelLayout, OddWidthGivesTheLoopDisplayThePixel)
{
    EnvelopePanel panel;
    panel.setSize (1001, 622);
    // 1001 - 92 is 909; halving in integers gives the graph 454, and the loop display takes the
    // remaining 455.
    EXPECT_EQ (panel.graphDisplay.getWidth(), 454);
    EXPECT_EQ (panel.loopPlaybackDisplay.getWidth(), 455);

    // A low panel squeezes the stage rows together before the dynamics.
    panel.setSize (1000, 560);
    // The distance between rows falls from 50 to 40, so the gap of 10 disappears while each row
    // keeps its height.
    EXPECT_EQ (panel.stageRows[1].titleLabel.getY() - panel.stageRows[0].titleLabel.getY(), 40);
    EXPECT_TRUE (panel.stageRows[4].titleLabel.getBounds().isEmpty());
}

//==============================================================================
TEST (EnvelopePanelHandlers, StageTimes)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);

    // D1 / D2 reaches OFF and reports 0, with the off palette.
    moveEnvelopeSlider (panel.stageRows[2].timeKnob, 0.0);
    // One entry is expected although the slider moves along with the knob: mirroring the value
    // must not send a second report.
    EXPECT_EQ (log.take(), (Entries { "time 2 0.00" }));
    EXPECT_EQ (panel.stageRows[2].timeSlider.getValue(), 0.0);
    EXPECT_EQ (panel.stageRows[2].timeValueBox.getText(), "OFF");
    EXPECT_FALSE (valueBoxIsActive (panel.stageRows[2].timeValueBox));
    EXPECT_EQ (panel.envelopeTabStates[0].stages[2].time, 0.0);
    // The record and the graph both hold 0, so the stage really takes no time and is not merely
    // labelled OFF.
    EXPECT_EQ (panel.graphDisplay.stageStates[2].time, 0.0);

    // ATTACK stops at 1: 2 ms, active.
    moveEnvelopeSlider (panel.stageRows[1].timeSlider, 0.0);
    // The slider itself stops at 1, and the clamped value is what gets reported and mirrored to
    // the knob.
    EXPECT_EQ (log.take(), (Entries { "time 1 1.00" }));
    EXPECT_EQ (panel.stageRows[1].timeKnob.getValue(), 1.0);
    EXPECT_EQ (panel.stageRows[1].timeValueBox.getText(), "2 ms");
    EXPECT_TRUE (valueBoxIsActive (panel.stageRows[1].timeValueBox));

    // A fractional raw time goes out rounded.
    moveEnvelopeSlider (panel.stageRows[5].timeKnob, 1496.6);
    EXPECT_EQ (log.take(), (Entries { "time 5 1497.00" }));
    EXPECT_EQ (panel.stageRows[5].timeValueBox.getText(), "1.00 s");
    // The graph counts in units of 2 ms: the raw 1497 becomes 500 units, which the box shows as
    // 1.00 s.
    EXPECT_EQ (panel.graphDisplay.stageStates[5].time, 500.0);
}

TEST (EnvelopePanelHandlers, LevelsOffsetAndSmoothTime)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    auto& offset = panel.stageRows[6];

    struct Case
    {
        double moved, stored;
    };
    // The offset snaps to 0 near the middle, with the limit included: -5.0 becomes 0, while 5.01
    // is kept as it is.
    const Case cases[] = { { 4.9, 0.0 }, { -5.0, 0.0 }, { 5.01, 5.01 }, { -60.0, -60.0 } };
    for (const auto& c : cases)
    {
        moveEnvelopeSlider (offset.levelKnob, c.moved);
        EXPECT_EQ (log.take(), (Entries { "level 6 " + juce::String (c.stored, 2) })) << c.moved;
        // The knob that was moved has to jump to the snapped value too, or it would disagree with
        // its own record.
        EXPECT_NEAR (offset.levelKnob.getValue(), c.stored, 1e-9) << c.moved;
        EXPECT_NEAR (offset.levelSlider.getValue(), c.stored, 1e-9) << c.moved;
        EXPECT_NEAR (panel.envelopeTabStates[0].stages[6].level, c.stored, 1e-9) << c.moved;
    }
    // The displays take the offset as a fraction of 100, so -60 arrives as -0.6.
    EXPECT_FLOAT_EQ (panel.graphDisplay.offsetLevel, -0.6f);
    EXPECT_FLOAT_EQ (panel.loopPlaybackDisplay.offsetLevel, -0.6f);
    EXPECT_EQ (offset.levelValueBox.getText(), "-60.00");

    // DELAY SMOOTH reports its raw time rounded, and reads as a time.
    moveEnvelopeSlider (panel.stageRows[0].levelSlider, 37.6);
    EXPECT_EQ (log.take(), (Entries { "level 0 38.00" }));
    // Rounding applies to the report alone: the record keeps 37.6, while the callback gets 38.
    EXPECT_EQ (panel.envelopeTabStates[0].stages[0].level, 37.6);
    EXPECT_EQ (panel.stageRows[0].levelValueBox.getText(), "6 ms");
    EXPECT_NEAR (panel.loopPlaybackDisplay.smoothTime, 3.0 + 2.0 * 5.0 / 43.0, 1e-9); // raw 38 in units
    // Both displays have to receive the same smooth time, about 3.23 units here.
    EXPECT_EQ (panel.graphDisplay.smoothTime, panel.loopPlaybackDisplay.smoothTime);

    // Bipolar rows may go below zero, ATTACK may not.
    moveEnvelopeSlider (panel.stageRows[2].levelKnob, -30.0);
    moveEnvelopeSlider (panel.stageRows[1].levelKnob, -30.0);
    // ATTACK was asked for -30 but stops at 0, and that clamped value is still reported.
    EXPECT_EQ (log.take(), (Entries { "level 2 -30.00", "level 1 0.00" }));
    EXPECT_FALSE (panel.stageRows[2].curveDisplay.isRising());

    // NEGATIVE polarity turns the rising flags over.
    moveEnvelopeSlider (panel.stageRows[1].levelKnob, 50.0);
    EXPECT_TRUE (panel.stageRows[1].curveDisplay.isRising());
    // The levels stay as they are, 50 and -30; only the direction in which each curve is drawn is
    // reversed.
    chooseEnvelopeItem (panel.polarityCombo, 2);
    EXPECT_FALSE (panel.stageRows[1].curveDisplay.isRising());
    EXPECT_TRUE (panel.stageRows[2].curveDisplay.isRising());
    EXPECT_TRUE (panel.graphDisplay.invertPolarity);
}

TEST (EnvelopePanelHandlers, CurvesArmThenCycle)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    auto& d1 = panel.stageRows[2].curveDisplay;

    // The first click only selects the stage. It reports a touch but no curve, so a user can
    // highlight a stage without changing its sound.
    d1.onClick();
    EXPECT_EQ (log.take(), (Entries { "touched 2" }));
    EXPECT_EQ (panel.armedCurveStage, 2);
    EXPECT_TRUE (d1.isHighlighted());
    EXPECT_EQ (d1.getCurve(), Curve::exp2);

    // The stage is armed now, so this click steps from 2 to 3. The new curve is reported before
    // the touch.
    d1.onClick();
    EXPECT_EQ (log.take(), (Entries { "curve 2 3", "touched 2" }));
    EXPECT_EQ (panel.envelopeTabStates[0].stages[2].curve, 3);
    EXPECT_EQ (panel.graphDisplay.stageStates[2].curve, Curve::exp3);

    // S-CURVE 2 goes round to LINEAR.
    for (int i = 0; i < 5; ++i)
        d1.onClick();
    EXPECT_EQ (d1.getCurve(), Curve::sCurve2);
    // Empties the log of the five steps, so that the next comparison sees a single click.
    log.take();
    // Five clicks led from 3 to 8, the last curve, so the next step wraps to 0 and not to a ninth.
    d1.onClick();
    EXPECT_EQ (log.take(), (Entries { "curve 2 0", "touched 2" }));

    // Another display takes the highlight without changing a curve.
    panel.stageRows[5].curveDisplay.onClick();
    EXPECT_EQ (log.take(), (Entries { "touched 5" }));
    EXPECT_FALSE (d1.isHighlighted());
    EXPECT_TRUE (panel.stageRows[5].curveDisplay.isHighlighted());
    EXPECT_EQ (panel.stageRows[5].curveDisplay.getCurve(), Curve::linear);

    // Moving a time disarms it; a dynamics edit does not.
    moveEnvelopeSlider (panel.dynamicsGroups[0].knob, 12.5);
    // A dynamics group belongs to no stage, so stage 5 stays armed.
    EXPECT_EQ (panel.armedCurveStage, 5);
    moveEnvelopeSlider (panel.stageRows[5].timeKnob, 100.0);
    EXPECT_EQ (panel.armedCurveStage, -1);
    EXPECT_FALSE (panel.stageRows[5].curveDisplay.isHighlighted());

    // The DELAY curve is the loop's smooth curve.
    auto& smooth = panel.stageRows[0].curveDisplay;
    // Two clicks are needed because the first one only arms the stage; the second moves exp3 on to
    // log1.
    smooth.onClick();
    smooth.onClick();
    EXPECT_EQ (panel.loopPlaybackDisplay.smoothCurve, (int) Curve::log1);
}

// A time belongs to a whole stage and a level to the point where that stage ends. Dragging one
// therefore sets highlightedStage and dragging the other highlightedBoundary, with -1 meaning
// none.
TEST (EnvelopePanelHandlers, DragsHighlightTheGraph)
{
    EnvelopePanel panel;
    panel.stageRows[3].timeSlider.onDragStart();
    EXPECT_EQ (panel.graphDisplay.highlightedStage, 3);
    EXPECT_EQ (panel.graphDisplay.highlightedBoundary, -1);
    panel.stageRows[3].timeSlider.onDragEnd();
    EXPECT_EQ (panel.graphDisplay.highlightedStage, -1);

    panel.stageRows[5].levelKnob.onDragStart();
    EXPECT_EQ (panel.graphDisplay.highlightedStage, -1);
    // The level of row 5 is the boundary after that stage, hence 5 + 1.
    EXPECT_EQ (panel.graphDisplay.highlightedBoundary, 6);
    // The drag began on the knob but ends through the slider's handler: either widget of a pair
    // clears the highlight.
    panel.stageRows[5].levelSlider.onDragEnd();
    EXPECT_EQ (panel.graphDisplay.highlightedBoundary, -1);

    // DELAY SMOOTH, R2 OFFSET and the dynamics have no drag handlers.
    EXPECT_FALSE (panel.stageRows[0].levelKnob.onDragStart);
    EXPECT_FALSE (panel.stageRows[6].levelKnob.onDragStart);
    EXPECT_FALSE (panel.dynamicsGroups[0].knob.onDragStart);
    // An empty std::function converts to false. The time knob of the same row has its handler, so
    // just its offset goes without one.
    EXPECT_TRUE (panel.stageRows[6].timeKnob.onDragStart);
}

TEST (EnvelopePanelHandlers, DynamicsReportWithoutRedrawingTheGraph)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    panel.graphDisplay.stageStates[1].time = -7.0; // a marker updateGraph would overwrite

    moveEnvelopeSlider (panel.dynamicsGroups[1].slider, -42.5);
    moveEnvelopeSlider (panel.dynamicsGroups[3].knob, 12.34);
    EXPECT_EQ (log.take(), (Entries { "dynamics 1 -42.50", "dynamics 3 12.34" }));
    EXPECT_EQ (panel.dynamicsGroups[1].knob.getValue(), -42.5);
    EXPECT_EQ (panel.dynamicsGroups[1].valueBox.getText(), "-42.50");
    EXPECT_NEAR (panel.envelopeTabStates[0].dynamicsValues[3], 12.34, 1e-9);
    // The marker is still there, so neither edit rebuilt the graph's stages from the record, which
    // holds 45 for this one.
    EXPECT_EQ (panel.graphDisplay.stageStates[1].time, -7.0);
}

// With the flag up, a slider handler returns before it does anything: no mirroring, no write to
// the record and no report. Code that sets sliders under the flag has to bring the twin widget and
// the record into line itself.
TEST (EnvelopePanelHandlers, NothingAtAllWhileUpdating)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    {
        // The scope holds the flag for this block only, so the edit after it counts as one by the
        // user.
        const PanelUpdatingScope scope (panel.updatingFromCode);
        moveEnvelopeSlider (panel.stageRows[2].timeKnob, 700.0);
        moveEnvelopeSlider (panel.stageRows[2].levelKnob, -20.0);
        moveEnvelopeSlider (panel.dynamicsGroups[0].knob, 30.0);
    }
    EXPECT_TRUE (log.take().empty());
    EXPECT_EQ (panel.stageRows[2].timeSlider.getValue(), 38.0); // not even mirrored
    EXPECT_EQ (panel.stageRows[2].levelSlider.getValue(), 70.0);
    EXPECT_EQ (panel.dynamicsGroups[0].slider.getValue(), 0.0);
    // The knob was moved to 700, but the record still holds the initial 38.
    EXPECT_EQ (panel.envelopeTabStates[0].stages[2].time, 38.0);
    EXPECT_EQ (panel.envelopeTabStates[0].dynamicsValues[0], 0.0);

    // The next user edit reports again.
    moveEnvelopeSlider (panel.stageRows[2].timeKnob, 800.0);
    EXPECT_EQ (log.take(), (Entries { "time 2 800.00" }));
}

// Combos differ from sliders here: under the flag they still write the record and refresh the
// displays, and only the report is held back. Code that sets a combo under the flag therefore
// changes the record of the selected envelope.
TEST (EnvelopePanelHandlers, CombosStoreAndRefreshWhileUpdatingButReportNothing)
{
    EnvelopePanel panel;
    EnvelopeCallbackLog log (panel);
    {
        const PanelUpdatingScope scope (panel.updatingFromCode);
        chooseEnvelopeItem (panel.loopCountCombo, 8);
        chooseEnvelopeItem (panel.polarityCombo, 2);
        chooseEnvelopeItem (panel.resetCombo, 3);
        chooseEnvelopeItem (panel.keyBaseCombo, 13);
        chooseEnvelopeItem (panel.loopTypeCombo, 2);
    }
    EXPECT_TRUE (log.take().empty());
    const auto& record = panel.envelopeTabStates[0];
    EXPECT_EQ (record.loopCountId, 8);
    EXPECT_EQ (record.polarityId, 2);
    EXPECT_EQ (record.resetId, 3);
    EXPECT_EQ (record.keyBaseId, 13);
    EXPECT_EQ (record.loopTypeId, 2);
    EXPECT_TRUE (panel.loopPlaybackDisplay.loopEnabled);
    EXPECT_EQ (panel.loopPlaybackDisplay.loopCount, 8);
    EXPECT_EQ (panel.graphDisplay.loopType, 2);
    EXPECT_TRUE (panel.graphDisplay.invertPolarity);

    // Each choice differs from the one made under the flag, 3 to 4 for the reset and 8 to 3 for
    // the count, so each is a change and must be reported.
    chooseEnvelopeItem (panel.resetCombo, 4);
    chooseEnvelopeItem (panel.keyBaseCombo, 128);
    chooseEnvelopeItem (panel.loopTypeCombo, 3);
    chooseEnvelopeItem (panel.loopCountCombo, 3);
    chooseEnvelopeItem (panel.polarityCombo, 1);
    EXPECT_EQ (log.take(), (Entries { "reset 4", "keyBase 128", "loopType 3", "loopCount 3", "polarity 1" }));
}

TEST (EnvelopePanelHandlers, ButtonsAndTheSustainPedal)
{
    EnvelopePanel panel;
    const auto images = LedImageSet();
    images.giveTo (panel);
    EnvelopeCallbackLog log (panel);

    // The button has no on state of its own to check; each click turns over the stored pedal
    // state, and the LED image follows.
    click (panel.sustainPedalButton);
    EXPECT_TRUE (panel.sustainPedalLedOn);
    EXPECT_TRUE (panel.sustainPedalLed.getImage() == images.on);
    click (panel.sustainPedalButton);
    // Two clicks end where they began, so the record must be false again.
    EXPECT_EQ (log.take(), (Entries { "sustain on", "sustain off" }));
    EXPECT_FALSE (panel.envelopeTabStates[0].sustainPedal);
    EXPECT_TRUE (panel.sustainPedalLed.getImage() == images.off);

    click (panel.triggerButton);
    click (panel.retriggerButton);
    click (panel.userPresetsButton);
    EXPECT_EQ (log.take(), (Entries { "trigger", "retrigger", "presets" }));

    // MOD clicks fire even while updating, the envelope clamped.
    {
        const PanelUpdatingScope scope (panel.updatingFromCode);
        // The index is set directly and not through the tab switch, so nothing is restored and the
        // click is the only thing that can write to the log.
        panel.selectedEnvelopeTabIndex = 1;
        click (panel.modButtons[2]);
        // 5 lies beyond the three envelopes and has to be reported as 2, or a receiver could index
        // past its last one.
        panel.selectedEnvelopeTabIndex = 5;
        click (panel.modButtons[0]);
        panel.selectedEnvelopeTabIndex = 0;
    }
    EXPECT_EQ (log.take(), (Entries { "mod 1 2", "mod 2 0" }));
}
