#include "main/MainComponent.h"

#include "BinaryData.h"

#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianNames.h"
#include "data/util/A6Preferences.h"
#include "data/util/OrvanePaths.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <iostream>
#include <utility>

// The library in memory, the data folder, the slot object and the environment
// file. The work is done by the GUI-free library; the window supplies what
// only it has (the storage setting, the controls' values, the log) and keeps
// the operations under their own names.

namespace
{
std::span<const std::uint8_t> embeddedKnownProgramTags()
{
    return { reinterpret_cast<const std::uint8_t*> (BinaryData::A6KnownProgramTags_json),
             (size_t) BinaryData::A6KnownProgramTags_jsonSize };
}

// The parameter controls as the array apply sees them: found by id, held to
// their raw range, and written without a callback.
class WindowParameterControls final : public A6Librarian::ParameterControlAccess
{
public:
    explicit WindowParameterControls (const std::vector<std::unique_ptr<ParameterControl>>& controlsToUse)
        : controls (controlsToUse)
    {
    }

    int findControlById (const juce::String& id) const override
    {
        // The list is in table order, so the row index is the control's.
        const auto index = findA6ParameterIndexById (id.toRawUTF8());
        if (index < 0 || index >= (int) controls.size() || controls[(size_t) index] == nullptr)
            return -1;
        return index;
    }

    int getRawMinimum (int control) const override { return controls[(size_t) control]->info.rawMin; }
    int getRawMaximum (int control) const override { return controls[(size_t) control]->info.rawMax; }
    int getCurrentRaw (int control) const override { return controls[(size_t) control]->getCurrentRaw(); }

    void setCurrentRawWithoutCallbacks (int control, int raw) override
    {
        controls[(size_t) control]->setCurrentRawSilently (raw);
    }

private:
    const std::vector<std::unique_ptr<ParameterControl>>& controls;
};
} // namespace

//==============================================================================
// The data folder

juce::File MainComponent::getOrvaneDataDirectory() const
{
    const auto setting =
        settingsStore != nullptr ? settingsStore->getValue (A6Preferences::Keys::libraryRootDirectory) : juce::String();
    return A6Librarian::getOrvaneDataDirectory (setting, OrvanePaths::dataFolder());
}

A6Librarian::LibraryFolders MainComponent::getLibraryFolders() const
{
    return { getOrvaneDataDirectory(), getDevelopmentRepositoryDirectory() };
}

// Run from its build folder, the program keeps its captures and generator
// files in the source tree, beside the code that reads them. Tests and tools
// name a start folder of their own, so nothing they run writes there (a
// plug-in bundle loaded by a host carries its own copy of this code, out of
// reach of anything but the environment).
juce::File MainComponent::getDevelopmentRepositoryDirectory() const
{
    const auto named = juce::SystemStats::getEnvironmentVariable ("ORVANE_DEVELOPMENT_TREE_START", {}).trim();
    const auto start = juce::File::isAbsolutePath (named)
                           ? juce::File (named)
                           : juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
    return A6Librarian::findDevelopmentRepository (start);
}

juce::File MainComponent::getDefaultExchangeFile() const
{
    return A6Librarian::getDefaultExchangeFile (getLibraryFolders());
}

juce::File MainComponent::getSyncCapturesRootDirectory() const
{
    return A6Librarian::getSyncCapturesRootDirectory (getLibraryFolders());
}

juce::File MainComponent::getLatestProgramBankCaptureDirectory (int bank) const
{
    return A6Librarian::getLatestProgramBankCaptureDirectory (getLibraryFolders(), bank);
}

juce::File MainComponent::getGeneratorIntakeDirectory() const
{
    return A6Librarian::getGeneratorIntakeDirectory (getLibraryFolders());
}

juce::File MainComponent::getGenerationCategoryIntakeDirectory (int category) const
{
    return A6Librarian::getGenerationCategoryIntakeDirectory (getLibraryFolders(), category);
}

juce::File MainComponent::getGenerationFeedbackDirectory (int kind) const
{
    return A6Librarian::getGenerationFeedbackDirectory (getLibraryFolders(), kind);
}

void MainComponent::ensureOrvaneLibraryDirectories()
{
    A6Librarian::setKnownProgramTagsResourceProvider (&embeddedKnownProgramTags);

    const auto setting =
        settingsStore != nullptr ? settingsStore->getValue (A6Preferences::Keys::libraryRootDirectory) : juce::String();
    bool refused = false;
    const auto folder = A6Librarian::getOrvaneDataDirectory (setting, OrvanePaths::dataFolder(), &refused);
    if (refused && ! std::exchange (storageSettingRefusalLogged, true))
        appendLog ("The storage folder setting is not an absolute path; using " + folder.getFullPathName() + ".\n");

    A6Librarian::ensureOrvaneLibraryDirectories (getLibraryFolders());
}

