/*
 * Paints a small LCD-style panel showing plain text, the analog signal flow or a digital effects
 * diagram. The two show methods store a flow and request a repaint only when it differs; paint
 * then draws the frame and picks one view. Both diagrams place their parts by fractions of the
 * space below the title plus fixed pixel offsets, and share the same helpers for boxes, arrows,
 * lines and labels. In the analog view, grey marks a path that carries nothing and dashes mark one
 * that is not routed.
 */
#include "widgets/RoutingLcdDisplay.h"

#include "style/A6LookAndFeel.h"
#include "style/A6Palette.h"

#include <cmath>

namespace
{
// Colours are ARGB with alpha first. This one is opaque, while the shadow has about 20 percent
// alpha and both fills about 53 percent, so the background shows through the boxes.
const juce::Colour inactiveColour { 0xff626860 };
const juce::Colour shadowColour { 0x33000000 };
const juce::Colour activeFill { 0x88f4f4f0 };
const juce::Colour inactiveFill { 0x8891948f };

juce::Font boldFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}

// Truncated toward zero, as the texts' rectangles are.
int truncated (float value)
{
    return (int) value;
}
} // namespace

RoutingLcdDisplay::RoutingLcdDisplay() = default;

RoutingLcdDisplay::~RoutingLcdDisplay() = default;

// Zero gives "C", 5 gives "R 5" and -5 gives "L 5"; the side replaces the sign.
juce::String RoutingLcdDisplay::formatPanValueText (int pan)
{
    if (pan == 0)
        return "C";
    return pan > 0 ? "R " + juce::String (pan) : "L " + juce::String (-pan);
}

// Puts OUTPUT on a second line, and the line break makes drawValueBox switch to its two-line
// caption. "Delay out" becomes "DELAY" above "OUTPUT", and "FX OUT 1" becomes "FX" above "OUTPUT
// 1".
juce::String RoutingLcdDisplay::formatParallelOutputLabel (const juce::String& label)
{
    const auto u = label.trim().toUpperCase();
    if (u.endsWith (" OUT"))
        return u.dropLastCharacters (4).trim() + "\nOUTPUT";
    // After trimming, a bare "OUT" has no space before it, so neither the test above nor the
    // replacement below would match it.
    if (u == "OUT")
        return "OUTPUT";
    return u.replace (" OUT", "\nOUTPUT");
}

void RoutingLcdDisplay::showAnalogFlow (const A6SignalFlow::AnalogFlow& flow)
{
    // An equal flow returns early, so repeated updates with the same data cost no repaint.
    if (flow == analog)
        return;
    analog = flow;
    repaint();
}

void RoutingLcdDisplay::showDigitalFlow (const A6SignalFlow::DigitalFlow& flow)
{
    if (flow == digital)
        return;
    digital = flow;
    repaint();
}

juce::Colour RoutingLcdDisplay::lineColour (bool active) const
{
    // Uses the label's own text colour, so the active lines follow the display's colour settings.
    return active ? findColour (juce::Label::textColourId) : inactiveColour;
}

//==============================================================================
void RoutingLcdDisplay::paint (juce::Graphics& g)
{
    const auto& palette = A6Palette::of (*this);
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    // Inset by half a pixel so the outline stays within the bounds. The size is floored at zero
    // because a very small component would otherwise give a negative rectangle.
    const juce::Rectangle<float> r (0.5f, 0.5f, juce::jmax (width - 1.0f, 0.0f), juce::jmax (height - 1.0f, 0.0f));
    const auto background = findColour (juce::Label::backgroundColourId);
    const auto text = findColour (juce::Label::textColourId);
    const auto outline = findColour (juce::Label::outlineColourId);

    if (palette.a6UseRealisticLcdScreen)
    {
        drawA6LcdScreenBackground (g, r, background, text, outline, true);
    }
    else
    {
        g.setColour (background);
        g.fillRoundedRectangle (r, 5.0f);
        g.setColour (juce::Colour (0xff1a1d1b));
        g.drawRoundedRectangle (r, 5.0f, 1.2f);
        // A faint white rim, about 18 percent alpha, drawn inside the dark outline.
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x2e));
        g.drawRoundedRectangle ({ 2.5f, 2.5f, juce::jmax (width - 5.0f, 0.0f), juce::jmax (height - 5.0f, 0.0f) }, 4.0f,
                                0.8f);
    }

    g.setColour (text);
    g.setFont (getFont());

    // The signal flow wins if both flags are set; with neither, the label's text is drawn on one
    // line.
    if (showsSignalFlow)
        drawSignalFlow (g);
    else if (showsDigitalEffects)
        drawDigitalEffectsFlow (g, { 7, 6, juce::jmax (getWidth() - 14, 0), juce::jmax (getHeight() - 12, 0) });
    else
        g.drawFittedText (getText(), { 8, 7, juce::jmax (getWidth() - 16, 0), juce::jmax (getHeight() - 14, 0) },
                          juce::Justification::centredTop, 1);
}

