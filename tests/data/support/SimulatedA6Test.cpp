/*
 * Drives a simulated synth on a hand-advanced clock and checks what comes out of its MIDI wire, to
 * the hundredth of a millisecond. The fixture joins a clock, a synth and a recording listener:
 * tests send bytes in or make the synth speak, advance the time, then read the listener's
 * deliveries or the synth's own records. The time has to be advanced before the expectations,
 * since messages take time on the wire. The figures rest on 0.32 ms a byte (10 bits at 31250
 * baud), so a 3-byte message takes 0.96 ms.
 */
#include "SimulatedA6.h"

#include "A6MixPayloadBuilder.h"
#include "Fixtures.h"
#include "data/library/A6FactorySlotNames.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Bytes = SimulatedA6::Bytes;
using Fault = SimulatedA6::FaultRule;

// Byte 5 of these requests, after F0 and four bytes they share, is the opcode. The tests expect
// 0x03 to be answered with 0x02, 0x07 with a Mix dump and 0x09 with 0x08.
const Bytes simulatedEditBufferRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };
const Bytes simulatedMixRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 };
const Bytes globalRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 };

// What reached the editor's end of the wire, one entry per delivery.
struct RecordingListener : SimulatedA6::Listener
{
    struct Delivery
    {
        Bytes bytes;
        double timeMs;
        std::thread::id thread;
    };

    // Guards deliveries, because a running delivery thread calls receiveWireBytes from outside the
    // test's thread. Tests that read deliveries directly do so without the lock, so no delivery
    // thread may be running at that moment.
    std::mutex lock;
    std::vector<Delivery> deliveries;

    void receiveWireBytes (const uint8_t* data, int size, double timeMs) override
    {
        const std::lock_guard guard (lock);
        // The callback gets just a pointer and a size, so the bytes are copied. The thread id is
        // taken inside the callback and so names the thread that delivered.
        deliveries.push_back ({ Bytes (data, data + size), timeMs, std::this_thread::get_id() });
    }

    std::vector<Bytes> messages()
    {
        const std::lock_guard guard (lock);
        std::vector<Bytes> all;
        for (const auto& delivery : deliveries)
            all.push_back (delivery.bytes);
        return all;
    }
};

struct SimulatedA6Test : ::testing::Test
{
    // Order matters: synth is built from clock, so clock is declared first and destroyed last. The
    // destructor body runs before the members are destroyed, so editor is unregistered while it
    // and synth still exist.
    SimulatedTimeSource clock;
    SimulatedA6 synth { clock };
    RecordingListener editor;

    SimulatedA6Test() { synth.addListener (&editor); }
    ~SimulatedA6Test() override { synth.removeListener (&editor); }

    // Builds the four control changes of one NRPN: 99 and 98 carry the upper and lower 7 bits of
    // the number, 6 and 38 those of the value. Number 3603 with value 4095 gives 28, 19 and 31,
    // 127. Channels count from 1, so channel 5 has status 0xB4.
    static Bytes nrpn (int channel, int number, int value)
    {
        const auto status = (uint8_t) (0xB0 | (channel - 1));
        return { status, 99, (uint8_t) (number >> 7), status, 98, (uint8_t) (number & 0x7F),
                 status, 6,  (uint8_t) (value >> 7),  status, 38, (uint8_t) (value & 0x7F) };
    }

    // Sends a run of short messages as separate wire messages.
    void sendShortMessages (const Bytes& bytes)
    {
        size_t i = 0;
        while (i < bytes.size())
        {
            // Program changes (0xCn) are two bytes long and the rest is taken as three. Each
            // message needs its own status byte; running status, SysEx or channel pressure would
            // be cut at the wrong places.
            const auto length = (bytes[i] & 0xF0) == 0xC0 ? 2u : 3u;
            synth.sendToSynth (Bytes (bytes.begin() + (long) i, bytes.begin() + (long) (i + length)));
            i += length;
        }
    }

