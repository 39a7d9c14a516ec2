#include "data/params/A6HostAutomationTargets.h"
#include "data/util/PluginStateChunk.h"
#include "MessagePump.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// Pitch-wheel values carry the event's number, so the order and the survivors
// of a block can be read back.
juce::MidiBuffer numberedEvents (int first, int count)
{
    juce::MidiBuffer buffer;
    for (int i = 0; i < count; ++i)
        buffer.addEvent (juce::MidiMessage::pitchWheel (1, (first + i) & 0x3fff), i / 8);
    return buffer;
}

void processMidi (A6PluginProcessor& processor, juce::MidiBuffer midi, int numChannels = 2)
{
    juce::AudioBuffer<float> audio (numChannels, 512);
    processor.processBlock (audio, midi);
}

std::vector<int> numbers (const std::vector<juce::MidiMessage>& messages)
{
    std::vector<int> result;
    for (const auto& m : messages)
        result.push_back (m.getPitchWheelValue());
    return result;
}

std::vector<int> range (int first, int count)
{
    std::vector<int> result;
    for (int i = 0; i < count; ++i)
        result.push_back (first + i);
    return result;
}

// The least document a restore takes: every member every version writes.
juce::var document (int pageTab)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("schema", "orvane.plugin-state.v1");
    object->setProperty ("version", 1);
    object->setProperty ("selectedPageTabIndex", pageTab);
    object->setProperty ("selectedBankIndex", 0);
    object->setProperty ("selectedProgramIndex", 0);
    object->setProperty ("parameters", juce::Array<juce::var>());
    object->setProperty ("controlPages", juce::var (new juce::DynamicObject()));
    return juce::var (object);
}

juce::MemoryBlock chunkWith (const juce::var& doc, PluginWindowState::EditorSize size = { 1000, 800 })
{
    return PluginStateChunk::encode (size, doc);
}

// A host's restore and save, made on a thread of the host's own.
void restoreOnHostThread (A6PluginProcessor& processor, const juce::MemoryBlock& state)
{
    std::thread host ([&] { processor.setStateInformation (state.getData(), (int) state.getSize()); });
    host.join();
}

juce::MemoryBlock saveOnHostThread (A6PluginProcessor& processor)
{
    juce::MemoryBlock state;
    std::thread host ([&] { processor.getStateInformation (state); });
    host.join();
    return state;
}
} // namespace

