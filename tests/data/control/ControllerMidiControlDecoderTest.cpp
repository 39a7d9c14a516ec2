#include "SimulatedTimeSource.h"
#include "data/control/A6ControllerMidiControlDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

namespace ControllerMidiControlDecoderTestFile
{
constexpr int decoderCc7 = A6MidiControlAssignment::sevenBitCc;
constexpr int decoderCc14 = A6MidiControlAssignment::fourteenBitCc;
constexpr int decoderNrpn = A6MidiControlAssignment::nrpn;
constexpr int decoderRpn = A6MidiControlAssignment::rpn;

struct ControllerDecoder : ::testing::Test
{
    std::atomic<bool> logEnabled { false };
    A6MidiLinkState link { logEnabled };
    SimulatedTimeSource clock;
    std::atomic<int> listenChannel { 0 };
    std::atomic<int> decodeMode { A6ControllerMidiControlDecoder::autoMode };
    A6MidiControlQueues queues;
    A6ControllerMidiControlDecoder decoder { queues, clock, listenChannel, decodeMode, link };

    void cc (int channel, int controller, int value)
    {
        const uint8_t bytes[] = { (uint8_t) (0xB0 | (channel - 1)), (uint8_t) controller, (uint8_t) value };
        decoder.handleControllerMidiMessage (bytes, 3);
    }

    std::vector<A6MidiControl::PendingEvent> events() { return queues.takeEvents(); }
};
} // namespace ControllerMidiControlDecoderTestFile

using namespace ControllerMidiControlDecoderTestFile;

TEST_F (ControllerDecoder, AutoModeTellsSevenBitFourteenBitAndDataEntryApart)
{
    cc (3, 7, 127);
    auto taken = events();
    ASSERT_EQ (taken.size(), 1u);
    EXPECT_EQ (taken[0].inputType, decoderCc7);
    EXPECT_EQ (taken[0].dataMsb, 127);
    EXPECT_EQ (taken[0].value, 16383);
    EXPECT_EQ (taken[0].channel, 3);

    // An LSB with no MSB seen is a plain CC; after CC 1 it completes the pair.
    cc (2, 33, 10);
    taken = events();
    ASSERT_EQ (taken.size(), 1u);
    EXPECT_EQ (taken[0].inputType, decoderCc7);
    EXPECT_EQ (taken[0].controller, 33);
    cc (2, 1, 64);
    cc (2, 33, 10);
    taken = events();
    ASSERT_EQ (taken.size(), 2u);
    EXPECT_EQ (taken[0].inputType, decoderCc7);
    EXPECT_EQ (taken[0].controller, 1);
    EXPECT_EQ (taken[1].inputType, decoderCc14);
    EXPECT_EQ (taken[1].controller, 1);
    EXPECT_EQ (taken[1].controllerLsb, 33);
    EXPECT_EQ (taken[1].value, 8202);

    // NRPN 0/5: CC 6 gives MSB x 128, CC 38 completes the value.
    cc (1, 99, 0);
    cc (1, 98, 5);
    cc (1, 6, 64);
    taken = events();
    ASSERT_EQ (taken.size(), 1u);
    EXPECT_EQ (taken[0].inputType, decoderNrpn);
    EXPECT_EQ (taken[0].parameterNumber, 5);
    EXPECT_EQ (taken[0].value, 8192);
    cc (1, 38, 1);
    taken = events();
    ASSERT_FALSE (taken.empty());
    EXPECT_EQ (taken[0].inputType, decoderNrpn);
    EXPECT_EQ (taken[0].value, 8193);

    // The null parameter clears the selection; CC 6 then queues nothing.
    cc (4, 99, 127);
    cc (4, 98, 127);
    cc (4, 6, 50);
    EXPECT_TRUE (events().empty());
    // CC 38 right after a selection, with no CC 6, is no NRPN event.
    cc (5, 99, 1);
    cc (5, 98, 2);
    cc (5, 38, 3);
    EXPECT_TRUE (events().empty());
}

