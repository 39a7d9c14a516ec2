/*
 * Narrows a slider's travel to a part of its normal range, bends it with a response curve and
 * keeps a linked twin slider on the same travel. A popup click on either slider builds a panel
 * whose fields go through applyTypedRange, which converts display units, and setCustomRange, which
 * validates, to applyResolvedRange, which writes both sliders. Each narrowing is computed from the
 * captured normal ranges, so these have to be taken while the sliders still show their full
 * travel. The live bounds and curve belong to the current context key, and switching the key swaps
 * them with a stored set. The panel itself works on texts and two callbacks and keeps a weak link
 * to the slider through them.
 */
#include "widgets/A6CustomRangeSlider.h"

#include "data/params/A6CustomRangeRules.h"
#include "style/A6Palette.h"
#include "data/layout/A6StyleProperties.h"

#include <cmath>

namespace rules = A6CustomRangeRules;

namespace
{
// A difference up to this size counts as rounding, so applying a range that already holds the
// value does not report a value change.
constexpr double valueMoveTolerance = 1.0e-7;

// Decides whether a popup click on the slider itself opens the range panel; with another style the
// click goes on to juce::Slider.
bool isRotaryStyle (juce::Slider::SliderStyle style)
{
    return style == juce::Slider::Rotary || style == juce::Slider::RotaryHorizontalDrag
        || style == juce::Slider::RotaryVerticalDrag || style == juce::Slider::RotaryHorizontalVerticalDrag;
}

// A copy of `range` spanning lower..upper (interval, skew and remap functions
// kept), never written from its high end.
juce::NormalisableRange<double> spanning (juce::NormalisableRange<double> range, double lower, double upper)
{
    // Swapped ends are put in order, so 0 and -48 give a range of -48..0.
    range.start = juce::jmin (lower, upper);
    range.end = juce::jmax (lower, upper);
    return range;
}

// The strict comparison also refuses equal ends: 5..5 has no travel. NaN and infinities fail the
// finite tests.
bool isUsableSpan (double lower, double upper)
{
    return std::isfinite (lower) && std::isfinite (upper) && upper > lower;
}

// Sets `range` on `slider` unless the span is empty, which the framework
// cannot represent.
void setRangeOn (juce::Slider& slider, const juce::NormalisableRange<double>& range)
{
    // On an unusable span the slider silently keeps the range it had.
    if (isUsableSpan (range.start, range.end))
        slider.setNormalisableRange (range);
}
// The framework hands out a slider's range only piece by piece; remap
// functions that an owner installed cannot be read back and are not kept.
juce::NormalisableRange<double> presentRangeOf (const juce::Slider& slider)
{
    juce::NormalisableRange<double> range;
    range.start = slider.getMinimum();
    range.end = slider.getMaximum();
    range.interval = slider.getInterval();
    range.skew = slider.getSkewFactor();
    range.symmetricSkew = slider.isSymmetricSkew();
    return range;
}
} // namespace

// JUCE on Linux reads only the right button as the popup-menu click; Ctrl
// with the left button opens the popup too, as it does on a Mac.
bool isA6PopupMenuClick (const juce::ModifierKeys& mods)
{
    return mods.isPopupMenu() || (mods.isLeftButtonDown() && mods.isCtrlDown());
}

A6CustomRangeSlider::A6CustomRangeSlider() = default;

A6CustomRangeSlider::A6CustomRangeSlider (const juce::String& name) : juce::Slider (name) {}

A6CustomRangeSlider::~A6CustomRangeSlider()
{
    // The twin may outlive this slider and would then call a listener that is gone. The safe
    // pointer gives null if the twin was deleted first.
    if (auto* twin = linkedSlider.getComponent())
        twin->removeMouseListener (this);
}

// Wraps the fixed text in a function, so both forms share one path and the popup has a single kind
// of title source.
void A6CustomRangeSlider::configureCustomRange (juce::String title, juce::Slider* linkedSliderToUse)
{
    configureCustomRange ([title] { return title; }, linkedSliderToUse);
}

