#include "ParameterRowValues.h"
#include "data/generator/A6BassGenerator.h"

#include <benchmark/benchmark.h>

// One bass generation (the whole design, both edit lists and the guardrails), against
// one full refresh of the 233 parameter rows through the value model: BASS and the
// generator's property test stay cheap as long as a generation costs about as much as
// redrawing every value once.
namespace
{
void BassGenerator_baseline (benchmark::State& state)
{
    const auto values = ParameterRowValues::rawValues();
    for (auto _ : state)
        benchmark::DoNotOptimize (ParameterRowValues::refreshThroughValueModel (values));
}

void BassGenerator_generate (benchmark::State& state)
{
    A6BassGenerator::BassGenerationOptions options;
    juce::int64 seed = 1700000000000LL;
    int index = 0;
    for (auto _ : state)
    {
        // Safe and experimental amounts in turn, so both paths are measured.
        options.experimentalAmount = (index++ % 4) * 0.33;
        benchmark::DoNotOptimize (A6BassGenerator::generateBassProgram (options, seed++).parameterEdits.size());
    }
}
} // namespace

BENCHMARK (BassGenerator_baseline)->Name ("BassGenerator/baseline");
BENCHMARK (BassGenerator_generate)->Name ("BassGenerator/generate");
