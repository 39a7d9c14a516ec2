#pragma once

#include "data/control/A6Macros.h"
#include "data/control/A6MidiControlAssignments.h"
#include "data/control/A6MorphSlots.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <optional>

// The control-pages document: the morph knob and its four slots, the eight macros and
// the controller assignments as one JSON object {"version", "morph", "macros",
// "midiControl"}. It travels under "controlPages" in program, mix, bank and environment
// documents and the plug-in state, and its three members travel alone through the
// clipboard. The readers never fail loudly: what does not fit is skipped.
namespace A6ControlPages
{
inline constexpr int documentVersion = 1;

// The control tools' state as the document holds it.
struct State
{
    double morphValue = A6MorphSlots::defaultKnobPosition;
    std::array<MorphSlot, A6MorphSlots::slotCount> morphSlots {};
    std::array<juce::String, A6Macros::macroCount> macroTargetIds;
    std::array<double, A6Macros::macroCount> macroValues {};
    A6MidiControl::AssignmentStore midiControl;
};

// Whether the state binds anything: an assigned morph slot, a macro target or a
// controller assignment. The knob positions and plain legacy CC numbers do not count.
bool holdsAnyAssignment (const State& state);

// Which target ids may be stored, and their display names.
using IsAssignable = std::function<bool (const juce::String& targetId)>;
using TargetName = std::function<juce::String (const juce::String& targetId)>;

//==== Writers ==================================================================
juce::var createMorphMember (double knobValue, const std::array<MorphSlot, A6MorphSlots::slotCount>& slots);
juce::var createMacrosMember (const std::array<juce::String, A6Macros::macroCount>& targetIds,
                              const std::array<double, A6Macros::macroCount>& values);
// Assignable targets only, in target-id order; a legacy CC without a main entry is
// written as a 7-bit CC on any channel; a target without a controller is left out.
juce::var createMidiControlMember (const A6MidiControl::AssignmentStore& store, const IsAssignable& isAssignable,
                                   const TargetName& targetName);
juce::var createDocument (const State& state, const IsAssignable& isAssignable, const TargetName& targetName);

//==== Readers ==================================================================
// "morph": the knob ("value", 50 when missing, held to 0..100) and, when "slots" is an
// array, all four slots rebuilt from it (a later element with the same index wins, a
// slot not mentioned is empty). Raw values of a slot whose parameter is known are held
// to its range. Nothing for a value that is not an object.
struct MorphMember
{
    double value = A6MorphSlots::defaultKnobPosition;
    std::optional<std::array<MorphSlot, A6MorphSlots::slotCount>> slots;
};
std::optional<MorphMember> readMorphMember (
    const juce::var& member, const std::function<const A6ParameterInfo* (const juce::String&)>& findParameter);

// "macros": every macro's target id and knob (0 when an element is missing). Nothing
// when it is not an object or "controls" is not an array.
struct MacrosMember
{
    std::array<juce::String, A6Macros::macroCount> targetIds;
    std::array<double, A6Macros::macroCount> values {};
};
std::optional<MacrosMember> readMacrosMember (const juce::var& member);

// "midiControl": the assignments, element by element under the conflict rule of MIDI
// learn. Nothing when it is not an object or "assignments" is not an array.
std::optional<A6MidiControl::AssignmentStore> readMidiControlMember (const juce::var& member,
                                                                    const IsAssignable& isAssignable);

// "7bitCc", "14bitCc", "nrpn", "rpn" and back; the reader goes by substring, in any
// letter case ("nrpn" before "rpn", then "14" or "fourteen").
juce::String inputTypeKey (int inputType);
int inputTypeForKey (const juce::String& key);
} // namespace A6ControlPages
