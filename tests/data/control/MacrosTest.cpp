/*
 * Exercises the macro knobs: turning a position of 0 to 100 into a raw value and back, shortening
 * names to labels, binding and clearing targets, and choosing the info text and the look of a
 * knob. Parameters are picked from the a6Parameters table by property or id instead of being built
 * here. The mode tests pass one MacroState through a chain of calls, so their expectations depend
 * on the steps before them, while each case of the info text table starts from a fresh state.
 */
#include "data/control/A6Macros.h"

#include <gtest/gtest.h>

namespace MacrosTestFile
{
using namespace A6Macros;

// Returns the first matching row as a reference into the table. If no row fits it throws, so the
// test fails instead of running on a row of the wrong kind.
const A6ParameterInfo& macroRow (bool (*matches) (const A6ParameterInfo&))
{
    for (const auto& info : a6Parameters)
        if (matches (info))
            return info;
    throw std::runtime_error ("no such row");
}

const A6ParameterInfo& toggleRow()
{
    return macroRow (
        [] (const A6ParameterInfo& i)
        {
            // The off and on values must differ, or the two halves of the knob could not be told
            // apart. The on value must not be the maximum, or a conversion that returned rawMax
            // instead of onRaw would pass.
            return (i.kind == static_cast<int> (A6ParameterKind::toggle)
                    || i.kind == static_cast<int> (A6ParameterKind::latchedButton))
                   && i.offRaw != i.onRaw && i.onRaw != i.rawMax;
        });
}

const A6ParameterInfo& threeChoiceRow()
{
    return macroRow ([] (const A6ParameterInfo& i)
                     { return i.kind == static_cast<int> (A6ParameterKind::enumButtons) && i.choiceCount == 3; });
}
} // namespace MacrosTestFile

using namespace MacrosTestFile;

TEST (Macros, KnobPositionsAndRawValuesPerKind)
{
    const auto& toggle = toggleRow();
    // The switch point is 50. The way back gives the ends of the travel: on stands at 100, not at
    // the 50 that was enough to reach it.
    EXPECT_EQ (parameterRawForPosition (toggle, 49), toggle.offRaw);
    EXPECT_EQ (parameterRawForPosition (toggle, 50), toggle.onRaw);
    EXPECT_EQ (positionForParameterRaw (toggle, toggle.offRaw), 0.0);
    EXPECT_EQ (positionForParameterRaw (toggle, toggle.onRaw), 100.0);

    // Three choices: 37 % picks round(0.74) = the middle one, which stands at 50.
    const auto& choices = threeChoiceRow();
    const auto middle = parameterRawForPosition (choices, 37);
    EXPECT_EQ (middle, choices.choices[1].raw);
    EXPECT_EQ (positionForParameterRaw (choices, middle), 50.0);
    EXPECT_EQ (positionForParameterRaw (choices, choices.choices[2].raw), 100.0);

    const auto* frequency = findA6ParameterById ("filter1.frequency");
    ASSERT_NE (frequency, nullptr);
    // Over 0 to 4095 the half is 2047.5, which rounds to 2048. A raw value above the range, such
    // as 9999, is held at 100.
    EXPECT_EQ (parameterRawForPosition (*frequency, 50), 2048);
    EXPECT_DOUBLE_EQ (positionForParameterRaw (*frequency, 4095), 100.0);
    EXPECT_DOUBLE_EQ (positionForParameterRaw (*frequency, 9999), 100.0);

    // Each row is raw, minimum, maximum and expected position. 5 and 30 lie outside 10 to 20 and
    // are held at the ends. The range 3 to 3 has no width, so it gives 0 rather than a division by
    // zero.
    const std::tuple<int, int, int, double> ranges[] = {
        { 2048, 0, 4095, 100.0 * 2048 / 4095 }, { 5, 10, 20, 0.0 }, { 7, 3, 3, 0.0 }, { 30, 10, 20, 100.0 }
    };
    for (const auto& [raw, minimum, maximum, position] : ranges)
        EXPECT_DOUBLE_EQ (positionForRangeRaw (raw, minimum, maximum), position) << raw;
    EXPECT_EQ (rangeRawForPosition (50, 1000, 1001), 1001) << "halves away from zero";
    EXPECT_EQ (rangeRawForPosition (80, 7, 7), 7);
    EXPECT_EQ (cellRawForPosition (100), 4095);
    EXPECT_DOUBLE_EQ (positionForCellRaw (-5), 0.0);
}

