#pragma once

#include "data/envelope/A6EnvelopeGraphGeometry.h"
#include "data/envelope/A6LoopPlaybackTimeline.h"
#include "widgets/EnvelopeCurveDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <optional>

// The envelope page: the shape of the shown envelope, the same envelope
// unrolled in time with its loop passes, and the panel that edits the three
// envelopes one at a time.

// The high-resolution millisecond clock the envelope playback reads. Both
// displays and the panel's TEST button read it through their `clock`
// member, so a test can put the playback on a simulated clock and call the
// displays' timerCallback itself.
using EnvelopePlaybackClock = std::function<double()>;

//==============================================================================
// The envelope's shape on an LCD: seven stages from left to right, each as
// wide as its share of the time, levels from -100 at the bottom line to +100
// at the top. On top of the curve: the loop range, the stage or boundary
// being dragged, the reverse path of a loop that does not run forward, and
// the playback point while TEST is held and after it is released. It takes
// no input; the envelope panel writes its members and repaints it.
class EnvelopeGraphDisplay : public juce::Component, public juce::Timer
{
public:
    using StageState = A6EnvelopeStageState;
    using GraphGeometry = A6EnvelopeGraph::GraphGeometry;

    EnvelopeGraphDisplay();
    ~EnvelopeGraphDisplay() override;

    std::array<StageState, a6EnvelopeStageCount> stageStates;
    juce::String title { "ENV 1 (PITCH)" };
    int highlightedStage = -1;    // stage whose time is dragged; -1 none
    int highlightedBoundary = -1; // boundary whose level is dragged; -1 none
    int playbackMode = 0;         // 0 idle, 1 gate held, 2 gate released
    double gatePosition = 0.0;    // units since the gate went on
    double releasePosition = 0.0; // units since the gate went off
    double lastTickMs = 0.0;      // the clock at the last tick or gate change
    float offsetLevel = 0.0f;     // -1..1
    bool invertPolarity = false;
    bool loopEnabled = false;
    int loopStart = -1;           // first looped stage, 0..4
    int loopEnd = -1;             // last looped stage, 1..5
    int loopCount = 1;            // loop count item id
    int loopType = 1;             // 1 FORWARD, 2 REVERSE, 3 ROCK N' ROLL
    double smoothTime = 1.0;      // the loop's return time, units
    juce::Colour markerColour { 0xff050505 }; // boundary marker and playback point
    EnvelopePlaybackClock clock { [] { return juce::Time::getMillisecondCounterHiRes(); } };

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    // The geometry of the present size and members.
    GraphGeometry getGeometry() const;
    juce::Point<float> getPointBetweenBoundaries (const GraphGeometry& g, int fromBoundary, int toBoundary,
                                                  double time) const;
    std::optional<juce::Point<float>> getLoopGatePlaybackPoint (const GraphGeometry& g, double gate) const;
    // The playback point of the present mode, or none.
    std::optional<juce::Point<float>> getPlaybackPoint (const GraphGeometry& g) const;
    A6EnvelopeLoop getLoop() const;

private:
    void paintStages (juce::Graphics& g, const GraphGeometry& geometry, juce::Colour text) const;
    void paintReversePath (juce::Graphics& g, const GraphGeometry& geometry) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeGraphDisplay)
};

//==============================================================================
// The envelope unrolled in time as it plays while a key is held: the stages
// up to the loop end, the loop passes (shaded), then what follows the loop as
// far as fits, with the passes still to come or "CONTINUES" in its title. A
// playback point runs while TEST is held and after it is released. Without a
// loop it reads "LOOP PLAYBACK OFF".
class LoopPlaybackDisplay : public juce::Component, public juce::Timer
{
public:
    using Boundary = A6LoopTimeline::Boundary;
    using SegmentKind = A6LoopTimeline::SegmentKind;
    using TimelinePoint = A6LoopTimeline::TimelinePoint;
    using LoopBand = A6LoopTimeline::LoopBand;
    using Timeline = A6LoopTimeline::Timeline;

    LoopPlaybackDisplay();
    ~LoopPlaybackDisplay() override;

    std::array<EnvelopeGraphDisplay::StageState, a6EnvelopeStageCount> stageStates;
    float offsetLevel = 0.0f;
    bool invertPolarity = false;
    bool loopEnabled = false;
    int loopStart = -1;
    int loopEnd = -1;
    int loopCount = 1;
    int loopType = 1;
    double smoothTime = 1.0;
    int smoothCurve = 0;
    int playbackMode = 0;
    double gatePosition = 0.0;
    double releasePosition = 0.0;
    double lastTickMs = 0.0;
    juce::Colour markerColour { 0xff050505 };
    EnvelopePlaybackClock clock { [] { return juce::Time::getMillisecondCounterHiRes(); } };

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    // The timeline of the present members and width.
    Timeline makeTimeline() const;
    void addTravel (Timeline& timeline, const std::array<Boundary, a6EnvelopeBoundaryCount>& boundaries,
                    int fromBoundary, int toBoundary, SegmentKind kind) const;
    void addReturn (Timeline& timeline, float level, double smooth, EnvelopeCurveDisplay::Curve curve) const;
    double getLoopDurationForCount (const std::array<Boundary, a6EnvelopeBoundaryCount>& boundaries,
                                    int startBoundary, int endBoundary, int passes) const;

    // Whether the display shows a loop at all (else "LOOP PLAYBACK OFF").
    bool isLoopShown() const noexcept;
    A6LoopTimeline::Envelope getEnvelope() const;

    // Where the playback point is drawn, in component coordinates, or none.
    std::optional<juce::Point<float>> getPlaybackPoint() const;

private:
    struct Frame;
    Frame getFrame (double duration) const;
    void paintSegments (juce::Graphics& g, const Timeline& timeline, const Frame& frame, juce::Colour text) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoopPlaybackDisplay)
};
