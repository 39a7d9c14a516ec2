/*
 * Puts received NRPN values on the window's widgets and into its stored state. The appliers that
 * return a bool answer true once they have taken a number and false to let the caller try the next
 * one. They clamp the value, have a rule turn it into a menu id, switch state, curve or raw value,
 * and then write that result. Performance and filter switches live in members that the lights and
 * the routing page are refreshed from, so the member is written before the refresh. Modulation
 * values go into modOverlay.tabSettings, and the overlay reloads only if the changed tab is the
 * one it shows.
 */
#include "main/MainComponent.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/params/A6InterfaceValueRules.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ModSources.h"

// Settings that have no parameter control, as the synth or a program sets
// them: menus change without notification, buttons without a click, so
// nothing here is ever sent back. The rules themselves are
// A6InterfaceValueRules'; these put their results on the widgets.

namespace Rules = A6InterfaceValueRules;

namespace
{
// An id of 0 or less leaves the menu as it is. JUCE uses id 0 for no selection, so passing it on
// would blank the menu.
void selectSilently (juce::ComboBox& menu, int id)
{
    if (id > 0 && menu.getSelectedId() != id)
        menu.setSelectedId (id, juce::dontSendNotification);
}

// The number of items is the scale for the value, so the menu must be filled before a value
// arrives, and adding an item can change which one a value picks. JUCE leaves headings and
// separators out of this count.
void selectProportionally (juce::ComboBox& menu, int value)
{
    selectSilently (menu, Rules::proportionalSelectorId (menu.getNumItems(), value));
}

// The rule's number is cast straight to the enum, so the order of the Curve enumerators must match
// what curveForRaw returns.
void setCurveSilently (EnvelopeCurveDisplay& display, int value)
{
    const auto curve = static_cast<EnvelopeCurveDisplay::Curve> (A6PumpRules::curveForRaw (value));
    if (display.getCurve() != curve)
        display.setCurve (curve);
}
} // namespace

// The lit image can differ from one light to another, the unlit one is shared. Comparing JUCE
// images compares their shared pixel data handle, not the pixels, so the test costs little when
// nothing has changed.
void MainComponent::setSwitchLed (juce::ImageComponent& led, bool on)
{
    const auto& image = on ? getLayoutLedOnImageForComponent (led) : layoutLedOffImage;
    if (led.getImage() != image)
        led.setImage (image);
}

//==============================================================================
bool MainComponent::applyIncomingEngineOptimizerNrpn (int nrpn, int value)
{
    // The parameter is a copy, so this clamp stays here: if the number is not taken, the next
    // applier still gets the caller's value.
    value = Rules::limitNarrow (value);
    if (nrpn == 1793)
        selectProportionally (oscEngine.menu, value);
    else if (nrpn == 1794)
        selectProportionally (filterEngine.menu, value);
    else
        return false;
    return true;
}