void MainComponent::withholdLibraryFolderIfMissing()
{
    const auto setting =
        settingsStore != nullptr ? settingsStore->getValue (A6Preferences::Keys::libraryRootDirectory) : juce::String();
    // Read, such a folder's library could never be saved where it was read:
    // the start takes it as it takes a missing one.
    if (const auto notCarried = A6Librarian::findStorageFolderNotCarried (setting, OrvanePaths::dataFolder());
        notCarried != juce::File())
    {
        withheldLibraryFolder = std::make_unique<SafeFile::WithheldFolder> (
            notCarried, A6Librarian::whyStorageFolderNotCarriedIsWithheld());
        appendLogUnchecked (A6Librarian::describeStorageFolderNotCarried (notCarried) + "\n");
        return;
    }
    const auto missing = A6Librarian::findMissingStorageFolder (setting, OrvanePaths::dataFolder());
    if (missing == juce::File())
        return;
    withheldLibraryFolder = std::make_unique<SafeFile::WithheldFolder> (missing);
    appendLogUnchecked (A6Librarian::describeMissingStorageFolder (missing) + "\n");
}

bool MainComponent::isLibraryFolderWithheldForItsName() const
{
    const auto folder = getOrvaneDataDirectory();
    return ! A6Librarian::isCarriedAsItIs (folder.getFullPathName())
           && SafeFile::withheldFolderOnTheWay (folder).isNotEmpty();
}

void MainComponent::showMissingLibraryFolderAlert()
{
    if (withheldLibraryFolder == nullptr)
        return;
    if (const auto& folder = withheldLibraryFolder->getFolder();
        ! A6Librarian::isCarriedAsItIs (folder.getFullPathName()))
    {
        // Neither made nor read there: only another folder helps.
        showA6Alert ("Library Folder Not Usable", A6Librarian::describeStorageFolderNotCarried (folder),
                     { { "SET STORAGE", 1 }, { "OK", 0 } },
                     [window = juce::Component::SafePointer<MainComponent> (this)] (int result)
                     {
                         if (window != nullptr && result == 1)
                             window->chooseLibrarianStorageLocation();
                     });
        return;
    }
    showA6Alert ("Library Folder Missing", A6Librarian::describeMissingStorageFolder (withheldLibraryFolder->getFolder()),
                 { { "CREATE FOLDER", 2 }, { "SET STORAGE", 1 }, { "OK", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this)] (int result)
                 {
                     if (window == nullptr)
                         return;
                     if (result == 2)
                         window->adoptWithheldLibraryFolder();
                     else if (result == 1)
                         window->chooseLibrarianStorageLocation();
                 });
}

void MainComponent::adoptWithheldLibraryFolder()
{
    if (withheldLibraryFolder == nullptr)
        return;
    const auto folder = withheldLibraryFolder->getFolder();
    if (! A6Librarian::isCarriedAsItIs (folder.getFullPathName()))
    {
        logFileProblem (A6Librarian::describeStorageFolderNotCarried (folder));
        return;
    }
    withheldLibraryFolder.reset();

    if (A6Librarian::holdsOrvaneLibrary (folder))
    {
        // A drive mounted since the start: the library there is the
        // musician's, read as a start reads it; the one in memory was never
        // saved anywhere.
        appendLog ("The library folder " + folder.getFullPathName()
                   + " is there now; its library is read, and nothing of it is replaced.\n");
        loadDefaultExchangeEnvironmentAtStartup();
        updateTagButtonLabels();
        updateTagButtonsForCurrentMode();
        updateSelectedProgramDisplay (false);
        updateProgramMixLeds();
    }
    else
    {
        const auto existed = OutsideFile::isFolder (folder);
        if (const auto made = SafeFile::makeFolder (folder); made.failed())
        {
            withheldLibraryFolder = std::make_unique<SafeFile::WithheldFolder> (folder);
            logFileProblem (SafeFile::failureLine ("Could not create the library folder " + folder.getFullPathName(),
                                                   made));
            return;
        }
        ensureOrvaneLibraryDirectories();
        waitForPendingExchangeSaves();
        library.exchangeFileBehindBrokenLink = juce::File();
        library.currentExchangeFile = getDefaultExchangeFile();
        saveCurrentExchangeEnvironment();
        appendLog ("The library folder " + folder.getFullPathName()
                   + (existed ? juce::String (" held no library; the library shown is saved there from now on.\n")
                              : juce::String (" was created; the library shown is saved there from now on.\n")));
    }
    // The layout comes from the folder's "Layouts" from now on.
    initialiseLayoutStorage();
    resized();
}

juce::String MainComponent::makeLibraryFileStem (const juce::String& name, const juce::String& fallback)
{
    return A6Librarian::makeLibraryFileStem (name, fallback);
}

