/*
 * Paints the envelope graph and the loop playback display without the surrounding panel and reads
 * single pixels to learn which layer reached them. Stage times and loop settings are written
 * straight into the displays, and sample points are derived from the display's own geometry or
 * timeline, so they follow the layout. An expected colour is computed by laying the layer's
 * translucent colour over the palette background. Playback is checked twice, as a computed point
 * and as a marker in the picture.
 */
#include "StyleTestSupport.h"
#include "panels/EnvelopePanel.h"

#include <gtest/gtest.h>

// The two envelope displays painted on their own, under a window palette with
// flat screens, so that a pixel's colour tells which layer drew it.
namespace
{
struct EnvelopeFlatWindow : PaletteWindow
{
    EnvelopeFlatWindow() { palette.a6UseRealisticLcdScreen = false; }
};

// The times make positions easy to follow: DELAY ends at 10, ATTACK at 30, D1 at 60 and D2 at 100.
// R1 and R2 together last 110.
void fillStages (std::array<A6EnvelopeStageState, 7>& stages)
{
    const double times[] = { 10, 20, 30, 40, 0, 50, 60 };
    const double levels[] = { 0, 100, 50, 30, 0, 10, 0 };
    const char* names[] = { "DELAY", "ATTACK", "D1", "D2", "SUSTAIN", "R1", "R2" };
    for (size_t k = 0; k < stages.size(); ++k)
    {
        stages[k].name = names[k];
        stages[k].time = times[k];
        stages[k].level = levels[k];
    }
}

template <typename Display>
void setLoop (Display& display, int start, int end, int count, int type)
{
    // A count of 1 stands for no loop. Above that the number is not the pass count itself: 8 means
    // five passes and 243 means 240.
    display.loopEnabled = count != 1;
    display.loopStart = start;
    display.loopEnd = end;
    display.loopCount = count;
    display.loopType = type;
}

// Compares red, green and blue one by one and ignores alpha. The tolerance absorbs rounding from
// blending.
bool envelopeColourNear (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

// The top byte of argb is alpha. With 0x2e, which is 46 of 255, about 18 per cent of the layer's
// colour shows.
juce::Colour over (juce::Colour base, juce::uint32 argb)
{
    return base.overlaidWith (juce::Colour (argb));
}
} // namespace

TEST (EnvelopeGraphDisplayTest, LoopBandAndDraggedStageShadeTheGraph)
{
    EnvelopeFlatWindow window;
    EnvelopeGraphDisplay graph;
    window.add (graph, { 0, 0, 400, 156 });
    fillStages (graph.stageStates);
    setLoop (graph, 1, 4, 8, 1); // ATTACK to SUSTAIN, five passes
    // geometry.x[k] is where stage k begins and x[k + 1] where it ends, so the middle of D1, stage
    // 2, lies between x[2] and x[3].
    const auto geometry = graph.getGeometry();
    const auto background = window.palette.a6LcdActiveBackground;

    // Below the curve (all levels are positive) in the middle of D1.
    const auto inD1 = juce::Point<int> ((int) ((geometry.x[2] + geometry.x[3]) / 2.0f),
                                        (int) (geometry.midY() + 0.7f * geometry.amplitude()));
    auto image = snapshot (graph);
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt (inD1.x, inD1.y), over (background, 0x2e0e5e30)));
    // R1 is outside the loop.
    const auto inR1 = juce::Point<int> ((int) ((geometry.x[5] + geometry.x[6]) / 2.0f), inD1.y);
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt (inR1.x, inR1.y), background));

    // Stage 5 is R1. The same pixel that was plain background now takes the highlight, which shows
    // that the loop band is not needed for it.
    graph.highlightedStage = 5;
    image = snapshot (graph);
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt (inR1.x, inR1.y), over (background, 0x2e17457d)));
}

