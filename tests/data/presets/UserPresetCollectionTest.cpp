/*
 * Checks how the current state of the pages is collected into the values that presets and Programs
 * store. Table parameters are picked out of a snapshot by section or envelope. Settings without a
 * table row are worked out from state structs and come back as pairs of NRPN and raw value in a
 * fixed order. The same collectors are held against the functions that say which NRPNs a preset or
 * Program may hold, so that both sides agree.
 */
#include "data/params/A6LfoValues.h"
#include "data/params/A6Parameters.h"
#include "data/params/A6PerformanceRules.h"
#include "data/presets/A6UserPresetCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace UserPresetCollectionTestFile
{
using namespace A6UserPresetCollection;

// Every parameter row with a raw value of its index.
ParameterSnapshot wholeTableSnapshot()
{
    // Each row gets a raw value of its own, in table order, and none is left out. A collector
    // therefore has the whole table to choose from and has to drop what is not its own.
    ParameterSnapshot snapshot;
    int raw = 0;
    for (const auto& info : a6Parameters)
        snapshot.emplace_back (info.id, raw++);
    return snapshot;
}

// Keeps the order of the pairs, so a comparison with a list checks the order of collection as well
// as the choice.
juce::StringArray idsOf (const std::vector<std::pair<juce::String, int>>& pairs)
{
    juce::StringArray ids;
    for (const auto& pair : pairs)
        ids.add (pair.first);
    return ids;
}

// The counterpart of idsOf for values that are named by NRPN.
std::vector<int> nrpnsOf (const std::vector<std::pair<int, int>>& pairs)
{
    std::vector<int> nrpns;
    for (const auto& pair : pairs)
        nrpns.push_back (pair.first);
    return nrpns;
}
} // namespace UserPresetCollectionTestFile

using namespace UserPresetCollectionTestFile;

TEST (UserPresetCollection, SectionsCollectTheirOwnParameters)
{
    const auto snapshot = wholeTableSnapshot();
    EXPECT_EQ (idsOf (collectSectionParameters ("dynamics-env2", snapshot)),
               (juce::StringArray { "env2.keytrack", "env2.leveltrack", "env2.velocitymod", "env2.releasemod" }));

    // The five parameters checked below share the "sh." prefix but stay out of the preset, so a
    // section is not simply everything under one prefix.
    const auto sampleHold = idsOf (collectSectionParameters ("sample-and-hold", snapshot));
    EXPECT_EQ (sampleHold.size(), 5);
    for (const auto* left : { "sh.triggersource", "sh.triggerlevel", "sh.triggertype", "sh.syncsource", "sh.periodsize" })
        EXPECT_FALSE (sampleHold.contains (left)) << left;

    const auto wave = idsOf (collectSectionParameters ("wave-type-lfo3", snapshot));
    EXPECT_EQ (wave.size(), 10);
    for (const auto& id : wave)
        EXPECT_TRUE (id.startsWith ("lfo3.")) << id;

    // An unknown section gives an empty list, not an error. "dynamics-env" without its number
    // counts as unknown too.
    EXPECT_TRUE (collectSectionParameters ("../evil", snapshot).empty());
    EXPECT_TRUE (collectSectionParameters ("dynamics-env", snapshot).empty());

    // Envelopes are counted from 0, so index 0 collects the "env1." rows.
    const auto envelope = collectEnvelopeParameters (0, snapshot);
    EXPECT_EQ (envelope.size(), 33u);
    EXPECT_EQ (envelope.front().first, "env1.delaytime");
}

