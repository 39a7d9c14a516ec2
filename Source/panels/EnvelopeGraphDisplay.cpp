/*
 * Paints an envelope's shape with its loop, highlights and moving playback point, and advances
 * that point on a timer. Each paint builds one geometry from the current size, stages, offset and
 * polarity, and all layers take their coordinates from it, so they line up without any cached
 * layout. The curve mathematics lives in A6EnvelopeGraph; this code converts its points and areas
 * to JUCE types and draws them. Playback state is shared with the EnvelopePlayback steps, which
 * change the mode and positions that getPlaybackPoint reads.
 */
#include "panels/EnvelopePanel.h"

#include "panels/EnvelopeDisplaySupport.h"
#include "style/A6LookAndFeel.h"

#include <cmath>

namespace
{
const juce::Colour loopBandFill { 0x2e0e5e30 };
const juce::Colour loopBandOutline { 0x8f0e5e30 };
const juce::Colour draggedStageFill { 0x2e17457d };
const juce::Colour reversePathColour { 0xeb139b55 };
constexpr int curveSamples = 41;
constexpr int reverseDashes = 18;

using namespace EnvelopeDisplayDrawing;

juce::Rectangle<int> textAreaOf (const A6EnvelopeGraph::Area& area)
{
    return textArea (area.x, area.y, area.width, area.height);
}

juce::Point<float> toPoint (A6EnvelopeGraph::Point point)
{
    return { point.x, point.y };
}

std::optional<juce::Point<float>> toPoint (std::optional<A6EnvelopeGraph::Point> point)
{
    if (! point.has_value())
        return std::nullopt;
    return toPoint (*point);
}

// A vertical separator one pixel wide over the graph, at x rounded half away
// from zero.
void fillSeparator (juce::Graphics& g, const A6EnvelopeGraph::GraphGeometry& geometry, float x)
{
    // A graph without height gets no separator.
    if (geometry.graphArea.height <= 0.0f)
        return;
    g.fillRect (juce::Rectangle<float> ((float) std::round (x), geometry.graphArea.y, 1.0f, geometry.graphArea.height));
}

void fillBand (juce::Graphics& g, const A6EnvelopeGraph::GraphGeometry& geometry, A6EnvelopeGraph::Band band)
{
    // Bands span the full level range, from the +100 line to the -100 line. The caller sets the
    // colour first.
    const auto top = geometry.midY() - geometry.amplitude();
    g.fillRect (juce::Rectangle<float> (band.x, top, band.width, 2.0f * geometry.amplitude()));
}
} // namespace

EnvelopeGraphDisplay::EnvelopeGraphDisplay() = default;

EnvelopeGraphDisplay::~EnvelopeGraphDisplay()
{
    // Stopped before the members go, so no tick can reach a partly destroyed display.
    stopTimer();
}

A6EnvelopeLoop EnvelopeGraphDisplay::getLoop() const
{
    // Gathers the separate loop fields into the one value that the graph functions take, so the
    // band and the playback point work from the same loop.
    A6EnvelopeLoop loop;
    loop.enabled = loopEnabled;
    loop.start = loopStart;
    loop.end = loopEnd;
    loop.count = loopCount;
    loop.type = loopType;
    loop.smoothTime = smoothTime;
    return loop;
}

EnvelopeGraphDisplay::GraphGeometry EnvelopeGraphDisplay::getGeometry() const
{
    // Built anew on every call; callers that need several values should fetch it once and pass it
    // on, as paint does.
    return A6EnvelopeGraph::makeGeometry (getWidth(), getHeight(), stageStates, offsetLevel, invertPolarity);
}

juce::Point<float> EnvelopeGraphDisplay::getPointBetweenBoundaries (const GraphGeometry& g, int fromBoundary,
                                                                    int toBoundary, double time) const
{
    return toPoint (A6EnvelopeGraph::getPointBetweenBoundaries (g, fromBoundary, toBoundary, time));
}

std::optional<juce::Point<float>> EnvelopeGraphDisplay::getLoopGatePlaybackPoint (const GraphGeometry& g,
                                                                                  double gate) const
{
    return toPoint (A6EnvelopeGraph::getLoopGatePlaybackPoint (g, getLoop(), gate));
}

std::optional<juce::Point<float>> EnvelopeGraphDisplay::getPlaybackPoint (const GraphGeometry& g) const
{
    // Only the held gate takes the loop into account; the release is placed by its own position
    // alone. When idle there is no point, and paint draws no marker.
    if (playbackMode == EnvelopePlayback::gateHeld)
        return toPoint (A6EnvelopeGraph::getGatePlaybackPoint (g, getLoop(), gatePosition));
    if (playbackMode == EnvelopePlayback::released)
        return toPoint (A6EnvelopeGraph::getReleasePlaybackPoint (g, releasePosition));
    return std::nullopt;
}

