#include "HostStates.h"
#include "LoadPlugin.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// A host that reopens a project restores the plug-in's state and then reads
// every parameter back; a validator checks the same by changing one parameter,
// giving an earlier state back and reading that parameter again. Both go
// through JUCE's own VST3 hosting here, as a DAW would.
namespace HostStateRestoreTestFile
{
// Values compared as the plug-in's own text for them (the raw value of a
// 0..4095 or 0..127 parameter, a choice's label): a restored value must be
// the saved one, not merely near it. A host keeps a value as it was set (0.98
// on a two-choice switch), the plug-in as what it stands for (the choice,
// 1.0); both mean the same.
bool sameStep (juce::AudioProcessorParameter& parameter, float a, float b)
{
    return parameter.getText (a, 64) == parameter.getText (b, 64);
}

std::vector<float> valuesOf (const std::vector<juce::AudioProcessorParameter*>& parameters)
{
    std::vector<float> values;
    for (auto* p : parameters)
        values.push_back (p->getValue());
    return values;
}

// The values the host reads once it has the plug-in's: where the window holds
// a value otherwise than the host set it, the plug-in tells the host from the
// next audio block as an output parameter change, which JUCE's VST3 hosting
// never takes into its own values; a restore of the plug-in's own state
// brings them.
std::vector<float> valuesTheHostTakes (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& state,
                                       const std::vector<juce::AudioProcessorParameter*>& parameters)
{
    plugin.setStateInformation (state.getData(), (int) state.getSize());
    return valuesOf (parameters);
}

int savedTempo (const juce::MemoryBlock& state)
{
    const auto document = HostStates::editorDocumentIn (state);
    if (const auto* parameters = document["parameters"].getArray())
        for (const auto& entry : *parameters)
            if (entry["id"].toString() == "performance.tempo")
                return (int) entry["rawValue"];
    return -1;
}

// The plug-in takes host changes on its own message thread, in the order they
// came, building its window for the first one (seconds, in a sanitizer
// build). A last change of the tempo marks the end: once the saved state
// holds it, the window has taken every change before it too.
void waitUntilTheWindowHasTakenEverything (juce::AudioPluginInstance& plugin,
                                           const std::vector<juce::AudioProcessorParameter*>& parameters)
{
    auto* tempo = parameters.front();
    ASSERT_EQ (tempo->getName (64), "P Tempo");
    // A value neither the saved state nor the host holds yet.
    const auto saved = savedTempo (HostStates::stateOf (plugin));
    const auto held = tempo->getText (tempo->getValue(), 64).getIntValue();
    auto marker = (juce::jmax (saved, held) + 1111) % 4096;
    while (marker == saved || marker == held)
        marker = (marker + 1) % 4096;
    tempo->setValue ((float) marker / 4095.0f);
    const auto end = juce::Time::getMillisecondCounter() + 120000;
    // A save before the window exists holds the host's values as well, so the
    // window's own members ("controlPages") mark that the window wrote it.
    const auto windowHasTakenTheMarker = [&]
    {
        const auto state = HostStates::stateOf (plugin);
        return savedTempo (state) == marker && HostStates::editorDocumentIn (state).hasProperty ("controlPages");
    };
    while (! windowHasTakenTheMarker())
    {
        ASSERT_LT (juce::Time::getMillisecondCounter(), end) << "the window never took the host's changes";
        pumpMessagesFor (100);
    }
}

// Where two saved states' editor documents part, for a failure message.
juce::String documentDifference (const juce::MemoryBlock& actual, const juce::MemoryBlock& expected)
{
    const auto a = juce::JSON::toString (HostStates::editorDocumentIn (actual), true);
    const auto b = juce::JSON::toString (HostStates::editorDocumentIn (expected), true);
    auto at = 0;
    while (at < a.length() && at < b.length() && a[at] == b[at])
        ++at;
    if (at == a.length() && at == b.length())
        return "the editor documents are the same";
    const auto from = juce::jmax (0, at - 160);
    return "saved: ..." + a.substring (from, at + 80) + "\nexpected: ..." + b.substring (from, at + 80);
}

// Every parameter whose value differs from the expected one, by name.
juce::String differences (const std::vector<juce::AudioProcessorParameter*>& parameters,
                          const std::vector<float>& expected)
{
    juce::StringArray lines;
    for (size_t i = 0; i < parameters.size(); ++i)
        if (! sameStep (*parameters[i], parameters[i]->getValue(), expected[i]))
            lines.add ("'" + parameters[i]->getName (64) + "' expected " + parameters[i]->getText (expected[i], 64)
                       + ", reads " + parameters[i]->getText (parameters[i]->getValue(), 64));
    return lines.joinIntoString ("\n");
}

struct HostedInstance
{
    // Not processing: JUCE's VST3 client then hands a host change straight
    // to the processor's parameter, as a DAW's stopped transport does.
    explicit HostedInstance (bool withEditor)
    {
        if (plugin != nullptr && withEditor)
            editor.reset (plugin->createEditorIfNeeded());
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin = loadPlugin();
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace HostStateRestoreTestFile

using namespace HostStateRestoreTestFile;

// What a validator does: every parameter at random, the state taken, every
// parameter at random again, the state given back; every parameter must then
// read its first value again, and the state must save back unchanged. A few
// rounds with fixed seeds, on one instance without an editor and on one with.
TEST (HostStateRestore, EveryParameterReadsItsSavedValueAfterARestoreWithOrWithoutAnEditor)
{
    for (const auto withEditor : { false, true })
    {
        HostedInstance hosted (withEditor);
        ASSERT_NE (hosted.plugin, nullptr);
        ASSERT_EQ (withEditor, hosted.editor != nullptr);
        const auto parameters = HostStates::automationParametersOf (*hosted.plugin);
        ASSERT_EQ (parameters.size(), 495u);

        for (const auto seed : { 1234567, 7654321, 2468013 })
        {
            SCOPED_TRACE ((withEditor ? "with an editor, seed " : "without an editor, seed ") + std::to_string (seed));
            juce::Random random (seed);
            for (auto* p : parameters)
                p->setValue (random.nextFloat());
            waitUntilTheWindowHasTakenEverything (*hosted.plugin, parameters);
            const auto saved = HostStates::stateOf (*hosted.plugin);
            const auto savedValues = valuesTheHostTakes (*hosted.plugin, saved, parameters);

            for (auto* p : parameters)
                p->setValue (random.nextFloat());
            hosted.plugin->setStateInformation (saved.getData(), (int) saved.getSize());

            const auto notRestored = differences (parameters, savedValues);
            EXPECT_TRUE (notRestored.isEmpty()) << notRestored;
            EXPECT_EQ (HostStates::stateOf (*hosted.plugin), saved)
                << "the restored state saves back as it was given\n" << documentDifference (HostStates::stateOf (*hosted.plugin), saved);
        }
    }
}

// A DAW reopening a project: a fresh instance, no editor, the saved state,
// and every parameter read back at once. The window built later takes the
// same values on.
TEST (HostStateRestore, AFreshInstanceWithoutAnEditorReadsBackEveryValueOfTheSavedProject)
{
    HostedInstance saving (false);
    ASSERT_NE (saving.plugin, nullptr);
    const auto savingParameters = HostStates::automationParametersOf (*saving.plugin);
    ASSERT_EQ (savingParameters.size(), 495u);
    juce::Random random (7);
    for (auto* p : savingParameters)
        p->setValue (random.nextFloat());
    waitUntilTheWindowHasTakenEverything (*saving.plugin, savingParameters);
    const auto project = HostStates::stateOf (*saving.plugin);
    const auto projectValues = valuesTheHostTakes (*saving.plugin, project, savingParameters);

    HostedInstance reopened (false);
    ASSERT_NE (reopened.plugin, nullptr);
    const auto parameters = HostStates::automationParametersOf (*reopened.plugin);
    reopened.plugin->setStateInformation (project.getData(), (int) project.getSize());
    EXPECT_TRUE (differences (parameters, projectValues).isEmpty()) << differences (parameters, projectValues);
    EXPECT_EQ (HostStates::stateOf (*reopened.plugin), project)
        << "saved again unchanged before the editor opens\n" << documentDifference (HostStates::stateOf (*reopened.plugin), project);

    reopened.editor.reset (reopened.plugin->createEditorIfNeeded());
    ASSERT_NE (reopened.editor, nullptr);
    pumpMessagesFor (500);
    EXPECT_TRUE (differences (parameters, projectValues).isEmpty())
        << "after the window took the state on:\n" << differences (parameters, projectValues);
    // The window's size is not compared: a new editor opens at the size the
    // user last gave one when the project names none.
    EXPECT_EQ (juce::JSON::toString (HostStates::editorDocumentIn (HostStates::stateOf (*reopened.plugin))),
               juce::JSON::toString (HostStates::editorDocumentIn (project)))
        << "the window holds what the project holds\n" << documentDifference (HostStates::stateOf (*reopened.plugin), project);
}
