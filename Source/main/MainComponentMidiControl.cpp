/*
 * Turns queued controller input into learned assignments and parameter changes, and keeps the MIDI
 * CONTROL pane in step with them. Learned candidates, 7-bit upgrades and chooser edits all end in
 * assignMidiControlAssignmentToTarget, which changes the store and then the saved setting, the
 * display and the queued autosave. Other events are looked up in that same store and reach their
 * target as a fraction. The learn step has to come before the events are applied, because its
 * false result means that they wait. The pane is redrawn from selectedMidiControlTargetId and the
 * store, under a flag that keeps the choosers' handler from writing back.
 */
#include "main/MainComponent.h"

#include "data/util/A6Preferences.h"

// MIDI control in the window: assignments of targets to controller messages,
// MIDI learn and the controller events, as the pump's steps 11 and 12 run
// them. The rules themselves (normalising, conflicts, candidate choice,
// coalescing, value maths) are A6MidiControl's; the controller's messages
// reach the queues through A6ControllerMidiControlDecoder.

namespace
{
constexpr const char* midiControlMorphTargetId = A6MidiControlTargets::morphTargetId;
// MIDI CONTROL's four choosers, in midiControlBoxes order.
constexpr size_t midiControlInputTypeBox = 0;
// These indices address midiControlBoxes and midiControlCaptionLabels alike, so both arrays must
// keep the same order.
constexpr size_t midiControlChannelBox = 1;
constexpr size_t midiControlControllerBox = 2;
constexpr size_t midiControlLsbBox = 3;
// The CHANNEL chooser's id of "ALL", channel 0.
constexpr int midiControlAllChannelsId = 17;
// The sidebar tools that MIDI CONTROL's choosers depend on.
constexpr int midiControlSidebarTool = 7;
constexpr int layoutEditSidebarTool = 8;

// The two captions of the controller choosers for an input type.
std::pair<const char*, const char*> getMidiControlControllerCaptions (int inputType)
{
    // 7-bit CC takes the default branch. Its second caption is never seen, since the display
    // update hides the LSB chooser and its label for that type.
    switch (inputType)
    {
        case A6MidiControl::Assignment::fourteenBitCc:
            return { "CC MSB", "CC LSB" };
        case A6MidiControl::Assignment::nrpn:
            return { "NRPN MSB", "NRPN LSB" };
        case A6MidiControl::Assignment::rpn:
            return { "RPN MSB", "RPN LSB" };
        default:
            return { "CC NUMBER", "CC LSB" };
    }
}
} // namespace

//==============================================================================
// The pump's steps

bool MainComponent::runMidiLearnStep()
{
    // The result says whether this tick may go on to apply events: true only while learn is off.
    auto& queues = midiControlQueues;
    // Taking the candidates before looking at learnArmed empties the queue either way, so any that
    // are left over when learn is off are dropped here.
    const auto candidates = queues.takeLearnCandidates();
    if (candidates.empty() || ! queues.learnArmed.load())
        return ! queues.learnArmed.load();

    // One reading of the clock serves both the choice and the start of the upgrade window noted
    // below.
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

    // A hint carried by the candidate wins over the selected target; the selection is used only
    // when the hint names nothing assignable.
    auto target = choice.best.targetHint.trim();
    if (! isMidiControlAssignableTargetId (target))
        target = selectedMidiControlTargetId;
    // With neither a usable hint nor a selection the candidate is used up and learn stays armed,
    // so the user can pick a target and move the controller again.
    if (! queues.learnArmed.load() || ! isMidiControlAssignableTargetId (target))
        return ! queues.learnArmed.load();

    // Normalised here as well as in the assign call, because the record kept below is later
    // compared with a proposed upgrade and should have the form that was stored.
    const auto assignment = A6MidiControl::normalise (choice.best.assignment);
    assignMidiControlAssignmentToTarget (target, getMidiControlTargetDisplayName (target), assignment, true);
    if (assignment.inputType == MidiControlAssignment::sevenBitCc)
    {
        // Remembers this learn so that applyPendingMidiControlEvents can replace it if the
        // controller turns out to send a wider message a moment later.
        recentSevenBitLearnTargetId = target;
        recentSevenBitLearnAssignment = assignment;
        recentSevenBitLearnTimeMs = now;
    }
    else
    {
        // A wider learn ends any earlier 7-bit record; otherwise an event arriving inside the old
        // window could still reassign the earlier target.
        clearRecentSevenBitLearn();
    }

    // One assignment ends the learn: the flag, the LED and the button are all reset here, as no
    // click handler runs for this change.
    queues.learnArmed = false;
    setSwitchLed (midiControlLearnLed, false);
    midiControlLearnButton.setToggleState (false, juce::dontSendNotification);
    updateMidiControlSelectedParameterDisplay();
    // Laid out after the display update, which may just have shown or hidden the LSB chooser.
    resized();
    // The events of this tick wait for the next one.
    return false;
}

