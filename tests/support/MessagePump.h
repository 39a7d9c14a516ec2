#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// JUCE's own step of the message loop; the public loop functions are compiled
// out because the project forbids modal loops.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// Runs the message loop on this (the message) thread for a while, so that
// timers and delayed calls fire in a test.
inline void pumpMessagesFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}
