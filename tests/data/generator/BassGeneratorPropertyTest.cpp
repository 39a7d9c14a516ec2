/*
 * Generates 10,000 bass Programs and checks each one against rules that hold whatever was drawn.
 * Every seed is paired with one combination from a repeating grid of options; its Program first
 * goes through the check of the edit lists, then through the check of the sound's final limits. A
 * failed property leaves its check function at once, and the main loop stops after the first
 * Program that failed. Along the way the loop collects which recipes, effects and other choices
 * turned up, and asserts at the end that none was missing.
 */
#include "data/generator/A6BassGenerator.h"
#include "data/generator/A6GeneratedModRoutes.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/params/A6Parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

// What every generated Program must hold, over 10,000 seeds with the options taken in
// turn from the grid: edits that the synth and the controls can take, the guardrails'
// end state, the lengths of the edit list, reproducibility, and that every decision of
// the generator actually occurs.

namespace BassGeneratorPropertyTestFile
{
using namespace A6BassGenerator;

// 0.001 is the threshold that still plays as 0, and 0.0011 lies just above it, so both sides of
// that edge are covered.
constexpr double amounts[] { 0.0, 0.001, 0.0011, 0.25, 0.5, 0.75, 1.0 };

// The divisors 7, 21 and 42 are products of the sizes before them, so the options vary
// independently and repeat after 7 x 3 x 2 x 2 = 84 indices. Index 100 gives amount 0.0011 (100 %
// 7 = 2), preference 14 % 3 = 2 and both effect kinds allowed.
BassGenerationOptions optionsFromGrid (int index)
{
    BassGenerationOptions options;
    options.experimentalAmount = amounts[index % 7];
    options.voiceModePreference = (index / 7) % 3;
    options.analogDistortionAllowed = (index / 21) % 2 == 0;
    options.digitalEffectsAllowed = (index / 42) % 2 == 0;
    return options;
}

// The final values by id, looked up many times per Program.
std::unordered_map<std::string_view, double> valuesById (const BassProgram& program)
{
    std::unordered_map<std::string_view, double> values;
    for (const auto& edit : program.parameterEdits)
        values.emplace (edit.parameterId.getCharPointer().getAddress(), edit.value);
    return values;
}

int interfaceValue (const BassProgram& program, int nrpn)
{
    for (const auto& edit : program.interfaceEdits)
        if (edit.nrpn == nrpn)
            return edit.rawValue;
    ADD_FAILURE() << "no interface edit for NRPN " << nrpn;
    // -1 equals none of the values the callers compare with. The failure recorded above does not
    // end the calling check by itself; the main loop sees it through HasFailure.
    return -1;
}

const std::vector<int>& routeEnableNrpns()
{
    // Built on the first call and kept, as the list is needed for each of the 10,000 Programs.
    static const auto nrpns = []
    {
        std::vector<int> enables;
        for (const auto* tab : generatorModTabNames)
            enables.push_back (A6MidiControlTargets::getModNrpnSpecForTabName (tab)->enableNrpn);
        return enables;
    }();
    return nrpns;
}

// Matches only the beginning, so a caller can leave out the rest of a long note.
bool hasNote (const BassProgram& program, const juce::String& start)
{
    for (const auto& note : program.notes)
        if (note.startsWith (start))
            return true;
    return false;
}

// Stops a failing property from printing thousands of lines: the first seed that breaks
// it is enough to reproduce it.
#define ORVANE_PROPERTY(condition)                                                                                     \
    if (! (condition))                                                                                                 \
    {                                                                                                                  \
        ADD_FAILURE() << "seed " << seed << " options " << index << ": " #condition;                                  \
        return;                                                                                                        \
    }

// The table is indexed once, on the first call. Iterating by reference matters here: the map
// stores the address of the table's own row, which a copied loop variable would not give. An
// unknown id yields null, which the caller turns into a failed property.
const A6ParameterInfo* findRow (const juce::String& id)
{
    static const auto rows = []
    {
        std::unordered_map<std::string_view, const A6ParameterInfo*> byId;
        for (const auto& row : a6Parameters)
            byId.emplace (row.id, &row);
        return byId;
    }();
    const auto found = rows.find (id.getCharPointer().getAddress());
    return found != rows.end() ? found->second : nullptr;
}

// The parameters seed and index must keep these names and the function must return void, because
// the property macro prints both and leaves with a plain return.
void checkEdits (const BassProgram& program, juce::int64 seed, int index)
{
    for (const auto& edit : program.parameterEdits)
    {
        const auto* row = findRow (edit.parameterId);
        ORVANE_PROPERTY (row != nullptr);
        // Raw edits are whole numbers in the row's raw range. They skip the display checks, which
        // apply another scale.
        if (edit.isRaw())
        {
            ORVANE_PROPERTY (edit.value == std::round (edit.value));
            ORVANE_PROPERTY (edit.value >= row->rawMin && edit.value <= row->rawMax);
            continue;
        }
        // The generator gives display values only to continuous controls.
        ORVANE_PROPERTY (row->kind == static_cast<int> (A6ParameterKind::continuous));
        ORVANE_PROPERTY (std::isfinite (edit.value));
        // A row's display range may run downwards, so its ends are sorted before comparing.
        const auto low = std::min (row->displayMin, row->displayMax);
        const auto high = std::max (row->displayMin, row->displayMax);
        // Key tracking may be drawn below its row's 0; the application holds it there.
        const auto keytrack = edit.parameterId == "filter1.keytrack" || edit.parameterId == "filter2.keytrack";
        ORVANE_PROPERTY (edit.value <= high + 1e-9);
        ORVANE_PROPERTY (keytrack || edit.value >= low - 1e-9);
    }

    // An NRPN has 14 bits, hence 16384 flags. Each flag is set when its number first appears, so a
    // second edit for the same number fails; raw values must fit in 12 bits.
    std::vector<bool> nrpns (16384);
    for (const auto& edit : program.interfaceEdits)
    {
        ORVANE_PROPERTY (edit.nrpn >= 0 && edit.nrpn < 16384 && ! nrpns[(std::size_t) edit.nrpn]);
        nrpns[(std::size_t) edit.nrpn] = true;
        ORVANE_PROPERTY (edit.rawValue >= 0 && edit.rawValue <= 4095);
    }
    // Each modulation route must be switched explicitly, on or off, so that no route keeps the
    // state of an earlier sound.
    for (const auto enableNrpn : routeEnableNrpns())
        ORVANE_PROPERTY (nrpns[(std::size_t) enableNrpn]);

    const auto experimental = getDesignExperimentalAmount (program.experimentalAmount) > 0.0;
    const auto crossMotion = program.design.lfo2CrossMotion;
    const auto moving = program.recipe == Recipe::movingModulated;
    // The base list has 142 entries, including the one that switches LFO 1 off. A moving recipe or
    // an experimental amount adds LFO 1's rate, level and wave width, giving 145, and cross-motion
    // adds four more, giving 149.
    const auto expectedCount = experimental ? (crossMotion ? 149u : 145u) : (moving ? 145u : 142u);
    ORVANE_PROPERTY (program.parameterEdits.size() == expectedCount);
}

// The limits widen linearly with the experimental amount e. Filter 1's frequency, for example, may
// reach 4.35 at e = 0, 7.425 at 0.5 and 10.5 at 1.
void checkGuardrailEndState (const BassProgram& program, juce::int64 seed, int index)
{
    const auto e = getDesignExperimentalAmount (program.experimentalAmount);
    const auto values = valuesById (program);
    const auto value = [&values] (const char* id)
    {
        const auto found = values.find (id);
        // A missing id becomes NaN, which makes the range comparisons below false, so an absent
        // value fails like a wrong one.
        return found != values.end() ? found->second : std::nan ("");
    };
    constexpr double tolerance = 1e-9;

    ORVANE_PROPERTY (value ("filter1.frequency") >= 0.0218 && value ("filter1.frequency") <= 4.35 + 6.15 * e + tolerance);
    ORVANE_PROPERTY (value ("filter2.frequency") >= 0.0218 && value ("filter2.frequency") <= 3.75 + 4.75 * e + tolerance);
    ORVANE_PROPERTY (value ("filter1.resonance") >= 0.0 && value ("filter1.resonance") <= 48.0 + 16.0 * e + tolerance);
    ORVANE_PROPERTY (value ("filter2.resonance") >= 0.0 && value ("filter2.resonance") <= 32.0 + 14.0 * e + tolerance);
    ORVANE_PROPERTY (value ("filter1.env2amount") >= 0.0 && value ("filter1.env2amount") <= 78.0 + 22.0 * e + tolerance);
    ORVANE_PROPERTY (value ("filter2.env2amount") >= 0.0 && value ("filter2.env2amount") <= 28.0 + 30.0 * e + tolerance);

    // NRPN 2228 is the filter feedback switch. With feedback on, noise, ring modulation and both
    // resonances get tighter limits: at e = 0 filter 1's resonance may reach 38 instead of 48.
    if (interfaceValue (program, 2228) == 1)
    {
        ORVANE_PROPERTY (value ("prefilter.noiseext") <= 5.0 + 3.0 * e + tolerance);
        ORVANE_PROPERTY (value ("prefilter.ringmod") <= 10.0 + 4.0 * e + tolerance);
        ORVANE_PROPERTY (value ("filter2.resonance") <= 20.0 + 4.0 * e + tolerance);
        ORVANE_PROPERTY (value ("filter1.resonance") <= 38.0 + 6.0 * e + tolerance);
    }

    // Both bases move towards 235: at e = 0.5 the total may be 206.5, or 220 for the aggressive
    // recipe.
    const auto preBase = program.recipe == Recipe::aggressiveResonant ? 205.0 : 178.0;
    ORVANE_PROPERTY (program.preFilterTotal <= preBase + (235.0 - preBase) * e + tolerance);
    ORVANE_PROPERTY (program.postFilterTotal <= 155.0 + 35.0 * e + tolerance
                     || hasNote (program, "Filter 2 output kept secondary"));

    // NRPN 2465 at 0 means that filter 2 has no input. Its values are then compared with exact
    // zeros, without a tolerance.
    if (interfaceValue (program, 2465) == 0)
    {
        ORVANE_PROPERTY (value ("postfilter.subosc2") == 0.0);
        ORVANE_PROPERTY (value ("filter2.resonance") == 0.0);
        ORVANE_PROPERTY (value ("filter2.env2amount") == 0.0);
    }

    const auto noiseOn = value ("prefilter.noiseext") > 0.0 && program.design.noiseSourceValue == 820;
    // Checked in both directions: white noise is selected when its level is up and the design
    // chose it, and not otherwise.
    ORVANE_PROPERTY ((interfaceValue (program, 2182) == 820) == noiseOn);

    const auto anyOn = [&value] (const char* osc)
    {
        const auto prefix = juce::String (osc) + ".";
        for (const auto* wave : { "saw", "square", "triangle", "sine" })
            if (value ((prefix + wave).toRawUTF8()) != 0.0)
                return true;
        return false;
    };
    // An oscillator or its sub level in the mix needs at least one waveform switched on, or it
    // would add nothing to hear.
    ORVANE_PROPERTY (value ("prefilter.osc1") + value ("prefilter.subosc1") <= 0.0 || anyOn ("osc1"));
    ORVANE_PROPERTY (value ("prefilter.osc2") + value ("prefilter.subosc2") <= 0.0 || anyOn ("osc2"));
}

// Compares edits and notes, not the options stored in the Program, so amounts 0 and 0.001 can
// count as the same. Values are compared exactly, since a repeated seed must repeat the
// arithmetic. The sizes come first because the loops index both lists.
bool sameProgram (const BassProgram& a, const BassProgram& b)
{
    if (a.parameterEdits.size() != b.parameterEdits.size() || a.interfaceEdits.size() != b.interfaceEdits.size()
        || a.notes != b.notes)
        return false;
    for (std::size_t i = 0; i < a.parameterEdits.size(); ++i)
        if (a.parameterEdits[i].parameterId != b.parameterEdits[i].parameterId
            || a.parameterEdits[i].valueKind != b.parameterEdits[i].valueKind
            || a.parameterEdits[i].value != b.parameterEdits[i].value)
            return false;
    for (std::size_t i = 0; i < a.interfaceEdits.size(); ++i)
        if (a.interfaceEdits[i].label != b.interfaceEdits[i].label || a.interfaceEdits[i].nrpn != b.interfaceEdits[i].nrpn
            || a.interfaceEdits[i].rawValue != b.interfaceEdits[i].rawValue)
            return false;
    return true;
}

TEST (BassGeneratorProperties, TenThousandSeedsOverTheOptionsGrid)
{
    std::set<int> recipes, distortionTypes, effects;
    auto unison = false, crossMotion = false;

    for (int index = 0; index < 10000; ++index)
    {
        // The cast comes before the products because 104729 x 7919 is about 829 million, which
        // would overflow an int from index 3 on. The largest seed is about 1.0e13, below 2^48, so
        // the seeds also differ in the 48 bits that the random source uses.
        const auto seed = 1700000000000LL + (juce::int64) index * 104729 * 7919;
        const auto options = optionsFromGrid (index);
        const auto program = generateBassProgram (options, seed);
        checkEdits (program, seed, index);
        checkGuardrailEndState (program, seed, index);
        // The property macro returns only from the check function, so the loop has to stop here
        // itself.
        if (HasFailure())
            return;

        recipes.insert ((int) program.recipe);
        unison = unison || program.unisonVoices == 2;
        crossMotion = crossMotion || program.design.lfo2CrossMotion;
        if (program.effects.distortionUsed)
            distortionTypes.insert (program.effects.distortionTypeIndex);
        if (program.effects.effectUsed)
            effects.insert (program.effects.effectIndex);

        // Same seed and options, same Program; an amount at the threshold plays as 0.
        if (index % 50 == 0)
        {
            ASSERT_TRUE (sameProgram (program, generateBassProgram (options, seed))) << seed;
        }
        if (options.experimentalAmount == 0.001)
        {
            auto zero = options;
            zero.experimentalAmount = 0.0;
            ASSERT_TRUE (sameProgram (program, generateBassProgram (zero, seed))) << seed;
        }
    }

    // These sets guard the checks above: a recipe, distortion type or effect that stopped
    // occurring would leave its rules untested without any property failing.
    EXPECT_EQ (recipes.size(), 6u);
    EXPECT_TRUE (unison);
    EXPECT_EQ (distortionTypes.size(), 4u);
    EXPECT_EQ (effects, (std::set<int> { 3, 12, 13, 16, 17 }));
    EXPECT_TRUE (crossMotion);
}

#undef ORVANE_PROPERTY
} // namespace BassGeneratorPropertyTestFile
