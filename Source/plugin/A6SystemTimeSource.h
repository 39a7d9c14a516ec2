#pragma once

#include "data/util/A6TimeSource.h"

// The clocks, timers and message queue of JUCE: what the window runs on
// outside tests.
class A6SystemTimeSource final : public A6TimeSource
{
public:
    juce::uint32 getMillisecondCounter() const override;
    juce::int64 currentTimeMillis() const override;
    double getMillisecondCounterHiRes() const override;
    void callAfterDelay (int milliseconds, std::function<void()> work) override;
    void postToMessageThread (std::function<void()> work) override;
};
