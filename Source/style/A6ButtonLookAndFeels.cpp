/*
 * Paints four families of buttons from their state, colours and component properties. For a text
 * button JUCE asks a look for the background first and the caption second; a toggle button gets
 * both in one call. The panel look stretches key pictures over the button and can add a rim on
 * top, while the flat looks fill and stroke one shared rounded outline. Captions are drawn in the
 * font and box that the same look's getCaptionPlacement returns, so a changed margin or font size
 * reaches the drawing and whoever measures the caption together. Nothing is remembered per button
 * between paints.
 */
#include "style/A6ButtonLookAndFeels.h"

#include "BinaryData.h"
#include "style/A6EmbeddedImages.h"

#include <cmath>

namespace
{
// The outline of the flat looks: half a pixel in, so a one-pixel line lands on whole pixels.
juce::Rectangle<float> outlineArea (const juce::Component& button)
{
    // A 40 x 20 button gives a 39 x 19 area that ends at (39.5, 19.5), so the right and bottom
    // lines stay inside too. The clamp keeps an empty button from producing a negative size.
    return {0.5f, 0.5f, (float) juce::jmax (button.getWidth() - 1, 0), (float) juce::jmax (button.getHeight() - 1, 0)};
}

float fontSizeOr (const juce::Component& component, float fallback)
{
    // A missing size, zero and a negative number all lead to the fallback, so no font is made with
    // a height that cannot be drawn.
    const auto size = A6StyleProperties::readNumber (component.getProperties(), LayoutEditorStyleProperties::fontSize);
    return size.has_value() && *size > 0.0 ? (float) *size : fallback;
}

// Only the toggle state picks the colour: a button held down but not toggled on keeps its off
// colour.
juce::Colour textColourFor (const juce::Button& button)
{
    return button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                      : juce::TextButton::textColourOffId);
}

void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area)
{
    // With one line allowed, JUCE first squeezes a caption that is too wide and then shortens it
    // with an ellipsis; it does not wrap.
    g.drawFittedText (text, area, juce::Justification::centred, 1);
}

// The totals cover both sides together, so a left of 8 with a horizontal total of 16 leaves 8 on
// the right as well. For a 100 x 24 button, (8, 2, 16, 4) gives a box of 84 x 20 at (8, 2).
juce::Rectangle<int> insetBox (const juce::Component& c, int left, int top, int horizontalTotal, int verticalTotal)
{
    return {left, top, juce::jmax (c.getWidth() - horizontalTotal, 0), juce::jmax (c.getHeight() - verticalTotal, 0)};
}

// Points at picture data compiled into the binary, so copies are cheap and nobody frees it. The
// sizes are ints as BinaryData declares them and are cast where the look is built.
struct KeyArtwork
{
    const char* normal;
    int normalSize;
    const char* pressed;
    int pressedSize;
};

KeyArtwork artworkFor (A6PanelButtonLookAndFeel::KeyStyle style)
{
    using Style = A6PanelButtonLookAndFeel::KeyStyle;
    switch (style)
    {
        case Style::largeBlack:
            return {BinaryData::LargeBlack_png, BinaryData::LargeBlack_pngSize, BinaryData::LargeBlackDepressed_png,
                    BinaryData::LargeBlackDepressed_pngSize};
        case Style::largeGrey:
            return {BinaryData::LargeGrey_png, BinaryData::LargeGrey_pngSize, BinaryData::LargeGreyDepressed_png,
                    BinaryData::LargeGreyDepressed_pngSize};
        case Style::smallDarkGrey:
            return {BinaryData::SmallDarkGreyButton_png, BinaryData::SmallDarkGreyButton_pngSize,
                    BinaryData::SmallDarkGreyButtonDepressed_png, BinaryData::SmallDarkGreyButtonDepressed_pngSize};
        case Style::smallBlack:
            return {BinaryData::SmallBlackButton_png, BinaryData::SmallBlackButton_pngSize,
                    BinaryData::SmallBlackButtonDepressed_png, BinaryData::SmallBlackButtonDepressed_pngSize};
        case Style::smallLightGrey:
            // Leaves the switch for the return below it, which also serves a value outside the
            // enum, so every path returns artwork.
            break;
    }
    return {BinaryData::SmallLightGreyButton_png, BinaryData::SmallLightGreyButton_pngSize,
            BinaryData::SmallLightGreyButtonDepressed_png, BinaryData::SmallLightGreyButtonDepressed_pngSize};
}

juce::Image decode (const void* data, size_t size)
{
    return decodeA6EmbeddedImage (data, size);
}
} // namespace

