#pragma once

#include <juce_core/juce_core.h>

// The six page tabs and how the three rows of tab buttons (pages, envelopes,
// LFOs) are coloured in each layout colour theme. Colours are ARGB values.
namespace A6PageTabs
{
inline constexpr int tabCount = 6;

// Tabs outside 0..5 are held to the ends.
int clampTab (int tab);
// The page (an A6PageId) of tab 0..5: PERFORMANCE 0, LFOs 4, OSCILLATORS 1,
// FILTERS 3, ENVELOPES 5, EFFECTS 6; tabs below 1 show the performance page.
int getPageForTab (int tab);
// "PERFORMANCE", "LFOs", "OSCILLATORS", "FILTERS", "ENVELOPES", "EFFECTS".
const char* getTabName (int tab);
// Whether the controls of `parameterPage` show while page `shownPage` does:
// the oscillator page (1) shows both oscillators, every other page its own.
bool isParameterPageShown (int parameterPage, int shownPage);

// Each channel c of `argb` becomes trunc (255 - (255 - c) x k); the alpha stays.
juce::uint32 brightenTowardsWhite (juce::uint32 argb, double k);

enum class TabRow
{
    pages,
    envelopesAndLfos,
};

struct TabColours
{
    juce::uint32 base = 0;   // an unselected tab
    juce::uint32 active = 0; // the selected tab, and every tab's "on" colour
};

// The theme colours the tab colours are made from.
struct ThemeColours
{
    juce::uint32 panelBlue = 0xff17457d;
    juce::uint32 panelBlueActive = 0xff1f5a9a;
    juce::uint32 limitedRed = 0xff8d2c4d;
};

// The colours of a row of tabs under LAYOUT COLOR `layoutColourId` (held to
// 1..3: blue, limited red, black).
TabColours getTabColours (int layoutColourId, TabRow row, const ThemeColours& theme);
} // namespace A6PageTabs
