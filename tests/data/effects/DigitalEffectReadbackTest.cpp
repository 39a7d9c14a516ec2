/*
 * Drives the digital effect readback through whole scenarios without waiting for real time, from
 * scheduling to the hiding of the overlay. The timed steps run while a test advances the clock.
 * They reach the outside through an environment that records what it is told and marks the shared
 * link as busy when a request goes out. Nothing answers by itself, so a request stays outstanding
 * until a test takes it or 6000 ms pass. Where a deadline matters, the tests look one millisecond
 * before it and again on it.
 */
#include "data/effects/DigitalEffectReadback.h"
#include "SimulatedTimeSource.h"

#include <gtest/gtest.h>

// The readback's timed steps on a simulated clock: the overlay texts, the
// request, the retries, the time-out and which request each step may claim.
// The answer's own completion is the window's (PumpTest, EffectsReadbackTest).

namespace
{
// Stands in for the application around the readback. A test sets selected and outputAvailable as
// inputs, and the readback's calls fill the other fields. The clock and link pointers must be set
// before a request is made, and the clock before the overlay is hidden, since those calls use
// them.
struct RecordingReadbackEnvironment : DigitalEffectReadback::Environment
{
    int selected = 0;
    bool outputAvailable = true;
    bool overlayVisible = false;
    double fraction = 0.0;
    juce::String status;
    juce::StringArray log;
    struct Request
    {
        int effect, readbackId;
        double atMs;
    };
    std::vector<Request> requests;
    SimulatedTimeSource* clock = nullptr;
    A6MidiLinkState* link = nullptr;
    // A list rather than a single time, so that a test can tell that the overlay was hidden
    // exactly once.
    std::vector<double> hiddenAtMs;

    int getSelectedDigitalEffectIndex() const override { return selected; }
    bool isMidiOutputAvailable() const override { return outputAvailable; }
    // Leaves the link as a request on its way would: effect and serial pending, refresh flag
    // raised. The time-out looks for that pending pair, and the raised flag makes another readback
    // wait and try again.
    void requestProgramEditBuffer (const juce::String&, int effect, int readbackId) override
    {
        requests.push_back ({ effect, readbackId, clock->nowMs() });
        link->setPendingEditBufferRequestId (effect, readbackId);
        link->editBufferRefreshPending = true;
    }
    void appendLog (const juce::String& text) override { log.add (text); }
    // Stays empty unless the readback asks the page to show the program's own values, which it
    // must do after a time-out but not after the selection has moved on.
    std::vector<int> programValuesShown;
    void showProgramValuesOfEffect (int effect) override { programValuesShown.push_back (effect); }
    void showReadbackOverlay (double f, const juce::String& s) override
    {
        overlayVisible = true;
        fraction = f;
        status = s;
    }
    bool isReadbackOverlayVisible() const override { return overlayVisible; }
    // Does not look at overlayVisible, so fraction and status keep the last progress even after
    // the overlay is hidden.
    void setReadbackOverlayProgress (double f, const juce::String& s) override
    {
        fraction = f;
        status = s;
    }
    void hideReadbackOverlay() override
    {
        overlayVisible = false;
        hiddenAtMs.push_back (clock->nowMs());
    }
};

// All the objects of one scenario. They are initialised in the order declared and later ones use
// earlier ones, so the order must stay. The atomic member makes the harness non-copyable, which
// keeps the pointers inside environment from outliving their targets in a copy.
struct ReadbackHarness
{
    SimulatedTimeSource clock;
    std::atomic<bool> logEnabled { true };
    A6MidiLinkState link { logEnabled };
    // The pointers name the harness's own clock and link, not anything in the local e, so they
    // stay valid once the lambda has returned.
    RecordingReadbackEnvironment environment = [this]
    {
        RecordingReadbackEnvironment e;
        e.clock = &clock;
        e.link = &link;
        return e;
    }();
    DigitalEffectReadback readback { link, clock, environment };

