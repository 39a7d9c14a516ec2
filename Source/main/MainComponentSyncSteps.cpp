#include "main/MainComponent.h"

#include "data/library/A6ExchangeDocument.h"
#include "data/midi/A6SyncProgress.h"

// The pump's steps that carry a sync to its end: the capture of a completed
// bank read, the System Sync and tag-hash export continuations, the Bank Sync
// comparison with the loaded names, and the progress overlay with its stage
// time-outs.

// Step 5.
void MainComponent::maybeSaveCompletedBankReadCapture()
{
    if (midiLink.bankCaptureRequested.exchange (false))
        saveCompletedBankReadCapture();
}

// Step 6. Each bank's names are adopted without asking (the environment was
// backed up when the sync started), then the next bank is asked for after a
// pause; a cancel in that pause leaves the request unsent.
void MainComponent::maybeContinueA6SystemProgramSync()
{
    if (! midiLink.systemSyncBankDone.exchange (false) || ! midiLink.systemSyncActive.load())
        return;

    // A bank none of whose dumps could be read has no names to adopt: adopting
    // it would rewrite the bank's synced file with no slots and save the
    // environment as if the read had succeeded.
    if (const auto bank = library.bankReadBank.load(); A6Library::isProgramBank (bank))
    {
        if (A6Librarian::compareBankReadNames (library, bank).received > 0)
            syncCurrentEnvironmentNamesFromA6Bank (false);
        else
            appendLog ("SYSTEM SYNC: none of the Program dumps the A6 sent for "
                       + juce::String (A6Library::bankIds[(size_t) bank])
                       + " could be read; its names and library files are unchanged.\n");
    }

    const auto previous = midiLink.systemSyncStep.fetch_add (1);
    if (previous >= 2)
    {
        midiLink.systemSyncActive = false;
        midiLink.bankReadMode = 0;
        midiLink.a6SyncStage = 5;
        appendLog ("SYSTEM SYNC: complete. Synced USER, PRESET1, and PRESET2 Program banks from the A6.\n\n");
        applySelectedProgramDumpToMappedControls();
        return;
    }

    const auto next = previous < -1 ? 0 : previous + 1;
    appendLog ("SYSTEM SYNC: requesting next Program bank: " + juce::String (A6Library::bankIds[(size_t) next])
               + ".\n");
    timeSource.callAfterDelay (systemSyncBankPauseMs,
                               [safeWindow = juce::Component::SafePointer<MainComponent> (this), next]
                               {
                                   auto* window = safeWindow.getComponent();
                                   if (window != nullptr && window->midiLink.systemSyncActive.load())
                                       window->requestA6ProgramBankForEnvironmentCheck (next,
                                                                                        A6MidiLinkState::systemSync);
                               });
}

// Steps 7 and 8. A bank that stops arriving is given up after three minutes
// and the export goes on, in the same tick, with what it has.
void MainComponent::maybeContinueTagHashExport()
{
    if (tagHashExportActive && midiLink.bankReadInProgress.load() && tagHashExportBankRequestMs > 0.0
        && timeSource.getMillisecondCounterHiRes() - tagHashExportBankRequestMs > tagHashBankTimeoutMs)
    {
        midiLink.bankReadInProgress = false;
        appendLog ("TAG HASH EXPORT: timed out after receiving " + juce::String (library.bankReadReceivedCount.load())
                   + " of 128 Programs from bank " + juce::String (library.bankReadBank.load())
                   + "; continuing automatically.\n");
        midiLink.tagHashBankDone = true;
    }

    if (! midiLink.tagHashBankDone.exchange (false) || ! tagHashExportActive)
        return;

    keepTagHashExportBankReadDumps();
    ++tagHashExportBankIndex;
    tagHashExportBankRequestMs = 0.0;
    if (tagHashExportBankIndex >= tagHashExportBanks.size())
    {
        midiLink.a6SyncStage = 5;
        finishTagHashFileExport (false);
        return;
    }

    timeSource.callAfterDelay (systemSyncBankPauseMs,
                               [safeWindow = juce::Component::SafePointer<MainComponent> (this)]
                               {
                                   auto* window = safeWindow.getComponent();
                                   if (window == nullptr || ! window->tagHashExportActive)
                                       return;
                                   const auto index = window->tagHashExportBankIndex;
                                   if (index < window->tagHashExportBanks.size() && window->isMidiOutputAvailable())
                                   {
                                       window->tagHashExportBankRequestMs =
                                           window->timeSource.getMillisecondCounterHiRes();
                                       window->requestA6ProgramBankForEnvironmentCheck (
                                           window->tagHashExportBanks[index], A6MidiLinkState::tagHashExport);
                                       return;
                                   }
                                   window->midiLink.a6SyncStage = 5;
                                   window->finishTagHashFileExport (false);
                               });
}

