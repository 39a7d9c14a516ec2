/*
 * Turns a page's content rectangle into fixed strips, cells and buttons by cutting pieces off it
 * from the top down. Each page function takes the area by reference, so the caller is left with
 * the remainder, and the order of the cuts is the layout. The smaller helpers work on copies of a
 * strip and return rectangles, leaving the caller's row alone, and nothing is stored between
 * calls. The strip heights add up to page heights that
 * A6ParameterColumns::getDefaultPageContentHeight holds as plain numbers, so the two have to
 * change together.
 */
#include "data/layout/A6PageLayouts.h"

#include "data/layout/LayoutCuts.h"

#include <algorithm>

namespace A6PageLayouts
{
using namespace LayoutCuts;

LayoutRect sectionPresetsButton (LayoutRect banner)
{
    // On a banner from x 100 to 300 the button runs from 252 to 296. When the banner is narrower
    // than 48, the max holds the button's start at the banner's left edge.
    return { std::max (banner.x, banner.getRight() - 48), banner.y + banner.height / 2 - 10, 44, 20 };
}

std::array<LayoutRect, 3> threeControlRow (LayoutRect row)
{
    // 28 is the two gaps of 14. A row of 300 gives cells of 90, 90 and 92: the last cell takes the
    // rounding remainder, which keeps the right edge flush.
    const auto cellWidth = (row.width - 28) / 3;
    std::array<LayoutRect, 3> cells;
    cells[0] = takeLeft (row, cellWidth);
    skipLeft (row, 14);
    cells[1] = takeLeft (row, cellWidth);
    skipLeft (row, 14);
    cells[2] = row;
    return cells;
}

namespace
{
// A label, a 24-pixel button and an 18-pixel LED, in a group of `width`.
ToggleGroup toggleGroup (LayoutRect group, int rowY, int rowHeight)
{
    const auto g = group.width;
    ToggleGroup t;
    // 52 is what follows the label: 6, the button's 24, 4 and the LED's 18. A group of 158 leaves
    // 106 for the label; one of 1 to 52 still gets a label of 1 instead of a negative width.
    const auto label = takeLeft (group, std::min (g, std::max (g, 53) - 52));
    t.label = { label.x, rowY + rowHeight / 2 - 9, label.width, 18 };
    skipLeft (group, 6);
    const auto button = takeLeft (group, 24);
    t.button = { button.x, rowY + rowHeight / 2 - 12, button.width, 24 };
    skipLeft (group, 4);
    const auto led = takeLeft (group, 18);
    // The LED starts 4 above the row's middle unless that would push it past the bottom. Below a
    // row height of 28 the second bound wins: at 24 it starts 6 down, not 8.
    t.led = { led.x, std::min (rowY + rowHeight / 2 - 4, rowY + rowHeight - 18), led.width, 18 };
    return t;
}

// A label and a 28-high dropdown; the label gets all but `labelMargin`
// pixels of the group's nominal width.
SelectorGroup selectorGroup (LayoutRect group, int labelMargin, int boxWidth, int rowY, int rowHeight)
{
    const auto g = group.width;
    SelectorGroup s;
    // For the box to end flush with the group, `labelMargin` has to be `boxWidth` plus the gap of
    // 6: 194 less 82 leaves a label of 112, then 6, then a box of 76.
    const auto label = takeLeft (group, std::min (g, std::max (g, labelMargin + 1) - labelMargin));
    s.label = { label.x, rowY + rowHeight / 2 - 9, label.width, 18 };
    skipLeft (group, 6);
    const auto box = takeLeft (group, boxWidth);
    s.box = { box.x, rowY + rowHeight / 2 - 14, box.width, 28 };
    return s;
}
} // namespace

FilterToggleRow filterToggleRow (LayoutRect row)
{
    static constexpr std::array<int, 5> widths { 158, 144, 124, 194, 250 };
    // 870 is the sum of the widths. What is left over is shared by the four gaps, 32 each in a row
    // of 1000; a row under 870 gets no gaps.
    const auto spare = std::max (0, (row.width - 870) / 4);
    std::array<LayoutRect, 5> groups;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (i > 0)
            skipLeft (row, spare);
        groups[i] = takeLeft (row, widths[i]);
    }

    FilterToggleRow t;
    t.feedback = toggleGroup (groups[0], row.y, row.height);
    t.bypass = toggleGroup (groups[1], row.y, row.height);
    t.bandPassInvert = toggleGroup (groups[2], row.y, row.height);
    t.filter2Input = selectorGroup (groups[3], 82, 76, row.y, row.height);
    t.noiseExtSource = selectorGroup (groups[4], 152, 146, row.y, row.height);
    return t;
}

