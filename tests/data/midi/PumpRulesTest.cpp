/*
 * Checks the rules for received values, window-size logging and sync progress by calling them
 * directly with fixed inputs. Times and ticks are passed in as arguments, so no test waits on a
 * clock. The highlight counter, the window-size log and the progress input carry state from one
 * step of a test to the next, so the order of the calls there is part of what is checked. Many of
 * the other checks run over small tables of cases.
 */
#include "data/midi/A6PumpRules.h"
#include "data/midi/A6SyncProgress.h"

#include <gtest/gtest.h>

// The pump's rules without a window: curves, the settle exceptions, the
// latched-button rule, highlight timing, the window-size line and the sync
// overlay's progress.

namespace
{
// Pass an id that is in the parameter table: the index found for it goes into the array unchecked.
const A6ParameterInfo& pumpRow (const char* id)
{
    return a6Parameters[(size_t) findA6ParameterIndexById (id)];
}
} // namespace

TEST (PumpRules, ARawValueReadsAsTheNearestCurveAndATieAsTheLowerOne)
{
    // The pairs sit on both sides of a boundary: 228 is the last raw value read as curve 0 and 229
    // the first read as curve 1, and 685 and 686 part curves 1 and 2 in the same way. The outer
    // values, -5 and 9999, are held to the end curves 0 and 8.
    const std::pair<int, int> cases[] {
        { -5, 0 }, { 0, 0 }, { 228, 0 }, { 229, 1 }, { 457, 1 }, { 685, 1 }, { 686, 2 }, { 3641, 8 }, { 9999, 8 },
    };
    for (const auto& [raw, curve] : cases)
        EXPECT_EQ (A6PumpRules::curveForRaw (raw), curve) << raw;
}

TEST (PumpRules, OnlyTheSevenLoopSmoothingAndShapeSettingsOfTheThreeEnvelopesMoveWhileSettling)
{
    for (const auto* id : { "env1.loopstart", "env2.loopend", "env3.loopcount", "env1.looptype", "env2.smoothtime",
                            "env3.smoothslope", "env1.shape" })
    {
        EXPECT_TRUE (A6PumpRules::movesWhileSettling (id)) << id;
        EXPECT_TRUE (A6PumpRules::shouldApplyReceivedValue (true, true, id)) << id;
    }
    // Near misses: a setting outside the list, a fourth envelope, the same suffix on an LFO, a
    // filter row and an id without its dot. They are held back while settling, pass once it is
    // over, and are refused when the first flag is false even though nothing is settling.
    for (const auto* id : { "env1.attack", "env4.shape", "lfo1.shape", "filter1.frequency", "env1shape" })
    {
        EXPECT_FALSE (A6PumpRules::shouldApplyReceivedValue (true, true, id)) << id;
        EXPECT_TRUE (A6PumpRules::shouldApplyReceivedValue (true, false, id)) << id;
        EXPECT_FALSE (A6PumpRules::shouldApplyReceivedValue (false, false, id)) << id;
    }
}

TEST (PumpRules, AReceivedValueIsHeldToTheRangeAndAnOnForALatchedButtonThatIsOnTurnsItOff)
{
    // 99999 lies past the end of the row and comes back as rawMax, so it is neither refused nor
    // wrapped.
    const auto& frequency = pumpRow ("filter1.frequency");
    EXPECT_EQ (A6PumpRules::rawForReceivedValue (frequency, 0, 99999), frequency.rawMax);

    for (const auto& info : a6Parameters)
    {
        if (info.kind != (int) A6ParameterKind::latchedButton)
            continue;
        // The arguments are the row, the current raw value and the received one. An on that meets
        // a button already on becomes off; when the button is off, the same on passes through.
        EXPECT_EQ (A6PumpRules::rawForReceivedValue (info, info.onRaw, info.onRaw), info.offRaw) << info.id;
        EXPECT_EQ (A6PumpRules::rawForReceivedValue (info, info.offRaw, info.onRaw), info.onRaw) << info.id;
        // One latched button is enough, and returning here keeps the FAIL below for a table that
        // has none.
        return;
    }
    FAIL() << "the table has no latched button";
}

