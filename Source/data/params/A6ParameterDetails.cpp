/*
 * Builds the details text of a parameter and answers the lookups behind it.
 * buildParameterDetailsText formats the value once and then writes its entries in a fixed order,
 * with either control source and modulation entries or diagnostic ones. The dotted parameter id
 * drives most of the rest: its prefix and suffix decide the section, the short name prefix and,
 * through modTargetsOf, the mod tabs that can reach the parameter. getModSetTextForTargets then
 * narrows such a list to the tabs that are switched on and routed there. Ids and tab names are
 * matched as plain text, so a renamed one stops matching without any compile error.
 */
#include "data/params/A6ParameterDetails.h"

#include "data/params/A6ModRouting.h"
#include "data/params/A6ParameterDetailsItems.h"
#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace A6ParameterDetails
{
namespace
{
// The view borrows the string's bytes, so the juce::String must outlive every use of it.
// getParameterModTargets meets this because its argument lives until the call ends, and the
// targets do not refer to the id.
std::string_view view (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

// Cuts at the first dot: "env1.looptype" gives "looptype", while "performance.arp.length" gives
// "arp.length". An id without a dot gives an empty suffix, which is in none of the suffix lists.
std::string_view suffixOf (std::string_view id)
{
    const auto dot = id.find ('.');
    return dot == std::string_view::npos ? std::string_view() : id.substr (dot + 1);
}

// Index of suffix in the list, or -1.
template <std::size_t N>
int indexOf (std::string_view suffix, const std::array<std::string_view, N>& list)
{
    const auto found = std::find (list.begin(), list.end(), suffix);
    return found == list.end() ? -1 : static_cast<int> (found - list.begin());
}

template <std::size_t N>
bool isOneOf (std::string_view suffix, const std::array<std::string_view, N>& list)
{
    return indexOf (suffix, list) >= 0;
}

//==============================================================================
struct FilterPageModTab
{
    const char* tabName;
    const char* parameterId;
};

// Each pre- and post-filter mix row has one mod tab. The post-filter rows keep the ids of
// the pre-filter sources they replaced on the synth, so their tabs carry the filter
// output names. The last two rows are older spellings of two tabs.
constexpr std::array<FilterPageModTab, 14> filterPageModTabs { {
    { "OSC 1 LEVEL MOD", "prefilter.osc1" },
    { "OSC 2 LEVEL MOD", "prefilter.osc2" },
    { "RING MOD LEVEL MOD", "prefilter.ringmod" },
    { "SUB OSC 1 LEVEL MOD", "prefilter.subosc1" },
    { "SUB OSC 2 LEVEL MOD", "prefilter.subosc2" },
    { "NOISE/EXTERNAL LEVEL MOD", "prefilter.noiseext" },
    { "FILTER 1 HIGH PASS MOD", "postfilter.osc1" },
    { "FILTER 1 BAND PASS MOD", "postfilter.osc2" },
    { "PRE FILTER MOD", "postfilter.ringmod" },
    { "FILTER 1 LOW PASS MOD", "postfilter.subosc1" },
    { "FILTER 2 LOW PASS MOD", "postfilter.subosc2" },
    { "FILTER 1 MIX LEVEL MOD", "postfilter.noiseext" },
    { "NOISE/EXT LEVEL MOD", "prefilter.noiseext" },
    { "PRE-FILTER SOURCE MOD", "postfilter.noiseext" },
} };

//==============================================================================
// The mod-target groups compare the whole id with a prefix and one of its suffixes.
using Targets = std::vector<ParameterModTarget>;

// The length test makes this an exact match of prefix plus suffix, with nothing between them and
// no overlap: "env1" and ".delaytime" match "env1.delaytime" but not "env12.delaytime".
bool hasPrefixAndSuffix (std::string_view id, std::string_view prefix, std::string_view suffix)
{
    return id.size() == prefix.size() + suffix.size() && id.starts_with (prefix) && id.ends_with (suffix);
}

// The three tabs of a group offer the same destinations, so one index serves them all.
void addTabs (Targets& targets, const std::array<const char*, 3>& tabs, int destinationIndex)
{
    for (const auto* tab : tabs)
        targets.push_back ({ tab, destinationIndex });
}

// Oscillator MOD tabs reach the pitch (destination 1), the square level (2) and the pulse
// width (3); the PWM tab reaches the pulse width only.
bool addOscillatorTargets (Targets& targets, std::string_view id, std::string_view prefix,
                           const std::array<const char*, 3>& modTabs, const char* pwmTab)
{
    // The three tuning parameters share the pitch destination, so each of them lists the same
    // tabs.
    for (const auto* pitch : { ".semitone", ".cents", ".fine" })
        if (hasPrefixAndSuffix (id, prefix, pitch))
        {
            addTabs (targets, modTabs, 1);
            return true;
        }
    if (hasPrefixAndSuffix (id, prefix, ".square"))
    {
        addTabs (targets, modTabs, 2);
        return true;
    }
    if (hasPrefixAndSuffix (id, prefix, ".pwm"))
    {
        addTabs (targets, modTabs, 3);
        // Destination 0 means that the tab counts whatever its routing's destination is;
        // getModSetTextForTargets compares only indices above 0.
        targets.push_back ({ pwmTab, 0 });
        return true;
    }
    return false;
}

// Returns true only after adding tabs, like the other group helpers; modTargetsOf relies on this
// to stop at the first group that matches.
bool addFilterTargets (Targets& targets, std::string_view id, std::string_view prefix,
                       const std::array<const char*, 3>& modTabs)
{
    if (hasPrefixAndSuffix (id, prefix, ".frequency"))
        addTabs (targets, modTabs, 1);
    else if (hasPrefixAndSuffix (id, prefix, ".resonance"))
        addTabs (targets, modTabs, 2);
    else
        return false;
    return true;
}

// The eight envelope destinations in the order of the mod tabs' destination menus.
constexpr std::array<std::string_view, 8> envelopeDestinationSuffixes {
    ".delaytime",    ".attacktime",   ".decay1time",  ".decay2time",
    ".release1time", ".release2time", ".decay2level", ".sustainlevel",
};

bool addEnvelopeTargets (Targets& targets, std::string_view id, std::string_view prefix,
                         const std::array<const char*, 3>& modTabs)
{
    for (std::size_t i = 0; i < envelopeDestinationSuffixes.size(); ++i)
        if (hasPrefixAndSuffix (id, prefix, envelopeDestinationSuffixes[i]))
        {
            // The position in the suffix list is the destination number less one: ".decay2level"
            // is at index 6 and becomes destination 7. Reordering the list would silently change
            // which routings are reported.
            addTabs (targets, modTabs, static_cast<int> (i) + 1);
            return true;
        }
    return false;
}

// The order matters here too, since addLfoTargets numbers destinations by position: ".rate" is 1
// and ".offset" is 6.
constexpr std::array<std::string_view, 6> lfoDestinationSuffixes {
    ".rate", ".delay", ".level", ".phase", ".wavewidth", ".offset",
};

// An LFO has a single mod tab, so one target is added where the oscillators, filters and envelopes
// add three.
bool addLfoTargets (Targets& targets, std::string_view id, std::string_view prefix, const char* modTab)
{
    for (std::size_t i = 0; i < lfoDestinationSuffixes.size(); ++i)
        if (hasPrefixAndSuffix (id, prefix, lfoDestinationSuffixes[i]))
        {
            targets.push_back ({ modTab, static_cast<int> (i) + 1 });
            return true;
        }
    return false;
}

// Ties a complete parameter id to the one tab that modulates it. These targets carry destination
// 0, so the tab being enabled is enough for them to be reported.
struct SingleTabTarget
{
    std::string_view parameterId;
    const char* tabName;
};

// Several ids may share a tab, but an id should appear only once, because the search stops at its
// first row.
constexpr std::array<SingleTabTarget, 9> singleTabTargets { {
    { "sh.rate", "S&H MOD" },
    { "performance.tempo", "CLOCK MOD" },
    { "performance.arp.length", "ARP MOD" },
    { "performance.arp.octave", "ARP MOD" },
    { "performance.arp.progressor", "ARP MOD" },
    { "performance.arp.progmin", "ARP MOD" },
    { "performance.arp.progmax", "ARP MOD" },
    { "performance.lowerportamento.time", "PORTAMENTO MOD" },
    { "performance.lowerportamento.offset", "PORTAMENTO MOD" },
} };

bool addSingleTabTarget (Targets& targets, std::string_view id)
{
    for (const auto& single : singleTabTargets)
        if (single.parameterId == id)
        {
            targets.push_back ({ single.tabName, 0 });
            return true;
        }
    return false;
}

// The filter page's tab first, then at most one of the oscillator, filter, envelope, LFO
// and single-tab groups.
Targets modTargetsOf (std::string_view id)
{
    Targets targets;
    // The first matching row wins, which is why the older spellings stand last:
    // "prefilter.noiseext" gives "NOISE/EXTERNAL LEVEL MOD" and never the shorter "NOISE/EXT LEVEL
    // MOD".
    for (const auto& row : filterPageModTabs)
        if (id == row.parameterId)
        {
            targets.push_back ({ row.tabName, 0 });
            break;
        }

    // Used for its side effects: || stops at the first helper that returns true, and the value of
    // the whole expression is not needed.
    addOscillatorTargets (targets, id, "osc1", { "OSC1 MOD1", "OSC1 MOD2", "OSC1 MOD3" }, "OSC1 PWM")
        || addOscillatorTargets (targets, id, "osc2", { "OSC2 MOD1", "OSC2 MOD2", "OSC2 MOD3" }, "OSC2 PWM")
        || addFilterTargets (targets, id, "filter1", { "FILTER 1 MOD 1", "FILTER 1 MOD 2", "FILTER 1 MOD 3" })
        || addFilterTargets (targets, id, "filter2", { "FILTER 2 MOD 1", "FILTER 2 MOD 2", "FILTER 2 MOD 3" })
        || addEnvelopeTargets (targets, id, "env1", { "ENV 1 MOD 1", "ENV 1 MOD 2", "ENV 1 MOD 3" })
        || addEnvelopeTargets (targets, id, "env2", { "ENV 2 MOD 1", "ENV 2 MOD 2", "ENV 2 MOD 3" })
        || addEnvelopeTargets (targets, id, "env3", { "ENV 3 MOD 1", "ENV 3 MOD 2", "ENV 3 MOD 3" })
        || addLfoTargets (targets, id, "lfo1", "LFO 1 MOD") || addLfoTargets (targets, id, "lfo2", "LFO 2 MOD")
        || addLfoTargets (targets, id, "lfo3", "LFO 3 MOD") || addSingleTabTarget (targets, id);
    return targets;
}

//==============================================================================
constexpr std::array<std::string_view, 7> envelopeDynamicsSuffixes {
    "keytrack", "leveltrack", "velocitymod", "releasemod", "reset", "keybase", "sustainpedal",
};
// The two smoothing fields are shown under LOOP as well, although their names do not begin with
// "loop".
constexpr std::array<std::string_view, 6> envelopeLoopSuffixes {
    "loopstart", "loopend", "loopcount", "looptype", "smoothtime", "smoothslope",
};
constexpr std::array<std::string_view, 7> envelopeTriggerSuffixes {
    "triggermode", "triggersource", "triggerlevel", "triggerpolarity", "triggerenable", "retriggerstage", "trigselect",
};
constexpr std::array<std::string_view, 11> lfoWaveSuffixes {
    "shape", "rate", "delay", "phase", "level", "offset", "polarity", "wavewidth", "enable", "startson", "freerun",
};
constexpr std::array<std::string_view, 3> triggerSuffixes { "triggersource", "triggerlevel", "triggertype" };
constexpr std::array<std::string_view, 2> syncSuffixes { "syncsource", "periodsize" };

// Sample and hold passes false for hasWaveGroup. Its "rate" is also in the wave list, so "sh.rate"
// would otherwise be placed under a WAVE group.
const char* lfoGroupSuffix (std::string_view suffix, bool hasWaveGroup)
{
    if (hasWaveGroup && isOneOf (suffix, lfoWaveSuffixes))
        return " / WAVE";
    if (isOneOf (suffix, triggerSuffixes))
        return " / TRIGGER";
    if (isOneOf (suffix, syncSuffixes))
        return " / SYNC";
    return "";
}

// Lists the raw value behind each choice, for example "OFF=0 / ON=4095" for a toggle with those
// two raws. Kinds without fixed choices give an empty text, and the caller then leaves the OPTIONS
// entry out.
juce::String optionsText (const A6ParameterInfo& info)
{
    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            return "OFF=" + juce::String (info.offRaw) + " / ON=" + juce::String (info.onRaw);
        case A6ParameterKind::enumButtons:
        {
            juce::StringArray choices;
            // Holds the stored count to the array's size, so that a count too large or negative
            // cannot index outside it.
            const auto count = std::clamp (info.choiceCount, 0, static_cast<int> (info.choices.size()));
            for (int i = 0; i < count; ++i)
            {
                const auto& choice = info.choices[static_cast<std::size_t> (i)];
                choices.add (juce::String (choice.label) + "=" + juce::String (choice.raw));
            }
            return choices.joinIntoString (" / ");
        }
        default:
            return {};
    }
}
} // namespace

//==============================================================================
juce::String getControlSourceText (ParameterDetailsControlSource source)
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added source. `app`, and any value outside the enum, ends at "EDITOR".
    switch (source)
    {
        case ParameterDetailsControlSource::a6Midi:
            return "A6/MIDI";
        case ParameterDetailsControlSource::macro:
            return "MACRO";
        case ParameterDetailsControlSource::morph:
            return "MORPH";
        case ParameterDetailsControlSource::app:
            break;
    }
    return "EDITOR";
}

