/*
 * Sets up LFO page panels by writing their public state, paints them, and compares texts, LED
 * images and pixels with what that state should show. Each test starts from a PanelStage, which
 * supplies the window palette, the looks and the LED images. Settings are stored first, then a tab
 * selection or an explicit update carries them to the widgets, and the paint follows. An image
 * shows the state at the moment of painting, so a change of state needs another paint before
 * pixels are read.
 */
#include "LfoPanelTestSupport.h"
#include "data/params/A6LfoValues.h"
#include "panels/LfoSampleHoldPanel.h"
#include "panels/LfoSyncPanel.h"
#include "panels/LfoTriggerPanel.h"
#include "panels/LfoWavePanel.h"

#include <gtest/gtest.h>

#include <cmath>

// The LFO page panels painted with the window's looks and the embedded LED
// images in the states the page shows most. The facts that carry each state
// are checked; ORVANE_SNAPSHOT_DIR, when set, receives the pictures.
namespace
{
// The rate at which a wave display shows `cycles` cycles.
double rateForCycles (double cycles)
{
    // Exponential scale on which one cycle is minRateHz and six cycles are 25 Hz. For 2 cycles the
    // exponent is a fifth of log (25 / minRateHz), so the rate lies one fifth of the way up in
    // logarithmic terms.
    return A6LfoValues::minRateHz * std::exp ((cycles - 1.0) / 5.0 * std::log (25.0 / A6LfoValues::minRateHz));
}

// Tells an active display from an inactive one by a single pixel, so the two background colours
// must differ in the palette for the answer to mean anything.
bool showsPalette (const LfoWaveDisplay& display, const juce::Image& page, juce::Colour background)
{
    // A point of the screen's inner area that the flat screen leaves in its background colour.
    const auto corner = display.getPosition() + juce::Point<int> (8 + 4, 8 + display.getHeight() - 5);
    // Exact ARGB equality: any texture, gradient or blending at this point would make the check
    // fail.
    return page.getPixelAt (corner.x, corner.y).getARGB() == background.getARGB();
}
} // namespace

// Tabs 0 to 2 select an LFO, and the display of that LFO alone takes the active background. Tab 3
// is sample and hold, where none of the three displays is active and the user presets button is
// disabled.
TEST (LfoPanelSnapshots, WavePanelOnTheThirdLfoAndOnTheSampleAndHoldTab)
{
    PanelStage stage;
    // The flat screen is needed by showsPalette, which compares one pixel with a plain palette
    // colour.
    stage.window.palette.a6UseRealisticLcdScreen = false;
    LfoWavePanel panel;
    applySectionPanelLooks (panel, stage.looks.looks());
    stage.looks.giveLeds (panel);
    // The first number is the wave type counted from one, while the display's waveShape counts
    // from zero: types 1, 2 and 6 become shapes 0, 1 and 5 below.
    panel.lfoWaveSettings[0] = { 1, 2, rateForCycles (2.0), 0.0, 100.0, 0.0, 0.0, 50.0 };
    panel.lfoWaveSettings[1] = { 2, 1, 1.0, 0.0, 80.0, 500.0, 0.0, 70.0 };
    panel.lfoWaveSettings[2] = { 6, 2, 4.0, 0.0, 100.0, 0.0, 0.0, 50.0 };
    panel.displayBlocks[1].startMode = 1;
    panel.displayBlocks[2].modActive = true;
    // The settings and block flags were written straight into the fields, so the displays and LEDs
    // are brought up to date by hand.
    panel.updateWaveDisplay();
    panel.refreshLeds();
    panel.setSelectedLfoTabIndexFromProgramRefresh (2);

    EXPECT_EQ (panel.displayBlocks[0].display.waveShape, 0);
    EXPECT_EQ (panel.displayBlocks[1].display.waveShape, 1);
    EXPECT_EQ (panel.displayBlocks[2].display.waveShape, 5);
    EXPECT_EQ (panel.waveTypeBox.getText(), "NOISE");
    // NOISE has no width to show, so the value box is empty although the stored width is 50.
    EXPECT_EQ (panel.widthGroup.valueBox.getText(), "");
    EXPECT_TRUE (panel.displayBlocks[1].startModeLeds[1].getImage() == stage.leds.on);
    EXPECT_TRUE (panel.displayBlocks[2].modLed.getImage() == stage.leds.on);
    EXPECT_TRUE (panel.displayBlocks[0].modLed.getImage() == stage.leds.off);

    const auto& palette = stage.window.palette;
    auto image = stage.paint (panel, { 0, 0, 908, 290 }, "lfo-wave-tab-3");
    EXPECT_TRUE (showsPalette (panel.displayBlocks[2].display, image, palette.a6LcdActiveBackground));
    EXPECT_TRUE (showsPalette (panel.displayBlocks[0].display, image, palette.a6LcdOffBackground));
    EXPECT_TRUE (showsPalette (panel.displayBlocks[1].display, image, palette.a6LcdOffBackground));

    // The earlier image still holds tab 2, hence the second paint before the pixels are read
    // again.
    panel.setSelectedLfoTabIndexFromProgramRefresh (3);
    image = stage.paint (panel, { 0, 0, 908, 290 }, "lfo-wave-sample-hold-tab");
    for (const auto& block : panel.displayBlocks)
        EXPECT_TRUE (showsPalette (block.display, image, palette.a6LcdOffBackground));
    EXPECT_FALSE (panel.userPresetsButton.isEnabled());
}

