#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The PARAMETER ATTRIBUTES tool of layout mode: a read-only report on the
// layout items selected in the overlay, under its heading.
class A6LayoutAttributesPanel : public juce::Component
{
public:
    A6LayoutAttributesPanel();
    ~A6LayoutAttributesPanel() override;

    void resized() override;

    A6LayoutOverrideStore* layoutStore = nullptr;
    std::vector<juce::String> selectedTargetIds;

    juce::Label headingLabel;
    juce::TextEditor reportBox;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutAttributesPanel)
};
