/*
 * Lays out and links three tuning values, semitone, cents and fine, each with a knob, a slider and
 * a value box, beside a readout of the resulting A4 pitch. A move of a knob or slider goes through
 * handleControlValueChanged, which stores the value, mirrors it to the partner control, writes the
 * box, reports to the owner and refreshes the readout. The readout takes the owner's prediction
 * when that used its model, and otherwise computes equal temperament from the values shown.
 */
#include "panels/Osc1TuningPanel.h"

#include "data/params/A6EqualTemperamentA4.h"
#include "panels/SectionPanel.h"

namespace
{
constexpr float osc1TuningCaptionFontHeight = 13.0f;
constexpr float osc1TuningValueBoxFontHeight = 18.0f;
constexpr float a4ValueBoxFontHeight = 14.0f;

// A child of its own size centred in an area, halves truncated.
juce::Rectangle<int> centredIn (juce::Rectangle<int> area, int width, int height)
{
    return area.withSizeKeepingCentre (width, height);
}
} // namespace

Osc1TuningPanel::Osc1TuningPanel()
{
    semitoneKnob.setName ("Semitone Knob");
    semitoneSlider.setName ("Semitone Slider");
    semitoneLabel.setName ("Semitone Label");
    semitoneValueBox.setName ("Semitone Value Box");
    a4EqualsLabel.setName ("A4 Equals Label");
    a4EqualsValueBox.setName ("A4 Equals Value Box");
    centsKnob.setName ("Cents Knob");
    centsSlider.setName ("Cents Slider");
    centsLabel.setName ("Cents Label");
    centsValueBox.setName ("Cents Value Box");
    fineKnob.setName ("Fine Knob");
    fineSlider.setName ("Fine Slider");
    fineLabel.setName ("Fine Label");
    fineValueBox.setName ("Fine Value Box");

    SectionPanelStyle::addCaption (*this, semitoneLabel, "SEMITONE", osc1TuningCaptionFontHeight);
    SectionPanelStyle::addCaption (*this, a4EqualsLabel, "A4 Equals:", osc1TuningCaptionFontHeight);
    SectionPanelStyle::addCaption (*this, centsLabel, "CENTS", osc1TuningCaptionFontHeight);
    SectionPanelStyle::addCaption (*this, fineLabel, "FINE", osc1TuningCaptionFontHeight);

    for (auto* valueBox : { &semitoneValueBox, &a4EqualsValueBox, &centsValueBox, &fineValueBox })
    {
        addAndMakeVisible (*valueBox);
        SectionPanelStyle::styleValueBox (*valueBox, osc1TuningValueBoxFontHeight);
    }
    // Has to follow the loop, which gives all four boxes the font height 18. This box holds a
    // longer text than the others, such as "440.00 Hz".
    SectionPanelStyle::setBoldFont (a4EqualsValueBox, a4ValueBoxFontHeight);

    struct Row
    {
        A6CustomRangeSlider& knob;
        juce::Slider& slider;
        double limit;
        const char* title;
    };
    // The limit counts on both sides of zero: 60 gives -60 to 60 in steps of 1, five octaves each
    // way. Knob and slider share it because the handler copies values between them, and a narrower
    // partner would clamp what it is given.
    const Row rows[] = { { semitoneKnob, semitoneSlider, 60.0, "SEMITONE" },
                         { centsKnob, centsSlider, 100.0, "CENTS" },
                         { fineKnob, fineSlider, 100.0, "FINE" } };
    for (const auto& row : rows)
    {
        addAndMakeVisible (row.knob);
        SectionPanelStyle::configureSlider (row.knob, juce::Slider::RotaryHorizontalVerticalDrag, -row.limit, row.limit,
                                            1.0);
        addAndMakeVisible (row.slider);
        SectionPanelStyle::configureSlider (row.slider, juce::Slider::LinearHorizontal, -row.limit, row.limit, 1.0);
    }
    // Each knob keeps a link to the slider of its own row, so the pairs here must match those in
    // the handlers below. The sliders are members, so the pointers stay valid after the local
    // table is gone.
    for (const auto& row : rows)
        row.knob.configureCustomRange (row.title, &row.slider);

    // The argument false leaves out events of the controls' own child components. mouseDown
    // receives these presses.
    semitoneKnob.addMouseListener (this, false);
    semitoneSlider.addMouseListener (this, false);
    semitoneValueBox.addMouseListener (this, false);

    // Knob and slider share one handler with source and twin swapped, so either can lead. The
    // handlers are set after the ranges, so a value change during set-up is not reported as an
    // edit.
    semitoneKnob.onValueChange = [this]
    { handleControlValueChanged (semitoneKnob, semitoneSlider, semitoneValue, semitoneValueBox, onSemitoneChanged); };
    semitoneSlider.onValueChange = [this]
    { handleControlValueChanged (semitoneSlider, semitoneKnob, semitoneValue, semitoneValueBox, onSemitoneChanged); };
    centsKnob.onValueChange = [this]
    { handleControlValueChanged (centsKnob, centsSlider, centsValue, centsValueBox, onCentsChanged); };
    centsSlider.onValueChange = [this]
    { handleControlValueChanged (centsSlider, centsKnob, centsValue, centsValueBox, onCentsChanged); };
    fineKnob.onValueChange = [this]
    { handleControlValueChanged (fineKnob, fineSlider, fineValue, fineValueBox, onFineChanged); };
    fineSlider.onValueChange = [this]
    { handleControlValueChanged (fineSlider, fineKnob, fineValue, fineValueBox, onFineChanged); };
}

