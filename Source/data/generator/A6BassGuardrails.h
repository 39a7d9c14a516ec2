#pragma once

#include "data/generator/A6BassDesign.h"
#include "data/generator/A6BassRecipeChoice.h"
#include "data/generator/A6GeneratedInterfaceEdits.h"

#include <initializer_list>

// The repairs a generated design gets before it is written out: programs
// that would be silent, clip or howl are caught here, each repair leaving a
// note. No draws: the same design always gets the same repairs.
namespace A6BassGenerator
{
// Scales the levels so that they add up to `limit` when their total (levels
// below 0 counted as 0) is above it, noting label + " gain scaled from " +
// total + " to " + limit with one decimal each. A total of 0 or less, or one
// within the limit, changes nothing.
void scaleGeneratorGains (std::initializer_list<double*> levels, double limit, const juce::String& label,
                          juce::StringArray& notes);

// The plain sums the report and the feedback record carry.
double getPreFilterTotal (const BassDesign& design);
double getPostFilterTotal (const BassDesign& design);

struct GuardrailInputs
{
    Recipe recipe = Recipe::subBass;
    double e = 0.0;
};

// Runs the thirteen steps in order; rewrites the noise source edit in place.
void applyGeneratorGuardrails (BassDesign& design, const GuardrailInputs& inputs, GeneratedInterfaceEdits& edits,
                               juce::StringArray& notes);
} // namespace A6BassGenerator
