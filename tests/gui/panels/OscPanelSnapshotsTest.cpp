/*
 * Puts each panel into a telling state, checks the LED images, texts and colours that carry it,
 * and paints it on a stage window. Most tests apply the looks first, then write the state inside a
 * PanelUpdatingScope so that it counts as a refresh from code, and paint last. Where a control is
 * set without notification, the test also writes whatever would have followed from it, such as the
 * value box text. The pictures themselves are not compared; only the facts around them are.
 */
#include "PanelTestSupport.h"
#include "StyleTestSupport.h"
#include "panels/Osc1TuningPanel.h"
#include "panels/Osc1WavesPanel.h"
#include "panels/Osc2ToOsc1FmPanel.h"
#include "panels/OscEnvPitchPanel.h"
#include "panels/OscModulationPanel.h"

#include <gtest/gtest.h>

// Each oscillator page panel painted at its default size with the embedded
// LED images and the window's looks, in the states the page shows most. The
// facts that carry each state are checked; ORVANE_SNAPSHOT_DIR, when set,
// receives the pictures for a look.
namespace
{
using Stage = PanelStage;
} // namespace

TEST (OscPanelSnapshots, TuningWithTheFallbackReadout)
{
    Stage stage;
    Osc1TuningPanel panel;
    applySectionPanelLooks (panel, stage.looks.looks());
    // Returns an empty prediction, which makes the panel work out the readout itself. The expected
    // text fits 7 semitones, -12 cents and 35 fine steps of a tenth of a cent: 440 * 2^((700 - 12
    // + 3.5) / 1200) = 656.03.
    panel.predictA4 = [] (int, int, int) { return A6A4EqualsPrediction {}; };
    {
        const PanelUpdatingScope refresh (panel.updatingFromCode);
        // Sent with notification even though the updating flag is set, because the panel's own
        // handlers have to run for the readout to follow the knobs.
        panel.semitoneKnob.setValue (7.0, juce::sendNotificationSync);
        panel.centsKnob.setValue (-12.0, juce::sendNotificationSync);
        panel.fineKnob.setValue (35.0, juce::sendNotificationSync);
    }
    EXPECT_EQ (panel.a4EqualsValueBox.getText(), "656.03 Hz");
    const auto image = stage.paint (panel, { 0, 0, 452, 140 }, "osc-tuning");
    // The stage adds a margin of 8 on each side: 452 + 16 = 468.
    EXPECT_EQ (image.getWidth(), 468);
}

TEST (OscPanelSnapshots, WavesWithSquarePositiveSawAndModTwoLit)
{
    Stage stage;
    Osc1WavesPanel panel;
    applySectionPanelLooks (panel, stage.looks.looks());
    stage.leds.giveTo (panel);
    panel.showNumberedModButtons = true;
    {
        const PanelUpdatingScope refresh (panel.updatingFromCode);
        // These are plain fields, so writing them changes nothing on screen until updateLeds()
        // runs below. A sawState of 1 lights the positive LED and leaves the negative one dark.
        panel.squareOn = true;
        panel.sawState = 1;
        panel.modLedOn = { false, true, false };
        panel.widthKnob.setValue (35.0, juce::dontSendNotification);
        panel.levelKnob.setValue (80.0, juce::dontSendNotification);
        // The wave display is set by hand with the same width and level as the knobs, since those
        // were moved without notification.
        panel.squareWaveDisplay.setWaveActive (true);
        panel.squareWaveDisplay.setWaveShape (35.0, 80.0);
        panel.updateLeds();
        panel.widthValueBox.setText ("35.00", juce::dontSendNotification);
        panel.levelValueBox.setText ("80.00", juce::dontSendNotification);
    }
    EXPECT_TRUE (panel.squareLed.getImage() == stage.leds.on);
    EXPECT_TRUE (panel.sawPositiveLed.getImage() == stage.leds.on);
    EXPECT_TRUE (panel.sawNegativeLed.getImage() == stage.leds.off);
    EXPECT_TRUE (panel.modLeds[1].getImage() == stage.leds.on);
    EXPECT_TRUE (panel.modLeds[0].getImage() == stage.leds.off);
    EXPECT_TRUE (panel.sineLed.getImage() == stage.leds.off);
    stage.paint (panel, { 0, 0, 454, 128 }, "osc-waves");
    // Checked after the paint, because that is what gives the panel its size and so lays out the
    // buttons.
    EXPECT_FALSE (panel.modButtons[1].getBounds().isEmpty());
}

