/*
 * Exercises a panel of three tuning amounts, each held by a knob, a slider and a value box, plus a
 * frequency readout computed from them. An edit on a knob or slider moves its twin, rewrites the
 * box and the readout and then reports once, unless updatingFromCode is set. The readout asks the
 * replaceable predictA4 function first and falls back to a formula when no model was used. Presses
 * and layout are checked separately, one of the press tests going through a real window.
 */
#include "panels/Osc1TuningPanel.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The pitch model as it is while no model resource is shipped.
A6A4EqualsPrediction withoutModel (int, int, int)
{
    // A default prediction counts as "no model used", which sends the readout to its equal
    // temperament fallback.
    return {};
}

// All three value callbacks write to one list, so a test can check the order and the number of
// reports as well as their values. The callbacks capture this object, so it has to stay in place
// for as long as the panel may report.
struct Osc1TuningReports
{
    std::vector<std::pair<char, double>> values; // 's', 'c', 'f'
    int semitoneClicks = 0;

    void listenTo (Osc1TuningPanel& panel)
    {
        panel.onSemitoneChanged = [this] (double v) { values.emplace_back ('s', v); };
        panel.onCentsChanged = [this] (double v) { values.emplace_back ('c', v); };
        panel.onFineChanged = [this] (double v) { values.emplace_back ('f', v); };
        panel.onSemitoneClicked = [this] { ++semitoneClicks; };
    }
};
} // namespace

TEST (Osc1TuningPanel, ChildrenKeepTheirNamesTypesAndOrder)
{
    Osc1TuningPanel panel;
    expectChildManifest (panel, {
                                    { "Semitone Label", "Label" },
                                    { "A4 Equals Label", "Label" },
                                    { "Cents Label", "Label" },
                                    { "Fine Label", "Label" },
                                    { "Semitone Value Box", "Label" },
                                    { "A4 Equals Value Box", "Label" },
                                    { "Cents Value Box", "Label" },
                                    { "Fine Value Box", "Label" },
                                    { "Semitone Knob", "A6CustomRangeSlider" },
                                    { "Semitone Slider", "Slider" },
                                    { "Cents Knob", "A6CustomRangeSlider" },
                                    { "Cents Slider", "Slider" },
                                    { "Fine Knob", "A6CustomRangeSlider" },
                                    { "Fine Slider", "Slider" },
                                });
    EXPECT_EQ (panel.semitoneKnob.getMinimum(), -60.0);
    EXPECT_EQ (panel.fineSlider.getMaximum(), 100.0);
    EXPECT_EQ (panel.a4EqualsLabel.getText(), "A4 Equals:");
    EXPECT_EQ (panel.a4EqualsValueBox.getFont(), juce::Font (14.0f, juce::Font::bold));
    EXPECT_TRUE (panel.semitoneValueBox.getText().isEmpty());
    // Plain drags are absolute; Shift swaps into the fine velocity drag.
    EXPECT_FALSE (panel.centsKnob.getVelocityBasedMode());
    EXPECT_TRUE (panel.centsKnob.getVelocityModeIsSwappable());
    EXPECT_DOUBLE_EQ (panel.centsKnob.getVelocitySensitivity(), 0.2);
}

TEST (Osc1TuningPanel, TheA4ReadoutIsThePredictionElseEqualTemperamentOfTheDisplayValues)
{
    Osc1TuningPanel panel;
    panel.predictA4 = withoutModel;
    struct Case
    {
        double semitone, cents, fine;
        const char* shows;
    };
    // The first three rows follow 440 * 2^(semitones / 12), for example 440 * 2^(-48 / 12) =
    // 27.50. The last two do not: the formula would give 14080.00 for 60 and about 12.90 for -61.1
    // semitones, but the expected texts are 14078.61 and 21.83, so the fallback stays within
    // limits at both ends.
    const Case cases[] = { { 0, 0, 0, "440.00 Hz" },
                           { 12, 0, 0, "880.00 Hz" },
                           { -48, 0, 0, "27.50 Hz" },
                           { 60, 0, 0, "14078.61 Hz" },
                           { -60, -100, -100, "21.83 Hz" } };
    for (const auto& c : cases)
    {
        panel.semitoneValue = c.semitone;
        panel.centsValue = c.cents;
        panel.fineValue = c.fine;
        panel.updateA4Readout();
        EXPECT_EQ (panel.a4EqualsValueBox.getText(), c.shows);
    }

    std::vector<int> asked;
    panel.predictA4 = [&asked] (int semitone, int cents, int fine)
    {
        asked = { semitone, cents, fine };
        A6A4EqualsPrediction prediction;
        // The prediction is in hundredths of a hertz, so 44000 reads as 440.00 Hz. It is shown
        // because usedModel is set.
        prediction.a4CentiHz = 44000;
        prediction.usedModel = true;
        return prediction;
    };
    // The model is asked with the raw values, not the display values. Three different numbers make
    // a swapped argument visible.
    panel.semitoneRaw = 2500;
    panel.centsRaw = 100;
    panel.fineRaw = 4095;
    panel.updateA4Readout(); // the display values still say -60 / -100 / -100
    EXPECT_EQ (panel.a4EqualsValueBox.getText(), "440.00 Hz");
    EXPECT_EQ (asked, (std::vector<int> { 2500, 100, 4095 }));
}

