/*
 * Translates the loop controls' item ids into a loop in stage numbers, into the loop ends a start
 * permits, and into the lit stage rows. The loop and the lights share startStage; the end checks
 * share firstEnabledLoopEnd, so a corrected end is itself an enabled one.
 */
#include "data/envelope/A6EnvelopeLoopRules.h"

#include <algorithm>

namespace A6EnvelopeLoopRules
{
namespace
{
// The stage a loop start item begins with; DELAY for anything unknown.
int startStage (int startId)
{
    return startId >= 2 && startId <= 5 ? startId - 1 : 0;
}
} // namespace

A6EnvelopeLoop loopForItems (int startId, int endId, int countId, int typeId)
{
    A6EnvelopeLoop loop;
    loop.enabled = countId != 1;
    loop.start = startStage (startId);
    if (endId >= 1 && endId <= 4)
        loop.end = endId;
    else if (endId == 5 || endId == 6)
        loop.end = 5;
    else
        loop.end = -1;
    loop.count = std::max (1, countId);
    loop.type = std::clamp (typeId, 1, 3);
    return loop;
}

bool isLoopEndEnabled (int startId, int endId)
{
    if (endId == 5 || endId == 6)
        return true;
    return endId >= firstEnabledLoopEnd (startId);
}

int firstEnabledLoopEnd (int startId)
{
    // Start id n is stage n - 1, so end id n is the stage after it: DECAY 1 (3) allows DECAY 2 (3)
    // onwards.
    return startId >= 2 && startId <= 5 ? startId : 1;
}

std::optional<int> correctedLoopEnd (int startId, int endId)
{
    if (endId >= 1 && endId <= loopEndItemCount && isLoopEndEnabled (startId, endId))
        return std::nullopt;
    return firstEnabledLoopEnd (startId);
}

std::array<bool, a6EnvelopeStageCount> loopStageLeds (int startId, int endId, int countId)
{
    const auto a = startStage (startId);
    const auto b = endId >= 1 && endId <= 6 ? endId : -1;
    if (b <= a || countId == 1)
        return {};
    // Start stage 2 with end 4 lights the third and fourth rows.
    return { a == 0 && b >= 1, a <= 1 && b >= 1, a <= 2 && b >= 2, b >= 3, false, b >= 5, b == 6 };
}
} // namespace A6EnvelopeLoopRules
