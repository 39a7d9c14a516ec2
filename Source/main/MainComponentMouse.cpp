#include "main/MainComponent.h"

#include "data/menus/A6EditClipboard.h"

// The window listens to many of its children, so these overrides see the
// child's events: hover help in the open top-bar menu, and a dispatch of
// presses by the pressed component. The child's own handling runs as well.

void MainComponent::mouseMove (const juce::MouseEvent& event)
{
    const auto menu = activeTopBarMenuIndex;
    if (menu < 0 || menu >= A6MenuTexts::menuCount || ! topBarExpansionPanel.isVisible())
        return;
    const auto text = getHoverTextForMenu (menu, event.eventComponent);
    if (text.isNotEmpty())
        if (auto* display = getTopBarMenuInfoDisplay (menu))
            display->setText (text, juce::dontSendNotification);
}

void MainComponent::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

// Leaving a control restores the resting text of whichever menu owns it,
// open or not.
void MainComponent::mouseExit (const juce::MouseEvent& event)
{
    for (int menu = 0; menu < A6MenuTexts::menuCount; ++menu)
        if (getHoverTextForMenu (menu, event.eventComponent).isNotEmpty())
            showTopBarMenuRestingText (menu);
}

// The press dispatch in its order: the logo, the program readouts, the name
// editors, the copy-and-paste tool, the morph and macro tools and, last, the
// effects page.
void MainComponent::mouseDown (const juce::MouseEvent& event)
{
    const auto* c = event.eventComponent;
    if (c == nullptr)
        return;

    if (&topLogo == c || topLogo.isParentOf (c))
    {
        creditsVisible = true;
        resized();
        return;
    }

    // The program readouts answer the left button only.
    if (event.mods.isLeftButtonDown())
    {
        if ((&patchNameDisplay == c || patchNameDisplay.isParentOf (c)) && event.getNumberOfClicks() >= 2)
        {
            showCurrentProgramRenamePrompt();
            return;
        }

        for (const auto* readout : { &patchNameDisplay, &bankNameDisplay, &numberDisplay })
            if (readout == c || readout->isParentOf (c))
            {
                showProgramSelectionPanel();
                return;
            }
    }

    // The name editors remember what they edit from the first press on.
    if (&programNameEditor == c || programNameEditor.isParentOf (c))
        recordProgramNameEditTarget();
    if ((&bankNameEditor == c || bankNameEditor.isParentOf (c)) && bankNameEditBank < 0)
        bankNameEditBank = library.getSelectedBank();

    recordPressedSidebarTool (c);

    if (handleMorphMouseDown (event))
        return;

    // Exactly a macro knob or its label selects the macro; the knob's own
    // gesture runs as well.
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
        if (c == &macroKnobs[(size_t) macro] || c == &macroLabels[(size_t) macro])
        {
            selectMacroControl (macro);
            return;
        }
    handleEffectParameterMouseSelection (event.eventComponent);
}

// A right-drag on a morph endpoint: one step per 7 pixels, always counted from
// the press, so rounding never adds up.
void MainComponent::mouseDrag (const juce::MouseEvent& event)
{
    const auto endpoint = morphState.dragIndex;
    if (endpoint < 0)
        return;
    const auto value = A6MorphSlots::draggedEndpointDisplayValue (
        morphState.dragStartDisplayValue, (double) (event.position.x - event.mouseDownPosition.x),
        getMorphSlotParameter (A6MorphSlots::slotOfEndpoint (endpoint)));
    const auto raw = getMorphEndpointRawForDisplayValue (endpoint, value);
    if (raw == morphState.dragLastRaw)
        return;
    morphState.dragLastRaw = raw;
    setMorphEndpointRawValue (endpoint, raw);
}

void MainComponent::mouseUp (const juce::MouseEvent&)
{
    morphState.dragIndex = -1;
}

// The tool whose components took the press becomes the tool of copy and
// paste, in the order MIDI CONTROL, MORPH KNOB, NOTES, MACROS.
void MainComponent::recordPressedSidebarTool (const juce::Component* component)
{
    const auto inside = [component] (std::initializer_list<const juce::Component*> parts)
    {
        for (const auto* part : parts)
            if (part == component || part->isParentOf (component))
                return true;
        return false;
    };
    const auto insideEach = [&inside] (const auto& parts)
    {
        for (const auto& part : parts)
            if (inside ({ &part }))
                return true;
        return false;
    };

    if (inside ({ &midiControlTargetDisplay, &midiControlNrpnDisplay, &midiControlLearnButton, &midiControlClearButton,
                  &midiControlLearnLed })
        || insideEach (midiControlCaptionLabels) || insideEach (midiControlBoxes))
        lastClickedSidebarTool = A6EditClipboard::midiControlTool;
    else if (inside ({ &morphKnob }) || insideEach (morphLabels) || insideEach (morphSlotDisplays)
             || insideEach (morphSlotButtons))
        lastClickedSidebarTool = A6EditClipboard::morphKnobTool;
    else if (inside ({ &notesCaptionLabel, &notesEditor }) || insideEach (notesScopeButtons))
        lastClickedSidebarTool = A6EditClipboard::notesTool;
    else if (inside ({ &macroAssignModeButton, &macroAssignLed, &macroInfoDisplay }) || insideEach (macroKnobs)
             || insideEach (macroLabels))
        lastClickedSidebarTool = A6EditClipboard::macrosTool;
}

juce::String MainComponent::getProgramSlotLabel (int bank, int slot) const
{
    return getBankDisplayNameForIndex (bank) + " " + juce::String (juce::jlimit (0, 127, slot)).paddedLeft ('0', 3);
}
