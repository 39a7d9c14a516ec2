/*
 * Checks how an envelope with an optional loop is laid out as a timeline of labelled points, and
 * how a playback time is mapped back onto it. The tests build on one helper envelope whose stage
 * times add up to sums that can be checked by hand, then vary the loop settings and the pixel
 * width. Points are turned into short strings so that a whole sequence is compared at once, while
 * the entry, exit, sustain and release times are compared as numbers. The later tests read
 * boundaries, playback positions and curve levels from the same data.
 */
#include "data/envelope/A6LoopPlaybackTimeline.h"

#include <gtest/gtest.h>

namespace timeline = A6LoopTimeline;
using Kind = timeline::SegmentKind;

namespace
{
// DELAY 10, ATTACK 20, D1 30, D2 40, R1 50, R2 60: a sustain plateau of
// 0.16 x 210 = 33.6 units, the end of SUSTAIN at 133.6.
timeline::Envelope makeEnvelope (bool loopEnabled, int start, int end, int count, int type)
{
    timeline::Envelope envelope;
    const double times[] = { 10, 20, 30, 40, 0, 50, 60 };
    const double levels[] = { 0, 100, 50, 30, 0, 10, 0 };
    // Stage 4 is the sustain and brings neither a time nor a level that counts: its length comes
    // from the other six times, and its level is the one D2 ended on.
    for (size_t k = 0; k < envelope.stages.size(); ++k)
    {
        envelope.stages[k].time = times[k];
        envelope.stages[k].level = levels[k];
    }
    envelope.loop.enabled = loopEnabled;
    // With start 1 and end 4 a pass runs from the end of DELAY at 10 to the end of SUSTAIN at
    // 133.6, which is 123.6 units.
    envelope.loop.start = start;
    envelope.loop.end = end;
    // The count is a code, not a number of passes. In the scenarios 2 means sustain, 3 means
    // infinite, and the higher ones mean count - 3 passes: 4 gives 1, 8 gives 5, 243 gives 240.
    envelope.loop.count = count;
    envelope.loop.type = type;
    // Each RETURN lasts this long, so a forward pass with its return takes 124.6 units.
    envelope.loop.smoothTime = 1.0;
    return envelope;
}

juce::String labelsOf (const timeline::Timeline& t)
{
    juce::StringArray labels;
    for (const auto& point : t.points)
        labels.add (point.label);
    return labels.joinIntoString (",");
}

juce::String kindsOf (const timeline::Timeline& t)
{
    juce::String kinds;
    // The kind's number picks the letter, so this depends on the enum's values running from 0 to 3
    // in the order T, L, R, H.
    for (const auto& point : t.points)
        kinds << juce::String::charToString ("TLRH"[(int) point.kind]);
    return kinds;
}

juce::String repeat (const juce::String& text, int times)
{
    juce::String result;
    for (int i = 0; i < times; ++i)
        result << text;
    return result;
}

const juce::String toSustain = "ON,DELAY,ATTACK,D1,D2,SUSTAIN";
const juce::String forwardPass = ",RETURN,ATTACK,D1,D2,SUSTAIN";
// A label names the boundary at which a segment ends. Going backwards from SUSTAIN, the first one
// reached is therefore D2 and the last is DELAY, where the loop starts.
const juce::String backwards = ",D2,D1,ATTACK,DELAY";
const juce::String forwards = ",ATTACK,D1,D2,SUSTAIN";
} // namespace