// A listed number counts as taken even when its menu already shows the value, so the appliers
// tried after this one do not see it.
bool MainComponent::applyIncomingPerformanceInterfaceNrpn (int nrpn, int value)
{
    value = Rules::limitWide (value);
    const auto on = Rules::switchOn (value);
    // A switch keeps its state in the window, which the LED updaters read.
    const auto setSwitch = [this, on] (bool& member, LedButtonBlock& block)
    {
        member = on;
        showPerformanceSwitch (block, on);
    };
    const auto setArpSwitch = [this, on] (bool& member)
    {
        member = on;
        // This gets no argument, so the new state shows only because the member was written first.
        updatePerformanceArpLeds();
    };

    switch (nrpn)
    {
        case 643: selectProportionally (clockModVox.menu, value); return true;
        case 648: setSwitch (clockModActive, clockMod); return true;
        case 652: selectSilently (clockStart.menu, Rules::lowHighSelectorId (value)); return true;
        case 897: setArpSwitch (arpRunOn); return true;
        case 899: setArpSwitch (arpChordOn); return true;
        case 901: setArpSwitch (arpLatchOn); return true;
        case 905: setArpSwitch (arpCenterOn); return true;
        case 910: setArpSwitch (arpTriggerEnabled); return true;
        case 903: selectProportionally (arpType.menu, value); return true;
        case 907: selectProportionally (arpSyncSource.menu, value); return true;
        case 908:
            selectSilently (arpStepSize.menu, Rules::nearestSelectorId (getA6StepSizeRawValues(), value));
            return true;
        // These four belong to the settings of one trigger tab. 915 and 916 are menus of the panel
        // itself and are set directly below.
        case 911: case 912: case 913: case 914:
            applyIncomingArpTriggerSetting (nrpn, value);
            return true;
        case 915:
            selectSilently (arpTriggerPanel.triggerVoxBox,
                            Rules::arpTriggerMenuId (arpTriggerPanel.triggerVoxBox.getNumItems(), value));
            arpTriggerPanel.repaint();
            return true;
        case 916:
            selectSilently (arpTriggerPanel.arpTriggerModeBox,
                            Rules::arpTriggerMenuId (arpTriggerPanel.arpTriggerModeBox.getNumItems(), value));
            arpTriggerPanel.repaint();
            return true;
        case 3716: selectSilently (polyphony.menu, Rules::lowHighSelectorId (value)); return true;
        case 3718: selectSilently (keyAssign.menu, Rules::keyboardAssignSelectorId (value)); return true;
        case 3842: setCurveSilently (wheelTopCurveGroup.curveDisplay, value); return true;
        case 3844: setCurveSilently (wheelBottomCurveGroup.curveDisplay, value); return true;
        case 4098: setCurveSilently (modWheelCurveGroup.curveDisplay, value); return true;
        case 3968: setCurveSilently (portamentoCurveGroup.curveDisplay, value); return true;
        // The number picks which member to write. Both lights are then redrawn from their members,
        // so the other oscillator keeps its state.
        case 3845:
        case 3846:
            (nrpn == 3845 ? pitchWheelOsc1On : pitchWheelOsc2On) = on;
            showPerformanceSwitch (wheelOsc1, pitchWheelOsc1On);
            showPerformanceSwitch (wheelOsc2, pitchWheelOsc2On);
            return true;
        // Both numbers write the same member, so the one that arrives last decides.
        case 3975:
        case 3976:
            setSwitch (portamentoEnabled, portamentoEnable);
            updatePerformancePortamentoEnabledState();
            return true;
        case 3978: selectSilently (portamentoOscEnable.menu, Rules::portamentoEnableSelectorId (value)); return true;
        case 3979: selectSilently (portamentoFilterEnable.menu, Rules::portamentoEnableSelectorId (value)); return true;
        case 3980: selectProportionally (portamentoMode.menu, value); return true;
        case 3981: selectSilently (portamentoSpeed.menu, Rules::lowHighSelectorId (value)); return true;
        case 3983: selectProportionally (portamentoKeyboard.menu, value); return true;
        default: return false;
    }
}

// The arpeggiator trigger's source, level, type and re-trigger, written into
// the tab the panel shows and then loaded, so no panel callback fires.
void MainComponent::applyIncomingArpTriggerSetting (int nrpn, int value)
{
    auto& panel = arpTriggerPanel;
    // The index is held to 0 to 3, so -1 would write the first tab and 7 the last.
    auto& settings = panel.lfoTriggerSettings[(size_t) juce::jlimit (0, 3, panel.selectedLfoTabIndex)];
    // Only the upper end is cut: 5000 becomes 4095 and 300 stays 300. The caller has to limit the
    // lower end. Source and level use this value, type and re-trigger the uncut one.
    const auto narrow = juce::jmin (value, 4095);
    switch (nrpn)
    {
        case 911:
        {
            // Category and type are taken from the same source entry, so the two menus cannot
            // disagree.
            const auto& source = A6ModSources::getSourceForRawValue (narrow, A6ModSources::MenuForm::arpeggiator);
            settings.sourceCategoryId = source.sourceCategory;
            settings.sourceTypeId = source.sourceType;
            break;
        }
        case 912: settings.level = Rules::arpTriggerLevel (narrow); break;
        case 913: settings.triggerTypeId = Rules::arpTriggerTypeId (value); break;
        case 914:
            // One received value sets both the free-run flag and the menu id. Changing one without
            // the other would let them drift apart.
            settings.freeRun = Rules::switchOn (value);
            settings.triggerModeId = Rules::arpRetriggerId (value);
            break;
        default: return;
    }
    panel.loadSelectedSettings();
    panel.repaint();
}

