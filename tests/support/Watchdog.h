#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

// Runs `work` on a thread of its own and gives back what it returns. A call
// that does not end within `limit` is a hang, which no test can recover from
// (the thread cannot be stopped), so the whole test program then fails at
// once, naming `what`, instead of hanging until CTest's time-out.
template <typename Work>
auto finishesWithin (std::chrono::seconds limit, const char* what, Work&& work)
{
    auto running = std::async (std::launch::async, std::forward<Work> (work));
    if (running.wait_for (limit) != std::future_status::ready)
    {
        std::fprintf (stderr, "%s did not end within %lld s: it hangs.\n", what, (long long) limit.count());
        std::fflush (stderr);
        std::_Exit (EXIT_FAILURE);
    }
    return running.get();
}

// For work that must stay on the calling thread (a window is built on the
// message thread): while this lives, a thread of its own waits `limit`, and
// if the work has not ended by then the whole test program fails at once,
// naming `what`.
class HangAlarm
{
public:
    HangAlarm (std::chrono::seconds limit, const char* what)
        : watcher ([this, limit, what]
                   {
                       std::unique_lock<std::mutex> lock (mutex);
                       if (! ended.wait_for (lock, limit, [this] { return done; }))
                       {
                           std::fprintf (stderr, "%s did not end within %lld s: it hangs.\n", what,
                                         (long long) limit.count());
                           std::fflush (stderr);
                           std::_Exit (EXIT_FAILURE);
                       }
                   })
    {
    }

    ~HangAlarm()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            done = true;
        }
        ended.notify_all();
        watcher.join();
    }

    HangAlarm (const HangAlarm&) = delete;
    HangAlarm& operator= (const HangAlarm&) = delete;

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watcher;
};