// Links the twin and takes the present ranges as normal. Passing null unlinks the former twin. The
// live custom state is dropped by the refresh at the end, while states stored for other context
// keys stay.
void A6CustomRangeSlider::configureCustomRange (std::function<juce::String()> titleProviderToUse,
                                                juce::Slider* linkedSliderToUse)
{
    titleProvider = std::move (titleProviderToUse);
    if (linkedSlider.getComponent() != linkedSliderToUse)
    {
        // The old twin has to be released before linkedSlider is overwritten, since that pointer
        // is the way to reach it.
        if (auto* previous = linkedSlider.getComponent())
            previous->removeMouseListener (this);
        linkedSlider = linkedSliderToUse;
        // False limits the listening to the twin itself, without the components nested in it.
        if (linkedSliderToUse != nullptr)
            linkedSliderToUse->addMouseListener (this, false);
    }
    // Runs after the link is set, because it also captures the twin's range.
    refreshCustomRangeNormalRanges();
}

std::optional<juce::Range<double>> A6CustomRangeSlider::getNormalBounds() const
{
    if (! normalRange.has_value())
        return std::nullopt;
    // An owner may have written the range from its high end. juce::Range does not swap its
    // arguments, so 0 and -48 are ordered here to give -48..0.
    return juce::Range<double> (juce::jmin (normalRange->start, normalRange->end),
                                juce::jmax (normalRange->start, normalRange->end));
}

bool A6CustomRangeSlider::hasCustomState() const noexcept
{
    // One of the three is enough: a curve other than linear is a custom state even over the full
    // travel.
    return customMinimum.has_value() || customMaximum.has_value() || responseCurve != A6KnobResponseCurve::linear;
}

// Takes a range just once. If 0..100 has been narrowed to 20..60, a second capture would make
// 20..60 the normal range and the full travel would be lost. The twin is checked separately
// because its range may still be missing when this slider's is known.
void A6CustomRangeSlider::captureNormalRangesIfNeeded()
{
    if (! normalRange.has_value())
        normalRange = presentRangeOf (*this);
    if (auto* twin = linkedSlider.getComponent(); twin != nullptr && ! linkedNormalRange.has_value())
        linkedNormalRange = presentRangeOf (*twin);
}

juce::String A6CustomRangeSlider::setCustomRange (std::optional<double> minimum, std::optional<double> maximum,
                                                  A6KnobResponseCurve curve)
{
    // Validation finishes before a member is written, so a returned error leaves the former state
    // in force.
    captureNormalRangesIfNeeded();
    const auto bounds = getNormalBounds();
    if (! bounds.has_value())
        return rules::normalRangeUnavailable;

    // The last argument tells the check whether the curve is linear, as a different curve makes a
    // custom state without bounds.
    const auto resolution = rules::resolve (bounds->getStart(), bounds->getEnd(), minimum, maximum,
                                            curve == A6KnobResponseCurve::linear);
    if (resolution.error.isNotEmpty())
        return resolution.error;

    // A request that amounts to the normal state takes the clearing path, which also erases the
    // stored entry of this context.
    if (resolution.clears)
    {
        clearCustomRange();
        return {};
    }

    customMinimum = resolution.minimum;
    customMaximum = resolution.maximum;
    responseCurve = curve;
    // The callbacks run in here, before the state is stored, so a handler finds the new bounds in
    // the live members and not yet in savedContextStates.
    applyResolvedRange (true, true);
    storeCurrentContextState();
    return {};
}

