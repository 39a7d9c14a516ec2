#pragma once

#include "SdkHost.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// What a host built on the SDK's interfaces heard of the plug-in's parameters,
// read against VST3's rules for edits: each beginEdit ended by one endEdit,
// none begun inside another, every performEdit inside a gesture, all of it on
// the host's UI thread.
namespace SdkHostHeard
{
struct Heard
{
    // The values performed in each gesture, in the order the gestures began.
    std::vector<std::vector<double>> gestures;
    // Per gesture, the milliseconds from its last value to its end (from its
    // beginning when it had no value); negative while it is open.
    std::vector<double> lastValueToEndMs;
    // Every call that broke those rules, in words.
    juce::StringArray faults;
    int outputChanges = 0;
};

// The calls for one parameter, or for every parameter (each read on its own),
// from the call numbered `fromCall` on.
inline Heard heardFor (const SdkHost& host, std::optional<std::uint32_t> id = {}, std::size_t fromCall = 0)
{
    using Kind = SdkHost::Call::Kind;
    Heard heard;
    std::map<std::uint32_t, std::size_t> open; // parameter -> its gesture in `gestures`
    std::vector<double> lastValueMs;
    const auto calls = host.getCalls();
    for (auto i = fromCall; i < calls.size(); ++i)
    {
        const auto& call = calls[i];
        if (call.kind == Kind::restartComponent || (id.has_value() && call.parameterId != *id))
            continue;
        if (call.kind == Kind::outputChange)
        {
            ++heard.outputChanges;
            continue;
        }
        const auto parameter = " (parameter " + juce::String (call.parameterId) + ")";
        if (call.thread != host.getUiThreadId())
            heard.faults.add ("a call away from the UI thread" + parameter);
        const auto gesture = open.find (call.parameterId);
        if (call.kind == Kind::beginEdit)
        {
            if (gesture != open.end())
                heard.faults.add ("a gesture begun inside another" + parameter);
            open[call.parameterId] = heard.gestures.size();
            heard.gestures.emplace_back();
            heard.lastValueToEndMs.push_back (-1.0);
            lastValueMs.push_back (call.atMs);
        }
        else if (call.kind == Kind::performEdit)
        {
            if (gesture == open.end())
                heard.faults.add ("a value outside any gesture" + parameter);
            else
            {
                heard.gestures[gesture->second].push_back (call.value);
                lastValueMs[gesture->second] = call.atMs;
            }
        }
        else if (call.kind == Kind::endEdit)
        {
            if (gesture == open.end())
                heard.faults.add ("a gesture ended that was not open" + parameter);
            else
            {
                heard.lastValueToEndMs[gesture->second] = call.atMs - lastValueMs[gesture->second];
                open.erase (gesture);
            }
        }
    }
    for (const auto& [parameter, gesture] : open)
        heard.faults.add ("a gesture left open (parameter " + juce::String (parameter) + ")");
    return heard;
}

inline int endsHeardFor (const SdkHost& host, std::uint32_t id)
{
    const auto calls = host.getCalls();
    return (int) std::count_if (calls.begin(), calls.end(), [id] (const auto& call)
                                { return call.parameterId == id && call.kind == SdkHost::Call::Kind::endEdit; });
}
} // namespace SdkHostHeard
