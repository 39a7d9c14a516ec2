/*
 * Drives the X server for the tests: plain windows to host an editor, pointer and button input
 * through XTEST, and a count of X errors split by whose connection raised them. Each HostWindow
 * has a connection of its own, while the input functions share one that is opened on first use.
 * All of them come from openHostConnection, which records them so that the error handler can tell
 * them from other connections in the process. Counting starts with installHostErrorHandler.
 */
#include "X11TestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <mutex>
#include <set>

namespace X11TestInput
{
namespace
{
// The connections of the host's own, open or closed.
std::mutex connectionsLock;
std::set<Display*> hostConnections;

Display* openHostConnection()
{
    auto* d = XOpenDisplay (nullptr);
    if (d != nullptr)
    {
        // Held for the insert alone, with no Xlib call inside, because the error handler takes the
        // same lock.
        const std::scoped_lock lock (connectionsLock);
        hostConnections.insert (d);
    }
    return d;
}
} // namespace

HostWindow::HostWindow (int x, int y, int width, int height)
{
    auto* d = openHostConnection();
    if (d == nullptr)
        return;
    display = d;
    window = XCreateSimpleWindow (d, DefaultRootWindow (d), x, y, (unsigned) width, (unsigned) height, 0, 0, 0);
    XMapWindow (d, window);
    // Waits until the server has made the window, so that another connection can use its id at
    // once.
    XSync (d, False);
}

HostWindow::~HostWindow()
{
    if (display == nullptr)
        return;
    auto* d = static_cast<Display*> (display);
    XDestroyWindow (d, window);
    XCloseDisplay (d);
}

void HostWindow::resize (int width, int height)
{
    if (display == nullptr)
        return;
    auto* d = static_cast<Display*> (display);
    XResizeWindow (d, window, (unsigned) width, (unsigned) height);
    XSync (d, False);
}

void HostWindow::setVisible (bool visible)
{
    if (display == nullptr)
        return;
    auto* d = static_cast<Display*> (display);
    if (visible)
        XMapRaised (d, window);
    else
        XUnmapWindow (d, window);
    XSync (d, False);
}

namespace
{
Display* inputConnection()
{
    // Set up once, on the first call; a failure is kept too, so later calls also return null.
    static Display* const display = []() -> Display*
    {
        auto* d = openHostConnection();
        int event = 0, error = 0, major = 0, minor = 0;
        if (d != nullptr && ! XTestQueryExtension (d, &event, &error, &major, &minor))
        {
            XCloseDisplay (d);
            return nullptr;
        }
        return d;
    }();
    return display;
}

// The fake event is already requested when this runs, as it is the argument `ok`. The sync waits
// for the server to process it; true doesn't mean that a window has reacted.
bool sent (Display* d, int ok)
{
    XSync (d, False);
    return ok != 0;
}
} // namespace

bool movePointer (int x, int y)
{
    auto* d = inputConnection();
    return d != nullptr && sent (d, XTestFakeMotionEvent (d, DefaultScreen (d), x, y, CurrentTime));
}

bool pressButton (int button, bool down)
{
    auto* d = inputConnection();
    return d != nullptr && sent (d, XTestFakeButtonEvent (d, (unsigned) button, down ? True : False, CurrentTime));
}

bool turnWheel (bool up)
{
    // X reports a wheel notch as a press and release of button 4 (up) or 5 (down).
    const auto button = up ? 4 : 5;
    return pressButton (button, true) && pressButton (button, false);
}
// Counts the nested windows under a screen point by stepping from the root to the child that holds
// it. A point on a window directly in the root with one viewable child there gives 2; the bare
// root gives 0, as does having no connection.
int windowDepthAt (int x, int y)
{
    auto* d = inputConnection();
    if (d == nullptr)
        return 0;
    auto depth = 0;
    auto window = DefaultRootWindow (d);
    for (;;)
    {
        Window child = 0;
        int childX = 0, childY = 0;
        if (! XTranslateCoordinates (d, DefaultRootWindow (d), window, x, y, &childX, &childY, &child) || child == 0)
            return depth;
        XWindowAttributes attributes {};
        if (! XGetWindowAttributes (d, child, &attributes) || attributes.map_state != IsViewable)
            return depth;
        ++depth;
        window = child;
    }
}

namespace
{
std::atomic<int> errorsOnTheHostsConnections { 0 }, errorsOnOtherConnections { 0 };

// Xlib keeps one handler per process, so errors of every connection arrive here. Returning lets
// the process go on, where Xlib's default handler would end it.
int hostsErrorHandler (Display* d, XErrorEvent*)
{
    const std::scoped_lock lock (connectionsLock);
    ++(hostConnections.count (d) != 0 ? errorsOnTheHostsConnections : errorsOnOtherConnections);
    return 0;
}
} // namespace

void installHostErrorHandler()
{
    XSetErrorHandler (hostsErrorHandler);
}

bool hostErrorHandlerIsInstalled()
{
    // Xlib has no call that only reads the handler, so this swaps one in to learn the current one,
    // then puts that back.
    const auto current = XSetErrorHandler (hostsErrorHandler);
    XSetErrorHandler (current);
    return current == hostsErrorHandler;
}

HostErrors hostErrorsSeen()
{
    return { errorsOnTheHostsConnections.load(), errorsOnOtherConnections.load() };
}

void makeAnErrorOfTheHosts()
{
    if (auto* d = inputConnection())
    {
        XWindowAttributes attributes {};
        // Waits for the server's answer, so the error has reached the handler by the time it
        // returns.
        XGetWindowAttributes (d, (Window) 0x1fffffff, &attributes);
        XSync (d, False);
    }
}
} // namespace X11TestInput
