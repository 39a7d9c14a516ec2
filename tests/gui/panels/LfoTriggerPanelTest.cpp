/*
 * Checks the trigger panel in its three forms: normal, envelope and arpeggiator. The widgets, the
 * record of the selected tab, the callbacks and the trigger display have to agree, so the tests
 * change one side and read the others. A user's edit goes into the record and is reported; loading
 * a record goes the other way and reports nothing. While updatingFromCode is raised, edits still
 * reach partner widgets and the display, but neither the record nor the callbacks. The special
 * forms are switched on from a normal panel, and repeating the switch changes nothing.
 */
#include "panels/LfoTriggerPanel.h"
#include "LfoPanelTestSupport.h"
#include "data/layout/A6StyleProperties.h"

#include <gtest/gtest.h>

namespace
{
// Records the arguments of each callback in a list of its own. Order is kept within a list but not
// between lists, so it cannot show which of two different controls reported first. The callbacks
// capture this, so the object has to stay in place after listenTo.
struct LfoTriggerReports
{
    std::vector<int> sources;
    std::vector<double> levels;
    std::vector<int> types;
    std::vector<bool> freeRuns;
    std::vector<int> modes;
    std::vector<int> voxes;
    std::vector<int> arpModes;

    void listenTo (LfoTriggerPanel& panel)
    {
        panel.onSourceChanged = [this] (int raw) { sources.push_back (raw); };
        panel.onLevelChanged = [this] (double level) { levels.push_back (level); };
        panel.onTriggerTypeChanged = [this] (int raw) { types.push_back (raw); };
        panel.onFreeRunChanged = [this] (bool on) { freeRuns.push_back (on); };
        panel.onTriggerModeChanged = [this] (int id) { modes.push_back (id); };
        panel.onTriggerVoxChanged = [this] (int raw) { voxes.push_back (raw); };
        panel.onArpTriggerModeChanged = [this] (int raw) { arpModes.push_back (raw); };
    }

    // Sums all seven lists, so comparing it before and after a step shows whether any callback
    // fired at all.
    size_t count() const
    {
        return sources.size() + levels.size() + types.size() + freeRuns.size() + modes.size() + voxes.size()
               + arpModes.size();
    }
};

// Lists the texts in menu order, so one comparison covers wording, order and number of items.
std::vector<juce::String> itemTexts (const juce::ComboBox& box)
{
    std::vector<juce::String> texts;
    for (int i = 0; i < box.getNumItems(); ++i)
        texts.push_back (box.getItemText (i));
    return texts;
}

using R = juce::Rectangle<int>;
} // namespace

