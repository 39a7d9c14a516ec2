#pragma once

#include "data/sysex/A6Sysex.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The synth's Global dump as the editor reads it: F0 00 00 0E 1D 08, the
// packed Global payload, F7. Only the fields the editor reads are written:
// the Mix select channel (byte 14), the Program select channel (15), the
// bank-select type (16) and the last selected Program, its bank, the last
// selected Mix and its bank as small two-byte fields at 15842, 15844, 15846
// and 15848. The rest of the payload is 0, and its length is ours to choose
// (at least 15850 bytes, so the last field fits).
struct A6GlobalDumpBuilder
{
    static constexpr size_t minimumPayloadSize = 15850;

    int mixSelectChannel = 1;
    int programSelectChannel = 1;
    int bankSelectType = 0;
    int program = 0;
    int programBank = 0;
    int mix = 0;
    int mixBank = 0;
    size_t payloadSize = minimumPayloadSize;

    std::vector<uint8_t> payload() const
    {
        std::vector<uint8_t> bytes (std::max (payloadSize, minimumPayloadSize), 0);
        bytes[14] = static_cast<uint8_t> (mixSelectChannel);
        bytes[15] = static_cast<uint8_t> (programSelectChannel);
        bytes[16] = static_cast<uint8_t> (bankSelectType);
        writeSmall (bytes, 15842, program);
        writeSmall (bytes, 15844, programBank);
        writeSmall (bytes, 15846, mix);
        writeSmall (bytes, 15848, mixBank);
        return bytes;
    }

    std::vector<uint8_t> dump() const
    {
        const auto bytes = payload();
        std::vector<uint8_t> message { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x08 };
        const auto packed = A6Sysex::packData (bytes.data(), (int) bytes.size());
        message.insert (message.end(), packed.begin(), packed.end());
        message.push_back (0xF7);
        return message;
    }

private:
    // High byte 0, value below 128 in the low byte: the form the synth uses.
    // A negative value writes a field the editor cannot read.
    static void writeSmall (std::vector<uint8_t>& bytes, size_t offset, int value)
    {
        bytes[offset] = value < 0 ? 0x80 : 0;
        bytes[offset + 1] = value < 0 ? 0x80 : static_cast<uint8_t> (value & 0x7F);
    }
};
