/*
 * A gesture first commits half-typed names and notes, then asks about unsaved edits, and only in
 * the callback that follows does it move the selection, arm the guard, redraw and send MIDI.
 * updateSelectedProgramDisplay is where a slot becomes live: it files what belongs to the slot
 * being left, moves the control pages and applies the new slot's dump. The order matters, because
 * pending names and notes are filed by the old selection or live slot, and the display refresh may
 * put back a selection that the guard holds.
 */
#include "main/MainComponent.h"

#include "data/layout/A6WindowLayout.h"
#include "data/library/A6ProgramSelection.h"
#include "data/midi/A6SelectionSends.h"
#include "data/util/A6LogText.h"

// The selected bank and slot: the bottom bar's selector, the Program
// Selection card with its grid, the requests that move the selection and the
// sends that make the synth follow, and the refresh that makes a slot live.
// The rules are A6ProgramSelection's and A6SelectionSends'.

namespace
{
constexpr int editBufferRefreshDelayMs = 450;
// Counted in ticks, unlike the two millisecond values around it.
constexpr int selectionSettleTicks = 120;
constexpr juce::int64 selectionHoldOffMs = 4000;
} // namespace

//==============================================================================
// The grid.

juce::String MainComponent::formatProgramButtonText (int program) const
{
    return A6ProgramSelection::formatProgramButtonText (
        program, library.currentProgramNames[(size_t) library.getSelectedBank()]);
}

// Styles one grid button from the tag filter, the selection and the layout colour. The clamped
// slot picks both the tags and the button, so a program of -1 restyles slot 0.
void MainComponent::updateProgramSelectionButtonStyle (int program)
{
    const auto slot = juce::jlimit (0, A6Library::slotCount - 1, program);
    const auto bank = (size_t) library.getSelectedBank();
    const auto filteredOut = A6ProgramSelection::isSlotFilteredOut (library.currentProgramTags[bank][(size_t) slot],
                                                                    activeTagFilter, editTagsButton.getToggleState());
    const A6ProgramSelection::Colours colours { palette.a6PanelBlue.getARGB(), palette.a6PanelBlueActive.getARGB(),
                                                A6Palette::limitedRedButtonColour.getARGB() };
    const auto style = A6ProgramSelection::gridButtonStyle (
        filteredOut, slot == library.getSelectedProgramSlot(), getLayoutColourId(), colours);

    auto& button = programSlotButtons[(size_t) slot];
    button.setEnabled (style.enabled);
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (style.buttonColour));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (style.textColour));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (style.textColour));
    button.repaint();
}

void MainComponent::refreshProgramSelectionButtons()
{
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        setFrameButtonText (programSlotButtons[(size_t) slot], formatProgramButtonText (slot));
        updateProgramSelectionButtonStyle (slot);
    }
}

// Places the grid even while the card is closed, but raises components only when it is open, so a
// closed card's controls don't move above the rest of the window. A later toFront lands over an
// earlier one: slots, then tags, then the companions, then the header.
void MainComponent::layoutProgramSelectionButtons (juce::Rectangle<int> area)
{
    const auto placed = A6WindowLayout::placeProgramSelectionGrid (toLayoutRect (area));
    const auto open = bottomBarExpansionPanel.isVisible();

    for (size_t n = 0; n < programSlotButtons.size(); ++n)
    {
        place (programSlotButtons[n], placed.slotButtons[n]);
        if (open && programSlotButtons[n].isVisible())
            programSlotButtons[n].toFront (false);
    }

    place (tagsHeader, placed.tagsHeader);
    for (size_t i = 0; i < tagButtons.size(); ++i)
    {
        place (tagButtons[i], placed.tagButtons[i]);
        if (open && tagButtons[i].isVisible())
            tagButtons[i].toFront (false);
    }

    // One list for placing and stacking. Its order counts: editTagsLed comes after editTagsButton
    // and so ends up above it.
    const std::pair<juce::Component*, LayoutRect> companions[] {
        { &editTagsLabel, placed.editTagsLabel },
        { &editTagsButton, placed.editTagsButton },
        { &editTagsLed, placed.editTagsLed },
        { &tagNameEditor, placed.tagNameEditor },
        { &tagNameLabel, placed.tagNameLabel },
        { &clearAllTagsBadge, placed.clearAllTagsBadge },
        { &programNameLabel, placed.programNameCaption },
        { &programNameEditor, placed.programNameEditor },
        { &bankNameLabel, placed.bankNameCaption },
        { &bankNameEditor, placed.bankNameEditor },
    };
    for (const auto& [component, bounds] : companions)
        place (*component, bounds);

    if (open && tagsHeader.isVisible())
    {
        for (const auto& [component, bounds] : companions)
            component->toFront (false);
        tagsHeader.toFront (false);
    }
}

