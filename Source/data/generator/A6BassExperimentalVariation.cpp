/*
 * Widens a recipe's design in place by an amount e and adds LFO edits next to it. The helpers
 * raise a value, pull it toward a drawn target or pick an interval, while some fields are simply
 * replaced. Every draw comes from the one random source in a fixed order, and several draws are
 * conditional, so adding, removing or moving one changes what later steps get from the same seed.
 * The filter 2 input and noise source set here are read again by the guardrails.
 */
#include "data/generator/A6BassExperimentalVariation.h"

#include <algorithm>

namespace A6BassGenerator
{
namespace
{
// A percent chance whose count is round (c * e).
bool percentChanceOf (A6GeneratorRandom& random, double c, double e)
{
    // With c 48 and e 0.5 the chance is 24 percent, so c is the chance reached at full e.
    return random.percentChance (roundHalfAway (c * e));
}

// Lets a draw only strengthen what the recipe set: a candidate below the present value is dropped.
void raiseTo (double& value, double candidate)
{
    value = std::max (value, candidate);
}

// Moves the value by the share e of its distance to the target: 10 toward 50 with e 0.25 gives 20,
// and e 1 lands on the target.
void pullToward (double& value, double target, double e)
{
    value = value + (target - value) * e;
}

// Expects a draw of 0 to 21. The bounds act as weights: 6 of the 22 draws give -24, 7 give -12,
// and only 21 gives 7.
int drawOsc1Interval (int draw)
{
    if (draw <= 5)
        return -24;
    if (draw <= 7)
        return -19;
    if (draw <= 14)
        return -12;
    if (draw <= 18)
        return -7;
    if (draw <= 20)
        return 0;
    return 7;
}

// Expects a draw of 0 to 27. The fifth up (7) is the likeliest with 6 of 28 draws; 19 has just
// one.
int drawOsc2Interval (int draw)
{
    if (draw <= 1)
        return -19;
    if (draw <= 6)
        return -12;
    if (draw <= 10)
        return -7;
    if (draw <= 14)
        return 0;
    if (draw <= 16)
        return 5;
    if (draw <= 22)
        return 7;
    if (draw <= 26)
        return 12;
    return 19;
}

void varyEnvelope2 (BassDesign& d, double e, int k, A6GeneratorRandom& random)
{
    auto variant = 0; // 0 none, 1 A, 2 B
    // B rolls afresh when A fails on either test. With k 100 that makes A 60 and B 40 percent;
    // with k 50, A gets 30, B 35 and none 35 percent.
    if (random.below (100) < k && random.chance (0.6))
        variant = 1;
    else if (random.below (100) < k)
        variant = 2;

    if (variant == 0)
    {
        d.env2Decay2Time = 0.0;
        return;
    }

    // All four fractions are drawn before the split, so A and B use up the same number of draws.
    const auto q1 = random.fraction();
    const auto q2 = random.fraction();
    const auto q3 = random.fraction();
    const auto q4 = random.fraction();
    if (variant == 1)
    {
        // Decay 2 time is replaced and scaled by e, not pulled from the recipe's value: q2 0.5 and
        // e 0.5 give 132.5.
        d.env2Decay2Time = (10.0 + 510.0 * q2) * e;
        pullToward (d.env2Decay2Level, 44.0 * q3, e);
        pullToward (d.env2SustainLevel, -78.0 + 88.0 * q4, e);
        pullToward (d.env2Decay1Time, 25.0 + 235.0 * q1, e);
    }
    else
    {
        d.env2Decay2Time = 2200.0 * q2 * e;
        pullToward (d.env2Decay2Level, 42.0 + 58.0 * q3, e);
        pullToward (d.env2SustainLevel, -32.0 + 96.0 * q4, e);
        pullToward (d.env2Decay1Time, 1800.0 + 5000.0 * q1, e);
    }
}

void varyEnvelope3 (BassDesign& d, double e, int k, A6GeneratorRandom& random)
{
    d.env3Decay2Time = 0.0;
    // Leaves with decay 2 time at 0 and the other times and levels as they were, after a single
    // draw.
    if (random.below (100) >= k)
        return;

    const auto h1 = random.fraction();
    const auto shortDecay = random.chance (0.58);
    const auto h3 = random.fraction();
    // The short range runs from 35 to 330, the long one from 2200 to 5800, with nothing between as
    // a target.
    const auto decay1Target = shortDecay ? 35.0 + 295.0 * h3 : 2200.0 + 3600.0 * h3;
    if (random.chance (0.56))
        d.env3Decay2Time = (10.0 + 1290.0 * random.fraction()) * e;
    // This is an envelope 2 field, so that envelope's release changes only when envelope 3 is
    // varied.
    pullToward (d.env2Release2Time, 1.0 + 759.0 * h1, e);
    pullToward (d.env3Decay1Time, decay1Target, e);
    const auto g1 = random.fraction();
    const auto g2 = random.fraction();
    const auto g3 = random.fraction();
    pullToward (d.env3Decay2Level, 20.0 + 80.0 * g1, e);
    pullToward (d.env3SustainLevel, 8.0 + 88.0 * g2, e);
    pullToward (d.env3Release2Time, 4.0 + 716.0 * g3, e);
}
} // namespace

// Clears the fields that the variation would otherwise decide, so values the recipe left in them
// do not reach the later steps.
void applySafeDesignEnd (BassDesign& d)
{
    d.env2Decay2Time = 0.0;
    d.env3Decay2Time = 0.0;
    d.filter1Keytrack = 0.0;
    d.filter2Keytrack = 0.0;
    d.postFilter1HighPass = 0.0;
    d.postFilter1BandPass = 0.0;
    d.lfo2CrossMotion = false;
}

void applyExperimentalVariation (BassDesign& d, double e, bool mono, A6GeneratorRandom& random,
                                 GeneratedParameterEdits& edits, juce::StringArray& notes)
{
    // 1, 2: the filter-2 input; NOTCH wins over MIX.
    if (d.filter2MixForced)
        d.filter2Input = Filter2Input::mix;
    else if (percentChanceOf (random, 48.0, e))
        d.filter2Input = Filter2Input::mix;
    // Drawn even when MIX was forced, so a forced MIX can still end as NOTCH.
    if (percentChanceOf (random, 45.0, e))
        d.filter2Input = Filter2Input::notch;

    // 3: filter feedback, once on it stays on without a draw.
    if (! d.filterFeedback)
        d.filterFeedback = percentChanceOf (random, 58.0, e);

    // 4, 5: fractions kept for the filters' last changes of step 21.
    const auto fA = random.fraction();
    const auto fB = random.fraction();
    const auto fC = random.fraction();
    const auto fD = random.fraction();
    const auto fE = random.fraction();
    // Feedback must be settled before this line, because it lowers the top of the resonance range.
    const auto resonanceTop = d.filterFeedback ? 32.0 : 52.0;
    // The range is 24e to resonanceTop * e + 12: at e 1 it is 24 to 64, or 24 to 44 with feedback.
    raiseTo (d.filter1Resonance, 24.0 * e + ((resonanceTop - 24.0) * e + 12.0) * fC);
    const auto envAmountLow = 8.0 + 44.0 * e;
    // At e 0.5 the candidate lies between 30 and 74, at e 1 between 52 and 100.
    raiseTo (d.filter1EnvAmount, envAmountLow + fE * ((48.0 + 52.0 * e) - envAmountLow));
    // Drawn here but used for filter 2's envelope amount near the end; moving the draw there would
    // reorder the sequence.
    const auto fF = random.fraction();

    // 6, 7: key tracking, possibly below the rows' 0.
    d.filter1Keytrack = percentChanceOf (random, 58.0, e) ? random.uniform (-24.0 * e, 82.0 * e) : 0.0;
    d.filter2Keytrack = percentChanceOf (random, 50.0, e) ? random.uniform (-42.0 * e, 74.0 * e) : 0.0;

    // 8, 9: wider intervals.
    if (percentChanceOf (random, 42.0, e))
        d.osc1Semitone = drawOsc1Interval (random.below (22));
    if (percentChanceOf (random, 64.0, e))
        d.osc2Semitone = drawOsc2Interval (random.below (28));

    // 10: detune and pulse-width targets, applied in step 21.
    const auto k24 = roundHalfAway (24.0 * e);
    const auto k18 = roundHalfAway (18.0 * e);
    // Drawing below 2 * k24 + 1 and subtracting k24 centres the shift on 0: at e 1 it runs from
    // -24 to 24.
    const auto centsShift = random.below (2 * k24 + 1) - k24;
    const auto fineShift = random.below (2 * k18 + 1) - k18;
    const auto fP1 = random.fraction();
    const auto fP2 = random.fraction();

    // 11 to 17: mix levels and post-filter outputs.
    if (percentChanceOf (random, 84.0, e))
        raiseTo (d.preRingMod, random.uniform (8.0 * e, 8.0 + 26.0 * e));
    if (percentChanceOf (random, 68.0, e))
        raiseTo (d.preNoise, random.uniform (3.0 * e, 4.0 + 14.0 * e));
    if (percentChanceOf (random, 58.0, e))
        raiseTo (d.preSubOsc2, random.uniform (5.0 * e, 8.0 + 16.0 * e));
    // Unlike the raised levels around it, this output and the band pass are replaced, so a failed
    // chance drops the recipe's level to 0.
    d.postFilter1HighPass = percentChanceOf (random, 48.0, e) ? random.uniform (4.0 * e, 30.0 * e) : 0.0;
    d.postFilter1BandPass = percentChanceOf (random, 54.0, e) ? random.uniform (8.0 * e, 38.0 * e) : 0.0;
    if (percentChanceOf (random, 70.0, e))
        raiseTo (d.postPreFilter, random.uniform (14.0 * e, 8.0 + 36.0 * e));
    // Raised without a chance test, whatever the filter 2 input is; the guardrails set it back to
    // 0 when that input is off.
    raiseTo (d.postFilter2LowPass, random.uniform (14.0 * e, 12.0 + 36.0 * e));
    // Tests the level, not the draw above, so noise that came from the recipe switches the source
    // on too.
    if (d.preNoise > 0.0)
        d.noiseSourceValue = 820;

    // 18, 19: envelope shapes.
    const auto k = std::min (roundHalfAway (100.0 * e), 100);
    // k is the percent gate for both envelopes, so at e 0.3 each roll against it passes 30 times
    // in 100.
    varyEnvelope2 (d, e, k, random);
    varyEnvelope3 (d, e, k, random);

    // 20: a mono Program may glide.
    if (mono && ! d.portamentoChosen)
    {
        // Draws only for a mono Program without a chosen glide, so the voice mode also affects the
        // draws that follow.
        if (percentChanceOf (random, 56.0, e))
        {
            d.portamentoChosen = true;
            d.portamentoTime = random.uniform (0.018 * e, 0.28 * e);
        }
    }

    // 21: LFO 1, then what the fractions of steps 4, 5 and 10 prepared.
    setGeneratedRawParameterEdit (edits, "lfo1.enable", 4095);
    setGeneratedDisplayParameterEdit (edits, "lfo1.rate", random.uniform (0.08 + 0.17 * e, 0.42 + 2.78 * e));
    setGeneratedDisplayParameterEdit (edits, "lfo1.level", random.uniform (18.0 + 30.0 * e, 56.0 + 40.0 * e));
    // The range stays centred on 50 and opens with e, reaching 12 to 88 at e 1.
    setGeneratedDisplayParameterEdit (edits, "lfo1.wavewidth", random.uniform (50.0 - 38.0 * e, 50.0 + 38.0 * e));
    raiseTo (d.filter2Resonance, 12.0 * e + fD * ((8.0 + 38.0 * e) - 12.0 * e));
    raiseTo (d.filter2EnvAmount, 14.0 * e + fF * ((18.0 + 40.0 * e) - 14.0 * e));
    const auto filter1Low = 1.0 - 0.62 * e;
    // Scales the recipe's frequency, so its character carries over: at e 0.5 the factor runs from
    // 0.69 to 2.6, and fA 0.5 gives 1.645.
    d.filter1Frequency *= filter1Low + fA * ((1.0 + 3.2 * e) - filter1Low);
    const auto filter2Low = 1.0 - 0.64 * e;
    d.filter2Frequency *= filter2Low + fB * ((1.0 + 2.4 * e) - filter2Low);
    // Added to the recipe's detune, not put in its place.
    d.osc2Cents += centsShift;
    d.osc2Fine += fineShift;
    pullToward (d.osc1Pwm, 4.0 + 92.0 * fP1, e);
    pullToward (d.osc2Pwm, 4.0 + 92.0 * fP2, e);
    d.postFilter1HighPass = std::max (d.postFilter1HighPass, 0.0);
    d.postFilter1BandPass = std::max (d.postFilter1BandPass, 0.0);

    // 22: LFO 2 cross-motion.
    d.lfo2CrossMotion = percentChanceOf (random, 62.0, e);
    // The flag stays in the design that the modulation routes are made from later; the LFO 2 edits
    // and their draws happen only when it is set.
    if (d.lfo2CrossMotion)
    {
        setGeneratedRawParameterEdit (edits, "lfo2.enable", 4095);
        setGeneratedDisplayParameterEdit (edits, "lfo2.rate", random.uniform (0.07, 0.2 + 2.6 * e));
        setGeneratedDisplayParameterEdit (edits, "lfo2.level", random.uniform (24.0 * e, 20.0 + 62.0 * e));
        setGeneratedDisplayParameterEdit (edits, "lfo2.offset", random.uniform (-18.0 * e, 18.0 * e));
        setGeneratedDisplayParameterEdit (edits, "lfo2.wavewidth", random.uniform (50.0 - 40.0 * e, 50.0 + 40.0 * e));
        notes.add ("safe-to-experimental slider enabled LFO2 cross-motion");
    }
}
} // namespace A6BassGenerator
