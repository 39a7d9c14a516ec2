/*
 * Lays out the page area in one pass that starts in layoutParameterArea: hide the page components,
 * decide each parameter control's visibility from its page number, then hand over to the method of
 * the current page. A page method converts the area to a LayoutRect, has a pure layout compute a
 * plan from it, writes the unused rest back and shows its components at the planned bounds.
 * Generic section banners come from one shared pool, sectionHeaders, and headerCounter carries the
 * next free one from call to call. The height methods at the end use the same cached rows as the
 * placement, so both work from the same data.
 */
#include "main/MainComponent.h"

#include "data/layout/A6PageLayouts.h"

// The page area: which page components show, and where, in the page content's
// coordinates. Every call starts by hiding everything, so a page change needs
// no clean-up of the page before. The geometry itself is computed by the
// pure layouts of data/layout; this file applies it to the components.

namespace
{
// The bounds are set before the component is made visible, so one that was hidden until now
// appears directly at its new place.
void show (juce::Component& component, LayoutRect bounds)
{
    component.setBounds (toRectangle (bounds));
    component.setVisible (true);
}

// Writes back into the caller's area what a layout left unused, so that whatever is laid out next
// starts from the remainder.
LayoutRect takenFrom (juce::Rectangle<int>& area, LayoutRect rest)
{
    area = toRectangle (rest);
    return rest;
}
} // namespace

// Row i describes parameterControls[i], so an index is valid for both lists, and the plans rely on
// that when they name controls by index. The reference returned stays tied to the cache, whose
// contents are replaced on a rebuild.
const MainComponent::ParameterColumnRows& MainComponent::getParameterColumnRows()
{
    // The count is the only sign of a stale cache. Code that swaps controls or changes a preferred
    // height without changing their number has to clear parameterColumnRows itself, or the old
    // rows stay in use.
    if (parameterColumnRows.size() != parameterControls.size())
    {
        parameterColumnRows.clear();
        for (const auto& control : parameterControls)
            parameterColumnRows.push_back ({ control->info.id, control->info.section, control->info.page,
                                             control->info.kind, control->getPreferredHeight() });
    }
    return parameterColumnRows;
}

bool MainComponent::isPerformanceArpeggiatorBridgeParameter (size_t index)
{
    return A6ParameterColumns::isPerformanceArpeggiatorBridgeParameter (getParameterColumnRows(), index);
}

bool MainComponent::isEnvelopeParameterInSelectedTab (size_t index)
{
    return A6ParameterColumns::isEnvelopeParameterInSelectedTab (getParameterColumnRows(), index,
                                                                 selectedEnvelopeIndex);
}

// Banners by their position among the generic banners, placed controls keep
// the visibility their page gave them, panels by the oscillator they show.
void MainComponent::applyParameterColumnPlan (const A6ParameterColumns::Plan& plan)
{
    // headerIndex goes straight into the pool, so a plan may only name banners that exist; the
    // layout learns their number from the HeaderCounter it is given.
    for (const auto& banner : plan.banners)
    {
        auto& header = *sectionHeaders[(size_t) banner.headerIndex];
        // The same pooled header serves different sections on different pages, so it may still
        // carry another page's title. Assigning the field does not redraw it, hence the explicit
        // repaint when the text differs.
        if (header.title != banner.title)
        {
            header.title = banner.title;
            header.repaint();
        }
        show (header, banner.bounds);
    }

    for (const auto& control : plan.placed)
        place (*parameterControls[control.index], control.bounds);
    for (const auto index : plan.hidden)
        parameterControls[index]->setVisible (false);

    // Each kind of panel exists once per oscillator. Page 2 picks the oscillator 2 set and every
    // other page number the oscillator 1 set: a tuning entry with page 2 goes to osc2TuningPanel,
    // one with page 1 to osc1TuningPanel.
    for (const auto& p : plan.panels)
    {
        const auto first = p.page != 2;
        switch (p.panel)
        {
            case A6ParameterColumns::Panel::tuning:
                show (first ? osc1TuningPanel : osc2TuningPanel, p.bounds);
                break;
            case A6ParameterColumns::Panel::waves:
                show (first ? osc1WavesPanel : osc2WavesPanel, p.bounds);
                break;
            case A6ParameterColumns::Panel::envelopeToPitch:
                show (first ? osc1EnvPitchPanel : osc2EnvPitchPanel, p.bounds);
                break;
        }
    }
}

