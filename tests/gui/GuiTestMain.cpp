#include "AssertionWatch.h"
#include "MessagePump.h"
#include "TemporaryXdgFolders.h"
#include "WindowManagerAtoms.h"
#include "plugin/OrvaneSingleInstance.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <string>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

// The second process of the single-instance tests (fcntl locks never
// conflict within one process): the tests run this binary again with
// ORVANE_SINGLE_INSTANCE_PROBE naming a settings folder. It prints "ready",
// waits until its descriptor 3 (one pipe shared by every probe of a trial)
// turns readable, so that all of them start at the same moment, takes the
// folder's guard as the standalone app does, prints "first" or "second",
// and holds the guard until its standard input closes.
static int runSingleInstanceProbe (const char* folder)
{
    const std::string ready ("ready\n");
    if (::write (1, ready.data(), ready.size()) != (ssize_t) ready.size())
        return 3;
    pollfd gate { 3, POLLIN, 0 };
    while (::poll (&gate, 1, -1) < 0)
        if (errno != EINTR)
            return 2;
    const OrvaneSingleInstance instance (juce::File (juce::String::fromUTF8 (folder)));
    const std::string answer = instance.isFirst() ? "first\n" : "second\n";
    if (::write (1, answer.data(), answer.size()) != (ssize_t) answer.size())
        return 3;
    for (char byte; ::read (0, &byte, 1) > 0;)
    {
    }
    return 0;
}

// Messages a test left behind (those of a window it destroyed) are run as
// the test ends, before the assertion watch looks, so each test meets an
// empty queue and an assertion they raise counts against the test that
// posted them.
class DispatchLeftoverMessages : public ::testing::EmptyTestEventListener
{
    void OnTestEnd (const ::testing::TestInfo&) override { dispatchWhatIsWaiting(); }
};

// JUCE's GUI is started once for the whole binary: components may only be
// created while a MessageManager exists.
int main (int argc, char** argv)
{
    if (const auto* probeFolder = std::getenv ("ORVANE_SINGLE_INSTANCE_PROBE"))
        return runSingleInstanceProbe (probeFolder);

    ::testing::InitGoogleTest (&argc, argv);
    // After the result printer, so that the printer hears of the failure.
    ::testing::UnitTest::GetInstance()->listeners().Append (new AssertionWatchListener());
    // Appended last: gtest runs the end of a test in reverse order.
    ::testing::UnitTest::GetInstance()->listeners().Append (new DispatchLeftoverMessages());
    // Settings, data and documents folders of the process's own for every
    // window that no test gives folders of its own, removed at the end.
    const TemporaryXdgFolders processFolders;
    // Before JUCE opens the display, so that test windows can open on a bare
    // X server.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    const auto result = RUN_ALL_TESTS();
    return result;
}
