#include "main/MainComponent.h"

// Set-up of the overlays, sidebar panes and popups. Each phase is filled in by
// the subsystem it belongs to.

void MainComponent::configureOverlayCallbacks()
{
    // The mod overlay: hidden until a mod button or a mod message opens it.
    // Its settings handlers (which send the routing to the synth) join with
    // the mod overlay handlers of the window; closing works already.
    modOverlay.setVisible (false);
    modOverlay.enableButton.setLookAndFeel (panelButtonLookAndFeels[4].get());
    for (auto* knob : { &modOverlay.levelKnob, &modOverlay.offsetKnob })
        knob->setLookAndFeel (&imageKnobLookAndFeel);
    for (auto* fader : { &modOverlay.levelSlider, &modOverlay.offsetSlider })
        fader->setLookAndFeel (&imageSliderLookAndFeel);
    modOverlay.setAccentColour (getLayoutColourButtonColour());
    modOverlay.ledOnImage = layoutLedOnImage;
    modOverlay.ledOffImage = layoutLedOffImage;
    modOverlay.ledRedImage = layoutRedLedImage;
    modOverlay.ledOrangeImage = layoutOrangeLedImage;
    modOverlay.ledWhiteImage = layoutWhiteLedImage;
    modOverlay.updateModEnableState();
    modOverlay.onClose = [this] { hideModOverlay(); };
    modOverlay.onModTabEnabledChanged = [this] (const juce::String& tab, bool enabled)
    { handleModTabEnabledChanged (tab, enabled); };
    modOverlay.onModSettingsChanged = [this] (const juce::String& tab, const juce::String& field, int category,
                                              int type, int destination, double level, double offset)
    { handleModSettingsChanged (tab, field, category, type, destination, level, offset); };

    // The trigger pop-ups and the construction notices: hidden until opened.
    configureEnvelopeTriggerOverlay();
    for (auto* notice : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
    {
        addChildComponent (*notice);
        notice->setVisible (false);
        notice->onClose = [this]
        {
            mixSettingsOverlay.setVisible (false);
            mixSettingsDismissOverlay.setVisible (false);
            mixSettingsDismissOverlay.setBounds ({});
            for (auto* panel : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
                panel->setVisible (false);
            resized();
        };
    }
    const auto showNotice = [this] (ConstructionOverlayPanel& shown)
    {
        hideModOverlay();
        hideEnvelopeTriggerOverlays();
        mixSettingsOverlay.setVisible (false);
        for (auto* panel : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
            panel->setVisible (panel == &shown);
        resized();
        shown.toFront (false);
    };
    sequencerButton.onClick = [showNotice, this] { showNotice (sequencerOverlay); };
    trackingButton.onClick = [showNotice, this] { showNotice (trackingOverlay); };
    croutesButton.onClick = [showNotice, this] { showNotice (croutesOverlay); };
}

void MainComponent::configureDigitalFxConfigPane() {}

void MainComponent::configureToolPanes() {}

void MainComponent::configureProgramSelectionPopup() {}

void MainComponent::configureLibrarianAndGenerationMenus() {}
