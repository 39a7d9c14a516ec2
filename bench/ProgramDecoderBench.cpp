#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"

#include <juce_core/juce_core.h>

#include <benchmark/benchmark.h>

// Loading a 128-program bank: every program is decoded for the librarian and
// the controls. The baseline only unpacks the same 128 dumps, which the decoder
// must do first anyway, so the ratio is the cost of the decoding itself.
namespace
{
using Bytes = std::vector<uint8_t>;

const std::vector<Bytes>& bankDumps()
{
    static const auto dumps = []
    {
        juce::MemoryBlock block;
        juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.syx").loadFileAsData (block);
        const auto* data = static_cast<const uint8_t*> (block.getData());
        const auto payload = A6Sysex::unpackProgramDumpPayload (data, static_cast<int> (block.getSize()));

        std::vector<Bytes> bank;
        for (int program = 0; program < 128; ++program)
            bank.push_back (A6Sysex::buildProgramDumpWithHeader (payload, 0, 0, program));
        return bank;
    }();
    return dumps;
}

void ProgramBankDecode_baseline (benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& dump : bankDumps())
            benchmark::DoNotOptimize (A6Sysex::unpackProgramDumpPayload (dump.data(), static_cast<int> (dump.size())));
}

void ProgramBankDecode_extractAppliedProgramControls (benchmark::State& state)
{
    A6ProgramDumpMappings::AppliedProgramControls record;
    for (auto _ : state)
        for (const auto& dump : bankDumps())
        {
            benchmark::DoNotOptimize (A6ProgramDumpMappings::extractAppliedProgramControls (
                dump.data(), static_cast<int> (dump.size()), record));
            benchmark::ClobberMemory();
        }
}
} // namespace

BENCHMARK (ProgramBankDecode_baseline)->Name ("ProgramBankDecode/baseline");
BENCHMARK (ProgramBankDecode_extractAppliedProgramControls)->Name ("ProgramBankDecode/extractAppliedProgramControls");
