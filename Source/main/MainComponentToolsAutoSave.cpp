#include "main/MainComponent.h"

// Notes, the MONITOR's last-NRPN line and tools auto-save. Typed notes are
// kept in the library and written with the environment once typing has
// paused; with AUTO SAVE TOOLS on, the slots, banks and environment notes
// they changed, and every change of the control tools, are written back into
// the librarian files they came from after the same pause. The pump's step
// 16 ends the pauses; closing the window writes whatever still waits.

//==============================================================================
// Notes

void MainComponent::handleNotesEditorTextChanged()
{
    if (loadingNotesEditorText)
        return;
    notesPending = true;
    lastNotesEditMs = timeSource.getMillisecondCounter();
}

juce::String* MainComponent::getNotesForScope (int scope)
{
    const auto bank = (size_t) library.getSelectedBank();
    const auto slot = (size_t) library.getSelectedProgramSlot();
    switch (scope)
    {
        case 0:
        case 1:
            return &library.currentProgramNotes[bank][slot];
        case 2:
            return &library.currentBankNotes[bank];
        case 3:
            return &library.currentEnvironmentNotes;
        default:
            return nullptr;
    }
}

void MainComponent::savePendingNotesNow()
{
    if (! notesPending)
        return;
    if (auto* notes = getNotesForScope (notesScope))
        *notes = notesEditor.getText();
    notesPending = false;
    saveCurrentExchangeEnvironment();

    if (! autoSaveToolsEnabled)
        return;
    switch (notesScope)
    {
        case 0:
        case 1:
            addPendingAutoSaveProgramSlot (library.getSelectedBank(), library.getSelectedProgramSlot());
            break;
        case 2:
            toolsAutoSave.addBank (library.getSelectedBank());
            break;
        case 3:
            toolsAutoSave.environmentNotesPending = true;
            break;
        default:
            break;
    }
    if (! applyingControlPagesState)
    {
        toolsAutoSave.pending = true;
        toolsAutoSave.lastChangeMs = timeSource.getMillisecondCounter();
    }
}

//==============================================================================
// Tools auto-save

void MainComponent::queueCurrentProgramToolsAutoSave (const juce::String&)
{
    if (! autoSaveToolsEnabled || applyingControlPagesState)
        return;
    // The tools on screen belong to the live slot, which trails the selection
    // while a selection change is under way: a change made then is still the
    // live slot's. Its stored copy takes the live document, so the files
    // written later carry it.
    const auto bank = juce::jlimit (0, A6Library::bankCount - 1, library.liveSlotBank);
    const auto slot = juce::jlimit (0, A6Library::slotCount - 1, library.liveSlotProgram);
    library.currentProgramSlotControlPages[(size_t) bank][(size_t) slot] = createCurrentControlPagesStateDocument();
    addPendingAutoSaveProgramSlot (bank, slot);
    toolsAutoSave.pending = true;
    toolsAutoSave.lastChangeMs = timeSource.getMillisecondCounter();
}

void MainComponent::addPendingAutoSaveProgramSlot (int bank, int slot)
{
    toolsAutoSave.addProgramSlot (bank, slot);
}

void MainComponent::flushPendingAutoSaveTools()
{
    if (! toolsAutoSave.pending)
        return;
    saveCurrentExchangeEnvironment();
    const auto problems = A6Librarian::flushPendingToolsAutoSave (
        toolsAutoSave, library, getLiveControlPages(),
        [this] (const juce::File& file, const juce::var& document)
        {
            juce::String said;
            const auto written =
                A6Librarian::writeAutoSavedLibrarianDocument (file, document, &library.documentFileVersions, &said);
            logFileProblem (said);
            return written;
        });
    for (const auto& problem : problems)
    {
        appendLog (problem.logLine);
        // The log shows only with MONITOR: the first skip or failure of each
        // file in a run is also said in an alert, so a file that is never
        // updated does not go unnoticed.
        if (toolsAutoSaveAlertedFiles.insert (problem.file.getFullPathName()).second)
            showA6InfoAlert ("Auto Save Tools", problem.logLine.trim());
    }
}

void MainComponent::savePendingToolStateAfterQuietPeriod()
{
    const auto now = timeSource.getMillisecondCounter();
    if (notesPending && A6Librarian::hasQuietPeriodPassed (now, lastNotesEditMs))
        savePendingNotesNow();
    if (toolsAutoSave.pending && A6Librarian::hasQuietPeriodPassed (now, toolsAutoSave.lastChangeMs))
        flushPendingAutoSaveTools();
}

void MainComponent::savePendingToolStateBeforeClosing()
{
    // Typed text and queued tool changes are the user's work: closing the
    // window does not wait out their quiet period.
    savePendingNotesNow();
    flushPendingAutoSaveTools();
}

//==============================================================================
// The last-NRPN line

void MainComponent::updateLastReceivedNrpnLabel()
{
    if (! diagnosticMode)
    {
        lastNrpnLabel.setText ({}, juce::dontSendNotification);
        return;
    }
    const auto nrpn = midiLink.lastReceivedNrpn.load();
    juce::String text ("Last NRPN: none");
    if (nrpn >= 0)
    {
        const auto value = midiLink.lastReceivedNrpnValue.load();
        const auto name = getDiagnosticNameForNrpn (nrpn, value);
        text = "Last NRPN: ch " + juce::String (midiLink.lastReceivedNrpnChannel.load()) + " / " + juce::String (nrpn)
               + " = " + juce::String (value) + (name.isNotEmpty() ? " (" + name + ")" : juce::String (" (unmapped)"));
    }
    lastNrpnLabel.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xd1));
    lastNrpnLabel.setText (text, juce::dontSendNotification);
}