TEST (PumpRules, EnvelopeCurvesGoToTheirStagesAndSustainIsNeverWritten)
{
    // Zeroed at the start, so a stage that no write reaches still reads 0 in the comparison below.
    A6PumpRules::EnvelopeStageCurves curves {};
    int envelope = -1;
    auto setting = A6PumpRules::curveSettingForId ("env2.shape", envelope);
    // The envelope index comes back through the second argument and counts from zero, so env2
    // gives 1.
    EXPECT_EQ (envelope, 1);
    A6PumpRules::writeCurve (curves, envelope, setting, 5);
    setting = A6PumpRules::curveSettingForId ("env2.smoothslope", envelope);
    A6PumpRules::writeCurve (curves, envelope, setting, 3);
    // The shape write leaves 5 in stages 1, 2, 3, 5 and 6, and the later smoothslope write puts 3
    // in stage 0. Stage 4 is the sustain and keeps its initial 0.
    const int expected[7] { 3, 5, 5, 5, 0, 5, 5 };
    for (int stage = 0; stage < 7; ++stage)
        EXPECT_EQ (curves[1][stage], expected[stage]) << stage;
    EXPECT_EQ (A6PumpRules::curveSettingForId ("env2.loopend", envelope), A6PumpRules::CurveSetting::none);
}

TEST (PumpRules, AHighlightLastsEightTicksAfterTheLastValueAndChangesColourOnlyAtItsEnds)
{
    A6PumpRules::HighlightCounter counter;
    std::vector<bool> changes;
    // Tick 0 brings the value and lights the highlight. Nine ticks without a value follow: it
    // stays lit through tick 7, goes out at tick 8, and tick 9 reports no further change.
    changes.push_back (counter.tick (true, false, true));
    for (int tick = 1; tick < 10; ++tick)
        changes.push_back (counter.tick (false, false, true));
    const std::vector<bool> expected { true, false, false, false, false, false, false, false, true, false };
    EXPECT_EQ (changes, expected);

    // Outside diagnostic mode nothing is highlighted, however often asked.
    A6PumpRules::HighlightCounter off;
    EXPECT_FALSE (off.tick (true, true, false));
    EXPECT_FALSE (off.shown);
}

TEST (PumpRules, ABurstOfResizesLogsOneLineHalfASecondAfterItsLastAndNotForTheSizeLoggedLast)
{
    A6PumpRules::WindowSizeLog log;
    log.sizeChanged (800, 600, 1000, true);
    log.sizeChanged (900, 700, 1200, true);
    // The second resize restarts the wait, so the line is due at 1200 + 500 = 1700 and not at
    // 1500, and it carries the later size.
    EXPECT_FALSE (log.takeDueLine (1699, true).has_value());
    EXPECT_EQ (log.takeDueLine (1700, true).value_or ("none"), "Window size: width=900 height=700.\n");

    // This burst ends at 900 by 700, the size already logged, so no line comes at 2700 although
    // more than 500 ms have passed.
    log.sizeChanged (1000, 700, 2000, true);
    log.sizeChanged (900, 700, 2100, true);
    EXPECT_FALSE (log.takeDueLine (2700, true).has_value());
    EXPECT_FALSE (log.isArmed());

    // With logging off an armed line is dropped, and nothing is armed.
    log.sizeChanged (640, 480, 3000, true);
    EXPECT_FALSE (log.takeDueLine (3600, false).has_value());
    EXPECT_FALSE (log.isArmed());
    log.sizeChanged (640, 480, 4000, false);
    EXPECT_FALSE (log.isArmed());

    // The counter's wrap does not hold a line back.
    log.sizeChanged (320, 240, 0xFFFFFF00u, true);
    // The resize came 256 ms before the 32-bit counter wraps and this time is 512 ms after it, so
    // 768 ms have passed although the later time is the smaller number.
    EXPECT_TRUE (log.takeDueLine (0x00000200u, true).has_value());
}

