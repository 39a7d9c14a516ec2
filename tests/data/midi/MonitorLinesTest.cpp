/*
 * Covers the text shown in a MIDI monitor and the queue that holds it. The formatting functions
 * turn raw bytes or a decoded NRPN into finished lines, each ending in its own newline. The queue
 * accepts such lines from several threads while an atomic flag is on, keeps at most 200, and hands
 * them over as one string that empties it.
 */
#include "data/midi/A6MonitorLines.h"
#include "data/params/A6Parameters.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// Takes the vector by value so that a test can pass a braced byte list directly.
juce::String lineFor (std::vector<uint8_t> bytes, const char* prefix = "MIDI Input")
{
    return A6MonitorLines::makeMidiLogLine (prefix, bytes.data(), (int) bytes.size());
}
} // namespace

TEST (MonitorLines, DescribesEveryKindOfMessage)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    // The channel is the low half of the status byte plus 1, so 0x91 prints ch=2. A Note On with
    // velocity 0 is reported as Note Off. The SysEx count leaves out F0 and F7, hence 6, though
    // the dump after it shows all eight bytes. The pitch wheel joins two 7-bit halves, low one
    // first: 0x01 + 0x40 * 128 = 8193.
    const std::vector<Case> cases {
        { { 0xB0, 0x63, 0x05 }, "MIDI Input: CC ch=1 cc=99 value=5 bytes=B0 63 05\n" },
        { { 0x91, 0x3C, 0x64 }, "MIDI Input: Note On ch=2 note=60 velocity=100.000 bytes=91 3C 64\n" },
        { { 0x91, 0x3C, 0x00 }, "MIDI Input: Note Off ch=2 note=60 velocity=0.000 bytes=91 3C 00\n" },
        { { 0x8F, 0x40, 0x7F }, "MIDI Input: Note Off ch=16 note=64 velocity=127.000 bytes=8F 40 7F\n" },
        { { 0xC2, 0x05 }, "MIDI Input: Program Change ch=3 program=5 bytes=C2 05\n" },
        { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 },
          "MIDI Input: SysEx bytes=6 bytes=F0 00 00 0E 1D 03 10 F7\n" },
        { { 0xA3, 0x30, 0x22 }, "MIDI Input: Aftertouch ch=4 note=48 value=34 bytes=A3 30 22\n" },
        { { 0xD0, 0x11 }, "MIDI Input: Channel Pressure ch=1 value=17 bytes=D0 11\n" },
        { { 0xE0, 0x01, 0x40 }, "MIDI Input: Pitch Wheel ch=1 value=8193 bytes=E0 01 40\n" },
        { { 0xF8 }, "MIDI Input: Other bytes=F8\n" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (lineFor (c.bytes), c.expected);

    EXPECT_EQ (lineFor ({ 0xB5, 0x26, 0x7F }, "MIDI Output"), "MIDI Output: CC ch=6 cc=38 value=127 bytes=B5 26 7F\n");
}

TEST (MonitorLines, AForeignSysExDuringTheSyncShowsItsFirst24BytesAndSaysItDoesNotCount)
{
    // With 30 bytes the message is longer than the 24 that are printed, so the line must end in
    // "...". The second byte makes it fail the A6 check, which yields A6=no and the extra
    // explanatory line.
    std::vector<uint8_t> foreign (30, 0x11);
    foreign.front() = 0xF0;
    foreign[1] = 0x43; // another maker's id
    foreign.back() = 0xF7;

    const auto text = A6MonitorLines::makeSyncSysExLogLine (foreign.data(), 30, true, 2);
    EXPECT_EQ (text, "SYNC: received SysEx bytes=30 response=2 A6=no first-bytes=F0 43 11 11 11 11 11 11 11 11 11 11 "
                     "11 11 11 11 11 11 11 11 11 11 11 11 ...\n"
                     "SYNC: unclassified SysEx logged during sync; edit-buffer progress is only advanced by parsed "
                     "Program edit-buffer dumps.\n");
}

