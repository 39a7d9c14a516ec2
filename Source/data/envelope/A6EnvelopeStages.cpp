#include "data/envelope/A6EnvelopeStages.h"

#include <algorithm>
#include <cmath>

float a6EnvelopeCurveShape (A6EnvelopeCurve curve, float t)
{
    // Single precision throughout, with pi rounded to a float, so that the
    // graph, the loop timeline and the curve displays draw the same samples.
    constexpr float pi = 3.1415927f;
    const auto f = std::clamp (t, 0.0f, 1.0f);
    switch (curve)
    {
        case A6EnvelopeCurve::exp1:
            return std::pow (f, 2.0f);
        case A6EnvelopeCurve::exp2:
            return std::pow (f, 3.3f);
        case A6EnvelopeCurve::exp3:
            return std::pow (f, 6.0f);
        case A6EnvelopeCurve::log1:
            return 1.0f - std::pow (1.0f - f, 2.0f);
        case A6EnvelopeCurve::log2:
            return 1.0f - std::pow (1.0f - f, 3.3f);
        case A6EnvelopeCurve::log3:
            return 1.0f - std::pow (1.0f - f, 6.0f);
        case A6EnvelopeCurve::sCurve1:
            return 0.5f - 0.5f * std::cos (pi * f);
        case A6EnvelopeCurve::sCurve2:
            return std::asin ((f - 0.5f) * 1.94f) / pi + 0.5f;
        case A6EnvelopeCurve::linear:
        default:
            return f;
    }
}

int A6EnvelopeLoop::gateRepetitions() const noexcept
{
    if (count >= 4)
        return std::min (count - 3, 240);
    return runsWithoutEnd() ? 1000000 : 0;
}
