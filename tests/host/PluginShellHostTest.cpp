#include "AssertionWatch.h"
#include "LoadPlugin.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in as a VST3 host sees it: its parameters, its audio and MIDI
// buses and its state chunk, through JUCE's own VST3 hosting.
namespace
{
juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* p : plugin.getParameters())
        if (p->getName (64) == name)
            return p;
    return nullptr;
}

juce::StringArray choiceTexts (juce::AudioProcessorParameter& p, int count)
{
    juce::StringArray texts;
    for (int i = 0; i < count; ++i)
        texts.add (p.getText ((float) i / (float) (count - 1), 64));
    return texts;
}
} // namespace

TEST (PluginShellHost, PublishesTheAutomationParametersPlusTheHostsBypass)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);

    // Behind the 496 automatable parameters, JUCE's VST3 client lists 16 x 130
    // "MIDI CC" stand-ins: VST3 carries a host's MIDI controllers (and so the
    // synth's NRPN stream) only as parameter changes, which JUCE turns back
    // into MIDI for processBlock.
    const auto& parameters = plugin->getParameters();
    int automatable = 0;
    for (auto* p : parameters)
    {
        if (p->isAutomatable())
            ++automatable;
        else
            EXPECT_TRUE (p->getName (64).startsWith ("MIDI CC")) << p->getName (64);
    }
    EXPECT_EQ (automatable, 496);
    ASSERT_GE (parameters.size(), 496);

    // JUCE's VST3 client publishes each ID as a 31-bit hash of the string.
    const auto expectedId = (juce::uint32) juce::String ("a6_performance_tempo").hashCode() & 0x7fffffffu;
    auto* first = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameters[0]);
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getParameterID(), juce::String (expectedId));
    EXPECT_EQ (first->getName (64), "P Tempo");
    EXPECT_EQ (parameters[495]->getName (64), "Bypass");

    struct Choices
    {
        const char* name;
        juce::StringArray labels;
    };
    const Choices choices[] {
        { "O1 Saw", { "Off", "Pos", "Neg" } },
        { "L1 Wave", { "Square", "Saw", "Triangle", "Sine", "Random", "Noise" } },
        { "E1 Loop Type", { "Forward", "Reverse", "Rock N' Roll" } },
        { "M O1M1 On", { "Off", "On" } },
    };
    for (const auto& c : choices)
    {
        auto* p = parameterNamed (*plugin, c.name);
        ASSERT_NE (p, nullptr) << c.name;
        EXPECT_EQ (p->getNumSteps(), c.labels.size()) << c.name;
        EXPECT_EQ (choiceTexts (*p, c.labels.size()), c.labels) << c.name;
    }

    auto* effect = parameterNamed (*plugin, "FX Effect");
    ASSERT_NE (effect, nullptr);
    const auto effects = choiceTexts (*effect, 29);
    EXPECT_EQ (effects[1], "Hall Reverb");
    EXPECT_EQ (effects[28], "Room > Delay");

    auto* keyBase = parameterNamed (*plugin, "E1 KeyBase");
    ASSERT_NE (keyBase, nullptr);
    // A parameter's default is where a new instance starts it: the value the
    // window starts with.
    EXPECT_EQ (keyBase->getText (keyBase->getDefaultValue(), 64), keyBase->getText (keyBase->getValue(), 64));
}

TEST (PluginShellHost, StaysSilentAndQuietOnEveryLayoutEvenUnderAMidiFlood)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);

    for (const auto& layoutSet : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(),
                                   juce::AudioChannelSet::disabled() })
    {
        SCOPED_TRACE (layoutSet.getDescription().toStdString());
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (layoutSet);
        plugin->releaseResources();
        ASSERT_TRUE (plugin->setBusesLayout (layout));
        plugin->prepareToPlay (48000.0, 512);

        const auto channels = juce::jmax (1, plugin->getTotalNumOutputChannels());
        juce::AudioBuffer<float> audio (channels, 512);
        for (int block = 0; block < 4; ++block)
        {
            for (int ch = 0; ch < channels; ++ch)
                juce::FloatVectorOperations::fill (audio.getWritePointer (ch), 0.5f, 512);
            juce::MidiBuffer midi;
            for (int i = 0; i < 3000; ++i)
                midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, i % 128), i / 6);
            plugin->processBlock (audio, midi);
            for (int ch = 0; ch < plugin->getTotalNumOutputChannels(); ++ch)
                EXPECT_EQ (audio.getMagnitude (ch, 0, 512), 0.0f);
            EXPECT_TRUE (midi.isEmpty()) << "host MIDI is consumed, never passed through";
        }
    }
    plugin->releaseResources();
}

