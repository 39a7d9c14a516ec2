#include "plugin/OrvaneSingleInstance.h"

namespace
{
// The byte a later start sends. Closing a pipe wakes its reader with a zero
// byte, which must not count as a start.
constexpr char knockByte = 'R';
} // namespace

// Reads the pipe on a thread of its own and hands each knock to the message
// thread. The pipe's reads return at short intervals, so the thread sees its
// stop request soon.
class OrvaneSingleInstance::Listener : private juce::Thread
{
public:
    Listener (const juce::File& pipePath, std::function<void()> callback)
        : Thread ("Orvane instance pipe")
        , onKnock (std::move (callback))
    {
        if (pipe.createNewPipe (pipePath.getFullPathName(), false))
            startThread();
    }

    ~Listener() override
    {
        stopThread (2000);
        // Whatever is still posted finds the listener gone.
        *alive = false;
    }

private:
    void run() override
    {
        while (! threadShouldExit())
        {
            char byte = 0;
            if (pipe.read (&byte, 1, 200) != 1 || byte != knockByte)
            {
                // A read that fails at once (a pipe file that is no pipe)
                // must not turn this loop into a busy one.
                wait (20);
                continue;
            }
            if (! threadShouldExit())
                juce::MessageManager::callAsync (
                    [alive = alive, callback = onKnock]
                    {
                        if (*alive && callback)
                            callback();
                    });
        }
    }

    juce::NamedPipe pipe;
    std::function<void()> onKnock;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
};

OrvaneSingleInstance::OrvaneSingleInstance (const juce::File& settingsFolder)
    : folder (settingsFolder)
{
    if (folder.createDirectory().failed() || lockFile (folder).create().failed())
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
    juce::NamedPipe pipe;
    if (! pipe.openExisting (pipeFile (folder).getFullPathName()))
        return false;
    return pipe.write (&knockByte, 1, timeoutMilliseconds) == 1;
}

juce::File OrvaneSingleInstance::lockFile (const juce::File& folder)
{
    return folder.getChildFile ("Orvane.lock");
}

juce::File OrvaneSingleInstance::pipeFile (const juce::File& folder)
{
    return folder.getChildFile ("Orvane.instance");
}
