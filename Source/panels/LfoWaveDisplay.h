#pragma once

#include "data/panels/LfoWaveShape.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The small LCD picture of one LFO's wave in the LFO wave panel: a few cycles
// of the wave over a dashed centre line, more the faster the LFO runs, with
// its polarization, level, offset, phase and pulse width applied. RANDOM and
// NOISE have no fixed shape and show their name. Bright while its LFO is the
// selected one, dimmed otherwise. It takes no input and fires nothing.
//
// The wave panel writes the members and repaints; the display draws them as
// they are (the panel keeps them in range).
class LfoWaveDisplay : public juce::Component
{
public:
    LfoWaveDisplay();
    ~LfoWaveDisplay() override;

    int waveShape = LfoWaveShape::squareWave; // 0 square, 1 saw, 2 triangle, 3 sine, 4 random, 5 noise
    int polarity = LfoWaveShape::positive;    // 0 positive, 1 bipolar, 2 negative
    double rateHz = LfoWaveShape::minRateHz;
    double phaseDegrees = 0.0;
    double level = 100.0;
    double offset = 0.0;
    double width = 50.0;
    bool active = true;

    void paint (juce::Graphics& g) override;

    // The trace the display strokes at its present size; empty for RANDOM and
    // NOISE.
    juce::Path makeWavePath() const;

private:
    LfoWaveShape::Settings settings() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWaveDisplay)
};