void MainComponent::setProgramSelectionGridVisible (bool visible)
{
    for (auto& button : programSlotButtons)
        button.setVisible (visible);
    for (auto& button : tagButtons)
        button.setVisible (visible);
    for (auto* component : std::initializer_list<juce::Component*> {
             &tagsHeader, &editTagsButton, &editTagsLabel, &editTagsLed, &clearAllTagsBadge, &programNameLabel,
             &programNameEditor, &bankNameLabel, &bankNameEditor })
        component->setVisible (visible);
    // The tag names are fixed: the tag box and its caption are never shown.
    tagNameEditor.setVisible (false);
    tagNameLabel.setVisible (false);
}

// Reads the state from the card's visibility, so it has to run after the card has been shown or
// hidden. The on and off colours are set alike to keep the toggle state from showing.
void MainComponent::updateProgramSelectionButtonState()
{
    const auto open = bottomBarExpansionPanel.isVisible();
    setFrameButtonText (bottomExpandButton, open ? "COLLAPSE" : "EXPAND");
    const A6ProgramSelection::Colours colours { palette.a6PanelBlue.getARGB(), palette.a6PanelBlueActive.getARGB(),
                                                A6Palette::limitedRedButtonColour.getARGB() };
    const juce::Colour colour (A6ProgramSelection::programBrowserButtonColour (getLayoutColourId(), open, colours));
    bottomExpandButton.setColour (juce::TextButton::buttonColourId, colour);
    bottomExpandButton.setColour (juce::TextButton::buttonOnColourId, colour);
    setWhiteButtonTexts (bottomExpandButton);
    bottomExpandButton.repaint();
}

//==============================================================================
// Opening and closing the card.

void MainComponent::showProgramSelectionPanel()
{
    if (modOverlay.isVisible())
    {
        hideModOverlay();
        resized();
    }
    if (bottomBarExpansionPanel.isVisible())
        return;

    closeTopBarMenu();
    hideMixSettingsAndNotices();
    resized();

    bottomBarExpansionPanel.titleLabel.setText ("Program Selection", juce::dontSendNotification);
    bottomBarExpansionPanel.bodyLabel.setText ({}, juce::dontSendNotification);
    // The card must be visible before the relayout below, since layoutProgramSelectionButtons
    // raises the grid only then. It also has to come to the front first: raised after the grid, it
    // would cover its own buttons.
    bottomBarExpansionPanel.setVisible (true);
    bottomBarExpansionPanel.toFront (false);
    refreshProgramSelectionButtons();
    refreshProgramSelectionMetadataEditors (true);

    // The relayout spreads the dismiss overlay under the card, shows and
    // places the grid with its companions, and registers them as layout
    // targets again.
    setProgramSelectionGridVisible (true);
    resized();
    refreshProgramSelectionMetadataEditors (true);
    updateProgramSelectionButtonState();
    refreshProgramSelectionButtons();
    updateProgramTagButtonAppearance();
    repaint (bottomBarExpansionPanel.getBounds());

    updateProgramSelectionButtonState();
    if (isShowing())
        grabKeyboardFocus();
}

// A name typed in the card is committed, EDIT TAGS ends, and the card goes.
void MainComponent::collapseBottomBarExpansion()
{
    // Either sign is enough: focus in the box, or a recorded target left from an edit whose box no
    // longer has the focus. The commits come before anything is hidden, while the boxes still hold
    // their text.
    if (programNameEditor.hasKeyboardFocus (true) || (programNameEditBank >= 0 && programNameEditSlot >= 0))
        commitEditedCurrentProgramNameFromPopup();
    if (bankNameEditor.hasKeyboardFocus (true) || bankNameEditBank >= 0)
        commitEditedCurrentBankDisplayName();
    if (editTagsButton.getToggleState())
    {
        // Switched off without a notification, so the dependent controls are updated by hand.
        editTagsButton.setToggleState (false, juce::dontSendNotification);
        updateEditTagsControls();
    }

    bottomBarExpansionPanel.setVisible (false);
    bottomBarDismissOverlay.setVisible (false);
    bottomBarDismissOverlay.setBounds ({});
    setProgramSelectionGridVisible (false);
    updateProgramSelectionButtonState();
}

