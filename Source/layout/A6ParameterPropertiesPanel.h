#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

// The PARAMETER PROPERTIES tool of layout mode: edits the style override of
// one selected layout item. Only the rows the item's capabilities allow are
// shown, and the layout stacks just the visible ones.
class A6ParameterPropertiesPanel : public juce::Component
{
public:
    A6ParameterPropertiesPanel();
    ~A6ParameterPropertiesPanel() override;

    void resized() override;
    void paint (juce::Graphics& g) override;

    // Transparent over the sidebar pane; the pane's colour while the panel is
    // stacked over an open popup, so the popup does not show through it.
    juce::Colour backgroundColour { juce::Colours::transparentBlack };

    // The selection by the layout panels' rule; the first id is the one edited.
    void setSelectedTargetIds (std::vector<juce::String> ids);
    void updateFieldsFromSelection();
    // The fields as one complete style for the edited item, through the callback.
    void applyProperties();
    // The style without the fields this panel edits, through the callback.
    void resetProperties();

    static void configureDecimalField (juce::TextEditor& field);
    static void configureIntegerField (juce::TextEditor& field);
    static void configureTextField (juce::TextEditor& field);

    std::function<void (const juce::String& id, A6LayoutOverrideStore::StyleOverride style)> onStyleOverrideChanged;
    A6LayoutOverrideStore* layoutStore = nullptr;
    bool updatingFields = false;
    juce::String primaryTargetId;
    std::vector<juce::String> selectedTargetIds;
    // What the TEXT field was given by the last refresh: a field that still
    // shows it was not typed into.
    juce::String textFieldShownText;

    juce::Label titleLabel;
    juce::Label itemLabel;
    juce::Label roleLabel;
    juce::Label buttonColourLabel;
    juce::ComboBox buttonColourChooser;
    juce::Label ledColourLabel;
    juce::ComboBox ledColourChooser;
    juce::Label fontSizeLabel;
    juce::TextEditor fontSizeField;
    juce::Label visualSizeLabel;
    juce::TextEditor visualSizeField;
    juce::Label lcdScaleLabel;
    juce::TextEditor lcdScaleField;
    juce::Label lcdPadXLabel;
    juce::TextEditor lcdPadXField;
    juce::Label lcdPadYLabel;
    juce::TextEditor lcdPadYField;
    juce::Label lcdShiftYLabel;
    juce::TextEditor lcdShiftYField;
    juce::Label textShiftYLabel;
    juce::TextEditor textShiftYField;
    juce::Label textLabel;
    juce::TextEditor textField;
    juce::TextButton boldButton { "BOLD" };
    juce::TextButton applyButton { "APPLY" };
    juce::TextButton resetButton { "RESET" };
    juce::Label hintLabel;

    // Every child that is shown only for an item that allows it.
    std::vector<juce::Component*> getEditingChildren();
    std::vector<juce::TextEditor*> getFields();
    // The registered target of the primary id, or null; its stored style.
    const A6LayoutOverrideStore::Target* getEditedTarget() const;
    A6LayoutOverrideStore::StyleOverride getStoredStyle() const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ParameterPropertiesPanel)
};
