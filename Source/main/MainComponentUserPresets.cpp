/*
 * Moves user presets between the lists in userPresets, the controls, the synth and the overlay
 * that shows a list. Opening an overlay builds callbacks that carry the section id back into the
 * apply, delete and save methods. A save runs from a snapshot through the collecting rules into
 * the list and then to disk, while a load filters the stored values, sets the controls and sends
 * them. The lists, the remembered selection per section and the overlay slots are shared state: a
 * save or delete changes the list first, then the selection, then writes and refreshes an open
 * overlay. The helpers for overlays, confirmations, write reports and parameter values also serve
 * the effects and envelope presets.
 */
#include "main/MainComponent.h"

#include "data/layout/A6StyleProperties.h"
#include "data/presets/A6FactoryUserPresets.h"
#include "data/util/A6Preferences.h"
#include "data/util/SafeFile.h"

// User presets: the lists read at start, the factory set, the section
// presets and what the three kinds share. A load drives the controls without
// their callbacks and sends every value; a save collects the window's state
// through the pure rules of A6UserPresetCollection; every change is written
// at once by the store.

namespace Collection = A6UserPresetCollection;
namespace PresetFiles = A6UserPresetFiles;

namespace
{
// The seven section buttons, in the order of sectionPresetButtons.
constexpr std::array<const char*, 7> sectionButtonTitles { "PRE-FILTER MIX",       "FILTER 2 (24dB)",
                                                           "POST FILTER MIX",      "SAMPLE & HOLD",
                                                           "ARPEGGIATOR SETTINGS", "PITCH WHEEL & MOD WHEEL ASSIGN",
                                                           "PORTAMENTO" };
} // namespace

//==============================================================================
// Start-up.

void MainComponent::loadUserPresetsAtStartup()
{
    // Of the three loads, this one takes the settings store and a callback that saves it. The
    // store may be null, which the callback tolerates.
    userPresets.loadEffectsUserPresets (settingsStore.get(), [this] { saveSettingsAfterUserPresetChange(); });
    userPresets.loadEnvelopeUserPresets();
    userPresets.loadSectionUserPresets();
    // The loads leave their problems in one shared list, so it is logged after the last of them
    // and then emptied; otherwise the same lines would still be there for a later reader.
    for (const auto& problem : userPresets.readProblems)
        appendLogUnchecked (problem + "\n");
    userPresets.readProblems.clear();
}

void MainComponent::seedFactoryUserPresetsIfNeeded()
{
    // Seeding gets the same store and save callback as the effects load, and hands its failures
    // back in the result instead of logging them itself.
    const auto result = A6FactoryUserPresets::seedFactoryUserPresetsIfNeeded (
        userPresets, settingsStore.get(), [this] { saveSettingsAfterUserPresetChange(); });
    // The failed files and their reasons are parallel lists: entry i of one explains entry i of
    // the other.
    for (int i = 0; i < result.writeFailures.size(); ++i)
        logFileProblem (SafeFile::failureLine ("Could not write user preset file: "
                                                   + result.writeFailures.getReference (i).getFullPathName(),
                                               result.writeFailureReasons[i])
                        + ". The factory presets are added again at the next start.");
}

// Serves as the callback of the effects load and of the factory seeding. Without a store it does
// nothing.
void MainComponent::saveSettingsAfterUserPresetChange()
{
    // A failed write is reported by the store itself.
    if (settingsStore != nullptr)
        settingsStore->saveIfNeeded();
}

//==============================================================================
// What the three kinds share.

juce::Colour MainComponent::getUserPresetOverlayAccentColour() const
{
    return getLayoutColourButtonColour();
}