//==============================================================================
juce::Rectangle<float> RoutingLcdDisplay::drawValueBox (juce::Graphics& g, juce::Rectangle<float> box,
                                                        const juce::String& caption, const juce::String& value,
                                                        bool active)
{
    const auto& palette = A6Palette::of (*this);
    const auto realistic = palette.a6UseRealisticLcdScreen;
    // Text areas need whole pixels and are rounded to the nearest, while the box itself keeps its
    // fractional position. The output labels truncate instead.
    const auto x = juce::roundToInt (box.getX());
    const auto y = juce::roundToInt (box.getY());
    const auto bw = juce::roundToInt (box.getWidth());
    const auto bh = juce::roundToInt (box.getHeight());

    auto screen = box;
    // The shadow falls 1.5 pixels to the left and down and is drawn before the screen, which
    // covers most of it. The flat style skips both the shadow and the half-pixel inset.
    if (realistic)
    {
        g.setColour (shadowColour);
        g.fillRoundedRectangle (box.translated (-1.5f, 1.5f), 3.0f);
        screen = { box.getX() + 0.5f, box.getY() + 0.5f, juce::jmax (box.getWidth() - 1.0f, 0.0f),
                   juce::jmax (box.getHeight() - 1.0f, 0.0f) };
    }

    const auto background = active ? palette.a6ValueBoxActiveBackground : palette.a6ValueBoxOffBackground;
    const auto text = active ? palette.a6ValueBoxActiveText : palette.a6ValueBoxOffText;
    const auto outline = active ? palette.a6ValueBoxActiveOutline : palette.a6ValueBoxOffOutline;
    drawA6LcdScreenBackground (g, screen, background, text, outline, realistic);

    // A line break in the caption reserves a band of 18 pixels instead of 13 and allows a second
    // line.
    const auto twoLines = caption.containsChar ('\n');
    const auto band = twoLines ? 18 : 13;
    g.setColour (text);
    g.setFont (boldFont (8.0f));
    g.drawFittedText (caption, { x + 2, y + 1, juce::jmax (bw - 4, 0), twoLines ? 14 : 9 },
                      juce::Justification::centredTop, twoLines ? 2 : 1);

    // The value gets what the caption band leaves. A box 45 by 28 leaves 39 by 13 under a one-line
    // caption and 39 by 8 under a two-line one. Smaller boxes stop at zero instead of going
    // negative.
    const juce::Rectangle<int> valueArea (x + 3, y + band + 1, juce::jmax (bw - 6, 0), juce::jmax (bh - band - 2, 0));
    if (useBitmapLcdFont)
    {
        A6LcdBitmapText::DrawOptions options;
        options.justification = juce::Justification::centred;
        options.litColour = text;
        // Unlit cells are drawn in the text colour at about 4 percent alpha, so they show as a
        // faint grid behind the value.
        options.unlitColour = text.withAlpha ((juce::uint8) 0x0b);
        // Variant 1 selects the normalized font; any other number falls back to the authentic one.
        options.variant = lcdFontVariant == 1 ? A6LcdLargeFont::normalized : A6LcdLargeFont::authentic;
        options.drawUnlitCells = true;
        options.minimumUnit = 0.55f;
        options.unlitMinimumUnit = 1.65f;
        options.verticalOffset = 2.0f;
        options.textScale = 1.0f;
        options.fixedUnit = 0.0f;
        A6LcdBitmapText::drawTextLine (g, value, valueArea, options);
    }
    else
    {
        g.setFont (boldFont (10.0f));
        g.drawFittedText (value, valueArea, juce::Justification::centred, 1);
    }
    // Returns the box as passed in, without the half-pixel inset of the realistic screen.
    return box;
}

// Draws a translucent box for an effect or processing stage. Unlike drawValueBox, it draws the
// shadow in both screen styles and takes its colours from the constants above, not from the
// palette. The text may wrap to two lines.
juce::Rectangle<float> RoutingLcdDisplay::drawProcessBox (juce::Graphics& g, juce::Rectangle<float> box,
                                                          const juce::String& text, bool active)
{
    g.setColour (shadowColour);
    g.fillRoundedRectangle (box.translated (-1.5f, 1.5f), 3.0f);
    g.setColour (active ? activeFill : inactiveFill);
    g.fillRoundedRectangle (box, 3.0f);
    g.setColour (lineColour (active));
    g.drawRoundedRectangle (box, 3.0f, 1.0f);
    g.setFont (boldFont (8.0f));
    g.drawFittedText (text,
                      { juce::roundToInt (box.getX()) + 2, juce::roundToInt (box.getY()) + 2,
                        juce::jmax (juce::roundToInt (box.getWidth()) - 4, 0),
                        juce::jmax (juce::roundToInt (box.getHeight()) - 4, 0) },
                      juce::Justification::centred, 2);
    return box;
}

// The head points right whatever the start point, so this suits arrows that run rightward. For a
// tip at x 100 the shaft ends at 96 and the head begins at 94, so the two overlap and leave no
// gap. Paths that end in another direction go through drawSignalLine.
void RoutingLcdDisplay::drawArrow (juce::Graphics& g, float x1, float y1, float tipX, float tipY, bool solid,
                                   bool active)
{
    // The line is asked for no arrow of its own, because the head is added below.
    drawSignalLine (g, { { x1, y1 }, { tipX - 4.0f, tipY } }, false, active, solid);
    g.setColour (lineColour (active));
    juce::Path head;
    head.addTriangle (tipX, tipY, tipX - 6.0f, tipY - 3.5f, tipX - 6.0f, tipY + 3.5f);
    g.fillPath (head);
}

