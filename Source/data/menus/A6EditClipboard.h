#pragma once

#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

// Copy and paste: the sidebar tools whose settings travel over the system
// clipboard as a small JSON document, and the value clipboard of one table
// parameter, which pastes onto any parameter of exactly the same shape.
namespace A6EditClipboard
{
// The tools by their sidebar ids.
inline constexpr int morphKnobTool = 3;
inline constexpr int macrosTool = 4;
inline constexpr int notesTool = 5;
inline constexpr int midiControlTool = 7;
inline constexpr const char* documentFormat = "OrvaneSidebarSettings";

bool isClipboardTool (int toolId);
// "morph", "macros", "notes", "midiControl"; empty for any other id.
juce::String pageNameForTool (int toolId);
// "Morph Knob", "Macro", "Notes", "MIDI Control"; "Sidebar" for any other id.
juce::String labelForTool (int toolId);

// The tool a copy or paste acts on: the last pressed tool while either pane
// shows it, else the upper pane's tool, else the lower one's; 0 for none
// (the parameter value is copied or pasted instead).
int resolveTool (int lastClickedTool, int topPaneTool, int bottomPaneTool);

// The notes scopes of the NOTES tool: 0 program, 1 mix, 2 bank, 3 environment.
juce::String notesScopeName (int scope);

// The document of a tool as one line of JSON. `settings` is the tool's state
// document (morph, macros, MIDI control); NOTES writes its scope and text.
juce::String createToolDocument (int toolId, const juce::var& settings, int notesScope, const juce::String& notesText);

// The clipboard's text parsed when it is a JSON object that passes the text
// check; otherwise a void var.
juce::var parseDocument (const juce::String& clipboardText);
bool documentMatchesTool (const juce::var& document, int toolId);

// The note a NOTES paste writes: the "text" of a matching document, or the
// whole clipboard when it is plain text. Nothing (a refusal) for a document
// of another tool, and for an empty or blank clipboard, which would
// otherwise wipe the note.
std::optional<juce::String> notesTextToPaste (const juce::String& clipboardText);

// The settings a morph, macros or MIDI control paste applies; nothing when
// the clipboard holds no matching document with a settings object.
std::optional<juce::var> toolSettingsToPaste (const juce::String& clipboardText, int toolId);

// One copied parameter value with the shape of its parameter.
struct CopiedParameterValue
{
    bool valid = false;
    juce::String id;
    juce::String name;
    int kind = 0;
    int curve = 0;
    int rawMin = 0, rawMax = 0;
    double displayMin = 0.0, displayMax = 0.0;
    double displayStep = 1.0;
    int decimals = 0;
    int offRaw = 0, onRaw = 0;
    int choiceCount = 0;
    int raw = 0;
    std::array<int, 3> choiceRaws {};
    std::array<juce::String, 3> choiceLabels;
};

inline constexpr int momentaryButtonKind = 4;

CopiedParameterValue copyParameterValue (const A6ParameterInfo& info, const juce::String& displayName, int raw);
// The target may take the copied value: same kind, curve, ranges, step,
// decimals and (for two-state and choice rows) the same states, and the
// value within the raw range. Names and ids are not compared.
bool isCompatible (const CopiedParameterValue& copied, const A6ParameterInfo& target);
} // namespace A6EditClipboard
