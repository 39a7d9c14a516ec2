/*
 * Covers the steps from a help selection to a finished page: ids derived from tab and control
 * names, headings, the choice of diagram, and the page with its texts. buildHelpPage takes a
 * HelpState and returns the page with an updated state, and the tests feed that state into the
 * next call, because the last page and the open expanded view are remembered only there. Several
 * page tests replace the record lookup with a small table of their own, so their expected texts do
 * not depend on the real help prose. The tempo and Wedge preset pages use the default lookup.
 */
#include "data/effects/A6WedgePresets.h"
#include "data/help/A6ParameterHelpPage.h"
#include "data/help/ParameterHelp.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ParameterDetails.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ParameterHelpPageTestFile
{

using namespace A6ParameterHelpPage;

namespace
{
// The page for a state with neither a selection nor a last page. It is compared as a whole,
// including the line with a single blank that separates the description from the tips.
const char* const tempoDefaultText =
    "PARAMETER NAME:\nTEMPO\n\nDESCRIPTION:\nTempo controls the program clock rate.\n\n "
    "\nTIPS:\nThe help panel will keep showing the last selected parameter.";

// Help records with details, so the expanded view has something to show before (and
// whatever) the prose says.
const ParameterHelpContent hallBoost { "effects.digital.large_hall.1.boost", "Bass Boost", "Lifts the lows.",
                                       "Use gently.", "The bass boost raises the low shelf of the reverb." };
const ParameterHelpContent cutoff { "filter1.frequency", "Frequency", "Sets the cutoff.", "Sweep it.",
                                    "The cutoff of filter 1." };
// The empty last field is the details text. The record still gives a normal page, but there is
// nothing to expand.
const ParameterHelpContent noDetails { "osc1.cents", "Cents", "Fine tuning.", "Small moves.", "" };

// Stands in for the real record lookup. The pointers lead to the constants above, which live as
// long as the program, and the null for any other id is what leads to the page without help.
const ParameterHelpContent* injected (const juce::String& id)
{
    for (const auto* record : { &hallBoost, &cutoff, &noDetails })
        if (id == record->id)
            return record;
    return nullptr;
}

// A fresh state: no expanded view and no last page. The parameter id may stay empty, as it does
// for the Wedge preset, which is selected by its help id alone.
HelpState selecting (const juce::String& helpId, const juce::String& parameterId = {})
{
    HelpState state;
    state.selectedHelpId = helpId;
    state.selectedParameterId = parameterId;
    return state;
}

// Returns a reference into the parameter table. An unknown id throws, so a renamed row fails the
// test instead of comparing against some other row.
const A6ParameterInfo& helpPageRow (const char* id)
{
    for (const auto& info : a6Parameters)
        if (juce::String (info.id) == id)
            return info;
    throw std::runtime_error (id);
}
} // namespace

// Most ids are the trimmed name in lower case with underscores for blanks, while slash, ampersand
// and hyphen stay. Two names need more than that: EXTERNAL shortens to ext, and FILTER 1 MIX LEVEL
// MOD shares the id of the pre-filter source.
TEST (ParameterHelpPage, ModTabHelpIds)
{
    const std::pair<const char*, const char*> cases[] = {
        { "OSC1 MOD1", "osc1_mod1" },
        { "FILTER 1 MOD 2", "filter_1_mod_2" },
        { "S&H MOD", "s&h_mod" },
        { " noise/ext level mod ", "noise/ext_level_mod" },
        { "NOISE/EXTERNAL LEVEL MOD", "noise/ext_level_mod" },
        { "FILTER 1 MIX LEVEL MOD", "pre-filter_source_mod" },
        { "Pre-Filter Source Mod", "pre-filter_source_mod" },
        { "  ", "" },
    };
    for (const auto& [tab, helpId] : cases)
        EXPECT_EQ (getParameterHelpIdForModTabName (tab), helpId) << tab;

    // Every tab of the mod overlay has a help record under its id.
    for (const auto* tab : A6ModRouting::tabNames)
        EXPECT_NE (ParameterHelp::findParameterHelpContent (getParameterHelpIdForModTabName (tab)), nullptr) << tab;
}

// Longer phrases have to be shortened before their parts. ANALOG DISTORTION OUTPUT ROUTE becomes
// ANALOG DIST. ROUTE; shortening OUTPUT first would leave OUT in the middle. Context counts as
// well: PITCH turns into P. in ENV 1 TO OSC 1 PITCH AMOUNT but stays whole in ENV 2 PITCH AMOUNT.
TEST (ParameterHelpPage, Headings)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { "ENV 1 TO OSC 1 PITCH AMOUNT", "", "ENV1 TO OSC1 P. AMOUNT" },
        { "Frequency", "filter1.frequency", "F1 FREQUENCY" },
        { "ENV 2 AMOUNT", "filter2.env2amount", "F2 ENV2 AMOUNT" },
        { "FILTER 2 INPUT", "filter2.input", "FILTER2 INPUT" },
        { "ANALOG DISTORTION OUTPUT ROUTE", "", "ANALOG DIST. ROUTE" },
        { "ANALOG DISTORTION OUTPUT", "", "ANALOG DIST. OUT" },
        { "DIGITAL EFFECTS CONFIG PARAMETER", "", "DIGITAL FX CFG PARAM." },
        { "Portamento Time", "", "PORTA. TIME" },
        { "ENV 1 Trigger Level", "", "ENV1 TRIG LEVEL" },
        { "FLANGE TRIGGER ATTACK THRESHOLD", "", "FLANGE TRIG ATTACK THRESHOLD" },
        // Beyond the ten: the misspelt envelope, a run of blanks, the wheel, a parameter tail.
        { " evn 3 rate ", "", "ENV3 RATE" },
        { "LFO   2 RATE", "", "LFO2 RATE" },
        { "Pitch Wheel Range", "FILTER1.x", "F1 PITCH WHL RANGE" },
        { "DIGITAL EFFECTS PARAMETER", "", "DIGITAL FX PARAM." },
        { "ENV 2 PITCH AMOUNT", "", "ENV2 PITCH AMOUNT" },
        // A title with its filter's prefix already is not prefixed twice.
        { "F1 Frequency", "filter1.frequency", "F1 FREQUENCY" },
        { " f2 Keytrack", "filter2.keytrack", "F2 KEYTRACK" },
        { "F1 Frequency", "filter2.frequency", "F2 F1 FREQUENCY" },
    };
    // The filter prefix depends on title and id together. FILTER 2 INPUT names its filter already
    // and gets none, and F1 Frequency under filter1 keeps the one it has. Under filter2 the same
    // title becomes F2 F1 FREQUENCY, because only the prefix of the id's own filter counts as
    // present.
    for (const auto& [title, helpId, heading] : cases)
        EXPECT_EQ (formatParameterHelpHeading (title, helpId), heading) << title;
}