//==============================================================================
A6PanelButtonLookAndFeel::A6PanelButtonLookAndFeel (const void* imageData, size_t imageSize,
                                                    const void* pressedImageData, size_t pressedImageSize)
    : normalImage (decode (imageData, imageSize))
    , pressedImage (decode (pressedImageData, pressedImageSize))
{
}

std::unique_ptr<A6PanelButtonLookAndFeel> A6PanelButtonLookAndFeel::create (KeyStyle style)
{
    const auto art = artworkFor (style);
    return std::make_unique<A6PanelButtonLookAndFeel> (art.normal, (size_t) art.normalSize, art.pressed,
                                                       (size_t) art.pressedSize);
}

// A stroke is centred on its path, so the path moves in by half the thickness plus half a pixel to
// keep the whole line inside the key. At thickness 1.5 the inset is 1.25: a 40 x 40 key gets a
// round rim on 37.5 x 37.5, a 60 x 24 key a pill on 57.5 x 21.5 with radius 10.75.
std::optional<A6PanelButtonLookAndFeel::Rim> A6PanelButtonLookAndFeel::getRim (juce::Rectangle<float> bounds,
                                                                               float thickness)
{
    Rim rim;
    // A zero or negative thickness still yields a hairline; whether there is a rim at all is
    // decided by outlineEnabled in drawKey.
    rim.thickness = juce::jmax (thickness, 0.1f);
    const auto inset = rim.thickness / 2.0f + 0.5f;
    rim.area = {bounds.getX() + inset, bounds.getY() + inset, bounds.getWidth() - 2.0f * inset,
                bounds.getHeight() - 2.0f * inset};
    // At thickness 1.5 a key 2.5 pixels wide or less has no area left, and the caller then draws
    // no rim.
    if (rim.area.getWidth() <= 0.0f || rim.area.getHeight() <= 0.0f)
        return std::nullopt;

    // One pixel of difference still counts as square, so a 40 x 41 key gets an ellipse rather than
    // a pill.
    rim.round = std::abs (rim.area.getWidth() - rim.area.getHeight()) <= 1.0f;
    rim.cornerRadius = rim.round ? 0.0f : rim.area.getHeight() / 2.0f;
    return rim;
}

void A6PanelButtonLookAndFeel::drawKey (juce::Graphics& g, juce::Button& button, bool highlighted, bool down,
                                        bool asRoundKey)
{
    const auto bounds = button.getLocalBounds().toFloat();
    const auto w = bounds.getWidth(), h = bounds.getHeight();
    // A button that is toggled on stays drawn as pressed after the mouse lets go.
    const bool pressed = down || button.getToggleState();
    // A missing pressed picture is replaced by the up picture. It does not work the other way
    // round: without the up picture a key that is up is painted plain, even when the pressed one
    // decoded.
    const auto& image = pressed && pressedImage.isValid() ? pressedImage : normalImage;

    if (image.isValid())
    {
        // Restores the resampling quality at the end of this block, before the rim is drawn.
        juce::Graphics::ScopedSaveState state (g);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (image, bounds, juce::RectanglePlacement::stretchToFit);

        if (highlighted && !pressed)
        {
            // The cast selects the withAlpha overload that counts from 0 to 255; 0x14 is 20 of
            // 255, about 8 percent white over the picture.
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x14));
            // Keeps the glow 3 pixels inside each edge; the clamps cover keys narrower or lower
            // than 6 pixels.
            const juce::Rectangle<float> glow (3.0f, 3.0f, juce::jmax (w - 6.0f, 0.0f), juce::jmax (h - 6.0f, 0.0f));
            if (asRoundKey)
                g.fillEllipse (glow);
            else
                g.fillRoundedRectangle (glow, 7.0f);
        }
    }
    else
    {
        g.setColour (juce::Colour (pressed ? 0xff101010 : 0xff242424));
        if (asRoundKey)
            g.fillEllipse (bounds);
        else
            g.fillRoundedRectangle (bounds, 8.0f);
    }

    // The rim comes last so that it lies over the picture or the plain key. Its shape follows the
    // key's proportions and not asRoundKey, so a 60 x 24 toggle has an elliptical glow but a pill
    // rim.
    if (!outlineEnabled)
        return;
    if (const auto rim = getRim (bounds, outlineThickness))
    {
        g.setColour (outlineColour);
        if (rim->round)
            g.drawEllipse (rim->area, rim->thickness);
        else
            g.drawRoundedRectangle (rim->area, rim->cornerRadius, rim->thickness);
    }
}

void A6PanelButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    drawKey (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown, false);
}

