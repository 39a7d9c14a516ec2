/*
 * Maps tab positions to page numbers and names, and works out a tab's base and active colour from
 * the layout colour and the kind of row. The table lookups clamp the tab first, so a tab out of
 * range still reads inside the tables. The colours come from the caller's theme, except for the
 * black pair, which is fixed here.
 */
#include "data/layout/A6PageTabs.h"

#include <algorithm>
#include <array>

namespace A6PageTabs
{
namespace
{
// Indexed by tab. Page 2 is absent because its controls show together with page 1.
constexpr std::array<int, tabCount> pageOfTab { 0, 4, 1, 3, 5, 6 };
constexpr std::array<const char*, tabCount> tabNames {
    "PERFORMANCE", "LFOs", "OSCILLATORS", "FILTERS", "ENVELOPES", "EFFECTS",
};

// How far each theme lightens its accent for a selected tab; the page tabs
// of the blue theme take the theme's own active blue instead.
constexpr double redPageTabLightening = 0.8474576;
// The factor scales a channel's distance from white, so a smaller value gives a lighter tab.
constexpr double blueSubTabLightening = 0.7462687;
constexpr double redSubTabLightening = 0.6756757;

constexpr juce::uint32 blackBase = 0xff090a0b;
constexpr juce::uint32 blackPageTabActive = 0xff202326;
constexpr juce::uint32 blackSubTabActive = 0xff4b4e50;
} // namespace

int clampTab (int tab)
{
    return std::clamp (tab, 0, tabCount - 1);
}

int getPageForTab (int tab)
{
    // Tab 9 clamps to 5 and gives page 6.
    return tab < 1 ? 0 : pageOfTab[(size_t) clampTab (tab)];
}

const char* getTabName (int tab)
{
    return tabNames[(size_t) clampTab (tab)];
}

bool isParameterPageShown (int parameterPage, int shownPage)
{
    return parameterPage == shownPage || (shownPage == 1 && parameterPage == 2);
}

juce::uint32 brightenTowardsWhite (juce::uint32 argb, double k)
{
    const auto channel = [argb, k] (int shift)
    {
        const auto c = static_cast<double> ((argb >> shift) & 0xffu);
        // A channel of 31 with k 0.7462687 gives 255 - 224 x 0.7462687 = 87.8, cut to 87. k
        // belongs in 0..1: 1 changes nothing, 0 gives white.
        const auto lightened = static_cast<juce::uint32> (255.0 - (255.0 - c) * k);
        return std::min<juce::uint32> (lightened, 255u) << shift;
    };
    return (argb & 0xff000000u) | channel (16) | channel (8) | channel (0);
}

TabColours getTabColours (int layoutColourId, TabRow row, const ThemeColours& theme)
{
    // After the clamp the default case below can only mean 1.
    const auto id = std::clamp (layoutColourId, 1, 3);
    const auto pages = row == TabRow::pages;
    switch (id)
    {
        case 2:
            return { theme.limitedRed,
                     brightenTowardsWhite (theme.limitedRed, pages ? redPageTabLightening : redSubTabLightening) };
        case 3:
            return { blackBase, pages ? blackPageTabActive : blackSubTabActive };
        default:
            return { theme.panelBlue, pages ? theme.panelBlueActive
                                            : brightenTowardsWhite (theme.panelBlueActive, blueSubTabLightening) };
    }
}
} // namespace A6PageTabs
