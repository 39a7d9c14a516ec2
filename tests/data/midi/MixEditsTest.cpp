/*
 * Compares the bytes of a Mix channel edit with complete expected messages, then applies edits to
 * a local 1024-byte payload and checks the program text of a channel. The message builder clamps
 * or masks input that is out of range, whereas the patch functions return false for a bad channel
 * or payload.
 */
#include "A6MixPayloadBuilder.h"
#include "data/midi/A6MixEdits.h"

#include <gtest/gtest.h>

// The Mix channel edit on the wire, the local Mix copy it patches, and how a
// Mix channel names the program it plays.

namespace
{
using Message = std::array<uint8_t, 12>;

TEST (MixEdits, AChannelEditCarriesTheChannelAndASeventeenBitValue)
{
    struct Case
    {
        const char* what;
        int channel, parameter, value;
        Message expected;
    };
    // The ninth byte holds the channel shifted left by 3 plus the top three value bits, and the
    // next two bytes hold seven bits each. Channel 3 gives 0x18, so 36 becomes 18 00 24. For -1
    // all 17 bits are set, giving 1F 7F 7F, and 70000 is first clamped to 65535, giving 1B 7F 7F.
    const std::vector<Case> cases {
        { "KBD LOW of channel index 3 to key 36", 3, 8, 36,
          { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x08, 0x18, 0x00, 0x24, 0xF7 } },
        { "-1", 3, 8, -1, { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x08, 0x1F, 0x7F, 0x7F, 0xF7 } },
        { "above 65535", 3, 8, 70000, { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x08, 0x1B, 0x7F, 0x7F, 0xF7 } },
        { "below -65536", 3, 8, -70000, { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x08, 0x1C, 0x00, 0x00, 0xF7 } },
        { "channel 20 is channel 15", 20, 30, 1, { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x1E, 0x78, 0x00, 0x01, 0xF7 } },
        { "channel -4 is channel 0", -4, 29, 1, { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x1D, 0x00, 0x00, 0x01, 0xF7 } },
        { "a parameter above 127 is masked", 0, 0x85, 0, { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x05, 0x00, 0x00, 0x00, 0xF7 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (A6MixEdits::makeMixChannelEditMessage (c.channel, c.parameter, c.value), c.expected) << c.what;

    EXPECT_EQ (A6MixEdits::clampMixChannelEditValue (70000), 65535);
    EXPECT_EQ (A6MixEdits::clampMixChannelEditValue (-70000), -65536);
}

TEST (MixEdits, AnEditPatchesTheLocalMixOnlyWhenItIsAWholeMixPayload)
{
    A6MixPayloadBuilder builder;
    auto payload = builder.defaultChannels().payload();
    const auto untouched = payload;

    EXPECT_TRUE (A6MixEdits::patchMixChannelByte (payload, 15, A6MixEdits::midiChannel.payloadByte, 300));
    // Channels lie 48 bytes apart, so channel 15 has this field at 15 * 48 + 48 = 768. One byte
    // can't hold 300, which is clamped to 255 and not wrapped to 44.
    EXPECT_EQ (payload[15 * 48 + 48], 255);
    EXPECT_TRUE (A6MixEdits::patchMixChannelByte (payload, 2, A6MixEdits::lowKey.payloadByte, -3));
    EXPECT_EQ (payload[2 * 48 + 43], 0);

    // The key switch is bit 7 of a byte shared with other bits. Starting from 0x35 shows that
    // setting it gives 0xB5 and clearing it restores 0x35, with the low seven bits kept.
    payload[5 * 48 + 33] = 0x35;
    EXPECT_TRUE (A6MixEdits::patchMixChannelUseKeys (payload, 5, true));
    EXPECT_EQ (payload[5 * 48 + 33], 0xB5);
    EXPECT_TRUE (A6MixEdits::patchMixChannelUseKeys (payload, 5, false));
    EXPECT_EQ (payload[5 * 48 + 33], 0x35);

    EXPECT_FALSE (A6MixEdits::patchMixChannelByte (payload, 16, 43, 1));
    EXPECT_FALSE (A6MixEdits::patchMixChannelByte (payload, -1, 43, 1));

    // Two payloads must be refused: one is a byte short, the other has the full size but a changed
    // first byte. A refused patch must leave the buffer as it was.
    for (auto bad : { std::vector<uint8_t> (1023, 0), std::vector<uint8_t> (untouched) })
    {
        if (bad.size() == 1024)
            bad[0] = 0xB7;
        const auto before = bad;
        EXPECT_FALSE (A6MixEdits::patchMixChannelByte (bad, 0, 43, 1));
        EXPECT_FALSE (A6MixEdits::patchMixChannelUseKeys (bad, 0, true));
        EXPECT_EQ (bad, before);
    }
}

TEST (MixEdits, AChannelsProgramIsShownWithItsBankLabelAndTheSlotName)
{
    const auto emDash = juce::String::fromUTF8 ("\xe2\x80\x94");
    // Program numbers are padded to three digits and limited to 127, so 200 shows as 127. The dash
    // appears only if the trimmed slot name has text left.
    EXPECT_EQ (A6MixEdits::getMixChannelProgramDisplay (3, 5, {}), "CARD 005");
    EXPECT_EQ (A6MixEdits::getMixChannelProgramDisplay (7, 5, {}), "BANK 7 005");
    EXPECT_EQ (A6MixEdits::getMixChannelProgramDisplay (0, 12, "  Warm Pad "), "USER 012 " + emDash + " Warm Pad");
    EXPECT_EQ (A6MixEdits::getMixChannelProgramDisplay (2, 200, "   "), "PRESET2 127");
}
} // namespace