// The effect and the control both matter. A rate draws the chorus picture in the stereo chorus
// flanger, but its config send and the quad chorus's 1rate draw nothing. The ids outside
// effects.digital draw nothing either, even when the control has a matching name: boost has a
// picture in the large hall and none in filter 1.
TEST (ParameterHelpPage, DiagramChoice)
{
    const std::pair<const char*, Diagram> cases[] = {
        { "effects.digital.large_hall.1.boost", Diagram::bassBoost },
        { "effects.digital.stereo_chorus_flanger.3.trig", Diagram::triggeredFlange },
        { "effects.digital.stereo_chorus_flanger.1.rate", Diagram::chorusFlange },
        { "effects.digital.stereo_chorus_flanger.config.send", Diagram::none },
        { "effects.digital.quad_chorus.1.1rate", Diagram::none },
        { "effects.digital.plate.2.DIFF", Diagram::diffusion },
        { "effects.digital.room.3.spread", Diagram::earlyReflections },
        { "effects.digital.hall.4.cfblpf", Diagram::passFilter },
        { "effects.digital.mono_flanger.2.flanger_attack", Diagram::chorusFlange },
        { "effects.digital.x.flanger_y.releas", Diagram::triggeredFlange },
        // An LFO or envelope shape is no early reflection, nor a filter called "lpf".
        { "lfo1.shape", Diagram::none },
        { "lfo3.shape", Diagram::none },
        { "env2.shape", Diagram::none },
        { "filter1.boost", Diagram::none },
        { "", Diagram::none },
    };
    for (const auto& [helpId, diagram] : cases)
        EXPECT_EQ (chooseParameterHelpDiagram (helpId), diagram) << helpId;

    EXPECT_FALSE (useWhiteParameterHelpDiagrams (1, 1));
    EXPECT_FALSE (useWhiteParameterHelpDiagrams (0, 2));
    EXPECT_TRUE (useWhiteParameterHelpDiagrams (2, 1));
    EXPECT_TRUE (useWhiteParameterHelpDiagrams (1, 3));

    // Each white image comes straight after its plain one, so bass boost has 0 and 1, and the
    // white chorus image has the odd index 11.
    EXPECT_EQ (getParameterHelpDiagramImageIndex (Diagram::bassBoost, false), 0);
    EXPECT_EQ (getParameterHelpDiagramImageIndex (Diagram::bassBoost, true), 1);
    EXPECT_EQ (getParameterHelpDiagramImageIndex (Diagram::chorusFlange, true), 11);
    // Having no diagram gives -1, which must not be used as an index into the resource names.
    EXPECT_EQ (getParameterHelpDiagramImageIndex (Diagram::none, true), -1);
    // Goes through the index into the name table, so a change in the order of either one alone
    // shows up here. The comparison is of the characters, not of the pointers.
    EXPECT_STREQ (
        getParameterHelpDiagramResourceNames()[getParameterHelpDiagramImageIndex (Diagram::earlyReflections, true)],
        "ParameterHelpEarlyReflectionsWhite_png");
}