// A page component that is in neither this list nor one of the two setters called at the end would
// stay on screen after its page is left, so new ones have to be added here. Parameter controls are
// left alone, because layoutParameterArea sets the visibility of each one right afterwards.
void MainComponent::hideEveryPageComponent()
{
    for (auto& header : sectionHeaders)
        header->setVisible (false);

    std::vector<juce::Component*> fixed {
        // Oscillators.
        &osc1TuningPanel, &osc2TuningPanel, &osc1WavesPanel, &osc2WavesPanel, &osc1EnvPitchPanel, &osc2EnvPitchPanel,
        &osc2ToOsc1FmHeader, &osc2ToOsc1FmPanel, &oscSyncHeader, &oscSyncPanel, &oscModulationHeader,
        &oscModulationPanel, &oscSquareWaveDisplay,
        // Filters.
        &filtersHeader, &filter1Header, &filter2Header, &postFilterMixHeader, &filterFeedbackLabel,
        &filterFeedbackButton, &filterFeedbackLed, &filterBypassLabel, &filterBypassButton, &filterBypassLed,
        &bpInvertLabel, &bpInvertButton, &bpInvertLed, &filter2Input.captionLabel, &filter2Input.menu,
        &noiseExtSource.captionLabel, &noiseExtSource.menu,
        // LFOs and envelopes.
        &lfoWaveHeader, &lfoTriggerHeader, &lfoSyncHeader, &sampleHoldHeader, &lfoWavePanel, &lfoTriggerPanel,
        &lfoSyncPanel, &lfoSampleHoldPanel, &envelopePanel
    };
    // Takes the address of each element, so it fits containers that hold the components
    // themselves. sectionHeaders holds pointers and is therefore looped over separately above.
    const auto add = [&fixed] (auto& components)
    {
        for (auto& c : components)
            fixed.push_back (&c);
    };
    add (oscResendButtons);
    add (filterModButtons);
    add (filterModLabels);
    add (filterModLeds);
    add (lfoTabButtons);
    add (envelopeTabButtons);
    add (envelopePresetButtons);
    add (sectionPresetButtons);
    for (auto* component : fixed)
        component->setVisible (false);

    // These two pages keep their own component lists. The performance setter is the one
    // layoutPerformancePage later calls with true, so showing and hiding cannot drift apart.
    setPerformancePageControlsVisible (false);
    setEffectsPageControlsVisible (false);
}

// Everything is hidden first because the page methods mainly switch things on; run in the other
// order, the hiding would undo their work.
void MainComponent::layoutParameterArea (juce::Rectangle<int>& area)
{
    hideEveryPageComponent();

    const auto& rows = getParameterColumnRows();
    for (size_t i = 0; i < parameterControls.size(); ++i)
    {
        const auto page = rows[i].page;
        // Page 1 shows both oscillators, so it also takes the controls numbered 2: with
        // currentPage 1, a control of page 2 is shown and one of page 3 is not. Any other page
        // takes only controls with its own number.
        auto shown = currentPage == 1 ? (page == 1 || page == 2) : page == currentPage;
        if (currentPage == 0 && isPerformanceArpeggiatorBridgeParameter (i))
            shown = false;
        if (currentPage == 5 && ! isEnvelopeParameterInSelectedTab (i))
            shown = false;
        // This is a first choice that the page methods narrow: the LFO and performance pages hide
        // their controls again, and a column plan hides the ones in its hidden list.
        parameterControls[i]->setVisible (shown);
    }

    // Starts at zero on every layout, so the banner pool is handed out afresh from its first
    // header.
    int headerCounter = 0;
    switch (currentPage)
    {
        case 0:
            layoutPerformancePage (area);
            break;
        case 1:
            layoutOscillatorsPage (area, headerCounter);
            break;
        case 3:
            layoutFiltersPage (area);
            break;
        case 4:
            layoutLfoPage (area);
            break;
        case 5:
            layoutEnvelopePage (area, headerCounter);
            break;
        case 6:
            layoutEffectsPage (area);
            break;
        // Pages without a purpose-made layout get their controls in a single generic column.
        default:
            layoutParameterColumn (area, currentPage, headerCounter);
            break;
    }
}

