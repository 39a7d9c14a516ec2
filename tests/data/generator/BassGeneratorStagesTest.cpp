/*
 * Tests the bass generator's stages one at a time, with fixed seeds and hand-built designs,
 * against worked numbers. The stages follow the generator's own path: a random source feeds the
 * recipe's design, the experimental variation alters it, the guardrails limit it, and two edit
 * lists receive the result. Because every stage draws from the same random stream, many tests
 * count draws as well as values; one draw more or less would shift whatever comes after it. The
 * order of the edits is checked too, as a repeated entry replaces its predecessor in place and new
 * ones are appended.
 */
#include "data/generator/A6BassExperimentalVariation.h"
#include "data/generator/A6BassGenerator.h"
#include "data/generator/A6BassGuardrails.h"
#include "data/generator/A6BassParameterSequence.h"
#include "data/generator/A6BassSoundDesign.h"
#include "data/generator/A6GeneratedModRoutes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

// The generator's stages one by one, on the worked values the rules give: the random
// source, the recipe's draws, the interface edits and effect decisions, the routes and
// their amounts, the guardrails, the last clamps and the two edit lists' setters.

namespace BassGeneratorStagesTestFile
{
using namespace A6BassGenerator;

// Returns a pointer into the list, or null when the number does not occur. The pointer holds only
// until the list is changed or destroyed.
const GeneratedInterfaceEdit* findInterfaceEdit (const GeneratedInterfaceEdits& edits, int nrpn)
{
    for (const auto& edit : edits)
        if (edit.nrpn == nrpn)
            return &edit;
    return nullptr;
}

const GeneratedParameterEdit* findParameterEdit (const GeneratedParameterEdits& edits, const juce::String& id)
{
    for (const auto& edit : edits)
        if (edit.parameterId == id)
            return &edit;
    return nullptr;
}

// A design as a recipe might leave it: audible, quiet enough, filter 2 fed.
BassDesign plainDesign()
{
    BassDesign d;
    d.osc1Saw = 1;
    d.osc2Saw = true;
    d.preOsc1 = 50.0;
    d.preSubOsc1 = 20.0;
    d.filter1Frequency = 1.0;
    d.filter2Frequency = 1.0;
    d.postFilter1LowPass = 80.0;
    d.filter2Input = Filter2Input::mix;
    return d;
}

TEST (BassGeneratorRandomSource, TheWorkedSeedGivesItsFractionsRecipeAndNoUnison)
{
    A6GeneratorRandom random (1700000000000LL);
    EXPECT_NEAR (random.fraction(), 0.8944625922, 1e-10);
    EXPECT_NEAR (random.fraction(), 0.3588685591, 1e-10);
    EXPECT_NEAR (random.fraction(), 0.4157107547, 1e-10);
    EXPECT_NEAR (random.fraction(), 0.0016672369, 1e-10);
    EXPECT_EQ (random.getDrawCount(), 4);

    // A fresh source with the same seed starts over: the first fraction, 0.894, picks the recipe
    // and the second, 0.359, decides on unison. As that fails, no detune is drawn and it stays 0.
    A6GeneratorRandom again (1700000000000LL);
    const auto choice = chooseRecipeAndUnison (again);
    EXPECT_EQ (choice.recipe, Recipe::movingModulated);
    EXPECT_EQ (choice.unisonVoices, 0);
    EXPECT_EQ (choice.detune, 0.0);
    // The moving recipe draws its unison chance, which fails.
    EXPECT_EQ (again.getDrawCount(), 2);
}

TEST (BassGeneratorRandomSource, OnlyTheLow48BitsOfTheSeedMatterAndEveryDrawAdvancesOnce)
{
    A6GeneratorRandom low (1700000000000LL);
    // Adding 5 << 48 changes only bits above the lower 48, so both sources must give the same
    // sequence.
    A6GeneratorRandom high (1700000000000LL + (juce::int64 { 5 } << 48));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (low.below (1000), high.below (1000));

    // A draw below n, a chance and a percent chance each take exactly one draw, also
    // when the count is 0, negative or above 100.
    A6GeneratorRandom random (42);
    // These calls have results that are fixed in advance, yet they must still advance the source.
    // Skipping the draw for a hopeless chance would make later values depend on how large the
    // chance was.
    EXPECT_FALSE (random.percentChance (0));
    EXPECT_FALSE (random.percentChance (-5));
    EXPECT_TRUE (random.percentChance (250));
    EXPECT_FALSE (random.chance (0.0));
    EXPECT_EQ (random.below (1), 0);
    EXPECT_EQ (random.getDrawCount(), 5);
    for (int i = 0; i < 200; ++i)
    {
        const auto value = random.below (7);
        EXPECT_GE (value, 0);
        EXPECT_LT (value, 7);
    }
}

TEST (BassGeneratorSoundDesign, UnusedDrawsAreTakenAndALevelIsDrawnOnlyWhenItsChancePasses)
{
    for (juce::int64 seed = 1; seed <= 60; ++seed)
    {
        A6GeneratorRandom random (seed * 7919);
        BassDesign design;
        drawCommonDefaults (design, random);
        // 27 draws, one more for each of the three chances that failed.
        const auto expectedCommon = 27 + (design.env2Release2Time != 1.0) + (design.env3AttackTime != 1.0)
                                    + (design.env3Release2Time != 1.0);
        ASSERT_EQ (random.getDrawCount(), expectedCommon) << "seed " << seed;

        GeneratedParameterEdits edits;
        juce::StringArray notes;
        // The recipe continues on the same source, so its own share is the difference from this
        // count.
        const auto before = random.getDrawCount();
        drawRecipeDesign (Recipe::subBass, 0.5, design, random, edits, notes);
        // 20 draws, one for OSC 2's level when its sine is on, one for SUB OSC 2's
        // level when its chance passed.
        EXPECT_EQ (random.getDrawCount() - before, 20 + (design.osc2Sine ? 1 : 0) + (design.preSubOsc2 > 0.0 ? 1 : 0));
        // The level of OSC 2 and its sine go together: a level without the sine would mean a
        // silent oscillator in the mix, and the sine without a level would be lost.
        EXPECT_EQ (design.preOsc2 > 0.0, design.osc2Sine);
        EXPECT_EQ (design.filter2Input, Filter2Input::off);
        EXPECT_TRUE (design.filter2MixForced);
    }
}

TEST (BassGeneratorSoundDesign, TheClassicSustainIsDrawnForEveryRecipeAndKeptOnlyByTheClassicOne)
{
    A6GeneratorRandom random (99);
    BassDesign design;
    drawCommonDefaults (design, random);
    const auto sustain = design.classicSustain;
    // The bounds are -24.245 and 30.355. The upper one is exclusive because a fraction is always
    // below 1.
    EXPECT_GE (sustain, 0.7 * -35.0 + 0.255);
    EXPECT_LT (sustain, 0.7 * 43.0 + 0.255);

    for (const auto recipe : { Recipe::classicAnalog, Recipe::plucked })
    {
        // Both recipes start from the same common design and the same recipe seed, so the
        // difference in the sustain level can come only from the recipe.
        auto copy = design;
        A6GeneratorRandom recipeRandom (7);
        GeneratedParameterEdits edits;
        juce::StringArray notes;
        drawRecipeDesign (recipe, 0.1, copy, recipeRandom, edits, notes);
        // One comparison covers both cases: the classic recipe must take over the stored sustain,
        // the plucked one must end with another value.
        EXPECT_EQ (copy.env2SustainLevel == sustain, recipe == Recipe::classicAnalog);
    }
}

TEST (BassGeneratorSoundDesign, TheAggressiveRecipeSwitchesTheNoiseSourceWithItsLevel)
{
    auto seenNoise = false, seenSilence = false;
    // Ends as soon as both outcomes have been seen; 200 seeds are the upper limit, and the two
    // flags are asserted after the loop.
    for (juce::int64 seed = 1; seed <= 200 && ! (seenNoise && seenSilence); ++seed)
    {
        A6GeneratorRandom random (seed);
        GeneratedParameterEdits edits;
        juce::StringArray notes;
        const auto design = designBassSound (Recipe::aggressiveResonant, random, edits, notes);
        // 820 is the source value that the noise level calls for; a silent noise level must leave
        // the source at 0.
        EXPECT_EQ (design.noiseSourceValue, design.preNoise > 0.0 ? 820 : 0);
        (design.preNoise > 0.0 ? seenNoise : seenSilence) = true;
    }
    EXPECT_TRUE (seenNoise);
    EXPECT_TRUE (seenSilence);
}

TEST (BassGeneratorVariation, AnAmountJustAboveTheThresholdTakesEveryDrawButPassesNoChance)
{
    A6GeneratorRandom random (1234);
    GeneratedParameterEdits edits;
    juce::StringArray notes;
    auto design = designBassSound (Recipe::classicAnalog, random, edits, notes);
    // Keeps the design as the recipe left it, for comparison once the variation has changed the
    // original.
    const auto recipeDesign = design;
    const auto before = random.getDrawCount();
    // At 0.0011 the variation is active, but its percent chances are so small that they come to
    // nothing. What remains is the fixed cost in draws and the four LFO 1 edits that are written
    // regardless.
    applyExperimentalVariation (design, 0.0011, true, random, edits, notes);

    // Steps 1 to 22 with every percent chance failing: 3 (filter-2 input, feedback), 6
    // fractions, 2 key tracks, 2 intervals, 4 detune and width draws, 6 levels, fG, 2 tries
    // for envelope 2, 1 for envelope 3, 1 mono portamento, 3 LFO 1 fractions, 1 cross-motion.
    EXPECT_EQ (random.getDrawCount() - before, 32);
    EXPECT_EQ (design.filter2Input, recipeDesign.filter2Input);
    EXPECT_EQ (design.filter1Keytrack, 0.0);
    EXPECT_EQ (design.filter2Keytrack, 0.0);
    EXPECT_EQ (design.env2Decay2Time, 0.0);
    EXPECT_FALSE (design.portamentoChosen);
    EXPECT_FALSE (design.lfo2CrossMotion);
    ASSERT_EQ (edits.size(), 4u);
    EXPECT_EQ (edits[0].parameterId, "lfo1.enable");
    EXPECT_EQ (edits[3].parameterId, "lfo1.wavewidth");
    // A recipe value above the candidate stays.
    EXPECT_GE (design.filter1Resonance, recipeDesign.filter1Resonance);
    EXPECT_GE (design.filter1EnvAmount, recipeDesign.filter1EnvAmount);
}

TEST (BassGeneratorVariation, AnAmountAtTheThresholdGivesTheProgramOfZero)
{
    // Covers the threshold itself, a value below it and a negative amount; all three must act as
    // 0.
    for (const auto amount : { 0.001, 0.0005, -0.5 })
    {
        BassGenerationOptions zero, near;
        near.experimentalAmount = amount;
        const auto a = generateBassProgram (zero, 99887766);
        const auto b = generateBassProgram (near, 99887766);
        ASSERT_EQ (a.parameterEdits.size(), b.parameterEdits.size());
        for (std::size_t i = 0; i < a.parameterEdits.size(); ++i)
            EXPECT_EQ (a.parameterEdits[i].value, b.parameterEdits[i].value) << a.parameterEdits[i].parameterId;
        ASSERT_EQ (a.interfaceEdits.size(), b.interfaceEdits.size());
        for (std::size_t i = 0; i < a.interfaceEdits.size(); ++i)
            EXPECT_EQ (a.interfaceEdits[i].rawValue, b.interfaceEdits[i].rawValue);
        EXPECT_EQ (a.notes, b.notes);
    }
    BassGenerationOptions above;
    // Amounts above 1 are held at 1.
    above.experimentalAmount = 7.0;
    EXPECT_EQ (generateBassProgram (above, 5).experimentalAmount, 1.0);
}

//==============================================================================
TEST (BassGeneratorInterfaceEdits, PercentsBecomeRawValues)
{
    // One percent is 40.95 raw steps, rounded to the nearest: 14 gives 573.3 and so 573, 50 gives
    // 2047.5 and so 2048. Inputs outside 0 to 100 end at 0 or 4095.
    const std::pair<double, int> cases[] { { -1.0, 0 }, { 0.0, 0 }, { 1.0, 41 }, { 14.0, 573 },
                                           { 50.0, 2048 }, { 100.0, 4095 }, { 150.0, 4095 } };
    for (const auto& [percent, raw] : cases)
        EXPECT_EQ (percentToRawValue (percent), raw) << percent;
}

TEST (BassGeneratorInterfaceEdits, WithBothEffectsOffNothingIsDrawnAndTheFixedFiftyNineEntriesAreWritten)
{
    struct Row
    {
        const char* label;
        int nrpn, raw;
    };
    // The list is compared by position, not only by content. The numbers do not simply rise: 3336
    // comes before 3334 and 3335, and the keyboard entries come before the filter ones.
    std::vector<Row> expected { { "KEYBOARD POLYPHONY POLY", 3716, 0 },
                                { "KEYBOARD ASSIGN ROTARY", 3718, 4095 },
                                { "PORTAMENTO ENABLE OFF", 3976, 0 },
                                { "PORTAMENTO OSC ENABLE NONE", 3978, 0 },
                                { "PORTAMENTO FILTER ENABLE NONE", 3979, 0 },
                                { "PORTAMENTO MODE NORMAL", 3980, 0 },
                                { "PORTAMENTO SPEED OCTAVE", 3981, 0 },
                                { "PORTAMENTO KEYBOARD LASTKEY", 3983, 0 },
                                { "NOISE/EXT SOURCE OFF", 2182, 0 },
                                { "FILTER FEEDBACK OFF", 2228, 0 },
                                { "FILTER BYPASS OFF", 2337, 0 },
                                { "FILTER 2 INPUT MIX", 2465, 1025 },
                                { "BP INVERT OFF", 2609, 0 },
                                { "VOICE MIX LEVEL", 3072, 3440 },
                                { "VOICE MIX PAN", 3073, 2048 },
                                { "VOICE MIX VOICE OUTPUT ON", 3077, 1 },
                                { "VOICE MIX OUTPUT MAIN", 3078, 1365 },
                                { "ANALOG DISTORTION SEND OFF", 3331, 0 },
                                { "ANALOG DISTORTION OUTPUT OFF", 3332, 0 },
                                { "ANALOG DISTORTION TYPE OFF", 3333, 1011 },
                                { "ANALOG DISTORTION MAIN OUTPUT OFF", 3336, 0 },
                                { "ANALOG DISTORTION DFX1 OUTPUT OFF", 3334, 0 },
                                { "ANALOG DISTORTION DFX2 OUTPUT OFF", 3335, 0 },
                                { "DIGITAL EFFECTS SELECTION MONO DELAY", 3603, 1695 },
                                { "DIGITAL EFFECTS SEND OFF", 3604, 0 },
                                { "DIGITAL EFFECTS PAN CENTER", 3605, 2048 },
                                { "DIGITAL EFFECTS MIX/BLEND OFF", 3606, 0 },
                                { "DIGITAL EFFECTS OUTPUT 1 OFF", 3607, 0 },
                                { "DIGITAL EFFECTS OUTPUT 2 OFF", 3608, 0 },
                                { "DIGITAL EFFECTS OUTPUT 3 OFF", 3609, 0 } };
    // 29 entries from 3610 to 3638 join the 30 above, which makes the 59 of the test's name.
    for (int nrpn = 3610; nrpn <= 3638; ++nrpn)
        expected.push_back ({ "DIGITAL EFFECTS PARAMETER OFF", nrpn, 0 });

    // "Either" plays poly even when the design chose portamento.
    auto design = plainDesign();
    design.portamentoChosen = true;
    design.portamentoTime = 0.05;
    A6GeneratorRandom random (1);
    GeneratedInterfaceEdits edits;
    // The three flags are all false: no mono, no distortion, no digital effect. Although the
    // amount is 0.5, no chance is drawn for an effect that is not allowed.
    const auto decisions = makeGeneratedInterfaceEdits (design, { Recipe::classicAnalog, 0.5, false, false, false },
                                                        random, edits);
    EXPECT_EQ (random.getDrawCount(), 0);
    EXPECT_FALSE (decisions.distortionUsed);
    EXPECT_FALSE (decisions.effectUsed);
    EXPECT_EQ (decisions.distortionTypeText, "OFF");
    // The chosen time of 0.05 is dropped in poly mode, so the time agrees with the portamento
    // switches written as off. The last line of this test gets the same 0.05 back for mono.
    EXPECT_EQ (getSettledPortamentoTime (design, false), 0.0);
    ASSERT_EQ (edits.size(), 59u);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (edits[i].label, expected[i].label) << i;
        EXPECT_EQ (edits[i].nrpn, expected[i].nrpn) << i;
        EXPECT_EQ (edits[i].rawValue, expected[i].raw) << i;
    }

