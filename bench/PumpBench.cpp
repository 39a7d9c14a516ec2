#include "main/MainComponent.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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
    // The window's settings and data go to a folder of their own, never the
    // user's, and its captures never into the source tree.
    juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("orvane-pump-bench", "", false);
    std::unique_ptr<MainComponent> window;

    PumpBenchWindow()
    {
        folder.createDirectory();
        ::setenv ("XDG_CONFIG_HOME", folder.getChildFile ("config").getFullPathName().toRawUTF8(), 1);
        ::setenv ("XDG_DATA_HOME", folder.getChildFile ("data").getFullPathName().toRawUTF8(), 1);
        ::setenv ("ORVANE_DEVELOPMENT_TREE_START", folder.getFullPathName().toRawUTF8(), 1);
        window = std::make_unique<MainComponent> (false, nullptr, false, nullptr);
        window->stopTimer();
    }

    ~PumpBenchWindow()
    {
        window.reset();
        folder.deleteRecursively();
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
