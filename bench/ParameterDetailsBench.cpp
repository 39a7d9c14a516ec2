#include "data/params/A6ParameterDetails.h"
#include "data/params/A6ValueCurves.h"

#include <benchmark/benchmark.h>

#include <array>

// The sidebar rebuilds the details text of the selected parameter on every change of its
// value, values streaming from the synth included. Its cost is measured for all 233 rows,
// in normal and in diagnostic mode, against the value model's own full refresh of the
// same rows (raw -> display text -> raw).
namespace
{
std::array<int, a6ParameterCount> rawValues()
{
    std::array<int, a6ParameterCount> values {};
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const auto& info = a6Parameters[i];
        values[i] =
            info.rawMin + static_cast<int> ((i * 1237) % static_cast<std::size_t> (info.rawMax - info.rawMin + 1));
    }
    return values;
}

void DetailsText_baseline (benchmark::State& state)
{
    const auto values = rawValues();
    for (auto _ : state)
    {
        long long sum = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            const auto& info = a6Parameters[i];
            const auto text = juce::String (a6RawToDisplayValue (info, values[i]), info.decimals);
            sum += a6DisplayValueToRaw (info, text.getDoubleValue());
        }
        benchmark::DoNotOptimize (sum);
    }
}

void DetailsText_allRowsNormalAndDiagnostic (benchmark::State& state)
{
    const auto values = rawValues();
    std::array<bool, 47> enabled {};
    std::array<A6ParameterDetails::ModTabRouting, 47> settings {};
    enabled.fill (true);
    A6ParameterDetails::DetailsContext normal;
    normal.modTabEnabled = enabled;
    normal.modTabSettings = settings;
    auto diagnostic = normal;
    diagnostic.diagnosticMode = true;

    for (auto _ : state)
    {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            bytes +=
                A6ParameterDetails::buildParameterDetailsText (a6Parameters[i], values[i], normal).getNumBytesAsUTF8();
            bytes += A6ParameterDetails::buildParameterDetailsText (a6Parameters[i], values[i], diagnostic)
                         .getNumBytesAsUTF8();
        }
        benchmark::DoNotOptimize (bytes);
    }
}
} // namespace

BENCHMARK (DetailsText_baseline)->Name ("DetailsText/baseline");
BENCHMARK (DetailsText_allRowsNormalAndDiagnostic)->Name ("DetailsText/allRowsNormalAndDiagnostic");