TEST (HostMidiQueue, KeepsTheNewestWhenABlockOverflowsIt)
{
    struct Case
    {
        const char* name;
        std::vector<int> blockSizes;
        std::vector<int> delivered; // first number and count
    };
    const Case cases[] {
        { "3000 in one block keep the newest 1024", { 3000 }, { 1976, 1024 } },
        { "exactly 2048 are not cut", { 2048 }, { 0, 2048 } },
        { "2049 are cut", { 2049 }, { 1025, 1024 } },
        { "the block that passes 2048 cuts", { 2000, 100 }, { 1076, 1024 } },
        { "blocks below the cap all arrive", { 1000, 1000 }, { 0, 2000 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        RecordingProcessor host;
        host.processor.getOrCreateEditorSurface();
        int next = 0;
        for (auto size : c.blockSizes)
        {
            processMidi (host.processor, numberedEvents (next, size));
            next += size;
        }
        host.tick();
        EXPECT_EQ (numbers (host.surface->midi), range (c.delivered[0], c.delivered[1]));
        EXPECT_EQ (host.processor.getNumHostMidiMessagesDropped(), (juce::uint64) (next - c.delivered[1]));
        EXPECT_EQ (host.processor.getNumHostMidiMessagesWaiting(), 0u);
    }
}

TEST (HostMidiQueue, CountsEventsTheRingHadNoRoomForOnceAndNeverAsWaiting)
{
    // Room for about 1500 short events: each block below overfills it without
    // reaching the 2048 cap, so only the ring's own limit drops anything.
    HostMidiFifo fifo (28 * 1024);
    std::vector<juce::MidiMessage> taken;
    int pushed = 0;
    for (const auto size : { 2000, 1600 })
    {
        SCOPED_TRACE (size);
        fifo.push (numberedEvents (pushed, size));
        pushed += size;
        fifo.drainInto (taken);
        EXPECT_EQ (fifo.getNumWaiting(), 0u);
        EXPECT_EQ (taken.size() + fifo.getNumDropped(), (size_t) pushed) << "every event delivered or counted dropped, once";
    }
    EXPECT_GT (fifo.getNumDropped(), 0u);
}

TEST (HostMidiQueue, CarriesSysExAndSamplePositionsIntact)
{
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();

    std::vector<juce::uint8> dump (2341);
    for (size_t i = 0; i < dump.size(); ++i)
        dump[i] = (juce::uint8) (i % 128);
    juce::MidiBuffer block;
    block.addEvent (juce::MidiMessage::createSysExMessage (dump.data(), (int) dump.size()), 17);
    block.addEvent (juce::MidiMessage::noteOn (3, 60, (juce::uint8) 100), 300);

    // Many rounds wrap the ring several times over.
    for (int round = 0; round < 2000; ++round)
    {
        processMidi (host.processor, block);
        host.tick();
        ASSERT_EQ (host.surface->midi.size(), 2u) << "round " << round;
        const auto& sysex = host.surface->midi[0];
        ASSERT_TRUE (sysex.isSysEx());
        ASSERT_EQ (sysex.getSysExDataSize(), (int) dump.size());
        ASSERT_EQ (std::memcmp (sysex.getSysExData(), dump.data(), dump.size()), 0);
        EXPECT_EQ (sysex.getTimeStamp(), 17.0);
        EXPECT_EQ (host.surface->midi[1].getTimeStamp(), 300.0);
        EXPECT_TRUE (host.surface->midi[1].isNoteOn());
        host.surface->midi.clear();
    }
    EXPECT_EQ (host.processor.getNumHostMidiMessagesDropped(), 0u);
}

TEST (HostMidiQueue, NeverCreatesTheSurfaceAndIsDiscardedWithoutOne)
{
    RecordingProcessor host;
    processMidi (host.processor, numberedEvents (0, 10));
    host.tick();
    EXPECT_EQ (host.surfacesCreated, 0);

    host.processor.getOrCreateEditorSurface();
    host.tick();
    EXPECT_TRUE (host.surface->midi.empty()) << "MIDI from before the surface existed must not arrive later";
}

TEST (HostAutomation, FirstChangeCreatesTheSurfaceWhichThenGetsThatTicksMidi)
{
    RecordingProcessor host;
    processMidi (host.processor, numberedEvents (0, 5));
    parameterWithId (host.processor, "a6_lfo1_wave").setValueNotifyingHost (0.6f);
    EXPECT_EQ (host.surfacesCreated, 0) << "automation is applied on the message thread's tick, not in the callback";

    host.tick();
    ASSERT_EQ (host.surfacesCreated, 1);
    EXPECT_EQ (numbers (host.surface->midi), range (0, 5));
    ASSERT_EQ (host.surface->changes.size(), 1u);
    EXPECT_EQ (host.surface->changes[0], std::make_pair (juce::String ("lfo1.shape"), 2400));
    EXPECT_EQ (host.surface->midiCountAtChange[0], 5u) << "MIDI goes first, then automation";
}

TEST (HostAutomation, DeliversTheLatestValueOfEachParameterInArrivalOrder)
{
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    auto& tempo = parameterWithId (host.processor, "a6_performance_tempo");
    auto& keyBase = parameterWithId (host.processor, "a6_env1_key_base");
    auto& effect = parameterWithId (host.processor, "a6_fx_digital_effect");

    tempo.setValueNotifyingHost (0.1f);
    keyBase.setValueNotifyingHost (0.5f);
    tempo.setValueNotifyingHost (0.5f);
    effect.setValueNotifyingHost (1.0f / 28.0f);
    host.tick();

    const std::vector<std::pair<juce::String, int>> expected {
        { "env1.keybase", 64 }, { "performance.tempo", 2048 }, { "__interface:3603", 142 } };
    EXPECT_EQ (host.surface->changes, expected);

    host.surface->changes.clear();
    host.tick();
    EXPECT_TRUE (host.surface->changes.empty());
}

// The host's text and the window must name the same raw value for every
// value a host can set, halves included: the window reads a host value
// exactly as the host parameter itself does.
TEST (HostAutomation, ReadsEveryHostValueAsTheHostParameterItselfDoes)
{
    RecordingProcessor host;
    juce::Random random (2024);
    for (int row = 0; row < hostAutomationTargetCount; ++row)
    {
        const auto& target = hostAutomationTargets[(size_t) row];
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (host.processor.getParameters()[row]);
        ASSERT_NE (parameter, nullptr);
        const auto steps = HostAutomation::isChoiceRow (target) ? target.valueCount - 1 : target.max - target.min;
        std::vector<float> values { 0.0f, 1.0f, -0.5f, 1.5f, 0.3f };
        for (int i = 0; i < 64; ++i)
        {
            const auto step = random.nextInt (steps);
            values.push_back (((float) step + 0.5f) / (float) steps); // a half, as near as a float gets
            values.push_back ((float) step / (float) steps);
            values.push_back (random.nextFloat());
        }
        for (const auto value : values)
        {
            // The parameter's own value, taken to the value the row's
            // control holds for it.
            const auto own = (int) parameter->convertFrom0to1 (value);
            const auto expected =
                HostAutomation::isChoiceRow (target) ? target.rawValues[own] : HostAutomation::heldRaw (target, own);
            ASSERT_EQ (HostAutomation::rawFromHostValue (target, value), expected)
                << target.parameterId << " at " << value << " reads " << parameter->getText (value, 64);
        }
    }
}

TEST (HostAutomation, AChangeHandedOverTwiceReachesTheWindowOnce)
{
    // JUCE's VST3 wrapper notifies one host change from two threads; a drain
    // between the two must not deliver (and send the synth) the value twice.
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    auto& tempo = parameterWithId (host.processor, "a6_performance_tempo");

    tempo.setValueNotifyingHost (0.5f);
    host.tick();
    tempo.setValueNotifyingHost (0.5f);
    host.tick();
    const std::vector<std::pair<juce::String, int>> once { { "performance.tempo", 2048 } };
    EXPECT_EQ (host.surface->changes, once);

    // After the window reported another value, the host's old value is a change again.
    host.surface->changes.clear();
    host.processor.reportToHost ("performance.tempo", 1000);
    tempo.setValueNotifyingHost (0.5f);
    host.tick();
    EXPECT_EQ (host.surface->changes, once);
}

// A window edit is taken by the host parameter at once and reaches the
// host's listeners from the next audio block, on the thread that runs it:
// JUCE's VST3 wrapper hands it to the host there as an output parameter
// change. A value the parameter already holds is no change.
TEST (HostAutomation, ReportsWindowEditsFromTheNextBlockWithoutEchoAndSkipsUnchangedValues)
{
    struct ChangeRecorder : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
        {
            indices.push_back (index);
            threads.push_back (std::this_thread::get_id());
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
        std::vector<int> indices;
        std::vector<std::thread::id> threads;
        int gestures = 0;
    };

    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    ChangeRecorder recorder;
    host.processor.addListener (&recorder);
    std::thread::id audioThread;
    const auto runBlockOnAudioThread = [&]
    {
        std::thread audio ([&] { processMidi (host.processor, {}); });
        audioThread = audio.get_id();
        audio.join();
    };

    auto& triggerType = parameterWithId (host.processor, "a6_lfo1_trigger_type");
    host.processor.reportToHost ("lfo1.triggertype", 2500);
    EXPECT_FLOAT_EQ (triggerType.getValue(), 0.6f);
    EXPECT_TRUE (recorder.indices.empty()) << "the host hears of it only from the audio block";
    host.processor.reportToHost ("lfo1.triggertype", 2450); // the same choice
    host.processor.reportToHost ("__interface:3603", 142);
    EXPECT_EQ (parameterWithId (host.processor, "a6_fx_digital_effect").getCurrentValueAsText(), "Hall Reverb");
    host.processor.reportToHost ("no.such.target", 1);
    EXPECT_TRUE (recorder.indices.empty());

    runBlockOnAudioThread();
    const std::vector<int> once { triggerType.getParameterIndex(),
                                  parameterWithId (host.processor, "a6_fx_digital_effect").getParameterIndex() };
    EXPECT_EQ (recorder.indices, once);
    for (const auto thread : recorder.threads)
        EXPECT_EQ (thread, audioThread);
    EXPECT_EQ (recorder.gestures, 0);

    runBlockOnAudioThread();
    EXPECT_EQ (recorder.indices, once) << "each value is delivered once";

    host.tick();
    EXPECT_TRUE (host.surface->changes.empty()) << "a reported value must not come back as automation";
    host.processor.removeListener (&recorder);
}

// A host change made after the window's report and before the next block
// stands: the window's value is not delivered over it, and the host's own
// change is no report.
TEST (HostAutomation, AHostChangeBeforeTheNextBlockIsNotOverwrittenByAWaitingReport)
{
    struct ChangeCounter : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        int changes = 0;
    };

    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    auto& tempo = parameterWithId (host.processor, "a6_performance_tempo");
    host.processor.reportToHost ("performance.tempo", 1000);
    std::thread hostThread ([&] { tempo.setValueNotifyingHost (1.0f); });
    hostThread.join();

    ChangeCounter counter;
    host.processor.addListener (&counter);
    processMidi (host.processor, {});
    host.processor.removeListener (&counter);
    EXPECT_EQ (counter.changes, 0);
    EXPECT_FLOAT_EQ (tempo.getValue(), 1.0f);
    host.tick();
    const std::vector<std::pair<juce::String, int>> expected { { "performance.tempo", 4095 } };
    EXPECT_EQ (host.surface->changes, expected);
}

TEST (HostAutomation, KeepsAHostChangeFromAnotherThreadWhileAWindowEditIsReported)
{
    // While the audio block delivers a window edit, the host automates
    // another parameter from its own thread: only the edit's own echo may be
    // swallowed.
    struct ChangeOnOtherThread : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
        {
            if (fired || other == nullptr || index == other->getParameterIndex())
                return;
            fired = true;
            std::thread host ([this] { other->setValueNotifyingHost (1.0f); });
            host.join();
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        juce::RangedAudioParameter* other = nullptr;
        bool fired = false;
    };

    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    ChangeOnOtherThread listener;
    listener.other = &parameterWithId (host.processor, "a6_performance_tempo");
    host.processor.addListener (&listener);

    host.processor.reportToHost ("lfo1.triggertype", 2500);
    processMidi (host.processor, {});
    host.processor.removeListener (&listener);
    ASSERT_TRUE (listener.fired);

    host.tick();
    const std::vector<std::pair<juce::String, int>> expected { { "performance.tempo", 4095 } };
    EXPECT_EQ (host.surface->changes, expected);
}

TEST (HostMidiOutput, EmitsQueuedMessagesAtTheStartOfTheNextBlockInOrder)
{
    RecordingProcessor host;
    for (int i = 0; i < 10; ++i)
        host.processor.sendMidiToHost (juce::MidiMessage::controllerEvent (1, 99, i));

    juce::AudioBuffer<float> audio (2, 256);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 10);
    host.processor.processBlock (audio, midi);

    std::vector<int> values;
    for (const auto event : midi)
    {
        EXPECT_EQ (event.samplePosition, 0);
        values.push_back (event.getMessage().getControllerValue());
    }
    EXPECT_EQ (values, range (0, 10)) << "incoming MIDI is consumed, never echoed";

    midi.clear();
    host.processor.processBlock (audio, midi);
    EXPECT_TRUE (midi.isEmpty());
}

