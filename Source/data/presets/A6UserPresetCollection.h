#pragma once

#include "data/presets/A6UserPresetStore.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// What a save puts into a preset and what a load may drive, as pure rules
// over a snapshot of the window's values: the section each parameter belongs
// to, the interface values of the four sections that carry them (and of a
// whole Program), the pairs of an envelope, and the effects page's analog
// distortion and digital grid.
namespace A6UserPresetCollection
{
// Every parameter control's (id, current raw), in table order.
using ParameterSnapshot = std::vector<std::pair<juce::String, int>>;

// Whether a parameter id belongs to a section (case-sensitive); an unknown
// section holds none.
bool sectionHoldsParameter (const juce::String& sectionId, const juce::String& parameterId);
// The pairs of the snapshot that belong to the section, in table order.
std::vector<std::pair<juce::String, int>> collectSectionParameters (const juce::String& sectionId,
                                                                    const ParameterSnapshot& snapshot);
// Every pair whose id starts with "env<envelopeIndex + 1>.", in table order.
std::vector<std::pair<juce::String, int>> collectEnvelopeParameters (int envelopeIndex,
                                                                     const ParameterSnapshot& snapshot);

// The interface NRPNs a section's presets carry, in the order a save writes
// them; empty for the sections without any.
std::span<const int> sectionInterfaceNrpns (const juce::String& sectionId);

// The page state behind those interface values.
struct SectionInterfaceState
{
    // FILTERS page.
    bool filterFeedbackOn = false, filterBypassOn = false, bandpassInvertOn = false;
    int filter2InputRaw = 0, noiseExtSourceRaw = 0;
    // PITCH WHEEL & MOD WHEEL ASSIGN: curve indices 0..8 and the switches.
    int wheelTopCurve = 0, wheelBottomCurve = 0, modWheelCurve = 0;
    bool pitchWheelOsc1On = false, pitchWheelOsc2On = false;
    // PORTAMENTO: curve index, switch, menus (selected id, or item count and
    // selected index, -1 for none).
    int portamentoCurve = 0;
    bool portamentoEnabled = false;
    int portamentoOscEnableId = 0, portamentoFilterEnableId = 0, portamentoSpeedId = 0;
    int portamentoModeItems = 0, portamentoModeIndex = -1;
    int portamentoKeyboardItems = 0, portamentoKeyboardIndex = -1;
    // ARPEGGIATOR SETTINGS and its trigger panel.
    int arpTypeItems = 0, arpTypeIndex = -1;
    int arpSyncSourceItems = 0, arpSyncSourceIndex = -1;
    int arpStepSizeId = 0;
    bool arpChordOn = false, arpCenterOn = false, arpLatchOn = false, arpRunOn = false, arpTriggerEnabled = false;
    int arpTriggerSourceRaw = 0;
    double arpTriggerLevel = 0.0;
    int arpTriggerTypeRaw = 0;
    bool arpRetrigger = false;
    int arpTriggerVoxItems = 0, arpTriggerVoxId = 0;
    int arpTriggerModeItems = 0, arpTriggerModeId = 0;
};

// The (NRPN, value) pairs of sectionInterfaceNrpns, in that order.
std::vector<std::pair<int, int>> collectSectionInterfaceValues (const juce::String& sectionId,
                                                                const SectionInterfaceState& state);

// The interface values a Program holds beside the EFFECTS page and the mod
// tabs: the four sections' above, then CLOCK, KEYBOARD and the engine
// optimizers, which no section preset holds. Each is named as the window
// names it when it sends the value.
struct ProgramInterfaceSetting
{
    int nrpn;
    const char* name;
};
// In the order a Program document writes them and SEND EDITOR VALUES sends
// them.
std::span<const ProgramInterfaceSetting> programInterfaceSettings();
// Whether a Program document's "__interface:" entry of that NRPN is one of
// them; a file can hold anything, and only these are driven from it.
bool programMayHoldInterfaceNrpn (int nrpn);

struct ProgramInterfaceState
{
    SectionInterfaceState sections;
    // The menus: a selected id, or an item count and the selected index (-1
    // for none).
    int clockStartId = 1;
    int clockModVoxItems = 0, clockModVoxIndex = -1;
    int polyphonyId = 1, keyAssignId = 1;
    int oscEngineItems = 0, oscEngineIndex = -1;
    int filterEngineItems = 0, filterEngineIndex = -1;
};

// The (NRPN, value) pairs of programInterfaceSettings, in that order, each
// the value the window sends for the state.
std::vector<std::pair<int, int>> collectProgramInterfaceValues (const ProgramInterfaceState& state);

// One grid cell of the selected digital effect: its label and the raw value
// it holds; row 0 is the CONFIG row.
struct EffectsGridCell
{
    std::size_t row = 0, column = 0;
    juce::String label;
    int raw = 0;
};

struct EffectsPageState
{
    int digitalEffect = 0;
    // The analog distortion: the raw values send and output hold, the type
    // menu's id, the route bits (1 MAIN, 2 DFX1, 4 DFX2).
    int distortionSendRaw = 0, distortionOutputRaw = 0;
    int distortionTypeId = 1;
    int distortionRouteBits = 0;
    std::vector<EffectsGridCell> cells;
};

// The six analog-distortion pairs (3331, 3332, 3333, 3336, 3334, 3335), then
// one pair per grid cell that has a parameter, row by row.
EffectsUserPreset collectEffectsPreset (const juce::String& name, const EffectsPageState& state);

// What a load may drive: an effects preset only the analog distortion
// (3331..3336) and the digital effect's parameters (3604..3638); a section
// preset only its own interface NRPNs.
bool effectsPresetMayHoldNrpn (int nrpn);
bool sectionPresetMayHoldInterfaceNrpn (const juce::String& sectionId, int nrpn);
} // namespace A6UserPresetCollection
