#pragma once

#include "data/library/A6Library.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

// Sending a loaded Program bank to the synth: 128 stored dumps, each
// re-addressed to its slot of the chosen A6 bank, one every 900 ms after the
// Program mode select. The synth acknowledges nothing, so the pacing is by
// time alone. The list is built and checked once, before anything is sent:
// a bank that is not whole is never half written. The window runs the steps
// on its time source; this is what they share.
namespace A6BankTransfer
{
inline constexpr int dumpCount = A6Library::slotCount;
inline constexpr int firstDumpDelayMs = 100;
inline constexpr int dumpIntervalMs = 900;
inline constexpr int completedHideDelayMs = 1800;
inline constexpr int stoppedHideDelayMs = 2600;
inline constexpr int cancelledHideDelayMs = 1800;

// F0 00 00 0E 1D 0D 00 F7: the synth in Program mode.
inline constexpr uint8_t programModeSelect[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };

// "USER (A6 bank byte 0)", "PRESET 1 (A6 bank byte 1)", "PRESET 2 (A6 bank
// byte 2)"; empty for any other byte.
juce::String targetLabel (int a6Bank);

// When dump `index` leaves, counted from the start of the transfer.
constexpr int dumpDueMs (int index) noexcept
{
    return firstDumpDelayMs + index * dumpIntervalMs;
}

// The shared list the steps pass on: slot order, immutable once built.
using DumpList = std::shared_ptr<const std::vector<juce::MemoryBlock>>;

struct Collection
{
    DumpList dumps;
    int missing = 0;
    int invalid = 0;

    bool isComplete() const noexcept { return dumps != nullptr && missing == 0 && invalid == 0; }
};

// The editor bank's 128 cached dumps (copied one slot at a time under the
// lock) re-addressed to `a6Bank`: a slot without a cached dump is missing,
// one that cannot be re-addressed invalid. A Mix bank has nothing but missing
// slots. The list is only given when all 128 are there.
Collection collectDumps (const A6Library& library, int editorBank, int a6Bank);

// Why a collection cannot be sent, with its counts.
juce::String describeRefusal (const Collection& collection);

// The progress line is logged after the first dump, every sixteenth and the
// last.
constexpr bool logsProgressAfter (int sent, int count) noexcept
{
    return sent == 1 || sent % 16 == 0 || sent == count;
}
} // namespace A6BankTransfer