// The area comes by value, so the caller's rectangle does not shrink, while the header counter
// does move on for the caller.
void MainComponent::layoutParameterColumn (juce::Rectangle<int> area, int page, int& headerCounter)
{
    A6ParameterColumns::Plan plan;
    A6ParameterColumns::HeaderCounter counter { headerCounter, (int) sectionHeaders.size() };
    A6ParameterColumns::layoutParameterColumn (plan, getParameterColumnRows(), toLayoutRect (area), page,
                                               selectedEnvelopeIndex, counter);
    // Without this, a later column on the same page would start at the same banner again and
    // retitle and move the ones just placed.
    headerCounter = counter.next;
    applyParameterColumnPlan (plan);
}

void MainComponent::layoutOscillatorsPage (juce::Rectangle<int>& area, int& headerCounter)
{
    A6ParameterColumns::Plan plan;
    A6ParameterColumns::HeaderCounter counter { headerCounter, (int) sectionHeaders.size() };
    auto rest = toLayoutRect (area);
    // Two results come back: plan receives the generic banners, controls and oscillator panels,
    // while p holds the places of the FM, sync and modulation parts, which have components of
    // their own.
    const auto p = A6ParameterColumns::layoutOscillatorsPage (plan, getParameterColumnRows(), rest, counter);
    area = toRectangle (rest);
    headerCounter = counter.next;
    applyParameterColumnPlan (plan);

    show (osc2ToOsc1FmHeader, p.fmBanner);
    show (oscSyncHeader, p.syncBanner);
    show (osc2ToOsc1FmPanel, p.fmPanel);
    show (oscSyncPanel, p.syncPanel);
    show (oscModulationHeader, p.modulationBanner);
    show (oscModulationPanel, p.modulationPanel);
}

// Ids and cells are matched by position. An id without a control leaves its cell empty, and the
// other two keep their places.
void MainComponent::layoutThreeControlRow (juce::Rectangle<int> row, const std::array<const char*, 3>& ids)
{
    const auto cells = A6PageLayouts::threeControlRow (toLayoutRect (row));
    for (size_t i = 0; i < ids.size(); ++i)
        if (auto* control = findControlById (ids[i]))
            place (*control, cells[i]);
}

// The anchor is the banner's bounds, so a caller has to place the banner before asking for its
// button. The button overlaps the banner and is brought to the front to stay visible and
// clickable; false keeps the keyboard focus where it is.
void MainComponent::placeSectionPresetsButton (juce::TextButton& button, juce::Rectangle<int> anchor)
{
    show (button, A6PageLayouts::sectionPresetsButton (toLayoutRect (anchor)));
    button.toFront (false);
}