void EnvelopeGraphDisplay::paint (juce::Graphics& g)
{
    const auto& palette = A6Palette::of (*this);
    const auto text = palette.a6LcdActiveText;
    const auto geometry = getGeometry();
    const auto& graph = geometry.graphArea;
    const auto midY = geometry.midY();
    const auto amp = geometry.amplitude();
    const auto right = graph.getRight();

    // The layers are painted back to front: screen, scale, bands, curve, reverse path, markers.
    // Moving a band after the curve would tint the curve.
    drawA6LcdScreenBackground (
        g, { 1.0f, 1.0f, (float) juce::jmax (0, getWidth() - 2), (float) juce::jmax (0, getHeight() - 2) },
        palette.a6LcdActiveBackground, text, palette.a6LcdActiveOutline, palette.a6UseRealisticLcdScreen);

    g.setColour (text);
    g.setFont (boldFont (15.0f));
    g.drawFittedText (title + " SHAPE", textAreaOf (geometry.titleArea), juce::Justification::centredLeft, 1);

    g.setColour (text.withAlpha ((juce::uint8) 0x6b));
    g.drawLine (graph.x, midY - amp, right, midY - amp, 1.2f);
    g.drawLine (graph.x, midY + amp, right, midY + amp, 1.2f);

    // Skips the dashed zero line when the graph has practically no width.
    if (right - graph.x >= 0.1f)
    {
        g.setColour (text.withAlpha ((juce::uint8) 0x5c));
        const float dashes[] = { 4.0f, 4.0f };
        g.drawDashedLine ({ graph.x, midY, right, midY }, dashes, 2, 1.2f);
    }

    g.setColour (text.withAlpha ((juce::uint8) 0xb8));
    g.setFont (boldFont (10.0f));
    // Each label box is 12 pixels high and starts 6 above its line, which centres it there. With
    // midY 80 and an amplitude of 50 the boxes start at 24, 74 and 124.
    const std::pair<const char*, float> scale[] = { { "+100", midY - amp }, { "0", midY }, { "-100", midY + amp } };
    for (const auto& [label, lineY] : scale)
        g.drawFittedText (label, { roundHalfEven (graph.x), roundHalfEven (lineY - 6.0f), 34, 12 },
                          juce::Justification::centredLeft, 1);

    if (const auto band = A6EnvelopeGraph::makeLoopBand (geometry, getLoop()))
    {
        g.setColour (loopBandFill);
        fillBand (g, geometry, *band);
        g.setColour (loopBandOutline);
        g.drawRect (juce::Rectangle<float> (band->x, midY - amp, band->width, 2.0f * amp), 1.2f);
    }

    if (const auto band = A6EnvelopeGraph::makeStageBand (geometry, highlightedStage))
    {
        g.setColour (draggedStageFill);
        fillBand (g, geometry, *band);
    }

    paintStages (g, geometry, text);
    paintReversePath (g, geometry);

    // The range test protects the array reads below; a value such as -1 simply marks nothing.
    if (highlightedBoundary >= 0 && highlightedBoundary < a6EnvelopeBoundaryCount)
        drawMarker (g, { geometry.x[(size_t) highlightedBoundary], geometry.y[(size_t) highlightedBoundary] }, 12.0f,
                    markerColour, 0xe0, 1.6f);

    // Drawn last, so the playback point stays visible on top of a highlighted boundary.
    if (const auto point = getPlaybackPoint (geometry))
        drawMarker (g, *point, 11.0f, markerColour, 0xeb, 2.0f);
}