FilterColumn filterColumn (LayoutRect column, bool hasFrequency, bool hasResonance)
{
    // With a frequency control the cuts come to 26 + 4 + 78 + 2 + 46 + 2 + 46 = 204, the height
    // filtersPage reserves for a column.
    FilterColumn f;
    f.banner = takeTop (column, 26);
    skipTop (column, 4);
    if (hasFrequency)
        f.frequency = takeTop (column, 78);
    skipTop (column, 2);

    const auto halfWidth = std::min (column.width, (column.width - 10) / 2);
    auto row = takeTop (column, 46);
    if (hasResonance)
    {
        f.resonance = takeLeft (row, halfWidth);
        skipLeft (row, 10);
        f.keyTrack = row;
    }
    else
    {
        skipLeft (row, std::min (10, row.width - halfWidth));
        // `row` has lost 10 by now, so in a column of 500 key track is 490 wide, starting at the
        // column's left edge.
        f.keyTrack = { column.x, row.y, row.width, row.height };
    }
    skipTop (column, 2);

    // The three MOD cells need 266 (gaps of 4, not 14): ENV 2 AMOUNT gives up
    // what they need of its half, so MOD 3 stays in its own column.
    row = takeTop (column, 46);
    // 266 is three cells of 86 and two gaps of 4. In a column of 500 the half would be 245, but
    // only 224 remain beside the cells and the gap of 10; from 542 up the full half fits.
    f.envelopeAmount = takeLeft (row, std::min (halfWidth, row.width - 10 - 266));
    skipLeft (row, 10);
    auto strip = takeRight (row, 266);
    for (size_t i = 0; i < f.modCells.size(); ++i)
    {
        if (i > 0)
            skipLeft (strip, 4);
        auto cell = takeLeft (strip, 86);
        const auto buttonSlot = takeLeft (cell, 24);
        const auto labelSlot = takeLeft (cell, 44);
        const auto ledSlot = takeLeft (cell, 18);
        f.modCells[i] = { centredIn (buttonSlot, 24, 24), centredIn (labelSlot, 44, 18), centredIn (ledSlot, 18, 18) };
    }
    return f;
}

FiltersPage filtersPage (LayoutRect& area, bool hasPreFilterBanner, bool hasFrequency1, bool hasResonance1,
                         bool hasFrequency2, bool hasResonance2)
{
    // The cuts add up to 629 with the pre-filter banner and 603 without it.
    FiltersPage p;
    if (hasPreFilterBanner)
        p.preFilterBanner = takeTop (area, 26);
    p.preFilterRow1 = takeTop (area, 77);
    skipTop (area, 4);
    p.preFilterRow2 = takeTop (area, 77);
    skipTop (area, 4);
    p.toggles = filterToggleRow (takeTop (area, 32));
    skipTop (area, 12);
    // Both columns get 204 even if a filter lacks its frequency control, so the strips below do
    // not move.
    const auto columns = splitWithGap (takeTop (area, 204), 14);
    p.filter1 = filterColumn (columns.left, hasFrequency1, hasResonance1);
    p.filter2 = filterColumn (columns.right, hasFrequency2, hasResonance2);
    skipTop (area, 8);
    p.postFilterBanner = takeTop (area, 26);
    skipTop (area, 4);
    p.postFilterRow1 = takeTop (area, 77);
    skipTop (area, 1);
    p.postFilterRow2 = takeTop (area, 77);
    return p;
}

LfoPage lfoPage (LayoutRect& area)
{
    LfoPage p;
    auto tabRow = takeTop (area, 30);
    // 18 is the three gaps of 6. At a width of 1000 the tabs are 245 wide and 2 pixels stay unused
    // at the right.
    const auto tabWidth = (tabRow.width - 18) / 4;
    for (size_t i = 0; i < p.tabs.size(); ++i)
    {
        if (i > 0)
            skipLeft (tabRow, 6);
        p.tabs[i] = takeLeft (tabRow, tabWidth);
    }
    skipTop (area, 6);
    p.wavePanel = takeTop (area, 290);
    skipTop (area, 10);
    p.triggerBanner = takeTop (area, 24);
    skipTop (area, 3);
    p.triggerPanel = takeTop (area, 116);
    skipTop (area, 8);

    // Sync takes a quarter of the width, sample-and-hold the rest.
    const auto quarter = [] (LayoutRect r) { return splitAt (r, std::min (r.width, (r.width - 16) / 4), 16); };
    const auto banners = quarter (takeTop (area, 24));
    p.syncBanner = banners.left;
    p.sampleHoldBanner = banners.right;
    skipTop (area, 3);
    // Cut by the same rule as the banners so that the edges line up: at 1000, sync gets 246 and
    // sample-and-hold 738.
    const auto panels = quarter (takeTop (area, 106));
    p.syncPanel = panels.left;
    p.sampleHoldPanel = panels.right;
    return p;
}

EnvelopePage envelopePage (LayoutRect& area)
{
    EnvelopePage p;
    auto tabRow = takeTop (area, 30);
    const auto tabWidth = (tabRow.width - 12) / 3;
    for (size_t i = 0; i < p.tabs.size(); ++i)
    {
        if (i > 0)
            skipLeft (tabRow, 6);
        p.tabs[i] = takeLeft (tabRow, tabWidth);
        // The tab itself serves as the banner, so the button lies on the tab.
        p.presetButtons[i] = sectionPresetsButton (p.tabs[i]);
    }
    skipTop (area, 6);
    p.panel = takeTop (area, 622);
    skipTop (area, 10);
    return p;
}
} // namespace A6PageLayouts
