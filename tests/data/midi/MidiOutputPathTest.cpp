/*
 * Sends NRPNs, parameter values and edit buffer requests through the MIDI output path and checks
 * the bytes, the log lines, the host reports and the state recorded on the link. The path works
 * against three objects the fixture owns: the link state, a simulated clock, and an environment
 * that plays the window and records its calls. Re-sends and time-outs fire as a test advances the
 * clock, so delays are checked to the millisecond. Several tests clear the recorded bytes midway
 * to look at one step alone.
 */
#include "data/midi/A6MidiOutputPath.h"

#include "SimulatedTimeSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// The window as the output path sees it: every call recorded.
class RecordingEnvironment : public A6MidiOutputPath::Environment
{
public:
    bool outputAvailable = true;
    bool diagnosticMode = false;
    bool wedgeRunning = false;

    std::vector<Bytes> sent;
    juce::StringArray log;
    // One list for four kinds of call, so their order relative to each other can be checked. Host
    // reports, sent bytes and log lines go to lists of their own and are not part of that order.
    juce::StringArray calls;
    std::vector<std::pair<juce::String, int>> hostReports;

    bool isMidiOutputAvailable() const override { return outputAvailable; }
    // Like the window's output path, nothing leaves without an output.
    void sendMidiMessageNow (const uint8_t* bytes, int size) override
    {
        if (outputAvailable)
            sent.emplace_back (bytes, bytes + size);
    }
    bool isDiagnosticMode() const override { return diagnosticMode; }
    void appendLogUnchecked (const juce::String& text) override { log.add (text); }
    bool isEmbeddedWedgePresetTransmissionRunning() const override { return wedgeRunning; }
    void clearCurrentWedgePresetAssignment (const juce::String& reason) override
    {
        calls.add ("clearWedge(" + reason + ")");
    }
    void updateInterfaceParameterInfo (const juce::String& name, int nrpn, int raw, int minimum, int maximum,
                                       const juce::String& valueText, const juce::String& targetId, bool arm) override
    {
        calls.add ("details(" + name + "," + juce::String (nrpn) + "," + juce::String (raw) + ","
                   + juce::String (minimum) + "," + juce::String (maximum) + "," + valueText + "," + targetId + ","
                   + (arm ? "arm" : "no") + ")");
    }
    void updateMacroMirrorForInterfaceParameter (int nrpn, int raw) override
    {
        calls.add ("macros(" + juce::String (nrpn) + "," + juce::String (raw) + ")");
    }
    void reportToHost (const juce::String& targetId, int raw) override { hostReports.emplace_back (targetId, raw); }
    void updateEffectMappingCurrentNrpnLabel (const juce::String& name, int nrpn, int value) override
    {
        calls.add ("mappingLabel(" + name + "," + juce::String (nrpn) + "," + juce::String (value) + ")");
    }
};

struct OutputPathTest : ::testing::Test
{
    std::atomic<bool> logEnabled { true };
    A6MidiLinkState link { logEnabled };
    SimulatedTimeSource clock;
    RecordingEnvironment environment;
    // Built last and destroyed first: the path works on the link, clock and environment above it,
    // as the link does on logEnabled.
    A6MidiOutputPath path { link, clock, environment };

    // The NRPN as controllers 99, 98, 6 and 38: number high and low, then value high and low, 7
    // bits each. 3603 is 28 * 128 + 19, so 99 gets 28 and 98 gets 19. The masks would wrap 16384
    // to 0, so callers pass a value already held to its range.
    static Bytes nrpnBytes (int status, int nrpn, int value)
    {
        return {
            (uint8_t) status, 99, (uint8_t) ((nrpn >> 7) & 0x7F),  (uint8_t) status, 98, (uint8_t) (nrpn & 0x7F),
            (uint8_t) status, 6,  (uint8_t) ((value >> 7) & 0x7F), (uint8_t) status, 38, (uint8_t) (value & 0x7F)
        };
    }

