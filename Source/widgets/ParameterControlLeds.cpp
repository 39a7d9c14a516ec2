/*
 * Chooses the lit or unlit image for each LED from the stored raw value or the remembered MOD
 * state, and sends the current value on request. Lit images pass through one styling helper that
 * takes the default LED colour, so a colour change redraws every group through a single refresh.
 * Sending first brings the stored value in line with what the widgets show, then updates the value
 * text and calls the send callback.
 */
#include "widgets/ParameterControl.h"

#include "style/A6LedImages.h"

#include <cmath>

// The control's LEDs (LED toggle, saw mode, the pre-filter sources and MOD)
// and its SEND button.

void ParameterControl::showLed (juce::ImageComponent& led, const juce::Image& image)
{
    // The framework repaints only when the image changes.
    led.setImage (image);
}

// The component goes along with the default colour, so the styling can differ between LEDs. The
// caller's image serves as the default lit picture.
juce::Image ParameterControl::getStyledLedOnImage (const juce::ImageComponent& led, const juce::Image& defaultOn) const
{
    return getA6StyledLedOnImage (led, defaultLedColour, defaultOn, redLedImage, orangeLedImage, whiteLedImage);
}

// The id is normalised before the comparison, so a different spelling of the colour already in use
// causes no refresh.
void ParameterControl::setDefaultLayoutLedColor (const juce::String& colourId)
{
    const auto normalised = normaliseA6DefaultLedColour (colourId);
    if (normalised == defaultLedColour)
        return;
    defaultLedColour = normalised;
    refreshStyledLedImages();
}

void ParameterControl::refreshStyledLedImages()
{
    // Toggle and saw LEDs are touched only in their own modes, which finishParameterControl
    // switches on; the source and MOD LEDs have no such guard.
    if (ledToggleMode)
        showLed (toggleLed, isA6ParameterRawOn (info, getCurrentRaw()) ? getStyledLedOnImage (toggleLed, ledOnImage)
                                                                       : ledOffImage);
    updateSawWaveLeds();
    updatePostFilterSourceLeds (getCurrentRaw());
    showLed (modLed, modLedLit ? getStyledLedOnImage (modLed, sourceLedOnImage) : sourceLedOffImage);
    // Requests a redraw even if showLed was given the image already in place.
    modLed.repaint();
}

void ParameterControl::updateSawWaveLeds()
{
    if (! sawLedMode)
        return;
    const auto raw = getCurrentRaw();
    // Raw 1 lights the positive LED and raw 2 the negative one; with any other value both are
    // dark.
    showLed (sawPositiveLed, raw == 1 ? getStyledLedOnImage (sawPositiveLed, sawLedOnImage) : sawLedOffImage);
    showLed (sawNegativeLed, raw == 2 ? getStyledLedOnImage (sawNegativeLed, sawLedOnImage) : sawLedOffImage);
}

void ParameterControl::updatePostFilterSourceLeds (int raw)
{
    // The code is the selector's display value: bit 1 OSC 1 SINE, bit 2 OSC 2
    // SINE, bit 4 RING MOD.
    const auto code = A6ControlValues::getSourceCycleCode (raw);
    for (size_t i = 0; i < sourceLeds.size(); ++i)
    {
        auto& led = sourceLeds[i];
        // LED i follows bit i of the code. Code 5 is binary 101, so LEDs 0 and 2 light and LED 1
        // stays dark.
        const auto lit = (code & (1 << i)) != 0;
        showLed (led, lit ? getStyledLedOnImage (led, sourceLedOnImage) : sourceLedOffImage);
    }
}

// Changes the tooltip alone; the button text is the same in both modes and the flag is not stored
// here.
void ParameterControl::setImmediateSendMode (bool immediate)
{
    sendButton.setButtonText ("SEND");
    sendButton.setTooltip (immediate ? "Re-send this parameter's current value to the A6."
                                     : "Send this parameter's current value to the A6.");
}

void ParameterControl::setModLedLit (bool lit)
{
    // Remembered so that refreshStyledLedImages can redraw the LED in the right state after a
    // colour change.
    modLedLit = lit;
    showLed (modLed, lit ? getStyledLedOnImage (modLed, sourceLedOnImage) : sourceLedOffImage);
}

bool ParameterControl::widgetShowsCurrentRaw (const juce::Slider& widget,
                                              const juce::NormalisableRange<double>& installed,
                                              const A6ControlValues::Travel& travel) const
{
    // The expected position is snapped the way the slider snaps its own value; otherwise a stored
    // value between two steps would look like a user's move. The tolerance scales with the travel,
    // with a floor: a travel of 127 allows 1.27e-7, a travel of 0.5 allows 1e-9.
    const auto expected = installed.snapToLegalValue (getWidgetPositionForCurrentRaw (widget));
    const auto tolerance = 1.0e-9 * juce::jmax (1.0, std::abs (travel.end - travel.start));
    return std::abs (widget.getValue() - expected) <= tolerance;
}

void ParameterControl::sendCurrentValue()
{
    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::continuous:
        {
            // Reading a widget back that still shows the stored value would
            // only lose precision (a display round trip or a custom-range
            // clamp) and send something else than the synth should have.
            const auto fromKnob = usesRawKnobTravel();
            const auto& widget = fromKnob ? static_cast<const juce::Slider&> (knob) : slider;
            const auto travel = fromKnob ? getKnobTravel() : getSliderTravel();
            if (! widgetShowsCurrentRaw (widget, fromKnob ? knobRange : sliderRange, travel))
                storeRaw (A6ControlValues::getRawForWidgetValue (info, travel, widget.getValue()));
            break;
        }

        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            // Compares on/off states, not raw numbers, so a stored raw that already counts as on
            // is sent unchanged and not replaced by onRaw.
            if (toggleButton.getToggleState() != isA6ParameterRawOn (info, getCurrentRaw()))
                storeRaw (toggleButton.getToggleState() ? info.onRaw : info.offRaw);
            break;

        case A6ParameterKind::enumButtons:
            if (! sawLedMode)
            {
                // With no button down the first choice is taken, or offRaw if there are no
                // choices. In saw mode this block is skipped and the stored raw goes out as it is.
                auto raw = info.choiceCount > 0 ? info.choices[0].raw : info.offRaw;
                for (int i = 0; i < juce::jlimit (0, 3, info.choiceCount); ++i)
                    if (choiceButtons[(size_t) i].getToggleState())
                    {
                        raw = info.choices[(size_t) i].raw;
                        break;
                    }
                storeRaw (raw);
            }
            break;

        case A6ParameterKind::momentaryButton:
            break;
    }

    // The stored value may just have changed, so the text is refreshed before the callback runs.
    updateValueLabel();
    if (onSendRequested)
        onSendRequested (info, getCurrentRaw());
}
