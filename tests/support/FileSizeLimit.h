#pragma once

#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A disk that fills up, without root and without a disk: with RLIMIT_FSIZE a
// process's files may grow to the limit and no further. A write that crosses
// it takes the bytes up to the limit and reports success with the shorter
// count; the next one fails with EFBIG (SIGXFSZ, which would end the process,
// is ignored). That is what a nearly full disk does, with ENOSPC in place of
// EFBIG. Files that are already larger can still be read.

// Lowers the soft limit of this whole process while it lives (the test's own
// thread is the only one writing files then) and puts the old one back.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t bytes)
    {
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        ::getrlimit (RLIMIT_FSIZE, &previous);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        ::setrlimit (RLIMIT_FSIZE, &lowered);
    }

    ~ScopedFileSizeLimit()
    {
        ::setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

    ScopedFileSizeLimit (const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator= (const ScopedFileSizeLimit&) = delete;

private:
    rlimit previous {};
    void (*previousHandler) (int) = SIG_DFL;
};

// Runs `body` in a child process under the limit and returns the text it
// returned (the child's only way to report: its memory is its own), or
// "<child failed>" when it did not end normally. The child ends with _exit,
// so none of the parent's exit work runs twice.
inline std::string runWithFileSizeLimit (rlim_t bytes, const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe (fds) != 0)
        return "<no pipe>";
    const auto pid = ::fork();
    if (pid < 0)
    {
        ::close (fds[0]);
        ::close (fds[1]);
        return "<no child>";
    }
    if (pid == 0)
    {
        ::close (fds[0]);
        std::string text;
        {
            const ScopedFileSizeLimit limit (bytes);
            text = body();
        }
        for (size_t sent = 0; sent < text.size();)
        {
            const auto n = ::write (fds[1], text.data() + sent, text.size() - sent);
            if (n <= 0)
                ::_exit (2);
            sent += (size_t) n;
        }
        ::_exit (0);
    }
    ::close (fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read (fds[0], buffer, sizeof (buffer))) > 0;)
        text.append (buffer, (size_t) n);
    ::close (fds[0]);
    int status = 0;
    ::waitpid (pid, &status, 0);
    return WIFEXITED (status) && WEXITSTATUS (status) == 0 ? text : "<child failed>";
}
