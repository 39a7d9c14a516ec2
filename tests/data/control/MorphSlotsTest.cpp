#include "data/control/A6MorphSlots.h"

#include <gtest/gtest.h>

using Source = A6ParameterDetails::ParameterDetailsControlSource;
using Result = A6MorphSlots::AssignmentOutcome::Result;

namespace
{
const A6ParameterInfo& row (const char* id)
{
    for (const auto& info : a6Parameters)
        if (juce::String (info.id) == id)
            return info;
    throw std::runtime_error (id);
}

A6MorphSlots::MorphState waitingOn (int slot)
{
    A6MorphSlots::MorphState state;
    state.assignMode = true;
    state.waiting = true;
    state.waitingSlotIndex = slot;
    return state;
}

const A6ParameterInfo* firstRow (bool (*matches) (const A6ParameterInfo&))
{
    for (const auto& info : a6Parameters)
        if (matches (info))
            return &info;
    return nullptr;
}
} // namespace

TEST (MorphSlots, SwitchIsRefusedAndTheSlotKeepsWaiting)
{
    const auto* toggle =
        firstRow ([] (const A6ParameterInfo& i) { return i.kind != static_cast<int> (A6ParameterKind::continuous); });
    ASSERT_NE (toggle, nullptr);
    auto state = waitingOn (2);
    const auto outcome = A6MorphSlots::offerParameter (state, *toggle, toggle->onRaw, Source::app, true);
    EXPECT_EQ (outcome.result, Result::refused);
    EXPECT_EQ (outcome.logLine, "Morph assignment requires a continuous parameter.\n");
    EXPECT_TRUE (state.hasWaitingSlot());
    EXPECT_EQ (state.waitingSlotIndex, 2);
    EXPECT_EQ (state.slots[2].sourceKind, MorphSlot::SourceKind::none);
}

TEST (MorphSlots, ParameterWithoutNrpnIsSkipped)
{
    auto info = row ("filter1.frequency");
    info.nrpn = -1;
    auto state = waitingOn (0);
    const auto outcome = A6MorphSlots::offerParameter (state, info, 100, Source::app, true);
    EXPECT_EQ (outcome.result, Result::refused);
    EXPECT_EQ (outcome.logLine,
               "Morph assignment skipped: " + juce::String (info.name) + " does not have an A6 NRPN yet.\n");
    EXPECT_TRUE (state.hasWaitingSlot());
}

TEST (MorphSlots, ContinuousParameterBecomesTheSlot)
{
    const auto& info = row ("filter1.frequency");
    ASSERT_GE (info.nrpn, 0);
    auto state = waitingOn (1);
    state.slots[1].sourceKind = MorphSlot::SourceKind::interfaceNrpn;
    state.slots[1].interfaceName = "VOICE MIX LEVEL";
    state.slots[1].interfaceNrpn = 3072;
    state.slots[1].interfaceUsesPanDisplay = true;

    const auto outcome = A6MorphSlots::offerParameter (state, info, info.rawMax + 500, Source::app, true);
    EXPECT_EQ (outcome.result, Result::assigned);
    EXPECT_EQ (outcome.slotIndex, 1);
    EXPECT_EQ (outcome.logLine, "Assigned MORPH slot 2 to " + juce::String (info.name) + " (low "
                                    + juce::String (info.rawMin) + ", high " + juce::String (info.rawMax) + ").\n");
    const auto& slot = state.slots[1];
    EXPECT_TRUE (slot.isParameterSlotOf ("filter1.frequency"));
    EXPECT_TRUE (slot.interfaceName.isEmpty());
    EXPECT_EQ (slot.interfaceNrpn, -1);
    EXPECT_FALSE (slot.interfaceUsesPanDisplay);
    EXPECT_EQ (slot.lowRaw, info.rawMin);
    EXPECT_EQ (slot.highRaw, info.rawMax);
    EXPECT_EQ (slot.currentRaw, info.rawMax);
    EXPECT_TRUE (state.assignMode);
    EXPECT_FALSE (state.waiting);
    EXPECT_EQ (state.waitingSlotIndex, -1);
}

TEST (MorphSlots, OnlyAWindowChangeWithAssignmentAllowedIsOffered)
{
    const auto& info = row ("filter1.frequency");
    const std::pair<Source, bool> cases[] = {
        { Source::a6Midi, true }, { Source::macro, true }, { Source::morph, true }, { Source::app, false }
    };
    for (const auto& [source, allow] : cases)
    {
        auto state = waitingOn (3);
        const auto outcome = A6MorphSlots::offerParameter (state, info, 10, source, allow);
        EXPECT_EQ (outcome.result, Result::notOffered);
        EXPECT_TRUE (outcome.logLine.isEmpty());
        EXPECT_TRUE (state.hasWaitingSlot());
        EXPECT_EQ (state.slots[3].sourceKind, MorphSlot::SourceKind::none);
    }

    // No slot waits: nothing happens, so a waiting macro may take the parameter.
    auto notWaiting = waitingOn (0);
    notWaiting.waiting = false;
    for (auto state : { A6MorphSlots::MorphState {}, waitingOn (4), waitingOn (-1), notWaiting })
    {
        EXPECT_EQ (A6MorphSlots::offerParameter (state, info, 10, Source::app, true).result, Result::notOffered);
    }
}

TEST (MorphSlots, MirrorAndKnobPositions)
{
    const auto& info = row ("filter1.frequency");
    A6MorphSlots::MorphState state;
    state.slots[0] = {
        MorphSlot::SourceKind::parameter, info.id, {}, -1, false, info.rawMin - 10, info.rawMax + 10, 0
    };
    state.slots[2] = state.slots[0];
    state.slots[3] = { MorphSlot::SourceKind::parameter, "osc1.cents", {}, -1, false, 0, 7, 3 };

    EXPECT_TRUE (A6MorphSlots::mirrorParameter (state, info, info.rawMax + 1));
    for (auto i : { 0, 2 })
    {
        EXPECT_EQ (state.slots[(size_t) i].lowRaw, info.rawMin);
        EXPECT_EQ (state.slots[(size_t) i].highRaw, info.rawMax);
        EXPECT_EQ (state.slots[(size_t) i].currentRaw, info.rawMax);
    }
    EXPECT_EQ (state.slots[3].currentRaw, 3);
    EXPECT_FALSE (A6MorphSlots::mirrorParameter (state, row ("osc1.semitone"), 5));

    const MorphSlot slot { MorphSlot::SourceKind::parameter, "x", {}, -1, false, 1000, 0, 0 };
    EXPECT_EQ (A6MorphSlots::rawForKnobPosition (slot, 0), 1000);
    EXPECT_EQ (A6MorphSlots::rawForKnobPosition (slot, 25), 750);
    EXPECT_EQ (A6MorphSlots::rawForKnobPosition (slot, 100), 0);
    EXPECT_EQ (A6MorphSlots::rawForKnobPosition (slot, 140), 0);
}
