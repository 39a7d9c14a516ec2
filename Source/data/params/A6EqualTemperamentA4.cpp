/*
 * Sums the three tuning amounts in semitones, converts them to a frequency and limits it, keeping
 * the unlimited value and which limit applied.
 */
#include "data/params/A6EqualTemperamentA4.h"

#include <algorithm>
#include <cmath>

A6EqualTemperamentA4 a6EqualTemperamentA4 (double semitones, double cents, double fine)
{
    A6EqualTemperamentA4 result;
    result.effectiveSemitones = semitones + cents / 100.0 + fine / 1000.0;
    // Twelve semitones double the frequency: 12 gives 880 Hz.
    result.unclampedHz = 440.0 * std::pow (2.0, result.effectiveSemitones / 12.0);
    result.clampedLow = result.unclampedHz < a6LowestA4Hz;
    result.clampedHigh = result.unclampedHz > a6HighestA4Hz;
    result.hz = result.clampedLow ? a6LowestA4Hz : std::min (a6HighestA4Hz, result.unclampedHz);
    return result;
}
