#pragma once

#include "data/generator/A6BassDesign.h"
#include "data/generator/A6BassRecipeChoice.h"
#include "data/generator/A6GeneratedParameterEdits.h"

// The recipe sound design: the common defaults every recipe starts from,
// then the chosen recipe. Steps whose values no recipe keeps still take their
// draws, or every later value of the Program would change.
namespace A6BassGenerator
{
// Draws the 21 common-default steps into `design` and returns the fraction
// f0 handed to the recipe.
double drawCommonDefaults (BassDesign& design, A6GeneratorRandom& random);

// Runs the recipe on the common defaults. The moving recipe's LFO 1 edits go
// into `edits`; the sync/FM and moving recipes add a note.
void drawRecipeDesign (Recipe recipe, double f0, BassDesign& design, A6GeneratorRandom& random,
                       GeneratedParameterEdits& edits, juce::StringArray& notes);

// Both, in order, on a design at its starting values.
BassDesign designBassSound (Recipe recipe, A6GeneratorRandom& random, GeneratedParameterEdits& edits,
                            juce::StringArray& notes);
} // namespace A6BassGenerator
