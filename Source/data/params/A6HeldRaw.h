#pragma once

#include <functional>
#include <optional>

// The raw value a knob holds: exactly the one it was given (a dump, the
// synth, a preset, the host, morph, a macro, MIDI control, a typed value),
// however few positions the knob itself has. The knob only shows where that
// value stands; its steps shape what the user's own gesture moves through and
// nothing else, so a relayout, a new range or a new scale of the knob changes
// no raw value. A gesture takes the raw value from the position it leaves the
// knob at, except that a gesture back at its starting position holds the
// value it started from: a drag that ends where it began changes nothing.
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
    // Where the knob stands for the raw value held (the raw value itself
    // without a scale).
    double getPosition() const;
    double positionOf (int givenRaw) const;

    // Holds a raw value exactly (within minimum..maximum). A value given
    // during a gesture ends what the gesture's start stood for: the rest of
    // the gesture takes its raw values from the positions alone.
    void hold (int givenRaw);

    // A gesture of the knob's own, or of a twin or mirror that moves it,
    // begins with the knob at positionNow.
    void beginGesture (double positionNow);
    // The knob was moved to positionNow (by a gesture, or by code that moves
    // it as a gesture would): the raw value it holds from now on.
    int moveTo (double positionNow);
    void endGesture();
    bool isInGesture() const noexcept { return gestureStart.has_value(); }

private:
    int clamped (int value) const noexcept;

    int minimum, maximum, raw;
    Scale scale;
    struct GestureStart
    {
        double position;
        int raw;
    };
    std::optional<GestureStart> gestureStart;
};
