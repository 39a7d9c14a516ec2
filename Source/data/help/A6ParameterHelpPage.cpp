/*
 * Builds the text, banner, details and diagram of the parameter help panel, and the state that
 * decides which parameter it shows. An interface value is first mapped to a help id by its name or
 * NRPN; chooseHelpSubject then picks one id from the state, and buildHelpPage turns it into a
 * page. Nothing is kept here between calls: the functions take a HelpState and return a changed
 * copy, so the caller has to store the returned state for the last shown and expanded subjects to
 * carry over. Help content comes from the caller's lookup when one is given, else from the
 * built-in one.
 */
#include "data/help/A6ParameterHelpPage.h"

#include "data/effects/A6WedgePresets.h"
#include "data/help/ParameterHelp.h"

#include <algorithm>
#include <array>
#include <optional>

namespace A6ParameterHelpPage
{
namespace
{
// An empty std::function tests false, so a caller can pass an empty HelpLookup to get the built-in
// content. A null result means there is no help record for the id.
const ParameterHelpContent* lookUp (const HelpLookup& lookup, const juce::String& helpId)
{
    return lookup ? lookup (helpId) : ParameterHelp::findParameterHelpContent (helpId);
}

// A null pointer and a zero-length text count alike as missing, which is what decides whether a
// record has details to expand.
bool isEmptyText (const char* text)
{
    return text == nullptr || *text == 0;
}

juce::String textOf (const char* text)
{
    return text == nullptr ? juce::String() : juce::String (text);
}

// The section labels and the blank-line pattern between them match the literal default text in
// buildHelpPage, so a layout change has to be made in both places.
juce::String composeHelpText (const juce::String& heading, const juce::String& description, const juce::String& tips)
{
    return "PARAMETER NAME:\n" + heading + "\n\n" + "DESCRIPTION:\n" + description + "\n\n \n" + "TIPS:\n" + tips;
}

// Blanks directly before a digit go, a run of them entirely: "LFO 1 RATE" -> "LFO1 RATE".
juce::String removeBlanksBeforeDigits (const juce::String& text)
{
    auto s = text.toStdString();
    // Walks from the end so that an erase shifts just the characters already visited. In "LFO 1"
    // the digit is at index 4; erasing the blank at 3 moves the digit to 3, and i follows it
    // there, so the inner loop can go on testing the character before it.
    for (auto i = static_cast<std::ptrdiff_t> (s.size()) - 1; i > 0; --i)
    {
        if (s[(size_t) i] < '0' || s[(size_t) i] > '9')
            continue;
        while (i > 0 && juce::CharacterFunctions::isWhitespace (static_cast<juce::juce_wchar> (s[(size_t) i - 1])))
        {
            s.erase ((size_t) i - 1, 1);
            --i;
        }
    }
    return juce::String (s);
}

struct NrpnHelpId
{
    int nrpn;
    const char* helpId;
};

// Maps NRPNs to help ids where the number alone identifies the control. Several NRPNs may share
// one id, as 2610 to 2612 do, but an NRPN should appear once, because the search returns the first
// match.
constexpr NrpnHelpId interfaceNrpnHelpIds[] {
    { 643, "clock_mod_vox" },
    { 648, "clock_mod" },
    { 897, "arp_run" },
    { 899, "arp_chord" },
    { 901, "arp_latch" },
    { 903, "arp_type" },
    { 905, "arp_center" },
    { 907, "arp_sync_source" },
    { 908, "arp_step_size" },
    { 910, "arp_trigger_enable" },
    { 911, "arp_trigger_source_type" },
    { 912, "arp_trigger_level" },
    { 913, "arp_trigger_type" },
    { 914, "arp_retrigger" },
    { 915, "arp_trigger_vox" },
    { 916, "arp_trigger_mode" },
    { 2182, "noiseExt.source" },
    { 2227, "noiseExt.source" },
    { 2228, "filter.feedback" },
    { 2337, "filter.bypass" },
    { 2465, "filter2.input" },
    { 2609, "filter.bpInvert" },
    { 2610, "postfilter.noiseext" },
    { 2611, "postfilter.noiseext" },
    { 2612, "postfilter.noiseext" },
    { 3072, "effects.voiceLevel" },
    { 3073, "effects.voicePan" },
    { 3077, "effects.voiceOutput" },
    { 3078, "effects.voiceProgramOutput" },
    { 3331, "effects.distortionSend" },
    { 3332, "effects.distortionOutput" },
    { 3333, "effects.distortionType" },
    { 3334, "effects.distortionRoute" },
    { 3335, "effects.distortionRoute" },
    { 3336, "effects.distortionRoute" },
    { 3603, "effects.digitalEffect" },
    { 3716, "keyboard_polyphony" },
    { 3718, "keyboard_assign" },
    { 3842, "pitch_wheel_top_curve" },
    { 3844, "pitch_wheel_bottom_curve" },
    { 3845, "pitch_wheel_osc_1" },
    { 3846, "pitch_wheel_osc_2" },
    { 3968, "portamento_curve" },
    { 3975, "portamento_enable" },
    { 3976, "portamento_enable" },
    { 3978, "portamento_osc_enable" },
    { 3979, "portamento_filter_enable" },
    { 3980, "portamento_mode" },
    { 3981, "portamento_speed" },
    { 3983, "portamento_stereo_mode" },
    { 4098, "mod_wheel_curve" },
};

const char* findInterfaceNrpnHelpId (int nrpn)
{
    if (nrpn < 0)
        return nullptr;
    for (const auto& entry : interfaceNrpnHelpIds)
        if (entry.nrpn == nrpn)
            return entry.helpId;
    return nullptr;
}

// The tab name of a mod-tab value ("OSC1 MOD1 SOURCE" -> "OSC1 MOD1"), or nothing when the
// name is no mod-tab value: its first " MOD" must end the name or be followed by a blank
// or a digit ("OSC MODULATION" is none).
std::optional<juce::String> getModTabNameOfInterfaceValue (const juce::String& name)
{
    const auto upper = name.trim().toUpperCase();
    const auto at = upper.indexOf (" MOD");
    if (at < 0)
        return std::nullopt;
    // Four is the length of " MOD", so this is the position just after it. When the name ends
    // there, as in "NOISE/EXT LEVEL MOD", there is no next character to test and the name still
    // counts as a mod tab.
    const auto after = at + 4;
    if (after < upper.length())
    {
        const auto next = upper[after];
        if (! juce::CharacterFunctions::isWhitespace (next) && ! juce::CharacterFunctions::isDigit (next))
            return std::nullopt;
    }
    // Cuts at the last occurrence of the ending, so an equal word inside the tab name survives:
    // "NOISE/EXT LEVEL MOD LEVEL" becomes "NOISE/EXT LEVEL MOD". A name with none of these endings
    // is returned whole.
    for (const auto* ending : { " ENABLE", " SOURCE", " DESTINATION", " LEVEL", " OFFSET" })
        if (upper.endsWith (ending))
            return name.substring (0, name.lastIndexOfIgnoreCase (ending));
    return name;
}

// The order is part of the contract with getParameterHelpDiagramImageIndex: each diagram takes two
// neighbouring entries, the plain image at the even index and the white one after it. A new pair
// has to stand at the position given by its Diagram value.
const std::array<const char*, 12> diagramResourceNames {
    "ParameterHelpBassBoost_png",        "ParameterHelpBassBoostWhite_png",
    "ParameterHelpDiffusion_png",        "ParameterHelpDiffusionWhite_png",
    "ParameterHelpEarlyReflections_png", "ParameterHelpEarlyReflectionsWhite_png",
    "ParameterHelpPassFilter_png",       "ParameterHelpPassFilterWhite_png",
    "ParameterHelpTriggeredFlange_png",  "ParameterHelpTriggeredFlangeWhite_png",
    "ParameterHelpChorusFlange_png",     "ParameterHelpChorusFlangeWhite_png",
};

const juce::String wedgePresetHelpId ("effects.wedgePreset");
} // namespace

// Most tab names become ids by lower-casing and turning blanks into underscores, so "OSC1 MOD1"
// gives "osc1_mod1". The two special cases map alternative spellings of one tab to a single id.
// The result is not checked here; it may name an id that has no help.
juce::String getParameterHelpIdForModTabName (const juce::String& tabName)
{
    const auto name = tabName.trim().toUpperCase();
    if (name == "NOISE/EXTERNAL LEVEL MOD" || name == "NOISE/EXT LEVEL MOD")
        return "noise/ext_level_mod";
    if (name == "FILTER 1 MIX LEVEL MOD" || name == "PRE-FILTER SOURCE MOD")
        return "pre-filter_source_mod";
    return name.toLowerCase().replaceCharacter (' ', '_');
}

// Shortens a title in steps that depend on each other, so their order matters. "DIGITAL EFFECTS
// CONFIG PARAMETER" first becomes "DIGITAL FX CONFIG PARAMETER", then "DIGITAL FX CONFIG PARAM.",
// and the last block can then match that text and give "DIGITAL FX CFG PARAM.". The help id serves
// just to choose a filter prefix; an empty id adds none.
juce::String formatParameterHelpHeading (juce::String title, const juce::String& helpId)
{
    auto s = title.trim().toUpperCase().replace ("EVN ", "ENV ");

    // A title that already carries its filter's prefix (the details display name of a
    // filter row does) keeps the one it has: "F1 F1 FREQUENCY" names nothing.
    if (! s.contains ("FILTER"))
    {
        const auto prefixWith = [&s] (const char* prefix)
        {
            if (! s.startsWith (juce::String (prefix) + " "))
                s = juce::String (prefix) + " " + s;
        };
        if (helpId.startsWithIgnoreCase ("filter1."))
            prefixWith ("F1");
        else if (helpId.startsWithIgnoreCase ("filter2."))
            prefixWith ("F2");
    }

    // Tested on the whole title before the general replacements, which would otherwise turn it
    // into "ANALOG DIST. OUT ROUTE".
    if (s == "ANALOG DISTORTION OUTPUT ROUTE")
    {
        s = "ANALOG DIST. ROUTE";
    }
    else
    {
        s = s.replace ("ANALOG DISTORTION", "ANALOG DIST.").replace ("DIGITAL EFFECTS", "DIGITAL FX");
        s = s.replace (" OUTPUT", " OUT");
        // Ten is the length of " PARAMETER", including its leading blank.
        if (s.endsWith (" PARAMETER"))
            s = s.dropLastCharacters (10) + " PARAM.";
    }

    s = removeBlanksBeforeDigits (s);

    // Limited to envelope titles that name an oscillator target: "ENV 1 TO OSC 2 PITCH LEVEL" has
    // become "ENV1 TO OSC2 PITCH LEVEL" by now and ends as "ENV1 TO OSC2 P. LEVEL".
    if (s.startsWith ("ENV") && s.contains (" TO OSC"))
        s = s.replace (" PITCH ", " P. ");

    // " TRIGGER " needs a blank on both sides, so a title that starts or ends with the word keeps
    // it in full.
    return s.replace ("PORTAMENTO", "PORTA.")
        .replace ("PITCH WHEEL", "PITCH WHL")
        .replace ("DIGITAL FX CONFIG PARAM.", "DIGITAL FX CFG PARAM.")
        .replace (" TRIGGER ", " TRIG ");
}

// Configuration ids are ruled out first, because they can contain the same effect names that the
// tests below look for.
bool isChorusFlangeParameterHelpId (const juce::String& helpId)
{
    const auto id = helpId.toLowerCase();
    if (id.contains (".config."))
        return false;
    return id.startsWith ("effects.digital.stereo_chorus_flanger.") || id.startsWith ("effects.digital.chorus_chorus.")
           || id.contains (".chorus_") || id.contains (".flanger_");
}

// Tries the mod-tab name, then the NRPN table, then fixed names and name beginnings, from the most
// specific to the least. The mod-tab step asks the built-in help whether the id exists, so a name
// that merely looks like a mod tab falls through to the later steps. An empty result means that no
// help id is known for the value.
juce::String getInterfaceParameterHelpId (const juce::String& name, int nrpn)
{
    // A name with " MOD" in it is a mod tab's only when that tab has help:
    // "CLOCK MOD VOX FIRST" is the MOD VOX menu, found by its NRPN below.
    if (const auto tab = getModTabNameOfInterfaceValue (name))
        if (auto helpId = getParameterHelpIdForModTabName (*tab);
            ParameterHelp::findParameterHelpContent (helpId) != nullptr)
            return helpId;

    if (const auto* helpId = findInterfaceNrpnHelpId (nrpn))
        return helpId;

    const auto upper = name.trim().toUpperCase();
    // The START menu sends "CLOCK START NORMAL" or "CLOCK START KEYDOWN".
    if (upper == "KEYBOARD START" || upper.startsWith ("CLOCK START"))
        return "keyboard_start";
    if (upper == "ANALOG DISTORTION OUTPUT ROUTE")
        return "effects.distortionRoute";
    if (upper == "DIGITAL EFFECTS CATEGORY")
        return "effects.digitalCategory";
    if (upper == "WEDGE PRESET")
        return wedgePresetHelpId;
    if (upper.startsWith ("DIGITAL EFFECTS CONFIG PARAMETER"))
        return "effects.digitalConfigParams";
    if (upper.startsWith ("DIGITAL EFFECTS PARAMETER"))
        return "effects.digitalParams";
    if (upper.startsWith ("DIGITAL EFFECTS SELECTION"))
        return "effects.digitalEffect";
    return {};
}

// Chooses by the last dotted part of the id, so "effects.digital.x.lpf" is judged by "lpf"; an id
// without a dot is its own key. Specific keys are tested before the general chorus/flange family,
// so a low-pass parameter of a chorus effect gets the filter diagram and not the chorus one.
Diagram chooseParameterHelpDiagram (const juce::String& helpId)
{
    const auto id = helpId.toLowerCase();
    const auto dot = id.lastIndexOfChar ('.');
    const auto key = dot < 0 ? id : id.substring (dot + 1);
    const auto keyIs = [&key] (std::initializer_list<const char*> keys)
    { return std::any_of (keys.begin(), keys.end(), [&key] (const char* k) { return key == k; }); };

    // Has to precede the chorus/flange fallback at the end, which would also match these ids and
    // return the general diagram.
    if (keyIs ({ "trig", "attack", "releas" }) && (id.contains ("stereo_chorus_flanger") || id.contains (".flanger_")))
        return Diagram::triggeredFlange;

    // The key words name effect parameters only: an LFO or envelope "shape" is no reverb.
    if (id.startsWith ("effects.digital."))
    {
        if (keyIs ({ "boost", "bassf", "bfreq" }))
            return Diagram::bassBoost;
        if (keyIs ({ "diff" }))
            return Diagram::diffusion;
        if (keyIs ({ "spread", "shape", "elevel" }))
            return Diagram::earlyReflections;
        if (keyIs ({ "lpf", "rlpf", "clpf", "hpf", "lshelf", "fbhpf", "fblpf", "cfbhpf", "cfblpf" }))
            return Diagram::passFilter;
    }

    if (isChorusFlangeParameterHelpId (helpId))
        return Diagram::chorusFlange;
    return Diagram::none;
}

bool useWhiteParameterHelpDiagrams (int lcdColorId, int layoutColorId)
{
    // Either colour alone is enough: ids 2 and 0 give white, and so do 0 and 3, while 1 and 2 do
    // not.
    return lcdColorId >= 2 || layoutColorId >= 3;
}

int getParameterHelpDiagramImageIndex (Diagram diagram, bool white)
{
    // Tested first because none has no image pair; -1 tells the caller to draw nothing.
    if (diagram == Diagram::none)
        return -1;
    // Two entries per diagram: a diagram of value 2 has its plain image at 4 and its white one at
    // 5.
    return static_cast<int> (diagram) * 2 + (white ? 1 : 0);
}

const std::array<const char*, 12>& getParameterHelpDiagramResourceNames()
{
    return diagramResourceNames;
}

// The current selection wins, then the expanded subject while the expanded view is open, then the
// last page shown. The help id and parameter id are taken from the same source as a pair, so a
// name from one subject never ends up with the help of another. Both are empty when nothing has
// been selected or remembered.
std::pair<juce::String, juce::String> chooseHelpSubject (const HelpState& state)
{
    if (state.selectedHelpId.isNotEmpty())
        return { state.selectedHelpId, state.selectedParameterId };
    if (state.helpExpanded && state.expandedHelpId.isNotEmpty())
        return { state.expandedHelpId, state.expandedParameterId };
    if (state.lastHelpId.isNotEmpty())
        return { state.lastHelpId, state.lastHelpParameterId };
    return {};
}

// Clears the expanded fields and leaves the selected and last ids alone, so closing the expanded
// view does not lose the subject on display.
HelpState collapseHelp (HelpState state)
{
    state.helpExpanded = false;
    state.expandedHelpId.clear();
    state.expandedParameterId.clear();
    return state;
}

// Handles four cases in turn: no subject, the Wedge preset, an id with a help record, and an id
// without one. Each branch returns a complete page whose state replaces the caller's. The input
// state is not changed.
HelpPage buildHelpPage (const HelpState& state, const HelpLookup& lookup, const DisplayNameLookup& displayName,
                        bool expandButtonReachable)
{
    HelpPage page;
    page.state = state;
    // Named variables, not a structured binding: the lambdas below capture them.
    const auto subject = chooseHelpSubject (state);
    const auto& helpId = subject.first;
    const auto& parameterId = subject.second;

    // The default tempo page is not remembered as a subject: the last help id stays empty, so the
    // same page appears again until something is selected.
    if (helpId.isEmpty())
    {
        page.helpText = "PARAMETER NAME:\nTEMPO\n\nDESCRIPTION:\nTempo controls the program clock rate.\n\n \n"
                        "TIPS:\nThe help panel will keep showing the last selected parameter.";
        page.bannerName = "TEMPO";
        page.detailsText = "DETAILS:\nThe help panel defaults to a real parameter and keeps that selection until "
                           "another parameter is selected.";
        page.state = collapseHelp (state);
        return page;
    }

    // Every page with a help id is remembered; an open expanded view follows a page with
    // details and closes on one without.
    const auto rememberAndExpand = [&] (bool hasDetails)
    {
        page.state.lastHelpId = helpId;
        page.state.lastHelpParameterId = parameterId;
        if (! hasDetails)
        {
            page.state = collapseHelp (page.state);
            return;
        }
        if (page.state.helpExpanded)
        {
            page.state.expandedHelpId = helpId;
            page.state.expandedParameterId = parameterId;
        }
    };

    if (helpId == wedgePresetHelpId)
    {
        juce::String title, description, tips, details;
        bool hasDetails = false;
        if (state.currentWedgePresetIndex >= 0)
        {
            // Caps an index past the end at the last preset, so the name and description lookups
            // stay in range. The title shows the index with three digits, 7 as "007".
            const auto index = juce::jmin (state.currentWedgePresetIndex, A6WedgePresets::numPresets - 1);
            title = juce::String (index).paddedLeft ('0', 3) + " " + A6WedgePresets::getWedgeProgramName (index);
            description = A6WedgePresets::getWedgePresetDescription (index);
            hasDetails = description.isNotEmpty();
            tips = "Use the preset as a starting point, then adjust the Digital Effects controls to fit the program "
                   "and mix.";
            details = "DETAILS:\n" + description
                      + "\n\nUse this preset as a starting point and adjust the Digital Effects controls to fit the "
                        "program and mix.";
        }
        else
        {
            title = "WEDGE PRESET";
            description = "Select a preset to view its description and load its captured Digital Effects settings.";
            tips = "Choose a preset from the menu to assign it to the current program.";
            details = "DETAILS:\n" + description;
        }
        const auto heading = formatParameterHelpHeading (title, wedgePresetHelpId);
        page.helpText = composeHelpText (heading, description, tips);
        page.bannerName = heading;
        page.detailsText = details;
        page.expandEnabled = hasDetails;
        // With no preset chosen hasDetails is false, so an open expanded view closes here, though
        // the page is still remembered.
        rememberAndExpand (hasDetails);
        return page;
    }

    if (const auto* record = lookUp (lookup, helpId))
    {
        auto description = textOf (record->description);
        if (helpId == "performance.tempo")
            description =
                "VALUES SHOWN IN APP ARE APPROXIMATE.\nPLEASE LOOK AT THE A6 FOR PRECISE VALUE.\n" + description;
        const auto heading = formatParameterHelpHeading (textOf (record->title), helpId);
        const auto hasDetails = ! isEmptyText (record->details);
        page.helpText = composeHelpText (heading, description, textOf (record->tips));
        // The substitute name goes to the banner alone; the help text above keeps the empty
        // heading.
        page.bannerName = heading.isEmpty() ? juce::String ("UNKNOWN PARAMETER") : heading;
        page.detailsText = "DETAILS:\n" + textOf (record->details);
        page.expandEnabled = hasDetails;
        page.diagram = chooseParameterHelpDiagram (helpId);
        rememberAndExpand (hasDetails);
        // Adds a second condition to the one in rememberAndExpand: even a page with details closes
        // its expanded view when the expand button cannot be reached. The remembered last ids
        // survive, because collapseHelp does not touch them.
        if (! (hasDetails && expandButtonReachable))
            page.state = collapseHelp (page.state);
        return page;
    }

    // Without a record the page still names its subject: the display name if the caller supplies a
    // non-empty one, else the raw help id.
    auto title = helpId;
    if (parameterId.isNotEmpty() && displayName)
        if (const auto name = displayName (parameterId); name.isNotEmpty())
            title = name;
    if (title.isEmpty())
        title = "UNKNOWN PARAMETER";
    page.bannerName = formatParameterHelpHeading (title, helpId);
    // Formats a second time because replacing the separators can create new blanks before digits.
    // The id "osc_1.level" gives the banner "OSC_1.LEVEL", then "OSC 1 LEVEL", and finally the
    // heading "OSC1 LEVEL". The empty id keeps this pass from dealing with the filter prefix
    // again.
    const auto heading = formatParameterHelpHeading (page.bannerName.replaceCharacters ("_.", "  "), {});
    page.helpText = composeHelpText (heading, "No parameter help is available for this parameter yet.",
                                     "Try another parameter with spreadsheet help content.");
    page.detailsText = "DETAILS:\nNo expanded parameter help is available for this parameter yet.";
    page.diagram = chooseParameterHelpDiagram (helpId);
    // Remembers the subject like any other page but closes the expanded view, as there are no
    // details to show.
    rememberAndExpand (false);
    return page;
}

// Answers whether a subject has details to open. For a Wedge preset the range test comes first, so
// the description is fetched just for a valid index; for other ids the record must exist and have
// non-empty details.
bool canExpandHelp (const juce::String& helpId, int currentWedgePresetIndex, const HelpLookup& lookup)
{
    if (helpId.isEmpty())
        return false;
    if (helpId == wedgePresetHelpId)
        return currentWedgePresetIndex >= 0 && currentWedgePresetIndex < A6WedgePresets::numPresets
               && A6WedgePresets::getWedgePresetDescription (currentWedgePresetIndex).isNotEmpty();
    const auto* record = lookUp (lookup, helpId);
    return record != nullptr && ! isEmptyText (record->details);
}

// Opens the expanded view on the subject currently shown and stores its ids, so that
// chooseHelpSubject can return to it when there is no selection. The flag tells whether it opened;
// on false the state comes back unchanged, including a view that was already open.
std::pair<HelpState, bool> expandHelp (const HelpState& state, const HelpLookup& lookup)
{
    const auto [helpId, parameterId] = chooseHelpSubject (state);
    if (! canExpandHelp (helpId, state.currentWedgePresetIndex, lookup))
        return { state, false };
    auto expanded = state;
    expanded.helpExpanded = true;
    expanded.expandedHelpId = helpId;
    expanded.expandedParameterId = parameterId;
    return { expanded, true };
}
} // namespace A6ParameterHelpPage
