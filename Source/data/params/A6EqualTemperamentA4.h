#pragma once

// The pitch of A4 for an oscillator's tuning display values in equal
// temperament from A 440 Hz: what the A4 readouts show when the measured pitch
// model gives no prediction. One FINE step is a thousandth of a semitone.
// The result is held to the synth's pitch range, 21.83 .. 14078.61 Hz.
struct A6EqualTemperamentA4
{
    double effectiveSemitones = 0.0; // transposition against A 440 Hz
    double unclampedHz = 440.0;
    double hz = 440.0; // held to the range
    bool clampedLow = false;
    bool clampedHigh = false;
};

inline constexpr double a6LowestA4Hz = 21.83;
inline constexpr double a6HighestA4Hz = 14078.61;

A6EqualTemperamentA4 a6EqualTemperamentA4 (double semitones, double cents, double fine);
