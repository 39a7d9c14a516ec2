/*
 * Connects the morph knob and its labels and buttons to the controls and effect cells they drive.
 * User actions change morphState through A6MorphSlots, and applyMorphToAssignedParameters then
 * works out which slot values differ, writes them and sends them. A target lookup built from the
 * live controls ties stored slots to what they currently address. Values that change elsewhere
 * come back through updateMorphMirrorForParameter, which only updates the state and redraws.
 * updateMorphSlotVisuals derives the whole look from morphState, so it has to run after a state
 * change that should show.
 */
#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/util/A6Preferences.h"

// The MORPH KNOB tool: one knob blends four slots between their endpoints.
// The rules (which slots change, endpoints, presses, RANDOM, SHUFFLE, texts)
// are A6MorphSlots'; here the window writes the controls, sends, and draws.
// Only slots whose value changes are written and sent, and a fast drag is
// paced so the synth's MIDI input keeps up (MorphSendPacer).

namespace
{
// Each colour channel moved toward white: 255 - (255 - c) / (1 + amount).
juce::Colour brightenedTowardWhite (juce::Colour colour, double amount)
{
    // With amount 0.42 a channel of 0 becomes 255 - 255 / 1.42, about 75, while 255 stays 255. For
    // amounts of zero or more the result stays within 0 to 255, so the cast can't wrap.
    const auto channel = [amount] (juce::uint8 c)
    { return (juce::uint8) juce::roundToInt (255.0 - (255.0 - c) / (1.0 + amount)); };
    return juce::Colour (channel (colour.getRed()), channel (colour.getGreen()), channel (colour.getBlue()),
                         colour.getAlpha());
}

// Endpoint numbers are checked with this before they are turned into a slot and used as an array
// index.
bool isEndpointIndex (int endpoint) noexcept
{
    return endpoint >= 0 && endpoint < A6MorphSlots::endpointCount;
}
} // namespace

//==============================================================================
// The knob and its application

void MainComponent::handleMorphKnobValueChanged (bool pacedByUser)
{
    // The target is selected before the pacing check, so a move that is held back still makes the
    // knob the selected control.
    selectMidiControlTarget ("__morph");
    // A drag faster than the wire is held back; the pump applies its newest
    // position once the pacer's interval has passed.
    if (pacedByUser && ! morphSendPacer.knobChanged())
        return;
    // Changes that don't come from a user's drag skip the pacer and are applied at once. A
    // held-back move queues no auto-save here; applyPacedMorphKnobChange does that when it applies
    // the move.
    applyMorphToAssignedParameters();
    queueCurrentProgramToolsAutoSave ("morph knob changed");
}

void MainComponent::applyPacedMorphKnobChange()
{
    if (! morphSendPacer.takeDueChange())
        return;
    // The knob is read during the application, not when it moved, so several held-back moves end
    // in one application at the latest position.
    applyMorphToAssignedParameters();
    queueCurrentProgramToolsAutoSave ("morph knob changed");
}

// The callbacks capture this window and search its controls on each call, so they follow a change
// of effect. They must not be kept beyond the window's lifetime.
A6MorphSlots::TargetLookup MainComponent::makeMorphTargetLookup() const
{
    A6MorphSlots::TargetLookup lookup;
    lookup.findParameter = [this] (const juce::String& id) -> const A6ParameterInfo*
    {
        const auto* control = findControlById (id);
        return control != nullptr ? &control->info : nullptr;
    };
    lookup.parameterRaw = [this] (const juce::String& id)
    {
        // A missing control reads as 0, which is also a valid raw value. findParameter is the call
        // that tells the two apart.
        const auto* control = findControlById (id);
        return control != nullptr ? control->getCurrentRaw() : 0;
    };
    // A cell's NRPN names another parameter in every effect: the slot's cell
    // is the selected effect's cell with that NRPN and the slot's name.
    lookup.effectCellMatches = [this] (int nrpn, const juce::String& name)
    { return findMorphEffectCell (nrpn, name).has_value(); };
    // In the cell's own units, as its value box shows the value it holds.
    lookup.effectCellText = [this] (int nrpn, const juce::String& name, int raw) -> juce::String
    {
        const auto cell = findMorphEffectCell (nrpn, name);
        if (! cell.has_value())
            return {};
        // The text of the value box fits only the value the cell holds now. Any other raw value,
        // such as an endpoint, is formatted from the number itself.
        if (raw == digitalFxSliders[cell->row][cell->column].getHeldRaw())
            return getDigitalEffectCellValueText (cell->row, cell->column);
        return A6EffectValueText::formatDigitalEffectParameterRawValue (selectedDigitalEffectIndex.load(), cell->row,
                                                                        cell->parameterLabel, raw, cell->nrpn);
    };
    return lookup;
}

