/*
 * Saves the selected slot as a single .a6p or .a6m document, runs the save, open and folder
 * dialogs, and switches the library to another storage folder. A save builds its document from the
 * library, the controls and the live control pages, asks for a file, writes it, and then records
 * that file as the slot's source. SAVE MIX may first park a pending step and request the Mix
 * payload from the A6; that step opens the dialog when it runs. Save and open dialogs share one
 * chooser and one generation counter, while SET STORAGE has a chooser of its own. Several methods
 * only hand the library, its folders and the time to A6Librarian.
 */
#include "main/MainComponent.h"

#include "data/library/A6LibrarianNames.h"
#include "data/library/A6LibraryFolders.h"
#include "data/util/A6DocumentTime.h"
#include "data/util/A6Preferences.h"
#include "data/util/OutsideFile.h"

// Program and mix documents with SAVE PROGRAM and SAVE MIX, the two librarian
// file dialogs and SET STORAGE. A dialog is asynchronous: whatever it writes
// was built when it opened, and a dialog that is cancelled, replaced by the
// next one, or outlived by the window writes nothing.

namespace
{
// The chosen file with the dialog's extension: kept when it already ends with
// it in any letter case, else replaced (or appended when there is none).
juce::File withForcedExtension (const juce::File& file, juce::String extension)
{
    // getFileExtension returns its text with the dot, so the comparison below needs one here too.
    if (! extension.startsWithChar ('.'))
        extension = "." + extension;
    // With ".a6p", "Lead.A6P" comes back unchanged and "Lead" becomes "Lead.a6p".
    if (file.getFileExtension().equalsIgnoreCase (extension))
        return file;
    // Replaces only what follows the last dot: "Lead.v2.syx" becomes "Lead.v2.a6p".
    return file.withFileExtension (extension);
}
} // namespace

//==============================================================================
// Documents

juce::var MainComponent::createCurrentLibrarianSlotDocument (bool mix) const
{
    // The document takes its values from the controls and live pages, so it holds edits that were
    // not stored in the slot before.
    const A6Librarian::EditorValues editor { createCurrentLibrarianParameterValueArray(), getLiveControlPages().state };
    // The cache carries a pointer to the member payload together with the bank and slot it belongs
    // to. It is meant for use within this call, not for keeping.
    const A6Librarian::MixPayloadCache mixPayload { &currentMixPayload, currentMixBank, currentMixSlot };
    return A6Librarian::createCurrentLibrarianSlotDocument (library, getLibraryFolders(), mix, editor, mixPayload,
                                                            A6DocumentTime::now());
}

juce::String MainComponent::getCurrentLibrarianSlotFileStem (bool mix) const
{
    return A6Librarian::getCurrentLibrarianSlotFileStem (library, mix);
}

