/*
 * Fits the largest centred 5:4 box into the window and carves it into bars, sidebar and page, with
 * lengths scaled by the factor that box yields. The cuts in compute run in order on one shrinking
 * rectangle, so both bars span the inner width, the sidebar takes the height left between them,
 * and the page gets the remainder.
 */
#include "data/layout/A6WindowFrames.h"

#include "data/layout/LayoutCuts.h"

#include <algorithm>

namespace A6WindowFrames
{
using namespace LayoutCuts;

int scaled (int designPixels, double scale)
{
    return std::max (1, roundHalfAwayFromZero (designPixels * scale));
}

namespace
{
struct Box
{
    LayoutRect bounds;
    double scale = 1.0;
};

Box largestFiveByFourBox (int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};

    constexpr double aspect = (double) designWidth / designHeight;
    int boxWidth = width;
    int boxHeight = height;
    double scale = 1.0;
    // A window at least as wide as 5:4 is bound by its height: 1600 x 1024 gives a 1280-wide box
    // at scale 1.0, with x = 800 - 640 = 160. A narrower one is bound by its width.
    if ((double) width / height >= aspect)
    {
        boxWidth = std::clamp (roundHalfAwayFromZero (aspect * height), 1, width);
        scale = (double) height / designHeight;
    }
    else
    {
        boxHeight = std::clamp (roundHalfAwayFromZero (width / aspect), 1, height);
        scale = (double) width / designWidth;
    }

    // Tiny windows still draw something sensible rather than dividing by a
    // scale of zero later on.
    scale = std::max (scale, 0.01);
    return { { width / 2 - boxWidth / 2, height / 2 - boxHeight / 2, boxWidth, boxHeight }, scale };
}
} // namespace

Frames compute (int width, int height)
{
    Frames frames;
    frames.fullBounds = { 0, 0, width, height };

    const auto box = largestFiveByFourBox (width, height);
    frames.designBox = box.bounds;
    frames.scale = box.scale;

    const auto m = scaled (margin, box.scale);
    const auto g = scaled (gap, box.scale);
    frames.innerArea = reduced (box.bounds, m, m);

    // Work on a copy, since the cuts consume it and innerArea must stay whole.
    auto middle = frames.innerArea;
    frames.topBar = takeTop (middle, scaled (topBarHeight, box.scale));
    skipTop (middle, g);
    frames.bottomBar = takeBottom (middle, scaled (bottomBarHeight, box.scale));
    skipBottom (middle, g);
    frames.sidebar = takeLeft (middle, scaled (sidebarWidth, box.scale));
    skipLeft (middle, g);
    frames.page = middle;

    frames.topBarInner = reduced (frames.topBar, m, g);
    frames.bottomBarInner = reduced (frames.bottomBar, m, g);
    frames.sidebarInner = reduced (frames.sidebar, m, m);
    frames.pageInner = reduced (frames.page, m, m);
    return frames;
}
} // namespace A6WindowFrames