//==============================================================================
// The selector's displays.

void MainComponent::updateProgramNumberEntry()
{
    // The restore comes first because it may change the slot that the display then reads.
    restoreAppOwnedProgramSelectionIfNeeded ("Program number display refresh");
    numberDisplay.setText (A6LogText::threeDigits (library.getSelectedProgramSlot()), juce::dontSendNotification);
}

// Lights one of the two LEDs by the kind of bank selected. On a Program bank an open Mix settings
// group is closed; on a Mix bank its button waits for a known mode or diagnostic mode.
void MainComponent::updateProgramMixLeds()
{
    const auto programBank = ! A6Library::isMixBank (library.selectedBankIndex.load());
    const auto show = [] (juce::ImageComponent& led, const juce::Image& image)
    {
        if (led.getImage() != image)
            led.setImage (image);
    };
    show (programLed, programBank ? getLayoutLedOnImageForComponent (programLed) : layoutLedOffImage);
    show (mixLed, programBank ? layoutLedOffImage : getLayoutLedOnImageForComponent (mixLed));

    if (programBank)
    {
        mixSettingsButton.setEnabled (false);
        if (mixSettingsOverlay.isVisible())
            closeMixSettingsGroup();
        return;
    }
    mixSettingsButton.setEnabled (midiLink.a6ModeConfirmed.load() || diagnosticMode);
}

// Writes a name to both the display and the editor. The display shows it only once the synth's
// mode is known or in diagnostic mode; the editor gets it either way. Without force, a box being
// typed in keeps its text and its target.
void MainComponent::setCurrentProgramNameEditorsText (const juce::String& name, bool force)
{
    {
        // ScopedValueSetter puts back the flag's former value at the end of the block, so a nested
        // write leaves an outer one still marked.
        const juce::ScopedValueSetter<bool> writing (settingPatchNameDisplayText, true);
        patchNameDisplay.setText (diagnosticMode || midiLink.a6ModeConfirmed.load() ? name
                                                                                     : "MODE UNKNOWN - PLEASE SYNC",
                                  juce::dontSendNotification);
    }
    if (! force && programNameEditor.hasKeyboardFocus (true))
        return;
    {
        const juce::ScopedValueSetter<bool> writing (settingProgramNameEditorText, true);
        programNameEditor.setText (name, false);
    }
    programNameEditBank = -1;
    programNameEditSlot = -1;
}

// With force, both boxes go back to the stored names even in mid-edit. Without it, a focused box
// is normally left alone, so that a redraw doesn't wipe out typing.
void MainComponent::refreshProgramSelectionMetadataEditors (bool force)
{
    updateProgramNameEditingAvailability();
    const auto bank = library.getSelectedBank();
    const auto name = library.currentProgramNames[(size_t) bank][(size_t) library.getSelectedProgramSlot()];

    if (force)
    {
        setCurrentProgramNameEditorsText (name, true);
    }
    else
    {
        // Off bank 0 the Program name can't be edited, so focus gives the box no protection there.
        // Focus has been checked here, hence the forced write.
        if (bank != 0 || ! programNameEditor.hasKeyboardFocus (true))
            setCurrentProgramNameEditorsText (name, true);
        // Returning here keeps both the typed bank name and its recorded bank.
        if (bankNameEditor.hasKeyboardFocus (true))
        {
            updateProgramNameEditingAvailability();
            return;
        }
    }

    {
        const juce::ScopedValueSetter<bool> writing (settingBankNameEditorText, true);
        bankNameEditor.setText (getBankDisplayNameForIndex (bank), false);
    }
    bankNameEditBank = -1;
    updateProgramNameEditingAvailability();
}

//==============================================================================
// The gestures.

