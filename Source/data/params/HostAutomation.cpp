#include "data/params/A6HostAutomationTargets.h"

#include "data/params/A6NearestValue.h"

#include <cmath>
#include <unordered_map>

namespace HostAutomation
{
bool isChoiceRow (const HostAutomationTarget& row)
{
    return row.valueCount > 0 && row.valueLabels != nullptr && row.rawValues != nullptr;
}

int nearestChoiceIndex (const HostAutomationTarget& row, int raw)
{
    if (row.valueCount <= 0 || row.rawValues == nullptr)
        return 0;

    return a6NearestValueIndex ({row.rawValues, static_cast<std::size_t> (row.valueCount)}, raw);
}

int defaultHostValue (const HostAutomationTarget& row)
{
    if (isChoiceRow (row))
        return nearestChoiceIndex (row, row.defaultValue);
    return juce::jlimit (row.min, row.max, row.defaultValue);
}

int rawFromHostValue (const HostAutomationTarget& row, float normalised)
{
    // The host parameter's own conversion, step for step: JUCE's integer and
    // choice parameters scale in single precision and round with
    // juce::roundToInt, which takes a half to the even neighbour (1228.5 is
    // 1228). Rounded any other way, the host's text and the value the window
    // applies and saves would part on every half.
    // jlimit lets a NaN through, and converting one to int is undefined.
    const auto x = std::isnan (normalised) ? 0.0f : juce::jlimit (0.0f, 1.0f, normalised);
    const auto scaled = [x] (float start, float end) { return juce::jlimit (start, end, x * (end - start) + start); };
    if (isChoiceRow (row))
        return row.rawValues[juce::jlimit (0, row.valueCount - 1,
                                           juce::roundToInt (scaled (0.0f, (float) (row.valueCount - 1))))];
    if (row.max <= row.min)
        return row.min;
    return juce::jlimit (row.min, row.max, juce::roundToInt (scaled ((float) row.min, (float) row.max)));
}

float hostValueFromRaw (const HostAutomationTarget& row, int raw)
{
    if (isChoiceRow (row) && row.valueCount >= 2)
        return (float) nearestChoiceIndex (row, raw) / (float) (row.valueCount - 1);
    if (row.max <= row.min)
        return 0.0f;
    return juce::jlimit (0.0f, 1.0f, (float) (raw - row.min) / (float) (row.max - row.min));
}

namespace
{
// Rows by one of their ids, built once: the table is constant, and the main
// window reports every edit through here.
template <const char* HostAutomationTarget::*id>
int findRowBy (const juce::String& key)
{
    static const auto rowById = []
    {
        std::unordered_map<std::string, int> map;
        for (int i = 0; i < hostAutomationTargetCount; ++i)
            map.emplace (hostAutomationTargets[(size_t) i].*id, i);
        return map;
    }();

    const auto found = rowById.find (key.toStdString());
    return found == rowById.end() ? -1 : found->second;
}
} // namespace

int findRowForTarget (const juce::String& targetId)
{
    return findRowBy<&HostAutomationTarget::targetId> (targetId);
}

int findRowForParameterId (const juce::String& parameterId)
{
    return findRowBy<&HostAutomationTarget::parameterId> (parameterId);
}
} // namespace HostAutomation
