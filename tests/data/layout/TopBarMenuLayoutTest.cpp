/*
 * Checks where the controls of the five top bar menus land inside the menu panel. computeFrame
 * splits a panel into a left column and an info display, and the place functions are checked
 * against that left column, which at the design size runs from x 28 to 930. Most expectations use
 * the panel that designPanel derives from the real window frame; hand-made panels cover the narrow
 * cases, where widths shrink to a minimum or to nothing.
 */
#include "data/layout/A6TopBarMenuLayout.h"
#include "data/layout/A6WindowFrames.h"
#include "data/layout/A6WindowLayout.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace TopBarMenuLayoutTestFile
{

namespace
{
using namespace A6TopBarMenuLayout;

// The menu panel at the design size, at the height of each menu.
LayoutRect designPanel (int menu)
{
    // The panel hangs from the top bar's rectangle, so a change in the window frames moves the
    // expected numbers here as well.
    return A6WindowLayout::topBarMenuPanel (A6WindowFrames::compute (1280, 1024).topBar, 1.0, menu);
}

// Shared edges count as inside, because getRight and getBottom are the far edges of a rectangle.
bool inside (const LayoutRect& inner, const LayoutRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.getRight() <= outer.getRight()
           && inner.getBottom() <= outer.getBottom();
}

TEST (TopBarMenuFrame, AtTheDesignSizeEveryMenuHasItsInfoDisplayAtTheRightAndContentAt170)
{
    // The menus differ in panel height only, so the bottom edge is compared with the panel's own.
    // The width divides as 16 + 902 + 16 + 306 + 16 = 1256.
    for (int menu = 0; menu < 5; ++menu)
    {
        const auto panel = designPanel (menu);
        EXPECT_EQ (panel.x, 12);
        EXPECT_EQ (panel.y, 116);
        EXPECT_EQ (panel.width, 1256);
        const auto frame = computeFrame (panel);
        EXPECT_EQ (frame.infoDisplay.x, 946);
        EXPECT_EQ (frame.infoDisplay.width, 306);
        EXPECT_EQ (frame.infoDisplay.y, 170);
        EXPECT_EQ (frame.leftColumn.x, 28);
        EXPECT_EQ (frame.leftColumn.width, 902);
        EXPECT_EQ (frame.leftColumn.y, 170);
        EXPECT_EQ (frame.infoDisplay.getBottom(), panel.getBottom() - 12);
    }
}

TEST (TopBarMenuFrame, PanelNarrowerThan32GivesEveryControlZeroWidth)
{
    // The two side margins of 16 already need 32 pixels, so a panel of 30 leaves less than nothing
    // to share out.
    const LayoutRect panel { 0, 0, 30, 470 };
    EXPECT_EQ (computeFrame (panel).leftColumn.width, 0);
    EXPECT_EQ (computeFrame (panel).infoDisplay.width, 0);

    const auto a6 = placeA6Settings (panel);
    // Zero or less is accepted here, whereas the two frame columns above must be exactly 0.
    for (const auto& r : { a6.syncHeader, a6.programSync, a6.bankSync, a6.oscEngineBox, a6.filterEngineBox,
                           a6.globalPanelInfo, a6.globalMidiInfo })
        EXPECT_LE (r.width, 0) << r;

    const auto program = placeProgramSettings (panel);
    EXPECT_EQ (program.defaultsBanner.width, 0);
    const auto midi = placeMidiSettings (panel);
    for (const auto& r :
         { midi.input.box, midi.input.channelBox, midi.controller.box, midi.modeBox, midi.scan, midi.sendShownValues })
        EXPECT_EQ (r.width, 0) << r;
    // Diagnostic mode is on so that the research controls are placed and checked too.
    const auto generation = placeGeneration (panel, true);
    for (const auto& r : { generation.rangeSlider, generation.analogDistortion, generation.feedbackBad,
                           generation.dumpStep, generation.status })
        EXPECT_LE (r.width, 0) << r;
}

TEST (ProgramSettingsLayout, CellsAre288WideWithCentredBoxesAt69_375_681)
{
    const auto p = placeProgramSettings (designPanel (1));
    const Cell* row1[] = { &p.defaultPage, &p.sidebarTop, &p.sidebarBottom };
    // Cells repeat every 306, which is 288 and a gap of 18. A box of 206 leaves 82 in its cell, so
    // it starts 41 further in: 28 + 41 = 69.
    const int cellX[] = { 28, 334, 640 };
    const int boxX[] = { 69, 375, 681 };
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ (row1[c]->caption, (LayoutRect { cellX[c], 205, 288, 13 })) << c;
        EXPECT_EQ (row1[c]->control, (LayoutRect { boxX[c], 221, 206, 28 })) << c;
    }
    // The ON/OFF buttons are 92 wide in the same cells.
    EXPECT_EQ (p.diagnosticMode.control, (LayoutRect { 126, 270, 92, 28 }));
    // This button is centred on the whole column, not on the middle cell: 28 + (902 - 166) / 2 =
    // 396, where the cell would give 395.
    EXPECT_EQ (p.resetWarnings, (LayoutRect { 396, 303, 166, 28 }));
    EXPECT_EQ (p.lookAndFeelBanner, (LayoutRect { 28, 341, 902, 30 }));
    EXPECT_EQ (p.defaultLedColor.control, (LayoutRect { 681, 490, 206, 28 }));
    EXPECT_TRUE (inside (p.defaultLedColor.control, designPanel (1)));
}

TEST (ProgramSettingsCellRule, ControlKeepsItsHeightAndCentresOnWhatIsLeft)
{
    // A row of 30: caption 13, gap 3, room 14 for the 28-high control.
    const auto cell = placeCell ({ 0, 100, 902, 30 }, 2, 206);
    // The room starts at 100 + 13 + 3 = 116 and is 14 too low for the control, so centring moves
    // it up by 7 to 109, over the end of the caption.
    EXPECT_EQ (cell.control, (LayoutRect { 653, 109, 206, 28 }));
    // A cell narrower than the control's maximum gives it the cell's width.
    EXPECT_EQ (placeCell ({ 0, 0, 120, 44 }, 1, 206).control.width, 28);
}

TEST (A6SettingsLayout, SyncButtonsAre145AtTheDesignSizeAnd120InANarrowColumn)
{
    const auto p = placeA6Settings (designPanel (0));
    EXPECT_EQ (p.syncHeader, (LayoutRect { 28, 170, 902, 30 }));
    EXPECT_EQ (p.programSync, (LayoutRect { 28, 210, 145, 34 }));
    EXPECT_EQ (p.bankSync, (LayoutRect { 183, 210, 145, 34 }));
    EXPECT_EQ (p.systemSync, (LayoutRect { 338, 210, 145, 34 }));
    EXPECT_EQ (p.oscEngineLabel, (LayoutRect { 28, 300, 105, 34 }));
    EXPECT_EQ (p.oscEngineBox, (LayoutRect { 141, 300, 330, 34 }));
    // Label, gap and box take 105 + 8 + 330 = 443, and the second pair follows 16 later: 28 + 443
    // + 16 = 487.
    EXPECT_EQ (p.filterEngineLabel, (LayoutRect { 487, 300, 105, 34 }));
    EXPECT_EQ (p.filterEngineBox, (LayoutRect { 600, 300, 330, 34 }));
    EXPECT_EQ (p.globalPanelInfo, (LayoutRect { 28, 384, 446, 190 }));
    EXPECT_EQ (p.globalMidiInfo, (LayoutRect { 484, 384, 446, 190 }));

    // 32 + 379 + 16 + 240 wide: a left column of 379, just under 380.
    const LayoutRect narrowPanel { 0, 0, 32 + 379 + 16 + 240, 470 };
    // Three buttons of 120 with two gaps of 10 need 380, so this column is one pixel short.
    const auto narrow = placeA6Settings (narrowPanel);
    EXPECT_EQ (computeFrame (narrowPanel).leftColumn.width, 379);
    EXPECT_EQ (narrow.programSync.width, 120);
    // The third button gets what the first two and their gaps leave.
    EXPECT_EQ (narrow.systemSync.width, 119);
}

TEST (MidiSettingsLayout, PortRowsEndInTheChannelBoxAtTheRightOfTheColumn)
{
    const auto p = placeMidiSettings (designPanel (2));
    EXPECT_EQ (p.connectionBanner, (LayoutRect { 28, 170, 902, 30 }));
    EXPECT_EQ (p.input.label, (LayoutRect { 28, 212, 100, 32 }));
    // The port box takes what the fixed parts leave: 902 - 100 - 8 - 78 - 8 - 96 = 612.
    EXPECT_EQ (p.input.box, (LayoutRect { 128, 212, 612, 32 }));
    EXPECT_EQ (p.input.channelLabel, (LayoutRect { 748, 212, 78, 32 }));
    EXPECT_EQ (p.input.channelBox, (LayoutRect { 834, 212, 96, 32 }));
    EXPECT_EQ (p.output.box.y, 254);
    // This row has a button at its right end, which pushes the channel box and its label left by
    // 174 + 8 and narrows the port box from 612 to 430.
    EXPECT_EQ (p.openControllerInput, (LayoutRect { 756, 296, 174, 32 }));
    EXPECT_EQ (p.controller.channelBox, (LayoutRect { 652, 296, 96, 32 }));
    EXPECT_EQ (p.controller.channelLabel, (LayoutRect { 566, 296, 78, 32 }));
    EXPECT_EQ (p.controller.box, (LayoutRect { 128, 296, 430, 32 }));
    EXPECT_EQ (p.modeBox, (LayoutRect { 128, 338, 150, 32 }));
    EXPECT_EQ (p.scan, (LayoutRect { 286, 338, 146, 32 }));
    EXPECT_EQ (p.openInput, (LayoutRect { 440, 338, 158, 32 }));
    EXPECT_EQ (p.openOutput, (LayoutRect { 606, 338, 176, 32 }));
    EXPECT_EQ (p.behaviorBanner, (LayoutRect { 28, 384, 902, 30 }));
    EXPECT_EQ (p.sendShownValues, (LayoutRect { 388, 426, 180, 32 }));
    EXPECT_TRUE (inside (p.sendShownValues, designPanel (2)));
}

TEST (LibrarianLayout, BannersAre210AndButtons332AtTheDesignSize)
{
    const auto p = placeLibrarian (designPanel (3));
    EXPECT_EQ (p.header, (LayoutRect { 28, 170, 902, 30 }));
    for (size_t i = 0; i < p.rows.size(); ++i)
    {
        // Rows are 34 high with 10 between them; the banner of 30 is centred in its row, hence the
        // 2.
        const auto rowY = 212 + (int) i * 44;
        EXPECT_EQ (p.rows[i].banner, (LayoutRect { 28, rowY + 2, 210, 30 })) << i;
        EXPECT_EQ (p.rows[i].leftButton, (LayoutRect { 252, rowY, 332, 34 })) << i;
        EXPECT_EQ (p.rows[i].rightButton, (LayoutRect { 598, rowY, 332, 34 })) << i;
    }
    // Centred under the two button columns, not under the banner: they span 252 to 930, and 252 +
    // (678 - 332) / 2 = 425.
    EXPECT_EQ (p.setStorage, (LayoutRect { 425, 432, 332, 34 }));

    // Narrower columns give narrower banners: a quarter of the column, then 150.
    EXPECT_EQ (placeLibrarian ({ 0, 0, 32 + 700 + 16 + 240, 370 }).rows[0].banner.width, 175);
    // A quarter of 500 would be 125, so the minimum of 150 applies. At the design size a quarter
    // is 225 and the limit of 210 applies.
    EXPECT_EQ (placeLibrarian ({ 0, 0, 32 + 500 + 16 + 240, 370 }).rows[0].banner.width, 150);
}

TEST (GenerationLayout, TwelveCategoryButtons143WideInTwoCentredRows)
{
    const auto p = placeGeneration (designPanel (4), false);
    // Six buttons and five gaps of 8 fill 898 of the 902, and half of the remaining 4 moves the
    // first one from 28 to 30.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ (p.categoryButtons[i], (LayoutRect { 30 + (int) (i % 6) * 151, 170 + (int) (i / 6) * 44, 143, 34 }))
            << i;
    EXPECT_EQ (p.rangeSafeLabel, (LayoutRect { 28, 260, 44, 30 }));
    EXPECT_EQ (p.rangeExperimentalLabel, (LayoutRect { 358, 260, 112, 30 }));
    // The slider fills the space between its two labels, 8 from each, so the line ends at 470 like
    // the option rows below.
    EXPECT_EQ (p.rangeSlider, (LayoutRect { 80, 260, 270, 30 }));
    EXPECT_EQ (p.optionsLabel, (LayoutRect { 28, 298, 102, 30 }));
    EXPECT_EQ (p.analogDistortion, (LayoutRect { 138, 298, 162, 30 }));
    EXPECT_EQ (p.digitalEffects, (LayoutRect { 308, 298, 162, 30 }));
    EXPECT_EQ (p.forcePoly, (LayoutRect { 308, 336, 162, 30 }));
    EXPECT_EQ (p.createTagHashFile, (LayoutRect { 28, 374, 442, 30 }));
}

TEST (GenerationLayout, ResearchControlsOnlyInDiagnosticModeInTheRightHalf)
{
    const auto off = placeGeneration (designPanel (4), false);
    // Controls that are not shown keep a default rectangle, empty and at the origin.
    for (const auto& r :
         { off.feedbackTitle, off.feedbackSafe, off.feedbackExperimental, off.feedbackBad, off.feedbackBadReason,
           off.feedbackNotBass, off.feedbackDoesNotPlay, off.feedbackTooExperimental, off.captureBassReference,
           off.captureFilterMap, off.captureProgramDumpVerification, off.dumpStep, off.expectedParameter,
           off.currentParameter, off.progress, off.status })
        EXPECT_EQ (r, (LayoutRect {}));

    const auto on = placeGeneration (designPanel (4), true);
    EXPECT_EQ (on.feedbackTitle, (LayoutRect { 488, 260, 94, 30 }));
    EXPECT_EQ (on.feedbackSafe, (LayoutRect { 582, 260, 110, 30 }));
    EXPECT_EQ (on.feedbackExperimental, (LayoutRect { 700, 260, 110, 30 }));
    // The three keys share 348 with two gaps of 8; 332 does not divide by 3, so the last one takes
    // the remainder, 112 instead of 110.
    EXPECT_EQ (on.feedbackBad, (LayoutRect { 818, 260, 112, 30 }));
    EXPECT_EQ (on.feedbackTooExperimental.y, 298);
    EXPECT_EQ (on.captureBassReference, (LayoutRect { 488, 338, 76, 30 }));
    EXPECT_EQ (on.captureFilterMap, (LayoutRect { 572, 338, 144, 30 }));
    EXPECT_EQ (on.captureProgramDumpVerification, (LayoutRect { 724, 338, 132, 30 }));
    // The step text on its own line under the capture keys.
    EXPECT_EQ (on.dumpStep, (LayoutRect { 488, 372, 442, 30 }));
    EXPECT_EQ (on.expectedParameter, (LayoutRect { 488, 408, 442, 22 }));
    EXPECT_EQ (on.currentParameter.y, 435);
    EXPECT_EQ (on.progress, (LayoutRect { 488, 464, 442, 10 }));
    EXPECT_EQ (on.status, (LayoutRect { 488, 480, 442, 26 }));
    // The status line ends lowest of the controls checked here, at 480 + 26 = 506, so it shows
    // whether the panel is high enough for diagnostic mode.
    EXPECT_TRUE (inside (on.status, designPanel (4)));
}
} // namespace

} // namespace TopBarMenuLayoutTestFile
