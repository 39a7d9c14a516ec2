/*
 * Drives an LfoWavePanel through its public child components and checks four things together: the
 * text shown, the callback fired, the stored record in lfoWaveSettings and the LFO's small
 * display. A user edit travels from a knob, slider or box to the matching callback, and on tabs 0
 * to 2 also into the selected record and its display block. Loading goes the other way, from
 * record to controls, and must fire nothing. LfoWaveReports is attached before the edits, so that
 * the order of calls can be compared afterwards. The last two tests pin the layout in pixels.
 */
#include "panels/LfoWavePanel.h"
#include "LfoPanelTestSupport.h"
#include "StyleTestSupport.h"
#include "data/layout/A6StyleProperties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Records what the panel reports. The single-value callbacks share one list with a name for each,
// so a test can check both which callback fired last and that no other one followed it. The switch
// callbacks carry an LFO index and have lists of their own.
struct LfoWaveReports
{
    std::vector<std::pair<juce::String, double>> values;
    std::vector<std::pair<int, bool>> startModes;
    std::vector<std::pair<int, bool>> enables;
    std::vector<int> mods;
    int presets = 0;

    // The handlers capture this, so the object must stay where it is for as long as the panel can
    // fire. Integer values from the shape and polarity boxes are stored as doubles to fit the
    // shared list.
    void listenTo (LfoWavePanel& panel)
    {
        panel.onShapeChanged = [this] (int raw) { values.emplace_back ("shape", raw); };
        panel.onPolarityChanged = [this] (int raw) { values.emplace_back ("polarity", raw); };
        panel.onRateChanged = [this] (double v) { values.emplace_back ("rate", v); };
        panel.onPhaseChanged = [this] (double v) { values.emplace_back ("phase", v); };
        panel.onLevelChanged = [this] (double v) { values.emplace_back ("level", v); };
        panel.onDelayChanged = [this] (double v) { values.emplace_back ("delay", v); };
        panel.onOffsetChanged = [this] (double v) { values.emplace_back ("offset", v); };
        panel.onWidthChanged = [this] (double v) { values.emplace_back ("width", v); };
        panel.onStartModeChanged = [this] (int lfo, bool vox) { startModes.emplace_back (lfo, vox); };
        panel.onEnableChanged = [this] (int lfo, bool on) { enables.emplace_back (lfo, on); };
        panel.onModClicked = [this] (int lfo) { mods.push_back (lfo); };
        panel.onUserPresetsClicked = [this] { ++presets; };
    }

    std::pair<juce::String, double> last() const
    {
        // With nothing reported yet this gives an empty name and 0.0, so a comparison fails
        // normally instead of calling back() on an empty vector.
        return values.empty() ? std::pair<juce::String, double>() : values.back();
    }
};

bool isWaveLedLit (const juce::ImageComponent& led, const LedImageSet& images)
{
    // juce::Image compares by shared pixel data, not by content, so this is true only if the LED
    // holds the very image that was handed out.
    return led.getImage() == images.on;
}
} // namespace

