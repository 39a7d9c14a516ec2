#pragma once

#include "data/library/A6ExchangeDocument.h"

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Writes the environment's saves on a thread of its own, so that a save of a
// large library never holds the window: the message thread takes the save
// (the document, see A6Librarian::ExchangeSave) and hands it over; the writer
// runs the whole judged write of it as one unit, one save at a time, in the
// order they were handed over.
//
// Each save is the whole environment: one still waiting is replaced by a
// newer save of the same file, never one being written. Whoever reads or
// replaces the file, or changes which file is current, waits for the saves
// first (waitForPendingSaves); the destructor writes every save still waiting
// before it returns, so none is lost when the editor closes.
//
// The lines a write says are kept, in order, until the message thread takes
// them for the log (takeSaid). GUI-free: nothing here posts a message.
class A6DocumentWriter
{
public:
    // Runs on the writer's thread; returns the lines the save says.
    using Write = std::function<juce::String (const A6Librarian::ExchangeSave&)>;

    explicit A6DocumentWriter (Write writeToUse);
    ~A6DocumentWriter();

    A6DocumentWriter (const A6DocumentWriter&) = delete;
    A6DocumentWriter& operator= (const A6DocumentWriter&) = delete;

    void enqueue (A6Librarian::ExchangeSave save);

    // Returns once every save handed over so far has been written.
    void waitForPendingSaves();
    bool hasPendingSaves() const;

    // The lines of the saves written since the last call, in their order.
    juce::String takeSaid();

    // A held writer starts no save until it is released, until someone waits
    // for its saves, or until it is destroyed: a test can look at the saves
    // waiting and at the files before any is written.
    void hold();
    void release();

    // How many saves have been written.
    int getSavesWritten() const;

private:
    void run();

    const Write write;
    mutable std::mutex lock;
    std::condition_variable wake, done;
    std::deque<A6Librarian::ExchangeSave> waiting;
    juce::String said;
    int savesWritten = 0;
    int waiters = 0;
    bool writing = false;
    bool held = false;
    bool stopping = false;
    // Last: it starts once everything it reads is there.
    std::thread thread;
};
