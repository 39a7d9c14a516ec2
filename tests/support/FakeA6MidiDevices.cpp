/*
 * Keeps lists of named MIDI devices and hands out ports for them that record their traffic and,
 * once wired, exchange bytes with a simulated synth. The caller owns the port it gets, while a raw
 * pointer to it stays in the open list until the port's destructor calls forget. Incoming bytes
 * run from push through the byte assembler to the port's own callbacks, which record them and then
 * call the receiver; outgoing messages are recorded and then passed to the synth. One recursive
 * lock guards lists, wiring and records. It has to be recursive because deliverToInput holds it
 * while the callbacks take it again to record.
 */
#include "FakeA6MidiDevices.h"

// The byte assembler is a header of JUCE's module, not part of its public
// interface; JUCE's own MIDI inputs include it the same way.
#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>

#include <algorithm>

//==============================================================================
class FakeA6MidiDevices::InputPort final : public A6MidiInputPort, private SimulatedA6::Listener
{
public:
    InputPort (FakeA6MidiDevices& owningDevices, juce::MidiDeviceInfo deviceInfo, A6MidiPortRole portRole,
               A6MidiInputReceiver& target)
        : devices (owningDevices)
        , info (std::move (deviceInfo))
        , role (portRole)
        , receiver (target)
    {
    }

    ~InputPort() override
    {
        // Detach first, so that the synth no longer lists this port as a listener while the rest
        // of it is torn down.
        attachTo (nullptr);
        devices.forget (this);
    }

    // Moves the port to another synth; null just detaches it. The old registration goes before the
    // new one is made, so wiring the same synth twice leaves one registration, not two that would
    // double the bytes.
    void attachTo (SimulatedA6* newSynth)
    {
        if (synth != nullptr)
            synth->removeListener (this);
        synth = newSynth;
        if (synth != nullptr)
            synth->addListener (this);
    }

    juce::MidiDeviceInfo getDeviceInfo() const override { return info; }
    A6MidiPortRole getRole() const override { return role; }
    void start() override { started = true; }
    void stop() override { started = false; }
    bool isStarted() const { return started.load(); }

    // One read from the port. Like a real port, a stopped one hears nothing.
    void push (const uint8_t* data, int size, double timeMs)
    {
        // Bytes refused here are not kept: a later start does not bring them back.
        if (! started.load())
            return;
        // The assembler keeps a half-finished message between reads, so two reads must not run
        // through it at once. The lock is still held while the callbacks below run.
        const std::lock_guard guard (assemblerLock);
        // Set before the push, because the callbacks run inside pushMidiData and recordDelivered
        // takes its time from here.
        readTimeMs = timeMs;
        A6MidiInputPort* source = this;
        // JUCE counts message time in seconds, the records in milliseconds: a read at 1500 ms is
        // passed on as 1.5.
        concatenator.pushMidiData (data, size, timeMs * 0.001, source, *this);
    }

    // The assembler's callbacks: recorded, then handed to the receiver.
    void handleIncomingMidiMessage (A6MidiInputPort* source, const juce::MidiMessage& message)
    {
        // Uses the time of the current read, not the message's own timestamp. A SysEx begun in a
        // read at 10 ms and ended in one at 20 ms is recorded at 20. Recording before the
        // hand-over means a receiver that looks at the records already finds this message.
        devices.recordDelivered (info.identifier, message, readTimeMs);
        receiver.handleIncomingMidiMessage (source, message);
    }

    void handlePartialSysexMessage (A6MidiInputPort* source, const juce::uint8* data, int size, double time)
    {
        devices.recordPartial (info.identifier);
        receiver.handlePartialSysexMessage (source, data, size, time);
    }

private:
    // Bytes from a wired synth take the same way in as those of deliverToInput, so the started
    // check and the assembler apply to both.
    void receiveWireBytes (const uint8_t* data, int size, double timeMs) override { push (data, size, timeMs); }

    FakeA6MidiDevices& devices;
    const juce::MidiDeviceInfo info;
    const A6MidiPortRole role;
    // Held by reference and called during push, so the receiver must outlive the port.
    A6MidiInputReceiver& receiver;
    // Atomic because push reads it before taking any lock, while start and stop may run on another
    // thread.
    std::atomic<bool> started { false };
    SimulatedA6* synth = nullptr;
    std::mutex assemblerLock;
    juce::MidiDataConcatenator concatenator { 4096 };
    double readTimeMs = 0.0;
};

class FakeA6MidiDevices::OutputPort final : public A6MidiOutputPort
{
public:
    OutputPort (FakeA6MidiDevices& owningDevices, juce::MidiDeviceInfo deviceInfo)
        : devices (owningDevices)
        , info (std::move (deviceInfo))
    {
    }