TEST (LfoWavePanel, ChildrenInConstructionOrder)
{
    LfoWavePanel panel;
    // The list is 3 header children, 3 blocks of 14, a label and a box, 6 groups of 4 and one last
    // label, 72 in all. Inserting a child shifts the index of each one after it.
    std::vector<juce::String> expected { "A6PanelBadgeLabel", "TextButton", "ComboBox" };
    for (int i = 0; i < 3; ++i)
        for (const auto* type : { "LfoWaveDisplay", "A6PanelBadgeLabel", "Label", "TextButton", "ImageComponent",
                                  "Label", "ImageComponent", "Label", "Label", "TextButton", "ImageComponent", "Label",
                                  "TextButton", "ImageComponent" })
            expected.push_back (type);
    expected.push_back ("Label");
    expected.push_back ("ComboBox");
    for (int i = 0; i < 6; ++i)
        for (const auto* type : { "Label", "A6CustomRangeSlider", "Slider", "A6LcdLabel" })
            expected.push_back (type);
    expected.push_back ("Label");
    EXPECT_EQ (childTypes (panel), expected);

    EXPECT_EQ (childIndex (panel, panel.userPresetsButton), 1);
    // Matching types alone would not notice two labels swapped, so a few members are pinned by
    // index: the second block starts at 3 + 14 = 17, and the first value group at 3 + 42 + 2 = 47.
    EXPECT_EQ (childIndex (panel, panel.displayBlocks[1].display), 17);
    EXPECT_EQ (childIndex (panel, panel.rateGroup.titleLabel), 47);
    EXPECT_EQ (childIndex (panel, panel.waveShapeLabel), 71);

    EXPECT_EQ (panel.userPresetsButton.getName(), "Wave Type User Presets");
    // A property that was never set converts to false, so this also fails if the property is
    // missing.
    EXPECT_TRUE ((bool) panel.userPresetsButton.getProperties()[a6LayoutExcludeFromLegacyOrderProperty]);
    EXPECT_EQ (panel.userPresetsButton.getTooltip(), "OPEN WAVE TYPE USER PRESETS");
    EXPECT_TRUE ((bool) panel.levelGroup.valueBox.getProperties()[LayoutEditorStyleProperties::resizeFromBottom]);
    EXPECT_FALSE (panel.rateGroup.valueBox.getProperties().contains (LayoutEditorStyleProperties::resizeFromBottom));
    // Both flags start as true, so the check below passes only if the call really writes false to
    // each.
    bool clicks = true, childClicks = true;
    panel.waveShapeLabel.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks || childClicks);

    EXPECT_EQ (panel.waveTypeBadge.getText(), "WAVE TYPE");
    EXPECT_EQ (panel.displayBlocks[2].titleBadge.getText(), "LFO 3");
    EXPECT_EQ (panel.displayBlocks[0].startModeLabels[1].getText(), "TRIGGER");
    EXPECT_EQ (panel.waveTypeBox.getNumItems(), 6);
    EXPECT_EQ (panel.polarityBox.getItemText (1), "BI-POLARIZED");

    // The initial state: LFO 1 selected and bright, the defaults shown.
    EXPECT_TRUE (panel.displayBlocks[0].display.active);
    EXPECT_FALSE (panel.displayBlocks[1].display.active);
    EXPECT_TRUE (panel.displayBlocks[0].titleBadge.isEnabled());
    EXPECT_FALSE (panel.displayBlocks[2].titleBadge.isEnabled());
    // The slowest rate, 0.0076295 Hz, rounds to 0.01 at two decimals, so the text does not show
    // the exact value.
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "0.01 Hz");
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "100.00");
    EXPECT_EQ (panel.delayGroup.valueBox.getText(), "OFF");
    EXPECT_FALSE (valueBoxIsActive (panel.delayGroup.valueBox));
    EXPECT_EQ (panel.widthGroup.valueBox.getText(), "50.00");
    EXPECT_EQ (panel.phaseGroup.valueBox.getText(), "0");
}

