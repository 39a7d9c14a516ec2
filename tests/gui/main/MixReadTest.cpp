/*
 * Runs a main window against a simulated synth and checks how the synth's current Mix travels in
 * both directions. A read sends one request, the dump comes back as the simulated clock advances,
 * and its payload is cached for the selected Mix slot and shown in the overlay; a time-out, a
 * missing output or a refused payload ends the read as a failure. An edit goes the other way, out
 * as a short message and into the cached payload. Time moves only when a test advances the clock,
 * so faults and delays have to be in place before the clock passes the moment they act on.
 */
#include "A6MixPayloadBuilder.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "StyleTestSupport.h"
#include "panels/PanelTestSupport.h"

// Reading the synth's current Mix into the mix settings overlay, and the Mix
// channel edits made there, with the simulated synth on fake ports and the
// simulated clock.

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;
using Fault = SimulatedA6::FaultRule;

// The sixth byte, 07, is the opcode that the drop faults below select on. Tests compare whole
// messages with this one, so a request that differs in a single byte counts as another message.
const Bytes mixReadRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 };

// Keeps the Mix given to the synth and the outcome of each read beside the window. Some tests
// compare the cached payload with mix.payload(), so the builder must not be changed between
// loading the synth and that comparison.
struct MixReadTest : MainWindowFixture
{
    // The synth gets its Mix before the ports open, so a read can be answered as soon as a test
    // asks. Pass false for tests that hand a payload straight to the cache and need no traffic.
    MainComponent& buildWithSynth (bool withPorts = true)
    {
        auto& w = build();
        // Page-change logging follows the MONITOR tool, and these tests read their log lines from
        // the pane, so the tool is shown before anything is worth logging.
        Access::showMonitorTool (w);
        // A Mix slot is selected: MIX (USER) 012.
        Access::library (w).selectedBankIndex = 3;
        Access::library (w).setSelectedProgramSlot (12);
        mix.defaultChannels().name ("Stage Left");
        synth().setCurrentMix (mix.payload());
        if (withPorts)
            openSynthPorts (w);
        // Stands in for a file save that waits on the read. It records true when the Mix was read
        // and kept, and false on a time-out, a missing output or a refused dump. The length of the
        // list matters too, since it shows that one read reports once.
        Access::pendingA6MixFileSave (w) = [this] (bool ok) { saveResults.push_back (ok); };
        return w;
    }

    // A standalone window with no port open: no output at all.
    MainComponent& buildWithoutOutput()
    {
        // The window still gets the fake devices and the simulated clock, so an attempt to send
        // would show up in getSentMessages(). No Mix slot is selected here, because the failures
        // tested with this window come before a payload has to be kept.
        window = std::make_unique<MainComponent> (true, nullptr, false, nullptr,
                                                  A6MidiLinkServices { &midiDevices, &clock });
        Access::showMonitorTool (*window);
        Access::pendingA6MixFileSave (*window) = [this] (bool ok) { saveResults.push_back (ok); };
        return *window;
    }

    // A function of its own because ASSERT_TRUE may only be used where the return type is void,
    // which buildWithSynth() does not have. A failed open leaves this helper but not the calling
    // test.
    void openSynthPorts (MainComponent& w)
    {
        addSynthPorts();
        ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    }

    // What left through the hardware output, each with its simulated time.
    std::vector<FakeA6MidiDevices::SentMessage> sent() const { return midiDevices.getSentMessages(); }

    // Compares whole messages, so a count of zero says only that this exact message did not go
    // out.
    int countSent (const Bytes& bytes) const
    {
        int count = 0;
        for (const auto& message : sent())
            count += message.bytes == bytes ? 1 : 0;
        return count;
    }

    // Both helpers return a copy of the text as it is now, so they have to be called again after
    // the clock has moved.
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }
    static juce::String status (MainComponent& w) { return Access::mixSettingsOverlay (w).statusText; }

    A6MixPayloadBuilder mix;
    std::vector<bool> saveResults;
};

