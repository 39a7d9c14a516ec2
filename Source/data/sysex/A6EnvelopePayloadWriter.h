#pragma once

#include "data/params/A6Parameters.h"
#include "data/sysex/A6ProgramEnvelopeBlocks.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Writes the editor's three envelopes into a Program payload: the values of
// the envelope controls and the curve choices of the envelope panel replace
// those of the payload's three envelope blocks, and every other byte and bit
// stays as it came. Each write first asks whether the payload lets the editor
// change that byte or those bits, and refuses what it does not allow.
// Pure: it reads what it is handed and changes only the payload.
namespace A6EnvelopePayloadWriter
{
// What the editor holds for one control: its row (display conversions) and
// its raw value.
struct ControlReading
{
    A6ParameterInfo info {};
    int raw = 0;
};

// The control with this full id ("env2.sustainlevel"), or none: a field
// whose control does not exist keeps the payload's value.
using ControlLookup = std::function<std::optional<ControlReading> (const std::string& id)>;

// Per envelope the curve shapes (0..8) of the panel's seven stage slots:
// smooth, attack, decay 1, decay 2, sustain (no curve), release 1, release 2.
inline constexpr int stageSlotCount = 7;
using CurveSlots = std::array<std::array<int, stageSlotCount>, A6ProgramEnvelopeBlocks::envelopeCount>;

// Which payload bytes and bits may change; the codec's rules unless a caller
// hands in others.
struct WritePermission
{
    bool (*byteFullyWritable) (size_t offset);
    bool (*bitsWritable) (size_t offset, uint8_t mask);
};
WritePermission codecWritePermission();

struct Result
{
    bool ok = false;
    juce::String error;
    // The fields written (words, bytes, bits and bit fields each count once).
    int writes = 0;
};

// Without curvesKnown the curve slots are taken from each envelope's "shape"
// and "smoothslope" controls by the rule the editor reads them with. On a
// refused write the payload keeps the writes that succeeded and the error
// names every refused field of all three envelopes.
Result writeCurrentEditorEnvelopeValuesToProgramPayload (std::vector<uint8_t>& payload, const ControlLookup& controls,
                                                         const CurveSlots& curves, bool curvesKnown,
                                                         const WritePermission& permission = codecWritePermission());
} // namespace A6EnvelopePayloadWriter
