/*
 * Turns a snapshot of a running sync into the fraction and text to show, plus an action when a
 * stage has timed out or the sync is complete. Stages that wait for one reply move with elapsed
 * time, while stage 4 moves with the number of Programs received. Nothing is stored between calls,
 * so the caller supplies the elapsed time and counts afresh and carries out the returned action
 * itself.
 */
#include "data/midi/A6SyncProgress.h"

namespace A6SyncProgress
{
namespace
{
// An index outside the labels gives an empty string, so a short or empty label list only leaves a
// gap in the status text.
juce::String labelOf (std::span<const char* const> labels, int index)
{
    return juce::isPositiveAndBelow (index, (int) labels.size()) ? juce::String (labels[(size_t) index]) : juce::String();
}
} // namespace

Result evaluate (const Input& input)
{
    Result result;
    // Time only suggests progress: 1100 ms into stage 2 shows 0.5. Stage 1 reaches the cap at 9400
    // ms and then stands still until the stage changes or the time-out is reported.
    const auto timeProgress =
        juce::jlimit (0.0, timeCap, input.elapsedMs / (input.stage == 1 ? 10000.0 : 2200.0));

    switch (input.stage)
    {
        case 1:
            if (input.elapsedMs > stageTimeoutMs && input.awaitingGlobal)
                result.action = Action::globalTimedOut;
            result.progress = timeProgress;
            result.status = "Receiving A6 Global state...";
            return result;

        case 2:
            if (input.elapsedMs > stageTimeoutMs && input.awaitingEditBuffer)
                result.action = Action::editBufferTimedOut;
            result.progress = timeProgress;
            result.status = "Receiving Program edit buffer...";
            return result;

        case 4:
        {
            const auto n = juce::jlimit (0, 128, input.receivedCount);
            auto q = juce::jmin (countCap, n / 128.0);
            if (input.bankReadMode == 3)
            {
                const auto k = input.tagHashBankCount;
                // The inner jmax keeps the upper limit at 0 when there are no banks, so the limits
                // never cross.
                const auto i = juce::jlimit (0, juce::jmax (0, k - 1), input.tagHashBankIndex);
                // Finished banks count as whole units: 64 Programs into the second of 4 banks
                // gives (0.5 + 1) / 4 = 0.375. The test on k avoids a division by zero.
                if (k > 0)
                    q = juce::jlimit (0.0, countCap, (q + i) / k);
                result.status = "Creating tag hash file: bank " + juce::String (i + 1) + " of " + juce::String (k)
                                + ", " + juce::String (n) + " of 128 Programs...";
            }
            else if (input.bankReadMode == 2)
            {
                const auto s = juce::jlimit (0, 2, input.systemSyncStep);
                // Same idea over three fixed steps: 64 Programs into step 1 gives (0.5 + 1) / 3 =
                // 0.5.
                q = juce::jmin (countCap, (q + s) / 3.0);
                result.status = "System Sync " + juce::String (s + 1) + " of 3: " + labelOf (input.bankLabels, s) + " "
                                + juce::String (n) + " of 128 patches...";
            }
            else
            {
                result.status = "Receiving current Program bank: " + juce::String (n) + " of 128 patches...";
            }
            result.progress = q;
            return result;
        }

        case 5:
            result.action = Action::complete;
            result.progress = 1.0;
            result.status = "Sync complete.";
            return result;

        default:
            result.progress = timeProgress;
            result.status = "Syncing A6...";
            return result;
    }
}

juce::String cancelledByUserLine (int bankReadMode, int receivedCount)
{
    // Other modes have no bank count to report, so their line leaves out the "after receiving"
    // part.
    const auto bankRead = bankReadMode >= 1 && bankReadMode <= 3;
    juce::String line (bankReadMode == 1   ? "BANK SYNC"
                       : bankReadMode == 2 ? "SYSTEM SYNC"
                       : bankReadMode == 3 ? "TAG HASH EXPORT"
                                           : "PROGRAM SYNC");
    line << ": cancelled by user";
    if (bankRead)
        line << " after receiving " << receivedCount << " of 128 Programs in the current bank";
    return line + ". Late A6 responses will be ignored.\n\n";
}
} // namespace A6SyncProgress