TEST (UserPresetCollection, InterfaceValuesFollowThePageState)
{
    // A state left at its defaults still yields all fourteen entries. The number and order of
    // entries depend on the section, not on what is switched on.
    SectionInterfaceState state;
    const auto arp = collectSectionInterfaceValues ("arpeggiator-settings", state);
    EXPECT_EQ (nrpnsOf (arp), (std::vector<int> { 903, 907, 908, 899, 905, 901, 897, 910, 911, 912, 913, 914, 915, 916 }));

    state.arpTypeItems = 7;
    state.arpTypeIndex = 1;
    state.arpTriggerVoxItems = 7;
    state.arpTriggerVoxId = 2;
    state.arpRunOn = true;
    state.arpTriggerLevel = -200.0;
    const auto values = collectSectionInterfaceValues ("arpeggiator-settings", state);
    // Item 1 of 7 lies at 4095 * 1 / 6 = 682.5, which this rule rounds to 683.
    EXPECT_EQ (values[0].second, 683); // the index rule: halves away from zero
    // Ids count from 1, so id 2 of 7 is the same 682.5, but here it rounds to the even 682. The
    // two rules must not be merged into one helper.
    EXPECT_EQ (values[12].second, 682); // 915, the id rule: halves to even
    EXPECT_EQ (values[6].second, 4095);
    // The trigger level of -200 lies below the range and is held at 0.
    EXPECT_EQ (values[9].second, 0);

    state.portamentoEnabled = true;
    state.portamentoCurve = 8;
    state.portamentoOscEnableId = 3;
    state.portamentoSpeedId = 2;
    EXPECT_EQ (collectSectionInterfaceValues ("portamento", state),
               (std::vector<std::pair<int, int>> {
                   { 3968, 3641 }, { 3976, 1 }, { 3978, 2048 }, { 3979, 0 }, { 3980, 0 }, { 3981, 4095 }, { 3983, 0 } }));

    // Far above the range on purpose: it comes out as 16383, the largest 14-bit value, not as the
    // 4095 that limits the other settings here. The invert switch is stored as 1, not as full
    // scale.
    state.filter2InputRaw = 99999;
    state.bandpassInvertOn = true;
    EXPECT_EQ (collectSectionInterfaceValues ("pre-filter-mix", state),
               (std::vector<std::pair<int, int>> { { 2228, 0 }, { 2337, 0 }, { 2609, 1 }, { 2465, 16383 }, { 2182, 0 } }));
    // The filter 2 input set above belongs to "pre-filter-mix" despite its name, so "filter-2" has
    // no interface values at all.
    EXPECT_TRUE (collectSectionInterfaceValues ("filter-2", state).empty());

    EXPECT_TRUE (sectionPresetMayHoldInterfaceNrpn ("portamento", 3983));
    // The check goes by section: 903 is a valid number for the arpeggiator but is refused for
    // portamento.
    EXPECT_FALSE (sectionPresetMayHoldInterfaceNrpn ("portamento", 903));
    EXPECT_FALSE (sectionPresetMayHoldInterfaceNrpn ("filter-2", 2228));
}

// A Program holds every section's interface values and CLOCK, KEYBOARD and
// the engine optimizers besides, each named once, in the table's order.
TEST (UserPresetCollection, AProgramHoldsEverySectionsInterfaceValuesAndTheOnesNoPresetHolds)
{
    ProgramInterfaceState state;
    state.sections.arpRunOn = true;
    state.sections.wheelTopCurve = 3;
    state.clockStartId = 2;
    state.clockModVoxItems = 5;
    state.clockModVoxIndex = 1;
    state.keyAssignId = 2;
    state.filterEngineItems = 5;
    state.filterEngineIndex = 4;
    const auto values = collectProgramInterfaceValues (state);

    std::vector<int> expected;
    for (const auto& setting : programInterfaceSettings())
    {
        EXPECT_TRUE (programMayHoldInterfaceNrpn (setting.nrpn)) << setting.name;
        expected.push_back (setting.nrpn);
    }
    // The order is compared before the sort below destroys it. The sort is needed because
    // adjacent_find sees only equal neighbours.
    ASSERT_EQ (nrpnsOf (values), expected);
    std::sort (expected.begin(), expected.end());
    EXPECT_EQ (std::adjacent_find (expected.begin(), expected.end()), expected.end()) << "an NRPN named twice";

    // A map keeps one value per key and would hide an NRPN that is named twice, which is why that
    // was checked first.
    std::map<int, int> byNrpn (values.begin(), values.end());
    // A Program must store the same raw value as a section preset made from the same state,
    // rounding included.
    for (const auto* section : { "wheel-assign", "portamento", "arpeggiator-settings", "pre-filter-mix" })
        for (const auto& [nrpn, value] : collectSectionInterfaceValues (section, state.sections))
            EXPECT_EQ (byNrpn[nrpn], value) << section << " " << nrpn;
    EXPECT_EQ (byNrpn[652], 4095);
    // Index 1 of 5 items is 4095 * 1 / 4 = 1023.75, which rounds to 1024.
    EXPECT_EQ (byNrpn[643], 1024);
    EXPECT_EQ (byNrpn[3716], 0);
    EXPECT_EQ (byNrpn[3718], 0);
    EXPECT_EQ (byNrpn[1793], 0);
    // The last of five items, index 4, lands on full scale.
    EXPECT_EQ (byNrpn[1794], 4095);

    // Neither the mod tabs' NRPNs nor the EFFECTS page's.
    for (const auto nrpn : { 648, 3977, 3072, 3603, 3604, 2610 })
        EXPECT_FALSE (programMayHoldInterfaceNrpn (nrpn)) << nrpn;
}

