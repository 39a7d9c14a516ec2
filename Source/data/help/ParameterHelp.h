#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <span>

// One help record of the sidebar's help page.
struct ParameterHelpContent
{
    const char* id;
    const char* title;
    const char* description;
    const char* tips;
    const char* details;
};

// One row of the digital-effect parameter catalogue: which label sits in which cell of
// an effect's grid, under which NRPN, with which help id.
struct DigitalEffectParameterHelpMapping
{
    const char* effectName;
    const char* row; // "CONFIG", "PARAM1" ... "PARAM5"
    const char* label;
    int nrpn;
    int rowIndex; // 0 for CONFIG, n for PARAMn
    int column;   // 0..5
    int reserved;
    const char* helpId;
};

// What the catalogue enumeration hands out: a catalogue row with its effect order index.
struct DigitalEffectParameterMapping
{
    int effectIndex = -1;
    const char* effectName = "";
    const char* row = "";
    const char* label = "";
    int nrpn = -1;
    int rowIndex = -1;
    int column = -1;
};

// A help text shared by every effect parameter of one kind (all decay times, all
// low-pass filters ...), found through the parameter's family key.
struct DigitalEffectParameterFamilyHelpEntry
{
    const char* familyKey;
    ParameterHelpContent content;
};

// The static help tables and the digital-effect catalogue. Everything here is constant
// and keeps no state, so any thread may call it.
namespace ParameterHelp
{
// The help record of a help id, or null. Digital-effect parameter ids resolve to the help
// of their family; other ids must match exactly.
const ParameterHelpContent* findParameterHelpContent (const juce::String& helpId);

// The help id of one grid parameter, or null. label may be empty, nrpn negative.
const char* findDigitalEffectParameterHelpId (int effectIndex, const juce::String& rowName,
                                              const juce::String& label, int nrpn);

// Calls back once per catalogue row, in table order. The record lives only for the call.
void forEachDigitalEffectParameterMapping (const std::function<void (const DigitalEffectParameterMapping&)>& callback);

// The family key of a catalogue row (for example "reverb_decay_time"), or empty.
juce::String getDigitalEffectParameterFamilyKey (const DigitalEffectParameterHelpMapping& mapping);

// The effect order index a catalogue row belongs to (from its help id), or -1.
int getDigitalEffectOrderIndexForMapping (const DigitalEffectParameterHelpMapping& mapping);

// Lookup-text comparisons: equal ignoring case, or equal once blanks and the punctuation
// " _-:/+>&()[]" are removed.
juce::String normaliseHelpLookupText (const juce::String& text);
bool helpTextMatches (const juce::String& text, const char* candidate);

std::span<const ParameterHelpContent> parameterHelpEntries();
std::span<const DigitalEffectParameterHelpMapping> digitalEffectParameterHelpMappings();
std::span<const DigitalEffectParameterFamilyHelpEntry> digitalEffectParameterFamilyHelpEntries();
} // namespace ParameterHelp
