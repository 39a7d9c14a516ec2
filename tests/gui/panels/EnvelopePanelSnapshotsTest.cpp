/*
 * Paints the whole envelope panel in several states and checks the pixels that tell those states
 * apart. Page builds the window, looks, LED images, panel and clock; a test then operates the
 * panel's controls, calls paint() and samples the picture. The panel fills the window from 0, 0,
 * so its coordinates are also picture coordinates, and two helpers shift points of the displays
 * into them. Controls have to be set before paint(), since the returned image does not follow
 * later changes.
 */
#include "EnvelopePanelTestSupport.h"
#include "StyleTestSupport.h"
#include "panels/SectionPanelLooks.h"

// The envelope panel painted at 1000 x 622 with the window's looks, in the
// states the page shows. Screens are flat so that a pixel's colour says which
// layer drew it; the pixels that carry each state are checked.
// ORVANE_SNAPSHOT_DIR, when set, receives the pictures.
namespace
{
// An opaque red for both playback markers, so that a red pixel can be put down to a marker.
const juce::Colour marker { 0xffff0000 };

// The member order matters. looks is built from the window's palette, and components refer to
// their look and feel without owning it, so window and looks come first and are destroyed after
// the panel.
struct Page
{
    PaletteWindow window;
    SectionPanelLookSet looks { window.palette };
    LedImageSet leds;
    EnvelopePanel panel;
    PlaybackClock clock;

    Page()
    {
        window.palette.a6UseRealisticLcdScreen = false;
        applySectionPanelLooks (panel, looks.looks());
        leds.giveTo (panel);
        panel.graphDisplay.markerColour = marker;
        panel.loopPlaybackDisplay.markerColour = marker;
        window.root.setSize (1000, 622);
        window.add (panel, { 0, 0, 1000, 622 });
        clock.attachTo (panel);
    }

    // Refreshes the colours that components hold from the palette before the snapshot, so that the
    // picture agrees with the palette. It returns the image whether or not a file is written.
    juce::Image paint (const juce::String& name)
    {
        refreshA6PaletteMemberColours (window.root);
        const auto image = snapshot (window.root);
        writeSnapshotIfAsked (image, name);
        return image;
    }

    // A point of the graph or loop display in panel coordinates.
    juce::Point<int> inGraph (float x, float y) const
    {
        // getPosition() is relative to the display's parent. Fractions are cut off, not rounded.
        return panel.graphDisplay.getPosition() + juce::Point<int> ((int) x, (int) y);
    }
    juce::Point<int> inLoop (float x, float y) const
    {
        return panel.loopPlaybackDisplay.getPosition() + juce::Point<int> ((int) x, (int) y);
    }
};

bool snapshotColourNear (juce::Colour a, juce::Colour b, int tolerance = 3)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

juce::Colour pixel (const juce::Image& image, juce::Point<int> at)
{
    return image.getPixelAt (at.x, at.y);
}

// The bounds are relative to the child's parent, so the result fits pixel() for direct children of
// the panel.
juce::Point<int> centreOf (const juce::Component& child)
{
    return child.getBounds().getCentre();
}

// Used where the exact place of a thin line or a letter is not known. The right and bottom edges
// are excluded, and an empty area gives false.
bool anyNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (snapshotColourNear (image.getPixelAt (x, y), colour, tolerance))
                return true;
    return false;
}
} // namespace

TEST (EnvelopePanelSnapshots, Env1AfterConstruction)
{
    Page page;
    const auto image = page.paint ("envelope-panel-env1");
    const auto& palette = page.window.palette;
    EXPECT_TRUE (snapshotColourNear (pixel (image, page.inLoop (10, 10)), palette.a6LcdOffBackground));
    EXPECT_TRUE (snapshotColourNear (pixel (image, page.inGraph (10, 10)), palette.a6LcdActiveBackground));
    for (const auto& row : page.panel.stageRows)
    {
        // A row whose LED has no area is passed over, since its centre would hit some other part
        // of the panel.
        if (! row.loopLed.getBounds().isEmpty())
        {
            EXPECT_TRUE (snapshotColourNear (pixel (image, centreOf (row.loopLed)), juce::Colours::black));
        }
    }
}