// The value is spread over three bytes: the low three bits of channelByte hold its top bits, then
// come seven bits in high and seven in low. The channel index sits above those three bits, so
// channel 3 gives 3 * 8 = 0x18. A value of 300 becomes high 0x02 and low 0x2C, since 2 * 128 + 44
// = 300.
Bytes mixEdit (uint8_t parameter, uint8_t channelByte, uint8_t high, uint8_t low)
{
    return { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, parameter, channelByte, high, low, 0xF7 };
}
} // namespace

// Follows one read from the click to the loaded overlay. The first checks run before the clock
// moves, when the request is out but no answer has come; one simulated second then brings the
// dump, well inside the five-second limit.
TEST_F (MixReadTest, OpeningTheOverlayReadsTheCurrentMixIntoIt)
{
    auto& w = buildWithSynth();
    Access::toggleMixSettingsOverlay (w);

    auto& overlay = Access::mixSettingsOverlay (w);
    EXPECT_TRUE (overlay.isVisible());
    ASSERT_EQ (sent().size(), 1u);
    EXPECT_EQ (sent()[0].bytes, mixReadRequest);
    EXPECT_EQ (status (w), "READING CURRENT MIX FROM A6...");
    EXPECT_FALSE (overlay.dataAvailable);
    EXPECT_TRUE (log (w).contains ("Mix Settings: requested the current A6 Mix edit buffer.\n"));

    clock.advanceBy (1000);
    EXPECT_TRUE (overlay.dataAvailable);
    // The quotation marks are given as UTF-8 bytes, and fromUTF8 has to convert them because a
    // juce::String made from a plain char literal expects ASCII.
    EXPECT_EQ (status (w), "CURRENT MIX " + juce::String::fromUTF8 ("\xe2\x80\x9c") + "Stage Left"
                               + juce::String::fromUTF8 ("\xe2\x80\x9d") + " LOADED");
    EXPECT_EQ (Access::currentMixPayload (w), mix.payload());
    EXPECT_EQ (Access::currentMixBank (w), 3);
    EXPECT_EQ (Access::currentMixSlot (w), 12);
    // The environment names the slot the Mix channel plays.
    EXPECT_EQ (overlay.channelData[0].programText,
               "USER 000 " + juce::String::fromUTF8 ("\xe2\x80\x94") + " Astrology Sweep");
    EXPECT_EQ (overlay.channelData[5].midiChannel, 5);
    EXPECT_TRUE (overlay.channelData[0].enabled);
    EXPECT_TRUE (log (w).contains ("Mix Settings: read and cached all 16 channels from the current A6 Mix.\n"));
    EXPECT_EQ (saveResults, std::vector<bool> { true });

    // The time-out of an answered read does nothing.
    clock.advanceBy (5000);
    // The clock now stands at 6000 ms, past the 5000 ms limit of a read started at 0. A time-out
    // that still acted would clear dataAvailable or add a second result.
    EXPECT_TRUE (overlay.dataAvailable);
    EXPECT_EQ (saveResults.size(), 1u);

    // A second click closes the group and sends nothing.
    Access::toggleMixSettingsOverlay (w);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (Access::mixSettingsDismissOverlay (w).isVisible());
    EXPECT_EQ (sent().size(), 1u);
}

// The failure has to be complete before the clock moves, which is why this test never advances it:
// status, log and save result are all set within the click.
TEST_F (MixReadTest, WithoutAnOutputTheReadFailsAtOnceAndSendsNothing)
{
    auto& standalone = buildWithoutOutput();
    Access::toggleMixSettingsOverlay (standalone);
    EXPECT_EQ (status (standalone), "NO MIDI OUTPUT IS OPEN. SELECT THE A6 OUTPUT AND TRY AGAIN.");
    EXPECT_FALSE (Access::mixSettingsOverlay (standalone).dataAvailable);
    // A flag left on would leave the link waiting for a dump that was never requested.
    EXPECT_FALSE (Access::midiLink (standalone).mixRequestPending.load());
    EXPECT_TRUE (log (standalone).contains ("Mix Settings: no MIDI output is open, so the current Mix could not be read.\n"));
    EXPECT_EQ (saveResults, std::vector<bool> { false });
    EXPECT_TRUE (midiDevices.getSentMessages().empty());
}

