#include "MainComponentTestAccess.h"
#include "TemporaryXdgFolders.h"

#include <benchmark/benchmark.h>

#include <memory>

// One relayout of the whole window at the design size, with every page
// component in place, as it runs on each page, tool, menu and preference
// change. The baseline computes the five frames alone, which every relayout
// starts with.
namespace
{
using Access = MainComponentTestAccess;

// The window reads and writes its settings and data under fresh folders, so
// the user's own files are never touched.
struct RelayoutBenchWindow
{
    RelayoutBenchWindow()
    {
        window->setSize (MainComponent::designWidth, MainComponent::designHeight);
        window->resized();
    }

    TemporaryXdgFolders folders;
    std::unique_ptr<MainComponent> window = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
};

void WindowRelayout_baseline (benchmark::State& state)
{
    RelayoutBenchWindow bench;
    for (auto _ : state)
        benchmark::DoNotOptimize (Access::getLayoutFrames (*bench.window));
}

void WindowRelayout_resized (benchmark::State& state)
{
    RelayoutBenchWindow bench;
    Access::selectPageTab (*bench.window, (int) state.range (0));
    for (auto _ : state)
    {
        bench.window->resized();
        benchmark::ClobberMemory();
    }
}

// The layout registration pass, which every relayout runs, set against the
// same relayout without it on the same page tab: how much the pass adds.
void runRegistrationPass (benchmark::State& state, int pageTab)
{
    RelayoutBenchWindow bench;
    Access::selectPageTab (*bench.window, pageTab);
    bench.window->resized();
    for (auto _ : state)
    {
        Access::registerLayoutEditTargets (*bench.window);
        benchmark::ClobberMemory();
    }
}

// The targets of the last pass stay registered, so the overrides are applied
// to the same targets as with the pass.
void runRelayoutWithoutPass (benchmark::State& state, int pageTab)
{
    RelayoutBenchWindow bench;
    Access::selectPageTab (*bench.window, pageTab);
    bench.window->resized();
    Access::layoutRegistrationPassEnabled (*bench.window) = false;
    for (auto _ : state)
    {
        bench.window->resized();
        benchmark::ClobberMemory();
    }
}

void WindowRelayout_passPerformance (benchmark::State& state) { runRegistrationPass (state, 0); }
void WindowRelayout_passEffects (benchmark::State& state) { runRegistrationPass (state, 5); }
void WindowRelayout_withoutPassPerformance (benchmark::State& state) { runRelayoutWithoutPass (state, 0); }
void WindowRelayout_withoutPassEffects (benchmark::State& state) { runRelayoutWithoutPass (state, 5); }
} // namespace

// One unit for the whole group: the ratios divide the times as reported.
BENCHMARK (WindowRelayout_baseline)->Name ("WindowRelayout/baseline")->Unit (benchmark::kMicrosecond);
// By page tab: PERFORMANCE (the most components) and EFFECTS (the grid).
BENCHMARK (WindowRelayout_resized)->Name ("WindowRelayout/resized")->Arg (0)->Arg (5)->Unit (benchmark::kMicrosecond);
BENCHMARK (WindowRelayout_withoutPassPerformance)
    ->Name ("WindowRelayout/baseline.passPerformance")
    ->Unit (benchmark::kMicrosecond);
BENCHMARK (WindowRelayout_passPerformance)->Name ("WindowRelayout/passPerformance")->Unit (benchmark::kMicrosecond);
BENCHMARK (WindowRelayout_withoutPassEffects)
    ->Name ("WindowRelayout/baseline.passEffects")
    ->Unit (benchmark::kMicrosecond);
BENCHMARK (WindowRelayout_passEffects)->Name ("WindowRelayout/passEffects")->Unit (benchmark::kMicrosecond);