TEST (OscPanelSnapshots, EnvelopeToPitchOffAndOn)
{
    Stage stage;
    OscEnvPitchPanel panel;
    applySectionPanelLooks (panel, stage.looks.looks());
    // One panel goes through both states with identical values, so the two pictures differ only by
    // what the enabled state changes.
    for (const bool enabled : { false, true })
    {
        const PanelUpdatingScope refresh (panel.updatingFromCode);
        panel.envPitchEnabled = enabled;
        panel.enableButton.setToggleState (enabled, juce::dontSendNotification);
        panel.levelKnob.setValue (-12.5, juce::dontSendNotification);
        panel.levelSlider.setValue (-12.5, juce::dontSendNotification);
        panel.offsetKnob.setValue (40.0, juce::dontSendNotification);
        panel.offsetSlider.setValue (40.0, juce::dontSendNotification);
        panel.levelValueBox.setText ("-12.50", juce::dontSendNotification);
        panel.offsetValueBox.setText ("40.00", juce::dontSendNotification);
        // The owner's job in this test: the boxes take active or off colours to match the enabled
        // state.
        setA6ValueBoxLabelColours (panel.levelValueBox, enabled);
        setA6ValueBoxLabelColours (panel.offsetValueBox, enabled);
        stage.paint (panel, { 0, 0, 453, 84 }, enabled ? "osc-env-pitch-on" : "osc-env-pitch-off");

        // Read after the paint, which refreshes the palette colours of everything on the stage, so
        // the box must still have its state and matching background after that refresh.
        EXPECT_EQ (valueBoxIsActive (panel.levelValueBox), enabled);
        EXPECT_EQ (panel.offsetValueBox.findColour (juce::Label::backgroundColourId),
                   enabled ? stage.window.palette.a6ValueBoxActiveBackground
                           : stage.window.palette.a6ValueBoxOffBackground);
    }
}

TEST (OscPanelSnapshots, Modulation)
{
    Stage stage;
    OscModulationPanel panel;
    applySectionPanelLooks (panel, stage.looks.looks());
    {
        const PanelUpdatingScope refresh (panel.updatingFromCode);
        // Raw 2052 maps to item 3, "Red Noise". The pick is silent, while the two knobs below
        // notify so that the panel fills their value boxes.
        panel.sourceComboBox.setSelectedId (OscModulationPanel::sourceItemIdForRaw (2052), juce::dontSendNotification);
        panel.osc1LinearFmKnob.setValue (38.0, juce::sendNotificationSync);
        panel.osc2PwmKnob.setValue (100.0, juce::sendNotificationSync);
    }
    EXPECT_EQ (panel.sourceComboBox.getText(), "Red Noise");
    EXPECT_EQ (panel.osc2PwmValueBox.getText(), "100");
    stage.paint (panel, { 0, 0, 922, 78 }, "osc-modulation");
    // This knob was never moved: an amount box here is active even at its starting 0, unlike the
    // FM panel's boxes.
    EXPECT_TRUE (valueBoxIsActive (panel.osc1PwmValueBox));
}

TEST (OscPanelSnapshots, FmAtAllThreeAssignedWithModLit)
{
    Stage stage;
    Osc2ToOsc1FmPanel panel;
    applySectionPanelLooks (panel, stage.looks.looks());
    // The state has to be written before the images are handed over. No updateLeds() call follows,
    // so that hand-over is what makes the LEDs show it. With this assignValue all three assign
    // LEDs are lit.
    panel.modLedOn = true;
    panel.assignValue = 3584;
    stage.leds.giveTo (panel);
    {
        const PanelUpdatingScope refresh (panel.updatingFromCode);
        // Sets knob, slider and box of one amount in one go, and the amount also decides the box's
        // look: 64 makes it active, 0 leaves it off.
        Osc2ToOsc1FmPanel::setSingleAmountValue (64.0, panel.linearFmKnob, panel.linearFmSlider,
                                                 panel.linearFmValueBox);
        Osc2ToOsc1FmPanel::setSingleAmountValue (64.0, panel.exponentialFmKnob, panel.exponentialFmSlider,
                                                 panel.exponentialFmValueBox);
        Osc2ToOsc1FmPanel::setSingleAmountValue (0.0, panel.pwmKnob, panel.pwmSlider, panel.pwmValueBox);
    }
    for (auto* led : { &panel.modLed, &panel.linearFmAssignLed, &panel.exponentialFmAssignLed, &panel.pwmAssignLed })
        EXPECT_TRUE (led->getImage() == stage.leds.on) << led->getName();
    stage.paint (panel, { 0, 0, 759, 84 }, "osc-fm");
    EXPECT_TRUE (valueBoxIsActive (panel.linearFmValueBox));
    EXPECT_FALSE (valueBoxIsActive (panel.pwmValueBox));
}

TEST (OscPanelSnapshots, SyncOnHard)
{
    Stage stage;
    ModsPanel panel;
    applySectionPanelLooks (panel, stage.looks.looks());
    stage.leds.giveTo (panel);
    // No owner is attached and no field is written, so the lit LED shows that this panel stores a
    // click's choice by itself.
    click (panel.syncButtons[0]);
    EXPECT_TRUE (panel.syncLeds[0].getImage() == stage.leds.on);
    EXPECT_TRUE (panel.syncLeds[1].getImage() == stage.leds.off);
    stage.paint (panel, { 0, 0, 151, 68 }, "osc-sync");
}
