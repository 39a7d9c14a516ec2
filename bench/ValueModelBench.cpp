#include "data/params/A6Parameters.h"
#include "data/params/A6ValueCurves.h"

#include <benchmark/benchmark.h>

#include <array>

// One full refresh of the parameter pages: every row's raw value becomes its display text
// and the text is read back to a raw value, against merely reading the 233 raw values.
namespace
{
std::array<int, a6ParameterCount> rawValues()
{
    std::array<int, a6ParameterCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const auto& info = a6Parameters[i];
        values[i] =
            info.rawMin + static_cast<int> ((i * 1237) % static_cast<std::size_t> (info.rawMax - info.rawMin + 1));
    }
    return values;
}

void FullRefresh_baseline (benchmark::State& state)
{
    const auto values = rawValues();
    for (auto _ : state)
    {
        long long sum = 0;
        for (const auto value : values)
        {
            benchmark::DoNotOptimize (value);
            sum += value;
        }
        benchmark::DoNotOptimize (sum);
    }
}

void FullRefresh_rawToTextToRaw (benchmark::State& state)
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
} // namespace

BENCHMARK (FullRefresh_baseline)->Name ("FullRefresh/baseline");
BENCHMARK (FullRefresh_rawToTextToRaw)->Name ("FullRefresh/rawToTextToRaw");