// Works in two stages: numbers with a stored routing value of their own return from the switch,
// and the rest are tried as a change to the post-filter source control.
bool MainComponent::applyIncomingFilterInterfaceNrpn (int nrpn, int value)
{
    value = Rules::limitNarrow (value);
    // The stored routing takes the value and the page shows it; nothing is echoed.
    const auto store = [this] (auto& member, auto received)
    {
        // The page refresh reads the stored values, so the member has to be written first.
        // Returning true lets each case hand the result straight on.
        member = received;
        updateFilterRoutingControlsFromStoredValues();
        return true;
    };

    switch (nrpn)
    {
        // Either number sets the same stored source.
        case 2182:
        case 2227: return store (noiseExtSourceRaw, Rules::noiseExtSourceRaw (value));
        case 2465: return store (filter2InputRaw, Rules::filter2InputRaw (value));
        case 2228: return store (filterFeedbackOn, Rules::switchOn (value));
        case 2337: return store (filterBypassOn, Rules::switchOn (value));
        case 2609: return store (bandpassInvertOn, Rules::switchOn (value));
        default: break;
    }

    auto* control = findControlById ("postfilter.noiseext");
    // The control's present raw goes in with the number and value, so the result can build on what
    // is already set. An empty result means the number does not belong here, and the caller goes
    // on to the effects.
    const auto raw = Rules::postFilterSourceRawAfterBit (control != nullptr ? control->getCurrentRaw() : 0, nrpn, value);
    if (! raw.has_value())
        return false;
    if (control == nullptr)
        return false;

    control->setCurrentRawSilently (A6PumpRules::rawForReceivedValue (control->info, control->getCurrentRaw(), *raw));
    // The raw is read back from the control, so the details show what the control holds and not
    // the value passed in.
    if (selectedParameterId == control->info.id)
        updateSelectedParameterInfo (control->info, control->getCurrentRaw(), ParameterDetailsControlSource::a6Midi,
                                     true);
    pageContent.repaint();
    return true;
}

// The index is not checked here, so callers must pass a valid tab. The settings may be the very
// entry being written, as when only the switch changes; this works because each field is read and
// written back in one step.
void MainComponent::applyModTabSettings (int tabIndex, const ModOverlayPanel::TabSettings& settings, bool enabled)
{
    auto& stored = modOverlay.tabSettings[(size_t) tabIndex];
    // Menu ids start at 1 here, so a 0 from an empty routing becomes the first entry. Level and
    // offset are held to plus or minus 100: -130 is stored as -100.
    stored.sourceCategory = juce::jmax (1, settings.sourceCategory);
    stored.sourceType = juce::jmax (1, settings.sourceType);
    stored.destination = juce::jmax (1, settings.destination);
    stored.level = juce::jlimit (-100.0, 100.0, settings.level);
    stored.offset = juce::jlimit (-100.0, 100.0, settings.offset);
    modOverlay.tabEnabled[(size_t) tabIndex] = enabled;
    updateModSourceLed (A6ModRouting::tabNames[(size_t) tabIndex], enabled);

    // A tab that is not selected needs only its stored values and its light. For the selected one
    // the menus are filled before the settings are loaded, because a JUCE menu cannot select an id
    // it does not contain.
    if (modOverlay.getSelectedTabIndex() == tabIndex)
    {
        modOverlay.populateTestMenusForSelectedTab();
        modOverlay.loadSelectedModSettings();
        modOverlay.updateModEnableState();
    }
}

// The LFO page shows one LFO and the envelope page one envelope at a time:
// a tab of another one brings its tab up first.
void MainComponent::showSectionTabOfModTab (int tabIndex, int tabSet)
{
    if (tabSet == A6ModRouting::lfoMods)
    {
        // Each LFO has one tab, so the distance from the first tab of the set is the LFO's index:
        // with a first tab of 4, tab 5 gives index 1, the second LFO.
        const auto lfo = tabIndex - A6ModRouting::getTabSet (A6ModRouting::lfoMods).firstTab;
        if (lfo != selectedLfoIndex)
            selectLfoTab (lfo);
    }
    else if (tabSet >= A6ModRouting::envelope1Mods && tabSet <= A6ModRouting::envelope3Mods)
    {
        // This relies on the three envelope sets being numbered consecutively: envelope2Mods gives
        // index 1.
        const auto envelope = tabSet - A6ModRouting::envelope1Mods;
        if (envelope != selectedEnvelopeIndex)
        {
            showEnvelopeTab (envelope);
            scheduleDeferredEnvelopePanelRefresh();
        }
    }
}

