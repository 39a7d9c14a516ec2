#pragma once

#include <juce_core/juce_core.h>

// The editor-state document a host keeps in its project, checked whole before
// anything of it is applied. A document without "schema" and "version", or
// with a member of the wrong type, is damaged: applied, it would reset part of
// the window and leave the rest, so it is refused instead.
namespace EditorStateDocument
{
// The program's values that neither "parameters" nor "targetValues" holds
// (the interface settings of the PERFORMANCE and FILTERS pages and the
// engine optimizers: every value of a Program document with no host row), by
// target id, so that a reopened project shows what the window showed rather
// than what the selected slot's dump gives. A value with a host row is never
// here: the host restores its own, and the two would not agree.
inline constexpr const char* programValuesKey = "programValues";

// Whether "programValues" may hold the id: a value a Program holds, by its
// target id, that no host row has.
bool isProgramValueId (const juce::String& id);

// Empty when the document may be applied; otherwise what is wrong with it,
// as a sentence fragment for the log. "schema" (a text) and "version" (a
// number) must be there. Every other member was added after the first builds
// and may be missing, in which case what it holds keeps its current or
// default value; when present it must have its type: the three selections
// numbers, "parameters" a list of objects with a text "id" and a numeric
// "rawValue", "targetValues", "programValues", "controlPages" and
// "hostValues" objects.
// "wedgePreset" is read leniently: one that is not a usable object clears the
// slot's assignment.
juce::String problemWith (const juce::var& document);

// A copy that keeps only what this plug-in reads: its own members, and in
// "targetValues", "programValues" and "hostValues" only numbers for targets
// and parameters it has. A restored document is saved back while no window
// has taken it, so whatever else a project carries is not carried forward
// without bound.
// Not a JSON object: returned unchanged.
juce::var withKnownMembersOnly (const juce::var& document);
} // namespace EditorStateDocument
