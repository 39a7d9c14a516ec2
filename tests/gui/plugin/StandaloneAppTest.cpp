#include "MessagePump.h"
#include "TemporaryXdgFolders.h"
#include "data/util/OrvanePaths.h"
#include "plugin/OrvaneSingleInstance.h"
#include "plugin/OrvaneStandaloneWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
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
// This test binary run once more as a probe on `folder`: it holds at its start
// until start() and answers "first" or "second"; it ends when this object goes.
class SingleInstanceProbe
{
public:
    explicit SingleInstanceProbe (const juce::File& folder)
    {
        int toChild[2] = { -1, -1 }, fromChild[2] = { -1, -1 };
        if (::pipe2 (toChild, O_CLOEXEC) != 0 || ::pipe2 (fromChild, O_CLOEXEC) != 0)
            return;

        // Everything the child needs is made before the fork.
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

        pid = ::fork();
        if (pid == 0)
        {
            ::dup2 (toChild[0], 0);
            ::dup2 (fromChild[1], 1);
            ::execve (program.c_str(), argv, envp.data());
            ::_exit (127);
        }
        ::close (toChild[0]);
        ::close (fromChild[1]);
        input = toChild[1];
        output = fromChild[0];
    }

    ~SingleInstanceProbe()
    {
        if (input >= 0)
            ::close (input);
        if (output >= 0)
            ::close (output);
        if (pid > 0)
            ::waitpid (pid, nullptr, 0);
    }

    SingleInstanceProbe (const SingleInstanceProbe&) = delete;
    SingleInstanceProbe& operator= (const SingleInstanceProbe&) = delete;

    void start() { [[maybe_unused]] const auto written = ::write (input, "g", 1); }

    // Its answer, once it has taken the guard or been refused.
    std::string answer()
    {
        std::string line;
        for (char c; ::read (output, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }

private:
    pid_t pid = -1;
    int input = -1;
    int output = -1;
};
} // namespace StandaloneAppTestFile

using StandaloneAppTestFile::SingleInstanceProbe;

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
        EXPECT_TRUE (OrvaneSingleInstance::knockOnFirstInstance (folder, 1000));
        EXPECT_TRUE (OrvaneSingleInstance::knockOnFirstInstance (folder, 1000));
        EXPECT_TRUE (pumpMessagesUntil ([&starts] { return starts == 2; }));
        EXPECT_EQ (starts, 2);
    }
    // The app that quit leaves nobody to knock on.
    EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (folder, 50));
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
        SingleInstanceProbe later (folder);
        later.start();
        EXPECT_EQ (later.answer(), "second");
    }
    // Once the first has quit, the next start runs.
    SingleInstanceProbe next (folder);
    next.start();
    EXPECT_EQ (next.answer(), "first");
}

// Two copies started at the same moment on a settings folder that does not
// exist yet: both make it (one of the two mkdirs fails), one runs.
TEST (StandaloneApp, TwoCopiesStartedAtOnceOnANewFolderEndWithOneRunning)
{
    for (int trial = 0; trial < 10; ++trial)
    {
        SCOPED_TRACE (trial);
        const TemporaryFolder scratch ("orvane-two-starts");
        const auto folder = scratch.root.getChildFile ("config").getChildFile ("Orvane");
        SingleInstanceProbe one (folder), two (folder);
        one.start();
        two.start();
        std::vector<std::string> answers { one.answer(), two.answer() };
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
