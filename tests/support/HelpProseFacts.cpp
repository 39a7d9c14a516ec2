/*
 * Checks the help prose against the texts the program itself shows for the same values.
 * buildRecords makes one record for each help entry and each effect family, and the builder for
 * its kind fills in the facts, the texts and labels the details must hold, and the NRPNs the prose
 * may name. checkRecord then returns the rules a record breaks, as an empty list when all hold,
 * and formatReviewSheet prints facts, prose and broken rules side by side for a reader. Records
 * point at the help entries instead of copying them. The facts come from the same formatting
 * functions as the display, so a changed range or label shows up here as a broken rule.
 */
#include "HelpProseFacts.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/effects/A6ParameterDetailsDigitalEffects.h"
#include "data/help/A6ParameterHelpPage.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ParameterDetails.h"
#include "data/params/A6Parameters.h"
#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>

namespace HelpProseFacts
{
namespace
{
using A6ParameterDetails::formatInterfaceParameterDisplayValueText;
using A6ParameterDetails::formatInterfaceParameterFallbackValueText;
using A6ParameterDetails::formatInterfaceParameterRangeText;

//==============================================================================
// Interface values: the NRPN and the name each help id is shown for. The names are those
// the window passes when it shows the value in the sidebar; a help id reached through
// several NRPNs lists them all (-1 stands for the form without NRPN).
struct InterfaceValue
{
    const char* helpId;
    const char* name;
    std::vector<int> nrpns;
    // The raw range that is swept for labels and whose two ends become facts. Rows that give none
    // use 0 to 4095.
    int minRaw = 0;
    int maxRaw = 4095;
};

// Both ends are included: 3604 to 3609 gives six numbers. A last below first gives an empty list.
std::vector<int> nrpnRange (int first, int last)
{
    std::vector<int> nrpns;
    for (int n = first; n <= last; ++n)
        nrpns.push_back (n);
    return nrpns;
}

// Built on the first call and unchanged afterwards; buildRecords keeps pointers to its rows. A row
// with several NRPNs collects the facts of all of them in one record. 3609 stands in both grid
// rows, as the first of one range and the last of the other, so the prose of either may name it.
const std::vector<InterfaceValue>& interfaceValues()
{
    static const std::vector<InterfaceValue> values {
        { "effects.voiceOutput", "VOICE MIX VOICE OUTPUT", { 3077 }, 0, 1 },
        { "effects.voiceLevel", "VOICE MIX LEVEL", { 3072 } },
        { "effects.voicePan", "VOICE MIX PAN", { 3073 } },
        { "effects.voiceProgramOutput", "VOICE MIX OUTPUT", { 3078 } },
        { "effects.distortionSend", "ANALOG DISTORTION SEND", { 3331 } },
        { "effects.distortionOutput", "ANALOG DISTORTION OUTPUT", { 3332 } },
        { "effects.distortionType", "ANALOG DISTORTION TYPE", { 3333 } },
        { "effects.distortionRoute", "ANALOG DISTORTION OUTPUT ROUTE", { -1, 3334, 3335, 3336 }, 0, 7 },
        { "effects.digitalEffect", "DIGITAL EFFECTS SELECTION", { 3603 } },
        { "effects.digitalCategory", "DIGITAL EFFECTS CATEGORY", { -1 }, 1, 7 },
        { "effects.digitalParams", "DIGITAL EFFECTS PARAMETER", nrpnRange (3609, 3638) },
        { "effects.digitalConfigParams", "DIGITAL EFFECTS CONFIG PARAMETER", nrpnRange (3604, 3609) },
        { "filter2.input", "FILTER 2 INPUT", { 2465 } },
        { "filter.bpInvert", "BP INVERT", { 2609 }, 0, 1 },
        { "filter.bypass", "FILTER BYPASS", { 2337 }, 0, 1 },
        { "filter.feedback", "FILTER FEEDBACK", { 2228 }, 0, 1 },
        { "noiseExt.source", "NOISE/EXT SOURCE", { 2182, 2227 } },
        { "keyboard_start", "KEYBOARD START", { 652 } },
        { "clock_mod_vox", "CLOCK MOD VOX", { 643 } },
        { "keyboard_polyphony", "KEYBOARD POLYPHONY", { 3716 } },
        { "keyboard_assign", "KEYBOARD ASSIGN", { 3718 } },
        { "arp_run", "ARP RUN", { 897 } },
        { "arp_chord", "ARP CHORD", { 899 } },
        { "arp_latch", "ARP LATCH", { 901 } },
        { "arp_type", "ARP TYPE", { 903 } },
        { "arp_center", "ARP CENTER", { 905 } },
        { "arp_sync_source", "ARP SYNC SOURCE", { 907 } },
        { "arp_step_size", "ARP STEP SIZE", { 908 } },
        { "arp_trigger_enable", "ARP TRIGGER ENABLE", { 910 } },
        { "arp_trigger_source_type", "ARP TRIGGER SOURCE TYPE", { 911 } },
        { "arp_trigger_level", "ARP TRIGGER LEVEL", { 912 } },
        { "arp_trigger_type", "ARP TRIGGER TYPE", { 913 } },
        { "arp_retrigger", "ARP RE-TRIGGER", { 914 } },
        { "arp_trigger_vox", "ARP TRIGGER VOX", { 915 } },
        { "arp_trigger_mode", "ARP TRIGGER MODE", { 916 } },
        { "portamento_curve", "PORTAMENTO CURVE", { 3968 } },
        { "portamento_enable", "PORTAMENTO ENABLE", { 3975, 3976 }, 0, 1 },
        { "portamento_osc_enable", "PORTAMENTO OSC ENABLE", { 3978 } },
        { "portamento_filter_enable", "PORTAMENTO FILTER ENABLE", { 3979 } },
        { "portamento_mode", "PORTAMENTO MODE", { 3980 } },
        { "portamento_speed", "PORTAMENTO SPEED", { 3981 } },
        { "portamento_stereo_mode", "PORTAMENTO KEYBOARD", { 3983 } },
        { "pitch_wheel_top_curve", "PITCH WHEEL TOP CURVE", { 3842 } },
        { "pitch_wheel_bottom_curve", "PITCH WHEEL BOTTOM CURVE", { 3844 } },
        { "pitch_wheel_osc_1", "PITCH WHEEL OSC 1", { 3845 }, 0, 1 },
        { "pitch_wheel_osc_2", "PITCH WHEEL OSC 2", { 3846 }, 0, 1 },
        { "mod_wheel_curve", "MOD WHEEL CURVE", { 4098 } },
    };
    return values;
}

// The dotted performance ids explain the same settings as their underscored twins.
const std::map<juce::String, juce::String>& dottedTwins()
{
    // The right-hand side must be a help id of interfaceValues, or the twin's entry finds no
    // interface value. For example performance.arp.run is looked up as arp_run and so gets the
    // facts of NRPN 897.
    static const std::map<juce::String, juce::String> twins {
        { "performance.clock.start", "keyboard_start" },
        { "performance.clock.modvox", "clock_mod_vox" },
        { "performance.keyboard.polyphony", "keyboard_polyphony" },
        { "performance.keyboard.assign", "keyboard_assign" },
        { "performance.arp.syncsource", "arp_sync_source" },
        { "performance.arp.stepsize", "arp_step_size" },
        { "performance.arp.type", "arp_type" },
        { "performance.arp.center", "arp_center" },
        { "performance.arp.chord", "arp_chord" },
        { "performance.arp.run", "arp_run" },
        { "performance.arp.latch", "arp_latch" },
        { "performance.arp.trigger.enable", "arp_trigger_enable" },
        { "performance.arp.trigger.source", "arp_trigger_source_type" },
        { "performance.arp.trigger.level", "arp_trigger_level" },
        { "performance.arp.trigger.type", "arp_trigger_type" },
        { "performance.arp.trigger.retrigger", "arp_retrigger" },
        { "performance.arp.trigger.vox", "arp_trigger_vox" },
        { "performance.arp.trigger.mode", "arp_trigger_mode" },
        { "performance.portamento.speed", "portamento_speed" },
        { "performance.portamento.mode", "portamento_mode" },
        { "performance.portamento.curve", "portamento_curve" },
        { "performance.portamento.oscenable", "portamento_osc_enable" },
        { "performance.portamento.filterenable", "portamento_filter_enable" },
        { "performance.portamento.stereomode", "portamento_stereo_mode" },
        { "performance.portamento.enable", "portamento_enable" },
        { "performance.wheel.topcurve", "pitch_wheel_top_curve" },
        { "performance.wheel.bottomcurve", "pitch_wheel_bottom_curve" },
        { "performance.modwheel.curve", "mod_wheel_curve" },
        { "performance.wheel.osc1", "pitch_wheel_osc_1" },
        { "performance.wheel.osc2", "pitch_wheel_osc_2" },
    };
    return twins;
}

// Single justified exceptions to the rules, each with its reason.
struct Exception
{
    // Must equal the id of the help entry itself: the waiver is matched before any dotted twin is
    // considered, so a twin would need a row of its own.
    const char* helpId;
    const char* reason;
};
// A waiver lifts the required texts and the required labels. The rules on empty fields, numbers
// with units, help ids and NRPNs still hold for the record.
constexpr Exception exceptions[] {
    { "effects.digitalConfigParams",
      "interface amount range waived: a CONFIG cell is shown with the range text of its own label "
      "(0.00 TO 100.00 for SEND and the outputs), never with the interface amount range" },
};

//==============================================================================
// Labels of more than this many settings are named by their two ends only.
constexpr int maxLabelsNamedInFull = 9;

// Drops empty texts, so a formatter that has nothing to say leaves no blank fact or requirement.
// The comparison respects case.
void addUnique (juce::StringArray& list, const juce::String& text)
{
    if (text.isNotEmpty())
        list.addIfNotAlreadyThere (text);
}

// A label table of a table parameter, in the order of its raw values.
bool hasLabelTable (const A6ParameterInfo& info)
{
    const juce::String id (info.id);
    // What follows the first dot: sh.periodsize gives periodsize. An id without a dot gives an
    // empty suffix, which none of the lists below holds.
    const auto suffix = id.fromFirstOccurrenceOf (".", false, false);
    if (id == "osc.nzext.source" || id == "postfilter.noiseext")
        return true;
    // An index of 0 means the id belongs to no LFO; the envelope test below works the same way.
    if (A6ValueText::getLfoIndexFromParameterId (id) != 0)
        return juce::StringArray { "shape",      "polarity",   "triggersource", "triggertype",
                                   "syncsource", "periodsize", "startson" }
            .contains (suffix);
    if (id.startsWith ("sh."))
        return juce::StringArray { "samplesource", "triggersource", "triggertype", "syncsource", "periodsize" }
            .contains (suffix);
    if (A6ValueText::getEnvelopeIndexFromParameterId (id) != 0)
        return juce::StringArray { "shape",       "smoothslope", "polarity",  "triggersource", "triggerpolarity",
                                   "triggermode", "trigselect",  "loopstart", "loopend",       "loopcount",
                                   "looptype",    "reset",       "keybase" }
            .contains (suffix);
    return false;
}

// The distinct texts of a sweep over raw values, in the order they first appear. A text
// holds over a run of raw values, so only a change of text is looked up in the list.
template <typename TextAt>
juce::StringArray sweepTexts (int minRaw, int maxRaw, TextAt&& textAt)
{
    juce::StringArray texts;
    juce::String previous;
    for (int raw = minRaw; raw <= maxRaw; ++raw)
    {
        auto text = textAt (raw);
        // A text that comes back after another one does get here again, but addUnique keeps it
        // out: A, A, B, A gives A, B.
        if (raw == minRaw || text != previous)
            addUnique (texts, text);
        previous = std::move (text);
    }
    return texts;
}

juce::StringArray parameterLabels (const A6ParameterInfo& info)
{
    // The three LFOs and the three envelopes share their label tables: sweep each once.
    static std::map<juce::String, juce::StringArray> sweptByTable;
    // Dropping the digits 1, 2 and 3 gives the ids of sibling modules one key: lfo1.shape and
    // lfo3.shape both become lfo.shape. This relies on the siblings having the same raw range and
    // the same labels, since the later ones get the first one's list.
    const auto table = juce::String (info.id).removeCharacters ("123");
    if (const auto known = sweptByTable.find (table); known != sweptByTable.end())
        return known->second;
    // Upper case, because the label search in checkRecord respects case and the prose is expected
    // to write labels in capitals.
    const auto labels =
        sweepTexts (info.rawMin, info.rawMax,
                    [&] (int raw) { return A6ValueText::formatPanelDropdownValueText (info, raw).toUpperCase(); });
    sweptByTable[table] = labels;
    return labels;
}

juce::StringArray labelsToName (const juce::StringArray& labels, const juce::String& atMin, const juce::String& atMax)
{
    // Nine labels are all required; with ten, the details need to name just the first and the
    // last. If both ends read the same, one remains.
    if (labels.size() <= maxLabelsNamedInFull)
        return labels;
    juce::StringArray ends;
    addUnique (ends, atMin);
    addUnique (ends, atMax);
    return ends;
}

// Splits at blanks, slashes and commas and skips a token with any other character than digits, so
// the words around the numbers drop out: "3975/3976" gives both numbers.
std::set<int> numbersIn (const juce::String& text)
{
    std::set<int> numbers;
    for (const auto& token : juce::StringArray::fromTokens (text, " /,", ""))
        if (token.containsOnly ("0123456789"))
            numbers.insert (token.getIntValue());
    return numbers;
}

// Gathers the facts of a table parameter, then picks what the details must say: its labels, its
// choices, OFF and ON, or its range text.
Record parameterRecord (const ParameterHelpContent& help, const A6ParameterInfo& info)
{
    Record record;
    record.help = &help;
    record.kind = RecordKind::parameter;
    // The value as the display words it, so facts and display cannot drift apart.
    const auto valueAt = [&] (int raw) { return A6ValueText::formatParameterDisplayValueText (info, raw); };
    const auto range = A6ValueText::formatParameterRangeDisplayValue (info, info.displayMin) + " TO "
                       + A6ValueText::formatParameterRangeDisplayValue (info, info.displayMax);
    // The range and both end values are facts for every kind of parameter, even where the branches
    // below require labels instead. Their numbers are the ones the prose may write with a unit.
    addUnique (record.facts, range);
    addUnique (record.facts, valueAt (info.rawMin));
    addUnique (record.facts, valueAt (info.rawMax));
    // A setting that is OFF at the bottom starts its values one raw step above.
    if (valueAt (info.rawMin) == "OFF")
        addUnique (record.facts, valueAt (info.rawMin + 1));
    addUnique (record.facts, A6ParameterDetails::getParameterDetailsSectionName (info));
    record.notes.add ("RANGE " + range + "; values " + valueAt (info.rawMin) + " .. " + valueAt (info.rawMax));
    record.notes.add ("SECTION " + A6ParameterDetails::getParameterDetailsSectionName (info));

    const auto kind = static_cast<A6ParameterKind> (info.kind);
    // Asked before the parameter's kind, so a parameter with a label table is held to its labels
    // whatever kind it has.
    if (hasLabelTable (info))
    {
        const auto labels = parameterLabels (info);
        record.facts.addArray (labels);
        // All labels go into the facts, but a long table requires just its ends. The list is in
        // raw order, so its first and last entries are the ends of the table.
        record.requiredLabels = labelsToName (labels, labels[0], labels[labels.size() - 1]);
        record.notes.add ("labels (" + juce::String (labels.size()) + ") " + labels.joinIntoString (", "));
    }
    else if (kind == A6ParameterKind::enumButtons && info.choiceCount > 0)
    {
        // Choices are all required, however many there are; the limit for label tables is not
        // applied here.
        for (int i = 0; i < info.choiceCount; ++i)
            addUnique (record.requiredLabels, juce::String (info.choices[static_cast<size_t> (i)].label).toUpperCase());
        record.notes.add ("choices " + record.requiredLabels.joinIntoString (", "));
    }
    else if (kind == A6ParameterKind::toggle || kind == A6ParameterKind::latchedButton)
    {
        // A switch reads OFF and ON; its numeric range 0 TO 1 says nothing to a reader.
        record.requiredLabels = { "OFF", "ON" };
    }
    else
    {
        // Without labels or choices the range is the one thing a reader needs, so the details must
        // contain it.
        record.requiredTexts.add (range);
    }
    record.facts.addArray (record.requiredLabels);

    const auto nrpnText = A6ValueText::formatParameterNrpnText (info);
    // Read back from the text shown to the user, so the prose may name just those NRPNs that the
    // display names too.
    record.ownNrpns = numbersIn (nrpnText);
    record.notes.add ("MIDI " + nrpnText);
    return record;
}

// Gathers the facts of an interface value over all its NRPNs. Requirements add up: labels or
// amount ranges found for any one of them must stand in the details.
Record interfaceRecord (const ParameterHelpContent& help, const InterfaceValue& value)
{
    Record record;
    record.help = &help;
    record.kind = RecordKind::interfaceValue;
    const juce::String name (value.name);
    for (const auto nrpn : value.nrpns)
    {
        const auto range = formatInterfaceParameterRangeText (name, nrpn, value.minRaw, value.maxRaw);
        const auto textAt = [&] (int raw)
        {
            // Not every value has a label. The fallback then supplies the plain value, so that the
            // ends of the range still become facts.
            const auto label = formatInterfaceParameterDisplayValueText (name, nrpn, raw);
            return label.isNotEmpty()
                       ? label
                       : formatInterfaceParameterFallbackValueText (name, nrpn, raw, value.minRaw, value.maxRaw);
        };
        addUnique (record.facts, range);
        addUnique (record.facts, textAt (value.minRaw));
        addUnique (record.facts, textAt (value.maxRaw));
        record.notes.add ((nrpn < 0 ? juce::String ("no NRPN") : "NRPN " + juce::String (nrpn)) + ", " + name
                          + ": RANGE " + range + "; values " + textAt (value.minRaw) + " .. " + textAt (value.maxRaw));
        // The form without NRPN (-1) adds its range and end values as facts but no requirement,
        // and -1 must not end up among the NRPNs the prose may name.
        if (nrpn < 0)
            continue;
        record.ownNrpns.insert (nrpn);

        // Every label vocabulary names the bottom of the range too, so a value without a
        // label there has none at all.
        juce::StringArray labels;
        // Testing the bottom value first spares a sweep of up to 4096 raw values for a setting
        // without labels.
        if (formatInterfaceParameterDisplayValueText (name, nrpn, value.minRaw).isNotEmpty())
            labels = sweepTexts (value.minRaw, value.maxRaw,
                                 [&] (int raw) { return formatInterfaceParameterDisplayValueText (name, nrpn, raw); });
        if (! labels.isEmpty())
        {
            record.facts.addArray (labels);
            for (const auto& label : labelsToName (labels, labels[0], labels[labels.size() - 1]))
                addUnique (record.requiredLabels, label);
            record.notes.add ("  labels (" + juce::String (labels.size()) + ") " + labels.joinIntoString (", "));
        }
        else if (A6ParameterDetails::isEffectAmountInterfaceParameter (name, nrpn))
        {
            // A setting with neither labels nor an amount range gets no required text here; the
            // remaining rules still apply to it.
            addUnique (record.requiredTexts, range);
        }
    }
    // The arpeggiator's step size uses the step sizes of the value model, which the
    // interface texts do not list.
    const juce::String id (value.helpId);
    // These labels are facts but not requirements: the prose may cite their numbers without having
    // to list them.
    if (id == "arp_step_size")
        for (const auto label : A6StepSizes::labels())
            addUnique (record.facts, juce::String (label.data(), label.size()));
    // The generic grid records stand for cells, which read the range texts of their labels.
    if (id == "effects.digitalParams" || id == "effects.digitalConfigParams")
    {
        const bool config = id == "effects.digitalConfigParams";
        ParameterHelp::forEachDigitalEffectParameterMapping (
            [&] (const DigitalEffectParameterMapping& cell)
            {
                // Row 0 belongs to the config record and all other rows to the general one: with
                // config true the test keeps row 0, with config false it keeps the rest.
                if ((cell.rowIndex == 0) == config)
                    addUnique (record.facts, A6ParameterDetails::formatDigitalEffectParameterRangeText (
                                                 cell.effectIndex, cell.nrpn, cell.label));
            });
    }
    if (id == "effects.digitalCategory")
        record.facts.addArray (A6DigitalEffects::getA6DigitalEffectCategoryFilters());
    return record;
}

Record modTabRecord (const ParameterHelpContent& help, const juce::String& tab)
{
    Record record;
    record.help = &help;
    record.kind = RecordKind::modTab;
    const auto menu = A6ModRouting::getModDestinationMenuTexts (tab);
    // Unlike a label table, a long menu requires nothing at all, not even its two ends. With up to
    // nine entries each must appear in the details.
    if (menu.size() <= maxLabelsNamedInFull)
        record.requiredTexts = menu;
    record.facts.addArray (menu);
    // Destination ids count from 1, so the loop runs up to and including the menu's size.
    for (int i = 1; i <= menu.size(); ++i)
        addUnique (record.facts, A6ModRouting::getModDestinationTextForId (tab, i));
    // Level and offset have no record of their own in this builder, so their ranges are added
    // here; otherwise a number with a unit taken from them would count as invented. The -1 asks
    // for the form without NRPN.
    for (const auto* field : { " LEVEL", " OFFSET" })
        addUnique (record.facts, formatInterfaceParameterRangeText (tab + field, -1, 0, 4095));
    record.notes.add ("tab " + tab + ", destinations " + menu.joinIntoString (", "));
    return record;
}

// Gathers the facts of one help text that serves the same kind of cell in several effects. With no
// cells it has no requirements and no facts, and then any effect name or NRPN in its prose breaks
// a rule.
Record familyRecord (const ParameterHelpContent& help,
                     const std::vector<const DigitalEffectParameterHelpMapping*>& cells)
{
    Record record;
    record.help = &help;
    record.kind = RecordKind::family;
    for (const auto* cell : cells)
    {
        const auto& row = *cell;
        const auto effect = ParameterHelp::getDigitalEffectOrderIndexForMapping (row);
        const auto range = A6ParameterDetails::formatDigitalEffectParameterRangeText (effect, row.nrpn, row.label);
        const auto valueAt = [&] (int raw)
        {
            return A6EffectValueText::formatDigitalEffectParameterRawValue (
                effect, static_cast<std::size_t> (row.rowIndex), row.label, raw, row.nrpn);
        };
        // The cells may differ in range, and one text cannot be expected to quote them all, so a
        // single one of these is enough.
        addUnique (record.requiredOneOf, range);
        addUnique (record.facts, range);
        addUnique (record.facts, row.label);
        // 0 and 4095 are the ends of the raw range, so the prose may cite the values shown there.
        addUnique (record.facts, valueAt (0));
        addUnique (record.facts, valueAt (4095));
        // The prose may name these effects and no others; effectNamesIn finds the names to
        // compare.
        addUnique (record.effectNames, row.effectName);
        record.ownNrpns.insert (row.nrpn);
        record.notes.add (juce::String (row.effectName) + " " + row.row + " " + row.label + " (NRPN "
                          + juce::String (row.nrpn) + "): " + range + "; values " + valueAt (0) + " .. "
                          + valueAt (4095));
    }
    return record;
}

//==============================================================================
// Text comparisons of the rules.

juce::String normalisedForSearch (const juce::String& text)
{
    // Upper case, with each run of blanks and line breaks turned into one space, so a range text
    // is found even where the prose wraps inside it: "0.00 to" and "100.00" on two lines become
    // "0.00 TO 100.00".
    juce::String out;
    bool blank = false;
    for (auto c : text.toUpperCase())
    {
        if (juce::CharacterFunctions::isWhitespace (c))
        {
            blank = true;
            continue;
        }
        // The space is written when the next character arrives, which drops blanks at the start
        // and at the end.
        if (blank && out.isNotEmpty())
            out << ' ';
        blank = false;
        out << c;
    }
    return out;
}

bool isWordCharacter (juce::juce_wchar c)
{
    // Only letters and digits belong to a word, so a slash, hyphen or underscore ends it: ON is
    // found in "ON/OFF".
    return juce::CharacterFunctions::isLetterOrDigit (c);
}

// Positions where word occurs in text on its own, not as part of a longer word.
std::vector<int> wholeWordPositions (const juce::String& text, const juce::String& word)
{
    std::vector<int> positions;
    // The search goes on one character after each hit, so a rejected hit cannot hide an
    // overlapping one. The word must not be empty, since its first and last characters are read
    // below.
    for (int at = text.indexOf (word); at >= 0; at = text.indexOf (at + 1, word))
    {
        const auto end = at + word.length();
        // A neighbour matters just where the word's own edge is a letter or digit. ON inside
        // "MONO" is refused because M stands before it, while a label that begins with a sign may
        // follow a letter directly.
        const bool startsWord = at == 0 || ! isWordCharacter (text[at - 1]) || ! isWordCharacter (word[0]);
        const bool endsWord =
            end >= text.length() || ! isWordCharacter (text[end]) || ! isWordCharacter (word[word.length() - 1]);
        if (startsWord && endsWord)
            positions.push_back (at);
    }
    return positions;
}

std::string toStd (const juce::String& text)
{
    return text.toStdString();
}

std::vector<double> numbersWithUnits (const juce::String& text)
{
    // The number may not follow a letter, digit or dot, and the unit may not run on into a longer
    // word: "20 Hz" gives 20, "2 seconds" gives nothing. In "5-10 ms" the hyphen follows a digit
    // and is taken as a dash, so the result is 10 and not -10.
    static const std::regex pattern (
        R"((?:^|[^A-Za-z0-9.])(-?\d+(?:\.\d+)?) ?(khz|hz|ms|s|db|bpm|semitones|semitone|cents|cent|bars|bar|%)(?![A-Za-z]))",
        std::regex::icase);
    std::vector<double> numbers;
    const auto s = toStd (text);
    for (std::sregex_iterator it (s.begin(), s.end(), pattern), end; it != end; ++it)
        numbers.push_back (std::stod ((*it)[1].str()));
    return numbers;
}

// Takes numbers with or without a unit, as the facts often have none: "0.00 TO 100.00" gives 0 and
// 100. Digits in names count too, so "FILTER 2" adds a 2.
std::vector<double> allNumbers (const juce::StringArray& texts)
{
    static const std::regex pattern (R"(-?\d+(?:\.\d+)?)");
    std::vector<double> numbers;
    for (const auto& text : texts)
    {
        const auto s = toStd (text);
        for (std::sregex_iterator it (s.begin(), s.end(), pattern), end; it != end; ++it)
            numbers.push_back (std::stod (it->str()));
    }
    return numbers;
}

std::vector<int> namedNrpns (const juce::String& text)
{
    // Finds lists as well as single numbers: "NRPNs 3975, 3976 and 3978" gives three. A span
    // written with "to" gives its two ends and not the numbers between them. The word NRPN must be
    // in capitals.
    static const std::regex list (R"(NRPNs? (\d+(?:(?: ?[,/] ?| and | or | to )\d+)*))");
    static const std::regex number (R"(\d+)");
    std::vector<int> nrpns;
    const auto s = toStd (text);
    for (std::sregex_iterator it (s.begin(), s.end(), list), end; it != end; ++it)
    {
        const auto numbers = (*it)[1].str();
        for (std::sregex_iterator n (numbers.begin(), numbers.end(), number), nend; n != nend; ++n)
            nrpns.push_back (std::stoi (n->str()));
    }
    return nrpns;
}

// Every id a help text could wrongly mention: those of the entries, of the effect families and of
// the single effect cells. The set is built once and absorbs ids that occur in more than one
// source.
const std::set<juce::String>& allHelpIds()
{
    static const std::set<juce::String> ids = []
    {
        std::set<juce::String> result;
        for (const auto& entry : ParameterHelp::parameterHelpEntries())
            result.insert (entry.id);
        for (const auto& family : ParameterHelp::digitalEffectParameterFamilyHelpEntries())
            result.insert (family.content.id);
        for (const auto& row : ParameterHelp::digitalEffectParameterHelpMappings())
            result.insert (row.helpId);
        return result;
    }();
    return ids;
}

juce::StringArray helpIdsNamedIn (const juce::String& text)
{
    juce::StringArray named;
    for (auto token : juce::StringArray::fromTokens (text, " \n,;:()\"'", ""))
    {
        // The dot is not among the separators because ids contain dots. Taking it off the end
        // still finds an id that closes a sentence.
        token = token.trimCharactersAtEnd (".");
        if (allHelpIds().count (token) != 0)
            named.addIfNotAlreadyThere (token);
    }
    return named;
}

// The effect names a text mentions, longer names first so that "Plate" inside
// "Large Plate" is not counted again.
juce::StringArray effectNamesIn (juce::String text)
{
    // The text comes in by value because found names are blanked out in it below.
    std::vector<juce::String> names (A6DigitalEffects::effectNames.begin(), A6DigitalEffects::effectNames.end());
    std::sort (names.begin(), names.end(), [] (const auto& a, const auto& b) { return a.length() > b.length(); });
    juce::StringArray found;
    for (const auto& name : names)
    {
        const auto positions = wholeWordPositions (text, name);
        if (positions.empty())
            continue;
        found.add (name);
        // The blanks are as long as the name, so the positions still to be handled stay right.
        for (const auto at : positions)
            text = text.replaceSection (at, name.length(), juce::String::repeatedString (" ", name.length()));
    }
    return found;
}

juce::String allFields (const ParameterHelpContent& help)
{
    // The line breaks keep the last word of one field from joining the first word of the next,
    // which would hide a number or a help id from the searches.
    return juce::String (help.description) + "\n" + help.tips + "\n" + help.details;
}

int batchOf (const juce::String& id, RecordKind kind)
{
    // The kind decides before the id does, so a mod tab whose id starts like an envelope or filter
    // still goes to the mod tabs. Ids that match no prefix fall to batch 5. The result is an index
    // into the titles of formatReviewSheet and must stay within 1 to 6.
    if (kind == RecordKind::family)
        return 6;
    if (kind == RecordKind::modTab)
        return 4;
    if (id.startsWith ("env"))
        return 1;
    if (id.startsWith ("lfo") || id.startsWith ("sh."))
        return 2;
    if (id.startsWith ("osc") || id.startsWith ("filter") || id.startsWith ("prefilter") || id.startsWith ("postfilter")
        || id.startsWith ("noiseExt"))
        return 3;
    return 5;
}

const char* kindName (RecordKind kind)
{
    switch (kind)
    {
        case RecordKind::parameter:
            return "parameter";
        case RecordKind::interfaceValue:
            return "interface value";
        case RecordKind::modTab:
            return "mod tab";
        case RecordKind::family:
            return "effect family";
    }
    // Reached just for a value that matches no case. Without a default label, a compiler that
    // checks switches over enums can point out a kind that was added but not named here.
    return "";
}
} // namespace

//==============================================================================
std::vector<Record> buildRecords()
{
    std::map<juce::String, const ParameterHelpContent*> entries;
    for (const auto& entry : ParameterHelp::parameterHelpEntries())
        entries[entry.id] = &entry;

    // Turned round from tab to help id, because the loop below starts from the help id and needs
    // the tab.
    std::map<juce::String, juce::String> modTabOfHelpId;
    for (const auto* tab : A6ModRouting::tabNames)
        modTabOfHelpId[A6ParameterHelpPage::getParameterHelpIdForModTabName (tab)] = tab;

    std::map<juce::String, const InterfaceValue*> interfaceOfHelpId;
    for (const auto& value : interfaceValues())
        interfaceOfHelpId[value.helpId] = &value;

    std::vector<Record> records;
    for (const auto& entry : ParameterHelp::parameterHelpEntries())
    {
        const juce::String id (entry.id);
        auto interfaceId = id;
        if (const auto twin = dottedTwins().find (id); twin != dottedTwins().end())
            interfaceId = twin->second;

        Record record;
        // The first match wins: table parameter, then interface value, then mod tab. The dotted
        // twin is used for the interface lookup alone; the other two go by the entry's own id.
        if (const auto* info = findA6ParameterById (entry.id))
            record = parameterRecord (entry, *info);
        else if (const auto value = interfaceOfHelpId.find (interfaceId); value != interfaceOfHelpId.end())
            record = interfaceRecord (entry, *value->second);
        else if (const auto tab = modTabOfHelpId.find (id); tab != modTabOfHelpId.end())
            record = modTabRecord (entry, tab->second);
        else
        {
            // The entry still gets a record, so that checkRecord reports an id nothing knows
            // instead of passing over it in silence.
            record.help = &entry;
            record.hasFacts = false;
        }
        for (const auto& exception : exceptions)
            if (id == exception.helpId)
                record.exception = exception.reason;
        records.push_back (std::move (record));
    }
    std::map<juce::String, std::vector<const DigitalEffectParameterHelpMapping*>> cellsOfFamily;
    // Groups the effect cells by family, keeping pointers to the rows and their order.
    for (const auto& row : ParameterHelp::digitalEffectParameterHelpMappings())
        cellsOfFamily[ParameterHelp::getDigitalEffectParameterFamilyKey (row)].push_back (&row);
    // Families come after all entries. A family key without cells yields an empty list here, not
    // an error.
    for (const auto& family : ParameterHelp::digitalEffectParameterFamilyHelpEntries())
        records.push_back (familyRecord (family.content, cellsOfFamily[family.familyKey]));
    return records;
}

juce::StringArray checkRecord (const Record& record)
{
    juce::StringArray broken;
    // These first checks return at once, because without prose or facts the rules below would have
    // nothing to compare.
    if (record.help == nullptr)
        return { "record: no help record" };
    const auto& help = *record.help;
    const juce::String details (help.details);
    const auto all = allFields (help);
    if (juce::String (help.description).isEmpty() || juce::String (help.tips).isEmpty() || details.isEmpty())
        return { "prose: a field is empty" };
    if (! record.hasFacts)
        return { "facts: the id is neither a table parameter, an interface value nor a mod tab" };
    const bool waived = record.exception.isNotEmpty();

    // For range texts, which may differ from the prose in case and line breaks. Labels are looked
    // up in the unchanged details instead, so they must match in case and stand as whole words.
    const auto searchable = normalisedForSearch (details);
    if (! waived)
        for (const auto& text : record.requiredTexts)
            if (! searchable.contains (normalisedForSearch (text)))
                broken.add ("the details do not contain " + text.quoted());
    // Not tied to the waiver: exceptions are matched against the plain entries, and this list is
    // filled for families.
    if (! record.requiredOneOf.isEmpty()
        && std::none_of (record.requiredOneOf.begin(), record.requiredOneOf.end(),
                         [&] (const auto& text) { return searchable.contains (normalisedForSearch (text)); }))
        broken.add ("the details contain none of the range texts " + record.requiredOneOf.joinIntoString (" | "));
    if (! waived)
        for (const auto& label : record.requiredLabels)
            if (wholeWordPositions (details, label).empty())
                broken.add ("the details do not name the label " + label.quoted());

    // Looks at all three fields, while the required texts must stand in the details.
    if (record.kind == RecordKind::family)
        for (const auto& name : effectNamesIn (all))
            if (! record.effectNames.contains (name))
                broken.add ("names the effect " + name.quoted() + ", which has no cell of this family");

    // Just the numbers are compared, not their units: 5 ms passes if a fact contains a 5 of any
    // unit. The small tolerance treats 5 and 5.00 as equal whatever way they were written.
    const auto factNumbers = allNumbers (record.facts);
    for (const auto number : numbersWithUnits (all))
        if (std::none_of (factNumbers.begin(), factNumbers.end(),
                          [number] (double fact) { return std::abs (fact - number) < 1.0e-9; }))
            broken.add ("writes " + juce::String (number) + " with a unit, a number none of its facts has");

    // Ids are internal names, so any that is mentioned breaks the rule, even the record's own.
    for (const auto& id : helpIdsNamedIn (all))
        broken.add ("names the help id " + id.quoted());
    // A record without NRPNs of its own, such as a mod tab, may therefore name none.
    for (const auto nrpn : namedNrpns (all))
        if (record.ownNrpns.count (nrpn) == 0)
            broken.add ("names NRPN " + juce::String (nrpn) + ", which is not its own");
    return broken;
}

juce::String formatReviewSheet (const std::vector<Record>& records)
{
    // Indexed by batchOf. The empty first title stands for batch 0, the state before any heading
    // is printed, which batchOf does not return.
    static const char* batchTitles[] = {
        "",
        "Batch 1: envelopes",
        "Batch 2: LFOs and sample and hold",
        "Batch 3: oscillators, noise source, filters, pre- and post-filter mix",
        "Batch 4: mod tabs",
        "Batch 5: effects page, performance parameters and interface settings",
        "Batch 6: digital-effect families",
    };
    juce::String sheet;
    sheet << "Help prose review sheet: each record's facts beside its three fields.\n"
          << "Rules: the details name the range text or the labels (or, for a family, one of its range texts);\n"
          << "numbers with units come from the facts; no help id, no NRPN but the record's own.\n";
    int batch = 0;
    for (const auto& record : records)
    {
        if (record.help == nullptr)
            continue;
        const juce::String id (record.help->id);
        // A heading is printed when the batch changes from one record to the next. The records are
        // not sorted here, so a batch whose entries do not stand together gets its heading more
        // than once.
        if (const auto b = batchOf (id, record.kind); b != batch)
        {
            batch = b;
            sheet << "\n\n######## " << batchTitles[batch] << "\n";
        }
        sheet << "\n== " << id << "   [" << record.help->title << "]   " << kindName (record.kind) << "\n";
        for (const auto& note : record.notes)
            sheet << "   fact: " << note << "\n";
        if (! record.requiredTexts.isEmpty())
            sheet << "   must contain: " << record.requiredTexts.joinIntoString (" | ") << "\n";
        if (! record.requiredLabels.isEmpty())
            sheet << "   must name: " << record.requiredLabels.joinIntoString (", ") << "\n";
        if (! record.ownNrpns.empty())
        {
            juce::StringArray nrpns;
            for (const auto n : record.ownNrpns)
                nrpns.add (juce::String (n));
            sheet << "   own NRPNs: " << nrpns.joinIntoString (" ") << "\n";
        }
        if (record.exception.isNotEmpty())
            sheet << "   exception: " << record.exception << "\n";
        // Runs the same check as a caller of checkRecord would, so the sheet cannot disagree with
        // it.
        const auto broken = checkRecord (record);
        sheet << "   rules broken: " << (broken.isEmpty() ? juce::String ("none") : broken.joinIntoString ("; "))
              << "\n";
        // The prose is printed unchanged, with its own line breaks, so it can be read as it was
        // written.
        sheet << "DESCRIPTION:\n"
              << record.help->description << "\nTIPS:\n"
              << record.help->tips << "\nDETAILS:\n"
              << record.help->details << "\n";
    }
    return sheet;
}
} // namespace HelpProseFacts
