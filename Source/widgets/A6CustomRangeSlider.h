#pragma once

#include "style/A6ButtonLookAndFeels.h"
#include "data/params/A6KnobResponseCurve.h"
#include "widgets/EnvelopeCurveDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// A popup-menu click: the right button, or Ctrl with the left one as on a
// Mac (JUCE on Linux reads only the right button as one).
bool isA6PopupMenuClick (const juce::ModifierKeys& mods);

// A knob whose travel the user may narrow to part of its normal range and
// shape with a response curve: a popup-menu click (right click or Ctrl-click)
// opens `CustomRangePopup`. Values stay in the normal units; only the travel
// changes. A linked twin (usually the linear slider beside the knob) follows
// the same effective range. Panels that show several contexts with one set of
// widgets (envelope tabs, effect rows) keep one custom state per context key.
//
// The members are open: owners set the display converters and, when they
// have range logic of their own, write the normal range and the custom
// bounds directly and then call applyResolvedRange and
// storeCurrentContextState.
class A6CustomRangeSlider : public juce::Slider
{
public:
    struct CustomRangeState
    {
        std::optional<double> customMinimum;
        std::optional<double> customMaximum;
        A6KnobResponseCurve responseCurve = A6KnobResponseCurve::linear;
    };

    A6CustomRangeSlider();
    explicit A6CustomRangeSlider (const juce::String& componentName);
    ~A6CustomRangeSlider() override;

    // Call once the slider (and the twin) have their range, style and display
    // members; takes their present ranges as the normal ranges.
    void configureCustomRange (juce::String title, juce::Slider* linkedSliderToUse);
    void configureCustomRange (std::function<juce::String()> titleProviderToUse, juce::Slider* linkedSliderToUse);

    // Validates and applies a custom state in slider units; empty on success,
    // else the reason (and nothing changes).
    juce::String setCustomRange (std::optional<double> minimum, std::optional<double> maximum,
                                 A6KnobResponseCurve curve);
    void clearCustomRange();
    void clearAllCustomRanges();
    // Takes the sliders' present ranges as the normal ranges again, after the
    // owner changed them; the live context loses its custom state.
    void refreshCustomRangeNormalRanges();
    void storeCurrentContextState();
    // Switches to another context's state without firing any callback.
    void setCustomRangeContext (int key);
    void applyResolvedRange (bool notifyRangeChange, bool notifyValueChange);
    void captureNormalRangesIfNeeded();
    // A slider value as the popup prints it.
    juce::String formatValue (double value) const;
    // What the popup's APPLY does with the typed bounds (in display units
    // when display converters are set).
    juce::String applyTypedRange (std::optional<double> minimum, std::optional<double> maximum,
                                  A6KnobResponseCurve curve);
    // The popup for the present state, not yet shown; empty without a normal
    // range.
    std::unique_ptr<juce::Component> createCustomRangePopup();
    void showCustomRangePopup();

    bool hasCustomState() const noexcept;
    // The normal range's ends, lower first, however the range was written.
    std::optional<juce::Range<double>> getNormalBounds() const;

    void mouseDown (const juce::MouseEvent& event) override;
    // The slider listens to its twin's mouse only for the popup click; every
    // other event of the twin is the twin's own business.
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

    std::function<juce::String()> titleProvider;
    // Held safely: the twin may be deleted before this slider.
    juce::Component::SafePointer<juce::Slider> linkedSlider;
    std::optional<juce::NormalisableRange<double>> normalRange;
    std::optional<juce::NormalisableRange<double>> linkedNormalRange;
    std::optional<double> customMinimum;
    std::optional<double> customMaximum;
    A6KnobResponseCurve responseCurve = A6KnobResponseCurve::linear;
    std::map<int, CustomRangeState> savedContextStates;
    int currentContextKey = 0;
    std::function<double (double)> valueToDisplay;
    std::function<double (double)> displayToValue;
    int displayDecimals = -1;
    juce::String displayUnit;
    std::function<void()> onCustomRangeChanged;

protected:
    // Shows the popup in a call-out box on the desktop, pointing at the
    // slider.
    virtual void launchCustomRangePopup (std::unique_ptr<juce::Component> popup);
    // True while a range the user set moves the value (valueChanged and
    // onValueChange then run for the range, not for a gesture).
    bool isApplyingCustomRange() const noexcept { return applyingCustomRange; }

private:
    bool applyingCustomRange = false;
    bool comesFromLinkedSlider (const juce::MouseEvent& event) const;
    // Forgets the live bounds and curve and puts the normal ranges back.
    void restoreNormalRanges();
    void setCustomRangeActiveProperty (bool active);

    JUCE_DECLARE_WEAK_REFERENCEABLE (A6CustomRangeSlider)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6CustomRangeSlider)
};

// The small panel in which the user types a custom minimum and maximum and
// picks a response curve. It knows nothing of sliders: it gets preformatted
// texts, the curve and two functions, and shows the error text that the
// apply function returns. Inside a call-out box a successful apply or CLEAR
// closes the box.
class CustomRangePopup : public juce::Component
{
public:
    using ApplyFunction
        = std::function<juce::String (std::optional<double>, std::optional<double>, A6KnobResponseCurve)>;

    static constexpr int popupWidth = 440;
    static constexpr int popupHeight = 360;

    CustomRangePopup (juce::String title, juce::String normalMinimumText, juce::String normalMaximumText,
                      juce::String currentValueText, std::optional<juce::String> customMinimumText,
                      std::optional<juce::String> customMaximumText, juce::String unitText,
                      A6KnobResponseCurve curve, ApplyFunction applyFunction, std::function<void()> clearFunction,
                      juce::uint8 fieldCaptionAlpha = defaultCaptionAlpha);
    ~CustomRangePopup() override;

    // The white of the field captions ("CUSTOM MINIMUM", ...).
    static constexpr juce::uint8 defaultCaptionAlpha = 0xd1;

    // Reads both fields and applies them; true when the apply function
    // accepted them (the enclosing call-out box is then dismissed).
    bool applyAndDismiss();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The title band and focused field outline; the panel blue of the
    // slider's window by default.
    void setAccentColour (juce::Colour colour);

    A6KnobResponseCurve getSelectedCurve() const noexcept { return selectedCurve; }
    void cycleCurve();

    juce::TextEditor minimumEditor;
    juce::TextEditor maximumEditor;
    juce::TextButton useCurrentMinimumButton;
    juce::TextButton useCurrentMaximumButton;
    juce::TextButton useDefaultCurveButton;
    juce::TextButton applyButton;
    juce::TextButton clearButton;
    juce::Label titleLabel;
    juce::Label normalRangeLabel;
    juce::Label errorLabel;

private:
    void configureFieldLabel (juce::Label& label, const juce::String& text);
    void configureEditor (juce::TextEditor& editor);
    void configureButton (juce::TextButton& button, const juce::String& text, std::function<void()> onClick);
    void showCurve();
    void focusOn (juce::TextEditor& editor);
    void dismiss();

    juce::String currentValueText;
    juce::String normalMinimumText;
    juce::String normalMaximumText;
    A6KnobResponseCurve selectedCurve;
    ApplyFunction onApply;
    std::function<void()> onClear;
    juce::Colour accentColour;
    juce::uint8 captionAlpha;
    A6AlertButtonLookAndFeel buttonLookAndFeel;
    juce::Label minimumLabel;
    juce::Label maximumLabel;
    juce::Label curveLabel;
    EnvelopeCurveDisplay curveDisplay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomRangePopup)
};
