#pragma once

#include "data/params/A6A4EqualsModel.h"

#include <juce_core/juce_core.h>

// The pitch of A4 an oscillator's tuning gives, with how it was reached: the
// measured model where it has a prediction, equal temperament otherwise.
struct A6PitchEstimate
{
    double semitone = 0.0;
    double cents = 0.0;
    double fine = 0.0;
    double effectiveSemitones = 0.0; // against A 440 Hz
    double unclampedHz = 440.0;
    double estimatedHz = 440.0;
    bool clampedLow = false;
    bool clampedHigh = false;
};

// From the three display values and their raws. `prediction` is the model's
// answer for those raws; without the model the equal-temperament fallback
// stands in, held to the synth's range.
A6PitchEstimate makeA6PitchEstimate (double semitone, double cents, double fine,
                                     const A6A4EqualsPrediction& prediction);

// "OSC 1 estimated A4: 440.00 Hz", with "  MAX" or "  MIN" when held.
juce::String formatPitchEstimate (const juce::String& label, const A6PitchEstimate& estimate);
// Every figure of the estimate, one per line, and the clamp status when held.
juce::String formatPitchEstimateTooltip (const juce::String& label, const A6PitchEstimate& estimate);
