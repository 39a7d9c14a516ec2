#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <utility>
#include <vector>

// The NRPNs in a stream of controller messages, as {NRPN, value}: CC 99 and
// 98 give the number, CC 6 and 38 the value's high and low seven bits; the
// value is complete at CC 38. Anything else in the stream is skipped.
class SentNrpns
{
public:
    void take (const juce::MidiMessage& message)
    {
        if (message.isController())
            take (message.getControllerNumber(), message.getControllerValue());
    }

    void take (const std::vector<uint8_t>& bytes)
    {
        if (bytes.size() == 3 && (bytes[0] & 0xF0) == 0xB0)
            take (bytes[1], bytes[2]);
    }

    const std::vector<std::pair<int, int>>& get() const noexcept { return nrpns; }

    static std::vector<std::pair<int, int>> in (const std::vector<juce::MidiMessage>& messages)
    {
        SentNrpns decoded;
        for (const auto& message : messages)
            decoded.take (message);
        return decoded.get();
    }

private:
    void take (int controller, int value)
    {
        switch (controller)
        {
            case 99:
                nrpn = (value << 7) | (nrpn & 0x7F);
                break;
            case 98:
                nrpn = (nrpn & ~0x7F) | value;
                break;
            case 6:
                high = value;
                break;
            case 38:
                nrpns.emplace_back (nrpn, (high << 7) | value);
                break;
            default:
                break;
        }
    }

    int nrpn = 0;
    int high = 0;
    std::vector<std::pair<int, int>> nrpns;
};