TEST (PluginProcessor, RendersSilenceOnEveryLayout)
{
    RecordingProcessor host;
    for (auto channels : { 0, 1, 2 })
    {
        juce::AudioBuffer<float> audio (channels, 128);
        for (int ch = 0; ch < channels; ++ch)
            juce::FloatVectorOperations::fill (audio.getWritePointer (ch), 0.25f, 128);
        juce::MidiBuffer midi;
        host.processor.processBlock (audio, midi);
        for (int ch = 0; ch < channels; ++ch)
            EXPECT_EQ (audio.getMagnitude (ch, 0, 128), 0.0f) << channels << " channels";
    }
}

TEST (PluginState, WritesTheSameBytesAsJucesBinaryXml)
{
    RecordingProcessor host;
    host.processor.setStoredEditorSize ({ 1000, 700 });
    host.processor.setStateInformation (chunkWith (document (2)).getData(), (int) chunkWith (document (2)).getSize());

    juce::MemoryBlock ours;
    host.processor.getStateInformation (ours);

    juce::XmlElement xml ("OrvanePluginState");
    xml.setAttribute ("editorWidth", 1000);
    xml.setAttribute ("editorHeight", 800);
    xml.createNewChildElement ("EditorStateJson")->addTextElement (juce::JSON::toString (document (2)));
    juce::MemoryBlock juces;
    juce::AudioProcessor::copyXmlToBinary (xml, juces);
    EXPECT_EQ (ours, juces);

    const auto parsed = juce::AudioProcessor::getXmlFromBinary (ours.getData(), (int) ours.getSize());
    ASSERT_NE (parsed, nullptr);
    EXPECT_EQ (parsed->getTagName(), "OrvanePluginState");
}

