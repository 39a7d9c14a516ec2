#include "data/params/HostEditGestures.h"

#include <utility>

HostEditGestures::HostEditGestures (int rowCount)
    : open ((size_t) (rowCount > 0 ? rowCount : 0), false)
    , lastValueMs (open.size(), 0.0)
{
    openRows.reserve (open.size());
}

bool HostEditGestures::beginsGesture (int row)
{
    if (row < 0 || (size_t) row >= open.size() || open[(size_t) row])
        return false;
    open[(size_t) row] = true;
    openRows.push_back (row);
    return true;
}

void HostEditGestures::valueHeard (int row, double nowMs)
{
    if (row >= 0 && (size_t) row < open.size())
        lastValueMs[(size_t) row] = nowMs;
}

void HostEditGestures::wheelTurned (double nowMs)
{
    lastWheelMs = nowMs;
}

std::vector<int> HostEditGestures::gesturesToEnd (double nowMs, bool mouseButtonDown)
{
    if (lastWheelMs.has_value() && nowMs - *lastWheelMs < wheelRestMs)
        return {};
    lastWheelMs.reset();
    if (mouseButtonDown)
        return {};

    std::vector<int> ending;
    for (const auto row : openRows)
        if (nowMs - lastValueMs[(size_t) row] >= shortestSpanMs)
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