juce::String buildParameterDetailsText (const A6ParameterInfo& info, int raw, const DetailsContext& context)
{
    // Formatted once and used twice: as the shown value, and to decide whether the raw line prints
    // a number or ON/OFF.
    const auto value = A6ValueText::formatParameterDisplayValueText (info, raw, context.controlText);
    const auto diagnostic = context.diagnosticMode;

    Items::Writer text;
    text.heading ("NAME", getParameterDetailsDisplayName (info).toUpperCase());
    text.heading ("VALUE", value + "\n" + formatParameterRawValueLineForDisplay (raw, info.rawMin, info.rawMax, value));
    text.item ("PAGE", getParameterDetailsPageName (info.page).toUpperCase());
    text.item ("SECTION", getParameterDetailsSectionName (info).toUpperCase());
    text.item ("MIDI", A6ValueText::formatParameterNrpnText (info));
    // The two modes exclude each other here: diagnostic mode shows the control kind in place of
    // the control source and modulation entries.
    if (diagnostic)
        text.item ("CONTROL", a6ParameterKindLabel (info.kind));
    else
        text.controlSourceAndModItems (context, modTargetsOf (info.id));
    text.item ("RANGE", A6ValueText::formatParameterRangeDisplayValue (info, info.displayMin) + " TO "
                            + A6ValueText::formatParameterRangeDisplayValue (info, info.displayMax));
    text.item ("RAW RANGE", Items::Writer::rawRange (info.rawMin, info.rawMax));
    if (diagnostic)
        text.item ("MAPPING", a6ValueCurveKindLabel (info.valueCurveKind));
    if (const auto options = optionsText (info); options.isNotEmpty())
        text.item ("OPTIONS", options.toUpperCase());
    if (diagnostic)
    {
        text.item ("COPY/PASTE",
                   info.kind == static_cast<int> (A6ParameterKind::momentaryButton) ? "NOT AVAILABLE" : "AVAILABLE");
        // The id is written as stored, without upper-casing, since ids are matched by case
        // elsewhere in this code.
        text.lastItem ("ID", info.id);
    }
    return text.toString();
}