Osc1TuningPanel::~Osc1TuningPanel() = default;

// The prediction counts in hundredths of a hertz: 44000 gives 440.0. When it did not use the
// model, its pitch is ignored and the three tuning values decide.
double Osc1TuningPanel::a4EqualsHz (const A6A4EqualsPrediction& prediction, double semitone, double cents, double fine)
{
    if (prediction.usedModel)
        return prediction.a4CentiHz / 100.0;
    return a6EqualTemperamentA4 (semitone, cents, fine).hz;
}

juce::String Osc1TuningPanel::a4EqualsText (double hz)
{
    return juce::String (hz, 2) + " Hz";
}

juce::String Osc1TuningPanel::valueText (double value)
{
    return juce::String (value);
}

// Two sets of numbers meet here: predictA4 gets the raw values, while the fallback uses the values
// the controls show. predictA4 may be unset; a default prediction then takes its place.
void Osc1TuningPanel::updateA4Readout()
{
    const auto prediction = predictA4 ? predictA4 (semitoneRaw, centsRaw, fineRaw) : A6A4EqualsPrediction {};
    a4EqualsValueBox.setText (a4EqualsText (a4EqualsHz (prediction, semitoneValue, centsValue, fineValue)),
                              juce::dontSendNotification);
}

// The value comes in by reference to the panel's own field, so it is stored before the owner is
// told. Moving the semitone knob to 7 sets semitoneValue and the slider to 7, rewrites the box and
// calls onSemitoneChanged with 7.
void Osc1TuningPanel::handleControlValueChanged (juce::Slider& source, juce::Slider& twin, double& value,
                                                 juce::Label& valueBox, const std::function<void (double)>& callback)
{
    value = source.getValue();
    {
        // The twin is set silently, or its own handler would start a second round. The scope
        // closes before the callback test below; if it reached that far, no edit would be
        // reported.
        const PanelUpdatingScope mirroring (updatingFromCode);
        twin.setValue (value, juce::dontSendNotification);
    }
    valueBox.setText (valueText (value), juce::dontSendNotification);
    if (! updatingFromCode && callback)
        callback (value);
    // The readout follows the raw values the owner last stored; its refresh
    // after storing this edit brings it to the new pitch.
    updateA4Readout();
}

void Osc1TuningPanel::mouseDown (const juce::MouseEvent& event)
{
    // The panel also gets presses on its own bare surface here, so the pressed component is
    // checked, and such a press reports nothing.
    const auto* pressed = event.originalComponent;
    if ((pressed == &semitoneKnob || pressed == &semitoneSlider || pressed == &semitoneValueBox) && onSemitoneClicked)
        onSemitoneClicked();
}

