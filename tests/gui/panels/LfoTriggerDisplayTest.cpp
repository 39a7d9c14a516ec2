/*
 * Checks the drawing that shows where a trigger fires on a sampled curve. Tests write the source
 * kind, type code, level and name straight into the display, then ask for the curve path, the
 * trigger points and the caption; no update call is needed in between. Positions are in pixels of
 * the component, while levels use the scale of the curve, with guides at -100 and +100. Painting
 * is exercised as well, down to sizes with no room for a plot.
 */
#include "panels/LfoTriggerDisplay.h"

#include "StyleTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Turns the realistic screen off, so the pixel test can compare with one exact background colour.
struct LfoTriggerFlatWindow : PaletteWindow
{
    LfoTriggerFlatWindow() { palette.a6UseRealisticLcdScreen = false; }
};

void chooseTrigger (LfoTriggerDisplay& display, int kind, int code, double level, const char* source)
{
    display.sourceKind = kind;
    display.triggerTypeCode = code;
    display.triggerLevel = level;
    display.sourceName = source;
}
} // namespace

TEST (LfoTriggerDisplay, NominalGeometry)
{
    LfoTriggerFlatWindow window;
    LfoTriggerDisplay display;
    window.add (display, { 0, 0, 358, 112 });
    chooseTrigger (display, 5, 0, 50.0, "MOD WHEEL");

    const auto curve = vertices (display.makeCurvePath());
    // Samples 0 to 220 make 221 points, spread over 358 - 14 = 344 pixels from x 7 to 351.
    ASSERT_EQ (curve.size(), 221u);
    EXPECT_EQ (curve.front(), juce::Point<float> (7.0f, 64.5f)); // value 0 on the centre line
    EXPECT_EQ (curve.back().x, 351.0f);

    // The guides at +100 and -100 are drawn at rows 29 and 100, nothing just outside.
    const auto image = snapshot (display);
    const auto background = window.palette.a6LcdActiveBackground.getARGB();
    // +100 lies at 64.5 - 35.7 = 28.8 and -100 at 64.5 + 35.7 = 100.2, so rows 27 and 102 are
    // clear of both lines.
    EXPECT_NE (image.getPixelAt (300, 29).getARGB(), background);
    EXPECT_NE (image.getPixelAt (300, 100).getARGB(), background);
    EXPECT_EQ (image.getPixelAt (300, 27).getARGB(), background);
    EXPECT_EQ (image.getPixelAt (300, 102).getARGB(), background);
}

TEST (LfoTriggerDisplay, MarkersAndCaption)
{
    PaletteWindow window;
    LfoTriggerDisplay display;
    window.add (display, { 0, 0, 358, 112 });

    struct Case
    {
        int kind, code;
        double level;
        const char* source;
        // Expected marker positions. An empty list skips that check; it does not mean that there
        // are no triggers.
        std::vector<float> xs;
        const char* caption;
    };
    // Turns a sample number into its x: sample 55 gives 7 + 55 / 220 * 344 = 93.
    const auto x = [] (int sample) { return 7.0f + (float) sample / 220.0f * 344.0f; };
    const Case cases[] = {
        { 5, 0, 50.0, "MOD WHEEL", { x (55), x (150) }, "MOD WHEEL  |  POS  |  2 TRIG" },
        { 20,
          0,
          100.0,
          "TEMPO",
          { x (28), x (55), x (83), x (110), x (138), x (165), x (193), x (220) },
          "TEMPO  |  POS  |  8 TRIG" },
        { 0, 2, 0.0, "LFO 1", { x (56), x (110), x (166), x (220) }, "LFO 1  |  BI  |  4 TRIG" },
        { 0, 5, 50.0, "LFO 2", {}, "LFO 2  |  ABS BI  |  8 TRIG" },
        { 13, 1, 30.0, "ENVELOPE 1", { x (179) }, "ENVELOPE 1  |  NEG  |  1 TRIG" },
    };
    for (const auto& c : cases)
    {
        chooseTrigger (display, c.kind, c.code, c.level, c.source);
        const auto points = display.findTriggerPoints();
        if (! c.xs.empty())
        {
            ASSERT_EQ (points.size(), c.xs.size()) << c.caption;
            for (size_t i = 0; i < points.size(); ++i)
                EXPECT_FLOAT_EQ (points[i].x, c.xs[i]) << c.caption << " " << i;
        }
        EXPECT_EQ (display.getCaptionText(), c.caption);
        // The image is not compared; the call makes each case go through painting.
        snapshot (display);
    }

    // Rising markers on the stepped curve sit on the sample that reached the level.
    chooseTrigger (display, 5, 0, 50.0, "MOD WHEEL");
    const auto points = display.findTriggerPoints();
    EXPECT_TRUE (points[0].rising && points[1].rising);
    // The marker takes the height of the curve, value 65, not of the level 50: 64.5 - 23.205 =
    // 41.295.
    EXPECT_FLOAT_EQ (points[0].y, 64.5f - 35.7f * 0.65f);

    // A kind outside the list draws the generic curve.
    display.sourceKind = 3;
    const auto unknown = vertices (display.makeCurvePath());
    display.sourceKind = 5;
    EXPECT_EQ (unknown, vertices (display.makeCurvePath()));
}

TEST (LfoTriggerDisplay, TinySizesPaintWithoutFailing)
{
    PaletteWindow window;
    LfoTriggerDisplay display;
    // The side margins of 7 use up the whole width of 14, so the curve shrinks to a single spot.
    window.add (display, { 0, 0, 14, 27 });
    chooseTrigger (display, 0, 5, 50.0, "LFO 1");

    // Detection works on the values, whatever the size; everything lies on x 7.
    EXPECT_EQ (display.findTriggerPoints().size(), 8u);
    for (const auto& point : vertices (display.makeCurvePath()))
    {
        EXPECT_EQ (point.x, 7.0f);
        EXPECT_EQ (point.y, display.findTriggerPoints().front().y);
    }
    for (const auto& size :
         { juce::Point<int> (14, 27), juce::Point<int> (0, 0), juce::Point<int> (5, 200), juce::Point<int> (400, 3) })
    {
        display.setSize (size.x, size.y);
        // A snapshot needs at least one pixel, so at 0 by 0 only the detection runs.
        if (size.x > 0 && size.y > 0)
            snapshot (display);
        EXPECT_EQ (display.findTriggerPoints().size(), 8u);
    }
}
