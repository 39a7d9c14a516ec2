#pragma once

#include "data/layout/LayoutRect.h"

// How every layout of the window is written: strips are cut off an area one
// after another, each strip asking for a length and getting at most what the
// area still holds. A gap is a strip that is cut and thrown away. So a window
// or page too small for its contents gives its last elements zero size and
// never places anything outside the area.
//
// Lengths are ints in design pixels; divisions of the callers truncate toward
// zero, as C++ integer division does.
namespace LayoutCuts
{
// The rounding of every scaled or proportional length: halves away from zero.
int roundHalfAwayFromZero (double value);

// Cut min(amount, what is left) from one side; a negative amount cuts nothing.
LayoutRect takeTop (LayoutRect& area, int amount);
LayoutRect takeBottom (LayoutRect& area, int amount);
LayoutRect takeLeft (LayoutRect& area, int amount);
LayoutRect takeRight (LayoutRect& area, int amount);

// Gaps: the same cuts, discarded.
void skipTop (LayoutRect& area, int amount);
void skipBottom (LayoutRect& area, int amount);
void skipLeft (LayoutRect& area, int amount);

struct Split
{
    LayoutRect left;
    LayoutRect right;
};

// The left part gets leftWidth (clamped to the area), then a gap of at most
// `gap`, and the right part the rest.
Split splitAt (LayoutRect area, int leftWidth, int gap);
// "Split w with gap g": the left part min(w, (w - g) / 2) wide.
Split splitWithGap (LayoutRect area, int gap);

// Moved in by dx left and right and dy top and bottom; sizes never below 0.
LayoutRect reduced (LayoutRect r, int dx, int dy);

inline bool isEmpty (LayoutRect r) noexcept
{
    return r.width <= 0 || r.height <= 0;
}

// A w x h rectangle whose centre is the centre of `r` (rounded down).
LayoutRect centredIn (LayoutRect r, int width, int height);
} // namespace LayoutCuts