juce::String getParameterDetailsDisplayName (const A6ParameterInfo& info)
{
    // The long group prefix is removed before the short one is added, so "FILTER 1 FREQUENCY" with
    // the id "filter1.frequency" becomes "F1 FREQUENCY". Envelope parameters lose their prefix and
    // gain none.
    const auto base = removeParameterGroupPrefixFromDisplayName (info.name);
    const std::string_view id (info.id);

    const char* prefix = nullptr;
    if (id.starts_with ("filter1."))
        prefix = "F1";
    else if (id.starts_with ("filter2."))
        prefix = "F2";
    else if (id.starts_with ("osc1."))
        prefix = "OSC1";
    else if (id.starts_with ("osc2."))
        prefix = "OSC2";

    // Spaces and case are ignored here to avoid a doubled prefix. A name that is just "OSC 1"
    // keeps its text above, because no group prefix matches without a trailing space, and must not
    // become "OSC1 OSC 1".
    if (prefix == nullptr || base.removeCharacters (" ").toUpperCase().startsWith (prefix))
        return base;
    return juce::String (prefix) + " " + base;
}

juce::String removeParameterGroupPrefixFromDisplayName (juce::String name)
{
    // Trimming comes first, as both the first-letter test and the prefix comparison look at the
    // start of the text. An empty name yields a null character and is returned by that test.
    name = name.trim();
    // Every group prefix starts with O, F or E; most names are spared the comparisons.
    if (const auto first = juce::CharacterFunctions::toUpperCase (name[0]);
        first != 'O' && first != 'F' && first != 'E')
        return name;
    // The trailing space in each prefix keeps a longer number such as "OSC 10" from matching. The
    // prefixes are plain ASCII, so strlen equals the character count that substring expects. At
    // most one prefix is removed.
    for (const auto* prefix : { "OSC 1 ", "OSC1 ", "OSC 2 ", "OSC2 ", "FILTER 1 ", "FILTER1 ", "FILTER 2 ", "FILTER2 ",
                                "ENV 1 ", "ENV1 ", "ENV 2 ", "ENV2 ", "ENV 3 ", "ENV3 " })
        if (name.startsWithIgnoreCase (prefix))
            return name.substring (static_cast<int> (std::strlen (prefix))).trim();
    return name;
}

