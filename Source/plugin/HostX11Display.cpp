// Xlib's declarations and JUCE's own of its X11 window system, in this
// translation unit alone (Xlib's macros clash with names elsewhere).
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/HostX11Display.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace HostX11Display
{
namespace
{
using juce::X11Symbols;
using juce::XWindowSystem;

// The atoms JUCE 7.0.5 looks up only if they exist and then names window
// properties by, set or read on every window (WM_PROTOCOLS, WM_STATE), with
// the others of the same lookup. Any client may create them; Xlib's own
// XSetWMProtocols does.
constexpr const char* atomsJuceOnlyLooksUp[] { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                                               "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                                               "_NET_WM_STATE_HIDDEN" };

// JUCE's connection while it is open; null otherwise. Read by the error
// handler on whatever thread reads a connection.
std::atomic<::Display*> displayOfOurs { nullptr };
std::atomic<XErrorHandler> handlerBefore { nullptr };
std::mutex handlerLock;
bool handlerInstalled = false;
// Changed only on JUCE's message thread or while it is held (the wrapper
// lets an AtomsBeforeJucesDisplay go under the message manager's lock, on
// whichever thread the host makes the plug-in's objects).
X11Symbols::XNextEvent realNextEvent = nullptr;
X11Symbols::XCloseDisplay realCloseDisplay = nullptr;

int handleError (::Display* display, XErrorEvent* error)
{
    if (display != nullptr && display == displayOfOurs.load())
    {
        // No request from here: Xlib forbids them in an error handler.
        juce::Logger::outputDebugString ("Orvane: X error " + juce::String ((int) error->error_code) + " (request "
                                         + juce::String ((int) error->request_code) + "."
                                         + juce::String ((int) error->minor_code) + ", resource 0x"
                                         + juce::String::toHexString ((juce::int64) error->resourceid)
                                         + ") in its window, ignored");
        return 0;
    }
    if (auto* before = handlerBefore.load())
        return before (display, error);
    return 0;
}

void installErrorHandler (X11Symbols& symbols)
{
    const std::scoped_lock lock (handlerLock);
    if (handlerInstalled)
        return;
    const auto before = symbols.xSetErrorHandler (handleError);
    handlerBefore = before == handleError ? nullptr : before;
    handlerInstalled = true;
}

// Only when ours is still the one installed: a handler installed since may
// pass errors on to ours, which then stays (and never installs itself twice).
void removeErrorHandler (X11Symbols& symbols)
{
    const std::scoped_lock lock (handlerLock);
    if (! handlerInstalled)
        return;
    const auto current = symbols.xSetErrorHandler (handlerBefore.load());
    if (current != handleError)
    {
        symbols.xSetErrorHandler (current);
        return;
    }
    handlerInstalled = false;
}

//==============================================================================
// The fields of a pointer event that routing needs, whichever its type.
struct Pointer
{
    ::Window window, root;
    ::Time time;
    int x, y, xRoot, yRoot;
    unsigned int state;
};

std::optional<Pointer> pointerOf (const XEvent& event)
{
    switch (event.type)
    {
        case ButtonPress:
        case ButtonRelease:
        {
            const auto& e = event.xbutton;
            return Pointer { e.window, e.root, e.time, e.x, e.y, e.x_root, e.y_root, e.state };
        }
        case MotionNotify:
        {
            const auto& e = event.xmotion;
            return Pointer { e.window, e.root, e.time, e.x, e.y, e.x_root, e.y_root, e.state };
        }
        case EnterNotify:
        case LeaveNotify:
        {
            const auto& e = event.xcrossing;
            return Pointer { e.window, e.root, e.time, e.x, e.y, e.x_root, e.y_root, e.state };
        }
        default:
            return std::nullopt;
    }
}

constexpr unsigned int anyButton = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;

juce::ComponentPeer* peerOfWindow (::Window window)
{
    for (auto i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i))
            if ((::Window) (juce::pointer_sized_uint) peer->getNativeHandle() == window)
                return peer;
    return nullptr;
}

juce::Point<int> localPointOf (juce::ComponentPeer& peer, int physicalX, int physicalY)
{
    return (juce::Point<float> ((float) physicalX, (float) physicalY) / (float) peer.getPlatformScaleFactor()).roundToInt();
}

// The release of the button JUCE holds down (the left one first), in the
// drag's window, where the pointer is.
XEvent releaseOfTheDrag (::Display* display, const XEvent& cause, const Pointer& pointer, juce::ComponentPeer& dragPeer)
{
    XEvent release {};
    auto& r = release.xbutton;
    r.type = ButtonRelease;
    r.serial = cause.xany.serial;
    r.send_event = True;
    r.display = display;
    r.window = (::Window) (juce::pointer_sized_uint) dragPeer.getNativeHandle();
    r.root = pointer.root;
    r.subwindow = None;
    r.time = pointer.time;
    r.x_root = pointer.xRoot;
    r.y_root = pointer.yRoot;
    r.same_screen = True;
    const auto scale = dragPeer.getPlatformScaleFactor();
    const auto local = dragPeer.globalToLocal (juce::Point<float> ((float) pointer.xRoot, (float) pointer.yRoot) / (float) scale);
    r.x = juce::roundToInt ((double) local.x * scale);
    r.y = juce::roundToInt ((double) local.y * scale);

    const auto held = juce::ModifierKeys::currentModifiers;
    r.button = Button1;
    if (! held.isLeftButtonDown() && held.isMiddleButtonDown())
        r.button = Button2;
    else if (! held.isLeftButtonDown() && held.isRightButtonDown())
        r.button = X11Symbols::getInstance()->xGetPointerMapping (display, nullptr, 0) == 2 ? Button2 : Button3;
    r.state = (pointer.state & ~anyButton) | (r.button == Button1 ? Button1Mask : r.button == Button2 ? Button2Mask : Button3Mask);
    return release;
}

using PutBackEvent = int (*) (::Display*, XEvent*);

PutBackEvent putBackEvent()
{
    static juce::DynamicLibrary xlib ("libX11.so.6");
    static const auto function = reinterpret_cast<PutBackEvent> (xlib.getFunction ("XPutBackEvent"));
    return function;
}

// Set once a drag has been ended for its window: the rest of the user's
// action (the button still held, its release) reaches no window.
bool restOfALostDrag = false;
int releasesBeforeThisEvent = 0;

// Routes the pointer events of JUCE's windows as the server did, before
// JUCE takes them, one at a time and in order:
// - during a drag, a press, release or move the server reports for another
//   of JUCE's windows cannot belong to the drag (the server reports a drag's
//   events to the window it began in while that window is on the screen):
//   the event goes back to the head of the queue and JUCE takes the drag's
//   release first; what is left of the action (moves and crossings with the
//   button held, its release) then goes to no window. A few releases in a
//   row at most, should JUCE still see a drag after them;
// - otherwise the window the server reports a press, move or entry for is
//   the one under the pointer there: JUCE judges that by the order it keeps
//   of its own windows, which knows nothing of a host hiding one, and would
//   give the event to a hidden window at the same place. The reported
//   window goes to the front of that order first.
void route (::Display* display, XEvent& event)
{
    const auto pointer = pointerOf (event);
    auto* peer = pointer.has_value() ? peerOfWindow (pointer->window) : nullptr;
    if (peer == nullptr)
        return;

    if (restOfALostDrag)
    {
        const auto held = (pointer->state & anyButton) != 0;
        if (event.type == ButtonPress || ! held)
            restOfALostDrag = false;
        else
        {
            if (event.type == ButtonRelease)
                restOfALostDrag = false;
            event.xany.window = None;
            return;
        }
    }

    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    if (mouse.isDragging())
    {
        auto* dragged = mouse.getComponentUnderMouse();
        auto* dragPeer = dragged != nullptr ? dragged->getPeer() : nullptr;
        const auto put = putBackEvent();
        if (dragPeer == nullptr || dragPeer == peer || put == nullptr || releasesBeforeThisEvent >= 3
            || event.type == EnterNotify || event.type == LeaveNotify)
        {
            releasesBeforeThisEvent = 0;
            return;
        }
        ++releasesBeforeThisEvent;
        const auto release = releaseOfTheDrag (display, event, *pointer, *dragPeer);
        put (display, &event);
        event = release;
        restOfALostDrag = true;
        return;
    }
    releasesBeforeThisEvent = 0;

    const auto entered = event.type == EnterNotify && event.xcrossing.mode == NotifyNormal;
    if ((event.type == ButtonPress || event.type == MotionNotify || entered)
        && ! peer->contains (localPointOf (*peer, pointer->x, pointer->y), true))
        peer->handleBroughtToFront();
}

int nextEvent (::Display* display, XEvent* event)
{
    const auto result = realNextEvent (display, event);
    if (display == displayOfOurs.load())
        route (display, *event);
    return result;
}

int closeDisplay (::Display* display)
{
    const auto result = realCloseDisplay (display);
    if (display != nullptr && display == displayOfOurs.load())
    {
        displayOfOurs = nullptr;
        removeErrorHandler (*X11Symbols::getInstance());
    }
    return result;
}

// JUCE loads its Xlib functions into pointers with each connection it opens.
// Only its teardown closes a display, so that pointer may change at any time;
// the next event's only while JUCE's event loop cannot be running.
void takeOverJucesClose (X11Symbols& symbols)
{
    if (symbols.xCloseDisplay != closeDisplay)
    {
        realCloseDisplay = symbols.xCloseDisplay;
        symbols.xCloseDisplay = closeDisplay;
    }
}

void takeOverJucesNextEvent (X11Symbols& symbols)
{
    if (symbols.xNextEvent != nextEvent)
    {
        realNextEvent = symbols.xNextEvent;
        symbols.xNextEvent = nextEvent;
    }
}

// JUCE's connection, once it is open: its errors stay here from then on.
XWindowSystem* watchJucesDisplay()
{
    auto* windows = XWindowSystem::getInstanceWithoutCreating();
    if (windows == nullptr || ! windows->isX11Available() || windows->getDisplay() == nullptr)
        return nullptr;
    auto& symbols = *X11Symbols::getInstance();
    displayOfOurs = windows->getDisplay();
    installErrorHandler (symbols);
    takeOverJucesClose (symbols);
    return windows;
}
} // namespace

AtomsBeforeJucesDisplay::AtomsBeforeJucesDisplay()
{
    if (XWindowSystem::getInstanceWithoutCreating() != nullptr)
        return;
    auto& symbols = *X11Symbols::getInstance();
    if (! symbols.loadAllSymbols())
        return;
    // The display JUCE opens.
    const auto* name = std::getenv ("DISPLAY");
    auto* ours = symbols.xOpenDisplay (name != nullptr && *name != 0 ? name : ":0.0");
    if (ours == nullptr)
        return;
    for (const auto* atom : atomsJuceOnlyLooksUp)
        symbols.xInternAtom (ours, atom, False);
    symbols.xSync (ours, False);
    display = ours;
}

AtomsBeforeJucesDisplay::~AtomsBeforeJucesDisplay()
{
    if (display != nullptr)
        if (auto* symbols = X11Symbols::getInstanceWithoutCreating())
            symbols->xCloseDisplay (static_cast<::Display*> (display));
    watchJucesDisplay();
}

void prepareForWindows()
{
    XWindowSystem::getInstance();
    if (watchJucesDisplay() != nullptr)
        takeOverJucesNextEvent (*X11Symbols::getInstance());
}
} // namespace HostX11Display
