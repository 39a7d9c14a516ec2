#pragma once

#include "MainComponentTestAccess.h"
#include "data/layout/LayoutTargetIds.h"

// The walk of the main window through every state that changes which layout
// targets it registers, collecting the union of the ids and every refused
// registration. Shared by the id contract test and scripts/layout-target-ids.
struct LayoutTargetIdWalk
{
    juce::StringArray ids;
    juce::StringArray refusals;
    int passes = 0;

    void collect (MainComponent& window, const juce::String& state)
    {
        window.resized();
        const auto& store = MainComponentTestAccess::layoutStore (window);
        ++passes;
        for (const auto& target : store.targets)
            ids.add (target.id);
        if (store.refusedDuplicateIdCount != 0 || store.refusedSecondIdCount != 0)
            refusals.add (state + ": " + store.registrationDiagnostics.joinIntoString ("; "));
    }

    void walk (MainComponent& window)
    {
        using Access = MainComponentTestAccess;
        Access::diagnosticMode (window) = true;
        auto& top = Access::sidebarTopToolBox (window);
        auto& bottom = Access::sidebarBottomToolBox (window);
        const auto showTools = [&] (int upper, int lower)
        {
            Access::rebuildSidebarToolBoxItems (window, top, upper);
            Access::rebuildSidebarToolBoxItems (window, bottom, lower);
        };

        for (int tab = 0; tab < 6; ++tab)
        {
            Access::selectPageTab (window, tab);
            collect (window, "page tab " + juce::String (tab));
        }
        for (int tool = 1; tool <= 7; ++tool)
        {
            showTools (tool, 1);
            collect (window, "upper tool " + juce::String (tool));
            showTools (1, tool);
            collect (window, "lower tool " + juce::String (tool));
        }
        for (int tab = 0; tab < 6; ++tab)
        {
            Access::selectPageTab (window, tab);
            showTools (8, 1);
            collect (window, "LAYOUT EDIT on tab " + juce::String (tab));
        }
        // EFFECTS: every effect, with LAYOUT EDIT alone (the shared grid) and
        // with DIGITAL FX CONFIG (each effect's own ids).
        Access::selectPageTab (window, 5);
        for (const auto lower : { 1, 11 })
        {
            showTools (8, lower);
            for (int effect = 0; effect < 29; ++effect)
            {
                Access::selectDigitalEffectByOrderIndex (window, effect, false, true);
                collect (window, "effect " + juce::String (effect) + " with tool " + juce::String (lower));
            }
        }
        showTools (1, 2);
        Access::selectDigitalEffectByOrderIndex (window, 0, false, true);
        for (int tab = 0; tab < 6; ++tab)
        {
            Access::selectPageTab (window, tab);
            for (int menu = 0; menu < 5; ++menu)
            {
                Access::handleTopBarMenuButtonClicked (window, menu);
                collect (window, "top-bar menu " + juce::String (menu) + " on tab " + juce::String (tab));
                Access::closeTopBarMenu (window);
            }
        }
        Access::selectPageTab (window, 0);
        Access::showProgramSelectionPanel (window);
        collect (window, "program grid");
        ids = LayoutTargetIds::sortedIds (ids);
    }
};