// The second request restarts the wait. Sent at 0 and 1000 ms, the pair may time out at 6000 ms
// but not at 5000 ms, and only once.
TEST_F (MixReadTest, TwoRequestsASecondApartTimeOutOnceFiveSecondsAfterTheSecond)
{
    auto& w = buildWithSynth();
    Fault drop;
    drop.direction = Fault::Direction::toSynth;
    drop.select = Fault::Select::sysexOpcode;
    drop.opcode = 0x07;
    // Both requests have to be swallowed, since a reply to either would end the wait before the
    // time-out.
    drop.count = -1;
    synth().addFault (drop);

    Access::requestA6MixEditBufferRefresh (w, true);
    clock.advanceBy (1000);
    Access::requestA6MixEditBufferRefresh (w, true);
    // Brings the clock to 5999 ms, beyond the first request's own five seconds and one millisecond
    // short of the second's.
    clock.advanceBy (4999);
    EXPECT_FALSE (log (w).contains ("timed out"));
    EXPECT_TRUE (saveResults.empty());

    clock.advanceBy (1);
    // Equal first and last positions mean the line occurs once at most. Both would be -1 if it
    // were missing, so the next check is needed to show that it is there.
    EXPECT_EQ (log (w).indexOf ("Mix Settings: timed out waiting for the current A6 Mix edit buffer.\n"),
               log (w).lastIndexOf ("Mix Settings: timed out waiting for the current A6 Mix edit buffer.\n"));
    EXPECT_TRUE (log (w).contains ("Mix Settings: timed out waiting for the current A6 Mix edit buffer.\n"));
    EXPECT_EQ (status (w), "TIMED OUT WAITING FOR THE A6 MIX RESPONSE.");
    EXPECT_EQ (saveResults, std::vector<bool> { false });
}

TEST_F (MixReadTest, ADumpAfterItsTimeOutIsIgnored)
{
    auto& w = buildWithSynth();
    // The answer comes after 6000 ms, one second beyond the limit. The clock stops at 5000 to see
    // the time-out and then runs to 8000, so the late dump does arrive within the test.
    synth().setReactionDelayMs (6000);
    // With false the read counts as the follow-up of a live switch edit, which changes only the
    // wording of the expected time-out line.
    Access::requestA6MixEditBufferRefresh (w, false);
    clock.advanceBy (5000);
    EXPECT_TRUE (log (w).contains ("Mix Settings: timed out waiting for the current A6 Mix edit buffer after a live "
                                   "switch edit.\n"));

    clock.advanceBy (3000);
    EXPECT_TRUE (Access::currentMixPayload (w).empty());
    EXPECT_FALSE (log (w).contains ("read and cached"));
    EXPECT_EQ (saveResults, std::vector<bool> { false });
}

// The synth answers properly in the first half; what refuses the dump is the selected bank,
// because a payload is kept under a Mix bank and slot. The second half returns to a Mix bank and
// damages the dump instead, so the two causes share a status but not a log line.
TEST_F (MixReadTest, AMixReadWhileAProgramSlotIsSelectedIsNotKept)
{
    auto& w = buildWithSynth();
    Access::library (w).selectedBankIndex = 0;
    Access::toggleMixSettingsOverlay (w);
    clock.advanceBy (1000);

    EXPECT_TRUE (Access::currentMixPayload (w).empty());
    EXPECT_EQ (status (w), "THE A6 MIX RESPONSE COULD NOT BE READ.");
    EXPECT_TRUE (log (w).contains ("Mix Settings: received the current A6 Mix, but the selected slot is not a Mix "
                                   "slot, so it was not kept.\n"));
    EXPECT_EQ (saveResults, std::vector<bool> { false });

    // A damaged dump fails the same way on screen, with its own log line.
    Access::library (w).selectedBankIndex = 3;
    Fault corrupt;
    corrupt.select = Fault::Select::sysexOpcode;
    corrupt.opcode = 0x06;
    corrupt.action = Fault::Action::corrupt;
    // The first byte of the payload: no longer B6. (A byte with its top bit
    // set would break the message on the wire and it would never arrive.)
    corrupt.byteIndex = 8;
    corrupt.setTopBit = false;
    corrupt.newValue = 0;
    synth().addFault (corrupt);
    // Gives the second read a callback of its own to report to. The list then holds one false from
    // each read.
    Access::pendingA6MixFileSave (w) = [this] (bool ok) { saveResults.push_back (ok); };
    Access::requestA6MixEditBufferRefresh (w, true);
    clock.advanceBy (1000);
    EXPECT_EQ (status (w), "THE A6 MIX RESPONSE COULD NOT BE READ.");
    EXPECT_TRUE (log (w).contains ("Mix Settings: received an A6 Mix edit buffer, but all 16 channels could not be "
                                   "decoded.\n"));
    EXPECT_EQ (saveResults, (std::vector<bool> { false, false }));
}

