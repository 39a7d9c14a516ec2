/*
 * Checks the multi-line details text built for a parameter row, in its normal and diagnostic
 * forms, and the helpers that supply its names, sections and mod routes. Most text tests pass a
 * row, a raw value and a DetailsContext to buildParameterDetailsText, then split the result with
 * DetailsTextItems::parse to read items by key. ModState plays the overlay: a test routes tabs in
 * it first, then asks it for a context. Loops over a6Parameters cover new rows without listing
 * them here.
 */
#include "data/params/A6ModRouting.h"
#include "data/params/A6ParameterDetails.h"

#include "DetailsTextItems.h"
#include "ParameterRows.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ParameterDetailsTestFile
{

using namespace A6ParameterDetails;
using ParameterRows::row;

namespace
{
// The mod overlay's state: every tab off, each routed to destination 1 from OFFSET ONLY.
struct ModState
{
    std::array<bool, A6ModRouting::tabCount> enabled {};
    std::array<ModTabRouting, A6ModRouting::tabCount> settings {};

    // Turns a tab on and sets its route together. The arguments run destination, category, type,
    // but the struct is filled as category, type, destination; all are ints, so the compiler would
    // not notice a swap.
    void route (const char* tab, int destination, int category, int type)
    {
        // The name must be one of the overlay's tabs: a negative index, cast to std::size_t, would
        // land far past both arrays.
        const auto index = static_cast<std::size_t> (A6ModRouting::getTabIndex (tab));
        enabled[index] = true;
        settings[index] = { category, type, destination };
    }

    // The context holds the tab state as spans into this ModState's arrays, so the ModState must
    // outlive it, and a route made later shows through a context already handed out.
    DetailsContext context (bool diagnostic = false) const
    {
        DetailsContext result;
        result.diagnosticMode = diagnostic;
        result.modTabEnabled = enabled;
        result.modTabSettings = settings;
        return result;
    }
};

// Derives the keys from the row's kind and the mode alone. They are compared in order, so an item
// moved in the builder fails just as a dropped one does.
juce::StringArray expectedKeys (const A6ParameterInfo& info, bool diagnostic)
{
    juce::StringArray keys { "NAME", "VALUE", "PAGE", "SECTION", "MIDI" };
    if (diagnostic)
        keys.addArray (juce::StringArray { "CONTROL", "RANGE", "RAW RANGE", "MAPPING" });
    else
        keys.addArray (juce::StringArray { "CURRENT CONTROL", "MOD CAPABLE", "MOD SET", "RANGE", "RAW RANGE" });
    // Kinds 1 and 3 list options whatever their choice count; kind 2 needs at least one choice.
    if (info.kind == 1 || info.kind == 3 || (info.kind == 2 && info.choiceCount > 0))
        keys.add ("OPTIONS");
    if (diagnostic)
        keys.addArray (juce::StringArray { "COPY/PASTE", "ID" });
    return keys;
}
} // namespace

TEST (ParameterDetails, WholeTextOfALatchedSwitch)
{
    ModState mods;
    // Both modes open with these five items. VALUE takes two lines, and its raw line says ON
    // instead of a number because the display text is ON.
    const juce::String head = "NAME:\nOSC1 SQR\n\n"
                              "VALUE:\nON\nRAW VALUE: ON\n\n"
                              "PAGE: OSC 1\n\n"
                              "SECTION: OSC 1 WAVES\n\n"
                              "MIDI: NRPN 1940\n\n";

    EXPECT_EQ (buildParameterDetailsText (row ("osc1.square"), 1, mods.context()), head
                                                                                       + "CURRENT CONTROL: EDITOR\n\n"
                                                                                         "MOD CAPABLE: YES\n\n"
                                                                                         "MOD SET: NONE\n\n"
                                                                                         "RANGE: 0 TO 1\n\n"
                                                                                         "RAW RANGE: 0 TO 1\n\n"
                                                                                         "OPTIONS: OFF=0 / ON=1\n\n");

    EXPECT_EQ (buildParameterDetailsText (row ("osc1.square"), 1, mods.context (true)),
               head
                   + "CONTROL: LATCHED BUTTON\n\n"
                     "RANGE: 0 TO 1\n\n"
                     "RAW RANGE: 0 TO 1\n\n"
                     "MAPPING: LINEAR\n\n"
                     "OPTIONS: OFF=0 / ON=1\n\n"
                     "COPY/PASTE: AVAILABLE\n\n"
                     "ID: osc1.square");
}

TEST (ParameterDetails, ItemsOfTheTextAndTheirContents)
{
    const ModState mods;
    const auto item = [&] (const char* id, int raw, const char* key)
    {
        const auto parsed = DetailsTextItems::parse (buildParameterDetailsText (row (id), raw, mods.context()));
        const auto* found = parsed.has_value() ? parsed->find (key) : nullptr;
        // A text that does not parse and a key that is absent both give this marker, which keeps
        // them apart from an item that is present but empty.
        return found != nullptr ? found->content : juce::String ("<missing>");
    };

    EXPECT_EQ (item ("osc1.saw", 1, "OPTIONS"), "OFF=0 / POS=1 / NEG=2");
    EXPECT_EQ (item ("osc1.saw", 1, "VALUE"), "POS");
    EXPECT_EQ (item ("osc1.cents", 2048, "OPTIONS"), "<missing>"); // a continuous row has none
    // RANGE keeps lower-case units where VALUE is upper case. An attack starts at 2 ms, a delay
    // time at OFF.
    EXPECT_EQ (item ("env1.attacktime", 0, "RANGE"), "2 ms TO 131.07 s");
    EXPECT_EQ (item ("env1.attacktime", 0, "VALUE"), "2 MS");
    EXPECT_EQ (item ("env1.delaytime", 2000, "RANGE"), "OFF TO 131.07 s");
    EXPECT_EQ (item ("performance.portamento.time", 0, "RANGE"), "OFF TO 32.77");
    EXPECT_EQ (item ("performance.portamento.time", 0, "MIDI"), "NOT WIRED");
    EXPECT_EQ (item ("lfo1.rate", 0, "PAGE"), "LFOS");
    EXPECT_EQ (item ("prefilter.osc1", 0, "PAGE"), "PRE-FILTER MIX");
    EXPECT_EQ (item ("filter1.frequency", 0, "NAME"), "F1 FREQUENCY");
    EXPECT_EQ (item ("filter2.keytrack", 0, "MOD CAPABLE"), "NO");
    EXPECT_EQ (item ("filter2.keytrack", 0, "MOD SET"), "NONE");

    auto page7 = row ("osc1.cents");
    // Only the local copy changes. A page number without a name keeps its PAGE item, with empty
    // content, so the text still splits.
    page7.page = 7;
    const auto parsed = DetailsTextItems::parse (buildParameterDetailsText (page7, 2048, mods.context()));
    ASSERT_TRUE (parsed.has_value());
    ASSERT_NE (parsed->find ("PAGE"), nullptr);
    EXPECT_EQ (parsed->find ("PAGE")->content, "");
}

// The percentage is the raw value's place in its range, held to 0 to 100, while the raw number is
// printed as it came: 1024 of 4095 is 25.006, shown as 25%, and 9000 stays 9000 beside 100%.
TEST (ParameterDetails, RawValueLines)
{
    EXPECT_EQ (formatParameterRawValueLine (1024, 0, 4095), "RAW VALUE: 1024 (25%)");
    EXPECT_EQ (formatParameterRawValueLine (2048, 0, 4095), "RAW VALUE: 2048 (50%)");
    EXPECT_EQ (formatParameterRawValueLine (-5, 0, 4095), "RAW VALUE: -5 (0%)");
    EXPECT_EQ (formatParameterRawValueLine (9000, 0, 4095), "RAW VALUE: 9000 (100%)");
    // Equal ends leave no span to divide by, so the percentage is left out.
    EXPECT_EQ (formatParameterRawValueLine (3, 3, 3), "RAW VALUE: 3");
    EXPECT_EQ (formatParameterRawValueLine (1, 0, 2), "RAW VALUE: 1 (50%)");
    EXPECT_EQ (formatParameterRawValueLineForDisplay (4095, 0, 4095, "on"), "RAW VALUE: ON");
    EXPECT_EQ (formatParameterRawValueLineForDisplay (0, 0, 4095, "Off"), "RAW VALUE: OFF");
    // The whole text is matched: OFFSET merely starts with OFF, so it keeps its number.
    EXPECT_EQ (formatParameterRawValueLineForDisplay (0, 0, 4095, "OFFSET"), "RAW VALUE: 0 (0%)");
}

TEST (ParameterDetails, NamesAndSections)
{
    // Each case is an id, its name and its section. LFO and S&H names carry their group, while
    // envelope names leave that to the section. Some rows add a part after a slash: env1.reset
    // falls under DYNAMICS, env1.shape has the bare envelope section.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { "filter1.frequency", "F1 Frequency", "FILTER 1 (12dB)" },
        { "osc1.pwm", "OSC1 SQR WIDTH", "OSC 1 WAVES" }, // prefix taken off, then put back
        { "osc1.env1pitch.amount", "OSC1 Level", "ENV 1 TO OSC 1 PITCH" },
        { "osc2.semitone", "OSC2 Semitone", "OSC 2 TUNING" },
        { "env1.reset", "Reset", "ENV 1 (PITCH) / DYNAMICS" },
        { "env1.shape", "Shape", "ENV 1 (PITCH)" },
        { "env2.loopcount", "Loop Count", "ENV 2 (FILTER) / LOOP" },
        { "env3.trigselect", "Trigger Select", "ENV 3 (AMP) / TRIGGER" },
        { "lfo3.periodsize", "LFO 3 Period Size", "LFO 3 / SYNC" },
        { "lfo1.freerun", "LFO 1 Freerun", "LFO 1 / WAVE" },
        { "lfo2.triggerlevel", "LFO 2 Trigger Level", "LFO 2 / TRIGGER" },
        { "sh.rate", "S&H Rate", "S&H" },
        { "sh.triggersource", "S&H Trigger Source", "S&H / TRIGGER" },
        { "performance.arp.octave", "Octave", "ARPEGGIATOR" },
        { "prefilter.noiseext", "NOISE/EXT LEVEL", "PRE-FILTER MIX" },
    };
    for (const auto& [id, name, section] : cases)
    {
        EXPECT_EQ (getParameterDetailsDisplayName (row (id)), name) << id;
        EXPECT_EQ (getParameterDetailsSectionName (row (id)), section) << id;
    }

    // The arpeggiator section under older spellings, on the performance page only.
    auto arp = row ("performance.arp.octave");
    arp.section = "Arpreggiator Settings";
    EXPECT_EQ (getParameterDetailsSectionName (arp), "ARPEGGIATOR");
    arp.page = 1;
    EXPECT_EQ (getParameterDetailsSectionName (arp), "Arpreggiator Settings");

    EXPECT_EQ (removeParameterGroupPrefixFromDisplayName ("  filter2   Cutoff "), "Cutoff");
    EXPECT_EQ (removeParameterGroupPrefixFromDisplayName ("Env 3 Attack"), "Attack");
    // ENV with no number after it is not a group prefix, so the word is left whole.
    EXPECT_EQ (removeParameterGroupPrefixFromDisplayName ("ENVELOPE"), "ENVELOPE");
    // Envelopes count from 1; index 0 means none and has no section name.
    EXPECT_EQ (getEnvelopeDetailsSectionName (0), "");
}

