/*
 * Paints the LCD look: a screen background, flat or built up in layers, and text made of square
 * dots. For a value box, drawLabel runs the whole chain: background, insets, then either the
 * label's own font or the bitmap path through drawA6LcdLabelBitmapText to drawTextLine.
 * A6LcdLargeFont supplies the layout and the glyph shapes, which are turned into filled rectangles
 * here. Colours are read from the label at paint time, while the palette decides between flat and
 * realistic.
 */
#include "style/A6LookAndFeel.h"

namespace
{
// 191 of 255, about 75 % opacity; it replaces whatever alpha the outline colour carries.
constexpr juce::uint8 screenOutlineAlpha = 0xbf;
constexpr float darkBackgroundBrightness = 0.35f;
constexpr float disabledLcdLabelAlpha = 0.38f;
constexpr juce::uint8 lcdLabelUnlitAlpha = 0x0b;

juce::Colour whiteWithAlpha (float alpha)
{
    // The cast picks the withAlpha overload that takes 0..255 rather than a fraction: 0.13 becomes
    // 33.
    return juce::Colours::white.withAlpha ((juce::uint8) juce::roundToInt (alpha * 255.0f));
}

// Sets the alpha outright, whatever the colour had before; a6DimmedTextColour is the one that
// scales the existing alpha.
juce::Colour withAlphaFraction (juce::Colour colour, float alpha)
{
    return colour.withAlpha ((juce::uint8) juce::roundToInt (alpha * 255.0f));
}

juce::Rectangle<float> shrunk (juce::Rectangle<float> area, float inset)
{
    // An area narrower or lower than two insets ends with zero size, never a negative one.
    return {area.getX() + inset, area.getY() + inset, juce::jmax (area.getWidth() - 2.0f * inset, 0.0f),
            juce::jmax (area.getHeight() - 2.0f * inset, 0.0f)};
}

void drawFlatScreen (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background, juce::Colour outline)
{
    g.setColour (background);
    g.fillRect (area);
    g.setColour (outline.withAlpha (screenOutlineAlpha));
    g.drawRect (shrunk (area, 0.5f), 1.0f);
}

void drawRealisticScreen (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background, juce::Colour text,
                          juce::Colour outline)
{
    const bool dark = A6LcdScreen::usesDarkBackgroundConstants (background);
    // The first argument is the value for light screens, the second the one for dark screens.
    auto pick = [dark] (float light, float darkValue) { return dark ? darkValue : light; };
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    // Both end points share the same x, so the body shades from top to bottom only.
    juce::ColourGradient body (background.brighter (pick (0.10f, 0.22f)), x + w / 2.0f, y,
                               background.darker (pick (0.12f, 0.02f)), x + w / 2.0f, y + h, false);
    body.addColour (0.42, background);
    // On a light screen the body goes on darkening to its bottom edge (0.08, then 0.12). On a dark
    // one it is darkest here and eases off again below (0.06, then 0.02).
    body.addColour (0.76, background.darker (pick (0.08f, 0.06f)));
    g.setGradientFill (body);
    g.fillRoundedRectangle (area, 5.0f);

    {
        // The clip to the glass shape lasts until this block closes. The rims further down are
        // stroked after it is lifted, otherwise their outer part would be cut away.
        juce::Graphics::ScopedSaveState clipped (g);
        juce::Path glass;
        glass.addRoundedRectangle (shrunk (area, 0.75f), 5.0f);
        g.reduceClipRegion (glass);

        juce::ColourGradient glare (whiteWithAlpha (pick (0.13f, 0.18f)), x, y, whiteWithAlpha (0.0f), x, y + 0.58f * h,
                                    false);
        // The stop is a fraction of the glare, not of the screen: 0.36 of 0.58 puts it about 21 %
        // down the height. The glare has faded to nothing at 58 %.
        glare.addColour (0.36, whiteWithAlpha (pick (0.055f, 0.08f)));
        g.setGradientFill (glare);
        g.fillRect (
            juce::Rectangle<float> (x + 1.0f, y + 1.0f, juce::jmax (w - 2.0f, 0.0f), juce::jmax (0.58f * h, 0.0f)));

        const auto brightLine = whiteWithAlpha (pick (0.045f, 0.075f));
        const auto dimLine = withAlphaFraction (text, pick (0.035f, 0.03f));
        for (auto lineY : A6LcdScreen::scanLinePositions (y, h))
        {
            g.setColour (brightLine);
            g.drawLine (x + 1.0f, lineY, x + w - 1.0f, lineY, 0.55f);
            g.setColour (dimLine);
            g.drawLine (x + 1.0f, lineY + 1.0f, x + w - 1.0f, lineY + 1.0f, 0.45f);
        }

        // The fill starts slightly above the gradient's first point at half height. That strip
        // takes the gradient's first colour, which is fully transparent, so no edge shows where
        // the shade begins.
        const auto shadeTop = y + 0.48f * h;
        juce::ColourGradient shade (juce::Colours::black.withAlpha (0.0f), x + w / 2.0f, y + h / 2.0f,
                                    withAlphaFraction (juce::Colours::black, pick (0.075f, 0.12f)), x + w / 2.0f, y + h,
                                    false);
        g.setGradientFill (shade);
        g.fillRect (juce::Rectangle<float> (x + 1.0f, shadeTop, juce::jmax (w - 2.0f, 0.0f),
                                            juce::jmax (y + h - shadeTop, 0.0f)));
    }

    g.setColour (whiteWithAlpha (pick (0.16f, 0.22f)));
    g.drawRoundedRectangle (shrunk (area, 1.2f), 4.0f, 0.75f);
    g.setColour (outline.withAlpha (screenOutlineAlpha));
    // Half a pixel in, the one-pixel stroke covers exactly the outermost pixel of the area. It
    // comes last because the light rim before it reaches slightly into that pixel.
    g.drawRoundedRectangle (shrunk (area, 0.5f), 5.0f, 1.0f);
}
} // namespace

