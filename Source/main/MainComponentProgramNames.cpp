/*
 * Typing in a name box records which slot or bank the text belongs to; Return or loss of focus
 * then commits it to that recorded target, even if the selection has moved since. A Program commit
 * resolves the text, stores it in the library, rewrites the cached dump and, for the selected
 * slot, leaves a pending rename and asks the synth for its edit buffer. The rename prompt reaches
 * the same commit with the slot it was opened for. An edit target of -1 means no edit is recorded,
 * and the setting flags mark text that code, not the user, is writing.
 */
#include "main/MainComponent.h"

#include "data/library/A6ProgramNames.h"
#include "data/util/A6LogText.h"

// Program and bank names: the two name editors of the Program Selection card,
// the rule of which Program may be renamed, the commits that store a name
// (and rewrite the slot's cached dump), the rename prompt, and the send that
// writes a renamed USER Program into the synth.

namespace
{
constexpr float nameEditorFontSize = 18.0f;
} // namespace

void MainComponent::configureProgramNameEditors()
{
    for (auto [caption, text] : { std::pair { &programNameLabel, "PROGRAM NAME" },
                                  std::pair { &bankNameLabel, "BANK NAME" } })
    {
        caption->setText (text, juce::dontSendNotification);
        caption->setColour (juce::Label::textColourId, juce::Colour (0xff161616));
        caption->setFont (juce::Font (13.0f, juce::Font::bold));
        caption->setJustificationType (juce::Justification::centred);
    }

    for (auto [editor, tooltip] :
         { std::pair { &programNameEditor,
                       "Rename the selected USER Program slot. A6 names are limited to 16 printable characters." },
           std::pair { &bankNameEditor,
                       "Rename the selected Bank. Bank names are limited to 16 printable characters." } })
    {
        editor->setMultiLine (false);
        editor->setJustification (juce::Justification::centred);
        editor->setFont (juce::Font (nameEditorFontSize, juce::Font::bold));
        editor->setInputRestrictions (A6ProgramNames::maximumNameLength, A6ProgramNames::printableAsciiCharacters());
        editor->setTooltip (tooltip);
        setA6LcdTextEditorColours (*editor, true, palette);
        // The window hears presses on the editors and their children.
        editor->removeMouseListener (this);
        editor->addMouseListener (this, true);
    }

    // Text written by code under the flag must not record a target, or closing the card would
    // commit a name nobody typed.
    programNameEditor.onTextChange = [this]
    {
        if (! settingProgramNameEditorText)
            recordProgramNameEditTarget();
    };
    programNameEditor.onReturnKey = [this] { commitEditedCurrentProgramNameFromPopup(); };
    programNameEditor.onFocusLost = [this] { commitEditedCurrentProgramNameFromPopup(); };
    programNameEditor.onEscapeKey = [this]
    {
        // With the target dropped, the forced refresh overwrites the typed text though the box
        // still has focus, and a later focus loss then finds the stored name.
        programNameEditBank = -1;
        programNameEditSlot = -1;
        refreshProgramSelectionMetadataEditors (true);
    };

    bankNameEditor.onTextChange = [this]
    {
        // The first change fixes the bank and later ones keep it, so a bank switch in mid-edit
        // can't redirect the text.
        if (! settingBankNameEditorText && bankNameEditBank < 0)
            bankNameEditBank = library.getSelectedBank();
    };
    bankNameEditor.onReturnKey = [this] { commitEditedCurrentBankDisplayName(); };
    bankNameEditor.onFocusLost = [this] { commitEditedCurrentBankDisplayName(); };
    bankNameEditor.onEscapeKey = [this]
    {
        bankNameEditBank = -1;
        {
            const juce::ScopedValueSetter<bool> writing (settingBankNameEditorText, true);
            bankNameEditor.setText (getBankDisplayNameForIndex (library.getSelectedBank()), false);
        }
        bankNameEditBank = -1;
    };
}

