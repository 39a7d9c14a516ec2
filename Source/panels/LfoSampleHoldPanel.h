#pragma once

#include "panels/LfoControlGroup.h"
#include "panels/SectionPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The synth's sample-and-hold section: the sampled modulation source (a
// category, then a source within it), LEVEL, OFFSET and RATE, and the ENABLE
// and MOD switches with their LEDs. RATE's knob and fader hold the raw rate
// 0..4095; its text and callback use hertz.
//
// The panel has no updating flag: every handler reports. The owner shows
// stored values by setting the menus and the knobs and faders without
// notification, then calls `updateControlValueLabel` and `updateLeds`.
class LfoSampleHoldPanel : public juce::Component, public SectionPanelLeds
{
public:
    using ControlGroup = LfoControlGroup;

    LfoSampleHoldPanel();
    ~LfoSampleHoldPanel() override;

    std::function<void (int)> onSourceChanged;    // raw source 0..4042
    std::function<void (double)> onLevelChanged;  // -100..100
    std::function<void (double)> onOffsetChanged; // -100..100
    std::function<void (double)> onRateChanged;   // hertz 0.02..100
    // RATE as the raw rate its knob stands at; when set, it is called instead
    // of onRateChanged (hertz read back to raw would lose the value held).
    std::function<void (int)> onRateRawChanged;
    std::function<void (bool)> onEnableChanged;
    std::function<void()> onModClicked;

    juce::Label sourceCategoryLabel;
    juce::ComboBox sourceCategoryBox;
    juce::Label sourceTypeLabel;
    juce::ComboBox sourceTypeBox;
    ControlGroup offsetGroup;
    ControlGroup rateGroup;
    ControlGroup levelGroup;
    juce::Label enableLabel;
    juce::TextButton enableButton;
    juce::ImageComponent enableLed;
    juce::Label modLabel;
    juce::TextButton modButton;
    juce::ImageComponent modLed;

    bool sampleHoldEnabled = true;
    bool sampleHoldModActive = false;

    // Refills the type menu for the category shown, selecting its first
    // source; fires nothing.
    void populateTypeMenuForSelectedCategory();
    // The raw value of the source the type menu shows; 0 for "OFF" or any text
    // that names no source.
    int getSelectedSourceRawValue() const;
    void updateControlValueLabel (ControlGroup& group);
    void notifyControlGroupChanged (ControlGroup& group);
    void updateLeds();

    void refreshLeds() override { updateLeds(); }
    void resized() override;
    void layoutControlGroup (juce::Rectangle<int> area, ControlGroup& group);

private:
    static void configureTextLabel (juce::Label& label, const juce::String& text);
    void configureControlGroup (ControlGroup& group, const juce::String& caption, double minimum, double maximum,
                                double interval, double defaultValue, int decimals, juce::String suffix);
    void handleGroupEdit (ControlGroup& group, juce::Slider& edited, juce::Slider& twin);
    double rateHertz() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoSampleHoldPanel)
};