// Both the control's name and its NRPN go in, and -1 stands for no number. A mod name decides even
// beside an unrelated number, as with OSC1 MOD1 SOURCE and 1234. The number helps where the name
// says too little: OSC MODULATION gives nothing alone, but effects.voiceLevel with 3072.
TEST (ParameterHelpPage, InterfaceHelpIds)
{
    // The word after the mod name is dropped, so source, level, destination and enable of one slot
    // share the page of its tab. Only the end is cut: NOISE/EXT LEVEL MOD ENABLE keeps its inner
    // LEVEL. Numbered digital effects controls likewise share one page per group.
    const std::tuple<const char*, int, const char*> cases[] = {
        { "OSC1 MOD1 SOURCE", 1234, "osc1_mod1" },
        { "osc1 mod1 level", -1, "osc1_mod1" },
        { "FILTER 1 MOD 2 DESTINATION", -1, "filter_1_mod_2" },
        { "LFO 1 MOD", -1, "lfo_1_mod" },
        { "NOISE/EXT LEVEL MOD ENABLE", -1, "noise/ext_level_mod" },
        { "OSC MODULATION", -1, "" },
        { "OSC MODULATION", 3072, "effects.voiceLevel" },
        { "WEDGE PRESET", -1, "effects.wedgePreset" },
        { "SOMETHING NEW", -1, "" },
        { "VOICE MIX LEVEL", 3072, "effects.voiceLevel" },
        { "DISTORTION ROUTE DFX2", 3335, "effects.distortionRoute" },
        { "ARP TRIGGER LEVEL", 912, "arp_trigger_level" },
        { "PORTAMENTO", 3976, "portamento_enable" },
        { "MOD WHEEL CURVE", 4098, "mod_wheel_curve" },
        { "NOISE", 2611, "postfilter.noiseext" },
        { "keyboard start", 9999, "keyboard_start" },
        { "ANALOG DISTORTION OUTPUT ROUTE", -1, "effects.distortionRoute" },
        { "DIGITAL EFFECTS CATEGORY", -1, "effects.digitalCategory" },
        { "DIGITAL EFFECTS CONFIG PARAMETER 2", 3605, "effects.digitalConfigParams" },
        { "DIGITAL EFFECTS PARAMETER R1C1", 3609, "effects.digitalParams" },
        { "DIGITAL EFFECTS SELECTION", -1, "effects.digitalEffect" },
    };
    for (const auto& [name, nrpn, helpId] : cases)
        EXPECT_EQ (getInterfaceParameterHelpId (name, nrpn), helpId) << name << " " << nrpn;
}

