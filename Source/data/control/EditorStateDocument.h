#pragma once

#include <juce_core/juce_core.h>

// The editor-state document a host keeps in its project, checked whole before
// anything of it is applied. A document without "schema" and "version", or
// with a member of the wrong type, is damaged: applied, it would reset part of
// the window and leave the rest, so it is refused instead.
namespace EditorStateDocument
{
// Empty when the document may be applied; otherwise what is wrong with it,
// as a sentence fragment for the log. "schema" (a text) and "version" (a
// number) must be there. Every other member was added after the first builds
// and may be missing, in which case what it holds keeps its current or
// default value; when present it must have its type: the three selections
// numbers, "parameters" a list of objects with a text "id" and a numeric
// "rawValue", "targetValues", "controlPages" and "hostValues" objects.
// "wedgePreset" is read leniently: one that is not a usable object clears the
// slot's assignment.
juce::String problemWith (const juce::var& document);

// A copy that keeps only what this plug-in reads: its own members, and in
// "targetValues" and "hostValues" only numbers for targets and parameters it
// has. A restored document is saved back while no window has taken it, so
// whatever else a project carries is not carried forward without bound.
// Not a JSON object: returned unchanged.
juce::var withKnownMembersOnly (const juce::var& document);
} // namespace EditorStateDocument