// Both the NRPN and the name must match, with outer spaces and case ignored, so " Mix " matches
// "MIX". Matching by NRPN alone could let a slot drive an unrelated parameter after the effect
// changes. The first match in row order wins, and no match gives nullopt.
std::optional<MainComponent::MidiControlEffectTarget> MainComponent::findMorphEffectCell (int nrpn,
                                                                                      const juce::String& name) const
{
    for (size_t row = 0; row < digitalFxSliders.size(); ++row)
        for (size_t column = 0; column < digitalFxSliders[row].size(); ++column)
            if (auto cell = getMidiControlEffectTarget (row, column);
                cell.has_value() && cell->nrpn == nrpn && cell->displayName.trim().equalsIgnoreCase (name.trim()))
                return cell;
    return std::nullopt;
}

void MainComponent::applyMorphToAssignedParameters()
{
    // The pacer hears of each application, including those from endpoint edits and those that turn
    // out to change nothing.
    morphSendPacer.noteApplied();
    const auto targets = A6MorphSlots::resolveSlotTargets (morphState.slots, makeMorphTargetLookup());
    const auto plan = A6MorphSlots::planApplication (morphState.slots, targets, morphKnob.getValue());
    // With nothing to change there is no edited mark, send or redraw, so callers that altered the
    // slots redraw them themselves.
    if (plan.count == 0)
        return;
    markProgramEdited();

    for (int c = 0; c < plan.count; ++c)
    {
        const auto [index, raw] = plan.changes[(size_t) c];
        auto& slot = morphState.slots[(size_t) index];
        // The slot takes the new value before the control is written, so code reached from that
        // write already finds the slot up to date.
        slot.currentRaw = raw;
        if (targets[(size_t) index].parameter)
        {
            // A control that can't be found skips only this slot; the remaining changes are still
            // carried out.
            auto* control = findControlById (slot.parameterId);
            if (control == nullptr)
                continue;
            {
                // The control's edit road stores, shows, selects (as MORPH),
                // reports to the host and, with immediate sending on, sends.
                const juce::ScopedValueSetter<bool> morphing (applyingMorph, true);
                // applyingMorph goes back to its former value at the end of this block, so it is
                // not set during the separate send below.
                control->commitRawValue (raw);
            }
            // Exactly one send either way.
            if (! sendImmediatelyToggle.getToggleState())
                sendParameterValue (control->info, control->getCurrentRaw());
        }
        else
        {
            // Shown first, as a value from elsewhere, then sent.
            updateVisibleEffectInterfaceForNrpn (slot.interfaceNrpn, raw, false);
            sendInterfaceNrpn (slot.interfaceName, slot.interfaceNrpn, raw, false);
        }
    }
    // One redraw after the loop covers all changed slots.
    updateMorphSlotVisuals();
    updateOscillatorPanels();
}

// Takes over a parameter value that was set elsewhere. It doesn't apply the morph, so mirroring
// one value can't write or send the other slots.
void MainComponent::updateMorphMirrorForParameter (const A6ParameterInfo& info, int raw)
{
    // Every touched and received value passes here: the tool is redrawn only
    // when a slot drives the parameter.
    if (A6MorphSlots::mirrorParameter (morphState, info, raw))
        updateMorphSlotVisuals();
}

//==============================================================================
// Slots and endpoints

