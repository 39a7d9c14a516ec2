/*
 * Builds a design in two steps: common defaults are drawn first, then one recipe function
 * overwrites the fields it cares about and leaves the rest. The last fraction of the first step is
 * handed to the recipe as f0 and settles one of its oscillator 1 waveforms. All draws come from
 * one shared random sequence, so adding, removing or reordering a draw changes the values that
 * follow it. Two recipes also add notes, and the moving one writes LFO edits directly.
 */
#include "data/generator/A6BassSoundDesign.h"

namespace A6BassGenerator
{
namespace
{
// "chance p -> f": the level is drawn only when the chance passes.
double chanceThenLevel (A6GeneratorRandom& random, double p, double base, double width)
{
    // A failed chance returns 0.0 without using up a fraction, so the draws after it start one
    // position earlier. For base 6 and width 12, a fraction of 0.5 gives 12.
    return random.chance (p) ? base + width * random.fraction() : 0.0;
}

// Draws nothing, so its place within a recipe does not affect the random sequence.
void noPortamentoNoiseOrFeedback (BassDesign& design)
{
    design.portamentoChosen = false;
    design.portamentoTime = 0.0;
    design.noiseSourceValue = 0;
    design.filterFeedback = false;
}

void drawSubBass (double f0, BassDesign& d, A6GeneratorRandom& random)
{
    // An f0 of 0.7 or more leaves the saw off; the other five recipes have it on in every case.
    d.osc1Saw = f0 < 0.7 ? 1 : 0;
    d.osc1Square = random.chance (0.35);
    d.osc1Triangle = random.chance (0.18);
    d.osc1Sine = random.chance (0.35);
    d.osc1Semitone = random.chance (0.7) ? -12 : -24;
    d.osc2Triangle = random.chance (0.18);
    d.osc2Sine = random.chance (0.65);
    d.osc2Semitone = random.chance (0.75) ? -12 : -24;
    d.osc2Cents = random.below (5) - 2;
    d.preOsc1 = 34.0 + 18.0 * random.fraction();
    d.preSubOsc1 = 24.0 + 18.0 * random.fraction();
    // Needs osc2Sine drawn above. Without the sine the level is 0 and no fraction is used.
    d.preOsc2 = d.osc2Sine ? 8.0 + 14.0 * random.fraction() : 0.0;
    d.preSubOsc2 = chanceThenLevel (random, 0.35, 6.0, 12.0);
    // Scaling and shifting pulls the draw towards 0.2165, the value that maps to itself. The drawn
    // span of 0.07 to 0.48 shrinks to about 0.121 to 0.388. Other draws of the form factor * (base
    // + width * fraction) + offset work the same way.
    d.filter1Frequency = 0.65 * (0.07 + 0.41 * random.fraction()) + 0.075775;
    d.filter1Resonance = 5.0 * random.fraction();
    d.filter1EnvAmount = 22.0 * random.fraction();
    d.postFilter1LowPass = 82.0 + 18.0 * random.fraction();
    d.env2Decay1Time = 0.65 * (250.0 + 2150.0 * random.fraction()) + 123.9;
    d.env2SustainLevel = -18.0 + 36.0 * random.fraction();
    d.env3Decay1Time = 900.0 + 1700.0 * random.fraction();
    d.env3SustainLevel = 78.0 + 22.0 * random.fraction();
    d.env3Release2Time = 45.0 + 135.0 * random.fraction();

    // The block from here on holds constants only. They also replace common defaults, such as an
    // attack time that was drawn longer than 1.
    d.filter2Frequency = 8.0;
    d.filter2Resonance = 0.0;
    d.filter2EnvAmount = 0.0;
    d.postFilter2LowPass = 0.0;
    d.postPreFilter = 0.0;
    d.env3AttackTime = 1.0;
    d.osc2Saw = false;
    d.osc2Square = false;
    d.filter2Input = Filter2Input::off;
    // No other recipe sets this flag.
    d.filter2MixForced = true;
    noPortamentoNoiseOrFeedback (d);
}

// Leaves the envelope 3 attack and both second release times as the common defaults drew them. It
// is the only recipe that keeps the drawn attack.
void drawClassicAnalog (double f0, BassDesign& d, A6GeneratorRandom& random)
{
    d.osc1Square = f0 < 0.55;
    d.osc1Triangle = random.chance (0.1);
    d.osc1Semitone = random.chance (0.56) ? -12 : 0;
    d.osc2Saw = random.chance (0.7);
    d.osc2Square = random.chance (0.42);
    d.osc2Sine = random.chance (0.12);
    d.osc2Semitone = random.chance (0.52) ? 0 : -12;
    d.osc2Cents = random.below (11) - 5;
    d.osc2Fine = random.below (7) - 3;
    d.preOsc1 = 36.0 + 22.0 * random.fraction();
    d.preSubOsc1 = chanceThenLevel (random, 0.52, 8.0, 16.0);
    d.preOsc2 = 16.0 + 26.0 * random.fraction();
    d.preSubOsc2 = chanceThenLevel (random, 0.26, 5.0, 11.0);
    // Uses the sustain drawn with the common defaults, between about -24.2 and 30.4, so no
    // fraction is taken at this point.
    d.env2SustainLevel = d.classicSustain;
    d.filter2Input = Filter2Input::mix;
    d.filter1Frequency = 0.75 * (0.16 + 0.99 * random.fraction()) + 0.054125;
    d.filter1Resonance = 10.0 * random.fraction();
    // The drawn 8 to 42 becomes 9.5 to 38.4.
    d.filter1EnvAmount = 0.85 * (8.0 + 34.0 * random.fraction()) + 2.7;
    d.filter2Frequency = 0.75 * (0.12 + 0.98 * random.fraction()) + 0.04385;
    d.filter2Resonance = 8.0 * random.fraction();
    d.filter2EnvAmount = 18.0 * random.fraction();
    d.postFilter1LowPass = 64.0 + 28.0 * random.fraction();
    d.postFilter2LowPass = 26.0 * random.fraction();
    d.env2Decay1Time = 0.75 * (260.0 + 2940.0 * random.fraction()) + 88.5;
    d.env3Decay1Time = 500.0 + 1700.0 * random.fraction();
    d.env3SustainLevel = 68.0 + 28.0 * random.fraction();

    d.osc1Saw = 1;
    d.osc1Sine = false;
    d.postPreFilter = 0.0;
    noPortamentoNoiseOrFeedback (d);
    // Set by this recipe alone.
    d.recipeIsClassic = true;
}

// Replaces the common second decay levels and second release times of envelopes 2 and 3 with its
// own draws, and keeps the first decays short: 90 to 720 for envelope 2 and 60 to 650 for envelope
// 3.
void drawPlucked (double f0, BassDesign& d, A6GeneratorRandom& random)
{
    d.osc1Square = f0 < 0.64;
    d.osc1Semitone = random.chance (0.62) ? -12 : 0;
    d.osc2Saw = random.chance (0.42);
    d.osc2Square = random.chance (0.3);
    d.osc2Semitone = random.chance (0.62) ? 0 : -12;
    d.osc2Cents = random.below (9) - 4;
    d.preOsc1 = 42.0 + 24.0 * random.fraction();
    d.preSubOsc1 = chanceThenLevel (random, 0.38, 6.0, 12.0);
    // In the runs where the chance fails, oscillator 2 has no pre-filter level even if its
    // waveforms were switched on above.
    d.preOsc2 = chanceThenLevel (random, 0.6, 10.0, 24.0);
    d.filter2Input = Filter2Input::mix;
    d.filter1Frequency = 0.82 * (0.32 + 1.88 * random.fraction()) + 0.1008;
    d.filter1Resonance = 16.0 * random.fraction();
    d.filter1EnvAmount = 34.0 + 36.0 * random.fraction();
    d.filter2Frequency = 0.85 * (0.22 + 1.48 * random.fraction()) + 0.0525;
    d.filter2Resonance = 10.0 * random.fraction();
    d.postFilter1LowPass = 62.0 + 28.0 * random.fraction();
    d.env2Decay1Time = 90.0 + 630.0 * random.fraction();
    d.env2Decay2Level = 42.0 * random.fraction();
    // Runs from -46 to 8, so the sustain level is negative in most draws.
    d.env2SustainLevel = -46.0 + 54.0 * random.fraction();
    d.env2Release2Time = 1.0 + 139.0 * random.fraction();
    d.env3Decay1Time = 60.0 + 590.0 * random.fraction();
    d.env3Decay2Level = 58.0 + 30.0 * random.fraction();
    d.env3SustainLevel = 34.0 + 32.0 * random.fraction();
    d.env3Release2Time = 12.0 + 108.0 * random.fraction();

    d.filter2EnvAmount = 0.0;
    d.env3AttackTime = 1.0;
    d.osc1Saw = 1;
    d.osc1Triangle = false;
    d.osc1Sine = false;
    d.postFilter2LowPass = 0.0;
    d.postPreFilter = 0.0;
    noPortamentoNoiseOrFeedback (d);
}

void drawAggressiveResonant (double f0, BassDesign& d, A6GeneratorRandom& random)
{
    d.osc1Semitone = random.chance (0.7) ? -12 : -6;
    // Here f0 selects between two saw settings instead of switching a wave on or off, which is why
    // the field is an int.
    d.osc1Saw = f0 < 0.72 ? 2 : 1;
    d.osc2Square = random.chance (0.52);
    const auto interval = random.below (13);
    // Uneven bands weight the intervals: results up to 4 give 0, 5 to 8 give -12, 9 to 11 give -6
    // and anything higher gives 7.
    d.osc2Semitone = interval <= 4 ? 0 : interval <= 8 ? -12 : interval <= 11 ? -6 : 7;
    d.osc2Cents = random.below (15) - 7;
    d.preOsc1 = 34.0 + 20.0 * random.fraction();
    d.preSubOsc1 = chanceThenLevel (random, 0.58, 6.0, 14.0);
    d.preOsc2 = 18.0 + 26.0 * random.fraction();
    d.preSubOsc2 = chanceThenLevel (random, 0.24, 4.0, 10.0);
    d.preRingMod = chanceThenLevel (random, 0.38, 4.0, 9.0);
    d.preNoise = chanceThenLevel (random, 0.28, 3.0, 5.0);
    // The level is either exactly 0 or at least 3, so this test tells whether the noise chance
    // passed. The source is on only together with a level.
    d.noiseSourceValue = d.preNoise > 0.0 ? 820 : 0;
    // Has to be drawn before the resonance, which depends on it: with feedback the resonance tops
    // out at 38 instead of 46.
    d.filterFeedback = random.chance (0.32);
    d.filter2Input = Filter2Input::mix;
    d.filter1Frequency = 0.85 * (0.22 + 1.48 * random.fraction()) + 0.032475;
    d.filter1Resonance = d.filterFeedback ? 14.0 + 24.0 * random.fraction() : 14.0 + 32.0 * random.fraction();
    d.filter1EnvAmount = 32.0 + 42.0 * random.fraction();
    d.filter2Frequency = 0.88 * (0.18 + 1.42 * random.fraction()) + 0.021048;
    d.filter2Resonance = 4.0 + 24.0 * random.fraction();
    d.filter2EnvAmount = 24.0 * random.fraction();
    d.postFilter1LowPass = 58.0 + 30.0 * random.fraction();
    d.postPreFilter = chanceThenLevel (random, 0.2, 8.0, 16.0);
    d.env2Decay1Time = 120.0 + 1330.0 * random.fraction();
    d.env2SustainLevel = -38.0 + 46.0 * random.fraction();
    d.env3Decay1Time = 300.0 + 1300.0 * random.fraction();
    d.env3SustainLevel = 58.0 + 30.0 * random.fraction();
    d.portamentoChosen = random.chance (0.18);
    // The time takes a fraction only when portamento was chosen and then lies between 0.035 and
    // 0.14.
    d.portamentoTime = d.portamentoChosen ? 0.035 + 0.105 * random.fraction() : 0.0;

    d.env3AttackTime = 1.0;
    d.osc2Saw = true;
    d.osc1Square = true;
    d.osc1Triangle = false;
    d.osc1Sine = false;
    d.postFilter2LowPass = 0.0;
}

void drawSyncFm (double f0, BassDesign& d, A6GeneratorRandom& random, juce::StringArray& notes)
{
    d.osc1Semitone = random.chance (0.68) ? -12 : 0;
    d.osc2Square = random.chance (0.44);
    d.osc2Sine = random.chance (0.22);
    // f0 was drawn before this function started, so testing it after three chances does not affect
    // the sequence.
    d.osc1Square = f0 < 0.58;
    const auto interval = random.below (12);
    // Results up to 3 give 7, 4 to 6 give 12, 7 to 9 give 0 and anything higher gives -12.
    d.osc2Semitone = interval <= 3 ? 7 : interval <= 6 ? 12 : interval <= 9 ? 0 : -12;
    d.osc2Cents = random.below (19) - 9;
    d.osc2Fine = random.below (17) - 8;
    d.preOsc1 = 30.0 + 20.0 * random.fraction();
    d.preOsc2 = 24.0 + 22.0 * random.fraction();
    d.preSubOsc1 = chanceThenLevel (random, 0.3, 4.0, 10.0);
    d.preRingMod = chanceThenLevel (random, 0.52, 4.0, 12.0);
    // The only recipe that feeds filter 2 from the notch; the sub bass turns this input off and
    // the other four use the mix.
    d.filter2Input = Filter2Input::notch;
    d.filter1Frequency = 0.82 * (0.28 + 2.17 * random.fraction()) + 0.1008;
    d.filter1Resonance = 4.0 + 20.0 * random.fraction();
    d.filter1EnvAmount = 20.0 + 38.0 * random.fraction();
    d.filter2Frequency = 0.88 * (0.28 + 1.92 * random.fraction()) + 0.042;
    d.filter2Resonance = 18.0 * random.fraction();
    d.postFilter1LowPass = 56.0 + 30.0 * random.fraction();
    d.postPreFilter = chanceThenLevel (random, 0.28, 6.0, 12.0);
    d.env2Decay1Time = 180.0 + 1720.0 * random.fraction();
    d.env2SustainLevel = -32.0 + 50.0 * random.fraction();
    d.env3Decay1Time = 400.0 + 1400.0 * random.fraction();
    d.env3SustainLevel = 62.0 + 30.0 * random.fraction();
    notes.add ("enabled very low ENV2-to-OSC2/FM motion for sync/FM edge");

    d.filter2EnvAmount = 0.0;
    d.osc1Saw = 1;
    d.osc2Saw = true;
    d.env3AttackTime = 1.0;
    d.postFilter2LowPass = 0.0;
    noPortamentoNoiseOrFeedback (d);
}

// Besides filling the design, this recipe writes four LFO 1 edits straight into the edit list,
// since their values are not kept in the design.
void drawMovingModulated (double f0, BassDesign& d, A6GeneratorRandom& random, GeneratedParameterEdits& edits,
                          juce::StringArray& notes)
{
    d.osc1Square = f0 < 0.45;
    d.osc1Triangle = random.chance (0.22);
    d.osc1Semitone = random.chance (0.64) ? -12 : 0;
    d.osc2Saw = random.chance (0.46);
    d.osc2Square = random.chance (0.3);
    d.osc2Sine = random.chance (0.2);
    d.osc2Semitone = random.chance (0.58) ? 0 : -12;
    d.osc2Cents = random.below (13) - 6;
    d.preOsc1 = 32.0 + 23.0 * random.fraction();
    d.preSubOsc1 = chanceThenLevel (random, 0.62, 8.0, 20.0);
    d.preOsc2 = chanceThenLevel (random, 0.62, 10.0, 26.0);
    d.filter2Input = Filter2Input::mix;
    d.filter1Frequency = 0.78 * (0.12 + 1.38 * random.fraction()) + 0.04763;
    d.filter1Resonance = 14.0 * random.fraction();
    d.filter1EnvAmount = 14.0 + 38.0 * random.fraction();
    d.filter2Frequency = 0.8 * (0.14 + 1.11 * random.fraction()) + 0.03508;
    d.filter2Resonance = 12.0 * random.fraction();
    d.filter2EnvAmount = 18.0 * random.fraction();
    d.postFilter1LowPass = 62.0 + 28.0 * random.fraction();
    d.env2Decay1Time = 420.0 + 2980.0 * random.fraction();
    d.env2SustainLevel = -24.0 + 54.0 * random.fraction();
    d.env3AttackTime = 1.0 + 7.0 * random.fraction();
    d.env3Decay1Time = 800.0 + 1800.0 * random.fraction();
    d.env3SustainLevel = 64.0 + 32.0 * random.fraction();
    d.portamentoChosen = random.chance (0.14);
    d.portamentoTime = d.portamentoChosen ? 0.03 + 0.08 * random.fraction() : 0.0;

    setGeneratedRawParameterEdit (edits, "lfo1.enable", 4095);
    // Rate and level are drawn in separate statements, which fixes their order: the first fraction
    // gives a rate of 0.08 to 0.42, the second a level of 20 to 48.
    setGeneratedDisplayParameterEdit (edits, "lfo1.rate", 0.08 + 0.34 * random.fraction());
    setGeneratedDisplayParameterEdit (edits, "lfo1.level", 20.0 + 28.0 * random.fraction());
    setGeneratedDisplayParameterEdit (edits, "lfo1.wavewidth", 50.0);
    notes.add ("enabled gentle LFO1 movement on filter/PWM");

    d.osc1Saw = 1;
    d.postFilter2LowPass = 0.0;
    d.postPreFilter = 0.0;
    // Noise and feedback are cleared one by one because noPortamentoNoiseOrFeedback would also
    // erase the portamento drawn above.
    d.noiseSourceValue = 0;
    d.filterFeedback = false;
}
} // namespace

// Fills the fields that a recipe may leave alone and returns the fraction that the recipe uses as
// f0. The fractions drawn without storing them still move the random sequence forward, so deleting
// one would shift the draws behind it and change the resulting sound.
double drawCommonDefaults (BassDesign& d, A6GeneratorRandom& random)
{
    random.fraction();
    random.fraction();
    d.osc1Triangle = random.chance (0.12);
    d.osc1Sine = random.chance (0.08);
    random.fraction();
    // Pulls the width towards 50: the drawn 43 to 58 becomes 46.15 to 54.4. The oscillator 2 width
    // below is centred on 50 in the same way, with a span of 45.2 to 57.2.
    d.osc1Pwm = 0.55 * (43.0 + 15.0 * random.fraction()) + 22.5;
    random.fraction();
    random.fraction();
    d.osc2Triangle = random.chance (0.08);
    d.osc2Sine = random.chance (0.14);
    random.fraction();
    random.fraction();
    d.osc2Fine = random.below (9) - 4;
    d.osc2Pwm = 0.6 * (42.0 + 20.0 * random.fraction()) + 20.0;
    for (int i = 0; i < 4; ++i)
        random.fraction();
    d.env2Decay2Level = 0.65 * (18.0 + 34.0 * random.fraction()) + 15.05;
    // Stored apart from env2SustainLevel, as only the classic recipe reads it; the others draw
    // their own sustain.
    d.classicSustain = 0.7 * (-35.0 + 78.0 * random.fraction()) + 0.255;
    // The fraction is drawn only when the chance fails, giving about 114 to 589, so the draws
    // below do not sit at a fixed position in the sequence. The attack and the envelope 3 release
    // work alike.
    d.env2Release2Time = random.chance (0.62) ? 1.0 : 0.95 * (120.0 + 500.0 * random.fraction()) + 0.05;
    d.env3AttackTime = random.chance (0.86) ? 1.0 : 0.45 * (1.0 + 17.0 * random.fraction()) + 0.55;
    random.fraction();
    d.env3Decay2Level = 0.6 * (72.0 + 28.0 * random.fraction()) + 37.5;
    random.fraction();
    d.env3Release2Time = random.chance (0.56) ? 1.0 : 0.95 * (45.0 + 215.0 * random.fraction()) + 0.05;
    return random.fraction();
}

void drawRecipeDesign (Recipe recipe, double f0, BassDesign& design, A6GeneratorRandom& random,
                       GeneratedParameterEdits& edits, juce::StringArray& notes)
{
    // Covers the six recipes without a default branch. Any other value would leave the design with
    // its common defaults.
    switch (recipe)
    {
        case Recipe::subBass: drawSubBass (f0, design, random); break;
        case Recipe::classicAnalog: drawClassicAnalog (f0, design, random); break;
        case Recipe::plucked: drawPlucked (f0, design, random); break;
        case Recipe::aggressiveResonant: drawAggressiveResonant (f0, design, random); break;
        case Recipe::syncFm: drawSyncFm (f0, design, random, notes); break;
        case Recipe::movingModulated: drawMovingModulated (f0, design, random, edits, notes); break;
    }
}

BassDesign designBassSound (Recipe recipe, A6GeneratorRandom& random, GeneratedParameterEdits& edits,
                            juce::StringArray& notes)
{
    BassDesign design;
    // Must come first: the recipe needs f0, and defaults drawn later would overwrite what the
    // recipe had set.
    const auto f0 = drawCommonDefaults (design, random);
    drawRecipeDesign (recipe, f0, design, random, edits, notes);
    return design;
}
} // namespace A6BassGenerator