TEST (EnvelopePanelSnapshots, ForwardLoopWithADraggedStage)
{
    Page page;
    auto& panel = page.panel;
    // Item ids count from 1 and stages from 0, so id 2 starts the loop at stage 1, ATTACK.
    chooseEnvelopeItem (panel.loopStartCombo, 2);
    chooseEnvelopeItem (panel.loopCountCombo, 8);
    // Pairs of stage index and knob value. They give these stages some width, so that the middles
    // sampled below lie clear of the stage edges.
    for (auto [stage, time] : { std::pair { 1, 900.0 }, { 2, 1100.0 }, { 3, 1000.0 }, { 5, 1200.0 } })
        moveEnvelopeSlider (panel.stageRows[(size_t) stage].timeKnob, time);
    // Calling the drag handler of row 2 highlights D1 as if its fader were held; no drag end
    // follows, so it is still lit in the picture.
    panel.stageRows[2].timeSlider.onDragStart();
    const auto image = page.paint ("envelope-panel-forward");

    const auto& palette = page.window.palette;
    const auto geometry = panel.graphDisplay.getGeometry();
    // y grows downwards, so this lies under the zero line, away from a curve with positive levels.
    const auto below = geometry.midY() + 0.8f * geometry.amplitude();
    const auto inD2 = page.inGraph ((geometry.x[3] + geometry.x[4]) / 2.0f, below);
    EXPECT_TRUE (snapshotColourNear (pixel (image, inD2),
                                     palette.a6LcdActiveBackground.overlaidWith (juce::Colour (0x2e0e5e30))));
    // D1 is both in the loop and being dragged. The order of the layers shows: at 18 per cent
    // each, the highlight on top keeps its full share, while the loop band under it is reduced to
    // about 0.18 * 0.82 = 15 per cent.
    const auto inD1 = page.inGraph ((geometry.x[2] + geometry.x[3]) / 2.0f, below);
    EXPECT_TRUE (
        snapshotColourNear (pixel (image, inD1), palette.a6LcdActiveBackground.overlaidWith (juce::Colour (0x2e0e5e30))
                                                     .overlaidWith (juce::Colour (0x2e17457d))));
    const auto inR1 = page.inGraph ((geometry.x[5] + geometry.x[6]) / 2.0f, below);
    EXPECT_TRUE (snapshotColourNear (pixel (image, inR1), palette.a6LcdActiveBackground));

    // One entry per row. Entry 4 is not read, because the loop below passes over that row.
    const bool lit[] = { false, true, true, true, false, false, false };
    for (size_t i = 0; i < 7; ++i)
    {
        if (i != 4)
        {
            EXPECT_TRUE (snapshotColourNear (pixel (image, centreOf (panel.stageRows[i].loopLed)),
                                             lit[i] ? juce::Colours::green : juce::Colours::black))
                << i;
        }
    }
}

TEST (EnvelopePanelSnapshots, ReverseWithPassesRemaining)
{
    Page page;
    auto& panel = page.panel;
    chooseEnvelopeItem (panel.loopStartCombo, 2);
    chooseEnvelopeItem (panel.loopTypeCombo, 2);
    chooseEnvelopeItem (panel.loopCountCombo, 243);
    const auto timeline = panel.loopPlaybackDisplay.makeTimeline();
    EXPECT_TRUE (timeline.label.startsWith ("REMAINING: "));
    // However many passes the display chooses to draw, drawn and remaining ones must add up to
    // 240.
    EXPECT_EQ (timeline.remainingPasses, 240 - timeline.passes);
    const auto image = page.paint ("envelope-panel-reverse-remaining");

    // Inside the first pass, under the zero line (the envelope stays above).
    const auto u = (float) panel.loopPlaybackDisplay.getWidth() - 30.0f;
    const auto& band = timeline.bands.front();
    const auto x = 15.0f + (float) (((band.start + band.end) / 2.0) / timeline.duration) * u;
    EXPECT_TRUE (
        snapshotColourNear (pixel (image, page.inLoop (x, 120.0f)),
                            page.window.palette.a6LcdActiveBackground.overlaidWith (juce::Colour (0x290e5e30))));
    // The reverse path is drawn over the graph.
    EXPECT_TRUE (anyNear (image, panel.graphDisplay.getBounds(), juce::Colour (0xff139b55), 40));
}

