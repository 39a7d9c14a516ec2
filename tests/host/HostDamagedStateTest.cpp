#include "AssertionWatch.h"
#include "DamagedXmlTexts.h"
#include "HostStates.h"
#include "LoadPlugin.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cstring>

// A DAW hands the plug-in whatever its project file holds, and project files
// get damaged. Each damaged state below reaches the bundle through JUCE's VST3
// hosting as the bytes IComponent::setState receives; the instance refuses
// it, says why in the log, and keeps everything it had: its saved state, the
// host's values and a host change still on its way.
namespace HostDamagedStateTestFile
{
constexpr const char* identifier = "JUCEPrivateData";
constexpr size_t identifierBytes = 15;

juce::MemoryBlock bytesOf (std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryBlock joined;
    for (const auto& part : parts)
        joined.append (part.getData(), part.getSize());
    return joined;
}

juce::MemoryBlock littleEndian64 (juce::uint64 value)
{
    juce::MemoryBlock bytes (8);
    for (size_t i = 0; i < 8; ++i)
        static_cast<juce::uint8*> (bytes.getData())[i] = (juce::uint8) (value >> (8 * i));
    return bytes;
}

// The plug-in's framing around any text, as damaged as it comes.
juce::MemoryBlock chunkAround (const juce::String& xmlText)
{
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    out.writeInt ((int) xmlText.getNumBytesAsUTF8());
    out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
    out.writeByte (0);
    return out.getMemoryBlock();
}

// A good state with the size field of the wrapper's trailer replaced.
juce::MemoryBlock withTrailerSize (const juce::MemoryBlock& good, juce::uint64 size)
{
    auto damaged = good;
    const auto at = good.getSize() - identifierBytes - 8;
    damaged.copyFrom (littleEndian64 (size).getData(), (int) at, 8);
    return damaged;
}

juce::uint64 trailerSizeOf (const juce::MemoryBlock& good)
{
    juce::uint64 size = 0;
    const auto* bytes = static_cast<const juce::uint8*> (good.getData()) + good.getSize() - identifierBytes - 8;
    for (size_t i = 0; i < 8; ++i)
        size |= (juce::uint64) bytes[i] << (8 * i);
    return size;
}

// The document a good state holds, with one member replaced (void: removed).
juce::String documentWith (const juce::MemoryBlock& goodState, const char* key, const juce::var& value)
{
    auto document = HostStates::editorDocumentIn (goodState).clone();
    if (value.isVoid())
        document.getDynamicObject()->removeProperty (key);
    else
        document.getDynamicObject()->setProperty (key, value);
    return juce::JSON::toString (document);
}

struct Damaged
{
    const char* name;
    juce::MemoryBlock bytes;
};

std::vector<Damaged> damagedStates (juce::AudioPluginInstance& source)
{
    const auto good = HostStates::componentStateOf (source);
    const auto goodState = HostStates::stateOf (source);
    const auto chunkBytes = (size_t) juce::ByteOrder::littleEndianInt (static_cast<const char*> (good.getData()) + 4) + 9;
    const juce::MemoryBlock trailer (static_cast<const char*> (good.getData()) + chunkBytes, good.getSize() - chunkBytes);
    const auto withTrailer = [&trailer] (const juce::MemoryBlock& chunk) { return bytesOf ({ chunk, trailer }); };
    const auto withDocument = [&] (const juce::String& json) { return withTrailer (HostStates::chunkWithDocument (json)); };

    // 2.7 MB: a hundred thousand host values, written as text (parsing them
    // here would take the test longer than the plug-in takes to refuse them).
    juce::MemoryOutputStream huge;
    huge << documentWith (goodState, "hostValues", {}).trimEnd().dropLastCharacters (1) << ", \"hostValues\": {";
    for (int i = 0; i < 100000; ++i)
        huge << (i > 0 ? "," : "") << "\"a6_value_" << i << "\":" << i;
    huge << "}}";

    auto notUtf8 = withDocument (documentWith (goodState, "schema", "orvane.plugin-state.v1 xx"));
    auto* text = static_cast<char*> (notUtf8.getData());
    auto* marker = std::strstr (text + 8, " xx");
    marker[1] = (char) 0xc3;
    marker[2] = (char) 0x28;

    std::vector<Damaged> states;
    states.push_back (Damaged { "the wrapper's trailer alone, claiming 0x7fffffff bytes",
                        bytesOf ({ littleEndian64 (0x7fffffff), juce::MemoryBlock (identifier, identifierBytes) }) });
    states.push_back (Damaged { "one bit flipped in the trailer's size", withTrailerSize (good, trailerSizeOf (good) ^ (1ull << 46)) });
    states.push_back (Damaged { "a trailer size of 0xf597", withTrailerSize (good, 0xf597) });
    states.push_back (Damaged { "a trailer size of 0xf583", withTrailerSize (good, 0xf583) });
    states.push_back (Damaged { "XML nesting 30,000 elements",
                        withTrailer (chunkAround ("<OrvanePluginState editorWidth=\"1000\" editorHeight=\"800\">"
                                                  + juce::String::repeatedString ("<a>", 30000)
                                                  + juce::String::repeatedString ("</a>", 30000) + "</OrvanePluginState>")) });
    states.push_back (Damaged { "a 2.7 MB state", withDocument (huge.toString()) });
    states.push_back (Damaged { "no \"version\"", withDocument (documentWith (goodState, "version", {})) });
    states.push_back (Damaged { "\"parameters\" of the wrong type", withDocument (documentWith (goodState, "parameters", "none")) });
    states.push_back (Damaged { "an empty document", withDocument ("{}") });
    states.push_back (Damaged { "a document cut short", withDocument (juce::JSON::toString (HostStates::editorDocumentIn (goodState)).substring (0, 900)) });
    states.push_back (Damaged { "text that is not UTF-8", notUtf8 });
    // Within the size limit, but more members in one object than any state
    // holds: the parser's time grows with the square of them.
    auto* manyMembers = new juce::DynamicObject();
    const juce::var manyMembersVar (manyMembers);
    for (int i = 0; i < 10000; ++i)
        manyMembers->setProperty ("a6_unknown_" + juce::String (i), i);
    states.push_back (Damaged { "an object of 10,000 members", withDocument (documentWith (goodState, "hostValues", manyMembersVar)) });
    // A state of 300 KB whose elements JUCE's parser nests 30,000 deep: it
    // skips the instruction inside each start tag, so no tag closes any.
    const auto throughInstructions = DamagedXmlTexts::nestedThroughInstructionsInTags ("OrvanePluginState", 30000);
    states.push_back (Damaged { "XML nesting 30,000 elements through instructions in their tags",
                                chunkAround (juce::String (throughInstructions)) });
    // A document type's entity is never expanded into the document.
    states.push_back (Damaged { "the editor document an entity of a document type",
                                withTrailer (chunkAround ("<!DOCTYPE x [<!ENTITY e \"{}\">]><OrvanePluginState editorWidth=\"1000\" "
                                                          "editorHeight=\"800\"><EditorStateJson>&e;</EditorStateJson></OrvanePluginState>")) });
    return states;
}

// Sets values the host and the window must keep, and waits until the window
// has them: a last change of the tempo marks the end.
void setValuesAndWait (juce::AudioPluginInstance& plugin, int seed)
{
    const auto parameters = HostStates::automationParametersOf (plugin);
    juce::Random random (seed);
    for (size_t i = 1; i < parameters.size(); i += 7)
        parameters[i]->setValue (random.nextFloat());
    auto* tempo = parameters.front();
    ASSERT_EQ (tempo->getName (64), "P Tempo");
    tempo->setValue (0.25f);
    const auto expected = tempo->getText (0.25f, 64).getIntValue();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return HostStates::savedRawOf (HostStates::stateOf (plugin), "performance.tempo") == expected; }, 120000))
        << "the window never took the host's changes";
}
} // namespace HostDamagedStateTestFile


