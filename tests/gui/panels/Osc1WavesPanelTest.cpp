/*
 * Tests a panel of wave keys, two knobs and a set of modulation keys that mostly asks its owner
 * for changes instead of making them. A wave key reports the state it would like and leaves flags
 * and LEDs alone; the owner is expected to write the flags and have the LEDs redrawn. The width
 * and level knobs pass their values through a snap around a centre, which Shift suspends. While
 * updatingFromCode is set, wave keys and knobs are silent but the modulation keys still report.
 */
#include "panels/Osc1WavesPanel.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Every callback adds a line of text to the same list, so one comparison covers which callbacks
// ran, in what order and with what value, and also shows that no other one ran. The callbacks
// capture this object, which must stay in place while the panel can call them.
struct Osc1WavesReports
{
    std::vector<juce::String> events;

    void listenTo (Osc1WavesPanel& panel)
    {
        panel.onWidthClicked = [this] { events.push_back ("width clicked"); };
        panel.onLevelClicked = [this] { events.push_back ("level clicked"); };
        panel.onSquareToggled = [this] (bool on) { events.push_back ("square " + juce::String (on ? "on" : "off")); };
        panel.onSawChanged = [this] (int saw) { events.push_back ("saw " + juce::String (saw)); };
        panel.onTriangleToggled = [this] (bool on) { events.push_back ("tri " + juce::String (on ? "on" : "off")); };
        panel.onSineToggled = [this] (bool on) { events.push_back ("sine " + juce::String (on ? "on" : "off")); };
        panel.onWidthChanged = [this] (double v) { events.push_back ("width " + juce::String (v)); };
        panel.onLevelChanged = [this] (double v) { events.push_back ("level " + juce::String (v)); };
        panel.onModClicked = [this] (int m) { events.push_back ("mod " + juce::String (m)); };
    }
};
} // namespace

TEST (Osc1WavesPanel, ChildrenKeepTheirNamesTypesAndOrder)
{
    Osc1WavesPanel panel;
    // The list follows the order in which the panel holds its children, so adding or moving a
    // child there means changing it here too.
    expectChildManifest (panel, {
                                    { "SQR Label", "Label" },
                                    { "Width Label", "Label" },
                                    { "Level Label", "Label" },
                                    { "SAW Label", "Label" },
                                    { "SAW Positive Label", "Label" },
                                    { "SAW Negative Label", "Label" },
                                    { "TRI Label", "Label" },
                                    { "SINE Label", "Label" },
                                    { "Wave MOD Label", "Label" },
                                    { "SQR Button", "TextButton" },
                                    { "Wave MOD Button", "TextButton" },
                                    { "SAW Positive Button", "TextButton" },
                                    { "SAW Negative Button", "TextButton" },
                                    { "TRI Button", "TextButton" },
                                    { "SINE Button", "TextButton" },
                                    { "SQR LED", "ImageComponent" },
                                    { "Wave MOD LED", "ImageComponent" },
                                    { "SAW Positive LED", "ImageComponent" },
                                    { "SAW Negative LED", "ImageComponent" },
                                    { "TRI LED", "ImageComponent" },
                                    { "SINE LED", "ImageComponent" },
                                    { "MOD 1 Button", "TextButton" },
                                    { "MOD 1 LED", "ImageComponent" },
                                    { "MOD 1 Label", "Label" },
                                    { "MOD 2 Button", "TextButton" },
                                    { "MOD 2 LED", "ImageComponent" },
                                    { "MOD 2 Label", "Label" },
                                    { "MOD 3 Button", "TextButton" },
                                    { "MOD 3 LED", "ImageComponent" },
                                    { "MOD 3 Label", "Label" },
                                    { "Square Wave Display", "A6SquareWaveDisplay" },
                                    { "Width Knob", "A6CustomRangeSlider" },
                                    { "Level Knob", "A6CustomRangeSlider" },
                                    { "Width Value Box", "Label" },
                                    { "Level Value Box", "Label" },
                                });
    // The caption on screen is shorter than the component name "Wave MOD Label" in the list above.
    EXPECT_EQ (panel.waveModLabel.getText(), "MOD");
    EXPECT_EQ (panel.modLabels[2].getText(), "MOD 3");
    EXPECT_EQ (panel.modLabels[2].getJustificationType(), juce::Justification (juce::Justification::centredLeft));
    // The fine step lets values such as 51.25 stay exactly as set when snapping is off.
    EXPECT_EQ (panel.widthKnob.getInterval(), 0.01);
    EXPECT_FALSE (panel.squareWaveDisplay.isWaveActive());
}

