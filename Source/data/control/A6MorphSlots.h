#pragma once

#include "data/params/A6ParameterDetails.h"
#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The four slots of the morph knob: what each one drives, between which raw values, the
// MORPH KNOB tool's modes, and every rule the tool applies (assignment, application as a
// list of changes, endpoints, typed entry, RANDOM, SHUFFLE, texts). GUI-free; the window
// keeps the state, draws it and sends what the rules say.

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
    bool isParameterSlot() const { return sourceKind == SourceKind::parameter && parameterId.isNotEmpty(); }
    bool isInterfaceSlot() const { return sourceKind == SourceKind::interfaceNrpn && interfaceNrpn >= 0; }
    // A parameter slot with an id, or an interface slot with an NRPN: the test every
    // rule that speaks of an assigned slot uses.
    bool isAssigned() const { return isParameterSlot() || isInterfaceSlot(); }
};

namespace A6MorphSlots
{
constexpr int slotCount = 4;
constexpr int endpointCount = 8;
// Where the knob stands in a fresh tool and after a reset.
constexpr double defaultKnobPosition = 50.0;

// The MORPH KNOB tool's modes and its slots.
struct MorphState
{
    bool assignMode = false;
    // FLIP was pressed outside assign mode: the next click on an assigned slot flips it.
    bool flipMode = false;
    // CLEAR was pressed in assign mode: the next click on a slot text clears it.
    bool clearMode = false;
    // In assign mode the selected slot is armed: the next touched parameter goes to it.
    bool waiting = false;
    // The slot last clicked, 0..3; -1 none.
    int selectedSlotIndex = -1;
    // The endpoint (0..7) a right-drag moves, -1 none; its display value at the press
    // and the raw value the drag set last.
    int dragIndex = -1;
    double dragStartDisplayValue = 0.0;
    int dragLastRaw = 0;
    std::array<MorphSlot, slotCount> slots {};

