/*
 * Runs one generation from recipe choice to finished edits, handing a single design and a single
 * random source from step to step. Interface edits, modulation routes and guardrails each work on
 * what the steps before them left. The parameter edits for the design are written last, once the
 * guardrails have settled its values.
 */
#include "data/generator/A6BassGenerator.h"

#include "data/generator/A6BassExperimentalVariation.h"
#include "data/generator/A6BassGuardrails.h"
#include "data/generator/A6BassParameterSequence.h"
#include "data/generator/A6BassSoundDesign.h"
#include "data/generator/A6GeneratedModRoutes.h"

#include <algorithm>
#include <cmath>

namespace A6BassGenerator
{
namespace
{
// The finite test comes first because clamping would let a NaN through; it also turns infinity
// into 0, not 1.
double clampAmount (double amount) noexcept
{
    return std::isfinite (amount) ? std::clamp (amount, 0.0, 1.0) : 0.0;
}
} // namespace

// Returns either 0 or a value above the threshold: 0.0005 becomes 0, while 0.5 stays 0.5.
double getDesignExperimentalAmount (double experimentalAmount) noexcept
{
    const auto e = clampAmount (experimentalAmount);
    return e > experimentalThreshold ? e : 0.0;
}

BassProgram generateBassProgram (const BassGenerationOptions& options, juce::int64 seed)
{
    BassProgram program;
    program.seed = seed;
    program.analogDistortionAllowed = options.analogDistortionAllowed;
    program.digitalEffectsAllowed = options.digitalEffectsAllowed;
    program.voiceModePreference = options.voiceModePreference;
    program.mono = isMonoPreference (options.voiceModePreference);
    program.voiceModeText = getVoiceModeText (options.voiceModePreference);
    program.voicePreferenceText = getVoicePreferenceText (options.voiceModePreference);

    // One source serves the whole run, so the order of the calls that take it is part of what a
    // seed means.
    A6GeneratorRandom random (seed);
    const auto choice = chooseRecipeAndUnison (random);
    program.recipe = choice.recipe;
    program.recipeId = getRecipeInfo (choice.recipe).id;
    program.recipeDescription = getRecipeInfo (choice.recipe).description;
    program.unisonVoices = choice.unisonVoices;
    program.detune = choice.detune;

    // Keeps the small amounts that e drops: 0.0005 is stored here although the design works with
    // 0.
    program.experimentalAmount = clampAmount (options.experimentalAmount);
    const auto e = getDesignExperimentalAmount (options.experimentalAmount);

    auto& edits = program.parameterEdits;
    auto& notes = program.notes;
    auto design = designBassSound (choice.recipe, random, edits, notes);
    if (e > experimentalThreshold)
        applyExperimentalVariation (design, e, program.mono, random, edits, notes);
    else
        applySafeDesignEnd (design);

    // Must come before the routes, which need to know whether an effect was used.
    program.effects = makeGeneratedInterfaceEdits (
        design, { choice.recipe, e, program.mono, options.analogDistortionAllowed, options.digitalEffectsAllowed },
        random, program.interfaceEdits);
    makeGeneratedModulationRoutes (design, { choice.recipe, e, program.effects.effectUsed }, random,
                                   program.interfaceEdits, notes);
    // Needs the interface edits already made, since it rewrites the noise source among them.
    applyGeneratorGuardrails (design, { choice.recipe, e }, program.interfaceEdits, notes);

    writeGeneratedParameterEdits (design,
                                  { e, program.mono, choice.unisonVoices, choice.detune,
                                    getSettledPortamentoTime (design, program.mono) },
                                  edits);
    // Taken after the guardrails, so the totals match the levels that were written out.
    program.preFilterTotal = getPreFilterTotal (design);
    program.postFilterTotal = getPostFilterTotal (design);
    program.design = design;
    return program;
}
} // namespace A6BassGenerator
