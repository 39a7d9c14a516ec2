#include "main/MainComponent.h"

#include "data/util/A6Preferences.h"

// MIDI control in the window: assignments of targets to controller messages,
// MIDI learn and the controller events, as the pump's steps 11 and 12 run
// them. The rules themselves (normalising, conflicts, candidate choice,
// coalescing, value maths) are A6MidiControl's; the controller's messages
// reach the queues through A6ControllerMidiControlDecoder.

namespace
{
constexpr const char* midiControlMorphTargetId = "__morph";
constexpr const char* midiControlMacroTargetPrefix = "__macro";
} // namespace

//==============================================================================
// The pump's steps

bool MainComponent::runMidiLearnStep()
{
    auto& queues = midiControlQueues;
    const auto candidates = queues.takeLearnCandidates();
    if (candidates.empty() || ! queues.learnArmed.load())
        return ! queues.learnArmed.load();

    const auto now = timeSource.getMillisecondCounter();
    auto choice = A6MidiControl::chooseLearnCandidate (candidates, now);
    if (choice.outcome == A6MidiControl::LearnChoice::Outcome::held)
    {
        // A 7-bit half of a 14-bit pair may still be followed by its LSB:
        // wait a tick before learning it, and apply no event meanwhile.
        queues.putBackLearnCandidates (std::move (choice.held));
        return false;
    }
    if (choice.outcome == A6MidiControl::LearnChoice::Outcome::nothing)
        return ! queues.learnArmed.load();

    auto target = choice.best.targetHint.trim();
    if (! isMidiControlAssignableTargetId (target))
        target = selectedMidiControlTargetId;
    if (! queues.learnArmed.load() || ! isMidiControlAssignableTargetId (target))
        return ! queues.learnArmed.load();

    const auto assignment = A6MidiControl::normalise (choice.best.assignment);
    assignMidiControlAssignmentToTarget (target, getMidiControlTargetDisplayName (target), assignment, true);
    if (assignment.inputType == MidiControlAssignment::sevenBitCc)
    {
        recentSevenBitLearnTargetId = target;
        recentSevenBitLearnAssignment = assignment;
        recentSevenBitLearnTimeMs = now;
    }
    else
    {
        clearRecentSevenBitLearn();
    }

    queues.learnArmed = false;
    setSwitchLed (midiControlLearnLed, false);
    midiControlLearnButton.setToggleState (false, juce::dontSendNotification);
    updateMidiControlSelectedParameterDisplay();
    resized();
    // The events of this tick wait for the next one.
    return false;
}

void MainComponent::applyPendingMidiControlEvents()
{
    auto events = midiControlQueues.takeEvents();
    if (events.empty())
        return;
    A6MidiControl::coalesceEvents (events);

    auto refreshDisplay = false;
    for (const auto& event : events)
    {
        if (recentSevenBitLearnTargetId.isNotEmpty() && event.inputType != MidiControlAssignment::sevenBitCc)
        {
            const auto now = timeSource.getMillisecondCounter();
            if (now - recentSevenBitLearnTimeMs > A6MidiControl::sevenBitUpgradeWindowMs
                || ! isMidiControlAssignableTargetId (recentSevenBitLearnTargetId))
            {
                clearRecentSevenBitLearn();
            }
            else if (const auto proposed = getMidiControlAssignmentFromEvent (event);
                     A6MidiControl::upgradesSevenBitLearn (recentSevenBitLearnAssignment, proposed))
            {
                const auto target = recentSevenBitLearnTargetId;
                clearRecentSevenBitLearn();
                if (assignMidiControlAssignmentToTarget (target, getMidiControlTargetDisplayName (target), proposed,
                                                         true))
                    refreshDisplay = true;
            }
        }

        // One event drives at most one target.
        if (const auto target = A6MidiControl::findTargetForEvent (midiControlAssignmentStore, event))
            if (applyMidiControlFractionToTarget (*target, A6MidiControl::getEventFraction (event)))
                refreshDisplay = true;
    }

    if (refreshDisplay)
        updateMidiControlSelectedParameterDisplay();
}

