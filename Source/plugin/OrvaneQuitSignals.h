#pragma once

#include <csignal>
#include <functional>

// SIGTERM and SIGHUP (a logout, a shutdown, `kill`) quit the standalone app
// as its window's close does: every save asked for is written, then the app
// exits. JUCE 7.0.5 catches only SIGINT, so either signal ended the process
// at once, and the saves the writer thread still held, or typed notes still
// waiting out their quiet period, were lost.
//
// The handler only writes a byte to a pipe (async-signal-safe); the message
// thread reads it and asks the app to quit. While this object exists
// neither signal ends the process: one that comes while the app quits is
// taken and changes nothing, so the saves are still written (SIGKILL still
// ends a process that never finishes). Once the app quits, they stay taken
// until the process is gone (takeUntilExit). Interrupted system calls restart, so no write of
// the writer thread sees one. Only the standalone app makes this: the plug-in
// leaves signals to its host. One at a time per process.
class OrvaneQuitSignals
{
public:
    // `quitAsked` runs on the message thread for each signal taken while
    // this object exists and the message loop runs.
    explicit OrvaneQuitSignals (std::function<void()> quitAsked);
    // The signals act as they did before it, unless takeUntilExit was called.
    ~OrvaneQuitSignals();

    // For a quit that has begun: from now until the process is gone the
    // signals stay taken and change nothing, `quitAsked` is not called again
    // (one quit at a time), and the destructor leaves them taken. Their
    // default action, back in the last milliseconds before the exit, would
    // end a quit whose saves are written by the signal instead of exit 0.
    // Message thread.
    void takeUntilExit();

    OrvaneQuitSignals (const OrvaneQuitSignals&) = delete;
    OrvaneQuitSignals& operator= (const OrvaneQuitSignals&) = delete;

private:
    std::function<void()> quitAsked;
    bool takenUntilExit = false;
    int readEnd = -1;
    struct sigaction previousActions[2] {};
};