// Decides whether the save dialog can open at once or has to wait for the A6. A Program never
// waits. A Mix waits only when its payload is not cached and a MIDI output is there to ask for it.
void MainComponent::chooseLibrarianSlotFileToSave (bool mix)
{
    const juce::String kind (mix ? "Mix" : "Program");
    const auto bank = library.getSelectedBank();
    // The test refuses both mismatches: SAVE MIX in a Program bank and SAVE PROGRAM in a Mix bank.
    // Nothing is opened or changed then.
    if (mix != A6Library::isMixBank (bank))
    {
        appendLog ("Save " + kind + " uses " + kind + " slots. Select a " + kind + " bank first.\n");
        return;
    }

    const auto slot = library.getSelectedProgramSlot();
    const A6Librarian::MixPayloadCache mixPayload { &currentMixPayload, currentMixBank, currentMixSlot };
    // A cached payload counts only for the bank and slot it was read for; one left from another
    // Mix leads on to the request below.
    if (! mix || mixPayload.holdsPayloadFor (bank, slot))
    {
        openLibrarianSlotFileSaveChooser (mix);
        return;
    }

    // Without an output the A6 cannot be asked, and waiting for an answer would hold up the save,
    // so the dialog opens with what the editor has.
    if (! isMidiOutputAvailable())
    {
        appendLog ("No current A6 Mix payload is cached, so Save Mix will create an editor-only .a6m snapshot.\n");
        openLibrarianSlotFileSaveChooser (true);
        return;
    }

    // A second Save Mix while one waits takes the wait over with its own slot.
    pendingA6MixFileSave = [this, bank, slot] (bool refreshed)
    {
        // openLibrarianSlotFileSaveChooser reads the selection again, so going on after a change
        // would save a different Mix from the one asked for. Bank and slot are captured by value
        // for this comparison.
        if (library.getSelectedBank() != bank || library.getSelectedProgramSlot() != slot)
        {
            appendLog ("Save Mix cancelled because the selected Mix changed while its data was being read.\n");
            return;
        }
        // A failed refresh does not end the save; it only means the document is built without the
        // payload.
        if (! refreshed)
            appendLog ("The current A6 Mix payload was unavailable. Continuing with an editor-only .a6m snapshot.\n");
        openLibrarianSlotFileSaveChooser (true);
    };
    // The pending step is set before the request goes out, so it is in place whenever the answer
    // arrives.
    appendLog ("Save Mix: reading the complete current Mix payload from the A6 before opening the save dialog.\n");
    requestA6MixEditBufferRefresh (false);
}

// Freezes everything the save needs before the dialog opens: the document, the bank and slot it
// came from, and whether a Mix payload was at hand. The callback works from these copies and not
// from the selection at the time the dialog closes.
void MainComponent::openLibrarianSlotFileSaveChooser (bool mix)
{
    const juce::String kind (mix ? "Mix" : "Program");
    const juce::String extension (mix ? ".a6m" : ".a6p");
    const auto bank = library.getSelectedBank();
    const auto slot = library.getSelectedProgramSlot();
    const A6Librarian::MixPayloadCache mixPayload { &currentMixPayload, currentMixBank, currentMixSlot };
    // Worked out at the same moment as the document, so that the log line after the save describes
    // what went into the file even if the cache changes meanwhile.
    const auto withMixPayload = mix && A6Library::isMixBank (bank) && mixPayload.holdsPayloadFor (bank, slot);

    // What is saved is the slot as it is now, whatever changes while the
    // dialog is open.
    const auto document = createCurrentLibrarianSlotDocument (mix);
    // The proposal lies in the "Mixes" or "Programs" folder of the data directory, with the slot's
    // file stem and the extension of its kind.
    const auto proposed = getOrvaneDataDirectory()
                              .getChildFile (mix ? "Mixes" : "Programs")
                              .getChildFile (getCurrentLibrarianSlotFileStem (mix) + extension);

    // The callback may hold a plain this, because both the dialog's finish step and the replace
    // question check that the window still exists before they call it.
    chooseLibrarianFileToSave (
        "Save " + kind, proposed, "*" + extension, extension,
        [this, document, kind, bank, slot, mix, withMixPayload] (const juce::File& file)
        {
            // A failed write leaves the slot's source file and the unsaved edits mark as they
            // were.
            if (! saveLibrarianDocumentToFile (file, document, kind))
                return;
            // The file becomes the source of the slot the document was built from, which need not
            // be the selected slot any more. The false below marks it as a single document and not
            // a bank file.
            library.currentLibrarianSourceFiles[(size_t) bank][(size_t) slot] = file.getFullPathName();
            library.currentLibrarianSourceIsBankFile[(size_t) bank][(size_t) slot] = false;
            // The edits on the controls are kept in a file now: leaving the
            // slot loses nothing the musician would be warned about.
            if (! mix && bank == library.liveSlotBank && slot == library.liveSlotProgram)
                programHasUnsavedEdits = false;
            if (mix)
                appendLog (withMixPayload ? "The .a6m file includes the complete 1,024-byte A6 Mix "
                                            "payload.\n"
                                          : "The .a6m file is an editor snapshot; no current A6 Mix "
                                            "payload was available.\n");
        });
}

