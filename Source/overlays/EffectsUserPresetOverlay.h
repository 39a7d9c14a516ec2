#pragma once

#include "style/A6ButtonLookAndFeels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The one overlay for every kind of user preset (effects, one envelope, one
// panel section). It darkens the whole window and shows a small centred
// panel in one of two states: the list (choose a preset, then LOAD, SAVE or
// DELETE) and name entry (type a name, then SAVE or CANCEL). It only shows
// names and reports commands; its owner decides what a preset is, answers
// each command by handing it a fresh list, and deletes it after `onClose`.
class EffectsUserPresetOverlay : public juce::Component
{
public:
    static constexpr int panelWidth = 440;
    static constexpr int listPanelHeight = 218;
    static constexpr int nameEntryPanelHeight = 230;

    // Positions passed to onLoad and onDelete are list positions: an item's
    // id minus one. onSave receives the trimmed name, at most 24 characters,
    // never empty. Any callback may be empty.
    EffectsUserPresetOverlay (juce::String title, juce::Colour accentColour, std::function<void (int)> onLoad,
                              std::function<void()> onBeginSave, std::function<void (int)> onDelete,
                              std::function<void (juce::String)> onSave, std::function<void()> onClose);
    ~EffectsUserPresetOverlay() override;

    // Replaces the list (empty names are left out but keep their position)
    // and selects the given position, else the first, else nothing.
    void setPresetNames (const juce::StringArray& names, int selectedIndex);
    // Back to the list state, selecting that position when there is one.
    void showPresetList (int index);

    // LAYOUT COLOR: the title bar and the focused name field take it.
    void setAccentColour (juce::Colour colour);
    juce::Colour getAccentColour() const noexcept { return accentColour; }

    const juce::String& getTitle() const noexcept { return title; }
    bool isInNameEntryMode() const noexcept { return nameEntryMode; }
    // The position of the selected item, -1 for none.
    int getSelectedPosition() const;
    juce::Rectangle<int> getPanelBounds() const;
    // The header as the panel shows it in its present state.
    juce::String getHeaderText() const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void mouseDown (const juce::MouseEvent& event) override;

private:
    void configureButton (juce::TextButton& button, const juce::String& text, std::function<void()> onClick);
    void beginNameEntry();
    void saveNamedPreset();
    void updateButtonStates();
    void updateVisibility();

    juce::String title;
    juce::Colour accentColour;
    A6AlertButtonLookAndFeel buttonLookAndFeel;

public:
    // The children, in stacking order.
    juce::ComboBox presetList;
    juce::Label namePromptLabel;
    juce::TextEditor nameField;
    juce::TextButton loadButton, saveButton, deleteButton, confirmSaveButton, cancelButton, closeButton;

private:
    bool nameEntryMode = false;
    std::function<void (int)> onLoad;
    std::function<void()> onBeginSave;
    std::function<void (int)> onDelete;
    std::function<void (juce::String)> onSave;
    std::function<void()> onClose;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectsUserPresetOverlay)
};