TEST (LfoWavePanel, ValueTextsAndWhatTheyFire)
{
    LfoWavePanel panel;
    LfoWaveReports reports;
    reports.listenTo (panel);

    // DELAY in units of 2 ms.
    const std::tuple<double, const char*, double> delays[] = {
        { 1.0, "2 M", 1.0 }, { 499.0, "998 M", 499.0 }, { 500.0, "1.00 S", 500.0 }, { 65535.0, "131.07 S", 65535.0 },
        { 0.0, "OFF", 0.0 },
    };
    // The callback gets the units, not milliseconds: 499 units read 998 M, while 500 units are
    // 1000 ms and switch to seconds. Zero comes last because the knob starts there; after 65535 it
    // is a real change.
    for (const auto& [units, text, fired] : delays)
    {
        moveLfoSlider (panel.delayGroup.knob, units);
        EXPECT_EQ (panel.delayGroup.valueBox.getText(), text);
        EXPECT_EQ (reports.last(), std::make_pair (juce::String ("delay"), fired)) << text;
        EXPECT_EQ (valueBoxIsActive (panel.delayGroup.valueBox), units > 0.0) << text;
        // Knob and slider are two views of one value, so moving the knob must carry the slider
        // along.
        EXPECT_EQ (panel.delayGroup.slider.getValue(), units);
    }

    // RATE: the knob holds the raw value, the text and the callback hertz.
    moveLfoSlider (panel.rateGroup.slider, 3814.0);
    // Here the slider was moved and the knob has to follow, the reverse of the DELAY cases.
    EXPECT_EQ (panel.rateGroup.knob.getValue(), 3814.0);
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "25.00 Hz");
    EXPECT_EQ (reports.last(), std::make_pair (juce::String ("rate"), 25.0));
    // Raw values from 3814 up to the end of the knob stay at 25 Hz. The way back from hertz to raw
    // is therefore not unique, and loading a record settles on 3814.
    moveLfoSlider (panel.rateGroup.knob, 4095.0);
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "25.00 Hz");
    moveLfoSlider (panel.rateGroup.knob, 0.0);
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "0.01 Hz");
    // The callback and the record carry the full 0.0076295, although the text is rounded to 0.01.
    EXPECT_EQ (reports.last(), std::make_pair (juce::String ("rate"), 0.0076295));
    EXPECT_EQ (panel.lfoWaveSettings[0].rateHz, 0.0076295);

    // OFFSET has a detent of plus or minus 2.
    moveLfoSlider (panel.offsetGroup.knob, 1.5);
    // The detent writes 0 back into both controls, so neither is left standing at 1.5 while the
    // text says 0.00. The callback also gets the snapped value.
    EXPECT_EQ (panel.offsetGroup.knob.getValue(), 0.0);
    EXPECT_EQ (panel.offsetGroup.slider.getValue(), 0.0);
    EXPECT_EQ (panel.offsetGroup.valueBox.getText(), "0.00");
    EXPECT_EQ (reports.last(), std::make_pair (juce::String ("offset"), 0.0));
    moveLfoSlider (panel.offsetGroup.slider, 2.01);
    // 2.01 is just outside the detent and passes through unchanged, while -1.99 below is just
    // inside it on the other side.
    EXPECT_NEAR (panel.offsetGroup.knob.getValue(), 2.01, 1.0e-9);
    EXPECT_EQ (panel.offsetGroup.valueBox.getText(), "2.01");
    moveLfoSlider (panel.offsetGroup.slider, -1.99);
    EXPECT_EQ (panel.offsetGroup.slider.getValue(), 0.0);

    moveLfoSlider (panel.phaseGroup.knob, 180.0);
    EXPECT_EQ (panel.phaseGroup.valueBox.getText(), "180");
    EXPECT_EQ (panel.lfoWaveSettings[0].phase, 180.0);

    // Every edit lands in the selected record and the LFO's display.
    moveLfoSlider (panel.levelGroup.knob, 42.5);
    EXPECT_EQ (panel.lfoWaveSettings[0].level, 42.5);
    EXPECT_EQ (panel.displayBlocks[0].display.level, 42.5);
    chooseLfoItem (panel.polarityBox, "NEGATIVE");
    EXPECT_EQ (reports.last(), std::make_pair (juce::String ("polarity"), 0.0));
    // Callback and display number the polarities differently: NEGATIVE is reported as 0 but is 2
    // in the display.
    EXPECT_EQ (panel.displayBlocks[0].display.polarity, 2);
    chooseLfoItem (panel.waveTypeBox, "TRIANGLE");
    EXPECT_EQ (reports.last(), std::make_pair (juce::String ("shape"), 1600.0));
    // The record keeps the item's id, 3, while the callback reported 1600. Mixing up the two
    // numberings would select a wrong wave.
    EXPECT_EQ (panel.lfoWaveSettings[0].waveTypeId, 3);
}

TEST (LfoWavePanel, WavesWithoutWidthBlankTheWidthText)
{
    LfoWavePanel panel;
    LfoWaveReports reports;
    reports.listenTo (panel);

    chooseLfoItem (panel.waveTypeBox, "RANDOM");
    EXPECT_EQ (panel.widthGroup.valueBox.getText(), "");
    EXPECT_FALSE (valueBoxIsActive (panel.widthGroup.valueBox));
    EXPECT_EQ (reports.last(), std::make_pair (juce::String ("shape"), 3200.0));
    // The width controls stay live and keep reporting.
    moveLfoSlider (panel.widthGroup.knob, 30.0);
    // A blank text must not be taken for a disabled control: the edit made under RANDOM is still
    // reported.
    EXPECT_EQ (reports.last(), std::make_pair (juce::String ("width"), 30.0));
    EXPECT_EQ (panel.widthGroup.valueBox.getText(), "");
    EXPECT_TRUE (panel.widthGroup.knob.isEnabled());
    // The knob goes back to 50 while the text is still blank. The 50.00 seen after choosing SQUARE
    // therefore comes from the kept value, rewritten when the wave changes.
    moveLfoSlider (panel.widthGroup.knob, 50.0);

    chooseLfoItem (panel.waveTypeBox, "SQUARE");
    EXPECT_EQ (panel.widthGroup.valueBox.getText(), "50.00");
    EXPECT_TRUE (valueBoxIsActive (panel.widthGroup.valueBox));
}

