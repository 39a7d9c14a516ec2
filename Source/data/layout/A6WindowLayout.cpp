/*
 * Computes the rectangles of the main window's bars, sidebar panes, overlays and popups as plain
 * arithmetic on the areas passed in. The top bar, page tabs and sidebar split scale their gaps and
 * strips with the window, while pane contents, the bottom bar and popups use fixed design pixels.
 * Many placements keep a running remainder and clamp the next strip to it, so the order of the
 * cuts decides which control shrinks first. For the help popup, helpPopupRoom settles the width,
 * the image height follows from that width, and placeHelpPopup combines both with the text height.
 */
#include "data/layout/A6WindowLayout.h"

#include "data/layout/LayoutCuts.h"

#include <algorithm>
#include <cmath>

namespace A6WindowLayout
{
using namespace LayoutCuts;
using A6WindowFrames::scaled;

TopBarPlacement placeTopBar (LayoutRect t, double scale, int logoImageWidth, int logoImageHeight, bool diagnosticMode)
{
    TopBarPlacement p;
    const auto bg = scaled (6, scale);

    int logoWidth = 0;
    if (t.height > 0)
    {
        // Without a usable image size the logo takes an aspect of 2.12, so a bar 100 high reserves
        // 212 pixels for it.
        const auto aspect =
            logoImageWidth > 0 && logoImageHeight > 0 ? (double) logoImageWidth / logoImageHeight : 2.12;
        logoWidth = std::max (1, roundHalfAwayFromZero (aspect * t.height));
    }

    // The bar is cut twice from the same t: free tracks the width beside the logo, rows the
    // height. At scale 1.0 the menu row starts 30 + 12 = 42 below the bar's top.
    auto free = t;
    p.logo = takeLeft (free, logoWidth);
    skipLeft (free, scaled (16, scale));

    auto rows = t;
    const auto lastNrpnStrip = takeTop (rows, scaled (30, scale));
    skipTop (rows, scaled (12, scale));
    const auto menuRowY = rows.y;
    const auto menuHeight = std::min (scaled (34, scale), rows.height);

    if (diagnosticMode)
    {
        // The button column and its gap must come off free before the menu width is computed, so
        // the five menus share only what is left of it.
        const auto buttonColumn = takeRight (free, scaled (138, scale));
        p.layoutModeButton = { buttonColumn.x, menuRowY, buttonColumn.width, menuHeight };
        takeRight (free, bg);
        // The readout spans over the LAYOUT button's column to the bar's end.
        p.lastNrpn = { free.x, t.y, std::max (0, t.getRight() - free.x), lastNrpnStrip.height };
    }
    else
    {
        // The window title has no place of its own: the strip the last-NRPN
        // readout takes in diagnostic mode, over the menu row.
        p.title = { free.x, t.y, free.width, lastNrpnStrip.height };
    }

    // Five buttons and four gaps. Integer division leaves up to 4 pixels unused at the right: 1000
    // wide with gaps of 6 gives 976 / 5 = 195 each and 1 pixel over.
    const auto menuWidth = (free.width - 4 * bg) / 5;
    LayoutRect row { free.x, menuRowY, free.width, menuHeight };
    for (auto& button : p.menuButtons)
    {
        button = takeLeft (row, menuWidth);
        skipLeft (row, bg);
    }
    return p;
}

// Heights are in design pixels and are not scaled. An index outside 0 to 4, such as -1, falls back
// to 190.
int topBarMenuPanelHeight (int activeMenuIndex)
{
    static constexpr std::array<int, 5> heights { 470, 470, 370, 370, 420 };
    return activeMenuIndex >= 0 && activeMenuIndex < (int) heights.size() ? heights[(size_t) activeMenuIndex] : 190;
}

LayoutRect topBarMenuPanel (LayoutRect bar, double scale, int activeMenuIndex)
{
    // The panel starts a scaled 8 pixels above the bar's bottom edge, so it overlaps the bar
    // rather than hanging below it.
    return { bar.x, bar.getBottom() - scaled (8, scale), std::max (0, bar.width),
             topBarMenuPanelHeight (activeMenuIndex) };
}

PageAreaPlacement placePageArea (LayoutRect p, double scale)
{
    PageAreaPlacement placement;
    const auto bg = scaled (6, scale);
    const auto tabHeight = std::min (scaled (36, scale), p.height);
    // Six tabs with five gaps between them.
    const auto tabWidth = (p.width - 5 * bg) / 6;

    LayoutRect row { p.x, p.y, p.width, tabHeight };
    for (auto& tab : placement.tabs)
    {
        tab = takeLeft (row, tabWidth);
        skipLeft (row, bg);
    }

    auto below = p;
    skipTop (below, tabHeight);
    skipTop (below, scaled (8, scale));
    placement.viewport = below;
    return placement;
}

bool needsVerticalScrollBar (int contentHeight, int viewportHeight)
{
    // Up to 8 pixels of overhang are tolerated: in a viewport of 592, content of 600 gets no
    // scroll bar and 601 does.
    return contentHeight > viewportHeight + 8;
}

// Picks the page height from the viewport height vh, the lowest target edge and an optional
// override. With vh = 600, targets down to 616 count as fitting and give 600, while 617 gives 617.
// An override matters only if it exceeds 616 and the targets don't fit: lowest 650 with override
// 700 gives 700. A smaller override holds the page at vh. The result is never below vh, except
// when no target has a positive bottom and the current height is returned untouched.
int contentHeightAfterOverrides (int vh, int lowestTargetBottom, std::optional<int> pageHeightOverride,
                                 int currentContentHeight)
{
    if (lowestTargetBottom <= 0)
        return currentContentHeight;

    const auto fits = lowestTargetBottom <= vh + 16;
    int height = vh;
    if (! pageHeightOverride.has_value())
        height = fits ? vh : lowestTargetBottom;
    else if (*pageHeightOverride > vh + 16 && ! fits)
        height = std::max (lowestTargetBottom, *pageHeightOverride);
    return std::max (height, vh);
}

int modOverlayHeight (int activeTabCount)
{
    if (activeTabCount < 6)
        return 268;
    return activeTabCount <= 10 ? 306 : 346;
}

LayoutRect modOverlay (LayoutRect p, int activeTabCount)
{
    // p is a copy, so cutting the overlay from it leaves the caller's rectangle as it was.
    return takeBottom (p, modOverlayHeight (activeTabCount));
}

LayoutRect envelopeTriggerPopup (LayoutRect p, int viewportY)
{
    return { p.x, viewportY, p.width, 198 };
}

LayoutRect mixSettingsOverlay (LayoutRect p, int viewportHeight)
{
    // Anchored to the bottom of p: a tall viewport stops growing the overlay at 642, and a
    // negative height becomes 0.
    const auto height = std::max (0, std::min (viewportHeight, 642));
    return { p.x, p.getBottom() - height, p.width, height };
}

LayoutRect constructionPanel (LayoutRect p, int viewportHeight)
{
    // Two thirds of the viewport, but at least 320, a floor that takes over below a viewport of
    // 480. The bottom edge stays fixed, so extra height extends upward.
    const auto height = std::max (320, (2 * viewportHeight) / 3);
    return { p.x, p.getBottom() - height, p.width, height };
}

SidebarPanes splitSidebar (LayoutRect s, double scale)
{
    SidebarPanes panes;
    panes.gap = scaled (10, scale);
    // Both panes get the same height, so an odd pixel stays unused at the bottom: 781 high with a
    // gap of 10 gives 771 / 2 = 385 twice.
    const auto paneHeight = std::max (0, (s.height - panes.gap) / 2);
    auto column = s;
    panes.upper = takeTop (column, paneHeight);
    skipTop (column, panes.gap);
    panes.lower = { column.x, column.y, column.width, paneHeight };
    return panes;
}

// Lays out a knob flanked by two columns of four endpoint boxes, a 2 x 2 block of slots under it
// and three buttons below. Sizes are settled first, because the knob takes what boxes, slots and
// buttons leave, and positions are derived from them afterwards. A pane of 276 x 353 gives boxes
// of 62 x 24, slots of 126 x 62 and a knob of 112.
MorphPanePlacement placeMorphPane (LayoutRect c)
{
    const auto x = c.x, y0 = c.y, w = c.width, h = c.height;
    const auto m = std::max (w - 16, 0);
    const auto f = std::max (h - 4, 0);
    // Each fixed size below is the value its formula reaches at the threshold, so sizes change
    // without a jump and stop shrinking there: at 240 wide, (240 - 136) / 2 = 52. When a threshold
    // or divisor changes, the floor has to change with it.
    const auto boxWidth = w - 16 < 240 ? 52 : std::min ((m - 136) / 2, 64);
    const auto boxHeight = h - 4 < 240 ? 20 : std::min (f / 12, 24);
    const auto slotWidth = w - 16 < 224 ? 108 : std::min ((m - 8) / 2, 126);
    const auto buttonHeight = h - 4 < 260 ? 20 : std::min (f / 13, 24);
    const auto slotHeight = f - buttonHeight < 218 ? 48 : std::min ((f - buttonHeight - 122) / 2, 62);
    // The 18 covers the vertical gaps used further down: 5 under the knob, 8 between the slot rows
    // and 5 above the buttons. The 16 is the 8 on either side of the knob.
    const auto knobSize =
        std::max (96, std::min ({ 112, f - buttonHeight - 2 * slotHeight - 18, m - 2 * boxWidth - 16 }));
    // A third of the spare height goes above the knob, at most 8; the rest stays below the
    // buttons.
    const auto topGap = std::min (std::max (f - buttonHeight - 2 * slotHeight - knobSize - 18, 0) / 3, 8);
    const auto cx = x + m / 2 + 8;
    const auto left = cx - (knobSize + 2 * boxWidth + 16) / 2;
    const auto right = left + boxWidth + knobSize + 16;

    MorphPanePlacement p;
    const auto knobTop = y0 + 2 + topGap;
    p.knob = { left + boxWidth + 8, knobTop, knobSize, knobSize };
    // Centres four boxes and their three gaps of 4 on the knob's middle. Endpoints 0 to 3 run down
    // the left side and 4 to 7 down the right.
    const auto vy = knobTop + knobSize / 2 - (4 * boxHeight + 12) / 2;
    for (int i = 0; i < 4; ++i)
    {
        p.endpoints[(size_t) i] = { left, vy + i * (boxHeight + 4), boxWidth, boxHeight };
        p.endpoints[(size_t) i + 4] = { right, vy + i * (boxHeight + 4), boxWidth, boxHeight };
    }
    const auto px1 = cx - slotWidth - 4;
    const auto py1 = knobTop + knobSize + 5;
    for (int i = 0; i < 4; ++i)
        p.slotDisplays[(size_t) i] = { px1 + (i % 2) * (slotWidth + 8), py1 + (i / 2) * (slotHeight + 8), slotWidth,
                                       slotHeight };
    const auto by = py1 + 2 * slotHeight + 13;
    // Three buttons with two gaps of 8 span the width of the slot block, 2 * slotWidth + 8, hence
    // the subtraction of 8 after taking off 16.
    const auto bw = (2 * slotWidth - 8) / 3;
    for (int k = 0; k < 3; ++k)
        p.buttons[(size_t) k] = { px1 + k * (bw + 8), by, bw, buttonHeight };
    return p;
}

// Height is handed out by priority: the button row first, then the info strip at the bottom, then
// the two sliders above it, and the six rotary knobs get the remainder. A shrinking pane therefore
// squeezes the rotaries first. At 353 high the info gets 58, the sliders 104 and the rotaries 145.
MacrosPanePlacement placeMacrosPane (LayoutRect c)
{
    const auto x = c.x, y0 = c.y, w = std::max (c.width, 0), h = std::max (c.height, 0);
    MacrosPanePlacement p;

    const auto rowHeight = std::min (h, 26);
    const auto ledWidth = std::min (w, 26);
    p.led = { x + (ledWidth - 20) / 2, y0 + (rowHeight - 20) / 2, 20, 20 };
    auto remaining = w - ledWidth;
    const auto gap1 = std::min (remaining, 6);
    remaining -= gap1;
    const auto assignWidth = std::min (remaining, 112);
    p.assignModeButton = { x + ledWidth + gap1, y0, assignWidth, rowHeight };
    remaining -= assignWidth;
    const auto gap2 = std::min (remaining, 6);
    remaining -= gap2;
    p.clearButton = { p.assignModeButton.getRight() + gap2, y0, std::min (remaining, 66), rowHeight };

    const auto gapBelow = std::min (h - rowHeight, 6);
    const auto areaTop = y0 + rowHeight + gapBelow;
    const auto area = h - rowHeight - gapBelow;
    const auto infoHeight = std::min (area, 58);
    p.info = { x, areaTop + area - infoHeight, w, infoHeight };

    const auto knobs = area - infoHeight - std::min (area - infoHeight, 6);
    // 104 is two slider blocks of 48 (an 18 label over a 30 slider) with a gap of 8.
    const auto sliders = std::min (knobs, 104);
    const auto slidersTop = areaTop + knobs - sliders;
    const auto rotary = knobs - sliders - std::min (knobs - sliders, 8);

    const auto columnWidth = std::max (w - 16, 0) / 3;
    const auto rowSpan = std::max (rotary - 8, 0) / 2;
    const auto labelHeight = std::min (rowSpan, 18);
    // Indices 0 to 5 are the rotaries in two rows of three; 6 and 7 are the full-width sliders
    // placed after the loop.
    for (int i = 0; i < 6; ++i)
    {
        const auto column = x + (i % 3) * (columnWidth + 8);
        const auto row = areaTop + (i / 3) * (rowSpan + 8);
        p.labels[(size_t) i] = { column, row, columnWidth, labelHeight };
        p.knobs[(size_t) i] = { column + 4, row + labelHeight + 4, std::max (columnWidth - 8, 0),
                                std::max (rowSpan - labelHeight - 8, 0) };
    }

    const auto firstBlock = std::min (knobs, 48);
    const auto label7 = std::min (knobs, 18);
    p.labels[6] = { x, slidersTop, w, label7 };
    p.knobs[6] = { x + 4, slidersTop + label7, std::max (w - 8, 0), std::clamp (firstBlock - label7, 0, 30) };
    const auto gap8 = std::min (sliders - firstBlock, 8);
    // The second slider gets what the first block and gap leave, so in a short pane it shrinks
    // before the first.
    const auto top8 = slidersTop + firstBlock + gap8;
    const auto rest8 = std::max (sliders - firstBlock - gap8, 0);
    const auto label8 = std::min (rest8, 18);
    p.labels[7] = { x, top8, w, label8 };
    p.knobs[7] = { x + 4, top8 + label8, std::max (w - 8, 0), std::clamp (std::min (rest8, 48) - label8, 0, 30) };
    return p;
}

NotesPanePlacement placeNotesPane (LayoutRect c)
{
    const auto x = c.x, y0 = c.y, w = c.width, h = std::max (c.height, 0);
    NotesPanePlacement p;
    const auto header = std::min (h, 76);
    p.header = { x, y0, w, header };
    const auto buttons = std::max (w - 16, 0);
    const auto cw = std::min (buttons, std::max (buttons - 6, 0) / 2);
    const auto gc = std::min (buttons - cw, 6);
    // The right column is the remainder rather than a second half, so it absorbs an odd pixel: 261
    // gives 127, a gap of 6 and 128.
    const auto cw2 = buttons - cw - gc;
    const auto bh = std::max (header - 14, 0);
    // The two button rows share the header less 7 pixels of padding above and below: 76 - 14 = 62,
    // which gives rows of 28 with 6 between.
    const auto half = std::max (bh - 6, 0) / 2;
    const auto r1 = std::min (bh, half);
    const auto gr = std::min (bh - r1, 6);
    const auto r2 = std::min (bh - r1 - gr, half);
    p.scopeButtons[0] = { x + 8, y0 + 7, cw, r1 };
    p.scopeButtons[1] = { x + 8 + cw + gc, y0 + 7, cw2, r1 };
    p.scopeButtons[2] = { x + 8, y0 + 7 + r1 + gr, cw, r2 };
    p.scopeButtons[3] = { x + 8 + cw + gc, y0 + 7 + r1 + gr, cw2, r2 };
    const auto g5 = std::min (h - header, 8);
    p.editor = { x, y0 + header + g5, w, h - header - g5 };
    return p;
}

MidiControlPanePlacement placeMidiControlPane (LayoutRect c, bool lsbVisible)
{
    const auto x = c.x, y0 = c.y;
    const auto w = std::max (c.width, 0);
    const auto area = std::max (c.height - 4, 0);
    // The learn row is reserved before anything else, so it keeps its place at the pane's bottom
    // while the controls above it give way.
    const auto learnRow = std::min (area, 22);
    const auto c1 = std::min (w, std::max (w - 6, 0) / 2);
    const auto c2x = x + c1 + std::min (w - c1, 6);
    const auto c2w = w - c1 - std::min (w - c1, 6);

    MidiControlPanePlacement p;
    // Everything but the learn row stacks from the top in what the row leaves.
    const auto top = y0 + 2;
    const auto above = area - learnRow;
    // At least 4 pixels are held back from the display in a short pane, where the gap and the
    // controls below would otherwise get nothing.
    const auto displayHeight = std::min (above - std::min (above, 4), 60);
    p.display = { x, top, w, displayHeight };
    auto remaining = above - displayHeight;
    const auto gapToBlock = std::min (remaining, 6);
    remaining -= gapToBlock;
    const auto blockTop = top + displayHeight + gapToBlock;
    // 84 is two halves of 39 with a gap of 6, and each half is a 13 caption, a gap of 2 and a 24
    // chooser.
    const auto block = std::min (remaining, 84);
    remaining -= block;

    // Fills the caption and chooser at index first and the one after it. Unsplit, the first takes
    // the full width and the second is set empty, so both indices are written either way.
    const auto placeHalf = [&] (int halfTop, int halfHeight, size_t first, bool split)
    {
        const auto captionHeight = std::min (halfHeight, 13);
        const auto gap = std::min (halfHeight - captionHeight, 2);
        const auto chooserHeight = std::min (halfHeight - captionHeight - gap, 24);
        const auto chooserTop = halfTop + captionHeight + gap;
        if (split)
        {
            p.captions[first] = { x, halfTop, c1, captionHeight };
            p.choosers[first] = { x, chooserTop, c1, chooserHeight };
            p.captions[first + 1] = { c2x, halfTop, c2w, captionHeight };
            p.choosers[first + 1] = { c2x, chooserTop, c2w, chooserHeight };
        }
        else
        {
            p.captions[first] = { x, halfTop, w, captionHeight };
            p.choosers[first] = { x, chooserTop, w, chooserHeight };
            p.captions[first + 1] = {};
            p.choosers[first + 1] = {};
        }
    };
    auto blockLeft = block;
    const auto firstHalf = std::min (blockLeft, 39);
    placeHalf (blockTop, firstHalf, 0, true);
    blockLeft -= firstHalf;
    const auto halfGap = std::min (blockLeft, 6);
    blockLeft -= halfGap;
    // The second half follows lsbVisible: without it, chooser 2 spans the pane and chooser 3 has
    // no area.
    placeHalf (blockTop + firstHalf + halfGap, std::min (blockLeft, 39), 2, lsbVisible);

    const auto infoGap = std::min (remaining, 8);
    p.information = { x, blockTop + block + infoGap, w, remaining - infoGap };

    const auto ly = top + area - learnRow;
    const auto ledColumn = std::min (w, 26);
    p.learnLed = { x + (ledColumn - 22) / 2, ly - (22 - learnRow) / 2, 22, 22 };
    auto row = w - ledColumn;
    const auto learnGap = std::min (row, 6);
    row -= learnGap;
    // Capping at half the row keeps the first button from eating the second's share. At 276 wide
    // the row holds 244, so both buttons get the full 82.
    const auto cap = std::min ((row - 6) / 2, 82);
    const auto learnWidth = std::max (std::min (row, cap), 0);
    p.learnButton = { x + ledColumn + learnGap, ly, learnWidth, 22 };
    row -= learnWidth;
    const auto clearGap = std::min (row, 6);
    row -= clearGap;
    p.clearButton = { p.learnButton.getRight() + clearGap, ly, std::max (std::min (row, cap), 0), 22 };
    return p;
}

namespace
{
// A row of buttons 44 wide and 4 apart, cut from a fixed budget of width.
template <size_t N>
std::array<LayoutRect, N> budgetRow (int x, int y, int budget, int height)
{
    std::array<LayoutRect, N> cells;
    LayoutRect row { x, y, budget, height };
    // The last key has no gap after it, so 4 is lent to the budget before dividing: (503 + 4) / 13
    // - 4 = 35, and 13 keys with 12 gaps fill 503 exactly.
    const auto keyWidth = (budget + 4) / (int) N - 4;
    for (auto& cell : cells)
    {
        cell = takeLeft (row, keyWidth);
        skipLeft (row, 4);
    }
    return cells;
}
} // namespace

// Hangs the controls on the bar's centre line with fixed offsets and widths, so a wider bar adds
// space at the ends and stretches nothing. Moving one control means checking its neighbours by
// hand: the group keys end at cx - 249 + 503 = cx + 254, and the sequencer column starts at cx +
// 259.
BottomBarPlacement placeBottomBar (LayoutRect b)
{
    BottomBarPlacement p;
    const auto x0 = b.x;
    const auto y0 = b.y;
    const auto cx = x0 + b.width / 2;

    auto rows = b;
    // The first row uses the height the cut returned, and the later rows start from what remains
    // in rows.
    const auto r1 = takeTop (rows, 30).height;
    skipTop (rows, 12);
    const auto y2 = rows.y;
    const auto h2 = rows.height;

    p.bankNameDisplay = { cx - 590, y0, 108, r1 };
    p.programBrowserButton = { cx - 371, y0, 112, r1 };
    p.programNumberDisplay = { cx - 472, y0, 82, r1 };
    p.patchNameDisplay = { cx - 249, y0, 368, r1 };
    const auto patchRight = p.patchNameDisplay.getRight();
    p.mixSettingsButton = { patchRight + 8, y0, 124, r1 };
    p.sequencerButton = { patchRight + 140, y0, 112, r1 };
    p.trackingButton = { p.sequencerButton.x, p.sequencerButton.getBottom() + 7, 112, 30 };
    p.clearKnobsButton = { p.trackingButton.x, p.trackingButton.getBottom() + 4, 112, 30 };

    p.bankLabel = { cx - 590, y2, 108, 20 };
    p.bankLeftButton = { cx - 590, y2 + 25, 50, 20 };
    p.bankRightButton = { cx - 532, y2 + 25, 50, 20 };
    p.programNumberEntryLabel = { cx - 472, y2, 82, 20 };

    p.programGroupLabel = { cx - 371, y2, 112, 20 };
    // Keys of 35 (not 44) in 503 (not 620), so the row ends before the
    // TRACKING and CLEAR KNOBS column.
    p.programGroupButtons = budgetRow<13> (cx - 249, y2, 503, 20);
    p.programGroupValues = budgetRow<13> (cx - 249, y2 + 20, 503, 14);

    auto rest = rows;
    // 34 is the key row of 20 plus the value row of 14 under it; the 5 is the gap before the
    // number row.
    skipTop (rest, 34);
    skipTop (rest, 5);
    const auto y3 = rest.y;
    p.programNumberLabel = { cx - 371, y3, 112, 20 };
    // Keys of 39 (not 44) in 426 (not 476): clear of CLEAR KNOBS.
    p.programNumberButtons = budgetRow<10> (cx - 177, y3, 426, 20);
    p.programNumberValues = budgetRow<10> (cx - 177, y3 + 20, 426, 14);

    // Only the y and height of this column's cuts are read, so its x and width are left at 0.
    auto ledColumn = LayoutRect { 0, y2, 0, h2 };
    const auto programRow = takeTop (ledColumn, 20);
    skipTop (ledColumn, 14);
    const auto mixRow = takeTop (ledColumn, 20);
    p.programLed = { cx + 389, programRow.y, 20, programRow.height };
    p.programLedLabel = { cx + 416, programRow.y, 83, programRow.height };
    p.mixLed = { cx + 389, mixRow.y, 20, mixRow.height };
    p.mixLedLabel = { cx + 416, mixRow.y, 83, mixRow.height };

    p.programUpButton = { cx - 457, y2 + 25, 52, 20 };
    p.programDownButton = { cx - 457, p.programUpButton.getBottom() + 5, 52, 20 };
    return p;
}

// The panel grows upward from the top of bottomBarInner. With enough room it stops 12 below the
// top bar; otherwise it keeps a height of 372 - 12 = 360 and may reach over that bar.
LayoutRect programSelectionExpansion (LayoutRect topBar, LayoutRect bottomBar, LayoutRect bottomBarInner)
{
    const auto innerTop = bottomBarInner.y;
    const auto height = std::max (innerTop - topBar.getBottom(), 372) - 12;
    return { bottomBar.x, innerTop - height, bottomBar.width, height };
}

ProgramSelectionGridPlacement placeProgramSelectionGrid (LayoutRect area)
{
    const auto [x, y, w, h] = area;
    // Inside 12 pixels of padding above and below, the head and the tag band are reserved first
    // and the slot grid takes the rest.
    const auto avail = std::max (h - 24, 0);
    const auto head = std::min (avail, 36);
    const auto band = std::min (avail - head, 132);
    const auto gridArea = avail - head - band;

    ProgramSelectionGridPlacement placed;
    const auto bw = std::max ((std::max (w - 32, 0) - 42) / 8, 0);
    // 42 is the seven gaps between eight columns and 90 the fifteen gaps between sixteen rows. A
    // grid area of 566 gives (566 - 16 - 90) / 16 = 28 per button, and 18 is the least.
    const auto bh = std::max (18, (gridArea - std::min (gridArea, 16) - 90) / 16);
    // Slots run down a column before moving right: n = 17 lands in the second column, second row.
    for (int n = 0; n < 128; ++n)
        placed.slotButtons[(size_t) n] = { x + 16 + (n / 16) * (bw + 6), y + 12 + head + (n % 16) * (bh + 6), bw, bh };

    // The centre line the band hangs on sits 26 pixels left of the area's middle.
    const auto cx = x + std::max (w - 52, 0) / 2;
    const auto top = y + 12 + head + gridArea;
    const auto rest = std::max (band - 16, 0);

    // The header spans the tag grid exactly: eight columns stepping by 104, less the last gap of
    // 8, make 824.
    placed.tagsHeader = { cx - 373, top + 8, 824, 22 };
    for (int i = 0; i < 24; ++i)
        placed.tagButtons[(size_t) i] = { cx - 373 + (i % 8) * 104, placed.tagsHeader.getBottom() + 6 + (i / 8) * 31,
                                          96, 26 };

    // The left column counts down from rest on its own, independently of the right column's
    // remainder below.
    const auto a = std::min (rest, 28);
    placed.editTagsLabel = { cx - 566, top + 8, 82, a };
    placed.editTagsButton = { cx - 594, top + 8 + (a - 18) / 2, 22, 18 };
    placed.editTagsLed = { cx - 480, placed.editTagsLabel.y + placed.editTagsLabel.height / 2 - 8, 16, 16 };
    const auto b = std::min (rest - a, 12);
    placed.tagNameEditor = { cx - 597, top + 8 + a + b, 176, std::min (rest - a - b, 26) };
    placed.tagNameLabel = { cx - 597, placed.tagNameEditor.getBottom() + 4, 176, 18 };
    placed.clearAllTagsBadge = { cx - 597, placed.tagNameLabel.getBottom() + 4, 176, 22 };

    // The right column takes what the band leaves, top to bottom.
    auto remaining = rest;
    auto columnY = top + 8;
    // Each call cuts the next strip and moves the column on, so the calls must stay in visual
    // order. Calls whose result is dropped are gaps. The strips add up to 105, which fits the 116
    // of a full band; with less, the last ones shrink to 0.
    const auto take = [&remaining, &columnY, cx] (int wanted)
    {
        const auto height = std::min (remaining, wanted);
        const LayoutRect r { cx + 469, columnY, 180, height };
        remaining -= height;
        columnY += height;
        return r;
    };
    placed.programNameCaption = take (18);
    take (4);
    placed.programNameEditor = take (26);
    take (9);
    placed.bankNameCaption = take (18);
    take (4);
    placed.bankNameEditor = take (26);
    return placed;
}

LayoutRect creditsPanel (int windowWidth, int windowHeight)
{
    // At most 320 wide, and in a narrower window 16 pixels clear of each side: a window of 300
    // gives 268.
    const auto width = std::min (352, windowWidth) - 32;
    return { (windowWidth - width) / 2, (windowHeight - 188) / 2, width, 188 };
}

int helpTextHeight (const std::vector<HelpTextLine>& lines, int verticalInset)
{
    double total = 0.0;
    for (const auto& line : lines)
    {
        const auto lineHeight = line.kind == 0 ? 22.0 : (line.kind == 2 ? 14.0 : 18.5);
        total += lineHeight + (line.continuation ? 1.0 : 2.0);
    }
    // Rounded up once on the sum, so half pixels don't pile up per line. Kinds 0 and 1 plus a kind
    // 1 continuation give 24 + 20.5 + 19.5 = 64, to which both insets are added.
    return (int) std::ceil (total) + 2 * verticalInset;
}

// Decides whether a help popup fits at all and where it stands. It gives nothing when p is
// narrower than 180 or less than 196 is free between the viewport's top and the bottom limit, so
// callers must handle the empty result.
std::optional<HelpPopupRoom> helpPopupRoom (LayoutRect p, int bottomBarInnerY, int viewportY,
                                            LayoutRect sidebarHelpDisplay)
{
    const auto bottomLimit = std::min (bottomBarInnerY - 12, p.getBottom());
    const auto top = std::min (viewportY, bottomLimit);
    const auto room = std::max (16, bottomLimit - viewportY);
    const auto widthRoom = std::max (0, p.width - 20);
    if (p.width - 20 < 160 || room - 16 < 180)
        return std::nullopt;

    const auto leftLimit = sidebarHelpDisplay.getRight() + 14;
    const auto rightLimit = p.x + widthRoom + 10;
    HelpPopupRoom r;
    r.top = top;
    r.room = room;
    // With 288 or more between the sidebar's help display and the right limit, the popup starts
    // beside that display; 288 gives a width of 280. Otherwise it is aligned to the right edge of
    // p and may cover the display.
    if (rightLimit - leftLimit >= 288)
    {
        r.width = std::min (rightLimit - leftLimit - 8, 440);
        r.x = leftLimit;
    }
    else
    {
        r.width = std::min (widthRoom - 16, 440);
        r.x = rightLimit - r.width - 8;
    }
    return r;
}

int helpPopupImageHeight (int popupWidth, int imageWidth, int imageHeight)
{
    if (imageWidth <= 0 || imageHeight <= 0)
        return 0;
    const auto aspect = std::max (0.1, (double) imageWidth / std::max (1, imageHeight));
    // The image is inset 18 on both sides, hence 36. A popup of 440 shows an 800 x 400 image at
    // 404 / 2 = 202 high, while a square one is held to 235.
    return std::clamp (roundHalfAwayFromZero ((popupWidth - 36) / aspect), 70, 235);
}

HelpPopupPlacement placeHelpPopup (const HelpPopupRoom& room, int textHeight, int imageHeight,
                                   LayoutRect sidebarHelpDisplay)
{
    const auto hasImage = imageHeight > 0;
    auto height = textHeight + 88 + (hasImage ? imageHeight + 19 : 0);
    height = std::max (height, hasImage ? 420 : 300);
    // The room's cap comes after the minimum and so wins over it: an image popup in a room of 400
    // gets 368, not 420. It never drops below 180.
    height = std::min (height, std::max (180, room.room - 32));

    auto y = std::max (room.top + 16, room.top + room.room - 16 - height);
    // The popup first sits 16 above the room's bottom, then moves up to the sidebar display's top
    // if that is higher, but not past 16 below the room's top. With top 100, room 700 and height
    // 300, y is 484, or 300 when the display starts at 300.
    y = std::max (room.top + 16, std::min (y, sidebarHelpDisplay.y));

    HelpPopupPlacement p;
    const auto x = room.x;
    const auto width = room.width;
    p.header = { x, y, width, 88 };
    p.closeButton = { x + width - 94, y + 10, 84, 24 };
    p.display = { x, y + 88, width, height - 88 };
    if (hasImage)
    {
        // The image stands at the bottom of the display, 14 above the popup's edge (102 = 88 +
        // 14), and is cut to the height available.
        const auto shown = std::min (imageHeight, height - 102);
        p.image = { x + 18, y + 88 + (height - 102 - shown), width - 36, shown };
        // Reserves the requested image height plus the same 19 that was added to the popup's
        // height, not the possibly smaller height shown.
        p.reservedImageHeight = imageHeight + 19;
    }
    return p;
}

// True when the override o overlaps the logo, widened by 8 on the left and right. Any of the three
// rectangles without area gives false; lastNrpnNow is tested for that alone and its position plays
// no part.
bool lastNrpnOverrideCoversLogo (LayoutRect o, LayoutRect logo, LayoutRect lastNrpnNow)
{
    if (o.width <= 0 || o.height <= 0 || logo.width <= 0 || logo.height <= 0)
        return false;
    if (lastNrpnNow.width <= 0 || lastNrpnNow.height <= 0)
        return false;

    const LayoutRect widened { logo.x - 8, logo.y, logo.width + 16, logo.height };
    // Strict comparisons, so touching edges don't count: for a logo ending at x = 100, an override
    // starting at 107 overlaps and one at 108 does not.
    return o.x < widened.getRight() && widened.x < o.getRight() && o.y < widened.getBottom()
           && widened.y < o.getBottom();
}
} // namespace A6WindowLayout
