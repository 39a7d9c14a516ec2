#include "plugin/A6SystemTimeSource.h"

#include <juce_events/juce_events.h>

juce::uint32 A6SystemTimeSource::getMillisecondCounter() const
{
    return juce::Time::getMillisecondCounter();
}

juce::int64 A6SystemTimeSource::currentTimeMillis() const
{
    return juce::Time::currentTimeMillis();
}

double A6SystemTimeSource::getMillisecondCounterHiRes() const
{
    return juce::Time::getMillisecondCounterHiRes();
}

void A6SystemTimeSource::callAfterDelay (int milliseconds, std::function<void()> work)
{
    juce::Timer::callAfterDelay (milliseconds, std::move (work));
}

void A6SystemTimeSource::postToMessageThread (std::function<void()> work)
{
    juce::MessageManager::callAsync (std::move (work));
}
