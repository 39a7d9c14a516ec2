/*
 * Paints buttons through their look-and-feel classes into off-screen images and compares pixels,
 * so no window or message loop is needed. Helpers make solid-colour PNG artwork, paint a
 * background or a caption, and reduce the image to one value: the centre pixel, the inked area or
 * the strongest alpha. Where a rule can be asked for directly, as with getRim() and
 * getAppearance(), the tests check the returned numbers, and a few painted pixels confirm that
 * they reach the screen. State comes from two sources, the button itself (toggled, enabled,
 * properties) and the highlighted and down arguments.
 */
#include "style/A6ButtonLookAndFeels.h"
#include "StyleTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Encodes a one-colour image as PNG in memory, so a test can tell from a single pixel which
// artwork was drawn. The image is created uncleared because clear() fills it completely right
// after.
juce::MemoryBlock solidPng (juce::Colour colour, int width = 32, int height = 16)
{
    juce::Image image (juce::Image::ARGB, width, height, false);
    image.clear (image.getBounds(), colour);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return out.getMemoryBlock();
}

// Paints the button's background (and text) through `lookAndFeel` into a
// transparent image of the button's size.
juce::Image paintBackground (juce::LookAndFeel& lookAndFeel, juce::Button& button, juce::Colour colour,
                             bool highlighted, bool down)
{
    juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
    juce::Graphics g (image);
    lookAndFeel.drawButtonBackground (g, button, colour, highlighted, down);
    return image;
}

// Passes false for both mouse states, so differences between two results come from the button's
// own properties, caption or enabled state.
juce::Image paintText (juce::LookAndFeel& lookAndFeel, juce::TextButton& button)
{
    juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
    juce::Graphics g (image);
    lookAndFeel.drawButtonText (g, button, false, false);
    return image;
}

// The smallest rectangle holding every pixel that was drawn at all.
juce::Rectangle<int> inkBounds (const juce::Image& image)
{
    // Stays empty at (0, 0) when nothing was drawn. Callers can therefore test isEmpty(), and a
    // check that the ink lies inside an area starting at (2, 2) also fails for a blank image.
    juce::Rectangle<int> ink;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 0)
                ink = ink.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : ink.getUnion ({x, y, 1, 1});
    return ink;
}

// Glyph edges are antialiased and partly transparent, so the strongest pixel is the one that shows
// the alpha of the text colour itself.
int largestAlpha (const juce::Image& image)
{
    int largest = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            largest = juce::jmax (largest, (int) image.getPixelAt (x, y).getAlpha());
    return largest;
}

// Integer halves pick the pixel, (40, 15) for an 80 x 30 key. That is far enough from the edges to
// miss rims and rounded corners.
juce::uint32 centre (const juce::Image& image)
{
    return image.getPixelAt (image.getWidth() / 2, image.getHeight() / 2).getARGB();
}
} // namespace

//==============================================================================
struct KeyCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only characters
    // googletest accepts there: no spaces or dashes.
    const char* name;
    // False feeds bytes that are not an image in place of that PNG, to exercise the fallbacks.
    bool normalDecodes, pressedDecodes;
    // Two separate ways of being pressed: the toggle state is set on the button, whereas mouseDown
    // is passed to the paint call.
    bool toggledOn, mouseDown;
    juce::uint32 expectedCentre;
};

class PanelKeyImage : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P (PanelKeyImage, ShowsTheRightArtworkForItsState)
{
    const auto& c = GetParam();
    const auto normal = solidPng (juce::Colour (0xffff0000));
    const auto pressed = solidPng (juce::Colour (0xff0000ff));
    const char garbage[] = "not an image";
    // Each image is chosen together with its own size. For the garbage, sizeof includes the
    // terminating zero, 13 bytes in all.
    A6PanelButtonLookAndFeel look (
        c.normalDecodes ? normal.getData() : garbage, c.normalDecodes ? normal.getSize() : sizeof (garbage),
        c.pressedDecodes ? pressed.getData() : garbage, c.pressedDecodes ? pressed.getSize() : sizeof (garbage));
    juce::TextButton key;
    key.setSize (80, 30);
    key.setToggleState (c.toggledOn, juce::dontSendNotification);

    // The green passed as button colour appears in none of the expected values, which shows that
    // the key ignores it, even when it has no artwork to draw.
    EXPECT_EQ (centre (paintBackground (look, key, juce::Colours::green, false, c.mouseDown)), c.expectedCentre);
}

// Either kind of press selects the pressed image. If that one does not decode, the normal image is
// shown even while pressed, and with neither image the key is filled with a plain grey that is
// darker when pressed.
const KeyCase keyCases[] = {
    {"up", true, true, false, false, 0xffff0000},
    {"mouseDown", true, true, false, true, 0xff0000ff},
    {"toggledOnWithMouseUp", true, true, true, false, 0xff0000ff},
    {"pressedArtworkBrokenFallsBackToNormal", true, false, false, true, 0xffff0000},
    {"noArtworkUp", false, false, false, false, 0xff242424},
    {"noArtworkPressed", false, false, true, false, 0xff101010},
};

