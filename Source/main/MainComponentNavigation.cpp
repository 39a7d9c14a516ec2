/*
 * Switches the window between pages and rewrites the section panels of the page that is shown. A
 * tab change settles the tab and the page first, because the immediate refresh and the deferred
 * one both choose their panels from the page. The immediate refresh runs inside the call; the
 * deferred one hands panel groups to deferredPanelRefreshes, and runDeferredPanelRefresh does the
 * work of one group. Both paths end in largely the same panel functions, so these can run twice
 * for one page change and must give the same result each time. The page, envelope and LFO tab rows
 * share one colouring routine.
 */
#include "main/MainComponent.h"

// Pages and tabs, and the refreshes of the section panels that a page, a
// load or a burst of incoming values asks for: at once for the current page,
// or coalesced per panel group.
//
// The page table, the deferred groups and the edit list of
// MainComponentParameters.cpp each call the panel refreshes of their panels
// in one function.

void MainComponent::selectPageTab (int tab)
{
    // Taken before currentPage is overwritten. Choosing the tab already shown gives equal pages,
    // so open pop-ups stay while the refresh below still runs.
    const auto previousPage = currentPage;
    // The clamped tab is what gets stored, and the page, the title and the button row are worked
    // out from it rather than from the argument, so an index out of range can't make them
    // disagree.
    selectedPageTab = A6PageTabs::clampTab (tab);
    currentPage = A6PageTabs::getPageForTab (tab);

    // The pop-ups belong to the page that opened them: left open, a trigger
    // pop-up would go on editing its envelope over another page. The mix
    // settings overlay goes with its click catcher, which would otherwise
    // swallow the next click. The relayout below places what stays.
    if (currentPage != previousPage)
    {
        modOverlay.setVisible (false);
        envelopeTriggerOverlay.setVisible (false);
        envelopeRetriggerOverlay.setVisible (false);
        hideMixSettingsAndNotices();
    }

    // From here on, selecting the page already shown refreshes it.
    const juce::String tabName (A6PageTabs::getTabName (selectedPageTab));
    titleLabel.setText ("Alesis Andromeda Orvane - " + tabName, juce::dontSendNotification);
    updatePageTabButtons();
    resized();
    // Fills the panels within this call. The groups scheduled next can do more than repeat it: on
    // page 3 this call sets the six filter mod LEDs, while the deferred group goes through all the
    // routing tabs.
    refreshCustomPanelsForCurrentPage();
    scheduleDeferredCustomPanelRefreshForCurrentPage();
    refreshParameterDetailsDisplayForCurrentMode();
    pageContent.repaint();

    if (logEnabled.load())
        appendLogUnchecked ("Page changed to " + tabName + ".\n");
}

// Works from currentPage, so the page has to be set before the call. Pages 1 and 2 share a refresh
// that fills the panels of both oscillators. A page number without a case changes nothing.
void MainComponent::refreshCustomPanelsForCurrentPage()
{
    switch (currentPage)
    {
        case 0:
            updatePerformanceArpPanel();
            updatePerformancePagePanels();
            break;
        case 1:
        case 2:
            updateOscillatorPanels();
            break;
        case 3:
            updateFilterRoutingControlsFromStoredValues();
            refreshFilterModLedsFromStoredSettings();
            updateSignalFlowDisplayValues();
            break;
        case 4:
            // The tab comes first: updateLfoPanels loads widgets for the tab index the panels
            // hold, and the sync refresh uses that index to choose the settings it fills.
            showLfoTabOnPanels();
            updateLfoPanels();
            break;
        case 5:
            updateEnvelopePanel();
            break;
        case 6:
            updateSignalFlowDisplayValues();
            break;
        default:
            break;
    }
}

// Pages 1 and 2 ask for three groups, because tuning, waves and modulation can also be refreshed
// apart from each other. The envelope pitch panels are in none of these groups and are written by
// the immediate refresh. Page 6 has an immediate refresh but no group, so nothing is scheduled for
// it.
void MainComponent::scheduleDeferredCustomPanelRefreshForCurrentPage()
{
    switch (currentPage)
    {
        case 0:
            scheduleDeferredPerformancePanelRefresh();
            break;
        case 1:
        case 2:
            scheduleDeferredOscTuningPanelRefresh();
            scheduleDeferredOscWavePanelRefresh();
            scheduleDeferredOscModulationPanelRefresh();
            break;
        case 3:
            scheduleDeferredFilterPanelRefresh();
            break;
        case 4:
            scheduleDeferredLfoPanelRefresh();
            break;
        case 5:
            scheduleDeferredEnvelopePanelRefresh();
            break;
        default:
            break;
    }
}

