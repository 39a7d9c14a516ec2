#pragma once

#include "data/control/A6MidiControlTargets.h"

#include <cstddef>
#include <vector>

// What a new main window holds before it loads anything from the library, as
// the host parameters' raw values. The processor gives its host parameters
// these values when it is created, so the host reads from the first moment
// what the window will show once it is opened; opening the editor then
// changes nothing the host reads. (What the window then loads at start, the
// selected slot's Program, reaches the host as any other edit does.)
namespace HostStartValues
{
// The effects page as the window builds it: voice mix at full level and
// centred, its output switched off to the main route, the analog distortion
// sending nothing at full output of the EASY type to the main route, and the
// first digital effect.
A6MidiControlTargets::InterfaceSnapshot effectsPageAtStart();

// The raw value a digital-effect grid cell (row 0 the CONFIG row, rows and
// columns 0..5) holds in a new window, whichever effect it belongs to: the
// default the host parameter of that place in the grid declares. Also what a
// cell shows when nothing, neither the synth nor the program, gave the
// selected effect a value for it. 0 outside the grid.
int gridCellStartRaw (std::size_t row, std::size_t column);

// Per row of hostAutomationTargets: a table parameter at its control's
// starting raw value (the two pulse widths centred on squareWidthCentre, the
// SQUARE WIDTH FIX preference), an effects-interface setting as
// effectsPageAtStart() gives it, and every grid cell and modulation field at
// its row's default, which is where the window starts them.
std::vector<int> windowStartRaws (double squareWidthCentre);
} // namespace HostStartValues