    // Mono with portamento switches it on; the aggressive recipe mixes its voices lower.
    GeneratedInterfaceEdits mono;
    makeGeneratedInterfaceEdits (design, { Recipe::aggressiveResonant, 0.0, true, false, false }, random, mono);
    EXPECT_EQ (mono[0].label, "KEYBOARD POLYPHONY MONO");
    EXPECT_EQ (mono[0].rawValue, 4095);
    EXPECT_EQ (mono[1].label, "KEYBOARD ASSIGN LOWEST");
    EXPECT_EQ (mono[2].label, "PORTAMENTO ENABLE ON");
    EXPECT_EQ (mono[2].rawValue, 1);
    EXPECT_EQ (mono[3].label, "PORTAMENTO OSC ENABLE OSC 1 + 2");
    EXPECT_EQ (mono[3].rawValue, 3072);
    // Entry 13 is VOICE MIX LEVEL, here 3194 against the 3440 of the classic recipe above.
    EXPECT_EQ (mono[13].rawValue, 3194);
    EXPECT_EQ (getSettledPortamentoTime (design, true), 0.05);
}

TEST (BassGeneratorInterfaceEdits, EffectAndDistortionTypeWeightsPickInTheirOrder)
{
    const auto weights = getEffectWeights (0.0);
    // The weights add up to 100, so a draw from 0 to 99 falls into one of five ranges that end
    // before 30, 48, 74, 88 and 100.
    EXPECT_EQ (weights, (std::array<int, 5> { 30, 18, 26, 14, 12 }));
    // Each draw sits at an edge: 29 is the last one for effect 12, and 30, 48, 74 and 88 are the
    // first ones for effects 13, 16, 17 and 3.
    const std::pair<int, int> effectDraws[] { { 29, 12 }, { 30, 13 }, { 48, 16 }, { 74, 17 }, { 88, 3 } };
    for (const auto& [draw, effect] : effectDraws)
        EXPECT_EQ (effectCandidateIndices[(std::size_t) pickWeighted (weights.data(), 5, draw)], effect) << draw;

    // Each row adds up to 100 as well. With a growing amount the weight moves from the first types
    // to the last ones: for the sub bass the first falls from 46 to 8 and the last rises from 3 to
    // 26.
    EXPECT_EQ (getDistortionTypeWeights (Recipe::subBass, 0.0), (std::array<int, 4> { 46, 35, 16, 3 }));
    EXPECT_EQ (getDistortionTypeWeights (Recipe::subBass, 1.0), (std::array<int, 4> { 8, 22, 44, 26 }));
    EXPECT_EQ (getDistortionTypeWeights (Recipe::aggressiveResonant, 0.0), (std::array<int, 4> { 24, 36, 30, 10 }));
    const auto types = getDistortionTypeWeights (Recipe::classicAnalog, 0.0);
    // The first weight is 46, so 45 is the last draw that gives type 0.
    EXPECT_EQ (pickWeighted (types.data(), 4, 45), 0);
    EXPECT_EQ (pickWeighted (types.data(), 4, 46), 1);

    EXPECT_EQ (getDistortionChance (Recipe::subBass, 0.0), 10);
    EXPECT_EQ (getDistortionChance (Recipe::aggressiveResonant, 1.0), 78);
    EXPECT_EQ (getDigitalEffectChance (Recipe::movingModulated, 0.5), 56);
    EXPECT_EQ (getDistortionTypeRawValue (0), 1011);
    EXPECT_EQ (getDistortionTypeRawValue (3), 4095);
}