void MainComponent::layoutFiltersPage (juce::Rectangle<int>& area)
{
    // The pure layout cannot look up components, so it is told as plain flags which of the filter
    // controls exist.
    const auto exists = [this] (const char* id) { return findControlById (id) != nullptr; };
    auto rest = toLayoutRect (area);
    const auto p = A6PageLayouts::filtersPage (rest, ! sectionHeaders.empty(), exists ("filter1.frequency"),
                                               exists ("filter1.resonance"), exists ("filter2.frequency"),
                                               exists ("filter2.resonance"));
    takenFrom (area, rest);

    // The pre-filter mix borrows the first generic banner and leaves the
    // counter where it was.
    if (! sectionHeaders.empty())
    {
        auto& banner = *sectionHeaders.front();
        if (banner.title != "PRE-FILTER MIX")
        {
            banner.title = "PRE-FILTER MIX";
            banner.repaint();
        }
        show (banner, p.preFilterBanner);
        // Each presets button has a fixed index: 0 to 2 belong to this page, 3 to the LFO page and
        // 4 to 6 to the performance page.
        placeSectionPresetsButton (sectionPresetButtons[0], banner.getBounds());
    }

    layoutThreeControlRow (toRectangle (p.preFilterRow1), { "prefilter.osc1", "prefilter.osc2", "prefilter.ringmod" });
    layoutThreeControlRow (toRectangle (p.preFilterRow2),
                           { "prefilter.subosc1", "prefilter.subosc2", "prefilter.noiseext" });

    // The component order of label, button and LED has to match the indices 0, 1 and 2 used in the
    // loop. The group pointers refer into p, which lives until the method ends.
    const std::pair<const A6PageLayouts::ToggleGroup*, std::array<juce::Component*, 3>> toggles[] = {
        { &p.toggles.feedback, { &filterFeedbackLabel, &filterFeedbackButton, &filterFeedbackLed } },
        { &p.toggles.bypass, { &filterBypassLabel, &filterBypassButton, &filterBypassLed } },
        { &p.toggles.bandPassInvert, { &bpInvertLabel, &bpInvertButton, &bpInvertLed } },
    };
    for (const auto& [group, parts] : toggles)
    {
        show (*parts[0], group->label);
        show (*parts[1], group->button);
        show (*parts[2], group->led);
    }
    show (filter2Input.captionLabel, p.toggles.filter2Input.label);
    show (filter2Input.menu, p.toggles.filter2Input.box);
    show (noiseExtSource.captionLabel, p.toggles.noiseExtSource.label);
    show (noiseExtSource.menu, p.toggles.noiseExtSource.box);
    // A relayout shows what the stored modulation settings say, whatever
    // changed them since the last refresh.
    refreshFilterModLedsFromStoredSettings();

    // Places one filter's banner, four controls and modulation cells. The order of bounds has to
    // match the order of the ids passed in. firstModCell shifts into the shared button, label and
    // LED arrays: filter 2 starts at 3, so its cell 1 is entry 4.
    const auto column = [this] (const A6PageLayouts::FilterColumn& c, SectionHeader& banner,
                                const std::array<const char*, 4>& ids, size_t firstModCell)
    {
        show (banner, c.banner);
        const LayoutRect* bounds[] = { &c.frequency, &c.resonance, &c.keyTrack, &c.envelopeAmount };
        for (size_t i = 0; i < ids.size(); ++i)
            if (auto* control = findControlById (ids[i]))
                place (*control, *bounds[i]);
        for (size_t i = 0; i < c.modCells.size(); ++i)
        {
            show (filterModButtons[firstModCell + i], c.modCells[i].button);
            show (filterModLabels[firstModCell + i], c.modCells[i].label);
            show (filterModLeds[firstModCell + i], c.modCells[i].led);
        }
    };
    column (p.filter1, filter1Header,
            { "filter1.frequency", "filter1.resonance", "filter1.keytrack", "filter1.env2amount" }, 0);
    column (p.filter2, filter2Header,
            { "filter2.frequency", "filter2.resonance", "filter2.keytrack", "filter2.env2amount" }, 3);
    placeSectionPresetsButton (sectionPresetButtons[1], filter2Header.getBounds());

    show (postFilterMixHeader, p.postFilterBanner);
    placeSectionPresetsButton (sectionPresetButtons[2], postFilterMixHeader.getBounds());
    layoutThreeControlRow (toRectangle (p.postFilterRow1),
                           { "postfilter.osc1", "postfilter.osc2", "postfilter.ringmod" });
    layoutThreeControlRow (toRectangle (p.postFilterRow2),
                           { "postfilter.subosc1", "postfilter.subosc2", "postfilter.noiseext" });
}

// The sync panel shows the selected LFO's pair of choices, selected without
// notification so that nothing is sent.
void MainComponent::refreshLfoSyncPanelForSelectedTab()
{
    auto& sync = lfoSyncPanel;
    // The flag is put back to its earlier value rather than to false, so a caller that had already
    // set it keeps its protection.
    const auto previous = sync.updatingFromCode;
    sync.updatingFromCode = true;
    // The clamp keeps the index usable for lfoSyncSettings below: -1 becomes 0 and 7 becomes 3.
    sync.selectedLfoTabIndex = juce::jlimit (0, 3, selectedLfoIndex);
    // The menu has to be filled before setSelectedId, since a combo box can only select an item it
    // contains.
    sync.populateSyncSourceMenu();
    const auto& settings = sync.lfoSyncSettings[(size_t) sync.selectedLfoTabIndex];
    sync.syncSourceBox.setSelectedId (settings.syncSourceId, juce::dontSendNotification);
    sync.stepSizeBox.setSelectedId (settings.stepSizeId, juce::dontSendNotification);
    sync.updatingFromCode = previous;
}

