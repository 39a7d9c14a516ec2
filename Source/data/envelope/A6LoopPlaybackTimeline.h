#pragma once

#include "data/envelope/A6EnvelopeStages.h"

#include <array>
#include <optional>
#include <vector>

// The envelope unrolled in time as it plays while a key is held: the stages up
// to the loop end, the loop passes one after another, then what follows the
// loop as far as the display has room for. The loop playback display draws it;
// the rules live here so that they are checked without drawing.
namespace A6LoopTimeline
{
// One stage boundary: the level there, and the stage that ends there.
struct Boundary
{
    float level = 0.0f;    // -1..1, offset included
    double duration = 0.0; // 0 for boundary 0
    int curve = 0;
    juce::String name; // "ON" for boundary 0
};
using Boundaries = std::array<Boundary, a6EnvelopeBoundaryCount>;

// The kind of segment that ends at a point.
enum class SegmentKind : int
{
    travel = 0,     // through the stages
    loop = 1,       // through the stages, inside a loop pass
    loopReturn = 2, // the jump of a pass back to its start level
    hold = 3,       // the end marker of a plateau or of an endless loop
};

struct TimelinePoint
{
    double time = 0.0; // units from gate on
    float level = 0.0f;
    SegmentKind kind = SegmentKind::travel;
    int curve = 0; // the shape of the segment that ends here
    juce::String label;
};

struct LoopBand
{
    double start = 0.0;
    double end = 0.0;
};

struct Timeline
{
    std::vector<TimelinePoint> points;
    std::vector<LoopBand> bands; // one per drawn pass
    double duration = 1.0;       // time of the last point, at least 1
    double loopEntryTime = 0.0;  // where the first pass starts
    double loopExitTime = 0.0;   // where the last drawn pass ends
    double holdStart = -1.0;     // where the point stops for a plateau; -1 none
    double sustainStart = -1.0;  // the SUSTAIN segment before R2; -1 none
    double sustainEnd = -1.0;
    double releaseStart = -1.0; // SUSTAIN end to R2 end; -1 none
    double releaseEnd = -1.0;
    juce::String label;      // "CONTINUES", "REMAINING: n" or empty
    int passes = 0;          // passes drawn
    int remainingPasses = 0; // passes not drawn
    bool endless = false;    // count SUSTAIN or INFINITE

    double lastTime() const noexcept { return points.empty() ? 0.0 : points.back().time; }
};

// What the timeline is built from.
struct Envelope
{
    A6EnvelopeStageStates stages;
    float offsetLevel = 0.0f;
    bool invertPolarity = false;
    A6EnvelopeLoop loop;
};

// A pass is drawn at least this wide; the time after the loop is shown only
// from this width.
inline constexpr double passWidth = 34.0;
inline constexpr double shortestTail = 8.0;
inline constexpr int mostPassesDrawn = 10;
// The units a plateau, an endless loop's end and a release without R2 last.
inline constexpr double holdDuration = 24.0;

Boundaries makeBoundaries (const Envelope& envelope);

// The timeline for a display `width` pixels wide (the width decides how many
// passes and how much of what follows the loop fit).
Timeline makeTimeline (const Envelope& envelope, int width);

// Appends the stages between two boundaries, forwards or backwards (a stage
// run backwards keeps its own duration and curve).
void addTravel (Timeline& timeline, const Boundaries& boundaries, int fromBoundary, int toBoundary, SegmentKind kind);

// Appends the return of a loop pass: `smoothTime` units to `level`.
void addReturn (Timeline& timeline, float level, double smoothTime, int curve);

// The time of `passes` passes between two boundaries, returns included.
double getLoopDurationForCount (const Boundaries& boundaries, const A6EnvelopeLoop& loop, int startBoundary,
                                int endBoundary, int passes);

// Where on the timeline the playback point is, or none: gate held
// (`mode` 1) folds the gate position into the endless loop or the plateau and
// has no point after the last drawn pass while passes remain; released
// (`mode` 2) runs through the release part only.
std::optional<double> getPlaybackTime (const Timeline& timeline, int mode, double gatePosition, double releasePosition);

// The length of the release the display plays: SUSTAIN end to R2 end, or 24
// units when the timeline has no release part.
double getReleaseLength (const Timeline& timeline);

// The time and level of the curve at `time` (clamped into the timeline).
struct CurvePoint
{
    double time = 0.0;
    float level = 0.0f;
};
CurvePoint getCurvePointAt (const Timeline& timeline, double time);
} // namespace A6LoopTimeline
