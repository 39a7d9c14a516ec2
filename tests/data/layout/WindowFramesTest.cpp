/*
 * Compares the frames that A6WindowFrames computes from a window size with fixed rectangles and a
 * scale, then tests strip cutting, splitting and rounding in LayoutCuts directly. A table of cases
 * feeds one parameterised test. Sizes without area and a window two pixels high have tests of
 * their own, because there the limits decide the result and not the proportions. Lengths are
 * rounded to whole pixels before they are added or subtracted, so a changed margin, gap or
 * rounding rule shows up in several rectangles at once.
 */
#include "data/layout/A6WindowFrames.h"
#include "data/layout/LayoutCuts.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

namespace
{
using Frames = A6WindowFrames::Frames;

struct FramesCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    int width, height;
    // Filled by position. The rectangles share one type, so a row in the wrong order would still
    // compile and only fail when run.
    Frames expected;
};

// Every rectangle of the frames, so that one case checks them all.
const FramesCase framesCases[] = {
    { "DesignSize",
      1280,
      1024,
      { { 0, 0, 1280, 1024 },
        { 0, 0, 1280, 1024 },
        { 12, 12, 1256, 1000 },
        { 12, 12, 1256, 112 },
        { 12, 884, 1256, 128 },
        { 12, 134, 300, 740 },
        { 322, 134, 946, 740 },
        { 24, 22, 1232, 92 },
        { 24, 894, 1232, 108 },
        { 24, 146, 276, 716 },
        { 334, 146, 922, 716 },
        1.0 } },
    // Twice as wide: the design box sits in the middle at full scale.
    { "TwiceAsWide",
      2560,
      1024,
      { { 0, 0, 2560, 1024 },
        { 640, 0, 1280, 1024 },
        { 652, 12, 1256, 1000 },
        { 652, 12, 1256, 112 },
        { 652, 884, 1256, 128 },
        { 652, 134, 300, 740 },
        { 962, 134, 946, 740 },
        { 664, 22, 1232, 92 },
        { 664, 894, 1232, 108 },
        { 664, 146, 276, 716 },
        { 974, 146, 922, 716 },
        1.0 } },
    // Half size: margin 6, top bar 56, gap 5.
    { "HalfSize",
      640,
      512,
      { { 0, 0, 640, 512 },
        { 0, 0, 640, 512 },
        { 6, 6, 628, 500 },
        { 6, 6, 628, 56 },
        { 6, 442, 628, 64 },
        { 6, 67, 150, 370 },
        { 161, 67, 473, 370 },
        { 12, 11, 616, 46 },
        { 12, 447, 616, 54 },
        { 12, 73, 138, 358 },
        { 167, 73, 461, 358 },
        0.5 } },
    // Odd sizes, one on each side of 5:4. Wider: the box is 971 x 777 at
    // x 15, scale 777 / 1024, so 12 -> 9.1 (9), 10 -> 7.6 (8), 112 -> 85,
    // 128 -> 97.1 (97), 300 -> 227.6 (228).
    { "OddWide",
      1001,
      777,
      { { 0, 0, 1001, 777 },
        { 15, 0, 971, 777 },
        { 24, 9, 953, 759 },
        { 24, 9, 953, 85 },
        { 24, 671, 953, 97 },
        { 24, 102, 228, 561 },
        { 260, 102, 717, 561 },
        { 33, 17, 935, 69 },
        { 33, 679, 935, 81 },
        { 33, 111, 210, 543 },
        { 269, 111, 699, 543 },
        777.0 / 1024.0 } },
    // Taller: the box is 777 x 621.6 (622) at y 189, scale 777 / 1280.
    { "OddTall",
      777,
      1001,
      { { 0, 0, 777, 1001 },
        { 0, 189, 777, 622 },
        { 7, 196, 763, 608 },
        { 7, 196, 763, 68 },
        { 7, 726, 763, 78 },
        { 7, 270, 182, 450 },
        { 195, 270, 575, 450 },
        { 14, 202, 749, 56 },
        { 14, 732, 749, 66 },
        { 14, 277, 168, 436 },
        { 202, 277, 561, 436 },
        777.0 / 1280.0 } },
};

class WindowFrames : public ::testing::TestWithParam<FramesCase>
{
};

