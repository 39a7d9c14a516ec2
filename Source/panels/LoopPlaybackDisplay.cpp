/*
 * Draws an envelope's loop settings as a curve unrolled over time, with a marker at the playing
 * position. The member fields are gathered into an A6LoopTimeline::Envelope, A6LoopTimeline turns
 * that into points, bands, a label and a duration, and a Frame maps those times and levels to
 * pixels. Painting and the playback point query each build their own timeline and frame from the
 * current fields and keep neither, so there is no cached geometry to invalidate. Both must use the
 * same mapping, or the reported point would leave the drawn curve.
 */
#include "panels/EnvelopePanel.h"

#include "panels/EnvelopeDisplaySupport.h"
#include "style/A6LookAndFeel.h"

#include <cmath>

namespace
{
// The alpha of 0x29 is about 16 percent, so grid lines drawn before the bands still show through
// them.
const juce::Colour passFill { 0x290e5e30 };
const juce::Colour loopSegmentColour { 0xff0e5e30 };
constexpr int segmentSamples = 35;
constexpr int returnDashes = 12;

using namespace EnvelopeDisplayDrawing;

juce::String loopTypeName (int type)
{
    if (type == A6EnvelopeLoopType::reverse)
        return "REVERSE";
    if (type == A6EnvelopeLoopType::rockNRoll)
        return "ROCK N' ROLL";
    return "FORWARD";
}

// Counts 1 to 3 are modes, and numbered repeats start at 4: a count of 4 reads "1" and 10 reads
// "7".
juce::String loopCountText (int count)
{
    if (count == 1)
        return "OFF";
    if (count == 2)
        return "SUSTAIN";
    if (count == 3)
        return "INFINITE";
    return juce::String (count - 3);
}
} // namespace

// Where the timeline is drawn: time runs over U pixels from x 15, levels
// around midY.
struct LoopPlaybackDisplay::Frame
{
    float width = 0.0f;  // U
    float height = 0.0f; // V
    float titleHeight = 0.0f;
    float labelHeight = 0.0f;
    float graphTop = 0.0f;
    float graphHeight = 0.0f;
    float midY = 0.0f;
    float amplitude = 0.0f;
    // getFrame keeps this at 1 or more, which is what makes the division in xForTime valid.
    double duration = 1.0;

    float xForTime (double time) const
    {
        // With a width of 300 and a duration of 200, time 50 lands at 15 + 0.25 * 300 = 90. Times
        // outside 0 to duration stick to the nearer edge of the graph.
        return 15.0f + (float) (juce::jlimit (0.0, duration, time) / duration) * width;
    }
    // Pixels grow downwards, so the level is subtracted: level 1 lies one amplitude above midY and
    // level -1 one amplitude below it.
    float yForLevel (float level) const { return midY - juce::jlimit (-1.0f, 1.0f, level) * amplitude; }
};

LoopPlaybackDisplay::LoopPlaybackDisplay() = default;

LoopPlaybackDisplay::~LoopPlaybackDisplay()
{
    // Stopped first, while the members that the timer callback reads still exist.
    stopTimer();
}

A6LoopTimeline::Envelope LoopPlaybackDisplay::getEnvelope() const
{
    A6LoopTimeline::Envelope envelope;
    envelope.stages = stageStates;
    envelope.offsetLevel = offsetLevel;
    envelope.invertPolarity = invertPolarity;
    envelope.loop.enabled = loopEnabled;
    envelope.loop.start = loopStart;
    envelope.loop.end = loopEnd;
    envelope.loop.count = loopCount;
    envelope.loop.type = loopType;
    envelope.loop.smoothTime = smoothTime;
    envelope.loop.smoothCurve = smoothCurve;
    return envelope;
}

// Takes the full component width, not the narrower graph width that getFrame works out.
LoopPlaybackDisplay::Timeline LoopPlaybackDisplay::makeTimeline() const
{
    return A6LoopTimeline::makeTimeline (getEnvelope(), getWidth());
}

void LoopPlaybackDisplay::addTravel (Timeline& timeline,
                                     const std::array<Boundary, a6EnvelopeBoundaryCount>& boundaries, int fromBoundary,
                                     int toBoundary, SegmentKind kind) const
{
    A6LoopTimeline::addTravel (timeline, boundaries, fromBoundary, toBoundary, kind);
}

void LoopPlaybackDisplay::addReturn (Timeline& timeline, float level, double smooth,
                                     EnvelopeCurveDisplay::Curve curve) const
{
    A6LoopTimeline::addReturn (timeline, level, smooth, (int) curve);
}

double LoopPlaybackDisplay::getLoopDurationForCount (const std::array<Boundary, a6EnvelopeBoundaryCount>& boundaries,
                                                     int startBoundary, int endBoundary, int passes) const
{
    return A6LoopTimeline::getLoopDurationForCount (boundaries, getEnvelope().loop, startBoundary, endBoundary, passes);
}

bool LoopPlaybackDisplay::isLoopShown() const noexcept
{
    // The end must lie past the start, so a loop from 2 to 2 counts as off. The loop count is not
    // tested here: an enabled loop whose count reads "OFF" still gets its timeline.
    return loopEnabled && loopStart >= 0 && loopEnd > loopStart;
}