//==============================================================================
void MainComponent::updateTabButtonRow (std::span<juce::TextButton> buttons, int selectedIndex, A6PageTabs::TabRow row)
{
    const A6PageTabs::ThemeColours theme { palette.a6PanelBlue.getARGB(), palette.a6PanelBlueActive.getARGB(),
                                           A6Palette::limitedRedButtonColour.getARGB() };
    // The colour id is held to 1 to 3 before the lookup: 0 counts as 1, and 5 counts as 3.
    const auto colours = A6PageTabs::getTabColours (juce::jlimit (1, 3, getLayoutColourId()), row, theme);
    const juce::Colour base (colours.base);
    const juce::Colour active (colours.active);

    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        auto& button = buttons[(size_t) i];
        // An index that matches no button, such as -1, leaves the whole row unselected.
        const auto selected = i == selectedIndex;
        button.setToggleState (selected, juce::dontSendNotification);
        // JUCE paints a toggled TextButton with buttonOnColourId and an untoggled one with
        // buttonColourId. The selected button gets the active colour under both ids, so it looks
        // the same whichever is read.
        button.setColour (juce::TextButton::buttonColourId, selected ? active : base);
        button.setColour (juce::TextButton::buttonOnColourId, active);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        button.repaint();
    }
}

void MainComponent::updatePageTabButtons()
{
    updateTabButtonRow (pageTabButtons, selectedPageTab, A6PageTabs::TabRow::pages);
}

void MainComponent::updateEnvelopeTabButtons()
{
    updateTabButtonRow (envelopeTabButtons, selectedEnvelopeIndex, A6PageTabs::TabRow::envelopesAndLfos);
}

// selectedLfoIndex can be 3, for which the sync refresh reads the "sh." parameters instead of an
// LFO's. The row kind is the one the envelope tabs pass, so a change to its colours shows on both
// rows.
void MainComponent::updateLfoTabButtons()
{
    updateTabButtonRow (lfoTabButtons, selectedLfoIndex, A6PageTabs::TabRow::envelopesAndLfos);
}

//==============================================================================
void MainComponent::scheduleDeferredOscTuningPanelRefresh()
{
    deferredPanelRefreshes.schedule (A6DeferredRefreshGroups::oscillatorTuning);
}

void MainComponent::scheduleDeferredOscWavePanelRefresh()
{
    deferredPanelRefreshes.schedule (A6DeferredRefreshGroups::oscillatorWaves);
}

void MainComponent::scheduleDeferredOscModulationPanelRefresh()
{
    deferredPanelRefreshes.schedule (A6DeferredRefreshGroups::oscillatorModulation);
}

void MainComponent::scheduleDeferredLfoPanelRefresh()
{
    deferredPanelRefreshes.schedule (A6DeferredRefreshGroups::lfo);
}

void MainComponent::scheduleDeferredEnvelopePanelRefresh()
{
    deferredPanelRefreshes.schedule (A6DeferredRefreshGroups::envelope);
}

void MainComponent::scheduleDeferredFilterPanelRefresh()
{
    deferredPanelRefreshes.schedule (A6DeferredRefreshGroups::filter);
}

void MainComponent::scheduleDeferredPerformancePanelRefresh()
{
    deferredPanelRefreshes.schedule (A6DeferredRefreshGroups::performance);
}

