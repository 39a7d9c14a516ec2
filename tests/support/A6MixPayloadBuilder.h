#pragma once

#include "data/sysex/A6Sysex.h"

#include <cstdint>
#include <string>
#include <vector>

// Builds a 1024-byte Mix payload from the channel fields the codec reads
// (each channel c a block at 48 x c: USE KEYS bit 7 of byte 33, ENABLE byte
// 40, program bank 41, program 42, key range 43 and 44, output 45, MIDI
// channel 48) and frames it as the synth's Mix edit buffer. Bytes nobody
// reads stay 0.
class A6MixPayloadBuilder
{
public:
    static constexpr size_t payloadSize = 1024;

    A6MixPayloadBuilder()
        : bytes (payloadSize, 0)
    {
        bytes[0] = 0xB6;
        bytes[1] = 0x0A;
        name ("");
    }

    // Up to 16 characters, padded with spaces.
    A6MixPayloadBuilder& name (const std::string& text)
    {
        for (size_t i = 0; i < A6Sysex::nameLength; ++i)
            bytes[A6Sysex::nameOffset + i] = i < text.size() ? static_cast<uint8_t> (text[i]) : ' ';
        return *this;
    }

    A6MixPayloadBuilder& channel (int c, const A6Sysex::MixChannelData& data)
    {
        const auto base = (size_t) c * A6Sysex::mixChannelStride;
        bytes.at (base + 33) = static_cast<uint8_t> ((bytes.at (base + 33) & 0x7F) | (data.useKeys ? 0x80 : 0));
        bytes.at (base + 40) = data.enabled ? 1 : 0;
        bytes.at (base + 41) = static_cast<uint8_t> (data.bank);
        bytes.at (base + 42) = static_cast<uint8_t> (data.program);
        bytes.at (base + 43) = static_cast<uint8_t> (data.lowKey);
        bytes.at (base + 44) = static_cast<uint8_t> (data.highKey);
        bytes.at (base + 45) = static_cast<uint8_t> (data.output);
        bytes.at (base + 48) = static_cast<uint8_t> (data.midiChannel);
        return *this;
    }

    // A playable default: channel c plays USER program c on MIDI channel c
    // over the whole keyboard to the main output; only channel 0 is enabled.
    A6MixPayloadBuilder& defaultChannels()
    {
        for (int c = 0; c < A6Sysex::mixChannelCount; ++c)
        {
            A6Sysex::MixChannelData data;
            data.channel = c;
            data.bank = 0;
            data.program = c;
            data.lowKey = 0;
            data.highKey = 127;
            data.output = 1;
            data.midiChannel = c;
            data.useKeys = false;
            data.enabled = (c == 0);
            channel (c, data);
        }
        return *this;
    }

    const std::vector<uint8_t>& payload() const { return bytes; }

    // F0 00 00 0E 1D 06 00, the 1171 packed bytes, F7: 1179 bytes.
    static std::vector<uint8_t> editBufferDump (const std::vector<uint8_t>& payload)
    {
        std::vector<uint8_t> message { 0xF0, 0x00, 0x00, 0x0E, 0x1D, A6Sysex::mixEditBufferOpcode, 0x00 };
        const auto packed = A6Sysex::packData (payload.data(), (int) payload.size());
        message.insert (message.end(), packed.begin(), packed.end());
        message.push_back (0xF7);
        return message;
    }

    std::vector<uint8_t> editBufferDump() const { return editBufferDump (bytes); }

private:
    std::vector<uint8_t> bytes;
};
