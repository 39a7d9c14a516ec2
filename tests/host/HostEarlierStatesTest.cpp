#include "AssertionWatch.h"
#include "HostStates.h"
#include "LoadPlugin.h"
#include "MessagePump.h"
#include "SdkHost.h"
#include "SdkHostReading.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// Projects saved by earlier builds of the plug-in, and documents without the
// members those builds did not write yet, reach the bundle through JUCE's VST3
// hosting as a DAW hands them over. The states themselves are in
// tests/fixtures/earlier-build-states (its README says what each holds).
namespace HostEarlierStatesTestFile
{
juce::MemoryBlock earlierState (const char* name)
{
    juce::MemoryBlock state;
    juce::File (ORVANE_FIXTURES_DIR).getChildFile ("earlier-build-states").getChildFile (name).loadFileAsData (state);
    return state;
}

// The plug-in's own chunk inside a saved state.
std::unique_ptr<juce::XmlElement> chunkXmlIn (const juce::MemoryBlock& state)
{
    const auto host = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    auto* component = host != nullptr ? host->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock chunk;
    if (component == nullptr || ! chunk.fromBase64Encoding (component->getAllSubText()))
        return {};
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}

// What a restore must keep of a document: the selections and every
// parameter's id and raw value, in order.
juce::String selectionsAndParametersOf (const juce::var& document)
{
    juce::StringArray lines;
    for (const auto* key : { "selectedPageTabIndex", "selectedBankIndex", "selectedProgramIndex" })
        lines.add (juce::String (key) + "=" + document[key].toString());
    if (const auto* parameters = document["parameters"].getArray())
        for (const auto& entry : *parameters)
            lines.add (entry["id"].toString() + "=" + entry["rawValue"].toString());
    return lines.joinIntoString ("\n");
}

// Where two texts of many lines part, for a failure message.
juce::String firstDifference (const juce::String& actual, const juce::String& expected)
{
    juce::StringArray a, b;
    a.addLines (actual);
    b.addLines (expected);
    return HostStates::differingLines (a, b).upToFirstOccurrenceOf ("\n", false, false);
}

// Lines of the .params file: index, name, normalised value, host text.
struct ReadBack
{
    int index;
    juce::String name;
    float value;
};

std::vector<ReadBack> readBackOf (const char* name)
{
    std::vector<ReadBack> values;
    juce::StringArray lines;
    lines.addLines (juce::File (ORVANE_FIXTURES_DIR).getChildFile ("earlier-build-states").getChildFile (name).loadFileAsString());
    for (const auto& line : lines)
    {
        juce::StringArray fields;
        fields.addTokens (line, "\t", "");
        if (fields.size() >= 3)
            values.push_back ({ fields[0].getIntValue(), fields[1], fields[2].getFloatValue() });
    }
    return values;
}

// A stepped parameter compares by step, as the plug-in's own text shows it.
juce::String readBackDifferences (const std::vector<juce::AudioProcessorParameter*>& parameters,
                                  const std::vector<ReadBack>& expected)
{
    juce::StringArray lines;
    for (const auto& row : expected)
    {
        if (! juce::isPositiveAndBelow (row.index, (int) parameters.size()))
        {
            lines.add ("no parameter " + juce::String (row.index));
            continue;
        }
        auto& p = *parameters[(size_t) row.index];
        if (p.getName (64) != row.name)
            lines.add (juce::String (row.index) + " is '" + p.getName (64) + "', expected '" + row.name + "'");
        else if (p.getText (p.getValue(), 64) != p.getText (row.value, 64))
            lines.add ("'" + row.name + "' expected " + p.getText (row.value, 64) + ", reads " + p.getText (p.getValue(), 64));
    }
    return lines.joinIntoString ("\n");
}

// The bytes IComponent::getState wrote, inside a state JUCE's VST3 host saved.
juce::MemoryBlock componentBytesIn (const juce::MemoryBlock& state)
{
    const auto host = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    auto* component = host != nullptr ? host->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock bytes;
    if (component != nullptr)
        bytes.fromBase64Encoding (component->getAllSubText());
    return bytes;
}

// What a host built on the SDK reads where the earlier build read another
// raw value (a host keeps a value between two steps as it set it: the raw
// value it names, under the digital effect it selects, is compared).
juce::String readBackDifferences (SdkHost& host, const std::vector<ReadBack>& expected)
{
    using namespace SdkHostReading;
    const auto parameters = host.getParameters();
    const auto values = host.readEveryParameter();
    const auto effectIndex = std::find_if (expected.begin(), expected.end(),
                                           [] (const auto& r) { return r.name == "FX Effect"; });
    const auto effectId = vstIdOf ("a6_fx_digital_effect");
    const auto actualEffect = std::find_if (parameters.begin(), parameters.end(), [&] (const auto& p) { return p.id == effectId; });
    if (effectIndex == expected.end() || actualEffect == parameters.end() || values.size() != parameters.size())
        return "no digital effect parameter";
    const auto actualEffectValue = values[(size_t) std::distance (parameters.begin(), actualEffect)];

    juce::StringArray lines;
    for (const auto& row : expected)
    {
        if (! juce::isPositiveAndBelow (row.index, (int) parameters.size()) || parameters[(size_t) row.index].title != row.name)
        {
            lines.add ("no parameter '" + row.name + "' at " + juce::String (row.index));
            continue;
        }
        const auto* target = rowOf (parameters[(size_t) row.index].id);
        if (target == nullptr)
            continue;
        const auto wanted = namedRaw (*target, row.value, effectIndex->value);
        const auto reads = namedRaw (*target, values[(size_t) row.index], actualEffectValue);
        if (wanted != reads)
            lines.add ("'" + row.name + "' expected " + juce::String (wanted) + ", reads " + juce::String (reads));
    }
    return lines.joinIntoString ("\n");
}

bool sawDamage (const AssertionWatch& watch)
{
    return watch.text().find ("cannot use") != std::string::npos || watch.text().find ("damaged") != std::string::npos;
}
} // namespace HostEarlierStatesTestFile