TEST (LfoTriggerPanel, ChildrenOfEveryFormInOneOrder)
{
    LfoTriggerPanel panel;
    // The controls that only the other forms show exist from construction and are merely hidden,
    // so they count in this order and in the indexes below.
    EXPECT_EQ (childTypes (panel),
               (std::vector<juce::String> { "Label", "Label", "Label", "ComboBox", "ComboBox", "ComboBox", "Label",
                                            "TextButton", "ImageComponent", "ComboBox", "Label", "ComboBox", "Label",
                                            "ComboBox", "Label", "A6CustomRangeSlider", "Slider", "A6LcdLabel",
                                            "LfoTriggerDisplay" }));
    EXPECT_EQ (childIndex (panel, panel.triggerTypeLabel), 2);
    EXPECT_EQ (childIndex (panel, panel.triggerModeBox), 9);
    EXPECT_EQ (childIndex (panel, panel.arpTriggerModeBox), 13);
    EXPECT_EQ (childIndex (panel, panel.levelGroup.valueBox), 17);

    // The braced list needs one element type for its deduction, hence the cast on each pointer.
    for (juce::Component* hidden :
         { (juce::Component*) &panel.triggerModeBox, (juce::Component*) &panel.triggerVoxLabel,
           (juce::Component*) &panel.triggerVoxBox, (juce::Component*) &panel.arpTriggerModeLabel,
           (juce::Component*) &panel.arpTriggerModeBox })
        EXPECT_FALSE (hidden->isVisible());
    EXPECT_TRUE ((bool) panel.levelGroup.valueBox.getProperties()[LayoutEditorStyleProperties::resizeFromBottom]);

    // The normal form offers 12 categories; the arpeggiator form cuts them down to 6.
    EXPECT_EQ (panel.sourceCategoryBox.getNumItems(), 12);
    EXPECT_EQ (panel.sourceCategoryBox.getText(), "KEYBOARD / VOICE");
    EXPECT_EQ (panel.sourceTypeBox.getText(), "OFFSET ONLY");
    EXPECT_EQ (itemTexts (panel.triggerTypeBox),
               (std::vector<juce::String> { "POSITIVE", "BI-POLAR", "NEGATIVE", "ABSOLUTE POSITIVE",
                                            "ABSOLUTE BI-POLAR", "ABSOLUTE NEGATIVE" }));
    EXPECT_EQ (panel.triggerModeBox.getNumItems(), 7);
    EXPECT_EQ (panel.freeRunLabel.getText(), "FREERUN");
    EXPECT_EQ (panel.freeRunLabel.getJustificationType(), juce::Justification::centredLeft);
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "100");
    EXPECT_EQ (panel.triggerDisplay.sourceName, "OFFSET ONLY");
    // Kind 5 is what the display gets for OFFSET ONLY, and also when no source is selected.
    EXPECT_EQ (panel.triggerDisplay.sourceKind, 5);
    EXPECT_EQ (panel.triggerDisplay.triggerLevel, 100.0);
}

