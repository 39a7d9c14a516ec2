#include "data/envelope/A6EnvelopeGraphGeometry.h"

#include <algorithm>
#include <cmath>

namespace A6EnvelopeGraph
{
namespace
{
constexpr int lastBoundary = a6EnvelopeBoundaryCount - 1;
constexpr int sustainStage = 4;
constexpr float narrowestBand = 5.0f;

// A boundary index as the point rules read it: anything above 7, negative
// numbers included (they wrap to large unsigned values), is 7.
int boundaryIndex (int index)
{
    return (int) std::min ((unsigned) index, (unsigned) lastBoundary);
}

// The point at `time` into stage `stage` (of duration `duration`),
// travelled from boundary `from` to boundary `to`. DELAY sits at the level
// of the boundary it starts from.
Point pointInStage (const GraphGeometry& g, int stage, int from, int to, double time, double duration)
{
    const auto f = (float) (time / duration);
    const auto x = g.x[(size_t) from] + (g.x[(size_t) to] - g.x[(size_t) from]) * f;
    const auto level =
        stage == 0 ? g.levels[(size_t) from] : g.shapedLevel (stage, from, to, std::clamp (f, 0.0f, 1.0f));
    return { x, g.yForLevel (level) };
}

// Circling on the sustain plateau, `time` units after reaching it.
Point plateauPoint (const GraphGeometry& g, double time)
{
    const auto hold = std::max (g.durations[sustainStage], 1.0);
    const auto f = (float) (std::fmod (std::max (time, 0.0), hold) / hold);
    return { g.x[4] + (g.x[5] - g.x[4]) * f, g.y[4] };
}

double sumOfDurations (const GraphGeometry& g, int first, int last)
{
    double sum = 0.0;
    for (int i = first; i <= last; ++i)
        sum += g.durations[(size_t) i];
    return sum;
}

// After the last pass the point travels from the exit boundary to the start
// of the plateau (backwards when it left the loop past the plateau) and
// circles there.
Point exitToPlateau (const GraphGeometry& g, int exitBoundary, double time)
{
    double toPlateau = 0.0;
    if (exitBoundary < 5)
        toPlateau = sumOfDurations (g, exitBoundary, 4);
    else if (exitBoundary > 5)
        toPlateau = sumOfDurations (g, 5, exitBoundary - 1);

    if (time <= toPlateau)
        return getPointBetweenBoundaries (g, exitBoundary, 5, time);
    return plateauPoint (g, std::max (time - toPlateau, 0.0));
}

// The boundaries a loop runs between: from the start of its first stage to
// the end of its last (a loop end past R1 ends after R1).
int loopStartBoundary (const A6EnvelopeLoop& loop)
{
    return std::clamp (loop.start, 0, 4);
}
int loopEndBoundary (const A6EnvelopeLoop& loop)
{
    return std::clamp (std::min (loop.end, 6) + 1, 0, lastBoundary);
}
} // namespace

float GraphGeometry::shapedLevel (int stage, int from, int to, float t) const
{
    const auto start = rawLevels[(size_t) from] + offsetLevel;
    const auto end = rawLevels[(size_t) to] + offsetLevel;
    const auto shape = a6EnvelopeCurveShape (curves[(size_t) stage], t);
    return std::clamp (start + (end - start) * shape, -1.0f, 1.0f);
}

double sustainDisplayDuration (const A6EnvelopeStageStates& stages)
{
    double others = 0.0;
    for (int k : { 0, 1, 2, 3, 5, 6 })
        others += std::max (0.0, stages[(size_t) k].time);
    return std::max (24.0, 0.16 * others);
}

GraphGeometry makeGeometry (int width, int height, const A6EnvelopeStageStates& stages, float offsetLevel,
                            bool invertPolarity)
{
    GraphGeometry g;

    const auto w = (float) std::max (0, width - 2);
    const auto h = (float) std::max (0, height - 2);
    const auto gw = std::max (0.0f, w - 36.0f);
    const auto m = std::max (0.0f, h - 24.0f);
    const auto titleH = std::min (m, 18.0f);
    g.titleArea = { 19.0f, 13.0f, gw, titleH };
    auto rest = m - titleH;
    const auto gap = std::min (rest, 3.0f);
    const auto graphTop = 13.0f + titleH + gap;
    rest -= gap;
    const auto labelH = std::min (rest, 16.0f);
    g.labelArea = { 19.0f, graphTop + rest - labelH, gw, labelH };
    const auto graphH = (rest - labelH) - std::min (rest - labelH, 2.0f);
    g.graphArea = { 19.0f, graphTop, gw, graphH };

    double total = 0.0;
    for (int k = 0; k < a6EnvelopeStageCount; ++k)
    {
        const auto& stage = stages[(size_t) k];
        g.durations[(size_t) k] = k == sustainStage ? sustainDisplayDuration (stages) : std::max (0.0, stage.time);
        total += g.durations[(size_t) k];
        g.curves[(size_t) k] = stage.curve;
    }
    g.durations[(size_t) lastBoundary] = total;

    const auto right = g.graphArea.getRight();
    g.x[0] = 19.0f;
    for (int k = 0; k < a6EnvelopeStageCount; ++k)
        g.x[(size_t) k + 1] = std::min (g.x[(size_t) k] + (float) (g.durations[(size_t) k] / total) * gw, right);

    // The plateau (boundaries 4 and 5) carries the level of stage 3, the
    // sustain level; the SUSTAIN stage's own level and the R2 row's are not
    // drawn, and DELAY and R2 end at zero before the offset.
    const auto sign = invertPolarity ? -1.0f : 1.0f;
    const auto level = [&] (int stage) { return (float) (stages[(size_t) stage].level / 100.0) * sign; };
    g.rawLevels = { 0.0f, 0.0f, level (1), level (2), level (3), level (3), level (5), 0.0f };
    g.offsetLevel = offsetLevel;
    for (size_t k = 0; k < g.levels.size(); ++k)
    {
        g.levels[k] = std::clamp (g.rawLevels[k] + offsetLevel, -1.0f, 1.0f);
        g.y[k] = g.yForLevel (g.levels[k]);
    }
    return g;
}

Point getPointBetweenBoundaries (const GraphGeometry& g, int fromBoundary, int toBoundary, double time)
{
    const auto a = boundaryIndex (fromBoundary);
    const auto b = boundaryIndex (toBoundary);
    if (a == b)
        return { g.x[(size_t) a], g.y[(size_t) a] };

    if (b > a)
    {
        for (int i = a; i < b; ++i)
        {
            const auto d = g.durations[(size_t) i];
            if (d <= 0.0)
                continue;
            if (d >= time)
                return pointInStage (g, i, i, i + 1, time, d);
            time -= d;
        }
    }
    else
    {
        for (int i = a; i > b; --i)
        {
            const auto d = g.durations[(size_t) i - 1];
            if (d <= 0.0)
                continue;
            if (d >= time)
                return pointInStage (g, i - 1, i, i - 1, time, d);
            time -= d;
        }
    }
    return { g.x[(size_t) b], g.y[(size_t) b] };
}

bool isValidLoop (const A6EnvelopeLoop& loop)
{
    return loop.enabled && loop.start >= 0 && loop.end > loop.start;
}

std::optional<Point> getGatePlaybackPoint (const GraphGeometry& g, const A6EnvelopeLoop& loop, double gatePosition)
{
    if (isValidLoop (loop))
        return getLoopGatePlaybackPoint (g, loop, gatePosition);

    auto p = gatePosition;
    for (int k = 0; k < sustainStage; ++k)
    {
        const auto d = g.durations[(size_t) k];
        if (d <= 0.0)
            continue;
        if (d >= p)
            return pointInStage (g, k, k, k + 1, p, d);
        p -= d;
    }
    return plateauPoint (g, p);
}

std::optional<Point> getLoopGatePlaybackPoint (const GraphGeometry& g, const A6EnvelopeLoop& loop, double gatePosition)
{
    const auto s = loopStartBoundary (loop);
    const auto e = loopEndBoundary (loop);
    const auto p = gatePosition;

    const auto beforeLoopEnd = e > 0 ? sumOfDurations (g, 0, e - 1) : 0.0;
    if (p <= beforeLoopEnd)
        return getPointBetweenBoundaries (g, 0, e, p);

    auto over = p - beforeLoopEnd;
    const auto length = std::max (1.0, e > s ? sumOfDurations (g, s, e - 1) : 0.0);
    const auto repetitions = (double) loop.gateRepetitions();

    if (loop.type == A6EnvelopeLoopType::rockNRoll)
    {
        // Back and forth without returns; the first pass runs backwards.
        if (over < repetitions * length)
        {
            const auto pass = (long long) std::floor (over / length);
            const auto into = std::fmod (over, length);
            return pass % 2 == 0 ? getPointBetweenBoundaries (g, e, s, into)
                                 : getPointBetweenBoundaries (g, s, e, into);
        }
        over -= repetitions * length;
        return exitToPlateau (g, loop.gateRepetitions() % 2 == 0 ? e : s, over);
    }

    const auto smooth = std::max (0.0, loop.smoothTime);
    const auto cycle = length + smooth;
    if (loop.count >= 4 && over >= repetitions * cycle)
        return exitToPlateau (g, loop.type == A6EnvelopeLoopType::reverse ? s : e, over - repetitions * cycle);

    const auto into = std::fmod (over, cycle);
    if (loop.type == A6EnvelopeLoopType::reverse)
    {
        if (into <= length)
            return getPointBetweenBoundaries (g, e, s, into);
        return std::nullopt; // the return to the loop end
    }
    if (into <= smooth)
        return std::nullopt; // the return to the loop start
    return getPointBetweenBoundaries (g, s, e, into - smooth);
}

std::optional<Point> getReleasePlaybackPoint (const GraphGeometry& g, double releasePosition)
{
    const auto r1 = g.durations[5];
    const auto r2 = g.durations[6];
    const auto p = releasePosition;
    if (r1 > 0.0 && p <= r1)
        return pointInStage (g, 5, 5, 6, p, r1);
    const auto q = r1 > 0.0 ? p - r1 : p;
    if (r2 > 0.0 && q <= r2)
        return pointInStage (g, 6, 6, 7, q, r2);
    return std::nullopt;
}

Band makeBand (const GraphGeometry& g, float left, float right)
{
    if (right - left < narrowestBand)
    {
        const auto middle = (left + right) / 2.0f;
        left = middle - narrowestBand / 2.0f;
        right = middle + narrowestBand / 2.0f;
    }
    const auto graphLeft = g.graphArea.x;
    const auto graphRight = g.graphArea.getRight();
    left = std::clamp (left, graphLeft, graphRight);
    right = std::clamp (right, graphLeft, graphRight);
    return { left, std::max (1.0f, right - left) };
}

std::optional<Band> makeLoopBand (const GraphGeometry& g, const A6EnvelopeLoop& loop)
{
    if (! (loop.enabled && loop.start >= 0 && loop.start < loop.end))
        return std::nullopt;
    // The start is limited like the reverse path's and the playback's, so a
    // stray start past SUSTAIN cannot reach beyond the last boundary.
    return makeBand (g, g.x[(size_t) loopStartBoundary (loop)], g.x[(size_t) loopEndBoundary (loop)]);
}

std::optional<Band> makeStageBand (const GraphGeometry& g, int stage)
{
    if (stage < 0 || stage >= a6EnvelopeStageCount || g.durations[(size_t) stage] <= 0.0)
        return std::nullopt;
    return makeBand (g, g.x[(size_t) stage], g.x[(size_t) stage + 1]);
}
} // namespace A6EnvelopeGraph
