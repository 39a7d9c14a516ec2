/*
 * Turns the control tools' state into juce::var JSON objects and reads it back, with one writer
 * and one reader for each member. createDocument joins the results of the three writers, while
 * each reader takes a single member. Morph slots and macros carry their index, and the readers
 * place them by that index, not by array position. Morph and macro numbers are written as they
 * stand and limited on reading; controller assignments are also filtered and normalised on
 * writing. An empty optional from a reader means the member had the wrong shape; a bad element
 * inside it costs only that element.
 */
#include "data/control/A6ControlPagesDocument.h"

#include "data/util/JsonNumbers.h"

namespace A6ControlPages
{
namespace
{
using JsonNumbers::getJsonNumber;
using JsonNumbers::getJsonString;
using JsonNumbers::roundToSaturatedInt;

int readRoundedInt (const juce::DynamicObject* object, const char* key, double fallback)
{
    return roundToSaturatedInt (getJsonNumber (object, key, fallback));
}

// These strings are compared exactly, letter case included, in readMorphSlot, so changing one here
// without the other turns saved slots into empty ones.
const char* sourceKey (MorphSlot::SourceKind kind)
{
    switch (kind)
    {
        case MorphSlot::SourceKind::parameter:
            return "parameter";
        case MorphSlot::SourceKind::interfaceNrpn:
            return "interfaceNrpn";
        case MorphSlot::SourceKind::none:
            break;
    }
    return "none";
}

// Writes every field whatever the source kind is. readMorphSlot takes only the fields of the
// stored kind, so an interface name left on a parameter slot is written but does not come back.
juce::var createMorphSlotObject (int index, const MorphSlot& slot)
{
    // The var returned at the end takes shared ownership of this reference-counted object, so it
    // must not be deleted here.
    auto* object = new juce::DynamicObject();
    object->setProperty ("index", index);
    object->setProperty ("source", sourceKey (slot.sourceKind));
    object->setProperty ("parameterId", slot.parameterId);
    object->setProperty ("interfaceName", slot.interfaceName);
    object->setProperty ("interfaceNrpn", slot.interfaceNrpn);
    object->setProperty ("interfaceUsesPanDisplay", slot.interfaceUsesPanDisplay);
    object->setProperty ("lowRaw", slot.lowRaw);
    object->setProperty ("highRaw", slot.highRaw);
    object->setProperty ("currentRaw", slot.currentRaw);
    return juce::var (object);
}

MorphSlot readMorphSlot (const juce::DynamicObject* object,
                         const std::function<const A6ParameterInfo* (const juce::String&)>& findParameter)
{
    MorphSlot slot;
    const auto source = getJsonString (object, "source", {});
    const auto low = readRoundedInt (object, "lowRaw", 0);
    const auto high = readRoundedInt (object, "highRaw", 0);
    // A missing current value starts at the low end: with lowRaw 10 and highRaw 90 alone, the slot
    // comes back with currentRaw 10.
    const auto current = readRoundedInt (object, "currentRaw", low);

    if (source == "interfaceNrpn")
    {
        const auto nrpn = readRoundedInt (object, "interfaceNrpn", -1);
        // The fallback of -1 also ends here, so an interface slot without a number becomes an
        // empty slot and its raw values are dropped.
        if (nrpn < 0)
            return {};
        slot.sourceKind = MorphSlot::SourceKind::interfaceNrpn;
        slot.interfaceName = getJsonString (object, "interfaceName", {});
        slot.interfaceNrpn = nrpn;
        slot.interfaceUsesPanDisplay = (bool) object->getProperty ("interfaceUsesPanDisplay");
        // Interface values have no parameter info to take limits from, so a fixed range applies:
        // 5000 becomes 4095 and -3 becomes 0. Low may stay above high; the two are not swapped.
        slot.lowRaw = juce::jlimit (0, 4095, low);
        slot.highRaw = juce::jlimit (0, 4095, high);
        slot.currentRaw = juce::jlimit (0, 4095, current);
        return slot;
    }
    if (source == "parameter")
    {
        const auto id = getJsonString (object, "parameterId", {}).trim();
        if (id.isEmpty())
            return {};
        slot.sourceKind = MorphSlot::SourceKind::parameter;
        slot.parameterId = id;
        slot.lowRaw = low;
        slot.highRaw = high;
        slot.currentRaw = current;
        // A parameter this editor does not know keeps its values for an editor that does.
        if (const auto* info = findParameter != nullptr ? findParameter (id) : nullptr)
        {
            // jlimit needs its lower bound first, and rawMin may be the larger of the two. With
            // rawMin 100 and rawMax 0 the bounds become 0 and 100, and a stored 120 is held to
            // 100.
            const auto lowest = juce::jmin (info->rawMin, info->rawMax);
            const auto highest = juce::jmax (info->rawMin, info->rawMax);
            slot.lowRaw = juce::jlimit (lowest, highest, low);
            slot.highRaw = juce::jlimit (lowest, highest, high);
            slot.currentRaw = juce::jlimit (lowest, highest, current);
        }
        return slot;
    }
    // A source of "none", a missing one and an unrecognised one all end as an empty slot.
    return {};
}
} // namespace

bool holdsAnyAssignment (const State& state)
{
    for (const auto& slot : state.morphSlots)
        if (slot.isAssigned())
            return true;
    // Ids are trimmed before the test, so one made up of spaces does not count as a target.
    for (const auto& id : state.macroTargetIds)
        if (id.trim().isNotEmpty())
            return true;
    return ! state.midiControl.assignments.empty();
}

//==============================================================================
juce::var createMorphMember (double knobValue, const std::array<MorphSlot, A6MorphSlots::slotCount>& slots)
{
    juce::Array<juce::var> slotObjects;
    for (int i = 0; i < (int) slots.size(); ++i)
        slotObjects.add (createMorphSlotObject (i, slots[(size_t) i]));
    auto* object = new juce::DynamicObject();
    object->setProperty ("value", knobValue);
    object->setProperty ("slots", slotObjects);
    return juce::var (object);
}

juce::var createMacrosMember (const std::array<juce::String, A6Macros::macroCount>& targetIds,
                              const std::array<double, A6Macros::macroCount>& values)
{
    juce::Array<juce::var> controls;
    for (int i = 0; i < A6Macros::macroCount; ++i)
    {
        auto* control = new juce::DynamicObject();
        control->setProperty ("index", i);
        control->setProperty ("parameterId", targetIds[(size_t) i]);
        control->setProperty ("value", values[(size_t) i]);
        controls.add (juce::var (control));
    }
    auto* object = new juce::DynamicObject();
    object->setProperty ("controls", controls);
    return juce::var (object);
}

juce::var createMidiControlMember (const A6MidiControl::AssignmentStore& store, const IsAssignable& isAssignable,
                                   const TargetName& targetName)
{
    // Works on a copy, so the legacy entries merged in below never reach the caller's store.
    auto all = store.assignments;
    // The main entry wins when a target has both. A legacy number of 200 becomes 127, while -5
    // becomes -1 and is then dropped by the loop below.
    for (const auto& [id, cc] : store.legacyCcAssignments)
        if (all.count (id) == 0)
            all[id] = { A6MidiControl::Assignment::sevenBitCc, 0, juce::jlimit (-1, 127, cc), 32 };

    juce::Array<juce::var> assignments;
    for (const auto& [id, stored] : all)
    {
        // A negative controller is no assignment: written as 0 it would come back as CC 0.
        if (stored.controller < 0 || (isAssignable != nullptr && ! isAssignable (id)))
            continue;
        // The negative test above looks at the stored controller, before normalising, so the value
        // that decides is the one the store holds.
        const auto a = A6MidiControl::normalise (stored);
        auto* object = new juce::DynamicObject();
        object->setProperty ("targetId", id);
        object->setProperty ("targetName", targetName != nullptr ? targetName (id) : id);
        object->setProperty ("inputType", inputTypeKey (a.inputType));
        object->setProperty ("channel", a.channel);
        object->setProperty ("controller", a.controller);
        object->setProperty ("controllerLsb", a.controllerLsb);
        // Repeats the controller number under a second key, which readMidiControlMember falls back
        // to when "controller" is missing.
        object->setProperty ("cc", a.controller);
        assignments.add (juce::var (object));
    }
    auto* object = new juce::DynamicObject();
    object->setProperty ("assignments", assignments);
    return juce::var (object);
}

juce::var createDocument (const State& state, const IsAssignable& isAssignable, const TargetName& targetName)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("version", documentVersion);
    object->setProperty ("morph", createMorphMember (state.morphValue, state.morphSlots));
    object->setProperty ("macros", createMacrosMember (state.macroTargetIds, state.macroValues));
    object->setProperty ("midiControl", createMidiControlMember (state.midiControl, isAssignable, targetName));
    return juce::var (object);
}

