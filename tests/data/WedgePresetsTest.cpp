/*
 * Checks the preset tables from several sides, so that a mistake in one table shows up as a
 * disagreement with another. Names, effect indices and descriptions are looked up by preset
 * number, the setting NRPNs by effect index, and the embedded records must agree with both. The
 * dropdown test then walks the built entries in order and compares ids, headings and item texts.
 * Totals such as 128, 228 and 4092 pin the table sizes, so adding a preset or a setting means
 * updating them here.
 */
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6WedgePresets.h"

#include <gtest/gtest.h>

#include <set>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace WedgePresetsTestFile
{

using namespace A6WedgePresets;

TEST (WedgePresets, NamesByPresetNumber)
{
    // Numbers 0 to 127 are factory presets and 128 to 227 user programs, so user program 0 is
    // looked up as 128. The lookups at -1 and 228 probe just outside both ends of that range.
    EXPECT_EQ (getWedgePresetNames().size(), 128u);
    EXPECT_EQ (getWedgeUserProgramNames().size(), 100u);
    EXPECT_EQ (getWedgeProgramName (0), "Concert Hall");
    EXPECT_EQ (getWedgeProgramName (127), "Room+Flange");
    EXPECT_EQ (getWedgeProgramName (128), "Basilica");
    EXPECT_EQ (getWedgeProgramName (227), "Relaxed Room");
    EXPECT_EQ (getWedgeProgramName (-1), "");
    EXPECT_EQ (getWedgeProgramName (228), "");

    // The transfer shows two presets under another spelling than the dropdown.
    EXPECT_EQ (getWedgeProgramName (107), "Goldfoil");
    EXPECT_EQ (getWedgeRecordName (107), "GoldFoil");
    EXPECT_EQ (getWedgeProgramName (116), "Stereo Chorus");
    EXPECT_EQ (getWedgeRecordName (116), "StereoChorus");
    int differing = 0;
    // Counting the mismatches over the whole table proves that 107 and 116 are the sole
    // exceptions, which the pairs above can't show alone.
    for (int i = 0; i < numPresets; ++i)
        differing += getWedgeRecordName (i) != getWedgeProgramName (i) ? 1 : 0;
    EXPECT_EQ (differing, 2);
}

TEST (WedgePresets, EffectsDescriptionsAndCounts)
{
    std::array<int, 29> perEffect {};
    for (int i = 0; i < numPresets; ++i)
    {
        const int effect = getWedgePresetEffectOrderIndex (i);
        // ASSERT leaves the test at once, so a bad index can't reach the perEffect increment below
        // and write outside the array.
        ASSERT_GE (effect, 0);
        ASSERT_LE (effect, 27) << "no preset uses Room > Delay";
        ++perEffect[static_cast<size_t> (effect)];

        const auto name = getWedgeProgramName (i);
        const auto description = getWedgePresetDescription (i);
        EXPECT_TRUE (name.isNotEmpty());
        EXPECT_TRUE (description.isNotEmpty()) << i;
        EXPECT_LE (description.length(), 72) << i;
        // The pointers let one loop check both strings without copying them. Each character must
        // be plain ASCII, below 128.
        for (auto* text : { &name, &description })
            for (auto c : *text)
                EXPECT_LT (static_cast<unsigned> (c), 128u) << i;
    }
    // The default programs use each effect once, in order.
    for (int k = 0; k < 28; ++k)
        EXPECT_EQ (getWedgePresetEffectOrderIndex (100 + k), k);
    EXPECT_EQ (getWedgePresetDescription (100), "Default LARGE HALL program");
    EXPECT_EQ (getWedgePresetDescription (127), "Default ROOM+FLANGE program");
    EXPECT_EQ (getWedgePresetDescription (34), "Bright Nonlinear reverb for drum machine snares");

    int settingsTotal = 0;
    for (int effect = 0; effect < 28; ++effect)
    {
        // The tally made from the individual presets must equal the count the table reports for
        // that effect.
        EXPECT_EQ (perEffect[static_cast<size_t> (effect)], getWedgePresetCountForEffect (effect)) << effect;
        // Each preset contributes as many settings as its effect has NRPNs: 3 presets of an effect
        // with 8 NRPNs would add 24.
        settingsTotal += getWedgePresetCountForEffect (effect) * static_cast<int> (getWedgePresetSettingNrpns (effect).size());
    }
    EXPECT_EQ (settingsTotal, 4092);
    EXPECT_TRUE (getWedgePresetSettingNrpns (28).empty());
}

// An effect's preset settings are its dump slots, each NRPN once; the one slot of
// Room > Flange that no grid cell owns is its room gate, NRPN 3618. Two effects' captured
// presets also set NRPNs that have no grid cell: Delay:Delay sets 3620 and Quad Pitch
// Shifter sets 3633..3635.
TEST (WedgePresets, SettingNrpnsAreTheEffectsStoredSlots)
{
    for (int effect = 0; effect < 28; ++effect)
    {
        const auto nrpns = getWedgePresetSettingNrpns (effect);
        ASSERT_FALSE (nrpns.empty());
        EXPECT_TRUE (std::is_sorted (nrpns.begin(), nrpns.end()));
        // adjacent_find sees a duplicate just when equal values are neighbours, so this check
        // relies on the list being sorted.
        EXPECT_EQ (std::adjacent_find (nrpns.begin(), nrpns.end()), nrpns.end());
        for (int excluded : { 3603, 3604, 3605 })
            EXPECT_EQ (std::count (nrpns.begin(), nrpns.end(), excluded), 0);

        // A set drops order and repeats, so this compares content alone. A stored slot without a
        // grid cell has a negative NRPN in the mappings and is entered as 3618.
        std::set<int> expected;
        for (const auto& m : A6DigitalEffects::getDigitalEffectProgramStoredParameterMappings (effect))
            expected.insert (m.nrpn < 0 ? 3618 : m.nrpn);
        if (effect == 15)
            expected.insert (3620);
        if (effect == 19)
            expected.insert ({ 3633, 3634, 3635 });
        EXPECT_EQ (std::set<int> (nrpns.begin(), nrpns.end()), expected) << effect;
    }
}

TEST (WedgePresets, OnlyCapturedRecordsAreEmbedded)
{
    const auto& presets = getEmbeddedWedgeA6Presets();
    ASSERT_EQ (presets.size(), 4u);
    for (const auto& preset : presets)
    {
        // Records carry the transfer's spelling, so the comparison uses the record name and not
        // the dropdown name.
        EXPECT_EQ (juce::String (preset.name), getWedgeRecordName (preset.index));
        EXPECT_EQ (preset.effectOrderIndex, getWedgePresetEffectOrderIndex (preset.index));
        std::vector<int> nrpns;
        for (const auto& [nrpn, value] : preset.settings)
        {
            nrpns.push_back (nrpn);
            EXPECT_GE (value, 0);
            EXPECT_LE (value, 4080);
        }
        // Comparing vectors also checks the order: a record must list its settings by ascending
        // NRPN with none left out.
        EXPECT_EQ (nrpns, getWedgePresetSettingNrpns (preset.effectOrderIndex)) << preset.index;
    }

    const auto* screech = findEmbeddedWedgeA6Preset (34);
    ASSERT_NE (screech, nullptr);
    EXPECT_EQ (screech->settings.size(), 8u);
    EXPECT_EQ (screech->settings.back(), std::make_pair (3618, 3520));
    EXPECT_EQ (findEmbeddedWedgeA6Preset (124)->settings.size(), 24u);
    // Presets without captured settings, and numbers outside the table, have no record.
    for (int number : { 1, 57, 227, 228, -1 })
        EXPECT_EQ (findEmbeddedWedgeA6Preset (number), nullptr) << number;
}

TEST (WedgePresets, DropdownListsEveryPresetUnderItsHeading)
{
    const auto entries = buildWedgePresetDropdownEntries();
    std::vector<juce::String> headings;
    std::vector<int> ids;
    int separators = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& e = entries[i];
        switch (e.kind)
        {
            case DropdownEntry::Kind::heading: headings.push_back (e.text); break;
            case DropdownEntry::Kind::separator:
                ++separators;
                // At the moment the separator is met, exactly the 128 factory items must have been
                // collected, which fixes its position in the list.
                EXPECT_EQ (ids.size(), 128u) << "the separator follows the factory presets";
                break;
            case DropdownEntry::Kind::item: ids.push_back (e.itemId); break;
        }
    }
    ASSERT_EQ (ids.size(), 228u);
    // An item id is the preset number plus one, because a JUCE ComboBox reserves id 0 for no
    // selection. Preset 107 therefore has id 108.
    for (int i = 0; i < 228; ++i)
        EXPECT_EQ (ids[static_cast<size_t> (i)], i + 1);
    EXPECT_EQ (separators, 1);
    ASSERT_EQ (headings.size(), 23u);
    EXPECT_EQ (headings.front(), "HALLS");
    EXPECT_EQ (headings[11], "DEFAULT PROGRAMS");
    EXPECT_EQ (headings[12], "USER - HALLS");
    EXPECT_EQ (headings.back(), "USER - DUAL-SEND EFFECTS");

    // Looks an item up by id instead of by position, since headings and the separator shift the
    // positions. An unknown id gives an empty string, which fails the comparison.
    const auto item = [&] (int id)
    {
        for (const auto& e : entries)
            if (e.kind == DropdownEntry::Kind::item && e.itemId == id)
                return e.text;
        return juce::String();
    };
    EXPECT_EQ (item (1), "000  CONCERT HALL");
    EXPECT_EQ (item (108), "107  GOLDFOIL");
    EXPECT_EQ (item (129), "128  BASILICA");
    EXPECT_EQ (item (228), "227  RELAXED ROOM");
    // The FLANGE group starts at 65, between two groups of ten.
    EXPECT_EQ (entries[0].text, "HALLS");
    EXPECT_EQ (formatWedgePresetNumber (7), "007");
}

} // namespace WedgePresetsTestFile
