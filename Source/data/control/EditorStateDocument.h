#pragma once

#include <juce_core/juce_core.h>

// The editor-state document a host keeps in its project, checked whole before
// anything of it is applied. A document that lacks a member every version of
// the plug-in writes, or holds one of the wrong type, is damaged: applied, it
// would reset part of the window and leave the rest, differently with and
// without a window, so it is refused instead.
namespace EditorStateDocument
{
// Empty when the document may be applied; otherwise what is wrong with it,
// as a sentence fragment for the log. Every document holds "schema",
// "version" and "parameters" (objects with a text "id" and a numeric
// "rawValue"). The three selections and "controlPages" are missing from a
// state saved while no window existed (the host's values alone), and the
// window then keeps its own; "wedgePreset" (written only when the slot has
// one, and cleared when it is not a usable object), "targetValues" and
// "hostValues" (added by later versions) may be missing too. Whatever is
// present must be of its kind.
juce::String problemWith (const juce::var& document);

// A copy that keeps only what this plug-in reads: its own members, and in
// "targetValues" and "hostValues" only numbers for targets and parameters it
// has. A restored document is saved back while no window has taken it, so
// whatever else a project carries is not carried forward without bound.
// Not a JSON object: returned unchanged.
juce::var withKnownMembersOnly (const juce::var& document);
} // namespace EditorStateDocument
