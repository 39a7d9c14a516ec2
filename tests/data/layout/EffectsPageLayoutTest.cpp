/*
 * Builds label grids from the digital effects catalogue, lays the effects page out from them and
 * compares the rectangles with literal pixel values. Most tests go the same way: catalogueGrid
 * fills a GridInput, designPage lays it out in a fixed 922 by 590 area, and the test reads cells,
 * row labels and sliders from the returned Page. The expected numbers share gridTop and slotX,
 * which hold for that area alone, so the narrow-page test spells out its own. The first test needs
 * no page and checks the label rules that decide which cells are blank, a send or an output.
 */
#include "data/effects/A6DigitalEffects.h"
#include "data/layout/A6EffectsPageLayout.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace EffectsPageLayoutTestFile
{

namespace
{
using namespace A6EffectsPageLayout;

// The grid labels of a catalogue effect, as the page shows them.
GridInput catalogueGrid (int effect, bool removeUnusedRows = true, bool layoutEdit = false)
{
    GridInput grid;
    grid.selectedEffect = effect;
    grid.removeUnusedRows = removeUnusedRows;
    grid.layoutEdit = layoutEdit;
    for (size_t r = 0; r < (size_t) gridSize; ++r)
        for (size_t c = 0; c < (size_t) gridSize; ++c)
        {
            const auto label = A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (effect, r, c).trim();
            // Labels are trimmed, so a cell of spaces arrives empty. Row 0, the config row with
            // SEND and the outputs, is the one row put in upper case.
            grid.labels[r][c] = r == 0 ? label.toUpperCase() : label;
        }
    return grid;
}

Page designPage (const GridInput& grid)
{
    // The area starts at y 2, and the expected y values in the tests that use it include those 2
    // pixels.
    LayoutRect area { 0, 2, 922, 590 };
    return layoutPage (area, grid);
}

// The selector dropdowns end at 272 + 28 = 300 and the grid starts 12 below them. An area that
// starts at y 0 has its grid at 310.
constexpr int gridTop = 312;
// The first slot follows the 72 pixel row labels. The step of 90 is a cell of 84 and a gap of 6,
// so the last slot ends at 522 + 84 = 606, inside the 614 wide digital section.
const int slotX[] = { 72, 162, 252, 342, 432, 522 };

TEST (EffectsPageLabels, BlankSendAndOutputRules)
{
    // One to four dashes count as blank and five do not. "off" is blank in either case and with
    // spaces around it, but only as the whole label, so "OFFSET" has a meaning.
    for (const auto* blank : { "", "  ", "-", "--", "---", "----", "off", " Off " })
        EXPECT_TRUE (isBlankCellLabel (blank)) << blank;
    for (const auto* meaningful : { "-----", "OFFSET", "x", "0" })
        EXPECT_FALSE (isBlankCellLabel (meaningful)) << meaningful;
    EXPECT_TRUE (isSendParameterName (" send "));
    EXPECT_FALSE (isSendParameterName ("SND"));

    // The second argument picks the n-th output from 0, not a column. Output 0 is "RM OUT" in
    // column 2, output 1 is "HL OUT" in column 4 past the blank, and -1 says there is no third.
    const std::array<juce::String, gridSize> config { "SEND", "BLEND", "RM OUT", "-", "HL OUT", "" };
    EXPECT_EQ (findConfigOutputColumn (config, 0), 2);
    EXPECT_EQ (findConfigOutputColumn (config, 1), 4);
    EXPECT_EQ (findConfigOutputColumn (config, 2), -1);
}

TEST (EffectsPage, StripsBannersRoutingAndTheSelectorRowAboveTheGrid)
{
    const auto p = designPage (catalogueGrid (3));
    EXPECT_EQ (p.voiceBanner, (LayoutRect { 0, 2, 922, 28 }));
    EXPECT_EQ (p.voiceOutput.caption, (LayoutRect { 0, 38, 74, 17 }));
    EXPECT_EQ (p.voiceOutput.button, (LayoutRect { 24, 61, 26, 26 }));
    EXPECT_EQ (p.voiceOutput.led, (LayoutRect { 52, 69, 18, 18 }));
    EXPECT_EQ (p.voiceLevel.caption, (LayoutRect { 88, 38, 202, 17 }));
    EXPECT_EQ (p.voiceLevel.knob, (LayoutRect { 88, 62, 36, 36 }));
    EXPECT_EQ (p.voiceLevel.valueBox, (LayoutRect { 236, 69, 54, 22 }));
    // The slider fills the space between the knob's right edge, 88 + 36 = 124, and the value box
    // at 236, which leaves 112.
    EXPECT_EQ (p.voiceLevel.slider, (LayoutRect { 124, 62, 112, 36 }));
    EXPECT_EQ (p.voiceMod.led, (LayoutRect { 520 + 16 + 4 + 20, 69, 18, 18 }));
    EXPECT_EQ (p.programOutput.button, (LayoutRect { 596, 59, 26, 26 }));
    EXPECT_EQ (p.programOutput.caption, (LayoutRect { 582, 88, 54, 68 }));
    EXPECT_EQ (p.programOutput.leds[0], (LayoutRect { 634, 40, 18, 18 }));
    EXPECT_EQ (p.programOutput.labels[2], (LayoutRect { 658, 82, 52, 22 }));

    EXPECT_EQ (p.distortionBanner, (LayoutRect { 0, 107, 922, 28 }));
    EXPECT_EQ (p.distortionType.caption, (LayoutRect { 216, 143, 128, 18 }));
    EXPECT_EQ (p.distortionType.dropdown, (LayoutRect { 216, 167, 128, 28 }));

    // Two thirds of 922, rounded down, is 614. The routing section starts 12 further on at 626 and
    // takes the rest: 626 + 296 = 922.
    EXPECT_EQ (p.digitalBanner, (LayoutRect { 0, 212, 614, 28 }));
    EXPECT_EQ (p.digitalPresetsButton, (LayoutRect { 566, 216, 44, 20 }));
    EXPECT_EQ (p.routingBanner, (LayoutRect { 626, 212, 296, 28 }));
    EXPECT_EQ (p.analogRouting, (LayoutRect { 638, 248, 272, 176 }));
    // The second routing picture starts 12 below the first: 248 + 176 + 12 = 436.
    EXPECT_EQ (p.digitalRouting, (LayoutRect { 638, 436, 272, 176 }));
    EXPECT_EQ (p.wedgePreset.dropdown, (LayoutRect { 0, 272, 174, 28 }));
    EXPECT_EQ (p.category.caption, (LayoutRect { 186, 248, 130, 18 }));
    EXPECT_EQ (p.effect.dropdown, (LayoutRect { 328, 272, 190, 28 }));
    EXPECT_EQ (p.rowLabels[0], (LayoutRect { 0, gridTop, 72, 28 }));
}

TEST (EffectsGrid, ParameterCellsSitInTheirSlots)
{
    const auto p = designPage (catalogueGrid (3));
    const auto& cell = p.cells[1][2];
    EXPECT_TRUE (cell.shown);
    EXPECT_EQ (cell.name, (LayoutRect { 252, gridTop + 44, 84, 13 }));
    EXPECT_EQ (cell.knob, (LayoutRect { 252, gridTop + 44 + 13 + 2, 26, 26 }));
    // The box is right-aligned in its cell, 252 + 84 - 48 = 288. It is 20 high beside a knob of
    // 26, so it starts 3 lower than the knob to share its middle.
    EXPECT_EQ (cell.valueBox, (LayoutRect { 288, gridTop + 44 + 13 + 5, 48, 20 }));
    // Room Reverb's third parameter row has no label in slot 2: hidden.
    EXPECT_FALSE (p.cells[2][2].shown);
    // A hidden cell keeps empty rectangles, not the place it would have had.
    EXPECT_EQ (p.cells[2][2].name, (LayoutRect {}));
}

TEST (EffectsGrid, RemovedRowsCollapseAndGreyedOutRowsKeepTheirPlace)
{
    auto grid = catalogueGrid (3);
    // Blanking row 2 leaves a hole between used rows, so the test can tell a row that moves up
    // from one that was last anyway. Row 3 then takes the second step, 312 + 88 = 400.
    grid.labels[2] = {};
    const auto removed = designPage (grid);
    EXPECT_EQ (removed.rowLabels[1].y, gridTop + 44);
    EXPECT_EQ (removed.rowLabels[2], (LayoutRect {}));
    EXPECT_EQ (removed.rowLabels[3].y, gridTop + 2 * 44);
    EXPECT_EQ (removed.cells[3][0].name.y, gridTop + 2 * 44);
    EXPECT_EQ (removed.rowLabels[4], (LayoutRect {}));
    EXPECT_FALSE (removed.cells[2][0].shown);

    // The same labels with the rows kept: the six row labels stay 44 apart, while the blank row's
    // cells are still hidden.
    grid.removeUnusedRows = false;
    const auto greyed = designPage (grid);
    for (size_t r = 0; r < 6; ++r)
        EXPECT_EQ (greyed.rowLabels[r].y, gridTop + (int) r * 44) << r;
    EXPECT_EQ (greyed.cells[3][0].name.y, gridTop + 3 * 44);
    EXPECT_FALSE (greyed.cells[2][0].shown);
}

TEST (EffectsGrid, SendAndOutputOnlyGoToTheirFixedSliders)
{
    const auto p = designPage (catalogueGrid (0)); // Large Hall: SEND and OUT
    // With only SEND and OUT in the row, the cells leave the slots. The names sit 8 above gridTop
    // at 304, and the sliders follow at 304 + 13 = 317.
    EXPECT_EQ (p.cells[0][0].name, (LayoutRect { 162, 304, 185, 13 }));
    EXPECT_EQ (p.cells[0][0].knob, (LayoutRect {}));
    // The send's box lies inside its slider's width, ending at 343 of 347. The output's box stands
    // 3 past its slider's end: 389 + 185 + 3 = 577.
    EXPECT_EQ (p.cells[0][0].valueBox, (LayoutRect { 295, 318, 48, 32 }));
    EXPECT_EQ (p.configSendSlider, (LayoutRect { 162, 317, 185, 34 }));
    EXPECT_EQ (p.cells[0][1].name, (LayoutRect { 389, 304, 185, 13 }));
    EXPECT_EQ (p.cells[0][1].valueBox, (LayoutRect { 577, 318, 48, 32 }));
    EXPECT_EQ (p.configOutputSlider, (LayoutRect { 389, 317, 185, 34 }));
    for (size_t c = 2; c < 6; ++c)
        EXPECT_FALSE (p.cells[0][c].shown);
}

TEST (EffectsGrid, ADualEffectsTwoOutputsAreWideCellsWithTheSendThenTheOutputSlider)
{
    const auto p = designPage (catalogueGrid (8)); // Room + Hall: SEND, BLEND, RM OUT, HL OUT
    EXPECT_EQ (p.cells[0][0].name.x, slotX[0]);
    EXPECT_EQ (p.cells[0][0].name.width, 84);
    EXPECT_EQ (p.cells[0][1].name.x, slotX[1]);
    // A wide cell spans two slots and the gap between them: 84 + 6 + 84 = 174. Two single cells
    // and two wide ones use up the six slots.
    EXPECT_EQ (p.cells[0][2].name, (LayoutRect { slotX[2], gridTop, 174, 13 }));
    EXPECT_EQ (p.cells[0][2].valueBox.x, slotX[3] + 84 - 48);
    // The send slider serves the first output here, as the SEND cell stays narrow. It runs from
    // 282 to 374, 4 pixels clear of the knob's end at 278 and of the value box at 378.
    EXPECT_EQ (p.configSendSlider, (LayoutRect { slotX[2] + 30, gridTop + 15, 174 - 26 - 48 - 8, 26 }));
    EXPECT_EQ (p.cells[0][3].name, (LayoutRect { slotX[4], gridTop, 174, 13 }));
    EXPECT_EQ (p.configOutputSlider.x, slotX[4] + 30);
}

TEST (EffectsGrid, ASingleEffectWidensItsSendAndItsOutput)
{
    const auto p = designPage (catalogueGrid (2)); // Stereo Room: SEND, PAN, OUT
    // The send takes slots 0 and 1, PAN slot 2 and the output slots 3 and 4, so both can be wide
    // and still fit.
    EXPECT_EQ (p.cells[0][0].name.width, 174);
    EXPECT_EQ (p.configSendSlider.x, slotX[0] + 30);
    EXPECT_EQ (p.cells[0][1].name.x, slotX[2]);
    EXPECT_EQ (p.cells[0][2].name, (LayoutRect { slotX[3], gridTop, 174, 13 }));
    EXPECT_EQ (p.configOutputSlider.x, slotX[3] + 30);

    // The dual-mono delay keeps its outputs single.
    const auto delay = designPage (catalogueGrid (15));
    EXPECT_EQ (delay.cells[0][2].name.width, 84);
    EXPECT_EQ (delay.configOutputSlider, (LayoutRect {}));
}

TEST (EffectsGrid, LayoutEditingPlacesBlankCellsAndNarrowsWideCellsToFitSixSlots)
{
    const auto p = designPage (catalogueGrid (0, true, true));
    for (size_t c = 0; c < 6; ++c)
    {
        // Columns 2 to 5 are hidden for this effect on the normal page. Shown for editing, they
        // need a slot each, which leaves no room for wide cells or for the two sliders.
        EXPECT_TRUE (p.cells[0][c].shown) << c;
        EXPECT_EQ (p.cells[0][c].name, (LayoutRect { slotX[c], gridTop, 84, 13 })) << c;
    }
    EXPECT_EQ (p.configSendSlider, (LayoutRect {}));
    EXPECT_TRUE (p.cells[3][2].shown);
}

TEST (EffectsGrid, ANarrowPageKeepsTheSixtyFourPixelSlotsAsFarAsTheWidthAllows)
{
    LayoutRect area { 0, 0, 500, 590 };
    const auto p = layoutPage (area, catalogueGrid (3));
    // Two thirds of 500 is 333: labels 72, then slots of 64, 6 apart.
    EXPECT_EQ (p.cells[1][0].name, (LayoutRect { 72, 310 + 44, 64, 13 }));
    EXPECT_EQ (p.cells[1][3].name.x, 72 + 3 * 70);
    // Slot 3 starts at 282 and is cut at the section's edge: 333 - 282 = 51. Slot 4 would start at
    // 352, past the edge, and gets width 0, not a negative one.
    EXPECT_EQ (p.cells[1][3].name.width, 51);
    EXPECT_EQ (p.cells[1][4].name.width, 0);
}
} // namespace

} // namespace EffectsPageLayoutTestFile
