#include "main/MainComponent.h"

#include "data/library/A6LibrarianNames.h"
#include "data/library/A6ProgramBankCapture.h"
#include "data/util/A6DocumentTime.h"

// Bank reads: the request that makes the synth send the 128 stored Programs
// of a bank, the System Sync that reads the three Program banks in turn, the
// commit of a completed read and its SYNC CAPTURE, and the application of the
// selected slot's Program to the controls.

void MainComponent::requestA6ProgramBankForEnvironmentCheck (int bank, int mode)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isMidiOutputAvailable() || bank < 0 || bank > 15)
        return;

    // The buffer is emptied before the read is armed, so no dump of this read
    // lands in an old buffer.
    midiInputRouter.beginBankRead (bank, mode);

    const auto tagHash = mode == A6MidiLinkState::tagHashExport;
    if (! syncProgressOverlay.isVisible())
    {
        midiLink.a6SyncStageShown = -1;
        syncProgressOverlay.setProgress (0.0, tagHash ? "Creating tag hash file: 0 of 128 Programs..."
                                              : mode == A6MidiLinkState::systemSync
                                                  ? "System Sync: 0 of 128 patches..."
                                                  : "Receiving current Program bank: 0 of 128 patches...");
        syncProgressOverlay.setBounds (getLocalBounds());
        syncProgressOverlay.setVisible (true);
        syncProgressOverlay.toFront (false);
    }
    midiLink.a6SyncOverlayHideScheduled = false;
    midiLink.a6SyncOverlayActive = true;
    midiLink.a6SyncStage = 4;
    // CREATE TAG HASH FILE waits for the read to end.
    updateGenerationCategoryButtonInteractivity();

    // A tag-hash read cannot be cancelled by the musician.
    syncProgressOverlay.cancelButton.setVisible (! tagHash);
    syncProgressOverlay.cancelButton.setEnabled (! tagHash);
    syncProgressOverlay.resized();
    if (syncProgressOverlay.isShowing())
        syncProgressOverlay.grabKeyboardFocus();

    const uint8_t request[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, (uint8_t) bank, 0xF7 };
    sendMidiMessageNow (juce::MidiMessage (request, (int) sizeof (request)));

    const auto* label = tagHash ? "TAG HASH EXPORT" : mode == A6MidiLinkState::systemSync ? "SYSTEM SYNC" : "BANK SYNC";
    appendLog (juce::String (label) + ": requested A6 Program bank " + juce::String (bank) + ": F0 00 00 0E 1D 0A "
               + juce::String::toHexString (bank).toUpperCase().paddedLeft ('0', 2) + " F7\n\n");
}

// The environment is backed up once before anything is asked of the synth;
// without that copy nothing starts.
void MainComponent::startA6SystemSync()
{
    if (! isMidiOutputAvailable())
    {
        appendLog ("No MIDI output is open. Open the A6 MIDI output before starting System Sync.\n");
        return;
    }

    const auto backup = saveCurrentEnvironmentBackup();
    if (backup.getFullPathName().isEmpty())
    {
        const juce::String sentence ("System Sync could not save a local environment backup, so it was cancelled.");
        appendLog (sentence + "\n");
        showA6Alert ("System Sync", sentence, { { "OK", 0 } }, nullptr);
        return;
    }

    appendLog ("SYSTEM SYNC: saved current environment backup before syncing: " + backup.getFullPathName() + "\n");
    midiLink.systemSyncActive = true;
    midiLink.systemSyncStep = 0;
    midiLink.systemSyncBankDone = false;
    midiLink.bankCompareReady = false;
    appendLog ("SYSTEM SYNC: starting A6 Program bank sync for USER, PRESET1, and PRESET2.\n");
    requestA6ProgramBankForEnvironmentCheck (0, A6MidiLinkState::systemSync);
}

//==============================================================================
bool MainComponent::saveProgramBankCaptureToDirectory (int bank, const juce::File& directory) const
{
    return A6ProgramBankCapture::saveToDirectory (A6ProgramBankCapture::takeBankReadSnapshot (library), bank, directory,
                                                  A6DocumentTime::format (juce::Time (timeSource.currentTimeMillis())));
}

// The time-stamped capture keeps the history of every completed read. The
// bank's "latest" capture is what the librarian falls back on for a slot
// without a cached dump, so it is replaced only by a read that is committed:
// a System Sync commits each bank in this same tick, a Bank Sync only when
// its names match or are adopted.
void MainComponent::saveCompletedBankReadCapture()
{
    const auto bank = juce::jlimit (0, A6Library::bankCount - 1, library.bankReadBank.load());
    ensureOrvaneLibraryDirectories();

    const auto label = juce::String (A6Library::bankIds[(size_t) bank]);
    const auto now = juce::Time (timeSource.currentTimeMillis());
    const auto latest = getLatestProgramBankCaptureDirectory (bank);
    const auto stamped =
        A6ProgramBankCapture::getTimestampedCaptureDirectory (getSyncCapturesRootDirectory(), bank, now);

    const auto commitsNow = midiLink.bankReadMode.load() == A6MidiLinkState::systemSync;
    auto saved = true;
    if (commitsNow)
        saved = saveProgramBankCaptureToDirectory (bank, latest);
    saved = saveProgramBankCaptureToDirectory (bank, stamped) && saved;
    bankCaptureLatestPendingBank = commitsNow ? -1 : bank;

    juce::String text;
    text << "SYNC CAPTURE: saved raw and unpacked Program dumps for " << label << ".\n";
    if (commitsNow)
        text << "SYNC CAPTURE: latest folder: " << latest.getFullPathName() << "\n";
    text << "SYNC CAPTURE: timestamped folder: " << stamped.getFullPathName() << "\n";
    if (! saved)
        text << "SYNC CAPTURE: one or more capture manifests could not be written.\n";
    appendLog (text + "\n");
}

