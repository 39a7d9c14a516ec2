#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// An invisible click catcher laid over the window behind an open top-bar menu
// or popup: a press anywhere on it tells the owner to close the popup.
class TopBarMenuDismissOverlay : public juce::Component
{
public:
    TopBarMenuDismissOverlay() = default;
    ~TopBarMenuDismissOverlay() override;

    void mouseDown (const juce::MouseEvent& event) override;

    std::function<void()> onDismiss;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TopBarMenuDismissOverlay)
};
