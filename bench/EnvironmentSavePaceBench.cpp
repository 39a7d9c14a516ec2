#include "FullLibrary.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "TemporaryXdgFolders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// The window's pace while the largest library is saved: a 33 ms timer that
// appends a line to a log pane of 10,000 lines at every tick, with the
// window's own 33 ms pump running beside it. Each case's time is the largest
// gap between two ticks; the baseline is that gap with no save running, so a
// ratio near 1 is a window that keeps its pace. "duringASaveOnTheMessageThread"
// is the save as it was before the document writer (the whole judged write in
// the window's own call), for comparison.
namespace
{
using Access = MainComponentTestAccess;

class PacedTicks final : public juce::Timer
{
public:
    explicit PacedTicks (MainComponent& windowToUse)
        : window (windowToUse)
    {
        startTimer (33);
    }
    ~PacedTicks() override { stopTimer(); }

    void timerCallback() override
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();
        if (last > 0)
            largestGap = std::max (largestGap, now - last);
        last = now;
        ++ticks;
        Access::appendLog (window, "tick " + juce::String (ticks) + " of the pace check\n");
    }

    // Gaps count from the next tick on.
    void restart()
    {
        last = 0;
        largestGap = 0;
        ticks = 0;
    }

    MainComponent& window;
    double last = 0, largestGap = 0;
    int ticks = 0;
};

struct PaceWindow
{
    PaceWindow()
    {
        auto& pane = Access::logPane (*window);
        pane.setVisible (true);
        pane.setBounds (0, 0, 420, 600);
        Access::setLogEnabled (*window, true);
        juce::String lines;
        for (int i = 0; i < 10000; ++i)
            lines << "Loaded Program file into U1 " << juce::String (i % 128).paddedLeft ('0', 3) << ": line " << i
                  << "\n";
        Access::appendLog (*window, lines);
        // The largest library's slots, sharing what FullLibrary built.
        static const auto full = FullLibrary::build();
        auto& library = Access::library (*window);
        library.currentProgramSlotParameterValues = full->currentProgramSlotParameterValues;
        library.currentProgramTags = full->currentProgramTags;
        library.currentProgramSlotControlPages = full->currentProgramSlotControlPages;
        for (int bank = 0; bank < A6Library::programBankCount; ++bank)
            for (int slot = 0; slot < A6Library::slotCount; ++slot)
                library.setProgramSlotRawSysEx (bank, slot, FullLibrary::storedDump (bank, slot));
        // The file and its backup at full size, as after the first change.
        for (int i = 0; i < 2; ++i)
            Access::saveCurrentExchangeEnvironment (*window);
        Access::waitForPendingExchangeSaves (*window);
    }

    TemporaryXdgFolders folders;
    std::unique_ptr<MainComponent> window = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
};

enum class Save
{
    none,
    onTheWriter,
    onTheMessageThread
};

void measurePace (benchmark::State& state, Save save)
{
    PaceWindow bench;
    auto& window = *bench.window;
    PacedTicks ticks (window);
    double largestHold = 0;
    for (auto _ : state)
    {
        ticks.restart();
        pumpMessagesUntil ([&] { return ticks.ticks >= 1; });
        auto& library = Access::library (window);
        library.currentProgramNames[0][0] = "Pace " + juce::String (ticks.ticks);
        const auto start = juce::Time::getMillisecondCounterHiRes();
        if (save == Save::onTheWriter)
        {
            Access::saveCurrentExchangeEnvironment (window);
            largestHold = std::max (largestHold, juce::Time::getMillisecondCounterHiRes() - start);
            pumpMessagesUntil ([&] { return ! Access::environmentWriter (window).hasPendingSaves(); }, 60000);
        }
        else if (save == Save::onTheMessageThread)
        {
            Access::captureLiveSlotState (window);
            A6Librarian::saveCurrentExchangeEnvironment (library, Access::getLiveControlPages (window),
                                                         Access::getDefaultExchangeFile (window));
            largestHold = std::max (largestHold, juce::Time::getMillisecondCounterHiRes() - start);
        }
        // A few ticks after the save, so that a late tick is counted.
        const auto after = ticks.ticks;
        pumpMessagesUntil ([&] { return ticks.ticks >= after + (save == Save::none ? 30 : 3); }, 60000);
        state.SetIterationTime (ticks.largestGap / 1000.0);
    }
    state.counters["holdMs"] = largestHold;
    state.counters["logCharacters"] = Access::logPane (window).getTotalNumChars();
}

void EnvironmentSavePace_baseline (benchmark::State& state)
{
    measurePace (state, Save::none);
}

void EnvironmentSavePace_duringASaveOnTheWriter (benchmark::State& state)
{
    measurePace (state, Save::onTheWriter);
}

void EnvironmentSavePace_duringASaveOnTheMessageThread (benchmark::State& state)
{
    measurePace (state, Save::onTheMessageThread);
}
} // namespace

BENCHMARK (EnvironmentSavePace_baseline)
    ->Name ("EnvironmentSavePace/baseline")
    ->Unit (benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations (3);
BENCHMARK (EnvironmentSavePace_duringASaveOnTheWriter)
    ->Name ("EnvironmentSavePace/duringASaveOnTheWriter")
    ->Unit (benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations (5);
BENCHMARK (EnvironmentSavePace_duringASaveOnTheMessageThread)
    ->Name ("EnvironmentSavePace/duringASaveOnTheMessageThread")
    ->Unit (benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations (3);
