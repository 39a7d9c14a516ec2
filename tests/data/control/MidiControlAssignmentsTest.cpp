/*
 * Covers the path from an incoming controller message to a parameter value: queueing and
 * coalescing events, deciding what learn picks up, storing assignments, matching events to targets
 * and scaling their values. It also checks the text in which assignments are saved and read back.
 * An AssignmentStore has two maps, the full assignments and a legacy one of plain 7-bit CCs, and
 * assigning, matching and saving must take both into account. Times are passed in as numbers, so
 * no test waits on a clock.
 */
#include "data/control/A6MidiControlAssignments.h"
#include "data/control/A6MidiControlQueues.h"

#include <gtest/gtest.h>

namespace MidiControlAssignmentsTestFile
{
using namespace A6MidiControl;

constexpr int cc7 = Assignment::sevenBitCc;
constexpr int cc14 = Assignment::fourteenBitCc;
constexpr int nrpnType = Assignment::nrpn;
constexpr int rpnType = Assignment::rpn;

// Fills in the priority from the type but does not normalise the assignment, so the cases must
// pass complete numbers.
PendingLearnCandidate learnCandidate (Assignment assignment, juce::uint32 timeMs, bool half = false,
                                      juce::String hint = {})
{
    PendingLearnCandidate candidate;
    candidate.assignment = assignment;
    candidate.priority = getPriorityForInputType (assignment.inputType);
    candidate.mayBeFourteenBitHalf = half;
    candidate.timeMs = timeMs;
    candidate.targetHint = hint;
    return candidate;
}

// The time is fixed at 0. For 7-bit events the callers pass a value of 129 times the data byte,
// which repeats the seven bits in both halves of a 14-bit number: 100 gives 12900 and 127 gives
// 16383.
PendingEvent controllerEvent (int type, int channel, int controller, int lsb, int dataMsb, int value)
{
    return makeEvent (type, channel, controller, lsb, dataMsb, value, 0);
}

const A6ParameterInfo& midiControlTestParameter (const char* id)
{
    return *findA6ParameterById (id);
}

// A choices argument of 0 accepts any count. The result is null when no row fits, so callers check
// it before use.
const A6ParameterInfo* firstParameterOfKind (A6ParameterKind kind, int choices = 0)
{
    for (const auto& row : a6Parameters)
        if (row.kind == (int) kind && (choices == 0 || row.choiceCount == choices))
            return &row;
    return nullptr;
}
} // namespace MidiControlAssignmentsTestFile

using namespace MidiControlAssignmentsTestFile;

TEST (MidiControlAssignments, NormalisingHoldsEveryFieldAndCompletesAFourteenBitPair)
{
    struct Case
    {
        Assignment in, out;
    };
    // The channel is held to 0 to 16, where 0 means ALL, and a controller below 0 becomes -1,
    // which means none. A missing 14-bit LSB becomes the MSB plus 32, so 1 gives 33; 40 is above
    // 31 and has no such partner, so it gets 0.
    const Case cases[] = {
        { { cc7, -3, 5, 32 }, { cc7, 0, 5, 32 } },
        { { cc7, 40, 200, 32 }, { cc7, 16, 127, 32 } },
        { { cc7, 1, -7, 32 }, { cc7, 1, -1, 32 } },
        { { cc14, 2, 1, -1 }, { cc14, 2, 1, 33 } },
        { { cc14, 2, 40, -1 }, { cc14, 2, 40, 0 } },
        { { nrpnType, 2, 3, 300 }, { nrpnType, 2, 3, 127 } },
    };
    for (const auto& c : cases)
    {
        const auto n = normalise (c.in);
        EXPECT_EQ (n.channel, c.out.channel);
        EXPECT_EQ (n.controller, c.out.controller);
        EXPECT_EQ (n.controllerLsb, c.out.controllerLsb);
    }
}

