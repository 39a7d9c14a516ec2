/*
 * Turns menu ids, curve indexes and the trigger level into raw values with stateless functions.
 * Out-of-range selections are clamped or given a default before a table is indexed, so callers may
 * pass a menu's "nothing selected" id.
 */
#include "data/params/A6PerformanceRules.h"

#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueText.h"

#include <cmath>

namespace A6PerformanceRules
{
namespace
{
int curveIndexOrLinear (int index) noexcept
{
    return index >= 0 && index < curveCount ? index : 0;
}
} // namespace

int indexSpreadValue (int itemCount, int selectedIndex) noexcept
{
    // Also keeps the divisor below from being zero.
    if (itemCount < 2)
        return 0;
    // With 3 items, index 1 gives 2047.5 and so 2048; index 2 gives 4095.
    const auto index = juce::jlimit (0, itemCount - 1, selectedIndex);
    // std::round takes halves away from zero.
    return juce::jlimit (0, 4095, (int) std::round (index * 4095.0 / (itemCount - 1)));
}

int targetValue (int selectedId) noexcept
{
    return selectedId >= 2 && selectedId <= 4 ? (selectedId - 1) * 1024 : 0;
}

int stepSizeValue (int selectedId) noexcept
{
    // Menu ids start at 1 and rows at 0: id 10 reads row 9, raw 1327, and id 0 is held to row 0.
    return A6StepSizes::rawForRow (juce::jlimit (0, A6StepSizes::count - 1, selectedId - 1));
}

int stepSizeMenuIdAfterRebuild (int rememberedId) noexcept
{
    return rememberedId >= 1 && rememberedId <= A6StepSizes::count ? rememberedId : A6StepSizes::quarterNoteId;
}

int arpTriggerLevelValue (double level) noexcept
{
    // Replaced before the cast, since converting NaN to int is undefined. Level 0 later gives
    // 2047.5, sent as 2048.
    if (! std::isfinite (level))
        level = -100.0;
    const auto limited = juce::jlimit (-100.0, 100.0, level);
    return juce::jlimit (0, 4095, (int) std::round ((limited + 100.0) / 200.0 * 4095.0));
}

juce::String arpTriggerLevelText (double level)
{
    return juce::String ((int) std::round (std::isfinite (level) ? level : 0.0));
}

juce::String curveName (int index)
{
    return A6ValueText::envelopeCurveLabels[(size_t) curveIndexOrLinear (index)];
}

int curveValue (int index) noexcept
{
    return A6ValueText::envelopeCurveRawValues[(size_t) curveIndexOrLinear (index)];
}

int nextCurveIndex (int index) noexcept
{
    // Index 8 wraps to 0; index -1 counts as 0 and so moves to 1.
    return (curveIndexOrLinear (index) + 1) % curveCount;
}
} // namespace A6PerformanceRules