TEST (LoopPlaybackTimeline, Scenarios)
{
    struct Scenario
    {
        const char* name;
        timeline::Envelope envelope;
        int width;
        juce::String labels;
        juce::String kinds;
        int passes, remaining;
        juce::String label;
        bool endless;
    };
    // REVERSE has five passes but four returns, and its last pass ends at the loop's start, so the
    // stages up to SUSTAIN run once more as T before R1 and R2. ROCK N' ROLL turns round without
    // returns: 5 x 4 = 20 L points, and its odd fifth pass also ends at the start and needs that
    // forward stretch. At 500 px the long loops stop after ten drawn passes, so a count of 240
    // leaves 230 remaining.
    const Scenario scenarios[] = {
        { "no loop", makeEnvelope (false, 1, 4, 8, 1), 500, toSustain + ",HOLD", "TTTTTTH", 0, 0, "", false },
        { "FORWARD, count 5", makeEnvelope (true, 1, 4, 8, 1), 500, toSustain + repeat (forwardPass, 5) + ",R1,R2",
          "TTTTTT" + repeat ("RLLLL", 5) + "TT", 5, 0, "", false },
        { "INFINITE", makeEnvelope (true, 1, 4, 3, 1), 500, toSustain + repeat (forwardPass, 10) + ",REPEAT",
          "TTTTTT" + repeat ("RLLLL", 10) + "H", 10, 0, "CONTINUES", true },
        { "SUSTAIN", makeEnvelope (true, 1, 4, 2, 1), 500, toSustain + repeat (forwardPass, 10) + ",REPEAT",
          "TTTTTT" + repeat ("RLLLL", 10) + "H", 10, 0, "CONTINUES", true },
        { "count 240", makeEnvelope (true, 1, 4, 243, 1), 500, toSustain + repeat (forwardPass, 10),
          "TTTTTT" + repeat ("RLLLL", 10), 10, 230, "REMAINING: 230", false },
        { "REVERSE", makeEnvelope (true, 1, 4, 8, 2), 500,
          toSustain + backwards + repeat (",RETURN" + backwards, 4) + forwards + ",R1,R2",
          "TTTTTTLLLL" + repeat ("RLLLL", 4) + "TTTTTT", 5, 0, "", false },
        { "ROCK N' ROLL", makeEnvelope (true, 1, 4, 8, 3), 500,
          toSustain + backwards + forwards + backwards + forwards + backwards + forwards + ",R1,R2",
          "TTTTTT" + repeat ("L", 20) + "TTTTTT", 5, 0, "", false },
        { "60 px wide", makeEnvelope (true, 1, 4, 8, 1), 60, toSustain + forwardPass, "TTTTTTRLLLL", 1, 4,
          "REMAINING: 4", false },
        { "exit under 8 px", makeEnvelope (true, 1, 4, 4, 1), 105, toSustain + forwardPass, "TTTTTTRLLLL", 1, 0,
          "CONTINUES", false },
        { "partial stage", makeEnvelope (true, 1, 4, 4, 1), 110, toSustain + forwardPass + ",CONTINUES", "TTTTTTRLLLLT",
          1, 0, "CONTINUES", false },
    };
    for (const auto& s : scenarios)
    {
        const auto t = timeline::makeTimeline (s.envelope, s.width);
        EXPECT_EQ (labelsOf (t), s.labels) << s.name;
        EXPECT_EQ (kindsOf (t), s.kinds) << s.name;
        EXPECT_EQ (t.passes, s.passes) << s.name;
        EXPECT_EQ (t.remainingPasses, s.remaining) << s.name;
        EXPECT_EQ (t.label, s.label) << s.name;
        EXPECT_EQ (t.endless, s.endless) << s.name;
        // A band belongs to a drawn pass; the passes reported as remaining have none.
        EXPECT_EQ ((int) t.bands.size(), s.passes) << s.name;
        for (size_t i = 1; i < t.points.size(); ++i)
            EXPECT_GE (t.points[i].time, t.points[i - 1].time) << s.name << " " << i;
    }
}

