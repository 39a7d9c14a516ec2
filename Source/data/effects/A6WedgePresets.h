#pragma once

#include <juce_core/juce_core.h>

#include <span>
#include <utility>
#include <vector>

// The 228 embedded Wedge presets: programs of the Wedge effects unit reproduced on the
// A6's digital effects. Every preset has a name, a description and the A6 effect it uses;
// the captured parameter values are embedded for only a few of them (see
// getEmbeddedWedgeA6Presets). Names and descriptions are plain ASCII constants and may be
// read from any thread.
namespace A6WedgePresets
{
constexpr int numPresets = 228;

// One preset whose captured A6 settings are embedded.
struct WedgeA6Preset
{
    int index;            // preset number 0..227
    const char* name;     // the name the transfer shows
    int effectOrderIndex; // 0..27
    std::vector<std::pair<int, int>> settings; // (NRPN, raw value), ascending NRPN
};

// The presets whose settings are embedded, in preset-number order. A preset number that
// is not here has no captured settings: it can be assigned and saved, but there is
// nothing to send for it.
const std::vector<WedgeA6Preset>& getEmbeddedWedgeA6Presets();
// The embedded record of a preset number, or null when its settings are not embedded.
const WedgeA6Preset* findEmbeddedWedgeA6Preset (int presetNumber);

// 128 names for presets 0..127 and 100 names for presets 128..227.
std::span<const char* const> getWedgePresetNames();
std::span<const char* const> getWedgeUserProgramNames();
// The table name of a preset, empty outside 0..227.
juce::String getWedgeProgramName (int index);
// The name the transfer shows (differs from the table name for presets 107 and 116).
juce::String getWedgeRecordName (int index);
// The A6 effect order index a preset uses, -1 outside 0..227.
int getWedgePresetEffectOrderIndex (int index);
// One line of prose, empty outside 0..227.
juce::String getWedgePresetDescription (int index);

// The NRPNs a preset of an effect sets, ascending; empty for effect 28, which no preset uses.
std::vector<int> getWedgePresetSettingNrpns (int effectOrderIndex);
// How many of the 228 presets use an effect.
int getWedgePresetCountForEffect (int effectOrderIndex);

// "007" for 7.
juce::String formatWedgePresetNumber (int index);

// The content of the Wedge preset dropdown, for a combo box to show: section headings,
// one item per preset (item id = preset number + 1; id 0 means no preset) and one
// separator between the factory and the user presets.
struct DropdownEntry
{
    enum class Kind
    {
        heading,
        item,
        separator
    };
    Kind kind;
    int itemId = 0;
    juce::String text;
};
std::vector<DropdownEntry> buildWedgePresetDropdownEntries();

// The dropdown's tooltip: it names the presets that have something to send.
juce::String getDropdownTooltip();
} // namespace A6WedgePresets
