#pragma once

#include "data/params/A6Parameters.h"
#include "data/params/A6ValueCurves.h"

#include <array>

// One spread of raw values over the 233 parameter rows, and the value model's full
// refresh of those rows, which other benchmarks of per-row work compare against.
namespace ParameterRowValues
{
inline std::array<int, a6ParameterCount> rawValues()
{
    std::array<int, a6ParameterCount> values {};
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const auto& info = a6Parameters[i];
        values[i] =
            info.rawMin + static_cast<int> ((i * 1237) % static_cast<std::size_t> (info.rawMax - info.rawMin + 1));
    }
    return values;
}

// Every row's raw value becomes its display text and the text is read back to a raw value.
inline long long refreshThroughValueModel (const std::array<int, a6ParameterCount>& values)
{
    long long sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const auto& info = a6Parameters[i];
        const auto text = juce::String (a6RawToDisplayValue (info, values[i]), info.decimals);
        sum += a6DisplayValueToRaw (info, text.getDoubleValue());
    }
    return sum;
}
} // namespace ParameterRowValues
