/*
 * Checks the sample and hold panel through its public widgets and callbacks: child order, source
 * values, dead zones, LEDs, silent restoring and layout. User actions are simulated with
 * synchronous notifications, so the panel's handlers have run by the time the next line checks the
 * result. SampleHoldReports hooks into the callbacks and records what the panel sends out.
 * Restoring takes the other path: widgets are written without notification, and the labels and
 * LEDs are then refreshed explicitly.
 */
#include "panels/LfoSampleHoldPanel.h"
#include "LfoPanelTestSupport.h"
#include "data/layout/A6StyleProperties.h"
#include "data/params/A6LfoValues.h"
#include "data/params/A6ModSources.h"

#include <gtest/gtest.h>

namespace
{
// Records what the panel reports, by kind. The callbacks capture this object's address, so it must
// not be copied or moved after listenTo, and it must be alive whenever the panel fires.
struct SampleHoldReports
{
    std::vector<int> sources;
    std::vector<std::pair<char, double>> values; // 'l' level, 'o' offset, 'r' rate
    std::vector<bool> enables;
    int mods = 0;

    void listenTo (LfoSampleHoldPanel& panel)
    {
        panel.onSourceChanged = [this] (int raw) { sources.push_back (raw); };
        panel.onLevelChanged = [this] (double v) { values.emplace_back ('l', v); };
        panel.onOffsetChanged = [this] (double v) { values.emplace_back ('o', v); };
        panel.onRateChanged = [this] (double v) { values.emplace_back ('r', v); };
        panel.onEnableChanged = [this] (bool on) { enables.push_back (on); };
        // Having a handler here also changes the panel's behaviour: it then leaves its own mod
        // state alone on a click.
        panel.onModClicked = [this] { ++mods; };
    }

    // Sum over all kinds, so that a single comparison with zero proves that no callback fired.
    size_t count() const { return sources.size() + values.size() + enables.size() + (size_t) mods; }
};

using R = juce::Rectangle<int>;
} // namespace

TEST (LfoSampleHoldPanel, ChildrenAndInitialState)
{
    LfoSampleHoldPanel panel;
    std::vector<juce::String> expected { "Label", "Label",      "ComboBox",   "ComboBox",       "Label",
                                         "Label", "TextButton", "TextButton", "ImageComponent", "ImageComponent" };
    // Ten fixed children take indexes 0 to 9 and three groups of four take 10 to 21. The groups
    // have identical types, so the two index checks below pin their order: offset starts at 10 and
    // level ends at 21, which leaves 14 to 17 for rate.
    for (int i = 0; i < 3; ++i)
        for (const auto* type : { "Label", "A6CustomRangeSlider", "Slider", "A6LcdLabel" })
            expected.push_back (type);
    EXPECT_EQ (childTypes (panel), expected);
    EXPECT_EQ (childIndex (panel, panel.offsetGroup.titleLabel), 10);
    EXPECT_EQ (childIndex (panel, panel.levelGroup.valueBox), 21);

    EXPECT_EQ (panel.sourceCategoryBox.getNumItems(), 12);
    EXPECT_EQ (panel.sourceTypeBox.getNumItems(), 6);
    EXPECT_EQ (panel.sourceTypeBox.getText(), "OFFSET ONLY");
    EXPECT_EQ (panel.offsetGroup.valueBox.getText(), "0.00");
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "50.00");
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "0.02 Hz");
    EXPECT_EQ (panel.enableLabel.getJustificationType(), juce::Justification::centredLeft);
    EXPECT_TRUE ((bool) panel.levelGroup.valueBox.getProperties()[LayoutEditorStyleProperties::resizeFromBottom]);
    EXPECT_TRUE (panel.sampleHoldEnabled);
    EXPECT_FALSE (panel.sampleHoldModActive);
}

// Choosing a category refills the type menu, selects a type and reports it, just as choosing a
// type does. Five choices therefore give five reports: LFOS reports 569 for LFO 1, and LFO 3 then
// reports 673.
TEST (LfoSampleHoldPanel, SourcesFireTheSynthsRawValues)
{
    LfoSampleHoldPanel panel;
    SampleHoldReports reports;
    reports.listenTo (panel);

    chooseLfoItem (panel.sourceCategoryBox, "LFOS");
    EXPECT_EQ (panel.sourceTypeBox.getText(), "LFO 1");
    chooseLfoItem (panel.sourceTypeBox, "LFO 3");
    chooseLfoItem (panel.sourceCategoryBox, "EXTERNAL / MIDI CC");
    chooseLfoItem (panel.sourceTypeBox, "MIDI CC H");
    chooseLfoItem (panel.sourceCategoryBox, "KEYBOARD / VOICE");
    EXPECT_EQ (reports.sources, (std::vector<int> { 569, 673, 2435, 4042, 0 }));

    // A category the vocabulary does not know offers "OFF", which is raw 0.
    panel.sourceCategoryBox.setSelectedId (0, juce::dontSendNotification);
    // The category was cleared without notification, so the type menu has to be refilled by hand.
    // The report count stays at five, which shows that refilling alone fires nothing.
    panel.populateTypeMenuForSelectedCategory();
    EXPECT_EQ (panel.sourceTypeBox.getText(), "OFF");
    EXPECT_EQ (panel.getSelectedSourceRawValue(), 0);
    EXPECT_EQ (reports.sources.size(), 5u);
}

