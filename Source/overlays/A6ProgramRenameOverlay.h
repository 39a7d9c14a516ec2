#pragma once

#include "style/A6ButtonLookAndFeels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The modal prompt that renames a USER Program: the current name, a box for
// the new one validated as it is typed, RENAME and CANCEL over a dark
// backdrop that covers the whole window. Either callback is called at most
// once, and never both; the owner deletes the prompt afterwards, outside the
// callback.
class A6ProgramRenameOverlay : public juce::Component
{
public:
    A6ProgramRenameOverlay (juce::String currentName, juce::String programLabel, juce::Colour accentColour,
                            int maxLength, juce::String allowedCharacters, std::function<void (juce::String)> onRename,
                            std::function<void()> onCancel);
    ~A6ProgramRenameOverlay() override;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    // The editors take the LCD colours of the window they are shown in.
    void parentHierarchyChanged() override;

    void updateValidationState();
    juce::String getValidatedName() const;
    void triggerRename();
    void cancel();

    static void configureFieldLabel (juce::Label& label, const juce::String& text);
    void configureNameEditor (juce::TextEditor& editor);

    const juce::String currentName;
    const juce::String programLabel;
    const juce::Colour accentColour;
    const int maxLength;
    const juce::String allowedCharacters;

    juce::Label currentNameLabel;
    juce::TextEditor currentNameEditor;
    juce::Label newNameLabel;
    juce::TextEditor newNameEditor;
    juce::Label validationLabel;
    juce::TextButton renameButton { "RENAME" };
    juce::TextButton cancelButton { "CANCEL" };
    A6AlertButtonLookAndFeel buttonLookAndFeel;

private:
    // The panel for the overlay's present size.
    juce::Rectangle<int> getPanelBounds() const;

    std::function<void (juce::String)> onRename;
    std::function<void()> onCancel;
    bool finished = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ProgramRenameOverlay)
};