    static A6ProgramDumpMappings::AppliedProgramControls decode (const Bytes& dump)
    {
        A6ProgramDumpMappings::AppliedProgramControls controls;
        EXPECT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (dump.data(), (int) dump.size(), controls));
        return controls;
    }
};
} // namespace

TEST_F (SimulatedA6Test, AnswersTheEditBufferRequestAtWireRate)
{
    synth.sendToSynth (simulatedEditBufferRequest);
    synth.advanceBy (2.0);
    EXPECT_TRUE (synth.getReceived().empty()); // 8 bytes take 2.56 ms
    synth.advanceBy (0.56);
    ASSERT_EQ (synth.getReceived().size(), 1u);

    // The answer starts once the request is in, and its 2349 bytes take 751.68 ms. Stopping 0.01
    // ms short shows that a dump is handed over whole, when its last byte has arrived.
    synth.advanceBy (751.67);
    EXPECT_TRUE (editor.deliveries.empty());
    synth.advanceBy (0.01);
    ASSERT_EQ (editor.deliveries.size(), 1u);
    EXPECT_DOUBLE_EQ (editor.deliveries[0].timeMs, 2.56 + 751.68);

    const auto& dump = editor.deliveries[0].bytes;
    // 2048 payload bytes packed seven into eight give 2341, plus seven header bytes and the
    // closing F7.
    ASSERT_EQ (dump.size(), 2349u);
    EXPECT_EQ (dump[5], 0x02);
    EXPECT_EQ (dump[6], 0x10);
    const auto payload = A6Sysex::unpackProgramDumpPayload (dump.data(), (int) dump.size());
    EXPECT_EQ (A6Sysex::readPatchName (payload), a6FactorySlotName (0, 0).toStdString());

    // Apart from its name, the program is the real one from the synth.
    const auto fixture = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    const auto answered = decode (dump);
    const auto recorded = decode (fixture);
    EXPECT_EQ (answered.controls, recorded.controls);
    EXPECT_EQ (answered.interfaceValues, recorded.interfaceValues);
    EXPECT_EQ (answered.modPanelStates, recorded.modPanelStates);
}

TEST_F (SimulatedA6Test, TheReactionDelayComesBeforeTheAnswer)
{
    // The delay runs from the end of the request, so the dump is complete at 2.56 + 40 + 751.68
    // ms.
    synth.setReactionDelayMs (40.0);
    synth.sendToSynth (simulatedEditBufferRequest);
    synth.advanceBy (2.56 + 40.0 + 751.67);
    EXPECT_TRUE (editor.deliveries.empty());
    synth.advanceBy (0.01);
    EXPECT_EQ (editor.deliveries.size(), 1u);
}

TEST_F (SimulatedA6Test, AnswersABankRequestWithItsDumpsInSlotOrder)
{
    synth.sendToSynth ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x01, 0xF7 });
    // A stored dump has 2350 bytes, one more than the edit buffer's because its header names bank
    // and slot, and takes 752 ms; 128 of them take 96256 ms. One millisecond before the end the
    // last is still on the wire.
    synth.advanceBy (2.56 + 96256.0 - 1.0);
    EXPECT_EQ (editor.deliveries.size(), 127u);
    synth.advanceBy (1.0);
    ASSERT_EQ (editor.deliveries.size(), 128u);

    for (int slot = 0; slot < 128; ++slot)
    {
        const auto& dump = editor.deliveries[(size_t) slot].bytes;
        ASSERT_EQ (dump.size(), 2350u);
        EXPECT_EQ (dump[6], 1);
        EXPECT_EQ (dump[7], slot);
        const auto payload = A6Sysex::unpackProgramDumpPayload (dump.data(), (int) dump.size());
        ASSERT_EQ (payload.size(), 2048u);
        EXPECT_EQ (juce::String (A6Sysex::readPatchName (payload)),
                   a6FactorySlotName (1, slot).substring (0, 16).trim());
    }
}

