/*
 * Words the details text of a setting that has no parameter-table row and is known only by its
 * name and NRPN. The builder holds the raw value to its range, takes the first non-empty text from
 * the caller, the label rules and the fallback rules, and writes the items in a fixed order. The
 * range text goes through the same rules by asking them for the text at each end of the raw range.
 * A setting's kind is recognised from its NRPN or from words in its name, and the first matching
 * test wins, so the order of the tests decides the result. No state is kept between calls; the
 * rules share only constant tables.
 */
#include "data/params/A6ParameterDetails.h"

#include "data/effects/A6EffectValueText.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ModSources.h"
#include "data/params/A6ParameterDetailsItems.h"
#include "data/params/A6PerformanceRules.h"
#include "data/params/A6SourceSelectors.h"
#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueCurves.h"
#include "data/util/TextMatching.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace A6ParameterDetails
{
namespace
{
using TextMatching::isOneOf;

// Both ends count as inside, so 2610..2612 takes in three NRPNs.
bool isInRange (int nrpn, int first, int last)
{
    return nrpn >= first && nrpn <= last;
}

//==============================================================================
// Label tables of the NRPNs whose values have names, each beside its rule.

// NRPNs of switches: voice outputs, arpeggiator run, chord, latch, center and trigger,
// clock mod, filter feedback, bypass and band-pass invert, the post-filter source
// switches, the distortion routes, the pitch wheel's oscillator switches and portamento.
constexpr std::array<int, 21> onOffNrpns { 648,  897,  899,  901,  905,  910,  914,  2228, 2337, 2609, 2610,
                                           2611, 2612, 3077, 3334, 3335, 3336, 3845, 3846, 3975, 3976 };

// A linear search, so the table needs no sorting when an NRPN is added.
bool isOnOffNrpn (int nrpn)
{
    return std::find (onOffNrpns.begin(), onOffNrpns.end(), nrpn) != onOffNrpns.end();
}

// Recognises switches by name, which also works for a setting without an NRPN. The name must
// already be in upper case. " MOD" is matched without a blank after it, so "OSC1 MOD1 ENABLE"
// counts as well as "VOICE MIX MOD ENABLE".
bool isNamedSwitch (const juce::String& upper)
{
    return (upper.contains (" MOD") && upper.endsWith (" ENABLE"))
           || isOneOf (upper,
                       { "ARP RE-TRIGGER", "CLOCK MOD ENABLE", "PORTAMENTO ENABLE", "FILTER BYPASS", "FILTER FEEDBACK",
                         "BP INVERT", "VOICE MIX VOICE OUTPUT", "PITCH WHEEL OSC 1", "PITCH WHEEL OSC 2" });
}

// Raw values and labels are paired by position, here and in the pairs below: 2048 belongs to
// "OLDEST". An entry added to one array needs its partner at the same place in the other.
constexpr std::array<int, 3> arpTriggerVoxRawValues { 0, 2048, 4095 };
constexpr std::array<const char*, 3> arpTriggerVoxLabels { "FIRST", "OLDEST", "NEWEST" };

constexpr std::array<int, 2> arpTriggerModeRawValues { 0, 4095 };
constexpr std::array<const char*, 2> arpTriggerModeLabels { "NORMAL", "ADVANCE" };

// The pre-filter noise source: one NRPN takes the five sources spread over 0..4095, the
// other their index 0..4.
constexpr std::array<const char*, 5> noiseSourceLabels { "OFF", "WHITE", "PINK", "RED", "EXTERNAL" };

constexpr std::array<const char*, 4> filter2InputLabels { "OFF", "MIX", "NOTCH", "BANDPASS" };

constexpr std::array<int, 3> voiceOutputRawValues { 1365, 2730, 4095 };
constexpr std::array<const char*, 3> voiceOutputLabels { "MAIN", "AUX", "OFF" };

constexpr std::array<int, 4> distortionTypeRawValues { 1011, 2039, 3067, 4095 };
constexpr std::array<const char*, 4> distortionTypeLabels { "EASY", "LIGHT", "HEAVY", "KILLER" };

// The performance page's menus. Their names carry the chosen item ("PORTAMENTO
// MODE LEGATO") or end in words the name rules read otherwise (" SOURCE",
// " ENABLE "), so their values and ranges come from their own choices.
struct InterfaceChoices
{
    int nrpn;
    // In menu order. The position of a label is also what interfaceChoiceTextForRaw turns into a
    // raw value, so reordering the labels changes which raw value each one names.
    std::initializer_list<const char*> labels;
};

// NRPN 908 is a menu too but has no entry here; getInterfaceParameterChoices builds its list from
// the step sizes.
const InterfaceChoices interfaceChoiceLists[] = {
    { 652, { "NORMAL", "KEYDOWN" } },
    { 643, { "FIRST", "OLDEST", "NEWEST" } },
    { 3716, { "POLY", "MONO" } },
    { 3718, { "ROTARY", "LOWEST" } },
    { 3978, { "NONE", "OSC1", "OSC2", "OSC1 + OSC2" } },
    { 3979, { "NONE", "FILT1", "FILT2", "FILT1 + FILT2" } },
    { 3980, { "NORMAL", "LEGATO", "LEGATO 2" } },
    { 3981, { "OCTAVE", "1 SPEED" } },
    { 3983, { "LASTKEY", "OFFSET", "CHORD", "OLDEST" } },
    { 903, { "UP", "DOWN", "UP / DOWN", "RANDOM" } },
    { 907, { "LOCAL BPM", "MIDI CLOCK", "MASTER CLOCK" } },
};

// The menu item a raw value stands for, as each menu sends it.
juce::String interfaceChoiceTextForRaw (int nrpn, int raw, const juce::StringArray& choices)
{
    // Picks the choice whose own raw value lies nearest to raw, so values between two menu
    // positions still get a name. The caller passes a list that is not empty.
    const auto n = choices.size();
    int best = 0;
    for (int i = 1; i < n; ++i)
    {
        // The raw value that belongs to a menu position. The rules differ by NRPN, and several
        // take a 1-based id, hence index + 1, while the step sizes and the even spread take the
        // 0-based index. A new menu that falls to the default is read as spread over its number of
        // choices.
        const auto valueOf = [nrpn, n] (int index)
        {
            switch (nrpn)
            {
                case 652:
                case 3716:
                case 3981:
                    return A6PerformanceRules::idTwoValue (index + 1);
                case 3718:
                    return A6PerformanceRules::keyboardAssignValue (index + 1);
                case 3978:
                case 3979:
                    return A6PerformanceRules::targetValue (index + 1);
                case 908:
                    return A6StepSizes::rawValues()[(size_t) index];
                default:
                    return A6PerformanceRules::indexSpreadValue (n, index);
            }
        };
        // The strict comparison leaves a tie with the earlier choice: a raw value exactly halfway
        // between positions 1 and 2 reads as position 1.
        if (std::abs (raw - valueOf (i)) < std::abs (raw - valueOf (best)))
            best = i;
    }
    return choices[best];
}

// A curve shape; the performance page's four curve keys send theirs as
// "PORTAMENTO CURVE LINEAR", "MOD WHEEL CURVE EXP 1", ...
bool isCurveInterfaceParameter (const juce::String& upper, int nrpn)
{
    return upper.contains ("CURVE SHAPE") || isOneOf (nrpn, { 3842, 3844, 3968, 4098 });
}

//==============================================================================
// -10000 -> "-100.00"
juce::String hundredthsText (int hundredths)
{
    // The sign is written separately because integer division would lose it for small values: -5
    // has the whole part 0 and must read "-0.05". The padding keeps the leading zero of the
    // fraction.
    const auto magnitude = std::abs (hundredths);
    return (hundredths < 0 ? "-" : "") + juce::String (magnitude / 100) + "."
           + juce::String (magnitude % 100).paddedLeft ('0', 2);
}

// Level and offset use different scale divisors, so the same raw value can stand for different
// amounts. Whatever does not end in " LEVEL" is taken as an offset; the caller has already made
// sure that the name ends in one of the two.
juce::String modAmountText (const juce::String& upper, int raw)
{
    const auto divisor = upper.endsWith (" LEVEL") ? A6ModRouting::levelScaleDivisor : A6ModRouting::offsetScaleDivisor;
    return hundredthsText (A6ModRouting::getModPercentHundredthsForRawValue (raw, divisor));
}

juce::String effectAmountText (const juce::String& upper, int raw)
{
    // Scales by the full 0..4095 span whatever raw range the setting has. A pan runs from -100 at
    // raw 0 to 100 at raw 4095, with its middle between 2047 and 2048; other amounts run from 0 to
    // 100.
    const auto v = std::clamp (raw, 0, 4095) / 4095.0;
    if (upper.contains ("PAN"))
        return A6EffectValueText::formatEffectAmountValue (v * 200.0 - 100.0, true);
    return A6EffectValueText::formatEffectAmountValue (v * 100.0, false);
}

// The mod tab destinations that reach the setting. Pan lists two destinations of the same tab, so
// a route to either one counts. The name is tested beside the NRPN so that a setting that is not
// wired still finds its targets.
std::vector<ParameterModTarget> getInterfaceParameterModTargets (const juce::String& name, int nrpn)
{
    const auto upper = name.trim().toUpperCase();
    if (nrpn == 3073 || upper == "VOICE MIX PAN")
        return { { "VOICE MIX MOD", 1 }, { "VOICE MIX MOD", 2 } };
    if (nrpn == 3331 || upper == "ANALOG DISTORTION SEND")
        return { { "ANALOG DISTORTION MOD", 1 } };
    return {};
}
} // namespace

//==============================================================================
juce::String buildInterfaceParameterDetailsText (const juce::String& name, int nrpn, int raw, int minRaw, int maxRaw,
                                                 const juce::String& valueText, const DetailsContext& context)
{
    // Written out because std::clamp requires the lower limit not to exceed the upper one, and
    // this form stays defined for a reversed range too. With 0..4095, a raw value of 5000 becomes
    // 4095.
    const auto clamped = raw < minRaw ? minRaw : (raw > maxRaw ? maxRaw : raw);

    // A caller's text of blanks counts as empty, so the label and fallback rules still get their
    // turn. Both work on the held value, which keeps the text in step with the raw-value line.
    auto value = valueText.trim();
    if (value.isEmpty())
        value = formatInterfaceParameterDisplayValueText (name, nrpn, clamped);
    if (value.isEmpty())
        value = formatInterfaceParameterFallbackValueText (name, nrpn, clamped, minRaw, maxRaw);

    const auto [page, section] = getInterfaceParameterPageAndSection (name, nrpn);
    const auto diagnostic = context.diagnosticMode;

    Items::Writer text;
    text.heading ("NAME", name.toUpperCase());
    // The raw line gets value itself and not the "UNMAPPED" placeholder, so a setting without a
    // text still shows its number. An "ON" or "OFF" replaces the number there.
    text.heading ("VALUE", (value.isEmpty() ? juce::String ("UNMAPPED") : value.toUpperCase()) + "\n"
                               + formatParameterRawValueLineForDisplay (clamped, minRaw, maxRaw, value));
    text.item ("PAGE", page);
    text.item ("SECTION", section);
    text.midiItem (nrpn);
    if (diagnostic)
        text.fixedItem ("CONTROL: DIRECT EDIT");
    else
        text.controlSourceAndModItems (context, getInterfaceParameterModTargets (name, nrpn));
    text.item ("RANGE", formatInterfaceParameterRangeText (name, nrpn, minRaw, maxRaw));
    // Here the two modes part: the raw range closes a normal text through lastItem, while a
    // diagnostic text writes it as an ordinary item and closes with the id.
    if (! diagnostic)
    {
        text.lastItem ("RAW RANGE", Items::Writer::rawRange (minRaw, maxRaw));
        return text.toString();
    }
    text.item ("RAW RANGE", Items::Writer::rawRange (minRaw, maxRaw));
    text.fixedItem ("MAPPING: INTERFACE NRPN");
    text.fixedItem ("COPY/PASTE: NOT AVAILABLE");
    // A negative NRPN means that the setting is not wired, so its id carries no number; NRPN 911
    // gives "interface.nrpn.911".
    text.lastItem ("ID", nrpn < 0 ? juce::String ("interface.unwired") : "interface.nrpn." + juce::String (nrpn));
    return text.toString();
}

juce::String formatInterfaceParameterDisplayValueText (const juce::String& name, int nrpn, int raw)
{
    // Switches are settled first, and 0 alone is off: a raw value of 1 already reads "ON". The
    // range of the setting plays no part here, unlike in the fallback rule, which compares with
    // minRaw.
    if (isOnOffNrpn (nrpn) || isNamedSwitch (name.toUpperCase()))
        return raw == 0 ? "OFF" : "ON";

    using A6ValueText::getClosestMappedText;
    switch (nrpn)
    {
        case 911:
            return A6ValueText::getTriggerSourceTextForRawValue (raw);
        case 913:
            return getClosestMappedText (raw, A6ValueText::triggerTypeRawValues, A6ValueText::triggerTypeLabels);
        case 915:
            return getClosestMappedText (raw, arpTriggerVoxRawValues, arpTriggerVoxLabels);
        case 916:
            return getClosestMappedText (raw, arpTriggerModeRawValues, arpTriggerModeLabels);
        case 2182:
            return getClosestMappedText (raw, A6SourceSelectors::noiseExtSourceRaws, noiseSourceLabels);
        case 2227:
            // This NRPN carries the index itself, so it is held to the table before use: a raw
            // value of 7 reads as index 4, "EXTERNAL".
            return noiseSourceLabels[static_cast<std::size_t> (std::clamp (raw, 0, 4))];
        case 2465:
            return getClosestMappedText (raw, A6SourceSelectors::filter2InputRaws, filter2InputLabels);
        case 3078:
            return getClosestMappedText (raw, voiceOutputRawValues, voiceOutputLabels);
        case 3333:
            return getClosestMappedText (raw, distortionTypeRawValues, distortionTypeLabels);
        default:
            return {};
    }
}

juce::StringArray getInterfaceParameterChoices (int nrpn)
{
    if (nrpn == 908)
    {
        juce::StringArray steps;
        // Each label is copied by its length, so it does not have to end in a zero character.
        for (const auto& label : A6StepSizes::labels())
            steps.add (juce::String (label.data(), label.size()));
        return steps;
    }
    for (const auto& list : interfaceChoiceLists)
        if (list.nrpn == nrpn)
            return juce::StringArray (list.labels.begin(), (int) list.labels.size());
    return {};
}

juce::String formatInterfaceParameterFallbackValueText (const juce::String& name, int nrpn, int raw, int minRaw,
                                                        int maxRaw)
{
    // Menus come before every name rule because their names can contain words that the tests below
    // would claim, such as " SOURCE" or " ENABLE ".
    if (const auto choices = getInterfaceParameterChoices (nrpn); ! choices.isEmpty())
        return interfaceChoiceTextForRaw (nrpn, raw, choices);
    const auto upper = name.toUpperCase();
    // Has to stand before the effect-amount test, which accepts every name starting with "ANALOG
    // DISTORTION OUTPUT" and would show the mask as an amount. A raw value of 5 gives "MAIN +
    // DFX2".
    if (upper == "ANALOG DISTORTION OUTPUT ROUTE")
        return formatAnalogDistortionOutputRouteText (raw);
    if (isCurveInterfaceParameter (upper, nrpn))
        return A6ValueText::formatEnvelopeCurveTextForRawValue (raw);
    // Off is the lower end of the setting's own range, not necessarily 0.
    if (isOnOffInterfaceParameter (upper, nrpn, minRaw, maxRaw))
        return raw == minRaw ? "OFF" : "ON";

    // Tested before the general " SOURCE" rule below, which would read the value as a trigger
    // source.
    if (upper.contains (" MOD ") && upper.endsWith (" SOURCE"))
    {
        // The tab's name as the window spelled it; the sample-and-hold tab codes its
        // sources differently from every other tab.
        const auto tabName = name.upToLastOccurrenceOf (" SOURCE", false, false).trim();
        // "VOICE MIX MOD SOURCE" leaves "VOICE MIX MOD" as the tab name. The suffix is cut with
        // case respected, so it has to arrive in upper case for the tab name to come out bare.
        const auto [category, type] = tabName == A6ModRouting::sampleHoldTabName
                                          ? A6ModRouting::getSampleHoldModSourceIdsForRawValue (raw)
                                          : getA6NormalModSourceIdsForRawValue (raw);
        return A6ModRouting::getModSourceText (category, type);
    }
    if (upper.endsWith (" SOURCE") || upper.endsWith (" SOURCE TYPE"))
        return A6ValueText::getTriggerSourceTextForRawValue (raw);
    if (upper.endsWith (" DESTINATION"))
    {
        // The tab name goes along because the meaning of a destination value depends on the tab.
        const auto tabName = name.upToLastOccurrenceOf (" DESTINATION", false, false).trim();
        return A6ModRouting::getModDestinationTextForRawValue (tabName, raw);
    }

    if (isModAmountInterfaceParameter (name))
        return modAmountText (upper, raw);
    if (isEffectAmountInterfaceParameter (name, nrpn))
        return effectAmountText (upper, raw);
    // The guard prevents a division by zero for an empty range, which then yields an empty text.
    if (minRaw < maxRaw)
    {
        // Computed in double, so the subtractions cannot overflow an int. Raw 1024 in 0..4095 is
        // 25.006 and reads "25%". The clamp on the next line matters for direct callers, whose raw
        // value may lie outside the range.
        const auto share = 100.0 * (static_cast<double> (raw) - minRaw) / (static_cast<double> (maxRaw) - minRaw);
        return juce::String (std::clamp (A6ValueCurveMath::roundToIntHalfAwayFromZero (share), 0, 100)) + "%";
    }
    return {};
}

juce::String formatInterfaceParameterRangeText (const juce::String& name, int nrpn, int minRaw, int maxRaw)
{
    // Takes just the ends of the menu: NRPN 903 gives "UP TO RANDOM".
    if (const auto choices = getInterfaceParameterChoices (nrpn); ! choices.isEmpty())
        return choices[0] + " TO " + choices[choices.size() - 1];
    const auto upper = name.toUpperCase();
    if (isOnOffInterfaceParameter (upper, nrpn, minRaw, maxRaw))
        return "OFF TO ON";
    if (isCurveInterfaceParameter (upper, nrpn))
        return "LINEAR TO S-CURVE 2";
    if (isModAmountInterfaceParameter (name))
        return "-100.00 TO 100.00";
    // The output route's name starts like the output amount's, but it is a set of switches.
    if (isEffectAmountInterfaceParameter (name, nrpn) && upper != "ANALOG DISTORTION OUTPUT ROUTE")
        return upper.contains ("PAN") ? "L 100.0 TO R 100.0" : "0.0 TO 100.0";

    // Fixed wordings for some NRPNs with a vocabulary. Two of them name every choice instead of
    // the two ends, which the general rule below could not do.
    switch (nrpn)
    {
        case 913:
            return "NEGATIVE TO ABSOLUTE POSITIVE";
        case 2182:
        case 2227:
            return "OFF TO EXTERNAL";
        case 2465:
            return "OFF TO BANDPASS";
        case 3078:
            return "MAIN / AUX / OFF";
        case 3333:
            return "EASY / LIGHT / HEAVY / KILLER";
        default:
            break;
    }

    // The ends as the value reads there: by its label rule (switches, the
    // NRPNs with a vocabulary), else by its kind.
    const auto endText = [&] (int raw)
    {
        // The label rules look at the raw value alone and would name an end even for an empty
        // range, so they are asked only when minRaw < maxRaw. NRPN 915 over 0..4095 gives "FIRST
        // TO NEWEST"; a setting of no special kind gives "0% TO 100%".
        const auto label =
            minRaw < maxRaw ? formatInterfaceParameterDisplayValueText (name, nrpn, raw) : juce::String();
        return label.isNotEmpty() ? label : formatInterfaceParameterFallbackValueText (name, nrpn, raw, minRaw, maxRaw);
    };
    const auto low = endText (minRaw);
    const auto high = endText (maxRaw);
    // Both ends need a text; if either is missing, the raw numbers are shown instead of half a
    // range.
    if (low.isNotEmpty() && high.isNotEmpty())
        return low.toUpperCase() + " TO " + high.toUpperCase();
    return Items::Writer::rawRange (minRaw, maxRaw);
}

std::pair<juce::String, juce::String> getInterfaceParameterPageAndSection (const juce::String& name, int nrpn)
{
    // Going from special to general keeps the sections apart: "ARP TRIGGER " is tested before "ARP
    // ", and the post-filter and pre-filter mix NRPNs before the "FILTER " names. A new rule has
    // to be placed with the later ones in mind.
    const auto upper = name.toUpperCase();
    if (nrpn == 1793 || nrpn == 1794 || upper.endsWith (" ENGINE"))
        return { "A6 SETTINGS", "ENGINE OPTIMIZER" };
    if (isInRange (nrpn, 911, 916))
        return { "PERFORMANCE", "ARPEGGIATOR TRIGGER" };
    // The trigger's own on switch sits with the arpeggiator's other switches.
    if (upper != "ARP TRIGGER ENABLE" && (upper.startsWith ("ARP TRIGGER ") || upper == "ARP RE-TRIGGER"))
        return { "PERFORMANCE", "ARPEGGIATOR TRIGGER" };
    if (isOneOf (nrpn, { 897, 899, 901, 903, 905, 907, 908, 910 }) || upper.startsWith ("ARP "))
        return { "PERFORMANCE", "ARPEGGIATOR" };
    if (upper.startsWith ("CLOCK ") || isOneOf (nrpn, { 643, 648, 652 }))
        return { "PERFORMANCE", "CLOCK" };
    if (nrpn == 3716 || nrpn == 3718 || upper.startsWith ("KEYBOARD "))
        return { "PERFORMANCE", "KEYBOARD MODE" };
    if (isPerformancePortamentoInterfaceParameter (name, nrpn))
        return { "PERFORMANCE", "PORTAMENTO" };
    if (isPerformanceWheelInterfaceParameter (name, nrpn))
        return { "PERFORMANCE", "PITCH WHEEL & MOD WHEEL ASSIGN" };
    if (isInRange (nrpn, 2610, 2612))
        return { "FILTERS", "POST FILTER MIX" };
    if (nrpn == 2182 || nrpn == 2227)
        return { "FILTERS", "PRE-FILTER MIX" };
    if (upper.startsWith ("FILTER ") || upper.startsWith ("BP ") || isOneOf (nrpn, { 2228, 2337, 2465, 2609 }))
        return { "FILTERS", "FILTERS" };
    if (upper.startsWith ("VOICE MIX "))
        return { "EFFECTS", "VOICE MIX" };
    if (upper.startsWith ("ANALOG DISTORTION "))
        return { "EFFECTS", "ANALOG DISTORTION" };
    if (upper.startsWith ("DIGITAL EFFECTS "))
        return { "EFFECTS", "DIGITAL EFFECTS" };
    // Reached when neither the name nor the NRPN is known, so the PAGE and SECTION items are never
    // empty.
    return { "INTERFACE", "OPERATIONAL CONTROL" };
}

bool isPerformancePortamentoInterfaceParameter (const juce::String& name, int nrpn)
{
    // The prefix test ignores case, so callers may pass the name as it is. The number range covers
    // settings whose names start otherwise.
    return name.startsWithIgnoreCase ("PORTAMENTO ") || isInRange (nrpn, 3968, 3984);
}

bool isPerformanceWheelInterfaceParameter (const juce::String& name, int nrpn)
{
    // Only "PITCH WHEEL " is recognised by name; a setting whose name starts with "MOD WHEEL " is
    // placed here by its NRPN.
    return name.startsWithIgnoreCase ("PITCH WHEEL ") || isOneOf (nrpn, { 3845, 3846, 4098, 4099 });
}

bool isOnOffInterfaceParameter (const juce::String& upperCaseName, int nrpn, int minRaw, int maxRaw)
{
    // A switch needs two different ends, since the fallback rule tells off from on by comparing
    // with minRaw.
    if (maxRaw <= minRaw)
        return false;
    const auto& u = upperCaseName;
    // " ENABLE " with a blank on both sides catches names that carry more words after it. Of the
    // switch NRPNs in onOffNrpns only 2610..2612 are tested here; the others get their "OFF" and
    // "ON" from formatInterfaceParameterDisplayValueText, which the builder and the range text ask
    // before the fallback. The distortion outputs are compared as whole names because "ANALOG
    // DISTORTION OUTPUT" alone is an amount.
    return isInRange (nrpn, 2610, 2612) || u.endsWith (" ENABLE") || u.contains (" ENABLE ") || u.contains (" BYPASS")
           || u.contains (" INVERT")
           || isOneOf (u, { "FILTER FEEDBACK", "VOICE MIX VOICE OUTPUT", "ANALOG DISTORTION MAIN OUTPUT",
                            "ANALOG DISTORTION DFX1 OUTPUT", "ANALOG DISTORTION DFX2 OUTPUT" });
}

bool isModAmountInterfaceParameter (const juce::String& name)
{
    // Upper case is made here, so unlike isOnOffInterfaceParameter this test takes the name in any
    // spelling.
    const auto upper = name.toUpperCase();
    const auto isLevel = upper.endsWith (" LEVEL");
    if (! isLevel && ! upper.endsWith (" OFFSET"))
        return false;
    if (upper.contains (" MOD "))
        return true;
    // The oscillator tabs ("OSC1 MOD1", "OSC2 PWM", "OSC1 OSC2FM") have no " MOD " in their
    // names, yet their level and offset are mod amounts like every other tab's.
    const auto tab = upper.dropLastCharacters (isLevel ? 6 : 7).trim();
    return A6ModRouting::getTabIndex (tab) >= 0;
}

bool isEffectAmountInterfaceParameter (const juce::String& name, int nrpn)
{
    // The numbers decide first, so a wired amount is recognised under any name; the name prefixes
    // below also serve settings without an NRPN.
    if (isOneOf (nrpn, { 3072, 3073, 3331, 3332 }) || isInRange (nrpn, 3604, 3631))
        return true;
    const auto upper = name.toUpperCase();
    return upper.startsWith ("VOICE MIX LEVEL") || upper.startsWith ("VOICE MIX PAN")
           || upper.startsWith ("ANALOG DISTORTION SEND") || upper.startsWith ("ANALOG DISTORTION OUTPUT");
}

juce::String formatAnalogDistortionOutputRouteText (int routeMask)
{
    // Values outside the mask are held to the nearest end, not cut to their low bits: 9 becomes 7
    // and shows all three outputs, and a negative value becomes 0 and shows "OFF".
    const auto mask = std::clamp (routeMask, 0, 7);
    juce::StringArray outputs;
    if ((mask & 1) != 0)
        outputs.add ("MAIN");
    if ((mask & 2) != 0)
        outputs.add ("DFX1");
    // After the clamp, above 3 means exactly that bit 2 is set. A mask of 6 gives "DFX1 + DFX2".
    if (mask > 3)
        outputs.add ("DFX2");
    return outputs.isEmpty() ? juce::String ("OFF") : outputs.joinIntoString (" + ");
}
} // namespace A6ParameterDetails
