#include "ParameterRowValues.h"

#include <benchmark/benchmark.h>

#include <array>

// One full refresh of the parameter pages: every row's raw value becomes its display text
// and the text is read back to a raw value, against merely reading the 233 raw values.
namespace
{
void FullRefresh_baseline (benchmark::State& state)
{
    const auto values = ParameterRowValues::rawValues();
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
    const auto values = ParameterRowValues::rawValues();
    for (auto _ : state)
        benchmark::DoNotOptimize (ParameterRowValues::refreshThroughValueModel (values));
}
} // namespace

BENCHMARK (FullRefresh_baseline)->Name ("FullRefresh/baseline");
BENCHMARK (FullRefresh_rawToTextToRaw)->Name ("FullRefresh/rawToTextToRaw");
