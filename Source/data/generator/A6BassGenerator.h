#pragma once

#include "data/generator/A6BassDesign.h"
#include "data/generator/A6BassRecipeChoice.h"
#include "data/generator/A6GeneratedInterfaceEdits.h"
#include "data/generator/A6GeneratedParameterEdits.h"

// The bass program generator: one pure call from the options and a seed to
// everything a generation decides. It reads no clock and no window, so the
// same seed and options always give the same Program.
namespace A6BassGenerator
{
struct BassGenerationOptions
{
    bool analogDistortionAllowed = true;
    bool digitalEffectsAllowed = true;
    int voiceModePreference = 0;     // 0 either, 1 mono, 2 poly
    double experimentalAmount = 0.0; // 0 safe .. 1 experimental
};

struct BassProgram
{
    juce::int64 seed = 0;
    Recipe recipe = Recipe::subBass;
    juce::String recipeId, recipeDescription;
    // The amount as read, clamped to 0..1 (what the report and the record
    // carry); the design reads it as 0 at or below 0.001.
    double experimentalAmount = 0.0;
    bool mono = false;
    int voiceModePreference = 0;
    juce::String voiceModeText;       // "mono" or "poly"
    juce::String voicePreferenceText; // "either", "mono" or "poly"
    int unisonVoices = 0;
    double detune = 0.0;
    bool analogDistortionAllowed = true;
    bool digitalEffectsAllowed = true;
    EffectDecisions effects;
    GeneratedParameterEdits parameterEdits;
    GeneratedInterfaceEdits interfaceEdits;
    juce::StringArray notes;
    double preFilterTotal = 0.0;
    double postFilterTotal = 0.0;
    // The design as the guardrails left it, for review and tests.
    BassDesign design;
};

// The amount the design works with: clamped to 0..1, not a number as 0, and
// 0 at or below the threshold, so that such an amount gives exactly the
// Program of 0.
double getDesignExperimentalAmount (double experimentalAmount) noexcept;

BassProgram generateBassProgram (const BassGenerationOptions& options, juce::int64 seed);
} // namespace A6BassGenerator