// Brings both sliders in line with the live bounds and curve. An absent bound falls back to the
// normal end: with a normal range of 0..100 and just a minimum of 20, the travel is 20..100, and a
// value of 10 moves to 20 on the knob and then on the twin. The two flags choose which callbacks
// hear of it.
void A6CustomRangeSlider::applyResolvedRange (bool notifyRangeChange, bool notifyValueChange)
{
    const auto bounds = getNormalBounds();
    if (! bounds.has_value())
        return;

    auto lower = customMinimum.value_or (bounds->getStart());
    auto upper = customMaximum.value_or (bounds->getEnd());
    // Bounds written directly by an owner may not describe a span; the
    // normal range is then the safe thing to show.
    if (! isUsableSpan (lower, upper))
    {
        lower = bounds->getStart();
        upper = bounds->getEnd();
    }

    // Read before the range changes, because juce::Slider pulls its value into a new range by
    // itself and the move could then not be detected.
    const auto value = getValue();
    // Built from the normal range and not from the present one, so 20..60 can be followed by the
    // wider 10..80.
    setRangeOn (*this, makeA6CurvedNormalisableRange (spanning (*normalRange, lower, upper), responseCurve));

    if (auto* twin = linkedSlider.getComponent())
    {
        // The twin keeps its own interval and skew and shares just the ends and the curve.
        const auto twinBase = linkedNormalRange.value_or (presentRangeOf (*twin));
        setRangeOn (*twin, makeA6CurvedNormalisableRange (spanning (twinBase, lower, upper), responseCurve));
    }

    // Set silently; the handlers are called by hand below, and just when the caller wants them and
    // the value really moved.
    const auto clamped = juce::jlimit (lower, upper, value);
    setValue (clamped, juce::dontSendNotification);
    // A value the user's narrowing moved is a change as a gesture's is: the
    // slider hears of it (valueChanged) before its handler does.
    if (notifyValueChange && std::abs (getValue() - value) > valueMoveTolerance)
    {
        // The flag covers both calls and returns to its former value on leaving the block, so a
        // valueChanged override can tell a range change from a gesture.
        const juce::ScopedValueSetter<bool> applying (applyingCustomRange, true);
        valueChanged();
        if (onValueChange)
            onValueChange();
    }

    // Reads the value again instead of using the clamped one, as the slider may have snapped it
    // and a handler may have changed it. The silent set keeps the twin from reporting back.
    if (auto* twin = linkedSlider.getComponent())
        twin->setValue (getValue(), juce::dontSendNotification);

    setCustomRangeActiveProperty (hasCustomState());
    repaint();

    // Comes last, so that the handler finds both sliders, the property and the live state already
    // agreeing.
    if (notifyRangeChange && onCustomRangeChanged)
        onCustomRangeChanged();
}

void A6CustomRangeSlider::setCustomRangeActiveProperty (bool active)
{
    // Stored as a component property, which code that knows just a juce::Component can read.
    // Setting it does not repaint, so the callers do that.
    getProperties().set (A6KnobStyleProperties::customRangeActive, active);
}

// Does not call onCustomRangeChanged; the clearing methods do so after it. Stored context states
// are left to them as well.
void A6CustomRangeSlider::restoreNormalRanges()
{
    // A slider that was not captured before gets its present range as the normal one, so the lines
    // below have something to restore.
    captureNormalRangesIfNeeded();
    customMinimum.reset();
    customMaximum.reset();
    responseCurve = A6KnobResponseCurve::linear;

    if (const auto bounds = getNormalBounds())
        setRangeOn (*this, spanning (*normalRange, bounds->getStart(), bounds->getEnd()));
    if (auto* twin = linkedSlider.getComponent(); twin != nullptr && linkedNormalRange.has_value())
        setRangeOn (*twin, spanning (*linkedNormalRange, linkedNormalRange->start, linkedNormalRange->end));

    setCustomRangeActiveProperty (false);
    repaint();
}

void A6CustomRangeSlider::clearCustomRange()
{
    // Must be read before the reset, after which the answer would be false. Clearing a slider
    // without custom state therefore stays silent.
    const auto wasCustom = hasCustomState();
    savedContextStates.erase (currentContextKey);
    restoreNormalRanges();
    if (wasCustom && onCustomRangeChanged)
        onCustomRangeChanged();
}

