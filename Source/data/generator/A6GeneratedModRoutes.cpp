/*
 * Writes the modulation routes of a generated Program into the interface edits, first switching
 * every known route off and then turning some on. The amount e decides which of two paths runs:
 * above the threshold a wide set of routes gated by the design and by chance, otherwise at most
 * two gentle ones. Both paths go through the same routing function, which turns a tab name into
 * NRPN edits, so a route that is turned on overwrites its own switch-off entry. The effect
 * decision must be made beforehand, as it is an input here.
 */
#include "data/generator/A6GeneratedModRoutes.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/generator/A6BassExperimentalVariation.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ModSources.h"
#include "data/params/A6ValueCurves.h"

namespace A6BassGenerator
{
// These texts are also the keys for looking up the NRPN record of a tab. A name that finds no
// record is passed over silently, so a misspelling would leave that route without its switch-off
// edit.
const std::array<const char*, 47> generatorModTabNames {
    "CLOCK MOD",          "PORTAMENTO MOD",          "SEQUENCER MOD",          "ARP MOD",
    "OSC1 OSC2FM",        "OSC1 PWM",                "OSC1 MOD1",              "OSC1 MOD2",
    "OSC1 MOD3",          "OSC2 PWM",                "OSC2 MOD1",              "OSC2 MOD2",
    "OSC2 MOD3",          "OSC 1 LEVEL MOD",         "OSC 2 LEVEL MOD",        "SUB OSC 1 LEVEL MOD",
    "SUB OSC 2 LEVEL MOD", "RING MOD LEVEL MOD",     "NOISE/EXTERNAL LEVEL MOD", "FILTER 1 MOD 1",
    "FILTER 1 MOD 2",     "FILTER 1 MOD 3",          "FILTER 2 MOD 1",         "FILTER 2 MOD 2",
    "FILTER 2 MOD 3",     "FILTER 1 LOW PASS MOD",   "FILTER 1 HIGH PASS MOD", "FILTER 1 BAND PASS MOD",
    "FILTER 1 MIX LEVEL MOD", "FILTER 2 LOW PASS MOD", "PRE FILTER MOD",       "ENV 1 MOD 1",
    "ENV 1 MOD 2",        "ENV 1 MOD 3",             "ENV 2 MOD 1",            "ENV 2 MOD 2",
    "ENV 2 MOD 3",        "ENV 3 MOD 1",             "ENV 3 MOD 2",            "ENV 3 MOD 3",
    "VOICE MIX MOD",      "ANALOG DISTORTION MOD",   "DIGITAL EFFECTS MOD",    "LFO 1 MOD",
    "LFO 2 MOD",          "LFO 3 MOD",               "S&H MOD",
};

// The synth's own search for a mod amount is the one the value model runs
// for every bipolar percent; a test holds the two to the same results.
int modAmountPercentToRaw (double percent, int divisor)
{
    return a6BipolarPercentToRaw (percent, divisor);
}

void routeGeneratedModulation (GeneratedInterfaceEdits& edits, const juce::String& tabName, int sourceCategory,
                               int sourceType, int destinationNumber, double levelPercent, double offsetPercent)
{
    const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName (tabName);
    if (! spec.has_value())
        return;

    // After the switch-off pass this NRPN is already in the list, so the entry flips to ON where
    // it stands.
    setGeneratedInterfaceEdit (edits, tabName + " ENABLE ON", spec->enableNrpn, spec->enableOnValue);
    const auto sourceRaw = getA6NormalModSourceRawValue (sourceCategory, sourceType);
    // A negative raw value means the source has no value to send; the route is still enabled and
    // the other edits are still written.
    if (sourceRaw >= 0)
        setGeneratedInterfaceEdit (edits, tabName + " SOURCE", spec->sourceNrpn, sourceRaw);
    // A negative NRPN marks a tab that has no destination setting.
    if (spec->destinationNrpn >= 0)
    {
        const auto destinationRaw = A6ModRouting::getModDestinationRawValue (tabName, destinationNumber);
        if (destinationRaw >= 0)
            setGeneratedInterfaceEdit (edits, tabName + " DESTINATION", spec->destinationNrpn, destinationRaw);
    }
    // Level and offset are written even when they are 0, so an enabled route has both values set.
    // Each has its own divisor, and swapping them would convert against the wrong scale.
    setGeneratedInterfaceEdit (edits, tabName + " LEVEL", spec->levelNrpn,
                               modAmountPercentToRaw (levelPercent, modLevelDivisor));
    setGeneratedInterfaceEdit (edits, tabName + " OFFSET", spec->offsetNrpn,
                               modAmountPercentToRaw (offsetPercent, modOffsetDivisor));
}

namespace
{
constexpr int lfoCategory = 3, lfo1Type = 1, lfo2Type = 2;
constexpr int envelopeCategory = 4, envelope2Type = 2;

// The switch-off edit of every tab that has a record, in the generator's
// order; the records never change, so they are looked up once.
const GeneratedInterfaceEdits& getSwitchOffEdits()
{
    // Built on the first call and shared afterwards; C++ guarantees that a local static is
    // initialised once even with several threads.
    static const auto edits = []
    {
        GeneratedInterfaceEdits offs;
        for (const auto* tab : generatorModTabNames)
            if (const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName (tab))
                offs.push_back ({ juce::String (spec->tabName) + " ENABLE OFF", spec->enableNrpn, spec->enableOffValue });
        return offs;
    }();
    return edits;
}

// One number is drawn even if the chance rounds to 0, so the draw count doesn't depend on c. A
// chance of 64 * e is 32 percent at e 0.5.
bool chanceOfPercent (A6GeneratorRandom& random, double c)
{
    return random.below (100) < roundHalfAway (c);
}

// Conditions on the design or recipe stand before the chance in each test, so a route that is
// ruled out takes no draws and the later ones move up.
void routeExperimentalMotion (const BassDesign& d, const ModRouteInputs& inputs, A6GeneratorRandom& random,
                              GeneratedInterfaceEdits& edits, juce::StringArray& notes)
{
    const auto e = inputs.e;
    const auto filter2On = d.filter2Input != Filter2Input::off;
    const auto route = [&edits] (const char* tab, int category, int type, int destination, double level,
                                 double offset)
    { routeGeneratedModulation (edits, tab, category, type, destination, level, offset); };

    // Each level is drawn before its offset.
    {
        // C++ leaves the order in which call arguments are evaluated open, so two draws inside one
        // call could swap between compilers; the named level prevents that. At e 0.5 the level
        // lies between 5 and 14 and the offset between -1.5 and 1.5.
        const auto level = random.uniform (2.0 + 6.0 * e, 6.0 + 16.0 * e);
        route ("FILTER 1 MOD 1", lfoCategory, lfo1Type, 1, level, random.uniform (-3.0 * e, 3.0 * e));
    }
    if (filter2On)
    {
        const auto level = random.uniform (6.0 * e, 4.0 + 14.0 * e);
        route ("FILTER 2 MOD 1", lfoCategory, lfo1Type, 1, level, random.uniform (-3.0 * e, 3.0 * e));
    }
    // A square oscillator 1 gets pulse width motion without a chance test, whereas oscillator 2
    // must also pass one.
    if (d.osc1Square)
        route ("OSC1 PWM", lfoCategory, lfo1Type, 1, random.uniform (2.0 + 5.0 * e, 5.0 + 15.0 * e), 0.0);
    if (d.osc2Square && chanceOfPercent (random, 64.0 * e))
        route ("OSC2 PWM", lfoCategory, lfo1Type, 1, random.uniform (6.0 * e, 4.0 + 14.0 * e), 0.0);
    // The syncFm recipe gets this route every time and skips the chance draw; other recipes spend
    // one draw on it.
    if (inputs.recipe == Recipe::syncFm || chanceOfPercent (random, 62.0 * e))
        route ("OSC1 OSC2FM", envelopeCategory, envelope2Type, 1, random.uniform (2.0 + 6.0 * e, 7.0 + 15.0 * e),
               0.0);
    // The filter routes of LFO 2 use the MOD 2 tabs, leaving the LFO 1 routes on MOD 1 in place.
    if (d.lfo2CrossMotion)
    {
        {
            const auto level = random.uniform (4.0 * e, 3.0 + 9.0 * e);
            route ("FILTER 1 MOD 2", lfoCategory, lfo2Type, 2, level, random.uniform (-2.0 * e, 2.0 * e));
        }
        if (filter2On)
        {
            const auto level = random.uniform (3.0 * e, 2.0 + 8.0 * e);
            route ("FILTER 2 MOD 2", lfoCategory, lfo2Type, 2, level, random.uniform (-2.0 * e, 2.0 * e));
        }
        if (chanceOfPercent (random, 42.0 * e))
            route ("OSC2 MOD1", lfoCategory, lfo2Type, 1, random.uniform (1.5 * e, 1.0 + 4.5 * e), 0.0);
        // Needs a ring modulator level above 0 in the design, so no route is spent on a silent
        // source.
        if (d.preRingMod > 0.0 && chanceOfPercent (random, 48.0 * e))
            route ("RING MOD LEVEL MOD", lfoCategory, lfo2Type, 1, random.uniform (5.0 * e, 3.0 + 13.0 * e), 0.0);
    }
    if (inputs.effectUsed && chanceOfPercent (random, 52.0 * e))
        route ("DIGITAL EFFECTS MOD", lfoCategory, lfo1Type, 3, random.uniform (3.0 * e, 2.0 + 10.0 * e), 0.0);

    notes.add ("safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation");
}

// The fixed ranges equal those of the experimental path at e 0. Recipes other than the two named
// here take no draws and leave all routes off.
void routeSafeMotion (const BassDesign& d, Recipe recipe, A6GeneratorRandom& random, GeneratedInterfaceEdits& edits)
{
    if (recipe == Recipe::syncFm)
    {
        routeGeneratedModulation (edits, "OSC1 OSC2FM", envelopeCategory, envelope2Type, 1, random.uniform (2.0, 7.0),
                                  0.0);
    }
    else if (recipe == Recipe::movingModulated)
    {
        routeGeneratedModulation (edits, "FILTER 1 MOD 1", lfoCategory, lfo1Type, 1, random.uniform (2.0, 6.0), 0.0);
        // One oscillator at most gets pulse width motion, and oscillator 1 wins when both are
        // square.
        if (d.osc1Square || d.osc2Square)
            routeGeneratedModulation (edits, d.osc1Square ? "OSC1 PWM" : "OSC2 PWM", lfoCategory, lfo1Type, 1,
                                      random.uniform (2.0, 5.0), 0.0);
    }
}
} // namespace

void makeGeneratedModulationRoutes (const BassDesign& design, const ModRouteInputs& inputs, A6GeneratorRandom& random,
                                    GeneratedInterfaceEdits& edits, juce::StringArray& notes)
{
    // Has to come before the routing, or it would switch the chosen routes off again.
    for (const auto& edit : getSwitchOffEdits())
        setGeneratedInterfaceEdit (edits, edit.label, edit.nrpn, edit.rawValue);

    // An e exactly at the threshold still takes the safe path.
    if (inputs.e > experimentalThreshold)
        routeExperimentalMotion (design, inputs, random, edits, notes);
    else
        routeSafeMotion (design, inputs.recipe, random, edits);
}
} // namespace A6BassGenerator
