/*
 * Checks the fake MIDI devices that other tests stand on, by running them against a simulated
 * synth and a simulated clock. The fixture wires one input and one output to the synth. What a
 * test sends through the output reaches the synth, and what the synth sends reaches the recording
 * receiver through an input that has been opened and started. Bytes take simulated time on the
 * wire, so a test has to advance the clock before it looks at what arrived. The last test leaves
 * the fakes aside and asks the system's own backend.
 */
#include "FakeA6MidiDevices.h"
#include "SimulatedA6.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Bytes = std::vector<uint8_t>;
using Fault = SimulatedA6::FaultRule;

// What an open input hands on, as the window's receiver would see it.
struct RecordingReceiver : A6MidiInputReceiver
{
    // Guards all the fields below, since with the synth's delivery thread running the callbacks
    // come from another thread than the test's.
    std::mutex lock;
    std::vector<Bytes> messages;
    // Grows in step with messages and threads: the same index in all three describes one callback.
    std::vector<A6MidiPortRole> roles;
    std::vector<std::thread::id> threads;
    int partialSysex = 0;

    void handleIncomingMidiMessage (A6MidiInputPort* source, const juce::MidiMessage& message) override
    {
        const std::lock_guard guard (lock);
        const auto* data = message.getRawData();
        // Copies the bytes out, because the message is only a reference that belongs to the
        // caller.
        messages.emplace_back (data, data + message.getRawDataSize());
        roles.push_back (source->getRole());
        threads.push_back (std::this_thread::get_id());
    }

    void handlePartialSysexMessage (A6MidiInputPort*, const juce::uint8*, int, double) override
    {
        const std::lock_guard guard (lock);
        ++partialSysex;
    }
};

struct FakeMidiDevicesTest : ::testing::Test
{
    // Declared first because the synth and the devices are both built on this clock; members go in
    // reverse order, so it also outlives them.
    SimulatedTimeSource clock;
    SimulatedA6 synth { clock };
    FakeA6MidiDevices devices { clock };
    RecordingReceiver receiver;

    FakeMidiDevicesTest()
    {
        devices.addInput ("A6 MIDI In", "a6-in");
        devices.addOutput ("A6 MIDI Out", "a6-out");
        devices.connectInputToSynth ("a6-in", synth);
        devices.connectOutputToSynth ("a6-out", synth);
    }

    std::unique_ptr<A6MidiInputPort> openStartedInput()
    {
        auto port = devices.openInput ("a6-in", A6MidiPortRole::synth, receiver);
        // An EXPECT, as gtest's ASSERT macros cannot be used in a function that returns a value. A
        // failed open therefore comes back as null, and the caller still gets the port.
        EXPECT_NE (port, nullptr);
        if (port != nullptr)
            port->start();
        return port;
    }

    // Ten bytes with the F0 and F7 that frame them; the fault tests count their split, cut and
    // byte positions in this message.
    const Bytes sysex { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x7E, 0x01, 0x02, 0x03, 0xF7 };
};
} // namespace

TEST_F (FakeMidiDevicesTest, ListsItsPortsAndFailsOpensOnRequest)
{
    devices.addInput ("Keyboard", "kbd");
    ASSERT_EQ (devices.getAvailableInputs().size(), 2);
    EXPECT_EQ (devices.getAvailableInputs()[1].name, "Keyboard");
    EXPECT_EQ (devices.getAvailableOutputs()[0].identifier, "a6-out");

    EXPECT_EQ (devices.openInput ("nothing-here", A6MidiPortRole::synth, receiver), nullptr);
    // The refusal is a switch on the port: the same identifier opens again as soon as it is turned
    // off.
    devices.setOpenFails ("a6-out", true);
    EXPECT_EQ (devices.openOutput ("a6-out"), nullptr);
    devices.setOpenFails ("a6-out", false);
    auto output = devices.openOutput ("a6-out");
    ASSERT_NE (output, nullptr);
    EXPECT_EQ (output->getDeviceInfo().name, "A6 MIDI Out");
    EXPECT_TRUE (devices.isOutputOpen ("a6-out"));
    EXPECT_EQ (devices.getOpenCount ("a6-out"), 1);
    // The port object is what keeps the output open, so dropping it closes the output.
    output.reset();
    EXPECT_FALSE (devices.isOutputOpen ("a6-out"));

    devices.removeInput ("kbd");
    EXPECT_EQ (devices.getAvailableInputs().size(), 1);
}

