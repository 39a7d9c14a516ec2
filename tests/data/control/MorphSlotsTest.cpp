#include "SimulatedTimeSource.h"
#include "data/control/A6MorphSendPacer.h"
#include "data/control/A6MorphSlots.h"
#include "data/params/A6ControlValues.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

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
    state.selectedSlotIndex = slot;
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
    EXPECT_EQ (state.selectedSlotIndex, 2);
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
    EXPECT_EQ (state.selectedSlotIndex, 1) << "the slot stays selected, no longer armed";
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

//==============================================================================
// Application, endpoints, presses, RANDOM, SHUFFLE, texts

namespace MorphCoreTestFile
{
using namespace A6MorphSlots;

MorphSlot parameterSlot (const char* id, int low, int high, int current = 0)
{
    return { MorphSlot::SourceKind::parameter, id, {}, -1, false, low, high, current };
}

MorphSlot interfaceSlot (const char* name, int nrpn, bool pan, int low = 0, int high = 4095, int current = 0)
{
    return { MorphSlot::SourceKind::interfaceNrpn, {}, name, nrpn, pan, low, high, current };
}

// Controls for every table row, at the values the test sets; effect cells by NRPN.
struct MorphTargetsForTest
{
    std::map<juce::String, int> raws;
    std::map<int, juce::String> effectCells;

    TargetLookup lookup()
    {
        TargetLookup l;
        l.findParameter = [] (const juce::String& id) { return findA6ParameterById (id.toStdString()); };
        l.parameterRaw = [this] (const juce::String& id) { return raws[id]; };
        l.effectCellMatches = [this] (int nrpn, const juce::String& name)
        { return effectCells.count (nrpn) != 0 && effectCells[nrpn].equalsIgnoreCase (name); };
        return l;
    }
};

// Draws in order from a list, like a seeded generator would.
RandomSource drawsFrom (std::vector<int> draws)
{
    auto next = std::make_shared<size_t> (0);
    return [draws, next] (int count) { return draws[(*next)++ % draws.size()] % count; };
}
} // namespace MorphCoreTestFile

using namespace MorphCoreTestFile;

TEST (MorphCore, ApplicationWritesOnlyChangedSlotsHeldToTheirRange)
{
    MorphTargetsForTest targets;
    MorphState state;
    state.slots[0] = interfaceSlot ("VOICE MIX LEVEL", 3072, false, 0, 4095, 0);
    state.slots[1] = parameterSlot ("env1.keybase", 0, 127);
    state.slots[2] = parameterSlot ("no.such.parameter", 0, 100);
    state.slots[3] = parameterSlot ("filter1.frequency", 100, 0); // runs backwards
    targets.raws["filter1.frequency"] = 75;

    const auto resolved = resolveSlotTargets (state.slots, targets.lookup());
    EXPECT_FALSE (resolved[2].found) << "a slot whose parameter has no control is skipped";

    const auto at = [&] (double knob)
    {
        std::map<int, int> raws;
        const auto plan = planApplication (state.slots, resolved, knob);
        for (int i = 0; i < plan.count; ++i)
            raws[plan.changes[(size_t) i].slot] = plan.changes[(size_t) i].raw;
        return raws;
    };
    // Knob 50 on 0..4095: round(2047.5) = 2048; 0..127 at 25: round(31.75) = 32.
    EXPECT_EQ (at (50)[0], 2048);
    EXPECT_EQ (at (25)[1], 32);
    // The backwards slot at 25 computes 75, the value in force: nothing is sent.
    EXPECT_EQ (at (25).count (3), 0u);
    EXPECT_EQ (at (100)[3], 0);
    // Beyond the knob's range the position is held to 0..100.
    EXPECT_EQ (at (250)[1], 127);

    // A slot whose endpoints lie outside its parameter's range is held to it.
    state.slots[1].highRaw = 500;
    EXPECT_EQ (planApplication (state.slots, resolveSlotTargets (state.slots, targets.lookup()), 100).changes[1].raw,
               127);
}

