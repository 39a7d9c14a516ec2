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
    void paint (juce::Graphics& g) override;

    // Transparent over the sidebar pane; the pane's colour while the panel is
    // stacked over an open popup, so the popup does not show through it.
    juce::Colour backgroundColour { juce::Colours::transparentBlack };

    // The selection by the panels' rule, then a fresh report.
    void setSelectedTargetIds (std::vector<juce::String> ids);
    void refresh();

    A6LayoutOverrideStore* layoutStore = nullptr;
    std::vector<juce::String> selectedTargetIds;

    juce::Label headingLabel;
    juce::TextEditor reportBox;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutAttributesPanel)
};

// The report of the selected items: name, id, role, bounds, the style values
// in effect, page, association, NRPN and group, one block per registered id.
juce::String buildLayoutAttributesReport (const A6LayoutOverrideStore* store, const std::vector<juce::String>& ids);

// The LED colour in effect, as the properties panel's combo names it:
// "GREEN", "RED", "ORANGE" or "WHITE".
juce::String effectiveLayoutLedColourName (const A6LayoutOverrideStore::Target& target,
                                           const A6LayoutOverrideStore::StyleOverride& style);
