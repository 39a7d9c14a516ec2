#pragma once

#include "widgets/A6CustomRangeSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// The oscillators' noise/external modulation: a SOURCE menu choosing the one
// signal all five amounts share (white, pink or red noise, or oscillator 1) and
// five amounts, each a knob with a value box: OSC 1 linear FM, OSC 1
// exponential FM, OSC 1 PWM, OSC 2 exponential FM and OSC 2 PWM (display
// values 0..100). No LEDs, no twin faders.
class OscModulationPanel : public juce::Component
{
public:
    // What a menu selection reports: ids below 1 (no selection) read as the
    // first item, ids above 4 as the last.
    static int sourceRawForItemId (int itemId);
    // The item a stored raw value shows: the nearest raw, the lower id on a
    // tie (513 is item 1).
    static int sourceItemIdForRaw (int raw);
    // An amount as its box shows it: rounded half away from zero, no decimal
    // point ("38" for 37.5, "-3" for -2.5).
    static juce::String wholeNumberText (double value);

    OscModulationPanel();
    ~OscModulationPanel() override;

    std::function<void (int)> onSourceChanged; // raw source value
    std::function<void (double)> onOsc1LinearFmChanged;
    std::function<void (double)> onOsc1ExponentialFmChanged;
    std::function<void (double)> onOsc1PwmChanged;
    std::function<void (double)> onOsc2ExponentialFmChanged;
    std::function<void (double)> onOsc2PwmChanged;

    juce::ComboBox sourceComboBox;
    juce::Label sourceLabel;
    A6CustomRangeSlider osc1LinearFmKnob;
    juce::Label osc1LinearFmValueBox;
    juce::Label osc1LinearFmLabel;
    A6CustomRangeSlider osc1ExponentialFmKnob;
    juce::Label osc1ExponentialFmValueBox;
    juce::Label osc1ExponentialFmLabel;
    A6CustomRangeSlider osc1PwmKnob;
    juce::Label osc1PwmValueBox;
    juce::Label osc1PwmLabel;
    A6CustomRangeSlider osc2ExponentialFmKnob;
    juce::Label osc2ExponentialFmValueBox;
    juce::Label osc2ExponentialFmLabel;
    A6CustomRangeSlider osc2PwmKnob;
    juce::Label osc2PwmValueBox;
    juce::Label osc2PwmLabel;

    bool updatingFromCode = false;

    // Lays the five cells out and brings each caption to the front, so the
    // captions end the child list.
    void resized() override;

private:
    struct Amount
    {
        A6CustomRangeSlider& knob;
        juce::Label& valueBox;
        juce::Label& caption;
        std::function<void (double)>& callback;
    };
    std::array<Amount, 5> amounts();

    void configureLabel (juce::Label& label, const juce::String& text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscModulationPanel)
};
