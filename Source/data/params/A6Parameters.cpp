/*
 * Answers lookups over the parameter table by id and by NRPN, names its two integer codes, and
 * clamps raw values. The pointer lookups wrap the index lookups, turning -1 into nullptr, so the
 * matching rule lives in one place. Id lookups go through a sorted index built once on first use,
 * while NRPN lookups scan the table itself. Callers get pointers into the shared constant table
 * and own nothing.
 */
#include "data/params/A6Parameters.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// The position in the list is the enum value, so a new kind needs its label at the same index.
constexpr std::array<const char*, 5> parameterKindLabels{"CONTINUOUS", "TOGGLE", "ENUM BUTTONS", "LATCHED BUTTON",
                                                         "MOMENTARY BUTTON"};

constexpr std::array<const char*, 18> valueCurveKindLabels{"LINEAR",
                                                           "SEMITONE DEAD ZONE",
                                                           "OSC CENTS LOWER DISPLAY",
                                                           "OSC FINE LOWER DISPLAY",
                                                           "A6 UNIPOLAR PERCENT",
                                                           "A6 BIPOLAR PERCENT",
                                                           "A6 MOD LEVEL",
                                                           "A6 ENVELOPE TIME",
                                                           "ENV 3 ATTACK LEVEL",
                                                           "TEMPO",
                                                           "TEMPO FIT",
                                                           "ARP LENGTH",
                                                           "UNISON X",
                                                           "PORTAMENTO TIME",
                                                           "SAMPLE/HOLD RATE",
                                                           "LFO RATE",
                                                           "FILTER FREQUENCY",
                                                           "FILTER RESONANCE"};

template <std::size_t N>
const char* labelOrUnknown (const std::array<const char*, N>& labels, int value)
{
    // The sign is tested first because a negative int cast to size_t becomes huge; together the
    // two tests keep the index inside the array. With 5 labels, 4 gives the last one and 5 gives
    // UNKNOWN.
    if (value < 0 || static_cast<std::size_t> (value) >= N)
        return "UNKNOWN";
    return labels[static_cast<std::size_t> (value)];
}

// Sorted (id, row) pairs: a program dump decode looks up over 200 ids, and a
// linear scan of the table for each would dominate the decoding time.
const std::vector<std::pair<std::string_view, int>>& rowsById()
{
    // The function-local static is filled on the first call and then shared; its initialisation is
    // thread-safe in C++. The views point at the table's own id strings and copy no text.
    static const auto rows = []
    {
        std::vector<std::pair<std::string_view, int>> sorted;
        sorted.reserve (a6Parameters.size());
        for (std::size_t i = 0; i < a6Parameters.size(); ++i)
            sorted.emplace_back (a6Parameters[i].id, static_cast<int> (i));
        // Pairs order by id first, which is the order the binary search in
        // findA6ParameterIndexById depends on.
        std::sort (sorted.begin(), sorted.end());
        return sorted;
    }();
    return rows;
}
} // namespace

const char* a6ParameterKindLabel (int kind) { return labelOrUnknown (parameterKindLabels, kind); }

const char* a6ValueCurveKindLabel (int valueCurveKind) { return labelOrUnknown (valueCurveKindLabels, valueCurveKind); }

int findA6ParameterIndexById (std::string_view id)
{
    // Ids are unique, so the sorted search finds the row a scan would.
    const auto& rows = rowsById();
    const auto it = std::lower_bound (rows.begin(), rows.end(), id,
                                      [] (const auto& row, std::string_view key) { return row.first < key; });
    // lower_bound stops at the first id not less than the key, which may be a different id or the
    // end, so equality must still be checked.
    return it != rows.end() && it->first == id ? it->second : -1;
}

int findA6ParameterIndexByNrpn (int nrpn)
{
    // Unwired rows store -1, so without this test a search for -1 would return the first unwired
    // row.
    if (nrpn < 0)
        return -1;
    for (std::size_t i = 0; i < a6Parameters.size(); ++i)
        if (a6Parameters[i].nrpn == nrpn)
            return static_cast<int> (i);
    return -1;
}

const A6ParameterInfo* findA6ParameterById (std::string_view id)
{
    const auto index = findA6ParameterIndexById (id);
    return index < 0 ? nullptr : &a6Parameters[static_cast<std::size_t> (index)];
}

const A6ParameterInfo* findA6ParameterByNrpn (int nrpn)
{
    const auto index = findA6ParameterIndexByNrpn (nrpn);
    return index < 0 ? nullptr : &a6Parameters[static_cast<std::size_t> (index)];
}

int clampA6ParameterRaw (const A6ParameterInfo& info, int raw)
{
    // std::clamp needs its low bound first, so the ends are ordered here and a row with rawMin
    // above rawMax still works.
    return std::clamp (raw, std::min (info.rawMin, info.rawMax), std::max (info.rawMin, info.rawMax));
}

bool isA6ParameterRawOn (const A6ParameterInfo& info, int raw)
{
    // Every in-range value other than offRaw counts as on, not just onRaw. With a range of 0..4095
    // and offRaw 0, raw 1 is on and raw -5 clamps to 0 and is off.
    return clampA6ParameterRaw (info, raw) != info.offRaw;
}