TEST (Osc1WavesPanel, WidthAndLevelSnapToTheirCentresUnlessShiftIsHeld)
{
    struct Case
    {
        double value, centre;
        bool shift;
        double width;
    };
    // A width within 2 of its centre, the limit included, jumps to the centre: 52.0 snaps to 50
    // but 52.5 stays. The centre is an argument and need not be 50; around 52, the value 50.5 is
    // 1.5 away and becomes 52, while 54.5 is 2.5 away and stays. Shift turns the snap off, and 120
    // is cut to 100.
    const Case widths[] = {
        { 51.5, 50.0, false, 50.0 }, { 52.0, 50.0, false, 50.0 },   { 52.5, 50.0, false, 52.5 },
        { 48.0, 50.0, false, 50.0 }, { 51.5, 50.0, true, 51.5 },    { 50.5, 52.0, false, 52.0 },
        { 54.5, 52.0, false, 54.5 }, { 120.0, 50.0, false, 100.0 },
    };
    for (const auto& c : widths)
        EXPECT_EQ (Osc1WavesPanel::snapSquareWidth (c.value, c.centre, c.shift), c.width)
            << c.value << " around " << c.centre << (c.shift ? " with Shift" : "");

    // The level has a fixed centre of 50 with the same inclusive reach of 2, so 48.0 snaps and
    // 47.99 does not.
    const std::tuple<double, bool, double> levels[] = {
        { 48.0, false, 50.0 },   { 52.0, false, 50.0 }, { 47.99, false, 47.99 },
        { 52.01, false, 52.01 }, { 49.0, true, 49.0 },
    };
    for (const auto& [value, shift, level] : levels)
        EXPECT_EQ (Osc1WavesPanel::snapSquareLevel (value, shift), level) << value << (shift ? " with Shift" : "");

    // On the panel: the width knob itself jumps, the level knob stays put.
    Osc1WavesPanel panel;
    bool shift = false;
    // The Shift query is replaceable, so the result does not depend on the real keyboard. The
    // lambda refers to the local variable, and changing that variable is enough to press or
    // release the key.
    panel.isShiftDown = [&shift] { return shift; };
    Osc1WavesReports reports;
    reports.listenTo (panel);
    // The knob is moved again from within its own change, from 51.5 to 50. The event list below
    // holds a single "width 50", so this correction is not reported as another edit.
    panel.widthKnob.setValue (51.5, juce::sendNotificationSync);
    EXPECT_EQ (panel.widthKnob.getValue(), 50.0);
    // Only the reported level is snapped: the owner gets 50 while the knob shows 48.5. Code that
    // reads the knob instead of the callback value sees a different number.
    panel.levelKnob.setValue (48.5, juce::sendNotificationSync);
    EXPECT_EQ (panel.levelKnob.getValue(), 48.5);
    shift = true;
    // 51.25 lies within reach of the centre, so only the held Shift key keeps it from becoming 50.
    panel.widthKnob.setValue (51.25, juce::sendNotificationSync);
    EXPECT_EQ (panel.widthKnob.getValue(), 51.25);
    EXPECT_EQ (reports.events, (std::vector<juce::String> { "width 50", "level 50", "width 51.25" }));

    // Without a level callback nothing happens; without a width callback
    // the width knob still snaps.
    shift = false;
    panel.onLevelChanged = nullptr;
    panel.onWidthChanged = nullptr;
    panel.levelKnob.setValue (49.0, juce::sendNotificationSync);
    panel.widthKnob.setValue (49.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.levelKnob.getValue(), 49.0);
    EXPECT_EQ (panel.widthKnob.getValue(), 50.0);
}

