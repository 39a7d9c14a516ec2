#pragma once

#include "data/envelope/A6EnvelopeStages.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// A small LCD that draws one of the nine curve shapes with its name under it:
// an envelope stage's shape, a knob's response curve, a wheel curve. It only
// draws and reports clicks; the owner decides what a click changes.
class EnvelopeCurveDisplay : public juce::Component
{
public:
    // The stage shapes of the envelopes, which are also the knob response
    // curves (the same values in the same order).
    using Curve = A6EnvelopeCurve;
    static constexpr int curveCount = a6EnvelopeCurveCount;

    EnvelopeCurveDisplay();
    ~EnvelopeCurveDisplay() override;

    // Kept for the owner, which calls it after it changed the curve; the
    // display itself never does.
    std::function<void (Curve)> onCurveChanged;
    // Called on a mouse release while the display is clickable.
    std::function<void()> onClick;

    void setCurve (Curve newCurve) { setAndRepaint (curve, newCurve); }
    void setRising (bool shouldRise) { setAndRepaint (rising, shouldRise); }
    void setHighlighted (bool shouldHighlight) { setAndRepaint (highlighted, shouldHighlight); }
    void setNormaliseArcsineCurve (bool shouldNormalise) { setAndRepaint (normaliseArcsineCurve, shouldNormalise); }
    void setClickable (bool shouldBeClickable);

    Curve getCurve() const noexcept { return curve; }
    bool isClickable() const noexcept { return clickable; }
    bool isRising() const noexcept { return rising; }
    bool isHighlighted() const noexcept { return highlighted; }
    bool getNormaliseArcsineCurve() const noexcept { return normaliseArcsineCurve; }

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    // The height of the shape at t in 0..1, from 0 at the bottom to 1 at the
    // top: the envelope stage shape, so a curve looks here as it does in the
    // envelope graph. A value outside the nine is linear.
    static float getCurveValue (Curve curve, float t, bool normaliseArcsine);
    // "LINEAR", "EXP 1", ...; empty for a value outside the nine.
    static juce::String getCurveName (Curve curve);

    // The plot inside a display of w x h, and its three vertical and three
    // horizontal grid lines (pixel columns and rows).
    static juce::Rectangle<float> getPlotArea (int width, int height);
    static std::array<int, 3> getGridColumns (int width, int height);
    static std::array<int, 3> getGridRows (int width, int height);

    static constexpr int curvePointCount = 48;
    static juce::Path makeCurvePath (Curve curve, bool rising, bool normaliseArcsine, juce::Rectangle<float> plot);

private:
    template <typename Value>
    void setAndRepaint (Value& member, Value newValue)
    {
        if (member == newValue)
            return;
        member = newValue;
        repaint();
    }

    Curve curve = Curve::linear;
    bool clickable = true;
    bool rising = true;
    bool highlighted = false;
    bool normaliseArcsineCurve = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeCurveDisplay)
};
