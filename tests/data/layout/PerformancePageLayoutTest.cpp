#include "data/layout/A6PerformancePageLayout.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace PerformancePageLayoutTestFile
{

namespace
{
using namespace A6PerformancePageLayout;

Page pageAt (int width, int height = 656)
{
    LayoutRect area { 0, 2, width, height };
    return layoutPage (area);
}

TEST (PerformancePage, BandsTake656)
{
    LayoutRect area { 0, 2, 922, 900 };
    const auto p = layoutPage (area);
    EXPECT_EQ (area.y, 2 + 656);
    EXPECT_EQ (p.arpeggiatorBanner, (LayoutRect { 0, 168, 922, 28 }));
    EXPECT_EQ (p.arpTriggerBanner, (LayoutRect { 0, 334, 922, 28 }));
    EXPECT_EQ (p.arpTriggerPanel, (LayoutRect { 0, 368, 922, 124 }));
    EXPECT_EQ (p.wheelBanner, (LayoutRect { 0, 500, 453, 28 }));
    EXPECT_EQ (p.portamentoBanner, (LayoutRect { 469, 500, 453, 28 }));
    EXPECT_EQ (p.arpeggiatorPresetsButton, (LayoutRect { 874, 172, 44, 20 }));
    EXPECT_EQ (p.portamentoPresetsButton, (LayoutRect { 874, 504, 44, 20 }));
}

TEST (PerformancePage, AtTheDesignWidthColumnsAre453AndTheCellsTakeTheirWidths)
{
    const auto p = pageAt (922);
    EXPECT_EQ (p.clockBanner, (LayoutRect { 0, 2, 453, 28 }));
    EXPECT_EQ (p.keyboardBanner, (LayoutRect { 469, 2, 453, 28 }));

    // The first caption of a row starts at the page's edge, not left of it.
    EXPECT_EQ (p.tempo.caption.x, 0);
    EXPECT_EQ (p.wheelTopRange.caption.x, 0);

    // The detune cell is 240 wide at the keyboard column's left.
    EXPECT_EQ (p.detune.knob, (LayoutRect { 469 + 6, 36 + 10 - 6, 38, 38 }));
    EXPECT_EQ (p.detune.valueBox, (LayoutRect { 469 + 240 - 74, 51, 74, 28 }));
    EXPECT_EQ (p.detune.slider, (LayoutRect { 469 + 50, 42, 240 - 50 - 74 - 8, 34 }));
    EXPECT_TRUE (p.detune.sliderShown);
    EXPECT_EQ (p.unisonX.knob.x, 469 + 248 + 3);
    EXPECT_FALSE (p.unisonX.sliderShown);
    EXPECT_EQ (p.unisonX.slider, (LayoutRect {}));

    // Wheel curves 96 wide; portamento selectors 86, the lower row's 84.
    EXPECT_EQ (p.wheelTopCurve.display.width, 96);
    EXPECT_EQ (p.modWheelCurve.display.x, 2 * (96 + 8));
    EXPECT_EQ (p.portamentoSpeed.dropdown.width, 86);
    EXPECT_EQ (p.portamentoMode.dropdown.width, 86);
    EXPECT_EQ (p.portamentoOscEnable.dropdown.width, 84);
    EXPECT_EQ (p.portamentoKeyboard.dropdown.width, 84);

    // The arpeggiator's first row at full scale: 142, 184 (16 after the
    // menu), 232, 112, 76, 76.
    EXPECT_EQ (p.arpSync.dropdown, (LayoutRect { 0, 223, 142, 30 }));
    EXPECT_EQ (p.arpLocalBpm.valueBox.x, 158 + 184 - 74);
    EXPECT_EQ (p.arpLength.valueBox.x, 350 + 232 - 74);
    EXPECT_EQ (p.arpOctave.knob.x, 590 + 3);
    EXPECT_EQ (p.arpLatch.button.x, 708 + 26);
    EXPECT_EQ (p.arpRun.button.x, 790 + 26);
}

TEST (PerformancePage, AtWidth640TheArpeggiatorKeepsItsMinimumsAndTheRunSwitchGetsNothing)
{
    const auto p = pageAt (640);
    // Cells of 124, 162, 192 and 92 at x, x + 140, x + 310 and x + 510.
    EXPECT_EQ (p.arpSync.dropdown, (LayoutRect { 0, 223, 124, 30 }));
    EXPECT_EQ (p.arpLocalBpm.slider.x, 140 + 50);
    EXPECT_EQ (p.arpLocalBpm.valueBox.x, 140 + 162 - 74);
    EXPECT_EQ (p.arpLength.slider.x, 310 + 50);
    EXPECT_EQ (p.arpLength.valueBox.x, 310 + 192 - 74);
    EXPECT_EQ (p.arpOctave.valueBox.x, 510 + 92 - 48 - 4);
    // The latch switch gets the remaining 32 at x + 608, the run switch none.
    EXPECT_EQ (p.arpLatch.caption, (LayoutRect { 608, 230, 32, 19 }));
    EXPECT_EQ (p.arpLatch.button.x, 608 + 4);
    EXPECT_EQ (p.arpRun.caption.width, 0);
    EXPECT_EQ (p.arpRun.button.x, 640 - 12);
}

TEST (PerformancePage, NarrowKeyboardColumnGetsADetuneCellOf176)
{
    const auto p = pageAt (16 + 2 * 300);
    EXPECT_EQ (p.keyboardBanner.width, 300);
    EXPECT_EQ (p.detune.valueBox.x, 316 + 176 - 74);

    const auto tiny = pageAt (16 + 2 * 150);
    EXPECT_EQ (tiny.detune.valueBox.x, 166 + 150 - 74 - 0);
}

TEST (PerformanceCells, SwitchAndSelectorGeometry)
{
    const auto s = switchCell ({ 10, 100, 76, 58 });
    EXPECT_EQ (s.button, (LayoutRect { 36, 102, 24, 24 }));
    EXPECT_EQ (s.caption, (LayoutRect { 10, 128, 54, 19 }));
    EXPECT_EQ (s.led, (LayoutRect { 68, 128, 18, 18 }));

    const auto sel = selectorCell ({ 10, 100, 120, 58 });
    EXPECT_EQ (sel.caption, (LayoutRect { 10, 100, 120, 18 }));
    EXPECT_EQ (sel.dropdown, (LayoutRect { 10, 121, 120, 30 }));

    const auto curve = curveCell ({ 0, 0, 96, 58 });
    EXPECT_EQ (curve.display, (LayoutRect { 0, 21, 96, 34 }));

    // A narrow cell's value box keeps its size and sits at the right end.
    const auto narrow = narrowAmountCell ({ 0, 0, 118, 58 });
    EXPECT_EQ (narrow.knob, (LayoutRect { 3, 4, 38, 38 }));
    EXPECT_EQ (narrow.caption, (LayoutRect { -15, 40, 74, 20 }));
    EXPECT_EQ (narrow.valueBox, (LayoutRect { 62, 15, 56, 28 }));
}

TEST (PerformancePage, AShortAreaGivesTheLastBandsNoHeight)
{
    LayoutRect area { 0, 0, 922, 200 };
    const auto p = layoutPage (area);
    EXPECT_EQ (p.arpTriggerPanel.height, 0);
    EXPECT_EQ (p.wheelBanner.height, 0);
    EXPECT_LE (p.arpeggiatorBanner.getBottom(), 200);
}
} // namespace

} // namespace PerformancePageLayoutTestFile
