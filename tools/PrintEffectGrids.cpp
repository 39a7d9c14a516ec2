// Prints every digital effect's parameter grid with its labels, display names, NRPNs and
// the value texts at the bottom, middle and top of each parameter's raw range, for
// reviewing the value vocabulary against the synth's effects screen.
//
//     build/tools/orvane_print_effect_grids [effect index]

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueCurves.h"
#include "data/effects/A6EffectValueText.h"

#include <iostream>

namespace
{
// Walks the rows and six columns of one effect and skips blank cells, so the printed column
// numbers can have gaps.
void printEffect (int effect)
{
    using namespace A6DigitalEffects;
    using namespace A6EffectValueText;
    // The pointer is used without a check. Both calls in main keep the index from 0 up to, but not
    // including, numEffects.
    const auto* definition = getSelectedEffectDefinition (effect);
    std::cout << juce::String (effect).paddedLeft ('0', 2) << "  " << definition->name << "  [" << definition->category
              << "]  selection raw " << digitalEffectSelectionRawForIndex (effect) << "\n";

    for (std::size_t row = 0; row < definition->rows.size(); ++row)
    {
        std::cout << "    " << getCanonicalDigitalEffectRowLabel (effect, row) << "\n";
        for (std::size_t column = 0; column < 6; ++column)
        {
            const auto label = getCanonicalDigitalEffectParameterLabel (effect, row, column);
            if (isDigitalEffectBlankParameterName (label))
                continue;
            const int nrpn = digitalEffectParameterNrpnForGridPosition (effect, row, column);
            const auto name =
                getDigitalEffectParameterDisplayName (effect, label, getCanonicalDigitalEffectRowLabel (effect, row), nrpn);
            juce::StringArray texts;
            // The five samples are the ends, the middle and the two quarter points of the raw
            // range. Their order is repeated in the heading that main prints, so a change here
            // needs the same change there.
            for (int raw : { 0, 1024, 2048, 3072, 4095 })
                texts.add (formatDigitalEffectParameterRawValue (effect, row, label, raw, nrpn));
            // Element 0 of a catalogue row is not a grid cell, so column 0 reads element 1 and
            // column 5 reads element 6. This label feeds the spelled-out name and the curve
            // family, while the display name and value texts use the canonical label.
            const auto catalogueLabel = definition->rows[row][column + 1];
            std::cout << "      c" << column << "  " << label.paddedRight (' ', 10) << nrpn << "  "
                      << name.paddedRight (' ', 34) << expandDigitalEffectParameterLabel (catalogueLabel).paddedRight (' ', 34)
                      << a6DigitalEffectsCurveFamilyForParameter (effect, catalogueLabel, nrpn).paddedRight (' ', 50)
                      << texts.joinIntoString (" | ") << "\n";
        }
    }
    std::cout << "\n";
}
} // namespace

int main (int argc, char** argv)
{
    // The spacing after the display name, spelled-out label and curve family headings repeats the
    // paddings of 34, 34 and 50 characters in printEffect.
    std::cout << "cell  label     NRPN  display name                      spelled-out label                 "
                 "curve family of a stored byte                     value text at raw 0 | 1024 | 2048 | 3072 | 4095\n\n";
    if (argc > 1)
    {
        const int effect = juce::String (argv[1]).getIntValue();
        if (effect < 0 || effect >= A6DigitalEffects::numEffects)
        {
            // The range is written out here and not built from numEffects, so the two have to
            // change together.
            std::cerr << "effect index must be 0..28\n";
            return 1;
        }
        printEffect (effect);
        return 0;
    }
    for (int effect = 0; effect < A6DigitalEffects::numEffects; ++effect)
        printEffect (effect);
    return 0;
}