TEST (MonitorLines, AnA6SysExOutsideTheSyncShowsItsOpcodeAndNoSecondLine)
{
    // The opcode and sub fields are the sixth and seventh bytes, right after the five-byte A6
    // header. With the sync flag false, the response field is absent too.
    const std::vector<uint8_t> request { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x02, 0xF7 };
    EXPECT_EQ (A6MonitorLines::makeSyncSysExLogLine (request.data(), 8, false, 0),
               "SYNC: received SysEx bytes=8 A6=yes opcode=0x0A sub=0x02 first-bytes=F0 00 00 0E 1D 0A 02 F7\n");
}

TEST (MonitorLines, DecodedNrpnNamesTheEnvelopeLoopStageAndMarksAConfirmation)
{
    A6DecodedNrpn decoded;
    decoded.complete = true;
    decoded.channel = 1;
    decoded.nrpn = 2980;
    decoded.value = 3300;
    // The value is split into 7-bit halves: 3300 = 25 * 128 + 100, which is where msb=25 and
    // lsb=100 in the expected text come from.
    decoded.dataMsb = 3300 >> 7;
    decoded.dataLsb = 3300 & 0x7F;

    // The two -1 arguments stand where the later calls pass the last sent NRPN and value. Neither
    // can equal the decoded pair, so no confirmation is added.
    const auto line = A6MonitorLines::makeDecodedNrpnLogLine (decoded, -1, -1, 0);
    EXPECT_TRUE (line.startsWith ("Decoded NRPN: ch=1 parameter=2980 name=\""));
    EXPECT_TRUE (line.contains (" env-loop=\"ENV3 Loop End -> RELEASE 1\" value=3300 msb=25 lsb=100\n"));
    EXPECT_FALSE (line.contains ("confirmation"));

    EXPECT_TRUE (A6MonitorLines::makeDecodedNrpnLogLine (decoded, 2980, 3300, 0)
                     .endsWith ("lsb=100  confirmation-of-last-send\n"));
    // The parameter number matches but the value is off by one. Both have to agree before the line
    // is marked as a confirmation.
    EXPECT_FALSE (A6MonitorLines::makeDecodedNrpnLogLine (decoded, 2980, 3301, 0).contains ("confirmation"));
}

TEST (MonitorLines, EnvelopeLoopLabelsTakeTheNearestPointAndTheLowerOnATie)
{
    // Raw values 414 and 415 straddle the border between two labels. Values outside the scale are
    // not rejected: -50 gets the first label and 9000 the last.
    EXPECT_EQ (A6MonitorLines::envelopeLoopStartLabelForRawValue (414), "DELAY");
    EXPECT_EQ (A6MonitorLines::envelopeLoopStartLabelForRawValue (415), "ATTACK");
    EXPECT_EQ (A6MonitorLines::envelopeLoopStartLabelForRawValue (-50), "DELAY");
    EXPECT_EQ (A6MonitorLines::envelopeLoopStartLabelForRawValue (9000), "SUSTAIN");
    EXPECT_EQ (A6MonitorLines::envelopeLoopEndLabelForRawValue (4095), "RELEASE 2");
    EXPECT_EQ (A6MonitorLines::envelopeLoopTypeLabelForRawValue (684), "FORWARD");
    EXPECT_EQ (A6MonitorLines::envelopeLoopTypeLabelForRawValue (685), "REVERSE");
    EXPECT_EQ (A6MonitorLines::envelopeLoopTypeLabelForRawValue (4095), "ROCK N' ROLL");
}

