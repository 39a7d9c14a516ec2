#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// One stored byte of a program's digital-effect block, as the effects grid
// shows it: which cell, which NRPN value it stands for, and the value text a
// few measured bytes show in place of the computed one.
namespace A6DigitalEffectStoredBytes
{
struct Cell
{
    int row = -1;
    int column = -1;
    int nrpn = -1;
    int raw = 0;
    juce::String label;
    juce::String family;
    // Shown instead of the cell's own value text; empty for none.
    juce::String valueTextOverride;
};

enum class Outcome
{
    applied,     // `cell` holds the cell and its value
    noCell,      // no grid cell stores this byte (effect -1 among them)
    unsupported, // the byte's value curve cannot be read back
};

struct Result
{
    Outcome outcome = Outcome::noCell;
    Cell cell;
};

Result decode (int effectIndex, int storedIndex, int storedByte);
} // namespace A6DigitalEffectStoredBytes