TEST (PluginState, KeepsARestoredDocumentUntilASurfaceAcceptsIt)
{
    RecordingProcessor saved;
    saved.processor.getOrCreateEditorSurface();
    saved.surface->document = document (4);
    juce::MemoryBlock first;
    saved.processor.getStateInformation (first);

    // A fresh instance that never opens its editor saves what it was given.
    RecordingProcessor restored;
    restored.processor.setStateInformation (first.getData(), (int) first.getSize());
    juce::MemoryBlock second;
    restored.processor.getStateInformation (second);
    EXPECT_EQ (second, first);
    EXPECT_EQ (restored.surfacesCreated, 0);

    // A surface that refuses the document leaves it waiting.
    restored.nextSurfaceAcceptsDocuments = false;
    restored.processor.getOrCreateEditorSurface();
    EXPECT_EQ (restored.surface->applyCalls, 1);

    // A restore on the message thread goes straight to the surface.
    restored.surface->acceptDocuments = true;
    restored.processor.setStateInformation (first.getData(), (int) first.getSize());
    EXPECT_EQ (restored.surface->applyCalls, 2);
    // As saved: the window's document, and the host's values of the rows it names none of.
    EXPECT_EQ (juce::JSON::toString (restored.surface->document),
               juce::JSON::toString (PluginStateChunk::decode (first.getData(), first.getSize()).restored->editorStateDocument));
    EXPECT_EQ ((int) restored.surface->document["selectedPageTabIndex"], 4);
    EXPECT_EQ (restored.processor.getStoredEditorSize(), (PluginWindowState::EditorSize { 1280, 1024 }));
}

