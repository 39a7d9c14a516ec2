/*
 * Holds the step-size names and their raw values as two parallel tables and converts between rows
 * and raws. Row to raw is a clamped index; raw to row is a binary search that picks the closer
 * neighbour.
 */
#include "data/params/A6StepSizes.h"

#include <algorithm>
#include <cstdlib>

namespace A6StepSizes
{
namespace
{
// Row r here names the value in row r of rawTable, so an insertion or a move must be made in both
// tables.
constexpr std::array<std::string_view, count> labelTable {
    "32ND TRIPLET",    "32ND NOTE", "16TH TRIPLET", "16TH NOTE",    "8TH TRIPLET", "DOT 16TH",  "8TH NOTE",
    "QUARTER TRIPLET", "DOT 8TH",   "QUARTER NOTE", "HALF TRIPLET", "DOT QUARTER", "HALF NOTE", "DOT HALF",
    "1 BAR",           "2 BARS",    "3 BARS",       "4 BARS",       "5 BARS",      "6 BARS",    "7 BARS",
    "8 BARS",          "9 BARS",    "10 BARS",      "11 BARS",      "12 BARS",     "13 BARS",   "14 BARS",
    "15 BARS",         "16 BARS",   "17 BARS",      "18 BARS",      "19 BARS",     "20 BARS",   "21 BARS",
    "22 BARS",         "23 BARS",   "24 BARS",      "32 BARS",      "40 BARS",     "48 BARS",   "56 BARS",
    "64 BARS",         "68 BARS",   "72 BARS",      "88 BARS",      "96 BARS",     "104 BARS",  "112 BARS",
    "120 BARS",        "124 BARS",
};

constexpr std::array<int, count> rawTable {
    0,    110,  373,  528,  703,  762,  808,  1087, 1137, 1327, 1393, 1429, 1594, 1618, 1715, 1729, 1839,
    1863, 1968, 1991, 2057, 2124, 2216, 2241, 2346, 2414, 2491, 2546, 2577, 2675, 2751, 2754, 2873, 2883,
    2963, 3028, 3111, 3153, 3257, 3265, 3372, 3450, 3462, 3542, 3608, 3771, 3820, 3854, 3946, 3987, 4059,
};

// Evaluated at compile time, so an equal or falling pair of neighbours stops the build.
constexpr bool strictlyRising()
{
    for (size_t i = 1; i < rawTable.size(); ++i)
        if (rawTable[i] <= rawTable[i - 1])
            return false;
    return true;
}
static_assert (strictlyRising(), "the nearest-row search relies on rising raw values");
} // namespace

const std::array<std::string_view, count>& labels()
{
    return labelTable;
}

const std::array<int, count>& rawValues()
{
    return rawTable;
}

int rawForRow (int row)
{
    return rawTable[static_cast<size_t> (std::clamp (row, 0, count - 1))];
}

int nearestRowForRaw (int raw)
{
    // Finds the first row whose raw is not below the input. Raw 400 lands on 528, and since 373 is
    // closer the result is row 2.
    const auto above = std::lower_bound (rawTable.begin(), rawTable.end(), raw);
    // Covers raws of 0 and below, and keeps the step back to the previous row inside the table.
    if (above == rawTable.begin())
        return 0;
    // Raws above 4059 have no upper neighbour, and the end iterator must not be read.
    if (above == rawTable.end())
        return count - 1;
    const auto below = above - 1;
    // A tie goes to the lower row.
    return static_cast<int> ((*above - raw < raw - *below ? above : below) - rawTable.begin());
}
} // namespace A6StepSizes
