#include "A6PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

// processBlock against a block that only clears its buffer: the plug-in makes
// no sound, so everything above the baseline is the cost of carrying MIDI.
namespace
{
constexpr int blockSize = 512;

const juce::ScopedJuceInitialiser_GUI& juceRuntime()
{
    static const juce::ScopedJuceInitialiser_GUI runtime;
    return runtime;
}

// The surface is never needed here: no automation arrives, and host MIDI
// without a surface is taken and dropped exactly as in a host.
std::unique_ptr<juce::Component> noSurface (A6PluginProcessor&)
{
    return std::make_unique<juce::Component>();
}

// Takes the host MIDI queue the way the processor's 33 ms timer does, so the
// benchmark measures the hand-off rather than the overflow cap.
class Drainer
{
public:
    explicit Drainer (A6PluginProcessor& p)
        : processor (p), thread ([this]
                                 {
                                     while (! stop.load())
                                     {
                                         static_cast<juce::Timer&> (processor).timerCallback();
                                         std::this_thread::sleep_for (std::chrono::milliseconds (1));
                                     }
                                 })
    {
    }
    ~Drainer()
    {
        stop = true;
        thread.join();
    }

private:
    A6PluginProcessor& processor;
    std::atomic<bool> stop { false };
    std::thread thread;
};

void ProcessBlock_baseline (benchmark::State& state)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        buffer.clear();
        midi.clear();
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
}

void ProcessBlock_noMidi (benchmark::State& state)
{
    juceRuntime();
    A6PluginProcessor processor (noSurface);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
}

void ProcessBlock_64Events (benchmark::State& state)
{
    juceRuntime();
    A6PluginProcessor processor (noSurface);
    Drainer drainer (processor);

    juce::MidiBuffer events;
    for (int i = 0; i < 64; ++i)
        events.addEvent (juce::MidiMessage::controllerEvent (1, i % 4 == 0 ? 99 : 6, i), i * (blockSize / 64));

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (4096);
    for (auto _ : state)
    {
        midi.clear();
        midi.addEvents (events, 0, -1, 0);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    state.counters["dropped"] = (double) processor.getNumHostMidiMessagesDropped();
}
} // namespace

BENCHMARK (ProcessBlock_baseline)->Name ("ProcessBlock/baseline");
BENCHMARK (ProcessBlock_noMidi)->Name ("ProcessBlock/noMidi");
BENCHMARK (ProcessBlock_64Events)->Name ("ProcessBlock/64Events");
