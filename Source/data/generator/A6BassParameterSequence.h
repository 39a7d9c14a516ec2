#pragma once

#include "data/generator/A6BassDesign.h"
#include "data/generator/A6GeneratedParameterEdits.h"

// The last stage of the design: the whole Program written out as one fixed
// sequence of parameter edits, with a few last clamps and the constants that
// keep a bass Program neutral (pitch envelopes, envelope 1, triggers and
// loops, the LFOs the design leaves off).
namespace A6BassGenerator
{
// The 18 trigger and loop edits of envelope n (1..3), "env<n>.<field>".
void setGeneratedEnvelopeTriggerEdits (GeneratedParameterEdits& edits, int n);

struct ParameterSequenceInputs
{
    double e = 0.0;
    bool mono = false;
    int unisonVoices = 0;
    double detune = 0.0;
    double portamentoTime = 0.0; // as the interface edits settled it
};

void writeGeneratedParameterEdits (const BassDesign& design, const ParameterSequenceInputs& inputs,
                                   GeneratedParameterEdits& edits);
} // namespace A6BassGenerator
