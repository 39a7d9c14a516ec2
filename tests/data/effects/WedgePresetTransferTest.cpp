/*
 * Runs a transfer against an environment that only records, and compares the recorded sends,
 * overlay texts, log lines and hide times with exact values. start() sends the effect selection at
 * once; the rest happens inside clock.advanceBy(), which lets the due steps run and call the
 * environment back. Transfer and environment share the harness's clock, so a test must advance it
 * before it can expect anything beyond the selection.
 */
#include "data/effects/WedgePresetTransfer.h"
#include "SimulatedTimeSource.h"

#include <gtest/gtest.h>

// The Wedge preset transfer's timeline on a simulated clock: what leaves
// when, the overlay's texts, the echo guard, and what a second selection or
// a lost output does to it.

namespace
{
// Keeps what the transfer hands out, in call order. The clock must be set before the first send or
// hide, since those stamp their entries with its time.
struct RecordingTransferEnvironment : WedgePresetTransfer::Environment
{
    // Settings and SysEx share one list so that their order can be checked. A SysEx entry has nrpn
    // and value -1, a setting has empty bytes; the tests tell them apart by that.
    struct Sent
    {
        double atMs;
        juce::String name; // empty for the SysEx
        int nrpn, value;
        std::vector<uint8_t> bytes;
    };
    SimulatedTimeSource* clock = nullptr;
    bool outputAvailable = true;
    bool diagnostic = false;
    std::vector<Sent> sent;
    juce::StringArray log;
    juce::String title;
    bool overlayVisible = false;
    std::vector<std::pair<double, juce::String>> progress; // fraction and status, in order
    std::vector<double> hiddenAtMs;

    bool isMidiOutputAvailable() const override { return outputAvailable; }
    void sendInterfaceNrpn (const juce::String& name, int nrpn, int value) override
    {
        sent.push_back ({ clock->nowMs(), name, nrpn, value, {} });
    }
    void sendMidiMessage (const uint8_t* bytes, int size) override
    {
        sent.push_back ({ clock->nowMs(), {}, -1, -1, std::vector<uint8_t> (bytes, bytes + size) });
    }
    bool isDiagnosticMode() const override { return diagnostic; }
    void appendLog (const juce::String& text) override { log.add (text); }
    void showTransferOverlay (const juce::String& t) override
    {
        title = t;
        overlayVisible = true;
    }
    void setTransferOverlayProgress (double fraction, const juce::String& status) override
    {
        progress.emplace_back (fraction, status);
    }
    void hideTransferOverlay() override
    {
        // Counts only a change from shown to hidden, so a repeated hide leaves no entry and
        // hiddenAtMs has one time per overlay that was really taken down.
        if (overlayVisible)
            hiddenAtMs.push_back (clock->nowMs());
        overlayVisible = false;
    }
};

// The member order matters: environment takes the address of clock, and transfer is built from the
// three members above it, so it comes last and is destroyed first.
struct TransferHarness
{
    SimulatedTimeSource clock;
    WedgePresetEchoGuard guard;
    RecordingTransferEnvironment environment = [this]
    {
        RecordingTransferEnvironment e;
        e.clock = &clock;
        return e;
    }();
    WedgePresetTransfer transfer { guard, clock, environment };

    static const A6WedgePresets::WedgeA6Preset& record (int preset)
    {
        const auto* found = A6WedgePresets::findEmbeddedWedgeA6Preset (preset);
        EXPECT_NE (found, nullptr);
        return *found;
    }

    // Send times of the settings and the SysEx, relative to the start.
    std::vector<double> sendTimes (double startMs) const
    {
        std::vector<double> times;
        for (const auto& s : environment.sent)
            times.push_back (s.atMs - startMs);
        return times;
    }
};

// googletest builds a new fixture for each test, so clock, guard and records start fresh. Tests
// that need several runs make further TransferHarness objects of their own.
struct TransferSteps : ::testing::Test, TransferHarness
{
};
} // namespace

