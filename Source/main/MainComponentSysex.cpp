/*
 * Turns SysEx files into library documents, and library or synth data into SysEx files, through
 * dialogs whose callbacks carry the work forward. An import is analysed first, then the answer to
 * an alert selects one of three routes: separate programs in a folder, one bank document or one
 * program document. An export alert selects one of four sources; three prepare their bytes and
 * share one save path, while the fourth picks a file, sends a request to the synth and starts a
 * time-out. That route keeps its waiting state in midiLink, where generation numbers tell one
 * request from the next.
 */
#include "main/MainComponent.h"

#include "data/library/A6LibrarianNames.h"
#include "data/library/A6SysExExport.h"
#include "data/util/A6DocumentTime.h"
#include "data/util/SafeFile.h"

// IMPORT SYSEX and EXPORT SYSEX. An import reads the ".syx" file once, asks
// what to make of it and writes new documents; the file itself is only read.
// An export writes exactly the synth's own SysEx: bytes prepared before the
// save dialog opens, or the A6 PROGRAM edit buffer as it arrives.

namespace
{
const char* const importTitle = "Import SysEx File";
const char* const exportTitle = "Export SysEx";
const char* const editBufferExportDescription = "Current A6 Program Edit Buffer SysEx";
// Milliseconds, so the wait is eight seconds. It runs from the moment the request goes out, so
// time spent in the save dialog does not count.
constexpr int a6ProgramEditBufferExportTimeoutMs = 8000;
const char* const exportTimeoutText =
    "Timed out waiting for the A6 Program edit-buffer response. No A6 Program SysEx file was saved.";
} // namespace

//==============================================================================
// Import

void MainComponent::chooseLibrarianSysexFileToImport()
{
    chooseLibrarianFileToLoad (importTitle, getOrvaneDataDirectory().getChildFile ("Programs"), "*.syx",
                               [this] (const juce::File& file) { importLibrarianSysexFile (file); });
}

// Kind 0 ends the import with the failure text; other kinds lead to an alert whose button number
// goes to continueLibrarianSysexImport. The log text is written before the kind is tested, so a
// failed analysis is logged as well.
void MainComponent::importLibrarianSysexFile (const juce::File& file)
{
    const auto analysis = A6Librarian::analyseA6SysExImportFile (file);
    appendLog (analysis.logText);
    if (analysis.kind == 0)
    {
        showA6InfoAlert (importTitle, analysis.getFailureText());
        return;
    }

    std::vector<A6AlertButtonSpec> buttons;
    for (const auto& [text, result] : analysis.getAlertButtons())
        buttons.push_back ({ text, result });

    // The analysis travels with the callbacks: every import works on the
    // file as it was read, whatever happens to it meanwhile.
    showA6Alert (importTitle, analysis.getAlertMessage(), std::move (buttons),
                 [window = juce::Component::SafePointer<MainComponent> (this), analysis, file] (int result)
                 {
                     // The answer may come after the window is destroyed; SafePointer is null in
                     // that case and the answer is dropped.
                     if (window != nullptr)
                         window->continueLibrarianSysexImport (analysis, file, result);
                 });
}

