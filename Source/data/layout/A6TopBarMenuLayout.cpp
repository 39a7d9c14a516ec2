/*
 * Computes where the controls of five top bar menus go, as plain rectangles in the panel's
 * coordinates. Each menu's function first calls computeFrame, which sets an info display on the
 * right and a column on the left, then cuts a copy of that column from top to bottom. A cut
 * shrinks what the next one sees, so the order of the cuts is the order on screen. Controls
 * sharing a row are cut from it the same way or positioned by arithmetic. No state outlives a
 * call.
 */
#include "data/layout/A6TopBarMenuLayout.h"

#include "data/layout/LayoutCuts.h"

#include <algorithm>

namespace A6TopBarMenuLayout
{
using namespace LayoutCuts;

// Margins are 16 at the sides and 12 at top and bottom, with up to 42 kept for a title. The info
// display takes a quarter of the content, but at least 240 where that fits. A panel of 1000 by 600
// gives an info display 242 wide and a left column of 968 - 242 - 16 = 710, both 534 high.
MenuFrame computeFrame (LayoutRect panel)
{
    const auto contentWidth = std::max (0, panel.width - 32);
    const auto inner = std::max (0, panel.height - 24);
    const auto title = std::min (42, inner);
    const auto top = panel.y + 12 + title;
    const auto height = inner - title;

    const auto infoWidth = std::min (contentWidth, std::max (contentWidth / 4, 240));
    const auto x0 = panel.x + 16;
    // The gap gives way before the width can turn negative: with 250 of content, the info display
    // takes 240 and the gap the last 10, leaving a column 0 wide.
    const auto leftWidth = contentWidth - infoWidth - std::min (16, contentWidth - infoWidth);
    return { { x0 + contentWidth - infoWidth, top, infoWidth, height }, { x0, top, leftWidth, height } };
}

A6SettingsPlacement placeA6Settings (LayoutRect panel)
{
    const auto frame = computeFrame (panel);
    A6SettingsPlacement p;
    p.infoDisplay = frame.infoDisplay;

    auto column = frame.leftColumn;
    const auto width = column.width;
    p.syncHeader = takeTop (column, 30);
    skipTop (column, 10);

    // The branches meet at 380, where (380 - 20) / 3 is 120, and the cap of 145 is reached at 455.
    // Below 380 the three fields and their gaps no longer fit, and the rightmost is shortened
    // first.
    const auto syncWidth = width < 380 ? 120 : std::min ((width - 20) / 3, 145);
    auto syncRow = takeTop (column, 34);
    p.programSync = takeLeft (syncRow, syncWidth);
    skipLeft (syncRow, 10);
    p.bankSync = takeLeft (syncRow, syncWidth);
    skipLeft (syncRow, 10);
    p.systemSync = takeLeft (syncRow, syncWidth);

    skipTop (column, 16);
    p.engineHeader = takeTop (column, 30);
    skipTop (column, 10);

    auto engineRow = takeTop (column, 34);
    // For a width of 710 this is 347, and after the gap of 16 the filter half gets the other 347,
    // so both boxes are 347 - 105 - 8 = 234 wide.
    const auto halfWidth = std::min (width, std::max (1, (width - 16) / 2));
    auto oscHalf = takeLeft (engineRow, halfWidth);
    p.oscEngineLabel = takeLeft (oscHalf, 105);
    skipLeft (oscHalf, 8);
    p.oscEngineBox = oscHalf;
    skipLeft (engineRow, 16);
    p.filterEngineLabel = takeLeft (engineRow, 105);
    skipLeft (engineRow, 8);
    p.filterEngineBox = engineRow;

    skipTop (column, 12);
    p.globalHeader = takeTop (column, 30);
    skipTop (column, 8);

    // Cut from the left of the column itself, so both info areas take all the height that remains.
    p.globalPanelInfo = takeLeft (column, std::min (width, std::max (1, (width - 10) / 2)));
    skipLeft (column, 10);
    p.globalMidiInfo = column;
    return p;
}

// Places one of three equal cells 18 apart; column runs from 0 to 2. In a row 710 wide a cell is
// (710 - 36) / 3 = 224, so column 1 starts at 242 and a control of 206 sits 9 in from the cell's
// edge. The control is never wider than its cell, but keeps its height of 28 however low the row
// is.
Cell placeCell (LayoutRect row, int column, int maxControlWidth)
{
    const auto cellWidth = std::max (1, (row.width - 36) / 3);
    const auto cellX = row.x + column * (cellWidth + 18);

    auto cell = LayoutRect { cellX, row.y, cellWidth, row.height };
    Cell c;
    c.caption = takeTop (cell, 13);
    const auto gap = std::min (3, cell.height);
    skipTop (cell, 3);
    const auto controlRoom = std::min (28, cell.height);
    const auto controlWidth = std::min (cellWidth, maxControlWidth);
    // A full row of 44 holds 13 + 3 + 28, so the control starts 16 down. In a row cut to 30 only
    // 14 remain, and it starts at 16 - 7 = 9 to stay centred on that room.
    c.control = { cellX + (cellWidth - controlWidth) / 2, c.caption.getBottom() + gap - (28 - controlRoom) / 2,
                  controlWidth, 28 };
    return c;
}

ProgramSettingsPlacement placeProgramSettings (LayoutRect panel)
{
    const auto frame = computeFrame (panel);
    ProgramSettingsPlacement p;
    p.infoDisplay = frame.infoDisplay;

    // At full size the rows take 397 of the column, which means a panel 463 high with its margins
    // and title; in a lower one the last rows lose height first.
    auto column = frame.leftColumn;
    p.defaultsBanner = takeTop (column, 30);
    skipTop (column, 5);

    auto row = takeTop (column, 44);
    p.defaultPage = placeCell (row, 0, 206);
    p.sidebarTop = placeCell (row, 1, 206);
    p.sidebarBottom = placeCell (row, 2, 206);
    skipTop (column, 5);

    row = takeTop (column, 44);
    p.diagnosticMode = placeCell (row, 0, 92);
    p.unsavedWarnings = placeCell (row, 1, 92);
    p.autoSaveTools = placeCell (row, 2, 92);
    skipTop (column, 5);

    // Centred on what is left of its 28 pixels, like the cells' controls.
    const auto buttonRoom = std::min (28, column.height);
    p.resetWarnings = { column.x + (column.width - 166) / 2, column.y - (28 - buttonRoom) / 2, 166, 28 };
    skipTop (column, 28);
    skipTop (column, 10);

    p.lookAndFeelBanner = takeTop (column, 30);
    skipTop (column, 5);

    row = takeTop (column, 44);
    p.squareWidthFix = placeCell (row, 0, 206);
    p.envelopeTimeResponse = placeCell (row, 1, 206);
    p.layoutColor = placeCell (row, 2, 206);
    skipTop (column, 5);

    row = takeTop (column, 44);
    p.valueBoxColor = placeCell (row, 0, 206);
    p.lcdColor = placeCell (row, 1, 206);
    p.lcdScreenType = placeCell (row, 2, 206);
    skipTop (column, 5);

    row = takeTop (column, 44);
    p.dropdownColor = placeCell (row, 0, 206);
    p.font = placeCell (row, 1, 206);
    p.defaultLedColor = placeCell (row, 2, 206);
    skipTop (column, 5);

    // DIGITAL FX PARAMETERS has no place of its own in the menu's grid: the
    // first cell of a fourth LOOK AND FEEL row.
    row = takeTop (column, 44);
    p.digitalFxVisibility = placeCell (row, 0, 206);
    return p;
}

MidiSettingsPlacement placeMidiSettings (LayoutRect panel)
{
    const auto frame = computeFrame (panel);
    MidiSettingsPlacement p;
    p.infoDisplay = frame.infoDisplay;

    auto column = frame.leftColumn;
    const auto x0 = column.x;
    const auto width = column.width;
    const auto labelWidth = std::min (width, 100);
    const auto t = x0 + labelWidth;
    const auto u = width - labelWidth;

    p.connectionBanner = takeTop (column, 30);
    skipTop (column, 12);

    // The port rows: label, port box, channel label, channel box at the right.
    const auto channelBoxWidth = std::min (u, 96);
    // Room is given out from the right: channel box, its label, then the port box, with gaps that
    // can shrink to nothing. For a width of 710, u is 610, w1 is 610 - 96 - 8 = 506 and the port
    // box is 506 - 78 - 8 = 420.
    const auto w1 = u - channelBoxWidth - std::min (8, u - channelBoxWidth);
    const auto channelLabelWidth = std::min (w1, 78);
    const auto portBoxWidth = w1 - channelLabelWidth - std::min (8, w1 - channelLabelWidth);
    const auto portRow = [&] (LayoutRect row)
    {
        return MidiPortRow { { x0, row.y, labelWidth, row.height },
                             { t, row.y, portBoxWidth, row.height },
                             { t + w1 - channelLabelWidth, row.y, channelLabelWidth, row.height },
                             { x0 + width - channelBoxWidth, row.y, channelBoxWidth, row.height } };
    };
    p.input = portRow (takeTop (column, 32));
    skipTop (column, 10);
    p.output = portRow (takeTop (column, 32));
    skipTop (column, 10);

    // The controller row ends in its OPEN button; the channel box, its label
    // and the port box fill the width before it from the right.
    const auto row = takeTop (column, 32);
    auto fields = LayoutRect { t, row.y, u, row.height };
    p.openControllerInput = takeRight (fields, 174);
    takeRight (fields, 8);
    p.controller.label = { x0, row.y, labelWidth, row.height };
    p.controller.channelBox = takeRight (fields, 96);
    takeRight (fields, 8);
    p.controller.channelLabel = takeRight (fields, 78);
    takeRight (fields, 8);
    p.controller.box = fields;
    skipTop (column, 10);

    const auto modeRow = takeTop (column, 32);
    p.modeLabel = { x0, modeRow.y, labelWidth, modeRow.height };
    auto controls = LayoutRect { t, modeRow.y, u, modeRow.height };
    // The four fields and their gaps need 654 beside the label; with less, openOutput at the end
    // is shortened first.
    p.modeBox = takeLeft (controls, 150);
    skipLeft (controls, 8);
    p.scan = takeLeft (controls, 146);
    skipLeft (controls, 8);
    p.openInput = takeLeft (controls, 158);
    skipLeft (controls, 8);
    p.openOutput = takeLeft (controls, 176);

    skipTop (column, 14);
    p.behaviorBanner = takeTop (column, 30);
    skipTop (column, 12);

    auto behaviorRow = takeTop (column, 32);
    p.followIncoming = takeLeft (behaviorRow, 170);
    skipLeft (behaviorRow, 10);
    p.sendImmediately = takeLeft (behaviorRow, 170);
    skipLeft (behaviorRow, 10);
    p.sendShownValues = takeLeft (behaviorRow, 180);
    return p;
}

LibrarianPlacement placeLibrarian (LayoutRect panel)
{
    const auto frame = computeFrame (panel);
    LibrarianPlacement p;
    p.infoDisplay = frame.infoDisplay;

    auto column = frame.leftColumn;
    const auto width = column.width;
    p.header = takeTop (column, 30);
    skipTop (column, 12);

    // The pieces join, since 600 / 4 is 150 and 840 / 4 is 210, so the banner does not jump as the
    // panel is resized. At 710 it is 177, and each button gets (710 - 177 - 28) / 2 = 252, where
    // 28 is the two gaps of 14.
    const auto bannerWidth = width < 600 ? 150 : (width < 840 ? width / 4 : 210);
    const auto buttonWidth = std::max (1, (width - bannerWidth - 28) / 2);

    int buttonAreaX = 0;
    int buttonAreaRight = 0;
    for (size_t i = 0; i < p.rows.size(); ++i)
    {
        if (i > 0)
            skipTop (column, 10);
        auto row = takeTop (column, 34);
        auto& r = p.rows[i];
        const auto banner = takeLeft (row, bannerWidth);
        r.banner = { banner.x, row.y + (row.height - 30) / 2, banner.width, 30 };
        skipLeft (row, 14);
        r.leftButton = takeLeft (row, buttonWidth);
        skipLeft (row, 14);
        r.rightButton = takeLeft (row, buttonWidth);
        // Every row is cut to the same widths, so the edges of the last one serve to centre the
        // storage button under both button columns.
        buttonAreaX = r.leftButton.x;
        buttonAreaRight = r.rightButton.getRight();
    }

    skipTop (column, 10);
    const auto storageRoom = std::min (34, column.height);
    p.setStorage = { buttonAreaX + (buttonAreaRight - buttonAreaX - buttonWidth) / 2, column.y - (34 - storageRoom) / 2,
                     buttonWidth, 34 };
    return p;
}

namespace
{
// A label, then two buttons sharing the rest of the half width 8 apart.
struct OptionColumns
{
    LayoutRect label, first, second;
};

// A half 346 wide leaves 236 after the label and both gaps, 118 for each button. An odd pixel goes
// to the second.
OptionColumns optionColumns (LayoutRect half)
{
    OptionColumns c;
    c.label = takeLeft (half, 102);
    skipLeft (half, 8);
    c.first = takeLeft (half, (half.width - 8) / 2);
    skipLeft (half, 8);
    c.second = half;
    return c;
}

// A title, then three buttons 8 apart, the last taking what the others leave.
std::array<LayoutRect, 4> researchColumns (LayoutRect row)
{
    std::array<LayoutRect, 4> c;
    c[0] = takeLeft (row, 94);
    const auto third = (row.width - 16) / 3;
    c[1] = takeLeft (row, third);
    skipLeft (row, 8);
    c[2] = takeLeft (row, third);
    skipLeft (row, 8);
    c[3] = row;
    return c;
}
} // namespace

GenerationPlacement placeGeneration (LayoutRect panel, bool diagnosticMode)
{
    const auto frame = computeFrame (panel);
    GenerationPlacement p;
    p.infoDisplay = frame.infoDisplay;

    auto column = frame.leftColumn;
    const auto x0 = column.x;
    const auto width = column.width;

    // Two centred rows of six, 44 apart.
    const auto buttonWidth = (width - 40) / 6;
    const auto rowCount = ((int) p.categoryButtons.size() + 5) / 6;
    for (size_t i = 0; i < p.categoryButtons.size(); ++i)
    {
        const auto rowIndex = (int) i / 6;
        const auto inRow = std::min (6, (int) p.categoryButtons.size() - rowIndex * 6);
        // A row of n buttons has n - 1 gaps, hence the 8 added back. What the division by six
        // leaves over is split between the sides: at 710, six buttons of 111 start 2 in from the
        // edge.
        const auto startX = x0 + (width - inRow * (buttonWidth + 8) + 8) / 2;
        p.categoryButtons[i] = { startX + ((int) i % 6) * (buttonWidth + 8), column.y + rowIndex * 44, buttonWidth,
                                 34 };
    }
    // The buttons were positioned without cuts, so their block is skipped here: 34 for each row
    // and 10 between rows, none after the last.
    skipTop (column, rowCount * 44 - 10);
    skipTop (column, 12);

    const auto halfWidth = std::min (width, (width - 18) / 2);
    const auto rangeRow = takeTop (column, 30);
    {
        auto half = LayoutRect { x0, rangeRow.y, halfWidth, rangeRow.height };
        p.rangeSafeLabel = takeLeft (half, 44);
        skipLeft (half, 8);
        p.rangeExperimentalLabel = takeRight (half, 112);
        takeRight (half, 8);
        p.rangeSlider = half;
    }
    skipTop (column, 8);

    const auto optionsRow = takeTop (column, 30);
    const auto options = optionColumns ({ x0, optionsRow.y, halfWidth, optionsRow.height });
    p.optionsLabel = options.label;
    p.analogDistortion = options.first;
    p.digitalEffects = options.second;
    skipTop (column, 8);

    const auto voiceRow = takeTop (column, 30);
    const auto voice = optionColumns ({ x0, voiceRow.y, halfWidth, voiceRow.height });
    p.voiceModeLabel = voice.label;
    p.forceMono = voice.first;
    p.forcePoly = voice.second;
    skipTop (column, 8);

    p.createTagHashFile = { x0, column.y, halfWidth, std::min (30, column.height) };

    // The left half is complete here and does not depend on the flag, so switching it moves
    // nothing on that side. The fields set below keep GenerationPlacement's initial values.
    if (! diagnosticMode)
        return p;

    const auto researchGap = std::min (18, width - halfWidth);
    const auto researchX = x0 + halfWidth + researchGap;
    const auto researchWidth = width - halfWidth - researchGap;

    // The two research rows borrow y and height from the range and options rows, which keeps both
    // halves level.
    const auto feedback = researchColumns ({ researchX, rangeRow.y, researchWidth, rangeRow.height });
    p.feedbackTitle = feedback[0];
    p.feedbackSafe = feedback[1];
    p.feedbackExperimental = feedback[2];
    p.feedbackBad = feedback[3];

    const auto reasons = researchColumns ({ researchX, optionsRow.y, researchWidth, optionsRow.height });
    p.feedbackBadReason = reasons[0];
    p.feedbackNotBass = reasons[1];
    p.feedbackDoesNotPlay = reasons[2];
    p.feedbackTooExperimental = reasons[3];

    // From here the right half follows its own heights, down to the bottom of frame.leftColumn,
    // which is still uncut, unlike column. At full size it needs 178 below the options row.
    auto right = LayoutRect { researchX, optionsRow.getBottom(), researchWidth,
                              frame.leftColumn.getBottom() - optionsRow.getBottom() };
    skipTop (right, 10);
    auto captureRow = takeTop (right, 30);
    p.captureBassReference = takeLeft (captureRow, 76);
    skipLeft (captureRow, 8);
    p.captureFilterMap = takeLeft (captureRow, 144);
    skipLeft (captureRow, 8);
    p.captureProgramDumpVerification = takeLeft (captureRow, 132);
    // The step text on a line of its own under the capture keys (the 66 px
    // left beside them cut "FX MAP 001/137: ..." to "FX M...").
    skipTop (right, 4);
    p.dumpStep = takeTop (right, 30);

    skipTop (right, 6);
    p.expectedParameter = takeTop (right, 22);
    skipTop (right, 5);
    p.currentParameter = takeTop (right, 22);
    skipTop (right, 7);
    p.progress = takeTop (right, 10);
    skipTop (right, 6);
    p.status = takeTop (right, 26);
    return p;
}
} // namespace A6TopBarMenuLayout