TEST (PluginState, IgnoresForeignChunksAndKeepsWhatItHad)
{
    RecordingProcessor host;
    const auto good = chunkWith (document (1), { 1600, 1280 });
    host.processor.setStateInformation (good.getData(), (int) good.getSize());

    juce::MemoryBlock before;
    host.processor.getStateInformation (before);
    const char notOurs[] = "VC2?\x10\0\0\0<Other/>";
    host.processor.setStateInformation (notOurs, (int) sizeof (notOurs));
    host.processor.setStateInformation (good.getData(), 8);

    juce::MemoryBlock after;
    host.processor.getStateInformation (after);
    EXPECT_EQ (after, before);
    EXPECT_EQ (host.processor.getStoredEditorSize(), (PluginWindowState::EditorSize { 1600, 1280 }));
}

// A project whose editor document is a megabyte of closing brackets and then
// an opening one: refused on the host's thread like any damaged state.
TEST (PluginState, ADocumentOfStrayClosingBracketsIsRefusedAndKeepsWhatItHad)
{
    RecordingProcessor host;
    const auto good = chunkWith (document (3), { 1600, 1280 });
    restoreOnHostThread (host.processor, good);
    const auto before = saveOnHostThread (host.processor);

    const juce::String head (R"(<OrvanePluginState editorWidth="1000" editorHeight="800"><EditorStateJson>)");
    const juce::String tail ("{</EditorStateJson></OrvanePluginState>");
    const auto closers = (int) PluginStateChunk::maxChunkBytes - 9 - head.length() - tail.length();
    juce::MemoryOutputStream damaged;
    damaged.write ("VC2!", 4);
    damaged.writeInt (head.length() + closers + tail.length());
    damaged << head;
    damaged.writeRepeatedByte ('}', (size_t) closers);
    damaged << tail;
    damaged.writeByte (0);
    ASSERT_EQ (damaged.getDataSize(), PluginStateChunk::maxChunkBytes);
    EXPECT_TRUE (PluginStateChunk::decode (damaged.getData(), damaged.getDataSize()).problem.contains ("closes nothing"));

    restoreOnHostThread (host.processor, damaged.getMemoryBlock());
    EXPECT_EQ (saveOnHostThread (host.processor), before);
    EXPECT_EQ (host.processor.getStoredEditorSize(), (PluginWindowState::EditorSize { 1600, 1280 }));
}