TEST (MorphCore, ADigitalEffectSlotDrivesOnlyTheCellItWasTakenFrom)
{
    MorphTargetsForTest targets;
    MorphState state;
    state.slots[0] = interfaceSlot ("HALL DECAY", 3610, false, 0, 4095, 0);
    // Another effect is selected: its cell on 3610 has another name.
    targets.effectCells[3610] = "PREDELAY";
    auto resolved = resolveSlotTargets (state.slots, targets.lookup());
    EXPECT_FALSE (resolved[0].found);
    EXPECT_EQ (planApplication (state.slots, resolved, 100).count, 0);
    EXPECT_EQ (slotText (state.slots[0], resolved[0]), "ASSIGNMENT NOT FOUND");

    targets.effectCells[3610] = "Hall Decay";
    resolved = resolveSlotTargets (state.slots, targets.lookup());
    ASSERT_TRUE (resolved[0].found);
    EXPECT_EQ (planApplication (state.slots, resolved, 100).changes[0].raw, 4095);

    // The effects interface outside the grid has no such guard.
    state.slots[1] = interfaceSlot ("ANALOG DISTORTION SEND", 3331, false);
    EXPECT_TRUE (resolveSlotTarget (state.slots[1], targets.lookup()).found);
}

TEST (MorphCore, TypedEndpointsAndRightDrags)
{
    const auto pan = interfaceSlot ("VOICE MIX PAN", 3073, true);
    const auto level = interfaceSlot ("VOICE MIX LEVEL", 3072, false);
    const auto typed = [] (const MorphSlot& slot, const char* text) -> std::optional<int>
    {
        const auto value = parseEndpointText (slot, text, nullptr);
        if (! value.has_value())
            return std::nullopt;
        return rawForEndpointDisplayValue (slot, *value, nullptr);
    };
    const std::tuple<const MorphSlot*, const char*, std::optional<int>> cases[] = {
        { &pan, "L 25", 1536 },  { &pan, "l25", 1536 },    { &pan, " C ", 2048 }, { &pan, "R 100", 4095 },
        { &pan, "25", 2559 },    { &pan, "0.4", 2048 },    { &pan, "X", {} },     { &pan, "L", {} },
        { &level, "25%", 1024 }, { &level, "150", 4095 }, { &level, "-3", 0 },   { &level, "loud", {} },
    };
    for (const auto& [slot, text, raw] : cases)
        EXPECT_EQ (typed (*slot, text), raw) << text;

    // A parameter endpoint reads the parameter's display value.
    const auto* frequency = findA6ParameterById ("osc1.pwm");
    ASSERT_NE (frequency, nullptr);
    const auto slot = parameterSlot ("osc1.pwm", 0, 4095);
    const auto value = parseEndpointText (slot, "50", frequency);
    ASSERT_TRUE (value.has_value());
    EXPECT_EQ (rawForEndpointDisplayValue (slot, *value, frequency), A6ControlValues::displayToRaw (*frequency, 50.0));
    EXPECT_FALSE (parseEndpointText (slot, "50", nullptr).has_value()) << "no control, no value";
    EXPECT_FALSE (parseEndpointText (MorphSlot {}, "50", frequency).has_value());

    // Dragging one step per 7 pixels: a parameter with two decimals and no step moves
    // by hundredths, an interface slot by whole units.
    auto twoDecimals = *frequency;
    twoDecimals.displayStep = 0.0;
    twoDecimals.decimals = 2;
    EXPECT_NEAR (draggedEndpointDisplayValue (10.0, 21.0, &twoDecimals), 10.03, 1e-9);
    EXPECT_DOUBLE_EQ (draggedEndpointDisplayValue (10.0, 3.0, &twoDecimals), 10.0);
    EXPECT_DOUBLE_EQ (draggedEndpointDisplayValue (10.0, -14.0, nullptr), 8.0);
}

