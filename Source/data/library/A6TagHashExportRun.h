#pragma once

#include "data/library/A6Library.h"
#include "data/library/A6TagHashExport.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

// One CREATE TAG HASH FILE run: which tagged slots it exports, which banks
// must be read from the synth first, and the records its file is made of.
// The window drives the bank reads; everything here is pure.

// A tagged Program slot, fixed when the export starts.
struct TagHashExportCandidate
{
    int bank = 0;
    int program = 0;
    juce::String name;
    juce::StringArray tags;
};

namespace A6TagHashExport
{
// The raw Program dump the export can use for a slot (false: none).
using DumpLookup = std::function<bool (int bank, int slot, juce::MemoryBlock& out)>;

struct Plan
{
    std::vector<TagHashExportCandidate> candidates; // bank order, then slot order
    std::vector<int> banks;                         // Program banks to read first, ascending
};

// Every slot of banks 0..2 with an exportable tag is a candidate; its bank is
// read unless the slot's dump is at hand, fingerprints, and carries the slot's
// name (compared as library name keys).
Plan planExport (const A6Library& library, const DumpLookup& dumps);

struct Outcome
{
    std::vector<Record> records;
    Summary summary;
};

// The records and counters for the candidates, with the dumps at hand now.
Outcome collectRecords (const std::vector<TagHashExportCandidate>& candidates, const DumpLookup& dumps);

// The export file written whole, on one line, through a temporary file; a
// failure says why.
juce::Result writeExportFile (const juce::File& file, const juce::var& document);

// The alert text of a written file.
juce::String describeSavedExport (const Summary& summary, bool cancelled, const juce::File& file);
} // namespace A6TagHashExport