    Bytes sentBytes() const
    {
        Bytes all;
        for (const auto& message : environment.sent)
            all.insert (all.end(), message.begin(), message.end());
        return all;
    }

    const A6ParameterInfo& row (const char* id)
    {
        const auto* info = findA6ParameterById (id);
        EXPECT_NE (info, nullptr) << id;
        return *info;
    }
};
} // namespace

TEST_F (OutputPathTest, AnNrpnIsFourControllerMessagesEachWithItsStatus)
{
    path.sendNrpn (1, 3603, 4095);
    ASSERT_EQ (environment.sent.size(), 4u);
    EXPECT_EQ (environment.sent[0], (Bytes { 0xB0, 0x63, 0x1C }));
    EXPECT_EQ (environment.sent[1], (Bytes { 0xB0, 0x62, 0x13 }));
    EXPECT_EQ (environment.sent[2], (Bytes { 0xB0, 0x06, 0x1F }));
    EXPECT_EQ (environment.sent[3], (Bytes { 0xB0, 0x26, 0x7F }));
}

TEST_F (OutputPathTest, ChannelsOutsideOneToSixteenAreHeldToTheEnds)
{
    struct Case
    {
        int channel;
        uint8_t status;
    };
    // The low four bits of the status are the channel less one: 5 gives 0xB4. 0 is raised to 1 and
    // 17 lowered to 16, not wrapped around to another channel.
    for (const auto& c : { Case { 0, 0xB0 }, Case { 1, 0xB0 }, Case { 5, 0xB4 }, Case { 16, 0xBF }, Case { 17, 0xBF } })
    {
        environment.sent.clear();
        path.sendNrpn (c.channel, 640, 0);
        EXPECT_EQ (sentBytes(), nrpnBytes (c.status, 640, 0)) << "channel " << c.channel;
    }
}

TEST_F (OutputPathTest, TheMonitorSummaryShowsTheChannelAsGiven)
{
    link.midiOutputMonitorEnabled = true;
    path.sendNrpn (17, 640, 0);
    path.sendNrpn (0, 3603, 4095);
    // The brackets show the number split into its 7-bit halves, 5 * 128 + 0 = 640. Channel 17 is
    // printed as given although it goes out as 16.
    EXPECT_EQ (link.monitorLines.takeJoinedLines(),
               "MIDI Output NRPN: ch=17 parameter=640 [5*128+0] raw=0 [0*128+0]\n"
               "MIDI Output NRPN: ch=0 parameter=3603 [28*128+19] raw=4095 [31*128+127]\n");

    link.midiOutputMonitorEnabled = false;
    path.sendNrpn (1, 640, 0);
    EXPECT_EQ (link.monitorLines.size(), 0);
}

// A number out of range is refused, because holding it to 16383 would address a different
// parameter. A value out of range goes out at the nearest end instead.
TEST_F (OutputPathTest, NrpnNumbersOutsideTheFourteenBitsAreNotSentAndValuesAreHeld)
{
    environment.diagnosticMode = true;
    path.sendNrpn (1, 16384, 5);
    path.sendNrpn (1, -1, 5);
    EXPECT_TRUE (environment.sent.empty());
    EXPECT_EQ (environment.log.size(), 2);
    EXPECT_EQ (environment.log[0], "Did not send NRPN 16384: NRPN numbers run from 0 to 16383.\n");

    path.sendNrpn (1, 100, 16384);
    EXPECT_EQ (sentBytes(), nrpnBytes (0xB0, 100, 16383));
    environment.sent.clear();
    path.sendNrpn (1, 100, -3);
    EXPECT_EQ (sentBytes(), nrpnBytes (0xB0, 100, 0));
}

