#include "plugin/OrvaneQuitSignals.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr int quitSignals[] { SIGTERM, SIGHUP };

// Read by the handler on whatever thread the signal interrupts.
std::atomic<int> signalPipe { -1 };
static_assert (std::atomic<int>::is_always_lock_free);

void takeQuitSignal (int)
{
    const auto savedErrno = errno;
    if (const auto fd = signalPipe.load(); fd >= 0)
        [[maybe_unused]] const auto written = ::write (fd, "q", 1);
    errno = savedErrno;
}

} // namespace

OrvaneQuitSignals::OrvaneQuitSignals (std::function<void()> quitAskedToUse) : quitAsked (std::move (quitAskedToUse))
{
#if JUCE_LINUX
    int ends[2] { -1, -1 };
    if (::pipe2 (ends, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        // Without the pipe the signals keep their default action.
        DBG ("No pipe for SIGTERM and SIGHUP: they end the app at once.");
        return;
    }
    readEnd = ends[0];
    signalPipe = ends[1];
    juce::LinuxEventLoop::registerFdCallback (readEnd,
                                              [this] (int fd)
                                              {
                                                  char bytes[64];
                                                  while (::read (fd, bytes, sizeof (bytes)) > 0)
                                                  {
                                                  }
                                                  if (quitAsked != nullptr)
                                                      quitAsked();
                                              });
    struct sigaction action {};
    action.sa_handler = takeQuitSignal;
    sigemptyset (&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size (quitSignals); ++i)
        ::sigaction (quitSignals[i], &action, &previousActions[i]);
#endif
}

OrvaneQuitSignals::~OrvaneQuitSignals()
{
    if (readEnd < 0)
        return;
#if JUCE_LINUX
    // Neither end of the pipe is closed: a handler already running on another
    // thread may still write to it (a closed read end would raise SIGPIPE, a
    // closed write end might be another file's by then). Taken until the exit,
    // the handler keeps writing to it; nothing reads it any more, and a full
    // pipe only drops the byte (its write end does not block).
    juce::LinuxEventLoop::unregisterFdCallback (readEnd);
    if (takenUntilExit)
        return;
    // The saves are written by now: the signals act as they did before.
    for (size_t i = 0; i < std::size (quitSignals); ++i)
        ::sigaction (quitSignals[i], &previousActions[i], nullptr);
    signalPipe = -1;
#endif
}

void OrvaneQuitSignals::takeUntilExit()
{
    takenUntilExit = true;
    quitAsked = nullptr;
}
