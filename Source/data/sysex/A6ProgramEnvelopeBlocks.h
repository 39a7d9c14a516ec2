#pragma once

#include <array>

// Where the three envelopes live in the 2048-byte Program payload: one
// 88-byte block each, and the parameter-id prefix of its controls. The dump
// decoder reads these blocks and the editor-envelope export writes them, so
// both take the offsets from here.
namespace A6ProgramEnvelopeBlocks
{
inline constexpr int envelopeCount = 3;
inline constexpr int blockSize = 88;
inline constexpr std::array<int, envelopeCount> envelopeBlocks { 1272, 1360, 1448 };
inline constexpr std::array<const char*, envelopeCount> envelopePrefixes { "env1.", "env2.", "env3." };
} // namespace A6ProgramEnvelopeBlocks