TEST (LfoTriggerPanel, EditsStoreAndFire)
{
    LfoTriggerPanel panel;
    LfoTriggerReports reports;
    reports.listenTo (panel);

    chooseLfoItem (panel.sourceCategoryBox, "LFOS");
    // Choosing a category also selects a source in it, here LFO 1, yet the two changes lead to one
    // report.
    EXPECT_EQ (reports.sources, std::vector<int> { 569 });
    EXPECT_EQ (panel.sourceTypeBox.getText(), "LFO 1");
    EXPECT_EQ (panel.lfoTriggerSettings[0].sourceCategoryId, 3);
    EXPECT_EQ (panel.lfoTriggerSettings[0].sourceTypeId, 1);
    EXPECT_EQ (panel.triggerDisplay.sourceKind, 0);
    chooseLfoItem (panel.sourceTypeBox, "LFO 3");
    EXPECT_EQ (reports.sources.back(), 673);
    EXPECT_EQ (panel.triggerDisplay.sourceName, "LFO 3");

    // The raw values follow neither menu order nor id: NEGATIVE is the third item but has raw 0,
    // and POSITIVE is the first but has 1600.
    const std::pair<const char*, int> types[] = {
        { "ABSOLUTE NEGATIVE", 2500 }, { "BI-POLAR", 800 },           { "NEGATIVE", 0 },
        { "ABSOLUTE POSITIVE", 4095 }, { "ABSOLUTE BI-POLAR", 3200 }, { "POSITIVE", 1600 },
    };
    for (const auto& [text, raw] : types)
    {
        chooseLfoItem (panel.triggerTypeBox, text);
        EXPECT_EQ (reports.types.back(), raw) << text;
        EXPECT_EQ (panel.lfoTriggerSettings[0].triggerTypeId, panel.triggerTypeBox.getSelectedId()) << text;
    }
    chooseLfoItem (panel.triggerTypeBox, "ABSOLUTE NEGATIVE");
    EXPECT_EQ (panel.lfoTriggerSettings[0].triggerTypeId, 6);
    // One choice has three numbers: id 6 in the menu and the record, code 4 for the display, and
    // raw 2500 in the report.
    EXPECT_EQ (panel.triggerDisplay.triggerTypeCode, 4);

    // Slider and knob mirror each other. One move must reach the other control, the value box, the
    // record and the display, yet be reported just once, not once for each control.
    moveLfoSlider (panel.levelGroup.slider, -37.0);
    EXPECT_EQ (panel.levelGroup.knob.getValue(), -37.0);
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "-37");
    EXPECT_EQ (panel.lfoTriggerSettings[0].level, -37.0);
    EXPECT_EQ (reports.levels, std::vector<double> { -37.0 });
    EXPECT_EQ (panel.triggerDisplay.triggerLevel, -37.0);

    const LedImageSet images;
    panel.setLedImages (images.on, images.off);
    const auto kind = panel.triggerDisplay.sourceKind;
    click (panel.freeRunButton);
    // JUCE compares images by their shared pixel data, not by colours, so this asks for the very
    // image that was passed in.
    EXPECT_TRUE (panel.freeRunLed.getImage() == images.on);
    EXPECT_TRUE (panel.lfoTriggerSettings[0].freeRun);
    click (panel.freeRunButton);
    EXPECT_TRUE (panel.freeRunLed.getImage() == images.off);
    EXPECT_EQ (reports.freeRuns, (std::vector<bool> { true, false }));
    // Free run is no part of the drawing's source, so both clicks leave the kind as it was.
    EXPECT_EQ (panel.triggerDisplay.sourceKind, kind);

    // Inside the updating flag the handlers keep the books and report nothing.
    const auto before = reports.count();
    {
        const PanelUpdatingScope scope (panel.updatingFromCode);
        chooseLfoItem (panel.triggerTypeBox, "BI-POLAR");
        moveLfoSlider (panel.levelGroup.knob, 12.0);
        click (panel.freeRunButton);
    }
    EXPECT_EQ (reports.count(), before);
    // The display and the partner slider follow the edits even now; BI-POLAR is code 2.
    EXPECT_EQ (panel.triggerDisplay.triggerTypeCode, 2);
    EXPECT_EQ (panel.levelGroup.slider.getValue(), 12.0);
    // The record keeps the -37 of the last edit made outside the flag, though both level controls
    // stand at 12.
    EXPECT_EQ (panel.lfoTriggerSettings[0].level, -37.0);
}

TEST (LfoTriggerPanel, LoadingARecordShowsItSilently)
{
    LfoTriggerPanel panel;
    const LedImageSet images;
    images.giveTo (panel);
    LfoTriggerReports reports;
    reports.listenTo (panel);

    // In order: category id, type id, trigger type id, trigger mode id, level, free run. Category
    // 3 with type 2 is LFO 2, and trigger type 4 is ABSOLUTE POSITIVE.
    panel.lfoTriggerSettings[0] = { 3, 2, 4, 1, -50.0, true };
    // Writing a record changes no widget by itself; this call copies it into them.
    panel.loadSelectedSettings();
    EXPECT_EQ (reports.count(), 0u);
    // The flag must be down again after loading, or later edits would be neither stored nor
    // reported.
    EXPECT_FALSE (panel.updatingFromCode);
    EXPECT_EQ (panel.sourceCategoryBox.getText(), "LFOS");
    EXPECT_EQ (panel.sourceTypeBox.getText(), "LFO 2");
    EXPECT_EQ (panel.triggerTypeBox.getText(), "ABSOLUTE POSITIVE");
    EXPECT_EQ (panel.levelGroup.knob.getValue(), -50.0);
    EXPECT_EQ (panel.levelGroup.slider.getValue(), -50.0);
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "-50");
    EXPECT_TRUE (panel.freeRunEnabled);
    EXPECT_TRUE (panel.freeRunLed.getImage() == images.on);
    EXPECT_EQ (panel.getSelectedSourceRawValue(), 621);
    EXPECT_EQ (panel.triggerDisplay.triggerTypeCode, 3);
    EXPECT_EQ (panel.triggerDisplay.sourceKind, 0);

    // A record id that names no item selects nothing: no text, raw 0, kind 5.
    panel.lfoTriggerSettings[0] = { 13, 9, 0, 0, 20.0, false };
    panel.loadSelectedSettings();
    EXPECT_EQ (panel.sourceCategoryBox.getText(), "");
    EXPECT_EQ (panel.sourceTypeBox.getItemText (0), "OFF");
    EXPECT_EQ (panel.sourceTypeBox.getText(), "");
    EXPECT_EQ (panel.getSelectedSourceRawValue(), 0);
    // A missing trigger type reads as POSITIVE, raw 1600, whereas a missing source reads as 0.
    EXPECT_EQ (panel.getSelectedTriggerTypeRawValue(), 1600);
    EXPECT_EQ (panel.triggerDisplay.sourceKind, 5);
    EXPECT_EQ (reports.count(), 0u);
    chooseLfoItem (panel.sourceTypeBox, "OFF");
    // Storing turns the missing mode id into 1, but takes the category id as it is, 0 for nothing
    // selected.
    EXPECT_EQ (panel.lfoTriggerSettings[0].triggerModeId, 1);
    EXPECT_EQ (panel.lfoTriggerSettings[0].sourceCategoryId, 0);
}

