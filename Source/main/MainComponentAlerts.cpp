#include "main/MainComponent.h"

// The alert flow belongs to the alert host; the window only supplies the
// title bar colour of its current layout colour.
void MainComponent::showA6Alert (juce::String title, juce::String message, std::vector<A6AlertButtonSpec> buttons,
                                 std::function<void (int)> onResult, bool compact)
{
    alertOverlay.show (std::move (title), std::move (message), std::move (buttons), std::move (onResult), compact,
                       A6AlertHost::titleBarColourFor (layoutColorChoice.menu.getSelectedId(), palette));
}

void MainComponent::showA6InfoAlert (juce::String title, juce::String message)
{
    alertOverlay.showInfo (std::move (title), std::move (message),
                           A6AlertHost::titleBarColourFor (layoutColorChoice.menu.getSelectedId(), palette));
}
