/*
 * Feeds MIDI bytes through a harness into the input router and then reads the link state the
 * router leaves behind. An NRPN travels as four control changes: CC 99 and 98 select the
 * parameter, CC 6 and 38 carry the value, seven bits apiece. A complete one ends in the pending
 * slot of its parameter row, where a newer value replaces the older, or in the interface queue
 * when no row has its number. The lastReceivedNrpn fields show that a message was decoded even
 * where its value was then dropped. Time comes from the harness clock, which the tests move by
 * hand.
 */
#include "MidiInputHarness.h"

#include <gtest/gtest.h>

#include <map>

// Control changes from the synth's side: NRPN assembly per source and
// channel, where a complete NRPN goes, and the echo and gate tests that keep
// the editor's own sends and stale values out.

namespace
{
// 2304 is 18 * 128 + 0, so it is sent as CC 99 = 18 and CC 98 = 0. 2689 is 21 * 128 + 1, sent as
// 21 and 1.
constexpr int filterFrequencyNrpn = 2304;
constexpr int envelopeAttackNrpn = 2689; // "env1.attacktime"
constexpr int interfaceNrpn = 3072;      // a setting with no parameter row

// GoogleTest builds a new fixture for every test, so pending values, guards and half-assembled
// NRPNs never carry over from one test to another.
struct MidiInputNrpnTest : ::testing::Test
{
    MidiInputHarness input;
};

TEST_F (MidiInputNrpnTest, AssemblesNrpnsFromTheirFourControllersAndRepeatsOnAFurtherLsb)
{
    using H = MidiInputHarness;
    // The cases run in order on one harness and build on each other. Where a case completes no
    // NRPN, its expected numbers are those of the last complete one, which is why 401 and 1286
    // repeat.
    struct Case
    {
        const char* what;
        std::vector<Bytes> messages;
        int nrpn;
        int value;
    };
    // The parameter is 3 * 128 + 17 = 401 and the first value 10 * 128 + 5 = 1285. A lone CC 38 =
    // 6 reuses the stored parameter and CC 6, giving 1286. On channel 3 the early CC 38 finds no
    // CC 6 for its parameter; the later pair gives NRPN 1 with 1 * 128 + 9 = 137.
    const std::vector<Case> cases {
        { "CC 99 = 3, 98 = 17, 6 = 10, 38 = 5", { H::cc (1, 99, 3), H::cc (1, 98, 17), H::cc (1, 6, 10), H::cc (1, 38, 5) },
          401, 1285 },
        { "then CC 38 = 6 alone", { H::cc (1, 38, 6) }, 401, 1286 },
        { "the null parameter resets: no NRPN", { H::cc (1, 99, 127), H::cc (1, 98, 127), H::cc (1, 6, 1), H::cc (1, 38, 2) },
          401, 1286 },
        { "data entry before any parameter", { H::cc (2, 6, 1), H::cc (2, 38, 2) }, 401, 1286 },
        { "CC 38 without CC 6 after a new parameter", { H::cc (3, 99, 0), H::cc (3, 98, 1), H::cc (3, 38, 9) }, 401,
          1286 },
        { "CC 6 then 38 completes it", { H::cc (3, 6, 1), H::cc (3, 38, 9) }, 1, 137 },
    };

    for (const auto& c : cases)
    {
        for (const auto& message : c.messages)
            input.send (message);
        EXPECT_EQ (input.link.lastReceivedNrpn.load(), c.nrpn) << c.what;
        EXPECT_EQ (input.link.lastReceivedNrpnValue.load(), c.value) << c.what;
    }
    // Channel 3 completed the last NRPN; the fragments on channel 2 never selected a parameter and
    // so left no trace here.
    EXPECT_EQ (input.link.lastReceivedNrpnChannel.load(), 3);
}

// Assembly state must be separate for the two sources even on the same channel. With shared state
// the second selection would win, and the host's 20 and 1 would land on env1.attacktime.
TEST_F (MidiInputNrpnTest, FragmentsOfTheHostAndTheHardwareInputNeverCompleteEachOthersNrpn)
{
    using H = MidiInputHarness;
    const auto host = A6MidiInputSource::host;
    const auto hardware = A6MidiInputSource::synthInput;

    // Interleaved on channel 1: the host selects 2304, the hardware 2689.
    input.send (H::cc (1, 99, filterFrequencyNrpn >> 7), host);
    input.send (H::cc (1, 99, envelopeAttackNrpn >> 7), hardware);
    input.send (H::cc (1, 98, filterFrequencyNrpn & 127), host);
    input.send (H::cc (1, 98, envelopeAttackNrpn & 127), hardware);
    input.send (H::cc (1, 6, 10), hardware);
    input.send (H::cc (1, 6, 20), host);
    input.send (H::cc (1, 38, 1), host);
    EXPECT_EQ (input.pendingRaw ("filter1.frequency"), 20 * 128 + 1);
    // The hardware side has its parameter and CC 6 by now but no CC 38, so its value is still
    // incomplete and the slot keeps the empty mark -1.
    EXPECT_EQ (input.pendingRaw ("env1.attacktime"), -1);

    // The hardware's own CC 6 = 10 must have survived the host's CC 6 = 20 in between: the result
    // is 1282, not 2562.
    input.send (H::cc (1, 38, 2), hardware);
    EXPECT_EQ (input.pendingRaw ("env1.attacktime"), 10 * 128 + 2);
    EXPECT_EQ (input.pendingRaw ("filter1.frequency"), 20 * 128 + 1);
}

// A row has one slot, not a queue, so 100 is gone once 3000 arrives. The interface queue stays
// empty because a value goes to one of the two places.
TEST_F (MidiInputNrpnTest, ATableParameterKeepsItsNewestValueWithTheHighlightFlagBesideIt)
{
    input.sendNrpn (1, filterFrequencyNrpn, 100);
    input.sendNrpn (1, filterFrequencyNrpn, 3000);
    EXPECT_EQ (input.pendingRaw ("filter1.frequency"), 3000);
    EXPECT_TRUE (input.pendingHighlight ("filter1.frequency"));
    EXPECT_TRUE (input.link.lastReceivedNrpnMapped.load());
    EXPECT_TRUE (input.interfaceQueue().empty());

    // The flag is still set from the sends above and has to be cleared by hand, otherwise the last
    // check could not tell an old flag from a new one. With the highlight switched off the value
    // still arrives, but the flag stays down.
    input.link.pendingIncomingHighlightFlags[(size_t) findA6ParameterIndexById ("filter1.frequency")] = false;
    input.link.diagnosticHighlightEnabled = false;
    input.sendNrpn (1, filterFrequencyNrpn, 5);
    EXPECT_EQ (input.pendingRaw ("filter1.frequency"), 5);
    EXPECT_FALSE (input.pendingHighlight ("filter1.frequency"));
}

TEST_F (MidiInputNrpnTest, TheMonitorDescribesDecodedNrpnsExceptTheArpeggiatorLength)
{
    input.setMonitoring (true, true);
    input.sendNrpn (1, filterFrequencyNrpn, 3000);
    // 902 is 7 * 128 + 6, hence the value 6 on CC 98 in the monitor text. Its value 5000 is above
    // the row's limit and is stored as 4095.
    input.sendNrpn (1, 902, 5000);
    const auto text = input.takeMonitorText();

    EXPECT_TRUE (text.contains ("Decoded NRPN: ch=1 parameter=2304")) << text;
    EXPECT_FALSE (text.contains ("parameter=902")) << text;
    // Every message itself is in the monitor, the arpeggiator's four included.
    EXPECT_TRUE (text.contains ("MIDI Input: CC ch=1 cc=98 value=6 bytes=B0 62 06\n")) << text;
    EXPECT_EQ (input.pendingRaw ("performance.arp.length"), 4095);
    EXPECT_TRUE (input.link.lastReceivedNrpnMapped.load());

    // With the second switch off, a decoded NRPN writes no text at all. The earlier text has
    // already been taken, so an empty result speaks for this send alone.
    input.setMonitoring (true, false);
    input.sendNrpn (1, filterFrequencyNrpn, 1);
    EXPECT_TRUE (input.takeMonitorText().isEmpty());
}

// NRPN 1932 stores its value in the soft amount row and copies it to the FM and PWM rows that the
// assign value selects. The assign value is matched to the nearest known step: 800 is 225 away
// from 1025 but 287 from 513, so it counts as 1025.
TEST_F (MidiInputNrpnTest, TheFmSoftAmountReachesTheTargetsTheAssignValueChooses)
{
    std::atomic<int> assign { 0 };
    // The router reads the assign value through this pointer whenever an amount arrives, so the
    // loop can change it between sends. The atomic has to outlive the last send.
    input.router.setOsc2ToOsc1AssignRawSource (&assign);

    struct Case
    {
        int assign;
        bool linFm, expFm, pwm;
    };
    // 769 is 256 away from both 513 and 1025, and the tie goes to the lower step. 3328 is 255
    // above 3073 and 256 below 3584.
    for (const auto& c : { Case { 800, false, true, false }, // nearest 1025
                           Case { 769, true, false, false }, // between 513 and 1025: the lower
                           Case { 4095, true, true, true },
                           Case { 3328, false, true, true }, // between 3073 and 3584: the lower
                           Case { 0, false, false, false } })
    {
        // Every case sends 2000, so a target written by an earlier case would look like a hit in
        // the next one unless the four slots are emptied first.
        for (const auto* id : { "osc2toosc1.softamount", "osc2toosc1.linfm", "osc2toosc1.expfm", "osc2toosc1.pwm" })
            input.link.pendingIncomingRawValues[(size_t) findA6ParameterIndexById (id)] = -1;
        assign = c.assign;
        input.sendNrpn (1, 1932, 2000);

        EXPECT_EQ (input.pendingRaw ("osc2toosc1.softamount"), 2000) << c.assign;
        EXPECT_EQ (input.pendingRaw ("osc2toosc1.linfm") == 2000, c.linFm) << c.assign;
        EXPECT_EQ (input.pendingRaw ("osc2toosc1.expfm") == 2000, c.expFm) << c.assign;
        EXPECT_EQ (input.pendingRaw ("osc2toosc1.pwm") == 2000, c.pwm) << c.assign;
        EXPECT_TRUE (input.link.lastReceivedNrpnMapped.load());
    }
    // The last case selects no target, so the flag on linfm was raised by the cases 769 and 4095;
    // emptying the value slots does not touch the flags. The soft amount row itself is never
    // highlighted.
    EXPECT_FALSE (input.pendingHighlight ("osc2toosc1.softamount"));
    EXPECT_TRUE (input.pendingHighlight ("osc2toosc1.linfm"));
}

TEST_F (MidiInputNrpnTest, ReceivedValuesAreMappedForTheRowsThatNeedIt)
{
    const auto& keyBase = *findA6ParameterById ("env2.keybase");
    const auto& arpLength = *findA6ParameterById ("performance.arp.length");
    const auto& frequency = *findA6ParameterById ("filter1.frequency");

    // The expected pairs fall into three ranges: up to 127 a value is kept, up to 4095 it is
    // scaled down from 12 bits, and above that from 14 bits. So 2048 and 8192, both half of their
    // range, become 64.
    for (const auto& [raw, expected] : { std::pair { 4095, 127 }, std::pair { 2048, 64 }, std::pair { 16383, 127 },
                                         std::pair { 100, 100 }, std::pair { 8192, 64 } })
        EXPECT_EQ (A6MidiInputRouter::mapIncomingRawValueForControl (keyBase, raw), expected) << raw;
    // The arpeggiator length is capped at 4095, while an ordinary row such as the filter frequency
    // passes 5000 on unchanged.
    EXPECT_EQ (A6MidiInputRouter::mapIncomingRawValueForControl (arpLength, 5000), 4095);
    EXPECT_EQ (A6MidiInputRouter::mapIncomingRawValueForControl (frequency, 5000), 5000);

    EXPECT_EQ (A6MidiInputRouter::findControlIndicesByNrpn (2304),
               std::vector<int> { findA6ParameterIndexById ("filter1.frequency") });
    // A valid number without a row gives an empty list, and so do -1 and 16384, which lie just
    // outside the 14-bit range 0 to 16383.
    EXPECT_TRUE (A6MidiInputRouter::findControlIndicesByNrpn (interfaceNrpn).empty());
    EXPECT_TRUE (A6MidiInputRouter::findControlIndicesByNrpn (-1).empty());
    EXPECT_TRUE (A6MidiInputRouter::findControlIndicesByNrpn (16384).empty());
}

TEST_F (MidiInputNrpnTest, TheSynthsCopyOfAnEnvelopeSendIsDroppedWithinItsWindowWhateverItsValue)
{
    // The record holds the NRPN and the time but no value, so the echo test cannot compare values
    // and drops any that comes back in the window.
    input.link.recordEnvelopeSend (envelopeAttackNrpn, input.clock.getMillisecondCounter());

    input.clock.advanceBy (500);
    input.setMonitoring (true, true);
    input.sendNrpn (1, envelopeAttackNrpn, 1234);
    EXPECT_EQ (input.pendingRaw ("env1.attacktime"), -1);
    EXPECT_EQ (input.link.lastReceivedNrpn.load(), envelopeAttackNrpn);
    // A dropped envelope echo still counts as mapped, since its NRPN has a row. The interface
    // gates below leave this flag false.
    EXPECT_TRUE (input.link.lastReceivedNrpnMapped.load());
    EXPECT_FALSE (input.takeMonitorText().contains ("Decoded NRPN"));

    // This makes 901 ms since the recorded send, after the window has closed, so the same message
    // is now taken as a change made on the synth.
    input.clock.advanceBy (401);
    input.sendNrpn (1, envelopeAttackNrpn, 1234);
    EXPECT_EQ (input.pendingRaw ("env1.attacktime"), 1234);
}

TEST_F (MidiInputNrpnTest, InterfaceValuesAreDroppedByEachGateAndQueuedOtherwise)
{
    // A gate is armed by its function on a harness of its own, so a drop can be blamed on that one
    // gate. The first needs the value 77 because it compares values; the others drop whatever
    // arrives.
    struct Gate
    {
        const char* what;
        std::function<void (MidiInputHarness&)> arm;
        int value;
    };
    const std::vector<Gate> gates {
        { "the echo of the last interface send",
          [] (MidiInputHarness& h) { h.link.recordInterfaceSend (interfaceNrpn, 77, h.clock.getMillisecondCounter()); },
          77 },
        { "a Wedge preset transfer",
          [] (MidiInputHarness& h)
          { h.wedgePresetEchoGuard.arm ({}, 1000, h.clock.currentTimeMillis()); },
          5 },
        { "the settle after a program change", [] (MidiInputHarness& h) { h.link.programChangeSettleTicks = 3; }, 5 },
        { "a pending edit-buffer refresh", [] (MidiInputHarness& h) { h.link.editBufferRefreshPending = true; }, 5 },
        { "the hold-off after a dump",
          [] (MidiInputHarness& h) { h.link.raiseInterfaceNrpnHoldOff (h.clock.currentTimeMillis() + 10); }, 5 },
    };

    for (const auto& gate : gates)
    {
        MidiInputHarness h;
        h.setMonitoring (true, true);
        gate.arm (h);
        // The description text picks the NRPN: the Wedge case is sent 3603, the others 3072.
        // Rewording that description would change what is sent.
        const auto nrpn = std::string (gate.what).starts_with ("a Wedge") ? 3603 : interfaceNrpn;
        h.sendNrpn (1, nrpn, gate.value);

        EXPECT_TRUE (h.interfaceQueue().empty()) << gate.what;
        EXPECT_EQ (h.link.lastReceivedNrpn.load(), nrpn) << gate.what;
        EXPECT_FALSE (h.link.lastReceivedNrpnMapped.load()) << gate.what;
        EXPECT_FALSE (h.takeMonitorText().contains ("Decoded NRPN")) << gate.what;
    }

    // The same NRPN as the last send with another value is the synth's own.
    input.link.recordInterfaceSend (interfaceNrpn, 77, input.clock.getMillisecondCounter());
    input.sendNrpn (1, interfaceNrpn, 78);
    ASSERT_EQ (input.interfaceQueue().size(), 1u);
    EXPECT_EQ (input.interfaceQueue()[0].value, 78);
}

// A flood on one control between two pump ticks (the synth's data knob, a
// host's automation) must not push another control's newest value out of
// the bounded queue: the pump would then leave that control on an older
// value. The values a newer one of the same NRPN replaces go first.
TEST_F (MidiInputNrpnTest, AFloodOnOneInterfaceControlNeverCostsAnotherItsNewestValue)
{
    constexpr int otherNrpn = interfaceNrpn + 1;
    // The other control sends 1563 before the flood and 1564 in the middle of it. Its newest value
    // is then 700 messages old at the end, far more than the queue can hold.
    input.sendNrpn (1, otherNrpn, 1563);
    for (int i = 0; i < 300; ++i)
        input.sendNrpn (1, interfaceNrpn, i);
    input.sendNrpn (1, otherNrpn, 1564);
    for (int i = 300; i < 1000; ++i)
        input.sendNrpn (1, interfaceNrpn, i);

    const auto queued = input.interfaceQueue();
    EXPECT_LE (queued.size(), 257u);
    ASSERT_FALSE (queued.empty());
    EXPECT_EQ (queued.back().nrpn, interfaceNrpn);
    EXPECT_EQ (queued.back().value, 999);
    // Entries are walked in arrival order, so the map ends on the newest value per NRPN, which is
    // what a consumer of the queue would end on.
    std::map<int, int> last;
    for (const auto& entry : queued)
        last[entry.nrpn] = entry.value;
    EXPECT_EQ (last[otherNrpn], 1564);
    // Nothing a control ends on was lost, so nothing is reported.
    EXPECT_EQ (input.link.interfaceNrpnsDiscarded.load(), 0);
    // With this capacity the vector takes 257 entries without allocating again.
    EXPECT_GE (input.link.pendingInterfaceNrpns.capacity(), 257u);
}

// More distinct controls than the queue has room for: then its oldest 128
// go, in arrival order, and are counted.
TEST_F (MidiInputNrpnTest, MoreDistinctInterfaceControlsThanTheQueueHoldsLoseTheOldestAndCountThem)
{
    // Numbers with a parameter row, the arpeggiator length and the FM soft amount are handled
    // outside the queue, so they are skipped; otherwise fewer than 300 entries would reach it.
    std::vector<int> nrpns;
    for (int nrpn = 0; nrpn < 16384 && nrpns.size() < 300; ++nrpn)
        if (A6MidiInputRouter::findParameterRowForNrpn (nrpn) < 0 && nrpn != A6MidiInputRouter::arpLengthNrpn
            && nrpn != A6MidiInputRouter::osc2ToOsc1FmSoftAmountNrpn)
            nrpns.push_back (nrpn);
    ASSERT_EQ (nrpns.size(), 300u);
    for (size_t i = 0; i < nrpns.size(); ++i)
        input.sendNrpn (1, nrpns[i], (int) i);

    const auto queued = input.interfaceQueue();
    // One discard is enough: 172 entries remain, so the front is the 129th number sent and the
    // back the last.
    EXPECT_EQ (queued.size(), 300u - 128u);
    EXPECT_EQ (queued.front().nrpn, nrpns[128]);
    EXPECT_EQ (queued.back().nrpn, nrpns[299]);
    EXPECT_EQ (input.link.interfaceNrpnsDiscarded.load(), 128);

    std::vector<A6MidiLinkState::PendingInterfaceNrpn> taken;
    // The queue must still have room for 257 entries after it was taken, as the last check asks,
    // so the vector handed in is reserved to that size.
    taken.reserve (257);
    input.link.takePendingInterfaceNrpns (taken);
    EXPECT_EQ (taken.size(), 172u);
    EXPECT_TRUE (input.interfaceQueue().empty());
    EXPECT_GE (input.link.pendingInterfaceNrpns.capacity(), 257u);
}

TEST_F (MidiInputNrpnTest, TheListenChannelFiltersControlChangesButNotProgramChanges)
{
    // The sends on channel 1 are filtered before decoding, so even lastReceivedNrpn stays at -1.
    // Program changes have select channels of their own and pass this filter.
    input.link.a6InputListenChannel = 2;
    input.sendNrpn (1, filterFrequencyNrpn, 1000);
    EXPECT_EQ (input.pendingRaw ("filter1.frequency"), -1);
    EXPECT_EQ (input.link.lastReceivedNrpn.load(), -1);

    input.send (MidiInputHarness::programChange (1, 9));
    EXPECT_EQ (input.link.pendingIncomingProgram.load(), 9);

    input.sendNrpn (2, filterFrequencyNrpn, 1000);
    EXPECT_EQ (input.pendingRaw ("filter1.frequency"), 1000);
}

TEST_F (MidiInputNrpnTest, LearnHearsTheSynthsNrpnsAndTheControllerGoesToItsDecoder)
{
    RecordingControllerDecoder decoder;
    input.router.setControllerDecoder (&decoder);

    // Until learn is armed, a decoded NRPN is not offered to the decoder, though it still goes to
    // its row.
    input.sendNrpn (4, filterFrequencyNrpn, 10);
    EXPECT_TRUE (decoder.candidates.empty());

    decoder.learnArmed = true;
    input.sendNrpn (4, filterFrequencyNrpn, 10);
    input.sendNrpn (4, interfaceNrpn, 10);
    ASSERT_EQ (decoder.candidates.size(), 2u);
    // A candidate carries the NRPN split as on the wire, 2304 as 18 and 0, plus the row's id as a
    // hint. An interface NRPN has no row, so its hint is empty.
    EXPECT_EQ (decoder.candidates[0].assignment.inputType, A6MidiControlAssignment::nrpn);
    EXPECT_EQ (decoder.candidates[0].assignment.channel, 4);
    EXPECT_EQ (decoder.candidates[0].assignment.controller, filterFrequencyNrpn >> 7);
    EXPECT_EQ (decoder.candidates[0].assignment.controllerLsb, filterFrequencyNrpn & 127);
    EXPECT_EQ (decoder.candidates[0].hint, "filter1.frequency");
    EXPECT_TRUE (decoder.candidates[1].hint.isEmpty());
    // Learning does not stop the value from arriving.
    EXPECT_EQ (input.pendingRaw ("filter1.frequency"), 10);

    // The controller's own messages go to the decoder whole, and nowhere else.
    const auto controllerCc = MidiInputHarness::cc (1, 99, 20);
    input.send (controllerCc, A6MidiInputSource::controllerInput);
    input.send (MidiInputHarness::programChange (1, 5), A6MidiInputSource::controllerInput);
    ASSERT_EQ (decoder.controllerMessages.size(), 2u);
    EXPECT_EQ (decoder.controllerMessages[0], controllerCc);
    // The same program change from the synth would be reported as 5; from the controller it must
    // not move the selection.
    EXPECT_EQ (input.link.pendingIncomingProgram.load(), -1);
}
} // namespace
