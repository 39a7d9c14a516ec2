#include "data/params/A6KnobResponseCurve.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double pi = juce::MathConstants<double>::pi;

double arcsineS (double p)
{
    // Scaled so that the curve's ends land exactly on 0 and 1: asin (+-0.97) keeps the
    // slope finite at the ends, where asin (+-1) would be vertical.
    const auto c0 = std::asin (-0.97) / pi + 0.5;
    const auto divisor = std::asin (0.97) / pi + 0.5 - c0;
    return std::clamp ((std::asin (1.94 * (p - 0.5)) / pi + 0.5 - c0) / divisor, 0.0, 1.0);
}

// Bisection over f, which rises monotonically; 48 halvings bring the bracket to 2^-48,
// well below any display step.
double invertShape (A6KnobResponseCurve curve, double target)
{
    double lo = 0.0;
    double hi = 1.0;
    for (int i = 0; i < 48; ++i)
    {
        const auto mid = (lo + hi) / 2.0;
        if (a6KnobResponseCurveShape (curve, std::clamp (mid, 0.0, 1.0)) < target)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2.0;
}
} // namespace

double a6KnobResponseCurveShape (A6KnobResponseCurve curve, double proportion)
{
    const auto p = proportion;
    switch (curve)
    {
        case A6KnobResponseCurve::easeIn2:
            return p * p;
        case A6KnobResponseCurve::easeIn3_3:
            return std::pow (p, 3.3);
        case A6KnobResponseCurve::easeIn6:
            return std::pow (p, 6.0);
        case A6KnobResponseCurve::easeOut2:
            return 1.0 - (1.0 - p) * (1.0 - p);
        case A6KnobResponseCurve::easeOut3_3:
            return 1.0 - std::pow (1.0 - p, 3.3);
        case A6KnobResponseCurve::easeOut6:
            return 1.0 - std::pow (1.0 - p, 6.0);
        case A6KnobResponseCurve::cosineS:
            return 0.5 - 0.5 * std::cos (pi * p);
        case A6KnobResponseCurve::arcsineS:
            return arcsineS (p);
        case A6KnobResponseCurve::linear:
        default:
            return p;
    }
}

juce::NormalisableRange<double> makeA6CurvedNormalisableRange (const juce::NormalisableRange<double>& base,
                                                               A6KnobResponseCurve curve)
{
    if (curve == A6KnobResponseCurve::linear)
        return base;

    // Each function keeps its own copy of base, so the range outlives the one it came from.
    auto fromProportion = [base, curve] (double, double, double proportion)
    { return base.convertFrom0to1 (a6KnobResponseCurveShape (curve, std::clamp (proportion, 0.0, 1.0))); };

    auto toProportion = [base, curve] (double, double, double value)
    {
        const auto p = std::clamp (base.convertTo0to1 (value), 0.0, 1.0);
        if (p <= 0.0 || p >= 1.0 || curve == A6KnobResponseCurve::linear)
            return p;
        return invertShape (curve, p);
    };

    auto snap = [base] (double, double, double value) { return base.snapToLegalValue (value); };

    return {base.start, base.end, std::move (fromProportion), std::move (toProportion), std::move (snap)};
}