TEST (MorphCore, EndpointsAreStoredWithinTheSlotsLimitsAndFlipped)
{
    const auto* keybase = findA6ParameterById ("env1.keybase");
    ASSERT_NE (keybase, nullptr);
    MorphState state;
    state.slots[0] = parameterSlot ("env1.keybase", 0, 100);
    state.slots[1] = interfaceSlot ("VOICE MIX LEVEL", 3072, false);

    EXPECT_TRUE (storeEndpointRaw (state, 4, 500, keybase));
    EXPECT_EQ (state.slots[0].highRaw, 127) << "held to the parameter's range";
    EXPECT_FALSE (storeEndpointRaw (state, 4, 127, keybase)) << "the same value stores nothing";
    EXPECT_TRUE (storeEndpointRaw (state, 1, 9000, nullptr));
    EXPECT_EQ (state.slots[1].lowRaw, 4095);
    // A slot that drives nothing has the limits 0..0.
    EXPECT_TRUE (storeEndpointRaw (state, 2 + 4, 5, nullptr) == false);
    EXPECT_FALSE (storeEndpointRaw (state, 8, 1, nullptr));

    EXPECT_TRUE (flipSlotEndpoints (state, 0));
    EXPECT_EQ (state.slots[0].lowRaw, 127);
    EXPECT_EQ (state.slots[0].highRaw, 0);
    EXPECT_FALSE (flipSlotEndpoints (state, 2)) << "an empty slot has nothing to flip";
}

TEST (MorphCore, PressesFollowTheModes)
{
    MorphState state;
    state.slots[1] = interfaceSlot ("VOICE MIX LEVEL", 3072, false);

    // Outside assign mode: FLIP arms flip mode, a click on an assigned slot flips it.
    pressFlipOrClear (state);
    EXPECT_TRUE (state.flipMode);
    EXPECT_EQ (pressSlotText (state, 0).flipSlot, -1) << "an empty slot is not flipped";
    EXPECT_TRUE (state.flipMode);
    EXPECT_EQ (pressSlotText (state, 1).flipSlot, 1);
    EXPECT_FALSE (state.flipMode);
    pressFlipOrClear (state);
    EXPECT_EQ (pressEndpointInFlipMode (state, 5), 1) << "the high endpoint of slot 2";
    // A plain click selects an assigned slot.
    EXPECT_TRUE (pressSlotText (state, 1).redraw);
    EXPECT_EQ (state.selectedSlotIndex, 1);

    // In assign mode a click arms the slot; CLEAR then clears the next one clicked.
    setAssignMode (state, true);
    EXPECT_EQ (state.selectedSlotIndex, -1);
    pressSlotText (state, 3);
    EXPECT_TRUE (state.hasWaitingSlot());
    pressFlipOrClear (state);
    EXPECT_TRUE (state.clearMode);
    EXPECT_FALSE (state.waiting);
    // Clicking an empty slot in clear mode ends clear mode without clearing anything.
    EXPECT_FALSE (pressSlotText (state, 0).clearedAssignedSlot);
    EXPECT_FALSE (state.clearMode);
    pressFlipOrClear (state);
    EXPECT_TRUE (pressSlotText (state, 1).clearedAssignedSlot);
    EXPECT_FALSE (state.slots[1].isAssigned());
    // Nothing assigned: neither mode can start.
    pressFlipOrClear (state);
    EXPECT_FALSE (state.clearMode);
    setAssignMode (state, false);
    pressFlipOrClear (state);
    EXPECT_FALSE (state.flipMode);
}

TEST (MorphCore, RandomNeverPicksPerformanceOrEnvelopeRowsNorRepeats)
{
    std::vector<RandomCandidate> candidates;
    for (const auto& info : a6Parameters)
        if (isRandomParameterCandidate (info))
        {
            EXPECT_NE (info.page, 0) << info.id;
            EXPECT_NE (info.page, 5) << info.id;
            EXPECT_EQ (info.kind, static_cast<int> (A6ParameterKind::continuous)) << info.id;
            candidates.push_back (makeParameterCandidate (info, info.rawMin));
        }
    ASSERT_GT (candidates.size(), 40u);

    juce::Random seeded (4242);
    for (int run = 0; run < 50; ++run)
    {
        MorphState state;
        ASSERT_TRUE (randomAssignSlots (state, candidates, [&seeded] (int n) { return seeded.nextInt (n); }));
        juce::StringArray picked;
        for (const auto& slot : state.slots)
        {
            ASSERT_TRUE (slot.isParameterSlot());
            const auto* info = findA6ParameterById (slot.parameterId.toStdString());
            ASSERT_NE (info, nullptr);
            EXPECT_TRUE (isRandomParameterCandidate (*info));
            EXPECT_EQ (slot.lowRaw, info->rawMin);
            EXPECT_EQ (slot.highRaw, info->rawMax);
            picked.addIfNotAlreadyThere (slot.parameterId);
        }
        EXPECT_EQ (picked.size(), 4) << "no candidate twice in one run";
    }
}

