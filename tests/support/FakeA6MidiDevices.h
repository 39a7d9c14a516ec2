#pragma once

#include "SimulatedA6.h"
#include "plugin/A6MidiDevices.h"

#include <map>
#include <mutex>
#include <vector>

// MIDI ports for tests: named ports that come and go, open failures on
// request, and every message sent through an output recorded with its
// simulated time. An input hears whatever it is wired to (a simulated synth's
// MIDI out, or bytes a test hands it) through juce::MidiDataConcatenator, the
// byte assembler JUCE's own ALSA input uses, so split, interrupted and
// clock-riddled SysEx reach the receiver exactly as from a real port.
//
// Build the clock and the synth before this, and this before whatever opens
// ports on it: every port it hands out must be closed before it goes.
class FakeA6MidiDevices : public A6MidiDeviceBackend
{
public:
    struct SentMessage
    {
        juce::String outputIdentifier;
        double timeMs = 0.0;
        std::vector<uint8_t> bytes;
    };

    // A whole message an input handed to its receiver, with the simulated
    // time its last byte came in.
    struct DeliveredMessage
    {
        juce::String inputIdentifier;
        double timeMs = 0.0;
        std::vector<uint8_t> bytes;
    };

    explicit FakeA6MidiDevices (SimulatedTimeSource& clock);
    ~FakeA6MidiDevices() override;

    //==== Ports present =====================================================
    void addInput (const juce::String& name, const juce::String& identifier);
    void addOutput (const juce::String& name, const juce::String& identifier);
    void removeInput (const juce::String& identifier);
    void removeOutput (const juce::String& identifier);
    // Opening this identifier (input or output) fails while set.
    void setOpenFails (const juce::String& identifier, bool fails);

    //==== Wiring ============================================================
    // The input with this identifier hears the synth's MIDI out; the output
    // with this identifier feeds the synth's MIDI in. Either holds for ports
    // opened later as well as for one open now.
    void connectInputToSynth (const juce::String& identifier, SimulatedA6& synth);
    void connectOutputToSynth (const juce::String& identifier, SimulatedA6& synth);
    // Bytes into an open, started input, as one read from the port.
    void deliverToInput (const juce::String& identifier, const std::vector<uint8_t>& bytes);

    //==== Inspection ========================================================
    std::vector<SentMessage> getSentMessages() const;
    void clearSentMessages();
    std::vector<DeliveredMessage> getDeliveredMessages() const;
    // Pieces of unfinished SysEx an input handed on, as JUCE's inputs do.
    int getPartialSysexCount (const juce::String& inputIdentifier) const;
    void clearDeliveredMessages();
    bool isInputOpen (const juce::String& identifier) const;
    bool isInputStarted (const juce::String& identifier) const;
    bool isOutputOpen (const juce::String& identifier) const;
    // How often a port with this identifier was opened successfully.
    int getOpenCount (const juce::String& identifier) const;

    //==== A6MidiDeviceBackend ===============================================
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override;
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override;
    std::unique_ptr<A6MidiInputPort> openInput (const juce::String& identifier, A6MidiPortRole role,
                                                A6MidiInputReceiver& receiver) override;
    std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String& identifier) override;

private:
    class InputPort;
    class OutputPort;
    friend class InputPort;
    friend class OutputPort;

    void recordSent (const juce::String& identifier, const juce::MidiMessage& message);
    void recordDelivered (const juce::String& identifier, const juce::MidiMessage& message, double timeMs);
    void recordPartial (const juce::String& identifier);
    void forget (InputPort*);
    void forget (OutputPort*);
    static juce::MidiDeviceInfo* findDevice (juce::Array<juce::MidiDeviceInfo>&, const juce::String& identifier);

    SimulatedTimeSource& clock;

    mutable std::recursive_mutex lock;
    juce::Array<juce::MidiDeviceInfo> inputs, outputs;
    std::map<juce::String, bool> failingOpens;
    std::map<juce::String, SimulatedA6*> inputWiring, outputWiring;
    std::map<juce::String, int> openCounts;
    std::vector<InputPort*> openInputs;
    std::vector<OutputPort*> openOutputs;
    std::vector<SentMessage> sentMessages;
    std::vector<DeliveredMessage> deliveredMessages;
    std::map<juce::String, int> partialSysexCounts;
};
