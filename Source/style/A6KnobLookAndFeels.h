#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Rotary sliders drawn as the synth's knob: one photograph seen from above,
// turned to the slider position. A knob carrying a custom range (the
// A6KnobStyleProperties::customRangeActive property) shows the red knob so the
// player can see that its travel no longer maps straight onto the value.
class A6ImageKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    // The embedded white and red knobs.
    A6ImageKnobLookAndFeel();
    A6ImageKnobLookAndFeel (juce::Image knob, juce::Image customRangeKnob);

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

    // The square the knob is drawn in: as large as the box allows (less a
    // pixel all round), capped by the layout's visual size, centred.
    static juce::Rectangle<float> getKnobSquare (juce::Rectangle<int> box, const juce::NamedValueSet& properties);
    // The angle for a slider proportion; proportions outside 0..1 are held
    // at the ends, and one that is not a number counts as 0.
    static float getKnobAngle (float proportion, float rotaryStartAngle, float rotaryEndAngle);

    juce::Image knobImage;
    juce::Image customRangeKnobImage;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ImageKnobLookAndFeel)
};

// Linear sliders drawn as a fader: a dark slot with the photographed cap
// riding on it. The artwork stands upright, across a horizontal slot; a
// vertical slider turns it a quarter so that it lies across its slot too.
class A6ImageSliderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    // The embedded fader cap.
    A6ImageSliderLookAndFeel();
    explicit A6ImageSliderLookAndFeel (juce::Image thumb);

    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;

    static juce::Rectangle<float> getSlot (juce::Rectangle<int> box, juce::Slider::SliderStyle style);

    // Where the cap lands on screen: sized from the artwork's proportions and
    // the layout's visual size, centred on the slider position but never
    // leaving the box at either end.
    static juce::Rectangle<float> getCapArea (juce::Rectangle<int> box, float sliderPos,
                                              juce::Slider::SliderStyle style, int imageWidth, int imageHeight,
                                              const juce::NamedValueSet& properties);

    juce::Image thumbImage;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ImageSliderLookAndFeel)
};