    // Sets the selection first, because the request step compares it with the scheduled effect and
    // gives up on a mismatch.
    void schedule (int effect)
    {
        environment.selected = effect;
        readback.schedule (effect);
    }
};

// Puts the harness members in scope of the TEST_F bodies. As the harness is a separate struct, a
// table test can also build a fresh one for each case.
struct ReadbackSteps : ::testing::Test, ReadbackHarness
{
};
} // namespace

// One run without an answer: the request at 320 ms, the time-out at 320 + 6000 = 6320, the overlay
// hidden at 6320 + 1500 = 7820.
TEST_F (ReadbackSteps, TheRequestLeavesAfter320MsAndTheTimeOutFailsAt6320)
{
    schedule (14);
    EXPECT_TRUE (environment.overlayVisible);
    EXPECT_DOUBLE_EQ (environment.fraction, 0.12);
    EXPECT_EQ (environment.status, "Waiting for the A6 to load Multi Tap Delay...");

    clock.advanceBy (319);
    EXPECT_TRUE (environment.requests.empty());
    clock.advanceBy (1);
    ASSERT_EQ (environment.requests.size(), 1u);
    EXPECT_EQ (environment.requests[0].effect, 14);
    EXPECT_EQ (environment.requests[0].readbackId, readback.getCurrentRequestId());
    EXPECT_DOUBLE_EQ (environment.fraction, 0.52);
    EXPECT_EQ (environment.status, "Requesting the current parameter values from the A6...");

    EXPECT_TRUE (environment.programValuesShown.empty());
    clock.advanceBy (6000);
    EXPECT_EQ (environment.status, "Timed out waiting for effect data from the A6.");
    EXPECT_EQ (environment.programValuesShown, std::vector<int> { 14 }) << "the page shows what the program holds";
    EXPECT_DOUBLE_EQ (environment.fraction, 0.72);
    EXPECT_EQ (environment.log.joinIntoString ({}),
               "Digital Effects readback timed out waiting for the A6 Program edit buffer.\n");
    // The time-out also has to release the link. A flag left raised would make the next readback
    // retry until its attempts ran out.
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
    EXPECT_FALSE (link.editBufferRefreshPending.load());
    clock.advanceBy (1499);
    EXPECT_TRUE (environment.overlayVisible);
    clock.advanceBy (1);
    EXPECT_FALSE (environment.overlayVisible);
}