    // A slot waits for a parameter: assign mode on, the slot armed and selected.
    bool hasWaitingSlot() const;
    bool anySlotAssigned() const;
    // Every mode off, no slot selected, no drag.
    void resetModes();
};

// Endpoint e belongs to slot e mod 4 and is the high endpoint from 4 on.
inline int slotOfEndpoint (int endpoint) noexcept { return endpoint % slotCount; }
inline bool isHighEndpoint (int endpoint) noexcept { return endpoint >= slotCount; }

//==== Assignment by touch ===================================================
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
// parameter over its whole raw range, with raw clamped into it as the current value; the
// slot stays selected but stops waiting (assign mode stays on).
AssignmentOutcome offerParameter (MorphState& state, const A6ParameterInfo& info, int raw,
                                  A6ParameterDetails::ParameterDetailsControlSource source, bool allowAssignment);

// A parameter's new raw value reaches every slot that drives it: low and high are held to
// its raw range and the current value is raw within them. True when some slot holds it.
bool mirrorParameter (MorphState& state, const A6ParameterInfo& info, int raw);

// An interface value shown by the effects page becomes the current value of every
// interface slot on that NRPN. True when some slot holds it.
bool mirrorInterfaceValue (MorphState& state, int nrpn, int raw);

// The raw value of an assigned slot at a knob position 0..100, not held to any range.
int rawForKnobPosition (const MorphSlot& slot, double knobPosition);

//==== Application ===========================================================
// The digital-effect grid's NRPNs: a slot on one of them drives a cell of the
// selected effect only.
inline constexpr int firstDigitalEffectNrpn = 3604;
inline constexpr int lastDigitalEffectNrpn = 3638;
inline bool isDigitalEffectNrpn (int nrpn) noexcept
{
    return nrpn >= firstDigitalEffectNrpn && nrpn <= lastDigitalEffectNrpn;
}

// What the morph asks of the window about its targets.
struct TargetLookup
{
    // The parameter of the control with that id; nullptr when no control has it.
    std::function<const A6ParameterInfo* (const juce::String& id)> findParameter;
    // The control's current raw value (only asked for an id findParameter knows).
    std::function<int (const juce::String& id)> parameterRaw;
    // Whether the selected digital effect has a cell on that NRPN with that name
    // (case ignored); only asked for the grid's NRPNs.
    std::function<bool (int nrpn, const juce::String& name)> effectCellMatches;
    // The value text that cell shows for a raw value, in its own units (only asked for
    // a cell effectCellMatches found); empty where it has none.
    std::function<juce::String (int nrpn, const juce::String& name, int raw)> effectCellText;
};

// What one slot drives, looked up once per application. A slot that drives nothing
// (empty, a parameter without control, a cell of another effect) is skipped.
struct SlotTarget
{
    bool found = false;
    bool parameter = false;
    const A6ParameterInfo* info = nullptr;
    int nrpn = -1;
    int minRaw = 0;
    int maxRaw = 0;
    // The value the target holds now: the control's raw value, an interface slot's
    // current raw value. A slot computing this value is neither written nor sent.
    int valueInForce = 0;
    // A digital-effect cell's value text for a raw value, in the cell's own units; empty
    // for every other target (they are written as their parameter or amount).
    std::function<juce::String (int raw)> cellText;
};
SlotTarget resolveSlotTarget (const MorphSlot& slot, const TargetLookup& lookup);
std::array<SlotTarget, slotCount> resolveSlotTargets (const std::array<MorphSlot, slotCount>& slots,
                                                      const TargetLookup& lookup);

// One slot to write and send, with its raw value.
struct SlotChange
{
    int slot = -1;
    int raw = 0;
};
struct MorphApplication
{
    std::array<SlotChange, slotCount> changes {};
    int count = 0;
};

// The slots the knob changes, in slot order: raw = round(low + (high - low) x t), t = knob
// / 100 held to 0..1, held to the target's raw range; only slots whose raw differs from
// the value in force.
MorphApplication planApplication (const std::array<MorphSlot, slotCount>& slots,
                                  const std::array<SlotTarget, slotCount>& targets, double knobPosition);

//==== Endpoints =============================================================
struct RawLimits
{
    int minimum = 0;
    int maximum = 0;
};
// The parameter's raw range for a parameter slot whose control exists (`parameter` not
// null), 0..4095 for an interface slot, 0..0 otherwise.
RawLimits slotRawLimits (const MorphSlot& slot, const A6ParameterInfo* parameter);

// The endpoint's display value: the parameter's, an interface level 0..100 or pan
// -100..100, else the raw value itself.
double endpointDisplayValue (const MorphSlot& slot, bool high, const A6ParameterInfo* parameter);
// The raw value of a display value for an endpoint of the slot; 0 when the slot drives
// nothing. A pan below 0.5 either way is the centre.
int rawForEndpointDisplayValue (const MorphSlot& slot, double value, const A6ParameterInfo* parameter);

// Typed text in an endpoint box as a display value: a number (one trailing "%"
// allowed) for a parameter or level; for a pan also "C", "L n" or "R n" (a bare
// magnitude is to the right). Nothing for text that is none of these, or for a slot
// that is not assigned.
std::optional<double> parseEndpointText (const MorphSlot& slot, const juce::String& text,
                                         const A6ParameterInfo* parameter);

// Stores an endpoint clamped to the slot's raw limits. True when its value changed
// (the caller then applies the morph); false when nothing was stored.
bool storeEndpointRaw (MorphState& state, int endpoint, int raw, const A6ParameterInfo* parameter);

// Swaps low and high of an assigned slot; false for any other slot.
bool flipSlotEndpoints (MorphState& state, int slot);

// A right-drag: the display value after dx pixels from the press, one step per 7
// pixels. The step is the parameter's display step, else one unit of its last decimal
// (at most 6), else 1; interface slots step by 1.
double draggedEndpointDisplayValue (double startDisplayValue, double dxPixels, const A6ParameterInfo* parameter);

//==== Presses ===============================================================
// FLIP (CLEAR in assign mode): its mode toggles while some slot is assigned; the other
// mode, arming and the selection end.
void pressFlipOrClear (MorphState& state);
// ASSIGN: the button's new toggle state; every other mode, arming and the selection end.
void setAssignMode (MorphState& state, bool on);

// What a click on slot text s asks of the window besides redrawing the slots.
struct SlotTextPress
{
    bool redraw = false;
    // An assigned slot was cleared: log it, apply the morph, queue the tool state.
    bool clearedAssignedSlot = false;
    // The slot whose endpoints to flip now; -1 none.
    int flipSlot = -1;
};
SlotTextPress pressSlotText (MorphState& state, int slot);

// A press on an endpoint box while flip mode is on: flip mode ends and the selection
// goes when its slot is assigned; the slot to flip, or -1.
int pressEndpointInFlipMode (MorphState& state, int endpoint);

//==== RANDOM and SHUFFLE ======================================================
// One target RANDOM may pick.
struct RandomCandidate
{
    bool isParameter = false;
    juce::String parameterId;
    int minRaw = 0;
    int maxRaw = 0;
    juce::String interfaceName;
    int interfaceNrpn = -1;
    int currentRaw = 0;
    bool usesPanDisplay = false;
};
// A table row RANDOM may pick: continuous, with an NRPN, on the oscillator, filter, LFO
// or effects pages (never performance or envelopes).
bool isRandomParameterCandidate (const A6ParameterInfo& info);
RandomCandidate makeParameterCandidate (const A6ParameterInfo& info, int currentRaw);
// The effects page's settings RANDOM may pick, after the table rows and before the
// digital-effect cells: VOICE MIX LEVEL, VOICE MIX PAN, ANALOG DISTORTION SEND and
// ANALOG DISTORTION OUTPUT.
inline constexpr std::array<int, 4> randomInterfaceTargetNrpns { 3072, 3073, 3331, 3332 };
RandomCandidate makeInterfaceCandidate (const juce::String& name, int nrpn, int currentRaw, bool usesPanDisplay);

// nextInt (n): a whole number 0..n-1 (the app passes juce::Random::getSystemRandom()).
using RandomSource = std::function<int (int)>;

// Fills slots 0..3 in order with candidates drawn without repeat; slots after the list
// ran out keep their contents. Clear mode, arming and the selection end. False (and
// nothing changes) when there is no candidate.
bool randomAssignSlots (MorphState& state, std::vector<RandomCandidate> candidates, const RandomSource& nextInt);

// New endpoints for every assigned slot, low then high: uniform over the parameter's raw
// range (0 when its control is gone), 0..4095 for an interface slot. Empty slots draw
// nothing. Low may end up above high.
void shuffleSlotEndpoints (MorphState& state,
                           const std::function<const A6ParameterInfo* (const juce::String&)>& findParameter,
                           const RandomSource& nextInt);

//==== Texts and the tool's look =============================================
// An endpoint's text: an interface amount ("C", "L 25.0", "50.0"), a parameter's value
// text, "--" for anything else.
juce::String endpointText (const MorphSlot& slot, bool high, const A6ParameterInfo* parameter);
// The same for a resolved target: a digital-effect cell's endpoint reads as the cell
// shows that value ("41.3K", "3").
juce::String endpointText (const MorphSlot& slot, bool high, const SlotTarget& target);
// A slot's text: "OFF", "ASSIGNMENT NOT FOUND", or the target's name and value on two
// (three) lines.
juce::String slotText (const MorphSlot& slot, const SlotTarget& target);

struct EndpointLook
{
    juce::String text;
    bool active = false;
    bool editable = false;
    float alpha = 1.0f;
};
struct SlotLook
{
    juce::String text;
    bool active = false;
    float alpha = 1.0f;
};
struct ToolLook
{
    juce::String firstButtonText;  // "FLIP", "CLEAR" in assign mode
    juce::String thirdButtonText;  // "SHUFFLE", "RANDOM" in assign mode
    bool firstButtonEnabled = false;
    bool thirdButtonEnabled = false;
    bool modeHighlighted = false; // flip or clear mode is on
    std::array<EndpointLook, endpointCount> endpoints;
    std::array<SlotLook, slotCount> slots;
};
// The tool's texts and states. With no slot assigned, flip and clear mode end.
ToolLook computeToolLook (MorphState& state, const std::array<SlotTarget, slotCount>& targets);
} // namespace A6MorphSlots
