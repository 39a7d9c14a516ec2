/*
 * Checks how the image-based look-and-feels place, turn and choose their artwork. The geometry
 * functions are tested on their own with tables of boxes and positions; the drawing tests then
 * paint small synthetic images into transparent bitmaps and read back single pixels. Marker and
 * two-tone images make a rotation visible, and solid colours show which image was picked. A knob's
 * position is a proportion from 0 to 1, while a fader's is a pixel coordinate.
 */
#include "style/A6KnobLookAndFeels.h"
#include "data/layout/A6StyleProperties.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Knobs are drawn from minus to plus a quarter turn, so a marker at 12 o'clock lands at 9 o'clock
// at the start and 3 o'clock at the end.
constexpr float quarterTurn = juce::MathConstants<float>::halfPi;

juce::Image solid (juce::Colour colour, int width = 64, int height = 64)
{
    juce::Image image (juce::Image::ARGB, width, height, false);
    image.clear (image.getBounds(), colour);
    return image;
}

// A grey knob with a black marker at 12 o'clock, as the artwork has.
juce::Image knobWithMarker()
{
    auto image = solid (juce::Colours::lightgrey);
    image.clear ({28, 0, 8, 14}, juce::Colours::black);
    return image;
}

// Upright artwork whose top half is red and bottom half blue, so that a turn
// shows where its top went.
juce::Image twoToneCap()
{
    auto image = solid (juce::Colours::blue, 20, 60);
    image.clear ({0, 0, 20, 30}, juce::Colours::red);
    return image;
}

// Calls the drawing method directly, so a position outside 0 to 1, which a slider would not
// normally pass, can be tried too. The bitmap starts transparent, so what was not painted keeps
// alpha 0.
juce::Image drawKnob (A6ImageKnobLookAndFeel& look, juce::Slider& slider, float position)
{
    juce::Image image (juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
    juce::Graphics g (image);
    look.drawRotarySlider (g, 0, 0, slider.getWidth(), slider.getHeight(), position, -quarterTurn, quarterTurn, slider);
    return image;
}

// The position is in pixels along the fader's travel. The two zeros are the minimum and maximum
// thumb positions, which matter to multi-thumb sliders and not to the single-thumb styles used
// here.
juce::Image drawFader (A6ImageSliderLookAndFeel& look, juce::Slider& slider, float position)
{
    juce::Image image (juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
    juce::Graphics g (image);
    look.drawLinearSlider (g, 0, 0, slider.getWidth(), slider.getHeight(), position, 0.0f, 0.0f,
                           slider.getSliderStyle(), slider);
    return image;
}

// A transparent pixel has brightness 0 and counts as dark too, so sample only points that the knob
// covers.
bool isDark (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y).getBrightness() < 0.3f; }

juce::NamedValueSet withVisualSize (double size)
{
    juce::NamedValueSet properties;
    properties.set (LayoutEditorStyleProperties::visualSize, size);
    return properties;
}
} // namespace

//==============================================================================
TEST (ImageKnob, IsTheLargestCentredSquareCappedByTheVisualSize)
{
    struct Case
    {
        juce::Rectangle<int> box;
        double visualSize; // 0: no property
        juce::Rectangle<float> expected;
    };
    // The square is the shorter side less one pixel all round: 102 x 60 gives 58, centred at x =
    // (102 - 58) / 2 = 22. A visual size can only shrink it, so 30 applies, 100 does not, and a
    // negative size is ignored. A box one pixel wide gives size 0, not -1.
    const Case cases[] = {
        {{0, 0, 102, 60}, 0, {22, 1, 58, 58}},   {{0, 0, 60, 60}, 30, {15, 15, 30, 30}},
        {{0, 0, 60, 60}, 100, {1, 1, 58, 58}},   {{0, 0, 60, 60}, -5, {1, 1, 58, 58}},
        {{10, 20, 40, 80}, 0, {11, 41, 38, 38}}, {{0, 0, 1, 30}, 0, {1, 15, 0, 0}},
    };
    for (const auto& c : cases)
    {
        const auto properties = c.visualSize != 0 ? withVisualSize (c.visualSize) : juce::NamedValueSet();
        EXPECT_EQ (A6ImageKnobLookAndFeel::getKnobSquare (c.box, properties), c.expected)
            << c.box.toString() << " visual " << c.visualSize;
    }
}

