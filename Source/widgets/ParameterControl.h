#pragma once

#include "data/params/A6ControlValues.h"
#include "data/params/A6HeldRaw.h"
#include "data/params/A6KnobResponseCurve.h"
#include "data/params/A6Parameters.h"
#include "widgets/A6CustomRangeSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct A6Palette;
class A6LayoutOverrideStore;

// The range popup of a parameter control: the custom-range popup of the
// sliders, with its field captions a shade brighter.
class ParameterRangePopup : public CustomRangePopup
{
public:
    static constexpr juce::uint8 captionAlpha = 0xdb;

    ParameterRangePopup (juce::String title, juce::String normalMinimum, juce::String normalMaximum,
                         juce::String currentValue, std::optional<juce::String> customMinimumText,
                         std::optional<juce::String> customMaximumText, juce::String unitText,
                         A6KnobResponseCurve curve, ApplyFunction applyFunction, std::function<void()> clearFunction);
};

// The widget of one parameter-table row, and at the same time the store of
// that parameter's value: `currentRaw` is what the program sends, saves and
// shows. By kind it shows a knob and a slider, a toggle, up to three choice
// buttons or a momentary button, with a name label, a value label and a
// SEND button; rows of the filters page add a MOD button with an LED, and a
// few rows have layouts of their own.
//
// The control never talks to MIDI or to other controls: it reports through
// its five callbacks, which the main window installs (any may be empty).
// A committed edit always fires onSelected before onValueChanged.
//
// Code that sets a value outside a gesture (a received or loaded program,
// incoming MIDI, mirrors, macros, morph) uses setCurrentRawSilently (or
// setRawValueFromDisplayValue for display values): no callback fires and
// nothing is echoed. All operations run on the message thread; only
// `currentRaw` may be read from another thread.
//
// The operations are defined by concern: structure and layout
// (ParameterControl.cpp), values (ParameterControlValues.cpp), LEDs and SEND
// (ParameterControlLeds.cpp), custom display range
// (ParameterControlCustomRange.cpp).
class ParameterControl : public juce::Component
{
public:
    // A knob or slider that leaves popup-menu clicks (right click, Ctrl-click)
    // to the control, which opens the range popup: the press never starts a
    // drag or jumps the value.
    class ValueSlider : public juce::Slider
    {
    public:
        void mouseDown (const juce::MouseEvent& event) override;
        void mouseDrag (const juce::MouseEvent& event) override;
        void mouseUp (const juce::MouseEvent& event) override;
        void mouseDoubleClick (const juce::MouseEvent& event) override;

    private:
        bool popupPress = false;
    };

    ParameterControl (const A6ParameterInfo& row, double squareWidthCenter);
    ~ParameterControl() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void resized() override;

    //==== Structure and layout ==============================================
    // The row height the page layout gives the control.
    int getPreferredHeight() const;
    bool isPreFilterMixLevelControl() const;
    // Centres the name label under the knob, bold, in front.
    void layoutWideBoldControlLabel (juce::Rectangle<int> knobBounds, int labelWidth, float fontSize);
    // Shows the MOD button, its caption and LED from (x, y).
    void layoutFilterModCluster (int x, int y);

    //==== Values ============================================================
    int getCurrentRaw() const noexcept { return currentRaw.load (std::memory_order_relaxed); }
    double rawToDisplay (int raw) const;
    int displayToRaw (double display) const;
    bool usesRawSliderTravel() const;
    bool usesRawKnobTravel() const;
    juce::String formatDisplayValue (double display) const;
    // The value label shows the stored value (never a custom-range bound).
    void updateValueLabel();
    juce::String getDisplayTextForRawValue (int raw) const;
    static bool parseDisplayValueText (juce::String text, double& out);

