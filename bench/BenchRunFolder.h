#pragma once

#include "TemporaryFolder.h"

// The files the benchmarks write go below a folder of the run's own, removed
// when the run ends, so two runs at once never share or delete each other's.
inline const juce::File& benchRunFolder()
{
    static const TemporaryFolder folder { "orvane-bench" };
    return folder.root;
}
