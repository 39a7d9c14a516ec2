#pragma once

// JUCE's windows inside a host's process on Linux: JUCE opens an X display
// connection of its own beside the host's, and on it the windows of every
// instance of the plug-in in the process. Three things JUCE 7.0.5 leaves to
// whoever hosts it are settled here, for that connection alone:
// - the window manager's atoms that JUCE only looks up (WM_PROTOCOLS,
//   WM_STATE, ...) exist before JUCE opens the connection: on a display with
//   no window manager, JUCE would set and read properties named by atom 0;
// - an X error on that connection is written to the debug output and
//   dropped, while errors on any other connection go to the handler that was
//   there before (the host's, or Xlib's, which ends the process): a plug-in
//   installs no handler of JUCE's, so Xlib's default one ended the host over
//   an error in Orvane's window. The handler before is put back when JUCE
//   closes the connection, if no one has put another in since;
// - a pointer event reaches the window the X server gave it to. JUCE keeps
//   one mouse state for all its windows in the process and judges which of
//   them lies under the pointer by an order of its own, which knows nothing
//   of a host hiding a window: with another instance's window hidden at the
//   same place, JUCE gave the press, drag or move in the shown window to the
//   hidden one, whose instance took the edit. And when a host hides the
//   window a drag began in, the server hands the rest of the user's action,
//   release included, to the window under the pointer, and JUCE went on
//   dragging the hidden window's control with it. Every pointer event of
//   JUCE's connection is seen before JUCE takes it: a window the server
//   gives an event to goes to the front of JUCE's order, and an event for
//   another window during a drag ends the drag first (JUCE gets its release
//   in the drag's own window) and gives what is left of that action to no
//   window.
namespace HostX11Display
{
// JUCE's VST3 wrapper opens JUCE's connection as it makes the first object of
// the plug-in in the process (its message thread opens it as it starts).
// While one of these lives, made before, the atoms above exist on the
// display JUCE opens, kept by a connection of its own (a server forgets
// what clients made once the last has gone). As it goes, the errors of
// JUCE's connection, open by then, stay here: it changes what JUCE's message
// thread reads, so it goes only while that thread is held (the message
// manager's lock). Nothing happens without a display, or when JUCE's
// connection is open already.
class AtomsBeforeJucesDisplay
{
public:
    AtomsBeforeJucesDisplay();
    ~AtomsBeforeJucesDisplay();

private:
    void* display = nullptr;

    AtomsBeforeJucesDisplay (const AtomsBeforeJucesDisplay&) = delete;
    AtomsBeforeJucesDisplay& operator= (const AtomsBeforeJucesDisplay&) = delete;
};

// Before the plug-in's editor makes its window, every time (JUCE may have
// closed and opened its connection since), while JUCE's event loop cannot
// run (the wrapper makes the editor under JUCE's message manager lock).
void prepareForWindows();
} // namespace HostX11Display
