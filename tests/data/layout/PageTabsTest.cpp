#include "data/layout/A6PageTabs.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace PageTabsTestFile
{

using namespace A6PageTabs;

TEST (PageTabs, TabsSelectTheirPagesAndOutOfRangeTabsTheEnds)
{
    const int pages[] = { 0, 4, 1, 3, 5, 6 };
    const char* names[] = { "PERFORMANCE", "LFOs", "OSCILLATORS", "FILTERS", "ENVELOPES", "EFFECTS" };
    for (int tab = 0; tab < tabCount; ++tab)
    {
        EXPECT_EQ (getPageForTab (tab), pages[tab]);
        EXPECT_STREQ (getTabName (tab), names[tab]);
    }
    EXPECT_EQ (clampTab (-3), 0);
    EXPECT_EQ (getPageForTab (-3), 0);
    EXPECT_EQ (clampTab (9), 5);
    EXPECT_EQ (getPageForTab (9), 6);
}

// What a page shows of the parameter table: the oscillator page both oscillators.
TEST (PageTabs, TheOscillatorPageShowsBothOscillatorPages)
{
    EXPECT_TRUE (isParameterPageShown (1, 1));
    EXPECT_TRUE (isParameterPageShown (2, 1));
    EXPECT_FALSE (isParameterPageShown (2, 3));
    EXPECT_TRUE (isParameterPageShown (3, 3));
    EXPECT_FALSE (isParameterPageShown (1, 2));
    EXPECT_FALSE (isParameterPageShown (0, 6));
}

TEST (PageTabs, ActiveColoursComeFromTheThemeByTheLighteningFormula)
{
    const ThemeColours theme;
    struct Case
    {
        int layoutColour;
        TabRow row;
        juce::uint32 base, active;
    };
    const Case cases[] = {
        { 1, TabRow::pages, 0xff17457d, 0xff1f5a9a },
        { 1, TabRow::envelopesAndLfos, 0xff17457d, 0xff5783b3 },
        { 2, TabRow::pages, 0xff8d2c4d, 0xff9e4c68 },
        { 2, TabRow::envelopesAndLfos, 0xff8d2c4d, 0xffb17086 },
        { 3, TabRow::pages, 0xff090a0b, 0xff202326 },
        { 3, TabRow::envelopesAndLfos, 0xff090a0b, 0xff4b4e50 },
        // Ids outside 1..3 take the nearer end.
        { 0, TabRow::pages, 0xff17457d, 0xff1f5a9a },
        { 7, TabRow::envelopesAndLfos, 0xff090a0b, 0xff4b4e50 },
    };
    for (const auto& c : cases)
    {
        const auto colours = getTabColours (c.layoutColour, c.row, theme);
        EXPECT_EQ (colours.base, c.base) << c.layoutColour;
        EXPECT_EQ (colours.active, c.active) << c.layoutColour;
    }

    // The alpha stays; white stays white, black becomes 255 (1 - k).
    EXPECT_EQ (brightenTowardsWhite (0x80ffffff, 0.5), 0x80ffffffu);
    EXPECT_EQ (brightenTowardsWhite (0xff000000, 0.5), 0xff7f7f7fu);
}

} // namespace PageTabsTestFile
