#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The coloured banner over every section of the pages. Owners set the title,
// colour and outline directly (the layout colour theme rewrites the last two)
// and repaint.
class SectionHeader : public juce::Component
{
public:
    SectionHeader() = default;
    explicit SectionHeader (const juce::String& titleText)
        : title (titleText)
    {
    }
    ~SectionHeader() override;

    // Reports every release, even on a disabled header: a header is a label
    // that happens to be clickable, not a control that can be switched off.
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    // The filled banner and the title's text box for a header of w x h.
    static juce::Rectangle<float> getBannerArea (int width, int height);
    static juce::Rectangle<int> getTitleArea (int width, int height);

    juce::String title;
    juce::Colour bannerColour{0xff17457d};
    bool drawOutline = false;
    std::function<void()> onClick;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SectionHeader)
};
