#pragma once

#include "MessagePump.h"
#include "main/MainComponent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Points $XDG_CONFIG_HOME and $XDG_DATA_HOME at fresh folders for one test and
// puts the previous values back afterwards, so every window starts from an
// empty settings store and data folder and never touches the developer's own.
class TemporaryXdgFolders
{
public:
    TemporaryXdgFolders()
        : root (juce::File::getSpecialLocation (juce::File::tempDirectory)
                    .getNonexistentChildFile ("orvane-window-test", "", false))
    {
        root.createDirectory();
        configHome.createDirectory();
        dataHome.createDirectory();
        previousConfig = replace ("XDG_CONFIG_HOME", configHome);
        previousData = replace ("XDG_DATA_HOME", dataHome);
    }

    ~TemporaryXdgFolders()
    {
        restore ("XDG_CONFIG_HOME", previousConfig);
        restore ("XDG_DATA_HOME", previousData);
        root.deleteRecursively();
    }

    juce::File root;
    juce::File configHome = root.getChildFile ("config");
    juce::File dataHome = root.getChildFile ("data");

    // Where the window keeps its settings and its data.
    juce::File orvaneConfigFolder() const { return configHome.getChildFile ("Orvane"); }
    juce::File orvaneDataFolder() const { return dataHome.getChildFile ("Orvane"); }

private:
    static std::optional<std::string> replace (const char* name, const juce::File& folder)
    {
        std::optional<std::string> previous;
        if (const auto* value = std::getenv (name))
            previous = value;
        ::setenv (name, folder.getFullPathName().toRawUTF8(), 1);
        return previous;
    }

    static void restore (const char* name, const std::optional<std::string>& previous)
    {
        if (previous)
            ::setenv (name, previous->c_str(), 1);
        else
            ::unsetenv (name);
    }

    std::optional<std::string> previousConfig, previousData;
};

// A main window in fresh folders, with host functions that record what the
// window sends to the host and reports to it. Tests that need to prepare files
// first do so through `folders` and then call `build`.
class MainWindowFixture : public ::testing::Test
{
protected:
    void TearDown() override { window.reset(); }

    MainComponent& build (bool allowDirectHardwareMidi = true, bool scanSavedPortsOnStart = false)
    {
        window = std::make_unique<MainComponent> (
            allowDirectHardwareMidi, [this] (const juce::MidiMessage& message) { sentToHost.push_back (message); },
            scanSavedPortsOnStart,
            [this] (const juce::String& targetId, int raw) { reportedToHost.emplace_back (targetId, raw); });
        return *window;
    }

    // Runs the message loop (timers, posted calls) for a while.
    static void pump (int milliseconds) { pumpMessagesFor (milliseconds); }

    TemporaryXdgFolders folders;
    std::vector<juce::MidiMessage> sentToHost;
    std::vector<std::pair<juce::String, int>> reportedToHost;
    std::unique_ptr<MainComponent> window;
};