const A6ParameterInfo* MainComponent::getMorphSlotParameter (int slot) const
{
    // The range test comes first because the slot number indexes the array. Null covers a bad
    // number, a slot that holds no parameter and a control that isn't found.
    if (slot < 0 || slot >= A6MorphSlots::slotCount || ! morphState.slots[(size_t) slot].isParameterSlot())
        return nullptr;
    const auto* control = findControlById (morphState.slots[(size_t) slot].parameterId);
    return control != nullptr ? &control->info : nullptr;
}

juce::String MainComponent::getMorphSlotEndpointText (int slot, bool high) const
{
    if (slot < 0 || slot >= A6MorphSlots::slotCount)
        return "--";
    const auto& s = morphState.slots[(size_t) slot];
    // The endpoint's text depends on what the slot addresses now, so its target is resolved anew
    // for each call.
    return A6MorphSlots::endpointText (s, high, A6MorphSlots::resolveSlotTarget (s, makeMorphTargetLookup()));
}

juce::String MainComponent::getMorphSlotParameterText (int slot) const
{
    if (slot < 0 || slot >= A6MorphSlots::slotCount)
        return "OFF";
    const auto& s = morphState.slots[(size_t) slot];
    return A6MorphSlots::slotText (s, A6MorphSlots::resolveSlotTarget (s, makeMorphTargetLookup()));
}

int MainComponent::getMorphValueDisplayIndexForComponent (const juce::Component* component) const
{
    if (component == nullptr)
        return -1;
    for (int e = 0; e < A6MorphSlots::endpointCount; ++e)
    {
        const auto& box = morphLabels[(size_t) e];
        // While a label is being edited its text editor is a child component, so events from
        // inside the box must count as the box too.
        if (&box == component || box.isParentOf (component))
            return e;
    }
    return -1;
}

int MainComponent::getMorphSlotIndexForComponent (const juce::Component* component) const
{
    // A null component matches no display and gives -1, so it needs no check of its own.
    for (int s = 0; s < A6MorphSlots::slotCount; ++s)
        if (&morphSlotDisplays[(size_t) s] == component)
            return s;
    return -1;
}

double MainComponent::getMorphEndpointDisplayValue (int endpoint) const
{
    // 0.0 can also be a real value, so callers that must tell the two apart have to check the
    // endpoint number first.
    if (! isEndpointIndex (endpoint))
        return 0.0;
    const auto slot = A6MorphSlots::slotOfEndpoint (endpoint);
    return A6MorphSlots::endpointDisplayValue (morphState.slots[(size_t) slot], A6MorphSlots::isHighEndpoint (endpoint),
                                               getMorphSlotParameter (slot));
}

// Goes the opposite way to getMorphEndpointDisplayValue and uses the same slot and parameter, so a
// typed value is read in the units that were shown.
int MainComponent::getMorphEndpointRawForDisplayValue (int endpoint, double value) const
{
    if (! isEndpointIndex (endpoint))
        return 0;
    const auto slot = A6MorphSlots::slotOfEndpoint (endpoint);
    return A6MorphSlots::rawForEndpointDisplayValue (morphState.slots[(size_t) slot], value,
                                                     getMorphSlotParameter (slot));
}

void MainComponent::setMorphEndpointRawValue (int endpoint, int raw)
{
    if (! isEndpointIndex (endpoint))
        return;
    const auto stored = A6MorphSlots::storeEndpointRaw (morphState, endpoint, raw,
                                                        getMorphSlotParameter (A6MorphSlots::slotOfEndpoint (endpoint)));
    // The redraw comes before the early return, so a box whose value was not stored goes back to
    // showing the stored one.
    updateMorphSlotVisuals();
    if (! stored)
        return;
    applyMorphToAssignedParameters();
    queueCurrentProgramToolsAutoSave ("morph endpoint changed");
}

// A refused flip changes nothing and leaves no log line. Slots count from 0 here but from 1 in the
// log, so slot 0 is logged as 1.
void MainComponent::flipMorphSlotEndpoints (int slot)
{
    if (! A6MorphSlots::flipSlotEndpoints (morphState, slot))
        return;
    updateMorphSlotVisuals();
    appendLog ("Flipped MORPH slot " + juce::String (slot + 1) + " endpoints.\n");
    // The knob hasn't moved, but its position now stands for another value. With endpoints 20 and
    // 100 and the knob at the low end, the slot goes from 20 to 100.
    applyMorphToAssignedParameters();
    queueCurrentProgramToolsAutoSave ("morph endpoints flipped");
}

