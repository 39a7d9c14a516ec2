#include "data/midi/A6MidiOutputPath.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <benchmark/benchmark.h>

// An ordinary edit leaves as one NRPN: four controller messages and a few
// atomic stores. The baseline builds the four messages alone; the case sends
// a table parameter through the output rules, logging off, into a sink that
// builds each message as the window's output path does and drops it.
namespace
{
class DroppingEnvironment final : public A6MidiOutputPath::Environment
{
public:
    bool isMidiOutputAvailable() const override { return true; }
    void sendMidiMessageNow (const uint8_t* bytes, int size) override
    {
        const juce::MidiMessage message (bytes, size);
        benchmark::DoNotOptimize (message.getRawData());
    }
    bool isDiagnosticMode() const override { return false; }
    void appendLogUnchecked (const juce::String&) override {}
    bool isEmbeddedWedgePresetTransmissionRunning() const override { return false; }
    void clearCurrentWedgePresetAssignment (const juce::String&) override {}
    void updateInterfaceParameterInfo (const juce::String&, int, int, int, int, const juce::String&,
                                       const juce::String&, bool) override
    {
    }
    void updateMacroMirrorForInterfaceParameter (int, int) override {}
    void reportToHost (const juce::String&, int) override {}
    void updateEffectMappingCurrentNrpnLabel (const juce::String&, int, int) override {}
};

// Only the millisecond counter is read on this path.
class FixedTime final : public A6TimeSource
{
public:
    juce::uint32 getMillisecondCounter() const override { return 1000; }
    juce::int64 currentTimeMillis() const override { return 0; }
    double getMillisecondCounterHiRes() const override { return 0.0; }
    void callAfterDelay (int, std::function<void()>) override {}
    void postToMessageThread (std::function<void()>) override {}
};

const A6ParameterInfo& filterFrequency()
{
    static const auto* info = findA6ParameterById ("filter1.frequency");
    return info != nullptr ? *info : a6Parameters[0];
}

void SendParameterValue_baseline (benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
    {
        value = (value + 1) & 4095;
        for (const auto& [controller, data] : { std::pair { 99, 20 }, std::pair { 98, 14 },
                                                 std::pair { 6, value >> 7 }, std::pair { 38, value & 0x7F } })
        {
            const auto message = juce::MidiMessage::controllerEvent (1, controller, data);
            benchmark::DoNotOptimize (message.getRawData());
        }
    }
}

void SendParameterValue_loggingOff (benchmark::State& state)
{
    std::atomic<bool> logEnabled { false };
    A6MidiLinkState link (logEnabled);
    FixedTime time;
    DroppingEnvironment environment;
    A6MidiOutputPath path (link, time, environment);
    const auto& info = filterFrequency();

    int value = 0;
    for (auto _ : state)
    {
        value = (value + 1) & 4095;
        path.sendParameterValue (info, value);
    }
}
} // namespace

BENCHMARK (SendParameterValue_baseline)->Name ("SendParameterValue/baseline");
BENCHMARK (SendParameterValue_loggingOff)->Name ("SendParameterValue/loggingOff");