TEST (LoopPlaybackTimeline, TimesOfTheLoopAndTheRelease)
{
    const auto noLoop = timeline::makeTimeline (makeEnvelope (false, 1, 4, 8, 1), 500);
    EXPECT_DOUBLE_EQ (noLoop.holdStart, 133.6);
    // Without a loop the sustain is held for 24 units more. There is no release point then, which
    // -1 marks, yet the release length still reads 24.
    EXPECT_DOUBLE_EQ (noLoop.points.back().time, 133.6 + 24.0);
    EXPECT_EQ (noLoop.releaseStart, -1.0);
    EXPECT_EQ (timeline::getReleaseLength (noLoop), 24.0);

    // Five forward passes of 123.6 units plus a 1-unit return each.
    const auto counted = timeline::makeTimeline (makeEnvelope (true, 1, 4, 8, 1), 500);
    EXPECT_DOUBLE_EQ (counted.loopEntryTime, 133.6);
    // 5 x 124.6 = 623, so the loop is left at 756.6.
    EXPECT_NEAR (counted.loopExitTime, 133.6 + 5 * 124.6, 1e-9);
    // The band leaves out the return: it starts 1 unit after the loop's entry and spans the 123.6
    // units of the pass itself.
    EXPECT_NEAR (counted.bands.front().start, 134.6, 1e-9);
    EXPECT_NEAR (counted.bands.front().end, 258.2, 1e-9);
    // The sustain that matters for the release is the plateau of the last pass, here 723.0 to
    // 756.6.
    EXPECT_NEAR (counted.sustainStart, counted.loopExitTime - 33.6, 1e-9);
    EXPECT_NEAR (counted.sustainEnd, counted.loopExitTime, 1e-9);
    EXPECT_EQ (counted.holdStart, counted.sustainEnd);
    EXPECT_EQ (counted.releaseStart, counted.sustainEnd);
    // R1 and R2 follow at once, 50 + 60 = 110 units.
    EXPECT_NEAR (counted.releaseEnd, counted.loopExitTime + 110.0, 1e-9);
    EXPECT_NEAR (timeline::getReleaseLength (counted), 110.0, 1e-9);
    EXPECT_NEAR (counted.duration, counted.releaseEnd, 1e-9);

    // The partial stage ends where 34 px of one pass leave room.
    const auto partial = timeline::makeTimeline (makeEnvelope (true, 1, 4, 4, 1), 110);
    // One pass of 124.6 units takes 34 px, so 80 px reach to about 293.2. That is 35 units or 9.5
    // px past the exit at 258.2, enough for a partial stage; the 105 px scenario falls below the 8
    // px its name gives.
    EXPECT_NEAR (partial.points.back().time, 124.6 * 80.0 / 34.0, 1e-9);
    EXPECT_NEAR (partial.holdStart, 258.2, 1e-9);

    // Loop durations: forward passes carry a return each, reverse ones one
    // fewer, rock n' roll none.
    const auto boundaries = timeline::makeBoundaries (makeEnvelope (true, 1, 4, 8, 1));
    auto loop = makeEnvelope (true, 1, 4, 8, 1).loop;
    // For three passes the types give 373.8, 372.8 and 370.8 units, so the number of returns is
    // the whole difference between them.
    EXPECT_NEAR (timeline::getLoopDurationForCount (boundaries, loop, 1, 5, 3), 3 * 124.6, 1e-9);
    loop.type = 2;
    EXPECT_NEAR (timeline::getLoopDurationForCount (boundaries, loop, 1, 5, 3), 3 * 123.6 + 2.0, 1e-9);
    // Equal start and end boundaries span no time, and the two returns are not counted either.
    EXPECT_EQ (timeline::getLoopDurationForCount (boundaries, loop, 3, 3, 3), 0.0);
    loop.type = 3;
    EXPECT_NEAR (timeline::getLoopDurationForCount (boundaries, loop, 1, 5, 3), 3 * 123.6, 1e-9);
    EXPECT_EQ (timeline::getLoopDurationForCount (boundaries, loop, 1, 5, 0), 0.0);
}

TEST (LoopPlaybackTimeline, BoundariesCarryTheSustainLevelAndTheOffset)
{
    auto envelope = makeEnvelope (false, 1, 4, 8, 1);
    envelope.offsetLevel = 0.25f;
    envelope.invertPolarity = true;
    const auto b = timeline::makeBoundaries (envelope);
    // Polarity turns the stage levels but not the offset: 100 percent becomes 0.25 - 1 = -0.75 and
    // R1's 10 percent becomes 0.25 - 0.1 = 0.15. SUSTAIN repeats D2's -0.05; its own stage level
    // of 0 would have given 0.25.
    const float levels[] = { 0.25f, 0.25f, -0.75f, -0.25f, -0.05f, -0.05f, 0.15f, 0.25f };
    for (size_t k = 0; k < 8; ++k)
        EXPECT_NEAR (b[k].level, levels[k], 1e-6) << k;
    EXPECT_EQ (b[0].name, "ON");
    EXPECT_EQ (b[5].name, "SUSTAIN");
    EXPECT_DOUBLE_EQ (b[5].duration, 33.6);
    envelope.offsetLevel = 0.9f;
    envelope.invertPolarity = false;
    // 0.9 + 1.0 would be 1.9; the sum is held at 1.
    EXPECT_EQ (timeline::makeBoundaries (envelope)[2].level, 1.0f);
}