// A fresh panel per block keeps the mode enabled in one form from carrying over into the next. The
// mode is chosen before the looks, the settings and the tab selection.
TEST (LfoPanelSnapshots, TriggerPanelInItsThreeForms)
{
    PanelStage stage;
    {
        LfoTriggerPanel panel;
        applySectionPanelLooks (panel, stage.looks.looks());
        stage.looks.giveLeds (panel);
        // Source category 3 with type 1 reads LFO 1, and the third number, 5, is the trigger type
        // the caption writes as ABS BI.
        panel.lfoTriggerSettings[0] = { 3, 1, 5, 1, 50.0, true };
        panel.setSelectedLfoTabIndexFromProgramRefresh (0);
        EXPECT_EQ (panel.sourceTypeBox.getText(), "LFO 1");
        EXPECT_EQ (panel.triggerDisplay.triggerTypeCode, 5);
        stage.paint (panel, { 0, 0, 900, 120 }, "lfo-trigger");
        // The caption's count has to agree with the trigger points found, 8 in both.
        EXPECT_EQ (panel.triggerDisplay.findTriggerPoints().size(), 8u);
        EXPECT_EQ (panel.triggerDisplay.getCaptionText(), "LFO 1  |  ABS BI  |  8 TRIG");
        EXPECT_TRUE (panel.freeRunLed.getImage() == stage.leds.on);
    }
    {
        LfoTriggerPanel panel;
        panel.enableEnvelopeTriggerMode();
        applySectionPanelLooks (panel, stage.looks.looks());
        stage.looks.giveLeds (panel);
        // The fourth number picks the trigger mode, 5 being SUS-REL. The free run flag is false
        // here, and its LED is hidden altogether in this form.
        panel.lfoTriggerSettings[0] = { 4, 2, 1, 5, 30.0, false };
        panel.setSelectedLfoTabIndexFromProgramRefresh (0);
        stage.paint (panel, { 0, 0, 1000, 120 }, "lfo-trigger-envelope");
        EXPECT_EQ (panel.triggerModeBox.getText(), "SUS-REL");
        EXPECT_EQ (panel.triggerDisplay.getCaptionText(), "ENVELOPE 2  |  POS  |  1 TRIG");
        EXPECT_FALSE (panel.freeRunLed.isVisible());
    }
    {
        LfoTriggerPanel panel;
        panel.enableArpeggiatorMode();
        applySectionPanelLooks (panel, stage.looks.looks());
        stage.looks.giveLeds (panel);
        panel.lfoTriggerSettings[0] = { 10, 3, 1, 1, 50.0, true };
        panel.setSelectedLfoTabIndexFromProgramRefresh (0);
        stage.paint (panel, { 0, 0, 1000, 120 }, "lfo-trigger-arpeggiator");
        EXPECT_EQ (panel.triggerDisplay.getCaptionText(), "MIDI CLOCK  |  POS  |  8 TRIG");
        EXPECT_TRUE (panel.freeRunLed.getImage() == stage.leds.on);
        // The arpeggiator form gives the level slider no area at all, while the free run LED stays
        // in use.
        EXPECT_TRUE (panel.levelGroup.slider.getBounds().isEmpty());
    }
}

TEST (LfoPanelSnapshots, SyncOnTheSampleAndHoldTabAndSampleAndHoldEnabled)
{
    PanelStage stage;
    LfoSyncPanel sync;
    sync.lfoSyncSettings[3] = { 3, 31 };
    // Set before the source menu is filled, because the first entry depends on the tab: on tab 3
    // it is LOCAL S&H CLOCK.
    sync.selectedLfoTabIndex = 3;
    {
        // The scope covers the filling and both selections and ends before the paint. The menu is
        // filled first, since a ComboBox can show a text just for an id it already holds.
        const PanelUpdatingScope refresh (sync.updatingFromCode);
        sync.populateSyncSourceMenu();
        sync.syncSourceBox.setSelectedId (3, juce::dontSendNotification);
        sync.stepSizeBox.setSelectedId (31, juce::dontSendNotification);
    }
    stage.paint (sync, { 0, 0, 223, 106 }, "lfo-sync-sample-hold-tab");
    EXPECT_EQ (sync.syncSourceBox.getItemText (0), "LOCAL S&H CLOCK");
    EXPECT_EQ (sync.stepSizeBox.getText(), "17 BARS");

    LfoSampleHoldPanel sampleHold;
    applySectionPanelLooks (sampleHold, stage.looks.looks());
    stage.looks.giveLeds (sampleHold);
    sampleHold.sampleHoldEnabled = true;
    // Writing sampleHoldEnabled does not repaint the LED by itself; updateLeds carries the flag
    // over to the image.
    sampleHold.updateLeds();
    stage.paint (sampleHold, { 0, 0, 669, 106 }, "lfo-sample-hold");
    EXPECT_TRUE (sampleHold.enableLed.getImage() == stage.leds.on);
    EXPECT_TRUE (sampleHold.modLed.getImage() == stage.leds.off);
}
