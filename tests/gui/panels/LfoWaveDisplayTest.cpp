/*
 * Checks the curve and the colours that an LfoWaveDisplay produces from its public fields. Each
 * test puts a 150 by 86 display into a palette window, sets fields such as rateHz, waveShape and
 * level directly, then reads back the path from makeWavePath, the pixels of a snapshot, or both.
 * Pixel checks use the flat-screen window, because they compare against a single background
 * colour. The expected coordinates follow from a margin of 2 pixels: the plot runs from x 2 to 148
 * and from y 2 to 84.
 */
#include "panels/LfoWaveDisplay.h"

#include "StyleTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A flat-screen window, so that a screen is one colour wherever nothing is drawn.
struct LfoWaveFlatWindow : PaletteWindow
{
    LfoWaveFlatWindow() { palette.a6UseRealisticLcdScreen = false; }
};

// Counts upright steps, that is, neighbouring points with the same x and a different y. The
// comparison has no tolerance, so both ends of an edge must carry the identical x; sloping
// segments and repeated points do not count.
int verticalRuns (const juce::Path& path)
{
    const auto points = vertices (path);
    int runs = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].x == points[i - 1].x && points[i].y != points[i - 1].y)
            ++runs;
    return runs;
}

// Pixels that are not the screen's own colour.
int drawnPixels (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    return area.getWidth() * area.getHeight() - countPixels (image, area, background);
}
} // namespace

TEST (LfoWaveDisplay, CyclesFollowTheRate)
{
    PaletteWindow window;
    LfoWaveDisplay display;
    window.add (display, { 0, 0, 150, 86 });
    display.polarity = 1;

    // A square has two edges per cycle: 1 cycle, 6 cycles, about 4.01 cycles.
    const std::pair<double, int> cases[] = { { 0.0076295, 2 }, { 25.0, 12 }, { 1.0, 8 } };
    // The cycle count grows with the logarithm of the rate. For 1 Hz it is 1 + 5 * ln(1 /
    // 0.0076295) / ln(25 / 0.0076295) = 1 + 5 * 4.876 / 8.095, about 4.01: four full cycles give 8
    // edges and the last hundredth adds none.
    for (const auto& [rate, edges] : cases)
    {
        display.rateHz = rate;
        EXPECT_EQ (verticalRuns (display.makeWavePath()), edges) << rate;
    }

    // Two cycles: edges at a quarter, a half and three quarters across, and at the end.
    display.rateHz = 0.0076295 * std::exp (0.2 * 8.094608791500685);
    // The exponent above is a fifth of ln(25 / 0.0076295), so the rate of about 0.0385 Hz adds one
    // of the five extra cycles to the first.
    std::vector<float> edges;
    const auto points = vertices (display.makeWavePath());
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].x == points[i - 1].x && points[i].y != points[i - 1].y)
            edges.push_back (points[i].x);
    ASSERT_EQ (edges.size(), 4u);
    EXPECT_NEAR (edges[0], 2.0f + 0.25f * 146.0f, 1.0e-3f);
    EXPECT_NEAR (edges[1], 2.0f + 0.50f * 146.0f, 1.0e-3f);
    EXPECT_NEAR (edges[2], 2.0f + 0.75f * 146.0f, 1.0e-3f);
    // y grows downwards, so starting at the top margin means that the square starts on its high
    // level.
    EXPECT_EQ (points.front().y, 2.0f);
}

TEST (LfoWaveDisplay, SawDirectionAndFlatLevel)
{
    PaletteWindow window;
    LfoWaveDisplay display;
    window.add (display, { 0, 0, 150, 86 });
    display.waveShape = 1;
    display.polarity = 1;

    // A larger y later in the path is a falling line. The direction flips between width 50 and
    // width 51.
    display.width = 50.0;
    auto points = vertices (display.makeWavePath());
    EXPECT_LT (points[0].y, points[20].y); // falls
    display.width = 51.0;
    points = vertices (display.makeWavePath());
    EXPECT_GT (points[0].y, points[20].y); // rises

    // At level zero the trace must lie on the middle of the plot, (2 + 84) / 2 = 43, whatever the
    // polarity.
    display.level = 0.0;
    for (int polarity : { 0, 1, 2 })
    {
        display.polarity = polarity;
        for (const auto& point : vertices (display.makeWavePath()))
            ASSERT_EQ (point.y, 43.0f) << polarity;
    }
}

