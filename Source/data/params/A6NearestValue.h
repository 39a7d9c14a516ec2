#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

// The index of the value nearest to `raw`; the earlier index wins a tie, so a
// raw value halfway between two entries reads as the lower entry of a rising
// table. An empty table gives 0. Distances are taken in 64 bits, so no raw
// value can overflow them.
inline int a6NearestValueIndex (std::span<const int> values, int raw)
{
    const auto distance = [raw] (int value) { return std::llabs (static_cast<std::int64_t> (value) - raw); };
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (distance (values[i]) < distance (values[best]))
            best = i;
    return static_cast<int> (best);
}
