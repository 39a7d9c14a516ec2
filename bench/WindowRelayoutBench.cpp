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

// The layout registration pass alone, which every relayout runs: set against
// the relayout on the same page tab, it is the pass's share of it.
void WindowRelayout_registrationPass (benchmark::State& state)
{
    RelayoutBenchWindow bench;
    Access::selectPageTab (*bench.window, (int) state.range (0));
    bench.window->resized();
    for (auto _ : state)
    {
        Access::registerLayoutEditTargets (*bench.window);
        benchmark::ClobberMemory();
    }
}
} // namespace

// One unit for the whole group: the ratios divide the times as reported.
BENCHMARK (WindowRelayout_baseline)->Name ("WindowRelayout/baseline")->Unit (benchmark::kMicrosecond);
// By page tab: PERFORMANCE (the most components) and EFFECTS (the grid).
BENCHMARK (WindowRelayout_resized)->Name ("WindowRelayout/resized")->Arg (0)->Arg (5)->Unit (benchmark::kMicrosecond);
BENCHMARK (WindowRelayout_registrationPass)
    ->Name ("WindowRelayout/registrationPass")
    ->Arg (0)
    ->Arg (5)
    ->Unit (benchmark::kMicrosecond);
