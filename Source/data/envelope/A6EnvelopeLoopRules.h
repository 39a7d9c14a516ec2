#pragma once

#include "data/envelope/A6EnvelopeStages.h"

#include <array>
#include <optional>

// The envelope panel's loop controls as rules over their item ids.
//
// Loop start ids: 1 DELAY, 2 ATTACK, 3 DECAY 1, 4 DECAY 2, 5 SUSTAIN (stage
// id - 1). Loop end ids: 1 ATTACK, 2 DECAY 1, 3 DECAY 2, 4 SUSTAIN,
// 5 RELEASE 1, 6 RELEASE 2 (stage id). Loop count ids: 1 OFF, 2 SUSTAIN,
// 3 INFINITE, 4..243 the counts 1..240. Loop type ids: 1 FORWARD, 2 REVERSE,
// 3 ROCK N' ROLL. An id outside its list (or 0, no selection) is read as the
// rules below say; nothing here fails.
namespace A6EnvelopeLoopRules
{
inline constexpr int loopEndItemCount = 6;

// The loop the displays draw for these ids. RELEASE 1 and RELEASE 2 both end
// the loop after R1; the smooth time and curve are the caller's.
A6EnvelopeLoop loopForItems (int startId, int endId, int countId, int typeId);

// Whether a loop end item can be chosen after this loop start: ends up to
// SUSTAIN only when they do not come before the start; the releases always.
bool isLoopEndEnabled (int startId, int endId);

// The first loop end item enabled after this loop start.
int firstEnabledLoopEnd (int startId);

// The loop end that replaces `endId` after a loop start change, or none when
// `endId` may stay.
std::optional<int> correctedLoopEnd (int startId, int endId);

// Which stage rows light their loop LED: the looped stages, except that the
// SUSTAIN row never lights and the D2 / SUS row lights for every start once
// the end reaches DECAY 2. All dark when the loop count is OFF or the end
// does not come after the start.
std::array<bool, a6EnvelopeStageCount> loopStageLeds (int startId, int endId, int countId);
} // namespace A6EnvelopeLoopRules