//==============================================================================
std::optional<MorphMember> readMorphMember (
    const juce::var& member, const std::function<const A6ParameterInfo* (const juce::String&)>& findParameter)
{
    const auto* object = member.getDynamicObject();
    if (object == nullptr)
        return std::nullopt;
    MorphMember read;
    read.value = juce::jlimit (0.0, 100.0, getJsonNumber (object, "value", A6MorphSlots::defaultKnobPosition));
    // A missing or non-array "slots" leaves read.slots without a value. The caller can thus tell
    // "no slots given" from an empty array, which yields four empty slots.
    if (const auto* elements = object->getProperty ("slots").getArray())
    {
        std::array<MorphSlot, A6MorphSlots::slotCount> slots {};
        for (const auto& element : *elements)
        {
            const auto* slotObject = element.getDynamicObject();
            if (slotObject == nullptr)
                continue;
            // An element without an index gets -1, fails the range check and is skipped, so it
            // cannot overwrite slot 0.
            const auto index = readRoundedInt (slotObject, "index", -1);
            if (index >= 0 && index < A6MorphSlots::slotCount)
                slots[(size_t) index] = readMorphSlot (slotObject, findParameter);
        }
        read.slots = slots;
    }
    return read;
}

std::optional<MacrosMember> readMacrosMember (const juce::var& member)
{
    const auto* object = member.getDynamicObject();
    // Both steps may give null, for a member that is not an object and for "controls" that is not
    // an array; one test below covers the two.
    const auto* controls = object != nullptr ? object->getProperty ("controls").getArray() : nullptr;
    if (controls == nullptr)
        return std::nullopt;
    MacrosMember read;
    for (const auto& element : *controls)
    {
        const auto* control = element.getDynamicObject();
        if (control == nullptr)
            continue;
        const auto index = readRoundedInt (control, "index", -1);
        if (index < 0 || index >= A6Macros::macroCount)
            continue;
        // Target and knob are overwritten together, so when two elements share an index the later
        // one replaces both.
        read.targetIds[(size_t) index] = getJsonString (control, "parameterId", {}).trim();
        read.values[(size_t) index] = juce::jlimit (0.0, 100.0, getJsonNumber (control, "value", 0.0));
    }
    return read;
}