void MainComponent::handleMorphEndpointTextChanged (int endpoint)
{
    // updateMorphSlotVisuals sets this flag while it fills the boxes, so its own changes aren't
    // taken for typed values.
    if (updatingMorphEndpointTexts || ! isEndpointIndex (endpoint))
        return;
    const auto slot = A6MorphSlots::slotOfEndpoint (endpoint);
    const auto value = A6MorphSlots::parseEndpointText (
        morphState.slots[(size_t) slot], morphLabels[(size_t) endpoint].getText(), getMorphSlotParameter (slot));
    if (! value.has_value())
    {
        // The box shows the stored value again.
        updateMorphSlotVisuals();
        return;
    }
    // The typed text becomes a display value, then a raw value, and then follows the same path as
    // any other endpoint change.
    setMorphEndpointRawValue (endpoint, getMorphEndpointRawForDisplayValue (endpoint, *value));
}

//==============================================================================
// Buttons

void MainComponent::handleMorphFlipClicked()
{
    // Only the mode or the pending choice is settled here; the parameters are applied by the later
    // press on a slot or endpoint.
    A6MorphSlots::pressFlipOrClear (morphState);
    updateMorphSlotVisuals();
}

void MainComponent::handleMorphAssignClicked()
{
    // The button's toggle state is taken as the wanted mode, not inverted, and the redraw writes
    // the resulting mode back to the button.
    A6MorphSlots::setAssignMode (morphState, morphSlotButtons[1].getToggleState());
    updateMorphSlotVisuals();
}

void MainComponent::handleMorphShuffleClicked()
{
    // One button has two jobs: in assign mode it picks new targets for the slots, otherwise it
    // shuffles the endpoints of the present ones.
    if (morphState.assignMode)
        randomAssignMorphSlots();
    else
        shuffleMorphSlotEndpoints();
}

// Gathers the candidates from the parameter controls, then the listed interface settings, then the
// effect cells, each with its current raw value. A6MorphSlots makes the choice.
void MainComponent::randomAssignMorphSlots()
{
    std::vector<A6MorphSlots::RandomCandidate> candidates;
    for (const auto& control : parameterControls)
        if (A6MorphSlots::isRandomParameterCandidate (control->info))
            candidates.push_back (A6MorphSlots::makeParameterCandidate (control->info, control->getCurrentRaw()));
    // A listed NRPN that has no setting to offer is left out of the draw.
    for (const auto nrpn : A6MorphSlots::randomInterfaceTargetNrpns)
        if (const auto setting = getMidiControlInterfaceTarget (nrpn))
            candidates.push_back (A6MorphSlots::makeInterfaceCandidate (setting->name, setting->nrpn,
                                                                        setting->currentRaw, setting->usesPanDisplay));
    // The selected digital effect's cells, row by row.
    for (size_t row = 0; row < digitalFxSliders.size(); ++row)
        for (size_t column = 0; column < digitalFxSliders[row].size(); ++column)
            if (const auto cell = getMidiControlEffectTarget (row, column))
                candidates.push_back (
                    A6MorphSlots::makeInterfaceCandidate (cell->displayName, cell->nrpn, cell->rawValue, cell->isPan));
    // The candidates are moved away and must not be used after this call. If it returns false,
    // there is no redraw, application or auto-save.
    if (! A6MorphSlots::randomAssignSlots (morphState, std::move (candidates), morphRandomSource))
        return;
    updateMorphSlotVisuals();
    applyMorphToAssignedParameters();
    queueCurrentProgramToolsAutoSave ("morph slots randomized");
}

// Unlike the random assignment, this has no early exit: redraw, application and auto-save follow
// each shuffle, and the application still sends only values that differ.
void MainComponent::shuffleMorphSlotEndpoints()
{
    const auto lookup = makeMorphTargetLookup();
    A6MorphSlots::shuffleSlotEndpoints (morphState, lookup.findParameter, morphRandomSource);
    updateMorphSlotVisuals();
    applyMorphToAssignedParameters();
    queueCurrentProgramToolsAutoSave ("morph endpoints shuffled");
}

