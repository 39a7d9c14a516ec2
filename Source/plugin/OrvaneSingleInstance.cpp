#include "plugin/OrvaneSingleInstance.h"

#if ! JUCE_WINDOWS
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// The byte a later start sends.
constexpr char knockByte = 'R';
} // namespace

#if ! JUCE_WINDOWS
// Waits on the pipe on a thread of its own and hands each knock to the
// message thread. The wait blocks until a knock or the stop request arrives,
// so an idle app pays nothing for it.
class OrvaneSingleInstance::Listener : private juce::Thread
{
public:
    Listener (const juce::File& pipe, std::function<void()> callback)
        : Thread ("Orvane knock")
        , path (pipe.getFullPathName())
        , onKnock (std::move (callback))
    {
        if (! makePipe())
            return;
        // Opened for reading and writing, the pipe never reads as closed
        // between two knocks.
        pipeFd = ::open (path.toRawUTF8(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (pipeFd >= 0 && ::pipe (stopFds) == 0)
            startThread();
    }

    ~Listener() override
    {
        signalThreadShouldExit();
        if (stopFds[1] >= 0)
        {
            const char stop = 0;
            [[maybe_unused]] const auto written = ::write (stopFds[1], &stop, 1);
        }
        stopThread (2000);
        // Whatever is still posted finds the listener gone.
        *alive = false;
        for (const auto fd : { pipeFd, stopFds[0], stopFds[1] })
            if (fd >= 0)
                ::close (fd);
        // The lock is held, so the pipe is this app's, left over or not.
        if (ownsPipe)
            ::unlink (path.toRawUTF8());
    }

private:
    bool makePipe()
    {
        if (::mkfifo (path.toRawUTF8(), 0600) == 0)
            return ownsPipe = true;
        struct stat status;
        return ownsPipe = errno == EEXIST && ::lstat (path.toRawUTF8(), &status) == 0 && S_ISFIFO (status.st_mode);
    }

    void run() override
    {
        while (! threadShouldExit())
        {
            pollfd fds[] { { pipeFd, POLLIN, 0 }, { stopFds[0], POLLIN, 0 } };
            if (::poll (fds, 2, -1) < 0)
            {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0 || threadShouldExit())
                return;

            char bytes[64];
            const auto count = ::read (pipeFd, bytes, sizeof (bytes));
            for (ssize_t i = 0; i < count; ++i)
                if (bytes[i] == knockByte)
                    juce::MessageManager::callAsync (
                        [alive = alive, callback = onKnock]
                        {
                            if (*alive && callback)
                                callback();
                        });
        }
    }

    const juce::String path;
    std::function<void()> onKnock;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
    bool ownsPipe = false;
    int pipeFd = -1;
    int stopFds[2] { -1, -1 };
};
#else
// Windows passes a second start on through JUCE itself.
class OrvaneSingleInstance::Listener
{
public:
    Listener (const juce::File&, std::function<void()>) {}
};
#endif

OrvaneSingleInstance::OrvaneSingleInstance (const juce::File& settingsFolder)
    : folder (settingsFolder)
{
    // A copy started at the same moment may make the folder, or one of its
    // parents, between this start's look and its own mkdir, which then fails:
    // what counts is that the folder is there. A try that loses such a race
    // still gets at least one folder further; a folder that cannot be made
    // (a plain file in the way) costs some quick tries.
    for (int attempt = 0; attempt < 128 && ! folder.isDirectory(); ++attempt)
        folder.createDirectory();
    if (! folder.isDirectory() || lockFile (folder).create().failed())
        return;
    lock = std::make_unique<juce::InterProcessLock> (lockFile (folder).getFullPathName());
    first = lock->enter (0);
}

OrvaneSingleInstance::~OrvaneSingleInstance()
{
    listener.reset();
    if (lock != nullptr && first)
        lock->exit();
}

void OrvaneSingleInstance::listen (std::function<void()> onAnotherStart)
{
    jassert (first);
    listener = std::make_unique<Listener> (pipeFile (folder), std::move (onAnotherStart));
}

bool OrvaneSingleInstance::knockOnFirstInstance (const juce::File& folder, int timeoutMilliseconds)
{
#if ! JUCE_WINDOWS
    // The running app may be a moment away from listening: the knock is
    // tried again until the time is up.
    const auto path = pipeFile (folder).getFullPathName();
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMilliseconds);
    for (;;)
    {
        if (const auto fd = ::open (path.toRawUTF8(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
        {
            struct stat status;
            const auto knocked =
                ::fstat (fd, &status) == 0 && S_ISFIFO (status.st_mode) && ::write (fd, &knockByte, 1) == 1;
            ::close (fd);
            return knocked;
        }
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        juce::Thread::sleep (10);
    }
#else
    juce::ignoreUnused (folder, timeoutMilliseconds);
    return false;
#endif
}

bool OrvaneSingleInstance::bringFirstInstanceToFront (const juce::File& folder, int timeoutMilliseconds,
                                                      std::ostream& errors)
{
    if (knockOnFirstInstance (folder, timeoutMilliseconds))
        return true;
    errors << "Orvane is already running (its settings folder " << folder.getFullPathName()
           << " is in use) and could not be brought to the front." << std::endl;
    return false;
}

juce::File OrvaneSingleInstance::lockFile (const juce::File& folder)
{
    return folder.getChildFile ("Orvane.lock");
}

juce::File OrvaneSingleInstance::pipeFile (const juce::File& folder)
{
    return folder.getChildFile ("Orvane.instance");
}