// Covers the label for known and unknown banks, with and without a slot name, by handing the
// payload straight to the cache.
TEST_F (MixReadTest, AChannelShowsItsProgramByBankLabelNumberAndSlotName)
{
    auto& w = buildWithSynth (false);
    Access::library (w).currentProgramNames[0][12] = "Warm Pad";
    // This name belongs to bank 1, slot 5. Channels 0 and 1 also play number 5 but from banks 3
    // and 7, so the name would turn up in their text if the lookup ignored the bank.
    Access::library (w).currentProgramNames[1][5] = "Unused";

    A6MixPayloadBuilder builder;
    builder.defaultChannels();
    const auto setProgram = [&builder] (int channel, int bank, int program)
    {
        A6Sysex::MixChannelData data;
        data.bank = bank;
        data.program = program;
        data.highKey = 127;
        builder.channel (channel, data);
    };
    setProgram (0, 3, 5);
    setProgram (1, 7, 5);
    setProgram (2, 0, 12);
    setProgram (3, 1, 200);
    // Slot 127 is the highest one accepted; 128 is refused below, and so is a payload of 1023
    // bytes.
    ASSERT_TRUE (Access::cacheA6MixPayloadForSlot (w, builder.payload(), 4, 127, "STATUS"));

    const auto& channels = Access::mixSettingsOverlay (w).channelData;
    EXPECT_EQ (channels[0].programText, "CARD 005");
    EXPECT_EQ (channels[1].programText, "BANK 7 005");
    EXPECT_EQ (channels[2].programText, "USER 012 " + juce::String::fromUTF8 ("\xe2\x80\x94") + " Warm Pad");
    // Byte 42 holds up to 255; no slot name is looked up past 127.
    EXPECT_EQ (channels[3].programText, "PRESET1 127");

    EXPECT_FALSE (Access::cacheA6MixPayloadForSlot (w, builder.payload(), 4, 128, "STATUS"));
    EXPECT_FALSE (Access::cacheA6MixPayloadForSlot (w, std::vector<uint8_t> (1023, 0), 4, 1, "STATUS"));
    // The refused calls must leave the earlier Mix in place, so the slot is still the one from the
    // accepted call.
    EXPECT_EQ (Access::currentMixSlot (w), 127);
}

