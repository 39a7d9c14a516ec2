#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// The settings store: JUCE's properties file reads the file and holds the
// values, and every write goes through SafeFile (SettingsFileText), so a full
// disk leaves the old file whole and says why. JUCE's own writer trusts a
// write the disk cut short; it is sealed off here (the base class is told
// never to save), and its non-virtual save functions are hidden by ours, so
// every caller holds this type.
class OrvaneSettingsFile final : public juce::PropertiesFile
{
public:
    // The options as for JUCE's properties file; with 0 ms before saving every
    // change is written at once. Only the XML format is written.
    OrvaneSettingsFile (const juce::File& settingsFile, const Options& storeOptions);
    ~OrvaneSettingsFile() override;

    // The options the settings file (SettingsFileText::location: JUCE's own
    // default on Linux would be ~/Orvane, ours follows the XDG rules) is
    // opened with.
    static Options options();

    // The base class's contract: save() writes now, saveIfNeeded() writes
    // when a value changed since the last write; true when the file holds
    // every value.
    bool save();
    bool saveIfNeeded();

    // Told of the first failed write after a good one (a failing disk fails
    // every change; one report is enough), with the reason.
    std::function<void (const juce::Result& failure)> onWriteFailure;

protected:
    void propertyChanged() override;

private:
    const int millisecondsBeforeSaving;
    bool failureReported = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneSettingsFile)
};
