#include "SdkHostInstance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A host that calls the handlers of its run loop (onFDIsSet, onTimer) on a
// second thread of its own, its engine's runner, while its UI thread
// attaches, hides, removes and releases the views, and that stops the runner
// before it deletes plug-ins (Remove All, New and Quit do). Two and three
// instances, their windows shown or hidden, are removed all at once after the
// runner stopped, or one after another while it runs on, many times over. A
// removal that waits for the stopped runner ends the test run at its time
// limit; a window torn down on one thread while another paints it ends it
// under the sanitizers.
namespace SdkHostLoopThreadTestFile
{
SdkHost::Options withTheLoopOnASecondThread (SdkHost::RunLoops runLoops)
{
    auto options = withRunLoops (runLoops);
    options.loopHandlers = SdkHost::LoopHandlers::onASecondThread;
    return options;
}

// Runs `step` on a thread of its own and gives it `limit`: one that has not
// ended by then fails the test and ends the test run there, as nothing can
// take back a thread stuck in the plug-in. The limit only ends a wait that
// would never end: a sanitizer build on a loaded machine takes seconds to
// tear a window down.
void endsWithin (std::chrono::seconds limit, const std::string& what, std::function<void()> step)
{
    std::packaged_task<void()> task (std::move (step));
    auto done = task.get_future();
    std::thread (std::move (task)).detach();
    if (done.wait_for (limit) == std::future_status::ready)
    {
        done.get();
        return;
    }
    ADD_FAILURE() << what << " had not ended after " << limit.count() << " s: the host hangs";
    std::fflush (stdout);
    std::fflush (stderr);
    std::_Exit (EXIT_FAILURE);
}

constexpr std::chrono::seconds removalLimit { 180 };

class Instances
{
public:
    explicit Instances (SdkHost::RunLoops runLoopsIn)
        : runLoops (runLoopsIn)
    {
    }

    ~Instances()
    {
        if (! all.empty())
            all.front()->host.stopLoopThread();
        while (! all.empty())
            remove (0);
    }

    // A new instance in the host, its editor open and shown.
    ::testing::AssertionResult add()
    {
        auto instance = all.empty() ? std::make_unique<SdkHostInstance> (withTheLoopOnASecondThread (runLoops))
                                    : std::make_unique<SdkHostInstance> (all.front()->host);
        if (instance->host.getLoadError().isNotEmpty())
            return ::testing::AssertionFailure() << instance->host.getLoadError();
        if (! instance->host.openEditor())
            return ::testing::AssertionFailure() << "editor " << all.size() << " did not attach to the host's run loop";
        all.push_back (std::move (instance));
        return ::testing::AssertionSuccess();
    }

    size_t size() const { return all.size(); }

    // The host hides the window (and runs its loop once on the UI thread,
    // as such a host does).
    void hide (size_t index) { all[index]->host.showEditorWindow (false); }

    void hideAll()
    {
        for (size_t index = 0; index < all.size(); ++index)
            hide (index);
    }

    // The view let go on the UI thread, then the instance deleted.
    void remove (size_t index)
    {
        all[index]->host.closeEditor();
        all.erase (all.begin() + (std::ptrdiff_t) index);
    }

    // Remove All, New or Quit: the runner stops, then every instance goes.
    void removeAll()
    {
        all.front()->host.stopLoopThread();
        while (! all.empty())
            remove (0);
    }

    // Each instance's synth sends a value its host must hear (the plug-in's
    // messages run on the runner), and its host makes a change its synth must
    // hear (its timer runs): new values every time.
    ::testing::AssertionResult everyOneWorks()
    {
        for (size_t index = 0; index < all.size(); ++index)
        {
            ++round;
            auto fromTheSynth = all[index]->synthSendsResonance (100 + 41 * round);
            if (! fromTheSynth)
                return fromTheSynth << " (instance " << index << ")";
            auto fromTheHost = all[index]->hostChangeReachesTheSynth (0.05 + 0.011 * (round % 80));
            if (! fromTheHost)
                return fromTheHost << " (instance " << index << ")";
        }
        return ::testing::AssertionSuccess();
    }

private:
    SdkHost::RunLoops runLoops;
    std::vector<std::unique_ptr<SdkHostInstance>> all;
    int round = 0;
};
} // namespace SdkHostLoopThreadTestFile

class SdkHostLoopThread : public ::testing::TestWithParam<SdkHost::RunLoops>
{
};

INSTANTIATE_TEST_SUITE_P (RunLoops, SdkHostLoopThread,
                          ::testing::Values (SdkHost::RunLoops::onePerFrame, SdkHost::RunLoops::oneForEveryFrame),
                          [] (const auto& test)
                          { return test.param == SdkHost::RunLoops::onePerFrame ? "OnePerFrame" : "OneForEveryFrame"; });

// Whichever thread last ran the plug-in's messages, the release of every
// view and instance on the UI thread, the runner stopped, ends.
TEST_P (SdkHostLoopThread, RemovingEveryInstanceAfterTheRunnerStoppedEnds)
{
    using namespace SdkHostLoopThreadTestFile;
    struct Case
    {
        int instances;
        bool hidden;
    };
    for (const auto c : { Case { 2, false }, Case { 3, false }, Case { 2, true }, Case { 3, true } })
    {
        const auto what = "removing " + std::to_string (c.instances) + " instances, their windows "
                          + (c.hidden ? "hidden" : "shown") + ", after the runner stopped";
        SCOPED_TRACE (what);
        Instances instances (GetParam());
        for (int i = 0; i < c.instances; ++i)
            ASSERT_TRUE (instances.add());
        ASSERT_TRUE (instances.everyOneWorks()) << "with every window shown";
        if (c.hidden)
        {
            instances.hideAll();
            ASSERT_TRUE (instances.everyOneWorks()) << "with every window hidden";
        }
        endsWithin (removalLimit, what, [&instances] { instances.removeAll(); });
    }
}

// Shown, then hidden, then removed one by one while the runner runs the
// others' messages (each hidden once more as it goes, which runs the loop
// on the UI thread): no teardown runs beside a paint, every other instance
// works on, and the last one's removal ends too. Many cycles, each in
// another order.
TEST_P (SdkHostLoopThread, RemovingHiddenInstancesOneByOneLeavesTheOthersWorking)
{
    using namespace SdkHostLoopThreadTestFile;
    for (int cycle = 0; cycle < 8; ++cycle)
    {
        const auto count = cycle % 4 == 3 ? 2 : 3;
        SCOPED_TRACE ("cycle " + std::to_string (cycle) + " of " + std::to_string (count) + " instances");
        Instances instances (GetParam());
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE (instances.add());
        ASSERT_TRUE (instances.everyOneWorks()) << "with every window shown";
        instances.hideAll();
        while (instances.size() > 0)
        {
            const auto index = (size_t) cycle % instances.size();
            instances.hide (index);
            endsWithin (removalLimit, "removing a hidden instance while the runner runs",
                        [&instances, index] { instances.remove (index); });
            ASSERT_TRUE (instances.everyOneWorks()) << "once a hidden instance went";
        }
    }
}