TEST_F (ReadbackSteps, FailuresEndWithTheirOwnTexts)
{
    struct Case
    {
        const char* name;
        std::function<void (ReadbackHarness&)> arrange;
        const char* log;
        const char* status;
        // For the blocked case this is 320 + 14 * 500 = 7320 ms, the moment of the fifteenth and
        // last attempt.
        double finishedAtMs; // after scheduling
        // Whether the page then shows what the program holds for effect 5.
        bool programValuesShown;
    };
    const Case cases[] = {
        { "no output", [] (ReadbackHarness& t) { t.environment.outputAvailable = false; },
          "Digital Effects readback could not start because no A6 MIDI output is open.\n",
          "No A6 MIDI output is open. Effect values were not loaded.", 320, true },
        // Another request stays outstanding: attempts 0..14, 500 ms apart.
        { "another request", [] (ReadbackHarness& t) { t.link.editBufferRefreshPending = true; },
          "Digital Effects readback was skipped because another A6 Program read is still active.\n",
          "Could not read the effect because another A6 data request is still active.", 320 + 14 * 500, true },
        // The selection moved on without a readback of its own: the overlay
        // must not stay up.
        { "selection changed", [] (ReadbackHarness& t) { t.environment.selected = 3; },
          "Ignored an older Digital Effects readback after the effect selection changed.\n",
          "The returned effect data did not match the selected effect.", 320, false },
    };
    for (const auto& c : cases)
    {
        ReadbackHarness t;
        t.schedule (5);
        // Arranged after scheduling, because schedule sets the selection itself; the failure then
        // has to come from what the timed step finds.
        c.arrange (t);
        const auto start = t.clock.nowMs();
        t.clock.advanceBy (c.finishedAtMs - 1);
        EXPECT_TRUE (t.environment.log.isEmpty()) << c.name;
        t.clock.advanceBy (1);
        // Joined without a separator, so a second log entry would break the equality as well.
        EXPECT_EQ (t.environment.log.joinIntoString ({}), c.log) << c.name;
        EXPECT_EQ (t.environment.status, c.status) << c.name;
        EXPECT_TRUE (t.environment.requests.empty()) << c.name;
        EXPECT_EQ (t.environment.programValuesShown,
                   c.programValuesShown ? std::vector<int> { 5 } : std::vector<int> {})
            << c.name;
        t.clock.advanceBy (1500);
        ASSERT_EQ (t.environment.hiddenAtMs.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ (t.environment.hiddenAtMs[0] - start, c.finishedAtMs + 1500) << c.name;
        // No request went out, so no time-out may be left on the clock once the overlay is hidden.
        EXPECT_EQ (t.clock.getNumPendingEvents(), 0) << c.name;
    }
}

TEST_F (ReadbackSteps, OnlyTheNewestReadbackActsAndShowsItsEffect)
{
    // The first step falls due at 320 ms and the second, scheduled at 100, at 420. By 100 + 400 =
    // 500 ms both have run, yet only effect 9 may have been requested.
    schedule (2);
    clock.advanceBy (100);
    schedule (9);
    EXPECT_EQ (environment.status, "Waiting for the A6 to load Room + Plate...");
    clock.advanceBy (400);
    ASSERT_EQ (environment.requests.size(), 1u) << "the first readback's step finds its id stale";
    EXPECT_EQ (environment.requests[0].effect, 9);

    // A finish for the stale id changes nothing, even with the overlay up.
    readback.finish (readback.getCurrentRequestId() - 1, true, "stale");
    EXPECT_EQ (environment.status, "Requesting the current parameter values from the A6...");

    // Success fills the bar and hides the overlay after 220 ms, while a failure leaves its text up
    // for 1500.
    readback.finish (readback.getCurrentRequestId(), true, "Effect parameters loaded from the A6.");
    EXPECT_DOUBLE_EQ (environment.fraction, 1.0);
    clock.advanceBy (219);
    EXPECT_TRUE (environment.overlayVisible);
    clock.advanceBy (1);
    EXPECT_FALSE (environment.overlayVisible);
    EXPECT_EQ (DigitalEffectReadback::getEffectName (29), "Digital Effect");
}

// An older readback's time-out must not claim a newer request for the same
// effect: the newer one would never finish.
TEST_F (ReadbackSteps, AnOlderTimeOutLeavesANewerSameEffectRequestWaiting)
{
    // Counted from here, the first request leaves at 320 ms, the second readback is scheduled at
    // 500, tries at 820 and again at 1320. The two time-outs are therefore due at 6320 and 7320.
    schedule (7);
    clock.advanceBy (320);
    const auto firstId = readback.getCurrentRequestId();
    // The same effect chosen again while the first request is out.
    clock.advanceBy (180);
    schedule (7);
    const auto secondId = readback.getCurrentRequestId();
    clock.advanceBy (320); // the second finds the first outstanding and waits
    ASSERT_EQ (environment.requests.size(), 1u);

    // The first answer is taken by the input side with its own serial.
    const auto first = link.takePendingEditBufferRequestId();
    EXPECT_EQ (first.readbackId, firstId);
    link.editBufferRefreshPending = false;
    clock.advanceBy (500); // the second asks now
    ASSERT_EQ (environment.requests.size(), 2u);
    EXPECT_EQ (environment.requests[1].readbackId, secondId);

    // Both requests carry effect 7, so only the serial tells them apart. A time-out that compared
    // the effect alone would clear the newer request at 6320 ms.
    clock.advanceBy (5000); // past the first time-out, 6000 ms after its request
    EXPECT_EQ (link.getPendingEditBufferRequestId(), 7) << "the newer request is still waiting";
    EXPECT_TRUE (link.editBufferRefreshPending.load());
    EXPECT_TRUE (environment.log.isEmpty());

    // The newer request times out on its own.
    clock.advanceBy (1000);
    EXPECT_EQ (link.getPendingEditBufferRequestId(), -1);
    EXPECT_EQ (environment.status, "Timed out waiting for effect data from the A6.");
}
