#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>
#include <vector>

// The control panel of layout mode, shown in a sidebar pane: the current
// selection with its bounds and style fields, and every layout command as a
// button, on two pages (SELECT and SIZE). It reads the store and never changes
// it: each edit and command leaves through a callback, and the main window
// carries it out and pushes the resulting selection back with
// setSelectedTargetId or setSelectedTargetIds.
class A6LayoutEditPanel : public juce::Component
{
public:
    using BoundsEdit = std::pair<juce::String, juce::Rectangle<int>>;
    using Style = A6LayoutOverrideStore::StyleOverride;

    static constexpr int selectPage = 0;
    static constexpr int sizePage = 1;

    A6LayoutEditPanel();
    ~A6LayoutEditPanel() override;

    //==== State =============================================================
    A6LayoutOverrideStore* layoutStore = nullptr;
    bool updatingFields = false;
    int currentPage = selectPage;
    juce::String primaryTargetId;
    std::vector<juce::String> selectedTargetIds;
    // What the TEXT field was given by the last refresh: a field that still
    // shows it was not typed into.
    juce::String textFieldShownText;
    // Item id n of the target chooser lists targets[choiceTargetIndices[n - 1]].
    std::vector<size_t> choiceTargetIndices;

    //==== Callbacks (installed by the main window) ==========================
    std::function<void (const juce::String& id)> onTargetSelected;
    std::function<void (const juce::String& id, juce::Rectangle<int> bounds)> onBoundsChanged;
    std::function<void (const std::vector<BoundsEdit>& edits)> onBoundsBatchChanged;
    std::function<void (const juce::String& id, Style style)> onStyleChanged;
    std::function<void (const juce::String& id)> onResetTarget;
    std::function<void()> onResetAll;
    std::function<void()> onUndo;
    std::function<void()> onDeselect;
    std::function<void()> onFitPage;
    std::function<void (const std::vector<juce::String>& memberIds)> onGroupPresetSelected;
    std::function<void (const juce::String& id)> onBringToFront;
    std::function<void (const juce::String& id)> onSendToBack;
    std::function<void (const juce::String& id)> onGroup;
    std::function<void (const juce::String& id)> onLockGroup;
    std::function<void (const juce::String& id)> onUnlockGroup;
    std::function<void (const juce::String& id)> onUngroup;
    std::function<void()> onSave;
    std::function<void()> onSaveAs;
    std::function<void()> onLoad;
    std::function<void()> onRevert;

    //==== Operations ========================================================
    void refreshTargets();
    void rebuildTargetChoices();
    void updateFieldsFromSelection();
    void applyFields();
    std::vector<juce::String> getValidSelectedTargetIds() const;
    juce::Rectangle<int> getSelectionBounds (const std::vector<juce::String>& ids) const;
    void setSelectedTargetId (juce::String id);
    void setSelectedTargetIds (std::vector<juce::String> ids);
    void setCurrentPage (int page);
    void updatePageVisibility();
    void resized() override;
    void paint (juce::Graphics& g) override;

    // Transparent over the sidebar pane; the pane's colour while the panel is
    // stacked over an open popup, so the popup does not show through it.
    juce::Colour backgroundColour { juce::Colours::transparentBlack };

    // Item id of the group preset whose members are exactly the valid
    // selection, in any order; 0 when none is.
    int getMatchingGroupPresetComboId() const;

    static void configureField (juce::TextEditor& field);
    static void configureDecimalField (juce::TextEditor& field);

    //==== Children, in construction order ===================================
    juce::TextEditor searchField;
    juce::ComboBox targetChooser;
    juce::ComboBox groupPresetChooser;
    juce::TextButton selectTab { "SELECT" }, sizeTab { "SIZE" };
    juce::Label selectionLabel;
    juce::Label groupLabel;
    juce::Label xLabel, yLabel, widthLabel, heightLabel;
    juce::TextEditor xField, yField, widthField, heightField;
    juce::Label fontLabel;
    juce::TextEditor fontField;
    juce::Label visualLabel;
    juce::TextEditor visualField;
    juce::Label textLabel;
    juce::TextEditor textField;
    juce::TextButton boldButton { "BOLD" };
    juce::TextButton applyButton { "APPLY" }, selectButton { "SELECT" }, deselectButton { "DESELECT" },
        undoButton { "UNDO" }, fitPageButton { "FIT PAGE" }, frontButton { "FRONT" }, backButton { "BACK" },
        groupButton { "GROUP" }, lockButton { "LOCK" }, unlockButton { "UNLOCK" }, ungroupButton { "UNGROUP" },
        swapBoundsButton { "SWAP BOUNDS" }, revertButton { "REVERT" }, resetButton { "RESET" },
        resetAllButton { "RESET ALL" }, saveButton { "SAVE" }, saveAsButton { "SAVE AS" }, loadButton { "LOAD" };

private:
    void chooseTarget();
    void chooseGroupPreset();
    void swapBounds();
    void clearSelectionFields (bool keepBounds);
    const A6LayoutOverrideStore::Target* findTarget (const juce::String& id) const;

    // Runs a command that takes the primary id, when there is one.
    void withPrimary (const std::function<void (const juce::String&)>& command) const;

    std::vector<juce::TextEditor*> allFields();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutEditPanel)
};

// The selection rule of every layout panel's setter: trimmed, no empty ids,
// no repeats, in order of first appearance.
std::vector<juce::String> cleanLayoutSelection (const std::vector<juce::String>& ids);
