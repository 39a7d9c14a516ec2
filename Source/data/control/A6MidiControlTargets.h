#pragma once

#include "data/params/A6ModRouting.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

// The target ids of what a controller, a macro, the morph knob or host
// automation can drive, for the settings that are not rows of the parameter
// table: the mod-routing tabs ("__mod:<tab>:<field>") and the effects-interface
// settings addressed by NRPN alone ("__interface:<nrpn>"), the cells of the
// digital-effect grid ("__effect:<nrpn>:<row>:<column>"), the macro knobs
// ("__macro1" .. "__macro8") and the morph knob ("__morph"); every other id
// names a table parameter. Ids are stored in documents and host projects, so
// their forms never change. Every number in an id is read by
// JsonNumbers::leadingInteger: a digit run too long for an int reads as the
// int limit, never as a wrapped small number.
namespace A6MidiControlTargets
{
inline constexpr const char* interfacePrefix = "__interface:";
inline constexpr const char* modPrefix = "__mod:";
inline constexpr const char* effectPrefix = "__effect:";
inline constexpr const char* macroPrefix = "__macro";
inline constexpr const char* morphTargetId = "__morph";

// Macro 1..8 as index 0..7; -1 for any other id ("__macro0", "__macro9", "__macro").
int getMacroIndexForMidiControlTargetId (const juce::String& id);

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

// What the effects-interface targets read of the window: the two engine
// selectors and the effects page's voice mix, analog distortion and digital
// effect selection.
struct InterfaceSnapshot
{
    struct Selector
    {
        int itemCount = 0;
        int selectedIndex = 0; // 0-based
        juce::String text;     // as the selector shows it
    };
    Selector oscEngine, filterEngine;
    // The amounts as the raw values their controls hold (0..4095).
    int voiceMixLevelRaw = 0;
    int voiceMixPanRaw = 2048;
    bool voiceOutputOn = false;
    int voiceMixOutputRoute = 1; // 1 MAIN, 2 AUX, 3 OFF
    int analogDistortionSendRaw = 0;
    int analogDistortionOutputRaw = 0;
    int analogDistortionTypeId = 1;      // 1..4
    juce::String analogDistortionTypeText;
    int analogDistortionRouteBits = 0; // bit 0 MAIN, bit 1 DFX1, bit 2 DFX2
    int selectedDigitalEffect = 0;     // 0..28
    juce::String selectedDigitalEffectName;
};

// An effects-interface setting as a target, with its present value.
struct InterfaceTarget
{
    juce::String name;
    juce::String valueText;
    int nrpn = -1;
    int currentRaw = 0;
    int minRaw = 0;
    int maxRaw = 4095;
    bool usesPanDisplay = false;
};

// The target with that NRPN and its present raw value and text; nothing for
// an NRPN that is no such setting.
std::optional<InterfaceTarget> getMidiControlInterfaceTarget (int nrpn, const InterfaceSnapshot& snapshot);

// A cell of the digital-effect grid: "__effect:" followed by the NRPN, the row and the
// column, separated by ":".
juce::String getMidiControlEffectTargetId (std::size_t row, std::size_t column, int nrpn);
struct EffectTargetId
{
    int nrpn = -1;
    std::size_t row = 0;
    std::size_t column = 0;
};
// Three pieces after the prefix (blanks around them allowed): a grid NRPN
// 3604..3638, a row 0..5 and a column 0..5. Whether the selected effect has
// that cell is the effects page's to say.
std::optional<EffectTargetId> parseMidiControlEffectTargetId (const juce::String& id);
bool isValidMidiControlEffectTargetId (const juce::String& id);

// What assignability and display names need of the window.
struct TargetLookup
{
    // The display name of the parameter control with that id; nothing when
    // no control has it.
    std::function<std::optional<juce::String> (const juce::String& id)> parameterDisplayName;
    // The selected digital effect's cell: its NRPN and display name; nothing
    // for a blank cell.
    std::function<std::optional<std::pair<int, juce::String>> (std::size_t row, std::size_t column)> effectCell;
};

// Whether the id may be selected, assigned and driven: the morph knob, a
// macro, a mod control, an interface setting, a grid cell id (whether or not
// the selected effect has that cell) or a parameter control's id.
bool isMidiControlAssignableTargetId (const juce::String& id, const TargetLookup& lookup);
// The upper-case name shown for the id; "NO ASSIGNABLE PARAMETER SELECTED"
// for an id that names nothing.
juce::String getMidiControlTargetDisplayName (const juce::String& id, const TargetLookup& lookup);
} // namespace A6MidiControlTargets