// Three steps of precedence: a chosen channel, here 12 with status 0xBB, comes before the channel
// last heard from the synth, 5 with 0xB4; with neither, channel 1 is used.
TEST_F (OutputPathTest, TheSendChannelFollowsTheSynthUnlessOneIsChosen)
{
    const auto& tempo = row ("performance.tempo");
    path.sendParameterValue (tempo, 100);
    EXPECT_EQ (environment.sent.front()[0], 0xB0);

    link.lastReceivedNrpnChannel = 5;
    environment.sent.clear();
    path.sendParameterValue (tempo, 100);
    EXPECT_EQ (environment.sent.front()[0], 0xB4);

    link.a6OutputSendChannel = 12;
    environment.sent.clear();
    path.sendParameterValue (tempo, 100);
    EXPECT_EQ (environment.sent.front()[0], 0xBB);
}

TEST_F (OutputPathTest, ATableValueIsHeldToItsRowAndRecorded)
{
    const auto& tempo = row ("performance.tempo");
    path.sendParameterValue (tempo, tempo.rawMax + 500);
    EXPECT_EQ (sentBytes(), nrpnBytes (0xB0, tempo.nrpn, tempo.rawMax));
    EXPECT_EQ (link.lastSentNrpn.load(), tempo.nrpn);
    EXPECT_EQ (link.lastSentNrpnValue.load(), tempo.rawMax);

    environment.sent.clear();
    path.sendParameterValue (tempo, tempo.rawMin - 10);
    EXPECT_EQ (sentBytes(), nrpnBytes (0xB0, tempo.nrpn, tempo.rawMin));
    EXPECT_EQ (link.lastSentEnvelopeNrpn.load(), -1);
}

TEST_F (OutputPathTest, PostFilterSourcesGoOutAsThreeSwitches)
{
    struct Case
    {
        int raw;
        int osc1, osc2, ringMod;
    };
    const auto& sources = row ("postfilter.noiseext");
    // The results fit raw * 7 / 4095 rounded to the nearest whole number and read as three bits,
    // osc1 lowest. 292 gives 0.499 and so 0, 293 gives 0.501 and so 1, 3802 gives 6.499 and so 6,
    // which is osc2 and ringMod. 9999 acts as 4095.
    for (const auto& c : { Case { 0, 0, 0, 0 }, Case { 292, 0, 0, 0 }, Case { 293, 1, 0, 0 }, Case { 2048, 0, 0, 1 },
                           Case { 3802, 0, 1, 1 }, Case { 3803, 1, 1, 1 }, Case { 9999, 1, 1, 1 } })
    {
        environment.sent.clear();
        environment.hostReports.clear();
        path.sendParameterValue (sources, c.raw);

        Bytes expected = nrpnBytes (0xB0, 2610, c.osc1);
        for (const auto& more : { nrpnBytes (0xB0, 2611, c.osc2), nrpnBytes (0xB0, 2612, c.ringMod) })
            expected.insert (expected.end(), more.begin(), more.end());
        EXPECT_EQ (sentBytes(), expected) << "raw " << c.raw;

        ASSERT_EQ (environment.hostReports.size(), 3u);
        EXPECT_EQ (environment.hostReports[0], std::make_pair (juce::String ("postfilter.source.osc1sine"), c.osc1));
        EXPECT_EQ (environment.hostReports[2], std::make_pair (juce::String ("postfilter.source.ringmod"), c.ringMod));
    }
    // The calls are not cleared inside the loop, so this covers all seven rows.
    EXPECT_FALSE (environment.calls.joinIntoString (";").contains ("details("));
}

