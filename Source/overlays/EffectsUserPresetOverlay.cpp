/*
 * Shows user preset names and turns clicks and keys into callbacks, without loading or storing a
 * preset itself. The constructor wires the children, then showPresetList puts them into the list
 * state. From there nameEntryMode decides which children are visible, how tall the panel is and
 * what Escape does, so a change of that flag must be followed by updateVisibility. Item ids are
 * list positions plus one, because a ComboBox reserves id 0 for no selection. Programmatic
 * selections send no notification, so the methods that make them refresh the buttons by calling
 * updateButtonStates themselves.
 */
#include "overlays/EffectsUserPresetOverlay.h"

#include "data/presets/A6UserPresetStore.h"
#include "style/A6Palette.h"

namespace
{
const juce::Colour presetOverlayPanelFill { 0xff050607 };
const juce::Colour presetOverlayFieldBackground { 0xff16191b };
const juce::Colour presetOverlayFaintWhite = juce::Colours::white.withAlpha ((juce::uint8) 0x6b);
} // namespace

EffectsUserPresetOverlay::EffectsUserPresetOverlay (juce::String titleToShow, juce::Colour accent,
                                                    std::function<void (int)> load, std::function<void()> beginSave,
                                                    std::function<void (int)> remove,
                                                    std::function<void (juce::String)> save,
                                                    std::function<void()> close)
    : title (std::move (titleToShow)),
      accentColour (accent),
      onLoad (std::move (load)),
      onBeginSave (std::move (beginSave)),
      onDelete (std::move (remove)),
      onSave (std::move (save)),
      onClose (std::move (close))
{
    setWantsKeyboardFocus (true);
    // The overlay takes mouse clicks itself as well as letting its children have them, which is
    // how mouseDown hears of presses beside the panel.
    setInterceptsMouseClicks (true, true);

    for (auto* child : std::initializer_list<juce::Component*> { &presetList, &namePromptLabel, &nameField, &loadButton,
                                                                 &saveButton, &deleteButton, &confirmSaveButton,
                                                                 &cancelButton, &closeButton })
        addAndMakeVisible (*child);

    presetList.setTextWhenNothingSelected ("NO USER PRESETS");
    presetList.setTextWhenNoChoicesAvailable ("NO USER PRESETS");
    setA6LcdComboBoxColours (presetList, true);
    // Runs when the user picks an item. It just refreshes the buttons: nothing is loaded until
    // LOAD is clicked.
    presetList.onChange = [this] { updateButtonStates(); };

    namePromptLabel.setText ("ENTER NAME OF SAVED PRESET", juce::dontSendNotification);
    namePromptLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    namePromptLabel.setFont (juce::Font (14.0f, juce::Font::bold));
    namePromptLabel.setJustificationType (juce::Justification::centredLeft);

    nameField.setInputRestrictions (A6UserPresetFiles::maximumNameLength);
    nameField.setTextToShowWhenEmpty ("UP TO 24 CHARACTERS", presetOverlayFaintWhite);
    nameField.setColour (juce::TextEditor::backgroundColourId, presetOverlayFieldBackground);
    nameField.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    nameField.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    nameField.setColour (juce::TextEditor::outlineColourId, presetOverlayFaintWhite);
    nameField.setColour (juce::TextEditor::focusedOutlineColourId, accentColour);
    nameField.setFont (juce::Font (17.0f, juce::Font::bold));
    nameField.setJustification (juce::Justification::centredLeft);
    nameField.onTextChange = [this] { updateButtonStates(); };
    nameField.onReturnKey = [this]
    {
        // Return does not go through the button, so its enabled state is tested here. A name of
        // blanks alone is refused the same way for both.
        if (confirmSaveButton.isEnabled())
            saveNamedPreset();
    };
    // While the field has the focus, the text editor handles Escape itself, so the overlay's
    // keyPressed would not see it.
    nameField.onEscapeKey = [this] { showPresetList (getSelectedPosition()); };

    configureButton (loadButton, "LOAD", [this]
                     {
                         // The button is disabled while nothing is selected, so a click does not
                         // report position -1.
                         if (onLoad)
                             onLoad (getSelectedPosition());
                     });
    configureButton (saveButton, "SAVE", [this] { beginNameEntry(); });
    configureButton (deleteButton, "DELETE", [this]
                     {
                         if (onDelete)
                             onDelete (getSelectedPosition());
                     });
    configureButton (confirmSaveButton, "SAVE", [this] { saveNamedPreset(); });
    configureButton (cancelButton, "CANCEL", [this] { showPresetList (getSelectedPosition()); });
    configureButton (closeButton, "X", [this]
                     {
                         if (onClose)
                             onClose();
                     });
    closeButton.setTooltip ("CLOSE " + title + " USER PRESETS");

    // Position -1 asks for no particular item. The overlay is not on screen yet, so showPresetList
    // skips the keyboard focus here.
    showPresetList (-1);
}

