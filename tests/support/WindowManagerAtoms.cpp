/*
 * Creates the atoms on a connection held by a function-local static, so the work runs once per
 * process however often it is called; call it before the first window opens.
 */
#include "WindowManagerAtoms.h"

#include <X11/Xlib.h>

#include <initializer_list>

void ensureWindowManagerAtoms()
{
    // The connection stays open: the server forgets its atoms when its last
    // client leaves.
    static Display* const display = []
    {
        auto* d = XOpenDisplay (nullptr);
        // The null is kept, so later calls do not try again.
        if (d == nullptr)
            return d;
        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                                  "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                                  "_NET_WM_STATE_HIDDEN", "_NET_FRAME_EXTENTS", "_NET_WORKAREA", "_MOTIF_WM_HINTS",
                                  "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_WINDOW_TYPE_NORMAL",
                                  "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE" })
            XInternAtom (d, name, False);
        XSync (d, False);
        return d;
    }();
    (void) display;
}
