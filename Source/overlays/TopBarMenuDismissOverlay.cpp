/*
 * Passes each mouse press on to the owner's callback, if set.
 */
#include "overlays/TopBarMenuDismissOverlay.h"

TopBarMenuDismissOverlay::~TopBarMenuDismissOverlay() = default;

void TopBarMenuDismissOverlay::mouseDown (const juce::MouseEvent&)
{
    if (onDismiss)
        onDismiss();
}
