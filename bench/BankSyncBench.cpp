#include "FakeA6MidiDevices.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "SimulatedA6.h"
#include "SimulatedTimeSource.h"
#include "TemporaryXdgFolders.h"
#include "data/sysex/A6Sysex.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

// Bank Sync and System Sync on a whole window talking to the simulated synth
// at MIDI rate on the simulated clock, the pump ticking every 33 ms. Each run
// takes the simulated time the sync needed plus the real time the editor
// (with the simulated synth, which only makes this pessimistic) spent on it;
// the baselines are the wire's own time: a bank is 128 dumps of 2,350 bytes
// at 3,125 bytes a second, 96.3 s. A sync should be held up by the wire
// alone, and the editor's own work on a bank (filing the dumps, the
// commit, the comparison, the captures, the synced files and the
// environment) should cost a small part of that wire time.
namespace
{
using Access = MainComponentTestAccess;
using SteadyClock = std::chrono::steady_clock;

constexpr double bankWireSeconds = 128.0 * 2350.0 / 3125.0;
constexpr double pumpPeriodMs = 33.0;

struct SyncRig
{
    SyncRig()
    {
        devices.addInput ("A6 MIDI In", "a6-in");
        devices.addOutput ("A6 MIDI Out", "a6-out");
        devices.connectInputToSynth ("a6-in", synth);
        devices.connectOutputToSynth ("a6-out", synth);
        window = std::make_unique<MainComponent> (true, nullptr, false, nullptr,
                                                  A6MidiLinkServices { &devices, &clock });
        window->stopTimer();
        Access::showMonitorTool (*window);
        opened = Access::openA6Ports (*window, "a6-in", "a6-out");
        clock.advanceBy (1000.0);
    }

    bool alertOpen() const { return Access::alertOverlay (*window).getOpenAlert() != nullptr; }

    // The notice or prompt of the previous run answered and gone (outside
    // the timed part).
    void closeAlert()
    {
        if (auto* alert = Access::alertOverlay (*window).getOpenAlert())
        {
            alert->deliverResult (0);
            pumpMessagesUntil ([this] { return ! alertOpen(); });
        }
    }

    // Simulated seconds plus real seconds until `done`, the pump ticking.
    template <typename Start, typename Done>
    double run (Start start, Done done, double limitSeconds)
    {
        const auto simulatedStart = clock.getMillisecondCounterHiRes();
        const auto realStart = SteadyClock::now();
        start();
        while (! done() && clock.getMillisecondCounterHiRes() - simulatedStart < limitSeconds * 1000.0)
        {
            clock.advanceBy (pumpPeriodMs);
            window->timerCallback();
        }
        lastRealSeconds = std::chrono::duration<double> (SteadyClock::now() - realStart).count();
        return (clock.getMillisecondCounterHiRes() - simulatedStart) / 1000.0 + lastRealSeconds;
    }

    // START BANK SYNC's request to the notice or prompt of the comparison.
    double bankSync (int bank)
    {
        closeAlert();
        Access::library (*window).selectedBankIndex = bank;
        return run (
            [this, bank]
            {
                Access::midiLink (*window).systemSyncActive = false;
                Access::midiLink (*window).systemSyncBankDone = false;
                Access::requestA6ProgramBankForEnvironmentCheck (*window, bank, (int) A6MidiLinkState::bankSync);
            },
            [this] { return alertOpen(); }, 4 * bankWireSeconds);
    }

    double systemSync()
    {
        return run ([this] { Access::startA6SystemSync (*window); },
                    [this] { return ! Access::midiLink (*window).systemSyncActive.load(); }, 12 * bankWireSeconds);
    }

    TemporaryXdgFolders folders;
    SimulatedTimeSource clock;
    SimulatedA6 synth { clock };
    FakeA6MidiDevices devices { clock };
    std::unique_ptr<MainComponent> window;
    bool opened = false;
    double lastRealSeconds = 0.0;
};

void wireTime (benchmark::State& state, double seconds)
{
    for (auto _ : state)
        state.SetIterationTime (seconds);
}

void BankSync_baseline (benchmark::State& state)
{
    wireTime (state, bankWireSeconds);
}

void BankSync_bankSync (benchmark::State& state)
{
    SyncRig rig;
    if (! rig.opened)
        state.SkipWithError ("The simulated synth's ports did not open.");
    for (auto _ : state)
        state.SetIterationTime (rig.bankSync (0));
}

// The editor's work on one bank whose names differ and are adopted: only the
// real time counts.
void BankSync_editorWork (benchmark::State& state)
{
    SyncRig rig;
    if (! rig.opened)
        state.SkipWithError ("The simulated synth's ports did not open.");
    auto round = 0;
    for (auto _ : state)
    {
        auto payload = rig.synth.getStoredProgram (0, 9);
        A6Sysex::writeProgramName (payload, round++ % 2 == 0 ? "Bench Even" : "Bench Odd");
        rig.synth.setStoredProgram (0, 9, payload);
        rig.bankSync (0);
        auto work = rig.lastRealSeconds;
        const auto adoptStart = SteadyClock::now();
        Access::syncCurrentEnvironmentNamesFromA6Bank (*rig.window, false);
        work += std::chrono::duration<double> (SteadyClock::now() - adoptStart).count();
        state.SetIterationTime (work);
    }
}

void SystemSync_baseline (benchmark::State& state)
{
    wireTime (state, 3.0 * bankWireSeconds);
}

void SystemSync_systemSync (benchmark::State& state)
{
    SyncRig rig;
    if (! rig.opened)
        state.SkipWithError ("The simulated synth's ports did not open.");
    for (auto _ : state)
        state.SetIterationTime (rig.systemSync());
}

// Three Bank Syncs, one of each Program bank, against which System Sync is
// measured once more: its pauses and its adoption of each bank are all it
// may add.
void SystemSync_baselineThreeBankSyncs (benchmark::State& state)
{
    SyncRig rig;
    if (! rig.opened)
        state.SkipWithError ("The simulated synth's ports did not open.");
    for (auto _ : state)
        state.SetIterationTime (rig.bankSync (0) + rig.bankSync (1) + rig.bankSync (2));
}
} // namespace

BENCHMARK (BankSync_baseline)->Name ("BankSync/baseline")->UseManualTime()->Iterations (1);
BENCHMARK (BankSync_bankSync)->Name ("BankSync/bankSync")->UseManualTime()->Iterations (3);
BENCHMARK (BankSync_editorWork)->Name ("BankSync/editorWork")->UseManualTime()->Iterations (3);
BENCHMARK (SystemSync_baseline)->Name ("SystemSync/baseline")->UseManualTime()->Iterations (1);
BENCHMARK (SystemSync_systemSync)->Name ("SystemSync/systemSync")->UseManualTime()->Iterations (2);
BENCHMARK (SystemSync_baselineThreeBankSyncs)
    ->Name ("SystemSync/baseline.threeBankSyncs")
    ->UseManualTime()
    ->Iterations (2);
BENCHMARK (SystemSync_systemSync)->Name ("SystemSync/threeBankSyncs.systemSync")->UseManualTime()->Iterations (2);
