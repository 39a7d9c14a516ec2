/*
 * Fills a slot from a document on disk in two ways. A load by hand checks the file, picks the
 * bank, clears what the slot held, stores the document's parts and puts them onto the controls,
 * then saves the environment and refreshes the display. The matcher stores only parameter values,
 * the wedge assignment and the dump, and leaves the controls alone. Both share the decoding and
 * storing helpers, and both write the library's per-slot arrays, which are indexed by bank and
 * then slot.
 */
#include "main/MainComponent.h"

#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianNames.h"
#include "data/library/A6TagHashExport.h"
#include "data/util/A6LogText.h"

// LOAD PROGRAM and LOAD MIX: a document read into the selected slot and onto
// the controls, locally only; then, for a Program, the offer to transfer it.
// Also the matcher that fills a Program slot without data from a document on
// disk, and the two refreshes every librarian load ends with. The rules are
// A6LibrarianLoad's.

namespace
{
// Identifier keeps its text in a shared pool, so making these once avoids a pool lookup at each
// property read.
const juce::Identifier nameProperty ("name"), notesProperty ("notes"), bankNumberProperty ("bankNumber"),
    programProperty ("program"), parametersProperty ("parameters"), controlPagesProperty ("controlPages");

// Gives the program number to look for in a document's SysEx. A missing field yields the caller's
// fallback: -1 for a load by hand, the slot number for the matcher. A present field goes through
// readIntegerField with the limits -1 and 127.
int preferredProgramOf (const juce::DynamicObject& document, int fallback)
{
    const auto& program = document.getProperty (programProperty);
    if (program.isVoid() || program.isUndefined())
        return fallback;
    return A6Librarian::readIntegerField (program, fallback, -1, 127);
}
} // namespace

void MainComponent::chooseLibrarianSlotFileToLoad (bool mix)
{
    const juce::String kind (mix ? "Mix" : "Program");
    // The dialog starts in the folder where saves of the same kind are proposed.
    chooseLibrarianFileToLoad ("Load " + kind, getOrvaneDataDirectory().getChildFile (mix ? "Mixes" : "Programs"),
                               mix ? "*.a6m" : "*.a6p",
                               [window = juce::Component::SafePointer<MainComponent> (this), mix,
                                kind] (const juce::File& file)
                               {
                                   if (window != nullptr)
                                       window->loadLibrarianSlotFile (file, mix, kind);
                               });
}

