/*
 * Checks the envelope curve display from its formulas up to its pixels. The static functions are
 * tested first, without a component: shape values, then plot and grid geometry, then the path that
 * maps values into a plot rectangle. The last test renders a real display inside a palette window
 * and checks that its click handling and its background colour change together.
 */
#include "widgets/EnvelopeCurveDisplay.h"
#include "MouseEvents.h"
#include "StyleTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Curve = EnvelopeCurveDisplay::Curve;
} // namespace

TEST (EnvelopeCurveDisplayTest, NamesTheNineShapes)
{
    const char* const names[] = {"LINEAR", "EXP 1", "EXP 2",     "EXP 3",    "LOG 1",
                                 "LOG 2",  "LOG 3", "S-CURVE 1", "S-CURVE 2"};
    for (int i = 0; i < EnvelopeCurveDisplay::curveCount; ++i)
        EXPECT_EQ (EnvelopeCurveDisplay::getCurveName ((Curve) i), names[i]);
    // Values just outside either end of the enum must give an empty name and not index past the
    // table.
    EXPECT_EQ (EnvelopeCurveDisplay::getCurveName ((Curve) 9), "");
    EXPECT_EQ (EnvelopeCurveDisplay::getCurveName ((Curve) -1), "");
}

TEST (EnvelopeCurveDisplayTest, ShapesPassThroughTheirSamplePoints)
{
    struct Case
    {
        Curve curve;
        bool normalise;
        float at0, at25, at50, at100;
    };
    // Each log shape is its exp partner turned about the centre: log 1 at 0.25 is 1 - 0.75 x 0.75
    // = 0.4375. S-curve 2 does not reach 0 or 1 by itself; normalising stretches it, so at 0.25 it
    // gives (0.3388 - 0.0782) / (0.9218 - 0.0782) = 0.309.
    const Case cases[] = {
        {Curve::linear, false, 0, 0.25f, 0.5f, 1},
        {Curve::exp1, false, 0, 0.0625f, 0.25f, 1},
        {Curve::exp2, false, 0, 0.0103087f, 0.1015315f, 1},
        {Curve::exp3, false, 0, 0.0002441f, 0.015625f, 1},
        {Curve::log1, false, 0, 0.4375f, 0.75f, 1},
        {Curve::log2, false, 0, 0.6130078f, 0.8984685f, 1},
        {Curve::log3, false, 0, 0.8220215f, 0.984375f, 1},
        {Curve::sCurve1, false, 0, 0.1464466f, 0.5f, 1},
        {Curve::sCurve2, false, 0.0781659f, 0.3388196f, 0.5f, 0.9218341f},
        {Curve::sCurve2, true, 0, 0.3089528f, 0.5f, 1},
        {(Curve) 42, false, 0, 0.25f, 0.5f, 1}, // unknown: linear
    };
    for (const auto& c : cases)
    {
        const auto value = [&] (float t) { return EnvelopeCurveDisplay::getCurveValue (c.curve, t, c.normalise); };
        EXPECT_NEAR (value (0.0f), c.at0, 1e-5) << (int) c.curve;
        EXPECT_NEAR (value (0.25f), c.at25, 1e-5) << (int) c.curve;
        EXPECT_NEAR (value (0.5f), c.at50, 1e-5) << (int) c.curve;
        EXPECT_NEAR (value (1.0f), c.at100, 1e-5) << (int) c.curve;
    }
}

TEST (EnvelopeCurveDisplayTest, PopupSizedDisplayHasItsPlotAndGrid)
{
    // The margins take 16 from the width and 24 from the height, with 18 of those below the plot.
    // The grid sits at the quarters: the first column is 8 + 27.5 = 35.5, rounded to 36, and the
    // first row is 6 + 10 = 16. A 10 x 20 display would get a negative size, so it is held at
    // zero.
    EXPECT_EQ (EnvelopeCurveDisplay::getPlotArea (126, 64), juce::Rectangle<float> (8, 6, 110, 40));
    // 8 + 110 x 3 / 4 = 90.5 rounds away from zero, to 91.
    EXPECT_EQ (EnvelopeCurveDisplay::getGridColumns (126, 64), (std::array<int, 3>{36, 63, 91}));
    EXPECT_EQ (EnvelopeCurveDisplay::getGridRows (126, 64), (std::array<int, 3>{16, 26, 36}));
    EXPECT_EQ (EnvelopeCurveDisplay::getPlotArea (10, 20), juce::Rectangle<float> (8, 6, 0, 0));
}