// Fixes the slot at the first change and keeps it for the rest of the edit: if typing starts on
// USER 005 and the selection moves to USER 006, the target stays 005. Bank 0 is the USER bank;
// elsewhere the target is cleared.
void MainComponent::recordProgramNameEditTarget()
{
    if (library.selectedBankIndex.load() != 0)
    {
        programNameEditBank = -1;
        programNameEditSlot = -1;
    }
    else if (programNameEditBank < 0 || programNameEditSlot < 0)
    {
        programNameEditBank = 0;
        programNameEditSlot = library.getSelectedProgramSlot();
    }
}

//==============================================================================
void MainComponent::updateProgramNameEditingAvailability()
{
    // Renaming needs a known synth mode, which diagnostic mode stands in for, and bank 0 selected.
    // The tooltips name the first condition that fails.
    const auto known = diagnosticMode || midiLink.a6ModeConfirmed.load();
    const auto user = library.selectedBankIndex.load() == 0;
    const auto renamable = known && user;

    patchNameDisplay.setTooltip (
        ! known ? "Single-click to open Program Selection. Initial Sync is required before renaming."
        : ! user
            ? "Single-click to open Program Selection. Only USER Program slots can be renamed."
            : "Single-click to open Program Selection. Double-click to rename this USER Program slot.");
    programNameEditor.setTooltip (
        ! known  ? "Initial Sync is required before editing the A6."
        : ! user ? "Program names can only be edited for USER slots."
                 : "Rename the selected USER Program slot. A6 names are limited to 16 printable characters.");

    patchNameDisplay.setEditable (false, false, false);
    setA6LcdLabelColours (patchNameDisplay, true, palette);
    programNameEditor.setReadOnly (! renamable);
    setA6LcdTextEditorColours (programNameEditor, renamable, palette);
    // A TextEditor's text keeps the colour it was inserted with, so the text already in the box
    // has to be recoloured to match the new state.
    programNameEditor.applyColourToAllText (programNameEditor.findColour (juce::TextEditor::textColourId));
}

//==============================================================================
// The commits.

void MainComponent::commitEditedProgramNameForSlot (const juce::String& name, int bank, int slot)
{
    if (settingPatchNameDisplayText || settingProgramNameEditorText)
        return;

    slot = juce::jlimit (0, A6Library::slotCount - 1, slot);
    const auto selectedBank = library.selectedBankIndex.load();
    const auto selectedSlot = library.getSelectedProgramSlot();
    if (bank > 0)
    {
        // Only the USER bank's Programs can be renamed.
        if (juce::jmin (bank, 4) == selectedBank && slot == selectedSlot)
            refreshProgramSelectionMetadataEditors (true);
        return;
    }

    // A reference into the library: assigning to it below is what renames the slot, so comparisons
    // with the old name have to come first.
    auto& stored = library.currentProgramNames[0][(size_t) slot];
    const auto newName = A6ProgramNames::resolveCommittedProgramName (name, stored, slot);
    const auto isSelected = selectedBank == 0 && slot == selectedSlot;

    if (isSelected)
    {
        // Done even when the name is unchanged, because the typed text may differ from the name it
        // resolved to. The box is then put right and nothing is saved or sent.
        setCurrentProgramNameEditorsText (newName, true);
        if (stored == newName)
        {
            refreshProgramSelectionMetadataEditors (true);
            return;
        }
    }
    else if (stored == newName)
    {
        return;
    }
    stored = newName;

    // The slot's cached dump carries the new name too, where the dump allows.
    juce::String suffix;
    juce::MemoryBlock dump;
    if (getProgramDumpForSlot (0, slot, dump))
    {
        // An empty result or a refused store leaves the dump as it was; the rename then stands in
        // the name table only and the log line gets no suffix.
        const auto renamed = A6ProgramNames::renameProgramDump (dump, newName);
        if (! renamed.isEmpty() && library.setProgramSlotRawSysEx (0, slot, renamed))
        {
            if (library.bankReadBank.load() == 0)
            {
                // When the bank read is for bank 0, its buffers hold their own copy of the dump
                // and name. A received slot is updated there too, under the lock, or the buffers
                // would still carry the old name; a slot not yet received is left alone.
                const juce::ScopedLock lock (library.programDumpLock);
                if (library.bankReadReceived[(size_t) slot])
                {
                    library.bankReadDumps[(size_t) slot] = renamed;
                    library.bankReadNames[(size_t) slot] = newName;
                }
            }
            suffix = " and updated cached Program SysEx name";
        }
    }

    if (isSelected)
    {
        if (isMidiOutputAvailable())
        {
            // Recorded before the request goes out, so that the pending rename is already in place
            // when the synth answers.
            pendingProgramRename = { true, slot, newName, timeSource.getMillisecondCounter() };
            requestA6ProgramEditBufferRefresh ("before sending renamed Program name", -1);
        }
        else
        {
            appendLog ("Program name was not sent to A6 because no MIDI output is open.\n");
        }
    }

    refreshProgramSelectionButtons();
    if (isSelected)
        markProgramEdited();
    saveCurrentExchangeEnvironment();
    appendLog ("Renamed " + juce::String (A6Library::bankIds[0]) + " " + A6LogText::threeDigits (slot) + " to "
               + newName + suffix + ".\n");
}