TEST (PluginShellHost, StateSavedByOneInstanceSavesBackIdenticallyFromAnotherWithoutAnEditor)
{
    auto original = loadPlugin();
    ASSERT_NE (original, nullptr);
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    {
        // The host asks for the editor on its own thread, while the
        // plug-in's JUCE runs a message thread of its own.
        const AssertionWatch watch;
        editor.reset (original->createEditorIfNeeded());
        EXPECT_FALSE (watch.fired()) << watch.text();
    }
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 1280);
    EXPECT_EQ (editor->getHeight(), 1024);

    juce::MemoryBlock first;
    original->getStateInformation (first);
    ASSERT_GT (first.getSize(), 0u);
    editor.reset();

    // JUCE's host keeps the component's chunk as Base64 inside its own XML.
    const auto hostXml = juce::AudioProcessor::getXmlFromBinary (first.getData(), (int) first.getSize());
    ASSERT_NE (hostXml, nullptr);
    auto* component = hostXml->getChildByName ("IComponent");
    ASSERT_NE (component, nullptr);
    juce::MemoryBlock chunk;
    ASSERT_TRUE (chunk.fromBase64Encoding (component->getAllSubText()));
    const auto chunkXml = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    ASSERT_NE (chunkXml, nullptr);
    EXPECT_EQ (chunkXml->getTagName(), "OrvanePluginState");
    EXPECT_EQ (chunkXml->getIntAttribute ("editorWidth"), 1280);
    EXPECT_NE (chunkXml->getChildByName ("EditorStateJson"), nullptr);

    auto restored = loadPlugin();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (first.getData(), (int) first.getSize());
    juce::MemoryBlock second;
    restored->getStateInformation (second);
    EXPECT_EQ (second, first);

    // Opened later, the editor takes the restored state on and saves it back.
    std::unique_ptr<juce::AudioProcessorEditor> restoredEditor (restored->createEditorIfNeeded());
    ASSERT_NE (restoredEditor, nullptr);
    pumpMessagesFor (200);
    juce::MemoryBlock third;
    restored->getStateInformation (third);
    EXPECT_EQ (third, first);
}

TEST (PluginShellHost, AutomationBringsTheEditorSurfaceToLifeWithoutAnAssertion)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    const AssertionWatch watch;
    plugin->getParameters()[0]->setValueNotifyingHost (0.5f);
    // The plug-in's own message thread takes the change and builds the
    // surface; a save then reads the surface's document.
    pumpMessagesFor (1500);
    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    EXPECT_GT (state.getSize(), 0u);
    EXPECT_FALSE (watch.fired()) << watch.text();
}

namespace
{
std::unique_ptr<juce::XmlElement> componentChunkXml (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    const auto hostXml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    if (hostXml == nullptr || hostXml->getChildByName ("IComponent") == nullptr)
        return nullptr;
    juce::MemoryBlock chunk;
    chunk.fromBase64Encoding (hostXml->getChildByName ("IComponent")->getAllSubText());
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}
} // namespace

TEST (PluginShellHost, EditorTakesTheHostWindowsSizeAndTheProjectRemembersIt)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);

    juce::DocumentWindow window ("Orvane", juce::Colours::black, juce::DocumentWindow::closeButton);
    window.setUsingNativeTitleBar (true);
    window.setContentOwned (plugin->createEditorIfNeeded(), true);
    auto* editor = window.getContentComponent();
    ASSERT_NE (editor, nullptr);
    editor->setSize (1000, 800);
    window.setTopLeftPosition (0, 0);
    window.setVisible (true);

    // ORVANE_HOLD_EDITOR_MS keeps the window up longer, e.g. for a screenshot
    // or to measure the idle editor.
    pumpMessagesFor (300);
    if (const auto holdMs = juce::SystemStats::getEnvironmentVariable ("ORVANE_HOLD_EDITOR_MS", "0").getIntValue();
        holdMs > 300)
        holdShownWindowFor (holdMs - 300);
    EXPECT_EQ (editor->getWidth(), 1000);
    EXPECT_EQ (editor->getHeight(), 800);

    const auto chunk = componentChunkXml (*plugin);
    ASSERT_NE (chunk, nullptr);
    EXPECT_EQ (chunk->getIntAttribute ("editorWidth"), 1000);
    EXPECT_EQ (chunk->getIntAttribute ("editorHeight"), 800);
    window.clearContentComponent();
}
