#pragma once

#include "data/generator/A6BassDesign.h"
#include "data/generator/A6GeneratedInterfaceEdits.h"

#include <array>

// The modulation routings of a generated Program: all 47 routes the
// generator controls are switched off, then a few are switched on by recipe,
// design and chance. Every setting is an interface edit. These are the last
// draws of a generation.
namespace A6BassGenerator
{
// The generator's own order of the tabs, which is the order of the
// switch-off edits (not the mod overlay's tab order).
extern const std::array<const char*, 47> generatorModTabNames;

// A signed mod level (divisor 65534) or offset (divisor 65535) in percent as
// the raw value whose shown percentage lies nearest.
int modAmountPercentToRaw (double percent, int divisor);

inline constexpr int modLevelDivisor = 65534;
inline constexpr int modOffsetDivisor = 65535;

// Switches one route on: enable, then source, destination, level and offset
// (the last four appended the first time a tab is routed). A tab without a
// record is skipped; a missing source or destination only leaves its edit out.
void routeGeneratedModulation (GeneratedInterfaceEdits& edits, const juce::String& tabName, int sourceCategory,
                               int sourceType, int destinationNumber, double levelPercent, double offsetPercent);

struct ModRouteInputs
{
    Recipe recipe = Recipe::subBass;
    double e = 0.0;
    bool effectUsed = false;
};

// Switches every route off, then routes the recipe's and the experimental
// motion. The experimental path ends with its note.
void makeGeneratedModulationRoutes (const BassDesign& design, const ModRouteInputs& inputs, A6GeneratorRandom& random,
                                    GeneratedInterfaceEdits& edits, juce::StringArray& notes);
} // namespace A6BassGenerator
