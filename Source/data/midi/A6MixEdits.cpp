/*
 * Edits mixes in two ways: as a short SysEx message for one channel parameter, and as a direct
 * change to a mix payload held in memory. Message building clamps channel and value, whereas the
 * patch functions refuse a bad channel, offset or payload and leave the bytes untouched.
 */
#include "data/midi/A6MixEdits.h"

#include "data/sysex/A6Sysex.h"

namespace A6MixEdits
{
int clampMixChannelEditValue (int value) noexcept
{
    return juce::jlimit (minimumEditValue, maximumEditValue, value);
}

int clampMixChannel (int channel) noexcept
{
    return juce::jlimit (0, A6Sysex::mixChannelCount - 1, channel);
}

std::array<uint8_t, 12> makeMixChannelEditMessage (int channel, int parameter, int value) noexcept
{
    // Keeps 17 bits, negative values in two's complement, sent as 3, 7 and 7 bits. 300 splits into
    // 0, 2, 44; the top three share a byte with the channel number.
    const auto bits = static_cast<uint32_t> (clampMixChannelEditValue (value)) & 0x1FFFFu;
    return { 0xF0,
             0x00,
             0x00,
             0x0E,
             0x1D,
             0x0E,
             0x01,
             static_cast<uint8_t> (parameter & 0x7F),
             static_cast<uint8_t> ((clampMixChannel (channel) * 8) | ((bits >> 14) & 0x07)),
             static_cast<uint8_t> ((bits >> 7) & 0x7F),
             static_cast<uint8_t> (bits & 0x7F),
             0xF7 };
}

bool isMixPayload (const std::vector<uint8_t>& payload) noexcept
{
    // The size is tested first, so an empty payload is never indexed.
    return payload.size() == (size_t) A6Sysex::mixPayloadSize && payload[0] == 0xB6 && payload[1] == 0x0A;
}

namespace
{
uint8_t* channelByte (std::vector<uint8_t>& payload, int channel, int payloadByte) noexcept
{
    // The offset counts from the start of the payload for channel 0, and may equal the stride
    // itself.
    if (! isMixPayload (payload) || channel < 0 || channel >= A6Sysex::mixChannelCount || payloadByte < 0
        || payloadByte >= (int) A6Sysex::mixChannelStride + 1)
        return nullptr;
    return &payload[(size_t) channel * A6Sysex::mixChannelStride + (size_t) payloadByte];
}
} // namespace

bool patchMixChannelByte (std::vector<uint8_t>& payload, int channel, int payloadByte, int value) noexcept
{
    auto* byte = channelByte (payload, channel, payloadByte);
    if (byte == nullptr)
        return false;
    *byte = static_cast<uint8_t> (juce::jlimit (0, 255, value));
    return true;
}

bool patchMixChannelUseKeys (std::vector<uint8_t>& payload, int channel, bool on) noexcept
{
    // Only the top bit changes: 0x23 switched on becomes 0xA3.
    auto* byte = channelByte (payload, channel, useKeys.payloadByte);
    if (byte == nullptr)
        return false;
    *byte = static_cast<uint8_t> ((*byte & 0x7F) | (on ? 0x80 : 0x00));
    return true;
}

// Bank 1, program 7 reads "PRESET1 007", with any slot name after a dash; bank 5 reads "BANK 5
// 007".
juce::String getMixChannelProgramDisplay (int bank, int program, const juce::String& slotName)
{
    static constexpr std::array<const char*, 4> mixProgramBankLabels { "USER", "PRESET1", "PRESET2", "CARD" };
    const auto label = bank >= 0 && bank < (int) mixProgramBankLabels.size()
                           ? juce::String (mixProgramBankLabels[(size_t) bank])
                           : "BANK " + juce::String (bank);

    auto text = label + " " + juce::String (juce::jlimit (0, 127, program)).paddedLeft ('0', 3);
    if (const auto name = slotName.trim(); name.isNotEmpty())
        text << juce::String::fromUTF8 (" \xe2\x80\x94 ") << name;
    return text;
}
} // namespace A6MixEdits
