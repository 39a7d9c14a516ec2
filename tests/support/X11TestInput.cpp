/*
 * Drives and observes an X display for tests through plain Xlib. Each HostWindow has a connection
 * of its own, while the input, window lookup and pixel functions share one that opens on first
 * use. Both kinds come from openHostConnection, which records them so that the error handler can
 * tell the host's errors from others. Window changes and fake input are followed by XSync, so the
 * server has processed them before the call returns. Without a display, calls do nothing or return
 * false, zero or empty results.
 */
#include "X11TestInput.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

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
        const std::scoped_lock lock (connectionsLock);
        // Entries stay after a connection closes; only the pointer value is compared. The lock is
        // not held during Xlib calls, because the error handler takes it too.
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
    // The id is meant for use from other connections, so the server must know the window before
    // the constructor returns.
    XSync (d, False);
}

HostWindow::~HostWindow()
{
    if (display == nullptr)
        return;
    auto* d = static_cast<Display*> (display);
    // This also destroys any windows placed inside, whichever connection made them.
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
    // Opened once and kept for the whole process. A failure is remembered too: without XTEST the
    // connection is closed and later calls get null.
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

// Windows of other programs may go while they are looked at: the errors that
// brings are passed over (Xlib's own handler would end the process).
class IgnoredErrors
{
public:
    // Xlib has one handler per process, so errors of other connections are ignored as well while
    // this object lives.
    explicit IgnoredErrors (Display* d) : display (d), previous (XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; }))
    {
    }
    ~IgnoredErrors()
    {
        // Errors arrive late, so those of requests already made must be collected before the
        // previous handler returns.
        XSync (display, False);
        XSetErrorHandler (previous);
    }
    IgnoredErrors (const IgnoredErrors&) = delete;
    IgnoredErrors& operator= (const IgnoredErrors&) = delete;

private:
    Display* display;
    XErrorHandler previous;
};

// The caller's request is queued while the argument is evaluated, so XSync here delivers it. `ok`
// is the XTEST call's own result.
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
    // X reports the wheel as buttons: 4 for up, 5 for down, one press and release per notch.
    const auto button = up ? 4 : 5;
    return pressButton (button, true) && pressButton (button, false);
}
int windowDepthAt (int x, int y)
{
    auto* d = inputConnection();
    if (d == nullptr)
        return 0;
    auto depth = 0;
    auto window = DefaultRootWindow (d);
    // Descends one level per round, always translating from root coordinates. For a view inside a
    // host window: root to host gives 1, host to view gives 2, then no child is found and 2 is
    // returned.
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
bool typeText (const char* text)
{
    auto* d = inputConnection();
    if (d == nullptr)
        return false;
    for (const auto* c = text; *c != 0; ++c)
    {
        // Keysyms go by name: a letter or digit names itself, a space is "space". No Shift is
        // pressed. On failure, the characters before it have already been typed.
        const std::string name = *c == ' ' ? std::string ("space") : std::string (1, *c);
        const auto key = XKeysymToKeycode (d, XStringToKeysym (name.c_str()));
        if (key == 0 || ! sent (d, XTestFakeKeyEvent (d, key, True, CurrentTime))
            || ! sent (d, XTestFakeKeyEvent (d, key, False, CurrentTime)))
            return false;
    }
    return true;
}

ShownWindow findShownWindow (const char* name)
{
    auto* d = inputConnection();
    if (d == nullptr)
        return {};
    const IgnoredErrors ignored (d);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (! XQueryTree (d, DefaultRootWindow (d), &root, &parent, &children, &count))
        return {};
    ShownWindow found;
    for (unsigned i = 0; i < count && found.id == 0; ++i)
    {
        // JUCE names its windows in an encoding XFetchName does not read:
        // the name's bytes are compared (the same in each for ASCII).
        XWindowAttributes attributes {};
        XTextProperty windowName {};
        // The length is compared before the bytes, so memcmp stays within `name` and a longer
        // title with the same beginning does not match.
        if (XGetWindowAttributes (d, children[i], &attributes) && attributes.map_state == IsViewable
            && XGetWMName (d, children[i], &windowName) && windowName.value != nullptr && windowName.format == 8
            && windowName.nitems == std::strlen (name)
            && std::memcmp (windowName.value, name, windowName.nitems) == 0)
        {
            Window child = 0;
            // Finds where the window's own origin lies on the root. The id is set only if this
            // succeeds, so a window that has just gone is not reported.
            if (XTranslateCoordinates (d, children[i], root, 0, 0, &found.x, &found.y, &child))
            {
                found.id = children[i];
                found.width = attributes.width;
                found.height = attributes.height;
            }
        }
        if (windowName.value != nullptr)
            XFree (windowName.value);
    }
    if (children != nullptr)
        XFree (children);
    return found;
}

std::vector<std::uint32_t> screenPixels (int x, int y, int width, int height)
{
    auto* d = inputConnection();
    if (d == nullptr || width <= 0 || height <= 0)
        return {};
    const IgnoredErrors ignored (d);
    auto* image = XGetImage (d, DefaultRootWindow (d), x, y, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    std::vector<std::uint32_t> pixels;
    pixels.reserve ((size_t) (width * height));
    // The pixel at (column, row) lands at row * width + column: with width 4, column 1 of row 2 is
    // index 9.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back ((std::uint32_t) XGetPixel (image, column, row));
    XDestroyImage (image);
    return pixels;
}
unsigned long long screenHash (int x, int y, int width, int height)
{
    const auto pixels = screenPixels (x, y, width, height);
    if (pixels.empty())
        return 0;
    // FNV-1a over the pixels.
    auto hash = 14695981039346656037ull;
    for (const auto pixel : pixels)
        hash = (hash ^ pixel) * 1099511628211ull;
    // Zero is kept for "no pixels", so a real hash of zero becomes 1.
    return hash == 0 ? 1 : hash;
}
namespace
{
std::atomic<int> errorsOnTheHostsConnections { 0 }, errorsOnOtherConnections { 0 };

int hostsErrorHandler (Display* d, XErrorEvent*)
{
    const std::scoped_lock lock (connectionsLock);
    // The condition picks one of the two atomic counters, and that one is incremented.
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
    // Xlib only reveals the current handler by replacing it, so it is swapped out and put straight
    // back.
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
        // Uses the recorded input connection, so the host's handler counts the error under
        // onTheHostsConnections.
        XGetWindowAttributes (d, (Window) 0x1fffffff, &attributes);
        XSync (d, False);
    }
}
} // namespace X11TestInput
