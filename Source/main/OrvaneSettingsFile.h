#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// The settings store: JUCE's properties file holds the values, the file is
// read by SettingsFileText::read, and every write goes through SafeFile
// (SettingsFileText::write), so a full disk leaves the old file whole and
// says why. JUCE's own reader hands the file to its XML parser unchecked
// (which recurses once per nested element, and a settings file is there at
// every start), and its own writer trusts a write the disk cut short: the
// base class is given no file and told never to save, and ours hide its
// non-virtual functions that name the file, say whether it read and save it,
// so every caller holds this type.
class OrvaneSettingsFile final : public juce::PropertiesFile
{
public:
    // The options as for JUCE's properties file; with 0 ms before saving every
    // change is written at once. Only the XML format is written. Reads the
    // file now; one the read refuses leaves the store empty and invalid.
    OrvaneSettingsFile (const juce::File& storeFile, const Options& storeOptions);
    ~OrvaneSettingsFile() override;

    const juce::File& getFile() const noexcept { return settingsFile; }

    // False when the file is there and could not be used (damaged, or refused
    // before parsing); the store then starts empty.
    bool isValidFile() const noexcept { return readable; }
    // Why the file could not be used; empty when it could (or was not there).
    const juce::String& getReadProblem() const noexcept { return readProblem; }

    // The options the settings file (SettingsFileText::location: JUCE's own
    // default on Linux would be ~/Orvane, ours follows the XDG rules) is
    // opened with.
    static Options options();

    // The base class's contract: save() writes now, saveIfNeeded() writes
    // when a value changed since the last write; true when the file holds
    // every value.
    bool save();
    bool saveIfNeeded();

    // A file the read refused is left as it is until the first write would
    // replace it; that write first keeps it under this name (nothing is
    // copied: see SafeFile::keepAside), replacing a file kept there before.
    // Without it the write fails and the file stays. Set by the one who said
    // where it would be kept.
    void keepRefusedFileAs (const juce::File& aside) { refusedFileAside = aside; }

    // Told of the first failed write after a good one (a failing disk fails
    // every change; one report is enough), with the reason.
    std::function<void (const juce::Result& failure)> onWriteFailure;

protected:
    void propertyChanged() override;

private:
    const juce::File settingsFile;
    const int millisecondsBeforeSaving;
    bool readable = true;
    juce::String readProblem;
    bool failureReported = false;
    juce::File refusedFileAside;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneSettingsFile)
};