TEST_F (SimulatedA6Test, AnswersTheMixAndGlobalRequests)
{
    // Distinct values, so that swapped fields would show: 3, 4 and 2 come back at body offsets 15,
    // 14 and 16, and program 77 of bank 2 at 15842 and 15844.
    synth.setGlobalSettings ({ 3, 4, 2 });
    synth.selectProgram (2, 77);
    synth.sendToSynth (simulatedMixRequest);
    synth.sendToSynth (globalRequest);
    synth.advanceBy (20000.0);
    ASSERT_EQ (editor.deliveries.size(), 2u);

    const auto& mix = editor.deliveries[0].bytes;
    ASSERT_EQ (mix.size(), 1179u);
    const auto mixPayload = A6Sysex::unpackMixEditBufferPayload (mix.data(), (int) mix.size());
    ASSERT_EQ (mixPayload.size(), 1024u);
    EXPECT_EQ (juce::String (A6Sysex::readMixName (mixPayload)), a6FactorySlotName (3, 0).substring (0, 16).trim());
    A6Sysex::MixChannelData channel5;
    ASSERT_TRUE (A6Sysex::extractMixChannelData (mixPayload, 5, channel5));
    EXPECT_EQ (channel5.program, 5);
    EXPECT_EQ (channel5.midiChannel, 5);
    EXPECT_EQ (channel5.highKey, 127);

    const auto& global = editor.deliveries[1].bytes;
    ASSERT_GE (global.size(), 8u);
    EXPECT_EQ (Bytes (global.begin(), global.begin() + 6), (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x08 }));
    EXPECT_EQ (global.back(), 0xF7);
    // The packed data starts after six header bytes; the length leaves out those and the closing
    // F7.
    const auto body = A6Sysex::unpackPackedData (global.data() + 6, (int) global.size() - 7);
    ASSERT_GE (body.size(), 15850u);
    EXPECT_EQ (body[14], 4);
    EXPECT_EQ (body[15], 3);
    EXPECT_EQ (body[16], 2);
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (body, 15842), 77);
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (body, 15844), 2);
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (body, 15846), 0);
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (body, 15848), 0);
}

TEST_F (SimulatedA6Test, ModeSelectsAreTakenWithoutAnswer)
{
    synth.setMode (SimulatedA6::Mode::mix);
    synth.sendToSynth ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 });
    synth.advanceBy (100.0);
    EXPECT_EQ (synth.getMode(), SimulatedA6::Mode::program);
    EXPECT_TRUE (editor.deliveries.empty());
    // Tells a command that was understood but needs no reply from one that was not recognised.
    EXPECT_TRUE (synth.getUnknown().empty());
}

TEST_F (SimulatedA6Test, StoresNrpnsPerChannelAndRespectsTheNullParameter)
{
    sendShortMessages (nrpn (1, 3603, 4095));
    sendShortMessages (nrpn (5, 3603, 17));
    // Data entry after the null parameter changes nothing.
    sendShortMessages ({ 0xB0, 99, 127, 0xB0, 98, 127, 0xB0, 6, 1, 0xB0, 38, 1 });
    synth.advanceBy (100.0);

    EXPECT_EQ (synth.getParameterValue (1, 3603), 4095);
    EXPECT_EQ (synth.getParameterValue (5, 3603), 17);
    EXPECT_EQ (synth.getParameterStore().size(), 2u);
    EXPECT_TRUE (synth.getUnknown().empty());
}

