#include "main/MainComponent.h"

#include "data/library/A6LibraryFolders.h"
#include "data/util/SafeFile.h"
#include "data/util/SettingsFileText.h"

// The settings store: one XML properties file, written the moment a value
// changes, through SafeFile like every other file of ours (JUCE's own writer
// would put a file a full disk cut short in its place).
void MainComponent::openSettingsStore()
{
    const auto file = SettingsFileText::location();
    settingsStore = std::make_unique<OrvaneSettingsFile> (file, OrvaneSettingsFile::options());
    // Every writer of a preference meets the same report. The choice stays
    // applied even when the file cannot be written.
    settingsStore->onWriteFailure = [this, path = file.getFullPathName()] (const juce::Result& failure)
    {
        logFileProblem (SafeFile::failureLine ("Could not save the settings file " + path, failure)
                        + ". The changed setting applies until the editor closes.");
    };

    // A file JUCE cannot read leaves the store empty, and the first preference
    // written would replace the user's file with defaults. Keep it first.
    if (! settingsStore->isValidFile())
    {
        juce::MemoryBlock bytes;
        const auto backup = SafeFile::backupFileFor (file);
        if (file.existsAsFile() && file.loadFileAsData (bytes)
            && SafeFile::replaceWithData (backup, bytes.getData(), bytes.getSize()))
            logStartupLine ("settings file unreadable; kept as " + backup.getFileName() + ", defaults used");
        else
            logStartupLine ("settings file unreadable and could not be kept; defaults used");
        // The library itself is not in the settings, but the folder it was
        // kept in may have been.
        logFileProblem (A6Librarian::describeStorageAfterUnreadableSettings (bytes, getOrvaneDataDirectory()));
    }

    // Before anything of the start could make or write a file there.
    withholdLibraryFolderIfMissing();
}
