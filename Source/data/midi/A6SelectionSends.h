#pragma once

#include "data/midi/A6MidiLinkState.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What the editor sends to make the synth play a Program or Mix, and the
// guard it arms so that the synth's answer is not taken for a selection made
// on the instrument. Pure functions over the link state; the bytes leave
// through the function the caller hands in.
namespace A6SelectionSends
{
constexpr juce::int64 appSelectionGuardMs = 8000;

using SendFunction = std::function<void (const uint8_t* bytes, int size)>;

// F0 00 00 0E 1D 0D 00 F7 (PROGRAM mode) or 0D 01 (MIX mode).
std::array<uint8_t, 8> modeSelect (bool mix) noexcept;
// Bank select on `channel` (held to 1..16) for `bank` (held to 0..127), by
// the synth's bank-select type: 1 CC 0, 2 CC 32, any other CC 0 = 0 then
// CC 32.
std::vector<std::array<uint8_t, 3>> bankSelect (int channel, int bank, int bankSelectType);
// C0 + channel - 1 (held to 1..16), program & 7F.
std::array<uint8_t, 2> programChange (int channel, int program) noexcept;

// The mode select, the bank select and the program change, in that order
// and without pauses.
void sendSelection (const SendFunction& send, bool mix, int channel, int bankValue, int bankSelectType,
                    int program);

// What a selection of editor bank 0..4 sends: Program banks on the Program
// select channel with their own number, Mix banks on the Mix select channel
// as 0 and 1.
struct SelectionTarget
{
    bool mix = false;
    int channel = 1;
    int bankValue = 0;
};
SelectionTarget selectionTarget (int editorBank, int programSelectChannel, int mixSelectChannel) noexcept;

// The editor owns the selection for 8000 ms from `nowMs` (wall clock): the
// report waiting for the pump is dropped first, then the guard takes the
// bank and slot.
void armAppSelectionGuard (A6MidiLinkState& link, int bank, int program, juce::int64 nowMs) noexcept;

// While the guard holds an app-owned selection that differs from the
// selector's, the selection to put back; none otherwise.
struct Selection
{
    int bank = 0;
    int program = 0;
};
std::optional<Selection> appOwnedSelectionToRestore (const A6MidiLinkState& link, int selectedBank,
                                                     int selectedSlot, juce::int64 nowMs) noexcept;
} // namespace A6SelectionSends