TEST (HostDamagedState, EveryDamagedStateIsRefusedAndThePreviousStateStaysWithOrWithoutAnEditor)
{
    auto withEditor = loadPlugin();
    ASSERT_NE (withEditor, nullptr);
    std::unique_ptr<juce::AudioProcessorEditor> editor (withEditor->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    HostDamagedStateTestFile::setValuesAndWait (*withEditor, 5);
    const auto project = HostStates::stateOf (*withEditor);
    // JUCE's VST3 hosting never takes a plug-in's output parameter changes
    // into its own values, so the values the window holds otherwise than the
    // host set them reach its parameters only through a restore.
    withEditor->setStateInformation (project.getData(), (int) project.getSize());

    // Without an editor: the project restored into an instance whose window
    // was never built.
    auto withoutEditor = loadPlugin();
    ASSERT_NE (withoutEditor, nullptr);
    withoutEditor->setStateInformation (project.getData(), (int) project.getSize());
    ASSERT_EQ (HostStates::textsOf (HostStates::automationParametersOf (*withoutEditor)), HostStates::textsOf (HostStates::automationParametersOf (*withEditor)));

    const auto damaged = HostDamagedStateTestFile::damagedStates (*withEditor);
    for (auto* instance : { withoutEditor.get(), withEditor.get() })
    {
        const auto parameters = HostStates::automationParametersOf (*instance);
        for (const auto& state : damaged)
        {
            SCOPED_TRACE (juce::String (instance == withEditor.get() ? "with an editor: " : "without an editor: ")
                          + state.name);
            const auto before = HostStates::stateOf (*instance);
            const auto texts = HostStates::textsOf (parameters);
            {
                const AssertionWatch watch;
                HostStates::giveComponentState (*instance, state.bytes);
                pumpMessagesFor (100);
                EXPECT_NE (watch.text().find ("a saved state it cannot use"), std::string::npos) << watch.text();
                EXPECT_FALSE (watch.fired()) << watch.text();
            }
            EXPECT_EQ (HostStates::differingLines (HostStates::textsOf (parameters), texts), "");
            EXPECT_TRUE (HostStates::stateOf (*instance) == before) << "the saved state changed";
        }
    }

    // A host change made just before a refused state still reaches the window.
    auto* tempo = HostStates::automationParametersOf (*withEditor).front();
    tempo->setValue (0.75f);
    HostStates::giveComponentState (*withEditor, damaged[6].bytes);
    const auto expected = tempo->getText (0.75f, 64).getIntValue();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return HostStates::savedRawOf (HostStates::stateOf (*withEditor), "performance.tempo") == expected; }))
        << "the host's change was dropped";
    EXPECT_EQ (tempo->getText (tempo->getValue(), 64).getIntValue(), expected);
}