INSTANTIATE_TEST_SUITE_P (States, PanelKeyImage, ::testing::ValuesIn (keyCases),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (PanelKey, EveryEmbeddedKeyStyleDecodesBothImages)
{
    using Style = A6PanelButtonLookAndFeel::KeyStyle;
    for (auto style :
         {Style::largeBlack, Style::largeGrey, Style::smallDarkGrey, Style::smallBlack, Style::smallLightGrey})
    {
        const auto look = A6PanelButtonLookAndFeel::create (style);
        // The style number is printed on failure, since the loop would otherwise not tell which
        // style has the broken image.
        EXPECT_TRUE (look->normalImage.isValid()) << (int) style;
        EXPECT_TRUE (look->pressedImage.isValid()) << (int) style;
    }
}

TEST (PanelKey, RimIsACircleOnSquareKeysAndAPillOnWideOnes)
{
    struct RimCase
    {
        float w, h, thickness;
        bool round;
        float radius;
    };
    // A difference of 1 between width and height still counts as square, a difference of 2 does
    // not. The pill radius is half the inset height: (40 - 2 x 1.25) / 2 = 18.75. The zero radius
    // of the round cases is a filler that is not compared.
    const RimCase cases[] = {
        {40, 40, 1.5f, true, 0},
        {41, 40, 1.5f, true, 0},
        {42, 40, 1.5f, false, 18.75f},
        {80, 30, 1.5f, false, 13.75f}, // half of 30 - 2 x 1.25
    };
    for (const auto& c : cases)
    {
        const auto rim = A6PanelButtonLookAndFeel::getRim ({0, 0, c.w, c.h}, c.thickness);
        ASSERT_TRUE (rim.has_value()) << c.w << "x" << c.h;
        EXPECT_EQ (rim->round, c.round) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ (rim->area.getX(), 1.25f);
        if (!c.round)
        {
            EXPECT_FLOAT_EQ (rim->cornerRadius, c.radius) << c.w << "x" << c.h;
        }
    }

    // A negative thickness is raised to 0.1 rather than refused.
    const auto thin = A6PanelButtonLookAndFeel::getRim ({0, 0, 40, 40}, -3.0f);
    ASSERT_TRUE (thin.has_value());
    EXPECT_FLOAT_EQ (thin->thickness, 0.1f);
    // Insets of 1.25 on both sides use up the whole width of 2.5, so there is no rim to draw and
    // the result is empty.
    EXPECT_FALSE (A6PanelButtonLookAndFeel::getRim ({0, 0, 2.5f, 20}, 1.5f).has_value());
}

TEST (PanelKey, RimIsDrawnOnlyWhenSwitchedOn)
{
    // Black artwork keeps the red channel at 0, so any red at the sampled point must come from the
    // white rim.
    const auto black = solidPng (juce::Colours::black);
    A6PanelButtonLookAndFeel look (black.getData(), black.getSize(), black.getData(), black.getSize());
    juce::TextButton key;
    key.setSize (80, 30);

    // The middle of the pill's top edge: on the rim line, well inside the key.
    const auto onRim = [&] { return paintBackground (look, key, {}, false, false).getPixelAt (40, 1).getRed(); };
    EXPECT_EQ (onRim(), 0);
    look.outlineEnabled = true;
    look.outlineColour = juce::Colours::white;
    EXPECT_GT (onRim(), 200);
}

TEST (PanelKey, CaptionHonoursTheLayoutOffsetAndStaysInsideTheKey)
{
    const auto grey = solidPng (juce::Colours::grey);
    A6PanelButtonLookAndFeel look (grey.getData(), grey.getSize(), grey.getData(), grey.getSize());
    juce::TextButton key ("A VERY LONG CAPTION THAT CANNOT FIT");
    key.setSize (60, 40);

    const auto plain = inkBounds (paintText (look, key));
    // The caption is far too long for 60 pixels, so this checks that it is shrunk or cut to an
    // area 2 pixels inside the key instead of running over the edge.
    EXPECT_TRUE (juce::Rectangle<int> (2, 2, 56, 36).contains (plain));

    // A tie on purpose: rounding half to even would give 2, while the key must move its text by 3.
    key.getProperties().set (LayoutEditorStyleProperties::buttonTextVerticalOffset, 2.5); // rounds to 3
    const auto moved = inkBounds (paintText (look, key));
    EXPECT_EQ (moved.getY(), plain.getY() + 3);

    key.setButtonText ({});
    EXPECT_TRUE (inkBounds (paintText (look, key)).isEmpty());
}

//==============================================================================
TEST (TopBarButton, InTheBarsOwnColourItIgnoresTheMouseUnlessDrawnDirect)
{
    A6Palette palette;
    A6TopBarButtonLookAndFeel look (palette);
    juce::TextButton button ("MIDI");
    button.setSize (90, 28);
    // The same colour as the bar's buttons is what makes the button ignore the mouse. Setting the
    // property below lifts that for the same colour, so the two halves differ in nothing else.
    const auto colour = palette.a6TopBarButton;

    const auto up = paintBackground (look, button, colour, false, false);
    EXPECT_TRUE (samePixels (up, paintBackground (look, button, colour, true, false)));
    EXPECT_TRUE (samePixels (up, paintBackground (look, button, colour, false, true)));
    EXPECT_EQ (centre (up), palette.a6TopBarButton.getARGB());

    button.getProperties().set (a6UseDirectButtonColoursProperty, true);
    const auto directUp = paintBackground (look, button, colour, false, false);
    EXPECT_FALSE (samePixels (directUp, paintBackground (look, button, colour, true, false)));
    EXPECT_FALSE (samePixels (directUp, paintBackground (look, button, colour, false, true)));
}

TEST (TopBarButton, BrightButtonsTakeTheDarkSchemeWithABrighterRim)
{
    A6Palette palette;
    A6TopBarButtonLookAndFeel look (palette);
    juce::TextButton button;
    button.setSize (90, 28);
    const juce::Colour bright (0xff202326), dark (0xff0a0b0c);

    // The returned fill is not the colour passed in: the given colour selects a scheme, and the
    // scheme and the mouse state supply the fill. The painted centre checked below confirms that
    // drawing uses the same values.
    const auto pressed = look.getAppearance (button, bright, false, true);
    EXPECT_EQ (pressed.fill.getARGB(), 0xff2b2f33u);
    EXPECT_EQ (pressed.rim.getARGB(), juce::Colours::white.withAlpha ((juce::uint8) 245).getARGB());
    EXPECT_FLOAT_EQ (pressed.rimThickness, 1.6f);
    EXPECT_EQ (centre (paintBackground (look, button, bright, false, true)), 0xff2b2f33u);

    const auto up = look.getAppearance (button, dark, false, false);
    EXPECT_EQ (up.fill.getARGB(), 0xff090a0bu);
    EXPECT_EQ (up.rim.getAlpha(), 209);
    EXPECT_FLOAT_EQ (up.rimThickness, 1.2f);
    // Hovering brightens the scheme's own fill, 0xff090a0b, and not the 0xff0a0b0c that was
    // passed.
    EXPECT_EQ (look.getAppearance (button, dark, true, false).fill, juce::Colour (0xff090a0b).brighter (0.18f));

    // Disabled wins over the mouse: highlighted and down are both true here and leave no trace in
    // the result.
    button.setEnabled (false);
    const auto disabled = look.getAppearance (button, bright, true, true);
    EXPECT_EQ (disabled.fill.getARGB(), 0xff4b4e50u);
    EXPECT_EQ (disabled.rim.getAlpha(), 0x57);
    EXPECT_FLOAT_EQ (disabled.rimThickness, 1.0f);
}

TEST (TopBarButton, DirectButtonsShadeTheirOwnColourAndRimInTheirTextColour)
{
    A6Palette palette;
    A6TopBarButtonLookAndFeel look (palette);
    juce::TextButton button;
    // With this property the fill is derived from the colour passed in, darker when pressed and
    // brighter under the mouse, and the rim takes the button's text colour. The thicker 2.2 rim
    // applies even in the bar's own colour.
    button.getProperties().set (a6UseDirectButtonColoursProperty, true);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::orange);
    const juce::Colour red (0xffc02020);

    EXPECT_EQ (look.getAppearance (button, red, false, true).fill, red.darker (0.12f));
    EXPECT_EQ (look.getAppearance (button, red, true, false).fill, red.brighter (0.08f));
    EXPECT_EQ (look.getAppearance (button, red, false, false).rim, juce::Colours::orange);
    EXPECT_FLOAT_EQ (look.getAppearance (button, palette.a6TopBarButton, false, false).rimThickness, 2.2f);
}

