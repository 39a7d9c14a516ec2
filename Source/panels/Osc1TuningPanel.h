#pragma once

#include "data/params/A6A4EqualsModel.h"
#include "widgets/A6CustomRangeSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The tuning of one oscillator: SEMITONE (-60..60), CENTS and FINE (-100..100),
// each a knob with its twin fader and a value box, and the pitch at which the
// oscillator plays A4 ("A4 Equals:"). The owner keeps two, one per
// oscillator. Edits leave as display values; the owner writes the stored
// display and raw values back and calls updateA4Readout.
class Osc1TuningPanel : public juce::Component
{
public:
    Osc1TuningPanel();
    ~Osc1TuningPanel() override;

    std::function<void()> onSemitoneClicked; // a press on the semitone knob, fader or value box
    std::function<void (double)> onSemitoneChanged;
    std::function<void (double)> onCentsChanged;
    std::function<void (double)> onFineChanged;

    A6CustomRangeSlider semitoneKnob;
    juce::Slider semitoneSlider;
    juce::Label semitoneLabel;
    juce::Label semitoneValueBox;
    juce::Label a4EqualsLabel;
    juce::Label a4EqualsValueBox;
    A6CustomRangeSlider centsKnob;
    juce::Slider centsSlider;
    juce::Label centsLabel;
    juce::Label centsValueBox;
    A6CustomRangeSlider fineKnob;
    juce::Slider fineSlider;
    juce::Label fineLabel;
    juce::Label fineValueBox;

    bool updatingFromCode = false;
    double semitoneValue = 0.0;
    double centsValue = 0.0;
    double fineValue = 0.0;
    // The stored raw values (0..4095), written only by the owner: they feed
    // the pitch model, which works on what the synth holds.
    int semitoneRaw = 2048;
    int centsRaw = 2048;
    int fineRaw = 2048;

    // Where the readout asks for the model's prediction; tests replace it.
    std::function<A6A4EqualsPrediction (int semitoneRaw, int centsRaw, int fineRaw)> predictA4 =
        predictA6A4EqualsFromRaw;

    // Shows the A4 pitch: the model's prediction for the raw values when it
    // made one, else equal temperament from the display values.
    void updateA4Readout();

    // The A4 pitch in hertz for a prediction and the display values, and its
    // text ("440.00 Hz").
    static double a4EqualsHz (const A6A4EqualsPrediction& prediction, double semitone, double cents, double fine);
    static juce::String a4EqualsText (double hz);
    // A tuning value as its box shows it: no fixed decimals ("-12", "0", "7").
    static juce::String valueText (double value);

    void mouseDown (const juce::MouseEvent& event) override;
    void resized() override;

private:
    void handleControlValueChanged (juce::Slider& source, juce::Slider& twin, double& value, juce::Label& valueBox,
                                    const std::function<void (double)>& callback);
    void layoutBottomHalf (juce::Rectangle<int> half, int top, juce::Slider& knob, juce::Slider& slider,
                           juce::Label& caption, juce::Label& valueBox);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Osc1TuningPanel)
};
