#pragma once

#include "FakeA6MidiDevices.h"
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "SimulatedA6.h"
#include "SimulatedTimeSource.h"
#include "TemporaryXdgFolders.h"
#include "main/MainComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
        if (! keepStartLog)
            removeStartHintFromLog (*window);
        return *window;
    }

    // In the plug-in configuration the start tells the log how to reach the
    // hardware ports; the tests read the log for what they did themselves,
    // so that hint is taken out unless a test asks to keep it.
    static void removeStartHintFromLog (MainComponent& built)
    {
        auto& pane = MainComponentTestAccess::logPane (built);
        juce::StringArray paragraphs;
        paragraphs.addTokens (pane.getText(), "\n", "");
        const auto before = paragraphs.size();
        for (int i = paragraphs.size(); --i >= 0;)
            if (paragraphs[i].startsWith ("Plugin mode: direct hardware MIDI ports are "))
                paragraphs.removeRange (i, i + 1 < paragraphs.size() && paragraphs[i + 1].isEmpty() ? 2 : 1);
        if (paragraphs.size() == before)
            return;
        const auto text = paragraphs.joinIntoString ("\n");
        pane.setText (text, false);
        MainComponentTestAccess::logCharacterCount (built) = text.length();
    }
    bool keepStartLog = false;

    // A window whose pump the test drives itself (or not at all).
    MainComponent& buildStill()
    {
        auto& built = build();
        built.stopTimer();
        return built;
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

    // The real Program (Brain Activity, of PING PONG DELAY) in USER 000,
    // chosen and on the controls.
    void chooseTheRealProgram (MainComponent& w)
    {
        const auto& dump = Fixtures::realStoredDump();
        auto& library = MainComponentTestAccess::library (w);
        ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 0, dump.data(), dump.size()));
        library.selectedBankIndex = 0;
        library.setSelectedProgramSlot (0);
        MainComponentTestAccess::applySelectedProgramDumpToMappedControls (w);
        clock.runPending();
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
