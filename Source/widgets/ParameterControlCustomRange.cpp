#include "widgets/ParameterControl.h"

#include "data/layout/A6StyleProperties.h"
#include "data/params/A6CustomRangeRules.h"
#include "style/A6Palette.h"

// The custom display range of a continuous control: the user narrows the
// travel of its knob and slider and may give it a response curve. Values
// stay in the parameter's own units, and a value outside the range stays
// what it is: only a user's narrowing moves a value inside it.

ParameterRangePopup::ParameterRangePopup (juce::String title, juce::String normalMinimum, juce::String normalMaximum,
                                          juce::String currentValue, std::optional<juce::String> customMinimumText,
                                          std::optional<juce::String> customMaximumText, juce::String unitText,
                                          A6KnobResponseCurve curve, ApplyFunction applyFunction,
                                          std::function<void()> clearFunction)
    : CustomRangePopup (std::move (title), std::move (normalMinimum), std::move (normalMaximum),
                        std::move (currentValue), std::move (customMinimumText), std::move (customMaximumText),
                        std::move (unitText), curve, std::move (applyFunction), std::move (clearFunction), captionAlpha)
{
}

//==============================================================================
bool ParameterControl::hasCustomDisplayRange() const noexcept
{
    return customDisplayMin.has_value() || customDisplayMax.has_value()
           || customKnobCurve != A6KnobResponseCurve::linear;
}

juce::String ParameterControl::formatEditableDisplayValue (double display) const
{
    if (A6ControlValues::isEnvelopeTimeControl (info))
        return A6CustomRangeRules::formatFixed (display * A6ControlValues::secondsPerEnvelopeTimeUnit, 3);
    return A6CustomRangeRules::formatFixed (display, juce::jlimit (0, 6, info.decimals));
}

std::unique_ptr<ParameterRangePopup> ParameterControl::createCustomRangePopup()
{
    const auto envelopeTime = A6ControlValues::isEnvelopeTimeControl (info);

    std::optional<juce::String> customMinimumText, customMaximumText;
    if (customDisplayMin.has_value())
        customMinimumText = formatEditableDisplayValue (*customDisplayMin);
    if (customDisplayMax.has_value())
        customMaximumText = formatEditableDisplayValue (*customDisplayMax);

    juce::Component::SafePointer<ParameterControl> weakThis (this);
    auto apply = [weakThis, envelopeTime] (std::optional<double> minimum, std::optional<double> maximum,
                                           A6KnobResponseCurve curve) -> juce::String
    {
        auto* control = weakThis.getComponent();
        if (control == nullptr)
            return noLongerAvailableMessage;
        if (envelopeTime)
        {
            // Typed in seconds; one display unit is 2 ms.
            if (minimum.has_value())
                *minimum /= A6ControlValues::secondsPerEnvelopeTimeUnit;
            if (maximum.has_value())
                *maximum /= A6ControlValues::secondsPerEnvelopeTimeUnit;
        }
        return control->setCustomDisplayRange (minimum, maximum, curve);
    };
    auto clear = [weakThis]
    {
        if (auto* control = weakThis.getComponent())
            control->clearCustomDisplayRange();
    };

    auto popup = std::make_unique<ParameterRangePopup> (
        juce::String (info.name) + " RANGE", formatEditableDisplayValue (info.displayMin),
        formatEditableDisplayValue (info.displayMax), formatEditableDisplayValue (rawToDisplay (getCurrentRaw())),
        customMinimumText, customMaximumText, envelopeTime ? "SECONDS" : "", customKnobCurve, std::move (apply),
        std::move (clear));
    popup->setAccentColour (A6Palette::of (*this).a6PanelBlue);
    return popup;
}

void ParameterControl::showCustomRangePopup (juce::Component& anchor)
{
    // The box lives inside the window (its outermost component), pointing at
    // the knob or slider that was clicked.
    auto* parent = getTopLevelComponent();
    const auto target = parent->getLocalArea (&anchor, anchor.getLocalBounds());
    juce::CallOutBox::launchAsynchronously (createCustomRangePopup(), target, parent);
}