bool MainComponent::applyMidiControlFractionToTarget (const juce::String& targetId, double fraction)
{
    const auto position = juce::jmin (100.0, fraction * 100.0);
    if (targetId == midiControlMorphTargetId)
    {
        morphKnob.setValue (position, juce::dontSendNotification);
        handleMorphKnobValueChanged();
        return true;
    }
    if (const auto macro = getMacroIndexForMidiControlTargetId (targetId); macro >= 0)
    {
        macroKnobs[(size_t) macro].setValue (position, juce::dontSendNotification);
        handleMacroControlValueChanged (macro);
        return true;
    }
    // Mod-tab, effects-interface and digital-effect grid targets are driven
    // once their appliers exist; until then their events are dropped, as for
    // a target that does not resolve.
    if (targetId.startsWith (A6MidiControlTargets::modPrefix)
        || targetId.startsWith (A6MidiControlTargets::interfacePrefix)
        || targetId.startsWith (A6MidiControlTargets::effectPrefix))
        return false;

    auto* control = findControlById (targetId);
    if (control == nullptr)
        return false;
    // The control's own edit road: stored, shown, selected, reported to the
    // host and sent, exactly as a gesture on the control.
    control->commitRawValue (A6MidiControl::getParameterRawForFraction (control->info, fraction));
    return true;
}

//==============================================================================
// Assignments

bool MainComponent::assignMidiControlAssignmentToTarget (const juce::String& targetId, const juce::String& targetName,
                                                         MidiControlAssignment assignment, bool logIt)
{
    if (! isMidiControlAssignableTargetId (targetId))
        return false;
    const auto normalised = A6MidiControl::normalise (assignment);
    if (! A6MidiControl::assign (midiControlAssignmentStore, targetId, normalised))
        return false;

    saveMidiControlCcAssignments();
    updateMidiControlSelectedParameterDisplay();
    if (targetId == selectedParameterId)
        if (const auto* control = findControlById (targetId))
            setParameterDetailsText (buildParameterDetailsText (control->info, control->getCurrentRaw()));
    if (logIt)
        appendLog ("MIDI CONTROL assigned " + A6MidiControl::formatAssignmentText (normalised) + " to " + targetName
                   + ".\n");
    queueCurrentProgramToolsAutoSave ("midi control assignment changed");
    return true;
}

std::optional<MainComponent::MidiControlAssignment>
    MainComponent::getMidiControlAssignmentForTargetId (const juce::String& targetId) const
{
    return A6MidiControl::getAssignmentForTarget (midiControlAssignmentStore, targetId);
}

MainComponent::MidiControlAssignment
    MainComponent::getMidiControlAssignmentFromEvent (const PendingMidiControlEvent& event) const
{
    return controllerMidiControlDecoder.getAssignmentFromEvent (event);
}

void MainComponent::saveMidiControlCcAssignments()
{
    if (settingsStore == nullptr)
        return;
    settingsStore->setValue (A6Preferences::Keys::midiControlCcAssignments,
                             A6MidiControl::createCcAssignmentsSettingText (
                                 midiControlAssignmentStore,
                                 [this] (const juce::String& id) { return isMidiControlAssignableTargetId (id); }));
    settingsStore->saveIfNeeded();
}

void MainComponent::clearRecentSevenBitLearn()
{
    recentSevenBitLearnTargetId.clear();
    recentSevenBitLearnAssignment = { MidiControlAssignment::sevenBitCc, 0, -1, 32 };
    recentSevenBitLearnTimeMs = 0;
}

int MainComponent::getMacroIndexForMidiControlTargetId (const juce::String& targetId)
{
    if (! targetId.startsWith (midiControlMacroTargetPrefix))
        return -1;
    const auto number = targetId.substring (juce::String (midiControlMacroTargetPrefix).length()).getIntValue();
    return number >= 1 && number <= 8 ? number - 1 : -1;
}