TEST_F (SimulatedA6Test, BankSelectAndProgramChangeSelectAStoredProgram)
{
    // The type decides which controller carries the bank: type 1 is sent controller 0, type 2
    // controller 32, and type 0 both, where 0 in the first and 2 in the second give bank 2.
    struct Case
    {
        int bankSelectType;
        Bytes bankSelect;
    };
    const std::vector<Case> cases {
        { 1, { 0xB1, 0, 2 } },
        { 2, { 0xB1, 32, 2 } },
        { 0, { 0xB1, 0, 0, 0xB1, 32, 2 } },
    };
    for (const auto& c : cases)
    {
        // Going back to bank 0 makes each case reach bank 2 by its own messages, not by what the
        // previous case left.
        synth.selectProgram (0, 0);
        synth.setGlobalSettings ({ 2, 1, c.bankSelectType });
        sendShortMessages (c.bankSelect);
        synth.sendToSynth ({ 0xC1, 45 });
        synth.advanceBy (100.0);
        EXPECT_EQ (synth.getCurrentBank(), 2) << "type " << c.bankSelectType;
        EXPECT_EQ (synth.getCurrentProgram(), 45);
        EXPECT_EQ (synth.getEditBuffer(), synth.getStoredProgram (2, 45));
    }

    // A program change alone stays in the current bank; on another channel it is ignored.
    synth.sendToSynth ({ 0xC1, 3 });
    synth.sendToSynth ({ 0xC7, 9 });
    synth.advanceBy (100.0);
    EXPECT_EQ (synth.getCurrentBank(), 2);
    EXPECT_EQ (synth.getCurrentProgram(), 3);
}

TEST_F (SimulatedA6Test, StoresAValidStoredDumpAndRejectsABrokenOne)
{
    // A copy, so renaming it leaves the synth's slot as it was until the dump has arrived, which
    // takes 752 of the 1000 ms.
    auto payload = synth.getStoredProgram (0, 9);
    ASSERT_TRUE (A6Sysex::writeProgramName (payload, "RENAMED"));
    synth.sendToSynth (A6Sysex::buildProgramDumpWithHeader (payload, 0, 0, 9));
    synth.advanceBy (1000.0);
    EXPECT_EQ (A6Sysex::readPatchName (synth.getStoredProgram (0, 9)), "RENAMED");

    auto broken = A6Sysex::buildProgramDumpWithHeader (payload, 0, 0, 10);
    // One byte fewer leaves F0 and F7 in place but the length wrong. Slot 10 must keep its name
    // and the dump go on the unknown list; a count of one also shows that the good dump was not
    // put there.
    broken.erase (broken.begin() + 100);
    synth.sendToSynth (broken);
    synth.advanceBy (1000.0);
    EXPECT_NE (A6Sysex::readPatchName (synth.getStoredProgram (0, 10)), "RENAMED");
    EXPECT_EQ (synth.getUnknown().size(), 1u);
}

TEST_F (SimulatedA6Test, MixChannelEditsPatchTheCurrentMix)
{
    // KBD LOW of Mix channel 4 (index 3) to key 36.
    synth.sendToSynth ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 0x08, 0x18, 0x00, 0x24, 0xF7 });
    // USE KEYS on for channel index 0, and ENABLE off for it.
    synth.sendToSynth ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 29, 0x00, 0x00, 0x01, 0xF7 });
    synth.sendToSynth ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, 30, 0x00, 0x00, 0x00, 0xF7 });
    synth.advanceBy (100.0);

    // The three 12-byte edits are in after 11.52 ms. Channels count from 0 here, so Mix channel 4
    // reads back at index 3, with key 0x24 = 36.
    const auto mix = synth.getCurrentMix();
    A6Sysex::MixChannelData channel;
    ASSERT_TRUE (A6Sysex::extractMixChannelData (mix, 3, channel));
    EXPECT_EQ (channel.lowKey, 36);
    ASSERT_TRUE (A6Sysex::extractMixChannelData (mix, 0, channel));
    EXPECT_TRUE (channel.useKeys);
    EXPECT_FALSE (channel.enabled);
}

TEST_F (SimulatedA6Test, RecordsWhatItDoesNotUnderstandAndAnswersNothing)
{
    const Bytes unknownRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x55, 0x00, 0xF7 };
    const Bytes otherMaker { 0xF0, 0x43, 0x10, 0xF7 };
    synth.sendToSynth (unknownRequest);
    synth.sendToSynth (otherMaker);
    synth.sendToSynth ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x05, 0xF7 }); // no bank 5
    synth.advanceBy (100.0);

    // Three different reasons lead to the same list: an unknown opcode, another manufacturer's ID,
    // and a known opcode with a bank out of range.
    ASSERT_EQ (synth.getUnknown().size(), 3u);
    EXPECT_EQ (synth.getUnknown()[0].bytes, unknownRequest);
    EXPECT_TRUE (editor.deliveries.empty());
}

