#pragma once

#include "data/params/A6ParameterDetails.h"
#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <array>

// The four slots of the morph knob: what each one drives, between which raw values, and
// the assignment of a touched parameter to the slot that waits for one. GUI-free; the
// window keeps the state and draws it.

// One slot, under the names of the morph state document.
struct MorphSlot
{
    enum class SourceKind : int
    {
        none = 0,
        parameter = 1,
        interfaceNrpn = 2,
    };

    SourceKind sourceKind = SourceKind::none;
    juce::String parameterId;
    juce::String interfaceName;
    int interfaceNrpn = -1;
    bool interfaceUsesPanDisplay = false;
    int lowRaw = 0;
    int highRaw = 0;
    int currentRaw = 0;

    bool isParameterSlotOf (const juce::String& id) const
    {
        return sourceKind == SourceKind::parameter && parameterId == id;
    }
};

namespace A6MorphSlots
{
constexpr int slotCount = 4;

// The MORPH KNOB tool's assignment state and its slots.
struct MorphState
{
    bool assignMode = false;
    bool waiting = false;
    int waitingSlotIndex = -1; // 0..3, -1 none
    std::array<MorphSlot, slotCount> slots {};

    // A slot waits for a parameter: assign mode on, the flag set and a slot chosen.
    bool hasWaitingSlot() const;
};

struct AssignmentOutcome
{
    enum class Result
    {
        notOffered, // no slot waits, or the change may not assign: a waiting macro may take it
        refused,    // a switch or a parameter without NRPN; the slot keeps waiting
        assigned,
    };

    Result result = Result::notOffered;
    int slotIndex = -1;
    juce::String logLine; // the line for the log, ending with a line break; empty when none
};

// Offers a touched table parameter to the slot that waits. Only a change made in the
// window with assignment allowed is offered: a value from the synth, a macro or the morph
// knob itself assigns nothing. A continuous parameter with an NRPN becomes the slot's
// parameter over its whole raw range, with raw clamped into it as the current value, and
// the slot stops waiting (assign mode stays on).
AssignmentOutcome offerParameter (MorphState& state, const A6ParameterInfo& info, int raw,
                                  A6ParameterDetails::ParameterDetailsControlSource source, bool allowAssignment);

// A parameter's new raw value reaches every slot that drives it: low and high are held to
// its raw range and the current value is raw within them. True when some slot holds it.
bool mirrorParameter (MorphState& state, const A6ParameterInfo& info, int raw);

// The raw value of an assigned slot at a knob position 0..100.
int rawForKnobPosition (const MorphSlot& slot, double knobPosition);
} // namespace A6MorphSlots
