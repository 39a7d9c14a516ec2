/*
 * Draws an envelope or response curve over a quarter grid, with its name beneath, and reports
 * clicks to the owner. Static helpers turn a size and a shape into plot area, grid lines and path
 * without touching any object, and paint feeds them the stored state. The plot area is the common
 * base: grid and curve are both measured from it, so they stay aligned at any size.
 */
#include "widgets/EnvelopeCurveDisplay.h"

#include "data/params/A6KnobResponseCurve.h"
#include "style/A6LookAndFeel.h"

#include <algorithm>
#include <cmath>

// The shapes are the knob response curves, which the custom range popups hand
// to the display by number.
static_assert ((int) EnvelopeCurveDisplay::Curve::linear == (int) A6KnobResponseCurve::linear);
// Together the asserts pin the first shape, the last one and the border between the exp and log
// groups, so a value inserted ahead of one of them in only one of the enums stops the build.
static_assert ((int) EnvelopeCurveDisplay::Curve::exp3 == (int) A6KnobResponseCurve::easeIn6);
static_assert ((int) EnvelopeCurveDisplay::Curve::log1 == (int) A6KnobResponseCurve::easeOut2);
static_assert ((int) EnvelopeCurveDisplay::Curve::sCurve2 == (int) A6KnobResponseCurve::arcsineS);

namespace
{
const juce::Colour highlightColour{0xff17457d};

// Line k of a length split into quarters, rounded to a whole pixel. A display 116 wide has a plot
// of 100, which gives columns 33, 58 and 83.
int gridLine (int k, float length, float origin) { return (int) std::lround ((float) k * length / 4.0f + origin); }
} // namespace

EnvelopeCurveDisplay::EnvelopeCurveDisplay() { setInterceptsMouseClicks (true, false); }

EnvelopeCurveDisplay::~EnvelopeCurveDisplay() = default;

void EnvelopeCurveDisplay::setClickable (bool shouldBeClickable)
{
    clickable = shouldBeClickable;
    // Stays true even when not clickable: the display then swallows the click instead of letting
    // it reach what lies beneath.
    setInterceptsMouseClicks (true, false);
    repaint();
}

void EnvelopeCurveDisplay::mouseUp (const juce::MouseEvent&)
{
    // JUCE still delivers mouse events to a component inside a disabled
    // parent; a display drawn switched off must not change the curve.
    if (clickable && isEnabled() && onClick)
        onClick();
}

float EnvelopeCurveDisplay::getCurveValue (Curve shape, float t, bool normaliseArcsine)
{
    const auto value = a6EnvelopeCurveShape (shape, t);
    if (shape != Curve::sCurve2 || ! normaliseArcsine)
        return value;

    // asin (1.94 (t - 0.5)) reaches only +-0.97 of its range at t = 0 and 1, so
    // the plain S-CURVE 2 stops short of the plot's bottom and top; stretched,
    // it spans the full height.
    const auto bottom = a6EnvelopeCurveShape (Curve::sCurve2, 0.0f);
    const auto top = a6EnvelopeCurveShape (Curve::sCurve2, 1.0f);
    // Maps the value at t = 0 to 0 and the value at t = 1 to 1; the clamp catches rounding just
    // past either end.
    return std::clamp ((value - bottom) / (top - bottom), 0.0f, 1.0f);
}

juce::String EnvelopeCurveDisplay::getCurveName (Curve shape)
{
    static const char* const names[curveCount] = {"LINEAR", "EXP 1", "EXP 2",     "EXP 3",    "LOG 1",
                                                  "LOG 2",  "LOG 3", "S-CURVE 1", "S-CURVE 2"};
    const auto index = (int) shape;
    // Curves arrive by number, so the index is checked before it reaches the table.
    return juce::isPositiveAndBelow (index, curveCount) ? juce::String (names[index]) : juce::String();
}

juce::Rectangle<float> EnvelopeCurveDisplay::getPlotArea (int width, int height)
{
    // Margins of 8 pixels left and right, 6 above and 18 below for the name: 100 x 64 gives a plot
    // of 84 x 40.
    return {8.0f, 6.0f, (float) juce::jmax (width - 16, 0), (float) juce::jmax (height - 24, 0)};
}

