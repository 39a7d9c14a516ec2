#pragma once

#include "data/capture/A6ReferenceCapture.h"

#include <functional>
#include <optional>

// The comparison report of a digital-effect readback: every parameter cell
// of the selected effect's grid with what the dump held for it, how that
// stored value expands to a 0..4095 value, and what the effects grid shows
// after the readback; as JSON and CSV, with the dump and its payload, in
// "A6DisplayMapperRuns" below the user's documents folder. The three columns
// for the synth's own display, the match and an image are written empty,
// for the person who compares.
namespace A6Capture
{
// A grid cell as the effects page shows it after the readback.
struct ReadbackGridCell
{
    int raw = 0; // 0..4095, as the cell holds it
    juce::String displayText;
};
using ReadbackGridLookup = std::function<std::optional<ReadbackGridCell> (int row, int column)>;

struct ReadbackCheckContext
{
    CaptureContext capture;
    int selectedEffect = 0; // as stored, not clamped
    // Empty, or nothing for a cell, while no grid shows the effect: the
    // editor columns then read -1 and "".
    ReadbackGridLookup grid;
};

// "<runs root>/LargeHallReadbackChecks", "HallReverbReadbackChecks" or
// "DigitalEffectReadbackChecks/NN-<slug>".
juce::File getDigitalEffectReadbackCheckFolder (const juce::File& runsRoot, int selectedEffect);

juce::String saveDigitalEffectReadbackCheck (const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                             const juce::MemoryBlock& dump, const juce::File& runsRoot,
                                             const ReadbackCheckContext& context);
} // namespace A6Capture