// The separators, the stage names and the curve. A stage with no time adds
// only the step to its end level; a stage whose ends lie within half a pixel
// of each other (and DELAY) is a straight line, the others 41 samples of
// their shape.
void EnvelopeGraphDisplay::paintStages (juce::Graphics& g, const GraphGeometry& geometry, juce::Colour text) const
{
    const auto separatorColour = text.withAlpha ((juce::uint8) 0x33);
    const auto nameColour = text.withAlpha ((juce::uint8) 0xc7);
    g.setFont (boldFont (10.0f));
    g.setColour (separatorColour);
    // Only the left edge is drawn here; each stage with time adds the separator at its right edge
    // in the loop.
    fillSeparator (g, geometry, geometry.x[0]);

    juce::Path curve;
    curve.startNewSubPath (geometry.x[0], geometry.y[0]);
    // The last point the curve has taken as reached. Later steps are measured from it, not from
    // the geometry's previous boundary.
    auto end = juce::Point<float> (geometry.x[0], geometry.y[0]);

    for (int k = 0; k < a6EnvelopeStageCount; ++k)
    {
        const auto i = (size_t) k;
        const auto x0 = geometry.x[i];
        const auto x1 = geometry.x[i + 1];
        const auto y1 = geometry.y[i + 1];
        if (geometry.durations[i] <= 0.0)
        {
            // A step under half a pixel is skipped and `end` stays put, so small steps add up:
            // from y 50.0, a stage ending at 50.3 adds nothing, but a next one ending at 50.6 is
            // 0.6 away and is drawn.
            if (std::abs (y1 - end.y) >= 0.5f)
            {
                end.y = y1;
                curve.lineTo (end);
            }
            // Stages without time also go without a separator and a name, as they have no width of
            // their own to label.
            continue;
        }

        if (k == 0 || std::abs (y1 - end.y) < 0.5f)
        {
            curve.lineTo (x1, y1);
        }
        else
        {
            // Starts at 1 because the path already stands at the stage's start; the last sample
            // has f = 1 and lands on x1.
            for (int j = 1; j <= curveSamples; ++j)
            {
                const auto f = (float) j / (float) curveSamples;
                curve.lineTo (x0 + f * (x1 - x0), geometry.yForLevel (geometry.shapedLevel (k, k, k + 1, f)));
            }
        }
        end = { x1, y1 };

        g.setColour (separatorColour);
        fillSeparator (g, geometry, x1);
        g.setColour (nameColour);
        // The name is inset by 2 pixels on each side, but its box is never narrower than 16. A
        // stage 40 wide gets 36; one 10 wide gets 16, which runs past its right edge.
        g.drawFittedText (
            stageStates[i].name,
            textArea (x0 + 2.0f, geometry.labelArea.y, juce::jmax (16.0f, x1 - x0 - 4.0f), geometry.labelArea.height),
            juce::Justification::centred, 1);
    }

    g.setColour (text);
    g.strokePath (curve, juce::PathStrokeType (2.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// The stages of a reverse or rock n' roll loop traversed backwards, dashed.
void EnvelopeGraphDisplay::paintReversePath (juce::Graphics& g, const GraphGeometry& geometry) const
{
    if (! loopEnabled || loopType == A6EnvelopeLoopType::forward || loopStart < 0 || loopEnd <= loopStart)
        return;

    // Stage i lies between boundaries i and i + 1, and the end stage is included: a loop from 1 to
    // 4 gives first 1 and last 5, so i runs 4, 3, 2, 1. The caps keep i + 1 at 7 or below for the
    // array reads.
    const auto first = juce::jmin (loopStart, 4);
    const auto last = juce::jmin (loopEnd, 6) + 1;
    g.setColour (reversePathColour);
    for (int i = last - 1; i >= first; --i)
    {
        const auto from = geometry.x[(size_t) i + 1];
        const auto to = geometry.x[(size_t) i];
        // A stage less than a pixel wide has no visible way back.
        if (std::abs (from - to) < 1.0f)
            continue;
        // Here f runs from the stage's right end at 0 to its left end at 1. The boundaries are
        // passed in swapped order too, so the level is shaped for the backward direction rather
        // than retracing the forward curve.
        const auto pointAt = [&] (float f) {
            return juce::Point<float> (from + f * (to - from),
                                       geometry.yForLevel (geometry.shapedLevel (i, i + 1, i, f)));
        };
        for (int n = 0; n < reverseDashes; ++n)
        {
            // Each stage is cut into 36 equal parts and every other one is drawn: 0 to 1/36, then
            // 2/36 to 3/36, up to 35/36. Dashes therefore grow with the stage: 2 pixels across for
            // a width of 72.
            const auto dashStart = (float) (2 * n) / (2.0f * reverseDashes);
            const auto dashEnd = (float) (2 * n + 1) / (2.0f * reverseDashes);
            g.drawLine ({ pointAt (dashStart), pointAt (dashEnd) }, 2.0f);
        }
    }
}

// The length is read again on each tick of a release, so editing a stage time moves the end of a
// running one. Negative times count as 0. With times of 100 and 50 playback stops once the
// position passes 150, about 0.3 seconds at 500 units per second.
void EnvelopeGraphDisplay::timerCallback()
{
    // The release runs through R1 and R2.
    EnvelopePlayback::tick (*this, [this]
                            { return juce::jmax (0.0, stageStates[6].time) + juce::jmax (0.0, stageStates[5].time); });
}