TEST (BassGeneratorInterfaceEdits, EachEffectWritesItsSelectionOutputAndParametersInPlace)
{
    std::map<int, int> selectionRaw { { 3, 424 }, { 12, 1695 }, { 13, 1836 }, { 16, 2260 }, { 17, 2401 } };
    std::set<int> seen;
    // Seeds are tried until each of the five effects has come up once. Programs without an effect
    // are skipped, and the size check after the loop fails if 4000 seeds were not enough.
    for (juce::int64 seed = 1; seed < 4000 && seen.size() < selectionRaw.size(); ++seed)
    {
        const auto program = generateBassProgram ({}, seed);
        const auto& effects = program.effects;
        if (! effects.effectUsed)
            continue;
        seen.insert (effects.effectIndex);
        const auto& edits = program.interfaceEdits;
        const auto* selection = findInterfaceEdit (edits, 3603);
        EXPECT_EQ (selection->label, "DIGITAL EFFECTS SELECTION " + effects.effectName);
        EXPECT_EQ (selection->rawValue, selectionRaw.at (effects.effectIndex));
        EXPECT_EQ (findInterfaceEdit (edits, 3604)->label, "DIGITAL EFFECTS SEND");

        // The output takes the place of OUTPUT 1 OFF or, for the choruses, OUTPUT 2 OFF.
        const auto chorus = effects.effectIndex == 16 || effects.effectIndex == 17;
        // Positions 27 to 29 belong to the three outputs whether an effect is used or not. An
        // effect overwrites its entries where they stand, so the length and order of the list do
        // not change.
        EXPECT_EQ (edits[27].nrpn, 3607);
        EXPECT_EQ (edits[28].nrpn, 3608);
        EXPECT_EQ (edits[chorus ? 28 : 27].label, "DIGITAL EFFECTS OUTPUT");
        EXPECT_EQ (edits[chorus ? 27 : 28].label, chorus ? "DIGITAL EFFECTS OUTPUT 1 OFF" : "DIGITAL EFFECTS OUTPUT 2 OFF");
        EXPECT_EQ (edits[chorus ? 27 : 28].rawValue, 0);
        EXPECT_EQ (edits[29].nrpn, 3609);
        EXPECT_NE (edits[29].label, "DIGITAL EFFECTS OUTPUT 3 OFF");

        if (effects.effectIndex == 3)
        {
            const auto* preDelay = findInterfaceEdit (edits, 3611);
            EXPECT_EQ (preDelay->label, "DIGITAL EFFECTS ROOM PRE-DELAY");
            // 18 percent is 18 x 40.95 = 737.1 raw steps, which rounds to the 737 allowed here.
            EXPECT_LE (preDelay->rawValue, 737);
            // The room uses 3611 but not these two numbers, so they must keep the entries written
            // for no effect.
            for (const auto nrpn : { 3612, 3614 })
            {
                EXPECT_EQ (findInterfaceEdit (edits, nrpn)->label, "DIGITAL EFFECTS PARAMETER OFF");
                EXPECT_EQ (findInterfaceEdit (edits, nrpn)->rawValue, 0);
            }
        }
    }
    EXPECT_EQ (seen.size(), selectionRaw.size());
}

