#include "ParameterRowValues.h"

#include "data/params/A6ModRouting.h"
#include "data/params/A6ParameterDetails.h"

#include <benchmark/benchmark.h>

#include <array>

// The sidebar rebuilds the details text of the selected parameter on every change of its
// value, values streaming from the synth included. Its cost is measured for all 233 rows,
// in normal and in diagnostic mode, against the value model's own full refresh of the
// same rows (raw -> display text -> raw).
namespace
{
void DetailsText_baseline (benchmark::State& state)
{
    const auto values = ParameterRowValues::rawValues();
    for (auto _ : state)
        benchmark::DoNotOptimize (ParameterRowValues::refreshThroughValueModel (values));
}

void DetailsText_allRowsNormalAndDiagnostic (benchmark::State& state)
{
    const auto values = ParameterRowValues::rawValues();
    std::array<bool, A6ModRouting::tabCount> enabled {};
    std::array<A6ParameterDetails::ModTabRouting, A6ModRouting::tabCount> settings {};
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
