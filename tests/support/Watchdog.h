#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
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
