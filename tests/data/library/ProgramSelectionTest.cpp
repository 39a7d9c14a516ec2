/*
 * Calls the selector's rules as plain functions on slot numbers, tag lists and name tables, with
 * no window involved. Slots run from 0 to 127 and banks from 0 to 4; moves wrap at the ends, while
 * slots taken from keys are held to the last one. The tag filter decides which slots a step may
 * land on, and it also feeds the state of the tag buttons.
 */
#include "data/library/A6ProgramSelection.h"

#include <gtest/gtest.h>

// The Program selector's rules: keys, arrows and steps with the tag filter,
// the grid's texts and colours, and the tag buttons.

namespace ProgramSelectionTestFile
{
using namespace A6ProgramSelection;

// Unlisted slots keep an empty tag list. Slot numbers are used as indices unchecked, so they must
// lie within the bank.
BankTags tagsWhere (std::initializer_list<std::pair<int, juce::StringArray>> slots)
{
    BankTags tags;
    for (const auto& [slot, list] : slots)
        tags[(size_t) slot] = list;
    return tags;
}

TEST (ProgramSelection, KeysAndBankArrowsAskForTheirSlots)
{
    struct Case
    {
        const char* what;
        int got, expected;
    };
    // A key adds its digit to the group's first slot: 40 + 3 = 43, while 120 + 9 = 129 is held to
    // 127. Banks wrap instead, so one down from 0 is 4.
    const Case cases[] {
        { "group 120 with digit 9", slotForGroupKey (120, 9), 127 },
        { "group 120 with digit 7", slotForGroupKey (120, 7), 127 },
        { "group 40 keeps digit 3", slotForGroupKey (40, 3), 43 },
        { "digit 8 in group 120", slotForDigitKey (120, 8), 127 },
        { "digit 9 in group 120", slotForDigitKey (120, 9), 127 },
        { "digit 5 in group 30", slotForDigitKey (30, 5), 35 },
        { "bank down from USER", bankForCycle (0, -1), 4 },
        { "bank up from MIX (PRESET)", bankForCycle (4, 1), 0 },
        { "bank up from PRESET2", bankForCycle (2, 1), 3 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.got, c.expected) << c.what;
}

TEST (ProgramSelection, StepsAndArrowsWrapAndHonourTheFilter)
{
    const BankTags none;
    const juce::StringArray noFilter;
    EXPECT_EQ (stepTarget (127, 1, none, noFilter), 0);
    EXPECT_EQ (stepTarget (0, -1, none, noFilter), 127);
    // The grid runs column by column: up on the top row goes to the bottom
    // row of the same column, right in column 7 to column 0.
    EXPECT_EQ (gridMoveTarget (16, -1, 0, none, noFilter), 31);
    EXPECT_EQ (gridMoveTarget (31, 1, 0, none, noFilter), 16);
    // A column holds 16 slots, so 117 is 7 x 16 + 5, column 7, row 5; one to the right wraps to
    // column 0, row 5, which is slot 5. In the same way 16 and 31 above are the top and bottom
    // rows of column 1.
    EXPECT_EQ (gridMoveTarget (117, 0, 1, none, noFilter), 5);
    EXPECT_EQ (gridMoveTarget (5, 0, -1, none, noFilter), 117);

    // Slot 90 lacks dark, so a step on from 10 passes it and wraps to 3. The mixed case shows that
    // Pad satisfies pad.
    const auto tags = tagsWhere ({ { 10, { "Pad", "dark" } }, { 90, { "pad" } }, { 3, { "pad", "dark" } } });
    const juce::StringArray padAndDark { "pad", "dark" };
    EXPECT_EQ (stepTarget (3, 1, tags, padAndDark), 10);
    EXPECT_EQ (stepTarget (10, 1, tags, padAndDark), 3) << "wraps past 127";
    EXPECT_EQ (gridMoveTarget (3, 0, 1, tags, padAndDark), 3) << "row 3 holds no other match: back to itself";
    EXPECT_EQ (gridMoveTarget (3, 1, 0, tags, padAndDark), 10);

    // A filter only the selected slot matches re-requests it; one no slot
    // matches asks for nothing.
    const juce::StringArray darkOnly { "dark", "pad" };
    const auto onlyThree = tagsWhere ({ { 3, { "pad", "dark" } } });
    EXPECT_EQ (stepTarget (3, -1, onlyThree, darkOnly), 3);
    EXPECT_EQ (gridMoveTarget (3, 1, 0, onlyThree, darkOnly), 3);
    const juce::StringArray unused { "brass" };
    // An empty optional, distinct from slot 0, which is a real target.
    EXPECT_EQ (stepTarget (3, 1, tags, unused), std::nullopt);
    EXPECT_EQ (gridMoveTarget (3, -1, 0, tags, unused), std::nullopt);
}

TEST (ProgramSelection, TheFilterComparesIgnoringCaseAndEditTagsLiftsIt)
{
    const juce::StringArray filter { "pad" };
    EXPECT_TRUE (slotCarriesEveryTag ({ "Pad" }, filter)) << "Pad counts as pad";
    EXPECT_FALSE (slotCarriesEveryTag ({}, filter));
    EXPECT_TRUE (isSlotFilteredOut ({}, filter, false));
    // While tags are being edited the filter takes no slot out, so an untagged one can still be
    // reached and given a tag.
    EXPECT_FALSE (isSlotFilteredOut ({}, filter, true));
    EXPECT_FALSE (isSlotFilteredOut ({}, {}, false));

    juce::StringArray slotTags { "Pad", "bass" };
    setTag (slotTags, "pad", false);
    EXPECT_EQ (slotTags, juce::StringArray ({ "bass" })) << "toggling off removes Pad";
    setTag (slotTags, "bass", true);
    EXPECT_EQ (slotTags.size(), 1);

    auto bank = tagsWhere ({ { 0, { "Pad" } }, { 5, { "pad", "lead" } }, { 6, { "lead" } } });
    // The result counts the slots that lost the tag: 0, where it is spelled Pad, and 5.
    EXPECT_EQ (eraseTagFromBank (bank, "pad"), 2);
    EXPECT_TRUE (bank[0].isEmpty());
    EXPECT_EQ (bank[5], juce::StringArray ({ "lead" }));
}

TEST (ProgramSelection, GridTextsAndColours)
{
    BankNames names;
    names[0] = "Brain Activity";
    names[127] = "Last One";
    EXPECT_EQ (formatProgramButtonText (-5, names), "000  Brain Activity");
    EXPECT_EQ (formatProgramButtonText (200, names), "127  Last One");

    const Colours colours { 0xff2a4f7a, 0xff3f77b5, 0xffb01010 };
    struct Case
    {
        const char* what;
        GridButtonStyle got, expected;
    };
    // The rows fix the precedence: filtered out beats selected, and selected beats the colour
    // number. The first two rows both pass selected as true to show it.
    const Case cases[] {
        { "filtered out", gridButtonStyle (true, true, 1, colours), { false, 0xff6f7378, 0xffc8c8c8 } },
        { "selected", gridButtonStyle (false, true, 2, colours), { true, 0xffc9d900, 0xff1a2200 } },
        { "blue", gridButtonStyle (false, false, 1, colours), { true, 0xff2a4f7a, 0xffffffff } },
        { "limited red", gridButtonStyle (false, false, 2, colours), { true, 0xffb01010, 0xffffffff } },
        { "black", gridButtonStyle (false, false, 3, colours), { true, 0xff090a0b, 0xffffffff } },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.got.enabled, c.expected.enabled) << c.what;
        EXPECT_EQ (c.got.buttonColour, c.expected.buttonColour) << c.what;
        EXPECT_EQ (c.got.textColour, c.expected.textColour) << c.what;
    }

    EXPECT_EQ (programBrowserButtonColour (1, false, colours), 0xff2a4f7au);
    EXPECT_EQ (programBrowserButtonColour (0, true, colours), 0xff3f77b5u) << "held to 1";
    // With the flag set, colour 1 comes from the second Colours entry and colour 3 has a fixed
    // shade; colour 2 is computed instead.
    EXPECT_EQ (programBrowserButtonColour (3, true, colours), 0xff202326u);
    EXPECT_EQ (programBrowserButtonColour (9, false, colours), 0xff090a0bu) << "held to 3";
    // 255 - 0.8474576 x (255 - c), truncated: B0 -> BC, 10 -> 34.
    EXPECT_EQ (programBrowserButtonColour (2, true, colours), 0xffbc3434u);
}

TEST (ProgramSelection, TagButtonsShowTheFilterOrTheSelectedSlot)
{
    const auto bank = tagsWhere ({ { 4, { "Pad" } }, { 9, { "bass" } } });
    const juce::StringArray filter { "lead" };

    // While filtering, the toggle follows the filter: slot 4 carries Pad, but pad is not being
    // filtered on, so the button stays off.
    const auto padFiltering = tagButtonState ("pad", false, filter, bank, 4);
    EXPECT_FALSE (padFiltering.toggled);
    EXPECT_TRUE (padFiltering.enabled) << "used in the bank";
    EXPECT_EQ (padFiltering.tooltip, "Use this tag to filter the Program list.");

    const auto leadFiltering = tagButtonState ("lead", false, filter, bank, 4);
    EXPECT_TRUE (leadFiltering.toggled);
    EXPECT_TRUE (leadFiltering.enabled) << "unused, but filtering";
    // Neither used in the bank nor part of the filter, so filtering on it could match nothing.
    EXPECT_FALSE (tagButtonState ("brass", false, filter, bank, 4).enabled);

    const auto padEditing = tagButtonState ("pad", true, filter, bank, 4);
    EXPECT_TRUE (padEditing.toggled) << "the selected slot carries Pad";
    EXPECT_EQ (padEditing.tooltip, "This tag is assigned to the current Program. Click to remove it.");
    const auto brassEditing = tagButtonState ("brass", true, filter, bank, 4);
    // Editing enables a tag the bank does not use yet; otherwise it could not be given to a first
    // slot.
    EXPECT_TRUE (brassEditing.enabled);
    EXPECT_FALSE (brassEditing.toggled);
    EXPECT_EQ (brassEditing.tooltip, "Click to assign this tag to the current Program.");

    EXPECT_EQ (clearAllTagsBadge (false).text, "CLEAR ALL TAGS");
    EXPECT_EQ (clearAllTagsBadge (true).text, "ERASE ALL TAGS");
}
} // namespace ProgramSelectionTestFile
