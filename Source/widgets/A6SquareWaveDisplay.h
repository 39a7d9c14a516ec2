#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A small LCD showing two cycles of an oscillator's pulse wave at its square
// wave width and level; dark while the square wave is switched off.
class A6SquareWaveDisplay : public juce::Component
{
public:
    A6SquareWaveDisplay() = default;
    ~A6SquareWaveDisplay() override;

    void setWaveActive (bool shouldBeActive);
    // Both in percent, held to 0..100. Refreshes call this with every program
    // value, so changes below a thousandth of a percent are not repainted.
    void setWaveShape (double widthPercent, double levelPercent);

    bool isWaveActive() const noexcept { return waveActive; }
    double getPulseWidthPercent() const noexcept { return pulseWidthPercent; }
    double getLevelPercent() const noexcept { return levelPercent; }

    void paint (juce::Graphics& g) override;

    // The stroked trace for a display of width x height pixels.
    static juce::Path makeWavePath (int width, int height, double widthPercent, double levelPercent);

private:
    bool waveActive = false;
    double pulseWidthPercent = 50.0;
    double levelPercent = 50.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6SquareWaveDisplay)
};