//==============================================================================
// Presses and drags

bool MainComponent::handleMorphMouseDown (const juce::MouseEvent& event)
{
    // The order of the tests decides what a press means: the knob first, then an endpoint in flip
    // mode, a right-button drag and last a slot's text. True means the press was used up here.
    const auto* c = event.eventComponent;
    if (&morphKnob == c || morphKnob.isParentOf (c))
    {
        selectMidiControlTarget ("__morph");
        return true;
    }

    const auto endpoint = getMorphValueDisplayIndexForComponent (c);
    // The press is used up even if it flips nothing. Since this test comes before the drag test,
    // an endpoint can't start a right-button drag in flip mode.
    if (morphState.flipMode && endpoint >= 0)
    {
        if (const auto slot = A6MorphSlots::pressEndpointInFlipMode (morphState, endpoint); slot >= 0)
            flipMorphSlotEndpoints (slot);
        return true;
    }
    // Other presses on an endpoint box fall through and return false, because the box is not a
    // slot display. That leaves the label's own double-click editing free to work.
    if (event.mods.isRightButtonDown() && endpoint >= 0
        && morphState.slots[(size_t) A6MorphSlots::slotOfEndpoint (endpoint)].isAssigned())
    {
        const auto& slot = morphState.slots[(size_t) A6MorphSlots::slotOfEndpoint (endpoint)];
        // The drag starts from the stored endpoint in both forms: the raw value last set and the
        // display value at the moment of the press.
        morphState.dragIndex = endpoint;
        morphState.dragLastRaw = A6MorphSlots::isHighEndpoint (endpoint) ? slot.highRaw : slot.lowRaw;
        morphState.dragStartDisplayValue = getMorphEndpointDisplayValue (endpoint);
        return true;
    }

    const auto slot = getMorphSlotIndexForComponent (c);
    if (slot < 0)
        return false;
    // A6MorphSlots changes the state and reports what is left to do. The three follow-ups are
    // tested separately, so one press can call for more than one, and a negative flipSlot means no
    // flip.
    const auto press = A6MorphSlots::pressSlotText (morphState, slot);
    if (press.redraw)
        updateMorphSlotVisuals();
    if (press.flipSlot >= 0)
        flipMorphSlotEndpoints (press.flipSlot);
    if (press.clearedAssignedSlot)
    {
        appendLog ("Cleared MORPH slot " + juce::String (slot + 1) + ".\n");
        // The application works from the slots as they stand after the clearing.
        applyMorphToAssignedParameters();
        queueCurrentProgramToolsAutoSave ("morph slot cleared");
    }
    return true;
}

//==============================================================================
// The tool's look

void MainComponent::updateMorphSlotVisuals()
{
    // The targets are resolved again for each redraw, so a slot's text and look follow the
    // selected effect.
    const auto targets = A6MorphSlots::resolveSlotTargets (morphState.slots, makeMorphTargetLookup());
    const auto look = A6MorphSlots::computeToolLook (morphState, targets);

    morphSlotButtons[0].setButtonText (look.firstButtonText);
    morphSlotButtons[2].setButtonText (look.thirdButtonText);
    // Without dontSendNotification, setting the toggle from code could run the button's click
    // handling again.
    morphSlotButtons[1].setToggleState (morphState.assignMode, juce::dontSendNotification);
    colourMorphButtons (look);

    {
        // Set for the whole loop, because changing a label's editable state can also disturb its
        // text. The flag returns to its former value at the end of the block.
        const juce::ScopedValueSetter<bool> fromCode (updatingMorphEndpointTexts, true);
        for (size_t e = 0; e < look.endpoints.size(); ++e)
        {
            auto& box = morphLabels[e];
            const auto& endpoint = look.endpoints[e];
            setA6LcdLabelColours (box, endpoint.active, palette);
            box.setAlpha (endpoint.alpha);
            // The arguments mean no edit on a single click, edit on a double click if allowed, and
            // keep the typed text when the focus is lost.
            box.setEditable (false, endpoint.editable, false);
            // A box the user is typing in keeps its unfinished text, though its colours and alpha
            // still follow the state.
            if (! box.isBeingEdited())
                box.setText (endpoint.text, juce::dontSendNotification);
        }
    }
    for (size_t s = 0; s < look.slots.size(); ++s)
    {
        auto& display = morphSlotDisplays[s];
        setA6LcdLabelColours (display, look.slots[s].active, palette);
        display.setAlpha (look.slots[s].alpha);
        display.setText (look.slots[s].text, juce::dontSendNotification);
    }
}