juce::String getParameterDetailsSectionName (const A6ParameterInfo& info)
{
    const std::string_view id (info.id);
    const auto suffix = suffixOf (id);

    // The id is consulted before the stored section name, so envelope, LFO and sample-and-hold
    // parameters never show the table's own section text.
    if (const auto envelope = A6ValueText::getEnvelopeIndexFromParameterId (info.id); envelope != 0)
    {
        auto section = getEnvelopeDetailsSectionName (envelope);
        if (isOneOf (suffix, envelopeDynamicsSuffixes))
            section += " / DYNAMICS";
        else if (isOneOf (suffix, envelopeLoopSuffixes))
            section += " / LOOP";
        else if (isOneOf (suffix, envelopeTriggerSuffixes))
            section += " / TRIGGER";
        // A suffix in none of the three lists, such as "delaytime", leaves the bare envelope name.
        return section;
    }
    if (const auto lfo = A6ValueText::getLfoIndexFromParameterId (info.id); lfo != 0)
        return "LFO " + juce::String (lfo) + lfoGroupSuffix (suffix, true);
    if (id.starts_with ("sh."))
        return juce::String ("S&H") + lfoGroupSuffix (suffix, false);

    const juce::String section (info.section);
    // The table keeps the arpeggiator section under the misspellings older layouts used.
    if (info.page == 0
        && (section.equalsIgnoreCase ("ARPGGIATOR") || section.equalsIgnoreCase ("ARPREGGIATOR")
            || section.equalsIgnoreCase ("ARPREGGIATOR SETTINGS")))
        return "ARPEGGIATOR";
    return section;
}

