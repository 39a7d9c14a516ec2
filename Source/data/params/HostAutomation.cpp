#include "data/params/A6HostAutomationTargets.h"

#include "data/control/A6MidiControlModValues.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/params/A6NearestValue.h"

#include <cmath>
#include <unordered_map>
#include <vector>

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
    return hostValueForStart (row, row.defaultValue);
}

int hostValueForStart (const HostAutomationTarget& row, int raw)
{
    if (isChoiceRow (row))
        return nearestChoiceIndex (row, raw);
    return juce::jlimit (row.min, row.max, raw);
}

namespace
{
// What a mod row's target id says, parsed once per row: the rows are
// constant, and the message thread converts through here for every value the
// host plays.
struct ParsedTarget
{
    std::optional<A6MidiControlTargets::ModTarget> modField;
};

const ParsedTarget& parsedTargetOf (const HostAutomationTarget& row)
{
    static const auto parsed = []
    {
        std::vector<ParsedTarget> targets ((size_t) hostAutomationTargetCount);
        for (size_t i = 0; i < targets.size(); ++i)
        {
            const juce::String id (hostAutomationTargets[i].targetId);
            if (id.startsWith (A6MidiControlTargets::modPrefix))
                targets[i].modField = A6MidiControlTargets::getMidiControlModTarget (id);
        }
        return targets;
    }();
    static const ParsedTarget none;
    const auto index = &row - hostAutomationTargets.data();
    return juce::isPositiveAndBelow (index, (std::ptrdiff_t) parsed.size()) ? parsed[(size_t) index] : none;
}

int heldRawOfModField (const A6MidiControlTargets::ModTarget& target, int raw)
{
    using namespace A6MidiControlTargets;
    const auto given = juce::jlimit (target.minRaw, target.maxRaw, raw);
    if (target.field == A6ModRouting::ControlField::enable)
        return given;
    // Only the field's own member of the routing decides its value.
    const auto routing = applyRawToModField (target.tabName, target.field, given, ModRouting {});
    const auto held = getModFieldRawValue (target.tabName, target.field, routing);
    return held.has_value() ? juce::jlimit (target.minRaw, target.maxRaw, *held) : given;
}

} // namespace

// Every control the selected effect decides (a grid cell) holds every raw
// value, so the selected effect no longer changes what a row holds.
int heldRaw (const HostAutomationTarget& row, int raw, int)
{
    if (isChoiceRow (row))
        return row.rawValues[nearestChoiceIndex (row, raw)];

    const auto given = juce::jlimit (row.min, row.max, raw);
    const auto& target = parsedTargetOf (row);
    if (target.modField.has_value())
        return juce::jlimit (row.min, row.max, heldRawOfModField (*target.modField, given));
    return given;
}

int stepRawFromHostValue (const HostAutomationTarget& row, float normalised)
{
    // The host parameter's own conversion, step for step: JUCE's integer and
    // choice parameters scale in single precision and round with
    // juce::roundToInt, which takes a half to the even neighbour (1228.5 is
    // 1228); a row whose halves round up has a parameter that rounds as
    // snapToRangeStep does. Rounded any other way, the host's text and the
    // value the window applies and saves would part on every half.
    // jlimit lets a NaN through, and converting one to int is undefined.
    const auto x = std::isnan (normalised) ? 0.0f : juce::jlimit (0.0f, 1.0f, normalised);
    const auto scaled = [x] (float start, float end) { return juce::jlimit (start, end, x * (end - start) + start); };
    if (isChoiceRow (row))
        return row.rawValues[juce::jlimit (0, row.valueCount - 1,
                                           juce::roundToInt (scaled (0.0f, (float) (row.valueCount - 1))))];
    if (row.max <= row.min)
        return row.min;
    return juce::jlimit (row.min, row.max, (int) snapToRangeStep (row, scaled ((float) row.min, (float) row.max)));
}

float snapToRangeStep (const HostAutomationTarget& row, float scaled)
{
    const auto v = juce::jlimit ((float) row.min, (float) row.max, scaled);
    // Both in single precision, as the host parameter holds its value.
    return row.halvesRoundUp ? std::floor (v + 0.5f) : (float) juce::roundToInt (v);
}

int rawFromHostValue (const HostAutomationTarget& row, float normalised, int selectedEffect)
{
    return heldRaw (row, stepRawFromHostValue (row, normalised), selectedEffect);
}

float hostValueFromRaw (const HostAutomationTarget& row, int raw)
{
    if (isChoiceRow (row) && row.valueCount >= 2)
        return (float) nearestChoiceIndex (row, raw) / (float) (row.valueCount - 1);
    if (row.max <= row.min)
        return 0.0f;
    return juce::jlimit (0.0f, 1.0f, (float) (raw - row.min) / (float) (row.max - row.min));
}

int effectSelectionRow()
{
    static const auto row =
        findRowForTarget (A6MidiControlTargets::getMidiControlInterfaceTargetId (A6DigitalEffects::selectionNrpn));
    return row;
}

int selectedEffectForHostValue (float normalised)
{
    const auto effectRow = effectSelectionRow();
    if (effectRow < 0)
        return 0;
    const auto& row = hostAutomationTargets[(size_t) effectRow];
    return nearestChoiceIndex (row, rawFromHostValue (row, normalised));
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