TEST (BassGeneratorInterfaceEdits, AnEditOfTheSameNrpnReplacesTheFirstInPlace)
{
    GeneratedInterfaceEdits edits;
    setGeneratedInterfaceEdit (edits, "A", 10, 1);
    setGeneratedInterfaceEdit (edits, "B", 20, 2);
    // The number decides, not the label: C takes the place of A at the front, while B keeps its
    // position.
    setGeneratedInterfaceEdit (edits, "C", 10, 3);
    ASSERT_EQ (edits.size(), 2u);
    EXPECT_EQ (edits[0].label, "C");
    EXPECT_EQ (edits[0].rawValue, 3);
    EXPECT_EQ (edits[1].label, "B");
}

//==============================================================================
// The synth's search for a mod amount, written out as the rules give it.
int modAmountBySearch (double p, int divisor)
{
    // Works in hundredths of a percent, limited to -10000 and 10000: 180 percent becomes 10000 and
    // then 4095, -250 becomes -10000 and then 0.
    const auto h = p < -100.0 ? -10000.0 : std::min (p, 100.0) * 100.0;
    const auto target = std::lround (h);
    if (target < -9999)
        return 0;
    if (target > 9999)
        return 4095;
    const auto back = [divisor] (long c) -> long
    {
        // The top code 4095 counts as a full 100 percent instead of following the formula. A
        // request for 99.99 is therefore only one hundredth away from it and gets 4095.
        if (c > 4094)
            return 10000;
        return std::lround ((double) (c - 2048) * 320000.0 / divisor);
    };
    const auto k = std::lround (h * divisor / 320000.0 + 2048.0);
    // The estimate can fall just outside the 12 bits. It is held to 0..4095 before it is converted
    // back.
    const auto first = std::clamp (k, 0L, 4095L);
    auto best = first;
    auto bestDistance = std::labs ((k > 4094 ? 10000 : back (first)) - target);
    // Looks four codes to either side. The limits are shifted so that the window stays inside
    // 0..4095: near 0 it covers 0 to 4, near the top 4091 to 4095.
    for (auto c = std::max (std::min (k, 4095L), 4L) - 4; c <= std::min (first, 4091L) + 4; ++c)
    {
        const auto distance = std::labs (back (c) - target);
        // The strict comparison keeps the estimate on a tie, and after it the lowest code that
        // came equally close.
        if (distance < bestDistance)
        {
            best = c;
            bestDistance = distance;
        }
    }
    return (int) best;
}