TEST (ParameterHelpPage, NothingSelectedShowsTheTempoDefault)
{
    const auto page = buildHelpPage ({}, injected);
    EXPECT_EQ (page.helpText, tempoDefaultText);
    EXPECT_EQ (page.bannerName, "TEMPO");
    EXPECT_EQ (page.detailsText, "DETAILS:\nThe help panel defaults to a real parameter and keeps that selection "
                                 "until another parameter is selected.");
    EXPECT_FALSE (page.expandEnabled);
    EXPECT_EQ (page.diagram, Diagram::none);
    // The default page is not remembered as the last page, so the state still counts as having
    // none.
    EXPECT_TRUE (page.state.lastHelpId.isEmpty());

    // An open view with nothing to show closes; the last page is not forgotten.
    HelpState open;
    // The view is marked open but names no subject, so there are no details that could keep it
    // open.
    open.helpExpanded = true;
    const auto closed = buildHelpPage (open, injected);
    EXPECT_FALSE (closed.state.helpExpanded);
}

TEST (ParameterHelpPage, TempoIsMarkedApproximate)
{
    // No lookup is passed, so the page is built from the same real record that is fetched below
    // for comparison.
    const auto page = buildHelpPage (selecting ("performance.tempo", "performance.tempo"));
    const auto* record = ParameterHelp::findParameterHelpContent ("performance.tempo");
    ASSERT_NE (record, nullptr);
    // Cuts the text just before the blank line that leads to the tips. The warning about
    // approximate values has to stand between the DESCRIPTION heading and the record's own words.
    EXPECT_EQ (
        page.helpText.upToFirstOccurrenceOf ("\n\n \n", false, false),
        "PARAMETER NAME:\nTEMPO\n\nDESCRIPTION:\nVALUES SHOWN IN APP ARE APPROXIMATE.\nPLEASE LOOK AT THE A6 FOR "
        "PRECISE VALUE.\n"
            + juce::String (record->description));
    EXPECT_EQ (page.state.lastHelpId, "performance.tempo");
}

