/*
 * Checks the rectangles that placeProgramSelectionGrid computes from a card's bounds: the 128 slot
 * buttons and, in a band below them, the tag buttons with the editing columns on either side. One
 * test fixes exact positions on a large card, the other the lower limits on cards too small for
 * the content.
 */
#include "data/layout/A6WindowLayout.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

// The Program Selection card's grid and its companions, placed in the card's
// bounds.

namespace ProgramSelectionGridTestFile
{
using A6WindowLayout::placeProgramSelectionGrid;

TEST (ProgramSelectionGrid, ACardOf1280By800PlacesTheGridAndItsCompanions)
{
    const auto p = placeProgramSelectionGrid ({ 0, 0, 1280, 800 });
    EXPECT_EQ (p.slotButtons[0], (LayoutRect { 16, 48, 150, 31 }));
    // Slots run down the columns, 16 to a column: slot 17 is column 1, row 1, at 16 + 156 and 48 +
    // 37. The steps are a button of 150 by 31 plus a gap of 6.
    EXPECT_EQ (p.slotButtons[17], (LayoutRect { 172, 85, 150, 31 }));
    EXPECT_EQ (p.slotButtons[127], (LayoutRect { 16 + 7 * 156, 48 + 15 * 37, 150, 31 }));

    EXPECT_EQ (p.tagsHeader, (LayoutRect { 241, 664, 824, 22 }));
    EXPECT_EQ (p.tagButtons[0], (LayoutRect { 241, 692, 96, 26 }));
    // The last tag button ends flush with the header above: 969 + 96 = 241 + 824 = 1065.
    EXPECT_EQ (p.tagButtons[23], (LayoutRect { 969, 754, 96, 26 }));
    EXPECT_EQ (p.editTagsLabel, (LayoutRect { 48, 664, 82, 28 }));
    EXPECT_EQ (p.editTagsButton, (LayoutRect { 20, 669, 22, 18 }));
    EXPECT_EQ (p.editTagsLed, (LayoutRect { 134, 670, 16, 16 }));
    EXPECT_EQ (p.tagNameEditor, (LayoutRect { 17, 704, 176, 26 }));
    EXPECT_EQ (p.tagNameLabel, (LayoutRect { 17, 734, 176, 18 }));
    EXPECT_EQ (p.clearAllTagsBadge, (LayoutRect { 17, 756, 176, 22 }));
    EXPECT_EQ (p.programNameCaption, (LayoutRect { 1083, 664, 180, 18 }));
    EXPECT_EQ (p.programNameEditor, (LayoutRect { 1083, 686, 180, 26 }));
    EXPECT_EQ (p.bankNameCaption, (LayoutRect { 1083, 721, 180, 18 }));
    EXPECT_EQ (p.bankNameEditor, (LayoutRect { 1083, 743, 180, 26 }));
}

TEST (ProgramSelectionGrid, SmallCardsKeepEighteenPixelButtonsAndNoNegativeSizes)
{
    // The height stops shrinking at 18, even where 16 such rows no longer fit the card.
    EXPECT_EQ (placeProgramSelectionGrid ({ 0, 0, 1280, 600 }).slotButtons[5].height, 18);
    EXPECT_EQ (placeProgramSelectionGrid ({ 0, 0, 1280, 100 }).slotButtons[5].height, 18) << "a tiny grid area";

    // 76 px: a band of 16, so the companion columns get no height.
    const auto band16 = placeProgramSelectionGrid ({ 0, 0, 1280, 76 });
    for (const auto& r : { band16.editTagsLabel, band16.tagNameEditor, band16.programNameCaption,
                           band16.programNameEditor, band16.bankNameCaption, band16.bankNameEditor })
        EXPECT_EQ (r.height, 0) << r;

    // One card is too narrow for its columns, the other is empty and away from the origin; sizes
    // must stop at 0.
    for (const auto& area : { LayoutRect { 0, 0, 60, 800 }, LayoutRect { 5, 5, 0, 0 } })
    {
        const auto p = placeProgramSelectionGrid (area);
        for (const auto& r : p.slotButtons)
            EXPECT_GE (r.width, 0) << r;
        for (const auto& r : { p.editTagsLabel, p.tagNameEditor, p.programNameEditor, p.bankNameEditor })
        {
            EXPECT_GE (r.width, 0) << r;
            EXPECT_GE (r.height, 0) << r;
        }
    }
}
} // namespace ProgramSelectionGridTestFile
