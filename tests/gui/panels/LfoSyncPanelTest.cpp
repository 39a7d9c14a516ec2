/*
 * Checks the two menus of the LFO sync panel: which items they offer, which raw value a choice
 * reports, and which tab's record it is stored in. Callbacks are collected in lists, so tests can
 * compare the reports with the records in the panel. For a tab switch the tests play the owner:
 * they set the index, refill the source menu, then select the stored ids while the updating flag
 * is raised. The last test fixes the bounds at a full and at a short height.
 */
#include "panels/LfoSyncPanel.h"
#include "LfoPanelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Keeps reports in call order, so a test sees both the values and how often the panel fired. The
// callbacks capture this, so the object must stay where it is once listenTo has run.
struct LfoSyncReports
{
    std::vector<int> syncSources;
    std::vector<int> stepSizes;

    void listenTo (LfoSyncPanel& panel)
    {
        panel.onSyncSourceChanged = [this] (int raw) { syncSources.push_back (raw); };
        panel.onStepSizeChanged = [this] (int raw) { stepSizes.push_back (raw); };
    }
};

// What the main window does when it selects an LFO page tab.
void showTab (LfoSyncPanel& panel, int tab)
{
    // The index goes first, because the refill names the first source after the selected tab and
    // the record is looked up by the same index.
    panel.selectedLfoTabIndex = juce::jlimit (0, 3, tab);
    const PanelUpdatingScope scope (panel.updatingFromCode);
    panel.populateSyncSourceMenu();
    const auto& record = panel.lfoSyncSettings[(size_t) panel.selectedLfoTabIndex];
    panel.syncSourceBox.setSelectedId (record.syncSourceId, juce::dontSendNotification);
    panel.stepSizeBox.setSelectedId (record.stepSizeId, juce::dontSendNotification);
}
} // namespace

TEST (LfoSyncPanel, BuiltWithTheLocalClockAndAQuarterNote)
{
    LfoSyncPanel panel;
    EXPECT_EQ (childTypes (panel), (std::vector<juce::String> { "Label", "Label", "ComboBox", "ComboBox" }));
    // Both labels come before both boxes, so the child order is not the top-to-bottom order on
    // screen.
    EXPECT_EQ (childIndex (panel, panel.stepSizeLabel), 1);
    EXPECT_EQ (panel.syncSourceLabel.getText(), "SYNC SOURCE");
    EXPECT_EQ (panel.syncSourceBox.getText(), "LOCAL LFO CLOCK");
    EXPECT_EQ (panel.syncSourceBox.getNumItems(), 3);
    EXPECT_EQ (panel.stepSizeBox.getNumItems(), 51);
    EXPECT_EQ (panel.stepSizeBox.getSelectedId(), 10);
    EXPECT_EQ (panel.stepSizeBox.getText(), "QUARTER NOTE");
    // Item indexes start at 0, so 50 is the last of the 51 items.
    EXPECT_EQ (panel.stepSizeBox.getItemText (50), "124 BARS");
    for (const auto& record : panel.lfoSyncSettings)
    {
        EXPECT_EQ (record.syncSourceId, 1);
        EXPECT_EQ (record.stepSizeId, 10);
    }
}

TEST (LfoSyncPanel, ChoicesFireTheirRawValues)
{
    LfoSyncPanel panel;
    LfoSyncReports reports;
    reports.listenTo (panel);

    chooseLfoItem (panel.syncSourceBox, "A6 GLOBAL CLOCK");
    chooseLfoItem (panel.syncSourceBox, "MIDI CLOCK");
    chooseLfoItem (panel.syncSourceBox, "LOCAL LFO CLOCK");
    // Reports carry raw values, not menu ids: the global clock is id 2 but reports 2050.
    EXPECT_EQ (reports.syncSources, (std::vector<int> { 2050, 4095, 0 }));

    chooseLfoItem (panel.stepSizeBox, "32ND TRIPLET");
    chooseLfoItem (panel.stepSizeBox, "QUARTER NOTE");
    chooseLfoItem (panel.stepSizeBox, "124 BARS");
    EXPECT_EQ (reports.stepSizes, (std::vector<int> { 0, 1327, 4059 }));

    // Nothing selected reads as the first item of each menu.
    panel.stepSizeBox.setSelectedId (0, juce::sendNotificationSync);
    // Id 0 deselects in a ComboBox. The last step report was 4059, so the 0 comes from a new call.
    EXPECT_EQ (reports.stepSizes.back(), 0);
    panel.syncSourceBox.setSelectedId (0, juce::sendNotificationSync);
    EXPECT_EQ (reports.syncSources.back(), 0);
}

