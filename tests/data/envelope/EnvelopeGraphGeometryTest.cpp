#include "data/envelope/A6EnvelopeGraphGeometry.h"

#include <gtest/gtest.h>

namespace graph = A6EnvelopeGraph;
using Curve = A6EnvelopeCurve;

namespace
{
// DELAY 10, ATTACK 20 to +100, D1 30 to +50, D2 40 to +30 (the sustain
// level), R1 50 to +10, R2 60; the plateau takes 0.16 x 210 = 33.6 units.
A6EnvelopeStageStates makeStages()
{
    A6EnvelopeStageStates stages;
    const double times[] = { 10, 20, 30, 40, 0, 50, 60 };
    const double levels[] = { 0, 100, 50, 30, 0, 10, 0 };
    for (size_t k = 0; k < stages.size(); ++k)
    {
        stages[k].time = times[k];
        stages[k].level = levels[k];
    }
    return stages;
}

A6EnvelopeStageStates allTimesZero()
{
    auto stages = makeStages();
    for (auto& stage : stages)
        stage.time = 0.0;
    return stages;
}

A6EnvelopeLoop loopOf (int start, int end, int count, int type)
{
    A6EnvelopeLoop loop;
    loop.enabled = true;
    loop.start = start;
    loop.end = end;
    loop.count = count;
    loop.type = type;
    loop.smoothTime = 10.0;
    return loop;
}

void expectPoint (std::optional<graph::Point> point, float x, float y, const char* what)
{
    ASSERT_TRUE (point.has_value()) << what;
    EXPECT_NEAR (point->x, x, 1e-3) << what;
    EXPECT_NEAR (point->y, y, 1e-3) << what;
}
} // namespace

TEST (EnvelopeGraphGeometry, AreasAndAllTimesZeroAt400By156)
{
    const auto g = graph::makeGeometry (400, 156, allTimesZero(), 0.0f, false);
    EXPECT_EQ (g.titleArea, (graph::Area { 19, 13, 362, 18 }));
    EXPECT_EQ (g.graphArea, (graph::Area { 19, 34, 362, 91 }));
    EXPECT_EQ (g.labelArea, (graph::Area { 19, 127, 362, 16 }));
    EXPECT_FLOAT_EQ (g.midY(), 79.5f);
    EXPECT_FLOAT_EQ (g.amplitude(), 0.46f * 91.0f);

    // The plateau's 24 units fill the width: boundaries 0..4 on the left edge,
    // 5..7 on the right.
    EXPECT_EQ (g.durations[4], 24.0);
    EXPECT_EQ (g.durations[7], 24.0);
    for (int k = 0; k <= 4; ++k)
        EXPECT_FLOAT_EQ (g.x[(size_t) k], 19.0f) << k;
    for (int k = 5; k <= 7; ++k)
        EXPECT_FLOAT_EQ (g.x[(size_t) k], 381.0f) << k;
    EXPECT_FALSE (graph::makeStageBand (g, 1).has_value()); // a stage with no time has no band
}

TEST (EnvelopeGraphGeometry, PositionsFollowTheStageTimes)
{
    const auto g = graph::makeGeometry (400, 156, makeStages(), 0.0f, false);
    EXPECT_DOUBLE_EQ (g.durations[4], 33.6);
    EXPECT_DOUBLE_EQ (g.durations[7], 243.6);
    const double cumulative[] = { 0, 10, 30, 60, 100, 133.6, 183.6, 243.6 };
    for (size_t k = 0; k < 8; ++k)
        EXPECT_NEAR (g.x[k], 19.0 + cumulative[k] / 243.6 * 362.0, 1e-3) << k;
    // The plateau carries the sustain level (stage 3), DELAY and R2 end at 0.
    EXPECT_EQ (g.rawLevels, (std::array<float, 8> { 0, 0, 1.0f, 0.5f, 0.3f, 0.3f, 0.1f, 0 }));
    EXPECT_FLOAT_EQ (g.y[2], g.midY() - g.amplitude());
}

TEST (EnvelopeGraphGeometry, ComponentsNarrowerThan39PutEveryBoundaryOnTheLeft)
{
    for (const int width : { 38, 20, 0 })
    {
        const auto g = graph::makeGeometry (width, 156, makeStages(), 0.0f, false);
        EXPECT_EQ (g.graphArea.width, 0.0f) << width;
        for (const auto x : g.x)
            EXPECT_EQ (x, 19.0f) << width;
    }
    const auto tiny = graph::makeGeometry (10, 10, makeStages(), 0.0f, false);
    EXPECT_EQ (tiny.graphArea.height, 0.0f);
    EXPECT_EQ (tiny.titleArea.height, 0.0f);
}