using namespace HostEarlierStatesTestFile;

// The first builds wrote a document of "schema" and "version" alone beside the
// editor's size: the size comes back, and nothing is called damaged.
TEST (HostEarlierStates, AStateOfTheFirstBuildsKeepsItsEditorSize)
{
    const auto state = earlierState ("264e24e-editor-1600x1280.state");
    ASSERT_GT (state.getSize(), 0u);
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    {
        const AssertionWatch watch;
        plugin->setStateInformation (state.getData(), (int) state.getSize());
        pumpMessagesFor (100);
        EXPECT_FALSE (sawDamage (watch)) << watch.text();
        EXPECT_FALSE (watch.fired()) << watch.text();
    }
    const auto saved = chunkXmlIn (HostStates::stateOf (*plugin));
    ASSERT_NE (saved, nullptr);
    EXPECT_EQ (saved->getIntAttribute ("editorWidth"), 1600);
    EXPECT_EQ (saved->getIntAttribute ("editorHeight"), 1280);

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 1600);
    EXPECT_EQ (editor->getHeight(), 1280);
}

// A build that wrote the selections and "parameters" but no "controlPages",
// "targetValues" or "hostValues": its document is taken, and saved again it
// holds the same, before and after the window has taken it on.
TEST (HostEarlierStates, AStateWithoutControlPagesIsAppliedAndSavedBackTheSame)
{
    const auto state = earlierState ("3c5e2ab-300-random-parameters.state");
    const auto given = HostStates::editorDocumentIn (state);
    ASSERT_EQ (given["parameters"].size(), 233);
    ASSERT_FALSE (given.hasProperty ("controlPages"));
    const auto expected = selectionsAndParametersOf (given);

    for (const auto editorFirst : { false, true })
    {
        SCOPED_TRACE (editorFirst ? "restored into an open editor" : "restored before the editor opens");
        auto plugin = loadPlugin();
        ASSERT_NE (plugin, nullptr);
        std::unique_ptr<juce::AudioProcessorEditor> editor;
        if (editorFirst)
            editor.reset (plugin->createEditorIfNeeded());
        {
            const AssertionWatch watch;
            plugin->setStateInformation (state.getData(), (int) state.getSize());
            pumpMessagesFor (200);
            EXPECT_FALSE (sawDamage (watch)) << watch.text();
        }
        if (! editorFirst)
        {
            const auto again = selectionsAndParametersOf (HostStates::editorDocumentIn (HostStates::stateOf (*plugin)));
            EXPECT_EQ (again, expected) << "before the editor opened: " << firstDifference (again, expected);
            editor.reset (plugin->createEditorIfNeeded());
            ASSERT_NE (editor, nullptr);
        }

        // The window's own document holds every member it writes: once the
        // state holds one, the window has taken the restore.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return HostStates::editorDocumentIn (HostStates::stateOf (*plugin)).hasProperty ("controlPages"); }))
            << "the window never took the restored document";
        pumpMessagesFor (300);
        const auto again = selectionsAndParametersOf (HostStates::editorDocumentIn (HostStates::stateOf (*plugin)));
        EXPECT_EQ (again, expected) << "once the window took it: " << firstDifference (again, expected);
    }
}