TEST (EnvelopePanelSnapshots, LoopPlaybackOff)
{
    Page page;
    auto& panel = page.panel;
    // The loop is switched on first, so the off state is reached by a change and not just left
    // from construction.
    chooseEnvelopeItem (panel.loopCountCombo, 8);
    chooseEnvelopeItem (panel.loopCountCombo, 1);
    EXPECT_FALSE (panel.loopPlaybackDisplay.isLoopShown());
    const auto image = page.paint ("envelope-panel-loop-off");
    const auto& palette = page.window.palette;
    const auto loop = panel.loopPlaybackDisplay.getBounds();
    EXPECT_TRUE (
        snapshotColourNear (pixel (image, loop.getTopLeft() + juce::Point<int> (12, 140)), palette.a6LcdOffBackground));
    // Cuts 60 pixels from each side to search the middle, where the words are.
    EXPECT_TRUE (anyNear (image, loop.reduced (60, 60),
                          palette.a6LcdOffBackground.overlaidWith (palette.a6LcdOffText.withAlpha ((juce::uint8) 0xc7)),
                          8));
    // No band over the graph.
    const auto geometry = panel.graphDisplay.getGeometry();
    // ATTACK is sampled under the zero line, where a loop band would tint the background.
    const auto below = geometry.midY() + 0.8f * geometry.amplitude();
    EXPECT_TRUE (snapshotColourNear (pixel (image, page.inGraph ((geometry.x[1] + geometry.x[2]) / 2.0f, below)),
                                     palette.a6LcdActiveBackground));
}

TEST (EnvelopePanelSnapshots, PlaybackPointMidGate)
{
    Page page;
    auto& panel = page.panel;
    chooseEnvelopeItem (panel.loopStartCombo, 2);
    chooseEnvelopeItem (panel.loopCountCombo, 3);
    moveEnvelopeSlider (panel.stageRows[1].timeKnob, 1400.0); // ATTACK: about 400 units

    // Holds the test button down and does not release it, so the envelope is still in its gate
    // phase when the picture is taken.
    panel.testButton.setState (juce::Button::buttonDown);
    // 20 ticks of 16.0 make 320 of clock time, which is 160 units of envelope time. ATTACK lasts
    // about 400, so the point is still on its slope.
    for (int tick = 0; tick < 20; ++tick)
        page.clock.tick (panel, 16.0); // 160 units into the attack
    const auto image = page.paint ("envelope-panel-playback");

    const auto graphPoint = panel.graphDisplay.getPlaybackPoint (panel.graphDisplay.getGeometry());
    const auto loopPoint = panel.loopPlaybackDisplay.getPlaybackPoint();
    // Both points are dereferenced below, so the test has to stop here if either is empty.
    ASSERT_TRUE (graphPoint.has_value());
    ASSERT_TRUE (loopPoint.has_value());
    EXPECT_TRUE (snapshotColourNear (pixel (image, page.inGraph (graphPoint->x, graphPoint->y + 3.0f)), marker, 30));
    EXPECT_TRUE (snapshotColourNear (pixel (image, page.inLoop (loopPoint->x, loopPoint->y + 3.0f)), marker, 30));
}

TEST (EnvelopePanelSnapshots, Env3)
{
    Page page;
    auto& panel = page.panel;
    // The stored state is changed before the tab is selected, so that selecting it loads the new
    // polarity into the controls.
    panel.envelopeTabStates[2].polarityId = 2;
    panel.setSelectedEnvelopeTabIndex (2);
    const auto image = page.paint ("envelope-panel-env3");
    EXPECT_EQ (panel.graphDisplay.title, "ENV 3 (AMP)");
    const auto combo = panel.polarityCombo.getBounds();
    // Four pixels in from the left at half height, which samples the box's background near its
    // edge.
    EXPECT_TRUE (snapshotColourNear (pixel (image, combo.getTopLeft() + juce::Point<int> (4, combo.getHeight() / 2)),
                                     page.window.palette.a6DropdownOffBackground, 6));
}

TEST (EnvelopePanelSnapshots, RockNRoll)
{
    Page page;
    auto& panel = page.panel;
    // By the same ids, 3 and 5 stand for stages 2 and 4, D1 to SUSTAIN.
    chooseEnvelopeItem (panel.loopStartCombo, 3);
    chooseEnvelopeItem (panel.loopEndCombo, 5);
    chooseEnvelopeItem (panel.loopTypeCombo, 3);
    chooseEnvelopeItem (panel.loopCountCombo, 3);
    const auto image = page.paint ("envelope-panel-rock-n-roll");
    EXPECT_EQ (panel.loopPlaybackDisplay.makeTimeline().label, "CONTINUES");
    // Row 0 is DELAY, whose level box is painted with the off background.
    const auto box = panel.stageRows[0].levelValueBox.getBounds();
    EXPECT_TRUE (snapshotColourNear (pixel (image, box.getTopLeft() + juce::Point<int> (3, box.getHeight() / 2)),
                                     page.window.palette.a6ValueBoxOffBackground, 6));
}