// Level and offset snap to zero near the centre: 2.5 and -3.0 become 0, while 3.01 is kept. The
// rate has no dead zone, so raw 3 stays 3. Moving a knob or its fader updates the twin and the
// value box.
TEST (LfoSampleHoldPanel, DeadZonesAndRate)
{
    LfoSampleHoldPanel panel;
    SampleHoldReports reports;
    reports.listenTo (panel);

    moveLfoSlider (panel.levelGroup.knob, 2.5);
    EXPECT_EQ (panel.levelGroup.knob.getValue(), 0.0);
    EXPECT_EQ (panel.levelGroup.slider.getValue(), 0.0);
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "0.00");
    moveLfoSlider (panel.levelGroup.slider, -3.0);
    EXPECT_EQ (panel.levelGroup.knob.getValue(), 0.0);
    moveLfoSlider (panel.offsetGroup.knob, 3.01);
    EXPECT_NEAR (panel.offsetGroup.slider.getValue(), 3.01, 1.0e-9);
    EXPECT_EQ (panel.offsetGroup.valueBox.getText(), "3.01");
    moveLfoSlider (panel.rateGroup.knob, 3.0);
    EXPECT_EQ (panel.rateGroup.knob.getValue(), 3.0);
    // One report per move: setting the twin widget must not fire a second one.
    ASSERT_EQ (reports.values.size(), 4u);
    EXPECT_EQ (reports.values[0], std::make_pair ('l', 0.0));
    // The fader was already at 0 when it was moved to -3.0, and the snapped zero is reported all
    // the same.
    EXPECT_EQ (reports.values[1], std::make_pair ('l', 0.0));
    EXPECT_EQ (reports.values[2].first, 'o');
    // The rate widgets run on raw steps, but the callback delivers Hz, so raw 3 arrives as 0.02.
    EXPECT_EQ (reports.values[3], std::make_pair ('r', 0.02));

    moveLfoSlider (panel.rateGroup.slider, 3168.0);
    EXPECT_EQ (panel.rateGroup.knob.getValue(), 3168.0);
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "6.58 Hz");
    // The reported rate equals the two-decimal figure in the value box.
    EXPECT_EQ (reports.values.back(), std::make_pair ('r', 6.58));

    // The curve is far from linear: raw 100 still reads the lowest rate, 2000 gives 0.62 Hz, and
    // the stretch from 3168 to 4095 climbs from 6.58 to 100 Hz.
    const std::pair<double, const char*> texts[] = { { 100.0, "0.02 Hz" },
                                                     { 2000.0, "0.62 Hz" },
                                                     { 4095.0, "100.00 Hz" } };
    for (const auto& [raw, text] : texts)
    {
        moveLfoSlider (panel.rateGroup.knob, raw);
        EXPECT_EQ (panel.rateGroup.valueBox.getText(), text);
    }
}

TEST (LfoSampleHoldPanel, SwitchesAndLeds)
{
    LfoSampleHoldPanel panel;
    const LedImageSet images;
    images.giveTo (panel);
    SampleHoldReports reports;
    reports.listenTo (panel);

    // Lit before any click, because the panel starts out enabled.
    EXPECT_TRUE (panel.enableLed.getImage() == images.on);
    click (panel.enableButton);
    EXPECT_TRUE (panel.enableLed.getImage() == images.off);
    click (panel.enableButton);
    EXPECT_TRUE (panel.enableLed.getImage() == images.on);
    EXPECT_EQ (reports.enables, (std::vector<bool> { false, true }));

    click (panel.modButton);
    EXPECT_EQ (reports.mods, 1);
    EXPECT_TRUE (panel.modLed.getImage() == images.off);
    // Without a handler the panel toggles its mod state itself. The next click turns the LED on,
    // not off, so the handled click before it had left the state unchanged.
    panel.onModClicked = nullptr;
    click (panel.modButton);
    EXPECT_TRUE (panel.modLed.getImage() == images.on);
    click (panel.modButton);
    EXPECT_TRUE (panel.modLed.getImage() == images.off);

    // The property chooses which lit image is used, and it takes effect at the next updateLeds.
    panel.modLed.getProperties().set (LayoutEditorStyleProperties::ledColor, "orange");
    panel.sampleHoldModActive = true;
    panel.updateLeds();
    EXPECT_TRUE (panel.modLed.getImage() == images.orange);
}

