/*
 * Hands saves from the calling threads to one worker through a deque guarded by a mutex. enqueue
 * works at the back and run at the front; wake tells the worker to look again, and done tells
 * waiters that a save has ended.
 */
#include "data/library/A6DocumentWriter.h"

A6DocumentWriter::A6DocumentWriter (Write writeToUse)
    : write (std::move (writeToUse))
    , thread ([this] { run(); })
{
}

A6DocumentWriter::~A6DocumentWriter()
{
    {
        const std::scoped_lock guard (lock);
        stopping = true;
    }
    wake.notify_all();
    // Returns once run has emptied the deque; stopping overrides a hold.
    thread.join();
}

// Compares just the last entry, which keeps the order: with A, B waiting, a new B replaces B, but
// a new A is added behind it.
void A6DocumentWriter::enqueue (A6Librarian::ExchangeSave save)
{
    {
        const std::scoped_lock guard (lock);
        // The newer save holds everything the older one would have written.
        if (! waiting.empty() && waiting.back().file == save.file)
            waiting.back() = std::move (save);
        else
            waiting.push_back (std::move (save));
    }
    wake.notify_all();
}

void A6DocumentWriter::waitForPendingSaves()
{
    std::unique_lock guard (lock);
    // Counted before the notify, so that a held worker finds a reason to start.
    ++waiters;
    wake.notify_all();
    // A save being written has already left the deque, so an empty deque alone does not mean
    // finished.
    done.wait (guard, [this] { return waiting.empty() && ! writing; });
    --waiters;
}

bool A6DocumentWriter::hasPendingSaves() const
{
    const std::scoped_lock guard (lock);
    return ! waiting.empty() || writing;
}

juce::String A6DocumentWriter::takeSaid()
{
    const std::scoped_lock guard (lock);
    return std::exchange (said, {});
}

void A6DocumentWriter::hold()
{
    const std::scoped_lock guard (lock);
    held = true;
}

void A6DocumentWriter::release()
{
    {
        const std::scoped_lock guard (lock);
        held = false;
    }
    wake.notify_all();
}

int A6DocumentWriter::getSavesWritten() const
{
    const std::scoped_lock guard (lock);
    return savesWritten;
}

void A6DocumentWriter::run()
{
    std::unique_lock guard (lock);
    for (;;)
    {
        wake.wait (
            guard, [this]
            { return (stopping && waiting.empty()) || (! waiting.empty() && (! held || waiters > 0 || stopping)); });
        // The wait ends with an empty deque only when stopping is set.
        if (waiting.empty())
            return;

        auto save = std::move (waiting.front());
        waiting.pop_front();
        // Set before the unlock, or the writer would look idle during the write.
        writing = true;
        guard.unlock();
        auto saveSaid = write (save);
        // The document goes with its last reference here, off the message
        // thread, as it was written.
        save = {};
        guard.lock();
        writing = false;
        // Added under the same lock that clears writing, so a waiter that returns finds these
        // lines in takeSaid.
        said += saveSaid;
        ++savesWritten;
        done.notify_all();
    }
}
