/*
 * Paints the routing view off screen and judges the result by its pixels. Each painting test
 * builds a RoutingScreen, sets the view's public members directly and takes a fresh snapshot, so
 * it waits for no repaint. One test asks which of two colours a pixel is nearer to, and another
 * compares a whole strip exactly. The last test needs no view and checks the static text
 * formatters alone.
 */
#include "widgets/RoutingLcdDisplay.h"
#include "StyleTestSupport.h"

#include <gtest/gtest.h>

// The routing screens draw their members; a few pixels of the signal flow
// show whether an element is drawn active or in the inactive grey.

namespace
{
// A signal-flow view 300 x 176, on a flat screen of its window's palette.
struct RoutingScreen
{
    // Members are destroyed in reverse order, so the view goes before the window it was added to.
    PaletteWindow window;
    RoutingLcdDisplay view;

    RoutingScreen()
    {
        window.palette.a6UseRealisticLcdScreen = false;
        window.add (view, { 0, 0, 300, 176 });
        view.setText ("ANALOG EFFECTS", juce::dontSendNotification);
        view.showsSignalFlow = true;
        setA6LcdLabelColours (view, true);
    }

    juce::Image paint() { return view.createComponentSnapshot (view.getLocalBounds(), false); }

    // The content box of the signal flow, as the view lays it out.
    float x0 = 7.0f, w = 286.0f, y0 = 19.0f, h = 151.0f;
};

// Sums the three channel differences and ignores alpha: 0 for equal colours, 765 between black and
// white.
float distance (juce::Colour a, juce::Colour b)
{
    return std::abs ((float) a.getRed() - b.getRed()) + std::abs ((float) a.getGreen() - b.getGreen())
           + std::abs ((float) a.getBlue() - b.getBlue());
}
} // namespace

TEST (RoutingLcdDisplay, TheDistortionBranchIsGreyWithoutASend)
{
    RoutingScreen screen;
    auto& v = screen.view;
    const auto text = v.findColour (juce::Label::textColourId);
    const juce::Colour grey (0xff626860);

    // Arrow 12, from the trunk into the distortion's SEND box, at mid-shaft.
    const auto xT = screen.x0 + 0.01f * screen.w + 22.5f;
    const auto xSend = screen.x0 + 0.18f * screen.w;
    const auto cB = screen.y0 + 0.34f * screen.h + 13.0f;
    const auto probe = [&]
    {
        const auto image = screen.paint();
        // Here xT is 32.36, xSend 58.48 and cB 83.34, so the pixel read is (43, 83).
        return image.getPixelAt ((int) ((xT + xSend - 4.0f) / 2.0f), (int) std::round (cB));
    };

    v.analog.distortionSend = 0;
    const auto off = probe();
    // Nearness decides instead of equality, so a pixel blended with its surroundings still counts
    // for the closer colour.
    EXPECT_LT (distance (off, grey), distance (off, text));
    v.analog.distortionSend = 40;
    const auto on = probe();
    EXPECT_LT (distance (on, text), distance (on, grey));
}

TEST (RoutingLcdDisplay, TheTotalLineFollowsTheMainReadouts)
{
    RoutingScreen screen;
    auto& v = screen.view;
    // The band of the total, 12 pixels ending 6 above the bottom edge.
    const auto band = [&]
    {
        const auto image = screen.paint();
        // Covers rows 158 to 169. The clipped image shares the snapshot's pixels and keeps them
        // alive after the local goes, and each paint makes a new image, so earlier bands stay as
        // taken.
        return image.getClippedImage ({ 9, 176 - 12 - 6, 282, 12 });
    };
    const auto differs = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return true;
        return false;
    };

    v.analog.voiceMixLevel = 100;
    const auto hundred = band();
    v.analog.voiceToMain = false; // the voice leaves the total: 0
    const auto zero = band();
    EXPECT_TRUE (differs (hundred, zero));
    v.analog.voiceToMain = true;
    // The identical strip must come back, which ties the earlier difference to voiceToMain and not
    // to paints that vary by themselves.
    EXPECT_FALSE (differs (hundred, band()));
}

TEST (RoutingLcdDisplay, AnyLayoutPaintsAtAnySize)
{
    RoutingScreen screen;
    auto& v = screen.view;
    for (const auto& size : { juce::Rectangle<int> (0, 0, 10, 10), juce::Rectangle<int> (0, 0, 3, 2),
                              juce::Rectangle<int> (0, 0, 400, 176) })
    {
        v.setBounds (size);
        // Layout 0 is the signal flow, 1 to 5 set one digital flag each, and 6 leaves those five
        // flags false. Every flag is assigned on each pass, so nothing carries over.
        for (int layout = 0; layout < 7; ++layout)
        {
            v.showsSignalFlow = layout == 0;
            v.showsDigitalEffects = layout > 0;
            v.digital.parallelLayout = layout == 1;
            v.digital.dualMonoLayout = layout == 2;
            v.digital.multiChainLayout = layout == 3;
            v.digital.tripleChainLayout = layout == 4;
            v.digital.panAvailable = layout == 5;
            const auto image = v.createComponentSnapshot (v.getLocalBounds(), false);
            // The width follows from the bounds, not from what was drawn; the pass mainly shows
            // that painting completes, even in 3 x 2 pixels.
            EXPECT_EQ (image.getWidth(), size.getWidth());
        }
    }
}

TEST (RoutingLcdDisplay, PanAndParallelOutputTexts)
{
    EXPECT_EQ (RoutingLcdDisplay::formatPanValueText (0), "C");
    EXPECT_EQ (RoutingLcdDisplay::formatPanValueText (-25), "L 25");
    EXPECT_EQ (RoutingLcdDisplay::formatPanValueText (33), "R 33");
    EXPECT_EQ (RoutingLcdDisplay::formatParallelOutputLabel (" rm out "), "RM\nOUTPUT");
    EXPECT_EQ (RoutingLcdDisplay::formatParallelOutputLabel ("OUT"), "OUTPUT");
    EXPECT_EQ (RoutingLcdDisplay::formatParallelOutputLabel ("OUT 1"), "OUT 1");
    EXPECT_EQ (RoutingLcdDisplay::formatParallelOutputLabel ("HL OUT L"), "HL\nOUTPUT L");
}
