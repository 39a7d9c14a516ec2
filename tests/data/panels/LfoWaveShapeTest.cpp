#include "data/panels/LfoWaveShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LfoWaveShapeTestFile
{

using namespace LfoWaveShape;

namespace
{
// The rate at which the display shows `cycles` cycles.
double rateForCycles (double cycles)
{
    return minRateHz * std::exp ((cycles - 1.0) / 5.0 * 8.094608791500685);
}

// The x positions at which the trace has a vertical run.
std::vector<float> verticalEdges (const std::vector<Point>& points)
{
    std::vector<float> edges;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].x == points[i - 1].x && points[i].y != points[i - 1].y)
            edges.push_back (points[i].x);
    return edges;
}
} // namespace

TEST (LfoWaveShape, CyclesGrowLogarithmicallyWithTheRate)
{
    EXPECT_DOUBLE_EQ (cycleCount (0.0076295), 1.0);
    EXPECT_DOUBLE_EQ (cycleCount (25.0), 6.0);
    EXPECT_NEAR (cycleCount (1.0), 4.01, 0.005);
    // Rates the panel never sends still give a picture.
    EXPECT_DOUBLE_EQ (cycleCount (0.0), 1.0);
    EXPECT_DOUBLE_EQ (cycleCount (-3.0), 1.0);
    EXPECT_DOUBLE_EQ (cycleCount (std::numeric_limits<double>::quiet_NaN()), 1.0);
    EXPECT_DOUBLE_EQ (cycleCount (std::numeric_limits<double>::infinity()), 6.0);
}

TEST (LfoWaveShape, WaveValues)
{
    EXPECT_EQ (waveValue (squareWave, 0.49, 50.0), 1.0);
    EXPECT_EQ (waveValue (squareWave, 0.5, 50.0), -1.0);
    EXPECT_EQ (waveValue (sawWave, 0.0, 50.0), 1.0);  // width 50 falls
    EXPECT_EQ (waveValue (sawWave, 0.0, 51.0), -1.0); // width 51 rises
    EXPECT_EQ (waveValue (sawWave, 0.75, 50.0), -0.5);
    EXPECT_EQ (waveValue (triangleWave, 0.25, 50.0), 0.0);
    EXPECT_EQ (waveValue (triangleWave, 0.5, 50.0), 1.0);
    EXPECT_EQ (waveValue (triangleWave, 0.01, 1.0), 1.0);  // width 1 peaks at once
    EXPECT_EQ (waveValue (triangleWave, 0.505, 1.0), 0.0); // and falls over the rest
    EXPECT_NEAR (waveValue (sineWave, 0.25, 50.0), 1.0, 1.0e-12);
}

TEST (LfoWaveShape, HeightsFollowPolarityLevelAndOffset)
{
    const auto plot = Plot::forDisplay (150.0f, 86.0f);
    EXPECT_EQ (plot.centreY, 43.0f);
    EXPECT_EQ (plot.bottomY, 84.0f);

    EXPECT_EQ (yForValue (1.0, positive, 100.0, 0.0, plot), 2.0f);
    EXPECT_EQ (yForValue (-1.0, positive, 100.0, 0.0, plot), plot.centreY);
    EXPECT_EQ (yForValue (1.0, negative, 100.0, 0.0, plot), plot.centreY);
    EXPECT_EQ (yForValue (-1.0, negative, 100.0, 0.0, plot), plot.bottomY);
    EXPECT_EQ (yForValue (1.0, bipolar, 100.0, 0.0, plot), 2.0f);
    EXPECT_EQ (yForValue (-1.0, 7, 100.0, 0.0, plot), plot.bottomY);
    EXPECT_EQ (yForValue (-1.0, positive, 100.0, 100.0, plot), 2.0f);
    EXPECT_EQ (yForValue (1.0, negative, 100.0, -100.0, plot), plot.bottomY);
    for (int polarity : { positive, bipolar, negative })
        for (double v : { -1.0, 0.3, 1.0 })
            EXPECT_EQ (yForValue (v, polarity, 0.0, 0.0, plot), plot.centreY) << polarity << " " << v;
}

TEST (LfoWaveShape, SquareEdgesAreVerticalAtTheirPlaces)
{
    const auto plot = Plot::forDisplay (150.0f, 86.0f);
    Settings settings;
    settings.shape = squareWave;
    settings.polarity = bipolar;
    settings.rateHz = rateForCycles (2.0);
    ASSERT_NEAR (cycleCount (settings.rateHz), 2.0, 1.0e-9);

    const auto points = tracePoints (settings, plot);
    EXPECT_EQ (points.front().y, 2.0f); // starts high
    const auto edges = verticalEdges (points);
    // Falls at a quarter, rises at a half, falls at three quarters, rises at the end.
    ASSERT_EQ (edges.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR (edges[i], 0.25f * (float) (i + 1) * plot.width + 2.0f, 1.0e-3f) << i;
    EXPECT_EQ (points.back().x, plot.width + 2.0f);
}

TEST (LfoWaveShape, TracesOfTheOtherShapes)
{
    const auto plot = Plot::forDisplay (150.0f, 86.0f);
    Settings settings;
    settings.polarity = bipolar;

    settings.shape = sawWave;
    settings.width = 50.0;
    auto points = tracePoints (settings, plot);
    ASSERT_EQ (points.size(), 160u);
    EXPECT_LT (points.front().y, points[80].y); // falls
    settings.width = 51.0;
    points = tracePoints (settings, plot);
    EXPECT_GT (points.front().y, points[80].y); // rises

    settings.shape = sineWave;
    settings.phaseDegrees = 90.0;
    points = tracePoints (settings, plot);
    EXPECT_EQ (points.front().y, 2.0f); // a quarter cycle on: the maximum

    settings.level = 0.0;
    for (const auto& point : tracePoints (settings, plot))
        EXPECT_EQ (point.y, plot.centreY);

    for (int shape : { randomWave, noiseWave })
    {
        settings.shape = shape;
        EXPECT_TRUE (drawsWord (shape));
        EXPECT_TRUE (tracePoints (settings, plot).empty());
    }
    EXPECT_STREQ (wordFor (randomWave), "RANDOM");
    EXPECT_STREQ (wordFor (noiseWave), "NOISE");
    EXPECT_STREQ (wordFor (sineWave), "");
}

TEST (LfoWaveShape, ExtremeInputsStayFinite)
{
    Settings settings;
    settings.shape = squareWave;
    for (double rate : { 0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 1.0e9 })
    {
        settings.rateHz = rate;
        for (const auto& point : tracePoints (settings, Plot::forDisplay (150.0f, 86.0f)))
        {
            ASSERT_TRUE (std::isfinite (point.x)) << rate;
            ASSERT_TRUE (std::isfinite (point.y)) << rate;
        }
    }

    // A display smaller than 4 pixels has no plot area: the trace collapses.
    const auto tiny = Plot::forDisplay (3.0f, 3.0f);
    settings.rateHz = 1.0;
    settings.shape = sineWave;
    for (const auto& point : tracePoints (settings, tiny))
    {
        EXPECT_EQ (point.x, 2.0f);
        EXPECT_EQ (point.y, 2.0f);
    }
}

} // namespace LfoWaveShapeTestFile
