#pragma once

#include "data/params/A6HostAutomationTargets.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <span>
#include <vector>

// The host parameters' values as the editor-state document holds them. A host
// that reopens a project restores the plug-in's state and then reads every
// parameter back, whether or not an editor was ever opened, so the values
// have to come out of the document itself:
// - a table parameter's row from "parameters", the editor's own values;
// - another row (effects interface, digital-effect cell, mod routing) from
//   "targetValues", the window's values of those targets by target id;
// - a row neither of those names (a grid cell the selected effect does not
//   have) from "hostValues", the host's own value at the time of the save,
//   by parameter id, kept only where it is not the row's default;
// - any other row (also every row of a document written before these keys
//   existed) takes its default.
namespace HostAutomationState
{
inline constexpr const char* targetValuesKey = "targetValues";
inline constexpr const char* hostValuesKey = "hostValues";
inline constexpr const char* documentSchema = "orvane.plugin-state.v1";
inline constexpr int documentVersion = 1;

// Per row of hostAutomationTargets, the raw value "parameters" or
// "targetValues" give it; nothing where they give none.
std::vector<std::optional<int>> rawValuesNamedByEditor (const juce::var& document);

// Per row, the raw value a restore of the document gives the host parameter,
// by the rules above. Empty when the document is not a JSON object.
// A row the document does not name takes its entry of unnamedRaws (one per
// row: the values a new window starts with), or its default where there is
// none.
std::vector<int> rawValuesFromEditorState (const juce::var& document, std::span<const int> unnamedRaws = {});

// A copy of the document as a window applies it, so that the window ends on
// the values the host takes from rawValuesFromEditorState: "parameters" and
// "targetValues" keep what they hold and gain an entry for each row they do
// not name, with the value the host gives that row ("hostValues" or the
// row's default). A document written before "targetValues" existed, or with
// a target the window cannot read, then ends on the same values with and
// without a window. Not a JSON object: returned unchanged.
juce::var withRestoredValuesForUnnamedRows (const juce::var& document, std::span<const int> unnamedRaws = {});

// A copy of the document whose "hostValues" holds the host's raw value of
// each row that "parameters" and "targetValues" do not name and that is not
// at the value a restore gives it unnamed (replacing any "hostValues" it had; none when no row needs
// one). hostRaws has one entry per row. Not a JSON object: returned unchanged.
juce::var withHostValuesForUnnamedRows (const juce::var& document, std::span<const int> hostRaws,
                                       std::span<const int> unnamedRaws = {});

// A document that gives every row the raw value the host holds (hostRaws, one
// entry per row), for a save made while no window holds the values: the
// document itself where it already gives a row the host's value as the host
// parameter holds it, the host's value where it does not ("parameters" for a
// table row, "targetValues" for any other, and no "hostValues" entry for a
// row named so). Unchanged when every row already agrees. Not a JSON object:
// a document of "schema", "version", "parameters" and "targetValues" naming
// every row.
juce::var withHostRaws (const juce::var& document, std::span<const int> hostRaws,
                       std::span<const int> unnamedRaws = {});

// The raw value the row's host parameter holds at its default.
int defaultRaw (const HostAutomationTarget&);

// True for the rows that stand for a parameter control (the "parameters"
// array names them), false for the interface, grid and mod rows.
bool isParameterTableRow (const HostAutomationTarget&);
} // namespace HostAutomationState
