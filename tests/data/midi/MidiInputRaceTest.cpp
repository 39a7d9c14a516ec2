#include "SimulatedA6.h"
#include "SynthToRouterDelivery.h"
#include "SimulatedTimeSource.h"
#include "data/midi/A6MidiInputRouter.h"
#include "data/sysex/A6Sysex.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

// The input path with every thread it meets, for ThreadSanitizer (scripts/
// tsan-data runs this): the simulated synth delivers on a thread of its own
// as a hardware input does, a second thread stands for host MIDI on the
// message thread, and a consumer thread does what the pump and the
// continuations do (exchanges, queue swaps, the monitor drain, running posted
// work, setting requests). Whatever the interleaving, every request is
// answered once and every control ends on the last value sent to it.

namespace
{
using Bytes = std::vector<uint8_t>;

// The simulated clock, except that posted continuations wait in a queue that
// the consumer thread runs, as the message thread would.
class ConsumerTimeSource final : public A6TimeSource
{
public:
    explicit ConsumerTimeSource (SimulatedTimeSource& c)
        : clock (c)
    {
    }

    juce::uint32 getMillisecondCounter() const override { return clock.getMillisecondCounter(); }
    juce::int64 currentTimeMillis() const override { return clock.currentTimeMillis(); }
    double getMillisecondCounterHiRes() const override { return clock.getMillisecondCounterHiRes(); }
    void callAfterDelay (int milliseconds, std::function<void()> work) override
    {
        clock.callAfterDelay (milliseconds, std::move (work));
    }
    void postToMessageThread (std::function<void()> work) override
    {
        const std::lock_guard guard (lock);
        posted.push_back (std::move (work));
    }

    void runPosted()
    {
        std::deque<std::function<void()>> taken;
        {
            const std::lock_guard guard (lock);
            taken.swap (posted);
        }
        for (auto& work : taken)
            work();
    }

private:
    SimulatedTimeSource& clock;
    std::mutex lock;
    std::deque<std::function<void()>> posted;
};

Bytes nrpnMessage (int channel, int controller, int value)
{
    return { (uint8_t) (0xB0 | (channel - 1)), (uint8_t) controller, (uint8_t) value };
}

// Rows whose received value arrives unchanged: no special rule, no mapping.
std::vector<int> plainRows()
{
    std::vector<int> rows;
    for (size_t row = 0; row < a6Parameters.size(); ++row)
    {
        const std::string_view id (a6Parameters[row].id);
        const auto nrpn = a6Parameters[row].nrpn;
        if (nrpn >= 0 && nrpn != 902 && nrpn != 1932 && ! id.starts_with ("env") && ! id.starts_with ("osc2toosc1."))
            rows.push_back ((int) row);
    }
    return rows;
}

TEST (MidiInputRace, TenThousandNrpnsAndABankReadFromThreeThreadsCompleteOnceAndEndOnTheLastValues)
{
    std::atomic<bool> logEnabled { true };
    SimulatedTimeSource clock;
    ConsumerTimeSource time (clock);
    A6MidiLinkState link (logEnabled);
    link.midiInputMonitorEnabled = false;
    A6Library library;
    WedgePresetEchoGuard wedgeGuard;

    // Written by the consumer thread only (continuations run there).
    int decodedEditBuffers = 0, decodedMixes = 0, completedBankReads = 0;
    A6MidiInputContinuations continuations;
    continuations.programEditBufferDecoded = [&] (ProgramEditBufferDumpHandOff&&) { ++decodedEditBuffers; };
    continuations.mixEditBufferDecoded = [&] (A6MixEditBufferDumpHandOff&&) { ++decodedMixes; };
    continuations.bankReadCompleted = [&] { ++completedBankReads; };
    A6MidiInputRouter router (link, library, time, wedgeGuard, continuations);

    SynthToRouterDelivery delivery (router);

    SimulatedA6 synth (clock);
    synth.addListener (&delivery);
    synth.startDeliveryThread();

    const auto rows = plainRows();
    ASSERT_GE (rows.size(), 100u);
    const std::vector<int> synthRows (rows.begin(), rows.begin() + 50);
    const std::vector<int> hostRows (rows.begin() + 50, rows.begin() + 100);
    constexpr int synthInterfaceNrpn = 3072;
    constexpr int hostInterfaceNrpn = 3073;
    constexpr int nrpnsPerSource = 10000;

    std::atomic<bool> finished { false };
    std::map<int, int> lastSeenRow, lastSeenInterface;
    const auto drain = [&]
    {
        for (size_t row = 0; row < a6ParameterCount; ++row)
        {
            if (const auto value = link.pendingIncomingRawValues[row].exchange (-1); value >= 0)
                lastSeenRow[(int) row] = value;
            link.pendingIncomingHighlightFlags[row].exchange (false);
        }
        std::vector<A6MidiLinkState::PendingInterfaceNrpn> taken;
        taken.reserve (A6MidiLinkState::pendingInterfaceNrpnCapacity);
        link.takePendingInterfaceNrpns (taken);
        for (const auto& value : taken)
            lastSeenInterface[value.nrpn] = value.value;
        link.monitorLines.takeJoinedLines();
        link.takeIncomingSelection();
        time.runPosted();
    };

    std::thread consumer (
        [&]
        {
            for (int iteration = 0; ! finished.load(); ++iteration)
            {
                drain();
                // Requests and switches the message thread sets meanwhile. The
                // MIDI IN monitor is on now and then: its text is what costs.
                link.diagnosticHighlightEnabled = ! link.diagnosticHighlightEnabled.load();
                link.midiInputMonitorEnabled = iteration % 16 == 0;
                const auto exportGeneration =
                    link.setPendingProgramEditBufferSysexExport ("/tmp/never-written.syx", "race");
                // Now and then the export's time-out takes it back first.
                if (iteration % 3 == 0)
                    link.cancelPendingProgramEditBufferSysexExport (exportGeneration);
                std::this_thread::yield();
            }
        });

    const auto deliverFromHost = [&router] (const std::vector<Bytes>& messages)
    {
        return std::thread (
            [&router, &messages]
            {
                for (const auto& message : messages)
                    router.handleMidiMessage (A6MidiInputSource::host, message.data(), (int) message.size());
            });
    };
    const auto runClock = [&] (int steps)
    {
        for (int step = 0; step < steps; ++step)
            clock.advanceBy (100.0);
        synth.waitUntilDelivered();
    };

    // First an edit-buffer refresh and a Mix request wait, and both the synth
    // and the host answer each of them at the same time.
    link.editBufferRefreshPending = true;
    link.mixRequestBank = 3;
    link.mixRequestSlot = 0;
    link.mixRequestPending = true;
    synth.sendEditBuffer();
    synth.sendRawBytes (synth.makeMixEditBufferDump());
    const std::vector<Bytes> hostAnswers { synth.makeEditBufferDump(), synth.makeMixEditBufferDump(),
                                           synth.makeEditBufferDump(), synth.makeMixEditBufferDump() };
    auto answering = deliverFromHost (hostAnswers);
    runClock (20);
    answering.join();
    // Interface values are held off for a while after a whole program arrived.
    clock.advanceBy (A6MidiInputRouter::interfaceHoldOffAfterDumpMs + 1000);

    // Then 10,000 NRPNs from each side and a bank read that both deliver.
    router.beginBankRead (0, A6MidiLinkState::bankSync);
    std::map<int, int> lastSentToRow, lastSentToInterface;
    for (int i = 0; i < nrpnsPerSource; ++i)
    {
        const auto value = (i * 37) % 4096;
        if (i % 5 == 4)
        {
            synth.sendFrontPanelNrpn (1, synthInterfaceNrpn, value);
            lastSentToInterface[synthInterfaceNrpn] = value;
        }
        else
        {
            const auto row = synthRows[(size_t) i % synthRows.size()];
            synth.sendFrontPanelNrpn (1, a6Parameters[(size_t) row].nrpn, value);
            lastSentToRow[row] = value;
        }
    }
    synth.sendToSynth (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x00, 0xF7 });