TEST (EnvelopeCurveDisplayTest, FallingSCurveRunsFromTopLeftToBottomRightSymmetrically)
{
    const juce::Rectangle<float> plot (8, 6, 110, 40);
    const auto points = vertices (EnvelopeCurveDisplay::makeCurvePath (Curve::sCurve1, false, false, plot));
    ASSERT_EQ (points.size(), (size_t) EnvelopeCurveDisplay::curvePointCount);
    EXPECT_NEAR (points.front().x, 8.0f, 1e-4);
    EXPECT_NEAR (points.front().y, 6.0f, 1e-4);
    EXPECT_NEAR (points.back().x, 118.0f, 1e-4);
    EXPECT_NEAR (points.back().y, 46.0f, 1e-4);
    for (size_t i = 0; i < points.size(); ++i)
    {
        const auto& mirror = points[points.size() - 1 - i];
        // A curve symmetric about the plot's centre has mirrored points that add up to the sums of
        // opposite edges: 6 + 46 = 52 for y and 8 + 118 = 126 for x.
        EXPECT_NEAR (points[i].y + mirror.y, 52.0f, 1e-3) << i;
        EXPECT_NEAR (points[i].x + mirror.x, 126.0f, 1e-3) << i;
        if (i > 0)
        {
            // Screen y grows downwards, so a falling curve has y values that never decrease.
            EXPECT_GE (points[i].y, points[i - 1].y) << i;
        }
    }
}

TEST (EnvelopeCurveDisplayTest, OnlyTheNormalisedArcsineSpansTheFullHeight)
{
    const juce::Rectangle<float> plot (8, 6, 110, 40);
    const auto plain = EnvelopeCurveDisplay::makeCurvePath (Curve::sCurve2, true, false, plot).getBounds();
    // The plain shape stops about 0.078 x 40 = 3.1 pixels short of the top and bottom, well beyond
    // the one pixel asked for here.
    EXPECT_GT (plain.getY(), plot.getY() + 1.0f);
    EXPECT_LT (plain.getBottom(), plot.getBottom() - 1.0f);

    const auto stretched = EnvelopeCurveDisplay::makeCurvePath (Curve::sCurve2, true, true, plot).getBounds();
    EXPECT_NEAR (stretched.getY(), plot.getY(), 1e-4);
    EXPECT_NEAR (stretched.getBottom(), plot.getBottom(), 1e-4);
}

TEST (EnvelopeCurveDisplayTest, SwitchedOffOrDisabledItIsDimAndDeaf)
{
    PaletteWindow window;
    // The display sits in a panel so that it can also be disabled through its parent, without its
    // own clickable flag changing.
    juce::Component panel;
    window.add (panel, {0, 0, 200, 100});
    EnvelopeCurveDisplay display;
    panel.addAndMakeVisible (display);
    display.setBounds (0, 0, 126, 64);

    int clicks = 0;
    display.onClick = [&clicks] { ++clicks; };
    // A flat screen, so that the background colour can be read back exactly.
    window.palette.a6UseRealisticLcdScreen = false;
    // The pixel lies in the left margin, since the plot starts at x 8, so the curve and grid do
    // not colour it. Each call renders afresh and sees the current state.
    const auto backgroundNow = [&] { return snapshot (display).getPixelAt (4, 40).getARGB(); };

    // Calling mouseUp directly bypasses JUCE's own blocking of disabled components, so the display
    // has to make the check itself.
    display.mouseUp (releaseOn (display));
    EXPECT_EQ (clicks, 1);
    EXPECT_EQ (backgroundNow(), window.palette.a6LcdActiveBackground.getARGB());

    display.setClickable (false);
    display.mouseUp (releaseOn (display));
    EXPECT_EQ (clicks, 1);
    EXPECT_EQ (backgroundNow(), window.palette.a6LcdOffBackground.getARGB());

    display.setClickable (true);
    panel.setEnabled (false);
    display.mouseUp (releaseOn (display));
    EXPECT_EQ (clicks, 1);
    EXPECT_EQ (backgroundNow(), window.palette.a6LcdOffBackground.getARGB());
}
