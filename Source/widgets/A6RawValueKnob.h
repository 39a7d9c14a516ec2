#pragma once

#include "data/params/A6HeldRaw.h"
#include "widgets/A6CustomRangeSlider.h"

// A knob of the EFFECTS page (a grid cell, the CONFIG row, an amount) and the
// one place the raw value it stands for lives: it holds exactly the raw value
// it was given (A6HeldRaw) and only shows where that value stands, at its own
// steps and within its range. Whatever reads the knob's value reads
// getHeldRaw(); the knob's position is never read back as a value. A drag, a
// wheel notch or a range the user narrows moves it in its steps and sets the
// raw value its steps reach from the value held, and the same steps back (a
// drag back to where it began, as many wheel notches down as went up) leave
// the raw value it started from. A twin slider or a mirror that moves the
// knob calls beginGesture and endGesture around its own drag.
class A6RawValueKnob : public A6CustomRangeSlider
{
public:
    A6RawValueKnob();

    // The conversion of the knob's present meaning (the cell of the selected
    // effect, say), named by `meaning`: a new meaning takes the new scale,
    // the same one keeps what it has. The raw value stays either way and the
    // knob moves to where it stands for it.
    void setRawScale (const juce::String& meaning, A6HeldRaw::Scale);

    int getHeldRaw() const noexcept { return held.get(); }
    // Where the knob stands for the raw value held, before its range and
    // steps take it (what a twin or mirror shows).
    double getHeldPosition() const { return held.getPosition(); }

    // Holds raw exactly and moves the knob there without notification.
    void setHeldRaw (int raw);
    // The same, as a change the knob's handler takes as an edit: onValueChange
    // runs once, synchronously, and reads the raw value held.
    void setHeldRawAndNotify (int raw);
    // Puts the knob where the held raw value stands, without notification
    // (after its range or steps changed).
    void showHeldRaw();

    // A text that stands for the raw value held instead of the one that value
    // reads as (a measured value a loaded program brought); any other value,
    // or another scale, ends it. Empty for none.
    void setTextForHeldRaw (juce::String text) { textForHeldRaw = std::move (text); }
    const juce::String& getTextForHeldRaw() const noexcept { return textForHeldRaw; }

    void beginGesture();
    void endGesture();

    void valueChanged() override;
    void startedDragging() override;
    void stoppedDragging() override;

private:
    A6HeldRaw held { 0, 4095, 0 };
    juce::String textForHeldRaw;
    juce::String scaleMeaning;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6RawValueKnob)
};