void MainComponent::maybeShowPendingA6BankMismatchPrompt()
{
    if (! midiLink.bankCompareReady.exchange (false))
        return;
    const auto bank = library.bankReadBank.load();
    if (bank < 0 || bank >= A6Library::bankCount)
        return;

    // A dump that could not be read says nothing about its slot's name.
    const auto [received, mismatches] = A6Librarian::compareBankReadNames (library, bank);

    // A bank none of whose dumps could be read matches nothing: saying it
    // matches would report a failed read as a good one.
    if (received == 0)
    {
        const juce::String sentence ("None of the Program dumps the A6 sent for this bank could be read. The loaded "
                                     "environment is unchanged.");
        appendLog ("BANK SYNC: " + sentence + "\n\n");
        showA6InfoAlert ("A6 Environment Check", sentence);
        return;
    }

    if (mismatches == 0)
    {
        commitCompletedBankRead();
        showA6InfoAlert ("A6 Environment Check", "The current A6 bank matches the loaded environment names.");
        return;
    }

    showA6Alert ("A6 Environment Differences",
                 "The current A6 bank differs from the loaded environment.\n\n1 bank has differences: "
                     + juce::String (A6Library::bankIds[(size_t) bank]) + "\n" + juce::String (mismatches) + " of "
                     + juce::String (received)
                     + " patches have mismatched names.\n\nYou can save a backup of the current environment before "
                       "syncing, sync without a backup, or cancel and leave the loaded environment unchanged.",
                 { { "SAVE CURRENT ENVIRONMENT AND SYNC", 1 }, { "SYNC WITHOUT SAVING", 2 }, { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this)] (int result)
                 {
                     if (window == nullptr)
                         return;
                     if (result == 1 || result == 2)
                         window->syncCurrentEnvironmentNamesFromA6Bank (result == 1);
                     else
                         window->appendLog ("SYNC: environment differences left unchanged.\n\n");
                 });
}

// The names of the last completed read replace the bank's names; the bank's
// library files and the environment are saved after them. A backup that was
// asked for and could not be written cancels the whole adoption, so the
// environment is never changed without the copy the musician chose to keep.
void MainComponent::syncCurrentEnvironmentNamesFromA6Bank (bool saveBackupFirst)
{
    const auto bank = library.bankReadBank.load();
    if (! A6Library::isBank (bank))
        return;

    juce::File backup;
    if (saveBackupFirst)
    {
        backup = saveCurrentEnvironmentBackup();
        if (backup.getFullPathName().isEmpty())
        {
            appendLog ("SYNC: could not save a backup environment. Sync cancelled.\n\n");
            return;
        }
    }

    const auto adopted = A6Librarian::adoptBankReadNames (library, bank);
    commitCompletedBankRead();
    // The adopted names reach the selector and the grid.
    updateSelectedProgramDisplay (false);
    refreshProgramSelectionButtons();
    const auto libraryFilesText = saveSyncedProgramBankLibraryFiles (bank);
    saveCurrentExchangeEnvironment();

    if (backup.getFullPathName().isNotEmpty())
        appendLog ("SYNC: saved current environment before syncing: " + backup.getFullPathName() + "\n");
    appendLog ("SYNC: updated " + juce::String (adopted) + " names in "
               + juce::String (A6Library::bankIds[(size_t) bank]) + " and saved the current environment.\n\n");
    if (libraryFilesText.isNotEmpty())
        appendLog (libraryFilesText);
}