TEST (LfoSyncPanel, EachTabKeepsItsOwnChoices)
{
    LfoSyncPanel panel;
    LfoSyncReports reports;
    reports.listenTo (panel);

    showTab (panel, 1);
    chooseLfoItem (panel.syncSourceBox, "A6 GLOBAL CLOCK");
    chooseLfoItem (panel.stepSizeBox, "2 BARS");
    EXPECT_EQ (panel.lfoSyncSettings[1].syncSourceId, 2);
    EXPECT_EQ (panel.lfoSyncSettings[1].stepSizeId, 16);
    EXPECT_EQ (panel.lfoSyncSettings[0].syncSourceId, 1);

    showTab (panel, 0);
    EXPECT_EQ (panel.syncSourceBox.getText(), "LOCAL LFO CLOCK");
    EXPECT_EQ (panel.stepSizeBox.getText(), "QUARTER NOTE");
    showTab (panel, 1);
    EXPECT_EQ (panel.syncSourceBox.getText(), "A6 GLOBAL CLOCK");
    EXPECT_EQ (panel.stepSizeBox.getText(), "2 BARS");

    // The owner's selections inside the updating flag fire nothing and store nothing.
    EXPECT_EQ (reports.syncSources.size(), 1u);
    EXPECT_EQ (reports.stepSizes.size(), 1u);
    {
        const PanelUpdatingScope scope (panel.updatingFromCode);
        panel.syncSourceBox.setSelectedId (3, juce::sendNotificationSync);
        panel.stepSizeBox.setSelectedId (40, juce::sendNotificationSync);
    }
    EXPECT_EQ (reports.syncSources.size(), 1u);
    EXPECT_EQ (reports.stepSizes.size(), 1u);
    // Still the ids 2 and 16 chosen earlier, although the boxes were just set to 3 and 40.
    EXPECT_EQ (panel.lfoSyncSettings[1].syncSourceId, 2);
    EXPECT_EQ (panel.lfoSyncSettings[1].stepSizeId, 16);

    // An index outside 0..3 writes the nearest record.
    panel.selectedLfoTabIndex = 9;
    // The panel limits 9 to 3 when it stores, while the index field itself accepts the 9.
    chooseLfoItem (panel.stepSizeBox, "1 BAR");
    EXPECT_EQ (panel.lfoSyncSettings[3].stepSizeId, 15);
}

TEST (LfoSyncPanel, TheSampleAndHoldTabNamesItsOwnClock)
{
    LfoSyncPanel panel;
    chooseLfoItem (panel.syncSourceBox, "MIDI CLOCK");
    panel.selectedLfoTabIndex = 3;
    panel.populateSyncSourceMenu();
    EXPECT_EQ (panel.syncSourceBox.getItemText (0), "LOCAL S&H CLOCK");
    EXPECT_EQ (panel.syncSourceBox.getText(), "MIDI CLOCK");

    panel.syncSourceBox.setSelectedId (1, juce::dontSendNotification);
    panel.selectedLfoTabIndex = 2;
    panel.populateSyncSourceMenu();
    EXPECT_EQ (panel.syncSourceBox.getText(), "LOCAL LFO CLOCK");
    panel.syncSourceBox.setSelectedId (0, juce::dontSendNotification);
    panel.populateSyncSourceMenu();
    // With nothing selected there is no choice to keep, so the refill falls back to id 1.
    EXPECT_EQ (panel.syncSourceBox.getSelectedId(), 1);
}

TEST (LfoSyncPanel, Layout)
{
    LfoSyncPanel panel;
    panel.setSize (300, 106);
    // Stacked from the top: label 18, gap 2, box 30, gap 4, then the same again, which ends at 74
    // + 30 = 104.
    EXPECT_EQ (panel.syncSourceLabel.getBounds(), juce::Rectangle<int> (0, 0, 300, 18));
    EXPECT_EQ (panel.syncSourceBox.getBounds(), juce::Rectangle<int> (0, 20, 300, 30));
    EXPECT_EQ (panel.stepSizeLabel.getBounds(), juce::Rectangle<int> (0, 54, 300, 18));
    EXPECT_EQ (panel.stepSizeBox.getBounds(), juce::Rectangle<int> (0, 74, 300, 30));

    panel.setSize (300, 40);
    // Label and gap use 20 of the 40 pixels, so the box gets 20 instead of 30 and the second pair
    // gets nothing.
    EXPECT_EQ (panel.syncSourceBox.getBounds(), juce::Rectangle<int> (0, 20, 300, 20));
    EXPECT_TRUE (panel.stepSizeLabel.getBounds().isEmpty());
    EXPECT_TRUE (panel.stepSizeBox.getBounds().isEmpty());
}
