/*
 * A knob turn is converted from a position of 0 to 100 into a raw value and applied to the target,
 * while a raw value coming from a target is converted back into a knob position. Both ways meet in
 * macroState, which holds the bindings as plain id strings, looked up again at each use. Knob
 * positions set from code go through setMacroKnobPosition, whose updatingMacroFromCode flag keeps
 * a mirrored value from counting as a turn. The info line and the visuals do not watch macroState,
 * so whoever changes it has to refresh them afterwards.
 */
#include "main/MainComponent.h"

// The MACROS tool: eight knobs, each bound to one target. Turning a bound knob
// drives its target through the target's usual road; the knob follows its
// target wherever that changes (the mirrors). Binding, clearing and the info
// line follow A6Macros' mode machine.

namespace
{
// Guards the array accesses below: with eight macros 0 to 7 pass, while -1 and 8 do not.
bool isMacroIndex (int index) noexcept
{
    return index >= 0 && index < A6Macros::macroCount;
}
} // namespace

//==============================================================================
// Turning and selecting

void MainComponent::handleMacroControlValueChanged (int macroIndex)
{
    // Without the flag test a value mirrored from a target would be applied to that same target
    // again.
    if (! isMacroIndex (macroIndex) || updatingMacroFromCode)
        return;
    // Selecting comes before the binding is read because it can empty that binding
    // (clearedBinding); the id fetched below is then empty and the turn drives nothing.
    selectMacroControl (macroIndex);

    // In assign mode turning a knob only picks it.
    const auto targetId = macroState.macroTargetIds[(size_t) macroIndex].trim();
    // An unbound knob still becomes the selected macro, but nothing is applied for it.
    if (macroState.macroAssignMode || targetId.isEmpty())
        return;

    const auto position = macroKnobs[(size_t) macroIndex].getValue();
    auto applied = false;
    if (auto* control = findControlById (targetId))
    {
        const auto raw = A6Macros::parameterRawForPosition (control->info, position);
        {
            // The control's own edit road stores, shows, selects (as MACRO),
            // reports to the host and, with immediate sending on, sends.
            const juce::ScopedValueSetter<bool> macro (applyingMacro, true);
            // applyingMacro is set for this call alone and returns to its former value at the
            // closing brace, before the explicit send and the panel refresh. The send below reads
            // getCurrentRaw again, so it passes on what the control really holds and not the raw
            // asked for.
            control->commitRawValue (raw);
        }
        // Exactly one send either way.
        if (! sendImmediatelyToggle.getToggleState())
            sendParameterValue (control->info, control->getCurrentRaw());
        refreshPanelsAfterParameterEdit (true);
        applied = true;
    }
    else if (const auto cell = getMidiControlEffectTarget (targetId))
    {
        // The grid slider's own handler converts, stores, shows and sends.
        const auto raw = A6Macros::cellRawForPosition (position);
        {
            const juce::ScopedValueSetter<bool> macro (applyingMacro, true);
            applyRawValueToEffectTarget (*cell, raw);
        }
        // Other macros bound to the same cell follow from here. The limits 0 and 4095 are the
        // cell's raw range, which has no info object to supply it.
        updateMacroMirrorForMidiControlTarget (targetId, raw, 0, 4095);
        applied = true;
    }
    else if (const auto setting = getMidiControlInterfaceTarget (targetId))
    {
        // An interface setting brings its own limits. This is the one branch where a target is
        // found and the edit can still count as not applied, because applied takes the call's
        // result.
        const auto raw = A6Macros::rangeRawForPosition (position, setting->minRaw, setting->maxRaw);
        const juce::ScopedValueSetter<bool> macro (applyingMacro, true);
        applied = applyRawValueToInterfaceTarget (*setting, raw);
    }

    // The text counts from one, so macroIndex 2 reads MACRO 3. Returning here also skips the
    // autosave at the end.
    if (! applied)
    {
        // A cell of another effect, a mod target or an id that no longer
        // resolves: the binding stays, nothing is sent.
        macroState.macroInfoStatusText = "MACRO " + juce::String (macroIndex + 1) + ": ASSIGNMENT NOT FOUND.";
        refreshMacroInfoDisplay();
        return;
    }
    // Removes a not-found message left by an earlier turn.
    macroState.macroInfoStatusText.clear();
    refreshMacroInfoDisplay();
    queueCurrentProgramToolsAutoSave ("macro value changed");
}

// Makes the knob the selected macro and lets A6Macros decide whether this click also empties its
// binding. Only a cleared binding sets the knob to 0 and queues an autosave; a plain selection
// saves nothing.
void MainComponent::selectMacroControl (int macroIndex)
{
    if (! isMacroIndex (macroIndex))
        return;
    const auto selection = A6Macros::selectMacro (macroState, macroIndex);
    // Index 0 gives __macro1 and index 7 gives __macro8. The binding code below refuses such ids,
    // so a macro cannot end up driving a macro.
    selectMidiControlTarget ("__macro" + juce::String (macroIndex + 1));
    if (selection.clearedBinding)
        setMacroKnobPosition (macroIndex, 0.0);
    refreshMacroInfoDisplay();
    updateMacroControlVisuals();
    if (selection.clearedBinding)
        queueCurrentProgramToolsAutoSave ("macro assignment cleared");
}

