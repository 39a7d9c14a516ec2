#pragma once

#include "widgets/A6CustomRangeSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// How envelope 1 moves one oscillator's pitch: ENABLE, and the ENV 1 LEVEL and
// OFFSET amounts (display values -100..100), each a knob with its twin fader
// and a value box. The owner keeps two, one per oscillator.
//
// A thin front end: its handlers only report. They neither move a twin, nor
// write a value box, nor change the enable state; the owner's refresh after
// every change does all of that.
class OscEnvPitchPanel : public juce::Component
{
public:
    OscEnvPitchPanel();
    ~OscEnvPitchPanel() override;

    std::function<void (bool)> onEnableChanged; // the requested state
    std::function<void (double)> onLevelChanged;
    std::function<void (double)> onOffsetChanged;

    juce::TextButton enableButton;
    juce::Label enableLabel;
    A6CustomRangeSlider levelKnob;
    juce::Slider levelSlider;
    juce::Label levelLabel;
    juce::Label levelValueBox;
    A6CustomRangeSlider offsetKnob;
    juce::Slider offsetSlider;
    juce::Label offsetLabel;
    juce::Label offsetValueBox;

    bool updatingFromCode = false;
    bool envPitchEnabled = false; // as last written by the owner
    double levelValue = 0.0;
    double offsetValue = 0.0;

    void resized() override;

private:
    void configureTextLabel (juce::Label& label, const juce::String& text);
    void layoutGroup (juce::Rectangle<int> group, juce::Slider& knob, juce::Slider& slider, juce::Label& caption,
                      juce::Label& valueBox);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscEnvPitchPanel)
};