TEST_F (TransferSteps, SixteenSettingsLeaveInStepsOfThreeThenTheConfigScreen)
{
    const auto& concertHall = record (0);
    // The loops and indices below rely on 16 settings, so another count ends the test here.
    ASSERT_EQ (concertHall.settings.size(), 16u);
    const auto start = clock.nowMs();
    ASSERT_TRUE (transfer.start (concertHall));
    EXPECT_TRUE (transfer.isRunning());
    EXPECT_EQ (environment.title, "Sending Wedge 000");
    clock.advanceBy (1000);

    // The selection at once, then 3,3,3,3,3,1 from 80 ms on, every 18 ms.
    std::vector<double> expected { 0 };
    for (auto step = 0; step < 6; ++step)
        for (auto i = 0; i < (step < 5 ? 3 : 1); ++i)
            expected.push_back (80 + 18 * step);
    // The SysEx takes the step after the last setting: 80 + 18 x 6 = 188. With it the list has 1 +
    // 16 + 1 = 18 sends, and the comparison fails on an extra or missing one.
    expected.push_back (188);
    EXPECT_EQ (sendTimes (start), expected);
    EXPECT_EQ (environment.sent[0].name, "WEDGE PRESET DIGITAL EFFECT");
    EXPECT_EQ (environment.sent[0].nrpn, 3603);
    EXPECT_EQ (environment.sent[0].value, 0);
    EXPECT_EQ (environment.sent[1].name, "WEDGE PRESET " + juce::String (concertHall.name));
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ (std::make_pair (environment.sent[i + 1].nrpn, environment.sent[i + 1].value),
                   concertHall.settings[i]);
    EXPECT_EQ (environment.sent.back().bytes, std::vector<uint8_t> (WedgePresetTransfer::configScreenSysEx.begin(),
                                                                    WedgePresetTransfer::configScreenSysEx.end()));

    // 1/18 after the selection, 4/18 ... 17/18, then 1 with the time taken.
    ASSERT_EQ (environment.progress.size(), 8u);
    EXPECT_DOUBLE_EQ (environment.progress[0].first, 1.0 / 18.0);
    EXPECT_EQ (environment.progress[0].second, "A6 effect selected; sending settings...");
    EXPECT_DOUBLE_EQ (environment.progress[1].first, 4.0 / 18.0);
    EXPECT_EQ (environment.progress[1].second,
               juce::String (juce::CharPointer_UTF8 ("Sending setting 3 of 16 \xc2\xb7 about 0.2 seconds total")));
    EXPECT_EQ (environment.progress[5].second.upToFirstOccurrenceOf (" \xc2\xb7", false, false),
               "Sending setting 15 of 16");
    EXPECT_DOUBLE_EQ (environment.progress[6].first, 17.0 / 18.0);
    EXPECT_EQ (environment.progress[6].second, "Settings sent; opening the A6 Digital Effects CONFIG screen...");
    EXPECT_DOUBLE_EQ (environment.progress[7].first, 1.0);
    EXPECT_EQ (environment.progress[7].second, juce::String (concertHall.name) + " sent to A6 in 188 ms.");
    EXPECT_EQ (environment.log.joinIntoString ({}),
               "WEDGE PRESET: " + juce::String (concertHall.name) + " transfer complete in 188 ms.\n");
    EXPECT_FALSE (transfer.isRunning());
    ASSERT_EQ (environment.hiddenAtMs.size(), 1u);
    // 188 ms for the transfer plus 650 ms in which the finished text stays up.
    EXPECT_DOUBLE_EQ (environment.hiddenAtMs[0] - start, 838);
}

// Preset 34 has 8 settings and preset 124 has 24, so their SysEx falls at 80 + 18 x 3 = 134 ms and
// 80 + 18 x 8 = 224 ms, which fits the estimates of 0.1 and 0.2 seconds.
TEST_F (TransferSteps, ShorterAndLongerPresetsStepAndEstimateByTheirCount)
{
    struct Case
    {
        int preset;
        std::vector<int> steps;
        const char* seconds;
    };
    const Case cases[] = { { 34, { 3, 3, 2 }, "0.1" }, { 124, { 3, 3, 3, 3, 3, 3, 3, 3 }, "0.2" } };
    for (const auto& c : cases)
    {
        TransferHarness t;
        const auto& preset = record (c.preset);
        t.transfer.start (preset);
        t.clock.advanceBy (1000);
        std::vector<int> steps;
        // Drops the SysEx by its nrpn of -1 and the selection by its time of 0. The times are
        // taken as they stand, so this needs the new harness's clock to start at 0.
        for (const auto& s : t.environment.sent)
            if (s.nrpn >= 0 && s.atMs >= 80)
            {
                const auto step = (size_t) ((s.atMs - 80) / 18);
                steps.resize (std::max (steps.size(), step + 1));
                ++steps[step];
            }
        EXPECT_EQ (steps, c.steps) << c.preset;
        EXPECT_TRUE (t.environment.progress[1].second.endsWith ("about " + juce::String (c.seconds) + " seconds total"))
            << c.preset;
    }
    EXPECT_EQ (WedgePresetTransfer::selectionValueFor (1), 142);
    EXPECT_EQ (WedgePresetTransfer::selectionValueFor (28), 3954);
    EXPECT_EQ (WedgePresetTransfer::selectionValueFor (40), 3954);
}