TEST (LfoWaveDisplay, RandomAndNoiseShowOnlyTheirWord)
{
    LfoWaveFlatWindow window;
    LfoWaveDisplay display;
    window.add (display, { 0, 0, 150, 86 });
    const auto background = window.palette.a6LcdActiveBackground;
    // The strip left of the word's box, where the centre line starts.
    const juce::Rectangle<int> lineStart (3, 38, 3, 10);

    // Shape 3 is the control: it does draw in the strip, which proves that the strip would catch a
    // centre line if shapes 4 and 5 had one.
    display.waveShape = 3;
    EXPECT_GT (drawnPixels (snapshot (display), lineStart, background), 0);

    for (int shape : { 4, 5 })
    {
        display.waveShape = shape;
        EXPECT_TRUE (display.makeWavePath().isEmpty());
        const auto image = snapshot (display);
        EXPECT_EQ (drawnPixels (image, lineStart, background), 0) << shape;
        EXPECT_GT (drawnPixels (image, { 20, 20, 110, 46 }, background), 50) << shape; // the word
    }
}

TEST (LfoWaveDisplay, InactiveUsesTheOffPalette)
{
    LfoWaveFlatWindow window;
    LfoWaveDisplay display;
    window.add (display, { 0, 0, 150, 86 });
    display.rateHz = 1.0;

    auto image = snapshot (display);
    EXPECT_EQ (image.getPixelAt (75, 70).getARGB(), window.palette.a6LcdActiveBackground.getARGB());
    EXPECT_GT (countPixels (image, display.getLocalBounds(), window.palette.a6LcdActiveText), 20);

    display.active = false;
    image = snapshot (display);
    EXPECT_EQ (image.getPixelAt (75, 70).getARGB(), window.palette.a6LcdOffBackground.getARGB());
    EXPECT_GT (countPixels (image, display.getLocalBounds(), window.palette.a6LcdOffText), 20);
    // Not one pixel of the active text colour may remain, so trace and text must both change
    // palette.
    EXPECT_EQ (countPixels (image, display.getLocalBounds(), window.palette.a6LcdActiveText), 0);
}

TEST (LfoWaveDisplay, RatesOutsideTheRangeStillGiveAFinitePath)
{
    PaletteWindow window;
    LfoWaveDisplay display;
    window.add (display, { 0, 0, 150, 86 });
    // NaN makes every ordered comparison false, so a limit written as a plain less-than test would
    // let it through. It has to end at the slowest rate, like zero and negative rates.
    for (double rate : { 0.0, -2.0, std::numeric_limits<double>::quiet_NaN() })
    {
        display.rateHz = rate;
        const auto bounds = display.makeWavePath().getBounds();
        EXPECT_TRUE (std::isfinite (bounds.getX()) && std::isfinite (bounds.getWidth())) << rate;
        EXPECT_EQ (bounds.getRight(), 148.0f) << rate;
        EXPECT_EQ (verticalRuns (display.makeWavePath()), 2) << rate; // the slowest rate
        snapshot (display);
    }

    // Smaller than its plot margins: the trace collapses onto (2, 2).
    display.setSize (3, 3);
    display.rateHz = 1.0;
    // The margins take 4 of the 3 pixels, so the plot size has to stop at 0 instead of becoming
    // -1.
    EXPECT_EQ (display.makeWavePath().getBounds(), juce::Rectangle<float> (2.0f, 2.0f, 0.0f, 0.0f));
    snapshot (display);
}
