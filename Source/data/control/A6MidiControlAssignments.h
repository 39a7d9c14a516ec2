#pragma once

#include "data/midi/A6MidiInputHandOff.h"
#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// MIDI control without a window: the records the controller input queues,
// how an assignment is normalised, stored and matched, which learn candidate
// becomes an assignment, how a tick's controller events are coalesced, and
// how an event's value becomes a target's raw value. Message thread only,
// except the records, which the input threads build.
namespace A6MidiControl
{
using Assignment = A6MidiControlAssignment;

// "CC 7-BIT", "CC 14-BIT", "NRPN", "RPN"; any other type reads "CC 7-BIT".
juce::String getInputTypeName (int inputType);
// A learn candidate's weight: 1 for a 7-bit CC, 2 for a 14-bit CC, 3 for
// NRPN and RPN, 0 for anything else.
int getPriorityForInputType (int inputType) noexcept;

// One decoded controller message.
struct PendingEvent
{
    int inputType = Assignment::sevenBitCc;
    juce::String inputTypeName;
    int channel = 1;        // 1..16
    int controller = 0;     // the CC, the 14-bit MSB controller, or the parameter MSB
    int controllerLsb = 32; // the 14-bit LSB controller or the parameter LSB; 32 for a 7-bit CC
    int dataMsb = 0;        // the 7-bit value of a 7-bit CC
    int value = 0;          // 0..16383
    int parameterNumber = -1;
    bool mayBeFourteenBitHalf = false;
    juce::uint32 timeMs = 0;
};

// What a controller message would learn while MIDI learn is armed.
struct PendingLearnCandidate
{
    Assignment assignment;
    juce::String targetHint; // the parameter id a synth NRPN belongs to; may be empty
    int priority = 0;
    bool mayBeFourteenBitHalf = false;
    juce::uint32 timeMs = 0;
};

// The event, clamped and stamped: channel 1..16, controllers and dataMsb
// 0..127, value 0..16383; NRPN and RPN events carry their parameter number.
PendingEvent makeEvent (int inputType, int channel, int controller, int controllerLsb, int dataMsb, int value,
                        juce::uint32 timeMs);

//==== Assignments ========================================================
// Every reader sees an assignment this way: channel 0..16, controller at most
// 127 (any negative one is -1, "no assignment"), a 14-bit pair's missing LSB
// controller taken as controller + 32, and the LSB held to 0..127.
Assignment normalise (Assignment assignment) noexcept;
bool isSameAssignment (const Assignment& a, const Assignment& b) noexcept;
// Whether two assignments would fight over one controller: on compatible
// channels (either is 0, or both equal), the same type and controller (a
// 14-bit pair, an NRPN and an RPN also the same LSB, so parameters that share
// an MSB keep their own assignments), or another type and the same controller.
bool conflicts (const Assignment& a, const Assignment& b) noexcept;

// "NONE", or "CC 14-BIT CH 3 1 / 33", "CC 7-BIT ALL 7".
juce::String formatAssignmentText (const Assignment& assignment);

// The assignments of target ids. Ids are compared as text, code point by
// code point, so iteration is in that order.
struct AssignmentStore
{
    std::map<juce::String, Assignment> assignments;
    // The plain 7-bit CC of every target whose assignment is a 7-bit CC,
    // kept with the main map and consulted after it.
    std::map<juce::String, int> legacyCcAssignments;
};

// Gives the target the assignment, taking it from every target it conflicts
// with. False when nothing changed, and for a negative controller.
bool assign (AssignmentStore& store, const juce::String& targetId, Assignment assignment);
// The target's normalised assignment; a legacy entry reads as a 7-bit CC on
// every channel.
std::optional<Assignment> getAssignmentForTarget (const AssignmentStore& store, const juce::String& targetId);
// The setting "midiControl.ccAssignments": one line per assignable target
// with a controller, in target-id order ("performance.tempo=14bitCc,3,1,33\n").
juce::String createCcAssignmentsSettingText (const AssignmentStore& store,
                                             const std::function<bool (const juce::String&)>& isAssignable);
// The store that setting text describes, built line by line through
// assign(), so a later line takes a controller from an earlier one. Lines
// that are malformed, name a target that is not assignable or have no
// controller are skipped; numbers too large for an int count as the int limit
// before they are normalised.
AssignmentStore readCcAssignmentsSettingText (const juce::String& text,
                                              const std::function<bool (const juce::String&)>& isAssignable);
// The target an event drives: the first matching assignment in id order,
// then, for a 7-bit CC, the first legacy CC on any channel.
std::optional<juce::String> findTargetForEvent (const AssignmentStore& store, const PendingEvent& event);

//==== Learn ==============================================================
// What the controller decoder knows when an event is learned.
struct DecoderContext
{
    int decodeMode = 1; // 1 AUTO, 2 7-BIT CC, 3 14-BIT CC, 4 NRPN, 5 RPN
    // Whether a 14-bit MSB (CC 0..31) was seen on a channel since the
    // controller input was opened.
    std::function<bool (int channel, int msbController)> msbSeen;
    // The parameter last selected on a channel by data entry: its kind
    // (0 none, 1 NRPN, 2 RPN) and the valid parameter of each kind.
    std::function<int (int channel)> dataEntryKind;
    std::function<std::optional<std::pair<int, int>> (int channel)> controllerNrpnParameter;
    std::function<std::optional<std::pair<int, int>> (int channel)> controllerRpnParameter;
    // The synth input's NRPN parameter on that channel.
    std::function<std::optional<std::pair<int, int>> (int channel)> synthNrpnParameter;
};

// The assignment an event proposes when it is learned, under the decode mode.
Assignment getAssignmentFromEvent (const PendingEvent& event, const DecoderContext& context);

// One tick's learn candidates sorted out: none to learn, only provisional
// 7-bit halves still young enough to be held back (put them back and wait),
// or the best of the ready ones.
struct LearnChoice
{
    enum class Outcome
    {
        nothing,
        held,
        chosen,
    };
    Outcome outcome = Outcome::nothing;
    PendingLearnCandidate best;
    std::vector<PendingLearnCandidate> held;
};
inline constexpr juce::uint32 heldCandidateAgeMs = 34;
LearnChoice chooseLearnCandidate (const std::vector<PendingLearnCandidate>& candidates, juce::uint32 nowMs);

// Whether a richer event learned within the upgrade window replaces a 7-bit
// learn: another type, a matching channel, and for a 14-bit pair the learned
// CC as its MSB or LSB controller.
inline constexpr juce::uint32 sevenBitUpgradeWindowMs = 1000;
bool upgradesSevenBitLearn (const Assignment& learned, const Assignment& proposed) noexcept;

//==== Events =============================================================
// Keeps the newest event of each controller, in the order those newest
// events arrived: a knob swept within one tick is applied once.
void coalesceEvents (std::vector<PendingEvent>& events);

// The event's position 0..1: a 7-bit value over 127, else the 14-bit value
// over 16383.
double getEventFraction (const PendingEvent& event) noexcept;
// round(minimum + f x (maximum - minimum)) held to the range (halves away
// from zero); the minimum for an empty range.
int getRawForFraction (int minimum, int maximum, double fraction) noexcept;
// A table parameter's raw value at a position: a switch is on from 0.5, an
// enum takes the nearest choice, anything else the range.
int getParameterRawForFraction (const A6ParameterInfo& info, double fraction) noexcept;
} // namespace A6MidiControl