// Draws a path of straight segments, solid or dashed, with an optional head turned along the last
// segment. Fewer than two points draw nothing. Colour shows activity and the dash pattern is
// chosen separately, so a path can be dashed and active at once.
void RoutingLcdDisplay::drawSignalLine (juce::Graphics& g, const std::vector<juce::Point<float>>& points,
                                        bool arrowAtEnd, bool active, bool solid)
{
    if (points.size() < 2)
        return;
    g.setColour (lineColour (active));

    // A copy, because the last point may be pulled back while the head still needs the true tip.
    auto path = points;
    const auto tip = points.back();
    const auto from = points[points.size() - 2];
    if (arrowAtEnd)
    {
        const auto length = from.getDistanceFrom (tip);
        // Pulls the shaft back 4 pixels so it does not show through the point of the head: from
        // (0, 0) to (10, 0) it ends at x 6. The length test avoids dividing by zero when the last
        // two points coincide.
        if (length > 0.01f)
            path.back() = tip + (from - tip) * (4.0f / length);
    }

    for (size_t i = 1; i < path.size(); ++i)
    {
        const auto a = path[i - 1];
        const auto b = path[i];
        if (solid)
        {
            g.drawLine (a.x, a.y, b.x, b.y, 1.2f);
            continue;
        }
        const auto length = std::hypot ((double) (b.x - a.x), (double) (b.y - a.y));
        // Very short segments are skipped; a length near zero would make the dash fractions below
        // blow up.
        if (length < 0.1)
            continue;
        const auto dx = (double) (b.x - a.x);
        const auto dy = (double) (b.y - a.y);
        // Dashes of 3 pixels and gaps of 3, with t as a fraction of the segment. A length of 12
        // gives dashes from 0 to 3 and from 6 to 9. The pattern starts anew on every segment.
        for (auto t = 0.0; t < 1.0; t += 6.0 / length)
        {
            // Cuts the last dash at the segment's end: with a length of 14 the third dash starts
            // at 12 and stops at 14, not 15.
            const auto end = juce::jmin (t + 3.0 / length, 1.0);
            g.drawLine ((float) ((double) a.x + dx * t), (float) ((double) a.y + dy * t),
                        (float) ((double) a.x + dx * end), (float) ((double) a.y + dy * end), 1.0f);
        }
    }

    if (arrowAtEnd)
    {
        // The angle comes from the original last two points, not the shortened path. The sides of
        // the head are 6 pixels long and open 0.55 radians, about 31 degrees, to either side of
        // the line.
        const auto angle = std::atan2 (tip.y - from.y, tip.x - from.x);
        juce::Path head;
        head.addTriangle (tip.x, tip.y, tip.x - 6.0f * std::cos (angle - 0.55f),
                          tip.y - 6.0f * std::sin (angle - 0.55f), tip.x - 6.0f * std::cos (angle + 0.55f),
                          tip.y - 6.0f * std::sin (angle + 0.55f));
        g.fillPath (head);
    }
}

// Expects the left edge, not the centre; the text is centred within the given width and a fixed
// height of 12.
void RoutingLcdDisplay::drawCenteredOutputLabel (juce::Graphics& g, const juce::String& text, float x, float y,
                                                 float width, bool active)
{
    g.setColour (lineColour (active));
    g.setFont (boldFont (9.0f));
    g.drawFittedText (text, { truncated (x), truncated (y), truncated (width), 12 }, juce::Justification::centred, 1);
}

// Prints the value below the word MAIN, starting 10 pixels lower. The caller decides what an
// unrouted path shows; drawSignalFlow passes zero for it.
void RoutingLcdDisplay::drawMainOutputReadout (juce::Graphics& g, float x, float y, int value, bool active)
{
    g.setColour (lineColour (active));
    g.setFont (boldFont (9.0f));
    g.drawFittedText ("MAIN", { truncated (x), truncated (y), 42, 12 }, juce::Justification::centred, 1);
    g.setFont (boldFont (8.0f));
    g.drawFittedText (juce::String (value), { truncated (x), truncated (y + 10.0f), 42, 11 },
                      juce::Justification::centred, 1);
}

// A circle of radius 6 around a plus sign. Lines that should meet its rim therefore start or end 6
// pixels from the centre.
void RoutingLcdDisplay::drawJunction (juce::Graphics& g, float cx, float cy)
{
    g.setColour (lineColour (true));
    g.drawEllipse (cx - 6.0f, cy - 6.0f, 12.0f, 12.0f, 1.2f);
    g.drawLine (cx - 3.5f, cy, cx + 3.5f, cy, 1.1f);
    g.drawLine (cx, cy - 3.5f, cx, cy + 3.5f, 1.1f);
}

void RoutingLcdDisplay::drawPlainLine (juce::Graphics& g, float x1, float y1, float x2, float y2)
{
    g.setColour (lineColour (true));
    g.drawLine (x1, y1, x2, y2, 1.2f);
}