TEST (LfoWavePanel, LoadingARecordFiresNothing)
{
    LfoWavePanel panel;
    LfoWaveReports reports;
    reports.listenTo (panel);

    // The fields are given by position, so reordering the record would silently change this case.
    // Phase 400 and width 0 are chosen to lie outside what the knob or the display accepts.
    panel.lfoWaveSettings[0] = { 2, 2, 25.0, 400.0, 60.0, 500.0, -20.0, 0.0 };
    panel.loadSelectedSettings();
    EXPECT_TRUE (reports.values.empty());
    // The flag has to be down again after loading, or later user edits would be taken for changes
    // made by code.
    EXPECT_FALSE (panel.updatingFromCode);
    EXPECT_EQ (panel.rateGroup.knob.getValue(), 3814.0); // 25 Hz is reached at 3814
    EXPECT_EQ (panel.rateGroup.slider.getValue(), 3814.0);
    // The same phase is limited in two ways: the knob stops at its maximum of 360, while the
    // display wraps 400 to 400 - 360 = 40.
    EXPECT_EQ (panel.phaseGroup.knob.getValue(), 360.0);
    EXPECT_EQ (panel.delayGroup.valueBox.getText(), "1.00 S");
    EXPECT_EQ (panel.waveTypeBox.getText(), "SAW");
    EXPECT_EQ (panel.displayBlocks[0].display.phaseDegrees, 40.0);
    // The display keeps the width between 1 and 99, as the later case with 100 also shows. The
    // value box still shows the record's own 0.00.
    EXPECT_EQ (panel.displayBlocks[0].display.width, 1.0);
    EXPECT_EQ (panel.widthGroup.valueBox.getText(), "0.00");
    // The record is left as written.
    EXPECT_EQ (panel.lfoWaveSettings[0].phase, 400.0);

    panel.lfoWaveSettings[0].rateHz = 0.0;
    panel.lfoWaveSettings[0].width = 100.0;
    panel.loadSelectedSettings();
    // A rate of 0 Hz lies below the slowest rate and puts the knob at its lowest raw value.
    EXPECT_EQ (panel.rateGroup.knob.getValue(), 0.0);
    EXPECT_EQ (panel.displayBlocks[0].display.width, 99.0);
    EXPECT_TRUE (reports.values.empty());

    // A user edit right after reports again.
    moveLfoSlider (panel.levelGroup.knob, 10.0);
    // Exactly one report, although the edit also moves the slider that mirrors the knob. A second
    // one would mean that the mirroring fires as well.
    ASSERT_EQ (reports.values.size(), 1u);
}

