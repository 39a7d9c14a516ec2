#pragma once

#include <vector>

// The picture of one LFO's wave as the LFO wave display draws it: a few
// cycles of the wave (more the faster the LFO runs) with its polarization,
// level, offset, phase and pulse width applied, as a polyline in the
// display's pixels. Kept apart from the drawing so it can be checked without
// a component.
namespace LfoWaveShape
{
// Shape codes as the display takes them.
enum Shape : int
{
    squareWave = 0,
    sawWave = 1,
    triangleWave = 2,
    sineWave = 3,
    randomWave = 4,
    noiseWave = 5,
};
// Polarity codes: 0 positive, 1 bipolar (and any other code), 2 negative.
enum Polarity : int
{
    positive = 0,
    bipolar = 1,
    negative = 2,
};

inline constexpr double minRateHz = 0.0076295;
inline constexpr double maxRateHz = 25.0;

struct Settings
{
    int shape = squareWave;
    int polarity = positive;
    double rateHz = minRateHz;
    double phaseDegrees = 0.0;
    double level = 100.0;
    double offset = 0.0;
    double width = 50.0;
};

// RANDOM and NOISE have no fixed shape: the display shows their name instead.
bool drawsWord (int shape);
// "RANDOM", "NOISE"; empty for the other shapes.
const char* wordFor (int shape);

// Cycles shown across the display: 1 at the slowest rate, 6 at 25 Hz,
// logarithmic in between. The rate is held to 0.0076295..25 Hz first (a rate
// that is not a number counts as the slowest), so no rate upsets the picture.
double cycleCount (double rateHz);

// The wave's value -1..1 at the fraction f (0..1) of its cycle; `width` is the
// pulse width in percent.
double waveValue (int shape, double f, double width);

// The plot area of a display of `width` x `height` pixels starts at (2, 2).
struct Plot
{
    float width;   // max (0, width - 4)
    float height;  // max (0, height - 4)
    float centreY; // the centre line
    float bottomY; // the lowest y a point may take

    static Plot forDisplay (float displayWidth, float displayHeight);
};

// The screen y of wave value v in a plot, with polarity, level and offset
// applied and held to the plot's top and bottom.
float yForValue (double v, int polarity, double level, double offset, const Plot& plot);

struct Point
{
    float x;
    float y;
};

// The trace of a wave with a fixed shape: 160 evenly spaced points for saw,
// triangle and sine, and for square 80 steps with every edge vertical at its
// exact place (an edge is the x repeated with the old and the new y). Empty for
// RANDOM and NOISE.
std::vector<Point> tracePoints (const Settings& settings, const Plot& plot);
} // namespace LfoWaveShape
