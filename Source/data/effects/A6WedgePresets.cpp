/*
 * Answers lookups about the Wedge presets from constant tables. Names, descriptions and effect
 * indices come from A6WedgePresetTables, while the captured settings and the NRPN pattern of each
 * effect are held here. A preset number is the key to the first group, and the effect order index
 * it yields selects a pattern. Numbers out of range give an empty string, an empty list, 0, -1 or
 * null, except in the number formatter, which takes any value. The dropdown and its tooltip are
 * built from the same data, so a newly embedded record also appears in the tooltip.
 */
#include "data/effects/A6WedgePresets.h"

#include "data/effects/A6WedgePresetTables.h"

#include <array>

namespace A6WedgePresets
{
namespace
{
// A run of NRPNs with both ends included; a single NRPN has first equal to last.
struct NrpnRange
{
    int first;
    int last;
};

// settingCount equals the total length of the ranges. For effect 0 that is 1 + 8 + 1 + 1 + 1 + 1 +
// 3 = 16, so a change to the ranges needs a matching change to the count.
struct EffectSettingsShape
{
    int presetCount;
    int settingCount;
    std::vector<NrpnRange> nrpns;
};

// Which NRPNs the presets of each effect set: the effect's CONFIG outputs and mixes and
// its grid parameters, never the selection (3603), the send (3604) or the pan or blend
// column (3605).
const std::array<EffectSettingsShape, 28>& settingsShapes()
{
    // The row position is the effect order index, so rows must not be reordered. Ranges within a
    // row ascend without overlapping, which is what makes the expanded list ascending without a
    // sort. The preset counts of all rows add up to 228, so moving a preset to another effect
    // changes two rows.
    static const std::array<EffectSettingsShape, 28> shapes { {
        { 5, 16, { { 3606, 3606 }, { 3609, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3621 }, { 3622, 3622 }, { 3624, 3626 } } },
        { 29, 19, { { 3606, 3606 }, { 3609, 3626 } } },
        { 4, 14, { { 3606, 3606 }, { 3609, 3609 }, { 3610, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3621 }, { 3622, 3622 }, { 3624, 3626 } } },
        { 5, 17, { { 3607, 3607 }, { 3609, 3616 }, { 3618, 3622 }, { 3624, 3626 } } },
        { 13, 17, { { 3607, 3607 }, { 3609, 3616 }, { 3618, 3622 }, { 3624, 3626 } } },
        { 15, 17, { { 3607, 3607 }, { 3609, 3616 }, { 3618, 3622 }, { 3624, 3626 } } },
        { 16, 16, { { 3607, 3607 }, { 3609, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3621 }, { 3622, 3622 }, { 3624, 3626 } } },
        { 9, 16, { { 3607, 3607 }, { 3609, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3621 }, { 3622, 3622 }, { 3624, 3626 } } },
        { 10, 18, { { 3606, 3606 }, { 3607, 3607 }, { 3609, 3609 }, { 3610, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3621 }, { 3623, 3623 }, { 3624, 3624 }, { 3626, 3628 }, { 3630, 3630 }, { 3631, 3631 } } },
        { 7, 20, { { 3606, 3606 }, { 3607, 3607 }, { 3609, 3609 }, { 3610, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3628 }, { 3630, 3630 }, { 3631, 3631 } } },
        { 6, 20, { { 3606, 3606 }, { 3607, 3607 }, { 3609, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3621 }, { 3623, 3623 }, { 3624, 3624 }, { 3626, 3628 }, { 3630, 3630 }, { 3631, 3631 } } },
        { 4, 8, { { 3607, 3607 }, { 3609, 3609 }, { 3610, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3615 }, { 3617, 3617 }, { 3618, 3618 } } },
        { 16, 14, { { 3607, 3607 }, { 3609, 3617 }, { 3621, 3621 }, { 3622, 3622 }, { 3624, 3624 }, { 3625, 3625 } } },
        { 3, 8, { { 3607, 3607 }, { 3609, 3615 } } },
        { 4, 24, { { 3607, 3607 }, { 3609, 3612 }, { 3615, 3618 }, { 3621, 3624 }, { 3626, 3630 }, { 3632, 3636 }, { 3638, 3638 } } },
        { 4, 20, { { 3608, 3612 }, { 3615, 3624 }, { 3627, 3631 } } },
        { 12, 13, { { 3608, 3613 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3623 } } },
        { 3, 24, { { 3608, 3613 }, { 3615, 3619 }, { 3621, 3625 }, { 3627, 3631 }, { 3633, 3635 } } },
        { 4, 19, { { 3608, 3612 }, { 3615, 3619 }, { 3621, 3624 }, { 3627, 3631 } } },
        { 3, 24, { { 3608, 3613 }, { 3615, 3619 }, { 3621, 3625 }, { 3627, 3631 }, { 3633, 3635 } } },
        { 3, 14, { { 3606, 3606 }, { 3608, 3611 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3619, 3619 }, { 3621, 3624 }, { 3626, 3626 } } },
        { 15, 22, { { 3606, 3606 }, { 3608, 3612 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3622 }, { 3624, 3624 }, { 3625, 3625 }, { 3627, 3627 }, { 3628, 3628 }, { 3630, 3630 }, { 3631, 3631 }, { 3633, 3635 } } },
        { 4, 20, { { 3606, 3606 }, { 3608, 3612 }, { 3615, 3618 }, { 3621, 3623 }, { 3627, 3627 }, { 3628, 3628 }, { 3630, 3630 }, { 3631, 3631 }, { 3633, 3633 }, { 3634, 3634 }, { 3636, 3636 } } },
        { 5, 20, { { 3606, 3606 }, { 3608, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3621, 3623 }, { 3627, 3631 }, { 3633, 3635 } } },
        { 6, 24, { { 3606, 3616 }, { 3618, 3623 }, { 3627, 3630 }, { 3633, 3633 }, { 3634, 3634 }, { 3636, 3636 } } },
        { 8, 22, { { 3606, 3606 }, { 3607, 3607 }, { 3609, 3609 }, { 3610, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3617 }, { 3621, 3624 }, { 3627, 3629 }, { 3631, 3634 }, { 3636, 3636 }, { 3637, 3637 } } },
        { 8, 20, { { 3606, 3606 }, { 3607, 3607 }, { 3609, 3609 }, { 3610, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3621, 3624 }, { 3627, 3630 }, { 3633, 3635 } } },
        { 7, 20, { { 3606, 3606 }, { 3607, 3607 }, { 3609, 3609 }, { 3610, 3610 }, { 3612, 3612 }, { 3613, 3613 }, { 3615, 3615 }, { 3616, 3616 }, { 3618, 3618 }, { 3621, 3628 }, { 3630, 3632 } } },
    } };
    return shapes;
}
} // namespace

// Each record sets exactly the NRPNs in its effect's row of settingsShapes, in the same order.
// Preset 34 uses effect 11 and so has eight pairs: 3607, 3609, 3610, 3612, 3613, 3615, 3617 and
// 3618. A new record should keep to this and take its place by preset number, because the tooltip
// lists records in stored order.
const std::vector<WedgeA6Preset>& getEmbeddedWedgeA6Presets()
{
    // The captured records we hold. The other presets keep their names and effects only.
    static const std::vector<WedgeA6Preset> presets {
        { 0,
          "Concert Hall",
          0,
          { { 3606, 1040 }, { 3609, 1760 }, { 3610, 416 }, { 3611, 112 }, { 3612, 1280 }, { 3613, 3720 },
            { 3614, 3640 }, { 3615, 1072 }, { 3616, 4000 }, { 3618, 0 }, { 3619, 768 }, { 3621, 0 },
            { 3622, 2400 }, { 3624, 0 }, { 3625, 0 }, { 3626, 0 } } },
        { 34,
          "Screech Gate",
          11,
          { { 3607, 1600 }, { 3609, 600 }, { 3610, 1632 }, { 3612, 0 }, { 3613, 0 }, { 3615, 2048 }, { 3617, 0 },
            { 3618, 3520 } } },
        { 100,
          "Large Hall",
          0,
          { { 3606, 1200 }, { 3609, 1600 }, { 3610, 0 }, { 3611, 0 }, { 3612, 2672 }, { 3613, 3200 },
            { 3614, 3200 }, { 3615, 2400 }, { 3616, 0 }, { 3618, 0 }, { 3619, 4080 }, { 3621, 0 },
            { 3622, 2400 }, { 3624, 0 }, { 3625, 0 }, { 3626, 0 } } },
        { 124,
          "Flng>Dly>Rm",
          24,
          { { 3606, 2000 }, { 3607, 2000 }, { 3608, 1200 }, { 3609, 112 }, { 3610, 272 }, { 3611, 3314 },
            { 3612, 0 }, { 3613, 0 }, { 3614, 4080 }, { 3615, 0 }, { 3616, 4080 }, { 3618, 0 }, { 3619, 192 },
            { 3620, 16 }, { 3621, 4050 }, { 3622, 2656 }, { 3623, 4080 }, { 3627, 3200 }, { 3628, 2672 },
            { 3629, 2400 }, { 3630, 0 }, { 3633, 3200 }, { 3634, 3200 }, { 3636, 0 } } },
    };
    return presets;
}

const WedgeA6Preset* findEmbeddedWedgeA6Preset (int presetNumber)
{
    // A linear search is enough for so few records. The pointer returned refers into the static
    // vector, so it stays valid for the rest of the program and the caller does not own it.
    for (const auto& preset : getEmbeddedWedgeA6Presets())
        if (preset.index == presetNumber)
            return &preset;
    return nullptr;
}

std::span<const char* const> getWedgePresetNames()
{
    // The span refers to the constant table itself; no names are copied.
    return A6WedgePresetTables::presetNames;
}

std::span<const char* const> getWedgeUserProgramNames()
{
    return A6WedgePresetTables::programNames;
}

juce::String getWedgeProgramName (int index)
{
    if (index >= 0 && index < 128)
        return A6WedgePresetTables::presetNames[index];
    // The second table starts again at 0, so preset 128 reads its entry 0 and preset 227 its entry
    // 99.
    if (index >= 128 && index < numPresets)
        return A6WedgePresetTables::programNames[index - 128];
    return {};
}

juce::String getWedgeRecordName (int index)
{
    if (index < 0 || index >= numPresets)
        return {};
    // Unlike the program names, the record names form one table that takes the preset number
    // directly.
    return A6WedgePresetTables::recordNames[index];
}

int getWedgePresetEffectOrderIndex (int index)
{
    // The -1 can be passed straight on to getWedgePresetSettingNrpns or
    // getWedgePresetCountForEffect, which answer it with an empty list and 0.
    if (index < 0 || index >= numPresets)
        return -1;
    return A6WedgePresetTables::effectOrderIndices[index];
}

juce::String getWedgePresetDescription (int index)
{
    if (index < 0 || index >= numPresets)
        return {};
    return A6WedgePresetTables::wedgePresetDescriptions[index];
}

std::vector<int> getWedgePresetSettingNrpns (int effectOrderIndex)
{
    std::vector<int> nrpns;
    // The size is cast to int so that the comparison stays signed. Index 28 is the first one
    // refused, as the rows run from 0 to 27.
    if (effectOrderIndex < 0 || effectOrderIndex >= static_cast<int> (settingsShapes().size()))
        return nrpns;
    // Expands the inclusive ranges one by one: effect 13 has 3607 and 3609 to 3615, which gives
    // eight NRPNs.
    for (const auto& range : settingsShapes()[static_cast<size_t> (effectOrderIndex)].nrpns)
        for (int n = range.first; n <= range.last; ++n)
            nrpns.push_back (n);
    return nrpns;
}

int getWedgePresetCountForEffect (int effectOrderIndex)
{
    if (effectOrderIndex < 0 || effectOrderIndex >= static_cast<int> (settingsShapes().size()))
        return 0;
    // This is a stored figure, not a count over the preset table, so it has to be kept in step
    // with effectOrderIndices by hand.
    return settingsShapes()[static_cast<size_t> (effectOrderIndex)].presetCount;
}

juce::String formatWedgePresetNumber (int index)
{
    // Padding only adds characters: 34 becomes "034", 124 stays as it is, and a longer number
    // would not be cut.
    return juce::String (index).paddedLeft ('0', 3);
}

juce::String getDropdownTooltip()
{
    juce::StringArray numbers;
    for (const auto& preset : getEmbeddedWedgeA6Presets())
        numbers.add (formatWedgePresetNumber (preset.index));
    const auto last = numbers.size() - 1;
    // The last argument of joinIntoString is a count, so passing last leaves out the final number,
    // which follows "and". Four records give "000, 034, 100 and 124"; a single record is shown
    // alone.
    const auto list = last > 0 ? numbers.joinIntoString (", ", 0, last) + " and " + numbers[last] : numbers[0];
    return "Assigns a Wedge program to the current Program. Only " + list
           + " carry captured A6 settings: choosing one of them applies it to the editor and sends it to the "
             "connected A6. The others are kept with the Program and send nothing.";
}

std::vector<DropdownEntry> buildWedgePresetDropdownEntries()
{
    std::vector<DropdownEntry> entries;
    // Walks the headings in step with the presets and moves on only after a match. The headings
    // must therefore ascend by firstPreset with no two sharing a preset, or the one that is passed
    // over blocks all those after it.
    size_t nextHeading = 0;
    for (int preset = 0; preset < numPresets; ++preset)
    {
        // This comes before the heading test so that a heading for preset 128 would appear below
        // the separator.
        if (preset == 128)
            entries.push_back ({ DropdownEntry::Kind::separator, 0, {} });
        // The bound is tested first, because nextHeading points past the table once the last
        // heading has been used.
        if (nextHeading < std::size (A6WedgePresetTables::headings)
            && A6WedgePresetTables::headings[nextHeading].firstPreset == preset)
            entries.push_back ({ DropdownEntry::Kind::heading, 0, A6WedgePresetTables::headings[nextHeading++].text });
        // Whoever handles a selection must subtract 1 to get the preset number back: id 128 is
        // preset 127. Headings and separators carry id 0, so they cannot be taken for a preset.
        entries.push_back ({ DropdownEntry::Kind::item, preset + 1,
                             formatWedgePresetNumber (preset) + "  " + getWedgeProgramName (preset).toUpperCase() });
    }
    return entries;
}
} // namespace A6WedgePresets
