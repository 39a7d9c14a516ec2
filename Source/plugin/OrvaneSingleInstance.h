#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <ostream>
#include <memory>

// One standalone app per settings folder (Linux and macOS). The first start
// holds a lock file in the folder and listens on a named pipe beside it; a
// later start finds the lock taken, knocks on the pipe and quits, and the
// running app brings its window up. (JUCE's own message between two
// instances of an app is not delivered on Linux, so a second start would
// otherwise end unseen; on Windows JUCE's guard is used instead.)
class OrvaneSingleInstance
{
public:
    // Takes the folder's lock when it is free. A folder that cannot hold a
    // lock guards nothing: every start counts as the first.
    explicit OrvaneSingleInstance (const juce::File& folder);
    ~OrvaneSingleInstance();

    bool isFirst() const { return first; }

    // The first instance: `onAnotherStart` runs on the message thread each
    // time a later start knocks, until this object is destroyed.
    void listen (std::function<void()> onAnotherStart);

    // A later start: knocks on the pipe of the instance that holds the
    // folder; false when none listened and answered within the time (its
    // message thread takes the knock off the pipe; a hung app does not).
    static bool knockOnFirstInstance (const juce::File& folder, int timeoutMilliseconds);

    // A later start's whole hand-over: the knock, and when it reaches nobody
    // (a plain file or a folder where the pipe belongs, an app that hangs)
    // the sentence on `errors` that says why no window came up.
    static bool bringFirstInstanceToFront (const juce::File& folder, int timeoutMilliseconds, std::ostream& errors);

    // The files in the folder.
    static juce::File lockFile (const juce::File& folder);
    static juce::File pipeFile (const juce::File& folder);

private:
    class Listener;

    juce::File folder;
    std::unique_ptr<juce::InterProcessLock> lock;
    bool first = true;
    std::unique_ptr<Listener> listener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneSingleInstance)
};