void drawA6LcdScreenBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background,
                                juce::Colour text, juce::Colour outline, bool realistic)
{
    if (realistic)
        drawRealisticScreen (g, area, background, text, outline);
    else
        drawFlatScreen (g, area, background, outline);
}

namespace A6LcdScreen
{
bool usesDarkBackgroundConstants (juce::Colour background)
{
    // The largest channel divided by 255 is the HSB brightness. The limit of 0.35 falls between 89
    // and 90, so a largest channel of 89 is dark and 90 is light.
    const auto largest = juce::jmax (background.getRed(), background.getGreen(), background.getBlue());
    return (float) largest / 255.0f < darkBackgroundBrightness;
}

std::vector<float> scanLinePositions (float y, float height)
{
    std::vector<float> positions;
    // Stopping one pixel early leaves room for the dim twin below each line. With y 0 and height
    // 10 the lines are at 1.5, 4.5 and 7.5; a height of 2.5 or less gives none.
    for (float lineY = y + 1.5f; lineY < y + height - 1.0f; lineY += 3.0f)
        positions.push_back (lineY);
    return positions;
}
} // namespace A6LcdScreen

juce::Colour a6DimmedTextColour (juce::Colour colour, float alphaFactor)
{
    // An opaque colour with the factor 0.38 gets alpha 97; one that is already translucent becomes
    // fainter in proportion.
    const auto alpha = juce::jmin (255, juce::roundToInt ((float) colour.getAlpha() * alphaFactor));
    return colour.withAlpha ((juce::uint8) alpha);
}

void drawA6LcdLabelScreen (juce::Graphics& g, const juce::Label& label, bool realistic)
{
    const auto screen = label.getLocalBounds().toFloat();
    drawA6LcdScreenBackground (g, realistic ? shrunk (screen, 0.5f) : screen,
                               label.findColour (juce::Label::backgroundColourId),
                               label.findColour (juce::Label::textColourId),
                               label.findColour (juce::Label::outlineColourId), realistic);
}

juce::Colour a6LcdLabelTextColour (const juce::Label& label)
{
    const auto text = label.findColour (juce::Label::textColourId);
    return label.isEnabled() ? text : a6DimmedTextColour (text, disabledLcdLabelAlpha);
}

void drawA6LcdLabelBitmapText (juce::Graphics& g, const juce::Label& label, juce::Rectangle<int> area,
                               A6LcdLargeFont::Variant variant, float textScale)
{
    const auto colour = a6LcdLabelTextColour (label);
    A6LcdBitmapText::DrawOptions options;
    options.justification = label.getJustificationType().getFlags();
    options.litColour = colour;
    // Replaces the alpha instead of scaling it, so the unlit grid is equally faint on enabled and
    // disabled labels.
    options.unlitColour = colour.withAlpha (lcdLabelUnlitAlpha);
    options.variant = variant;
    options.drawUnlitCells = true;
    options.minimumUnit = 0.65f;
    // Between the two limits the text stands without its grid: at a dot size of 1.5 the lit dots
    // are drawn and the unlit ones are left out.
    options.unlitMinimumUnit = 1.9f;
    options.textScale = textScale;
    A6LcdBitmapText::drawTextLine (g, label.getText(), area, options);
}

//==============================================================================
juce::String A6LcdBitmapText::fitTextToUnits (const juce::String& text, int units, A6LcdLargeFont::Variant variant)
{
    return A6LcdLargeFont::fitTextToUnits (text, units, variant);
}