void Osc1TuningPanel::resized()
{
    auto bounds = getLocalBounds();
    auto top = bounds.removeFromTop (70);
    const auto topHeight = top.getHeight();

    // In a panel of full height the knob lands at x (78 - 62) / 2 = 8 and y (70 - 62) / 2 - 3 = 1.
    // Its caption starts at y 62 and so reaches 8 pixels into the bottom band.
    const auto knobColumn = top.removeFromLeft (78);
    const auto knob =
        juce::Rectangle<int> (knobColumn.getX() + (knobColumn.getWidth() - 62) / 2, (topHeight - 62) / 2 - 3, 62, 62);
    semitoneKnob.setBounds (knob);
    semitoneLabel.setBounds (juce::jmax (0, knob.getX() - 12), knob.getY() + 61, 86, 16);
    top.removeFromLeft (1);

    // The 162 pixels are the semitone box of 54, a gap of 8 and the A4 box of 100.
    auto rightBlock = top.removeFromRight (162);
    const auto semitoneBox = centredIn (rightBlock.removeFromLeft (54), 54, 26);
    semitoneValueBox.setBounds (semitoneBox);
    rightBlock.removeFromLeft (8);
    const auto a4Box = centredIn (rightBlock, 100, 26);
    a4EqualsValueBox.setBounds (a4Box);
    // Reaching 8 past the box on the left only (not on both sides): the box
    // ends at the panel's right edge.
    a4EqualsLabel.setBounds (a4Box.getX() - 8, a4Box.getY() - 18, juce::jmin (116, getWidth() - (a4Box.getX() - 8)), 16);

    // The slider takes what the fixed parts leave: in a panel 400 wide it runs from 79 to 233.
    top.removeFromRight (5);
    semitoneSlider.setBounds (top.getX(), knob.getY(), top.getWidth(), 62);

    auto bottom = bounds.removeFromTop (50);
    // An odd pixel goes to the right half: a width of 401 gives 195 on the left and 196 on the
    // right. jmax covers a panel narrower than the gap of 10.
    auto leftHalf = bottom.removeFromLeft (juce::jmax (0, (bottom.getWidth() - 10) / 2));
    bottom.removeFromLeft (10);
    layoutBottomHalf (leftHalf, topHeight, centsKnob, centsSlider, centsLabel, centsValueBox);
    layoutBottomHalf (bottom, topHeight, fineKnob, fineSlider, fineLabel, fineValueBox);
}

// Used for cents and fine alike. top is the height of the upper band, so with 70 and a row of 50
// the knob sits at y 70 + 11 - 2 = 79 and its caption at 106.
void Osc1TuningPanel::layoutBottomHalf (juce::Rectangle<int> half, int top, juce::Slider& knob, juce::Slider& slider,
                                        juce::Label& caption, juce::Label& valueBox)
{
    const auto rowHeight = half.getHeight();
    const auto knobColumn = half.removeFromLeft (40);
    const auto knobBounds = juce::Rectangle<int> (knobColumn.getX() + (knobColumn.getWidth() - 28) / 2,
                                                  top + (rowHeight - 28) / 2 - 2, 28, 28);
    knob.setBounds (knobBounds);
    // Not left of the panel, and ending inside it (14 high when 16 would not).
    const auto captionY = knobBounds.getY() + 27;
    caption.setBounds (juce::jmax (0, knobBounds.getX() - 10), captionY, 48,
                       juce::jlimit (0, 16, getHeight() - captionY));

    const auto valueColumn = half.removeFromRight (54);
    valueBox.setBounds (valueColumn.getX() + (valueColumn.getWidth() - 54) / 2, top + (rowHeight - 26) / 2, 54, 26);
    half.removeFromRight (4);
    // Comes last, as the slider fills what the knob column, value column and gap leave: a half of
    // 195 gives it 195 - 40 - 54 - 4 = 97.
    slider.setBounds (half.getX(), knobBounds.getY(), half.getWidth(), 28);
}