TEST_F (OutputPathTest, WithoutAnOutputNothingIsSentAndTheSendersSaySo)
{
    environment.outputAvailable = false;
    link.midiOutputMonitorEnabled = true;
    // The plain send stays silent without an output; the three senders after it log a line each,
    // which is why three lines are expected and not four.
    path.sendNrpn (1, 100, 5);
    EXPECT_EQ (link.monitorLines.size(), 0);
    path.sendParameterValue (row ("performance.tempo"), 10);
    path.sendInterfaceNrpn ("VOICE MIX LEVEL", 3072, 100, false, {}, {});
    // An id left from earlier: the refused refresh must clear it, or a later edit buffer would be
    // taken for that readback's answer.
    link.setPendingEditBufferRequestId (4);
    path.requestA6ProgramEditBufferRefresh ("after a test", 9);

    EXPECT_TRUE (environment.sent.empty());
    EXPECT_EQ (environment.log.joinIntoString ({}),
               "No MIDI output is open. Open the A6 MIDI output first.\n"
               "No MIDI output is open. Open the A6 MIDI output first.\n"
               "No MIDI output is open. Cannot refresh the current A6 Program edit buffer.\n");
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
    EXPECT_FALSE (link.editBufferRefreshPending.load());
    // The host still hears about the interface value.
    ASSERT_EQ (environment.hostReports.size(), 1u);
    // With no target id passed, the host id is built from the NRPN number.
    EXPECT_EQ (environment.hostReports[0].first, "__interface:3072");

    // The link works on this very atomic, so switching it off here mutes the path's log too.
    logEnabled = false;
    environment.log.clear();
    path.sendParameterValue (row ("performance.tempo"), 10);
    EXPECT_TRUE (environment.log.isEmpty());
}

TEST_F (OutputPathTest, ARowWithoutAnNrpnIsOnlyReported)
{
    path.sendParameterValue (row ("performance.portamento.time"), 10);
    EXPECT_TRUE (environment.sent.empty());
    ASSERT_EQ (environment.log.size(), 1);
    EXPECT_TRUE (environment.log[0].endsWith (" is present for layout testing but is not wired to an A6 NRPN yet.\n"));
}

TEST_F (OutputPathTest, DiagnosticModeLogsWhatWasSent)
{
    environment.diagnosticMode = true;
    const auto& tempo = row ("performance.tempo");
    path.sendParameterValue (tempo, 300);
    path.sendInterfaceNrpn ("VOICE MIX LEVEL", 3072, 5000, false, {}, {});

    ASSERT_EQ (environment.log.size(), 2);
    // 300 is 2 * 128 + 44, shown as controllers 6 and 38; the 5000 in the next entry is 39 * 128 +
    // 8.
    EXPECT_EQ (environment.log[0], "Sent NRPN to A6: ch=1 parameter=" + juce::String (tempo.nrpn) + " name=\""
                                       + tempo.name + "\" value=300 cc=[99:" + juce::String (tempo.nrpn >> 7)
                                       + " 98:" + juce::String (tempo.nrpn & 0x7F) + " 6:2 38:44]\n");
    EXPECT_EQ (environment.log[1],
               "Sent interface NRPN to A6: ch=1 action=\"VOICE MIX LEVEL\" parameter=3072 value=5000 cc=[99:24 98:0 "
               "6:39 38:8]\n");
}

TEST_F (OutputPathTest, AnInterfaceSendInformsItsNeighboursInOrder)
{
    // 20000 is held to 16383 for the synth, the details, the macros and the label, while the host
    // report is held to 4095.
    path.sendInterfaceNrpn ("DIGITAL EFFECTS SELECTION", 3603, 20000, true, "REVERB", {});
    EXPECT_EQ (environment.calls.joinIntoString (";"),
               "clearWedge(digital-effect value sent);"
               "details(DIGITAL EFFECTS SELECTION,3603,16383,0,16383,REVERB,,arm);"
               "macros(3603,16383);"
               "mappingLabel(DIGITAL EFFECTS SELECTION,3603,16383)");
    ASSERT_EQ (environment.hostReports.size(), 1u);
    EXPECT_EQ (environment.hostReports[0], std::make_pair (juce::String ("__interface:3603"), 4095));
    EXPECT_EQ (link.lastSentInterfaceNrpn.load(), 3603);
    EXPECT_EQ (link.lastSentInterfaceNrpnValue.load(), 16383);

    // The CONFIG row leaves the Wedge assignment alone; a target id goes to the host as given.
    environment.calls.clear();
    environment.hostReports.clear();
    path.sendInterfaceNrpn ("CONFIG", 3605, 100, false, {}, "a6_custom_target");
    EXPECT_FALSE (environment.calls.joinIntoString (";").contains ("clearWedge"));
    EXPECT_EQ (environment.hostReports[0], std::make_pair (juce::String ("a6_custom_target"), 100));
}

