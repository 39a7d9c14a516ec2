#pragma once

// A bare X server (Xvfb with no window manager) lacks the atoms a window
// manager would have created. JUCE looks several of them up only if they
// exist and then sets properties with the missing (zero) atom, which the
// server rejects. Creating them first lets windows open as on a desktop.
void ensureWindowManagerAtoms();
