/*
 * Cuts rectangles into strips with integer arithmetic. Each take function shrinks the caller's
 * area in place and returns the piece removed, so the order of calls decides what gets space
 * first. The split functions work on a copy and leave the caller's rectangle alone.
 */
#include "data/layout/LayoutCuts.h"

#include <algorithm>
#include <cmath>

namespace LayoutCuts
{
namespace
{
int clampAmount (int amount, int available)
{
    // The inner max keeps the upper bound from going below 0, as std::clamp needs low <= high.
    return std::clamp (amount, 0, std::max (0, available));
}
} // namespace

int roundHalfAwayFromZero (double value)
{
    return (int) std::lround (value);
}

LayoutRect takeTop (LayoutRect& area, int amount)
{
    const auto h = clampAmount (amount, area.height);
    const LayoutRect strip { area.x, area.y, area.width, h };
    area.y += h;
    area.height -= h;
    return strip;
}

LayoutRect takeBottom (LayoutRect& area, int amount)
{
    const auto h = clampAmount (amount, area.height);
    // Shrinking first makes y + height the strip's top: y 10, height 100 and amount 30 leave 70
    // and put the strip at 80.
    area.height -= h;
    return { area.x, area.y + area.height, area.width, h };
}

LayoutRect takeLeft (LayoutRect& area, int amount)
{
    const auto w = clampAmount (amount, area.width);
    const LayoutRect strip { area.x, area.y, w, area.height };
    area.x += w;
    area.width -= w;
    return strip;
}

LayoutRect takeRight (LayoutRect& area, int amount)
{
    const auto w = clampAmount (amount, area.width);
    area.width -= w;
    return { area.x + area.width, area.y, w, area.height };
}

void skipTop (LayoutRect& area, int amount)
{
    takeTop (area, amount);
}

void skipBottom (LayoutRect& area, int amount)
{
    takeBottom (area, amount);
}

void skipLeft (LayoutRect& area, int amount)
{
    takeLeft (area, amount);
}

Split splitAt (LayoutRect area, int leftWidth, int gap)
{
    Split split;
    split.left = takeLeft (area, leftWidth);
    skipLeft (area, gap);
    split.right = area;
    return split;
}

// Width 101 with gap 8 gives 46 left and 47 right.
Split splitWithGap (LayoutRect area, int gap)
{
    return splitAt (area, std::min (area.width, (area.width - gap) / 2), gap);
}

LayoutRect reduced (LayoutRect r, int dx, int dy)
{
    return { r.x + dx, r.y + dy, std::max (0, r.width - 2 * dx), std::max (0, r.height - 2 * dy) };
}

// The size is not clamped to r: 15 wide in 10 starts 2 pixels left of it.
LayoutRect centredIn (LayoutRect r, int width, int height)
{
    return { r.x + (r.width - width) / 2, r.y + (r.height - height) / 2, width, height };
}
} // namespace LayoutCuts
