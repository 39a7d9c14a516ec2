/*
 * Lays an envelope and its loop out as a list of timed points and maps playback positions onto it.
 * makeTimeline turns the stages into boundaries, travels to the loop end or the plateau, appends
 * as many passes as the width allows, then an exit or a closing hold. Each appended point starts
 * from the timeline's last time, so the order of the calls is the order drawn. The loop, hold,
 * sustain and release times noted on the way are what getPlaybackTime later uses to wrap, stop or
 * end the moving point, and getCurvePointAt turns the resulting time into a level.
 */
#include "data/envelope/A6LoopPlaybackTimeline.h"

#include "data/envelope/A6EnvelopeGraphGeometry.h"

#include <algorithm>
#include <cmath>

namespace A6LoopTimeline
{
namespace
{
constexpr int lastBoundary = a6EnvelopeBoundaryCount - 1;
constexpr int plateauStart = 4;
constexpr int plateauEnd = 5;

float clampLevel (float level)
{
    return std::clamp (level, -1.0f, 1.0f);
}

// A boundary's duration is that of the stage arriving at it, so the stages between boundaries s
// and e are summed from s + 1 to e. An empty range gives 0.
double sumOfDurations (const Boundaries& boundaries, int first, int last)
{
    double sum = 0.0;
    for (int k = std::max (first, 0); k <= std::min (last, lastBoundary); ++k)
        sum += boundaries[(size_t) k].duration;
    return sum;
}

void append (Timeline& timeline, double time, float level, SegmentKind kind, int curve, const juce::String& label)
{
    timeline.points.push_back ({ time, level, kind, curve, label });
}

void appendBoundary (Timeline& timeline, const Boundary& boundary, double time)
{
    append (timeline, time, boundary.level, SegmentKind::travel, boundary.curve, boundary.name);
}

// How many passes fit, each at least passWidth pixels wide: counted down
// from ten (or the count) to the first that fits; one on a narrow display.
int passesThatFit (const Boundaries& boundaries, const A6EnvelopeLoop& loop, int s, int e, double drawWidth)
{
    if (drawWidth <= passWidth)
        return 1;
    const auto most = loop.count >= 4 ? std::min (loop.count - 3, mostPassesDrawn) : mostPassesDrawn;
    const auto beforeLoop = sumOfDurations (boundaries, 1, e);
    for (int n = most; n >= 1; --n)
    {
        // The width test uses the average pass, returns included, as a share of everything up to
        // the loop exit. More passes lengthen the total and narrow each one, hence the search from
        // the largest count down.
        const auto length = getLoopDurationForCount (boundaries, loop, s, e, n);
        if ((length / n) / std::max (1.0, beforeLoop + length) * drawWidth >= passWidth)
            return n;
    }
    return 1;
}

// What follows a loop whose passes are all drawn: the stages from where the
// last pass ended, as much as fits when one pass is passWidth pixels wide.
void addExit (Timeline& timeline, const Boundaries& boundaries, int cur, double drawWidth)
{
    const auto toEnd = sumOfDurations (boundaries, cur + 1, lastBoundary);
    // Time from the exit to the end of the plateau: 0 when the loop ended exactly there, -1 when
    // it ended after R1 and no plateau follows.
    const auto toHold = cur == plateauEnd ? 0.0 : cur == 6 ? -1.0 : sumOfDurations (boundaries, cur + 1, plateauEnd);
    if (cur >= lastBoundary || toEnd <= 0.0)
        return;

    const auto exitTime = timeline.loopExitTime;
    const auto passLength = (exitTime - timeline.loopEntryTime) / timeline.passes;
    // The total time at which an average pass is passWidth wide, less what is already used. If the
    // display is ten pass widths wide and a pass lasts 100 units, the total is 1000, so an exit at
    // 700 leaves a tail of 300.
    auto tail = std::max (0.0, passLength * drawWidth / passWidth - exitTime);
    if (tail / std::max (1.0, exitTime + tail) * drawWidth < shortestTail)
    {
        if (cur == plateauEnd)
            timeline.holdStart = exitTime;
        timeline.label = "CONTINUES";
        return;
    }

    tail = std::min (tail, toEnd);
    // The hold is set only when the tail reaches the plateau's end; otherwise the held point has
    // no drawn place to rest.
    if (toHold >= 0.0 && tail >= toHold)
        timeline.holdStart = exitTime + toHold;

    auto t = exitTime;
    auto remaining = tail;
    for (int k = cur + 1; k <= lastBoundary; ++k)
    {
        const auto& boundary = boundaries[(size_t) k];
        const auto d = boundary.duration;
        if (d <= 0.0)
        {
            // A stage without time still gets its point, at the same time as the previous one, so
            // its level change is kept as a jump and the next stage starts from the right level.
            appendBoundary (timeline, boundary, t);
            continue;
        }
        if (d <= remaining)
        {
            t += d;
            appendBoundary (timeline, boundary, t);
            remaining -= d;
            continue;
        }
        // The stage the display ends in, cut where the room ends.
        const auto f = (float) (remaining / d);
        // The cut level lies on the stage's own curve: half of an exp1 stage from 0 to 0.8 ends at
        // 0.25 * 0.8 = 0.2.
        const auto from = boundaries[(size_t) k - 1].level;
        const auto shape = a6EnvelopeCurveShape ((A6EnvelopeCurve) boundary.curve, std::clamp (f, 0.0f, 1.0f));
        append (timeline, t + remaining, clampLevel (from + (boundary.level - from) * shape), SegmentKind::travel,
                boundary.curve, "CONTINUES");
        timeline.label = "CONTINUES";
        return;
    }
    // The small margin absorbs rounding in the summed durations, so an exit drawn in full is not
    // labelled as continuing.
    if (toEnd - 0.001 > tail)
        timeline.label = "CONTINUES";
}

// The sustain segment before R2, when the timeline reaches R2: the point
// circles there while the gate is held, and the release runs from its end.
void findSustainBeforeRelease (Timeline& timeline)
{
    // Searches backwards by label, so it finds the last R2 and the last SUSTAIN before it, not an
    // earlier one inside a loop pass. A tail cut during R2 ends in a point labelled CONTINUES, so
    // no release is set from it.
    const auto& points = timeline.points;
    int release = -1;
    for (int i = (int) points.size() - 1; i >= 0 && release < 0; --i)
        if (points[(size_t) i].label == "R2")
            release = i;
    if (release < 0)
        return;

    int sustain = -1;
    for (int i = release - 1; i >= 0 && sustain < 0; --i)
        if (points[(size_t) i].label == "SUSTAIN")
            sustain = i;
    if (sustain <= 0)
        return;

    const auto before = points[(size_t) sustain - 1].time;
    const auto at = points[(size_t) sustain].time;
    const auto end = points[(size_t) release].time;
    // Both spans must be longer than zero: the first is the divisor when the held point circles,
    // the second is the length of the release.
    if (before < at && at < end)
    {
        timeline.sustainStart = before;
        timeline.sustainEnd = at;
        timeline.holdStart = at;
        timeline.releaseStart = at;
        timeline.releaseEnd = end;
    }
}
} // namespace

Boundaries makeBoundaries (const Envelope& envelope)
{
    const auto& stages = envelope.stages;
    const auto sign = envelope.invertPolarity ? -1.0f : 1.0f;
    const auto offset = envelope.offsetLevel;
    // Polarity flips the stage level but not the offset: level 60 inverted with an offset of 0.2
    // gives -0.6 + 0.2 = -0.4. Clamping comes after the sum.
    const auto level = [&] (int stage) { return (float) (stages[(size_t) stage].level / 100.0) * sign; };
    const auto time = [&] (int stage) { return std::max (0.0, stages[(size_t) stage].time); };
    const auto curve = [&] (int stage) { return (int) stages[(size_t) stage].curve; };

    // Boundaries 4 and 5 both carry the sustain level, stage 3's, as in the graph.
    return { {
        { clampLevel (offset), 0.0, 0, "ON" },
        { clampLevel (offset), time (0), curve (0), "DELAY" },
        { clampLevel (level (1) + offset), time (1), curve (1), "ATTACK" },
        { clampLevel (level (2) + offset), time (2), curve (2), "D1" },
        { clampLevel (level (3) + offset), time (3), curve (3), "D2" },
        { clampLevel (level (3) + offset), A6EnvelopeGraph::sustainDisplayDuration (stages), curve (4), "SUSTAIN" },
        { clampLevel (level (5) + offset), time (5), curve (5), "R1" },
        { clampLevel (offset), time (6), curve (6), "R2" },
    } };
}

void addTravel (Timeline& timeline, const Boundaries& boundaries, int fromBoundary, int toBoundary, SegmentKind kind)
{
    const auto a = std::clamp (fromBoundary, 0, lastBoundary);
    // The unsigned comparison turns a negative target into the last boundary, whereas a negative
    // start becomes boundary 0.
    const auto b = (int) std::min ((unsigned) toBoundary, (unsigned) lastBoundary);
    if (a == b)
        return;

    auto t = timeline.lastTime();
    if (b > a)
    {
        for (int k = a + 1; k <= b; ++k)
        {
            const auto& boundary = boundaries[(size_t) k];
            t += boundary.duration;
            append (timeline, t, boundary.level, kind, boundary.curve, boundary.name);
        }
        return;
    }
    // Going backwards, a stage keeps its own time and curve but arrives at the level and name of
    // the boundary before it. From 4 to 2 this takes D2's time to D1's level, then D1's time to
    // ATTACK's level.
    for (int k = a; k > b; --k)
    {
        const auto& stage = boundaries[(size_t) k];
        const auto& arrival = boundaries[(size_t) k - 1];
        t += stage.duration;
        append (timeline, t, arrival.level, kind, stage.curve, arrival.name);
    }
}

void addReturn (Timeline& timeline, float level, double smoothTime, int curve)
{
    append (timeline, timeline.lastTime() + std::max (0.0, smoothTime), clampLevel (level), SegmentKind::loopReturn,
            curve, "RETURN");
}

double getLoopDurationForCount (const Boundaries& boundaries, const A6EnvelopeLoop& loop, int startBoundary,
                                int endBoundary, int passes)
{
    if (passes <= 0)
        return 0.0;
    // For a length of 80, a smooth time of 10 and 3 passes: forward 3 * 90 = 270, reverse 240 + 20
    // = 260, back and forth 240. The first reverse pass needs no return because it begins at the
    // loop end.
    const auto length = sumOfDurations (boundaries, startBoundary + 1, endBoundary);
    switch (loop.type)
    {
        case A6EnvelopeLoopType::reverse:
            return startBoundary == endBoundary ? 0.0 : passes * length + (passes - 1) * loop.smoothTime;
        case A6EnvelopeLoopType::rockNRoll:
            return passes * length;
        default:
            return passes * (length + loop.smoothTime);
    }
}

Timeline makeTimeline (const Envelope& envelope, int width)
{
    Timeline timeline;
    const auto boundaries = makeBoundaries (envelope);
    const auto& loop = envelope.loop;
    append (timeline, 0.0, boundaries[0].level, SegmentKind::travel, 0, "ON");

    const auto s = std::clamp (loop.start, 0, 4);
    // The loop's end is a stage, and stage k ends at boundary k + 1. An end of -1 becomes boundary
    // 0, which is never past s, so it takes the branch without a loop.
    const auto e = loop.end < -1 ? 0 : std::min (loop.end, 6) + 1;
    const auto drawWidth = std::max (1.0, std::max (0.0, std::max (0.0, (double) width - 2.0) - 28.0));

    if (! loop.enabled || e <= s)
    {
        addTravel (timeline, boundaries, 0, plateauEnd, SegmentKind::travel);
        timeline.holdStart = timeline.lastTime();
        append (timeline, timeline.lastTime() + holdDuration, timeline.points.back().level, SegmentKind::hold, 0,
                "HOLD");
    }
    else
    {
        addTravel (timeline, boundaries, 0, e, SegmentKind::travel);
        const auto repetitions = loop.gateRepetitions();
        const auto shown = passesThatFit (boundaries, loop, s, e, drawWidth);

        bool exits = false;
        if (loop.runsWithoutEnd())
        {
            timeline.passes = shown;
            timeline.label = "CONTINUES";
        }
        else if (repetitions > shown)
        {
            timeline.passes = shown;
            timeline.remainingPasses = repetitions - shown;
            timeline.label = "REMAINING: " + juce::String (timeline.remainingPasses);
        }
        else
        {
            // An enabled loop whose repetitions are 0 still draws one pass.
            timeline.passes = std::max (1, repetitions);
            exits = true;
        }

        timeline.loopEntryTime = timeline.lastTime();
        // The boundary the last pass ended on, from which addExit carries on: e after forward
        // passes, s after reverse ones, and s or e after an odd or even number of back-and-forth
        // passes.
        auto cur = e;
        for (int pass = 0; pass < timeline.passes; ++pass)
        {
            if (loop.type == A6EnvelopeLoopType::rockNRoll)
            {
                // Back and forth, the first pass backwards from the loop end.
                const auto target = cur == e ? s : e;
                const auto t0 = timeline.lastTime();
                addTravel (timeline, boundaries, cur, target, SegmentKind::loop);
                timeline.bands.push_back ({ t0, timeline.lastTime() });
                cur = target;
            }
            else if (loop.type == A6EnvelopeLoopType::reverse)
            {
                // From the loop end back to its start; every pass after the
                // first returns to the loop end's level first.
                if (cur != e)
                    addReturn (timeline, boundaries[(size_t) e].level, loop.smoothTime, loop.smoothCurve);
                // Taken after the return, so the band covers the pass alone.
                const auto t0 = timeline.lastTime();
                addTravel (timeline, boundaries, e, s, SegmentKind::loop);
                timeline.bands.push_back ({ t0, timeline.lastTime() });
                cur = s;
            }
            else
            {
                // The travel before the loop has already reached e, so even the first forward pass
                // begins with a return to s.
                addReturn (timeline, boundaries[(size_t) s].level, loop.smoothTime, loop.smoothCurve);
                const auto t0 = timeline.lastTime();
                addTravel (timeline, boundaries, s, e, SegmentKind::loop);
                timeline.bands.push_back ({ t0, timeline.lastTime() });
                cur = e;
            }
        }
        // Noted before the exit or the REPEAT hold is appended: addExit reads it, and the wrap in
        // getPlaybackTime must not include the hold.
        timeline.loopExitTime = timeline.lastTime();
        timeline.endless = loop.runsWithoutEnd() && timeline.loopExitTime > timeline.loopEntryTime;

        if (exits)
            addExit (timeline, boundaries, cur, drawWidth);
        if (loop.runsWithoutEnd())
            append (timeline, timeline.lastTime() + holdDuration, timeline.points.back().level, SegmentKind::hold, 0,
                    "REPEAT");
    }

    timeline.duration = std::max (1.0, timeline.lastTime());
    // Runs last because it needs the finished points and replaces a hold start set earlier.
    findSustainBeforeRelease (timeline);
    return timeline;
}

std::optional<double> getPlaybackTime (const Timeline& timeline, int mode, double gatePosition, double releasePosition)
{
    if (mode == 1)
    {
        auto t = gatePosition;
        const auto entry = timeline.loopEntryTime;
        const auto exit = timeline.loopExitTime;
        // With entry 200 and exit 500, position 950 wraps to 200 + 750 mod 300 = 350. The first
        // run up to the exit is not wrapped.
        if (timeline.endless && t > exit && exit > entry)
            t = entry + std::fmod (t - entry, exit - entry);
        if (timeline.remainingPasses > 0 && t > exit)
            return std::nullopt;
        // Tested before the hold, which findSustainBeforeRelease puts at the same time; the other
        // order would stop the point instead of letting it circle.
        if (timeline.sustainStart >= 0.0 && timeline.sustainEnd > timeline.sustainStart && t > timeline.sustainEnd)
            return timeline.sustainStart
                   + std::fmod (t - timeline.sustainStart, timeline.sustainEnd - timeline.sustainStart);
        if (timeline.holdStart >= 0.0 && t > timeline.holdStart)
            return timeline.holdStart;
        return t;
    }
    if (mode == 2)
    {
        if (timeline.releaseStart >= 0.0 && timeline.releaseEnd > timeline.releaseStart
            && timeline.releaseStart + releasePosition <= timeline.releaseEnd)
            return timeline.releaseStart + releasePosition;
    }
    return std::nullopt;
}

double getReleaseLength (const Timeline& timeline)
{
    if (timeline.releaseStart >= 0.0 && timeline.releaseEnd > timeline.releaseStart)
        return timeline.releaseEnd - timeline.releaseStart;
    // Without a drawn release getPlaybackTime gives no point in mode 2, but callers still get a
    // length.
    return holdDuration;
}

CurvePoint getCurvePointAt (const Timeline& timeline, double time)
{
    const auto& points = timeline.points;
    if (points.empty())
        return {};

    const auto tc = std::clamp (time, 0.0, std::max (1.0, timeline.duration));
    for (size_t i = 1; i < points.size(); ++i)
    {
        const auto& to = points[i];
        // Stops at the first point at or after the time, so where several share a time, the level
        // before the jump is returned.
        if (to.time < tc)
            continue;
        const auto& from = points[i - 1];
        const auto span = to.time - from.time;
        // A zero span can only be met at the very first segment, at time 0; taking 1 avoids the
        // division and gives the arrival level.
        const auto f = span > 0.0 ? (tc - from.time) / span : 1.0;
        const auto level =
            to.kind == SegmentKind::hold
                ? to.level
                : from.level
                      + (to.level - from.level)
                            * a6EnvelopeCurveShape ((A6EnvelopeCurve) to.curve, (float) std::clamp (f, 0.0, 1.0));
        return { from.time + f * span, level };
    }
    return { points.back().time, points.back().level };
}
} // namespace A6LoopTimeline