TEST (BassGeneratorRoutes, ModAmountsGiveTheWorkedRawValuesAndTheSearchForEveryHundredth)
{
    // 2048 is the centre for 0 percent. 50 percent adds 1024 steps, so one percent is 20.48: 2
    // gives 40.96 and thus 2089, -3 gives -61.44 and thus 1987.
    const std::pair<double, int> levels[] { { 0.0, 2048 }, { 2.0, 2089 },    { -3.0, 1987 }, { 50.0, 3072 },
                                            { 99.99, 4095 }, { 100.0, 4095 }, { -100.0, 0 }, { -99.99, 0 },
                                            { 180.0, 4095 }, { -250.0, 0 } };
    for (const auto& [percent, raw] : levels)
        EXPECT_EQ (modAmountPercentToRaw (percent, modLevelDivisor), raw) << percent;
    EXPECT_EQ (modAmountPercentToRaw (0.0, modOffsetDivisor), 2048);

    // The step is counted in whole hundredths and divided afterwards, so no rounding error builds
    // up over the 20,001 values. Both divisors are covered, since levels and offsets are scaled
    // separately.
    for (const auto divisor : { modLevelDivisor, modOffsetDivisor })
        for (int hundredths = -10000; hundredths <= 10000; ++hundredths)
        {
            const auto percent = hundredths / 100.0;
            ASSERT_EQ (modAmountPercentToRaw (percent, divisor), modAmountBySearch (percent, divisor))
                << percent << " / " << divisor;
        }
}

TEST (BassGeneratorRoutes, SafeRecipesSwitchEveryRouteOffAndSyncFmRoutesItsEnvelopeInPlace)
{
    const auto design = plainDesign();
    {
        A6GeneratorRandom random (3);
        GeneratedInterfaceEdits edits;
        juce::StringArray notes;
        makeGeneratedModulationRoutes (design, { Recipe::subBass, 0.0, false }, random, edits, notes);
        EXPECT_EQ (random.getDrawCount(), 0);
        EXPECT_TRUE (notes.isEmpty());
        // One entry for each of the 47 tabs, in the order of the tab names, and no source or level
        // for a route that is off.
        ASSERT_EQ (edits.size(), 47u);
        for (std::size_t i = 0; i < edits.size(); ++i)
        {
            EXPECT_EQ (edits[i].label, juce::String (generatorModTabNames[i]) + " ENABLE OFF");
            EXPECT_EQ (edits[i].rawValue, 0);
        }
    }

    A6GeneratorRandom random (3);
    GeneratedInterfaceEdits edits;
    juce::StringArray notes;
    makeGeneratedModulationRoutes (design, { Recipe::syncFm, 0.0, true }, random, edits, notes);
    EXPECT_EQ (random.getDrawCount(), 1);
    EXPECT_TRUE (notes.isEmpty());
    // Routing one tab replaces its ENABLE entry in place, at index 4, and appends source,
    // destination, level and offset: 47 + 4 = 51.
    ASSERT_EQ (edits.size(), 51u);
    EXPECT_EQ (edits[4].label, "OSC1 OSC2FM ENABLE ON");
    EXPECT_EQ (edits[4].nrpn, 1956);
    EXPECT_EQ (edits[4].rawValue, 1);
    // The raw value -1 marks the level, which is drawn and therefore checked as a range below.
    const std::tuple<const char*, int, int> appended[] { { "OSC1 OSC2FM SOURCE", 1966, 830 },
                                                          { "OSC1 OSC2FM DESTINATION", 1971, 0 },
                                                          { "OSC1 OSC2FM LEVEL", 1981, -1 },
                                                          { "OSC1 OSC2FM OFFSET", 1976, 2048 } };
    for (std::size_t i = 0; i < 4; ++i)
    {
        const auto& [label, nrpn, raw] = appended[i];
        EXPECT_EQ (edits[47 + i].label, label);
        EXPECT_EQ (edits[47 + i].nrpn, nrpn);
        if (raw >= 0)
        {
            EXPECT_EQ (edits[47 + i].rawValue, raw);
        }
    }
    // The range corresponds to 2 to 7 percent: 2048 + 41 = 2089 and 2048 + 143 = 2191. Entry 49 is
    // the level among the four appended ones.
    EXPECT_GE (edits[49].rawValue, 2089);
    EXPECT_LE (edits[49].rawValue, 2191);
}

