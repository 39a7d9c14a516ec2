#pragma once

#include "data/help/ParameterHelp.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <vector>

// The 29 digital effects of the synth as the effects page shows them: names, categories,
// the parameter grid of each effect (at most six rows by six columns, row 0 the CONFIG
// row), the NRPN of every grid cell and the value convention of the effect selection.
//
// Functions that take selectedEffectIndex answer for that effect; an index outside 0..28
// is clamped.
namespace A6DigitalEffects
{
constexpr int numEffects = 29;
constexpr int selectionNrpn = 3603;

// Stored in documents and sent to the synth by position: append-only, never reorder.
inline constexpr std::array<const char*, numEffects> effectNames {
    "Large Hall",   "Hall Reverb",   "Stereo Room",       "Room Reverb",        "Chamber",
    "Ambience",     "Large Plate",   "Plate",             "Room + Hall",        "Room + Plate",
    "Plate + Hall", "Nonlinear Reverb", "Mono Delay",     "Ping Pong Delay",    "Multi Tap Delay",
    "Delay:Delay",  "Stereo Chorus/Flanger", "Quad Chorus", "Chorus:Chorus",    "Quad Pitch Shifter",
    "Lezlie > Room", "Delay > Room", "Chorus > Room",     "Room > Flange",      "Flange > Delay > Room",
    "Room + Delay", "Room + Chorus", "Room + Flange",     "Room > Delay",
};

inline constexpr std::array<const char*, numEffects> effectCategories {
    "Single",      "Single",      "Stereo",      "Single",      "Single",       "Single",      "Single",
    "Single",      "Parallel",    "Parallel",    "Parallel",    "Single",       "Single",      "Single",
    "Single",      "Dual Mono",   "Stereo",      "Stereo",      "Dual Mono",    "Stereo",      "Multi Chain",
    "Multi Chain", "Multi Chain", "Multi Chain", "Triple Chain", "Parallel",    "Parallel",    "Parallel",
    "Multi Chain",
};

// Category of an effect, empty outside 0..28.
juce::String getA6DigitalEffectCategoryForOrderIndex (int index);

// "All" first; a filter's id is its position plus one.
const juce::StringArray& getA6DigitalEffectCategoryFilters();

// One effect as its grid shows it. Every row holds exactly 7 texts: the row name as the
// catalogue gives it ("CONFIG", "PARAM1" ...), then the labels of columns 0..5 ("" where
// the column has no parameter). Rows run from 0 to the effect's last used row.
struct EffectDefinition
{
    juce::String category;
    juce::String name;
    std::vector<std::array<juce::String, 7>> rows;
};

// All 29 definitions in order index order, built once from the catalogue.
const std::vector<EffectDefinition>& getEffectDefinitions();
const EffectDefinition* getSelectedEffectDefinition (int selectedEffectIndex);

// "CONFIG", "PARAM1" ... from the definition; rows past the effect's grid get "CONFIG"
// for row 0 and "PARAM " + (row + 1) otherwise.
juce::String getCanonicalDigitalEffectRowLabel (int selectedEffectIndex, std::size_t row);
// Upper-case cell label, empty for no parameter; the two hall effects spell out their
// compact labels ("PDTIME" reads "PRE-DELAY").
juce::String getCanonicalDigitalEffectParameterLabel (int selectedEffectIndex, std::size_t row, std::size_t column);

int digitalEffectParameterNrpnForGridPosition (int selectedEffectIndex, std::size_t row, std::size_t column);
// The CONFIG cell's NRPN from the catalogue, 3604 + column without an entry. The name is
// not consulted: the cell's column decides.
int digitalEffectConfigParameterNrpnForName (int selectedEffectIndex, const juce::String& name, std::size_t column);

// NRPN 3603: index x 4095 / 29 rounded up, so every sent value reads back as its index.
int digitalEffectSelectionRawForIndex (int index);
int digitalEffectIndexForSelectionRaw (int raw);

// One grid cell of the selected effect described as a control target.
struct MidiControlEffectTarget
{
    juce::String displayName;
    juce::String parameterLabel;
    juce::String valueText;
    int nrpn = -1;
    int rawValue = 0;
    std::size_t row = 0;
    std::size_t column = 0;
    bool isPan = false;
};

// No value for a row or column of 6 or more or a cell without parameter. rawValue is the
// raw value the cell holds (0..4095); the target's value text is that value's.
std::optional<MidiControlEffectTarget> getMidiControlEffectTarget (int selectedEffectIndex, std::size_t row,
                                                                   std::size_t column, int rawValue);

// The display name of the first cell (row 0 first) with that NRPN, or empty.
juce::String getDigitalEffectDiagnosticNameForNrpn (int selectedEffectIndex, int nrpn);

// Stored order of the effect parameters of a program dump: slot i of effect e holds the
// parameter returned here, or null for a slot no grid parameter owns.
const DigitalEffectParameterMapping* getDigitalEffectProgramStoredParameterMapping (int effectIndex, int storedIndex);
std::vector<DigitalEffectParameterMapping> getDigitalEffectProgramStoredParameterMappings (int effectIndex);
} // namespace A6DigitalEffects
