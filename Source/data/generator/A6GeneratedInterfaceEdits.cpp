/*
 * Settles by chance whether a generated Program gets an analog distortion and a digital effect,
 * then writes its settings as NRPN edits. Every amount follows e: the tables give a value at e 0
 * and one at e 1, and the code runs a straight line between them. The random draws come in a fixed
 * sequence, effect choice, distortion, send, output and effect parameters, so adding, dropping or
 * moving one shifts each value drawn later. Neutral OFF edits are written first, and the values of
 * a chosen effect then overwrite them in place, which keeps the list the same length and order for
 * every Program.
 */
#include "data/generator/A6GeneratedInterfaceEdits.h"

#include "data/effects/A6DigitalEffects.h"

#include <algorithm>
#include <numeric>

namespace A6BassGenerator
{
// The list is searched from the front, so an edit written twice keeps the place of its first
// writing. The effect code below relies on this to replace its OFF entries.
void setGeneratedInterfaceEdit (GeneratedInterfaceEdits& edits, const juce::String& label, int nrpn, int rawValue)
{
    for (auto* edit = edits.data(), *end = edit + edits.size(); edit != end; ++edit)
    {
        if (edit->nrpn == nrpn)
        {
            // The label changes together with the value, otherwise an entry would still read OFF
            // while carrying a level.
            edit->label = label;
            edit->rawValue = rawValue;
            return;
        }
    }
    edits.push_back ({ label, nrpn, rawValue });
}

int percentToRawValue (double percent) noexcept
{
    // Written as a negated test so that NaN, which fails every comparison, also gives 0 instead of
    // reaching the rounding.
    if (! (percent >= 0.0))
        return 0;
    // 25 percent is 1023.75 and gives 1024; 100 percent and anything above it give 4095.
    return std::clamp (roundHalfAway (std::min (percent, 100.0) / 100.0 * 4095.0), 0, 4095);
}

namespace
{
// Percent chances at the two ends of e: lo at e 0, hi at e 1.
struct ChancePair
{
    double lo, hi;
};

// Indexed by recipe.
constexpr std::array<ChancePair, recipeCount> distortionChances { {
    { 10, 36 }, { 16, 48 }, { 22, 58 }, { 44, 78 }, { 28, 68 }, { 20, 64 } } };
constexpr std::array<ChancePair, recipeCount> digitalEffectChances { {
    { 12, 34 }, { 20, 48 }, { 26, 62 }, { 22, 58 }, { 32, 70 }, { 36, 76 } } };

// Names, raw values and the weights of getDistortionTypeWeights share one index, so a type must
// hold the same position in all three.
constexpr std::array<const char*, 4> distortionTypeNames { "EASY", "LIGHT", "HEAVY", "KILLER" };
constexpr std::array<int, 4> distortionTypeRawValues { 1011, 2039, 3067, 4095 };

int chanceFor (const std::array<ChancePair, recipeCount>& table, Recipe recipe, double e)
{
    // The tables have no recipe names in them, so their rows must stay in the order of the Recipe
    // values. A row of 10 and 36 gives 23 at e 0.5.
    const auto& pair = table[static_cast<std::size_t> (recipe)];
    return roundHalfAway (pair.lo + (pair.hi - pair.lo) * e);
}

int weightBetween (double atZero, double atOne, double e)
{
    return roundHalfAway (atZero + (atOne - atZero) * e);
}

// One effect parameter to draw: its value is picked between from and to, both in percent, and then
// converted to a raw value.
struct LevelRange
{
    const char* label;
    int nrpn;
    double from, to;
};

// The same NRPN means something different for each effect: 3610 is a delay time, a chorus depth or
// a room low pass. One value is drawn per row in list order, so reordering rows changes the
// generated Program.
std::vector<LevelRange> getEffectParameterRanges (int effectIndex, double e)
{
    switch (effectIndex)
    {
        case 12:
        case 13:
            return { { "DIGITAL EFFECTS DELAY 100MS", 3609, 1.0, 4.0 + 2.0 * e },
                     { "DIGITAL EFFECTS DELAY 10MS", 3610, 10.0 + 8.0 * e, 65.0 + 25.0 * e },
                     { "DIGITAL EFFECTS DELAY FEEDBACK", 3612, 6.0 + 8.0 * e, 24.0 + 20.0 * e },
                     { "DIGITAL EFFECTS DELAY LOW CUT", 3613, 18.0, 42.0 + 16.0 * e },
                     { "DIGITAL EFFECTS DELAY HIGH CUT", 3614, 34.0 - 10.0 * e, 68.0 + 14.0 * e } };
        case 16:
        case 17:
            return { { "DIGITAL EFFECTS CHORUS RATE", 3609, 5.0 + 3.0 * e, 22.0 + 12.0 * e },
                     { "DIGITAL EFFECTS CHORUS DEPTH", 3610, 4.0 + 6.0 * e, 20.0 + 20.0 * e },
                     { "DIGITAL EFFECTS CHORUS FEEDBACK", 3611, 4.0 * e, 12.0 + 16.0 * e },
                     { "DIGITAL EFFECTS CHORUS LPF", 3613, 45.0 - 11.0 * e, 78.0 + 10.0 * e } };
        case 3:
            return { { "DIGITAL EFFECTS ROOM DECAY", 3609, 8.0 + 4.0 * e, 22.0 + 16.0 * e },
                     { "DIGITAL EFFECTS ROOM LPF", 3610, 36.0 - 8.0 * e, 64.0 + 10.0 * e },
                     { "DIGITAL EFFECTS ROOM PRE-DELAY", 3611, 0.0, 18.0 + 16.0 * e },
                     { "DIGITAL EFFECTS ROOM DENSITY", 3615, 28.0 + 12.0 * e, 58.0 + 24.0 * e },
                     { "DIGITAL EFFECTS ROOM DIFFUSION", 3616, 28.0 + 8.0 * e, 64.0 + 22.0 * e } };
        default:
            // An effect without a list takes no draws and keeps the zeros already written for its
            // parameters.
            return {};
    }
}

bool isChorus (int effectIndex)
{
    return effectIndex == 16 || effectIndex == 17;
}
} // namespace

// The order must match effectCandidateIndices, because the picked position is looked up there.
std::array<int, 5> getEffectWeights (double e)
{
    return { weightBetween (30, 18, e), weightBetween (18, 24, e), weightBetween (26, 22, e),
             weightBetween (14, 18, e), weightBetween (12, 18, e) };
}

// Rising e moves the weight from EASY towards KILLER. The aggressive recipe starts further along,
// with KILLER at 10 instead of 3, but at e 1 both sets are 8, 22, 44 and 26.
std::array<int, 4> getDistortionTypeWeights (Recipe recipe, double e)
{
    if (recipe == Recipe::aggressiveResonant)
        return { weightBetween (24, 8, e), weightBetween (36, 22, e), weightBetween (30, 44, e),
                 weightBetween (10, 26, e) };
    return { weightBetween (46, 8, e), weightBetween (35, 22, e), weightBetween (16, 44, e),
             weightBetween (3, 26, e) };
}

int pickWeighted (const int* weights, int count, int r) noexcept
{
    for (int i = 0; i < count; ++i)
    {
        // With weights 30, 18, 26, 14, 12 and r 50, passing the first two leaves 20 and then 2,
        // and 26 exceeds 2, so the result is 2. The strict comparison keeps a weight of 0 from
        // being picked here.
        if (weights[i] > r)
            return i;
        r -= weights[i];
    }
    return count - 1;
}

int getDistortionChance (Recipe recipe, double e)
{
    return chanceFor (distortionChances, recipe, e);
}

int getDigitalEffectChance (Recipe recipe, double e)
{
    return chanceFor (digitalEffectChances, recipe, e);
}

int getDistortionTypeRawValue (int typeIndex) noexcept
{
    // Clamping before the cast keeps a negative index from turning into a huge unsigned one.
    return distortionTypeRawValues[static_cast<std::size_t> (std::clamp (typeIndex, 0, 3))];
}

// Both the switch edits below and the settled time use this test, so the two can't disagree.
bool isPortamentoEnabled (const BassDesign& design, bool mono) noexcept
{
    return mono && design.portamentoChosen;
}

double getSettledPortamentoTime (const BassDesign& design, bool mono) noexcept
{
    return isPortamentoEnabled (design, mono) ? design.portamentoTime : 0.0;
}

EffectDecisions makeGeneratedInterfaceEdits (const BassDesign& design, const InterfaceEditInputs& inputs,
                                             A6GeneratorRandom& random, GeneratedInterfaceEdits& edits)
{
    const auto e = inputs.e;
    EffectDecisions decisions;

    // The digital effect is decided before the distortion, whose chance is
    // worked out first but drawn second.
    const auto distortionChance = getDistortionChance (inputs.recipe, e);
    // The flag is tested before the draw, so a disallowed effect takes no random number at all,
    // and the distortion then sees different draws. An allowed effect that fails its chance has
    // still used one.
    if (inputs.digitalEffectsAllowed && random.below (100) < getDigitalEffectChance (inputs.recipe, e))
    {
        const auto weights = getEffectWeights (e);
        // The total is summed from the weights since rounding can move it off 100: at e 0.1 they
        // are 29, 19, 26, 14 and 13, which make 101.
        const auto r = random.below (std::accumulate (weights.begin(), weights.end(), 0));
        decisions.effectUsed = true;
        decisions.effectIndex = effectCandidateIndices[(std::size_t) pickWeighted (weights.data(), 5, r)];
        decisions.effectName = A6DigitalEffects::effectNames[(std::size_t) decisions.effectIndex];
    }

    if (inputs.analogDistortionAllowed && random.below (100) < distortionChance)
    {
        const auto weights = getDistortionTypeWeights (inputs.recipe, e);
        const auto r = random.below (std::accumulate (weights.begin(), weights.end(), 0));
        decisions.distortionTypeIndex = pickWeighted (weights.data(), 4, r);
        // Send range in percent by recipe; syncFm at e 0.5 draws between 7 and 24.
        const auto [sendLow, sendHigh] = inputs.recipe == Recipe::aggressiveResonant
                                             ? std::pair { 6.0 + 8.0 * e, 24.0 + 10.0 * e }
                                         : inputs.recipe == Recipe::syncFm ? std::pair { 4.0 + 6.0 * e, 18.0 + 12.0 * e }
                                                                           : std::pair { 3.0 + 5.0 * e, 14.0 + 12.0 * e };
        decisions.distortionSend = random.uniform (sendLow, sendHigh);
        decisions.distortionOutput = random.uniform (58.0 + 4.0 * e, 92.0 + 8.0 * e);
        decisions.distortionUsed = true;
        decisions.distortionTypeText = distortionTypeNames[(std::size_t) decisions.distortionTypeIndex];
    }

    const auto set = [&edits] (const juce::String& label, int nrpn, int raw)
    { setGeneratedInterfaceEdit (edits, label, nrpn, raw); };
    const auto mono = inputs.mono;
    const auto portamento = isPortamentoEnabled (design, mono);

    // The raw value for "on" differs by NRPN, 4095 here but 1 for portamento enable, so it can't
    // be copied from one switch to another.
    set (mono ? "KEYBOARD POLYPHONY MONO" : "KEYBOARD POLYPHONY POLY", 3716, mono ? 4095 : 0);
    set (mono ? "KEYBOARD ASSIGN LOWEST" : "KEYBOARD ASSIGN ROTARY", 3718, mono ? 0 : 4095);
    set (portamento ? "PORTAMENTO ENABLE ON" : "PORTAMENTO ENABLE OFF", 3976, portamento ? 1 : 0);
    set (portamento ? "PORTAMENTO OSC ENABLE OSC 1 + 2" : "PORTAMENTO OSC ENABLE NONE", 3978, portamento ? 3072 : 0);
    set ("PORTAMENTO FILTER ENABLE NONE", 3979, 0);
    set ("PORTAMENTO MODE NORMAL", 3980, 0);
    set ("PORTAMENTO SPEED OCTAVE", 3981, 0);
    set ("PORTAMENTO KEYBOARD LASTKEY", 3983, 0);
    set (design.noiseSourceValue != 0 ? "NOISE/EXT SOURCE WHITE" : "NOISE/EXT SOURCE OFF", 2182,
         design.noiseSourceValue);
    set (design.filterFeedback ? "FILTER FEEDBACK ON" : "FILTER FEEDBACK OFF", 2228, design.filterFeedback ? 1 : 0);
    set ("FILTER BYPASS OFF", 2337, 0);
    set (getFilter2InputLabel (design.filter2Input), 2465, getFilter2InputRawValue (design.filter2Input));
    set ("BP INVERT OFF", 2609, 0);
    set ("VOICE MIX LEVEL", 3072, inputs.recipe == Recipe::aggressiveResonant ? 3194 : 3440);
    set ("VOICE MIX PAN", 3073, 2048);
    set ("VOICE MIX VOICE OUTPUT ON", 3077, 1);
    set ("VOICE MIX OUTPUT MAIN", 3078, 1365);

    const auto distortion = decisions.distortionUsed;
    set (distortion ? "ANALOG DISTORTION SEND" : "ANALOG DISTORTION SEND OFF", 3331,
         distortion ? percentToRawValue (decisions.distortionSend) : 0);
    set (distortion ? "ANALOG DISTORTION OUTPUT" : "ANALOG DISTORTION OUTPUT OFF", 3332,
         distortion ? percentToRawValue (decisions.distortionOutput) : 0);
    // Without distortion the text is OFF while the raw value is still that of type 0, 1011; the
    // off state is carried by the zeros for send, output and main output.
    set ("ANALOG DISTORTION TYPE " + decisions.distortionTypeText, 3333,
         getDistortionTypeRawValue (decisions.distortionTypeIndex));
    set (distortion ? "ANALOG DISTORTION MAIN OUTPUT ON" : "ANALOG DISTORTION MAIN OUTPUT OFF", 3336,
         distortion ? 4095 : 0);
    set ("ANALOG DISTORTION DFX1 OUTPUT OFF", 3334, 0);
    set ("ANALOG DISTORTION DFX2 OUTPUT OFF", 3335, 0);

    const auto effect = decisions.effectUsed;
    // A selection is written even when no effect is used, and the send of 0 goes with it.
    if (effect)
        set ("DIGITAL EFFECTS SELECTION " + decisions.effectName, 3603,
             A6DigitalEffects::digitalEffectSelectionRawForIndex (decisions.effectIndex));
    else
        set ("DIGITAL EFFECTS SELECTION MONO DELAY", 3603, 1695);
    if (effect)
        set ("DIGITAL EFFECTS SEND", 3604, percentToRawValue (random.uniform (3.0 + 5.0 * e, 14.0 + 14.0 * e)));
    else
        set ("DIGITAL EFFECTS SEND OFF", 3604, 0);
    set ("DIGITAL EFFECTS PAN CENTER", 3605, 2048);
    set ("DIGITAL EFFECTS MIX/BLEND OFF", 3606, 0);
    set ("DIGITAL EFFECTS OUTPUT 1 OFF", 3607, 0);
    set ("DIGITAL EFFECTS OUTPUT 2 OFF", 3608, 0);
    set ("DIGITAL EFFECTS OUTPUT 3 OFF", 3609, 0);
    // Must follow the OFF edits for 3607 and 3608, which would otherwise wipe the level. The two
    // chorus effects take it on 3608, the others on 3607.
    if (effect)
        set ("DIGITAL EFFECTS OUTPUT", isChorus (decisions.effectIndex) ? 3608 : 3607,
             percentToRawValue (random.uniform (34.0 + 8.0 * e, 72.0 + 16.0 * e)));
    for (int nrpn = 3610; nrpn <= 3638; ++nrpn)
        set ("DIGITAL EFFECTS PARAMETER OFF", nrpn, 0);
    // Runs after the zeroing loop for the same reason. Its 3609 row also takes over the entry
    // written above as output 3, label included.
    if (effect)
        for (const auto& range : getEffectParameterRanges (decisions.effectIndex, e))
            set (range.label, range.nrpn, percentToRawValue (random.uniform (range.from, range.to)));

    return decisions;
}
} // namespace A6BassGenerator
