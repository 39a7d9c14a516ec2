#include "MainComponentTestAccess.h"
#include "TemporaryXdgFolders.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <benchmark/benchmark.h>

#include <memory>

// A whole program applied to the window, the path an incoming dump takes:
// the decoded record shown in every control, panel and interface setting,
// then one run of each of the seven deferred refresh groups (fired at once,
// so no waiting is timed). Two programs alternate so that values change. The
// baseline decodes the same dump; the apply should stay within one frame at
// 60 Hz (16 ms).
namespace
{
using Access = MainComponentTestAccess;
using Program = A6ProgramDumpMappings::AppliedProgramControls;

juce::MemoryBlock loadFixtureDump()
{
    juce::MemoryBlock dump;
    juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000-edit-buffer.syx").loadFileAsData (dump);
    return dump;
}

bool decode (const juce::MemoryBlock& dump, Program& program)
{
    return A6ProgramDumpMappings::extractAppliedProgramControls (static_cast<const uint8_t*> (dump.getData()),
                                                                 (int) dump.getSize(), program);
}

// Every value of the program moved by one step, so each apply changes them all.
Program shifted (Program program)
{
    for (auto& value : program.controls)
        value.value = value.value > (value.isDisplayValue ? 0 : 2000) ? value.value - 1 : value.value + 1;
    return program;
}

struct ProgramApplyWindow
{
    ProgramApplyWindow()
    {
        window->stopTimer();
        window->setSize (MainComponent::designWidth, MainComponent::designHeight);
        window->resized();
    }

    TemporaryXdgFolders folders;
    std::unique_ptr<MainComponent> window = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
};

void ProgramApply_baseline (benchmark::State& state)
{
    const auto dump = loadFixtureDump();
    for (auto _ : state)
    {
        Program program;
        benchmark::DoNotOptimize (decode (dump, program));
        benchmark::ClobberMemory();
    }
}

void ProgramApply_wholeProgram (benchmark::State& state)
{
    ProgramApplyWindow bench;
    Program first;
    if (! decode (loadFixtureDump(), first))
    {
        state.SkipWithError ("The fixture program does not decode.");
        return;
    }
    const Program programs[] = { first, shifted (first) };
    size_t next = 0;
    for (auto _ : state)
    {
        Access::applyProgramControlsToMappedControls (*bench.window, programs[next]);
        for (int group = 0; group < A6DeferredRefreshGroups::groupCount; ++group)
            Access::runDeferredPanelRefresh (*bench.window, static_cast<A6DeferredRefreshGroups::Group> (group));
        next = 1 - next;
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (ProgramApply_baseline)->Name ("ProgramApply/baseline");
BENCHMARK (ProgramApply_wholeProgram)->Name ("ProgramApply/wholeProgram");
