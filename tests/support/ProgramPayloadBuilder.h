#pragma once

#include "data/sysex/A6Sysex.h"

#include <cstdint>
#include <vector>

// Builds a program payload field by field and frames it as the synth would
// send it, so a decoder test states only the bytes it is about.
class ProgramPayloadBuilder
{
public:
    static constexpr size_t payloadSize = 2048;

    ProgramPayloadBuilder()
        : bytes (payloadSize, 0)
    {
        bytes[0] = 0xA6;
        bytes[1] = 0x0A;
    }

    explicit ProgramPayloadBuilder (std::vector<uint8_t> payload)
        : bytes (std::move (payload))
    {
    }

    ProgramPayloadBuilder& byte (size_t offset, int value)
    {
        bytes.at (offset) = static_cast<uint8_t> (value);
        return *this;
    }

    // Big-endian, as every word of the payload; negative values are stored in
    // two's complement.
    ProgramPayloadBuilder& word (size_t offset, int value)
    {
        const auto bits = static_cast<uint16_t> (value);
        bytes.at (offset) = static_cast<uint8_t> (bits >> 8);
        bytes.at (offset + 1) = static_cast<uint8_t> (bits & 0xFF);
        return *this;
    }

    const std::vector<uint8_t>& payload() const { return bytes; }

    std::vector<uint8_t> storedDump (int bank = 0, int program = 0) const
    {
        return A6Sysex::buildProgramDumpWithHeader (bytes, 0, bank, program);
    }

    std::vector<uint8_t> editBuffer() const { return A6Sysex::buildProgramDumpWithHeader (bytes, 2, 0x10, -1); }

private:
    std::vector<uint8_t> bytes;
};
