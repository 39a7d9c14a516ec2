#include "main/MainComponent.h"

#include "data/library/A6LibraryFolders.h"
#include "data/util/OutsideFile.h"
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
        // Neither opened nor replaced (SafeFile refuses every save over it):
        // nothing of it was read, so nothing of it is lost either.
        if (const auto notAFile = OutsideFile::whyNotARegularFile (file); notAFile.isNotEmpty())
        {
            logStartupLine ("settings file " + file.getFullPathName() + " cannot be used (" + notAFile
                            + "); it is left where it is, defaults used, and changed settings are not saved");
            logFileProblem ("The library is read from " + getOrvaneDataDirectory().getFullPathName()
                            + " while the settings file cannot be used.");
            return;
        }
        // Left as it is until a setting is saved, which keeps it first (a
        // file of any size costs nothing: it is never copied).
        const auto backup = SafeFile::backupFileFor (file);
        settingsStore->keepRefusedFileAs (backup);
        logStartupLine ("settings file unreadable; defaults used; it is kept as " + backup.getFileName()
                        + " when a setting is first saved");
        logFileProblem ("The settings file " + file.getFullPathName() + " could not be used: "
                        + settingsStore->getReadProblem() + ".");
        // The library itself is not in the settings, but the folder it was
        // kept in may have been: a file past the reader's limit is not
        // searched for it.
        const auto damaged = OutsideFile::read (file, SettingsFileText::maxFileBytes);
        logFileProblem (A6Librarian::describeStorageAfterUnreadableSettings (damaged.bytes, getOrvaneDataDirectory()));
    }

    // Before anything of the start could make or write a file there.
    withholdLibraryFolderIfMissing();
}