void MainComponent::stepProgram (int delta)
{
    const auto target = A6ProgramSelection::stepTarget (library.getSelectedProgramSlot(), delta,
                                                        library.currentProgramTags[(size_t) library.getSelectedBank()],
                                                        activeTagFilter);
    if (target.has_value())
        requestProgramSelectionFromApp (*target, "program browser");
}

void MainComponent::moveSelectedProgramInGrid (int rowDelta, int columnDelta)
{
    const auto target = A6ProgramSelection::gridMoveTarget (
        library.getSelectedProgramSlot(), rowDelta, columnDelta,
        library.currentProgramTags[(size_t) library.getSelectedBank()], activeTagFilter);
    if (target.has_value())
        requestProgramSelectionFromApp (*target, "program browser");
}

// Has to run while the old selection still stands: a focused box with no recorded target commits
// to the selected slot or bank, so running it after the move would put the old text on the new
// slot.
void MainComponent::commitPendingEditsBeforeSelection()
{
    savePendingNotesNow();
    if (programNameEditor.hasKeyboardFocus (true) || (programNameEditBank >= 0 && programNameEditSlot >= 0))
        commitEditedCurrentProgramNameFromPopup();
    if (bankNameEditor.hasKeyboardFocus (true) || bankNameEditBank >= 0)
        commitEditedCurrentBankDisplayName();
}

// Moves to a slot in the current bank. The bank and slot are fixed before the question about
// unsaved edits and copied into the callback, which does nothing if the window is gone when it
// runs.
void MainComponent::requestProgramSelectionFromApp (int program, const juce::String& source)
{
    commitPendingEditsBeforeSelection();
    const auto bank = library.selectedBankIndex.load();
    const auto slot = juce::jlimit (0, A6Library::slotCount - 1, program);

    confirmUnsavedProgramChangeIfNeeded (
        bank, slot,
        [window = juce::Component::SafePointer<MainComponent> (this), bank, slot, source]
        {
            if (window == nullptr)
                return;
            auto& windowLibrary = window->library;
            // Compared before the selection is written. Asking for slot 12 while 12 is selected
            // keeps the unsaved mark; asking for 13 clears it, since those edits belong to the
            // slot being left.
            if (windowLibrary.selectedBankIndex.load() != bank || windowLibrary.getSelectedProgramSlot() != slot)
                window->programHasUnsavedEdits = false;
            windowLibrary.setSelectedProgramSlot (slot);
            // The guard has to name the new slot before the display refresh, which starts by
            // asking whether a guarded selection is to be restored.
            A6SelectionSends::armAppSelectionGuard (window->midiLink, windowLibrary.selectedBankIndex.load(), slot,
                                                    window->timeSource.currentTimeMillis());
            // The display refresh puts the slot's Program on the controls.
            window->updateSelectedProgramDisplay (true);
            // Sent after the refresh, which has by then set the hold-off on what the synth
            // reports.
            window->sendCurrentA6ProgramSelection (source);
        });
}

// Changes the bank and keeps the slot number, so slot 12 of one bank leads to slot 12 of the
// other.
void MainComponent::cycleBank (int delta)
{
    commitPendingEditsBeforeSelection();
    const auto bank = A6ProgramSelection::bankForCycle (library.selectedBankIndex.load(), delta);
    const auto slot = library.getSelectedProgramSlot();

    confirmUnsavedProgramChangeIfNeeded (
        bank, slot,
        [window = juce::Component::SafePointer<MainComponent> (this), bank, slot]
        {
            if (window == nullptr)
                return;
            auto& windowLibrary = window->library;
            if (windowLibrary.selectedBankIndex.load() != bank || windowLibrary.getSelectedProgramSlot() != slot)
                window->programHasUnsavedEdits = false;
            windowLibrary.selectedBankIndex = bank;
            A6SelectionSends::armAppSelectionGuard (window->midiLink, bank, slot,
                                                    window->timeSource.currentTimeMillis());
            window->bankNameDisplay.setText (A6Library::bankIds[(size_t) bank], juce::dontSendNotification);
            window->updateSelectedProgramDisplay (false);
            window->updateProgramMixLeds();
            window->releaseBankButtons();
            window->appendLog ("Bank button selected " + juce::String (A6Library::bankIds[(size_t) bank]) + ".\n");
            window->sendCurrentA6ProgramSelection ("bank button");
        });
}