TEST (EnvelopeGraphGeometry, NegativePolarityMirrorsBeforeTheOffsetAndLevelsClamp)
{
    const auto negative = graph::makeGeometry (400, 156, makeStages(), 0.5f, true);
    EXPECT_EQ (negative.rawLevels, (std::array<float, 8> { 0, 0, -1.0f, -0.5f, -0.3f, -0.3f, -0.1f, 0 }));
    const float expected[] = { 0.5f, 0.5f, -0.5f, 0.0f, 0.2f, 0.2f, 0.4f, 0.5f };
    for (size_t k = 0; k < 8; ++k)
        EXPECT_NEAR (negative.levels[k], expected[k], 1e-6) << k;

    const auto high = graph::makeGeometry (400, 156, makeStages(), 0.8f, false);
    EXPECT_EQ (high.levels[2], 1.0f); // 1.8, on the +100 line
    EXPECT_FLOAT_EQ (high.y[2], high.midY() - high.amplitude());
    // Inside a curved stage too: the attack's samples never leave the range.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f)
        EXPECT_LE (high.shapedLevel (1, 1, 2, t), 1.0f);
}

TEST (EnvelopeGraphGeometry, PointsBetweenBoundaries)
{
    auto stages = makeStages();
    stages[2].curve = Curve::exp1;
    const auto g = graph::makeGeometry (400, 156, stages, 0.0f, false);

    // Forward: 15 units from the start are 5 into ATTACK (DELAY is 10).
    auto p = graph::getPointBetweenBoundaries (g, 0, 3, 15.0);
    EXPECT_NEAR (p.x, g.x[1] + (g.x[2] - g.x[1]) * 0.25f, 1e-4);
    EXPECT_NEAR (p.y, g.yForLevel (0.25f), 1e-4);

    // Backward from the end of D1: 15 units are half of D1 run backwards, its
    // EXP 1 shape applied from the far end: 0.5 + (1 - 0.5) x 0.25.
    p = graph::getPointBetweenBoundaries (g, 3, 0, 15.0);
    EXPECT_NEAR (p.x, g.x[3] + (g.x[2] - g.x[3]) * 0.5f, 1e-4);
    EXPECT_NEAR (p.y, g.yForLevel (0.625f), 1e-4);

    // DELAY sits at its start level however far in.
    p = graph::getPointBetweenBoundaries (g, 0, 1, 5.0);
    EXPECT_NEAR (p.y, g.y[0], 1e-4);

    // Past the end: the target boundary. Equal boundaries: that boundary.
    EXPECT_EQ (graph::getPointBetweenBoundaries (g, 0, 2, 1000.0), (graph::Point { g.x[2], g.y[2] }));
    EXPECT_EQ (graph::getPointBetweenBoundaries (g, 4, 4, 3.0), (graph::Point { g.x[4], g.y[4] }));
    // A negative or too large index counts as the last boundary.
    EXPECT_EQ (graph::getPointBetweenBoundaries (g, 9, -1, 3.0), (graph::Point { g.x[7], g.y[7] }));
    p = graph::getPointBetweenBoundaries (g, 5, -1, 110.0 + 1000.0);
    EXPECT_EQ (p, (graph::Point { g.x[7], g.y[7] }));
}

TEST (EnvelopeGraphGeometry, BandsStayInsideTheGraph)
{
    // A one-unit attack among long stages is narrower than 5 px.
    auto stages = makeStages();
    stages[0].time = 100.0;
    stages[1].time = 1.0;
    stages[6].time = 4000.0;
    const auto g = graph::makeGeometry (400, 156, stages, 0.0f, false);
    ASSERT_LT (g.x[2] - g.x[1], 5.0f);
    ASSERT_GT (g.x[1], g.graphArea.x + 2.5f);

    const auto attack = graph::makeStageBand (g, 1);
    ASSERT_TRUE (attack.has_value());
    EXPECT_NEAR (attack->x + attack->width / 2.0f, (g.x[1] + g.x[2]) / 2.0f, 1e-4);
    EXPECT_NEAR (attack->width, 5.0f, 1e-4);

    // A short DELAY starts on the graph's left edge, a short R2 ends on its
    // right edge: their widened bands are cut there.
    stages[0].time = 1.0;
    stages[1].time = 4000.0;
    stages[6].time = 1.0;
    const auto edges = graph::makeGeometry (400, 156, stages, 0.0f, false);
    const auto delay = graph::makeStageBand (edges, 0);
    ASSERT_TRUE (delay.has_value());
    EXPECT_EQ (delay->x, edges.graphArea.x);
    EXPECT_LT (delay->width, 5.0f);
    const auto release = graph::makeStageBand (edges, 6);
    ASSERT_TRUE (release.has_value());
    EXPECT_FLOAT_EQ (release->x + release->width, edges.graphArea.getRight());
    EXPECT_LT (release->width, 5.0f);
    EXPECT_FALSE (graph::makeStageBand (g, 7).has_value());
    EXPECT_FALSE (graph::makeStageBand (g, -1).has_value());

    // The loop band: start of ATTACK to the end of R1 for loop end RELEASE 2
    // (drawn as R1); a stray start past SUSTAIN stays at the plateau.
    const auto wide = graph::makeGeometry (400, 156, makeStages(), 0.0f, false);
    auto band = graph::makeLoopBand (wide, loopOf (1, 5, 4, 1));
    ASSERT_TRUE (band.has_value());
    EXPECT_FLOAT_EQ (band->x, wide.x[1]);
    EXPECT_FLOAT_EQ (band->x + band->width, wide.x[6]);
    band = graph::makeLoopBand (wide, loopOf (6, 7, 4, 1));
    ASSERT_TRUE (band.has_value());
    EXPECT_FLOAT_EQ (band->x, wide.x[4]);
    EXPECT_LE (band->x + band->width, wide.graphArea.getRight());
    EXPECT_FALSE (graph::makeLoopBand (wide, loopOf (2, 2, 4, 1)).has_value());
    auto off = loopOf (1, 3, 4, 1);
    off.enabled = false;
    EXPECT_FALSE (graph::makeLoopBand (wide, off).has_value());
}