// Takes ownership of the overlay and puts it in the slot of its kind, which destroys whatever the
// slot held. The names are set before the overlay becomes visible, and it covers the whole window.
// A selectedIndex of -1 stands for no selection.
void MainComponent::openUserPresetOverlay (std::unique_ptr<EffectsUserPresetOverlay>& slot,
                                           std::unique_ptr<EffectsUserPresetOverlay> overlay,
                                           const juce::StringArray& names, int selectedIndex)
{
    // Opening a kind again replaces its open overlay at once.
    slot = std::move (overlay);
    slot->setPresetNames (names, selectedIndex);
    addAndMakeVisible (*slot);
    slot->setBounds (getLocalBounds());
    slot->toFront (false);
    // JUCE can give keyboard focus only to a component that is on screen, so this is skipped while
    // the window is not showing.
    if (slot->isShowing())
        slot->grabKeyboardFocus();
}

// Returns the open overlays in the order effects, envelope, section, or an empty vector. The slots
// keep ownership, so a pointer is good only until its slot is reset or refilled.
std::vector<EffectsUserPresetOverlay*> MainComponent::getOpenUserPresetOverlays() const
{
    std::vector<EffectsUserPresetOverlay*> open;
    for (auto* overlay : { effectsUserPresetOverlay.get(), envelopeUserPresetOverlay.get(), sectionUserPresetOverlay.get() })
        if (overlay != nullptr)
            open.push_back (overlay);
    return open;
}

// The slot is a pointer to member, which lets one routine serve all three overlay kinds and lets
// the posted step look the slot up again when it runs.
void MainComponent::closeUserPresetOverlayLater (OverlaySlot slot)
{
    // Never inside the overlay's own callback: the deletion waits for the
    // next turn, and takes only the overlay that asked (a newer one opened
    // meanwhile stays).
    auto* closing = (this->*slot).get();
    if (closing == nullptr)
        return;
    // The window may be gone before the message runs, hence the SafePointer. The closing pointer
    // is compared and not dereferenced, so it does no harm if that overlay has been destroyed by
    // then.
    timeSource.postToMessageThread (
        [safe = juce::Component::SafePointer<MainComponent> (this), slot, closing]
        {
            if (auto* window = safe.getComponent(); window != nullptr && (window->*slot).get() == closing)
                (window->*slot).reset();
        });
}

// Takes the result of a persist call and passes it on unchanged. It has to follow that call
// directly, because the reasons and the kept-aside lines are read from userPresets, where the next
// write may replace them.
bool MainComponent::reportUserPresetWrite (bool written)
{
    // Logged after a successful write too, then emptied so that the next report does not repeat
    // them.
    for (const auto& line : userPresets.keptAsideLines)
        logFileProblem (line);
    userPresets.keptAsideLines.clear();
    if (written)
        return true;
    // Reached only after a failed write. The list in memory already holds the change and is not
    // rolled back, which is what the last line of the alert tells the user.
    const auto path = userPresets.lastWriteFailure.getFullPathName();
    const auto& failure = userPresets.lastWriteFailureReason;
    logFileProblem (SafeFile::failureLine ("Could not write user preset file: " + path, failure));
    showA6InfoAlert ("User Presets", "The user preset file could not be written:\n"
                                         + SafeFile::failureLine (path, failure)
                                         + "\nThe change applies until the editor closes.");
    return false;
}

// The deletion runs only for result 1, the DELETE button. It gets the window as an argument, so
// the callers need not capture a pointer to a window that may close while the alert is open.
void MainComponent::confirmUserPresetDeletion (const juce::String& title, const juce::String& name,
                                               std::function<void (MainComponent&)> deletePreset)
{
    showA6Alert (title, "ARE YOU SURE YOU WANT TO DELETE \"" + name + "\"?", { { "CANCEL", 0 }, { "DELETE", 1 } },
                 [safe = juce::Component::SafePointer<MainComponent> (this), deletePreset = std::move (deletePreset)] (
                     int result)
                 {
                     if (auto* window = safe.getComponent(); window != nullptr && result == 1)
                         deletePreset (*window);
                 });
}

// Gives one pair of id and raw value per control, in the order of parameterControls. The values
// are copies, so later edits do not reach a preset that is being collected.
Collection::ParameterSnapshot MainComponent::snapshotParameterValues() const
{
    Collection::ParameterSnapshot snapshot;
    snapshot.reserve (parameterControls.size());
    for (const auto& control : parameterControls)
        snapshot.emplace_back (control->info.id, control->getCurrentRaw());
    return snapshot;
}