TEST (SyncProgress, TimeCapsAt94CountsAt99AndOnlyACompleteSyncShowsOne)
{
    const std::array<const char*, 5> labels { "USER", "PRESET1", "PRESET2", "MIX (USER)", "MIX (PRESET)" };
    A6SyncProgress::Input input;
    input.bankLabels = labels;

    input.stage = 1;
    // Just short of the time limit the elapsed share would be almost 1, but the bar is held at
    // 0.94.
    input.elapsedMs = 11999.0;
    input.awaitingGlobal = true;
    auto result = A6SyncProgress::evaluate (input);
    EXPECT_EQ (result.action, A6SyncProgress::Action::show);
    EXPECT_DOUBLE_EQ (result.progress, 0.94);
    input.elapsedMs = 12001.0;
    EXPECT_EQ (A6SyncProgress::evaluate (input).action, A6SyncProgress::Action::globalTimedOut);

    // The elapsed time is still 12001, yet stage 2 times out only while an edit buffer is awaited.
    input.stage = 2;
    input.awaitingEditBuffer = false;
    EXPECT_EQ (A6SyncProgress::evaluate (input).action, A6SyncProgress::Action::show);
    input.awaitingEditBuffer = true;
    EXPECT_EQ (A6SyncProgress::evaluate (input).action, A6SyncProgress::Action::editBufferTimedOut);

    input.stage = 4;
    // A full count would fill the bar, so it stops at 0.99 until the stage itself says the sync is
    // complete.
    input.receivedCount = 128;
    input.bankReadMode = 1;
    result = A6SyncProgress::evaluate (input);
    EXPECT_DOUBLE_EQ (result.progress, 0.99);
    EXPECT_EQ (result.status, "Receiving current Program bank: 128 of 128 patches...");

    input.bankReadMode = 2;
    // Steps count from zero: step 2 reads as 3 of 3 and picks label 2. Two finished banks and 64 /
    // 128 of the third make 2.5 / 3.
    input.systemSyncStep = 2;
    input.receivedCount = 64;
    result = A6SyncProgress::evaluate (input);
    EXPECT_NEAR (result.progress, 2.5 / 3.0, 1e-9);
    EXPECT_EQ (result.status, "System Sync 3 of 3: PRESET2 64 of 128 patches...");

    input.bankReadMode = 3;
    input.tagHashBankCount = 2;
    // Index 1 is the second of two banks, so (1 + 128 / 128) / 2 would be 1 and the cap of 0.99
    // applies again.
    input.tagHashBankIndex = 1;
    input.receivedCount = 128;
    result = A6SyncProgress::evaluate (input);
    EXPECT_DOUBLE_EQ (result.progress, 0.99);
    EXPECT_EQ (result.status, "Creating tag hash file: bank 2 of 2, 128 of 128 Programs...");

    input.stage = 5;
    result = A6SyncProgress::evaluate (input);
    EXPECT_EQ (result.action, A6SyncProgress::Action::complete);
    EXPECT_DOUBLE_EQ (result.progress, 1.0);
    EXPECT_EQ (result.status, "Sync complete.");
}

TEST (SyncProgress, TheCancelLineNamesTheTransferAndHowFarABankReadCame)
{
    // The count of 17 shows up in modes 1 to 3. Mode 0 leaves it out, and the unknown mode 7 falls
    // back to the line of mode 0.
    const std::pair<int, const char*> cases[] {
        { 0, "PROGRAM SYNC: cancelled by user. Late A6 responses will be ignored.\n\n" },
        { 1, "BANK SYNC: cancelled by user after receiving 17 of 128 Programs in the current bank. Late A6 responses "
             "will be ignored.\n\n" },
        { 2, "SYSTEM SYNC: cancelled by user after receiving 17 of 128 Programs in the current bank. Late A6 "
             "responses will be ignored.\n\n" },
        { 3, "TAG HASH EXPORT: cancelled by user after receiving 17 of 128 Programs in the current bank. Late A6 "
             "responses will be ignored.\n\n" },
        { 7, "PROGRAM SYNC: cancelled by user. Late A6 responses will be ignored.\n\n" },
    };
    for (const auto& [mode, line] : cases)
        EXPECT_EQ (A6SyncProgress::cancelledByUserLine (mode, 17), line) << mode;
}
