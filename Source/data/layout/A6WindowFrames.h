#pragma once

#include "data/layout/LayoutRect.h"

// The five frames of the main window (top bar, sidebar, page, bottom bar and
// the 5:4 box around them) for any window size. The surface is designed at
// 1280 x 1024; a window of another shape gets the largest 5:4 box centred in
// it, and the frame constants below are scaled to that box. Everything else
// of the layout is placed in design pixels inside these frames.
namespace A6WindowFrames
{
inline constexpr int designWidth = 1280;
inline constexpr int designHeight = 1024;

// In design pixels; the frames use them scaled (see `scaled`).
inline constexpr int margin = 12;
inline constexpr int topBarHeight = 112;
inline constexpr int gap = 10;
inline constexpr int bottomBarHeight = 128;
inline constexpr int sidebarWidth = 300;

struct Frames
{
    LayoutRect fullBounds;
    LayoutRect designBox;
    LayoutRect innerArea;
    LayoutRect topBar;
    LayoutRect bottomBar;
    LayoutRect sidebar;
    LayoutRect page;
    LayoutRect topBarInner;
    LayoutRect bottomBarInner;
    LayoutRect sidebarInner;
    LayoutRect pageInner;
    double scale = 1.0;
};

// max(1, k x scale rounded half away from zero): a scaled frame length never
// vanishes, however small the window.
int scaled (int designPixels, double scale);

// The frames of a window of width x height; a window without area gives empty
// frames at scale 1.0.
Frames compute (int width, int height);
} // namespace A6WindowFrames