juce::String getParameterDetailsPageName (int page)
{
    static constexpr std::array<const char*, 7> pageNames {
        "PERFORMANCE", "OSC 1", "OSC 2", "PRE-FILTER MIX", "LFOs", "ENVELOPES", "EFFECTS",
    };
    // A page outside the list gives an empty text, which the details then show as an empty PAGE
    // entry.
    if (page < 0 || page >= static_cast<int> (pageNames.size()))
        return {};
    return pageNames[static_cast<std::size_t> (page)];
}

juce::String getEnvelopeDetailsSectionName (int envelope)
{
    static constexpr std::array<const char*, 3> envelopeSectionNames { "ENV 1 (PITCH)", "ENV 2 (FILTER)",
                                                                       "ENV 3 (AMP)" };
    // Envelopes count from 1 here, matching the index taken from a parameter id, where 0 stands
    // for "not an envelope".
    if (envelope < 1 || envelope > 3)
        return {};
    return envelopeSectionNames[static_cast<std::size_t> (envelope - 1)];
}

std::vector<ParameterModTarget> getParameterModTargets (const juce::String& parameterId)
{
    return modTargetsOf (view (parameterId));
}

juce::String getFilterPageModTabForParameter (const juce::String& parameterId)
{
    // Gives the current spelling for an id that has two rows, because the older one comes later in
    // the table.
    for (const auto& row : filterPageModTabs)
        if (parameterId == row.parameterId)
            return row.tabName;
    return {};
}