std::array<int, 3> EnvelopeCurveDisplay::getGridColumns (int width, int height)
{
    const auto plot = getPlotArea (width, height);
    // The origin 8 here, and 6 for the rows, must match the corner set in getPlotArea, or the grid
    // shifts against the curve.
    return {gridLine (1, plot.getWidth(), 8.0f), gridLine (2, plot.getWidth(), 8.0f),
            gridLine (3, plot.getWidth(), 8.0f)};
}

std::array<int, 3> EnvelopeCurveDisplay::getGridRows (int width, int height)
{
    const auto plot = getPlotArea (width, height);
    return {gridLine (1, plot.getHeight(), 6.0f), gridLine (2, plot.getHeight(), 6.0f),
            gridLine (3, plot.getHeight(), 6.0f)};
}

juce::Path EnvelopeCurveDisplay::makeCurvePath (Curve shape, bool rising, bool normaliseArcsine,
                                                juce::Rectangle<float> plot)
{
    juce::Path path;
    for (int i = 0; i < curvePointCount; ++i)
    {
        // Dividing by 47, not 48, makes the last point land exactly on t = 1 and thus on the
        // plot's right edge.
        const auto t = (float) i / (float) (curvePointCount - 1);
        const auto y = getCurveValue (shape, t, normaliseArcsine);
        // Falling curves are mirrored top to bottom, not run backwards in time: a shape that
        // starts slowly still does, but from the top.
        const auto v = rising ? y : 1.0f - y;
        const juce::Point<float> point (plot.getX() + t * plot.getWidth(), plot.getBottom() - v * plot.getHeight());
        if (i == 0)
            path.startNewSubPath (point);
        else
            path.lineTo (point);
    }
    return path;
}

void EnvelopeCurveDisplay::paint (juce::Graphics& g)
{
    const auto& palette = A6Palette::of (*this);
    const auto w = getWidth(), h = getHeight();
    // Governs the colours only; a switched-off display still shows its curve and name.
    const bool active = clickable && isEnabled();
    const auto background = active ? palette.a6LcdActiveBackground : palette.a6LcdOffBackground;
    const auto text = active ? palette.a6LcdActiveText : palette.a6LcdOffText;
    // The highlight wins over both the active and the off outline.
    const auto outline = highlighted ? highlightColour : active ? palette.a6LcdActiveOutline : palette.a6LcdOffOutline;

    const juce::Rectangle<float> screen (1.0f, 1.0f, (float) (w - 2), (float) (h - 2));
    drawA6LcdScreenBackground (g, screen, background, text, outline, palette.a6UseRealisticLcdScreen);

    if (highlighted)
    {
        // A second, thicker outline over the one just drawn, with rounded corners only where the
        // screen has them.
        g.setColour (highlightColour);
        if (palette.a6UseRealisticLcdScreen)
            g.drawRoundedRectangle (screen, 5.0f, 2.8f);
        else
            g.drawRect (screen, 2.8f);
    }

    const auto plot = getPlotArea (w, h);
    g.setColour (text.withAlpha ((juce::uint8) 0x38));
    const auto columns = getGridColumns (w, h);
    const auto rows = getGridRows (w, h);
    for (size_t k = 0; k < 3; ++k)
    {
        // Columns need a plot height and rows a plot width, so on a very small display one set may
        // be drawn without the other.
        if (plot.getHeight() > 0.0f)
            g.fillRect (juce::Rectangle<float> ((float) columns[k], plot.getY(), 1.0f, plot.getHeight()));
        if (plot.getWidth() > 0.0f)
            g.fillRect (juce::Rectangle<float> (plot.getX(), (float) rows[k], plot.getWidth(), 1.0f));
    }

    g.setColour (text);
    g.strokePath (makeCurvePath (curve, rising, normaliseArcsineCurve, plot),
                  juce::PathStrokeType (1.7f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    // At a height of 64 the name takes 13 pixels from y 50 to 63, clear of the plot's bottom at 46
    // and of the last pixel row.
    const auto nameHeight = juce::jmax (0, juce::jmin (13, h - 2));
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    g.drawFittedText (getCurveName (curve), {4, h - 1 - nameHeight, juce::jmax (0, w - 8), nameHeight},
                      juce::Justification::centred, 1);
}