TEST_F (SimulatedA6Test, EchoesNrpnsAsAsked)
{
    // Limits the echo to parameter 3610, with the value as sent (nullopt) and a 50 ms delay, so
    // 3609 must bring nothing back.
    synth.setNrpnEcho (true, { 3610 }, std::nullopt, 50.0);
    sendShortMessages (nrpn (2, 3609, 10));
    sendShortMessages (nrpn (2, 3610, 20));
    // The second NRPN is in at 7.68 ms; its echo starts 50 ms later, and its
    // first message takes 0.96 ms.
    synth.advanceBy (7.68 + 50.0 + 0.95);
    EXPECT_TRUE (editor.deliveries.empty());
    synth.advanceBy (3.0);

    Bytes echoed;
    for (const auto& message : editor.messages())
        echoed.insert (echoed.end(), message.begin(), message.end());
    EXPECT_EQ (echoed, nrpn (2, 3610, 20));

    editor.deliveries.clear();
    // An empty set puts no limit on the parameter number, and 7 replaces the value: 99 goes in and
    // 7 comes back.
    synth.setNrpnEcho (true, {}, 7);
    synth.setProgramChangeEcho (true);
    sendShortMessages (nrpn (1, 100, 99));
    synth.sendToSynth ({ 0xC0, 12 });
    synth.advanceBy (100.0);
    Bytes all;
    for (const auto& message : editor.messages())
        all.insert (all.end(), message.begin(), message.end());
    auto expected = nrpn (1, 100, 7);
    expected.insert (expected.end(), { 0xC0, 12 });
    EXPECT_EQ (all, expected);
}

TEST_F (SimulatedA6Test, SpeaksUnprompted)
{
    synth.setGlobalSettings ({ 3, 1, 0 });
    // What the synth says by itself also changes its own state, as the checks on parameter, bank
    // and program show. With bank select type 0 both controllers go out before the program change,
    // here on channel 3 (0xB2, 0xC2).
    synth.sendFrontPanelNrpn (3, 1983, 2000);
    synth.sendProgramChangeWithBankSelect (1, 64);
    synth.advanceBy (100.0);

    Bytes all;
    for (const auto& message : editor.messages())
        all.insert (all.end(), message.begin(), message.end());
    auto expected = nrpn (3, 1983, 2000);
    expected.insert (expected.end(), { 0xB2, 0, 0, 0xB2, 32, 1, 0xC2, 64 });
    EXPECT_EQ (all, expected);
    EXPECT_EQ (synth.getParameterValue (3, 1983), 2000);
    EXPECT_EQ (synth.getCurrentBank(), 1);
    EXPECT_EQ (synth.getCurrentProgram(), 64);

    editor.deliveries.clear();
    synth.clearRecords();
    synth.sendEditBuffer();
    synth.sendRawBytes ({ 0xFE });
    synth.advanceBy (1000.0);
    ASSERT_EQ (editor.deliveries.size(), 2u);
    EXPECT_EQ (editor.deliveries[0].bytes, synth.makeEditBufferDump());
    EXPECT_EQ (editor.deliveries[1].bytes, (Bytes { 0xFE }));
    EXPECT_EQ (synth.getSent().size(), 2u);
}

TEST_F (SimulatedA6Test, MessagesQueueBackToBackOnTheWire)
{
    // Both are queued at time 0, but the second starts when the first has left the wire, so they
    // end at 0.64 and 1.28 ms.
    synth.sendRawBytes ({ 0xC0, 1 });
    synth.sendRawBytes ({ 0xC0, 2 });
    synth.advanceBy (10.0);
    ASSERT_EQ (editor.deliveries.size(), 2u);
    EXPECT_DOUBLE_EQ (editor.deliveries[0].timeMs, 0.64);
    EXPECT_DOUBLE_EQ (editor.deliveries[1].timeMs, 1.28);
}