// Sets and sends the pairs in their stored order and returns how many mayHold refused. An id
// without a control is skipped but not counted: of three pairs, one refused, one without a control
// and one good, a single value is sent and the result is 1.
int MainComponent::applyUserPresetParameterValues (const std::vector<std::pair<juce::String, int>>& pairs,
                                                   const std::function<bool (const juce::String&)>& mayHold)
{
    int leftOut = 0;
    for (const auto& [id, raw] : pairs)
    {
        if (! mayHold (id))
        {
            ++leftOut;
            continue;
        }
        auto* control = findControlById (id);
        if (control == nullptr)
            continue;
        // Limited before the comparison, so the control, the host and the synth all get the same
        // value even if the stored number was out of range.
        const auto value = clampA6ParameterRaw (control->info, raw);
        // A control at 40 that meets a stored 40 is left alone and the host hears nothing. If the
        // load runs while a change from the host is being applied, the report is held back as
        // well, so the value does not echo to its sender.
        if (value != control->getCurrentRaw())
        {
            control->setCurrentRawSilently (value);
            // The host's automation follows a load as it follows an edit.
            if (! applyingHostParameterChange && reportToHost != nullptr)
                reportToHost (control->info.id, value);
        }
        // Sent even when unchanged: the synth may hold anything.
        sendParameterValue (control->info, value);
    }
    return leftOut;
}

void MainComponent::logLeftOutUserPresetValues (const juce::String& presetKind, int leftOut)
{
    // A count of 0 logs nothing. A count of 1 reads "left out 1 value that does not belong", a
    // count of 3 "left out 3 values that do not belong".
    if (leftOut > 0)
        appendLog (presetKind + ": left out " + juce::String (leftOut)
                   + (leftOut == 1 ? " value that does not belong" : " values that do not belong")
                   + " to this kind of preset.\n");
}

//==============================================================================
// Section presets.

void MainComponent::configureSectionUserPresetButtons()
{
    // Button i takes title i and section id i, so the button array, sectionButtonTitles and the
    // start of knownSectionIds must keep one order. A shift in one of them would open a different
    // section than the tooltip says.
    const auto& keys = PresetFiles::knownSectionIds();
    const auto [colour, onColour] = getLayoutAccentColours();
    for (size_t i = 0; i < sectionPresetButtons.size(); ++i)
    {
        auto& button = sectionPresetButtons[i];
        const juce::String title = sectionButtonTitles[i];
        // Copied, because the click handler below keeps it long after this loop has ended.
        const auto key = keys[(int) i];
        pageContent.addChildComponent (button);
        button.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
        button.setButtonText ({});
        button.setName (title + " User Presets");
        button.setTooltip ("OPEN " + title + " USER PRESETS");
        // A component does not own its look and feel, so panelButtonLookAndFeels must keep this
        // one alive for as long as the buttons use it.
        button.setLookAndFeel (panelButtonLookAndFeels[1].get());
        button.setColour (juce::TextButton::buttonColourId, colour);
        button.setColour (juce::TextButton::buttonOnColourId, onColour);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        // The buttons start hidden; this method does not show them.
        button.setVisible (false);
        button.onClick = [this, key] { showSectionUserPresetOverlay (key); };
    }

    envelopePanel.userPresetsButton.setLookAndFeel (panelButtonLookAndFeels[1].get());
    // The selected envelope is read at the click, not here, so one handler serves every tab: index
    // 0 opens "dynamics-env1".
    envelopePanel.onUserPresetsRequested = [this]
    { showSectionUserPresetOverlay ("dynamics-env" + juce::String (selectedEnvelopeIndex + 1)); };
    lfoWavePanel.userPresetsButton.setLookAndFeel (panelButtonLookAndFeels[1].get());
    // Also read at the click: indices 0 to 2 open "wave-type-lfo1" to "wave-type-lfo3", and
    // another index opens nothing.
    lfoWavePanel.onUserPresetsClicked = [this]
    {
        // The S&H tab has no wave type of its own.
        if (selectedLfoIndex >= 0 && selectedLfoIndex <= 2)
            showSectionUserPresetOverlay ("wave-type-lfo" + juce::String (selectedLfoIndex + 1));
    };

    effectsPresetButton.onClick = [this] { showEffectsUserPresetOverlay(); };
}