EffectsUserPresetOverlay::~EffectsUserPresetOverlay()
{
    // Detaches the buttons from buttonLookAndFeel before the members are destroyed, so that none
    // of them still refers to it during teardown.
    for (auto* button : { &loadButton, &saveButton, &deleteButton, &confirmSaveButton, &cancelButton, &closeButton })
        button->setLookAndFeel (nullptr);
}

void EffectsUserPresetOverlay::configureButton (juce::TextButton& button, const juce::String& text,
                                                std::function<void()> onClick)
{
    button.setButtonText (text);
    buttonLookAndFeel.applyTo (button);
    button.onClick = std::move (onClick);
}

//==============================================================================
void EffectsUserPresetOverlay::setPresetNames (const juce::StringArray& names, int selectedIndex)
{
    presetList.clear (juce::dontSendNotification);
    // The id comes from the position in names, not from the count of items added. With "A", "",
    // "C" the ids are 1 and 3, so choosing "C" reports position 2 and matches the owner's
    // numbering.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].isNotEmpty())
            presetList.addItem (names[i], i + 1);

    const auto count = names.size();
    // A position outside the range, such as -1, falls through to the first item present. That
    // item's id is looked up because it need not be 1: position 0 may have had an empty name.
    if (selectedIndex >= 0 && selectedIndex < count)
    {
        // A position whose name was left out selects nothing.
        if (presetList.indexOfItemId (selectedIndex + 1) >= 0)
            presetList.setSelectedId (selectedIndex + 1, juce::dontSendNotification);
    }
    else if (presetList.getNumItems() > 0)
        presetList.setSelectedId (presetList.getItemId (0), juce::dontSendNotification);

    updateButtonStates();
}

// Serves as the way back from name entry and as the owner's way to choose an item. An unknown
// position keeps the present selection; the first item is taken just when nothing is selected.
void EffectsUserPresetOverlay::showPresetList (int index)
{
    // Must be cleared before updateVisibility, which reads it both for the children and, through
    // getPanelBounds, for the layout.
    nameEntryMode = false;
    if (index >= 0 && presetList.indexOfItemId (index + 1) >= 0)
        presetList.setSelectedId (index + 1, juce::dontSendNotification);
    else if (presetList.getNumItems() > 0 && presetList.getSelectedId() == 0)
        presetList.setSelectedId (presetList.getItemId (0), juce::dontSendNotification);

    updateVisibility();
    updateButtonStates();
    // Escape reaches keyPressed only while the overlay has the keyboard.
    if (isShowing())
        grabKeyboardFocus();
}

void EffectsUserPresetOverlay::beginNameEntry()
{
    // The callback runs before the flag is set. If it calls showPresetList, the switch to name
    // entry below still takes effect.
    if (onBeginSave)
        onBeginSave();
    nameEntryMode = true;
    // Also forgets the earlier text's undo history.
    nameField.clear();
    updateVisibility();
    updateButtonStates();
    // A component can take the keyboard focus only when it is on screen, so this comes after
    // updateVisibility.
    if (nameField.isShowing())
        nameField.grabKeyboardFocus();
}

void EffectsUserPresetOverlay::saveNamedPreset()
{
    // The name is tested again after normalising, as the button's state rests on a plain trim.
    // nameEntryMode is left alone here: the field stays open until showPresetList is called.
    const auto name = A6UserPresetFiles::normalisePresetName (nameField.getText());
    if (name.isNotEmpty() && onSave)
        onSave (name);
}

void EffectsUserPresetOverlay::setAccentColour (juce::Colour colour)
{
    if (colour == accentColour)
        return;
    accentColour = colour;
    // The editor keeps its own copy of the colour, so it has to be told. The title bar reads
    // accentColour at the next paint.
    nameField.setColour (juce::TextEditor::focusedOutlineColourId, accentColour);
    repaint();
}

int EffectsUserPresetOverlay::getSelectedPosition() const
{
    const auto id = presetList.getSelectedId();
    // Undoes the plus one of setPresetNames: id 3 gives 2, and id 0, nothing selected, gives -1.
    return id > 0 ? id - 1 : -1;
}

void EffectsUserPresetOverlay::updateButtonStates()
{
    const auto selected = presetList.getSelectedId() != 0;
    loadButton.setEnabled (selected);
    deleteButton.setEnabled (selected);
    // Trimmed first, so a field holding just spaces leaves SAVE disabled.
    confirmSaveButton.setEnabled (nameField.getText().trim().isNotEmpty());
    // Saving needs no selected item, so SAVE works on an empty list too.
    saveButton.setEnabled (true);
    cancelButton.setEnabled (true);
    closeButton.setEnabled (true);
}

