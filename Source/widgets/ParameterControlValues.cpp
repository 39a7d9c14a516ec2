/*
 * Moves values between the stored raw number, the knob, the slider and the value text. User edits
 * and commits store the raw value, bring the widgets and text up to date and then fire the edit
 * callbacks; loads and silent writes do the same without callbacks. Held-value objects for the
 * knob, the slider and the panel remember positions finer than a raw step, so small moves add up
 * and can be undone exactly. While code moves the widgets, updatingFromCode is raised to tell such
 * moves from the user's.
 */
#include "widgets/ParameterControl.h"

// The control's values: conversions, value texts, gestures, silent writes.
// `currentRaw` is the only truth; the widgets and the value label are always
// derived from it.

using namespace A6ControlValues;

double ParameterControl::rawToDisplay (int raw) const
{
    return A6ControlValues::rawToDisplay (info, raw);
}

int ParameterControl::displayToRaw (double display) const
{
    return A6ControlValues::displayToRaw (info, display);
}

bool ParameterControl::usesRawSliderTravel() const
{
    return A6ControlValues::usesRawSliderTravel (info);
}

bool ParameterControl::usesRawKnobTravel() const
{
    return A6ControlValues::usesRawKnobTravel (info);
}

juce::String ParameterControl::formatDisplayValue (double display) const
{
    return A6ControlValues::formatDisplayValue (info, display);
}

// Sends no notification, so listeners on the label do not take the new text for an edit.
void ParameterControl::updateValueLabel()
{
    valueLabel.setText (getDisplayTextForRawValue (getCurrentRaw()), juce::dontSendNotification);
}

juce::String ParameterControl::getDisplayTextForRawValue (int raw) const
{
    return getValueText (info, raw);
}

bool ParameterControl::parseDisplayValueText (juce::String text, double& out)
{
    return A6ControlValues::parseDisplayValueText (text, out);
}

Travel ParameterControl::getKnobTravel() const
{
    return getTravel (info, usesRawKnobTravel(), activeDisplayMin, activeDisplayMax);
}

Travel ParameterControl::getSliderTravel() const
{
    return getTravel (info, usesRawSliderTravel(), activeDisplayMin, activeDisplayMax);
}

// The raw value is clamped on every write here, so callers may pass one out of range. Relaxed
// order makes the single number whole for other threads but orders no other data around it.
void ParameterControl::storeRaw (int raw) noexcept
{
    currentRaw.store (clampA6ParameterRaw (info, raw), std::memory_order_relaxed);
}

// Places both widgets and the panel's held value on one raw value without storing it; callers
// store it themselves.
void ParameterControl::moveSlidersTo (int raw)
{
    // The setter restores the previous flag on exit, so a nested call does not end the muting of
    // its caller.
    const juce::ScopedValueSetter<bool> muted (updatingFromCode, true);
    panelHeld.hold (raw);
    for (auto [widget, held] : { std::pair { &slider, &sliderHeld }, std::pair { &knob, &knobHeld } })
    {
        held->hold (raw);
        widget->setValue (held->getKnobPosition(), juce::dontSendNotification);
        // Read back from the widget, because the slider may have snapped or limited the position
        // it was given.
        held->placedAt (widget->getValue(), widget->getInterval());
    }
}

void ParameterControl::setUpHeldScales()
{
    // The lambdas ask for the travel on each call, so a changed display range is followed without
    // setting the scales again. They capture this, so they must not outlive the control.
    knobHeld.setScale ({ [this] (int raw) { return getWidgetValueForRaw (info, getKnobTravel(), raw); },
                         [this] (double value) { return getRawForWidgetValue (info, getKnobTravel(), value); } });
    sliderHeld.setScale ({ [this] (int raw) { return getWidgetValueForRaw (info, getSliderTravel(), raw); },
                           [this] (double value) { return getRawForWidgetValue (info, getSliderTravel(), value); } });
    panelHeld.setScale ({ [this] (int raw) { return rawToDisplay (raw); },
                          [this] (double display) { return displayToRaw (display); } });
}

double ParameterControl::getPanelDisplayPosition() const
{
    // The held position may lie between raw steps, so it is used while it still belongs to the
    // stored raw. Once the raw was changed by another route, the plain conversion applies.
    return panelHeld.get() == getCurrentRaw() ? panelHeld.getKnobPosition() : rawToDisplay (getCurrentRaw());
}