// The first seven known ids take the button titles. Later ids are built from their ending, so
// "dynamics-env2" gives "ENV 2 DYNAMICS" and "wave-type-lfo3" gives "LFO 3 WAVE TYPE".
juce::String MainComponent::getSectionUserPresetTitle (const juce::String& sectionId)
{
    const auto index = PresetFiles::knownSectionIds().indexOf (sectionId);
    if (index >= 0 && index < (int) sectionButtonTitles.size())
        return sectionButtonTitles[(size_t) index];
    if (sectionId.startsWith ("dynamics-env"))
        return "ENV " + sectionId.fromLastOccurrenceOf ("env", false, false) + " DYNAMICS";
    if (sectionId.startsWith ("wave-type-lfo"))
        return "LFO " + sectionId.fromLastOccurrenceOf ("lfo", false, false) + " WAVE TYPE";
    // An id that fits no rule still gets a readable title: dashes become spaces and letters
    // capitals.
    return sectionId.replaceCharacter ('-', ' ').toUpperCase();
}

juce::StringArray MainComponent::getSectionUserPresetNames (const juce::String& sectionId) const
{
    // Looked up with find, which works in a const method and adds no empty entry for a section
    // without presets; such a section yields an empty list.
    const auto entry = userPresets.sectionUserPresets.find (sectionId);
    return entry != userPresets.sectionUserPresets.end() ? PresetFiles::namesOf (entry->second) : juce::StringArray {};
}

// An unknown section id opens nothing and leaves an overlay that is already open in place.
void MainComponent::showSectionUserPresetOverlay (const juce::String& sectionId)
{
    if (! PresetFiles::isKnownSectionId (sectionId))
        return;
    // Saving and deleting compare this id with their own before they touch the overlay, since the
    // overlay may have moved on to another section.
    sectionUserPresetOverlaySectionId = sectionId;
    sectionUserPresetOverlay.reset();

    const auto selected = selectedSectionUserPresetIndices.find (sectionId);
    // The callbacks hold their own copy of the section id, because the reference passed in may end
    // long before the overlay does. A section with no remembered selection opens with -1.
    openUserPresetOverlay (
        sectionUserPresetOverlay,
        std::make_unique<EffectsUserPresetOverlay> (
            getSectionUserPresetTitle (sectionId), getUserPresetOverlayAccentColour(),
            [this, sectionId] (int i) { applySectionUserPreset (sectionId, i); }, [] {},
            [this, sectionId] (int i) { requestDeleteSectionUserPreset (sectionId, i); },
            [this, sectionId] (juce::String name) { saveCurrentSectionUserPreset (sectionId, name); },
            [this] { closeSectionUserPresetOverlay(); }),
        getSectionUserPresetNames (sectionId), selected != selectedSectionUserPresetIndices.end() ? selected->second : -1);
}