TEST (Macros, LabelsFitTheSidebar)
{
    // Runs of blanks, tabs and line ends become one space, and the upper-case text is cut to 12
    // characters. A cut that ends on a space loses it, so "ABCDEFGHIJK LMN" gives 11 characters. A
    // blank name falls back to MACRO.
    const std::pair<const char*, const char*> cases[] = {
        { "VOICE MIX   LEVEL\tX", "VOICE MIX LE" },
        { "  lfo 1 rate ", "LFO 1 RATE" },
        { "Digital\nEffects  ", "DIGITAL EFFE" },
        { "ABCDEFGHIJK LMN", "ABCDEFGHIJK" },
        { " \t ", "MACRO" },
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ (formatMacroSidebarLabelText (name), label) << name;
}

TEST (Macros, AssignModeSelectsWaitsAndBinds)
{
    MacroState state;
    EXPECT_EQ (clickAssignMode (state, true), "SELECT MACRO TO ASSIGN");
    EXPECT_FALSE (assignWaitingMacro (state, "filter1.frequency")) << "no macro selected";

    selectMacro (state, 2);
    EXPECT_EQ (state.macroInfoStatusText, "SELECT PARAMETER");
    EXPECT_TRUE (state.macroWaitingForAssignment);
    // A blank id is refused without ending the wait, so the next call can still bind.
    EXPECT_FALSE (assignWaitingMacro (state, "  "));
    EXPECT_TRUE (assignWaitingMacro (state, "filter1.frequency"));
    EXPECT_EQ (state.macroTargetIds[2], "filter1.frequency");
    EXPECT_EQ (state.selectedMacroIndex, 2);
    EXPECT_FALSE (state.macroWaitingForAssignment);
    EXPECT_EQ (state.macroInfoStatusText, "PARAMETER ASSIGNED.");

    // Leaving assign mode clears the status; a selected macro is then only selected.
    EXPECT_EQ (clickAssignMode (state, false), "");
    selectMacro (state, 2);
    EXPECT_FALSE (state.macroWaitingForAssignment);
    EXPECT_FALSE (assignWaitingMacro (state, "osc1.pwm"));
}

TEST (Macros, ClearModeOverThreeBoundMacros)
{
    MacroState state;
    state.macroTargetIds[0] = "a";
    state.macroTargetIds[3] = "b";
    state.macroTargetIds[5] = "c";

    clickClear (state);
    EXPECT_FALSE (state.macroClearMode) << "only in assign mode";
    clickAssignMode (state, true);
    clickClear (state);
    EXPECT_TRUE (state.macroClearMode);

    EXPECT_FALSE (selectMacro (state, 1).clearedBinding) << "an unbound macro is only selected";
    EXPECT_TRUE (state.macroClearMode);
    EXPECT_TRUE (selectMacro (state, 0).clearedBinding);
    EXPECT_TRUE (state.macroClearMode) << "others are still bound";
    EXPECT_EQ (state.selectedMacroIndex, -1);
    EXPECT_TRUE (selectMacro (state, 3).clearedBinding);
    EXPECT_TRUE (selectMacro (state, 5).clearedBinding);
    EXPECT_FALSE (state.macroClearMode) << "the last one ends clear mode";
    EXPECT_FALSE (state.anyMacroBound());

    // Macro 1 is bound so that the missing assign mode, and not a lack of bindings, is what ends
    // clear mode.
    state.macroTargetIds[1] = "x";
    state.macroClearMode = true;
    state.macroAssignMode = false;
    settleClearMode (state);
    EXPECT_FALSE (state.macroClearMode);
}

TEST (Macros, InfoTextsAndLooks)
{
    MacroState state;
    const TargetDescription unresolved;
    const TargetDescription interface { TargetDescription::Kind::interface, "Voice Mix Level", "50.0" };

    // Indexes count from 0 and the texts from 1, so index 4 reads MACRO 5, and index 9 is treated
    // as no selection. Waiting for a parameter comes before the UNASSIGNED text, and clear mode
    // comes before a stored status.
    const std::pair<std::function<void (MacroState&)>, const char*> cases[] = {
        { [] (MacroState&) {}, "SELECT A MACRO." },
        { [] (MacroState& s) { s.macroAssignMode = true; }, "SELECT MACRO TO ASSIGN" },
        { [] (MacroState& s) { s.selectedMacroIndex = 4; }, "MACRO 5: UNASSIGNED" },
        { [] (MacroState& s) { s.selectedMacroIndex = 9; }, "SELECT A MACRO." },
        { [] (MacroState& s)
          {
              s.selectedMacroIndex = 1;
              s.macroTargetIds[1] = "__effect:3610:1:0";
          },
          "MACRO 2: ASSIGNMENT NOT FOUND" },
        { [] (MacroState& s)
          {
              s.selectedMacroIndex = 1;
              s.macroAssignMode = true;
              s.macroWaitingForAssignment = true;
          },
          "SELECT PARAMETER" },
        { [] (MacroState& s) { s.macroInfoStatusText = "MACRO 1: ASSIGNMENT NOT FOUND."; },
          "MACRO 1: ASSIGNMENT NOT FOUND." },
        { [] (MacroState& s)
          {
              s.macroClearMode = true;
              s.macroInfoStatusText = "ignored";
          },
          "SELECT A MACRO TO CLEAR" },
    };
    for (const auto& [prepare, text] : cases)
    {
        MacroState s;
        prepare (s);
        EXPECT_EQ (infoText (s, unresolved), text);
    }

    state.selectedMacroIndex = 0;
    state.macroTargetIds[0] = "__interface:3072";
    EXPECT_EQ (infoText (state, interface), "VOICE MIX LEVEL = 50.0");
    const auto* frequency = findA6ParameterById ("filter1.frequency");
    ASSERT_NE (frequency, nullptr);
    // Just the start is compared, as the rest depends on how the parameter formats its raw value
    // 0.
    EXPECT_TRUE (infoText (state, describeParameterTarget (*frequency, 0)).startsWith ("FREQUENCY = "));

    // Looks: the selected active macro at full strength, the others dimmed, unbound
    // ones faded outside assign mode.
    auto look = macroLook (state, 0, juce::String ("VOICE MIX   LEVEL\tX"));
    EXPECT_EQ (look.labelText, "VOICE MIX LE");
    EXPECT_FLOAT_EQ (look.labelAlpha, 1.0f);
    // A bound macro whose target has no name shows NOT FOUND; an unbound one, as in the next
    // check, shows its number instead.
    EXPECT_EQ (macroLook (state, 0, std::nullopt).labelText, "NOT FOUND");
    look = macroLook (state, 3, std::nullopt);
    EXPECT_EQ (look.labelText, "MACRO 4");
    EXPECT_FALSE (look.active);
    EXPECT_FLOAT_EQ (look.labelAlpha, 0x4c / 255.0f);
    EXPECT_NEAR (look.knobAlpha, 0.34f, 0.005f);
    // Assign mode makes the unbound macro active: its label rises from 76/255 to 219/255, still
    // short of full because it is not the selected one, and its knob goes to full strength.
    state.macroAssignMode = true;
    look = macroLook (state, 3, std::nullopt);
    EXPECT_TRUE (look.active);
    EXPECT_FLOAT_EQ (look.labelAlpha, 0xdb / 255.0f);
    EXPECT_FLOAT_EQ (look.knobAlpha, 1.0f);
}
