/*
 * Turns single 32-bit draws into fractions, whole numbers and yes/no decisions; every kind of draw
 * goes through next(), which also counts it.
 */
#include "data/generator/A6GeneratorRandom.h"

#include <algorithm>
#include <cmath>

juce::uint32 A6GeneratorRandom::next() noexcept
{
    ++draws;
    return static_cast<juce::uint32> (random.nextInt());
}

double A6GeneratorRandom::fraction() noexcept
{
    return static_cast<double> (next()) / 4294967296.0;
}

bool A6GeneratorRandom::chance (double p) noexcept
{
    return fraction() < p;
}

int A6GeneratorRandom::below (int n) noexcept
{
    const auto u = next();
    if (n < 1)
        return 0;
    // Scales in 64 bits so the product cannot overflow: u = 2^31 with n = 100 gives 50.
    return static_cast<int> ((static_cast<juce::uint64> (u) * static_cast<juce::uint64> (n)) >> 32);
}

double A6GeneratorRandom::uniform (double a, double b) noexcept
{
    return a + fraction() * (b - a);
}

bool A6GeneratorRandom::percentChance (int count) noexcept
{
    const auto draw = below (100);
    return count >= 0 && draw < std::min (count, 100);
}

namespace A6BassGenerator
{
int roundHalfAway (double value) noexcept
{
    if (! std::isfinite (value))
        return 0;
    // The clamp keeps the result inside int; 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int> (std::lround (std::clamp (value, -1.0e9, 1.0e9)));
}
} // namespace A6BassGenerator
