#pragma once

#include "data/generator/A6BassDesign.h"
#include "data/generator/A6BassRecipeChoice.h"
#include "data/generator/A6GeneratorRandom.h"

#include <array>
#include <vector>

// The interface edits of a generated Program: the settings that are not rows
// of the parameter table (keyboard, portamento switches, noise source, filter
// switches, voice mix, analog distortion, digital effect), each addressed by
// its NRPN. This stage also decides whether the Program uses an analog
// distortion and a digital effect.
namespace A6BassGenerator
{
struct GeneratedInterfaceEdit
{
    juce::String label; // for the log, the transfer queue and the export
    int nrpn = 0;
    int rawValue = 0;
};

using GeneratedInterfaceEdits = std::vector<GeneratedInterfaceEdit>;

// One entry per NRPN: a later edit of the same NRPN replaces the label and
// value of the first and keeps its position.
void setGeneratedInterfaceEdit (GeneratedInterfaceEdits& edits, const juce::String& label, int nrpn, int rawValue);

// A level in percent as 0..4095: 0 below 0, else min (p, 100) / 100 * 4095 rounded.
int percentToRawValue (double percent) noexcept;

struct EffectDecisions
{
    bool distortionUsed = false;
    int distortionTypeIndex = 0; // 0 EASY, 1 LIGHT, 2 HEAVY, 3 KILLER
    juce::String distortionTypeText { "OFF" };
    double distortionSend = 0.0;   // percent
    double distortionOutput = 0.0; // percent
    bool effectUsed = false;
    int effectIndex = 12; // into A6DigitalEffects::effectNames
    juce::String effectName { "OFF" };
};

// The weights of the five candidate effects (Mono Delay, Ping Pong Delay,
// Stereo Chorus/Flanger, Quad Chorus, Room Reverb) and the effect indices
// they stand for; the four distortion types' weights for a recipe.
inline constexpr std::array<int, 5> effectCandidateIndices { 12, 13, 16, 17, 3 };
std::array<int, 5> getEffectWeights (double e);
std::array<int, 4> getDistortionTypeWeights (Recipe recipe, double e);
// The first entry whose weight exceeds r, r reduced by each weight passed
// over; the last entry when r exceeds them all.
int pickWeighted (const int* weights, int count, int r) noexcept;
// The rounded percent chances of the two effects for a recipe.
int getDistortionChance (Recipe recipe, double e);
int getDigitalEffectChance (Recipe recipe, double e);
// The raw value of a distortion type for NRPN 3333: 1011, 2039, 3067, 4095.
int getDistortionTypeRawValue (int typeIndex) noexcept;

struct InterfaceEditInputs
{
    Recipe recipe = Recipe::subBass;
    double e = 0.0;
    bool mono = false;
    bool analogDistortionAllowed = true;
    bool digitalEffectsAllowed = true;
};

// Draws the effect decisions and writes the interface edits in their fixed
// order: 59 entries, the effect's own values replacing entries in place.
EffectDecisions makeGeneratedInterfaceEdits (const BassDesign& design, const InterfaceEditInputs& inputs,
                                             A6GeneratorRandom& random, GeneratedInterfaceEdits& edits);
} // namespace A6BassGenerator

namespace A6BassGenerator
{
// Portamento is switched on only for a mono Program whose design chose it;
// its time goes out only then, 0 otherwise.
bool isPortamentoEnabled (const BassDesign& design, bool mono) noexcept;
double getSettledPortamentoTime (const BassDesign& design, bool mono) noexcept;
} // namespace A6BassGenerator