TEST (LfoWavePanel, TheSampleAndHoldTabLoadsAndStoresNothing)
{
    LfoWavePanel panel;
    LfoWaveReports reports;
    reports.listenTo (panel);
    panel.lfoWaveSettings[2].level = 33.0;

    // Tab 2 is loaded first so that the knob holds 33, a value that shows later whether the next
    // tab change loaded anything.
    panel.setSelectedLfoTabIndexFromProgramRefresh (2);
    EXPECT_EQ (panel.levelGroup.knob.getValue(), 33.0);
    EXPECT_TRUE (panel.displayBlocks[2].display.active);
    EXPECT_TRUE (panel.displayBlocks[2].titleBadge.isEnabled());

    // This is a copy, not a reference, so it keeps the values from before the edits below.
    const auto records = panel.lfoWaveSettings;
    // Index 7 is limited to 3, the tab after the three LFOs. It has no record in lfoWaveSettings,
    // so no display or title badge stays active.
    panel.setSelectedLfoTabIndexFromProgramRefresh (7);
    EXPECT_EQ (panel.selectedLfoTabIndex, 3);
    EXPECT_FALSE (panel.userPresetsButton.isEnabled());
    for (const auto& block : panel.displayBlocks)
    {
        EXPECT_FALSE (block.display.active);
        EXPECT_FALSE (block.titleBadge.isEnabled());
    }
    EXPECT_EQ (panel.levelGroup.knob.getValue(), 33.0); // nothing loaded

    moveLfoSlider (panel.levelGroup.knob, 77.0);
    chooseLfoItem (panel.waveTypeBox, "NOISE");
    // The edits are still reported on this tab; just the storing is skipped. The count also shows
    // that the two tab changes above reported nothing.
    ASSERT_EQ (reports.values.size(), 2u);
    EXPECT_EQ (reports.values[0], std::make_pair (juce::String ("level"), 77.0));
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (panel.lfoWaveSettings[i].level, records[i].level) << i;
        EXPECT_EQ (panel.lfoWaveSettings[i].waveTypeId, records[i].waveTypeId) << i;
    }

    // Negative and out-of-range public indices are no record either.
    panel.selectedLfoTabIndex = -1;
    // Writing selectedLfoTabIndex directly bypasses the limiting in the setter, so storing and
    // loading must check the index themselves before using it on the array.
    panel.storeCurrentSettings();
    panel.loadSelectedSettings();
    EXPECT_EQ (panel.lfoWaveSettings[0].level, records[0].level);

    // Through the setter a negative index becomes 0, which selects the first LFO and enables the
    // presets button again.
    panel.setSelectedLfoTabIndexFromProgramRefresh (-3);
    EXPECT_EQ (panel.selectedLfoTabIndex, 0);
    EXPECT_TRUE (panel.userPresetsButton.isEnabled());
    EXPECT_TRUE (panel.displayBlocks[0].display.active);
}

TEST (LfoWavePanel, KnobRangesAreKeptPerTab)
{
    LfoWavePanel panel;
    int rangeChanges = 0;
    // Counts how often the level knob announces a change of its range; one knob stands for the six
    // here.
    panel.levelGroup.knob.onCustomRangeChanged = [&] { ++rangeChanges; };

    panel.setSelectedLfoTabIndexFromProgramRefresh (1);
    // The context key is the tab index, and each of the six knobs has to get it. A knob left out
    // would go on using the range of the previous tab.
    for (auto* group : { &panel.rateGroup, &panel.phaseGroup, &panel.levelGroup, &panel.delayGroup, &panel.offsetGroup,
                         &panel.widthGroup })
        EXPECT_EQ (group->knob.currentContextKey, 1);
    // One tab change gives one announcement, and selecting the same tab again below must give
    // none.
    EXPECT_EQ (rangeChanges, 1);
    panel.setSelectedLfoTabIndexFromProgramRefresh (1);
    EXPECT_EQ (rangeChanges, 1);
    panel.setSelectedLfoTabIndexFromProgramRefresh (3);
    // The tab without a record still has a context key of its own.
    EXPECT_EQ (panel.widthGroup.knob.currentContextKey, 3);
}

TEST (LfoWavePanel, SwitchesAndTheirLeds)
{
    LfoWavePanel panel;
    const LedImageSet images;
    // The LED checks compare image identity, so the panel must hold these images before the first
    // check.
    images.giveTo (panel);
    LfoWaveReports reports;
    reports.listenTo (panel);
    auto& block = panel.displayBlocks[1];

    EXPECT_TRUE (isWaveLedLit (block.startModeLeds[0], images));
    // The block starts in the mode of LED 0, so the first click leaves it and reports false.
    // Exactly one of the two LEDs is lit after each click.
    for (bool vox : { false, true, false })
    {
        click (block.startModeButton);
        EXPECT_EQ (isWaveLedLit (block.startModeLeds[0], images), vox);
        EXPECT_EQ (isWaveLedLit (block.startModeLeds[1], images), ! vox);
    }
    // LFO indices are reported from zero: displayBlocks[1], shown as LFO 2, reports 1.
    EXPECT_EQ (reports.startModes, (std::vector<std::pair<int, bool>> { { 1, false }, { 1, true }, { 1, false } }));

    // Switch handlers report even while code updates the panel.
    panel.updatingFromCode = true;
    // The LFO starts enabled, so this first click switches it off.
    click (block.enableButton);
    panel.updatingFromCode = false;
    EXPECT_EQ (reports.enables, (std::vector<std::pair<int, bool>> { { 1, false } }));
    EXPECT_TRUE (block.enableLed.getImage() == images.off);

    // MOD: with the owner listening, the owner lights the LED.
    click (block.modButton);
    EXPECT_EQ (reports.mods, std::vector<int> { 1 });
    EXPECT_TRUE (block.modLed.getImage() == images.off);
    // Without a listener the panel toggles the LED itself. The first such click lights it, which
    // shows that the click reported to the owner left no hidden toggle behind.
    panel.onModClicked = nullptr;
    click (block.modButton);
    EXPECT_TRUE (isWaveLedLit (block.modLed, images));
    click (block.modButton);
    EXPECT_TRUE (block.modLed.getImage() == images.off);

    click (panel.userPresetsButton);
    EXPECT_EQ (reports.presets, 1);

    // LED colours: a block's own colour, else the default.
    block.enableLed.getProperties().set (LayoutEditorStyleProperties::ledColor, "red");
    panel.displayBlocks[0].enableLed.getProperties().set (LayoutEditorStyleProperties::ledColor, "white");
    // Setting a property does not repaint anything by itself. This one click switches block 1 on
    // again and must refresh the LED of block 0 too, which was not clicked.
    click (block.enableButton);
    EXPECT_TRUE (block.enableLed.getImage() == images.red);
    EXPECT_TRUE (panel.displayBlocks[0].enableLed.getImage() == images.white);
}

