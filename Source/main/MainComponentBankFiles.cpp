#include "main/MainComponent.h"

#include "data/library/A6LibrarianDocumentReader.h"
#include "data/util/A6DocumentTime.h"

// SAVE BANK and LOAD BANK. The documents themselves are GUI-free
// (Source/data/library/A6BankDocument); the window supplies the live values,
// the dialogs, the questions and what follows a load on screen.

juce::var MainComponent::createCurrentLibrarianBankDocument() const
{
    return A6Librarian::createCurrentLibrarianBankDocument (library, getLiveControlPages(),
                                                           loadKnownProgramTagAssociations(), A6DocumentTime::now());
}

// As with a program, what is saved is the bank as it is when the dialog
// opens, the values on screen included, whatever changes while it is open.
void MainComponent::chooseLibrarianBankFileToSave()
{
    captureLiveSlotState();
    const auto bank = library.getSelectedBank();
    const auto document = createCurrentLibrarianBankDocument();
    const auto proposed = getOrvaneDataDirectory().getChildFile ("Banks").getChildFile (
        makeLibraryFileStem (getBankDisplayNameForIndex (bank), "bank") + ".a6b");

    chooseLibrarianFileToSave ("Save Bank", proposed, "*.a6b", ".a6b",
                               [this, document, bank] (const juce::File& file)
                               {
                                   // The bank's slots belong to the file only once it holds them.
                                   if (saveLibrarianDocumentToFile (file, document, "Bank"))
                                       A6Librarian::setBankSourceFile (library, bank, file);
                               });
}

void MainComponent::chooseLibrarianBankFileToLoad()
{
    chooseLibrarianFileToLoad ("Load Bank", getOrvaneDataDirectory().getChildFile ("Banks"), "*.a6b",
                               [this] (const juce::File& file) { loadLibrarianBankFile (file); });
}

// A load resets the bank-read buffer, so it never runs beside a read: the
// document and the synth's dumps would mix in it.
bool MainComponent::refuseBankFileLoadDuringBankRead (const juce::File& file)
{
    if (! midiLink.bankReadInProgress.load() && ! midiLink.a6SyncOverlayActive.load())
        return false;
    appendLog ("Could not load Bank file while an A6 bank read is running: " + file.getFullPathName() + "\n");
    return true;
}

void MainComponent::loadLibrarianBankFile (const juce::File& file)
{
    if (refuseBankFileLoadDuringBankRead (file))
        return;

    savePendingNotesNow();
    // The tools' state stays with the slot it belongs to before the bank
    // replaces what the editor shows.
    library.captureLiveSlot ({}, createCurrentControlPagesStateDocument(), applyingControlPagesState);

    // Taken before the read: a file replaced while it is read counts as
    // another program's at the next save, never as the one loaded.
    const auto version = A6DocumentFileVersions::versionOf (file);
    auto read = A6Librarian::readLibrarianDocument (file, A6Librarian::bankDocumentLimits);
    // A file that does not read is refused for the reader's own reason.
    if (! read.isObject())
    {
        appendLog ("Could not load Bank file. The selected file cannot be read: " + read.problem + ": "
                   + file.getFullPathName() + "\n");
        return;
    }
    if (! A6Librarian::isLibrarianBankDocument (read.document))
    {
        appendLog ("Could not load Bank file. The selected file is not an Orvane Bank document: "
                   + file.getFullPathName() + "\n");
        return;
    }
    library.documentFileVersions.remember (file, version);
    promptToLoadBankLocallyForEditing (file, std::move (read.document));
}

// Asked every time, also with an output open: a load replaces all 128 slots
// of a bank.
void MainComponent::promptToLoadBankLocallyForEditing (const juce::File& file, juce::var document)
{
    showA6Alert ("Load Bank", "Bank File Loaded.  Would you like to load this bank locally for editing?",
                 { { "LOAD", 1 }, { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this), file, document] (int result)
                 {
                     if (window == nullptr)
                         return;
                     if (result != 1)
                     {
                         window->appendLog ("Bank file load cancelled: " + file.getFullPathName() + "\n");
                         return;
                     }
                     // A read may have started while the question was open.
                     if (window->refuseBankFileLoadDuringBankRead (file))
                         return;

                     const auto info = window->applyLibrarianBankDocument (file, document);
                     if (info.loaded && info.programBank && window->isMidiOutputAvailable())
                         window->promptToTransferLoadedBankToA6 (info);
                 });
}

MainComponent::LoadedLibrarianBankInfo MainComponent::applyLibrarianBankDocument (const juce::File& file,
                                                                                   const juce::var& document)
{
    juce::StringArray lines;
    const auto info = A6Librarian::applyLibrarianBankDocument (library, getLibraryFolders(), file, document,
                                                                loadKnownProgramTagAssociations(), lines);
    for (const auto& line : lines)
        appendLog (line);
    if (! info.loaded)
        return info;

    // The selected slot is the owner of the tools now: its stored control
    // pages go onto them.
    adoptSelectedSlotControlPages (true);
    refreshLibrarianSelectionDisplay();

    // The editor shows what the selected slot now holds; without that, the
    // environment save below would file the previous slot's values on screen
    // over the values the document gave the slot.
    const auto bank = library.getSelectedBank();
    const auto slot = library.getSelectedProgramSlot();
    const auto* values = library.currentProgramSlotParameterValues[(size_t) bank][(size_t) slot].getArray();
    if ((info.programBank && info.cachedProgramDumpCount > 0) || (values != nullptr && ! values->isEmpty()))
        applySelectedProgramDumpToMappedControls();

    saveCurrentExchangeEnvironment();
    appendLog (A6Librarian::describeLoadedLibrarianBank (info, file));
    return info;
}
