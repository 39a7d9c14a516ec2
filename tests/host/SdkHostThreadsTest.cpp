#include "SdkHostWithSynth.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>

// The plug-in calls its host only on the host's own threads, and holds no
// lock of its own while it does: a host built on the SDK's interfaces alone,
// with a UI thread and an audio thread of its own, the synth on its MIDI.
namespace SdkHostThreadsTestFile
{
using namespace SdkHostReading;

struct HostedWithSynth : SdkHostWithSynth
{
    // Each call the plug-in made into the host from a thread that is not
    // one of the host's.
    juce::String callsOffTheHostsThreads() const
    {
        juce::StringArray lines;
        for (const auto& call : host.getCalls())
            if (! host.isHostThread (call.thread))
                lines.add ("call " + juce::String ((int) call.kind) + " for parameter " + juce::String (call.parameterId));
        return lines.joinIntoString ("\n");
    }
};
} // namespace SdkHostThreadsTestFile

// A value from the synth reaches the host, and only on the host's threads;
// a host value the window holds otherwise is never reported back.
TEST (SdkHostThreads, EveryReportReachesTheHostOnlyOnItsOwnThreads)
{
    using namespace SdkHostThreadsTestFile;
    HostedWithSynth hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.wakeTheWindow()) << "the host's change never reached the synth";

    {
        SCOPED_TRACE ("a knob turned on the synth");
        const auto resonance = vstIdOf ("a6_filter1_resonance");
        hosted.synth.sendFrontPanelNrpn (1, 2305, 3000);
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.hostHeardOf (resonance); }));
        EXPECT_EQ (hosted.callsOffTheHostsThreads(), "");
        EXPECT_NEAR (hosted.host.readParameter (resonance), 3000.0 / 4095.0, 1.0e-6);
    }
    {
        SCOPED_TRACE ("a host value between two the window holds");
        // The voice level holds raw values 0..4095: 0.333 lies between raw
        // 1363 and 1364 and names 1364. The window takes that raw value and
        // tells the host nothing: the host plays its lane, and a report would
        // fight it. The edit controller answers with the raw the plug-in took.
        const auto level = vstIdOf ("a6_fx_voice_level");
        const auto windowHolds = [&]
        {
            const auto held = editorDocumentIn (hosted.host.getComponentState())["targetValues"]["__interface:3072"];
            return held.isVoid() ? -1 : (int) held;
        };
        const auto before = windowHolds();
        hosted.host.setParameterFromHost (level, 0.333);
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return windowHolds() != before; }));
        // A knob turned on the synth after that: the host hears of it no
        // earlier than of anything the window reported when it took the
        // host's value.
        const auto resonance = vstIdOf ("a6_filter1_resonance");
        const auto heardResonanceAt = [&] (double value)
        {
            for (const auto& call : hosted.host.getCalls())
                if (call.parameterId == resonance && std::abs (call.value - value) < 1.0e-6
                    && (call.kind == SdkHost::Call::Kind::performEdit || call.kind == SdkHost::Call::Kind::outputChange))
                    return true;
            return false;
        };
        hosted.synth.sendFrontPanelNrpn (1, 2305, 1000);
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return heardResonanceAt (1000.0 / 4095.0); }));
        EXPECT_FALSE (hosted.hostHeardOf (level));
        EXPECT_NEAR (hosted.host.readParameter (level), 1364.0 / 4095.0, 1.0e-6);
        EXPECT_EQ (windowHolds(), hosted.hostNames ("a6_fx_voice_level"));
        EXPECT_EQ (hosted.callsOffTheHostsThreads(), "");
    }
}

