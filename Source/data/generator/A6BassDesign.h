#pragma once

#include <juce_core/juce_core.h>

// The sound design of one bass generation, before it is written out as edits.
// Each value is named after the parameter row it ends in and kept in that
// row's display units (levels and amounts in percent, filter frequencies in
// kHz, envelope times in the rows' units); switches are on or off and
// `osc1Saw` is the row's raw value (0 off, 1 positive, 2 negative).
namespace A6BassGenerator
{
enum class Filter2Input
{
    off,   // "FILTER 2 INPUT OFF", raw 0
    mix,   // "FILTER 2 INPUT MIX", raw 1025
    notch, // "FILTER 2 INPUT NOTCH", raw 2051
};

juce::String getFilter2InputLabel (Filter2Input input);
int getFilter2InputRawValue (Filter2Input input);

struct BassDesign
{
    // Oscillators. Intervals stay whole numbers.
    int osc1Semitone = 0;
    int osc2Semitone = 0;
    int osc2Cents = 0;
    int osc2Fine = 0;
    double osc1Pwm = 0.0;
    double osc2Pwm = 0.0;
    int osc1Saw = 0;
    bool osc1Square = false, osc1Triangle = false, osc1Sine = false;
    bool osc2Saw = false, osc2Square = false, osc2Triangle = false, osc2Sine = false;

    // The pre-filter mix.
    double preOsc1 = 44.0;
    double preSubOsc1 = 0.0;
    double preOsc2 = 0.0;
    double preSubOsc2 = 0.0;
    double preRingMod = 0.0;
    double preNoise = 0.0;

    // The filters.
    double filter1Frequency = 0.0;
    double filter1Resonance = 0.0;
    double filter1EnvAmount = 0.0;
    double filter1Keytrack = 0.0;
    double filter2Frequency = 0.0;
    double filter2Resonance = 0.0;
    double filter2EnvAmount = 0.0;
    double filter2Keytrack = 0.0;

    // The post-filter outputs, named by what they carry ("postfilter.osc1"
    // is FILTER 1 HIGH PASS, and so on).
    double postFilter1HighPass = 0.0; // postfilter.osc1
    double postFilter1LowPass = 0.0;  // postfilter.subosc1
    double postFilter1BandPass = 0.0; // postfilter.osc2
    double postFilter2LowPass = 0.0;  // postfilter.subosc2
    double postPreFilter = 0.0;       // postfilter.ringmod

    // Envelope 2 (the filter envelope) and envelope 3 (the amp envelope).
    double env2Decay1Time = 0.0;
    double env2Decay2Time = 0.0;
    double env2Decay2Level = 0.0;
    double env2SustainLevel = 0.0;
    double env2Release2Time = 0.0;
    double env3AttackTime = 0.0;
    double env3Decay1Time = 0.0;
    double env3Decay2Time = 0.0;
    double env3Decay2Level = 0.0;
    double env3SustainLevel = 0.0;
    double env3Release2Time = 0.0;

    // Choices that are not parameter rows.
    Filter2Input filter2Input = Filter2Input::off;
    bool portamentoChosen = false;
    double portamentoTime = 0.0;
    int noiseSourceValue = 0; // 820 white, 0 off
    bool filterFeedback = false;
    bool recipeIsClassic = false;
    bool filter2MixForced = false;
    bool lfo2CrossMotion = false;
    // Drawn for every recipe; only the classic recipe keeps it.
    double classicSustain = 0.0;
};
} // namespace A6BassGenerator
