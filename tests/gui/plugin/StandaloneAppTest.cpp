#include "MessagePump.h"
#include "TemporaryXdgFolders.h"
#include "data/util/OrvanePaths.h"
#include "plugin/OrvaneSingleInstance.h"
#include "plugin/OrvaneStandaloneWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The standalone app's window and its guard against a second start. A later
// start's knock and the running app's answer are checked here from both
// ends; the guard itself between processes of their own (see the probe in
// GuiTestMain.cpp), as fcntl locks never conflict within one process.

extern char** environ;

namespace StandaloneAppTestFile
{
// Starts of the standalone app's guard in processes of their own: this test
// binary run again as a probe on a folder (see GuiTestMain.cpp). The probes
// of one gate wait until open() lets all of them go at the same moment; each
// answers "first" or "second" and holds the guard until this object goes.
class SingleInstanceProbes
{
public:
    SingleInstanceProbes (const juce::File& folder, int count)
    {
        int gate[2] = { -1, -1 };
        if (::pipe2 (gate, O_CLOEXEC) != 0)
            return;
        gateOut = gate[1];

        // Everything a child needs is made before the fork.
        std::vector<std::string> environment;
        for (auto** entry = environ; *entry != nullptr; ++entry)
            environment.emplace_back (*entry);
        environment.push_back ("ORVANE_SINGLE_INSTANCE_PROBE=" + folder.getFullPathName().toStdString());
        std::vector<char*> envp;
        for (auto& entry : environment)
            envp.push_back (entry.data());
        envp.push_back (nullptr);
        std::string program ("/proc/self/exe");
        char* argv[] = { program.data(), nullptr };

        for (int i = 0; i < count; ++i)
        {
            int hold[2] = { -1, -1 }, answer[2] = { -1, -1 };
            if (::pipe2 (hold, O_CLOEXEC) != 0 || ::pipe2 (answer, O_CLOEXEC) != 0)
                return;
            const auto pid = ::fork();
            if (pid == 0)
            {
                ::dup2 (hold[0], 0);
                ::dup2 (answer[1], 1);
                ::dup2 (gate[0], 3);
                ::execve (program.c_str(), argv, envp.data());
                ::_exit (127);
            }
            ::close (hold[0]);
            ::close (answer[1]);
            probes.push_back ({ pid, hold[1], answer[0] });
        }
        ::close (gate[0]);
    }

    ~SingleInstanceProbes()
    {
        if (gateOut >= 0)
            ::close (gateOut);
        for (const auto& probe : probes)
        {
            ::close (probe.hold);
            ::close (probe.answer);
            ::waitpid (probe.pid, nullptr, 0);
        }
    }

    SingleInstanceProbes (const SingleInstanceProbes&) = delete;
    SingleInstanceProbes& operator= (const SingleInstanceProbes&) = delete;

    // Once every probe waits at the gate, lets all of them go, and returns
    // their answers once all have taken the guard or been refused, in the
    // order the probes were started.
    std::vector<std::string> open()
    {
        for (const auto& probe : probes)
            if (readLine (probe.answer) != "ready")
                return { "a probe did not start" };
        [[maybe_unused]] const auto written = ::write (gateOut, "g", 1);
        std::vector<std::string> answers;
        for (const auto& probe : probes)
            answers.push_back (readLine (probe.answer));
        return answers;
    }

private:
    static std::string readLine (int fd)
    {
        std::string line;
        for (char c; ::read (fd, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }

    struct Probe
    {
        pid_t pid;
        int hold;
        int answer;
    };
    std::vector<Probe> probes;
    int gateOut = -1;
};
} // namespace StandaloneAppTestFile

using StandaloneAppTestFile::SingleInstanceProbes;

TEST (StandaloneApp, ShowingInFrontRaisesTheWindowOverAnother)
{
    auto content = std::make_unique<juce::Component>();
    content->setSize (1280, 1024);
    OrvaneStandaloneWindow window ("Orvane", std::move (content));
    ASSERT_TRUE (window.isVisible());
    juce::DocumentWindow other ("Other", juce::Colours::black, 0);
    other.setVisible (true);
    window.setVisible (false);

    auto& desktop = juce::Desktop::getInstance();
    const auto front = [&desktop] { return desktop.getComponent (desktop.getNumComponents() - 1); };
    ASSERT_EQ (front(), &other);
    window.showInFront();
    EXPECT_TRUE (window.isVisible());
    EXPECT_FALSE (window.isMinimised());
    EXPECT_EQ (front(), &window);
}

TEST (StandaloneApp, ALaterStartsKnockReachesTheRunningAppOnTheMessageThread)
{
    const TemporaryXdgFolders folders;
    const auto folder = OrvanePaths::configFolder();
    ASSERT_TRUE (folder.createDirectory());
    // The pipe a crashed run left behind is taken over.
    ASSERT_EQ (::mkfifo (OrvaneSingleInstance::pipeFile (folder).getFullPathName().toRawUTF8(), 0600), 0);
    {
        OrvaneSingleInstance running (folder);
        EXPECT_TRUE (running.isFirst());
        EXPECT_TRUE (OrvaneSingleInstance::lockFile (folder).existsAsFile());
        // Before the running app listens, a knock finds nobody.
        EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (folder, 50));

        auto starts = 0;
        running.listen (
            [&starts]
            {
                JUCE_ASSERT_MESSAGE_THREAD
                ++starts;
            });
        // A later start is another process: it knocks while this message
        // thread runs, which answers by taking the knock.
        std::atomic<int> answered { 0 };
        std::thread later (
            [&folder, &answered]
            {
                for (int i = 0; i < 2; ++i)
                    answered += OrvaneSingleInstance::knockOnFirstInstance (folder, 5000) ? 1 : 0;
            });
        EXPECT_TRUE (pumpMessagesUntil ([&starts] { return starts == 2; }));
        later.join();
        EXPECT_EQ (answered.load(), 2);
        EXPECT_EQ (starts, 2);
    }
    // The app that quit leaves nobody to knock on.
    EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (folder, 50));
}