TEST (MidiControlAssignments, AssigningTakesTheControllerFromConflictingTargetsOnly)
{
    struct Case
    {
        const char* what;
        Assignment first, second;
        bool firstKeeps;
    };
    // Channels overlap when they are equal or one of them is 0. On overlapping channels, two
    // NRPNs, RPNs or 14-bit pairs conflict when both of their numbers agree, so those sharing just
    // an MSB live side by side. Between different types the controller number alone decides, which
    // is why an NRPN with MSB 3 gives way to CC 3.
    const Case cases[] = {
        { "NRPNs sharing an MSB", { nrpnType, 1, 0, 5 }, { nrpnType, 1, 0, 6 }, true },
        { "RPNs sharing an MSB", { rpnType, 0, 0, 1 }, { rpnType, 1, 0, 2 }, true },
        { "the same NRPN", { nrpnType, 0, 0, 5 }, { nrpnType, 4, 0, 5 }, false },
        { "an NRPN and a CC of its MSB", { nrpnType, 1, 3, 5 }, { cc7, 1, 3, 32 }, false },
        { "another type, same controller, ALL and a channel", { cc7, 0, 1, 32 }, { cc14, 2, 1, 33 }, false },
        { "the same CC on two channels", { cc7, 1, 7, 32 }, { cc7, 2, 7, 32 }, true },
        { "two 14-bit pairs with other LSBs", { cc14, 1, 1, 33 }, { cc14, 1, 1, 40 }, true },
        { "the same 14-bit pair", { cc14, 0, 1, 33 }, { cc14, 3, 1, 33 }, false },
    };
    for (const auto& c : cases)
    {
        AssignmentStore store;
        ASSERT_TRUE (assign (store, "a", c.first)) << c.what;
        ASSERT_TRUE (assign (store, "b", c.second)) << c.what;
        EXPECT_EQ (store.assignments.count ("a") == 1, c.firstKeeps) << c.what;
        EXPECT_EQ (store.assignments.count ("b"), 1u) << c.what;
    }
}

TEST (MidiControlAssignments, TheSameAssignmentAgainChangesNothingAndTheLegacyMapFollowsSevenBitCcs)
{
    AssignmentStore store;
    EXPECT_TRUE (assign (store, "filter1.frequency", { cc7, 0, 20, 32 }));
    EXPECT_EQ (store.legacyCcAssignments.at ("filter1.frequency"), 20);
    // The return value tells whether the assignment was taken as a change, so repeating one gives
    // false, and so does one without a controller.
    EXPECT_FALSE (assign (store, "filter1.frequency", { cc7, 0, 20, 32 }));
    EXPECT_FALSE (assign (store, "filter1.frequency", { cc7, 0, -1, 32 }));

    // A richer assignment leaves the legacy map; a legacy CC alone still
    // conflicts with a new 7-bit assignment of that CC on any channel.
    EXPECT_TRUE (assign (store, "filter1.frequency", { nrpnType, 3, 10, 2 }));
    EXPECT_EQ (store.legacyCcAssignments.count ("filter1.frequency"), 0u);
    store.legacyCcAssignments["__morph"] = 21;
    EXPECT_TRUE (assign (store, "__macro1", { cc7, 5, 21, 32 }));
    EXPECT_EQ (store.legacyCcAssignments.count ("__morph"), 0u);

    // An entry found in the legacy map alone is read as a 7-bit CC on all channels.
    const auto legacyOnly = [&]
    {
        AssignmentStore s;
        s.legacyCcAssignments["__macro2"] = 9;
        return getAssignmentForTarget (s, "__macro2");
    }();
    ASSERT_TRUE (legacyOnly.has_value());
    EXPECT_EQ (legacyOnly->inputType, cc7);
    EXPECT_EQ (legacyOnly->channel, 0);
    EXPECT_EQ (legacyOnly->controller, 9);
}

TEST (MidiControlAssignments, TextsOfAnAssignmentAndOfTheSetting)
{
    // The LSB is completed before the text is made: -1 becomes 1 + 32 = 33.
    EXPECT_EQ (formatAssignmentText ({ cc14, 3, 1, -1 }), "CC 14-BIT CH 3 1 / 33");
    EXPECT_EQ (formatAssignmentText ({ cc7, 0, 7, 32 }), "CC 7-BIT ALL 7");
    EXPECT_EQ (formatAssignmentText ({ rpnType, 16, 0, 2 }), "RPN CH 16 0 / 2");
    EXPECT_EQ (formatAssignmentText ({ nrpnType, 1, -1, 0 }), "NONE");

    AssignmentStore store;
    assign (store, "performance.tempo", { cc14, 3, 1, 33 });
    // Both maps end up in one text sorted by id, with the legacy entry written as a full 7-bit
    // line. The id that the predicate refuses is left out although it is in the store.
    store.legacyCcAssignments["__macro3"] = 12;
    store.assignments["removed.parameter"] = { cc7, 0, 5, 32 };
    const auto text = createCcAssignmentsSettingText (
        store, [] (const juce::String& id) { return id != "removed.parameter"; });
    EXPECT_EQ (text, "__macro3=7bitCc,0,12,32\nperformance.tempo=14bitCc,3,1,33\n");
}