    ~OutputPort() override { devices.forget (this); }

    juce::MidiDeviceInfo getDeviceInfo() const override { return info; }

    // Runs to the end on the caller's thread. The message is recorded even when no synth is wired,
    // and before the synth sees it, so it precedes whatever the synth's reaction adds to the
    // records.
    void sendMessageNow (const juce::MidiMessage& message) override
    {
        devices.recordSent (info.identifier, message);
        if (synth != nullptr)
            synth->sendToSynth (message.getRawData(), message.getRawDataSize());
    }

    // Not owned; null while unwired. The devices set it directly, since an output has no listener
    // to register as an input does.
    SimulatedA6* synth = nullptr;

private:
    FakeA6MidiDevices& devices;
    const juce::MidiDeviceInfo info;
};

//==============================================================================
FakeA6MidiDevices::FakeA6MidiDevices (SimulatedTimeSource& simulatedClock)
    : clock (simulatedClock)
{
}

FakeA6MidiDevices::~FakeA6MidiDevices()
{
    // A port outliving its devices would call into freed memory when closed.
    jassert (openInputs.empty() && openOutputs.empty());
}

// Returns the first match or null. The pointer leads into the array itself, so it holds only until
// the array changes; callers keep the lock while they use it.
juce::MidiDeviceInfo* FakeA6MidiDevices::findDevice (juce::Array<juce::MidiDeviceInfo>& devices,
                                                     const juce::String& identifier)
{
    for (auto& device : devices)
        if (device.identifier == identifier)
            return &device;
    return nullptr;
}

// Identifiers are not checked for duplicates: with two alike, opening finds the first and removal
// takes out both.
void FakeA6MidiDevices::addInput (const juce::String& name, const juce::String& identifier)
{
    const std::lock_guard guard (lock);
    inputs.add ({ name, identifier });
}

void FakeA6MidiDevices::addOutput (const juce::String& name, const juce::String& identifier)
{
    const std::lock_guard guard (lock);
    outputs.add ({ name, identifier });
}

// Takes the device off the list and nothing more. A port already open stays open, and wiring, open
// count and failure setting stay stored under the identifier, so a device added again later gets
// them back.
void FakeA6MidiDevices::removeInput (const juce::String& identifier)
{
    const std::lock_guard guard (lock);
    inputs.removeIf ([&] (const juce::MidiDeviceInfo& device) { return device.identifier == identifier; });
}

void FakeA6MidiDevices::removeOutput (const juce::String& identifier)
{
    const std::lock_guard guard (lock);
    outputs.removeIf ([&] (const juce::MidiDeviceInfo& device) { return device.identifier == identifier; });
}

void FakeA6MidiDevices::setOpenFails (const juce::String& identifier, bool fails)
{
    const std::lock_guard guard (lock);
    failingOpens[identifier] = fails;
}

void FakeA6MidiDevices::connectInputToSynth (const juce::String& identifier, SimulatedA6& synth)
{
    const std::lock_guard guard (lock);
    // The synth is kept by pointer, so it must outlive the wiring. A second call for the same
    // identifier replaces the first.
    inputWiring[identifier] = &synth;
    for (auto* port : openInputs)
        if (port->getDeviceInfo().identifier == identifier)
            port->attachTo (&synth);
}

void FakeA6MidiDevices::connectOutputToSynth (const juce::String& identifier, SimulatedA6& synth)
{
    const std::lock_guard guard (lock);
    outputWiring[identifier] = &synth;
    for (auto* port : openOutputs)
        if (port->getDeviceInfo().identifier == identifier)
            port->synth = &synth;
}

// The receiver is called from inside this loop with the lock held. It may query the devices on the
// same thread, but must not open or close an input there, as that would change openInputs during
// the walk.
void FakeA6MidiDevices::deliverToInput (const juce::String& identifier, const std::vector<uint8_t>& bytes)
{
    const std::lock_guard guard (lock);
    for (auto* port : openInputs)
        if (port->getDeviceInfo().identifier == identifier)
            port->push (bytes.data(), (int) bytes.size(), clock.nowMs());
}

//==============================================================================
std::vector<FakeA6MidiDevices::SentMessage> FakeA6MidiDevices::getSentMessages() const
{
    const std::lock_guard guard (lock);
    // A copy made under the lock, so the caller can walk it while more messages are recorded.
    return sentMessages;
}

void FakeA6MidiDevices::clearSentMessages()
{
    const std::lock_guard guard (lock);
    sentMessages.clear();
}

bool FakeA6MidiDevices::isInputOpen (const juce::String& identifier) const
{
    const std::lock_guard guard (lock);
    return std::any_of (openInputs.begin(), openInputs.end(),
                        [&] (InputPort* port) { return port->getDeviceInfo().identifier == identifier; });
}

