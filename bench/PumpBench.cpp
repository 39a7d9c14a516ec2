#include "TemporaryXdgFolders.h"
#include "main/MainComponent.h"

#include <benchmark/benchmark.h>

#include <memory>

// One tick of the 33 ms pump on a fully built window with every queue empty,
// against an empty call through the same kind of virtual function. The tick
// should cost under 0.1 % of its period, below 33 us.
namespace
{
struct EmptyTimer : juce::Timer
{
    void timerCallback() override {}
};

struct PumpBenchWindow
{
    // The window's settings and data go to folders of their own, never the
    // user's, and its captures never into the source tree.
    TemporaryXdgFolders folders;
    std::unique_ptr<MainComponent> window;

    PumpBenchWindow()
    {
        window = std::make_unique<MainComponent> (false, nullptr, false, nullptr);
        window->stopTimer();
    }
};

void Pump_baseline (benchmark::State& state)
{
    EmptyTimer timer;
    juce::Timer* base = &timer;
    for (auto _ : state)
    {
        base->timerCallback();
        benchmark::ClobberMemory();
    }
}

void Pump_idleTick (benchmark::State& state)
{
    PumpBenchWindow bench;
    juce::Timer* base = bench.window.get();
    for (auto _ : state)
    {
        base->timerCallback();
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (Pump_baseline)->Name ("Pump/baseline");
BENCHMARK (Pump_idleTick)->Name ("Pump/idleTick");
