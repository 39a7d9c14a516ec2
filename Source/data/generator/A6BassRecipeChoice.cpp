/*
 * Picks one of six recipes with a single random fraction and then decides on unison from that
 * recipe's chance. The table order must match the Recipe enum, because indices are cast to recipes
 * and back. The voice-mode helpers are separate and draw nothing.
 */
#include "data/generator/A6BassRecipeChoice.h"

namespace A6BassGenerator
{
// The bounds must rise. The distance to the previous bound is a recipe's share: 0.46 - 0.22 gives
// the classic bass 24 percent.
const std::array<RecipeInfo, recipeCount> recipes { {
    { "learned_sub_bass", "learned sub bass with a reinforced low fundamental", 0.22, 0.0 },
    { "learned_classic_analog_bass", "learned classic analog bass with controlled two-oscillator weight", 0.46, 0.14 },
    { "learned_plucked_bass", "learned plucked bass with fast amp and filter movement", 0.62, 0.0 },
    { "learned_aggressive_resonant_bass", "learned aggressive/resonant bass with guarded gain", 0.78, 0.08 },
    { "learned_sync_fm_bass", "learned sync/FM-flavored bass with cautious ring/FM edge", 0.86, 0.0 },
    { "learned_moving_modulated_bass", "learned moving/modulated bass with gentle routed motion", 1.0, 0.18 },
} };

const RecipeInfo& getRecipeInfo (Recipe recipe)
{
    return recipes[static_cast<std::size_t> (recipe)];
}

RecipeChoice chooseRecipeAndUnison (A6GeneratorRandom& random)
{
    RecipeChoice choice;
    const auto f = random.fraction();
    // Stands when no earlier bound exceeds f, so the last bound is never compared. An f of 0.5
    // fails 0.22 and 0.46, passes 0.62 and selects plucked.
    choice.recipe = Recipe::movingModulated;
    for (std::size_t i = 0; i + 1 < recipes.size(); ++i)
    {
        if (f < recipes[i].chosenBelow)
        {
            choice.recipe = static_cast<Recipe> (i);
            break;
        }
    }

    const auto unisonChance = getRecipeInfo (choice.recipe).unisonChance;
    // A chance of zero skips the draw altogether.
    if (unisonChance > 0.0 && random.chance (unisonChance))
    {
        choice.detune = 2.0 + 6.0 * random.fraction();
        choice.unisonVoices = 2;
    }
    return choice;
}

bool isMonoPreference (int voiceModePreference) noexcept
{
    return voiceModePreference == 1;
}

juce::String getVoiceModeText (int voiceModePreference)
{
    return isMonoPreference (voiceModePreference) ? "mono" : "poly";
}

juce::String getVoicePreferenceText (int voiceModePreference)
{
    switch (voiceModePreference)
    {
        case 1: return "mono";
        case 2: return "poly";
        default: return "either";
    }
}
} // namespace A6BassGenerator