void MainComponent::loadLibrarianSlotFile (const juce::File& file, bool mix, const juce::String& kind)
{
    // Notes still waiting to be saved are stored first, because the refresh at the end fills the
    // notes editor anew.
    savePendingNotesNow();
    // The tools on screen stay with the slot they belong to.
    library.captureLiveSlot ({}, createCurrentControlPagesStateDocument(), applyingControlPagesState);

    // Taken before the read: a file replaced while it is read counts as
    // another program's at the next save, never as the one loaded.
    const auto version = A6DocumentFileVersions::versionOf (file);
    const auto read = A6Librarian::readLibrarianDocument (file, A6Librarian::programDocumentLimits);
    // Null when the document is not an object, so it is used only after the checks below. The
    // object belongs to read, which has to live as long as this pointer is used.
    const auto* document = read.document.getDynamicObject();

    // Nothing changes before the document has passed its checks. A file
    // that does not read is refused for the reader's own reason.
    if (! read.isObject())
    {
        appendLog ("Could not load " + kind + " file. The selected file cannot be read: " + read.problem + ": "
                   + file.getFullPathName() + "\n");
        return;
    }
    A6LibrarianLoad::MixDocumentCheck mixCheck;
    if (mix)
    {
        // The check also delivers the decoded payload, which is kept for the caching step further
        // down.
        mixCheck = A6LibrarianLoad::checkMixDocument (read.document);
        if (mixCheck.error.isNotEmpty())
        {
            appendLog ("Could not load Mix file: " + mixCheck.error + " " + file.getFullPathName() + "\n");
            return;
        }
    }
    else if (! A6LibrarianLoad::isProgramDocument (read.document))
    {
        appendLog ("Could not load " + kind + " file. The selected file is not an Orvane " + kind
                   + " document: " + file.getFullPathName() + "\n");
        return;
    }

    // The document's bank number takes part in choosing the bank, so the load may land in another
    // bank than the selected one. The slot number stays the selected one.
    const auto bank = A6LibrarianLoad::targetBank (mix, library.selectedBankIndex.load(),
                                                   document->getProperty (bankNumberProperty));
    const auto slot = library.getSelectedProgramSlot();
    // From here the target is the selected slot, which the display refresh and the control pages
    // step below rely on.
    library.selectedBankIndex = bank;
    const auto b = (size_t) bank;
    const auto s = (size_t) slot;

    // A missing or blank name falls back to the file name: "Warm Pad.a6p" gives "Warm Pad".
    auto name = document->getProperty (nameProperty).toString().trim();
    if (name.isEmpty())
        name = file.getFileNameWithoutExtension();

    // Dropped for a Mix as well; it is set again only when a dump from this file can be mapped, so
    // it cannot keep the dump of an earlier load.
    loadedProgramSysEx.reset();
    library.currentProgramNames[b][s] = name;
    library.currentProgramTags[b][s] = A6TagHashExport::filterSupportedTags (
        tagsFromLibrarianDocumentWithKnownProgramTags (document, slot, loadKnownProgramTagAssociations()));
    library.currentProgramNotes[b][s] = document->getProperty (notesProperty).toString();
    storeWedgePresetAssignmentFromObject (bank, slot, document);
    // Emptied first, so that a document without parameter values does not leave the previous
    // program's values under the new name.
    library.currentProgramSlotParameterValues[b][s] = juce::var();

    auto mapped = false;
    if (mix)
    {
        // Bank and slot go to -1 along with the payload. A Mix file without a payload then leaves
        // nothing cached, and the next SAVE MIX cannot put an older Mix's data into its file.
        currentMixPayload.clear();
        currentMixBank = -1;
        currentMixSlot = -1;
    }
    else
    {
        if (A6Library::isProgramBank (bank))
        {
            // The dump and its cached mark change together under the lock. Clearing them before
            // decoding means a file without usable SysEx does not keep the slot's former dump.
            const juce::ScopedLock lock (library.programDumpLock);
            library.currentProgramSlotSysEx[b][s].reset();
            library.currentProgramSlotSysExCached[b][s] = false;
        }
        juce::MemoryBlock dump;
        if (decodeProgramSlotRawSysEx (document, preferredProgramOf (*document, -1), dump, true))
        {
            A6ProgramDumpMappings::AppliedProgramControls decoded;
            // Decoding alone is not enough: the dump is kept and shown only when its controls can
            // be extracted. Otherwise the load goes on with the parameters of the document.
            mapped = A6ProgramDumpMappings::extractAppliedProgramControls (
                static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize(), decoded);
            if (mapped)
            {
                loadedProgramSysEx = dump;
                // The bank is tested again because the dump store covers Program banks only.
                if (A6Library::isProgramBank (bank) && ! dump.isEmpty())
                    library.setProgramSlotRawSysEx (bank, slot, dump);
                applyProgramControlsToMappedControls (decoded);
                appendLog (makeEnvelopeLoopMonitorReport (dump, "loaded Program SysEx"));
            }
            else
            {
                appendLog ("Could not map Program SysEx data from the selected .a6p file.\n");
            }
        }
    }

    const auto storedValues = storeProgramSlotParameterValuesFromObject (bank, slot, document);
    // Runs after the dump's controls were applied, so where both name a control, the document's
    // parameter is the one that remains.
    const auto applied = applyLibrarianParameterValueArray (document->getProperty (parametersProperty).getArray(), false);
    // A Program document without storable values still gets them when something reached the
    // controls. With a mapped dump, no stored values and applied at 0, the slot takes a snapshot
    // of the controls.
    if (! mix && ! storedValues && (applied > 0 || mapped))
        library.currentProgramSlotParameterValues[b][s] = createCurrentLibrarianParameterValueArray();

    const auto mixWithPayload = mix && ! mixCheck.payload.empty();
    // Caching under the target bank and slot lets a following SAVE MIX find the payload at once
    // and skip the request to the A6.
    if (mixWithPayload)
    {
        juce::String label ("LOCAL .A6M MIX");
        if (name.isNotEmpty())
            label << " " << juce::String::fromUTF8 ("\xe2\x80\x9c") << name << juce::String::fromUTF8 ("\xe2\x80\x9d");
        label << " LOADED";
        if (! cacheA6MixPayloadForSlot (mixCheck.payload, bank, slot, label))
            appendLog ("Could not display the decoded Mix payload from " + file.getFullPathName() + "\n");
    }

    // The file's control pages become the slot's and go onto the tools; a file
    // without them leaves the tools as they are, now the slot's.
    const auto& controlPages = document->getProperty (controlPagesProperty);
    if (controlPages.isObject())
        library.currentProgramSlotControlPages[b][s] = controlPages;
    adoptSelectedSlotControlPages (controlPages.isObject());
    refreshLibrarianSelectionDisplay();
    saveCurrentExchangeEnvironment();
    library.currentLibrarianSourceFiles[b][s] = file.getFullPathName();
    // The slot now comes from a single document, as after a save, and not from a bank file.
    library.currentLibrarianSourceIsBankFile[b][s] = false;
    library.documentFileVersions.remember (file, version);

    appendLog ("Loaded " + kind + " file into " + juce::String (A6Library::bankIds[b]) + " "
               + A6LogText::threeDigits (slot) + ": " + file.getFullPathName()
               + A6LibrarianLoad::loadDetail (mixWithPayload, applied, mapped) + "\n");

    if (mix)
    {
        // A Mix ends here; only a Program goes on to the transfer offer.
        appendLog ("The .a6m Mix was loaded locally only; no data was sent to the A6.\n");
        return;
    }
    promptToTransferLoadedDataToA6 (kind, file.getFileName(), file.getFullPathName());
}

