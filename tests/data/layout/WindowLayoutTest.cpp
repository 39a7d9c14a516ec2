/*
 * Checks where the controls, panels and popups of the window go, using exact pixel rectangles.
 * Most tests start from the frames of a 1280 x 1024 window, held in one shared constant, and pass
 * an inner frame to a placing function, so a change in the frame arithmetic fails here too. Some
 * tests feed one result into the next, such as the viewport height into the page overlays or the
 * help popup's room into its placement. Half-size, tiny and empty inputs show which lengths scale,
 * which stay fixed and which are clamped.
 */
#include "data/layout/A6WindowFrames.h"
#include "data/layout/A6WindowLayout.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace WindowLayoutTestFile
{

namespace
{
using namespace A6WindowLayout;

// Computed once, before the tests run, and never changed, so the tests can share it in any order.
// Its scale is 1, which is why the tests pass 1.0 beside it.
const auto design = A6WindowFrames::compute (1280, 1024);

TEST (TopBarLayout, WithoutALogoImageTheMenuButtonsAre199WideFrom235)
{
    // The logo is 2.12 x 92 = 195 wide, so the buttons start at 24 + 195 + 16 = 235. Up to the
    // right end at 1256 there are 1021 pixels; less four gaps of 6, a fifth of that is 199.
    const auto p = placeTopBar (design.topBarInner, 1.0, 0, 0, false);
    EXPECT_EQ (p.logo, (LayoutRect { 24, 22, 195, 92 }));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (p.menuButtons[(size_t) i], (LayoutRect { 235 + i * 205, 64, 199, 34 })) << i;
    // Outside diagnostic mode these two stay default rectangles, not merely hidden ones at their
    // usual place.
    EXPECT_EQ (p.lastNrpn, (LayoutRect {}));
    EXPECT_EQ (p.layoutModeButton, (LayoutRect {}));
}

TEST (TopBarLayout, InDiagnosticModeTheLayoutButtonTakesTheRightEndAndTheButtonsNarrowTo170)
{
    // The layout button starts at 1256 - 138 = 1118. That leaves 883 pixels, and five gaps of 6
    // instead of four, because one more separates the last menu button from it: 853 / 5 gives 170.
    const auto p = placeTopBar (design.topBarInner, 1.0, 0, 0, true);
    EXPECT_EQ (p.layoutModeButton, (LayoutRect { 1118, 64, 138, 34 }));
    EXPECT_EQ (p.lastNrpn, (LayoutRect { 235, 22, 1021, 30 }));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (p.menuButtons[(size_t) i], (LayoutRect { 235 + i * 176, 64, 170, 34 })) << i;
    // The division drops its remainder: the last button ends at 1109, 3 pixels before the limit of
    // 1112.
    EXPECT_LE (p.menuButtons[4].getRight(), p.layoutModeButton.x - 6);
}

TEST (TopBarLayout, TheLogoKeepsItsImageAspectAndTheBarScalesWithTheWindow)
{
    // A 600 x 200 image at the bar's 92 pixels: 276 wide.
    const auto withImage = placeTopBar (design.topBarInner, 1.0, 600, 200, false);
    EXPECT_EQ (withImage.logo, (LayoutRect { 24, 22, 276, 92 }));
    EXPECT_EQ (withImage.menuButtons[0].x, 24 + 276 + 16);

    // A zero-height image counts as none.
    EXPECT_EQ (placeTopBar (design.topBarInner, 1.0, 600, 0, false).logo.width, 195);

    const auto half = A6WindowFrames::compute (640, 512);
    // The margins scale as well. After the logo the gap of 16 becomes 8, so the display starts at
    // 12 + 98 + 8 = 118 and runs to the bar's right end at 628.
    const auto small = placeTopBar (half.topBarInner, half.scale, 0, 0, true);
    EXPECT_EQ (small.logo, (LayoutRect { 12, 11, 98, 46 }));              // round (2.12 x 46) = 97.5 -> 98
    EXPECT_EQ (small.layoutModeButton, (LayoutRect { 559, 32, 69, 17 })); // 138, 34 halved at y 11 + 15 + 6
    EXPECT_EQ (small.lastNrpn, (LayoutRect { 118, 11, 510, 15 }));
}

TEST (TopBarLayout, AWindowWithoutAreaPlacesNothingOfSize)
{
    // The scale is 1 here, so the zero widths have to come from the empty bar. Diagnostic mode
    // asks for the most room and would be the first to push a width below zero.
    const auto empty = A6WindowFrames::compute (0, 0);
    const auto p = placeTopBar (empty.topBarInner, empty.scale, 0, 0, true);
    EXPECT_EQ (p.logo.width, 0);
    for (const auto& b : p.menuButtons)
        EXPECT_EQ (b.width, 0);
}

TEST (TopBarMenuPanel, HeightFollowsTheOpenMenuAndStays190WithNone)
{
    // The panel overlaps the bar by 8 pixels: 12 + 112 - 8 = 116. A menu index of -1 stands for no
    // open menu.
    EXPECT_EQ (topBarMenuPanel (design.topBar, 1.0, -1), (LayoutRect { 12, 116, 1256, 190 }));
    const int heights[] = { 470, 470, 370, 370, 420 };
    for (int menu = 0; menu < 5; ++menu)
        EXPECT_EQ (topBarMenuPanel (design.topBar, 1.0, menu).height, heights[menu]);
    // An index past the last menu gets the same height as no menu.
    EXPECT_EQ (topBarMenuPanelHeight (5), 190);
    // The overlap of the bar is scaled; the heights are not.
    const auto half = A6WindowFrames::compute (640, 512);
    // The half-size bar ends at 62 and the overlap shrinks to 4, which gives 58.
    EXPECT_EQ (topBarMenuPanel (half.topBar, half.scale, 2), (LayoutRect { 6, 58, 628, 370 }));
}

TEST (PageAreaLayout, TabsAndViewportAtTheDesignSize)
{
    // Six tabs and five gaps of 6 share 922 pixels: 892 / 6 gives 148, so the last tab ends 4
    // pixels short of the right edge. The viewport starts 8 below the tabs, at 146 + 36 + 8 = 190,
    // and runs to the page's end at 862.
    const auto p = placePageArea (design.pageInner, 1.0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (p.tabs[(size_t) i], (LayoutRect { 334 + i * 154, 146, 148, 36 })) << i;
    EXPECT_EQ (p.viewport, (LayoutRect { 334, 190, 922, 672 }));
}

TEST (PageOverlays, SitAtTheBottomOfThePage)
{
    const auto vh = placePageArea (design.pageInner, 1.0).viewport.height;
    // The y values follow from the page's bottom at 862: 862 - 642 = 220 here, 862 - 448 = 414 for
    // the next one.
    EXPECT_EQ (mixSettingsOverlay (design.pageInner, vh), (LayoutRect { 334, 220, 922, 642 }));
    EXPECT_EQ (constructionPanel (design.pageInner, vh), (LayoutRect { 334, 414, 922, 448 }));
    // This one does not hang from the bottom: it starts at the y passed in, here the top of the
    // viewport.
    EXPECT_EQ (envelopeTriggerPopup (design.pageInner, 190), (LayoutRect { 334, 190, 922, 198 }));
    EXPECT_EQ (modOverlay (design.pageInner, 5), (LayoutRect { 334, 594, 922, 268 }));
    // The height grows in steps and not with each added item: 6 and 10 give the same, 11 the next
    // one.
    EXPECT_EQ (modOverlayHeight (6), 306);
    EXPECT_EQ (modOverlayHeight (10), 306);
    EXPECT_EQ (modOverlayHeight (11), 346);
    // A short viewport: the mix overlay shrinks with it, the construction panel keeps 320.
    EXPECT_EQ (mixSettingsOverlay (design.pageInner, 300).height, 300);
    EXPECT_EQ (constructionPanel (design.pageInner, 300).height, 320);
    // A negative viewport height must not become a negative overlay.
    EXPECT_EQ (mixSettingsOverlay (design.pageInner, -4).height, 0);
}

TEST (PageScrolling, AScrollBarOnlyForMoreThanEightPixelsOfOverflow)
{
    // Content height first, viewport height second; swapped, the overflow would be negative and no
    // bar would ever appear.
    EXPECT_FALSE (needsVerticalScrollBar (672, 672));
    EXPECT_FALSE (needsVerticalScrollBar (680, 672));
    EXPECT_TRUE (needsVerticalScrollBar (681, 672));
}

TEST (PageContentSecondPass, FollowsTheLowestTargetAndTheHeightOverride)
{
    struct Case
    {
        int lowest;
        // Empty means that no height override exists. The -1 in the failure message below is only
        // for printing and is never passed on.
        std::optional<int> pageHeight;
        int expected;
    };
    // The viewport is 672, so 688 is the last height that counts as fitting. The first pass gave
    // 700, which only the case without a target returns.
    const Case cases[] = {
        { 0, std::nullopt, 700 },   // no registered target: the first pass stands
        { 680, std::nullopt, 672 }, // within 16 of the viewport: no scrolling
        { 689, std::nullopt, 689 }, // beyond: the content follows the lowest target
        { 500, std::nullopt, 672 }, // never shorter than the viewport
        { 900, 680, 672 },          // an override within 16 of the viewport wins
        { 680, 900, 672 },          // everything fits: no scrolling
        { 800, 900, 900 },          // the larger of the two
        { 950, 900, 950 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (contentHeightAfterOverrides (672, c.lowest, c.pageHeight, 700), c.expected)
            << c.lowest << " " << c.pageHeight.value_or (-1);
}

TEST (SidebarPanes, SplitTheInnerSidebarAroundAScaledGap)
{
    // (716 - 10) / 2 = 353 for both panes; the lower one starts at 146 + 353 + 10 = 509.
    const auto panes = splitSidebar (design.sidebarInner, 1.0);
    EXPECT_EQ (panes.upper, (LayoutRect { 24, 146, 276, 353 }));
    EXPECT_EQ (panes.lower, (LayoutRect { 24, 509, 276, 353 }));
    EXPECT_EQ (panes.gap, 10);
}

TEST (SidebarToolPanes, InAPane300Wide)
{
    const LayoutRect content { 10, 40, 300, 317 };

    const auto notes = placeNotesPane (content);
    // Two buttons and their gap take 284 of the 300 pixels. They are numbered along the rows: 1 is
    // to the right of 0, and 2 is below it.
    for (const auto& button : notes.scopeButtons)
    {
        EXPECT_EQ (button.width, 139);
        EXPECT_EQ (button.height, 28);
    }
    EXPECT_EQ (notes.scopeButtons[1].x - notes.scopeButtons[0].getRight(), 6);
    EXPECT_EQ (notes.scopeButtons[2].y - notes.scopeButtons[0].getBottom(), 6);
    // The button block is 76 high and 8 pixels follow it, so the editor loses 84 of the 317.
    EXPECT_EQ (notes.editor, (LayoutRect { 10, 40 + 76 + 8, 300, 317 - 84 }));

    const auto morph = placeMorphPane (content);
    for (const auto& box : morph.endpoints)
        EXPECT_EQ (box.width, 64);
    for (const auto& slot : morph.slotDisplays)
        EXPECT_EQ (slot.width, 126);
    // The knob stands between endpoint 0 on its left and endpoint 4 on its right, with 8 pixels on
    // both sides.
    EXPECT_EQ (morph.endpoints[0].getRight() + 8, morph.knob.x);
    EXPECT_EQ (morph.knob.getRight() + 8, morph.endpoints[4].x);
    EXPECT_EQ (morph.slotDisplays[1].x - morph.slotDisplays[0].getRight(), 8);
    EXPECT_LE (morph.buttons[2].getRight(), morph.slotDisplays[1].getRight());
    EXPECT_EQ (morph.buttons[0].y, morph.slotDisplays[2].getBottom() + 5);

    const auto midi = placeMidiControlPane (content, true);
    EXPECT_EQ (midi.learnButton.width, 82);
    EXPECT_EQ (midi.clearButton.width, 82);
    // 2 pixels stay free at the top and the bottom of the pane: 317 - 4 = 313.
    EXPECT_EQ (midi.learnButton.getBottom(), 40 + 2 + 313);
    EXPECT_EQ (midi.choosers[1].x - midi.choosers[0].getRight(), 6);
    // Without the fourth chooser the third takes the whole width, and the fourth must be the
    // default rectangle and not a leftover.
    const auto noLsb = placeMidiControlPane (content, false);
    EXPECT_EQ (noLsb.choosers[2].width, 300);
    EXPECT_EQ (noLsb.choosers[3], LayoutRect {});

    const auto macros = placeMacrosPane (content);
    // Three labels of 94 and two gaps of 8 take 298 of the 300 pixels.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (macros.labels[(size_t) i].width, 94) << i;
    EXPECT_EQ (macros.labels[1].x - macros.labels[0].getRight(), 8);
    EXPECT_EQ (macros.info.getBottom(), content.getBottom());
    EXPECT_EQ (macros.assignModeButton.width, 112);
    EXPECT_EQ (macros.clearButton.width, 66);
    EXPECT_LE (macros.knobs[7].getBottom(), macros.info.y);
}

TEST (SidebarToolPanes, TinyPanesGiveNoNegativeSizes)
{
    // Nothing at all, less than the margins and gaps need, and a narrow pane. Subtracting fixed
    // margins from these would go below zero without a clamp.
    for (const auto& content : { LayoutRect { 0, 0, 0, 0 }, LayoutRect { 5, 5, 10, 3 }, LayoutRect { 0, 0, 40, 60 } })
    {
        const auto check = [] (const LayoutRect& r)
        {
            EXPECT_GE (r.width, 0);
            EXPECT_GE (r.height, 0);
        };
        const auto notes = placeNotesPane (content);
        for (const auto& r : notes.scopeButtons)
            check (r);
        check (notes.editor);
        const auto macros = placeMacrosPane (content);
        for (size_t i = 0; i < 8; ++i)
        {
            check (macros.labels[i]);
            check (macros.knobs[i]);
        }
        check (macros.info);
        const auto midi = placeMidiControlPane (content, true);
        check (midi.display);
        check (midi.information);
        check (midi.learnButton);
        check (midi.clearButton);
        for (size_t i = 0; i < 4; ++i)
            check (midi.choosers[i]);
    }
}

TEST (BottomBarLayout, AtTheDesignSize)
{
    // There is no scale argument: the sizes in this bar are fixed pixels, whatever the window.
    const auto p = placeBottomBar (design.bottomBarInner);
    EXPECT_EQ (p.patchNameDisplay, (LayoutRect { 391, 894, 368, 30 }));
    EXPECT_EQ (p.sequencerButton, (LayoutRect { 899, 894, 112, 30 }));
    EXPECT_EQ (p.trackingButton, (LayoutRect { 899, 931, 112, 30 }));
    EXPECT_EQ (p.clearKnobsButton, (LayoutRect { 899, 965, 112, 30 }));
    EXPECT_EQ (p.mixSettingsButton, (LayoutRect { 767, 894, 124, 30 }));
    EXPECT_EQ (p.bankNameDisplay, (LayoutRect { 50, 894, 108, 30 }));
    EXPECT_EQ (p.bankLabel, (LayoutRect { 50, 936, 108, 20 }));
    // Its right edge, 108 + 50 = 158, lines up with that of the bank label and the bank name.
    EXPECT_EQ (p.bankRightButton, (LayoutRect { 108, 961, 50, 20 }));
    EXPECT_EQ (p.programDownButton, (LayoutRect { 183, 986, 52, 20 }));
    // Groups at 39-pixel steps, their values under them, numbers at 43: both
    // rows end before the TRACKING and CLEAR KNOBS column.
    EXPECT_EQ (p.programGroupButtons[0], (LayoutRect { 391, 936, 35, 20 }));
    EXPECT_EQ (p.programGroupButtons[12], (LayoutRect { 859, 936, 35, 20 }));
    EXPECT_EQ (p.programGroupValues[12], (LayoutRect { 859, 956, 35, 14 }));
    EXPECT_EQ (p.programNumberButtons[0], (LayoutRect { 463, 975, 39, 20 }));
    EXPECT_EQ (p.programNumberButtons[9], (LayoutRect { 850, 975, 39, 20 }));
    EXPECT_LT (p.programGroupButtons[12].getRight(), p.trackingButton.x);
    EXPECT_LT (p.programNumberButtons[9].getRight(), p.clearKnobsButton.x);
    EXPECT_EQ (p.programLed, (LayoutRect { 1029, 936, 20, 20 }));
    EXPECT_EQ (p.mixLedLabel, (LayoutRect { 1056, 970, 83, 20 }));
}

TEST (BottomBarLayout, AShortBarGivesItsLowerRowsWhatIsLeft)
{
    // The LED rows start 42 and 76 pixels below the bar's top, past its 40 pixels, so they keep no
    // height; the first row of 30 still fits.
    const auto p = placeBottomBar ({ 0, 0, 1232, 40 });
    EXPECT_EQ (p.patchNameDisplay.height, 30);
    EXPECT_EQ (p.programLed.height, 0);
    EXPECT_EQ (p.mixLed.height, 0);
}

TEST (ProgramSelectionExpansion, GrowsUpToTwelvePixelsUnderTheTopBar)
{
    // From 12 + 112 + 12 = 136 down to the bottom bar's inner top at 894 is 758.
    EXPECT_EQ (programSelectionExpansion (design.topBar, design.bottomBar, design.bottomBarInner), (LayoutRect { 12, 136, 1256, 758 }));
    // A short window keeps at least 360 pixels, above the top bar if it must.
    const auto small = A6WindowFrames::compute (400, 320);
    // 360 is more than the whole window of 320, so the minimum wins over fitting in.
    EXPECT_EQ (programSelectionExpansion (small.topBar, small.bottomBar, small.bottomBarInner).height, 360);
}

TEST (CreditsPanel, CentredIn352Wide)
{
    // The panel is 352 wide with 16 taken off on both sides, and (1280 - 320) / 2 = 480. A window
    // of 200 is narrower than that, so the width follows it: 200 - 32 = 168.
    EXPECT_EQ (creditsPanel (1280, 1024), (LayoutRect { 480, 418, 320, 188 }));
    EXPECT_EQ (creditsPanel (200, 100).width, 168);
}

TEST (HelpPopup, TextHeightAddsEachLineStyleAndItsSpacing)
{
    EXPECT_EQ (helpTextHeight ({}, 4), 8);
    // 22 + 2, 18.5 + 1, 14 + 2, 18.5 + 2 = 80, plus 2 x 3.
    EXPECT_EQ (helpTextHeight ({ { 0, false }, { 1, true }, { 2, false }, { 7, false } }, 3), 86);
    // 18.5 + 1 rounds up to 20.
    EXPECT_EQ (helpTextHeight ({ { 1, true } }, 0), 20);
}

TEST (HelpPopup, BesideTheSidebarDisplayWithinThePage)
{
    const auto page = placePageArea (design.pageInner, 1.0);
    const LayoutRect sidebarDisplay { 32, 560, 260, 290 };
    const auto room = helpPopupRoom (design.pageInner, design.bottomBarInner.y, page.viewport.y, sidebarDisplay);
    // ASSERT, because reading an empty optional below would be undefined.
    ASSERT_TRUE (room.has_value());
    // 14 pixels to the right of the sidebar display, which ends at 32 + 260 = 292.
    EXPECT_EQ (room->x, 306);
    EXPECT_EQ (room->width, 440);
    EXPECT_EQ (room->top, 190);
    EXPECT_EQ (room->room, 672);

    // Without an image the popup is at least 300 high and its bottom is 16 above
    // the room's end, but never below the sidebar display's top.
    const auto p = placeHelpPopup (*room, 100, 0, sidebarDisplay);
    EXPECT_EQ (p.header, (LayoutRect { 306, 546, 440, 88 }));
    EXPECT_EQ (p.closeButton, (LayoutRect { 652, 556, 84, 24 }));
    EXPECT_EQ (p.display, (LayoutRect { 306, 634, 440, 212 }));
    EXPECT_EQ (p.image, (LayoutRect {}));
    EXPECT_EQ (p.reservedImageHeight, 0);

    // An image of 2:1 at width 440: (440 - 36) / 2 = 202 high, 14 above the bottom.
    const auto imageHeight = helpPopupImageHeight (room->width, 800, 400);
    EXPECT_EQ (imageHeight, 202);
    // This sidebar display starts at 160, above the room's top of 190, so the popup stops 16 below
    // that top, at 206.
    const auto withImage = placeHelpPopup (*room, 100, imageHeight, { 32, 160, 260, 290 });
    EXPECT_EQ (withImage.header.y, 206);
    EXPECT_EQ (withImage.display.height, 420 - 88);
    EXPECT_EQ (withImage.image, (LayoutRect { 324, 206 + 88 + 420 - 102 - 202, 404, 202 }));
    EXPECT_EQ (withImage.reservedImageHeight, 221);
}

TEST (HelpPopup, ImageHeightIsClampedTo70And235)
{
    EXPECT_EQ (helpPopupImageHeight (440, 4000, 100), 70);
    EXPECT_EQ (helpPopupImageHeight (440, 100, 4000), 235);
    // A side of 0 means no image and gives 0, not the minimum of 70.
    EXPECT_EQ (helpPopupImageHeight (440, 0, 100), 0);
}

TEST (HelpPopup, HiddenWhenThePageIsTooSmall)
{
    const LayoutRect sidebarDisplay { 32, 560, 260, 290 };
    // 180 is the narrowest page that still gets a popup. In the next line the width is ample, but
    // only 146 + 230 - 190 = 186 pixels are left below the viewport's top.
    EXPECT_FALSE (helpPopupRoom ({ 334, 146, 179, 716 }, 894, 190, sidebarDisplay).has_value());
    EXPECT_FALSE (helpPopupRoom ({ 334, 146, 922, 230 }, 894, 190, sidebarDisplay).has_value());
    EXPECT_TRUE (helpPopupRoom ({ 334, 146, 180, 716 }, 894, 190, sidebarDisplay).has_value());
}

TEST (LastNrpnGuard, AnOverrideReachingTheLogoOrItsMarginIsTakenBack)
{
    const LayoutRect logo { 24, 22, 195, 92 };
    const LayoutRect placed { 235, 22, 1021, 30 };
    EXPECT_TRUE (lastNrpnOverrideCoversLogo ({ 100, 30, 200, 30 }, logo, placed));
    EXPECT_TRUE (lastNrpnOverrideCoversLogo ({ 225, 22, 100, 30 }, logo, placed)); // within the 8-pixel margin
    // The logo ends at 24 + 195 = 219, and 219 + 8 = 227. Touching the margin's edge does not
    // count as covering it, while 225 above lies inside.
    EXPECT_FALSE (lastNrpnOverrideCoversLogo ({ 227, 22, 100, 30 }, logo, placed));
    EXPECT_FALSE (lastNrpnOverrideCoversLogo ({ 100, 200, 200, 30 }, logo, placed)); // below the logo
    // An override without width covers nothing, even though its position is inside the logo.
    EXPECT_FALSE (lastNrpnOverrideCoversLogo ({ 100, 30, 0, 30 }, logo, placed));
    EXPECT_FALSE (lastNrpnOverrideCoversLogo ({ 100, 30, 200, 30 }, logo, {})); // nothing placed to go back to
}
} // namespace

} // namespace WindowLayoutTestFile