TEST (ParameterDetails, ModTargetsOfAParameter)
{
    using T = std::vector<ParameterModTarget>;
    // A target pairs a tab name with the destination that tab must be set to; 0 asks for no
    // particular one. So osc2.pwm is reached through destination 3 of three shared tabs, or
    // through its own OSC2 PWM tab. The vectors are compared in order.
    const std::pair<const char*, T> cases[] = {
        { "osc2.pwm", T { { "OSC2 MOD1", 3 }, { "OSC2 MOD2", 3 }, { "OSC2 MOD3", 3 }, { "OSC2 PWM", 0 } } },
        { "osc1.fine", T { { "OSC1 MOD1", 1 }, { "OSC1 MOD2", 1 }, { "OSC1 MOD3", 1 } } },
        { "osc1.square", T { { "OSC1 MOD1", 2 }, { "OSC1 MOD2", 2 }, { "OSC1 MOD3", 2 } } },
        { "performance.arp.octave", T { { "ARP MOD", 0 } } },
        { "performance.tempo", T { { "CLOCK MOD", 0 } } },
        { "performance.lowerportamento.offset", T { { "PORTAMENTO MOD", 0 } } },
        { "performance.portamento.time", T {} },
        { "filter2.keytrack", T {} },
        { "filter2.resonance", T { { "FILTER 2 MOD 1", 2 }, { "FILTER 2 MOD 2", 2 }, { "FILTER 2 MOD 3", 2 } } },
        { "env2.sustainlevel", T { { "ENV 2 MOD 1", 8 }, { "ENV 2 MOD 2", 8 }, { "ENV 2 MOD 3", 8 } } },
        { "env3.delaytime", T { { "ENV 3 MOD 1", 1 }, { "ENV 3 MOD 2", 1 }, { "ENV 3 MOD 3", 1 } } },
        { "env1.release2level", T {} },
        { "lfo3.offset", T { { "LFO 3 MOD", 6 } } },
        { "sh.rate", T { { "S&H MOD", 0 } } },
        { "prefilter.noiseext", T { { "NOISE/EXTERNAL LEVEL MOD", 0 } } },
        { "postfilter.ringmod", T { { "PRE FILTER MOD", 0 } } },
        { "osc1.pwmx", T {} }, // ids are compared whole
    };
    for (const auto& [id, targets] : cases)
        EXPECT_EQ (getParameterModTargets (id), targets) << id;

    // Every tab a target names is one of the overlay's tabs.
    for (const auto& info : a6Parameters)
        for (const auto& target : getParameterModTargets (info.id))
            EXPECT_GE (A6ModRouting::getTabIndex (target.tabName), 0) << info.id << " " << target.tabName;
}

