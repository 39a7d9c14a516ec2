#include "widgets/A6RawValueKnob.h"

A6RawValueKnob::A6RawValueKnob() = default;

void A6RawValueKnob::setRawScale (const juce::String& meaning, A6HeldRaw::Scale scale)
{
    if (meaning != scaleMeaning)
    {
        scaleMeaning = meaning;
        held.setScale (std::move (scale));
        textForHeldRaw.clear();
    }
    showHeldRaw();
}

void A6RawValueKnob::setHeldRaw (int raw)
{
    held.hold (raw);
    textForHeldRaw.clear();
    showHeldRaw();
}

void A6RawValueKnob::setHeldRawAndNotify (int raw)
{
    setHeldRaw (raw);
    if (onValueChange)
        onValueChange();
}

void A6RawValueKnob::showHeldRaw()
{
    // Without notification valueChanged does not run: the position never
    // becomes the value. The knob's steps and range decide where it stands;
    // what it holds knows that place, so the user's steps count from the
    // value held and not from the step it was shown at.
    setValue (held.getKnobPosition(), juce::dontSendNotification);
    held.placedAt (getValue(), getInterval());
}

void A6RawValueKnob::beginGesture()
{
    held.beginGesture (getValue());
}

void A6RawValueKnob::endGesture()
{
    held.endGesture();
}

// Runs for every notified change of the position, before onValueChange: a
// gesture, a twin's or a mirror's move, a range the user narrowed.
void A6RawValueKnob::valueChanged()
{
    // A range the user set that still holds the value only moved the knob
    // onto the range's own steps: the value stays, and the knob's steps count
    // from it where it now stands.
    if (isApplyingCustomRange())
    {
        const auto position = held.getPosition();
        if (position >= getMinimum() && position <= getMaximum())
        {
            held.placedAt (getValue(), getInterval());
            return;
        }
    }
    held.moveTo (getValue());
    textForHeldRaw.clear();
}

void A6RawValueKnob::startedDragging()
{
    beginGesture();
}

void A6RawValueKnob::stoppedDragging()
{
    endGesture();
}