void MainComponent::continueLibrarianSysexImport (const A6SysExImportAnalysis& analysis, const juce::File& sourceFile,
                                                  int result)
{
    // Kind and button are read together, because the same number means different things: with kind
    // 2, button 2 saves separate programs and button 1 keeps one bank document, while with kind 1,
    // button 1 saves the single program. Kind 1 with button 2 sets none of the three flags and
    // ends as a cancellation, as does kind 2 with button 1 when offersBankFile is false.
    const auto split = analysis.kind == 2 && result == 2;
    const auto bank = analysis.kind == 2 && result == 1 && analysis.offersBankFile();
    const auto single = analysis.kind == 1 && result == 1;
    if (! split && ! bank && ! single)
    {
        appendLog ("SysEx import cancelled after file analysis.\n");
        return;
    }

    const auto stem = makeLibraryFileStem (sourceFile.getFileNameWithoutExtension(), "imported-sysex");
    const auto dataFolder = getOrvaneDataDirectory();
    const auto sourcePath = sourceFile.getFullPathName();

    if (split)
    {
        // The callback holds its own copies of the analysis and the source file, since the
        // references passed in may be gone once a folder is chosen. Known tags and the time are
        // fetched at the moment of saving.
        chooseLibrarianDirectory (
            "Choose Folder for Imported Programs", dataFolder.getChildFile ("Programs").getChildFile (stem),
            [this, analysis, sourceFile] (const juce::File& folder)
            {
                appendLog (A6Librarian::saveImportedProgramsIntoFolder (analysis, sourceFile, folder,
                                                                        loadKnownProgramTagAssociations(),
                                                                        A6DocumentTime::now(),
                                                                        &library.documentFileVersions)
                               .logText);
            });
        return;
    }

    // Every document is a new file: the dialog proposes a name nothing has,
    // and a name the musician picks that is taken is never replaced.
    const auto proposal = [] (const juce::File& file)
    {
        // A default-constructed File stands for no free name found. The taken name is then
        // proposed after all, and saveImportedLibrarianDocument still has to find a place for the
        // document.
        const auto free = A6Librarian::firstFreeNumberedFile (file);
        return free != juce::File() ? free : file;
    };

    if (bank)
    {
        chooseLibrarianFileToSave (
            "Save Imported Program Bank", proposal (dataFolder.getChildFile ("Banks").getChildFile (stem + ".a6b")),
            "*.a6b", ".a6b",
            [this, analysis, sourceFile, sourcePath] (const juce::File& file)
            {
                saveImportedLibrarianDocument (
                    file, createImportedA6ProgramBankDocument (analysis, sourceFile), "Imported Program Bank",
                    "Imported SysEx bank non-destructively. Original file was not modified: " + sourcePath + "\n");
            },
            ExistingFile::neverReplace);
        return;
    }

    // What remains here is the single program. The capture copies the first dump before the dialog
    // opens, so kind 1 must come with at least one entry in dumps; front on an empty container is
    // undefined behaviour.
    chooseLibrarianFileToSave (
        "Save Imported Program", proposal (dataFolder.getChildFile ("Programs").getChildFile (stem + ".a6p")),
        "*.a6p", ".a6p",
        [this, dump = analysis.dumps.front(), sourceFile, sourcePath] (const juce::File& file)
        {
            saveImportedLibrarianDocument (
                file, createImportedA6ProgramDocument (dump, sourceFile, loadKnownProgramTagAssociations()),
                "Imported Program",
                "Imported SysEx file non-destructively. Original file was not modified: " + sourcePath + "\n");
        },
        ExistingFile::neverReplace);
}

// A name that is taken keeps its file: the document goes to the first free
// numbered name beside it, and the musician is told which. The closing line
// follows a document that was written.
void MainComponent::saveImportedLibrarianDocument (const juce::File& chosen, const juce::var& document,
                                                   const juce::String& kind, const juce::String& closingLine)
{
    juce::String logLine;
    juce::File written;
    if (! A6Librarian::saveLibrarianDocumentAsNewFile (chosen, document, kind, logLine, written,
                                                       &library.documentFileVersions))
    {
        logFileProblem (logLine);
        return;
    }
    appendLog (logLine);
    // If Pads.a6p was picked but already exists, written holds a different name in the same
    // folder, and both the log and an alert report it. If the names agree, no alert appears and
    // the log alone records the save.
    if (written != chosen)
    {
        const auto text = chosen.getFileName() + " already exists, and an import never replaces a file: the "
                          + kind.toLowerCase() + " was saved as " + written.getFileName() + " beside it.";
        appendLog (text + "\n");
        showA6InfoAlert (importTitle, text + "\n" + written.getFullPathName());
    }
    appendLog (closingLine);
}

// The dump is const, so the source file is set on a copy, replacing whatever sysexFile held
// before.
juce::var MainComponent::createImportedA6ProgramDocument (const A6ProgramSysExImport& dump,
                                                          const juce::File& sourceFile,
                                                          const A6ProgramTagAssociations::Library& knownTags) const
{
    auto imported = dump;
    imported.sysexFile = sourceFile;
    return A6Librarian::createImportedProgramDocument (imported, A6DocumentTime::now(), knownTags);
}

// Converts the raw dump of an analysis into the import type, then hands over to the overload
// above. There is no recursion: the first argument now has the other type, so overload resolution
// picks the other method.
juce::var MainComponent::createImportedA6ProgramDocument (const A6ImportedProgramDump& dump,
                                                          const juce::File& sourceFile,
                                                          const A6ProgramTagAssociations::Library& knownTags) const
{
    return createImportedA6ProgramDocument (A6Librarian::makeImportedProgram (dump, sourceFile), sourceFile, knownTags);
}

juce::var MainComponent::createImportedA6ProgramBankDocument (const A6SysExImportAnalysis& analysis,
                                                              const juce::File& sourceFile) const
{
    return A6Librarian::createImportedA6ProgramBankDocument (analysis, sourceFile, loadKnownProgramTagAssociations(),
                                                             A6DocumentTime::now());
}

//==============================================================================
// Export

