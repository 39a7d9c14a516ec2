#include "plugin/OrvaneSingleInstance.h"

#if ! JUCE_WINDOWS
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// The byte a later start sends.
constexpr char knockByte = 'R';
} // namespace

#if ! JUCE_WINDOWS
// Waits on the pipe on a thread of its own; the message thread itself reads
// each knock, so a knock is taken off the pipe only by an app whose message
// thread runs (the later start waits for that as its answer). The wait blocks
// until a knock or the stop request arrives, so an idle app pays nothing for it.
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
        shared->pipeFd = ::open (path.toRawUTF8(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (shared->pipeFd >= 0 && ::pipe (stopFds) == 0)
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
        shared->read.signal();
        stopThread (2000);
        // Whatever is still posted finds the listener gone.
        shared->alive = false;
        for (const auto fd : { shared->pipeFd, stopFds[0], stopFds[1] })
            if (fd >= 0)
                ::close (fd);
        // The lock is held, so the pipe is this app's, left over or not.
        if (ownsPipe)
            ::unlink (path.toRawUTF8());
    }

private:
    // What the thread and the reads it posts share; the reads and the
    // listener's end both run on the message thread.
    struct Shared
    {
        bool alive = true;
        int pipeFd = -1;
        juce::WaitableEvent read;
    };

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
            pollfd fds[] { { shared->pipeFd, POLLIN, 0 }, { stopFds[0], POLLIN, 0 } };
            if (::poll (fds, 2, -1) < 0)
            {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0 || threadShouldExit())
                return;

            juce::MessageManager::callAsync (
                [state = shared, callback = onKnock]
                {
                    if (! state->alive)
                        return;
                    auto knocks = 0;
                    char bytes[64];
                    for (ssize_t count; (count = ::read (state->pipeFd, bytes, sizeof (bytes))) > 0;)
                        knocks += (int) std::count (bytes, bytes + count, knockByte);
                    state->read.signal();
                    for (int i = 0; i < knocks; ++i)
                        if (callback)
                            callback();
                });
            // Polled again only once the message thread has emptied the pipe.
            shared->read.wait();
        }
    }

    const juce::String path;
    std::function<void()> onKnock;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    bool ownsPipe = false;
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
    // tried again until the time is up. Its answer is the knock taken off
    // the pipe: a stopped or hung app holds the pipe open and never reads.
    const auto path = pipeFile (folder).getFullPathName();
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMilliseconds);
    for (;;)
    {
        if (const auto fd = ::open (path.toRawUTF8(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
        {
            struct stat status;
            auto answered = ::fstat (fd, &status) == 0 && S_ISFIFO (status.st_mode) && ::write (fd, &knockByte, 1) == 1;
            for (int unread = 1; answered && ::ioctl (fd, FIONREAD, &unread) == 0 && unread > 0;)
            {
                if (juce::Time::getMillisecondCounter() >= end)
                    answered = false;
                else
                    juce::Thread::sleep (10);
            }
            ::close (fd);
            return answered;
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
