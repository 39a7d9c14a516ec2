#pragma once

// What a key press means to the main window, in its order of precedence:
// Ctrl (Command) shortcuts first, then (in layout mode) the layout overlay,
// then the arrows. The window runs the overlay between the two steps.
namespace A6KeyShortcuts
{
enum class CommandAction
{
    none, // not a shortcut of ours: go on with the next step
    copy,
    paste,
    swallow, // Ctrl+L outside diagnostic mode: consumed, nothing happens
    enterLayoutMode,
    exitLayoutMode,
};

// `character` is the key's text character; only c, v and l (either case) count.
CommandAction commandAction (bool commandHeld, int character, bool diagnosticMode, bool layoutMode);

enum class Arrow
{
    none,
    up,
    down,
    left,
    right,
};

struct ArrowAction
{
    enum class Kind
    {
        notConsumed,
        nudgeLastNrpn,  // direction
        moveGrid,       // slotStep, groupStep
        nudgeParameter, // direction; consumed only when the nudge was made
    };
    Kind kind = Kind::notConsumed;
    int direction = 0;
    int slotStep = 0;
    int groupStep = 0;
};

// `anyModifier`: Shift, Ctrl, Alt or Command held.
ArrowAction arrowAction (Arrow arrow, bool anyModifier, bool diagnosticMode, bool programGridShown);
} // namespace A6KeyShortcuts