// An app that holds the pipe but does not answer (stopped, or its message
// thread stuck): after the wait the later start says Orvane is running, and
// the app, once it runs again, still comes up for that knock.
TEST (StandaloneApp, ALaterStartAgainstAnAppThatDoesNotAnswerSaysSo)
{
    const TemporaryXdgFolders folders;
    const auto folder = OrvanePaths::configFolder();
    ASSERT_TRUE (folder.createDirectory());
    OrvaneSingleInstance running (folder);
    ASSERT_TRUE (running.isFirst());
    auto starts = 0;
    running.listen ([&starts] { ++starts; });

    // This message thread is busy knocking: nothing of the app runs.
    std::ostringstream errors;
    const auto before = juce::Time::getMillisecondCounter();
    EXPECT_FALSE (OrvaneSingleInstance::bringFirstInstanceToFront (folder, 300, errors));
    EXPECT_GE (juce::Time::getMillisecondCounter() - before, 300u) << "the later start waits for an answer";
    EXPECT_EQ (errors.str(), "Orvane is already running (its settings folder " + folder.getFullPathName().toStdString()
                                 + " is in use) and could not be brought to the front.\n");
    EXPECT_TRUE (pumpMessagesUntil ([&starts] { return starts == 1; }));
}

TEST (StandaloneApp, APlainFileWhereThePipeBelongsIsLeftAloneAndTheLaterStartSaysSo)
{
    const TemporaryXdgFolders folders;
    const auto folder = OrvanePaths::configFolder();
    ASSERT_TRUE (folder.createDirectory());
    const auto pipe = OrvaneSingleInstance::pipeFile (folder);
    ASSERT_TRUE (pipe.replaceWithText ("notes"));
    {
        OrvaneSingleInstance running (folder);
        running.listen ([] {});
        std::ostringstream errors;
        EXPECT_FALSE (OrvaneSingleInstance::bringFirstInstanceToFront (folder, 50, errors));
        EXPECT_EQ (errors.str(), "Orvane is already running (its settings folder " + folder.getFullPathName().toStdString()
                                     + " is in use) and could not be brought to the front.\n");
    }
    EXPECT_EQ (pipe.loadFileAsString(), "notes");
}

TEST (StandaloneApp, ASecondProcessIsRefusedWhileTheFirstHoldsTheFolder)
{
    const TemporaryXdgFolders folders;
    const auto folder = OrvanePaths::configFolder();
    {
        const OrvaneSingleInstance running (folder);
        ASSERT_TRUE (running.isFirst());
        SingleInstanceProbes later (folder, 1);
        EXPECT_EQ (later.open(), std::vector<std::string> { "second" });
    }
    // Once the first has quit, the next start runs.
    SingleInstanceProbes next (folder, 1);
    EXPECT_EQ (next.open(), std::vector<std::string> { "first" });
}

// Two copies started at the same moment on a settings folder that does not
// exist yet: each makes the folders of the path, and a mkdir one of them
// loses fails; one runs.
TEST (StandaloneApp, CopiesStartedAtOnceOnANewFolderEndWithOneRunning)
{
    for (int trial = 0; trial < 10; ++trial)
    {
        SCOPED_TRACE (trial);
        const TemporaryFolder scratch ("orvane-two-starts");
        // Each start looks at every folder of the path before it makes the
        // first: a deep new path keeps the two in each other's way longer.
        const auto folder =
            scratch.root.getChildFile (juce::String::repeatedString ("deeper/", 60) + "config/Orvane");
        SingleInstanceProbes copies (folder, 2);
        auto answers = copies.open();
        std::sort (answers.begin(), answers.end());
        EXPECT_EQ (answers, (std::vector<std::string> { "first", "second" }));
    }
}

TEST (StandaloneApp, AFolderThatCannotHoldTheLockLetsTheAppStart)
{
    const TemporaryXdgFolders folders;
    const auto taken = OrvanePaths::configFolder();
    ASSERT_TRUE (taken.getParentDirectory().createDirectory());
    ASSERT_TRUE (taken.replaceWithText ("a plain file where the settings folder belongs"));
    OrvaneSingleInstance instance (taken);
    EXPECT_TRUE (instance.isFirst());
    instance.listen ([] {});
    EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (taken, 50));
}
