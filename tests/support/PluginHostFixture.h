#pragma once

#include "FakeA6MidiDevices.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SimulatedA6HostAttachment.h"
#include "plugin/A6PluginProcessor.h"
#include "plugin/OrvaneScaledHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

// The plug-in as a host runs it: its processor with its own editor surface
// (on fake ports and the simulated clock), the simulated synth on the MIDI of
// processBlock.
struct PluginHostFixture : ::testing::Test
{
    using Bytes = std::vector<uint8_t>;

    TemporaryXdgFolders folders;
    SimulatedTimeSource clock;
    SimulatedA6 synth { clock };
    FakeA6MidiDevices devices { clock };
    A6PluginProcessor processor { [this] (A6PluginProcessor& p) -> std::unique_ptr<juce::Component>
                                  {
                                      return std::make_unique<OrvaneScaledHost> (
                                          true, [&p] (const juce::MidiMessage& m) { p.sendMidiToHost (m); }, false,
                                          [&p] (const juce::String& targetId, int raw, a6::HostReportOrigin origin)
                                          { p.reportToHost (targetId, raw, origin); },
                                          A6MidiLinkServices { &devices, &clock });
                                  } };
    SimulatedA6HostAttachment host { synth };

    MainComponent& window()
    {
        return static_cast<OrvaneScaledHost*> (processor.getOrCreateEditorSurface())->getMainComponent();
    }

    // A hardware output wired to the synth, scanned, selected and opened in
    // the window; false when it does not open.
    bool openHardwareOutputToSynth()
    {
        devices.addOutput ("A6 MIDI Out", "a6-out");
        devices.connectOutputToSynth ("a6-out", synth);
        auto& w = window();
        MainComponentTestAccess::scanMidiDevices (w);
        MainComponentTestAccess::midiOutput (w).menu.setSelectedId (1, juce::dontSendNotification);
        return MainComponentTestAccess::openSelectedOutput (w);
    }

    // One audio block with the synth on its MIDI.
    void runBlock()
    {
        host.runBlock (
            [this] (juce::MidiBuffer& midi)
            {
                juce::AudioBuffer<float> audio (2, 512);
                processor.processBlock (audio, midi);
            });
    }

    // The processor's 33 ms timer, run by hand.
    void tick() { static_cast<juce::Timer&> (processor).timerCallback(); }

    // Each output event of the last block with its sample offset.
    std::vector<std::pair<int, Bytes>> lastOutput() const
    {
        std::vector<std::pair<int, Bytes>> events;
        for (const auto metadata : host.getLastBlockOutput())
            events.emplace_back (metadata.samplePosition, Bytes (metadata.data, metadata.data + metadata.numBytes));
        return events;
    }
};
