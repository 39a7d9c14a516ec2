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
        const auto aspect =
            logoImageWidth > 0 && logoImageHeight > 0 ? (double) logoImageWidth / logoImageHeight : 2.12;
        logoWidth = std::max (1, roundHalfAwayFromZero (aspect * t.height));
    }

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
        const auto buttonColumn = takeRight (free, scaled (138, scale));
        p.layoutModeButton = { buttonColumn.x, menuRowY, buttonColumn.width, menuHeight };
        takeRight (free, bg);
        // The readout spans over the LAYOUT button's column to the bar's end.
        p.lastNrpn = { free.x, t.y, std::max (0, t.getRight() - free.x), lastNrpnStrip.height };
    }

    const auto menuWidth = (free.width - 4 * bg) / 5;
    LayoutRect row { free.x, menuRowY, free.width, menuHeight };
    for (auto& button : p.menuButtons)
    {
        button = takeLeft (row, menuWidth);
        skipLeft (row, bg);
    }
    return p;
}

int topBarMenuPanelHeight (int activeMenuIndex)
{
    static constexpr std::array<int, 5> heights { 470, 470, 370, 370, 420 };
    return activeMenuIndex >= 0 && activeMenuIndex < (int) heights.size() ? heights[(size_t) activeMenuIndex] : 190;
}

LayoutRect topBarMenuPanel (LayoutRect bar, double scale, int activeMenuIndex)
{
    return { bar.x, bar.getBottom() - scaled (8, scale), std::max (0, bar.width),
             topBarMenuPanelHeight (activeMenuIndex) };
}

PageAreaPlacement placePageArea (LayoutRect p, double scale)
{
    PageAreaPlacement placement;
    const auto bg = scaled (6, scale);
    const auto tabHeight = std::min (scaled (36, scale), p.height);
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
    return contentHeight > viewportHeight + 8;
}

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
    return takeBottom (p, modOverlayHeight (activeTabCount));
}

LayoutRect envelopeTriggerPopup (LayoutRect p, int viewportY)
{
    return { p.x, viewportY, p.width, 198 };
}

LayoutRect mixSettingsOverlay (LayoutRect p, int viewportHeight)
{
    const auto height = std::max (0, std::min (viewportHeight, 642));
    return { p.x, p.getBottom() - height, p.width, height };
}

LayoutRect constructionPanel (LayoutRect p, int viewportHeight)
{
    const auto height = std::max (320, (2 * viewportHeight) / 3);
    return { p.x, p.getBottom() - height, p.width, height };
}

SidebarPanes splitSidebar (LayoutRect s, double scale)
{
    SidebarPanes panes;
    panes.gap = scaled (10, scale);
    const auto paneHeight = std::max (0, (s.height - panes.gap) / 2);
    auto column = s;
    panes.upper = takeTop (column, paneHeight);
    skipTop (column, panes.gap);
    panes.lower = { column.x, column.y, column.width, paneHeight };
    return panes;
}

namespace
{
// A row of buttons 44 wide and 4 apart, cut from a fixed budget of width.
template <size_t N>
std::array<LayoutRect, N> budgetRow (int x, int y, int budget, int height)
{
    std::array<LayoutRect, N> cells;
    LayoutRect row { x, y, budget, height };
    for (auto& cell : cells)
    {
        cell = takeLeft (row, 44);
        skipLeft (row, 4);
    }
    return cells;
}
} // namespace

