/*
 * Scans the built VST3 bundle through JUCE's plug-in format, as a host would, and checks what it
 * reports and does. One test reads only the class description; the other goes through loadOrvane
 * to create an instance and runs it from prepareToPlay over eight blocks to releaseResources.
 */
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
std::unique_ptr<juce::AudioPluginInstance> loadOrvane (juce::String& error)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, ORVANE_VST3_BUNDLE);
    if (found.isEmpty())
    {
        // The macro has to be a string literal, since it is joined to the text at compile time.
        error = "no plug-in class in " ORVANE_VST3_BUNDLE;
        return nullptr;
    }
    return format.createInstanceFromDescription (*found[0], 48000.0, 512, error);
}
} // namespace

TEST (Vst3Bundle, DescribesItselfAsTheOrvaneInstrument)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, ORVANE_VST3_BUNDLE);
    // Fatal, because found[0] is dereferenced next.
    ASSERT_EQ (found.size(), 1);
    const auto& d = *found[0];
    EXPECT_EQ (d.name, "Orvane");
    EXPECT_EQ (d.version, "0.11.0");
    EXPECT_TRUE (d.isInstrument);
    EXPECT_EQ (d.category, "Instrument|Synth");
    EXPECT_EQ (d.numInputChannels, 0);
    EXPECT_EQ (d.numOutputChannels, 2);
}

TEST (Vst3Bundle, LoadsWithMidiBusesAndRendersSilence)
{
    juce::String error;
    auto plugin = loadOrvane (error);
    ASSERT_NE (plugin, nullptr) << error;

    EXPECT_EQ (plugin->getName(), "Orvane");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_TRUE (plugin->producesMidi());
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);

    plugin->prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    for (int block = 0; block < 8; ++block)
    {
        // Starts from 0.5 so that silence has to be written: a processBlock that left the buffer
        // alone would give a magnitude of 0.5, not 0.
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 0.5f, 512);
        midi.clear();
        // The note moves 10 samples later per block, from 0 to 70, inside the 512.
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), block * 10);
        plugin->processBlock (buffer, midi);
        EXPECT_EQ (buffer.getMagnitude (0, 512), 0.0f) << "block " << block;
    }
    plugin->releaseResources();
}
