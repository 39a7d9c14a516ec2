#pragma once

#include "MessagePump.h"
#include "SdkHost.h"
#include "SdkHostReading.h"
#include "SimulatedA6.h"
#include "SimulatedA6HostAttachment.h"
#include "SimulatedTimeSource.h"

#include <cmath>
#include <functional>

// The plug-in's bundle in a host built on the SDK's interfaces alone, with
// the simulated synth on its MIDI in and out, processing from the start.
struct SdkHostWithSynth
{
    explicit SdkHostWithSynth (SdkHost::Options options = {})
        : host (ORVANE_VST3_BUNDLE, options)
    {
        start();
    }

    // Another instance, with a synth of its own, in the same host.
    explicit SdkHostWithSynth (SdkHost& sameHostAs)
        : host (ORVANE_VST3_BUNDLE, {}, sameHostAs)
    {
        start();
    }

    virtual ~SdkHostWithSynth() = default;

    // One block with the synth on the MIDI, then a moment for the plug-in's
    // own threads (its timers take host input every 33 ms).
    void runBlock()
    {
        wire.runBlock ([this] (juce::MidiBuffer& midi) { processBlock (midi); });
        pumpMessagesFor (10);
    }

    // The deadline only ends a wait that would never end: on a loaded machine
    // a sanitizer build takes many seconds to build the window.
    bool runBlocksUntil (const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 90000u;
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            runBlock();
        }
        return true;
    }

    // A host parameter change that brings the plug-in's window to life,
    // waited for until the synth has heard it.
    bool wakeTheWindow()
    {
        host.setParameterFromHost (SdkHostReading::vstIdOf ("a6_performance_tempo"), 0.3);
        return runBlocksUntil ([this]
                               {
                                   const auto sent = synth.getParameterValue (1, tempoNrpn);
                                   return sent.has_value() && std::abs (*sent - 1228) <= 1;
                               });
    }

    // The raw value the host's value of a parameter names, under the digital
    // effect the host selects.
    int hostNames (std::uint32_t id)
    {
        using namespace SdkHostReading;
        return namedRaw (*rowOf (id), host.readParameter (id), host.readParameter (vstIdOf ("a6_fx_digital_effect")));
    }

    int hostNames (const char* parameterId) { return hostNames (SdkHostReading::vstIdOf (parameterId)); }

    bool hostHeardOf (std::uint32_t id, bool outputChangesOnly = false) const
    {
        for (const auto& call : host.getCalls())
            if (call.parameterId == id
                && (call.kind == SdkHost::Call::Kind::outputChange
                    || (! outputChangesOnly && call.kind == SdkHost::Call::Kind::performEdit)))
                return true;
        return false;
    }

    static constexpr int tempoNrpn = 640;

    SdkHost host;
    SimulatedTimeSource clock;
    SimulatedA6 synth { clock };
    SimulatedA6HostAttachment wire { synth };

protected:
    void start()
    {
        wire.setOneValuePerControllerPerBlock (false);
        if (host.getLoadError().isEmpty())
            host.startProcessing();
    }

    // The host's process call of one block: the MIDI in goes in, the
    // plug-in's MIDI comes back in its place.
    virtual void processBlock (juce::MidiBuffer& midi)
    {
        auto output = host.processBlock (midi);
        midi.swapWith (output);
    }
};