TEST_F (FakeMidiDevicesTest, AnOutputRecordsWithTimesAndFeedsTheSynthAtWireRate)
{
    auto output = devices.openOutput ("a6-out");
    clock.advanceBy (10.0);
    // Channel 3 goes out as status byte 0xB2, as channels count from 0 on the wire.
    output->sendMessageNow (juce::MidiMessage::controllerEvent (3, 99, 28));
    output->sendMessageNow (juce::MidiMessage::controllerEvent (3, 98, 19));

    const auto sent = devices.getSentMessages();
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (sent[0].outputIdentifier, "a6-out");
    EXPECT_DOUBLE_EQ (sent[0].timeMs, 10.0);
    EXPECT_EQ (sent[1].bytes, (Bytes { 0xB2, 98, 19 }));

    // Three bytes at 0.32 ms each take 0.96 ms. Sent at 10.0, the first message is whole at 10.96,
    // so at 10.95 nothing has arrived. The second waits for the wire and is whole at 11.92, just
    // before the clock stands at 11.95.
    clock.advanceBy (0.95);
    EXPECT_TRUE (synth.getReceived().empty());
    clock.advanceBy (1.0);
    const auto received = synth.getReceived();
    ASSERT_EQ (received.size(), 2u);
    EXPECT_DOUBLE_EQ (received[0].timeMs, 10.96);
    EXPECT_DOUBLE_EQ (received[1].timeMs, 11.92);
}

TEST_F (FakeMidiDevicesTest, AnInputHearsTheSynthOnlyWhileStarted)
{
    auto input = devices.openInput ("a6-in", A6MidiPortRole::controller, receiver);
    // Sent while the input is open but not started. The message is lost, not kept: after start()
    // only the next one, program 2, arrives.
    synth.sendRawBytes ({ 0xC0, 1 });
    clock.advanceBy (10.0);
    EXPECT_TRUE (receiver.messages.empty());

    input->start();
    EXPECT_TRUE (devices.isInputStarted ("a6-in"));
    synth.sendRawBytes ({ 0xC0, 2 });
    clock.advanceBy (10.0);
    ASSERT_EQ (receiver.messages.size(), 1u);
    EXPECT_EQ (receiver.messages[0], (Bytes { 0xC0, 2 }));
    EXPECT_EQ (receiver.roles[0], A6MidiPortRole::controller);

    input->stop();
    synth.sendRawBytes ({ 0xC0, 3 });
    clock.advanceBy (10.0);
    EXPECT_EQ (receiver.messages.size(), 1u);
}

TEST_F (FakeMidiDevicesTest, ASplitSysExArrivesOnceWholeAfterPartialCallbacks)
{
    auto input = openStartedInput();
    Fault split;
    split.action = Fault::Action::split;
    // Chunks of 3 and 4 bytes leave 3 for the last one. The first two chunks end inside the SysEx
    // and give the two partial callbacks; the third completes it.
    split.chunkSizes = { 3, 4 };
    split.realtimeByteInside = true;
    synth.addFault (split);
    synth.sendRawBytes (sysex);
    clock.advanceBy (10.0);

    // The clock byte inside comes out on its own, the SysEx once, whole.
    ASSERT_EQ (receiver.messages.size(), 2u);
    EXPECT_EQ (receiver.messages[0], (Bytes { 0xF8 }));
    EXPECT_EQ (receiver.messages[1], sysex);
    EXPECT_EQ (receiver.partialSysex, 2);
    EXPECT_EQ (devices.getPartialSysexCount ("a6-in"), 2);

    const auto delivered = devices.getDeliveredMessages();
    ASSERT_EQ (delivered.size(), 2u);
    // Ten SysEx bytes and the clock byte inside them make 11 on the wire, so the SysEx is whole at
    // 3.52 ms.
    EXPECT_DOUBLE_EQ (delivered[1].timeMs, 11 * 0.32);
}