TEST (UserPresetCollection, AnEffectsSaveStartsWithTheDistortionThenTheGridAtTheRawValuesHeld)
{
    EffectsPageState state;
    state.digitalEffect = 1;
    state.distortionSendRaw = 2048;
    state.distortionTypeId = 0;
    state.distortionRouteBits = 5;
    const struct
    {
        size_t row, column;
        const char* label;
        int raw;
        int expected;
    } cells[] = {
        { 0, 0, "SEND", 4095, 4095 }, { 0, 0, "SEND", -3, 0 },      { 0, 2, "OUT", 1230, 1230 },
        { 1, 1, "PAN", 2047, 2047 },  { 1, 1, "2PAN", 5000, 4095 }, { 2, 3, "DECAY", 2038, 2038 },
    };
    for (const auto& c : cells)
    {
        auto one = state;
        // The cells labelled "OFF" and "-" carry a raw value of 50 but must not be saved. That
        // leaves six distortion values and one cell, hence the seven below.
        one.cells = { { c.row, c.column, c.label, c.raw }, { 3, 3, "OFF", 50 }, { 4, 4, "-", 50 } };
        const auto preset = collectEffectsPreset ("X", one);
        ASSERT_EQ (preset.parameters.size(), 7u) << c.label;
        EXPECT_EQ (preset.parameters[6].second, c.expected) << c.label << " " << c.raw;
        if (c.row > 0)
        {
            // Below the first row the NRPN follows from the place in a grid six wide: row 2,
            // column 3 is 3603 + 12 + 3 = 3618. The first row does not follow this rule and is
            // left out.
            EXPECT_EQ (preset.parameters[6].first, 3603 + 6 * (int) c.row + (int) c.column);
        }
    }

    // Without cells only the distortion remains. Route bits 5 are binary 101, so of 3336, 3334 and
    // 3335 the first and last are on and the middle one is off.
    const auto preset = collectEffectsPreset ("X", state);
    EXPECT_EQ (preset.parameters, (std::vector<std::pair<int, int>> {
                                      { 3331, 2048 }, { 3332, 0 }, { 3333, 1011 }, { 3336, 4095 }, { 3334, 0 }, { 3335, 4095 } }));
    EXPECT_TRUE (effectsPresetMayHoldNrpn (3331));
    // 3638 is the last cell of a six by six grid, 3603 + 6 * 5 + 5. The 3603 the formula counts
    // from is itself no valid number.
    EXPECT_TRUE (effectsPresetMayHoldNrpn (3638));
    EXPECT_FALSE (effectsPresetMayHoldNrpn (3603));
    EXPECT_FALSE (effectsPresetMayHoldNrpn (2228));
}
