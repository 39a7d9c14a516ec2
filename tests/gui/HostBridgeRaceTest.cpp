#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The audio thread, a host automation thread and the message thread's timer
// all running flat out at once. Built on its own so it can run under
// ThreadSanitizer (scripts/tsan-shell); in the normal build it checks that
// nothing is lost or reordered.
namespace
{
constexpr int incomingEvents = 60000;
constexpr int eventsPerBlock = 64;
constexpr int outgoingMessages = 20000;
constexpr int automationSteps = 20000;

// SysEx F0 7D n2 n1 n0 F7: a 21-bit number that survives the trip intact.
std::array<juce::uint8, 6> numberedSysEx (int n)
{
    return { 0xf0, 0x7d, (juce::uint8) ((n >> 14) & 0x7f), (juce::uint8) ((n >> 7) & 0x7f), (juce::uint8) (n & 0x7f), 0xf7 };
}

int numberOf (const juce::uint8* data, int size)
{
    if (size != 6 || data[0] != 0xf0 || data[1] != 0x7d)
        return -1;
    return (data[2] << 14) | (data[3] << 7) | data[4];
}
} // namespace

TEST (HostBridgeRace, TheAudioThreadTheHostAndTheTimerLoseNothing)
{
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();

    auto* tempo = &parameterWithId (host.processor, "a6_performance_tempo");

    std::atomic<bool> audioFinished { false }, automationFinished { false };
    std::atomic<int> outgoingReceived { 0 };
    std::atomic<bool> outgoingInOrder { true };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer midi;
        midi.ensureSize (8192);
        int next = 0;
        while (next < incomingEvents || outgoingReceived.load() < outgoingMessages)
        {
            midi.clear();
            // Stay below the cap: a real host would not wait, but here every
            // event must arrive, so a lost one is a fault and not the policy.
            if (next < incomingEvents && host.processor.getNumHostMidiMessagesWaiting() < 1500)
                for (int i = 0; i < eventsPerBlock && next < incomingEvents; ++i, ++next)
                {
                    const auto bytes = numberedSysEx (next);
                    midi.addEvent (bytes.data(), (int) bytes.size(), i);
                }
            host.processor.processBlock (buffer, midi);
            for (const auto event : midi)
            {
                if (numberOf (event.data, event.numBytes) != outgoingReceived.load())
                    outgoingInOrder = false;
                ++outgoingReceived;
            }
            std::this_thread::yield();
        }
        audioFinished = true;
    });

    std::thread automation ([&]
    {
        juce::MemoryBlock state;
        for (int i = 0; i < automationSteps; ++i)
        {
            tempo->setValueNotifyingHost ((float) i / (float) (automationSteps - 1));
            if (i % 500 == 0)
                host.processor.getStateInformation (state);
        }
        automationFinished = true;
    });

    int sent = 0;
    while (! audioFinished.load() || ! automationFinished.load())
    {
        for (int i = 0; i < 50 && sent < outgoingMessages; ++i, ++sent)
        {
            const auto bytes = numberedSysEx (sent);
            host.processor.sendMidiToHost (juce::MidiMessage (bytes.data(), (int) bytes.size()));
        }
        host.tick();
        std::this_thread::yield();
    }
    audio.join();
    automation.join();
    host.tick();

    EXPECT_EQ (outgoingReceived.load(), outgoingMessages);
    EXPECT_TRUE (outgoingInOrder.load());

    const auto& received = host.surface->midi;
    ASSERT_EQ ((int) received.size(), incomingEvents);
    for (int i = 0; i < incomingEvents; ++i)
        ASSERT_EQ (numberOf (received[(size_t) i].getRawData(), received[(size_t) i].getRawDataSize()), i);
    EXPECT_EQ (host.processor.getNumHostMidiMessagesDropped(), 0u);

    ASSERT_FALSE (host.surface->changes.empty());
    EXPECT_EQ (host.surface->changes.back(), std::make_pair (juce::String ("performance.tempo"), 4095))
        << "the last automation value must always arrive";
}