juce::String ParameterControl::setCustomDisplayRange (std::optional<double> minimum, std::optional<double> maximum,
                                                      A6KnobResponseCurve curve)
{
    const auto resolution = A6CustomRangeRules::resolve (info.displayMin, info.displayMax, minimum, maximum,
                                                         curve == A6KnobResponseCurve::linear);
    if (resolution.error.isNotEmpty())
        return resolution.error;

    if (resolution.clears)
    {
        clearCustomDisplayRange();
        return {};
    }

    // A range whose two ends land on one raw value leaves nothing to turn
    // (a descending row maps its ends the other way round: unordered).
    const auto bounds = A6ControlValues::rowDisplayBounds (info);
    if (displayToRaw (resolution.minimum.value_or (bounds.lower))
        == displayToRaw (resolution.maximum.value_or (bounds.upper)))
        return needsTwoValuesMessage;

    customDisplayMin = resolution.minimum;
    customDisplayMax = resolution.maximum;
    customKnobCurve = curve;
    applyResolvedDisplayRange (true);
    if (onCustomRangeChanged)
        onCustomRangeChanged();
    return {};
}

void ParameterControl::clearCustomDisplayRange()
{
    const auto wasCustom = hasCustomDisplayRange();
    customDisplayMin.reset();
    customDisplayMax.reset();
    customKnobCurve = A6KnobResponseCurve::linear;
    applyResolvedDisplayRange (false);
    if (wasCustom && onCustomRangeChanged)
        onCustomRangeChanged();
}

void ParameterControl::setTravel (ValueSlider& widget, juce::NormalisableRange<double>& installed,
                                  const A6ControlValues::Travel& travel)
{
    // The framework cannot represent an empty span; such a row keeps the
    // travel it has.
    if (! (travel.end > travel.start))
        return;
    juce::NormalisableRange<double> range (travel.start, travel.end, travel.interval);
    range.skew = widget.getSkewFactor();
    range.symmetricSkew = widget.isSymmetricSkew();
    if (customKnobCurve != A6KnobResponseCurve::linear)
        range = makeA6CurvedNormalisableRange (range, customKnobCurve);
    installed = range;
    widget.setNormalisableRange (range);
}

void ParameterControl::installWidgetRanges()
{
    if (info.kind != static_cast<int> (A6ParameterKind::continuous))
        return;

    const juce::ScopedValueSetter<bool> muted (updatingFromCode, true);
    // Plain ranges first, so the pulse widths set their skew on the straight
    // range; a response curve then goes on top of both.
    const auto curve = customKnobCurve;
    customKnobCurve = A6KnobResponseCurve::linear;
    setTravel (slider, sliderRange, getSliderTravel());
    setTravel (knob, knobRange, getKnobTravel());
    updateOscSquareWidthCenterInteraction();
    customKnobCurve = curve;
    if (curve != A6KnobResponseCurve::linear)
    {
        setTravel (slider, sliderRange, getSliderTravel());
        setTravel (knob, knobRange, getKnobTravel());
    }
}

void ParameterControl::applyResolvedDisplayRange (bool notify)
{
    const auto bounds = A6ControlValues::rowDisplayBounds (info);
    auto lower = customDisplayMin.value_or (bounds.lower);
    auto upper = customDisplayMax.value_or (bounds.upper);
    if (! (upper > lower))
    {
        lower = bounds.lower;
        upper = bounds.upper;
    }

    const auto previousRaw = getCurrentRaw();
    {
        const juce::ScopedValueSetter<bool> muted (updatingFromCode, true);
        activeDisplayMin = lower;
        activeDisplayMax = upper;
        installWidgetRanges();

        // Only the user's narrowing moves a value, and then only a value the
        // new range leaves outside (compared in raw units, so a calibrated or
        // stepped value is not rewritten by a display round trip).
        if (notify && info.kind == static_cast<int> (A6ParameterKind::continuous))
        {
            const auto a = displayToRaw (lower);
            const auto b = displayToRaw (upper);
            storeRaw (juce::jlimit (juce::jmin (a, b), juce::jmax (a, b), previousRaw));
        }

        moveSlidersTo (getCurrentRaw());
        updateValueLabel();
    }

    knob.getProperties().set (A6KnobStyleProperties::customRangeActive, hasCustomDisplayRange());
    knob.repaint();

    if (notify && getCurrentRaw() != previousRaw)
        fireEditCallbacks();
}