void A6CustomRangeSlider::clearAllCustomRanges()
{
    // A custom state kept for another context counts too, even when the live context is plain.
    const auto wasCustom = hasCustomState() || ! savedContextStates.empty();
    savedContextStates.clear();
    restoreNormalRanges();
    if (wasCustom && onCustomRangeChanged)
        onCustomRangeChanged();
}

// The owner must have put the full ranges back on the sliders first: whatever they show now
// becomes normal, including a travel that is still narrowed.
void A6CustomRangeSlider::refreshCustomRangeNormalRanges()
{
    const auto wasCustom = hasCustomState();
    customMinimum.reset();
    customMaximum.reset();
    responseCurve = A6KnobResponseCurve::linear;
    savedContextStates.erase (currentContextKey);

    normalRange = presentRangeOf (*this);
    // Without a twin the old entry is dropped, so a twin linked later does not inherit the range
    // of another slider.
    if (auto* twin = linkedSlider.getComponent())
        linkedNormalRange = presentRangeOf (*twin);
    else
        linkedNormalRange.reset();

    setCustomRangeActiveProperty (false);
    repaint();
    if (wasCustom && onCustomRangeChanged)
        onCustomRangeChanged();
}

// Plain contexts get no entry. A missing key therefore means no custom state, and
// clearAllCustomRanges can judge by whether the map is empty.
void A6CustomRangeSlider::storeCurrentContextState()
{
    if (hasCustomState())
        savedContextStates[currentContextKey] = { customMinimum, customMaximum, responseCurve };
    else
        savedContextStates.erase (currentContextKey);
}

void A6CustomRangeSlider::setCustomRangeContext (int key)
{
    if (key == currentContextKey)
        return;

    // The outgoing state has to be stored while currentContextKey still names it; after the next
    // line it would land under the new key.
    storeCurrentContextState();
    currentContextKey = key;

    const auto saved = savedContextStates.find (key);
    // A key not met before starts with no bounds and a linear curve, which shows the normal range.
    const auto state = saved != savedContextStates.end() ? saved->second : CustomRangeState {};
    customMinimum = state.customMinimum;
    customMaximum = state.customMaximum;
    responseCurve = state.responseCurve;
    // Both callbacks stay quiet, but the value is still clamped: a value of 80 entering a context
    // narrowed to 20..60 becomes 60 without notice.
    applyResolvedRange (false, false);
}

juce::String A6CustomRangeSlider::formatValue (double value) const
{
    // A negative displayDecimals, the default, means three decimals.
    if (valueToDisplay)
        return rules::formatFixed (valueToDisplay (value), displayDecimals < 0 ? 3 : displayDecimals);

    // The interval comes from the captured normal range where there is one, so the format does not
    // depend on the custom range in force.
    const auto interval = normalRange.has_value() ? normalRange->interval : presentRangeOf (*this).interval;
    return rules::formatValue (value, interval);
}

// Turns what the user typed into slider units. The limits are checked in display units first, so
// that an error speaks of the numbers in the fields; setCustomRange then checks the converted
// values again.
juce::String A6CustomRangeSlider::applyTypedRange (std::optional<double> minimum, std::optional<double> maximum,
                                                   A6KnobResponseCurve curve)
{
    captureNormalRangesIfNeeded();
    const auto bounds = getNormalBounds();
    if (! bounds.has_value())
        return rules::normalRangeUnavailable;

    if (valueToDisplay && displayToValue)
    {
        const auto displayStart = valueToDisplay (bounds->getStart());
        const auto displayEnd = valueToDisplay (bounds->getEnd());
        const auto error = rules::checkDisplayBounds (displayStart, displayEnd, minimum, maximum);
        if (error.isNotEmpty())
            return error;

        // Take slider values 0..48 shown as 0 to -48: typed bounds of -30 and -6 convert to 30 and
        // 6, and the swap below makes them 6..30.
        if (minimum.has_value())
            minimum = displayToValue (*minimum);
        if (maximum.has_value())
            maximum = displayToValue (*maximum);

        // A display that falls as the value rises (0 dB down to -48 dB, say)
        // turns the typed lower bound into the upper slider bound.
        if (displayStart > displayEnd && minimum.has_value() && maximum.has_value() && *minimum > *maximum)
            std::swap (minimum, maximum);
    }

    return setCustomRange (minimum, maximum, curve);
}

