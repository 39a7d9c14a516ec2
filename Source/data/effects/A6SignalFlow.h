#pragma once

#include <juce_core/juce_core.h>

#include <array>

// What the effects page's two routing screens show, computed from the page's
// controls: the analog signal flow (voice mix, analog distortion, the sends
// into the digital effects and the outputs) and the structure of the selected
// digital effect (its blocks, pan, blend, mix and output values). Pure
// functions of a snapshot of the page; the screens only draw the result.
namespace A6SignalFlow
{
// One CONFIG column of the selected effect: its canonical label and the
// value its grid control shows.
struct ConfigColumn
{
    juce::String label;
    double value = 0.0;
};
using ConfigRow = std::array<ConfigColumn, 6>;

// The result of looking a CONFIG parameter up by name.
struct ConfigSlot
{
    juce::String label; // as the grid names it; empty when not found
    int value = 0;      // rounded, halves away from zero; 0 when not found
    bool found = false;
};

// The label, trimmed, matches a compact name: equal ignoring case; for "SEND"
// any send label; for "OUT" any label containing OUT; else containment. Two
// empty texts match.
bool digitalEffectLabelMatchesCompactName (const juce::String& label, const char* name);
// The first matching column's rounded value (every matching column's, summed,
// with `sumAll`); 0 when none matches. Names are tried in order per column.
int getEffectConfigParameterValue (const ConfigRow& config, const juce::StringArray& names, bool sumAll);
// The `occurrence`-th (from 0) non-blank column matching the first name.
ConfigSlot findDigitalEffectConfigSlot (const ConfigRow& config, const juce::StringArray& names, int occurrence);
// "Flange > Delay > Room" by ">" gives Flange, Delay, Room; empty blocks are
// dropped. A name with ">" is first cut at its first "/".
juce::StringArray splitDigitalEffectBlocks (juce::String name, const juce::String& separator);
// "OUT", "OUT1", ... "FL OUT": what counts as an output of an effect.
const juce::StringArray& getOutputNameCandidates();

enum class Configuration
{
    single,
    stereo,
    parallel,
    dualMono,
    multiChain,
    tripleChain,
};
// By the effect's name, ignoring case; an unknown name is single.
Configuration getConfigurationForEffectName (const juce::String& effectName);

// The page as the screens need it.
struct PageSnapshot
{
    double voiceMixLevel = 100.0;
    double voicePan = 0.0;
    double distortionSend = 0.0;
    double distortionOutput = 100.0;
    int voiceProgramOutputChoice = 1; // 1 Main, 2 Aux, 3 Off
    int distortionRouteMask = 1;      // 1 MAIN, 2 DFX1, 4 DFX2
    ConfigRow config;
    juce::String effectName;
};

// The signal-flow screen's values.
struct AnalogFlow
{
    int voiceMixLevel = 100;
    int voicePan = 0;
    int distortionSend = 0;
    int distortionOutput = 100;
    int digitalSend = 0;
    int digitalOutput = 0;
    bool voiceToMain = true;
    bool voiceToAux = false;
    bool distortionToMain = false;
    bool distortionToDigital1 = false;
    bool distortionToDigital2 = false;

    bool operator== (const AnalogFlow&) const = default;
};

// The digital-effects screen's values. A configuration writes only the
// members it draws; the others keep what they held.
struct DigitalFlow
{
    bool panAvailable = false;
    bool parallelLayout = false;
    bool dualMonoLayout = false;
    bool multiChainLayout = false;
    bool tripleChainLayout = false;
    int panValue = 0;
    int blendValue = 0;
    int mixValue = 0;
    int mix2Value = 0;
    int output1Level = 0;
    int output2Level = 0;
    juce::String effectTitle { "EFFECT" };
    juce::String block1Name { "EFFECT 1" };
    juce::String block2Name { "EFFECT 2" };
    juce::String block3Name { "EFFECT 3" };
    juce::String output1Label { "OUT 1" };
    juce::String output2Label { "OUT 2" };

    bool operator== (const DigitalFlow&) const = default;
};

AnalogFlow computeAnalogFlow (const PageSnapshot& page);
// Updates `flow` in place from the page.
void updateDigitalFlow (const PageSnapshot& page, DigitalFlow& flow);
} // namespace A6SignalFlow
