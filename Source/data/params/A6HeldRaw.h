#pragma once

#include <functional>
#include <optional>

// The raw value a knob holds: exactly the one it was given (a dump, the
// synth, a preset, the host, morph, a macro, MIDI control, a typed value),
// however few positions the knob itself has. The knob only shows where that
// value stands; its steps shape what the user's own gesture moves through and
// nothing else, so a relayout, a new range or a new scale of the knob changes
// no raw value.
//
// The user's steps are counted from the value held, not from the step the
// knob snapped it to: a knob of whole percent that holds 1230 (30.04) stands
// at 30, and one step up is 31.04, not 31. The count goes on across gestures
// (the framework makes every wheel notch a gesture of its own) for as long as
// the knob holds what the count left, so any number of steps one way and the
// same number back give the value it was given again, and a drag that ends
// where it began changes nothing. A value given from elsewhere, or a new
// scale, starts a new count.
//
// Plain values, no locking: one owner (the knob, on the message thread).
class A6HeldRaw
{
public:
    // How a knob's positions and raw values stand for each other.
    struct Scale
    {
        // Where the knob stands for a raw value.
        std::function<double (int raw)> toPosition;
        // The raw value a position left by a gesture stands for.
        std::function<int (double position)> toRaw;
    };

    A6HeldRaw (int minimum, int maximum, int startRaw);

    // A scale of its own for the knob's present meaning; the raw value stays.
    void setScale (Scale);

    int get() const noexcept { return raw; }
    // Where the raw value held stands on the scale (the raw value itself
    // without a scale).
    double getPosition() const;
    double positionOf (int givenRaw) const;
    // Where the knob is to stand for it: the position the user's steps left
    // it at while they count, else getPosition().
    double getKnobPosition() const;

    // Holds a raw value exactly (within minimum..maximum). Another value than
    // the one held starts a new count and ends what a gesture began from; the
    // same one changes nothing.
    void hold (int givenRaw);

    // The knob now shows the raw value held at `position` (its range and its
    // steps of `step` took getKnobPosition() there). A position that is not
    // the one the count left the knob at starts a new count.
    void placedAt (double position, double step);

    // A gesture of the knob's own, or of a twin or mirror that moves it,
    // begins with the knob at positionNow.
    void beginGesture (double positionNow);
    // The knob was moved to positionNow (by a gesture, or by code that moves
    // it as a gesture would): the raw value it holds from now on.
    int moveTo (double positionNow);
    void endGesture();
    bool isInGesture() const noexcept { return inGesture; }

private:
    int clamped (int value) const noexcept;
    // The count from the value held, with the knob at `position`.
    void startCountAt (double position);

    int minimum, maximum, raw;
    Scale scale;
    bool inGesture = false;

    // Where the knob was placed for the raw value held, and what the place
    // lacks of the value's own position (less than half a step).
    struct Placement
    {
        double position;
        double offset;
    };
    std::optional<Placement> placement;
    double stepSize = 0.0;

    // The user's steps since the value was given: the value and the knob's
    // place then, what that place lacked, and where the steps left the knob.
    struct Count
    {
        double startPosition;
        int startRaw;
        double offset;
        double position;
    };
    std::optional<Count> count;
};