// Commits the box to its recorded target, or to the selected USER slot when no change was
// recorded. Off the USER bank the typed text is dropped.
void MainComponent::commitEditedCurrentProgramNameFromPopup()
{
    if (library.selectedBankIndex.load() != 0)
    {
        programNameEditBank = -1;
        programNameEditSlot = -1;
        refreshProgramSelectionMetadataEditors (true);
        return;
    }
    if (programNameEditBank < 0 || programNameEditSlot < 0)
    {
        programNameEditBank = 0;
        programNameEditSlot = library.getSelectedProgramSlot();
    }
    // Takes the target and clears it in one step, so a call made during or after the commit can't
    // reuse it.
    const auto bank = std::exchange (programNameEditBank, -1);
    const auto slot = std::exchange (programNameEditSlot, -1);

    if (bank == 0 && slot >= 0)
    {
        commitEditedProgramNameForSlot (programNameEditor.getText(), 0, slot);
        // The commit itself updates the box for a slot that is still selected. If the text
        // belonged to USER 005 and 006 is now selected, 005 gets the name and the refresh below
        // shows 006's.
        if (library.selectedBankIndex.load() == 0 && slot == library.getSelectedProgramSlot())
            return;
    }
    refreshProgramSelectionMetadataEditors (true);
}

// Stores the typed name for the bank where the edit began, or for the selected bank if none was
// recorded. The box ends up showing the selected bank's name in either case.
void MainComponent::commitEditedCurrentBankDisplayName()
{
    if (settingBankNameEditorText)
        return;
    if (bankNameEditBank < 0)
        bankNameEditBank = library.getSelectedBank();
    const auto index = juce::jmin (bankNameEditBank, A6Library::bankCount - 1);
    const auto newName = A6ProgramNames::resolveCommittedBankName (
        bankNameEditor.getText(), getBankDisplayNameForIndex (index), A6Library::bankIds[(size_t) index]);
    const auto selectedBank = library.getSelectedBank();
    bankNameEditBank = -1;

    auto& stored = library.currentBankDisplayNames[(size_t) index];
    // Worked out before the assignment, since stored is a reference and would compare equal
    // afterwards.
    const auto changed = stored != newName;
    const auto show = [this] (const juce::String& text)
    {
        const juce::ScopedValueSetter<bool> writing (settingBankNameEditorText, true);
        bankNameEditor.setText (text, false);
    };
    if (index == selectedBank)
    {
        show (newName);
        if (! changed)
            return;
        stored = newName;
    }
    else
    {
        if (changed)
            stored = newName;
        show (getBankDisplayNameForIndex (selectedBank));
        bankNameEditBank = -1;
        if (! changed)
            return;
    }

    saveCurrentExchangeEnvironment();
    appendLog ("Renamed Bank " + juce::String (A6Library::bankIds[(size_t) index]) + " to " + newName + ".\n");
}

//==============================================================================
// The rename prompt: the refusals, then the overlay, whose answer is taken on
// the next turn of the message loop so it is never deleted in its own callback.