// The button's toggle state goes in as a request and macroState decides. The button is then set to
// the outcome without notification, so that correcting it does not count as another click.
void MainComponent::handleMacroAssignModeClicked()
{
    A6Macros::clickAssignMode (macroState, macroAssignModeButton.getToggleState());
    macroAssignModeButton.setToggleState (macroState.macroAssignMode, juce::dontSendNotification);
    refreshMacroInfoDisplay();
    updateMacroControlVisuals();
}

// The visuals go first because they settle the clear mode in macroState, and the info line is then
// written from the settled state.
void MainComponent::handleMacroClearClicked()
{
    A6Macros::clickClear (macroState);
    updateMacroControlVisuals();
    refreshMacroInfoDisplay();
}

//==============================================================================
// Binding

void MainComponent::maybeAssignMacroFromParameter (const A6ParameterInfo& info, int raw)
{
    // A momentary button has no value for a macro to hold.
    if (info.kind == static_cast<int> (A6ParameterKind::momentaryButton)
        || ! A6Macros::assignWaitingMacro (macroState, info.id))
        return;
    // The mirror looks macros up by id, so it finds the new binding only now that the assignment
    // is stored; it then turns the knob to the parameter's present value.
    updateMacroMirrorForParameter (info, raw);
    refreshMacroInfoDisplay();
    updateMacroControlVisuals();
    queueCurrentProgramToolsAutoSave ("macro assignment changed");
}

// Binds the waiting macro to an effect cell or interface setting. raw has to lie on the scale from
// minimum to maximum, because the knob's first position comes from these three numbers and is not
// read from the target.
void MainComponent::maybeAssignMacroFromMidiControlTarget (const juce::String& targetId, int raw, int minimum,
                                                           int maximum)
{
    // Trimmed once, so that the checks and the stored binding use the same text; the mirrors
    // compare stored ids exactly.
    const auto id = targetId.trim();
    // The morph knob and the macros themselves are never bound; parameters
    // are bound by the operation above, and mod targets not at all.
    if (id.isEmpty() || id == "__morph" || getMacroIndexForMidiControlTargetId (id) >= 0
        || findControlById (id) != nullptr
        || ! (getMidiControlInterfaceTarget (id).has_value() || getMidiControlEffectTarget (id).has_value()))
        return;
    // Taken before the assignment, so the knob set below is the one that was waiting, even if
    // assigning alters the selection.
    const auto macro = macroState.selectedMacroIndex;
    if (! A6Macros::assignWaitingMacro (macroState, id))
        return;
    setMacroKnobPosition (macro, A6Macros::positionForRangeRaw (raw, minimum, maximum));
    refreshMacroInfoDisplay();
    updateMacroControlVisuals();
    queueCurrentProgramToolsAutoSave ("macro assignment changed");
}

//==============================================================================
// Mirrors

void MainComponent::setMacroKnobPosition (int macroIndex, double position)
{
    if (! isMacroIndex (macroIndex))
        return;
    {
        // There are two guards: dontSendNotification keeps the slider from reporting the change,
        // and the flag turns handleMacroControlValueChanged away if it is reached all the same.
        // The flag's former value comes back at the end of the scope.
        const juce::ScopedValueSetter<bool> fromCode (updatingMacroFromCode, true);
        // Positions outside the scale are clamped: 130 becomes 100 and -5 becomes 0.
        macroKnobs[(size_t) macroIndex].setValue (juce::jlimit (0.0, 100.0, position), juce::dontSendNotification);
    }
    // The info line describes the selected macro's target, so moving another knob leaves it alone.
    if (macroIndex == macroState.selectedMacroIndex)
        refreshMacroInfoDisplay();
}

// Has to stay the counterpart of parameterRawForPosition, or a knob would jump after driving its
// own target.
void MainComponent::setMacroControlValueFromRaw (int macroIndex, const A6ParameterInfo& info, int raw)
{
    setMacroKnobPosition (macroIndex, A6Macros::positionForParameterRaw (info, raw));
}

void MainComponent::updateMacroMirrorForParameter (const A6ParameterInfo& info, int raw)
{
    // The loop goes on after a match, so macros that share a target all follow it.
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
        if (macroState.macroTargetIds[(size_t) macro] == info.id)
            setMacroControlValueFromRaw (macro, info, raw);
}

void MainComponent::updateMacroMirrorForMidiControlTarget (const juce::String& targetId, int raw, int minimum,
                                                           int maximum)
{
    // Unbound macros hold an empty id, so an empty targetId would match them and move their knobs.
    if (targetId.isEmpty())
        return;
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
        if (macroState.macroTargetIds[(size_t) macro] == targetId)
            setMacroKnobPosition (macro, A6Macros::positionForRangeRaw (raw, minimum, maximum));
}

