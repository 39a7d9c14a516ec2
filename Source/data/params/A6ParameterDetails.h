#pragma once

#include "data/params/A6Parameters.h"
#include "data/params/A6ValueText.h"

#include <juce_core/juce_core.h>

#include <span>
#include <utility>
#include <vector>

// The texts of the sidebar's details screen: what the user touched last (a table
// parameter, a setting addressed only by NRPN, or a digital-effect grid cell), its value
// and raw value, where it lives, its MIDI address, who changed it last, which mod routes
// reach it and which of them are on, and its ranges; in diagnostic mode also its control
// kind, mapping and id. The texts of digital-effect grid cells are built beside the effect
// vocabulary (data/effects/A6ParameterDetailsDigitalEffects.h).
//
// A text is a run of items. An item is its name, a colon and a blank, its content and a
// blank line ("\n\n"); NAME and VALUE put their content on the next line ("NAME:\n"), and
// VALUE has the raw-value line as a second content line. The details screen styles lines
// by these item names, so they are part of the contract.
namespace A6ParameterDetails
{
// Who made the last change of the selected parameter. Stored by the sidebar as a plain
// value; anything outside 1..3 reads as the editor.
enum class ParameterDetailsControlSource : int
{
    app = 0,    // a gesture, paste, key nudge, host automation or the window itself
    a6Midi = 1, // the synth (or the bass generator) changed the selected parameter
    macro = 2,
    morph = 3,
};

// "EDITOR", "A6/MIDI", "MACRO" or "MORPH": the CURRENT CONTROL item.
juce::String getControlSourceText (ParameterDetailsControlSource source);

// One mod tab that can modulate a parameter: the tab's name (as A6ModRouting::tabNames
// spells it) and the 1-based destination of that tab which reaches the parameter, 0 when
// the tab acts on it whatever its destination.
struct ParameterModTarget
{
    juce::String tabName;
    int destinationIndex = 0;