// All these pages share one help id; the preset index in the state decides which text is shown and
// whether it can be expanded.
TEST (ParameterHelpPage, WedgePresetPages)
{
    auto state = selecting ("effects.wedgePreset");
    state.currentWedgePresetIndex = 5;
    auto page = buildHelpPage (state);
    const auto description = A6WedgePresets::getWedgePresetDescription (5);
    ASSERT_TRUE (description.isNotEmpty());
    // The index is padded to three digits, so preset 5 reads 005.
    EXPECT_TRUE (page.bannerName.startsWith ("005 ")) << page.bannerName;
    EXPECT_TRUE (page.helpText.startsWith ("PARAMETER NAME:\n005 ")) << page.helpText;
    EXPECT_TRUE (page.helpText.contains ("DESCRIPTION:\n" + description
                                         + "\n\n \nTIPS:\nUse the preset as a starting "
                                           "point"));
    EXPECT_EQ (page.detailsText, "DETAILS:\n" + description
                                     + "\n\nUse this preset as a starting point and adjust the Digital Effects "
                                       "controls to fit the program and mix.");
    EXPECT_TRUE (page.expandEnabled);
    EXPECT_TRUE (canExpandHelp ("effects.wedgePreset", 5));

    // The highest index that has a page. User programs follow the first 128 presets, so 227 - 128
    // = 99 is the entry in their name list.
    state.currentWedgePresetIndex = 227;
    page = buildHelpPage (state);
    const auto userName = formatParameterHelpHeading (A6WedgePresets::getWedgeUserProgramNames()[99], {});
    EXPECT_EQ (page.bannerName, formatParameterHelpHeading ("227 " + userName, "effects.wedgePreset"));
    EXPECT_TRUE (page.bannerName.startsWith ("227 "));

    // An index of -1 means that no preset is chosen. The expanded view is open on this very help
    // id, yet it has to close, because without a preset there is no description to expand.
    state.currentWedgePresetIndex = -1;
    state.helpExpanded = true;
    state.expandedHelpId = "effects.wedgePreset";
    page = buildHelpPage (state);
    EXPECT_EQ (page.bannerName, "WEDGE PRESET");
    EXPECT_EQ (page.helpText, "PARAMETER NAME:\nWEDGE PRESET\n\nDESCRIPTION:\nSelect a preset to view its description "
                              "and load its captured Digital Effects settings.\n\n \nTIPS:\nChoose a preset from the "
                              "menu to assign it to the current program.");
    EXPECT_FALSE (page.expandEnabled);
    EXPECT_FALSE (page.state.helpExpanded);
    EXPECT_FALSE (canExpandHelp ("effects.wedgePreset", -1));
    // One past the last preset is refused just like -1, so an index out of range never offers
    // details.
    EXPECT_FALSE (canExpandHelp ("effects.wedgePreset", 228));
}

TEST (ParameterHelpPage, NoHelpPageIsTitledWithTheDetailsName)
{
    const auto& info = helpPageRow ("osc1.semitone");
    // Finds the name that the details show for a control. An id without a control gives empty
    // text, and the page then takes its title from the help id.
    const auto displayName = [] (const juce::String& id) -> juce::String
    {
        for (const auto& p : a6Parameters)
            if (id == p.id)
                return A6ParameterDetails::getParameterDetailsDisplayName (p);
        return {};
    };
    // The view starts out open on filter 1, which does have details. Selecting a parameter without
    // a record has to close it and clear its id, or the details of filter 1 would stay beside the
    // title of another parameter.
    auto state = selecting ("osc1.semitone", "osc1.semitone");
    state.helpExpanded = true;
    state.expandedHelpId = "filter1.frequency";
    const auto page = buildHelpPage (state, injected, displayName);
    const auto banner =
        formatParameterHelpHeading (A6ParameterDetails::getParameterDetailsDisplayName (info), "osc1.semitone");
    EXPECT_EQ (page.bannerName, banner);
    EXPECT_EQ (page.helpText, "PARAMETER NAME:\n" + banner
                                  + "\n\nDESCRIPTION:\nNo parameter help is available for "
                                    "this parameter yet.\n\n \nTIPS:\nTry another parameter "
                                    "with spreadsheet help content.");
    EXPECT_EQ (page.detailsText, "DETAILS:\nNo expanded parameter help is available for this parameter yet.");
    EXPECT_FALSE (page.expandEnabled);
    EXPECT_FALSE (page.state.helpExpanded);
    EXPECT_TRUE (page.state.expandedHelpId.isEmpty());
    // A page without help is still remembered as the last page, so clearing the selection can
    // return to it.
    EXPECT_EQ (page.state.lastHelpId, "osc1.semitone");

    // Without a control of that id the help id titles the page; its dots and
    // underscores read as blanks in the text but not in the banner.
    const auto unknown = buildHelpPage (selecting ("clock_mod.vox_x"), injected, displayName);
    EXPECT_EQ (unknown.bannerName, "CLOCK_MOD.VOX_X");
    EXPECT_TRUE (unknown.helpText.startsWith ("PARAMETER NAME:\nCLOCK MOD VOX X\n\n"));

    // A filter row without a record: its display name has the filter's prefix once.
    const auto filterRow = buildHelpPage (selecting ("filter2.resonance", "filter2.resonance"), injected, displayName);
    EXPECT_EQ (filterRow.bannerName, "F2 RESONANCE");
    EXPECT_TRUE (filterRow.helpText.startsWith ("PARAMETER NAME:\nF2 RESONANCE\n\n")) << filterRow.helpText;
}