TEST (PluginState, RestoresAndSavesAwayFromTheMessageThreadWithoutTouchingTheSurface)
{
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    host.surface->document = document (0);
    host.tick();

    restoreOnHostThread (host.processor, chunkWith (document (5)));
    EXPECT_EQ (host.surface->applyCalls, 0) << "only the message thread may apply";

    // Before the tick, a save elsewhere already sees the restored document.
    EXPECT_EQ (saveOnHostThread (host.processor), chunkWith (document (5)));

    host.tick();
    EXPECT_EQ (host.surface->applyCalls, 1);

    host.surface->document = document (3);
    host.tick();
    EXPECT_EQ (saveOnHostThread (host.processor), chunkWith (document (3)));
}

// A host may save on its own thread at any moment of the tick that applies a
// restore: it gets the restored document, or the window's once the window
// holds it, never the window's document from before the restore.
TEST (PluginState, ASaveWhileARestoreIsAppliedHoldsTheRestoredDocument)
{
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    host.surface->document = document (0);
    host.tick();

    restoreOnHostThread (host.processor, chunkWith (document (5)));

    std::vector<int> savedPages;
    host.surface->onDocumentTaken = [&]
    {
        const auto saved = saveOnHostThread (host.processor);
        const auto decoded = PluginStateChunk::decode (saved.getData(), saved.getSize());
        savedPages.push_back (decoded.restored ? (int) decoded.restored->editorStateDocument["selectedPageTabIndex"] : -1);
    };
    host.tick();
    host.surface->onDocumentTaken = nullptr;

    ASSERT_EQ (host.surface->applyCalls, 1);
    ASSERT_FALSE (savedPages.empty());
    for (const auto page : savedPages)
        EXPECT_EQ (page, 5);
}

// JUCE's VST3 wrapper asks for the editor on the host's thread, holding the
// message manager's lock, and a host may save in the same breath: the save
// holds the new window's document, whether or not a tick ran in between (none
// can here: the lock holds the message thread until the save is done).
TEST (PluginState, ASaveRightAfterTheEditorOpensOnTheHostsThreadHoldsTheWindowsDocument)
{
    RecordingProcessor host;
    host.nextSurfaceDocument = document (4);
    juce::MemoryBlock saved;
    std::atomic<bool> done { false };
    std::thread hostThread ([&]
                            {
                                const juce::MessageManagerLock lock;
                                host.processor.getOrCreateEditorSurface();
                                host.processor.getStateInformation (saved);
                                done = true;
                            });
    pumpMessagesUntil ([&] { return done.load(); });
    hostThread.join();

    const auto decoded = PluginStateChunk::decode (saved.getData(), saved.getSize());
    ASSERT_TRUE (decoded.restored.has_value()) << decoded.problem;
    EXPECT_EQ ((int) decoded.restored->editorStateDocument["selectedPageTabIndex"], 4)
        << juce::JSON::toString (decoded.restored->editorStateDocument, true);
}

namespace
{
// A document as the window writes one, with a value for two table rows, two
// targets without a control, and a host value of a row the window has none of.
juce::var documentWithValues (int resonance, int modDestination)
{
    auto result = document (1);
    auto* object = result.getDynamicObject();
    juce::Array<juce::var> parameters;
    for (const auto& [id, raw] : { std::pair { "filter1.resonance", resonance }, std::pair { "osc2.sync", 2 } })
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("id", id);
        entry->setProperty ("rawValue", raw);
        parameters.add (juce::var (entry));
    }
    object->setProperty ("parameters", parameters);
    auto* targets = new juce::DynamicObject();
    targets->setProperty ("__mod:OSC1 MOD1:destination", modDestination);
    targets->setProperty ("__interface:3072", 1515); // 37 %
    object->setProperty ("targetValues", juce::var (targets));
    auto* hostValues = new juce::DynamicObject();
    hostValues->setProperty ("a6_fx_grid_r1_c1", 82); // 2 % of a cell of the first effect
    object->setProperty ("hostValues", juce::var (hostValues));
    return result;
}

