/*
 * Checks the rules that tie a loop's selections together, using the item ids of its start, end,
 * count and type. Ids count from 1, and 0 means nothing selected. The first two tests cover which
 * ends a start allows and how an end is corrected, the other two what is made from the ids: the
 * lit rows, and the loop with its stages numbered from 0.
 */
#include "data/envelope/A6EnvelopeLoopRules.h"

#include <gtest/gtest.h>

namespace loopRules = A6EnvelopeLoopRules;

// An end is open when its id is not below the start's: start 4 leaves 4, 5 and 6. Starts 0 and 9
// name no item and so close nothing.
TEST (EnvelopeLoopRules, LoopEndItemsFollowTheLoopStart)
{
    struct Case
    {
        int startId;
        std::array<bool, 6> enabled; // loop end ids 1..6
        int first;
    };
    const Case cases[] = {
        { 1, { true, true, true, true, true, true }, 1 },     { 2, { false, true, true, true, true, true }, 2 },
        { 3, { false, false, true, true, true, true }, 3 },   { 4, { false, false, false, true, true, true }, 4 },
        { 5, { false, false, false, false, true, true }, 5 }, { 0, { true, true, true, true, true, true }, 1 },
        { 9, { true, true, true, true, true, true }, 1 },
    };
    for (const auto& c : cases)
    {
        for (int endId = 1; endId <= 6; ++endId)
            EXPECT_EQ (loopRules::isLoopEndEnabled (c.startId, endId), c.enabled[(size_t) endId - 1])
                << c.startId << " " << endId;
        EXPECT_EQ (loopRules::firstEnabledLoopEnd (c.startId), c.first) << c.startId;
    }
}

TEST (EnvelopeLoopRules, ALoopStartReplacesOnlyAnEndThatComesBeforeIt)
{
    struct Case
    {
        int startId, endId;
        // Empty when the chosen end may stay; otherwise it is the start's own id.
        std::optional<int> corrected;
    };
    const Case cases[] = {
        { 2, 1, 2 },
        { 4, 2, 4 },
        { 4, 3, 4 },
        { 5, 3, 5 },
        { 5, 4, 5 },
        { 5, 5, std::nullopt },
        { 5, 6, std::nullopt },
        { 2, 2, std::nullopt },
        { 3, 4, std::nullopt },
        { 1, 1, std::nullopt },
        { 2, 0, 2 },
        { 1, 0, 1 },
        { 3, 7, 3 }, // no selection, unknown id
    };
    for (const auto& c : cases)
        EXPECT_EQ (loopRules::correctedLoopEnd (c.startId, c.endId), c.corrected) << c.startId << " " << c.endId;
}

// Start SUSTAIN lights the D2 / SUS row, index 3, as start DECAY 2 does; the SUSTAIN row, index 4,
// is dark in every case. Start 5 with end 6 therefore lights 3, 5 and 6.
TEST (EnvelopeLoopRules, LoopLedsLightTheLoopedRows)
{
    using Leds = std::array<bool, 7>;
    struct Case
    {
        int startId, endId, countId;
        Leds lit; // DELAY, ATTACK, D1 / D2, D2 / SUS, SUSTAIN, R1, R2
    };
    const Case cases[] = {
        { 1, 4, 8, { true, true, true, true, false, false, false } },  // DELAY to SUSTAIN, 5 passes
        { 1, 4, 1, {} },                                               // count OFF
        { 5, 6, 3, { false, false, false, true, false, true, true } }, // SUSTAIN to RELEASE 2, INFINITE
        { 2, 2, 2, { false, true, true, false, false, false, false } },
        { 2, 1, 2, {} },                                                 // end before start
        { 4, 3, 2, {} },                                                 // DECAY 2 .. DECAY 2: b = a
        { 4, 4, 2, { false, false, false, true, false, false, false } }, // DECAY 2 .. SUSTAIN
        { 3, 5, 2, { false, false, true, true, false, true, false } },
        { 0, 0, 2, {} }, // nothing selected
    };
    for (const auto& c : cases)
        EXPECT_EQ (loopRules::loopStageLeds (c.startId, c.endId, c.countId), c.lit)
            << c.startId << " " << c.endId << " " << c.countId;
    // DECAY 2 and SUSTAIN light the same rows.
    EXPECT_EQ (loopRules::loopStageLeds (1, 3, 5), loopRules::loopStageLeds (1, 4, 5));
}

// A start id becomes a stage by subtracting 1, while ends 1, 4 and 5 keep their number and end 6
// becomes 5. Count id 1 switches the loop off. An unknown start gives 0, an unknown end -1, a
// count of 0 gives 1, and types 0 and 5 are brought into 1 to 3.
TEST (EnvelopeLoopRules, ItemsMapToTheLoopTheDisplaysDraw)
{
    struct Case
    {
        int startId, endId, countId, typeId;
        bool enabled;
        int start, end, count, type;
    };
    const Case cases[] = {
        { 2, 4, 8, 1, true, 1, 4, 8, 1 },  { 1, 5, 3, 2, true, 0, 5, 3, 2 },  { 5, 6, 2, 3, true, 4, 5, 2, 3 },
        { 1, 1, 1, 1, false, 0, 1, 1, 1 }, { 0, 0, 0, 0, true, 0, -1, 1, 1 }, { 7, 9, 243, 5, true, 0, -1, 243, 3 },
    };
    for (const auto& c : cases)
    {
        const auto loop = loopRules::loopForItems (c.startId, c.endId, c.countId, c.typeId);
        EXPECT_EQ (loop.enabled, c.enabled);
        EXPECT_EQ (loop.start, c.start);
        EXPECT_EQ (loop.end, c.end);
        EXPECT_EQ (loop.count, c.count);
        EXPECT_EQ (loop.type, c.type);
    }
}
