#include "TemporaryXdgFolders.h"
#include "main/MainComponent.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The whole start of the window, from the first member to the running pump,
// with the environment "Default.a6x" that an earlier run left. The baseline
// builds as many plain JUCE sliders and buttons as the window has parameter
// controls and buttons, in the same run.
namespace
{
struct StartupBenchFolders
{
    StartupBenchFolders()
    {
        // The first start writes "Default.a6x"; every measured start reads it.
        const MainComponent first (true, nullptr, false, nullptr);
    }

    TemporaryXdgFolders folders;
};

void Startup_baseline (benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<juce::Slider>> sliders;
        std::vector<std::unique_ptr<juce::TextButton>> buttons;
        for (int i = 0; i < 233; ++i)
            sliders.push_back (std::make_unique<juce::Slider>());
        for (int i = 0; i < 600; ++i)
            buttons.push_back (std::make_unique<juce::TextButton> ("KEY"));
        benchmark::DoNotOptimize (sliders.data());
        benchmark::DoNotOptimize (buttons.data());
    }
}

void Startup_window (benchmark::State& state)
{
    const StartupBenchFolders folders;
    for (auto _ : state)
    {
        auto window = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        benchmark::DoNotOptimize (window.get());
    }
}
} // namespace

// One unit for the group: the ratios divide the times as reported.
BENCHMARK (Startup_baseline)->Name ("Startup/baseline")->Unit (benchmark::kMillisecond);
BENCHMARK (Startup_window)->Name ("Startup/window")->Unit (benchmark::kMillisecond);
