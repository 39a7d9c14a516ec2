/*
 * Sets up the tag controls and turns their clicks into changes of the library's slot tags or of
 * activeTagFilter. The toggle state of editTagsButton is the mode switch, and the click handlers
 * read it afresh. A handler changes the data first, then calls updateTagButtonsForCurrentMode,
 * which works out the buttons again from that data, and then refreshes the program buttons. The
 * buttons therefore hold no tag data of their own. Changes to slot tags are followed by
 * saveCurrentExchangeEnvironment, while changes to the filter are not.
 */
#include "main/MainComponent.h"

#include "data/library/A6ProgramSelection.h"
#include "data/library/A6ProgramTagAssociations.h"
#include "data/library/A6TagHashExport.h"

// The 24 tag buttons of the Program Selection card. In filter mode they
// filter the grid; in EDIT TAGS mode they assign tags to the selected slot,
// and the tag clicked last is the one ERASE ALL TAGS erases from the bank.
// The tag names are the fixed vocabulary and never change.

void MainComponent::configureProgramTagControls()
{
    tagsHeader.setText ("TAGS", juce::dontSendNotification);
    tagsHeader.setColour (juce::Label::textColourId, juce::Colours::black);
    tagsHeader.setJustificationType (juce::Justification::centred);

    // The button carries no text because editTagsLabel and editTagsLed, which are separate
    // components, show its caption and state.
    editTagsButton.setButtonText ({});
    editTagsButton.setClickingTogglesState (true);
    editTagsButton.setLookAndFeel (panelButtonLookAndFeels[(size_t) A6PanelButtonLookAndFeel::KeyStyle::smallLightGrey]
                                       .get());
    editTagsButton.setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
    editTagsButton.setColour (juce::TextButton::buttonOnColourId, palette.a6PanelBlueActive);
    // JUCE flips a toggling button before it calls onClick, so updateEditTagsControls already
    // reads the new mode.
    editTagsButton.onClick = [this] { updateEditTagsControls(); };

    editTagsLabel.setText ("EDIT TAGS", juce::dontSendNotification);
    editTagsLabel.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    editTagsLabel.setFont (juce::Font (14.0f, juce::Font::bold));
    editTagsLabel.setJustificationType (juce::Justification::centredLeft);
    editTagsLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    editTagsLed.setImage (layoutLedOffImage);

    // The tag box only remembers the tag clicked last; it is never shown, so
    // no name can be typed into it.
    tagNameEditor.setMultiLine (false);
    tagNameEditor.setJustification (juce::Justification::centred);
    tagNameEditor.setFont (juce::Font (18.0f, juce::Font::bold));
    tagNameEditor.setInputRestrictions (13, "abcdefghijklmnopqrstuvwxyz0123456789-_");
    setA6LcdTextEditorColours (tagNameEditor, true, palette);
    tagNameLabel.setText ("TAG NAME", juce::dontSendNotification);

    clearAllTagsBadge.setText ("CLEAR ALL TAGS", juce::dontSendNotification);
    clearAllTagsBadge.setOnClick ([this] { handleClearAllTagsBadgeClicked(); });

    for (size_t i = 0; i < tagButtons.size(); ++i)
    {
        auto& button = tagButtons[i];
        button.setClickingTogglesState (true);
        // The index is captured by value, since a reference to the loop variable would dangle by
        // the time of a click.
        button.onClick = [this, i] { handleTagButtonClicked ((int) i); };
    }
}

juce::String MainComponent::sanitizeTagName (juce::String text)
{
    return A6ProgramTagAssociations::sanitizeTagName (text);
}

void MainComponent::resetCurrentProgramTagsToDefaults()
{
    // Nothing in this method redraws the tag or program buttons, so that is left to the caller.
    library.resetCurrentProgramTagsToDefaults();
}

void MainComponent::updateTagButtonLabels()
{
    // Button i shows name i, the same index handleTagButtonClicked uses to find the tag, so the
    // name list needs an entry for every button.
    for (size_t i = 0; i < tagButtons.size(); ++i)
        setFrameButtonText (tagButtons[i], library.programTagNames[i]);
}

void MainComponent::updateProgramTagButtonAppearance()
{
    for (auto& button : tagButtons)
    {
        button.setLookAndFeel (&topBarButtonLookAndFeel);
        button.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButton);
        button.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButtonActive);
        setWhiteButtonTexts (button);
        button.getProperties().set (LayoutEditorStyleProperties::fontSize, 14.5);
        button.getProperties().set (a6UseDirectButtonColoursProperty, true);
        button.repaint();
    }
    // Runs last because the loop gives every button the plain on colour, which this step replaces
    // with the LCD colours on the buttons that are on.
    updateTagButtonsForCurrentMode();
}