TEST (MidiControlAssignments, TheSettingReadsBackAsTheAssignmentsItWasWrittenFrom)
{
    const auto assignable = [] (const juce::String& id) { return id != "removed.parameter"; };
    struct Case
    {
        const char* what;
        const char* text;
        const char* readBack; // as written again
    };
    // 4294967303 is 2^32 + 7, so a 32-bit wrap would give a plausible 7, while saturating gives
    // 127. The malformed lines fail for different reasons: too few or too many fields, an unknown
    // type, a field that is not a number, an empty id, no equals sign and an empty field.
    const Case cases[] = {
        { "a 14-bit pair", "performance.tempo=14bitCc,3,1,33\n", "performance.tempo=14bitCc,3,1,33\n" },
        { "every type, in id order",
          "__macro1=7bitCc,0,12,32\n__morph=nrpn,2,0,5\nfilter1.frequency=rpn,16,0,6\n__macro2=nrpn,2,0,6\n",
          "__macro1=7bitCc,0,12,32\n__macro2=nrpn,2,0,6\n__morph=nrpn,2,0,5\nfilter1.frequency=rpn,16,0,6\n" },
        { "blanks and Windows line ends", " __macro1 = 7bitCc , 1 , 12 , 32 \r\n", "__macro1=7bitCc,1,12,32\n" },
        { "normalised numbers", "__macro1=14bitCc,40,200,-1\n", "__macro1=14bitCc,16,127,0\n" },
        { "a huge number saturates, never wraps", "__macro1=7bitCc,0,4294967303,32\n", "__macro1=7bitCc,0,127,32\n" },
        { "an unassignable id", "removed.parameter=7bitCc,0,5,32\n", "" },
        { "no controller", "__macro1=7bitCc,0,-1,32\n", "" },
        { "malformed lines",
          "__macro1=7bitCc,0,5\n__macro2=14bit,0,5,37\n__macro3=nrpn,x,1,2\n=7bitCc,0,5,32\n__macro4\n"
          "__macro5=nrpn,1,2,3,4\n__macro6=7bitCc,0,,32\n",
          "" },
        { "a later line takes the controller of an earlier one", "__macro1=7bitCc,0,5,32\n__macro2=7bitCc,3,5,32\n",
          "__macro2=7bitCc,3,5,32\n" },
    };
    for (const auto& c : cases)
    {
        const auto store = readCcAssignmentsSettingText (c.text, assignable);
        EXPECT_EQ (createCcAssignmentsSettingText (store, assignable), juce::String (c.readBack)) << c.what;
    }
}

TEST (MidiControlAssignments, AnEventDrivesTheFirstMatchingTargetInIdOrder)
{
    AssignmentStore store;
    // Filled directly because assign would not leave both in place: they are the same NRPN on
    // overlapping channels. The entry for "b.target" goes in first, so insertion order cannot be
    // what lets "a.target" win.
    store.assignments["b.target"] = { nrpnType, 0, 15, 63 };
    store.assignments["a.target"] = { nrpnType, 2, 15, 63 };
    store.legacyCcAssignments["c.target"] = 7;

    EXPECT_EQ (findTargetForEvent (store, controllerEvent (nrpnType, 2, 15, 63, 64, 8192)), juce::String ("a.target"));
    EXPECT_EQ (findTargetForEvent (store, controllerEvent (nrpnType, 3, 15, 63, 64, 8192)), juce::String ("b.target"));
    // An LSB that is one off is no match. A legacy entry answers to a 7-bit event on any channel,
    // but not to a 14-bit event of the same controller.
    EXPECT_FALSE (findTargetForEvent (store, controllerEvent (nrpnType, 3, 15, 62, 64, 8192)).has_value());
    EXPECT_EQ (findTargetForEvent (store, controllerEvent (cc7, 9, 7, 32, 1, 129)), juce::String ("c.target"));
    EXPECT_FALSE (findTargetForEvent (store, controllerEvent (cc14, 9, 7, 39, 1, 129)).has_value());
}