double ParameterControl::getWidgetPositionForCurrentRaw (const juce::Slider& widget) const
{
    // Told apart by address: any slider other than the knob is treated as the slider.
    const auto& held = &widget == &knob ? knobHeld : sliderHeld;
    if (held.get() == getCurrentRaw())
        return held.getKnobPosition();
    return getWidgetValueForRaw (info, &widget == &knob ? getKnobTravel() : getSliderTravel(), getCurrentRaw());
}

void ParameterControl::fireEditCallbacks()
{
    // A callback may run a lot of the window; it reads the value again.
    if (onSelected)
        onSelected (info, getCurrentRaw());
    if (onValueChanged)
        onValueChanged (info, getCurrentRaw());
}

void ParameterControl::setDisplayValueFromUser (double value, bool fromKnob)
{
    const auto shiftHeld = juce::ModifierKeys::getCurrentModifiersRealtime().isShiftDown();
    const auto caught = applyPulseWidthCatch (info, value, squareWidthCenter, shiftHeld);

    // The widget's steps count from the value held: the same steps back give
    // it again, across any number of gestures (every wheel notch is one). A
    // value caught on the square-wave centre is the centre itself.
    auto& held = fromKnob ? knobHeld : sliderHeld;
    // Gives the raw value for the widget's new position, counted from the value held and not
    // converted afresh.
    auto raw = held.moveTo (value);
    if (caught != value)
    {
        // The catch changed the position, so the result of moveTo is dropped and the held value
        // restarts from the caught raw.
        raw = getRawForWidgetValue (info, fromKnob ? getKnobTravel() : getSliderTravel(), caught);
        held.hold (raw);
    }
    // Moves the other widget along with the one the user turned.
    moveSlidersTo (raw);
    storeRaw (raw);
    updateValueLabel();
    fireEditCallbacks();
}

void ParameterControl::setDisplayValueFromPanelUser (double display, const juce::Slider* movedWidget)
{
    // Other kinds have no panel scale to count steps on, so they take the ordinary user path as if
    // the slider had moved.
    if (info.kind != static_cast<int> (A6ParameterKind::continuous))
    {
        setDisplayValueFromUser (display, false);
        return;
    }

    // The user stays within the active range: with limits 10 and 20, a request for 25 becomes 20.
    const auto held = juce::jlimit (activeDisplayMin, activeDisplayMax, display);
    if (movedWidget != nullptr && movedWidget->getInterval() > 0.0)
    {
        // The widget stood at its own step nearest the position of the value
        // held; from there its steps count, and back there is that value.
        panelHeld.hold (getCurrentRaw());
        const juce::NormalisableRange<double> steps (movedWidget->getMinimum(), movedWidget->getMaximum(),
                                                     movedWidget->getInterval());
        // The gesture starts where the panel's widget stood, not at the exact value. With steps of
        // 0.5 from 0, a position of 3.3 starts at 3.5. The hold above must come first, since the
        // position is derived from it.
        panelHeld.beginGesture (steps.snapToLegalValue (getPanelDisplayPosition()));
        storeRaw (panelHeld.moveTo (held));
        panelHeld.endGesture();
    }
    else
    {
        // Without a stepped widget there are no steps to count, so the display value is converted
        // directly.
        storeRaw (displayToRaw (held));
    }
    {
        // The inner block ends the muting before the callbacks below run.
        const juce::ScopedValueSetter<bool> muted (updatingFromCode, true);
        updateWidgetsFromCurrentRaw();
    }
    updateValueLabel();
    fireEditCallbacks();
}

// Acts as an edit: the callbacks fire even if the raw value did not change. setCurrentRawSilently
// is the counterpart without callbacks.
void ParameterControl::commitRawValue (int raw)
{
    storeRaw (raw);
    {
        const juce::ScopedValueSetter<bool> muted (updatingFromCode, true);
        updateWidgetsFromCurrentRaw();
    }
    updateValueLabel();
    fireEditCallbacks();
}