    // A knob (fromKnob) or slider gesture, in that widget's units.
    void setDisplayValueFromUser (double value, bool fromKnob);
    // A section-panel gesture that stands for this parameter. Given the
    // panel's widget that moved (one in display units, which the panel shows
    // at getPanelDisplayPosition()), the widget's steps count from the value
    // held, so the same steps back give it again.
    void setDisplayValueFromPanelUser (double display, const juce::Slider* movedWidget = nullptr);
    // Where a panel's widget in display units is to stand for the value held:
    // where the user's steps left it while they count from that value, else
    // the value's display value.
    double getPanelDisplayPosition() const;
    // A committed edit of a raw value (buttons, panel routes, keys): stored
    // clamped, widgets and label follow, then onSelected and onValueChanged
    // fire, even when the value did not change.
    void commitRawValue (int raw);
    // Silent load of a display value (loads, construction, the generator):
    // held to the row's display range, never to a custom range.
    void setRawValueFromDisplayValue (double display);
    // The silent write: stores the clamped raw, moves the widgets with their
    // callbacks muted and rewrites the label; fires nothing. True when the
    // stored value changed.
    bool setCurrentRawSilently (int raw);
    void updateWidgetsFromCurrentRaw();
    void updateOscSquareWidthCenterInteraction();
    // The arrow keys: true when the value was stepped (an edit, reported like
    // any other); direction 0 and momentary buttons do nothing.
    bool nudgeValueFromKeyboard (int direction);

    //==== LEDs and SEND =====================================================
    juce::Image getStyledLedOnImage (const juce::ImageComponent& led, const juce::Image& defaultOn) const;
    void setDefaultLayoutLedColor (const juce::String& colourId);
    void refreshStyledLedImages();
    void updateSawWaveLeds();
    void updatePostFilterSourceLeds (int raw);
    void setImmediateSendMode (bool immediate);

    // Registers the shown parts of the control (label, knob, toggle, LEDs,
    // choices, value box, SEND ...) as layout targets under the prefix
    // "param." + parameter id (ParameterControlLayoutTargets.cpp).
    void registerLayoutEditTargets (A6LayoutOverrideStore& store, const juce::String& idPrefix,
                                    const juce::String& displayName);
    // The mod-route refresh lights or clears the MOD LED.
    void setModLedLit (bool lit);
    // What SEND does: take the value back from a widget that moved without
    // reporting, then report it for sending.
    void sendCurrentValue();

    //==== Custom display range ==============================================
    void showCustomRangePopup (juce::Component& anchor);
    // The popup showCustomRangePopup launches, not yet shown.
    std::unique_ptr<ParameterRangePopup> createCustomRangePopup();
    juce::String formatEditableDisplayValue (double display) const;
    // Empty on success, else the reason (and nothing changes).
    juce::String setCustomDisplayRange (std::optional<double> minimum, std::optional<double> maximum,
                                        A6KnobResponseCurve curve);
    // Back to the normal travel; the value stays. Reports a change of the
    // range (not of the value) when something was custom.
    void clearCustomDisplayRange();
    void applyResolvedDisplayRange (bool notify);
    bool hasCustomDisplayRange() const noexcept;
    // The display range the control travels now: the custom range when one is
    // set, else the row's (or its effective) range; lower end first.
    juce::Range<double> getActiveDisplayRange() const noexcept { return { activeDisplayMin, activeDisplayMax }; }

    static inline const juce::String noLongerAvailableMessage { "The parameter is no longer available." };
    static inline const juce::String needsTwoValuesMessage {
        "Custom range must contain at least two parameter values."
    };

    //==== Members ===========================================================
    std::function<void (const A6ParameterInfo&, int raw)> onValueChanged;
    std::function<void (const A6ParameterInfo&, int raw)> onSendRequested;
    std::function<void (const A6ParameterInfo&, int raw)> onSelected;
    std::function<void (const A6ParameterInfo&)> onModButtonClicked;
    std::function<void()> onCustomRangeChanged;

    const A6ParameterInfo info;
    juce::Label nameLabel;
    ValueSlider knob;
    ValueSlider slider;
    juce::ToggleButton toggleButton;
    juce::ImageComponent toggleLed;
    juce::Label toggleCaption;
    juce::TextButton momentaryButton;
    std::array<juce::TextButton, 3> choiceButtons;
    juce::TextButton sawModeButton;
    juce::ImageComponent sawPositiveLed, sawNegativeLed;
    juce::Label sawPositiveLabel, sawNegativeLabel;
    juce::Label valueLabel;
    juce::TextButton sendButton;
    juce::TextButton modButton;
    juce::Label modCaption;
    juce::ImageComponent modLed;
    juce::TextButton sourceCycleButton;
    std::array<juce::ImageComponent, 3> sourceLeds;
    std::array<juce::Label, 3> sourceLabels;

