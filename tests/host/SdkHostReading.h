#pragma once

#include "data/params/A6HostAutomationTargets.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>

// Reading the plug-in as a host built on the SDK's interfaces sees it: VST3
// parameter ids, the values the host keeps, and the window's values inside a
// component state.
namespace SdkHostReading
{
// The VST3 parameter id JUCE's wrapper gives a parameter id.
inline std::uint32_t vstIdOf (const char* parameterId)
{
    return (std::uint32_t) juce::String (parameterId).hashCode() & 0x7fffffffu;
}

// The automation row of a VST3 parameter id; null for the wrapper's own.
inline const HostAutomationTarget* rowOf (std::uint32_t id)
{
    for (const auto& row : hostAutomationTargets)
        if (vstIdOf (row.parameterId) == id)
            return &row;
    return nullptr;
}

// The raw value a host's value names for a row, under the digital effect the
// host's value of the effect row selects.
inline int namedRaw (const HostAutomationTarget& row, double value, double effectValue)
{
    return HostAutomation::rawFromHostValue (row, (float) value,
                                             HostAutomation::selectedEffectForHostValue ((float) effectValue));
}

// The editor document inside a component state: the plug-in's chunk comes
// first, and the wrapper's trailer after it is not read.
inline juce::var editorDocumentIn (const juce::MemoryBlock& componentState)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (componentState.getData(), (int) componentState.getSize());
    auto* json = xml != nullptr ? xml->getChildByName ("EditorStateJson") : nullptr;
    return json != nullptr ? juce::JSON::parse (json->getAllSubText()) : juce::var();
}

// The raw value an editor document names for a target id, in "parameters" or
// "targetValues", or among the program's values no host row has
// ("programValues"); -1 when it names none.
inline int rawNamedIn (const juce::var& document, const juce::String& targetId)
{
    if (const auto* parameters = document["parameters"].getArray())
        for (const auto& entry : *parameters)
            if (entry["id"].toString() == targetId)
                return (int) entry["rawValue"];
    for (const auto* key : { "targetValues", "programValues" })
        if (auto* values = document[key].getDynamicObject(); values != nullptr && values->hasProperty (targetId))
            return (int) values->getProperty (targetId);
    return -1;
}

// The raw value the window holds for a target id in a component state.
inline int windowRawIn (const juce::MemoryBlock& componentState, const juce::String& targetId)
{
    return rawNamedIn (editorDocumentIn (componentState), targetId);
}
} // namespace SdkHostReading