// Shares out the height in the order title, label line, gap, graph, each step held at zero or
// more, so a small component loses its graph first. A component of 330 by 122 gives a width of
// 300, a height of 100, a title of 18, a label of 16, graphTop 29, graphHeight 64 and midY 61.
LoopPlaybackDisplay::Frame LoopPlaybackDisplay::getFrame (double duration) const
{
    Frame frame;
    const auto w = (float) juce::jmax (0, getWidth() - 2);
    const auto h = (float) juce::jmax (0, getHeight() - 2);
    frame.width = juce::jmax (0.0f, w - 28.0f);
    frame.height = juce::jmax (0.0f, h - 20.0f);
    frame.titleHeight = juce::jmin (frame.height, 18.0f);
    const auto below = frame.height - frame.titleHeight;
    frame.labelHeight = juce::jmin (below, 16.0f);
    frame.graphTop = 11.0f + frame.titleHeight;
    frame.graphHeight = (below - frame.labelHeight) - juce::jmin (below - frame.labelHeight, 2.0f);
    frame.midY = frame.graphTop + 0.5f * frame.graphHeight;
    // Leaves 4 percent of the graph height free above level 1 and below level -1, room for the
    // stroke's thickness.
    frame.amplitude = 0.46f * frame.graphHeight;
    frame.duration = juce::jmax (1.0, duration);
    return frame;
}

// The marker's centre in this component's coordinates, computed as paint does it. Empty when no
// loop is shown or when the timeline has no time for the current playback state.
std::optional<juce::Point<float>> LoopPlaybackDisplay::getPlaybackPoint() const
{
    if (! isLoopShown())
        return std::nullopt;
    const auto timeline = makeTimeline();
    const auto time = A6LoopTimeline::getPlaybackTime (timeline, playbackMode, gatePosition, releasePosition);
    if (! time.has_value())
        return std::nullopt;
    const auto frame = getFrame (timeline.duration);
    const auto point = A6LoopTimeline::getCurvePointAt (timeline, *time);
    return juce::Point<float> (frame.xForTime (point.time), frame.yForLevel (point.level));
}

void LoopPlaybackDisplay::paint (juce::Graphics& g)
{
    const auto& palette = A6Palette::of (*this);
    const auto w = (float) juce::jmax (0, getWidth() - 2);
    const auto h = (float) juce::jmax (0, getHeight() - 2);
    const juce::Rectangle<float> screen (1.0f, 1.0f, w, h);

    if (! isLoopShown())
    {
        drawA6LcdScreenBackground (g, screen, palette.a6LcdOffBackground, palette.a6LcdOffText, palette.a6LcdOffOutline,
                                   palette.a6UseRealisticLcdScreen);
        g.setColour (palette.a6LcdOffText.withAlpha ((juce::uint8) 0xc7));
        g.setFont (boldFont (18.0f));
        g.drawFittedText ("LOOP PLAYBACK OFF",
                          { 17, 17, juce::jmax (0, roundHalfEven (w) - 32), juce::jmax (0, roundHalfEven (h) - 32) },
                          juce::Justification::centred, 1);
        return;
    }

    const auto text = palette.a6LcdActiveText;
    drawA6LcdScreenBackground (g, screen, palette.a6LcdActiveBackground, text, palette.a6LcdActiveOutline,
                               palette.a6UseRealisticLcdScreen);

    const auto timeline = makeTimeline();
    const auto frame = getFrame (timeline.duration);
    const auto titleArea = textArea (15.0f, 11.0f, frame.width, frame.titleHeight);
    g.setColour (text);
    g.setFont (boldFont (14.0f));
    g.drawFittedText ("LOOP PLAYBACK", titleArea, juce::Justification::centredLeft, 1);
    g.setFont (boldFont (10.0f));
    // A label supplied by the timeline takes precedence over the name of the loop type.
    g.drawFittedText (timeline.label.isNotEmpty() ? timeline.label : loopTypeName (loopType), titleArea,
                      juce::Justification::centredRight, 1);

    const auto left = 15.0f;
    const auto right = 15.0f + frame.width;
    g.setColour (text.withAlpha ((juce::uint8) 0x40));
    // Four lines at the fifths of the width, rounded to whole units: a width of 300 puts them at
    // 75, 135, 195 and 255.
    if (frame.graphHeight > 0.0f)
        for (int k = 1; k <= 4; ++k)
            g.fillRect (juce::Rectangle<float> ((float) std::round (left + frame.width * (float) k / 5.0f),
                                                frame.graphTop, 1.0f, frame.graphHeight));
    g.drawLine (left, frame.midY - frame.amplitude, right, frame.midY - frame.amplitude, 1.0f);
    g.drawLine (left, frame.midY + frame.amplitude, right, frame.midY + frame.amplitude, 1.0f);
    if (right - left > 0.0f)
    {
        const float dashes[] = { 4.0f, 4.0f };
        g.drawDashedLine ({ left, frame.midY, right, frame.midY }, dashes, 2, 1.0f);
    }

    // The bands go down before the curve and the marker comes last, so neither is tinted by the
    // fill.
    g.setColour (passFill);
    for (const auto& band : timeline.bands)
    {
        const auto x0 = frame.xForTime (band.start);
        // At least 2 wide, so a very short pass remains visible.
        const auto x1 = juce::jmax (frame.xForTime (band.end), x0 + 2.0f);
        g.fillRect (juce::Rectangle<float> (x0, frame.midY - frame.amplitude, x1 - x0, 2.0f * frame.amplitude));
    }

    paintSegments (g, timeline, frame, text);

    // START, the loop count and TIME under the graph.
    const auto lineY = 11.0f + frame.height - frame.labelHeight;
    // The three texts share the width from the left, and TIME gets the rest: 300 splits into 44,
    // 78 and 178, while 100 splits into 44, 56 and 0.
    const auto startWidth = juce::jmin (frame.width, 44.0f);
    const auto countWidth = juce::jmin (frame.width - startWidth, 78.0f);
    g.setColour (text.withAlpha ((juce::uint8) 0xc7));
    g.drawFittedText ("START", textArea (left, lineY, startWidth, frame.labelHeight), juce::Justification::centredLeft,
                      1);
    g.drawFittedText (loopCountText (loopCount), textArea (left + startWidth, lineY, countWidth, frame.labelHeight),
                      juce::Justification::centredLeft, 1);
    g.drawFittedText (
        "TIME",
        textArea (left + startWidth + countWidth, lineY, frame.width - startWidth - countWidth, frame.labelHeight),
        juce::Justification::centredRight, 1);

    // Reuses the timeline and frame of the curve just drawn, so the marker sits on it.
    if (const auto time = A6LoopTimeline::getPlaybackTime (timeline, playbackMode, gatePosition, releasePosition))
    {
        const auto point = A6LoopTimeline::getCurvePointAt (timeline, *time);
        drawMarker (g, { frame.xForTime (point.time), frame.yForLevel (point.level) }, 11.0f, markerColour, 0xeb, 2.0f);
    }
}

