/*
 * Maps a key press and the current modes to a value naming the action, with no state and no side
 * effects, so the caller carries the action out.
 */
#include "data/menus/A6KeyShortcuts.h"

namespace A6KeyShortcuts
{
CommandAction commandAction (bool commandHeld, int character, bool diagnosticMode, bool layoutMode)
{
    if (! commandHeld)
        return CommandAction::none;
    // Folds only ASCII capitals, so Shift or Caps Lock makes no difference: 'V' is 86 - 65 + 97 =
    // 118, which is 'v'.
    const auto lower = (character >= 'A' && character <= 'Z') ? character - 'A' + 'a' : character;
    switch (lower)
    {
        case 'c':
            return CommandAction::copy;
        case 'v':
            return CommandAction::paste;
        case 'l':
            if (! diagnosticMode)
                return CommandAction::swallow;
            return layoutMode ? CommandAction::exitLayoutMode : CommandAction::enterLayoutMode;
        default:
            return CommandAction::none;
    }
}

ArrowAction arrowAction (Arrow arrow, bool anyModifier, bool diagnosticMode, bool programGridShown)
{
    ArrowAction action;
    if (arrow == Arrow::none || anyModifier)
        return action;

    const auto vertical = arrow == Arrow::up || arrow == Arrow::down;
    // Also -1 for left and right, but it is read only where the arrow is known to be vertical.
    const auto direction = arrow == Arrow::up ? 1 : -1;
    // Before the grid: in diagnostic mode up and down never move the grid.
    if (diagnosticMode && vertical)
        return { ArrowAction::Kind::nudgeLastNrpn, direction, 0, 0 };

    if (programGridShown)
    {
        switch (arrow)
        {
            case Arrow::up:
                // The signs are the reverse of a nudge: up lowers the slot step by one here, while
                // it raises a value by one.
                return { ArrowAction::Kind::moveGrid, 0, -1, 0 };
            case Arrow::down:
                return { ArrowAction::Kind::moveGrid, 0, 1, 0 };
            case Arrow::left:
                return { ArrowAction::Kind::moveGrid, 0, 0, -1 };
            case Arrow::right:
                return { ArrowAction::Kind::moveGrid, 0, 0, 1 };
            case Arrow::none:
                break;
        }
        // Arrow::none has already returned above; its case only completes the switch.
        return action;
    }

    if (vertical)
        return { ArrowAction::Kind::nudgeParameter, direction, 0, 0 };
    return action;
}
} // namespace A6KeyShortcuts
