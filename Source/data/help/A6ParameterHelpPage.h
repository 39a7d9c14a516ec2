#pragma once

#include "data/help/ParameterHelp.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <utility>

// The sidebar's help page: which help record explains what the user touched, how its
// heading reads, which diagram goes with it, and the texts of the page and of its
// expanded view. Pure functions of their inputs; the window keeps the state and shows
// the result.
namespace A6ParameterHelpPage
{
// The help id of a mod tab: the name trimmed, in lower case, blanks as "_" ("OSC1 MOD1"
// -> "osc1_mod1", "S&H MOD" -> "s&h_mod"). The noise/external level tab and the filter 1
// mix level tab share their help with their older names, "NOISE/EXT LEVEL MOD" and
// "PRE-FILTER SOURCE MOD".
juce::String getParameterHelpIdForModTabName (const juce::String& tabName);

// The heading of a help page: upper case, "F1 " / "F2 " in front of filter parameters
// that do not name their filter, the long words of the panel shortened ("ANALOG DIST.",
// "DIGITAL FX", "PORTA.", " TRIG "), and blanks before digits dropped ("LFO1 RATE").
juce::String formatParameterHelpHeading (juce::String title, const juce::String& helpId);

// A digital-effect parameter of a chorus or flanger (not one of its CONFIG row).
bool isChorusFlangeParameterHelpId (const juce::String& helpId);

// The help id of a setting that has no parameter-table row: the tab's help for the values
// of a mod tab ("OSC1 MOD1 SOURCE"), else the help of its NRPN, else of its name ("WEDGE
// PRESET"); empty when nothing knows it.
juce::String getInterfaceParameterHelpId (const juce::String& name, int nrpn);

//==============================================================================
// Diagrams

// The six diagrams, in the order of the embedded images.
enum class Diagram : int
{
    none = -1,
    bassBoost = 0,
    diffusion,
    earlyReflections,
    passFilter,
    triggeredFlange,
    chorusFlange,
};

// The diagram that explains a digital-effect parameter, by the last part of its id (and
// the effect for the flange triggers and the chorus and flange rates); none for any
// other id.
Diagram chooseParameterHelpDiagram (const juce::String& helpId);

// The light-line variants belong on the dark screens: LCD COLOR blue or black, or the
// black layout colour (the boxes' item ids; 0 for a box not filled yet).
bool useWhiteParameterHelpDiagrams (int lcdColorId, int layoutColorId);

// The index of a diagram's image among the twelve embedded ones (each diagram plain, then
// white); -1 for none.
int getParameterHelpDiagramImageIndex (Diagram diagram, bool white);

// The twelve embedded resource names, in image-index order.
const std::array<const char*, 12>& getParameterHelpDiagramResourceNames();

//==============================================================================
// The page

using HelpLookup = std::function<const ParameterHelpContent*(const juce::String& helpId)>;
// The details display name of the parameter control with that id; empty when no control
// has it.
using DisplayNameLookup = std::function<juce::String (const juce::String& parameterId)>;

// What the page is built from: the window's selection and help state.
struct HelpState
{
    juce::String selectedHelpId, selectedParameterId;
    bool helpExpanded = false;
    juce::String expandedHelpId, expandedParameterId;
    juce::String lastHelpId, lastHelpParameterId;
    int currentWedgePresetIndex = -1;
};

// The help id and parameter id to explain: the selection, else the open expanded view,
// else the last page; empty ids when none has a help id.
std::pair<juce::String, juce::String> chooseHelpSubject (const HelpState& state);

// The texts of one page and the state it leaves.
struct HelpPage
{
    juce::String helpText, bannerName, detailsText;
    bool expandEnabled = false;
    Diagram diagram = Diagram::none;
    // The state after the page: the last ids remembered, the expanded view following the
    // selection or closed.
    HelpState state;
};

// Builds the page for the state. lookup defaults to ParameterHelp::findParameterHelpContent;
// displayName may be empty (the no-help page then titles itself with the help id).
// expandButtonReachable: the expand button's parents are enabled; when they are not, the
// help-entry page closes the expanded view as a disabled button would.
HelpPage buildHelpPage (const HelpState& state, const HelpLookup& lookup = {},
                        const DisplayNameLookup& displayName = {}, bool expandButtonReachable = true);

// Whether EXPAND opens the expanded view for these ids: a Wedge preset 0..227 with a
// description, or a help record with details.
bool canExpandHelp (const juce::String& helpId, int currentWedgePresetIndex, const HelpLookup& lookup = {});

// The state after EXPAND: the chosen subject expanded when it can be; unchanged otherwise.
// The second value says whether it expanded.
std::pair<HelpState, bool> expandHelp (const HelpState& state, const HelpLookup& lookup = {});

// The state with the expanded view closed.
HelpState collapseHelp (HelpState state);
} // namespace A6ParameterHelpPage
