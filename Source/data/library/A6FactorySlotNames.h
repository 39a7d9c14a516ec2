#pragma once

#include <juce_core/juce_core.h>

// The names of the factory default environment, for the 128 slots of each of
// the five banks (USER, PRESET1, PRESET2, MIX (USER), MIX (PRESET)). A slot
// whose name is reset takes its name from here.
inline constexpr int a6FactorySlotBankCount = 5;
inline constexpr int a6FactorySlotCount = 128;

// The factory name of a slot; empty for a bank or slot outside the table.
// Names are kept exactly, inner runs of spaces and USER 025's quotes included.
juce::String a6FactorySlotName (int bank, int slot);