TEST (Osc1WavesPanel, WaveKeysAskForAStateButChangeNothing)
{
    const LedImageSet images;
    Osc1WavesPanel panel;
    images.giveTo (panel);
    Osc1WavesReports reports;
    reports.listenTo (panel);

    // In sawState 0 stands for no saw, 1 for the positive and 2 for the negative one. A key asks
    // for its own number, or for 0 if its saw is already on: in state 1 the positive key asks for
    // 0 and the negative key for 2. Both clicks of a pass see the same state because a click does
    // not write it.
    for (int saw = 0; saw <= 2; ++saw)
    {
        panel.sawState = saw;
        click (panel.sawPositiveButton);
        click (panel.sawNegativeButton);
    }
    EXPECT_EQ (reports.events, (std::vector<juce::String> { "saw 1", "saw 2", "saw 0", "saw 2", "saw 1", "saw 0" }));

    reports.events.clear();
    panel.sawState = 0;
    click (panel.squareButton);
    click (panel.triangleButton);
    // With the flag already on, the key has to ask for "off"; the two keys before it started from
    // off.
    panel.sineOn = true;
    click (panel.sineButton);
    EXPECT_EQ (reports.events, (std::vector<juce::String> { "square on", "tri on", "sine off" }));
    // The requests above were only reported. Without an answer from the owner, flags and LEDs keep
    // showing the old state.
    EXPECT_FALSE (panel.squareOn);
    EXPECT_FALSE (panel.triangleOn);
    EXPECT_TRUE (panel.squareLed.getImage() == images.off);
    EXPECT_TRUE (panel.triangleLed.getImage() == images.off);
}

TEST (Osc1WavesPanel, WhileUpdatingOnlyTheModKeysReport)
{
    Osc1WavesPanel panel;
    // Shift is held at "not pressed" so that the missing snap further down can only come from the
    // updating flag.
    panel.isShiftDown = [] { return false; };
    Osc1WavesReports reports;
    reports.listenTo (panel);
    panel.updatingFromCode = true;

    click (panel.squareButton);
    click (panel.sawPositiveButton);
    click (panel.triangleButton);
    click (panel.sineButton);
    // 51.0 would normally snap to 50. If it did so here, the knob would show something other than
    // what the owner had just written.
    panel.widthKnob.setValue (51.0, juce::sendNotificationSync);
    panel.levelKnob.setValue (30.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.widthKnob.getValue(), 51.0); // no snap while the owner writes it
    // The wave MOD key shares its callback with the numbered keys and reports as number 3, after
    // their 0 to 2.
    click (panel.waveModButton);
    for (auto& button : panel.modButtons)
        click (button);
    EXPECT_EQ (reports.events, (std::vector<juce::String> { "mod 3", "mod 0", "mod 1", "mod 2" }));
}

TEST (Osc1WavesPanel, PressesOnTheWidthAndLevelAreasReportClicks)
{
    Osc1WavesPanel panel;
    Osc1WavesReports reports;
    reports.listenTo (panel);
    // The label, knob and value box of the width all count as its area, and the level's value box
    // stands for the other one. The last two, a wave key and the bare panel, must add nothing,
    // which is why six presses give four events.
    for (auto* pressed :
         std::initializer_list<juce::Component*> { &panel.widthLabel, &panel.widthKnob, &panel.widthValueBox,
                                                   &panel.levelValueBox, &panel.squareButton, &panel })
        panel.mouseDown (pressOn (*pressed));
    EXPECT_EQ (reports.events,
               (std::vector<juce::String> { "width clicked", "width clicked", "width clicked", "level clicked" }));
}

TEST (Osc1WavesPanel, LedRefreshShowsEveryLedFromTheState)
{
    const LedImageSet images;
    Osc1WavesPanel panel;
    // The state is written before there are any images. Handing over the images is then enough to
    // bring all LEDs up to date, with no separate refresh call.
    panel.squareOn = true;
    panel.sawState = 2;
    panel.sineOn = true;
    panel.waveModLedOn = true;
    panel.modLedOn = { false, true, false };
    // A colour set on a single LED takes precedence over the panel's default, so this one turns
    // white and the other lit ones orange.
    panel.sineLed.getProperties().set (LayoutEditorStyleProperties::ledColor, "white");
    panel.setDefaultLayoutLedColor ("orange");
    images.giveTo (panel);

    // A saw state of 2 lights the negative LED only. Unlit LEDs use the plain off image whatever
    // colour they would have when lit.
    const std::pair<juce::ImageComponent*, juce::Image> expected[] = {
        { &panel.squareLed, images.orange },   { &panel.waveModLed, images.orange },
        { &panel.sawPositiveLed, images.off }, { &panel.sawNegativeLed, images.orange },
        { &panel.triangleLed, images.off },    { &panel.sineLed, images.white },
        { &panel.modLeds[0], images.off },     { &panel.modLeds[1], images.orange },
        { &panel.modLeds[2], images.off },
    };
    for (const auto& [led, image] : expected)
        EXPECT_TRUE (led->getImage() == image) << led->getName();
}