TEST_F (OutputPathTest, DraggingADigitalEffectValueResendsTheLastOneOnceSettled)
{
    // Five sends 200 ms apart, from 0 to 800 ms; the loop leaves the clock at 1000. Each send
    // replaces the re-send armed by the one before, so no older value goes out in between.
    for (int i = 0; i < 5; ++i)
    {
        path.sendInterfaceNrpn ("ROW 1", 3610, 1000 + i, false, {}, {});
        clock.advanceBy (200.0);
    }
    // The fifth send was at 800 ms; its re-send is due at 1800 ms.
    environment.sent.clear();
    clock.advanceBy (799.0);
    EXPECT_TRUE (environment.sent.empty());
    clock.advanceBy (1.0);
    EXPECT_EQ (sentBytes(), nrpnBytes (0xB0, 3610, 1004));

    environment.sent.clear();
    // A re-send does not arm another one, so the wire stays quiet from here on.
    clock.advanceBy (5000.0);
    EXPECT_TRUE (environment.sent.empty());
    EXPECT_EQ (link.lastSentInterfaceNrpnValue.load(), 1004);
}

// A late value for 3610 would reach the effect just selected, so a send to 3603 drops the pending
// re-send. The 2000 ms also show that the selection itself is not re-sent.
TEST_F (OutputPathTest, SelectingAnEffectCancelsThePendingResend)
{
    path.sendInterfaceNrpn ("ROW 1", 3610, 1234, false, {}, {});
    clock.advanceBy (500.0);
    path.sendInterfaceNrpn ("DIGITAL EFFECTS SELECTION", 3603, 300, false, {}, {});
    environment.sent.clear();
    clock.advanceBy (2000.0);
    EXPECT_TRUE (environment.sent.empty());
}

// The second half raises the flag between the send and the due time, so looking at it when the
// re-send is armed is not enough: it has to be read again when the re-send falls due.
TEST_F (OutputPathTest, NoResendAndNoWedgeClearWhileAWedgePresetIsBeingSent)
{
    environment.wedgeRunning = true;
    path.sendInterfaceNrpn ("ROW 1", 3610, 1234, false, {}, {});
    environment.sent.clear();
    clock.advanceBy (2000.0);
    EXPECT_TRUE (environment.sent.empty());
    EXPECT_FALSE (environment.calls.joinIntoString (";").contains ("clearWedge"));

    // A re-send armed before the transfer started does not fire into it either.
    environment.wedgeRunning = false;
    path.sendInterfaceNrpn ("ROW 1", 3610, 99, false, {}, {});
    environment.wedgeRunning = true;
    environment.sent.clear();
    clock.advanceBy (2000.0);
    EXPECT_TRUE (environment.sent.empty());
}

// The clock outlives the path, so a re-send armed on it must be cancelled, or find out that its
// path is gone before touching it.
TEST_F (OutputPathTest, TheResendDoesNothingOnceThePathIsGone)
{
    auto temporary = std::make_unique<A6MidiOutputPath> (link, clock, environment);
    temporary->sendInterfaceNrpn ("ROW 1", 3610, 1234, false, {}, {});
    temporary.reset();
    environment.sent.clear();
    clock.advanceBy (2000.0);
    EXPECT_TRUE (environment.sent.empty());
}

