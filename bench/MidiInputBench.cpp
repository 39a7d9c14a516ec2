#include "data/midi/A6MidiInputRouter.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"

#include <juce_core/juce_core.h>

#include <benchmark/benchmark.h>

// The MIDI input path against what it cannot avoid.
//
// nrpn10k: 40,000 control changes forming 10,000 NRPNs (table parameters and
// interface values mixed, logging off) through the router, against a
// baseline that only reads the same messages' bytes. On the wire they take
// 38.4 s.
//
// programDump: recognising and decoding one Program edit buffer (header
// test, gates, decode, the hand-off record posted to a no-op), against
// unpacking the same message's payload alone; decoderAlone is the decoder
// without the recognition, against the same baseline, so the recognition's
// own share is the difference of the two.
namespace
{
using Bytes = std::vector<uint8_t>;

// The clocks stand still and posted work is dropped: only the router is timed.
class FixedTime final : public A6TimeSource
{
public:
    juce::uint32 getMillisecondCounter() const override { return 1000; }
    juce::int64 currentTimeMillis() const override { return 1700000000000LL; }
    double getMillisecondCounterHiRes() const override { return 0.0; }
    void callAfterDelay (int, std::function<void()>) override {}
    void postToMessageThread (std::function<void()> work) override { benchmark::DoNotOptimize (work); }
};

struct Router
{
    std::atomic<bool> logEnabled { false };
    A6MidiLinkState link { logEnabled };
    A6Library library;
    WedgePresetEchoGuard guard;
    FixedTime time;
    A6MidiInputRouter router { link, library, time, guard, makeContinuations() };

    static A6MidiInputContinuations makeContinuations()
    {
        A6MidiInputContinuations continuations;
        continuations.programEditBufferDecoded = [] (ProgramEditBufferDumpHandOff&& record)
        { benchmark::DoNotOptimize (record.dump.getData()); };
        return continuations;
    }
};

const std::vector<std::array<uint8_t, 3>>& nrpnMessages()
{
    static const auto messages = []
    {
        // Table rows (filter, tempo, detune, an envelope time) and interface settings.
        const std::array<int, 8> nrpns { 2304, 640, 3712, 2689, 3072, 3073, 2305, 3603 };
        std::vector<std::array<uint8_t, 3>> all;
        for (int i = 0; i < 10000; ++i)
        {
            const auto nrpn = nrpns[(size_t) i % nrpns.size()];
            const auto value = (i * 97) % 4096;
            for (const auto& [controller, data] : { std::pair { 99, nrpn >> 7 }, std::pair { 98, nrpn & 127 },
                                                     std::pair { 6, value >> 7 }, std::pair { 38, value & 127 } })
                all.push_back ({ 0xB0, (uint8_t) controller, (uint8_t) data });
        }
        return all;
    }();
    return messages;
}

const Bytes& editBufferDump()
{
    static const auto dump = []
    {
        juce::MemoryBlock block;
        juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000-edit-buffer.syx").loadFileAsData (block);
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return Bytes (data, data + block.getSize());
    }();
    return dump;
}

void MidiInput_nrpnBaseline (benchmark::State& state)
{
    for (auto _ : state)
    {
        unsigned sum = 0;
        for (const auto& message : nrpnMessages())
            sum += (unsigned) message[0] + message[1] + message[2];
        benchmark::DoNotOptimize (sum);
    }
}

void MidiInput_nrpn10k (benchmark::State& state)
{
    Router input;
    for (auto _ : state)
        for (const auto& message : nrpnMessages())
            input.router.handleMidiMessage (A6MidiInputSource::synthInput, message.data(), 3);
    benchmark::DoNotOptimize (input.link.lastReceivedNrpnValue.load());
}

void MidiInput_programDumpBaseline (benchmark::State& state)
{
    const auto& dump = editBufferDump();
    for (auto _ : state)
        benchmark::DoNotOptimize (A6Sysex::unpackProgramDumpPayload (dump.data(), (int) dump.size()));
}

void MidiInput_programDump (benchmark::State& state)
{
    Router input;
    const auto& dump = editBufferDump();
    for (auto _ : state)
    {
        input.link.editBufferRefreshPending = true;
        input.router.handleMidiMessage (A6MidiInputSource::synthInput, dump.data(), (int) dump.size());
    }
}

void MidiInput_decoderAlone (benchmark::State& state)
{
    const auto& dump = editBufferDump();
    for (auto _ : state)
    {
        A6ProgramDumpMappings::AppliedProgramControls controls;
        benchmark::DoNotOptimize (
            A6ProgramDumpMappings::extractAppliedProgramControls (dump.data(), (int) dump.size(), controls));
    }
}
} // namespace

BENCHMARK (MidiInput_nrpnBaseline)->Name ("MidiInput/baseline.nrpn10k");
BENCHMARK (MidiInput_nrpn10k)->Name ("MidiInput/nrpn10k");
BENCHMARK (MidiInput_programDumpBaseline)->Name ("MidiInput/baseline.programDump");
BENCHMARK (MidiInput_programDump)->Name ("MidiInput/programDump");
BENCHMARK (MidiInput_decoderAlone)->Name ("MidiInput/programDump.decoderAlone");