int rawOf (A6PluginProcessor& processor, const char* parameterId)
{
    auto& parameter = parameterWithId (processor, parameterId);
    for (const auto& row : hostAutomationTargets)
        if (juce::String (row.parameterId) == parameterId)
            return HostAutomation::rawFromHostValue (row, parameter.getValue());
    return -1;
}
} // namespace

// A host change is two steps in JUCE: the parameter takes the value, then
// its listeners hear of it. What the new window tells the host when the
// editor opens must never fall between the two and overwrite the host's value
// while the window goes on to take it.
TEST (HostAutomation, AHostChangeMadeAsTheEditorOpensIsNotOverwrittenByTheWindowsValues)
{
    RecordingProcessor host;
    host.nextSurfaceDocument = documentWithValues (1000, 3);
    std::atomic<bool> opened { false };
    std::thread hostThread ([&]
                            {
                                const juce::MessageManagerLock lock;
                                host.processor.getOrCreateEditorSurface();
                                opened = true;
                            });
    pumpMessagesUntil ([&] { return opened.load(); });
    hostThread.join();

    auto& resonance = parameterWithId (host.processor, "a6_filter1_resonance");
    const auto hostValue = resonance.convertTo0to1 (3000.0f);
    resonance.setValue (hostValue);
    host.tick();
    resonance.sendValueChangedMessageToListeners (hostValue);
    host.tick();

    ASSERT_FALSE (host.surface->changes.empty());
    EXPECT_EQ (host.surface->changes.back(), (std::pair<juce::String, int> { "filter1.resonance", 3000 }));
    EXPECT_EQ (rawOf (host.processor, "a6_filter1_resonance"), 3000) << "the host keeps what it set";
}

// A host reads every parameter back as soon as the restore returns, whether
// or not the editor was ever opened, and on whatever thread it restored.
TEST (PluginState, ARestoreSetsEveryHostParameterAtOnceWithoutASurface)
{
    RecordingProcessor host;
    parameterWithId (host.processor, "a6_filter1_frequency").setValueNotifyingHost (0.5f);
    parameterWithId (host.processor, "a6_lfo1_wave").setValueNotifyingHost (1.0f);

    const auto chunk = chunkWith (documentWithValues (1000, 0));
    std::thread hostThread ([&] { host.processor.setStateInformation (chunk.getData(), (int) chunk.getSize()); });
    hostThread.join();

    struct Case
    {
        const char* parameterId;
        int raw;
    };
    for (const auto& c : { Case { "a6_filter1_resonance", 1000 }, Case { "a6_osc2_sync", 2 },
                           Case { "a6_mod_osc1_mod1_destination", 0 }, Case { "a6_fx_voice_level", 1515 },
                           Case { "a6_fx_grid_r1_c1", 82 },
                           // Named by nothing in the document: back to the default.
                           Case { "a6_filter1_frequency", 0 }, Case { "a6_lfo1_wave", 0 } })
        EXPECT_EQ (rawOf (host.processor, c.parameterId), c.raw) << c.parameterId;

    // Neither the restore's own changes nor the host's earlier ones come back
    // as automation: nothing brings the surface to life.
    host.tick();
    EXPECT_EQ (host.surfacesCreated, 0);
}

TEST (HostAutomation, AChangeMadeBeforeARestoreIsNotAppliedOverIt)
{
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    host.tick();

    std::thread hostThread ([&]
                            {
                                parameterWithId (host.processor, "a6_filter1_resonance").setValueNotifyingHost (0.9f);
                                const auto chunk = chunkWith (documentWithValues (1000, 0));
                                host.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
                            });
    hostThread.join();
    host.tick();

    EXPECT_TRUE (host.surface->changes.empty());
    EXPECT_EQ (host.surface->applyCalls, 1);
    EXPECT_EQ (rawOf (host.processor, "a6_filter1_resonance"), 1000);
}

// A discard voids what was posted before it, drained or not, and nothing
// posted after it.
TEST (HostAutomation, ADiscardVoidsEveryEarlierChangeWhetherDrainedOrWaiting)
{
    HostAutomationInbox inbox (4);
    std::vector<HostAutomationInbox::Change> drainedEarly, drainedLate;
    inbox.post (0, 10);
    inbox.drainInto (drainedEarly);
    inbox.post (1, 11);
    inbox.post (3, 13);
    inbox.discardAll();
    inbox.post (2, 12);
    inbox.post (3, 23);

    EXPECT_FALSE (inbox.isWaiting (1));
    EXPECT_TRUE (inbox.isWaiting (2));
    inbox.drainInto (drainedLate);
    ASSERT_EQ (drainedLate.size(), 2u);
    EXPECT_EQ (drainedLate[0].row, 2);
    EXPECT_EQ (drainedLate[1].raw, 23);

    inbox.dropDiscarded (drainedEarly);
    EXPECT_TRUE (drainedEarly.empty());
    inbox.dropDiscarded (drainedLate);
    EXPECT_EQ (drainedLate.size(), 2u);
}

