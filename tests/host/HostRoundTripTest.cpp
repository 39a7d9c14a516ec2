#include "HostStates.h"
#include "LoadPlugin.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <optional>
#include <vector>

// A value's round trip through the VST3 bundle, as a DAW hosts it: a host
// automation change leaves the plug-in as its NRPN, and an NRPN from the synth
// comes back as the matching host parameter change, with nothing echoed. The
// test stands in for the synth on the plug-in's MIDI and reads the NRPNs
// itself. JUCE's VST3 hosting carries one value per controller per block, so
// the synth's NRPN goes in one controller message per block.
namespace
{
juce::AudioProcessorParameter* parameterWithTargetId (juce::AudioPluginInstance& plugin, const char* id)
{
    const auto hashed = juce::String ((juce::uint32) juce::String (id).hashCode() & 0x7fffffffu);
    for (auto* p : plugin.getParameters())
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p))
            if (hosted->getParameterID() == hashed)
                return p;
    return nullptr;
}

struct Nrpn
{
    int number = -1;
    int value = -1;
};

// The NRPNs of a stream of controller messages (CC 99, 98, 6, 38).
// "nrpn=value" pairs, for failure messages.
juce::String describe (const std::vector<Nrpn>& nrpns)
{
    juce::StringArray pairs;
    for (const auto& nrpn : nrpns)
        pairs.add (juce::String (nrpn.number) + "=" + juce::String (nrpn.value));
    return pairs.joinIntoString (" ");
}

struct NrpnReader
{
    int msb = -1, lsb = -1, dataMsb = -1;
    std::vector<Nrpn> nrpns;

    void take (const juce::MidiMessage& m)
    {
        if (! m.isController())
            return;
        const auto value = m.getControllerValue();
        switch (m.getControllerNumber())
        {
            case 99: msb = value; break;
            case 98: lsb = value; break;
            case 6: dataMsb = value; break;
            case 38:
                if (msb >= 0 && lsb >= 0 && dataMsb >= 0)
                    nrpns.push_back ({ msb * 128 + lsb, dataMsb * 128 + value });
                break;
            default: break;
        }
    }
};

struct HostedPlugin
{
    std::unique_ptr<juce::AudioPluginInstance> plugin = loadPlugin();
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    NrpnReader output;

    HostedPlugin()
    {
        if (plugin == nullptr)
            return;
        plugin->prepareToPlay (48000.0, 512);
        editor.reset (plugin->createEditorIfNeeded());
        // The host already holds what a new window starts from; what the
        // window loads from the library at start it reports from its first
        // tick, which one block and a turn of the message loop let happen
        // before the test's first change.
        if (editor != nullptr)
            runBlock();
    }

    ~HostedPlugin()
    {
        editor.reset();
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    // One block with `input` on its MIDI, then the message thread's turn
    // (the processor's and the window's 33 ms timers).
    void runBlock (std::optional<juce::MidiMessage> input = std::nullopt)
    {
        juce::AudioBuffer<float> audio (juce::jmax (1, plugin->getTotalNumOutputChannels()), 512);
        juce::MidiBuffer midi;
        if (input)
            midi.addEvent (*input, 0);
        plugin->processBlock (audio, midi);
        for (const auto metadata : midi)
            output.take (metadata.getMessage());
        pumpMessagesFor (40);
    }

    // Blocks until `done` holds. The plug-in's timers run on the message
    // thread, which a loaded machine (test processes side by side) may leave
    // waiting for seconds, so the bound is generous; a healthy run ends after
    // a block or two.
    void runBlocksUntil (const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 20000u;
        while (! done() && juce::Time::getMillisecondCounter() < end)
            runBlock();
    }
};
} // namespace

TEST (HostRoundTrip, AnAutomationChangeLeavesAsItsNrpnAndASynthNrpnIsTakenWithoutAnEcho)
{
    HostedPlugin hosted;
    ASSERT_NE (hosted.plugin, nullptr);
    ASSERT_NE (hosted.editor, nullptr);
    auto* resonance = parameterWithTargetId (*hosted.plugin, "a6_filter1_resonance");
    ASSERT_NE (resonance, nullptr);

    resonance->setValueNotifyingHost (0.25f);
    hosted.runBlocksUntil ([&] { return ! hosted.output.nrpns.empty(); });
    ASSERT_EQ (hosted.output.nrpns.size(), 1u) << describe (hosted.output.nrpns);
    const auto nrpn = hosted.output.nrpns[0].number;
    EXPECT_GT (nrpn, 0);

    // The synth's front panel sets another value: the window takes it, and
    // the plug-in sends nothing back. The plug-in tells the host from the next
    // audio block, as an output parameter change, which JUCE's VST3 hosting
    // hands to the edit controller without taking it into its own parameter
    // values; that the host hears it is checked on the SDK host
    // (SdkHostThreads).
    hosted.output.nrpns.clear();
    const auto value = 3000;
    for (const auto& message : { juce::MidiMessage::controllerEvent (1, 99, nrpn / 128),
                                 juce::MidiMessage::controllerEvent (1, 98, nrpn % 128),
                                 juce::MidiMessage::controllerEvent (1, 6, value / 128),
                                 juce::MidiMessage::controllerEvent (1, 38, value % 128) })
        hosted.runBlock (message);
    // The window's pump runs on the message thread's timer.
    const auto taken = [&] { return HostStates::savedRawOf (HostStates::stateOf (*hosted.plugin), "filter1.resonance") == value; };
    hosted.runBlocksUntil (taken);
    EXPECT_TRUE (taken());
    EXPECT_TRUE (hosted.output.nrpns.empty()) << describe (hosted.output.nrpns);
}

// A digital-effect grid cell has no parameter control: its host parameter
// still reaches the synth as the cell's NRPN.
TEST (HostRoundTrip, AGridCellsHostParameterLeavesAsThatCellsNrpn)
{
    HostedPlugin hosted;
    ASSERT_NE (hosted.plugin, nullptr);
    auto* cell = parameterWithTargetId (*hosted.plugin, "a6_fx_config_1");
    ASSERT_NE (cell, nullptr);

    cell->setValueNotifyingHost (0.5f);
    hosted.runBlocksUntil ([&] { return ! hosted.output.nrpns.empty(); });
    ASSERT_FALSE (hosted.output.nrpns.empty());
    EXPECT_EQ (hosted.output.nrpns.front().number, 3604) << describe (hosted.output.nrpns);
}
