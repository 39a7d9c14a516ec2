/*
 * Keeps the morph tool's slots and works out what a knob position does to them: each slot has a
 * low and a high raw value, and the knob picks a point between. Slots are resolved to targets
 * through the lookup, then planApplication lists the raw values that differ from those in force;
 * nothing is sent from here, so the caller carries out the plan. The press functions change the
 * modes held in MorphState and report what is left for the caller to do. computeToolLook turns
 * state and targets into texts, enabled flags and dimming.
 */
#include "data/control/A6MorphSlots.h"

#include "data/effects/A6EffectValueText.h"
#include "data/menus/A6MenuRules.h"
#include "data/params/A6ControlValues.h"
#include "data/params/A6ValueText.h"

#include <cmath>

namespace A6MorphSlots
{
namespace
{
constexpr int interfaceRawMaximum = 4095;

// An amount runs from 0 to 100 and a pan from -100 to 100. Raw 1024 reads as about 25 as an amount
// and about -50 as a pan. Pan raw 2048 gives about 0.02, not 0, because 4095 has no whole-number
// half.
double interfaceDisplayValue (int raw, bool pan)
{
    const auto r = juce::jlimit (0, interfaceRawMaximum, raw) / (double) interfaceRawMaximum;
    return pan ? r * 200.0 - 100.0 : r * 100.0;
}

juce::String interfaceAmountText (int raw, bool pan)
{
    return A6EffectValueText::formatEffectAmountValue (interfaceDisplayValue (raw, pan), pan).toUpperCase();
}

// A parameter's value as the tool writes it: the dropdown text when the row has one,
// else the control's value text.
juce::String parameterValueText (const A6ParameterInfo& info, int raw, bool withRawBeforeDropdown)
{
    // Limited once, so that the number and the dropdown text describe the same value. slotText
    // asks for the raw number on a line above the dropdown text; the endpoints leave it out.
    const auto clamped = clampA6ParameterRaw (info, raw);
    const auto dropdown = A6ValueText::formatPanelDropdownValueText (info, clamped);
    if (dropdown.isNotEmpty())
        return withRawBeforeDropdown ? juce::String (clamped) + "\n" + dropdown.toUpperCase() : dropdown.toUpperCase();
    return A6ControlValues::getValueText (info, clamped).toUpperCase();
}

bool parseNumber (const juce::String& text, double& out)
{
    return A6ControlValues::parseDisplayValueText (text, out);
}
} // namespace

// The index check is part of the answer, so offerParameter can use selectedSlotIndex on the array
// without testing it again. A waiting flag left set outside assign mode does not count.
bool MorphState::hasWaitingSlot() const
{
    return assignMode && waiting && selectedSlotIndex >= 0 && selectedSlotIndex < slotCount;
}

bool MorphState::anySlotAssigned() const
{
    for (const auto& slot : slots)
        if (slot.isAssigned())
            return true;
    return false;
}

// Ends every mode, the selection and a drag together. The slots keep their assignments and
// endpoints.
void MorphState::resetModes()
{
    assignMode = false;
    flipMode = false;
    clearMode = false;
    waiting = false;
    selectedSlotIndex = -1;
    dragIndex = -1;
}

//==============================================================================
AssignmentOutcome offerParameter (MorphState& state, const A6ParameterInfo& info, int raw,
                                  A6ParameterDetails::ParameterDetailsControlSource source, bool allowAssignment)
{
    AssignmentOutcome outcome;
    // When the change is not meant for a slot, the outcome goes back as constructed, with no slot
    // index and no log line. A refusal further down does carry both.
    if (source != A6ParameterDetails::ParameterDetailsControlSource::app || ! allowAssignment
        || ! state.hasWaitingSlot())
        return outcome;

    outcome.slotIndex = state.selectedSlotIndex;
    if (info.kind != static_cast<int> (A6ParameterKind::continuous))
    {
        // A refusal leaves waiting and the selection as they are, so the slot stays armed and the
        // next parameter offered can still fill it.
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

    auto& slot = state.slots[(size_t) state.selectedSlotIndex];
    // Emptied before it is filled, so that the name, NRPN and pan flag of a former interface
    // assignment do not stay behind in a parameter slot.
    slot = {};
    slot.sourceKind = MorphSlot::SourceKind::parameter;
    slot.parameterId = info.id;
    // A new assignment spans the parameter's full range, so the knob sweeps all of it until an
    // endpoint is edited, flipped or shuffled.
    slot.lowRaw = info.rawMin;
    slot.highRaw = info.rawMax;
    slot.currentRaw = juce::jlimit (info.rawMin, info.rawMax, raw);
    state.waiting = false;

    outcome.result = AssignmentOutcome::Result::assigned;
    outcome.logLine = "Assigned MORPH slot " + juce::String (outcome.slotIndex + 1) + " to " + juce::String (info.name)
                      + " (low " + juce::String (info.rawMin) + ", high " + juce::String (info.rawMax) + ").\n";
    return outcome;
}

// Several slots may hold the same parameter, so the loop goes on after a match and updates each of
// them. The result tells whether any slot was touched, even if its value stayed the same.
bool mirrorParameter (MorphState& state, const A6ParameterInfo& info, int raw)
{
    auto any = false;
    const auto lowest = juce::jmin (info.rawMin, info.rawMax);
    const auto highest = juce::jmax (info.rawMin, info.rawMax);
    for (auto& slot : state.slots)
    {
        if (! slot.isParameterSlotOf (info.id))
            continue;
        // The endpoints are limited too, so a slot holding values outside the parameter's range is
        // brought back into it. Their order is kept: low may lie above high.
        slot.lowRaw = juce::jlimit (lowest, highest, slot.lowRaw);
        slot.highRaw = juce::jlimit (lowest, highest, slot.highRaw);
        slot.currentRaw = juce::jlimit (lowest, highest, raw);
        any = true;
    }
    return any;
}

bool mirrorInterfaceValue (MorphState& state, int nrpn, int raw)
{
    auto any = false;
    // This keeps currentRaw up to date for interface slots, which resolveSlotTarget takes as their
    // value in force. The test for 0 or more stops an NRPN of -1 from matching a slot that has
    // none.
    for (auto& slot : state.slots)
        if (slot.sourceKind == MorphSlot::SourceKind::interfaceNrpn && slot.interfaceNrpn == nrpn && nrpn >= 0)
        {
            slot.currentRaw = juce::jlimit (0, interfaceRawMaximum, raw);
            any = true;
        }
    return any;
}

// Knob 0 gives low and knob 100 gives high; positions outside are limited. With low 1000 and high
// 3000, knob 25 gives 1500. A reversed slot, low 3000 and high 1000, gives 2500, since the
// difference is then negative.
int rawForKnobPosition (const MorphSlot& slot, double knobPosition)
{
    const auto t = juce::jlimit (0.0, 1.0, knobPosition / 100.0);
    return static_cast<int> (std::lround (slot.lowRaw + (slot.highRaw - slot.lowRaw) * t));
}

//==============================================================================
SlotTarget resolveSlotTarget (const MorphSlot& slot, const TargetLookup& lookup)
{
    SlotTarget target;
    if (slot.isParameterSlot())
    {
        const auto* info = lookup.findParameter != nullptr ? lookup.findParameter (slot.parameterId) : nullptr;
        if (info == nullptr)
            return target;
        target.found = true;
        target.parameter = true;
        target.info = info;
        target.nrpn = info->nrpn;
        // Ordered here because jlimit in planApplication needs a lower bound that is not above the
        // upper one.
        target.minRaw = juce::jmin (info->rawMin, info->rawMax);
        target.maxRaw = juce::jmax (info->rawMin, info->rawMax);
        target.valueInForce = lookup.parameterRaw != nullptr ? lookup.parameterRaw (slot.parameterId) : slot.currentRaw;
        return target;
    }
    if (slot.isInterfaceSlot())
    {
        // A cell's NRPN means another parameter in every effect: the slot drives it only
        // while the effect it was taken from is selected.
        if (isDigitalEffectNrpn (slot.interfaceNrpn)
            && (lookup.effectCellMatches == nullptr
                || ! lookup.effectCellMatches (slot.interfaceNrpn, slot.interfaceName)))
            return target;
        target.found = true;
        target.nrpn = slot.interfaceNrpn;
        target.minRaw = 0;
        target.maxRaw = interfaceRawMaximum;
        // The lookup offers no present value for an interface setting, so the slot's own
        // currentRaw stands in, as last set by mirrorInterfaceValue or the assignment.
        target.valueInForce = slot.currentRaw;
        // The lambda holds copies of the text function, the NRPN and the name, so the target does
        // not depend on the slot or the lookup staying alive.
        if (isDigitalEffectNrpn (slot.interfaceNrpn) && lookup.effectCellText != nullptr)
            target.cellText = [text = lookup.effectCellText, nrpn = slot.interfaceNrpn, name = slot.interfaceName] (
                                  int raw) { return text (nrpn, name, raw); };
    }
    return target;
}

std::array<SlotTarget, slotCount> resolveSlotTargets (const std::array<MorphSlot, slotCount>& slots,
                                                      const TargetLookup& lookup)
{
    std::array<SlotTarget, slotCount> targets;
    for (size_t i = 0; i < targets.size(); ++i)
        targets[i] = resolveSlotTarget (slots[i], lookup);
    return targets;
}

// Targets must come from the same slots in the same order, as both arrays are read with one index.
// The slots are not changed: currentRaw moves only when the caller mirrors the applied values
// back.
MorphApplication planApplication (const std::array<MorphSlot, slotCount>& slots,
                                  const std::array<SlotTarget, slotCount>& targets, double knobPosition)
{
    MorphApplication application;
    const auto t = juce::jlimit (0.0, 1.0, knobPosition / 100.0);
    for (int i = 0; i < slotCount; ++i)
    {
        const auto& target = targets[(size_t) i];
        if (! target.found)
            continue;
        const auto& slot = slots[(size_t) i];
        // Interpolated as in rawForKnobPosition, then limited to the target's range, since stored
        // endpoints may lie outside it.
        const auto raw = juce::jlimit (target.minRaw, target.maxRaw,
                                       static_cast<int> (std::lround (slot.lowRaw + (slot.highRaw - slot.lowRaw) * t)));
        // A value already in force is left out, so a small knob move that rounds to the same raw
        // value costs no message. Entries are packed from the front: if only slots 1 and 3 change,
        // they take places 0 and 1 and count is 2.
        if (raw != target.valueInForce)
            application.changes[(size_t) application.count++] = { i, raw };
    }
    return application;
}

//==============================================================================
RawLimits slotRawLimits (const MorphSlot& slot, const A6ParameterInfo* parameter)
{
    if (slot.isInterfaceSlot())
        return { 0, interfaceRawMaximum };
    if (slot.isParameterSlot() && parameter != nullptr)
        return { juce::jmin (parameter->rawMin, parameter->rawMax), juce::jmax (parameter->rawMin, parameter->rawMax) };
    return {};
}

// Converts to the unit the user sees, the counterpart of rawForEndpointDisplayValue. A slot with
// no usable range hands back the raw number unscaled.
double endpointDisplayValue (const MorphSlot& slot, bool high, const A6ParameterInfo* parameter)
{
    const auto raw = high ? slot.highRaw : slot.lowRaw;
    if (slot.isParameterSlot() && parameter != nullptr)
        return A6ControlValues::rawToDisplay (*parameter, raw);
    if (slot.isInterfaceSlot())
        return interfaceDisplayValue (raw, slot.interfaceUsesPanDisplay);
    return raw;
}

int rawForEndpointDisplayValue (const MorphSlot& slot, double value, const A6ParameterInfo* parameter)
{
    if (slot.isParameterSlot() && parameter != nullptr)
        return A6ControlValues::displayToRaw (*parameter, value);
    // A value that is not finite has no meaningful rounding to a whole number, so it is turned
    // away before lround.
    if (! slot.isInterfaceSlot() || ! std::isfinite (value))
        return 0;
    long raw = 0;
    if (slot.interfaceUsesPanDisplay)
    {
        auto pan = juce::jlimit (-100.0, 100.0, value);
        // Values within half a unit of the centre snap to it: 0.4 becomes 0, and 0 gives 2047.5,
        // which rounds to raw 2048. A pan of -50 gives 1023.75, so raw 1024.
        if (std::abs (pan) < 0.5)
            pan = 0.0;
        raw = std::lround ((pan + 100.0) / 200.0 * interfaceRawMaximum);
    }
    else
    {
        raw = std::lround (juce::jlimit (0.0, 100.0, value) / 100.0 * interfaceRawMaximum);
    }
    return juce::jlimit (0, interfaceRawMaximum, (int) raw);
}

// Returns a display value, not a raw one, and does not limit it; rawForEndpointDisplayValue does
// that for interface slots. Text that cannot be read gives nothing, so the caller can tell it from
// a typed 0.
std::optional<double> parseEndpointText (const MorphSlot& slot, const juce::String& text,
                                         const A6ParameterInfo* parameter)
{
    double value = 0.0;
    if (slot.isParameterSlot())
    {
        if (parameter != nullptr && parseNumber (text, value))
            return value;
        return std::nullopt;
    }
    if (! slot.isInterfaceSlot())
        return std::nullopt;

    auto typed = text.trim();
    // An amount may be typed with its unit: "30 %" loses the sign and then the blank before it,
    // leaving "30".
    if (typed.endsWithChar ('%'))
        typed = typed.dropLastCharacters (1).trim();
    if (! slot.interfaceUsesPanDisplay)
        return parseNumber (typed, value) ? std::optional<double> (value) : std::nullopt;

    typed = typed.toUpperCase();
    if (typed == "C")
        return 0.0;
    // Indexing an empty JUCE string yields the terminating zero, so empty text matches neither
    // side and goes on to the number parser.
    const auto side = typed[0];
    if (side == 'L' || side == 'R')
    {
        if (! parseNumber (typed.substring (1).trim(), value))
            return std::nullopt;
        // The letter decides the side and any sign after it is dropped: "L30" and "L-30" both give
        // -30, and "R-30" gives 30.
        return side == 'L' ? -std::abs (value) : std::abs (value);
    }
    // A bare number: a positive magnitude is to the right, a signed one keeps its side.
    return parseNumber (typed, value) ? std::optional<double> (value) : std::nullopt;
}

// Returns true only when the stored value changed. Raw 5000 on an interface slot is limited to
// 4095, so storing it twice reports a change at most once. Low is not held below high: a reversed
// pair is a valid slot.
bool storeEndpointRaw (MorphState& state, int endpoint, int raw, const A6ParameterInfo* parameter)
{
    if (endpoint < 0 || endpoint >= endpointCount)
        return false;
    auto& slot = state.slots[(size_t) slotOfEndpoint (endpoint)];
    const auto limits = slotRawLimits (slot, parameter);
    const auto value = juce::jlimit (limits.minimum, limits.maximum, raw);
    auto& stored = isHighEndpoint (endpoint) ? slot.highRaw : slot.lowRaw;
    if (stored == value)
        return false;
    stored = value;
    return true;
}

// Swapping the ends reverses the direction of the knob. currentRaw stays, so the new pair takes
// effect when the morph is next applied.
bool flipSlotEndpoints (MorphState& state, int slot)
{
    if (slot < 0 || slot >= slotCount || ! state.slots[(size_t) slot].isAssigned())
        return false;
    auto& s = state.slots[(size_t) slot];
    std::swap (s.lowRaw, s.highRaw);
    return true;
}

// Measured from the value at the start of the drag, not from the last step, so rounding does not
// build up as the pointer moves. The result is not limited here.
double draggedEndpointDisplayValue (double startDisplayValue, double dxPixels, const A6ParameterInfo* parameter)
{
    const auto steps = A6MenuRules::morphDragSteps (dxPixels);
    const auto step = A6MenuRules::morphDragStepSize (parameter != nullptr,
                                                      parameter != nullptr ? parameter->displayStep : 0.0,
                                                      parameter != nullptr ? parameter->decimals : 0);
    return startDisplayValue + steps * step;
}

//==============================================================================
void pressFlipOrClear (MorphState& state)
{
    const auto any = state.anySlotAssigned();
    if (state.assignMode)
    {
        state.clearMode = state.clearMode ? false : any;
        state.flipMode = false;
    }
    else
    {
        state.flipMode = state.flipMode ? false : any;
        state.clearMode = false;
    }
    state.waiting = false;
    state.selectedSlotIndex = -1;
}

void setAssignMode (MorphState& state, bool on)
{
    state.assignMode = on;
    state.flipMode = false;
    state.clearMode = false;
    state.waiting = false;
    state.selectedSlotIndex = -1;
}

// What a press means depends on the mode, tested in this order: clear, arm for assignment, flip,
// plain selection. An index out of range or an empty slot outside assign mode changes nothing.
SlotTextPress pressSlotText (MorphState& state, int slot)
{
    SlotTextPress press;
    if (slot < 0 || slot >= slotCount)
        return press;
    auto& s = state.slots[(size_t) slot];
    if (state.assignMode)
    {
        if (state.clearMode)
        {
            // Read before the slot is emptied, as the answer would be lost afterwards. Clear mode
            // ends after one press, even on a slot that was already empty.
            press.clearedAssignedSlot = s.isAssigned();
            s = {};
            state.clearMode = false;
            state.waiting = false;
            state.selectedSlotIndex = -1;
        }
        else
        {
            state.selectedSlotIndex = slot;
            state.waiting = true;
        }
        press.redraw = true;
        return press;
    }
    if (! s.isAssigned())
        return press;
    if (state.flipMode)
    {
        state.flipMode = false;
        state.selectedSlotIndex = -1;
        // The endpoints are not swapped here: flipSlot tells the caller which slot to flip, while
        // flip mode has already ended.
        press.flipSlot = slot;
        return press;
    }
    state.selectedSlotIndex = slot;
    state.waiting = false;
    press.redraw = true;
    return press;
}

// The same one-shot flip as pressSlotText, started from an endpoint. It returns the slot for the
// caller to flip, or -1 when the press is not taken; an empty slot leaves flip mode on.
int pressEndpointInFlipMode (MorphState& state, int endpoint)
{
    if (! state.flipMode || endpoint < 0 || endpoint >= endpointCount)
        return -1;
    const auto slot = slotOfEndpoint (endpoint);
    if (! state.slots[(size_t) slot].isAssigned())
        return -1;
    state.flipMode = false;
    state.selectedSlotIndex = -1;
    return slot;
}

//==============================================================================
bool isRandomParameterCandidate (const A6ParameterInfo& info)
{
    // The same two conditions offerParameter sets for a manual assignment, so a random pick meets
    // them as well.
    if (info.kind != static_cast<int> (A6ParameterKind::continuous) || info.nrpn < 0)
        return false;
    switch (info.page)
    {
        case 1: // OSC 1
        case 2: // OSC 2
        case 3: // filters
        case 4: // LFOs
        case 6: // effects
            return true;
        default:
            return false;
    }
}

RandomCandidate makeParameterCandidate (const A6ParameterInfo& info, int currentRaw)
{
    RandomCandidate candidate;
    candidate.isParameter = true;
    candidate.parameterId = info.id;
    candidate.minRaw = info.rawMin;
    candidate.maxRaw = info.rawMax;
    candidate.currentRaw = currentRaw;
    return candidate;
}

// The raw limits are left at their defaults, because randomAssignSlots gives interface slots the
// full 0..4095 itself.
RandomCandidate makeInterfaceCandidate (const juce::String& name, int nrpn, int currentRaw, bool usesPanDisplay)
{
    RandomCandidate candidate;
    candidate.interfaceName = name;
    candidate.interfaceNrpn = nrpn;
    candidate.currentRaw = currentRaw;
    candidate.usesPanDisplay = usesPanDisplay;
    return candidate;
}

// The list is taken by value because drawn entries are removed from it. With fewer candidates than
// slots, the remaining slots keep what they had; with none at all, nothing changes and the result
// is false.
bool randomAssignSlots (MorphState& state, std::vector<RandomCandidate> candidates, const RandomSource& nextInt)
{
    if (candidates.empty())
        return false;
    for (auto& slot : state.slots)
    {
        if (candidates.empty())
            break;
        const auto count = (int) candidates.size();
        // The drawn number is limited to the list, so a source that returns too much picks the
        // last entry. Without a source the first entry is taken each time.
        const auto index = juce::jlimit (0, count - 1, nextInt != nullptr ? nextInt (count) : 0);
        // Must be a copy, not a reference: the erase on the next line would leave a reference
        // pointing at another entry or past the end.
        const auto candidate = candidates[(size_t) index];
        candidates.erase (candidates.begin() + index);

        if (candidate.isParameter && candidate.parameterId.isNotEmpty())
        {
            slot = {};
            slot.sourceKind = MorphSlot::SourceKind::parameter;
            slot.parameterId = candidate.parameterId;
            slot.lowRaw = candidate.minRaw;
            slot.highRaw = candidate.maxRaw;
            slot.currentRaw = candidate.currentRaw;
        }
        else if (candidate.interfaceNrpn >= 0)
        {
            slot = {};
            slot.sourceKind = MorphSlot::SourceKind::interfaceNrpn;
            slot.interfaceName = candidate.interfaceName;
            slot.interfaceNrpn = candidate.interfaceNrpn;
            slot.interfaceUsesPanDisplay = candidate.usesPanDisplay;
            slot.lowRaw = 0;
            slot.highRaw = interfaceRawMaximum;
            slot.currentRaw = juce::jlimit (0, interfaceRawMaximum, candidate.currentRaw);
        }
    }
    state.clearMode = false;
    state.waiting = false;
    state.selectedSlotIndex = -1;
    return true;
}

// Draws both ends independently over the full range, so low may land above high or equal to it.
// Assignments and currentRaw stay, and empty slots are passed over.
void shuffleSlotEndpoints (MorphState& state,
                           const std::function<const A6ParameterInfo* (const juce::String&)>& findParameter,
                           const RandomSource& nextInt)
{
    const auto draw = [&nextInt] (int lowest, int count)
    { return lowest + juce::jlimit (0, count - 1, nextInt != nullptr ? nextInt (count) : 0); };

    for (auto& slot : state.slots)
    {
        if (slot.isParameterSlot())
        {
            const auto* info = findParameter != nullptr ? findParameter (slot.parameterId) : nullptr;
            if (info == nullptr)
            {
                // Without the parameter there is no range to draw from, so both ends become 0.
                slot.lowRaw = slot.highRaw = 0;
                continue;
            }
            const auto lowest = juce::jmin (info->rawMin, info->rawMax);
            // Both ends of the range can be drawn: 0..127 gives a count of 128 and offsets 0..127.
            const auto count = std::abs (info->rawMax - info->rawMin) + 1;
            slot.lowRaw = draw (lowest, count);
            slot.highRaw = draw (lowest, count);
        }
        else if (slot.isInterfaceSlot())
        {
            slot.lowRaw = draw (0, interfaceRawMaximum + 1);
            slot.highRaw = draw (0, interfaceRawMaximum + 1);
        }
    }
}

//==============================================================================
juce::String endpointText (const MorphSlot& slot, bool high, const A6ParameterInfo* parameter)
{
    const auto raw = high ? slot.highRaw : slot.lowRaw;
    if (slot.isInterfaceSlot())
        return interfaceAmountText (raw, slot.interfaceUsesPanDisplay);
    if (slot.isParameterSlot() && parameter != nullptr)
        return parameterValueText (*parameter, raw, false);
    return "--";
}

// An effect cell's own wording comes first. If it has none for the value, the text falls back to
// the percentage or pan form, or to the parameter's text.
juce::String endpointText (const MorphSlot& slot, bool high, const SlotTarget& target)
{
    if (slot.isInterfaceSlot() && target.cellText != nullptr)
        if (const auto text = target.cellText (high ? slot.highRaw : slot.lowRaw); text.isNotEmpty())
            return text.toUpperCase();
    return endpointText (slot, high, target.info);
}

juce::String slotText (const MorphSlot& slot, const SlotTarget& target)
{
    if (! slot.isAssigned())
        return "OFF";
    if (! target.found)
        return "ASSIGNMENT NOT FOUND";
    if (target.parameter && target.info != nullptr)
        return juce::String (target.info->name).toUpperCase() + "\n"
               + parameterValueText (*target.info, slot.currentRaw, true);
    // A slot stored without a name is still identifiable by its number, for example "NRPN 3604".
    const auto name = slot.interfaceName.isNotEmpty() ? slot.interfaceName
                                                      : "NRPN " + juce::String (slot.interfaceNrpn);
    const auto cellText = target.cellText != nullptr ? target.cellText (slot.currentRaw) : juce::String();
    return name.toUpperCase() + "\n"
           + (cellText.isNotEmpty() ? cellText.toUpperCase()
                                    : interfaceAmountText (slot.currentRaw, slot.interfaceUsesPanDisplay));
}

// Not a pure query: it may change the state it draws. Targets must be resolved from the present
// slots, as each is read by slot index.
ToolLook computeToolLook (MorphState& state, const std::array<SlotTarget, slotCount>& targets)
{
    ToolLook look;
    // Clearing the last assigned slot leaves nothing to flip or clear, so both modes end here
    // before the button texts and highlight are worked out from them.
    const auto any = state.anySlotAssigned();
    if (! any)
        state.clearMode = state.flipMode = false;

    look.firstButtonText = state.assignMode ? "CLEAR" : "FLIP";
    look.thirdButtonText = state.assignMode ? "RANDOM" : "SHUFFLE";
    look.firstButtonEnabled = any;
    look.thirdButtonEnabled = state.assignMode || any;
    look.modeHighlighted = state.clearMode || state.flipMode;

    const auto armed = state.hasWaitingSlot();
    for (int i = 0; i < slotCount; ++i)
    {
        const auto& slot = state.slots[(size_t) i];
        const auto assigned = slot.isAssigned();
        // While a slot waits for its parameter, the others are drawn faint so that the armed one
        // stands out.
        const auto dimmed = armed && i != state.selectedSlotIndex ? 0.38f : 1.0f;
        for (const auto high : { false, true })
        {
            // The low ends of all slots come first, then the high ends: with four slots, slot
            // index 1 has its low at 1 and its high at 5.
            auto& endpoint = look.endpoints[(size_t) (i + (high ? slotCount : 0))];
            endpoint.text = endpointText (slot, high, targets[(size_t) i]);
            endpoint.active = assigned;
            // In flip and clear mode a click on an endpoint is not meant to start an edit, so
            // editing is off until the mode ends.
            endpoint.editable = assigned && ! state.flipMode && ! state.clearMode;
            endpoint.alpha = dimmed;
        }

        auto& text = look.slots[(size_t) i];
        if (state.assignMode)
        {
            // Clear mode is tested before the armed slot, so its prompt wins if both are set.
            // Empty slots read "OFF" here but "SELECT SLOT" when the tool is ready to assign.
            if (state.clearMode)
            {
                text.text = assigned ? "CLICK TO\nCLEAR SLOT" : "OFF";
                text.active = assigned;
            }
            else if (armed && i == state.selectedSlotIndex)
            {
                text.text = "SELECT PARAMETER";
                text.active = true;
            }
            else
            {
                text.text = assigned ? slotText (slot, targets[(size_t) i]) : "SELECT SLOT";
                text.active = true;
                text.alpha = dimmed;
            }
        }
        else
        {
            text.active = assigned;
            if (state.flipMode)
                text.text = assigned ? "CLICK TO\nFLIP SLOT" : "OFF";
            else
                text.text = assigned ? slotText (slot, targets[(size_t) i]) : "OFF";
        }
    }
    return look;
}
} // namespace A6MorphSlots