juce::String MainComponent::getMidiControlTargetDisplayName (const juce::String& targetId) const
{
    if (targetId == midiControlMorphTargetId)
        return "MORPH KNOB";
    if (const auto macro = getMacroIndexForMidiControlTargetId (targetId); macro >= 0)
        return "MACRO " + juce::String (macro + 1);
    if (const auto mod = A6MidiControlTargets::getMidiControlModTarget (targetId))
        return mod->displayName.toUpperCase();
    if (const auto nrpn = A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (targetId))
    {
        const auto name = A6MidiControlTargets::getMidiControlInterfaceTargetName (*nrpn);
        return name.isNotEmpty() ? name.toUpperCase() : "INTERFACE NRPN " + juce::String (*nrpn);
    }
    if (A6MidiControlTargets::isValidMidiControlEffectTargetId (targetId))
        return "DIGITAL EFFECTS PARAMETER "
               + juce::String (targetId.fromFirstOccurrenceOf (A6MidiControlTargets::effectPrefix, false, false)
                                   .upToFirstOccurrenceOf (":", false, false)
                                   .trim()
                                   .getIntValue());
    if (const auto* control = findControlById (targetId))
        return getParameterDetailsDisplayName (control->info).toUpperCase();
    return targetId;
}

void MainComponent::selectMidiControlTarget (juce::String targetId)
{
    targetId = targetId.trim();
    selectedMidiControlTargetId = isMidiControlAssignableTargetId (targetId) ? targetId : juce::String();
    updateMidiControlSelectedParameterDisplay();
}

void MainComponent::updateMidiControlSelectedParameterDisplay()
{
    const auto& target = selectedMidiControlTargetId;
    const auto assignable = isMidiControlAssignableTargetId (target);
    const auto assignment = assignable ? getMidiControlAssignmentForTargetId (target) : std::nullopt;

    midiControlTargetDisplay.setText (
        assignable ? "SELECTED PARAMETER:\n" + getMidiControlTargetDisplayName (target) + "\n\nMIDI CONTROL: "
                         + (assignment.has_value() ? A6MidiControl::formatAssignmentText (*assignment)
                                                   : juce::String ("NONE"))
                   : juce::String ("SELECTED PARAMETER:\nNO ASSIGNABLE PARAMETER SELECTED\n\nMIDI CONTROL: -"),
        juce::dontSendNotification);
    midiControlClearButton.setEnabled (assignment.has_value());

    juce::String nrpnText ("-"), valueText ("-");
    if (const auto* control = assignable ? findControlById (target) : nullptr)
    {
        auto text = formatParameterNrpnText (control->info).trim();
        if (text.startsWithIgnoreCase ("NRPN "))
            text = text.substring (5);
        nrpnText = text.isNotEmpty() ? text : "-";
        valueText = formatParameterDisplayValueText (control->info, control->getCurrentRaw());
    }
    else if (target == midiControlMorphTargetId)
    {
        valueText = juce::String (juce::roundToInt (morphKnob.getValue())) + "%";
    }
    else if (const auto macro = getMacroIndexForMidiControlTargetId (target); macro >= 0)
    {
        valueText = juce::String (juce::roundToInt (macroKnobs[(size_t) macro].getValue())) + "%";
    }
    else if (const auto mod = A6MidiControlTargets::getMidiControlModTarget (target))
    {
        nrpnText = juce::String (mod->nrpn);
    }
    else if (const auto nrpn = A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (target))
    {
        nrpnText = juce::String (*nrpn);
    }
    midiControlNrpnDisplay.setText ("A6 NRPN: " + nrpnText + "\nCURRENT VALUE: " + valueText
                                        + "\nMAPPED: " + (assignment.has_value() ? "YES" : "NO"),
                                    juce::dontSendNotification);
}

void MainComponent::handleMidiControlLearnClicked()
{
    const auto armed = midiControlLearnButton.getToggleState();
    // Whatever the controller sent before the switch is never learned or applied.
    midiControlQueues.learnArmed = armed;
    clearRecentSevenBitLearn();
    midiControlQueues.clear();
    setSwitchLed (midiControlLearnLed, armed);
    midiControlLearnButton.setToggleState (armed, juce::dontSendNotification);
    updateMidiControlSelectedParameterDisplay();
}
