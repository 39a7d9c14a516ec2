/*
 * Feeds fixed numbers through the value mappings of A6InterfaceValueRules and the byte decoder of
 * A6DigitalEffectStoredBytes and compares the results with known answers. The first test gathers
 * the single-number mappings in one table, which a loop then checks row by row. The other two look
 * up a modulation tab by its NRPN and search an effect's stored cells for the one labelled DECAY.
 * The tests share no state, so their order does not matter.
 */
#include "data/effects/A6DigitalEffectStoredBytes.h"
#include "data/params/A6InterfaceValueRules.h"
#include "data/params/A6StepSizes.h"

#include <gtest/gtest.h>

// The mapping rules of received interface values, as one table of the edge
// cases that matter.

namespace InterfaceRules = A6InterfaceValueRules;

TEST (InterfaceValueRules, TheEdgeCasesOfEachMapping)
{
    // Each got is computed while the array is built, so all mappings have run before the first
    // comparison. Optional results go through value_or (-1), which lets one int column hold them
    // too.
    struct Case
    {
        const char* rule;
        int got;
        int expected;
    };
    // The post-filter rows fit a mask in steps of 600: raw 600 is 1, setting 4 makes 5, and 5 *
    // 600 = 3000; 4095 counts as 7, clearing 1 leaves 6, or 3600. The 3603 rows fit 29 equal bands
    // of 4096 / 29 = 141.24 values: 141 is still in band 0, 142 opens band 1 and 4095 falls in
    // band 28.
    const Case cases[] {
        { "switch 0", InterfaceRules::switchOn (0), 0 },
        { "switch 1", InterfaceRules::switchOn (1), 1 },
        { "switch 16383", InterfaceRules::switchOn (InterfaceRules::limitWide (16383)), 1 },
        { "proportional, empty menu", InterfaceRules::proportionalSelectorId (0, 4095), 0 },
        { "proportional 3 items, 2047", InterfaceRules::proportionalSelectorId (3, 2047), 2 },
        { "proportional 3 items, 16383", InterfaceRules::proportionalSelectorId (3, 16383), 3 },
        { "noise/ext 3",
          InterfaceRules::nearestSelectorId (InterfaceRules::noiseExtSourceRaws, InterfaceRules::noiseExtSourceRaw (3)),
          4 },
        { "noise/ext 400",
          InterfaceRules::nearestSelectorId (InterfaceRules::noiseExtSourceRaws,
                                             InterfaceRules::noiseExtSourceRaw (400)),
          1 },
        { "noise/ext 411",
          InterfaceRules::nearestSelectorId (InterfaceRules::noiseExtSourceRaws,
                                             InterfaceRules::noiseExtSourceRaw (411)),
          2 },
        { "filter 2 input 5",
          InterfaceRules::nearestSelectorId (InterfaceRules::filter2InputRaws, InterfaceRules::filter2InputRaw (5)),
          2 },
        { "post-filter bit 4 on", InterfaceRules::postFilterSourceRawAfterBit (600, 2612, 1).value_or (-1), 3000 },
        { "post-filter bit 1 off", InterfaceRules::postFilterSourceRawAfterBit (4095, 2610, 0).value_or (-1), 3600 },
        { "post-filter other NRPN", InterfaceRules::postFilterSourceRawAfterBit (0, 2613, 1).value_or (-1), -1 },
        { "arp step 0", InterfaceRules::nearestSelectorId (A6StepSizes::rawValues(), 0), 1 },
        { "arp step 16383", InterfaceRules::nearestSelectorId (A6StepSizes::rawValues(), 16383), 51 },
        { "arp trigger type 400", InterfaceRules::arpTriggerTypeId (400), 3 },
        { "arp trigger type 4095", InterfaceRules::arpTriggerTypeId (4095), 4 },
        { "arp menu, halves to even", InterfaceRules::arpTriggerMenuId (4, 2047), 2 },
        { "keyboard assign 0", InterfaceRules::keyboardAssignSelectorId (0), 2 },
        { "portamento enable 2559", InterfaceRules::portamentoEnableSelectorId (2559), 3 },
        { "3603 at 141", InterfaceRules::digitalEffectIndexForSelectionValue (141), 0 },
        { "3603 at 142", InterfaceRules::digitalEffectIndexForSelectionValue (142), 1 },
        { "3603 at 4095", InterfaceRules::digitalEffectIndexForSelectionValue (4095), 28 },
        { "3603 absent", InterfaceRules::digitalEffectIndexForSelectionValue (std::nullopt), -1 },
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the rule text tells which row it was.
    for (const auto& c : cases)
        EXPECT_EQ (c.got, c.expected) << c.rule;
}

TEST (InterfaceValueRules, NrpnThreeNineSevenSevenNamesThePortamentoModTab)
{
    const auto tab = InterfaceRules::findModTabForNrpn (3977);
    // ASSERT ends the test when nothing is found, because the next lines dereference the optional.
    ASSERT_TRUE (tab.has_value());
    EXPECT_STREQ (tab->tabName, "PORTAMENTO MOD");
    EXPECT_EQ (tab->pageTab, 0);
    EXPECT_FALSE (InterfaceRules::findModTabForNrpn (3978).has_value());
}

TEST (InterfaceValueRules, AStoredEffectByteForNoEffectChangesNothingAndTheMeasuredBytesKeepTheirValues)
{
    EXPECT_EQ (A6DigitalEffectStoredBytes::decode (-1, 0, 50).outcome, A6DigitalEffectStoredBytes::Outcome::noCell);

    // Large Plate's DECAY byte 50 and Room + Hall's byte 61 read as measured.
    for (int storedIndex = 0; storedIndex < 30; ++storedIndex)
    {
        const auto plate = A6DigitalEffectStoredBytes::decode (6, storedIndex, 50);
        if (plate.outcome == A6DigitalEffectStoredBytes::Outcome::applied && plate.cell.label.equalsIgnoreCase ("DECAY"))
        {
            EXPECT_EQ (plate.cell.raw, 2760);
            EXPECT_EQ (plate.cell.valueTextOverride, "1.467s");
        }
        const auto roomHall = A6DigitalEffectStoredBytes::decode (8, storedIndex, 61);
        // The NRPN is asked for as well as the label, so a DECAY cell under another NRPN is not
        // held to this text.
        if (roomHall.outcome == A6DigitalEffectStoredBytes::Outcome::applied && roomHall.cell.nrpn == 3621
            && roomHall.cell.label.equalsIgnoreCase ("DECAY"))
        {
            EXPECT_EQ (roomHall.cell.valueTextOverride, "4.856s");
        }
    }
}