TEST_F (FakeMidiDevicesTest, BrokenSysExNeverArrivesWhole)
{
    auto input = openStartedInput();

    Fault interrupted;
    interrupted.action = Fault::Action::interrupt;
    interrupted.byteIndex = 5;
    Fault cut;
    cut.action = Fault::Action::truncate;
    cut.truncateTo = 7;
    Fault corrupted;
    corrupted.action = Fault::Action::corrupt;
    corrupted.byteIndex = 6;
    for (const auto& fault : { interrupted, cut, corrupted })
    {
        // Each round starts with no fault and no messages, so that one kind of damage is judged at
        // a time.
        synth.clearFaults();
        receiver.messages.clear();
        synth.addFault (fault);
        synth.sendRawBytes (sysex);
        clock.advanceBy (10.0);
        // Fragments may arrive; what must not is a message of the full length with both framing
        // bytes in place.
        for (const auto& message : receiver.messages)
            EXPECT_FALSE (message.size() == sysex.size() && message.front() == 0xF0 && message.back() == 0xF7);
    }

    // The next whole message still gets through.
    synth.clearFaults();
    receiver.messages.clear();
    synth.sendRawBytes (sysex);
    clock.advanceBy (10.0);
    ASSERT_EQ (receiver.messages.size(), 1u);
    EXPECT_EQ (receiver.messages[0], sysex);
}

TEST_F (FakeMidiDevicesTest, BytesHandedToAnInputGoThroughTheAssembler)
{
    auto input = openStartedInput();
    // Two data bytes without a status of their own take the last one, B0. The clock is not
    // advanced: bytes handed over here arrive during the call.
    devices.deliverToInput ("a6-in", { 0xB0, 99, 28, 98, 19 }); // running status
    ASSERT_EQ (receiver.messages.size(), 2u);
    EXPECT_EQ (receiver.messages[1], (Bytes { 0xB0, 98, 19 }));
}

TEST_F (FakeMidiDevicesTest, WithTheDeliveryThreadTheReceiverIsCalledOffTheTestThread)
{
    auto input = openStartedInput();
    synth.startDeliveryThread();
    for (int i = 0; i < 20; ++i)
        synth.sendRawBytes ({ 0xB0, 7, (uint8_t) i });
    // Twenty messages of 3 bytes need 19.2 ms on the wire; 30 ms lets all of them through.
    for (int i = 0; i < 30; ++i)
        clock.advanceBy (1.0);
    // Waits before stopping the thread, so that the count below does not depend on how far it had
    // got.
    synth.waitUntilDelivered();
    synth.stopDeliveryThread();

    const std::lock_guard guard (receiver.lock);
    ASSERT_EQ (receiver.messages.size(), 20u);
    for (const auto& thread : receiver.threads)
        EXPECT_NE (thread, std::this_thread::get_id());
}

TEST (SystemMidiDevices, ListsWhatTheMachineHasAndRefusesUnknownPorts)
{
    auto devices = createSystemMidiDeviceBackend();
    RecordingReceiver receiver;
    // Without an ALSA sequencer the lists are empty; with one, no port has this id.
    EXPECT_GE (devices->getAvailableInputs().size(), 0);
    EXPECT_EQ (devices->openInput ("no such port", A6MidiPortRole::synth, receiver), nullptr);
    EXPECT_EQ (devices->openOutput ("no such port"), nullptr);
}