A6CaptionPlacement A6PanelButtonLookAndFeel::getCaptionPlacement (const juce::Button& button) const
{
    // The button's type decides the placement. Toggle buttons have wider margins and a smaller
    // default font, and the vertical offset property is not read for them.
    if (dynamic_cast<const juce::ToggleButton*> (&button) != nullptr)
        return {juce::Font (fontSizeOr (button, 14.0f), juce::Font::bold), insetBox (button, 6, 6, 12, 12)};
    const auto offset =
        A6StyleProperties::readNumber (button.getProperties(), LayoutEditorStyleProperties::buttonTextVerticalOffset)
            .value_or (0.0);
    // Moves the box without shrinking it, so a large offset can carry it past the edge. On a 50 x
    // 30 button an offset of 2.5 rounds to 3, and the 26 pixel high box runs from 5 to 31.
    return {juce::Font (fontSizeOr (button, 16.0f), juce::Font::bold),
            insetBox (button, 2, 2, 4, 4).translated (0, (int) std::lround (offset))};
}

void A6PanelButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto text = button.getButtonText();
    if (text.isEmpty())
        return;

    const auto placement = getCaptionPlacement (button);
    // The white is fixed: the button's own text colours have no effect in this look.
    g.setColour (juce::Colours::white);
    g.setFont (placement.font);
    drawFittedLine (g, text, placement.area);
}

void A6PanelButtonLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                                 bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // JUCE paints a ToggleButton through this single call, so the key has to be drawn here before
    // its caption.
    drawKey (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown, true);

    const auto text = button.getButtonText();
    if (text.isEmpty())
        return;
    const auto placement = getCaptionPlacement (button);
    g.setColour (juce::Colours::white);
    g.setFont (placement.font);
    drawFittedLine (g, text, placement.area);
}

//==============================================================================
A6TopBarButtonLookAndFeel::A6TopBarButtonLookAndFeel (const A6Palette& paletteToUse)
    : palette (paletteToUse)
{
}

// Fill and rim are chosen separately but in the same order of precedence: disabled, direct
// colours, the bar's own colour, any other colour. Keep the two chains in step, or a button could
// get the fill of one case with the rim of another.
A6TopBarButtonLookAndFeel::Appearance A6TopBarButtonLookAndFeel::getAppearance (const juce::Button& button,
                                                                                juce::Colour background,
                                                                                bool highlighted, bool down) const
{
    // The match is exact, alpha included: a colour one step off counts as another colour. The
    // palette is held by reference, so it must outlive this look.
    const bool isDefault = background == palette.a6TopBarButton;
    const bool direct = A6StyleProperties::readFlag (button.getProperties(), a6UseDirectButtonColoursProperty, false);
    const auto largestChannel = juce::jmax (background.getRed(), background.getGreen(), background.getBlue());
    // The limit lies at 20.4 of 255, so a strongest channel of 21 is bright and one of 20 is dark.
    const bool bright = (float) largestChannel / 255.0f > 0.08f;
    // Without the direct flag a button in another colour never shows that colour; it only selects
    // one of these two base greys and the matching rim.
    const juce::Colour base (bright ? 0xff202326 : 0xff090a0b);

    Appearance look;
    if (!button.isEnabled())
        look.fill = juce::Colour (0xff4b4e50);
    else if (direct)
        look.fill = down ? background.darker (0.12f) : highlighted ? background.brighter (0.08f) : background;
    else if (isDefault)
        look.fill = palette.a6TopBarButton;
    else
        look.fill = down ? juce::Colour (0xff2b2f33) : highlighted ? base.brighter (0.18f) : base;

    if (!button.isEnabled())
    {
        look.rim = juce::Colours::white.withAlpha ((juce::uint8) 0x57);
        look.rimThickness = 1.0f;
    }
    else if (direct)
    {
        look.rim = textColourFor (button);
        // The bar's own colour is tested before brightness, so such a button keeps the 2.2 rim
        // however dark or bright the palette makes it.
        look.rimThickness = isDefault ? 2.2f : bright ? 1.6f : 1.2f;
    }
    else if (isDefault)
    {
        look.rim = juce::Colours::white;
        look.rimThickness = 2.2f;
    }
    else
    {
        look.rim = juce::Colours::white.withAlpha ((juce::uint8) (bright ? 245 : 209));
        look.rimThickness = bright ? 1.6f : 1.2f;
    }
    return look;
}

void A6TopBarButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                      const juce::Colour& backgroundColour,
                                                      bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto look = getAppearance (button, backgroundColour, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    const auto area = outlineArea (button);
    g.setColour (look.fill);
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (look.rim);
    // The stroke is centred on a line half a pixel in, so at 2.2 it reaches 1.1 outwards; 0.6 of
    // that falls outside the button and about 1.6 shows.
    g.drawRoundedRectangle (area, 4.0f, look.rimThickness);
}

