/*
 * Checks the exact bytes the window sends, on the two ways out: the host function, recorded by the
 * fixture in sentToHost, and a fake hardware output wired to the simulated synth. Expected bytes
 * are built with nrpnBytes and joined, and the recorded messages are flattened before they are
 * compared, so order and content count but not the split into messages. The remaining tests cover
 * the log and monitor text, the repeat and timeout that run on the fake clock, and what an
 * edit-buffer request does to queued interface values.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"

#include <functional>

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;

Bytes bytesOf (const std::vector<juce::MidiMessage>& messages)
{
    Bytes all;
    for (const auto& message : messages)
        all.insert (all.end(), message.getRawData(), message.getRawData() + message.getRawDataSize());
    return all;
}

// Builds the four controller messages of one NRPN: parameter high and low half on 99 and 98, then
// value high and low half on 6 and 38. For 3603 and 4095 the halves are 28 and 19, then 31 and
// 127. The status byte carries the channel in its low nibble, counted from 0.
Bytes nrpnBytes (uint8_t status, int nrpn, int value)
{
    return { status, 99, (uint8_t) ((nrpn >> 7) & 0x7F),  status, 98, (uint8_t) (nrpn & 0x7F),
             status, 6,  (uint8_t) ((value >> 7) & 0x7F), status, 38, (uint8_t) (value & 0x7F) };
}

Bytes joined (std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());
    return all;
}

// The id must name an existing parameter: the pointer is dereferenced, and jassert checks it in
// debug builds only.
const A6ParameterInfo& outputRow (const char* id)
{
    const auto* info = findA6ParameterById (id);
    jassert (info != nullptr);
    return *info;
}

const Bytes editBufferRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };

struct MidiOutputWindowTest : MainWindowFixture
{
    // Opens the fake output wired to the simulated synth.
    void openSynthOutput (MainComponent& w)
    {
        addSynthPorts();
        ASSERT_TRUE (Access::openA6Output (w, synthOutputId));
    }

    // Everything recorded since the last clearSentMessages, in sending order.
    Bytes portBytes()
    {
        Bytes all;
        for (const auto& message : midiDevices.getSentMessages())
            all.insert (all.end(), message.bytes.begin(), message.bytes.end());
        return all;
    }
};
} // namespace

// What a host that records every message gets from the w's two basic sends.
TEST_F (MidiOutputWindowTest, AHostFunctionGetsTheNrpnAndTheEditBufferRequestBytes)
{
    auto& w = build();
    Access::sendNrpn (w, 1, 3603, 4095);
    EXPECT_EQ (bytesOf (sentToHost),
               (Bytes { 0xB0, 0x63, 0x1C, 0xB0, 0x62, 0x13, 0xB0, 0x06, 0x1F, 0xB0, 0x26, 0x7F }));

    sentToHost.clear();
    Access::requestA6ProgramEditBufferRefresh (w, "after a test", -1);
    EXPECT_EQ (bytesOf (sentToHost), editBufferRequest);
}

TEST_F (MidiOutputWindowTest, TheSameBytesLeaveThroughTheHostAndThroughAHardwareOutput)
{
    struct Case
    {
        const char* label;
        std::function<void (MainComponent&)> send;
        Bytes expected;
    };
    const auto& tempo = outputRow ("performance.tempo");
    const auto& sources = outputRow ("postfilter.noiseext");
    // One parameter value is sent as three on/off NRPNs, in this order. The cases below fit
    // rounding raw * 7 / 4095 to the nearest of 0 to 7 and taking osc1, osc2 and ring as bits 1, 2
    // and 4. Raw 292 gives 0.499, so 0; raw 293 gives 0.501, so 1; raw 2048 gives 3.501, so 4,
    // which is ring alone; raw 3803 gives 6.501, so 7, which is all three.
    auto postFilter = [] (int osc1, int osc2, int ring) {
        return joined ({ nrpnBytes (0xB0, 2610, osc1), nrpnBytes (0xB0, 2611, osc2), nrpnBytes (0xB0, 2612, ring) });
    };

    // Channels outside 1 to 16 are moved to the nearest end: 0 is sent with status 0xB0 and 17
    // with 0xBF. The order of the cases matters, because the synth's store is compared at the end
    // with the last value sent for each channel and parameter.
    const std::vector<Case> cases {
        { "NRPN 3603", [] (MainComponent& w) { Access::sendNrpn (w, 1, 3603, 4095); }, nrpnBytes (0xB0, 3603, 4095) },
        { "channel 0", [] (MainComponent& w) { Access::sendNrpn (w, 0, 100, 0); }, nrpnBytes (0xB0, 100, 0) },
        { "channel 17", [] (MainComponent& w) { Access::sendNrpn (w, 17, 100, 0); }, nrpnBytes (0xBF, 100, 0) },
        { "follows channel 1 before the synth spoke",
          [&] (MainComponent& w) { Access::sendParameterValue (w, tempo, 100); }, nrpnBytes (0xB0, tempo.nrpn, 100) },
        { "follows the synth's channel 5",
          [&] (MainComponent& w)
          {
              // sendParameterValue takes its channel from the last NRPN received, so 5 gives
              // status 0xB4. The channel is put back to 1 afterwards because the later cases
              // expect 0xB0.
              Access::midiLink (w).lastReceivedNrpnChannel = 5;
              Access::sendParameterValue (w, tempo, 100);
              Access::midiLink (w).lastReceivedNrpnChannel = 1;
          },
          nrpnBytes (0xB4, tempo.nrpn, 100) },
        { "above the row's maximum",
          [&] (MainComponent& w) { Access::sendParameterValue (w, tempo, tempo.rawMax + 1000); },
          nrpnBytes (0xB0, tempo.nrpn, tempo.rawMax) },
        { "post filter raw 0", [&] (MainComponent& w) { Access::sendParameterValue (w, sources, 0); },
          postFilter (0, 0, 0) },
        { "post filter raw 292", [&] (MainComponent& w) { Access::sendParameterValue (w, sources, 292); },
          postFilter (0, 0, 0) },
        { "post filter raw 293", [&] (MainComponent& w) { Access::sendParameterValue (w, sources, 293); },
          postFilter (1, 0, 0) },
        { "post filter raw 2048", [&] (MainComponent& w) { Access::sendParameterValue (w, sources, 2048); },
          postFilter (0, 0, 1) },
        { "post filter raw 3803", [&] (MainComponent& w) { Access::sendParameterValue (w, sources, 3803); },
          postFilter (1, 1, 1) },
        { "edit-buffer request",
          [] (MainComponent& w) { Access::requestA6ProgramEditBufferRefresh (w, "after a test", 7); },
          editBufferRequest },
    };

    auto& hostWindow = build();
    for (const auto& c : cases)
    {
        sentToHost.clear();
        c.send (hostWindow);
        EXPECT_EQ (bytesOf (sentToHost), c.expected) << "host: " << c.label;
    }
    // Destroys the fixture's window before a second one is built on the same fake devices and
    // clock. The hostWindow reference must not be used after this.
    window.reset();

    // Declared before portWindow, whose callback refers to it, so that it outlives the window. It
    // has to stay empty: with a port open, nothing may go to the host function as well.
    std::vector<juce::MidiMessage> notForTheHost;
    MainComponent portWindow (
        true, [&] (const juce::MidiMessage& m) { notForTheHost.push_back (m); }, false, {},
        A6MidiLinkServices { &midiDevices, &clock });
    openSynthOutput (portWindow);
    for (const auto& c : cases)
    {
        midiDevices.clearSentMessages();
        c.send (portWindow);
        EXPECT_EQ (portBytes(), c.expected) << "port: " << c.label;
    }
    EXPECT_TRUE (notForTheHost.empty());

    // The synth ends up holding what was sent last for each NRPN.
    clock.advanceBy (1000.0);
    // The keys are channel and NRPN. Tempo appears twice, since 100 went out on channel 5 while
    // the clamped maximum was the last value on channel 1. Comparing whole maps also rules out any
    // additional entry.
    const std::map<std::pair<int, int>, int> expected {
        { { 1, 3603 }, 4095 },      { { 1, 100 }, 0 },  { { 16, 100 }, 0 }, { { 1, tempo.nrpn }, tempo.rawMax },
        { { 5, tempo.nrpn }, 100 }, { { 1, 2610 }, 1 }, { { 1, 2611 }, 1 }, { { 1, 2612 }, 1 },
    };
    EXPECT_EQ (synth().getParameterStore(), expected);
}

TEST_F (MidiOutputWindowTest, AnOpenHardwareOutputTakesPrecedenceOverTheHost)
{
    auto& w = build();
    Access::sendNrpn (w, 1, 100, 1);
    // One NRPN is four messages. With no port open yet they go to the host function.
    EXPECT_EQ (sentToHost.size(), 4u);

    openSynthOutput (w);
    sentToHost.clear();
    Access::sendNrpn (w, 1, 100, 2);
    EXPECT_TRUE (sentToHost.empty());
    // Only the second send is on the port; what went to the host before the port was opened is not
    // sent again.
    EXPECT_EQ (portBytes(), nrpnBytes (0xB0, 100, 2));
}

TEST_F (MidiOutputWindowTest, WithNoOutputNothingLeavesAndTheSendSaysSo)
{
    // The empty function leaves this window without a host to send to, and no port is opened, so
    // neither way out exists.
    MainComponent w (true, {}, false, {}, A6MidiLinkServices { &midiDevices, &clock });
    removeStartHintFromLog (w);
    Access::setLogEnabled (w, true);
    Access::midiLink (w).midiOutputMonitorEnabled = true;

    Access::sendNrpn (w, 1, 100, 1);
    Access::sendParameterValue (w, outputRow ("performance.tempo"), 10);
    Access::requestA6ProgramEditBufferRefresh (w, "after a test", -1);
    // Monitor lines wait in a queue until this call. Flushing it here shows that the failed sends
    // queued none, even with the output monitor on.
    Access::appendQueuedMonitorLinesToLog (w);

    EXPECT_EQ (Access::logPane (w).getText(),
               "No MIDI output is open. Open the A6 MIDI output first.\n"
               "No MIDI output is open. Cannot refresh the current A6 Program edit buffer.\n");
    EXPECT_TRUE (midiDevices.getSentMessages().empty());
}

TEST_F (MidiOutputWindowTest, TheMidiOutMonitorDescribesEachMessageAndTheNrpn)
{
    auto& w = build();
    Access::setLogEnabled (w, true);
    Access::midiLink (w).midiOutputMonitorEnabled = true;
    Access::sendNrpn (w, 1, 3603, 4095);
    // Without this call the pane would still lack the monitor lines, which are queued when a
    // message is sent.
    Access::appendQueuedMonitorLinesToLog (w);

    EXPECT_EQ (Access::logPane (w).getText(),
               "MIDI Output: CC ch=1 cc=99 value=28 bytes=B0 63 1C\n"
               "MIDI Output: CC ch=1 cc=98 value=19 bytes=B0 62 13\n"
               "MIDI Output: CC ch=1 cc=6 value=31 bytes=B0 06 1F\n"
               "MIDI Output: CC ch=1 cc=38 value=127 bytes=B0 26 7F\n"
               "MIDI Output NRPN: ch=1 parameter=3603 [28*128+19] raw=4095 [31*128+127]\n");
}

TEST_F (MidiOutputWindowTest, TheWindowsTimedSendsRunOnTheClockItWasGiven)
{
    auto& w = build();
    for (int i = 0; i < 5; ++i)
    {
        Access::sendInterfaceNrpn (w, "ROW 1", 3610, 2000 + i, false);
        clock.advanceBy (100.0);
    }
    // The fifth went out at 400 ms; its value goes out again at 1400 ms.
    sentToHost.clear();
    // The loop leaves the clock at 500 ms, so 899 ms more is 1399, one short of the repeat at 400
    // + 1000. Only the newest value, 2004, is repeated; the four before it are not.
    clock.advanceBy (899.0);
    EXPECT_TRUE (sentToHost.empty());
    clock.advanceBy (1.0);
    EXPECT_EQ (bytesOf (sentToHost), nrpnBytes (0xB0, 3610, 2004));

    // An interface value is reported to the host under its target id, at most 4095.
    EXPECT_EQ (reportedToHost.back(), std::make_pair (juce::String ("__interface:3610"), 2004));

    Access::requestA6ProgramEditBufferRefresh (w, "after a test", -1);
    EXPECT_TRUE (Access::midiLink (w).editBufferRefreshPending.load());
    // No synth is connected to answer, so the request stays pending until it times out within
    // these 12 seconds.
    clock.advanceBy (12000.0);
    EXPECT_FALSE (Access::midiLink (w).editBufferRefreshPending.load());
}

TEST_F (MidiOutputWindowTest, ARequestEmptiesTheQueuedInterfaceValuesUnlessItIsAReadback)
{
    auto& w = build();
    auto& link = Access::midiLink (w);
    link.pendingInterfaceNrpns.push_back ({ 3072, 1 });

    // An id such as 7 marks a readback and leaves the queue, the hold-off and the settle ticks
    // alone. It has to be tried first, because the request with -1 below empties the queue.
    Access::requestA6ProgramEditBufferRefresh (w, "after a test", 7);
    EXPECT_EQ (link.pendingInterfaceNrpns.size(), 1u);
    EXPECT_EQ (link.interfaceNrpnHoldOffUntilMs.load(), 0);
    EXPECT_EQ (link.programChangeSettleTicks.load(), 0);

    Access::requestA6ProgramEditBufferRefresh (w, "after a test", -1);
    EXPECT_TRUE (link.pendingInterfaceNrpns.empty());
    EXPECT_EQ (link.interfaceNrpnHoldOffUntilMs.load(), clock.currentTimeMillis() + 4000);
    EXPECT_EQ (link.programChangeSettleTicks.load(), 120);
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
}