TEST (MidiControlAssignments, LearnHoldsYoungSevenBitHalvesAndPrefersRicherHintedLaterCandidates)
{
    // CC 1 in AUTO, then CC 33 within 34 ms: the half waits, the pair wins.
    const auto half = learnCandidate ({ cc7, 1, 1, 32 }, 100, true);
    const auto pair = learnCandidate ({ cc14, 1, 1, 33 }, 120);
    // At 134 the half is exactly 34 ms old, which still counts as young.
    auto choice = chooseLearnCandidate ({ half }, 134);
    EXPECT_EQ (choice.outcome, LearnChoice::Outcome::held);
    ASSERT_EQ (choice.held.size(), 1u);
    choice = chooseLearnCandidate ({ half, pair }, 130);
    ASSERT_EQ (choice.outcome, LearnChoice::Outcome::chosen);
    EXPECT_EQ (choice.best.assignment.inputType, cc14);
    EXPECT_TRUE (choice.held.empty());
    // Alone and older than 34 ms, the half is learned as what it is.
    choice = chooseLearnCandidate ({ half }, 135);
    ASSERT_EQ (choice.outcome, LearnChoice::Outcome::chosen);
    EXPECT_EQ (choice.best.assignment.inputType, cc7);

    struct Case
    {
        const char* what;
        std::vector<PendingLearnCandidate> candidates;
        size_t expected;
    };
    // None of these is marked as a half, so none is held back. Priority is compared first, then
    // the hint, then the time, then the position in the list: the NRPN wins over a CC that is
    // later and has a hint.
    const Case cases[] = {
        { "a hint beats a later time at equal priority",
          { learnCandidate ({ nrpnType, 1, 1, 1 }, 10, false, "filter1.frequency"),
            learnCandidate ({ nrpnType, 1, 2, 2 }, 20) },
          0 },
        { "the later of two without hints",
          { learnCandidate ({ cc7, 1, 1, 32 }, 10), learnCandidate ({ cc7, 1, 2, 32 }, 20) },
          1 },
        { "the earlier at full equality",
          { learnCandidate ({ cc7, 1, 1, 32 }, 10), learnCandidate ({ cc7, 1, 2, 32 }, 10) },
          0 },
        { "priority first",
          { learnCandidate ({ nrpnType, 1, 1, 1 }, 10), learnCandidate ({ cc7, 1, 2, 32 }, 90, false, "x") },
          0 },
    };
    for (const auto& c : cases)
    {
        const auto chosen = chooseLearnCandidate (c.candidates, 1000);
        ASSERT_EQ (chosen.outcome, LearnChoice::Outcome::chosen) << c.what;
        EXPECT_EQ (chosen.best.assignment.controller, c.candidates[c.expected].assignment.controller) << c.what;
    }
    EXPECT_EQ (chooseLearnCandidate ({ learnCandidate ({ cc7, 1, -1, 32 }, 10) }, 1000).outcome,
               LearnChoice::Outcome::nothing);
}

TEST (MidiControlAssignments, ARicherMessageUpgradesASevenBitLearnOfTheSameControl)
{
    const Assignment learned { cc7, 2, 1, 32 };
    // A 14-bit pair must contain the learned CC as either half, so 1 and 33 both fit the pair 1 /
    // 33. An NRPN or RPN needs just an overlapping channel, whatever its numbers, and a learned
    // channel of 0 overlaps them all.
    EXPECT_TRUE (upgradesSevenBitLearn (learned, { cc14, 2, 1, 33 }));
    EXPECT_TRUE (upgradesSevenBitLearn ({ cc7, 2, 33, 32 }, { cc14, 2, 1, 33 }));
    EXPECT_TRUE (upgradesSevenBitLearn (learned, { nrpnType, 2, 40, 3 }));
    EXPECT_FALSE (upgradesSevenBitLearn (learned, { cc14, 2, 5, 37 }));
    EXPECT_FALSE (upgradesSevenBitLearn (learned, { nrpnType, 3, 40, 3 }));
    EXPECT_FALSE (upgradesSevenBitLearn (learned, { cc7, 2, 1, 32 }));
    EXPECT_TRUE (upgradesSevenBitLearn ({ cc7, 0, 1, 32 }, { rpnType, 9, 0, 0 }));
}