// The window is half open: 899 ms after the send the same NRPN still counts as an echo, at 900 ms
// it does not.
TEST_F (OutputPathTest, AnEnvelopeEditOpensA900MsEchoWindow)
{
    const auto& attack = row ("env1.attacktime");
    path.sendParameterValue (attack, 1000);
    EXPECT_EQ (link.lastSentEnvelopeNrpn.load(), attack.nrpn);

    EXPECT_TRUE (link.isEnvelopeEcho (attack.nrpn, clock.getMillisecondCounter()));
    clock.advanceBy (899.0);
    EXPECT_TRUE (link.isEnvelopeEcho (attack.nrpn, clock.getMillisecondCounter()));
    EXPECT_FALSE (link.isEnvelopeEcho (attack.nrpn + 1, clock.getMillisecondCounter()));
    clock.advanceBy (1.0);
    EXPECT_FALSE (link.isEnvelopeEcho (attack.nrpn, clock.getMillisecondCounter()));
}

// The clock starts at 2^32 - 300, so 800 ms later the counter reads 500. As an unsigned difference
// that is still 800 ms, inside the 900; a plain comparison with a stored end time would go wrong
// at the wrap.
TEST (MidiLinkState, EchoWindowsEndAcrossTheCounterWrap)
{
    // 300 ms before the millisecond counter wraps.
    SimulatedTimeSource clock (0xFFFFFFFFu - 299u);
    std::atomic<bool> logEnabled { false };
    A6MidiLinkState link (logEnabled);

    link.recordInterfaceSend (3072, 100, clock.getMillisecondCounter());
    clock.advanceBy (800.0);
    ASSERT_LT (clock.getMillisecondCounter(), 1000u);
    EXPECT_TRUE (link.isInterfaceEcho (3072, 100, clock.getMillisecondCounter()));
    EXPECT_FALSE (link.isInterfaceEcho (3072, 101, clock.getMillisecondCounter()));
    clock.advanceBy (100.0);
    EXPECT_FALSE (link.isInterfaceEcho (3072, 100, clock.getMillisecondCounter()));
    // 30 days are 2592000000 ms, more than 2^31, so a signed 32-bit difference would turn negative
    // and look like an open window.
    clock.advanceBy (1000.0 * 60 * 60 * 24 * 30);
    EXPECT_FALSE (link.isInterfaceEcho (3072, 100, clock.getMillisecondCounter()));
}

// An id of -1 marks an ordinary refresh, whose answer replaces the whole program: queued interface
// values are dropped and new ones held back for 4000 ms. A readback, given an effect index, leaves
// all that alone.
TEST_F (OutputPathTest, AnEditBufferRequestHoldsBackInterfaceValuesUnlessItIsAReadback)
{
    link.pendingInterfaceNrpns.push_back ({ 3072, 5 });
    path.requestA6ProgramEditBufferRefresh ("after a test", -1);

    EXPECT_EQ (sentBytes(), (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 }));
    EXPECT_EQ (environment.log.joinIntoString ({}), "Requested A6 Program edit buffer after a test.\n");
    EXPECT_TRUE (link.editBufferRefreshPending.load());
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
    EXPECT_EQ (link.programChangeSettleTicks.load(), 120);
    EXPECT_EQ (link.interfaceNrpnHoldOffUntilMs.load(), clock.currentTimeMillis() + 4000);
    EXPECT_TRUE (link.pendingInterfaceNrpns.empty());

    // A readback keeps the queue, the settle count and the hold-off as they are.
    link.pendingInterfaceNrpns.push_back ({ 3072, 6 });
    link.programChangeSettleTicks = 3;
    const auto holdOff = link.interfaceNrpnHoldOffUntilMs.load();
    // Moves the clock on, so that a hold-off set afresh would differ from the stored one.
    clock.advanceBy (10.0);
    path.requestA6ProgramEditBufferRefresh ("for readback", 7);
    EXPECT_EQ (link.getPendingEditBufferRequestId(), 7);
    EXPECT_EQ (link.pendingInterfaceNrpns.size(), 1u);
    EXPECT_EQ (link.programChangeSettleTicks.load(), 3);
    EXPECT_EQ (link.interfaceNrpnHoldOffUntilMs.load(), holdOff);
}