std::unique_ptr<juce::Component> A6CustomRangeSlider::createCustomRangePopup()
{
    captureNormalRangesIfNeeded();
    const auto bounds = getNormalBounds();
    if (! bounds.has_value())
        return {};

    // The provider is asked at each opening, so the title can follow the panel's state. A blank
    // answer falls back to the component name, then to a fixed word.
    auto title = titleProvider ? titleProvider().trim() : juce::String();
    if (title.isEmpty())
        title = getName().trim();
    if (title.isEmpty())
        title = "KNOB";

    // Left empty for a bound that is not custom; the popup then fills that field with the normal
    // end.
    std::optional<juce::String> customMinimumText, customMaximumText;
    if (customMinimum.has_value())
        customMinimumText = formatValue (*customMinimum);
    if (customMaximum.has_value())
        customMaximumText = formatValue (*customMaximum);

    // The popup may outlive the slider. Its apply function then returns an empty text, which the
    // popup reads as success, and it closes without touching anything.
    juce::WeakReference<A6CustomRangeSlider> weakThis (this);
    auto popup = std::make_unique<CustomRangePopup> (
        title + " RANGE", formatValue (bounds->getStart()), formatValue (bounds->getEnd()), formatValue (getValue()),
        customMinimumText, customMaximumText, displayUnit, responseCurve,
        [weakThis] (std::optional<double> minimum, std::optional<double> maximum, A6KnobResponseCurve curve)
        {
            if (auto* slider = weakThis.get())
                return slider->applyTypedRange (minimum, maximum, curve);
            return juce::String();
        },
        [weakThis]
        {
            if (auto* slider = weakThis.get())
                slider->clearCustomRange();
        });
    // Done here because the popup is not under a window yet and cannot find that window's palette
    // by itself.
    popup->setAccentColour (A6Palette::of (*this).a6PanelBlue);
    return popup;
}

void A6CustomRangeSlider::showCustomRangePopup()
{
    if (auto popup = createCustomRangePopup())
        launchCustomRangePopup (std::move (popup));
}

void A6CustomRangeSlider::launchCustomRangePopup (std::unique_ptr<juce::Component> popup)
{
    // The box takes ownership of the popup. A null parent puts it on the desktop, which is why the
    // target area is in screen coordinates.
    juce::CallOutBox::launchAsynchronously (std::move (popup), getScreenBounds(), nullptr);
}

bool A6CustomRangeSlider::comesFromLinkedSlider (const juce::MouseEvent& event) const
{
    auto* twin = linkedSlider.getComponent();
    if (twin == nullptr)
        return false;
    // The last test covers a press that began in a child of the twin, such as its text box.
    return event.eventComponent == twin || event.originalComponent == twin
        || twin->isParentOf (event.originalComponent);
}

void A6CustomRangeSlider::mouseDown (const juce::MouseEvent& event)
{
    const auto fromTwin = comesFromLinkedSlider (event);
    // The twin opens the popup in whatever style it has, whereas this slider does so just as a
    // knob. Returning here keeps juce::Slider from starting a drag with the same press.
    if (isA6PopupMenuClick (event.mods) && (fromTwin || isRotaryStyle (getSliderStyle())))
    {
        showCustomRangePopup();
        return;
    }
    if (! fromTwin)
        juce::Slider::mouseDown (event);
}

// A mouse listener is called through the same virtual methods as the component's own events.
// Without this test, repeated in the handlers below, a gesture on the twin would also work the
// knob, with positions measured on the twin.
void A6CustomRangeSlider::mouseUp (const juce::MouseEvent& event)
{
    if (! comesFromLinkedSlider (event))
        juce::Slider::mouseUp (event);
}

