/*
 * Sets up one caption, knob, fader and value box as a unit; configure styles the caption and
 * stores the text format, then hands the range and default to configureKnobAndFader.
 */
#include "panels/LfoControlGroup.h"

#include "panels/SectionPanel.h"

void LfoControlGroup::addTo (juce::Component& panel)
{
    panel.addAndMakeVisible (titleLabel);
    panel.addAndMakeVisible (knob);
    panel.addAndMakeVisible (slider);
    panel.addAndMakeVisible (valueBox);
}

// The range goes in before the default on both controls, because a juce::Slider limits setValue to
// the range it has at that moment; a default of 50 would otherwise be cut to the old maximum.
void LfoControlGroup::configureKnobAndFader (const juce::String& rangeTitle, double minimum, double maximum,
                                             double interval, double defaultValue)
{
    SectionPanelStyle::configureSlider (knob, juce::Slider::RotaryHorizontalVerticalDrag, minimum, maximum, interval);
    knob.setValue (defaultValue, juce::dontSendNotification);
    SectionPanelStyle::configureSlider (slider, juce::Slider::LinearHorizontal, minimum, maximum, interval);
    slider.setValue (defaultValue, juce::dontSendNotification);
    knob.configureCustomRange (rangeTitle, &slider);
}

void LfoControlGroup::configure (const juce::String& caption, double minimum, double maximum, double interval,
                                 double defaultValue, int decimalPlaces, juce::String unit)
{
    SectionPanelStyle::styleCaption (titleLabel, caption, captionFontHeight);
    decimals = decimalPlaces;
    suffix = std::move (unit);
    configureKnobAndFader (caption, minimum, maximum, interval, defaultValue);
}