void MainComponent::updateSyncProgressOverlay()
{
    if (! midiLink.a6SyncOverlayActive.load())
    {
        hideSyncProgressOverlayLater();
        return;
    }

    const auto now = timeSource.getMillisecondCounterHiRes();
    const auto stage = midiLink.a6SyncStage.load();
    if (stage != midiLink.a6SyncStageShown)
    {
        midiLink.a6SyncStageShown = stage;
        midiLink.a6SyncStageStartMs = now;
    }

    A6SyncProgress::Input input;
    input.stage = stage;
    input.elapsedMs = now - midiLink.a6SyncStageStartMs;
    input.awaitingGlobal = midiLink.a6SyncAwaitingGlobal.load();
    input.awaitingEditBuffer = midiLink.a6SyncAwaitingEditBuffer.load();
    input.receivedCount = library.bankReadReceivedCount.load();
    input.bankReadMode = midiLink.bankReadMode.load();
    input.systemSyncStep = midiLink.systemSyncStep.load();
    input.tagHashBankCount = (int) tagHashExportBanks.size();
    input.tagHashBankIndex = (int) tagHashExportBankIndex;
    input.bankLabels = A6Library::bankIds;
    const auto result = A6SyncProgress::evaluate (input);

    switch (result.action)
    {
        case A6SyncProgress::Action::globalTimedOut:
            midiLink.a6SyncAwaitingGlobal = false;
            midiLink.a6SyncAwaitingEditBuffer = false;
            midiLink.bankReadInProgress = false;
            midiLink.a6ProgramModeSelected = false;
            midiLink.a6SyncBankReadRequested = false;
            midiLink.pendingSelectionStartsBankSync = false;
            midiLink.a6SyncStage = 5;
            appendLog (A6SyncProgress::globalTimeoutLine);
            return;

        case A6SyncProgress::Action::editBufferTimedOut:
            midiLink.a6SyncAwaitingEditBuffer = false;
            midiLink.a6SyncStage = midiLink.bankReadInProgress.load() ? 4 : 5;
            appendLog (A6SyncProgress::editBufferTimeoutLine);
            return;

        case A6SyncProgress::Action::complete:
            syncProgressOverlay.setProgress (result.progress, result.status);
            syncProgressOverlay.cancelButton.setVisible (false);
            syncProgressOverlay.cancelButton.setEnabled (false);
            syncProgressOverlay.resized();
            midiLink.a6SyncOverlayActive = false;
            updateGenerationCategoryButtonInteractivity();
            return;

        case A6SyncProgress::Action::show:
            syncProgressOverlay.setProgress (result.progress, result.status);
            return;
    }
}

void MainComponent::hideSyncProgressOverlayLater()
{
    if (midiLink.a6SyncOverlayHideScheduled)
        return;
    midiLink.a6SyncOverlayHideScheduled = true;
    timeSource.callAfterDelay (700,
                               [safeWindow = juce::Component::SafePointer<MainComponent> (this)]
                               {
                                   if (auto* window = safeWindow.getComponent())
                                   {
                                       auto& overlay = window->syncProgressOverlay;
                                       overlay.cancelButton.setVisible (false);
                                       overlay.cancelButton.setEnabled (false);
                                       overlay.resized();
                                       overlay.setVisible (false);
                                       window->midiLink.a6SyncOverlayHideScheduled = false;
                                   }
                               });
}