// Does not test currentPage: a group scheduled before a page change still rewrites its panels
// afterwards, so a case must not count on its page being shown. There is no default, so a new
// group does nothing until it gets a case here.
void MainComponent::runDeferredPanelRefresh (A6DeferredRefreshGroups::Group group)
{
    switch (group)
    {
        case A6DeferredRefreshGroups::oscillatorTuning:
            // The pitch readouts are worked out from the same semitone, cents and fine controls as
            // the tuning panels, so one group keeps them in step.
            updatePitchReadoutsAndEffectiveRanges();
            updateOscTuningPanel (1, osc1TuningPanel);
            updateOscTuningPanel (2, osc2TuningPanel);
            osc1TuningPanel.repaint();
            osc2TuningPanel.repaint();
            break;

        case A6DeferredRefreshGroups::oscillatorWaves:
            updateOscWavePanel (1, osc1WavesPanel);
            updateOscWavePanel (2, osc2WavesPanel);
            osc1WavesPanel.repaint();
            osc2WavesPanel.repaint();
            pageContent.repaint();
            break;

        case A6DeferredRefreshGroups::oscillatorModulation:
            updateOsc2ToOsc1FmPanel();
            updateOscModulationPanel();
            repaintOsc2ToOsc1FmSection();
            oscModulationPanel.repaint();
            break;

        case A6DeferredRefreshGroups::lfo:
            showLfoTabOnPanels();
            updateLfoPanels();
            {
                // The flag is up just while the widgets are loaded; the braces lower it before the
                // repaints.
                const PanelUpdatingScope updating (lfoWavePanel.updatingFromCode);
                lfoWavePanel.loadSelectedSettings();
            }
            lfoWavePanel.repaint();
            lfoTriggerPanel.repaint();
            lfoSyncPanel.repaint();
            lfoSampleHoldPanel.repaint();
            break;

        case A6DeferredRefreshGroups::envelope:
            // Must come before updateEnvelopePanel, which restores widgets and curve displays for
            // the one tab that equals the panel's index. With the old index it would load the tab
            // that was left.
            envelopePanel.setSelectedEnvelopeTabIndex (selectedEnvelopeIndex);
            updateEnvelopePanel();
            envelopePanel.updateValueLabels();
            envelopePanel.updateGraph();
            pageContent.repaint();
            break;

        case A6DeferredRefreshGroups::filter:
            updateFilterRoutingControlsFromStoredValues();
            // Wider than the filter LED refresh of the immediate path: LEDs beside single
            // parameters are reached through updateModSourceLed as well, and each tab's stored
            // flag is applied again.
            refreshAllModLedsFromStoredSettings();
            for (const auto* id : { "postfilter.osc2", "postfilter.subosc2" })
                if (auto* control = findControlById (id))
                    control->repaint();
            filter2Input.menu.repaint();
            noiseExtSource.menu.repaint();
            for (auto* led : { &filterBypassLed, &filterFeedbackLed, &bpInvertLed })
                led->repaint();
            pageContent.repaint();
            break;

        case A6DeferredRefreshGroups::performance:
            updatePerformancePagePanels();
            arpTriggerPanel.repaint();
            break;
    }
}

// Repaints the two headers and two panels, then the page area around them, so that what the page
// itself draws at their edges is redrawn too.
void MainComponent::repaintOsc2ToOsc1FmSection()
{
    juce::Rectangle<int> area;
    for (auto* component :
         { static_cast<juce::Component*> (&osc2ToOsc1FmHeader), static_cast<juce::Component*> (&osc2ToOsc1FmPanel),
           static_cast<juce::Component*> (&oscSyncHeader), static_cast<juce::Component*> (&oscSyncPanel) })
    {
        component->repaint();
        // A component without a size, or one outside pageContent, adds nothing to the area. The
        // isParentOf test also makes sure that there is a parent to convert from in the next step.
        if (component->getWidth() > 0 && component->getHeight() > 0 && pageContent.isParentOf (component))
        {
            // Bounds are relative to the direct parent and have to be converted. A component at
            // 10, 20 in a parent that sits at 100, 50 on the page gives 110, 70.
            const auto bounds = pageContent.getLocalArea (component->getParentComponent(), component->getBounds());
            area = area.isEmpty() ? bounds : area.getUnion (bounds);
        }
    }
    // The margin is 4 pixels on each side, cut at the page's edge: an area from x = 2 to 50
    // becomes -2 to 54 and is then clipped to 0 to 54. If no component counted, the page repaint
    // is skipped.
    if (! area.isEmpty())
        pageContent.repaint (area.expanded (4).getIntersection (pageContent.getLocalBounds()));
}
