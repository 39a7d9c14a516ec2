#pragma once

#include "data/layout/A6LcdLargeFont.h"
#include "style/A6Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Paints an LCD screen (no text) into `area`: flat, or with the glass body,
// glare, scan lines and rims of the realistic look. Every LCD-like element
// calls this so they all switch look together; `realistic` is the window
// palette's a6UseRealisticLcdScreen.
void drawA6LcdScreenBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background,
                                juce::Colour text, juce::Colour outline, bool realistic);

// The rules behind the realistic screen, kept apart so they can be checked
// without comparing pixels.
namespace A6LcdScreen
{
// Dark screens (HSB brightness below 0.35) take stronger glare and rims.
bool usesDarkBackgroundConstants (juce::Colour background);
// The y positions of the bright scan lines; each has a dim twin one pixel lower.
std::vector<float> scanLinePositions (float y, float height);
} // namespace A6LcdScreen

// Draws text with the dot-matrix font: every lit dot a filled square whose
// side (the unit) is one LCD dot in pixels, fitted into a rectangle.
struct A6LcdBitmapText
{
    struct DrawOptions
    {
        int justification = juce::Justification::centred;
        juce::Colour litColour;
        juce::Colour unlitColour;
        A6LcdLargeFont::Variant variant = A6LcdLargeFont::authentic;
        bool drawUnlitCells = false;
        float minimumUnit = 0.0f;      // below this the text is cut instead of shrunk
        float unlitMinimumUnit = 0.0f; // the dark dot grid only from this dot size
        float verticalOffset = 0.0f;
        float textScale = 1.0f; // 0.25..1 of the largest dot size that fits
        float fixedUnit = 0.0f; // > 0: this dot size instead of fitting
    };

    static juce::String fitTextToUnits (const juce::String& text, int units, A6LcdLargeFont::Variant variant);
    static void drawTextLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                              DrawOptions options);

    // A printed caption: the text in capitals in the normalized font, lit dots
    // only, cut rather than shrunk below `minimumUnit`.
    static void drawCaption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                             juce::Colour colour, juce::Justification justification, float minimumUnit);
};

// Draws plain value-box labels as LCD screens, with the bitmap font or the
// label's own font as the FONT preference says.
class A6ValueBoxLabelLookAndFeel : public juce::LookAndFeel_V4, public A6PaletteSource
{
public:
    explicit A6ValueBoxLabelLookAndFeel (const A6Palette& paletteToUse = A6Palette::classic());

    const A6Palette& getA6Palette() const override { return palette; }
    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    bool useBitmapFont = true;
    A6LcdLargeFont::Variant fontVariant = A6LcdLargeFont::authentic;
    // Used when the label carries no lcdVerticalShift property of its own.
    int lcdTextShift = 0;

private:
    const A6Palette& palette;
};

// The text colour of a disabled LCD element: the alpha scaled down, rounded
// and capped, the colour itself kept.
juce::Colour a6DimmedTextColour (juce::Colour colour, float alphaFactor);

// What the LCD labels and the value boxes paint alike: the screen in the
// label's colours (half a pixel in on the realistic look), the text colour
// (dimmed while the label or a parent is disabled), and the label's text in
// the dot-matrix font over its unlit dot grid.
void drawA6LcdLabelScreen (juce::Graphics& g, const juce::Label& label, bool realistic);
juce::Colour a6LcdLabelTextColour (const juce::Label& label);
void drawA6LcdLabelBitmapText (juce::Graphics& g, const juce::Label& label, juce::Rectangle<int> area,
                               A6LcdLargeFont::Variant variant, float textScale);