TEST (LfoWavePanel, LayoutAtTheNominalSize)
{
    LfoWavePanel panel;
    panel.setSize (908, 290);

    EXPECT_EQ (panel.waveTypeBadge.getBounds(), juce::Rectangle<int> (0, 2, 908, 24));
    EXPECT_EQ (panel.userPresetsButton.getBounds(), juce::Rectangle<int> (860, 4, 44, 20));
    // The button was child 1 before the panel had a size; the layout brings it to the front. The
    // title badge spans the whole header, so it would otherwise lie over the button.
    EXPECT_EQ (panel.getIndexOfChildComponent (&panel.userPresetsButton), panel.getNumChildComponents() - 1);
    EXPECT_EQ (panel.waveTypeBox.getBounds(), juce::Rectangle<int> (0, 40, 150, 30));
    EXPECT_EQ (panel.waveShapeLabel.getBounds(), juce::Rectangle<int> (0, 71, 150, 12));

    // Row 1: RATE left of the middle, PHASE and LEVEL right of it.
    EXPECT_EQ (panel.rateGroup.knob.getBounds(), juce::Rectangle<int> (163, 37, 38, 38));
    EXPECT_EQ (panel.rateGroup.titleLabel.getBounds(), juce::Rectangle<int> (135, 74, 94, 18));
    EXPECT_EQ (panel.rateGroup.valueBox.getBounds(), juce::Rectangle<int> (373, 47, 72, 26));
    EXPECT_EQ (panel.rateGroup.slider.getBounds(), juce::Rectangle<int> (204, 37, 163, 38));
    EXPECT_EQ (panel.phaseGroup.knob.getBounds(), juce::Rectangle<int> (466, 37, 38, 38));
    EXPECT_EQ (panel.phaseGroup.valueBox.getBounds(), juce::Rectangle<int> (607, 47, 72, 26));
    EXPECT_EQ (panel.levelGroup.knob.getBounds(), juce::Rectangle<int> (694, 37, 38, 38));
    EXPECT_EQ (panel.levelGroup.valueBox.getBounds(), juce::Rectangle<int> (836, 47, 72, 26));

    // Row 2: POLARIZATION, then DELAY, OFFSET, WIDTH in thirds.
    EXPECT_EQ (panel.polarityLabel.getBounds(), juce::Rectangle<int> (0, 98, 152, 18));
    EXPECT_EQ (panel.polarityBox.getBounds(), juce::Rectangle<int> (0, 116, 152, 30));
    // The three groups share 908 - 163 = 745 pixels. Two gaps of 15 leave 715, or 238 each with 1
    // over. Knobs therefore stand 238 + 15 = 253 apart, and the last group takes the spare pixel
    // so that it ends at 908.
    EXPECT_EQ (panel.delayGroup.knob.getBounds(), juce::Rectangle<int> (163, 110, 38, 38));
    EXPECT_EQ (panel.delayGroup.titleLabel.getY(), 147);
    EXPECT_EQ (panel.delayGroup.valueBox.getBounds(), juce::Rectangle<int> (329, 120, 72, 26));
    EXPECT_EQ (panel.offsetGroup.knob.getX(), 416);
    EXPECT_EQ (panel.widthGroup.knob.getX(), 669);
    EXPECT_EQ (panel.widthGroup.valueBox.getBounds(), juce::Rectangle<int> (836, 120, 72, 26));

    // The blocks: three columns of 300 at x 0, 304 and 608.
    for (size_t i = 0; i < 3; ++i)
    {
        const auto& block = panel.displayBlocks[i];
        // Three columns of 300 with two gaps of 4 fill 908 exactly, so the step is 304.
        const auto x = (int) i * 304;
        EXPECT_EQ (block.display.getBounds(), juce::Rectangle<int> (x, 176, 150, 86)) << i;
        EXPECT_EQ (block.titleBadge.getBounds(), juce::Rectangle<int> (x, 262, 150, 16)) << i;
        EXPECT_EQ (block.startsOnLabel.getBounds(), juce::Rectangle<int> (x + 154, 176, 70, 20)) << i;
        EXPECT_EQ (block.startModeButton.getBounds(), juce::Rectangle<int> (x + 177, 200, 24, 24)) << i;
        EXPECT_EQ (block.startModeLeds[0].getBounds(), juce::Rectangle<int> (x + 224, 177, 18, 18)) << i;
        EXPECT_EQ (block.startModeLabels[1].getBounds(), juce::Rectangle<int> (x + 243, 196, 57, 20)) << i;
        EXPECT_EQ (block.enableLabel.getBounds(), juce::Rectangle<int> (x + 154, 260, 56, 18)) << i;
        EXPECT_EQ (block.enableButton.getBounds(), juce::Rectangle<int> (x + 183, 236, 24, 24)) << i;
        EXPECT_EQ (block.enableLed.getBounds(), juce::Rectangle<int> (x + 206, 260, 18, 18)) << i;

        // MOD ends where the word TRIGGER ends, measured in this system's font.
        const auto& trigger = block.startModeLabels[1];
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (trigger.getFont(), "TRIGGER", 0.0f, 0.0f);
        // The -1 stands for all glyphs, and rounding up keeps the last part of a pixel. If the
        // word were 50.2 wide, block 0 would give 243 + 51 = 294, and the MOD button would start
        // at 247.
        const auto e = trigger.getX() + (int) std::ceil (glyphs.getBoundingBox (0, -1, true).getWidth());
        EXPECT_EQ (block.modLabel.getBounds(), juce::Rectangle<int> (e - 64, 260, 36, 18)) << i;
        EXPECT_EQ (block.modButton.getBounds(), juce::Rectangle<int> (e - 47, 236, 24, 24)) << i;
        EXPECT_EQ (block.modLed.getBounds(), juce::Rectangle<int> (e - 24, 260, 18, 18)) << i;
        EXPECT_EQ (block.modLabel.getJustificationType(), juce::Justification::centredLeft);
    }
}

