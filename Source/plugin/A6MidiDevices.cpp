/*
 * Connects the MIDI port interfaces to JUCE's system devices. The backend lists devices and opens
 * them by identifier, and hands out a port only once its device is open, so the port methods use
 * the device pointer unchecked. Incoming messages go from JUCE's callback through the input port
 * to the receiver; outgoing ones go straight to the device.
 */
#include "plugin/A6MidiDevices.h"

namespace
{
// The JUCE input calls back here on its MIDI thread; the window hears the
// message with this port as its source.
class SystemMidiInputPort final : public A6MidiInputPort, private juce::MidiInputCallback
{
public:
    SystemMidiInputPort (A6MidiPortRole portRole, A6MidiInputReceiver& target)
        : role (portRole)
        , receiver (target)
    {
    }

    // The device is null here when open failed and openInput drops the port.
    ~SystemMidiInputPort() override
    {
        // Stopped before the device goes, so no callback runs into a half
        // destroyed port.
        if (device != nullptr)
            device->stop();
    }

    // Separate from the constructor so that failure can be returned. JUCE opens an input stopped,
    // so nothing arrives until start.
    bool open (const juce::String& identifier)
    {
        device = juce::MidiInput::openDevice (identifier, this);
        return device != nullptr;
    }

    juce::MidiDeviceInfo getDeviceInfo() const override { return device->getDeviceInfo(); }
    A6MidiPortRole getRole() const override { return role; }
    void start() override { device->start(); }
    void stop() override { device->stop(); }

private:
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        // Passing this port instead of JUCE's input lets the receiver ask for the role.
        receiver.handleIncomingMidiMessage (this, message);
    }

    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8* data, int numBytes, double timestamp) override
    {
        receiver.handlePartialSysexMessage (this, data, numBytes, timestamp);
    }

    const A6MidiPortRole role;
    A6MidiInputReceiver& receiver;
    std::unique_ptr<juce::MidiInput> device;
};

class SystemMidiOutputPort final : public A6MidiOutputPort
{
public:
    // The output must not be null; openOutput checks it first.
    explicit SystemMidiOutputPort (std::unique_ptr<juce::MidiOutput> output)
        : device (std::move (output))
    {
    }

    juce::MidiDeviceInfo getDeviceInfo() const override { return device->getDeviceInfo(); }
    void sendMessageNow (const juce::MidiMessage& message) override { device->sendMessageNow (message); }

private:
    std::unique_ptr<juce::MidiOutput> device;
};

class SystemMidiDeviceBackend final : public A6MidiDeviceBackend
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override { return juce::MidiInput::getAvailableDevices(); }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override { return juce::MidiOutput::getAvailableDevices(); }

    std::unique_ptr<A6MidiInputPort> openInput (const juce::String& identifier, A6MidiPortRole role,
                                                A6MidiInputReceiver& receiver) override
    {
        // The port exists before its device because JUCE is given its address as the callback. It
        // lives on the heap, so that address holds when ownership moves to the caller.
        auto port = std::make_unique<SystemMidiInputPort> (role, receiver);
        if (! port->open (identifier))
            return nullptr;
        return port;
    }

    std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String& identifier) override
    {
        // An output needs no callback, so the device is opened first and a failure creates no
        // port.
        auto device = juce::MidiOutput::openDevice (identifier);
        if (device == nullptr)
            return nullptr;
        return std::make_unique<SystemMidiOutputPort> (std::move (device));
    }
};
} // namespace

std::unique_ptr<A6MidiDeviceBackend> createSystemMidiDeviceBackend()
{
    return std::make_unique<SystemMidiDeviceBackend>();
}
