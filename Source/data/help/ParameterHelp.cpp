/*
 * Links effect grid cells to help ids, and help ids to help records, by searching constant tables
 * from the top. A digital-effect id first finds its catalogue row, the row's label and id then
 * yield a family key, and the key selects a text that many parameters can share. An id that gets
 * no text this way, or has another prefix, is looked up directly among the general records. Grid
 * lookups run the other way, from effect, row, label and NRPN to an id. The one result kept
 * between calls is the effect index of each catalogue row, filled on first use.
 */
#include "data/help/ParameterHelp.h"

#include "data/util/TextMatching.h"

#include "data/help/ParameterHelpTables.h"

#include <array>
#include <string_view>

namespace
{
// The label is compared with == against text already stripped and upper-cased, so an entry written
// with lower case, blanks or hyphens would never match.
struct ExactFamily
{
    const char* label;
    // Leads to a text only if a family help entry carries the same key, ignoring case.
    const char* familyKey;
};

// Labels that name their family on their own; the ambiguous ones (DENS, DEPTH, FDBK ...)
// depend on the effect and are decided in getDigitalEffectParameterFamilyKey.
constexpr std::array<ExactFamily, 54> exactFamilies { {
    { "SEND", "config_send" },
    { "PAN", "input_pan" },
    { "BLEND", "input_blend" },
    { "MIX", "effect_mix" },
    { "MIX1", "effect_mix" },
    { "MIX2", "effect_mix" },
    { "DECAY", "reverb_decay_time" },
    { "TIME", "nonlinear_reverb_time" },
    { "BOOST", "bass_boost" },
    { "BASSF", "bass_boost_frequency" },
    { "BFREQ", "bass_boost_frequency" },
    { "LPF", "low_pass_filter" },
    { "RLPF", "low_pass_filter" },
    { "CLPF", "low_pass_filter" },
    { "HPF", "high_pass_filter" },
    { "LSHELF", "low_shelf" },
    { "DIFF", "reverb_diffusion" },
    { "PDTIME", "pre_delay_time" },
    { "PDTIM", "pre_delay_time" },
    { "LPDLY", "pre_delay_time" },
    { "RPDLY", "pre_delay_time" },
    { "LPDTIM", "pre_delay_time" },
    { "RPDTIM", "pre_delay_time" },
    { "PDLYL", "pre_delay_time" },
    { "PDLYR", "pre_delay_time" },
    { "PDMIX", "pre_delay_mix" },
    { "LDAMP", "low_damp_frequency" },
    { "HDAMP", "high_damp_frequency" },
    { "SWIRL", "reverb_swirl" },
    { "SPREAD", "early_reflection_spread" },
    { "SHAPE", "early_reflection_shape" },
    { "ELEVEL", "early_reflection_level" },
    { "WIDTH", "stereo_width" },
    { "DIR", "reverb_direction" },
    { "GATE", "reverb_gate" },
    { "HOLD", "reverb_hold_time" },
    { "LOCUT", "low_cut_filter" },
    { "HICUT", "high_cut_filter" },
    { "TREMR", "tremolo_rate" },
    { "TREMD", "tremolo_depth" },
    { "PANR", "pan_rate" },
    { "PAND", "pan_depth" },
    { "FBHPF", "feedback_high_pass_filter" },
    { "CFBHPF", "feedback_high_pass_filter" },
    { "FBLPF", "feedback_low_pass_filter" },
    { "CFBLPF", "feedback_low_pass_filter" },
    { "THRU0", "through_zero" },
    { "TRIG", "flange_trigger_source" },
    { "ATTACK", "flange_trigger_attack" },
    { "MOTOR", "rotary_motor" },
    { "SPEED", "rotary_speed" },
    { "HIROT", "high_rotor_level" },
    { "DELAY", "delay_time" },
    { "MFDBK", "delay_feedback" },
} };

// The position in this list is the effect order index, so inserting or moving a key renumbers the
// effects after it. The effects page layout tests such indices as plain numbers: 8, 9, 10 and 25
// to 27 for dual effects, 15 and 18 for delay_delay and chorus_chorus.
constexpr std::array<const char*, 29> effectKeys {
    "large_hall",      "hall_reverb",           "stereo_room",    "room_reverb",        "chamber",
    "ambience",        "large_plate",           "plate",          "room_plus_hall",     "room_plus_plate",
    "plate_plus_hall", "nonlinear_reverb",      "mono_delay",     "ping_pong_delay",    "multi_tap_delay",
    "delay_delay",     "stereo_chorus_flanger", "quad_chorus",    "chorus_chorus",      "quad_pitch_shifter",
    "lezlie_to_room",  "delay_to_room",         "chorus_to_room", "room_to_flange",     "flange_to_delay_to_room_multi_3",
    "room_plus_delay", "room_plus_chorus",      "room_plus_flange", "room_to_delay",
};

// getDigitalEffectOrderIndexForMapping spells the same prefix again as a string_view; the two must
// stay equal.
constexpr const char* digitalHelpPrefix = "effects.digital.";

bool containsAnyIgnoringCase (const juce::String& text, std::initializer_list<const char*> parts)
{
    for (auto* part : parts)
        if (text.containsIgnoreCase (part))
            return true;
    return false;
}

bool equalsAnyIgnoringCase (const juce::String& text, std::initializer_list<const char*> candidates)
{
    for (auto* candidate : candidates)
        if (text.equalsIgnoreCase (candidate))
            return true;
    return false;
}

using TextMatching::isOneOf;

bool startsWithIgnoringCase (std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (size_t i = 0; i < start.size(); ++i)
        if (juce::CharacterFunctions::toLowerCase (static_cast<juce::juce_wchar> (text[i]))
            != juce::CharacterFunctions::toLowerCase (static_cast<juce::juce_wchar> (start[i])))
            return false;
    return true;
}

// "1TIME" .. "5TIME" are numbered TIME keys; "0TIME", "6TIME" and "TIME1" are not.
bool isNumberedDigitalEffectFamilyKey (const juce::String& key, int maxDigit, const juce::String& base)
{
    // The length test leaves room for exactly one character before the base, so "PDTIME" is not
    // taken for a numbered "TIME". "LDEPTH" passes here for base "DEPTH" but fails below, because
    // L is not a digit.
    if (key.length() != base.length() + 1 || ! key.endsWith (base))
        return false;
    const auto first = key[0];
    return first >= '1' && first <= static_cast<juce::juce_wchar> ('0' + maxDigit);
}
// Effect index of every catalogue row, worked out once: the enumeration runs for every
// grid lookup and would otherwise match 29 prefixes per row each time.
const std::array<int, std::size (ParameterHelpTables::digitalEffectParameterHelpMappings)>& catalogueEffectIndices()
{
    // Initialisation of a function-local static is thread-safe, so concurrent first calls fill the
    // array once and later calls only read it.
    static const auto indices = []
    {
        std::array<int, std::size (ParameterHelpTables::digitalEffectParameterHelpMappings)> result {};
        for (size_t i = 0; i < result.size(); ++i)
            result[i] = ParameterHelp::getDigitalEffectOrderIndexForMapping (
                ParameterHelpTables::digitalEffectParameterHelpMappings[i]);
        return result;
    }();
    return indices;
}
} // namespace

