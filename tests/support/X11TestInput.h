#pragma once

// Plain X11 for the host and window tests, kept out of the files that include
// JUCE or the VST3 SDK (Xlib's macros clash with their names).

#include <cstdint>
#include <vector>

namespace X11TestInput
{
// A top-level window of its own connection to the display, mapped at (x, y)
// of the screen (the virtual displays have no window manager to move it),
// as a host's window that a plug-in's view is attached to. Every call on one
// thread.
class HostWindow
{
public:
    HostWindow (int x, int y, int width, int height);
    ~HostWindow();

    // Zero when there is no display.
    unsigned long getId() const noexcept { return window; }
    void resize (int width, int height);
    // Unmapped, as a host hides a window it keeps, or mapped again above
    // every other window.
    void setVisible (bool visible);

private:
    void* display = nullptr;
    unsigned long window = 0;

    HostWindow (const HostWindow&) = delete;
    HostWindow& operator= (const HostWindow&) = delete;
};

// Input as the X server gets it from a user (the XTEST extension), on a
// connection of its own; false when there is no display or no XTEST. Screen
// coordinates. One thread at a time.
bool movePointer (int x, int y);
bool pressButton (int button, bool down);
// One notch of the wheel, away from the user (up) or towards.
bool turnWheel (bool up);
// How many windows deep the point (x, y) of the screen lies: 0 on the root
// window alone, 1 on a top-level window, 2 on a window inside that one.
int windowDepthAt (int x, int y);
// A hash of the pixels the screen shows in a rectangle (what a user sees
// there, whichever window painted it); 0 when there is no display.
unsigned long long screenHash (int x, int y, int width, int height);

// Types the text as keys pressed and released on the keyboard (lower-case
// letters, digits and spaces); false when a key is missing.
bool typeText (const char* text);

// A top-level window another program shows: the first viewable one whose name
// is `name`, with its place on the screen; a zero id when there is none.
struct ShownWindow
{
    unsigned long id = 0;
    int x = 0, y = 0, width = 0, height = 0;
};
ShownWindow findShownWindow (const char* name);

// The pixels of an area of the screen, row by row; empty when there is no
// display or the area is off the screen.
std::vector<std::uint32_t> screenPixels (int x, int y, int width, int height);

// An X error handler of the host's own, as a host that installs one has:
// it counts the errors of the host's connections (this file's) and those of
// any other connection apart. Xlib keeps one handler for the whole process.
void installHostErrorHandler();
// Whether the host's handler is the one installed.
bool hostErrorHandlerIsInstalled();
struct HostErrors
{
    int onTheHostsConnections = 0;
    int onOtherConnections = 0;
};
HostErrors hostErrorsSeen();
// A request of the host's that the server refuses (the attributes of a
// window that does not exist), waited for: the error reaches whatever
// handler is installed.
void makeAnErrorOfTheHosts();
} // namespace X11TestInput
