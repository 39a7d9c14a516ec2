#pragma once

#include "style/A6Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

// Where a look draws a button's caption and in which font. The drawing reads
// it from here, and so does the window's check that every caption fits.
struct A6CaptionPlacement
{
    juce::Font font;
    juce::Rectangle<int> area;
};

class A6CaptionPlacer
{
public:
    virtual ~A6CaptionPlacer() = default;
    virtual A6CaptionPlacement getCaptionPlacement (const juce::Button& button) const = 0;
};

// Buttons drawn as the synth's own panel keys: a photograph of the key up and
// one of it pressed, stretched over the button. Toggle buttons are drawn as
// round keys with their caption on the key.
class A6PanelButtonLookAndFeel : public juce::LookAndFeel_V4, public A6CaptionPlacer
{
public:
    A6CaptionPlacement getCaptionPlacement (const juce::Button& button) const override;
    // The five keys of the front panel, each with its up and pressed artwork.
    enum class KeyStyle
    {
        largeBlack,
        largeGrey,
        smallDarkGrey,
        smallBlack,
        smallLightGrey,
    };

    // Decodes both images; one that fails to decode stays invalid and the key
    // falls back to the other image or to a plain dark key.
    A6PanelButtonLookAndFeel (const void* imageData, size_t imageSize, const void* pressedImageData,
                              size_t pressedImageSize);

    // One key style from the embedded artwork.
    static std::unique_ptr<A6PanelButtonLookAndFeel> create (KeyStyle style);

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;

    // Where the rim goes on a key of `bounds`: a circle on a (nearly) square
    // key, a pill on any other. Nothing when the key is too small to hold it.
    struct Rim
    {
        juce::Rectangle<float> area;
        float thickness = 0.0f;
        bool round = false;
        float cornerRadius = 0.0f; // the pill's; a round rim is an ellipse on `area`
    };
    static std::optional<Rim> getRim (juce::Rectangle<float> bounds, float thickness);

    juce::Image normalImage;
    juce::Image pressedImage;

    // Switched on by the layout colour theme whose black keys need a rim to
    // stand out from a black panel.
    bool outlineEnabled = false;
    juce::Colour outlineColour{juce::Colours::white};
    float outlineThickness = 1.5f;

private:
    void drawKey (juce::Graphics& g, juce::Button& button, bool highlighted, bool down, bool asRoundKey);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PanelButtonLookAndFeel)
};

// The flat dark buttons of the top bar and its menus. A button in the bar's
// own colour keeps one look whatever the mouse does, so the bar reads as a
// quiet strip; buttons carrying a6UseDirectButtonColours are drawn from their
// own colours instead.
class A6TopBarButtonLookAndFeel : public juce::LookAndFeel_V4, public A6PaletteSource, public A6CaptionPlacer
{
public:
    A6CaptionPlacement getCaptionPlacement (const juce::Button& button) const override;
    explicit A6TopBarButtonLookAndFeel (const A6Palette& paletteToUse = A6Palette::classic());

    const A6Palette& getA6Palette() const override { return palette; }

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    struct Appearance
    {
        juce::Colour fill;
        juce::Colour rim;
        float rimThickness = 1.0f;
    };
    // The fill and rim of `button` drawn over `backgroundColour` in a state.
    Appearance getAppearance (const juce::Button& button, juce::Colour backgroundColour, bool highlighted,
                              bool down) const;

private:
    const A6Palette& palette;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6TopBarButtonLookAndFeel)
};

// Plain rounded buttons in their own colour: macro and other tool buttons.
class A6MacroButtonLookAndFeel : public juce::LookAndFeel_V4, public A6CaptionPlacer
{
public:
    A6CaptionPlacement getCaptionPlacement (const juce::Button& button) const override;
    A6MacroButtonLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6MacroButtonLookAndFeel)
};

// The buttons of our own alerts and popups: black with a white rim, whatever
// colour the button carries, so every dialog looks the same on every theme.
class A6AlertButtonLookAndFeel : public juce::LookAndFeel_V4, public A6CaptionPlacer
{
public:
    A6CaptionPlacement getCaptionPlacement (const juce::Button& button) const override;
    A6AlertButtonLookAndFeel() = default;

    // Gives a button this look and white texts, on or off.
    void applyTo (juce::TextButton& button);

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6AlertButtonLookAndFeel)
};