TEST (MonitorLines, DiagnosticNamesComeFromTheFirstSourceThatKnowsTheNrpn)
{
    EXPECT_EQ (A6MonitorLines::getDiagnosticNameForNrpn (2967, 0, 0), "ENV 3 Loop/Page");
    EXPECT_EQ (A6MonitorLines::getDiagnosticNameForNrpn (1983, 2048, 0), "OSC1 MOD1 LEVEL");
    // Portamento's tab sends its switch and its source on one NRPN: the
    // value tells which one it is.
    EXPECT_EQ (A6MonitorLines::getDiagnosticNameForNrpn (3977, 1, 0), "PORTAMENTO MOD ENABLE");
    // NRPN 3977 with value 1 reads as the switch, and with 300 as the source.
    EXPECT_EQ (A6MonitorLines::getDiagnosticNameForNrpn (3977, 300, 0), "PORTAMENTO MOD SOURCE");
    EXPECT_EQ (A6MonitorLines::getDiagnosticNameForNrpn (3072, 0, 0), "VOICE MIX LEVEL");
    EXPECT_EQ (A6MonitorLines::getDiagnosticNameForNrpn (3603, 0, 0), "DIGITAL EFFECTS SELECTION");
    // An NRPN that no source knows gives an empty string, not a placeholder name.
    EXPECT_TRUE (A6MonitorLines::getDiagnosticNameForNrpn (16000, 0, 0).isEmpty());

    // A table parameter is named by the table.
    const auto* row = findA6ParameterById ("performance.tempo");
    // Stops the test here if the id is not in the table, because the next line dereferences the
    // pointer.
    ASSERT_NE (row, nullptr);
    EXPECT_EQ (A6MonitorLines::getDiagnosticNameForNrpn (row->nrpn, 0, 0), row->name);
}

TEST (MonitorLineQueue, KeepsTheNewest200)
{
    std::atomic<bool> logEnabled { true };
    A6MonitorLineQueue queue (logEnabled);
    for (int i = 0; i < 250; ++i)
        queue.queueMonitorLine ("line " + juce::String (i) + "\n");

    EXPECT_EQ (queue.size(), 200);
    const auto joined = queue.takeJoinedLines();
    EXPECT_TRUE (joined.startsWith ("line 50\nline 51\n"));
    EXPECT_TRUE (joined.endsWith ("line 249\n"));
    EXPECT_EQ (queue.size(), 0);
    EXPECT_TRUE (queue.takeJoinedLines().isEmpty());
}

TEST (MonitorLineQueue, DropsLinesWhileLoggingIsOff)
{
    std::atomic<bool> logEnabled { false };
    A6MonitorLineQueue queue (logEnabled);
    queue.queueMonitorLine ("lost\n");
    EXPECT_EQ (queue.size(), 0);

    // The same queue object sees the flag change, so logging can be switched on after
    // construction. The line queued earlier was discarded and does not turn up later.
    logEnabled = true;
    queue.queueMonitorLine ("kept\n");
    EXPECT_EQ (queue.takeJoinedLines(), "kept\n");
}

TEST (MonitorLineQueue, TakesLinesFromManyThreadsWithoutLosingTheBound)
{
    std::atomic<bool> logEnabled { true };
    A6MonitorLineQueue queue (logEnabled);
    std::vector<std::thread> producers;
    // Each thread uses the queue by reference but has its own copy of t, since the loop variable
    // changes while the threads run. They must be joined before the queue goes out of scope.
    for (int t = 0; t < 4; ++t)
        producers.emplace_back (
            [&queue, t]
            {
                for (int i = 0; i < 500; ++i)
                    queue.queueMonitorLine ("t" + juce::String (t) + "\n");
            });

    int taken = 0;
    // Each line is "t", one digit and a newline, so the length divided by 3 is the number of
    // lines. Taking while the producers run exercises both sides at once.
    for (int i = 0; i < 50; ++i)
        taken += queue.takeJoinedLines().length() / 3;
    for (auto& producer : producers)
        producer.join();
    // Once the producers are joined nothing more can arrive, so this take collects the remainder.
    taken += queue.takeJoinedLines().length() / 3;

    // Four threads with 500 lines each give the upper limit of 2000. The lower limit holds because
    // a line is dropped only when 200 are already waiting, and those are either taken or replaced
    // one for one.
    EXPECT_LE (taken, 2000);
    EXPECT_GE (taken, 200);
}