std::optional<A6MidiControl::AssignmentStore> readMidiControlMember (const juce::var& member,
                                                                    const IsAssignable& isAssignable)
{
    const auto* object = member.getDynamicObject();
    const auto* elements = object != nullptr ? object->getProperty ("assignments").getArray() : nullptr;
    if (elements == nullptr)
        return std::nullopt;

    A6MidiControl::AssignmentStore store;
    for (const auto& element : *elements)
    {
        const auto* entry = element.getDynamicObject();
        if (entry == nullptr)
            continue;
        const auto targetId = getJsonString (entry, "targetId", {}).trim();
        A6MidiControl::Assignment a;
        a.inputType = inputTypeForKey (getJsonString (entry, "inputType", {}));
        const auto channel = readRoundedInt (entry, "channel", 0);
        // 0 stands for any channel and takes in everything below 1; above the range the value is
        // held, so 20 becomes 16.
        a.channel = channel < 1 ? 0 : juce::jmin (channel, 16);
        // Serves as the fallback for "controller": an element with only "cc" 74 gives controller
        // 74, and one with neither key gives -1 and is skipped below.
        const auto cc = getJsonNumber (entry, "cc", -1.0);
        a.controller = readRoundedInt (entry, "controller", cc);
        a.controllerLsb = readRoundedInt (entry, "controllerLsb", 32);
        // Must come before assign: a rejected element that got through could take the controller
        // from an accepted earlier one. Without an isAssignable function all target ids pass.
        if (a.controller < 0 || (isAssignable != nullptr && ! isAssignable (targetId)))
            continue;
        // Normalised, then given to the target with the conflict rule of MIDI learn:
        // a later element takes the controller from an earlier one.
        A6MidiControl::assign (store, targetId, a);
    }
    return store;
}

//==============================================================================
juce::String inputTypeKey (int inputType)
{
    switch (inputType)
    {
        case A6MidiControl::Assignment::fourteenBitCc:
            return "14bitCc";
        case A6MidiControl::Assignment::nrpn:
            return "nrpn";
        case A6MidiControl::Assignment::rpn:
            return "rpn";
        // An unknown type is written as a 7-bit CC, the same choice inputTypeForKey makes for
        // unknown text, so both directions agree.
        default:
            return "7bitCc";
    }
}

int inputTypeForKey (const juce::String& key)
{
    const auto text = key.trim().toLowerCase();
    // "nrpn" contains "rpn", so testing in the other order would read every NRPN as an RPN.
    if (text.contains ("nrpn"))
        return A6MidiControl::Assignment::nrpn;
    if (text.contains ("rpn"))
        return A6MidiControl::Assignment::rpn;
    if (text.contains ("14") || text.contains ("fourteen"))
        return A6MidiControl::Assignment::fourteenBitCc;
    return A6MidiControl::Assignment::sevenBitCc;
}
} // namespace A6ControlPages