void MainComponent::promptToExportLibrarianSysex()
{
    // The numbers pair each button with a case in the callback below. CANCEL gives 0, which has no
    // case of its own and falls to the default, as would any other unlisted value.
    showA6Alert (exportTitle,
                 "Choose which SysEx source to save.\n\nEDITOR ENVELOPES writes the current editor envelope values "
                 "onto the cached Program dump. A6 PROGRAM requests the current Program edit buffer from the A6. "
                 "CACHED PROGRAM saves the last imported or synced Program dump. BANK exports the current cached "
                 "Bank.",
                 { { "EDITOR ENVELOPES", 1 },
                   { "A6 PROGRAM", 2 },
                   { "CACHED PROGRAM", 3 },
                   { "CURRENT BANK", 4 },
                   { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this)] (int result)
                 {
                     if (window == nullptr)
                         return;
                     switch (result)
                     {
                         case 1:
                             window->chooseLibrarianEditorEnvelopeSysexFileToExport();
                             break;
                         case 2:
                             window->chooseCurrentA6ProgramEditBufferSysexFileToExport();
                             break;
                         case 3:
                             window->chooseLibrarianSysexFileToExport (false);
                             break;
                         case 4:
                             window->chooseLibrarianSysexFileToExport (true);
                             break;
                         default:
                             window->appendLog ("SysEx export cancelled.\n");
                             break;
                     }
                 });
}

// The save dialog of prepared bytes, or the failure report when there are none.
void MainComponent::offerLibrarianSysexExport (const juce::String& description, const juce::File& proposed,
                                               const juce::MemoryBlock& bytes, const juce::String& reason)
{
    // Empty bytes are the sign that preparation failed, and only then is reason shown. Callers can
    // therefore pass their result on without a test of their own.
    if (bytes.isEmpty())
    {
        const auto message = "Could not export " + description + ".\n\n" + reason;
        appendLog (message + "\n");
        showA6InfoAlert (exportTitle, message);
        return;
    }

    // Fixed now: what the dialog's file receives is the data as it was when
    // the dialog opened.
    const auto shared = std::make_shared<const juce::MemoryBlock> (bytes);
    chooseLibrarianFileToSave ("Export " + description, proposed, "*.syx", ".syx",
                               [this, shared, description] (const juce::File& file)
                               { saveLibrarianSysexExportFile (file, *shared, description); });
}

void MainComponent::chooseLibrarianSysexFileToExport (bool bank)
{
    const auto selectedBank = library.getSelectedBank();
    const auto folders = getLibraryFolders();
    if (bank)
    {
        const auto prepared = A6Librarian::prepareCurrentBankSysExExport (library, folders, selectedBank);
        offerLibrarianSysexExport ("Current Bank SysEx",
                                   getOrvaneDataDirectory().getChildFile ("Banks").getChildFile (
                                       A6Librarian::getBankSysExExportFileStem (selectedBank) + ".syx"),
                                   prepared.bytes, prepared.reason);
        return;
    }

    const auto prepared =
        A6Librarian::prepareCachedProgramSysExExport (library, folders, selectedBank, library.getSelectedProgramSlot());
    offerLibrarianSysexExport ("Cached Program SysEx",
                               getOrvaneDataDirectory()
                                   .getChildFile ("Programs")
                                   .getChildFile (getCurrentLibrarianSlotFileStem (false) + ".syx"),
                               prepared.bytes, prepared.reason);
}

void MainComponent::chooseLibrarianEditorEnvelopeSysexFileToExport()
{
    A6EnvelopePayloadWriter::CurveSlots curves {};
    for (size_t e = 0; e < curves.size(); ++e)
        for (size_t s = 0; s < curves[e].size(); ++s)
            curves[e][s] = envelopeStageCurves[e][s];

    // Gives the export code a way to read the editor without knowing its controls: an identifier
    // yields the control's info and current raw value together. An identifier without a control
    // yields nullopt, so a missing control is distinct from one whose value is 0.
    const auto lookup = [this] (const std::string& id) -> std::optional<A6EnvelopePayloadWriter::ControlReading>
    {
        if (const auto* control = findControlById (id.c_str()))
            return A6EnvelopePayloadWriter::ControlReading { control->info, control->getCurrentRaw() };
        return std::nullopt;
    };

    const auto bank = library.getSelectedBank();
    const auto prepared = A6Librarian::prepareEditorEnvelopeSysExExport (
        library, getLibraryFolders(), bank, library.getSelectedProgramSlot(), lookup, curves, envelopeStageCurvesKnown);
    if (! prepared.bytes.isEmpty() && diagnosticMode)
        appendLog ("Prepared editor envelope SysEx export with " + juce::String (prepared.envelopeWrites)
                   + " mapped envelope payload writes.\n");

    offerLibrarianSysexExport ("Current Editor Envelope SysEx",
                               getOrvaneDataDirectory()
                                   .getChildFile ("Programs")
                                   .getChildFile (getCurrentLibrarianSlotFileStem (false) + "-editor-envelope.syx"),
                               prepared.bytes, prepared.reason);
}