TEST (Osc1WavesPanel, TheNumberedModSetIsPlacedOnlyOnceAsked)
{
    Osc1WavesPanel panel;
    panel.setSize (454, 128);
    // The numbered keys are children from the start but have no area until they are asked for, so
    // a normal layout leaves them empty.
    EXPECT_TRUE (panel.modButtons[0].getBounds().isEmpty());
    EXPECT_TRUE (panel.modLeds[2].getBounds().isEmpty());

    panel.showNumberedModButtons = true;
    // Setting the flag moves nothing by itself, and setting the same size again would not trigger
    // a layout, so it is run by hand.
    panel.resized();
    // Under the positive saw key, the SINE key and halfway between.
    EXPECT_EQ (panel.modButtons[0].getBounds(), juce::Rectangle<int> (243, 75, 24, 24));
    // Halfway between the left edges 243 and 381 is 312.
    EXPECT_EQ (panel.modButtons[1].getBounds(), juce::Rectangle<int> (312, 75, 24, 24));
    EXPECT_EQ (panel.modButtons[2].getBounds(), juce::Rectangle<int> (381, 75, 24, 24));
    EXPECT_EQ (panel.modLabels[0].getBounds(), juce::Rectangle<int> (267, 75, 46, 18));
    // The LED is offset from its key by 21 across and 23 down: 381 + 21 and 75 + 23.
    EXPECT_EQ (panel.modLeds[2].getBounds(), juce::Rectangle<int> (402, 98, 18, 18));

    // Switched off again, the set keeps where it was.
    panel.showNumberedModButtons = false;
    // A different width makes sure that a layout really runs. The old bounds are neither cleared
    // nor adapted to the new width.
    panel.setSize (300, 128);
    EXPECT_EQ (panel.modButtons[0].getBounds(), juce::Rectangle<int> (243, 75, 24, 24));
}

TEST (Osc1WavesPanel, LayoutAtTheDefaultSize)
{
    Osc1WavesPanel panel;
    panel.setSize (454, 128);
    // The keys at the left centre on x 27, the middle of the 54-pixel labels. The wave display is
    // centred in the height, 28 + 36 = 64, and the level controls repeat the width controls 58
    // lower. Each LED starts 21 to the right of its key, for example 243 + 21 = 264, and the SAW
    // label spans both of its keys, from 243 to 309.
    const std::pair<juce::Component*, juce::Rectangle<int>> expected[] = {
        { &panel.squareLabel, { 0, 0, 54, 15 } },          { &panel.squareButton, { 15, 17, 24, 24 } },
        { &panel.squareLed, { 36, 46, 18, 18 } },          { &panel.waveModButton, { 15, 68, 24, 24 } },
        { &panel.waveModLed, { 36, 94, 18, 18 } },         { &panel.waveModLabel, { 0, 113, 54, 15 } },
        { &panel.squareWaveDisplay, { 57, 28, 72, 72 } },  { &panel.widthKnob, { 139, 14, 28, 28 } },
        { &panel.widthLabel, { 129, 42, 48, 16 } },        { &panel.widthValueBox, { 174, 15, 54, 26 } },
        { &panel.levelKnob, { 139, 72, 28, 28 } },         { &panel.levelValueBox, { 174, 73, 54, 26 } },
        { &panel.sawPositiveButton, { 243, 16, 24, 24 } }, { &panel.sawNegativeButton, { 285, 16, 24, 24 } },
        { &panel.sawLabel, { 243, 0, 66, 15 } },           { &panel.sawPositiveLed, { 264, 42, 18, 18 } },
        { &panel.sawNegativeLed, { 306, 42, 18, 18 } },    { &panel.sawPositiveLabel, { 236, 41, 28, 18 } },
        { &panel.sawNegativeLabel, { 322, 41, 30, 18 } },  { &panel.triangleLabel, { 330, 0, 42, 15 } },
        { &panel.triangleButton, { 339, 16, 24, 24 } },    { &panel.triangleLed, { 360, 42, 18, 18 } },
        { &panel.sineButton, { 381, 16, 24, 24 } },        { &panel.sineLed, { 402, 42, 18, 18 } },
    };
    for (const auto& [child, bounds] : expected)
        EXPECT_EQ (child->getBounds(), bounds) << child->getName();
}