void MainComponent::layoutLfoPage (juce::Rectangle<int>& area)
{
    // layoutParameterArea has just made these controls visible; on this page the panels stand in
    // their place.
    for (auto& control : parameterControls)
        if (control->info.page == 4)
            control->setVisible (false);

    auto rest = toLayoutRect (area);
    const auto p = A6PageLayouts::lfoPage (rest);
    takenFrom (area, rest);

    for (size_t i = 0; i < lfoTabButtons.size(); ++i)
        show (lfoTabButtons[i], p.tabs[i]);
    updateLfoTabButtons();
    // The panels are switched to the selected LFO before they are shown, so they do not appear
    // with another tab's values.
    lfoWavePanel.setSelectedLfoTabIndexFromProgramRefresh (selectedLfoIndex);
    lfoTriggerPanel.setSelectedLfoTabIndexFromProgramRefresh (selectedLfoIndex);
    refreshLfoSyncPanelForSelectedTab();
    updateLfoPanels();

    show (lfoWavePanel, p.wavePanel);
    show (lfoTriggerHeader, p.triggerBanner);
    lfoTriggerPanel.setSelectedLfoTabIndexFromProgramRefresh (selectedLfoIndex);
    show (lfoTriggerPanel, p.triggerPanel);
    show (lfoSyncHeader, p.syncBanner);
    show (sampleHoldHeader, p.sampleHoldBanner);
    placeSectionPresetsButton (sectionPresetButtons[3], sampleHoldHeader.getBounds());
    refreshLfoSyncPanelForSelectedTab();
    show (lfoSyncPanel, p.syncPanel);
    show (lfoSampleHoldPanel, p.sampleHoldPanel);
}

void MainComponent::layoutEnvelopePage (juce::Rectangle<int>& area, int& headerCounter)
{
    auto rest = toLayoutRect (area);
    const auto p = A6PageLayouts::envelopePage (rest);
    takenFrom (area, rest);

    // Tabs and preset buttons share one index, so there has to be a preset button and a planned
    // place for every tab. The preset buttons are brought forward so that no tab covers them.
    for (size_t i = 0; i < envelopeTabButtons.size(); ++i)
    {
        show (envelopeTabButtons[i], p.tabs[i]);
        show (envelopePresetButtons[i], p.presetButtons[i]);
        envelopePresetButtons[i].toFront (false);
    }
    updateEnvelopeTabButtons();
    updateEnvelopePanel();
    envelopePanel.setSelectedEnvelopeTabIndex (selectedEnvelopeIndex);
    envelopePanel.updateValueLabels();
    envelopePanel.updateGraph();
    envelopePanel.repaint();
    show (envelopePanel, p.panel);

    // The area is by now what the panel left over, so the generic column begins there and
    // continues with the same header counter.
    layoutParameterColumn (area, 5, headerCounter);
}

//==============================================================================
// Content heights.

std::optional<int> MainComponent::getPageHeightOverride() const
{
    // The key comes from the selected page tab, not from currentPage. An empty result means that
    // no height is stored, which is different from a stored height of zero.
    const auto found = layoutStore.pageHeights.find (A6ParameterColumns::pageHeightKey (selectedPageTab));
    if (found == layoutStore.pageHeights.end())
        return std::nullopt;
    return found->second;
}

// A height the user gave the page tab in the layout editor wins over the
// page's own; the content is never shorter than the viewport.
int MainComponent::getCurrentPageContentHeight (int minimumHeight)
{
    // With a minimum of 700, a stored height of 900 gives 900 and a stored 500 gives 700. Without
    // a stored height, the default for currentPage goes through the same lower limit.
    const auto height = getPageHeightOverride().value_or (
        A6ParameterColumns::getDefaultPageContentHeight (getParameterColumnRows(), currentPage, selectedEnvelopeIndex));
    return juce::jmax (height, minimumHeight);
}

// The page is the caller's choice and need not be the one on screen, but the envelope is the
// selected one, so the result can change with the envelope tab.
int MainComponent::getPagePreferredHeight (int page)
{
    return A6ParameterColumns::getPagePreferredHeight (getParameterColumnRows(), page, selectedEnvelopeIndex);
}

int MainComponent::getOscTopColumnPreferredHeight (int page)
{
    return A6ParameterColumns::getOscTopColumnPreferredHeight (getParameterColumnRows(), page);
}

int MainComponent::getOscEnvPitchColumnPreferredHeight (int page)
{
    return A6ParameterColumns::getOscEnvPitchColumnPreferredHeight (getParameterColumnRows(), page);
}

int MainComponent::getOscWavesSectionPreferredHeight (int page)
{
    return A6ParameterColumns::getOscWavesSectionPreferredHeight (getParameterColumnRows(), page);
}