TEST (EnvelopeGraphDisplayTest, MarkersDrawInTheMarkerColour)
{
    EnvelopeFlatWindow window;
    EnvelopeGraphDisplay graph;
    window.add (graph, { 0, 0, 400, 156 });
    fillStages (graph.stageStates);
    graph.markerColour = juce::Colour (0xffff0000);
    const auto geometry = graph.getGeometry();

    graph.highlightedBoundary = 3;
    auto image = snapshot (graph);
    // Samples three pixels below the centre, so the marker has to be a spot of some size. The
    // wider tolerance allows for blended edges.
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt ((int) geometry.x[3], (int) geometry.y[3] + 3),
                                     juce::Colour (0xffff0000), 24));

    // Half way through ATTACK while the gate is held.
    graph.highlightedBoundary = -1;
    graph.playbackMode = 1;
    // 10 units of DELAY plus 10 of the 20 units of ATTACK.
    graph.gatePosition = 20.0;
    const auto point = graph.getPlaybackPoint (geometry);
    ASSERT_TRUE (point.has_value());
    EXPECT_NEAR (point->x, (geometry.x[1] + geometry.x[2]) / 2.0f, 1e-3);
    image = snapshot (graph);
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt (juce::roundToInt (point->x), juce::roundToInt (point->y) + 3),
                                     juce::Colour (0xffff0000), 24));

    // After the release nothing is drawn.
    graph.playbackMode = 2;
    // R1 and R2 end at 50 + 60 = 110, so 111 is just past the release.
    graph.releasePosition = 111.0;
    EXPECT_FALSE (graph.getPlaybackPoint (geometry).has_value());
}

TEST (LoopPlaybackDisplayTest, OffStateUsesTheOffPalette)
{
    EnvelopeFlatWindow window;
    LoopPlaybackDisplay loop;
    window.add (loop, { 0, 0, 400, 156 });
    fillStages (loop.stageStates);
    // setLoop() was not called, so this is the display's initial state.
    EXPECT_FALSE (loop.isLoopShown());
    const auto image = snapshot (loop);
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt (10, 10), window.palette.a6LcdOffBackground));
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt (10, 140), window.palette.a6LcdOffBackground));

    // The words lie in the middle; some of their pixels are the off text.
    const auto text =
        window.palette.a6LcdOffBackground.overlaidWith (window.palette.a6LcdOffText.withAlpha ((juce::uint8) 0xc7));
    bool found = false;
    // The area is centred in the 400 x 156 display, and both loops stop at the first match.
    for (int x = 60; x < 340 && ! found; ++x)
        for (int y = 60; y < 96 && ! found; ++y)
            found = envelopeColourNear (image.getPixelAt (x, y), text, 6);
    EXPECT_TRUE (found);
}

TEST (LoopPlaybackDisplayTest, PassesAreShadedAndTheCountShown)
{
    EnvelopeFlatWindow window;
    LoopPlaybackDisplay loop;
    window.add (loop, { 0, 0, 500, 156 });
    fillStages (loop.stageStates);
    setLoop (loop, 1, 4, 243, 2); // REVERSE, 240 passes
    const auto timeline = loop.makeTimeline();
    // Ten bands are drawn, one for each pass shown, so 240 - 10 = 230 remain.
    EXPECT_EQ (timeline.label, "REMAINING: 230");
    ASSERT_EQ (timeline.bands.size(), 10u);

    // Below the zero line, inside the first pass (whose levels are positive).
    const auto image = snapshot (loop);
    // Repeats the display's mapping from time to x: 470 pixels of timeline that begin at x = 15.
    const auto u = 500.0f - 2.0f - 28.0f;
    const auto middle = (timeline.bands[0].start + timeline.bands[0].end) / 2.0;
    const auto x = (int) (15.0f + (float) (middle / timeline.duration) * u);
    EXPECT_TRUE (
        envelopeColourNear (image.getPixelAt (x, 112), over (window.palette.a6LcdActiveBackground, 0x290e5e30)));
}

TEST (LoopPlaybackDisplayTest, PlaybackPointFollowsTheTimeline)
{
    EnvelopeFlatWindow window;
    LoopPlaybackDisplay loop;
    window.add (loop, { 0, 0, 500, 156 });
    fillStages (loop.stageStates);
    setLoop (loop, 1, 4, 8, 1);
    loop.markerColour = juce::Colour (0xffff0000);

    // No playback mode is set yet, so there is no point to draw.
    EXPECT_FALSE (loop.getPlaybackPoint().has_value());
    loop.playbackMode = 1;
    loop.gatePosition = 20.0; // half the attack
    const auto point = loop.getPlaybackPoint();
    ASSERT_TRUE (point.has_value());
    const auto image = snapshot (loop);
    EXPECT_TRUE (envelopeColourNear (image.getPixelAt (juce::roundToInt (point->x), juce::roundToInt (point->y) + 3),
                                     juce::Colour (0xffff0000), 24));
}
