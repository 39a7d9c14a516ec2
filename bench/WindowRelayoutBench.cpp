#include "MainComponentTestAccess.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// One relayout of the whole window at the design size, with every page
// component in place, as it runs on each page, tool, menu and preference
// change. The baseline computes the five frames alone, which every relayout
// starts with.
namespace
{
using Access = MainComponentTestAccess;

// The window reads and writes its settings and data under fresh folders, so
// the user's own files are never touched.
class BenchWindow
{
public:
    BenchWindow()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (::mkdtemp (pattern.data()) == nullptr)
            std::abort();
        root = pattern;
        std::filesystem::create_directories (root / "config");
        std::filesystem::create_directories (root / "data");
        ::setenv ("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv ("XDG_DATA_HOME", (root / "data").c_str(), 1);

        window = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        Access::addFrameChildren (*window);
        window->setSize (MainComponent::designWidth, MainComponent::designHeight);
    }
    ~BenchWindow()
    {
        window.reset();
        std::error_code ignored;
        std::filesystem::remove_all (root, ignored);
    }

    std::filesystem::path root;
    std::unique_ptr<MainComponent> window;
};

void WindowRelayout_baseline (benchmark::State& state)
{
    BenchWindow bench;
    for (auto _ : state)
        benchmark::DoNotOptimize (Access::getLayoutFrames (*bench.window));
}

void WindowRelayout_resized (benchmark::State& state)
{
    BenchWindow bench;
    Access::selectPageTab (*bench.window, (int) state.range (0));
    for (auto _ : state)
    {
        bench.window->resized();
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (WindowRelayout_baseline)->Name ("WindowRelayout/baseline");
// By page tab: PERFORMANCE (the most components) and EFFECTS (the grid).
BENCHMARK (WindowRelayout_resized)->Name ("WindowRelayout/resized")->Arg (0)->Arg (5)->Unit (benchmark::kMicrosecond);