void A6CustomRangeSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! comesFromLinkedSlider (event))
        juce::Slider::mouseDrag (event);
}

void A6CustomRangeSlider::mouseMove (const juce::MouseEvent& event)
{
    if (! comesFromLinkedSlider (event))
        juce::Slider::mouseMove (event);
}

void A6CustomRangeSlider::mouseEnter (const juce::MouseEvent& event)
{
    if (! comesFromLinkedSlider (event))
        juce::Slider::mouseEnter (event);
}

void A6CustomRangeSlider::mouseExit (const juce::MouseEvent& event)
{
    if (! comesFromLinkedSlider (event))
        juce::Slider::mouseExit (event);
}

// A double click on the twin would otherwise trigger this slider's own double-click handling as
// well.
void A6CustomRangeSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! comesFromLinkedSlider (event))
        juce::Slider::mouseDoubleClick (event);
}

void A6CustomRangeSlider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! comesFromLinkedSlider (event))
        juce::Slider::mouseWheelMove (event, wheel);
}

// The two normal texts are copied into the members and not moved, because the body still needs
// them for the range line and the editors.
CustomRangePopup::CustomRangePopup (juce::String title, juce::String normalMinimum, juce::String normalMaximum,
                                    juce::String currentValue, std::optional<juce::String> customMinimumText,
                                    std::optional<juce::String> customMaximumText, juce::String unitText,
                                    A6KnobResponseCurve curve, ApplyFunction applyFunction,
                                    std::function<void()> clearFunction, juce::uint8 fieldCaptionAlpha)
    : currentValueText (std::move (currentValue)),
      normalMinimumText (normalMinimum),
      normalMaximumText (normalMaximum),
      selectedCurve (curve),
      onApply (std::move (applyFunction)),
      onClear (std::move (clearFunction)),
      accentColour (A6Palette::classic().a6PanelBlue),
      captionAlpha (fieldCaptionAlpha)
{
    // Triggers resized at once. The children already exist as members, so they get their bounds
    // here, before they are added.
    setSize (popupWidth, popupHeight);

    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (juce::Font (18.0f, juce::Font::bold));
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (titleLabel);

    auto rangeText = "NORMAL RANGE  " + normalMinimum + "  TO  " + normalMaximum;
    if (unitText.isNotEmpty())
        rangeText << "  " << unitText.toUpperCase();
    normalRangeLabel.setText (rangeText, juce::dontSendNotification);
    normalRangeLabel.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xa8));
    normalRangeLabel.setFont (juce::Font (12.0f, juce::Font::bold));
    normalRangeLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (normalRangeLabel);

    configureFieldLabel (minimumLabel, "CUSTOM MINIMUM");
    configureFieldLabel (maximumLabel, "CUSTOM MAXIMUM");
    configureEditor (minimumEditor);
    configureEditor (maximumEditor);

    // USE CURRENT applies at once, with both fields and the chosen curve. If that fails, the popup
    // stays open with the filled-in text.
    configureButton (useCurrentMinimumButton, "USE CURRENT", [this]
                     {
                         minimumEditor.setText (currentValueText, false);
                         applyAndDismiss();
                     });
    configureButton (useCurrentMaximumButton, "USE CURRENT", [this]
                     {
                         maximumEditor.setText (currentValueText, false);
                         applyAndDismiss();
                     });

    configureFieldLabel (curveLabel, "RESPONSE CURVE");
    curveDisplay.setClickable (true);
    curveDisplay.setRising (true);
    curveDisplay.setNormaliseArcsineCurve (true);
    curveDisplay.onClick = [this] { cycleCurve(); };
    addAndMakeVisible (curveDisplay);

    // Unlike USE CURRENT this changes just the selection; nothing reaches the slider before an
    // apply.
    configureButton (useDefaultCurveButton, "USE DEFAULT", [this]
                     {
                         selectedCurve = A6KnobResponseCurve::linear;
                         showCurve();
                     });
    configureButton (applyButton, "APPLY", [this] { applyAndDismiss(); });
    configureButton (clearButton, "CLEAR", [this]
                     {
                         if (onClear)
                             onClear();
                         dismiss();
                     });

    // A field without a custom bound starts with the normal text, the same text that
    // applyAndDismiss later passes to parseBoundField beside the field's content.
    minimumEditor.setText (customMinimumText.value_or (normalMinimum), false);
    maximumEditor.setText (customMaximumText.value_or (normalMaximum), false);
    showCurve();

    minimumEditor.onReturnKey = [this] { applyAndDismiss(); };
    maximumEditor.onReturnKey = [this] { applyAndDismiss(); };

    errorLabel.setColour (juce::Label::textColourId, juce::Colour (0xffff6b64));
    errorLabel.setFont (juce::Font (12.0f, juce::Font::bold));
    errorLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (errorLabel);
}