// Serves callers that know a setting by its NRPN number: the number becomes the id that bindings
// store, and the setting supplies the range for raw.
void MainComponent::updateMacroMirrorForInterfaceParameter (int nrpn, int raw)
{
    // Reading the page for the target's range is for bound macros only.
    const auto id = getMidiControlInterfaceTargetId (nrpn);
    if (std::find (macroState.macroTargetIds.begin(), macroState.macroTargetIds.end(), id)
        == macroState.macroTargetIds.end())
        return;
    if (const auto setting = getMidiControlInterfaceTarget (nrpn))
        updateMacroMirrorForMidiControlTarget (id, raw, setting->minRaw, setting->maxRaw);
}

// The other mirrors are handed a new value; this one reads the present value from each bound
// target itself.
void MainComponent::refreshAllMacroMirrors()
{
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
    {
        const auto& targetId = macroState.macroTargetIds[(size_t) macro];
        if (targetId.isEmpty())
            continue;
        if (const auto* control = findControlById (targetId))
            setMacroControlValueFromRaw (macro, control->info, control->getCurrentRaw());
        else if (const auto setting = getMidiControlInterfaceTarget (targetId))
            setMacroKnobPosition (macro,
                                  A6Macros::positionForRangeRaw (setting->currentRaw, setting->minRaw, setting->maxRaw));
        else if (const auto cell = getMidiControlEffectTarget (targetId))
            setMacroKnobPosition (macro, A6Macros::positionForCellRaw (cell->rawValue));
        // Targets without a readable value (mod targets, ids that no longer
        // resolve) leave their knob where it is.
    }
}

//==============================================================================
// The tool's look

A6Macros::TargetDescription MainComponent::describeMacroTarget (int macroIndex) const
{
    // The check lets refreshMacroInfoDisplay pass selectedMacroIndex as it stands, even if it
    // names no macro.
    if (! isMacroIndex (macroIndex))
        return {};
    const auto targetId = macroState.macroTargetIds[(size_t) macroIndex].trim();
    if (targetId.isEmpty())
        return {};
    if (const auto* control = findControlById (targetId))
        return A6Macros::describeParameterTarget (control->info, control->getCurrentRaw());
    using Kind = A6Macros::TargetDescription::Kind;
    if (const auto setting = getMidiControlInterfaceTarget (targetId))
        return { Kind::interface, setting->name, setting->valueText };
    if (const auto cell = getMidiControlEffectTarget (targetId))
        return { Kind::effect, cell->displayName, cell->valueText };
    // Mod targets and ids that resolve to nothing end here with the same empty description as an
    // unbound macro.
    return {};
}

void MainComponent::updateMacroControlVisuals()
{
    // Runs before anything is drawn, since the looks below are worked out from macroState. Calling
    // this method can therefore change the state as well as show it.
    A6Macros::settleClearMode (macroState);
    const auto [accent, active] = getLayoutAccentColours();

    macroAssignModeButton.setToggleState (macroState.macroAssignMode, juce::dontSendNotification);
    // Clearing needs both assign mode and at least one bound macro.
    macroClearButton.setEnabled (macroState.macroAssignMode && macroState.anyMacroBound());
    for (auto* button : { &macroAssignModeButton, &macroClearButton })
    {
        button->setColour (juce::TextButton::buttonColourId, accent);
        button->setColour (juce::TextButton::buttonOnColourId, active);
    }
    // ImageComponent repaints only when the image changes.
    macroAssignLed.setImage (macroState.macroAssignMode ? getLayoutLedOnImageForComponent (macroAssignLed)
                                                        : layoutLedOffImage);

    // Layout colours 0 to 2 get black labels, 3 and above white ones.
    const auto labelColour = getLayoutColourId() >= 3 ? juce::Colours::white : juce::Colours::black;
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
    {
        const auto targetId = macroState.macroTargetIds[(size_t) macro].trim();
        // Stays without a value when no lookup knows the id, which macroLook can tell from a name.
        // Mod targets are tried last and contribute a name only.
        std::optional<juce::String> name;
        if (const auto* control = targetId.isNotEmpty() ? findControlById (targetId) : nullptr)
            name = getParameterDetailsDisplayName (control->info);
        else if (const auto setting = targetId.isNotEmpty() ? getMidiControlInterfaceTarget (targetId) : std::nullopt)
            name = setting->name;
        else if (const auto cell = targetId.isNotEmpty() ? getMidiControlEffectTarget (targetId) : std::nullopt)
            name = cell->displayName;
        else if (const auto mod = A6MidiControlTargets::getMidiControlModTarget (targetId))
            name = mod->displayName;

        const auto look = A6Macros::macroLook (macroState, macro, name);
        auto& label = macroLabels[(size_t) macro];
        label.setText (look.labelText, juce::dontSendNotification);
        // The layout decides the colour and macroLook only how strongly it shows.
        label.setColour (juce::Label::textColourId, labelColour.withAlpha (look.labelAlpha));
        macroKnobs[(size_t) macro].setAlpha (look.knobAlpha);
    }
}

void MainComponent::refreshMacroInfoDisplay()
{
    macroInfoDisplay.setText (A6Macros::infoText (macroState, describeMacroTarget (macroState.selectedMacroIndex)),
                              juce::dontSendNotification);
}