TEST (ParameterHelpPage, ExpandedViewFollowsSelectionsWithDetails)
{
    auto state = selecting ("filter1.frequency", "filter1.frequency");
    // expandHelp leaves its argument alone and returns the new state with a flag that tells
    // whether anything opened. The returned state has to be carried on, or the expansion is lost.
    auto [expanded, did] = expandHelp (state, injected);
    ASSERT_TRUE (did);
    EXPECT_EQ (expanded.expandedHelpId, "filter1.frequency");
    // Building the page checks again whether the view may stay open; with details present it must
    // not close what was just opened.
    state = buildHelpPage (expanded, injected).state;
    EXPECT_TRUE (state.helpExpanded);

    // Another parameter with details: the view moves with it.
    state.selectedHelpId = state.selectedParameterId = "effects.digital.large_hall.1.boost";
    auto page = buildHelpPage (state, injected);
    EXPECT_TRUE (page.state.helpExpanded);
    EXPECT_EQ (page.state.expandedHelpId, "effects.digital.large_hall.1.boost");
    EXPECT_EQ (page.detailsText, "DETAILS:\nThe bass boost raises the low shelf of the reverb.");
    EXPECT_EQ (page.bannerName, "BASS BOOST");
    EXPECT_EQ (page.diagram, Diagram::bassBoost);

    // A disabled parent disables the button: the view closes.
    EXPECT_FALSE (buildHelpPage (page.state, injected, {}, false).state.helpExpanded);

    // A record without details closes it.
    state = page.state;
    // The page still holds the open view, because the call with the disabled parent returned a
    // state of its own. The closing checked below is therefore due to the missing details alone.
    state.selectedHelpId = state.selectedParameterId = "osc1.cents";
    page = buildHelpPage (state, injected);
    EXPECT_FALSE (page.expandEnabled);
    EXPECT_FALSE (page.state.helpExpanded);
    // Asking directly is refused as well, so the button and the action follow the same rule.
    EXPECT_FALSE (expandHelp (state, injected).second);

    // Nothing to expand without a subject.
    EXPECT_FALSE (expandHelp ({}, injected).second);
    // Collapsing clears the subject along with the flag, so no old parameter id is left behind in
    // a closed view.
    EXPECT_FALSE (collapseHelp (expanded).helpExpanded);
    EXPECT_TRUE (collapseHelp (expanded).expandedParameterId.isEmpty());
}

TEST (ParameterHelpPage, LastPageStaysAfterTheSelectionIsCleared)
{
    // Building this page is what stores the help id and parameter id as the last page. Clearing
    // the selection without this step would lead to the tempo default instead.
    auto state = buildHelpPage (selecting ("filter1.frequency", "filter1.frequency"), injected).state;
    state.selectedHelpId.clear();
    state.selectedParameterId.clear();
    const auto page = buildHelpPage (state, injected);
    EXPECT_EQ (page.bannerName, "F1 FREQUENCY");
    EXPECT_TRUE (page.helpText.startsWith ("PARAMETER NAME:\nF1 FREQUENCY\n\nDESCRIPTION:\nSets the cutoff."));
    EXPECT_EQ (page.state.lastHelpParameterId, "filter1.frequency");

    // The open expanded view comes before the last page.
    state.helpExpanded = true;
    state.expandedHelpId = state.expandedParameterId = "effects.digital.large_hall.1.boost";
    // With nothing selected, two subjects compete: the last page is filter1.frequency and the open
    // view shows the hall's bass boost. The open view wins; the last page serves only when no view
    // is open.
    EXPECT_EQ (chooseHelpSubject (state).first, "effects.digital.large_hall.1.boost");
}

} // namespace ParameterHelpPageTestFile