CustomRangePopup::~CustomRangePopup()
{
    // The look-and-feel is declared after the buttons and so destroyed before them; they must let
    // go of it first. A button newly set up through configureButton belongs in this list too.
    for (auto* button : { &useCurrentMinimumButton, &useCurrentMaximumButton, &useDefaultCurveButton, &applyButton,
                          &clearButton })
        button->setLookAndFeel (nullptr);
}

void CustomRangePopup::setAccentColour (juce::Colour colour)
{
    accentColour = colour;
    // The editors hold their own copy of the colour and need it set again, while the title band
    // reads the member when painted.
    for (auto* editor : { &minimumEditor, &maximumEditor })
        editor->setColour (juce::TextEditor::focusedOutlineColourId, accentColour);
    repaint();
}

void CustomRangePopup::configureFieldLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha (captionAlpha));
    label.setFont (juce::Font (12.0f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (label);
}

void CustomRangePopup::configureEditor (juce::TextEditor& editor)
{
    // Limits length and characters, not the form: a text such as 1-2 can still be typed and is
    // left to parseBoundField.
    editor.setInputRestrictions (16, "0123456789+-.% ");
    editor.setMultiLine (false);
    editor.setJustification (juce::Justification::centred);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff16191b));
    editor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::white.withAlpha ((juce::uint8) 0x6b));
    editor.setColour (juce::TextEditor::focusedOutlineColourId, accentColour);
    editor.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    editor.setFont (juce::Font (14.0f, juce::Font::bold));
    addAndMakeVisible (editor);
}

void CustomRangePopup::configureButton (juce::TextButton& button, const juce::String& text,
                                        std::function<void()> onClick)
{
    button.setButtonText (text);
    buttonLookAndFeel.applyTo (button);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
}

void CustomRangePopup::showCurve()
{
    // The cast needs both enums to number their curves alike; a curve added to one must take the
    // same place in the other.
    curveDisplay.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (selectedCurve));
    useDefaultCurveButton.setEnabled (selectedCurve != A6KnobResponseCurve::linear);
}

void CustomRangePopup::cycleCurve()
{
    // The remainder wraps round: after number curveCount - 1 comes 0.
    const auto next = (static_cast<int> (selectedCurve) + 1) % EnvelopeCurveDisplay::curveCount;
    selectedCurve = static_cast<A6KnobResponseCurve> (next);
    showCurve();
}

void CustomRangePopup::focusOn (juce::TextEditor& editor)
{
    // Focus can only go to an editor on screen; a popup built but not yet
    // shown just keeps the message.
    if (editor.isShowing())
        editor.grabKeyboardFocus();
}

// Checks the minimum first, so with two bad fields the message and the focus go to the minimum. On
// failure the popup stays open with its texts intact.
bool CustomRangePopup::applyAndDismiss()
{
    std::optional<double> minimum, maximum;
    if (! rules::parseBoundField (minimumEditor.getText(), normalMinimumText, minimum))
    {
        errorLabel.setText (rules::invalidMinimumText, juce::dontSendNotification);
        focusOn (minimumEditor);
        return false;
    }
    if (! rules::parseBoundField (maximumEditor.getText(), normalMaximumText, maximum))
    {
        errorLabel.setText (rules::invalidMaximumText, juce::dontSendNotification);
        focusOn (maximumEditor);
        return false;
    }

    // Without an apply function the empty text counts as success.
    const auto error = onApply ? onApply (minimum, maximum, selectedCurve) : juce::String();
    if (error.isNotEmpty())
    {
        errorLabel.setText (error.toUpperCase(), juce::dontSendNotification);
        return false;
    }

    dismiss();
    return true;
}

