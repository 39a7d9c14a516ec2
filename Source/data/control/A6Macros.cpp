/*
 * Converts target values to knob positions and back, and steps a caller-owned MacroState through
 * its assign, wait and clear modes. The position-to-raw functions go through A6MidiControl's
 * fraction helpers, so a macro and a MIDI controller round alike. Binding takes a fixed order of
 * calls: clickAssignMode opens the mode, selectMacro picks a macro and makes it wait, and
 * assignWaitingMacro then stores the target. infoText and macroLook only read that state; the
 * caller resolves the target's name beforehand.
 */
#include "data/control/A6Macros.h"

#include "data/control/A6MidiControlAssignments.h"
#include "data/params/A6ControlValues.h"

#include <cmath>
#include <limits>

namespace A6Macros
{
namespace
{
bool isIndex (int index) noexcept
{
    return index >= 0 && index < macroCount;
}

double fractionOf (double position)
{
    return juce::jlimit (0.0, 1.0, position / 100.0);
}
} // namespace

bool MacroState::anyMacroBound() const
{
    for (const auto& id : macroTargetIds)
        if (id.trim().isNotEmpty())
            return true;
    return false;
}

void MacroState::reset()
{
    for (auto& id : macroTargetIds)
        id.clear();
    selectedMacroIndex = -1;
    macroAssignMode = false;
    macroWaitingForAssignment = false;
    macroClearMode = false;
    macroInfoStatusText.clear();
}

//==============================================================================
double positionForParameterRaw (const A6ParameterInfo& info, int raw)
{
    const auto kind = static_cast<A6ParameterKind> (info.kind);
    const auto clamped = clampA6ParameterRaw (info, raw);
    if (kind == A6ParameterKind::toggle || kind == A6ParameterKind::latchedButton)
        return clamped == info.offRaw ? 0.0 : 100.0;
    if (kind == A6ParameterKind::enumButtons && info.choiceCount > 0)
    {
        // choiceCount is held to the size of the choices table, so the loop cannot run past its
        // end. With 5 choices and the third one nearest, the knob stands at 100 x 2 / 4 = 50; a
        // single choice gives 0 instead of dividing by zero.
        const auto count = juce::jmin (info.choiceCount, (int) info.choices.size());
        auto nearest = 0;
        auto nearestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < count; ++i)
            if (const auto distance = std::abs (info.choices[(size_t) i].raw - raw); distance < nearestDistance)
            {
                nearest = i;
                nearestDistance = distance;
            }
        return count > 1 ? 100.0 * nearest / (count - 1) : 0.0;
    }
    return positionForRangeRaw (clamped, info.rawMin, info.rawMax);
}

int parameterRawForPosition (const A6ParameterInfo& info, double position)
{
    return A6MidiControl::getParameterRawForFraction (info, fractionOf (position));
}

double positionForRangeRaw (int raw, int minRaw, int maxRaw)
{
    // Returning early keeps the division below from meeting a zero span.
    if (maxRaw <= minRaw)
        return 0.0;
    const auto clamped = juce::jlimit (minRaw, maxRaw, raw);
    return juce::jlimit (0.0, 100.0, 100.0 * (clamped - minRaw) / (double) (maxRaw - minRaw));
}

int rangeRawForPosition (double position, int minRaw, int maxRaw)
{
    return A6MidiControl::getRawForFraction (minRaw, maxRaw, fractionOf (position));
}

double positionForCellRaw (int raw)
{
    return positionForRangeRaw (raw, 0, 4095);
}

int cellRawForPosition (double position)
{
    return rangeRawForPosition (position, 0, 4095);
}

//==============================================================================
juce::String clickAssignMode (MacroState& state, bool on)
{
    // Both directions start afresh: dropping the selection and the wait means no macro picked
    // earlier can take a target after the toggle.
    state.macroAssignMode = on;
    state.macroWaitingForAssignment = false;
    state.macroClearMode = false;
    state.selectedMacroIndex = -1;
    state.macroInfoStatusText = on ? "SELECT MACRO TO ASSIGN" : "";
    return state.macroInfoStatusText;
}

juce::String clickClear (MacroState& state)
{
    // A second press while clear mode is on leaves it on. In the else branch the status text
    // stays, so the assign prompt survives a press that has nothing to clear.
    if (state.macroAssignMode && state.anyMacroBound())
    {
        state.macroWaitingForAssignment = false;
        state.macroClearMode = true;
        state.selectedMacroIndex = -1;
        state.macroInfoStatusText.clear();
    }
    else
    {
        state.macroClearMode = false;
    }
    return state.macroInfoStatusText;
}