void A6LcdBitmapText::drawTextLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                                    DrawOptions options)
{
    A6LcdLargeFont::LineFit fit;
    fit.justification = options.justification;
    fit.minimumUnit = options.minimumUnit;
    fit.verticalOffset = options.verticalOffset;
    fit.textScale = options.textScale;
    fit.fixedUnit = options.fixedUnit;

    const auto line =
        A6LcdLargeFont::layoutLine (text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                                    (float) area.getHeight(), fit, options.variant);
    // An empty layout paints nothing at all, not even the unlit grid.
    if (line.isEmpty())
        return;

    const auto unit = line.unit;
    if (options.drawUnlitCells && unit >= options.unlitMinimumUnit)
    {
        g.setColour (options.unlitColour);
        // The grid spans only the units of the laid-out line, not the whole area. It is painted
        // first so that the lit dots cover it.
        for (int row = 0; row < A6LcdLargeFont::cellRows; ++row)
            for (int column = 0; column < line.totalUnits; ++column)
                g.fillRect (
                    juce::Rectangle<float> (line.x + (float) column * unit, line.y + (float) row * unit, unit, unit));
    }

    g.setColour (options.litColour);
    int cursor = 0;
    // Walks the text held by the layout rather than the argument, because the layout may have cut
    // it to fit.
    for (auto p = line.text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const auto& glyph = A6LcdLargeFont::glyphFor (options.variant, *p);
        for (int row = 0; row < glyph.height; ++row)
        {
            const char* dots = glyph.rows[(size_t) row];
            // Positions are counted in dots and scaled once: with cursor 6, xOffset 1, column 2
            // and unit 2 the dot lies 18 pixels right of line.x. Any character other than '1'
            // leaves its dot unlit.
            for (int column = 0; column < glyph.width; ++column)
                if (dots[column] == '1')
                    g.fillRect (juce::Rectangle<float> (line.x + (float) (cursor + glyph.xOffset + column) * unit,
                                                        line.y + (float) (glyph.yOffset + row) * unit, unit, unit));
        }
        // The step is the glyph's advance, not its width, so the spacing comes from the font data.
        cursor += glyph.advance;
    }
}

void A6LcdBitmapText::drawCaption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                                   juce::Colour colour, juce::Justification justification, float minimumUnit)
{
    DrawOptions options;
    options.justification = justification.getFlags();
    options.litColour = colour;
    options.variant = A6LcdLargeFont::normalized;
    options.minimumUnit = minimumUnit;
    drawTextLine (g, text.toUpperCase(), area, options);
}

//==============================================================================
A6ValueBoxLabelLookAndFeel::A6ValueBoxLabelLookAndFeel (const A6Palette& paletteToUse)
    : palette (paletteToUse)
{
}

void A6ValueBoxLabelLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = label.getWidth(), h = label.getHeight();
    if (w <= 0 || h <= 0)
        return;

    // The palette is held by reference, so it must outlive this look; a changed flag shows at the
    // next paint.
    drawA6LcdLabelScreen (g, label, palette.a6UseRealisticLcdScreen);

    const auto& properties = label.getProperties();
    const auto horizontalInset = juce::jmax (
        0, A6StyleProperties::readInt (properties, LayoutEditorStyleProperties::lcdHorizontalInset).value_or (5));
    // A missing property gives 4 with the bitmap font and 2 with the label's own font; a negative
    // one counts as 0.
    const auto verticalInset =
        juce::jmax (0, A6StyleProperties::readInt (properties, LayoutEditorStyleProperties::lcdVerticalInset)
                           .value_or (useBitmapFont ? 4 : 2));
    // A label 60 wide with inset 5 leaves 50 for the text; insets that use up the label leave an
    // empty area.
    auto textArea = juce::Rectangle<int> (horizontalInset, verticalInset, juce::jmax (w - 2 * horizontalInset, 0),
                                          juce::jmax (h - 2 * verticalInset, 0));

    // The label's own font ignores the shift, the text scale and the font variant. The text stays
    // on one line and may be squeezed to 80 % of its width.
    if (!useBitmapFont)
    {
        g.setColour (a6LcdLabelTextColour (label));
        g.setFont (label.getFont());
        g.drawFittedText (label.getText(), textArea, label.getJustificationType(), 1, 0.8f);
        return;
    }

    // The limit applies to the label's property and to lcdTextShift alike; positive values move
    // the text down.
    const auto shift = juce::jlimit (
        -12, 12,
        A6StyleProperties::readInt (properties, LayoutEditorStyleProperties::lcdVerticalShift).value_or (lcdTextShift));
    // Zero stands for "not set", so a missing, zero or negative scale ends up as 0.84 below.
    const auto scale =
        A6StyleProperties::readNumber (properties, LayoutEditorStyleProperties::lcdTextScale).value_or (0.0);
    drawA6LcdLabelBitmapText (g, label, textArea.translated (0, shift), fontVariant,
                              scale > 0.0 ? (float) scale : 0.84f);
}