void CustomRangePopup::dismiss()
{
    // Outside a call-out box this does nothing, so the popup also works as a plain child
    // component.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void CustomRangePopup::paint (juce::Graphics& g)
{
    const juce::Colour background (0xff050607);
    g.fillAll (background);

    // A stroke is centred on its path, so the half-pixel inset keeps most of the 1.5 pixel outline
    // inside the component.
    const auto card = juce::Rectangle<float> (0.5f, 0.5f, (float) getWidth() - 1.0f, (float) getHeight() - 1.0f);
    g.setColour (background);
    g.fillRoundedRectangle (card, 7.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    g.drawRoundedRectangle (card, 7.0f, 1.5f);

    // resized computes the same band height to place the title; change the two together.
    const auto band = juce::Rectangle<float> (10.0f, 10.0f, (float) getWidth() - 20.0f,
                                              (float) juce::jmin (getHeight() - 20, 36));
    g.setColour (accentColour);
    g.fillRoundedRectangle (band, 5.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x3d));
    g.drawRoundedRectangle (band, 5.0f, 1.0f);
}

// Cuts the rows from the top of a shrinking rectangle, so their order here is their order on
// screen. At 440 by 360 the content is 384 by 316; the rows and gaps down to the error line use
// 268 of its height, and the 36 for the bottom buttons leave 12 spare.
void CustomRangePopup::resized()
{
    const auto bandHeight = juce::jmin (getHeight() - 20, 36);
    // The band starts at 10 and is 36 high, so a title at 13 with height 30 has 3 pixels above and
    // below.
    titleLabel.setBounds (24, 13, getWidth() - 48, bandHeight - 6);

    auto content = getLocalBounds().reduced (28, 22);
    content.removeFromTop (48);
    normalRangeLabel.setBounds (content.removeFromTop (22));
    content.removeFromTop (10);

    // The button takes what is left of the row: 384 less 124, 126 and 10 gives 124.
    const auto layOutRow = [] (juce::Rectangle<int> row, juce::Component& caption, juce::Component& field,
                               juce::Component& button)
    {
        caption.setBounds (row.removeFromLeft (124));
        field.setBounds (row.removeFromLeft (126));
        row.removeFromLeft (10);
        button.setBounds (row);
    };

    layOutRow (content.removeFromTop (38), minimumLabel, minimumEditor, useCurrentMinimumButton);
    content.removeFromTop (10);
    layOutRow (content.removeFromTop (38), maximumLabel, maximumEditor, useCurrentMaximumButton);
    content.removeFromTop (10);

    auto curveRow = content.removeFromTop (64);
    curveLabel.setBounds (curveRow.removeFromLeft (124));
    curveDisplay.setBounds (curveRow.removeFromLeft (126));
    curveRow.removeFromLeft (10);
    // Keeps the height of the buttons above: 38 in a row of 64 leaves 13 on either side.
    useDefaultCurveButton.setBounds (curveRow.withSizeKeepingCentre (curveRow.getWidth(), 38));
    content.removeFromTop (6);
    errorLabel.setBounds (content.removeFromTop (22));

    auto bottom = content.removeFromBottom (36);
    const auto buttonsWidth = 102 * 2 + 10;
    auto buttonsArea = bottom.withSizeKeepingCentre (buttonsWidth, 36);
    clearButton.setBounds (buttonsArea.removeFromLeft (102));
    buttonsArea.removeFromLeft (10);
    applyButton.setBounds (buttonsArea.removeFromLeft (102));
}
