/*
 * Adapts JUCE's clocks, one-shot timer and message queue to the A6TimeSource interface. The class
 * is local to this translation unit, so callers reach it only through the factory function.
 */
#include "plugin/A6SystemTimeSource.h"

#include <juce_events/juce_events.h>

namespace
{
class SystemTimeSource final : public A6TimeSource
{
public:
    juce::uint32 getMillisecondCounter() const override { return juce::Time::getMillisecondCounter(); }
    juce::int64 currentTimeMillis() const override { return juce::Time::currentTimeMillis(); }
    double getMillisecondCounterHiRes() const override { return juce::Time::getMillisecondCounterHiRes(); }

    // JUCE fires this timer on the message thread, so work runs there.
    void callAfterDelay (int milliseconds, std::function<void()> work) override
    {
        juce::Timer::callAfterDelay (milliseconds, std::move (work));
    }

    void postToMessageThread (std::function<void()> work) override
    {
        juce::MessageManager::callAsync (std::move (work));
    }
};
} // namespace

std::unique_ptr<A6TimeSource> createSystemTimeSource()
{
    return std::make_unique<SystemTimeSource>();
}