//==============================================================================
// The matcher: a Program slot without a dump of its own takes the data of
// the best Program document of the same name. The folder index reads only
// files that are new or changed since the last selection.

void MainComponent::loadMatchingLibrarianProgramForSlot (int bank, int slot, bool)
{
    // The dump read here only answers whether the slot has data; its bytes are not used. The bank
    // and slot checks come first in the condition because both index arrays below.
    juce::MemoryBlock existing;
    if (! A6Library::isProgramBank (bank) || ! A6Library::isSlot (slot) || getProgramDumpForSlot (bank, slot, existing))
        return;
    const auto programs = getOrvaneDataDirectory().getChildFile ("Programs");
    const auto name = library.currentProgramNames[(size_t) bank][(size_t) slot].trim();
    // Matching works on the normalized name, so a slot whose name gives an empty key is never
    // filled.
    const auto slotKey = normalizeLibraryNameKey (name);
    if (! programs.isDirectory() || slotKey.isEmpty())
        return;

    // The file stem made from the slot's name, or from "program-" and the slot number when the
    // name gives none, is one more thing the index can compare.
    const auto defaultStem = makeLibraryFileStem (name, "program-" + A6Librarian::formatSlotNumber (slot));
    // The index is brought up to date before the search, so a match reflects the folder as it is
    // now.
    programDocumentIndex.refresh (programs);
    const auto best = programDocumentIndex.findBestMatch (slotKey, bank, slot, defaultStem);
    if (best == juce::File())
        return;

    const auto read = A6Librarian::readLibrarianDocument (best, A6Librarian::programDocumentLimits);
    // The index only names a file; its content is read and checked here before anything in the
    // slot changes.
    if (! A6LibrarianLoad::isProgramDocument (read.document))
        return;
    const auto* document = read.document.getDynamicObject();

    // The three parts are stored independently, so a document with values but no usable dump still
    // helps the slot. Its name, tags and notes are not touched.
    const auto storedValues = storeProgramSlotParameterValuesFromObject (bank, slot, document);
    const auto storedWedge = storeWedgePresetAssignmentFromObject (bank, slot, document);
    juce::MemoryBlock dump;
    // The slot number stands in for a missing program field: for slot 12 the decoder is asked for
    // program 12. An empty dump counts as not decoded.
    const auto decoded = decodeProgramSlotRawSysEx (document, preferredProgramOf (*document, slot), dump, false)
                         && ! dump.isEmpty();
    if (decoded)
        library.setProgramSlotRawSysEx (bank, slot, dump);

    // Stays silent when the document had nothing to store, so a selection does not log a load that
    // changed nothing.
    if (decoded || storedValues || storedWedge)
        appendLog ("Loaded cached Program data for " + juce::String (A6Library::bankIds[(size_t) bank]) + " "
                   + A6LogText::threeDigits (slot) + " from " + best.getFileName() + ".\n");
}

//==============================================================================
// The refreshes every librarian load ends with.

void MainComponent::refreshEditorControlsAfterLibrarianLoad()
{
    // Expects the controls to hold their loaded values already, since the readouts, panels and
    // lights are brought into line with them. The direct updates run now and the deferred panel
    // refreshes are scheduled after them.
    updatePitchReadoutsAndEffectiveRanges();
    updateOscillatorPanels();
    updateEnvelopePanel();
    updateLfoPanels();
    updateFilterRoutingControlsFromStoredValues();
    refreshAllModLedsFromStoredSettings();
    scheduleDeferredOscTuningPanelRefresh();
    scheduleDeferredOscModulationPanelRefresh();
    scheduleDeferredLfoPanelRefresh();
    scheduleDeferredEnvelopePanelRefresh();
    scheduleDeferredFilterPanelRefresh();
    scheduleDeferredPerformancePanelRefresh();
    refreshAllMacroMirrors();
    updateSignalFlowDisplayValues();

    // The selected control may not be found, and then the info display stays as it was.
    if (auto* control = findControlById (selectedParameterId))
        updateSelectedParameterInfo (control->info, control->getCurrentRaw(), selectedParameterControlSource, false);
    repaint();
}

void MainComponent::refreshLibrarianSelectionDisplay()
{
    // Reads the selection from the library, so a caller has to set the bank, slot and slot data
    // before this runs.
    updateProgramNumberEntry();
    // Without a notification the new text does not look like an edit to the display's listeners.
    bankNameDisplay.setText (A6Library::bankIds[(size_t) library.getSelectedBank()], juce::dontSendNotification);
    refreshProgramSelectionMetadataEditors (true);
    updateProgramMixLeds();
    updateTagButtonLabels();
    updateTagButtonsForCurrentMode();
    refreshProgramSelectionButtons();
    updateNotesScopeButtons();
    // Replaces the text in the notes editor, which is why a load saves pending notes before it
    // starts.
    syncNotesEditorTextFromSelectedScope();
    refreshWedgePresetAssignmentForCurrentSelection();
}