//==============================================================================
// The sends.

void MainComponent::sendCurrentA6ProgramSelection (const juce::String& source)
{
    const auto bank = library.selectedBankIndex.load();
    const auto slot = library.getSelectedProgramSlot();
    const auto target = A6SelectionSends::selectionTarget (bank, midiLink.programSelectChannel.load(),
                                                           midiLink.mixSelectChannel.load());

    // The guard holds also when nothing can be sent: the editor owns the
    // selection it shows.
    A6SelectionSends::armAppSelectionGuard (midiLink, bank, slot, timeSource.currentTimeMillis());
    if (! isMidiOutputAvailable())
    {
        appendLog ("No MIDI output is open. Cannot send A6 bank/program selection from " + source + ".\n");
        return;
    }

    const auto mode = A6SelectionSends::modeSelect (target.mix);
    // The order is fixed: mode first, then bank, then Program Change, since in MIDI a Bank Select
    // takes effect only with the Program Change after it.
    sendMidiMessageNow (juce::MidiMessage (mode.data(), (int) mode.size()));
    sendA6BankSelect (target.channel, target.bankValue);
    const auto change = A6SelectionSends::programChange (target.channel, slot);
    sendMidiMessageNow (juce::MidiMessage (change.data(), (int) change.size()));

    // Having just sent the mode itself, the editor counts it as known. The flag goes up before the
    // calls below, which read it to unlock the name editor and to replace the MODE UNKNOWN text.
    midiLink.a6ModeConfirmed = true;
    updateProgramNameEditingAvailability();
    setCurrentProgramNameEditorsText (library.currentProgramNames[(size_t) library.getSelectedBank()][(size_t) slot],
                                      true);
    updateProgramMixLeds();
    appendLog ("Sent A6 " + juce::String (target.mix ? "Mix" : "Program") + " select from " + source
               + ": ch=" + juce::String (target.channel) + " bank=" + juce::String (target.bankValue)
               + " program=" + A6LogText::threeDigits (slot)
               + " bank-select-type=" + juce::String (midiLink.bankSelectType.load()) + ".\n");

    if (A6Library::isProgramBank (bank))
        scheduleProgramEditBufferRefreshIfNeeded (bank, slot, source);
}

void MainComponent::sendA6BankSelect (int channel, int bank)
{
    for (const auto& message : A6SelectionSends::bankSelect (channel, bank, midiLink.bankSelectType.load()))
        sendMidiMessageNow (juce::MidiMessage (message.data(), (int) message.size()));
}

// May put the selection back to the one the guard holds. It updates the bank name and LEDs but not
// the slot number or grid, so callers run it before reading the selection and drawing those.
void MainComponent::restoreAppOwnedProgramSelectionIfNeeded (const juce::String& context)
{
    const auto restore = A6SelectionSends::appOwnedSelectionToRestore (
        midiLink, library.selectedBankIndex.load(), library.getSelectedProgramSlot(), timeSource.currentTimeMillis());
    if (! restore.has_value())
        return;

    library.selectedBankIndex = restore->bank;
    library.setSelectedProgramSlot (restore->program);
    bankNameDisplay.setText (A6Library::bankIds[(size_t) restore->bank], juce::dontSendNotification);
    updateProgramMixLeds();
    appendLog ("Restored bottom-bar Program selector to app-selected "
               + describeProgramSelection (restore->bank, restore->program) + " during " + context + ".\n");
}

// Only while the monitor shows MIDI: the synth's edit buffer then shows in
// the log as the program it really plays.
void MainComponent::scheduleProgramEditBufferRefreshIfNeeded (int bank, int program, const juce::String& reason)
{
    if (! A6Library::isProgramBank (bank) || ! logEnabled.load()
        || ! (midiLink.midiInputMonitorEnabled.load() || midiLink.midiOutputMonitorEnabled.load()))
        return;

    // A request waits 450 ms and then checks that its slot is still selected. Stepping from 10
    // through 11 to 12 within that time leaves only the request for 12 to go out.
    timeSource.callAfterDelay (editBufferRefreshDelayMs,
                               [window = juce::Component::SafePointer<MainComponent> (this), bank, program, reason]
                               {
                                   if (window != nullptr && window->library.selectedBankIndex.load() == bank
                                       && window->library.getSelectedProgramSlot() == program)
                                       window->requestA6ProgramEditBufferRefresh ("after " + reason, -1);
                               });
}

