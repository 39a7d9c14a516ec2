#include "data/control/A6MorphSlots.h"

#include <cmath>

namespace A6MorphSlots
{
bool MorphState::hasWaitingSlot() const
{
    return assignMode && waiting && waitingSlotIndex >= 0 && waitingSlotIndex < slotCount;
}

AssignmentOutcome offerParameter (MorphState& state, const A6ParameterInfo& info, int raw,
                                  A6ParameterDetails::ParameterDetailsControlSource source, bool allowAssignment)
{
    AssignmentOutcome outcome;
    if (source != A6ParameterDetails::ParameterDetailsControlSource::app || ! allowAssignment
        || ! state.hasWaitingSlot())
        return outcome;

    outcome.slotIndex = state.waitingSlotIndex;
    if (info.kind != static_cast<int> (A6ParameterKind::continuous))
    {
        outcome.result = AssignmentOutcome::Result::refused;
        outcome.logLine = "Morph assignment requires a continuous parameter.\n";
        return outcome;
    }
    if (info.nrpn < 0)
    {
        outcome.result = AssignmentOutcome::Result::refused;
        outcome.logLine = "Morph assignment skipped: " + juce::String (info.name) + " does not have an A6 NRPN yet.\n";
        return outcome;
    }

    auto& slot = state.slots[(size_t) state.waitingSlotIndex];
    slot.sourceKind = MorphSlot::SourceKind::parameter;
    slot.parameterId = info.id;
    slot.interfaceName.clear();
    slot.interfaceNrpn = -1;
    slot.interfaceUsesPanDisplay = false;
    slot.lowRaw = info.rawMin;
    slot.highRaw = info.rawMax;
    slot.currentRaw = juce::jlimit (info.rawMin, info.rawMax, raw);
    state.waiting = false;
    state.waitingSlotIndex = -1;

    outcome.result = AssignmentOutcome::Result::assigned;
    outcome.logLine = "Assigned MORPH slot " + juce::String (outcome.slotIndex + 1) + " to " + juce::String (info.name)
                      + " (low " + juce::String (info.rawMin) + ", high " + juce::String (info.rawMax) + ").\n";
    return outcome;
}

bool mirrorParameter (MorphState& state, const A6ParameterInfo& info, int raw)
{
    auto any = false;
    const auto lowest = juce::jmin (info.rawMin, info.rawMax);
    const auto highest = juce::jmax (info.rawMin, info.rawMax);
    for (auto& slot : state.slots)
    {
        if (! slot.isParameterSlotOf (info.id))
            continue;
        slot.lowRaw = juce::jlimit (lowest, highest, slot.lowRaw);
        slot.highRaw = juce::jlimit (lowest, highest, slot.highRaw);
        slot.currentRaw = juce::jlimit (lowest, highest, raw);
        any = true;
    }
    return any;
}

int rawForKnobPosition (const MorphSlot& slot, double knobPosition)
{
    const auto position = juce::jlimit (0.0, 100.0, knobPosition);
    return static_cast<int> (std::lround (slot.lowRaw + (slot.highRaw - slot.lowRaw) * position / 100.0));
}
} // namespace A6MorphSlots