TEST (LoopPlaybackTimeline, PlaybackTimeFoldsIntoTheLoopOrThePlateau)
{
    const auto noLoop = timeline::makeTimeline (makeEnvelope (false, 1, 4, 8, 1), 500);
    // The second argument selects the clock: 1 reads the third argument, counted from the start, 2
    // reads the fourth, counted from the release, and 0 yields no position.
    EXPECT_EQ (timeline::getPlaybackTime (noLoop, 1, 50.0, 0.0), 50.0);
    EXPECT_EQ (timeline::getPlaybackTime (noLoop, 1, 400.0, 0.0), noLoop.holdStart);
    EXPECT_FALSE (timeline::getPlaybackTime (noLoop, 2, 0.0, 0.0).has_value()); // no R2: no release point
    EXPECT_FALSE (timeline::getPlaybackTime (noLoop, 0, 50.0, 0.0).has_value());

    const auto endless = timeline::makeTimeline (makeEnvelope (true, 1, 4, 3, 1), 500);
    const auto span = endless.loopExitTime - endless.loopEntryTime;
    // The endless loop folds over the whole drawn stretch of ten passes, not over a single pass,
    // so 5 units past the exit land 5 units after the entry.
    EXPECT_NEAR (*timeline::getPlaybackTime (endless, 1, endless.loopExitTime + 5.0, 0.0), endless.loopEntryTime + 5.0,
                 1e-9);
    EXPECT_NEAR (*timeline::getPlaybackTime (endless, 1, endless.loopEntryTime + 7 * span + 2.0, 0.0),
                 endless.loopEntryTime + 2.0, 1e-6);

    const auto remaining = timeline::makeTimeline (makeEnvelope (true, 1, 4, 243, 1), 500);
    // With passes left undrawn there is nothing to fold into. The exit itself still has a
    // position, anything later has none.
    EXPECT_TRUE (timeline::getPlaybackTime (remaining, 1, remaining.loopExitTime, 0.0).has_value());
    EXPECT_FALSE (timeline::getPlaybackTime (remaining, 1, remaining.loopExitTime + 0.5, 0.0).has_value());

    const auto counted = timeline::makeTimeline (makeEnvelope (true, 1, 4, 8, 1), 500);
    // After a counted loop a held note circles in the last plateau: 10 units past its end is 10
    // units after its start.
    EXPECT_NEAR (*timeline::getPlaybackTime (counted, 1, counted.sustainEnd + 10.0, 0.0), counted.sustainStart + 10.0,
                 1e-9);
    EXPECT_NEAR (*timeline::getPlaybackTime (counted, 2, 0.0, 30.0), counted.releaseStart + 30.0, 1e-9);
    // The two values bracket the release length of 110, so that rounding at the exact end cannot
    // decide the result.
    EXPECT_TRUE (timeline::getPlaybackTime (counted, 2, 0.0, 109.99).has_value());
    EXPECT_FALSE (timeline::getPlaybackTime (counted, 2, 0.0, 110.01).has_value());
}

TEST (LoopPlaybackTimeline, CurvePointsFollowTheSegmentShapes)
{
    auto envelope = makeEnvelope (false, 1, 4, 8, 1);
    envelope.stages[1].curve = A6EnvelopeCurve::exp1;
    const auto t = timeline::makeTimeline (envelope, 500);
    // Half the ATTACK (10..30): EXP 1 gives a quarter of the rise.
    auto point = timeline::getCurvePointAt (t, 20.0);
    EXPECT_DOUBLE_EQ (point.time, 20.0);
    EXPECT_NEAR (point.level, 0.25f, 1e-6);
    // The HOLD segment keeps its level; past the end the last point.
    point = timeline::getCurvePointAt (t, 140.0);
    // 140 lies in the hold, which runs from 133.6 to 157.6 at the 30 percent that D2 reached.
    EXPECT_NEAR (point.level, 0.3f, 1e-6);
    point = timeline::getCurvePointAt (t, 1.0e6);
    EXPECT_DOUBLE_EQ (point.time, t.points.back().time);
    // A zero-length segment (DELAY 0) jumps to its end.
    envelope.stages[0].time = 0.0;
    // ON and DELAY now share time 0. A fraction of that segment would be 0 / 0, and a NaN time
    // would fail the comparison.
    const auto instant = timeline::makeTimeline (envelope, 500);
    EXPECT_DOUBLE_EQ (timeline::getCurvePointAt (instant, 0.0).time, 0.0);
}