TEST (LfoWavePanel, SmallSizesShrinkTheLastBandsFirst)
{
    LfoWavePanel panel;
    panel.setSize (908, 176);
    // All of 176 - 4 goes to the header, row 1 and row 2 and their gaps: no block row.
    EXPECT_EQ (panel.polarityBox.getBounds(), juce::Rectangle<int> (0, 116, 152, 30));
    // Height 0 is the required result here: a block row without room must not get a negative
    // height or push row 2 upwards.
    EXPECT_EQ (panel.displayBlocks[0].display.getHeight(), 0);
    EXPECT_EQ (panel.displayBlocks[0].titleBadge.getHeight(), 0);

    // Two pixels stay free at the bottom, so the content ends at 116. Row 2 starts at 98 and keeps
    // 18, which its label uses up, leaving nothing for the box.
    panel.setSize (908, 118);
    EXPECT_EQ (panel.polarityLabel.getBounds(), juce::Rectangle<int> (0, 98, 152, 18));
    EXPECT_EQ (panel.polarityBox.getHeight(), 0); // row 2 is 18 high

    // Narrower than the presets button: it stays inside the header.
    panel.setSize (30, 290);
    // The usual position would be 30 - 44 - 4 = -18, so x is held at 0.
    EXPECT_EQ (panel.userPresetsButton.getX(), 0);
    // There is no expectation on purpose: laying out an empty panel just has to come back without
    // failing.
    panel.setSize (0, 0);
}