// Tries the number first as a tab's button, where 16383 shows the tab and 0 or 1 switches it, and
// then as one of the routing fields of a tab.
bool MainComponent::applyIncomingModNrpn (int nrpn, int value)
{
    const auto v = Rules::limitWide (value);

    // Any other value, such as 2 or 4095, falls through to the field search below, since the same
    // number may also carry a field.
    if (const auto tab = Rules::findModTabForNrpn (nrpn); tab.has_value() && (v == 16383 || v <= 1))
    {
        const auto index = A6ModRouting::getTabIndex (tab->tabName);
        if (index < 0)
            return false;

        if (v == 16383)
        {
            // The synth shows the tab: the window follows to its page and to
            // the LFO or envelope the tab routes, so that the routing shows
            // beside that section's own panels and help.
            if (selectedPageTab != tab->pageTab)
                selectPageTab (tab->pageTab);
            showSectionTabOfModTab (index, tab->tabSet);
            selectedHelpId = getParameterHelpIdForModTabName (tab->tabName);
            updateParameterHelpText();
            modOverlay.setTabSet (tab->tabSet);
            modOverlay.setSelectedTab (tab->tabName);
            modOverlay.setVisible (true);
            resized();
            // resized() raises layers of its own, so the overlay is brought forward after it.
            // Passing false leaves the keyboard focus where it is.
            modOverlay.toFront (false);
            return true;
        }

        // The tab's own settings go back in unchanged; only the switch is new. At this point v can
        // only be 0 or 1.
        applyModTabSettings (index, modOverlay.tabSettings[(size_t) index], v == 1);
        refreshParameterDetailsDisplayForCurrentMode();
        notifyHostAutomationModTargetChanged (tab->tabName, A6ModRouting::ControlField::enable, v == 1 ? 1 : 0);
        return true;
    }

    // The first tab with a matching field takes the value and ends the search.
    for (int index = 0; index < A6ModRouting::tabCount; ++index)
    {
        const juce::String tabName (A6ModRouting::tabNames[(size_t) index]);
        const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName (tabName);
        if (! spec.has_value())
            continue;

        // The portamento tab's enable and source share an NRPN: 0 and 1 switch it.
        using Field = A6ModRouting::ControlField;
        // Set on every path that does not continue to the next tab. With a shared number, 1 means
        // enable and 2 means source; with separate numbers, enable takes any value. The tests for
        // nrpn >= 0 keep a negative number from matching a negative entry for the last three
        // fields.
        Field field;
        if (nrpn == spec->enableNrpn && (spec->sourceNrpn != nrpn || v < 2))
            field = Field::enable;
        else if (nrpn == spec->sourceNrpn)
            field = Field::source;
        else if (nrpn == spec->destinationNrpn && nrpn >= 0)
            field = Field::destination;
        else if (nrpn == spec->levelNrpn && nrpn >= 0)
            field = Field::level;
        else if (nrpn == spec->offsetNrpn && nrpn >= 0)
            field = Field::offset;
        else
            continue;

        // Values above 4095 read as the top of the range.
        const auto routing =
            A6MidiControlTargets::applyRawToModField (tabName, field, v, getModTabRouting (tabName).value_or (
                                                                             A6MidiControlTargets::ModRouting {}));
        // The routing starts from the tab's present one, or a default one if it has none, and has
        // this one value applied. The other fields are therefore written back along with it.
        applyModTabSettings (index,
                             { routing.sourceCategory, routing.sourceType, routing.destination, routing.level,
                               routing.offset },
                             routing.enabled);
        refreshParameterDetailsDisplayForCurrentMode();
        // The host is given the limited NRPN value, not the level or menu id converted from it.
        notifyHostAutomationModTargetChanged (tabName, field, v);
        return true;
    }
    return false;
}