TEST (MorphCore, RandomWithTwoCandidatesFillsTwoSlotsAndShuffleSkipsEmptySlots)
{
    MorphState state;
    state.slots[2] = parameterSlot ("filter1.frequency", 1, 2);
    state.slots[3] = parameterSlot ("osc1.pwm", 3, 4);
    state.assignMode = true;
    state.clearMode = true;
    state.selectedSlotIndex = 2;

    RandomCandidate pan;
    pan.interfaceName = "VOICE MIX PAN";
    pan.interfaceNrpn = 3073;
    pan.currentRaw = 9000;
    pan.usesPanDisplay = true;
    const std::vector<RandomCandidate> two { makeParameterCandidate (*findA6ParameterById ("osc2.pwm"), 7), pan };
    ASSERT_TRUE (randomAssignSlots (state, two, drawsFrom ({ 1, 0 })));
    EXPECT_TRUE (state.slots[0].isInterfaceSlot());
    EXPECT_EQ (state.slots[0].currentRaw, 4095) << "held to 0..4095";
    EXPECT_TRUE (state.slots[0].interfaceUsesPanDisplay);
    EXPECT_TRUE (state.slots[1].isParameterSlotOf ("osc2.pwm"));
    EXPECT_EQ (state.slots[1].currentRaw, 7);
    EXPECT_TRUE (state.slots[2].isParameterSlotOf ("filter1.frequency")) << "slots 3 and 4 keep their targets";
    EXPECT_EQ (state.slots[3].lowRaw, 3);
    EXPECT_TRUE (state.assignMode);
    EXPECT_FALSE (state.clearMode);
    EXPECT_EQ (state.selectedSlotIndex, -1);

    // No candidate: nothing changes.
    const auto before = state.slots[0].interfaceNrpn;
    EXPECT_FALSE (randomAssignSlots (state, {}, drawsFrom ({ 0 })));
    EXPECT_EQ (state.slots[0].interfaceNrpn, before);

    // SHUFFLE: two draws per assigned slot, low first; empty slots draw nothing.
    MorphState shuffled;
    shuffled.slots[1] = parameterSlot ("env1.keybase", 0, 0);
    shuffled.slots[3] = interfaceSlot ("VOICE MIX LEVEL", 3072, false);
    std::vector<int> asked;
    const RandomSource recording = [&asked] (int n)
    {
        asked.push_back (n);
        return n - 1 - (int) asked.size() % 2;
    };
    shuffleSlotEndpoints (shuffled, [] (const juce::String& id) { return findA6ParameterById (id.toStdString()); },
                          recording);
    EXPECT_EQ (asked, (std::vector<int> { 128, 128, 4096, 4096 }));
    EXPECT_EQ (shuffled.slots[1].lowRaw, 126);
    EXPECT_EQ (shuffled.slots[1].highRaw, 127);
    EXPECT_FALSE (shuffled.slots[0].isAssigned());
    EXPECT_EQ (shuffled.slots[0].lowRaw, 0);
}

