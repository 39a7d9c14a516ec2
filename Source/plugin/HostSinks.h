#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

// What the processor may ask of the editor surface. The processor holds the
// surface as a plain juce::Component and reaches these by dynamic_cast, so a
// surface that does not offer one of them simply is not asked.
namespace a6
{
// Where a value the window reports to the host comes from: the window itself
// (the user's action there, a Program, a preset, a controller mapped to a
// target), or the synth, which sent it (a knob turned on its front panel, or
// the synth repeating what it was sent).
enum class HostReportOrigin
{
    window,
    synth,
};

using HostReport = std::function<void (const juce::String& targetId, int raw, HostReportOrigin)>;

class HostMidiInputSink
{
public:
    virtual ~HostMidiInputSink() = default;
    virtual void handleHostMidiMessage (const juce::MidiMessage&) = 0;
};

class HostParameterInputSink
{
public:
    virtual ~HostParameterInputSink() = default;
    virtual void handleHostParameterChange (const juce::String& targetId, int raw) = 0;
};

// A surface that runs a message-thread pump of its own takes the processor's
// host-input step into each of its ticks, so the two do not wake the message
// thread separately 30 times a second each while nothing happens.
class HostInputPumpSink
{
public:
    virtual ~HostInputPumpSink() = default;
    virtual void runBeforeEachPumpTick (std::function<void()>) = 0;
};

class EditorStateSink
{
public:
    virtual ~EditorStateSink() = default;
    virtual juce::var createEditorStateDocument() const = 0;
    virtual bool applyEditorStateDocument (const juce::var&) = 0;
};

// A surface that can tell whether its editor state changed lets the processor
// rebuild its copy of the document only then, not on every tick.
class EditorStateChangeCounter
{
public:
    virtual ~EditorStateChangeCounter() = default;
    virtual juce::uint64 getEditorStateChangeCount() const = 0;
};
} // namespace a6