// 60000 ms ahead is later than the 4000 the request would set, and the later time stays.
TEST_F (OutputPathTest, TheHoldOffIsNeverLowered)
{
    link.interfaceNrpnHoldOffUntilMs = clock.currentTimeMillis() + 60000;
    path.requestA6ProgramEditBufferRefresh ("again", -1);
    EXPECT_EQ (link.interfaceNrpnHoldOffUntilMs.load(), clock.currentTimeMillis() + 60000);
}

TEST_F (OutputPathTest, AnUnansweredRequestTimesOutAfterTwelveSeconds)
{
    path.requestA6ProgramEditBufferRefresh ("after a test", 3);
    clock.advanceBy (11999.0);
    EXPECT_TRUE (link.editBufferRefreshPending.load());
    clock.advanceBy (1.0);
    EXPECT_FALSE (link.editBufferRefreshPending.load());
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
    EXPECT_EQ (environment.log.joinIntoString ({}), "Requested A6 Program edit buffer after a test.\n"
                                                    "Timed out waiting for the A6 Program edit buffer after a test.\n");
}

// The time-outs fall at 12000 and 18000 ms. Both requests share one pending flag, so the first
// time-out must see that the request now waiting is no longer its own before it clears or logs.
TEST_F (OutputPathTest, TheTimeOutLeavesANewerRequestAlone)
{
    path.requestA6ProgramEditBufferRefresh ("first", -1);
    clock.advanceBy (6000.0);
    path.requestA6ProgramEditBufferRefresh ("second", 5);
    clock.advanceBy (6000.0); // the first request's time-out
    EXPECT_TRUE (link.editBufferRefreshPending.load());
    EXPECT_EQ (link.getPendingEditBufferRequestId(), 5);

    clock.advanceBy (6000.0); // the second's
    EXPECT_FALSE (link.editBufferRefreshPending.load());
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
}

// With the id taken and the flag down, the time-out at 12000 ms finds nothing of its own left to
// clear and stays silent; the 13000 ms run past it.
TEST_F (OutputPathTest, TheTimeOutDoesNothingOnceTheAnswerCame)
{
    path.requestA6ProgramEditBufferRefresh ("first", 2);
    // The input side takes the answer: the id by exchange, then the flag.
    EXPECT_EQ (link.takePendingEditBufferRequestId().effectIndex, 2);
    link.editBufferRefreshPending = false;
    environment.log.clear();

    clock.advanceBy (13000.0);
    EXPECT_TRUE (environment.log.isEmpty());
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
}

// The clear is conditional so that a late time-out cannot wipe the id of a request made after its
// own.
TEST (MidiLinkState, TheRequestIdIsClearedOnlyWhileItIsStillTheSame)
{
    std::atomic<bool> logEnabled { false };
    A6MidiLinkState link (logEnabled);
    link.setPendingEditBufferRequestId (4);
    EXPECT_FALSE (link.clearPendingEditBufferRequestIdIf (3));
    EXPECT_EQ (link.getPendingEditBufferRequestId(), 4);
    EXPECT_TRUE (link.clearPendingEditBufferRequestIdIf (4));
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);

    // A readback's request is one word of effect and serial: an older
    // readback of the same effect can neither clear nor take a newer one.
    link.setPendingEditBufferRequestId (4, 9);
    EXPECT_FALSE (link.clearPendingEditBufferRequestIdIf (4, 8));
    EXPECT_EQ (link.getPendingEditBufferRequestId(), 4);
    const auto taken = link.takePendingEditBufferRequestId();
    EXPECT_EQ (taken.effectIndex, 4);
    EXPECT_EQ (taken.readbackId, 9);
    EXPECT_EQ (link.takePendingEditBufferRequestId().effectIndex, -1);
}
