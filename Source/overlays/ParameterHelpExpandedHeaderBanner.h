#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The dark banner above the expanded parameter help: the caption
// "PARAMETER NAME:" and the parameter's name in the dot-matrix font, every
// name at the same dot size.
class ParameterHelpExpandedHeaderBanner : public juce::Component
{
public:
    ParameterHelpExpandedHeaderBanner() = default;
    ~ParameterHelpExpandedHeaderBanner() override;

    // Both repaint only when the value changes. The name is trimmed; an empty
    // one shows "TEMPO".
    void setParameterName (const juce::String& name);
    void setUseWhiteName (bool shouldUseWhite);

    // The dot size that fits 22 wide characters into the name area.
    float getNameDotSize() const;
    juce::Rectangle<int> getNameArea() const;

    void paint (juce::Graphics& g) override;

    juce::String parameterName { "TEMPO" };
    bool useWhiteName = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterHelpExpandedHeaderBanner)
};