// The main window's restore of stored values writes around the handlers.
TEST (LfoSampleHoldPanel, RestoringStoredValuesFiresNothing)
{
    LfoSampleHoldPanel panel;
    SampleHoldReports reports;
    reports.listenTo (panel);

    const struct
    {
        int sourceRaw;
        double level, offset, rateHz;
        bool enabled;
    } stored { 3938, -42.5, 12.0, 6.58, false };

    const auto& source = A6ModSources::getSourceForRawValue (stored.sourceRaw);
    // The order matters: the category decides what the type menu holds, so the menu is refilled
    // before the type is selected.
    panel.sourceCategoryBox.setSelectedId (source.sourceCategory, juce::dontSendNotification);
    panel.populateTypeMenuForSelectedCategory();
    panel.sourceTypeBox.setSelectedId (source.sourceType, juce::dontSendNotification);
    // Level and offset are stored in the widgets' own units, whereas the rate is stored in Hz and
    // must be converted: 6.58 Hz becomes raw 3168.
    for (const auto& [group, value] :
         { std::pair (&panel.levelGroup, stored.level), std::pair (&panel.offsetGroup, stored.offset),
           std::pair (&panel.rateGroup, A6LfoValues::sampleHoldRateHzToRaw (stored.rateHz)) })
    {
        // Knob and fader are both written, because the handler that normally keeps them equal does
        // not run without a notification.
        group->knob.setValue (value, juce::dontSendNotification);
        group->slider.setValue (value, juce::dontSendNotification);
    }
    panel.sampleHoldEnabled = stored.enabled;
    // The value boxes are also normally filled by the handlers, so each is refreshed here.
    for (auto* group : { &panel.levelGroup, &panel.offsetGroup, &panel.rateGroup })
        panel.updateControlValueLabel (*group);
    panel.updateLeds();

    EXPECT_EQ (reports.count(), 0u);
    EXPECT_EQ (panel.sourceTypeBox.getText(), "MIDI CC F");
    EXPECT_EQ (panel.getSelectedSourceRawValue(), 3938);
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "-42.50");
    EXPECT_EQ (panel.offsetGroup.valueBox.getText(), "12.00");
    // Converting Hz to raw and back must land on the same text, otherwise a restored rate would
    // read differently from the stored one.
    EXPECT_EQ (panel.rateGroup.knob.getValue(), 3168.0);
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "6.58 Hz");

    // A value written to one widget alone leaves its twin where it was.
    panel.levelGroup.knob.setValue (80.0, juce::dontSendNotification);
    EXPECT_EQ (panel.levelGroup.slider.getValue(), -42.5);
    EXPECT_EQ (reports.count(), 0u);
}

// Setting the size runs the panel's layout, and the bounds are then compared to the pixel.
TEST (LfoSampleHoldPanel, Layout)
{
    LfoSampleHoldPanel panel;
    panel.setSize (600, 106);
    EXPECT_EQ (panel.sourceCategoryLabel.getBounds(), R (0, 0, 186, 18));
    EXPECT_EQ (panel.sourceCategoryBox.getBounds(), R (0, 20, 186, 30));
    EXPECT_EQ (panel.sourceTypeLabel.getBounds(), R (0, 53, 186, 18));
    EXPECT_EQ (panel.sourceTypeBox.getBounds(), R (0, 73, 186, 30));

    EXPECT_EQ (panel.levelGroup.knob.getBounds(), R (201, 0, 38, 38));
    // The title is centred under its knob, at x 220 for both, and overlaps the knob's lowest two
    // pixels.
    EXPECT_EQ (panel.levelGroup.titleLabel.getBounds(), R (173, 36, 94, 17));
    EXPECT_EQ (panel.levelGroup.valueBox.getBounds(), R (335, 13, 58, 26));
    EXPECT_EQ (panel.levelGroup.slider.getBounds(), R (242, 0, 87, 38));
    // The offset group repeats the level group 207 pixels to the right, and its value box ends
    // exactly at the panel's width: 542 + 58 = 600.
    EXPECT_EQ (panel.offsetGroup.knob.getX(), 408);
    EXPECT_EQ (panel.offsetGroup.valueBox.getBounds(), R (542, 13, 58, 26));

    EXPECT_EQ (panel.rateGroup.knob.getBounds(), R (201, 53, 38, 38));
    // The rate row sits 53 pixels below the level row. Its fader and value box are wider, with the
    // same gap of 6 between them: 242 + 108 + 6 = 356.
    EXPECT_EQ (panel.rateGroup.valueBox.getBounds(), R (356, 66, 76, 26));
    EXPECT_EQ (panel.rateGroup.slider.getBounds(), R (242, 53, 108, 38));

    EXPECT_EQ (panel.enableLabel.getBounds(), R (444, 83, 58, 18));
    EXPECT_EQ (panel.enableButton.getBounds(), R (483, 59, 24, 24));
    EXPECT_EQ (panel.enableLed.getBounds(), R (506, 83, 18, 18));
    // The mod button and LED repeat the enable pair 62 pixels to the right and one pixel higher.
    EXPECT_EQ (panel.modLabel.getBounds(), R (528, 82, 36, 18));
    EXPECT_EQ (panel.modButton.getBounds(), R (545, 58, 24, 24));
    EXPECT_EQ (panel.modLed.getBounds(), R (568, 82, 18, 18));
}