TEST (EnvelopeGraphGeometry, GatePointRunsToThePlateauAndCirclesThere)
{
    const auto g = graph::makeGeometry (400, 156, makeStages(), 0.0f, false);
    const A6EnvelopeLoop noLoop;
    expectPoint (graph::getGatePlaybackPoint (g, noLoop, 0.0), g.x[0], g.y[0], "gate on");
    expectPoint (graph::getGatePlaybackPoint (g, noLoop, 20.0), (g.x[1] + g.x[2]) / 2.0f, g.yForLevel (0.5f),
                 "half the attack");
    // Past D2 (100 units): 100 + 16.8 is half way along the 33.6-unit plateau,
    // and one plateau later it is there again.
    for (const double t : { 116.8, 150.4 })
        expectPoint (graph::getGatePlaybackPoint (g, noLoop, t), (g.x[4] + g.x[5]) / 2.0f, g.y[4], "plateau");
    // The release always starts at R1, and there is no point after R2.
    expectPoint (graph::getReleasePlaybackPoint (g, 0.0), g.x[5], g.y[5], "release");
    expectPoint (graph::getReleasePlaybackPoint (g, 110.0), g.x[7], g.y[7], "end of R2");
    EXPECT_FALSE (graph::getReleasePlaybackPoint (g, 110.5).has_value());
}

TEST (EnvelopeGraphGeometry, GatePointRunsTheLoopPasses)
{
    const auto g = graph::makeGeometry (400, 156, makeStages(), 0.0f, false);

    // FORWARD from ATTACK to D1 (boundaries 1..3, 50 units) with a 10-unit
    // return, twice (count id 5). The loop end is reached at 60 units.
    const auto forward = loopOf (1, 2, 5, 1);
    expectPoint (graph::getLoopGatePlaybackPoint (g, forward, 60.0), g.x[3], g.y[3], "loop end");
    EXPECT_FALSE (graph::getLoopGatePlaybackPoint (g, forward, 65.0).has_value()); // the return
    expectPoint (graph::getLoopGatePlaybackPoint (g, forward, 70.0 + 10.0), (g.x[1] + g.x[2]) / 2.0f,
                 g.yForLevel (0.5f), "half the attack of pass 1");
    EXPECT_FALSE (graph::getLoopGatePlaybackPoint (g, forward, 60.0 + 60.0 + 5.0).has_value());
    // After two passes (120 units) it leaves from the loop end towards the
    // plateau: D2 is 40 units.
    expectPoint (graph::getLoopGatePlaybackPoint (g, forward, 180.0 + 20.0), (g.x[3] + g.x[4]) / 2.0f,
                 g.yForLevel (0.4f), "half D2 after the loop");
    expectPoint (graph::getLoopGatePlaybackPoint (g, forward, 180.0 + 40.0 + 16.8), (g.x[4] + g.x[5]) / 2.0f, g.y[4],
                 "plateau after the loop");

    // INFINITE keeps looping.
    const auto endless = loopOf (1, 2, 3, 1);
    EXPECT_FALSE (graph::getLoopGatePlaybackPoint (g, endless, 60.0 + 60.0 * 1000.0 + 5.0).has_value());

    // REVERSE runs from the loop end back, then returns; after the passes it
    // leaves from the loop start.
    const auto reverse = loopOf (1, 2, 5, 2);
    expectPoint (graph::getLoopGatePlaybackPoint (g, reverse, 60.0 + 15.0), (g.x[2] + g.x[3]) / 2.0f,
                 g.yForLevel (0.75f), "half D1 backwards");
    EXPECT_FALSE (graph::getLoopGatePlaybackPoint (g, reverse, 60.0 + 55.0).has_value());
    expectPoint (graph::getLoopGatePlaybackPoint (g, reverse, 180.0 + 10.0), (g.x[1] + g.x[2]) / 2.0f,
                 g.yForLevel (0.5f), "half the attack after the loop");

    // ROCK N' ROLL: back, forth, then out from the loop end (even count).
    const auto rock = loopOf (1, 2, 5, 3);
    expectPoint (graph::getLoopGatePlaybackPoint (g, rock, 60.0 + 50.0 + 10.0), (g.x[1] + g.x[2]) / 2.0f,
                 g.yForLevel (0.5f), "half the attack forth");
    expectPoint (graph::getLoopGatePlaybackPoint (g, rock, 60.0 + 100.0 + 20.0), (g.x[3] + g.x[4]) / 2.0f,
                 g.yForLevel (0.4f), "out through D2");
}