// The read's Programs become the slots' cached dumps, and a capture that
// waited for this commit becomes the bank's latest one. A Bank Sync of the
// selected bank shows the selected slot's fresh Program; a System Sync does
// that once, at its end.
void MainComponent::commitCompletedBankRead()
{
    const auto bank = library.bankReadBank.load();
    library.commitBankReadToCache();
    if (midiLink.bankReadMode.load() == A6MidiLinkState::bankSync && bank == library.getSelectedBank())
        applySelectedProgramDumpToMappedControls();

    if (std::exchange (bankCaptureLatestPendingBank, -1) != bank || ! A6Library::isBank (bank))
        return;
    const auto latest = getLatestProgramBankCaptureDirectory (bank);
    juce::String text ("SYNC CAPTURE: latest folder: " + latest.getFullPathName() + "\n");
    if (! saveProgramBankCaptureToDirectory (bank, latest))
        text << "SYNC CAPTURE: one or more capture manifests could not be written.\n";
    appendLog (text + "\n");
}

//==============================================================================
// The selected slot's Program on the controls, from its dump (the cache, else
// the latest capture, else a matching Program document), else from its stored
// editor values. Nothing is sent.
void MainComponent::applySelectedProgramDumpToMappedControls()
{
    const auto bank = library.getSelectedBank();
    const auto slot = library.getSelectedProgramSlot();
    const auto where = juce::String (A6Library::bankIds[(size_t) bank]) + " " + juce::String (slot).paddedLeft ('0', 3);

    juce::MemoryBlock dump;
    if (! getProgramDumpForSlot (bank, slot, dump))
        loadMatchingLibrarianProgramForSlot (bank, slot);
    if (A6Library::isProgramBank (bank) && getProgramDumpForSlot (bank, slot, dump))
    {
        A6ProgramDumpMappings::AppliedProgramControls decoded;
        if (! A6ProgramDumpMappings::extractAppliedProgramControls (static_cast<const uint8_t*> (dump.getData()),
                                                                    (int) dump.getSize(), decoded))
            return;

        const auto editorName = library.currentProgramNames[(size_t) bank][(size_t) slot].trim();
        const auto dumpName = getProgramDumpName (dump).trim();
        if (diagnosticMode && editorName.isNotEmpty() && dumpName.isNotEmpty()
            && normalizeLibraryNameKey (editorName) != normalizeLibraryNameKey (dumpName))
            appendLog ("Applying cached Program dump by slot despite name mismatch for " + where + ": editor=\""
                       + editorName + "\" dump=\"" + dumpName + "\".\n");

        applyProgramControlsToMappedControls (decoded);
        appendLog (makeEnvelopeLoopMonitorReport (dump, "cached Program dump"));
        appendLog (describeAppliedCachedProgramDump (decoded));
        return;
    }

    if (const auto* values = library.currentProgramSlotParameterValues[(size_t) bank][(size_t) slot].getArray();
        values != nullptr && ! values->isEmpty())
    {
        const auto applied = applyLibrarianParameterValueArray (values, true);
        if (applied > 0)
        {
            appendLog ("Applied " + juce::String (applied) + " stored editor parameter values for " + where + ".\n");
            return;
        }
    }

    appendLog ("No local Program data available for " + where
               + "; mapped Program controls were not changed. Load/sync a Program dump or save editor parameter "
                 "values for this slot.\n");
}

juce::String
MainComponent::describeAppliedCachedProgramDump (const A6ProgramDumpMappings::AppliedProgramControls& decoded)
{
    juce::String line;
    line << "Applied OSC1 tuning from cached Program dump: semitone=" << decoded.osc1Semitone
         << " cents=" << decoded.osc1Cents << " fine=" << decoded.osc1Fine;

    const std::pair<const char*, const std::string*> traces[] {
        { "; applied patch controls:", &decoded.patchTrace },
        { "; applied OSC2 controls:", &decoded.oscillator2Trace },
        { "; applied performance controls:", &decoded.performanceTrace },
        { "; applied filter controls:", &decoded.filterTrace },
        { "; applied envelope controls:", &decoded.envelopeTrace },
        { "; applied LFO/S&H controls:", &decoded.lfoTrace },
        { "; applied effects controls:", &decoded.effectsTrace },
    };
    for (const auto& [caption, trace] : traces)
        if (! trace->empty())
            line << caption << juce::String (*trace);

    juce::String tuning, waves;
    for (const auto& [key, id] : { std::pair { " semitone=", "osc2.semitone" }, std::pair { " cents=", "osc2.cents" },
                                   std::pair { " fine=", "osc2.fine" } })
        if (const auto* control = findControlById (id))
            tuning << key << juce::String (control->rawToDisplay (control->getCurrentRaw()), 2) << "(raw "
                   << control->getCurrentRaw() << ")";
    for (const auto& [key, id] :
         { std::pair { " sineRaw=", "osc2.sine" }, std::pair { " triangleRaw=", "osc2.triangle" },
           std::pair { " sawRaw=", "osc2.saw" }, std::pair { " squareRaw=", "osc2.square" } })
        if (const auto* control = findControlById (id))
            waves << key << control->getCurrentRaw();
    if (tuning.isNotEmpty())
        line << "; OSC2 tuning UI after apply:" << tuning;
    if (waves.isNotEmpty())
        line << "; OSC2 wave UI after apply:" << waves;
    return line + ".\n";
}