namespace ParameterHelp
{
// This and the next two functions return views of the tables, not copies, so calling them costs
// nothing and the caller owns nothing.
std::span<const ParameterHelpContent> parameterHelpEntries()
{
    return ParameterHelpTables::parameterHelpEntries;
}

std::span<const DigitalEffectParameterHelpMapping> digitalEffectParameterHelpMappings()
{
    return ParameterHelpTables::digitalEffectParameterHelpMappings;
}

std::span<const DigitalEffectParameterFamilyHelpEntry> digitalEffectParameterFamilyHelpEntries()
{
    return ParameterHelpTables::digitalEffectParameterFamilyHelpEntries;
}

juce::String normaliseHelpLookupText (const juce::String& text)
{
    // "Room + Hall" becomes "roomhall". Text made only of these characters becomes empty, so "-"
    // and "--" compare equal in helpTextMatches.
    return text.trim().toLowerCase().removeCharacters (" _-:/+>&()[]");
}

bool helpTextMatches (const juce::String& text, const char* candidate)
{
    // A null candidate counts as empty text and therefore matches an empty or punctuation-only
    // text.
    const juce::String other (candidate != nullptr ? candidate : "");
    // A shortcut: texts that are equal here would also be equal after normalising, but this spares
    // the stripping.
    if (text.trim().equalsIgnoreCase (other.trim()))
        return true;
    return normaliseHelpLookupText (text) == normaliseHelpLookupText (other);
}

int getDigitalEffectOrderIndexForMapping (const DigitalEffectParameterHelpMapping& mapping)
{
    // Runs for every row of every enumeration, so it compares in place instead of
    // building the 29 prefixes as strings.
    const std::string_view helpId (mapping.helpId != nullptr ? mapping.helpId : "");
    constexpr std::string_view prefix ("effects.digital.");
    for (int i = 0; i < static_cast<int> (effectKeys.size()); ++i)
    {
        const std::string_view key (effectKeys[static_cast<size_t> (i)]);
        // The strict size test guarantees a character after the key, so reading it is in range.
        // Requiring a dot there keeps "plate" from claiming "effects.digital.plate_plus_hall.":
        // the character after "plate" is an underscore, and the search goes on to index 10. The
        // order of the keys therefore does not affect which one matches.
        if (helpId.size() > prefix.size() + key.size() && startsWithIgnoringCase (helpId, prefix)
            && startsWithIgnoringCase (helpId.substr (prefix.size()), key) && helpId[prefix.size() + key.size()] == '.')
            return i;
    }
    return -1;
}

// Decides from the label first and uses the help id only where one label means different things in
// different effects. Outputs and exact labels come before the numbered patterns, and the first
// rule that matches wins.
juce::String getDigitalEffectParameterFamilyKey (const DigitalEffectParameterHelpMapping& mapping)
{
    const auto key = normaliseHelpLookupText (mapping.label).toUpperCase();
    const juce::String helpId (mapping.helpId);
    const bool flanger = containsAnyIgnoringCase (helpId, { "stereo_chorus_flanger", ".flanger_" });
    const bool chorus = containsAnyIgnoringCase (helpId, { "chorus_chorus", "quad_chorus", ".chorus_" });
    // Pure delay effects match by name, but combined ones only by their "delay_" section. DEPTH in
    // another section of room_plus_delay thus stays a reverb depth, unless the flanger or chorus
    // test applies.
    const bool delay = containsAnyIgnoringCase (
        helpId, { "mono_delay", "ping_pong_delay", "multi_tap_delay", "delay_delay", "delay_to_room.delay_",
                  "room_plus_delay.delay_", "room_to_delay.delay_", "flange_to_delay_to_room_multi_3.delay_" });

    if (isOneOf (key, { "OUT", "OUTL", "OUTR", "RMOUT", "HLOUT", "PLOUT", "DLOUT", "CHOUT", "FLOUT" }))
        return "effect_output";
    for (const auto& exact : exactFamilies)
        if (key == exact.label)
            return exact.familyKey;
    // Tested against whole ids rather than the delay flag: just these five cells mean delay
    // density, and DENS anywhere else is reverb density.
    if (key == "DENS")
        return equalsAnyIgnoringCase (helpId, { "effects.digital.mono_delay.2.dens",
                                                "effects.digital.ping_pong_delay.2.dens",
                                                "effects.digital.room_plus_delay.delay_2.dens",
                                                "effects.digital.delay_to_room.delay_2.dens",
                                                "effects.digital.room_to_delay.delay_2.dens" })
                   ? "delay_density"
                   : "reverb_density";
    if (key == "RELEAS")
        return flanger ? "flange_trigger_release" : "reverb_release_time";
    if (key == "DEPTH")
        return (flanger || chorus || delay) ? "modulation_depth" : "reverb_depth";
    if (key == "RATE")
        return "modulation_rate";
    // An id that is neither flanger, chorus nor delay gets delay_feedback here, while "1FDBK"
    // under the same id gets chorus_flange_feedback from the numbered rule below.
    if (key == "FDBK")
        return (flanger || chorus) ? "chorus_flange_feedback" : "delay_feedback";
    if (key == "WAVE")
        return "modulation_waveform";
    // Blanks are already gone, so "100 MS" arrives as "100MS". "6TIME" exceeds the limit of 5 and
    // falls through to the empty result.
    if (isOneOf (key, { "100MS", "10MS", "1MS" }) || isNumberedDigitalEffectFamilyKey (key, 5, "TIME"))
        return "delay_time";
    if (isNumberedDigitalEffectFamilyKey (key, 4, "PDTIM"))
        return "pre_delay_time";
    if (isNumberedDigitalEffectFamilyKey (key, 4, "RATE") || key == "LRATE" || key == "RRATE")
        return "modulation_rate";
    // The left and right forms need their own comparison, since the numbered test accepts only a
    // digit in front.
    if (isNumberedDigitalEffectFamilyKey (key, 4, "DEPTH") || key == "LDEPTH" || key == "RDEPTH")
        return "modulation_depth";
    // Numbered feedback is the other way round from plain FDBK: the delay test decides.
    if (isNumberedDigitalEffectFamilyKey (key, 5, "FDBK") || key == "LFDBK" || key == "RFDBK")
        return delay ? "delay_feedback" : "chorus_flange_feedback";
    if (isNumberedDigitalEffectFamilyKey (key, 4, "WAVE"))
        return "modulation_waveform";
    if (isNumberedDigitalEffectFamilyKey (key, 4, "SEMI"))
        return "pitch_semitone";
    if (isNumberedDigitalEffectFamilyKey (key, 4, "FINE"))
        return "pitch_fine";
    if (isNumberedDigitalEffectFamilyKey (key, 5, "LEVEL"))
        return "effect_voice_level";
    if (isNumberedDigitalEffectFamilyKey (key, 5, "PAN"))
        return "effect_voice_pan";
    // An empty key makes findParameterHelpContent skip the family texts and try the general
    // records.
    return {};
}

// The returned pointer leads into a constant table, so the caller must not free it. Effect ids are
// matched ignoring case, general ids with exact case.
const ParameterHelpContent* findParameterHelpContent (const juce::String& helpId)
{
    if (helpId.startsWithIgnoreCase (digitalHelpPrefix))
    {
        for (const auto& mapping : ParameterHelpTables::digitalEffectParameterHelpMappings)
        {
            if (! helpId.equalsIgnoreCase (mapping.helpId))
                continue;
            const auto family = getDigitalEffectParameterFamilyKey (mapping);
            // The key may be empty or have no entry; both cases leave this block without a result
            // and reach the general table below.
            if (family.isNotEmpty())
                for (const auto& entry : ParameterHelpTables::digitalEffectParameterFamilyHelpEntries)
                    if (family.equalsIgnoreCase (entry.familyKey))
                        return &entry.content;
            // Stops at the first row with this id, so a repeated id further down the catalogue has
            // no effect.
            break;
        }
    }
    for (const auto& entry : ParameterHelpTables::parameterHelpEntries)
        if (helpId == entry.id)
            return &entry;
    return nullptr;
}

// Tries three searches from strict to loose: NRPN with a matching label, then row name with label,
// then NRPN alone. With a negative NRPN only the middle one runs.
const char* findDigitalEffectParameterHelpId (int effectIndex, const juce::String& rowName,
                                              const juce::String& label, int nrpn)
{
    const auto& rows = ParameterHelpTables::digitalEffectParameterHelpMappings;
    const auto& effects = catalogueEffectIndices();
    // Considers only rows of the wanted effect and returns the first match, so table order decides
    // between rows that fit equally well.
    const auto find = [&] (auto&& matches) -> const char*
    {
        for (size_t i = 0; i < std::size (rows); ++i)
            if (effects[i] == effectIndex && matches (rows[i]))
                return rows[i].helpId;
        return nullptr;
    };

    // An empty label accepts the NRPN alone. A label that disagrees does not end the lookup; it
    // passes on to the search by names.
    if (nrpn >= 0)
        if (auto* id = find ([&] (const auto& m)
                             { return m.nrpn == nrpn && (label.isEmpty() || helpTextMatches (label, m.label)); }))
            return id;
    if (auto* id = find ([&] (const auto& m)
                         { return helpTextMatches (rowName, m.row) && helpTextMatches (label, m.label); }))
        return id;
    // Reached when neither the label nor the names fit, so a cell shown under a different label
    // still finds its help by number.
    if (nrpn >= 0)
        return find ([&] (const auto& m) { return m.nrpn == nrpn; });
    return nullptr;
}

void forEachDigitalEffectParameterMapping (const std::function<void (const DigitalEffectParameterMapping&)>& callback)
{
    if (! callback)
        return;
    const auto& effects = catalogueEffectIndices();
    for (size_t i = 0; i < std::size (ParameterHelpTables::digitalEffectParameterHelpMappings); ++i)
    {
        // Rows whose help id names no known effect are left out, so callbacks never receive a
        // negative effectIndex.
        if (effects[i] < 0)
            continue;
        const auto& m = ParameterHelpTables::digitalEffectParameterHelpMappings[i];
        callback ({ effects[i], m.effectName, m.row, m.label, m.nrpn, m.rowIndex, m.column });
    }
}
} // namespace ParameterHelp