// The timer may run while a restore is still setting the host's parameters
// (a host restores on a thread of its own). Once it can see the restored
// document it must also see that the host's earlier changes are void, or it
// applies them over the restored state and the window and host disagree.
TEST (HostAutomation, ATickDuringARestoreAppliesNoneOfTheChangesMadeBeforeIt)
{
    struct TickDuringRestore : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override
        {
            if (std::exchange (fired, true))
                return;
            host->tick();
        }
        void parameterGestureChanged (int, bool) override {}
        RecordingProcessor* host = nullptr;
        bool fired = false;
    };

    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    host.tick();
    parameterWithId (host.processor, "a6_filter1_resonance").setValueNotifyingHost (0.9f);

    TickDuringRestore listener;
    listener.host = &host;
    auto& restoredFirst = parameterWithId (host.processor, "a6_performance_tempo");
    restoredFirst.addListener (&listener);
    auto restored = documentWithValues (1000, 0);
    auto* tempo = new juce::DynamicObject();
    tempo->setProperty ("id", "performance.tempo");
    tempo->setProperty ("rawValue", 77);
    restored.getDynamicObject()->getProperty ("parameters").getArray()->insert (0, juce::var (tempo));
    const auto chunk = chunkWith (restored);
    host.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    restoredFirst.removeListener (&listener);
    ASSERT_TRUE (listener.fired);
    host.tick();

    EXPECT_TRUE (host.surface->changes.empty()) << "the resonance the host set before the restore";
    EXPECT_EQ (rawOf (host.processor, "a6_filter1_resonance"), 1000);
}

// Until the window has taken a restored state, what it reports is what it
// showed before; after, the host follows what the window holds.
TEST (HostAutomation, TheHostFollowsTheWindowOnceItHasTakenARestoredState)
{
    RecordingProcessor host;
    host.processor.getOrCreateEditorSurface();
    host.tick();
    // The window holds another destination than the document names (two of
    // the tab's nine).
    host.surface->holdsAfterApply = documentWithValues (1000, 1820);

    const auto chunk = chunkWith (documentWithValues (1000, 2275));
    std::thread hostThread ([&] { host.processor.setStateInformation (chunk.getData(), (int) chunk.getSize()); });
    hostThread.join();
    EXPECT_EQ (rawOf (host.processor, "a6_mod_osc1_mod1_destination"), 2275);

    host.processor.reportToHost ("filter1.resonance", 3000);
    EXPECT_EQ (rawOf (host.processor, "a6_filter1_resonance"), 1000) << "a report from before the restore";

    host.tick();
    EXPECT_EQ (host.surface->applyCalls, 1);
    EXPECT_EQ (rawOf (host.processor, "a6_mod_osc1_mod1_destination"), 1820);
    host.processor.reportToHost ("filter1.resonance", 3000);
    EXPECT_EQ (rawOf (host.processor, "a6_filter1_resonance"), 3000);
}

// A grid cell of another effect has no value in the window; the host's own
// value of it is saved with the project and comes back with it.
TEST (PluginState, AHostValueTheWindowHasNoneOfIsSavedAndRestored)
{
    RecordingProcessor saving;
    saving.processor.getOrCreateEditorSurface();
    saving.surface->document = document (2);
    parameterWithId (saving.processor, "a6_fx_grid_r5_c6").setValueNotifyingHost (0.25f);
    saving.tick();
    juce::MemoryBlock project;
    saving.processor.getStateInformation (project);

    RecordingProcessor reopened;
    reopened.processor.setStateInformation (project.getData(), (int) project.getSize());
    EXPECT_EQ (rawOf (reopened.processor, "a6_fx_grid_r5_c6"), 1024);
    juce::MemoryBlock again;
    reopened.processor.getStateInformation (again);
    EXPECT_EQ (again, project);
}