TEST (MidiControlAssignments, WhatAnEventLearnsUnderTheDecodeMode)
{
    DecoderContext context;
    // The context is captured by reference, so each change to it below applies from the next call
    // on.
    const auto learn = [&] (const PendingEvent& event) { return getAssignmentFromEvent (event, context); };

    // In mode 3 either half stands for the whole pair, so CC 1 and CC 33 both give 1 / 33.
    context.decodeMode = 3;
    auto a = learn (controllerEvent (cc7, 3, 1, 32, 100, 12900));
    EXPECT_EQ (a.inputType, cc14);
    EXPECT_EQ (a.controllerLsb, 33);
    a = learn (controllerEvent (cc7, 3, 33, 32, 100, 12900));
    EXPECT_EQ (a.inputType, cc14);
    EXPECT_EQ (a.controller, 1);

    // In mode 1, CC 33 stays a 7-bit controller until CC 1 has been seen on its channel.
    context.decodeMode = 1;
    EXPECT_EQ (learn (controllerEvent (cc7, 3, 33, 32, 100, 12900)).inputType, cc7);
    context.msbSeen = [] (int channel, int msb) { return channel == 3 && msb == 1; };
    EXPECT_EQ (learn (controllerEvent (cc7, 3, 33, 32, 100, 12900)).inputType, cc14);

    // Data entry takes the parameter the synth's input selected.
    context.synthNrpnParameter = [] (int) -> std::optional<std::pair<int, int>> { return std::pair { 15, 63 }; };
    a = learn (controllerEvent (cc7, 4, 6, 32, 10, 1290));
    EXPECT_EQ (a.inputType, nrpnType);
    EXPECT_EQ (a.controller, 15);
    EXPECT_EQ (a.controllerLsb, 63);
    // 127 / 127 is the MIDI null parameter, which means that none is selected, so CC 6 is learned
    // as a plain CC. An event that is already an NRPN keeps its own numbers.
    context.synthNrpnParameter = [] (int) -> std::optional<std::pair<int, int>> { return std::pair { 127, 127 }; };
    EXPECT_EQ (learn (controllerEvent (cc7, 4, 6, 32, 10, 1290)).inputType, cc7);
    EXPECT_EQ (learn (controllerEvent (nrpnType, 4, 6, 7, 10, 1290)).controllerLsb, 7);
}

TEST (MidiControlAssignments, TenEventsOfOneKnobInATickLeaveOnlyTheLast)
{
    std::vector<PendingEvent> events;
    for (int i = 0; i < 10; ++i)
        events.push_back (controllerEvent (cc7, 1, 20, 32, i, i * 129));
    events.push_back (controllerEvent (nrpnType, 1, 0, 5, 1, 200));
    events.push_back (controllerEvent (nrpnType, 1, 0, 6, 1, 300));
    events.push_back (controllerEvent (cc7, 2, 20, 32, 99, 99 * 129));
    events.push_back (controllerEvent (nrpnType, 1, 0, 5, 1, 250));
    coalesceEvents (events);

    // An event gives way to a later one of the same type, channel and numbers, and the survivor
    // keeps its own later place. That is why NRPN 0 / 5 stands last with 250, although it first
    // arrived before 0 / 6.
    ASSERT_EQ (events.size(), 4u);
    EXPECT_EQ (events[0].dataMsb, 9);
    EXPECT_EQ (events[1].controllerLsb, 6);
    EXPECT_EQ (events[2].channel, 2);
    EXPECT_EQ (events[3].value, 250);
}

