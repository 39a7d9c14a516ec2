/*
 * Builds the tag hash file in up to three stages: plan, read, write. Starting an export plans the
 * tagged slots and the banks to read, then requests the first bank from the synth, or goes
 * straight to the file when there is nothing to read or no MIDI output. Dumps received on the way
 * are gathered in a map that outranks the library's cache when records are collected. Finishing
 * writes the document and resets the export state on success and failure alike.
 */
#include "main/MainComponent.h"

#include "data/util/A6DocumentTime.h"
#include "data/util/SafeFile.h"

// CREATE TAG HASH FILE: the tagged slots' fingerprints in one file. Banks
// whose cached dumps are missing or carry other names are read from the synth
// first; those reads stay the export's own (they never replace the library's
// cached dumps), so an export can leave nothing changed but its file.

namespace
{
constexpr const char* tagHashAppVersion = "0.11.0";
}

// The map key packs bank and slot into one number: with a slotCount of 128, bank 1 slot 5 would be
// 133. Keys stay distinct as long as slot is below slotCount. False means neither the map nor the
// cache has a dump.
bool MainComponent::getTagHashExportDump (int bank, int slot, juce::MemoryBlock& out) const
{
    if (const auto received = tagHashExportReceivedDumps.find (bank * A6Library::slotCount + slot);
        received != tagHashExportReceivedDumps.end())
    {
        out = received->second;
        return true;
    }
    return library.getCachedProgramDumpForSlot (bank, slot, out);
}

void MainComponent::startTagHashFileExport()
{
    const auto captureWaiting = midiLink.pendingBassReferenceCapture.load()
                                || midiLink.pendingEffectMappingCapture.load()
                                || midiLink.pendingFilterMappingCapture.load();
    if (tagHashExportActive || captureWaiting || midiLink.a6SyncOverlayActive.load()
        || midiLink.bankReadInProgress.load())
        return;

    tagHashExportReceivedDumps.clear();
    tagHashExportBankIndex = 0;
    midiLink.tagHashBankDone = false;
    midiLink.bankCompareReady = false;
    // Planning looks at the library's cache alone; dumps from an earlier export were cleared just
    // above.
    auto plan = A6TagHashExport::planExport (library, [this] (int bank, int slot, juce::MemoryBlock& out)
                                             { return library.getCachedProgramDumpForSlot (bank, slot, out); });
    tagHashExportCandidates = std::move (plan.candidates);
    tagHashExportBanks = std::move (plan.banks);

    if (tagHashExportCandidates.empty())
    {
        tagHashExportBanks.clear();
        showA6Alert ("Tag Hash Export",
                     "No Programs have exportable tags. Assign one or more fixed tags other than FAVORITE or CUSTOM, "
                     "then try again.",
                     { { "OK", 0 } }, nullptr);
        return;
    }

    tagHashExportActive = true;
    updateGenerationCategoryButtonInteractivity();
    appendLog ("TAG HASH EXPORT: processing " + juce::String ((int) tagHashExportCandidates.size())
               + " tagged Program slots.\n");

    // Without banks to read or an output to ask, the file is made at once from the cached dumps;
    // false says that nobody cancelled.
    if (tagHashExportBanks.empty() || ! isMidiOutputAvailable())
    {
        finishTagHashFileExport (false);
        return;
    }
    tagHashExportBankRequestMs = timeSource.getMillisecondCounterHiRes();
    requestA6ProgramBankForEnvironmentCheck (tagHashExportBanks.front(), A6MidiLinkState::tagHashExport);
}

// What the read of the current bank received, complete or not, is kept for
// the file.
void MainComponent::keepTagHashExportBankReadDumps()
{
    const auto bank = library.bankReadBank.load();
    if (! A6Library::isProgramBank (bank))
        return;
    const juce::ScopedLock lock (library.programDumpLock);
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        // A slot that was not received, was unreadable or holds an invalid message gets no entry
        // here, so getTagHashExportDump can fall back to the cached dump for it.
        const auto& dump = library.bankReadDumps[(size_t) slot];
        if (library.bankReadReceived[(size_t) slot] && ! library.bankReadUnreadable[(size_t) slot]
            && A6Library::isValidProgramMessage (dump.getData(), dump.getSize()))
            tagHashExportReceivedDumps[bank * A6Library::slotCount + slot] = dump;
    }
}

void MainComponent::finishTagHashFileExport (bool cancelled)
{
    // One time serves both the document and the file name, so the two agree.
    const auto now = juce::Time (timeSource.currentTimeMillis());
    const auto outcome =
        A6TagHashExport::collectRecords (tagHashExportCandidates, [this] (int bank, int slot, juce::MemoryBlock& out)
                                         { return getTagHashExportDump (bank, slot, out); });
    const auto document = A6TagHashExport::createDocument (outcome.records, outcome.summary, tagHashAppVersion,
                                                           A6DocumentTime::format (now));

    const auto folder = getOrvaneDataDirectory().getChildFile ("Exports").getChildFile ("Tag Hash Files");
    SafeFile::makeFolder (folder);
    auto file = folder.getChildFile (A6TagHashExport::exportFileNameFor (now));
    // Two exports can produce the same name; the later one then gets a fresh name, and the earlier
    // file is kept.
    if (file.exists())
        file = folder.getNonexistentChildFile (file.getFileNameWithoutExtension(), ".json");
    const auto written = A6TagHashExport::writeExportFile (file, document);

    // The export ends whatever the outcome.
    tagHashExportActive = false;
    // Cleared after collectRecords has run, since it reads the candidates and the received dumps.
    // With the active flag down, startTagHashFileExport can accept a new export.
    tagHashExportCandidates.clear();
    tagHashExportBanks.clear();
    tagHashExportReceivedDumps.clear();
    tagHashExportBankIndex = 0;
    tagHashExportBankRequestMs = 0.0;
    midiLink.tagHashBankDone = false;
    midiLink.bankReadMode = 0;
    updateGenerationCategoryButtonInteractivity();

    juce::String message;
    if (written)
    {
        appendLog ("TAG HASH EXPORT: saved " + juce::String (outcome.summary.exportedProgramRecords)
                   + " unique Program records to " + file.getFullPathName() + ".\n");
        if (revealFile != nullptr)
            revealFile (file);
        message = A6TagHashExport::describeSavedExport (outcome.summary, cancelled, file);
    }
    else
    {
        logFileProblem (SafeFile::failureLine ("TAG HASH EXPORT: could not write " + file.getFullPathName(), written)
                        + ".");
        message = "The tag hash file could not be written to the Orvane storage folder.\n\nAttempted location:\n"
                  + file.getFullPathName();
    }
    showA6Alert ("Tag Hash Export", message, { { "OK", 0 } }, nullptr);
}
