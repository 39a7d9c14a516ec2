#include "SdkHostInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Several instances of the plug-in in one host, on its one UI thread, each
// with its editor open, and one view after another let go the way the host
// lets views go (SdkHost::ViewGoing), the host then freeing the view's frame
// and a run loop of the frame's own with it, and taking the instance off as
// well or not. Whichever instance goes, first, second or last opened, out of
// three or of two, every other one works on (its synth's value reaches its
// host, its host's change reaches its synth), and the next window shown
// attaches and works too. A use of a freed loop ends the test run under the
// sanitizers.
namespace SdkHostViewGoingTestFile
{
using Going = SdkHost::ViewGoing;

class Instances
{
public:
    explicit Instances (SdkHost::RunLoops runLoopsIn)
        : runLoops (runLoopsIn)
    {
    }

    // A new instance in the host, its editor open.
    ::testing::AssertionResult add (char name)
    {
        auto instance = all.empty() ? std::make_unique<SdkHostInstance> (withRunLoops (runLoops))
                                    : std::make_unique<SdkHostInstance> (all.front().second->host);
        if (instance->host.getLoadError().isNotEmpty())
            return ::testing::AssertionFailure() << instance->host.getLoadError();
        all.emplace_back (name, std::move (instance));
        return open (name);
    }

    ::testing::AssertionResult open (char name)
    {
        if (get (name).host.openEditor())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << "'s editor did not attach to the host's run loop";
    }

    void closeView (char name, Going going) { get (name).host.closeEditor (going); }

    // The view let go, then the instance taken off the host.
    void remove (char name, Going going)
    {
        closeView (name, going);
        std::erase_if (all, [name] (const auto& entry) { return entry.first == name; });
    }

    // Each instance's synth sends a value its host must hear, and its host
    // makes a change its synth must hear: new values every time.
    ::testing::AssertionResult everyOneWorks()
    {
        for (auto& [name, instance] : all)
        {
            ++round;
            auto fromTheSynth = instance->synthSendsResonance (100 + 41 * round);
            if (! fromTheSynth)
                return fromTheSynth << " (instance " << name << ")";
            auto fromTheHost = instance->hostChangeReachesTheSynth (0.05 + 0.011 * (round % 80));
            if (! fromTheHost)
                return fromTheHost << " (instance " << name << ")";
        }
        return ::testing::AssertionSuccess();
    }

private:
    SdkHostInstance& get (char name)
    {
        for (auto& [entryName, instance] : all)
            if (entryName == name)
                return *instance;
        throw std::logic_error ("no such instance");
    }

    SdkHost::RunLoops runLoops;
    // In the order their editors first opened.
    std::vector<std::pair<char, std::unique_ptr<SdkHostInstance>>> all;
    int round = 0;
};
} // namespace SdkHostViewGoingTestFile

class SdkHostViewGoing : public ::testing::TestWithParam<std::tuple<SdkHost::RunLoops, SdkHost::ViewGoing>>
{
};

namespace SdkHostViewGoingTestFile
{
std::string nameOf (const ::testing::TestParamInfo<SdkHostViewGoing::ParamType>& test)
{
    const auto loops = std::get<0> (test.param) == SdkHost::RunLoops::onePerFrame ? "OneLoopPerFrame" : "OneLoopForEveryFrame";
    switch (std::get<1> (test.param))
    {
        case Going::removedThenFrameCleared: return loops + std::string ("_RemovedThenFrameCleared");
        case Going::frameClearedThenRemoved: return loops + std::string ("_FrameClearedThenRemoved");
        case Going::releasedWithoutRemoved: return loops + std::string ("_ReleasedWithoutRemoved");
    }
    return loops;
}
} // namespace SdkHostViewGoingTestFile

INSTANTIATE_TEST_SUITE_P (Hosts, SdkHostViewGoing,
                          ::testing::Combine (::testing::Values (SdkHost::RunLoops::onePerFrame,
                                                                 SdkHost::RunLoops::oneForEveryFrame),
                                              ::testing::Values (SdkHost::ViewGoing::removedThenFrameCleared,
                                                                 SdkHost::ViewGoing::frameClearedThenRemoved,
                                                                 SdkHost::ViewGoing::releasedWithoutRemoved)),
                          SdkHostViewGoingTestFile::nameOf);

TEST_P (SdkHostViewGoing, EveryOtherInstanceWorksOnAndTheNextWindowAttaches)
{
    using namespace SdkHostViewGoingTestFile;
    const auto [runLoops, going] = GetParam();
    Instances instances (runLoops);
    for (const auto name : { 'A', 'B', 'C' })
        ASSERT_TRUE (instances.add (name));
    ASSERT_TRUE (instances.everyOneWorks()) << "with three windows open";

    instances.remove ('B', going);
    ASSERT_TRUE (instances.everyOneWorks()) << "once B, the second of three, went";
    ASSERT_TRUE (instances.add ('D'));
    ASSERT_TRUE (instances.everyOneWorks()) << "once D's window was shown after B went";

    instances.remove ('A', going);
    ASSERT_TRUE (instances.everyOneWorks()) << "once A, the first of three, went";

    instances.closeView ('D', going);
    ASSERT_TRUE (instances.everyOneWorks()) << "once D's view, the last of two, went (D stays)";
    ASSERT_TRUE (instances.open ('D'));
    ASSERT_TRUE (instances.everyOneWorks()) << "once D's window was shown again";
}
