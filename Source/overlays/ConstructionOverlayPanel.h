#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A notice for a function of the synth this program does not offer yet: a
// title bar in the layout colour, a message and CLOSE.
class ConstructionOverlayPanel : public juce::Component
{
public:
    ConstructionOverlayPanel (const juce::String& title, const juce::String& text);
    ~ConstructionOverlayPanel() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Header, outline and CLOSE take the colour; the same colour again changes
    // nothing and repaints nothing.
    void setAccentColour (juce::Colour colour);

    std::function<void()> onClose;

    juce::Label titleLabel;
    juce::Label messageLabel;
    juce::TextButton closeButton { "CLOSE" };
    juce::Colour accentColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConstructionOverlayPanel)
};
