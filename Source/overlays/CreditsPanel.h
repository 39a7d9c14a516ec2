#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A card with the product name and a short credit text.
class CreditsPanel : public juce::Component
{
public:
    CreditsPanel();
    ~CreditsPanel() override;

    void paint (juce::Graphics& g) override;

    // The text the body starts with.
    juce::String creditsTitle { "Orvane" };

    static const char* const creditText;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CreditsPanel)
};
