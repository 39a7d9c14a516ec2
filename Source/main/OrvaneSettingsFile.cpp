#include "main/OrvaneSettingsFile.h"

#include "data/util/SafeFile.h"
#include "data/util/SettingsFileText.h"

#include <utility>

namespace
{
juce::PropertiesFile::Options withJuceWriterSealed (juce::PropertiesFile::Options options)
{
    options.doNotSave = true;
    return options;
}
} // namespace

juce::PropertiesFile::Options OrvaneSettingsFile::options()
{
    Options options;
    options.applicationName = "Orvane";
    options.folderName = "Orvane";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 0;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;
    return options;
}

OrvaneSettingsFile::OrvaneSettingsFile (const juce::File& storeFile, const Options& storeOptions)
    // With no file the base class reads nothing.
    : juce::PropertiesFile (juce::File(), withJuceWriterSealed (storeOptions))
    , settingsFile (storeFile)
    , millisecondsBeforeSaving (storeOptions.millisecondsBeforeSaving)
{
    // Only the XML form is written; a binary file is still read.
    jassert (storeOptions.storageFormat == storeAsXML);
    // Writes wait for nobody but the caller: a delayed write would need a timer of its own.
    jassert (millisecondsBeforeSaving <= 0);

    const auto stored = SettingsFileText::read (settingsFile);
    readable = stored.problem.isEmpty();
    readProblem = stored.problem;
    // Under the store's own rule on the case of keys.
    SettingsFileText::addAll (getAllProperties(), stored.properties);
}

OrvaneSettingsFile::~OrvaneSettingsFile()
{
    // Nobody is left to tell.
    onWriteFailure = nullptr;
    saveIfNeeded();
    // The base class must not try again with its own writer (it is sealed off
    // anyway).
    setNeedsToBeSaved (false);
}

bool OrvaneSettingsFile::save()
{
    const juce::ScopedLock propertiesLocked (getLock());
    const auto written = [this]
    {
        if (refusedFileAside != juce::File())
        {
            if (const auto kept = SafeFile::keepAside (settingsFile, refusedFileAside, true); kept.failed())
                return juce::Result::fail (kept.getErrorMessage() + " while keeping the unreadable file as "
                                           + refusedFileAside.getFileName());
            refusedFileAside = juce::File();
        }
        return SettingsFileText::write (settingsFile, getAllProperties());
    }();
    if (written.wasOk())
    {
        setNeedsToBeSaved (false);
        failureReported = false;
        return true;
    }
    if (! std::exchange (failureReported, true) && onWriteFailure != nullptr)
        onWriteFailure (written);
    return false;
}

bool OrvaneSettingsFile::saveIfNeeded()
{
    const juce::ScopedLock propertiesLocked (getLock());
    return ! needsToBeSaved() || save();
}

void OrvaneSettingsFile::propertyChanged()
{
    sendChangeMessage();
    setNeedsToBeSaved (true);
    if (millisecondsBeforeSaving == 0)
        saveIfNeeded();
}
