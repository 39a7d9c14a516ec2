/*
 * Turns target id strings into the things a controller can drive, and back: macros, mod-tab
 * fields, interface controls, effect cells and table parameters. Each kind has its own prefix, and
 * its parser gives an empty result or -1 for an id of another kind, so callers can try the kinds
 * in turn. Fixed tables supply the NRPN numbers and names, while the interface snapshot and the
 * lookup callbacks supply what depends on the current state. The two functions at the end combine
 * the parsers to decide whether an id can be assigned and what it is called. No mutable state is
 * kept here.
 */
#include "data/control/A6MidiControlTargets.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/util/JsonNumbers.h"

#include <array>
#include <cmath>

namespace A6MidiControlTargets
{
namespace
{
// One mod tab's NRPN numbers, with none where the tab lacks that control. The alias is a second
// accepted tab name, or null.
struct ModTabRow
{
    const char* name;
    const char* alias;
    int enable, source, destination, level, offset;
};

// Has to stay negative, because getMidiControlModTarget recognises an absent control by a number
// below 0.
constexpr int none = -1;

// Level comes before offset in each row, although the offset number is often the smaller: CLOCK
// MOD has level 651 and offset 650. The array size must equal the number of rows, since a larger
// one would add rows with a null name. PORTAMENTO MOD uses 3977 for both enable and source.
constexpr std::array<ModTabRow, 47> modTabRows { {
    { "CLOCK MOD", nullptr, 648, 649, none, 651, 650 },
    { "PORTAMENTO MOD", nullptr, 3977, 3977, none, 3973, 3972 },
    { "SEQUENCER MOD", nullptr, 824, 825, none, 827, 826 },
    { "ARP MOD", nullptr, 917, 918, none, 920, 919 },
    { "OSC1 OSC2FM", nullptr, 1956, 1966, 1971, 1981, 1976 },
    { "OSC1 PWM", nullptr, 1957, 1967, 1972, 1982, 1977 },
    { "OSC1 MOD1", nullptr, 1958, 1968, 1973, 1983, 1978 },
    { "OSC1 MOD2", nullptr, 1959, 1969, 1974, 1984, 1979 },
    { "OSC1 MOD3", nullptr, 1960, 1970, 1975, 1985, 1980 },
    { "OSC2 PWM", nullptr, 2073, 2081, 2085, 2093, 2089 },
    { "OSC2 MOD1", nullptr, 2074, 2082, 2086, 2094, 2090 },
    { "OSC2 MOD2", nullptr, 2075, 2083, 2087, 2095, 2091 },
    { "OSC2 MOD3", nullptr, 2076, 2084, 2088, 2096, 2092 },
    { "OSC 1 LEVEL MOD", nullptr, 2197, 2203, none, 2209, 2215 },
    { "OSC 2 LEVEL MOD", nullptr, 2198, 2204, none, 2210, 2216 },
    { "SUB OSC 1 LEVEL MOD", nullptr, 2199, 2205, none, 2211, 2217 },
    { "SUB OSC 2 LEVEL MOD", nullptr, 2200, 2206, none, 2212, 2218 },
    { "RING MOD LEVEL MOD", nullptr, 2201, 2207, none, 2213, 2219 },
    { "NOISE/EXTERNAL LEVEL MOD", "NOISE/EXT LEVEL MOD", 2202, 2208, none, 2214, 2220 },
    { "FILTER 1 MOD 1", nullptr, 2319, 2322, 2325, 2331, 2328 },
    { "FILTER 1 MOD 2", nullptr, 2318, 2323, 2326, 2332, 2329 },
    { "FILTER 1 MOD 3", nullptr, 2317, 2324, 2327, 2333, 2330 },
    { "FILTER 2 MOD 1", nullptr, 2447, 2450, 2453, 2459, 2456 },
    { "FILTER 2 MOD 2", nullptr, 2446, 2451, 2454, 2460, 2457 },
    { "FILTER 2 MOD 3", nullptr, 2445, 2452, 2455, 2461, 2458 },
    { "FILTER 1 LOW PASS MOD", nullptr, 2579, 2585, none, 2591, 2597 },
    { "FILTER 1 HIGH PASS MOD", nullptr, 2580, 2586, none, 2592, 2598 },
    { "FILTER 1 BAND PASS MOD", nullptr, 2581, 2587, none, 2593, 2599 },
    { "PRE FILTER MOD", nullptr, 2582, 2588, none, 2594, 2600 },
    { "FILTER 2 LOW PASS MOD", nullptr, 2583, 2589, none, 2595, 2601 },
    { "FILTER 1 MIX LEVEL MOD", "PRE-FILTER SOURCE MOD", 2584, 2590, none, 2596, 2602 },
    { "ENV 1 MOD 1", nullptr, 2707, 2740, 2743, 2749, 2746 },
    { "ENV 1 MOD 2", nullptr, 2708, 2741, 2744, 2750, 2747 },
    { "ENV 1 MOD 3", nullptr, 2709, 2742, 2745, 2751, 2748 },
    { "ENV 2 MOD 1", nullptr, 2835, 2868, 2871, 2877, 2874 },
    { "ENV 2 MOD 2", nullptr, 2836, 2869, 2872, 2878, 2875 },
    { "ENV 2 MOD 3", nullptr, 2837, 2870, 2873, 2879, 2876 },
    { "ENV 3 MOD 1", nullptr, 2963, 2996, 2999, 3005, 3002 },
    { "ENV 3 MOD 2", nullptr, 2964, 2997, 3000, 3006, 3003 },
    { "ENV 3 MOD 3", nullptr, 2965, 2998, 3001, 3007, 3004 },
    { "VOICE MIX MOD", nullptr, 3076, 3080, 3081, 3083, 3082 },
    { "ANALOG DISTORTION MOD", nullptr, 3330, 3338, none, 3340, 3339 },
    { "DIGITAL EFFECTS MOD", nullptr, 3585, 3594, 3596, 3600, 3598 },
    { "LFO 1 MOD", nullptr, 1033, 1036, 1037, 1039, 1038 },
    { "LFO 2 MOD", nullptr, 1161, 1164, 1165, 1167, 1166 },
    { "LFO 3 MOD", nullptr, 1289, 1292, 1293, 1295, 1294 },
    { "S&H MOD", nullptr, 1421, 1424, none, 1426, 1425 },
} };

// Names an interface control by its NRPN. A number becomes an interface target only through this
// table, and it also needs a case in getMidiControlInterfaceTarget, or its value and text stay at
// their defaults.
struct InterfaceTargetRow
{
    int nrpn;
    const char* name;
};

constexpr std::array<InterfaceTargetRow, 13> interfaceTargetRows { {
    { 1793, "OSC ENGINE" },
    { 1794, "FILTER ENGINE" },
    { 3072, "VOICE MIX LEVEL" },
    { 3073, "VOICE MIX PAN" },
    { 3077, "VOICE MIX VOICE OUTPUT" },
    { 3078, "VOICE MIX OUTPUT" },
    { 3331, "ANALOG DISTORTION SEND" },
    { 3332, "ANALOG DISTORTION OUTPUT" },
    { 3333, "ANALOG DISTORTION TYPE" },
    { 3334, "ANALOG DISTORTION DFX1 OUTPUT" },
    { 3335, "ANALOG DISTORTION DFX2 OUTPUT" },
    { 3336, "ANALOG DISTORTION MAIN OUTPUT" },
    { 3603, "DIGITAL EFFECTS SELECTION" },
} };

// Ties a routing field to the word that ends its target id and to the suffix of its display name.
struct FieldInfo
{
    A6ModRouting::ControlField field;
    const char* word;
    const char* displaySuffix;
};

// The words must be lower case, because the parser lower-cases the id's last part before
// comparing. They are also written into ids, so changing one stops existing ids from resolving.
constexpr std::array<FieldInfo, 5> fields { {
    { A6ModRouting::ControlField::enable, "enable", " ENABLE" },
    { A6ModRouting::ControlField::source, "source", " SOURCE" },
    { A6ModRouting::ControlField::destination, "destination", " DESTINATION" },
    { A6ModRouting::ControlField::level, "level", " LEVEL" },
    { A6ModRouting::ControlField::offset, "offset", " OFFSET" },
} };

int prefixLength (const char* prefix)
{
    return (int) std::char_traits<char>::length (prefix);
}

// Rounded to the nearest integer, halves away from zero, and held to 0..4095.
int interfaceRaw (double value)
{
    return juce::jlimit (0, 4095, (int) std::lround (value));
}

// Spreads the items evenly over 0..4095, with the first at 0 and the last at 4095. Index 2 of 5
// items gives 2 x 4095 / 4 = 2047.5, which rounds to 2048.
int selectorRaw (const InterfaceSnapshot::Selector& selector)
{
    // A single item would make the divisor below zero, so fewer than two items read as 0.
    if (selector.itemCount < 2)
        return 0;
    // An index of -1 counts as the first item, and one past the end as the last.
    const auto index = juce::jlimit (0, selector.itemCount - 1, selector.selectedIndex);
    return interfaceRaw ((double) index * 4095.0 / (double) (selector.itemCount - 1));
}

juce::String onOffText (bool on)
{
    return on ? "ON" : "OFF";
}

// Gives none both for a control the tab lacks and for a field value outside the cases, so callers
// need a single check for a negative number.
int nrpnOfField (const ModNrpnSpec& spec, A6ModRouting::ControlField field)
{
    switch (field)
    {
        case A6ModRouting::ControlField::enable:
            return spec.enableNrpn;
        case A6ModRouting::ControlField::source:
            return spec.sourceNrpn;
        case A6ModRouting::ControlField::destination:
            return spec.destinationNrpn;
        case A6ModRouting::ControlField::level:
            return spec.levelNrpn;
        case A6ModRouting::ControlField::offset:
            return spec.offsetNrpn;
    }
    return none;
}
} // namespace

int getMacroIndexForMidiControlTargetId (const juce::String& id)
{
    if (! id.startsWith (macroPrefix))
        return -1;
    // Ids count macros from 1 while callers use indexes from 0: the number 3 gives index 2, and 0
    // or 9 gives -1.
    const auto number = JsonNumbers::leadingInteger (id.substring (prefixLength (macroPrefix)));
    return number >= 1 && number <= 8 ? number - 1 : -1;
}

// Searches the table for an exact, case-sensitive match on name or alias. The result carries the
// main name in either case: "NOISE/EXT LEVEL MOD" returns a spec named "NOISE/EXTERNAL LEVEL MOD".
std::optional<ModNrpnSpec> getModNrpnSpecForTabName (const juce::String& tabName)
{
    for (const auto& row : modTabRows)
    {
        if (tabName == row.name || (row.alias != nullptr && tabName == row.alias))
        {
            ModNrpnSpec spec;
            spec.tabName = row.name;
            spec.enableNrpn = row.enable;
            spec.sourceNrpn = row.source;
            spec.destinationNrpn = row.destination;
            spec.levelNrpn = row.level;
            spec.offsetNrpn = row.offset;
            return spec;
        }
    }
    return std::nullopt;
}

juce::String getMidiControlModTargetId (const juce::String& tabName, A6ModRouting::ControlField field)
{
    // The fallback for a field that is not in the table. No field uses this word, so
    // getMidiControlModTarget rejects an id that ends in it.
    juce::String word ("tab");
    for (const auto& info : fields)
        if (info.field == field)
            word = info.word;
    return juce::String (modPrefix) + tabName.trim() + ":" + word;
}

// Reverses getMidiControlModTargetId, then checks the parts against the tables: the id must have a
// known field word, a known tab, and a control of that kind on the tab.
std::optional<ModTarget> getMidiControlModTarget (const juce::String& id)
{
    if (! id.startsWith (modPrefix))
        return std::nullopt;

    const auto rest = id.substring (prefixLength (modPrefix));
    // The builder puts the field word after the last colon, so splitting there leaves any earlier
    // colon in the tab name.
    const auto split = rest.lastIndexOfChar (':');
    if (split < 0)
        return std::nullopt;

    // Spaces around either part are ignored, but only the field word ignores case; the tab must be
    // spelled as in the table.
    const auto tab = rest.substring (0, split).trim();
    const auto word = rest.substring (split + 1).trim().toLowerCase();

    const FieldInfo* info = nullptr;
    for (const auto& candidate : fields)
        if (word == candidate.word)
            info = &candidate;
    if (info == nullptr || tab.isEmpty())
        return std::nullopt;

    const auto spec = getModNrpnSpecForTabName (tab);
    if (! spec.has_value())
        return std::nullopt;

    const auto nrpn = nrpnOfField (*spec, info->field);
    // CLOCK MOD has no destination control, for example, so its destination id is not a target.
    if (nrpn < 0)
        return std::nullopt;

    ModTarget target;
    // Keeps the spelling used in the id, which may be the alias, while the display name below uses
    // the main name.
    target.tabName = tab;
    target.field = info->field;
    target.displayName = juce::String (spec->tabName) + info->displaySuffix;
    target.nrpn = nrpn;
    target.minRaw = 0;
    // Enable runs from 0 to the spec's on value, held to at least 1 so that the range is never
    // empty.
    target.maxRaw = info->field == A6ModRouting::ControlField::enable ? juce::jmax (1, spec->enableOnValue) : 4095;
    return target;
}

juce::String getMidiControlInterfaceTargetId (int nrpn)
{
    return juce::String (interfacePrefix) + juce::String (nrpn);
}

// Accepts any number from 0 up, listed or not. Callers that need a real control also check that
// getMidiControlInterfaceTargetName returns a name.
std::optional<int> getNrpnForMidiControlInterfaceTargetId (const juce::String& id)
{
    if (! id.startsWith (interfacePrefix))
        return std::nullopt;
    const auto nrpn = JsonNumbers::leadingInteger (id.substring (prefixLength (interfacePrefix)));
    if (nrpn < 0)
        return std::nullopt;
    return nrpn;
}

juce::String getMidiControlInterfaceTargetName (int nrpn)
{
    for (const auto& row : interfaceTargetRows)
        if (row.nrpn == nrpn)
            return row.name;
    // An empty name is how callers recognise a number that is not an interface control.
    return {};
}
// Builds the target from the snapshot passed in, so its value is as current as that snapshot. A
// number without a name yields nothing, which keeps the switch below to listed controls.
std::optional<InterfaceTarget> getMidiControlInterfaceTarget (int nrpn, const InterfaceSnapshot& snapshot)
{
    const auto name = getMidiControlInterfaceTargetName (nrpn);
    if (name.isEmpty())
        return std::nullopt;

    InterfaceTarget target;
    target.name = name;
    target.nrpn = nrpn;
    const auto setOnOff = [&target] (bool on)
    {
        // A switch reads back as one end of the full range, not as 0 or 1 like a mod tab's enable
        // field.
        target.currentRaw = on ? 4095 : 0;
        target.valueText = onOffText (on);
    };
    // An amount's text is the one its value box shows for the raw value held.
    const auto setAmount = [&target] (int raw, bool isPan)
    {
        // Clamping comes first so that the text describes the value stored in the target.
        target.currentRaw = juce::jlimit (0, 4095, raw);
        target.valueText = A6EffectValueText::formatEffectAmountRawValue (target.currentRaw, isPan);
    };

    switch (nrpn)
    {
        case 1793:
        case 1794:
        {
            const auto& selector = nrpn == 1793 ? snapshot.oscEngine : snapshot.filterEngine;
            target.currentRaw = selectorRaw (selector);
            target.valueText = selector.text;
            break;
        }
        case 3072:
            setAmount (snapshot.voiceMixLevelRaw, false);
            break;
        case 3073:
            setAmount (snapshot.voiceMixPanRaw, true);
            target.usesPanDisplay = true;
            break;
        case 3077:
            setOnOff (snapshot.voiceOutputOn);
            break;
        case 3078:
        {
            static constexpr std::array<int, 3> routeRaws { 1365, 2730, 4095 };
            static constexpr std::array<const char*, 3> routeTexts { "MAIN", "AUX", "OFF" };
            // Routes count from 1, so the clamped id less one is the array index: 2 gives 2730 and
            // "AUX". A route of 0 reads as MAIN and one of 9 as OFF.
            const auto route = (size_t) juce::jlimit (1, 3, snapshot.voiceMixOutputRoute) - 1;
            target.currentRaw = routeRaws[route];
            target.valueText = routeTexts[route];
            break;
        }
        case 3331:
            setAmount (snapshot.analogDistortionSendRaw, false);
            break;
        case 3332:
            setAmount (snapshot.analogDistortionOutputRaw, false);
            break;
        case 3333:
        {
            static constexpr std::array<int, 4> typeRaws { 1011, 2039, 3067, 4095 };
            // The four values lie 1028 apart and end at 4095. The id is clamped to 1..4 before
            // indexing, but the text comes from the snapshot as it is.
            target.currentRaw = typeRaws[(size_t) juce::jlimit (1, 4, snapshot.analogDistortionTypeId) - 1];
            target.valueText = snapshot.analogDistortionTypeText;
            break;
        }
        case 3334:
            // Each output has its own bit: 2 for DFX1, 4 for DFX2 and 1 for main. Route bits of 5
            // therefore show main and DFX2 on and DFX1 off.
            setOnOff ((snapshot.analogDistortionRouteBits & 2) != 0);
            break;
        case 3335:
            setOnOff ((snapshot.analogDistortionRouteBits & 4) != 0);
            break;
        case 3336:
            setOnOff ((snapshot.analogDistortionRouteBits & 1) != 0);
            break;
        case A6DigitalEffects::selectionNrpn:
            target.currentRaw = A6DigitalEffects::digitalEffectSelectionRawForIndex (snapshot.selectedDigitalEffect);
            target.valueText = snapshot.selectedDigitalEffectName;
            break;
        default:
            break;
    }
    return target;
}

// The id puts the NRPN first although it is the last argument: row 2, column 1 and NRPN 3610 end
// in "3610:2:1". The parser below relies on this order.
juce::String getMidiControlEffectTargetId (std::size_t row, std::size_t column, int nrpn)
{
    return juce::String (effectPrefix) + juce::String (nrpn) + ":" + juce::String ((int) row) + ":"
           + juce::String ((int) column);
}

std::optional<EffectTargetId> parseMidiControlEffectTargetId (const juce::String& id)
{
    if (! id.startsWith (effectPrefix))
        return std::nullopt;
    juce::StringArray pieces;
    pieces.addTokens (id.substring (prefixLength (effectPrefix)), ":", "");
    pieces.trim();
    // Empty pieces go before the count, so a doubled colon does not matter: "3610::2:1" still has
    // three pieces.
    pieces.removeEmptyStrings();
    if (pieces.size() != 3)
        return std::nullopt;

    const auto nrpn = JsonNumbers::leadingInteger (pieces[0]);
    const auto row = JsonNumbers::leadingInteger (pieces[1]);
    const auto column = JsonNumbers::leadingInteger (pieces[2]);
    // Only the grid's own NRPNs can ever name a cell.
    if (nrpn < 3604 || nrpn > 3638 || row < 0 || row > 5 || column < 0 || column > 5)
        return std::nullopt;
    return EffectTargetId { nrpn, (std::size_t) row, (std::size_t) column };
}

bool isValidMidiControlEffectTargetId (const juce::String& id)
{
    return parseMidiControlEffectTargetId (id).has_value();
}

namespace
{
// Names the cell only while the lookup reports the same NRPN there as the id holds. If the cell
// now has another parameter, the result is empty, so the id never borrows that parameter's name.
std::optional<juce::String> resolvingEffectCellName (const juce::String& id, const TargetLookup& lookup)
{
    const auto parsed = parseMidiControlEffectTargetId (id);
    // An unset callback has to be caught here, because calling an empty function object throws.
    if (! parsed.has_value() || lookup.effectCell == nullptr)
        return std::nullopt;
    const auto cell = lookup.effectCell (parsed->row, parsed->column);
    if (! cell.has_value() || cell->first != parsed->nrpn)
        return std::nullopt;
    return cell->second;
}

std::optional<juce::String> parameterName (const juce::String& id, const TargetLookup& lookup)
{
    return lookup.parameterDisplayName != nullptr ? lookup.parameterDisplayName (id) : std::nullopt;
}
} // namespace

// Tries the kinds that need only the id and the fixed tables first, and asks the parameter
// callback last. An effect id passes on its form and ranges alone, so it stays assignable while
// its cell shows something else.
bool isMidiControlAssignableTargetId (const juce::String& id, const TargetLookup& lookup)
{
    if (id.isEmpty())
        return false;
    if (id == morphTargetId || getMacroIndexForMidiControlTargetId (id) >= 0)
        return true;
    if (getMidiControlModTarget (id).has_value())
        return true;
    // The number alone is not enough, since the parser accepts unlisted ones; the table has to
    // name it too.
    if (const auto nrpn = getNrpnForMidiControlInterfaceTargetId (id);
        nrpn.has_value() && getMidiControlInterfaceTargetName (*nrpn).isNotEmpty())
        return true;
    if (isValidMidiControlEffectTargetId (id))
        return true;
    return parameterName (id, lookup).has_value();
}

// Goes from exact names to generic ones, so an id that parses but has no current name still gets a
// readable label. Names taken from tables or callbacks are upper-cased.
juce::String getMidiControlTargetDisplayName (const juce::String& id, const TargetLookup& lookup)
{
    if (id == morphTargetId)
        return "MORPH KNOB";
    if (const auto macro = getMacroIndexForMidiControlTargetId (id); macro >= 0)
        return "MACRO " + juce::String (macro + 1);
    if (const auto mod = getMidiControlModTarget (id))
        return mod->displayName.toUpperCase();
    // Kept for two uses: the table name here, and the numbered fallback further down when the
    // table has none.
    const auto interfaceNrpn = getNrpnForMidiControlInterfaceTargetId (id);
    if (interfaceNrpn.has_value())
        if (const auto name = getMidiControlInterfaceTargetName (*interfaceNrpn); name.isNotEmpty())
            return name.toUpperCase();
    if (const auto cellName = resolvingEffectCellName (id, lookup))
        return cellName->toUpperCase();
    if (interfaceNrpn.has_value())
        return "INTERFACE NRPN " + juce::String (*interfaceNrpn);
    // Reached when the cell lookup gave no name, for instance because the cell now holds another
    // NRPN; the label then shows the id's own number.
    if (const auto parsed = parseMidiControlEffectTargetId (id))
        return "DIGITAL EFFECTS PARAMETER " + juce::String (parsed->nrpn);
    if (const auto name = parameterName (id, lookup))
        return name->toUpperCase();
    // Also the answer for an empty id, and for a parameter id when no parameter callback is set.
    return "NO ASSIGNABLE PARAMETER SELECTED";
}
} // namespace A6MidiControlTargets