void A6TopBarButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const bool direct = A6StyleProperties::readFlag (button.getProperties(), a6UseDirectButtonColoursProperty, false);
    auto colour = direct ? textColourFor (button) : juce::Colours::white;
    // Replaces the alpha rather than scaling it: a disabled caption has 117 of 255, about 46
    // percent, whatever alpha its colour had.
    if (!button.isEnabled())
        colour = colour.withAlpha ((juce::uint8) 0x75);
    g.setColour (colour);
    const auto placement = getCaptionPlacement (button);
    g.setFont (placement.font);
    drawFittedLine (g, button.getButtonText(), placement.area);
}

A6CaptionPlacement A6TopBarButtonLookAndFeel::getCaptionPlacement (const juce::Button& button) const
{
    return {juce::Font (fontSizeOr (button, 13.5f), juce::Font::bold), insetBox (button, 8, 2, 16, 4)};
}

//==============================================================================
void A6MacroButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                     const juce::Colour& backgroundColour,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Pressed is tested before highlighted, so a toggled-on button stays dark while the mouse is
    // over it and does not brighten.
    const bool pressed = shouldDrawButtonAsDown || button.getToggleState();
    const auto fill = pressed                         ? backgroundColour.darker (0.12f)
                      : shouldDrawButtonAsHighlighted ? backgroundColour.brighter (0.08f)
                                                      : backgroundColour;
    const auto area = outlineArea (button);
    g.setColour (fill);
    g.fillRoundedRectangle (area, 4.0f);
    // About 70 percent black, so the border comes out as a darker shade of the fill beneath it.
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0xb2));
    g.drawRoundedRectangle (area, 4.0f, 1.2f);
}

void A6MacroButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (textColourFor (button));
    const auto placement = getCaptionPlacement (button);
    g.setFont (placement.font);
    drawFittedLine (g, button.getButtonText(), placement.area);
}

A6CaptionPlacement A6MacroButtonLookAndFeel::getCaptionPlacement (const juce::Button& button) const
{
    return {juce::Font (fontSizeOr (button, 12.5f), juce::Font::bold), insetBox (button, 6, 2, 12, 4)};
}

//==============================================================================
void A6AlertButtonLookAndFeel::applyTo (juce::TextButton& button)
{
    // The button does not own the look. This object must outlive the button, or the button must
    // get setLookAndFeel (nullptr) first; JUCE asserts in debug builds when a look dies while
    // still in use.
    button.setLookAndFeel (this);
    // This look's drawButtonText paints its own white and does not read these two colours. They
    // are for whoever asks the button for them, and they stay on it after a change of look.
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}

void A6AlertButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const float opacity = button.isEnabled() ? 1.0f : 0.38f;
    // JUCE reports a held button as highlighted too, so down has to be tested first or its colour
    // would never appear.
    const juce::uint32 rgb = shouldDrawButtonAsDown ? 0x1d2225 : shouldDrawButtonAsHighlighted ? 0x12171a : 0x050607;
    const auto area = outlineArea (button);

    // The rgb values carry no alpha, so without withAlpha the fill would be invisible. Disabled
    // gives 255 x 0.38 = 96.9, rounded to 97.
    g.setColour (juce::Colour (rgb).withAlpha ((juce::uint8) std::lround (255.0f * opacity)));
    g.fillRoundedRectangle (area, 5.0f);
    // This is the overload that takes 0 to 1: a disabled button at rest gets 0.58 x 0.38, about
    // 0.22.
    g.setColour (juce::Colours::white.withAlpha ((shouldDrawButtonAsHighlighted ? 0.9f : 0.58f) * opacity));
    g.drawRoundedRectangle (area, 5.0f, shouldDrawButtonAsHighlighted ? 2.0f : 1.3f);
}

void A6AlertButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (button.isEnabled() ? juce::Colours::white : juce::Colours::white.withAlpha ((juce::uint8) 0x57));
    const auto placement = getCaptionPlacement (button);
    g.setFont (placement.font);
    drawFittedLine (g, button.getButtonText(), placement.area);
}

A6CaptionPlacement A6AlertButtonLookAndFeel::getCaptionPlacement (const juce::Button& button) const
{
    // The size is fixed at 13; unlike the other looks this one ignores the fontSize property.
    return {juce::Font (13.0f, juce::Font::bold), insetBox (button, 7, 2, 14, 4)};
}