juce::String MainComponent::sanitizeA6AsciiName (juce::String name, int maxLength)
{
    return A6Librarian::sanitizeA6AsciiName (std::move (name), maxLength);
}

juce::String MainComponent::normalizeLibraryNameKey (juce::String name)
{
    return A6Librarian::normalizeLibraryNameKey (std::move (name));
}

juce::var MainComponent::stringArrayToVar (const juce::StringArray& values)
{
    return A6Librarian::stringArrayToVar (values);
}

juce::String MainComponent::getBankDisplayNameForIndex (int bank) const
{
    return library.getBankDisplayNameForIndex (bank);
}

bool MainComponent::setProgramSlotRawSysEx (int bank, int slot, const juce::MemoryBlock& dump)
{
    return library.setProgramSlotRawSysEx (bank, slot, dump);
}

bool MainComponent::getCachedProgramDumpForSlot (int bank, int slot, juce::MemoryBlock& out) const
{
    return library.getCachedProgramDumpForSlot (bank, slot, out);
}

//==============================================================================
// The slot object

std::vector<A6Librarian::ParameterValue> MainComponent::getParameterControlValues() const
{
    std::vector<A6Librarian::ParameterValue> values;
    values.reserve (parameterControls.size());
    for (const auto& control : parameterControls)
        if (control != nullptr)
            values.push_back ({ juce::String (control->info.id), control->getCurrentRaw(), control->info.page,
                                juce::String (control->info.section) });
    return values;
}

// A save that says nothing is left unsaved holds every edit, the EFFECTS
// page's, the interface settings' and the mod tabs' included; earlier
// builds' readers pass over ids no control has.
std::vector<A6Librarian::ParameterValue> MainComponent::getEditorParameterValues() const
{
    auto values = getParameterControlValues();
    for (const auto& value : getEffectsPageValues())
        values.push_back (
            { value.targetId, value.raw, 6,
              value.isGridCell
                  ? juce::String ("DIGITAL EFFECTS")
                  : A6ParameterDetails::getInterfaceParameterPageAndSection (value.name, value.nrpn).second });
    for (const auto& value : getProgramTargetValues())
        values.push_back ({ value.targetId, value.raw, value.page, value.section });
    return values;
}

juce::var MainComponent::createCurrentLibrarianParameterValueArray() const
{
    const auto values = getEditorParameterValues();
    return A6Librarian::createLibrarianParameterValueArray (values);
}

int MainComponent::applyLibrarianParameterValueArray (const juce::Array<juce::var>* values,
                                                      bool skipOscillatorShapeValues)
{
    WindowParameterControls controls (parameterControls);
    const auto applied = A6Librarian::applyLibrarianParameterValueArray (values, skipOscillatorShapeValues, controls);
    // After the controls, as a loaded dump's interface values come after its
    // parameters.
    if (const auto targets = A6Librarian::readTargetValuesOfParameterValueArray (values); ! targets.empty())
        applyProgramTargetValues (targets);
    // Stored values carry no curve shapes, and every panel shows them.
    if (applied > 0)
    {
        envelopeStageCurvesKnown = false;
        refreshEditorControlsAfterLibrarianLoad();
    }
    return applied;
}

void MainComponent::addWedgePresetAssignmentToObjectIfAvailable (juce::DynamicObject* slotObject, int bank,
                                                                 int slot) const
{
    A6Librarian::addWedgePresetAssignmentToObjectIfAvailable (slotObject, library, bank, slot);
}

void MainComponent::addProgramSlotRawSysExToObject (juce::DynamicObject* slotObject, int bank, int slot,
                                                    const A6ProgramTagAssociations::Library* knownTags) const
{
    A6Librarian::addProgramSlotRawSysExToObject (slotObject, library, bank, slot, knownTags);
}

void MainComponent::addProgramFingerprintProperties (juce::DynamicObject* object, const juce::MemoryBlock& dump)
{
    A6Librarian::addProgramFingerprintProperties (object, dump);
}

void MainComponent::addControlPagesStateToSlotObjectIfAvailable (juce::DynamicObject* slotObject, int bank,
                                                                 int slot) const
{
    A6Librarian::addControlPagesStateToSlotObjectIfAvailable (slotObject, library, bank, slot, getLiveControlPages());
}

bool MainComponent::storeProgramSlotParameterValuesFromObject (int bank, int slot, const juce::DynamicObject* object)
{
    return A6Librarian::storeProgramSlotParameterValuesFromObject (library, bank, slot, object);
}

bool MainComponent::storeWedgePresetAssignmentFromObject (int bank, int slot, const juce::DynamicObject* object)
{
    return A6Librarian::storeWedgePresetAssignmentFromObject (library, bank, slot, object);
}