void EffectsUserPresetOverlay::updateVisibility()
{
    for (auto* listChild : std::initializer_list<juce::Component*> { &presetList, &loadButton, &saveButton, &deleteButton })
        listChild->setVisible (! nameEntryMode);
    for (auto* entryChild :
         std::initializer_list<juce::Component*> { &namePromptLabel, &nameField, &confirmSaveButton, &cancelButton })
        entryChild->setVisible (nameEntryMode);
    // The overlay's own size does not change with the state, so JUCE would not call this. The
    // panel height does change, from 218 to 230 or back, which moves the panel's top edge and
    // everything placed from it.
    resized();
    repaint();
}

//==============================================================================
juce::Rectangle<int> EffectsUserPresetOverlay::getPanelBounds() const
{
    // In an 800 by 600 window the list panel starts at (180, 191) and the name entry panel at
    // (180, 185).
    const auto height = nameEntryMode ? nameEntryPanelHeight : listPanelHeight;
    return { (getWidth() - panelWidth) / 2, (getHeight() - height) / 2, panelWidth, height };
}

juce::String EffectsUserPresetOverlay::getHeaderText() const
{
    return nameEntryMode ? "SAVE " + title + " USER PRESET" : title + " USER PRESETS";
}

void EffectsUserPresetOverlay::resized()
{
    const auto panel = getPanelBounds();
    const auto x0 = panel.getX();
    const auto y0 = panel.getY();
    // Offsets count from the panel's corner. The button ends at 425, inside the title bar that
    // paint draws from 10 to 430.
    closeButton.setBounds (x0 + 397, y0 + 13, 28, 30);
    if (nameEntryMode)
    {
        namePromptLabel.setBounds (x0 + 28, y0 + 70, 384, 24);
        nameField.setBounds (x0 + 28, y0 + 102, 384, 38);
        confirmSaveButton.setBounds (x0 + 117, y0 + 164, 98, 36);
        cancelButton.setBounds (x0 + 225, y0 + 164, 98, 36);
    }
    else
    {
        // Children of the other state keep their old bounds, which does no harm as they are
        // hidden. The three buttons span 57 to 383, leaving 57 on both sides of the 440 wide
        // panel.
        presetList.setBounds (x0 + 28, y0 + 70, 384, 38);
        loadButton.setBounds (x0 + 57, y0 + 132, 102, 36);
        saveButton.setBounds (x0 + 169, y0 + 132, 102, 36);
        deleteButton.setBounds (x0 + 281, y0 + 132, 102, 36);
    }
}

void EffectsUserPresetOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0x9e));

    const auto panel = getPanelBounds();
    const auto x0 = (float) panel.getX();
    const auto y0 = (float) panel.getY();
    // Inset by half a pixel, with 439 being panelWidth less one, so that the border's centre line
    // runs through the outermost pixels of the panel.
    const juce::Rectangle<float> outline (x0 + 0.5f, y0 + 0.5f, 439.0f, (float) panel.getHeight() - 1.0f);
    g.setColour (presetOverlayPanelFill);
    g.fillRoundedRectangle (outline, 7.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    g.drawRoundedRectangle (outline, 7.0f, 1.5f);

    g.setColour (accentColour);
    g.fillRoundedRectangle (x0 + 10.0f, y0 + 10.0f, 420.0f, 36.0f, 5.0f);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    // The text ends at 374, short of the close button at 397. A long title is squeezed into the
    // one line.
    g.drawFittedText (getHeaderText(), panel.getX() + 24, panel.getY() + 13, 350, 30,
                      juce::Justification::centredLeft, 1);
}

bool EffectsUserPresetOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    // Escape with a modifier held is passed on, so that a parent may use it.
    if (key.getKeyCode() != juce::KeyPress::escapeKey || modifiers.isShiftDown() || modifiers.isCtrlDown()
        || modifiers.isAltDown() || modifiers.isCommandDown())
        return false;

    // Escape goes back one step at a time: from name entry to the list, and from the list to
    // closing.
    if (nameEntryMode)
        showPresetList (getSelectedPosition());
    else if (onClose)
        onClose();
    return true;
}

void EffectsUserPresetOverlay::mouseDown (const juce::MouseEvent& event)
{
    // Only presses that fall on no child arrive here.
    if (getPanelBounds().contains (event.getPosition()))
        return;
    // A press on the darkened area closes the overlay from either state, dropping a half-typed
    // name.
    if (onClose)
        onClose();
}