TEST_F (ControllerDecoder, TheOtherModesAndTheListenChannel)
{
    struct Case
    {
        const char* what;
        int mode;
        std::vector<std::array<int, 2>> controls;
        int expectedType; // -1: nothing queued
    };
    const Case cases[] = {
        { "RPN selection in NRPN mode", A6ControllerMidiControlDecoder::nrpnMode, { { 101, 0 }, { 100, 2 }, { 6, 9 } }, -1 },
        { "RPN selection in RPN mode", A6ControllerMidiControlDecoder::rpnMode, { { 101, 0 }, { 100, 2 }, { 6, 9 } }, decoderRpn },
        { "CC 70 in 14-BIT CC mode", A6ControllerMidiControlDecoder::fourteenBitMode, { { 70, 9 } }, -1 },
        { "CC 99 in 7-BIT CC mode", A6ControllerMidiControlDecoder::sevenBitMode, { { 99, 9 } }, decoderCc7 },
    };
    for (const auto& c : cases)
    {
        decoder.reset();
        decodeMode = c.mode;
        for (const auto& [controller, value] : c.controls)
            cc (6, controller, value);
        const auto taken = events();
        if (c.expectedType < 0)
        {
            EXPECT_TRUE (taken.empty()) << c.what;
            continue;
        }
        ASSERT_EQ (taken.size(), 1u) << c.what;
        EXPECT_EQ (taken[0].inputType, c.expectedType) << c.what;
    }

    decodeMode = A6ControllerMidiControlDecoder::autoMode;
    listenChannel = 4;
    cc (5, 7, 1);
    queues.learnArmed = true;
    cc (5, 7, 1);
    EXPECT_TRUE (events().empty());
    EXPECT_EQ (queues.getLearnCandidateCount(), 0u);
}

TEST_F (ControllerDecoder, WhileLearningMessagesBecomeCandidates)
{
    queues.learnArmed = true;
    decodeMode = A6ControllerMidiControlDecoder::fourteenBitMode;
    cc (1, 1, 100);
    auto candidates = queues.takeLearnCandidates();
    ASSERT_EQ (candidates.size(), 1u);
    EXPECT_EQ (candidates[0].assignment.inputType, decoderCc14);
    EXPECT_EQ (candidates[0].assignment.controller, 1);
    EXPECT_EQ (candidates[0].assignment.controllerLsb, 33);
    EXPECT_EQ (candidates[0].priority, 2);

    // In AUTO a CC below 64 is proposed as a possible half, then the pair.
    decodeMode = A6ControllerMidiControlDecoder::autoMode;
    cc (2, 1, 10);
    cc (2, 33, 10);
    candidates = queues.takeLearnCandidates();
    ASSERT_EQ (candidates.size(), 2u);
    EXPECT_EQ (candidates[0].assignment.inputType, decoderCc7);
    EXPECT_TRUE (candidates[0].mayBeFourteenBitHalf);
    EXPECT_EQ (candidates[1].assignment.inputType, decoderCc14);
    EXPECT_EQ (queues.getEventCount(), 0u);

    // Data entry with no controller selection falls back on the synth
    // input's NRPN: a moved synth knob proposes itself.
    link.a6NrpnStates[2].parameterMsb = 15;
    link.a6NrpnStates[2].parameterLsb = 63;
    cc (3, 6, 20);
    candidates = queues.takeLearnCandidates();
    ASSERT_EQ (candidates.size(), 1u);
    EXPECT_EQ (candidates[0].assignment.inputType, decoderNrpn);
    EXPECT_EQ (candidates[0].assignment.controller, 15);
    EXPECT_EQ (candidates[0].assignment.controllerLsb, 63);

    // A new controller input starts clean.
    cc (2, 1, 10);
    decoder.reset();
    EXPECT_EQ (queues.getLearnCandidateCount(), 0u);
    queues.learnArmed = false;
    cc (2, 33, 10);
    const auto taken = events();
    ASSERT_EQ (taken.size(), 1u);
    EXPECT_EQ (taken[0].inputType, decoderCc7);
}

TEST_F (ControllerDecoder, ChannelSixteenKeepsItsOwnStates)
{
    // The last channel's slot of every per-channel state, on both paths.
    cc (16, 1, 64);
    cc (16, 33, 10);
    cc (16, 101, 0);
    cc (16, 100, 2);
    cc (16, 6, 9);
    cc (16, 99, 1);
    cc (16, 98, 2);
    cc (16, 6, 3);
    cc (16, 38, 4);
    auto taken = events();
    ASSERT_EQ (taken.size(), 6u);
    EXPECT_EQ (taken[1].inputType, decoderCc14);
    EXPECT_EQ (taken[1].channel, 16);
    EXPECT_EQ (taken[1].value, 64 * 128 + 10);
    EXPECT_EQ (taken[2].inputType, decoderRpn);
    EXPECT_EQ (taken[2].parameterNumber, 2);
    EXPECT_EQ (taken[3].inputType, decoderNrpn);
    EXPECT_EQ (taken[3].parameterNumber, 130);
    EXPECT_EQ (taken[4].inputType, decoderNrpn);
    EXPECT_EQ (taken[4].value, 3 * 128 + 4);
    // CC 6 was seen as an MSB, so CC 38 also completes the 14-bit pair 6/38.
    EXPECT_EQ (taken[5].inputType, decoderCc14);
    EXPECT_EQ (taken[5].controllerLsb, 38);
    EXPECT_EQ (decoder.getAssignmentFromEvent (A6MidiControl::makeEvent (decoderCc7, 16, 33, 32, 1, 129, 0)).inputType,
               decoderCc14);

    queues.learnArmed = true;
    link.a6NrpnStates[15].parameterMsb = 15;
    link.a6NrpnStates[15].parameterLsb = 63;
    decoder.reset();
    cc (16, 6, 20);
    const auto candidates = queues.takeLearnCandidates();
    ASSERT_EQ (candidates.size(), 1u);
    EXPECT_EQ (candidates[0].assignment.channel, 16);
    EXPECT_EQ (candidates[0].assignment.controller, 15);
    EXPECT_EQ (candidates[0].assignment.controllerLsb, 63);
}