TEST (MidiControlAssignments, AnEventsValueOnATarget)
{
    struct Case
    {
        const char* what;
        PendingEvent event;
        double fraction;
    };
    const Case cases[] = {
        { "7-bit 127", controllerEvent (cc7, 1, 7, 32, 127, 16383), 1.0 },
        { "7-bit 0", controllerEvent (cc7, 1, 7, 32, 0, 0), 0.0 },
        { "14-bit top", controllerEvent (cc14, 1, 1, 33, 127, 16383), 1.0 },
        { "NRPN centre", controllerEvent (nrpnType, 1, 0, 5, 64, 8192), 8192.0 / 16383.0 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (getEventFraction (c.event), c.fraction) << c.what;

    // 4095 * 64 / 127 is about 2063.6, which rounds to 2064. A range whose maximum is not above
    // its minimum gives the minimum.
    EXPECT_EQ (getRawForFraction (0, 4095, 64.0 / 127.0), 2064);
    EXPECT_EQ (getRawForFraction (7, 7, 0.9), 7);
    EXPECT_EQ (getRawForFraction (10, 4, 0.9), 10);

    const auto& frequency = midiControlTestParameter ("filter1.frequency");
    EXPECT_EQ (getParameterRawForFraction (frequency, 1.0), frequency.rawMax);

    const auto* toggle = firstParameterOfKind (A6ParameterKind::toggle);
    if (toggle == nullptr)
        toggle = firstParameterOfKind (A6ParameterKind::latchedButton);
    ASSERT_NE (toggle, nullptr);
    // 63 / 127 is just below one half and 64 / 127 just above it, so a 7-bit controller switches
    // between 63 and 64.
    EXPECT_EQ (getParameterRawForFraction (*toggle, 63.0 / 127.0), toggle->offRaw);
    EXPECT_EQ (getParameterRawForFraction (*toggle, 64.0 / 127.0), toggle->onRaw);

    const auto* choices = firstParameterOfKind (A6ParameterKind::enumButtons, 3);
    ASSERT_NE (choices, nullptr);
    // The fraction is scaled by the last index, 2, and rounded: 0.25 gives 0.5 and so choice 1,
    // 0.7499 gives 1.4998 and still choice 1, and 0.75 gives 1.5 and so choice 2.
    for (const auto fraction : { 0.25, 0.5, 0.7499 })
        EXPECT_EQ (getParameterRawForFraction (*choices, fraction), choices->choices[1].raw) << fraction;
    EXPECT_EQ (getParameterRawForFraction (*choices, 0.2499), choices->choices[0].raw);
    EXPECT_EQ (getParameterRawForFraction (*choices, 0.75), choices->choices[2].raw);
}

TEST (MidiControlQueues, EachQueueKeepsTheNewest128AndHeldCandidatesGoBackInFront)
{
    A6MidiControlQueues queues;
    // This is one event more than the queue holds. The index also serves as the time, so a front
    // time of 1 below shows that the oldest event was the one dropped.
    for (int i = 0; i < 129; ++i)
        queues.queueEvent (makeEvent (cc7, 1, 7, 32, i % 128, 0, (juce::uint32) i));
    // Taking the count resets it, so the second call gives 0.
    EXPECT_EQ (queues.takeDroppedEventCount(), 1);
    EXPECT_EQ (queues.takeDroppedEventCount(), 0);
    auto events = queues.takeEvents();
    ASSERT_EQ (events.size(), 128u);
    EXPECT_EQ (events.front().timeMs, 1u);
    EXPECT_EQ (queues.getEventCount(), 0u);

    // Candidates only while learn is armed, normalised, with their priority.
    queues.queueLearnCandidate ({ cc14, 20, 1, -1 }, " hint ", false, 5);
    EXPECT_EQ (queues.getLearnCandidateCount(), 0u);
    queues.learnArmed = true;
    queues.queueLearnCandidate ({ cc14, 20, 1, -1 }, " hint ", false, 5);
    // Controller -4 normalises to -1, and a candidate without a controller is not queued, so one
    // candidate is left.
    queues.queueLearnCandidate ({ cc7, 1, -4, 32 }, {}, false, 6);
    auto candidates = queues.takeLearnCandidates();
    ASSERT_EQ (candidates.size(), 1u);
    EXPECT_EQ (candidates[0].assignment.channel, 16);
    EXPECT_EQ (candidates[0].assignment.controllerLsb, 33);
    EXPECT_EQ (candidates[0].priority, 2);
    EXPECT_EQ (candidates[0].targetHint, "hint");

    // Queued before the older candidate is put back, so finding 5 ahead of 50 is the work of
    // putBackLearnCandidates and not of the order of the calls.
    queues.queueLearnCandidate ({ cc7, 1, 9, 32 }, {}, false, 50);
    queues.putBackLearnCandidates (candidates);
    candidates = queues.takeLearnCandidates();
    ASSERT_EQ (candidates.size(), 2u);
    EXPECT_EQ (candidates[0].timeMs, 5u);
    EXPECT_EQ (candidates[1].timeMs, 50u);
}
