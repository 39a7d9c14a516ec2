/*
 * Checks a panel with two sync choices of which at most one is selected. Clicks go in through the
 * buttons, and the selection field, the callback value and the LED images have to agree after each
 * one. Two static functions translate between that selection and the stored value, and the last
 * test fixes the geometry.
 */
#include "PanelTestSupport.h"
#include "panels/Osc2ToOsc1FmPanel.h"

#include <gtest/gtest.h>

TEST (ModsPanel, ChildrenAreTheTwoSyncChoicesInOrder)
{
    ModsPanel panel;
    expectChildManifest (panel, {
                                    { "HARD Sync Button", "TextButton" },
                                    { "HARD Sync LED", "ImageComponent" },
                                    { "HARD Sync Label", "Label" },
                                    { "SOFT Sync Button", "TextButton" },
                                    { "SOFT Sync LED", "ImageComponent" },
                                    { "SOFT Sync Label", "Label" },
                                });
    EXPECT_EQ (panel.syncLabels[0].getText(), "HARD");
    EXPECT_EQ (panel.syncLabels[1].getText(), "SOFT");
    EXPECT_EQ (panel.selectedSync, ModsPanel::noSync);
}

TEST (ModsPanel, EveryClickReportsTheNewSelectionAndMovesTheLight)
{
    const LedImageSet images;
    ModsPanel panel;
    images.giveTo (panel);
    std::vector<int> reported;
    panel.onSyncSelectionChanged = [&reported] (int selection) { reported.push_back (selection); };

    struct Step
    {
        int slot;
        int selection;
        bool hardLit, softLit;
    };
    // Clicking the lit slot again clears the selection and reports -1. The steps build on each
    // other, so their order matters.
    const Step steps[] = {
        { 0, 0, true, false }, { 0, -1, false, false }, { 1, 1, false, true }, { 0, 0, true, false }
    };
    for (const auto& step : steps)
    {
        click (panel.syncButtons[static_cast<size_t> (step.slot)]);
        EXPECT_EQ (panel.selectedSync, step.selection);
        EXPECT_TRUE (panel.syncLeds[0].getImage() == (step.hardLit ? images.on : images.off));
        EXPECT_TRUE (panel.syncLeds[1].getImage() == (step.softLit ? images.on : images.off));
    }
    EXPECT_EQ (reported, (std::vector<int> { 0, -1, 1, 0 }));
}

TEST (ModsPanel, SelectionAndTheStoredSyncValueMapBothWays)
{
    // Raw 1 and 2 are taken as plain codes for hard and soft, while larger values are read as a
    // scale: 5 and 3071 are hard, 3072 and 4000 are soft.
    const std::pair<int, int> fromRaw[] = { { 2, ModsPanel::softSync },    { 0, ModsPanel::noSync },
                                            { -3, ModsPanel::noSync },     { 1, ModsPanel::hardSync },
                                            { 4000, ModsPanel::softSync }, { 3072, ModsPanel::softSync },
                                            { 3071, ModsPanel::hardSync }, { 5, ModsPanel::hardSync } };
    for (const auto& [raw, selection] : fromRaw)
        EXPECT_EQ (ModsPanel::selectionForSyncRaw (raw), selection) << raw;

    // A selection outside the known ones, such as 7, stores 0 just as no sync does.
    const std::pair<int, int> toRaw[] = {
        { ModsPanel::hardSync, 1 }, { ModsPanel::softSync, 2 }, { ModsPanel::noSync, 0 }, { 7, 0 }
    };
    for (const auto& [selection, raw] : toRaw)
        EXPECT_EQ (ModsPanel::syncRawForSelection (selection), raw) << selection;
}

TEST (ModsPanel, TwoColumnsWithAnEighteenPixelGap)
{
    ModsPanel panel;
    panel.setSize (150, 68);
    // Each column gets (150 - 18) / 2 = 66, so the button centres lie at 33 and at 84 + 33 = 117.
    EXPECT_EQ (panel.syncButtons[0].getBounds(), juce::Rectangle<int> (21, 8, 24, 24));
    EXPECT_EQ (panel.syncButtons[1].getBounds(), juce::Rectangle<int> (105, 8, 24, 24));
    EXPECT_EQ (panel.syncLeds[1].getBounds(), juce::Rectangle<int> (126, 29, 18, 18));
    EXPECT_EQ (panel.syncLabels[0].getBounds(), juce::Rectangle<int> (13, 45, 40, 18));

    // Narrower than the gap: both columns collapse to the left edge.
    panel.setSize (10, 68);
    // With no column width left, the 24-pixel buttons centre on x 0 and x 10, hence 0 - 12 and 10
    // - 12.
    EXPECT_EQ (panel.syncButtons[0].getX(), -12);
    EXPECT_EQ (panel.syncButtons[1].getX(), -2);
}
