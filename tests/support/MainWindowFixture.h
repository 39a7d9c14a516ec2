#pragma once

#include "FakeA6MidiDevices.h"
#include "MessagePump.h"
#include "SimulatedA6.h"
#include "SimulatedTimeSource.h"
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
// window sends to the host and reports to it, fake MIDI ports and a simulated
// clock (the window's timed work runs only when the test advances `clock`).
// `synth()` is a simulated synth on the same clock; `addSynthPorts()` wires it
// to a pair of fake ports. Tests that need to prepare files first do so
// through `folders` and then call `build`.
class MainWindowFixture : public ::testing::Test
{
protected:
    static constexpr const char* synthInputName = "A6 MIDI In";
    static constexpr const char* synthInputId = "a6-in";
    static constexpr const char* synthOutputName = "A6 MIDI Out";
    static constexpr const char* synthOutputId = "a6-out";

    void TearDown() override { window.reset(); }

    MainComponent& build (bool allowDirectHardwareMidi = true, bool scanSavedPortsOnStart = false)
    {
        window = std::make_unique<MainComponent> (
            allowDirectHardwareMidi, [this] (const juce::MidiMessage& message) { sentToHost.push_back (message); },
            scanSavedPortsOnStart,
            [this] (const juce::String& targetId, int raw) { reportedToHost.emplace_back (targetId, raw); },
            A6MidiLinkServices { &midiDevices, &clock });
        return *window;
    }

    // Built on first use: most window tests never talk to a synth.
    SimulatedA6& synth()
    {
        if (simulatedSynth == nullptr)
            simulatedSynth = std::make_unique<SimulatedA6> (clock);
        return *simulatedSynth;
    }

    // The synth's MIDI out reaches the input "A6 MIDI In" (a6-in), and the
    // output "A6 MIDI Out" (a6-out) reaches the synth's MIDI in.
    void addSynthPorts()
    {
        midiDevices.addInput (synthInputName, synthInputId);
        midiDevices.addOutput (synthOutputName, synthOutputId);
        midiDevices.connectInputToSynth (synthInputId, synth());
        midiDevices.connectOutputToSynth (synthOutputId, synth());
    }

    // Runs the message loop (timers, posted calls) for a while.
    static void pump (int milliseconds) { pumpMessagesFor (milliseconds); }

    TemporaryXdgFolders folders;
    SimulatedTimeSource clock;
    std::unique_ptr<SimulatedA6> simulatedSynth;
    FakeA6MidiDevices midiDevices { clock };
    std::vector<juce::MidiMessage> sentToHost;
    std::vector<std::pair<juce::String, int>> reportedToHost;
    std::unique_ptr<MainComponent> window;
};
