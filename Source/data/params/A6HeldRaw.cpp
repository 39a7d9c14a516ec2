#include "data/params/A6HeldRaw.h"

#include <algorithm>
#include <cmath>

namespace
{
// Positions come from a knob that snaps to its steps, so a return to the
// start is exact up to the framework's arithmetic on the step.
constexpr double samePositionTolerance = 1.0e-9;

bool samePosition (double a, double b)
{
    return std::abs (a - b) <= samePositionTolerance;
}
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
    placement.reset();
    count.reset();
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

double A6HeldRaw::getKnobPosition() const
{
    return count.has_value() ? count->position : getPosition();
}

void A6HeldRaw::hold (int givenRaw)
{
    const auto value = clamped (givenRaw);
    if (value == raw)
        return;
    raw = value;
    placement.reset();
    count.reset();
    // What the gesture began from no longer stands for what the knob holds.
    inGesture = false;
}

void A6HeldRaw::placedAt (double position, double step)
{
    stepSize = std::isfinite (step) && step > 0.0 ? step : 0.0;
    if (count.has_value())
    {
        if (samePosition (position, count->position))
            return;
        // The knob went elsewhere (a narrower range): its steps count from there.
        count.reset();
    }
    // Only what the snap to a step took off is carried; a knob held at the end
    // of a narrower range counts from where it stands.
    const auto offset = getPosition() - position;
    placement = Placement { position, std::abs (offset) <= stepSize * 0.5 + samePositionTolerance ? offset : 0.0 };
}

void A6HeldRaw::startCountAt (double position)
{
    if (count.has_value() && samePosition (position, count->position))
        return;
    auto offset = 0.0;
    if (placement.has_value() && samePosition (position, placement->position))
        offset = placement->offset;
    else if (const auto lacking = getPosition() - position;
             std::abs (lacking) <= stepSize * 0.5 + samePositionTolerance)
        offset = lacking;
    count = Count { position, raw, offset, position };
}

void A6HeldRaw::beginGesture (double positionNow)
{
    inGesture = true;
    startCountAt (positionNow);
}

int A6HeldRaw::moveTo (double positionNow)
{
    if (! count.has_value())
        startCountAt (placement.has_value() ? placement->position : getPosition());
    if (! std::isfinite (positionNow))
        return raw;
    if (samePosition (positionNow, count->startPosition))
        raw = count->startRaw;
    else if (scale.toRaw)
        raw = clamped (scale.toRaw (positionNow + count->offset));
    else
        raw = clamped ((int) std::lround (
            std::clamp (positionNow + count->offset, (double) minimum, (double) maximum)));
    count->position = positionNow;
    return raw;
}

void A6HeldRaw::endGesture()
{
    inGesture = false;
}