bool FakeA6MidiDevices::isInputStarted (const juce::String& identifier) const
{
    const std::lock_guard guard (lock);
    return std::any_of (openInputs.begin(), openInputs.end(),
                        [&] (InputPort* port)
                        { return port->getDeviceInfo().identifier == identifier && port->isStarted(); });
}

bool FakeA6MidiDevices::isOutputOpen (const juce::String& identifier) const
{
    const std::lock_guard guard (lock);
    return std::any_of (openOutputs.begin(), openOutputs.end(),
                        [&] (OutputPort* port) { return port->getDeviceInfo().identifier == identifier; });
}

// Closing a port does not lower the count. Inputs and outputs share it: one of each opened under
// the same identifier gives 2.
int FakeA6MidiDevices::getOpenCount (const juce::String& identifier) const
{
    const std::lock_guard guard (lock);
    const auto found = openCounts.find (identifier);
    return found == openCounts.end() ? 0 : found->second;
}

void FakeA6MidiDevices::recordSent (const juce::String& identifier, const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const std::lock_guard guard (lock);
    // The bytes are copied, so the record does not depend on the message living on.
    sentMessages.push_back ({ identifier, clock.nowMs(), { data, data + message.getRawDataSize() } });
}

void FakeA6MidiDevices::recordDelivered (const juce::String& identifier, const juce::MidiMessage& message,
                                         double timeMs)
{
    const auto* data = message.getRawData();
    const std::lock_guard guard (lock);
    deliveredMessages.push_back ({ identifier, timeMs, { data, data + message.getRawDataSize() } });
}

void FakeA6MidiDevices::recordPartial (const juce::String& identifier)
{
    const std::lock_guard guard (lock);
    ++partialSysexCounts[identifier];
}

std::vector<FakeA6MidiDevices::DeliveredMessage> FakeA6MidiDevices::getDeliveredMessages() const
{
    const std::lock_guard guard (lock);
    return deliveredMessages;
}

int FakeA6MidiDevices::getPartialSysexCount (const juce::String& identifier) const
{
    const std::lock_guard guard (lock);
    const auto found = partialSysexCounts.find (identifier);
    return found == partialSysexCounts.end() ? 0 : found->second;
}

void FakeA6MidiDevices::clearDeliveredMessages()
{
    const std::lock_guard guard (lock);
    deliveredMessages.clear();
    partialSysexCounts.clear();
}

void FakeA6MidiDevices::forget (InputPort* port)
{
    const std::lock_guard guard (lock);
    openInputs.erase (std::remove (openInputs.begin(), openInputs.end(), port), openInputs.end());
}

void FakeA6MidiDevices::forget (OutputPort* port)
{
    const std::lock_guard guard (lock);
    openOutputs.erase (std::remove (openOutputs.begin(), openOutputs.end(), port), openOutputs.end());
}

//==============================================================================
juce::Array<juce::MidiDeviceInfo> FakeA6MidiDevices::getAvailableInputs()
{
    const std::lock_guard guard (lock);
    return inputs;
}

juce::Array<juce::MidiDeviceInfo> FakeA6MidiDevices::getAvailableOutputs()
{
    const std::lock_guard guard (lock);
    return outputs;
}

std::unique_ptr<A6MidiInputPort> FakeA6MidiDevices::openInput (const juce::String& identifier, A6MidiPortRole role,
                                                               A6MidiInputReceiver& receiver)
{
    const std::lock_guard guard (lock);
    const auto* device = findDevice (inputs, identifier);
    // Asking for an identifier that was never set to fail stores false for it, which lets the
    // opening go on.
    if (device == nullptr || failingOpens[identifier])
        return nullptr;

    auto port = std::make_unique<InputPort> (*this, *device, role, receiver);
    // The list gets a bare pointer and the caller the ownership; the port's destructor removes the
    // entry.
    openInputs.push_back (port.get());
    ++openCounts[identifier];
    if (const auto wired = inputWiring.find (identifier); wired != inputWiring.end())
        port->attachTo (wired->second);
    // The port is handed out stopped: until the caller starts it, push drops what arrives.
    return port;
}

std::unique_ptr<A6MidiOutputPort> FakeA6MidiDevices::openOutput (const juce::String& identifier)
{
    const std::lock_guard guard (lock);
    const auto* device = findDevice (outputs, identifier);
    if (device == nullptr || failingOpens[identifier])
        return nullptr;

    auto port = std::make_unique<OutputPort> (*this, *device);
    openOutputs.push_back (port.get());
    ++openCounts[identifier];
    if (const auto wired = outputWiring.find (identifier); wired != outputWiring.end())
        port->synth = wired->second;
    return port;
}
