/*
 * Follows MIDI between the window and a simulated synth, first through the host's audio blocks and
 * then past them once a hardware output is open. What the window sends waits until runBlock()
 * processes a block, and the synth's answers return as input to later blocks.
 */
#include "MainComponentTestAccess.h"
#include "PluginHostFixture.h"

namespace
{
using Access = MainComponentTestAccess;
using Bytes = PluginHostFixture::Bytes;
using HostPathTest = PluginHostFixture;
} // namespace

TEST_F (HostPathTest, ASendAndTheSyncLeaveProcessBlockAtSampleZeroInOrder)
{
    processor.prepareToPlay (48000.0, 512);
    const auto* tempo = findA6ParameterById ("performance.tempo");
    ASSERT_NE (tempo, nullptr);

    Access::sendParameterValue (window(), *tempo, 300);
    Access::requestA6Sync (window(), true);
    runBlock();

    const auto output = lastOutput();
    ASSERT_EQ (output.size(), 7u);
    for (const auto& [sample, bytes] : output)
        EXPECT_EQ (sample, 0);
    const auto status = (uint8_t) 0xB0;
    EXPECT_EQ (output[0].second, (Bytes { status, 99, (uint8_t) (tempo->nrpn >> 7) }));
    EXPECT_EQ (output[1].second, (Bytes { status, 98, (uint8_t) (tempo->nrpn & 0x7F) }));
    // The value 300 is split into two 7-bit halves: 2 * 128 + 44, so data entry carries 2 and then
    // 44.
    EXPECT_EQ (output[2].second, (Bytes { status, 6, 2 }));
    EXPECT_EQ (output[3].second, (Bytes { status, 38, 44 }));
    EXPECT_EQ (output[4].second, (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 }));
    EXPECT_EQ (output[5].second, (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 }));
    EXPECT_EQ (output[6].second, (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 }));

    // The synth takes them off the wire in that order.
    for (int i = 0; i < 5; ++i)
        runBlock();
    // The seven messages are 36 bytes, about 11.5 ms at MIDI speed and longer than one block of
    // 10.7 ms, so several blocks have to pass first.
    EXPECT_EQ (synth.getParameterValue (1, tempo->nrpn), 300);
    const auto received = synth.getReceived();
    ASSERT_EQ (received.size(), 7u);
    EXPECT_EQ (received[6].bytes, output[6].second);

    // Its answers come back in later blocks' input, at the sample their last
    // byte arrived in (the Global dump takes about 5.8 s).
    bool globalArrived = false;
    // 600 blocks of 512 samples last 6.4 s, enough for the dump.
    for (int block = 0; block < 600 && ! globalArrived; ++block)
    {
        runBlock();
        // The length is tested before byte 5 is read.
        for (const auto metadata : host.getLastBlockInput())
            globalArrived = globalArrived || (metadata.numBytes > 6 && metadata.data[5] == 0x08);
    }
    EXPECT_TRUE (globalArrived);
}

TEST_F (HostPathTest, OpeningAHardwareOutputMovesTheTrafficOffTheHost)
{
    ASSERT_TRUE (openHardwareOutputToSynth());
    auto& w = window();

    Access::sendNrpn (w, 1, 3603, 4095);
    runBlock();
    EXPECT_TRUE (lastOutput().empty());
    // One NRPN takes four control changes: 99, 98, 6 and 38.
    ASSERT_EQ (devices.getSentMessages().size(), 4u);
    clock.advanceBy (100.0);
    EXPECT_EQ (synth.getParameterValue (1, 3603), 4095);
}