// Derives every tag button from the mode, the filter and the selected slot's tags rather than from
// its previous look, so it can be called again after any change to them.
void MainComponent::updateTagButtonsForCurrentMode()
{
    const auto editing = editTagsButton.getToggleState();
    const auto badge = A6ProgramSelection::clearAllTagsBadge (editing);
    clearAllTagsBadge.setEnabled (true);
    clearAllTagsBadge.setText (badge.text, juce::dontSendNotification);
    clearAllTagsBadge.setTooltip (badge.tooltip);

    const auto& bankTags = library.currentProgramTags[(size_t) library.getSelectedBank()];
    const auto slot = library.getSelectedProgramSlot();
    // Reads the menu directly: with nothing chosen the id is 0, which counts as not black.
    const auto blackLcd = lcdColorChoice.menu.getSelectedId() >= 3;
    for (size_t i = 0; i < tagButtons.size(); ++i)
    {
        auto& button = tagButtons[i];
        const auto state =
            A6ProgramSelection::tagButtonState (library.programTagNames[i], editing, activeTagFilter, bankTags, slot);
        // Set without notification, since a click message from here would run
        // handleTagButtonClicked and write the tags again.
        button.setToggleState (state.toggled, juce::dontSendNotification);
        button.setEnabled (state.enabled);
        button.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButton);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        if (state.toggled)
        {
            // A button that is on borrows the LCD colours: white with black text from LCD COLOR 3
            // up, otherwise the palette's active LCD pair.
            button.setColour (juce::TextButton::buttonOnColourId,
                              blackLcd ? juce::Colours::white : palette.a6LcdActiveBackground);
            button.setColour (juce::TextButton::textColourOnId,
                              blackLcd ? juce::Colours::black : palette.a6LcdActiveText);
        }
        else
        {
            button.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButtonActive);
            button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        }
        button.setTooltip (state.tooltip);
        button.repaint();
    }
}

// Entering EDIT TAGS drops the filter, so every slot can be tagged.
void MainComponent::updateEditTagsControls()
{
    const auto editing = editTagsButton.getToggleState();
    // The filter is emptied before the refreshes below, which would otherwise still show the old
    // one.
    if (editing)
        activeTagFilter.clear();
    editTagsLed.setImage (editing ? getLayoutLedOnImageForComponent (editTagsLed) : layoutLedOffImage);
    updateTagButtonsForCurrentMode();
    refreshProgramSelectionButtons();
    updateProgramSelectionButtonState();
}

void MainComponent::handleTagButtonClicked (int index)
{
    // An index out of range is pulled to the nearest button: with 24 tags, -1 becomes 0 and 30
    // becomes 23.
    const auto i = (size_t) juce::jlimit (0, A6Library::tagCount - 1, index);
    const auto& tag = library.programTagNames[i];
    // The click has already flipped the button, so this is the state the user wants and not the
    // one before the click.
    const auto on = tagButtons[i].getToggleState();

    if (editTagsButton.getToggleState())
    {
        // The tag is remembered whether the click switched it on or off. Passing false keeps the
        // editor from sending a text change message.
        tagNameEditor.setText (tag, false);
        A6ProgramSelection::setTag (
            library.currentProgramTags[(size_t) library.getSelectedBank()][(size_t) library.getSelectedProgramSlot()],
            tag, on);
        saveCurrentExchangeEnvironment();
    }
    else
    {
        // The filter is the card's own view; no document keeps it.
        A6ProgramSelection::setTag (activeTagFilter, tag, on);
    }
    updateTagButtonsForCurrentMode();
    refreshProgramSelectionButtons();
}

// In EDIT TAGS mode the click only opens a prompt, and nothing changes until that is confirmed. In
// filter mode the filter is emptied at once, without a question.
void MainComponent::handleClearAllTagsBadgeClicked()
{
    if (editTagsButton.getToggleState())
    {
        showClearCurrentBankTagPrompt();
        return;
    }
    activeTagFilter.clearQuick();
    activeTagFilter.minimiseStorageOverheads();
    updateTagButtonsForCurrentMode();
    refreshProgramSelectionButtons();
}

// The erase acts on the bank selected when ERASE is clicked.
void MainComponent::showClearCurrentBankTagPrompt()
{
    // The tag is fixed when the prompt opens, so a later tag click does not change what ERASE
    // removes. With an empty box there is nothing to erase and no prompt appears.
    const auto tag = sanitizeTagName (tagNameEditor.getText());
    if (tag.isEmpty())
        return;

    showA6Alert ("Erase Tags",
                 "Clicking ERASE will erase the selected tag from every Program in the current bank. This cannot be "
                 "undone.",
                 { { "ERASE", 1 }, { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this), tag] (int result)
                 {
                     // The alert answers later, when the window may already be gone and the
                     // SafePointer is null. Any result other than 1, the ERASE button, leaves the
                     // tags alone.
                     if (window == nullptr || result != 1)
                         return;
                     auto& windowLibrary = window->library;
                     A6ProgramSelection::eraseTagFromBank (windowLibrary.currentProgramTags[(size_t) windowLibrary.getSelectedBank()],
                                                           tag);
                     // The tag also leaves the filter, ignoring case, so the grid is not left
                     // filtered by a tag that was just erased from the bank.
                     window->activeTagFilter.removeString (tag, true);
                     window->saveCurrentExchangeEnvironment();
                     window->updateTagButtonsForCurrentMode();
                     window->refreshProgramSelectionButtons();
                 });
}