TEST (ParameterDetails, FilterPageModTabsBothWays)
{
    EXPECT_EQ (getFilterPageModTabForParameter ("postfilter.noiseext"), "FILTER 1 MIX LEVEL MOD");
    EXPECT_EQ (getFilterPageModTabForParameter ("prefilter.subosc2"), "SUB OSC 2 LEVEL MOD");
    EXPECT_EQ (getFilterPageModTabForParameter ("filter1.frequency"), "");
    EXPECT_EQ (getParameterForFilterPageModTab ("NOISE/EXT LEVEL MOD"), "prefilter.noiseext");
    // A second name for one parameter: the tab handed out for postfilter.noiseext is FILTER 1 MIX
    // LEVEL MOD, yet this one leads back to it too.
    EXPECT_EQ (getParameterForFilterPageModTab ("PRE-FILTER SOURCE MOD"), "postfilter.noiseext");
    EXPECT_EQ (getParameterForFilterPageModTab ("SEQUENCER MOD"), "");
    for (const auto& info : a6Parameters)
        if (const auto tab = getFilterPageModTabForParameter (info.id); tab.isNotEmpty())
        {
            // Going to the tab and back must return the same id, which also rules out two rows
            // sharing one tab.
            EXPECT_EQ (getParameterForFilterPageModTab (tab), info.id);
            EXPECT_GE (A6ModRouting::getTabIndex (tab), 0) << tab;
        }
}