    bool updatingFromCode = false;
    bool ledToggleMode = false;
    bool sawLedMode = false;
    bool filterPageStyle = false;
    // Written on the message thread only; the MIDI input thread reads it.
    std::atomic<int> currentRaw { 0 };
    const double normalDisplayMin, normalDisplayMax;
    // The range in force, lower end first.
    double activeDisplayMin, activeDisplayMax;
    std::optional<double> customDisplayMin, customDisplayMax;
    A6KnobResponseCurve customKnobCurve = A6KnobResponseCurve::linear;
    double squareWidthCenter;

    juce::Colour textColour { 0xff161616 };
    // The name label's colour while the window highlights a received value.
    juce::Colour nameHighlightColour { 0xff1a2200 };
    juce::Colour buttonColour { 0xff17457d };
    juce::Colour buttonOnColour { 0xffc9d900 };
    juce::Image ledOnImage, ledOffImage;
    juce::Image sawLedOnImage, sawLedOffImage;
    juce::Image sourceLedOnImage, sourceLedOffImage;
    juce::Image redLedImage, orangeLedImage, whiteLedImage;
    juce::String defaultLedColour { "green" };
    bool modLedLit = false;

private:
    void setUpNameLabel();
    void setUpKindWidgets();
    void setUpCommonWidgets();
    void installWidgetCallbacks();

    void layoutPreFilterSourceSelector();
    void layoutPreFilterMixLevel();
    void layoutFilterFrequency();
    void layoutFilterRow();
    void layoutGeneralRow();

    A6ControlValues::Travel getKnobTravel() const;
    A6ControlValues::Travel getSliderTravel() const;
    // Moves the knob and slider to `raw`, each in its travel, silently.
    void moveSlidersTo (int raw);
    void setUpHeldScales();
    // Where a widget stands for the stored value (where the user's steps left
    // it while they count from that value).
    double getWidgetPositionForCurrentRaw (const juce::Slider& widget) const;
    // Installs the travel of the range in force on the knob and slider.
    void installWidgetRanges();
    void setTravel (ValueSlider& widget, juce::NormalisableRange<double>& installed,
                    const A6ControlValues::Travel& travel);
    // A widget shows the position `currentRaw` gives it.
    bool widgetShowsCurrentRaw (const juce::Slider& widget, const juce::NormalisableRange<double>& installed,
                                const A6ControlValues::Travel& travel) const;
    void fireEditCallbacks();
    void storeRaw (int raw) noexcept;
    static void showLed (juce::ImageComponent& led, const juce::Image& image);

    // The ranges last given to the knob and slider (the framework does not
    // hand a slider's range back whole).
    juce::NormalisableRange<double> knobRange, sliderRange;
    // Where each widget stands for `currentRaw`, and the user's steps on it
    // counted from that value (not from the step the widget snapped it to).
    A6HeldRaw knobHeld { info.rawMin, info.rawMax, 0 };
    A6HeldRaw sliderHeld { info.rawMin, info.rawMax, 0 };
    A6HeldRaw panelHeld { info.rawMin, info.rawMax, 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterControl)
};

// What the main window lends its parameter controls: the layout colour, its
// looks and its LED images. The window owns them and outlives the controls.
struct ParameterControlLooks
{
    juce::Colour layoutColour { 0xff17457d };
    const A6Palette* palette = nullptr; // the value-box colours of filter rows
    juce::LookAndFeel* knob = nullptr;
    juce::LookAndFeel* slider = nullptr;
    juce::LookAndFeel* smallDarkGreyKey = nullptr;
    juce::LookAndFeel* smallBlackKey = nullptr;
    juce::LookAndFeel* smallLightGreyKey = nullptr;
    juce::Image ledOn, ledOff, ledRed, ledOrange, ledWhite;
};

// Finishes a new control for its page and mode: the SEND button's colour and
// look, the LED images, the knob and slider looks, the filters-page style,
// the LED toggle mode of the eight oscillator wave switches and the saw LED
// mode of the two saw rows (ParameterControlStyle.cpp).
void finishParameterControl (ParameterControl& control, const ParameterControlLooks& looks);

// The page a parameter's layout targets name: "PERFORMANCE", "OSC 1" ...;
// empty for a page outside the table.
juce::String a6ParameterPageText (int page);
