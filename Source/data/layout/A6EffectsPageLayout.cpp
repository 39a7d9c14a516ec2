/*
 * Computes the rectangles of the effects page from the available area, the grid labels and the
 * selected effect; it draws nothing. The page is cut from top to bottom, and each cut shrinks the
 * remaining area, so the order of the take and skip calls is the layout itself. Small helpers turn
 * a column and a strip into a knob group, button, dropdown or output block. The grid comes last:
 * its first row can widen and shift cells, while the other rows keep each cell in the slot of its
 * column.
 */
#include "data/layout/A6EffectsPageLayout.h"

#include "data/layout/A6PageLayouts.h"
#include "data/layout/LayoutCuts.h"

#include <algorithm>
#include <vector>

namespace A6EffectsPageLayout
{
using namespace LayoutCuts;

// One to four dashes count as blank, five do not. "OFF" counts in any case, so a cell labelled
// that way is hidden outside layout editing.
bool isBlankCellLabel (const juce::String& label)
{
    const auto t = label.trim();
    return t.isEmpty() || t == "-" || t == "--" || t == "---" || t == "----" || t.equalsIgnoreCase ("OFF");
}

bool isSendParameterName (const juce::String& label)
{
    return label.trim().toUpperCase().contains ("SEND");
}

// n counts from 0 and blank cells are passed over. With SEND, OUTL, OUTR in the first three
// columns, n = 0 gives column 1 and n = 1 gives column 2; n = 2 gives -1 if no further label
// contains OUT.
int findConfigOutputColumn (const std::array<juce::String, gridSize>& configLabels, int n)
{
    int found = 0;
    for (int c = 0; c < gridSize; ++c)
    {
        const auto& label = configLabels[(size_t) c];
        if (! isBlankCellLabel (label) && label.toUpperCase().contains ("OUT") && found++ == n)
            return c;
    }
    return -1;
}

// The case numbers are effect order indices, the positions in the key list of ParameterHelp.cpp,
// and must follow any change of that order.
bool isDualEffect (int effectIndex)
{
    switch (effectIndex)
    {
        case 8:  // Room + Hall
        case 9:  // Room + Plate
        case 10: // Plate + Hall
        case 25: // Room + Delay
        case 26: // Room + Chorus
        case 27: // Room + Flange
            return true;
        default:
            return false;
    }
}

// A row index past the grid counts as inactive instead of reading out of range.
bool rowHasActiveParameters (const GridLabels& labels, size_t row)
{
    if (row >= labels.size())
        return false;
    return std::any_of (labels[row].begin(), labels[row].end(), [] (const auto& l) { return ! isBlankCellLabel (l); });
}

namespace
{
// Holds only the vertical extent; the horizontal one comes from the column passed beside it.
struct Strip
{
    int top = 0;
    int height = 0;
    // Limited to the strip's height so that the space left under the caption does not become
    // negative in a low strip.
    int captionHeight() const { return std::min (17, height); }
};

// Knob and value box keep their size and are centred on the width they are granted. In a column
// 202 wide and a strip 68 high, the knob sits at x + 0 and top + 24, the value box at x + 148 and
// top + 31, and the slider fills the 112 pixels between them. In a column only 20 wide, the knob
// starts 8 pixels left of it.
KnobGroup knobGroup (LayoutRect column, const Strip& s)
{
    const auto c = s.captionHeight();
    KnobGroup g;
    g.caption = { column.x, s.top, column.width, c };
    const auto kw = std::min (36, column.width);
    g.knob = { column.x - (36 - kw) / 2, s.top + c + (s.height - c - 36) / 2, 36, 36 };
    const auto vw = std::min (54, column.width - kw);
    g.valueBox = { column.x + column.width - (54 + vw) / 2, s.top + c + (s.height - c - 22) / 2, 54, 22 };
    g.slider = { column.x + kw, g.knob.y, column.width - kw - vw, g.knob.height };
    return g;
}

// ledOffset moves the LED right from the button's centre. With a column of 58, a strip of 68 and
// an offset of 20, the button is at x + 16, top + 23, and the LED 24 to the right of and 8 below
// the button's corner.
ButtonColumn buttonColumn (LayoutRect column, const Strip& s, int ledOffset)
{
    const auto c = s.captionHeight();
    const auto g4 = std::min (4, s.height - c);
    ButtonColumn b;
    b.caption = { column.x, s.top, column.width, c };
    b.button = { column.x + (column.width - 26) / 2, s.top + c + g4 + (std::min (30, s.height - c - g4) - 26) / 2, 26,
                 26 };
    b.led = { b.button.x + (26 - 18) / 2 + ledOffset, b.button.y + (26 - 18) / 2 + 4, 18, 18 };
    return b;
}

CaptionedDropdown captionedDropdown (LayoutRect column, int top, int height)
{
    // Caption, gap and box add up to 18 + 6 + 28 = 52, exactly the height of the selector row; in
    // a strip of 68 the last 16 pixels stay empty.
    auto cell = LayoutRect { column.x, top, column.width, height };
    CaptionedDropdown d;
    d.caption = takeTop (cell, 18);
    skipTop (cell, 6);
    d.dropdown = takeTop (cell, 28);
    return d;
}

OutputBlock outputBlock (LayoutRect block, const Strip& s, int gap)
{
    // The labels get what remains after button, gap and LEDs: a block of 118 with gap 8 leaves 118
    // - 34 - 8 - 18 - 6 = 52 pixels, a block of 134 with gap 14 leaves 62.
    OutputBlock o;
    const auto buttonColumn = takeLeft (block, 34);
    o.button = { buttonColumn.x + (buttonColumn.width - 26) / 2, s.top + (s.height - 26) / 2, 26, 26 };
    o.caption = { buttonColumn.x - 10, s.top + s.height - 18, buttonColumn.width + 20, std::max (0, s.height) };
    skipLeft (block, gap);
    const auto ledColumn = takeLeft (block, 18);
    skipLeft (block, 6);
    const auto labelColumn = block;

    // Used only to step down the strip, so its x and width are zero; the columns above supply
    // those. A strip of 68 gives rows of 22.
    auto rows = LayoutRect { 0, s.top, 0, s.height };
    for (size_t i = 0; i < o.leds.size(); ++i)
    {
        const auto row = takeTop (rows, s.height / 3);
        o.leds[i] = { ledColumn.x - (18 - ledColumn.width) / 2, row.y + (row.height - 18) / 2, 18, 18 };
        o.labels[i] = { labelColumn.x, row.y, labelColumn.width, row.height };
    }
    return o;
}

// A cell in one slot, or in two for a wide cell: name on top, knob at the
// left, value box at the right.
Cell gridCell (LayoutRect slot, int rowTop, int rowHeight)
{
    Cell cell;
    cell.shown = true;
    const auto nameHeight = std::min (13, rowHeight);
    cell.name = { slot.x, rowTop, slot.width, nameHeight };
    const auto kw = std::min (26, slot.width);
    cell.knob = { slot.x - (26 - kw) / 2, rowTop + nameHeight + (rowHeight - nameHeight - 26) / 2, 26, 26 };
    // A slot of 64 leaves 38 pixels beside the knob, so the box of 48 is centred on those and
    // spans x + 21 to x + 69, reaching into the gap after the slot.
    const auto vw = std::min (48, slot.width - kw);
    cell.valueBox = { slot.x + slot.width - (48 + vw) / 2, rowTop + nameHeight + (rowHeight - nameHeight - 20) / 2, 48,
                      20 };
    return cell;
}

// Places the CONFIG cells from left to right without holes, giving up to two of them a double slot
// with a slider. Columns in page.cells stay those of the labels, even where a cell is drawn in
// another slot.
void layoutConfigRow (Page& page, const GridInput& grid, const std::array<LayoutRect, gridSize>& slots, int rowTop,
                      int rowHeight)
{
    const auto& labels = grid.labels[0];

    // Columns that get a cell, in ascending order. Layout editing lists blank ones too, so all six
    // are then present.
    std::vector<int> listed;
    int sendColumn = -1;
    int outputColumn = -1;
    int nonBlankCount = 0;
    for (int c = 0; c < gridSize; ++c)
    {
        const auto& label = labels[(size_t) c];
        const auto blank = isBlankCellLabel (label);
        if (! blank || grid.layoutEdit)
            listed.push_back (c);
        if (blank)
            continue;
        ++nonBlankCount;
        // SEND is tested first, so a label containing both words counts as the send.
        if (label.toUpperCase().contains ("SEND"))
            sendColumn = c;
        else if (label.toUpperCase().contains ("OUT"))
            outputColumn = c;
    }

    // An effect with just a send and an output shows them as two wide
    // sliders at fixed places.
    if (nonBlankCount == 2 && sendColumn >= 0 && outputColumn >= 0 && ! grid.layoutEdit)
    {
        // Two labels with both kinds found means exactly one of each. The coordinates below take
        // nothing from slots, rowTop or rowHeight, so changing the bands above the grid does not
        // move these cells.
        auto& send = page.cells[0][(size_t) sendColumn];
        send = { true, { 162, 304, 185, 13 }, {}, { 295, 318, 48, 32 } };
        page.configSendSlider = { 162, 317, 185, 34 };
        auto& output = page.cells[0][(size_t) outputColumn];
        output = { true, { 389, 304, 185, 13 }, {}, { 577, 318, 48, 32 } };
        page.configOutputSlider = { 389, 317, 185, 34 };
        return;
    }

    // The first wide cell gets configSendSlider and the second configOutputSlider. In a dual
    // effect both are outputs, so configSendSlider then belongs to the first output.
    int firstWide = -1;
    int secondWide = -1;
    if (isDualEffect (grid.selectedEffect))
    {
        firstWide = findConfigOutputColumn (labels, 0);
        secondWide = findConfigOutputColumn (labels, 1);
    }
    else
    {
        for (int c = 0; c < gridSize && firstWide < 0; ++c)
            if (isSendParameterName (labels[(size_t) c]))
                firstWide = c;
        // The two dual-mono effects keep their second output in a single slot.
        if (grid.selectedEffect != 15 && grid.selectedEffect != 18)
            for (int c = 0; c < gridSize && secondWide < 0; ++c)
                if (c != firstWide && labels[(size_t) c].toUpperCase().contains ("OUT"))
                    secondWide = c;
    }
    // From here on a wide index is either -1 or a listed column, which the slot count below relies
    // on.
    const auto isListed = [&listed] (int c) { return std::find (listed.begin(), listed.end(), c) != listed.end(); };
    if (! isListed (firstWide))
        firstWide = -1;
    if (! isListed (secondWide))
        secondWide = -1;

    // Too many for six slots: wide cells become single until the row fits,
    // the last one without SEND first, then the first one left.
    const auto slotsNeeded = [&] { return (int) listed.size() + (firstWide >= 0) + (secondWide >= 0); };
    // Each pass clears one wide cell and at most six are listed, so the loop ends after two passes
    // at the latest. Five cells with SEND in column 0 and OUT in column 4 need 7 slots; OUT is
    // narrowed and SEND stays wide.
    while (slotsNeeded() > gridSize)
    {
        auto* narrowed = &firstWide;
        const auto firstIsLater = firstWide > secondWide;
        // Pointers, so that the final assignment clears firstWide or secondWide itself.
        auto* later = firstIsLater ? &firstWide : &secondWide;
        auto* earlier = firstIsLater ? &secondWide : &firstWide;
        if (*later >= 0 && ! isSendParameterName (labels[(size_t) *later]))
            narrowed = later;
        else if (*earlier >= 0 && ! isSendParameterName (labels[(size_t) *earlier]))
            narrowed = earlier;
        else
            narrowed = *earlier >= 0 ? earlier : later;
        *narrowed = -1;
    }

    size_t slot = 0;
    for (const auto c : listed)
    {
        if (slot >= slots.size())
            break;
        // A wide cell also needs a slot after it, because its right edge is read from that one.
        const auto wide = (c == firstWide || c == secondWide) && slot + 1 < slots.size();
        auto bounds = slots[slot];
        // Includes the gap between the slots: two of 64 with 6 between them give 134.
        if (wide)
            bounds.width = slots[slot + 1].getRight() - bounds.x;
        auto cell = gridCell (bounds, rowTop, rowHeight);
        if (wide)
        {
            const auto kw = std::min (26, bounds.width);
            const auto vw = std::min (48, bounds.width - kw);
            // Leaves 4 pixels free on both sides: in a cell 134 wide the slider gets 134 - 26 - 48
            // - 8 = 52.
            const LayoutRect slider { cell.knob.x + kw + 4, cell.knob.y, bounds.width - kw - vw - 8, cell.knob.height };
            (c == firstWide ? page.configSendSlider : page.configOutputSlider) = slider;
        }
        page.cells[0][(size_t) c] = cell;
        slot += wide ? 2 : 1;
    }
}
} // namespace

// area is consumed while the bands are cut; on return it starts at the top of the grid, not below
// it.
Page layoutPage (LayoutRect& area, const GridInput& grid)
{
    Page page;
    const auto x = area.x;
    const auto w = area.width;

    // Voice mix.
    page.voiceBanner = takeTop (area, 28);
    skipTop (area, 8);
    {
        // The parts and gaps of this strip add up to 710 pixels; those of the distortion strip
        // below need 780.
        auto strip = takeTop (area, 68);
        const Strip s { strip.y, strip.height };
        page.voiceOutput = buttonColumn (takeLeft (strip, 74), s, 24);
        skipLeft (strip, 14);
        page.voiceLevel = knobGroup (takeLeft (strip, 202), s);
        skipLeft (strip, 14);
        page.voicePan = knobGroup (takeLeft (strip, 202), s);
        skipLeft (strip, 14);
        page.voiceMod = buttonColumn (takeLeft (strip, 58), s, 20);
        skipLeft (strip, 14);
        page.programOutput = outputBlock (takeLeft (strip, 118), s, 8);
    }

    // Analog distortion.
    skipTop (area, 1);
    page.distortionBanner = takeTop (area, 28);
    skipTop (area, 8);
    {
        auto strip = takeTop (area, 68);
        const Strip s { strip.y, strip.height };
        page.distortionSend = knobGroup (takeLeft (strip, 202), s);
        skipLeft (strip, 14);
        page.distortionType = captionedDropdown (takeLeft (strip, 128), s.top, s.height);
        skipLeft (strip, 14);
        page.distortionOutput = knobGroup (takeLeft (strip, 202), s);
        skipLeft (strip, 14);
        page.distortionMod = buttonColumn (takeLeft (strip, 58), s, 20);
        skipLeft (strip, 14);
        page.distortionRoute = outputBlock (takeLeft (strip, 134), s, 14);
    }

    // The digital effects take two thirds of the width, routing the rest.
    skipTop (area, 1);
    // With w = 1000 this gives 666. The routing banner then starts at 678, and the routing panels
    // run from 690 to 988, 12 pixels inside the banner at both ends.
    const auto digitalWidth = (2 * w) / 3;
    {
        auto bannerRow = takeTop (area, 28);
        page.digitalBanner = takeLeft (bannerRow, digitalWidth);
        page.digitalPresetsButton = A6PageLayouts::sectionPresetsButton (page.digitalBanner);
        // The Wedge notice sits on the banner between its title and the button.
        const auto noticeX = page.digitalBanner.x + 180;
        // Ends 8 pixels before the presets button; the clamps give an empty rectangle instead of a
        // negative size when the banner is too narrow.
        page.wedgeNotice = { noticeX, page.digitalBanner.y + 4,
                             std::max (0, page.digitalPresetsButton.x - 8 - noticeX),
                             std::max (0, page.digitalBanner.height - 8) };
        skipLeft (bannerRow, 12);
        page.routingBanner = bannerRow;
    }

    skipTop (area, 8);
    // Taken before the selector row is cut, so the routing panels start level with that row and
    // stand beside it and the grid.
    const auto y2 = area.y;
    const auto routingWidth = std::max (0, w - digitalWidth - 36);
    page.analogRouting = { x + digitalWidth + 24, y2, routingWidth, 176 };
    page.digitalRouting = { x + digitalWidth + 24, y2 + 188, routingWidth, 176 };

    const auto leftWidth = std::max (0, digitalWidth);
    {
        // Dropdowns, button and gaps need 588 pixels, which two thirds of the width provide from w
        // = 882 on.
        const auto selectorRow = takeTop (area, 52);
        auto row = LayoutRect { x, selectorRow.y, leftWidth, selectorRow.height };
        page.wedgePreset = captionedDropdown (takeLeft (row, 174), selectorRow.y, selectorRow.height);
        skipLeft (row, 12);
        page.category = captionedDropdown (takeLeft (row, 130), selectorRow.y, selectorRow.height);
        skipLeft (row, 12);
        page.effect = captionedDropdown (takeLeft (row, 190), selectorRow.y, selectorRow.height);
        skipLeft (row, 12);
        page.digitalMod = buttonColumn (takeLeft (row, 58), { selectorRow.y, selectorRow.height }, 20);
    }
    skipTop (area, 12);

    // The grid: row labels, then six slots of at least 64 pixels 6 apart.
    const auto rowLabelWidth = std::min (72, leftWidth);
    // The 108 covers the 72 of row labels and the five gaps of 6, with 6 left over. A width of 666
    // gives slots of 93; below 492 the minimum of 64 takes over.
    const auto slotWidth = std::max (64, (leftWidth - 108) / 6);
    std::array<LayoutRect, gridSize> slots;
    {
        // Only x and width matter here; each grid row adds its own y and height.
        auto slotRow = LayoutRect { x + rowLabelWidth, 0, leftWidth - rowLabelWidth, 0 };
        for (size_t i = 0; i < slots.size(); ++i)
        {
            if (i > 0)
                skipLeft (slotRow, 6);
            slots[i] = takeLeft (slotRow, slotWidth);
        }
    }

    // Rows are cut from a copy, which leaves the caller's area untouched by the grid.
    auto gridArea = area;
    for (size_t r = 0; r < (size_t) gridSize; ++r)
    {
        // Skipping before the cut means a dropped row takes no height and the rows below move up.
        // This applies during layout editing as well.
        if (grid.removeUnusedRows && ! rowHasActiveParameters (grid.labels, r))
            continue;

        const auto row = takeTop (gridArea, 44);
        page.rowLabels[r] = { x, row.y, rowLabelWidth, 28 };
        if (r == 0)
        {
            layoutConfigRow (page, grid, slots, row.y, row.height);
            continue;
        }
        // Blank cells keep their default state, but their slot stays empty, so columns line up
        // across these rows.
        for (size_t c = 0; c < (size_t) gridSize; ++c)
            if (grid.layoutEdit || ! isBlankCellLabel (grid.labels[r][c]))
                page.cells[r][c] = gridCell ({ slots[c].x, row.y, slots[c].width, row.height }, row.y, row.height);
    }
    return page;
}
} // namespace A6EffectsPageLayout