TEST (ParameterDetails, ControlSources)
{
    const std::pair<int, const char*> cases[] = {
        { 0, "EDITOR" }, { 1, "A6/MIDI" }, { 2, "MACRO" }, { 3, "MORPH" }, { 4, "EDITOR" }, { -1, "EDITOR" },
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ (getControlSourceText (static_cast<ParameterDetailsControlSource> (value)), text) << value;

        // Setting the control source alone is enough: diagnosticMode keeps its default, and the
        // normal text it gives is the form that has CURRENT CONTROL.
        DetailsContext context;
        context.controlSource = static_cast<ParameterDetailsControlSource> (value);
        const auto parsed = DetailsTextItems::parse (buildParameterDetailsText (row ("osc1.cents"), 0, context));
        ASSERT_TRUE (parsed.has_value());
        EXPECT_EQ (parsed->find ("CURRENT CONTROL")->content, text);
    }
}

TEST (ParameterDetails, ModSetListsTheRoutesThatAreOn)
{
    // Routes build up in this one ModState, so later steps rely on earlier ones.
    ModState mods;
    const auto semitone = getParameterModTargets ("osc1.semitone");
    EXPECT_EQ (getModSetTextForTargets (semitone, mods.context()), "NONE");
    EXPECT_EQ (getModSetTextForTargets ({}, mods.context()), "NONE");

    // OSC1 MOD2 routes to the square level, not the pitch; OSC1 MOD3 is off.
    mods.route ("OSC1 MOD1", 1, 3, 1);
    mods.route ("OSC1 MOD2", 2, 2, 1);
    // A tab is listed when it is on and its destination equals the target's: MOD1 has 1 against 1,
    // MOD2 is on but has 2 against 1.
    EXPECT_EQ (getModSetTextForTargets (semitone, mods.context()), "OSC1 MOD1 BY LFO 1");

    // Category 12 with type 21 is named ENV 3 END, as category 3 with type 1 is LFO 1. The new
    // route follows MOD1 because the list keeps the order of the targets.
    mods.route ("OSC1 MOD3", 1, 12, 21);
    EXPECT_EQ (getModSetTextForTargets (semitone, mods.context()), "OSC1 MOD1 BY LFO 1, OSC1 MOD3 BY ENV 3 END");

    // A target with destination 0 takes the tab whatever its destination; an unknown
    // source pair reads UNKNOWN; a name that is no tab is skipped.
    mods.route ("OSC2 PWM", 5, 40, 1);
    // The lower-case name shows that tab names are matched by case; the skipped entry leaves no
    // stray comma behind.
    const std::vector<ParameterModTarget> mixed { { "OSC2 PWM", 0 }, { "osc2 pwm", 0 }, { "OSC1 MOD1", 0 } };
    EXPECT_EQ (getModSetTextForTargets (mixed, mods.context()), "OSC2 PWM BY UNKNOWN, OSC1 MOD1 BY LFO 1");

    const auto parsed = DetailsTextItems::parse (buildParameterDetailsText (row ("osc1.semitone"), 0, mods.context()));
    EXPECT_EQ (parsed->find ("MOD SET")->content, "OSC1 MOD1 BY LFO 1, OSC1 MOD3 BY ENV 3 END");
    EXPECT_EQ (parsed->find ("MOD CAPABLE")->content, "YES");
}

