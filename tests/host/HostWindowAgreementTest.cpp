#include "HostStates.h"
#include "LoadPlugin.h"
#include "MessagePump.h"
#include "TemporaryXdgFolders.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// The host reads what the window holds, at every moment, through JUCE's VST3
// hosting: the host's values are compared with an instance without a window
// that restored the other's saved state, which holds exactly what the window
// holds (the host parameters of a restored instance take the state's values).
namespace HostWindowAgreementTestFile
{
struct HostedWithEditor
{
    HostedWithEditor()
    {
        if (plugin == nullptr)
            return;
        plugin->prepareToPlay (48000.0, 512);
        editor.reset (plugin->createEditorIfNeeded());
        runBlock();
    }

    ~HostedWithEditor()
    {
        editor.reset();
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    // One block, then the message thread's turn (the plug-in's timers).
    void runBlock()
    {
        juce::AudioBuffer<float> audio (juce::jmax (1, plugin->getTotalNumOutputChannels()), 512);
        juce::MidiBuffer midi;
        plugin->processBlock (audio, midi);
        pumpMessagesFor (40);
    }

    // Blocks until the window has saved `expected` for the target.
    bool runUntilSaved (const juce::String& targetId, int expected)
    {
        const auto end = juce::Time::getMillisecondCounter() + 20000u;
        while (HostStates::savedRawOf (HostStates::stateOf (*plugin), targetId) != expected)
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            runBlock();
        }
        return true;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin = loadPlugin();
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// What the host shows of every parameter where the window's saved state is
// restored into an instance without a window.
juce::StringArray textsTheStateGives (const juce::MemoryBlock& state)
{
    auto restored = loadPlugin();
    if (restored == nullptr)
        return {};
    restored->setStateInformation (state.getData(), (int) state.getSize());
    return HostStates::textsOf (HostStates::automationParametersOf (*restored));
}

juce::String hostAndWindowDifferences (juce::AudioPluginInstance& plugin)
{
    return HostStates::differingLines (HostStates::textsOf (HostStates::automationParametersOf (plugin)),
                                       textsTheStateGives (HostStates::stateOf (plugin)));
}
} // namespace HostWindowAgreementTestFile

// A host change made in the same tick as a restore that brings no document
// (what earlier builds saved for an instance whose window never existed)
// still reaches the window.
TEST (HostWindowAgreement, AHostChangeMadeWithARestoreWithoutADocumentIsKept)
{
    HostWindowAgreementTestFile::HostedWithEditor hosted;
    ASSERT_NE (hosted.plugin, nullptr);
    const auto withoutDocument = HostStates::chunkWithDocument ({});

    auto* tempo = HostStates::automationParametersOf (*hosted.plugin).front();
    ASSERT_EQ (tempo->getName (64), "P Tempo");
    for (const auto value : { 0.2f, 0.6f })
    {
        tempo->setValue (value);
        HostStates::giveComponentState (*hosted.plugin, withoutDocument);
        const auto expected = tempo->getText (value, 64).getIntValue();
        EXPECT_TRUE (hosted.runUntilSaved ("performance.tempo", expected)) << "the host's change was dropped";
        EXPECT_EQ (tempo->getText (tempo->getValue(), 64).getIntValue(), expected);
    }
}

// A new instance's host parameters already hold what its window will show:
// opening the editor changes nothing the host reads.
TEST (HostWindowAgreement, OpeningTheEditorChangesNothingTheHostReads)
{
    const TemporaryXdgFolders ownFolders;
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 512);
    const auto parameters = HostStates::automationParametersOf (*plugin);
    const auto before = HostStates::textsOf (parameters);

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    for (int block = 0; block < 10; ++block)
    {
        juce::AudioBuffer<float> audio (2, 512);
        juce::MidiBuffer midi;
        plugin->processBlock (audio, midi);
        pumpMessagesFor (50);
    }
    EXPECT_EQ (HostStates::differingLines (HostStates::textsOf (parameters), before), "");
    EXPECT_EQ (HostWindowAgreementTestFile::hostAndWindowDifferences (*plugin), "");
    editor.reset();
    plugin->releaseResources();
}

// The host's text of a value and the raw value the window takes and saves
// are the same number, halves included.
TEST (HostWindowAgreement, TheHostsTextAndTheWindowNameTheSameValue)
{
    HostWindowAgreementTestFile::HostedWithEditor hosted;
    ASSERT_NE (hosted.plugin, nullptr);
    auto* tempo = HostStates::automationParametersOf (*hosted.plugin).front();
    for (const auto value : { 0.3f, 0.5f, 0.7f })
    {
        tempo->setValue (value);
        const auto shown = tempo->getText (tempo->getValue(), 64).getIntValue();
        EXPECT_TRUE (hosted.runUntilSaved ("performance.tempo", shown))
            << "host " << shown << ", saved " << HostStates::savedRawOf (HostStates::stateOf (*hosted.plugin), "performance.tempo");
    }
    EXPECT_EQ (tempo->getText (0.3f, 64), "1228");
}
