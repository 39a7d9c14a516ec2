#pragma once

// The second process of the bare-display test: it runs on an X server of its
// own with no window manager, on which nothing has made the window manager's
// atoms, and plays a host that shows the plug-in's editor there. With mode
// "own handler" the host installs an X error handler of its own first. It
// prints "lived" and returns 0 when the host lived through the editor's
// life, the host's window destroyed before the view went (every error of
// Orvane's window kept from the host's handler, every error of the host's
// reaching it, and the host's handler installed again once the plug-in is
// gone); otherwise what went wrong, and 1.
int runBareDisplayProbe (const char* mode);