//==============================================================================
void RoutingLcdDisplay::drawSignalFlow (juce::Graphics& g)
{
    const auto width = getWidth();
    const auto height = getHeight();
    // The title takes 13 pixels, or less on a very low display, and the diagram uses the rest. At
    // a height of 120 the title starts at 6, the diagram at 19, and h is 95.
    const auto t = juce::jmin (juce::jmax (height - 12, 0), 13);
    const auto title = getText().isEmpty() ? juce::String ("SIGNAL FLOW") : getText().toUpperCase();
    g.setColour (lineColour (true));
    g.setFont (boldFont (11.5f));
    g.drawFittedText (title, { 7, 6, juce::jmax (width - 14, 0), t }, juce::Justification::centred, 1);

    const auto x0 = 7.0f;
    const auto y0 = (float) (6 + t);
    const auto w = (float) juce::jmax (width - 14, 0);
    const auto h = (float) (juce::jmax (height - 12, 0) - t);

    // Three rows, for voice, distortion and digital effects. With h at 95 they start at about
    // 22.8, 51.3 and 87.4. Box sizes are fixed in pixels, so on a small display the rows move
    // closer but the boxes do not shrink.
    const auto yA = y0 + 0.04f * h;
    const auto yB = y0 + 0.34f * h;
    const auto yC = y0 + 0.72f * h;
    // The boxes in the two lower rows are 26 high, so 13 down is their middle, where the
    // connecting arrows run.
    const auto cB = yB + 13.0f;
    const auto cC = yC + 13.0f;
    const auto xLevel = x0 + 0.01f * w;
    const auto xPan = x0 + 0.31f * w;
    const auto xSend = x0 + 0.18f * w;
    const auto xProc = x0 + 0.4f * w;
    const auto xOut = x0 + 0.66f * w;
    const auto xMain = x0 + 0.89f * w;
    // The middle of the 45-wide level box, where the branch to both sends leaves it.
    const auto xT = xLevel + 22.5f;

    const auto distortionFed = analog.distortionSend != 0;
    const auto digitalSent = analog.digitalSend != 0;
    // The effects get signal from their own send or from the distortion, and the latter counts
    // only if the distortion is itself fed.
    const auto digitalFed = digitalSent || (distortionFed && (analog.distortionToDigital1 || analog.distortionToDigital2));
    // A path that does not reach MAIN counts as zero, so its readout and the total agree. With a
    // voice level of 100, a distortion output of 40 that is not routed to MAIN and a fed digital
    // output of 20, the total is 120.
    const auto voiceMain = analog.voiceToMain ? analog.voiceMixLevel : 0;
    const auto distortionMain = distortionFed && analog.distortionToMain ? analog.distortionOutput : 0;
    const auto digitalMain = digitalFed ? analog.digitalOutput : 0;

    drawValueBox (g, { xLevel, yA, 45.0f, 28.0f }, "VOICE MIX\nLEVEL", juce::String (analog.voiceMixLevel), true);
    drawValueBox (g, { xPan, yA, 43.0f, 28.0f }, "PAN", formatPanValueText (analog.voicePan), true);
    drawArrow (g, xLevel + 45.0f, yA + 14.0f, xPan, yA + 14.0f, true, true);
    // The voice arrows stay in the active colour and turn dashed when the route is off; it is the
    // AUX and MAIN texts that go grey.
    drawArrow (g, xPan + 43.0f, yA + 8.0f, x0 + 0.9f * w, yA + 8.0f, analog.voiceToAux, true);
    drawArrow (g, xPan + 43.0f, yA + 20.0f, x0 + 0.9f * w, yA + 20.0f, analog.voiceToMain, true);
    drawCenteredOutputLabel (g, "AUX", xMain, yA + 1.0f, 42.0f, analog.voiceToAux);
    drawMainOutputReadout (g, xMain, yA + 13.0f, voiceMain, analog.voiceToMain);
    drawValueBox (g, { xSend, yB, 43.0f, 26.0f }, "SEND", juce::String (analog.distortionSend), distortionFed);
    drawValueBox (g, { xSend, yC, 43.0f, 26.0f }, "SEND", juce::String (analog.digitalSend), digitalSent);
    // The branch is drawn in two pieces, because the upper one serves both sends and the lower one
    // the digital send alone.
    drawSignalLine (g, { { xT, yA + 28.0f }, { xT, cB } }, false, distortionFed || digitalSent, true);
    drawSignalLine (g, { { xT, cB }, { xT, cC } }, false, digitalSent, true);
    drawArrow (g, xT, cB, xSend, cB, true, distortionFed);
    drawProcessBox (g, { xProc, yB, 54.0f, 26.0f }, "ANALOG\nDIST.", distortionFed);
    drawArrow (g, xSend + 43.0f, cB, xProc, cB, true, distortionFed);
    drawValueBox (g, { xOut, yB, 43.0f, 26.0f }, "OUTPUT", juce::String (analog.distortionOutput), distortionFed);
    drawArrow (g, xProc + 54.0f, cB, xOut, cB, true, distortionFed);
    drawArrow (g, xT, cC, xSend, cC, true, digitalSent);
    drawProcessBox (g, { xProc, yC, 54.0f, 26.0f }, "DIGITAL\nEFFECTS", digitalFed);
    drawArrow (g, xSend + 43.0f, cC, xProc, cC, true, digitalSent);
    drawValueBox (g, { xOut, yC, 43.0f, 26.0f }, "OUTPUT", juce::String (analog.digitalOutput), digitalFed);
    // Dashed when the distortion is not routed to MAIN, grey when it is not fed; the number beside
    // it needs both conditions.
    drawArrow (g, xOut + 43.0f, yB + 6.0f, x0 + 0.9f * w, yB + 6.0f, analog.distortionToMain, distortionFed);
    drawMainOutputReadout (g, xMain, yB - 1.0f, distortionMain, distortionFed && analog.distortionToMain);
    // Leads from the distortion output back to the left and into the top of the effects box. The
    // second route below turns at other offsets, 49 instead of 57 and 22 instead of 12, and enters
    // at 9 instead of 46, so the two lines stay distinguishable.
    drawSignalLine (g,
                    { { xOut + 43.0f, cB },
                      { xOut + 57.0f, cB },
                      { xOut + 57.0f, yC - 12.0f },
                      { xProc + 46.0f, yC - 12.0f },
                      { xProc + 46.0f, yC } },
                    true, analog.distortionToDigital1 && distortionFed, analog.distortionToDigital1);
    drawSignalLine (g,
                    { { xOut + 43.0f, yB + 20.0f },
                      { xOut + 49.0f, yB + 20.0f },
                      { xOut + 49.0f, yC - 22.0f },
                      { xProc + 9.0f, yC - 22.0f },
                      { xProc + 9.0f, yC } },
                    true, analog.distortionToDigital2 && distortionFed, analog.distortionToDigital2);
    drawArrow (g, xProc + 54.0f, cC, xOut, cC, true, digitalFed);
    drawArrow (g, xOut + 43.0f, yC + 7.0f, x0 + 0.91f * w, yC + 7.0f, true, digitalFed);
    drawArrow (g, xOut + 43.0f, yC + 19.0f, x0 + 0.91f * w, yC + 19.0f, true, digitalFed);
    drawMainOutputReadout (g, xMain, yC + 5.0f, digitalMain, digitalFed);

    // Anchored to the bottom: at a height of 120 the line starts at 102 and ends at 114. With
    // little room left, its height shrinks to h.
    const auto m = juce::jmin ((int) h, 12);
    g.setColour (lineColour (true));
    g.setFont (boldFont (9.8f));
    g.drawFittedText ("TOTAL MAIN OUTPUT: " + juce::String (voiceMain + distortionMain + digitalMain),
                      { 9, juce::jmax (height - 12, 0) + 6 - m, juce::jmax (width - 18, 0), m },
                      juce::Justification::centred, 1);
}