// The other sources have their bytes before the dialog opens; this one has none until the synth
// answers. The order is therefore check, choose a file, check again, register the file as a
// pending export, send the request and start the time-out.
void MainComponent::chooseCurrentA6ProgramEditBufferSysexFileToExport()
{
    // Without an output nothing can be asked; while a request is out its answer
    // is someone else's.
    const auto refuse = [this]
    {
        // An empty refusal means the export may go ahead. Otherwise the reason is logged and
        // shown, and true tells the caller to stop, so a second export is turned away while the
        // first still waits.
        juce::String refusal;
        if (! isMidiOutputAvailable())
            refusal = "Open the A6 MIDI output before exporting the current A6 Program.";
        else if (midiLink.editBufferRefreshPending.load() || midiLink.isProgramEditBufferSysexExportPending())
            refusal = "The editor is already waiting for A6 Program data. Try the export again after that response "
                      "arrives.";
        if (refusal.isEmpty())
            return false;
        appendLog ("Export SysEx: " + refusal + "\n");
        showA6InfoAlert (exportTitle, refusal);
        return true;
    };
    if (refuse())
        return;

    const juce::String description (editBufferExportDescription);
    chooseLibrarianFileToSave (
        "Export " + description,
        getOrvaneDataDirectory()
            .getChildFile ("Programs")
            .getChildFile (getCurrentLibrarianSlotFileStem (false) + "-a6-edit-buffer.syx"),
        "*.syx", ".syx",
        [this, refuse, description] (const juce::File& file)
        {
            // The dialog may have been open for a long time.
            if (refuse())
                return;
            // The target is registered before the request goes out, so that an answer finds the
            // export already waiting, however quickly it arrives. From here on refuse reports a
            // pending export until it is taken or cancelled.
            const auto exportGeneration =
                midiLink.setPendingProgramEditBufferSysexExport (file.getFullPathName(), description);
            appendLog ("Export SysEx: requesting current A6 Program edit buffer for file " + file.getFullPathName()
                       + ".\n");
            requestA6ProgramEditBufferRefresh ("for SysEx export", -1);
            // Read after the request, so the number covers the request just made. If it has
            // changed when the time-out fires, a newer request has been made since.
            const auto requestGeneration = midiLink.editBufferRequestGeneration.load();
            // The timer is not stopped when the answer arrives; it fires after a successful export
            // too, and the two numbers let the handler recognise that there is nothing left to do.
            timeSource.callAfterDelay (
                a6ProgramEditBufferExportTimeoutMs,
                [window = juce::Component::SafePointer<MainComponent> (this), exportGeneration, requestGeneration]
                {
                    if (window != nullptr)
                        window->handleA6ProgramEditBufferExportTimeout (exportGeneration, requestGeneration);
                });
        });
}

// Two numbers are checked, because the export and the request beneath it can be overtaken
// separately. Suppose export 3 went out with request 7: if export 3 is no longer pending, nothing
// happens at all. If it is pending but the request number has reached 8, the export is cancelled
// and reported while the refresh flag is left alone for request 8.
void MainComponent::handleA6ProgramEditBufferExportTimeout (int exportGeneration, int requestGeneration)
{
    // The answer came (and took the export), or a later export waits now:
    // neither is this time-out's business.
    if (! midiLink.cancelPendingProgramEditBufferSysexExport (exportGeneration))
        return;

    // A late answer is no longer the answer to this request; a newer request
    // keeps its own wait.
    if (midiLink.editBufferRequestGeneration.load() == requestGeneration)
        midiLink.editBufferRefreshPending.store (false);

    appendLog (juce::String ("Export SysEx: ") + exportTimeoutText + "\n");
    showA6InfoAlert (exportTitle, exportTimeoutText);
}

// Last step of the prepared exports. An empty path or empty data ends it without a message. In
// contrast to an import, the chosen name itself is the target, even when a file of that name
// exists.
void MainComponent::saveLibrarianSysexExportFile (const juce::File& file, const juce::MemoryBlock& data,
                                                  const juce::String& description)
{
    if (file.getFullPathName().isEmpty() || data.isEmpty())
        return;

    const auto written = SafeFile::replaceWithData (file, data.getData(), data.getSize(), true);
    if (written)
    {
        appendLog ("Exported " + description + " file: " + file.getFullPathName() + " ("
                   + juce::String ((juce::int64) data.getSize()) + " bytes)\n");
        return;
    }

    const auto message =
        SafeFile::failureLine ("Could not save " + description + " file:\n" + file.getFullPathName(), written);
    logFileProblem (message);
    showA6InfoAlert (exportTitle, message);
}