// Returns dashed, everything else as 35 samples of its shape: loop passes
// thick in the loop colour, plateaus paler than the travel through stages.
void LoopPlaybackDisplay::paintSegments (juce::Graphics& g, const Timeline& timeline, const Frame& frame,
                                         juce::Colour text) const
{
    const auto& points = timeline.points;
    // Each point holds the kind and curve of the segment that ends at it, so the first point
    // serves only as a start. With fewer than two points nothing is drawn.
    for (size_t i = 1; i < points.size(); ++i)
    {
        const auto& from = points[i - 1];
        const auto& to = points[i];
        const auto x0 = frame.xForTime (from.time);
        const auto x1 = frame.xForTime (to.time);
        // The point at fraction f of the segment: x moves evenly, while the level follows the
        // curve shape. Where the shape gives 0.25 at f = 0.5, a rise from level -0.5 to 0.5 has
        // reached -0.25 halfway across.
        const auto pointAt = [&] (float f)
        {
            const auto shape = a6EnvelopeCurveShape ((A6EnvelopeCurve) to.curve, juce::jmin (1.0f, f));
            return juce::Point<float> (x0 + f * (x1 - x0),
                                       frame.yForLevel (from.level + (to.level - from.level) * shape));
        };

        if (to.kind == SegmentKind::loopReturn)
        {
            g.setColour (text.withAlpha ((juce::uint8) 0xb8));
            // The segment is cut into 24 equal parts and the even ones are drawn: the first dash
            // covers 0 to 1/24, the last 22/24 to 23/24, leaving a gap before the end point.
            for (int m = 0; m < returnDashes; ++m)
                g.drawLine ({ pointAt ((float) (2 * m) / (2.0f * returnDashes)),
                              pointAt ((float) (2 * m + 1) / (2.0f * returnDashes)) },
                            2.0f);
            continue;
        }

        juce::Path segment;
        segment.startNewSubPath (x0, frame.yForLevel (from.level));
        for (int j = 1; j <= segmentSamples; ++j)
            segment.lineTo (pointAt ((float) j / (float) segmentSamples));

        // These defaults serve travel through stages; holds keep the thickness and change only the
        // colour.
        auto colour = text;
        auto thickness = 2.4f;
        if (to.kind == SegmentKind::loop)
        {
            colour = loopSegmentColour;
            thickness = 3.0f;
        }
        else if (to.kind == SegmentKind::hold)
        {
            colour = text.withAlpha ((juce::uint8) 0x94);
        }
        g.setColour (colour);
        // Each segment is stroked on its own, so the rounded ends cover the corner where two
        // neighbours meet.
        g.strokePath (segment,
                      juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

// The release length is passed as a function, and each call of it builds a timeline from the
// settings as they stand at that moment.
void LoopPlaybackDisplay::timerCallback()
{
    // The release runs through the timeline's release part (24 units without one).
    EnvelopePlayback::tick (*this, [this] { return A6LoopTimeline::getReleaseLength (makeTimeline()); });
}
