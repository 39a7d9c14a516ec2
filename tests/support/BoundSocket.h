#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A Unix socket bound at a path, as a program that listens there leaves one:
// something that is neither a file nor a folder, though juce::File takes it
// for a folder. Closed with this object; the name stays until the test's
// folder goes.
class BoundSocket
{
public:
    explicit BoundSocket (const juce::File& where)
    {
        const auto path = where.getFullPathName().toStdString();
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        fd = path.size() < sizeof (address.sun_path) ? ::socket (AF_UNIX, SOCK_STREAM, 0) : -1;
        if (fd < 0)
            return;
        std::copy (path.begin(), path.end(), address.sun_path);
        bound = ::bind (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0;
    }
    ~BoundSocket()
    {
        if (fd >= 0)
            ::close (fd);
    }
    BoundSocket (const BoundSocket&) = delete;
    BoundSocket& operator= (const BoundSocket&) = delete;

    bool isBound() const noexcept { return bound; }

private:
    int fd = -1;
    bool bound = false;
};
