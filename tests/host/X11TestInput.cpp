#include "X11TestInput.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace X11TestInput
{
HostWindow::HostWindow (int x, int y, int width, int height)
{
    auto* d = XOpenDisplay (nullptr);
    if (d == nullptr)
        return;
    display = d;
    window = XCreateSimpleWindow (d, DefaultRootWindow (d), x, y, (unsigned) width, (unsigned) height, 0, 0, 0);
    XMapWindow (d, window);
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

namespace
{
Display* inputConnection()
{
    static Display* const display = []() -> Display*
    {
        auto* d = XOpenDisplay (nullptr);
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

unsigned long long screenHash (int x, int y, int width, int height)
{
    auto* d = inputConnection();
    if (d == nullptr || width <= 0 || height <= 0)
        return 0;
    auto* image = XGetImage (d, DefaultRootWindow (d), x, y, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    // FNV-1a over the pixels.
    auto hash = 14695981039346656037ull;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            hash = (hash ^ XGetPixel (image, column, row)) * 1099511628211ull;
    XDestroyImage (image);
    return hash == 0 ? 1 : hash;
}
} // namespace X11TestInput
