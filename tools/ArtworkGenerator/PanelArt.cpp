/*
 * Paints the panel's images from geometry, gradients and soft shadows. panelImages() is the way
 * in: its table pairs a file name and pixel size with a small function that takes the image to
 * paint. Those functions pick the colours and the state and hand over to one shared painter per
 * kind of control, so the raised and pressed key, or the lit and unlit lamp, come from the same
 * code. The painters work from back to front, later shapes covering earlier ones, so the order of
 * their steps is part of the picture.
 */
#include "ArtworkCommon.h"

// The panel controls, drawn as seen from straight above under a light from the
// top: keys (up and pressed), LEDs, the knob, the fader cap, the bottom-bar
// texture and the logos.
namespace Artwork
{
namespace
{
using juce::Colour;
using juce::ColourGradient;
using juce::Graphics;
using juce::Image;
using juce::Path;
using juce::Point;
using juce::Rectangle;

//==============================================================================
// Keys. A key sits in a dark slot in the panel; its side wall shows below its
// top face. Pressed, the face sinks into the slot: less wall, a smaller
// shadow, a darker face and the slot's rim shading its top edge.
struct KeyLook
{
    Colour faceTop;
    Colour faceBottom;
    Colour wall;
    Colour rimLight;
};

// The looks are filled by position, so the colours must stay in the order of the KeyLook fields:
// face top, face bottom, wall, rim light.
const KeyLook blackKey{Colour (0xff34363a), Colour (0xff18191b), Colour (0xff0a0a0b), Colour (0xff6a6d72)};
const KeyLook greyKey{Colour (0xff8a8e93), Colour (0xff62666b), Colour (0xff383b3e), Colour (0xffc4c8cc)};
const KeyLook darkGreyKey{Colour (0xff5c6064), Colour (0xff3b3e41), Colour (0xff1e2022), Colour (0xff989ca0)};
const KeyLook lightGreyKey{Colour (0xffdcdee0), Colour (0xffb0b3b6), Colour (0xff74777a), Colour (0xfff8f9fa)};

// Paints the top face over a wall the caller has already drawn. The edge lines come last, so that
// no fill covers them. A caller that paints more on the face afterwards passes shadeTop as false
// and adds the press shadow itself, as drawSmallKey does.
void drawKeyFace (Graphics& g, const Path& face, Rectangle<float> faceBounds, const KeyLook& look, bool pressed,
                  bool shadeTop = true)
{
    const auto shade = pressed ? 0.78f : 1.0f;
    auto top = look.faceTop.withMultipliedBrightness (shade);
    auto bottom = look.faceBottom.withMultipliedBrightness (shade);

    g.setGradientFill (ColourGradient (top, 0.0f, faceBounds.getY(), bottom, 0.0f, faceBounds.getBottom(), false));
    g.fillPath (face);

    // Satin finish: a soft band of light over the upper part of the face and
    // a gentle fall-off towards the sides, as on a slightly domed cap.
    {
        // The clip keeps the two rectangle fills inside the rounded outline. Restoring the state
        // at the end of the block lifts it again; otherwise the strokes below would lose their
        // outer half.
        Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (face);
        ColourGradient band (juce::Colours::white.withAlpha (pressed ? 0.04f : 0.10f), 0.0f, faceBounds.getY(),
                             juce::Colours::transparentWhite, 0.0f, faceBounds.getY() + faceBounds.getHeight() * 0.5f,
                             false);
        g.setGradientFill (band);
        g.fillRect (faceBounds);
        ColourGradient sides (juce::Colours::black.withAlpha (0.18f), faceBounds.getX(), 0.0f,
                              juce::Colours::black.withAlpha (0.18f), faceBounds.getRight(), 0.0f, false);
        // The two clear stops confine the darkening to 12 percent of the width at either side,
        // about 58 pixels each on a face 484 pixels wide.
        sides.addColour (0.12, juce::Colours::transparentBlack);
        sides.addColour (0.88, juce::Colours::transparentBlack);
        g.setGradientFill (sides);
        g.fillRect (faceBounds);
    }

    if (pressed && shadeTop)
        innerTopShadow (g, face, faceBounds, faceBounds.getHeight() * 0.28f, 0.7f);

    // Edge light: bright along the top rim, fading towards the bottom.
    {
        Graphics::ScopedSaveState state (g);
        g.setGradientFill (ColourGradient (look.rimLight.withAlpha (pressed ? 0.35f : 0.8f), 0.0f, faceBounds.getY(),
                                           look.rimLight.withAlpha (0.0f), 0.0f, faceBounds.getCentreY(), false));
        g.strokePath (face, juce::PathStrokeType (2.5f));
    }
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.strokePath (face, juce::PathStrokeType (1.2f));
}

// Builds a wide key from the slot upwards, with all bounds taken from the image size. For a raised
// key at 512 by 256 the slot spans y 6 to 250, the footprint 13 to 243 and the face 13 to 225, and
// the wall reaches down to 240.
void drawLargeKey (Image& image, const KeyLook& look, bool pressed)
{
    Graphics g (image);
    const auto w = (float) image.getWidth();
    const auto h = (float) image.getHeight();

    const Rectangle<float> slot (6.0f, 6.0f, w - 12.0f, h - 12.0f);
    const Rectangle<float> footprint = slot.reduced (8.0f, 7.0f);
    const auto corner = 22.0f;
    const auto wallHeight = pressed ? 4.0f : 15.0f;
    const auto sink = pressed ? 8.0f : 0.0f;

    Path slotPath;
    slotPath.addRoundedRectangle (slot, corner + 6.0f);
    g.setColour (Colour (0xff050505).withAlpha (0.85f));
    g.fillPath (slotPath);
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    g.strokePath (slotPath, juce::PathStrokeType (1.5f));

    // The trim makes room for the wall, plus 3 pixels of visible slot under a raised key. Pressed,
    // the trim shrinks from 18 to 4 and the face moves down by 8, so its top edge drops from y 13
    // to 21.
    auto faceBounds = footprint.withTrimmedBottom (wallHeight + (pressed ? 0.0f : 3.0f)).translated (0.0f, sink);
    // The wall starts at the face's own top and is merely longer, so the face covers all but its
    // lowest part and no gap opens beside the rounded corners.
    auto wallBounds = faceBounds.withHeight (faceBounds.getHeight() + wallHeight);

    Path wall;
    wall.addRoundedRectangle (wallBounds, corner);
    // The shadow is blurred from the whole shape, its inside included, so it has to go down before
    // the wall is filled.
    juce::DropShadow (juce::Colours::black.withAlpha (pressed ? 0.5f : 0.9f), pressed ? 4 : 12, {0, pressed ? 1 : 5})
        .drawForPath (g, wall);
    g.setGradientFill (ColourGradient (look.wall.brighter (0.25f), 0.0f, faceBounds.getBottom() - corner, look.wall,
                                       0.0f, wallBounds.getBottom(), false));
    g.fillPath (wall);

    Path face;
    face.addRoundedRectangle (faceBounds, corner);
    drawKeyFace (g, face, faceBounds, look, pressed);
}

// Works in the same order as drawLargeKey, then lays a dish on the face. At 510 by 512 the slot
// radius is 249 and the key radius 229, or about 222 when pressed. A raised face spans y 20 to 478
// and its wall ends at 494, inside the slot's lower edge at 505.
void drawSmallKey (Image& image, const KeyLook& look, bool pressed)
{
    Graphics g (image);
    const Point<float> centre ((float) image.getWidth() * 0.5f, (float) image.getHeight() * 0.5f);
    const auto slotRadius = juce::jmin ((float) image.getWidth(), (float) image.getHeight()) * 0.5f - 6.0f;
    // Pressed, the key is further from the eye and looks a touch smaller.
    const auto keyRadius = (slotRadius - 20.0f) * (pressed ? 0.97f : 1.0f);
    const auto wallHeight = pressed ? 4.0f : 16.0f;
    const auto faceCentre = centre.translated (0.0f, pressed ? 3.0f : -7.0f);

    auto slot = circle (centre, slotRadius);
    g.setColour (Colour (0xff050505).withAlpha (0.85f));
    g.fillPath (slot);
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    g.strokePath (slot, juce::PathStrokeType (1.5f));

    // Two equal circles, one shifted down by wallHeight, stand in for the side of a cylinder. They
    // miss its straight sides by very little: for a raised key, sqrt (229 * 229 - 8 * 8) is
    // 228.86, or 0.14 pixel short.
    Path wall = circle (faceCentre, keyRadius);
    wall.addEllipse (faceCentre.x - keyRadius, faceCentre.y - keyRadius + wallHeight, keyRadius * 2.0f,
                     keyRadius * 2.0f);
    // The overlap of the circles must count as inside. Under the even-odd rule it would be a hole,
    // and it is nearly the whole key.
    wall.setUsingNonZeroWinding (true);
    juce::DropShadow (juce::Colours::black.withAlpha (pressed ? 0.5f : 0.9f), pressed ? 4 : 14, {0, pressed ? 1 : 6})
        .drawForPath (g, wall);
    g.setColour (look.wall);
    g.fillPath (wall);

    auto face = circle (faceCentre, keyRadius);
    auto faceBounds = face.getBounds();
    // shadeTop is false because the dish drawn next would cover part of the shadow; it is added at
    // the end instead.
    drawKeyFace (g, face, faceBounds, look, pressed, false);

    // The shallow dish in the middle of a round key: shaded opposite to the rim.
    const auto dishRadius = keyRadius * 0.62f;
    auto dish = circle (faceCentre, dishRadius);
    // Has to equal the factor in drawKeyFace, or the dish of a pressed key would differ from its
    // face in brightness.
    const auto shade = pressed ? 0.78f : 1.0f;
    // The face colours are swapped: in a hollow lit from the top, the upper slope lies in shade
    // and the lower one catches the light.
    g.setGradientFill (ColourGradient (look.faceBottom.withMultipliedBrightness (shade), 0.0f,
                                       faceCentre.y - dishRadius, look.faceTop.withMultipliedBrightness (shade), 0.0f,
                                       faceCentre.y + dishRadius, false));
    g.fillPath (dish);
    g.setColour (juce::Colours::black.withAlpha (0.18f));
    g.strokePath (dish, juce::PathStrokeType (3.0f));

    if (pressed)
        innerTopShadow (g, face, faceBounds, faceBounds.getHeight() * 0.28f, 0.7f);
}

//==============================================================================
// LEDs: a lens in a black bezel. Lit, the lens burns almost white in the middle
// and throws a halo beyond the bezel.
void drawLed (Image& image, Colour light, bool lit)
{
    Graphics g (image);
    const Point<float> centre ((float) image.getWidth() * 0.5f, (float) image.getHeight() * 0.5f);
    // These sizes do not follow the image. The halo needs 124 pixels in both directions, which the
    // 126 by 128 LED images just hold.
    const auto bezelRadius = 36.0f;
    const auto lensRadius = 27.0f;

    if (lit)
    {
        // The second point sets the radius of a radial gradient, here 62. The stop at 0.55 lies at
        // 34 pixels, under the bezel's edge at 36, so the visible halo begins a little below 0.28
        // alpha and its brighter middle stays hidden.
        ColourGradient halo (light.withAlpha (0.55f), centre.x, centre.y, light.withAlpha (0.0f), centre.x + 62.0f,
                             centre.y, true);
        halo.addColour (0.55, light.withAlpha (0.28f));
        g.setGradientFill (halo);
        g.fillEllipse (Rectangle<float> (124.0f, 124.0f).withCentre (centre));
    }

    auto bezel = circle (centre, bezelRadius);
    juce::DropShadow (juce::Colours::black.withAlpha (lit ? 0.4f : 0.7f), 6, {0, 2}).drawForPath (g, bezel);
    g.setGradientFill (ColourGradient (Colour (0xff3c3e42), centre.x, centre.y - bezelRadius, Colour (0xff0b0b0c),
                                       centre.x, centre.y + bezelRadius, false));
    g.fillPath (bezel);
    g.setColour (juce::Colours::black);
    g.strokePath (circle (centre, lensRadius + 2.5f), juce::PathStrokeType (3.0f));

    auto lens = circle (centre, lensRadius);

    if (lit)
    {
        ColourGradient glow (Colour (0xffffffff).interpolatedWith (light, 0.25f), centre.x, centre.y,
                             light.darker (0.35f), centre.x + lensRadius, centre.y, true);
        glow.addColour (0.45, light.brighter (0.3f));
        glow.addColour (0.8, light);
        g.setGradientFill (glow);
    }
    else
    {
        ColourGradient dark (light.withSaturation (0.25f).withBrightness (0.22f), centre.x,
                             centre.y - lensRadius * 0.3f, Colour (0xff0c0d0c), centre.x + lensRadius, centre.y, true);
        g.setGradientFill (dark);
    }
    g.fillPath (lens);

    // Specular highlight of the domed lens.
    auto highlight = Rectangle<float> (lensRadius * 1.1f, lensRadius * 0.6f)
                         .withCentre (centre.translated (-lensRadius * 0.22f, -lensRadius * 0.5f));
    g.setGradientFill (ColourGradient (juce::Colours::white.withAlpha (lit ? 0.75f : 0.45f), highlight.getCentreX(),
                                       highlight.getY(), juce::Colours::white.withAlpha (0.0f), highlight.getCentreX(),
                                       highlight.getBottom(), false));
    g.fillEllipse (highlight);
}

//==============================================================================
// The knob: a dark scalloped skirt, a satin light-grey cap and a white dot at
// twelve o'clock. All light is centred so the image can rotate freely.
Path scallopedOutline (Point<float> centre, float radius, float depth, int lobes)
{
    Path p;
    constexpr int points = 1440;

    for (int i = 0; i <= points; ++i)
    {
        const auto angle = juce::MathConstants<float>::twoPi * (float) i / (float) points;
        // The shifted cosine gives 0 on a crest and 1 in the middle of a notch; squaring it widens
        // the crests and narrows the notches. With radius 236, depth 11 and 20 lobes, r is 236 at
        // angle 0, 233.25 at 4.5 degrees and 225 at 9 degrees.
        const auto dip =
            std::pow (0.5f + 0.5f * std::cos ((float) lobes * angle + juce::MathConstants<float>::pi), 2.0f);
        const auto r = radius - depth * dip;
        // Sine for x and minus cosine for y put angle 0 at twelve o'clock and run clockwise. A
        // crest lies there, so the skirt has its full width where drawKnob places the dot.
        const Point<float> pt (centre.x + r * std::sin (angle), centre.y - r * std::cos (angle));

        if (i == 0)
            p.startNewSubPath (pt);
        else
            p.lineTo (pt);
    }
    p.closeSubPath();
    return p;
}

// The radii are fixed: shadow 254, skirt 236, grip ring 200, cap 150. The image must therefore
// measure at least 508 pixels both ways. customRange adds red to the edges of skirt and cap and
// leaves the shapes alone.
void drawKnob (Image& image, bool customRange)
{
    Graphics g (image);
    const Point<float> centre ((float) image.getWidth() * 0.5f, (float) image.getHeight() * 0.5f);
    const auto outer = 236.0f;
    const auto capRadius = 150.0f;
    const Colour red (0xffff2a1f);

    // Contact shadow on the panel.
    ColourGradient shadow (juce::Colours::black.withAlpha (0.6f), centre.x, centre.y, juce::Colours::transparentBlack,
                           centre.x + 254.0f, centre.y, true);
    // Holds the shadow dense up to radius 223.5, which the skirt covers even in its notches at
    // 225. From there it runs out, with about 0.27 alpha left at a crest.
    shadow.addColour (0.88, juce::Colours::black.withAlpha (0.45f));
    g.setGradientFill (shadow);
    g.fillEllipse (Rectangle<float> (508.0f, 508.0f).withCentre (centre));

    auto skirt = scallopedOutline (centre, outer, 11.0f, 20);

    if (customRange)
        strokeGlow (g, skirt, red, 3.0f, 18.0f, 12);

    ColourGradient body (Colour (0xff2c2e31), centre.x, centre.y, Colour (0xff111213), centre.x + outer, centre.y,
                         true);
    body.addColour (0.7, Colour (0xff242629));
    g.setGradientFill (body);
    g.fillPath (skirt);
    g.setColour (customRange ? red.withAlpha (0.9f) : Colour (0xff4a4d51));
    g.strokePath (skirt, juce::PathStrokeType (customRange ? 3.5f : 2.0f));

    // Knurled grip ring between skirt and cap.
    const auto ringOuter = 200.0f;
    auto ring = circle (centre, ringOuter);
    g.setColour (Colour (0xff1a1b1d));
    g.fillPath (ring);
    for (int i = 0; i < 72; ++i)
    {
        const auto angle = juce::MathConstants<float>::twoPi * (float) i / 72.0f;
        const Point<float> dir (std::sin (angle), -std::cos (angle));
        g.setColour (juce::Colours::white.withAlpha (0.09f));
        g.drawLine ({centre + dir * (capRadius + 8.0f), centre + dir * (ringOuter - 3.0f)}, 2.2f);
    }
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.strokePath (ring, juce::PathStrokeType (2.0f));

    // The white dot on the skirt at twelve o'clock.
    const Point<float> dotCentre (centre.x, centre.y - (ringOuter + outer) * 0.5f + 2.0f);
    // The dot sits at radius 216, 2 pixels inwards from halfway between ring and skirt edge. Its
    // faint surround covers radius 201 to 231 and so stays within the band from 200 to 236.
    g.setColour (juce::Colours::white.withAlpha (0.25f));
    g.fillEllipse (Rectangle<float> (30.0f, 30.0f).withCentre (dotCentre));
    g.setColour (juce::Colours::white);
    g.fillEllipse (Rectangle<float> (22.0f, 22.0f).withCentre (dotCentre));

    // Cap: a satin disc with a bevelled edge and fine concentric machining.
    auto cap = circle (centre, capRadius);
    // No offset, unlike the shadows of the keys and the fader: a shifted shadow would turn with
    // the knob.
    juce::DropShadow (juce::Colours::black.withAlpha (0.85f), 14, {}).drawForPath (g, cap);
    ColourGradient capFill (Colour (0xffd4d6d9), centre.x, centre.y, Colour (0xff9a9da1), centre.x + capRadius,
                            centre.y, true);
    capFill.addColour (0.6, Colour (0xffc2c5c8));
    g.setGradientFill (capFill);
    g.fillPath (cap);

    for (float r = 12.0f; r < capRadius - 6.0f; r += 5.0f)
    {
        // The cast comes before the division: r of 12, 17 and 22 gives 2, 3 and 4, so the rings
        // are light and dark in turn.
        g.setColour ((((int) r / 5) % 2 == 0 ? juce::Colours::white : juce::Colours::black).withAlpha (0.05f));
        g.strokePath (circle (centre, r), juce::PathStrokeType (1.5f));
    }

    // Two lines form the bevel: a dark one from radius 143 to 149 and a light one from 141 to 143.
    // The light one covers the last machining ring, at 142.
    g.setColour (Colour (0xff6d7074));
    g.strokePath (circle (centre, capRadius - 4.0f), juce::PathStrokeType (6.0f));
    g.setColour (Colour (0xffe8eaec));
    g.strokePath (circle (centre, capRadius - 8.0f), juce::PathStrokeType (2.0f));

    if (customRange)
    {
        Graphics::ScopedSaveState state (g);
        strokeGlow (g, circle (centre, capRadius - 2.0f), red, 2.0f, 16.0f, 10);
        g.setColour (red);
        g.strokePath (circle (centre, capRadius - 1.0f), juce::PathStrokeType (4.0f));
    }

    // Pointer: an engraved line from the middle of the cap to its rim.
    Path pointer;
    pointer.addRoundedRectangle (centre.x - 6.0f, centre.y - capRadius + 14.0f, 12.0f, capRadius * 0.55f, 6.0f);
    g.setColour (Colour (0xff2a2c2f));
    g.fillPath (pointer);
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    g.strokePath (pointer, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (0.0f, 1.5f));
}

//==============================================================================
// Fader cap, upright: dark ribbed body with a light grey grip line down the
// middle, lit from the top.
void drawSlider (Image& image)
{
    Graphics g (image);
    const auto w = (float) image.getWidth();
    const auto h = (float) image.getHeight();
    const Rectangle<float> body (22.0f, 10.0f, w - 44.0f, h - 22.0f);

    Path outline;
    outline.addRoundedRectangle (body, 16.0f);
    juce::DropShadow (juce::Colours::black.withAlpha (0.85f), 10, {0, 4}).drawForPath (g, outline);

    // Rounded across its width like a real cap: dark at the sides.
    ColourGradient across (Colour (0xff0d0e0f), body.getX(), 0.0f, Colour (0xff0d0e0f), body.getRight(), 0.0f, false);
    across.addColour (0.25, Colour (0xff2b2d30));
    across.addColour (0.5, Colour (0xff35383b));
    across.addColour (0.75, Colour (0xff2b2d30));
    g.setGradientFill (across);
    g.fillPath (outline);

    // Ribs on both halves, the grip in between.
    const auto ribArea = body.reduced (14.0f, 26.0f);
    for (float y = ribArea.getY(); y < ribArea.getBottom(); y += 12.0f)
    {
        // Leaves the middle free of ribs. In the 512 pixel high image the centre is at y 255: ribs
        // at 216 to 288 are skipped, and 204 and 300 are the nearest ones drawn.
        if (std::abs (y - body.getCentreY()) < 40.0f)
            continue;
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        g.fillRect (ribArea.getX(), y, ribArea.getWidth(), 3.0f);
        g.setColour (juce::Colours::white.withAlpha (0.10f));
        g.fillRect (ribArea.getX(), y + 3.0f, ribArea.getWidth(), 1.5f);
    }

    const Rectangle<float> grip (body.getCentreX() - 7.0f, body.getY() + 18.0f, 14.0f, body.getHeight() - 36.0f);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRoundedRectangle (grip.expanded (2.0f), 5.0f);
    g.setGradientFill (
        ColourGradient (Colour (0xffe2e4e6), grip.getX(), 0.0f, Colour (0xff9fa2a6), grip.getRight(), 0.0f, false));
    g.fillRoundedRectangle (grip, 4.0f);

    g.setGradientFill (ColourGradient (juce::Colours::white.withAlpha (0.35f), 0.0f, body.getY(),
                                       juce::Colours::white.withAlpha (0.0f), 0.0f, body.getY() + 30.0f, false));
    g.strokePath (outline, juce::PathStrokeType (2.0f));
    g.setColour (juce::Colours::black);
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

//==============================================================================
// Powder-coated grey steel: fine grain, faint horizontal brushing and a light
// fall-off towards the edges. Seeded, so every run gives the same pixels.
void drawTexture (Image& image)
{
    // The seed alone does not fix the pixels. Numbers are drawn in sequence, one per row first and
    // then one per pixel from left to right, so another size, loop order or number of draws
    // changes the texture.
    juce::Random random (0x4f72766e);
    const auto w = image.getWidth();
    const auto h = image.getHeight();

    std::vector<float> streaks ((size_t) h);
    float drift = 0.0f;
    for (auto& s : streaks)
    {
        // A random walk that leaks: each row keeps 0.9 of the one above, so neighbouring rows are
        // alike and look brushed. A step is at most 0.6 either way, which holds the drift within
        // 0.6 / (1 - 0.9) = 6 levels.
        drift = drift * 0.9f + (random.nextFloat() - 0.5f) * 1.2f;
        s = drift;
    }

    const Image::BitmapData pixels (image, Image::BitmapData::writeOnly);

    for (int y = 0; y < h; ++y)
    {
        // Runs from -0.5 in the first row to 0.5 in the last. The division needs a height above 1,
        // as the one for fx needs such a width.
        const auto fy = (float) y / (float) (h - 1) - 0.5f;
        for (int x = 0; x < w; ++x)
        {
            const auto fx = (float) x / (float) (w - 1) - 0.5f;
            const auto vignette = -18.0f * (fx * fx + fy * fy);
            const auto grain = (float) (random.nextInt (7) - 3);
            // The vignette reaches -18 * (0.25 + 0.25) = -9 in the corners. The sum thus lies
            // between 178 - 9 - 6 - 3 = 160 and 178 + 6 + 3 = 187, and the clamp would matter only
            // with larger constants. Blue is 2 levels higher for a cool grey.
            const auto level =
                juce::jlimit (0, 255, juce::roundToInt (178.0f + vignette + streaks[(size_t) y] + grain));
            pixels.setPixelColour (
                x, y, Colour ((juce::uint8) level, (juce::uint8) level, (juce::uint8) juce::jmin (255, level + 2)));
        }
    }
}

//==============================================================================
// Logos: the word "Orvane" over a waveform swash. One variant per layout
// colour: classic (white and blue), limited red, and black (brushed silver).
struct LogoLook
{
    Colour letterTop;
    Colour letterBottom;
    Colour outline;
    Colour swash;
};

void drawLogo (Image& image, const LogoLook& look)
{
    Graphics g (image);
    const auto w = (float) image.getWidth();
    const auto h = (float) image.getHeight();

    auto letters = textPath ("Orvane", boldFont (140.0f).withExtraKerningFactor (-0.02f),
                             {10.0f, 8.0f, w - 20.0f, h * 0.68f}, juce::Justification::centred);
    // The bounds of the letters themselves, not of the text box, place the swash and the gradient,
    // so both follow a change of font.
    auto letterBounds = letters.getBounds();

    // The swash: one cycle of a filter-swept wave under the name.
    Path swash;
    const auto baseY = letterBounds.getBottom() + 34.0f;
    const auto left = letterBounds.getX() + 4.0f;
    const auto right = letterBounds.getRight() - 4.0f;
    for (int i = 0; i <= 400; ++i)
    {
        const auto t = (float) i / 400.0f;
        // The wave dies away to the right, from an amplitude of 20 to about 2.2. The sine passes
        // through three full periods, so the swash starts and ends on baseY. Its first crest rises
        // about 17 pixels, half the gap of 34 to the letters.
        const auto amplitude = 20.0f * std::exp (-2.2f * t);
        const Point<float> pt (left + t * (right - left),
                               baseY - amplitude * std::sin (t * juce::MathConstants<float>::twoPi * 3.0f));
        if (i == 0)
            swash.startNewSubPath (pt);
        else
            swash.lineTo (pt);
    }
    strokeGlow (g, swash, look.swash, 5.0f, 10.0f, 6);
    g.setColour (look.swash);
    g.strokePath (swash, juce::PathStrokeType (6.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    juce::DropShadow (juce::Colours::black.withAlpha (0.7f), 8, {0, 3}).drawForPath (g, letters);
    g.setGradientFill (ColourGradient (look.letterTop, 0.0f, letterBounds.getY(), look.letterBottom, 0.0f,
                                       letterBounds.getBottom(), false));
    g.fillPath (letters);
    g.setColour (look.outline);
    g.strokePath (letters, juce::PathStrokeType (2.5f));
}

//==============================================================================
void largeBlack (Image& i) { drawLargeKey (i, blackKey, false); }
// A recipe takes a function of the image alone, so each variant needs one of these to fix the look
// and the state.
void largeBlackDepressed (Image& i) { drawLargeKey (i, blackKey, true); }
void largeGrey (Image& i) { drawLargeKey (i, greyKey, false); }
void largeGreyDepressed (Image& i) { drawLargeKey (i, greyKey, true); }
void smallLightGrey (Image& i) { drawSmallKey (i, lightGreyKey, false); }
void smallLightGreyDepressed (Image& i) { drawSmallKey (i, lightGreyKey, true); }
void smallBlack (Image& i) { drawSmallKey (i, blackKey, false); }
void smallBlackDepressed (Image& i) { drawSmallKey (i, blackKey, true); }
void smallDarkGrey (Image& i) { drawSmallKey (i, darkGreyKey, false); }
void smallDarkGreyDepressed (Image& i) { drawSmallKey (i, darkGreyKey, true); }
void ledOn (Image& i) { drawLed (i, Colour (0xff2bff4a), true); }
void ledOff (Image& i) { drawLed (i, Colour (0xff2bff4a), false); }
void ledRed (Image& i) { drawLed (i, Colour (0xffff2a1a), true); }
void ledOrange (Image& i) { drawLed (i, Colour (0xffff9a12), true); }
void ledWhite (Image& i) { drawLed (i, Colour (0xffe8f0ff), true); }
void knobWhite (Image& i) { drawKnob (i, false); }
void knobRed (Image& i) { drawKnob (i, true); }
void logoClassic (Image& i)
{
    drawLogo (i, {Colour (0xffffffff), Colour (0xffc9d6e4), Colour (0xff0e2236), Colour (0xff45c2ff)});
}
void logoLimitedRed (Image& i)
{
    drawLogo (i, {Colour (0xffffffff), Colour (0xffe9d2d2), Colour (0xff3a0608), Colour (0xffe3202a)});
}
void logoVarnBlack (Image& i)
{
    drawLogo (i, {Colour (0xfff2f3f4), Colour (0xff8d9196), Colour (0xff000000), Colour (0xffb9bdc2)});
}
} // namespace

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference. Nothing is painted here; an entry just carries the function that does it.
const std::vector<ImageRecipe>& panelImages()
{
    // Sizes and painters belong together: LED and knob images must not shrink, as their radii are
    // fixed. The texture is the one entry with true, and drawTexture the one painter that sets
    // every pixel to an opaque colour.
    static const std::vector<ImageRecipe> images{
        {"LargeBlack.png", 512, 256, false, largeBlack},
        {"LargeBlackDepressed.png", 512, 256, false, largeBlackDepressed},
        {"LargeGrey.png", 512, 254, false, largeGrey},
        {"LargeGreyDepressed.png", 512, 256, false, largeGreyDepressed},
        {"SmallLightGreyButton.png", 510, 512, false, smallLightGrey},
        {"SmallLightGreyButtonDepressed.png", 510, 512, false, smallLightGreyDepressed},
        {"SmallBlackButton.png", 510, 512, false, smallBlack},
        {"SmallBlackButtonDepressed.png", 510, 512, false, smallBlackDepressed},
        {"SmallDarkGreyButton.png", 510, 512, false, smallDarkGrey},
        {"SmallDarkGreyButtonDepressed.png", 510, 512, false, smallDarkGreyDepressed},
        {"A6LEDOn.png", 126, 128, false, ledOn},
        {"A6LEDOff.png", 126, 128, false, ledOff},
        {"A6LEDRed.png", 126, 128, false, ledRed},
        {"A6LEDOrange.png", 126, 128, false, ledOrange},
        {"A6LEDWhite.png", 126, 128, false, ledWhite},
        {"A6KnobWhite.png", 512, 512, false, knobWhite},
        {"A6KnobRed.png", 512, 512, false, knobRed},
        {"A6Slider.png", 189, 512, false, drawSlider},
        {"BottomBarGreyTexture.png", 1672, 941, true, drawTexture},
        {"OrvaneLogo.png", 512, 241, false, logoClassic},
        {"OrvaneLogoLimitedRed.png", 512, 241, false, logoLimitedRed},
        {"OrvaneLogoVarnBlack.png", 512, 241, false, logoVarnBlack},
    };
    return images;
}
} // namespace Artwork