TEST (LfoTriggerPanel, TabSwitches)
{
    LfoTriggerPanel panel;
    panel.lfoTriggerSettings[1] = { 5, 3, 2, 1, 25.0, false };

    // Widgets the owner changed without storing: a user's tab switch keeps them.
    {
        const PanelUpdatingScope scope (panel.updatingFromCode);
        moveLfoSlider (panel.levelGroup.knob, 60.0);
    }
    // The flag kept the 60 out of the record, which still has its initial 100.
    EXPECT_EQ (panel.lfoTriggerSettings[0].level, 100.0);
    // The switch first stores the widgets of the tab it leaves, then loads the new record. So 60
    // reaches record 0 before 25 replaces it on the knob; the other order would lose it.
    panel.setSelectedLfoTabIndex (1);
    EXPECT_EQ (panel.lfoTriggerSettings[0].level, 60.0);
    EXPECT_EQ (panel.sourceTypeBox.getText(), "GLOBAL RANDOM");
    EXPECT_EQ (panel.getSelectedSourceRawValue(), 2539);
    EXPECT_EQ (panel.levelGroup.knob.getValue(), 25.0);
    // The knob's context key follows the tab index, and below it follows the limited index, not
    // the requested one.
    EXPECT_EQ (panel.levelGroup.knob.currentContextKey, 1);

    panel.setSelectedLfoTabIndex (7);
    EXPECT_EQ (panel.selectedLfoTabIndex, 3);
    EXPECT_EQ (panel.levelGroup.knob.currentContextKey, 3);

    // After a program refresh nothing of the tab it leaves is stored.
    panel.lfoTriggerSettings[0].level = 15.0;
    {
        const PanelUpdatingScope scope (panel.updatingFromCode);
        moveLfoSlider (panel.levelGroup.knob, -90.0);
    }
    // This switch loads without storing: record 3 keeps its 100 instead of taking the -90 on the
    // knob, and -2 is limited to 0.
    panel.setSelectedLfoTabIndexFromProgramRefresh (-2);
    EXPECT_EQ (panel.selectedLfoTabIndex, 0);
    EXPECT_EQ (panel.lfoTriggerSettings[3].level, 100.0);
    EXPECT_EQ (panel.levelGroup.knob.getValue(), 15.0);
    EXPECT_EQ (panel.levelGroup.knob.currentContextKey, 0);

    // Selecting the selected tab reloads it.
    panel.lfoTriggerSettings[0].level = -4.0;
    // With the same index nothing is stored first; a store would put the 15 still on the knob over
    // the -4.
    panel.setSelectedLfoTabIndex (0);
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "-4");
}

