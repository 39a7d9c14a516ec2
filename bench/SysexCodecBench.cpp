/*
 * Times the program dump codec against a plain memcpy over the same 128 messages. Both benchmarks
 * read from bank(), which is filled once from a single fixture dump and then shared. Each calls
 * bank() before its timed loop, so loading the file and building the bank are not measured.
 */
#include "data/sysex/A6Sysex.h"

#include <juce_core/juce_core.h>

#include <benchmark/benchmark.h>

#include <cstring>

// Reading a whole 128-program bank from the synth and writing it back: every
// stored program dump unpacked and packed again, against copying the same
// 300,800 bytes.
namespace
{
constexpr int programsPerBank = 128;

std::vector<std::vector<uint8_t>> loadBank()
{
    juce::MemoryBlock block;
    juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.syx").loadFileAsData (block);
    const auto* bytes = static_cast<const uint8_t*> (block.getData());
    const auto payload = A6Sysex::unpackProgramDumpPayload (bytes, static_cast<int> (block.getSize()));

    std::vector<std::vector<uint8_t>> bank;
    // One fixture payload serves for the whole bank; only the program number given to the builder
    // changes, from 0 to 127.
    for (int program = 0; program < programsPerBank; ++program)
        bank.push_back (A6Sysex::buildProgramDumpWithHeader (payload, 0, 1, program));
    return bank;
}

const std::vector<std::vector<uint8_t>>& bank()
{
    static const auto dumps = loadBank();
    return dumps;
}

void SysexBank_baseline (benchmark::State& state)
{
    // The targets get their full size up front, so the loop times copying and no allocation.
    std::vector<std::vector<uint8_t>> copies;
    for (const auto& dump : bank())
        copies.emplace_back (dump.size());

    for (auto _ : state)
    {
        for (size_t i = 0; i < copies.size(); ++i)
            std::memcpy (copies[i].data(), bank()[i].data(), bank()[i].size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed (state.iterations() * programsPerBank * A6Sysex::storedProgramMessageSize);
}

void SysexBank_unpackRepack (benchmark::State& state)
{
    // Without the fixture the loop would time dumps of the wrong size, so the run is reported as
    // an error instead.
    if (bank().size() != programsPerBank || bank().front().size() != A6Sysex::storedProgramMessageSize)
    {
        state.SkipWithError ("the program fixture did not load");
        return;
    }

    for (auto _ : state)
    {
        for (int program = 0; program < programsPerBank; ++program)
        {
            const auto& dump = bank()[static_cast<size_t> (program)];
            const auto payload = A6Sysex::unpackProgramDumpPayload (dump.data(), static_cast<int> (dump.size()));
            auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, 0, 1, program);
            benchmark::DoNotOptimize (rebuilt.data());
        }
    }
    // Counted as in the baseline, so the two throughputs compare directly.
    state.SetBytesProcessed (state.iterations() * programsPerBank * A6Sysex::storedProgramMessageSize);
}
} // namespace

BENCHMARK (SysexBank_baseline)->Name ("SysexBank/baseline");
BENCHMARK (SysexBank_unpackRepack)->Name ("SysexBank/unpackRepack");
