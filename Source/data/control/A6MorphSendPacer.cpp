/*
 * Spaces out knob changes: knobChanged() applies a change or holds it, takeDueChange() releases
 * the held one, and both restart the interval through noteApplied().
 */
#include "data/control/A6MorphSendPacer.h"

MorphSendPacer::MorphSendPacer (const A6TimeSource& timeSource, juce::uint32 intervalMs)
    : clock (timeSource),
      interval (intervalMs)
{
}

bool MorphSendPacer::intervalPassed() const
{
    // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps to 0.
    return ! anyApplied || clock.getMillisecondCounter() - lastAppliedMs >= interval;
}

bool MorphSendPacer::knobChanged()
{
    if (intervalPassed())
    {
        noteApplied();
        return true;
    }
    pending = true;
    return false;
}

bool MorphSendPacer::takeDueChange()
{
    if (! pending || ! intervalPassed())
        return false;
    noteApplied();
    return true;
}

void MorphSendPacer::noteApplied()
{
    anyApplied = true;
    lastAppliedMs = clock.getMillisecondCounter();
    pending = false;
}