TEST (ImageKnob, TurnsFromTheStartToTheEndAngleAndHoldsAtTheEnds)
{
    EXPECT_FLOAT_EQ (A6ImageKnobLookAndFeel::getKnobAngle (0.0f, -2.0f, 3.0f), -2.0f);
    // Halfway is -2 + 0.5 x 5 = 0.5 radians.
    EXPECT_FLOAT_EQ (A6ImageKnobLookAndFeel::getKnobAngle (0.5f, -2.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ (A6ImageKnobLookAndFeel::getKnobAngle (1.0f, -2.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ (A6ImageKnobLookAndFeel::getKnobAngle (1.5f, -2.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ (A6ImageKnobLookAndFeel::getKnobAngle (-0.5f, -2.0f, 3.0f), -2.0f);
    // NaN fails every ordered comparison and would slip through a plain clamp into the rotation;
    // it has to count as the start.
    EXPECT_FLOAT_EQ (A6ImageKnobLookAndFeel::getKnobAngle (std::numeric_limits<float>::quiet_NaN(), -2.0f, 3.0f),
                     -2.0f);
}

TEST (ImageKnob, MarkerPointsWhereThePositionSays)
{
    A6ImageKnobLookAndFeel look (knobWithMarker(), {});
    juce::Slider knob;
    knob.setSize (66, 66); // the knob square is (1, 1, 64, 64)

    // The marker covers x 28 to 36 and y 0 to 14 of the artwork. Turned a quarter anticlockwise,
    // it covers about x 1 to 15 around y 33, so (6, 33) hits it, while the 3 and 12 o'clock points
    // stay grey.
    const auto atStart = drawKnob (look, knob, 0.0f);
    EXPECT_TRUE (isDark (atStart, 6, 33));
    EXPECT_FALSE (isDark (atStart, 60, 33));
    EXPECT_FALSE (isDark (atStart, 33, 6));

    const auto atEnd = drawKnob (look, knob, 1.0f);
    EXPECT_TRUE (isDark (atEnd, 60, 33));
    EXPECT_FALSE (isDark (atEnd, 6, 33));

    // Without the clamp, 1.5 would turn the marker to -90 + 1.5 x 180 = 180 degrees, pointing
    // straight down.
    const auto beyondEnd = drawKnob (look, knob, 1.5f);
    EXPECT_TRUE (isDark (beyondEnd, 60, 33));
    EXPECT_FALSE (isDark (beyondEnd, 6, 33));
}

TEST (ImageKnob, CustomRangeShowsTheRedKnobWhenItHasOne)
{
    juce::Slider knob;
    knob.setSize (40, 40);
    const auto centreOf = [&] (A6ImageKnobLookAndFeel& look)
    { return drawKnob (look, knob, 0.3f).getPixelAt (20, 20).getARGB(); };

    A6ImageKnobLookAndFeel both (solid (juce::Colours::white), solid (juce::Colours::red));
    A6ImageKnobLookAndFeel whiteOnly (solid (juce::Colours::white), {});
    A6ImageKnobLookAndFeel none ({}, {});

    EXPECT_EQ (centreOf (both), juce::Colours::white.getARGB());
    // The slider's property alone switches the image; the look-and-feel is not told. With no
    // custom-range image the normal one is kept, and with no image at all a plain dark fill is
    // drawn.
    knob.getProperties().set (A6KnobStyleProperties::customRangeActive, true);
    EXPECT_EQ (centreOf (both), juce::Colours::red.getARGB());
    EXPECT_EQ (centreOf (whiteOnly), juce::Colours::white.getARGB());
    EXPECT_EQ (centreOf (none), 0xff222222u);
}

TEST (ImageKnob, EmbeddedArtworkDecodes)
{
    // The default constructors load the built-in images. The fader's 189 x 512 is also the
    // proportion used in the cap tests below.
    A6ImageKnobLookAndFeel knob;
    EXPECT_EQ (knob.knobImage.getBounds(), juce::Rectangle<int> (512, 512));
    EXPECT_EQ (knob.customRangeKnobImage.getBounds(), juce::Rectangle<int> (512, 512));
    A6ImageSliderLookAndFeel fader;
    EXPECT_EQ (fader.thumbImage.getBounds(), juce::Rectangle<int> (189, 512));
}

//==============================================================================
TEST (ImageFader, CapKeepsTheArtworksProportionsAndNeverLeavesTheSlot)
{
    const juce::NamedValueSet none;
    const auto horizontal = juce::Slider::LinearHorizontal;
    const auto vertical = juce::Slider::LinearVertical;
    const auto capWidth = 40.0f * 189.0f / 512.0f; // about 14.8

    struct Case
    {
        juce::Rectangle<int> box;
        juce::Slider::SliderStyle style;
        float position;
        juce::Rectangle<float> expected;
    };
    // The cap is centred on the position, then held inside the box: at 3 its left edge would be 3
    // - 7.4 = -4.4, so it becomes 0. For a vertical fader the short side runs along y. The last
    // box is 100 high but the cap stops at 48, centred at y = 5 + (100 - 48) / 2 = 31; its
    // position of 110 includes the box's own x offset.
    const Case cases[] = {
        {{0, 0, 200, 40}, horizontal, 100.0f, {100.0f - capWidth / 2, 0, capWidth, 40}},
        {{0, 0, 200, 40}, horizontal, -50.0f, {0, 0, capWidth, 40}},
        {{0, 0, 200, 40}, horizontal, 3.0f, {0, 0, capWidth, 40}},
        {{0, 0, 200, 40}, horizontal, 200.0f, {200.0f - capWidth, 0, capWidth, 40}},
        {{0, 0, 200, 40}, horizontal, 999.0f, {200.0f - capWidth, 0, capWidth, 40}},
        {{0, 0, 40, 200}, vertical, 0.0f, {0, 0, 40, capWidth}},
        {{0, 0, 40, 200}, vertical, 120.0f, {0, 120.0f - capWidth / 2, 40, capWidth}},
        {{0, 0, 40, 200}, vertical, 200.0f, {0, 200.0f - capWidth, 40, capWidth}},
        {{10, 5, 200, 100}, horizontal, 110.0f, {110.0f - 24 * 189.0f / 512, 31, 48 * 189.0f / 512, 48}},
    };
    for (const auto& c : cases)
    {
        const auto cap = A6ImageSliderLookAndFeel::getCapArea (c.box, c.position, c.style, 189, 512, none);
        EXPECT_NEAR (cap.getX(), c.expected.getX(), 1e-3) << c.box.toString() << " at " << c.position;
        EXPECT_NEAR (cap.getY(), c.expected.getY(), 1e-3) << c.box.toString() << " at " << c.position;
        EXPECT_NEAR (cap.getWidth(), c.expected.getWidth(), 1e-3) << c.box.toString();
        EXPECT_NEAR (cap.getHeight(), c.expected.getHeight(), 1e-3) << c.box.toString();
    }

    // A visual size of 20 limits the cap's long side, and the cap stays centred across the
    // 40-pixel slot.
    const auto small =
        A6ImageSliderLookAndFeel::getCapArea ({0, 0, 200, 40}, 100.0f, horizontal, 189, 512, withVisualSize (20.0));
    EXPECT_FLOAT_EQ (small.getHeight(), 20.0f);
    EXPECT_FLOAT_EQ (small.getCentreY(), 20.0f);
}

TEST (ImageFader, AVerticalFaderTurnsTheCapAQuarterClockwise)
{
    A6ImageSliderLookAndFeel look (twoToneCap());
    juce::Slider fader (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    fader.setSize (40, 200);

    // On screen the cap is 40 wide and 40 x 20 / 60 high, centred at y 100;
    // the artwork's top (red) ends up on the right.
    const auto image = drawFader (look, fader, 100.0f);
    EXPECT_EQ (image.getPixelAt (34, 100).getARGB(), juce::Colours::red.getARGB());
    EXPECT_EQ (image.getPixelAt (6, 100).getARGB(), juce::Colours::blue.getARGB());
    EXPECT_EQ (image.getPixelAt (4, 80).getAlpha(), 0); // above the cap, beside the slot

    // The same look-and-feel now draws horizontally, where the artwork is not turned: the cap
    // fills the height of 40, with red in the upper half and blue in the lower.
    fader.setSliderStyle (juce::Slider::LinearHorizontal);
    fader.setSize (200, 40);
    const auto upright = drawFader (look, fader, 100.0f);
    EXPECT_EQ (upright.getPixelAt (100, 6).getARGB(), juce::Colours::red.getARGB());
    EXPECT_EQ (upright.getPixelAt (100, 34).getARGB(), juce::Colours::blue.getARGB());
}

TEST (ImageFader, WithoutArtworkOnlyTheSlotIsDrawn)
{
    A6ImageSliderLookAndFeel look (juce::Image{});
    juce::Slider fader (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    fader.setSize (200, 40);

    // The centre pixel shows the slot's own colour. Ten pixels higher, where a cap would have
    // been, nothing may be painted.
    const auto image = drawFader (look, fader, 100.0f);
    EXPECT_EQ (image.getPixelAt (100, 20).getARGB(), 0xff212528u);
    EXPECT_EQ (image.getPixelAt (100, 10).getAlpha(), 0);
}
