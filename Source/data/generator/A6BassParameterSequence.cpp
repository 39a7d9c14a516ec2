/*
 * Turns a finished design into named edits, each in raw or display units. Values come from the
 * design, from the inputs or from constants, and four of them pass through limits that leave the
 * design itself unchanged. The per-envelope helper runs for envelopes 1 to 3 before their own
 * times and levels are written. The LFO 1 and LFO 2 switches are written only under a condition;
 * the rest of the sequence is the same for each design.
 */
#include "data/generator/A6BassParameterSequence.h"

#include "data/generator/A6BassExperimentalVariation.h"

#include <algorithm>

namespace A6BassGenerator
{
// All envelopes share one constant table, so only the prefix differs: n = 2 turns "loopstart" into
// "env2.loopstart". n is not checked here.
void setGeneratedEnvelopeTriggerEdits (GeneratedParameterEdits& edits, int n)
{
    // The flag selects the setter and with it the unit of the value. A raw entry has to be a whole
    // number, since the cast to int drops any fraction.
    struct Field
    {
        const char* name;
        bool raw;
        double value;
    };
    // The key base of 60 is the only entry that is not zero.
    static constexpr Field fields[] {
        { "triggerenable", true, 0 },  { "triggermode", true, 0 },    { "triggersource", true, 0 },
        { "triggerlevel", false, 0 },  { "triggerpolarity", true, 0 }, { "trigselect", true, 0 },
        { "retriggerstage", true, 0 }, { "loopstart", false, 0 },     { "loopend", false, 0 },
        { "loopcount", false, 0 },     { "looptype", true, 0 },       { "sustainpedal", true, 0 },
        { "keytrack", false, 0 },      { "keybase", false, 60 },      { "leveltrack", false, 0 },
        { "velocitymod", false, 0 },   { "releasemod", false, 0 },    { "reset", true, 0 },
    };
    const auto prefix = "env" + juce::String (n) + ".";
    for (const auto& field : fields)
    {
        if (field.raw)
            setGeneratedRawParameterEdit (edits, prefix + field.name, static_cast<int> (field.value));
        else
            setGeneratedDisplayParameterEdit (edits, prefix + field.name, field.value);
    }
}

void writeGeneratedParameterEdits (const BassDesign& d, const ParameterSequenceInputs& inputs,
                                   GeneratedParameterEdits& edits)
{
    // Raises the upper limits of two filter values. At e = 0 the filter 1 frequency stops at 4.35
    // and the filter 2 envelope amount at 28; at e = 0.5 the limits are 7.425 and 43.
    const auto e = inputs.e;
    const auto raw = [&edits] (const char* id, int value) { setGeneratedRawParameterEdit (edits, id, value); };
    const auto display = [&edits] (const char* id, double value)
    { setGeneratedDisplayParameterEdit (edits, id, value); };
    const auto onOff = [] (bool on) { return on ? 1 : 0; };

    // The last clamps.
    const auto filter1Frequency =
        d.filter1Frequency < 0.0218 ? 0.0218 : std::min (d.filter1Frequency, 4.35 + 6.15 * e);
    // Both resonances get a floor only; no upper limit is applied to them here.
    const auto filter1Resonance = std::max (d.filter1Resonance, 0.0);
    const auto filter2Resonance = std::max (d.filter2Resonance, 0.0);
    // With e = 0.2 the ceiling is 28 + 6 = 34, so a drawn amount of 40 is written as 34 and a
    // negative one as 0.
    const auto filter2EnvAmount = d.filter2EnvAmount < 0.0 ? 0.0 : std::min (d.filter2EnvAmount, 28.0 + 30.0 * e);

    display ("performance.detune", inputs.detune);
    display ("performance.unisonx", inputs.unisonVoices);
    display ("performance.monovox", inputs.mono ? 1.0 : 16.0);
    display ("performance.transpose", 0.0);
    // Taken from the inputs; d.portamentoTime is not read in this function, so a change to the
    // design's time alone has no effect here.
    display ("performance.lowerportamento.time", inputs.portamentoTime);
    display ("performance.lowerportamento.offset", 0.0);

    display ("osc1.semitone", d.osc1Semitone);
    display ("osc1.cents", 0.0);
    display ("osc1.fine", 0.0);
    // Written without onOff because this field is an int that the aggressive recipe can set to 2.
    // onOff would turn that 2 into 1. The other waveform fields are plain switches.
    raw ("osc1.saw", d.osc1Saw);
    raw ("osc1.square", onOff (d.osc1Square));
    raw ("osc1.triangle", onOff (d.osc1Triangle));
    raw ("osc1.sine", onOff (d.osc1Sine));
    display ("osc1.pwm", d.osc1Pwm);
    display ("osc1.env1pitch.amount", 0.0);
    raw ("osc1.env1pitch.enable", 0);
    display ("osc1.env1pitch.offset", 0.0);

    display ("osc2.semitone", d.osc2Semitone);
    display ("osc2.cents", d.osc2Cents);
    display ("osc2.fine", d.osc2Fine);
    raw ("osc2.saw", onOff (d.osc2Saw));
    raw ("osc2.square", onOff (d.osc2Square));
    raw ("osc2.triangle", onOff (d.osc2Triangle));
    raw ("osc2.sine", onOff (d.osc2Sine));
    display ("osc2.pwm", d.osc2Pwm);
    display ("osc2.env1pitch.amount", 0.0);
    raw ("osc2.env1pitch.enable", 0);
    display ("osc2.env1pitch.offset", 0.0);

    display ("prefilter.osc1", d.preOsc1);
    display ("prefilter.subosc1", d.preSubOsc1);
    display ("prefilter.osc2", d.preOsc2);
    display ("prefilter.subosc2", d.preSubOsc2);
    display ("prefilter.ringmod", d.preRingMod);
    display ("prefilter.noiseext", d.preNoise);
    // From here the ids and the design fields have different names: "postfilter.osc1" carries the
    // filter 1 high-pass level, "postfilter.subosc1" the low-pass level, and so on down to the
    // pre-filter level in "postfilter.ringmod". Keep each pair together when editing, as the id
    // decides where the level goes.
    display ("postfilter.osc1", d.postFilter1HighPass);
    display ("postfilter.subosc1", d.postFilter1LowPass);
    display ("postfilter.osc2", d.postFilter1BandPass);
    display ("postfilter.subosc2", d.postFilter2LowPass);
    display ("postfilter.ringmod", d.postPreFilter);
    raw ("postfilter.noiseext", 0);

    display ("filter1.frequency", filter1Frequency);
    display ("filter1.resonance", filter1Resonance);
    display ("filter1.keytrack", d.filter1Keytrack);
    display ("filter1.env2amount", d.filter1EnvAmount);
    display ("filter2.frequency", d.filter2Frequency);
    display ("filter2.resonance", filter2Resonance);
    display ("filter2.keytrack", d.filter2Keytrack);
    display ("filter2.env2amount", filter2EnvAmount);

    // LFO 1 keeps the variation's edits above the threshold; LFO 2 keeps the
    // cross-motion's.
    if (e <= experimentalThreshold)
        raw ("lfo1.enable", 0);
    // Tests a flag of the design and not e, so the two LFO switches are decided independently.
    if (! d.lfo2CrossMotion)
        raw ("lfo2.enable", 0);
    raw ("lfo3.enable", 0);
    raw ("sh.enable", 0);

    // None of these ids occurs among the envelope edits below, so neither group touches the
    // other's values.
    for (int n = 1; n <= 3; ++n)
        setGeneratedEnvelopeTriggerEdits (edits, n);

    display ("env1.delaytime", 0.0);
    display ("env1.attacktime", 1.0);
    display ("env1.decay1time", 50.0);
    display ("env1.decay2time", 50.0);
    display ("env1.release1time", 1.0);
    display ("env1.release2time", 1.0);
    display ("env1.sustainlevel", 0.0);
    display ("env1.offsetlevel", 0.0);
    display ("env1.attacklevel", 100.0);
    raw ("env1.polarity", 4095);

    // The attack is constant here, while envelope 3 takes its attack from the design, where one
    // recipe draws up to 8.
    display ("env2.delaytime", 0.0);
    display ("env2.attacktime", 1.0);
    display ("env2.decay1time", d.env2Decay1Time);
    display ("env2.decay2time", d.env2Decay2Time);
    display ("env2.release1time", 0.0);
    display ("env2.release2time", d.env2Release2Time);
    display ("env2.decay2level", d.env2Decay2Level);
    display ("env2.sustainlevel", d.env2SustainLevel);
    display ("env2.release2level", 0.0);
    display ("env2.offsetlevel", 0.0);
    display ("env2.attacklevel", 100.0);
    display ("env2.smoothtime", 0.0);
    raw ("env2.polarity", 4095);

    display ("env3.delaytime", 0.0);
    display ("env3.attacktime", d.env3AttackTime);
    display ("env3.decay1time", d.env3Decay1Time);
    display ("env3.decay2time", d.env3Decay2Time);
    display ("env3.release1time", 0.0);
    display ("env3.release2time", d.env3Release2Time);
    display ("env3.decay2level", d.env3Decay2Level);
    display ("env3.sustainlevel", d.env3SustainLevel);
    display ("env3.release2level", 0.0);
    display ("env3.offsetlevel", 0.0);
    display ("env3.attacklevel", 100.0);
    display ("env3.smoothtime", 36.0);
    raw ("env3.polarity", 4095);
}
} // namespace A6BassGenerator