juce::String getParameterForFilterPageModTab (const juce::String& tabName)
{
    // Both spellings of a tab lead to the same id, so passing the result to
    // getFilterPageModTabForParameter turns an older spelling into the current one. The match is
    // exact and case-sensitive.
    for (const auto& row : filterPageModTabs)
        if (tabName == row.tabName)
            return row.parameterId;
    return {};
}

juce::String formatParameterRawValueLine (int raw, int minRaw, int maxRaw)
{
    auto line = "RAW VALUE: " + juce::String (raw);
    // An empty or reversed range has no meaningful share, and an empty one would divide by zero,
    // so the percentage is left out.
    if (minRaw < maxRaw)
    {
        // Working in double keeps the subtractions from overflowing. Raw 64 in 0..127 gives 50.39
        // and prints as 50%.
        const auto share = 100.0 * (static_cast<double> (raw) - minRaw) / (static_cast<double> (maxRaw) - minRaw);
        // Only the percentage is held to 0..100; a raw outside the range is still printed as it
        // is.
        const auto percent = std::clamp (A6ValueCurveMath::roundToIntHalfAwayFromZero (share), 0, 100);
        line += " (" + juce::String (percent) + "%)";
    }
    return line;
}

juce::String formatParameterRawValueLineForDisplay (int raw, int minRaw, int maxRaw, const juce::String& valueText)
{
    // Decided by the shown text and not by the parameter's kind, so any parameter whose value
    // reads ON or OFF gets the word in place of its number.
    if (valueText.equalsIgnoreCase ("ON") || valueText.equalsIgnoreCase ("OFF"))
        return "RAW VALUE: " + valueText.toUpperCase();
    return formatParameterRawValueLine (raw, minRaw, maxRaw);
}

juce::String getModSetTextForTargets (const std::vector<ParameterModTarget>& targets, const DetailsContext& context)
{
    // Routes keep the order of the targets, which is the order modTargetsOf added them in.
    juce::StringArray routes;
    for (const auto& target : targets)
    {
        // A name that is no known tab gives a negative index, which must be ruled out before the
        // casts to an unsigned type below.
        const auto tab = A6ModRouting::getTabIndex (target.tabName);
        // A state shorter than the tab list leaves the missing tabs unrouted.
        if (tab < 0 || static_cast<std::size_t> (tab) >= context.modTabEnabled.size()
            || static_cast<std::size_t> (tab) >= context.modTabSettings.size())
            continue;
        if (! context.modTabEnabled[static_cast<std::size_t> (tab)])
            continue;
        const auto& routing = context.modTabSettings[static_cast<std::size_t> (tab)];
        // For "osc1.pwm", an enabled "OSC1 MOD1" routed to destination 3 is kept and one routed to
        // 1 is skipped, while an enabled "OSC1 PWM" passes with any destination because its index
        // is 0.
        if (target.destinationIndex > 0 && target.destinationIndex != routing.destination)
            continue;
        routes.add (target.tabName.toUpperCase() + " BY "
                    + A6ModRouting::getModSourceText (routing.sourceCategory, routing.sourceType).toUpperCase());
    }
    // "NONE" covers both a parameter that no tab can reach and one whose tabs are all off or
    // routed elsewhere.
    return routes.isEmpty() ? juce::String ("NONE") : routes.joinIntoString (", ");
}
} // namespace A6ParameterDetails