// The rectangles depend on one another. At 1280 x 1024 the sidebar starts at 12 + 112 + 10 = 134
// and stops 10 above the bottom bar, which makes it 884 - 10 - 134 = 740 high.
TEST_P (WindowFrames, GiveEveryRectangleAndTheScale)
{
    const auto& c = GetParam();
    const auto f = A6WindowFrames::compute (c.width, c.height);
    const auto& e = c.expected;
    // EXPECT and not ASSERT, so that one run shows which of the rectangles moved together.
    EXPECT_EQ (f.fullBounds, e.fullBounds) << f.fullBounds;
    EXPECT_EQ (f.designBox, e.designBox) << f.designBox;
    EXPECT_EQ (f.innerArea, e.innerArea) << f.innerArea;
    EXPECT_EQ (f.topBar, e.topBar) << f.topBar;
    EXPECT_EQ (f.bottomBar, e.bottomBar) << f.bottomBar;
    EXPECT_EQ (f.sidebar, e.sidebar) << f.sidebar;
    EXPECT_EQ (f.page, e.page) << f.page;
    EXPECT_EQ (f.topBarInner, e.topBarInner) << f.topBarInner;
    EXPECT_EQ (f.bottomBarInner, e.bottomBarInner) << f.bottomBarInner;
    EXPECT_EQ (f.sidebarInner, e.sidebarInner) << f.sidebarInner;
    EXPECT_EQ (f.pageInner, e.pageInner) << f.pageInner;
    // The odd sizes expect a quotient such as 777 / 1024, so the comparison allows for the last
    // bits of a double.
    EXPECT_DOUBLE_EQ (f.scale, e.scale);
}

