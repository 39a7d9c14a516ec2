#include "plugin/A6PluginProcessor.h"

#include <benchmark/benchmark.h>

// processBlock against a block that only clears its buffer: the plug-in makes
// no sound, so everything above the baseline is the cost of carrying MIDI.
namespace
{
constexpr int blockSize = 512;

// The surface is never needed here: no automation arrives, and host MIDI
// without a surface is taken and dropped exactly as in a host.
std::unique_ptr<juce::Component> noSurface (A6PluginProcessor&)
{
    return std::make_unique<juce::Component>();
}

// The host hands each block a buffer that holds last block's samples; clear()
// on a buffer JUCE already knows is silent costs nothing, so every case first
// marks its buffer as written.
void dirty (juce::AudioBuffer<float>& buffer)
{
    buffer.setSample (0, 0, 1.0f);
}

void ProcessBlock_baseline (benchmark::State& state)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        dirty (buffer);
        buffer.clear();
        midi.clear();
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
}

void ProcessBlock_noMidi (benchmark::State& state)
{
    A6PluginProcessor processor (noSurface);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        dirty (buffer);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
}

void ProcessBlock_64Events (benchmark::State& state)
{
    A6PluginProcessor processor (noSurface);

    juce::MidiBuffer events;
    for (int i = 0; i < 64; ++i)
        events.addEvent (juce::MidiMessage::controllerEvent (1, i % 4 == 0 ? 99 : 6, i), i * (blockSize / 64));

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (4096);
    int blocksSinceDrain = 0;
    for (auto _ : state)
    {
        // The host's part, filling the block's MIDI, is a plain copy of bytes.
        midi.data.clearQuick();
        midi.data.addArray (events.data);
        dirty (buffer);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));

        // The timer's part, outside the measurement. In a host it takes about
        // three blocks' worth every 33 ms; here it comes every 30 blocks
        // (1920 events), which keeps the queue below its cap and the cost of
        // pausing the clock small.
        if (++blocksSinceDrain == 30)
        {
            state.PauseTiming();
            static_cast<juce::Timer&> (processor).timerCallback();
            blocksSinceDrain = 0;
            state.ResumeTiming();
        }
    }
    state.counters["dropped"] = (double) processor.getNumHostMidiMessagesDropped();
}
} // namespace

BENCHMARK (ProcessBlock_baseline)->Name ("ProcessBlock/baseline");
BENCHMARK (ProcessBlock_noMidi)->Name ("ProcessBlock/noMidi");
BENCHMARK (ProcessBlock_64Events)->Name ("ProcessBlock/64Events");
