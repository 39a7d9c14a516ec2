#include "MainComponentTestAccess.h"
#include "TemporaryXdgFolders.h"

#include <benchmark/benchmark.h>

#include <memory>

// The log pane with MONITOR on through a long session: one repaint of the
// pane after 100,000 monitor lines, against one after 1,000 (the baseline).
// The pane bounds what it keeps, so the two take the same time; the counters
// show the characters each holds.
namespace
{
using Access = MainComponentTestAccess;

struct LogPaneBenchWindow
{
    explicit LogPaneBenchWindow (int lineCount)
    {
        auto& pane = Access::logPane (*window);
        pane.setVisible (true);
        pane.setBounds (0, 0, 420, 600);
        Access::setLogEnabled (*window, true);
        for (int i = 0; i < lineCount; i += 50)
        {
            for (int j = i; j < i + 50 && j < lineCount; ++j)
                Access::queueMonitorLine (*window, "MIDI IN: NRPN ch 1 #" + juce::String (j % 1024) + " = "
                                                       + juce::String (j % 4096) + " line " + juce::String (j) + "\n");
            Access::appendQueuedMonitorLinesToLog (*window);
        }
    }

    TemporaryXdgFolders folders;
    std::unique_ptr<MainComponent> window = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
};

void repaintThePane (benchmark::State& state, int lineCount)
{
    LogPaneBenchWindow bench (lineCount);
    auto& pane = Access::logPane (*bench.window);
    for (auto _ : state)
        benchmark::DoNotOptimize (pane.createComponentSnapshot (pane.getLocalBounds()));
    state.counters["characters"] = pane.getTotalNumChars();
}

void LogPane_baseline (benchmark::State& state)
{
    repaintThePane (state, 1000);
}

void LogPane_repaintAfter100000Lines (benchmark::State& state)
{
    repaintThePane (state, 100000);
}
} // namespace

BENCHMARK (LogPane_baseline)->Name ("LogPane/baseline");
BENCHMARK (LogPane_repaintAfter100000Lines)->Name ("LogPane/repaintAfter100000Lines");
