/*
 * Turns a snapshot of the effects page into the values two routing screens draw. Both entry points
 * read the CONFIG row by matching column labels against compact names, and a lookup that finds
 * nothing yields 0 instead of an error. computeAnalogFlow builds a fresh result, while
 * updateDigitalFlow classifies the effect by its name, splits that name into blocks and writes
 * into a struct the caller keeps. Members that the chosen class does not use therefore survive
 * from the previous effect, and the layout flags tell which ones are current.
 */
#include "data/effects/A6SignalFlow.h"

#include "data/effects/A6EffectValueText.h"

#include <cmath>

namespace A6SignalFlow
{
namespace
{
int roundHalfAway (double value)
{
    // std::round ignores the floating-point rounding mode, so a pan of -2.5 gives -3 and mirrors
    // 2.5 giving 3.
    return (int) std::round (value);
}

bool nameIn (const juce::String& name, std::initializer_list<const char*> names)
{
    // Compares whole names without trimming, so the spaces around "+" and ">" count: "Room+Hall"
    // is not "Room + Hall" and would end up as single.
    for (const auto* candidate : names)
        if (name.equalsIgnoreCase (candidate))
            return true;
    return false;
}

juce::String blockOr (const juce::StringArray& blocks, int index, const char* fallback)
{
    // StringArray returns an empty string for an index past its end, so without the size test a
    // name with too few blocks would show a nameless box.
    return index < blocks.size() ? blocks[index].toUpperCase() : juce::String (fallback);
}
} // namespace

bool digitalEffectLabelMatchesCompactName (const juce::String& label, const char* name)
{
    const auto l = label.trim();
    const auto n = juce::String (name != nullptr ? name : "").trim();
    if (l.equalsIgnoreCase (n))
        return true;
    if (n.equalsIgnoreCase ("SEND"))
        return A6EffectValueText::isDigitalEffectSendParameterName (l);
    if (n.equalsIgnoreCase ("OUT"))
        return l.containsIgnoreCase ("OUT");
    // Containment runs one way: the name "MIX" matches the label "MIX 1", but "MIX 1" does not
    // match "MIX". An empty or null name is kept out here, as it would otherwise be contained in
    // every label.
    if (n.isNotEmpty())
        return l.containsIgnoreCase (n);
    return false;
}

int getEffectConfigParameterValue (const ConfigRow& config, const juce::StringArray& names, bool sumAll)
{
    auto total = 0;
    for (const auto& column : config)
    {
        // One flag per column keeps a value from being added twice: "OUT L" fits both "OUT" and
        // "OUT L" among the candidates but counts once.
        auto matches = false;
        for (const auto& name : names)
            if (digitalEffectLabelMatchesCompactName (column.label, name.toRawUTF8()))
            {
                matches = true;
                break;
            }
        if (! matches)
            continue;
        if (! sumAll)
            return roundHalfAway (column.value);
        // Each value is rounded before it is added, so 10.5 and 10.5 give 22, not 21, and the sum
        // agrees with the rounded single values.
        total += roundHalfAway (column.value);
    }
    return total;
}

ConfigSlot findDigitalEffectConfigSlot (const ConfigRow& config, const juce::StringArray& names, int occurrence)
{
    if (names.isEmpty())
        return {};
    auto count = 0;
    for (const auto& column : config)
    {
        // Blank columns are skipped before counting, so they never use up an occurrence.
        if (A6EffectValueText::isDigitalEffectBlankParameterName (column.label)
            || ! digitalEffectLabelMatchesCompactName (column.label, names[0].toRawUTF8()))
            continue;
        // The count is compared before it rises: in a row with OUT L and then OUT R, occurrence 0
        // gives OUT L and occurrence 1 gives OUT R.
        if (count++ == occurrence)
            return { column.label, roundHalfAway (column.value), true };
    }
    return {};
}

juce::StringArray splitDigitalEffectBlocks (juce::String name, const juce::String& separator)
{
    // A name without ">" keeps its slash, so "Stereo Chorus/Flanger" stays whole.
    if (name.contains (">"))
        name = name.upToFirstOccurrenceOf ("/", false, false).trim();

    juce::StringArray blocks;
    while (name.isNotEmpty())
    {
        // An empty separator must count as not found. Matched at position 0 it would remove no
        // characters, and the loop would never end.
        const auto at = separator.isEmpty() ? -1 : name.indexOf (separator);
        const auto block = (at < 0 ? name : name.substring (0, at)).trim();
        if (block.isNotEmpty())
            blocks.add (block);
        if (at < 0)
            break;
        name = name.substring (at + separator.length());
    }
    return blocks;
}

const juce::StringArray& getOutputNameCandidates()
{
    static const juce::StringArray names { "OUT",    "OUT1",   "OUT2",   "OUT L",  "OUT R",  "OUTL",  "OUTR",
                                           "RM OUT", "HL OUT", "PL OUT", "DL OUT", "CH OUT", "FL OUT" };
    return names;
}

Configuration getConfigurationForEffectName (const juce::String& effectName)
{
    if (nameIn (effectName, { "Stereo Room", "Stereo Chorus/Flanger", "Quad Chorus", "Quad Pitch Shifter" }))
        return Configuration::stereo;
    if (nameIn (effectName,
                { "Room + Hall", "Room + Plate", "Plate + Hall", "Room + Delay", "Room + Chorus", "Room + Flange" }))
        return Configuration::parallel;
    if (nameIn (effectName, { "Chorus:Chorus", "Delay:Delay" }))
        return Configuration::dualMono;
    if (nameIn (effectName, { "Lezlie > Room", "Delay > Room", "Chorus > Room", "Room > Flange", "Room > Delay" }))
        return Configuration::multiChain;
    if (nameIn (effectName, { "Flange > Delay > Room" }))
        return Configuration::tripleChain;
    return Configuration::single;
}

AnalogFlow computeAnalogFlow (const PageSnapshot& page)
{
    AnalogFlow flow;
    flow.voiceMixLevel = roundHalfAway (page.voiceMixLevel);
    flow.voicePan = roundHalfAway (page.voicePan);
    flow.distortionSend = roundHalfAway (page.distortionSend);
    flow.distortionOutput = roundHalfAway (page.distortionOutput);
    flow.digitalSend = getEffectConfigParameterValue (page.config, { "SEND" }, false);
    // Every output-like CONFIG value of the effect, summed.
    flow.digitalOutput = getEffectConfigParameterValue (page.config, getOutputNameCandidates(), true);
    // Choice 3 leaves both voice flags false.
    flow.voiceToMain = page.voiceProgramOutputChoice == 1;
    flow.voiceToAux = page.voiceProgramOutputChoice == 2;
    // The mask bits are independent: 5 routes the distortion to main and to digital 2 at once.
    flow.distortionToMain = (page.distortionRouteMask & 1) != 0;
    flow.distortionToDigital1 = (page.distortionRouteMask & 2) != 0;
    flow.distortionToDigital2 = (page.distortionRouteMask & 4) != 0;
    return flow;
}

void updateDigitalFlow (const PageSnapshot& page, DigitalFlow& flow)
{
    const auto& name = page.effectName;
    const auto configuration = getConfigurationForEffectName (name);
    const auto pan = findDigitalEffectConfigSlot (page.config, { "PAN" }, 0);

    // All four flags are cleared first because flow still holds the last effect's layout; the
    // switch then sets at most one.
    flow.parallelLayout = flow.dualMonoLayout = flow.multiChainLayout = flow.tripleChainLayout = false;
    flow.effectTitle = name.toUpperCase();
    flow.panValue = pan.value;
    // A missing pan also reads 0, so this flag is what tells it from a centred one.
    flow.panAvailable = pan.found;

    const auto outputs = [&] (const char* first, const char* second)
    {
        // Outputs are taken by position, not by exact name: RM OUT followed by HL OUT become
        // outputs 1 and 2. The given texts stand in only when a column is missing, and its level
        // is then 0.
        const auto one = findDigitalEffectConfigSlot (page.config, { "OUT" }, 0);
        const auto two = findDigitalEffectConfigSlot (page.config, { "OUT" }, 1);
        flow.output1Label = one.found ? one.label.toUpperCase() : juce::String (first);
        flow.output2Label = two.found ? two.label.toUpperCase() : juce::String (second);
        flow.output1Level = one.value;
        flow.output2Level = two.value;
    };

    switch (configuration)
    {
        case Configuration::parallel:
        {
            const auto blocks = splitDigitalEffectBlocks (name, "+");
            flow.parallelLayout = true;
            flow.blendValue = findDigitalEffectConfigSlot (page.config, { "BLEND" }, 0).value;
            flow.block1Name = blockOr (blocks, 0, "EFFECT 1");
            flow.block2Name = blockOr (blocks, 1, "EFFECT 2");
            outputs ("OUT 1", "OUT 2");
            break;
        }
        case Configuration::dualMono:
        {
            const auto blocks = splitDigitalEffectBlocks (name, ":");
            flow.dualMonoLayout = true;
            flow.block1Name = blockOr (blocks, 0, "EFFECT L");
            flow.block2Name = blockOr (blocks, 1, "EFFECT R");
            outputs ("OUT L", "OUT R");
            break;
        }
        case Configuration::multiChain:
        {
            const auto blocks = splitDigitalEffectBlocks (name, ">");
            flow.multiChainLayout = true;
            flow.mixValue = findDigitalEffectConfigSlot (page.config, { "MIX" }, 0).value;
            flow.block1Name = blockOr (blocks, 0, "EFFECT 1");
            flow.block2Name = blockOr (blocks, 1, "EFFECT 2");
            break;
        }
        case Configuration::tripleChain:
        {
            const auto blocks = splitDigitalEffectBlocks (name, ">");
            flow.tripleChainLayout = true;
            // The number belongs in the name here, since plain "MIX" would find the first mix
            // column both times.
            flow.mixValue = findDigitalEffectConfigSlot (page.config, { "MIX 1" }, 0).value;
            flow.mix2Value = findDigitalEffectConfigSlot (page.config, { "MIX 2" }, 0).value;
            flow.block1Name = blockOr (blocks, 0, "EFFECT 1");
            flow.block2Name = blockOr (blocks, 1, "EFFECT 2");
            flow.block3Name = blockOr (blocks, 2, "EFFECT 3");
            break;
        }
        // Neither class draws blocks, so all layout flags stay false and the old block names,
        // mixes and levels are left in place.
        case Configuration::single:
        case Configuration::stereo:
            break;
    }
}
} // namespace A6SignalFlow
