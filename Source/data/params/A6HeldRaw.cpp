#include "data/params/A6HeldRaw.h"

#include <algorithm>
#include <cmath>

namespace
{
// Positions come from a knob that snaps to its steps, so a return to the
// start is exact up to the framework's arithmetic on the step.
constexpr double samePositionTolerance = 1.0e-9;
} // namespace

A6HeldRaw::A6HeldRaw (int minimumRaw, int maximumRaw, int startRaw)
    : minimum (std::min (minimumRaw, maximumRaw))
    , maximum (std::max (minimumRaw, maximumRaw))
    , raw (std::clamp (startRaw, minimum, maximum))
{
}

int A6HeldRaw::clamped (int value) const noexcept
{
    return std::clamp (value, minimum, maximum);
}

void A6HeldRaw::setScale (Scale newScale)
{
    scale = std::move (newScale);
}

double A6HeldRaw::getPosition() const
{
    return positionOf (raw);
}

double A6HeldRaw::positionOf (int givenRaw) const
{
    const auto value = clamped (givenRaw);
    return scale.toPosition ? scale.toPosition (value) : (double) value;
}

void A6HeldRaw::hold (int givenRaw)
{
    raw = clamped (givenRaw);
    // The gesture's start no longer stands for what the knob holds.
    gestureStart.reset();
}

void A6HeldRaw::beginGesture (double positionNow)
{
    gestureStart = GestureStart { positionNow, raw };
}

int A6HeldRaw::moveTo (double positionNow)
{
    if (gestureStart.has_value() && std::abs (positionNow - gestureStart->position) <= samePositionTolerance)
        raw = gestureStart->raw;
    else if (scale.toRaw)
        raw = clamped (scale.toRaw (positionNow));
    else if (std::isfinite (positionNow))
        raw = clamped ((int) std::lround (std::clamp (positionNow, (double) minimum, (double) maximum)));
    return raw;
}

void A6HeldRaw::endGesture()
{
    gestureStart.reset();
}
