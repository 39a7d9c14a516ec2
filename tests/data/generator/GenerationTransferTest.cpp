/*
 * Drives A6GenerationTransfer with callbacks that stand in for its host: a timer, the output
 * state, a sender, the busy flag, a status display and a log. Time moves only when a test advances
 * the simulated clock, so every send and status has an exact time to compare. Each value sent
 * becomes MIDI bytes for the simulated synth, which keeps its own record of what arrived and when.
 * The busy flag belongs to the rig: statuses set it and the transfer reads it back, so a test can
 * end a run by clearing it.
 */
#include "SimulatedA6.h"
#include "SimulatedTimeSource.h"
#include "data/generator/A6GenerationTransfer.h"
#include "data/midi/A6MidiOutputPath.h"

#include <gtest/gtest.h>

// The paced transfer of a generated Program on the simulated clock, into the simulated
// synth at MIDI wire rate: chunk timing, statuses, the busy flag, and what the synth ends
// up holding.

namespace GenerationTransferTestFile
{
// Pairs a status with the simulated time at which it was shown, so that order and timing can be
// checked from one list.
struct ShownStatus
{
    double timeMs;
    A6GenerationTransfer::Status status;
};

// The callbacks capture this rig by address, so it has to stay where it was built for as long as
// the transfer may call them.
class TransferRig
{
public:
    TransferRig()
        : transfer ({ [this] (int ms, std::function<void()> work) { clock.callAfterDelay (ms, std::move (work)); },
                      [this] { return outputOpen; },
                      [this] (int channel, int nrpn, int value)
                      {
                          for (const auto& message : A6MidiOutputPath::makeNrpnMessages (channel, nrpn, value))
                              synth.sendToSynth (message.data(), (int) message.size());
                          lastSentNrpn = nrpn;
                          lastSentValue = value;
                          // This is the time of handing over. The synth stamps its messages
                          // itself, later by the time they spend on the wire.
                          sendTimesMs.push_back (clock.nowMs());
                      },
                      [this] { return busy; },
                      [this] (const A6GenerationTransfer::Status& status)
                      {
                          // The flag follows the status at once, so the next question about it
                          // already gets the new answer.
                          busy = status.busy;
                          statuses.push_back ({ clock.nowMs(), status });
                      },
                      [this] (const juce::String& text) { log << text; } })
    {
    }

    // Numbers rise while values fall, so a swapped or misplaced entry shows up. Entry 0 is NRPN
    // 3072 with 3440, entry 109 is NRPN 3181 with 3331.
    static std::vector<PendingGenerationNrpnSend> queueOf (int count)
    {
        std::vector<PendingGenerationNrpnSend> sends;
        for (int i = 0; i < count; ++i)
            sends.push_back ({ "value " + juce::String (i), 3072 + i, 3440 - i });
        return sends;
    }

    juce::StringArray statusTexts() const
    {
        juce::StringArray texts;
        for (const auto& shown : statuses)
            texts.add (shown.status.text);
        return texts;
    }