// Changing the digital effect gives the grid the new effect's cells; the
// host must read those, not the last effect's: in the end it reads what a
// host restoring the plug-in's state reads.
TEST (SdkHostThreads, ANewDigitalEffectsGridCellsReachTheHost)
{
    using namespace SdkHostThreadsTestFile;
    HostedWithSynth hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.wakeTheWindow());
    const auto parameters = hosted.host.getParameters();
    const auto effect = vstIdOf ("a6_fx_digital_effect");

    std::vector<const HostAutomationTarget*> rows;
    auto effectIndexInList = parameters.size();
    for (const auto& p : parameters)
    {
        rows.push_back (rowOf (p.id));
        if (p.id == effect)
            effectIndexInList = rows.size() - 1;
    }
    ASSERT_LT (effectIndexInList, parameters.size());

    // Each row whose host value names another raw value than the same
    // row of a host that restored the plug-in's state.
    const auto differences = [&]
    {
        SdkHost restored (ORVANE_VST3_BUNDLE);
        restored.restoreState (hosted.host.getComponentState());
        const auto expected = restored.readEveryParameter();
        const auto actual = hosted.host.readEveryParameter();
        juce::StringArray lines;
        if (expected.size() != parameters.size() || actual.size() != parameters.size())
            return juce::String ("the hosts read " + juce::String ((int) actual.size()) + " and "
                                 + juce::String ((int) expected.size()) + " parameters");
        for (size_t i = 0; i < parameters.size(); ++i)
            if (rows[i] != nullptr)
                if (const auto a = namedRaw (*rows[i], actual[i], actual[effectIndexInList]),
                    e = namedRaw (*rows[i], expected[i], expected[effectIndexInList]);
                    a != e)
                    lines.add (parameters[i].title + ": host " + juce::String (a) + ", state " + juce::String (e));
        return lines.joinIntoString ("\n");
    };

    juce::Random random (3);
    for (const auto effectIndex : { 14, 0, 22, 8 })
    {
        SCOPED_TRACE (effectIndex);
        // Values in the cells of the effect shown now, then the next effect.
        for (const auto& p : parameters)
            if (p.title.startsWith ("FX R") || p.title.startsWith ("FX Cfg"))
                hosted.host.setParameterFromHost (p.id, random.nextFloat());
        hosted.host.setParameterFromHost (effect, effectIndex / 28.0);
        const auto raw = (int) std::ceil (effectIndex * 4095.0 / 29.0);
        ASSERT_TRUE (hosted.runBlocksUntil (
            [&] { return (int) editorDocumentIn (hosted.host.getComponentState())["targetValues"]["__interface:3603"] == raw; }));
        // The window takes the host's cell values over a few ticks, later on a
        // loaded machine: wait until the two agree, as they must in the end.
        auto differing = differences();
        const auto end = juce::Time::getMillisecondCounter() + 60000u;
        while (differing.isNotEmpty() && juce::Time::getMillisecondCounter() < end)
        {
            for (int block = 0; block < 5; ++block)
                hosted.runBlock();
            differing = differences();
        }
        EXPECT_EQ (differing, "");
    }
    EXPECT_EQ (hosted.callsOffTheHostsThreads(), "");
}

// A host that holds a lock of its own around saving and restoring the
// plug-in's state, and takes the same lock when the plug-in tells it of a
// change, while the synth keeps sending values: no round may hang. A hang
// cannot be recovered from, so the watchdog ends the whole test program.
TEST (SdkHostThreads, AHostsOwnLockAroundItsStateCallsNeverDeadlocksWithTheReports)
{
    using namespace SdkHostThreadsTestFile;
    HostedWithSynth hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.wakeTheWindow());

    std::recursive_mutex hostLock;
    std::atomic<int> changesHeard { 0 };
    hosted.host.setCallHook ([&] (const SdkHost::Call& call)
                             {
                                 if (call.kind == SdkHost::Call::Kind::restartComponent)
                                     return;
                                 const std::scoped_lock lock (hostLock);
                                 ++changesHeard;
                             });

    // A restore voids the window's values the host has not heard yet, and a
    // window still applying one restore when the next arrives takes none of
    // the synth's values meanwhile. Restored every few rounds regardless, the
    // window (slow to apply under the sanitizers) may never catch up, and the
    // host would hear nothing: so the next restore waits until the host has
    // heard of a change since the last one.
    std::atomic<bool> stop { false }, finished { false };
    std::atomic<int> rounds { 0 }, restores { 0 };
    juce::MemoryBlock state;
    auto heardAtLastRestore = -1;
    const auto oneRound = [&]
    {
        const std::scoped_lock lock (hostLock);
        if (rounds % 8 == 7 && changesHeard > heardAtLastRestore)
        {
            heardAtLastRestore = changesHeard;
            hosted.host.restoreState (state);
            ++restores;
        }
        else
        {
            state = hosted.host.getComponentState();
        }
    };
    auto project = std::async (std::launch::async,
                               [&]
                               {
                                   while (! stop)
                                   {
                                       hosted.host.runOnUiThread (oneRound);
                                       ++rounds;
                                   }
                               });

    const auto watchdog = std::async (std::launch::async,
                                      [&]
                                      {
                                          const auto end = juce::Time::getMillisecondCounter() + 120000u;
                                          while (! finished)
                                          {
                                              if (juce::Time::getMillisecondCounter() > end)
                                              {
                                                  std::fprintf (stderr, "The host's state calls and the plug-in's "
                                                                        "reports deadlocked (%d rounds done).\n",
                                                                rounds.load());
                                                  std::_Exit (EXIT_FAILURE);
                                              }
                                              juce::Thread::sleep (50);
                                          }
                                      });

    for (int value = 0; value < 400; ++value)
    {
        // One NRPN of the synth's every few blocks, each another value.
        hosted.synth.sendFrontPanelNrpn (1, 2305, (value * 37) % 4096);
        for (int block = 0; block < 3; ++block)
            hosted.runBlock();
    }
    stop = true;
    project.wait();
    finished = true;

    // The host saved and restored again and again while the reports came. A
    // loaded machine does far fewer rounds in the same time (about a hundred
    // with four copies of this test to a core, nearly a thousand alone), so
    // no count of rounds is asked for beyond that.
    EXPECT_GE (restores.load(), 2);
    EXPECT_GT (changesHeard.load(), 0) << "the reports never reached the host";
    EXPECT_EQ (hosted.callsOffTheHostsThreads(), "");
}
