#include "main/MainComponent.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ParameterDetails.h"

// The program's values that neither a parameter control nor the EFFECTS page
// holds: the PERFORMANCE and FILTERS pages' interface settings, the engine
// optimizers and the mod tabs' routings. A Program, a bank and the
// environment keep them in the parameter-value array by the target ids MIDI
// control and the host use, so a save that says nothing is left unsaved
// holds them, and a load shows them over what the file's dump gave.

namespace
{
using Field = A6ModRouting::ControlField;

// The page of a mod tab: where the overlay that shows it opens.
int pageOfModTab (int tabIndex)
{
    for (int set = 0; set < A6ModRouting::tabSetCount; ++set)
    {
        const auto info = A6ModRouting::getTabSet (set);
        if (tabIndex < info.firstTab || tabIndex >= info.firstTab + info.tabCount)
            continue;
        switch (set)
        {
            case A6ModRouting::performanceMods:
                return 0;
            case A6ModRouting::oscillatorMods:
                return 1;
            case A6ModRouting::lfoMods:
                return 4;
            case A6ModRouting::envelope1Mods:
            case A6ModRouting::envelope2Mods:
            case A6ModRouting::envelope3Mods:
                return 5;
            case A6ModRouting::effectsMods:
                return 6;
            default:
                return 3;
        }
    }
    return -1;
}

int pageNamed (const juce::String& pageName)
{
    if (pageName == "PERFORMANCE")
        return 0;
    if (pageName == "FILTERS")
        return 3;
    if (pageName == "EFFECTS")
        return 6;
    return -1;
}
} // namespace

A6UserPresetCollection::ProgramInterfaceState MainComponent::snapshotProgramInterfaceState() const
{
    A6UserPresetCollection::ProgramInterfaceState state;
    state.sections = snapshotSectionInterfaceState();
    state.clockStartId = clockStart.menu.getSelectedId();
    state.clockModVoxItems = clockModVox.menu.getNumItems();
    state.clockModVoxIndex = clockModVox.menu.getSelectedItemIndex();
    state.polyphonyId = polyphony.menu.getSelectedId();
    state.keyAssignId = keyAssign.menu.getSelectedId();
    state.oscEngineItems = oscEngine.menu.getNumItems();
    state.oscEngineIndex = oscEngine.menu.getSelectedItemIndex();
    state.filterEngineItems = filterEngine.menu.getNumItems();
    state.filterEngineIndex = filterEngine.menu.getSelectedItemIndex();
    return state;
}

std::vector<MainComponent::ProgramTargetValue> MainComponent::getProgramTargetValues() const
{
    std::vector<ProgramTargetValue> values;
    const auto settings = A6UserPresetCollection::programInterfaceSettings();
    const auto interfaceValues =
        A6UserPresetCollection::collectProgramInterfaceValues (snapshotProgramInterfaceState());
    jassert (interfaceValues.size() == settings.size());
    for (size_t i = 0; i < settings.size() && i < interfaceValues.size(); ++i)
    {
        const auto& [nrpn, raw] = interfaceValues[i];
        const auto [page, section] = A6ParameterDetails::getInterfaceParameterPageAndSection (settings[i].name, nrpn);
        values.push_back ({ A6MidiControlTargets::getMidiControlInterfaceTargetId (nrpn), settings[i].name, nrpn, raw,
                            pageNamed (page), section });
    }

    // The enable last, so that a tab whose enable and source share an NRPN
    // is switched after its source is set.
    for (int tab = 0; tab < A6ModRouting::tabCount; ++tab)
    {
        const juce::String tabName (A6ModRouting::tabNames[(size_t) tab]);
        for (const auto field : { Field::source, Field::destination, Field::level, Field::offset, Field::enable })
        {
            const auto id = A6MidiControlTargets::getMidiControlModTargetId (tabName, field);
            const auto target = getMidiControlModTarget (id);
            if (! target.has_value())
                continue;
            if (const auto raw = getModControlCurrentRawValue (*target))
                values.push_back ({ id, target->displayName, target->nrpn,
                                    juce::jlimit (target->minRaw, target->maxRaw, *raw), pageOfModTab (tab), tabName,
                                    true });
        }
    }
    return values;
}

void MainComponent::applyProgramTargetValues (const std::vector<std::pair<juce::String, int>>& values)
{
    using namespace A6MidiControlTargets;
    std::vector<std::pair<juce::String, int>> effectsPage;
    for (const auto& value : values)
        if (value.first.startsWith (effectPrefix)
            || (value.first.startsWith (interfacePrefix) && HostAutomation::findRowForTarget (value.first) >= 0))
            effectsPage.push_back (value);
    if (! effectsPage.empty())
        applyEffectsPageValues (effectsPage, true);

    auto interfaceSettings = 0, modFields = 0;
    for (const auto& [id, raw] : values)
    {
        if (id.startsWith (modPrefix))
        {
            applyModTargetValue (id, raw, false);
            ++modFields;
            continue;
        }
        const auto nrpn = getNrpnForMidiControlInterfaceTargetId (id);
        if (! nrpn.has_value() || ! A6UserPresetCollection::programMayHoldInterfaceNrpn (*nrpn))
            continue;
        // As a dump's values are taken (the mod tabs have none of these).
        if (applyIncomingEngineOptimizerNrpn (*nrpn, raw) || applyIncomingPerformanceInterfaceNrpn (*nrpn, raw)
            || applyIncomingFilterInterfaceNrpn (*nrpn, raw))
            ++interfaceSettings;
    }
    if (interfaceSettings + modFields == 0)
        return;

    updatePerformancePagePanels();
    updateFilterRoutingControlsFromStoredValues();
    refreshAllModLedsFromStoredSettings();
    refreshParameterDetailsDisplayForCurrentMode();
    scheduleDeferredPerformancePanelRefresh();
    scheduleDeferredFilterPanelRefresh();
}

void MainComponent::applyModTargetValue (const juce::String& targetId, int raw, bool tellHostWhenUnchanged)
{
    const auto target = getMidiControlModTarget (targetId);
    const auto index = target.has_value() ? A6ModRouting::getTabIndex (target->tabName) : -1;
    const auto routing = target.has_value() ? getModTabRouting (target->tabName) : std::nullopt;
    if (index < 0 || ! routing.has_value())
        return;
    const auto given = juce::jlimit (target->minRaw, target->maxRaw, raw);
    // A level or offset a dump gave between two raw values names the raw it
    // stands nearest to: given that raw again, it stays as the dump gave it.
    const auto unchanged = getModControlCurrentRawValue (*target) == given;
    if (! unchanged)
    {
        const auto changed = A6MidiControlTargets::applyRawToModField (target->tabName, target->field, given, *routing);
        applyModTabSettings (
            index, { changed.sourceCategory, changed.sourceType, changed.destination, changed.level, changed.offset },
            changed.enabled);
    }
    if (! unchanged || tellHostWhenUnchanged)
        notifyHostAutomationModTargetChanged (target->tabName, target->field, raw);
}