bool MainComponent::decodeProgramSlotRawSysEx (const juce::DynamicObject* object, int preferredProgram,
                                               juce::MemoryBlock& out, bool report)
{
    juce::StringArray lines;
    const auto decoded =
        A6Librarian::decodeProgramSlotRawSysEx (object, preferredProgram, out, report ? &lines : nullptr);
    for (const auto& line : lines)
        appendLog (line);
    return decoded;
}

std::vector<A6Librarian::A6SysExMessageSlice> MainComponent::scanA6SysExMessages (const juce::MemoryBlock& data)
{
    return A6Librarian::scanA6SysExMessages (data);
}

//==============================================================================
// The environment

juce::var MainComponent::createCurrentExchangeDocument() const
{
    return A6Librarian::createCurrentExchangeDocument (library, getLiveControlPages());
}

bool MainComponent::loadExchangeDocument (const juce::var& document)
{
    const auto loaded = A6Librarian::loadExchangeDocument (library, document);
    // The slot's Wedge preset comes with the environment.
    refreshWedgePresetAssignmentForCurrentSelection();
    return loaded;
}

void MainComponent::saveCurrentExchangeEnvironment()
{
    captureLiveSlotState();
    if (auto save = A6Librarian::takeExchangeSave (library, getLiveControlPages(), getDefaultExchangeFile()))
        environmentWriter.enqueue (std::move (*save));
}

void MainComponent::waitForPendingExchangeSaves()
{
    environmentWriter.waitForPendingSaves();
    logFinishedExchangeSaves();
}

void MainComponent::logFinishedExchangeSaves()
{
    // A failure is said once until a save succeeds again: the writer keeps
    // that rule, in the order the saves were written.
    if (const auto said = environmentWriter.takeSaid(); said.isNotEmpty())
        logFileProblem (said);
}

void MainComponent::loadDefaultExchangeEnvironmentAtStartup()
{
    // The start reads the file a save may still be writing, and may make
    // another file current.
    waitForPendingExchangeSaves();
    ensureOrvaneLibraryDirectories();
    // A library folder whose name cannot be saved under is not read at all.
    const auto notCarried = isLibraryFolderWithheldForItsName();
    if (! notCarried)
        logFileProblem (A6Librarian::checkKnownProgramTagsAtStartup (getOrvaneDataDirectory()));
    if (const auto unreadable =
            notCarried ? juce::String() : A6Librarian::describeUnreadableEnvironmentsFolder (getLibraryFolders());
        unreadable.isNotEmpty())
        appendLogUnchecked (unreadable + "\n");

    const auto exchangeFile = getDefaultExchangeFile();
    const auto startup = A6Librarian::startCurrentExchangeEnvironment (library, exchangeFile, getLiveControlPages());
    if (startup.refused || startup.loadedBackup != juce::File() || startup.backupProblem.isNotEmpty()
        || startup.brokenLink.isNotEmpty() || startup.folderWithheld.isNotEmpty())
    {
        logStartupLine (notCarried ? "library folder name not UTF-8; generated library kept in memory"
                        : startup.folderWithheld.isNotEmpty()
                            ? "library folder missing; generated library kept in memory"
                        : startup.brokenLink.isNotEmpty() ? "default exchange behind a broken link; generated library "
                                                            "kept in memory"
                        : startup.loadedBackup != juce::File()
                            ? (startup.refused ? "default exchange parse failed; its backup loaded"
                                               : "default exchange missing; its backup loaded")
                            : (startup.refused ? "default exchange parse failed; generated fallback loaded"
                                               : "default exchange missing and its backup unreadable; generated "
                                                 "fallback loaded"));
        const auto report = A6Librarian::describeEnvironmentStartup (startup, exchangeFile);
        std::cerr << report << std::endl;
        appendLogUnchecked (report + "\n");
    }
    if (startup.writeFailed)
    {
        logFileProblem (SafeFile::failureLine ("Could not save the environment file: " + exchangeFile.getFullPathName(),
                                               startup.problem));
    }
    refreshWedgePresetAssignmentForCurrentSelection();
}

// Saves that a crash cut short leave hidden temporary files beside their
// targets; nothing else ever removes them.
void MainComponent::removeStaleTemporaryFilesAtStartup()
{
    A6Librarian::removeStaleTemporaryFiles (getLibraryFolders(), OrvanePaths::configFolder(),
                                            userPresets.getRootDirectory(), juce::Time::getCurrentTime());
}

juce::File MainComponent::saveCurrentEnvironmentBackup()
{
    // The backup comes after every save already asked for, as it always did.
    waitForPendingExchangeSaves();
    ensureOrvaneLibraryDirectories();
    captureLiveSlotState();
    return A6Librarian::saveCurrentEnvironmentBackup (library, getLiveControlPages(),
                                                      A6Librarian::getEnvironmentsDirectory (getLibraryFolders()),
                                                      juce::Time::getCurrentTime());
}