TEST_F (SimulatedA6Test, FaultsDoWhatTheySay)
{
    const Bytes pc1 { 0xC0, 1 }, pc2 { 0xC0, 2 }, pc3 { 0xC0, 3 };
    // Index 5 is the opcode 0x7E, and index 7 the data byte 0x02 that the corrupt rules change.
    const Bytes sysex { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x7E, 0x01, 0x02, 0x03, 0xF7 };

    struct Case
    {
        const char* label;
        Fault rule;
        std::vector<Bytes> send;
        std::vector<Bytes> expected;
    };

    // The cases rely on the rule's defaults: one hit, no selection by message type, direction
    // towards the editor, and corruption by setting the top bit.
    auto rule = [] (Fault::Action action)
    {
        Fault f;
        f.action = action;
        return f;
    };
    auto truncated = rule (Fault::Action::truncate);
    truncated.truncateTo = 6;
    auto truncatedClosed = truncated;
    truncatedClosed.closeWithF7 = true;
    auto topBit = rule (Fault::Action::corrupt);
    topBit.byteIndex = 7;
    auto newValue = rule (Fault::Action::corrupt);
    newValue.byteIndex = 7;
    newValue.setTopBit = false;
    newValue.newValue = 0x55;
    auto split = rule (Fault::Action::split);
    // Chunks of 3 and 4 bytes, then the remaining 3. With the clock byte, 0xF8 comes at the front
    // of the second chunk.
    split.chunkSizes = { 3, 4 };
    auto splitClock = split;
    splitClock.realtimeByteInside = true;
    auto interrupted = rule (Fault::Action::interrupt);
    // 0x90 goes in before index 5 and nothing is removed, so the message grows from 10 to 11
    // bytes.
    interrupted.byteIndex = 5;
    interrupted.interruptStatus = 0x90;
    auto twoDropped = rule (Fault::Action::drop);
    twoDropped.count = 2;
    auto programChangesOnly = rule (Fault::Action::drop);
    programChangesOnly.select = Fault::Select::programChanges;
    // -1 sets no limit: both program changes are dropped and the SysEx between them passes.
    programChangesOnly.count = -1;
    auto opcodeOnly = rule (Fault::Action::drop);
    opcodeOnly.select = Fault::Select::sysexOpcode;
    opcodeOnly.opcode = 0x7E;

    const std::vector<Case> cases {
        { "drop", rule (Fault::Action::drop), { pc1, pc2 }, { pc2 } },
        { "drop the next two", twoDropped, { pc1, pc2, pc3 }, { pc3 } },
        { "drop program changes", programChangesOnly, { pc1, sysex, pc2 }, { sysex } },
        { "drop one opcode", opcodeOnly, { pc1, sysex }, { pc1 } },
        { "truncate", truncated, { sysex }, { Bytes (sysex.begin(), sysex.begin() + 6) } },
        { "truncate and close", truncatedClosed, { sysex }, { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x7E, 0xF7 } } },
        { "corrupt the top bit",
          topBit,
          { sysex },
          { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x7E, 0x01, 0x82, 0x03, 0xF7 } } },
        { "corrupt the value",
          newValue,
          { sysex },
          { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x7E, 0x01, 0x55, 0x03, 0xF7 } } },
        { "reorder", rule (Fault::Action::reorder), { pc1, pc2, pc3 }, { pc2, pc1, pc3 } },
        { "duplicate", rule (Fault::Action::duplicate), { pc1, pc2 }, { pc1, pc1, pc2 } },
        { "split", split, { sysex }, { { 0xF0, 0x00, 0x00 }, { 0x0E, 0x1D, 0x7E, 0x01 }, { 0x02, 0x03, 0xF7 } } },
        { "split with a clock byte",
          splitClock,
          { sysex },
          { { 0xF0, 0x00, 0x00 }, { 0xF8, 0x0E, 0x1D, 0x7E, 0x01 }, { 0x02, 0x03, 0xF7 } } },
        { "interrupt",
          interrupted,
          { sysex },
          { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x90, 0x7E, 0x01, 0x02, 0x03, 0xF7 } } },
    };

    for (const auto& c : cases)
    {
        // Without this reset the unlimited rule would go on dropping program changes in later
        // cases. The clock is not reset, so the cases compare bytes and not times.
        synth.clearFaults();
        synth.clearRecords();
        editor.deliveries.clear();
        synth.addFault (c.rule);
        for (const auto& message : c.send)
            synth.sendRawBytes (message);
        synth.advanceBy (100.0);
        EXPECT_EQ (editor.messages(), c.expected) << c.label;
        EXPECT_FALSE (synth.getInjectedFaults().empty()) << c.label;
        EXPECT_EQ (synth.getInjectedFaults().front().action, c.rule.action) << c.label;
    }
}