TEST (LfoTriggerPanel, EnvelopeTriggerForm)
{
    LfoTriggerPanel panel;
    LfoTriggerReports reports;
    reports.listenTo (panel);
    panel.setSize (1000, 120);
    // The size was set before, so the bounds checked below show that the switch lays the panel out
    // again.
    panel.enableEnvelopeTriggerMode();

    EXPECT_TRUE (panel.envelopeTriggerMode);
    EXPECT_FALSE (panel.freeRunButton.isVisible());
    EXPECT_FALSE (panel.freeRunLed.isVisible());
    EXPECT_TRUE (panel.triggerModeBox.isVisible());
    EXPECT_EQ (panel.freeRunLabel.getJustificationType(), juce::Justification::centred);
    // The label outlives its button and becomes the heading of the mode menu, which sits right
    // below it with the same width.
    EXPECT_EQ (panel.freeRunLabel.getText(), "FREERUN");

    chooseLfoItem (panel.triggerModeBox, "SUS-REL");
    // This callback passes the menu id, the same 5 that the record stores, unlike the source and
    // type callbacks with their raw values.
    EXPECT_EQ (reports.modes, std::vector<int> { 5 });
    EXPECT_EQ (panel.lfoTriggerSettings[0].triggerModeId, 5);

    // The display starts at 588; 16 less is 572, the right edge of the value box, the label and
    // the mode menu. The slider fills the space from 246 to 494, 6 short of the value box.
    EXPECT_EQ (panel.triggerDisplay.getBounds(), R (588, 4, 412, 112));
    EXPECT_EQ (panel.levelGroup.valueBox.getBounds(), R (500, 18, 72, 26));
    EXPECT_EQ (panel.levelGroup.slider.getBounds(), R (246, 12, 248, 38));
    EXPECT_EQ (panel.freeRunLabel.getBounds(), R (404, 62, 168, 18));
    EXPECT_EQ (panel.triggerModeBox.getBounds(), R (404, 82, 168, 30));

    // One way: a second call changes nothing.
    panel.freeRunLabel.setJustificationType (juce::Justification::centredLeft);
    panel.enableEnvelopeTriggerMode();
    // The first call centred the label, so finding it still on the left shows that the second call
    // did no work.
    EXPECT_EQ (panel.freeRunLabel.getJustificationType(), juce::Justification::centredLeft);
}

