#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

// Hardware MIDI ports behind a small interface, so that the main window can be
// run against fake ports and a simulated synth wherever there is no MIDI
// hardware (and no ALSA sequencer). The system's implementation wraps
// juce::MidiInput and juce::MidiOutput.

class A6MidiInputPort;

// Which of the window's two inputs a port was opened as.
enum class A6MidiPortRole
{
    synth,
    controller,
};

// Receives what an open input hears, on the port's own MIDI thread. The
// arguments mirror juce::MidiInputCallback, with the port that delivered the
// message in place of the juce::MidiInput.
class A6MidiInputReceiver
{
public:
    virtual ~A6MidiInputReceiver() = default;
    virtual void handleIncomingMidiMessage (A6MidiInputPort* source, const juce::MidiMessage& message) = 0;
    // Pieces of a SysEx message still arriving; the whole one follows as a
    // normal message once its F7 is in.
    virtual void handlePartialSysexMessage (A6MidiInputPort*, const juce::uint8*, int, double) {}
};

class A6MidiInputPort
{
public:
    virtual ~A6MidiInputPort() = default;
    virtual juce::MidiDeviceInfo getDeviceInfo() const = 0;
    virtual A6MidiPortRole getRole() const = 0;
    // Messages reach the receiver only between start and stop.
    virtual void start() = 0;
    virtual void stop() = 0;
};

class A6MidiOutputPort
{
public:
    virtual ~A6MidiOutputPort() = default;
    virtual juce::MidiDeviceInfo getDeviceInfo() const = 0;
    // At once, from the calling thread; no background sending.
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
};

class A6MidiDeviceBackend
{
public:
    virtual ~A6MidiDeviceBackend() = default;
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableInputs() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() = 0;
    // Null when the port cannot be opened. The receiver must outlive the port.
    virtual std::unique_ptr<A6MidiInputPort> openInput (const juce::String& identifier, A6MidiPortRole role,
                                                        A6MidiInputReceiver& receiver) = 0;
    virtual std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String& identifier) = 0;
};

// The ports of this machine, through JUCE.
std::unique_ptr<A6MidiDeviceBackend> createSystemMidiDeviceBackend();
