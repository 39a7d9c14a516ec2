/*
 * Checks the table behind a6FactorySlotName from three sides: the shape of each entry, sixteen
 * names spelled out in full, and one checksum over the whole table. The loops walk banks in the
 * outer and slots in the inner loop, and the checksum depends on that order. A changed name
 * therefore shows up in the checksum even when the list of cases does not hold it.
 */
#include "data/library/A6FactorySlotNames.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// The same checksum tools/gen_factory_slot_names.py prints for the listing.
std::uint64_t fnv1a64OfAllNames()
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    bool first = true;
    for (int bank = 0; bank < a6FactorySlotBankCount; ++bank)
        for (int slot = 0; slot < a6FactorySlotCount; ++slot)
        {
            // The newline goes between names, not before the first or after the last, so moving a
            // letter from one name to the next changes the sum.
            if (! first)
                h = (h ^ static_cast<unsigned char> ('\n')) * 0x100000001b3ull;
            first = false;
            for (auto c : a6FactorySlotName (bank, slot).toStdString())
                h = (h ^ static_cast<unsigned char> (c)) * 0x100000001b3ull;
        }
    return h;
}
} // namespace

TEST (FactorySlotNames, EveryEntryIsAShortPrintableUnpaddedName)
{
    for (int bank = 0; bank < a6FactorySlotBankCount; ++bank)
        for (int slot = 0; slot < a6FactorySlotCount; ++slot)
        {
            const auto name = a6FactorySlotName (bank, slot);
            SCOPED_TRACE (juce::String (bank) + "/" + juce::String (slot) + " " + name);
            ASSERT_FALSE (name.isEmpty());
            EXPECT_EQ (name, name.trim());
            for (auto c : name.toStdString())
                EXPECT_TRUE (c >= 0x20 && c <= 0x7e);
            // This entry holds 16 characters inside two quotation marks, hence 18. The quotes also
            // keep its trailing spaces out of reach of trim.
            if (bank == 0 && slot == 25)
                EXPECT_EQ (name.length(), 18);
            else
                EXPECT_LE (name.length(), 16);
        }
}

TEST (FactorySlotNames, KeepsTheNamesExactly)
{
    struct Case
    {
        int bank, slot;
        const char* name;
    };
    const Case cases[] = {
        { 0, 0, "Astrology Sweep" },
        { 1, 0, "Brain Activity" },
        { 2, 0, "900lb Pluck Bass" },
        { 3, 0, "Bleeding Edge" },
        { 4, 127, "Multitimbral Mix" },
        { 0, 25, "\"Boards, Eh?     \"" },
        { 0, 4, "Acidic    +( )+" },
        { 0, 79, "Bouncer   (Hold)" },
        { 2, 10, "Sub Baze   WhlUp" },
        { 2, 59, "NitCrispy  !!!!!" },
        { 1, 53, "Seq 'n  Ribbon" },
        { 4, 123, "PS  In the Mix" },
        // Slots the factory listing leaves unnamed carry their bank and number.
        { 0, 40, "USER 040" },
        { 1, 7, "PRESET1 007" },
        { 3, 6, "MIX (USER) 006" },
        { 4, 43, "MIX (PRESET) 043" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (a6FactorySlotName (c.bank, c.slot), juce::String (c.name)) << c.bank << "/" << c.slot;
}

TEST (FactorySlotNames, MatchesTheGeneratorsChecksumAndRefusesOutsideTheTable)
{
    EXPECT_EQ (fnv1a64OfAllNames(), 0x9f135283ea8dc6b2ull);
    // Each pair is one step outside: banks run 0 to 4, slots 0 to 127.
    for (auto [bank, slot] : { std::pair { -1, 0 }, { 5, 0 }, { 0, -1 }, { 0, 128 } })
        EXPECT_TRUE (a6FactorySlotName (bank, slot).isEmpty());
}
