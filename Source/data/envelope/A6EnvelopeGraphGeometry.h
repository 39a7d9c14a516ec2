#pragma once

#include "data/envelope/A6EnvelopeStages.h"

#include <array>
#include <optional>

// Where the envelope graph draws its stages: one screen of w x h pixels with a
// title line, the graph and a line of stage names; each stage as wide as its
// share of the envelope's time (the sustain plateau gets a share of its own),
// levels from -100 on the bottom range line to +100 on the top one. Kept free
// of components so that the rules are checked without drawing.
namespace A6EnvelopeGraph
{
struct Area
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float getRight() const noexcept { return x + width; }
    float getBottom() const noexcept { return y + height; }
    bool operator== (const Area&) const = default;
};

struct Point
{
    float x = 0.0f;
    float y = 0.0f;
    bool operator== (const Point&) const = default;
};

// Computed afresh for every paint, from the size, the stages, the offset and
// the polarity.
struct GraphGeometry
{
    Area titleArea;
    Area labelArea;
    Area graphArea;
    std::array<float, a6EnvelopeBoundaryCount> rawLevels {}; // per boundary, signed, -1..1 scale, no offset, unclamped
    std::array<float, a6EnvelopeBoundaryCount> levels {};    // rawLevels + offset, clamped to -1..1
    std::array<float, a6EnvelopeBoundaryCount> x {};         // per boundary
    std::array<float, a6EnvelopeBoundaryCount> y {};         // per boundary, of levels
    // durations[0..6]: the stages as drawn (the plateau a display share);
    // durations[7]: their total, never below 24.
    std::array<double, a6EnvelopeBoundaryCount> durations {};
    // What the stage curves need besides the positions.
    float offsetLevel = 0.0f;
    std::array<A6EnvelopeCurve, a6EnvelopeStageCount> curves {};

    float midY() const noexcept { return graphArea.y + 0.5f * graphArea.height; }
    float amplitude() const noexcept { return 0.46f * graphArea.height; }
    float yForLevel (float level) const noexcept { return midY() - level * amplitude(); }
    // The level at fraction t of stage `stage` travelled from boundary `from`
    // to boundary `to` (the shape applied from `from`), clamped to -1..1.
    float shapedLevel (int stage, int from, int to, float t) const;
};

// The plateau takes 16 % of the other stages' time, at least 24 units, so it
// stays visible beside long stages.
double sustainDisplayDuration (const A6EnvelopeStageStates& stages);

GraphGeometry makeGeometry (int width, int height, const A6EnvelopeStageStates& stages, float offsetLevel,
                            bool invertPolarity);

// The point reached after `time` units from boundary `from` towards boundary
// `to` along the drawn curve; stages with no time are passed over. Past the
// last stage it is boundary `to`. Indices above 7 (and negative ones) are 7.
Point getPointBetweenBoundaries (const GraphGeometry& g, int from, int to, double time);

// The point while the gate is held at `gatePosition`: through the stages to
// the end of D2, then circling on the sustain plateau. With a valid loop
// (enabled, start >= 0, end > start) the point runs the loop passes instead
// (getLoopGatePlaybackPoint).
std::optional<Point> getGatePlaybackPoint (const GraphGeometry& g, const A6EnvelopeLoop& loop, double gatePosition);

// The point of a held gate with a valid loop: up to the loop end, then the
// passes (no point during the return of a forward or reverse pass), then,
// after a counted loop, on to the sustain plateau.
std::optional<Point> getLoopGatePlaybackPoint (const GraphGeometry& g, const A6EnvelopeLoop& loop, double gatePosition);

// The point `releasePosition` units after the gate went off: from the start
// of R1 through R2; none once the release is over.
std::optional<Point> getReleasePlaybackPoint (const GraphGeometry& g, double releasePosition);

// A shaded band over the graph between two x positions: widened to 5 px
// around its middle when narrower, kept inside the graph, at least 1 px wide.
// Returns its x and width.
struct Band
{
    float x = 0.0f;
    float width = 0.0f;
};
Band makeBand (const GraphGeometry& g, float left, float right);

// The loop band: from the start of the first looped stage to the end of the
// last one (a loop end past R1 ends after R1); none without a valid loop.
std::optional<Band> makeLoopBand (const GraphGeometry& g, const A6EnvelopeLoop& loop);

// The band of a dragged stage; none for an index outside 0..6 or a stage
// with no time.
std::optional<Band> makeStageBand (const GraphGeometry& g, int stage);

// Whether the loop is drawn and played as a loop.
bool isValidLoop (const A6EnvelopeLoop& loop);
} // namespace A6EnvelopeGraph