// A build with the full document: every host parameter reads what that
// build's own instance read back after saving. JUCE's VST3 host reads the
// plug-in's own parameters; a host built on the SDK reads the edit
// controller, restored with the component alone (no setComponentState, as
// some hosts do), and again after the editor has opened and the window has
// told the host what it took of the state.
TEST (HostEarlierStates, AFullStateOfAnEarlierBuildReadsEveryValueItsBuildReadBack)
{
    const auto state = earlierState ("8a02a23-300-random-parameters.state");
    const auto expected = readBackOf ("8a02a23-300-random-parameters.params");
    ASSERT_EQ (expected.size(), 495u);

    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    const auto parameters = HostStates::automationParametersOf (*plugin);
    {
        const AssertionWatch watch;
        plugin->setStateInformation (state.getData(), (int) state.getSize());
        EXPECT_FALSE (sawDamage (watch)) << watch.text();
    }
    EXPECT_EQ (readBackDifferences (parameters, expected), "");

    SdkHost host (ORVANE_VST3_BUNDLE);
    ASSERT_EQ (host.getLoadError(), "");
    host.startProcessing();
    host.restoreComponentStateOnly (componentBytesIn (state));
    EXPECT_EQ (readBackDifferences (host, expected), "") << "a host that restored the component alone";

    // The window takes the restored document as it is built, and what it took
    // otherwise reaches the host from the next block; the host hands that to
    // the controller on its UI thread before it reads there.
    ASSERT_TRUE (host.openEditor());
    host.processBlock();
    EXPECT_EQ (readBackDifferences (host, expected), "") << "after the editor opened";
}

// A document without "targetValues" (builds before it wrote none, or its key
// was damaged) gives the rows it does not name their defaults. The host reads
// them at once; a window that shows other values takes the defaults too, and
// the host is not moved back to what the window showed before.
TEST (HostEarlierStates, ADocumentWithoutTargetValuesEndsOnTheDefaultsWithAndWithoutAWindow)
{
    auto withWindow = loadPlugin();
    ASSERT_NE (withWindow, nullptr);
    std::unique_ptr<juce::AudioProcessorEditor> editor (withWindow->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    const auto parameters = HostStates::automationParametersOf (*withWindow);
    ASSERT_EQ (parameters.size(), 495u);
    const auto firstTarget = (size_t) std::distance (parameters.begin(),
        std::find_if (parameters.begin(), parameters.end(), [] (auto* p) { return p->getName (64) == "FX Voice Lvl"; }));
    ASSERT_LT (firstTarget, parameters.size());

    // Every target away from its default, in the window and the host; a last
    // change of the tempo marks when the window has taken them all.
    juce::Random random (70);
    for (auto i = firstTarget; i < parameters.size(); ++i)
        parameters[i]->setValue (random.nextFloat());
    parameters.front()->setValue (0.3f);
    const auto tempo = parameters.front()->getText (0.3f, 64).getIntValue();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return HostStates::savedRawOf (HostStates::stateOf (*withWindow), "performance.tempo") == tempo; }, 120000));

    auto document = HostStates::editorDocumentIn (HostStates::stateOf (*withWindow)).clone();
    ASSERT_TRUE (document.hasProperty ("targetValues"));
    document.getDynamicObject()->removeProperty ("targetValues");
    document.getDynamicObject()->removeProperty ("hostValues");
    const auto good = HostStates::componentStateOf (*withWindow);
    const auto chunkBytes = (size_t) juce::ByteOrder::littleEndianInt (static_cast<const char*> (good.getData()) + 4) + 9;
    auto withoutTargets = HostStates::chunkWithDocument (juce::JSON::toString (document));
    withoutTargets.append (static_cast<const char*> (good.getData()) + chunkBytes, good.getSize() - chunkBytes);

    auto withoutWindow = loadPlugin();
    ASSERT_NE (withoutWindow, nullptr);
    for (auto* plugin : { withoutWindow.get(), withWindow.get() })
    {
        const AssertionWatch watch;
        HostStates::giveComponentState (*plugin, withoutTargets);
        EXPECT_FALSE (sawDamage (watch)) << watch.text();
    }
    // The window's own document holds "targetValues" again once it has taken
    // the restore; a moment more lets the host hear of anything it took
    // otherwise.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return HostStates::editorDocumentIn (HostStates::stateOf (*withWindow)).hasProperty ("targetValues"); }))
        << "the window never took the restored document";
    pumpMessagesFor (500);

    const auto texts = HostStates::textsOf (parameters);
    EXPECT_EQ (HostStates::differingLines (texts, HostStates::textsOf (HostStates::automationParametersOf (*withoutWindow))), "");
    juce::StringArray notAtDefault;
    for (auto i = firstTarget; i < parameters.size(); ++i)
        if (auto* p = parameters[i]; p->getText (p->getValue(), 64) != p->getText (p->getDefaultValue(), 64))
            notAtDefault.add (p->getName (64) + " reads " + p->getText (p->getValue(), 64) + ", default "
                              + p->getText (p->getDefaultValue(), 64));
    EXPECT_EQ (notAtDefault.joinIntoString ("\n"), "");
    EXPECT_EQ (parameters.front()->getText (parameters.front()->getValue(), 64).getIntValue(), tempo)
        << "the parameters the document names are restored";
}
