#pragma once

#include "SdkHostReading.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// A hosted instance's state as the plug-in itself sees it: JUCE's VST3 host
// keeps the bytes IComponent::getState writes as Base64 inside an XML of its
// own, and hands IComponent::setState exactly those bytes back.
namespace HostStates
{
inline juce::MemoryBlock stateOf (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    return state;
}

// The bytes IComponent::getState wrote: the plug-in's chunk followed by the
// trailer JUCE's VST3 wrapper appends.
inline juce::MemoryBlock componentStateOf (juce::AudioPluginInstance& plugin)
{
    const auto state = stateOf (plugin);
    const auto host = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    juce::MemoryBlock bytes;
    if (auto* component = host != nullptr ? host->getChildByName ("IComponent") : nullptr)
        bytes.fromBase64Encoding (component->getAllSubText());
    return bytes;
}

// Hands the instance these bytes as IComponent::setState receives them.
inline void giveComponentState (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& bytes)
{
    juce::XmlElement host ("VST3PluginState");
    host.createNewChildElement ("IComponent")->addTextElement (bytes.toBase64Encoding());
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (host, state);
    plugin.setStateInformation (state.getData(), (int) state.getSize());
}

// The plug-in's chunk around an editor document given as JSON text, in the
// plug-in's own framing; an empty text gives a chunk without a document.
inline juce::MemoryBlock chunkWithDocument (const juce::String& json)
{
    juce::XmlElement root ("OrvanePluginState");
    root.setAttribute ("editorWidth", 1000);
    root.setAttribute ("editorHeight", 800);
    if (json.isNotEmpty())
        root.createNewChildElement ("EditorStateJson")->addTextElement (json);
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (root, chunk);
    return chunk;
}

// The editor-state document inside a saved state; void when there is none.
inline juce::var editorDocumentIn (const juce::MemoryBlock& state)
{
    const auto host = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    auto* component = host != nullptr ? host->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock chunk;
    if (component == nullptr || ! chunk.fromBase64Encoding (component->getAllSubText()))
        return {};
    const auto xml = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    auto* json = xml != nullptr ? xml->getChildByName ("EditorStateJson") : nullptr;
    return json != nullptr ? juce::JSON::parse (json->getAllSubText()) : juce::var();
}

// The raw value the window holds for a target id, as the saved state names it
// ("parameters" or "targetValues"); -1 when it names none.
inline int savedRawOf (const juce::MemoryBlock& state, const juce::String& targetId)
{
    return SdkHostReading::rawNamedIn (editorDocumentIn (state), targetId);
}

// The plug-in's own automatable parameters, in row order (JUCE's bypass and
// MIDI CC stand-ins left out).
inline std::vector<juce::AudioProcessorParameter*> automationParametersOf (juce::AudioPluginInstance& plugin)
{
    std::vector<juce::AudioProcessorParameter*> parameters;
    for (auto* p : plugin.getParameters())
        if (p->isAutomatable() && p->getName (64) != "Bypass")
            parameters.push_back (p);
    return parameters;
}

inline juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* p : plugin.getParameters())
        if (p->getName (64) == name)
            return p;
    return nullptr;
}

// Every parameter's text, as the host shows it.
inline juce::StringArray textsOf (const std::vector<juce::AudioProcessorParameter*>& parameters)
{
    juce::StringArray texts;
    for (auto* p : parameters)
        texts.add (p->getName (64) + "=" + p->getText (p->getValue(), 64));
    return texts;
}

// Lines of `actual` that differ from `expected`, for a failure message.
inline juce::String differingLines (const juce::StringArray& actual, const juce::StringArray& expected)
{
    juce::StringArray lines;
    for (int i = 0; i < juce::jmax (actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i])
            lines.add (expected[i] + " became " + actual[i]);
    return lines.joinIntoString ("\n");
}
} // namespace HostStates
