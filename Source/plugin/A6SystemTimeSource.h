#pragma once

#include "data/util/A6TimeSource.h"

#include <memory>

// The clocks, timers and message queue of JUCE: what the window runs on
// outside tests.
std::unique_ptr<A6TimeSource> createSystemTimeSource();
