#pragma once

#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6Widgets.h"

#include <juce_gui_basics/juce_gui_basics.h>

// One amount of an LFO page panel (wave, trigger, sample-and-hold): a caption,
// a rotary knob holding the value, its horizontal twin fader and an LCD value
// box, with the unit and decimal places of the value text. Knob and fader
// mirror each other without notification; the panel owns the handlers.
struct LfoControlGroup
{
    juce::Label titleLabel;
    A6CustomRangeSlider knob;
    juce::Slider slider;
    A6LcdLabel valueBox;
    juce::String suffix;
    int decimals = 0;

    // Adds caption, knob, fader and value box to `panel`, visible, in that order.
    void addTo (juce::Component& panel);

    // Knob and fader over minimum..maximum in steps of `interval` at
    // `defaultValue` (set without notification), without text boxes, a plain
    // drag absolute and a Shift-drag in velocity mode; the knob's custom-range
    // popup titled `rangeTitle`, with the fader as its twin.
    void configureKnobAndFader (const juce::String& rangeTitle, double minimum, double maximum, double interval,
                                double defaultValue);

    // The whole group: the caption printed as the LFO page prints captions
    // (bold 12.5), the value text's decimals and unit, and knob and fader as
    // above with the caption as the custom range's title.
    void configure (const juce::String& caption, double minimum, double maximum, double interval, double defaultValue,
                    int decimalPlaces, juce::String unit);

    static constexpr float captionFontHeight = 12.5f;
};
