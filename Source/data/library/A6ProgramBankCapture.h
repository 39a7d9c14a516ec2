#pragma once

#include "data/library/A6Library.h"
#include "data/util/SafeFile.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <vector>

// The SYNC CAPTURE of a completed bank read: every Program the synth sent, as
// its raw SysEx, its unpacked payload and a JSON report with diagnostic
// readings, plus a manifest for the bank. The captures are the evidence of
// what the synth held, so each file is written whole or not at all.
namespace A6ProgramBankCapture
{
// A copy of the bank-read buffer, taken under the library's lock so the files
// are written without holding it.
struct BankReadSnapshot
{
    std::array<bool, A6Library::slotCount> received {};
    std::array<juce::String, A6Library::slotCount> names;
    std::array<juce::MemoryBlock, A6Library::slotCount> dumps;
};
BankReadSnapshot takeBankReadSnapshot (const A6Library& library);

// The big-endian word at `offset`: "offset", "unsigned", "signed",
// "percentOf32768"; all three values 0 when the word is not inside the payload.
juce::var createUShortDiagnosticObject (const std::vector<uint8_t>& payload, int offset);

// Appends the word of parameter `parameterIndex` (at 398 + 2 x index) with its
// "name" and "parameterIndex"; nothing when the index is negative or the word
// lies outside the payload.
void addChartCandidate (juce::Array<juce::var>& candidates, const std::vector<uint8_t>& payload,
                        const juce::String& name, int parameterIndex);

// "a6.program-capture.v1" for one received slot; `payload` is empty when the
// dump could not be unpacked.
juce::var createProgramReport (int bank, int slot, const juce::String& name, size_t rawByteLength,
                               const std::vector<uint8_t>& payload);

// The bank id of the bank held to 0..4 (a negative bank counts as above 4).
juce::String bankNameFor (int bank);

// "ProgramBank-<bank id stem>-<YYYYMMDD-HHMMSS>" below the captures root.
juce::File getTimestampedCaptureDirectory (const juce::File& capturesRoot, int bank, juce::Time time);

// Writes the snapshot into `folder` (created with its parents): three files
// per received slot and "manifest.json", which comes last and replaces the
// folder's earlier one only after that was removed before the first slot
// file. True when the manifest was written; a slot file that fails is
// recorded in the manifest instead. `write` stands in for SafeFile in tests.
bool saveToDirectory (const BankReadSnapshot& snapshot, int bank, const juce::File& folder,
                      const juce::String& capturedAt, const SafeFile::DataWriter& write = {});
} // namespace A6ProgramBankCapture