//==============================================================================
TEST (MacroButton, ToggledOnDrawsDarkerThanUp)
{
    A6MacroButtonLookAndFeel look;
    juce::TextButton button;
    button.setSize (60, 24);
    const juce::Colour colour (0xff3070c0);

    EXPECT_EQ (centre (paintBackground (look, button, colour, false, false)), colour.getARGB());
    // Only the toggle state changes. The down argument stays false in both calls, so the darker
    // fill is due to the toggle alone.
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (centre (paintBackground (look, button, colour, false, false)), colour.darker (0.12f).getARGB());
}

TEST (AlertButton, DisabledIsDrawnAtThirtyEightPercent)
{
    A6AlertButtonLookAndFeel look;
    juce::TextButton button ("OK");
    button.setSize (80, 28);

    EXPECT_EQ (paintBackground (look, button, juce::Colours::red, false, false).getPixelAt (40, 14).getAlpha(), 255);
    EXPECT_EQ (largestAlpha (paintText (look, button)), 255);

    button.setEnabled (false);
    const auto background = paintBackground (look, button, juce::Colours::red, false, false).getPixelAt (40, 14);
    // 255 x 0.38 = 96.9, rounded to 97. The caption has a disabled alpha of its own, 0x57 = 87,
    // and so ends up a little fainter than the background.
    EXPECT_EQ (background.getAlpha(), 97);
    EXPECT_EQ (largestAlpha (paintText (look, button)), 0x57);
}