BottomBarPlacement placeBottomBar (LayoutRect b)
{
    BottomBarPlacement p;
    const auto x0 = b.x;
    const auto y0 = b.y;
    const auto cx = x0 + b.width / 2;

    auto rows = b;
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
    p.programGroupButtons = budgetRow<13> (cx - 249, y2, 620, 20);
    p.programGroupValues = budgetRow<13> (cx - 249, y2 + 20, 620, 14);

    auto rest = rows;
    skipTop (rest, 34);
    skipTop (rest, 5);
    const auto y3 = rest.y;
    p.programNumberLabel = { cx - 371, y3, 112, 20 };
    p.programNumberButtons = budgetRow<10> (cx - 177, y3, 476, 20);
    p.programNumberValues = budgetRow<10> (cx - 177, y3 + 20, 476, 14);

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

LayoutRect programSelectionExpansion (LayoutRect topBar, LayoutRect bottomBar, LayoutRect bottomBarInner)
{
    const auto innerTop = bottomBarInner.y;
    const auto height = std::max (innerTop - topBar.getBottom(), 372) - 12;
    return { bottomBar.x, innerTop - height, bottomBar.width, height };
}

ProgramSelectionGridPlacement placeProgramSelectionGrid (LayoutRect area)
{
    const auto [x, y, w, h] = area;
    const auto avail = std::max (h - 24, 0);
    const auto head = std::min (avail, 36);
    const auto band = std::min (avail - head, 132);
    const auto gridArea = avail - head - band;

    ProgramSelectionGridPlacement placed;
    const auto bw = std::max ((std::max (w - 32, 0) - 42) / 8, 0);
    const auto bh = std::max (18, (gridArea - std::min (gridArea, 16) - 90) / 16);
    for (int n = 0; n < 128; ++n)
        placed.slotButtons[(size_t) n] = { x + 16 + (n / 16) * (bw + 6), y + 12 + head + (n % 16) * (bh + 6), bw, bh };

    const auto cx = x + std::max (w - 52, 0) / 2;
    const auto top = y + 12 + head + gridArea;
    const auto rest = std::max (band - 16, 0);

    placed.tagsHeader = { cx - 373, top + 8, 824, 22 };
    for (int i = 0; i < 24; ++i)
        placed.tagButtons[(size_t) i] = { cx - 373 + (i % 8) * 104, placed.tagsHeader.getBottom() + 6 + (i / 8) * 31,
                                          96, 26 };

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
    return (int) std::ceil (total) + 2 * verticalInset;
}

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
    return std::clamp (roundHalfAwayFromZero ((popupWidth - 36) / aspect), 70, 235);
}

HelpPopupPlacement placeHelpPopup (const HelpPopupRoom& room, int textHeight, int imageHeight,
                                   LayoutRect sidebarHelpDisplay)
{
    const auto hasImage = imageHeight > 0;
    auto height = textHeight + 88 + (hasImage ? imageHeight + 19 : 0);
    height = std::max (height, hasImage ? 420 : 300);
    height = std::min (height, std::max (180, room.room - 32));

    auto y = std::max (room.top + 16, room.top + room.room - 16 - height);
    y = std::max (room.top + 16, std::min (y, sidebarHelpDisplay.y));

    HelpPopupPlacement p;
    const auto x = room.x;
    const auto width = room.width;
    p.header = { x, y, width, 88 };
    p.closeButton = { x + width - 94, y + 10, 84, 24 };
    p.display = { x, y + 88, width, height - 88 };
    if (hasImage)
    {
        const auto shown = std::min (imageHeight, height - 102);
        p.image = { x + 18, y + 88 + (height - 102 - shown), width - 36, shown };
        p.reservedImageHeight = imageHeight + 19;
    }
    return p;
}

bool lastNrpnOverrideCoversLogo (LayoutRect o, LayoutRect logo, LayoutRect lastNrpnNow)
{
    if (o.width <= 0 || o.height <= 0 || logo.width <= 0 || logo.height <= 0)
        return false;
    if (lastNrpnNow.width <= 0 || lastNrpnNow.height <= 0)
        return false;

    const LayoutRect widened { logo.x - 8, logo.y, logo.width + 16, logo.height };
    return o.x < widened.getRight() && widened.x < o.getRight() && o.y < widened.getBottom()
           && widened.y < o.getBottom();
}
} // namespace A6WindowLayout
