/*
 * Tracks which rows have an open gesture: a flag per row tells whether one must still begin, and a
 * list beside it keeps the order they began in. Values, presses and wheel turns only leave times
 * and press numbers behind; gesturesToEnd weighs them, while endAll skips that test.
 */
#include "data/params/HostEditGestures.h"

#include <utility>

HostEditGestures::HostEditGestures (int rowCount)
    : open ((size_t) (rowCount > 0 ? rowCount : 0), false)
    , lastValueMs (open.size(), 0.0)
    , pressOfRow (open.size(), 0)
{
    openRows.reserve (open.size());
}

bool HostEditGestures::beginsGesture (int row)
{
    if (row < 0 || (size_t) row >= open.size() || open[(size_t) row])
        return false;
    open[(size_t) row] = true;
    pressOfRow[(size_t) row] = 0;
    openRows.push_back (row);
    return true;
}

// A value without a press (a click's, taken at its release, or the synth's)
// leaves the row with the press its drag had: that press, once released,
// holds it no longer.
void HostEditGestures::valueHeard (int row, double nowMs, int press)
{
    if (row < 0 || (size_t) row >= open.size())
        return;
    lastValueMs[(size_t) row] = nowMs;
    if (press != 0)
        pressOfRow[(size_t) row] = press;
}

void HostEditGestures::wheelTurned (double nowMs)
{
    lastWheelMs = nowMs;
}

std::vector<int> HostEditGestures::gesturesToEnd (double nowMs, int pressHeld)
{
    // A recent wheel turn holds back every row, whichever it moved. With a pressless value and a
    // turn both at 1000 ms, a call at 1300 returns nothing and one at 1400 ends the row.
    if (lastWheelMs.has_value() && nowMs - *lastWheelMs < wheelRestMs)
        return {};
    lastWheelMs.reset();

    std::vector<int> ending;
    for (const auto row : openRows)
        if (nowMs - lastValueMs[(size_t) row] >= shortestSpanMs
            && (pressOfRow[(size_t) row] == 0 || pressOfRow[(size_t) row] != pressHeld))
        {
            open[(size_t) row] = false;
            ending.push_back (row);
        }
    std::erase_if (openRows, [this] (int row) { return ! open[(size_t) row]; });
    return ending;
}

std::vector<int> HostEditGestures::endAll()
{
    for (const auto row : openRows)
        open[(size_t) row] = false;
    return std::exchange (openRows, {});
}
