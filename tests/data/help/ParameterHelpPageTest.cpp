#include "data/help/A6ParameterHelpPage.h"
#include "data/help/ParameterHelp.h"
#include "data/params/A6ModRouting.h"

#include <gtest/gtest.h>

TEST (ParameterHelpPage, ModTabHelpIds)
{
    const std::pair<const char*, const char*> cases[] = {
        { "OSC1 MOD1", "osc1_mod1" },
        { "FILTER 1 MOD 2", "filter_1_mod_2" },
        { "S&H MOD", "s&h_mod" },
        { " noise/ext level mod ", "noise/ext_level_mod" },
        { "NOISE/EXTERNAL LEVEL MOD", "noise/ext_level_mod" },
        { "FILTER 1 MIX LEVEL MOD", "pre-filter_source_mod" },
        { "Pre-Filter Source Mod", "pre-filter_source_mod" },
        { "  ", "" },
    };
    for (const auto& [tab, helpId] : cases)
        EXPECT_EQ (A6ParameterHelpPage::getParameterHelpIdForModTabName (tab), helpId) << tab;

    // Every tab of the mod overlay has a help record under its id.
    for (const auto* tab : A6ModRouting::tabNames)
        EXPECT_NE (ParameterHelp::findParameterHelpContent (A6ParameterHelpPage::getParameterHelpIdForModTabName (tab)),
                   nullptr)
            << tab;
}