void MainComponent::showCurrentProgramRenamePrompt()
{
    if (programRenameOverlay != nullptr)
        return;
    if (! diagnosticMode && ! midiLink.a6ModeConfirmed.load())
    {
        showA6InfoAlert ("Rename Program", "Initial Sync is required before renaming an A6 Program.");
        return;
    }
    if (library.selectedBankIndex.load() != 0)
    {
        showA6InfoAlert ("Rename Program", "Only Programs in the USER bank can be renamed.");
        return;
    }

    // The slot is fixed here and captured by the callback, so the answer renames this slot even if
    // the selection moves while the prompt is open.
    const auto slot = library.getSelectedProgramSlot();
    const auto layoutColour = getLayoutColourId();
    const auto accent = layoutColour == 2   ? A6Palette::limitedRedButtonColour
                        : layoutColour >= 3 ? juce::Colour (0xff090a0b)
                                            : palette.a6PanelBlue;

    programRenameOverlay = std::make_unique<A6ProgramRenameOverlay> (
        library.currentProgramNames[0][(size_t) slot].trim(), getProgramSlotLabel (0, slot), accent,
        A6ProgramNames::maximumNameLength, A6ProgramNames::printableAsciiCharacters(),
        [this, slot] (juce::String name)
        {
            // The deferred lambda has its own copies of slot and name, because closing the overlay
            // destroys the callback that supplied them. The SafePointer turns null if the window
            // goes before the call runs.
            timeSource.callAfterDelay (0,
                                       [window = juce::Component::SafePointer<MainComponent> (this), slot, name]
                                       {
                                           if (window == nullptr)
                                               return;
                                           window->closeProgramRenameOverlayLater();
                                           window->commitEditedProgramNameForSlot (name, 0, slot);
                                       });
        },
        [this]
        {
            timeSource.callAfterDelay (0,
                                       [window = juce::Component::SafePointer<MainComponent> (this)]
                                       {
                                           if (window != nullptr)
                                               window->closeProgramRenameOverlayLater();
                                       });
        });

    addAndMakeVisible (*programRenameOverlay);
    programRenameOverlay->setBounds (getLocalBounds());
    programRenameOverlay->toFront (false);
    if (programRenameOverlay->isShowing())
        programRenameOverlay->newNameEditor.grabKeyboardFocus();
}

// Runs from a deferred call, never inside the overlay's own callbacks.
void MainComponent::closeProgramRenameOverlayLater()
{
    programRenameOverlay.reset();
    if (isShowing())
        grabKeyboardFocus();
}

//==============================================================================
void MainComponent::sendRenamedUserProgramDumpToA6 (int slot, const juce::MemoryBlock& dump, juce::String name)
{
    if (! isMidiOutputAvailable())
    {
        appendLog ("Program name was not sent to A6 because no MIDI output is open.\n");
        return;
    }
    // A slot outside the bank would address memory that is not there.
    if (! A6Library::isSlot (slot))
    {
        appendLog ("Renamed Program dump was not sent because the rebuilt transfer message is invalid.\n");
        return;
    }

    const auto number = A6LogText::threeDigits (slot);
    A6ProgramTransfer::Sequencer::UserSlotWrite write;
    write.slot = slot;
    write.dump = dump;
    // MIDI channels run from 1 to 16: a stored 0 becomes 1, and 17 becomes 16.
    write.channel = juce::jlimit (1, 16, midiLink.programSelectChannel.load());
    write.selectedLine = "Selected A6 USER " + number + " before sending renamed Program dump.\n";
    write.outputClosedLine = "Renamed Program dump was not sent because the MIDI output was closed.\n";
    write.invalidLine = "Renamed Program dump was not sent because the rebuilt transfer message is invalid.\n";
    write.sentLine = "Sent renamed Program dump to A6 USER " + number + " as " + name
                     + ". A delayed Program Change refresh will reload the renamed slot on the A6.\n";
    write.refreshSource = "renamed Program";
    programTransfer.selectUserSlotAndWriteDump (std::move (write));
}