// Reads the state of all sections at once, whichever one is being saved; the collecting rule gets
// the section id and takes its part. Nothing here changes a control.
Collection::SectionInterfaceState MainComponent::snapshotSectionInterfaceState() const
{
    Collection::SectionInterfaceState s;
    s.filterFeedbackOn = filterFeedbackOn;
    s.filterBypassOn = filterBypassOn;
    s.bandpassInvertOn = bandpassInvertOn;
    s.filter2InputRaw = filter2InputRaw;
    s.noiseExtSourceRaw = noiseExtSourceRaw;

    s.wheelTopCurve = (int) wheelTopCurveGroup.curveDisplay.getCurve();
    s.wheelBottomCurve = (int) wheelBottomCurveGroup.curveDisplay.getCurve();
    s.modWheelCurve = (int) modWheelCurveGroup.curveDisplay.getCurve();
    s.pitchWheelOsc1On = pitchWheelOsc1On;
    s.pitchWheelOsc2On = pitchWheelOsc2On;

    s.portamentoCurve = (int) portamentoCurveGroup.curveDisplay.getCurve();
    s.portamentoEnabled = portamentoEnabled;
    s.portamentoOscEnableId = portamentoOscEnable.menu.getSelectedId();
    s.portamentoFilterEnableId = portamentoFilterEnable.menu.getSelectedId();
    s.portamentoSpeedId = portamentoSpeed.menu.getSelectedId();
    // An empty choice in a JUCE menu gives index -1 and id 0, so these fields can hold either and
    // the collecting rules have to cope with both.
    s.portamentoModeItems = portamentoMode.menu.getNumItems();
    s.portamentoModeIndex = portamentoMode.menu.getSelectedItemIndex();
    s.portamentoKeyboardItems = portamentoKeyboard.menu.getNumItems();
    s.portamentoKeyboardIndex = portamentoKeyboard.menu.getSelectedItemIndex();

    s.arpTypeItems = arpType.menu.getNumItems();
    s.arpTypeIndex = arpType.menu.getSelectedItemIndex();
    s.arpSyncSourceItems = arpSyncSource.menu.getNumItems();
    s.arpSyncSourceIndex = arpSyncSource.menu.getSelectedItemIndex();
    s.arpStepSizeId = arpStepSize.menu.getSelectedId();
    s.arpChordOn = arpChordOn;
    s.arpCenterOn = arpCenterOn;
    s.arpLatchOn = arpLatchOn;
    s.arpRunOn = arpRunOn;
    s.arpTriggerEnabled = arpTriggerEnabled;

    const auto& trigger = arpTriggerPanel;
    // The clamp keeps the array access in range: a tab index of -1 reads entry 0 and one of 7
    // reads entry 3. The level and the free-run flag come from this entry, the other trigger
    // values from the panel itself.
    const auto& tab = trigger.lfoTriggerSettings[(size_t) std::clamp (trigger.selectedLfoTabIndex, 0, 3)];
    s.arpTriggerSourceRaw = trigger.getSelectedSourceRawValue();
    s.arpTriggerLevel = tab.level;
    s.arpTriggerTypeRaw = trigger.getSelectedTriggerTypeRawValue();
    s.arpRetrigger = tab.freeRun;
    s.arpTriggerVoxItems = trigger.triggerVoxBox.getNumItems();
    s.arpTriggerVoxId = trigger.triggerVoxBox.getSelectedId();
    s.arpTriggerModeItems = trigger.arpTriggerModeBox.getNumItems();
    s.arpTriggerModeId = trigger.arpTriggerModeBox.getSelectedId();
    return s;
}

// The name is taken by value because it is normalised first. A name that is empty after that, or
// an unknown section id, saves nothing.
void MainComponent::saveCurrentSectionUserPreset (const juce::String& sectionId, juce::String name)
{
    name = PresetFiles::normalisePresetName (name);
    if (name.isEmpty() || ! PresetFiles::isKnownSectionId (sectionId))
        return;

    SectionUserPreset preset { name, Collection::collectSectionParameters (sectionId, snapshotParameterValues()),
                               Collection::collectSectionInterfaceValues (sectionId, snapshotSectionInterfaceState()) };
    // Indexing the map creates the list on a section's first save. The returned position becomes
    // the selection, so the saved preset is the one marked.
    const auto position = PresetFiles::replaceOrAppendByName (userPresets.sectionUserPresets[sectionId], std::move (preset));
    selectedSectionUserPresetIndices[sectionId] = position;
    reportUserPresetWrite (userPresets.persistSectionUserPresets (sectionId));

    if (sectionUserPresetOverlay != nullptr && sectionUserPresetOverlaySectionId == sectionId)
    {
        // The names go in before the list is shown at the position, since a newly added preset
        // would otherwise have no row there.
        sectionUserPresetOverlay->setPresetNames (getSectionUserPresetNames (sectionId), position);
        sectionUserPresetOverlay->showPresetList (position);
    }
}