bool MainComponent::saveLibrarianDocumentToFile (const juce::File& file, const juce::var& document,
                                                 const juce::String& kind)
{
    juce::String logLine;
    // The helper fills logLine on success and on failure, and the result decides which log it goes
    // to. The version record is passed along so that the library's knowledge of files on disk
    // takes part in the save.
    const auto saved =
        A6Librarian::saveLibrarianDocumentToFile (file, document, kind, logLine, &library.documentFileVersions);
    if (saved)
        appendLog (logLine);
    else
        logFileProblem (logLine);
    return saved;
}

bool MainComponent::getProgramDumpForSlot (int bank, int slot, juce::MemoryBlock& out) const
{
    // The result tells whether the slot has a dump; loadMatchingLibrarianProgramForSlot leaves a
    // slot alone when it is true.
    return A6Librarian::getProgramDumpForSlot (library, getLibraryFolders(), bank, slot, out);
}

juce::String MainComponent::getProgramDumpName (const juce::MemoryBlock& dump)
{
    return A6Librarian::getProgramDumpName (dump);
}

juce::String MainComponent::saveSyncedProgramBankLibraryFiles (int bank)
{
    // The library folders are seen to before the write, as the dialogs below do before they open.
    ensureOrvaneLibraryDirectories();
    return A6Librarian::saveSyncedProgramBankLibraryFiles (library, getLibraryFolders(), bank, A6DocumentTime::now());
}

A6ProgramTagAssociations::Library MainComponent::loadKnownProgramTagAssociations() const
{
    return A6Librarian::loadKnownProgramTagAssociations (getOrvaneDataDirectory());
}

juce::StringArray
MainComponent::tagsFromLibrarianDocumentWithKnownProgramTags (const juce::DynamicObject* document, int slot,
                                                              const A6ProgramTagAssociations::Library& knownTags)
{
    return A6Librarian::tagsFromLibrarianDocumentWithKnownProgramTags (document, slot, knownTags);
}

//==============================================================================
// The file dialogs

void MainComponent::chooseLibrarianFileToSave (const juce::String& title, const juce::File& initialFile,
                                               const juce::String& patterns, const juce::String& extension,
                                               LibrarianFileCallback onChosen, ExistingFile existing)
{
    // Comes before the dialog, which starts in one of these folders.
    ensureOrvaneLibraryDirectories();

    // Each save or open dialog takes the next number and answers only while that number is
    // current. If dialog A took 5 and dialog B then took 6, A's late answer compares 5 with 6 and
    // returns.
    const auto generation = ++librarianFileDialogGeneration;
    auto finish = [window = juce::Component::SafePointer<MainComponent> (this), generation, extension,
                   onChosen = std::move (onChosen), existing] (const juce::File& chosen)
    {
        // Returns before touching the chooser, because after a newer dialog has opened the member
        // belongs to that one.
        if (window == nullptr || window->librarianFileDialogGeneration != generation)
            return;
        // The chosen file is a value returned by getResult, not a part of the chooser, so it can
        // still be used after the chooser is destroyed.
        window->librarianFileChooser.reset();
        // A cancelled FileChooser gives an empty File, which ends here without calling onChosen.
        if (chosen.getFullPathName().isNotEmpty())
            window->completeLibrarianFileSaveChoice (chosen, extension, onChosen, existing);
    };

    // Where nothing may be replaced, the dialog has nothing to warn about.
    const auto flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                       | (existing == ExistingFile::replaceAfterAsking ? juce::FileBrowserComponent::warnAboutOverwriting
                                                                       : 0);
    // The earlier chooser goes before its successor is made. The counter was raised first, so an
    // answer it might still give is already out of date.
    librarianFileChooser.reset();
    if (librarianFileDialogOverride)
    {
        // The override receives the same flags and the same finish step, so generation, cancel and
        // extension handling run for its answer as well.
        librarianFileDialogOverride (flags, title, initialFile, patterns, std::move (finish));
        return;
    }

    // launchAsync returns at once, and the dialog needs its FileChooser to stay alive until the
    // answer, hence a member and not a local.
    librarianFileChooser = std::make_unique<juce::FileChooser> (title, initialFile, patterns, true);
    librarianFileChooser->launchAsync (flags, [finish = std::move (finish)] (const juce::FileChooser& chooser)
                                       { finish (chooser.getResult()); });
}