//==============================================================================
// Making the selected slot live.

// The slot being left keeps the editor's values and control pages; the
// selected one becomes live with its own control pages and is drawn
// everywhere, then its Program goes onto the controls.
void MainComponent::updateSelectedProgramDisplay (bool logSelection)
{
    // Comes before the restore and any change of live slot, so waiting saves are dealt with while
    // the slot being left is still live.
    flushPendingAutoSaveTools();
    restoreAppOwnedProgramSelectionIfNeeded ("Program display refresh");

    const auto bank = library.getSelectedBank();
    const auto slot = library.getSelectedProgramSlot();
    // Compares the live slot, whose values the editor still holds, with the selection. Taken here
    // because moving the control pages makes the selected slot the live one.
    const auto changed = library.liveSlotBank != bank || library.liveSlotProgram != slot;

    if (changed)
    {
        // A held Mix survives only if it is a valid Mix payload for exactly the arriving bank and
        // slot. A payload held for slot 3 is dropped on a move to slot 4, and -1 marks that no Mix
        // is held.
        const auto keepsMix = A6Library::isMixBank (bank) && currentMixBank == bank && currentMixSlot == slot
                              && A6MixEdits::isMixPayload (currentMixPayload);
        if (! keepsMix)
        {
            currentMixPayload.clear();
            currentMixBank = -1;
            currentMixSlot = -1;
        }
    }

    // These two values index the notes tables below, so an unset live slot has to be kept out.
    if (A6Library::isBank (library.liveSlotBank) && A6Library::isSlot (library.liveSlotProgram))
    {
        // Notes still being typed belong to the slot being left (a request
        // stored them already; a followed report did not).
        if (changed && notesPending)
        {
            const auto liveBank = (size_t) library.liveSlotBank;
            // Scope 2 means the bank's notes, 3 the environment's, anything else the Program's.
            // The live bank and slot pick the entry, not the selected ones, which already point at
            // the arriving Program.
            auto* notes = notesScope == 2   ? &library.currentBankNotes[liveBank]
                          : notesScope == 3 ? &library.currentEnvironmentNotes
                                            : &library.currentProgramNotes[liveBank][(size_t) library.liveSlotProgram];
            *notes = notesEditor.getText();
            notesPending = false;
            saveCurrentExchangeEnvironment();
        }
    }
    // Comes after the notes, which are filed under the slot still live, and before the displays,
    // which show the arriving one.
    moveControlPagesToSelectedSlot();

    updateProgramNumberEntry();
    // Forced only on a real change of slot; a redraw of the same USER slot leaves a name being
    // typed alone.
    refreshProgramSelectionMetadataEditors (changed);
    updateTagButtonsForCurrentMode();
    updateNotesScopeButtons();
    syncNotesEditorTextFromSelectedScope();
    refreshWedgePresetAssignmentForCurrentSelection();

    if (logSelection)
        appendLog ("Selected " + juce::String (A6Library::bankIds[(size_t) bank]) + " " + A6LogText::threeDigits (slot)
                   + " " + library.currentProgramNames[(size_t) bank][(size_t) slot] + ".\n");
    refreshProgramSelectionButtons();

    // What the synth says about the Program being left must not land on the
    // one arriving.
    midiLink.programChangeSettleTicks = selectionSettleTicks;
    // The hold-off is given as an end time: at 10,000 ms on the clock it is 14,000. Reports
    // already queued are outside it, so the pending ones are cleared as well. Both come before the
    // dump goes onto the controls below.
    midiLink.raiseInterfaceNrpnHoldOff (timeSource.currentTimeMillis() + selectionHoldOffMs);
    midiLink.clearPendingInterfaceNrpns();

    // The Program just applied may have changed what the macros' targets are
    // (another digital effect), not only their values.
    applySelectedProgramDumpToMappedControls();
    refreshAllMacroMirrors();
    updateMacroControlVisuals();
    refreshMacroInfoDisplay();
}