TEST (Osc1TuningPanel, AnEditMirrorsItsTwinWritesTheBoxAndReportsOnce)
{
    Osc1TuningPanel panel;
    panel.predictA4 = withoutModel;
    Osc1TuningReports reports;
    reports.listenTo (panel);

    // A synchronous notification runs the panel's handlers before setValue returns, so the results
    // can be checked on the next line. Moving the twin must not come back as a second report.
    panel.centsKnob.setValue (37.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.centsSlider.getValue(), 37.0);
    EXPECT_EQ (panel.centsValue, 37.0);
    EXPECT_EQ (panel.centsValueBox.getText(), "37");
    EXPECT_EQ (reports.values, (std::vector<std::pair<char, double>> { { 'c', 37.0 } }));
    EXPECT_FALSE (panel.updatingFromCode);

    panel.semitoneSlider.setValue (-12.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.semitoneKnob.getValue(), -12.0);
    EXPECT_EQ (panel.semitoneValueBox.getText(), "-12");
    EXPECT_EQ (reports.values.back(), std::make_pair ('s', -12.0));
    // Two edits, two reports: neither mirrored control added its own. The 37 cents from the first
    // edit still count in the readout, which is therefore taken at -12 + 0.37 semitones.
    EXPECT_EQ (reports.values.size(), 2u);
    // The readout follows the display values while the model is absent.
    EXPECT_EQ (panel.a4EqualsValueBox.getText(),
               juce::String (440.0 * std::pow (2.0, (-12.0 + 0.37) / 12.0), 2) + " Hz");
}

TEST (Osc1TuningPanel, WhileUpdatingEditsStillMirrorAndRewriteButReportNothing)
{
    Osc1TuningPanel panel;
    panel.predictA4 = withoutModel;
    Osc1TuningReports reports;
    reports.listenTo (panel);

    // The owner sets this flag while it writes values into the panel, so that its own writes do
    // not return to it as user edits. The display side still has to follow.
    panel.updatingFromCode = true;
    panel.semitoneSlider.setValue (12.0, juce::sendNotificationSync);
    panel.fineKnob.setValue (-5.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.semitoneKnob.getValue(), 12.0);
    EXPECT_EQ (panel.semitoneValueBox.getText(), "12");
    EXPECT_EQ (panel.fineSlider.getValue(), -5.0);
    // One cent is 0.01 semitone and one step of fine is 0.001, so 12 with a fine value of -5 gives
    // 11.995.
    EXPECT_EQ (panel.a4EqualsValueBox.getText(), juce::String (440.0 * std::pow (2.0, 11.995 / 12.0), 2) + " Hz");
    EXPECT_TRUE (reports.values.empty());
    // An edit leaves the flag as it found it. If it cleared the flag, the owner's remaining writes
    // would be reported.
    EXPECT_TRUE (panel.updatingFromCode);
}

TEST (Osc1TuningPanel, OnlyAPressOnTheSemitoneControlsReportsAClick)
{
    Osc1TuningPanel panel;
    Osc1TuningReports reports;
    reports.listenTo (panel);

    // The handler is called directly here, and the component named in the event decides whether
    // the press counts.
    panel.mouseDown (pressOn (panel.semitoneValueBox));
    panel.mouseDown (pressOn (panel.semitoneKnob));
    panel.mouseDown (pressOn (panel.semitoneSlider));
    EXPECT_EQ (reports.semitoneClicks, 3);

    panel.mouseDown (pressOn (panel.fineKnob));
    panel.mouseDown (pressOn (panel.centsSlider));
    panel.mouseDown (pressOn (panel));
    EXPECT_EQ (reports.semitoneClicks, 3);

    panel.onSemitoneClicked = nullptr;
    panel.mouseDown (pressOn (panel.semitoneValueBox)); // nothing installed: nothing happens
}