void MainComponent::completeLibrarianFileSaveChoice (const juce::File& chosen, const juce::String& extension,
                                                     LibrarianFileCallback onChosen, ExistingFile existing)
{
    // From here on only the corrected name counts; onChosen never sees the name as typed when the
    // two differ.
    const auto file = withForcedExtension (chosen, extension);
    // No question is needed when the name is unchanged, when the corrected name is free, or with
    // neverReplace. In that last case onChosen can receive a file that exists and has to deal with
    // it.
    if (file == chosen || ! file.exists() || existing == ExistingFile::neverReplace)
    {
        onChosen (file);
        return;
    }

    // The dialog asked about the name typed, not about this one.
    showA6Alert ("Replace File", file.getFileName() + " already exists. Replace it?",
                 { { "REPLACE", 1 }, { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this), file,
                  onChosen = std::move (onChosen)] (int result)
                 {
                     // Only REPLACE gives 1. The file and callback are owned by the lambda,
                     // because the method has long returned when the button is pressed.
                     if (window != nullptr && result == 1)
                         onChosen (file);
                 });
}

void MainComponent::chooseLibrarianFileToLoad (const juce::String& title, const juce::File& initialFileOrFolder,
                                               const juce::String& patterns, LibrarianFileCallback onChosen)
{
    launchLibrarianOpenDialog (title, initialFileOrFolder, patterns, false, std::move (onChosen));
}

void MainComponent::chooseLibrarianDirectory (const juce::String& title, const juce::File& initialDirectory,
                                              LibrarianFileCallback onChosen)
{
    launchLibrarianOpenDialog (title, initialDirectory, {}, true, std::move (onChosen));
}

void MainComponent::launchLibrarianOpenDialog (const juce::String& title, const juce::File& initial,
                                               const juce::String& patterns, bool folders,
                                               LibrarianFileCallback onChosen)
{
    ensureOrvaneLibraryDirectories();

    // Same counter as the save dialogs, so opening a load dialog also makes a waiting save
    // dialog's answer void, and the other way round.
    const auto generation = ++librarianFileDialogGeneration;
    auto finish = [window = juce::Component::SafePointer<MainComponent> (this), generation,
                   onChosen = std::move (onChosen)] (const juce::File& chosen)
    {
        if (window == nullptr || window->librarianFileDialogGeneration != generation)
            return;
        window->librarianFileChooser.reset();
        // Unlike a save, an open passes the choice on as it is: no extension is forced and no
        // question follows.
        if (chosen.getFullPathName().isNotEmpty())
            onChosen (chosen);
    };

    // The dialog offers either folders or files, not both.
    const auto flags =
        juce::FileBrowserComponent::openMode
        | (folders ? juce::FileBrowserComponent::canSelectDirectories : juce::FileBrowserComponent::canSelectFiles);
    librarianFileChooser.reset();
    if (librarianFileDialogOverride)
    {
        librarianFileDialogOverride (flags, title, initial, patterns, std::move (finish));
        return;
    }

    librarianFileChooser = std::make_unique<juce::FileChooser> (title, initial, patterns, true);
    librarianFileChooser->launchAsync (flags, [finish = std::move (finish)] (const juce::FileChooser& chooser)
                                       { finish (chooser.getResult()); });
}