// The guard has two windows: 1200 ms in which it holds back a guarded number whatever its value,
// and 5000 ms for the very value that was sent. The last millisecond of each still counts.
TEST_F (TransferSteps, TheGuardHoldsEchoesDuringTheTransferAndAfterIt)
{
    const auto& concertHall = record (0);
    const auto [gridNrpn, gridValue] = concertHall.settings.back();
    ASSERT_TRUE (WedgePresetEchoGuard::isGuardedNrpn (gridNrpn));
    transfer.start (concertHall);
    const auto armedAt = clock.currentTimeMillis();
    EXPECT_TRUE (guard.shouldSuppressEcho (3603, 999, armedAt + 1200));
    EXPECT_FALSE (guard.shouldSuppressEcho (3604, 0, armedAt));

    clock.advanceBy (188); // the finish extends both windows
    const auto finishedAt = clock.currentTimeMillis();
    EXPECT_TRUE (guard.shouldSuppressEcho (gridNrpn, gridValue + 1, finishedAt + 1200));
    EXPECT_FALSE (guard.shouldSuppressEcho (gridNrpn, gridValue + 1, finishedAt + 1201));
    EXPECT_TRUE (guard.shouldSuppressEcho (gridNrpn, gridValue, finishedAt + 5000));
    EXPECT_FALSE (guard.shouldSuppressEcho (gridNrpn, gridValue, finishedAt + 5001));

    // A cancel disarms it.
    transfer.cancel();
    // 100 ms after the finish both windows would still be open, so only the cancel explains the
    // answer; it takes effect even though the transfer has already finished.
    EXPECT_FALSE (guard.shouldSuppressEcho (3603, 0, finishedAt + 100));
}

TEST_F (TransferSteps, ANewSelectionCutsTheRunningTransferAndKeepsItsOverlay)
{
    // At 100 ms: the first preset's remaining settings, SysEx and finish never come.
    transfer.start (record (0));
    clock.advanceBy (100);
    // Seven sends by now: the selection and the steps at 80 and 98 ms. The index also marks where
    // the second transfer begins.
    const auto sentBefore = environment.sent.size();
    transfer.cancel();
    transfer.start (record (34));
    clock.advanceBy (1000);
    for (size_t i = sentBefore; i < environment.sent.size(); ++i)
        EXPECT_NE (environment.sent[i].name, "WEDGE PRESET " + juce::String (record (0).name));
    EXPECT_EQ (environment.sent[sentBefore].nrpn, 3603);
    EXPECT_EQ (environment.sent[sentBefore].value,
               WedgePresetTransfer::selectionValueFor (record (34).effectOrderIndex));
    EXPECT_EQ (environment.log.size(), 1) << "one finish only";

    // At 300 ms after a finished transfer: the earlier hiding (due at 838)
    // does not hide the second transfer's overlay early.
    TransferHarness t;
    const auto t0 = t.clock.nowMs();
    t.transfer.start (record (0));
    t.clock.advanceBy (300);
    t.transfer.cancel();
    t.transfer.start (record (124));
    t.clock.advanceBy (838 - 300 - 1);
    EXPECT_TRUE (t.environment.overlayVisible);
    t.clock.advanceBy (2000);
    ASSERT_EQ (t.environment.hiddenAtMs.size(), 2u);
    EXPECT_DOUBLE_EQ (t.environment.hiddenAtMs[0] - t0, 300) << "the cancel";
    // 300 + 80 + 144 + 650 = 1174 ms. Had the old hiding survived, 838 would stand here instead.
    EXPECT_DOUBLE_EQ (t.environment.hiddenAtMs[1] - t0, 300 + 80 + 18 * 8 + 650);
}

// A loss is noticed only when the next step comes due, and the text depends on that step: lost at
// 90 ms, the settings step at 98 ms reports it; lost at 175 ms, after the last setting at 170, the
// SysEx step at 188 ms does.
TEST_F (TransferSteps, ALostOutputEndsTheTransferWithItsText)
{
    struct Case
    {
        double loseAtMs;
        const char* text;
    };
    const Case cases[] = { { 90, "MIDI output closed before the preset finished." },
                           { 175, "MIDI output closed before the Digital Effects CONFIG screen selection." } };
    for (const auto& c : cases)
    {
        TransferHarness t;
        const auto start = t.clock.nowMs();
        t.transfer.start (record (0));
        t.clock.advanceBy (c.loseAtMs);
        t.environment.outputAvailable = false;
        t.clock.advanceBy (2000);
        EXPECT_EQ (t.environment.progress.back(), std::make_pair (0.0, juce::String (c.text)));
        EXPECT_EQ (t.environment.log.joinIntoString ({}), "WEDGE PRESET: " + juce::String (c.text) + "\n");
        EXPECT_TRUE (t.environment.sent.back().bytes.empty()) << "no SysEx";
        ASSERT_EQ (t.environment.hiddenAtMs.size(), 1u);
        // Finished at the next step after the loss, hidden 1600 ms later.
        const auto finishedAt = c.loseAtMs < 170 ? 98.0 : 188.0;
        // An error text stays up for 1600 ms, against 650 after a success; the two cases end at
        // 1698 and 1788 ms.
        EXPECT_DOUBLE_EQ (t.environment.hiddenAtMs[0] - start, finishedAt + 1600) << c.text;
    }

    // Without an output nothing starts at all.
    environment.outputAvailable = false;
    EXPECT_FALSE (transfer.start (record (0)));
    EXPECT_TRUE (environment.sent.empty());
    EXPECT_FALSE (environment.overlayVisible);
    EXPECT_EQ (environment.log.joinIntoString ({}),
               "WEDGE PRESET 000 " + juce::String (record (0).name)
                   + " applied to the editor; MIDI output is not open, so nothing was sent to the A6.\n");
}