// Loads in a fixed order: parameters, then interface values, then one refresh of the panels. An
// index outside the list changes nothing, not even the selection.
void MainComponent::applySectionUserPreset (const juce::String& sectionId, int index)
{
    const auto entry = userPresets.sectionUserPresets.find (sectionId);
    if (entry == userPresets.sectionUserPresets.end() || index < 0 || index >= (int) entry->second.size())
        return;
    selectedSectionUserPresetIndices[sectionId] = index;
    // A copy, so the loops below do not depend on the list staying unchanged while controls are
    // set and values go out.
    const auto preset = entry->second[(size_t) index];

    // A file can hold anything: only what this section may hold is driven.
    auto leftOut = applyUserPresetParameterValues (
        preset.parameters, [&sectionId] (const juce::String& id) { return Collection::sectionHoldsParameter (sectionId, id); });
    const auto title = getSectionUserPresetTitle (sectionId);
    for (const auto& [nrpn, value] : preset.interfaceValues)
    {
        // A refused value is neither shown nor sent; it adds to the count that the parameters
        // began, so one log line covers both kinds.
        if (! Collection::sectionPresetMayHoldInterfaceNrpn (sectionId, nrpn))
        {
            ++leftOut;
            continue;
        }
        applyGeneratedInterfaceEditToUi (nrpn, value, false);
        sendInterfaceNrpn (title + " USER PRESET", nrpn, value, false, {}, {});
    }
    logLeftOutUserPresetValues (title + " USER PRESET \"" + preset.name + "\"", leftOut);

    markProgramEdited();
    // The controls were set without their callbacks, so nothing has redrawn the panels that mirror
    // them. The refresh waits until all values are in.
    refreshGeneratedProgramPanels();
    refreshParameterDetailsDisplayForCurrentMode();
    // Called directly because JUCE calls it by itself only when the size changes, and the layout
    // has to be done again at the same size.
    resized();
}

void MainComponent::requestDeleteSectionUserPreset (const juce::String& sectionId, int index)
{
    const auto entry = userPresets.sectionUserPresets.find (sectionId);
    if (entry == userPresets.sectionUserPresets.end() || index < 0 || index >= (int) entry->second.size())
        return;

    // The name is kept instead of the index. In a list A, B, C the index 1 means B; should A
    // vanish while the alert is open, index 1 would mean C, while the name still finds B.
    const auto name = entry->second[(size_t) index].name;
    confirmUserPresetDeletion ("DELETE " + getSectionUserPresetTitle (sectionId) + " USER PRESET", name,
                               [sectionId, name] (MainComponent& window)
                               {
                                   // The list may have changed while the alert was open.
                                   auto& list = window.userPresets.sectionUserPresets[sectionId];
                                   // An empty result means that no preset of this name is left, so
                                   // the selection, the file and the overlay stay as they are.
                                   // Otherwise it holds the index to select next.
                                   const auto selection = PresetFiles::removeByName (list, name);
                                   if (! selection)
                                       return;
                                   window.selectedSectionUserPresetIndices[sectionId] = *selection;
                                   window.reportUserPresetWrite (window.userPresets.persistSectionUserPresets (sectionId));
                                   if (window.sectionUserPresetOverlay != nullptr
                                       && window.sectionUserPresetOverlaySectionId == sectionId)
                                       window.sectionUserPresetOverlay->setPresetNames (
                                           window.getSectionUserPresetNames (sectionId), *selection);
                               });
}

void MainComponent::closeSectionUserPresetOverlay()
{
    closeUserPresetOverlayLater (&MainComponentSurface::sectionUserPresetOverlay);
}

//==============================================================================
void MainComponent::refreshGeneratedProgramPanels()
{
    // Brings every panel that mirrors control values up to date after a section load. The effects
    // and envelope loads do not call this and refresh a smaller part themselves.
    updateOscillatorPanels();
    updateEnvelopePanel();
    updateLfoPanels();
    refreshAllMacroMirrors();
    updateMacroControlVisuals();
    refreshMacroInfoDisplay();
    updateSignalFlowDisplayValues();
    updatePerformancePagePanels();
}