    SimulatedTimeSource clock;
    // Built from the clock, which therefore has to be declared before it.
    SimulatedA6 synth { clock };
    bool outputOpen = true;
    bool busy = false;
    int lastSentNrpn = -1, lastSentValue = -1;
    std::vector<double> sendTimesMs;
    std::vector<ShownStatus> statuses;
    juce::String log;
    // Declared last, so it is destroyed first, while the clock, synth and records its callbacks
    // use still exist.
    A6GenerationTransfer transfer;
};

// 110 values make 27 chunks of four and one of two. The last chunk leaves at 25 + 27 * 18 = 511
// ms, and the ready status follows 140 ms later, at 651 ms.
TEST (GenerationTransfer, AHundredAndTenValuesGoOutInTwentyEightChunksAndAreReadyAt651Ms)
{
    TransferRig rig;
    rig.transfer.startGenerationNrpnTransfer ("BASS", TransferRig::queueOf (110), 1);
    EXPECT_TRUE (rig.busy);
    EXPECT_EQ (rig.transfer.getState(), A6GenerationTransfer::State::sending);
    rig.clock.advanceBy (1000.0);

    const auto texts = rig.statusTexts();
    // One status at the start, 27 after the full chunks, then finalizing and ready. The last chunk
    // shows finalizing instead of a count of 110/110.
    ASSERT_EQ (texts.size(), 30);
    EXPECT_EQ (texts[0], "BASS sending NRPNs 0/110...");
    EXPECT_EQ (texts[1], "BASS sending NRPNs 4/110...");
    EXPECT_EQ (texts[27], "BASS sending NRPNs 108/110...");
    EXPECT_EQ (texts[28], "BASS finalizing...");
    EXPECT_EQ (texts[29], "BASS ready to play.");
    EXPECT_EQ (rig.statuses[29].timeMs, 651.0);
    EXPECT_EQ (rig.statuses[29].status.kind, A6GenerationTransfer::StatusKind::ready);
    // Progress is already complete while finalizing; only the ready status clears the busy flag.
    EXPECT_EQ (rig.statuses[28].status.progress, 1.0);
    EXPECT_NEAR (rig.statuses[1].status.progress, 4.0 / 110.0, 1e-12);
    EXPECT_FALSE (rig.busy);
    EXPECT_EQ (rig.transfer.getState(), A6GenerationTransfer::State::idle);
    EXPECT_TRUE (rig.transfer.getPendingSends().empty());
    EXPECT_EQ (rig.log, "BASS GENERATOR transfer complete: sent 110 NRPN values. Ready to play.\n\n");
    EXPECT_EQ (rig.lastSentNrpn, 3072 + 109);
    EXPECT_EQ (rig.lastSentValue, 3440 - 109);

    // Chunks of four: the first at 25 ms, each next 18 ms later.
    ASSERT_EQ (rig.sendTimesMs.size(), 110u);
    // The division is a whole-number one on purpose: values 0 to 3 share 25 ms, 4 to 7 share 43
    // ms, and 108 and 109 go at 511 ms.
    for (std::size_t i = 0; i < rig.sendTimesMs.size(); ++i)
        EXPECT_EQ (rig.sendTimesMs[i], 25.0 + 18.0 * (double) (i / 4)) << i;

    // The synth takes the values in queue order, each as CC 99, 98, 6, 38, and a chunk's
    // 48 bytes are through the wire (15.36 ms) before the next chunk starts.
    const auto received = rig.synth.getReceived();
    ASSERT_EQ (received.size(), 440u);
    // MIDI data bytes carry seven bits, so numbers and values are split by 128. NRPN 3072 is 24 *
    // 128 + 0, giving 0x18 and 0x00; the value 3440 is 26 * 128 + 112, giving 0x1A and 0x70.
    EXPECT_EQ (received[0].bytes, (SimulatedA6::Bytes { 0xB0, 0x63, 0x18 }));
    EXPECT_EQ (received[1].bytes, (SimulatedA6::Bytes { 0xB0, 0x62, 0x00 }));
    EXPECT_EQ (received[2].bytes, (SimulatedA6::Bytes { 0xB0, 0x06, 0x1A }));
    EXPECT_EQ (received[3].bytes, (SimulatedA6::Bytes { 0xB0, 0x26, 0x70 }));
    for (std::size_t chunk = 0; chunk < 28; ++chunk)
    {
        // A full chunk is 16 messages, but the last one has only 8. Its index would be 27 * 16 +
        // 15 = 447, so it is held to 439, the last message there is.
        const auto lastOfChunk = std::min (chunk * 16 + 15, received.size() - 1);
        const auto chunkStart = 25.0 + 18.0 * (double) chunk;
        // A byte takes 0.32 ms at MIDI speed, so 48 bytes need 15.36 ms; the limit leaves a little
        // room for rounding.
        EXPECT_LE (received[lastOfChunk].timeMs - chunkStart, 15.4) << chunk;
        EXPECT_LT (received[lastOfChunk].timeMs, chunkStart + 18.0) << chunk;
    }
    for (int i = 0; i < 110; ++i)
        EXPECT_EQ (rig.synth.getParameterValue (1, 3072 + i), 3440 - i);
}

// The ready time is 25 ms, plus 18 ms for each chunk after the first, plus 140 ms: 165 ms for one
// chunk and 183 ms for two.
TEST (GenerationTransfer, SmallQueuesFinishInTheirChunks)
{
    struct Case
    {
        int count;
        juce::StringArray texts;
        double readyMs;
    };
    // Four values fill a chunk exactly and finish with it, with no empty chunk after them. The
    // fifth value needs a second chunk, so a count of 4/5 appears in between.
    const Case cases[] {
        { 1, { "BASS sending NRPNs 0/1...", "BASS finalizing...", "BASS ready to play." }, 165.0 },
        { 4, { "BASS sending NRPNs 0/4...", "BASS finalizing...", "BASS ready to play." }, 165.0 },
        { 5, { "BASS sending NRPNs 0/5...", "BASS sending NRPNs 4/5...", "BASS finalizing...", "BASS ready to play." },
          183.0 },
    };
    for (const auto& c : cases)
    {
        TransferRig rig;
        rig.transfer.startGenerationNrpnTransfer ("BASS", TransferRig::queueOf (c.count), 3);
        rig.clock.advanceBy (500.0);
        EXPECT_EQ (rig.statusTexts(), c.texts) << c.count;
        EXPECT_EQ (rig.statuses.back().timeMs, c.readyMs) << c.count;
        EXPECT_TRUE (rig.log.contains ("sent " + juce::String (c.count) + " NRPN values")) << c.count;
        // Channel 3 is status byte B2.
        EXPECT_EQ (rig.synth.getReceived().front().bytes[0], 0xB2);
    }
}

TEST (GenerationTransfer, NothingToSendOrNoOutputNeverBecomesBusy)
{
    TransferRig empty;
    empty.transfer.startGenerationNrpnTransfer ("BASS", {}, 1);
    ASSERT_EQ (empty.statuses.size(), 1u);
    EXPECT_EQ (empty.statuses[0].status.text, "BASS generator did not produce sendable NRPNs.");
    EXPECT_EQ (empty.statuses[0].status.kind, A6GenerationTransfer::StatusKind::stopped);
    EXPECT_FALSE (empty.busy);
    // No timer was started, so nothing can fire later.
    EXPECT_EQ (empty.clock.getNumPendingEvents(), 0);

    TransferRig closed;
    closed.outputOpen = false;
    closed.transfer.startGenerationNrpnTransfer ("BASS", TransferRig::queueOf (3), 22);
    EXPECT_EQ (closed.statusTexts(), juce::StringArray ("BASS applied to the editor; MIDI output is not open."));
    // Progress counts as complete although nothing was sent, since the status reports the values
    // as applied to the editor.
    EXPECT_EQ (closed.statuses[0].status.progress, 1.0);
    EXPECT_FALSE (closed.busy);
    EXPECT_EQ (closed.clock.getNumPendingEvents(), 0);
    // The unsent queue stays until the next transfer replaces it; the channel is held to 16.
    EXPECT_EQ (closed.transfer.getPendingSends().size(), 3u);
    EXPECT_EQ (closed.transfer.getChannel(), 16);
    closed.outputOpen = true;
    closed.transfer.startGenerationNrpnTransfer ("BASS", TransferRig::queueOf (1), 1);
    EXPECT_EQ (closed.transfer.getPendingSends().size(), 1u);
}

// At 30 ms only the chunk of 25 ms has gone out. The closed output is noticed when the next chunk
// falls due at 43 ms, which leaves 110 - 4 = 106 values.
TEST (GenerationTransfer, AnOutputClosedDuringTheTransferStopsItWithWhatRemains)
{
    TransferRig rig;
    rig.transfer.startGenerationNrpnTransfer ("BASS", TransferRig::queueOf (110), 1);
    rig.clock.advanceBy (30.0);
    EXPECT_EQ (rig.sendTimesMs.size(), 4u);
    rig.outputOpen = false;
    rig.clock.advanceBy (500.0);

    EXPECT_EQ (rig.statuses.back().status.text, "BASS transfer stopped; MIDI output closed with 106 NRPNs remaining.");
    EXPECT_EQ (rig.statuses.back().status.kind, A6GenerationTransfer::StatusKind::stopped);
    EXPECT_EQ (rig.statuses.back().timeMs, 43.0);
    EXPECT_FALSE (rig.busy);
    EXPECT_EQ (rig.log, "PROGRAM GENERATOR: transfer stopped because MIDI output closed.\n\n");
    // A transfer stopped on the way drops its queue, whereas one that finds the output closed at
    // the start keeps it.
    EXPECT_TRUE (rig.transfer.getPendingSends().empty());
    EXPECT_EQ (rig.sendTimesMs.size(), 4u);
}

// The second chunk is still waiting on the clock when the flag is cleared. When its time comes it
// has to find the flag down and leave without a send, a status or a log line.
TEST (GenerationTransfer, ABusyFlagClearedElsewhereEndsTheTransferSilently)
{
    TransferRig rig;
    rig.transfer.startGenerationNrpnTransfer ("BASS", TransferRig::queueOf (20), 1);
    rig.clock.advanceBy (30.0);
    rig.busy = false;
    const auto shown = rig.statuses.size();
    rig.clock.advanceBy (500.0);
    EXPECT_EQ (rig.statuses.size(), shown);
    EXPECT_EQ (rig.sendTimesMs.size(), 4u);
    EXPECT_TRUE (rig.log.isEmpty());

    // A new transfer started meanwhile runs at its own pace only.
    rig.transfer.startGenerationNrpnTransfer ("BASS", TransferRig::queueOf (8), 1);
    rig.clock.advanceBy (500.0);
    // Four values from the abandoned run and eight from the new one; the 16 left over from the
    // first queue never go out.
    EXPECT_EQ (rig.sendTimesMs.size(), 12u);
    EXPECT_EQ (rig.statuses.back().status.text, "BASS ready to play.");
}
} // namespace GenerationTransferTestFile