//==============================================================================
// SET STORAGE

void MainComponent::chooseLibrarianStorageLocation()
{
    const juce::String title ("Choose Orvane storage folder");
    const auto start = getOrvaneDataDirectory();
    auto finish = [window = juce::Component::SafePointer<MainComponent> (this)] (const juce::File& chosen)
    {
        if (window == nullptr)
            return;
        window->librarianStorageChooser.reset();
        if (chosen.getFullPathName().isNotEmpty())
            window->applyLibrarianStorageLocation (chosen);
    };

    const auto flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories;
    // Uses its own member and leaves librarianFileDialogGeneration alone, so SET STORAGE does not
    // void the answer of a librarian file dialog.
    librarianStorageChooser.reset();
    if (librarianFileDialogOverride)
    {
        librarianFileDialogOverride (flags, title, start, {}, std::move (finish));
        return;
    }

    librarianStorageChooser = std::make_unique<juce::FileChooser> (title, start, juce::String(), true);
    librarianStorageChooser->launchAsync (flags, [finish = std::move (finish)] (const juce::FileChooser& chooser)
                                          { finish (chooser.getResult()); });
}

// Stores the new folder, prepares it and its layouts, and then decides whether the current
// environment file moves there. Each early return leaves currentExchangeFile unchanged here.
void MainComponent::applyLibrarianStorageLocation (const juce::File& folder)
{
    // The folder the start withheld, chosen again: the musician says so.
    if (withheldLibraryFolder != nullptr && folder == withheldLibraryFolder->getFolder())
    {
        adoptWithheldLibraryFolder();
        return;
    }
    if (settingsStore != nullptr)
    {
        // Written before the folders, layouts and default exchange file are asked for below, since
        // those are to come from the new location.
        settingsStore->setValue (A6Preferences::Keys::libraryRootDirectory, folder.getFullPathName());
        settingsStore->saveIfNeeded();
    }
    ensureOrvaneLibraryDirectories();
    // The layout comes from the new folder's "Layouts" from now on.
    initialiseLayoutStorage();
    // Lays the window out again after the layout storage has been set up anew.
    resized();
    appendLog ("Librarian storage location changed to " + folder.getFullPathName()
               + ". Programs, Mixes, Banks, Environments, and Layouts folders are ready there.\n");

    // The environment moves along only when the new folder has none of its
    // own: otherwise the changes made until the next start would stay behind
    // in the old folder. An environment already there is the musician's and
    // is loaded at the next start, not overwritten now.
    const auto previous = library.currentExchangeFile;
    const auto next = getDefaultExchangeFile();
    // The same exchange file as before means there is nothing to move.
    if (next == previous)
        return;

    // The folder is checked before anything is saved into it; a save first would make the library
    // found there our own.
    if (A6Librarian::holdsOrvaneLibrary (getOrvaneDataDirectory()))
    {
        // A library the start kept in memory only was never saved anywhere.
        appendLog ((previous == library.exchangeFileBehindBrokenLink
                        ? juce::String ("The library shown stays in memory only")
                        : "The environment stays in " + previous.getFullPathName())
                   + " until the next start, which will load " + next.getFullPathName() + ".\n");
        return;
    }

    // The saves of the old file are written there first; whether the new one
    // holds the library decides which file is current.
    waitForPendingExchangeSaves();
    // The order matters: pending saves finish under the old name, then the name changes, then a
    // fresh save is started and waited for. Changing the name earlier could send an old save to
    // the new folder.
    library.currentExchangeFile = next;
    saveCurrentExchangeEnvironment();
    waitForPendingExchangeSaves();
    // The file's presence after the wait is the test of success. When moving from folder A to an
    // empty folder B where the write fails, the current file goes back to the one in A and later
    // saves continue there.
    if (! OutsideFile::isRegularFile (next))
        library.currentExchangeFile = previous;
}
