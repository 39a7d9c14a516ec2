#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <vector>

// The synth's current Mix as the editor reads and edits it: the Mix
// edit-buffer request, the 12-byte Mix channel edit, the local copy of the
// Mix payload that an edit patches so a later Save Mix stores what the synth
// now holds, and the program text of a Mix channel. Pure functions.
namespace A6MixEdits
{
constexpr std::array<uint8_t, 8> mixEditBufferRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 };

constexpr int minimumEditValue = -65536;
constexpr int maximumEditValue = 65535;

// The Mix channel parameters the overlay edits, with the byte of the channel's
// 48-byte block that holds each (-1: none).
struct ChannelParameter
{
    const char* logName;
    int parameter;
    int payloadByte;
};
constexpr ChannelParameter highKey { "KBD HIGH", 7, 44 };
constexpr ChannelParameter lowKey { "KBD LOW", 8, 43 };
constexpr ChannelParameter output { "OUTPUT", 14, 45 };
constexpr ChannelParameter midiChannel { "MIDI CHANNEL", 18, 48 };
constexpr ChannelParameter controlPage2 { "CNTRL PAGE 2", 21, -1 };
constexpr ChannelParameter useKeys { "USE KEYS", 29, 33 };
constexpr ChannelParameter enable { "ENABLE", 30, 40 };

// F0 00 00 0E 1D 0E 01 <parameter & 7F> <channel x 8 | bits 14-16> <bits 7-13>
// <bits 0-6> F7: the channel held to 0..15, the value to -65536..65535 and
// sent as a 17-bit two's-complement number.
std::array<uint8_t, 12> makeMixChannelEditMessage (int channel, int parameter, int value) noexcept;
int clampMixChannelEditValue (int value) noexcept;
int clampMixChannel (int channel) noexcept;

// 1024 bytes starting B6 0A.
bool isMixPayload (const std::vector<uint8_t>& payload) noexcept;

// Writes `value` held to 0..255 into byte `payloadByte` of channel `channel`'s
// block; false, nothing written, unless the payload is a Mix payload and the
// channel is 0..15.
bool patchMixChannelByte (std::vector<uint8_t>& payload, int channel, int payloadByte, int value) noexcept;
// Bit 7 of the channel's byte 33, bits 0-6 kept.
bool patchMixChannelUseKeys (std::vector<uint8_t>& payload, int channel, bool useKeys) noexcept;

// "<USER|PRESET1|PRESET2|CARD|BANK n> NNN", then " — <name>" when the slot's
// name (trimmed) is not empty; the caller gives the name of Program bank 0..2
// slot 0..127 only.
juce::String getMixChannelProgramDisplay (int bank, int program, const juce::String& slotName);
} // namespace A6MixEdits
