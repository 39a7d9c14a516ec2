#pragma once

#include "data/params/A6ModRouting.h"

#include <juce_core/juce_core.h>

#include <optional>

// The target ids of what a controller, a macro, the morph knob or host
// automation can drive, for the settings that are not rows of the parameter
// table: the mod-routing tabs ("__mod:<tab>:<field>") and the effects-interface
// settings addressed by NRPN alone ("__interface:<nrpn>"). Ids are stored in
// documents and host projects, so their forms never change.
namespace A6MidiControlTargets
{
inline constexpr const char* interfacePrefix = "__interface:";
inline constexpr const char* modPrefix = "__mod:";
inline constexpr const char* effectPrefix = "__effect:";

// The NRPNs of one mod-routing tab. Tabs with a fixed destination have none
// for it (-1). Enable is 1 for on and 0 for off on every tab.
struct ModNrpnSpec
{
    const char* tabName = ""; // the canonical name, also for an alias
    int enableNrpn = -1;
    int enableOnValue = 1;
    int enableOffValue = 0;
    int sourceNrpn = -1;
    int destinationNrpn = -1;
    int levelNrpn = -1;
    int offsetNrpn = -1;
};

// The 47 tabs and two aliases, matched exactly.
std::optional<ModNrpnSpec> getModNrpnSpecForTabName (const juce::String& tabName);

// One control of a mod tab as a target.
struct ModTarget
{
    juce::String tabName; // as the id spelled it, alias included
    A6ModRouting::ControlField field = A6ModRouting::ControlField::enable;
    juce::String displayName; // the canonical tab name and " ENABLE", " SOURCE", ...
    int nrpn = -1;
    int minRaw = 0;
    int maxRaw = 4095;
};

// "__mod:" + the trimmed tab + ":" + the field word; "tab" for a field outside 1..5.
juce::String getMidiControlModTargetId (const juce::String& tabName, A6ModRouting::ControlField field);
std::optional<ModTarget> getMidiControlModTarget (const juce::String& id);

// "__interface:" followed by the NRPN in decimal.
juce::String getMidiControlInterfaceTargetId (int nrpn);
// The NRPN of an "__interface:" id when it is 0 or more, whether or not a
// target has that NRPN.
std::optional<int> getNrpnForMidiControlInterfaceTargetId (const juce::String& id);

// The display name of the effects-interface setting with that NRPN ("VOICE MIX
// LEVEL", "DIGITAL EFFECTS SELECTION", ...); empty for an NRPN that is none.
// Every such setting has the raw range 0..4095.
juce::String getMidiControlInterfaceTargetName (int nrpn);

// A cell of the digital-effect grid: "__effect:" followed by the NRPN, the row and the
// column, separated by ":".
juce::String getMidiControlEffectTargetId (std::size_t row, std::size_t column, int nrpn);
// An id of that form with a grid NRPN (3604..3638), a row 0..5 and a column 0..5.
bool isValidMidiControlEffectTargetId (const juce::String& id);
} // namespace A6MidiControlTargets