TEST (LfoTriggerPanel, ArpeggiatorForm)
{
    LfoTriggerPanel panel;
    LfoTriggerReports reports;
    reports.listenTo (panel);
    panel.setSize (1000, 120);
    panel.enableArpeggiatorMode();

    EXPECT_TRUE (panel.arpeggiatorMode);
    EXPECT_EQ (panel.freeRunLabel.getText(), "RE-TRIG");
    EXPECT_EQ (panel.freeRunLabel.getJustificationType(), juce::Justification::centred);
    EXPECT_TRUE (panel.triggerVoxBox.isVisible());
    EXPECT_TRUE (panel.arpTriggerModeLabel.isVisible());
    EXPECT_FALSE (panel.levelGroup.slider.isVisible());
    // The slider is emptied as well as hidden, so in this form only the knob and the value box
    // show the level.
    EXPECT_TRUE (panel.levelGroup.slider.getBounds().isEmpty());
    EXPECT_FALSE (panel.triggerModeBox.isVisible());
    EXPECT_TRUE (panel.freeRunButton.isVisible());
    EXPECT_EQ (itemTexts (panel.sourceCategoryBox),
               (std::vector<juce::String> { "KEYBOARD / VOICE", "PERFORMANCE CONTROLS", "RANDOM / S&H",
                                            "PROGRAM / KEY STATE", "CLOCK / TRANSPORT", "EXTERNAL / MIDI CC" }));
    EXPECT_EQ (panel.sourceCategoryBox.getSelectedId(), 1);

    chooseLfoItem (panel.triggerVoxBox, "OLDEST");
    chooseLfoItem (panel.triggerVoxBox, "NEWEST");
    chooseLfoItem (panel.triggerVoxBox, "FIRST");
    EXPECT_EQ (reports.voxes, (std::vector<int> { 2048, 4095, 0 }));
    chooseLfoItem (panel.arpTriggerModeBox, "ADVANCE");
    EXPECT_EQ (reports.arpModes, std::vector<int> { 4095 });

    chooseLfoItem (panel.sourceCategoryBox, "RANDOM / S&H");
    EXPECT_EQ (panel.sourceTypeBox.getText(), "GLOBAL RANDOM");
    // The shorter menu keeps the ids of the full one: GLOBAL RANDOM is id 3 here and in the normal
    // form, so a record means the same source in both.
    EXPECT_EQ (panel.sourceTypeBox.getSelectedId(), 3);
    // The raw value does depend on the form: GLOBAL RANDOM is 1418 here and 2539 in the normal
    // form.
    EXPECT_EQ (reports.sources.back(), 1418);
    EXPECT_EQ (panel.lfoTriggerSettings[0].sourceTypeId, 3);

    // Refills keep what is shown where the arpeggiator offers it.
    chooseLfoItem (panel.sourceCategoryBox, "KEYBOARD / VOICE");
    EXPECT_EQ (panel.sourceTypeBox.getText(), "OFFSET ONLY");
    chooseLfoItem (panel.sourceTypeBox, "MIDI AFTERTOUCH");
    // MIDI AFTERTOUCH is on offer in this form, so a refill has to leave id 6 selected and not
    // jump back to the first item.
    panel.populateTypeMenuForSelectedCategory();
    EXPECT_EQ (panel.sourceTypeBox.getSelectedId(), 6);
    chooseLfoItem (panel.sourceCategoryBox, "CLOCK / TRANSPORT");
    panel.populateCategoryMenu();
    EXPECT_EQ (panel.sourceCategoryBox.getText(), "CLOCK / TRANSPORT");
    EXPECT_EQ (panel.levelGroup.valueBox.getText(), "100");

    // A stored source the arpeggiator does not offer selects its first one.
    panel.lfoTriggerSettings[0] = { 1, 2, 1, 1, 100.0, false }; // VOX KEY NUMBER
    panel.loadSelectedSettings();
    // Loading does not replace a source that the menu lacks; it leaves the box blank. The fallback
    // to the first item belongs to the refill called next.
    EXPECT_EQ (panel.sourceTypeBox.getText(), "");
    panel.populateTypeMenuForSelectedCategory();
    EXPECT_EQ (panel.sourceTypeBox.getText(), "OFFSET ONLY");
    panel.lfoTriggerSettings[0] = { 3, 1, 1, 1, 100.0, false }; // LFOS
    panel.loadSelectedSettings();
    // LFOS is not among the six categories here, so there are no types to list and the raw value
    // is 0.
    EXPECT_EQ (panel.sourceTypeBox.getNumItems(), 0);
    EXPECT_EQ (panel.getSelectedSourceRawValue(), 0);
    // The category menu falls back in the same way: without a valid selection, the refill takes
    // its first item.
    panel.populateCategoryMenu();
    EXPECT_EQ (panel.sourceCategoryBox.getText(), "KEYBOARD / VOICE");

    // One way.
    panel.freeRunLabel.setText ("X", juce::dontSendNotification);
    panel.enableArpeggiatorMode();
    EXPECT_EQ (panel.freeRunLabel.getText(), "X");
}

