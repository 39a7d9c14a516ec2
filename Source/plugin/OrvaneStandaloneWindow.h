#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The standalone app's desktop window: it shows the content it is given (the
// scaled main window) in the design's 5:4 shape, sized down to a smaller
// screen.
class OrvaneStandaloneWindow : public juce::DocumentWindow
{
public:
    OrvaneStandaloneWindow (const juce::String& name, std::unique_ptr<juce::Component> content);

    void closeButtonPressed() override;

    // Restores, shows and raises the window with the keyboard focus: what a
    // musician who starts the app a second time expects to see.
    void showInFront();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneStandaloneWindow)
};
