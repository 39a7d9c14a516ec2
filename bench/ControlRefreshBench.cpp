#include "data/sysex/A6ProgramDumpMappings.h"
#include "widgets/ParameterControl.h"

#include <juce_core/juce_core.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// Writing a received program into the 233 parameter controls, as the apply
// of an incoming dump does: display values through setRawValueFromDisplayValue,
// raw values through the silent write. Two programs alternate so that values
// really change. The baseline decodes the same dump, which the apply needs
// first anyway.
namespace
{
using A6ProgramDumpMappings::AppliedProgramControls;

const juce::MemoryBlock& realDump()
{
    static const auto dump = []
    {
        juce::MemoryBlock block;
        juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.syx").loadFileAsData (block);
        return block;
    }();
    return dump;
}

AppliedProgramControls decode (const juce::MemoryBlock& dump)
{
    AppliedProgramControls program;
    A6ProgramDumpMappings::extractAppliedProgramControls (static_cast<const uint8_t*> (dump.getData()),
                                                          static_cast<int> (dump.getSize()), program);
    return program;
}

// The real program with every value moved: raw values mirrored in their
// range, display values pulled a third of the way to their range's start.
AppliedProgramControls secondProgram (AppliedProgramControls program)
{
    for (auto& value : program.controls)
        if (const auto* row = findA6ParameterById (value.id))
            value.value = value.isDisplayValue
                              ? static_cast<int> (row->displayMin + (value.value - row->displayMin) * 2 / 3)
                              : row->rawMax - (value.value - row->rawMin);
    return program;
}

// Each control value with the index of its control, found once.
struct Target
{
    int control;
    bool isDisplayValue;
    int value;
};

std::vector<Target> targetsOf (const AppliedProgramControls& program)
{
    std::vector<Target> targets;
    for (const auto& value : program.controls)
        if (const auto index = findA6ParameterIndexById (value.id); index >= 0)
            targets.push_back ({ index, value.isDisplayValue, value.value });
    return targets;
}

void ControlRefresh_baseline (benchmark::State& state)
{
    const auto& dump = realDump();
    AppliedProgramControls program;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (A6ProgramDumpMappings::extractAppliedProgramControls (
            static_cast<const uint8_t*> (dump.getData()), static_cast<int> (dump.getSize()), program));
        benchmark::ClobberMemory();
    }
}

void ControlRefresh_writeProgramInto233Controls (benchmark::State& state)
{
    std::vector<std::unique_ptr<ParameterControl>> controls;
    for (const auto& row : a6Parameters)
    {
        auto control = std::make_unique<ParameterControl> (row, 50.0);
        control->setSize (453, control->getPreferredHeight());
        controls.push_back (std::move (control));
    }

    const auto first = decode (realDump());
    const std::vector<Target> programs[] = { targetsOf (first), targetsOf (secondProgram (first)) };
    int next = 0;
    for (auto _ : state)
    {
        for (const auto& target : programs[next])
        {
            auto& control = *controls[(size_t) target.control];
            if (target.isDisplayValue)
                control.setRawValueFromDisplayValue (target.value);
            else
                control.setCurrentRawSilently (target.value);
        }
        next = 1 - next;
        benchmark::ClobberMemory();
    }
    state.counters["controls written"] = (double) programs[0].size();
}
} // namespace

BENCHMARK (ControlRefresh_baseline)->Unit (benchmark::kMillisecond)->Name ("ControlRefresh/baseline");
BENCHMARK (ControlRefresh_writeProgramInto233Controls)
    ->Name ("ControlRefresh/writeProgramInto233Controls")
    ->Unit (benchmark::kMillisecond);