Selection selectMacro (MacroState& state, int index)
{
    Selection selection;
    // An index out of range leaves the whole state as it was, including a macro that is already
    // waiting.
    if (! isIndex (index))
        return selection;
    state.selectedMacroIndex = index;
    state.macroWaitingForAssignment = false;
    state.macroInfoStatusText.clear();

    auto& target = state.macroTargetIds[(size_t) index];
    if (state.macroClearMode)
    {
        // An unbound macro is only selected; clear mode waits for a bound one.
        if (target.trim().isEmpty())
            return selection;
        target.clear();
        state.selectedMacroIndex = -1;
        // Clear mode outlives a single clearing, so several macros can be emptied in a row; it
        // ends with the last binding.
        if (! state.anyMacroBound())
            state.macroClearMode = false;
        selection.clearedBinding = true;
        return selection;
    }
    if (state.macroAssignMode)
    {
        state.macroWaitingForAssignment = true;
        state.macroInfoStatusText = "SELECT PARAMETER";
    }
    return selection;
}

bool assignWaitingMacro (MacroState& state, const juce::String& targetId)
{
    if (! state.macroAssignMode || ! state.macroWaitingForAssignment || ! isIndex (state.selectedMacroIndex)
        || targetId.trim().isEmpty())
        return false;
    // The other macros are not searched for this id, so one target may be bound to several macros.
    state.macroTargetIds[(size_t) state.selectedMacroIndex] = targetId;
    state.macroWaitingForAssignment = false;
    state.macroInfoStatusText = "PARAMETER ASSIGNED.";
    return true;
}

void settleClearMode (MacroState& state)
{
    // selectMacro and clickAssignMode end clear mode themselves; this covers bindings or modes
    // changed by other means.
    if (state.macroClearMode && (! state.macroAssignMode || ! state.anyMacroBound()))
        state.macroClearMode = false;
}

//==============================================================================
juce::String formatMacroSidebarLabelText (juce::String name)
{
    name = name.toUpperCase().trim().replaceCharacters ("\n\r\t", "   ");
    // One pass only halves a run of blanks, so it repeats: four become two, then one.
    while (name.contains ("  "))
        name = name.replace ("  ", " ");
    // The cut can land just behind a blank, hence the second trim: "FILTER FREQ AMOUNT" is cut to
    // "FILTER FREQ " and ends as "FILTER FREQ".
    if (name.length() > 12)
        name = name.substring (0, 12).trimEnd();
    return name.isEmpty() ? juce::String ("MACRO") : name;
}

TargetDescription describeParameterTarget (const A6ParameterInfo& info, int raw)
{
    return { TargetDescription::Kind::parameter, info.name,
             A6ControlValues::getValueText (info, clampA6ParameterRaw (info, raw)) };
}

juce::String infoText (const MacroState& state, const TargetDescription& selectedTarget)
{
    const auto index = state.selectedMacroIndex;
    // The order of the tests is the priority of the texts. Clear mode outranks a status, and a
    // status outranks the value, so "PARAMETER ASSIGNED." hides the new target's value until the
    // status is emptied, for instance by the next selection.
    if (state.macroClearMode)
        return "SELECT A MACRO TO CLEAR";
    if (state.macroInfoStatusText.isNotEmpty())
        return state.macroInfoStatusText;
    if (index < 0)
        return state.macroAssignMode ? "SELECT MACRO TO ASSIGN" : "SELECT A MACRO.";
    if (state.macroAssignMode && state.macroWaitingForAssignment)
        return "SELECT PARAMETER";
    // Must stay ahead of the array access below, which relies on an index within 0..7.
    if (index >= macroCount)
        return "SELECT A MACRO.";
    const auto number = juce::String (index + 1);
    if (state.macroTargetIds[(size_t) index].trim().isEmpty())
        return "MACRO " + number + ": UNASSIGNED";
    if (selectedTarget.kind == TargetDescription::Kind::unresolved)
        return "MACRO " + number + ": ASSIGNMENT NOT FOUND";
    return selectedTarget.name.toUpperCase() + " = " + selectedTarget.valueText.toUpperCase();
}

MacroLook macroLook (const MacroState& state, int index, const std::optional<juce::String>& resolvedName)
{
    MacroLook look;
    if (! isIndex (index))
        return look;
    const auto bound = state.macroTargetIds[(size_t) index].trim().isNotEmpty();
    // In assign mode unbound macros light up too, since they can be chosen; in clear mode only
    // bound ones do, as only they have something to lose.
    look.active = bound || (state.macroAssignMode && ! state.macroClearMode);
    if (! bound)
        look.labelText = "MACRO " + juce::String (index + 1);
    else
        look.labelText = resolvedName.has_value() ? formatMacroSidebarLabelText (*resolvedName) : "NOT FOUND";
    if (index == state.selectedMacroIndex && look.active)
        look.labelAlpha = 1.0f;
    else
        look.labelAlpha = (look.active ? 0xdb : 0x4c) / 255.0f;
    look.knobAlpha = look.active ? 1.0f : 1.0f - 168.0f / 255.0f;
    return look;
}
} // namespace A6Macros