TEST (LfoTriggerPanel, LayoutOfTheThreeForms)
{
    {
        LfoTriggerPanel panel;
        panel.setSize (900, 120);
        // Margins of 4 above and below leave 112 of the 120 rows, and 542 + 358 reaches the right
        // edge at 900.
        EXPECT_EQ (panel.triggerDisplay.getBounds(), R (542, 4, 358, 112));
        EXPECT_EQ (panel.sourceCategoryLabel.getBounds(), R (0, 4, 186, 18));
        EXPECT_EQ (panel.sourceCategoryBox.getBounds(), R (0, 24, 186, 30));
        EXPECT_EQ (panel.sourceTypeBox.getBounds(), R (0, 82, 186, 30));
        EXPECT_EQ (panel.levelGroup.knob.getBounds(), R (205, 12, 38, 38));
        // The title is wider than the knob but centred under it: 205 + 19 and 177 + 47 are both
        // 224.
        EXPECT_EQ (panel.levelGroup.titleLabel.getBounds(), R (177, 49, 94, 18));
        EXPECT_EQ (panel.levelGroup.valueBox.getBounds(), R (454, 18, 72, 26));
        // The slider takes what is left: it ends at 448, 6 before the value box, which ends at
        // 526, 16 before the display.
        EXPECT_EQ (panel.levelGroup.slider.getBounds(), R (246, 12, 202, 38));
        EXPECT_EQ (panel.triggerTypeLabel.getBounds(), R (202, 62, 190, 18));
        EXPECT_EQ (panel.triggerTypeBox.getBounds(), R (202, 82, 190, 30));
        EXPECT_EQ (panel.freeRunLabel.getBounds(), R (404, 62, 62, 18));
        EXPECT_EQ (panel.freeRunButton.getBounds(), R (471, 69, 24, 24));
        EXPECT_EQ (panel.freeRunLed.getBounds(), R (494, 90, 18, 18));
        EXPECT_TRUE (panel.triggerVoxBox.getBounds().isEmpty());
    }
    {
        LfoTriggerPanel panel;
        // Here the form is chosen before the panel has a size, the reverse of the ArpeggiatorForm
        // test; both orders must end in a full layout.
        panel.enableArpeggiatorMode();
        panel.setSize (1000, 120);
        EXPECT_EQ (panel.triggerDisplay.getBounds(), R (574, 4, 426, 112));
        EXPECT_EQ (panel.levelGroup.knob.getBounds(), R (205, 12, 38, 38));
        EXPECT_EQ (panel.levelGroup.valueBox.getBounds(), R (250, 18, 52, 26));
        EXPECT_EQ (panel.levelGroup.slider.getBounds(), R (0, 0, 0, 0));
        EXPECT_EQ (panel.freeRunButton.getBounds(), R (350, 14, 24, 24));
        EXPECT_EQ (panel.freeRunLabel.getBounds(), R (320, 40, 62, 18));
        EXPECT_EQ (panel.freeRunLed.getBounds(), R (386, 40, 18, 18));
        // The two extra menus share a column from 424 to 566, 8 before the display at 574. The
        // trigger type menu ends 8 before that column, at 202 + 214 = 416.
        EXPECT_EQ (panel.arpTriggerModeLabel.getBounds(), R (424, 4, 142, 18));
        EXPECT_EQ (panel.arpTriggerModeBox.getBounds(), R (424, 24, 142, 30));
        EXPECT_EQ (panel.triggerVoxLabel.getBounds(), R (424, 62, 142, 18));
        EXPECT_EQ (panel.triggerVoxBox.getBounds(), R (424, 82, 142, 30));
        EXPECT_EQ (panel.triggerTypeBox.getBounds(), R (202, 82, 214, 30));
    }
    {
        // Too small for anything: every take stops at what is left.
        LfoTriggerPanel panel;
        // The margins of 4 above and below already need 8 rows, more than the 6 there are, so
        // heights must stop at 0 and not turn negative.
        panel.setSize (100, 6);
        EXPECT_TRUE (panel.triggerDisplay.getBounds().isEmpty());
        EXPECT_EQ (panel.sourceCategoryBox.getHeight(), 0);
    }
}