TEST (MorphCore, TextsAndLookOfTheTool)
{
    MorphTargetsForTest targets;
    MorphState state;
    state.slots[0] = interfaceSlot ("Voice Mix Pan", 3073, true, 0, 4095, 1023);
    state.slots[1] = parameterSlot ("filter1.frequency", 0, 4095, 4095);
    state.slots[2] = parameterSlot ("gone.parameter", 0, 10);
    targets.raws["filter1.frequency"] = 4095;
    const auto resolved = resolveSlotTargets (state.slots, targets.lookup());

    EXPECT_EQ (endpointText (state.slots[0], false, nullptr), "L 100.0");
    EXPECT_EQ (endpointText (state.slots[0], true, nullptr), "R 100.0");
    EXPECT_EQ (slotText (state.slots[0], resolved[0]), "VOICE MIX PAN\nL 50.0");
    EXPECT_TRUE (slotText (state.slots[1], resolved[1]).startsWith ("FREQUENCY\n"));
    EXPECT_EQ (slotText (state.slots[2], resolved[2]), "ASSIGNMENT NOT FOUND");
    EXPECT_EQ (endpointText (state.slots[2], false, resolved[2].info), "--");
    EXPECT_EQ (slotText (state.slots[3], resolved[3]), "OFF");
    const auto unnamed = interfaceSlot ("", 3331, false, 0, 0, 4095);
    EXPECT_EQ (slotText (unnamed, resolveSlotTarget (unnamed, targets.lookup())), "NRPN 3331\n100.0");

    auto look = computeToolLook (state, resolved);
    EXPECT_EQ (look.firstButtonText, "FLIP");
    EXPECT_EQ (look.thirdButtonText, "SHUFFLE");
    EXPECT_TRUE (look.firstButtonEnabled);
    EXPECT_EQ (look.slots[3].text, "OFF");
    EXPECT_FALSE (look.slots[3].active);
    EXPECT_TRUE (look.endpoints[4].editable);

    // Assign mode with slot 2 armed: the other slots dim, the armed one asks for a parameter.
    setAssignMode (state, true);
    pressSlotText (state, 1);
    look = computeToolLook (state, resolved);
    EXPECT_EQ (look.firstButtonText, "CLEAR");
    EXPECT_EQ (look.thirdButtonText, "RANDOM");
    EXPECT_EQ (look.slots[1].text, "SELECT PARAMETER");
    EXPECT_EQ (look.slots[3].text, "SELECT SLOT");
    EXPECT_FLOAT_EQ (look.slots[3].alpha, 0.38f);
    EXPECT_FLOAT_EQ (look.endpoints[0].alpha, 0.38f);
    EXPECT_FLOAT_EQ (look.endpoints[5].alpha, 1.0f);

    pressFlipOrClear (state);
    look = computeToolLook (state, resolved);
    EXPECT_EQ (look.slots[0].text, "CLICK TO\nCLEAR SLOT");
    EXPECT_EQ (look.slots[3].text, "OFF");
    EXPECT_FALSE (look.endpoints[0].editable);
    EXPECT_TRUE (look.modeHighlighted);

    // With every slot empty the modes end and only RANDOM stays usable.
    MorphState empty;
    empty.flipMode = true;
    look = computeToolLook (empty, {});
    EXPECT_FALSE (empty.flipMode);
    EXPECT_FALSE (look.firstButtonEnabled);
    EXPECT_FALSE (look.thirdButtonEnabled);
    empty.assignMode = true;
    EXPECT_TRUE (computeToolLook (empty, {}).thirdButtonEnabled);
}

TEST (MorphSendPacing, TheFirstChangeGoesAtOnceAndTheNewestHeldOneAtTheNextDueTick)
{
    SimulatedTimeSource clock;
    MorphSendPacer pacer (clock);
    EXPECT_TRUE (pacer.knobChanged());
    clock.advanceBy (5);
    EXPECT_FALSE (pacer.knobChanged());
    EXPECT_TRUE (pacer.hasPendingChange());
    clock.advanceBy (20);
    EXPECT_FALSE (pacer.takeDueChange()) << "not before the interval has passed";
    clock.advanceBy (8);
    EXPECT_TRUE (pacer.takeDueChange());
    EXPECT_FALSE (pacer.takeDueChange()) << "nothing held any more";

    // An application by another path restarts the interval; a later knob change waits.
    clock.advanceBy (100);
    pacer.noteApplied();
    EXPECT_FALSE (pacer.knobChanged());
    pacer.cancelPending();
    clock.advanceBy (40);
    EXPECT_FALSE (pacer.takeDueChange());

    // 200 changes 5 ms apart with a tick every 33 ms: at most one application per 33 ms,
    // and the last position goes out.
    int applied = 0;
    double sinceTick = 0;
    for (int i = 0; i < 200; ++i)
    {
        clock.advanceBy (5);
        sinceTick += 5;
        applied += pacer.knobChanged() ? 1 : 0;
        if (sinceTick >= 33)
        {
            sinceTick -= 33;
            applied += pacer.takeDueChange() ? 1 : 0;
        }
    }
    for (int tick = 0; tick < 3; ++tick)
    {
        clock.advanceBy (33);
        applied += pacer.takeDueChange() ? 1 : 0;
    }
    EXPECT_FALSE (pacer.hasPendingChange());
    EXPECT_LE (applied, 1000 / 33 + 2);
    EXPECT_GE (applied, 20);
}
