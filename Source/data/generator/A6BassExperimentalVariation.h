#pragma once

#include "data/generator/A6BassDesign.h"
#include "data/generator/A6GeneratedParameterEdits.h"
#include "data/generator/A6GeneratorRandom.h"

// The GEN RANGE widening of a recipe's design: every chance and range grows
// with the experimental amount e. It runs only for e above 0.001; below that
// the design keeps the recipe's values, with no key tracking, no decay-2
// times and no FILTER 1 HIGH or BAND PASS output.
namespace A6BassGenerator
{
inline constexpr double experimentalThreshold = 0.001;

// e (0..1) with the recipe's design; `mono` is the voice mode. LFO 1 edits
// and, with cross-motion, LFO 2 edits go into `edits`.
void applyExperimentalVariation (BassDesign& design, double e, bool mono, A6GeneratorRandom& random,
                                 GeneratedParameterEdits& edits, juce::StringArray& notes);

// What e <= 0.001 leaves instead, without a draw.
void applySafeDesignEnd (BassDesign& design);
} // namespace A6BassGenerator
