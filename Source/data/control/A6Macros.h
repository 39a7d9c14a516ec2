#pragma once

#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

// The eight macro knobs of the MACROS tool without a window: where a knob stands for a
// target's value and which value a knob position gives, the tool's modes (assign, wait,
// clear) as a small state machine, and the texts the tool shows. The window keeps the
// state, moves the knobs and drives the targets.
namespace A6Macros
{
constexpr int macroCount = 8;

// The tool's bindings and modes, under the window's names.
struct MacroState
{
    // The bound target id per macro (any MIDI-control target id); empty = unassigned.
    std::array<juce::String, macroCount> macroTargetIds;
    // The selected macro 0..7, -1 none.
    int selectedMacroIndex = -1;
    bool macroAssignMode = false;
    // The selected macro takes the next touched target.
    bool macroWaitingForAssignment = false;
    // CLEAR was pressed: the next selected bound macro loses its target.
    bool macroClearMode = false;
    // A prompt or status shown instead of the computed info text; empty = none.
    juce::String macroInfoStatusText;

    bool anyMacroBound() const;
    // Bindings emptied, modes off, nothing selected, no status.
    void reset();
};

//==== Knob positions (0..100) and raw values ===================================
// A table parameter: a switch stands at 0 when off and 100 otherwise; a choice row at
// 100 x index / (count - 1) of its nearest choice (ties to the earlier one); anything
// else proportionally over the raw range.
double positionForParameterRaw (const A6ParameterInfo& info, int raw);
// A switch is on from 50, a choice row takes choice round(p x (count - 1)), anything
// else round(rawMin + p x (rawMax - rawMin)) held to the range.
int parameterRawForPosition (const A6ParameterInfo& info, double position);
// A target with a raw range (interface targets); 0 for an empty range.
double positionForRangeRaw (int raw, int minRaw, int maxRaw);
int rangeRawForPosition (double position, int minRaw, int maxRaw);
// A cell of the digital-effect grid: 0..4095.
double positionForCellRaw (int raw);
int cellRawForPosition (double position);

//==== The mode machine =========================================================
// Each transition returns the status text it leaves (empty: the computed info text).

// ASSIGN MODE clicked, with the button's new toggle state.
juce::String clickAssignMode (MacroState& state, bool on);
// CLEAR clicked: clear mode on in assign mode with some macro bound, else off.
juce::String clickClear (MacroState& state);

struct Selection
{
    // The macro lost its binding (clear mode): its knob goes to 0 and the change is
    // saved with the tool state.
    bool clearedBinding = false;
};
// A macro selected by a click or a turn (index 0..7).
Selection selectMacro (MacroState& state, int index);

// The waiting macro takes the target: only in assign mode, with a selected macro that
// waits, for a non-empty id. The macro stays selected; waiting ends.
bool assignWaitingMacro (MacroState& state, const juce::String& targetId);

// Clear mode holds only in assign mode while some macro is bound.
void settleClearMode (MacroState& state);

//==== Texts ====================================================================
// A target's name as a label: upper case, one line, blanks collapsed, at most 12
// characters; "MACRO" when nothing is left.
juce::String formatMacroSidebarLabelText (juce::String name);

// The selected macro's target as the window resolves it.
struct TargetDescription
{
    enum class Kind
    {
        unresolved, // a mod target, or an id that no longer resolves
        parameter,
        interface,
        effect,
    };
    Kind kind = Kind::unresolved;
    juce::String name;      // the table name, the interface name or the cell's display name
    juce::String valueText; // the current value's text
};
// A table parameter's description at its current raw value.
TargetDescription describeParameterTarget (const A6ParameterInfo& info, int raw);

// The info display's text for the selected macro.
juce::String infoText (const MacroState& state, const TargetDescription& selectedTarget);

struct MacroLook
{
    juce::String labelText;
    bool active = false;
    float labelAlpha = 1.0f;
    float knobAlpha = 1.0f;
};
// One macro's label and opacity; `resolvedName` is the target's name when it resolves.
MacroLook macroLook (const MacroState& state, int index, const std::optional<juce::String>& resolvedName);
} // namespace A6Macros