TEST (Osc1TuningPanel, APressOnTheSemitoneBoxReachesThePanelThroughTheWindow)
{
    Osc1TuningPanel panel;
    Osc1TuningReports reports;
    reports.listenTo (panel);
    // With a desktop window of its own the panel gets a peer, and mouse events fed to that peer
    // take the normal route to the child under the pointer. This shows that a press on the box,
    // which is a child, still arrives at the panel.
    panel.setBounds (0, 0, 452, 140);
    panel.setVisible (true);
    panel.addToDesktop (0);
    auto* peer = panel.getPeer();
    ASSERT_NE (peer, nullptr);

    const auto press = [&] (juce::Component& child)
    {
        // The panel fills its window, so a child's bounds in the panel serve directly as window
        // coordinates.
        const auto at = child.getBounds().getCentre().toFloat();
        const auto time = juce::Time::currentTimeMillis();
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at,
                                juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, time);
        // The release, with no button held, ends the gesture so that the next call starts a new
        // press.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(), 1.0f, 0.0f,
                                time + 10);
    };
    press (panel.semitoneValueBox);
    EXPECT_EQ (reports.semitoneClicks, 1);
    press (panel.fineValueBox);
    EXPECT_EQ (reports.semitoneClicks, 1);
    // This destroys the window's peer, so the pointer taken above must not be used afterwards.
    panel.removeFromDesktop();
}

TEST (Osc1TuningPanel, LayoutAtTheDefaultSizeAndWithoutRoomForTheBottomRow)
{
    Osc1TuningPanel panel;
    panel.setSize (452, 140);
    EXPECT_EQ (panel.semitoneKnob.getBounds(), juce::Rectangle<int> (8, 1, 62, 62));
    EXPECT_EQ (panel.semitoneLabel.getBounds(), juce::Rectangle<int> (0, 62, 86, 16));
    EXPECT_EQ (panel.semitoneSlider.getBounds(), juce::Rectangle<int> (79, 1, 206, 62));
    EXPECT_EQ (panel.semitoneValueBox.getBounds(), juce::Rectangle<int> (290, 22, 54, 26));
    EXPECT_EQ (panel.a4EqualsValueBox.getBounds(), juce::Rectangle<int> (352, 22, 100, 26));
    EXPECT_EQ (panel.a4EqualsLabel.getBounds(), juce::Rectangle<int> (344, 4, 108, 16));
    // Bottom row from y 70, 50 high: halves of 221 with a gap of 10.
    EXPECT_EQ (panel.centsKnob.getBounds(), juce::Rectangle<int> (6, 79, 28, 28));
    EXPECT_EQ (panel.centsLabel.getBounds(), juce::Rectangle<int> (0, 106, 48, 16));
    // The half ends at 167 + 54 = 221. The box centres on y 95, the middle of the row, while the
    // knobs and sliders sit two pixels higher, on 93.
    EXPECT_EQ (panel.centsValueBox.getBounds(), juce::Rectangle<int> (167, 82, 54, 26));
    EXPECT_EQ (panel.centsSlider.getBounds(), juce::Rectangle<int> (40, 79, 123, 28));
    // The second half starts at 221 + 10 = 231 and its knob, like the first, is inset by 6.
    EXPECT_EQ (panel.fineKnob.getBounds(), juce::Rectangle<int> (237, 79, 28, 28));
    EXPECT_EQ (panel.fineValueBox.getRight(), 452);

    // 70 high or less: the top row takes it all and the bottom row is empty,
    // its controls centred on a line at the panel's foot.
    panel.setSize (452, 64);
    EXPECT_EQ (panel.semitoneKnob.getY(), -2);
    EXPECT_EQ (panel.semitoneValueBox.getY(), 19);
    // The foot of the panel is at y 64: half of the 26-pixel box lies above it, and the knob keeps
    // its lift of two pixels.
    EXPECT_EQ (panel.centsValueBox.getY(), 64 - 13);
    EXPECT_EQ (panel.fineKnob.getY(), 64 - 14 - 2);
}