// The wrapper still reads the trailers it writes itself: the host's bypass
// comes back with the project. Private data it did not write is not read:
// damaged, it could nest trees deep enough to overflow the stack, or claim
// billions of children; the plug-in's own state beside it is still taken.
TEST (HostDamagedState, TheWrappersTrailerIsReadOnlyAsTheWrapperWritesIt)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    auto* bypass = HostStates::parameterNamed (*plugin, "Bypass");
    ASSERT_NE (bypass, nullptr);
    for (const auto on : { true, false })
    {
        bypass->setValueNotifyingHost (on ? 1.0f : 0.0f);
        const auto saved = HostStates::stateOf (*plugin);
        bypass->setValueNotifyingHost (on ? 0.0f : 1.0f);
        plugin->setStateInformation (saved.getData(), (int) saved.getSize());
        EXPECT_EQ (bypass->getValue() > 0.5f, on);
        EXPECT_TRUE (HostStates::stateOf (*plugin) == saved);
    }

    const auto good = HostStates::componentStateOf (*plugin);
    const auto chunkBytes = (size_t) juce::ByteOrder::littleEndianInt (static_cast<const char*> (good.getData()) + 4) + 9;
    const auto withPrivateData = [&] (const juce::MemoryBlock& privateData)
    {
        juce::MemoryOutputStream out;
        out.write (good.getData(), chunkBytes);
        out.writeInt64 (0);
        out.write (privateData.getData(), privateData.getSize());
        out.writeInt64 ((juce::int64) privateData.getSize());
        out.write (HostDamagedStateTestFile::identifier, HostDamagedStateTestFile::identifierBytes);
        return out.getMemoryBlock();
    };
    juce::MemoryOutputStream nested, manyChildren;
    for (int level = 0; level < 200000; ++level)
    {
        nested.write ("a", 2);       // the tree's type
        nested.writeCompressedInt (0); // no properties
        nested.writeCompressedInt (1); // one child
    }
    manyChildren.write ("JUCEPrivateData", 16);
    manyChildren.writeCompressedInt (0);
    manyChildren.writeCompressedInt (0x7fffffff);

    bypass->setValueNotifyingHost (1.0f);
    const auto before = HostStates::stateOf (*plugin);
    for (const auto& privateData : { nested.getMemoryBlock(), manyChildren.getMemoryBlock() })
    {
        HostStates::giveComponentState (*plugin, withPrivateData (privateData));
        EXPECT_GT (bypass->getValue(), 0.5f);
        EXPECT_TRUE (HostStates::stateOf (*plugin) == before);
    }
}