TEST_F (SimulatedA6Test, ADelayedMessageHoldsTheWire)
{
    Fault delayed;
    delayed.action = Fault::Action::delay;
    // The delay also holds up what follows: the first message ends at 30 + 0.64 ms, and the second
    // 0.64 ms later instead of overtaking it.
    delayed.delayMs = 30.0;
    synth.addFault (delayed);
    synth.sendRawBytes ({ 0xC0, 1 });
    synth.sendRawBytes ({ 0xC0, 2 });
    synth.advanceBy (100.0);
    ASSERT_EQ (editor.deliveries.size(), 2u);
    EXPECT_DOUBLE_EQ (editor.deliveries[0].timeMs, 30.64);
    EXPECT_DOUBLE_EQ (editor.deliveries[1].timeMs, 31.28);
    ASSERT_EQ (synth.getInjectedFaults().size(), 1u);
    EXPECT_EQ (synth.getInjectedFaults()[0].original, (Bytes { 0xC0, 1 }));
}

TEST_F (SimulatedA6Test, FaultsOnTheWayInChangeWhatTheSynthTakes)
{
    Fault dropped;
    // Acts before the synth records a message as received, so the request leaves no trace but the
    // injected fault.
    dropped.direction = Fault::Direction::toSynth;
    dropped.select = Fault::Select::sysexOpcode;
    dropped.opcode = 0x03;
    synth.addFault (dropped);
    synth.sendToSynth (simulatedEditBufferRequest);
    synth.advanceBy (2000.0);
    EXPECT_TRUE (synth.getReceived().empty());
    EXPECT_TRUE (editor.deliveries.empty());
    ASSERT_EQ (synth.getInjectedFaults().size(), 1u);
    EXPECT_EQ (synth.getInjectedFaults()[0].direction, Fault::Direction::toSynth);
}

TEST_F (SimulatedA6Test, WireDeliveriesDoNothingOnceTheSynthIsGone)
{
    auto temporary = std::make_unique<SimulatedA6> (clock);
    temporary->addListener (&editor);
    temporary->sendRawBytes ({ 0xC0, 1 });
    // The message would be complete at 0.64 ms, so its delivery is still pending when the synth is
    // destroyed. Advancing the shared clock itself then passes that moment with no synth left to
    // deliver from.
    temporary.reset();
    clock.advanceBy (10.0);
    EXPECT_TRUE (editor.deliveries.empty());
}

TEST_F (SimulatedA6Test, TheDeliveryThreadHandsOverOnItsOwnThread)
{
    synth.startDeliveryThread();
    synth.sendToSynth (simulatedEditBufferRequest);
    synth.advanceBy (1000.0);
    // Waiting comes before stopping, and stopping before reading: the other thread hands over the
    // dump, due at 754.24 ms, and deliveries is read below without its lock.
    synth.waitUntilDelivered();
    synth.stopDeliveryThread();

    ASSERT_EQ (editor.deliveries.size(), 1u);
    EXPECT_NE (editor.deliveries[0].thread, std::this_thread::get_id());
    EXPECT_EQ (editor.deliveries[0].bytes.size(), 2349u);
}
