#pragma once

#include "MainComponentTestAccess.h"
#include "data/layout/LayoutTargetIds.h"

#include <functional>

// The walk of the main window through every state that changes which layout
// targets it registers, collecting the union of the ids and every refused
// registration. Shared by the id contract test and scripts/layout-target-ids.
struct LayoutTargetIdWalk
{
    juce::StringArray ids;
    juce::StringArray refusals;
    // Popups the walk opened that registered no id of their own: a popup
    // closed again before the pass, or skipped by it, leaves no trace in the
    // id list otherwise.
    juce::StringArray silentPopups;
    int passes = 0;
    // Called in every state after its relayout, for checks over what it shows.
    std::function<void (MainComponent&, const juce::String& state)> visitState;

    void collect (MainComponent& window, const juce::String& state)
    {
        window.resized();
        const auto& store = MainComponentTestAccess::layoutStore (window);
        ++passes;
        for (const auto& target : store.targets)
            ids.add (target.id);
        if (store.refusedDuplicateIdCount != 0 || store.refusedSecondIdCount != 0)
            refusals.add (state + ": " + store.registrationDiagnostics.joinIntoString ("; "));
        if (visitState)
            visitState (window, state);
    }

    // A pass with a popup open: the popup and its elements must be among the
    // targets, under `popupId` and ids below it.
    void collectPopup (MainComponent& window, const juce::String& state, const juce::String& popupId)
    {
        collect (window, state);
        const auto& store = MainComponentTestAccess::layoutStore (window);
        int own = 0;
        for (const auto& target : store.targets)
            own += target.id == popupId || target.id.startsWith (popupId + ".") ? 1 : 0;
        if (own == 0)
            silentPopups.add (state + ": " + juce::String (own) + " target(s) under " + popupId);
    }

    // MIDI CONTROL in either pane with a one-number and a two-number input
    // type (the controller caption and box change ids with it), then every
    // popup by the window's own operations.
    void walkMidiControlAndPopups (MainComponent& window)
    {
        using Access = MainComponentTestAccess;
        auto& top = Access::sidebarTopToolBox (window);
        auto& bottom = Access::sidebarBottomToolBox (window);
        for (const auto upper : { true, false })
        {
            Access::rebuildSidebarToolBoxItems (window, top, upper ? 7 : 1);
            Access::rebuildSidebarToolBoxItems (window, bottom, upper ? 1 : 7);
            Access::selectMidiControlTarget (window, "filter1.frequency");
            auto& inputType = Access::midiControlBoxes (window)[0];
            for (const auto type : { 1, 2 })
            {
                inputType.setSelectedId (type, juce::sendNotificationSync);
                collect (window, juce::String ("MIDI CONTROL ") + (upper ? "upper" : "lower") + " input type "
                                     + juce::String (type));
            }
            Access::midiControlClearButton (window).onClick();
        }

        Access::rebuildSidebarToolBoxItems (window, top, 6);
        Access::rebuildSidebarToolBoxItems (window, bottom, 2);
        Access::selectedHelpId (window) = "filter1.frequency";
        Access::updateParameterHelpText (window);
        Access::expandParameterHelp (window);
        collectPopup (window, "expanded help", "popup.parameterHelp");
        Access::collapseParameterHelp (window);
        Access::rebuildSidebarToolBoxItems (window, top, 1);

        for (int set = 0; set < A6ModRouting::tabSetCount; ++set)
        {
            const auto tab = ModOverlayPanel::tabNames[(size_t) A6ModRouting::getTabSet (set).firstTab];
            Access::toggleModOverlay (window, juce::String (tab), (ModOverlayPanel::TabSet) set);
            collectPopup (window, "mod popup, tab set " + juce::String (set), "popup.mod");
            Access::hideModOverlay (window);
        }
        Access::selectPageTab (window, 4);
        for (const auto retrigger : { false, true })
        {
            Access::showEnvelopeTriggerOverlay (window, retrigger);
            collectPopup (window, retrigger ? "envelope retrigger popup" : "envelope trigger popup",
                          retrigger ? "popup.envelopeRetrigger" : "popup.envelopeTrigger");
            Access::hideEnvelopeTriggerOverlays (window);
        }
        Access::selectPageTab (window, 0);
        // MIX SETTINGS opens on a Mix bank only: a Program bank closes it.
        auto& library = Access::library (window);
        const auto programBank = library.selectedBankIndex.load();
        library.selectedBankIndex = 3;
        Access::updateProgramMixLeds (window);
        Access::toggleMixSettingsOverlay (window);
        collectPopup (window, "mix settings popup", "popup.mixSettings");
        Access::hideMixSettingsAndNotices (window);
        library.selectedBankIndex = programBank;
        Access::updateProgramMixLeds (window);
        const std::pair<ConstructionOverlayPanel*, const char*> notices[] = {
            { &Access::sequencerOverlay (window), "popup.sequencer" },
            { &Access::trackingOverlay (window), "popup.tracking" },
            { &Access::croutesOverlay (window), "popup.croutes" },
        };
        for (const auto& [notice, popupId] : notices)
        {
            Access::showBottomBarConstructionOverlay (window, *notice);
            collectPopup (window, "notice " + notice->getName(), popupId);
            Access::hideMixSettingsAndNotices (window);
        }
        Access::creditsVisible (window) = true;
        collectPopup (window, "credits", "popup.credits");
        Access::creditsVisible (window) = false;
        window.resized();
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
                const char* menuKeys[] = { "a6", "program", "midi", "librarian", "generation" };
                Access::handleTopBarMenuButtonClicked (window, menu);
                collectPopup (window, "top-bar menu " + juce::String (menu) + " on tab " + juce::String (tab),
                              juce::String ("popup.topBar.") + menuKeys[menu]);
                Access::closeTopBarMenu (window);
            }
        }
        Access::selectPageTab (window, 0);
        Access::showProgramSelectionPanel (window);
        collectPopup (window, "program grid", "popup.bottomBar");
        Access::collapseBottomBarExpansion (window);
        walkMidiControlAndPopups (window);
        ids = LayoutTargetIds::sortedIds (ids);
    }
};