//==============================================================================
TEST_F (MixReadTest, AValueEditIsSentLoggedAndKeptInTheLocalMix)
{
    auto& w = buildWithSynth();
    Access::requestA6MixEditBufferRefresh (w, true);
    clock.advanceBy (1000);
    midiDevices.clearSentMessages();

    // The four edits cover a plain value, a value above a byte, a channel index past the end and a
    // field of channel 0. They go out at once, so the clock does not move before they are counted.
    Access::handleMixLowKeyChanged (w, 3, 36);
    Access::handleMixHighKeyChanged (w, 3, 300);
    Access::handleMixMidiChannelChanged (w, 20, 9);
    Access::handleMixOutputChanged (w, 0, 2);
    ASSERT_EQ (sent().size(), 4u);
    EXPECT_EQ (sent()[0].bytes, mixEdit (0x08, 0x18, 0x00, 0x24));
    EXPECT_EQ (sent()[1].bytes, mixEdit (0x07, 0x18, 0x02, 0x2C));
    EXPECT_EQ (sent()[2].bytes, mixEdit (0x12, 0x78, 0x00, 0x09));
    EXPECT_TRUE (log (w).contains ("Mix Settings: sent KBD LOW=36 to Mix channel 4.\n"));
    EXPECT_TRUE (log (w).contains ("Mix Settings: sent MIDI CHANNEL=9 to Mix channel 16.\n"));

    // Each channel takes 48 bytes, so the low key of channel 3 lies at 3 * 48 + 43 = 187. The high
    // key of 300 went out in full, yet one byte of the payload holds no more than 255.
    const auto& payload = Access::currentMixPayload (w);
    EXPECT_EQ (payload[3 * 48 + 43], 36);
    EXPECT_EQ (payload[3 * 48 + 44], 255);
    EXPECT_EQ (payload[0 * 48 + 45], 2);
    // A channel index past 15 is sent as 15 but patches nothing.
    EXPECT_EQ (payload[15 * 48 + 48], mix.payload()[15 * 48 + 48]);

    // The synth took them: its current Mix now says the same.
    clock.advanceBy (100);
    EXPECT_EQ (synth().getCurrentMix()[3 * 48 + 43], 36);

    // A -1 goes out as a 17-bit -1 and is logged so.
    Access::sendA6MixChannelEdit (w, "KBD LOW", 2, 8, -1);
    EXPECT_EQ (sent().back().bytes, mixEdit (0x08, 0x17, 0x7F, 0x7F));
    EXPECT_TRUE (log (w).contains ("Mix Settings: sent KBD LOW=-1 to Mix channel 3.\n"));
}

// Each USE KEYS edit first selects a control page and sends its own value 120 ms later. With
// clicks at 0 and 100 ms the pages go out at 0 and 100 and the values at 120 and 220, so the
// second page precedes the first value.
TEST_F (MixReadTest, UseKeysGoesOutAfterTheControlPageAndOneReadBackFollowsTheLastSwitch)
{
    auto& w = buildWithSynth();
    Access::toggleMixSettingsOverlay (w);
    clock.advanceBy (1000);
    midiDevices.clearSentMessages();
    const auto start = clock.nowMs();

    Access::handleMixUseKeysChanged (w, 2, true);
    clock.advanceBy (100);
    Access::handleMixUseKeysChanged (w, 2, false);
    clock.advanceBy (1000);

    const auto messages = sent();
    ASSERT_EQ (messages.size(), 5u);
    const auto page = mixEdit (21, 0x10, 0x00, 0x01);
    EXPECT_EQ (messages[0].bytes, page);
    EXPECT_EQ (messages[1].bytes, page);
    EXPECT_EQ (messages[2].bytes, mixEdit (29, 0x10, 0x00, 0x01));
    EXPECT_NEAR (messages[2].timeMs - start, 120.0, 0.5);
    EXPECT_EQ (messages[3].bytes, mixEdit (29, 0x10, 0x00, 0x00));
    EXPECT_NEAR (messages[3].timeMs - start, 220.0, 0.5);
    // One read-back, 350 ms after the last switch edit.
    EXPECT_EQ (messages[4].bytes, mixReadRequest);
    // The second value, at 220 ms, restarts the wait started by the first: 220 + 350 = 570.
    // Without the restart a read would also have gone out at 470.
    EXPECT_NEAR (messages[4].timeMs - start, 570.0, 0.5);
    EXPECT_TRUE (log (w).contains ("Mix Settings: sent CNTRL PAGE 2=1 to Mix channel 3.\n"));
    // The read-back brought the synth's own USE KEYS back.
    EXPECT_FALSE (Access::mixSettingsOverlay (w).channelData[2].useKeys);
    EXPECT_EQ (Access::currentMixPayload (w)[2 * 48 + 33] & 0x80, 0);
}

