/*
 * Computes the polyline of an LFO wave in display pixels. tracePoints takes the number of cycles
 * from the rate, walks across the plot, and at each place passes the cycle fraction through
 * waveValue and then yForValue to get a height. Square waves take a separate path that inserts
 * their vertical edges. Plot must come from the same display size the points are drawn in, since
 * the 2 pixel margin is built into both.
 */
#include "data/panels/LfoWaveShape.h"

#include <algorithm>
#include <cmath>

namespace LfoWaveShape
{
namespace
{
// ln (25 / 0.0076295): the span of rates the cycle count is spread over.
constexpr double logRateSpan = 8.094608791500685;
constexpr double twoPi = 6.283185307179586;

double fractionOf (double p)
{
    // Floor rather than truncation keeps negative phases in the cycle: -0.25 gives 0.75.
    return p - std::floor (p);
}
} // namespace

bool drawsWord (int shape)
{
    return shape == randomWave || shape == noiseWave;
}

const char* wordFor (int shape)
{
    if (shape == randomWave)
        return "RANDOM";
    if (shape == noiseWave)
        return "NOISE";
    return "";
}

double cycleCount (double rateHz)
{
    // A rate of 0 or below would make the logarithm -inf or NaN, which the
    // clamp below would not catch.
    const auto rate = std::isnan (rateHz) ? minRateHz : std::clamp (rateHz, minRateHz, maxRateHz);
    // At 25 Hz the logarithm equals the span, so the position is 1 and six cycles show. The clamp
    // absorbs rounding at the ends.
    const auto position = std::clamp (std::log (rate / minRateHz) / logRateSpan, 0.0, 1.0);
    return 1.0 + 5.0 * position;
}

double waveValue (int shape, double f, double width)
{
    switch (shape)
    {
        case squareWave:
            // The pulse is high below the width and already low at it: width 25 is high for f
            // under 0.25. The edge search in tracePoints uses the same boundary.
            return width / 100.0 > f ? 1.0 : -1.0;
        case sawWave:
            // For a saw the width only picks the direction: falling up to 50, rising above.
            return width <= 50.0 ? 1.0 - 2.0 * f : 2.0 * f - 1.0;
        case triangleWave:
        {
            // Holding the peak off 0 and 1 keeps both divisions below from dividing by zero.
            const auto d = std::clamp (width / 100.0, 0.001, 0.999);
            return f < d ? 2.0 * f / d - 1.0 : 1.0 - 2.0 * (f - d) / (1.0 - d);
        }
        case sineWave:
            return std::sin (twoPi * f);
        default:
            return 0.0;
    }
}

Plot Plot::forDisplay (float displayWidth, float displayHeight)
{
    const auto w = std::max (0.0f, displayWidth - 4.0f);
    const auto h = std::max (0.0f, displayHeight - 4.0f);
    return { w, h, h / 2.0f + 2.0f, h + 2.0f };
}

float yForValue (double v, int polarity, double level, double offset, const Plot& plot)
{
    float u = 0.0f;
    float low = -1.0f;
    float high = 1.0f;
    if (polarity == positive)
    {
        u = ((float) v + 1.0f) * 0.5f;
        low = 0.0f;
    }
    else if (polarity == negative)
    {
        u = ((float) v - 1.0f) * 0.5f;
        high = 0.0f;
    }
    else
    {
        u = (float) v;
    }
    // Level is applied before the clamp, so a level above 100 flattens the peaks instead of
    // leaving the polarity's range.
    u = std::clamp (u * (float) level / 100.0f, low, high);

    const auto half = plot.height / 2.0f;
    // Screen y grows downward, hence the negated offset. With height 100 and centre 52, offset 50
    // and u = 0.5 give -25 + 52 - 25 = 2, the top.
    const auto y = ((float) offset / -100.0f) * half + plot.centreY - u * half;
    if (y < 2.0f)
        return 2.0f;
    if (y > plot.bottomY)
        return plot.bottomY;
    return y;
}

std::vector<Point> tracePoints (const Settings& s, const Plot& plot)
{
    std::vector<Point> points;
    if (drawsWord (s.shape))
        return points;

    const auto cycles = cycleCount (s.rateHz);
    const auto phase = s.phaseDegrees / 360.0;
    const auto y = [&] (double f)
    { return yForValue (waveValue (s.shape, f, s.width), s.polarity, s.level, s.offset, plot); };
    const auto x = [&] (double t) { return (float) t * plot.width + 2.0f; };

    points.push_back ({ 2.0f, y (fractionOf (phase)) });

    if (s.shape != squareWave)
    {
        constexpr int last = 159;
        for (int k = 1; k <= last; ++k)
        {
            const auto t = k / (double) last;
            points.push_back ({ x (t), y (fractionOf (t * cycles + phase)) });
        }
        return points;
    }

    constexpr int steps = 80;
    const auto edgeFraction = s.width / 100.0;
    // Relies on the starting point pushed above; the list is never empty here.
    auto previousY = points.back().y;
    for (int i = 0; i < steps; ++i)
    {
        const auto a = i / (double) steps;
        const auto b = (i + 1) / (double) steps;
        const auto pa = a * cycles + phase;
        const auto pb = b * cycles + phase;
        const auto fa = fractionOf (pa);
        const auto fb = fractionOf (pb);
        const auto yb = y (fb);

        // The step crosses a cycle boundary, else perhaps the pulse's end.
        auto hasEdge = true;
        auto edge = 0.0;
        // A step spans at most 6 / 80 of a cycle, so a smaller fraction at its end means exactly
        // one cycle boundary was passed.
        if (fa > fb)
            edge = std::floor (pa) + 1.0;
        else if (fa < edgeFraction && edgeFraction <= fb)
            edge = std::floor (pa) + edgeFraction;
        else
            hasEdge = false;

        if (hasEdge)
        {
            // Edges are found in cycles including phase, so the phase is taken off again before
            // scaling to x.
            const auto xe = (float) ((edge - phase) / cycles) * plot.width + 2.0f;
            points.push_back ({ xe, previousY });
            points.push_back ({ xe, yb });
        }
        points.push_back ({ x (b), yb });
        previousY = yb;
    }
    return points;
}
} // namespace LfoWaveShape