    std::vector<Bytes> hostMessages;
    for (int i = 0; i < nrpnsPerSource; ++i)
    {
        const auto value = (i * 53) % 4096;
        const auto isInterface = i % 5 == 4;
        const auto row = hostRows[(size_t) i % hostRows.size()];
        const auto nrpn = isInterface ? hostInterfaceNrpn : a6Parameters[(size_t) row].nrpn;
        (isInterface ? lastSentToInterface[hostInterfaceNrpn] : lastSentToRow[row]) = value;
        for (const auto& [controller, data] : { std::pair { 99, nrpn >> 7 }, std::pair { 98, nrpn & 127 },
                                                 std::pair { 6, value >> 7 }, std::pair { 38, value & 127 } })
            hostMessages.push_back (nrpnMessage (1, controller, data));
        if (i % 78 == 0 && i / 78 < 128)
            hostMessages.push_back (synth.makeStoredProgramDump (0, i / 78));
    }
    auto host = deliverFromHost (hostMessages);
    runClock (1400);
    host.join();

    finished = true;
    consumer.join();
    synth.stopDeliveryThread();
    synth.removeListener (&delivery);
    drain();

    EXPECT_EQ (decodedEditBuffers, 1);
    EXPECT_EQ (decodedMixes, 1);
    EXPECT_EQ (completedBankReads, 1);
    EXPECT_EQ (library.bankReadReceivedCount.load(), 128);
    EXPECT_FALSE (link.bankReadInProgress.load());

    for (const auto& [row, value] : lastSentToRow)
        EXPECT_EQ (lastSeenRow[row], value) << a6Parameters[(size_t) row].id;
    for (const auto& [nrpn, value] : lastSentToInterface)
        EXPECT_EQ (lastSeenInterface[nrpn], value) << nrpn;
}
} // namespace