// An enable edit is sent at once and would be followed by a read-back. Closing the overlay before
// that falls due has to stop it, while the edit already sent stands.
TEST_F (MixReadTest, ClosingTheOverlayCancelsTheReadBackOfAnEnableEdit)
{
    auto& w = buildWithSynth();
    Access::toggleMixSettingsOverlay (w);
    clock.advanceBy (1000);
    midiDevices.clearSentMessages();

    Access::handleMixEnableChanged (w, 7, true);
    EXPECT_EQ (Access::currentMixPayload (w)[7 * 48 + 40], 1);
    Access::toggleMixSettingsOverlay (w);
    clock.advanceBy (1000);
    ASSERT_EQ (sent().size(), 1u);
    EXPECT_EQ (sent()[0].bytes, mixEdit (30, 0x38, 0x00, 0x01));
    EXPECT_EQ (countSent (mixReadRequest), 0);
}

TEST_F (MixReadTest, WithoutAnOutputAnEditSaysItWasNotSentAndChangesNothing)
{
    auto& standalone = buildWithoutOutput();
    mix.defaultChannels();
    Access::currentMixPayload (standalone) = mix.payload();
    // The overlay has to be open here, since a closed one cancels the read-back by itself and the
    // check for no request would then prove nothing.
    Access::mixSettingsOverlay (standalone).setVisible (true);

    Access::handleMixEnableChanged (standalone, 0, false);
    Access::handleMixUseKeysChanged (standalone, 0, true);
    // Runs past the 120 ms of the delayed value and the 350 ms of the read-back, so either would
    // have shown itself by now.
    clock.advanceBy (1000);

    EXPECT_TRUE (log (standalone).contains ("Mix Settings: no MIDI output is open, so ENABLE was not sent.\n"));
    EXPECT_TRUE (log (standalone).contains ("Mix Settings: no MIDI output is open, so CNTRL PAGE 2 was not sent.\n"));
    // When the page message cannot be sent, the value that depends on it is not tried either, so
    // the log names the page but not USE KEYS.
    EXPECT_FALSE (log (standalone).contains ("USE KEYS"));
    EXPECT_FALSE (log (standalone).contains ("requested the current A6 Mix"));
    EXPECT_EQ (Access::currentMixPayload (standalone), mix.payload());
}

// What the read leaves on screen, painted at the overlay's design size
// (written to ORVANE_SNAPSHOT_DIR when set): the channels with their program
// names, then the failure that greys them out.
TEST_F (MixReadTest, TheOverlayShowsTheReadMixAndThenItsFailure)
{
    auto& w = buildWithSynth();
    const std::array<const char*, 4> names { "Warm Pad", "Brain Activity", "Split Bass", "Glass Bells" };
    // Names repeat every four slots, so slot 1 is "Brain Activity". Channel 1 plays that slot,
    // which is the text expected in its row below.
    for (int slot = 0; slot < 16; ++slot)
        Access::library (w).currentProgramNames[0][(size_t) slot] = names[(size_t) slot % names.size()];
    auto& overlay = Access::mixSettingsOverlay (w);
    overlay.setBounds (0, 0, 1280, 642);

    Access::toggleMixSettingsOverlay (w);
    clock.advanceBy (1000);
    writeSnapshotIfAsked (snapshot (overlay), "window-mix-read");
    EXPECT_EQ (overlay.rows[1]->programBox.getText(),
               "USER 001 " + juce::String::fromUTF8 ("\xe2\x80\x94") + " Brain Activity");
    EXPECT_TRUE (overlay.rows[1]->lowKeyBox.isEnabled());

    Fault drop;
    drop.direction = Fault::Direction::toSynth;
    drop.select = Fault::Select::sysexOpcode;
    drop.opcode = 0x07;
    synth().addFault (drop);
    Access::requestA6MixEditBufferRefresh (w, true);
    // Exactly the time-out of the dropped request. The channels read before must now be disabled,
    // although that first read had succeeded.
    clock.advanceBy (5000);
    writeSnapshotIfAsked (snapshot (overlay), "window-mix-timed-out");
    EXPECT_FALSE (overlay.rows[1]->lowKeyBox.isEnabled());
    EXPECT_TRUE (overlay.statusLabel.getText().startsWith ("TIMED OUT WAITING FOR THE A6 MIX RESPONSE."));
}
