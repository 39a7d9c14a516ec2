/*
 * Repairs a design in a fixed order: missing sources and outputs first, then gain scaling, then
 * caps on single values, and last the steps that depend on the final levels. The levels are passed
 * to the scaling by pointer, so it changes the design directly. Several steps rely on earlier
 * ones, so moving one can undo or bypass another.
 */
#include "data/generator/A6BassGuardrails.h"

#include <algorithm>

namespace A6BassGenerator
{
// Multiplies the levels by one factor, which keeps their balance: 120 and 80 against a limit of
// 150 get 0.75 and become 90 and 60.
void scaleGeneratorGains (std::initializer_list<double*> levels, double limit, const juce::String& label,
                          juce::StringArray& notes)
{
    double total = 0.0;
    for (const auto* level : levels)
        total += std::max (*level, 0.0);
    // Also keeps the division below from meeting a total of 0.
    if (limit >= total || total <= 0.0)
        return;

    const auto factor = limit / total;
    for (auto* level : levels)
        *level *= factor;
    notes.add (label + " gain scaled from " + juce::String (total, 1) + " to " + juce::String (limit, 1));
}

// Negative levels reduce this sum, whereas the scaling counts them as 0.
double getPreFilterTotal (const BassDesign& d)
{
    return d.preOsc1 + d.preSubOsc1 + d.preOsc2 + d.preSubOsc2 + d.preRingMod + d.preNoise;
}

double getPostFilterTotal (const BassDesign& d)
{
    return d.postFilter1HighPass + d.postFilter1LowPass + d.postFilter1BandPass + d.postFilter2LowPass
           + d.postPreFilter;
}

void applyGeneratorGuardrails (BassDesign& d, const GuardrailInputs& inputs, GeneratedInterfaceEdits& edits,
                               juce::StringArray& notes)
{
    const auto e = inputs.e;

    // 1, 2: something must reach the filters and leave them.
    if (d.preOsc1 + d.preSubOsc1 + d.preOsc2 + d.preSubOsc2 + d.preRingMod + d.preNoise < 55.0)
    {
        // The two floors add up to 60, which clears the 55 tested above. Levels already higher are
        // kept: 44 and 0 become 44 and 18.
        d.preOsc1 = std::max (42.0, d.preOsc1);
        d.preSubOsc1 = std::max (18.0, d.preSubOsc1);
        notes.add ("audible pre-filter source repaired");
    }
    if (d.postFilter1LowPass + d.postFilter1HighPass + d.postFilter1BandPass + d.postFilter2LowPass + d.postPreFilter
        < 55.0)
    {
        // This floor alone is above the 55 the test asks for.
        d.postFilter1LowPass = std::max (78.0, d.postFilter1LowPass);
        notes.add ("audible post-filter output repaired");
    }

    // 3, 4: an oscillator that is mixed in sounds.
    if (d.preOsc1 + d.preSubOsc1 > 0.0 && d.osc1Saw == 0 && ! d.osc1Square && ! d.osc1Triangle && ! d.osc1Sine)
    {
        d.osc1Saw = 1;
        notes.add ("OSC1 waveform repaired");
    }
    if (d.preOsc2 + d.preSubOsc2 > 0.0 && ! d.osc2Saw && ! d.osc2Square && ! d.osc2Triangle && ! d.osc2Sine)
    {
        d.osc2Saw = true;
        notes.add ("OSC2 waveform repaired");
    }

    // 5: nothing of filter 2 without its input.
    if (d.filter2Input == Filter2Input::off)
    {
        // Zeroing here also keeps filter 2's resonance from triggering the gain cut of step 6 and
        // its output from triggering step 13.
        d.postFilter2LowPass = 0.0;
        d.filter2Resonance = 0.0;
        d.filter2EnvAmount = 0.0;
    }

    // 6: a resonant pre-filter gets less gain.
    const auto preFilterLevels = { &d.preOsc1, &d.preSubOsc1, &d.preOsc2, &d.preSubOsc2, &d.preRingMod, &d.preNoise };
    if (d.filterFeedback)
    {
        // The caps come before the scaling so that its total is taken from the capped levels. At e
        // 1 they are 8 for noise, 14 for ring mod, 24 and 44 for the resonances.
        d.preNoise = std::min (d.preNoise, 5.0 + 3.0 * e);
        d.preRingMod = std::min (d.preRingMod, 10.0 + 4.0 * e);
        d.filter2Resonance = std::min (d.filter2Resonance, 20.0 + 4.0 * e);
        d.filter1Resonance = std::min (d.filter1Resonance, 38.0 + 6.0 * e);
        scaleGeneratorGains (preFilterLevels, 150.0, "resonant pre-filter", notes);
    }
    else if (d.filter1Resonance > 32.0 || d.filter2Resonance > 24.0)
    {
        scaleGeneratorGains (preFilterLevels, 150.0, "resonant pre-filter", notes);
    }

    // 7, 8: headroom before and after the filters.
    const auto base = inputs.recipe == Recipe::aggressiveResonant ? 205.0 : 178.0;
    // The limit moves from the recipe's base to 235 as e grows: at e 0.5 it is 206.5, or 220 for
    // the aggressive recipe. Levels already scaled to 150 pass unchanged.
    scaleGeneratorGains (preFilterLevels, base + (235.0 - base) * e, "pre-filter", notes);
    scaleGeneratorGains ({ &d.postFilter1HighPass, &d.postFilter1LowPass, &d.postFilter1BandPass,
                           &d.postFilter2LowPass, &d.postPreFilter },
                         155.0 + 35.0 * e, "post-filter", notes);

    // 9 to 11: filter 2's frequency, both resonances, filter 1's envelope amount.
    if (d.filter2Frequency < 0.0218)
        d.filter2Frequency = 0.0218;
    else
        d.filter2Frequency = std::min (d.filter2Frequency, 3.75 + 4.75 * e);
    // With feedback on, the tighter caps of step 6 already hold, so these two matter for designs
    // without it.
    d.filter1Resonance = std::min (d.filter1Resonance, 48.0 + 16.0 * e);
    d.filter2Resonance = std::min (d.filter2Resonance, 32.0 + 14.0 * e);
    if (d.filter1EnvAmount < 0.0)
        d.filter1EnvAmount = 0.0;
    else
        d.filter1EnvAmount = std::min (d.filter1EnvAmount, 78.0 + 22.0 * e);

    // 12: a noise level capped or scaled to nothing switches the source off.
    const auto noiseValue = d.preNoise > 0.0 ? d.noiseSourceValue : 0;
    // Writes the source edit in either case, so an earlier WHITE does not outlive a noise level of
    // 0.
    setGeneratedInterfaceEdit (edits, noiseValue != 0 ? "NOISE/EXT SOURCE WHITE" : "NOISE/EXT SOURCE OFF", 2182,
                               noiseValue);

    // 13: after the post-filter scaling, so it may lift the sum past its limit.
    if (d.postFilter2LowPass > 0.0)
    {
        // If scaling left this output at 30, it rises to 48 and the sum grows by 18. The note is
        // added even when the level was already high enough.
        d.postFilter1LowPass = std::max (48.0, d.postFilter1LowPass);
        notes.add ("Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete");
    }
}
} // namespace A6BassGenerator
