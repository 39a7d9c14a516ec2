/*
 * Pins the pixel geometry of the filters, LFO and envelope pages and of the helpers they share.
 * Each test passes in an area and compares the rectangles that come back, most of them for the
 * full width of 922. Parts are stacked from the top, so changing one height or gap moves the
 * expected y of what lies below it. The remaining tests cover narrow, short and partly filled
 * areas.
 */
#include "data/layout/A6PageLayouts.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace PageLayoutsTestFile
{

namespace
{
using namespace A6PageLayouts;

TEST (ThreeControlRow, CellsOf298At0_312_624ForARowOf922)
{
    // Two gaps of 14 leave 922 - 28 = 894, a third of which is 298, and cells start 298 + 14 = 312
    // apart. A row of 28 has room for the gaps alone, hence the zero widths below.
    const auto cells = threeControlRow ({ 5, 9, 922, 77 });
    EXPECT_EQ (cells[0], (LayoutRect { 5, 9, 298, 77 }));
    EXPECT_EQ (cells[1], (LayoutRect { 5 + 312, 9, 298, 77 }));
    EXPECT_EQ (cells[2], (LayoutRect { 5 + 624, 9, 298, 77 }));

    for (const auto& cell : threeControlRow ({ 0, 0, 28, 77 }))
        EXPECT_EQ (cell.width, 0);
}

TEST (SectionPresetsButton, FourPixelsFromTheBannersRightEndAndCentred)
{
    // x is 453 - 4 - 44 = 405 and y is 100 + (28 - 20) / 2 = 104. In the 20 pixel banner the same
    // sum gives 2, left of the banner, so x is held at its left edge, 30, and the button keeps its
    // full width.
    EXPECT_EQ (sectionPresetsButton ({ 0, 100, 453, 28 }), (LayoutRect { 405, 104, 44, 20 }));
    EXPECT_EQ (sectionPresetsButton ({ 30, 0, 20, 30 }), (LayoutRect { 30, 5, 44, 20 }));
}

TEST (FiltersPage, StripsAtTheFullWidth)
{
    LayoutRect area { 0, 2, 922, 629 };
    const auto p = filtersPage (area, true, true, true, true, true);
    EXPECT_EQ (p.preFilterBanner, (LayoutRect { 0, 2, 922, 26 }));
    EXPECT_EQ (threeControlRow (p.preFilterRow1)[1], (LayoutRect { 312, 28, 298, 77 }));
    EXPECT_EQ (p.preFilterRow2, (LayoutRect { 0, 109, 922, 77 }));

    // Toggles: 13 pixels of spare room before each of the last four groups.
    EXPECT_EQ (p.toggles.feedback.label, (LayoutRect { 0, 197, 106, 18 }));
    EXPECT_EQ (p.toggles.feedback.button, (LayoutRect { 112, 194, 24, 24 }));
    EXPECT_EQ (p.toggles.feedback.led, (LayoutRect { 140, 202, 18, 18 }));
    EXPECT_EQ (p.toggles.bypass.label.x, 171);
    EXPECT_EQ (p.toggles.filter2Input.label, (LayoutRect { 465, 197, 112, 18 }));
    EXPECT_EQ (p.toggles.filter2Input.box, (LayoutRect { 583, 192, 76, 28 }));
    EXPECT_EQ (p.toggles.noiseExtSource.label, (LayoutRect { 672, 197, 98, 18 }));
    EXPECT_EQ (p.toggles.noiseExtSource.box, (LayoutRect { 776, 192, 146, 28 }));

    // Two columns of 454 with 14 between them fill the 922, which puts the second at 468.
    EXPECT_EQ (p.filter1.banner, (LayoutRect { 0, 234, 454, 26 }));
    EXPECT_EQ (p.filter1.frequency, (LayoutRect { 0, 264, 454, 78 }));
    EXPECT_EQ (p.filter1.resonance, (LayoutRect { 0, 344, 222, 46 }));
    EXPECT_EQ (p.filter1.keyTrack, (LayoutRect { 232, 344, 222, 46 }));
    // ENV 2 AMOUNT gives up what the three MOD cells (266) need.
    EXPECT_EQ (p.filter1.envelopeAmount, (LayoutRect { 0, 392, 178, 46 }));
    // Each MOD cell is 24 + 44 + 18 = 86 wide; three cells and two gaps of 4 make 266. With 10
    // before them, 454 - 266 - 10 leaves the 178 above.
    EXPECT_EQ (p.filter1.modCells[0].button, (LayoutRect { 188, 403, 24, 24 }));
    EXPECT_EQ (p.filter1.modCells[0].label, (LayoutRect { 212, 406, 44, 18 }));
    EXPECT_EQ (p.filter1.modCells[0].led, (LayoutRect { 256, 406, 18, 18 }));
    EXPECT_EQ (p.filter1.modCells[1].button.x, 278);
    EXPECT_EQ (p.filter1.modCells[2].led.getRight(), p.filter1.banner.getRight());
    EXPECT_EQ (p.filter2.banner, (LayoutRect { 468, 234, 454, 26 }));

    EXPECT_EQ (p.postFilterBanner, (LayoutRect { 0, 446, 922, 26 }));
    EXPECT_EQ (threeControlRow (p.postFilterRow1)[2], (LayoutRect { 624, 476, 298, 77 }));
    EXPECT_EQ (p.postFilterRow2, (LayoutRect { 0, 554, 922, 77 }));
    EXPECT_EQ (p.postFilterRow2.getBottom(), 2 + 629);
}

TEST (FiltersPage, WithoutAGenericBannerTheFirstRowStartsAtTheTop)
{
    LayoutRect area { 0, 2, 922, 625 };
    const auto p = filtersPage (area, false, true, true, true, true);
    EXPECT_EQ (p.preFilterBanner, (LayoutRect {}));
    EXPECT_EQ (p.preFilterRow1.y, 2);
}

TEST (FilterColumn, AMissingFrequencyShiftsTheRowsUpBy78)
{
    const LayoutRect column { 0, 0, 454, 204 };
    const auto full = filterColumn (column, true, true);
    const auto noFrequency = filterColumn (column, false, true);
    EXPECT_EQ (noFrequency.frequency, (LayoutRect {}));
    // Only the 78 of the control itself goes; the small gap after it stays.
    EXPECT_EQ (noFrequency.resonance.y, full.resonance.y - 78);
    EXPECT_EQ (noFrequency.envelopeAmount.y, full.envelopeAmount.y - 78);

    // Without resonance the key-track control takes the row but the gap.
    const auto noResonance = filterColumn (column, true, false);
    EXPECT_EQ (noResonance.keyTrack, (LayoutRect { 0, 110, 444, 46 }));
}

TEST (LfoPage, TabsPanelsAndTheQuarterWidthSyncColumn)
{
    LayoutRect area { 0, 2, 922, 672 };
    const auto p = lfoPage (area);
    // Four tabs with gaps of 6: (922 - 18) / 4 = 226.
    EXPECT_EQ (p.tabs[0], (LayoutRect { 0, 2, 226, 30 }));
    EXPECT_EQ (p.tabs[3], (LayoutRect { 696, 2, 226, 30 }));
    EXPECT_EQ (p.wavePanel, (LayoutRect { 0, 38, 922, 290 }));
    EXPECT_EQ (p.triggerBanner, (LayoutRect { 0, 338, 922, 24 }));
    EXPECT_EQ (p.triggerPanel, (LayoutRect { 0, 365, 922, 116 }));
    EXPECT_EQ (p.syncBanner, (LayoutRect { 0, 489, 226, 24 }));
    // The sync column's 226 and a gap of 16 put this at 242, and the other 680 pixels are its
    // width.
    EXPECT_EQ (p.sampleHoldBanner, (LayoutRect { 242, 489, 680, 24 }));
    EXPECT_EQ (p.syncPanel, (LayoutRect { 0, 516, 226, 106 }));
    EXPECT_EQ (p.sampleHoldPanel, (LayoutRect { 242, 516, 680, 106 }));
    EXPECT_EQ (p.sampleHoldPanel.getBottom(), 2 + 620);
}

TEST (EnvelopePage, TabsWithTheirPresetButtonsAndThePanel)
{
    LayoutRect area { 0, 2, 922, 672 };
    const auto p = envelopePage (area);
    // Three tabs and two gaps of 6 leave 910, and 910 / 3 rounds down to 303, so the last tab ends
    // at 921, one pixel short of the edge.
    EXPECT_EQ (p.tabs[0], (LayoutRect { 0, 2, 303, 30 }));
    EXPECT_EQ (p.tabs[2], (LayoutRect { 618, 2, 303, 30 }));
    EXPECT_EQ (p.presetButtons[0], (LayoutRect { 255, 7, 44, 20 }));
    EXPECT_EQ (p.panel, (LayoutRect { 0, 38, 922, 622 }));
    // The call moves the caller's area down past what it used, which is why the area is not const
    // here.
    EXPECT_EQ (area.y, 2 + 668);
}

TEST (PageStrips, AnAreaShorterThanThePageGivesTheLastPartsZeroHeight)
{
    LayoutRect area { 0, 0, 922, 300 };
    const auto lfo = lfoPage (area);
    // The panel starts at 36 and takes the 264 pixels left down to 300, so nothing remains for the
    // parts below it.
    EXPECT_EQ (lfo.wavePanel.height, 264);
    EXPECT_EQ (lfo.triggerPanel.height, 0);
    EXPECT_EQ (lfo.sampleHoldPanel.height, 0);
    EXPECT_LE (lfo.sampleHoldPanel.getBottom(), 300);
}
} // namespace

} // namespace PageLayoutsTestFile
