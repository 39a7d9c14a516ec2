#pragma once

#include <juce_core/juce_core.h>

// The one random source of a bass generation. Every decision of the generator
// is one draw from it, in a fixed order, so a seed reproduces its Program; a
// draw skipped or added changes every later value. It offers exactly five
// kinds of draw and nothing else may advance it.
//
// The state is the seed's low 48 bits; each draw steps it as
// state * 0x5DEECE66D + 11 (mod 2^48) and reads the 32-bit output
// u = state >> 16, which is what juce::Random does.
class A6GeneratorRandom
{
public:
    explicit A6GeneratorRandom (juce::int64 seed) noexcept : random (seed) {}

    // u * 2^-32: 0 up to but excluding 1.
    double fraction() noexcept;
    // One draw that passes when its fraction is below p.
    bool chance (double p) noexcept;
    // (u * n) >> 32: a whole number 0 .. n - 1 (0 for n below 1, still one draw).
    int below (int n) noexcept;
    // a + fraction * (b - a).
    double uniform (double a, double b) noexcept;
    // One draw below 100 that passes when count >= 0 and the draw is below min (count, 100).
    bool percentChance (int count) noexcept;

    // Draws taken so far.
    int getDrawCount() const noexcept { return draws; }

private:
    juce::uint32 next() noexcept;

    juce::Random random;
    int draws = 0;
};

namespace A6BassGenerator
{
// The generator's rounding everywhere: nearest, halves away from zero.
int roundHalfAway (double value) noexcept;
} // namespace A6BassGenerator