// Applies the events queued since the last call. Before an event is looked up it may first widen a
// recent 7-bit learn, so that the lookup already sees the new assignment.
void MainComponent::applyPendingMidiControlEvents()
{
    auto events = midiControlQueues.takeEvents();
    if (events.empty())
        return;
    A6MidiControl::coalesceEvents (events);

    // Collected over the whole batch so that the pane is redrawn once at the end and not for every
    // event.
    auto refreshDisplay = false;
    for (const auto& event : events)
    {
        // Only a wider event can upgrade a 7-bit learn, and an empty target id means that none is
        // being remembered.
        if (recentSevenBitLearnTargetId.isNotEmpty() && event.inputType != MidiControlAssignment::sevenBitCc)
        {
            const auto now = timeSource.getMillisecondCounter();
            // An event exactly at the window's end still counts. Later ones, or a target that is
            // no longer assignable, drop the record, so the following events skip this check.
            if (now - recentSevenBitLearnTimeMs > A6MidiControl::sevenBitUpgradeWindowMs
                || ! isMidiControlAssignableTargetId (recentSevenBitLearnTargetId))
            {
                clearRecentSevenBitLearn();
            }
            else if (const auto proposed = getMidiControlAssignmentFromEvent (event);
                     A6MidiControl::upgradesSevenBitLearn (recentSevenBitLearnAssignment, proposed))
            {
                // Copied first, because the next call empties the member. Clearing before
                // assigning also limits each learn to one upgrade.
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

// Returns true when the target took the value, which makes the caller redraw the pane. Morph and
// macros work in percent, the other targets in raw values scaled from the fraction.
bool MainComponent::applyMidiControlFractionToTarget (const juce::String& targetId, double fraction)
{
    // A fraction of 0.5 gives 50 percent. The cap keeps a fraction above 1 from going past the
    // knob's 100.
    const auto position = juce::jmin (100.0, fraction * 100.0);
    if (targetId == midiControlMorphTargetId)
    {
        // The knob is moved silently and its handler called by hand, so the change is handled
        // once, as if the knob had been turned.
        morphKnob.setValue (position, juce::dontSendNotification);
        handleMorphKnobValueChanged();
        return true;
    }
    // A negative index means that the id names no macro, and the search goes on.
    if (const auto macro = getMacroIndexForMidiControlTargetId (targetId); macro >= 0)
    {
        macroKnobs[(size_t) macro].setValue (position, juce::dontSendNotification);
        handleMacroControlValueChanged (macro);
        return true;
    }
    // A target that does not resolve now (an alias tab, a cell the selected
    // effect lacks) takes nothing.
    if (targetId.startsWith (A6MidiControlTargets::modPrefix))
    {
        const auto mod = getMidiControlModTarget (targetId);
        // The range comes from the resolved target, so the same controller position spans whatever
        // minimum and maximum that target has.
        return mod.has_value()
               && applyRawValueToModTarget (*mod, A6MidiControl::getRawForFraction (mod->minRaw, mod->maxRaw, fraction));
    }
    if (targetId.startsWith (A6MidiControlTargets::interfacePrefix)
        || targetId.startsWith (A6MidiControlTargets::effectPrefix))
    {
        // Interface settings are tried first, with their own range, then effect cells, which use
        // the full 0 to 4095. An id that resolves to neither reports false.
        if (const auto setting = getMidiControlInterfaceTarget (targetId))
            applyRawValueToInterfaceTarget (
                *setting, A6MidiControl::getRawForFraction (setting->minRaw, setting->maxRaw, fraction));
        else if (const auto cell = getMidiControlEffectTarget (targetId))
            applyRawValueToEffectTarget (*cell, A6MidiControl::getRawForFraction (0, 4095, fraction));
        else
            return false;
        // These targets have no control component of their own to show the new value, so the
        // details are refreshed here when the target is the selected one.
        if (targetId == selectedMidiControlTargetId)
        {
            refreshSelectedMidiControlTargetParameterDetails();
            updateMidiControlSelectedParameterDisplay();
        }
        return true;
    }

    // Whatever matched no prefix above is taken as the id of an ordinary control.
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
    // Both early returns leave everything untouched: nothing is saved, logged or queued unless the
    // store accepted the assignment.
    if (! isMidiControlAssignableTargetId (targetId))
        return false;
    const auto normalised = A6MidiControl::normalise (assignment);
    if (! A6MidiControl::assign (midiControlAssignmentStore, targetId, normalised))
        return false;

    // Saved only after the store has changed, since the setting's text is built from the whole
    // store.
    saveMidiControlCcAssignments();
    updateMidiControlSelectedParameterDisplay();
    // The details text is rebuilt only if the assigned target is also the parameter shown there,
    // which can differ from the MIDI CONTROL selection.
    if (targetId == selectedParameterId)
        if (const auto* control = findControlById (targetId))
            setParameterDetailsText (buildParameterDetailsText (control->info, control->getCurrentRaw()));
    // Learns and upgrades pass true. Chooser edits pass false, so stepping through the lists does
    // not fill the log.
    if (logIt)
        appendLog ("MIDI CONTROL assigned " + A6MidiControl::formatAssignmentText (normalised) + " to " + targetName
                   + ".\n");
    queueCurrentProgramToolsAutoSave ("midi control assignment changed");
    return true;
}

// Empty when the target has no assignment; the display then shows NONE and disables CLEAR.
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

// Writes the whole store as one text, leaving out ids that are not assignable at the moment.
// Without a settings store it does nothing.
void MainComponent::saveMidiControlCcAssignments()
{
    if (settingsStore == nullptr)
        return;
    const auto text = A6MidiControl::createCcAssignmentsSettingText (
        midiControlAssignmentStore, [this] (const juce::String& id) { return isMidiControlAssignableTargetId (id); });
    // No assignments where none were kept: nothing to write (the start
    // applies the slot's control pages without anything to store).
    if (text.isEmpty() && ! settingsStore->containsKey (A6Preferences::Keys::midiControlCcAssignments))
        return;
    // An empty text is written when the key exists. Without that, clearing the last assignment
    // would leave the old text to be loaded at the next start.
    settingsStore->setValue (A6Preferences::Keys::midiControlCcAssignments, text);
    settingsStore->saveIfNeeded();
}

// The empty target id is what marks "nothing remembered"; the other two fields are just put back
// to neutral values.
void MainComponent::clearRecentSevenBitLearn()
{
    recentSevenBitLearnTargetId.clear();
    // Controller -1 lies outside the 0 to 127 that the choosers can produce.
    recentSevenBitLearnAssignment = { MidiControlAssignment::sevenBitCc, 0, -1, 32 };
    recentSevenBitLearnTimeMs = 0;
}

juce::String MainComponent::getMidiControlTargetDisplayName (const juce::String& targetId) const
{
    return A6MidiControlTargets::getMidiControlTargetDisplayName (targetId, getMidiControlTargetLookup());
}

void MainComponent::loadMidiControlCcAssignments()
{
    // With AUTO SAVE TOOLS off nothing else keeps an assignment past closing
    // the window; stored control pages applied later replace these.
    if (settingsStore == nullptr)
        return;
    // Replaces the store as a whole and does not merge. Ids are filtered by the same test as when
    // saving, so a stored id that is not assignable is not brought back.
    midiControlAssignmentStore = A6MidiControl::readCcAssignmentsSettingText (
        settingsStore->getValue (A6Preferences::Keys::midiControlCcAssignments),
        [this] (const juce::String& id) { return isMidiControlAssignableTargetId (id); });
}

// An id that is not assignable clears the selection and does not keep the previous one, so learn,
// CLEAR and the choosers cannot act on a target the user has left.
void MainComponent::selectMidiControlTarget (juce::String targetId)
{
    targetId = targetId.trim();
    selectedMidiControlTargetId = isMidiControlAssignableTargetId (targetId) ? targetId : juce::String();
    updateMidiControlSelectedParameterDisplay();
}

// Rebuilds the pane from the selection and the store: target text, CLEAR button, choosers,
// captions, then NRPN and value. It changes no assignment, so it can be called after any change.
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

    // The choosers show the assignment, or what a first choice would assign.
    {
        // The flag makes handleMidiControlAssignmentControlChanged return at once, and its former
        // value comes back at the end of this block, however the block is left.
        const juce::ScopedValueSetter<bool> updating (updatingMidiControlWidgets, true);
        // With no assignment the choosers show 7-bit CC, ALL, controller 0; the LSB of 32 waits in
        // its hidden chooser and shows once a wider type is chosen.
        const auto shown = assignment.value_or (MidiControlAssignment { MidiControlAssignment::sevenBitCc, 0, 0, 32 });
        // A ComboBox id of 0 means "nothing selected", so items for values that start at 0 have
        // ids one higher: type 2 is id 3.
        midiControlBoxes[midiControlInputTypeBox].setSelectedId (juce::jlimit (0, 3, shown.inputType) + 1,
                                                                 juce::dontSendNotification);
        // Channels 1 to 16 are their own ids, so channel 5 is id 5, while channel 0 maps to 17.
        midiControlBoxes[midiControlChannelBox].setSelectedId (
            shown.channel == 0 ? midiControlAllChannelsId : juce::jlimit (1, 16, shown.channel),
            juce::dontSendNotification);
        midiControlBoxes[midiControlControllerBox].setSelectedId (juce::jlimit (0, 127, shown.controller) + 1,
                                                                  juce::dontSendNotification);
        // A negative LSB selects id 1, the item "0"; an LSB of 32 selects id 33.
        midiControlBoxes[midiControlLsbBox].setSelectedId (
            shown.controllerLsb < 0 ? 1 : juce::jmin (127, shown.controllerLsb) + 1, juce::dontSendNotification);

        const auto [controllerCaption, lsbCaption] = getMidiControlControllerCaptions (shown.inputType);
        midiControlCaptionLabels[midiControlControllerBox].setText (controllerCaption, juce::dontSendNotification);
        midiControlCaptionLabels[midiControlLsbBox].setText (lsbCaption, juce::dontSendNotification);

        // Without a target the choosers rest, unless the pane is being
        // arranged in layout mode. The LSB exists for pairs and parameters.
        const auto toolShown = eitherSidebarToolIs (midiControlSidebarTool);
        // Layout mode enables the choosers without a target so that they can be arranged. Changing
        // them then assigns nothing, since the handler checks the target again.
        const auto editable = assignable || (toolShown && eitherSidebarToolIs (layoutEditSidebarTool));
        const auto hasLsb = shown.inputType != MidiControlAssignment::sevenBitCc;
        for (auto& box : midiControlBoxes)
            box.setEnabled (editable);
        // The label and the chooser are hidden together, so no caption is left standing alone for
        // a 7-bit CC.
        for (auto* lsbPart : std::initializer_list<juce::Component*> { &midiControlCaptionLabels[midiControlLsbBox],
                                                                        &midiControlBoxes[midiControlLsbBox] })
            lsbPart->setVisible (toolShown && editable && hasLsb);
        updateMidiControlCaptionColours();
    }

    juce::String nrpnText ("-"), valueText ("-");
    // The branches run from targets with a live value to those known by id alone. The last two
    // find only an NRPN, for a target that does not resolve at present, and leave the value as
    // "-".
    if (const auto* control = assignable ? findControlById (target) : nullptr)
    {
        auto text = formatParameterNrpnText (control->info).trim();
        // Drops the five characters of the prefix, since the display adds its own: "NRPN 12"
        // becomes "12".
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
    else if (const auto mod = getMidiControlModTarget (target))
    {
        nrpnText = juce::String (mod->nrpn);
        valueText = getModControlCurrentValueText (*mod).toUpperCase();
    }
    else if (const auto cell = getMidiControlEffectTarget (target))
    {
        nrpnText = juce::String (cell->nrpn);
        valueText = cell->valueText.toUpperCase();
    }
    else if (const auto setting = getMidiControlInterfaceTarget (target))
    {
        nrpnText = juce::String (setting->nrpn);
        valueText = setting->valueText.toUpperCase();
    }
    else if (const auto interfaceNrpn = getNrpnForMidiControlInterfaceTargetId (target))
    {
        nrpnText = juce::String (*interfaceNrpn);
    }
    else if (const auto parsedCell = A6MidiControlTargets::parseMidiControlEffectTargetId (target))
    {
        nrpnText = juce::String (parsedCell->nrpn);
    }
    // A resolved target may still supply an empty text; the dash keeps the line from ending blank.
    if (valueText.isEmpty())
        valueText = "-";
    midiControlNrpnDisplay.setText ("A6 NRPN: " + nrpnText + "\nCURRENT VALUE: " + valueText
                                        + "\nMAPPED: " + (assignment.has_value() ? "YES" : "NO"),
                                    juce::dontSendNotification);
}

// Runs for switching on and off alike; the button already holds its new state when it is read.
void MainComponent::handleMidiControlLearnClicked()
{
    const auto armed = midiControlLearnButton.getToggleState();
    // Whatever the controller sent before the switch is never learned or applied.
    midiControlQueues.learnArmed = armed;
    // Ends the upgrade window of an earlier learn, so that events after this click cannot widen
    // that assignment.
    clearRecentSevenBitLearn();
    midiControlQueues.clear();
    setSwitchLed (midiControlLearnLed, armed);
    midiControlLearnButton.setToggleState (armed, juce::dontSendNotification);
    updateMidiControlSelectedParameterDisplay();
}

// Removes the selected target's assignment, then saves, redraws, logs and queues the autosave in
// the same order as an assignment does.
void MainComponent::handleMidiControlClearClicked()
{
    // A copy, so the id stays the same through all the calls below.
    const auto targetId = selectedMidiControlTargetId;
    if (! isMidiControlAssignableTargetId (targetId))
        return;
    const auto name = getMidiControlTargetDisplayName (targetId);
    auto& store = midiControlAssignmentStore;
    // Two separate statements, so both maps are always cleaned. Joined with ||, the second erase
    // would be skipped after a successful first one, leaving a legacy entry behind.
    const auto erasedMain = store.assignments.erase (targetId) > 0;
    const auto erasedLegacy = store.legacyCcAssignments.erase (targetId) > 0;
    // With nothing erased there is nothing to save or log; only the pane is brought up to date.
    if (! erasedMain && ! erasedLegacy)
    {
        updateMidiControlSelectedParameterDisplay();
        return;
    }

    saveMidiControlCcAssignments();
    updateMidiControlSelectedParameterDisplay();
    if (targetId == selectedParameterId)
        if (const auto* control = findControlById (targetId))
            setParameterDetailsText (buildParameterDetailsText (control->info, control->getCurrentRaw()));
    appendLog ("MIDI CONTROL cleared for " + name + ".\n");
    queueCurrentProgramToolsAutoSave ("midi control assignment cleared");
}

// Any chooser's change reads all four and assigns the result at once; there is no separate confirm
// step.
void MainComponent::handleMidiControlAssignmentControlChanged()
{
    const auto targetId = selectedMidiControlTargetId;
    if (updatingMidiControlWidgets || ! isMidiControlAssignableTargetId (targetId))
        return;

    // A chooser with nothing chosen counts as its first item.
    const auto idOf = [this] (size_t box) { return juce::jmax (0, midiControlBoxes[box].getSelectedId()); };
    const auto typeId = idOf (midiControlInputTypeBox);
    const auto channelId = idOf (midiControlChannelBox);
    MidiControlAssignment assignment;
    // Ids 2 to 4 become types 1 to 3. Id 1 and an empty chooser both give 7-bit CC.
    assignment.inputType = typeId >= 2 && typeId <= 4 ? typeId - 1 : MidiControlAssignment::sevenBitCc;
    // Id 17 becomes channel 0. An empty chooser gives 0, which the limit raises to channel 1, not
    // to ALL.
    assignment.channel = channelId == midiControlAllChannelsId ? 0 : juce::jlimit (1, 16, channelId);
    // Undoes the offset of the item ids: id 75 is controller 74. An empty chooser gives -1,
    // limited to 0.
    assignment.controller = juce::jlimit (0, 127, idOf (midiControlControllerBox) - 1);
    assignment.controllerLsb = juce::jlimit (0, 127, idOf (midiControlLsbBox) - 1);

    assignMidiControlAssignmentToTarget (targetId, getMidiControlTargetDisplayName (targetId), assignment, false);
    // A new input type can show or hide the LSB chooser, so the layout follows the assignment.
    resized();
}

// Fills the lists and connects the handlers. The item ids set here are the ones that the display
// update and the change handler convert to and from, so all three must change together.
void MainComponent::configureMidiControlChoosers()
{
    auto& inputType = midiControlBoxes[midiControlInputTypeBox];
    inputType.clear (juce::dontSendNotification);
    for (int type = 0; type < 4; ++type)
        inputType.addItem (A6MidiControl::getInputTypeName (type), type + 1);

    auto& channel = midiControlBoxes[midiControlChannelBox];
    channel.clear (juce::dontSendNotification);
    // Listed first but numbered last, which leaves ids 1 to 16 equal to the channel numbers.
    channel.addItem ("ALL", midiControlAllChannelsId);
    for (int n = 1; n <= 16; ++n)
        channel.addItem ("CH " + juce::String (n), n);

    // Both lists hold 0 to 127 under ids 1 to 128.
    for (const auto box : { midiControlControllerBox, midiControlLsbBox })
    {
        midiControlBoxes[box].clear (juce::dontSendNotification);
        for (int value = 0; value <= 127; ++value)
            midiControlBoxes[box].addItem (juce::String (value), value + 1);
    }

    midiControlCaptionLabels[midiControlInputTypeBox].setText ("INPUT TYPE", juce::dontSendNotification);
    midiControlCaptionLabels[midiControlChannelBox].setText ("CHANNEL", juce::dontSendNotification);
    // This caption and the next are only starting texts; the display update replaces them with the
    // pair for the input type shown.
    midiControlCaptionLabels[midiControlControllerBox].setText ("CONTROLLER", juce::dontSendNotification);
    midiControlCaptionLabels[midiControlLsbBox].setText ("CONTROLLER LSB", juce::dontSendNotification);
    // Connected after the lists are filled, and every box shares one handler, since an assignment
    // is always read from all four.
    for (auto& box : midiControlBoxes)
        box.onChange = [this] { handleMidiControlAssignmentControlChanged(); };

    midiControlClearButton.setButtonText ("CLEAR");
    midiControlClearButton.onClick = [this] { handleMidiControlClearClicked(); };
}
