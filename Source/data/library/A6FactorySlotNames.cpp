/*
 * Bounds-checks both indices before it indexes the constant name table, so a stray bank or slot
 * never reads past it.
 */
#include "data/library/A6FactorySlotNames.h"

namespace A6FactorySlotNamesTable
{
extern const char* const names[a6FactorySlotBankCount][a6FactorySlotCount];
}

juce::String a6FactorySlotName (int bank, int slot)
{
    if (bank < 0 || bank >= a6FactorySlotBankCount || slot < 0 || slot >= a6FactorySlotCount)
        return {};
    return juce::String (A6FactorySlotNamesTable::names[bank][slot]);
}