// Without this the cases above would not run. The lambda turns the name field into the suffix, as
// in Sizes/WindowFrames.GiveEveryRectangleAndTheScale/HalfSize.
INSTANTIATE_TEST_SUITE_P (Sizes, WindowFrames, ::testing::ValuesIn (framesCases),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (WindowFramesWithoutArea, AreEmptyAtScaleOne)
{
    // One side without length, or a negative one, is enough to empty the frames.
    for (const auto& [w, h] : { std::pair { 0, 0 }, std::pair { 800, 0 }, std::pair { 0, 600 }, std::pair { -5, 10 } })
    {
        const auto f = A6WindowFrames::compute (w, h);
        EXPECT_DOUBLE_EQ (f.scale, 1.0);
        // 800 x 0 has to give the default rectangle as well, not one 800 wide; the frames in the
        // loop below only need to be empty.
        EXPECT_EQ (f.designBox, (LayoutRect {}));
        for (const auto& r : { f.innerArea, f.topBar, f.bottomBar, f.sidebar, f.page, f.topBarInner, f.bottomBarInner,
                               f.sidebarInner, f.pageInner })
            EXPECT_TRUE (LayoutCuts::isEmpty (r)) << w << " x " << h << ": " << r;
    }
}

// A window only a few pixels high still gets a box of one pixel and a scale
// that never reaches zero; the bars simply take what there is.
TEST (WindowFramesOfATinyWindow, KeepAPositiveScaleAndStayInsideTheBox)
{
    const auto f = A6WindowFrames::compute (3000, 2);
    // 2 x 1.25 = 2.5 rounds to a width of 3. The box is centred by halving both widths in whole
    // pixels, 1500 - 1 = 1499; halving the difference of 2997 would give 1498.
    EXPECT_EQ (f.designBox, (LayoutRect { 1499, 0, 3, 2 }));
    // 2 / 1024 is about 0.002, so 0.01 is the lower limit of the scale and not a proportion.
    EXPECT_DOUBLE_EQ (f.scale, 0.01);
    EXPECT_EQ (A6WindowFrames::scaled (112, f.scale), 1);
    EXPECT_GE (f.topBar.height, 0);
    // Lengths of at least one pixel can add up to more than a box two pixels high, hence the one
    // pixel of slack.
    EXPECT_LE (f.page.getBottom(), f.designBox.getBottom() + 1);
}

TEST (ScaledFrameLengths, RoundHalvesAwayFromZeroAndNeverVanish)
{
    EXPECT_EQ (A6WindowFrames::scaled (12, 0.5), 6);
    EXPECT_EQ (A6WindowFrames::scaled (5, 0.5), 3);      // 2.5 rounds up, not to even
    EXPECT_EQ (A6WindowFrames::scaled (3, 0.5), 2);      // 1.5
    EXPECT_EQ (A6WindowFrames::scaled (138, 0.75), 104); // 103.5
    // 0.1 would round to 0 and is lifted to 1. The next case shows that a length of 0 also comes
    // back as 1, so scaled() cannot be used to ask for no gap.
    EXPECT_EQ (A6WindowFrames::scaled (1, 0.1), 1);
    EXPECT_EQ (A6WindowFrames::scaled (0, 1.0), 1);
}

TEST (LayoutCutsTakeStrips, ClampedToWhatIsLeft)
{
    // The calls share one area and shrink it, so their order matters: the first takes 30 of the 50
    // pixels, the second asks for 30 and gets the 20 left, the third gets a strip of no height at
    // y 70.
    LayoutRect area { 10, 20, 100, 50 };
    EXPECT_EQ (LayoutCuts::takeTop (area, 30), (LayoutRect { 10, 20, 100, 30 }));
    EXPECT_EQ (LayoutCuts::takeTop (area, 30), (LayoutRect { 10, 50, 100, 20 }));
    EXPECT_EQ (LayoutCuts::takeTop (area, 5), (LayoutRect { 10, 70, 100, 0 }));
    EXPECT_EQ (area, (LayoutRect { 10, 70, 100, 0 }));

    LayoutRect row { 0, 0, 40, 10 };
    // A negative request counts as 0 and must leave the row whole, or the next strip would not end
    // at 40.
    EXPECT_EQ (LayoutCuts::takeLeft (row, -3), (LayoutRect { 0, 0, 0, 10 }));
    EXPECT_EQ (LayoutCuts::takeRight (row, 15), (LayoutRect { 25, 0, 15, 10 }));
    EXPECT_EQ (LayoutCuts::takeLeft (row, 100), (LayoutRect { 0, 0, 25, 10 }));
    EXPECT_EQ (row.width, 0);

    LayoutRect column { 0, 0, 10, 100 };
    EXPECT_EQ (LayoutCuts::takeBottom (column, 40), (LayoutRect { 0, 60, 10, 40 }));
    EXPECT_EQ (column, (LayoutRect { 0, 0, 10, 60 }));
}

TEST (LayoutCutsSplitWithGap, TruncatesAndGivesTheRightPartTheRest)
{
    // (922 - 16) / 2 = 453, and the right part starts at 453 + 16 = 469.
    const auto split = LayoutCuts::splitWithGap ({ 0, 5, 922, 30 }, 16);
    EXPECT_EQ (split.left, (LayoutRect { 0, 5, 453, 30 }));
    EXPECT_EQ (split.right, (LayoutRect { 469, 5, 453, 30 }));

    // 101 - 10 = 91 has no whole half: 45 go left and 46 right, so that both parts and the gap
    // still fill the 101 pixels.
    const auto odd = LayoutCuts::splitWithGap ({ 0, 0, 101, 1 }, 10);
    EXPECT_EQ (odd.left.width, 45);
    EXPECT_EQ (odd.right, (LayoutRect { 55, 0, 46, 1 }));

    // Narrower than the gap: nothing on the left, the right part gets what the gap leaves.
    const auto narrow = LayoutCuts::splitWithGap ({ 0, 0, 6, 1 }, 16);
    EXPECT_EQ (narrow.left.width, 0);
    EXPECT_EQ (narrow.right.width, 0);
}

TEST (LayoutCutsRounding, HalvesGoAwayFromZero)
{
    EXPECT_EQ (LayoutCuts::roundHalfAwayFromZero (0.5), 1);
    EXPECT_EQ (LayoutCuts::roundHalfAwayFromZero (2.5), 3);
    // Adding a half and rounding down would give -2 here; the sign has to be respected.
    EXPECT_EQ (LayoutCuts::roundHalfAwayFromZero (-2.5), -3);
    EXPECT_EQ (LayoutCuts::roundHalfAwayFromZero (195.04), 195);
}
} // namespace