TEST (BassGeneratorRoutes, TheExperimentalPathDrawsOnlyWhatItsConditionsAllowAndAlwaysNotes)
{
    auto design = plainDesign();
    // Without an input filter 2 gets no route, so nothing is drawn for it and the count below
    // stays at three.
    design.filter2Input = Filter2Input::off;
    A6GeneratorRandom random (11);
    GeneratedInterfaceEdits edits;
    juce::StringArray notes;
    makeGeneratedModulationRoutes (design, { Recipe::classicAnalog, 0.01, false }, random, edits, notes);
    // Filter 1's level and offset, then the FM chance (0 at this amount, still drawn).
    EXPECT_EQ (random.getDrawCount(), 3);
    EXPECT_EQ (notes, juce::StringArray ("safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and "
                                         "effects modulation"));
    EXPECT_EQ (findInterfaceEdit (edits, 2319)->label, "FILTER 1 MOD 1 ENABLE ON");
    EXPECT_EQ (findInterfaceEdit (edits, 2325)->rawValue, 0);

    // A ring-mod route has no destination to write.
    GeneratedInterfaceEdits ring;
    routeGeneratedModulation (ring, "RING MOD LEVEL MOD", 3, 2, 1, 5.0, 0.0);
    // Four entries instead of five: the destination argument 2 leaves no trace in the list.
    ASSERT_EQ (ring.size(), 4u);
    EXPECT_EQ (ring[0].label, "RING MOD LEVEL MOD ENABLE ON");
    EXPECT_EQ (ring[1].label, "RING MOD LEVEL MOD SOURCE");
    EXPECT_EQ (ring[1].rawValue, 623);
    EXPECT_EQ (ring[2].label, "RING MOD LEVEL MOD LEVEL");
    EXPECT_EQ (ring[3].label, "RING MOD LEVEL MOD OFFSET");
    EXPECT_EQ (ring[3].rawValue, 2048);

    GeneratedInterfaceEdits unknown;
    // A tab name that is not known writes nothing at all, not even an ENABLE entry.
    routeGeneratedModulation (unknown, "NO SUCH TAB", 3, 1, 1, 5.0, 0.0);
    EXPECT_TRUE (unknown.empty());
}

//==============================================================================
struct GuardrailRun
{
    BassDesign design;
    GeneratedInterfaceEdits edits;
    juce::StringArray notes;
};

// Takes the design by value, so a test can run the same one several times or change it between
// runs. Notes and edits start out empty, which means that whatever they hold afterwards comes from
// the guardrails.
GuardrailRun runGuardrails (BassDesign design, Recipe recipe = Recipe::subBass, double e = 0.0)
{
    GuardrailRun run { design, {}, {} };
    applyGeneratorGuardrails (run.design, { recipe, e }, run.edits, run.notes);
    return run;
}

TEST (BassGeneratorGuardrails, GainsAreScaledToTheirLimitsWithOneDecimalNotes)
{
    auto loud = plainDesign();
    // 100 + 60 + 52 = 212 exceeds the 178 allowed at e = 0. All parts shrink by the same factor,
    // 178 / 212 or about 0.84, which keeps their balance.
    loud.preOsc1 = 100.0;
    loud.preSubOsc1 = 60.0;
    loud.preOsc2 = 52.0;
    const auto scaled = runGuardrails (loud);
    EXPECT_EQ (scaled.notes, juce::StringArray ("pre-filter gain scaled from 212.0 to 178.0"));
    EXPECT_NEAR (scaled.design.preOsc1, 100.0 * 178.0 / 212.0, 1e-9);
    EXPECT_NEAR (getPreFilterTotal (scaled.design), 178.0, 1e-9);

    auto atLimit = plainDesign();
    atLimit.preOsc1 = 100.0;
    // 100 + 78 is exactly 178: the limit itself is still allowed and leaves no note.
    atLimit.preSubOsc1 = 78.0;
    EXPECT_TRUE (runGuardrails (atLimit).notes.isEmpty());

    auto post = plainDesign();
    // The five outputs add up to 190 and are scaled by 155 / 190, about 0.816. The note on filter
    // 2 comes second, and filter 1's low-pass must show only the scaling: 90 becomes 73.4, with no
    // further change.
    post.postFilter1LowPass = 90.0;
    post.postFilter2LowPass = 40.0;
    post.postFilter1HighPass = 20.0;
    post.postFilter1BandPass = 20.0;
    post.postPreFilter = 20.0;
    const auto postRun = runGuardrails (post);
    EXPECT_EQ (postRun.notes,
               juce::StringArray ({ "post-filter gain scaled from 190.0 to 155.0",
                                    "Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete" }));
    EXPECT_NEAR (postRun.design.postFilter1LowPass, 90.0 * 155.0 / 190.0, 1e-9);
    EXPECT_EQ (juce::String (postRun.design.postFilter1LowPass, 1), "73.4");
}

