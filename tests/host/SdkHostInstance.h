#pragma once

#include "SdkHostWithSynth.h"

#include <gtest/gtest.h>

#include <cmath>

// One of several instances of the plug-in in one host, each with a synth of
// its own, and what tells that an instance still works: a value from its
// synth reaches its host (the plug-in's messages run), and a change of its
// host's reaches its synth (its timer runs).
struct SdkHostInstance : SdkHostWithSynth
{
    using SdkHostWithSynth::SdkHostWithSynth;

    static inline const auto resonance = SdkHostReading::vstIdOf ("a6_filter1_resonance");
    static constexpr int resonanceNrpn = 2305;

    // Whether the host heard the synth's resonance value `raw`, as an edit or
    // as an output change.
    bool heardResonance (int raw) const
    {
        for (const auto& call : host.getCalls())
            if (call.parameterId == resonance && std::abs (call.value - raw / 4095.0) < 1.0e-6
                && (call.kind == SdkHost::Call::Kind::performEdit || call.kind == SdkHost::Call::Kind::outputChange))
                return true;
        return false;
    }

    // The synth's front panel sends a resonance value; a success once the
    // host has heard of it (a tick of the plug-in has taken it by then).
    ::testing::AssertionResult synthSendsResonance (int raw)
    {
        synth.sendFrontPanelNrpn (1, resonanceNrpn, raw);
        if (runBlocksUntil ([&] { return heardResonance (raw); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the host never heard of " << raw << "; the window holds "
               << SdkHostReading::windowRawIn (host.getComponentState(), "filter1.resonance") << "; "
               << whatTheHostHeard();
    }

    // The host's change of the tempo, taken by a tick of the plug-in's and
    // sent to the synth: a success once the synth has it.
    ::testing::AssertionResult hostChangeReachesTheSynth (double tempo)
    {
        host.setParameterFromHost (SdkHostReading::vstIdOf ("a6_performance_tempo"), tempo);
        const auto raw = hostNames ("a6_performance_tempo");
        if (runBlocksUntil ([&] { return synth.getParameterValue (1, tempoNrpn) == raw; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the host's tempo never reached the synth: the plug-in's timer stands";
    }

    // Every call into the host that came away from its audio thread, the
    // wrapper's own restartComponent left out.
    int callsAwayFromTheAudioThread() const
    {
        auto count = 0;
        for (const auto& call : host.getCalls())
            if (call.kind != SdkHost::Call::Kind::restartComponent && call.thread != host.getAudioThreadId())
                ++count;
        return count;
    }

    // The counts a failure shows.
    juce::String whatTheHostHeard() const
    {
        using Kind = SdkHost::Call::Kind;
        int counts[5] {};
        for (const auto& call : host.getCalls())
            if (call.parameterId == resonance)
                ++counts[(int) call.kind];
        return "begin " + juce::String (counts[(int) Kind::beginEdit]) + ", perform "
               + juce::String (counts[(int) Kind::performEdit]) + ", end " + juce::String (counts[(int) Kind::endEdit])
               + ", output changes " + juce::String (counts[(int) Kind::outputChange]) + ", calls away from the audio thread "
               + juce::String (callsAwayFromTheAudioThread());
    }
};
