#include "data/control/EditorStateDocument.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/HostAutomationState.h"
#include "data/presets/A6UserPresetCollection.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace EditorStateDocument
{
namespace
{
bool isNumber (const juce::var& value)
{
    return value.isInt() || value.isInt64() || (value.isDouble() && std::isfinite ((double) value));
}

enum class Kind
{
    text,
    number,
    array,
    object,
};

bool isKind (const juce::var& value, Kind kind)
{
    switch (kind)
    {
        case Kind::text: return value.isString();
        case Kind::number: return isNumber (value);
        case Kind::array: return value.getArray() != nullptr;
        case Kind::object: return value.getDynamicObject() != nullptr;
    }
    return false;
}

const char* describe (Kind kind)
{
    switch (kind)
    {
        case Kind::text: return "a text";
        case Kind::number: return "a number";
        case Kind::array: return "a list";
        case Kind::object: return "an object";
    }
    return "";
}

struct Member
{
    const char* key;
    Kind kind;
    bool required;
};

// In the order the window writes them. The first builds wrote only "schema"
// and "version"; every member after them came later, and a project saved
// before it existed must still load.
constexpr Member members[] {
    { "schema", Kind::text, true },
    { "version", Kind::number, true },
    { "selectedPageTabIndex", Kind::number, false },
    { "selectedBankIndex", Kind::number, false },
    { "selectedProgramIndex", Kind::number, false },
    { "parameters", Kind::array, false },
    { HostAutomationState::targetValuesKey, Kind::object, false },
    { programValuesKey, Kind::object, false },
    { "controlPages", Kind::object, false },
    { HostAutomationState::hostValuesKey, Kind::object, false },
};

// Read leniently, as the slot's assignment has always been read: a
// missing or unusable one clears the slot's Wedge preset.
constexpr const char* wedgePresetKey = "wedgePreset";

juce::String problemWithParameters (const juce::Array<juce::var>& parameters)
{
    static const juce::Identifier idKey ("id"), rawValueKey ("rawValue");
    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto* entry = parameters.getReference (i).getDynamicObject();
        if (entry == nullptr)
            return "entry " + juce::String (i) + " of \"parameters\" is not an object";
        if (! entry->getProperty (idKey).isString())
            return "entry " + juce::String (i) + " of \"parameters\" has no text \"id\"";
        if (! isNumber (entry->getProperty (rawValueKey)))
            return "entry " + juce::String (i) + " of \"parameters\" has no numeric \"rawValue\"";
    }
    return {};
}

bool isKnownTargetId (const juce::String& id)
{
    return HostAutomation::findRowForTarget (id) >= 0 || A6MidiControlTargets::isValidMidiControlEffectTargetId (id);
}

bool isKnownParameterId (const juce::String& id)
{
    return HostAutomation::findRowForParameterId (id) >= 0;
}

juce::var numbersOfKnownIds (const juce::var& member, bool (*isKnown) (const juce::String&))
{
    auto* kept = new juce::DynamicObject();
    const juce::var result (kept);
    if (auto* object = member.getDynamicObject())
        for (const auto& property : object->getProperties())
            if (isNumber (property.value) && isKnown (property.name.toString()))
                kept->setProperty (property.name, property.value);
    return result;
}
} // namespace

bool isProgramValueId (const juce::String& id)
{
    using namespace A6MidiControlTargets;
    // Judged by the id its host row would have: a tab's alias, a field in
    // another letter case or a number written otherwise names the same value.
    const auto hasNoHostRow = [] (const juce::String& canonical)
    { return HostAutomation::findRowForTarget (canonical) < 0; };
    if (const auto nrpn = getNrpnForMidiControlInterfaceTargetId (id))
        return A6UserPresetCollection::programMayHoldInterfaceNrpn (*nrpn)
               && hasNoHostRow (getMidiControlInterfaceTargetId (*nrpn));
    const auto target = getMidiControlModTarget (id);
    const auto spec = target.has_value() ? getModNrpnSpecForTabName (target->tabName) : std::nullopt;
    return spec.has_value() && hasNoHostRow (getMidiControlModTargetId (spec->tabName, target->field));
}

juce::String problemWith (const juce::var& document)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return "it is not a JSON object";

    for (const auto& member : members)
    {
        const auto value = object->getProperty (member.key);
        if (value.isVoid() && ! member.required)
            continue;
        if (value.isVoid())
            return "it has no \"" + juce::String (member.key) + "\" member";
        if (! isKind (value, member.kind))
            return "its \"" + juce::String (member.key) + "\" member is not " + describe (member.kind);
    }
    if (const auto* parameters = object->getProperty ("parameters").getArray())
        return problemWithParameters (*parameters);
    return {};
}

juce::var withKnownMembersOnly (const juce::var& document)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return document;

    // In the document's own order, so that a state saved back before any
    // window took it keeps its bytes. Members are never changed once built,
    // so the copy may share their values with the original.
    auto* copy = new juce::DynamicObject();
    const juce::var result (copy);
    for (const auto& property : object->getProperties())
    {
        const auto key = property.name.toString();
        if (key == HostAutomationState::targetValuesKey)
            copy->setProperty (property.name, numbersOfKnownIds (property.value, isKnownTargetId));
        else if (key == programValuesKey)
            copy->setProperty (property.name, numbersOfKnownIds (property.value, isProgramValueId));
        else if (key == HostAutomationState::hostValuesKey)
            copy->setProperty (property.name, numbersOfKnownIds (property.value, isKnownParameterId));
        else if (key == wedgePresetKey
                 || std::any_of (std::begin (members), std::end (members),
                                 [&key] (const Member& member) { return key == member.key; }))
            copy->setProperty (property.name, property.value);
    }
    return result;
}

} // namespace EditorStateDocument
