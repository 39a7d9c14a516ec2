#pragma once

#include "data/generator/A6GeneratorRandom.h"

#include <array>

// The first decisions of a bass generation: which of the six recipes runs,
// and whether it plays in unison.
namespace A6BassGenerator
{
enum class Recipe
{
    subBass = 0,
    classicAnalog = 1,
    plucked = 2,
    aggressiveResonant = 3,
    syncFm = 4,
    movingModulated = 5,
};

struct RecipeInfo
{
    const char* id;
    const char* description;
    double chosenBelow;   // cumulative bound of the first fraction
    double unisonChance;  // 0 for recipes that never play in unison
};

inline constexpr std::size_t recipeCount = 6;
extern const std::array<RecipeInfo, recipeCount> recipes;

const RecipeInfo& getRecipeInfo (Recipe recipe);

struct RecipeChoice
{
    Recipe recipe = Recipe::subBass;
    int unisonVoices = 0; // 0 or 2
    double detune = 0.0;  // 2 .. 8 with unison, else 0
};

// One fraction picks the recipe; the recipes with a unison chance then draw
// it, and a fraction for the detune when it passes.
RecipeChoice chooseRecipeAndUnison (A6GeneratorRandom& random);

// "mono" only for preference 1; "either" for anything but 1 and 2.
bool isMonoPreference (int voiceModePreference) noexcept;
juce::String getVoiceModeText (int voiceModePreference);
juce::String getVoicePreferenceText (int voiceModePreference);
} // namespace A6BassGenerator