TEST (BassGeneratorGuardrails, SilentProgramsAreRepairedButASumOfExactly55IsLeftAlone)
{
    auto quiet = plainDesign();
    // 20 + 10 = 30 is below 55, and so is the 30 of the output. The repair sets fixed values, 42
    // and 18 before the filters and 78 after them, instead of scaling what was there.
    quiet.preOsc1 = 20.0;
    quiet.preSubOsc1 = 10.0;
    quiet.osc1Saw = 0;
    quiet.postFilter1LowPass = 30.0;
    const auto run = runGuardrails (quiet);
    EXPECT_EQ (run.notes, juce::StringArray ({ "audible pre-filter source repaired", "audible post-filter output repaired",
                                               "OSC1 waveform repaired" }));
    EXPECT_EQ (run.design.preOsc1, 42.0);
    EXPECT_EQ (run.design.preSubOsc1, 18.0);
    EXPECT_EQ (run.design.postFilter1LowPass, 78.0);
    EXPECT_EQ (run.design.osc1Saw, 1);

    auto exact = plainDesign();
    exact.preOsc1 = 35.0;
    exact.preSubOsc1 = 20.0;
    exact.postFilter1LowPass = 55.0;
    EXPECT_TRUE (runGuardrails (exact).notes.isEmpty());

    auto osc2 = plainDesign();
    osc2.osc2Saw = false;
    // A level without any waveform would be silent, so the guardrail switches the saw on.
    osc2.preOsc2 = 10.0;
    const auto osc2Run = runGuardrails (osc2);
    EXPECT_TRUE (osc2Run.design.osc2Saw);
    EXPECT_EQ (osc2Run.notes, juce::StringArray ("OSC2 waveform repaired"));
}

TEST (BassGeneratorGuardrails, FilterFeedbackCapsTheNoiseWhichKeepsOrLosesItsSource)
{
    auto resonant = plainDesign();
    resonant.filterFeedback = true;
    // The three levels add up to 180. The cap cuts the noise from 20 to 5 first, so the note
    // starts from 165, and the noise is then scaled along to about 4.5. Scaling before capping
    // would report 180. The aggressive recipe's ordinary limit of 205 plays no part here.
    resonant.preOsc1 = 100.0;
    resonant.preSubOsc1 = 60.0;
    resonant.preNoise = 20.0;
    resonant.noiseSourceValue = 820;
    resonant.filter1Resonance = 45.0;
    const auto run = runGuardrails (resonant, Recipe::aggressiveResonant);
    EXPECT_EQ (run.notes, juce::StringArray ("resonant pre-filter gain scaled from 165.0 to 150.0"));
    EXPECT_NEAR (run.design.preNoise, 5.0 * 150.0 / 165.0, 1e-9);
    EXPECT_EQ (run.design.filter1Resonance, 38.0);
    ASSERT_EQ (run.edits.size(), 1u);
    EXPECT_EQ (run.edits[0].label, "NOISE/EXT SOURCE WHITE");
    EXPECT_EQ (run.edits[0].nrpn, 2182);
    // The source edit is written after the caps: the noise is still above 0, so it stays white.
    // The second run starts without noise and gets the source switched off.
    EXPECT_EQ (run.edits[0].rawValue, 820);

    resonant.preNoise = 0.0;
    const auto silent = runGuardrails (resonant, Recipe::aggressiveResonant);
    EXPECT_EQ (silent.edits[0].label, "NOISE/EXT SOURCE OFF");
    EXPECT_EQ (silent.edits[0].rawValue, 0);

    // Without feedback, high resonance alone scales to 150 with no caps.
    auto ringing = plainDesign();
    // 120 + 40 = 160 would pass the ordinary limit of 178; the resonance of 25 on filter 2 brings
    // in the lower limit of 150.
    ringing.preOsc1 = 120.0;
    ringing.preSubOsc1 = 40.0;
    ringing.filter2Resonance = 25.0;
    EXPECT_EQ (runGuardrails (ringing).notes, juce::StringArray ("resonant pre-filter gain scaled from 160.0 to 150.0"));
}

TEST (BassGeneratorGuardrails, FilterTwoWithoutInputIsSilencedAndItsFrequencyHeldToItsRange)
{
    auto off = plainDesign();
    off.filter2Input = Filter2Input::off;
    // 20 + 40 = 60 passes the audibility check, and only then is filter 2's share removed. In the
    // reverse order the remaining 20 would fall below 55 and be raised to 78, with a note.
    off.postFilter1LowPass = 20.0;
    off.postFilter2LowPass = 40.0; // counted for step 2, then dropped
    off.filter2Resonance = 10.0;
    off.filter2EnvAmount = 10.0;
    const auto run = runGuardrails (off);
    EXPECT_EQ (run.design.postFilter2LowPass, 0.0);
    EXPECT_EQ (run.design.filter2Resonance, 0.0);
    EXPECT_EQ (run.design.filter2EnvAmount, 0.0);
    EXPECT_EQ (run.design.postFilter1LowPass, 20.0);
    EXPECT_TRUE (run.notes.isEmpty());

    // The range starts at 0.0218 and ends at 3.75 + 4.75 x e, so 9.0 becomes 3.75 at e = 0 and 8.5
    // at e = 1. A value inside it is left alone.
    const std::tuple<double, double, double> frequencies[] { { 0.01, 0.0, 0.0218 }, { 9.0, 0.0, 3.75 },
                                                             { 9.0, 1.0, 8.5 }, { 2.0, 0.0, 2.0 } };
    for (const auto& [designed, e, expected] : frequencies)
    {
        auto design = plainDesign();
        design.filter2Frequency = designed;
        EXPECT_DOUBLE_EQ (runGuardrails (design, Recipe::plucked, e).design.filter2Frequency, expected);
    }
}