TEST_F (ControllerDecoder, The129thLearnCandidatePushesOutTheFirst)
{
    queues.learnArmed = true;
    for (int i = 0; i < 129; ++i)
    {
        clock.advanceBy (1);
        cc (1, 64 + i % 34, i % 128); // plain CCs, below the parameter selections
    }
    const auto candidates = queues.takeLearnCandidates();
    ASSERT_EQ (candidates.size(), 128u);
    EXPECT_EQ (candidates.front().assignment.controller, 65);
    EXPECT_EQ (candidates.back().assignment.controller, 64 + 128 % 34);
}

TEST_F (ControllerDecoder, TheControllerThreadAndThePumpShareTheQueuesWithoutARace)
{
    // Two input threads append while this thread plays the pump: it takes
    // both queues and switches learn, the decode mode and the listen channel
    // under them. Each input thread keeps sending until the pump has taken
    // something of its kind, so no count below depends on how the threads
    // were scheduled; ThreadSanitizer watches the sharing itself.
    std::atomic<bool> eventsTaken { false }, candidatesTaken { false };
    std::atomic<int> inputsRunning { 2 };
    std::thread controller (
        [&]
        {
            // Plain CCs, 14-bit pairs, NRPN and RPN data entry on every channel.
            static constexpr std::array<std::array<int, 2>, 9> sequence { {
                { 7, 1 }, { 1, 64 }, { 33, 10 }, { 99, 0 }, { 98, 5 }, { 6, 64 }, { 101, 0 }, { 100, 2 }, { 6, 9 },
            } };
            for (int i = 0; i < 4000 || ! eventsTaken.load(); ++i)
            {
                const auto& [control, value] = sequence[(size_t) i % sequence.size()];
                cc (1 + (i / (int) sequence.size()) % 16, control, (value + i) % 128);
            }
            --inputsRunning;
        });
    std::thread synth (
        [&]
        {
            for (int i = 0; i < 2000 || ! candidatesTaken.load(); ++i)
            {
                auto& state = link.a6NrpnStates[(size_t) i % 16];
                state.parameterMsb = 15;
                state.parameterLsb = i % 128;
                decoder.queueMidiControlLearnCandidate ({ decoderNrpn, 1 + i % 16, 15, i % 128 }, "filter1.frequency",
                                                        false);
            }
            --inputsRunning;
        });

    size_t largestTake = 0, largestQueue = 0;
    for (int round = 0; inputsRunning.load() > 0; ++round)
    {
        const auto taken = queues.takeEvents();
        auto candidates = queues.takeLearnCandidates();
        largestTake = std::max ({ largestTake, taken.size(), candidates.size() });
        if (! taken.empty())
            eventsTaken = true;
        if (! candidates.empty())
            candidatesTaken = true;
        if (candidates.size() > 1)
            candidates.resize (1);
        queues.putBackLearnCandidates (std::move (candidates));
        largestQueue = std::max ({ largestQueue, queues.getEventCount(), queues.getLearnCandidateCount() });

        // A state holds for a few rounds, so that every combination of learn,
        // mode and channel meets the inputs' messages.
        const auto state = round / 4;
        queues.learnArmed = state % 3 == 1;
        decodeMode = 1 + state % 5;
        listenChannel = state % 7 == 0 ? 1 + state % 16 : 0;
        (void) decoder.getAssignmentFromEvent (A6MidiControl::makeEvent (decoderCc7, 2, 40, 32, 1, 129, 0));
    }
    controller.join();
    synth.join();
    EXPECT_LE (largestTake, A6MidiControlQueues::capacity);
    EXPECT_LE (largestQueue, A6MidiControlQueues::capacity);
    EXPECT_TRUE (eventsTaken.load());
    EXPECT_TRUE (candidatesTaken.load());

    // Whatever the race left behind, a known state decodes as always.
    queues.learnArmed = false;
    decodeMode = A6ControllerMidiControlDecoder::autoMode;
    listenChannel = 0;
    queues.clear();
    cc (2, 90, 77);
    const auto last = events();
    ASSERT_EQ (last.size(), 1u);
    EXPECT_EQ (last[0].dataMsb, 77);
}