// A window that keeps fewer tabs than the overlay names: the missing tabs read as off,
// and nothing outside the spans is read (the suite runs under AddressSanitizer, and the
// spans below end exactly at their last element on the heap).
TEST (ParameterDetails, AShortModStateReadsNothingBeyondItsEnd)
{
    // This tab marks the edge: its flag would lie one past the end of enabled, while its routing
    // is still inside settings. Each span's length therefore has to be checked on its own.
    const auto lastTab = A6ModRouting::getTabIndex ("PORTAMENTO MOD");
    // Every flag that exists is set to true below, so NONE for the edge tab comes from its missing
    // flag and not from a tab switched off.
    auto enabled = std::make_unique<bool[]> ((size_t) lastTab);
    auto settings = std::make_unique<ModTabRouting[]> ((size_t) lastTab + 1);
    for (int i = 0; i < lastTab; ++i)
        enabled[(size_t) i] = true;
    for (int i = 0; i <= lastTab; ++i)
        settings[(size_t) i] = { 3, 1, 1 };

    DetailsContext context;
    context.modTabEnabled = std::span<const bool> (enabled.get(), (size_t) lastTab);
    context.modTabSettings = std::span<const ModTabRouting> (settings.get(), (size_t) lastTab + 1);

    EXPECT_EQ (getModSetTextForTargets ({ { "PORTAMENTO MOD", 0 } }, context), "NONE");
    EXPECT_EQ (getModSetTextForTargets ({ { "SEQUENCER MOD", 0 } }, context), "NONE");
    EXPECT_EQ (getModSetTextForTargets ({ { "ARP MOD", 0 } }, context), "ARP MOD BY LFO 1");

    // Now settings is the short one. OSC1 MOD3 is still within the three routings left; OSC1 PWM
    // has its flag on but no routing, and counts as off.
    context.modTabSettings = context.modTabSettings.first (3);
    EXPECT_EQ (getModSetTextForTargets ({ { "OSC1 MOD3", 1 }, { "OSC1 PWM", 0 } }, context), "OSC1 MOD3 BY LFO 1");
    EXPECT_EQ (getModSetTextForTargets (getParameterModTargets ("performance.lowerportamento.time"), DetailsContext {}),
               "NONE");
}

// Every row at both ends and in the middle, in both modes, reads as the items of its kind
// in their order; a normal text ends with a blank line, a diagnostic one with the id.
TEST (ParameterDetails, EveryRowSplitsIntoItsItems)
{
    const ModState mods;
    // The middle uses integer division: a range of 0 to 4095 is tried at 2047, and a range of 0 to
    // 1 tries 0 twice.
    for (const bool diagnostic : { false, true })
        for (const auto& info : a6Parameters)
            for (const int raw : { info.rawMin, (info.rawMin + info.rawMax) / 2, info.rawMax })
            {
                const auto text = buildParameterDetailsText (info, raw, mods.context (diagnostic));
                const auto parsed = DetailsTextItems::parse (text);
                ASSERT_TRUE (parsed.has_value()) << text;
                EXPECT_EQ (parsed->keys(), expectedKeys (info, diagnostic)) << text;
                EXPECT_EQ (parsed->endsWithBlankLine, ! diagnostic) << text;
                if (diagnostic)
                {
                    EXPECT_EQ (parsed->items.back().content, info.id);
                }
                // An empty VALUE would still split correctly, so it is checked apart.
                EXPECT_TRUE (parsed->find ("VALUE")->content.isNotEmpty()) << text;
            }
}

} // namespace ParameterDetailsTestFile