void ParameterControl::setRawValueFromDisplayValue (double display)
{
    const juce::ScopedValueSetter<bool> muted (updatingFromCode, true);

    if (info.kind != static_cast<int> (A6ParameterKind::continuous))
    {
        // For kinds other than continuous the display argument is not used; the parameter's
        // default raw is stored.
        storeRaw (getDefaultRaw (info));
        updateWidgetsFromCurrentRaw();
    }
    else
    {
        // A loaded value is never pulled into a custom range: that range
        // limits the widgets' travel, not what the synth holds.
        const auto bounds = rowDisplayBounds (info);
        const auto raw = displayToRaw (juce::jlimit (bounds.lower, bounds.upper, display));
        if (raw != getCurrentRaw())
        {
            moveSlidersTo (raw);
            storeRaw (raw);
        }
        updateWidgetsFromCurrentRaw();
    }
    updateValueLabel();
}

bool ParameterControl::setCurrentRawSilently (int raw)
{
    const auto previous = getCurrentRaw();
    storeRaw (raw);
    {
        const juce::ScopedValueSetter<bool> muted (updatingFromCode, true);
        updateWidgetsFromCurrentRaw();
    }
    updateValueLabel();
    // Compared after clamping: with a maximum of 127 already stored, writing 200 stores 127 again
    // and returns false.
    return getCurrentRaw() != previous;
}

// Redraws the widgets for the parameter's kind from the stored raw, without button notifications.
// The callers here raise updatingFromCode around it.
void ParameterControl::updateWidgetsFromCurrentRaw()
{
    const auto raw = getCurrentRaw();
    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::continuous:
            moveSlidersTo (raw);
            if (std::strcmp (info.id, "postfilter.noiseext") == 0)
                updatePostFilterSourceLeds (raw);
            break;

        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            toggleButton.setToggleState (isA6ParameterRawOn (info, raw), juce::dontSendNotification);
            if (ledToggleMode)
                showLed (toggleLed,
                         isA6ParameterRawOn (info, raw) ? getStyledLedOnImage (toggleLed, ledOnImage) : ledOffImage);
            break;

        case A6ParameterKind::enumButtons:
            // Runs over all buttons, so those beyond choiceCount are switched off; the count is
            // tested before the choice is read.
            for (int i = 0; i < (int) choiceButtons.size(); ++i)
                choiceButtons[(size_t) i].setToggleState (i < info.choiceCount && info.choices[(size_t) i].raw == raw,
                                                          juce::dontSendNotification);
            updateSawWaveLeds();
            break;

        case A6ParameterKind::momentaryButton:
            break;
    }
}

void ParameterControl::updateOscSquareWidthCenterInteraction()
{
    if (! isPulseWidthRow (info))
        return;

    const auto centre = juce::jlimit (activeDisplayMin, activeDisplayMax, squareWidthCenter);
    const auto middle = (activeDisplayMin + activeDisplayMax) / 2.0;
    // A midpoint on either end has no usable skew, since the formula takes a logarithm of its
    // relative position. For a range of 0 to 100 and a centre of 30, the middle is 50, so the skew
    // applies and comes to about 0.58, putting 30 at half travel.
    const auto skewAroundCentre =
        centre > activeDisplayMin && centre < activeDisplayMax && std::abs (centre - middle) > 0.001;
    for (auto* widget : { &knob, &slider })
    {
        // Reset first, so that an earlier skew does not remain when the centre now lies in the
        // middle or at an end.
        widget->setSkewFactor (1.0, false);
        if (skewAroundCentre)
            widget->setSkewFactorFromMidPoint (centre);
        // A double-click, or a click with Alt held, returns the widget to the centre.
        widget->setDoubleClickReturnValue (true, centre, juce::ModifierKeys::altModifier);
        widget->repaint();
    }
    // sendCurrentValue compares widgets against these stored ranges, so they take over the new
    // skew.
    knobRange.skew = knob.getSkewFactor();
    sliderRange.skew = slider.getSkewFactor();
}

bool ParameterControl::nudgeValueFromKeyboard (int direction)
{
    const auto next = getKeyboardNudgeRaw (info, getCurrentRaw(), direction);
    // No next value means nothing is stored and no callback fires; false tells the caller the key
    // had no effect.
    if (! next.has_value())
        return false;
    commitRawValue (*next);
    return true;
}