void MainComponent::colourMorphButtons (const A6MorphSlots::ToolLook& look)
{
    // The theme's button (B) and active (A) colours, the highlight of a mode
    // (H) and its text (T), and the disabled colour (G).
    const auto theme = juce::jlimit (1, 3, getLayoutColourId());
    const auto [buttonColour, activeColour] = getLayoutAccentColours();
    // The theme number is limited to 1 to 3 above, so the last branch is theme 3 alone. Its
    // highlight is white, which is why the highlight text turns black for that theme.
    const auto highlight = theme == 1   ? brightenedTowardWhite (palette.a6PanelBlueActive, 0.42)
                           : theme == 2 ? brightenedTowardWhite (A6Palette::limitedRedButtonColour, 0.55)
                                        : juce::Colours::white;
    const auto highlightText = theme == 3 ? juce::Colours::black : juce::Colours::white;
    // Moves the button colour 68 percent of the way to grey: for an opaque colour, a red channel
    // of 0 ends near 85, since the grey's red is 125.
    const auto disabled = buttonColour.interpolatedWith (juce::Colour (0xff7d8084), 0.68f);
    const auto lightGrey = juce::Colours::lightgrey;
    // Sets the same text colour for both toggle states, so a button's words stay readable whether
    // it is on or off.
    const auto colour = [] (juce::TextButton& button, juce::Colour off, juce::Colour on, juce::Colour text)
    {
        button.setColour (juce::TextButton::buttonColourId, off);
        button.setColour (juce::TextButton::buttonOnColourId, on);
        button.setColour (juce::TextButton::textColourOffId, text);
        button.setColour (juce::TextButton::textColourOnId, text);
    };

    auto& flip = morphSlotButtons[0];
    auto& assign = morphSlotButtons[1];
    auto& shuffle = morphSlotButtons[2];
    flip.setEnabled (look.firstButtonEnabled);
    shuffle.setEnabled (look.thirdButtonEnabled);
    // For the resting colour and the text, disabled wins over the mode highlight. The toggled-on
    // colour looks only at the highlight.
    colour (flip,
            ! look.firstButtonEnabled ? disabled : look.modeHighlighted ? highlight : buttonColour,
            look.modeHighlighted ? highlight : activeColour,
            ! look.firstButtonEnabled ? lightGrey : look.modeHighlighted ? highlightText : juce::Colours::white);
    // In assign mode both toggle states get the highlight, so the button looks the same even if
    // its toggle state lags behind the mode.
    colour (assign, morphState.assignMode ? highlight : buttonColour, morphState.assignMode ? highlight : activeColour,
            morphState.assignMode ? highlightText : juce::Colours::white);
    colour (shuffle, look.thirdButtonEnabled ? buttonColour : disabled, activeColour,
            look.thirdButtonEnabled ? juce::Colours::white : lightGrey);
}

// The layout's appearance gives every button the theme's resting colours;
// the MORPH KNOB's buttons show the tool's modes on top of them (a disabled
// FLIP or SHUFFLE greyed, ASSIGN highlighted in assign mode). Their words
// are left as they are: a text override of the layout stays on them.
void MainComponent::recolourMorphButtonsAfterAppearance()
{
    // Nothing is recoloured unless one of the two sidebars shows the morph tool.
    if (! eitherSidebarToolIs (A6Preferences::morphKnobTool))
        return;
    // Works out the look afresh but uses only its colours and enabled states. Calling
    // updateMorphSlotVisuals here would write the tool's own words over a text override.
    colourMorphButtons (
        A6MorphSlots::computeToolLook (morphState, A6MorphSlots::resolveSlotTargets (morphState.slots,
                                                                                     makeMorphTargetLookup())));
}