//==============================================================================
void RoutingLcdDisplay::drawDigitalEffectsFlow (juce::Graphics& g, juce::Rectangle<int> area)
{
    // Draws one of six layouts. The flags are tested in a fixed order and each branch returns, so
    // the first one set wins: parallel, dual mono, triple chain, multi chain, then a single effect
    // with or without pan. Everything here is drawn as active; this view has no grey state.
    const auto t = juce::jmin (area.getHeight(), 13);
    g.setColour (lineColour (true));
    g.setFont (boldFont (11.5f));
    g.drawFittedText ("DIGITAL EFFECTS", { area.getX(), area.getY(), area.getWidth(), t }, juce::Justification::centred,
                      1);

    const auto x0 = (float) area.getX();
    const auto y0 = (float) (area.getY() + t);
    const auto w = (float) area.getWidth();
    const auto h = (float) (area.getHeight() - t);
    // A fraction of the width plus a pixel offset, so parts spread with the display while edges
    // stay fixed to their boxes. With x0 at 7 and w at 300, X (0.28f, -1) is 7 + 84 - 1 = 90. Y
    // works the same way below the title.
    const auto X = [=] (float a, float dx = 0.0f) { return x0 + a * w + dx; };
    const auto Y = [=] (float b, float dy = 0.0f) { return y0 + b * h + dy; };
    // Takes the centre, while drawCenteredOutputLabel wants the left edge: a width of 76 centred
    // on 100 starts at 62.
    const auto label = [&] (const juce::String& text, float width, float centreX, float top)
    { drawCenteredOutputLabel (g, text, centreX - width / 2.0f, top, width, true); };
    const auto box = [&] (const juce::String& caption, const juce::String& value, float x, float y, float bw, float bh)
    {
        drawValueBox (g, { x, y, bw, bh }, caption, value, true);
    };
    const auto process = [&] (const juce::String& text, float x, float y, float bw, float bh) {
        drawProcessBox (g, { x, y, bw, bh }, text, true);
    };
    const auto arrow = [&] (float x1, float y1, float x2, float y2) { drawArrow (g, x1, y1, x2, y2, true, true); };
    const auto line = [&] (float x1, float y1, float x2, float y2) { drawPlainLine (g, x1, y1, x2, y2); };
    const auto signal = [&] (std::vector<juce::Point<float>> points) { drawSignalLine (g, points, true, true, true); };
    const auto number = [] (int value) { return juce::String (value); };

    if (digital.parallelLayout)
    {
        label ("INPUTS", 76, X (0.06f, 5), Y (0.05f));
        label ("OUTPUTS", 72, X (0.94f), Y (0.05f));
        label ("LEFT IN", 76, X (0.06f, 5), Y (0.2f, -7));
        label ("RIGHT IN", 76, X (0.06f, 5), Y (0.83f, -7));
        // The box runs from -18 to +28 around the fraction, so its centre is at +5, in line with
        // the input labels and the two arrows that enter it.
        box ("BLEND", number (digital.blendValue), X (0.06f, -18), Y (0.52f, -15), 46, 30);
        signal ({ { X (0.06f, 5), Y (0.2f, 7) }, { X (0.06f, 5), Y (0.52f, -15) } });
        signal ({ { X (0.06f, 5), Y (0.83f, -7) }, { X (0.06f, 5), Y (0.52f, 15) } });
        process (digital.block1Name, X (0.28f, -1), Y (0.25f), 46, 28);
        process (digital.block2Name, X (0.28f, -1), Y (0.64f), 46, 28);
        // The blend feeds both blocks. The two lines leave 6 pixels above and below the middle and
        // turn at the same x, one up and one down, to reach each 28-high block at its middle, 14
        // down.
        signal ({ { X (0.06f, 28), Y (0.52f, -6) },
                  { X (0.17f, 13.5f), Y (0.52f, -6) },
                  { X (0.17f, 13.5f), Y (0.25f, 14) },
                  { X (0.28f, -1), Y (0.25f, 14) } });
        signal ({ { X (0.06f, 28), Y (0.52f, 6) },
                  { X (0.17f, 13.5f), Y (0.52f, 6) },
                  { X (0.17f, 13.5f), Y (0.64f, 14) },
                  { X (0.28f, -1), Y (0.64f, 14) } });
        // Starts at offset 10 and is 52 wide, so the lines that leave it begin at offset 62.
        // Moving or resizing the box means changing those as well.
        box (formatParallelOutputLabel (digital.output1Label), number (digital.output1Level), X (0.48f, 10), Y (0.25f), 52, 28);
        box (formatParallelOutputLabel (digital.output2Label), number (digital.output2Level), X (0.48f, 10), Y (0.64f), 52, 28);
        arrow (X (0.28f, 45), Y (0.25f, 8), X (0.48f, 10), Y (0.25f, 8));
        arrow (X (0.28f, 45), Y (0.25f, 20), X (0.48f, 10), Y (0.25f, 20));
        arrow (X (0.28f, 45), Y (0.64f, 8), X (0.48f, 10), Y (0.64f, 8));
        arrow (X (0.28f, 45), Y (0.64f, 20), X (0.48f, 10), Y (0.64f, 20));
        label ("LEFT OUT", 64, X (0.94f), Y (0.25f, -12));
        label ("RIGHT OUT", 70, X (0.94f), Y (0.64f, 28));
        arrow (X (0.48f, 62), Y (0.25f, 8), X (0.77f, -6), Y (0.25f, 8));
        // Each output level feeds both sides. This line takes the second block up to the left
        // junction, and the next one takes the first block down to the right junction. Both stop
        // at the rim, 6 pixels from the junction's centre.
        signal ({ { X (0.48f, 62), Y (0.64f, 8) },
                  { X (0.77f), Y (0.64f, 8) },
                  { X (0.77f), Y (0.25f, 26) },
                  { X (0.77f), Y (0.25f, 14) } });
        signal ({ { X (0.48f, 62), Y (0.25f, 20) },
                  { X (0.82f), Y (0.25f, 20) },
                  { X (0.82f), Y (0.64f, 2) },
                  { X (0.82f), Y (0.64f, 14) } });
        arrow (X (0.48f, 62), Y (0.64f, 20), X (0.82f, -6), Y (0.64f, 20));
        drawJunction (g, X (0.77f), Y (0.25f, 8));
        drawJunction (g, X (0.82f), Y (0.64f, 20));
        // Leaves the junction at its rim and turns up to the LEFT OUT label; the next line turns
        // down to RIGHT OUT.
        signal ({ { X (0.77f, 6), Y (0.25f, 8) }, { X (0.94f), Y (0.25f, 8) }, { X (0.94f), Y (0.25f) } });
        signal ({ { X (0.82f, 6), Y (0.64f, 20) }, { X (0.94f), Y (0.64f, 20) }, { X (0.94f), Y (0.64f, 28) } });
        return;
    }

    // Pan spreads the inputs over two blocks, and each block keeps its own output: the first goes
    // to LEFT OUT and the second to RIGHT OUT, with no junction between them.
    if (digital.dualMonoLayout)
    {
        label ("INPUTS", 76, X (0.13f), Y (0.05f));
        label ("OUTPUTS", 72, X (0.88f), Y (0.05f));
        label ("LEFT IN", 76, X (0.13f), Y (0.22f, -7));
        label ("RIGHT IN", 76, X (0.13f), Y (0.84f, -7));
        box ("PAN", formatPanValueText (digital.panValue), X (0.13f, -23), Y (0.52f, -15), 46, 30);
        signal ({ { X (0.13f), Y (0.22f, 7) }, { X (0.13f), Y (0.52f, -15) } });
        signal ({ { X (0.13f), Y (0.84f, -7) }, { X (0.13f), Y (0.52f, 15) } });
        process (digital.block1Name, X (0.3f), Y (0.35f, -15), 58, 30);
        process (digital.block2Name, X (0.3f), Y (0.69f, -15), 58, 30);
        signal ({ { X (0.13f, 23), Y (0.52f, -7) },
                  { X (0.25f), Y (0.52f, -7) },
                  { X (0.25f), Y (0.35f) },
                  { X (0.3f), Y (0.35f) } });
        signal ({ { X (0.13f, 23), Y (0.52f, 7) },
                  { X (0.25f), Y (0.52f, 7) },
                  { X (0.25f), Y (0.69f) },
                  { X (0.3f), Y (0.69f) } });
        // The label is upper-cased but not passed through formatParallelOutputLabel, so "out"
        // stays "OUT" and is not spelled out on a second line.
        box (digital.output1Label.trim().toUpperCase(), number (digital.output1Level), X (0.56f), Y (0.35f, -15), 48, 30);
        box (digital.output2Label.trim().toUpperCase(), number (digital.output2Level), X (0.56f), Y (0.69f, -15), 48, 30);
        arrow (X (0.3f, 58), Y (0.35f), X (0.56f), Y (0.35f));
        arrow (X (0.3f, 58), Y (0.69f), X (0.56f), Y (0.69f));
        label ("LEFT OUT", 49, X (0.88f), Y (0.22f, -7));
        label ("RIGHT OUT", 58, X (0.88f), Y (0.84f, -7));
        signal ({ { X (0.56f, 48), Y (0.35f) }, { X (0.88f), Y (0.35f) }, { X (0.88f), Y (0.22f, 5) } });
        signal ({ { X (0.56f, 48), Y (0.69f) }, { X (0.88f), Y (0.69f) }, { X (0.88f), Y (0.84f, -7) } });
        return;
    }

    // Three blocks in a row with a mix box after the first and after the second. The inputs also
    // run along the top and bottom past the blocks, so each mix box receives both the processed
    // and the direct signal.
    if (digital.tripleChainLayout)
    {
        label ("INPUTS", 76, X (0.06f), Y (0.05f));
        label ("OUTPUTS", 72, X (0.94f), Y (0.05f));
        label ("LEFT IN", 76, X (0.06f), Y (0.22f, -7));
        label ("RIGHT IN", 76, X (0.06f), Y (0.84f, -7));
        process (digital.block1Name, X (0.06f, -19), Y (0.52f, -18), 38, 36);
        box ("EFFECT 1\nMIX", number (digital.mixValue), X (0.28f, -22.5f), Y (0.52f, -18), 45, 36);
        process (digital.block2Name, X (0.5f, -19), Y (0.52f, -18), 38, 36);
        box ("EFFECT 2\nMIX", number (digital.mix2Value), X (0.72f, -22.5f), Y (0.52f, -18), 45, 36);
        process (digital.block3Name, X (0.94f, -19), Y (0.52f, -18), 38, 36);
        signal ({ { X (0.06f), Y (0.22f, 8) }, { X (0.06f), Y (0.52f, -18) } });
        signal ({ { X (0.06f), Y (0.84f, -10) }, { X (0.06f), Y (0.52f, 18) } });
        signal ({ { X (0.06f, 25), Y (0.22f) }, { X (0.28f), Y (0.22f) }, { X (0.28f), Y (0.52f, -18) } });
        signal ({ { X (0.06f, 25), Y (0.84f) }, { X (0.28f), Y (0.84f) }, { X (0.28f), Y (0.52f, 18) } });
        arrow (X (0.06f, 19), Y (0.52f, -10), X (0.28f, -22.5f), Y (0.52f, -10));
        arrow (X (0.06f, 19), Y (0.52f, 10), X (0.28f, -22.5f), Y (0.52f, 10));
        arrow (X (0.28f, 22.5f), Y (0.52f), X (0.5f, -19), Y (0.52f));
        // Continues the direct line from the first mix box to the second; it starts at the corner
        // where the earlier line turned down.
        signal ({ { X (0.28f), Y (0.22f) }, { X (0.72f), Y (0.22f) }, { X (0.72f), Y (0.52f, -18) } });
        signal ({ { X (0.28f), Y (0.84f) }, { X (0.72f), Y (0.84f) }, { X (0.72f), Y (0.52f, 18) } });
        arrow (X (0.5f, 19), Y (0.52f, -10), X (0.72f, -22.5f), Y (0.52f, -10));
        arrow (X (0.5f, 19), Y (0.52f, 10), X (0.72f, -22.5f), Y (0.52f, 10));
        arrow (X (0.72f, 22.5f), Y (0.52f), X (0.94f, -19), Y (0.52f));
        label ("LEFT OUT", 49, X (0.94f), Y (0.22f, -7));
        label ("RIGHT OUT", 58, X (0.94f), Y (0.84f, -7));
        signal ({ { X (0.94f), Y (0.52f, -18) }, { X (0.94f), Y (0.22f, 5) } });
        signal ({ { X (0.94f), Y (0.52f, 18) }, { X (0.94f), Y (0.84f, -7) } });
        return;
    }

    // The two-block form of the chain: one mix box takes the first block's output together with
    // the direct inputs and feeds the second block.
    if (digital.multiChainLayout)
    {
        label ("INPUTS", 76, X (0.13f), Y (0.05f));
        label ("OUTPUTS", 72, X (0.88f), Y (0.05f));
        label ("LEFT IN", 76, X (0.13f), Y (0.22f, -7));
        label ("RIGHT IN", 76, X (0.13f), Y (0.84f, -7));
        process (digital.block1Name, X (0.13f, -27), Y (0.53f, -18), 54, 34);
        box ("EFFECT\nMIX", number (digital.mixValue), X (0.5f, -29), Y (0.52f, -18), 58, 36);
        process (digital.block2Name, X (0.88f, -27), Y (0.52f, -17), 54, 34);
        signal ({ { X (0.13f), Y (0.22f, 8) }, { X (0.13f), Y (0.53f, -18) } });
        signal ({ { X (0.13f), Y (0.84f, -10) }, { X (0.13f), Y (0.53f, 16) } });
        signal ({ { X (0.13f, 27), Y (0.22f) }, { X (0.5f), Y (0.22f) }, { X (0.5f), Y (0.52f, -18) } });
        signal ({ { X (0.13f, 27), Y (0.84f) }, { X (0.5f), Y (0.84f) }, { X (0.5f), Y (0.52f, 18) } });
        // The first block sits at 0.53 of the height and the mix box at 0.52, and the offsets make
        // up for it. With h at 100, 53 - 9 and 52 - 8 are both 44, so the arrow is level; at other
        // heights it slants very slightly.
        arrow (X (0.13f, 27), Y (0.53f, -9), X (0.5f, -29), Y (0.52f, -8));
        arrow (X (0.13f, 27), Y (0.53f, 7), X (0.5f, -29), Y (0.52f, 8));
        arrow (X (0.5f, 29), Y (0.52f), X (0.88f, -27), Y (0.52f));
        label ("LEFT OUT", 49, X (0.88f), Y (0.22f, -7));
        label ("RIGHT OUT", 58, X (0.88f), Y (0.84f, -7));
        signal ({ { X (0.88f), Y (0.52f, -17) }, { X (0.88f), Y (0.22f, 5) } });
        signal ({ { X (0.88f), Y (0.52f, 17) }, { X (0.88f), Y (0.84f, -7) } });
        return;
    }

    // An empty title falls back to "EFFECT", so the single box is not left blank.
    const auto title = digital.effectTitle.isEmpty() ? juce::String ("EFFECT") : digital.effectTitle;
    // One effect with a pan box ahead of it. Both inputs enter the pan box, and two lines leave
    // the effect, one turning up to LEFT OUT and the other down to RIGHT OUT.
    if (digital.panAvailable)
    {
        label ("INPUTS", 76, X (0.13f), Y (0.05f));
        label ("OUTPUTS", 64, X (0.76f, 32), Y (0.05f));
        label ("LEFT IN", 76, X (0.13f), Y (0.18f, -7));
        label ("RIGHT IN", 76, X (0.13f), Y (0.86f, -7));
        label ("LEFT OUT", 49, X (0.76f, 32), Y (0.18f, -7));
        label ("RIGHT OUT", 58, X (0.76f, 32), Y (0.86f, -7));
        process (title, X (0.5f, -47.5f), Y (0.52f, -16), 95, 32);
        box ("PAN", formatPanValueText (digital.panValue), X (0.13f, -22.5f), Y (0.52f, -14), 45, 28);
        signal ({ { X (0.13f), Y (0.18f, 7) }, { X (0.13f), Y (0.52f, -14) } });
        signal ({ { X (0.13f), Y (0.86f, -7) }, { X (0.13f), Y (0.52f, 14) } });
        arrow (X (0.13f, 22.5f), Y (0.52f, -6), X (0.5f, -47.5f), Y (0.52f, -6));
        arrow (X (0.13f, 22.5f), Y (0.52f, 6), X (0.5f, -47.5f), Y (0.52f, 6));
        line (X (0.5f, 47.5f), Y (0.52f, -7), X (0.72f), Y (0.52f, -7));
        line (X (0.72f), Y (0.52f, -7), X (0.72f), Y (0.18f));
        line (X (0.5f, 47.5f), Y (0.52f, 7), X (0.72f), Y (0.52f, 7));
        line (X (0.72f), Y (0.52f, 7), X (0.72f), Y (0.86f));
        // The tips stop 2 pixels before the labels. LEFT OUT is 49 wide around offset 32, so it
        // begins at 7.5 and the tip is at 5.5; RIGHT OUT is 58 wide, begins at 3, and its tip is
        // at 1. A changed label width needs a new tip offset.
        arrow (X (0.72f), Y (0.18f), X (0.76f, 5.5f), Y (0.18f));
        arrow (X (0.72f), Y (0.86f), X (0.76f, 1), Y (0.86f));
        return;
    }

    // The remaining case, a single effect without pan: both inputs meet in a junction, enter the
    // box as one line, and the output splits to both sides.
    label ("INPUTS", 78, X (0.075f), Y (0.05f));
    label ("OUTPUTS", 64, X (0.89f), Y (0.05f));
    label ("LEFT IN", 78, X (0.075f), Y (0.31f, -7));
    label ("RIGHT IN", 78, X (0.075f), Y (0.73f, -7));
    label ("LEFT OUT", 49, X (0.89f), Y (0.31f, -7));
    label ("RIGHT OUT", 58, X (0.89f), Y (0.73f, -7));
    // The top edge follows the height while the box stays 34 high, so the lines at 0.52 meet its
    // exact middle only when h is near 131.
    process (title, X (0.5f, -47.5f), Y (0.39f), 95, 34);
    line (X (0.19f), Y (0.31f), X (0.24f), Y (0.31f));
    line (X (0.24f), Y (0.31f), X (0.24f), Y (0.52f));
    line (X (0.19f), Y (0.73f), X (0.24f), Y (0.73f));
    line (X (0.24f), Y (0.73f), X (0.24f), Y (0.52f));
    // The input lines run to the junction's centre, under its plus sign, while the arrow to the
    // effect starts at the rim.
    drawJunction (g, X (0.24f), Y (0.52f));
    arrow (X (0.24f, 6), Y (0.52f), X (0.5f, -47.5f), Y (0.52f));
    line (X (0.5f, 47.5f), Y (0.52f), X (0.73f), Y (0.52f));
    line (X (0.73f), Y (0.52f), X (0.73f), Y (0.31f));
    line (X (0.73f), Y (0.52f), X (0.73f), Y (0.73f));
    // As in the pan layout, the tips end 2 pixels before their labels: half of 49 is 24.5, which
    // gives -26.5, and half of 58 is 29, which gives -31.
    arrow (X (0.73f), Y (0.31f), X (0.89f, -26.5f), Y (0.31f));
    arrow (X (0.73f), Y (0.73f), X (0.89f, -31), Y (0.73f));
}
