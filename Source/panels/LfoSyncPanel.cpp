/*
 * Offers the sync source and step size menus and remembers the choices per tab. A user's choice is
 * first stored in the selected tab's record and then reported as a raw value. With
 * updatingFromCode set, both steps are skipped, so the owner can switch tabs without altering a
 * record.
 */
#include "panels/LfoSyncPanel.h"

#include "data/params/A6LfoValues.h"
#include "panels/SectionPanel.h"
#include "style/A6Palette.h"

namespace
{
constexpr float lfoSyncCaptionFontHeight = 12.5f;
// Zero-based index of the fourth tab.
constexpr int sampleHoldTab = 3;
} // namespace

LfoSyncPanel::LfoSyncPanel()
{
    addAndMakeVisible (syncSourceLabel);
    configureTextLabel (syncSourceLabel, "SYNC SOURCE");
    addAndMakeVisible (stepSizeLabel);
    configureTextLabel (stepSizeLabel, "STEP SIZE");

    addAndMakeVisible (syncSourceBox);
    setA6LcdComboBoxColours (syncSourceBox, true);
    addAndMakeVisible (stepSizeBox);
    setA6LcdComboBoxColours (stepSizeBox, true);

    populateSyncSourceMenu();

    stepSizeBox.clear (juce::dontSendNotification);
    int quarterNoteId = 0;
    for (int row = 0; row < A6StepSizes::count; ++row)
    {
        const juce::String label (A6StepSizes::labels()[(size_t) row].data(),
                                  A6StepSizes::labels()[(size_t) row].size());
        // Ids are row + 1 because a ComboBox uses id 0 for "nothing selected".
        stepSizeBox.addItem (label, row + 1);
        if (label == "QUARTER NOTE")
            quarterNoteId = row + 1;
    }
    // Falls back to the first row if no label reads "QUARTER NOTE".
    stepSizeBox.setSelectedId (quarterNoteId > 0 ? quarterNoteId : 1, juce::dontSendNotification);

    syncSourceBox.onChange = [this]
    {
        storeSelectedIds();
        if (! updatingFromCode && onSyncSourceChanged)
            onSyncSourceChanged (A6LfoValues::syncSourceRawForId (syncSourceBox.getSelectedId()));
    };
    stepSizeBox.onChange = [this]
    {
        storeSelectedIds();
        // Turns the id back into a row: id 5 gives row 4. With nothing selected the id is 0, which
        // is raised to 1 and so gives row 0.
        if (! updatingFromCode && onStepSizeChanged)
            onStepSizeChanged (
                A6StepSizes::rawForRow (juce::jlimit (1, A6StepSizes::count, stepSizeBox.getSelectedId()) - 1));
    };
}

LfoSyncPanel::~LfoSyncPanel() = default;

void LfoSyncPanel::configureTextLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::styleCaption (label, text, lfoSyncCaptionFontHeight);
}

void LfoSyncPanel::storeSelectedIds()
{
    // During a tab switch the index may already name the new tab while the menus still show the
    // old one's choices; storing then would overwrite the new tab's record.
    if (updatingFromCode)
        return;
    // The clamp keeps a stray index inside the four records.
    auto& record = lfoSyncSettings[(size_t) juce::jlimit (0, 3, selectedLfoTabIndex)];
    record.syncSourceId = syncSourceBox.getSelectedId();
    record.stepSizeId = stepSizeBox.getSelectedId();
}

void LfoSyncPanel::populateSyncSourceMenu()
{
    // Read before clear, which drops the selection. The ids mean the same on each tab; only the
    // text of id 1 differs.
    const auto selected = syncSourceBox.getSelectedId();
    syncSourceBox.clear (juce::dontSendNotification);
    syncSourceBox.addItem (selectedLfoTabIndex == sampleHoldTab ? "LOCAL S&H CLOCK" : "LOCAL LFO CLOCK", 1);
    syncSourceBox.addItem ("A6 GLOBAL CLOCK", 2);
    syncSourceBox.addItem ("MIDI CLOCK", 3);
    syncSourceBox.setSelectedId (selected >= 1 && selected <= 3 ? selected : 1, juce::dontSendNotification);
}

void LfoSyncPanel::resized()
{
    // Each 52 high row uses 18 + 2 + 30 = 50, so the second caption starts at 54 and its menu ends
    // at 104.
    auto area = getLocalBounds();
    auto upper = area.removeFromTop (juce::jmin (area.getHeight(), 52));
    area.removeFromTop (2);
    auto lower = area.removeFromTop (52);

    syncSourceLabel.setBounds (upper.removeFromTop (18));
    upper.removeFromTop (2);
    syncSourceBox.setBounds (upper.removeFromTop (30));

    stepSizeLabel.setBounds (lower.removeFromTop (18));
    lower.removeFromTop (2);
    stepSizeBox.setBounds (lower.removeFromTop (30));
}
