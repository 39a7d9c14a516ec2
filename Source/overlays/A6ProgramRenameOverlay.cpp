#include "overlays/A6ProgramRenameOverlay.h"

#include "data/library/A6ProgramNames.h"
#include "style/A6Palette.h"

A6ProgramRenameOverlay::A6ProgramRenameOverlay (juce::String current, juce::String label, juce::Colour accent,
                                                int maximumLength, juce::String allowed,
                                                std::function<void (juce::String)> renameCallback,
                                                std::function<void()> cancelCallback)
    : currentName (current.trim()),
      programLabel (std::move (label)),
      accentColour (accent),
      maxLength (maximumLength),
      allowedCharacters (std::move (allowed)),
      onRename (std::move (renameCallback)),
      onCancel (std::move (cancelCallback))
{
    setWantsKeyboardFocus (true);

    configureFieldLabel (currentNameLabel, "CURRENT NAME");
    configureFieldLabel (newNameLabel, "NEW NAME");
    addAndMakeVisible (currentNameLabel);
    addAndMakeVisible (newNameLabel);

    configureNameEditor (currentNameEditor);
    currentNameEditor.setText (currentName, false);
    currentNameEditor.setReadOnly (true);
    currentNameEditor.setInterceptsMouseClicks (false, false);

    configureNameEditor (newNameEditor);
    newNameEditor.setInputRestrictions (maxLength, allowedCharacters);
    newNameEditor.setTooltip ("Enter a new A6 Program name using 1 to 16 printable characters.");
    newNameEditor.onTextChange = [this] { updateValidationState(); };
    newNameEditor.onReturnKey = [this] { triggerRename(); };
    newNameEditor.onEscapeKey = [this] { cancel(); };

    validationLabel.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xc7));
    validationLabel.setFont (juce::Font (13.0f));
    validationLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (validationLabel);

    for (auto* button : { &renameButton, &cancelButton })
    {
        button->setLookAndFeel (&buttonLookAndFeel);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        addAndMakeVisible (*button);
    }
    renameButton.onClick = [this] { triggerRename(); };
    cancelButton.onClick = [this] { cancel(); };

    updateValidationState();
}

A6ProgramRenameOverlay::~A6ProgramRenameOverlay()
{
    renameButton.setLookAndFeel (nullptr);
    cancelButton.setLookAndFeel (nullptr);
}

void A6ProgramRenameOverlay::configureFieldLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setFont (juce::Font (12.0f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centredLeft);
}

void A6ProgramRenameOverlay::configureNameEditor (juce::TextEditor& editor)
{
    editor.setMultiLine (false);
    editor.setJustification (juce::Justification::centredLeft);
    editor.setFont (juce::Font (18.0f, juce::Font::bold));
    setA6LcdTextEditorColours (editor, true);
    addAndMakeVisible (editor);
}

void A6ProgramRenameOverlay::parentHierarchyChanged()
{
    for (auto* editor : { &currentNameEditor, &newNameEditor })
    {
        setA6LcdTextEditorColours (*editor, true);
        editor->applyColourToAllText (editor->findColour (juce::TextEditor::textColourId));
    }
}

juce::String A6ProgramRenameOverlay::getValidatedName() const
{
    return A6ProgramNames::getValidatedName (newNameEditor.getText(), maxLength, allowedCharacters);
}

void A6ProgramRenameOverlay::updateValidationState()
{
    const auto validation =
        A6ProgramNames::validateRename (newNameEditor.getText(), currentName, maxLength, allowedCharacters);
    renameButton.setEnabled (validation.isNew);
    validationLabel.setText (validation.message, juce::dontSendNotification);
}

void A6ProgramRenameOverlay::triggerRename()
{
    if (finished || ! renameButton.isEnabled())
        return;
    const auto name = getValidatedName();
    if (name.isEmpty())
        return;
    finished = true;
    if (onRename != nullptr)
        onRename (name);
}

void A6ProgramRenameOverlay::cancel()
{
    if (finished)
        return;
    finished = true;
    if (onCancel != nullptr)
        onCancel();
}

bool A6ProgramRenameOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    if (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown())
        return false;
    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        if (! renameButton.isEnabled())
            return false;
        triggerRename();
        return true;
    }
    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        cancel();
        return true;
    }
    return false;
}

juce::Rectangle<int> A6ProgramRenameOverlay::getPanelBounds() const
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto pw = juce::jmin (juce::jmax (width, 560) - 140, 560);
    const auto ph = juce::jmin (juce::jmax (height, 400) - 120, 318);
    return { width / 2 - pw / 2, height / 2 - ph / 2, pw, ph };
}

void A6ProgramRenameOverlay::resized()
{
    const auto panel = getPanelBounds();
    const auto x = panel.getX() + 28;
    const auto w = panel.getWidth() - 56;
    const auto py = panel.getY();
    currentNameLabel.setBounds (x, py + 72, w, 18);
    currentNameEditor.setBounds (x, py + 94, w, 34);
    newNameLabel.setBounds (x, py + 144, w, 18);
    newNameEditor.setBounds (x, py + 166, w, 34);
    validationLabel.setBounds (x, py + 205, w, 28);

    const auto buttonY = py + panel.getHeight() - 56;
    const auto cancelX = panel.getX() + (panel.getWidth() - 292) / 2 + 28;
    cancelButton.setBounds (cancelX, buttonY, 112, 36);
    renameButton.setBounds (cancelX + 124, buttonY, 112, 36);
}

void A6ProgramRenameOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0x94));

    const auto panel = getPanelBounds();
    const auto panelArea = panel.toFloat().reduced (0.5f);
    g.setColour (juce::Colour (0xff050607));
    g.fillRoundedRectangle (panelArea, 6.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    g.drawRoundedRectangle (panelArea, 6.0f, 1.6f);

    const juce::Rectangle<float> strip ((float) panel.getX() + 22.0f, (float) panel.getY() + 18.0f,
                                        (float) panel.getWidth() - 44.0f, 34.0f);
    g.setColour (accentColour);
    g.fillRoundedRectangle (strip, 5.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x3d));
    g.drawRoundedRectangle (strip, 5.0f, 1.0f);

    const juce::Rectangle<int> titleArea (panel.getX() + 36, panel.getY() + 22, panel.getWidth() - 72, 26);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    g.drawText ("RENAME PROGRAM", titleArea, juce::Justification::centredLeft, false);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xb8));
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    g.drawText (programLabel, titleArea, juce::Justification::centredRight, false);
}