//==============================================================================
TEST (BassGeneratorParameterSequence, LastClampsAndTheTriggerBlock)
{
    // Writes the design straight to the list without running the guardrails, so the limits seen
    // below are those of the writer itself.
    const auto write = [] (std::function<void (BassDesign&)> change, double e)
    {
        auto design = plainDesign();
        change (design);
        GeneratedParameterEdits edits;
        writeGeneratedParameterEdits (design, { e, false, 0, 0.0, 0.0 }, edits);
        return edits;
    };
    // The id must be in the list, as the result of the search is used directly. Returning the
    // value as a copy lets the callers pass a temporary list.
    const auto value = [] (const GeneratedParameterEdits& edits, const char* id)
    { return findParameterEdit (edits, id)->value; };

    EXPECT_EQ (value (write ([] (BassDesign& d) { d.filter1Frequency = 0.01; }, 0.0), "filter1.frequency"), 0.0218);
    // The upper limit at e = 0.5 is 4.35 + 6.15 x 0.5 = 7.425.
    EXPECT_NEAR (value (write ([] (BassDesign& d) { d.filter1Frequency = 9.0; }, 0.5), "filter1.frequency"), 7.425,
                 1e-12);
    EXPECT_EQ (value (write ([] (BassDesign& d) { d.filter2EnvAmount = -3.0; }, 0.0), "filter2.env2amount"), 0.0);
    EXPECT_EQ (value (write ([] (BassDesign& d) { d.filter2EnvAmount = 40.0; }, 0.0), "filter2.env2amount"), 28.0);
    EXPECT_EQ (value (write ([] (BassDesign& d) { d.filter1Resonance = -2.0; }, 0.0), "filter1.resonance"), 0.0);

    // Safe and without cross-motion: 142 entries, LFO 1 and 2 switched off.
    const auto edits = write ([] (BassDesign&) {}, 0.0);
    EXPECT_EQ (edits.size(), 142u);
    EXPECT_EQ (value (edits, "lfo1.enable"), 0.0);
    EXPECT_EQ (value (edits, "performance.monovox"), 16.0);

    GeneratedParameterEdits block;
    setGeneratedEnvelopeTriggerEdits (block, 2);
    // The number in the middle is the value kind, 0 for raw and 1 for display values. Order, kind
    // and value are all fixed, and the envelope's number appears only in the id.
    const std::tuple<const char*, int, double> expected[] {
        { "env2.triggerenable", 0, 0 }, { "env2.triggermode", 0, 0 },   { "env2.triggersource", 0, 0 },
        { "env2.triggerlevel", 1, 0 },  { "env2.triggerpolarity", 0, 0 }, { "env2.trigselect", 0, 0 },
        { "env2.retriggerstage", 0, 0 }, { "env2.loopstart", 1, 0 },    { "env2.loopend", 1, 0 },
        { "env2.loopcount", 1, 0 },     { "env2.looptype", 0, 0 },      { "env2.sustainpedal", 0, 0 },
        { "env2.keytrack", 1, 0 },      { "env2.keybase", 1, 60 },      { "env2.leveltrack", 1, 0 },
        { "env2.velocitymod", 1, 0 },   { "env2.releasemod", 1, 0 },    { "env2.reset", 0, 0 },
    };
    ASSERT_EQ (block.size(), 18u);
    for (std::size_t i = 0; i < block.size(); ++i)
    {
        const auto& [id, kind, v] = expected[i];
        EXPECT_EQ (block[i].parameterId, id);
        EXPECT_EQ (block[i].valueKind, kind) << id;
        EXPECT_EQ (block[i].value, v) << id;
    }
}

TEST (BassGeneratorParameterSequence, SettersReplaceInPlaceAndCompareIdsExactly)
{
    GeneratedParameterEdits edits;
    setGeneratedDisplayParameterEdit (edits, "lfo1.rate", 0.1);
    setGeneratedRawParameterEdit (edits, "lfo1.enable", 4095);
    setGeneratedDisplayParameterEdit (edits, "lfo1.rate", 0.3);
    ASSERT_EQ (edits.size(), 2u);
    EXPECT_EQ (edits[0].parameterId, "lfo1.rate");
    EXPECT_EQ (edits[0].value, 0.3);
    EXPECT_EQ (edits[0].valueKind, 1);

    // A raw edit for the same id replaces the kind along with the value, so 7 is not read later on
    // the display scale.
    setGeneratedRawParameterEdit (edits, "lfo1.rate", 7);
    EXPECT_EQ (edits[0].valueKind, 0);
    EXPECT_EQ (edits[0].value, 7.0);

    // The ids differ only in case and count as two parameters, so this edit is appended.
    setGeneratedDisplayParameterEdit (edits, "LFO1.rate", 0.2);
    EXPECT_EQ (edits.size(), 3u);
}

TEST (BassGeneratorProgram, TheWorkedSeedGivesTheMovingRecipeWithItsLfoEditsFirst)
{
    const auto program = generateBassProgram ({}, 1700000000000LL);
    EXPECT_EQ (program.recipeId, "learned_moving_modulated_bass");
    EXPECT_EQ (program.recipeDescription, "learned moving/modulated bass with gentle routed motion");
    EXPECT_EQ (program.unisonVoices, 0);
    EXPECT_EQ (program.voiceModeText, "poly");
    EXPECT_EQ (program.voicePreferenceText, "either");
    // 142 entries plus LFO 1's rate, level and wave width. Its enable entry is no addition, since
    // the base list holds one anyway.
    ASSERT_EQ (program.parameterEdits.size(), 145u);
    // At e = 0 the moving recipe's LFO 1 is switched off in place; its other entries stay.
    const std::tuple<const char*, int> first[] { { "lfo1.enable", 0 }, { "lfo1.rate", 1 }, { "lfo1.level", 1 },
                                                 { "lfo1.wavewidth", 1 } };
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ (program.parameterEdits[i].parameterId, std::get<0> (first[i]));
        EXPECT_EQ (program.parameterEdits[i].valueKind, std::get<1> (first[i]));
    }
    EXPECT_EQ (program.parameterEdits[0].value, 0.0);
    EXPECT_EQ (program.parameterEdits[3].value, 50.0);
    EXPECT_EQ (program.notes[0], "enabled gentle LFO1 movement on filter/PWM");
    // The stored total must describe the final design, after the guardrails, and not the levels
    // first drawn.
    EXPECT_NEAR (program.preFilterTotal, getPreFilterTotal (program.design), 1e-12);
}
} // namespace BassGeneratorStagesTestFile