    bool operator== (const ParameterModTarget&) const = default;
};

// The routing of one mod tab as the mod overlay keeps it: the source as category and type
// (the menus' 1-based ids) and the chosen destination.
struct ModTabRouting
{
    int sourceCategory = 1;
    int sourceType = 1;
    int destination = 1;
};

// What the texts read of the window. The two spans are in A6ModRouting::tabNames order; a
// tab beyond the end of either counts as not routed, so a shorter state is safe to pass.
struct DetailsContext
{
    bool diagnosticMode = false;
    ParameterDetailsControlSource controlSource = ParameterDetailsControlSource::app;
    std::span<const bool> modTabEnabled;
    std::span<const ModTabRouting> modTabSettings;
    // The parameter control's own text, asked when a row has no label text (may be empty).
    A6ValueText::ControlTextLookup controlText;
};

//==============================================================================
// Table parameters

// NAME, VALUE, PAGE, SECTION, MIDI, then CURRENT CONTROL, MOD CAPABLE and MOD SET (normal)
// or CONTROL (diagnostic), RANGE, RAW RANGE, MAPPING (diagnostic), OPTIONS (switches and
// choices), then COPY/PASTE and ID (diagnostic). A normal text ends with a blank line, a
// diagnostic one right after the id.
juce::String buildParameterDetailsText (const A6ParameterInfo& info, int raw, const DetailsContext& context);

// The name the details, the help page, the MIDI-control targets and the macros show:
// the row's name without its group prefix, with "F1", "F2", "OSC1" or "OSC2" in front for
// filter and oscillator rows that do not already name their group ("F1 Frequency").
// Not yet upper case.
juce::String getParameterDetailsDisplayName (const A6ParameterInfo& info);

// Drops a leading "OSC 1 ", "FILTER2 ", "ENV 3 " (any spelling of the oscillator, filter and
// envelope groups, ignoring case) and trims.
juce::String removeParameterGroupPrefixFromDisplayName (juce::String name);

// "ENV 2 (FILTER) / LOOP", "LFO 3 / SYNC", "S&H / TRIGGER" ... for the synth-page rows;
// the row's own section otherwise. Not yet upper case.
juce::String getParameterDetailsSectionName (const A6ParameterInfo& info);

// "PERFORMANCE", "OSC 1", "OSC 2", "PRE-FILTER MIX", "LFOs", "ENVELOPES", "EFFECTS" for
// pages 0..6, empty for any other page.
juce::String getParameterDetailsPageName (int page);

// "ENV 1 (PITCH)", "ENV 2 (FILTER)", "ENV 3 (AMP)"; empty outside 1..3.
juce::String getEnvelopeDetailsSectionName (int envelope);

// The mod tabs that reach a parameter, in the order the MOD SET item lists them; empty
// when none does.
std::vector<ParameterModTarget> getParameterModTargets (const juce::String& parameterId);

// The mod tab of a pre-filter or post-filter mix row ("prefilter.osc1" -> "OSC 1 LEVEL
// MOD"), which also opens from the row's MOD button; empty for any other id.
juce::String getFilterPageModTabForParameter (const juce::String& parameterId);
// The other way round, for lighting a row's MOD LED from its tab; also takes the two older
// spellings "NOISE/EXT LEVEL MOD" and "PRE-FILTER SOURCE MOD". Empty for any other tab.
juce::String getParameterForFilterPageModTab (const juce::String& tabName);

// "RAW VALUE: 1024 (25%)"; the percentage only when minRaw < maxRaw.
juce::String formatParameterRawValueLine (int raw, int minRaw, int maxRaw);
// As above, except that a value text "ON" or "OFF" (any case) stands in for the number.
juce::String formatParameterRawValueLineForDisplay (int raw, int minRaw, int maxRaw, const juce::String& valueText);

// The active routes among the targets, "OSC1 MOD1 BY LFO 1, ..." (tab and source in upper
// case), or "NONE". A route is active while its tab is on and routes to the target's
// destination (or the target takes any destination).
juce::String getModSetTextForTargets (const std::vector<ParameterModTarget>& targets, const DetailsContext& context);

//==============================================================================
// Interface values: settings with no parameter-table row, addressed by NRPN (nrpn < 0:
// not wired) and named as the window words them ("ARP TRIGGER LEVEL", "VOICE MIX PAN").

// NAME, VALUE, PAGE, SECTION, MIDI, then CURRENT CONTROL, MOD CAPABLE, MOD SET (normal) or
// CONTROL (diagnostic), RANGE, RAW RANGE, and in diagnostic mode MAPPING, COPY/PASTE and
// ID. raw is held to minRaw..maxRaw. valueText is the caller's own text; when it is empty
// the label and fallback rules below name the value, and "UNMAPPED" shows when none does.
// A normal text ends right after the raw range, a diagnostic one after the id.
juce::String buildInterfaceParameterDetailsText (const juce::String& name, int nrpn, int raw, int minRaw, int maxRaw,
                                                 const juce::String& valueText, const DetailsContext& context);

// The label of the value for switches and the NRPNs with a vocabulary (trigger source and
// type, voice allocation, noise source, filter 2 input, voice output, distortion type);
// empty when none applies.
juce::String formatInterfaceParameterDisplayValueText (const juce::String& name, int nrpn, int raw);

// The value by the kind the name says: output route, curve shape, switch, mod source or
// destination, mod level or offset ("-100.00" .. "100.00"), effect amount, else a
// percentage of the raw range; empty when the raw range is empty and nothing else applies.
juce::String formatInterfaceParameterFallbackValueText (const juce::String& name, int nrpn, int raw, int minRaw,
                                                        int maxRaw);

// The choices of the performance page's interface menus, in menu order (the
// menus are filled from here), by NRPN; empty for an NRPN that is no menu.
juce::StringArray getInterfaceParameterChoices (int nrpn);

// The RANGE item: "OFF TO ON", "0% TO 100%", "MAIN / AUX / OFF", a menu's
// first and last choice ("LOCAL BPM TO MASTER CLOCK"), ... or the raw numbers.
juce::String formatInterfaceParameterRangeText (const juce::String& name, int nrpn, int minRaw, int maxRaw);

// The PAGE and SECTION items of an interface value.
std::pair<juce::String, juce::String> getInterfaceParameterPageAndSection (const juce::String& name, int nrpn);

bool isPerformancePortamentoInterfaceParameter (const juce::String& name, int nrpn);
bool isPerformanceWheelInterfaceParameter (const juce::String& name, int nrpn);
// upperCaseName: the callers pass the name in upper case; the tests are case-sensitive.
// Never true for an empty raw range.
bool isOnOffInterfaceParameter (const juce::String& upperCaseName, int nrpn, int minRaw, int maxRaw);
// The level or offset of a mod tab: the name contains " MOD " or is a tab's name, and ends
// with " LEVEL" or " OFFSET" (any case).
bool isModAmountInterfaceParameter (const juce::String& name);
bool isEffectAmountInterfaceParameter (const juce::String& name, int nrpn);

// The analog distortion's outputs as words: "MAIN", "MAIN + DFX2", "DFX1 + DFX2" ..., "OFF"
// for none. The mask (bit 0 MAIN, bit 1 DFX1, bit 2 DFX2) is held to 0..7.
juce::String formatAnalogDistortionOutputRouteText (int routeMask);
} // namespace A6ParameterDetails
