#include "main/MainComponent.h"

#include "style/A6LedImages.h"

// Every LED of the window, the parameter controls and the section panels in
// its layout colour or the DEFAULT LED COLOR. A relayout and a change of the
// default colour call the refresh; a panel whose default did not change keeps
// its images, so a relayout repaints no LED that stays as it is.

juce::String MainComponent::getDefaultLayoutLedColourId() const
{
    switch (juce::jmin (4, defaultLedColorChoice.menu.getSelectedId()))
    {
        case 2: return LayoutEditorStyleProperties::ledColorOrange;
        case 3: return LayoutEditorStyleProperties::ledColorRed;
        case 4: return LayoutEditorStyleProperties::ledColorWhite;
        default: return LayoutEditorStyleProperties::ledColorGreen;
    }
}

// forceStyledLedRefresh: per-LED colour overrides may have changed, so every
// LED is drawn again whether or not the default moved.
void MainComponent::refreshLayoutLedImages (bool forceStyledLedRefresh)
{
    const auto colour = getDefaultLayoutLedColourId();

    updateProgramMixLeds();
    updateMonitorLeds();

    // The window's own state LEDs; MIDI learn's and the tags' toggles follow.
    setSwitchLed (editTagsLed, editTagsButton.getToggleState());
    const auto learnArmed = midiControlQueues.learnArmed.load();
    midiControlLearnButton.setToggleState (learnArmed, juce::dontSendNotification);
    setSwitchLed (midiControlLearnLed, learnArmed);
    setSwitchLed (macroAssignLed, macroState.macroAssignMode);
    setSwitchLed (voiceOutputLed, effectVoiceOutputOn);

    updateEffectVoiceProgramOutputLeds();
    updateEffectDistortionRouteLeds();
    refreshFilterModLedsFromStoredSettings();
    updateFilterRoutingControlsFromStoredValues();
    showPerformanceSwitchStates();

    for (auto& control : parameterControls)
    {
        control->setDefaultLayoutLedColor (colour);
        if (forceStyledLedRefresh)
            control->refreshStyledLedImages();
    }

    if (normaliseA6DefaultLedColour (modOverlay.defaultLedColourId) != colour)
    {
        modOverlay.defaultLedColourId = colour;
        modOverlay.updateModEnableState();
    }
    for (auto* panel : getLayoutLedPanels())
        panel->setDefaultLayoutLedColor (colour);

    if (! forceStyledLedRefresh)
        return;
    for (auto* panel : getLayoutLedPanels())
        panel->setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
    modOverlay.ledRedImage = layoutRedLedImage;
    modOverlay.ledOrangeImage = layoutOrangeLedImage;
    modOverlay.ledWhiteImage = layoutWhiteLedImage;
    modOverlay.updateModEnableState();
}

// In the order the refresh hands them the default colour.
std::vector<SectionPanelLeds*> MainComponent::getLayoutLedPanels()
{
    return { &osc1WavesPanel,
             &osc2WavesPanel,
             &osc2ToOsc1FmPanel,
             &oscSyncPanel,
             &lfoWavePanel,
             &lfoTriggerPanel,
             &lfoSampleHoldPanel,
             &envelopePanel,
             &envelopeTriggerOverlay.triggerPanel,
             &envelopeRetriggerOverlay.triggerPanel,
             &arpTriggerPanel };
}

void MainComponent::updateMonitorLeds()
{
    setSwitchLed (midiInMonitorLed, midiInMonitorButton.getToggleState());
    setSwitchLed (midiOutMonitorLed, midiOutMonitorButton.getToggleState());
}
